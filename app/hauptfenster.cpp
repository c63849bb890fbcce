// The main window object: construction, the window's own events and the event tables of its controls.
#include "app/anwendung.h"
#include "app/form1_zalvano.h"

// Runs the main window's life through three events that the base constructor registers, each
// handler casting to the derived form only when its event arrives. lade_hauptfenster loads the
// window, and the create handler builds controls and menu, attaches the event tables, initialises
// and finally shows the window. Closing first deals with the notes and then destroys the window;
// the destroy handler saves once more, detaches the same tables and deletes what was built. The
// accessors turn numbers counted from 1 into control pointers, and verbinde_ereignistabellen uses
// them to pair each control with its table row.
__Form1_Zalvano_Base::__Form1_Zalvano_Base()
{
    SetEventHandler(CreateEvent, [this](WObject* q, WEventData* d) {
        return static_cast<Form1_Zalvano*>(this)->behandle_erzeugen_hauptfenster(q, d);
    });
    SetEventHandler(CloseEvent, [this](WObject* q, WEventData* d) {
        return static_cast<Form1_Zalvano*>(this)->behandle_schliessen_hauptfenster(q, d);
    });
    SetEventHandler(DestroyEvent, [this](WObject* q, WEventData* d) {
        return static_cast<Form1_Zalvano*>(this)->behandle_zerstoeren_hauptfenster(q, d);
    });
}

// The destructor of Form1_Zalvano runs before this one and destroys a window that is still valid,
// so the check here normally finds nothing left to do.
__Form1_Zalvano_Base::~__Form1_Zalvano_Base()
{
    if (IsValid()) Destroy();
    RemoveAllEventHandlers();
}

// Controls are created in declared order, which is also their tab order.
void __Form1_Zalvano_Base::setze_tabreihenfolge() {}

// k counts from 1, as in the control names: 1 gives b[0], 7 gives b[6], while 0 and 8 give
// nullptr. The array is filled from the members at each call, so the result follows their current
// values and no table has to be kept in step with them.
WTextBox* __Form1_Zalvano_Base::parameterbox(int k) const
{
    WTextBox* const b[7] = {textb_parameter_1, textb_parameter_2, textb_parameter_3, textb_parameter_4,
                            textb_parameter_5, textb_parameter_6, textb_parameter_7};
    return k >= 1 && k <= 7 ? b[k - 1] : nullptr;
}
// Numbers 1 to 7 are the parameter lines; 8 is the result line label_ergebnis_2, so a loop to 8
// covers the result as well. parameterbox has no number 8 and returns nullptr for it.
WLabel* __Form1_Zalvano_Base::parameterlabel(int k) const
{
    WLabel* const l[8] = {label_parameter_1, label_parameter_2, label_parameter_3, label_parameter_4,
                          label_parameter_5, label_parameter_6, label_parameter_7, label_ergebnis_2};
    return k >= 1 && k <= 8 ? l[k - 1] : nullptr;
}
// Numbered like parameterlabel: 8 is the symbol beside the result.
WLabel* __Form1_Zalvano_Base::symbollabel(int k) const
{
    WLabel* const l[8] = {label_symbol_1, label_symbol_2, label_symbol_3, label_symbol_4,
                          label_symbol_5, label_symbol_6, label_symbol_7, label_symbol_ergebnis};
    return k >= 1 && k <= 8 ? l[k - 1] : nullptr;
}
// Stops at 7, because the result line has no icon.
WPictureBox* __Form1_Zalvano_Base::parametericon(int k) const
{
    WPictureBox* const p[7] = {pictb_parameter_1, pictb_parameter_2, pictb_parameter_3, pictb_parameter_4,
                               pictb_parameter_5, pictb_parameter_6, pictb_parameter_7};
    return k >= 1 && k <= 7 ? p[k - 1] : nullptr;
}
// The number also gives the place on the form, five buttons to a row: 1 to 5 in the first row, 6
// to 10 in the second, 11 to 15 in the third.
WOptionButton* __Form1_Zalvano_Base::optionsbutton(int k) const
{
    WOptionButton* const o[15] = {
        optb_fumstellen_1,  optb_fumstellen_2,  optb_fumstellen_3,  optb_fumstellen_4,  optb_fumstellen_5,
        optb_fumstellen_6,  optb_fumstellen_7,  optb_fumstellen_8,  optb_fumstellen_9,  optb_fumstellen_10,
        optb_fumstellen_11, optb_fumstellen_12, optb_fumstellen_13, optb_fumstellen_14, optb_fumstellen_15};
    return k >= 1 && k <= 15 ? o[k - 1] : nullptr;
}
// Takes the same numbers as optionsbutton, so one k reaches a button and its symbol label.
WLabel* __Form1_Zalvano_Base::optionssymbol(int k) const
{
    WLabel* const l[15] = {
        label_symbol_optionsbutton_1,  label_symbol_optionsbutton_2,  label_symbol_optionsbutton_3,
        label_symbol_optionsbutton_4,  label_symbol_optionsbutton_5,  label_symbol_optionsbutton_6,
        label_symbol_optionsbutton_7,  label_symbol_optionsbutton_8,  label_symbol_optionsbutton_9,
        label_symbol_optionsbutton_10, label_symbol_optionsbutton_11, label_symbol_optionsbutton_12,
        label_symbol_optionsbutton_13, label_symbol_optionsbutton_14, label_symbol_optionsbutton_15};
    return k >= 1 && k <= 15 ? l[k - 1] : nullptr;
}
// The group number runs from 1 for Mathematik to 6 for Beruf. The rows of tabelle_lb,
// tabelle_label and tabelle_knopf follow the same order at gruppe - 1, so a change of order here
// must be made there too.
WListBox* __Form1_Zalvano_Base::fachliste(int gruppe) const
{
    WListBox* const l[6] = {lb_mathematik, lb_physik, lb_chemie, lb_informatik, lb_biologie, lb_beruf};
    return gruppe >= 1 && gruppe <= 6 ? l[gruppe - 1] : nullptr;
}
// Uses the group numbers of fachliste, so the same number gives a list and its heading.
WLabel* __Form1_Zalvano_Base::fachlabel(int gruppe) const
{
    WLabel* const l[6] = {label_mathematik, label_physik,   label_chemie,
                          label_informatik, label_biologie, label_beruf};
    return gruppe >= 1 && gruppe <= 6 ? l[gruppe - 1] : nullptr;
}

