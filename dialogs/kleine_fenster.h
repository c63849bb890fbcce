#pragma once
// The four small windows: modeless children of the main window, created by their menu command and
// destroyed by their own Close handler; the objects live as long as the main window.
#include "wclass/wclass.h"

class Form2_ZVoptionen : public WForm
{
  public:
    Form2_ZVoptionen();
    ~Form2_ZVoptionen() override;
    bool behandle_schliessen_optionen(WObject* quelle, WEventData* daten);
    bool behandle_erzeugen_optionen(WObject* quelle, WEventData* daten);
};

class Form3_ZVhilfe : public WForm
{
  public:
    Form3_ZVhilfe();
    ~Form3_ZVhilfe() override;
    bool behandle_schliessen_hilfe(WObject* quelle, WEventData* daten);
    bool behandle_erzeugen_hilfe(WObject* quelle, WEventData* daten);
};

class Form4_ZVinfo : public WForm
{
  public:
    Form4_ZVinfo();
    ~Form4_ZVinfo() override;
    bool behandle_schliessen_info(WObject* quelle, WEventData* daten);
    bool behandle_erzeugen_info(WObject* quelle, WEventData* daten);
};

class Form5_ZVlegende : public WForm
{
  public:
    Form5_ZVlegende();
    ~Form5_ZVlegende() override;
    bool behandle_schliessen_legende(WObject* quelle, WEventData* daten);
    bool behandle_erzeugen_legende(WObject* quelle, WEventData* daten);
};

// Create the window as a modeless child of parent; false when it exists already or cannot be made.
bool lade_optionen(Form2_ZVoptionen& fenster, WForm* parent);
bool lade_hilfe(Form3_ZVhilfe& fenster, WForm* parent);
bool lade_info(Form4_ZVinfo& fenster, WForm* parent);
bool lade_legende(Form5_ZVlegende& fenster, WForm* parent);
