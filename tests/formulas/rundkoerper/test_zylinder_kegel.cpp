// Kreiszylinder, Hohlzylinder und Kreiskegel, driven through the main window as a user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// These strings are what the tests pass as the formula to open, and an opening that fails ends the
// test at its ASSERT_TRUE, so a changed umlaut or dash here breaks the tests and not just a label.
const std::string zyl_d = "Kreiszylinder gerade - Durchmesser / Radius";
const std::string zyl_am = "Kreiszylinder gerade - Mantelfläche";
const std::string zyl_ao = "Kreiszylinder gerade - Oberfläche";
const std::string zyl_v = "Kreiszylinder gerade - Volumen";
const std::string hohl_a = "Hohlzylinder gerade - Wanddicke";
const std::string hohl_am = "Hohlzylinder gerade - Mantelfläche";
const std::string hohl_ao = "Hohlzylinder gerade - Oberfläche";
const std::string hohl_v = "Hohlzylinder gerade - Volumen";
const std::string kegel_d = "Kreiskegel gerade - Durchmesser / Radius";
const std::string kegel_s = "Kreiskegel gerade - Mantellinie";
const std::string kegel_am = "Kreiskegel gerade - Mantelfläche";
const std::string kegel_ao = "Kreiskegel gerade - Oberfläche";
const std::string kegel_v = "Kreiskegel gerade - Volumen";

// Labels are compared as whole strings, unit included. One quantity keeps its label whether it is
// entered or computed: r sits in row 1 or 2 as an input and in row 8 as a result.
const std::string r = "r - Radius ( cm )";
const std::string d = "d - Durchmesser ( cm )";
const std::string h = "h - Körperhöhe ( cm )";
const std::string am = "Am - Mantelfläche ( cm² )";
const std::string ao = "Ao - Oberfläche ( cm² )";
const std::string v = "V - Volumen ( cm³ )";
const std::string s = "s - Mantellinie ( cm )";
const std::string r1 = "r1 - innerer Radius ( cm )";
const std::string r2 = "r2 - äußerer Radius ( cm )";
const std::string a = "a - Wanddicke ( cm )";
const std::string pi = "   - Pi";
// The hint is stricter than the check. Equal radii still give a result, for example 4 and 4 give a
// wall of 0,00, while r1 = 5 with r2 = 3 leaves the result empty.
const std::string hinweis = "Es gilt:  r1 < r2";
// Pi is cut after twelve decimals, not rounded: 3,14159265358979 would round to 3,141592653590.
const std::string pi_text = "3,141592653589";

} // namespace

// Doubling and halving are simple enough that these cases mainly pin the number format. The upper
// switch to exponent form looks at the signed value: 1e+10 becomes 1,000000e+010, while
// -12345678901 stays in fixed notation. The lower switch works for both signs, as 5e-9 and -5e-9
// show.
TEST(Kreiszylinder, DurchmesserUndRadius)
{
    // After the expected text come the sign choice (true for plus), the decimals of the result,
    // the decimals kept in the inputs, the expected labels by row (8 is the result row) and the
    // expected box texts by row. Inputs are cut before the calculation: 2,345 becomes 2,34, so the
    // result is 4,68 and not 4,69.
    pruefe_faelle({
        {mathematik, zyl_d, 1, {"2,5"}, "5,00", true, 2, 2, {{1, r}, {8, d}}},
        {mathematik, zyl_d, 2, {"7"}, "3,50", true, 2, 2, {{1, d}, {8, r}}},
        {mathematik, zyl_d, 1, {"0"}, "0,00"},
        {mathematik, zyl_d, 1, {"0"}, "0", true, 0},
        {mathematik, zyl_d, 1, {"0"}, "0,000000", true, 8}, // zero takes the six places of "%f"
        {mathematik, zyl_d, 1, {"-1"}, "-2,00"},
        {mathematik, zyl_d, 1, {"5e+9"}, "1,000000e+010"}, // two exponent digits in the old program
        {mathematik, zyl_d, 1, {"4999999999,5"}, "9999999999,00"},
        {mathematik, zyl_d, 1, {"-6172839450,5"}, "-12345678901,00"},
        {mathematik, zyl_d, 1, {"2,5e-9"}, "5,000000e-009"},
        {mathematik, zyl_d, 1, {"-2,5e-9"}, "-5,000000e-009"},
        {mathematik, zyl_d, 1, {"2,345"}, "4,68", true, 2, 2, {}, {{1, "2,34"}}},
        {mathematik, kegel_d, 1, {"4"}, "8,00", true, 2, 2, {{1, r}, {8, d}}},
        {mathematik, kegel_d, 2, {"9"}, "4,50", true, 2, 2, {{1, d}, {8, r}}},
    });
}

