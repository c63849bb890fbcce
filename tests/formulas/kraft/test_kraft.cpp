// Mechanik: Kräfte, Drehmoment, Flaschenzug und Hebel, durch das Hauptfenster getrieben wie von einem
// Benutzer.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string gewicht = "Mechanik - Kraft - Gewichtskraft";
const std::string reibung = "Mechanik - Kraft - Reibungskraft";
const std::string radial_v = "Mechanik - Kraft - Radialkraft (Bahngeschwindigkeit)";
const std::string radial_w = "Mechanik - Kraft - Radialkraft (Winkelgeschwindigkeit)";
const std::string feder = "Mechanik - Kraft - Federspannkraft";
const std::string auftrieb = "Mechanik - Kraft - Auftriebskraft";
const std::string gravitation = "Mechanik - Kraft - Gravitationskraft";
const std::string gravitationsgesetz = "Mechanik - Gravitation - Gravitationsgesetz";
const std::string drehmoment = "Mechanik - Drehmoment";
const std::string flaschenzug = "Mechanik - Kraftumformung - Flaschenzug";
const std::string hebel = "Mechanik - Kraftumformung - Hebel";

const std::string m = "m - Masse ( kg )";
const std::string g = "g - Fallbeschleunigung ( m/ s²)";
// Text of the read-only row, with six decimals whatever the input decimals are set to.
const std::string g_wert = "9,806650";
const std::string Fg = "Fg - Gewichtskraft ( N )";
const std::string mu = "µ - Reibungszahl";
const std::string Fn = "Fn - Normalkraft ( N )";
const std::string Fr = "Fr - Reibungskraft ( N )";
// Shares the prefix "Fr" with the friction caption above; only the words after it tell the two
// apart, so the constants must not be swapped.
const std::string Frad = "Fr - Radialkraft ( N )";
const std::string vb = "v - Bahngeschwindigkeit ( m/ s )";
const std::string rk = "r - Kreisbahnradius ( m )";
// Three blanks stand where the Greek letter belongs; the density caption below is built the same
// way.
const std::string omega = "   - Winkelgeschwindigkeit ( 1/ s )";
const std::string D = "D - Federkonstante ( N/ m )";
const std::string s = "s - Dehnung der Feder ( m )";
const std::string Fs = "Fs - Federspannkraft ( N )";
const std::string rho = "   - Dichte ( kg/ m³ )";
const std::string V = "V - Volumen ( m³ )";
const std::string Fa = "Fa - Auftriebskraft ( N )";
const std::string G = "G - Gravitationskonstante ( Nm²/ kg² )";
// Exponent form with three exponent digits, because the row is compared as text and not as a
// number.
const std::string G_wert = "6,672590e-011";
const std::string m1 = "m1 - Masse ( kg )";
const std::string m2 = "m2 - Masse ( kg )";
const std::string ra = "r - Abstand der Massenmittelpunkte ( m )";
const std::string Fgr = "F - Gravitationskraft ( N )";
const std::string rh = "r - Hebelarm ( m )";
const std::string F = "F - Kraft ( N )";
const std::string M = "M - Drehmoment ( Nm )";
// Here "G" labels the load of the pulley, not the gravitational constant that uses the same letter
// above.
const std::string last = "G - Gewichtskraft ( N )";
const std::string n = "n - Anzahl der tragenden Seile";
const std::string zug = "F - Zugkraft ( N )";
const std::string F1 = "F1 - Kraft 1 ( N )";
const std::string F2 = "F2 - Kraft 2 ( N )";
const std::string l1 = "l1 - Hebelarm 1 ( m )";
const std::string l2 = "l2 - Hebelarm 2 ( m )";
// The trailing blank belongs to the caption; the comparison is exact and would fail without it.
const std::string nur_nach_umformung = "Berechnung nur nach Umformung ! ";

