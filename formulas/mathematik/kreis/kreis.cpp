// Kreis: Umfang, Fläche, Radius <-> Durchmesser, Sehnentangentenwinkel, Kreisbogen und Kreissektor in
// Bogenmaß und in Grad.
#include "formulas/mathematik/kreis/kreis.h"
#include "formulas/mathematik/geometrieformel.h"

#include <cmath>

namespace T = Texttabelle;
namespace G = Geometrietexte;
using namespace Geometrieformel;

namespace {
// Begins with " - " because the Greek letter is handed over separately. Both solves of m_90 share
// this text, once for the result row and once for the input row.
const char* const sehnentangentenwinkel = " - Sehnentangentenwinkel";

// The centre angle carries the letter a in m_91 to m_94, while m_90 labels it b. The unit is a
// parameter because it is radians in some formulas and degrees in others; zeile is 2 for an input
// and 8 for the result. Nothing is checked here: each caller asks r.griechisch() first.
void beschrifte_zentriwinkel(Rechnung& r, int zeile, const char* einheit)
{
    r.beschrifte_griechisch(zeile, "a", G::zentriwinkel, einheit);
}
} // namespace

// Kreis - Umfang (Kreisumfang, gegeben: Kreisdurchmesser): u = pi * d

void rechne_m_87_1(Form1_Zalvano& f) // u = pi * d
{
    Rechnung r(f, 1, "m_87_1");
    // The order in the braces fixes the rows: the first entry labels row 1, which lies(1) reads
    // below. Reordering such a list means changing the lies() numbers as well.
    beschrifte(r, {cm(G::durchmesser)}, cm(G::umfang));
    // Row 2 only shows pi. The calculation takes zv_pi and reads nothing back from this row; d =
    // 10 gives 31.42.
    pi_zeile(r, 2);
    const double d = r.lies(1);
    r.ergebnis(zv_pi * d);
}

void rechne_m_87_2(Form1_Zalvano& f) // d = u / pi
{
    Rechnung r(f, 1, "m_87_2");
    r.beschrifte(1, G::umfang, T::einheit_centimeter);
    pi_zeile(r, 2);
    r.beschrifte_ergebnis(G::durchmesser, T::einheit_centimeter);
    const double u = r.lies(1);
    r.ergebnis(u / zv_pi);
}

void formel_m_87(Form1_Zalvano& f)
{
    // Names and solves pair up by position, "u" with rechne_m_87_1 and "d" with rechne_m_87_2, so
    // both lists must keep the same order. The 2 matches the rows filled above the result: one
    // input plus pi.
    waehle_mit_bild(f, 2, {"u", "d"}, {rechne_m_87_1, rechne_m_87_2}, "m_87_bild");
}

// Kreis - Fläche (Kreisfläche, gegeben: Kreisdurchmesser): A = pi * r², with the radius

void rechne_m_88_1(Form1_Zalvano& f) // A = r * r * pi
{
    Rechnung r(f, 1, "m_88_1");
    beschrifte(r, {cm(G::radius)}, cm2(G::flaeche));
    pi_zeile(r, 2);
    const double radius = r.lies(1);
    r.ergebnis(radius * radius * zv_pi);
}

void rechne_m_88_2(Form1_Zalvano& f) // r = sqrt(A / pi)
{
    Rechnung r(f, 1, "m_88_2");
    beschrifte(r, {cm2(G::flaeche)}, cm(G::radius));
    pi_zeile(r, 2);
    const double A = r.lies(1);
    // Undoes rechne_m_88_1: A = 28.27 leaves 9 under the root and gives 3. A negative A makes
    // std::sqrt yield NaN, which is passed on to ergebnis().
    r.ergebnis(std::sqrt(A / zv_pi));
}

void formel_m_88(Form1_Zalvano& f)
{
    // m_87, m_88 and m_89 share the picture m_87_bild, so replacing it changes all three.
    waehle_mit_bild(f, 2, {"A", "r"}, {rechne_m_88_1, rechne_m_88_2}, "m_87_bild");
}

// Kreis - Radius <-> Durchmesser: d = 2 * r

