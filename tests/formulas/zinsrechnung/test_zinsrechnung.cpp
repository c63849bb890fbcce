// Zinsrechnung: einfache Zinsen, Zinsfaktor, Zinseszins, Zahlungsendwert, Kapitalvermehrung und -minderung,
// Tilgungsrate, driven through the main window as a user would.
#include "app/form1_zalvano.h"
#include "formulas/mathematik/zinsrechnung/zinsrechnung.h"
#include "pictures/bilddaten.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Checks the interest formulas in two ways. Tables of cases compare result texts, labels, pictures
// and option buttons, with zero interest, zero years and very long terms among the inputs. Other
// tests drive one window step by step, or call a formula's function directly, to tell the stored
// number in ergebniswert from the text on display. Boxes, icons, chosen option and last result
// live in the window and carry over from step to step, so the order of calls within such a test
// matters, and each run starts with a new Treiber.
const std::string jahreszins = "Zinsrechnung - Jahreszins";
const std::string monatszins = "Zinsrechnung - Monatszins";
const std::string tageszins = "Zinsrechnung - Tageszins";
const std::string zinsfaktor = "Zinsrechnung - Zinsfaktor";
const std::string zinseszins = "Zinsrechnung - Zinseszinsformel";
const std::string endwert = "Zinsrechnung - Zahlungsendwert nachschüssig [n] vorschüssig [v]";
const std::string nachschuessig = "Zinsrechnung - Kapitalvermehrung [+] minderung [-] (nachschüssig)";
const std::string vorschuessig = "Zinsrechnung - Kapitalvermehrung [+] minderung [-] (vorschüssig)";
const std::string tilgung = "Zinsrechnung - Tilgungsrate einer Schuld";

// Text of label 4 when the compound interest formula is solved for p. The view test and the test
// of the positivity check both compare with it, so it must match the program's text with its two
// blanks.
const std::string hinweis_positiv = "Es gilt:  Ko, Kn, n > 0";

} // namespace

TEST(Jahreszins, Ergebnisse)
{
    // Zn = K * p * n / 100, so 1000 * 5 * 2 / 100 = 100. A zero divisor under a non-zero value
    // gives "keine Lösung". The edge cases mostly use p = 100 and n = 1, which makes the result
    // equal to K. Positive values stay in fixed notation from 1e-8 up to 9999999999 and turn to
    // exponents at 5e-9 and 1e+10. The negative side reaches further: -14294967295 is still
    // written out, -1,5e+10 is not.
    pruefe_faelle({
        {mathematik, jahreszins, 1, {"1000", "5", "2"}, "100,00"},
        {mathematik, jahreszins, 2, {"1000", "100", "2"}, "5,00"},
        {mathematik, jahreszins, 3, {"5", "100", "2"}, "1000,00"},
        {mathematik, jahreszins, 4, {"5", "100", "1000"}, "2,00"},
        {mathematik, jahreszins, 1, {"1000", "100", "1"}, "1000,00"},
        {mathematik, jahreszins, 1, {"1500", "3,5", "2"}, "105,00"},
        {mathematik, jahreszins, 1, {"-1000", "5", "2"}, "-100,00"},
        {mathematik, jahreszins, 1, {"1000", "5", "0,5"}, "25,00"},
        {mathematik, jahreszins, 2, {"1000", "100", "0"}, "keine Lösung"},
        {mathematik, jahreszins, 3, {"0", "100", "2"}, "keine Lösung"},
        {mathematik, jahreszins, 4, {"5", "100", "0"}, "keine Lösung"},
        {mathematik, jahreszins, 1, {"0", "5", "2"}, "0,00"},
        {mathematik, jahreszins, 1, {"0", "5", "2"}, "0", true, 0},
        // The edges of the fixed-point ranges.
        {mathematik, jahreszins, 1, {"1e-8", "1", "100"}, "0,00"},
        {mathematik, jahreszins, 1, {"1e-8", "1", "100"}, "0,0000000100", true, 10},
        {mathematik, jahreszins, 1, {"5e-9", "100", "1"}, "5,000000e-009"},
        {mathematik, jahreszins, 1, {"9999999999", "100", "1"}, "9999999999,00"},
        {mathematik, jahreszins, 1, {"1e+10", "100", "1"}, "1,000000e+010"},
        {mathematik, jahreszins, 1, {"-5e-9", "100", "1"}, "-5,000000e-009"},
        {mathematik, jahreszins, 1, {"-14294967295", "100", "1"}, "-14294967295,00"},
        {mathematik, jahreszins, 1, {"-1,5e+10", "100", "1"}, "-1,500000e+010"},
        {mathematik, jahreszins, 1, {"-1e-8", "100", "1"}, "-0,0000000100", true, 10},
        {mathematik, jahreszins, 1, {"-1e-8", "100", "1"}, "0,00"}, // all digits zero: no minus sign
    });
}

TEST(Jahreszins, NullDurchNullIstUndefiniert)
{
    // p = 100 * Zn / (K * n) becomes 0 / 0 here: any rate would fit. The result text differs from
    // the "keine Lösung" of 100 / 0 in the table above, so the numerator has to be looked at too.
    pruefe_fall({mathematik, jahreszins, 2, {"1000", "0", "0"}, undefiniert});
}