// Icons of rows 1 and 2 after a case with only row 1 filled: no result.
Formelfall nur_zeile_1(const std::string& name, int option, const std::string& eingabe)
{
    // Only one input is passed, so row 2 stays empty, and the empty expected text demands that no
    // result appears. Fields not listed here keep the defaults of Formelfall.
    Formelfall c{physik, name, option, {eingabe}, ""};
    // The two rows must differ: the filled one carries 101, the same icon that
    // FesteWerteSchreibgeschuetzt expects on a constant row, and the empty one carries 102.
    c.symbole = {{1, 101}, {2, 102}};
    return c;
}

} // namespace

TEST(Kraft, Gewichtskraft)
{
    // 2 * 9,80665 = 19,6133 is shown as 19,61, 20 or 19,6133 depending on the result decimals.
    // 9806650000 still appears in full, while 1,96133e10 changes to exponent form. In the history
    // cases 2,345 becomes 2,34 before the multiplication and gives 22,95; uncut it would give
    // 23,00. A zero at ten decimals is expected with six places.
    pruefe_faelle({
        {physik, gewicht, 1, {"2"}, "19,61", true, 2, 2, {{1, m}, {2, g}, {8, Fg}}, {{2, g_wert}}},
        {physik, gewicht, 1, {"2"}, "20", true, 0},
        {physik, gewicht, 1, {"2"}, "19,6133", true, 4},
        {physik, gewicht, 1, {"1e+9"}, "9806650000,00"},
        {physik, gewicht, 1, {"2e+9"}, "1,961330e+010"},
        // a value from the history is cut to the input decimals before it counts; g is never cut
        {physik,
         gewicht,
         1,
         {"2,345"},
         "22,95",
         true,
         2,
         2,
         {},
         {{1, "2,34"}, {2, g_wert}},
         Eingabeweg::wie_verlauf},
        {physik,
         gewicht,
         1,
         {"2,345"},
         "20",
         true,
         0,
         0,
         {},
         {{1, "2"}, {2, g_wert}},
         Eingabeweg::wie_verlauf},
        {physik, gewicht, 2, {"100"}, "10,20", true, 2, 2, {{1, Fg}, {2, g}, {8, m}}, {{2, g_wert}}},
        {physik, gewicht, 2, {"0"}, "0,00"},
        {physik, gewicht, 2, {"0"}, "0,000000", true, 10},
    });
}

TEST(Kraft, Reibungskraft)
{
    // Friction is µ times normal force: 0,3 * 500 = 150, and the other two options divide back. A
    // coefficient above 1 is accepted, 600 / 500 = 1,20. The results 2e10 and 1e-9 cover exponent
    // form at both ends, and the last case leaves row 2 empty.
    pruefe_faelle({
        {physik, reibung, 1, {"0,3", "500"}, "150,00", true, 2, 2, {{1, mu}, {2, Fn}, {8, Fr}}},
        {physik, reibung, 1, {"0", "100"}, "0,00"},
        {physik, reibung, 1, {"1000", "20000000"}, "2,000000e+010"},
        {physik, reibung, 2, {"150", "0,3"}, "500,00", true, 2, 2, {{1, Fr}, {2, mu}, {8, Fn}}},
        {physik, reibung, 2, {"150", "0"}, "keine Lösung"},
        {physik, reibung, 2, {"0", "0"}, undefiniert},
        {physik, reibung, 3, {"150", "500"}, "0,30", true, 2, 2, {{1, Fr}, {2, Fn}, {8, mu}}},
        {physik, reibung, 3, {"1", "3"}, "0,33"},
        {physik, reibung, 3, {"600", "500"}, "1,20"},
        {physik, reibung, 3, {"1", "1e+9"}, "1,000000e-009"},
        nur_zeile_1(reibung, 2, "150"),
    });
}