// ---------------------------------------------------------------------------------------------------------

Form1_Zalvano::Form1_Zalvano() = default;
// Destroys the window while the derived part still exists: the destroy handler casts to this class
// and works with its members, which are gone once the base destructor runs.
Form1_Zalvano::~Form1_Zalvano()
{
    if (IsValid()) Destroy();
}

// Fills the window template in code and passes on LoadWindow's result. Fields not set here keep
// the defaults of WVorlage.
bool Form1_Zalvano::lade_hauptfenster(WForm* parent)
{
    WVorlage v;
    v.id = 0;
    v.text = "ZV_Hauptfenster";
    v.breite = 780;
    v.hoehe = 511;
    return LoadWindow(parent, v);
}

// The order matters: the event tables are bound to control pointers, so the controls must exist
// first, and the initialisation then runs with the handlers already attached. The return value is
// that of initialisiere_hauptfenster, whether or not the window is shown.
bool Form1_Zalvano::behandle_erzeugen_hauptfenster(WObject* quelle, WEventData* daten)
{
    CenterWindow();
    markiere_startzeit("Fenster");
    // The window's font and colours first: the controls take them over as they are made, instead of each
    // laying out its text once in Qt's default font and again when the window's font reaches it.
    SetIcon(100);
    SetFont("8.MS Sans Serif");
    SetBackColor({212, 208, 200});
    SetForeColor({0, 0, 0});
    SetName("Form1_Zalvano");
    erzeuge_steuerelemente();
    markiere_startzeit("Steuerelemente");
    erzeuge_menue();
    verbinde_ereignistabellen(true);
    setze_tabreihenfolge();
    markiere_startzeit("Menue und Ereignisse");
    const bool ergebnis = initialisiere_hauptfenster(quelle, daten);
    markiere_startzeit("Initialisierung");
    if (start_abbruch_code != 0) return ergebnis; // the start-up ends the program: never shown
    // Shown last, so the user does not watch the controls being made and filled.
    Show();
    markiere_startzeit("Show");
    return ergebnis;
}

