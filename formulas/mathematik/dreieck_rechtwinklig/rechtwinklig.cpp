// Dreieck rechtwinklig: Fläche, Höhensatz, Satz des Pythagoras, Kathetensatz.
#include "formulas/mathematik/dreieck_rechtwinklig/dreieck_rechtwinklig.h"
#include "formulas/mathematik/dreieck_rechtwinklig/rechtwinklig_texte.h"
#include "formulas/mathematik/geometrieformel.h"

#include <cmath>

namespace T = Texttabelle;
namespace G = Geometrietexte;
namespace R = Rechtwinkligtexte;
using namespace Geometrieformel;

namespace {
constexpr const char* bild_rechtwinklig = "m_55_bild";

// Two rows read in order, one result from them.
template <typename Rechenweg>
void rechne_zwei(Form1_Zalvano& f, const char* kennung, Zeile z1, Zeile z2, Zeile erg, Rechenweg weg)
{
    Rechnung r(f, 1, kennung);
    beschrifte(r, {z1, z2}, erg);
    const double x1 = r.lies(1), x2 = r.lies(2);
    r.ergebnis(weg(x1, x2));
}

// A root with the sign chosen by the user; the choice is shown on every run. The radicand is of degree two in
// the sides.
template <typename Rechenweg>
void rechne_wurzel(Form1_Zalvano& f, const char* kennung, Zeile z1, Zeile z2, Zeile erg, Rechenweg radikand)
{
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 1, kennung);
    beschrifte(r, {z1, z2}, erg);
    const double x1 = r.lies(1), x2 = r.lies(2);
    const double wurzel = berechne_wurzel_aus_quadraten(radikand, x1, x2);
    r.ergebnis(vorzeichen_plus(f) ? wurzel : -wurzel);
}
} // namespace

// Fläche (gegeben: 2 Seiten)

void rechne_m_55_1(Form1_Zalvano& f) // A = (a * b) * 0,5
{
    rechne_zwei(f, "m_55_1", cm(R::kathete_a), cm(R::kathete_b), cm2(G::flaeche),
                [](double a, double b) { return a * b * 0.5; });
}

void rechne_m_55_2(Form1_Zalvano& f) // a = (A * 2) / b
{
    rechne_zwei(f, "m_55_2", cm2(G::flaeche), cm(R::kathete_b), cm(R::kathete_a),
                [](double A, double b) { return A * 2.0 / b; });
}

void rechne_m_55_3(Form1_Zalvano& f) // b = (A * 2) / a
{
    rechne_zwei(f, "m_55_3", cm(R::kathete_a), cm2(G::flaeche), cm(R::kathete_b),
                [](double a, double A) { return A * 2.0 / a; });
}

void formel_m_55(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"A", "a", "b"}, {rechne_m_55_1, rechne_m_55_2, rechne_m_55_3}, bild_rechtwinklig);
}

// Fläche (gegeben: Hypothenuse, Höhe)

void rechne_m_56_1(Form1_Zalvano& f) // A = (c * h) * 0,5
{
    rechne_zwei(f, "m_56_1", cm(R::hypothenuse), cm(G::hoehe), cm2(G::flaeche),
                [](double c, double h) { return c * h * 0.5; });
}

void rechne_m_56_2(Form1_Zalvano& f) // c = (A * 2) / h
{
    rechne_zwei(f, "m_56_2", cm2(G::flaeche), cm(G::hoehe), cm(R::hypothenuse),
                [](double A, double h) { return A * 2.0 / h; });
}

void rechne_m_56_3(Form1_Zalvano& f) // h = (A * 2) / c
{
    rechne_zwei(f, "m_56_3", cm2(G::flaeche), cm(R::hypothenuse), cm(G::hoehe),
                [](double A, double c) { return A * 2.0 / c; });
}

void formel_m_56(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"A", "c", "h"}, {rechne_m_56_1, rechne_m_56_2, rechne_m_56_3}, bild_rechtwinklig);
}

// Höhensatz

void rechne_m_57_1(Form1_Zalvano& f) // h = sqrt(p * q)
{
    rechne_zwei(f, "m_57_1", cm(R::abschnitt_p), cm(R::abschnitt_q), cm(G::hoehe),
                [](double p, double q) { return std::sqrt(p * q); });
}

void rechne_m_57_2(Form1_Zalvano& f) // q = (h * h) / p
{
    rechne_zwei(f, "m_57_2", cm(R::abschnitt_p), cm(G::hoehe), cm(R::abschnitt_q),
                [](double p, double h) { return h * h / p; });
}

void rechne_m_57_3(Form1_Zalvano& f) // p = (h * h) / q
{
    rechne_zwei(f, "m_57_3", cm(R::abschnitt_q), cm(G::hoehe), cm(R::abschnitt_p),
                [](double q, double h) { return h * h / q; });
}

