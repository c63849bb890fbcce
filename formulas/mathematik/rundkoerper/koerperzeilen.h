#pragma once
// Rows of the round solids: a quantity is a caption with its unit; the pi row shows the letter and
// "3,141592653589" but never enters the arithmetic (that uses zv_pi).
#include "formulas/mathematik/geometrieformel.h"
#include "formulas/mathematik/geometrietexte.h"
#include "framework/formel.h"

#include <initializer_list>
#include <utility>

namespace Koerperzeilen {

using ::Groesse;

inline constexpr Groesse radius{Geometrietexte::radius, Texttabelle::einheit_centimeter};
inline constexpr Groesse durchmesser{Geometrietexte::durchmesser, Texttabelle::einheit_centimeter};
inline constexpr Groesse hoehe{Geometrietexte::koerperhoehe, Texttabelle::einheit_centimeter};
inline constexpr Groesse mantel{Geometrietexte::mantelflaeche, Texttabelle::einheit_quadratcentimeter};
inline constexpr Groesse oberflaeche{Geometrietexte::oberflaeche, Texttabelle::einheit_quadratcentimeter};
inline constexpr Groesse volumen{Geometrietexte::volumen, Texttabelle::einheit_kubikcentimeter};
inline constexpr Groesse mantellinie{Geometrietexte::mantellinie, Texttabelle::einheit_centimeter};
inline constexpr Groesse r1{Geometrietexte::innerer_radius, Texttabelle::einheit_centimeter};
inline constexpr Groesse r2{Geometrietexte::aeusserer_radius, Texttabelle::einheit_centimeter};
inline constexpr Groesse kreisradius{Geometrietexte::kreisradius, Texttabelle::einheit_centimeter};
inline constexpr Groesse kreisradius_1{Geometrietexte::kreisradius_1, Texttabelle::einheit_centimeter};
inline constexpr Groesse kreisradius_2{Geometrietexte::kreisradius_2, Texttabelle::einheit_centimeter};

using Geometrieformel::pi_zeile;

// Captions of the input rows, the pi row (0: none) and the result row, as every calculation writes them.
inline void beschrifte(Rechnung& r, std::initializer_list<std::pair<int, Groesse>> zeilen, int pi_zeile_nr,
                       Groesse ergebnis)
{
    for (const auto& [zeile, g] : zeilen)
        r.beschrifte(zeile, g.text, g.einheit);
    if (pi_zeile_nr > 0) pi_zeile(r, pi_zeile_nr);
    r.beschrifte_ergebnis(ergebnis.text, ergebnis.einheit);
}

// Principal with "nach ..." options and a last "Bild" option showing the overview picture (library 1).
inline void waehle_mit_bild(Formel& h, const char* bild, std::initializer_list<Rechenfunktion> rechnungen)
{
    Geometrieformel::waehle_mit_bild(h, static_cast<int>(rechnungen.size()) + 1, bild, rechnungen);
}

} // namespace Koerperzeilen
