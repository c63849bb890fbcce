// Pyramidenstumpf quadratisch, regelmäßig dreiseitig und sechsseitig, driven through the main window as a
// user types.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks nine frustum formulas, three base shapes times lateral area, surface and volume, by
// opening each in a window, picking an option, typing three rows and comparing the displayed text.
// Most tests hand tables of cases to the shared helpers, while the sign choice and history tests
// drive a Treiber step by step because the order of clicks matters there. Option 1 computes the
// named quantity, options 2 to 4 solve for one of its inputs, and option 5 shows the picture.
// Surface and volume are quadratic in an edge, so their options 2 and 3 have two roots selected by
// the sign.
const std::string quadrat_am = "Pyramidenstumpf quadratisch - Mantelfläche";
const std::string quadrat_ao = "Pyramidenstumpf quadratisch - Oberfläche";
const std::string quadrat_v = "Pyramidenstumpf quadratisch - Volumen";
const std::string dreieck_am = "Pyramidenstumpf regelmäßig dreiseitig - Mantelfläche";
const std::string dreieck_ao = "Pyramidenstumpf regelmäßig dreiseitig - Oberfläche";
const std::string dreieck_v = "Pyramidenstumpf regelmäßig dreiseitig - Volumen";
const std::string sechseck_am = "Pyramidenstumpf regelmäßig sechsseitig - Mantelfläche";
const std::string sechseck_ao = "Pyramidenstumpf regelmäßig sechsseitig - Oberfläche";
const std::string sechseck_v = "Pyramidenstumpf regelmäßig sechsseitig - Volumen";

// Must stay below the nine names: objects in one source file are initialised in the order of their
// definition, and this vector copies the strings. Only the hostile input test walks it, so a
// formula left out here still passes its own table but skips that test.
const std::vector<std::string> alle = {quadrat_am, quadrat_ao,  quadrat_v,   dreieck_am, dreieck_ao,
                                       dreieck_v,  sechseck_am, sechseck_ao, sechseck_v};

// Expected row labels, compared as text, so spacing, umlauts and superscripts count. The lateral
// area and surface formulas take the slant height hs, the volume formulas the body height h;
// mixing them up in a table makes the label check fail.
const std::string a1 = "a1 - Kantenlänge ( cm )";
const std::string a2 = "a2 - Kantenlänge ( cm )";
const std::string hs = "hs - Seitenkantenhöhe ( cm )";
const std::string h = "h - Körperhöhe ( cm )";
const std::string am = "Am - Mantelfläche ( cm² )";
const std::string ao = "Ao - Oberfläche ( cm² )";
const std::string v = "V - Volumen ( cm³ )";

} // namespace

// The frame all nine share: rows checked and cut, junk read as 0, an empty row blocks the result.
TEST(Pyramidenstumpf, Rahmen)
{
    // After the three inputs and the expected result, a case gives the sign (true is plus), the
    // decimals of the result, the decimals kept of an input, the labels and the row texts left
    // after cutting. The first case needs those row texts: 3,14159 and 3,14 both lead to 8,28. In
    // the second, zero input decimals cut 3,7 to 3, giving 2 * (3 + 1) * 1 = 8,00, where the uncut
    // value would give 9,40. "1,2,345" is cut to "1,2," and counts as 1,2, hence 4,40.
    pruefe_faelle({
        {mathematik, quadrat_am, 1, {"3,14159", "1", "1"}, "8,28", true, 2, 2, {}, {{1, "3,14"}}},
        {mathematik,
         quadrat_am,
         1,
         {"3,7", "1", "1"},
         "8,00",
         true,
         2,
         0,
         {},
         {{1, "3"}},
         Eingabeweg::wie_verlauf},
        {mathematik, quadrat_am, 1, {"12,", "1,5", "1"}, "27,00", true, 2, 2, {}, {{1, "12,"}, {2, "1,5"}}},
        {mathematik,
         quadrat_am,
         1,
         {"1,2,345", "1", "1"},
         "4,40",
         true,
         2,
         2,
         {},
         {{1, "1,2,"}},
         Eingabeweg::wie_verlauf},
        {mathematik,
         quadrat_am,
         1,
         {"abc", "1", "1"},
         "",
         true,
         2,
         2,
         {},
         {},
         Eingabeweg::wie_verlauf,
         "",
         {{1, 102}, {2, 101}, {3, 101}}},
        {mathematik,
         quadrat_am,
         1,
         {"4", "2", ""},
         "",
         true,
         2,
         2,
         {},
         {},
         Eingabeweg::getippt,
         "m_129_1",
         {{1, 101}, {2, 101}, {3, 102}}},
    });
}

