#pragma once
// The legend window: the units of measure the formulas use, one line each, in a fixed-pitch font.
#include "wclass/wclass.h"
#include "wclass/wmodelessdialog.h"

#include <memory>

class __Form5_ZVlegende_Base : public WModelessDialog
{
  public:
    __Form5_ZVlegende_Base() = default;
    ~__Form5_ZVlegende_Base() override;
    virtual void setze_tabreihenfolge_legende();

    // Empty while no window exists.
    std::unique_ptr<WListBox> lb_legende;
    std::unique_ptr<WCommandButton> cb_abbrechen;
    int farbmodus = 1;
};

class Form5_ZVlegende : public __Form5_ZVlegende_Base
{
  public:
    Form5_ZVlegende();
    ~Form5_ZVlegende() override;

    // False, changing nothing, when the window is open already.
    bool oeffne_legende(WForm* besitzer);
    // The colours as the settings hold in this process now; nothing while no window exists.
    void aktualisiere_farben_legende();

    bool behandle_erzeugen_legende(WObject* quelle, WEventData* daten);
    bool behandle_schliessen_legende(WObject* quelle, WEventData* daten);
    bool behandle_zerstoeren_legende(WObject* quelle, WEventData* daten);
    bool schliesse_legende(WObject* quelle, WEventData* daten);

  private:
    void verbinde_ereignisse_legende(bool verbinden);
    void initialisiere_legende();
    void setze_texte_legende();
    void fuelle_legende();
    void lese_farbeinstellung_legende();
    void setze_farbschema_legende(int modus);
};
