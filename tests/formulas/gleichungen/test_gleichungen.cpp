// Gleichungen: Umformungen nach x, quadratische Gleichungen, lineare Gleichungssysteme, durch das
// Hauptfenster getrieben wie von einem Benutzer: Formel öffnen, Option wählen, tippen, Vorzeichen klicken.
#include "app/form1_zalvano.h"
#include "formulas/mathematik/gleichungen/gleichungen.h"
#include "pictures/bilddaten.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// The whole text is the key for opening the formula, including the two blanks after "Variante:".
// Option 2 solves for x: 10 / 4 = 2,50. A zero for a gives "keine Lösung" even when b is 0 too,
// unlike the direct-current formulas, which expect undefiniert for 0 / 0.
const char* const ax_b = "Umformungen nach x - Variante:  a * x = b";
// The difference may be tiny: 1,000000001 - 1 appears as 1,000000e-009, but just because that case
// allows nine input decimals. With two, the box would be cut to 1,00.
const char* const a_plus_x = "Umformungen nach x - Variante:  a + x = b";
// Two cases meet at the upper limit of the plain format: 9999999999 - 0 is written out, and
// 9999999999 - (-1) = 1e10 switches to exponent form.
const char* const a_minus_x = "Umformungen nach x - Variante:  a - x = b";
// Multiplication has no divisor to fail on, but it can overflow: 1e200 * 1e200 exceeds double and
// must read "zu groß".
const char* const x_durch_a = "Umformungen nach x - Variante:  x / a = b";
// Worked case: (11 - 3) / 2 = 4,00. With a = -2 and b = c the floating-point quotient is a
// negative zero, which has to be shown as 0,00 without a sign.
const char* const ax_plus_b = "Umformungen nach x - Variante:  a * x + b = c";
const char* const ax_minus_b = "Umformungen nach x - Variante:  a * x - b = c";
// Here the product is subtracted, so the numerator is b - c: (10 - 4) / 2 = 3,00.
const char* const b_minus_ax = "Umformungen nach x - Variante:  b - a * x = c";
const char* const a_durch_x = "Umformungen nach x - Variante:  a / x = b";
// The divisor is the difference c - b: 6 / (4 - 1) = 2,00. Equal b and c leave no solution, also
// when a is 0.
const char* const a_durch_x_plus_b = "Umformungen nach x - Variante:  a / x + b = c";
// The two roots are separate options rather than a sign choice: 16 gives 4,00 under option 2 and
// -4,00 under option 3. A negative a has no solution, and the negated root of 0 is shown as 0,00.
const char* const x_quadrat = "Umformungen nach x - Variante:  x² = a";
// Option 2 gives one root per sign: 1, -3, 2 yields (3 + 1) / 2 = 2,00 for plus and (3 - 1) / 2 =
// 1,00 for minus. Options 3 to 5 recover a coefficient from a known root. With x = 0, a and b
// cannot be determined, while c is simply 0,00.
const char* const quadratisch = "quadratische Gleichungen";
// D = b² - 4ac, so 1, -3, 2 gives 9 - 8 = 1,00. Going back, a and c are (b² - D) divided by four
// times the other one, and b is the signed root of D + 4ac. That sum is -5 for -9, 1, 1, which
// leaves no solution under either sign.
const char* const diskriminante = "quadratische Gleichungen - Diskriminante";
// Inputs run a1, b1, c1, a2, b2, c2. For x + y = 3 and x - y = 1 the results are x = 2,00 and y =
// 1,00. A zero determinant gives "keine Lösung" both for contradicting equations and for two
// multiples of the same equation.
const char* const system_xy = "lineare Gleichungssysteme - Umformung nach x und y";
// Two cases separate real overflow from overflow on the way: 1e200 * 1e200 - 0 is "zu groß", but
// with 1e200 in all four boxes both products exceed double and the exact difference 0,00 is still
// expected.
const char* const determinante = "lineare Gleichungssysteme - Determinante";

// The trailing blank belongs to the text. Captions are compared in full, so removing it would
// break the hint checks.
const char* const hinweis_umformung = "Berechnung nur nach Umformung ! ";

// Opens the formula and chooses the option as a user would: opening selects option 1.
void oeffne(Treiber& t, const char* name, int option)
{
    // On failure ASSERT_TRUE executes a plain return, so this helper has to return void. It leaves
    // just the helper, not the test that called it.
    ASSERT_TRUE(t.oeffne(1, name)) << name;
    if (option != 1) t.option(option);
}

// ---------------------------------------------------------------------------------------------------------
// Results