// The four sides are trapezoids, so Am = 2 * (a1 + a2) * hs, and 4, 2, 3 give 2 * 6 * 3 = 36. The
// options 2 to 4 feed that 36 back in and must return the remaining value. Am is linear in each
// length, so there is one solution and no sign to choose.
TEST(PyramidenstumpfQuadratisch, Mantelflaeche)
{
    // The plain rows fix number formatting and edge cases. 10 / (2 * 3) appears as 1,67, 2 or
    // 1,6667 depending on the decimals, and a zero asked for with eight decimals is written with
    // six. 4e10 switches to exponent form with a three-digit exponent. An edge may come out
    // negative, as in 10 / 2 - 6 = -1, and is shown as it is. Dividing a nonzero area by zero
    // gives "keine Lösung", while 0 / 0 gives the undefiniert text.
    pruefe_faelle({
        {mathematik,
         quadrat_am,
         1,
         {"4", "2", "3"},
         "36,00",
         true,
         2,
         2,
         {{1, a1}, {2, a2}, {3, hs}, {8, am}}},
        {mathematik,
         quadrat_am,
         2,
         {"36", "3", "2"},
         "4,00",
         true,
         2,
         2,
         {{1, am}, {2, hs}, {3, a2}, {8, a1}}},
        {mathematik,
         quadrat_am,
         3,
         {"36", "3", "4"},
         "2,00",
         true,
         2,
         2,
         {{1, am}, {2, hs}, {3, a1}, {8, a2}}},
        {mathematik,
         quadrat_am,
         4,
         {"36", "4", "2"},
         "3,00",
         true,
         2,
         2,
         {{1, am}, {2, a1}, {3, a2}, {8, hs}}},
        {mathematik, quadrat_am, 1, {"1,1", "2,2", "3,3"}, "21,78"},
        {mathematik, quadrat_am, 1, {"1,1", "2,2", "3,3"}, "21,7800000000", true, 10},
        {mathematik, quadrat_am, 4, {"10", "1", "2"}, "1,67"},
        {mathematik, quadrat_am, 4, {"10", "1", "2"}, "2", true, 0},
        {mathematik, quadrat_am, 4, {"10", "1", "2"}, "1,6667", true, 4},
        {mathematik, quadrat_am, 2, {"10", "1", "6"}, "-1,00"},
        {mathematik, quadrat_am, 1, {"0", "0", "5"}, "0,00"},
        {mathematik, quadrat_am, 1, {"0", "0", "5"}, "0,000000", true, 8},
        {mathematik, quadrat_am, 1, {"0", "0", "5"}, "0", true, 0},
        {mathematik, quadrat_am, 1, {"100000", "100000", "100000"}, "4,000000e+010"},
        {mathematik, quadrat_am, 2, {"10", "0", "1"}, "keine Lösung"},
        {mathematik, quadrat_am, 4, {"0", "0", "0"}, undefiniert},
    });
}

// Adds both squares to the lateral area: 16 + 4 + 36 = 56. Solving for a1 gives -hs ± sqrt(hs² -
// a2² - 2 * a2 * hs + Ao); for a2 = 2, Ao = 56, hs = 3 the root is sqrt(49) = 7, so plus yields 4
// and minus -10. Swapping a1 and a2 leaves the area unchanged, so option 3 works the same way.
TEST(PyramidenstumpfQuadratisch, Oberflaeche)
{
    // The boundary rows go through the same equations. With 10, 1, 1 the radicand is 1 - 100 - 20
    // + 1 = -118, so no real edge exists and undefiniert is expected. Option 4 divides what
    // remains after both squares by 2 * (a1 + a2): an area of 10 is smaller than the squares 16 +
    // 4, giving -10 / 12 = -0,83, and two zero edges leave a division by zero.
    pruefe_faelle({
        {mathematik,
         quadrat_ao,
         1,
         {"4", "2", "3"},
         "56,00",
         true,
         2,
         2,
         {{1, a1}, {2, a2}, {3, hs}, {8, ao}}},
        {mathematik, quadrat_ao, 1, {"2,5", "1,5", "4"}, "40,50"},
        {mathematik, quadrat_ao, 1, {"4", "2", "0"}, "20,00"},
        {mathematik, quadrat_ao, 1, {"100000", "100000", "100000"}, "6,000000e+010"},
        // plus gives the edge, minus the other root
        {mathematik,
         quadrat_ao,
         2,
         {"2", "56", "3"},
         "4,00",
         true,
         2,
         2,
         {{1, a2}, {2, ao}, {3, hs}, {8, a1}},
         {},
         Eingabeweg::getippt,
         "m_130_1_1"},
        {mathematik, quadrat_ao, 2, {"2", "56", "3"}, "-10,00", false},
        {mathematik, quadrat_ao, 2, {"1,5", "40,5", "4"}, "2,50"},
        {mathematik, quadrat_ao, 2, {"1,5", "40,5", "4"}, "-10,50", false},
        {mathematik, quadrat_ao, 2, {"2", "50", "3"}, "3,56"},
        {mathematik, quadrat_ao, 2, {"2", "50", "3"}, "-9,56", false},
        {mathematik, quadrat_ao, 2, {"2", "20", "0"}, "4,00"},
        {mathematik, quadrat_ao, 2, {"2", "20", "0"}, "-4,00", false},
        {mathematik, quadrat_ao, 2, {"10", "1", "1"}, undefiniert},
        {mathematik,
         quadrat_ao,
         3,
         {"4", "56", "3"},
         "2,00",
         true,
         2,
         2,
         {{1, a1}, {2, ao}, {3, hs}, {8, a2}},
         {},
         Eingabeweg::getippt,
         "m_130_1_2"},
        {mathematik, quadrat_ao, 3, {"4", "56", "3"}, "-8,00", false},
        {mathematik, quadrat_ao, 3, {"2,5", "40,5", "4"}, "1,50"},
        {mathematik,
         quadrat_ao,
         4,
         {"56", "4", "2"},
         "3,00",
         true,
         2,
         2,
         {{1, ao}, {2, a1}, {3, a2}, {8, hs}},
         {},
         Eingabeweg::getippt,
         "m_130_1_3"},
        {mathematik, quadrat_ao, 4, {"10", "4", "2"}, "-0,83"},
        {mathematik, quadrat_ao, 4, {"10", "0", "0"}, "keine Lösung"},
    });
}

