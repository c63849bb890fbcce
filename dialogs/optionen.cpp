/*
 * Lets the user change decimals, sound, colour design and language and saves them beside the
 * window's thread. On Create the controls are built and filled with the values oeffnung_ delivers;
 * the handlers of the text boxes keep those to short numbers. An OK registers the shown values
 * with oeffnung_ and gives a save job to hintergrund_. Its result comes back to
 * nimm_ergebnis_optionen, okschlange_ decides what follows, and fuehre_aus_optionen does it. The
 * window may be closed or opened anew in between, so a result carries the number of its opening.
 */
#include "dialogs/optionen.h"
#include "files/dateinamen.h"

#include "dialogs/fensterrahmen.h"
#include "files/einstellungen.h"
#include "files/speichermeldung.h"
#include "files/zeilenliste.h"
#include "framework/texte/texttabelle.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Zeile = WEventGenerator::TableEntry<Form2_ZVoptionen>;

const Zeile tabelle_fenster[] = {{CreateEvent, &Form2_ZVoptionen::behandle_erzeugen_optionen},
                                 {CloseEvent, &Form2_ZVoptionen::behandle_schliessen_optionen},
                                 {DestroyEvent, &Form2_ZVoptionen::behandle_zerstoeren_optionen},
                                 {NullEvent, nullptr}};
// Two filters work together: the character handler refuses single keys, and the Change handler
// cleans text that came in another way, for example by pasting.
const Zeile tabelle_parameter[] = {{ChangeEvent, &Form2_ZVoptionen::pruefe_nachkomma_parameter},
                                   {CharacterPressEvent, &Form2_ZVoptionen::nimm_nur_ziffern},
                                   {NullEvent, nullptr}};
const Zeile tabelle_ergebnis[] = {{ChangeEvent, &Form2_ZVoptionen::pruefe_nachkomma_ergebnis},
                                  {CharacterPressEvent, &Form2_ZVoptionen::nimm_nur_ziffern},
                                  {NullEvent, nullptr}};
// The colour boxes and the language boxes need click handlers because they exclude each other in
// pairs. The sound box stands alone and has none; its state is read when the values are collected.
const Zeile tabelle_farbdesign[] = {{ClickEvent, &Form2_ZVoptionen::waehle_farbdesign}, {NullEvent, nullptr}};
const Zeile tabelle_standardfarben[] = {{ClickEvent, &Form2_ZVoptionen::waehle_standardfarben},
                                        {NullEvent, nullptr}};
const Zeile tabelle_deutsch[] = {{ClickEvent, &Form2_ZVoptionen::waehle_deutsch}, {NullEvent, nullptr}};
const Zeile tabelle_englisch[] = {{ClickEvent, &Form2_ZVoptionen::waehle_englisch}, {NullEvent, nullptr}};
const Zeile tabelle_ok[] = {{ClickEvent, &Form2_ZVoptionen::bestaetige_optionen}, {NullEvent, nullptr}};
const Zeile tabelle_abbrechen[] = {{ClickEvent, &Form2_ZVoptionen::schliesse_optionen}, {NullEvent, nullptr}};

// The window in dialog units. Every group lies inside the client area, one below the other, so that the
// colour design and the language can be seen and clicked, not only reached blind with Tab.
constexpr int breite = 190, hoehe = 190;
constexpr int spalte_text = 150;
// 170 + 12 = 182, the same right edge as the text boxes with 150 + 32.
constexpr int spalte_kasten = 170; // check boxes, right-aligned with the two text boxes

template <class T> void binde(std::unique_ptr<T>& steuerelement, WForm* fenster, WVorlage v)
{
    steuerelement = std::make_unique<T>();
    steuerelement->LoadWindow(fenster, v);
}

// Leaves only the digits of a text the user typed or pasted.
bool behalte_ziffern(WTextBox& box)
{
    const WString alt = box.GetText();
    WString neu;
    for (char c : alt)
        if (c >= '0' && c <= '9') neu += c;
    // Nothing is written when the text was clean already. That keeps the cursor in place and ends
    // the chain should SetText raise another Change event.
    if (neu == alt) return false;
    box.SetText(neu);
    box.SetSelection(-1, -1);
    return true;
}

} // namespace