// Am = 2 pi r h, so 2 and 5 give 62,83, and dividing 100 by 2 pi * 5 gives 3,18 for either
// unknown. Signs are passed through: a radius of -2 gives -62,83 rather than an error.
TEST(Kreiszylinder, Mantelflaeche)
{
    // The two failure texts stand for different outcomes. A nonzero value divided by zero (100 and
    // 0) is "keine Lösung", while 0 divided by 0 has no value at all and gives undefiniert.
    pruefe_faelle({
        {mathematik,
         zyl_am,
         1,
         {"2", "5"},
         "62,83",
         true,
         2,
         2,
         {{1, r}, {2, h}, {3, pi}, {8, am}},
         {{3, pi_text}}},
        {mathematik, zyl_am, 2, {"100", "5"}, "3,18", true, 2, 2, {{1, am}, {2, h}, {3, pi}, {8, r}}},
        {mathematik, zyl_am, 3, {"100", "5"}, "3,18", true, 2, 2, {{1, am}, {2, r}, {3, pi}, {8, h}}},
        // the arithmetic uses pi itself, not the twelve shown decimals (6283185,307178)
        {mathematik, zyl_am, 1, {"1000", "1000"}, "6283185,307180", true, 6},
        {mathematik, zyl_am, 2, {"100", "0"}, "keine Lösung"},
        {mathematik, zyl_am, 3, {"0", "0"}, undefiniert},
        {mathematik, zyl_am, 1, {"-2", "5"}, "-62,83"},
    });
}

// Ao = 2 pi r (r + h). Solving for h is linear: 100 / (4 pi) - 2 = 5,96. Solving for r is
// quadratic, r = -h/2 ± sqrt(h²/4 + Ao / (2 pi)), hence the sign choice: with h = 5 this is -2,5 ±
// 4,71, so 2,21 or -7,21.
TEST(Kreiszylinder, OberflaecheMitVorzeichenwahl)
{
    // A negative height is shown as computed: 10 / (10 pi) - 5 = -4,68. With Ao = -100 and h = 1
    // the term under the root is 0,25 - 15,92, which is negative and gives undefiniert.
    pruefe_faelle({
        {mathematik, zyl_ao, 1, {"2", "5"}, "87,96", true, 2, 2, {{1, r}, {2, h}, {3, pi}, {8, ao}}},
        {mathematik, zyl_ao, 2, {"100", "2"}, "5,96", true, 2, 2, {{1, ao}, {2, r}, {8, h}}},
        {mathematik, zyl_ao, 2, {"10", "5"}, "-4,68"},
        {mathematik, zyl_ao, 2, {"100", "0"}, "keine Lösung"},
        {mathematik, zyl_ao, 3, {"100", "5"}, "2,21", true, 2, 2, {{1, ao}, {2, h}, {8, r}}},
        {mathematik, zyl_ao, 3, {"100", "5"}, "-7,21", false},
        {mathematik, zyl_ao, 3, {"-100", "1"}, undefiniert},
    });
}

// V = pi r² h. The radius is squared, so -2 gives the same 62,83 as 2, whereas a negative height
// turns the volume negative.
TEST(Kreiszylinder, Volumen)
{
    // Option 2 takes the root of V / (pi h). Height 0 makes the quotient infinite ("keine Lösung")
    // and height -1 makes it negative (undefiniert), so neither input may be folded into the
    // other's text.
    pruefe_faelle({
        {mathematik, zyl_v, 1, {"2", "5"}, "62,83", true, 2, 2, {{1, r}, {2, h}, {3, pi}, {8, v}}},
        {mathematik, zyl_v, 2, {"62,83", "5"}, "2,00", true, 2, 2, {{1, v}, {2, h}, {8, r}}},
        {mathematik, zyl_v, 3, {"62,83", "2"}, "5,00", true, 2, 2, {{1, v}, {2, r}, {8, h}}},
        {mathematik, zyl_v, 1, {"-2", "5"}, "62,83"},
        {mathematik, zyl_v, 1, {"2", "-5"}, "-62,83"},
        {mathematik, zyl_v, 2, {"10", "0"}, "keine Lösung"},
        {mathematik, zyl_v, 2, {"10", "-1"}, undefiniert},
        {mathematik, zyl_v, 3, {"0", "0"}, undefiniert},
    });
}

