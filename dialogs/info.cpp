/*
 * Shows product name, version, logo and address in a small modeless window that is built on its
 * Create event and emptied on Destroy. The Create handler makes the controls from a fixed
 * template, then moves the parts of the product name together by their measured widths, and at
 * last sets texts, colours and the logo that fits the colour mode. The same reading and setting of
 * colours runs again through aktualisiere_farben_info when the settings change while the window is
 * open. farbmodus and logo keep what was last applied.
 */
#include "dialogs/info.h"

#include "dialogs/fensterrahmen.h"
#include "framework/texte/texttabelle.h"
#include "wclass/wbitmapressourcen.h"

namespace {

using Zeile = WEventGenerator::TableEntry<Form4_ZVinfo>;

const Zeile tabelle_fenster[] = {{CreateEvent, &Form4_ZVinfo::behandle_erzeugen_info},
                                 {CloseEvent, &Form4_ZVinfo::behandle_schliessen_info},
                                 {DestroyEvent, &Form4_ZVinfo::behandle_zerstoeren_info},
                                 {NullEvent, nullptr}};
const Zeile tabelle_abbrechen[] = {{ClickEvent, &Form4_ZVinfo::schliesse_info}, {NullEvent, nullptr}};

// Bitmap resources for colour mode 1 and for the other modes. That pictb_1 also has 108 as its
// control number has nothing to do with it.
constexpr int logo_design = 108, logo_standard = 109;

template <class T> void binde(std::unique_ptr<T>& steuerelement, WForm* fenster, WVorlage v)
{
    steuerelement = std::make_unique<T>();
    steuerelement->LoadWindow(fenster, v);
}

} // namespace

__Form4_ZVinfo_Base::~__Form4_ZVinfo_Base()
{
    if (IsValid()) Destroy();
}

void __Form4_ZVinfo_Base::setze_tabreihenfolge_info()
{
    SetTabOrder({label_www_link.get(), cb_abbrechen.get(), label_1.get(), label_2.get(), label_3.get(),
                 label_6.get(), pictb_1.get()});
}

Form4_ZVinfo::Form4_ZVinfo()
{
    AddEventHandlers(tabelle_fenster, this);
}

Form4_ZVinfo::~Form4_ZVinfo()
{
    // Here, not in the base: the Destroy handler needs the whole object.
    if (IsValid()) Destroy();
    // After Destroy, so that the Destroy handler can still be reached and releases the controls.
    RemoveEventHandlers(tabelle_fenster, this);
}

bool Form4_ZVinfo::oeffne_info(WForm* besitzer)
{
    WVorlage v;
    v.text = Texttabelle::titel_info;
    v.breite = 264;
    v.hoehe = 98;
    return LoadWindow(besitzer, v);
}

bool Form4_ZVinfo::behandle_erzeugen_info(WObject*, WEventData*)
{
    CenterWindow();
    SetFont("8.MS Sans Serif.Bold");
    SetName("Form4_ZVinfo");
    // This label gets its text here, because setze_texte_info does not set it.
    binde(label_www_link, this,
          {101, 8, 86, 105, 8, Texttabelle::hilfe_homepage, false, true, StilZentriert});
    binde(cb_abbrechen, this, {102, 123, 80, 134, 14});
    // The product name in its two colours, then the version.
    binde(label_1, this, {103, 8, 5, 41, 12, "Zal"});
    // The left edges of label_2 and label_3 are starting values; reihe_produktnamen_info replaces
    // them.
    binde(label_2, this, {104, 50, 5, 23, 12, "vano"});
    binde(label_3, this, {105, 76, 5, 17, 12, "1.0"});
    binde(label_6, this, {107, 12, 25, 111, 60});
    binde(pictb_1, this, {108, 129, 5, 134, 61});

    label_www_link->SetFont("8.Arial,Underline");
    label_www_link->SetForeColor({0, 0, 255});
    label_www_link->SetAutoSize(true);
    label_www_link->SetName("label_www_link");
    cb_abbrechen->SetFont("8.Arial");
    cb_abbrechen->SetName("cb_abbrechen");
    label_1->SetFont("12.MS Sans Serif.Bold");
    label_1->SetForeColor({0, 0, 255});
    label_1->SetAutoSize(true);
    label_1->SetName("label_1");
    label_2->SetFont("12.MS Sans Serif.Bold");
    label_2->SetForeColor({255, 0, 0});
    label_2->SetAutoSize(true);
    label_2->SetName("label_2");
    label_3->SetFont("12.MS Sans Serif.Bold");
    label_3->SetAutoSize(true);
    label_3->SetName("label_3");
    // Has to follow the fonts, texts and automatic sizes of the three labels, since it works with
    // their final widths.
    reihe_produktnamen_info();
    label_6->SetFont("8.Arial");
    label_6->SetName("label_6");
    // A first picture; initialisiere_info puts the one for the current mode in its place before
    // the window is shown.
    pictb_1->SetBitmap(lade_bitmap(logo_design));
    logo = logo_design;
    pictb_1->SetName("pictb_1");

    verbinde_ereignisse_info(true);
    setze_tabreihenfolge_info();
    initialisiere_info();
    Show();
    return false;
}

