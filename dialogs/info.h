#pragma once
// The information window: product name and version, the maker's logo, address block and web address.
#include "wclass/wclass.h"
#include "wclass/wmodelessdialog.h"

#include <memory>

class __Form4_ZVinfo_Base : public WModelessDialog
{
  public:
    __Form4_ZVinfo_Base() = default;
    ~__Form4_ZVinfo_Base() override;
    virtual void setze_tabreihenfolge_info();

    // Empty while no window exists.
    std::unique_ptr<WLabel> label_www_link;
    std::unique_ptr<WCommandButton> cb_abbrechen;
    std::unique_ptr<WLabel> label_1, label_2, label_3, label_6;
    std::unique_ptr<WPictureBox> pictb_1;
};

class Form4_ZVinfo : public __Form4_ZVinfo_Base
{
  public:
    Form4_ZVinfo();
    ~Form4_ZVinfo() override;

    // False, changing nothing, when the window is open already.
    bool oeffne_info(WForm* besitzer);
    // The colours as the settings hold in this process now; nothing while no window exists.
    void aktualisiere_farben_info();

    bool behandle_erzeugen_info(WObject* quelle, WEventData* daten);
    bool behandle_schliessen_info(WObject* quelle, WEventData* daten);
    bool behandle_zerstoeren_info(WObject* quelle, WEventData* daten);
    bool schliesse_info(WObject* quelle, WEventData* daten);

    int farbmodus = 1;
    int logo = 108; // the bitmap resource shown in pictb_1

  private:
    void verbinde_ereignisse_info(bool verbinden);
    void initialisiere_info();
    void setze_texte_info();
    void lese_farbeinstellung_info();
    void setze_farbschema_info(int modus);
    void reihe_produktnamen_info();
};
