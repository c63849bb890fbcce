/*
 * Checks the results and floating-point flags of helper functions for roots, factorials,
 * trigonometry in degrees, saturation to int, and formulas whose squares leave the range of
 * double. Rows of inputs and expected values run through a loop, with SCOPED_TRACE or a name
 * identifying the failing row. A nan in the expected column means "no real value"; as nan is
 * unequal to itself, such rows take a separate branch with std::isnan. Flags stay raised until
 * cleared, so the tests that read them clear them before the call and can run in any order. Only
 * the two tests of quadratic roots share a row type and a checking function.
 */
#include "framework/zahlen/rechenhilfen.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <climits>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan_wert = std::numeric_limits<double>::quiet_NaN();

TEST(BerechneNteWurzel, ReelleWurzeln)
{
    struct Fall
    {
        double a;
        int n;
        double erwartet;
    };
    // The rows with a negative a have odd n, so a real root exists. A negative n asks for the
    // reciprocal: for 8.0 and -3 the cube root is 2, the result 0.5. INT_MAX and 1000 rule out any
    // step whose cost or intermediate power grows unchecked with n.
    const Fall faelle[] = {
        {27.0, 3, 3.0},
        {-8.0, 3, -2.0},
        {-27.0, 3, -3.0},
        {2.0, 2, std::sqrt(2.0)},
        {1.5, 1, 1.5},
        {-7.25, 1, -7.25},
        {1.0, 7, 1.0},
        {1e-10, 3, std::cbrt(1e-10)},
        {-1e-10, 3, std::cbrt(-1e-10)},
        {1e300, 3, 1e100},
        {1.7e308, 2, std::sqrt(1.7e308)},
        {2.0, 1000, std::pow(2.0, 1e-3)},
        {1e300, 1000, std::pow(1e300, 1e-3)},
        {-32.0, 5, -2.0},
        {2.0, INT_MAX, std::pow(2.0, 1.0 / INT_MAX)},
        {1.21, 10, std::pow(1.21, 0.1)},
        {8.0, -3, 0.5},
        {-8.0, -3, -0.5},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.a << " hoch 1/" << f.n);
        // The allowance is relative to the expected value, not the 1e-08 passed in. For 1e-10 and
        // n = 3 the root is about 4.64e-4, so the error may be only about 4.64e-12; for 1e300 the
        // root 1e100 may be off by 1e92. An expected value of 0 would demand an exact hit, which
        // is why zero has its own test.
        EXPECT_NEAR(berechne_nte_wurzel(f.a, f.n, 1e-08), f.erwartet, std::fabs(f.erwartet) * 1e-8);
    }
}

TEST(BerechneNteWurzel, NullUndNichtEndlicheWerte)
{
    // Equality does not tell 0.0 from -0.0, so the sign of a zero result is left open here.
    EXPECT_EQ(berechne_nte_wurzel(0.0, 3, 1e-08), 0.0);
    EXPECT_EQ(berechne_nte_wurzel(0.0, 2, 1e-08), 0.0);
    EXPECT_EQ(berechne_nte_wurzel(inf, 3, 1e-08), inf);
    EXPECT_EQ(berechne_nte_wurzel(-inf, 3, 1e-08), -inf);
    // The parity of n decides for -inf as for finite negatives: n = 3 keeps the sign, n = 2 has no
    // real root.
    EXPECT_TRUE(std::isnan(berechne_nte_wurzel(-inf, 2, 1e-08)));
    EXPECT_TRUE(std::isnan(berechne_nte_wurzel(nan_wert, 3, 1e-08)));
    // The reciprocal of a zero root: 1 / 0 counts as inf, not as nan.
    EXPECT_EQ(berechne_nte_wurzel(0.0, -3, 1e-08), inf);
}

TEST(BerechneNteWurzel, GeradeWurzelAusNegativerZahlIstNan)
{
    // The -2 shows that a negative degree is tested for evenness too, before or regardless of
    // taking the reciprocal.
    for (int n : {2, 4, 10, -2})
        EXPECT_TRUE(std::isnan(berechne_nte_wurzel(-8.0, n, 1e-08))) << n;
}

TEST(BerechneNteWurzel, GradNullEndetNachDemErstenSchritt)
{
    // Degree 0 has no root, but the call must still return. The three results are those of (a - 1)
    // / 0: 1 / 0 gives inf, -0.5 / 0 gives -inf and 0 / 0 gives nan.
    EXPECT_EQ(berechne_nte_wurzel(2.0, 0, 1e-08), inf);
    EXPECT_EQ(berechne_nte_wurzel(0.5, 0, 1e-08), -inf);
    EXPECT_TRUE(std::isnan(berechne_nte_wurzel(1.0, 0, 1e-08)));
}

