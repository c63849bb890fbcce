// Dreieck gleichseitig (Fläche, Höhe, Umfang) und die Definitionen von Sinus, Kosinus und Tangens im
// rechtwinkligen Dreieck.
#include "formulas/mathematik/dreieck_rechtwinklig/dreieck_rechtwinklig.h"
#include "formulas/mathematik/dreieck_rechtwinklig/rechtwinklig_texte.h"
#include "formulas/mathematik/geometrieformel.h"

#include <cmath>

namespace T = Texttabelle;
namespace G = Geometrietexte;
namespace R = Rechtwinkligtexte;
using namespace Geometrieformel;

namespace {
constexpr const char* bild_gleichseitig = "m_61_bild";
constexpr const char* bild_winkelfunktionen = "m_171_bild";

// One row in, one result out.
template <typename Rechenweg>
void rechne_eins(Form1_Zalvano& f, const char* kennung, Zeile z1, Zeile erg, Rechenweg weg)
{
    Rechnung r(f, 1, kennung);
    beschrifte(r, {z1}, erg);
    const double x = r.lies(1);
    r.ergebnis(weg(x));
}

// The angle alpha in degrees, behind its Symbol-font letter; written once after each reset.
void beschrifte_alpha(Rechnung& r, int zeile)
{
    if (r.griechisch()) r.beschrifte_griechisch(zeile, "a", G::winkel, T::einheit_grad);
}

// The angle from the two legs or sides in rows 1 and 2, in degrees.
template <typename Rechenweg>
void rechne_winkel(Form1_Zalvano& f, const char* kennung, const char* z1, const char* z2, Rechenweg weg)
{
    Rechnung r(f, 1, kennung);
    r.beschrifte(1, z1, T::einheit_centimeter);
    r.beschrifte(2, z2, T::einheit_centimeter);
    beschrifte_alpha(r, 8);
    const double x1 = r.lies(1), x2 = r.lies(2);
    r.ergebnis(gradmass(weg(x1, x2)));
}

// A side from the angle alpha (row 1, degrees) and the side in row 2.
template <typename Rechenweg>
void rechne_seite(Form1_Zalvano& f, const char* kennung, const char* z2, const char* erg, Rechenweg weg)
{
    Rechnung r(f, 1, kennung);
    r.beschrifte(2, z2, T::einheit_centimeter);
    beschrifte_alpha(r, 1);
    r.beschrifte_ergebnis(erg, T::einheit_centimeter);
    const double alpha = r.lies(1), x2 = r.lies(2);
    r.ergebnis(weg(alpha, x2));
}
} // namespace

// Dreieck gleichseitig - Fläche

void rechne_m_61_1(Form1_Zalvano& f) // A = ((a * a) * 0,25) * sqrt(3)
{
    rechne_eins(f, "m_61_1", cm(G::seite_a), cm2(G::flaeche),
                [](double a) { return a * a * 0.25 * std::sqrt(3.0); });
}

void rechne_m_61_2(Form1_Zalvano& f) // a = sqrt((A * 4) / sqrt(3))
{
    rechne_eins(f, "m_61_2", cm2(G::flaeche), cm(G::seite_a),
                [](double A) { return std::sqrt(A * 4.0 / std::sqrt(3.0)); });
}

void formel_m_61(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 1, {"A", "a"}, {rechne_m_61_1, rechne_m_61_2}, bild_gleichseitig);
}

// Dreieck gleichseitig - Höhe

void rechne_m_62_1(Form1_Zalvano& f) // h = (a * 0,5) * sqrt(3)
{
    rechne_eins(f, "m_62_1", cm(G::seite_a), cm(G::hoehe), [](double a) { return a * 0.5 * std::sqrt(3.0); });
}

void rechne_m_62_2(Form1_Zalvano& f) // a = (h * 2) / sqrt(3)
{
    rechne_eins(f, "m_62_2", cm(G::hoehe), cm(G::seite_a), [](double h) { return h * 2.0 / std::sqrt(3.0); });
}