const Formelfall faelle[] = {
    // a * x = b: x = b / a
    {mathematik, ax_b, 2, {"4", "10"}, "2,50", true},
    {mathematik, ax_b, 2, {"3", "1"}, "0,33", true},
    {mathematik, ax_b, 2, {"3", "1"}, "0", true, 0, 2},
    {mathematik, ax_b, 2, {"5", "0"}, "0,00", true},
    {mathematik, ax_b, 2, {"-5", "0"}, "0,00", true},
    {mathematik, ax_b, 2, {"0", "5"}, "keine Lösung", true},
    {mathematik, ax_b, 2, {"0", "-1"}, "keine Lösung", true},
    {mathematik, ax_b, 2, {"0", "0"}, "keine Lösung", true},
    {mathematik, ax_b, 2, {"-", "5"}, "", true},
    {mathematik, ax_b, 2, {"4", "-"}, "", true},
    {mathematik, ax_b, 2, {"0,001", "100000000"}, "1,000000e+011", true, 2, 3},
    {mathematik, ax_b, 2, {"4", "0"}, "0", true, 0, 2},
    {mathematik, ax_b, 2, {"4", "0"}, "0,000000", true, 11, 2},
    {mathematik, ax_b, 2, {"4", "10"}, "2,5000000000", true, 11, 2},
    {mathematik, ax_b, 2, {"0", "5"}, "keine Lösung", true, 11, 2},
    // a + x = b: x = b - a
    {mathematik, a_plus_x, 2, {"2", "5"}, "3,00", true},
    {mathematik, a_plus_x, 2, {"5", "2"}, "-3,00", true},
    {mathematik, a_plus_x, 2, {"4", "4"}, "0,00", true},
    {mathematik, a_plus_x, 2, {"-", "5"}, "", true},
    {mathematik, a_plus_x, 2, {"3", "-"}, "", true},
    {mathematik, a_plus_x, 2, {"1", "1,000000001"}, "1,000000e-009", true, 2, 9},
    // a - x = b: x = a - b
    {mathematik, a_minus_x, 2, {"7", "2"}, "5,00", true},
    {mathematik, a_minus_x, 2, {"2", "5"}, "-3,00", true},
    {mathematik, a_minus_x, 2, {"6", "6"}, "0,00", true},
    {mathematik, a_minus_x, 2, {"-", "4"}, "", true},
    {mathematik, a_minus_x, 2, {"7", "-"}, "", true},
    {mathematik, a_minus_x, 2, {"9999999999", "-1"}, "1,000000e+010", true},
    {mathematik, a_minus_x, 2, {"9999999999", "0"}, "9999999999,00", true},
    // x / a = b: x = a * b
    {mathematik, x_durch_a, 2, {"3", "4"}, "12,00", true},
    {mathematik, x_durch_a, 2, {"0,5", "3"}, "1,50", true},
    {mathematik, x_durch_a, 2, {"0", "7"}, "0,00", true},
    {mathematik, x_durch_a, 2, {"0", "-7"}, "0,00", true},
    {mathematik, x_durch_a, 2, {"-", "7"}, "", true},
    {mathematik, x_durch_a, 2, {"100000", "1000000"}, "1,000000e+011", true},
    {mathematik, x_durch_a, 2, {"1e+200", "1e+200"}, "zu groß", true},
    // a * x + b = c: x = (c - b) / a
    {mathematik, ax_plus_b, 2, {"2", "3", "11"}, "4,00", true},
    {mathematik, ax_plus_b, 2, {"2", "10", "4"}, "-3,00", true},
    {mathematik, ax_plus_b, 2, {"-2", "5", "5"}, "0,00", true},
    {mathematik, ax_plus_b, 2, {"0", "1", "3"}, "keine Lösung", true},
    {mathematik, ax_plus_b, 2, {"0", "3", "3"}, "keine Lösung", true},
    {mathematik, ax_plus_b, 2, {"-", "1", "3"}, "", true},
    {mathematik, ax_plus_b, 2, {"0,01", "0", "100000000"}, "1,000000e+010", true},
    {mathematik, ax_plus_b, 2, {"100000000", "0", "0,5"}, "5,000000e-009", true},
    // a * x - b = c: x = (c + b) / a
    {mathematik, ax_minus_b, 2, {"2", "3", "5"}, "4,00", true},
    {mathematik, ax_minus_b, 2, {"2", "3", "-3"}, "0,00", true},
    {mathematik, ax_minus_b, 2, {"-2", "3", "-3"}, "0,00", true},
    {mathematik, ax_minus_b, 2, {"0", "1", "1"}, "keine Lösung", true},
    {mathematik, ax_minus_b, 2, {"0", "1", "-1"}, "keine Lösung", true},
    // b - a * x = c: x = (b - c) / a
    {mathematik, b_minus_ax, 2, {"2", "10", "4"}, "3,00", true},
    {mathematik, b_minus_ax, 2, {"2", "4", "4"}, "0,00", true},
    {mathematik, b_minus_ax, 2, {"-2", "4", "4"}, "0,00", true},
    {mathematik, b_minus_ax, 2, {"0", "5", "1"}, "keine Lösung", true},
    {mathematik, b_minus_ax, 2, {"0", "1", "1"}, "keine Lösung", true},
    {mathematik, b_minus_ax, 2, {"-", "10", "4"}, "", true},
    {mathematik, b_minus_ax, 2, {"2", "-", "4"}, "", true},
    {mathematik, b_minus_ax, 2, {"2", "10", "-"}, "", true},
    {mathematik, b_minus_ax, 2, {"1", "1e+10", "0"}, "1,000000e+010", true},
    // a / x = b: x = a / b
    {mathematik, a_durch_x, 2, {"10", "4"}, "2,50", true},
    {mathematik, a_durch_x, 2, {"5", "0"}, "keine Lösung", true},
    {mathematik, a_durch_x, 2, {"0", "0"}, "keine Lösung", true},
    {mathematik, a_durch_x, 2, {"0", "3"}, "0,00", true},
    {mathematik, a_durch_x, 2, {"0", "-3"}, "0,00", true},
    {mathematik, a_durch_x, 2, {"-", "3"}, "", true},
    {mathematik, a_durch_x, 2, {"5", "-"}, "", true},
    // a / x + b = c: x = a / (c - b)
    {mathematik, a_durch_x_plus_b, 2, {"6", "1", "4"}, "2,00", true},
    {mathematik, a_durch_x_plus_b, 2, {"6", "4", "1"}, "-2,00", true},
    {mathematik, a_durch_x_plus_b, 2, {"6", "2", "2"}, "keine Lösung", true},
    {mathematik, a_durch_x_plus_b, 2, {"0", "2", "2"}, "keine Lösung", true},
    {mathematik, a_durch_x_plus_b, 2, {"0", "1", "4"}, "0,00", true},
    {mathematik, a_durch_x_plus_b, 2, {"0", "4", "1"}, "0,00", true},
    {mathematik, a_durch_x_plus_b, 2, {"1", "0", "1e+09"}, "1,000000e-009", true},
    // x² = a: x1 = sqrt(a), x2 = -sqrt(a)
    {mathematik, x_quadrat, 2, {"16"}, "4,00", true},
    {mathematik, x_quadrat, 3, {"16"}, "-4,00", true},
    {mathematik, x_quadrat, 2, {"2"}, "1,41", true},
    {mathematik, x_quadrat, 3, {"2"}, "-1,41", true},
    {mathematik, x_quadrat, 2, {"2,25"}, "1,50", true},
    {mathematik, x_quadrat, 3, {"2,25"}, "-1,50", true},
    {mathematik, x_quadrat, 2, {"0"}, "0,00", true},
    {mathematik, x_quadrat, 3, {"0"}, "0,00", true},
    {mathematik, x_quadrat, 3, {"-"}, "", true},
    {mathematik, x_quadrat, 2, {"-4"}, "keine Lösung", true},
    {mathematik, x_quadrat, 3, {"-4"}, "keine Lösung", true},
    {mathematik, x_quadrat, 2, {"1e+20"}, "1,000000e+010", true},
    {mathematik, x_quadrat, 3, {"1e+20"}, "-10000000000,00", true},
    {mathematik, x_quadrat, 2, {"1e-18"}, "1,000000e-009", true},
    {mathematik, x_quadrat, 3, {"1e-18"}, "-1,000000e-009", true},
    // quadratische Gleichungen: x with the sign choice, a, b, c from a known root x
    {mathematik, quadratisch, 2, {"1", "-3", "2"}, "2,00", true},
    {mathematik, quadratisch, 2, {"1", "-3", "2"}, "1,00", false},
    {mathematik, quadratisch, 2, {"2", "4", "2"}, "-1,00", true},
    {mathematik, quadratisch, 2, {"2", "4", "2"}, "-1,00", false},
    {mathematik, quadratisch, 2, {"1", "0", "1"}, "keine Lösung", true},
    {mathematik, quadratisch, 2, {"1", "0", "1"}, "keine Lösung", false},
    // a = 0: -c / b under the sign whose root stays finite as a goes to 0 (plus for b > 0, minus for b < 0),
    // none under the other, none when b is 0 too
    {mathematik, quadratisch, 2, {"0", "2", "1"}, "-0,50", true},
    {mathematik, quadratisch, 2, {"0", "2", "1"}, "keine Lösung", false},
    {mathematik, quadratisch, 2, {"0", "-2", "1"}, "keine Lösung", true},
    {mathematik, quadratisch, 2, {"0", "-2", "1"}, "0,50", false},
    {mathematik, quadratisch, 2, {"-0", "2", "1"}, "-0,50", true},
    {mathematik, quadratisch, 2, {"-0", "2", "1"}, "keine Lösung", false},
    {mathematik, quadratisch, 2, {"0", "2", "0"}, "0,00", true},
    {mathematik, quadratisch, 2, {"0", "2", "0"}, "keine Lösung", false},
    {mathematik, quadratisch, 2, {"0", "0", "1"}, "keine Lösung", true},
    {mathematik, quadratisch, 2, {"0", "0", "1"}, "keine Lösung", false},
    {mathematik, quadratisch, 2, {"0", "1e+200", "1"}, "-1,000000e-200", true},
    {mathematik, quadratisch, 2, {"0", "1e+200", "1"}, "keine Lösung", false},
    // b² or 4ac beyond double, the roots within it (exact values from 1500-digit decimal arithmetic)
    {mathematik, quadratisch, 2, {"1e+200", "3e+200", "2e+200"}, "-1,00", true},
    {mathematik, quadratisch, 2, {"1e+200", "3e+200", "2e+200"}, "-2,00", false},
    {mathematik, quadratisch, 2, {"1", "3e+160", "2"}, "-6,666667e-161", true},
    {mathematik, quadratisch, 2, {"1", "3e+160", "2"}, "-3,000000e+160", false},
    {mathematik, quadratisch, 2, {"1", "-3e+160", "2"}, "3,000000e+160", true},
    {mathematik, quadratisch, 2, {"1", "-3e+160", "2"}, "6,666667e-161", false},
    {mathematik, quadratisch, 2, {"1e-170", "3e-170", "2e-170"}, "-1,00", true},
    {mathematik, quadratisch, 2, {"1e-170", "3e-170", "2e-170"}, "-2,00", false},
    {mathematik, quadratisch, 2, {"1e+200", "1", "-1e+200"}, "1,00", true},
    {mathematik, quadratisch, 2, {"1e+200", "1", "-1e+200"}, "-1,00", false},
    {mathematik, quadratisch, 2, {"1e-300", "1", "1e+10"}, "-10000000000,00", true},
    {mathematik, quadratisch, 2, {"1e-300", "1", "1e+10"}, "-1,000000e+300", false},
    {mathematik, quadratisch, 2, {"1e-200", "1e+200", "1"}, "-1,000000e-200", true},
    {mathematik, quadratisch, 2, {"1e-200", "1e+200", "1"}, "zu groß", false},
    {mathematik, quadratisch, 3, {"-3", "2", "2"}, "1,00", true},
    {mathematik, quadratisch, 4, {"1", "2", "2"}, "-3,00", true},
    {mathematik, quadratisch, 5, {"1", "2", "-3"}, "2,00", true},
    {mathematik, quadratisch, 3, {"-3", "0", "2"}, "keine Lösung", true},
    {mathematik, quadratisch, 4, {"1", "0", "2"}, "keine Lösung", true},
    {mathematik, quadratisch, 5, {"1", "0", "-3"}, "0,00", true},
    // Diskriminante: D, and a, b (sign choice), c back from D
    {mathematik, diskriminante, 1, {"1", "-3", "2"}, "1,00", true},
    {mathematik, diskriminante, 1, {"1", "0", "1"}, "-4,00", true},
    {mathematik, diskriminante, 2, {"-3", "1", "2"}, "1,00", true},
    {mathematik, diskriminante, 4, {"-3", "1", "1"}, "2,00", true},
    {mathematik, diskriminante, 3, {"1", "1", "2"}, "3,00", true},
    {mathematik, diskriminante, 3, {"1", "1", "2"}, "-3,00", false},
    {mathematik, diskriminante, 3, {"-9", "1", "1"}, "keine Lösung", true},
    {mathematik, diskriminante, 3, {"-9", "1", "1"}, "keine Lösung", false},
    {mathematik, diskriminante, 3, {"-4", "1", "1"}, "0,00", true},
    {mathematik, diskriminante, 3, {"-4", "1", "1"}, "0,00", false},
    {mathematik, diskriminante, 2, {"-3", "1", "0"}, "keine Lösung", true},
    {mathematik, diskriminante, 4, {"-3", "1", "0"}, "keine Lösung", true},
    // lineares Gleichungssystem: x (option 2) and y (option 3)
    {mathematik, system_xy, 2, {"1", "1", "3", "1", "-1", "1"}, "2,00", true},
    {mathematik, system_xy, 3, {"1", "1", "3", "1", "-1", "1"}, "1,00", true},
    {mathematik, system_xy, 2, {"2", "1", "1", "1", "3", "2"}, "0,20", true},
    {mathematik, system_xy, 3, {"2", "1", "1", "1", "3", "2"}, "0,60", true},
    {mathematik, system_xy, 2, {"1", "2", "3", "2", "4", "5"}, "keine Lösung", true},
    {mathematik, system_xy, 3, {"1", "2", "3", "2", "4", "5"}, "keine Lösung", true},
    {mathematik, system_xy, 2, {"1", "2", "3", "2", "4", "6"}, "keine Lösung", true},
    {mathematik, system_xy, 3, {"1", "2", "3", "2", "4", "6"}, "keine Lösung", true},
    {mathematik, system_xy, 2, {"-1", "0", "0", "0", "1", "0"}, "0,00", true},
    // Determinante: D = (a * d) - (b * c)
    {mathematik, determinante, 1, {"1", "2", "3", "4"}, "-2,00", true},
    {mathematik, determinante, 1, {"2", "1", "4", "3"}, "2,00", true},
    {mathematik, determinante, 1, {"2", "4", "1", "2"}, "0,00", true},
    {mathematik, determinante, 1, {"1e+200", "0", "0", "1e+200"}, "zu groß", true},
    {mathematik, determinante, 1, {"1e+200", "1e+200", "1e+200", "1e+200"}, "0,00", true},
};

