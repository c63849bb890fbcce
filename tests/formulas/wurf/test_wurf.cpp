// Mechanik - Wurf: senkrechter, waagerechter und schräger Wurf, durch das Hauptfenster getrieben.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// These names pick the formula to open, and the history test compares one of them with the form's
// formelname. Their text therefore has to match the program exactly, including umlauts, blanks and
// shortened words such as "Geschw.".
const std::string v_unten = "Mechanik - Wurf - senkrechter Wurf - Geschwindigkeit nach unten";
const std::string v_oben = "Mechanik - Wurf - senkrechter Wurf - Geschwindigkeit nach oben";
const std::string steigzeit = "Mechanik - Wurf - senkrechter Wurf - Steigzeit";
const std::string steighoehe = "Mechanik - Wurf - senkrechter Wurf - Steighöhe";
const std::string weg_unten = "Mechanik - Wurf - senkrechter Wurf - Weg nach unten";
const std::string weg_oben = "Mechanik - Wurf - senkrechter Wurf - Weg nach oben";
const std::string x_waagerecht = "Mechanik - Wurf - waagerechter Wurf - x Achse";
const std::string y_waagerecht = "Mechanik - Wurf - waagerechter Wurf - y Achse";
const std::string v_waagerecht = "Mechanik - Wurf - waagerechter Wurf - Geschw.";
const std::string x_schraeg = "Mechanik - Wurf - schräger Wurf - x Achse";
const std::string y_schraeg = "Mechanik - Wurf - schräger Wurf - y Achse";
const std::string wurfweite = "Mechanik - Wurf - schräger Wurf - Wurfweite";
const std::string steigzeit_schraeg = "Mechanik - Wurf - schräger Wurf - Steigzeit";
const std::string wurfhoehe = "Mechanik - Wurf - schräger Wurf - Wurfhöhe";
const std::string y_mit_x = "Mechanik - Wurf - schräger Wurf - y Achse (mit x)";
const std::string v_schraeg = "Mechanik - Wurf - schräger Wurf - Geschwindigkeit";

// Expected row labels, compared as whole strings. The uneven blanks inside the unit brackets, as
// in "( m/ s )" against "( m/ s²)", belong to the expected text and must not be tidied.
const std::string vo = "vo - Anfangsgeschwindigkeit ( m/ s )";
const std::string g = "g - Fallbeschleunigung ( m/ s²)";
const std::string t = "t - Zeit ( s )";
const std::string v = "v - Geschwindigkeit ( m/ s )";
const std::string s = "s - Weg ( m )";
const std::string winkel = "   - Abwurfwinkel ( ° Grad )"; // two blanks for the letter, then " - "
// Notes shown in the row below the last parameter when an angle is involved: the first when the
// angle is an input, the second when it is the result. The row number shifts with the number of
// parameters, so it is 4 for the throw distance but 5 for the y axis.
const std::string nach_bogenmass = "Parameter  Winkel wird von Grad in Bogenmaß umgerechnet !";
const std::string nach_grad = "Ergebnis  Winkel wird von Bogenmaß in Grad umgerechnet !";
// The fixed value of g carries six decimals and a decimal comma, and it is not cut to the decimals
// chosen for inputs. Results are computed with 9.80665, which is why one second of fall gives 9,81
// after rounding to two places.
const std::string g_wert = "9,806650";

// Tells whether row k holds the fixed gravity: the box is read-only, shows exactly g_wert and has
// icon 101. An input row that is still empty has icon 102 instead, so the icon tells the two kinds
// of row apart.
bool fest(Treiber& t, int k)
{
    return t.fenster().parameterbox(k)->GetReadOnly() && t.text(k) == g_wert &&
           t.fenster().parametericon(k)->GetIcon() == 101;
}

} // namespace