TEST(Kraft, RadialkraftAusBahngeschwindigkeit)
{
    // F = m * v² / r, so 2 * 9 / 1,5 = 12. Row order changes with the option, which is why the
    // captions are checked along with the numbers: in options 2 and 3 the force comes first and
    // the radius second. Option 3 takes a root, sqrt(12 * 1,5 / 2) = 3, and a mass of -2 makes the
    // radicand negative, hence undefiniert instead of "keine Lösung".
    pruefe_faelle({
        {physik, radial_v, 1, {"2", "3", "1,5"}, "12,00", true, 2, 2, {{1, m}, {2, vb}, {3, rk}, {8, Frad}}},
        {physik, radial_v, 1, {"1000", "3000", "0,5"}, "1,800000e+010"},
        {physik, radial_v, 1, {"1", "1", "1e+9"}, "1,000000e-009"},
        {physik, radial_v, 1, {"2", "3", "0"}, "keine Lösung"},
        {physik, radial_v, 2, {"12", "1,5", "3"}, "2,00", true, 2, 2, {{1, Frad}, {2, rk}, {3, vb}, {8, m}}},
        {physik, radial_v, 3, {"12", "1,5", "2"}, "3,00", true, 2, 2, {{1, Frad}, {2, rk}, {3, m}, {8, vb}}},
        {physik, radial_v, 3, {"10", "2", "3"}, "2,58"},
        {physik, radial_v, 3, {"12", "1,5", "-2"}, undefiniert},
        {physik, radial_v, 4, {"2", "3", "12"}, "1,50", true, 2, 2, {{1, m}, {2, vb}, {3, Frad}, {8, rk}}},
    });
}

TEST(Kraft, RadialkraftAusWinkelgeschwindigkeit)
{
    // F = m * ω² * r, so 2 * 9 * 0,5 = 9. The angular velocity enters squared: option 2 with
    // 100000 divides by 1e10 and lands at 1e-10. Option 3 is sqrt(9 / (2 * 0,5)) = 3. An angular
    // velocity of 0 in option 2 leaves a zero divisor and gives "keine Lösung".
    pruefe_faelle({
        {physik,
         radial_w,
         1,
         {"2", "3", "0,5"},
         "9,00",
         true,
         2,
         2,
         {{1, m}, {2, omega}, {3, rk}, {8, Frad}}},
        {physik, radial_w, 1, {"1,5", "2", "0,4"}, "2,40"},
        {physik, radial_w, 1, {"1000000", "1000", "100"}, "1,000000e+014"},
        {physik,
         radial_w,
         2,
         {"9", "3", "0,5"},
         "2,00",
         true,
         2,
         2,
         {{1, Frad}, {2, omega}, {3, rk}, {8, m}}},
        {physik, radial_w, 2, {"1", "100000", "1"}, "1,000000e-010"},
        {physik,
         radial_w,
         3,
         {"9", "2", "0,5"},
         "3,00",
         true,
         2,
         2,
         {{1, Frad}, {2, m}, {3, rk}, {8, omega}}},
        {physik, radial_w, 3, {"10", "3", "1"}, "1,83"},
        {physik, radial_w, 4, {"9", "3", "2"}, "0,50", true, 2, 2, {{1, Frad}, {2, omega}, {3, m}, {8, rk}}},
        {physik, radial_w, 2, {"9", "0", "1"}, "keine Lösung"},
    });
}

TEST(Kraft, Federspannkraft)
{
    // Force is spring constant times extension, 200 * 0,05 = 10. The sign is kept, so a compressed
    // spring with -0,05 gives -10,00. Options 2 and 3 divide the force by the other factor.
    pruefe_faelle({
        {physik, feder, 1, {"200", "0,05"}, "10,00", true, 2, 2, {{1, D}, {2, s}, {8, Fs}}},
        {physik, feder, 1, {"200", "-0,05"}, "-10,00"},
        {physik, feder, 1, {"0", "5"}, "0,00"},
        {physik, feder, 1, {"100000", "200000"}, "2,000000e+010"},
        {physik, feder, 2, {"10", "0,05"}, "200,00", true, 2, 2, {{1, Fs}, {2, s}, {8, D}}},
        {physik, feder, 3, {"10", "200"}, "0,05", true, 2, 2, {{1, Fs}, {2, D}, {8, s}}},
        {physik, feder, 3, {"10", "3"}, "3,33"},
        {physik, feder, 3, {"1", "1e+9"}, "1,000000e-009"},
        nur_zeile_1(feder, 2, "10"),
    });
}

