// Zusammensetzung von Lösungen: Massen-, Volumen- und Stoffmengenanteil, Masse-, Volumen-, Stoffmengen- und
// Äquivalentkonzentration und die Mischungsgleichung. Anteile sind Brüche, keine Prozentwerte; kein Wert
// wird umgerechnet, und kein Nenner wird geprüft.
#include "formulas/chemie/stoechiometrie/stoechiometrie.h"

#include "formulas/chemie/stoechiometrie/stoechiometrie_rechnung.h"

namespace T = Texttabelle;
using namespace Stoechiometrie;

namespace {

// A Groesse bundles the row text with an optional unit and an optional Greek letter, so each
// rearrangement can use the same quantity as input or as result.
constexpr Groesse wi{"wi - Massenanteil der Komponente i"};
constexpr Groesse mi{"mi - Masse der Komponente i", T::einheit_gramm};
constexpr Groesse m_gesamt{"m - Gesamtmenge des Stoffgemisches", T::einheit_gramm};
// The third value is the letter in the symbol font, where j is phi, b is beta and s is sigma. The
// text therefore starts with a blank and the index only.
constexpr Groesse phi_i{" i - Volumenanteil der Komponente i", "", "j"};
constexpr Groesse Vi{"Vi - Volumen der Komponente i", T::einheit_kubikmeter};
// Volume before mixing, the divisor of the volume fraction; V_nach, after mixing, is the divisor
// of the concentrations. With Vi 0.2, Vo 1.0 and V 0.8 the fraction is 0.2 but the concentration
// 0.25.
constexpr Groesse Vo{"Vo - Gesamtvolumen vor dem Mischvorgang", T::einheit_kubikmeter};
constexpr Groesse Ki{"Ki - Stoffmengenanteil der Komponente i"};
constexpr Groesse ni{"ni - Stoffmenge der Komponente i", T::einheit_mol};
constexpr Groesse n_gesamt{"n - Gesamtstoffmenge des Stoffgemisches"};
// With mi in g and V in m³ the number comes out in g/m³.
constexpr Groesse beta_i{" i - Massekonzentration der Komponente i", "", "b"};
constexpr Groesse V_nach{"V - Gesamtvolumen nach dem Mischvorgang", T::einheit_kubikmeter};
constexpr Groesse sigma_i{" i - Volumenkonzentration der Komponente i", "", "s"};
// ni in mol durch V in m³: ci in mol/m³.
constexpr Groesse ci{"ci - Stoffmengenkonzentration der Komponente i", T::einheit_mol_je_kubikmeter};
constexpr Groesse ceq{"ceq - Äquivalentkonzentration"};
constexpr Groesse c_molar{"c - Stoffmengenkonzentration"};
constexpr Groesse z_elektronen{"z - Anzahl der Elektronen dei übertragen werden"};
constexpr Groesse wE{"wE - Masseanteil der gewünschten Lösung"};
constexpr Groesse w1{"w1 - Masseanteil der Lösung 1"};
constexpr Groesse w2{"w2 - Masseanteil der Lösung 2"};
// Kilograms here, grams for mi and m above. The mixing equation needs only the same unit for m1
// and m2, since the fractions have none.
constexpr Groesse m1{"m1 - Masse der Lösung 1", T::einheit_kilogramm};
constexpr Groesse m2{"m2 - Masse der Lösung 2", T::einheit_kilogramm};

// Mischungsgleichung: vier Eingabezeilen, in der Reihenfolge 1 bis 4 gelesen.
template <typename Rechenweg>
void rechne_mischung(Form1_Zalvano& f, const char* kennung, const Groesse& z1, const Groesse& z2,
                     const Groesse& z3, const Groesse& z4, const Groesse& gesucht, Rechenweg rechne)
{
    Rechnung r(f, 2, kennung);
    // Row 8 is the result row, so the four inputs can fill rows 1 to 4.
    r.beschrifte_zeilen({{1, z1}, {2, z2}, {3, z3}, {4, z4}, {8, gesucht}});
    // Separate variables fix the reading order; calls placed directly in the argument list of
    // rechne could run in any order.
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3), d = r.lies(4);
    // The lambda receives the values in row order, not in the order of the equation. All four are
    // double, so the compiler can't notice swapped parameters.
    r.ergebnis(rechne(a, b, c, d));
}

} // namespace

// Massenanteil: wi = mi / m

