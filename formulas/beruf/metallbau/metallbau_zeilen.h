/*
 * Holds the labelled quantities shared by several formulas and the templates that run one
 * calculation from the input rows to the result. Each template creates a Rechnung for the given
 * identifier, labels the rows, reads the inputs and passes the value of the callable to ergebnis.
 * Row 8 is the result row throughout. The templates do not test the inputs themselves, so a zero
 * divisor reaches the callable's arithmetic as it was read.
 */
#pragma once
// Metallbau und Materialprüfer: Größen, die in mehreren Formeln wiederkehren, und die Rechenwege mit
// einer, zwei oder drei Eingabezeilen (Bild, Beschriftung, Felder in Zeilenfolge gelesen, gerechnet).
#include "framework/formel.h"

#include <string>

namespace Metallbau {

namespace T = Texttabelle;

// Used for the arithmetic only; the Pi row on the form is filled from T::wert_pi, so changing one
// does not change the other.
inline constexpr double pi = 3.141592653589793;

// Schwerpunkt
inline constexpr Groesse schwerpunktabstand{"ys - Schwerpunktabstand", T::einheit_centimeter};
inline constexpr Groesse sehnenlaenge{"l - Sehnenlänge", T::einheit_centimeter};
inline constexpr Groesse hoehe_cm{"h - Höhe", T::einheit_centimeter};
inline constexpr Groesse pi_zeile{" - Pi", "", "p"};

// Geschwindigkeit
inline constexpr Groesse durchmesser{"d - Durchmesser", T::einheit_meter};
inline constexpr Groesse drehzahl{"n - Drehzahl", T::einheit_je_sekunde};
inline constexpr Groesse geschwindigkeit{"v - Geschwindigkeit", T::einheit_meter_je_sekunde};
inline constexpr Groesse schnittgeschwindigkeit{"vc - Schnittgeschwindigkeit", T::einheit_meter_je_sekunde};
inline constexpr Groesse vorschubgeschwindigkeit{"vf - Vorschubgeschwindigkeit", T::einheit_meter_je_sekunde};

template <typename Rechenweg>
void rechne_eine_zeile(Form1_Zalvano& f, const char* kennung, const Groesse& z1, const Groesse& erg,
                       Rechenweg rechne)
{
    Rechnung r(f, 3, kennung);
    r.beschrifte_zeilen({{1, z1}, {8, erg}});
    const double a = r.lies(1);
    r.ergebnis(rechne(a));
}

// The callable gets its arguments in row order, not in the order of the formula. For quotients and
// differences, z1, z2 and the lambda parameters must therefore be changed together.
template <typename Rechenweg>
void rechne_zwei_zeilen(Form1_Zalvano& f, const char* kennung, const Groesse& z1, const Groesse& z2,
                        const Groesse& erg, Rechenweg rechne)
{
    Rechnung r(f, 3, kennung);
    r.beschrifte_zeilen({{1, z1}, {2, z2}, {8, erg}});
    const double a = r.lies(1), b = r.lies(2);
    r.ergebnis(rechne(a, b));
}

template <typename Rechenweg>
void rechne_drei_zeilen(Form1_Zalvano& f, const char* kennung, const Groesse& z1, const Groesse& z2,
                        const Groesse& z3, const Groesse& erg, Rechenweg rechne)
{
    Rechnung r(f, 3, kennung);
    r.beschrifte_zeilen({{1, z1}, {2, z2}, {3, z3}, {8, erg}});
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3);
    r.ergebnis(rechne(a, b, c));
}

// Drei Zeilen, eine davon die feste Pi-Zeile (bei jedem Lauf neu geschrieben, nie gelesen); die beiden
// anderen werden in Zeilenfolge gelesen.
template <typename Rechenweg>
void rechne_mit_pi(Form1_Zalvano& f, const char* kennung, int pi_zeile_nr, const Groesse& a, const Groesse& b,
                   const Groesse& erg, Rechenweg rechne)
{
    Rechnung r(f, 3, kennung);
    // The inputs take the rows that Pi leaves free: Pi in row 1 gives rows 2 and 3, Pi in row 2
    // gives rows 1 and 3. Row 3 is fixed for the second input, so pi_zeile_nr must be 1 or 2.
    const int za = pi_zeile_nr == 1 ? 2 : 1, zb = 3;
    r.beschrifte_zeilen({{za, a}, {pi_zeile_nr, pi_zeile}, {zb, b}, {8, erg}});
    r.fest(pi_zeile_nr, T::wert_pi);
    const double x = r.lies(za), y = r.lies(zb);
    r.ergebnis(rechne(x, y));
}

} // namespace Metallbau
