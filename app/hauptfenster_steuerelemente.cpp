// The main window's controls: the dialog template in code (places in dialog units), fonts, names and
// first settings, and the menu with its accelerator table.
#include "app/form1_zalvano.h"

namespace {

constexpr WColor weiss{255, 255, 255};

// Creates one control, stores it in the given member and gives it place, font and name. The member
// is set before LoadWindow, so code that runs during loading already finds the pointer. Without
// schrift no font is set and the control stays with the one it took over from the window.
template <class T>
T* mache(T*& ziel, WForm* fenster, WVorlage v, const char* name, const char* schrift = nullptr)
{
    ziel = new T;
    ziel->LoadWindow(fenster, v);
    if (schrift) ziel->SetFont(schrift);
    ziel->SetName(name);
    return ziel;
}

// Sorted lists place their entries themselves, so an entry's position need not be the order in
// which it was added.
constexpr unsigned liste = StilSortiert;
constexpr const char* fett = "8.MS Sans Serif.Bold";
// In the Symbol font plain Latin letters appear as Greek ones: "a" shows as alpha, "b" as beta.
// Labels with this font therefore hold Latin text.
constexpr const char* symbol = "8.Symbol.CharSet=2";

} // namespace

// Makes the controls in declared order, with the dialogs and small windows constructed in between.
// Moving a line therefore moves its control in the tab order. In the templates the numbers after
// the id are x, y, width and height, and the first flag after the text says whether the control
// starts visible. The time marks begin with two spaces because they are steps inside the create
// handler's "Steuerelemente" mark.
void Form1_Zalvano::erzeuge_steuerelemente()
{
    WForm* f = this;
    // The subject lists and their headings start hidden; the subject buttons further down are
    // visible from the start.
    mache(lb_mathematik, f, {104, 16, 78, 190, 12, "", false, false, liste}, "lb_mathematik", "8.Tahoma");
    mache(lb_physik, f, {105, 15, 114, 190, 12, "", false, false, liste}, "lb_physik", "8.Tahoma");
    mache(lb_chemie, f, {106, 15, 144, 190, 15, "", false, false, liste}, "lb_chemie", "8.Tahoma");
    mache(lb_informatik, f, {107, 15, 180, 190, 15, "", false, false, liste}, "lb_informatik", "8.Tahoma");
    mache(lb_biologie, f, {108, 12, 219, 190, 15, "", false, false, liste}, "lb_biologie", "8.Tahoma");
    mache(label_mathematik, f, {109, 16, 67, 70, 8, "Mathematik", false}, "label_mathematik", fett);
    mache(label_chemie, f, {110, 15, 134, 76, 8, "Chemie", false}, "label_chemie", fett);
    mache(label_physik, f, {111, 16, 97, 67, 8, "Physik", false}, "label_physik", fett);
    mache(label_informatik, f, {112, 15, 168, 86, 8, "Informatik", false}, "label_informatik", fett);
    mache(label_biologie, f, {113, 15, 204, 76, 8, "Biologie", false}, "label_biologie", fett);
    markiere_startzeit("  Listen");
    // The small windows are only constructed here, not loaded.
    fenster_optionen = new Form2_ZVoptionen;
    // Both callbacks capture this, so the options window may call them only as long as the main
    // window object exists.
    fenster_optionen->melde_ungefragt = [this](const std::string& text) { melde_einstellungen(text); };
    fenster_optionen->nach_dem_speichern = [this] { nimm_einstellungen_der_datei(); };
    fenster_hilfe = new Form3_ZVhilfe;
    fenster_info = new Form4_ZVinfo;
    markiere_startzeit("  kleine Fenster 2-4");
    // The search buffer lies below the window's bottom edge and is never seen; hidden, it lays out no
    // text in its font.
    mache(Richtextfeld_1, f, {118, 87, 558, 196, 9, "", false, true, StilNurLesen}, "Richtextfeld_1",
          "6.MS Serif");
    Richtextfeld_1->SetTabStop(false); // Tab would vanish into it
    markiere_startzeit("  Suchpuffer");
    // Exists from here on, so verbinde_ereignistabellen can bind its table; owner and title follow
    // at the end of this method.
    suchdialog = new WFindReplaceDialog;
    markiere_startzeit("  Suchdialog");
    // Covers the search buffer: it spans x 81 to 285 and y 558 to 573, the buffer x 87 to 283 and
    // y 558 to 567. Both lie below the window's height of 511.
    mache(label_ueber_suchen_rtb, f, {121, 81, 558, 204, 15, ""}, "label_ueber_suchen_rtb");
    // It plays and shows nothing: hidden, it is not in the way of the line under the notes on a tall window.
    mache(mediapl_1, f, {123, 36, 473, 1, 1, "", false}, "mediapl_1");
    markiere_startzeit("  Medienspieler");
    fenster_legende = new Form5_ZVlegende;
    markiere_startzeit("  Legende");
    mache(vscroll_1, f, {126, 281, 462, 1, 1, "", false}, "vscroll_1");

    // Holds the addresses of the members, not their values, because mache has to write the new
    // pointers into them.
    WTextBox** boxen[7] = {&textb_parameter_1, &textb_parameter_2, &textb_parameter_3, &textb_parameter_4,
                           &textb_parameter_5, &textb_parameter_6, &textb_parameter_7};
    for (int k = 1; k <= 7; ++k) {
        const std::string name = "textb_parameter_" + std::to_string(k);
        // Id and place follow from k: box 1 has id 127 at y 254, box 7 has id 133 at y 350, one
        // row every 16 units.
        mache(*boxen[k - 1], f, {126 + k, 557, 254 + 16 * (k - 1), 70, 13, "", true, true, StilRechtsbuendig},
              name.c_str(), "8.Arial");
        (*boxen[k - 1])->SetBackColor(weiss);
        (*boxen[k - 1])->SetTextLimit(16);
    }
    // Read-only, since it shows a result and takes no input. Its limit of 25 characters is larger
    // than the 16 of the parameter boxes.
    mache(textb_ergebnis, f, {134, 534, 383, 93, 13, "", true, true, StilRechtsbuendig | StilNurLesen},
          "textb_ergebnis", "8.Arial");
    textb_ergebnis->SetBackColor(weiss);
    textb_ergebnis->SetTextLimit(25);

    // The two frames divide the window: the left one spans x 6 to 291, the right one x 297 to 672.
    mache(groupb_1, f, {135, 6, 6, 285, 400}, "groupb_1");
    mache(groupb_2, f, {136, 297, 6, 375, 400}, "groupb_2");
    mache(label_formel_, f, {137, 311, 21, 39, 9, "Formel"}, "label_formel_", fett);
    WLabel** zeilen[7] = {&label_parameter_1, &label_parameter_2, &label_parameter_3, &label_parameter_4,
                          &label_parameter_5, &label_parameter_6, &label_parameter_7};
    for (int k = 1; k <= 7; ++k) {
        const std::string name = "label_parameter_" + std::to_string(k);
        // Uses the 16-unit step of the boxes but starts two units lower, at 256 against 254, so
        // each label stays level with its box. The text only fills the line until a formula is
        // shown.
        mache(*zeilen[k - 1], f, {137 + k, 311, 256 + 16 * (k - 1), k == 7 ? 245 : 243, 9, "Parameter maske"},
              name.c_str(), "8.Arial");
    }
    mache(label_ergebnis_1, f, {145, 311, 368, 46, 12, "Ergebnis"}, "label_ergebnis_1", fett);
    // Written out because the step is not even: 16 units down to 332, then 15 to 347.
    const int icon_y[7] = {252, 268, 284, 300, 316, 332, 347};
    WPictureBox** icons[7] = {&pictb_parameter_1, &pictb_parameter_2, &pictb_parameter_3, &pictb_parameter_4,
                              &pictb_parameter_5, &pictb_parameter_6, &pictb_parameter_7};
    // Indexed by icon number, not by order of creation. Icon 7 has id 150 because it is made
    // fifth; in the order below the ids run from 146 to 152 without a gap.
    const int icon_id[7] = {146, 147, 148, 149, 151, 152, 150};
    const int reihenfolge[7] = {1, 2, 3, 4, 7, 5, 6}; // declared order
    for (int k : reihenfolge) {
        const std::string name = "pictb_parameter_" + std::to_string(k);
        mache(*icons[k - 1], f, {icon_id[k - 1], 641, icon_y[k - 1], 21, 18}, name.c_str());
        (*icons[k - 1])->SetIcon(102);
    }
    mache(label_parametereingabe, f, {153, 311, 218, 96, 12, "Parametereingabe"}, "label_parametereingabe",
          fett);
    mache(label_ergebnis_2, f, {154, 311, 384, 222, 10, "Ergebnis maske"}, "label_ergebnis_2", "8.Arial");
    // The white panel under the formula heading; its style centres the picture inside the frame.
    mache(pictb_1, f, {155, 309, 33, 351, 70, "", false, true, StilRahmen | StilBildZentriert}, "pictb_1");
    pictb_1->SetBackColor(weiss);
    mache(label_formel_umstellen, f, {156, 682, 11, 1, 1, "Förmel umstellen", false},
          "label_formel_umstellen", fett);

    // The steps differ, 17 units from the first to the second and 20 to the third, so the places
    // are listed and not computed.
    const int symbol_y[7] = {257, 274, 294, 314, 334, 353, 374};
    WLabel** symbole[8] = {&label_symbol_1, &label_symbol_2, &label_symbol_3, &label_symbol_4,
                           &label_symbol_5, &label_symbol_6, &label_symbol_7, &label_symbol_ergebnis};
    // Ends at 7 although the array has eight entries: the result symbol has a place of its own and
    // is made after the loop. The width of 0 is only a start value, as SetAutoSize lets the text
    // decide it. Only symbols 1 and 2 are made transparent.
    for (int k = 1; k <= 7; ++k) {
        const std::string name = "label_symbol_" + std::to_string(k);
        // The Greek letters stay hidden until a formula shows one (the idle panel hides them anyway).
        mache(*symbole[k - 1], f, {156 + k, 559, symbol_y[k - 1], 0, 8, "", false}, name.c_str(), symbol);
        (*symbole[k - 1])->SetAutoSize(true);
        (*symbole[k - 1])->SetTransparent(k <= 2);
    }
    mache(label_symbol_ergebnis, f, {164, 525, 410, 0, 7, "", false}, "label_symbol_ergebnis", symbol);
    label_symbol_ergebnis->SetAutoSize(true);
    label_symbol_ergebnis->SetTransparent(true);

    mache(label_formelname, f, {165, 405, 21, 255, 11, "", true, true, StilRechtsbuendig}, "label_formelname",
          "8.Tahoma");
    // Both paging buttons start hidden.
    mache(cb_zurueck, f, {166, 353, 18, 20, 11, "<<", false}, "cb_zurueck", fett);
    mache(cb_vor, f, {167, 375, 18, 20, 11, ">>", false}, "cb_vor", fett);
    mache(frame_1, f, {168, 5, 450, 1, 1}, "frame_1");

    // Option buttons 6 to 15, then 1 to 5 (declared order); all fifteen form one group.
    const int opt_x[5] = {330, 395, 460, 525, 590};
    WOptionButton** optionen[15] = {&optb_fumstellen_1,  &optb_fumstellen_2,  &optb_fumstellen_3,
                                    &optb_fumstellen_4,  &optb_fumstellen_5,  &optb_fumstellen_6,
                                    &optb_fumstellen_7,  &optb_fumstellen_8,  &optb_fumstellen_9,
                                    &optb_fumstellen_10, &optb_fumstellen_11, &optb_fumstellen_12,
                                    &optb_fumstellen_13, &optb_fumstellen_14, &optb_fumstellen_15};
    // Places button k in a grid of three rows and five columns. For k = 8, reihe is 7 / 5 = 1 and
    // spalte is 7 % 5 = 2, which gives x 460 and y 167.
    auto mache_option = [&](int k, unsigned stil) {
        const int reihe = (k - 1) / 5, spalte = (k - 1) % 5;
        const int y = reihe == 0 ? 148 : reihe == 1 ? 167 : 186;
        // Keeps the ids consecutive in order of creation: buttons 6 to 15 get 169 to 178, then
        // buttons 1 to 5 get 179 to 183.
        const int id = reihe == 0 ? 178 + k : 163 + k;
        const char* text = k == 1 ? "nach m" : k == 5 ? "A1 nach bh" : "m";
        const std::string name = "optb_fumstellen_" + std::to_string(k);
        mache(*optionen[k - 1], f, {id, opt_x[spalte], y, 50, reihe == 0 ? 10 : 11, text, false, true, stil},
              name.c_str());
    };
    // Only button 6 starts a group, because it is made first. The buttons after it join that group
    // until the next control with StilGruppenanfang, so this flag must stay on the first one
    // created.
    for (int k = 6; k <= 15; ++k)
        mache_option(k, StilRechtsbuendig | (k == 6 ? StilGruppenanfang : 0u));
    for (int k = 1; k <= 5; ++k)
        mache_option(k, StilRechtsbuendig);

    // Made after the option buttons, apart from the other five lists; its event table is attached
    // in the same order.
    mache(lb_beruf, f, {184, 15, 258, 190, 15, "", false, false, liste}, "lb_beruf", "8.Tahoma");
    mache(label_beruf, f, {185, 15, 243, 76, 8, "Beruf", false}, "label_beruf", fett);
    mache(label_1, f, {186, 15, 21, 85, 8, "Fachgebiet"}, "label_1", fett);
    // The six subject buttons form a grid of three columns and two rows, with tops at y 18 and 34.
    mache(cb_mathematik, f, {187, 77, 18, 65, 14, "Mathematik"}, "cb_mathematik");
    mache(cb_physik, f, {188, 146, 18, 65, 14, "Physik"}, "cb_physik");
    mache(cb_chemie, f, {189, 214, 18, 65, 14, "Chemie"}, "cb_chemie");
    mache(cb_informatik, f, {190, 77, 34, 65, 14, "Informatik"}, "cb_informatik");
    mache(cb_biologie, f, {191, 146, 34, 65, 14, "Biologie"}, "cb_biologie");
    mache(cb_beruf, f, {192, 214, 34, 65, 14, "Beruf"}, "cb_beruf");
    mache(frame_2, f, {193, 5, 464, 264, 2, "", false}, "frame_2");
    // Together with frame_4 this line encloses the option buttons: the lines lie at y 139 and 206,
    // the button rows between 148 and 197.
    mache(frame_3, f, {194, 309, 139, 351, 1}, "frame_3");
    mache(frame_4, f, {195, 309, 206, 351, 1}, "frame_4");

    // Indexed by symbol number and not rising throughout: symbols 4, 5 and 6 stand at 111, 97 and
    // 81, from right to left.
    const int sym_x[15] = {37, 51, 67, 111, 97, 81, 129, 147, 163, 181, 199, 217, 231, 247, 261};
    WLabel** optsym[15] = {
        &label_symbol_optionsbutton_1,  &label_symbol_optionsbutton_2,  &label_symbol_optionsbutton_3,
        &label_symbol_optionsbutton_4,  &label_symbol_optionsbutton_5,  &label_symbol_optionsbutton_6,
        &label_symbol_optionsbutton_7,  &label_symbol_optionsbutton_8,  &label_symbol_optionsbutton_9,
        &label_symbol_optionsbutton_10, &label_symbol_optionsbutton_11, &label_symbol_optionsbutton_12,
        &label_symbol_optionsbutton_13, &label_symbol_optionsbutton_14, &label_symbol_optionsbutton_15};
    for (int k = 1; k <= 15; ++k) {
        const std::string name = "label_symbol_optionsbutton_" + std::to_string(k);
        // All fifteen share one line at y 475 and start hidden with width 0; automatic sizing sets
        // the width from the text. Their ids run from 196 to 210.
        mache(*optsym[k - 1], f, {195 + k, sym_x[k - 1], 475, 0, 8, "", false}, name.c_str(), symbol);
        (*optsym[k - 1])->SetAutoSize(true);
        (*optsym[k - 1])->SetTransparent(true);
    }
    mache(cb_reset, f, {211, 549, 118, 111, 14, "BERECHNUNG_VERWERFEN", false}, "cb_reset");
    cb_reset->SetToolTipText("RESET_HILFE");
    // The two sign buttons each start a group of their own: the framework checks one and unchecks the other.
    mache(optb_vorzeichen_minus, f,
          {212, 557, 236, 30, 10, "-", false, true, StilRechtsbuendig | StilGruppenanfang},
          "optb_vorzeichen_minus");
    mache(optb_vorzeichen_plus, f,
          {213, 597, 236, 30, 10, "+", false, true, StilRechtsbuendig | StilGruppenanfang},
          "optb_vorzeichen_plus");
    mache(label_parameter_vorzeichen, f, {214, 311, 236, 174, 10, "VORZEICHEN", false},
          "label_parameter_vorzeichen");
    // Frames the two sign buttons: it spans x 549 to 633 and y 227 to 251, and the buttons lie
    // inside at x 557 to 627 and y 236 to 246.
    mache(groupb_3, f, {215, 549, 227, 84, 24, "", false}, "groupb_3");
    // Shares its row with cb_reset, both at y 118, and starts hidden like it.
    mache(cb_drucken, f, {216, 309, 118, 112, 14, "BERECHNUNG_DRUCKEN", false}, "cb_drucken");
    markiere_startzeit("  Zeilen und Knoepfe");
    druckdialog = new WPrintDialog;
    markiere_startzeit("  Druckdialog");
    druckdialog->SetOwner(this);
    mache(label_notizen, f, {218, 15, 276, 81, 8, "Notizen"}, "label_notizen", fett);
    // Ends at y 392, two units above the save message line at 394. That line runs from x 15 to
    // 672, the right edge of groupb_2.
    mache(rtb_notizen, f, {219, 15, 290, 258, 102, "", true, true, StilWaagrechtRollen}, "rtb_notizen",
          "10.Arial");
    rtb_notizen->SetToolTipText("NOTIZEN");
    // Shown while a save the user did not ask for fails.
    mache(label_speicherzeile, f, {220, 15, 394, 657, 24, "", false}, "label_speicherzeile",
          "8.MS Sans Serif");
    markiere_startzeit("  Notizen");

    // The owner is this window, the same as for the print dialog.
    suchdialog->SetOwner(this);
    suchdialog->SetTitle("Suchen");
    // Needs every button in the list to exist, so it stands at the end of the method.
    for (WCommandButton* b : {cb_zurueck, cb_vor, cb_mathematik, cb_physik, cb_chemie, cb_informatik,
                              cb_biologie, cb_beruf, cb_reset, cb_drucken})
        b->SetPushed(false);
}