TEST(BerechneNteWurzel, EndetAuchOhneErreichbareToleranz)
{
    // No difference is smaller than 0 or -1 in magnitude, and every ordering comparison with nan
    // is false, so a loop ending only on the tolerance would hang the test run instead of failing
    // it. Doubles near 3 lie about 4.4e-16 apart, so 1e-15 leaves room for two steps.
    EXPECT_NEAR(berechne_nte_wurzel(27.0, 3, 0.0), 3.0, 1e-15);
    EXPECT_NEAR(berechne_nte_wurzel(27.0, 3, -1.0), 3.0, 1e-15);
    EXPECT_NEAR(berechne_nte_wurzel(27.0, 3, nan_wert), 3.0, 1e-15);
    // INT_MIN has no positive counterpart in int, so a plain -n would overflow. It is even, hence
    // nan for a negative a.
    EXPECT_TRUE(std::isnan(berechne_nte_wurzel(-8.0, INT_MIN, 1e-08)));
}

TEST(BerechneFakultaet, Werte)
{
    struct Fall
    {
        double n;
        double erwartet;
    };
    // The fraction is cut off towards zero before anything else: 4.5 counts as 4 and gives 24, and
    // -0.5 counts as 0 and gives 1, while -1.0 has no factorial. 170 is the largest argument whose
    // factorial fits into double; from 171 the result is inf. With 1e300 or inf, a loop counting
    // all the way to n would not come to an end.
    const Fall faelle[] = {
        {0.0, 1.0},        {1.0, 1.0},           {-0.5, 1.0},
        {1.9, 1.0},        {5.0, 120.0},         {4.5, 24.0},
        {10.0, 3628800.0}, {171.0, inf},         {1e300, inf},
        {inf, inf},        {-1.0, nan_wert},     {-5.0, nan_wert},
        {-inf, nan_wert},  {nan_wert, nan_wert}, {170.0, 7.257415615307994e306},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.n);
        if (std::isnan(f.erwartet))
            EXPECT_TRUE(std::isnan(berechne_fakultaet(f.n)));
        else
            EXPECT_DOUBLE_EQ(berechne_fakultaet(f.n), f.erwartet);
    }
    // A rounding error per factor adds up over 169 factors. 1e290 is about 2.3e-15 of the value,
    // wider than the four units in the last place that EXPECT_DOUBLE_EQ grants.
    EXPECT_NEAR(berechne_fakultaet(169.0), 4.2690680090047052e304, 1e290);
}

TEST(BerechneArcsinArccos, AusserhalbDesDefinitionsbereichsKeinWert)
{
    struct Fall
    {
        double x;
        double arcsin;
        double arccos;
    };
    const double pi = 3.141592653589793;
    // The tolerated band around ±1 ends at 4 epsilon inclusive. Just above 1 doubles lie one
    // epsilon apart, so the rows with 4 and 5 epsilon are neighbours and fix the limit exactly;
    // widening or narrowing it by one step fails a row. Inside the band the argument has to be
    // brought back to ±1, as std::asin and std::acos return nan for anything beyond.
    const Fall faelle[] = {
        {0.0, 0.0, pi / 2},
        {1.0, pi / 2, 0.0},
        {-1.0, -pi / 2, pi},
        {0.5, std::asin(0.5), std::acos(0.5)},
        // ±1 nach binärer Rundung (0,9 / (3 · 0,3), 0,49 / (0,7 · 0,7)) ist ±1
        {0.9 / (3 * 0.3), pi / 2, 0.0},
        {0.49 / (0.7 * 0.7), pi / 2, 0.0},
        {-0.9 / (3 * 0.3), -pi / 2, pi},
        {1.0 + 4 * std::numeric_limits<double>::epsilon(), pi / 2, 0.0},
        {-1.0 - 4 * std::numeric_limits<double>::epsilon(), -pi / 2, pi},
        {1.0 + 5 * std::numeric_limits<double>::epsilon(), nan_wert, nan_wert},
        {-1.0 - 5 * std::numeric_limits<double>::epsilon(), nan_wert, nan_wert},
        {1.000000000001, nan_wert, nan_wert},
        {1.0000001, nan_wert, nan_wert},
        {-1.5, nan_wert, nan_wert},
        {inf, nan_wert, nan_wert},
        {-inf, nan_wert, nan_wert},
        {nan_wert, nan_wert, nan_wert},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.x);
        if (std::isnan(f.arcsin)) {
            EXPECT_TRUE(std::isnan(berechne_arcsin(f.x)));
            EXPECT_TRUE(std::isnan(berechne_arccos(f.x)));
            continue;
        }
        EXPECT_EQ(berechne_arcsin(f.x), f.arcsin);
        EXPECT_EQ(berechne_arccos(f.x), f.arccos);
    }
}