// a = r2 - r1, and the comparison of the radii belongs to option 1, where both are entered.
// Options 2 and 3 show no such check: a = 6 with r2 = 5 gives r1 = -1,00.
TEST(Hohlzylinder, Wanddicke)
{
    // The comparison is of the radii alone, not of their signs, so -2 and 3 pass and give 5,00.
    // The empty label expected in row 4 for option 2 pins that the hint disappears when r1 is the
    // unknown.
    pruefe_faelle({
        {mathematik,
         hohl_a,
         1,
         {"3", "5"},
         "2,00",
         true,
         2,
         2,
         {{1, r1}, {2, r2}, {3, ""}, {4, hinweis}, {8, a}}},
        {mathematik, hohl_a, 1, {"2,5", "4"}, "1,50"},
        {mathematik, hohl_a, 1, {"4", "4"}, "0,00"},
        {mathematik, hohl_a, 1, {"5", "3"}, "", true, 2, 2, {{4, hinweis}}},
        {mathematik, hohl_a, 1, {"-2", "3"}, "5,00"},
        {mathematik, hohl_a, 2, {"2", "5"}, "3,00", true, 2, 2, {{1, a}, {2, r2}, {4, ""}, {8, r1}}},
        {mathematik, hohl_a, 2, {"6", "5"}, "-1,00"},
        {mathematik, hohl_a, 3, {"2", "3"}, "5,00", true, 2, 2, {{1, a}, {2, r1}, {8, r2}}},
    });
}

// Inner and outer surface are added, Am = 2 pi h (r1 + r2): 2 pi * 10 * 8 = 502,65.
TEST(Hohlzylinder, Mantelflaeche)
{
    // The radius condition applies in options 1 and 4, which take both radii, and empties the
    // result for 5 and 3 or 6 and 2. Option 2 drops the hint and lets a negative radius through:
    // 10 / (2 pi) - 5 = -3,41. Radii 0 and 0 meet the condition, so option 4 reaches the division
    // by zero and reports "keine Lösung".
    pruefe_faelle({
        {mathematik,
         hohl_am,
         1,
         {"3", "5", "10"},
         "502,65",
         true,
         2,
         2,
         {{1, r1}, {2, r2}, {3, h}, {4, pi}, {6, hinweis}, {8, am}}},
        {mathematik, hohl_am, 1, {"4", "4", "2"}, "100,53"},
        {mathematik, hohl_am, 1, {"5", "3", "10"}, ""},
        {mathematik,
         hohl_am,
         2,
         {"100", "2", "5"},
         "1,18",
         true,
         2,
         2,
         {{1, am}, {2, r2}, {3, h}, {6, ""}, {8, r1}}},
        {mathematik, hohl_am, 2, {"10", "5", "1"}, "-3,41"},
        {mathematik, hohl_am, 3, {"100", "1", "5"}, "2,18", true, 2, 2, {{2, r1}, {8, r2}}},
        {mathematik,
         hohl_am,
         4,
         {"100", "1", "3"},
         "3,98",
         true,
         2,
         2,
         {{2, r1}, {3, r2}, {6, hinweis}, {8, h}}},
        {mathematik, hohl_am, 4, {"100", "0", "0"}, "keine Lösung"},
        {mathematik, hohl_am, 4, {"100", "6", "2"}, ""},
    });
}