// Builds the menu bar and keeps a pointer to each item so that its handler can be set below. The
// menu belongs to this form: the destroy handler removes it from the window and deletes it.
void Form1_Zalvano::erzeuge_menue()
{
    menue = new WMenu;
    menue_programm = menue->AddPopup("Programm");
    // The id is what the accelerator table refers to, so a changed id must be changed there as
    // well. Ids need not be consecutive: 1002 and 1005, for example, have no item.
    menue_hilfe = menue_programm->AddItem(1001, "Hilfe");
    menue_komplettliste = menue_programm->AddItem(1003, "Komplettliste");
    menue_legende = menue_programm->AddItem(1004, "Legende");
    menue_programm->AddSeparator();
    menue_optionen = menue_programm->AddItem(1006, "Optionen");
    menue_programm->AddSeparator();
    menue_rechner = menue_programm->AddItem(1008, "Rechner");
    menue_programm->AddSeparator();
    menue_beenden = menue_programm->AddItem(1010, "Beenden");
    menue_suchen = menue->AddPopup("Suchen");
    menue_suche_mathematik = menue_suchen->AddItem(1012, "Mathe");
    menue_suche_physik = menue_suchen->AddItem(1013, "Phys");
    menue_suche_chemie = menue_suchen->AddItem(1014, "Chem");
    menue_suche_informatik = menue_suchen->AddItem(1015, "Inf");
    menue_suche_biologie = menue_suchen->AddItem(1016, "Bio");
    menue_suche_beruf = menue_suchen->AddItem(1017, "Beruf");
    menue_impressum = menue->AddPopup("Impressum");
    menue_info = menue_impressum->AddItem(1019, "Info");
    // Ctrl+F stands twice; the first entry wins, so it searches the Beruf list.
    menue->SetAcceleratorTable({{'H', 1001},
                                {'K', 1003},
                                {'L', 1004},
                                {'O', 1006},
                                {'R', 1008},
                                {'Q', 1010},
                                {'M', 1012},
                                {'P', 1013},
                                {'E', 1014},
                                {'I', 1015},
                                {'B', 1016},
                                {'F', 1017},
                                {'F', 1019}});

    // The items get their handlers directly and not through a table, so verbinde_ereignistabellen
    // neither attaches nor detaches them.
    menue_hilfe->SetEventHandler(ClickEvent, this, &Form1_Zalvano::zeige_hilfe);
    menue_komplettliste->SetEventHandler(ClickEvent, this, &Form1_Zalvano::oeffne_komplettliste);
    menue_legende->SetEventHandler(ClickEvent, this, &Form1_Zalvano::zeige_legende);
    menue_optionen->SetEventHandler(ClickEvent, this, &Form1_Zalvano::zeige_optionen);
    menue_rechner->SetEventHandler(ClickEvent, this, &Form1_Zalvano::starte_rechner);
    menue_beenden->SetEventHandler(ClickEvent, this, &Form1_Zalvano::beende_programm);
    menue_suche_mathematik->SetEventHandler(ClickEvent, this, &Form1_Zalvano::suche_mathematik);
    menue_suche_physik->SetEventHandler(ClickEvent, this, &Form1_Zalvano::suche_physik);
    menue_suche_chemie->SetEventHandler(ClickEvent, this, &Form1_Zalvano::suche_chemie);
    menue_suche_informatik->SetEventHandler(ClickEvent, this, &Form1_Zalvano::suche_informatik);
    menue_suche_biologie->SetEventHandler(ClickEvent, this, &Form1_Zalvano::suche_biologie);
    menue_suche_beruf->SetEventHandler(ClickEvent, this, &Form1_Zalvano::suche_beruf);
    menue_info->SetEventHandler(ClickEvent, this, &Form1_Zalvano::zeige_info);
    // Given to the window last, when items, shortcuts and handlers are all in place.
    SetMenu(menue);
}
