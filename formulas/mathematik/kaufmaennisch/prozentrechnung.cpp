// Kaufmännisches Rechnen - Prozentrechnung: P = G * p / 100
#include "formulas/mathematik/kaufmaennisch/kaufmaennisch.h"

#include "framework/formel.h"

namespace T = Texttabelle;

void rechne_m_3_1(Form1_Zalvano& f) // P = (G * p) / 100
{
    Rechnung r(f, 1, "m_3_1");
    r.beschrifte(1, "G - Grundwert");
    r.beschrifte(2, "p - Prozentsatz", T::einheit_prozent);
    r.beschrifte_ergebnis("P - Prozentwert");
    const double G = r.lies(1), p = r.lies(2);
    // Multiplied first and divided last, so whole inputs of moderate size stay exact up to the
    // division: 200 * 15 / 100 = 30.
    r.ergebnis(G * p / 100.0);
}

void rechne_m_3_2(Form1_Zalvano& f) // p = (P * 100) / G
{
    Rechnung r(f, 1, "m_3_2");
    r.beschrifte(1, "G - Grundwert");
    r.beschrifte(2, "P - Prozentwert");
    r.beschrifte_ergebnis("p - Prozentsatz", T::einheit_prozent);
    const double G = r.lies(1), P = r.lies(2);
    // The same figures backwards: 30 * 100 / 200 = 15. A base value of 0 gives inf or nan.
    r.ergebnis(P * 100.0 / G);
}

// Here the percentage is the divisor and stands in row 1: 30 * 100 / 15 = 200.
void rechne_m_3_3(Form1_Zalvano& f) // G = (P * 100) / p
{
    Rechnung r(f, 1, "m_3_3");
    r.beschrifte(1, "p - Prozentsatz", T::einheit_prozent);
    r.beschrifte(2, "P - Prozentwert");
    r.beschrifte_ergebnis("G - Grundwert");
    const double p = r.lies(1), P = r.lies(2);
    r.ergebnis(P * 100.0 / p);
}

void formel_m_3(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    // The names are the quantities solved for and keep the order of the functions below; change
    // both lists together.
    h.nach({"P", "p", "G"});
    h.waehle({rechne_m_3_1, rechne_m_3_2, rechne_m_3_3});
}
