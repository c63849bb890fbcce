// Kegelstumpf, Kugel, Kugelschicht und Kugelausschnitt, driven through the main window as a user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks round solids by typing dimensions into the window and reading result, captions, hints and
// pictures. Tables for pruefe_faelle carry the arithmetic: an option solves the relation for
// another quantity, and its inputs usually come from a forward case, so the rows check each other.
// Three outcomes without a number are kept apart: an empty result for a broken condition, "keine
// Lösung" for a zero divisor, undefiniert for a negative radicand. The later tests drive a Treiber
// through pictures, sign buttons, broken conditions and hostile text, opening a new window for
// each case.
const std::string stumpf_am = "Kegelstumpf gerade - Mantelfläche";
const std::string stumpf_ao = "Kegelstumpf gerade - Oberfläche";
const std::string stumpf_v = "Kegelstumpf gerade - Volumen";
const std::string stumpf_h = "Kegelstumpf gerade - Körperhöhe";
const std::string kugel_d = "Kugel - Durchmesser / Radius";
const std::string kugel_ao = "Kugel - Oberfläche";
const std::string kugel_v = "Kugel - Volumen";
const std::string schicht_am = "Kugelschicht (Kugelzone) - Mantelfläche";
const std::string schicht_ao = "Kugelschicht (Kugelzone) - Oberfläche";
const std::string schicht_v = "Kugelschicht (Kugelzone) - Volumen";
const std::string sektor_r = "Kugelausschnitt (Kugelsektor) - Kreisradius";
const std::string sektor_am = "Kugelausschnitt (Kugelsektor) - Mantelfläche";
const std::string sektor_ao = "Kugelausschnitt (Kugelsektor) - Oberfläche";
const std::string sektor_v = "Kugelausschnitt (Kugelsektor) - Volumen";

const std::string r = "r - Radius ( cm )";
const std::string d = "d - Durchmesser ( cm )";
const std::string h = "h - Körperhöhe ( cm )";
const std::string am = "Am - Mantelfläche ( cm² )";
const std::string ao = "Ao - Oberfläche ( cm² )";
const std::string v = "V - Volumen ( cm³ )";
const std::string s = "s - Mantellinie ( cm )";
// Small r1 and r2 are the radii of the frustum. The capital R, R1 and R2 of zone and sector are
// named gr, gr1 and gr2 here, because the sphere's own small r stands beside them.
const std::string r1 = "r1 - innerer Radius ( cm )";
const std::string r2 = "r2 - äußerer Radius ( cm )";
const std::string gr = "R - Kreisradius ( cm )";
const std::string gr1 = "R1 - Kreisradius ( cm )";
const std::string gr2 = "R2 - Kreisradius ( cm )";
const std::string pi = "   - Pi";
// The hint reads as strict, but equal radii are accepted: 3, 3 and 5 give a lateral surface of
// 94,25.
const std::string hinweis_r = "Es gilt:  r1 < r2";
// Here too the limits themselves pass: R1 = R2, h = 2r and r = R1 each have a row with a number in
// the surface table.
const std::string hinweis_schicht = "Es gilt:  R1 > R2, h < 2r, r >= R1";
// h = 2r is accepted and gives R = 0, and r = R is accepted as well.
const std::string hinweis_sektor = "Es gilt:  h < 2r, r >= R";

} // namespace

// Am is pi s (r1 + r2), so 2, 4 and 5 give 30 pi = 94,25. The condition is tested before the
// division: r1 = 5 with r2 = 4 leaves the result empty, while two zero radii pass as equal and
// then fail on the divisor. When a radius is the unknown there is no condition and no hint, so 10
// / pi - 5 may come out as -1,82.
TEST(Kegelstumpf, Mantelflaeche)
{
    // Options 2 to 4 hold pi in row 2: that row is left alone.
    pruefe_faelle({
        {mathematik,
         stumpf_am,
         1,
         {"2", "4", "5"},
         "94,25",
         true,
         2,
         2,
         {{1, r1}, {2, r2}, {3, s}, {4, pi}, {6, hinweis_r}, {8, am}}},
        {mathematik, stumpf_am, 1, {"3", "3", "5"}, "94,25"},
        {mathematik, stumpf_am, 1, {"4", "2", "5"}, "", true, 2, 2, {{6, hinweis_r}}},
        {mathematik,
         stumpf_am,
         2,
         {"94,25", "", "4", "2"},
         "5,00",
         true,
         2,
         2,
         {{1, am}, {2, pi}, {3, r2}, {4, r1}, {6, hinweis_r}, {8, s}}},
        {mathematik, stumpf_am, 2, {"94,25", "", "4", "5"}, ""},
        {mathematik, stumpf_am, 2, {"94,25", "", "0", "0"}, "keine Lösung"},
        {mathematik,
         stumpf_am,
         3,
         {"94,25", "", "5", "4"},
         "2,00",
         true,
         2,
         2,
         {{3, s}, {4, r2}, {6, ""}, {8, r1}}},
        {mathematik, stumpf_am, 3, {"10", "", "1", "5"}, "-1,82"},
        {mathematik, stumpf_am, 4, {"94,25", "", "5", "2"}, "4,00", true, 2, 2, {{4, r1}, {8, r2}}},
    });
}

