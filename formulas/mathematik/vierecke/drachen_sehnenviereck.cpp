// Vierecke Drachenviereck (Umfang, Fläche aus den Diagonalen) und Sehnenviereck (Umfang, Diagonalen, Fläche).
#include "formulas/mathematik/geometrieformel.h"
#include "formulas/mathematik/vierecke/vierecke.h"

#include <cmath>
#include <string>

namespace T = Texttabelle;
namespace G = Geometrietexte;
using namespace Geometrieformel;

// Vierecke Drachenviereck - Umfang (gegeben: Seiten a, c): u = 2 * (a + c)

void rechne_m_82_1(Form1_Zalvano& f) // u = (a + c) * 2
{
    Rechnung r(f, 1, "m_82_1");
    beschrifte(r, {cm(G::seite_a), cm(G::seite_c)}, cm(G::umfang));
    const double a = r.lies(1), c = r.lies(2);
    r.ergebnis((a + c) * 2.0);
}

void rechne_m_82_2(Form1_Zalvano& f) // a = u * 0,5 - c
{
    Rechnung r(f, 1, "m_82_2");
    beschrifte(r, {cm(G::umfang), cm(G::seite_c)}, cm(G::seite_a));
    const double u = r.lies(1), c = r.lies(2);
    r.ergebnis(u * 0.5 - c);
}

void rechne_m_82_3(Form1_Zalvano& f) // c = u * 0,5 - a
{
    Rechnung r(f, 1, "m_82_3");
    beschrifte(r, {cm(G::umfang), cm(G::seite_a)}, cm(G::seite_c));
    const double u = r.lies(1), a = r.lies(2);
    r.ergebnis(u * 0.5 - a);
}

void formel_m_82(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"u", "a", "c"}, {rechne_m_82_1, rechne_m_82_2, rechne_m_82_3}, "m_82_bild");
}

// Vierecke Drachenviereck - Fläche (gegeben: Diagonalen e, f): the rhombus pictures, rows e then f

void rechne_m_72_1_drachen(Form1_Zalvano& f) // A = e * 0,5 * f
{
    Rechnung r(f, 1, "m_72_1");
    beschrifte(r, {cm(G::diagonale_e), cm(G::diagonale_f)}, cm2(G::flaeche));
    const double e = r.lies(1), f_ = r.lies(2);
    r.ergebnis(e * 0.5 * f_);
}

void rechne_m_72_2_drachen(Form1_Zalvano& f) // e = A * 2 / f
{
    Rechnung r(f, 1, "m_72_2");
    beschrifte(r, {cm2(G::flaeche), cm(G::diagonale_f)}, cm(G::diagonale_e));
    const double A = r.lies(1), f_ = r.lies(2);
    r.ergebnis(A * 2.0 / f_);
}

void rechne_m_72_3_drachen(Form1_Zalvano& f) // f = A * 2 / e
{
    Rechnung r(f, 1, "m_72_3");
    beschrifte(r, {cm2(G::flaeche), cm(G::diagonale_e)}, cm(G::diagonale_f));
    const double A = r.lies(1), e = r.lies(2);
    r.ergebnis(A * 2.0 / e);
}

void formel_m_72_drachen(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"A", "e", "f"},
                    {rechne_m_72_1_drachen, rechne_m_72_2_drachen, rechne_m_72_3_drachen}, "m_82_bild");
}

// Vierecke Sehnenviereck - Umfang: as the trapezoid's perimeter, with the cyclic quadrilateral's overview

void rechne_m_75_1_sehnenviereck(Form1_Zalvano& f)
{
    rechne_m_75_1(f);
}

void rechne_m_75_2_sehnenviereck(Form1_Zalvano& f)
{
    rechne_m_75_2(f);
}

void rechne_m_75_3_sehnenviereck(Form1_Zalvano& f)
{
    rechne_m_75_3(f);
}

void rechne_m_75_4_sehnenviereck(Form1_Zalvano& f)
{
    rechne_m_75_4(f);
}

void rechne_m_75_5_sehnenviereck(Form1_Zalvano& f)
{
    rechne_m_75_5(f);
}