TEST(Kraft, Auftriebskraft)
{
    // The constant g sits in row 3, behind both inputs, so the cases list just two values and need
    // no empty placeholder. 1000 * 2 * 9,80665 = 19613,3. With zero input decimals g must still
    // read 9,806650. The volume 0,01 / (1000 * 9,80665) is about 1,02e-6: too small for two
    // decimals, yet printed as a plain number at ten.
    pruefe_faelle({
        {physik,
         auftrieb,
         1,
         {"1000", "2"},
         "19613,30",
         true,
         2,
         2,
         {{1, rho}, {2, V}, {3, g}, {8, Fa}},
         {{3, g_wert}}},
        {physik, auftrieb, 1, {"1000", "0,5"}, "4903,3250", true, 4},
        {physik, auftrieb, 1, {"1e+8", "100"}, "9,806650e+010"},
        {physik, auftrieb, 1, {"0", "2"}, "0,00"},
        {physik, auftrieb, 1, {"1000", "2"}, "19613", true, 0, 0, {}, {{3, g_wert}}},
        {physik, auftrieb, 2, {"19613,3", "2"}, "1000,00", true, 2, 2, {{1, Fa}, {2, V}, {3, g}, {8, rho}}},
        {physik, auftrieb, 3, {"19613,3", "1000"}, "2,00", true, 2, 2, {{1, Fa}, {2, rho}, {3, g}, {8, V}}},
        {physik, auftrieb, 3, {"0,01", "1000"}, "0,00"},
        {physik, auftrieb, 3, {"0,01", "1000"}, "0,0000010197", true, 10},
        {physik, auftrieb, 3, {"1", "0"}, "keine Lösung"},
    });
}

TEST(Kraft, Gravitationskraft)
{
    // Two menu entries lead to the same calculation, so one table runs under both names and a
    // change to one entry alone shows up here.
    for (const std::string& name : {gravitation, gravitationsgesetz}) {
        // Both passes fail on the same source lines; the trace tells which name was open.
        SCOPED_TRACE(name);
        // The constant G is in row 1 for options 1 and 4 and in row 3 for options 2 and 3; the
        // empty input keeps its place. Masses of 1000000 at distance 1 give 6,67259e-11 * 1e12 =
        // 66,73, and distance 2 gives a quarter, 16,68. Solving for a mass multiplies by the
        // squared distance, so distance 2 needs 40000000 instead of 10000000. Option 4 takes a
        // root, and a negative force is undefiniert.
        pruefe_faelle({
            {physik,
             name,
             1,
             {"", "1000000", "1000000", "1"},
             "66,73",
             true,
             2,
             2,
             {{1, G}, {2, m1}, {3, m2}, {4, ra}, {8, Fgr}},
             {{1, G_wert}}},
            {physik, name, 1, {"", "1000000", "1000000", "2"}, "16,68"},
            {physik, name, 1, {"", "1000", "1000", "1"}, "0,00"},
            {physik, name, 1, {"", "1000", "1000", "1"}, "0,0000667259", true, 10},
            {physik, name, 1, {"", "1e+12", "1e+12", "1"}, "6,672590e+013"},
            {physik, name, 1, {"", "1", "1", "0"}, "keine Lösung", true, 0, 0, {}, {{1, G_wert}}},
            {physik,
             name,
             2,
             {"6672,59", "1", "", "10000000"},
             "10000000,00",
             true,
             2,
             2,
             {{1, Fgr}, {2, ra}, {3, G}, {4, m2}, {8, m1}},
             {{3, G_wert}}},
            {physik, name, 2, {"6672,59", "2", "", "10000000"}, "40000000,00"},
            {physik,
             name,
             3,
             {"6672,59", "2", "", "10000000"},
             "40000000,00",
             true,
             2,
             2,
             {{1, Fgr}, {2, ra}, {3, G}, {4, m1}, {8, m2}}},
            {physik,
             name,
             4,
             {"", "10000000", "10000000", "6672,59"},
             "1,00",
             true,
             2,
             2,
             {{1, G}, {2, m1}, {3, m2}, {4, Fgr}, {8, ra}},
             {{1, G_wert}}},
            {physik, name, 4, {"", "10000000", "10000000", "1668,15"}, "2,00"},
            {physik, name, 4, {"", "10000000", "10000000", "-1"}, undefiniert},
        });
    }
}