void rechne_m_89_1(Form1_Zalvano& f) // d = r * 2
{
    Rechnung r(f, 1, "m_89_1");
    beschrifte(r, {cm(G::radius)}, cm(G::durchmesser));
    const double radius = r.lies(1);
    r.ergebnis(radius * 2.0);
}

void rechne_m_89_2(Form1_Zalvano& f) // r = d * 0,5
{
    Rechnung r(f, 1, "m_89_2");
    beschrifte(r, {cm(G::durchmesser)}, cm(G::radius));
    const double d = r.lies(1);
    r.ergebnis(d * 0.5);
}

void formel_m_89(Form1_Zalvano& f)
{
    // The row number is 1 here because neither solve has a pi row next to its single input.
    waehle_mit_bild(f, 1, {"d", "r"}, {rechne_m_89_1, rechne_m_89_2}, "m_87_bild");
}

// Kreis - Sehnentangentenwinkel / Zentriwinkel: alpha = beta / 2

void rechne_m_90_1(Form1_Zalvano& f) // alpha = beta * 0,5
{
    Rechnung r(f, 1, "m_90_1");
    // Both labels are Greek, so all labelling depends on this check. Reading and computing stay
    // outside it and run either way: beta = 80 gives 40.
    if (r.griechisch()) {
        r.beschrifte_griechisch(1, "b", G::zentriwinkel, T::einheit_grad);
        r.beschrifte_griechisch(8, "a", sehnentangentenwinkel, T::einheit_grad);
    }
    const double beta = r.lies(1);
    r.ergebnis(beta * 0.5);
}

void rechne_m_90_2(Form1_Zalvano& f) // beta = alpha * 2
{
    Rechnung r(f, 1, "m_90_2");
    if (r.griechisch()) {
        // The rows are swapped against rechne_m_90_1: b now belongs to the result in row 8 and a
        // to the input in row 1.
        r.beschrifte_griechisch(8, "b", G::zentriwinkel, T::einheit_grad);
        r.beschrifte_griechisch(1, "a", sehnentangentenwinkel, T::einheit_grad);
    }
    const double alpha = r.lies(1);
    r.ergebnis(alpha * 2.0);
}

void formel_m_90(Form1_Zalvano& f)
{
    // Both choices are Greek letters, so the options are set one by one: 1 and 2 for the solves, 3
    // for the picture. The last argument matches that count of three.
    Formel h(f, 1, 3);
    h.nach_griechisch(1, "a");
    h.nach_griechisch(2, "b");
    h.option(3, T::option_bild);
    h.waehle({rechne_m_90_1, rechne_m_90_2});
    // waehle() receives two solves for three options, so option 3 has no function behind it and is
    // handled here.
    if (gewaehlte_option(f) == 3) zeige_uebersichtsbild(f, 1, "m_90_bild");
}

// Kreis - Kreisbogen (Bogenmaß) (gegeben: Winkel, Radius): b = r * alpha

void rechne_m_91_1(Form1_Zalvano& f) // b = r * alpha
{
    Rechnung r(f, 1, "m_91_1");
    r.beschrifte(1, G::radius, T::einheit_centimeter);
    if (r.griechisch()) beschrifte_zentriwinkel(r, 2, T::einheit_bogenmass);
    r.beschrifte_ergebnis(G::kreisbogen, T::einheit_centimeter);
    // Declarators are evaluated from left to right, so row 1 is read before row 2.
    const double radius = r.lies(1), alpha = r.lies(2);
    // The plain product holds only for alpha in radians: radius 10 and alpha 0.5 give 5. Angles in
    // degrees belong to m_92.
    r.ergebnis(radius * alpha);
}

void rechne_m_91_2(Form1_Zalvano& f) // r = b / alpha
{
    Rechnung r(f, 1, "m_91_2");
    r.beschrifte(1, G::kreisbogen, T::einheit_centimeter);
    if (r.griechisch()) beschrifte_zentriwinkel(r, 2, T::einheit_bogenmass);
    r.beschrifte_ergebnis(G::radius, T::einheit_centimeter);
    const double b = r.lies(1), alpha = r.lies(2);
    // alpha must not be 0, since it is the divisor; b = 5 and alpha = 0.5 lead back to 10.
    r.ergebnis(b / alpha);
}

