// Regelmäßige Prismen (drei- und sechsseitig) und Pyramiden (quadratisch, Tetraeder, sechsseitig):
// Mantelfläche, Oberfläche und Volumen. Each expression keeps the order and the stored constants of the
// original program (results are compared as text); roots of 2 and 3 are taken at run time.
#include "formulas/mathematik/prismen_pyramiden/prismen_pyramiden.h"
#include "formulas/mathematik/geometrieformel.h"

#include <cmath>

namespace G = Geometrietexte;
using namespace Geometrieformel;

namespace {

// These descriptors pair a caption with a unit and serve either as an input row or as the result
// row, depending on the calculation. Changing one therefore changes the captions of every formula
// that uses it.
const Zeile kante = cm(G::kantenlaenge_a);
const Zeile hoehe = cm(G::koerperhoehe);
const Zeile seitenhoehe = cm(G::seitenkantenhoehe);
const Zeile mantel = cm2(G::mantelflaeche);
const Zeile oberflaeche = cm2(G::oberflaeche);
const Zeile volumen = cm3(G::volumen);

// Two rows read in row order, the result from both.
template <typename Rechenweg>
void rechne_zwei(Form1_Zalvano& f, int bibliothek, const char* kennung, Zeile z1, Zeile z2, Zeile erg,
                 Rechenweg rechenweg)
{
    // Library 1 goes with keys such as m_114_2, library 2 with the keys that carry a second index,
    // such as m_121_1_1. Number and key have to be changed together.
    Rechnung r(f, bibliothek, kennung);
    beschrifte(r, {z1, z2}, erg);
    // The lambda's parameters follow the rows, not the formula: z1 arrives as x1, z2 as x2. Both
    // are plain doubles, so a swapped pair still compiles. In m_114_2 the rows are mantel, kante
    // and the lambda is (Am, a).
    const double x1 = r.lies(1), x2 = r.lies(2);
    r.ergebnis(rechenweg(x1, x2));
}

// The one row of the tetrahedron formulas.
template <typename Rechenweg>
void rechne_eine(Form1_Zalvano& f, const char* kennung, Zeile z1, Zeile erg, Rechenweg rechenweg)
{
    Rechnung r(f, 1, kennung);
    beschrifte(r, {z1}, erg);
    const double x = r.lies(1);
    r.ergebnis(rechenweg(x));
}

} // namespace

// Prisma regelmäßig dreiseitig - Mantelfläche: Am = 3 * a * h

void rechne_m_114_1(Form1_Zalvano& f)
{
    // Three side rectangles of a * h each: a = 2, h = 5 gives 6 * 5 = 30.
    rechne_zwei(f, 1, "m_114_1", kante, hoehe, mantel, [](double a, double h) { return (a * 3.0) * h; });
}

void rechne_m_114_2(Form1_Zalvano& f)
{
    rechne_zwei(f, 1, "m_114_2", mantel, kante, hoehe, [](double Am, double a) { return Am / (a * 3.0); });
}

void rechne_m_114_3(Form1_Zalvano& f)
{
    // Same shape as m_114_2, but row 2 now holds the height: Am = 30, h = 5 gives 30 / 15 = 2.
    rechne_zwei(f, 1, "m_114_3", mantel, hoehe, kante, [](double Am, double h) { return Am / (h * 3.0); });
}

void formel_m_114(Form1_Zalvano& f)
{
    // Names and calculations are matched by position, so "h" must stand where the calculation for
    // h stands. The 2 equals the number of input rows. The picture key is m_113_bild for this
    // formula and the next two, and does not follow from the formula number.
    waehle_mit_bild(f, 2, {"Am", "h", "a"}, {rechne_m_114_1, rechne_m_114_2, rechne_m_114_3}, "m_113_bild");
}

// Prisma regelmäßig dreiseitig - Oberfläche: Ao = (sqrt(3) * a + 6 * h) * a / 2