// Covers speeds, rise time and rise height of the vertical throw. Upwards counts as positive, so
// the downward formula yields v = -vo - g t: vo 5 and t 2 give -5 - 19.61 = -24,61. The upward one
// yields v = vo - g t, which turns negative once the body falls back, as with vo 20 and t 3 giving
// -9,42.
TEST(SenkrechterWurf, Ergebnisse)
{
    // A case lists the category, formula, option, inputs by row and expected result. Optional
    // fields follow: the sign choice (true for plus), decimals of the result, decimals of the
    // inputs, labels by row and box texts by row. Row 8 is the result. An empty input string marks
    // the row occupied by the fixed g; where g comes last, the list simply ends before it. Height
    // is vo² / (2 g), so -10 and 10 both give 5,10, while a negative height leaves no real root
    // and expects undefiniert.
    pruefe_faelle({
        {physik,
         v_unten,
         1,
         {"5", "", "2"},
         "-24,61",
         true,
         2,
         2,
         {{1, vo}, {2, g}, {3, t}, {8, v}},
         {{2, g_wert}}},
        {physik, v_unten, 1, {"0", "", "1"}, "-9,81"},
        {physik, v_unten, 1, {"10", "", "0"}, "-10,00"},
        {physik, v_unten, 1, {"3,5", "", "1,5"}, "-18,21"},
        {physik, v_unten, 2, {"-24,61", "", "2"}, "5,00", true, 2, 2, {{1, v}, {2, g}, {3, t}, {8, vo}}},
        {physik, v_unten, 2, {"10", "", "1"}, "-19,81"},
        {physik,
         v_unten,
         3,
         {"5", "-24,61"},
         "2,00",
         true,
         2,
         2,
         {{1, vo}, {2, v}, {3, g}, {8, t}},
         {{3, g_wert}}},
        {physik, v_unten, 3, {"5", "5"}, "-1,02"},
        {physik, v_oben, 1, {"20", "", "1"}, "10,19", true, 2, 2, {{1, vo}, {2, g}, {3, t}, {8, v}}},
        {physik, v_oben, 1, {"20", "", "3"}, "-9,42"},
        {physik, v_oben, 1, {"0", "", "2"}, "-19,61"},
        {physik, v_oben, 2, {"10,19", "", "1"}, "20,00"},
        {physik, v_oben, 2, {"0", "", "2"}, "19,61"},
        // -0.00335 rounds to a text of zeros, which carries no minus sign
        {physik, v_oben, 2, {"-9,81", "", "1"}, "0,00"},
        {physik, v_oben, 2, {"-9,81", "", "1"}, "-0,0034", true, 4},
        {physik, v_oben, 3, {"20", "0"}, "2,04", true, 2, 2, {{1, vo}, {2, v}, {3, g}, {8, t}}},
        {physik, v_oben, 3, {"20", "-20"}, "4,08"},
        {physik, v_oben, 3, {"20", "10,19"}, "1,00"},
        {physik, v_oben, 3, {"5", "10"}, "-0,51"},
        {physik, steigzeit, 1, {"10"}, "1,02", true, 2, 2, {{1, vo}, {2, g}, {8, "th - Steigzeit ( s )"}}},
        {physik, steigzeit, 1, {"20"}, "2,04"},
        {physik, steigzeit, 1, {"50"}, "5,10"},
        {physik, steigzeit, 1, {"-10"}, "-1,02"},
        {physik, steigzeit, 1, {"0"}, "0,00"},
        {physik, steigzeit, 1, {"1e+11"}, "1,019716e+010"},
        {physik, steigzeit, 2, {"", "1"}, "9,81", true, 2, 2, {{1, g}, {2, "th - Steigzeit ( s )"}, {8, vo}}},
        {physik, steigzeit, 2, {"", "2,5"}, "24,52"},
        {physik, steigzeit, 2, {"", "10"}, "98,07"},
        {physik, steigzeit, 2, {"", "-1"}, "-9,81"},
        {physik, steigzeit, 2, {"", "0"}, "0,00"},
        {physik, steighoehe, 1, {"10"}, "5,10", true, 2, 2, {{1, vo}, {2, g}, {8, "sh - Steighöhe ( m )"}}},
        {physik, steighoehe, 1, {"20"}, "20,39"},
        {physik, steighoehe, 1, {"-10"}, "5,10"},
        {physik, steighoehe, 1, {"0"}, "0,00"},
        {physik, steighoehe, 2, {"5"}, "9,90", true, 2, 2, {{1, "sh - Steighöhe ( m )"}, {2, g}, {8, vo}}},
        {physik, steighoehe, 2, {"100"}, "44,29"},
        {physik, steighoehe, 2, {"0"}, "0,00"},
        {physik, steighoehe, 2, {"-5"}, undefiniert},
    });
}

// Distances of the vertical throw. Solving for the time is a quadratic equation, so those cases
// use the sign field to pick one of two roots; the other options have a single result.
TEST(SenkrechterWurf, WegeMitVorzeichenwahl)
{
    // Downwards, s = -vo t - g t² / 2, so a fall has a negative s. For vo 5 and s -10 the root is
    // sqrt(25 + 196.13) = 14.87. Plus yields (5 + 14.87) / -g = -2,03 and minus yields (5 - 14.87)
    // / -g = 1,01, so here the minus choice gives the positive time. Upwards the divisor is +g,
    // and vo 20 with s 10 gives 3,50 for plus and 0,58 for minus. A height out of reach, such as s
    // 10 with vo 10, makes the radicand negative and expects undefiniert.
    pruefe_faelle({
        {physik,
         weg_unten,
         1,
         {"5", "2"},
         "-29,61",
         true,
         2,
         2,
         {{1, vo}, {2, t}, {3, g}, {8, s}},
         {{3, g_wert}}},
        {physik, weg_unten, 1, {"10", "0,5"}, "-6,23"},
        {physik, weg_unten, 2, {"-10", "", "1"}, "5,10", true, 2, 2, {{1, s}, {2, g}, {3, t}, {8, vo}}},
        {physik, weg_unten, 2, {"10", "", "1"}, "-14,90"},
        {physik, weg_unten, 2, {"-10", "", "0"}, "keine Lösung"},
        {physik, weg_unten, 3, {"5", "", "-10"}, "-2,03", true, 2, 2, {{1, vo}, {2, g}, {3, s}, {8, t}}},
        {physik, weg_unten, 3, {"5", "", "-10"}, "1,01", false},
        {physik, weg_unten, 3, {"5", "", "10"}, undefiniert},
        {physik, weg_oben, 1, {"20", "2"}, "20,39", true, 2, 2, {{1, vo}, {2, t}, {3, g}, {8, s}}},
        {physik, weg_oben, 1, {"10", "1"}, "5,10"},
        {physik, weg_oben, 1, {"0", "1"}, "-4,90"},
        {physik, weg_oben, 2, {"10", "", "1"}, "14,90"},
        {physik, weg_oben, 2, {"0", "", "2"}, "9,81"},
        {physik, weg_oben, 2, {"10", "", "0"}, "keine Lösung"},
        {physik, weg_oben, 3, {"20", "", "10"}, "3,50"},
        {physik, weg_oben, 3, {"20", "", "10"}, "0,58", false},
        {physik, weg_oben, 3, {"10", "", "10"}, undefiniert},
    });
}