// Ao is pi (r1² + r2² + s (r1 + r2)); with 2, 3 and 5 that is 38 pi = 119,38. Solved for a radius
// it is a quadratic: for r2 = 3 it reads r1² + 5 r1 - 14 = 0, with roots 2 under plus and -7 under
// minus. A surface of 10 is too small for s = 5 and r2 = 3, the discriminant is negative and the
// answer undefiniert.
TEST(Kegelstumpf, OberflaecheMitVorzeichenwahl)
{
    // The value after the expected text picks the root: left out or true is plus, false is minus.
    pruefe_faelle({
        {mathematik,
         stumpf_ao,
         1,
         {"", "3", "2", "5"},
         "119,38",
         true,
         2,
         2,
         {{1, pi}, {2, r2}, {3, r1}, {4, s}, {6, hinweis_r}, {8, ao}}},
        {mathematik, stumpf_ao, 1, {"", "1", "1", "1"}, "12,57"},
        {mathematik, stumpf_ao, 1, {"", "2", "3", "5"}, ""},
        {mathematik,
         stumpf_ao,
         2,
         {"119,38", "", "2", "3"},
         "5,00",
         true,
         2,
         2,
         {{1, ao}, {2, pi}, {3, r1}, {4, r2}, {6, hinweis_r}, {8, s}}},
        {mathematik, stumpf_ao, 2, {"12,57", "", "1", "1"}, "1,00"},
        {mathematik,
         stumpf_ao,
         3,
         {"5", "119,38", "", "3"},
         "2,00",
         true,
         2,
         2,
         {{1, s}, {2, ao}, {3, pi}, {4, r2}, {6, ""}, {8, r1}}},
        {mathematik, stumpf_ao, 3, {"5", "119,38", "", "3"}, "-7,00", false},
        {mathematik, stumpf_ao, 4, {"5", "119,38", "", "2"}, "3,00", true, 2, 2, {{4, r1}, {8, r2}}},
        {mathematik, stumpf_ao, 4, {"5", "119,38", "", "2"}, "-8,00", false},
        {mathematik, stumpf_ao, 3, {"5", "10", "", "3"}, undefiniert},
    });
}

// V is pi h / 3 (r1² + r1 r2 + r2²), so h = 3 with radii 1 and 2 gives 7 pi = 21,99. For r2 = 2
// the quadratic is r1² + 2 r1 - 3 = 0 with roots -3 and 1. The signs are the other way round than
// for the surface, where plus gives the positive radius, so the two must not be merged without
// care.
TEST(Kegelstumpf, VolumenMitVorzeichenwahl)
{
    // In options 3 and 4 plus gives the negative root, minus the radius of the frustum.
    pruefe_faelle({
        {mathematik,
         stumpf_v,
         1,
         {"", "3", "2", "1"},
         "21,99",
         true,
         2,
         2,
         {{1, pi}, {2, h}, {3, r2}, {4, r1}, {6, hinweis_r}, {8, v}}},
        {mathematik, stumpf_v, 1, {"", "1", "2", "2"}, "12,57"},
        {mathematik, stumpf_v, 1, {"", "3", "1", "2"}, ""},
        {mathematik,
         stumpf_v,
         2,
         {"21,99", "", "2", "1"},
         "3,00",
         true,
         2,
         2,
         {{1, v}, {2, pi}, {3, r2}, {4, r1}, {8, h}}},
        {mathematik, stumpf_v, 2, {"21,99", "", "2", "3"}, ""},
        {mathematik, stumpf_v, 2, {"21,99", "", "0", "0"}, "keine Lösung"},
        {mathematik,
         stumpf_v,
         3,
         {"3", "2", "", "21,99"},
         "-3,00",
         true,
         2,
         2,
         {{1, h}, {2, r2}, {3, pi}, {4, v}, {6, ""}, {8, r1}}},
        {mathematik, stumpf_v, 3, {"3", "2", "", "21,99"}, "1,00", false},
        {mathematik, stumpf_v, 4, {"3", "1", "", "21,99"}, "-3,00", true, 2, 2, {{2, r1}, {8, r2}}},
        {mathematik, stumpf_v, 4, {"3", "1", "", "21,99"}, "2,00", false},
        {mathematik, stumpf_v, 3, {"3", "2", "", "5"}, undefiniert},
    });
}