void rechne_m_115_1(Form1_Zalvano& f)
{
    // Two triangles of sqrt(3)/4 * a^2 and three rectangles a * h, with a/2 factored out. For a =
    // 2, h = 5: (3.4641 + 30) * 1 = 33.4641.
    rechne_zwei(f, 1, "m_115_1", kante, hoehe, oberflaeche, [](double a, double h) {
        const double s = std::sqrt(3.0);
        return (s * a + h * 6.0) * (a * 0.5);
    });
}

void rechne_m_115_2(Form1_Zalvano& f)
{
    rechne_zwei(f, 1, "m_115_2", kante, oberflaeche, hoehe, [](double a, double Ao) {
        // Ao / (3a) is the height plus the share of the two triangles, a * sqrt(3) / 6, which is
        // then taken off: 33.4641 / 6 - 0.57735 = 5 for a = 2. An Ao smaller than the two
        // triangles gives a negative height.
        const double q = Ao / (a * 3.0);
        const double s = std::sqrt(3.0);
        return q - (a * s) / 6.0;
    });
}

void rechne_m_115_3(Form1_Zalvano& f) // positive root of sqrt(3)/2 * a^2 + 3 * h * a - Ao = 0
{
    rechne_zwei(f, 1, "m_115_3", hoehe, oberflaeche, kante, [](double h, double Ao) {
        // Dividing by sqrt(3)/2 leaves a^2 + 2 * sqrt(3) * h * a - q = 0; p is the square of half
        // the middle coefficient. For h = 5, Ao = 33.4641: p = 75, q = 38.641, w = 10.6603, and w
        // - 8.6603 = 2.
        const double p = (h * h) * 3.0;
        const double q = (Ao * 2.0) / std::sqrt(3.0);
        const double w = std::sqrt(p + q);
        // The roots multiply to -q.
        return vermeide_ausloeschung(w - std::sqrt(3.0) * h, -w - std::sqrt(3.0) * h, [q] { return -q; });
    });
}

void formel_m_115(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"Ao", "h", "a"}, {rechne_m_115_1, rechne_m_115_2, rechne_m_115_3}, "m_113_bild");
}

// Prisma regelmäßig dreiseitig - Volumen: V = sqrt(3) / 4 * a^2 * h

void rechne_m_116_1(Form1_Zalvano& f)
{
    rechne_zwei(f, 1, "m_116_1", kante, hoehe, volumen,
                [](double a, double h) { return (((a * a) * 0.25) * h) * std::sqrt(3.0); });
}

void rechne_m_116_2(Form1_Zalvano& f)
{
    rechne_zwei(f, 1, "m_116_2", kante, volumen, hoehe,
                [](double a, double V) { return (V * 4.0) / ((a * a) * std::sqrt(3.0)); });
}

void rechne_m_116_3(Form1_Zalvano& f)
{
    // The 4 of sqrt(3)/4 leaves the root as the factor 2: h = 5, V = 8.66025 gives 2 * sqrt(1) =
    // 2.
    rechne_zwei(f, 1, "m_116_3", hoehe, volumen, kante,
                [](double h, double V) { return 2.0 * std::sqrt(V / (std::sqrt(3.0) * h)); });
}

void formel_m_116(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"V", "h", "a"}, {rechne_m_116_1, rechne_m_116_2, rechne_m_116_3}, "m_113_bild");
}

// Prisma regelmäßig sechsseitig - Mantelfläche: Am = 6 * a * h

void rechne_m_117_1(Form1_Zalvano& f)
{
    rechne_zwei(f, 1, "m_117_1", kante, hoehe, mantel, [](double a, double h) { return (a * 6.0) * h; });
}

void rechne_m_117_2(Form1_Zalvano& f)
{
    rechne_zwei(f, 1, "m_117_2", mantel, kante, hoehe, [](double Am, double a) { return Am / (a * 6.0); });
}

