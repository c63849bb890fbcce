// Inputs for which a formula has no real, finite value, typed as a user types them: the result box says
// "keine Lösung" (never a stand-in number, "nan" or "inf"); a value beyond the range of double says
// "zu groß"; where only an intermediate leaves that range, the finite result stands.
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

namespace {

const std::string keine_loesung = "keine Lösung";

TEST(ErgebnisOhneZahl, KeineLoesungZuGrossOderDerEndlicheWert)
{
    const std::string quader = "Quader - Körperdiagonale (gegeben: Kantenl. a, b, c)";
    const std::string dreieck = "Dreieck allgemein - Fläche (gegeben: 1 Seite, 3 Winkel)";
    const std::string waagerecht = "Mechanik - Wurf - waagerechter Wurf - y Achse";
    const std::string senkrecht = "Mechanik - Wurf - senkrechter Wurf - Weg nach unten";
    const std::string quadratisch = "quadratische Gleichungen";
    const std::string pythagoras = "Dreieck rechtwinklig - Satz des Pythagoras";
    const std::string ohm = "Elektrotechnik - Ohmsches Gesetz";
    const std::string linse = "Optik - Brennweite";
    const std::string kombination = "Kombinatorik - Kombination ohne Anordnung, mit Wiederholung";
    const std::string variation = "Kombinatorik - Variation mit Anordnung, mit Wiederholung";
    pruefe_faelle({
        // no such cuboid: the diagonal is shorter than the face's
        {mathematik, quader, 2, {"3", "4", "4"}, keine_loesung},
        {mathematik, quader, 2, {"3", "4", "13"}, "12,00"},
        // "A1 nach β": sin β would be above 1
        {mathematik, dreieck, 4, {"100", "3", "40", "60"}, keine_loesung},
        {physik, waagerecht, 2, {"2", "3"}, keine_loesung},
        {physik, waagerecht, 2, {"-2", "3"}, "1,92"},
        // x² + 1 = 0 has no real root, with either sign
        {mathematik, quadratisch, 2, {"1", "0", "1"}, keine_loesung},
        {mathematik, quadratisch, 2, {"1", "0", "1"}, keine_loesung, false},
        // a leg longer than the hypotenuse
        {mathematik, pythagoras, 3, {"3", "5"}, keine_loesung},
        {mathematik, pythagoras, 3, {"3", "5"}, keine_loesung, false},
        // no real time to fall a negative way at this speed
        {physik, senkrecht, 3, {"1", "", "10"}, keine_loesung},
        {beruf, ohm, 1, {"5", "0"}, keine_loesung},
        // a negative resistance is taken as typed
        {beruf, ohm, 1, {"-5", "2"}, "-2,50"},
        // the object in the focal point has no image
        {physik, linse, 4, {"5", "5"}, keine_loesung},
        // the squares overflow, the hypotenuse does not
        {mathematik, pythagoras, 2, {"1e+200", "1e+200"}, "1,414214e+200"},
        {mathematik, pythagoras, 3, {"1e+200", "1e+200"}, "0,00"},
        // 171! overflows, the number of combinations does not
        {mathematik, kombination, 1, {"100", "72"}, "2,171594e+049"},
        {mathematik, variation, 1, {"1e+200", "2"}, "zu groß"},
    });
}

} // namespace