// Height, slant height and the difference of the radii form a right triangle: s = 5 and 6 - 3 = 3
// give h = 4. Options 3 and 4 take the same root of s² - h² and subtract it from r2 or add it to
// r1. Option 3 may thus go below zero, 2 - 3 = -1.
TEST(Kegelstumpf, Koerperhoehe)
{
    // The hint moves from row 4 to row 5 between options 1 and 2, so the empty captions in the
    // rows check that the old place is cleared.
    pruefe_faelle({
        {mathematik,
         stumpf_h,
         1,
         {"3", "6", "5"},
         "4,00",
         true,
         2,
         2,
         {{1, r1}, {2, r2}, {3, s}, {4, hinweis_r}, {5, ""}, {8, h}}},
        {mathematik, stumpf_h, 1, {"6", "6", "5"}, "5,00"},
        {mathematik, stumpf_h, 1, {"7", "6", "5"}, ""},
        {mathematik, stumpf_h, 1, {"3", "6", "2"}, undefiniert},
        {mathematik,
         stumpf_h,
         2,
         {"4", "6", "3"},
         "5,00",
         true,
         2,
         2,
         {{1, h}, {2, r2}, {3, r1}, {4, ""}, {5, hinweis_r}, {8, s}}},
        {mathematik, stumpf_h, 2, {"4", "6", "7"}, ""},
        {mathematik,
         stumpf_h,
         3,
         {"6", "5", "4"},
         "3,00",
         true,
         2,
         2,
         {{1, r2}, {2, s}, {3, h}, {4, ""}, {8, r1}}},
        {mathematik, stumpf_h, 3, {"2", "5", "4"}, "-1,00"},
        {mathematik, stumpf_h, 4, {"3", "5", "4"}, "6,00", true, 2, 2, {{1, r1}, {2, s}, {3, h}, {8, r2}}},
        {mathematik, stumpf_h, 4, {"3", "4", "5"}, undefiniert},
    });
}

// Quadrate jenseits des double-Bereichs, ob zu groß oder zu klein, verfälschen die Wurzel nicht.
TEST(Kegelstumpf, KoerperhoeheOhneUeberUndUnterlauf)
{
    // Squaring 5e+200 gives 2,5e+401, beyond the largest double of about 1,8e+308, and the square
    // of 4e-200 falls to zero. The triangle is still 3, 4, 5 in both rows, so a root that scales
    // its operands first gets 4e+200 and 5e-200.
    pruefe_faelle({
        {mathematik, stumpf_h, 1, {"1e+200", "4e+200", "5e+200"}, "4,000000e+200"},
        {mathematik, stumpf_h, 2, {"4e-200", "4e-200", "1e-200"}, "5,000000e-200"},
    });
}

// No option here has a condition, so negative input goes straight through the formula. A radius of
// -2 loses its sign in the surface, 50,27, but keeps it in the volume, -33,51.
TEST(Kugel, DurchmesserOberflaecheVolumen)
{
    // Backwards the two roots differ: a surface of -1 has no square root and is undefiniert, while
    // a volume of -33,51 has the cube root -2. The ten-decimal volume row pins the shortened
    // factor; with two decimals the difference would not show.
    pruefe_faelle({
        {mathematik, kugel_d, 1, {"2,5"}, "5,00", true, 2, 2, {{1, r}, {8, d}}},
        {mathematik, kugel_d, 2, {"5"}, "2,50", true, 2, 2, {{1, d}, {8, r}}},
        {mathematik, kugel_d, 1, {"-1"}, "-2,00"},
        {mathematik, kugel_d, 1, {"6e+9"}, "1,200000e+010"},
        {mathematik, kugel_ao, 1, {"1"}, "12,57", true, 2, 2, {{1, r}, {2, pi}, {8, ao}}},
        {mathematik, kugel_ao, 1, {"10"}, "1256,6370614359", true, 10},
        {mathematik, kugel_ao, 1, {"-2"}, "50,27"},
        {mathematik, kugel_ao, 2, {"100"}, "2,82", true, 2, 2, {{1, ao}, {2, pi}, {8, r}}},
        {mathematik, kugel_ao, 2, {"0"}, "0,00"},
        {mathematik, kugel_ao, 2, {"-1"}, undefiniert},
        // 4/3 is the ten-digit 1.3333333333 (the exact factor would show 4,1887902048)
        {mathematik, kugel_v, 1, {"1"}, "4,1887902047", true, 10, 2, {{1, r}, {2, pi}, {8, v}}},
        {mathematik, kugel_v, 1, {"1"}, "4,19"},
        {mathematik, kugel_v, 1, {"2"}, "33,51"},
        {mathematik, kugel_v, 1, {"-2"}, "-33,51"},
        {mathematik, kugel_v, 1, {"0"}, "0,00"},
        {mathematik, kugel_v, 2, {"100"}, "2,88", true, 2, 2, {{1, v}, {2, pi}, {8, r}}},
        {mathematik, kugel_v, 2, {"-33,51"}, "-2,00"},
        {mathematik, kugel_v, 2, {"0"}, "0,00"}, // the true cube root of 0
    });
}

