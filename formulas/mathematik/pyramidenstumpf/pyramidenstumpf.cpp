// Pyramidenstumpf quadratisch, regelmäßig dreiseitig und regelmäßig sechsseitig: Mantelfläche,
// Oberfläche und Volumen. Every formula has three rows and four variants plus "Bild"; the first variant's
// picture comes from library 1, the rearranged ones from library 2. Each expression keeps the program's
// order and stored constants (results are compared as text); the root of 3 is taken at run time.
#include "formulas/mathematik/pyramidenstumpf/pyramidenstumpf.h"
#include "formulas/mathematik/geometrieformel.h"

#include <cmath>

namespace G = Geometrietexte;
using namespace Geometrieformel;

namespace {

const Zeile a1 = cm(G::kantenlaenge_a1);
const Zeile a2 = cm(G::kantenlaenge_a2);
const Zeile hs = cm(G::seitenkantenhoehe);
const Zeile h = cm(G::koerperhoehe);
const Zeile mantel = cm2(G::mantelflaeche);
const Zeile oberflaeche = cm2(G::oberflaeche);
const Zeile volumen = cm3(G::volumen);

// Captions of rows 1 to 3 and the result row, the three boxes read in row order, the result from them.
template <typename Rechenweg>
void rechne_stumpf(Form1_Zalvano& f, int bibliothek, const char* kennung, Zeile z1, Zeile z2, Zeile z3,
                   Zeile erg, Rechenweg rechenweg)
{
    Rechnung r(f, bibliothek, kennung);
    beschrifte(r, {z1, z2, z3}, erg);
    const double x1 = r.lies(1), x2 = r.lies(2), x3 = r.lies(3);
    r.ergebnis(rechenweg(x1, x2, x3));
}

// An edge as a root of a quadratic: the sign choice is shown first, on every run, and picks the root.
using Kante = double (*)(double, double, double, bool plus);
void rechne_kante(Form1_Zalvano& f, const char* kennung, Zeile z1, Zeile z2, Zeile z3, Zeile erg, Kante kante)
{
    zeige_vorzeichenwahl(f);
    rechne_stumpf(f, 2, kennung, z1, z2, z3, erg, [&f, kante](double x1, double x2, double x3) {
        return kante(x1, x2, x3, vorzeichen_plus(f));
    });
}

} // namespace

// Pyramidenstumpf quadratisch - Mantelfläche: Am = 2 * (a1 + a2) * hs

void rechne_m_129_1(Form1_Zalvano& f)
{
    rechne_stumpf(f, 1, "m_129_1", a1, a2, hs, mantel,
                  [](double A1, double A2, double Hs) { return ((A1 + A2) * 2.0) * Hs; });
}

void rechne_m_129_1_1(Form1_Zalvano& f)
{
    rechne_stumpf(f, 2, "m_129_1_1", mantel, hs, a2, a1,
                  [](double Am, double Hs, double A2) { return Am / (Hs * 2.0) - A2; });
}

void rechne_m_129_1_2(Form1_Zalvano& f)
{
    rechne_stumpf(f, 2, "m_129_1_2", mantel, hs, a1, a2,
                  [](double Am, double Hs, double A1) { return Am / (Hs * 2.0) - A1; });
}

void rechne_m_129_1_3(Form1_Zalvano& f)
{
    rechne_stumpf(f, 2, "m_129_1_3", mantel, a1, a2, hs,
                  [](double Am, double A1, double A2) { return Am / ((A1 + A2) * 2.0); });
}

void formel_m_129(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 3, {"Am", "a1", "a2", "hs"},
                    {rechne_m_129_1, rechne_m_129_1_1, rechne_m_129_1_2, rechne_m_129_1_3}, "m_129_bild");
}

// Pyramidenstumpf quadratisch - Oberfläche: Ao = a1^2 + a2^2 + 2 * (a1 + a2) * hs