// Vielfache von 90° genau, jede Umdrehung, auch negativ; sonst wie sin(bogenmass(grad)).
TEST(WinkelfunktionenInGrad, VielfacheVon90GradGenau)
{
    struct Fall
    {
        double grad, sin, cos, tan;
    };
    // Exact values are needed because π is rounded: std::sin(180.0 * pi / 180.0) gives about
    // 1.2e-16 instead of 0. The row 1e6 * 90.0 is 9e7 degrees, exactly 250000 turns, and must
    // therefore match 0 degrees.
    const Fall faelle[] = {
        {0.0, 0.0, 1.0, 0.0},
        {90.0, 1.0, 0.0, nan_wert},
        {180.0, 0.0, -1.0, 0.0},
        {270.0, -1.0, 0.0, nan_wert},
        {360.0, 0.0, 1.0, 0.0},
        {450.0, 1.0, 0.0, nan_wert},
        {-90.0, -1.0, 0.0, nan_wert},
        {-180.0, 0.0, -1.0, 0.0},
        {-270.0, 1.0, 0.0, nan_wert},
        {-360.0, 0.0, 1.0, 0.0},
        {720.0, 0.0, 1.0, 0.0},
        {1e6 * 90.0, 0.0, 1.0, 0.0},
        {inf, nan_wert, nan_wert, nan_wert},
        {nan_wert, nan_wert, nan_wert, nan_wert},
    };
    // Compares without tolerance, letting nan match nan. 0.0 and -0.0 count as equal, so a
    // negative zero from a negative angle passes.
    const auto gleich = [](double ist, double soll) {
        return std::isnan(soll) ? std::isnan(ist) : ist == soll;
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.grad);
        EXPECT_PRED2(gleich, sin_grad(f.grad), f.sin);
        EXPECT_PRED2(gleich, cos_grad(f.grad), f.cos);
        EXPECT_PRED2(gleich, tan_grad(f.grad), f.tan);
    }
    // tan 90° ist keine Zahl der Rechnung, kein großer Wert: das Ergebnis sagt "keine Lösung"
    std::feclearexcept(FE_ALL_EXCEPT);
    // Returning a quiet nan constant raises no flag, so tan_grad must raise FE_INVALID itself. The
    // table above has already asked for tan 90°, hence the clearing first: a flag left from there
    // would satisfy the check.
    tan_grad(90.0);
    EXPECT_TRUE(std::fetestexcept(FE_INVALID));
}

// Der Tangens ist auch bei den halben rechten Winkeln genau: tan(α / 2) bei α = 90°, 270°, ...
TEST(WinkelfunktionenInGrad, TangensBeiUngeradenVielfachenVon45GradGenau)
{
    // The radian formula misses 1 here: std::tan(45.0 * pi / 180.0) gives 0.9999999999999999. The
    // larger angles reduce by whole turns, 405 to 45 and -675 + 720 to 45.
    for (double g : {45.0, 225.0, -135.0, -315.0, 405.0, -675.0})
        EXPECT_EQ(tan_grad(g), 1.0) << g;
    for (double g : {135.0, 315.0, -45.0, -225.0, 495.0, -405.0})
        EXPECT_EQ(tan_grad(g), -1.0) << g;
    const double pi = 3.14159265358979323846;
    // Sine and cosine get no special value at 45°: they must equal the radian formula bit for bit.
    EXPECT_EQ(sin_grad(45.0), std::sin(45.0 * pi / 180.0));
    EXPECT_EQ(cos_grad(135.0), std::cos(135.0 * pi / 180.0));
}

