// Kreisring (Ringbreite, Umfang, Fläche) und Kreisabschnitt/segment (Sehne, Abschnittshöhe, Flächen).
#include "formulas/mathematik/geometrieformel.h"
#include "formulas/mathematik/kreis/kreis.h"

#include <cmath>

namespace T = Texttabelle;
namespace G = Geometrietexte;
using namespace Geometrieformel;

namespace {
// The letter before the dash is part of these texts, unlike the Greek labels, where the letter is
// a separate argument.
const char* const innerer_radius = "r1 - innerer Radius";
const char* const aeusserer_radius = "r2 - äußerer Radius";
const char* const ringbreite = "a - Ringbreite";
const char* const sehne = "s - Sehne";
const char* const abschnittshoehe = "h - Abschnittshöhe";
} // namespace

// Kreisring - Ringbreite: a = r2 - r1

void rechne_m_95_1(Form1_Zalvano& f) // a = r2 - r1
{
    Rechnung r(f, 1, "m_95_1");
    beschrifte(r, {cm(innerer_radius), cm(aeusserer_radius)}, cm(ringbreite));
    const double r1 = r.lies(1), r2 = r.lies(2);
    // Written as a negated comparison, so equal radii pass and give a width of 0. If the condition
    // fails, the function returns before ergebnis() and no result is set; the notice goes to row
    // 3, which is free because this formula has no pi row.
    if (!r.bedingung(!(r1 > r2), 3, T::hinweis_r1_unter_r2)) return;
    r.ergebnis(r2 - r1);
}

void rechne_m_95_2(Form1_Zalvano& f) // r2 = a + r1
{
    Rechnung r(f, 1, "m_95_2");
    beschrifte(r, {cm(innerer_radius), cm(ringbreite)}, cm(aeusserer_radius));
    const double r1 = r.lies(1), a = r.lies(2);
    // With r1 = 3 and a = 2 this gives 5; feeding 3 and 5 to rechne_m_95_1 returns the 2.
    r.ergebnis(a + r1);
}

void rechne_m_95_3(Form1_Zalvano& f) // r1 = r2 - a
{
    Rechnung r(f, 1, "m_95_3");
    beschrifte(r, {cm(ringbreite), cm(aeusserer_radius)}, cm(innerer_radius));
    const double a = r.lies(1), r2 = r.lies(2);
    // The result turns negative when the width in row 1 is larger than the outer radius in row 2.
    r.ergebnis(r2 - a);
}

void formel_m_95(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"a", "r2", "r1"}, {rechne_m_95_1, rechne_m_95_2, rechne_m_95_3}, "m_95_bild");
}

// Kreisring - Umfang: u = 2 * pi * (r1 + r2)

void rechne_m_96_1(Form1_Zalvano& f) // u = (r1 + r2) * (pi * 2)
{
    Rechnung r(f, 1, "m_96_1");
    beschrifte(r, {cm(innerer_radius), cm(aeusserer_radius)}, cm(G::umfang));
    // The notice is put in row 4 before any input is read, so it is set whether or not the
    // condition below holds. Row 3 is taken by pi.
    r.hinweis(4, T::hinweis_r1_unter_r2);
    pi_zeile(r, 3);
    const double r1 = r.lies(1), r2 = r.lies(2);
    if (!r.bedingung(!(r1 > r2), 4, T::hinweis_r1_unter_r2)) return;
    // Both edges of the ring count, the inner and the outer circle: r1 = 3 and r2 = 5 give 8 *
    // 6.283 = 50.27.
    r.ergebnis((r1 + r2) * (zv_pi * 2.0));
}

void rechne_m_96_2(Form1_Zalvano& f) // r1 = u / (pi * 2) - r2
{
    Rechnung r(f, 1, "m_96_2");
    beschrifte(r, {cm(G::umfang), cm(aeusserer_radius)}, cm(innerer_radius));
    pi_zeile(r, 3);
    const double u = r.lies(1), r2 = r.lies(2);
    // u / (2 * pi) is the sum of both radii, so subtracting the known one leaves the other: 50.27
    // / 6.283 - 5 = 3.
    r.ergebnis(u / (zv_pi * 2.0) - r2);
}