TEST(Monatszins, Ergebnisse)
{
    // The year has twelve months, so the divisor is 1200: 1000 * 6 * 3 / 1200 = 15. Twelve months
    // at 100 % return the capital itself. The last case has a negative numerator over zero, which
    // must read "keine Lösung" just like a positive one.
    pruefe_faelle({
        {mathematik, monatszins, 1, {"1000", "6", "3"}, "15,00"},
        {mathematik, monatszins, 2, {"1000", "15", "3"}, "6,00"},
        {mathematik, monatszins, 3, {"6", "15", "3"}, "1000,00"},
        {mathematik, monatszins, 4, {"6", "15", "1000"}, "3,00"},
        {mathematik, monatszins, 1, {"1000", "100", "12"}, "1000,00"},
        {mathematik, monatszins, 1, {"1200", "4", "2,5"}, "10,00"},
        {mathematik, monatszins, 1, {"-1000", "6", "3"}, "-15,00"},
        {mathematik, monatszins, 2, {"1000", "15", "0"}, "keine Lösung"},
        {mathematik, monatszins, 3, {"6", "-15", "0"}, "keine Lösung"},
    });
}

TEST(Tageszins, Ergebnisse)
{
    // The divisor is 36000, a year of 360 days: 1000 * 5 * 90 / 36000 = 12,50. The case with 360
    // days at 100 % pins this down, since a year of 365 days would give 986,30 and not 1000.
    pruefe_faelle({
        {mathematik, tageszins, 1, {"1000", "5", "90"}, "12,50"},
        {mathematik, tageszins, 2, {"1000", "12,5", "90"}, "5,00"},
        {mathematik, tageszins, 3, {"5", "12,5", "90"}, "1000,00"},
        {mathematik, tageszins, 4, {"5", "12,5", "1000"}, "90,00"},
        {mathematik, tageszins, 1, {"1000", "100", "360"}, "1000,00"},
        {mathematik, tageszins, 1, {"7200", "2,5", "30"}, "15,00"},
        {mathematik, tageszins, 1, {"-1000", "5", "90"}, "-12,50"},
        {mathematik, tageszins, 2, {"1000", "12,5", "0"}, "keine Lösung"},
    });
}

TEST(Zinsfaktor, Ergebnisse)
{
    // q = 1 + p / 100, and back p = (q - 1) * 100. The input 999999999800 is chosen so that q is
    // exactly 9999999999, the largest value the tables show in fixed notation. For 123356,78 the
    // factor is 1234,5678: the result is rounded to 1234,57 or 1235, whereas input boxes are cut.
    pruefe_faelle({
        {mathematik, zinsfaktor, 1, {"5"}, "1,05"},
        {mathematik, zinsfaktor, 2, {"1,05"}, "5,00"},
        {mathematik, zinsfaktor, 1, {"0"}, "1,00"},
        {mathematik, zinsfaktor, 2, {"1"}, "0,00"},
        {mathematik, zinsfaktor, 2, {"1"}, "0", true, 0},
        {mathematik, zinsfaktor, 2, {"0,95"}, "-5,00"},
        {mathematik, zinsfaktor, 1, {"-100"}, "0,00"},
        {mathematik, zinsfaktor, 1, {"123356,78"}, "1234,57"},
        {mathematik, zinsfaktor, 1, {"123356,78"}, "1235", true, 0},
        {mathematik, zinsfaktor, 1, {"999999999800"}, "9999999999,00"},
        {mathematik, zinsfaktor, 1, {"5"}, "1,0500000000", true, 11}, // more than 10 decimals read as 10
    });
}

TEST(Zinseszins, Ergebnisse)
{
    // With q = 1 + p / 100 the options are Kn = Ko * q^n, Ko = Kn / q^n, n = ln(Kn / Ko) / ln q
    // and p = 100 * ((Kn / Ko)^(1 / n) - 1). For n = 0,5 the root turns into a square: 1,21^2 =
    // 1,4641, so p = 46,41. A negative n in option 2 multiplies: 1000 * 1,1^5 = 1610,51. Without
    // interest ln q is 0, and doubling the capital has no solution.
    pruefe_faelle({
        {mathematik, zinseszins, 1, {"1000", "5", "10"}, "1628,89"},
        {mathematik, zinseszins, 2, {"1210", "10", "2"}, "1000,00"},
        {mathematik, zinseszins, 2, {"1331", "10", "3"}, "1000,00"},
        {mathematik, zinseszins, 3, {"1000", "5", "2000"}, "14,21"},
        {mathematik, zinseszins, 3, {"2000", "5", "1000"}, "-14,21"},
        {mathematik, zinseszins, 4, {"1000", "1210", "2"}, "10,00"},
        {mathematik, zinseszins, 4, {"1000", "810", "2"}, "-10,00"},
        {mathematik, zinseszins, 4, {"1000", "1000", "1"}, "0,00"},
        {mathematik, zinseszins, 4, {"1000", "1000", "7"}, "0,00"},
        {mathematik, zinseszins, 3, {"1000", "0", "2000"}, "keine Lösung"},
        {mathematik, zinseszins, 3, {"2000", "0", "1000"}, "keine Lösung"},
        // Every option takes n as typed, fractional years and n below 1 included.
        {mathematik, zinseszins, 1, {"1000", "5", "2,5"}, "1129,73"},
        {mathematik, zinseszins, 2, {"1129,73", "5", "2,5"}, "1000,00"},
        {mathematik, zinseszins, 4, {"1000", "1129,73", "2,5"}, "5,00"},
        {mathematik, zinseszins, 1, {"1000", "10", "2,5"}, "1269,06"},
        {mathematik, zinseszins, 2, {"1000", "10", "2,5"}, "787,99"},
        {mathematik, zinseszins, 1, {"1000", "10", "0"}, "1000,00"},
        {mathematik, zinseszins, 2, {"1000", "10", "0"}, "1000,00"},
        {mathematik, zinseszins, 2, {"1000", "10", "0,5"}, "953,46"},
        {mathematik, zinseszins, 2, {"1000", "10", "-5"}, "1610,51"},
        {mathematik, zinseszins, 2, {"1000", "10", "3"}, "751,31"},
        {mathematik, zinseszins, 2, {"1000", "10", "1"}, "909,09"},
        {mathematik, zinseszins, 4, {"1000", "1210", "2"}, "10,00"},
        {mathematik, zinseszins, 4, {"1000", "1210", "2,9"}, "6,79"},
        {mathematik, zinseszins, 4, {"1000", "1210", "0,5"}, "46,41"},
        {mathematik, zinseszins, 4, {"1000", "1000", "0,5"}, "0,00"},
        // A root whose Newton powers leave the double range still gives the true root.
        {mathematik, zinseszins, 4, {"1", "1000000", "100"}, "14,82"},
    });
}