void rechne_m_117_3(Form1_Zalvano& f)
{
    rechne_zwei(f, 1, "m_117_3", mantel, hoehe, kante, [](double Am, double h) { return Am / (h * 6.0); });
}

void formel_m_117(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"Am", "h", "a"}, {rechne_m_117_1, rechne_m_117_2, rechne_m_117_3}, "m_117_bild");
}

// Prisma regelmäßig sechsseitig - Oberfläche: Ao = (sqrt(3) * a + 2 * h) * 3 * a

void rechne_m_118_1(Form1_Zalvano& f)
{
    // Two hexagons together are 3 * sqrt(3) * a^2, the six sides 6 * a * h; 3a is factored out.
    // For a = 2, h = 5: (3.4641 + 10) * 6 = 80.7846.
    rechne_zwei(f, 1, "m_118_1", kante, hoehe, oberflaeche, [](double a, double h) {
        const double s = std::sqrt(3.0);
        return (s * a + h * 2.0) * (a * 3.0);
    });
}

void rechne_m_118_2(Form1_Zalvano& f)
{
    rechne_zwei(f, 1, "m_118_2", kante, oberflaeche, hoehe, [](double a, double Ao) {
        const double s = std::sqrt(3.0);
        return Ao / (a * 6.0) - (a * 0.5) * s;
    });
}

void rechne_m_118_3(Form1_Zalvano& f) // positive root of 3 * sqrt(3) * a^2 + 6 * h * a = Ao
{
    rechne_zwei(f, 1, "m_118_3", hoehe, oberflaeche, kante, [](double h, double Ao) {
        const double s = std::sqrt(3.0);
        // After division by 3 * sqrt(3) half the middle coefficient is h / s, whose square is h^2
        // / 3. For h = 5, Ao = 80.7846: sqrt(8.3333 + 15.5470) = 4.88675, less 2.88675, gives 2.
        // The product of the roots is the negated second term under this root, so the two
        // expressions must change together.
        const double w = std::sqrt(h * h / 3.0 + Ao / (s * 3.0));
        return vermeide_ausloeschung(w - h / s, -w - h / s, [Ao, s] { return -(Ao / (s * 3.0)); });
    });
}

void formel_m_118(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"Ao", "h", "a"}, {rechne_m_118_1, rechne_m_118_2, rechne_m_118_3}, "m_117_bild");
}

// Prisma regelmäßig sechsseitig - Volumen: V = 3 * sqrt(3) / 2 * a^2 * h

void rechne_m_119_1(Form1_Zalvano& f)
{
    rechne_zwei(f, 1, "m_119_1", kante, hoehe, volumen,
                [](double a, double h) { return a * a * 3.0 * 0.5 * h * std::sqrt(3.0); });
}

void rechne_m_119_2(Form1_Zalvano& f)
{
    rechne_zwei(f, 1, "m_119_2", kante, volumen, hoehe, [](double a, double V) {
        const double teiler = a * a * 3.0 * std::sqrt(3.0);
        return (V * 2.0) / teiler;
    });
}

void rechne_m_119_3(Form1_Zalvano& f)
{
    // Solved for a^2 before the root is taken: h = 5, V = 51.9615 gives 103.923 / 25.9808 = 4, so
    // a = 2.
    rechne_zwei(f, 1, "m_119_3", hoehe, volumen, kante, [](double h, double V) {
        const double teiler = h * 3.0 * std::sqrt(3.0);
        return std::sqrt((V * 2.0) / teiler);
    });
}

void formel_m_119(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"V", "h", "a"}, {rechne_m_119_1, rechne_m_119_2, rechne_m_119_3}, "m_117_bild");
}

// Pyramide gerade quadratisch - Mantelfläche: Am = 2 * a * hs

void rechne_m_120_1(Form1_Zalvano& f)
{
    // Four triangles of a * hs / 2. hs is the height of a side face, not the body height used for
    // the volume.
    rechne_zwei(f, 1, "m_120_1", kante, seitenhoehe, mantel,
                [](double a, double hs) { return (a * 2.0) * hs; });
}