// Horizontal throw: x = vo t, y = -g x² / (2 vo²) and v = sqrt(vo² + (g t)²). The y axis points
// up, so a point on the path has a y of zero or less, and a positive y leaves no real solution for
// x or vo.
TEST(WaagerechterWurf, Ergebnisse)
{
    const std::string x = "x - Achse ( m )", y = "y - Achse (Wurfparabel) ( m )";
    // Two failure texts are kept apart. A nonzero number divided by zero, like x 20 and t 0,
    // expects "keine Lösung"; zero divided by zero and a negative radicand expect undefiniert.
    // Solving y for vo with y 0 also expects undefiniert, although its divisor is zero. A speed of
    // 10 after 2 s is impossible because g t alone is 19.61.
    pruefe_faelle({
        {physik, x_waagerecht, 1, {"10", "2"}, "20,00", true, 2, 2, {{1, vo}, {2, t}, {8, x}}},
        {physik, x_waagerecht, 1, {"12,5", "3,2"}, "40,00"},
        {physik, x_waagerecht, 1, {"-4", "2"}, "-8,00"},
        {physik, x_waagerecht, 2, {"20", "2"}, "10,00", true, 2, 2, {{1, x}, {2, t}, {8, vo}}},
        {physik, x_waagerecht, 2, {"100", "3"}, "33,33"},
        {physik, x_waagerecht, 2, {"20", "0"}, "keine Lösung"},
        {physik, x_waagerecht, 2, {"0", "0"}, undefiniert},
        {physik, x_waagerecht, 3, {"25", "10"}, "2,50", true, 2, 2, {{1, x}, {2, vo}, {8, t}}},
        {physik, x_waagerecht, 3, {"100", "7"}, "14,29"},
        {physik,
         y_waagerecht,
         1,
         {"", "10", "20"},
         "-19,61",
         true,
         2,
         2,
         {{1, g}, {2, vo}, {3, x}, {8, y}},
         {{1, g_wert}}},
        {physik, y_waagerecht, 1, {"", "5", "10"}, "-19,61"},
        {physik, y_waagerecht, 1, {"", "-10", "-20"}, "-19,61"},
        {physik, y_waagerecht, 1, {"", "0", "20"}, "keine Lösung"},
        {physik, y_waagerecht, 1, {"", "0", "0"}, undefiniert},
        {physik,
         y_waagerecht,
         2,
         {"-19,61", "10"},
         "20,00",
         true,
         2,
         2,
         {{1, y}, {2, vo}, {3, g}, {8, x}},
         {{3, g_wert}}},
        {physik, y_waagerecht, 2, {"-5", "10"}, "10,10"},
        {physik, y_waagerecht, 2, {"5", "10"}, undefiniert},
        {physik,
         y_waagerecht,
         3,
         {"", "20", "-19,61"},
         "10,00",
         true,
         2,
         2,
         {{1, g}, {2, x}, {3, y}, {8, vo}}},
        {physik, y_waagerecht, 3, {"", "10", "-5"}, "9,90"},
        {physik, y_waagerecht, 3, {"", "20", "5"}, undefiniert},
        {physik, y_waagerecht, 3, {"", "20", "0"}, undefiniert},
        {physik, v_waagerecht, 1, {"10", "", "2"}, "22,02", true, 2, 2, {{1, vo}, {2, g}, {3, t}, {8, v}}},
        {physik, v_waagerecht, 1, {"0", "", "0"}, "0,00"},
        {physik, v_waagerecht, 1, {"3", "", "-1"}, "10,26"},
        {physik, v_waagerecht, 2, {"25", "", "2"}, "15,50", true, 2, 2, {{1, v}, {2, g}, {3, t}, {8, vo}}},
        {physik, v_waagerecht, 2, {"10", "", "2"}, undefiniert},
        {physik, v_waagerecht, 3, {"10", "25"}, "2,34", true, 2, 2, {{1, vo}, {2, v}, {3, g}, {8, t}}},
        {physik, v_waagerecht, 3, {"10", "10"}, "0,00"},
    });
}

// Quadrate jenseits des double-Bereichs, ob zu groß oder zu klein, verfälschen die Wurzel nicht.
TEST(WaagerechterWurf, GeschwindigkeitOhneUeberUndUnterlauf)
{
    // Squaring 1e+200 would give 1e+400, above the double limit of about 1.8e+308, and squaring
    // 3e-200 would vanish to zero. The results must still be finite and nonzero: in the last case
    // sqrt(5² - 3²) = 4, scaled by 1e-200 and divided by g, gives 4,078865e-201. A plain sqrt of
    // summed or subtracted squares would fail these cases.
    pruefe_faelle({
        {physik, v_waagerecht, 1, {"1e+200", "", "1e+200"}, "9,857504e+200"},
        {physik, v_waagerecht, 2, {"5e+200", "", "4e+199"}, "3,100442e+200"},
        {physik, v_waagerecht, 3, {"3e-200", "5e-200"}, "4,078865e-201"},
    });
}