TEST(Zinseszins, UndefinierteWerte)
{
    // With p = 0 and equal capitals, n = ln 1 / ln 1 is 0 / 0: every number of years fits.
    // Different capitals at p = 0 give "keine Lösung" instead.
    pruefe_fall({mathematik, zinseszins, 3, {"1000", "0", "1000"}, undefiniert});
}

// Huge year counts: the whole-year loop and the root degree are bounded, nothing hangs or overflows,
// and the results are the limits of the formulas.
TEST(Zinseszins, RiesigeJahreszahlen)
{
    // The growth factor decides the limit. Above 1, the end value is "zu groß" and the starting
    // capital goes to 0; at exactly 1 the capital stays 1000 however long the term; at 0,5
    // dividing by q^n grows without bound. The input 1e+999 lies beyond the double range and must
    // lead to the same limits. For -8000 years the true value is near 1e334, above the largest
    // double of about 1,8e308.
    pruefe_faelle({
        {mathematik, zinseszins, 1, {"1000", "10", "1000000000000"}, "zu groß"},
        {mathematik, zinseszins, 2, {"1000", "10", "1000000000000"}, "0,00"},
        {mathematik, zinseszins, 2, {"1000", "0", "1000000000000"}, "1000,00"},
        {mathematik, zinseszins, 2, {"1000", "-50", "1000000000000"}, "zu groß"},
        {mathematik, zinseszins, 2, {"1000", "10", "1e+999"}, "0,00"},
        {mathematik, zinseszins, 2, {"1000", "0", "1e+999"}, "1000,00"},
        // Negative years compound forwards, beyond the double range too.
        {mathematik, zinseszins, 2, {"1000", "10", "-8000"}, "zu groß"},
        {mathematik, zinseszins, 2, {"1000", "10", "-1e+999"}, "zu groß"},
        // Beyond the years multiplied one by one the rest is one power: still q^150000.
        {mathematik, zinseszins, 2, {"1000", "0,01", "150000"}, "0,0003061318", true, 10},
        {mathematik, zinseszins, 4, {"1000", "1000", "1000000000000"}, "0,00"},
        {mathematik, zinseszins, 4, {"1000", "1000", "1e+999"}, "0,00"},
    });
}

// Where the result lies in the range of double, q^n alone may leave it: the result does not.
TEST(Zinseszins, KeinZwischenwertLaeuftUeber)
{
    // These inputs make a plain Ko * q^n or Kn / q^n go wrong although the answer fits. 2^1050 is
    // about 1,2e316, too large for a double, yet 1e10 / 2^1050 = 8,289046e-307 is a normal one. In
    // the first case a year count stopped at 2147483647 would give about 5e-91 instead of 5e-128.
    // In the last, the quotient would be 1e600, while its square root 1e300 is representable and p
    // is 100 times that.
    pruefe_faelle({
        // Beyond 2147483647 every year still counts: 1000 / 1,0000001^3000000000.
        {mathematik, zinseszins, 2, {"1000", "1e-5", "3e9"}, "5,148277e-128"},
        // 2^1050 overflows, 0,5^1050 underflows.
        {mathematik, zinseszins, 2, {"1e10", "100", "1050"}, "8,289046e-307"},
        {mathematik, zinseszins, 2, {"1e10", "-300", "1051"}, "-4,144523e-307"},
        {mathematik, zinseszins, 2, {"1e-300", "100", "-1050"}, "1,206411e+016"},
        {mathematik, zinseszins, 1, {"1e-300", "100", "1050"}, "1,206411e+016"},
        {mathematik, zinseszins, 1, {"1e10", "-50", "1050"}, "8,289046e-307"},
        // Kn / Ko overflows.
        {mathematik, zinseszins, 4, {"1e-300", "1e300", "2"}, "1,000000e+302"},
    });
}

// For long terms the root lies so near 1 that the Newton tolerance and the rounding of the power would
// swallow p: 100 * (1,21^(1 / n) - 1).
TEST(Zinseszins, LangeLaufzeitenBehaltenDieStellenVonP)
{
    // ln 1,21 is 0,19062, and for large n the root minus 1 is close to ln 1,21 / n. For n = 1e8
    // this makes p = 1,906e-7, shown with ten decimals. For n = 1e12 it is 1,906e-11, below the
    // fixed range, so the text switches to exponents. The half year in the second case checks a
    // fractional term of the same size.
    pruefe_faelle({
        {mathematik, zinseszins, 4, {"1000", "1210", "100000000"}, "0,0000001906", true, 10},
        {mathematik, zinseszins, 4, {"1000", "1210", "100000000,5"}, "0,0000001906", true, 10},
        {mathematik, zinseszins, 4, {"1000", "1210", "1000000000000"}, "1,906204e-011"},
        {mathematik, zinseszins, 4, {"1000", "1210", "1e+999"}, "0,00"},
    });
}