void formel_m_57(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"h", "q", "p"}, {rechne_m_57_1, rechne_m_57_2, rechne_m_57_3}, bild_rechtwinklig);
}

// Satz des Pythagoras

void rechne_m_58_1_1(Form1_Zalvano& f) // c² = a * a + b * b
{
    Rechnung r(f, 2, "m_58_1_1");
    beschrifte(r, {cm(R::kathete_a), cm(R::kathete_b)}, cm2(R::hypothenuse_quadrat));
    const double a = r.lies(1), b = r.lies(2);
    r.ergebnis(a * a + b * b);
}

void rechne_m_58_1(Form1_Zalvano& f) // c = +- sqrt(a * a + b * b)
{
    rechne_wurzel(f, "m_58_1", cm(R::kathete_a), cm(R::kathete_b), cm(R::hypothenuse),
                  [](double a, double b) { return a * a + b * b; });
}

void rechne_m_58_2(Form1_Zalvano& f) // a = +- sqrt(c * c - b * b)
{
    rechne_wurzel(f, "m_58_2", cm(R::hypothenuse), cm(R::kathete_b), cm(R::kathete_a),
                  [](double c, double b) { return c * c - b * b; });
}

void rechne_m_58_3(Form1_Zalvano& f) // b = +- sqrt(c * c - a * a)
{
    rechne_wurzel(f, "m_58_3", cm(R::hypothenuse), cm(R::kathete_a), cm(R::kathete_b),
                  [](double c, double a) { return c * c - a * a; });
}

void formel_m_58(Form1_Zalvano& f)
{
    Formel h(f, 2, 5);
    h.option(1, T::option_grundformel);
    h.option(2, std::string(T::text_nach) + "c");
    h.option(3, std::string(T::text_nach) + "a");
    h.option(4, std::string(T::text_nach) + "b");
    h.option(5, T::option_bild);
    h.waehle({rechne_m_58_1_1, rechne_m_58_1, rechne_m_58_2, rechne_m_58_3});
    if (gewaehlte_option(f) == 5) zeige_uebersichtsbild(f, 1, bild_rechtwinklig);
}

// Kathetensatz (gesucht: a)

void rechne_m_59_1(Form1_Zalvano& f) // c = (a * a) / p
{
    rechne_zwei(f, "m_59_1", cm(R::kathete_a), cm(R::abschnitt_p), cm(R::hypothenuse),
                [](double a, double p) { return a * a / p; });
}

void rechne_m_59_2(Form1_Zalvano& f) // a = sqrt(c * p)
{
    rechne_zwei(f, "m_59_2", cm(R::hypothenuse), cm(R::abschnitt_p), cm(R::kathete_a),
                [](double c, double p) { return std::sqrt(c * p); });
}

void rechne_m_59_3(Form1_Zalvano& f) // p = (a * a) / c
{
    rechne_zwei(f, "m_59_3", cm(R::kathete_a), cm(R::hypothenuse), cm(R::abschnitt_p),
                [](double a, double c) { return a * a / c; });
}

void formel_m_59(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"c", "a", "p"}, {rechne_m_59_1, rechne_m_59_2, rechne_m_59_3}, bild_rechtwinklig);
}

// Kathetensatz (gesucht: b)

void rechne_m_60_1(Form1_Zalvano& f) // c = (b * b) / q
{
    rechne_zwei(f, "m_60_1", cm(R::kathete_b), cm(R::abschnitt_q), cm(R::hypothenuse),
                [](double b, double q) { return b * b / q; });
}

void rechne_m_60_2(Form1_Zalvano& f) // b = sqrt(c * q)
{
    rechne_zwei(f, "m_60_2", cm(R::hypothenuse), cm(R::abschnitt_q), cm(R::kathete_b),
                [](double c, double q) { return std::sqrt(c * q); });
}

void rechne_m_60_3(Form1_Zalvano& f) // q = (b * b) / c
{
    rechne_zwei(f, "m_60_3", cm(R::kathete_b), cm(R::hypothenuse), cm(R::abschnitt_q),
                [](double b, double c) { return b * b / c; });
}

void rechne_m_60_4(Form1_Zalvano& f) // b² = c * q
{
    Rechnung r(f, 1, "m_60_4");
    r.beschrifte(1, R::hypothenuse, T::einheit_centimeter);
    r.beschrifte(2, R::abschnitt_q, T::einheit_centimeter);
    r.beschrifte_ergebnis(R::kathete_b_quadrat, T::einheit_quadratcentimeter);
    const double c = r.lies(1), q = r.lies(2);
    r.ergebnis(c * q);
}

void formel_m_60(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"c", "b", "q", "b²"}, {rechne_m_60_1, rechne_m_60_2, rechne_m_60_3, rechne_m_60_4},
                    bild_rechtwinklig);
}