void rechne_m_96_3(Form1_Zalvano& f) // r2 = u / (pi * 2) - r1
{
    Rechnung r(f, 1, "m_96_3");
    beschrifte(r, {cm(innerer_radius), cm(G::umfang)}, cm(aeusserer_radius));
    pi_zeile(r, 3);
    const double r1 = r.lies(1), u = r.lies(2);
    r.ergebnis(u / (zv_pi * 2.0) - r1);
}

void formel_m_96(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 3, {"u", "r1", "r2"}, {rechne_m_96_1, rechne_m_96_2, rechne_m_96_3}, "m_95_bild");
}

// Kreisring - Fläche: A = pi * (r2² - r1²)

void rechne_m_97_1(Form1_Zalvano& f) // A = (r2 * r2 - r1 * r1) * pi
{
    Rechnung r(f, 1, "m_97_1");
    beschrifte(r, {cm(innerer_radius), cm(aeusserer_radius)}, cm2(G::flaeche));
    r.hinweis(4, T::hinweis_r1_unter_r2);
    pi_zeile(r, 3);
    const double r1 = r.lies(1), r2 = r.lies(2);
    if (!r.bedingung(!(r1 > r2), 4, T::hinweis_r1_unter_r2)) return;
    // The numbers beside the values are powers of length: 2 for the area to be returned, 1 for
    // each radius. They must match the formula, which grows with the square when both radii are
    // scaled together. r1 = 3 and r2 = 5 give (25 - 9) * pi = 50.27.
    r.ergebnis(berechne_skaliert(
        2, [](double a, double b) { return (b * b - a * a) * zv_pi; }, Masszahl{r1, 1}, Masszahl{r2, 1}));
}

void rechne_m_97_2(Form1_Zalvano& f) // r1 = sqrt(r2 * r2 - A / pi)
{
    Rechnung r(f, 1, "m_97_2");
    beschrifte(r, {cm2(G::flaeche), cm(aeusserer_radius)}, cm(innerer_radius));
    pi_zeile(r, 3);
    const double A = r.lies(1), r2 = r.lies(2);
    // The lambda's a is the area (power 2) and b the outer radius (power 1), in the order of the
    // Masszahl arguments; the result is a length, hence the leading 1. A = 50.27 and r2 = 5 leave
    // 25 - 16 = 9, so r1 = 3. An area larger than the full outer disc makes the root's argument
    // negative and the result NaN.
    r.ergebnis(berechne_skaliert(
        1, [](double a, double b) { return std::sqrt(b * b - a / zv_pi); }, Masszahl{A, 2}, Masszahl{r2, 1}));
}

void rechne_m_97_3(Form1_Zalvano& f) // r2 = sqrt(A / pi + r1 * r1)
{
    Rechnung r(f, 1, "m_97_3");
    beschrifte(r, {cm(innerer_radius), cm2(G::flaeche)}, cm(aeusserer_radius));
    pi_zeile(r, 3);
    const double r1 = r.lies(1), A = r.lies(2);
    // The roles are reversed against rechne_m_97_2: a is the inner radius and b the area. r1 = 3
    // and A = 50.27 give sqrt(16 + 9) = 5.
    r.ergebnis(berechne_skaliert(
        1, [](double a, double b) { return std::sqrt(b / zv_pi + a * a); }, Masszahl{r1, 1}, Masszahl{A, 2}));
}

void formel_m_97(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 3, {"A", "r1", "r2"}, {rechne_m_97_1, rechne_m_97_2, rechne_m_97_3}, "m_95_bild");
}

// Kreisabschnitt/segment - Sehne: s = 2 * r * sin(alpha / 2)

