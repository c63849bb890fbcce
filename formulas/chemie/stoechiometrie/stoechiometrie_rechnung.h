#pragma once
// Rechenwege, die Stöchiometrie, Lösungen, Kinetik und Elektrochemie teilen.
#include "framework/formel.h"

#include <string>

namespace Stoechiometrie {

// Größen, die Stöchiometrie und Elektrochemie gleich beschriften.
inline constexpr Groesse masse{"m - Masse", Texttabelle::einheit_kilogramm};
inline constexpr Groesse molare_masse{"M - molare Masse", Texttabelle::einheit_kilogramm_je_mol};
inline constexpr Groesse stoffmenge{"n - Stoffmenge", Texttabelle::einheit_mol};

inline double mal(double a, double b)
{
    return a * b;
}
inline double durch(double a, double b)
{
    return a / b;
}

// Zwei Eingabezeilen: Bild, Beschriftung (Zeile 1, Zeile 2, Ergebnis), Feld 1 und 2 gelesen, gerechnet.
template <typename Rechenweg>
void zwei_zeilen(Form1_Zalvano& f, int bibliothek, const char* kennung, const Groesse& z1, const Groesse& z2,
                 const Groesse& erg, Rechenweg rechne)
{
    Rechnung r(f, bibliothek, kennung);
    r.beschrifte_zeilen({{1, z1}, {2, z2}, {8, erg}});
    const double a = r.lies(1), b = r.lies(2);
    r.ergebnis(rechne(a, b));
}

// Wie zwei_zeilen, aber Feld 2 vor Feld 1 gelesen.
template <typename Rechenweg>
void zwei_zeilen_2_1(Form1_Zalvano& f, int bibliothek, const char* kennung, const Groesse& z1,
                     const Groesse& z2, const Groesse& erg, Rechenweg rechne)
{
    Rechnung r(f, bibliothek, kennung);
    r.beschrifte_zeilen({{1, z1}, {2, z2}, {8, erg}});
    const double b = r.lies(2), a = r.lies(1);
    r.ergebnis(rechne(a, b));
}

} // namespace Stoechiometrie
