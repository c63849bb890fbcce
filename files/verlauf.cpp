/*
 * Keeps a numbered log in a text file: each entry is a section, and the entries are the unbroken
 * run of numbers from "[1]" upward. A change loads the file into a Zeilenliste inside a
 * Zeilenlistenaenderung, edits that list in memory and writes once at the end. The same editing
 * helpers work on a bare list for wende_verlaufsaenderung_an, so preview and file follow one set
 * of rules. Verlaufsdatei ties these functions to one path and remembers the last known bytes and
 * the failure already reported, so repeated saves don't repeat the message.
 */
#include "files/verlauf.h"

#include "files/arbeitsverzeichnis.h"
#include "files/einstellungen.h"
#include "files/speichermeldung.h"
#include "files/zeilenliste.h"

#include <climits>
#include <vector>

namespace {

// Takes the array index from 0, the file counts from 1: index 0 gives "Parameter1=". The "="
// belongs to the key, as lese_verlauf compares whole keys including it.
std::string parameterschluessel(std::size_t index)
{
    return "Parameter" + std::to_string(index + 1) + "=";
}

// k for a line "[k]" as verlauf_abschnitt writes it (k from 1, no sign, no leading zero), else 0.
int abschnittsnummer(std::string_view zeile)
{
    // The length test comes first because front() needs a non-empty line. Twelve characters leave
    // at most ten digits, which cannot overflow the long long below.
    if (zeile.size() < 3 || zeile.size() > 12 || zeile.front() != '[' || zeile.back() != ']' ||
        zeile[1] == '0')
        return 0;
    long long n = 0;
    for (const char c : zeile.substr(1, zeile.size() - 2)) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    // "[2147483648]" passes the length test but exceeds INT_MAX, so it counts as no section
    // instead of wrapping in the cast.
    return n <= INT_MAX ? static_cast<int>(n) : 0;
}

// The line of the first "[k]" for every k that can be an entry (at most one entry per line), 0 where none:
// one pass over the file, where looking each number up anew grew with the square of the entries.
std::vector<int> abschnittszeilen(const Zeilenliste& liste)
{
    // Two slots more than lines: index 0 stays unused, and the last one stays 0 as the end mark on
    // which zaehle stops. An empty file therefore counts as 0 entries.
    std::vector<int> zeile(static_cast<std::size_t>(liste.anzahl()) + 2, 0);
    for (int i = 1; i <= liste.anzahl(); ++i) {
        const int n = abschnittsnummer(liste.zeile(i));
        // The upper bound also keeps the index inside the vector: in a file of 5 lines "[7]" is
        // passed over, since a run up to 7 needs 7 lines. Of duplicate sections the first wins.
        if (n > 0 && n <= liste.anzahl() && zeile[static_cast<std::size_t>(n)] == 0)
            zeile[static_cast<std::size_t>(n)] = i;
    }
    return zeile;
}

// The largest k for which "[1]" to "[k]" all exist.
int zaehle(const std::vector<int>& abschnittszeile)
{
    int k = 0;
    // With "[1]", "[2]" and "[4]" the result is 2: whatever lies behind a gap doesn't count.
    while (abschnittszeile[static_cast<std::size_t>(k) + 1] > 0)
        ++k;
    return k;
}

// Scans the whole list anew, so call it again after each edit that adds or removes sections.
int zaehle(const Zeilenliste& liste)
{
    return zaehle(abschnittszeilen(liste));
}

bool kuerze(Zeilenliste& liste)
{
    // Without a "[2]" nothing is renumbered and the caller learns that nothing was shortened.
    if (!liste.entferne_zeilen_bis(verlauf_abschnitt(2))) return false;
    // Von unten nach oben: zu keinem Zeitpunkt tragen zwei Abschnitte dieselbe Nummer.
    for (int i = 1; i < verlauf_hoechstzahl; ++i)
        liste.ersetze_abschnittszeile(verlauf_abschnitt(i + 1), verlauf_abschnitt(i));
    return true;
}

} // namespace

// Must produce exactly the spelling abschnittsnummer accepts, otherwise written entries would not
// be counted. The number itself is not checked here.
std::string verlauf_abschnitt(int nummer)
{
    return "[" + std::to_string(nummer) + "]";
}