TEST(WinkelfunktionenInGrad, AndereWinkelWieBisher)
{
    const double pi = 3.14159265358979323846;
    // 89.999, 90.001, 44.999 and 45.001 sit right beside the exact angles, so a tolerance when
    // recognising those would show up here. Equality also fixes the order of operations:
    // multiplying by a ready-made pi / 180 may round differently from g * pi / 180.
    for (double g : {30.0, 60.0, 1.5, 89.999, 90.001, 44.999, 45.001, -30.0, 200.0, 359.5, -359.5}) {
        SCOPED_TRACE(g);
        EXPECT_EQ(sin_grad(g), std::sin(g * pi / 180.0));
        EXPECT_EQ(cos_grad(g), std::cos(g * pi / 180.0));
        EXPECT_EQ(tan_grad(g), std::tan(g * pi / 180.0));
    }
    // über eine Umdrehung hinaus zählt der Rest
    EXPECT_EQ(sin_grad(390.0), sin_grad(30.0));
    // The reduction applies to negative angles too: -390 is one turn back and -30.
    EXPECT_EQ(cos_grad(-390.0), cos_grad(-30.0));
}

TEST(BegrenzeAufInt, SaettigtUndSchneidetAb)
{
    struct Fall
    {
        double wert;
        int erwartet;
    };
    // Converting a double outside the range of int is undefined in C++, so limits, infinities and
    // nan have to be caught before the cast. Fractions drop towards zero, -2.9 to -2. Both ends of
    // int are reached exactly, and 2147483646.5 just below the upper one must not saturate.
    const Fall faelle[] = {
        {0.0, 0},
        {2.9, 2},
        {-2.9, -2},
        {2147483647.0, INT_MAX},
        {3e9, INT_MAX},
        {-3e9, INT_MIN},
        {inf, INT_MAX},
        {-inf, INT_MIN},
        {nan_wert, 0},
        {-2147483648.0, INT_MIN},
        {2147483646.5, 2147483646},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wert);
        EXPECT_EQ(begrenze_auf_int(f.wert), f.erwartet);
    }
}

TEST(WurzelAusQuadraten, OhneUeberUndUnterlauf)
{
    struct Fall
    {
        double x, y;
        bool summe;
        double erwartet;
    };
    // Written plainly, 1e200 squared is 1e400 and becomes inf, and 3e-200 squared is 9e-400 and
    // becomes 0. At 1e-160 the square 1e-320 survives only as a subnormal with few digits, which
    // would spoil the root without making it 0 or inf.
    const Fall faelle[] = {
        {3.0, 4.0, true, 5.0},
        {1e200, 1e200, true, 1.4142135623730951e200},
        {3e-200, 4e-200, true, 5e-200},
        {-3e-200, 4e-200, true, 5e-200},
        {1e-160, 1e-160, true, 1.4142135623730951e-160},
        {1e300, 1e-300, true, 1e300},
        {5.0, 3.0, false, 4.0},
        {2e200, 1e200, false, 1.7320508075688772e200},
        {5e-200, 3e-200, false, 4e-200},
        {1e-200, 1e-200, false, 0.0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.x << (f.summe ? " + " : " - ") << f.y);
        const double wert = f.summe ? berechne_hypotenuse(f.x, f.y) : berechne_kathete(f.x, f.y);
        // An expected 0 makes the allowance 0, so equal sides must give exactly 0.
        EXPECT_NEAR(wert, f.erwartet, f.erwartet * 1e-15);
    }
    // Ein Subnormaler wird beim Skalieren normal und kommt genau zurück.
    EXPECT_EQ(berechne_hypotenuse(1e-310, 0.0), 1e-310);
}

TEST(WurzelAusQuadraten, NegativerRadikandUndUeberlauf)
{
    EXPECT_TRUE(std::isnan(berechne_kathete(3.0, 5.0)));
    EXPECT_TRUE(std::isnan(berechne_kathete(1e200, 2e200)));
    // The unscaled squares would both be 0 and the root 0, hiding that the radicand is negative.
    EXPECT_TRUE(std::isnan(berechne_kathete(3e-200, 5e-200)));
    // Erst das Ergebnis liegt jenseits des double-Bereichs: es läuft über, mit Flag ("zu groß").
    std::feclearexcept(FE_ALL_EXCEPT);
    // The root is about 2.12e308, above the largest double of about 1.8e308, so scaling back must
    // overflow.
    EXPECT_EQ(berechne_hypotenuse(1.5e308, 1.5e308), inf);
    EXPECT_TRUE(std::fetestexcept(FE_OVERFLOW));
    // Eingaben jenseits des double-Bereichs rechnen wie geschrieben.
    EXPECT_EQ(berechne_hypotenuse(inf, 1.0), inf);
    // inf - inf is nan, as in the plain formula.
    EXPECT_TRUE(std::isnan(berechne_kathete(inf, inf)));
    EXPECT_TRUE(std::isnan(berechne_hypotenuse(nan_wert, 1e200)));
}

