#pragma once
// Rows of the triangle laws: sides and areas with plain captions on every run, angles with their Greek
// letter only while the letters are unset (tested once, so one run writes all of them).
#include "formulas/mathematik/geometrietexte.h"

#include "framework/formel.h"

#include <initializer_list>

struct Dreieckzeile
{
    const char* text;
    const char* einheit;
    const char* symbol = nullptr; // Greek letter (Symbol font code) of an angle
};

inline Dreieckzeile seite(const char* text)
{
    return {text, Texttabelle::einheit_centimeter};
}

inline Dreieckzeile flaeche()
{
    return {Geometrietexte::flaeche, Texttabelle::einheit_quadratcentimeter};
}

inline Dreieckzeile winkel(const char* symbol)
{
    return {Geometrietexte::winkel, Texttabelle::einheit_grad, symbol};
}

inline void beschrifte_dreieck(Rechnung& r, std::initializer_list<Dreieckzeile> zeilen, Dreieckzeile gesucht)
{
    int k = 1;
    for (const Dreieckzeile& z : zeilen) {
        if (!z.symbol) r.beschrifte(k, z.text, z.einheit);
        ++k;
    }
    if (!gesucht.symbol) r.beschrifte_ergebnis(gesucht.text, gesucht.einheit);
    if (!r.griechisch()) return;
    k = 1;
    for (const Dreieckzeile& z : zeilen) {
        if (z.symbol) r.beschrifte_griechisch(k, z.symbol, z.text, z.einheit);
        ++k;
    }
    if (gesucht.symbol) r.beschrifte_griechisch(8, gesucht.symbol, gesucht.text, gesucht.einheit);
}