namespace {

// Der neue Eintrag am Ende, Gruppe, Name und Option; gibt seine Nummer zurück.
int haenge_eintrag_an(Zeilenliste& liste, int fachgruppe, std::string_view formelname, int gewaehlte_option)
{
    int n = zaehle(liste);
    // With 20 entries, "[1]" goes, "[2]" to "[20]" become "[1]" to "[19]", the new count is 19 and
    // the new entry gets "[20]". The result of kuerze can be ignored, because a count this high
    // implies a "[2]".
    if (n >= verlauf_hoechstzahl) {
        kuerze(liste);
        n = zaehle(liste);
    }
    ++n;
    const std::string abschnitt = verlauf_abschnitt(n);
    // No parameter lines yet: those come with the first update through schreibe_eintrag.
    liste.schreibe_wert(abschnitt, "Gruppe=" + std::to_string(fachgruppe));
    liste.schreibe_wert(abschnitt, "Name=" + std::string(formelname));
    liste.schreibe_wert(abschnitt, "OButton=" + std::to_string(gewaehlte_option));
    return n;
}

// Option and visible parameters into the formula's entry; where "[verlauf_eintrag]" is not its entry, a new,
// whole one first. The number written to.
int schreibe_eintrag(Zeilenliste& liste, int verlauf_eintrag, int fachgruppe, std::string_view formelname,
                     int gewaehlte_option, const Parametertexte& parameter)
{
    std::string abschnitt = verlauf_abschnitt(verlauf_eintrag);
    const int zeile = liste.suche_abschnitt(abschnitt);
    // The option is left out of the comparison, because it may change within the same entry. The
    // keys are searched from the section line, so a missing section has to be ruled out first.
    const bool eigener =
        zeile > 0 &&
        lies_ganzzahl(liste.lese_zeilenwert(liste.suche_schluessel("Gruppe=", zeile))) == fachgruppe &&
        liste.lese_zeilenwert(liste.suche_schluessel("Name=", zeile)) == formelname;
    if (!eigener) {
        verlauf_eintrag = haenge_eintrag_an(liste, fachgruppe, formelname, gewaehlte_option);
        abschnitt = verlauf_abschnitt(verlauf_eintrag);
    }
    liste.schreibe_wert(abschnitt, "OButton=" + std::to_string(gewaehlte_option));
    // A field without a value keeps its line, while an empty text is written as an empty value.
    for (std::size_t i = 0; i < parameter.size(); ++i)
        if (parameter[i]) liste.schreibe_wert(abschnitt, parameterschluessel(i) + *parameter[i]);
    return verlauf_eintrag;
}

} // namespace

NeuerVerlaufseintrag lege_verlaufseintrag_an(int fachgruppe, std::string_view formelname,
                                             int gewaehlte_option, const std::filesystem::path& datei)
{
    Zeilenlistenaenderung aenderung(datei);
    // Has to be counted before appending, since afterwards the new entry itself would make the
    // count positive.
    const bool zurueck_moeglich = zaehle(aenderung.liste) > 0;
    const int n = haenge_eintrag_an(aenderung.liste, fachgruppe, formelname, gewaehlte_option);
    const bool gespeichert = aenderung.speichere(false);
    // After a failed save the state is what was read, not the edited list. The number is returned
    // even then, so callers must look at gespeichert.
    return {n, zurueck_moeglich, gespeichert,
            gespeichert ? aenderung.liste.als_bytes() : aenderung.gelesene_bytes()};
}

AktualisierterVerlaufseintrag aktualisiere_verlaufseintrag(int verlauf_eintrag, int fachgruppe,
                                                           std::string_view formelname, int gewaehlte_option,
                                                           const Parametertexte& parameter,
                                                           const std::filesystem::path& datei)
{
    // Returns before the file is touched; the missing state tells Verlaufsdatei to keep the one it
    // has.
    if (verlauf_eintrag < 1) return {verlauf_eintrag, false, std::nullopt};
    Zeilenlistenaenderung aenderung(datei);
    Zeilenliste& liste = aenderung.liste;
    // Kept because schreibe_eintrag may move on to a new entry, whose number means nothing if the
    // save fails.
    const int bisher = verlauf_eintrag;
    verlauf_eintrag =
        schreibe_eintrag(liste, verlauf_eintrag, fachgruppe, formelname, gewaehlte_option, parameter);
    std::string bytes = liste.als_bytes();
    // Every key is recalculated twice (change, then release): the second rewrite would write the same bytes.
    if (aenderung.gelesen() && bytes == aenderung.gelesene_bytes())
        return {verlauf_eintrag, true, std::move(bytes)};
    // Unwritten, the new entry is nowhere: the window keeps its own, which may stand again in the folder the
    // user puts back.
    if (!aenderung.speichere(false)) return {bisher, false, aenderung.gelesene_bytes()};
    return {verlauf_eintrag, true, std::move(bytes)};
}

