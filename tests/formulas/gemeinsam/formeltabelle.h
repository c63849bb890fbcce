#pragma once
// The one case-table runner of the formula tests: each case opens its formula from its list in a fresh
// main window, clicks the option and sign, types the rows as a user types them and compares the panel's
// texts. A formula group's test is a table of these cases.
#include <map>
#include <string>
#include <vector>

class Treiber;

// The subject lists, as the list buttons number them.
enum Fach { mathematik = 1, physik = 2, chemie = 3, informatik = 4, biologie = 5, beruf = 6 };

// How a case's text gets into its box.
enum class Eingabeweg {
    getippt,     // key by key through the key filter (an exponent is typed "1e+5")
    eingefuegt,  // pasted with Ctrl+V at the end of the box
    wie_verlauf, // written by the program, then the box's own recalculation runs (as the history does)
};

// Expected text of a value with no real, finite result (a root of a negative, 0 / 0, a division by 0).
inline const std::string undefiniert = "keine Lösung";

struct Formelfall
{
    int fach;                                       // list 1 to 6
    std::string name;                               // list name, exactly as listed
    int option = 1;                                 // option button clicked (1: as opened, nothing clicked)
    std::vector<std::string> eingaben;              // rows 1, 2, ...; "" leaves a row untouched
    std::string ergebnis;                           // text of the result box
    bool plus = true;                               // false: the minus button is clicked after typing
    int kommastellen = 2;                           // result decimals (zalv.ini KOMMA ergebnis)
    int kommastellen_parameter = 2;                 // input decimals (zalv.ini KOMMA parameter)
    std::map<int, std::string> beschriftungen = {}; // captions expected, by row (8: result row)
    std::map<int, std::string> felder = {};         // box texts expected afterwards, by row
    Eingabeweg weg = Eingabeweg::getippt;
    std::string bild = "";           // picture id expected last ("" : not checked)
    std::map<int, int> symbole = {}; // icons expected, by row (101 valid, 102 empty, 103 blank)
};

// Runs one case (gtest expectations, traced with name, option, sign and inputs).
void pruefe_fall(const Formelfall& c);
void pruefe_faelle(const std::vector<Formelfall>& faelle);

// Opens a case's formula, sets option, inputs and sign, and leaves the window open for further checks.
// False (with a test failure) when the name is not in its list.
bool bereite_vor(Treiber& t, const Formelfall& c);

// What a variant shows right after it is chosen, before anything is typed.
struct Formelansicht
{
    int fach;
    std::string name;
    int option;
    std::vector<std::string> zeilen; // captions of rows 1 to 7, then the result row; "" when hidden
    std::string bild = "";           // picture id ("": any existing picture)
    int symbol = 102;                // icon of the shown input boxes (102: empty row, 103: blank)
};

// Checks captions and picture of each view; shown boxes are empty with the empty icon, no result.
void pruefe_ansichten(const std::vector<Formelansicht>& ansichten);

// Captions of the option buttons shown when the formula opens, as the window shows them (Greek letters in
// Greek, where they stand: "nach ω", "nach ρw"); option 1 is chosen.
void pruefe_optionen(int fach, const std::string& name, const std::vector<std::string>& beschriftungen);

// The Greek letters before the captions of a variant's rows (8: result row), by row, "" where a row shows
// none; checked once rows 1 and 2 are typed, so the letters of the reset must stay through the
// recalculations after it.
void pruefe_zeilenbuchstaben(int fach, const std::string& name, int option,
                             const std::map<int, std::string>& buchstaben);

// Hostile input, typed into every editable box of the options 1 to optionen that are shown (rows 1 to
// zeilen), the other boxes holding "2", with either sign where the formula offers the choice: empty,
// junk, the double's limits and beyond, too many digits, a lone sign or comma; after each option
// "Berechnung verwerfen" is pressed. Nothing may crash or hang, the formula's panel and picture stay, and
// no result may read as a negative zero; neither the result nor a value the formula shows in a row reads
// "nan" or "inf".
void pruefe_feindliche_eingaben(int fach, const std::string& name, int optionen = 15, int zeilen = 7);
void pruefe_feindliche_eingaben(int fach, const std::vector<std::string>& namen);
// The same on the formula open in t (its list name: name); false after the first failure. verlauf false
// stops the history from recording the keys: it rewrites its file at every key, which across the whole
// catalogue would cost nearly all of the time (the history has tests of its own).
bool pruefe_feindliche_eingaben(Treiber& t, const std::string& name, int optionen = 15, int zeilen = 7,
                                bool verlauf = true);

// Captions of rows 1 to 7 and the result row as shown ("" when hidden).
std::vector<std::string> beschriftungen(const Treiber& t);
// Captions of rows 1 to zeilen, then the result row.
std::vector<std::string> beschriftungen(const Treiber& t, int zeilen);
// Captions of the option buttons shown, in order, as the window shows them.
std::vector<std::string> optionen(const Treiber& t);

// A box locked by its formula: read-only and grey; a free one: editable and white.
bool ist_gesperrt(const Treiber& t, int k);
bool ist_frei(const Treiber& t, int k);

// The sign choice is shown: its caption and both buttons.
bool vorzeichenwahl_sichtbar(Treiber& t);

// Pastes text with Ctrl+V at the end of box k.
void fuege_ein(Treiber& t, int k, const std::string& text);

// True for the text of a value with no real, finite result.
bool ist_undefiniert(const std::string& text);

// The Greek letter of row zeile (8: result row) stands behind the caption's first word, within the blanks
// that follow it ("W   - Winkelhalbierende": the letter after the W, before the hyphen).
bool buchstabe_hinter_erstem_wort(Treiber& t, int zeile);