TEST(WurzelAusQuadraten, BeliebigerRadikandVomGradZwei)
{
    // Each term is a product of two lengths. Scaling all arguments by one factor therefore scales
    // the radicand by its square and the root by the factor itself, which lets the root be scaled
    // back.
    const auto diagonale = [](double a, double b, double c) { return a * a + b * b + c * c; };
    EXPECT_NEAR(berechne_wurzel_aus_quadraten(diagonale, 1e200, 1e200, 1e200), 1.7320508075688772e200, 1e185);
    EXPECT_NEAR(berechne_wurzel_aus_quadraten(diagonale, 1e-200, 2e-200, 2e-200), 3e-200, 1e-215);
    // For 3, 4 and 5 this is (9 + 16) * 2 - 25 = 25, root 5; for 1, 1 and 3 it is 4 - 9 = -5, no
    // real root.
    const auto parallelogramm = [](double a, double b, double f) { return (a * a + b * b) * 2.0 - f * f; };
    EXPECT_NEAR(berechne_wurzel_aus_quadraten(parallelogramm, 3e250, 4e250, 5e250), 5e250, 1e235);
    EXPECT_TRUE(std::isnan(berechne_wurzel_aus_quadraten(parallelogramm, 1e250, 1e250, 3e250)));
}

// Gewöhnliche Größen rechnen genau wie geschrieben, Ergebnistexte bleiben also gleich; skalierte runden wie
// dieselbe Rechnung um eine Zweierpotenz versetzt.
TEST(WurzelAusQuadraten, RundetWieDieRechnungWieGeschrieben)
{
    // A fixed start value makes every run draw the same numbers, so a failure can be repeated. It
    // must not be 0: shifts and exclusive ors would keep the state at 0.
    unsigned long long zustand = 88172645463325252ULL;
    const auto zufall = [&zustand](double von, double bis) {
        zustand ^= zustand << 13;
        zustand ^= zustand >> 7;
        zustand ^= zustand << 17;
        // The shift by 11 leaves 53 bits, as many as a double holds exactly; dividing by 2^53
        // gives a fraction from 0 to just below 1.
        return von + (bis - von) * static_cast<double>(zustand >> 11) / 9007199254740992.0;
    };
    // nan für einen negativen Radikanden auf beiden Seiten.
    const auto gleich = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    for (int i = 0; i < 100000; ++i) {
        // x reaches 1e140 and y twice that, so the squares stay below about 4e280 and the plain
        // formula does not overflow. Where y exceeds x in magnitude the kathete has a negative
        // radicand.
        const double x = std::pow(10.0, zufall(-140.0, 140.0)), y = x * zufall(-2.0, 2.0);
        ASSERT_EQ(berechne_hypotenuse(x, y), std::sqrt(x * x + y * y)) << x << " " << y;
        ASSERT_TRUE(gleich(berechne_kathete(x, y), std::sqrt(x * x - y * y))) << x << " " << y;
        const double a = zufall(1.0, 1000.0), b = zufall(-1000.0, 1000.0);
        // At 600 the squares exceed 2^1024, at -600 they fall below the smallest subnormal
        // 2^-1074. The expected root is worked out at ordinary size and then shifted by ldexp,
        // which is exact here. Matching it bit for bit requires scaling by a power of two; any
        // other factor would round.
        for (const int k : {600, -600, 900, -900}) {
            const double xk = std::ldexp(a, k), yk = std::ldexp(b, k);
            ASSERT_EQ(berechne_hypotenuse(xk, yk), std::ldexp(std::sqrt(a * a + b * b), k)) << a << " " << b;
            ASSERT_TRUE(gleich(berechne_kathete(xk, yk), std::ldexp(std::sqrt(a * a - b * b), k)))
                << a << " " << b;
        }
    }
}

