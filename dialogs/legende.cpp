/*
 * Shows the lines of the legend table in a list box, in a modeless window that is built on Create
 * and emptied on Destroy. The Create handler makes the list and the button, connects the button,
 * and then lets initialisiere_legende fill in texts, lines and colours before the window is shown.
 * Both controls are gone once the window is destroyed, so code that may run at other times has to
 * check for them or ask IsValid.
 */
#include "dialogs/legende.h"

#include "dialogs/fensterrahmen.h"
#include "framework/texte/texttabelle.h"

namespace {

using Zeile = WEventGenerator::TableEntry<Form5_ZVlegende>;

// Connected in the constructor and disconnected in the destructor, so one object serves any number
// of openings. The NullEvent entry ends the table.
const Zeile tabelle_fenster[] = {{CreateEvent, &Form5_ZVlegende::behandle_erzeugen_legende},
                                 {CloseEvent, &Form5_ZVlegende::behandle_schliessen_legende},
                                 {DestroyEvent, &Form5_ZVlegende::behandle_zerstoeren_legende},
                                 {NullEvent, nullptr}};
const Zeile tabelle_abbrechen[] = {{ClickEvent, &Form5_ZVlegende::schliesse_legende}, {NullEvent, nullptr}};

} // namespace

__Form5_ZVlegende_Base::~__Form5_ZVlegende_Base()
{
    if (IsValid()) Destroy();
}

void __Form5_ZVlegende_Base::setze_tabreihenfolge_legende()
{
    SetTabOrder({lb_legende.get(), cb_abbrechen.get()});
}

Form5_ZVlegende::Form5_ZVlegende()
{
    AddEventHandlers(tabelle_fenster, this);
}

Form5_ZVlegende::~Form5_ZVlegende()
{
    // Here, not in the base: the Destroy handler needs the whole object.
    if (IsValid()) Destroy();
    // Not before Destroy, which needs the Destroy handler to release the controls.
    RemoveEventHandlers(tabelle_fenster, this);
}

bool Form5_ZVlegende::oeffne_legende(WForm* besitzer)
{
    WVorlage v;
    v.text = Texttabelle::titel_legende;
    v.breite = 294;
    v.hoehe = 256;
    return LoadWindow(besitzer, v);
}

bool Form5_ZVlegende::behandle_erzeugen_legende(WObject*, WEventData*)
{
    CenterWindow();
    lb_legende = std::make_unique<WListBox>();
    cb_abbrechen = std::make_unique<WCommandButton>();
    SetFont("8.MS Sans Serif");
    SetName("Form5_ZVlegende");
    // The list reaches down to 4 + 216 = 220, and the button starts at 225.
    lb_legende->LoadWindow(this, {101, 4, 4, 287, 216, "", true, true, StilSortiert | StilKeineAuswahl});
    // This caption is a placeholder until setze_texte_legende sets the one from the text table.
    cb_abbrechen->LoadWindow(this, {102, 221, 225, 70, 13, "Fenster schließen"});
    // Fixed pitch, so that the "=" of every line stands in the same column.
    lb_legende->SetFont("9.Fixedsys");
    lb_legende->SetName("lb_legende");
    cb_abbrechen->SetFont("8.Arial");
    cb_abbrechen->SetPushed(false);
    cb_abbrechen->SetName("cb_abbrechen");
    verbinde_ereignisse_legende(true);
    setze_tabreihenfolge_legende();
    initialisiere_legende();
    Show();
    return false;
}

bool Form5_ZVlegende::behandle_schliessen_legende(WObject*, WEventData*)
{
    return schliesse_kleines_fenster(*this);
}

bool Form5_ZVlegende::behandle_zerstoeren_legende(WObject*, WEventData*)
{
    // Disconnects first, as long as cb_abbrechen still points to the button.
    verbinde_ereignisse_legende(false);
    lb_legende.reset();
    cb_abbrechen.reset();
    return false;
}

bool Form5_ZVlegende::schliesse_legende(WObject*, WEventData*)
{
    Close();
    return false;
}

void Form5_ZVlegende::verbinde_ereignisse_legende(bool verbinden)
{
    if (!cb_abbrechen) return;
    if (verbinden)
        cb_abbrechen->AddEventHandlers(tabelle_abbrechen, this);
    else
        cb_abbrechen->RemoveEventHandlers(tabelle_abbrechen, this);
}

void Form5_ZVlegende::initialisiere_legende()
{
    setze_texte_legende();
    fuelle_legende();
    lese_farbeinstellung_legende();
    setze_farbschema_legende(farbmodus);
}

void Form5_ZVlegende::setze_texte_legende()
{
    SetText(Texttabelle::titel_legende);
    cb_abbrechen->SetText(Texttabelle::knopf_schliessen);
}

// Appends without clearing. That is enough because the Create handler calls it once on a new,
// empty list box; a second call on the same box would show the lines twice.
void Form5_ZVlegende::fuelle_legende()
{
    for (const char* zeile : Texttabelle::legende)
        lb_legende->AddString(zeile);
}

void Form5_ZVlegende::aktualisiere_farben_legende()
{
    if (!IsValid()) return;
    // The settings may have changed since the window was opened, so the mode is read again before
    // it is applied.
    lese_farbeinstellung_legende();
    setze_farbschema_legende(farbmodus);
}

void Form5_ZVlegende::lese_farbeinstellung_legende()
{
    farbmodus = lese_farbmodus();
}

void Form5_ZVlegende::setze_farbschema_legende(int modus)
{
    setze_fensterfarbe(*this, modus);
}
