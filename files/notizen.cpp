#include "files/notizen.h"

#include "files/arbeitsverzeichnis.h"
#include "files/dateizugriff.h"
#include "wclass/kodierung/rtf.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

std::string lade_notizen_text(const std::filesystem::path& datei)
{
    std::string inhalt;
    if (!lies_datei(datei, inhalt)) return {};
    return lies_rtf(inhalt);
}

bool speichere_notizen_text(const std::filesystem::path& datei, const std::string& text)
{
    return schreibe_datei_atomar(datei, schreibe_rtf(text));
}

namespace {

// Am Ende des Dokuments, vor seiner schließenden Klammer: "{\*\..." übergeht jeder RTF-Leser.
constexpr std::string_view vermerk_ungesehen = "{\\*\\zalvanoausgewichen}";
constexpr std::string_view vermerk_gesehen = "{\\*\\zalvanogesehen}";
constexpr std::string_view dokumentende = "}\r\n";

std::string_view vermerk_von(std::string_view inhalt)
{
    if (!inhalt.ends_with(dokumentende)) return {};
    const std::string_view davor = inhalt.substr(0, inhalt.size() - dokumentende.size());
    for (const std::string_view vermerk : {vermerk_ungesehen, vermerk_gesehen})
        if (davor.ends_with(vermerk)) return vermerk;
    return {};
}

std::string mit_vermerk(std::string rtf, std::string_view vermerk)
{
    rtf.insert(rtf.size() - dokumentende.size(), vermerk);
    return rtf;
}

} // namespace

Ausweichvermerk lies_ausweichvermerk(std::string_view inhalt)
{
    const std::string_view vermerk = vermerk_von(inhalt);
    return vermerk.empty()                ? Ausweichvermerk::keiner
           : vermerk == vermerk_ungesehen ? Ausweichvermerk::ungesehen
                                          : Ausweichvermerk::gesehen;
}

Notizenablage::Inhaltsstand Notizenablage::stand_von(const Dateistand& datei, std::string_view inhalt)
{
    // Ohne den Vermerk: dass der Start eines zweiten Fensters ihn als gesehen markierte, ist keine Änderung.
    const std::string_view vermerk = vermerk_von(inhalt);
    if (vermerk.empty()) return {datei, inhalt.size(), std::hash<std::string_view>{}(inhalt)};
    std::string ohne(inhalt);
    ohne.erase(ohne.size() - dokumentende.size() - vermerk.size(), vermerk.size());
    return {datei, ohne.size(), std::hash<std::string_view>{}(ohne)};
}