namespace {
// Unlike the helper in kreis.cpp, this one makes the griechisch() check itself and fixes the unit
// to degrees, so callers need only the row: 2 as an input, 8 as the result.
void beschrifte_zentriwinkel_grad(Rechnung& r, int zeile)
{
    if (r.griechisch()) r.beschrifte_griechisch(zeile, "a", G::zentriwinkel, T::einheit_grad);
}
} // namespace

void rechne_m_98_1(Form1_Zalvano& f) // s = r * 2 * sin(alpha * 0,5)
{
    Rechnung r(f, 1, "m_98_1");
    r.beschrifte(1, G::radius, T::einheit_centimeter);
    beschrifte_zentriwinkel_grad(r, 2);
    r.beschrifte_ergebnis(sehne, T::einheit_centimeter);
    const double radius = r.lies(1), alpha = r.lies(2);
    // Half the angle spans half the chord, hence the factor 2. Radius 10 and 60 degrees give 20 *
    // sin(30°) = 10.
    r.ergebnis(radius * 2.0 * sin_grad(alpha * 0.5));
}

void rechne_m_98_2(Form1_Zalvano& f) // r = s / (sin(alpha * 0,5) * 2)
{
    Rechnung r(f, 1, "m_98_2");
    r.beschrifte(1, sehne, T::einheit_centimeter);
    beschrifte_zentriwinkel_grad(r, 2);
    r.beschrifte_ergebnis(G::radius, T::einheit_centimeter);
    const double s = r.lies(1), alpha = r.lies(2);
    // The sine must not be 0, which rules out angles of 0 and 360 degrees.
    r.ergebnis(s / (sin_grad(alpha * 0.5) * 2.0));
}

void rechne_m_98_3(Form1_Zalvano& f) // alpha = arcsin(s / (r * 2)) * 2
{
    Rechnung r(f, 1, "m_98_3");
    r.beschrifte(1, sehne, T::einheit_centimeter);
    r.beschrifte(2, G::radius, T::einheit_centimeter);
    beschrifte_zentriwinkel_grad(r, 8);
    const double s = r.lies(1), radius = r.lies(2);
    // The arcsine is in radians and is doubled before gradmass() turns it into degrees: s = 10 and
    // radius 10 give arcsin(0.5) * 2 = 60 degrees. s may be at most the diameter. An angle above
    // 180 degrees is not recovered, since 300 degrees has the same chord as 60.
    r.ergebnis(gradmass(berechne_arcsin(s / (radius * 2.0)) * 2.0));
}

void formel_m_98(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"s", "r", "a"}, {rechne_m_98_1, rechne_m_98_2, rechne_m_98_3}, "m_98_bild",
                    {3, "a"});
}

// Kreisabschnitt/segment - Abschnittshöhe: h = 2 * r * sin²(alpha / 4)

namespace {
// Takes alpha in degrees and returns the squared sine of a quarter of it: 120 gives sin(30°)² =
// 0.25. Both m_99_1 and m_99_2 rely on it, so they stay inverse to each other.
double sinus_quadrat_viertel(double alpha)
{
    const double s = sin_grad(alpha * 0.25);
    return s * s;
}
} // namespace

void rechne_m_99_1(Form1_Zalvano& f) // h = r * 2 * sin²(alpha * 0,25)
{
    Rechnung r(f, 1, "m_99_1");
    r.beschrifte(1, G::radius, T::einheit_centimeter);
    beschrifte_zentriwinkel_grad(r, 2);
    r.beschrifte_ergebnis(abschnittshoehe, T::einheit_centimeter);
    const double radius = r.lies(1), alpha = r.lies(2);
    // Equal to r * (1 - cos(alpha / 2)), because 1 - cos(x) is 2 * sin²(x / 2). Radius 10 and 120
    // degrees give 20 * 0.25 = 5.
    r.ergebnis(radius * 2.0 * sinus_quadrat_viertel(alpha));
}