// Saves nothing. For several changes in a row, pass each returned number into the next call, since
// an update may have started a new entry. A new entry ignores both the number passed in and the
// parameters.
int wende_verlaufsaenderung_an(Zeilenliste& liste, int verlauf_eintrag, const Verlaufsaenderung& aenderung)
{
    if (aenderung.neuer_eintrag)
        return haenge_eintrag_an(liste, aenderung.fachgruppe, aenderung.formelname,
                                 aenderung.gewaehlte_option);
    if (verlauf_eintrag < 1) return verlauf_eintrag;
    return schreibe_eintrag(liste, verlauf_eintrag, aenderung.fachgruppe, aenderung.formelname,
                            aenderung.gewaehlte_option, aenderung.parameter);
}

int zaehle_verlaufseintraege(const std::filesystem::path& datei)
{
    Zeilenliste liste;
    liste.lade_zeilenliste(datei);
    return zaehle(liste);
}

bool kuerze_verlauf(const std::filesystem::path& datei)
{
    Zeilenlistenaenderung aenderung(datei);
    // Nothing is written when there was nothing to shorten, so false means either that or a failed
    // save.
    return kuerze(aenderung.liste) && aenderung.speichere(false);
}

bool ist_oeffenbar(const Verlaufseintrag& eintrag)
{
    // Both ranges begin at 1, so an entry whose group line is missing, read as 0, is refused.
    return eintrag.gruppe >= 1 && eintrag.gruppe <= 6 && eintrag.option >= 1 && eintrag.option <= 15;
}

Verlaufseintrag lese_verlaufseintrag(int nummer, const std::filesystem::path& datei)
{
    Zeilenliste liste;
    liste.lade_zeilenliste(datei);
    // Looks the number up directly, without asking for an unbroken run: "[4]" can be read here
    // even if "[3]" is missing, whereas lese_verlauf would stop at 2.
    const std::string abschnitt = verlauf_abschnitt(nummer);
    Verlaufseintrag eintrag;
    eintrag.gruppe = lies_ganzzahl(liste.lese_wert(abschnitt, "Gruppe="));
    eintrag.name = liste.lese_wert(abschnitt, "Name=");
    eintrag.option = lies_ganzzahl(liste.lese_wert(abschnitt, "OButton="));
    for (std::size_t i = 0; i < eintrag.parameter.size(); ++i)
        eintrag.parameter[i] = liste.lese_wert(abschnitt, parameterschluessel(i));
    return eintrag;
}

std::vector<Verlaufseintrag> lese_verlauf(const std::filesystem::path& datei)
{
    Zeilenliste liste;
    liste.lade_zeilenliste(datei);
    return lese_verlauf(liste);
}