TEST(Kraft, Drehmoment)
{
    // Torque is lever arm times force, 0,5 * 40 = 20. Option 2 divides by the force, 20 / 40 =
    // 0,50, and option 3 by the arm, 10 / 3, shown with two and with four decimals. The last case
    // fills just the arm and expects no result.
    pruefe_faelle({
        {physik, drehmoment, 1, {"0,5", "40"}, "20,00", true, 2, 2, {{1, rh}, {2, F}, {8, M}}},
        {physik, drehmoment, 1, {"0,5", "40"}, "20", true, 0},
        {physik, drehmoment, 1, {"100000", "200000"}, "2,000000e+010"},
        {physik, drehmoment, 2, {"20", "40"}, "0,50", true, 2, 2, {{1, M}, {2, F}, {8, rh}}},
        {physik, drehmoment, 2, {"1", "1e+9"}, "1,000000e-009"},
        {physik, drehmoment, 3, {"10", "3"}, "3,33", true, 2, 2, {{1, M}, {2, rh}, {8, F}}},
        {physik, drehmoment, 3, {"10", "3"}, "3,3333", true, 4},
        nur_zeile_1(drehmoment, 1, "0,5"),
    });
}

TEST(Kraft, Flaschenzug)
{
    // The pull is the load divided by the number of ropes, 1000 / 4 = 250. The count is not forced
    // to be whole: 2,5 ropes give 400,00, and option 3 returns 3,33 for 1000 / 300. Zero ropes
    // differ by option: "keine Lösung" in option 1, but 0,00 in option 2.
    pruefe_faelle({
        {physik, flaschenzug, 1, {"1000", "4"}, "250,00", true, 2, 2, {{1, last}, {2, n}, {8, zug}}},
        {physik, flaschenzug, 1, {"100", "3"}, "33,33"},
        {physik, flaschenzug, 1, {"100", "3"}, "33", true, 0},
        {physik, flaschenzug, 1, {"1000", "2,5"}, "400,00"},
        {physik, flaschenzug, 1, {"1000", "0"}, "keine Lösung"},
        {physik, flaschenzug, 2, {"250", "4"}, "1000,00", true, 2, 2, {{1, zug}, {2, n}, {8, last}}},
        // F / (1 / n): no ropes give no load
        {physik, flaschenzug, 2, {"250", "0"}, "0,00"},
        {physik, flaschenzug, 3, {"250", "1000"}, "4,00", true, 2, 2, {{1, zug}, {2, last}, {8, n}}},
        {physik, flaschenzug, 3, {"300", "1000"}, "3,33"},
        nur_zeile_1(flaschenzug, 1, "1000"),
    });
}