// Limits a number of decimals to 10. Empty text and values up to 10 come back unchanged; of a
// larger one the first character is kept, so "10" stays "10" while "12" becomes "1". Text that is
// not empty never becomes empty here, which pruefe_kommastellen_optionen relies on.
std::string kuerze_kommastellen(std::string_view text)
{
    if (text.empty() || lies_ganzzahl(text) <= 10) return std::string(text);
    // One character, not one byte: a UTF-8 sequence stays whole.
    size_t n = 1;
    // UTF-8 continuation bytes have the top bits 10, so masking with 0xC0 gives 0x80. A digit such
    // as "2" (0x32) gives 0 and ends the loop.
    while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        ++n;
    return std::string(text.substr(0, n));
}

// Form2_ZVoptionen destroys its window in its own destructor, so for it this is normally without
// effect.
__Form2_ZVoptionen_Base::~__Form2_ZVoptionen_Base()
{
    if (IsValid()) Destroy();
}

void __Form2_ZVoptionen_Base::setze_tabreihenfolge_optionen()
{
    // Takes raw pointers from the members, so the controls must have been created before. The list
    // sets the order, not the position on screen: the language boxes come after the two buttons.
    SetTabOrder({textb_nachkomma_parameter.get(),
                 textb_nachkomma_ergebnis.get(),
                 checkbox_sound.get(),
                 checkbox_color_color.get(),
                 checkbox_color_standard.get(),
                 cb_ok.get(),
                 cb_abbrechen.get(),
                 label_einstellen_nachkomma.get(),
                 label_nachkomma_parameter.get(),
                 label_nachkomma_ergebnis.get(),
                 label_einstellung_sound.get(),
                 label_sound_effekt.get(),
                 label_color_color.get(),
                 label_color_standard.get(),
                 label_color.get(),
                 label_sprache.get(),
                 checkbox_sprache_deutsch.get(),
                 checkbox_sprache_englisch.get(),
                 label_sprache_deutsch.get(),
                 label_sprache_englisch.get()});
}

Form2_ZVoptionen::Form2_ZVoptionen()
{
    AddEventHandlers(tabelle_fenster, this);
}

Form2_ZVoptionen::~Form2_ZVoptionen()
{
    // Here, not in the base: the Destroy handler needs the whole object.
    if (IsValid()) Destroy();
    // Last, because the Destroy event above still has to reach its handler.
    RemoveEventHandlers(tabelle_fenster, this);
}

bool Form2_ZVoptionen::oeffne_optionen(WForm* besitzer)
{
    WVorlage v;
    v.text = Texttabelle::titel_optionen;
    v.breite = breite;
    v.hoehe = hoehe;
    return LoadWindow(besitzer, v);
}