// Ao = 2 pi (r1 + r2)(h + r2 - r1), so radii 2 and 4 with h = 10 give 2 pi * 6 * 12 = 452,39.
// Solved for r1 with r2 = 4 this becomes r1² - 10 r1 + 16 = 0: plus gives 8 and minus gives 2. The
// plus root is larger than r2 and is still shown, as no radius condition applies there. Solved for
// r2 with r1 = 2 the roots are -5 ± 9, so 4 and -14. For h = 1, Ao = 100 and r2 = 1 no real r1
// reaches the area.
TEST(Hohlzylinder, OberflaecheMitVorzeichenwahl)
{
    // Options 2 to 4 hold pi in row 2: that row is left alone.
    pruefe_faelle({
        {mathematik,
         hohl_ao,
         1,
         {"2", "4", "10"},
         "452,39",
         true,
         2,
         2,
         {{1, r1}, {2, r2}, {3, h}, {4, pi}, {6, hinweis}, {8, ao}}},
        {mathematik, hohl_ao, 1, {"3", "3", "10"}, "376,99"},
        {mathematik, hohl_ao, 1, {"5", "3", "1"}, ""},
        {mathematik,
         hohl_ao,
         2,
         {"500", "", "2", "4"},
         "11,26",
         true,
         2,
         2,
         {{1, ao}, {2, pi}, {3, r1}, {4, r2}, {6, hinweis}, {8, h}}},
        {mathematik, hohl_ao, 2, {"100", "", "3", "3"}, "2,65"},
        {mathematik, hohl_ao, 2, {"100", "", "5", "3"}, ""},
        {mathematik, hohl_ao, 2, {"100", "", "0", "0"}, "keine Lösung"},
        {mathematik,
         hohl_ao,
         3,
         {"10", "", "452,39", "4"},
         "8,00",
         true,
         2,
         2,
         {{1, h}, {2, pi}, {3, ao}, {4, r2}, {6, ""}, {8, r1}}},
        {mathematik, hohl_ao, 3, {"10", "", "452,39", "4"}, "2,00", false},
        {mathematik, hohl_ao, 4, {"10", "", "452,39", "2"}, "4,00", true, 2, 2, {{4, r1}, {8, r2}}},
        {mathematik, hohl_ao, 4, {"10", "", "452,39", "2"}, "-14,00", false},
        {mathematik, hohl_ao, 3, {"1", "", "100", "1"}, undefiniert},
    });
}

// V = pi h (r2² - r1²): pi * 10 * (16 - 4) = 376,99. Both radii come from a plain square root, so
// the two signs give mirrored values such as 0,90 and -0,90, unlike the surface, whose roots
// differ in size.
TEST(Hohlzylinder, VolumenMitVorzeichenwahl)
{
    // Mind the input order, which changes with the option: option 2 takes r2 before r1, and option
    // 3 starts with r2 and keeps row 3 for pi. For r1 the root is taken of r2² - V / (pi h), which
    // is 4 - 3,18 for V = 10 and 4 - 6,37 for V = 20, hence undefiniert.
    pruefe_faelle({
        {mathematik,
         hohl_v,
         1,
         {"2", "4", "10"},
         "376,99",
         true,
         2,
         2,
         {{1, r1}, {2, r2}, {3, h}, {4, pi}, {6, hinweis}, {8, v}}},
        {mathematik, hohl_v, 1, {"3", "3", "5"}, "0,00"},
        {mathematik, hohl_v, 1, {"5", "3", "1"}, ""},
        {mathematik,
         hohl_v,
         2,
         {"100", "2", "1"},
         "10,61",
         true,
         2,
         2,
         {{1, v}, {2, r2}, {3, r1}, {4, pi}, {6, hinweis}, {8, h}}},
        {mathematik, hohl_v, 2, {"10", "3", "3"}, "keine Lösung"},
        {mathematik,
         hohl_v,
         3,
         {"2", "10", "", "1"},
         "0,90",
         true,
         2,
         2,
         {{1, r2}, {2, v}, {3, pi}, {4, h}, {8, r1}}},
        {mathematik, hohl_v, 3, {"2", "10", "", "1"}, "-0,90", false},
        {mathematik, hohl_v, 4, {"1", "10", "", "1"}, "2,05", true, 2, 2, {{1, r1}, {8, r2}}},
        {mathematik, hohl_v, 4, {"1", "10", "", "1"}, "-2,05", false},
        {mathematik, hohl_v, 3, {"2", "20", "", "1"}, undefiniert},
    });
}

