#pragma once
// The options window: decimal places, sound, colour design and language; the only writer of "zalv.ini".
#include "files/hintergrund.h"
#include "files/zeilenliste.h"
#include "wclass/wcheckbox.h"
#include "wclass/wclass.h"
#include "wclass/wmodelessdialog.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class __Form2_ZVoptionen_Base : public WModelessDialog
{
  public:
    __Form2_ZVoptionen_Base() = default;
    ~__Form2_ZVoptionen_Base() override;
    virtual void setze_tabreihenfolge_optionen();

    // Empty while no window exists.
    std::unique_ptr<WTextBox> textb_nachkomma_parameter, textb_nachkomma_ergebnis;
    std::unique_ptr<WCheckBox> checkbox_sound, checkbox_color_color, checkbox_color_standard;
    std::unique_ptr<WCommandButton> cb_ok, cb_abbrechen;
    std::unique_ptr<WLabel> label_einstellen_nachkomma, label_nachkomma_parameter, label_nachkomma_ergebnis,
        label_einstellung_sound, label_sound_effekt, label_color_color, label_color_standard, label_color,
        label_sprache;
    std::unique_ptr<WCheckBox> checkbox_sprache_deutsch, checkbox_sprache_englisch;
    std::unique_ptr<WLabel> label_sprache_deutsch, label_sprache_englisch;
};

class Form2_ZVoptionen : public __Form2_ZVoptionen_Base
{
  public:
    Form2_ZVoptionen();
    ~Form2_ZVoptionen() override;

    // False, changing nothing, when the window is open already.
    bool oeffne_optionen(WForm* besitzer);

    bool behandle_erzeugen_optionen(WObject* quelle, WEventData* daten);
    bool behandle_schliessen_optionen(WObject* quelle, WEventData* daten);
    bool behandle_zerstoeren_optionen(WObject* quelle, WEventData* daten);
    bool pruefe_nachkomma_parameter(WObject* quelle, WEventData* daten);
    bool pruefe_nachkomma_ergebnis(WObject* quelle, WEventData* daten);
    bool nimm_nur_ziffern(WObject* quelle, WEventData* daten);
    bool waehle_farbdesign(WObject* quelle, WEventData* daten);
    bool waehle_standardfarben(WObject* quelle, WEventData* daten);
    bool waehle_deutsch(WObject* quelle, WEventData* daten);
    bool waehle_englisch(WObject* quelle, WEventData* daten);
    bool bestaetige_optionen(WObject* quelle, WEventData* daten);
    bool schliesse_optionen(WObject* quelle, WEventData* daten);

    // Shows the settings as they hold in this process. Neu: what the user changed in this opening stays, and
    // only the values left as shown take what holds now.
    void lese_einstellungen_optionen(const std::filesystem::path& datei, bool behalte_geaendertes = false);
    void lese_farbeinstellung_optionen();
    void setze_farbschema_optionen(int modus);

    int farbmodus = 1;
    // Where the result of a save goes whose opening is gone (closed, or opened anew): the main window's
    // line. Empty text: saved.
    std::function<void(const std::string&)> melde_ungefragt;

  private:
    // OK's write runs beside the window's thread; the window closes once it is done. Each opening counts
    // anew: a result tells only the opening whose OK handed over its write.
    bool speichert_ = false;
    unsigned long long oeffnung_ = 0;
    Hintergrundauftraege hintergrund_;
    // The five values as this opening showed them, or as they held when it last took them anew: OK writes
    // over the file only those the user changed since.
    std::vector<Iniwert> gezeigt_;
    std::vector<Iniwert> einstellungswerte() const;
    void zeige_einstellungswerte(const std::vector<Iniwert>& werte);
    void erzeuge_steuerelemente_optionen();
    void verbinde_ereignisse_optionen(bool verbinden);
    bool initialisiere_optionen();
    void pruefe_kommastellen_optionen();
};

// A decimal-places text above 10 is cut after its first character ("15" -> "1"); any other text stays.
std::string kuerze_kommastellen(std::string_view text);