TEST(Kraft, Hebel)
{
    // Cases start at option 2 because option 1 has no input rows. Both sides of the lever balance,
    // F1 * l1 = F2 * l2, so option 2 gives 100 * 0,5 / 2 = 25 and option 3 gives 100 * 0,5 / 25 =
    // 2.
    pruefe_faelle({
        {physik, hebel, 2, {"100", "0,5", "2"}, "25,00", true, 2, 2, {{1, F2}, {2, l2}, {3, l1}, {8, F1}}},
        {physik, hebel, 2, {"10", "1", "3"}, "3,33"},
        {physik, hebel, 2, {"2", "1", "3"}, "0,67"},
        {physik, hebel, 2, {"0", "5", "2"}, "0,00"},
        {physik, hebel, 2, {"1000000", "100000", "1"}, "1,000000e+011"},
        {physik, hebel, 2, {"1", "1", "0"}, "keine Lösung"},
        {physik, hebel, 3, {"100", "0,5", "25"}, "2,00", true, 2, 2, {{1, F2}, {2, l2}, {3, F1}, {8, l1}}},
        {physik, hebel, 3, {"1", "1", "1e+9"}, "1,000000e-009"},
    });
}

TEST(Kraft, AnsichtenUndOptionen)
{
    // Empty caption for the rows a formula does not use.
    const std::string x;
    // Each list has eight places: rows 1 to 7, then the result caption, so the fillers must be
    // counted or the result caption slips into an input row. The second number in the picture id
    // is the option. Both gravitation entries use the pictures of group 7.
    pruefe_ansichten({
        {physik, gewicht, 1, {m, g, x, x, x, x, x, Fg}, "p_1_1"},
        {physik, gewicht, 2, {Fg, g, x, x, x, x, x, m}, "p_1_2"},
        {physik, reibung, 3, {Fr, Fn, x, x, x, x, x, mu}, "p_2_3"},
        {physik, radial_v, 3, {Frad, rk, m, x, x, x, x, vb}, "p_3_3"},
        {physik, radial_w, 1, {m, omega, rk, x, x, x, x, Frad}, "p_4_1"},
        {physik, radial_w, 3, {Frad, m, rk, x, x, x, x, omega}, "p_4_3"},
        {physik, feder, 2, {Fs, s, x, x, x, x, x, D}, "p_5_2"},
        {physik, auftrieb, 1, {rho, V, g, x, x, x, x, Fa}, "p_6_1"},
        {physik, auftrieb, 2, {Fa, V, g, x, x, x, x, rho}, "p_6_2"},
        {physik, gravitation, 2, {Fgr, ra, G, m2, x, x, x, m1}, "p_7_2"},
        {physik, gravitationsgesetz, 1, {G, m1, m2, ra, x, x, x, Fgr}, "p_7_1"},
        {physik, drehmoment, 2, {M, F, x, x, x, x, x, rh}, "p_8_2"},
        {physik, flaschenzug, 3, {zug, last, x, x, x, x, x, n}, "p_9_3"},
        // the lever opens on its basic formula: no rows, no result row, a note in place of row 1
        {physik, hebel, 1, {nur_nach_umformung, x, x, x, x, x, x, x}, "p_10_1"},
        {physik, hebel, 2, {F2, l2, l1, x, x, x, x, F1}, "p_10_2"},
        {physik, hebel, 3, {F2, l2, F1, x, x, x, x, l1}, "p_10_3"},
    });
    pruefe_optionen(physik, gewicht, {"nach Fg", "nach m"});
    pruefe_optionen(physik, reibung, {"nach Fr", "nach Fn", "nach µ"});
    pruefe_optionen(physik, radial_v, {"nach Fr", "nach m", "nach v", "nach r"});
    pruefe_optionen(physik, radial_w, {"nach Fr", "nach m", "nach ω", "nach r"});
    pruefe_optionen(physik, feder, {"nach Fs", "nach D", "nach s"});
    pruefe_optionen(physik, auftrieb, {"nach Fa", "nach ρ", "nach V"});
    // The order of the labels is the option number that the tables above rely on; inserting a
    // label in front shifts the cases behind it.
    pruefe_optionen(physik, gravitationsgesetz, {"nach F", "nach m1", "nach m2", "nach r"});
    pruefe_optionen(physik, drehmoment, {"nach M", "nach r", "nach F"});
    pruefe_optionen(physik, flaschenzug, {"nach F", "nach G", "nach n"});
    pruefe_optionen(physik, hebel, {"Grundformel", "nach F1", "nach l1"});
}