namespace {

// Ein Verzeichnis, eine FIFO, ein Gerät, ein Socket oder ein Link ins Leere: dort stehen keine Notizen, die
// ein anderer geändert haben könnte, und das Schreiben lässt es stehen und nennt, was es ist.
bool steht_keine_normale_datei(const std::filesystem::path& datei)
{
    struct stat info
    {
    };
    if (::stat(datei.c_str(), &info) == 0) return !S_ISREG(info.st_mode);
    return errno == ENOENT && ::lstat(datei.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

} // namespace

bool Notizenablage::ist_unveraendert() const
{
    const Dateistand jetzt = lies_dateistand(ziel_);
    if (jetzt == stand_.datei || steht_keine_normale_datei(ziel_)) return true;
    if (!jetzt.vorhanden) {
        // Ganz entfernt: da ist nichts, was bleiben müsste. Was sich nicht feststellen lässt (etwa Links im
        // Kreis), ist etwas.
        struct stat info
        {
        };
        return !stand_.datei.vorhanden || (::lstat(ziel_.c_str(), &info) != 0 && errno == ENOENT);
    }
    if (!stand_.datei.vorhanden) return false;
    // Anderer Knoten oder andere Zeit: ersetzt durch eine Kopie (cp -p, mv), oder wirklich geändert?
    std::string inhalt;
    if (!lies_datei(ziel_, inhalt)) return false;
    const Inhaltsstand jetzt_gelesen = stand_von(jetzt, inhalt);
    return jetzt_gelesen.groesse == stand_.groesse && jetzt_gelesen.pruefsumme == stand_.pruefsumme;
}

Notizenablage::Notizenablage(std::filesystem::path datei)
    : datei_(std::move(datei)), ziel_(datei_), versucht_(datei_),
      bekannter_wechsel_(arbeitsverzeichniswechsel().anzahl)
{
}

std::string Notizenablage::lade()
{
    ziel_ = datei_;
    versucht_ = datei_;
    bekannter_wechsel_ = arbeitsverzeichniswechsel().anzahl;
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

std::vector<Notizenablage::Ausweichfund>
Notizenablage::zu_nennende_ausweichdateien(const std::string& geladen) const
{
    const auto zeit = [](const struct stat& info) {
        return std::pair(info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
    };
    struct stat info
    {
    };
    std::pair<time_t, long> stand_der_datei{};
    const bool datei_vorhanden = ::stat(datei_.c_str(), &info) == 0;
    if (datei_vorhanden) stand_der_datei = zeit(info);
    std::vector<std::pair<int, Ausweichfund>> vermerkte;
    const std::filesystem::path verzeichnis = datei_.parent_path().empty() ? "." : datei_.parent_path();
    std::error_code ec;
    std::filesystem::directory_iterator it(verzeichnis, ec), ende;
    for (; !ec && it != ende; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::filesystem::path pfad = datei_.parent_path() / name;
        if (!ist_ausweichname(datei_, name) || ::lstat(pfad.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid())
            continue;
        const bool neuer = !datei_vorhanden || zeit(info) > stand_der_datei;
        std::string inhalt;
        if (!lies_datei(pfad, inhalt)) continue;
        // Ohne Vermerk schrieb sie nicht dieses Programm: sie ist eine Datei des Benutzers.
        if (lies_ausweichvermerk(inhalt) != Ausweichvermerk::ungesehen) continue;
        // Hält sie, was das Notizfeld ohnehin zeigt, stehen in ihr keine anderen Notizen.
        if (lies_rtf(inhalt) == geladen) continue;
        vermerkte.push_back({nummer_von(datei_, name), Ausweichfund{pfad, neuer}});
    }
    std::sort(vermerkte.begin(), vermerkte.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Ausweichfund> funde;
    for (auto& [nummer, fund] : vermerkte)
        funde.push_back(std::move(fund));
    return funde;
}

void Notizenablage::vermerke_gesehen(const std::filesystem::path& ausweichdatei)
{
    const Verzeichnissperre sperre(ausweichdatei);
    std::string inhalt;
    if (!lies_datei(ausweichdatei, inhalt) || lies_ausweichvermerk(inhalt) != Ausweichvermerk::ungesehen)
        return;
    inhalt.replace(inhalt.size() - dokumentende.size() - vermerk_ungesehen.size(), vermerk_ungesehen.size(),
                   vermerk_gesehen);
    // Misslingt es, nennt der nächste Start sie noch einmal: das ist wahr, nur nicht nötig.
    schreibe_datei_atomar(ausweichdatei, inhalt);
}

Notizenablage::Ergebnis Notizenablage::speichere(const std::string& text, bool beim_ende)
{
    verzeichniswechsel_ = Verzeichniswechsel::keiner;
    if (datei_.parent_path().empty()) {
        betrete_arbeitsverzeichnis(true);
        const Arbeitsverzeichniswechsel wechsel = arbeitsverzeichniswechsel();
        if (wechsel.anzahl != bekannter_wechsel_) {
            // Ein anderes Verzeichnis: was darin unter den Namen steht, hat dieses Fenster weder gelesen noch
            // geschrieben, so bleibt es, auch eine Kopie der geladenen Datei. Die frühere Ausweichdatei und
            // der Lesefehler gehörten zum alten.
            verzeichniswechsel_ =
                wechsel.angelegt ? Verzeichniswechsel::neu_angelegt : Verzeichniswechsel::ersetzt;
            ziel_ = datei_;
            lesefehler_ = 0;
            stand_ = {};
        }
    }
    const Ergebnis ergebnis = speichere_im_verzeichnis(text, beim_ende);
    if (ergebnis != Ergebnis::misslungen) bekannter_wechsel_ = arbeitsverzeichniswechsel().anzahl;
    return ergebnis;
}

Notizenablage::Ergebnis Notizenablage::speichere_im_verzeichnis(const std::string& text, bool beim_ende)
{
    const Verzeichnissperre sperre(ziel_);
    versucht_ = ziel_;
    const bool eigene_datei = ziel_ == datei_;
    const bool unlesbar = lesefehler_ != 0 && eigene_datei;
    const bool geaendert = !unlesbar && !ist_unveraendert();
    // Wer die Sperre noch hält, schreibt die Datei vielleicht gerade. Die Ausweichdatei hat dieses Fenster
    // selbst angelegt: in sie schreibt er nicht, sonst führte jedes Speichern zu einer weiteren.
    const bool gesperrt = eigene_datei && sperre.belegt();
    // Bis zum nächsten Start vermerkt: dann wird das Ausweichen genannt, was immer danach geschah.
    bool nicht_schreibbar = false;
    if (!unlesbar && !geaendert && !gesperrt) {
        const std::string inhalt =
            eigene_datei ? schreibe_rtf(text) : mit_vermerk(schreibe_rtf(text), vermerk_ungesehen);
        if (schreibe_datei_atomar(ziel_, inhalt)) {
            stand_ = stand_von(lies_dateistand(ziel_), inhalt);
            return Ergebnis::gespeichert;
        }
        // Am Ende sieht niemand mehr eine Meldung: was nur an dieser Datei scheitert, geht daneben.
        const Schreibfehler fehler = letzter_schreibfehler();
        nicht_schreibbar = beim_ende && (fehler.art == Schreibfehler::Art::schreibgeschuetzt ||
                                         fehler.art == Schreibfehler::Art::keine_normale_datei);
        if (!nicht_schreibbar) return Ergebnis::misslungen;
        schreibfehler_ = fehler;
    }
    ausweichgrund_ = nicht_schreibbar ? Ausweichgrund::nicht_schreibbar
                     : unlesbar       ? Ausweichgrund::unlesbar
                     : geaendert      ? Ausweichgrund::geaendert
                                      : Ausweichgrund::gesperrt;
    // Immer neben der Datei selbst, nie neben einer Ausweichdatei: kein "notizen (2) (2).txt". Die Meldung
    // eines Misslingens nennt die Datei, die es werden sollte.
    // Ohne freien Namen nennt die Meldung einer Datei, die sich nicht schreiben ließ, deren eigenen Grund.
    const auto kein_freier_name = [&] {
        setze_schreibfehler(nicht_schreibbar ? schreibfehler_
                            : ausweichgrund_ == Ausweichgrund::gesperrt
                                ? Schreibfehler{Schreibfehler::Art::gesperrt_kein_freier_name}
                                : Schreibfehler{Schreibfehler::Art::kein_freier_name});
        return Ergebnis::misslungen;
    };
    const int frei = erste_freie_nummer(datei_);
    if (frei == 0) return kein_freier_name();
    versucht_ = nachbardatei(datei_, frei);
    std::vector<std::filesystem::path> namen;
    for (int k = frei; k <= letzte_nummer; ++k)
        namen.push_back(nachbardatei(datei_, k));
    const std::string inhalt = mit_vermerk(schreibe_rtf(text), vermerk_ungesehen);
    const std::filesystem::path angelegt = schreibe_neue_datei(namen, inhalt);
    if (angelegt.empty()) {
        // Ein anderes Fenster nahm zugleich die letzten freien Namen.
        if (letzter_schreibfehler().art == Schreibfehler::Art::kein_freier_name) {
            versucht_ = ziel_;
            return kein_freier_name();
        }
        return Ergebnis::misslungen;
    }
    versucht_ = angelegt;
    verlassen_ = ziel_;
    ziel_ = angelegt;
    stand_ = stand_von(lies_dateistand(ziel_), inhalt);
    return Ergebnis::ausgewichen;
}