void rechne_c_12_1(Form1_Zalvano& f)
{
    // The first two quantities are the inputs, the third is the result, and durch divides the
    // first by the second: 20 g of 80 g gives 0.25.
    zwei_zeilen(f, 2, "c_12_1", mi, m_gesamt, wi, durch);
}
void rechne_c_12_2(Form1_Zalvano& f)
{
    // m = mi / wi: 20 / 0.25 = 80. A fraction entered as 25 instead of 0.25 would give 0.8.
    zwei_zeilen(f, 2, "c_12_2", mi, wi, m_gesamt, durch);
}
void rechne_c_12_3(Form1_Zalvano& f)
{
    // Here the order of the two inputs doesn't affect the result, as mal multiplies them; it only
    // decides which row each one gets.
    zwei_zeilen(f, 2, "c_12_3", m_gesamt, wi, mi, mal);
}
void formel_c_12(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"wi", "m", "mi"});
    h.waehle({rechne_c_12_1, rechne_c_12_2, rechne_c_12_3});
}

// Volumenanteil: phi_i = Vi / Vo

void rechne_c_13_1(Form1_Zalvano& f)
{
    zwei_zeilen(f, 2, "c_13_1", Vi, Vo, phi_i, durch);
}
void rechne_c_13_2(Form1_Zalvano& f)
{
    zwei_zeilen(f, 2, "c_13_2", Vi, phi_i, Vo, durch);
}
void rechne_c_13_3(Form1_Zalvano& f)
{
    zwei_zeilen(f, 2, "c_13_3", Vo, phi_i, Vi, mal);
}
void formel_c_13(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    // Option 1 needs the Greek letter, so the options are set one by one instead of through a
    // single list of names.
    h.nach_griechisch(1, "j", "i");
    h.option(2, nach("Vo"));
    h.option(3, nach("Vi"));
    h.waehle({rechne_c_13_1, rechne_c_13_2, rechne_c_13_3});
}

// Stoffmengenanteil: Ki = ni / n

void rechne_c_14_1(Form1_Zalvano& f)
{
    zwei_zeilen(f, 2, "c_14_1", ni, n_gesamt, Ki, durch);
}
void rechne_c_14_2(Form1_Zalvano& f)
{
    zwei_zeilen(f, 2, "c_14_2", ni, Ki, n_gesamt, durch);
}
void rechne_c_14_3(Form1_Zalvano& f)
{
    zwei_zeilen(f, 2, "c_14_3", n_gesamt, Ki, ni, mal);
}
void formel_c_14(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Ki", "n", "ni"});
    h.waehle({rechne_c_14_1, rechne_c_14_2, rechne_c_14_3});
}

// Massekonzentration: beta_i = mi / V

void rechne_c_15_1(Form1_Zalvano& f)
{
    zwei_zeilen(f, 2, "c_15_1", mi, V_nach, beta_i, durch);
}
void rechne_c_15_2(Form1_Zalvano& f)
{
    zwei_zeilen(f, 2, "c_15_2", mi, beta_i, V_nach, durch);
}
void rechne_c_15_3(Form1_Zalvano& f)
{
    zwei_zeilen(f, 2, "c_15_3", V_nach, beta_i, mi, mal);
}
void formel_c_15(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach_griechisch(1, "b", "i");
    h.option(2, nach("V"));
    h.option(3, nach("mi"));
    // Option 2 solves for V and option 3 for mi, so the division by beta_i comes before the
    // product.
    h.waehle({rechne_c_15_1, rechne_c_15_2, rechne_c_15_3});
}

// Volumenkonzentration: sigma_i = Vi / V

void rechne_c_16_1(Form1_Zalvano& f)
{
    zwei_zeilen(f, 2, "c_16_1", Vi, V_nach, sigma_i, durch);
}
void rechne_c_16_2(Form1_Zalvano& f)
{
    zwei_zeilen(f, 2, "c_16_2", Vi, sigma_i, V_nach, durch);
}
void rechne_c_16_3(Form1_Zalvano& f)
{
    zwei_zeilen(f, 2, "c_16_3", V_nach, sigma_i, Vi, mal);
}
void formel_c_16(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach_griechisch(1, "s", "i");
    h.option(2, nach("V"));
    h.option(3, nach("Vi"));
    h.waehle({rechne_c_16_1, rechne_c_16_2, rechne_c_16_3});
}

// Stoffmengenkonzentration: ci = ni / V

