#include "files/notizen.h"

#include "files/arbeitsverzeichnis.h"
#include "files/dateizugriff.h"
#include "wclass/kodierung/rtf.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Am Ende des Dokuments, vor seiner schließenden Klammer: "{\*\..." übergeht jeder RTF-Leser. Nach dem Wort
// ein Blank und der Name, unter dem die Datei geschrieben wurde, dann nach "\zalvanoaus " das Verzeichnis,
// aus dem die Notizen kamen. Im Namen und im Verzeichnis steht ein Backslash nur vor "\", "{" und "}": einer
// vor einem Buchstaben beginnt das Verzeichnis.
constexpr std::string_view kennung_ungesehen = "{\\*\\zalvanoausgewichen";
constexpr std::string_view kennung_gesehen = "{\\*\\zalvanogesehen";
constexpr std::string_view kennung_herkunft = "\\zalvanoaus ";
constexpr std::string_view dokumentende = "}\r\n";

struct Vermerk
{
    std::string_view ganz; // die Gruppe, wie sie im Inhalt steht
    bool ungesehen = false;
    std::optional<std::string> name;     // fehlt bei einer früheren Version
    std::optional<std::string> herkunft; // ebenso
};

// Klammern und Backslash geschützt, wie RTF sie schützt: die Gruppe bleibt eine.
std::string geschuetzt(std::string_view name)
{
    std::string aus;
    for (const char c : name) {
        if (c == '\\' || c == '{' || c == '}') aus += '\\';
        aus += c;
    }
    return aus;
}

std::optional<std::string> ungeschuetzt(std::string_view text)
{
    std::string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{' || text[i] == '}') return std::nullopt;
        if (text[i] == '\\' && ++i == text.size()) return std::nullopt;
        aus += text[i];
    }
    return aus;
}

// Wo im geschützten Text das Verzeichnis beginnt; npos, wenn keines folgt.
std::size_t beginn_der_herkunft(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') continue;
        if (text.substr(i).starts_with(kennung_herkunft)) return i;
        ++i;
    }
    return std::string_view::npos;
}

std::optional<Vermerk> vermerk_von(std::string_view inhalt)
{
    if (!inhalt.ends_with(dokumentende)) return std::nullopt;
    const std::string_view davor = inhalt.substr(0, inhalt.size() - dokumentende.size());
    if (!davor.ends_with('}')) return std::nullopt;
    for (const std::string_view kennung : {kennung_ungesehen, kennung_gesehen}) {
        const std::size_t stelle = davor.rfind(kennung);
        if (stelle == std::string_view::npos) continue;
        const std::string_view rest =
            davor.substr(stelle + kennung.size(), davor.size() - 1 - stelle - kennung.size());
        Vermerk v{davor.substr(stelle), kennung == kennung_ungesehen, std::nullopt, std::nullopt};
        if (rest.empty()) return v;
        if (rest[0] != ' ') continue;
        const std::string_view text = rest.substr(1);
        const std::size_t herkunft = beginn_der_herkunft(text);
        v.name = ungeschuetzt(text.substr(0, herkunft));
        if (herkunft != std::string_view::npos) {
            v.herkunft = ungeschuetzt(text.substr(herkunft + kennung_herkunft.size()));
            if (!v.herkunft) continue;
        }
        if (v.name) return v;
    }
    return std::nullopt;
}

std::string vermerk(std::string_view kennung, const std::filesystem::path& datei,
                    const std::filesystem::path& herkunft)
{
    std::string text = std::string(kennung) + " " + geschuetzt(datei.filename().string());
    if (!herkunft.empty()) text += std::string(kennung_herkunft) + geschuetzt(herkunft.string());
    return text + "}";
}

} // namespace

Ausweichvermerk lies_ausweichvermerk(std::string_view inhalt, std::string_view dateiname)
{
    const std::optional<Vermerk> v = vermerk_von(inhalt);
    if (!v || (v->name && *v->name != dateiname)) return Ausweichvermerk::keiner;
    return v->ungesehen ? Ausweichvermerk::ungesehen : Ausweichvermerk::gesehen;
}

std::filesystem::path herkunft_des_vermerks(std::string_view inhalt)
{
    const std::optional<Vermerk> v = vermerk_von(inhalt);
    return v && v->herkunft ? std::filesystem::path(*v->herkunft) : std::filesystem::path();
}

