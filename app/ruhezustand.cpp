// The idle calculation panel after start-up: no formula open, rows, result, options and picture hidden.
#include "app/form1_zalvano.h"

// Called by initialisiere_hauptfenster once settings and notes are loaded and before the captions
// are set.
void Form1_Zalvano::setze_ruhezustand()
{
    verstecke_rechenzeilen();
    verstecke_formelbereich();
    verstecke_optionsbuttons();
    verstecke_optionssymbole();
}

// Deletes the controls and clears each pointer. A control added to the form needs its own entry
// here, or this method will not delete it. A second call deletes nothing twice, since delete on a
// null pointer does nothing.
void Form1_Zalvano::loesche_steuerelemente()
{
    // Declared order; the small windows go with their objects.
    auto weg = [](auto*& p) {
        // The parameter is a reference to the pointer member itself, so the null below lands in
        // the member and not in a copy. While the destructor runs, the member still holds the old
        // address.
        delete p;
        p = nullptr;
    };
    // The comma operator works from left to right, so the deletions happen exactly in the order
    // written.
    weg(lb_mathematik), weg(lb_physik), weg(lb_chemie), weg(lb_informatik), weg(lb_biologie);
    weg(label_mathematik), weg(label_chemie), weg(label_physik), weg(label_informatik), weg(label_biologie);
    weg(fenster_optionen), weg(fenster_hilfe), weg(fenster_info);
    weg(Richtextfeld_1), weg(suchdialog), weg(label_ueber_suchen_rtb), weg(mediapl_1), weg(fenster_legende);
    weg(vscroll_1);
    weg(textb_parameter_1), weg(textb_parameter_2), weg(textb_parameter_3), weg(textb_parameter_4);
    weg(textb_parameter_5), weg(textb_parameter_6), weg(textb_parameter_7), weg(textb_ergebnis);
    weg(groupb_1), weg(groupb_2), weg(label_formel_);
    weg(label_parameter_1), weg(label_parameter_2), weg(label_parameter_3), weg(label_parameter_4);
    weg(label_parameter_5), weg(label_parameter_6), weg(label_parameter_7), weg(label_ergebnis_1);
    weg(pictb_parameter_1), weg(pictb_parameter_2), weg(pictb_parameter_3), weg(pictb_parameter_4);
    weg(pictb_parameter_7), weg(pictb_parameter_5), weg(pictb_parameter_6);
    weg(label_parametereingabe), weg(label_ergebnis_2), weg(pictb_1), weg(label_formel_umstellen);
    weg(label_symbol_1), weg(label_symbol_2), weg(label_symbol_3), weg(label_symbol_4), weg(label_symbol_5);
    weg(label_symbol_6), weg(label_symbol_7), weg(label_symbol_ergebnis), weg(label_formelname);
    weg(cb_zurueck), weg(cb_vor), weg(frame_1);
    // Do not sort these by number: the order follows the declarations, which puts 6 to 15 before 1
    // to 5.
    weg(optb_fumstellen_6), weg(optb_fumstellen_7), weg(optb_fumstellen_8), weg(optb_fumstellen_9);
    weg(optb_fumstellen_10), weg(optb_fumstellen_11), weg(optb_fumstellen_12), weg(optb_fumstellen_13);
    weg(optb_fumstellen_14), weg(optb_fumstellen_15), weg(optb_fumstellen_1), weg(optb_fumstellen_2);
    weg(optb_fumstellen_3), weg(optb_fumstellen_4), weg(optb_fumstellen_5);
    weg(lb_beruf), weg(label_beruf), weg(label_1);
    weg(cb_mathematik), weg(cb_physik), weg(cb_chemie), weg(cb_informatik), weg(cb_biologie), weg(cb_beruf);
    weg(frame_2), weg(frame_3), weg(frame_4);
    weg(label_symbol_optionsbutton_1), weg(label_symbol_optionsbutton_2), weg(label_symbol_optionsbutton_3);
    weg(label_symbol_optionsbutton_4), weg(label_symbol_optionsbutton_5), weg(label_symbol_optionsbutton_6);
    weg(label_symbol_optionsbutton_7), weg(label_symbol_optionsbutton_8), weg(label_symbol_optionsbutton_9);
    weg(label_symbol_optionsbutton_10), weg(label_symbol_optionsbutton_11),
        weg(label_symbol_optionsbutton_12);
    weg(label_symbol_optionsbutton_13), weg(label_symbol_optionsbutton_14),
        weg(label_symbol_optionsbutton_15);
    weg(cb_reset), weg(optb_vorzeichen_minus), weg(optb_vorzeichen_plus), weg(label_parameter_vorzeichen);
    weg(groupb_3), weg(cb_drucken), weg(druckdialog), weg(label_notizen), weg(rtb_notizen);
    // Last of the deleted controls. Once it is null, melde_in_speicherzeile stores its text but
    // returns before it touches any control.
    weg(label_speicherzeile);
    // The menu pointers are only cleared, not deleted here; after this call nothing may reach a
    // menu item through them.
    menue_programm = menue_suchen = menue_impressum = nullptr;
    menue_hilfe = menue_komplettliste = menue_legende = menue_optionen = menue_rechner = menue_beenden =
        nullptr;
    menue_suche_mathematik = menue_suche_physik = menue_suche_chemie = nullptr;
    menue_suche_informatik = menue_suche_biologie = menue_suche_beruf = menue_info = nullptr;
}