// Covers option 2, Ko = Kn / q^n, with a negative growth factor, where odd years must give a
// negative result even when its size has shrunk to zero.
TEST(Zinseszins, GanzeJahreBehaltenDasVorzeichenNachDemUeberlauf)
{
    // q = -2: the product overflows after about 1024 years; every further year still turns its sign.
    for (const auto& [n, negativ] :
         {std::pair{"1100", false}, std::pair{"1101", true}, std::pair{"3", true}}) {
        SCOPED_TRACE(n);
        Treiber t;
        ASSERT_TRUE(t.oeffne(1, zinseszins));
        t.option(2);
        t.tippe(1, "1000");
        t.tippe(2, "-300");
        t.tippe(3, n);
        // The sign bit is read, not the comparison with 0: 1000 / 2^1100 is about 7e-329, below
        // the smallest double, so the stored value is a zero. Minus zero compares equal to zero,
        // and just the bit shows that 1101 years end on the negative side. Three years give a
        // plain -125.
        EXPECT_EQ(std::signbit(t.fenster().ergebniswert), negativ);
    }
}

// Ko, Kn and n must be positive: otherwise the hint stands and the result box is emptied, whatever the
// previous keystroke showed ("3e-99" gives a number, "3e-999" reads 0).
TEST(Zinseszins, PruefungNachPLeertDasErgebnis)
{
    // Each of the three rows in turn receives the value that reads as 0, because each has its own
    // condition in the hint.
    for (int zeile = 1; zeile <= 3; ++zeile) {
        SCOPED_TRACE(zeile);
        Treiber t;
        ASSERT_TRUE(t.oeffne(1, zinseszins));
        t.option(4);
        EXPECT_EQ(t.beschriftung(4), hinweis_positiv);
        // Equal capitals give p = 100 * (1^(1 / 3) - 1) = 0, a known result to start from.
        for (int k = 1; k <= 3; ++k)
            t.tippe(k, "3");
        ASSERT_EQ(t.ergebnis(), "0,00");
        // The keys are added to the 3 already in the box, making "3e-99". That is tiny but still
        // positive, so a result must stand here; without it the empty result below would prove
        // nothing.
        t.tippe(zeile, "e-99");
        ASSERT_NE(t.ergebnis(), "");
        // One more digit makes "3e-999", which reads as 0. The box keeps the text as typed
        // although the check refuses its value.
        t.tippe(zeile, "9");
        EXPECT_EQ(t.text(zeile), "3e-999");
        EXPECT_EQ(t.ergebnis(), "");
        EXPECT_EQ(t.beschriftung(4), hinweis_positiv);
        // The refused state must not stick: with a valid 3 in the row again, the result returns.
        t.leere(zeile);
        t.tippe(zeile, "3");
        EXPECT_EQ(t.ergebnis(), "0,00");
    }
}

TEST(Zahlungsendwert, Ergebnisse)
{
    // Payments at year end sum to Kn = R * (q^n - 1) / (q - 1): 1000 * 0,62889 / 0,05 = 12577,89.
    // Payments at the start of the year earn one year more, so options 4 to 6 carry another factor
    // q: 12577,89 * 1,05 = 13206,79. Solving for n gives ln(1 + Kn * (q - 1) / R) / ln q; for 5000
    // that is ln 1,25 / ln 1,05 = 4,57. Zero years make the sum 0, so no payment R reaches a given
    // Kn.
    pruefe_faelle({
        {mathematik, endwert, 1, {"1000", "5", "10"}, "12577,89"},
        {mathematik, endwert, 4, {"1000", "5", "10"}, "13206,79"},
        {mathematik, endwert, 2, {"12577,89", "5", "10"}, "1000,00"},
        {mathematik, endwert, 3, {"12577,89", "5", "1000"}, "10,00"},
        {mathematik, endwert, 5, {"13206,79", "5", "10"}, "1000,00"},
        {mathematik, endwert, 6, {"13206,79", "5", "1000"}, "10,00"},
        {mathematik, endwert, 1, {"1000", "5", "1"}, "1000,00"},
        {mathematik, endwert, 4, {"1000", "5", "1"}, "1050,00"},
        {mathematik, endwert, 1, {"1000", "5", "0"}, "0,00"},
        {mathematik, endwert, 4, {"1000", "5", "0"}, "0,00"},
        {mathematik, endwert, 3, {"5000", "5", "1000"}, "4,57"},
        {mathematik, endwert, 2, {"12577,89", "5", "0"}, "keine Lösung"},
        {mathematik, endwert, 5, {"12577,89", "5", "0"}, "keine Lösung"},
        {mathematik, endwert, 3, {"12577,89", "5", "0"}, "keine Lösung"},
    });
}

// Without interest the formulas are 0 / 0; their limit is the sum of the payments.
TEST(Zahlungsendwert, ZinssatzNullGibtDenGrenzwert)
{
    // The limit is Kn = R * n for payments at either end of the year, since the factor q is 1.
    // Thus options 1 and 4 agree at 100 * 10 = 1000, and a term of 2,5 years counts in full as
    // 250. Solving for R or n leaves a simple division, where a zero in row 3 gives "keine
    // Lösung".
    pruefe_faelle({
        {mathematik, endwert, 1, {"100", "0", "10"}, "1000,00"},
        {mathematik, endwert, 2, {"1000", "0", "10"}, "100,00"},
        {mathematik, endwert, 3, {"1000", "0", "100"}, "10,00"},
        {mathematik, endwert, 4, {"100", "0", "10"}, "1000,00"},
        {mathematik, endwert, 5, {"1000", "0", "10"}, "100,00"},
        {mathematik, endwert, 6, {"1000", "0", "100"}, "10,00"},
        {mathematik, endwert, 1, {"100", "0", "2,5"}, "250,00"},
        {mathematik, endwert, 2, {"1000", "0", "0"}, "keine Lösung"},
        {mathematik, endwert, 5, {"1000", "0", "0"}, "keine Lösung"},
        {mathematik, endwert, 3, {"1000", "0", "0"}, "keine Lösung"},
        {mathematik, endwert, 6, {"1000", "0", "0"}, "keine Lösung"},
    });
}