void formel_m_75_sehnenviereck(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 4, {"u", "a", "b", "c", "d"},
                    {rechne_m_75_1_sehnenviereck, rechne_m_75_2_sehnenviereck, rechne_m_75_3_sehnenviereck,
                     rechne_m_75_4_sehnenviereck, rechne_m_75_5_sehnenviereck},
                    "m_84_bild");
}

// Vierecke Sehnenviereck - Diagonalen: e * f = a * c + b * d (Ptolemäus)

void rechne_m_85_1(Form1_Zalvano& f) // e = (a * c + b * d) / f
{
    Rechnung r(f, 1, "m_85_1");
    beschrifte(r, {cm(G::seite_a), cm(G::seite_b), cm(G::seite_c), cm(G::seite_d), cm(G::diagonale_f)},
               cm(G::diagonale_e));
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3), d = r.lies(4), f_ = r.lies(5);
    r.ergebnis((a * c + b * d) / f_);
}

void rechne_m_85_2(Form1_Zalvano& f) // f = (a * c + b * d) / e
{
    Rechnung r(f, 1, "m_85_2");
    beschrifte(r, {cm(G::seite_a), cm(G::seite_b), cm(G::seite_c), cm(G::seite_d), cm(G::diagonale_e)},
               cm(G::diagonale_f));
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3), d = r.lies(4), e = r.lies(5);
    r.ergebnis((a * c + b * d) / e);
}

void rechne_m_85_3(Form1_Zalvano& f) // a = (f * e - b * d) / c
{
    Rechnung r(f, 1, "m_85_3");
    beschrifte(r, {cm(G::diagonale_f), cm(G::seite_b), cm(G::seite_c), cm(G::seite_d), cm(G::diagonale_e)},
               cm(G::seite_a));
    const double f_ = r.lies(1), b = r.lies(2), c = r.lies(3), d = r.lies(4), e = r.lies(5);
    r.ergebnis((f_ * e - b * d) / c);
}

void rechne_m_85_4(Form1_Zalvano& f) // c = (e * f - b * d) / a
{
    Rechnung r(f, 1, "m_85_4");
    beschrifte(r, {cm(G::seite_a), cm(G::seite_b), cm(G::diagonale_f), cm(G::seite_d), cm(G::diagonale_e)},
               cm(G::seite_c));
    const double a = r.lies(1), b = r.lies(2), f_ = r.lies(3), d = r.lies(4), e = r.lies(5);
    r.ergebnis((e * f_ - b * d) / a);
}

void rechne_m_85_5(Form1_Zalvano& f) // b = (e * f - a * c) / d
{
    Rechnung r(f, 1, "m_85_5");
    beschrifte(r, {cm(G::seite_a), cm(G::seite_c), cm(G::diagonale_f), cm(G::seite_d), cm(G::diagonale_e)},
               cm(G::seite_b));
    const double a = r.lies(1), c = r.lies(2), f_ = r.lies(3), d = r.lies(4), e = r.lies(5);
    r.ergebnis((e * f_ - a * c) / d);
}

void rechne_m_85_6(Form1_Zalvano& f) // d = (e * f - a * c) / b
{
    Rechnung r(f, 1, "m_85_6");
    beschrifte(r, {cm(G::seite_a), cm(G::seite_b), cm(G::diagonale_f), cm(G::seite_c), cm(G::diagonale_e)},
               cm(G::seite_d));
    const double a = r.lies(1), b = r.lies(2), f_ = r.lies(3), c = r.lies(4), e = r.lies(5);
    r.ergebnis((e * f_ - a * c) / b);
}

void formel_m_85(Form1_Zalvano& f)
{
    waehle_mit_bild(
        f, 5, {"e", "f", "a", "c", "b", "d"},
        {rechne_m_85_1, rechne_m_85_2, rechne_m_85_3, rechne_m_85_4, rechne_m_85_5, rechne_m_85_6},
        "m_84_bild");
}

// Vierecke Sehnenviereck - Fläche: A = sqrt((s - a)(s - b)(s - c)(s - d)), s = (a + b + c + d) / 2