// The lateral surface of a zone is 2 pi r h with the sphere's radius, the same product as for a
// cylinder: 20 pi = 62,83 for r = 5 and h = 2. The radii of the two cutting circles do not enter,
// and so there is no condition to check.
TEST(Kugelschicht, MantelflaecheMitDenRechnungenDesZylinders)
{
    pruefe_faelle({
        {mathematik, schicht_am, 1, {"5", "2"}, "62,83", true, 2, 2, {{1, r}, {2, h}, {3, pi}, {8, am}}},
        {mathematik, schicht_am, 2, {"62,83", "2"}, "5,00", true, 2, 2, {{1, am}, {2, h}, {8, r}}},
        {mathematik, schicht_am, 3, {"62,83", "5"}, "2,00", true, 2, 2, {{1, am}, {2, r}, {8, h}}},
        {mathematik, schicht_am, 2, {"1", "0"}, "keine Lösung"},
    });
}

// Ao is pi (2 r h + R1² + R2²); 4, 3, 5 and 2 give 45 pi = 141,37. Each option tests the parts of
// the condition that its inputs allow: option 2 knows h and r and refuses h = 11 with r = 5,
// option 5 refuses r = 3 with R1 = 4. Only inputs that pass reach the root or division, where a
// surface of 10 gives undefiniert and h = 0 "keine Lösung".
TEST(Kugelschicht, Oberflaeche)
{
    // Options 2 to 5 hold pi in row 2, option 1 in row 1: that row is left alone.
    pruefe_faelle({
        {mathematik,
         schicht_ao,
         1,
         {"", "4", "3", "5", "2"},
         "141,37",
         true,
         2,
         2,
         {{1, pi}, {2, gr1}, {3, gr2}, {4, r}, {5, h}, {6, hinweis_schicht}, {8, ao}}},
        {mathematik, schicht_ao, 1, {"", "3", "3", "5", "2"}, "119,38"},
        {mathematik, schicht_ao, 1, {"", "4", "3", "5", "10"}, "392,70"},
        {mathematik, schicht_ao, 1, {"", "5", "3", "5", "2"}, "169,65"},
        {mathematik, schicht_ao, 1, {"", "3", "4", "5", "2"}, "", true, 2, 2, {{6, hinweis_schicht}}},
        {mathematik, schicht_ao, 1, {"", "4", "3", "5", "11"}, ""},
        {mathematik, schicht_ao, 1, {"", "6", "3", "5", "2"}, ""},
        {mathematik,
         schicht_ao,
         2,
         {"141,37", "", "3", "2", "5"},
         "4,00",
         true,
         2,
         2,
         {{1, ao}, {2, pi}, {3, gr2}, {4, h}, {5, r}, {6, hinweis_schicht}, {8, gr1}}},
        {mathematik, schicht_ao, 2, {"141,37", "", "3", "11", "5"}, ""},
        {mathematik, schicht_ao, 2, {"10", "", "3", "2", "5"}, undefiniert},
        {mathematik,
         schicht_ao,
         3,
         {"141,37", "", "4", "5", "2"},
         "3,00",
         true,
         2,
         2,
         {{3, gr1}, {4, r}, {5, h}, {8, gr2}}},
        {mathematik, schicht_ao, 3, {"141,37", "", "6", "5", "2"}, ""},
        {mathematik,
         schicht_ao,
         4,
         {"141,37", "", "4", "3", "2"},
         "5,00",
         true,
         2,
         2,
         {{3, gr1}, {4, gr2}, {5, h}, {8, r}}},
        {mathematik, schicht_ao, 4, {"141,37", "", "3", "4", "2"}, ""},
        {mathematik, schicht_ao, 4, {"141,37", "", "4", "3", "0"}, "keine Lösung"},
        {mathematik,
         schicht_ao,
         5,
         {"141,37", "", "4", "3", "5"},
         "2,00",
         true,
         2,
         2,
         {{3, gr1}, {4, gr2}, {5, r}, {8, h}}},
        {mathematik, schicht_ao, 5, {"141,37", "", "4", "3", "3"}, ""},
    });
}

