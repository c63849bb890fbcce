// Dreiecke - Höhen im Dreieck, Seitenhalbierende, Winkelhalbierende.
#include "formulas/mathematik/dreiecke/dreiecke.h"

#include "formulas/mathematik/dreieck_allgemein/dreieck_allgemein.h"
#include "formulas/mathematik/geometrietexte.h"

#include "framework/formel.h"

#include <cmath>
#include <initializer_list>
#include <string>

namespace T = Texttabelle;
namespace G = Geometrietexte;

namespace {

const char* const cm = T::einheit_centimeter;

// Rows 1, 2, ... and the result row, each a length in cm, written on every run.
void beschrifte(Rechnung& r, std::initializer_list<const char*> zeilen, const char* gesucht)
{
    int k = 1;
    for (const char* z : zeilen)
        r.beschrifte(k++, z, cm);
    r.beschrifte_ergebnis(gesucht, cm);
}

void zeige_bild_m_42(Form1_Zalvano& f)
{
    zeige_uebersichtsbild(f, 1, "m_42_bild");
}

void zeige_bild_m_46(Form1_Zalvano& f)
{
    zeige_uebersichtsbild(f, 1, "m_46_bild");
}

// Three lengths in rows 1 to 3 and one computed from them.
template <typename Rechenweg>
void rechne_drei(Form1_Zalvano& f, int bibliothek, const char* kennung,
                 std::initializer_list<const char*> zeilen, const char* gesucht, Rechenweg weg)
{
    Rechnung r(f, bibliothek, kennung);
    beschrifte(r, zeilen, gesucht);
    const double r1 = r.lies(1), r2 = r.lies(2), r3 = r.lies(3);
    r.ergebnis(weg(r1, r2, r3));
}

// A median from the three sides; x is the side it halves: sqrt((y² + z²) 2 - x²) / 2.
double seitenhalbierende(double x, double y, double z)
{
    return berechne_wurzel_aus_quadraten(
               [](double u, double v, double w) { return (v * v + w * w) * 2.0 - u * u; }, x, y, z) *
           0.5;
}

// The side x from its own median m and the other sides y, z: sqrt(((y² + z²) - 2 m²) 2).
double seite_aus_eigener(double m, double y, double z)
{
    return berechne_wurzel_aus_quadraten(
        [](double u, double v, double w) { return ((v * v + w * w) - u * u * 2.0) * 2.0; }, m, y, z);
}

// A side from the median m of another side, that side x and the third side z: sqrt((x²/2 - z²) + 2 m²).
double seite_aus_fremder(double x, double z, double m)
{
    return berechne_wurzel_aus_quadraten(
        [](double u, double v, double w) { return (u * u * 0.5 - v * v) + w * w * 2.0; }, x, z, m);
}

// "W" with the Greek index 10 px right of the caption's left edge; written while the letters are unset.
void beschrifte_winkelhalbierende(Rechnung& r, int zeile, const char* symbol)
{
    if (r.griechisch())
        r.beschrifte_griechisch_versetzt(zeile, symbol, 10,
                                         std::string(G::winkelhalbierende_w) + G::winkelhalbierende, cm);
}

// The bisector opposite side x from x, the adjacent sides p, q and s: sqrt(p q s (s - x)) * (2 / (q + p)).
void rechne_winkelhalbierende(Form1_Zalvano& f, const char* kennung, const char* symbol, int x_zeile)
{
    Rechnung r(f, 1, kennung);
    r.beschrifte(1, G::seite_a, cm);
    r.beschrifte(2, G::seite_b, cm);
    r.beschrifte(3, G::seite_c, cm);
    r.beschrifte(4, G::halber_umfang, cm);
    beschrifte_winkelhalbierende(r, 8, symbol);
    const double w[3] = {r.lies(1), r.lies(2), r.lies(3)};
    const double s = r.lies(4);
    const double x = w[x_zeile - 1];
    const double p = w[x_zeile == 1 ? 1 : 0], q = w[x_zeile == 3 ? 1 : 2];
    r.ergebnis(berechne_skaliert(
        1,
        [](double y, double z, double h, double v) {
            return std::sqrt(((y * z) * h) * (h - v)) * (2.0 / (z + y));
        },
        Masszahl{p, 1}, Masszahl{q, 1}, Masszahl{s, 1}, Masszahl{x, 1}));
}

// The side opposite the bisector (row w_zeile) from it and the adjacent sides, signed by the sign choice.
void rechne_seite_aus_winkelhalbierender(Form1_Zalvano& f, const char* kennung, const char* symbol,
                                         int w_zeile, const char* gesucht)
{
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 1, kennung);
    const char* const seiten[3] = {G::seite_a, G::seite_b, G::seite_c};
    for (int k = 1; k <= 3; ++k) {
        if (k == w_zeile)
            beschrifte_winkelhalbierende(r, k, symbol);
        else
            r.beschrifte(k, seiten[k - 1], cm);
    }
    r.beschrifte_ergebnis(gesucht, cm);
    const double z1 = r.lies(1), z2 = r.lies(2), z3 = r.lies(3);
    const double w = w_zeile == 1 ? z1 : w_zeile == 2 ? z2 : z3;
    const double p = w_zeile == 1 ? z2 : z1, q = w_zeile == 3 ? z2 : z3;
    const auto seite = [plus = vorzeichen_plus(f)](double x, double y, double v) {
        const double P = x * y;
        const double Q = (x + y) * (x + y);
        const double X = (P - v * v) * Q;
        const double wurzel = std::sqrt(X / P);
        return plus ? wurzel : -wurzel;
    };
    r.ergebnis(berechne_skaliert(1, seite, Masszahl{p, 1}, Masszahl{q, 1}, Masszahl{w, 1}));
}

} // namespace