void formel_m_62(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 1, {"h", "a"}, {rechne_m_62_1, rechne_m_62_2}, bild_gleichseitig);
}

// Dreieck gleichseitig - Umfang

void rechne_m_63_1(Form1_Zalvano& f) // u = a * 3
{
    rechne_eins(f, "m_63_1", cm(G::seite_a), cm(G::umfang), [](double a) { return a * 3.0; });
}

void rechne_m_63_2(Form1_Zalvano& f) // a = u / 3
{
    rechne_eins(f, "m_63_2", cm(G::umfang), cm(G::seite_a), [](double u) { return u / 3.0; });
}

void formel_m_63(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 1, {"u", "a"}, {rechne_m_63_1, rechne_m_63_2}, bild_gleichseitig);
}

// Definition - Sinus (sin)

void rechne_m_171_1(Form1_Zalvano& f) // alpha = arcsin(a / c)
{
    rechne_winkel(f, "m_171_1", R::gegenkathete_a, R::hypothenuse,
                  [](double a, double c) { return berechne_arcsin(a / c); });
}

void rechne_m_171_2(Form1_Zalvano& f) // a = sin(alpha) * c
{
    rechne_seite(f, "m_171_2", R::hypothenuse, R::gegenkathete_a,
                 [](double alpha, double c) { return sin_grad(alpha) * c; });
}

void rechne_m_171_3(Form1_Zalvano& f) // c = a / sin(alpha)
{
    rechne_seite(f, "m_171_3", R::gegenkathete_a, R::hypothenuse,
                 [](double alpha, double a) { return a / sin_grad(alpha); });
}

void formel_m_171(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"a", "a", "c"}, {rechne_m_171_1, rechne_m_171_2, rechne_m_171_3},
                    bild_winkelfunktionen, {1, "a"});
}

// Definition - Kosinus (cos)

void rechne_m_172_1(Form1_Zalvano& f) // alpha = arccos(b / c)
{
    rechne_winkel(f, "m_172_1", R::ankathete_b, R::hypothenuse,
                  [](double b, double c) { return berechne_arccos(b / c); });
}

void rechne_m_172_2(Form1_Zalvano& f) // b = cos(alpha) * c
{
    rechne_seite(f, "m_172_2", R::hypothenuse, R::ankathete_b,
                 [](double alpha, double c) { return cos_grad(alpha) * c; });
}

void rechne_m_172_3(Form1_Zalvano& f) // c = b / cos(alpha)
{
    rechne_seite(f, "m_172_3", R::ankathete_b, R::hypothenuse,
                 [](double alpha, double b) { return b / cos_grad(alpha); });
}

void formel_m_172(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"a", "b", "c"}, {rechne_m_172_1, rechne_m_172_2, rechne_m_172_3},
                    bild_winkelfunktionen, {1, "a"});
}

// Definition - Tangens (tan)

void rechne_m_173_1(Form1_Zalvano& f) // alpha = arctan(a / b)
{
    rechne_winkel(f, "m_173_1", R::gegenkathete_a, R::ankathete_b,
                  [](double a, double b) { return std::atan(a / b); });
}

void rechne_m_173_2(Form1_Zalvano& f) // a = tan(alpha) * b
{
    rechne_seite(f, "m_173_2", R::ankathete_b, R::gegenkathete_a,
                 [](double alpha, double b) { return tan_grad(alpha) * b; });
}

void rechne_m_173_3(Form1_Zalvano& f) // b = a / tan(alpha)
{
    rechne_seite(f, "m_173_3", R::gegenkathete_a, R::ankathete_b,
                 [](double alpha, double a) { return a / tan_grad(alpha); });
}

void formel_m_173(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"a", "a", "b"}, {rechne_m_173_1, rechne_m_173_2, rechne_m_173_3},
                    bild_winkelfunktionen, {1, "a"});
}