// The old bracket held h where h^2 belongs; solved for h the relation is a cubic with one real root.
TEST(Kugelschicht, VolumenMitDemQuadratDerHoehe)
{
    // V is pi h / 6 (3 R1² + 3 R2² + h²): 3 / 6 * (12 + 3 + 9) = 12, times pi 37,70. Solved for h
    // this is h³ + 15 h = 72 for the radii 2 and 1, which rises steadily and so has the single
    // root 3; a negative volume mirrors it to -3. The ten-decimal row gives 3,0000403867 because
    // 37,7 is slightly more than 12 pi, which shows that the root is not merely near 3. The
    // sphere's radius is not an input, so the order of R1 and R2 is what can be tested here.
    pruefe_faelle({
        {mathematik,
         schicht_v,
         1,
         {"2", "1", "3"},
         "37,70",
         true,
         2,
         2,
         {{1, gr1}, {2, gr2}, {3, h}, {4, pi}, {5, hinweis_schicht}, {8, v}}},
        {mathematik, schicht_v, 1, {"2", "2", "3"}, "51,84"},
        {mathematik, schicht_v, 1, {"1", "2", "3"}, ""},
        {mathematik,
         schicht_v,
         2,
         {"37,7", "", "3", "1"},
         "2,00",
         true,
         2,
         2,
         {{1, v}, {2, pi}, {3, h}, {4, gr2}, {5, ""}, {6, hinweis_schicht}, {8, gr1}}},
        {mathematik, schicht_v, 3, {"37,7", "", "3", "2"}, "1,00", true, 2, 2, {{4, gr1}, {8, gr2}}},
        {mathematik, schicht_v, 2, {"37,7", "", "0", "1"}, "keine Lösung"},
        {mathematik,
         schicht_v,
         4,
         {"", "2", "1", "37,7"},
         "3,00",
         true,
         2,
         2,
         {{1, pi}, {2, gr1}, {3, gr2}, {4, v}, {6, hinweis_schicht}, {8, h}}},
        {mathematik, schicht_v, 4, {"", "2", "1", "-37,7"}, "-3,00"},
        {mathematik, schicht_v, 4, {"", "0", "0", "10"}, "2,67"}, // a sphere's cap: pi h^3 = 60
        {mathematik, schicht_v, 4, {"", "2", "1", "0"}, "0,00"},
        {mathematik, schicht_v, 4, {"", "2", "1", "37,7"}, "3,0000403867", true, 10},
    });
}

// R is the root of h (2r - h): 2 * 8 = 16 gives 4, and at h = 2r it is 0. Solved for h there are
// two answers, r plus or minus the root of r² - R², because the same circle cuts off a small and a
// large cap: 5 + 3 = 8 and 5 - 3 = 2. R = 5 in a sphere of radius 3 does not exist and is
// undefiniert.
TEST(Kugelausschnitt, Kreisradius)
{
    pruefe_faelle({
        {mathematik,
         sektor_r,
         1,
         {"5", "2"},
         "4,00",
         true,
         2,
         2,
         {{1, r}, {2, h}, {3, hinweis_sektor}, {8, gr}}},
        {mathematik, sektor_r, 1, {"5", "10"}, "0,00"},
        {mathematik, sektor_r, 1, {"5", "11"}, "", true, 2, 2, {{3, hinweis_sektor}}},
        {mathematik, sektor_r, 2, {"4", "2"}, "5,00", true, 2, 2, {{1, gr}, {2, h}, {3, ""}, {8, r}}},
        {mathematik, sektor_r, 2, {"4", "0"}, "keine Lösung"},
        {mathematik, sektor_r, 3, {"5", "4"}, "8,00", true, 2, 2, {{1, r}, {2, gr}, {3, ""}, {8, h}}},
        {mathematik, sektor_r, 3, {"5", "4"}, "2,00", false},
        {mathematik, sektor_r, 3, {"5", "3"}, "9,00"},
        {mathematik, sektor_r, 3, {"5", "3"}, "1,00", false},
        {mathematik, sektor_r, 3, {"3", "5"}, undefiniert},
    });
}