// V = h / 3 * (a1² + a1 * a2 + a2²), so 4, 2, 3 give 28. Backwards, a1 = -a2 / 2 ± sqrt(3 * V / h
// - 3 / 4 * a2²), which for a2 = 2, h = 3, V = 28 is -1 ± 5. Here the minus choice returns the
// edge 4 and plus returns -6, the reverse of the square surface formula; a change to the sign
// handling has to keep both conventions.
TEST(PyramidenstumpfQuadratisch, Volumen)
{
    // Some rows sit on the limits of the radicand. For 2, 3, 3 it is 3 - 3 = 0, so both signs must
    // show -1. For 3, 1, 3 it is 2,25, and -1,5 + 1,5 leaves the zero whose sign is tested. For
    // 10, 3, 1 it is 1 - 75 and the result is undefiniert. Option 4 is symmetric in the edges, so
    // 1, 2 and 2, 1 both give 30 / 7 = 4,29.
    pruefe_faelle({
        {mathematik, quadrat_v, 1, {"4", "2", "3"}, "28,00", true, 2, 2, {{1, a1}, {2, a2}, {3, h}, {8, v}}},
        {mathematik, quadrat_v, 1, {"2,5", "1,5", "4"}, "16,33"},
        // the stored third 0.33333333333333 shows with ten decimals
        {mathematik, quadrat_v, 1, {"30", "30", "30"}, "26999,9999999997", true, 10},
        {mathematik, quadrat_v, 1, {"30", "30", "30"}, "27000,00"},
        {mathematik, quadrat_v, 1, {"4", "2", "0"}, "0,00"},
        // plus gives the negative root, minus the edge
        {mathematik,
         quadrat_v,
         2,
         {"2", "3", "28"},
         "-6,00",
         true,
         2,
         2,
         {{1, a2}, {2, h}, {3, v}, {8, a1}},
         {},
         Eingabeweg::getippt,
         "m_131_1_1"},
        {mathematik, quadrat_v, 2, {"2", "3", "28"}, "4,00", false},
        {mathematik, quadrat_v, 2, {"2", "1", "10"}, "4,20", false},
        {mathematik, quadrat_v, 2, {"2", "1", "10"}, "-6,20"},
        {mathematik, quadrat_v, 2, {"2", "3", "3"}, "-1,00"},
        {mathematik, quadrat_v, 2, {"2", "3", "3"}, "-1,00", false},
        // a negative zero from the final negation is written without its sign
        {mathematik, quadrat_v, 2, {"3", "1", "3"}, "0,00", false},
        {mathematik, quadrat_v, 2, {"10", "3", "1"}, undefiniert},
        {mathematik,
         quadrat_v,
         3,
         {"4", "3", "28"},
         "-6,00",
         true,
         2,
         2,
         {{1, a1}, {2, h}, {3, v}, {8, a2}},
         {},
         Eingabeweg::getippt,
         "m_131_1_2"},
        {mathematik, quadrat_v, 3, {"4", "3", "28"}, "2,00", false},
        {mathematik, quadrat_v, 3, {"2", "3", "28"}, "4,00", false},
        {mathematik,
         quadrat_v,
         4,
         {"28", "4", "2"},
         "3,00",
         true,
         2,
         2,
         {{1, v}, {2, a1}, {3, a2}, {8, h}},
         {},
         Eingabeweg::getippt,
         "m_131_1_3"},
        {mathematik, quadrat_v, 4, {"10", "1", "2"}, "4,29"},
        {mathematik, quadrat_v, 4, {"10", "2", "1"}, "4,29"},
        {mathematik, quadrat_v, 4, {"10", "0", "0"}, "keine Lösung"},
    });
}

