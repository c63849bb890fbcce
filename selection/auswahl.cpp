// Opening a formula from a subject list (double-click or the space key) and refilling the other lists.
#include "app/form1_zalvano.h"
#include "dispatch/formelaufruf.h"

// Opens the selected line of one subject list; double-click and key handlers share it. The groups
// 1 to 6 are mathematics, physics, chemistry, computer science, biology and occupation. It returns
// false on every path, whether or not a formula was opened.
bool Form1_Zalvano::oeffne_formel(int gruppe)
{
    WListBox* liste = fachliste(gruppe);
    const int index = liste->GetSelected();
    // A choice without a selected line opens nothing and leaves no history entry behind.
    if (index < 0) return false;
    // Group 4 keeps the input mode that is already set.
    if (gruppe != 4) eingabemodus = 4;
    gewaehlte_option = 1;
    fachgruppe = gruppe;
    flag_zeilen_neu = flag_optionen_neu = flag_bild_neu = true;
    // Brings the buttons in line with gewaehlte_option: the first is checked, 2 to 15 are cleared.
    optb_fumstellen_1->SetChecked(true);
    for (int k = 2; k <= 15; ++k)
        optionsbutton(k)->SetChecked(false);
    formelname = liste->GetString(index);
    lege_verlaufseintrag_an();
    // A separate copy, so the name handed on stays the same even if the called code changes
    // formelname through the form.
    const std::string name = formelname;
    // Occupations take their own route; showing the formula area and limiting the input to 16 are
    // done here just for the other groups.
    if (gruppe == 6) {
        waehle_formel_beruf(*this, name);
    } else {
        zeige_formelbereich();
        begrenze_eingabelaenge(16);
        rufe_formel_auf(*this, gruppe, name);
    }
    setze_fokus(1);
    return false;
}

bool Form1_Zalvano::oeffne_formel_mathematik(WObject*, WEventData*)
{
    return oeffne_formel(1);
}
bool Form1_Zalvano::oeffne_formel_physik(WObject*, WEventData*)
{
    return oeffne_formel(2);
}
bool Form1_Zalvano::oeffne_formel_chemie(WObject*, WEventData*)
{
    return oeffne_formel(3);
}
bool Form1_Zalvano::oeffne_formel_informatik(WObject*, WEventData*)
{
    return oeffne_formel(4);
}
bool Form1_Zalvano::oeffne_formel_biologie(WObject*, WEventData*)
{
    return oeffne_formel(5);
}
bool Form1_Zalvano::oeffne_formel_beruf(WObject*, WEventData*)
{
    return oeffne_formel(6);
}

namespace {
// Missing event data counts as another key.
bool ist_leertaste(const WEventData* d)
{
    return d && d->key == WVK_SPACE;
}
} // namespace

// Other keys stop at the first operand and open nothing. Since oeffne_formel returns false too,
// the result is false for the space key as well; the other key handlers work alike.
bool Form1_Zalvano::oeffne_formel_mathematik_taste(WObject*, WEventData* d)
{
    return ist_leertaste(d) && oeffne_formel(1);
}
bool Form1_Zalvano::oeffne_formel_physik_taste(WObject*, WEventData* d)
{
    return ist_leertaste(d) && oeffne_formel(2);
}
bool Form1_Zalvano::oeffne_formel_chemie_taste(WObject*, WEventData* d)
{
    return ist_leertaste(d) && oeffne_formel(3);
}
bool Form1_Zalvano::oeffne_formel_informatik_taste(WObject*, WEventData* d)
{
    return ist_leertaste(d) && oeffne_formel(4);
}
bool Form1_Zalvano::oeffne_formel_biologie_taste(WObject*, WEventData* d)
{
    return ist_leertaste(d) && oeffne_formel(5);
}
bool Form1_Zalvano::oeffne_formel_beruf_taste(WObject*, WEventData* d)
{
    return ist_leertaste(d) && oeffne_formel(6);
}

// Leaves the list of gruppe untouched, along with its selection, and rebuilds the others.
void Form1_Zalvano::fuelle_andere_listen(int gruppe)
{
    // All five are emptied before the first is filled again, so that only one list holds a selection.
    for (int g = 1; g <= 6; ++g)
        if (g != gruppe) fachliste(g)->Clear();
    for (int g = 1; g <= 6; ++g)
        if (g != gruppe) fuelle_liste(g);
}

// The comma runs the refill first and then makes false the result, as in the handlers below.
bool Form1_Zalvano::fuelle_andere_listen_mathematik(WObject*, WEventData*)
{
    return fuelle_andere_listen(1), false;
}
bool Form1_Zalvano::fuelle_andere_listen_physik(WObject*, WEventData*)
{
    return fuelle_andere_listen(2), false;
}
bool Form1_Zalvano::fuelle_andere_listen_chemie(WObject*, WEventData*)
{
    return fuelle_andere_listen(3), false;
}
bool Form1_Zalvano::fuelle_andere_listen_informatik(WObject*, WEventData*)
{
    return fuelle_andere_listen(4), false;
}
bool Form1_Zalvano::fuelle_andere_listen_biologie(WObject*, WEventData*)
{
    return fuelle_andere_listen(5), false;
}
bool Form1_Zalvano::fuelle_andere_listen_beruf(WObject*, WEventData*)
{
    return fuelle_andere_listen(6), false;
}