// Three relations: Am = pi R r, Ao = pi r (2h + R) with R taken from h and r, and V = 2/3 pi r² h.
// In the first option of each the limits are tested before anything is calculated.
TEST(Kugelausschnitt, MantelflaecheOberflaecheVolumen)
{
    // For h = 1 and r = 2 the circle radius is the root of 3, so Ao = 2 pi * 3,732 = 23,45.
    // Getting h back means squaring, which brings in a second root: 2,79 makes 2h alone larger
    // than 3,732, so it would need a negative R, and minus gives the real height 1,00. A negative
    // h passes the limit h < 2r; it is undefiniert in Ao, where it ends up under a root, but gives
    // -8,38 in V, where it is only a factor.
    pruefe_faelle({
        {mathematik,
         sektor_am,
         1,
         {"2", "2"},
         "12,57",
         true,
         2,
         2,
         {{1, gr}, {2, r}, {3, pi}, {4, hinweis_sektor}, {8, am}}},
        {mathematik, sektor_am, 1, {"3", "5"}, "47,12"},
        {mathematik, sektor_am, 1, {"5", "3"}, ""},
        {mathematik, sektor_am, 2, {"3", "47,12"}, "5,00", true, 2, 2, {{1, gr}, {2, am}, {4, ""}, {8, r}}},
        {mathematik, sektor_am, 2, {"0", "47,12"}, "keine Lösung"},
        {mathematik, sektor_am, 3, {"5", "47,12"}, "3,00", true, 2, 2, {{1, r}, {2, am}, {8, gr}}},
        {mathematik,
         sektor_ao,
         1,
         {"1", "2"},
         "23,45",
         true,
         2,
         2,
         {{1, h}, {2, r}, {3, pi}, {4, hinweis_sektor}, {8, ao}}},
        {mathematik, sektor_ao, 1, {"4", "2"}, "50,27"},
        {mathematik, sektor_ao, 1, {"5", "2"}, ""},
        {mathematik, sektor_ao, 1, {"-1", "2"}, undefiniert},
        // plus gives the root that fails the unsquared relation, as it always did
        {mathematik,
         sektor_ao,
         2,
         {"23,45", "", "2"},
         "2,79",
         true,
         2,
         2,
         {{1, ao}, {2, pi}, {3, r}, {8, h}}},
        {mathematik, sektor_ao, 2, {"23,45", "", "2"}, "1,00", false},
        {mathematik, sektor_ao, 2, {"60", "", "2"}, undefiniert},
        {mathematik, sektor_ao, 2, {"23,45", "", "0"}, undefiniert},
        // 2/3 is the ten-digit 0.6666666666 (the exact factor would show 2,0943951024)
        {mathematik,
         sektor_v,
         1,
         {"", "1", "1"},
         "2,0943951022",
         true,
         10,
         2,
         {{1, pi}, {2, r}, {3, h}, {4, hinweis_sektor}, {8, v}}},
        {mathematik, sektor_v, 1, {"", "2", "4"}, "33,51"},
        {mathematik, sektor_v, 1, {"", "2", "4,01"}, "", true, 2, 2, {{4, hinweis_sektor}}},
        {mathematik, sektor_v, 1, {"", "3", "2"}, "37,70"},
        {mathematik, sektor_v, 1, {"", "2", "-1"}, "-8,38"},
        {mathematik,
         sektor_v,
         2,
         {"10", "", "2"},
         "1,55",
         true,
         2,
         2,
         {{1, v}, {2, pi}, {3, h}, {4, ""}, {8, r}}},
        {mathematik, sektor_v, 2, {"10", "", "0"}, "keine Lösung"},
        {mathematik, sektor_v, 2, {"10", "", "-2"}, undefiniert},
        {mathematik, sektor_v, 3, {"10", "", "2"}, "1,19", true, 2, 2, {{1, v}, {2, pi}, {3, r}, {8, h}}},
    });
}

// One option after the last calculation shows an overview picture for the whole solid. The
// formulas of a solid share it: stumpf_am to stumpf_h all end in m_151_bild.
TEST(Kugel, BilderJeOption)
{
    const struct
    {
        std::string name;
        int option;
        std::string bild;
    } faelle[] = {
        {stumpf_am, 1, "m_152_1"},    {stumpf_am, 2, "m_152_1_1"},  {stumpf_am, 3, "m_152_1_2"},
        {stumpf_am, 4, "m_152_1_3"},  {stumpf_am, 5, "m_151_bild"}, {stumpf_ao, 1, "m_153_1"},
        {stumpf_ao, 2, "m_153_1_1"},  {stumpf_ao, 3, "m_153_1_2"},  {stumpf_ao, 4, "m_153_1_3"},
        {stumpf_ao, 5, "m_151_bild"}, {stumpf_v, 1, "m_154_1"},     {stumpf_v, 2, "m_154_1_1"},
        {stumpf_v, 3, "m_154_1_2"},   {stumpf_v, 4, "m_154_1_3"},   {stumpf_v, 5, "m_151_bild"},
        {stumpf_h, 1, "m_155_1"},     {stumpf_h, 2, "m_155_1_1"},   {stumpf_h, 3, "m_155_1_2"},
        {stumpf_h, 4, "m_155_1_3"},   {stumpf_h, 5, "m_151_bild"},  {kugel_d, 1, "m_89_1"},
        {kugel_d, 2, "m_89_2"},       {kugel_d, 3, "m_156_bild"},   {kugel_ao, 1, "m_157_1"},
        {kugel_ao, 2, "m_157_2"},     {kugel_ao, 3, "m_156_bild"},  {kugel_v, 1, "m_158_1"},
        {kugel_v, 2, "m_158_2"},      {kugel_v, 3, "m_156_bild"},   {schicht_am, 1, "m_139_1"},
        {schicht_am, 2, "m_139_2"},   {schicht_am, 3, "m_139_3"},   {schicht_am, 4, "m_159_bild"},
        {schicht_ao, 1, "m_160_1"},   {schicht_ao, 2, "m_160_1_1"}, {schicht_ao, 3, "m_160_1_2"},
        {schicht_ao, 4, "m_160_1_3"}, {schicht_ao, 5, "m_160_1_4"}, {schicht_ao, 6, "m_159_bild"},
        {schicht_v, 1, "m_161_1"},    {schicht_v, 2, "m_161_1_1"},  {schicht_v, 3, "m_161_1_2"},
        {schicht_v, 4, "m_161_1_3"},  {schicht_v, 5, "m_159_bild"}, {sektor_r, 1, "m_162_1"},
        {sektor_r, 2, "m_162_1_1"},   {sektor_r, 3, "m_162_1_2"},   {sektor_r, 4, "m_162_bild"},
        {sektor_am, 1, "m_163_1"},    {sektor_am, 2, "m_163_2"},    {sektor_am, 3, "m_163_3"},
        {sektor_am, 4, "m_162_bild"}, {sektor_ao, 1, "m_164_1"},    {sektor_ao, 2, "m_164_1_1"},
        {sektor_ao, 3, "m_162_bild"}, {sektor_v, 1, "m_165_1"},     {sektor_v, 2, "m_165_1_1"},
        {sektor_v, 3, "m_165_1_2"},   {sektor_v, 4, "m_162_bild"},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name + " option " + std::to_string(c.option));
        Treiber t;
        ASSERT_TRUE(t.oeffne(mathematik, c.name));
        // A freshly opened formula already stands on option 1, so the first case of a formula also
        // checks the state right after opening.
        if (c.option != 1) t.option(c.option);
        EXPECT_EQ(t.bild(), c.bild);
        // The ending of the picture name marks the overview, so no extra column is needed; a new
        // overview name must keep it.
        const bool bild = c.bild.ends_with("_bild");
        // Beside an overview there is nothing to type or calculate, so the result box and the
        // first input row have to disappear, and they must be visible for the other options.
        EXPECT_EQ(t.fenster().textb_ergebnis->GetVisible(), !bild);
        EXPECT_EQ(t.fenster().parameterbox(1)->GetVisible(), !bild);
        if (bild) {
            EXPECT_EQ(t.beschriftung(6), ""); // no hint beside the overview
        }
    }
}