// Returns true on both paths; what differs is whether Destroy is reached. A false result from the
// notes step leaves the window open and endet_mit_fenster unchanged.
bool Form1_Zalvano::behandle_schliessen_hauptfenster(WObject*, WEventData*)
{
    if (!speichere_notizen_vor_dem_schliessen()) return true;
    // Destroy waits while a box of this window or of a small window runs: the program ends with the window.
    endet_mit_fenster = hauptfenster == this;
    Destroy();
    return true;
}

// Tears down in the reverse sense of the create handler. Each step still needs something that a
// later one removes, so the order must be kept.
bool Form1_Zalvano::behandle_zerstoeren_hauptfenster(WObject*, WEventData* daten)
{
    // Raised by hand while tabelle_suchdialog is still attached, so that beende_suche runs; after
    // the detaching below the event would no longer reach it.
    if (suchdialog) suchdialog->RaiseEvent(DestroyEvent, daten);
    // Must come before loesche_steuerelemente, as long as the notes box can still be read.
    const bool ergebnis = speichere_notizen_beim_ende();
    // Detaching goes through the control pointers, so it has to happen before the controls are
    // deleted.
    verbinde_ereignistabellen(false);
    // The menu is taken off the window before it is deleted, so the window does not keep a pointer
    // to a deleted menu.
    RemoveMenu();
    delete menue;
    menue = nullptr;
    loesche_steuerelemente();
    // The flag is set in the close handler, and only for the window that hauptfenster points to. A
    // window destroyed in another way does not end the program here unless that flag was set
    // before.
    if (endet_mit_fenster) WExeApplication::Quit(0);
    return ergebnis;
}

bool Form1_Zalvano::behandle_aktivieren_hauptfenster(WObject*, WEventData*)
{
    aktualisiere_farben();
    return false;
}

bool Form1_Zalvano::behandle_groesse_hauptfenster(WObject*, WEventData*)
{
    // Without a message the line is hidden and the notes box has its own height: nothing to lay out.
    if (label_speicherzeile && !label_speicherzeile->GetText().empty()) platziere_speicherzeile();
    return false;
}