TEST(Kraft, FesteWerteSchreibgeschuetzt)
{
    // The constant's row depends on formula and option: g stays in row 2 for both weight options,
    // while G is in row 1 for options 1 and 4 and in row 3 for option 3.
    const struct
    {
        std::string name;
        int option;
        int zeile;
        std::string wert;
    } faelle[] = {
        {gewicht, 1, 2, g_wert},     {gewicht, 2, 2, g_wert},     {auftrieb, 3, 3, g_wert},
        {gravitation, 1, 1, G_wert}, {gravitation, 3, 3, G_wert}, {gravitationsgesetz, 4, 1, G_wert},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name + " option " + std::to_string(c.option));
        Treiber t;
        // A formula that does not open ends the whole test, because the checks below need its
        // rows; later entries of the table are then not run.
        ASSERT_TRUE(t.oeffne(physik, c.name));
        // Option 1 is active after opening, so it is checked as it comes up, without a click.
        if (c.option != 1) t.option(c.option);
        EXPECT_EQ(t.text(c.zeile), c.wert);
        EXPECT_TRUE(t.fenster().parameterbox(c.zeile)->GetReadOnly());
        EXPECT_EQ(t.fenster().parametericon(c.zeile)->GetIcon(), 101);
        // The other visible rows must stay editable, otherwise the user could not enter values.
        // Hidden rows are skipped, since their flag says nothing about the current option.
        for (int k = 1; k <= 7; ++k)
            if (k != c.zeile && t.fenster().parameterbox(k)->GetVisible()) {
                EXPECT_FALSE(t.fenster().parameterbox(k)->GetReadOnly()) << k;
            }
    }
}

TEST(Kraft, HebelZurueckZurGrundformel)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, hebel));
    EXPECT_FALSE(t.fenster().textb_ergebnis->GetVisible());
    // Rows are filled and a result is produced first, 100 * 0,5 / 2 = 25, so that the way back has
    // something to remove.
    t.option(2);
    t.tippe(1, "100");
    t.tippe(2, "0,5");
    t.tippe(3, "2");
    EXPECT_EQ(t.ergebnis(), "25,00");
    // The basic formula has to put its note back in place of the row 1 caption and hide the seven
    // input boxes and the result box, even though they were in use a moment ago.
    t.option(1);
    EXPECT_EQ(t.beschriftung(1), nur_nach_umformung);
    EXPECT_FALSE(t.fenster().textb_ergebnis->GetVisible());
    for (int k = 1; k <= 7; ++k)
        EXPECT_FALSE(t.fenster().parameterbox(k)->GetVisible()) << k;
    EXPECT_EQ(t.bild(), "p_10_1");
}

TEST(Kraft, FeindlicheEingaben)
{
    // The last argument matches the number of options of the formula, as in the label lists of
    // AnsichtenUndOptionen. A formula that gains an option needs a higher number here, or the new
    // option is left out.
    pruefe_feindliche_eingaben(physik, gewicht, 2);
    pruefe_feindliche_eingaben(physik, reibung, 3);
    pruefe_feindliche_eingaben(physik, radial_v, 4);
    pruefe_feindliche_eingaben(physik, radial_w, 4);
    pruefe_feindliche_eingaben(physik, feder, 3);
    pruefe_feindliche_eingaben(physik, auftrieb, 3);
    pruefe_feindliche_eingaben(physik, gravitation, 4);
    pruefe_feindliche_eingaben(physik, drehmoment, 3);
    pruefe_feindliche_eingaben(physik, flaschenzug, 3);
    pruefe_feindliche_eingaben(physik, hebel, 3);
}
