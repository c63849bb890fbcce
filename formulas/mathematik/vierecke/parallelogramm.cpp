// Vierecke Parallelogramm: Diagonalen, Umfang, Fläche aus Seite und Höhe, Fläche aus zwei Seiten und Winkel.
#include "formulas/mathematik/geometrieformel.h"
#include "formulas/mathematik/vierecke/vierecke.h"

#include <cmath>
#include <string>

namespace T = Texttabelle;
namespace G = Geometrietexte;
using namespace Geometrieformel;

namespace {
const char* const hoehe_a = "ha - Höhe";

// Die eine Diagonale aus den Seiten und der anderen Diagonale: sqrt((a² + b²) * 2 - d²).
double diagonale(double a, double b, double d)
{
    return berechne_wurzel_aus_quadraten(
        [](double x, double y, double z) { return (x * x + y * y) * 2.0 - z * z; }, a, b, d);
}

// Die eine Seite aus den Diagonalen und der anderen Seite: sqrt((e² + f²) * 0,5 - s²).
double seite(double e, double f_, double s)
{
    return berechne_wurzel_aus_quadraten(
        [](double x, double y, double z) { return (x * x + y * y) * 0.5 - z * z; }, e, f_, s);
}
} // namespace

// Vierecke Parallelogramm - Diagonalen: e² + f² = 2 * (a² + b²)

void rechne_m_78_1(Form1_Zalvano& f) // e = sqrt((a² + b²) * 2 - f²)
{
    Rechnung r(f, 1, "m_78_1");
    beschrifte(r, {cm(G::seite_a), cm(G::seite_b), cm(G::diagonale_f)}, cm(G::diagonale_e));
    const double a = r.lies(1), b = r.lies(2), f_ = r.lies(3);
    r.ergebnis(diagonale(a, b, f_));
}

void rechne_m_78_2(Form1_Zalvano& f) // f = sqrt((a² + b²) * 2 - e²)
{
    Rechnung r(f, 1, "m_78_2");
    beschrifte(r, {cm(G::seite_a), cm(G::seite_b), cm(G::diagonale_e)}, cm(G::diagonale_f));
    const double a = r.lies(1), b = r.lies(2), e = r.lies(3);
    r.ergebnis(diagonale(a, b, e));
}

void rechne_m_78_3(Form1_Zalvano& f) // a = sqrt((e² + f²) * 0,5 - b²)
{
    Rechnung r(f, 1, "m_78_3");
    beschrifte(r, {cm(G::diagonale_e), cm(G::seite_b), cm(G::diagonale_f)}, cm(G::seite_a));
    const double e = r.lies(1), b = r.lies(2), f_ = r.lies(3);
    r.ergebnis(seite(e, f_, b));
}

void rechne_m_78_4(Form1_Zalvano& f) // b = sqrt((e² + f²) * 0,5 - a²)
{
    Rechnung r(f, 1, "m_78_4");
    beschrifte(r, {cm(G::diagonale_e), cm(G::seite_a), cm(G::diagonale_f)}, cm(G::seite_b));
    const double e = r.lies(1), a = r.lies(2), f_ = r.lies(3);
    r.ergebnis(seite(e, f_, a));
}

void formel_m_78(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 3, {"e", "f", "a", "b"}, {rechne_m_78_1, rechne_m_78_2, rechne_m_78_3, rechne_m_78_4},
                    "m_78_bild");
}

// Vierecke Parallelogramm - Umfang: u = 2 * a + 2 * b

void rechne_m_79_1(Form1_Zalvano& f) // u = a * 2 + b * 2
{
    Rechnung r(f, 1, "m_79_1");
    beschrifte(r, {cm(G::seite_a), cm(G::seite_b)}, cm(G::umfang));
    const double a = r.lies(1), b = r.lies(2);
    r.ergebnis(a * 2.0 + b * 2.0);
}

void rechne_m_79_2(Form1_Zalvano& f) // a = u * 0,5 - b
{
    Rechnung r(f, 1, "m_79_2");
    beschrifte(r, {cm(G::umfang), cm(G::seite_b)}, cm(G::seite_a));
    const double u = r.lies(1), b = r.lies(2);
    r.ergebnis(u * 0.5 - b);
}

void rechne_m_79_3(Form1_Zalvano& f) // b = u * 0,5 - a
{
    Rechnung r(f, 1, "m_79_3");
    beschrifte(r, {cm(G::seite_a), cm(G::umfang)}, cm(G::seite_b));
    const double a = r.lies(1), u = r.lies(2);
    r.ergebnis(u * 0.5 - a);
}

