// Umformungen nach x: lineare Gleichungen in a, b (und c). Option 1 zeigt nur die Gleichung,
// Option 2 rechnet x aus; keine Eingabe wird geprüft, eine Division durch 0 ergibt inf oder nan.
#include "formulas/mathematik/gleichungen/gleichungen.h"
#include "formulas/mathematik/gleichungen/umformungshinweis.h"

#include "framework/formel.h"

using gleichungen::zeige_umformungshinweis;

namespace {

void beschrifte_ab(Rechnung& r)
{
    r.beschrifte(1, "a - Zahl");
    r.beschrifte(2, "b - Zahl");
    r.beschrifte_ergebnis("x - gesuchte Variable");
}

void beschrifte_abc(Rechnung& r)
{
    r.beschrifte(1, "a - Zahl");
    r.beschrifte(2, "b - Zahl");
    r.beschrifte(3, "c - Zahl");
    r.beschrifte_ergebnis("x - gesuchte Variable");
}

} // namespace

// a * x = b
void rechne_m_14_1(Form1_Zalvano& f)
{
    zeige_umformungshinweis(f, "m_14_1");
}

void rechne_m_14_2(Form1_Zalvano& f) // x = b / a
{
    Rechnung r(f, 1, "m_14_2");
    beschrifte_ab(r);
    const double a = r.lies(1), b = r.lies(2);
    r.ergebnis(b / a);
}

void formel_m_14(Form1_Zalvano& f)
{
    Formel h(f, 2, 2);
    h.nach({"b", "x"});
    h.waehle({rechne_m_14_1, rechne_m_14_2});
}

// a + x = b
void rechne_m_15_1(Form1_Zalvano& f)
{
    zeige_umformungshinweis(f, "m_15_1");
}

void rechne_m_15_2(Form1_Zalvano& f) // x = b - a
{
    Rechnung r(f, 1, "m_15_2");
    beschrifte_ab(r);
    const double a = r.lies(1), b = r.lies(2);
    r.ergebnis(b - a);
}

void formel_m_15(Form1_Zalvano& f)
{
    Formel h(f, 2, 2);
    h.nach({"b", "x"});
    h.waehle({rechne_m_15_1, rechne_m_15_2});
}

// a - x = b
void rechne_m_16_1(Form1_Zalvano& f)
{
    zeige_umformungshinweis(f, "m_16_1");
}

void rechne_m_16_2(Form1_Zalvano& f) // x = a - b
{
    Rechnung r(f, 1, "m_16_2");
    beschrifte_ab(r);
    const double a = r.lies(1), b = r.lies(2);
    r.ergebnis(a - b);
}

void formel_m_16(Form1_Zalvano& f)
{
    Formel h(f, 2, 2);
    h.nach({"b", "x"});
    h.waehle({rechne_m_16_1, rechne_m_16_2});
}

// x / a = b
void rechne_m_17_1(Form1_Zalvano& f)
{
    zeige_umformungshinweis(f, "m_17_1");
}

void rechne_m_17_2(Form1_Zalvano& f) // x = a * b
{
    Rechnung r(f, 1, "m_17_2");
    beschrifte_ab(r);
    const double a = r.lies(1), b = r.lies(2);
    r.ergebnis(a * b);
}

void formel_m_17(Form1_Zalvano& f)
{
    Formel h(f, 2, 2);
    h.nach({"b", "x"});
    h.waehle({rechne_m_17_1, rechne_m_17_2});
}

// a * x + b = c
void rechne_m_18_1(Form1_Zalvano& f)
{
    zeige_umformungshinweis(f, "m_18_1");
}

void rechne_m_18_2(Form1_Zalvano& f) // x = (c - b) / a
{
    Rechnung r(f, 1, "m_18_2");
    beschrifte_abc(r);
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3);
    r.ergebnis((c - b) / a);
}

void formel_m_18(Form1_Zalvano& f)
{
    Formel h(f, 3, 2);
    h.nach({"c", "x"});
    h.waehle({rechne_m_18_1, rechne_m_18_2});
}

// a * x - b = c
void rechne_m_19_1(Form1_Zalvano& f)
{
    zeige_umformungshinweis(f, "m_19_1");
}

void rechne_m_19_2(Form1_Zalvano& f) // x = (c + b) / a
{
    Rechnung r(f, 1, "m_19_2");
    beschrifte_abc(r);
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3);
    r.ergebnis((c + b) / a);
}

void formel_m_19(Form1_Zalvano& f)
{
    Formel h(f, 3, 2);
    h.nach({"c", "x"});
    h.waehle({rechne_m_19_1, rechne_m_19_2});
}

// b - a * x = c
void rechne_m_20_1(Form1_Zalvano& f)
{
    zeige_umformungshinweis(f, "m_20_1");
}

void rechne_m_20_2(Form1_Zalvano& f) // x = (b - c) / a
{
    Rechnung r(f, 1, "m_20_2");
    beschrifte_abc(r);
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3);
    r.ergebnis((b - c) / a);
}

void formel_m_20(Form1_Zalvano& f)
{
    Formel h(f, 3, 2);
    h.nach({"c", "x"});
    h.waehle({rechne_m_20_1, rechne_m_20_2});
}

// a / x = b
void rechne_m_21_1(Form1_Zalvano& f)
{
    zeige_umformungshinweis(f, "m_21_1");
}

void rechne_m_21_2(Form1_Zalvano& f) // x = a / b
{
    Rechnung r(f, 1, "m_21_2");
    beschrifte_ab(r);
    const double a = r.lies(1), b = r.lies(2);
    r.ergebnis(a / b);
}

void formel_m_21(Form1_Zalvano& f)
{
    Formel h(f, 2, 2);
    h.nach({"b", "x"});
    h.waehle({rechne_m_21_1, rechne_m_21_2});
}

// a / x + b = c
void rechne_m_22_1(Form1_Zalvano& f)
{
    zeige_umformungshinweis(f, "m_22_1");
}

void rechne_m_22_2(Form1_Zalvano& f) // x = a / (c - b)
{
    Rechnung r(f, 1, "m_22_2");
    beschrifte_abc(r);
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3);
    r.ergebnis(a / (c - b));
}

void formel_m_22(Form1_Zalvano& f)
{
    Formel h(f, 3, 2);
    h.nach({"c", "x"});
    h.waehle({rechne_m_22_1, rechne_m_22_2});
}