namespace {
double halber_umfang_aus(double a, double b, double c, double d)
{
    return (a + b + c + d) * 0.5;
}

// One side from the area, the three other sides (rows 2 to 4) and s (row 5).
void rechne_seite(Form1_Zalvano& f, const char* kennung, const char* seite_1, const char* seite_2,
                  const char* seite_3, const char* gesucht)
{
    Rechnung r(f, 2, kennung);
    beschrifte(r, {cm2(G::flaeche), cm(seite_1), cm(seite_2), cm(seite_3), cm(G::halber_umfang)},
               cm(gesucht));
    const double A = r.lies(1), p = r.lies(2), q = r.lies(3), w = r.lies(4), s = r.lies(5);
    const auto seite = [](double F, double x, double y, double z, double h) {
        return h - F * F / ((h - x) * (h - y) * (h - z));
    };
    r.ergebnis(berechne_skaliert(1, seite, Masszahl{A, 2}, Masszahl{p, 1}, Masszahl{q, 1}, Masszahl{w, 1},
                                 Masszahl{s, 1}));
}
} // namespace

void rechne_m_86_1(Form1_Zalvano& f) // A = sqrt((s - a)(s - b)(s - c)(s - d))
{
    Rechnung r(f, 1, "m_86_1");
    beschrifte(r, {cm(G::seite_a), cm(G::seite_b), cm(G::seite_c), cm(G::seite_d)}, cm2(G::flaeche));
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3), d = r.lies(4);
    const auto flaeche = [](double w, double x, double y, double z) {
        const double s = halber_umfang_aus(w, x, y, z);
        return std::sqrt((s - w) * (s - x) * (s - y) * (s - z));
    };
    r.ergebnis(berechne_skaliert(2, flaeche, Masszahl{a, 1}, Masszahl{b, 1}, Masszahl{c, 1}, Masszahl{d, 1}));
}

void rechne_m_86_1_1(Form1_Zalvano& f) // s = (a + b + c + d) * 0,5
{
    Rechnung r(f, 2, "m_86_1_1");
    beschrifte(r, {cm(G::seite_a), cm(G::seite_b), cm(G::seite_c), cm(G::seite_d)}, cm(G::halber_umfang));
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3), d = r.lies(4);
    r.ergebnis(halber_umfang_aus(a, b, c, d));
}

void rechne_m_86_1_2(Form1_Zalvano& f) // a = s - A² / ((s - b)(s - c)(s - d))
{
    rechne_seite(f, "m_86_1_2", G::seite_b, G::seite_c, G::seite_d, G::seite_a);
}

void rechne_m_86_1_3(Form1_Zalvano& f) // b = s - A² / ((s - a)(s - c)(s - d))
{
    rechne_seite(f, "m_86_1_3", G::seite_a, G::seite_c, G::seite_d, G::seite_b);
}

void rechne_m_86_1_4(Form1_Zalvano& f) // c = s - A² / ((s - a)(s - b)(s - d))
{
    rechne_seite(f, "m_86_1_4", G::seite_a, G::seite_b, G::seite_d, G::seite_c);
}

void rechne_m_86_1_5(Form1_Zalvano& f) // d = s - A² / ((s - a)(s - b)(s - c))
{
    rechne_seite(f, "m_86_1_5", G::seite_a, G::seite_b, G::seite_c, G::seite_d);
}

void formel_m_86(Form1_Zalvano& f)
{
    // Options 1 and 6 take the four sides; the others one row more.
    const int option = gewaehlte_option(f);
    Formel h(f, option == 1 || option == 6 ? 4 : 5, 7);
    h.nach({"A", "a", "b", "c", "d"});
    h.option(6, std::string("s ") + T::option_entspricht);
    h.option(7, T::option_bild);
    h.waehle(
        {rechne_m_86_1, rechne_m_86_1_2, rechne_m_86_1_3, rechne_m_86_1_4, rechne_m_86_1_5, rechne_m_86_1_1});
    if (option == 7) zeige_uebersichtsbild(f, 1, "m_84_bild");
}