// Höhen im Dreieck
void rechne_m_42_1(Form1_Zalvano& f)
{
    rechne_drei(f, 1, "m_42_1", {G::seite_a, G::seite_b, G::hoehe_b}, G::hoehe_a,
                [](double a, double b, double hb) { return (hb * b) / a; });
}

void rechne_m_42_2(Form1_Zalvano& f)
{
    rechne_drei(f, 1, "m_42_2", {G::seite_a, G::seite_b, G::hoehe_a}, G::hoehe_b,
                [](double a, double b, double ha) { return (ha * a) / b; });
}

void rechne_m_42_3(Form1_Zalvano& f)
{
    rechne_drei(f, 1, "m_42_3", {G::hoehe_a, G::hoehe_b, G::seite_b}, G::seite_a,
                [](double ha, double hb, double b) { return (b * hb) / ha; });
}

void rechne_m_42_4(Form1_Zalvano& f)
{
    rechne_drei(f, 1, "m_42_4", {G::hoehe_a, G::hoehe_b, G::seite_a}, G::seite_b,
                [](double ha, double hb, double a) { return (a * ha) / hb; });
}

void formel_m_42(Form1_Zalvano& f)
{
    Formel h(f, 3, 5);
    h.nach({"ha", "hb", "a", "b"});
    h.option(5, T::option_bild);
    h.waehle({rechne_m_42_1, rechne_m_42_2, rechne_m_42_3, rechne_m_42_4, zeige_bild_m_42});
}

// Seitenhalbierende
void rechne_m_43_1(Form1_Zalvano& f)
{
    rechne_drei(f, 1, "m_43_1", {G::seite_a, G::seite_b, G::seite_c}, G::seitenhalbierende_a,
                [](double a, double b, double c) { return seitenhalbierende(a, b, c); });
}

void rechne_m_43_2(Form1_Zalvano& f)
{
    rechne_drei(f, 1, "m_43_2", {G::seite_a, G::seite_b, G::seite_c}, G::seitenhalbierende_b,
                [](double a, double b, double c) { return seitenhalbierende(b, a, c); });
}

void rechne_m_43_3(Form1_Zalvano& f)
{
    rechne_drei(f, 1, "m_43_3", {G::seite_a, G::seite_b, G::seite_c}, G::seitenhalbierende_c,
                [](double a, double b, double c) { return seitenhalbierende(c, a, b); });
}

void rechne_m_44_1(Form1_Zalvano& f)
{
    rechne_drei(f, 1, "m_44_1", {G::seitenhalbierende_a, G::seite_b, G::seite_c}, G::seite_a,
                [](double sa, double b, double c) { return seite_aus_eigener(sa, b, c); });
}

void rechne_m_44_2(Form1_Zalvano& f)
{
    rechne_drei(f, 1, "m_44_2", {G::seite_a, G::seitenhalbierende_b, G::seite_c}, G::seite_b,
                [](double a, double sb, double c) { return seite_aus_eigener(sb, a, c); });
}

void rechne_m_44_3(Form1_Zalvano& f)
{
    rechne_drei(f, 1, "m_44_3", {G::seite_a, G::seite_b, G::seitenhalbierende_c}, G::seite_c,
                [](double a, double b, double sc) { return seite_aus_eigener(sc, a, b); });
}

