// Regelmäßige Vielecke (n-Ecke): Zentriwinkel, Umfang / Seitenlänge, Fläche.
#include "formulas/mathematik/geometrieformel.h"
#include "formulas/mathematik/koerper/koerper.h"

namespace T = Texttabelle;
namespace G = Geometrietexte;
using namespace Geometrieformel;

namespace {
// A count, so it is passed through ohne_einheit where the lengths get cm. It is still handled as a
// double and not rounded.
const char* const anzahl_ecken = "n - Anzahl der Ecken";
const char* const inkreisradius = "r1 - Inkreisradius";
} // namespace

// Regelmäßige Vielecke (n-Ecke) - Zentriwinkel: alpha = 360 / n

void rechne_m_102_1(Form1_Zalvano& f) // alpha = 360 / n
{
    Rechnung r(f, 1, "m_102_1");
    r.beschrifte(1, anzahl_ecken);
    // Alpha is the result here, so its label goes to row 8 and there is no beschrifte_ergebnis
    // call. The label depends on griechisch(), the calculation does not: n = 6 gives 60 degrees
    // either way.
    if (r.griechisch()) r.beschrifte_griechisch(8, "a", G::zentriwinkel, T::einheit_grad);
    const double n = r.lies(1);
    r.ergebnis(360.0 / n);
}

void rechne_m_102_2(Form1_Zalvano& f) // n = 360 / alpha
{
    Rechnung r(f, 1, "m_102_2");
    // As an input alpha takes row 1, the row read below whether or not the label was set.
    if (r.griechisch()) r.beschrifte_griechisch(1, "a", G::zentriwinkel, T::einheit_grad);
    r.beschrifte_ergebnis(anzahl_ecken);
    const double alpha = r.lies(1);
    // 72 degrees give 5 corners; 50 degrees give 7.2, an angle that no regular polygon has.
    r.ergebnis(360.0 / alpha);
}

void formel_m_102(Form1_Zalvano& f)
{
    // The "a" in this list stands for alpha, not for the side a as in formel_m_103. The extra {1,
    // "a"} repeats that entry's position and letter; the other two choosers do not pass it.
    waehle_mit_bild(f, 1, {"a", "n"}, {rechne_m_102_1, rechne_m_102_2}, "m_102_bild", {1, "a"});
}

// Regelmäßige Vielecke (n-Ecke) - Umfang / Seitenlänge: u = n * a

void rechne_m_103_1(Form1_Zalvano& f) // u = n * a
{
    Rechnung r(f, 1, "m_103_1");
    beschrifte(r, {ohne_einheit(anzahl_ecken), cm(G::seite_a)}, cm(G::umfang));
    const double n = r.lies(1), a = r.lies(2);
    r.ergebnis(n * a);
}

void rechne_m_103_2(Form1_Zalvano& f) // n = u / a
{
    Rechnung r(f, 1, "m_103_2");
    beschrifte(r, {cm(G::umfang), cm(G::seite_a)}, ohne_einheit(anzahl_ecken));
    const double u = r.lies(1), a = r.lies(2);
    // A perimeter of 30 with sides of 5 gives 6 corners; lengths that do not fit together give a
    // fraction.
    r.ergebnis(u / a);
}

void rechne_m_103_3(Form1_Zalvano& f) // a = u / n
{
    Rechnung r(f, 1, "m_103_3");
    beschrifte(r, {cm(G::umfang), ohne_einheit(anzahl_ecken)}, cm(G::seite_a));
    const double u = r.lies(1), n = r.lies(2);
    r.ergebnis(u / n);
}

void formel_m_103(Form1_Zalvano& f)
{
    // The 2 equals the number of rows each variant reads. The picture is the one of formel_m_102,
    // since the body is the same.
    waehle_mit_bild(f, 2, {"u", "n", "a"}, {rechne_m_103_1, rechne_m_103_2, rechne_m_103_3}, "m_102_bild");
}

// Regelmäßige Vielecke (n-Ecke) - Fläche: A = n * a * r1 / 2

void rechne_m_104_1(Form1_Zalvano& f) // A = n * 0,5 * a * r1
{
    Rechnung r(f, 1, "m_104_1");
    beschrifte(r, {ohne_einheit(anzahl_ecken), cm(G::seite_a), cm(inkreisradius)}, cm2(G::flaeche));
    const double n = r.lies(1), a = r.lies(2), r1 = r.lies(3);
    // The polygon is split into n triangles with base a and height r1. For a square of side 2, r1
    // is 1 and the area 4 * 0.5 * 2 * 1 = 4.
    r.ergebnis(n * 0.5 * a * r1);
}

void rechne_m_104_1_1(Form1_Zalvano& f) // n = A * 2 / (a * r1)
{
    Rechnung r(f, 2, "m_104_1_1");
    beschrifte(r, {cm2(G::flaeche), cm(G::seite_a), cm(inkreisradius)}, ohne_einheit(anzahl_ecken));
    const double A = r.lies(1), a = r.lies(2), r1 = r.lies(3);
    const double produkt = a * r1;
    // The factor 0.5 is moved over as a 2: with the same square, 4 * 2 / (2 * 1) = 4 corners.
    r.ergebnis(A * 2.0 / produkt);
}

void rechne_m_104_2(Form1_Zalvano& f) // a = A / (n * 0,5 * r1)
{
    Rechnung r(f, 1, "m_104_2");
    // The area stands in row 2 here, not in row 1 as in rechne_m_104_1_1; labels and reads must
    // keep the same order.
    beschrifte(r, {ohne_einheit(anzahl_ecken), cm2(G::flaeche), cm(inkreisradius)}, cm(G::seite_a));
    const double n = r.lies(1), A = r.lies(2), r1 = r.lies(3);
    r.ergebnis(A / (n * 0.5 * r1));
}

void rechne_m_104_3(Form1_Zalvano& f) // r1 = A / (n * 0,5 * a)
{
    Rechnung r(f, 1, "m_104_3");
    beschrifte(r, {ohne_einheit(anzahl_ecken), cm2(G::flaeche), cm(G::seite_a)}, cm(inkreisradius));
    const double n = r.lies(1), A = r.lies(2), a = r.lies(3);
    // The divisor is half the perimeter: 4 / (4 * 0.5 * 2) = 1 for the square. If n or a is 0, the
    // result is inf or nan.
    r.ergebnis(A / (n * 0.5 * a));
}

void formel_m_104(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 3, {"A", "n", "a", "r1"},
                    {rechne_m_104_1, rechne_m_104_1_1, rechne_m_104_2, rechne_m_104_3}, "m_102_bild");
}