namespace {
// e^2 + 2 * hs * e + (g^2 + 2 * g * hs - Ao) = 0 for the sought edge e, g given: plus gives the edge.
double kante_130(double g, double Ao, double Hs, bool plus)
{
    const double D = ((Ao - g * g) - g * (Hs * 2.0)) + Hs * Hs;
    const double mit_plus = std::sqrt(D) - Hs, mit_minus = -Hs - std::sqrt(D);
    return vermeide_ausloeschung(plus ? mit_plus : mit_minus, plus ? mit_minus : mit_plus,
                                 [g, Ao, Hs] { return (g * g + g * (Hs * 2.0)) - Ao; });
}
} // namespace

void rechne_m_130_1(Form1_Zalvano& f)
{
    rechne_stumpf(f, 1, "m_130_1", a1, a2, hs, oberflaeche, [](double A1, double A2, double Hs) {
        return (A1 * A1 + ((A1 + A2) * 2.0) * Hs) + A2 * A2;
    });
}

void rechne_m_130_1_1(Form1_Zalvano& f)
{
    rechne_kante(f, "m_130_1_1", a2, oberflaeche, hs, a1, kante_130);
}

void rechne_m_130_1_2(Form1_Zalvano& f)
{
    rechne_kante(f, "m_130_1_2", a1, oberflaeche, hs, a2, kante_130);
}

void rechne_m_130_1_3(Form1_Zalvano& f)
{
    rechne_stumpf(f, 2, "m_130_1_3", oberflaeche, a1, a2, hs, [](double Ao, double A1, double A2) {
        return ((Ao - A1 * A1) - A2 * A2) / ((A1 + A2) * 2.0);
    });
}

void formel_m_130(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 3, {"Ao", "a1", "a2", "hs"},
                    {rechne_m_130_1, rechne_m_130_1_1, rechne_m_130_1_2, rechne_m_130_1_3}, "m_129_bild");
}

// Pyramidenstumpf quadratisch - Volumen: V = h / 3 * (a1^2 + a1 * a2 + a2^2)

namespace {
// e^2 + g * e + g^2 - 3 * V / h = 0: plus gives the negative root, minus the edge.
double kante_131(double g, double H, double V, bool plus)
{
    const double D = ((-(g * g)) * H + V * 4.0) * (H * 3.0);
    const double mit_plus = -((g * H + std::sqrt(D)) / (H * 2.0)),
                 mit_minus = -((g * H - std::sqrt(D)) / (H * 2.0));
    return vermeide_ausloeschung(plus ? mit_plus : mit_minus, plus ? mit_minus : mit_plus,
                                 [g, H, V] { return g * g - (V * 3.0) / H; });
}
} // namespace

void rechne_m_131_1(Form1_Zalvano& f) // the third as the program stored it: 0.33333333333333
{
    rechne_stumpf(f, 1, "m_131_1", a1, a2, h, volumen, [](double A1, double A2, double H) {
        return ((A1 * A1 + A1 * A2) + A2 * A2) * (H * 0.33333333333333);
    });
}

void rechne_m_131_1_1(Form1_Zalvano& f)
{
    rechne_kante(f, "m_131_1_1", a2, h, volumen, a1, kante_131);
}

void rechne_m_131_1_2(Form1_Zalvano& f)
{
    rechne_kante(f, "m_131_1_2", a1, h, volumen, a2, kante_131);
}

void rechne_m_131_1_3(Form1_Zalvano& f)
{
    rechne_stumpf(f, 2, "m_131_1_3", volumen, a1, a2, h, [](double V, double A1, double A2) {
        const double summe = (A1 * A1 + A1 * A2) + A2 * A2;
        return (V * 3.0) / summe;
    });
}

void formel_m_131(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 3, {"V", "a1", "a2", "h"},
                    {rechne_m_131_1, rechne_m_131_1_1, rechne_m_131_1_2, rechne_m_131_1_3}, "m_129_bild");
}

// Pyramidenstumpf regelmäßig dreiseitig - Mantelfläche: Am = 1,5 * (a1 + a2) * hs

void rechne_m_132_1(Form1_Zalvano& f)
{
    rechne_stumpf(f, 1, "m_132_1", a1, a2, hs, mantel,
                  [](double A1, double A2, double Hs) { return ((A1 + A2) * 1.5) * Hs; });
}

void rechne_m_132_1_1(Form1_Zalvano& f)
{
    rechne_stumpf(f, 2, "m_132_1_1", mantel, hs, a2, a1,
                  [](double Am, double Hs, double A2) { return (Am * 2.0) / (Hs * 3.0) - A2; });
}

