#include "files/notizen.h"

#include "files/arbeitsverzeichnis.h"
#include "files/ausweichvermerk.h"
#include "files/dateizugriff.h"
#include "wclass/kodierung/rtf.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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
        // Ganz entfernt, oder mit seinem Ordner, der fehlt oder nicht zu erreichen ist: da ist nichts, was
        // bleiben müsste, und das Schreiben sagt, woran es scheitert. Was sich sonst nicht feststellen lässt,
        // ist etwas.
        struct stat info
        {
        };
        if (!stand_.datei.vorhanden) return Zielzustand::unveraendert;
        const bool weg =
            ::lstat(ziel_.c_str(), &info) != 0 && ordner_weg({Schreibfehler::Art::system, errno});
        return weg ? Zielzustand::unveraendert : Zielzustand::unlesbar;
    }
    if (!stand_.datei.vorhanden) return Zielzustand::geaendert;
    // Anderer Knoten oder andere Zeit: ersetzt durch eine Kopie (cp -p, mv), oder wirklich geändert? Eine
    // Kopie, die sich nicht lesen lässt, ist nicht geändert, sondern unlesbar.
    std::string inhalt;
    if (!lies_datei(ziel_, inhalt)) return Zielzustand::unlesbar;
    return stand_von(jetzt, inhalt).gleicher_inhalt(stand_) ? Zielzustand::unveraendert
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
    angekuendigt_.clear();
    ueberholt_.clear();
    bekannter_wechsel_ = arbeitsverzeichniswechsel().anzahl;
    wechsel_beim_laden_ = bekannter_wechsel_;
    ablagestand_ = Stand::eigene_datei;
    stand_gesagt_ = false;
    bearbeitet_ = false;
    // Der Stand vor dem Lesen: ändert sich die Datei dazwischen, gilt sie als geändert, nie umgekehrt.
    const Dateistand vorher = lies_dateistand(datei_);
    std::string inhalt;
    lesefehler_ = 0;
    const bool gelesen = lies_datei(datei_, inhalt, &lesefehler_);
    stand_ = stand_von(vorher, inhalt);
    geladener_inhalt_.reset();
    geschriebener_inhalt_.reset();
    if (gelesen) geladener_inhalt_ = stand_;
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

const std::filesystem::path& Notizenablage::kuendige_ausweichdatei_an()
{
    angekuendigt_ = erste_freie_nachbardatei();
    return angekuendigt_;
}

Notizenablage::Ergebnis Notizenablage::speichere(const std::string& text)
{
    schritte_ = {};
    verzeichniswechsel_ = Verzeichniswechsel::keiner;
    betrete_verzeichnis();
    // Ein Ordner der Zuflucht wird vor jedem Speichern geprüft wie bei seiner Wahl.
    const Zufluchtsmangel mangel =
        in_zuflucht() ? pruefe_zufluchtsordner(ziel_.parent_path()) : Zufluchtsmangel::keiner;
    const bool brauchbar = in_zuflucht() ? mangel == Zufluchtsmangel::keiner
                                         : schritte_.verzeichnis.art == Verzeichnislage::Art::nutzbar;
    std::optional<Ausweichgrund> muss_bleiben;
    Ergebnis ergebnis;
    {
        // Unter der Sperre ihres Verzeichnisses, vom Vergleich bis zum Umbenennen.
        std::optional<Verzeichnissperre> sperre;
        if (brauchbar) {
            sperre.emplace(ziel_);
            muss_bleiben = grund_zu_bleiben(*sperre);
        }
        versucht_ = ziel_;
        const Ablageort erster = erster_ablageort(brauchbar, muss_bleiben.has_value());
        if (!brauchbar) {
            // Was die Prüfung fand, nicht ein zweiter Blick: der sähe vielleicht schon anderes.
            schritte_.zufluchtsmangel = mangel;
            verlasse_ziel(in_zuflucht() ? Ausweichgrund::zuflucht_untauglich : Ausweichgrund::verzeichnis);
        }
        if (muss_bleiben) verlasse_ziel(*muss_bleiben);
        ergebnis = lege_ab(erster, text);
    }
    schritte_.ergebnis = ergebnis;
    if (ergebnis != Ergebnis::misslungen) {
        bekannter_wechsel_ = arbeitsverzeichniswechsel().anzahl;
        bearbeitet_ = false;
    }
    const bool in_eigener = ergebnis == Ergebnis::gespeichert && ziel_ == datei_;
    schritte_.wieder_eigen = schritte_.wieder_eigen && in_eigener;
    if (schritte_.wieder_eigen)
        // Wieder in ihrer Datei, wo der Benutzer sie sucht: danach ist nichts mehr zu sagen.
        wechsel_beim_laden_ = bekannter_wechsel_;
    if (in_eigener) vermerke_ueberholte_kopie(text);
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
    // Ein anderes Verzeichnis: was darin unter den Namen steht, hat dieses Fenster nicht geschrieben, außer
    // es hält genau, was es in seiner Datei las oder schrieb. Die frühere Ausweichdatei, auch die in der
    // Zuflucht, und der Lesefehler gehörten zum alten.
    verzeichniswechsel_ = wechsel.unerreichbar ? Verzeichniswechsel::unerreichbar
                          : wechsel.angelegt   ? Verzeichniswechsel::neu_angelegt
                                               : Verzeichniswechsel::ersetzt;
    if (ziel_ != datei_) {
        ueberholt_ = ziel_;
        stand_des_ueberholten_ = stand_;
    }
    ziel_ = datei_;
    lesefehler_ = 0;
    stand_ = {};
    erkenne_eigene_datei();
}

