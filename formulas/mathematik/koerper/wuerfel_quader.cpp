// Würfel und Quader (Körperdiagonale, Mantelfläche, Oberfläche, Volumen) und Prisma allgemein - Volumen.
#include "formulas/mathematik/geometrieformel.h"
#include "formulas/mathematik/koerper/koerper.h"

#include <cmath>

namespace G = Geometrietexte;
using namespace Geometrieformel;

// Würfel - Körperdiagonale (gegeben: Kantenl. a): e = sqrt(3) * a

void rechne_m_105_1(Form1_Zalvano& f) // e = sqrt(3) * a
{
    Rechnung r(f, 1, "m_105_1");
    beschrifte(r, {cm(G::kantenlaenge_a)}, cm(G::koerperdiagonale));
    const double a = r.lies(1);
    r.ergebnis(std::sqrt(3.0) * a);
}

void rechne_m_105_2(Form1_Zalvano& f) // a = sqrt(3) * 0,33333333333333 * e
{
    Rechnung r(f, 1, "m_105_2");
    beschrifte(r, {cm(G::koerperdiagonale)}, cm(G::kantenlaenge_a));
    const double e = r.lies(1);
    // The stored third is cut after fourteen places; results show it from the fifth decimal of large values.
    r.ergebnis(std::sqrt(3.0) * 0.33333333333333 * e);
}

void formel_m_105(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 1, {"e", "a"}, {rechne_m_105_1, rechne_m_105_2}, "m_105_bild");
}

// Würfel - Mantelfläche (gegeben: Kantenl. a): Am = 4 * a²

void rechne_m_106_1(Form1_Zalvano& f) // Am = a * a * 4
{
    Rechnung r(f, 1, "m_106_1");
    beschrifte(r, {cm(G::kantenlaenge_a)}, cm2(G::mantelflaeche));
    const double a = r.lies(1);
    r.ergebnis(a * a * 4.0);
}

void rechne_m_106_2(Form1_Zalvano& f) // a = sqrt(Am) * 0,5
{
    Rechnung r(f, 1, "m_106_2");
    beschrifte(r, {cm2(G::mantelflaeche)}, cm(G::kantenlaenge_a));
    const double Am = r.lies(1);
    r.ergebnis(std::sqrt(Am) * 0.5);
}

void formel_m_106(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 1, {"Am", "a"}, {rechne_m_106_1, rechne_m_106_2}, "m_105_bild");
}

// Würfel - Oberfläche (gegeben: Kantenl. a): Ao = 6 * a²

void rechne_m_107_1(Form1_Zalvano& f) // Ao = a * a * 6
{
    Rechnung r(f, 1, "m_107_1");
    beschrifte(r, {cm(G::kantenlaenge_a)}, cm2(G::oberflaeche));
    const double a = r.lies(1);
    r.ergebnis(a * a * 6.0);
}

void rechne_m_107_2(Form1_Zalvano& f) // a = sqrt(Ao * 0,16666666666666)
{
    Rechnung r(f, 1, "m_107_2");
    beschrifte(r, {cm2(G::oberflaeche)}, cm(G::kantenlaenge_a));
    const double Ao = r.lies(1);
    r.ergebnis(std::sqrt(Ao * 0.16666666666666));
}

void formel_m_107(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 1, {"Ao", "a"}, {rechne_m_107_1, rechne_m_107_2}, "m_105_bild");
}

// Würfel - Volumen (gegeben: Kantenl. a): V = a³

void rechne_m_108_1(Form1_Zalvano& f) // V = a * a * a
{
    Rechnung r(f, 1, "m_108_1");
    beschrifte(r, {cm(G::kantenlaenge_a)}, cm3(G::volumen));
    const double a = r.lies(1);
    r.ergebnis(a * a * a);
}

void rechne_m_108_2(Form1_Zalvano& f) // a = 3. Wurzel aus V
{
    Rechnung r(f, 1, "m_108_2");
    beschrifte(r, {cm3(G::volumen)}, cm(G::kantenlaenge_a));
    const double V = r.lies(1);
    r.ergebnis(berechne_nte_wurzel(V, 3, 1e-08));
}

void formel_m_108(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 1, {"V", "a"}, {rechne_m_108_1, rechne_m_108_2}, "m_105_bild");
}

// Quader - Körperdiagonale (gegeben: Kantenl. a, b, c): e = sqrt(a² + b² + c²)

namespace {
// The edge from the diagonal: sqrt(e² - p² - q²), no edge where the diagonal is too short.
double kante_aus_diagonale(double p, double q, double e)
{
    return berechne_wurzel_aus_quadraten([](double x, double y, double z) { return z * z - (x * x + y * y); },
                                         p, q, e);
}
} // namespace