// Three trapezoids give Am = 3 / 2 * (a1 + a2) * hs, so 4, 2, 3 give 27. Solved for an edge this
// is 2 * Am / (3 * hs) minus the other edge.
TEST(PyramidenstumpfDreiseitig, Mantelflaeche)
{
    // A negative edge is again passed through: 18 / 9 - 4 = -2. A slant height of 0 is fine in
    // option 1, where the area becomes 0, but in option 3 it is the divisor and ends in "keine
    // Lösung". Option 4 must not care which edge is larger, so 4, 2 and 2, 4 both return 3.
    pruefe_faelle({
        {mathematik,
         dreieck_am,
         1,
         {"4", "2", "3"},
         "27,00",
         true,
         2,
         2,
         {{1, a1}, {2, a2}, {3, hs}, {8, am}}},
        {mathematik, dreieck_am, 1, {"2,5", "1,5", "4"}, "24,00"},
        {mathematik, dreieck_am, 1, {"4", "2", "0"}, "0,00"},
        {mathematik, dreieck_am, 1, {"100000", "100000", "100000"}, "3,000000e+010"},
        {mathematik,
         dreieck_am,
         2,
         {"27", "3", "2"},
         "4,00",
         true,
         2,
         2,
         {{1, am}, {2, hs}, {3, a2}, {8, a1}}},
        {mathematik, dreieck_am, 2, {"10", "3", "1"}, "1,22"},
        {mathematik, dreieck_am, 2, {"9", "3", "4"}, "-2,00"},
        {mathematik,
         dreieck_am,
         3,
         {"27", "3", "4"},
         "2,00",
         true,
         2,
         2,
         {{1, am}, {2, hs}, {3, a1}, {8, a2}}},
        {mathematik, dreieck_am, 3, {"27", "0", "4"}, "keine Lösung"},
        {mathematik,
         dreieck_am,
         4,
         {"27", "4", "2"},
         "3,00",
         true,
         2,
         2,
         {{1, am}, {2, a1}, {3, a2}, {8, hs}}},
        {mathematik, dreieck_am, 4, {"27", "2", "4"}, "3,00"},
        {mathematik, dreieck_am, 4, {"30", "5", "3"}, "2,50"},
    });
}

// The bases are equilateral triangles, so sqrt(3) / 4 * (a1² + a2²) joins the lateral area: 8,66 +
// 27 = 35,66. Note the row order of options 2 and 3, hs first, then Ao, then the known edge; the
// square formula starts with the edge instead.
TEST(PyramidenstumpfDreiseitig, Oberflaeche)
{
    // The two roots add up to -6 * hs / sqrt(3), about -10,39 for hs = 3, which is a quick check
    // on a pair: 4 and -14,39, or 2 and -12,39. With hs = 0 the linear term vanishes and the roots
    // are mirror images, ±15,20. An area of 10 is too small for a2 = 2 and hs = 3, so both roots
    // are negative, -0,17 and -10,23, and neither is suppressed.
    pruefe_faelle({
        {mathematik,
         dreieck_ao,
         1,
         {"4", "2", "3"},
         "35,66",
         true,
         2,
         2,
         {{1, a1}, {2, a2}, {3, hs}, {8, ao}}},
        {mathematik, dreieck_ao, 1, {"2,5", "1,5", "4"}, "27,68"},
        {mathematik, dreieck_ao, 1, {"10", "10", "0"}, "86,60"},
        // plus gives the negative root, minus the edge
        {mathematik,
         dreieck_ao,
         2,
         {"3", "35,66", "2"},
         "-14,39",
         true,
         2,
         2,
         {{1, hs}, {2, ao}, {3, a2}, {8, a1}},
         {},
         Eingabeweg::getippt,
         "m_133_1_1"},
        {mathematik, dreieck_ao, 2, {"3", "35,66", "2"}, "4,00", false},
        {mathematik, dreieck_ao, 2, {"0", "100", "0"}, "-15,20"},
        {mathematik, dreieck_ao, 2, {"0", "100", "0"}, "15,20", false},
        {mathematik, dreieck_ao, 2, {"3", "10", "2"}, "-0,17", false},
        {mathematik, dreieck_ao, 2, {"3", "10", "2"}, "-10,23"},
        {mathematik, dreieck_ao, 2, {"1", "1", "10"}, undefiniert},
        {mathematik,
         dreieck_ao,
         3,
         {"3", "35,66", "4"},
         "-12,39",
         true,
         2,
         2,
         {{1, hs}, {2, ao}, {3, a1}, {8, a2}},
         {},
         Eingabeweg::getippt,
         "m_133_1_2"},
        {mathematik, dreieck_ao, 3, {"3", "35,66", "4"}, "2,00", false},
        {mathematik,
         dreieck_ao,
         4,
         {"35,66", "4", "2"},
         "3,00",
         true,
         2,
         2,
         {{1, ao}, {2, a1}, {3, a2}, {8, hs}},
         {},
         Eingabeweg::getippt,
         "m_133_1_3"},
        {mathematik, dreieck_ao, 4, {"5", "4", "2"}, "-0,41"},
    });
}