// Runs the whole result table. The bool after the expected text is the sign choice and matters to
// the formulas that offer one. The two numbers that follow in some rows are the decimals of the
// result and of the inputs: 1 / 3 with 0 result decimals reads "0".
TEST(Gleichungen, Ergebnisse)
{
    // With 11 result decimals the table expects ten digits for 2,5 but six for a zero result,
    // while "keine Lösung" does not depend on the setting.
    for (const Formelfall& c : faelle)
        pruefe_fall(c);
}

// ---------------------------------------------------------------------------------------------------------
// Captions of rows and options

const std::vector<std::string> ab_x = {"a - Zahl", "b - Zahl", "", "", "", "", "", "x - gesuchte Variable"};
// Eight entries per view: rows 1 to 7 and, last, the result row. An empty string stands for a row
// without caption, so unused rows have to be listed too.
const std::vector<std::string> abc_x = {"a - Zahl", "b - Zahl", "c - Zahl", "",
                                        "",         "",         "",         "x - gesuchte Variable"};
// The hint takes the place of the first caption, and the result row has none because this view
// calculates nothing.
const std::vector<std::string> nur_hinweis = {hinweis_umformung, "", "", "", "", "", "", ""};

// One entry per formula and option. Where an equation is solved for another quantity, the list
// shows which row it moves to: under option 3 of the quadratic equation, b comes first, the known
// root x second, and a becomes the result.
const Formelansicht beschriftungen[] = {
    {mathematik, ax_b, 1, nur_hinweis},
    {mathematik, ax_b, 2, ab_x},
    {mathematik, a_plus_x, 1, nur_hinweis},
    {mathematik, a_plus_x, 2, ab_x},
    {mathematik, a_minus_x, 1, nur_hinweis},
    {mathematik, a_minus_x, 2, ab_x},
    {mathematik, x_durch_a, 1, nur_hinweis},
    {mathematik, x_durch_a, 2, ab_x},
    {mathematik, ax_plus_b, 1, nur_hinweis},
    {mathematik, ax_plus_b, 2, abc_x},
    {mathematik, ax_minus_b, 1, nur_hinweis},
    {mathematik, ax_minus_b, 2, abc_x},
    {mathematik, b_minus_ax, 1, nur_hinweis},
    {mathematik, b_minus_ax, 2, abc_x},
    {mathematik, a_durch_x, 1, nur_hinweis},
    {mathematik, a_durch_x, 2, ab_x},
    {mathematik, a_durch_x_plus_b, 1, nur_hinweis},
    {mathematik, a_durch_x_plus_b, 2, abc_x},
    {mathematik, x_quadrat, 1, nur_hinweis},
    {mathematik, x_quadrat, 2, {"a - Zahl", "", "", "", "", "", "", "x1 - gesuchte Variable"}},
    {mathematik, x_quadrat, 3, {"a - Zahl", "", "", "", "", "", "", "x2 - gesuchte Variable"}},
    {mathematik, quadratisch, 1, nur_hinweis},
    {mathematik, quadratisch, 2, abc_x},
    {mathematik,
     quadratisch,
     3,
     {"b - Zahl", "x - gesuchte Variable", "c - Zahl", "", "", "", "", "a - Zahl"}},
    {mathematik,
     quadratisch,
     4,
     {"a - Zahl", "x - gesuchte Variable", "c - Zahl", "", "", "", "", "b - Zahl"}},
    {mathematik,
     quadratisch,
     5,
     {"a - Zahl", "x - gesuchte Variable", "b - Zahl", "", "", "", "", "c - Zahl"}},
    {mathematik, diskriminante, 1, {"a - Zahl", "b - Zahl", "c - Zahl", "", "", "", "", "D - Diskriminante"}},
    {mathematik, diskriminante, 2, {"b - Zahl", "D - Diskriminante", "c - Zahl", "", "", "", "", "a - Zahl"}},
    {mathematik, diskriminante, 3, {"D - Diskriminante", "a - Zahl", "c - Zahl", "", "", "", "", "b - Zahl"}},
    {mathematik, diskriminante, 4, {"b - Zahl", "D - Diskriminante", "a - Zahl", "", "", "", "", "c - Zahl"}},
    {mathematik, system_xy, 1, nur_hinweis},
    {mathematik,
     system_xy,
     2,
     {"a1 - Zahl", "b1 - Zahl", "c1 - Zahl", "a2 - Zahl", "b2 - Zahl", "c2 - Zahl", "",
      "x - gesuchte Variable"}},
    {mathematik,
     system_xy,
     3,
     {"a1 - Zahl", "b1 - Zahl", "c1 - Zahl", "a2 - Zahl", "b2 - Zahl", "c2 - Zahl", "",
      "y - gesuchte Variable"}},
    {mathematik,
     determinante,
     1,
     {"a - Zahl", "b - Zahl", "c - Zahl", "d - Zahl", "", "Berechnung: D = (a * d) - (b * c)", "",
      "D - Determinante"}},
};