namespace {

// Das Verzeichnis der Datei, absolut: das Arbeitsverzeichnis mit seinem Pfad beim Start, wie der nächste
// Start es kennt, auch wenn das Programm nun in einem neu angelegten arbeitet.
std::filesystem::path verzeichnis_von(const std::filesystem::path& datei)
{
    if (datei.parent_path().empty() && !startpfad_des_arbeitsverzeichnisses().empty())
        return startpfad_des_arbeitsverzeichnisses();
    std::error_code ec;
    const std::filesystem::path ganz = std::filesystem::absolute(datei, ec);
    return ec ? std::filesystem::path() : ganz.parent_path();
}

} // namespace

std::string Notizenablage::mit_vermerk(std::string rtf, const std::filesystem::path& ausweichdatei) const
{
    rtf.insert(rtf.size() - dokumentende.size(),
               vermerk(kennung_ungesehen, ausweichdatei, verzeichnis_von(datei_)));
    return rtf;
}

Notizenablage::Inhaltsstand Notizenablage::stand_von(const Dateistand& datei, std::string_view inhalt)
{
    // Ohne den Vermerk: dass der Start eines zweiten Fensters ihn als gesehen markierte, ist keine Änderung.
    const std::optional<Vermerk> v = vermerk_von(inhalt);
    if (!v) return {datei, inhalt.size(), std::hash<std::string_view>{}(inhalt)};
    std::string ohne(inhalt);
    ohne.erase(ohne.size() - dokumentende.size() - v->ganz.size(), v->ganz.size());
    return {datei, ohne.size(), std::hash<std::string_view>{}(ohne)};
}