// Checks x = vo t cos(angle) and its three inversions. Angles go in and come out in degrees, so a
// case fails if the conversion is skipped in either direction.
TEST(SchraegerWurf, XAchse)
{
    const std::string x = "x - Achse ( m )";
    // For the angle, 10 / (10 * 2) = 0.5 gives 60 degrees, and -0.5 gives 120. The quotient must
    // lie in [-1, 1]. Rounding noise at the edge is tolerated, so 0.9 / (3 * 0.3) still yields
    // 0,00, but 0.91 / 0.9 = 1.011 is a real violation and yields "keine Lösung". A zero vo also
    // ends in "keine Lösung", even for 0 / 0, unlike the plain divisions of the horizontal throw.
    pruefe_faelle({
        {physik,
         x_schraeg,
         1,
         {"10", "2", "30"},
         "17,32",
         true,
         2,
         2,
         {{1, vo}, {2, t}, {3, winkel}, {4, nach_bogenmass}, {8, x}}},
        {physik, x_schraeg, 1, {"10", "2", "0"}, "20,00"},
        {physik, x_schraeg, 1, {"10", "2", "-30"}, "17,32"},
        {physik, x_schraeg, 1, {"10", "2", "120"}, "-10,00"},
        {physik, x_schraeg, 1, {"10", "2", "30,5"}, "17,23"},
        // cos(90°) is exactly 0
        {physik, x_schraeg, 1, {"10", "2", "90"}, "0,00"},
        {physik,
         x_schraeg,
         2,
         {"20", "2", "60"},
         "20,00",
         true,
         2,
         2,
         {{1, x}, {2, t}, {3, winkel}, {8, vo}}},
        {physik, x_schraeg, 2, {"20", "0", "60"}, "keine Lösung"},
        {physik,
         x_schraeg,
         3,
         {"20", "10", "60"},
         "4,00",
         true,
         2,
         2,
         {{1, x}, {2, vo}, {3, winkel}, {8, t}}},
        {physik, x_schraeg, 3, {"30", "15", "45"}, "2,83"},
        {physik,
         x_schraeg,
         4,
         {"10", "10", "2"},
         "60,00",
         true,
         2,
         2,
         {{1, x}, {2, vo}, {3, t}, {4, nach_grad}, {8, winkel}}},
        {physik, x_schraeg, 4, {"-10", "10", "2"}, "120,00"},
        {physik, x_schraeg, 4, {"0", "10", "2"}, "90,00"},
        {physik, x_schraeg, 4, {"20", "10", "2"}, "0,00"},
        // x / (vo t) is 1 in decimals, a unit of the last place above 1 in binary
        {physik, x_schraeg, 4, {"0,9", "3", "0,3"}, "0,00"},
        {physik, x_schraeg, 4, {"0,91", "3", "0,3"}, "keine Lösung"},
        {physik, x_schraeg, 4, {"30", "10", "2"}, "keine Lösung"},
        {physik, x_schraeg, 4, {"10", "0", "2"}, "keine Lösung"},
        {physik, x_schraeg, 4, {"0", "0", "0"}, "keine Lösung"},
    });
}

// Checks y = vo t sin(angle) - g t² / 2. Only the option for the time has two roots, for the
// moments when the body passes height y on the way up and on the way down.
TEST(SchraegerWurf, YAchse)
{
    const std::string y = "y - Achse ( m )";
    // With vo 20, 30 degrees and y 5, vo sin(angle) is 10 and the root is sqrt(100 - 98.07) =
    // 1.39. Plus gives 11.39 / g = 1,16 and minus gives 8.61 / g = 0,88. A target below the start,
    // y -10, makes the minus root negative: -0,74. Solving for vo divides by t sin(angle), so an
    // angle of 0 has no solution; solving for the angle fails for t 0 and for an arc sine argument
    // above 1.
    pruefe_faelle({
        {physik,
         y_schraeg,
         1,
         {"", "1", "20", "30"},
         "5,10",
         true,
         2,
         2,
         {{1, g}, {2, t}, {3, vo}, {4, winkel}, {5, nach_bogenmass}, {8, y}},
         {{1, g_wert}}},
        {physik, y_schraeg, 1, {"", "2", "20", "45"}, "8,67"},
        {physik, y_schraeg, 1, {"", "1", "10", "0"}, "-4,90"},
        {physik, y_schraeg, 1, {"", "1", "10", "90"}, "5,10"},
        {physik,
         y_schraeg,
         2,
         {"20", "30", "", "5"},
         "1,16",
         true,
         2,
         2,
         {{1, vo}, {2, winkel}, {3, g}, {4, y}, {8, t}},
         {{3, g_wert}}},
        {physik, y_schraeg, 2, {"20", "30", "", "5"}, "0,88", false},
        {physik, y_schraeg, 2, {"20", "30", "", "-10"}, "2,77"},
        {physik, y_schraeg, 2, {"20", "30", "", "-10"}, "-0,74", false},
        {physik, y_schraeg, 2, {"10", "30", "", "10"}, undefiniert},
        {physik, y_schraeg, 3, {"5", "", "1", "30"}, "19,81", true, 2, 2, {{1, y}, {2, g}, {3, t}, {8, vo}}},
        {physik, y_schraeg, 3, {"10", "", "2", "45"}, "20,94"},
        {physik, y_schraeg, 3, {"5", "", "1", "0"}, "keine Lösung"},
        {physik,
         y_schraeg,
         4,
         {"5", "", "1", "20"},
         "29,68",
         true,
         2,
         2,
         {{1, y}, {2, g}, {3, t}, {4, vo}, {5, nach_grad}, {8, winkel}}},
        {physik, y_schraeg, 4, {"30", "", "1", "10"}, "keine Lösung"},
        {physik, y_schraeg, 4, {"5", "", "0", "20"}, "keine Lösung"},
    });
}