TEST(Gleichungen, ZeilenSindBeschriftet)
{
    // The iterator pair hands over the whole array, so a new entry is included without adjusting a
    // count.
    pruefe_ansichten({std::begin(beschriftungen), std::end(beschriftungen)});
}

// Describes the option buttons of one formula. The two lists run in parallel: entry k - 1 of each
// belongs to button k, and they must have the same length because the test indexes both with the
// count of the captions.
struct Optionen
{
    const char* formel;
    std::vector<std::string> beschriftungen; // of the visible option buttons, in order
    std::vector<std::string> bilder;         // picture id of each option
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Optionen. Failure messages then show the formula name instead of the raw bytes of the struct.
void PrintTo(const Optionen& c, std::ostream* os)
{
    *os << c.formel;
}

// An empty fixture that just supplies the parameter; each entry of the table becomes a test of its
// own, so one failing formula does not hide the others.
class Optionsknoepfe : public testing::TestWithParam<Optionen>
{
};

TEST_P(Optionsknoepfe, ZeigenIhreBilder)
{
    const Optionen& c = GetParam();
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, c.formel));
    const int anzahl = static_cast<int>(c.beschriftungen.size());
    // Goes past the expected count on purpose: a button from 1 to 15 that the formula does not use
    // has to be hidden. The check on the count also guards the index into the captions.
    for (int k = 1; k <= 15; ++k) {
        WOptionButton* b = t.fenster().optionsbutton(k);
        EXPECT_EQ(b->GetVisible(), k <= anzahl) << "Option " << k;
        if (k <= anzahl) {
            EXPECT_EQ(b->GetText(), c.beschriftungen[k - 1]) << "Option " << k;
        }
    }
    for (int k = 1; k <= anzahl; ++k) {
        // The first pass checks the picture right after opening, without a click, because option 1
        // is already selected then.
        if (k > 1) t.option(k);
        EXPECT_EQ(t.bild(), c.bilder[k - 1]) << "Option " << k;
        // A matching id alone would not show that there is anything to display, so the id is also
        // looked up in the picture data.
        EXPECT_TRUE(gibt_es_bild(t.bild())) << t.bild();
    }
}

