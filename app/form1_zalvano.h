#pragma once
// The main window object: every control of the main window, the four small windows, the three picture
// libraries and the calculation state that the framework, the dispatchers and every formula share.
#include "dialogs/kleine_fenster.h"
#include "files/hintergrund.h"
#include "files/notizen.h"
#include "files/verlauf.h"
#include "pictures/bildbibliotheken.h"
#include "wclass/wclass.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

class __Form1_Zalvano_Base : public WForm
{
  public:
    __Form1_Zalvano_Base();
    ~__Form1_Zalvano_Base() override;
    virtual void setze_tabreihenfolge();

    WMenu* menue = nullptr;
    WPopupMenu* menue_programm = nullptr;
    WMenuItem *menue_hilfe = nullptr, *menue_komplettliste = nullptr, *menue_legende = nullptr,
              *menue_optionen = nullptr, *menue_rechner = nullptr, *menue_beenden = nullptr;
    WPopupMenu* menue_suchen = nullptr;
    WMenuItem *menue_suche_mathematik = nullptr, *menue_suche_physik = nullptr, *menue_suche_chemie = nullptr,
              *menue_suche_informatik = nullptr, *menue_suche_biologie = nullptr,
              *menue_suche_beruf = nullptr;
    WPopupMenu* menue_impressum = nullptr;
    WMenuItem* menue_info = nullptr;

    WListBox *lb_mathematik = nullptr, *lb_physik = nullptr, *lb_chemie = nullptr, *lb_informatik = nullptr,
             *lb_biologie = nullptr;
    WLabel *label_mathematik = nullptr, *label_chemie = nullptr, *label_physik = nullptr,
           *label_informatik = nullptr, *label_biologie = nullptr;
    Form2_ZVoptionen* fenster_optionen = nullptr;
    Form3_ZVhilfe* fenster_hilfe = nullptr;
    Form4_ZVinfo* fenster_info = nullptr;
    WRichTextBox* Richtextfeld_1 = nullptr;
    WFindReplaceDialog* suchdialog = nullptr;
    WLabel* label_ueber_suchen_rtb = nullptr;
    WMediaPlayer* mediapl_1 = nullptr;
    Form5_ZVlegende* fenster_legende = nullptr;
    WVScrollBar* vscroll_1 = nullptr;
    WTextBox *textb_parameter_1 = nullptr, *textb_parameter_2 = nullptr, *textb_parameter_3 = nullptr,
             *textb_parameter_4 = nullptr, *textb_parameter_5 = nullptr, *textb_parameter_6 = nullptr,
             *textb_parameter_7 = nullptr;
    WTextBox* textb_ergebnis = nullptr;
    WGroupBox *groupb_1 = nullptr, *groupb_2 = nullptr;
    WLabel* label_formel_ = nullptr;
    WLabel *label_parameter_1 = nullptr, *label_parameter_2 = nullptr, *label_parameter_3 = nullptr,
           *label_parameter_4 = nullptr, *label_parameter_5 = nullptr, *label_parameter_6 = nullptr,
           *label_parameter_7 = nullptr;
    WLabel* label_ergebnis_1 = nullptr;
    WPictureBox *pictb_parameter_1 = nullptr, *pictb_parameter_2 = nullptr, *pictb_parameter_3 = nullptr,
                *pictb_parameter_4 = nullptr, *pictb_parameter_7 = nullptr, *pictb_parameter_5 = nullptr,
                *pictb_parameter_6 = nullptr;
    WLabel* label_parametereingabe = nullptr;
    WLabel* label_ergebnis_2 = nullptr;
    WPictureBox* pictb_1 = nullptr;
    WLabel* label_formel_umstellen = nullptr;
    WLabel *label_symbol_1 = nullptr, *label_symbol_2 = nullptr, *label_symbol_3 = nullptr,
           *label_symbol_4 = nullptr, *label_symbol_5 = nullptr, *label_symbol_6 = nullptr,
           *label_symbol_7 = nullptr, *label_symbol_ergebnis = nullptr;
    WLabel* label_formelname = nullptr;
    WCommandButton *cb_zurueck = nullptr, *cb_vor = nullptr;
    WFrame* frame_1 = nullptr;
    WOptionButton *optb_fumstellen_6 = nullptr, *optb_fumstellen_7 = nullptr, *optb_fumstellen_8 = nullptr,
                  *optb_fumstellen_9 = nullptr, *optb_fumstellen_10 = nullptr, *optb_fumstellen_11 = nullptr,
                  *optb_fumstellen_12 = nullptr, *optb_fumstellen_13 = nullptr, *optb_fumstellen_14 = nullptr,
                  *optb_fumstellen_15 = nullptr, *optb_fumstellen_1 = nullptr, *optb_fumstellen_2 = nullptr,
                  *optb_fumstellen_3 = nullptr, *optb_fumstellen_4 = nullptr, *optb_fumstellen_5 = nullptr;
    WListBox* lb_beruf = nullptr;
    WLabel* label_beruf = nullptr;
    WLabel* label_1 = nullptr;
    WCommandButton *cb_mathematik = nullptr, *cb_physik = nullptr, *cb_chemie = nullptr,
                   *cb_informatik = nullptr, *cb_biologie = nullptr, *cb_beruf = nullptr;
    WFrame *frame_2 = nullptr, *frame_3 = nullptr, *frame_4 = nullptr;
    WLabel *label_symbol_optionsbutton_1 = nullptr, *label_symbol_optionsbutton_2 = nullptr,
           *label_symbol_optionsbutton_3 = nullptr, *label_symbol_optionsbutton_4 = nullptr,
           *label_symbol_optionsbutton_5 = nullptr, *label_symbol_optionsbutton_6 = nullptr,
           *label_symbol_optionsbutton_7 = nullptr, *label_symbol_optionsbutton_8 = nullptr,
           *label_symbol_optionsbutton_9 = nullptr, *label_symbol_optionsbutton_10 = nullptr,
           *label_symbol_optionsbutton_11 = nullptr, *label_symbol_optionsbutton_12 = nullptr,
           *label_symbol_optionsbutton_13 = nullptr, *label_symbol_optionsbutton_14 = nullptr,
           *label_symbol_optionsbutton_15 = nullptr;
    WCommandButton* cb_reset = nullptr;
    WOptionButton *optb_vorzeichen_minus = nullptr, *optb_vorzeichen_plus = nullptr;
    WLabel* label_parameter_vorzeichen = nullptr;
    WGroupBox* groupb_3 = nullptr;
    WCommandButton* cb_drucken = nullptr;
    WPrintDialog* druckdialog = nullptr;
    WLabel* label_notizen = nullptr;
    WRichTextBox* rtb_notizen = nullptr;
    WMessageLine* label_speicherzeile = nullptr;