void rechne_m_109_1(Form1_Zalvano& f) // e = sqrt(a² + b² + c²)
{
    Rechnung r(f, 1, "m_109_1");
    beschrifte(r, {cm(G::kantenlaenge_a), cm(G::kantenlaenge_b), cm(G::kantenlaenge_c)},
               cm(G::koerperdiagonale));
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3);
    r.ergebnis(berechne_wurzel_aus_quadraten(
        [](double x, double y, double z) { return x * x + y * y + z * z; }, a, b, c));
}

void rechne_m_109_2(Form1_Zalvano& f) // c = sqrt(e² - a² - b²)
{
    Rechnung r(f, 1, "m_109_2");
    beschrifte(r, {cm(G::kantenlaenge_a), cm(G::kantenlaenge_b), cm(G::koerperdiagonale)},
               cm(G::kantenlaenge_c));
    const double a = r.lies(1), b = r.lies(2), e = r.lies(3);
    r.ergebnis(kante_aus_diagonale(a, b, e));
}

void rechne_m_109_3(Form1_Zalvano& f) // b = sqrt(e² - a² - c²)
{
    Rechnung r(f, 1, "m_109_3");
    beschrifte(r, {cm(G::kantenlaenge_a), cm(G::koerperdiagonale), cm(G::kantenlaenge_c)},
               cm(G::kantenlaenge_b));
    const double a = r.lies(1), e = r.lies(2), c = r.lies(3);
    r.ergebnis(kante_aus_diagonale(a, c, e));
}

void rechne_m_109_4(Form1_Zalvano& f) // a = sqrt(e² - b² - c²)
{
    Rechnung r(f, 1, "m_109_4");
    beschrifte(r, {cm(G::kantenlaenge_b), cm(G::koerperdiagonale), cm(G::kantenlaenge_c)},
               cm(G::kantenlaenge_a));
    const double b = r.lies(1), e = r.lies(2), c = r.lies(3);
    r.ergebnis(kante_aus_diagonale(b, c, e));
}

void formel_m_109(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 3, {"e", "c", "b", "a"},
                    {rechne_m_109_1, rechne_m_109_2, rechne_m_109_3, rechne_m_109_4}, "m_109_bild");
}

// Quader - Mantelfläche (gegeben: Kantenl. a, b, c): Am = 2 * (a * c + b * c)

void rechne_m_110_1(Form1_Zalvano& f) // Am = (a * c + b * c) * 2
{
    Rechnung r(f, 1, "m_110_1");
    beschrifte(r, {cm(G::kantenlaenge_a), cm(G::kantenlaenge_b), cm(G::kantenlaenge_c)},
               cm2(G::mantelflaeche));
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3);
    r.ergebnis((a * c + b * c) * 2.0);
}

void rechne_m_110_2(Form1_Zalvano& f) // a = Am / (c * 2) - b
{
    Rechnung r(f, 1, "m_110_2");
    beschrifte(r, {cm(G::kantenlaenge_b), cm2(G::mantelflaeche), cm(G::kantenlaenge_c)},
               cm(G::kantenlaenge_a));
    const double b = r.lies(1), Am = r.lies(2), c = r.lies(3);
    r.ergebnis(Am / (c * 2.0) - b);
}

void rechne_m_110_3(Form1_Zalvano& f) // b = Am / (c * 2) - a
{
    Rechnung r(f, 1, "m_110_3");
    beschrifte(r, {cm(G::kantenlaenge_a), cm2(G::mantelflaeche), cm(G::kantenlaenge_c)},
               cm(G::kantenlaenge_b));
    const double a = r.lies(1), Am = r.lies(2), c = r.lies(3);
    r.ergebnis(Am / (c * 2.0) - a);
}

void rechne_m_110_4(Form1_Zalvano& f) // c = Am / ((a + b) * 2)
{
    Rechnung r(f, 1, "m_110_4");
    beschrifte(r, {cm(G::kantenlaenge_a), cm(G::kantenlaenge_b), cm2(G::mantelflaeche)},
               cm(G::kantenlaenge_c));
    const double a = r.lies(1), b = r.lies(2), Am = r.lies(3);
    r.ergebnis(Am / ((a + b) * 2.0));
}

void formel_m_110(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 3, {"Am", "a", "b", "c"},
                    {rechne_m_110_1, rechne_m_110_2, rechne_m_110_3, rechne_m_110_4}, "m_109_bild");
}

// Quader - Oberfläche (gegeben: Kantenl. a, b, c): Ao = 2 * (a * b + a * c + b * c)

void rechne_m_111_1(Form1_Zalvano& f) // Ao = (a * b + a * c + b * c) * 2
{
    Rechnung r(f, 1, "m_111_1");
    beschrifte(r, {cm(G::kantenlaenge_a), cm(G::kantenlaenge_b), cm(G::kantenlaenge_c)}, cm2(G::oberflaeche));
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3);
    r.ergebnis((a * b + a * c + b * c) * 2.0);
}