// s = sqrt(h² + r²), checked with the triangles 3-4-5 and 5-12-13. Squaring drops the sign, so a
// height of -4 still gives 5,00.
TEST(Kreiskegel, Mantellinie)
{
    // Solving for a leg takes the root of a difference. Equal values give 0,00, and a leg longer
    // than s gives undefiniert. No sign choice is exercised here; the positive root is expected.
    pruefe_faelle({
        {mathematik, kegel_s, 1, {"4", "3"}, "5,00", true, 2, 2, {{1, h}, {2, r}, {3, ""}, {8, s}}},
        {mathematik, kegel_s, 1, {"1", "1"}, "1,41"},
        {mathematik, kegel_s, 1, {"-4", "3"}, "5,00"},
        {mathematik, kegel_s, 2, {"5", "3"}, "4,00", true, 2, 2, {{1, s}, {2, r}, {8, h}}},
        {mathematik, kegel_s, 2, {"5", "5"}, "0,00"},
        {mathematik, kegel_s, 2, {"3", "5"}, undefiniert},
        {mathematik, kegel_s, 3, {"13", "12"}, "5,00", true, 2, 2, {{1, s}, {2, h}, {8, r}}},
        {mathematik, kegel_s, 3, {"4", "5"}, undefiniert},
    });
}

// The old formula computed the cylinder's 2 pi r h; the cone's lateral surface is pi r s, s = sqrt(r^2 +
// h^2).
TEST(Kreiskegel, MantelflaecheUeberDieMantellinie)
{
    // With r = 3 and h = 4, s is 5 and Am is 15 pi = 47,12. Going back to r needs r² from a
    // quadratic in r²: (-16 + sqrt(256 + 900)) / 2 = 9. Going back to h takes sqrt((Am / (pi r))²
    // - r²) = sqrt(25 - 9) = 4. A height of 0 is valid and leaves the disc, pi * 4 = 12,57.
    pruefe_faelle({
        {mathematik, kegel_am, 1, {"3", "4"}, "47,12", true, 2, 2, {{1, r}, {2, h}, {3, pi}, {8, am}}},
        {mathematik, kegel_am, 1, {"2", "0"}, "12,57"},
        {mathematik, kegel_am, 2, {"47,12", "", "4"}, "3,00", true, 2, 2, {{1, am}, {2, pi}, {3, h}, {8, r}}},
        {mathematik, kegel_am, 2, {"0", "", "4"}, "0,00"},
        {mathematik, kegel_am, 2, {"12,57", "", "0"}, "2,00"},
        {mathematik, kegel_am, 3, {"47,12", "", "3"}, "4,00", true, 2, 2, {{1, am}, {2, pi}, {3, r}, {8, h}}},
        {mathematik, kegel_am, 3, {"47,12", "", "0"}, "keine Lösung"},
        {mathematik, kegel_am, 3, {"10", "", "5"}, undefiniert}, // below the flat disc pi r^2
    });
}

// Quadrate jenseits des double-Bereichs, ob zu groß oder zu klein, verfälschen die Wurzel nicht.
TEST(Kreiskegel, MantellinieOhneUeberUndUnterlauf)
{
    // The square of 4e+200 is 1,6e+401, beyond the double limit of about 1,8e+308, and the square
    // of 5e-200 falls to zero. A direct sqrt(h² + r²) would therefore give infinity or 0, although
    // the results 5e+200 and 4e-200 are ordinary doubles. The same holds for the s hidden in the
    // lateral surface.
    pruefe_faelle({
        {mathematik, kegel_s, 1, {"4e+200", "3e+200"}, "5,000000e+200"},
        {mathematik, kegel_s, 2, {"5e-200", "3e-200"}, "4,000000e-200"},
        {mathematik, kegel_am, 1, {"3e+100", "4e+200"}, "3,769911e+301"},
        {mathematik, kegel_am, 3, {"3,14e+100", "", "1e-100"}, "9,994930e+199"},
    });
}

