#include "files/notizen.h"

#include "files/arbeitsverzeichnis.h"
#include "files/ausweichvermerk.h"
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

std::string Notizenablage::mit_vermerk(std::string rtf, const std::filesystem::path& ausweichdatei) const
{
    return mit_ausweichvermerk(std::move(rtf), ausweichdatei, herkunft_der_datei(datei_));
}

Notizenablage::Inhaltsstand Notizenablage::stand_von(const Dateistand& datei, std::string_view inhalt)
{
    // Ohne den Vermerk: dass der Start eines zweiten Fensters ihn als gesehen markierte, ist keine Änderung.
    const std::string ohne = ohne_ausweichvermerk(inhalt);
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

std::filesystem::path Notizenablage::erste_freie_nachbardatei() const
{
    const int k = erste_freie_nummer(datei_);
    return k == 0 ? std::filesystem::path() : nachbardatei(datei_, k);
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