// Ein Stick, wieder eingesteckt, ist ein neues Verzeichnis unter demselben Pfad, mit der Datei, die dieses
// Fenster zuletzt dort schrieb: sie ist wieder die eigene.
void Notizenablage::erkenne_eigene_datei()
{
    const Dateistand jetzt = lies_dateistand(datei_);
    std::string inhalt;
    if (!jetzt.vorhanden || !lies_datei(datei_, inhalt)) return;
    const Inhaltsstand gelesen = stand_von(jetzt, inhalt);
    const auto gleich = [&](const std::optional<Inhaltsstand>& eigener) {
        return eigener && eigener->gleicher_inhalt(gelesen);
    };
    if (!gleich(geladener_inhalt_) && !gleich(geschriebener_inhalt_)) return;
    stand_ = gelesen;
    schritte_.wieder_eigen = true;
}

// Die Kopie anderswo hält nur, was nun auch in der eigenen Datei steht (text, eben dorthin gespeichert): der
// nächste Start nennt sie nicht mehr. Wieder in der eigenen Datei, wenn sie noch hält, was dieses Fenster
// dort schrieb; sonst, sobald ihr ganzer Text in der eigenen Datei steht. Gelöscht wird nichts.
void Notizenablage::vermerke_ueberholte_kopie(const std::string& text)
{
    if (ueberholt_.empty()) return;
    std::string inhalt;
    if (!lies_datei(ueberholt_, inhalt) ||
        lies_ausweichvermerk(inhalt, ueberholt_.filename().string()) != Ausweichvermerk::ungesehen) {
        ueberholt_.clear();
        return;
    }
    if ((schritte_.wieder_eigen &&
         stand_von(lies_dateistand(ueberholt_), inhalt).gleicher_inhalt(stand_des_ueberholten_)) ||
        steht_ganz_in(lies_rtf(inhalt), vereinheitliche_zeilenenden(text))) {
        vermerke_gesehen(ueberholt_);
        ueberholt_.clear();
    }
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

// Ein Ort nach dem anderen, bis einer die Notizen nimmt.
Notizenablage::Ergebnis Notizenablage::lege_ab(Ablageort ort, const std::string& text)
{
    const auto hier_moeglich = [this](Ablageort o) {
        return moeglicher_ablageort(o, in_zuflucht(), schritte_.temporaer_versucht, schritte_.tmp_versucht);
    };
    ort = hier_moeglich(ort);
    while (ort != Ablageort::nirgends) {
        const Ergebnis ergebnis = speichere_an(ort, text);
        if (ergebnis != Ergebnis::misslungen) return ergebnis;
        // Ob der Fehler nur die Datei traf oder ihren Ordner, fragt der Ordner selbst, gleich danach.
        const bool in_zufluchtsordner =
            ort == Ablageort::zuflucht || ort == Ablageort::temporaer || ort == Ablageort::tmp;
        const std::filesystem::path& datei = in_zufluchtsordner ? schritte_.zuflucht_datei : versucht_;
        Schreibfehler fehler = letzter_schreibfehler();
        if (!datei.empty() && ordner_zu_fragen(fehler))
            fehler = ordne_fehler_zu(fehler, synchronisiere_ordner_von(datei));
        halte_fehler_fest(ort, fehler);
        // Ein eigener Ordner im temporären Ordner, der nichts nahm, bleibt nicht leer zurück, in $TMPDIR wie
        // in /tmp: er ist nur für die Notizen da. Einen, in dem sie schon stehen, lässt rmdir stehen.
        if (in_zufluchtsordner && schritte_.temporaer_versucht && !schritte_.zuflucht_ordner.ordner.empty())
            ::rmdir(schritte_.zuflucht_ordner.ordner.c_str());
        ort = hier_moeglich(naechster_ablageort(ort, fehler));
    }
    return Ergebnis::misslungen;
}

// Was am Versuch an ort misslang, für die Meldung. Nach der Datei kommt immer ein nächster Ort: sie bleibt.
void Notizenablage::halte_fehler_fest(Ablageort ort, const Schreibfehler& fehler)
{
    if (ort == Ablageort::datei && !schritte_.grund) {
        schritte_.schreibfehler = fehler;
        // Der Ordner der Zuflucht fehlt: die Datei darin ist mit ihm gegangen, nicht schreibgeschützt.
        verlasse_ziel(in_zuflucht() && ordner_weg(fehler) ? Ausweichgrund::zuflucht_entfernt
                                                          : Ausweichgrund::nicht_schreibbar);
    } else if (ort == Ablageort::daneben) {
        schritte_.misslungen = versucht_;
        schritte_.fehler = fehler;
    } else if ((ort == Ablageort::zuflucht || ort == Ablageort::temporaer || ort == Ablageort::tmp) &&
               !schritte_.zuflucht_datei.empty()) {
        schritte_.zuflucht_fehler = fehler;
    }
}

void Notizenablage::setze_stand(Ergebnis ergebnis)
{
    const Stand neu = ergebnis == Ergebnis::misslungen ? Stand::nirgends
                      : ziel_ != datei_                ? Stand::anderswo
                                                       : Stand::eigene_datei;
    // Wer weiß, dass sie nicht gespeichert sind, weiß es auch nach dem nächsten Misslingen.
    if (neu != ablagestand_ || neu == Stand::anderswo) stand_gesagt_ = false;
    ablagestand_ = neu;
}

void Notizenablage::merke_aenderung()
{
    bearbeitet_ = true;
    stand_gesagt_ = false;
}

void Notizenablage::verwirf()
{
    ablagestand_ = Stand::verworfen;
    stand_gesagt_ = false;
    bearbeitet_ = false;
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
    struct stat info
    {
    };
    schritte_.verlassen_fehlte = ::lstat(ziel_.c_str(), &info) != 0 && errno == ENOENT;
}

Notizenablage::Ergebnis Notizenablage::speichere_an(Ablageort ort, const std::string& text)
{
    switch (ort) {
    case Ablageort::datei: {
        versucht_ = ziel_;
        const std::string inhalt =
            ziel_ == datei_ ? schreibe_rtf(text) : mit_vermerk(schreibe_rtf(text), ziel_);
        if (!schreibe_datei_atomar(ziel_, inhalt)) return Ergebnis::misslungen;
        stand_ = stand_von(lies_dateistand(ziel_), inhalt);
        if (ziel_ == datei_) geschriebener_inhalt_ = stand_;
        return Ergebnis::gespeichert;
    }
    case Ablageort::daneben:
        // Immer neben der Datei selbst, nie neben einer Ausweichdatei: kein "notizen (2) (2).txt".
        if (!lege_neue_datei_an(datei_, text)) {
            if (letzter_schreibfehler().art == Schreibfehler::Art::kein_freier_name) versucht_ = ziel_;
            return Ergebnis::misslungen;
        }
        return Ergebnis::ausgewichen;
    case Ablageort::zuflucht:
        schritte_.zuflucht_versucht = true;
        schritte_.zuflucht_ordner = lege_ordner_der_letzten_zuflucht_an();
        // Taugte der im Datenordner nicht, ist dieser schon der im temporären Ordner.
        schritte_.temporaer_versucht =
            schritte_.zuflucht_ordner.lage_des_ersten.art != Verzeichnislage::Art::nutzbar;
        schritte_.tmp_versucht = schritte_.temporaer_versucht && versucht_in_tmp();
        return speichere_im_zufluchtsordner(text);
    case Ablageort::temporaer:
        schritte_.temporaer_versucht = true;
        schritte_.datenordner_datei = schritte_.zuflucht_datei;
        schritte_.datenordner_fehler = schritte_.zuflucht_fehler;
        schritte_.zuflucht_ordner = {};
        schritte_.zuflucht_ordner.ordner =
            lege_temporaeren_ordner_an(schritte_.zuflucht_ordner.nicht_angelegt);
        schritte_.tmp_versucht = versucht_in_tmp();
        schritte_.zuflucht_datei.clear();
        schritte_.zuflucht_fehler = {};
        return speichere_im_zufluchtsordner(text);
    case Ablageort::tmp:
        // Was der Datenordner sagte, bleibt; der in $TMPDIR ist nun einer, der die Datei nicht nahm.
        schritte_.tmp_versucht = true;
        schritte_.temporaer_datei = schritte_.zuflucht_datei;
        schritte_.temporaer_fehler = schritte_.zuflucht_fehler;
        schritte_.zuflucht_ordner.ordner =
            lege_temporaeren_ordner_an(schritte_.zuflucht_ordner.nicht_angelegt, true);
        schritte_.zuflucht_datei.clear();
        schritte_.zuflucht_fehler = {};
        return speichere_im_zufluchtsordner(text);
    case Ablageort::nirgends:
        break;
    }
    return Ergebnis::misslungen;
}

// Ob der Ordner im temporären Ordner, den das Speichern eben bekam, schon einer in /tmp ist; ohne einen war
// auch /tmp schon versucht.
bool Notizenablage::versucht_in_tmp() const
{
    const std::filesystem::path& ordner = schritte_.zuflucht_ordner.ordner;
    return ordner.empty() || liegt_in_tmp(ordner);
}

Notizenablage::Ergebnis Notizenablage::speichere_im_zufluchtsordner(const std::string& text)
{
    if (schritte_.zuflucht_ordner.ordner.empty()) return Ergebnis::misslungen;
    const std::filesystem::path basis = schritte_.zuflucht_ordner.ordner / datei_.filename();
    const std::filesystem::path vorher = versucht_;
    const bool angelegt = lege_neue_datei_an(basis, text);
    schritte_.zuflucht_datei = versucht_;
    if (angelegt) return Ergebnis::ausgewichen;
    versucht_ = vorher;
    return Ergebnis::misslungen;
}

// Eine neue Datei mit Vermerk: basis selbst in der Zuflucht, wenn es sie nicht gibt, sonst die erste freie
// "notizen (k).txt" neben basis. Der Vermerk nennt den Namen, so wird jeder einzeln versucht. Was sich an
// einem Namen nicht feststellen lässt, ist kein vergebener Name, sondern der Grund, an dem es scheitert.
bool Notizenablage::lege_neue_datei_an(const std::filesystem::path& basis, const std::string& text)
{
    const std::string rtf = schreibe_rtf(text);
    const std::filesystem::path name = lege_freie_ausweichdatei_an(
        basis, basis != datei_, [&](const std::filesystem::path& n) { return mit_vermerk(rtf, n); },
        &versucht_);
    if (name.empty()) return false;
    ziel_ = name;
    stand_ = stand_von(lies_dateistand(ziel_), mit_vermerk(rtf, name));
    return true;
}
