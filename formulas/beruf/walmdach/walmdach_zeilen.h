#pragma once
// Shared by the roofing formulas of this folder only: a quantity's name and unit, the captions written
// while the labels flag is set, the two angle notes, and the three calculations of a right triangle
// through the sine of an angle.
#include "framework/formel.h"

#include <initializer_list>
#include <string>

namespace walmdach {

using ::Groesse;

// Rows 1, 2, ... and the result row get name + unit, but only while the labels flag is set.
inline void beschrifte(Rechnung& r, std::initializer_list<Groesse> zeilen, Groesse ergebnis)
{
    if (beschriftung_offen(r.f)) r.beschrifte(zeilen, ergebnis);
}

// A right triangle through sin W = G / S: opposite side G, hypotenuse S, angle W in degrees. Each of the
// three calculations reads its two rows and writes the angle note in row 3.
struct Sinusdreieck
{
    Groesse gegenkathete;
    Groesse hypotenuse;
    Groesse winkel;
};

inline void rechne_winkel_aus_sinus(Form1_Zalvano& f, const char* kennung, const Sinusdreieck& d)
{
    Rechnung r(f, 3, kennung);
    beschrifte(r, {d.gegenkathete, d.hypotenuse}, d.winkel);
    r.hinweis(3, notiz_ergebnis_in_grad());
    const double g = r.lies(1), s = r.lies(2);
    r.ergebnis(gradmass(berechne_arcsin(g / s)));
}

inline void rechne_gegenkathete_aus_sinus(Form1_Zalvano& f, const char* kennung, const Sinusdreieck& d)
{
    Rechnung r(f, 3, kennung);
    beschrifte(r, {d.hypotenuse, d.winkel}, d.gegenkathete);
    r.hinweis(3, notiz_parameter_in_bogenmass());
    const double s = r.lies(1), w = r.lies(2);
    r.ergebnis(sin_grad(w) * s);
}

inline void rechne_hypotenuse_aus_sinus(Form1_Zalvano& f, const char* kennung, const Sinusdreieck& d)
{
    Rechnung r(f, 3, kennung);
    beschrifte(r, {d.gegenkathete, d.winkel}, d.hypotenuse);
    r.hinweis(3, notiz_parameter_in_bogenmass());
    const double g = r.lies(1), w = r.lies(2);
    r.ergebnis(g / sin_grad(w));
}

} // namespace walmdach