void rechne_m_99_2(Form1_Zalvano& f) // r = h / (sin²(alpha * 0,25) * 2)
{
    Rechnung r(f, 1, "m_99_2");
    r.beschrifte(1, abschnittshoehe, T::einheit_centimeter);
    beschrifte_zentriwinkel_grad(r, 2);
    r.beschrifte_ergebnis(G::radius, T::einheit_centimeter);
    const double h = r.lies(1), alpha = r.lies(2);
    r.ergebnis(h / (sinus_quadrat_viertel(alpha) * 2.0));
}

void rechne_m_99_3(Form1_Zalvano& f) // alpha = arcsin(sqrt(h / (r * 2))) * 4
{
    Rechnung r(f, 1, "m_99_3");
    r.beschrifte(1, abschnittshoehe, T::einheit_centimeter);
    r.beschrifte(2, G::radius, T::einheit_centimeter);
    r.hinweis(4, T::hinweis_h_unter_r);
    beschrifte_zentriwinkel_grad(r, 8);
    const double h = r.lies(1), radius = r.lies(2);
    // h equal to the radius still passes and gives 180 degrees, the half circle; a larger h
    // returns without a result. This also keeps the root at or below sqrt(0.5), well inside the
    // arcsine's range, for a positive radius and h not below 0.
    if (!r.bedingung(!(h > radius), 4, T::hinweis_h_unter_r)) return;
    // The factor 4 undoes the quarter angle: h = 5 and radius 10 give sqrt(0.25) = 0.5, then 30 *
    // 4 = 120 degrees.
    r.ergebnis(gradmass(berechne_arcsin(std::sqrt(h / (radius * 2.0))) * 4.0));
}

void formel_m_99(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"h", "r", "a"}, {rechne_m_99_1, rechne_m_99_2, rechne_m_99_3}, "m_98_bild",
                    {3, "a"});
}

// Kreisabschnitt/segment - Fläche (gegeben: r, b, s, h): 2 * A = r * b - s * (r - h)

void rechne_m_100_1(Form1_Zalvano& f) // A = ((b - s) * r + s * h) * 0,5
{
    Rechnung r(f, 1, "m_100_1");
    beschrifte(r, {cm(G::radius), cm(G::kreisbogen), cm(sehne), cm(abschnittshoehe)}, cm2(G::flaeche));
    const double radius = r.lies(1), b = r.lies(2), s = r.lies(3), h = r.lies(4);
    // The heading's formula regrouped: r * b - s * (r - h) equals (b - s) * r + s * h. With r =
    // 10, b = 12, s = 11 and h = 2 the parts are 10 and 22, so A = 16.
    const double p = (b - s) * radius, q = s * h;
    r.ergebnis((p + q) * 0.5);
}

void rechne_m_100_2(Form1_Zalvano& f) // h = r + (A * 2 - r * b) / s
{
    Rechnung r(f, 1, "m_100_2");
    beschrifte(r, {cm(G::radius), cm(G::kreisbogen), cm(sehne), cm2(G::flaeche)}, cm(abschnittshoehe));
    const double radius = r.lies(1), b = r.lies(2), s = r.lies(3), A = r.lies(4);
    // With the same numbers u = 32 - 120 = -88, and 10 - 88 / 11 gives h = 2. A negative u is
    // normal here: it means the height is below the radius. s must not be 0.
    const double u = A * 2.0 - radius * b;
    r.ergebnis(radius + u / s);
}

void rechne_m_100_3(Form1_Zalvano& f) // r = (A * 2 - s * h) / (b - s)
{
    Rechnung r(f, 1, "m_100_3");
    beschrifte(r, {cm(abschnittshoehe), cm(G::kreisbogen), cm(sehne), cm2(G::flaeche)}, cm(G::radius));
    const double h = r.lies(1), b = r.lies(2), s = r.lies(3), A = r.lies(4);
    const double u = A * 2.0 - s * h;
    // Arc and chord must differ, since their difference is the divisor. The example gives (32 -
    // 22) / (12 - 11) = 10.
    r.ergebnis(u / (b - s));
}