TEST(KapitalNachschuessig, Ergebnisse)
{
    // Kn = Ko * q^n plus or minus R * (q^n - 1) / (q - 1). For 5 % and 2 years that is 1102,50
    // plus or minus 100 * 2,05, so 1307,50 and 897,50. A capital that grew to 1307,50 needs a
    // withdrawal of -100 in option 6. The row order of that option is special: Ko, p, Kn, n, while
    // option 3 begins with Kn, Ko. With n = 0 the capital stays as it is and R has no solution.
    pruefe_faelle({
        {mathematik, nachschuessig, 1, {"100", "5", "2", "1000"}, "1307,50"},
        {mathematik, nachschuessig, 4, {"100", "5", "2", "1000"}, "897,50"},
        {mathematik, nachschuessig, 2, {"1307,5", "5", "100", "2"}, "1000,00"},
        {mathematik, nachschuessig, 3, {"1307,5", "1000", "5", "2"}, "100,00"},
        {mathematik, nachschuessig, 5, {"897,5", "5", "100", "2"}, "1000,00"},
        {mathematik, nachschuessig, 6, {"1000", "5", "897,5", "2"}, "100,00"},
        {mathematik, nachschuessig, 6, {"1000", "5", "1307,5", "2"}, "-100,00"},
        {mathematik, nachschuessig, 1, {"100", "5", "1", "0"}, "100,00"},
        {mathematik, nachschuessig, 4, {"100", "5", "1", "0"}, "-100,00"},
        {mathematik, nachschuessig, 1, {"0", "5", "2", "1000"}, "1102,50"},
        {mathematik, nachschuessig, 4, {"0", "5", "2", "1000"}, "1102,50"},
        {mathematik, nachschuessig, 1, {"100", "5", "0", "1000"}, "1000,00"},
        {mathematik, nachschuessig, 4, {"100", "5", "0", "1000"}, "1000,00"},
        {mathematik, nachschuessig, 2, {"1307,5", "5", "100", "0"}, "1307,50"},
        {mathematik, nachschuessig, 5, {"1307,5", "5", "100", "0"}, "1307,50"},
        {mathematik, nachschuessig, 3, {"1307,5", "1000", "5", "0"}, "keine Lösung"},
        {mathematik, nachschuessig, 6, {"1000", "5", "1307,5", "0"}, "keine Lösung"},
    });
}

TEST(KapitalNachschuessig, ZinssatzNullGibtDenGrenzwert)
{
    // Without interest Kn = Ko + R * n, or Ko - R * n for the withdrawals: 1000 + 100 * 10 = 2000
    // and 1000 - 50 * 10 = 500. Solving for R divides by n, so zero years with a changed capital
    // remain without solution.
    pruefe_faelle({
        {mathematik, nachschuessig, 1, {"100", "0", "10", "1000"}, "2000,00"},
        {mathematik, nachschuessig, 2, {"2000", "0", "100", "10"}, "1000,00"},
        {mathematik, nachschuessig, 3, {"2000", "1000", "0", "10"}, "100,00"},
        {mathematik, nachschuessig, 4, {"50", "0", "10", "1000"}, "500,00"},
        {mathematik, nachschuessig, 5, {"500", "0", "50", "10"}, "1000,00"},
        {mathematik, nachschuessig, 6, {"1000", "0", "500", "10"}, "50,00"},
        {mathematik, nachschuessig, 3, {"2000", "1000", "0", "0"}, "keine Lösung"},
    });
}

TEST(KapitalNachschuessig, UndefinierteWerte)
{
    // No years and no change of capital: every payment fits.
    pruefe_fall({mathematik, nachschuessig, 3, {"1000", "1000", "5", "0"}, undefiniert});
}

TEST(KapitalVorschuessig, Ergebnisse)
{
    // The payment part has one more factor q than with payments at year end: 1628,89 + 100 * 1,05
    // * 12,57789 = 2949,57. With n = 1 and no starting capital this leaves 105 where the other
    // formula gives 100. Option 6 takes Kn first and Ko second here, the reverse of the year-end
    // formula, so cases cannot be copied between the two tables without swapping rows 1 to 3.
    pruefe_faelle({
        {mathematik, vorschuessig, 1, {"100", "5", "10", "1000"}, "2949,57"},
        {mathematik, vorschuessig, 4, {"100", "5", "10", "1000"}, "308,22"},
        {mathematik, vorschuessig, 2, {"2949,57", "5", "100", "10"}, "1000,00"},
        {mathematik, vorschuessig, 3, {"2949,57", "1000", "5", "10"}, "100,00"},
        {mathematik, vorschuessig, 6, {"2949,57", "1000", "5", "10"}, "-100,00"},
        {mathematik, vorschuessig, 5, {"308,22", "5", "100", "10"}, "1000,00"},
        {mathematik, vorschuessig, 6, {"308,22", "1000", "5", "10"}, "100,00"},
        {mathematik, vorschuessig, 1, {"100", "5", "1", "0"}, "105,00"},
        {mathematik, vorschuessig, 4, {"100", "5", "1", "0"}, "-105,00"},
        {mathematik, vorschuessig, 1, {"0", "5", "10", "1000"}, "1628,89"},
        {mathematik, vorschuessig, 4, {"0", "5", "10", "1000"}, "1628,89"},
        {mathematik, vorschuessig, 1, {"100", "5", "0", "1000"}, "1000,00"},
        {mathematik, vorschuessig, 4, {"100", "5", "0", "1000"}, "1000,00"},
        {mathematik, vorschuessig, 2, {"2949,57", "5", "100", "0"}, "2949,57"},
        {mathematik, vorschuessig, 5, {"2949,57", "5", "100", "0"}, "2949,57"},
        {mathematik, vorschuessig, 3, {"2949,57", "1000", "5", "0"}, "keine Lösung"},
    });
}