void rechne_m_120_2(Form1_Zalvano& f)
{
    rechne_zwei(f, 1, "m_120_2", mantel, kante, seitenhoehe,
                [](double Am, double a) { return Am / (a * 2.0); });
}

void rechne_m_120_3(Form1_Zalvano& f)
{
    rechne_zwei(f, 1, "m_120_3", mantel, seitenhoehe, kante,
                [](double Am, double hs) { return Am / (hs * 2.0); });
}

void formel_m_120(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"Am", "hs", "a"}, {rechne_m_120_1, rechne_m_120_2, rechne_m_120_3}, "m_120_bild");
}

// Pyramide gerade quadratisch - Oberfläche: Ao = a^2 + 2 * a * hs

void rechne_m_121_1(Form1_Zalvano& f)
{
    rechne_zwei(f, 1, "m_121_1", kante, seitenhoehe, oberflaeche,
                [](double a, double hs) { return a * ((hs * 2.0) + a); });
}

void rechne_m_121_1_1(Form1_Zalvano& f) // a^2 + 2 * hs * a - Ao = 0: plus gives the edge
{
    // The sign choice is shown before rechne_zwei builds its Rechnung; the lambda asks for it only
    // after both rows are read.
    zeige_vorzeichenwahl(f);
    rechne_zwei(f, 2, "m_121_1_1", seitenhoehe, oberflaeche, kante, [&f](double hs, double Ao) {
        // Completing the square gives (a + hs)^2 = Ao + hs^2. For hs = 3, Ao = 40: d = 49, plus
        // gives 4, minus gives -10, and their product is -40 = -Ao.
        const double d = Ao + (hs * hs);
        const double mit_plus = std::sqrt(d) - hs, mit_minus = (-hs) - std::sqrt(d);
        const bool plus = vorzeichen_plus(f);
        // The chosen root must be the first argument and the rejected one the second, hence the
        // two opposite selections; the product is the same for both.
        return vermeide_ausloeschung(plus ? mit_plus : mit_minus, plus ? mit_minus : mit_plus,
                                     [Ao] { return -Ao; });
    });
}

void rechne_m_121_1_2(Form1_Zalvano& f)
{
    rechne_zwei(f, 2, "m_121_1_2", kante, oberflaeche, seitenhoehe,
                [](double a, double Ao) { return (Ao - a * a) / (a * 2.0); });
}

void formel_m_121(Form1_Zalvano& f)
{
    // The edge comes before hs here, unlike m_120, and the calculations are listed in that same
    // order.
    waehle_mit_bild(f, 2, {"Ao", "a", "hs"}, {rechne_m_121_1, rechne_m_121_1_1, rechne_m_121_1_2},
                    "m_120_bild");
}

// Pyramide gerade quadratisch - Volumen: V = a^2 * h / 3

void rechne_m_122_1(Form1_Zalvano& f) // the third as the program stored it: 0.33333333
{
    // The short third shows in the result: a = 3, h = 5 gives 14.99999985, not 15. The rearranged
    // calculations use an exact 3.0, so feeding that volume back does not return exactly 5.
    rechne_zwei(f, 1, "m_122_1", kante, hoehe, volumen,
                [](double a, double h) { return ((a * a) * 0.33333333) * h; });
}

void rechne_m_122_2(Form1_Zalvano& f)
{
    rechne_zwei(f, 1, "m_122_2", kante, volumen, hoehe,
                [](double a, double V) { return (V * 3.0) / (a * a); });
}

void rechne_m_122_3(Form1_Zalvano& f)
{
    rechne_zwei(f, 1, "m_122_3", hoehe, volumen, kante,
                [](double h, double V) { return std::sqrt((V * 3.0) / h); });
}

