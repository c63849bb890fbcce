#pragma once
// The options window: decimal places, sound, colour design and language; the only writer of "zalv.ini".
#include "dialogs/okschlange.h"
#include "files/einstellungen.h"
#include "files/hintergrund.h"
#include "files/zeilenliste.h"
#include "wclass/wcheckbox.h"
#include "wclass/wclass.h"
#include "wclass/wmodelessdialog.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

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

    // The settings as they hold in this process now, all five, as this opening takes them.
    void nimm_einstellungen_optionen();
    // After a save of this process landed or failed: what the file holds, where the value is not the user's
    // (Einstellungsoeffnung::nimm_datei).
    void nimm_einstellungen_der_datei_optionen(unsigned long long vormerkung, bool gespeichert);
    void lese_farbeinstellung_optionen();
    void setze_farbschema_optionen(int modus);

    int farbmodus = 1;
    // The main window's line: a failed save whose opening is gone (closed, or opened anew), and every save
    // that worked (empty text), which takes the line's sentence back.
    std::function<void(const std::string&)> melde_ungefragt;
    // After a save landed, and after a failure that is still true: the main window takes the file's values
    // again.
    std::function<void()> nach_dem_speichern;

  private:
    // OK's write runs beside the window's thread; each OK saves after the one before (okschlange_), and a
    // result tells only the opening whose OK handed it over. What the opening took and which values its OKs
    // handed over: oeffnung_.
    Einstellungsoeffnung oeffnung_;
    Okschlange okschlange_;
    Hintergrundauftraege hintergrund_;
    // A failure's box: the sentence it told last, and the latest OK handed over when it showed; a failure
    // of an OK before that with the same sentence was seen already (a double-click). While one runs, a later
    // save that lands makes it untrue, and it goes.
    unsigned long long letzte_vormerkung_ = 0, gesagt_bis_ = 0;
    std::string gesagter_fehler_;
    void nimm_ergebnis_optionen(unsigned long long oeffnung, unsigned long long vormerkung, bool gespeichert,
                                const std::string& meldung);
    void fuehre_aus_optionen(const Okfolge& folge, unsigned long long vormerkung, bool gespeichert,
                             const std::string& meldung);
    void zeige_fehler_optionen(unsigned long long vormerkung, const std::string& meldung);
    // Whether a box or, at the end, stderr told this failure already for an OK up to vormerkung.
    bool ist_gesagt_optionen(unsigned long long vormerkung, const std::string& meldung) const;
    void merke_gesagt_optionen(const std::string& meldung);
    Einstellungswerte einstellungswerte() const;
    void zeige_einstellungswerte(const Einstellungswerte& werte);
    void erzeuge_steuerelemente_optionen();
    void verbinde_ereignisse_optionen(bool verbinden);
    bool initialisiere_optionen();
    void pruefe_kommastellen_optionen();
};

// A decimal-places text above 10 is cut after its first character ("15" -> "1"); any other text stays.
std::string kuerze_kommastellen(std::string_view text);