// The payment at the start of the year carries no interest factor without interest.
TEST(KapitalVorschuessig, ZinssatzNullGibtDenGrenzwert)
{
    // The expected values are those of the year-end formula at p = 0, because q = 1 removes the
    // difference between them. Option 6 still has its own row order: (1000 - 500) / 10 = 50 with
    // Kn = 500 in row 1.
    pruefe_faelle({
        {mathematik, vorschuessig, 1, {"100", "0", "10", "1000"}, "2000,00"},
        {mathematik, vorschuessig, 2, {"2000", "0", "100", "10"}, "1000,00"},
        {mathematik, vorschuessig, 3, {"2000", "1000", "0", "10"}, "100,00"},
        {mathematik, vorschuessig, 4, {"50", "0", "10", "1000"}, "500,00"},
        {mathematik, vorschuessig, 5, {"500", "0", "50", "10"}, "1000,00"},
        {mathematik, vorschuessig, 6, {"500", "1000", "0", "10"}, "50,00"},
        {mathematik, vorschuessig, 6, {"500", "1000", "0", "0"}, "keine Lösung"},
    });
}

TEST(KapitalVorschuessig, UndefinierteWerte)
{
    // No years and no change of capital: every payment fits.
    pruefe_fall({mathematik, vorschuessig, 6, {"1000", "1000", "5", "0"}, undefiniert});
}

TEST(Tilgungsrate, Ergebnisse)
{
    // Rn = S * q^n * (q - 1) / (q^n - 1). Going back from the rounded rate 1295,05 gives 10000,03
    // and not 10000, since the exact rate is 1295,0457. For one year the rate is the debt plus its
    // interest, 1100. Zero years leave no rate that repays a debt, while a given rate then repays
    // a debt of 0.
    pruefe_faelle({
        {mathematik, tilgung, 1, {"10000", "5", "10"}, "1295,05"},
        {mathematik, tilgung, 2, {"1295,05", "5", "10"}, "10000,03"},
        {mathematik, tilgung, 1, {"1000", "10", "1"}, "1100,00"},
        {mathematik, tilgung, 1, {"10000", "5", "2,5"}, "4354,27"},
        {mathematik, tilgung, 1, {"10000", "5", "0"}, "keine Lösung"},
        {mathematik, tilgung, 2, {"1295,05", "5", "0"}, "0,00"},
    });
}

// Without interest the debt is paid back in equal parts.
TEST(Tilgungsrate, ZinssatzNullGibtDenGrenzwert)
{
    // The limit is Rn = S / n, so 12000 / 10 = 1200, and 12000 / 2,5 = 4800 shows that the term is
    // not rounded to whole years. The reverse is S = Rn * n.
    pruefe_faelle({
        {mathematik, tilgung, 1, {"12000", "0", "10"}, "1200,00"},
        {mathematik, tilgung, 2, {"1200", "0", "10"}, "12000,00"},
        {mathematik, tilgung, 1, {"12000", "0", "2,5"}, "4800,00"},
        {mathematik, tilgung, 1, {"12000", "0", "0"}, "keine Lösung"},
    });
}

