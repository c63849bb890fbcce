// The history: a new entry per opening and option click, rewritten after each calculation, and the
// "<<" / ">>" buttons that restore an entry with its formula, option and inputs.
#include "files/verlauf.h"
#include "app/form1_zalvano.h"
#include "dispatch/formelaufruf.h"

#include <algorithm>
#include <vector>

// The history is rewritten at every key, beside the window's thread: the entry's number is the jobs' own
// (geschriebener_verlaufseintrag), and the window learns it with each result. A failure is told once, not
// per key, in the window's line, where it stands until a save succeeds. Each change is also kept until its
// result arrives, so that a step sees it without waiting for the save.
void Form1_Zalvano::lege_verlaufseintrag_an()
{
    verlauf_aufzeichnen = true;
    cb_vor->SetEnabled(false);
    const unsigned long long nummer =
        merke_verlaufsaenderung("", {true, fachgruppe, formelname, gewaehlte_option, {}});
    hintergrund.gib_auf(
        "verlauf", "",
        [this, nummer, schritt = verlauf_schritte, gruppe = fachgruppe, name = formelname,
         option = gewaehlte_option] {
            const NeuerVerlaufseintrag neu = verlaufsdatei.lege_eintrag_an(gruppe, name, option);
            geschriebener_verlaufseintrag = neu.verlauf_eintrag;
            merke_verlaufsstand(nummer, neu.gespeichert);
            return [this, nummer, schritt, n = neu.verlauf_eintrag, zurueck_moeglich = neu.zurueck_moeglich,
                    text = verlaufsdatei.zeilentext()] {
                vergiss_verlaufsaenderungen_bis(nummer);
                if (schritt == verlauf_schritte) {
                    verlauf_eintrag = n;
                    // Ended by exit(): the button may be gone with the display.
                    if (!WExeApplication::IsExiting()) cb_zurueck->SetEnabled(zurueck_moeglich);
                }
                if (text) melde_in_speicherzeile(Speicherquelle::verlauf, *text);
            };
        });
}

void Form1_Zalvano::aktualisiere_verlaufseintrag()
{
    if (!verlauf_aufzeichnen) return;
    Parametertexte texte;
    std::string art = "aktualisiere " + std::to_string(fachgruppe) + " " + formelname + " ";
    for (int k = 1; k <= 7; ++k) {
        const bool sichtbar = parameterbox(k)->GetVisible();
        if (sichtbar) texte[static_cast<size_t>(k - 1)] = parameterbox(k)->GetText();
        art += sichtbar ? '1' : '0';
    }
    const unsigned long long nummer =
        merke_verlaufsaenderung(art, {false, fachgruppe, formelname, gewaehlte_option, texte});
    // A newer text of the same entry and boxes writes all the older one would.
    hintergrund.gib_auf("verlauf", art,
                        [this, nummer, schritt = verlauf_schritte, gruppe = fachgruppe, name = formelname,
                         option = gewaehlte_option, texte] {
                            const AktualisierterVerlaufseintrag neu = verlaufsdatei.aktualisiere_eintrag(
                                geschriebener_verlaufseintrag, gruppe, name, option, texte);
                            geschriebener_verlaufseintrag = neu.verlauf_eintrag;
                            // A number under 1 writes nothing, and nothing failed.
                            merke_verlaufsstand(nummer, neu.gespeichert || neu.verlauf_eintrag < 1);
                            return [this, nummer, schritt, n = geschriebener_verlaufseintrag,
                                    text = verlaufsdatei.zeilentext()] {
                                vergiss_verlaufsaenderungen_bis(nummer);
                                if (schritt == verlauf_schritte) verlauf_eintrag = n;
                                if (text) melde_in_speicherzeile(Speicherquelle::verlauf, *text);
                            };
                        });
}

unsigned long long Form1_Zalvano::merke_verlaufsaenderung(const std::string& art, Verlaufsaenderung aenderung)
{
    const unsigned long long nummer = ++verlauf_uebergaben;
    // As the jobs do: the newer update of the same entry and boxes writes all the older would, so the list
    // of a long save stays short.
    if (!art.empty() && !verlauf_uebergeben.empty() && verlauf_uebergeben.back().art == art &&
        verlauf_uebergeben.back().schritt == verlauf_schritte) {
        verlauf_uebergeben.back().nummer = nummer;
        verlauf_uebergeben.back().aenderung = std::move(aenderung);
        return nummer;
    }
    verlauf_uebergeben.push_back({nummer, verlauf_schritte, art, std::move(aenderung)});
    return nummer;
}