void rechne_m_132_1_2(Form1_Zalvano& f)
{
    rechne_stumpf(f, 2, "m_132_1_2", mantel, hs, a1, a2,
                  [](double Am, double Hs, double A1) { return (Am * 2.0) / (Hs * 3.0) - A1; });
}

void rechne_m_132_1_3(Form1_Zalvano& f)
{
    rechne_stumpf(f, 2, "m_132_1_3", mantel, a1, a2, hs, [](double Am, double A1, double A2) {
        const double teiler = (A1 + A2) * 3.0;
        return (Am * 2.0) / teiler;
    });
}

void formel_m_132(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 3, {"Am", "a1", "a2", "hs"},
                    {rechne_m_132_1, rechne_m_132_1_1, rechne_m_132_1_2, rechne_m_132_1_3}, "m_132_bild");
}

// Pyramidenstumpf regelmäßig dreiseitig - Oberfläche: Ao = (a1^2 + a2^2) * sqrt(3) / 4 + 1,5 * (a1 + a2) * hs

namespace {
// sqrt(3) / 4 * e^2 + 1,5 * hs * e + sqrt(3) / 4 * b^2 + 1,5 * b * hs - Ao = 0: plus gives the negative
// root, minus the edge.
double kante_133(double Hs, double Ao, double b, bool plus)
{
    const double s = std::sqrt(3.0);
    const double innen = (b * b + ((s * 2.0) * b) * Hs) - (Hs * Hs) * 3.0;
    const double D = (s * 4.0) * Ao - innen * 3.0;
    const double mit_plus = -((std::sqrt(D) + Hs * 3.0) / s), mit_minus = -((Hs * 3.0 - std::sqrt(D)) / s);
    return vermeide_ausloeschung(plus ? mit_plus : mit_minus, plus ? mit_minus : mit_plus, [s, Ao, b, Hs] {
        return ((b * b + ((s * 2.0) * b) * Hs) * 3.0 - (s * 4.0) * Ao) / (s * s);
    });
}
} // namespace

void rechne_m_133_1(Form1_Zalvano& f)
{
    rechne_stumpf(f, 1, "m_133_1", a1, a2, hs, oberflaeche, [](double A1, double A2, double Hs) {
        const double s = std::sqrt(3.0);
        return (A1 * A1 + A2 * A2) * (s * 0.25) + ((A1 + A2) * 1.5) * Hs;
    });
}

void rechne_m_133_1_1(Form1_Zalvano& f)
{
    rechne_kante(f, "m_133_1_1", hs, oberflaeche, a2, a1, kante_133);
}

void rechne_m_133_1_2(Form1_Zalvano& f)
{
    rechne_kante(f, "m_133_1_2", hs, oberflaeche, a1, a2, kante_133);
}

void rechne_m_133_1_3(Form1_Zalvano& f)
{
    rechne_stumpf(f, 2, "m_133_1_3", oberflaeche, a1, a2, hs, [](double Ao, double A1, double A2) {
        const double s = std::sqrt(3.0);
        const double dreiecke = (A1 * A1 + A2 * A2) * (s * 0.25);
        return ((Ao - dreiecke) * 2.0) / ((A1 + A2) * 3.0);
    });
}

void formel_m_133(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 3, {"Ao", "a1", "a2", "hs"},
                    {rechne_m_133_1, rechne_m_133_1_1, rechne_m_133_1_2, rechne_m_133_1_3}, "m_132_bild");
}

// Pyramidenstumpf regelmäßig dreiseitig - Volumen: V = sqrt(3) / 12 * h * (a1^2 + a1 * a2 + a2^2)

namespace {
// h * e^2 + g * h * e + g^2 * h - 4 * sqrt(3) * V = 0: plus gives the negative root, minus the edge.
double kante_134(double g, double H, double V, bool plus)
{
    const auto kante = [plus](double e, double h, double v) {
        const double s = std::sqrt(3.0);
        const double R = ((e * e) * -3.0) * h + (s * 16.0) * v;
        const double D = h * R;
        const double b = e * h, d = h * 2.0;
        const double mit_plus = -((std::sqrt(D) + b) / d), mit_minus = -((b - std::sqrt(D)) / d);
        return vermeide_ausloeschung(plus ? mit_plus : mit_minus, plus ? mit_minus : mit_plus,
                                     [e, h, v, s] { return e * e - ((s * 4.0) * v) / h; });
    };
    return berechne_skaliert(1, kante, Masszahl{g, 1}, Masszahl{H, 1}, Masszahl{V, 3});
}
} // namespace