// Picture ids do not follow the option number in a uniform way: the quadratic equation uses m_24_1
// and m_24_2 for its first two options and m_24_1_1 to m_24_1_3 for the other three. They are
// therefore listed one by one.
const Optionen optionen[] = {
    {ax_b, {"nach b", "nach x"}, {"m_14_1", "m_14_2"}},
    {a_plus_x, {"nach b", "nach x"}, {"m_15_1", "m_15_2"}},
    {a_minus_x, {"nach b", "nach x"}, {"m_16_1", "m_16_2"}},
    {x_durch_a, {"nach b", "nach x"}, {"m_17_1", "m_17_2"}},
    {ax_plus_b, {"nach c", "nach x"}, {"m_18_1", "m_18_2"}},
    {ax_minus_b, {"nach c", "nach x"}, {"m_19_1", "m_19_2"}},
    {b_minus_ax, {"nach c", "nach x"}, {"m_20_1", "m_20_2"}},
    {a_durch_x, {"nach b", "nach x"}, {"m_21_1", "m_21_2"}},
    {a_durch_x_plus_b, {"nach c", "nach x"}, {"m_22_1", "m_22_2"}},
    {x_quadrat, {"nach a", "nach x1", "nach x2"}, {"m_23_1", "m_23_2", "m_23_3"}},
    {quadratisch,
     {"Grundformel", "nach x", "nach a", "nach b", "nach c"},
     {"m_24_1", "m_24_2", "m_24_1_1", "m_24_1_2", "m_24_1_3"}},
    {diskriminante, {"nach D", "nach a", "nach b", "nach c"}, {"m_25_1", "m_25_1_1", "m_25_1_2", "m_25_1_3"}},
    {system_xy, {"nach c1,c2", "nach x", "nach y"}, {"m_26_1", "m_26_2", "m_26_3"}},
    {determinante, {"nach D"}, {"m_27_1"}},
};