TEST(BestimmeZweierexponent, NurWoQuadrateUeberOderUnterliefen)
{
    // The result is the binary exponent of the largest magnitude, or 0 where no scaling is wanted.
    // 1e200 is about 2^664.4 and gives 664; 4e-200 is about 2^-662.4 and rounds down to -663.
    // 1e150 and 1e-150 still have squares within range, and one inf or nan among the values gives
    // 0.
    EXPECT_EQ(bestimme_zweierexponent({3.0, 4.0}), 0);
    EXPECT_EQ(bestimme_zweierexponent({1e150, -1e-150}), 0);
    EXPECT_EQ(bestimme_zweierexponent({0.0, 0.0}), 0);
    EXPECT_EQ(bestimme_zweierexponent({1.0, -1e200}), 664);
    EXPECT_EQ(bestimme_zweierexponent({3e-200, 4e-200}), -663);
    EXPECT_EQ(bestimme_zweierexponent({inf, 1e200}), 0);
    EXPECT_EQ(bestimme_zweierexponent({1e200, nan_wert}), 0);
}

// A rescaled rerun counts only where it raises no over- or underflow of its own; scaled to the largest
// length, small lengths can underflow, then a scale between the largest and the smallest may stay within
// range. Expected values from the expressions in 80-digit decimal arithmetic.
TEST(BerechneSkaliert, ZaehltNurOhneEigenenBereichsfehler)
{
    // The number beside each value is its power of length, and the leading 1 that of the result.
    // They must fit the formula, or undoing the scale gives a wrong size: F * F has power 4, the
    // divisor 3, so the quotient is a length like h.
    const auto heron_seite = [](double s, double A, double b, double c) {
        return berechne_skaliert(
            1, [](double h, double F, double x, double y) { return h - (F * F) / (((h - x) * h) * (h - y)); },
            Masszahl{s, 1}, Masszahl{A, 2}, Masszahl{b, 1}, Masszahl{c, 1});
    };
    const auto umkreis_seite = [](double A, double r, double b, double c) {
        return berechne_skaliert(
            1, [](double F, double u, double x, double y) { return ((F * 4.0) * u) / (x * y); },
            Masszahl{A, 2}, Masszahl{r, 1}, Masszahl{b, 1}, Masszahl{c, 1});
    };
    const auto hohlzylinder_hoehe = [](double V, double ra, double ri) {
        return berechne_skaliert(
            1, [](double v, double o, double i) { return v / ((o * o - i * i) * zv_pi); }, Masszahl{V, 3},
            Masszahl{ra, 1}, Masszahl{ri, 1});
    };
    const auto kante = [](double g, double H, double V) {
        return berechne_skaliert(
            1,
            [](double e, double h, double v) {
                // Both products in D have power 4, so its root has power 2, and dividing by h
                // leaves 1.
                const double D = h * (((e * e) * -3.0) * h + (std::sqrt(3.0) * 16.0) * v);
                return -((std::sqrt(D) + e * h) / (h * 2.0));
            },
            Masszahl{g, 1}, Masszahl{H, 1}, Masszahl{V, 3});
    };
    struct Fall
    {
        const char* name;
        std::function<double()> rechne;
        double soll; // nan: no real value; inf: beyond double, with the overflow flag
    };
    // In the first row F² / ((h - x) * h * (h - y)) is 1e320 / 3e320, so the result is 3 - 1/3
    // although both parts overflow. In the second, h - y is 0 and the division has no value. The
    // third is 4 / 1e-320 = 4e320, truly too big. In the fourth, the square of 1e200 overflows
    // although the result, 5e244 / (π * 1e400), fits.
    const Fall faelle[] = {
        {"Heron, s 3, A b c 1e160", [&] { return heron_seite(3.0, 1e160, 1e160, 1e160); },
         2.6666666666666667},
        {"Heron, s - c = 0", [&] { return heron_seite(1e160, 1e160, 3.0, 1e160); }, nan_wert},
        {"Umkreis, 4e320", [&] { return umkreis_seite(1e-160, 1e160, 1e-160, 1e-160); }, inf},
        {"Hohlzylinder", [&] { return hohlzylinder_hoehe(5e244, 1e200, 1.0); }, 1.5915494309189534e-156},
        {"Kante, negativer Radikand", [&] { return kante(3.0, 1e200, 5.0); }, nan_wert},
        {"Kante, negativer Radikand, große Kante", [&] { return kante(1e200, 4.0, 5.0); }, nan_wert},
    };
    for (const Fall& c : faelle) {
        beginne_gleitkommarechnung();
        const double x = c.rechne();
        // A division by zero may end in ±inf rather than nan; both mean no solution as long as no
        // overflow is flagged, including one left over from a discarded attempt.
        if (std::isnan(c.soll)) {
            EXPECT_FALSE(std::isfinite(x)) << c.name << ": " << x;
            if (!std::isnan(x)) {
                EXPECT_FALSE(ist_ueberlauf()) << c.name;
            }
        } else if (std::isinf(c.soll)) {
            EXPECT_EQ(x, c.soll) << c.name;
            EXPECT_TRUE(ist_ueberlauf()) << c.name;
        } else
            EXPECT_NEAR(x, c.soll, 1e-15 * std::fabs(c.soll)) << c.name;
    }
}

