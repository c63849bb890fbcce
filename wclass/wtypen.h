#pragma once
// Value types of our class library.
#include <string>

using WString = std::string; // UTF-8

struct WColor
{
    int red = 0, green = 0, blue = 0;
    bool operator==(const WColor&) const = default;
};

struct WRect
{
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const WRect&) const = default;
};

// A control's place in a window template, given in dialog units of the template.
struct WVorlage
{
    int id = 0;
    int x = 0, y = 0, breite = 0, hoehe = 0;
    WString text;
    bool sichtbar = true;
    bool aktiv = true;
    unsigned stil = 0;
};

enum WStil : unsigned {
    StilRechtsbuendig = 1u << 0,
    StilMehrzeilig = 1u << 1,
    StilNurLesen = 1u << 2,
    StilSortiert = 1u << 3,
    StilGruppenanfang = 1u << 4, // option buttons: starts a group of its own
    StilZentriert = 1u << 5,
    StilRahmen = 1u << 6,
    StilBildZentriert = 1u << 7,
    StilKeineAuswahl = 1u << 8,    // list box: shows its lines, selects none
    StilWaagrechtRollen = 1u << 9, // rich text box: lines scroll sideways instead of wrapping
};

// Dialog units to pixels: the one place where the template's units are converted.
int dialogeinheiten_x(int dlu);
int dialogeinheiten_y(int dlu);

// Number of characters of a text as the controls count them (positions of FindText, selections).
int zeichenzahl(const WString& text);
