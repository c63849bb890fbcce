#pragma once
// The skeleton every formula repeats, written once. A principal function:
//
//     void formel_m_3(Form1_Zalvano& f)                 // Prozentrechnung
//     {
//         Formel h(f, 2, 3);                            // reset branch with 2 rows, 3 option buttons
//         h.nach({"P", "p", "G"});                      // captions "nach P", "nach p", "nach G"
//         h.waehle({rechne_m_3_1, rechne_m_3_2, rechne_m_3_3});
//     }
//
// and one calculation function per variant:
//
//     void rechne_m_3_1(Form1_Zalvano& f)              // P = G * p / 100
//     {
//         Rechnung r(f, 1, "m_3_1");                    // picture (library 1) when the redraw flag is set
//         r.beschrifte(1, "G - Grundwert");
//         r.beschrifte(2, "p - Prozentsatz", " ( % )");
//         r.beschrifte_ergebnis("P - Prozentwert");
//         const double G = r.lies(1), p = r.lies(2);  // read in the formula's own order
//         r.ergebnis(G * p / 100.0);                    // store, re-read decimals, check rows, write result
//     }
//
// Everything else a formula does differently is called explicitly, in the formula's own order.
#include "framework/texte/texttabelle.h"
#include "framework/zahlen/gleitkomma.h"
#include "framework/zahlen/rechenhilfen.h"
#include "framework/zahlen/zahlen.h"

#include <initializer_list>
#include <string>
#include <utility>

// The main window stays opaque to a formula: everything it does goes through the helpers below.
class Form1_Zalvano;

using Rechenfunktion = void (*)(Form1_Zalvano&);

// What a formula may ask of the panel.
int gewaehlte_option(const Form1_Zalvano& f);        // the option button chosen, 1 to 15
bool beschriftung_offen(const Form1_Zalvano& f);     // labels flag: captions still to be written
bool vorzeichen_plus(const Form1_Zalvano& f);        // sign choice: true for "+"
double letzter_ergebniswert(const Form1_Zalvano& f); // value stored by the last calculation

// Shows the two sign buttons (they hide again with the next reset of the rows).
void zeige_vorzeichenwahl(Form1_Zalvano& f);

// For a formula without option buttons that runs its own frame (the number conversions): reset to n rows,
// hide the option buttons, show the formula panel; a limit on what the user may type into the boxes.
void setze_zeilen_zurueck(Form1_Zalvano& f, int zeilen);
void verstecke_optionen(Form1_Zalvano& f);
void zeige_formelbereich(Form1_Zalvano& f);
void begrenze_eingabelaenge(Form1_Zalvano& f, int zeichen);

// The principal function's frame.
class Formel
{
  public:
    // Resets the rows while the reset flag is set (rows 1 to zeilen shown) and builds the option area
    // (1 to optionen buttons) while the rebuild flag is set.
    Formel(Form1_Zalvano& f, int zeilen, int optionen);
    // Option k gets a plain caption.
    void option(int k, const std::string& beschriftung);
    // Options 1, 2, ... get "nach " + symbol.
    void nach(std::initializer_list<const char*> symbole);
    // Option k reads "nach" followed by a Greek letter (Latin code of the Symbol font, "w" for omega).
    void nach_griechisch(int k, const char* symbol);
    // Option k reads "nach", the Greek letter and the Latin index behind it ("r", "w": "nach " + rho + "w").
    void nach_griechisch(int k, const char* symbol, const char* index);
    // Option k reads vorsatz, three blanks, and the Greek letter 50 px right of the button's left edge
    // ("A1 nach" + gamma, "nach W" + alpha, "a² nach " + alpha).
    void option_griechisch(int k, const std::string& vorsatz, const char* symbol);
    // Runs the calculation of the chosen option (1-based); an option outside the list runs nothing.
    void waehle(std::initializer_list<Rechenfunktion> rechnungen);

    Form1_Zalvano& f;
};

// Caption of an option that solves for symbol: "nach " + symbol.
std::string nach(const char* symbol);

// A "Bild" option: the formula's overview picture, no letters, no rows.
void zeige_uebersichtsbild(Form1_Zalvano& f, int bibliothek, const std::string& kennung);

// A variant that only shows its formula ("Grundformel", "Berechnung nur nach Umformung"): letters, rows,
// boxes and result hidden (the boxes released), the formula panel and picture shown, then the notes in the
// captions of their rows. Nothing is read; the result value stays.
void zeige_nur_formelbild(Form1_Zalvano& f, int bibliothek, const std::string& kennung,
                          std::initializer_list<std::pair<int, const char*>> hinweise);

