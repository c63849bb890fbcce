#pragma once
// One printed page and where its texts land. Qt stays behind wclass/qt/wmaler_qt.h.
#include "wclass/wbitmap.h"
#include "wclass/wtypen.h"

#include <functional>
#include <vector>

// A painter on the device being drawn (a printer page); its Qt side is in wclass/qt/wmaler_qt.h.
struct WMaler;
// Draws a picture into a rectangle of the painter's device, in that device's pixels and at its resolution.
using WBildzeichner =
    std::function<void(WMaler& maler, double links, double oben, double breite, double hoehe)>;

// One printed page, laid out in percent of the printable area (x of its width, y of its height), so the
// same layout fits every paper and resolution. Font sizes are percent of the height.
struct WDruckseite
{
    struct Text
    {
        double x, y; // top-left corner of the text
        WString text;
        WString schrift = "Verdana";
        double groesse = 1.0;
        bool fett = false;
        bool symbol = false; // Latin code drawn as Greek, as a Symbol label shows it
    };
    // A caption with its value: the caption at spalte_beschriftung, the value at spalte_wert, both with
    // their top at y. The Symbol letter stands on the caption's baseline in the blanks the caption keeps
    // for it: its first two leading blanks (blanks beyond them stay behind the letter), or those behind its
    // first word.
    struct Zeile
    {
        double y;
        WString beschriftung, wert, symbol;
        bool symbol_nach_erstem_wort = false;
    };
    struct Linie
    {
        double x1, y1, x2, y2;
    };
    struct Rechteck
    {
        double links, oben, breite, hoehe;
    };
    WString dokumentname;
    std::vector<Text> texte;
    std::vector<Zeile> zeilen;
    double spalte_beschriftung = 15, spalte_wert = 65;
    double zeilenende = 91; // no value of a row ends right of this: where the frame and the rules end
    WString zeilenschrift = "Verdana";
    double zeilengroesse = 1.0, symbolgroesse = 1.2;
    std::vector<Linie> linien;
    std::vector<Rechteck> rahmen;
    // The picture is fitted into this frame, keeping its proportions: drawn by `bildzeichner` at the
    // device's resolution where one is given, else `bild` scaled.
    Rechteck bildrahmen{};
    WBitmap bild;
    WBildzeichner bildzeichner;
};

// A text as it lands on a printable area, in device pixels: one line of one font.
struct WDruckplatz
{
    enum Art { Text, Beschriftung, Wert, Symbol };
    Art art = Text;
    int zeile = -1; // index into WDruckseite::zeilen; -1 for the page's other texts
    WString text;   // as drawn (Greek for a Symbol letter)
    WString schrift;
    double groesse = 1.0;
    bool fett = false, symbol = false;
    double links = 0, oben = 0, breite = 0, hoehe = 0; // advance width, ascent plus descent
    double grundlinie = 0;
};

// Gap between a caption and a value moved right of it, in percent of the width.
inline constexpr double druck_mindestabstand = 1.0;

// Places every text of the page on a printable area of breite x hoehe device pixels, with the fonts the
// page is printed in. A value stays in its column unless its caption reaches into it: then it stands right
// of the caption's measured end, or, where it would end right of zeilenende there, the caption wraps in its
// column. A row that gains lines pushes the rows below it down; rows that would then cross a rule or a
// text of the page move up into the room above them.
std::vector<WDruckplatz> lege_druckseite_aus(const WDruckseite& seite, double breite, double hoehe);

// The printable area of the PDF printer in device pixels, for a page of a4 or letter size (portrait).
struct WDruckflaeche
{
    double breite, hoehe;
};
WDruckflaeche pdf_druckflaeche(bool a4);
