#pragma once
// Zeilen der Formeln schiefe Ebene bis freier Fall: Größen, die nur diese Gruppe kennt, und die Gerüste der
// Varianten mit zwei oder drei Eingabezeilen.
#include "formulas/physik/kraft/kraftgroessen.h"
#include "formulas/physik/mechanik_groessen.h"

#include "framework/formel.h"

#include <initializer_list>
#include <utility>

namespace Ebenenzeilen {

namespace T = Texttabelle;

inline constexpr Groesse hangabtriebskraft{"Fh - Hangabtriebskraft", T::einheit_newton};
inline constexpr Groesse laenge{"l - Länge", T::einheit_meter};
inline constexpr Groesse breite{"b - Breite", T::einheit_meter};
// Der Neigungswinkel: alpha mit einem Leerzeichen dahinter.
inline constexpr Groesse winkel{" - Winkel", T::einheit_grad, "a "};
inline constexpr Groesse dehnung{" - elastische Dehnung", "", "e"};
inline constexpr Groesse laengenaenderung{"l - Längenänderung", T::einheit_meter, "D"};
inline constexpr Groesse ausgangslaenge{"l o - Ausgangslänge", T::einheit_meter};
// Die Spannung steht hier mit der Einheit ohne Klammern, beim hookeschen Gesetz mit.
inline constexpr Groesse spannung_zugkraft{" - mechanische Spannung", " N/m²", "s"};
inline constexpr Groesse spannung{" - mechanische Spannung", T::einheit_newton_je_quadratmeter, "s"};
inline constexpr Groesse zugkraft{"F - Zugkraft", T::einheit_newton};
inline constexpr Groesse querschnitt{"A - Querschnittsfläche", T::einheit_quadratmeter};
inline constexpr Groesse elastizitaetsmodul{"E - Elastizitätsmodul", T::einheit_newton_je_quadratmeter};
inline constexpr Groesse radius{"r - Radius", T::einheit_meter};
inline constexpr Groesse umlaufzeit{"T - Umlaufzeit", T::einheit_sekunde};
inline constexpr Groesse drehzahl{"n - Drehzahl", T::einheit_je_sekunde};

// Captions of a variant, written on every run.
inline void beschrifte_alle(Rechnung& r, std::initializer_list<std::pair<int, Groesse>> zeilen)
{
    for (const auto& [zeile, g] : zeilen)
        r.beschrifte_groesse(zeile, g);
}

} // namespace Ebenenzeilen