// The note of a spare row when a formula converts an angle: "Parameter" or "Ergebnis", one blank, then the
// note, which itself begins with a blank.
std::string notiz_parameter_in_bogenmass();
std::string notiz_ergebnis_in_grad();

// A quantity as its rows show it: caption ("m - Masse", or " - Winkel" after a Greek letter), unit, and
// for a Greek quantity the Symbol-font letter in front ("w" for omega).
struct Groesse
{
    const char* text;
    const char* einheit = "";
    const char* symbol = nullptr;
};

// The calculation function's frame. Row numbers are 1 to 7; the result row is 8.
class Rechnung
{
  public:
    Rechnung(Form1_Zalvano& f, int bibliothek, const std::string& kennung);

    // Plain captions, written on every run (unit appended when given).
    void beschrifte(int zeile, const std::string& text, const std::string& einheit = "");
    void beschrifte_ergebnis(const std::string& text, const std::string& einheit = "");
    // Test once before a block of Greek captions: true while they are still to be written.
    bool griechisch() const { return beschriftung_offen(f); }
    // Caption with a Greek letter in front (symbol: Latin code of the Symbol font, "r" for rho).
    void beschrifte_griechisch(int zeile, const char* symbol, const std::string& text,
                               const std::string& einheit = "");
    // A caption with a Greek letter laid versatz pixels right of the label's left edge ("W  " + alpha for
    // a bisector, at 10 px). Unlike beschrifte_griechisch it leaves the labels flag as it is: the caller
    // tests the flag.
    void beschrifte_griechisch_versetzt(int zeile, const char* symbol, int versatz, const std::string& text,
                                        const std::string& einheit = "");
    // Plain captions of rows 1, 2, ... and of the result row, written on every run.
    void beschrifte(std::initializer_list<Groesse> zeilen, const Groesse& ergebnis);
    // One row's caption from a quantity (a Greek one through beschrifte_griechisch, which clears the flag).
    void beschrifte_groesse(int zeile, const Groesse& g);
    // Captions of a block of rows (8: result row) while the labels flag is set, tested once before the
    // block: a block with a Greek quantity is written once after each reset, a Latin one on every run.
    // True when written (hints of the same formula can follow the same rhythm).
    bool beschrifte_zeilen(std::initializer_list<std::pair<int, Groesse>> zeilen);
    // A note in a row's caption; box and icon of the row stay as they are (usually hidden).
    void hinweis(int zeile, const std::string& text);

    // Value of a box: ',' as decimal separator, anything else reads 0.
    double lies(int zeile) const;
    std::string text(int zeile) const;
    // Fixed text (e.g. "3,141592653589") or computed value written read-only into a row.
    void fest(int zeile, const std::string& text);
    // A constant of the formula (g, h, e ...) written read-only into a row.
    void zwischenwert(int zeile, double wert);
    // A box locked read-only and grey until the next reset.
    void sperre(int zeile);
    bool ist_leer(int zeile) const;
    // Writes a box's text as the program does (no change event), e.g. a value taken back to its limit.
    void setze_text(int zeile, const std::string& text);
    // Runs a box's own change handler directly, as a user's edit would (allowed inside a recalculation).
    void pruefe_zeile(int zeile);
    // Hides caption, box and icon of one row (until the next reset).
    void verstecke_zeile(int zeile);

    // Validity condition: the hint stands in the caption of zeile; when it fails, the result box is
    // emptied (no stale result) and false is returned: the calculation ends there.
    bool bedingung(bool erfuellt, int zeile, const std::string& hinweistext);

    // The result rule: store the value, re-read the decimals, check the rows, write the text when complete.
    void ergebnis(double wert);
    // Only stores the value that the next result or the history keeps; writes nothing.
    void setze_ergebniswert(double wert);
    // A result that is text, not a number: re-read the decimals, check the rows, then write the text with
    // '.' as ',' and cut to the result decimals (digit strings pass unchanged).
    void ergebnistext(std::string text);

    Form1_Zalvano& f;
};

// Hides the two sign buttons again (a variant without a sign, in a formula whose principal shows them on
// every run); the sign choice itself stays.
void verstecke_vorzeichenwahl(Form1_Zalvano& f);