// The square formula scaled by sqrt(3) / 4: 0,4330 * 28 = 12,12 for 4, 2, 3. Dividing the volume
// by that factor brings the edge equations back to the square case, so the same -6 and 4 appear.
TEST(PyramidenstumpfDreiseitig, Volumen)
{
    // The ten-decimal row shows the effect of a rounded input. 12,12 instead of 12,1243... makes
    // the radicand about 24,98994 rather than 25, so the edge is 3,9989940038 and becomes 4,00
    // only when two decimals are displayed.
    pruefe_faelle({
        {mathematik, dreieck_v, 1, {"4", "2", "3"}, "12,12", true, 2, 2, {{1, a1}, {2, a2}, {3, h}, {8, v}}},
        {mathematik, dreieck_v, 1, {"2", "2", "3"}, "5,20"},
        // plus gives the negative root, minus the edge
        {mathematik,
         dreieck_v,
         2,
         {"2", "3", "12,12"},
         "-6,00",
         true,
         2,
         2,
         {{1, a2}, {2, h}, {3, v}, {8, a1}},
         {},
         Eingabeweg::getippt,
         "m_134_1_1"},
        {mathematik, dreieck_v, 2, {"2", "3", "12,12"}, "4,00", false},
        {mathematik, dreieck_v, 2, {"2", "3", "12,12"}, "3,9989940038", false, 10},
        {mathematik, dreieck_v, 2, {"10", "3", "1"}, undefiniert},
        {mathematik,
         dreieck_v,
         3,
         {"4", "3", "12,12"},
         "-6,00",
         true,
         2,
         2,
         {{1, a1}, {2, h}, {3, v}, {8, a2}},
         {},
         Eingabeweg::getippt,
         "m_134_1_2"},
        {mathematik, dreieck_v, 3, {"4", "3", "12,12"}, "2,00", false},
        {mathematik,
         dreieck_v,
         4,
         {"12,12", "4", "2"},
         "3,00",
         true,
         2,
         2,
         {{1, v}, {2, a1}, {3, a2}, {8, h}},
         {},
         Eingabeweg::getippt,
         "m_134_1_3"},
        {mathematik, dreieck_v, 4, {"12,12", "0", "0"}, "keine Lösung"},
    });
}

// Six trapezoids give Am = 3 * (a1 + a2) * hs, so 4, 2, 3 give 54 and an edge is Am / (3 * hs)
// minus the other one.
TEST(PyramidenstumpfSechsseitig, Mantelflaeche)
{
    // The case with an empty third row expects an empty result instead of a calculation with 0. In
    // the last row the edges 1 and -1 cancel, so the divisor 3 * (a1 + a2) is zero although
    // neither input is; a guard that looked only at single inputs would miss it.
    pruefe_faelle({
        {mathematik,
         sechseck_am,
         1,
         {"4", "2", "3"},
         "54,00",
         true,
         2,
         2,
         {{1, a1}, {2, a2}, {3, hs}, {8, am}}},
        {mathematik, sechseck_am, 1, {"2,5", "1,5", "4"}, "48,00"},
        {mathematik, sechseck_am, 1, {"100000", "100000", "100000"}, "6,000000e+010"},
        {mathematik, sechseck_am, 1, {"4", "2", ""}, ""},
        {mathematik,
         sechseck_am,
         2,
         {"54", "3", "2"},
         "4,00",
         true,
         2,
         2,
         {{1, am}, {2, hs}, {3, a2}, {8, a1}}},
        {mathematik, sechseck_am, 2, {"10", "1", "1"}, "2,33"},
        {mathematik, sechseck_am, 2, {"54", "3", "7"}, "-1,00"},
        {mathematik,
         sechseck_am,
         3,
         {"54", "3", "4"},
         "2,00",
         true,
         2,
         2,
         {{1, am}, {2, hs}, {3, a1}, {8, a2}}},
        {mathematik,
         sechseck_am,
         4,
         {"54", "4", "2"},
         "3,00",
         true,
         2,
         2,
         {{1, am}, {2, a1}, {3, a2}, {8, hs}}},
        {mathematik, sechseck_am, 4, {"10", "1", "2"}, "1,11"},
        {mathematik, sechseck_am, 4, {"10", "1", "-1"}, "keine Lösung"},
    });
}