// The buttons belong to options that solve a quadratic with two roots on offer. stumpf_v option 2
// and sektor_r option 1 have a single answer and must not show them.
TEST(Kugel, VorzeichenwahlJeOption)
{
    // Which options show the sign buttons; the zone's height (a cubic with one real root) has none.
    const struct
    {
        std::string name;
        int option;
        bool zeigt;
    } faelle[] = {
        {stumpf_ao, 1, false}, {stumpf_ao, 3, true}, {stumpf_ao, 4, true},  {stumpf_v, 2, false},
        {stumpf_v, 3, true},   {stumpf_v, 4, true},  {schicht_v, 4, false}, {sektor_r, 1, false},
        {sektor_r, 3, true},   {sektor_ao, 2, true}, {sektor_ao, 3, false}, {stumpf_am, 3, false},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name + " option " + std::to_string(c.option));
        Treiber t;
        ASSERT_TRUE(t.oeffne(mathematik, c.name));
        if (c.option != 1) t.option(c.option);
        EXPECT_EQ(t.fenster().optb_vorzeichen_plus->GetVisible(), c.zeigt);
        // Plus must be preselected, since table rows without a sign expect its root. Hidden
        // buttons are not asked for their state.
        if (c.zeigt) {
            EXPECT_TRUE(t.fenster().optb_vorzeichen_plus->GetChecked());
        }
    }
}

// Starts from valid input with a known result and then breaks the condition by changing one row.
// Starting from a filled result shows that the old number is really removed.
TEST(Kugel, VerletzteBedingungLeertDasErgebnisUndDerHinweisBleibt)
{
    // Each wrong value breaks one limit. In stumpf_v r1 becomes 3 against r2 = 2, in schicht_ao r
    // drops to 3 below R1 = 4, in sektor_r h = 12 exceeds 2r = 10, and in sektor_v h = 5 exceeds
    // 2r = 4.
    const struct
    {
        std::string name;
        int option;
        std::vector<std::string> gut;
        std::string ergebnis;
        int zeile;
        std::string falsch;
        int hinweiszeile;
        std::string hinweis;
    } faelle[] = {
        {stumpf_v, 1, {"", "3", "2", "1"}, "21,99", 4, "3", 6, hinweis_r},
        {schicht_ao, 1, {"", "4", "3", "5", "2"}, "141,37", 4, "3", 6, hinweis_schicht},
        {schicht_v, 1, {"2", "1", "3"}, "37,70", 2, "3", 5, hinweis_schicht},
        {sektor_r, 1, {"5", "2"}, "4,00", 2, "12", 3, hinweis_sektor},
        {sektor_am, 1, {"3", "5"}, "47,12", 1, "6", 4, hinweis_sektor},
        {sektor_v, 1, {"", "2", "4"}, "33,51", 3, "5", 4, hinweis_sektor},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        Treiber t;
        ASSERT_TRUE(t.oeffne(mathematik, c.name));
        if (c.option != 1) t.option(c.option);
        // Empty texts mark the pi rows, which the user cannot type into; skipping them keeps the
        // list index equal to the row number less one.
        for (std::size_t k = 0; k < c.gut.size(); ++k)
            if (!c.gut[k].empty()) t.tippe(static_cast<int>(k + 1), c.gut[k]);
        // Without this check an input that never produced a result would make the empty result
        // below pass for the wrong reason.
        EXPECT_EQ(t.ergebnis(), c.ergebnis);
        // Typing adds to the text in the box, so the old value has to go first; otherwise r1 would
        // become 13 and not 3.
        t.leere(c.zeile);
        t.tippe(c.zeile, c.falsch);
        // A broken condition leaves the result blank, without "keine Lösung" or undefiniert; the
        // hint that stays visible is the explanation.
        EXPECT_EQ(t.ergebnis(), "");
        EXPECT_EQ(t.beschriftung(c.hinweiszeile), c.hinweis);
    }
}