void rechne_m_134_1(Form1_Zalvano& f)
{
    rechne_stumpf(f, 1, "m_134_1", a1, a2, h, volumen, [](double A1, double A2, double H) {
        const double q = (A1 * A1 + A1 * A2) + A2 * A2;
        const double k = std::sqrt(3.0) / 12.0;
        return q * (k * H);
    });
}

void rechne_m_134_1_1(Form1_Zalvano& f)
{
    rechne_kante(f, "m_134_1_1", a2, h, volumen, a1, kante_134);
}

void rechne_m_134_1_2(Form1_Zalvano& f)
{
    rechne_kante(f, "m_134_1_2", a1, h, volumen, a2, kante_134);
}

void rechne_m_134_1_3(Form1_Zalvano& f)
{
    rechne_stumpf(f, 2, "m_134_1_3", volumen, a1, a2, h, [](double V, double A1, double A2) {
        const double q = (A1 * A1 + A1 * A2) + A2 * A2;
        const double n = (std::sqrt(3.0) * 4.0) * V;
        return n / q;
    });
}

void formel_m_134(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 3, {"V", "a1", "a2", "h"},
                    {rechne_m_134_1, rechne_m_134_1_1, rechne_m_134_1_2, rechne_m_134_1_3}, "m_132_bild");
}

// Pyramidenstumpf regelmäßig sechsseitig - Mantelfläche: Am = 3 * (a1 + a2) * hs

void rechne_m_135_1(Form1_Zalvano& f)
{
    rechne_stumpf(f, 1, "m_135_1", a1, a2, hs, mantel,
                  [](double A1, double A2, double Hs) { return ((A1 + A2) * 3.0) * Hs; });
}

void rechne_m_135_1_1(Form1_Zalvano& f)
{
    rechne_stumpf(f, 2, "m_135_1_1", mantel, hs, a2, a1,
                  [](double Am, double Hs, double A2) { return Am / (Hs * 3.0) - A2; });
}

void rechne_m_135_1_2(Form1_Zalvano& f)
{
    rechne_stumpf(f, 2, "m_135_1_2", mantel, hs, a1, a2,
                  [](double Am, double Hs, double A1) { return Am / (Hs * 3.0) - A1; });
}

void rechne_m_135_1_3(Form1_Zalvano& f)
{
    rechne_stumpf(f, 2, "m_135_1_3", mantel, a1, a2, hs,
                  [](double Am, double A1, double A2) { return Am / ((A1 + A2) * 3.0); });
}

void formel_m_135(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 3, {"Am", "a1", "a2", "hs"},
                    {rechne_m_135_1, rechne_m_135_1_1, rechne_m_135_1_2, rechne_m_135_1_3}, "m_135_bild");
}

// Pyramidenstumpf regelmäßig sechsseitig - Oberfläche: Ao = 3 * sqrt(3) / 2 * (a1^2 + a2^2) + 3 * (a1 + a2) *
// hs

namespace {
// 3 * sqrt(3) / 2 * e^2 + 3 * hs * e + 3 * sqrt(3) / 2 * g^2 + 3 * g * hs - Ao = 0: plus gives the edge;
// the third as the program stored it, 0.3333333333.
double kante_136(double Hs, double Ao, double g, bool plus)
{
    const double s = std::sqrt(3.0);
    const double t = s * 2.0;
    const double x = (g * g * 3.0 + t * g * Hs) - Hs * Hs;
    const double D = t * Ao - x * 3.0;
    const double mit_plus = std::sqrt(D) * 0.3333333333 - Hs / s,
                 mit_minus = -(Hs / s) - std::sqrt(D) * 0.3333333333;
    return vermeide_ausloeschung(plus ? mit_plus : mit_minus, plus ? mit_minus : mit_plus, [t, Ao, g, Hs] {
        // The stored third leaves Hs^2 (1/3 - 3 * 0.3333333333^2) of the Hs^2 terms.
        constexpr double c = 0.3333333333;
        static const double rest = static_cast<double>(1.0L / 3.0L - 3.0L * c * c);
        return (Hs * Hs) * rest + (c * c) * ((g * g * 9.0 + (t * 3.0) * g * Hs) - t * Ao);
    });
}
} // namespace