// In the job, right after its change: a step during a later save starts from what this one left on disk.
// After a failed write the disk is in trouble (a folder gone, perhaps back already) and nothing in memory
// says what it holds: then a step waits for the saves and reads the file, as it did before saves ran beside.
void Form1_Zalvano::merke_verlaufsstand(unsigned long long nummer, bool gespeichert)
{
    const std::lock_guard lock(verlauf_stand_mutex);
    if (!gespeichert)
        verlauf_stand.reset();
    else if (verlaufsdatei.stand())
        verlauf_stand = verlaufsdatei.stand();
    verlauf_stand_eintrag = geschriebener_verlaufseintrag;
    verlauf_ausgefuehrt = nummer;
}

void Form1_Zalvano::vergiss_verlaufsaenderungen_bis(unsigned long long nummer)
{
    // Results arrive in the order of their jobs.
    std::erase_if(verlauf_uebergeben, [&](const Verlaufsuebergabe& u) { return u.nummer <= nummer; });
}

namespace {

// Only an entry that names a built formula of its group, with an option number the buttons have, opens
// anything; whether that formula has the option shows once it is opened.
bool nennt_formel(const Verlaufseintrag& e)
{
    return ist_oeffenbar(e) && ist_formel_gebaut(e.gruppe, e.name);
}

// One step of "<<" or ">>": the panel is cleared and the entry applied, as long as its formula has its
// option.
bool oeffne_schritt(Form1_Zalvano& f, const Verlaufseintrag& e, int n)
{
    f.leere_rechenflaeche();
    f.eingabemodus = 4;
    f.verlauf_aufzeichnen = false;
    f.verlauf_eintrag = n;
    return f.oeffne_verlaufseintrag(e);
}

bool nennt_formel_zwischen(const std::vector<Verlaufseintrag>& verlauf, int von, int bis)
{
    for (int n = std::max(von, 1); n <= bis && n <= static_cast<int>(verlauf.size()); ++n)
        if (nennt_formel(verlauf[static_cast<size_t>(n - 1)])) return true;
    return false;
}

} // namespace

// A step shows what every key before it wrote, in the folder the program works in now, without waiting for
// a save: the file as it stands when no save runs (so other windows' entries show), else as the last job of
// this window left it; on top, the changes whose jobs have not run, in their order. Once the saves are done,
// the file holds the same.
std::vector<Verlaufseintrag> Form1_Zalvano::lies_verlauf_ohne_warten()
{
    // Taken before the line's save is handed over: its job then runs after the read, never in its place.
    auto dateischicht = versuche_dateischicht();
    erneuere_verlaufszeile();
    std::optional<Zeilenliste> liste;
    int eintrag = 0;
    unsigned long long ausgefuehrt = 0;
    if (dateischicht.owns_lock()) {
        liste = verlaufsdatei.lese_liste();
        eintrag = geschriebener_verlaufseintrag;
        ausgefuehrt = verlauf_ausgefuehrt;
    } else if (speicherzeile_verlauf.empty()) {
        const std::lock_guard lock(verlauf_stand_mutex);
        if (verlauf_stand) {
            liste = Zeilenliste::aus_bytes(*verlauf_stand);
            eintrag = verlauf_stand_eintrag;
            ausgefuehrt = verlauf_ausgefuehrt;
        }
    }
    // Before the first job of its history, or after one that failed, the window knows nothing of the list but
    // the file (the buttons stay off until the first job's result); and while the line tells a failed save,
    // the changes handed over may not reach the file either: then the step waits for them, as the file will
    // show.
    const bool ungewiss = !liste || (!speicherzeile_verlauf.empty() && !verlauf_uebergeben.empty() &&
                                     verlauf_uebergeben.back().nummer > ausgefuehrt);
    if (ungewiss) {
        if (dateischicht.owns_lock()) dateischicht.unlock();
        warte_auf_hintergrund();
        ++verlauf_schritte;
        const auto gesperrt = sperre_dateischicht();
        return verlaufsdatei.lese();
    }
    for (const Verlaufsuebergabe& u : verlauf_uebergeben)
        if (u.nummer > ausgefuehrt) eintrag = wende_verlaufsaenderung_an(*liste, eintrag, u.aenderung);
    // What the results still on their way will set, as they set it before the step.
    if (!verlauf_uebergeben.empty() && verlauf_uebergeben.back().schritt == verlauf_schritte)
        verlauf_eintrag = eintrag;
    ++verlauf_schritte;
    return lese_verlauf(*liste);
}