// The root whose terms cancel comes from the product of the roots over the other root; every other stays
// bit for bit.
TEST(VermeideAusloeschung, KleinereWurzelAusDemProdukt)
{
    // x² - 1e8 x + 1 = 0: roots 1e8 - 1e-8 and 1.0000000000000000000001e-8.
    const double t = 5e7, w = std::sqrt(t * t - 1.0);
    struct Fall
    {
        const char* name;
        double wert, andere, produkt, soll;
        bool genau; // the value as given, bit for bit
    };
    // Doubles near 5e7 lie about 7.45e-9 apart, so t - w comes out as one such step instead of
    // 1e-8, while 1.0 / (t + w) is accurate. Rows that must keep their value carry a product of 0
    // in two cases: using it would turn 2.0 or 0.35 into 0. With the other root at inf, 1.0 / inf
    // would wrongly give 0.
    const Fall faelle[] = {
        {"kleinere Wurzel", t - w, t + w, 1.0, 1e-8, false},
        {"größere Wurzel bleibt", t + w, t - w, 1.0, t + w, true},
        {"ohne Auslöschung bleibt", 2.0, -3.0, 0.0, 2.0, true},
        {"teilweise Auslöschung bleibt", 0.35, -1.0, 0.0, 0.35, true},
        {"genau 0", 2.220446049250313e-16, -7.2, 0.0, 0.0, true},
        {"keine Lösung", nan_wert, nan_wert, 1.0, nan_wert, false},
        {"andere Wurzel übergelaufen", 1.0, inf, 1.0, 1.0, true},
    };
    for (const Fall& c : faelle) {
        const double x = vermeide_ausloeschung(c.wert, c.andere, [&c] { return c.produkt; });
        if (std::isnan(c.soll))
            EXPECT_TRUE(std::isnan(x)) << c.name;
        else if (c.genau)
            EXPECT_EQ(x, c.soll) << c.name;
        else
            EXPECT_NEAR(x, c.soll, 1e-15 * std::fabs(c.soll)) << c.name;
    }
}

// One equation a x² + b x + c = 0 and one of its roots; plus chooses the sign before the square
// root in (-b ± √(b² - 4ac)) / (2a). With a negative a, plus therefore gives the smaller root.
struct Wurzelfall
{
    const char* name;
    double a, b, c;
    bool plus;
    double soll; // nan: "keine Lösung" (nan, or ±inf without overflow); inf: beyond double, with the overflow
                 // flag
};

void pruefe_quadratische_wurzeln(std::initializer_list<Wurzelfall> faelle)
{
    for (const Wurzelfall& c : faelle) {
        // Cleared for each row, so that an overflow from one row cannot decide the next.
        beginne_gleitkommarechnung();
        const double x = berechne_quadratische_wurzel(c.a, c.b, c.c, c.plus);
        if (std::isnan(c.soll)) {
            EXPECT_TRUE(std::isnan(x) || (std::isinf(x) && !ist_ueberlauf())) << c.name;
        } else if (std::isinf(c.soll)) {
            EXPECT_EQ(x, c.soll) << c.name;
            EXPECT_TRUE(ist_ueberlauf()) << c.name;
        } else {
            // An expected root of 0 has to be met exactly, as the allowance is then 0.
            EXPECT_NEAR(x, c.soll, 1e-15 * std::fabs(c.soll)) << c.name;
        }
    }
}