// Creates the controls and gives them fonts, names and limits. Label texts and the real values
// follow in initialisiere_optionen, so this must run before anything that connects, orders or
// fills the controls.
void Form2_ZVoptionen::erzeuge_steuerelemente_optionen()
{
    const unsigned box = StilRechtsbuendig | StilRahmen;
    binde(textb_nachkomma_parameter, this, {101, spalte_text, 18, 32, 12, "", true, true, box});
    binde(textb_nachkomma_ergebnis, this, {102, spalte_text, 35, 32, 12, "", true, true, box});
    binde(checkbox_sound, this, {103, spalte_kasten, 65, 12, 12});
    binde(checkbox_color_color, this, {104, spalte_kasten, 95, 12, 12});
    binde(checkbox_color_standard, this, {105, spalte_kasten, 108, 12, 12});
    binde(cb_ok, this, {106, 20, 171, 70, 14, "Ok"});
    binde(cb_abbrechen, this, {107, 100, 171, 70, 14, "Abbrechen"});
    binde(label_einstellen_nachkomma, this, {108, 6, 5, 170, 10});
    binde(label_nachkomma_parameter, this, {109, 17, 20, 130, 10});
    binde(label_nachkomma_ergebnis, this, {110, 17, 37, 130, 10});
    binde(label_einstellung_sound, this, {111, 6, 54, 120, 10});
    binde(label_sound_effekt, this, {112, 17, 67, 33, 10});
    binde(label_color_color, this, {113, 17, 97, 100, 10});
    binde(label_color_standard, this, {114, 17, 110, 100, 10});
    binde(label_color, this, {115, 6, 84, 120, 10});
    binde(label_sprache, this, {116, 6, 127, 120, 10});
    binde(checkbox_sprache_deutsch, this, {117, spalte_kasten, 138, 12, 12});
    binde(checkbox_sprache_englisch, this, {118, spalte_kasten, 151, 12, 12});
    binde(label_sprache_deutsch, this, {119, 17, 140, 100, 10});
    binde(label_sprache_englisch, this, {120, 17, 153, 100, 10});

    const char* fett = "8.MS Sans Serif.Bold";
    // Two characters are enough for the largest value, 10. They still allow 11 to 99, which
    // kuerze_kommastellen cuts.
    textb_nachkomma_parameter->SetTextLimit(2);
    textb_nachkomma_parameter->SetName("textb_nachkomma_parameter");
    textb_nachkomma_ergebnis->SetTextLimit(2);
    textb_nachkomma_ergebnis->SetName("textb_nachkomma_ergebnis");
    struct Kasten
    {
        WCheckBox* k;
        const char* name;
    };
    for (const Kasten& k : {Kasten{checkbox_sound.get(), "checkbox_sound"},
                            Kasten{checkbox_color_color.get(), "checkbox_color_color"},
                            Kasten{checkbox_color_standard.get(), "checkbox_color_standard"},
                            Kasten{checkbox_sprache_deutsch.get(), "checkbox_sprache_deutsch"},
                            Kasten{checkbox_sprache_englisch.get(), "checkbox_sprache_englisch"}}) {
        // A neutral start; zeige_einstellungswerte ticks the boxes that the settings call for.
        k.k->SetChecked(false);
        k.k->SetName(k.name);
    }
    cb_ok->SetFont("8.Arial");
    cb_ok->SetPushed(false);
    cb_ok->SetName("cb_ok");
    cb_abbrechen->SetFont("8.Arial");
    cb_abbrechen->SetPushed(false);
    cb_abbrechen->SetName("cb_abbrechen");
    struct Beschriftung
    {
        WLabel* l;
        const char* schrift;
        const char* name;
    };
    for (const Beschriftung& b :
         {Beschriftung{label_einstellen_nachkomma.get(), fett, "label_einstellen_nachkomma"},
          Beschriftung{label_nachkomma_parameter.get(), "8.Arial", "label_nachkomma_parameter"},
          Beschriftung{label_nachkomma_ergebnis.get(), "8.Arial", "label_nachkomma_ergebnis"},
          Beschriftung{label_einstellung_sound.get(), fett, "label_einstellung_sound"},
          Beschriftung{label_sound_effekt.get(), "8.Arial", "label_sound_effekt"},
          Beschriftung{label_color_color.get(), "8.Arial", "label_color_color"},
          Beschriftung{label_color_standard.get(), "8.Arial", "label_color_standard"},
          Beschriftung{label_color.get(), fett, "label_color"},
          Beschriftung{label_sprache.get(), fett, "label_sprache"},
          Beschriftung{label_sprache_deutsch.get(), "8.Arial", "label_sprache_deutsch"},
          Beschriftung{label_sprache_englisch.get(), "8.Arial", "label_sprache_englisch"}}) {
        b.l->SetFont(b.schrift);
        b.l->SetName(b.name);
    }
    label_sound_effekt->SetAutoSize(true);
}

bool Form2_ZVoptionen::behandle_erzeugen_optionen(WObject*, WEventData*)
{
    CenterWindow();
    SetIcon(100);
    SetFont("8.Verdana.Bold");
    SetName("Form2_ZVoptionen");
    erzeuge_steuerelemente_optionen();
    // The controls must be complete here: a text set in initialisiere_optionen may already run a
    // Change handler, and that one uses both text boxes and the OK button.
    verbinde_ereignisse_optionen(true);
    setze_tabreihenfolge_optionen();
    const bool ergebnis = initialisiere_optionen();
    Show();
    return ergebnis;
}

