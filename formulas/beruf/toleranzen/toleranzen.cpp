// Maschinenbau: Höchst- und Mindestmaß von Bohrung und Welle, Toleranz, Maschinenfähigkeit.
#include "formulas/beruf/toleranzen/toleranzen.h"

#include "framework/formel.h"

#include <string>

namespace T = Texttabelle;

namespace Toleranzen {

const Groesse nennmass{"N - Nennmaß", T::einheit_millimeter};
const Groesse es_bohrung{"ES - oberes Abmaß der Bohrung", T::einheit_millimeter};
const Groesse ei_bohrung{"EI - unteres Abmaß der Bohrung", T::einheit_millimeter};
const Groesse gob{"GoB - Höchstmaß der Bohrung", T::einheit_millimeter};
const Groesse gub{"GuB - Mindestmaß der Bohrung", T::einheit_millimeter};
// The shaft deviations carry the same letters ES and EI as those of the bore and differ only in
// the wording. Mixing them up would leave the numbers unchanged but label the rows wrongly.
const Groesse es_welle{"ES - oberes Abmaß der Welle", T::einheit_millimeter};
const Groesse ei_welle{"EI - unteres Abmaß der Welle", T::einheit_millimeter};
const Groesse gow{"GoW - Höchstmaß der Welle", T::einheit_millimeter};
const Groesse guw{"GuW - Mindestmaß der Welle", T::einheit_millimeter};
const Groesse toleranz_tb{"TB - Toleranz", T::einheit_millimeter};
const Groesse toleranz_tw{"TW - Toleranz", T::einheit_millimeter};
const Groesse toleranz{"T - Toleranz", T::einheit_millimeter};
// Has no unit text. For Cm to come out as a pure number, the value must be in millimetres like the
// tolerance.
const Groesse standardabweichung{" - geschätzte Standartabweichung", "", "s"};
const Groesse faehigkeitsindex{"Cm - Maschinenfähigkeitsindex"};

// Zwei Zeilen: Zeile 1 plus oder minus Zeile 2.
void rechne_summe(Form1_Zalvano& f, const char* kennung, const Groesse& a, const Groesse& b,
                  const Groesse& erg, bool plus)
{
    Rechnung r(f, 3, kennung);
    r.beschrifte_zeilen({{1, a}, {2, b}, {8, erg}});
    // The order matters for the difference: row 1 is the minuend, row 2 is taken away. Callers
    // therefore put the larger composite quantity, such as the limit size, into row 1.
    const double x = r.lies(1), y = r.lies(2);
    r.ergebnis(plus ? x + y : x - y);
}

} // namespace Toleranzen

using namespace Toleranzen;

// Grenzmaße für Bohrungen - Höchstmaß: GoB = N + ES
void rechne_e_100_1(Form1_Zalvano& f)
{
    // Deviations are added with their sign: N = 50 and ES = 0.025 give 50.025, while ES = -0.010
    // would give 49.990.
    rechne_summe(f, "e_100_1", nennmass, es_bohrung, gob, true);
}

void rechne_e_100_2(Form1_Zalvano& f)
{
    // Undoes the sum: 50.025 - 0.025 = 50.
    rechne_summe(f, "e_100_2", gob, es_bohrung, nennmass, false);
}

void rechne_e_100_3(Form1_Zalvano& f)
{
    // Limit size minus nominal size keeps the sign, so a limit below the nominal size yields a
    // negative deviation.
    rechne_summe(f, "e_100_3", gob, nennmass, es_bohrung, false);
}

void formel_e_100(Form1_Zalvano& f)
{
    // Two input rows and three rearrangements; the labels below and the functions given to waehle
    // must stay in the same order.
    Formel h(f, 2, 3);
    h.nach({"GoB", "N", "ES"});
    h.waehle({rechne_e_100_1, rechne_e_100_2, rechne_e_100_3});
}

// Grenzmaße für Bohrungen - Mindestmaß: GuB = N + EI
void rechne_e_101_1(Form1_Zalvano& f)
{
    // Same sum as for the maximum size, with the lower deviation: 50 + (-0.010) = 49.990.
    rechne_summe(f, "e_101_1", nennmass, ei_bohrung, gub, true);
}

void rechne_e_101_2(Form1_Zalvano& f)
{
    rechne_summe(f, "e_101_2", gub, ei_bohrung, nennmass, false);
}

void rechne_e_101_3(Form1_Zalvano& f)
{
    rechne_summe(f, "e_101_3", gub, nennmass, ei_bohrung, false);
}

void formel_e_101(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"GuB", "N", "EI"});
    h.waehle({rechne_e_101_1, rechne_e_101_2, rechne_e_101_3});
}

// Toleranz für Bohrungen: TB = ES - EI
void rechne_e_102_1(Form1_Zalvano& f)
{
    // Subtracting a negative lower deviation widens the tolerance: 0.025 - (-0.010) = 0.035. The
    // nominal size cancels out and is not needed.
    rechne_summe(f, "e_102_1", es_bohrung, ei_bohrung, toleranz_tb, false);
}

