// Kaufmännisches Rechnen - Grundwert (Zuschlag / Abschlag): `G = (100 +- p) / 100 * G
#include "formulas/mathematik/kaufmaennisch/kaufmaennisch.h"

#include "framework/formel.h"

namespace T = Texttabelle;

namespace {
// Each text labels an input row in one variant and the result in another, so it is kept once. The
// leading backtick marks the base value after the change, as opposed to plain G.
constexpr const char* G = "G - Grundwert";
constexpr const char* p = "p - Prozentsatz";
constexpr const char* vermehrt = "`G - Grundwert (vermehrt)";
constexpr const char* vermindert = "`G - Grundwert (vermindert)";
} // namespace

// The surcharge is added to 100 before scaling: p = 19 and G = 200 give 119 / 100 * 200 = 238.
void rechne_m_4_1(Form1_Zalvano& f) // `G = (p + 100) / 100 * G
{
    Rechnung r(f, 1, "m_4_1");
    r.beschrifte(1, p, T::einheit_prozent);
    r.beschrifte(2, G);
    r.beschrifte_ergebnis(vermehrt);
    const double x1 = r.lies(1), x2 = r.lies(2);
    r.ergebnis((x1 + 100.0) / 100.0 * x2);
}

// Undoes rechne_m_4_1. The changed value stands in row 1, so the percentage is x2 here, not x1:
// 238 at 19 % gives 100 / 119 * 238 = 200.
void rechne_m_4_1_1(Form1_Zalvano& f) // G = 100 / (p + 100) * `G
{
    Rechnung r(f, 2, "m_4_1_1");
    r.beschrifte(1, vermehrt);
    r.beschrifte(2, p, T::einheit_prozent);
    r.beschrifte_ergebnis(G);
    const double x1 = r.lies(1), x2 = r.lies(2);
    r.ergebnis(100.0 / (x2 + 100.0) * x1);
}

void rechne_m_4_1_2(Form1_Zalvano& f) // p = `G / G * 100 - 100
{
    Rechnung r(f, 2, "m_4_1_2");
    r.beschrifte(1, vermehrt);
    r.beschrifte(2, G);
    r.beschrifte_ergebnis(p, T::einheit_prozent);
    const double x1 = r.lies(1), x2 = r.lies(2);
    // 238 / 200 * 100 is 119, and taking off the 100 leaves p = 19. A base value of 0 gives inf or
    // nan.
    r.ergebnis(x1 / x2 * 100.0 + (-100.0));
}

void rechne_m_4_2(Form1_Zalvano& f) // `G = (100 - p) / 100 * G
{
    Rechnung r(f, 1, "m_4_2");
    r.beschrifte(1, p, T::einheit_prozent);
    r.beschrifte(2, G);
    r.beschrifte_ergebnis(vermindert);
    const double x1 = r.lies(1), x2 = r.lies(2);
    // p = 25 and G = 80 give 75 / 100 * 80 = 60; beyond 100 % the factor turns negative.
    r.ergebnis((100.0 - x1) / 100.0 * x2);
}

void rechne_m_4_2_1(Form1_Zalvano& f) // G = 100 / (100 - p) * `G
{
    Rechnung r(f, 2, "m_4_2_1");
    r.beschrifte(1, vermindert);
    r.beschrifte(2, p, T::einheit_prozent);
    r.beschrifte_ergebnis(G);
    const double x1 = r.lies(1), x2 = r.lies(2);
    // 60 at 25 % leads back to 80; at exactly 100 % the divisor is 0.
    r.ergebnis(100.0 / (100.0 - x2) * x1);
}

void rechne_m_4_2_2(Form1_Zalvano& f) // p = 100 - `G / G * 100
{
    Rechnung r(f, 2, "m_4_2_2");
    r.beschrifte(1, vermindert);
    r.beschrifte(2, G);
    r.beschrifte_ergebnis(p, T::einheit_prozent);
    const double x1 = r.lies(1), x2 = r.lies(2);
    r.ergebnis(100.0 - x1 / x2 * 100.0);
}

void formel_m_4(Form1_Zalvano& f)
{
    Formel h(f, 2, 6);
    // Both groups solve for the same three quantities, so the prefix has to tell them apart.
    const std::string zu = std::string("Zu ") + T::text_nach, ab = std::string("Ab ") + T::text_nach;
    h.option(1, zu + "`G");
    h.option(2, zu + "G");
    h.option(3, zu + "p");
    h.option(4, ab + "`G");
    h.option(5, ab + "G");
    h.option(6, ab + "p");
    // Same order as the options above: three functions for Zu, then three for Ab.
    h.waehle({rechne_m_4_1, rechne_m_4_1_1, rechne_m_4_1_2, rechne_m_4_2, rechne_m_4_2_1, rechne_m_4_2_2});
}