// Covers throw distance, rise time and greatest height. The angle options return the principal arc
// sine value, so of two angles that reach the same target the flatter one is expected.
TEST(SchraegerWurf, WeiteSteigzeitUndHoehe)
{
    const std::string sw = "sw - Wurfweite ( m )", th = "th - Steigzeit ( s )", sh = "sh - Wurfhöhe ( m )";
    // Distance is vo² sin(2 angle) / g, hence 30 and 60 degrees both give 35,32. Solving back, 30
    // * g / 400 = 0.7355 has the arc sine 47.35, halved to 23,67; the steeper solution 66.33 is
    // not offered. Height is (vo sin(angle))² / (2 g), so the signs of speed and angle drop out. A
    // negative height expects undefiniert when solving for vo but "keine Lösung" when solving for
    // the angle. Exact zeros at 90 and 180 degrees matter: a tiny sine left by rounding would turn
    // "keine Lösung" into a huge number.
    pruefe_faelle({
        {physik,
         wurfweite,
         1,
         {"20", "30"},
         "35,32",
         true,
         2,
         2,
         {{1, vo}, {2, winkel}, {3, g}, {4, nach_bogenmass}, {8, sw}},
         {{3, g_wert}}},
        {physik, wurfweite, 1, {"20", "60"}, "35,32"},
        {physik, wurfweite, 1, {"20", "45"}, "40,79"},
        {physik, wurfweite, 1, {"20", "0"}, "0,00"},
        {physik, wurfweite, 1, {"20", "135"}, "-40,79"},
        {physik, wurfweite, 1, {"-20", "30"}, "35,32"},
        {physik, wurfweite, 1, {"20", "22,5"}, "28,84"},
        {physik, wurfweite, 1, {"20", "90"}, "0,00"},
        {physik,
         wurfweite,
         2,
         {"40", "", "45"},
         "19,81",
         true,
         2,
         2,
         {{1, sw}, {2, g}, {3, winkel}, {8, vo}}},
        {physik, wurfweite, 2, {"40", "", "60"}, "21,28"},
        {physik, wurfweite, 2, {"40", "", "0"}, "keine Lösung"},
        {physik, wurfweite, 2, {"40", "", "135"}, undefiniert},
        {physik,
         wurfweite,
         3,
         {"30", "", "20"},
         "23,67",
         true,
         2,
         2,
         {{1, sw}, {2, g}, {3, vo}, {4, nach_grad}, {8, winkel}}},
        {physik, wurfweite, 3, {"0", "", "20"}, "0,00"},
        {physik, wurfweite, 3, {"-30", "", "20"}, "-23,67"},
        {physik, wurfweite, 3, {"50", "", "20"}, "keine Lösung"},
        {physik, wurfweite, 3, {"0", "", "0"}, "keine Lösung"},
        {physik,
         steigzeit_schraeg,
         1,
         {"20", "45"},
         "1,44",
         true,
         2,
         2,
         {{1, vo}, {2, winkel}, {3, g}, {4, nach_bogenmass}, {8, th}},
         {{3, g_wert}}},
        {physik, steigzeit_schraeg, 1, {"10", "30"}, "0,51"},
        {physik, steigzeit_schraeg, 1, {"10", "90"}, "1,02"},
        {physik, steigzeit_schraeg, 1, {"10", "0"}, "0,00"},
        {physik, steigzeit_schraeg, 1, {"10", "-30"}, "-0,51"},
        {physik, steigzeit_schraeg, 1, {"10", "270"}, "-1,02"},
        {physik, steigzeit_schraeg, 1, {"10", "180"}, "0,00"},
        {physik,
         steigzeit_schraeg,
         2,
         {"1", "", "30"},
         "19,61",
         true,
         2,
         2,
         {{1, th}, {2, g}, {3, winkel}, {8, vo}}},
        {physik, steigzeit_schraeg, 2, {"1", "", "150"}, "19,61"},
        {physik, steigzeit_schraeg, 2, {"1", "", "90"}, "9,81"},
        {physik, steigzeit_schraeg, 2, {"1", "", "-30"}, "-19,61"},
        {physik, steigzeit_schraeg, 2, {"1", "", "0"}, "keine Lösung"},
        {physik, steigzeit_schraeg, 2, {"1", "", "180"}, "keine Lösung"},
        {physik,
         steigzeit_schraeg,
         3,
         {"1", "", "19,61"},
         "30,01",
         true,
         2,
         2,
         {{1, th}, {2, g}, {3, vo}, {4, nach_grad}, {8, winkel}}},
        {physik, steigzeit_schraeg, 3, {"1", "", "9,81"}, "88,50"},
        {physik, steigzeit_schraeg, 3, {"0,5", "", "10"}, "29,36"},
        {physik, steigzeit_schraeg, 3, {"2", "", "10"}, "keine Lösung"},
        {physik, steigzeit_schraeg, 3, {"0", "", "10"}, "0,00"},
        {physik, steigzeit_schraeg, 3, {"1", "", "0"}, "keine Lösung"},
        {physik, steigzeit_schraeg, 3, {"-1", "", "19,61"}, "-30,01"},
        {physik,
         wurfhoehe,
         1,
         {"20", "45"},
         "10,20",
         true,
         2,
         2,
         {{1, vo}, {2, winkel}, {3, g}, {4, nach_bogenmass}, {8, sh}},
         {{3, g_wert}}},
        {physik, wurfhoehe, 1, {"10", "30"}, "1,27"},
        {physik, wurfhoehe, 1, {"10", "90"}, "5,10"},
        {physik, wurfhoehe, 1, {"10", "0"}, "0,00"},
        {physik, wurfhoehe, 1, {"-20", "45"}, "10,20"},
        {physik, wurfhoehe, 1, {"20", "-45"}, "10,20"},
        {physik,
         wurfhoehe,
         2,
         {"10", "", "45"},
         "19,81",
         true,
         2,
         2,
         {{1, sh}, {2, g}, {3, winkel}, {8, vo}}},
        {physik, wurfhoehe, 2, {"10", "", "30"}, "28,01"},
        {physik, wurfhoehe, 2, {"10", "", "-45"}, "19,81"},
        {physik, wurfhoehe, 2, {"10", "", "0"}, "keine Lösung"},
        {physik, wurfhoehe, 2, {"10", "", "180"}, "keine Lösung"},
        {physik, wurfhoehe, 2, {"-10", "", "45"}, undefiniert},
        {physik,
         wurfhoehe,
         3,
         {"10", "", "20"},
         "44,45",
         true,
         2,
         2,
         {{1, sh}, {2, g}, {3, vo}, {4, nach_grad}, {8, winkel}}},
        {physik, wurfhoehe, 3, {"5", "", "10"}, "82,01"},
        {physik, wurfhoehe, 3, {"30", "", "20"}, "keine Lösung"},
        {physik, wurfhoehe, 3, {"0", "", "20"}, "0,00"},
        {physik, wurfhoehe, 3, {"-5", "", "20"}, "keine Lösung"},
        {physik, wurfhoehe, 3, {"10", "", "-20"}, "44,45"},
        {physik, wurfhoehe, 3, {"10", "", "0"}, "keine Lösung"},
    });
}