    // Indexed access to the rows (1 to 7) and the option buttons (1 to 15); nullptr out of range.
    WTextBox* parameterbox(int k) const;
    WLabel* parameterlabel(int k) const;
    WLabel* symbollabel(int k) const; // 8 = result row
    WPictureBox* parametericon(int k) const;
    WOptionButton* optionsbutton(int k) const;
    WLabel* optionssymbol(int k) const;
    WListBox* fachliste(int gruppe) const;
    WLabel* fachlabel(int gruppe) const;
};

class Form1_Zalvano : public __Form1_Zalvano_Base
{
  public:
    Form1_Zalvano();
    ~Form1_Zalvano() override;

    dll_zv bildbibliothek_1;
    dll_zv_e bildbibliothek_2;
    dll_zv_b bildbibliothek_3;

    int such_start = 0;
    int such_trefferzeile = 0;
    int suche_in_fach[6] = {0, 0, 0, 0, 0, 0};
    std::string formelname;
    int kommastellen_parameter = 2;
    int kommastellen_ergebnis = 2;
    int soundeffekt = 1;
    int farbmodus = 1;
    int gewaehlte_option = 1;
    // Of option k's caption, the bytes in front of its Greek letter; 0: the letter stands behind it.
    std::size_t optionsbuchstabe_nach[16] = {};
    int anzahl_parameterzeilen = 0;
    int fachgruppe = 0;
    int eingabemodus = 4;
    bool flag_bild_neu = false;
    bool vorzeichen_plus = true;
    bool flag_beschriftung = true;
    bool flag_zeilen_neu = false;
    bool flag_optionen_neu = false;
    double ergebniswert = 0.0;
    bool verlauf_aufzeichnen = true;
    int verlauf_eintrag = 0;
    Verlaufsdatei verlaufsdatei; // "zalv_log.log" of the working folder, and what its line has told
    // The entry the history's writes go to, kept by the background's jobs: one opened after a key waits for
    // the entry made before it. verlauf_eintrag follows it as their results arrive.
    int geschriebener_verlaufseintrag = 0;
    // "<<" and ">>" wait for no save: they see the history as its file holds it, or, while a save runs, as
    // the last job of this window that ran left it, each with the changes handed over since applied in
    // memory, in their order. What that job left, its entry and the number of its change, kept by the jobs
    // under a small lock of their own that no I/O holds.
    std::mutex verlauf_stand_mutex;
    std::optional<std::string> verlauf_stand;
    int verlauf_stand_eintrag = 0;
    unsigned long long verlauf_ausgefuehrt = 0;
    struct Verlaufsuebergabe
    {
        unsigned long long nummer;
        unsigned schritt; // verlauf_schritte at the hand-over
        std::string art;
        Verlaufsaenderung aenderung;
    };
    std::vector<Verlaufsuebergabe> verlauf_uebergeben; // handed over, its result not yet arrived
    unsigned long long verlauf_uebergaben = 0;
    // Steps taken: a result handed over before a step leaves the entry and buttons the step set.
    unsigned verlauf_schritte = 0;

