#include "dialogs/kleine_fenster.h"

#include "app/anwendung.h"
#include "app/form1_zalvano.h"

namespace {
// Closing a small window destroys only its window; the program ends only with the main window.
bool schliesse_kleines_fenster(WForm& fenster)
{
    fenster.Destroy();
    if (static_cast<WForm*>(hauptfenster) == &fenster) WExeApplication::Quit(0);
    return true;
}

template <class F> bool lade(F& fenster, WForm* parent, const char* ressource, const char* titel, int breite, int hoehe)
{
    if (fenster.IsValid()) return false;
    WVorlage v;
    v.text = titel;
    v.breite = breite;
    v.hoehe = hoehe;
    (void)ressource;
    if (!fenster.LoadWindow(parent, v)) return false;
    fenster.Show();
    return true;
}
} // namespace

Form2_ZVoptionen::Form2_ZVoptionen()
{
    SetEventHandler(CloseEvent, this, &Form2_ZVoptionen::behandle_schliessen_optionen);
    SetEventHandler(CreateEvent, this, &Form2_ZVoptionen::behandle_erzeugen_optionen);
}
Form2_ZVoptionen::~Form2_ZVoptionen() = default;
bool Form2_ZVoptionen::behandle_schliessen_optionen(WObject*, WEventData*) { return schliesse_kleines_fenster(*this); }
bool Form2_ZVoptionen::behandle_erzeugen_optionen(WObject*, WEventData*) { return false; }

Form3_ZVhilfe::Form3_ZVhilfe()
{
    SetEventHandler(CloseEvent, this, &Form3_ZVhilfe::behandle_schliessen_hilfe);
    SetEventHandler(CreateEvent, this, &Form3_ZVhilfe::behandle_erzeugen_hilfe);
}
Form3_ZVhilfe::~Form3_ZVhilfe() = default;
bool Form3_ZVhilfe::behandle_schliessen_hilfe(WObject*, WEventData*) { return schliesse_kleines_fenster(*this); }
bool Form3_ZVhilfe::behandle_erzeugen_hilfe(WObject*, WEventData*) { return false; }

Form4_ZVinfo::Form4_ZVinfo()
{
    SetEventHandler(CloseEvent, this, &Form4_ZVinfo::behandle_schliessen_info);
    SetEventHandler(CreateEvent, this, &Form4_ZVinfo::behandle_erzeugen_info);
}
Form4_ZVinfo::~Form4_ZVinfo() = default;
bool Form4_ZVinfo::behandle_schliessen_info(WObject*, WEventData*) { return schliesse_kleines_fenster(*this); }
bool Form4_ZVinfo::behandle_erzeugen_info(WObject*, WEventData*) { return false; }

Form5_ZVlegende::Form5_ZVlegende()
{
    SetEventHandler(CloseEvent, this, &Form5_ZVlegende::behandle_schliessen_legende);
    SetEventHandler(CreateEvent, this, &Form5_ZVlegende::behandle_erzeugen_legende);
}
Form5_ZVlegende::~Form5_ZVlegende() = default;
bool Form5_ZVlegende::behandle_schliessen_legende(WObject*, WEventData*) { return schliesse_kleines_fenster(*this); }
bool Form5_ZVlegende::behandle_erzeugen_legende(WObject*, WEventData*) { return false; }

bool lade_optionen(Form2_ZVoptionen& f, WForm* parent)
{
    return lade(f, parent, "ID_Form2_ZVoptionen", "Optionen", 220, 160);
}
bool lade_hilfe(Form3_ZVhilfe& f, WForm* parent) { return lade(f, parent, "ID_Form3_ZVhilfe", "Hilfe", 300, 260); }
bool lade_info(Form4_ZVinfo& f, WForm* parent) { return lade(f, parent, "ID_Form4_ZVinfo", "Info", 240, 160); }
bool lade_legende(Form5_ZVlegende& f, WForm* parent)
{
    return lade(f, parent, "ID_Form5_ZVlegende", "Legende", 260, 300);
}