void formel_m_79(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"u", "a", "b"}, {rechne_m_79_1, rechne_m_79_2, rechne_m_79_3}, "m_78_bild");
}

// Vierecke Parallelogramm - Fläche (gegeben: Seite a, Höhe h): A = a * ha

void rechne_m_80_1(Form1_Zalvano& f) // A = a * ha
{
    Rechnung r(f, 1, "m_80_1");
    beschrifte(r, {cm(G::seite_a), cm(hoehe_a)}, cm2(G::flaeche));
    const double a = r.lies(1), ha = r.lies(2);
    r.ergebnis(a * ha);
}

void rechne_m_80_2(Form1_Zalvano& f) // a = A / ha
{
    Rechnung r(f, 1, "m_80_2");
    beschrifte(r, {cm2(G::flaeche), cm(hoehe_a)}, cm(G::seite_a));
    const double A = r.lies(1), ha = r.lies(2);
    r.ergebnis(A / ha);
}

void rechne_m_80_3(Form1_Zalvano& f) // ha = A / a
{
    Rechnung r(f, 1, "m_80_3");
    beschrifte(r, {cm2(G::flaeche), cm(G::seite_a)}, cm(hoehe_a));
    const double A = r.lies(1), a = r.lies(2);
    r.ergebnis(A / a);
}

void formel_m_80(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"A", "a", "ha"}, {rechne_m_80_1, rechne_m_80_2, rechne_m_80_3}, "m_78_bild");
}

// Vierecke Parallelogramm - Fläche (gegeben: 2 Seiten,1 Winkel): A = a * b * sin(alpha)

namespace {
// Rows 1 and 2 as given, the angle alpha (degrees) in row 3, the radian note in row 4.
void beschrifte_seiten_winkel(Rechnung& r, Zeile zeile_1, Zeile zeile_2, Zeile ergebnis)
{
    r.beschrifte(1, zeile_1.text, zeile_1.einheit);
    r.beschrifte(2, zeile_2.text, zeile_2.einheit);
    if (r.griechisch()) r.beschrifte_griechisch(3, "a", G::winkel, T::einheit_grad);
    r.hinweis(4, notiz_parameter_in_bogenmass());
    r.beschrifte_ergebnis(ergebnis.text, ergebnis.einheit);
}
} // namespace

void rechne_m_81_1(Form1_Zalvano& f) // A = (a * b) * sin(alpha)
{
    Rechnung r(f, 1, "m_81_1");
    beschrifte_seiten_winkel(r, cm(G::seite_a), cm(G::seite_b), cm2(G::flaeche));
    const double a = r.lies(1), b = r.lies(2), alpha = r.lies(3);
    r.ergebnis(a * b * sin_grad(alpha));
}

void rechne_m_81_2(Form1_Zalvano& f) // a = A / (sin(alpha) * b)
{
    Rechnung r(f, 1, "m_81_2");
    beschrifte_seiten_winkel(r, cm2(G::flaeche), cm(G::seite_b), cm(G::seite_a));
    const double A = r.lies(1), b = r.lies(2), alpha = r.lies(3);
    r.ergebnis(A / (sin_grad(alpha) * b));
}

void rechne_m_81_3(Form1_Zalvano& f) // b = A / (sin(alpha) * a)
{
    Rechnung r(f, 1, "m_81_3");
    beschrifte_seiten_winkel(r, cm2(G::flaeche), cm(G::seite_a), cm(G::seite_b));
    const double A = r.lies(1), a = r.lies(2), alpha = r.lies(3);
    r.ergebnis(A / (sin_grad(alpha) * a));
}

void rechne_m_81_1_1(Form1_Zalvano& f) // alpha = arcsin(A / (a * b))
{
    Rechnung r(f, 2, "m_81_1_1");
    r.beschrifte(1, G::flaeche, T::einheit_quadratcentimeter);
    r.beschrifte(2, G::seite_a, T::einheit_centimeter);
    r.beschrifte(3, G::seite_b, T::einheit_centimeter);
    r.hinweis(4, notiz_ergebnis_in_grad());
    if (r.griechisch()) r.beschrifte_griechisch(8, "a", G::winkel, T::einheit_grad);
    const double A = r.lies(1), a = r.lies(2), b = r.lies(3);
    r.ergebnis(gradmass(berechne_arcsin(A / (a * b))));
}

void formel_m_81(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 3, {"A", "a", "b", "a"},
                    {rechne_m_81_1, rechne_m_81_2, rechne_m_81_3, rechne_m_81_1_1}, "m_78_bild", {4, "a"});
}