// Covers the path as y over x and the speed along it. Several options have two roots and are
// tested with both signs, including the speed itself, where the minus choice merely negates the
// value.
TEST(SchraegerWurf, BahnUndGeschwindigkeit)
{
    const std::string x = "x - Achse ( m )", y = "y - Achse (Wurfparabel) ( m )";
    const std::string alpha = winkel;
    // For x at 30 degrees, vo 20 and y 5, the path crosses height 5 twice: at 20,12 with plus and
    // at 15,21 with minus. For the time at speed 18, the root is sqrt(324 - 300) = 4.90, giving
    // 14.90 / g = 1,52 and 5.10 / g = 0,52. The horizontal speed 20 cos(30°) = 17.3205 is the
    // least possible, so the rounded input 17,32 already lies below it and expects undefiniert.
    pruefe_faelle({
        {physik,
         y_mit_x,
         1,
         {"45", "10", "", "10"},
         "0,19",
         true,
         2,
         2,
         {{1, alpha}, {2, x}, {3, g}, {4, vo}, {5, nach_bogenmass}, {8, y}},
         {{3, g_wert}}},
        {physik, y_mit_x, 1, {"45", "10", "", "0"}, "keine Lösung"},
        {physik,
         y_mit_x,
         2,
         {"10", "45", "", "0"},
         "9,90",
         true,
         2,
         2,
         {{1, x}, {2, alpha}, {3, g}, {4, y}, {5, nach_bogenmass}, {8, vo}}},
        {physik, y_mit_x, 2, {"10", "45", "", "0"}, "-9,90", false},
        {physik, y_mit_x, 2, {"10", "45", "", "20"}, undefiniert},
        {physik,
         y_mit_x,
         3,
         {"30", "20", "", "5"},
         "20,12",
         true,
         2,
         2,
         {{1, alpha}, {2, vo}, {3, g}, {4, y}, {5, nach_bogenmass}, {8, x}}},
        {physik, y_mit_x, 3, {"30", "20", "", "5"}, "15,21", false},
        {physik, y_mit_x, 3, {"30", "10", "", "10"}, undefiniert},
        {physik,
         v_schraeg,
         1,
         {"20", "", "1", "30"},
         "17,32",
         true,
         2,
         2,
         {{1, vo}, {2, g}, {3, t}, {4, alpha}, {5, nach_bogenmass}, {8, v}},
         {{2, g_wert}}},
        {physik, v_schraeg, 1, {"20", "", "1", "30"}, "-17,32", false},
        {physik, v_schraeg, 1, {"10", "", "0", "30"}, "10,00"},
        {physik, v_schraeg, 1, {"10", "", "2", "90"}, "9,61"},
        {physik,
         v_schraeg,
         2,
         {"", "2", "30", "20"},
         "20,37",
         true,
         2,
         2,
         {{1, g}, {2, t}, {3, alpha}, {4, v}, {5, nach_bogenmass}, {8, vo}},
         {{1, g_wert}}},
        {physik, v_schraeg, 2, {"", "2", "30", "20"}, "-0,75", false},
        {physik,
         v_schraeg,
         3,
         {"20", "30", "18"},
         "1,52",
         true,
         2,
         2,
         {{1, vo}, {2, alpha}, {3, v}, {4, g}, {5, nach_bogenmass}, {8, t}},
         {{4, g_wert}}},
        {physik, v_schraeg, 3, {"20", "30", "18"}, "0,52", false},
        {physik, v_schraeg, 3, {"20", "30", "17,32"}, undefiniert},
        {physik,
         v_schraeg,
         4,
         {"", "1", "20", "18"},
         "26,03",
         true,
         2,
         2,
         {{1, g}, {2, t}, {3, vo}, {4, v}, {5, nach_grad}, {8, alpha}}},
        // outside [-1, 1], and for an infinite quotient, the arc sine gives 0
        {physik, v_schraeg, 4, {"", "1", "20", "100"}, "keine Lösung"},
        {physik, v_schraeg, 4, {"", "0", "20", "18"}, "keine Lösung"},
    });
}

// The fixed g keeps its value but not its row: rise time has it in row 2 for option 1 and in row 1
// for option 2. Switching must release the old row for input as well as lock the new one.
TEST(SenkrechterWurf, FesteFallbeschleunigungWechseltDieZeile)
{
    Treiber t;
    // Zero input decimals are chosen on purpose: if g were treated like an input it would be cut
    // to a whole number, and fest would fail on the text.
    bereite_vor(t, {physik, steigzeit, 1, {"10"}, "", true, 2, 0});
    EXPECT_TRUE(fest(t, 2)); // never cut, whatever the input decimals
    EXPECT_FALSE(t.fenster().parameterbox(1)->GetReadOnly());
    EXPECT_EQ(t.ergebnis(), "1,02");
    // After the switch, row 2 has to be an empty, writable input with icon 102. If it kept the old
    // g text, a result would appear before the user typed anything.
    t.option(2);
    EXPECT_TRUE(fest(t, 1));
    EXPECT_FALSE(t.fenster().parameterbox(2)->GetReadOnly());
    EXPECT_EQ(t.text(2), "");
    EXPECT_EQ(t.fenster().parametericon(2)->GetIcon(), 102);
    EXPECT_EQ(t.ergebnis(), "");
    t.tippe(2, "1");
    EXPECT_EQ(t.ergebnis(), "9,81");

    // an empty input row keeps the result box empty, the fixed row does not
    Treiber u;
    // Row 1 is filled, row 2 is left out and row 3 is the fixed g. The result must wait for row 2,
    // since only the fixed row counts as filled without typing.
    bereite_vor(u, {physik, v_oben, 3, {"20"}, ""});
    EXPECT_TRUE(fest(u, 3));
    EXPECT_EQ(u.fenster().parametericon(2)->GetIcon(), 102);
    EXPECT_EQ(u.ergebnis(), "");
}

