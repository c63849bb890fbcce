/*
 * Builds the help window on its Create event and takes it down on its Destroy event, while the
 * object itself lives on and can be opened again. oeffne_hilfe loads the bare frame; the Create
 * handler then makes the controls, connects the button, fills in texts and colours and shows the
 * window. The button's click calls Close, which leaves the rest to the Close handler. The controls
 * exist between Create and Destroy, so a method called from outside, such as
 * aktualisiere_farben_hilfe, must ask IsValid first.
 */
#include "dialogs/hilfe.h"

#include "dialogs/fensterrahmen.h"
#include "framework/texte/texttabelle.h"

namespace {

using Zeile = WEventGenerator::TableEntry<Form3_ZVhilfe>;

// Handed over without a length, so the NullEvent entry must stay last: it marks the end.
const Zeile tabelle_fenster[] = {{CreateEvent, &Form3_ZVhilfe::behandle_erzeugen_hilfe},
                                 {CloseEvent, &Form3_ZVhilfe::behandle_schliessen_hilfe},
                                 {DestroyEvent, &Form3_ZVhilfe::behandle_zerstoeren_hilfe},
                                 {NullEvent, nullptr}};
const Zeile tabelle_abbrechen[] = {{ClickEvent, &Form3_ZVhilfe::schliesse_hilfe}, {NullEvent, nullptr}};

constexpr WColor grau{192, 192, 192};
constexpr WColor blau{0, 0, 255};

template <class T> void binde(std::unique_ptr<T>& steuerelement, WForm* fenster, WVorlage v)
{
    steuerelement = std::make_unique<T>();
    steuerelement->LoadWindow(fenster, v);
}

} // namespace

WString hilfetext()
{
    return WString(Texttabelle::hilfe_ueberschrift) + "\n" + Texttabelle::hilfe_text;
}

__Form3_ZVhilfe_Base::~__Form3_ZVhilfe_Base()
{
    if (IsValid()) Destroy();
}

void __Form3_ZVhilfe_Base::setze_tabreihenfolge_hilfe()
{
    SetTabOrder({h_rtb_1.get(), h_label_homepage.get(), h_label_email.get(), cb_abbrechen.get()});
}

Form3_ZVhilfe::Form3_ZVhilfe()
{
    // Connected before any window exists, so that the first LoadWindow finds the Create handler;
    // the table stays connected across openings.
    AddEventHandlers(tabelle_fenster, this);
}

Form3_ZVhilfe::~Form3_ZVhilfe()
{
    // Here, not in the base: the Destroy handler needs the whole object.
    if (IsValid()) Destroy();
    // After Destroy, whose event still comes in through this table.
    RemoveEventHandlers(tabelle_fenster, this);
}

bool Form3_ZVhilfe::oeffne_hilfe(WForm* besitzer)
{
    WVorlage v;
    v.text = Texttabelle::titel_hilfe;
    v.breite = 393;
    v.hoehe = 283;
    return LoadWindow(besitzer, v);
}

bool Form3_ZVhilfe::behandle_erzeugen_hilfe(WObject*, WEventData*)
{
    CenterWindow();
    SetFont("8.MS Sans Serif");
    SetBackColor(grau);
    SetName("Form3_ZVhilfe");
    // The text box ends at 5 + 255 = 260, so the row with the addresses and the button starts
    // below it at 265.
    binde(h_rtb_1, this, {101, 5, 5, 381, 255, "", true, true, StilNurLesen | StilMehrzeilig});
    binde(h_label_homepage, this, {102, 8, 265, 106, 13});
    binde(h_label_email, this, {103, 125, 265, 106, 10});
    binde(cb_abbrechen, this, {104, 300, 265, 85, 15});

    h_rtb_1->SetFont("8.Arial");
    h_rtb_1->SetBackColor({255, 255, 255});
    h_rtb_1->SetForeColor({0, 0, 0});
    h_rtb_1->SetName("h_rtb_1");
    h_label_homepage->SetFont("8.Arial,Underline");
    h_label_homepage->SetForeColor(blau);
    h_label_homepage->SetName("h_label_homepage");
    h_label_email->SetFont("8.Arial");
    h_label_email->SetForeColor(blau);
    h_label_email->SetName("h_label_email");
    cb_abbrechen->SetFont("8.Arial");
    cb_abbrechen->SetName("cb_abbrechen");

    // These steps use the controls through their pointers, so they must follow the last binde;
    // Show waits until texts and colours are set.
    verbinde_ereignisse_hilfe(true);
    setze_tabreihenfolge_hilfe();
    initialisiere_hilfe();
    Show();
    return false;
}

bool Form3_ZVhilfe::behandle_schliessen_hilfe(WObject*, WEventData*)
{
    return schliesse_kleines_fenster(*this);
}

bool Form3_ZVhilfe::behandle_zerstoeren_hilfe(WObject*, WEventData*)
{
    // Before the resets: with cb_abbrechen empty the call would return early and disconnect
    // nothing.
    verbinde_ereignisse_hilfe(false);
    h_rtb_1.reset();
    h_label_homepage.reset();
    h_label_email.reset();
    cb_abbrechen.reset();
    return false;
}

bool Form3_ZVhilfe::schliesse_hilfe(WObject*, WEventData*)
{
    Close();
    return false;
}

void Form3_ZVhilfe::verbinde_ereignisse_hilfe(bool verbinden)
{
    // The address labels open nothing, so they need no handlers.
    if (!cb_abbrechen) return;
    if (verbinden)
        cb_abbrechen->AddEventHandlers(tabelle_abbrechen, this);
    else
        cb_abbrechen->RemoveEventHandlers(tabelle_abbrechen, this);
}

void Form3_ZVhilfe::initialisiere_hilfe()
{
    setze_knopftext_hilfe();
    setze_texte_hilfe();
    lese_farbeinstellung_hilfe();
    setze_farbschema_hilfe(farbmodus);
}

void Form3_ZVhilfe::setze_knopftext_hilfe()
{
    cb_abbrechen->SetText(Texttabelle::knopf_schliessen);
}

void Form3_ZVhilfe::setze_texte_hilfe()
{
    SetText(Texttabelle::titel_hilfe);
    h_rtb_1->SetText(hilfetext());
    h_label_homepage->SetText(Texttabelle::hilfe_homepage);
    h_label_email->SetText(Texttabelle::hilfe_email);
}

void Form3_ZVhilfe::aktualisiere_farben_hilfe()
{
    if (!IsValid()) return;
    // Read afresh, because farbmodus may be older than the settings.
    lese_farbeinstellung_hilfe();
    setze_farbschema_hilfe(farbmodus);
}

void Form3_ZVhilfe::lese_farbeinstellung_hilfe()
{
    farbmodus = lese_farbmodus();
}

void Form3_ZVhilfe::setze_farbschema_hilfe(int modus)
{
    // The result is dropped, since nothing else here depends on it; the info window needs it for
    // its logo.
    setze_fensterfarbe(*this, modus);
}
