// Lineares Gleichungssystem a1 * x + b1 * y = c1, a2 * x + b2 * y = c2 nach der Cramerschen Regel, und die
// Determinante einer 2 x 2-Matrix. Eine Determinante 0 wird nicht abgewiesen: x und y haben dann keine
// Lösung.
#include "formulas/mathematik/gleichungen/gleichungen.h"
#include "formulas/mathematik/gleichungen/umformungshinweis.h"

#include "framework/formel.h"

#include <algorithm>
#include <cmath>

using gleichungen::zeige_umformungshinweis;

namespace {

void beschrifte_system(Rechnung& r, const char* ergebnis)
{
    r.beschrifte(1, "a1 - Zahl");
    r.beschrifte(2, "b1 - Zahl");
    r.beschrifte(3, "c1 - Zahl");
    r.beschrifte(4, "a2 - Zahl");
    r.beschrifte(5, "b2 - Zahl");
    r.beschrifte(6, "c2 - Zahl");
    r.beschrifte_ergebnis(ergebnis);
}

} // namespace

void rechne_m_26_1(Form1_Zalvano& f)
{
    zeige_umformungshinweis(f, "m_26_1");
}

void rechne_m_26_2(Form1_Zalvano& f) // x = (c1 * b2 - c2 * b1) / (a1 * b2 - a2 * b1)
{
    Rechnung r(f, 1, "m_26_2");
    beschrifte_system(r, "x - gesuchte Variable");
    const double a1 = r.lies(1), b1 = r.lies(2), c1 = r.lies(3), a2 = r.lies(4), b2 = r.lies(5),
                 c2 = r.lies(6);
    const double nenner = a1 * b2 - a2 * b1;
    r.ergebnis((c1 * b2 - c2 * b1) / nenner);
}

void rechne_m_26_3(Form1_Zalvano& f) // y = (a1 * c2 - a2 * c1) / (a1 * b2 - a2 * b1)
{
    Rechnung r(f, 1, "m_26_3");
    beschrifte_system(r, "y - gesuchte Variable");
    const double a1 = r.lies(1), b1 = r.lies(2), c1 = r.lies(3), a2 = r.lies(4), b2 = r.lies(5),
                 c2 = r.lies(6);
    const double nenner = a1 * b2 - a2 * b1;
    r.ergebnis((a1 * c2 - a2 * c1) / nenner);
}

void formel_m_26(Form1_Zalvano& f)
{
    Formel h(f, 6, 3);
    h.nach({"c1,c2", "x", "y"});
    h.waehle({rechne_m_26_1, rechne_m_26_2, rechne_m_26_3});
}

void rechne_m_27_1(Form1_Zalvano& f) // D = (a * d) - (b * c)
{
    Rechnung r(f, 1, "m_27_1");
    r.beschrifte(1, "a - Zahl");
    r.beschrifte(2, "b - Zahl");
    r.beschrifte(3, "c - Zahl");
    r.beschrifte(4, "d - Zahl");
    // The rule stands in the spare row 6 on every run; it is a reminder, not a condition.
    r.hinweis(6, "Berechnung: D = (a * d) - (b * c)");
    r.beschrifte_ergebnis("D - Determinante");
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3), d = r.lies(4);
    double D = (a * d) - (b * c);
    const double s = std::max({std::fabs(a), std::fabs(b), std::fabs(c), std::fabs(d)});
    if (!std::isfinite(D) && std::isfinite(s)) {
        // Products beyond the range of double whose difference may still be small: scaled down, afresh.
        beginne_gleitkommarechnung();
        D = (((a / s) * (d / s)) - ((b / s) * (c / s))) * s * s;
    }
    r.ergebnis(D);
}

void formel_m_27(Form1_Zalvano& f)
{
    Formel h(f, 4, 1);
    h.nach({"D"});
    h.waehle({rechne_m_27_1});
}