TEST(Kreiskegel, OberflaecheMitVorzeichenwahl)
{
    // Ao = pi r (r + s), so r = -s/2 ± sqrt(s²/4 + Ao / pi), which is 3,67 or -8,67 for s = 5 and
    // Ao = 100. For s = 1e+8 the two terms lie near 5e+7, where neighbouring doubles are about
    // 7e-9 apart, so a root of 3,18e-9 would be lost in the subtraction. Note that option 3 takes
    // s before Ao.
    pruefe_faelle({
        {mathematik, kegel_ao, 1, {"3", "5"}, "75,40", true, 2, 2, {{1, r}, {2, s}, {3, pi}, {8, ao}}},
        {mathematik, kegel_ao, 2, {"100", "", "3"}, "7,61", true, 2, 2, {{1, ao}, {2, pi}, {3, r}, {8, s}}},
        {mathematik, kegel_ao, 2, {"20", "", "3"}, "-0,88"},
        {mathematik, kegel_ao, 2, {"100", "", "0"}, "keine Lösung"},
        {mathematik, kegel_ao, 3, {"5", "100"}, "3,67", true, 2, 2, {{1, s}, {2, ao}, {3, pi}, {8, r}}},
        {mathematik, kegel_ao, 3, {"5", "100"}, "-8,67", false},
        // the smaller root Ao / (pi s) from the product of the roots, not from sqrt(s² + …) - s
        {mathematik, kegel_ao, 3, {"1e+8", "1"}, "3,183099e-009"},
        {mathematik, kegel_ao, 3, {"1e+10", "1"}, "3,183099e-011"},
        {mathematik, kegel_ao, 3, {"5", "0"}, "0,00"},
        {mathematik, kegel_ao, 3, {"5", "0"}, "-5,00", false},
        {mathematik, kegel_ao, 3, {"1", "-10"}, undefiniert},
    });
}

// V = pi r² h / 3: pi * 9 * 4 / 3 = 37,70. As with the cylinder, the sign of r vanishes in the
// square and that of h carries over to the volume.
TEST(Kreiskegel, VolumenMitVorzeichenwahl)
{
    // Height 0 is tried with both signs because the minus choice turns the infinite root into
    // negative infinity, which must give the same "keine Lösung". Height -1 puts a negative value
    // under the root instead.
    pruefe_faelle({
        {mathematik, kegel_v, 1, {"3", "4"}, "37,70", true, 2, 2, {{1, r}, {2, h}, {3, pi}, {8, v}}},
        {mathematik, kegel_v, 1, {"-3", "4"}, "37,70"},
        {mathematik, kegel_v, 1, {"3", "-4"}, "-37,70"},
        {mathematik, kegel_v, 2, {"37,7", "", "3"}, "4,00", true, 2, 2, {{1, v}, {2, pi}, {3, r}, {8, h}}},
        {mathematik, kegel_v, 2, {"10", "", "0"}, "keine Lösung"},
        {mathematik, kegel_v, 3, {"37,7", "", "4"}, "3,00", true, 2, 2, {{1, v}, {2, pi}, {3, h}, {8, r}}},
        {mathematik, kegel_v, 3, {"37,7", "", "4"}, "-3,00", false},
        {mathematik, kegel_v, 3, {"10", "", "0"}, "keine Lösung"},
        {mathematik, kegel_v, 3, {"10", "", "0"}, "keine Lösung", false},
        {mathematik, kegel_v, 3, {"10", "", "-1"}, undefiniert},
    });
}