void rechne_m_136_1(Form1_Zalvano& f)
{
    rechne_stumpf(f, 1, "m_136_1", a1, a2, hs, oberflaeche, [](double A1, double A2, double Hs) {
        const double s = std::sqrt(3.0);
        const double sechsecke = (A1 * A1 + A2 * A2) * ((s * 3.0) * 0.5);
        return sechsecke + ((A1 + A2) * 3.0) * Hs;
    });
}

void rechne_m_136_1_1(Form1_Zalvano& f)
{
    rechne_kante(f, "m_136_1_1", hs, oberflaeche, a2, a1, kante_136);
}

void rechne_m_136_1_2(Form1_Zalvano& f)
{
    rechne_kante(f, "m_136_1_2", hs, oberflaeche, a1, a2, kante_136);
}

void rechne_m_136_1_3(Form1_Zalvano& f)
{
    rechne_stumpf(f, 2, "m_136_1_3", oberflaeche, a1, a2, hs, [](double Ao, double A1, double A2) {
        const double s = std::sqrt(3.0);
        const double sechsecke = (A1 * A1 + A2 * A2) * (s * 1.5);
        return (Ao - sechsecke) / ((A1 + A2) * 3.0);
    });
}

void formel_m_136(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 3, {"Ao", "a1", "a2", "hs"},
                    {rechne_m_136_1, rechne_m_136_1_1, rechne_m_136_1_2, rechne_m_136_1_3}, "m_135_bild");
}

// Pyramidenstumpf regelmäßig sechsseitig - Volumen: V = sqrt(3) / 2 * h * (a1^2 + a1 * a2 + a2^2)

namespace {
// sqrt(3) / 2 * h * (e^2 + g * e + g^2) - V = 0: plus gives the negative root, minus the edge.
double kante_137(double g, double H, double V, bool plus)
{
    const double s = std::sqrt(3.0);
    const double q = g * g * -27.0 * H;
    const double w = s * 24.0 * V;
    const double D = H * (q + w);
    const double n = H * 6.0, m = g * 3.0 * H;
    const double mit_plus = -((std::sqrt(D) + m) / n), mit_minus = -((m - std::sqrt(D)) / n);
    return vermeide_ausloeschung(plus ? mit_plus : mit_minus, plus ? mit_minus : mit_plus,
                                 [g, H, V, s] { return g * g - ((s * 24.0) * V) / (H * 36.0); });
}
} // namespace

void rechne_m_137_1(Form1_Zalvano& f)
{
    rechne_stumpf(f, 1, "m_137_1", a1, a2, h, volumen, [](double A1, double A2, double H) {
        const double summe = (A1 * A1 + A1 * A2) + A2 * A2;
        return summe * ((std::sqrt(3.0) * 0.5) * H);
    });
}

void rechne_m_137_1_1(Form1_Zalvano& f)
{
    rechne_kante(f, "m_137_1_1", a2, h, volumen, a1, kante_137);
}

void rechne_m_137_1_2(Form1_Zalvano& f)
{
    rechne_kante(f, "m_137_1_2", a1, h, volumen, a2, kante_137);
}

void rechne_m_137_1_3(Form1_Zalvano& f)
{
    rechne_stumpf(f, 2, "m_137_1_3", volumen, a1, a2, h, [](double V, double A1, double A2) {
        const double summe = (A1 * A1 + A1 * A2) + A2 * A2;
        return (V * 2.0) / (summe * std::sqrt(3.0));
    });
}

void formel_m_137(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 3, {"V", "a1", "a2", "h"},
                    {rechne_m_137_1, rechne_m_137_1_1, rechne_m_137_1_2, rechne_m_137_1_3}, "m_135_bild");
}