TEST(Zinsrechnung, BeschriftungenUndBilderJeOption)
{
    // Kn has three label texts: a plain one for compound interest and one each for payments at the
    // end and at the start of the year. They must not be merged.
    const std::string K = "K - Kapital ( EUR )", p = "p - Zinssatz ( % )", n = "n - Jahre";
    const std::string Zn = "Zn - Jahreszinsen ( EUR )", Zm = "Zm - Monatszinsen ( EUR )", m = "m - Monate";
    const std::string Zt = "Zt - Tageszinsen ( EUR )", t_ = "t - Tage", q = "q - Zinsfaktor";
    const std::string Ko = "Ko - Grundkapital ( EUR )", Kn = "Kn - Kapital ( EUR )", R = "R - Betrag ( EUR )";
    const std::string Knn = "Kn - Kapital (nachschüssig) ( EUR )", Knv = "Kn - Kapital (vorschüssig) ( EUR )";
    const std::string S = "S - Schuld ( EUR )", Rn = "Rn - Jahresrate ( EUR )";
    // Seven parameter rows come first, then the result label. The rows list the inputs in the
    // order the calculation tables use, which differs between options. Picture names cannot be
    // derived from the option number: for the payment formulas option 2 belongs to "m_10_1_1",
    // option 4 to "m_10_2" and option 5 to "m_10_1_3". Solving compound interest for p puts the
    // hint into row 4, which is no input.
    pruefe_ansichten({
        {mathematik, jahreszins, 1, {K, p, n, "", "", "", "", Zn}, "m_5_1"},
        {mathematik, jahreszins, 2, {K, Zn, n, "", "", "", "", p}, "m_5_2"},
        {mathematik, jahreszins, 3, {p, Zn, n, "", "", "", "", K}, "m_5_3"},
        {mathematik, jahreszins, 4, {p, Zn, K, "", "", "", "", n}, "m_5_4"},
        {mathematik, monatszins, 1, {K, p, m, "", "", "", "", Zm}, "m_6_1"},
        {mathematik, monatszins, 2, {K, Zm, m, "", "", "", "", p}, "m_6_2"},
        {mathematik, monatszins, 3, {p, Zm, m, "", "", "", "", K}, "m_6_3"},
        {mathematik, monatszins, 4, {p, Zm, K, "", "", "", "", m}, "m_6_4"},
        {mathematik, tageszins, 1, {K, p, t_, "", "", "", "", Zt}, "m_7_1"},
        {mathematik, tageszins, 2, {K, Zt, t_, "", "", "", "", p}, "m_7_2"},
        {mathematik, tageszins, 3, {p, Zt, t_, "", "", "", "", K}, "m_7_3"},
        {mathematik, tageszins, 4, {p, Zt, K, "", "", "", "", t_}, "m_7_4"},
        {mathematik, zinsfaktor, 1, {p, "", "", "", "", "", "", q}, "m_8_1"},
        {mathematik, zinsfaktor, 2, {q, "", "", "", "", "", "", p}, "m_8_2"},
        {mathematik, zinseszins, 1, {Ko, p, n, "", "", "", "", Kn}, "m_9_1"},
        {mathematik, zinseszins, 2, {Kn, p, n, "", "", "", "", Ko}, "m_9_2"},
        {mathematik, zinseszins, 3, {Ko, p, Kn, "", "", "", "", n}, "m_9_3"},
        {mathematik, zinseszins, 4, {Ko, Kn, n, hinweis_positiv, "", "", "", p}, "m_9_4", 103},
        {mathematik, endwert, 1, {R, p, n, "", "", "", "", Knn}, "m_10_1"},
        {mathematik, endwert, 2, {Knn, p, n, "", "", "", "", R}, "m_10_1_1"},
        {mathematik, endwert, 3, {Knn, p, R, "", "", "", "", n}, "m_10_1_2"},
        {mathematik, endwert, 4, {R, p, n, "", "", "", "", Knv}, "m_10_2"},
        {mathematik, endwert, 5, {Knv, p, n, "", "", "", "", R}, "m_10_1_3"},
        {mathematik, endwert, 6, {Knv, p, R, "", "", "", "", n}, "m_10_1_4"},
        {mathematik, nachschuessig, 1, {R, p, n, Ko, "", "", "", Knn}, "m_11_1"},
        {mathematik, nachschuessig, 2, {Knn, p, R, n, "", "", "", Ko}, "m_11_1_1"},
        {mathematik, nachschuessig, 3, {Knn, Ko, p, n, "", "", "", R}, "m_11_1_2"},
        {mathematik, nachschuessig, 4, {R, p, n, Ko, "", "", "", Knn}, "m_11_2"},
        {mathematik, nachschuessig, 5, {Knn, p, R, n, "", "", "", Ko}, "m_11_1_3"},
        {mathematik, nachschuessig, 6, {Ko, p, Knn, n, "", "", "", R}, "m_11_1_4"},
        {mathematik, vorschuessig, 1, {R, p, n, Ko, "", "", "", Knv}, "m_12_1"},
        {mathematik, vorschuessig, 2, {Knv, p, R, n, "", "", "", Ko}, "m_12_1_1"},
        {mathematik, vorschuessig, 3, {Knv, Ko, p, n, "", "", "", R}, "m_12_1_2"},
        {mathematik, vorschuessig, 4, {R, p, n, Ko, "", "", "", Knv}, "m_12_2"},
        {mathematik, vorschuessig, 5, {Knv, p, R, n, "", "", "", Ko}, "m_12_1_3"},
        {mathematik, vorschuessig, 6, {Knv, Ko, p, n, "", "", "", R}, "m_12_1_4"},
        {mathematik, tilgung, 1, {S, p, n, "", "", "", "", Rn}, "m_13_1"},
        {mathematik, tilgung, 2, {Rn, p, n, "", "", "", "", S}, "m_13_2"},
    });
}

TEST(Zinsrechnung, ZeilenUndOptionenBeimOeffnen)
{
    // Expected state of a formula just after opening, before an option is clicked.
    struct Formel
    {
        std::string name;
        int zeilen;
        std::vector<std::string> optionen;
    };
    // The order of the texts gives the option numbers used in the other tables. Compound interest
    // has three rows although option 4 also writes a hint into label 4, as that option is not
    // active on opening.
    const std::vector<Formel> faelle = {
        {jahreszins, 3, {"nach Zn", "nach p", "nach K", "nach n"}},
        {monatszins, 3, {"nach Zm", "nach p", "nach K", "nach m"}},
        {tageszins, 3, {"nach Zt", "nach p", "nach K", "nach t"}},
        {zinsfaktor, 1, {"nach q", "nach p"}},
        {zinseszins, 3, {"nach Kn", "nach Ko", "nach n", "nach p"}},
        {endwert, 3, {"[n] nach Kn", "[n] nach R", "[n] nach n", "[v] nach Kn", "[v] nach R", "[v] nach n"}},
        {nachschuessig,
         4,
         {"[+] nach Kn", "[+] nach Ko", "[+] nach R", "[-] nach Kn", "[-] nach Ko", "[-] nach R"}},
        {vorschuessig,
         4,
         {"[+] nach Kn", "[+] nach Ko", "[+] nach R", "[-] nach Kn", "[-] nach Ko", "[-] nach R"}},
        {tilgung, 3, {"nach Rn", "nach S"}},
    };
    for (const Formel& c : faelle) {
        SCOPED_TRACE(c.name);
        Treiber t;
        ASSERT_TRUE(t.oeffne(1, c.name));
        Form1_Zalvano& f = t.fenster();
        EXPECT_EQ(f.anzahl_parameterzeilen, c.zeilen);
        // Box, label and icon of a row have to appear together, and the rows above the count must
        // be hidden, whatever their text. The row number is added to a failure message.
        for (int k = 1; k <= 7; ++k) {
            EXPECT_EQ(f.parameterbox(k)->GetVisible(), k <= c.zeilen) << k;
            EXPECT_EQ(f.parameterlabel(k)->GetVisible(), k <= c.zeilen) << k;
            EXPECT_EQ(f.parametericon(k)->GetVisible(), k <= c.zeilen) << k;
        }
        EXPECT_TRUE(f.label_ergebnis_2->GetVisible());
        // Collecting just the visible buttons and comparing the whole list checks text, order and
        // count at once: a surplus visible button fails as surely as an absent one.
        std::vector<std::string> gezeigt;
        for (int k = 1; k <= 15; ++k)
            if (f.optionsbutton(k)->GetVisible()) gezeigt.push_back(f.optionsbutton(k)->GetText());
        EXPECT_EQ(gezeigt, c.optionen);
    }
}

