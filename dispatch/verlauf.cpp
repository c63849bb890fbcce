// The history: a new entry per opening and option click, rewritten after each calculation, and the
// "<<" / ">>" buttons that restore an entry with its formula, option and inputs.
#include "files/verlauf.h"
#include "app/form1_zalvano.h"
#include "dispatch/formelaufruf.h"
#include "files/speichermeldung.h"
#include "framework/texte/texttabelle.h"

namespace {
// The history is rewritten at every key: a failure is told once, not per key.
void melde_verlauf_gespeichert(WForm* fenster, bool gespeichert)
{
    const std::string meldung = speichermeldung(datei_verlauf, gespeichert);
    if (!meldung.empty()) WMessageBox::Message(fenster, meldung, Texttabelle::titel_fehler, MBError);
}
} // namespace

void Form1_Zalvano::lege_verlaufseintrag_an()
{
    const NeuerVerlaufseintrag neu = ::lege_verlaufseintrag_an(fachgruppe, formelname, gewaehlte_option);
    verlauf_eintrag = neu.verlauf_eintrag;
    verlauf_aufzeichnen = true;
    cb_zurueck->SetEnabled(neu.zurueck_moeglich);
    cb_vor->SetEnabled(false);
    melde_verlauf_gespeichert(this, neu.gespeichert);
}

void Form1_Zalvano::aktualisiere_verlaufseintrag()
{
    if (!verlauf_aufzeichnen) return;
    Parametertexte texte;
    for (int k = 1; k <= 7; ++k)
        if (parameterbox(k)->GetVisible()) texte[static_cast<size_t>(k - 1)] = parameterbox(k)->GetText();
    const bool gespeichert = ::aktualisiere_verlaufseintrag(verlauf_eintrag, gewaehlte_option, texte);
    if (verlauf_eintrag >= 1) melde_verlauf_gespeichert(this, gespeichert);
}

bool Form1_Zalvano::blaettere_zurueck(WObject*, WEventData*)
{
    leere_rechenflaeche();
    eingabemodus = 4;
    if (verlauf_aufzeichnen) verlauf_eintrag = zaehle_verlaufseintraege();
    verlauf_aufzeichnen = false;
    const int n = --verlauf_eintrag;
    if (n < 20 && zaehle_verlaufseintraege() > n && zaehle_verlaufseintraege() > 1) cb_vor->SetEnabled(true);
    if (n <= 1) cb_zurueck->SetEnabled(false);
    oeffne_verlaufseintrag();
    return false;
}

bool Form1_Zalvano::blaettere_vor(WObject*, WEventData*)
{
    leere_rechenflaeche();
    eingabemodus = 4;
    verlauf_aufzeichnen = false;
    const int n = ++verlauf_eintrag;
    if (zaehle_verlaufseintraege() <= n) cb_vor->SetEnabled(false);
    if (n > 0) cb_zurueck->SetEnabled(true);
    oeffne_verlaufseintrag();
    return false;
}

void Form1_Zalvano::oeffne_verlaufseintrag()
{
    const Verlaufseintrag e = lese_verlaufseintrag(verlauf_eintrag);
    // An entry that names no subject group or no option (a damaged log) opens nothing.
    if (!ist_oeffenbar(e)) return;
    flag_zeilen_neu = flag_optionen_neu = flag_bild_neu = true;
    formelname = e.name;
    fachgruppe = e.gruppe;
    gewaehlte_option = e.option;
    setze_optionsbuttons_zurueck();
    optionsbutton(gewaehlte_option)->SetChecked(true);
    rufe_offene_formel_auf(*this);
    aktualisiere_verlaufseintrag();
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
}
