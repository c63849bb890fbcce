// Dreieck allgemein - Kosinussatz: a² = b² + c² - 2 b c cos(alpha), for b² and c² alike.
#include "formulas/mathematik/dreieck_saetze/dreieck_saetze.h"
#include "formulas/mathematik/dreieck_saetze/zeilen.h"

#include "framework/formel.h"

#include <cmath>
#include <string>

namespace T = Texttabelle;
namespace G = Geometrietexte;

namespace {

// One equation: the side x on the left, the angle opposite it, and the two other sides y, z in the order
// the rows name them (b, c for a; a, c for b; a, b for c).
struct Gleichung
{
    const char* quadrat; // "a² - Seitenlänge"
    const char* x;
    const char* y;
    const char* z;
    const char* symbol;
};

const Gleichung gleichung_a{"a² - Seitenlänge", G::seite_a, G::seite_b, G::seite_c, "a"};
const Gleichung gleichung_b{"b² - Seitenlänge", G::seite_b, G::seite_a, G::seite_c, "b"};
const Gleichung gleichung_c{"c² - Seitenlänge", G::seite_c, G::seite_a, G::seite_b, "g"};

double signiert(Form1_Zalvano& f, double wert)
{
    return vorzeichen_plus(f) ? wert : -wert;
}

// x² from y, z and the angle: the one variant without a sign.
void rechne_quadrat(Form1_Zalvano& f, const char* kennung, const Gleichung& g)
{
    Rechnung r(f, 2, kennung);
    verstecke_vorzeichenwahl(f);
    beschrifte_dreieck(r, {seite(g.y), seite(g.z), winkel(g.symbol)},
                       {g.quadrat, T::einheit_quadratcentimeter});
    r.hinweis(4, notiz_parameter_in_bogenmass());
    const double y = r.lies(1), z = r.lies(2), w = r.lies(3);
    r.ergebnis((y * y + z * z) - (2.0 * y * z) * cos_grad(w));
}

// x itself, the root signed by the sign choice.
void rechne_wurzel(Form1_Zalvano& f, const char* kennung, const Gleichung& g)
{
    Rechnung r(f, 1, kennung);
    beschrifte_dreieck(r, {winkel(g.symbol), seite(g.y), seite(g.z)}, seite(g.x));
    r.hinweis(4, notiz_parameter_in_bogenmass());
    const double w = r.lies(1), y = r.lies(2), z = r.lies(3);
    const double k = cos_grad(w);
    r.ergebnis(
        signiert(f, berechne_wurzel_aus_quadraten(
                        [k](double s, double t) { return (s * s + t * t) - (2.0 * s * t) * k; }, y, z)));
}

// A side next to the angle from the other one (n, row 1), the angle and x: the larger root of the quadratic
// with plus, the smaller with minus.
void rechne_quadratisch(Form1_Zalvano& f, const char* kennung, const Gleichung& g, const char* nachbar,
                        const char* gesucht)
{
    Rechnung r(f, 2, kennung);
    beschrifte_dreieck(r, {seite(nachbar), winkel(g.symbol), seite(g.x)}, seite(gesucht));
    r.hinweis(4, notiz_parameter_in_bogenmass());
    const double n = r.lies(1), w = r.lies(2), x = r.lies(3);
    const double k = cos_grad(w);
    const auto seite_aus = [k, plus = vorzeichen_plus(f)](double m, double y) {
        const double D = k * k * (m * m) + (y * y - m * m);
        const double wurzel = 2.0 * std::sqrt(D);
        const double groesser = (2.0 * m * k + wurzel) * 0.5, kleiner = (2.0 * m * k - wurzel) * 0.5;
        // The roots multiply to m² - y².
        return vermeide_ausloeschung(plus ? groesser : kleiner, plus ? kleiner : groesser,
                                     [m, y] { return (m - y) * (m + y); });
    };
    r.ergebnis(berechne_skaliert(1, seite_aus, Masszahl{n, 1}, Masszahl{x, 1}));
}

// The angle from the three sides a, b, c; minus gives the negative angle.
void rechne_winkel(Form1_Zalvano& f, const char* kennung, const Gleichung& g,
                   double (*argument)(double, double, double))
{
    Rechnung r(f, 1, kennung);
    beschrifte_dreieck(r, {seite(G::seite_a), seite(G::seite_b), seite(G::seite_c)}, winkel(g.symbol));
    r.hinweis(4, notiz_ergebnis_in_grad());
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3);
    const double cosinus = berechne_skaliert(0, argument, Masszahl{a, 1}, Masszahl{b, 1}, Masszahl{c, 1});
    const double w = signiert(f, berechne_arccos(cosinus));
    r.ergebnis(gradmass(w));
}