void formel_m_122(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"V", "h", "a"}, {rechne_m_122_1, rechne_m_122_2, rechne_m_122_3}, "m_120_bild");
}

// Pyramide (Tetraeder) - Mantelfläche: Am = 3 * sqrt(3) / 4 * a^2

void rechne_m_123_1(Form1_Zalvano& f)
{
    rechne_eine(f, "m_123_1", kante, mantel,
                [](double a) { return (((a * a) * 3.0) * 0.25) * std::sqrt(3.0); });
}

void rechne_m_123_2(Form1_Zalvano& f) // two thirds as the program stored it: 0.6666666666
{
    // From a^2 = 4 * Am / (3 * sqrt(3)) = 4/9 * sqrt(3) * Am, with 4/9 drawn out of the root. Am =
    // 5.19615 gives sqrt(9) * 0.6666666666 = 1.9999999998.
    rechne_eine(f, "m_123_2", mantel, kante,
                [](double Am) { return std::sqrt(std::sqrt(3.0) * Am) * 0.6666666666; });
}

void formel_m_123(Form1_Zalvano& f)
{
    // The 1 matches the single input row: the edge alone fixes a tetrahedron, so there are only
    // two directions to calculate.
    waehle_mit_bild(f, 1, {"Am", "a"}, {rechne_m_123_1, rechne_m_123_2}, "m_123_bild");
}

// Pyramide (Tetraeder) - Oberfläche: Ao = sqrt(3) * a^2

void rechne_m_124_1(Form1_Zalvano& f)
{
    rechne_eine(f, "m_124_1", kante, oberflaeche, [](double a) { return (a * a) * std::sqrt(3.0); });
}

void rechne_m_124_2(Form1_Zalvano& f)
{
    rechne_eine(f, "m_124_2", oberflaeche, kante, [](double Ao) { return std::sqrt(Ao / std::sqrt(3.0)); });
}

void formel_m_124(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 1, {"Ao", "a"}, {rechne_m_124_1, rechne_m_124_2}, "m_123_bild");
}

// Pyramide (Tetraeder) - Volumen: V = a^3 / 12 * sqrt(2)

void rechne_m_125_1(Form1_Zalvano& f)
{
    rechne_eine(f, "m_125_1", kante, volumen, [](double a) { return ((a * a) * a) / 12.0 * std::sqrt(2.0); });
}

void rechne_m_125_2(Form1_Zalvano& f) // a = cube root of 6 * sqrt(2) * V, the true real root (0 for 0)
{
    rechne_eine(f, "m_125_2", volumen, kante, [](double V) {
        // x is a^3, since 12 / sqrt(2) = 6 * sqrt(2). V = 25.4558 gives x = 216 and the edge 6.
        const double x = (V * 6.0) * std::sqrt(2.0);
        return berechne_nte_wurzel(x, 3, 0.00000001);
    });
}

void formel_m_125(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 1, {"V", "a"}, {rechne_m_125_1, rechne_m_125_2}, "m_123_bild");
}

// Pyramide regelmäßig sechsseitig - Mantelfläche: Am = 3 * a * hs

void rechne_m_126_1(Form1_Zalvano& f)
{
    rechne_zwei(f, 1, "m_126_1", kante, seitenhoehe, mantel,
                [](double a, double hs) { return (a * 3.0) * hs; });
}

void rechne_m_126_2(Form1_Zalvano& f)
{
    // Row 1 is the edge and row 2 the area, the reverse of m_120_2, so a lambda cannot be copied
    // across unchanged.
    rechne_zwei(f, 1, "m_126_2", kante, mantel, seitenhoehe,
                [](double a, double Am) { return Am / (a * 3.0); });
}

void rechne_m_126_3(Form1_Zalvano& f)
{
    rechne_zwei(f, 1, "m_126_3", seitenhoehe, mantel, kante,
                [](double hs, double Am) { return Am / (hs * 3.0); });
}