void rechne_m_45_1(Form1_Zalvano& f)
{
    rechne_drei(f, 1, "m_45_1", {G::seitenhalbierende_b, G::seite_b, G::seite_c}, G::seite_a,
                [](double sb, double b, double c) { return seite_aus_fremder(b, c, sb); });
}

void rechne_m_45_2(Form1_Zalvano& f)
{
    rechne_drei(f, 1, "m_45_2", {G::seite_a, G::seitenhalbierende_a, G::seite_c}, G::seite_b,
                [](double a, double sa, double c) { return seite_aus_fremder(a, c, sa); });
}

void rechne_m_45_3(Form1_Zalvano& f)
{
    rechne_drei(f, 1, "m_45_3", {G::seite_a, G::seite_b, G::seitenhalbierende_a}, G::seite_c,
                [](double a, double b, double sa) { return seite_aus_fremder(a, b, sa); });
}

void rechne_m_43_1_1(Form1_Zalvano& f)
{
    rechne_drei(f, 2, "m_43_1_1", {G::seite_b, G::seite_a, G::seitenhalbierende_b}, G::seite_c,
                [](double b, double a, double sb) { return seite_aus_fremder(b, a, sb); });
}

void rechne_m_43_1_2(Form1_Zalvano& f)
{
    rechne_drei(f, 2, "m_43_1_2", {G::seite_c, G::seite_b, G::seitenhalbierende_c}, G::seite_a,
                [](double c, double b, double sc) { return seite_aus_fremder(c, b, sc); });
}

void rechne_m_43_1_3(Form1_Zalvano& f)
{
    rechne_drei(f, 2, "m_43_1_3", {G::seite_c, G::seite_a, G::seitenhalbierende_c}, G::seite_b,
                [](double c, double a, double sc) { return seite_aus_fremder(c, a, sc); });
}

void formel_m_43(Form1_Zalvano& f)
{
    Formel h(f, 3, 13);
    const char* const median[3] = {"sa", "sb", "sc"};
    const char* const seiten[3][3] = {{"a", "b", "c"}, {"b", "a", "c"}, {"c", "a", "b"}};
    for (int g = 0; g < 3; ++g) {
        h.option(g * 4 + 1, std::string(T::text_nach) + median[g]);
        for (int k = 0; k < 3; ++k)
            h.option(g * 4 + k + 2, std::string(median[g]) + " " + T::text_nach + seiten[g][k]);
    }
    h.option(13, T::option_bild);
    h.waehle({rechne_m_43_1, rechne_m_44_1, rechne_m_45_2, rechne_m_45_3, rechne_m_43_2, rechne_m_44_2,
              rechne_m_45_1, rechne_m_43_1_1, rechne_m_43_3, rechne_m_44_3, rechne_m_43_1_2, rechne_m_43_1_3,
              zeige_bild_m_42});
}

// Winkelhalbierende
void rechne_m_46_1(Form1_Zalvano& f)
{
    rechne_winkelhalbierende(f, "m_46_1", "a", 1);
}

void rechne_m_46_2(Form1_Zalvano& f)
{
    rechne_winkelhalbierende(f, "m_46_2", "b", 2);
}

void rechne_m_46_3(Form1_Zalvano& f)
{
    rechne_winkelhalbierende(f, "m_46_3", "g", 3);
}

void rechne_m_47_1(Form1_Zalvano& f)
{
    rechne_seite_aus_winkelhalbierender(f, "m_47_1", "a", 1, G::seite_a);
}

void rechne_m_47_2(Form1_Zalvano& f)
{
    rechne_seite_aus_winkelhalbierender(f, "m_47_2", "b", 2, G::seite_b);
}

void rechne_m_47_3(Form1_Zalvano& f)
{
    rechne_seite_aus_winkelhalbierender(f, "m_47_3", "g", 3, G::seite_c);
}

void formel_m_46(Form1_Zalvano& f)
{
    const int k = gewaehlte_option(f);
    Formel h(f, (k == 2 || k == 4 || k == 6 || k == 7) ? 3 : 4, 8);
    h.option_griechisch(1, "nach W", "a");
    h.option(2, std::string(T::text_nach) + "a");
    h.option_griechisch(3, "nach W", "b");
    h.option(4, std::string(T::text_nach) + "b");
    h.option_griechisch(5, "nach W", "g");
    h.option(6, std::string(T::text_nach) + "c");
    h.option(7, std::string("s ") + T::option_entspricht);
    h.option(8, T::option_bild);
    h.waehle({rechne_m_46_1, rechne_m_47_1, rechne_m_46_2, rechne_m_47_2, rechne_m_46_3, rechne_m_47_3,
              rechne_m_51_1_4, zeige_bild_m_46});
}