bool Form2_ZVoptionen::behandle_schliessen_optionen(WObject*, WEventData*)
{
    return schliesse_kleines_fenster(*this);
}

bool Form2_ZVoptionen::behandle_zerstoeren_optionen(WObject*, WEventData*)
{
    // Ends the opening before its controls go. Saves already handed over are not called back; a
    // failure among them arrives with no window open and is told in the main window's line.
    oeffnung_.schliesse();
    // Needs the controls as event sources, so it comes before the resets.
    verbinde_ereignisse_optionen(false);
    textb_nachkomma_parameter.reset();
    textb_nachkomma_ergebnis.reset();
    checkbox_sound.reset();
    checkbox_color_color.reset();
    checkbox_color_standard.reset();
    cb_ok.reset();
    cb_abbrechen.reset();
    label_einstellen_nachkomma.reset();
    label_nachkomma_parameter.reset();
    label_nachkomma_ergebnis.reset();
    label_einstellung_sound.reset();
    label_sound_effekt.reset();
    label_color_color.reset();
    label_color_standard.reset();
    label_color.reset();
    label_sprache.reset();
    checkbox_sprache_deutsch.reset();
    checkbox_sprache_englisch.reset();
    label_sprache_deutsch.reset();
    label_sprache_englisch.reset();
    return false;
}

// Connects or disconnects the controls from one list, so that both directions use the same pairs
// of control and table. A new control with events belongs in this list.
void Form2_ZVoptionen::verbinde_ereignisse_optionen(bool verbinden)
{
    struct Bindung
    {
        WEventGenerator* quelle;
        const Zeile* tabelle;
    };
    const Bindung bindungen[] = {{textb_nachkomma_parameter.get(), tabelle_parameter},
                                 {textb_nachkomma_ergebnis.get(), tabelle_ergebnis},
                                 {checkbox_color_color.get(), tabelle_farbdesign},
                                 {checkbox_color_standard.get(), tabelle_standardfarben},
                                 {checkbox_sprache_deutsch.get(), tabelle_deutsch},
                                 {checkbox_sprache_englisch.get(), tabelle_englisch},
                                 {cb_ok.get(), tabelle_ok},
                                 {cb_abbrechen.get(), tabelle_abbrechen}};
    for (const Bindung& b : bindungen) {
        // A control that does not exist is skipped, so a call without controls does nothing.
        if (!b.quelle) continue;
        if (verbinden)
            b.quelle->AddEventHandlers(b.tabelle, this);
        else
            b.quelle->RemoveEventHandlers(b.tabelle, this);
    }
}

bool Form2_ZVoptionen::initialisiere_optionen()
{
    namespace T = Texttabelle;
    SetText(T::titel_optionen);
    label_einstellen_nachkomma->SetText(T::optionen_kommastellen);
    label_nachkomma_parameter->SetText(T::optionen_kommastellen_parameter);
    label_nachkomma_ergebnis->SetText(T::optionen_kommastellen_ergebnis);
    label_einstellung_sound->SetText(T::optionen_sound);
    label_sound_effekt->SetText(T::optionen_effekt);
    label_color->SetText(T::optionen_design);
    label_color_color->SetText(T::optionen_color);
    label_color_standard->SetText(T::optionen_standard);
    label_sprache->SetText(T::optionen_sprache);
    label_sprache_deutsch->SetText(T::optionen_deutsch);
    label_sprache_englisch->SetText(T::optionen_englisch);
    cb_ok->SetText(T::knopf_ok);
    cb_abbrechen->SetText(T::knopf_abbrechen);
    // Needs finished controls and ends by checking the decimals, which decides whether OK is
    // enabled.
    nimm_einstellungen_optionen();
    lese_farbeinstellung_optionen();
    setze_farbschema_optionen(farbmodus);
    textb_nachkomma_parameter->SetFocus();
    return false;
}

void Form2_ZVoptionen::nimm_einstellungen_optionen()
{
    // Without waiting for a save beside; the decimals as the program computes with them.
    zeige_einstellungswerte(oeffnung_.oeffne(::datei_einstellungen));
    // After oeffne, because nummer must already be that of the new opening. Results of earlier
    // openings then no longer match and cannot close this window.
    okschlange_.beginne(oeffnung_.nummer());
    // Forgets what was told before, so that a failure in this opening gets its own box even if the
    // text is the same.
    gesagter_fehler_.clear();
}