    // Set when the start-up must end the program (work area too small): the exit code travels back to
    // the run driver instead of ending the process from inside the window's construction.
    int start_abbruch_code = 0;
    // Set once the notes box holds the file's notes; only then does the end save them back.
    bool notizen_geladen = false;
    // The notes, whether they were edited since loaded or last saved, and where they are kept now: the
    // line, the close's box, the end and the next start say it.
    Notizenablage notizenablage;
    WTimer notizen_zeitgeber; // saves shortly after typing pauses
    // Changes typed into the notes box, counted on the window's thread: a save hands on the count of the
    // text it takes, and the notes' record learns of an edit from a count newer than the last one it was
    // told of (notizen_gemeldet, under the file layer's lock). So a key after a pause took its text is
    // an edit for the next save, never one booked as saved by a save that lacks it.
    unsigned long long notizen_aenderungen = 0;
    unsigned long long notizen_gemeldet = 0;
    void melde_notizaenderungen(unsigned long long bis);
    // True while a recalculation runs: no event starts another one inside it.
    bool in_neuberechnung = false;
    // Recalculations run so far (for tests: a typed key recalculates twice, a refused one once).
    long anzahl_neuberechnungen = 0;
    // The formula id of the last picture request (for tests: the picture the calculation asks for).
    std::string letzte_kennung;
    // The formula id whose picture pictb_1 shows; empty while it shows anything else.
    std::string kennung_im_bild;

    // Window events
    bool behandle_erzeugen_hauptfenster(WObject* quelle, WEventData* daten);
    bool behandle_schliessen_hauptfenster(WObject* quelle, WEventData* daten);
    bool behandle_zerstoeren_hauptfenster(WObject* quelle, WEventData* daten);
    bool behandle_aktivieren_hauptfenster(WObject* quelle, WEventData* daten);
    // Lays the line under the notes out again at every change of the window's size.
    bool behandle_groesse_hauptfenster(WObject* quelle, WEventData* daten);
    void verbinde_ereignistabellen(bool anhaengen);
    bool lade_hauptfenster(WForm* parent);