// In formulas with no angle the labels are written again on every calculation, so a label changed
// from outside is restored by the next input. Compare
// GriechischeBeschriftungNurNachDemZuruecksetzen, where the changed text survives.
TEST(SenkrechterWurf, LateinischeBeschriftungenBeiJedemLauf)
{
    Treiber t;
    bereite_vor(t, {physik, weg_oben, 1, {"20"}, ""});
    // Plants a wrong text, so the later check proves that the calculation rewrote the label rather
    // than that it was never touched.
    t.fenster().label_parameter_1->SetText("alt");
    t.tippe(2, "2");
    EXPECT_EQ(t.beschriftung(1), vo);
    EXPECT_EQ(t.ergebnis(), "20,39");
    EXPECT_EQ(t.fenster().optionsbutton(1)->GetText(), "nach s");
    EXPECT_EQ(t.fenster().optionsbutton(2)->GetText(), "nach vo");
    EXPECT_EQ(t.fenster().optionsbutton(3)->GetText(), "nach t");
}

// The plus/minus choice belongs to the option, not to the formula: it is visible for the time and
// hidden for the distance. Changing the option puts the sign back to plus, while typing leaves it
// alone.
TEST(SenkrechterWurf, VorzeichenwahlNurBeiDerZeit)
{
    Treiber t;
    ASSERT_TRUE(bereite_vor(t, {physik, weg_oben, 1, {}, ""}));
    EXPECT_FALSE(vorzeichenwahl_sichtbar(t));
    t.option(3);
    EXPECT_TRUE(vorzeichenwahl_sichtbar(t));
    EXPECT_TRUE(t.fenster().vorzeichen_plus);
    t.tippe(1, "20");
    t.tippe(3, "10");
    EXPECT_EQ(t.ergebnis(), "3,50");
    t.vorzeichen(false);
    EXPECT_EQ(t.ergebnis(), "0,58");
    EXPECT_TRUE(vorzeichenwahl_sichtbar(t));
    // tippe appends to the box, so "20" becomes "200". The minus root is then (200 - 199.51) / g =
    // 0,05 and the plus root 399.51 / g = 40,74, far enough apart to show which sign was used.
    t.tippe(1, "0"); // vo 200: the minus root stays while typing
    EXPECT_EQ(t.ergebnis(), "0,05");
    t.vorzeichen(true);
    EXPECT_EQ(t.ergebnis(), "40,74");
    // Minus is selected right before leaving the option, otherwise the following checks would pass
    // without any reset taking place. Both the flag and the two radio buttons are checked, because
    // they have to agree.
    t.vorzeichen(false);
    t.option(1);
    EXPECT_FALSE(vorzeichenwahl_sichtbar(t));
    EXPECT_TRUE(t.fenster().vorzeichen_plus);
    t.option(3);
    EXPECT_TRUE(vorzeichenwahl_sichtbar(t));
    EXPECT_TRUE(t.fenster().optb_vorzeichen_plus->GetChecked());
    EXPECT_FALSE(t.fenster().optb_vorzeichen_minus->GetChecked());
}

// Angle formulas draw the letter of the angle in a separate symbol label laid over the two blanks
// of the row label. Their labels are set when the option is opened and not on each calculation, so
// the planted "alt" stays through typing and goes only with the option change.
TEST(SchraegerWurf, GriechischeBeschriftungNurNachDemZuruecksetzen)
{
    Treiber t;
    ASSERT_TRUE(bereite_vor(t, {physik, wurfweite, 1, {"20"}, ""}));
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(f.symbollabel(2)->GetText(), "a ");
    EXPECT_TRUE(f.symbollabel(2)->GetVisible());
    EXPECT_EQ(f.optionssymbol(3)->GetText(), "a");
    EXPECT_EQ(f.optionsbutton(3)->GetText(), "nach    ");
    EXPECT_FALSE(f.parameterbox(4)->GetVisible());
    // The flag is already false once the formula has been opened, so the typing below must
    // calculate without touching the labels.
    EXPECT_FALSE(f.flag_beschriftung);
    f.label_parameter_1->SetText("alt");
    t.tippe(2, "30");
    EXPECT_EQ(t.beschriftung(1), "alt");
    EXPECT_EQ(t.ergebnis(), "35,32");
    // Now the angle is the result, so its letter moves from row 2 to row 8. The letter in row 2
    // must be hidden, since that row now holds g.
    t.option(3);
    EXPECT_EQ(t.beschriftung(1), "sw - Wurfweite ( m )");
    EXPECT_EQ(f.symbollabel(8)->GetText(), "a ");
    EXPECT_FALSE(f.symbollabel(2)->GetVisible());
    EXPECT_EQ(t.beschriftung(4), nach_grad);
    EXPECT_TRUE(fest(t, 2));
}

