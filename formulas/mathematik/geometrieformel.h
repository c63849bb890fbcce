#pragma once
// The frame the plane and solid geometry formulas share: captions made of a quantity label and its unit,
// and a principal whose options solve for one quantity each and end with the overview picture ("Bild").
#include "formulas/mathematik/geometrietexte.h"
#include "framework/formel.h"

#include <initializer_list>
#include <string>

namespace Geometrieformel {

using Zeile = Groesse;

inline Zeile cm(const char* text)
{
    return {text, Texttabelle::einheit_centimeter};
}
inline Zeile cm2(const char* text)
{
    return {text, Texttabelle::einheit_quadratcentimeter};
}
inline Zeile cm3(const char* text)
{
    return {text, Texttabelle::einheit_kubikcentimeter};
}
inline Zeile ohne_einheit(const char* text)
{
    return {text, ""};
}

// Plain captions of rows 1, 2, ... and of the result row, written on every run.
inline void beschrifte(Rechnung& r, std::initializer_list<Zeile> zeilen, Zeile ergebnis)
{
    r.beschrifte(zeilen, ergebnis);
}

// An option caption "nach " with a Greek letter in place of a plain symbol.
struct Griechisch
{
    int option = 0;
    const char* symbol = "";
};

// The "Bild" option bildoption after the variants: rechnungen run the options before it, and the "Bild"
// option shows the overview picture of library 1.
inline void waehle_mit_bild(Formel& h, int bildoption, const char* bild,
                            std::initializer_list<Rechenfunktion> rechnungen)
{
    h.option(bildoption, Texttabelle::option_bild);
    h.waehle(rechnungen);
    if (gewaehlte_option(h.f) == bildoption) zeige_uebersichtsbild(h.f, 1, bild);
}

// Options 1 to n read "nach " + symbol (the Greek one through the Symbol font), option n + 1 is "Bild" and
// shows the overview picture of library 1; rechnungen run the variants 1 to n.
inline void waehle_mit_bild(Form1_Zalvano& f, int zeilen, std::initializer_list<const char*> symbole,
                            std::initializer_list<Rechenfunktion> rechnungen, const char* bild,
                            Griechisch griechisch = {})
{
    const int bildoption = static_cast<int>(symbole.size()) + 1;
    Formel h(f, zeilen, bildoption);
    int k = 1;
    for (const char* s : symbole) {
        if (k == griechisch.option)
            h.nach_griechisch(k, griechisch.symbol);
        else
            h.option(k, std::string(Texttabelle::text_nach) + s);
        ++k;
    }
    waehle_mit_bild(h, bildoption, bild, rechnungen);
}

// The read-only pi row: its Greek caption while the labels flag is set, its text on every run.
inline void pi_zeile(Rechnung& r, int zeile)
{
    if (r.griechisch()) r.beschrifte_griechisch(zeile, "p", Geometrietexte::pi);
    r.fest(zeile, Texttabelle::wert_pi);
}

} // namespace Geometrieformel