std::string nach(const char* vorsatz, const char* symbol)
{
    return std::string(vorsatz) + T::text_nach + symbol;
}

} // namespace

void rechne_m_175_1_1(Form1_Zalvano& f)
{
    rechne_quadrat(f, "m_175_1_1", gleichung_a);
}

void rechne_m_175_1(Form1_Zalvano& f)
{
    rechne_wurzel(f, "m_175_1", gleichung_a);
}

void rechne_m_175_1_2(Form1_Zalvano& f)
{
    rechne_quadratisch(f, "m_175_1_2", gleichung_a, G::seite_c, G::seite_b);
}

void rechne_m_175_1_3(Form1_Zalvano& f)
{
    rechne_quadratisch(f, "m_175_1_3", gleichung_a, G::seite_b, G::seite_c);
}

void rechne_m_176_1(Form1_Zalvano& f)
{
    rechne_winkel(f, "m_176_1", gleichung_a,
                  [](double a, double b, double c) { return ((b * b + c * c) - a * a) / (2.0 * b * c); });
}

void rechne_m_175_2_1(Form1_Zalvano& f)
{
    rechne_quadrat(f, "m_175_2_1", gleichung_b);
}

void rechne_m_175_2(Form1_Zalvano& f)
{
    rechne_wurzel(f, "m_175_2", gleichung_b);
}

void rechne_m_175_2_2(Form1_Zalvano& f)
{
    rechne_quadratisch(f, "m_175_2_2", gleichung_b, G::seite_c, G::seite_a);
}

void rechne_m_175_2_3(Form1_Zalvano& f)
{
    rechne_quadratisch(f, "m_175_2_3", gleichung_b, G::seite_a, G::seite_c);
}

void rechne_m_176_2(Form1_Zalvano& f)
{
    rechne_winkel(f, "m_176_2", gleichung_b,
                  [](double a, double b, double c) { return ((a * a + c * c) - b * b) / (2.0 * a * c); });
}

void rechne_m_175_3_1(Form1_Zalvano& f)
{
    rechne_quadrat(f, "m_175_3_1", gleichung_c);
}

void rechne_m_175_3(Form1_Zalvano& f)
{
    rechne_wurzel(f, "m_175_3", gleichung_c);
}

void rechne_m_175_3_2(Form1_Zalvano& f)
{
    rechne_quadratisch(f, "m_175_3_2", gleichung_c, G::seite_b, G::seite_a);
}

void rechne_m_175_3_3(Form1_Zalvano& f)
{
    rechne_quadratisch(f, "m_175_3_3", gleichung_c, G::seite_a, G::seite_b);
}

void rechne_m_176_3(Form1_Zalvano& f)
{
    rechne_winkel(f, "m_176_3", gleichung_c,
                  [](double a, double b, double c) { return ((a * a + b * b) - c * c) / (2.0 * a * b); });
}

// The sign choice shows on every run; the three squared variants hide it again.
void formel_m_175(Form1_Zalvano& f)
{
    Formel h(f, 3, 15);
    zeige_vorzeichenwahl(f);
    const char* const quadrat[3] = {"a²", "b²", "c²"};
    const char* const vorsatz[3] = {"a² ", "b² ", "c² "};
    const char* const seiten[3][3] = {{"a", "b", "c"}, {"b", "a", "c"}, {"c", "a", "b"}};
    const char* const symbole[3] = {"a", "b", "g"};
    for (int g = 0; g < 3; ++g) {
        const int k = g * 5 + 1;
        h.option(k, nach("", quadrat[g]));
        for (int i = 0; i < 3; ++i)
            h.option(k + 1 + i, nach(vorsatz[g], seiten[g][i]));
        h.option_griechisch(k + 4, nach(vorsatz[g], ""), symbole[g]);
    }
    h.waehle({rechne_m_175_1_1, rechne_m_175_1, rechne_m_175_1_2, rechne_m_175_1_3, rechne_m_176_1,
              rechne_m_175_2_1, rechne_m_175_2, rechne_m_175_2_2, rechne_m_175_2_3, rechne_m_176_2,
              rechne_m_175_3_1, rechne_m_175_3, rechne_m_175_3_2, rechne_m_175_3_3, rechne_m_176_3});
}