// The last option of a formula shows just a picture of the body, with the input and result boxes
// hidden. Cylinder, hollow cylinder and cone have one such picture each, shared by their formulas,
// and the two diameter formulas also share m_89_1 and m_89_2.
TEST(Zylinder, BilderJeOption)
{
    const struct
    {
        std::string name;
        int option;
        std::string bild;
    } faelle[] = {
        {zyl_d, 1, "m_89_1"},        {zyl_d, 2, "m_89_2"},       {zyl_d, 3, "m_138_bild"},
        {kegel_d, 1, "m_89_1"},      {kegel_d, 2, "m_89_2"},     {kegel_d, 3, "m_146_bild"},
        {zyl_am, 1, "m_139_1"},      {zyl_am, 2, "m_139_2"},     {zyl_am, 3, "m_139_3"},
        {zyl_am, 4, "m_138_bild"},   {zyl_ao, 1, "m_140_1"},     {zyl_ao, 2, "m_140_3"},
        {zyl_ao, 3, "m_140_1_1"},    {zyl_ao, 4, "m_138_bild"},  {zyl_v, 1, "m_141_1"},
        {zyl_v, 2, "m_141_2"},       {zyl_v, 3, "m_141_3"},      {zyl_v, 4, "m_138_bild"},
        {hohl_a, 1, "m_142_1"},      {hohl_a, 2, "m_142_2"},     {hohl_a, 3, "m_142_3"},
        {hohl_a, 4, "m_142_bild"},   {hohl_am, 1, "m_143_1"},    {hohl_am, 2, "m_143_2"},
        {hohl_am, 3, "m_143_3"},     {hohl_am, 4, "m_143_4"},    {hohl_am, 5, "m_142_bild"},
        {hohl_ao, 1, "m_144_1"},     {hohl_ao, 2, "m_144_1_1"},  {hohl_ao, 3, "m_144_1_2"},
        {hohl_ao, 4, "m_144_1_3"},   {hohl_ao, 5, "m_142_bild"}, {hohl_v, 1, "m_145_1"},
        {hohl_v, 2, "m_145_1_1"},    {hohl_v, 3, "m_145_1_2"},   {hohl_v, 4, "m_145_1_3"},
        {hohl_v, 5, "m_142_bild"},   {kegel_s, 1, "m_147_1"},    {kegel_s, 2, "m_147_2"},
        {kegel_s, 3, "m_147_3"},     {kegel_s, 4, "m_146_bild"}, {kegel_am, 1, "m_148_1"},
        {kegel_am, 2, "m_148_1_1"},  {kegel_am, 3, "m_148_1_2"}, {kegel_am, 4, "m_146_bild"},
        {kegel_ao, 1, "m_149_1"},    {kegel_ao, 2, "m_149_1_1"}, {kegel_ao, 3, "m_149_1_2"},
        {kegel_ao, 4, "m_146_bild"}, {kegel_v, 1, "m_150_1"},    {kegel_v, 2, "m_150_1_1"},
        {kegel_v, 3, "m_150_1_2"},   {kegel_v, 4, "m_146_bild"},
    };
    // A new driver per row keeps the option chosen for one formula from carrying over to the next.
    // A failed opening ends the whole test, so the rows after it are not tried.
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name + " option " + std::to_string(c.option));
        Treiber t;
        ASSERT_TRUE(t.oeffne(mathematik, c.name));
        // Option 1 is not clicked, so these rows also pin that a freshly opened formula starts on
        // its first option.
        if (c.option != 1) t.option(c.option);
        EXPECT_EQ(t.bild(), c.bild);
        // The expected visibility follows from the picture name: m_138_bild means hidden boxes,
        // m_139_1 visible ones. A new body picture therefore has to keep the ending.
        const bool bild = c.bild.ends_with("_bild");
        EXPECT_EQ(t.fenster().textb_ergebnis->GetVisible(), !bild);
        EXPECT_EQ(t.fenster().parameterbox(1)->GetVisible(), !bild);
    }
}

// The pi row must be read-only and keep its twelve decimals, although typed values are cut to two.
TEST(Zylinder, PiZeileIstFestUndWirdNieGekuerzt)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(mathematik, kegel_v));
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(t.text(3), pi_text);
    EXPECT_TRUE(f.parameterbox(3)->GetReadOnly());
    EXPECT_EQ(t.ergebnis(), "");
    t.tippe(1, "3");
    t.tippe(2, "4,567");
    // Typing in the neighbouring row cuts 4,567 to 4,56, and the pi box must not be caught by the
    // same cut.
    EXPECT_EQ(t.text(2), "4,56");
    EXPECT_EQ(t.text(3), pi_text);
    EXPECT_EQ(t.beschriftung(3), pi);
    // options 2 and 3 move the pi row to row 2
    t.option(2);
    EXPECT_EQ(t.text(2), pi_text);
    EXPECT_TRUE(f.parameterbox(2)->GetReadOnly());
    // The read-only state has to move along with pi. If it stayed on row 3, the radius could not
    // be entered in option 2.
    EXPECT_FALSE(f.parameterbox(3)->GetReadOnly());
    EXPECT_EQ(t.beschriftung(2), pi);
    EXPECT_EQ(t.beschriftung(3), r);
}