namespace {
using Z = Form1_Zalvano;
using Zeile = WEventGenerator::TableEntry<Form1_Zalvano>;
// Last row of every table. AddEventHandlers and RemoveEventHandlers get a bare pointer without a
// length, so this row marks the end; new rows go in front of it.
#define ZV_ENDE                                                                                              \
    {                                                                                                        \
        NullEvent, nullptr                                                                                   \
    }

// Attached through a table and not in the base constructor, so activation and size changes reach
// these handlers only after the controls have been made.
const Zeile tabelle_fenster[] = {{ActivateEvent, &Z::behandle_aktivieren_hauptfenster},
                                 {SizeEvent, &Z::behandle_groesse_hauptfenster},
                                 ZV_ENDE};
const Zeile tabelle_notizen[] = {{ChangeEvent, &Z::merke_notizaenderung}, ZV_ENDE};
// Row g - 1 belongs to fachliste(g). The second dimension is three handlers plus the end row, so a
// fourth handler needs a 5 there.
const Zeile tabelle_lb[6][4] = {
    {{DoubleClickEvent, &Z::oeffne_formel_mathematik},
     {KeyDownEvent, &Z::oeffne_formel_mathematik_taste},
     {LeftButtonDownEvent, &Z::fuelle_andere_listen_mathematik},
     ZV_ENDE},
    {{DoubleClickEvent, &Z::oeffne_formel_physik},
     {KeyDownEvent, &Z::oeffne_formel_physik_taste},
     {LeftButtonDownEvent, &Z::fuelle_andere_listen_physik},
     ZV_ENDE},
    {{DoubleClickEvent, &Z::oeffne_formel_chemie},
     {KeyDownEvent, &Z::oeffne_formel_chemie_taste},
     {LeftButtonDownEvent, &Z::fuelle_andere_listen_chemie},
     ZV_ENDE},
    {{DoubleClickEvent, &Z::oeffne_formel_informatik},
     {KeyDownEvent, &Z::oeffne_formel_informatik_taste},
     {LeftButtonDownEvent, &Z::fuelle_andere_listen_informatik},
     ZV_ENDE},
    {{DoubleClickEvent, &Z::oeffne_formel_biologie},
     {KeyDownEvent, &Z::oeffne_formel_biologie_taste},
     {LeftButtonDownEvent, &Z::fuelle_andere_listen_biologie},
     ZV_ENDE},
    {{DoubleClickEvent, &Z::oeffne_formel_beruf},
     {KeyDownEvent, &Z::oeffne_formel_beruf_taste},
     {LeftButtonDownEvent, &Z::fuelle_andere_listen_beruf},
     ZV_ENDE},
};
// Row k - 1 belongs to parameterbox(k): box 3 takes row 2, whose handlers all end in 3 or 3_taste.
const Zeile tabelle_box[7][4] = {
    {{ChangeEvent, &Z::pruefe_parameter_box_1},
     {CharacterPressEvent, &Z::filtere_taste_parameter_1},
     {KeyUpEvent, &Z::pruefe_parameter_box_1_taste},
     ZV_ENDE},
    {{ChangeEvent, &Z::pruefe_parameter_box_2},
     {CharacterPressEvent, &Z::filtere_taste_parameter_2},
     {KeyUpEvent, &Z::pruefe_parameter_box_2_taste},
     ZV_ENDE},
    {{ChangeEvent, &Z::pruefe_parameter_box_3},
     {CharacterPressEvent, &Z::filtere_taste_parameter_3},
     {KeyUpEvent, &Z::pruefe_parameter_box_3_taste},
     ZV_ENDE},
    {{ChangeEvent, &Z::pruefe_parameter_box_4},
     {CharacterPressEvent, &Z::filtere_taste_parameter_4},
     {KeyUpEvent, &Z::pruefe_parameter_box_4_taste},
     ZV_ENDE},
    {{ChangeEvent, &Z::pruefe_parameter_box_5},
     {CharacterPressEvent, &Z::filtere_taste_parameter_5},
     {KeyUpEvent, &Z::pruefe_parameter_box_5_taste},
     ZV_ENDE},
    {{ChangeEvent, &Z::pruefe_parameter_box_6},
     {CharacterPressEvent, &Z::filtere_taste_parameter_6},
     {KeyUpEvent, &Z::pruefe_parameter_box_6_taste},
     ZV_ENDE},
    {{ChangeEvent, &Z::pruefe_parameter_box_7},
     {CharacterPressEvent, &Z::filtere_taste_parameter_7},
     {KeyUpEvent, &Z::pruefe_parameter_box_7_taste},
     ZV_ENDE},
};
// Indexed by button number minus one, although verbinde_ereignistabellen attaches the buttons in
// another order.
const Zeile tabelle_option[15][2] = {
    {{ClickEvent, &Z::waehle_umstellung_1}, ZV_ENDE},  {{ClickEvent, &Z::waehle_umstellung_2}, ZV_ENDE},
    {{ClickEvent, &Z::waehle_umstellung_3}, ZV_ENDE},  {{ClickEvent, &Z::waehle_umstellung_4}, ZV_ENDE},
    {{ClickEvent, &Z::waehle_umstellung_5}, ZV_ENDE},  {{ClickEvent, &Z::waehle_umstellung_6}, ZV_ENDE},
    {{ClickEvent, &Z::waehle_umstellung_7}, ZV_ENDE},  {{ClickEvent, &Z::waehle_umstellung_8}, ZV_ENDE},
    {{ClickEvent, &Z::waehle_umstellung_9}, ZV_ENDE},  {{ClickEvent, &Z::waehle_umstellung_10}, ZV_ENDE},
    {{ClickEvent, &Z::waehle_umstellung_11}, ZV_ENDE}, {{ClickEvent, &Z::waehle_umstellung_12}, ZV_ENDE},
    {{ClickEvent, &Z::waehle_umstellung_13}, ZV_ENDE}, {{ClickEvent, &Z::waehle_umstellung_14}, ZV_ENDE},
    {{ClickEvent, &Z::waehle_umstellung_15}, ZV_ENDE},
};
const Zeile tabelle_knopf[6][2] = {
    {{ClickEvent, &Z::zeige_liste_mathematik}, ZV_ENDE}, {{ClickEvent, &Z::zeige_liste_physik}, ZV_ENDE},
    {{ClickEvent, &Z::zeige_liste_chemie}, ZV_ENDE},     {{ClickEvent, &Z::zeige_liste_informatik}, ZV_ENDE},
    {{ClickEvent, &Z::zeige_liste_biologie}, ZV_ENDE},   {{ClickEvent, &Z::zeige_liste_beruf}, ZV_ENDE},
};
const Zeile tabelle_zurueck[] = {{ClickEvent, &Z::blaettere_zurueck}, ZV_ENDE};
const Zeile tabelle_vor[] = {{ClickEvent, &Z::blaettere_vor}, ZV_ENDE};
const Zeile tabelle_reset[] = {{ClickEvent, &Z::setze_eingaben_zurueck}, ZV_ENDE};
const Zeile tabelle_minus[] = {{ClickEvent, &Z::waehle_vorzeichen_minus}, ZV_ENDE};
const Zeile tabelle_plus[] = {{ClickEvent, &Z::waehle_vorzeichen_plus}, ZV_ENDE};
const Zeile tabelle_drucken[] = {{ClickEvent, &Z::starte_druck}, ZV_ENDE};
// The DestroyEvent row also serves the call in the main window's destroy handler, which raises
// that event on the dialog itself.
const Zeile tabelle_suchdialog[] = {
    {DestroyEvent, &Z::beende_suche}, {FindReplaceEvent, &Z::suche_weiter}, ZV_ENDE};
const Zeile tabelle_label[6][2] = {
    {{LeftButtonDoubleEvent, &Z::suche_mathematik_von_anfang}, ZV_ENDE},
    {{LeftButtonDoubleEvent, &Z::suche_physik_von_anfang}, ZV_ENDE},
    {{LeftButtonDoubleEvent, &Z::suche_chemie_von_anfang}, ZV_ENDE},
    {{LeftButtonDoubleEvent, &Z::suche_informatik_von_anfang}, ZV_ENDE},
    {{LeftButtonDoubleEvent, &Z::suche_biologie_von_anfang}, ZV_ENDE},
    {{LeftButtonDoubleEvent, &Z::suche_beruf_von_anfang}, ZV_ENDE},
};
#undef ZV_ENDE
} // namespace