void rechne_m_111_2(Form1_Zalvano& f) // a = (Ao - b * 2 * c) / ((b + c) * 2)
{
    Rechnung r(f, 1, "m_111_2");
    beschrifte(r, {cm(G::kantenlaenge_b), cm2(G::oberflaeche), cm(G::kantenlaenge_c)}, cm(G::kantenlaenge_a));
    const double b = r.lies(1), Ao = r.lies(2), c = r.lies(3);
    r.ergebnis((Ao - b * 2.0 * c) / ((b + c) * 2.0));
}

void rechne_m_111_3(Form1_Zalvano& f) // b = (Ao - a * 2 * c) / ((a + c) * 2)
{
    Rechnung r(f, 1, "m_111_3");
    beschrifte(r, {cm(G::kantenlaenge_a), cm2(G::oberflaeche), cm(G::kantenlaenge_c)}, cm(G::kantenlaenge_b));
    const double a = r.lies(1), Ao = r.lies(2), c = r.lies(3);
    r.ergebnis((Ao - a * 2.0 * c) / ((a + c) * 2.0));
}

void rechne_m_111_4(Form1_Zalvano& f) // c = (Ao - b * 2 * a) / ((a + b) * 2)
{
    Rechnung r(f, 1, "m_111_4");
    beschrifte(r, {cm(G::kantenlaenge_a), cm(G::kantenlaenge_b), cm2(G::oberflaeche)}, cm(G::kantenlaenge_c));
    const double a = r.lies(1), b = r.lies(2), Ao = r.lies(3);
    r.ergebnis((Ao - b * 2.0 * a) / ((a + b) * 2.0));
}

void formel_m_111(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 3, {"Ao", "a", "b", "c"},
                    {rechne_m_111_1, rechne_m_111_2, rechne_m_111_3, rechne_m_111_4}, "m_109_bild");
}

// Quader - Volumen (gegeben: Kantenl. a, b, c): V = a * b * c

void rechne_m_112_1(Form1_Zalvano& f) // V = a * b * c
{
    Rechnung r(f, 1, "m_112_1");
    beschrifte(r, {cm(G::kantenlaenge_a), cm(G::kantenlaenge_b), cm(G::kantenlaenge_c)}, cm3(G::volumen));
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3);
    r.ergebnis(a * b * c);
}

void rechne_m_112_2(Form1_Zalvano& f) // a = V / (b * c)
{
    Rechnung r(f, 1, "m_112_2");
    beschrifte(r, {cm3(G::volumen), cm(G::kantenlaenge_b), cm(G::kantenlaenge_c)}, cm(G::kantenlaenge_a));
    const double V = r.lies(1), b = r.lies(2), c = r.lies(3);
    r.ergebnis(V / (b * c));
}

void rechne_m_112_3(Form1_Zalvano& f) // b = V / (a * c)
{
    Rechnung r(f, 1, "m_112_3");
    beschrifte(r, {cm(G::kantenlaenge_a), cm3(G::volumen), cm(G::kantenlaenge_c)}, cm(G::kantenlaenge_b));
    const double a = r.lies(1), V = r.lies(2), c = r.lies(3);
    r.ergebnis(V / (a * c));
}

void rechne_m_112_4(Form1_Zalvano& f) // c = V / (b * a)
{
    Rechnung r(f, 1, "m_112_4");
    beschrifte(r, {cm(G::kantenlaenge_a), cm(G::kantenlaenge_b), cm3(G::volumen)}, cm(G::kantenlaenge_c));
    const double a = r.lies(1), b = r.lies(2), V = r.lies(3);
    r.ergebnis(V / (b * a));
}

void formel_m_112(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 3, {"V", "a", "b", "c"},
                    {rechne_m_112_1, rechne_m_112_2, rechne_m_112_3, rechne_m_112_4}, "m_109_bild");
}

// Prisma allgemein - Volumen: V = Ag * h

void rechne_m_113_1(Form1_Zalvano& f) // V = Ag * h
{
    Rechnung r(f, 1, "m_113_1");
    beschrifte(r, {cm2(G::grundflaeche), cm(G::koerperhoehe)}, cm3(G::volumen));
    const double Ag = r.lies(1), h = r.lies(2);
    r.ergebnis(Ag * h);
}

void rechne_m_113_2(Form1_Zalvano& f) // Ag = V / h
{
    Rechnung r(f, 1, "m_113_2");
    beschrifte(r, {cm3(G::volumen), cm(G::koerperhoehe)}, cm2(G::grundflaeche));
    const double V = r.lies(1), h = r.lies(2);
    r.ergebnis(V / h);
}

void rechne_m_113_3(Form1_Zalvano& f) // h = V / Ag
{
    Rechnung r(f, 1, "m_113_3");
    beschrifte(r, {cm3(G::volumen), cm2(G::grundflaeche)}, cm(G::koerperhoehe));
    const double V = r.lies(1), Ag = r.lies(2);
    r.ergebnis(V / Ag);
}

void formel_m_113(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"V", "Ag", "h"}, {rechne_m_113_1, rechne_m_113_2, rechne_m_113_3}, "m_113_bild");
}