void rechne_m_100_1_1(Form1_Zalvano& f) // b = -((h * s + A * (-2) - s * r) / r)
{
    // Passes 2 where the other three solves of m_100 pass 1.
    Rechnung r(f, 2, "m_100_1_1");
    beschrifte(r, {cm2(G::flaeche), cm(abschnittshoehe), cm(sehne), cm(G::radius)}, cm(G::kreisbogen));
    const double A = r.lies(1), h = r.lies(2), s = r.lies(3), radius = r.lies(4);
    // v is -r * b, which is why the quotient below is negated: 22 - 32 - 110 = -120, and -(-120 /
    // 10) gives b = 12.
    const double v = h * s + A * -2.0 - s * radius;
    r.ergebnis(-(v / radius));
}

void formel_m_100(Form1_Zalvano& f)
{
    // The order A, h, r, b has to match the solves beneath it, so rechne_m_100_1_1 belongs to "b".
    // The chord s is an input in all four and is not offered.
    waehle_mit_bild(f, 4, {"A", "h", "r", "b"},
                    {rechne_m_100_1, rechne_m_100_2, rechne_m_100_3, rechne_m_100_1_1}, "m_98_bild");
}

// Kreisabschnitt/segment - Fläche (gegeben: Zentriwinkel, r): A = (x - sin x) * r² / 2, x in radians

namespace {
// Row 1 the angle, row 3 pi (both Greek), the pi text on every run.
void beschrifte_winkel_und_pi(Rechnung& r)
{
    if (r.griechisch()) {
        r.beschrifte_griechisch(1, "a", G::zentriwinkel, T::einheit_grad);
        r.beschrifte_griechisch(3, "p", G::pi);
    }
    r.fest(3, T::wert_pi);
}
} // namespace

void rechne_m_101_1(Form1_Zalvano& f) // A = (x - sin x) * (r * r * 0,5)
{
    Rechnung r(f, 1, "m_101_1");
    // Radius goes to row 2, because the helper on the next line takes rows 1 and 3.
    r.beschrifte(2, G::radius, T::einheit_centimeter);
    beschrifte_winkel_und_pi(r);
    r.beschrifte_ergebnis(G::flaeche, T::einheit_quadratcentimeter);
    const double alpha = r.lies(1), radius = r.lies(2);
    const double halbes_quadrat = radius * radius * 0.5;
    const double x = bogenmass(alpha);
    // The same angle is used twice in different units: x in radians as a plain number, and alpha
    // in degrees for sin_grad(). 180 degrees and radius 2 give (3.1416 - 0) * 2 = 6.283, half of
    // the full disc.
    r.ergebnis((x - sin_grad(alpha)) * halbes_quadrat);
}

void rechne_m_101_2(Form1_Zalvano& f) // r = sqrt(A * 2 / (x - sin x))
{
    Rechnung r(f, 1, "m_101_2");
    r.beschrifte(2, G::flaeche, T::einheit_quadratcentimeter);
    beschrifte_winkel_und_pi(r);
    r.beschrifte_ergebnis(G::radius, T::einheit_centimeter);
    const double alpha = r.lies(1), A = r.lies(2);
    const double x = bogenmass(alpha);
    // Needs an angle above 0, as x - sin x is 0 there and is the divisor. A = 6.283 and 180
    // degrees give sqrt(12.566 / 3.1416) = 2.
    r.ergebnis(std::sqrt(A * 2.0 / (x - sin_grad(alpha))));
}

void formel_m_101(Form1_Zalvano& f)
{
    // No choice for the angle: x - sin x cannot be solved for x in closed form.
    waehle_mit_bild(f, 3, {"A", "r"}, {rechne_m_101_1, rechne_m_101_2}, "m_98_bild");
}