// Builds one list of control and table pairs and then either attaches or detaches all of it. As
// both directions share the list, a control added here is also detached at the end.
void Form1_Zalvano::verbinde_ereignistabellen(bool anhaengen)
{
    struct Bindung
    {
        // May be null; such an entry is skipped in the last loop.
        WEventGenerator* quelle;
        const Zeile* tabelle;
    };
    std::vector<Bindung> bindungen = {{this, tabelle_fenster}};
    // Stops at 5: the Beruf list and its heading are created after the option buttons and are
    // bound at that place further down.
    for (int g = 1; g <= 5; ++g)
        bindungen.push_back({fachliste(g), tabelle_lb[g - 1]});
    for (int g = 1; g <= 5; ++g)
        bindungen.push_back({fachlabel(g), tabelle_label[g - 1]});
    bindungen.push_back({suchdialog, tabelle_suchdialog});
    for (int k = 1; k <= 7; ++k)
        bindungen.push_back({parameterbox(k), tabelle_box[k - 1]});
    bindungen.push_back({cb_zurueck, tabelle_zurueck});
    bindungen.push_back({cb_vor, tabelle_vor});
    // The order in which the buttons are created, 6 to 15 before 1 to 5; k - 1 still picks the
    // matching row.
    for (int k : {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1, 2, 3, 4, 5})
        bindungen.push_back({optionsbutton(k), tabelle_option[k - 1]});
    bindungen.push_back({lb_beruf, tabelle_lb[5]});
    bindungen.push_back({label_beruf, tabelle_label[5]});
    for (int g = 1; g <= 6; ++g) {
        WCommandButton* knoepfe[6] = {cb_mathematik, cb_physik,   cb_chemie,
                                      cb_informatik, cb_biologie, cb_beruf};
        bindungen.push_back({knoepfe[g - 1], tabelle_knopf[g - 1]});
    }
    bindungen.push_back({cb_reset, tabelle_reset});
    bindungen.push_back({optb_vorzeichen_minus, tabelle_minus});
    bindungen.push_back({optb_vorzeichen_plus, tabelle_plus});
    bindungen.push_back({cb_drucken, tabelle_drucken});
    bindungen.push_back({rtb_notizen, tabelle_notizen});
    for (const Bindung& b : bindungen) {
        // Covers a control that does not exist, so the call does not depend on every pointer being
        // set.
        if (!b.quelle) continue;
        if (anhaengen)
            b.quelle->AddEventHandlers(b.tabelle, this);
        else
            b.quelle->RemoveEventHandlers(b.tabelle, this);
    }
}
