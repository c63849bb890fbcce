#pragma once
// The help window: the operating instructions, read-only, with the maker's addresses below.
#include "wclass/wclass.h"
#include "wclass/wmodelessdialog.h"

#include <memory>

class __Form3_ZVhilfe_Base : public WModelessDialog
{
  public:
    __Form3_ZVhilfe_Base() = default;
    ~__Form3_ZVhilfe_Base() override;
    virtual void setze_tabreihenfolge_hilfe();

    // Empty while no window exists.
    std::unique_ptr<WRichTextBox> h_rtb_1;
    std::unique_ptr<WLabel> h_label_homepage;
    std::unique_ptr<WLabel> h_label_email;
    std::unique_ptr<WCommandButton> cb_abbrechen;
};

class Form3_ZVhilfe : public __Form3_ZVhilfe_Base
{
  public:
    Form3_ZVhilfe();
    ~Form3_ZVhilfe() override;

    // False, changing nothing, when the window is open already.
    bool oeffne_hilfe(WForm* besitzer);
    // The colours as the settings hold in this process now; nothing while no window exists.
    void aktualisiere_farben_hilfe();

    bool behandle_erzeugen_hilfe(WObject* quelle, WEventData* daten);
    bool behandle_schliessen_hilfe(WObject* quelle, WEventData* daten);
    bool behandle_zerstoeren_hilfe(WObject* quelle, WEventData* daten);
    bool schliesse_hilfe(WObject* quelle, WEventData* daten);

    int farbmodus = 1;

  private:
    void verbinde_ereignisse_hilfe(bool verbinden);
    void initialisiere_hilfe();
    void setze_knopftext_hilfe();
    void setze_texte_hilfe();
    void lese_farbeinstellung_hilfe();
    void setze_farbschema_hilfe(int modus);
};

// What the help window shows: the heading, a line feed and the operating instructions.
WString hilfetext();
