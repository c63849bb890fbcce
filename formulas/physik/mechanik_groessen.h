#pragma once
// Größen der Mechanikformeln (Impuls bis Pneumatik): Zeilenbeschriftung aus Name und Einheit, griechische
// Größen mit ihrem Buchstaben der Symbolschrift. Eine Größe, die nur eine Gruppe kennt, bleibt dort.
#include "framework/formel.h"

#include <initializer_list>
#include <string>
#include <utility>

// Eine Variante mit zwei Eingabezeilen: Bild, Zeilen 1 und 2 und das Ergebnis beschriftet, Feld 1 und 2
// gelesen, gerechnet.
template <typename Rechenweg>
void rechne_zwei_zeilen(Form1_Zalvano& f, int bibliothek, const char* kennung, const Groesse& z1,
                        const Groesse& z2, const Groesse& erg, Rechenweg rechne)
{
    Rechnung r(f, bibliothek, kennung);
    r.beschrifte_zeilen({{1, z1}, {2, z2}, {8, erg}});
    const double a = r.lies(1), b = r.lies(2);
    r.ergebnis(rechne(a, b));
}

// Drei Eingabezeilen, Ergebnis = (Zeile 1 * Zeile 2) / Zeile 3, Felder in der Reihenfolge 1, 2, 3 gelesen.
inline void rechne_produkt_durch_dritte(Form1_Zalvano& f, int bibliothek, const char* kennung,
                                        const Groesse& z1, const Groesse& z2, const Groesse& z3,
                                        const Groesse& erg)
{
    Rechnung r(f, bibliothek, kennung);
    r.beschrifte_zeilen({{1, z1}, {2, z2}, {3, z3}, {8, erg}});
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3);
    r.ergebnis((a * b) / c);
}

namespace Mechanik {

inline double mal(double a, double b)
{
    return a * b;
}
inline double durch(double a, double b)
{
    return a / b;
}

// Die Fallbeschleunigung und die Gravitationskonstante, mit denen die Formeln rechnen und die sie
// schreibgeschützt in ihre Zeile schreiben.
inline constexpr double fallbeschleunigung = 9.80665;
inline constexpr double gravitationskonstante = 6.67259e-11;

inline constexpr Groesse kraft{"F - Kraft", Texttabelle::einheit_newton};
inline constexpr Groesse zeit{"t - Zeit", Texttabelle::einheit_sekunde};
inline constexpr Groesse weg{"s - Weg", Texttabelle::einheit_meter};
inline constexpr Groesse masse{"m - Masse", Texttabelle::einheit_kilogramm};
inline constexpr Groesse geschwindigkeit{"v - Geschwindigkeit", Texttabelle::einheit_meter_je_sekunde};
inline constexpr Groesse hoehe{"h - Höhe", Texttabelle::einheit_meter};
inline constexpr Groesse flaeche{"A - Fläche", Texttabelle::einheit_quadratmeter};
inline constexpr Groesse gewichtskraft{"Fg - Gewichtskraft", Texttabelle::einheit_newton};
inline constexpr Groesse drehmoment{"M - Drehmoment", Texttabelle::einheit_newtonmeter};
inline constexpr Groesse winkelgeschwindigkeit{" - Winkelgeschwindigkeit", Texttabelle::einheit_je_sekunde,
                                               "w"};
inline constexpr Groesse dichte{" - Dichte", Texttabelle::einheit_kilogramm_je_kubikmeter, "r"};
inline constexpr Groesse fallbeschleunigung_g{"g - Fallbeschleunigung",
                                              Texttabelle::einheit_meter_je_quadratsekunde};
inline constexpr Groesse dynamische_viskositaet{" - dynamische Viskosität",
                                                Texttabelle::einheit_pascalsekunde, "h"};
inline constexpr Groesse ueberdruck{"pe - Überdruck", Texttabelle::einheit_bar};
inline constexpr Groesse luftdruck{"pamb - Luftdruck", Texttabelle::einheit_bar};

} // namespace Mechanik