// Places label_2 and label_3 from left to right by measured width. If label_1 starts at 12 and is
// 50 wide, label_2 goes to 62; if that is 30 wide, label_3 goes to 92 plus the gap. Top edges and
// sizes stay as they were.
void Form4_ZVinfo::reihe_produktnamen_info()
{
    // Our fonts are wider than the original ones: the two halves of the name must touch, whatever the font.
    const WRect r1 = label_1->GetRectangle();
    WRect r2 = label_2->GetRectangle();
    r2.left = r1.left + r1.width;
    label_2->SetRectangle(r2);
    WRect r3 = label_3->GetRectangle();
    // The same gap as in the template, where label_2 ends at 50 + 23 = 73 and label_3 starts at
    // 76; converted, because the rectangles are not in dialog units.
    r3.left = r2.left + r2.width + dialogeinheiten_x(3);
    label_3->SetRectangle(r3);
}

bool Form4_ZVinfo::behandle_schliessen_info(WObject*, WEventData*)
{
    return schliesse_kleines_fenster(*this);
}

bool Form4_ZVinfo::behandle_zerstoeren_info(WObject*, WEventData*)
{
    // While the button still exists; after its reset there would be nothing left to disconnect
    // from.
    verbinde_ereignisse_info(false);
    label_www_link.reset();
    cb_abbrechen.reset();
    label_1.reset();
    label_2.reset();
    label_3.reset();
    label_6.reset();
    pictb_1.reset();
    return false;
}

bool Form4_ZVinfo::schliesse_info(WObject*, WEventData*)
{
    Close();
    return false;
}

void Form4_ZVinfo::verbinde_ereignisse_info(bool verbinden)
{
    // The web address opens nothing, so it needs no handlers.
    if (!cb_abbrechen) return;
    if (verbinden)
        cb_abbrechen->AddEventHandlers(tabelle_abbrechen, this);
    else
        cb_abbrechen->RemoveEventHandlers(tabelle_abbrechen, this);
}

void Form4_ZVinfo::initialisiere_info()
{
    setze_texte_info();
    label_www_link->SetVisible(true);
    lese_farbeinstellung_info();
    setze_farbschema_info(farbmodus);
}

void Form4_ZVinfo::setze_texte_info()
{
    SetText(Texttabelle::titel_info);
    label_6->SetText(Texttabelle::info_anschrift);
    cb_abbrechen->SetText(Texttabelle::knopf_schliessen);
}

void Form4_ZVinfo::aktualisiere_farben_info()
{
    if (!IsValid()) return;
    lese_farbeinstellung_info();
    setze_farbschema_info(farbmodus);
}

void Form4_ZVinfo::lese_farbeinstellung_info()
{
    farbmodus = lese_farbmodus();
}

// When setze_fensterfarbe returns false, logo and picture stay as they are, so the number keeps
// matching the bitmap shown. Otherwise mode 1 gives 108 and any other mode 109.
void Form4_ZVinfo::setze_farbschema_info(int modus)
{
    if (!setze_fensterfarbe(*this, modus)) return;
    logo = modus == 1 ? logo_design : logo_standard;
    pictb_1->SetBitmap(lade_bitmap(logo));
}