// A damaged entry is applied not at all: a step goes on to the next entry that opens its formula. When none
// is left in that direction, the panel shows again what it showed before the click.
bool Form1_Zalvano::blaettere_zurueck(WObject*, WEventData*)
{
    const std::vector<Verlaufseintrag> verlauf = lies_verlauf_ohne_warten();
    const int anzahl = static_cast<int>(verlauf.size());
    const int start = verlauf_aufzeichnen ? anzahl : verlauf_eintrag;
    const Schrittbeginn beginn{start, verlauf_eintrag, verlauf_aufzeichnen};
    bool geoeffnet = false;
    for (int n = std::min(start, anzahl + 1) - 1; n >= 1; --n) {
        const Verlaufseintrag& e = verlauf[static_cast<size_t>(n - 1)];
        if (!nennt_formel(e)) continue;
        geoeffnet = true;
        if (!oeffne_schritt(*this, e, n)) continue;
        if (n < 20 && anzahl > n && anzahl > 1) cb_vor->SetEnabled(true);
        if (!nennt_formel_zwischen(verlauf, 1, n - 1)) cb_zurueck->SetEnabled(false);
        return false;
    }
    cb_zurueck->SetEnabled(false);
    if (geoeffnet) stelle_wieder_her(verlauf, beginn);
    return false;
}

bool Form1_Zalvano::blaettere_vor(WObject*, WEventData*)
{
    const std::vector<Verlaufseintrag> verlauf = lies_verlauf_ohne_warten();
    const int anzahl = static_cast<int>(verlauf.size());
    const Schrittbeginn beginn{verlauf_eintrag, verlauf_eintrag, verlauf_aufzeichnen};
    bool geoeffnet = false;
    for (int n = std::max(verlauf_eintrag, 0) + 1; n <= anzahl; ++n) {
        const Verlaufseintrag& e = verlauf[static_cast<size_t>(n - 1)];
        if (!nennt_formel(e)) continue;
        geoeffnet = true;
        if (!oeffne_schritt(*this, e, n)) continue;
        if (anzahl <= n || !nennt_formel_zwischen(verlauf, n + 1, anzahl)) cb_vor->SetEnabled(false);
        cb_zurueck->SetEnabled(true);
        return false;
    }
    cb_vor->SetEnabled(false);
    if (geoeffnet) stelle_wieder_her(verlauf, beginn);
    return false;
}

void Form1_Zalvano::stelle_wieder_her(const std::vector<Verlaufseintrag>& verlauf,
                                      const Schrittbeginn& beginn)
{
    // Reopening writes nothing into the log: recording is off until the state before the click is back.
    if (beginn.gezeigt >= 1 && beginn.gezeigt <= static_cast<int>(verlauf.size())) {
        const Verlaufseintrag& e = verlauf[static_cast<size_t>(beginn.gezeigt - 1)];
        if (nennt_formel(e)) {
            leere_rechenflaeche();
            eingabemodus = 4;
            verlauf_aufzeichnen = false;
            oeffne_verlaufseintrag(e);
        }
    }
    verlauf_eintrag = beginn.eintrag;
    verlauf_aufzeichnen = beginn.aufzeichnen;
}

bool Form1_Zalvano::zeigt_option(int k) const
{
    // A formula without option buttons (a number conversion) runs as option 1.
    bool knoepfe = false;
    for (int i = 1; i <= 15; ++i)
        knoepfe = knoepfe || optionsbutton(i)->GetVisible();
    return knoepfe ? optionsbutton(k)->GetVisible() : k == 1;
}

bool Form1_Zalvano::oeffne_verlaufseintrag(const Verlaufseintrag& e)
{
    flag_zeilen_neu = flag_optionen_neu = flag_bild_neu = true;
    formelname = e.name;
    fachgruppe = e.gruppe;
    gewaehlte_option = e.option;
    setze_optionsbuttons_zurueck();
    optionsbutton(gewaehlte_option)->SetChecked(true);
    rufe_offene_formel_auf(*this);
    if (!zeigt_option(gewaehlte_option)) return false;
    in_neuberechnung = true; // the restore's own recalculations run in order, nothing in between
    for (int k = 1; k <= 7; ++k) {
        parameterbox(k)->SetText(e.parameter[static_cast<size_t>(k - 1)]);
        berechne_neu(k);
    }
    in_neuberechnung = false;
    // The last request named box 7; it ends in the first visible editable box, as every focus does.
    for (int k = 1; k <= 7; ++k)
        if (parameterbox(k)->GetVisible() && !parameterbox(k)->GetReadOnly()) {
            setze_fokus(k);
            break;
        }
    return true;
}