// A regular hexagon has the area 3 / 2 * sqrt(3) * a², so the bases add 2,598 * 20 = 51,96 to the
// lateral 54. The input order matches the triangular surface, but here plus returns the edge, so
// the sign convention cannot be derived from the row order.
TEST(PyramidenstumpfSechsseitig, Oberflaeche)
{
    // Cases with ten-decimal inputs also set the input decimals to 10; at the default of 2 the
    // area would be cut to 105,96 and the last digits of the result would change. The case 1,
    // -100, 1 makes the radicand negative through a negative area, and option 4 with Ao = 10 gives
    // (10 - 51,96) / 18 = -2,33.
    pruefe_faelle({
        {mathematik,
         sechseck_ao,
         1,
         {"4", "2", "3"},
         "105,96",
         true,
         2,
         2,
         {{1, a1}, {2, a2}, {3, hs}, {8, ao}}},
        {mathematik, sechseck_ao, 1, {"2,5", "1,5", "4"}, "70,08"},
        {mathematik, sechseck_ao, 1, {"4", "2", "0"}, "51,96"},
        // plus gives the edge, minus the other root
        {mathematik,
         sechseck_ao,
         2,
         {"3", "105,96", "2"},
         "4,00",
         true,
         2,
         2,
         {{1, hs}, {2, ao}, {3, a2}, {8, a1}},
         {},
         Eingabeweg::getippt,
         "m_136_1_1"},
        {mathematik, sechseck_ao, 2, {"3", "105,96", "2"}, "-7,46", false},
        // the stored third 0.3333333333 shows with ten decimals
        {mathematik, sechseck_ao, 2, {"3", "105,9615242271", "2"}, "3,9999999994", true, 10, 10},
        {mathematik, sechseck_ao, 2, {"0", "51,96", "2"}, "4,00"},
        {mathematik, sechseck_ao, 2, {"0", "51,96", "2"}, "-4,00", false},
        {mathematik,
         sechseck_ao,
         3,
         {"3", "105,96", "4"},
         "2,00",
         true,
         2,
         2,
         {{1, hs}, {2, ao}, {3, a1}, {8, a2}},
         {},
         Eingabeweg::getippt,
         "m_136_1_2"},
        {mathematik, sechseck_ao, 3, {"3", "105,96", "4"}, "-5,46", false},
        {mathematik, sechseck_ao, 3, {"1", "-100", "1"}, undefiniert},
        {mathematik,
         sechseck_ao,
         4,
         {"105,96", "4", "2"},
         "3,00",
         true,
         2,
         2,
         {{1, ao}, {2, a1}, {3, a2}, {8, hs}},
         {},
         Eingabeweg::getippt,
         "m_136_1_3"},
        {mathematik, sechseck_ao, 4, {"10", "4", "2"}, "-2,33"},
    });
}