// Checks where the angle's letter stands for various options. The row follows the role of the
// angle: an input row when it is given, row 8 when it is solved for.
TEST(SchraegerWurf, SymbolbuchstabenDerWinkel)
{
    // One expectation: formula, option, the row that carries the letter, and the exact label text.
    // Some formulas use "a " with a trailing blank and others "a", and the comparison keeps that
    // difference.
    struct Fall
    {
        std::string name;
        int option, zeile;
        const char* buchstabe;
    };
    const Fall faelle[] = {
        {x_schraeg, 1, 3, "a "},
        {x_schraeg, 4, 8, "a "},
        {y_schraeg, 1, 4, "a"},
        {y_schraeg, 2, 2, "a"},
        {y_schraeg, 4, 8, "a"},
        {steigzeit_schraeg, 1, 2, "a "},
        {steigzeit_schraeg, 2, 3, "a "},
        {wurfhoehe, 3, 8, "a "},
        {y_mit_x, 1, 1, "a"},
        {y_mit_x, 2, 2, "a"},
        {v_schraeg, 1, 4, "a"},
        {v_schraeg, 4, 8, "a"},
    };
    // A new Treiber per case keeps a letter left visible by an earlier formula from satisfying a
    // later check. The trace names the formula and option, because a failure would otherwise show
    // only the loop's line.
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name + " option " + std::to_string(c.option));
        Treiber t;
        ASSERT_TRUE(bereite_vor(t, {physik, c.name, c.option, {}, ""}));
        EXPECT_EQ(t.fenster().symbollabel(c.zeile)->GetText(), c.buchstabe);
        EXPECT_TRUE(t.fenster().symbollabel(c.zeile)->GetVisible());
    }
}

// Follows the sign choice through three formulas on one form, so leftovers from the formula before
// are part of what is tested.
TEST(SchraegerWurf, VorzeichenwahlDerBahnformeln)
{
    Treiber t;
    ASSERT_TRUE(bereite_vor(t, {physik, v_schraeg, 1, {}, ""}));
    EXPECT_TRUE(vorzeichenwahl_sichtbar(t)); // shown as soon as the formula opens
    EXPECT_EQ(t.fenster().optionsbutton(2)->GetText(), "nach vo");
    EXPECT_EQ(t.fenster().optionssymbol(4)->GetText(), "a");
    t.option(4);
    EXPECT_FALSE(vorzeichenwahl_sichtbar(t));

    // Opens the formula with minus already chosen, as the last field of the case says; 15,21 is
    // the nearer of the two crossings, while plus would give 20,12.
    ASSERT_TRUE(bereite_vor(t, {physik, y_mit_x, 3, {"30", "20", "", "5"}, "", false}));
    EXPECT_TRUE(vorzeichenwahl_sichtbar(t));
    EXPECT_EQ(t.ergebnis(), "15,21");
    // The box must be emptied first, because typing appends and "5" would become "52". With y 2
    // the minus root moves to 3,89.
    t.leere(4);
    t.tippe(4, "2"); // the minus root stays while typing
    EXPECT_EQ(t.ergebnis(), "3,89");
    t.option(1);
    EXPECT_FALSE(vorzeichenwahl_sichtbar(t));
    EXPECT_TRUE(t.fenster().vorzeichen_plus);

    // the reset button sets the sign back to plus
    ASSERT_TRUE(bereite_vor(t, {physik, y_schraeg, 2, {"20", "30", "", "5"}, "", false}));
    EXPECT_EQ(t.ergebnis(), "0,88");
    // The reset clears inputs and sign but must keep the fixed g. Retyping the same three values
    // then gives the plus root 1,16 instead of the earlier 0,88, which proves that the sign was
    // really used and not just shown as plus.
    t.zuruecksetzen();
    EXPECT_TRUE(t.fenster().vorzeichen_plus);
    EXPECT_TRUE(fest(t, 3)); // the fixed value stays, the inputs go
    EXPECT_EQ(t.text(1), "");
    t.tippe(1, "20");
    t.tippe(2, "30");
    t.tippe(4, "5");
    EXPECT_TRUE(fest(t, 3));
    EXPECT_EQ(t.ergebnis(), "1,16");
}

// Runs the shared hostile-input check on the sixteen formulas named at the top. The number beside
// a name is its count of options, so a formula that gains an option needs its number raised here
// too.
TEST(Wurf, FeindlicheEingaben)
{
    const std::pair<std::string, int> formeln[] = {
        {v_unten, 3},           {v_oben, 3},    {steigzeit, 2},    {steighoehe, 2},
        {weg_unten, 3},         {weg_oben, 3},  {x_waagerecht, 3}, {y_waagerecht, 3},
        {v_waagerecht, 3},      {x_schraeg, 4}, {y_schraeg, 4},    {wurfweite, 3},
        {steigzeit_schraeg, 3}, {wurfhoehe, 3}, {y_mit_x, 3},      {v_schraeg, 4},
    };
    for (const auto& [name, optionen] : formeln)
        pruefe_feindliche_eingaben(physik, name, optionen);
}

// Going back in the history restores formula, option and inputs, but starts with plus. The same
// inputs therefore give 0,52 before leaving and 1,52 after returning.
TEST(SchraegerWurf, VerlaufStelltMitPlusWiederHer)
{
    Treiber t;
    ASSERT_TRUE(bereite_vor(t, {physik, v_schraeg, 3, {"20", "30", "18"}, "", false}));
    EXPECT_EQ(t.ergebnis(), "0,52");
    // Opening another formula is what makes the step back possible; the rise time serves only as a
    // place to return from.
    ASSERT_TRUE(t.oeffne(physik, steigzeit));
    t.zurueck();
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(f.formelname, v_schraeg);
    EXPECT_EQ(f.gewaehlte_option, 3);
    EXPECT_TRUE(f.vorzeichen_plus); // the sign is not part of an entry
    EXPECT_TRUE(vorzeichenwahl_sichtbar(t));
    EXPECT_TRUE(fest(t, 4));
    EXPECT_EQ(t.text(1), "20");
    EXPECT_EQ(t.ergebnis(), "1,52");
}