// Every option of every formula survives hostile text in all its boxes: no crash, no hang, no "-0,00".
TEST(Rundkoerper, FeindlicheEingaben)
{
    // The count covers the calculating options only. The overview option after them has no input
    // boxes, so stumpf_am has 4 here although its option 5 exists. A formula that gains an option
    // needs its count raised, or the new one goes untested.
    const struct
    {
        std::string name;
        int optionen;
    } formeln[] = {
        {"Kreiszylinder gerade - Durchmesser / Radius", 2},
        {"Kreiszylinder gerade - Mantelfläche", 3},
        {"Kreiszylinder gerade - Oberfläche", 3},
        {"Kreiszylinder gerade - Volumen", 3},
        {"Hohlzylinder gerade - Wanddicke", 3},
        {"Hohlzylinder gerade - Mantelfläche", 4},
        {"Hohlzylinder gerade - Oberfläche", 4},
        {"Hohlzylinder gerade - Volumen", 4},
        {"Kreiskegel gerade - Durchmesser / Radius", 2},
        {"Kreiskegel gerade - Mantellinie", 3},
        {"Kreiskegel gerade - Mantelfläche", 3},
        {"Kreiskegel gerade - Oberfläche", 3},
        {"Kreiskegel gerade - Volumen", 3},
        {stumpf_am, 4},
        {stumpf_ao, 4},
        {stumpf_v, 4},
        {stumpf_h, 4},
        {kugel_d, 2},
        {kugel_ao, 2},
        {kugel_v, 2},
        {schicht_am, 3},
        {schicht_ao, 5},
        {schicht_v, 4},
        {sektor_r, 3},
        {sektor_am, 3},
        {sektor_ao, 2},
        {sektor_v, 3},
    };
    // The big values overflow as soon as they are squared or multiplied, "-" and "," are numbers
    // broken off while typing, "x" is no number, and the two zeros reach the divisors and could
    // bring a minus sign into a zero result.
    const char* const feindlich[] = {"1e+308", "-1e+308", "-", ",", "x", "0", "-0"};
    for (const auto& c : formeln) {
        for (int option = 1; option <= c.optionen; ++option) {
            for (const char* text : feindlich) {
                SCOPED_TRACE(c.name + " option " + std::to_string(option) + " '" + text + "'");
                // A new window for each text, because typing adds to the boxes and the texts would
                // otherwise run together.
                Treiber t;
                ASSERT_TRUE(t.oeffne(mathematik, c.name));
                if (option != 1) t.option(option);
                // Rows 1 to 7 can hold inputs, row 8 is the result. Hidden rows and the locked pi
                // row are passed over, as a user could not type there.
                for (int k = 1; k <= 7; ++k)
                    if (t.fenster().parameterbox(k)->GetVisible() &&
                        !t.fenster().parameterbox(k)->GetReadOnly())
                        t.tippe(k, text);
                // Checked once after the last row is filled; the half-filled states before it only
                // have to get by without a crash or a hang.
                EXPECT_NE(t.ergebnis(), "-0,00");
                // Switches to the other root, which is calculated along a different path and can
                // produce its own negative zero.
                t.vorzeichen(false);
                EXPECT_NE(t.ergebnis(), "-0,00");
            }
        }
    }
}

// Solves the sector's surface for h at the edges of the double range. Both cases describe the same
// shape, scaled by 1e-200 in length and 1e-400 in area, so the digits 1,984652 must agree and only
// the exponent may differ.
TEST(Kugelausschnitt, HoeheAusDerOberflaecheOhneUeberlauf)
{
    const std::string oberflaeche = "Kugelausschnitt (Kugelsektor) - Oberfläche";
    // The surface fits into a double, but its square does not: 1,25e+202 squared is about
    // 1,6e+404, and 1,25e-198 squared falls to zero. Minus is chosen because it gives the height
    // that satisfies the relation before squaring.
    pruefe_faelle({
        {mathematik, oberflaeche, 2, {"1,25e+202", "", "5e+100"}, "1,984652e+100", false},
        {mathematik, oberflaeche, 2, {"1,25e-198", "", "5e-100"}, "1,984652e-100", false},
    });
}
