// Vierecke Quadrat - Umfang und die Rhombusformeln Umfang, Fläche aus den Diagonalen, Fläche aus Seite und
// Winkel.
#include "formulas/mathematik/geometrieformel.h"
#include "formulas/mathematik/vierecke/vierecke.h"

#include <cmath>
#include <string>

namespace T = Texttabelle;
namespace G = Geometrietexte;
using namespace Geometrieformel;

// Quadrat und Rhombus - Umfang: u = 4 * a

void rechne_m_68_1(Form1_Zalvano& f) // u = a * 4
{
    Rechnung r(f, 1, "m_68_1");
    beschrifte(r, {cm(G::seite_a)}, cm(G::umfang));
    const double a = r.lies(1);
    r.ergebnis(a * 4.0);
}

void rechne_m_68_2(Form1_Zalvano& f) // a = u * 0,25
{
    Rechnung r(f, 1, "m_68_2");
    beschrifte(r, {cm(G::umfang)}, cm(G::seite_a));
    const double u = r.lies(1);
    r.ergebnis(u * 0.25);
}

void formel_m_68(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 1, {"u", "a"}, {rechne_m_68_1, rechne_m_68_2}, "m_67_bild");
}

void formel_m_68_raute(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 1, {"u", "a"}, {rechne_m_68_1, rechne_m_68_2}, "m_71_bild");
}

// Vierecke Rhombus (Raute) - Fläche(gegeben: Diagonalen): A = e * f / 2

void rechne_m_72_1(Form1_Zalvano& f) // A = (e * 0,5) * f
{
    Rechnung r(f, 1, "m_72_1");
    beschrifte(r, {cm(G::diagonale_f), cm(G::diagonale_e)}, cm2(G::flaeche));
    const double f_ = r.lies(1), e = r.lies(2);
    r.ergebnis(e * 0.5 * f_);
}

void rechne_m_72_2(Form1_Zalvano& f) // e = (A * 2) / f
{
    Rechnung r(f, 1, "m_72_2");
    beschrifte(r, {cm(G::diagonale_f), cm2(G::flaeche)}, cm(G::diagonale_e));
    const double f_ = r.lies(1), A = r.lies(2);
    r.ergebnis(A * 2.0 / f_);
}

void rechne_m_72_3(Form1_Zalvano& f) // f = (A * 2) / e
{
    Rechnung r(f, 1, "m_72_3");
    beschrifte(r, {cm(G::diagonale_e), cm2(G::flaeche)}, cm(G::diagonale_f));
    const double e = r.lies(1), A = r.lies(2);
    r.ergebnis(A * 2.0 / e);
}

void formel_m_72_raute(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"A", "e", "f"}, {rechne_m_72_1, rechne_m_72_2, rechne_m_72_3}, "m_71_bild");
}

// Vierecke Rhombus (Raute) - Fläche(gegeben: Seitenlänge, Winkel): A = a² * sin(alpha)

namespace {
// The angle in row 2 (alpha, degrees) and the note in row 3 that it is converted to radians.
void beschrifte_winkel_eingabe(Rechnung& r)
{
    if (r.griechisch()) r.beschrifte_griechisch(2, "a", G::winkel, T::einheit_grad);
    r.hinweis(3, notiz_parameter_in_bogenmass());
}
} // namespace

void rechne_m_73_1(Form1_Zalvano& f) // A = a * a * sin(alpha)
{
    Rechnung r(f, 1, "m_73_1");
    r.beschrifte(1, G::seite_a, T::einheit_centimeter);
    beschrifte_winkel_eingabe(r);
    r.beschrifte_ergebnis(G::flaeche, T::einheit_quadratcentimeter);
    const double a = r.lies(1), alpha = r.lies(2);
    r.ergebnis(a * a * sin_grad(alpha));
}

void rechne_m_73_2(Form1_Zalvano& f) // a = sqrt(A / sin(alpha))
{
    Rechnung r(f, 1, "m_73_2");
    r.beschrifte(1, G::flaeche, T::einheit_quadratcentimeter);
    beschrifte_winkel_eingabe(r);
    r.beschrifte_ergebnis(G::seite_a, T::einheit_centimeter);
    const double A = r.lies(1), alpha = r.lies(2);
    r.ergebnis(std::sqrt(A / sin_grad(alpha)));
}

void rechne_m_73_1_1(Form1_Zalvano& f) // alpha = arcsin(A / (a * a))
{
    Rechnung r(f, 2, "m_73_1_1");
    r.beschrifte(1, G::flaeche, T::einheit_quadratcentimeter);
    r.beschrifte(2, G::seite_a, T::einheit_centimeter);
    r.hinweis(3, notiz_ergebnis_in_grad());
    if (r.griechisch()) r.beschrifte_griechisch(8, "a", G::winkel, T::einheit_grad);
    const double A = r.lies(1), a = r.lies(2);
    r.ergebnis(gradmass(berechne_arcsin(A / (a * a))));
}

void formel_m_73(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"A", "a", "a"}, {rechne_m_73_1, rechne_m_73_2, rechne_m_73_1_1}, "m_71_bild",
                    {3, "a"});
}