    // Settings, notes and colours of the main window (each reader takes "zalv.ini" as it holds in this
    // process now, lese_geltende_einstellungen)
    void lese_kommastellen();
    void lese_soundeinstellung();
    void lese_farbeinstellung();
    void setze_farbschema(int modus);
    void aktualisiere_farben();
    // After a settings save landed or failed: decimals, sound and colours as the file holds them, at once,
    // in this window and in every open small window, not only at the next activation or opening.
    void nimm_einstellungen_der_datei();
    // zufluchtsordner: where the notes of any folder may have gone as a last resort, looked up once.
    void lade_notizen(const std::vector<std::filesystem::path>& zufluchtsordner);
    void speichere_notizen();
    bool speichere_notizen_beim_ende();
    // Ended from outside (signal, lost display) or torn down without the close: one try, told on stderr.
    void sichere_notizen_beim_ende();
    // Saves edited notes; nullopt when there was nothing to save.
    std::optional<Notizenablage::Ergebnis> sichere_notizen();
    bool speichere_notizen_vor_dem_schliessen();
    bool merke_notizaenderung(WObject* quelle, WEventData* daten);
    // A save the user did not ask for (the notes at a pause, the history) or no longer waits for (the
    // settings of an options window closed meanwhile) tells its failure, and where the notes are while they
    // are not in their own file, in a line of the main window that never takes the keyboard: a box there
    // would take keys typed after a hesitation. The text stands until the next result of the same file says
    // otherwise (empty: nothing to tell).
    enum class Speicherquelle { notizen, verlauf, einstellungen };
    void melde_in_speicherzeile(Speicherquelle quelle, const std::string& text);
    // The settings' result whose options window is gone: in the line; while this window closes in the box
    // the user's close allows, while the program ends on stderr.
    void melde_einstellungen(const std::string& text);
    bool schliesst = false;
    // The user's close ends the program once the window is gone, also where Destroy waits for a box.
    bool endet_mit_fenster = false;
    // While the line tells a failed save of the history: saved once more where the program works now, or,
    // while browsing, the sentence about the old folder goes once the program works in another. At the
    // notes' save once the folder changed, and before a history step.
    void erneuere_verlaufszeile();
    // What the line says now (empty: nothing failed), each source's text on a line of its own.
    std::string text_der_speicherzeile() const;
    // Under the notes box, once that has its place, and again for each text of the line and each size of
    // the window.
    void platziere_speicherzeile();
    int notizen_hoehe = 0; // the notes box's own, while the line takes none of it
    std::string speicherzeile_notizen, speicherzeile_verlauf, speicherzeile_einstellungen;
    // Until every save handed on is done and its result told: closing, a signal, a history step and tests.
    void warte_auf_hintergrund();

    // Start-up
    bool initialisiere_hauptfenster(WObject* quelle, WEventData* daten);
    bool pruefe_bildschirmaufloesung();
    void setze_buttonbeschriftungen();
    void setze_ruhezustand();
    void fuelle_alle_listen();

    // Subject buttons and formula panel
    bool zeige_liste_mathematik(WObject* quelle, WEventData* daten);
    bool zeige_liste_physik(WObject* quelle, WEventData* daten);
    bool zeige_liste_chemie(WObject* quelle, WEventData* daten);
    bool zeige_liste_informatik(WObject* quelle, WEventData* daten);
    bool zeige_liste_biologie(WObject* quelle, WEventData* daten);
    bool zeige_liste_beruf(WObject* quelle, WEventData* daten);
    void zeige_formelbereich();
    void verstecke_formelbereich();
    void verstecke_fachlisten();

    // Menu commands
    bool zeige_hilfe(WObject* quelle, WEventData* daten);
    bool oeffne_komplettliste(WObject* quelle, WEventData* daten);
    bool zeige_legende(WObject* quelle, WEventData* daten);
    bool zeige_optionen(WObject* quelle, WEventData* daten);
    bool starte_rechner(WObject* quelle, WEventData* daten);
    bool beende_programm(WObject* quelle, WEventData* daten);
    bool zeige_info(WObject* quelle, WEventData* daten);
    bool suche_mathematik(WObject* quelle, WEventData* daten);
    bool suche_physik(WObject* quelle, WEventData* daten);
    bool suche_chemie(WObject* quelle, WEventData* daten);
    bool suche_informatik(WObject* quelle, WEventData* daten);
    bool suche_biologie(WObject* quelle, WEventData* daten);
    bool suche_beruf(WObject* quelle, WEventData* daten);
    bool suche_mathematik_von_anfang(WObject* quelle, WEventData* daten);
    bool suche_physik_von_anfang(WObject* quelle, WEventData* daten);
    bool suche_chemie_von_anfang(WObject* quelle, WEventData* daten);
    bool suche_informatik_von_anfang(WObject* quelle, WEventData* daten);
    bool suche_biologie_von_anfang(WObject* quelle, WEventData* daten);
    bool suche_beruf_von_anfang(WObject* quelle, WEventData* daten);
    bool suche_weiter(WObject* quelle, WEventData* daten);
    bool beende_suche(WObject* quelle, WEventData* daten);
    void suche_in_liste(int gruppe);