// Where b² or 4ac leaves the range of double, both roots as far as they lie within it; expected values from
// the coefficients in 1500-digit decimal arithmetic. Without over- or underflow, the formula as written.
TEST(BerechneQuadratischeWurzel, BeideWurzelnJenseitsDerQuadrate)
{
    // The first rows are x² + 3x + 2 = 0 times 1e200, so the roots stay -1 and -2 though b² is
    // 9e400. With b = 3e160 the small root is close to -c / b = -2 / 3e160, which subtracting
    // nearly equal numbers would lose. For a = 1e-200 and b = 1e200 the large root is about -1e400
    // and overflows, while its neighbour -1e-200 must still come out.
    pruefe_quadratische_wurzeln({
        {"b² und 4ac über, plus", 1e200, 3e200, 2e200, true, -1.0},
        {"b² und 4ac über, minus", 1e200, 3e200, 2e200, false, -2.0},
        {"Wurzeln 1e320 auseinander, plus", 1.0, 3e160, 2.0, true, -6.6666666666666667e-161},
        {"Wurzeln 1e320 auseinander, minus", 1.0, 3e160, 2.0, false, -3e160},
        {"b negativ, plus", 1.0, -3e160, 2.0, true, 3e160},
        {"b negativ, minus", 1.0, -3e160, 2.0, false, 6.6666666666666667e-161},
        {"b² und 4ac unter", 1e-170, 3e-170, 2e-170, true, -1.0},
        {"b² und 4ac unter, minus", 1e-170, 3e-170, 2e-170, false, -2.0},
        {"b 0, 4ac über", 1e200, 0.0, -4e200, true, 2.0},
        {"b 0, 4ac über, minus", 1e200, 0.0, -4e200, false, -2.0},
        {"c 0, b² über", 1.0, 1e200, 0.0, true, 0.0},
        {"c 0, b² über, minus", 1.0, 1e200, 0.0, false, -1e200},
        {"größere Wurzel jenseits von double", 1e-200, 1e200, 1.0, false, -inf},
        {"kleinere neben ihr", 1e-200, 1e200, 1.0, true, -1e-200},
        {"keine reelle Wurzel", 1e200, 1e200, 1e200, true, nan_wert},
        {"gewöhnlich", 1.0, -3.0, 2.0, true, 2.0},
        {"gewöhnlich, minus", 1.0, -3.0, 2.0, false, 1.0},
    });
}

// a = 0 leaves b x + c = 0: -c / b under the sign whose root stays finite as a goes to 0 (plus for b > 0,
// minus for b < 0), as a tiny a gives it too; under the other the root has gone to infinity.
TEST(BerechneQuadratischeWurzel, LineareWurzelBeiANull)
{
    // With a = 1e-300, 4ac vanishes beside b² = 4 and the plain formula gives (-2 + 2) / 2e-300 =
    // 0 instead of -0.5. The sign of a zero a must not swap the roots. For b = 1e200 under minus,
    // the overflow of b² must not remain flagged, or "no solution" would read as "too big"; in the
    // last row -1e400 really is too big.
    pruefe_quadratische_wurzeln({
        {"b > 0, plus", 0.0, 2.0, 1.0, true, -0.5},
        {"b > 0, minus", 0.0, 2.0, 1.0, false, nan_wert},
        {"b < 0, plus", 0.0, -2.0, 1.0, true, nan_wert},
        {"b < 0, minus", 0.0, -2.0, 1.0, false, 0.5},
        {"a -0, plus", -0.0, 2.0, 1.0, true, -0.5},
        {"a -0, minus", -0.0, 2.0, 1.0, false, nan_wert},
        {"a -0, b < 0, minus", -0.0, -2.0, 1.0, false, 0.5},
        {"a 1e-300 wie a 0", 1e-300, 2.0, 1.0, true, -0.5},
        {"a -1e-300 wie a 0", -1e-300, 2.0, 1.0, true, -0.5},
        {"a 1e-300, b < 0, wie a 0", 1e-300, -2.0, 1.0, false, 0.5},
        {"a subnormal wie a 0", 5e-324, 2.0, 1.0, true, -0.5},
        {"c 0, plus", 0.0, 2.0, 0.0, true, 0.0},
        {"c 0, minus", 0.0, 2.0, 0.0, false, nan_wert},
        {"c 0, b < 0, minus", 0.0, -2.0, 0.0, false, 0.0},
        {"b 0, plus", 0.0, 0.0, 1.0, true, nan_wert},
        {"b 0, minus", 0.0, 0.0, 1.0, false, nan_wert},
        {"b 0, c 0", 0.0, 0.0, 0.0, true, nan_wert},
        {"b² über, plus", 0.0, 1e200, 1.0, true, -1e-200},
        {"b² über, minus: kein Überlauf", 0.0, 1e200, 1.0, false, nan_wert},
        {"-c / b jenseits von double", 0.0, 1e-200, 1e200, true, -inf},
    });
}

} // namespace