// V = sqrt(3) / 2 * h * (a1² + a1 * a2 + a2²), so 4, 2, 3 give 72,75 when rounded. Solving for an
// edge leads to the same -1 ± 5 as in the square and triangular volumes.
TEST(PyramidenstumpfSechsseitig, Volumen)
{
    // An edge of 0 turns the frustum into a full pyramid, 2,598 * 16 = 41,57, and the way back has
    // the symmetric roots ±4. With 72,7461339179 and ten input decimals the edges and the height
    // come back exact to ten decimals, unlike with the rounded 72,75.
    pruefe_faelle({
        {mathematik, sechseck_v, 1, {"4", "2", "3"}, "72,75", true, 2, 2, {{1, a1}, {2, a2}, {3, h}, {8, v}}},
        {mathematik, sechseck_v, 1, {"2,5", "1,5", "4"}, "42,44"},
        {mathematik, sechseck_v, 1, {"4", "0", "3"}, "41,57"},
        // plus gives the negative root, minus the edge
        {mathematik,
         sechseck_v,
         2,
         {"2", "3", "72,75"},
         "-6,00",
         true,
         2,
         2,
         {{1, a2}, {2, h}, {3, v}, {8, a1}},
         {},
         Eingabeweg::getippt,
         "m_137_1_1"},
        {mathematik, sechseck_v, 2, {"2", "3", "72,75"}, "4,00", false},
        {mathematik, sechseck_v, 2, {"2", "3", "72,7461339179"}, "4,0000000000", false, 10, 10},
        {mathematik, sechseck_v, 2, {"2", "3", "72,7461339179"}, "-6,0000000000", true, 10, 10},
        {mathematik, sechseck_v, 2, {"0", "3", "41,57"}, "-4,00"},
        {mathematik, sechseck_v, 2, {"0", "3", "41,57"}, "4,00", false},
        {mathematik,
         sechseck_v,
         3,
         {"4", "3", "72,75"},
         "-6,00",
         true,
         2,
         2,
         {{1, a1}, {2, h}, {3, v}, {8, a2}},
         {},
         Eingabeweg::getippt,
         "m_137_1_2"},
        {mathematik, sechseck_v, 3, {"4", "3", "72,75"}, "2,00", false},
        {mathematik, sechseck_v, 3, {"4", "3", "1"}, undefiniert},
        {mathematik,
         sechseck_v,
         4,
         {"72,75", "4", "2"},
         "3,00",
         true,
         2,
         2,
         {{1, v}, {2, a1}, {3, a2}, {8, h}},
         {},
         Eingabeweg::getippt,
         "m_137_1_3"},
        {mathematik, sechseck_v, 4, {"72,7461339179", "4", "2"}, "3,0000000000", true, 10, 10},
        {mathematik, sechseck_v, 4, {"1", "0", "0"}, "keine Lösung"},
    });
}

// Option numbers used throughout this file follow the order of these captions, so reordering them
// shifts the meaning of each table. The groups differ in the first caption and, for the volumes,
// in "nach h" instead of "nach hs".
TEST(Pyramidenstumpf, Optionen)
{
    for (const std::string& name : {quadrat_am, dreieck_am, sechseck_am})
        pruefe_optionen(mathematik, name, {"nach Am", "nach a1", "nach a2", "nach hs", "Bild"});
    for (const std::string& name : {quadrat_ao, dreieck_ao, sechseck_ao})
        pruefe_optionen(mathematik, name, {"nach Ao", "nach a1", "nach a2", "nach hs", "Bild"});
    for (const std::string& name : {quadrat_v, dreieck_v, sechseck_v})
        pruefe_optionen(mathematik, name, {"nach V", "nach a1", "nach a2", "nach h", "Bild"});
}

TEST(Pyramidenstumpf, Bild)
{
    // Eight empty texts, one for each row position: the picture option shows no input or result
    // label.
    const std::vector<std::string> versteckt(8, "");
    // The three formulas of one base shape share a picture, so only the shape decides the "Bild"
    // name. The last two rows are a contrast with calculating options: rows 1 to 3 and the result
    // row 8 carry labels, rows 4 to 7 stay empty, and the image changes with the option.
    pruefe_ansichten({
        {mathematik, quadrat_am, 5, versteckt, "m_129_bild"},
        {mathematik, quadrat_ao, 5, versteckt, "m_129_bild"},
        {mathematik, quadrat_v, 5, versteckt, "m_129_bild"},
        {mathematik, dreieck_am, 5, versteckt, "m_132_bild"},
        {mathematik, dreieck_ao, 5, versteckt, "m_132_bild"},
        {mathematik, dreieck_v, 5, versteckt, "m_132_bild"},
        {mathematik, sechseck_am, 5, versteckt, "m_135_bild"},
        {mathematik, sechseck_ao, 5, versteckt, "m_135_bild"},
        {mathematik, sechseck_v, 5, versteckt, "m_135_bild"},
        {mathematik, sechseck_am, 1, {a1, a2, hs, "", "", "", "", am}, "m_135_1"},
        {mathematik, sechseck_am, 3, {am, hs, a1, "", "", "", "", a2}, "m_135_1_2"},
    });
}