std::vector<Verlaufseintrag> lese_verlauf(const Zeilenliste& liste)
{
    const std::vector<int> abschnittszeile = abschnittszeilen(liste);
    const int anzahl = zaehle(abschnittszeile);
    // The reverse of abschnittszeile, from line to entry number, with 0 for lines that start no
    // counted entry.
    std::vector<int> eintrag_der_zeile(static_cast<std::size_t>(liste.anzahl()) + 1, 0);
    for (int n = 1; n <= anzahl; ++n)
        eintrag_der_zeile[static_cast<std::size_t>(abschnittszeile[static_cast<std::size_t>(n)])] = n;

    // A key is looked for from the section line to the first empty line, as lese_wert does; walking the
    // lines backwards, the next line of each key is known at every line, so no section is searched twice.
    constexpr std::size_t schluesselzahl = 10;
    // The positions are fixed: 0 to 2 for group, name and option, 3 to 9 for the parameters. The
    // reads from naechste below rely on this order.
    std::array<std::string, schluesselzahl> schluessel = {"Gruppe=", "Name=", "OButton="};
    for (std::size_t i = 0; i < 7; ++i)
        schluessel[3 + i] = parameterschluessel(i);
    std::array<int, schluesselzahl> naechste{};
    std::vector<Verlaufseintrag> eintraege(static_cast<std::size_t>(anzahl));
    for (int i = liste.anzahl(); i >= 1; --i) {
        const std::string teil = schneide_nach_zeichen(liste.zeile(i), '=');
        if (teil.empty()) naechste.fill(0);
        // Going upward, a later hit overwrites an earlier one, so of duplicate keys the topmost
        // counts.
        for (std::size_t k = 0; k < schluesselzahl; ++k)
            if (teil == schluessel[k]) naechste[k] = i;
        const int n = eintrag_der_zeile[static_cast<std::size_t>(i)];
        if (n == 0) continue;
        Verlaufseintrag& e = eintraege[static_cast<std::size_t>(n - 1)];
        e.gruppe = lies_ganzzahl(liste.lese_zeilenwert(naechste[0]));
        e.name = liste.lese_zeilenwert(naechste[1]);
        e.option = lies_ganzzahl(liste.lese_zeilenwert(naechste[2]));
        for (std::size_t k = 0; k < e.parameter.size(); ++k)
            e.parameter[k] = liste.lese_zeilenwert(naechste[3 + k]);
    }
    return eintraege;
}

Verlaufsdatei::Verlaufsdatei(std::filesystem::path datei) : datei_(std::move(datei)) {}

NeuerVerlaufseintrag Verlaufsdatei::lege_eintrag_an(int fachgruppe, std::string_view formelname,
                                                    int gewaehlte_option)
{
    const NeuerVerlaufseintrag neu =
        lege_verlaufseintrag_an(fachgruppe, formelname, gewaehlte_option, datei_);
    stand_ = neu.stand;
    // Must follow the save directly: merke asks for the thread's last write error, which another
    // write could replace.
    merke(neu.gespeichert);
    return neu;
}

AktualisierterVerlaufseintrag Verlaufsdatei::aktualisiere_eintrag(int verlauf_eintrag, int fachgruppe,
                                                                  std::string_view formelname,
                                                                  int gewaehlte_option,
                                                                  const Parametertexte& parameter)
{
    const AktualisierterVerlaufseintrag neu = aktualisiere_verlaufseintrag(
        verlauf_eintrag, fachgruppe, formelname, gewaehlte_option, parameter, datei_);
    if (neu.stand) stand_ = neu.stand;
    // A number below 1 means no save was tried, so merke must not run and report an older error as
    // this one's.
    if (neu.verlauf_eintrag >= 1)
        merke(neu.gespeichert);
    else
        zeilentext_.reset();
    return neu;
}

std::vector<Verlaufseintrag> Verlaufsdatei::lese() const
{
    return lese_verlauf(datei_);
}

Zeilenliste Verlaufsdatei::lese_liste() const
{
    Zeilenliste liste;
    liste.lade_zeilenliste(datei_);
    return liste;
}

void Verlaufsdatei::verwerfe_satz_zum_alten_verzeichnis()
{
    zeilentext_.reset();
    // Entered before the comparison, so that a change of directory noticed on entering already
    // counts.
    betrete_arbeitsverzeichnis_fuer(datei_);
    if (!gesagt_ || !verzeichnis_gewechselt()) return;
    // Forgotten, so that the same failure in the new directory is reported again.
    gesagt_.reset();
    zeilentext_ = std::string();
    // Adopts the new count; otherwise the next check would see the same change once more.
    wechsel_ = arbeitsverzeichniswechsel().anzahl;
}

bool Verlaufsdatei::verzeichnis_gewechselt() const
{
    return arbeitsverzeichniswechsel().anzahl != wechsel_;
}

void Verlaufsdatei::merke(bool gespeichert)
{
    wechsel_ = arbeitsverzeichniswechsel().anzahl;
    if (gespeichert) {
        gesagt_.reset();
        zeilentext_ = std::string();
        return;
    }
    const Schreibfehler fehler = letzter_schreibfehler();
    // An empty gesagt_ equals no error, so the first failure always gets through. Three equal
    // failures in a row give the sentence once, then twice no value; a success in between makes
    // the next one speak again.
    if (gesagt_ == fehler) {
        zeilentext_.reset();
        return;
    }
    gesagt_ = fehler;
    zeilentext_ = beschreibe_speicherfehler(datei_, fehler);
}