// Refreshes an open window after a save has ended, well or badly. The values now shown go in along
// with the number of the save, so that what the user typed since can be told from what merely came
// from the file. The colours follow, since the design may have changed.
void Form2_ZVoptionen::nimm_einstellungen_der_datei_optionen(unsigned long long vormerkung, bool gespeichert)
{
    zeige_einstellungswerte(oeffnung_.nimm_datei(einstellungswerte(), vormerkung, gespeichert));
    lese_farbeinstellung_optionen();
    setze_farbschema_optionen(farbmodus);
}

// Puts the five settings into the controls. The positions are fixed: 0 and 1 are the decimals, 2
// the sound, 3 the colour design, 4 the language; einstellungswerte_von must deliver the same
// order.
void Form2_ZVoptionen::zeige_einstellungswerte(const Einstellungswerte& werte)
{
    const auto wert = [&](std::size_t i, std::string_view schluessel) {
        // Cuts the key off the front of the line: with a key of 10 characters, a line of 11 leaves
        // its last one. The line must begin with its key; one shorter than the key would make
        // substr throw.
        return werte[i].schluesselzeile.substr(schluessel.size());
    };
    // Only where the value changes: a field the user is in keeps its selection and cursor.
    const auto zeige_text = [](WTextBox& box, const std::string& text) {
        if (box.GetText() != text) box.SetText(text);
    };
    const auto zeige_kasten = [](WCheckBox& kasten, bool an) {
        if (kasten.GetChecked() != an) kasten.SetChecked(an);
    };
    zeige_text(*textb_nachkomma_parameter, wert(0, schluessel_parameter));
    zeige_text(*textb_nachkomma_ergebnis, wert(1, schluessel_ergebnis));
    zeige_kasten(*checkbox_sound, wert(2, schluessel_effekt) == "1");
    // One value drives two boxes: "1" ticks the colour design, anything else the standard colours,
    // so exactly one of them is ticked. The language below works the same way.
    const bool design = wert(3, schluessel_color) == "1";
    zeige_kasten(*checkbox_color_color, design);
    zeige_kasten(*checkbox_color_standard, !design);
    const bool deutsch = wert(4, schluessel_deutsch) == "1";
    zeige_kasten(*checkbox_sprache_deutsch, deutsch);
    zeige_kasten(*checkbox_sprache_englisch, !deutsch);
    // Called directly, because unchanged texts are not written and so may raise no Change event.
    // It also cuts a value above 10 that came from the settings.
    pruefe_kommastellen_optionen();
}

// Collects what the window shows at this moment. One box of each pair is enough, since the other
// is its opposite. The controls are used unchecked, so the window must exist.
Einstellungswerte Form2_ZVoptionen::einstellungswerte() const
{
    return einstellungswerte_von(textb_nachkomma_parameter->GetText(), textb_nachkomma_ergebnis->GetText(),
                                 checkbox_sound->GetChecked(), checkbox_color_color->GetChecked(),
                                 checkbox_sprache_deutsch->GetChecked());
}

void Form2_ZVoptionen::lese_farbeinstellung_optionen()
{
    farbmodus = lese_farbmodus();
}

void Form2_ZVoptionen::setze_farbschema_optionen(int modus)
{
    setze_fensterfarbe(*this, modus);
}

// Checks both boxes whichever one changed, because OK depends on both: "4" and an empty box
// disable it, "4" and "2" enable it. A value above 10 is shortened on the way.
void Form2_ZVoptionen::pruefe_kommastellen_optionen()
{
    bool gefuellt = true;
    for (WTextBox* box : {textb_nachkomma_parameter.get(), textb_nachkomma_ergebnis.get()}) {
        const WString text = box->GetText();
        gefuellt = gefuellt && !text.empty();
        const std::string gekuerzt = kuerze_kommastellen(text);
        if (gekuerzt != text) {
            // Written only on a difference, so a Change event raised by this finds a short text
            // and stops. The cursor then goes behind the last character, for "12" cut to "1" to
            // position 1.
            box->SetText(gekuerzt);
            box->SetSelection(static_cast<int>(gekuerzt.size()), static_cast<int>(gekuerzt.size()));
        }
    }
    cb_ok->SetEnabled(gefuellt);
}

