// Reinquadratische Gleichung x² = a, quadratische Gleichung a * x² + b * x + c = 0 und ihre Diskriminante.
// Keine Eingabe wird geprüft: die Wurzel einer negativen Zahl und eine Division durch 0 ergeben nan oder inf.
#include "formulas/mathematik/gleichungen/gleichungen.h"
#include "formulas/mathematik/gleichungen/umformungshinweis.h"

#include "framework/formel.h"

#include <cmath>

namespace T = Texttabelle;
using gleichungen::zeige_umformungshinweis;

// x² = a
void rechne_m_23_1(Form1_Zalvano& f)
{
    zeige_umformungshinweis(f, "m_23_1");
}

void rechne_m_23_2(Form1_Zalvano& f) // x1 = sqrt(a)
{
    Rechnung r(f, 1, "m_23_2");
    r.beschrifte(1, "a - Zahl");
    r.beschrifte_ergebnis("x1 - gesuchte Variable");
    const double a = r.lies(1);
    r.ergebnis(std::sqrt(a));
}

void rechne_m_23_3(Form1_Zalvano& f) // x2 = -sqrt(a)
{
    Rechnung r(f, 1, "m_23_3");
    r.beschrifte(1, "a - Zahl");
    r.beschrifte_ergebnis("x2 - gesuchte Variable");
    const double a = r.lies(1);
    // Negated after the root, so that a root of 0 gives -0 and the nan of a negative a changes its sign.
    r.ergebnis(-std::sqrt(a));
}

void formel_m_23(Form1_Zalvano& f)
{
    Formel h(f, 1, 3);
    h.nach({"a", "x1", "x2"});
    h.waehle({rechne_m_23_1, rechne_m_23_2, rechne_m_23_3});
}

// a * x² + b * x + c = 0
void rechne_m_24_1(Form1_Zalvano& f)
{
    zeige_umformungshinweis(f, "m_24_1");
}

void rechne_m_24_2(Form1_Zalvano& f) // x = (-b +- sqrt(b² - 4ac)) / 2a
{
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 1, "m_24_2");
    r.beschrifte(1, "a - Zahl");
    r.beschrifte(2, "b - Zahl");
    r.beschrifte(3, "c - Zahl");
    r.beschrifte_ergebnis("x - gesuchte Variable");
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3);
    r.ergebnis(berechne_quadratische_wurzel(a, b, c, vorzeichen_plus(f)));
}

void rechne_m_24_1_1(Form1_Zalvano& f) // a = -((b * x + c) / x²)
{
    Rechnung r(f, 2, "m_24_1_1");
    r.beschrifte(1, "b - Zahl");
    r.beschrifte(2, "x - gesuchte Variable");
    r.beschrifte(3, "c - Zahl");
    r.beschrifte_ergebnis("a - Zahl");
    const double b = r.lies(1), x = r.lies(2), c = r.lies(3);
    r.ergebnis(-((b * x + c) / (x * x)));
}

void rechne_m_24_1_2(Form1_Zalvano& f) // b = -((x² * a + c) / x)
{
    Rechnung r(f, 2, "m_24_1_2");
    r.beschrifte(1, "a - Zahl");
    r.beschrifte(2, "x - gesuchte Variable");
    r.beschrifte(3, "c - Zahl");
    r.beschrifte_ergebnis("b - Zahl");
    const double a = r.lies(1), x = r.lies(2), c = r.lies(3);
    r.ergebnis(-(((x * x) * a + c) / x));
}

void rechne_m_24_1_3(Form1_Zalvano& f) // c = -(x² * a + x * b)
{
    Rechnung r(f, 2, "m_24_1_3");
    r.beschrifte(1, "a - Zahl");
    r.beschrifte(2, "x - gesuchte Variable");
    r.beschrifte(3, "b - Zahl");
    r.beschrifte_ergebnis("c - Zahl");
    const double a = r.lies(1), x = r.lies(2), b = r.lies(3);
    r.ergebnis(-((x * x) * a + x * b));
}

void formel_m_24(Form1_Zalvano& f)
{
    Formel h(f, 3, 5);
    h.option(1, T::option_grundformel);
    h.option(2, std::string(T::text_nach) + "x");
    h.option(3, std::string(T::text_nach) + "a");
    h.option(4, std::string(T::text_nach) + "b");
    h.option(5, std::string(T::text_nach) + "c");
    h.waehle({rechne_m_24_1, rechne_m_24_2, rechne_m_24_1_1, rechne_m_24_1_2, rechne_m_24_1_3});
}

// D = b² - 4 * a * c
void rechne_m_25_1(Form1_Zalvano& f) // D = b * b - (a * 4) * c
{
    Rechnung r(f, 1, "m_25_1");
    r.beschrifte(1, "a - Zahl");
    r.beschrifte(2, "b - Zahl");
    r.beschrifte(3, "c - Zahl");
    r.beschrifte_ergebnis("D - Diskriminante");
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3);
    r.ergebnis(b * b - (a * 4.0) * c);
}

void rechne_m_25_1_1(Form1_Zalvano& f) // a = (b * b - D) / (c * 4)
{
    Rechnung r(f, 2, "m_25_1_1");
    r.beschrifte(1, "b - Zahl");
    r.beschrifte(2, "D - Diskriminante");
    r.beschrifte(3, "c - Zahl");
    r.beschrifte_ergebnis("a - Zahl");
    const double b = r.lies(1), D = r.lies(2), c = r.lies(3);
    r.ergebnis((b * b - D) / (c * 4.0));
}

void rechne_m_25_1_2(Form1_Zalvano& f) // b = +- sqrt(D + (a * 4) * c)
{
    zeige_vorzeichenwahl(f);
    Rechnung r(f, 2, "m_25_1_2");
    r.beschrifte(1, "D - Diskriminante");
    r.beschrifte(2, "a - Zahl");
    r.beschrifte(3, "c - Zahl");
    r.beschrifte_ergebnis("b - Zahl");
    const double D = r.lies(1), a = r.lies(2), c = r.lies(3);
    const double wurzel = std::sqrt(D + (a * 4.0) * c);
    r.ergebnis(vorzeichen_plus(f) ? wurzel : -wurzel);
}

void rechne_m_25_1_3(Form1_Zalvano& f) // c = (b * b - D) / (a * 4)
{
    Rechnung r(f, 2, "m_25_1_3");
    r.beschrifte(1, "b - Zahl");
    r.beschrifte(2, "D - Diskriminante");
    r.beschrifte(3, "a - Zahl");
    r.beschrifte_ergebnis("c - Zahl");
    const double b = r.lies(1), D = r.lies(2), a = r.lies(3);
    r.ergebnis((b * b - D) / (a * 4.0));
}

void formel_m_25(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"D", "a", "b", "c"});
    h.waehle({rechne_m_25_1, rechne_m_25_1_1, rechne_m_25_1_2, rechne_m_25_1_3});
}