// The first argument becomes the prefix of the test names, followed by the fixture, the test and
// the index in the table. Reordering the table changes which formula an index means.
INSTANTIATE_TEST_SUITE_P(Gleichungen, Optionsknoepfe, testing::ValuesIn(optionen));

// ---------------------------------------------------------------------------------------------------------
// The hint view, the sign choice and the runs that write no result

TEST(Umformungshinweis, ZeigtNurDieGleichungUndDenHinweis)
{
    Treiber t;
    oeffne(t, a_durch_x_plus_b, 1);
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(t.beschriftung(1), hinweis_umformung);
    // Covers all seven input rows, including the three that the calculating option needs, since
    // those are the ones that could remain visible by mistake.
    for (int k = 1; k <= 7; ++k) {
        EXPECT_FALSE(f.parameterbox(k)->GetVisible()) << "Zeile " << k;
        EXPECT_FALSE(f.parametericon(k)->GetVisible()) << "Zeile " << k;
    }
    EXPECT_FALSE(f.textb_ergebnis->GetVisible());
    EXPECT_FALSE(f.label_ergebnis_2->GetVisible());

    // Back to the calculation: rows 1 to 3 and the result row again, emptied.
    t.option(2);
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(f.parameterbox(k)->GetVisible(), k <= 3) << "Zeile " << k;
    EXPECT_TRUE(f.textb_ergebnis->GetVisible());
    // An empty box shows that switching from the hint to the calculation starts afresh. The three
    // inputs then give 6 / (4 - 1) = 2,00.
    EXPECT_EQ(t.text(1), "");
    t.tippe(1, "6");
    t.tippe(2, "1");
    t.tippe(3, "4");
    EXPECT_EQ(t.ergebnis(), "2,00");
}

