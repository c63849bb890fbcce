// Subject buttons: one list (and its heading) is visible at a time; the formula panel on the right.
#include "app/form1_zalvano.h"

// Spares no group, unlike zeige_fachliste: afterwards no subject list or heading is visible.
void Form1_Zalvano::verstecke_fachlisten()
{
    // The control pointers start as nullptr, so one not created yet is skipped instead of
    // dereferenced.
    for (WWindow* w : std::initializer_list<WWindow*>{
             lb_mathematik, lb_biologie, lb_physik, lb_chemie, lb_informatik, lb_beruf, label_mathematik,
             label_biologie, label_physik, label_chemie, label_informatik, label_beruf})
        if (w) w->SetVisible(false);
}

void Form1_Zalvano::zeige_fachliste(int gruppe)
{
    // The list already shown stays shown: hiding and showing it again would repaint it whole.
    WListBox* liste = fachliste(gruppe);
    WLabel* ueberschrift = fachlabel(gruppe);
    // For gruppe 2 this hides groups 1 and 3 to 6; group 2 follows after the loop, so the old list
    // is gone before the new one appears.
    for (int g = 1; g <= 6; ++g) {
        if (g == gruppe) continue;
        if (WListBox* l = fachliste(g)) l->SetVisible(false);
        if (WLabel* l = fachlabel(g)) l->SetVisible(false);
    }
    if (liste) liste->SetVisible(true);
    if (ueberschrift) ueberschrift->SetVisible(true);
}

// The comma operator runs the void call first, then yields false as the handler's result; the five
// handlers below do the same with their own group number.
bool Form1_Zalvano::zeige_liste_mathematik(WObject*, WEventData*)
{
    return zeige_fachliste(1), false;
}
bool Form1_Zalvano::zeige_liste_physik(WObject*, WEventData*)
{
    return zeige_fachliste(2), false;
}
bool Form1_Zalvano::zeige_liste_chemie(WObject*, WEventData*)
{
    return zeige_fachliste(3), false;
}
bool Form1_Zalvano::zeige_liste_informatik(WObject*, WEventData*)
{
    return zeige_fachliste(4), false;
}
bool Form1_Zalvano::zeige_liste_biologie(WObject*, WEventData*)
{
    return zeige_fachliste(5), false;
}
bool Form1_Zalvano::zeige_liste_beruf(WObject*, WEventData*)
{
    return zeige_fachliste(6), false;
}

// Unlike the list functions, this one does not test for nullptr: the controls must exist before
// the call.
void Form1_Zalvano::zeige_formelbereich()
{
    for (WWindow* w : std::initializer_list<WWindow*>{label_formelname, label_formel_, label_parametereingabe,
                                                      label_ergebnis_1, cb_reset, cb_drucken, cb_zurueck,
                                                      cb_vor, frame_3, frame_4})
        w->SetVisible(true);
    // Copies formelname as it is now, so the caller must set it first; a later change needs
    // another call.
    label_formelname->SetText(formelname);
}

// Changes visibility only: formelname and the label's text keep their values.
void Form1_Zalvano::verstecke_formelbereich()
{
    for (WWindow* w :
         std::initializer_list<WWindow*>{label_formelname, cb_reset, label_formel_, label_parametereingabe,
                                         label_ergebnis_1, cb_zurueck, cb_vor, frame_3, frame_4})
        w->SetVisible(false);
}
