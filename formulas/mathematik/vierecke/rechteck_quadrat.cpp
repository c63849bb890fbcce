// Vierecke Rechteck, Quadrat (Diagonalen, Flächen) und Rhombus (Raute) - Diagonalen.
#include "formulas/mathematik/vierecke/rechteck_quadrat.h"

#include "formulas/mathematik/geometrieformel.h"

#include <cmath>

namespace G = Geometrietexte;
using namespace Geometrieformel;

namespace {
// Both diagonals of a rectangle and of a square are equal.
constexpr const char* diagonale_ef = "e = f - Diagonale";

template <typename Rechenweg>
void rechne_eins(Form1_Zalvano& f, const char* kennung, Zeile z1, Zeile erg, Rechenweg weg)
{
    Rechnung r(f, 1, kennung);
    beschrifte(r, {z1}, erg);
    const double x = r.lies(1);
    r.ergebnis(weg(x));
}

template <typename Rechenweg>
void rechne_zwei(Form1_Zalvano& f, const char* kennung, Zeile z1, Zeile z2, Zeile erg, Rechenweg weg)
{
    Rechnung r(f, 1, kennung);
    beschrifte(r, {z1, z2}, erg);
    const double x1 = r.lies(1), x2 = r.lies(2);
    r.ergebnis(weg(x1, x2));
}

// Rhombus: die eine Diagonale aus der anderen und der Seite, sqrt((a * a) * 4 - d * d).
double andere_diagonale(double d, double a)
{
    return berechne_wurzel_aus_quadraten([](double x, double y) { return y * y * 4.0 - x * x; }, d, a);
}
} // namespace

// Rechteck - Diagonalen

void rechne_m_64_1(Form1_Zalvano& f) // e = sqrt(a * a + b * b)
{
    rechne_zwei(f, "m_64_1", cm(G::seite_a), cm(G::seite_b), cm(diagonale_ef), berechne_hypotenuse);
}

void rechne_m_64_2(Form1_Zalvano& f) // a = sqrt(e * e - b * b)
{
    rechne_zwei(f, "m_64_2", cm(diagonale_ef), cm(G::seite_b), cm(G::seite_a), berechne_kathete);
}

void rechne_m_64_3(Form1_Zalvano& f) // b = sqrt(e * e - a * a)
{
    rechne_zwei(f, "m_64_3", cm(diagonale_ef), cm(G::seite_a), cm(G::seite_b), berechne_kathete);
}

void formel_m_64(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"e/f", "a", "b"}, {rechne_m_64_1, rechne_m_64_2, rechne_m_64_3}, "m_64_bild");
}

// Rechteck - Umfang

void rechne_m_65_1(Form1_Zalvano& f) // u = a * 2 + b * 2
{
    rechne_zwei(f, "m_65_1", cm(G::seite_a), cm(G::seite_b), cm(G::umfang),
                [](double a, double b) { return a * 2.0 + b * 2.0; });
}

void rechne_m_65_2(Form1_Zalvano& f) // a = (u - b * 2) * 0,5
{
    rechne_zwei(f, "m_65_2", cm(G::umfang), cm(G::seite_b), cm(G::seite_a),
                [](double u, double b) { return (u - b * 2.0) * 0.5; });
}

void rechne_m_65_3(Form1_Zalvano& f) // b = (u - a * 2) * 0,5
{
    rechne_zwei(f, "m_65_3", cm(G::umfang), cm(G::seite_a), cm(G::seite_b),
                [](double u, double a) { return (u - a * 2.0) * 0.5; });
}

void formel_m_65(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"u", "a", "b"}, {rechne_m_65_1, rechne_m_65_2, rechne_m_65_3}, "m_64_bild");
}

// Rechteck - Fläche

void rechne_m_66_1(Form1_Zalvano& f) // A = a * b
{
    rechne_zwei(f, "m_66_1", cm(G::seite_a), cm(G::seite_b), cm2(G::flaeche),
                [](double a, double b) { return a * b; });
}