// Starts with option 3, which calculates without a sign, so that the choice has to appear on the
// change to option 2. The inputs 1, -3, 2 have the distinct roots 2 and 1; a double root would not
// reveal whether the sign has any effect.
TEST(GleichungenVorzeichenwahl, NurBeiXDerQuadratischenGleichungUndStehtAnfangsAufPlus)
{
    Treiber t;
    oeffne(t, quadratisch, 3);
    EXPECT_FALSE(vorzeichenwahl_sichtbar(t));
    t.option(2);
    EXPECT_TRUE(vorzeichenwahl_sichtbar(t));
    EXPECT_TRUE(t.fenster().vorzeichen_plus);
    t.tippe(1, "1");
    t.tippe(2, "-3");
    t.tippe(3, "2");
    EXPECT_EQ(t.ergebnis(), "2,00");
    // The sign buttons recalculate from the boxes as they stand.
    t.vorzeichen(false);
    EXPECT_EQ(t.ergebnis(), "1,00");
    // Switching the sign must not clear the inputs the way a change of option does.
    EXPECT_EQ(t.text(2), "-3");
    t.vorzeichen(true);
    EXPECT_EQ(t.ergebnis(), "2,00");
    // Another option hides the choice; coming back starts again at plus.
    t.vorzeichen(false);
    // The choice is left at minus before the option changes; otherwise the final check for plus
    // would prove nothing about the reset.
    t.option(1);
    EXPECT_FALSE(vorzeichenwahl_sichtbar(t));
    t.option(2);
    EXPECT_TRUE(vorzeichenwahl_sichtbar(t));
    EXPECT_TRUE(t.fenster().vorzeichen_plus);
}

// b is the one quantity here that comes from a square root: 1 + 4 * 1 * 2 = 9 gives 3,00 for plus
// and -3,00 for minus. Options 1 and 3 are compared to see the choice appear and vanish.
TEST(GleichungenVorzeichenwahl, NurBeiBDerDiskriminante)
{
    Treiber t;
    oeffne(t, diskriminante, 1);
    EXPECT_FALSE(vorzeichenwahl_sichtbar(t));
    t.option(3);
    EXPECT_TRUE(vorzeichenwahl_sichtbar(t));
    t.tippe(1, "1");
    t.tippe(2, "1");
    t.tippe(3, "2");
    EXPECT_EQ(t.ergebnis(), "3,00");
    t.vorzeichen(false);
    EXPECT_EQ(t.ergebnis(), "-3,00");
    t.option(1);
    EXPECT_FALSE(vorzeichenwahl_sichtbar(t));
}

// Option 1 of this formula calculates instead of showing the hint, so there is a run before
// anything is typed. The empty boxes get icon 102, the result text stays empty and the value is 0.
TEST(Diskriminante, RechnetGleichBeimOeffnenAberOhneErgebnis)
{
    Treiber t;
    oeffne(t, diskriminante, 1);
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(t.ergebnis(), "");
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(f.parametericon(k)->GetIcon(), 102) << "Zeile " << k;
    EXPECT_EQ(f.ergebniswert, 0.0);
}

// Result text and result value are separate: with c missing, the text is withheld, yet
// ergebniswert holds (10 - 0) / 2 = 5. Icon 102 marks the empty row and 101 a row with a number.
TEST(GleichungenLeeresFeld, SchreibtKeinErgebnisRechnetAberDenWert)
{
    Treiber t;
    oeffne(t, b_minus_ax, 2);
    t.tippe(1, "2");
    t.tippe(2, "10");
    EXPECT_EQ(t.ergebnis(), "");
    EXPECT_EQ(t.fenster().parametericon(3)->GetIcon(), 102);
    EXPECT_EQ(t.fenster().parametericon(1)->GetIcon(), 101);
    EXPECT_EQ(t.fenster().ergebniswert, 5.0); // c read as 0
}