// The sign choice: shown by the edge variants on every run, kept while typing and after a sign click,
// hidden and back to plus after another option, "Bild" or a history step.
TEST(Pyramidenstumpf, Vorzeichenwahl)
{
    // inputs of option 2 for which both roots are real
    const struct
    {
        // The values are in row order, which differs between formulas: edge, area, hs for the
        // square surface, hs, area, edge for the other two, and edge, h, volume for the volumes.
        // The roots must also differ visibly, since a double root would break the comparison of
        // plus and minus below.
        std::string name, zeile_1, zeile_2, zeile_3;
    } formeln[] = {{quadrat_ao, "2", "50", "3"}, {quadrat_v, "2", "3", "50"},   {dreieck_ao, "3", "50", "2"},
                   {dreieck_v, "2", "3", "50"},  {sechseck_ao, "3", "50", "2"}, {sechseck_v, "2", "3", "50"}};
    for (const auto& formel : formeln) {
        // Adds the formula name to each failure message, which would otherwise not say which pass
        // of the loop failed.
        SCOPED_TRACE(formel.name);
        // A new window for each formula, so no sign or input carries over from the previous pass.
        Treiber t;
        ASSERT_TRUE(t.oeffne(mathematik, formel.name));
        EXPECT_FALSE(vorzeichenwahl_sichtbar(t));
        t.option(2);
        EXPECT_TRUE(vorzeichenwahl_sichtbar(t));
        EXPECT_TRUE(t.fenster().vorzeichen_plus);
        t.tippe(1, formel.zeile_1);
        t.tippe(2, formel.zeile_2);
        // Minus is chosen before the last row is typed on purpose: the checks after the third row
        // then prove that typing leaves the choice alone.
        t.vorzeichen(false);
        t.tippe(3, formel.zeile_3);
        EXPECT_TRUE(vorzeichenwahl_sichtbar(t));
        EXPECT_FALSE(t.fenster().vorzeichen_plus);
        const std::string minus = t.ergebnis();
        EXPECT_FALSE(minus.empty());
        t.vorzeichen(true);
        // A sign click has to recompute at once, without further typing, and must leave the inputs
        // in place, as the next check on row 3 confirms.
        EXPECT_NE(t.ergebnis(), minus);
        EXPECT_EQ(t.text(3), formel.zeile_3);
        // Sets minus again so that the following plus check proves a reset by the option change
        // and not merely a leftover plus.
        t.vorzeichen(false);
        t.option(3);
        EXPECT_TRUE(vorzeichenwahl_sichtbar(t));
        EXPECT_TRUE(t.fenster().vorzeichen_plus);
        EXPECT_EQ(t.text(1), "");
        // The height enters the surface and the volume only linearly, so option 4 has one solution
        // and the choice disappears.
        t.option(4);
        EXPECT_FALSE(vorzeichenwahl_sichtbar(t));
        t.option(2);
        t.vorzeichen(false);
        // The picture option is reached with minus set, so both the hiding and the reset to plus
        // are really exercised.
        t.option(5);
        EXPECT_FALSE(vorzeichenwahl_sichtbar(t));
        EXPECT_TRUE(t.fenster().vorzeichen_plus);
        t.option(1);
        EXPECT_FALSE(vorzeichenwahl_sichtbar(t));
    }
}

// A history step back to an edge variant computes with plus: the sign is not kept in the history.
TEST(Pyramidenstumpf, VerlaufOhneVorzeichen)
{
    Treiber t;
    // Enters the case with minus and gets the edge 4; this is the state the later history step has
    // to return to, apart from its sign.
    ASSERT_TRUE(bereite_vor(t, {mathematik, quadrat_v, 2, {"2", "3", "28"}, "4,00", false}));
    EXPECT_EQ(t.ergebnis(), "4,00");
    // Opening another formula puts the volume calculation into the past, so that one step back
    // leads to it.
    ASSERT_TRUE(t.oeffne(mathematik, quadrat_am));
    t.zurueck();
    EXPECT_EQ(t.fenster().gewaehlte_option, 2);
    EXPECT_TRUE(vorzeichenwahl_sichtbar(t));
    EXPECT_TRUE(t.fenster().vorzeichen_plus);
    // The typed 2, 3, 28 are back, but plus now selects the other root, -1 - 5 = -6. If the sign
    // were ever stored in the history, this expectation and the plus check above would have to
    // change together.
    EXPECT_EQ(t.ergebnis(), "-6,00");
}

TEST(Pyramidenstumpf, FeindlicheEingaben)
{
    // The 5 and 3 agree with the five options and three input rows that the formulas here have in
    // common.
    for (const std::string& name : alle)
        pruefe_feindliche_eingaben(mathematik, name, 5, 3);
}

// Guards the order of the arithmetic. With h = 5e100 and V = 2,67e301 the product h * V would be
// about 1,3e402, far beyond the largest double of about 1,8e308, while V / h is only 5,34e200.
// Dividing first gives a radicand near 2,5e201, a root near 5e100 and, less a2 / 2 = 2e100, the
// expected edge. Rearranging the formula into a common quadratic with h multiplied through would
// overflow here although each input and the result are representable.
TEST(Pyramidenstumpf, KanteAusDemVolumenOhneUeberlauf)
{
    const std::string dreiseitig = "Pyramidenstumpf regelmäßig dreiseitig - Volumen";
    pruefe_faelle({
        {mathematik, dreiseitig, 2, {"4e+100", "5e+100", "2,67e+301"}, "2,999661e+100", false},
    });
}
