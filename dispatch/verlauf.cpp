// The history: a new entry per opening and option click, rewritten after each calculation, and the
// "<<" / ">>" buttons that restore an entry with its formula, option and inputs.
#include "files/verlauf.h"
#include "app/form1_zalvano.h"
#include "dispatch/formelaufruf.h"

#include <algorithm>
#include <vector>

// The history is rewritten at every key, beside the window's thread: the entry's number is the jobs' own
// (geschriebener_verlaufseintrag), and the window learns it with each result. A failure is told once, not
// per key, in the window's line, where it stands until a save succeeds.
void Form1_Zalvano::lege_verlaufseintrag_an()
{
    verlauf_aufzeichnen = true;
    cb_vor->SetEnabled(false);
    hintergrund.gib_auf(
        "verlauf", "", [this, gruppe = fachgruppe, name = formelname, option = gewaehlte_option] {
            const NeuerVerlaufseintrag neu = verlaufsdatei.lege_eintrag_an(gruppe, name, option);
            geschriebener_verlaufseintrag = neu.verlauf_eintrag;
            return [this, neu, text = verlaufsdatei.zeilentext()] {
                verlauf_eintrag = neu.verlauf_eintrag;
                cb_zurueck->SetEnabled(neu.zurueck_moeglich);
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
    // A newer text of the same entry and boxes writes all the older one would.
    hintergrund.gib_auf(
        "verlauf", art, [this, gruppe = fachgruppe, name = formelname, option = gewaehlte_option, texte] {
            geschriebener_verlaufseintrag =
                verlaufsdatei.aktualisiere_eintrag(geschriebener_verlaufseintrag, gruppe, name, option, texte)
                    .verlauf_eintrag;
            return [this, n = geschriebener_verlaufseintrag, text = verlaufsdatei.zeilentext()] {
                verlauf_eintrag = n;
                if (text) melde_in_speicherzeile(Speicherquelle::verlauf, *text);
            };
        });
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

// A step reads what every key before it wrote, in the folder the program works in now.
std::vector<Verlaufseintrag> Form1_Zalvano::lies_verlauf_nach_dem_speichern()
{
    erneuere_verlaufszeile();
    warte_auf_hintergrund();
    const auto dateischicht = sperre_dateischicht();
    return verlaufsdatei.lese();
}

// A damaged entry is applied not at all: a step goes on to the next entry that opens its formula. When none
// is left in that direction, the panel shows again what it showed before the click.
bool Form1_Zalvano::blaettere_zurueck(WObject*, WEventData*)
{
    const std::vector<Verlaufseintrag> verlauf = lies_verlauf_nach_dem_speichern();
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
    const std::vector<Verlaufseintrag> verlauf = lies_verlauf_nach_dem_speichern();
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