bool Form2_ZVoptionen::pruefe_nachkomma_parameter(WObject*, WEventData*)
{
    // Digits first, so that the limit below is checked on a pure number: "7x" becomes "7" before
    // it is compared with 10.
    behalte_ziffern(*textb_nachkomma_parameter);
    pruefe_kommastellen_optionen();
    return false;
}

bool Form2_ZVoptionen::pruefe_nachkomma_ergebnis(WObject*, WEventData*)
{
    behalte_ziffern(*textb_nachkomma_ergebnis);
    pruefe_kommastellen_optionen();
    return false;
}

bool Form2_ZVoptionen::nimm_nur_ziffern(WObject*, WEventData* daten)
{
    // The boxes take digits only; control characters (backspace, Ctrl+V ...) pass.
    if (!daten || daten->character < 32) return false;
    // True uses the character up: "5" gives false and reaches the box, "x" gives true and does
    // not.
    return daten->character < '0' || daten->character > '9';
}

// Makes two check boxes act as a choice of one. Its own box is ticked again explicitly, because a
// click on a ticked box would otherwise leave both empty.
bool Form2_ZVoptionen::waehle_farbdesign(WObject*, WEventData*)
{
    checkbox_color_standard->SetChecked(false);
    checkbox_color_color->SetChecked(true);
    return false;
}

bool Form2_ZVoptionen::waehle_standardfarben(WObject*, WEventData*)
{
    checkbox_color_color->SetChecked(false);
    checkbox_color_standard->SetChecked(true);
    return false;
}

// The same pairing as for the colours: the other language goes off, and this one stays on even
// when it was clicked while ticked.
bool Form2_ZVoptionen::waehle_deutsch(WObject*, WEventData*)
{
    checkbox_sprache_englisch->SetChecked(false);
    checkbox_sprache_deutsch->SetChecked(true);
    return false;
}

bool Form2_ZVoptionen::waehle_englisch(WObject*, WEventData*)
{
    checkbox_sprache_deutsch->SetChecked(false);
    checkbox_sprache_englisch->SetChecked(true);
    return false;
}

bool Form2_ZVoptionen::bestaetige_optionen(WObject*, WEventData*)
{
    // Only while both boxes are filled, however the handler is reached: no empty value reaches the file.
    if (!cb_ok->GetEnabled()) return false;
    // Written beside the window's thread, after any OK before it; the values hold in this process from now
    // on.
    okschlange_.reihe_ein();
    const unsigned long long vormerkung = oeffnung_.bestaetige(einstellungswerte());
    // Remembered for merke_gesagt_optionen, which has to know the last save handed over when a
    // failure is told.
    letzte_vormerkung_ = vormerkung;
    // The number of the opening is copied now. Read when the result arrives, it could already
    // belong to a later opening.
    hintergrund_.gib_auf("einstellungen", "", [this, vormerkung, oeffnung = oeffnung_.nummer()] {
        // This part runs in the background and works with the number of the save, not with the
        // controls. The function it returns carries the outcome and the finished message back to
        // the window.
        const bool gespeichert = speichere_vorgemerkte_einstellungen(vormerkung);
        return [this, oeffnung, vormerkung, gespeichert,
                meldung = gespeichert ? "" : beschreibe_speicherfehler(::datei_einstellungen)] {
            nimm_ergebnis_optionen(oeffnung, vormerkung, gespeichert, meldung);
        };
    });
    return false;
}