void rechne_e_102_2(Form1_Zalvano& f)
{
    // The one rearrangement of this formula that adds: 0.035 + (-0.010) = 0.025.
    rechne_summe(f, "e_102_2", toleranz_tb, ei_bohrung, es_bohrung, true);
}

void rechne_e_102_3(Form1_Zalvano& f)
{
    // The upper deviation stays the minuend: 0.025 - 0.035 = -0.010.
    rechne_summe(f, "e_102_3", es_bohrung, toleranz_tb, ei_bohrung, false);
}

void formel_e_102(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"TB", "ES", "EI"});
    h.waehle({rechne_e_102_1, rechne_e_102_2, rechne_e_102_3});
}

// Toleranz für Wellen: TW = es - ei, mit den Abmaßen der Welle
void rechne_e_105_1(Form1_Zalvano& f)
{
    rechne_summe(f, "e_105_1", es_welle, ei_welle, toleranz_tw, false);
}

void rechne_e_105_2(Form1_Zalvano& f)
{
    rechne_summe(f, "e_105_2", toleranz_tw, ei_welle, es_welle, true);
}

void rechne_e_105_3(Form1_Zalvano& f)
{
    rechne_summe(f, "e_105_3", es_welle, toleranz_tw, ei_welle, false);
}

// The choice for shafts is named after e_102, but its calculations carry the identifiers e_105_1
// to e_105_3.
void formel_e_102_wellen(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"TW", "ES", "EI"});
    h.waehle({rechne_e_105_1, rechne_e_105_2, rechne_e_105_3});
}

// Grenzmaße für Wellen - Höchstmaß: GoW = N + ES
void rechne_e_103_1(Form1_Zalvano& f)
{
    rechne_summe(f, "e_103_1", nennmass, es_welle, gow, true);
}

void rechne_e_103_2(Form1_Zalvano& f)
{
    // As with the bore, the limit size stands in row 1 so that the deviation is subtracted from
    // it.
    rechne_summe(f, "e_103_2", gow, es_welle, nennmass, false);
}

void rechne_e_103_3(Form1_Zalvano& f)
{
    rechne_summe(f, "e_103_3", gow, nennmass, es_welle, false);
}

void formel_e_103(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"GoW", "N", "ES"});
    h.waehle({rechne_e_103_1, rechne_e_103_2, rechne_e_103_3});
}

// Grenzmaße für Wellen - Mindestmaß: GuW = N + EI
void rechne_e_104_1(Form1_Zalvano& f)
{
    rechne_summe(f, "e_104_1", nennmass, ei_welle, guw, true);
}

void rechne_e_104_2(Form1_Zalvano& f)
{
    rechne_summe(f, "e_104_2", guw, ei_welle, nennmass, false);
}

void rechne_e_104_3(Form1_Zalvano& f)
{
    // For a shaft with GuW = 49.975 and N = 50 this gives EI = -0.025.
    rechne_summe(f, "e_104_3", guw, nennmass, ei_welle, false);
}

void formel_e_104(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"GuW", "N", "EI"});
    h.waehle({rechne_e_104_1, rechne_e_104_2, rechne_e_104_3});
}

// Maschinenfähigkeit: Cm = T / (sigma * 6)
void rechne_e_106_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_106_1");
    r.beschrifte_zeilen({{1, toleranz}, {2, standardabweichung}, {8, faehigkeitsindex}});
    // The underscore keeps the tolerance value apart from the namespace alias T.
    const double T_ = r.lies(1), s = r.lies(2);
    // Compares the tolerance with a spread of six standard deviations: T = 0.06 and s = 0.005 give
    // 0.06 / 0.03 = 2. A deviation of 0 makes the divisor zero.
    r.ergebnis(T_ / (s * 6.0));
}

void rechne_e_106_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_106_2");
    r.beschrifte_zeilen({{1, faehigkeitsindex}, {2, standardabweichung}, {8, toleranz}});
    const double Cm = r.lies(1), s = r.lies(2);
    // Inverse of the quotient above: 2 * 6 * 0.005 = 0.06.
    r.ergebnis(Cm * 6.0 * s);
}

void rechne_e_106_3(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_106_3");
    r.beschrifte_zeilen({{1, toleranz}, {2, faehigkeitsindex}, {8, standardabweichung}});
    const double T_ = r.lies(1), Cm = r.lies(2);
    // Solves for the spread that just reaches the given index: 0.06 / (2 * 6) = 0.005.
    r.ergebnis(T_ / (Cm * 6.0));
}

void formel_e_106(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    // The conversion to std::string comes first so that + joins the prefix and the symbol as text.
    h.option(1, std::string(T::text_nach) + "Cm");
    h.option(2, std::string(T::text_nach) + "T");
    // The Greek symbol is set separately as choice 3, which has to match rechne_e_106_3 in the
    // list below.
    h.nach_griechisch(3, "s");
    h.waehle({rechne_e_106_1, rechne_e_106_2, rechne_e_106_3});
}