void rechne_c_17_1(Form1_Zalvano& f)
{
    // ni 2 mol in V 0.5 m³ gives 4 mol/m³; a value in mol per litre would be 0.004.
    zwei_zeilen(f, 2, "c_17_1", ni, V_nach, ci, durch);
}
void rechne_c_17_2(Form1_Zalvano& f)
{
    zwei_zeilen(f, 2, "c_17_2", ni, ci, V_nach, durch);
}
void rechne_c_17_3(Form1_Zalvano& f)
{
    zwei_zeilen(f, 2, "c_17_3", V_nach, ci, ni, mal);
}
void formel_c_17(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"ci", "V", "ni"});
    h.waehle({rechne_c_17_1, rechne_c_17_2, rechne_c_17_3});
}

// Äquivalentkonzentration: ceq = c * z

void rechne_c_18_1(Form1_Zalvano& f)
{
    // The one basic equation in this group that is a product, so here both rearrangements divide:
    // c 0.5 and z 2 give ceq 1.
    zwei_zeilen(f, 2, "c_18_1", c_molar, z_elektronen, ceq, mal);
}
void rechne_c_18_2(Form1_Zalvano& f)
{
    zwei_zeilen(f, 2, "c_18_2", ceq, z_elektronen, c_molar, durch);
}
void rechne_c_18_3(Form1_Zalvano& f)
{
    zwei_zeilen(f, 2, "c_18_3", ceq, c_molar, z_elektronen, durch);
}
void formel_c_18(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"ceq", "c", "z"});
    h.waehle({rechne_c_18_1, rechne_c_18_2, rechne_c_18_3});
}

// Mischungsgleichung: m1 * w1 + m2 * w2 = (m1 + m2) * wE

void rechne_c_19_1(Form1_Zalvano& f)
{
    // The basic equation has no single unknown, so option 1 shows the picture with a note and
    // reads no input.
    zeige_nur_formelbild(f, 2, "c_19_1", {{1, T::notiz_nur_nach_umformung}});
}
void rechne_c_19_2(Form1_Zalvano& f)
{
    // w1 = ((m1 + m2) * wE - m2 * w2) / m1. For wE 0.3, m1 2, m2 3 and w2 0.2: (1.5 - 0.6) / 2 =
    // 0.45.
    rechne_mischung(f, "c_19_2", wE, m1, m2, w2, w1,
                    [](double e, double a, double b, double w) { return ((a + b) * e - b * w) / a; });
}
void rechne_c_19_3(Form1_Zalvano& f)
{
    // Mirror image of rechne_c_19_2: the last input is now w1 and the divisor m2. (1.5 - 2 * 0.45)
    // / 3 = 0.2.
    rechne_mischung(f, "c_19_3", wE, m1, m2, w1, w2,
                    [](double e, double a, double b, double w) { return ((a + b) * e - a * w) / b; });
}
void rechne_c_19_4(Form1_Zalvano& f)
{
    // Mean of both fractions weighted by mass: (0.45 * 2 + 0.2 * 3) / 5 = 0.3. Fraction and mass
    // alternate in the rows, and the parameters follow that.
    rechne_mischung(f, "c_19_4", w1, m1, w2, m2, wE,
                    [](double x1, double a, double x2, double b) { return (x1 * a + x2 * b) / (a + b); });
}
void rechne_c_19_5(Form1_Zalvano& f)
{
    // w2 is read before w1 here. (0.3 - 0.2) * 3 / (0.45 - 0.3) = 2. The divisor is zero if w1
    // equals wE, and the mass turns negative if wE does not lie between w1 and w2.
    rechne_mischung(f, "c_19_5", m2, wE, w2, w1, m1,
                    [](double b, double e, double x2, double x1) { return ((e - x2) * b) / (x1 - e); });
}
void rechne_c_19_6(Form1_Zalvano& f)
{
    // Both differences change sign together, so the mass stays positive for a wE between the two
    // fractions: (0.3 - 0.45) * 2 / (0.2 - 0.3) = 3.
    rechne_mischung(f, "c_19_6", m1, wE, w1, w2, m2,
                    [](double a, double e, double x1, double x2) { return ((e - x1) * a) / (x2 - e); });
}
void formel_c_19(Form1_Zalvano& f)
{
    Formel h(f, 4, 6);
    h.option(1, T::option_grundformel);
    // Option 1 is taken by the basic formula, so the names start at 2. Their order has to match
    // the functions from rechne_c_19_2 on in the list below.
    int k = 2;
    for (const char* s : {"w1", "w2", "wE", "m1", "m2"})
        h.option(k++, nach(s));
    h.waehle({rechne_c_19_1, rechne_c_19_2, rechne_c_19_3, rechne_c_19_4, rechne_c_19_5, rechne_c_19_6});
}