TEST(GleichungenLeeresFeld, LaesstKeinAltesErgebnisStehen)
{
    Treiber t;
    oeffne(t, ax_b, 2);
    t.tippe(1, "4");
    t.tippe(2, "10");
    EXPECT_EQ(t.ergebnis(), "2,50");
    // Emptying a box after a finished calculation has to remove the 2,50 as well; otherwise a
    // result would stand beside inputs that no longer belong to it.
    t.leere(1);
    EXPECT_EQ(t.ergebnis(), "");
    EXPECT_EQ(t.fenster().parametericon(1)->GetIcon(), 102);
}

TEST(GleichungenEingabe, WirdErstNachDerRechnungGekuerzt)
{
    // One calculation run on its own (the program's writes raise no change event): it computes with the
    // text as it stands and only then cuts the box to the decimal places of the inputs.
    Treiber t;
    oeffne(t, ax_b, 2);
    Form1_Zalvano& f = t.fenster();
    t.tippe(1, "1");
    f.parameterbox(2)->SetText("2,567");
    formel_m_14(f);
    // The two texts differ because they are shortened differently: the result 2,567 / 1 is rounded
    // to 2,57, while the box is cut to 2,56. Had the box been cut first, the result would read
    // 2,56.
    EXPECT_EQ(t.ergebnis(), "2,57");
    EXPECT_EQ(t.text(2), "2,56");

    // Sets the input decimals to 0 and leaves those of the result alone. The text must be set
    // again because the previous run has already cut it; afterwards the box holds 2 and the result
    // is still 2,57.
    t.einstellung("KOMMA", "parameter", "0");
    f.parameterbox(2)->SetText("2,567");
    formel_m_14(f);
    EXPECT_EQ(t.ergebnis(), "2,57");
    EXPECT_EQ(t.text(2), "2");
}

// The formula has two options, so 0 and 3 lie just outside on either side. A run with such a
// number must leave everything as it was.
TEST(GleichungenOption, AusserhalbDerKnoepfeRechnetNichts)
{
    Treiber t;
    oeffne(t, ax_b, 2);
    Form1_Zalvano& f = t.fenster();
    t.tippe(1, "4");
    t.tippe(2, "10");
    // The cleared id and the value 123 are markers that a calculation would overwrite; 10 / 4
    // would put 2,5 in place of the 123.
    f.letzte_kennung.clear();
    f.ergebniswert = 123.0;
    for (int option : {0, 3}) {
        // The option is set directly in the window, because there is no button to click for these
        // numbers, and the formula is then called by hand.
        f.gewaehlte_option = option;
        formel_m_14(f);
        EXPECT_EQ(f.letzte_kennung, "") << "Option " << option;
        EXPECT_EQ(f.ergebniswert, 123.0) << "Option " << option;
        EXPECT_EQ(t.ergebnis(), "2,50") << "Option " << option;
        EXPECT_EQ(f.optionsbutton(2)->GetText(), "nach x");
    }
}

// x and y use the same six inputs in the same order, yet the change between them still empties the
// boxes and the result. Row 7 stays hidden, as the system has six coefficients.
TEST(Gleichungssystem, AndereOptionLeertDieFelder)
{
    Treiber t;
    oeffne(t, system_xy, 2);
    const char* werte[] = {"1", "1", "3", "1", "-1", "1"};
    for (int k = 1; k <= 6; ++k)
        t.tippe(k, werte[k - 1]);
    EXPECT_EQ(t.ergebnis(), "2,00");
    t.option(3);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(t.text(k), "") << "Zeile " << k;
    EXPECT_EQ(t.ergebnis(), "");
    EXPECT_FALSE(t.fenster().parameterbox(7)->GetVisible());
}

// Row 6 shows the formula as a mere caption, without box or icon, and row 5 above it stays hidden.
// A caption in a row therefore does not mean that the row takes an input.
TEST(Determinante, HinweisStehtAllein)
{
    Treiber t;
    oeffne(t, determinante, 1);
    Form1_Zalvano& f = t.fenster();
    EXPECT_TRUE(f.label_parameter_6->GetVisible());
    EXPECT_FALSE(f.parameterbox(6)->GetVisible());
    EXPECT_FALSE(f.parametericon(6)->GetVisible());
    EXPECT_FALSE(f.label_parameter_5->GetVisible());
    // The hint is no condition: the result follows as soon as the four boxes are filled.
    for (int k = 1; k <= 4; ++k)
        t.tippe(k, std::to_string(k));
    // The loop fills the boxes with their own row numbers, so the expected value is 1 * 4 - 2 * 3
    // = -2,00.
    EXPECT_EQ(t.ergebnis(), "-2,00");
}

} // namespace