// The sign choice belongs to the quadratic solution for r, and a change of option must bring it
// back to plus.
TEST(Zylinder, VorzeichenwahlNurBeiDerWurzelUndNachJedemWechselPlus)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(mathematik, zyl_ao));
    Form1_Zalvano& f = t.fenster();
    EXPECT_FALSE(f.optb_vorzeichen_plus->GetVisible());
    t.option(3);
    EXPECT_TRUE(f.optb_vorzeichen_plus->GetVisible());
    EXPECT_TRUE(f.optb_vorzeichen_plus->GetChecked());
    t.tippe(1, "100");
    t.tippe(2, "5");
    EXPECT_EQ(t.ergebnis(), "2,21");
    t.vorzeichen(false);
    EXPECT_EQ(t.ergebnis(), "-7,21");
    // Typing appends to the box, so "5" becomes "50" and the minus root is -25 - sqrt(625 + 15,92)
    // = -50,32.
    t.tippe(2, "0"); // h = 50: the chosen sign stays while typing
    EXPECT_EQ(t.ergebnis(), "-50,32");
    t.option(1);
    EXPECT_FALSE(f.optb_vorzeichen_plus->GetVisible());
    // Returning to option 3 must restore plus even though minus was chosen before. The values are
    // typed afresh, and since typing appends, the 2,21 below also relies on the boxes having been
    // emptied by the change.
    t.option(3);
    EXPECT_TRUE(f.optb_vorzeichen_plus->GetChecked());
    t.tippe(1, "100");
    t.tippe(2, "5");
    EXPECT_EQ(t.ergebnis(), "2,21");
    t.option(4);
    EXPECT_FALSE(f.optb_vorzeichen_plus->GetVisible());
}

// A result already on display must vanish when the radii break the condition, and come back once
// they satisfy it.
TEST(Hohlzylinder, VerletzteBedingungLeertDasErgebnis)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(mathematik, hohl_am));
    t.tippe(1, "3");
    t.tippe(2, "5");
    t.tippe(3, "10");
    EXPECT_EQ(t.ergebnis(), "502,65");
    // Without this clearing, the 6 would be appended to the 3 and the radius would be 36.
    t.leere(1);
    t.tippe(1, "6");
    EXPECT_EQ(t.ergebnis(), "");
    EXPECT_EQ(t.beschriftung(6), hinweis);
    t.leere(1);
    t.tippe(1, "5"); // equal radii are computed
    EXPECT_EQ(t.ergebnis(), "628,32");
}

TEST(Hohlzylinder, QuadrateDerRadienLaufenNichtUeber)
{
    const std::string volumen = "Hohlzylinder gerade - Volumen";
    const std::string oberflaeche = "Hohlzylinder gerade - Oberfläche";
    const std::string mantel = "Kreiskegel gerade - Mantelfläche";
    // The radii are chosen so that their squares or products leave the double range while the
    // result fits. In the first case r2² - r1² is 3e+320, too large even when factored, and comes
    // back into range only with the height of 1e-100: pi * 3e+220 = 9,42e+220. In the surface
    // cases solved for a radius, Ao is negligible beside 1e+160 squared, so both radii come out
    // equal.
    pruefe_faelle({
        {mathematik, volumen, 1, {"1e+160", "2e+160", "1e-100"}, "9,424778e+220"},
        {mathematik, volumen, 2, {"3e+220", "2e+160", "1e+160"}, "3,183099e-101"},
        {mathematik, volumen, 3, {"2e+160", "3e+220", "", "1e-100"}, "1,745013e+160"},
        {mathematik, volumen, 4, {"1e+160", "3e+220", "", "1e-100"}, "1,398188e+160"},
        {mathematik, oberflaeche, 2, {"1,4e+308", "", "1e+154", "1,1e+154"}, "6,103295e+151"},
        {mathematik, oberflaeche, 3, {"1", "", "1e+300", "1e+160"}, "1,000000e+160"},
        {mathematik, oberflaeche, 4, {"1", "", "1e+300", "1e+160"}, "1,000000e+160"},
        // r⁴ + h² r² - (Am / pi)² = 0
        {mathematik, mantel, 2, {"3e+200", "", "4e+100"}, "2,383099e+099"},
        {mathematik, mantel, 2, {"3e-200", "", "4e-100"}, "2,383099e-101"},
    });
}