void rechne_m_91_3(Form1_Zalvano& f) // alpha = b / r
{
    Rechnung r(f, 1, "m_91_3");
    r.beschrifte(1, G::radius, T::einheit_centimeter);
    // The arc is in row 2 here but in row 1 of rechne_m_91_2, so lies() numbers cannot be copied
    // between the two.
    r.beschrifte(2, G::kreisbogen, T::einheit_centimeter);
    if (r.griechisch()) beschrifte_zentriwinkel(r, 8, T::einheit_bogenmass);
    const double radius = r.lies(1), b = r.lies(2);
    r.ergebnis(b / radius);
}

void formel_m_91(Form1_Zalvano& f)
{
    // {3, "a"} refers to the third choice, the angle, and must move along if the order of the list
    // changes.
    waehle_mit_bild(f, 2, {"b", "r", "a"}, {rechne_m_91_1, rechne_m_91_2, rechne_m_91_3}, "m_91_bild",
                    {3, "a"});
}

// Kreis - Kreisbogen (Grad) (gegeben: Winkel, Radius): b = 2 * pi * r * alpha / 360

namespace {
// The angle row (zeile; 8 for the result) and the pi row 3, both Greek, then the pi text.
void beschrifte_grad_und_pi(Rechnung& r, int zeile)
{
    if (r.griechisch()) {
        beschrifte_zentriwinkel(r, zeile, T::einheit_grad);
        r.beschrifte_griechisch(3, "p", G::pi);
    }
    // Stays outside the check, so the pi text is set on every call while the two Greek labels are
    // conditional.
    r.fest(3, T::wert_pi);
}
} // namespace

void rechne_m_92_1(Form1_Zalvano& f) // b = r * 2 * pi * alpha / 360
{
    Rechnung r(f, 1, "m_92_1");
    r.beschrifte(1, G::radius, T::einheit_centimeter);
    beschrifte_grad_und_pi(r, 2);
    r.beschrifte_ergebnis(G::kreisbogen, T::einheit_centimeter);
    const double radius = r.lies(1), alpha = r.lies(2);
    // alpha / 360 is the share of the full circumference: radius 10 and 90 degrees give 62.83 / 4
    // = 15.71.
    r.ergebnis(radius * 2.0 * zv_pi * alpha / 360.0);
}

void rechne_m_92_2(Form1_Zalvano& f) // r = b * 360 / (alpha * pi * 2)
{
    Rechnung r(f, 1, "m_92_2");
    r.beschrifte(1, G::kreisbogen, T::einheit_centimeter);
    beschrifte_grad_und_pi(r, 2);
    r.beschrifte_ergebnis(G::radius, T::einheit_centimeter);
    const double b = r.lies(1), alpha = r.lies(2);
    r.ergebnis(b * 360.0 / (alpha * zv_pi * 2.0));
}

void rechne_m_92_3(Form1_Zalvano& f) // alpha = b * 360 / (r * pi * 2)
{
    Rechnung r(f, 1, "m_92_3");
    r.beschrifte(1, G::radius, T::einheit_centimeter);
    r.beschrifte(2, G::kreisbogen, T::einheit_centimeter);
    beschrifte_grad_und_pi(r, 8);
    const double radius = r.lies(1), b = r.lies(2);
    r.ergebnis(b * 360.0 / (radius * zv_pi * 2.0));
}

void formel_m_92(Form1_Zalvano& f)
{
    // 3 instead of the 2 in m_91, because the pi row comes after the two inputs.
    waehle_mit_bild(f, 3, {"b", "r", "a"}, {rechne_m_92_1, rechne_m_92_2, rechne_m_92_3}, "m_91_bild",
                    {3, "a"});
}

// Kreis - Fläche Kreissektor (Bogenmaß): A = r² * alpha / 2