// Receives the outcome of one save, perhaps long after its window was closed. If an OK fails and a
// later one has saved by the time the result arrives, the failure counts as overtaken and is not
// told. The shown values are compared with the last OK only if the window exists and the opening
// is the same, since einstellungswerte needs the controls.
void Form2_ZVoptionen::nimm_ergebnis_optionen(unsigned long long oeffnung, unsigned long long vormerkung,
                                              bool gespeichert, const std::string& meldung)
{
    // Asked when the result arrives, not when the save ended: a later save may have landed meanwhile.
    const bool ueberholt = !gespeichert && ist_spaeter_gespeichert(vormerkung, ::datei_einstellungen);
    // Ended by exit() (the display is gone): no window is touched any more, not even to take a box down;
    // only what stays true is told, on stderr, and once, as a box would tell it.
    if (WExeApplication::IsExiting()) {
        if (!gespeichert && !ueberholt && !ist_gesagt_optionen(vormerkung, meldung)) {
            merke_gesagt_optionen(meldung);
            std::fprintf(stderr, "%s\n", meldung.c_str());
        }
        return;
    }
    // Asked before the result changes what the window shows: a change typed after the last OK keeps it open.
    const bool zeigt_letztes_ok =
        IsValid() && oeffnung == oeffnung_.nummer() && oeffnung_.zeigt_letztes_ok(einstellungswerte());
    // The decision is made without touching a window and carried out separately, so the rules stay
    // in Okschlange and the effects in fuehre_aus_optionen.
    fuehre_aus_optionen(
        okschlange_.nimm_ergebnis(oeffnung, IsValid(), gespeichert, ueberholt, zeigt_letztes_ok), vormerkung,
        gespeichert, meldung);
}

// Carries out the decision in a fixed order: take over the file's values, take back outdated
// boxes, tell the result, close. The error box runs an event loop of its own, so the values must
// be settled before it opens.
void Form2_ZVoptionen::fuehre_aus_optionen(const Okfolge& folge, unsigned long long vormerkung,
                                           bool gespeichert, const std::string& meldung)
{
    if (folge.nimm_datei) {
        if (IsValid()) nimm_einstellungen_der_datei_optionen(vormerkung, gespeichert);
        // Also called when the window is gone and after a failure that still holds, so that the
        // main program follows what the file contains.
        if (nach_dem_speichern) nach_dem_speichern();
    }
    if (folge.nimm_meldung_zurueck) {
        // After a success the same failure is news again and may be told once more.
        gesagter_fehler_.clear();
        // Its only boxes tell failures: one still running is no longer true.
        WMessageBox::CloseAll(this);
    }
    switch (folge.meldung) {
    case Okfolge::Meldung::keine:
        break;
    case Okfolge::Meldung::zeile_frei:
        // An empty text takes the sentence in the main window's line back. Both callbacks are
        // optional and are tested before use.
        if (melde_ungefragt) melde_ungefragt("");
        break;
    case Okfolge::Meldung::zeile:
        if (melde_ungefragt) melde_ungefragt(meldung);
        break;
    case Okfolge::Meldung::fenster:
        zeige_fehler_optionen(vormerkung, meldung);
        break;
    }
    // A box of this window may still run: the close waits for it (WForm::Close).
    if (folge.schliesse) Close();
}

// A failure counts as told if the text is the same and the save was handed over before the
// telling. With saves 5, 6 and 7 handed over when 5 is told, the same text for 6 and 7 stays
// silent, but for 8 it is shown again, as the user pressed OK once more.
bool Form2_ZVoptionen::ist_gesagt_optionen(unsigned long long vormerkung, const std::string& meldung) const
{
    return meldung == gesagter_fehler_ && vormerkung <= gesagt_bis_;
}

void Form2_ZVoptionen::merke_gesagt_optionen(const std::string& meldung)
{
    gesagter_fehler_ = meldung;
    // The last save handed over, not the one that failed, so that those still waiting are covered
    // too.
    gesagt_bis_ = letzte_vormerkung_;
}

void Form2_ZVoptionen::zeige_fehler_optionen(unsigned long long vormerkung, const std::string& meldung)
{
    if (ist_gesagt_optionen(vormerkung, meldung)) return;
    // Noted before the box opens: a later result with the same failure arrives while it runs and
    // would otherwise open a second one.
    merke_gesagt_optionen(meldung);
    // Runs its own event loop: later results arrive inside it.
    WMessageBox::Message(this, meldung, Texttabelle::titel_fehler, MBError);
}

// Closes without saving, so changes since the last OK are dropped. Saves that an OK has handed
// over go on.
bool Form2_ZVoptionen::schliesse_optionen(WObject*, WEventData*)
{
    Close();
    return false;
}