void rechne_m_66_2(Form1_Zalvano& f) // a = A / b
{
    rechne_zwei(f, "m_66_2", cm2(G::flaeche), cm(G::seite_b), cm(G::seite_a),
                [](double A, double b) { return A / b; });
}

void rechne_m_66_3(Form1_Zalvano& f) // b = A / a
{
    rechne_zwei(f, "m_66_3", cm2(G::flaeche), cm(G::seite_a), cm(G::seite_b),
                [](double A, double a) { return A / a; });
}

void formel_m_66(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"A", "a", "b"}, {rechne_m_66_1, rechne_m_66_2, rechne_m_66_3}, "m_64_bild");
}

// Quadrat - Diagonalen

void rechne_m_67_1(Form1_Zalvano& f) // e = sqrt(2) * a
{
    rechne_eins(f, "m_67_1", cm(G::seite_a), cm(diagonale_ef), [](double a) { return std::sqrt(2.0) * a; });
}

void rechne_m_67_2(Form1_Zalvano& f) // a = e / sqrt(2)
{
    rechne_eins(f, "m_67_2", cm(diagonale_ef), cm(G::seite_a), [](double e) { return e / std::sqrt(2.0); });
}

void formel_m_67(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 1, {"e/f", "a"}, {rechne_m_67_1, rechne_m_67_2}, "m_67_bild");
}

// Quadrat - Fläche (gegeben: Seite a)

void rechne_m_69_1(Form1_Zalvano& f) // A = a * a
{
    rechne_eins(f, "m_69_1", cm(G::seite_a), cm2(G::flaeche), [](double a) { return a * a; });
}

void rechne_m_69_2(Form1_Zalvano& f) // a = sqrt(A)
{
    rechne_eins(f, "m_69_2", cm2(G::flaeche), cm(G::seite_a), [](double A) { return std::sqrt(A); });
}

void formel_m_69(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 1, {"A", "a"}, {rechne_m_69_1, rechne_m_69_2}, "m_67_bild");
}

// Quadrat - Fläche (gegeben: Diagonale e / f)

void rechne_m_70_1(Form1_Zalvano& f) // A = (e * e) * 0,5
{
    rechne_eins(f, "m_70_1", cm(diagonale_ef), cm2(G::flaeche), [](double e) { return e * e * 0.5; });
}

void rechne_m_70_2(Form1_Zalvano& f) // e = sqrt(A * 2)
{
    rechne_eins(f, "m_70_2", cm2(G::flaeche), cm(diagonale_ef), [](double A) { return std::sqrt(A * 2.0); });
}

void formel_m_70(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 1, {"A", "e/f"}, {rechne_m_70_1, rechne_m_70_2}, "m_67_bild");
}

// Rhombus (Raute) - Diagonalen

void rechne_m_71_1(Form1_Zalvano& f) // e = sqrt((a * a) * 4 - f * f)
{
    rechne_zwei(f, "m_71_1", cm(G::diagonale_f), cm(G::seite_a), cm(G::diagonale_e), andere_diagonale);
}

void rechne_m_71_2(Form1_Zalvano& f) // a = sqrt(e * e + f * f) * 0,5
{
    rechne_zwei(f, "m_71_2", cm(G::diagonale_f), cm(G::diagonale_e), cm(G::seite_a),
                [](double f_, double e) { return berechne_hypotenuse(e, f_) * 0.5; });
}

void rechne_m_71_3(Form1_Zalvano& f) // f = sqrt((a * a) * 4 - e * e)
{
    rechne_zwei(f, "m_71_3", cm(G::diagonale_e), cm(G::seite_a), cm(G::diagonale_f), andere_diagonale);
}

void formel_m_71(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"e", "a", "f"}, {rechne_m_71_1, rechne_m_71_2, rechne_m_71_3}, "m_71_bild");
}