void rechne_m_93_1(Form1_Zalvano& f) // A = r * r * alpha * 0,5
{
    Rechnung r(f, 1, "m_93_1");
    r.beschrifte(1, G::radius, T::einheit_centimeter);
    if (r.griechisch()) beschrifte_zentriwinkel(r, 2, T::einheit_bogenmass);
    r.beschrifte_ergebnis(G::flaeche, T::einheit_quadratcentimeter);
    const double radius = r.lies(1), alpha = r.lies(2);
    // Half of radius times arc, with the arc being radius * alpha: radius 4 and alpha 0.5 give 4.
    r.ergebnis(radius * radius * alpha * 0.5);
}

void rechne_m_93_2(Form1_Zalvano& f) // r = sqrt(A * 2 / alpha)
{
    Rechnung r(f, 1, "m_93_2");
    r.beschrifte(1, G::flaeche, T::einheit_quadratcentimeter);
    if (r.griechisch()) beschrifte_zentriwinkel(r, 2, T::einheit_bogenmass);
    r.beschrifte_ergebnis(G::radius, T::einheit_centimeter);
    const double A = r.lies(1), alpha = r.lies(2);
    // alpha must be above 0 for a positive area; A = 4 and alpha = 0.5 leave 16 under the root, so
    // the radius is 4.
    r.ergebnis(std::sqrt(A * 2.0 / alpha));
}

void rechne_m_93_3(Form1_Zalvano& f) // alpha = A * 2 / (r * r)
{
    Rechnung r(f, 1, "m_93_3");
    r.beschrifte(1, G::radius, T::einheit_centimeter);
    r.beschrifte(2, G::flaeche, T::einheit_quadratcentimeter);
    if (r.griechisch()) beschrifte_zentriwinkel(r, 8, T::einheit_bogenmass);
    const double radius = r.lies(1), A = r.lies(2);
    r.ergebnis(A * 2.0 / (radius * radius));
}

void formel_m_93(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"A", "r", "a"}, {rechne_m_93_1, rechne_m_93_2, rechne_m_93_3}, "m_91_bild",
                    {3, "a"});
}

// Kreis - Fläche Kreissektor (Grad): A = r² * pi * alpha / 360

void rechne_m_94_1(Form1_Zalvano& f) // A = r * r * pi * alpha / 360
{
    Rechnung r(f, 1, "m_94_1");
    r.beschrifte(1, G::radius, T::einheit_centimeter);
    beschrifte_grad_und_pi(r, 2);
    r.beschrifte_ergebnis(G::flaeche, T::einheit_quadratcentimeter);
    const double radius = r.lies(1), alpha = r.lies(2);
    // The share of the full disc: radius 6 and 60 degrees give 113.1 / 6 = 18.85.
    r.ergebnis(radius * radius * zv_pi * alpha / 360.0);
}

void rechne_m_94_2(Form1_Zalvano& f) // r = sqrt(A * 360 / (alpha * pi))
{
    Rechnung r(f, 1, "m_94_2");
    r.beschrifte(1, G::flaeche, T::einheit_quadratcentimeter);
    beschrifte_grad_und_pi(r, 2);
    r.beschrifte_ergebnis(G::radius, T::einheit_centimeter);
    const double A = r.lies(1), alpha = r.lies(2);
    r.ergebnis(std::sqrt(A * 360.0 / (alpha * zv_pi)));
}

void rechne_m_94_3(Form1_Zalvano& f) // alpha = A * 360 / (r * r * pi)
{
    Rechnung r(f, 1, "m_94_3");
    r.beschrifte(1, G::radius, T::einheit_centimeter);
    r.beschrifte(2, G::flaeche, T::einheit_quadratcentimeter);
    beschrifte_grad_und_pi(r, 8);
    const double radius = r.lies(1), A = r.lies(2);
    // The radius enters squared and must not be 0. A = 18.85 and radius 6 give back 60 degrees.
    r.ergebnis(A * 360.0 / (radius * radius * zv_pi));
}

void formel_m_94(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 3, {"A", "r", "a"}, {rechne_m_94_1, rechne_m_94_2, rechne_m_94_3}, "m_91_bild",
                    {3, "a"});
}