namespace {

// Ein Verzeichnis, eine FIFO, ein Gerät, ein Socket, ein Link ins Leere oder im Kreis: dort stehen keine
// Notizen, die ein anderer geändert haben könnte, und das Schreiben lässt es stehen und nennt, was es ist.
bool steht_keine_normale_datei(const std::filesystem::path& datei)
{
    struct stat info
    {
    };
    if (::stat(datei.c_str(), &info) == 0) return !S_ISREG(info.st_mode);
    return (errno == ENOENT || errno == ELOOP) && ::lstat(datei.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

} // namespace

Notizenablage::Zielzustand Notizenablage::pruefe_ziel() const
{
    const Dateistand jetzt = lies_dateistand(ziel_);
    if (jetzt == stand_.datei || steht_keine_normale_datei(ziel_)) return Zielzustand::unveraendert;
    if (!jetzt.vorhanden) {
        // Ganz entfernt: da ist nichts, was bleiben müsste. Was sich nicht feststellen lässt, ist etwas.
        struct stat info
        {
        };
        const bool entfernt =
            !stand_.datei.vorhanden || (::lstat(ziel_.c_str(), &info) != 0 && errno == ENOENT);
        return entfernt ? Zielzustand::unveraendert : Zielzustand::unlesbar;
    }
    if (!stand_.datei.vorhanden) return Zielzustand::geaendert;
    // Anderer Knoten oder andere Zeit: ersetzt durch eine Kopie (cp -p, mv), oder wirklich geändert? Eine
    // Kopie, die sich nicht lesen lässt, ist nicht geändert, sondern unlesbar.
    std::string inhalt;
    if (!lies_datei(ziel_, inhalt)) return Zielzustand::unlesbar;
    const Inhaltsstand jetzt_gelesen = stand_von(jetzt, inhalt);
    return jetzt_gelesen.groesse == stand_.groesse && jetzt_gelesen.pruefsumme == stand_.pruefsumme
               ? Zielzustand::unveraendert
               : Zielzustand::geaendert;
}

Notizenablage::Notizenablage(std::filesystem::path datei)
    : datei_(std::move(datei)), ziel_(datei_), versucht_(datei_),
      bekannter_wechsel_(arbeitsverzeichniswechsel().anzahl)
{
}

std::string Notizenablage::lade()
{
    betrete_arbeitsverzeichnis_fuer(datei_);
    ziel_ = datei_;
    versucht_ = datei_;
    bekannter_wechsel_ = arbeitsverzeichniswechsel().anzahl;
    wechsel_beim_laden_ = bekannter_wechsel_;
    in_zuflucht_ = false;
    ablagestand_ = Stand::eigene_datei;
    stand_gesagt_ = false;
    // Der Stand vor dem Lesen: ändert sich die Datei dazwischen, gilt sie als geändert, nie umgekehrt.
    const Dateistand vorher = lies_dateistand(datei_);
    std::string inhalt;
    lesefehler_ = 0;
    const bool gelesen = lies_datei(datei_, inhalt, &lesefehler_);
    stand_ = stand_von(vorher, inhalt);
    struct stat info
    {
    };
    beim_laden_gelesen_ = gelesen;
    beim_laden_vorhanden_ = gelesen || ::lstat(datei_.c_str(), &info) == 0;
    beim_laden_link_ins_leere_ =
        !gelesen && lesefehler_ == ENOENT && beim_laden_vorhanden_ && S_ISLNK(info.st_mode);
    if (gelesen) return lies_rtf(inhalt);
    // Fehlt sie nur, legt das erste Speichern sie an.
    if (lesefehler_ == ENOENT) lesefehler_ = 0;
    return {};
}

namespace {

constexpr int erste_nummer = 2, letzte_nummer = 999;

std::filesystem::path nachbardatei(const std::filesystem::path& datei, int k)
{
    return datei.parent_path() /
           (datei.stem().string() + " (" + std::to_string(k) + ")" + datei.extension().string());
}

// Die Nummer der ersten "notizen (k).txt", die es nicht gibt; 0, wenn jede vergeben ist.
int erste_freie_nummer(const std::filesystem::path& datei)
{
    for (int k = erste_nummer; k <= letzte_nummer; ++k) {
        struct stat info
        {
        };
        if (::lstat(nachbardatei(datei, k).c_str(), &info) != 0 && errno == ENOENT) return k;
    }
    return 0;
}

} // namespace

bool ist_ausweichname(const std::filesystem::path& datei, std::string_view name)
{
    const std::string anfang = datei.stem().string() + " (", ende = ")" + datei.extension().string();
    if (name.size() <= anfang.size() + ende.size() || !name.starts_with(anfang) || !name.ends_with(ende))
        return false;
    const std::string_view ziffern = name.substr(anfang.size(), name.size() - anfang.size() - ende.size());
    if (ziffern.size() > 3 || ziffern[0] == '0') return false;
    int k = 0;
    for (const char c : ziffern) {
        if (c < '0' || c > '9') return false;
        k = k * 10 + (c - '0');
    }
    return k >= erste_nummer && k <= letzte_nummer;
}

std::filesystem::path Notizenablage::erste_freie_nachbardatei() const
{
    const int k = erste_freie_nummer(datei_);
    return k == 0 ? std::filesystem::path() : nachbardatei(datei_, k);
}

namespace {

// Die Nummer in "notizen (k).txt"; ist_ausweichname muss den Namen bejaht haben.
int nummer_von(const std::filesystem::path& datei, const std::string& name)
{
    return std::atoi(name.c_str() + datei.stem().string().size() + 2);
}

} // namespace

namespace {

std::pair<time_t, long> zeit_von(const struct stat& info)
{
    return {info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

// Die Dateien mit ungesehenem Vermerk in einem Verzeichnis, der Nummer nach: neben der Datei die
// "notizen (k).txt", in der Zuflucht (herkunft nicht leer) auch "notizen.txt" selbst, und dort nur die, deren
// Notizen aus dem Verzeichnis herkunft kamen.
struct Vermerkte
{
    const std::filesystem::path& basis;
    const std::filesystem::path& herkunft;
    const std::string& geladen;
    std::optional<std::pair<time_t, long>> stand_der_datei; // fehlt, wenn die Datei fehlt
};

void suche_vermerkte(const Vermerkte& suche, std::vector<std::pair<int, Notizenablage::Ausweichfund>>& funde)
{
    const std::filesystem::path& basis = suche.basis;
    const std::filesystem::path verzeichnis = basis.parent_path().empty() ? "." : basis.parent_path();
    std::error_code ec;
    std::filesystem::directory_iterator it(verzeichnis, ec), ende;
    for (; !ec && it != ende; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const bool basis_selbst = !suche.herkunft.empty() && name == basis.filename().string();
        const std::filesystem::path pfad = basis.parent_path() / name;
        struct stat info
        {
        };
        if ((!basis_selbst && !ist_ausweichname(basis, name)) || ::lstat(pfad.c_str(), &info) != 0 ||
            !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
            continue;
        const bool neuer = !suche.stand_der_datei || zeit_von(info) > *suche.stand_der_datei;
        std::string inhalt;
        if (!lies_datei(pfad, inhalt)) continue;
        // Ohne Vermerk, oder mit dem einer anderen Datei, schrieb sie nicht dieses Programm: sie ist eine
        // Datei des Benutzers. In der Zuflucht gehört sie zu dem Verzeichnis, das ihr Vermerk nennt.
        if (lies_ausweichvermerk(inhalt, name) != Ausweichvermerk::ungesehen) continue;
        if (!suche.herkunft.empty() && herkunft_des_vermerks(inhalt) != suche.herkunft) continue;
        // Hält sie, was das Notizfeld ohnehin zeigt, stehen in ihr keine anderen Notizen.
        if (lies_rtf(inhalt) == suche.geladen) continue;
        funde.push_back(
            {basis_selbst ? 1 : nummer_von(basis, name), Notizenablage::Ausweichfund{pfad, neuer}});
    }
    std::stable_sort(funde.begin(), funde.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

} // namespace

std::vector<Notizenablage::Ausweichfund>
Notizenablage::zu_nennende_ausweichdateien(const std::string& geladen,
                                           const std::vector<std::filesystem::path>& zufluchtsordner) const
{
    betrete_arbeitsverzeichnis_fuer(datei_);
    struct stat info
    {
    };
    std::optional<std::pair<time_t, long>> stand_der_datei;
    if (::stat(datei_.c_str(), &info) == 0) stand_der_datei = zeit_von(info);
    std::vector<Ausweichfund> funde;
    const auto nimm = [&](const std::filesystem::path& basis, const std::filesystem::path& herkunft) {
        std::vector<std::pair<int, Ausweichfund>> vermerkte;
        suche_vermerkte({basis, herkunft, geladen, stand_der_datei}, vermerkte);
        for (auto& [nummer, fund] : vermerkte)
            funde.push_back(std::move(fund));
    };
    nimm(datei_, {});
    // Was aus diesem Verzeichnis in die Zuflucht ging: der Ordner nennt nicht, woher, nur der Vermerk.
    const std::filesystem::path herkunft = verzeichnis_von(datei_);
    if (herkunft.empty()) return funde;
    for (const std::filesystem::path& ordner : zufluchtsordner)
        if (ordner != herkunft) nimm(ordner / datei_.filename(), herkunft);
    return funde;
}

void Notizenablage::vermerke_gesehen(const std::filesystem::path& ausweichdatei)
{
    betrete_arbeitsverzeichnis_fuer(ausweichdatei);
    const Verzeichnissperre sperre(ausweichdatei);
    std::string inhalt;
    if (!lies_datei(ausweichdatei, inhalt) ||
        lies_ausweichvermerk(inhalt, ausweichdatei.filename().string()) != Ausweichvermerk::ungesehen)
        return;
    const std::optional<Vermerk> v = vermerk_von(inhalt);
    // Der Name bleibt, wie er war, auch der fehlende einer früheren Version.
    std::string gesehen(kennung_gesehen);
    gesehen += v->ganz.substr(kennung_ungesehen.size());
    inhalt.replace(inhalt.size() - dokumentende.size() - v->ganz.size(), v->ganz.size(), gesehen);
    // Misslingt es, nennt der nächste Start sie noch einmal: das ist wahr, nur nicht nötig.
    schreibe_datei_atomar(ausweichdatei, inhalt);
}

Notizenablage::Ergebnis Notizenablage::speichere(const std::string& text, bool beim_ende)
{
    schritte_ = {};
    verzeichniswechsel_ = Verzeichniswechsel::keiner;
    betrete_verzeichnis();
    const bool brauchbar = in_zuflucht_ || schritte_.verzeichnis.art == Verzeichnislage::Art::nutzbar;
    // Unter der Sperre ihres Verzeichnisses, vom Vergleich bis zum Umbenennen.
    std::optional<Verzeichnissperre> sperre;
    std::optional<Ausweichgrund> muss_bleiben;
    if (brauchbar) {
        sperre.emplace(ziel_);
        muss_bleiben = grund_zu_bleiben(*sperre);
    }
    versucht_ = ziel_;
    const Ablageort erster = erster_ablageort(brauchbar, muss_bleiben.has_value());
    if (!brauchbar) verlasse_ziel(Ausweichgrund::verzeichnis);
    if (muss_bleiben) verlasse_ziel(*muss_bleiben);
    const Ergebnis ergebnis = lege_ab(erster, text, beim_ende);
    setze_fehler_der_meldung(ergebnis);
    schritte_.ergebnis = ergebnis;
    if (ergebnis != Ergebnis::misslungen) bekannter_wechsel_ = arbeitsverzeichniswechsel().anzahl;
    setze_stand(ergebnis);
    return ergebnis;
}

// Eine Datei im Arbeitsverzeichnis: erst in das Verzeichnis, das jetzt unter dem Startpfad steht.
void Notizenablage::betrete_verzeichnis()
{
    if (!datei_.parent_path().empty()) return;
    schritte_.verzeichnis = betrete_arbeitsverzeichnis(true);
    const Arbeitsverzeichniswechsel wechsel = arbeitsverzeichniswechsel();
    if (wechsel.anzahl == bekannter_wechsel_) return;
    // Ein anderes Verzeichnis: was darin unter den Namen steht, hat dieses Fenster weder gelesen noch
    // geschrieben, so bleibt es, auch eine Kopie der geladenen Datei. Die frühere Ausweichdatei, auch die in
    // der Zuflucht, und der Lesefehler gehörten zum alten.
    verzeichniswechsel_ = wechsel.angelegt ? Verzeichniswechsel::neu_angelegt : Verzeichniswechsel::ersetzt;
    ziel_ = datei_;
    in_zuflucht_ = false;
    lesefehler_ = 0;
    stand_ = {};
}

// Warum das Ziel unberührt bleiben muss, wenn es das muss. Wer die Sperre noch hält, schreibt die Datei
// vielleicht gerade. Die Ausweichdatei hat dieses Fenster selbst angelegt: in sie schreibt er nicht, sonst
// führte jedes Speichern zu einer weiteren.
std::optional<Notizenablage::Ausweichgrund>
Notizenablage::grund_zu_bleiben(const Verzeichnissperre& sperre) const
{
    const bool eigene_datei = ziel_ == datei_;
    const Zielzustand zustand = lesefehler_ != 0 && eigene_datei ? Zielzustand::unlesbar : pruefe_ziel();
    if (zustand != Zielzustand::unveraendert && verzeichniswechsel_ != Verzeichniswechsel::keiner)
        return Ausweichgrund::nicht_geladen;
    if (zustand == Zielzustand::unlesbar) return Ausweichgrund::unlesbar;
    if (zustand == Zielzustand::geaendert) return Ausweichgrund::geaendert;
    if (eigene_datei && sperre.belegt()) return Ausweichgrund::gesperrt;
    return std::nullopt;
}

// Ein Ort nach dem anderen, bis einer die Notizen nimmt. In der Zuflucht gibt es kein Daneben außer ihr
// selbst, und sie wird einmal versucht.
Notizenablage::Ergebnis Notizenablage::lege_ab(Ablageort ort, const std::string& text, bool beim_ende)
{
    const auto hier_moeglich = [this](Ablageort o) {
        return moeglicher_ablageort(o, in_zuflucht_, schritte_.zuflucht_versucht);
    };
    ort = hier_moeglich(ort);
    while (ort != Ablageort::nirgends) {
        const Ergebnis ergebnis = speichere_an(ort, text);
        if (ergebnis != Ergebnis::misslungen) return ergebnis;
        const Schreibfehler fehler = letzter_schreibfehler();
        halte_fehler_fest(ort, fehler, beim_ende);
        ort = hier_moeglich(naechster_ablageort(ort, fehler, beim_ende));
    }
    return Ergebnis::misslungen;
}

// Was am Versuch an ort misslang, für die Meldung.
void Notizenablage::halte_fehler_fest(Ablageort ort, const Schreibfehler& fehler, bool beim_ende)
{
    if (ort == Ablageort::datei && !schritte_.grund) {
        schritte_.schreibfehler = fehler;
        // Der Ordner der Zuflucht fehlt: die Datei darin ist mit ihm gegangen, nicht schreibgeschützt.
        const bool ordner_fehlt = fehler.art == Schreibfehler::Art::system &&
                                  (fehler.fehlernummer == ENOENT || fehler.fehlernummer == ENOTDIR);
        if (in_zuflucht_ && ordner_fehlt) verlasse_ziel(Ausweichgrund::zuflucht_entfernt);
        // Am Ende sieht niemand mehr eine Meldung: was nur an dieser Datei scheitert, geht daneben.
        else if (naechster_ablageort(ort, fehler, beim_ende) != Ablageort::nirgends)
            verlasse_ziel(Ausweichgrund::nicht_schreibbar);
    } else if (ort == Ablageort::daneben) {
        schritte_.misslungen = versucht_;
        schritte_.fehler = fehler;
    }
}

// Die Meldung eines Misslingens nennt den Grund des Versuchs im Verzeichnis, nicht den der Zuflucht.
void Notizenablage::setze_fehler_der_meldung(Ergebnis ergebnis) const
{
    if (ergebnis == Ergebnis::misslungen && !schritte_.misslungen.empty())
        setze_schreibfehler(schritte_.fehler);
}

void Notizenablage::setze_stand(Ergebnis ergebnis)
{
    const Stand neu = ergebnis == Ergebnis::misslungen ? Stand::nirgends
                      : in_zuflucht_                   ? Stand::zuflucht
                      : ziel_ != datei_                ? Stand::daneben
                                                       : Stand::eigene_datei;
    // Wer weiß, dass sie nicht gespeichert sind, weiß es auch nach dem nächsten Misslingen.
    if (neu != ablagestand_ || neu == Stand::zuflucht || neu == Stand::daneben) stand_gesagt_ = false;
    ablagestand_ = neu;
}

void Notizenablage::verwirf()
{
    ablagestand_ = Stand::verworfen;
    stand_gesagt_ = false;
}

bool Notizenablage::verzeichnis_seit_dem_laden_gewechselt() const
{
    return datei_.parent_path().empty() && arbeitsverzeichniswechsel().anzahl != wechsel_beim_laden_;
}

void Notizenablage::verlasse_ziel(Ausweichgrund grund)
{
    if (schritte_.grund) return;
    schritte_.grund = grund;
    schritte_.verlassen = ziel_;
}

Notizenablage::Ergebnis Notizenablage::speichere_an(Ablageort ort, const std::string& text)
{
    if (ort == Ablageort::datei) {
        versucht_ = ziel_;
        const std::string inhalt =
            ziel_ == datei_ ? schreibe_rtf(text) : mit_vermerk(schreibe_rtf(text), ziel_);
        if (!schreibe_datei_atomar(ziel_, inhalt)) return Ergebnis::misslungen;
        stand_ = stand_von(lies_dateistand(ziel_), inhalt);
        return Ergebnis::gespeichert;
    }
    if (ort == Ablageort::daneben) {
        // Immer neben der Datei selbst, nie neben einer Ausweichdatei: kein "notizen (2) (2).txt".
        if (!lege_neue_datei_an(datei_, text)) {
            if (letzter_schreibfehler().art == Schreibfehler::Art::kein_freier_name) versucht_ = ziel_;
            return Ergebnis::misslungen;
        }
        return Ergebnis::ausgewichen;
    }
    schritte_.zuflucht_versucht = true;
    schritte_.zuflucht_ordner = lege_ordner_der_letzten_zuflucht_an();
    if (schritte_.zuflucht_ordner.ordner.empty()) return Ergebnis::misslungen;
    const std::filesystem::path basis = schritte_.zuflucht_ordner.ordner / datei_.filename();
    const std::filesystem::path vorher = versucht_;
    const bool angelegt = lege_neue_datei_an(basis, text);
    schritte_.zuflucht_datei = versucht_;
    if (!angelegt) {
        schritte_.zuflucht_fehler = letzter_schreibfehler();
        versucht_ = vorher;
        return Ergebnis::misslungen;
    }
    in_zuflucht_ = true;
    return Ergebnis::ausgewichen;
}

// Eine neue Datei mit Vermerk: basis selbst in der Zuflucht, wenn es sie nicht gibt, sonst die erste freie
// "notizen (k).txt" neben basis. Der Vermerk nennt den Namen, so wird jeder einzeln versucht.
bool Notizenablage::lege_neue_datei_an(const std::filesystem::path& basis, const std::string& text)
{
    const std::string rtf = schreibe_rtf(text);
    const bool basis_selbst = basis != datei_;
    for (int k = basis_selbst ? erste_nummer - 1 : erste_nummer; k <= letzte_nummer; ++k) {
        const std::filesystem::path name = k < erste_nummer ? basis : nachbardatei(basis, k);
        struct stat info
        {
        };
        if (::lstat(name.c_str(), &info) == 0 || errno != ENOENT) continue;
        versucht_ = name;
        const std::string inhalt = mit_vermerk(rtf, name);
        if (!schreibe_neue_datei(name, inhalt)) {
            // Ein anderes Fenster nahm den Namen eben: der nächste.
            if (letzter_schreibfehler().art == Schreibfehler::Art::kein_freier_name) continue;
            return false;
        }
        ziel_ = name;
        stand_ = stand_von(lies_dateistand(ziel_), inhalt);
        return true;
    }
    setze_schreibfehler(Schreibfehler{Schreibfehler::Art::kein_freier_name});
    return false;
}
