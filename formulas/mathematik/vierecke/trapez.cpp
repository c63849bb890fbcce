// Vierecke Trapez: Mittelparallele, Umfang, Fläche aus den parallelen Seiten und der Höhe, Fläche aus
// Mittelparallele und Höhe.
#include "formulas/mathematik/geometrieformel.h"
#include "formulas/mathematik/vierecke/vierecke.h"

namespace G = Geometrietexte;
using namespace Geometrieformel;

namespace {
const char* const mittelparallele = "m - Mittelparallele";
} // namespace

// Vierecke Trapez - Mittelparallele: m = (a + c) / 2

void rechne_m_74_1(Form1_Zalvano& f) // m = (a + c) * 0,5
{
    Rechnung r(f, 1, "m_74_1");
    beschrifte(r, {cm(G::seite_a), cm(G::seite_c)}, cm(mittelparallele));
    const double a = r.lies(1), c = r.lies(2);
    r.ergebnis((a + c) * 0.5);
}

void rechne_m_74_2(Form1_Zalvano& f) // a = m * 2 - c
{
    Rechnung r(f, 1, "m_74_2");
    beschrifte(r, {cm(mittelparallele), cm(G::seite_c)}, cm(G::seite_a));
    const double m = r.lies(1), c = r.lies(2);
    r.ergebnis(m * 2.0 - c);
}

void rechne_m_74_3(Form1_Zalvano& f) // c = m * 2 - a
{
    Rechnung r(f, 1, "m_74_3");
    beschrifte(r, {cm(mittelparallele), cm(G::seite_a)}, cm(G::seite_c));
    const double m = r.lies(1), a = r.lies(2);
    r.ergebnis(m * 2.0 - a);
}

void formel_m_74(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"m", "a", "c"}, {rechne_m_74_1, rechne_m_74_2, rechne_m_74_3}, "m_74_bild");
}

// Vierecke Trapez - Umfang: u = a + b + c + d

void rechne_m_75_1(Form1_Zalvano& f) // u = a + b + c + d
{
    Rechnung r(f, 1, "m_75_1");
    beschrifte(r, {cm(G::seite_a), cm(G::seite_b), cm(G::seite_c), cm(G::seite_d)}, cm(G::umfang));
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3), d = r.lies(4);
    r.ergebnis(a + b + c + d);
}

void rechne_m_75_2(Form1_Zalvano& f) // a = u - b - c - d
{
    Rechnung r(f, 1, "m_75_2");
    beschrifte(r, {cm(G::umfang), cm(G::seite_b), cm(G::seite_c), cm(G::seite_d)}, cm(G::seite_a));
    const double u = r.lies(1), b = r.lies(2), c = r.lies(3), d = r.lies(4);
    r.ergebnis(u - b - c - d);
}

void rechne_m_75_3(Form1_Zalvano& f) // b = u - a - c - d
{
    Rechnung r(f, 1, "m_75_3");
    beschrifte(r, {cm(G::seite_a), cm(G::umfang), cm(G::seite_c), cm(G::seite_d)}, cm(G::seite_b));
    const double a = r.lies(1), u = r.lies(2), c = r.lies(3), d = r.lies(4);
    r.ergebnis(u - a - c - d);
}

void rechne_m_75_4(Form1_Zalvano& f) // c = u - a - b - d
{
    Rechnung r(f, 1, "m_75_4");
    beschrifte(r, {cm(G::seite_a), cm(G::seite_b), cm(G::umfang), cm(G::seite_d)}, cm(G::seite_c));
    const double a = r.lies(1), b = r.lies(2), u = r.lies(3), d = r.lies(4);
    r.ergebnis(u - a - b - d);
}

void rechne_m_75_5(Form1_Zalvano& f) // d = u - a - b - c
{
    Rechnung r(f, 1, "m_75_5");
    beschrifte(r, {cm(G::seite_a), cm(G::seite_b), cm(G::seite_c), cm(G::umfang)}, cm(G::seite_d));
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3), u = r.lies(4);
    r.ergebnis(u - a - b - c);
}

void formel_m_75_trapez(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 4, {"u", "a", "b", "c", "d"},
                    {rechne_m_75_1, rechne_m_75_2, rechne_m_75_3, rechne_m_75_4, rechne_m_75_5}, "m_74_bild");
}

// Vierecke Trapez - Fläche (gegeben: Seiten a, c und Höhe h): A = (a + c) / 2 * h

void rechne_m_76_1(Form1_Zalvano& f) // A = (a + c) * 0,5 * h
{
    Rechnung r(f, 1, "m_76_1");
    beschrifte(r, {cm(G::seite_a), cm(G::hoehe), cm(G::seite_c)}, cm2(G::flaeche));
    const double a = r.lies(1), h = r.lies(2), c = r.lies(3);
    r.ergebnis((a + c) * 0.5 * h);
}

void rechne_m_76_2(Form1_Zalvano& f) // a = A * 2 / h - c
{
    Rechnung r(f, 1, "m_76_2");
    beschrifte(r, {cm2(G::flaeche), cm(G::hoehe), cm(G::seite_c)}, cm(G::seite_a));
    const double A = r.lies(1), h = r.lies(2), c = r.lies(3);
    r.ergebnis(A * 2.0 / h - c);
}

void rechne_m_76_3(Form1_Zalvano& f) // c = A * 2 / h - a
{
    Rechnung r(f, 1, "m_76_3");
    beschrifte(r, {cm2(G::flaeche), cm(G::hoehe), cm(G::seite_a)}, cm(G::seite_c));
    const double A = r.lies(1), h = r.lies(2), a = r.lies(3);
    r.ergebnis(A * 2.0 / h - a);
}

void rechne_m_76_4(Form1_Zalvano& f) // h = A * 2 / (a + c)
{
    Rechnung r(f, 1, "m_76_4");
    beschrifte(r, {cm2(G::flaeche), cm(G::seite_a), cm(G::seite_c)}, cm(G::hoehe));
    const double A = r.lies(1), a = r.lies(2), c = r.lies(3);
    const double summe = a + c;
    r.ergebnis(A * 2.0 / summe);
}

void formel_m_76(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 3, {"A", "a", "c", "h"}, {rechne_m_76_1, rechne_m_76_2, rechne_m_76_3, rechne_m_76_4},
                    "m_74_bild");
}

// Vierecke Trapez - Fläche (gegeben: Mittelparallele, Höhe): A = m * h

void rechne_m_77_1(Form1_Zalvano& f) // A = m * h
{
    Rechnung r(f, 1, "m_77_1");
    beschrifte(r, {cm(mittelparallele), cm(G::hoehe)}, cm2(G::flaeche));
    const double m = r.lies(1), h = r.lies(2);
    r.ergebnis(m * h);
}

void rechne_m_77_2(Form1_Zalvano& f) // m = A / h
{
    Rechnung r(f, 1, "m_77_2");
    beschrifte(r, {cm2(G::flaeche), cm(G::hoehe)}, cm(mittelparallele));
    const double A = r.lies(1), h = r.lies(2);
    r.ergebnis(A / h);
}

void rechne_m_77_3(Form1_Zalvano& f) // h = A / m
{
    Rechnung r(f, 1, "m_77_3");
    beschrifte(r, {cm2(G::flaeche), cm(mittelparallele)}, cm(G::hoehe));
    const double A = r.lies(1), m = r.lies(2);
    r.ergebnis(A / m);
}

void formel_m_77(Form1_Zalvano& f)
{
    waehle_mit_bild(f, 2, {"A", "m", "h"}, {rechne_m_77_1, rechne_m_77_2, rechne_m_77_3}, "m_74_bild");
}