// The recalculation after a key checks and cuts the rows before it calls the principal; these tests call
// the principal directly, as the recalculation does, with box texts the program has written.
TEST(Zinsrechnung, EingabeWirdNachDemLesenGekuerzt)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, jahreszins));
    Form1_Zalvano& f = t.fenster();
    // More decimals than the two the box keeps, so the stored value shows whether the text was
    // read before or after the cut.
    f.parameterbox(1)->SetText("3,14159");
    f.parameterbox(2)->SetText("100");
    f.parameterbox(3)->SetText("1");
    formel_m_5(f);
    // An exact comparison of doubles. The factors stand in the order of the calculation, as
    // another grouping could differ in the last bit.
    EXPECT_EQ(f.ergebniswert, ((3.14159 * 100.0) * 1.0) / 100.0); // read before the cut
    EXPECT_EQ(t.text(1), "3,14");
    EXPECT_EQ(t.ergebnis(), "3,14");

    // With no input decimals the fraction is dropped, not rounded: 12,7 becomes 12 and 2,5 becomes
    // 2.
    t.einstellung("KOMMA", "parameter", "0");
    f.parameterbox(1)->SetText("12,7");
    f.parameterbox(2)->SetText("2,5");
    f.parameterbox(3)->SetText("5");
    formel_m_5(f);
    EXPECT_EQ(t.text(1), "12");
    EXPECT_EQ(t.text(2), "2");
    EXPECT_EQ(t.text(3), "5");
    // 12,7 * 2,5 * 5 / 100 = 1,5875 comes from the full texts; the cut ones would give 1,2. A
    // second call would read those shorter texts, so the boxes no longer tell how this value
    // arose.
    EXPECT_EQ(f.ergebniswert, ((12.7 * 2.5) * 5.0) / 100.0);
}

TEST(Zinsrechnung, VerborgeneZeilenWerdenWederGeprueftNochGekuerzt)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, nachschuessig));
    Form1_Zalvano& f = t.fenster();
    ASSERT_FALSE(f.parameterbox(5)->GetVisible());
    // A valid number with too many decimals in a row this formula does not show. If row 5 were
    // handled like the visible ones, its text would become "1,23" and its icon 101.
    f.parameterbox(5)->SetText("1,23456");
    t.tippe(1, "100");
    t.tippe(2, "5");
    t.tippe(3, "2");
    // The last of the four visible rows completes the input; the hidden text must not change the
    // result of 1102,50 + 205.
    t.tippe(4, "1000");
    EXPECT_EQ(t.ergebnis(), "1307,50");
    EXPECT_EQ(t.text(5), "1,23456");
    // Icon 103 differs from 101 for a valid number and 102 for an empty box, so the check has not
    // touched this row.
    EXPECT_EQ(f.parametericon(5)->GetIcon(), 103);
}

TEST(Zinsrechnung, GeleerteZeileLaesstDasAlteErgebnisStehen)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, monatszins));
    t.tippe(1, "1000");
    t.tippe(2, "6");
    t.tippe(3, "3");
    ASSERT_EQ(t.ergebnis(), "15,00");
    Form1_Zalvano& f = t.fenster();
    // The function is called directly after the row is emptied, which separates its own behaviour
    // from the handling of a key.
    f.parameterbox(2)->SetText("");
    formel_m_6(f);
    EXPECT_EQ(f.parametericon(2)->GetIcon(), 102);
    // The display and the stored number part here: an empty row stops the output of a new text,
    // but not the calculation 1000 * 0 * 3 / 1200. Code that reads ergebniswert must not assume
    // that it matches the text in the result box.
    EXPECT_EQ(t.ergebnis(), "15,00");
    EXPECT_EQ(f.ergebniswert, 0.0); // the empty row read as 0 and the value was stored
}

TEST(Zinsrechnung, UnbekannteOptionRechnetNichtSetztAberDieBeschriftungen)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, tilgung));
    t.tippe(1, "10000");
    t.tippe(2, "5");
    t.tippe(3, "10");
    ASSERT_EQ(t.ergebnis(), "1295,05");
    Form1_Zalvano& f = t.fenster();
    // This formula has options 1 and 2 alone, so 3 selects no calculation.
    f.gewaehlte_option = 3;
    // Emptied so that the text found below must have been written by the recalculation.
    f.optb_fumstellen_2->SetText("");
    // A marker that no calculation with these inputs yields; it survives just when ergebniswert is
    // not assigned.
    f.ergebniswert = -1.0;
    // The term becomes 100 years, for which option 1 would give 503,83. The unchanged 1295,05
    // therefore shows that nothing was calculated, and is no chance match.
    t.tippe(3, "0"); // recalculates through the principal
    EXPECT_EQ(f.optb_fumstellen_2->GetText(), "nach S");
    EXPECT_EQ(f.ergebniswert, -1.0);
    EXPECT_EQ(t.ergebnis(), "1295,05");
}