    // Formula framework: rows, options, picture, result (framework/)
    void setze_parameterbeschriftung(int zeile, const std::string& symbol, std::string beschriftung);
    void loesche_parametersymbole();
    // Caption text as given, the letter versatz pixels right of the label's left edge; the flag stays.
    void setze_symbol_versetzt(int zeile, const std::string& symbol, int versatz,
                               const std::string& beschriftung);
    // Rows show fixed constants only; a value that is no finite number reads "keine Lösung".
    void zeige_zwischenwert(WTextBox* box, double wert);
    void zeige_text_schreibgeschuetzt(WTextBox* box, const std::string& text);
    void begrenze_eingabelaenge(int zeichen);
    void zeige_formelname();
    void zeige_optionsbuttons(int anzahl);
    void verstecke_optionsbuttons();
    void setze_optionsbeschriftung(int k, std::string beschriftung, const std::string& symbol);
    // Caption vorsatz + index, the letter between them ("nach " + rho + "w").
    void setze_optionsbeschriftung(int k, const std::string& vorsatz, const std::string& symbol,
                                   const std::string& index);
    // Option k's caption as the window shows it: its Greek letter where it stands, in Greek ("nach ρw",
    // "nach ϕ"), the blanks that only make room for the letter left out; empty while the button is hidden.
    std::string optionsbeschriftung(int k) const;
    void verstecke_optionssymbole();
    void setze_optionsbuttons_zurueck();
    void zeige_vorzeichenwahl(bool zeigen);
    void zeige_formelbild(int bibliothek, const std::string& kennung);
    void spiele_bildwechsel();
    // Row k holds an input: an editable row in the number mode a text that begins with a number (as it is
    // read), in the conversion modes and a locked row any text.
    bool hat_eingabe(int k) const;
    bool pruefe_parameterzeilen();
    void schreibe_ergebnis(double wert, bool ueberlauf);
    // The reset branch of a principal: empty, hide and release all rows, then show rows 1 to n.
    void setze_zeilen_zurueck(int n);
    // Empties the seven boxes and the result box, blank icons, white boxes (a new variant starts empty).
    void leere_rechenflaeche();
    // No letters, no captions, boxes (released), result box or icons shown.
    void verstecke_rechenzeilen();

    // Selection, recalculation, option, sign and history dispatch (selection/, dispatch/)
    bool oeffne_formel(int gruppe);
    bool oeffne_formel_mathematik(WObject* quelle, WEventData* daten);
    bool oeffne_formel_physik(WObject* quelle, WEventData* daten);
    bool oeffne_formel_chemie(WObject* quelle, WEventData* daten);
    bool oeffne_formel_informatik(WObject* quelle, WEventData* daten);
    bool oeffne_formel_biologie(WObject* quelle, WEventData* daten);
    bool oeffne_formel_beruf(WObject* quelle, WEventData* daten);
    bool oeffne_formel_mathematik_taste(WObject* quelle, WEventData* daten);
    bool oeffne_formel_physik_taste(WObject* quelle, WEventData* daten);
    bool oeffne_formel_chemie_taste(WObject* quelle, WEventData* daten);
    bool oeffne_formel_informatik_taste(WObject* quelle, WEventData* daten);
    bool oeffne_formel_biologie_taste(WObject* quelle, WEventData* daten);
    bool oeffne_formel_beruf_taste(WObject* quelle, WEventData* daten);
    void fuelle_liste(int gruppe);
    void fuelle_andere_listen(int gruppe);
    bool fuelle_andere_listen_mathematik(WObject* quelle, WEventData* daten);
    bool fuelle_andere_listen_physik(WObject* quelle, WEventData* daten);
    bool fuelle_andere_listen_chemie(WObject* quelle, WEventData* daten);
    bool fuelle_andere_listen_informatik(WObject* quelle, WEventData* daten);
    bool fuelle_andere_listen_biologie(WObject* quelle, WEventData* daten);
    bool fuelle_andere_listen_beruf(WObject* quelle, WEventData* daten);