void formel_m_126(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"Am", "hs", "a"}, {rechne_m_126_1, rechne_m_126_2, rechne_m_126_3}, "m_126_bild");
}

// Pyramide regelmäßig sechsseitig - Oberfläche: Ao = 3 * sqrt(3) / 2 * a^2 + 3 * a * hs

void rechne_m_127_1(Form1_Zalvano& f)
{
    // Only one hexagon counts here, the base, so the factor is 1.5a where the prism has 3a. For a
    // = 2, hs = 4: (3.4641 + 8) * 3 = 34.3923.
    rechne_zwei(f, 1, "m_127_1", kante, seitenhoehe, oberflaeche, [](double a, double hs) {
        const double s = std::sqrt(3.0);
        return (s * a + hs * 2.0) * (a * 1.5);
    });
}

// 1.5 * sqrt(3) * a^2 + 3 * hs * a - Ao = 0: plus gives the edge; the third as stored, 0.3333333333.
void rechne_m_127_1_1(Form1_Zalvano& f)
{
    zeige_vorzeichenwahl(f);
    rechne_zwei(f, 2, "m_127_1_1", seitenhoehe, oberflaeche, kante, [&f](double hs, double Ao) {
        const double s = std::sqrt(3.0);
        // The quadratic is scaled so that the divisor becomes 3. For hs = 4, Ao = 34.3923: D =
        // 119.138 + 48, its root 12.9282, less 6.9282 is 6, and the stored third makes that
        // 1.9999999998.
        const double D = (s * 2.0) * Ao + (hs * hs) * 3.0;
        const double mit_plus = (std::sqrt(D) + (-s) * hs) * 0.3333333333;
        const double mit_minus = ((-s) * hs - std::sqrt(D)) * 0.3333333333;
        const bool plus = vorzeichen_plus(f);
        // Both roots carry the stored third, so their product carries its square; an exact 1/9
        // would not belong to these two roots.
        return vermeide_ausloeschung(plus ? mit_plus : mit_minus, plus ? mit_minus : mit_plus,
                                     [s, Ao] { return -((s * 2.0) * Ao) * (0.3333333333 * 0.3333333333); });
    });
}

void rechne_m_127_1_2(Form1_Zalvano& f)
{
    rechne_zwei(f, 2, "m_127_1_2", kante, oberflaeche, seitenhoehe, [](double a, double Ao) {
        const double s = std::sqrt(3.0);
        return Ao / (a * 3.0) - (a * s) * 0.5;
    });
}

void formel_m_127(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"Ao", "a", "hs"}, {rechne_m_127_1, rechne_m_127_1_1, rechne_m_127_1_2},
                    "m_126_bild");
}

// Pyramide regelmäßig sechsseitig - Volumen: V = sqrt(3) / 2 * a^2 * h

void rechne_m_128_1(Form1_Zalvano& f)
{
    rechne_zwei(f, 1, "m_128_1", kante, hoehe, volumen,
                [](double a, double h) { return (((a * a) * 0.5) * h) * std::sqrt(3.0); });
}

void rechne_m_128_2(Form1_Zalvano& f)
{
    // Dividing by sqrt(3) is written as multiplying by sqrt(3) / 3: a = 2, V = 17.3205 gives
    // 34.641 / 12 * 1.73205 = 5.
    rechne_zwei(f, 1, "m_128_2", kante, volumen, hoehe,
                [](double a, double V) { return ((V * 2.0) / ((a * a) * 3.0)) * std::sqrt(3.0); });
}

void rechne_m_128_3(Form1_Zalvano& f)
{
    rechne_zwei(f, 1, "m_128_3", hoehe, volumen, kante,
                [](double h, double V) { return std::sqrt(((V * 2.0) / (h * 3.0)) * std::sqrt(3.0)); });
}

void formel_m_128(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"V", "h", "a"}, {rechne_m_128_1, rechne_m_128_2, rechne_m_128_3}, "m_126_bild");
}