    // One recalculation for all seven boxes; fokus is the box that gets the focus back.
    void berechne_neu(int fokus);
    // Focus and caret at the end into box k; when it is hidden, into the first visible editable box.
    void setze_fokus(int k);
    // A direct call (quelle == nullptr) may run inside a recalculation; an event never does.
    bool pruefe_parameter_box(int k, WObject* quelle);
    bool pruefe_parameter_box_1(WObject* quelle, WEventData* daten);
    bool pruefe_parameter_box_2(WObject* quelle, WEventData* daten);
    bool pruefe_parameter_box_3(WObject* quelle, WEventData* daten);
    bool pruefe_parameter_box_4(WObject* quelle, WEventData* daten);
    bool pruefe_parameter_box_5(WObject* quelle, WEventData* daten);
    bool pruefe_parameter_box_6(WObject* quelle, WEventData* daten);
    bool pruefe_parameter_box_7(WObject* quelle, WEventData* daten);
    bool pruefe_parameter_box_1_taste(WObject* quelle, WEventData* daten);
    bool pruefe_parameter_box_2_taste(WObject* quelle, WEventData* daten);
    bool pruefe_parameter_box_3_taste(WObject* quelle, WEventData* daten);
    bool pruefe_parameter_box_4_taste(WObject* quelle, WEventData* daten);
    bool pruefe_parameter_box_5_taste(WObject* quelle, WEventData* daten);
    bool pruefe_parameter_box_6_taste(WObject* quelle, WEventData* daten);
    bool pruefe_parameter_box_7_taste(WObject* quelle, WEventData* daten);
    bool filtere_taste_parameter(int k, WEventData* daten);
    bool filtere_taste_parameter_1(WObject* quelle, WEventData* daten);
    bool filtere_taste_parameter_2(WObject* quelle, WEventData* daten);
    bool filtere_taste_parameter_3(WObject* quelle, WEventData* daten);
    bool filtere_taste_parameter_4(WObject* quelle, WEventData* daten);
    bool filtere_taste_parameter_5(WObject* quelle, WEventData* daten);
    bool filtere_taste_parameter_6(WObject* quelle, WEventData* daten);
    bool filtere_taste_parameter_7(WObject* quelle, WEventData* daten);

    bool waehle_umstellung(int k);
    bool waehle_umstellung_1(WObject* quelle, WEventData* daten);
    bool waehle_umstellung_2(WObject* quelle, WEventData* daten);
    bool waehle_umstellung_3(WObject* quelle, WEventData* daten);
    bool waehle_umstellung_4(WObject* quelle, WEventData* daten);
    bool waehle_umstellung_5(WObject* quelle, WEventData* daten);
    bool waehle_umstellung_6(WObject* quelle, WEventData* daten);
    bool waehle_umstellung_7(WObject* quelle, WEventData* daten);
    bool waehle_umstellung_8(WObject* quelle, WEventData* daten);
    bool waehle_umstellung_9(WObject* quelle, WEventData* daten);
    bool waehle_umstellung_10(WObject* quelle, WEventData* daten);
    bool waehle_umstellung_11(WObject* quelle, WEventData* daten);
    bool waehle_umstellung_12(WObject* quelle, WEventData* daten);
    bool waehle_umstellung_13(WObject* quelle, WEventData* daten);
    bool waehle_umstellung_14(WObject* quelle, WEventData* daten);
    bool waehle_umstellung_15(WObject* quelle, WEventData* daten);
    bool waehle_vorzeichen_minus(WObject* quelle, WEventData* daten);
    bool waehle_vorzeichen_plus(WObject* quelle, WEventData* daten);
    bool blaettere_zurueck(WObject* quelle, WEventData* daten);
    bool blaettere_vor(WObject* quelle, WEventData* daten);
    bool oeffne_verlaufseintrag(const Verlaufseintrag& eintrag);
    bool zeigt_option(int k) const;
    struct Schrittbeginn
    {
        int gezeigt;      // the entry the panel showed before the click
        int eintrag;      // verlauf_eintrag before the click
        bool aufzeichnen; // verlauf_aufzeichnen before the click
    };
    void stelle_wieder_her(const std::vector<Verlaufseintrag>& verlauf, const Schrittbeginn& beginn);
    void lege_verlaufseintrag_an();
    void aktualisiere_verlaufseintrag();
    unsigned long long merke_verlaufsaenderung(const std::string& art, Verlaufsaenderung aenderung);
    void merke_verlaufsstand(unsigned long long nummer, bool gespeichert);
    void vergiss_verlaufsaenderungen_bis(unsigned long long nummer);
    std::vector<Verlaufseintrag> lies_verlauf_ohne_warten();

    // Reset and printing
    bool setze_eingaben_zurueck(WObject* quelle, WEventData* daten);
    bool starte_druck(WObject* quelle, WEventData* daten);
    // The page the print button prints, from what the window shows now.
    WDruckseite baue_druckseite();

    // Notes, history and settings are written beside the window's thread. Last, so it goes first: its jobs
    // use the members above.
    Hintergrundauftraege hintergrund;

  private:
    void erzeuge_steuerelemente();
    void erzeuge_menue();
    void loesche_steuerelemente();
    void zeige_fachliste(int gruppe);
};

// A caption as it reads: the blanks that only place it or make room for a letter (runs, leading, trailing)
// left out.
std::string ohne_fuellblanks(const std::string& text);
