// Elektrotechnik: Reihenschaltung, Parallelschaltung, Transformator, Stern- und Dreieckschaltung.
#include "formulas/beruf/elektrotechnik/elektrotechnik.h"

#include "framework/formel.h"

#include <cmath>
#include <string>

namespace T = Texttabelle;

namespace Elektrotechnik_Beruf {

// Used by the series and the parallel formulas alike, so a change to this label shows up in both
// groups.
const Groesse r1{"R1 - elektrische Einzelwiderstand", T::einheit_ohm};
const Groesse r2{"R2 - elektrische Einzelwiderstand", T::einheit_ohm};
const Groesse r_gesamt{"R - elektrische Gesamtwiderstand", T::einheit_ohm};
const Groesse u1{"U1 - elektrische Teilspannung", T::einheit_volt};
const Groesse u2{"U2 - elektrische Teilspannung", T::einheit_volt};
const Groesse u_gesamt{"U - elektrische Gesamtspannung", T::einheit_volt};
const Groesse i1{"I1 - elektrische Teilstromstärke", T::einheit_ampere};
const Groesse i2{"I2 - elektrische Teilstromstärke", T::einheit_ampere};
const Groesse i_gesamt{"I - elektrische Gesamtstromstärke", T::einheit_ampere};
// Beim Transformator stehen die Indizes für die Primär- und die Sekundärwicklung.
const Groesse u_primaer{"U1 - Primärspannung", T::einheit_volt};
const Groesse u_sekundaer{"U2 - Sekundärspannung", T::einheit_volt};
const Groesse i_primaer{"I1 - Primärstromstärke", T::einheit_ampere};
const Groesse i_sekundaer{"I2 - Sekundärstromstärke", T::einheit_ampere};
// Turns are a plain count, so no unit is given.
const Groesse n1{"N1 - Primärwindungszahl"};
const Groesse n2{"N2 - Sekundärwindungszahl"};
const Groesse strangstrom{"Istr - Strangstrom", T::einheit_ampere};
const Groesse strangspannung{"Ustr - Strangspannung", T::einheit_volt};
const Groesse strangwiderstand{"Rstr - Strangwiderstand", T::einheit_ohm};
const Groesse leistung{"P - Leistung", T::einheit_watt};
const Groesse leiterspannung{"U - Leiterspannung", T::einheit_volt};
const Groesse leiterstrom{"I - Leiterstrom", T::einheit_ampere};
// The letter "j" stands for phi and is kept apart from the text, which therefore starts with a
// blank. The angle is in degrees, both as input and as result.
const Groesse phasenwinkel{" - Phasenverschiebungswinkel", T::einheit_grad, "j"};

// A separate type from the Art in Druck_Scherung; the two named namespaces keep the enums and the
// rechne_zwei functions apart.
enum class Art { plus, minus, mal, durch };

// The left operand is a, which matters for minus and durch. Division by zero is not checked and
// gives infinity, or NaN for 0 / 0.
double verknuepfe(double a, double b, Art art)
{
    switch (art) {
    case Art::plus:
        return a + b;
    case Art::minus:
        return a - b;
    case Art::mal:
        return a * b;
    case Art::durch:
        return a / b;
    }
    // Not reached with the four values above, since each case returns. A new value without a case
    // of its own would end up here and yield 0.
    return 0.0;
}

// Zwei Zeilen, ein Rechenschritt mit Zeile 1 als linkem Operanden.
void rechne_zwei(Form1_Zalvano& f, const char* kennung, const Groesse& a, const Groesse& b,
                 const Groesse& erg, Art art)
{
    Rechnung r(f, 3, kennung);
    // Row 8 takes the result; rows 1 and 2 must match the numbers read by lies below.
    r.beschrifte_zeilen({{1, a}, {2, b}, {8, erg}});
    const double x = r.lies(1), y = r.lies(2);
    r.ergebnis(verknuepfe(x, y, art));
}

// Drei Zeilen einer Verhältnisgleichung: Zeile 1 durch Zeile 2, mal Zeile 3.
void rechne_verhaeltnis(Form1_Zalvano& f, const char* kennung, const Groesse& a, const Groesse& b,
                        const Groesse& c, const Groesse& erg)
{
    Rechnung r(f, 3, kennung);
    r.beschrifte_zeilen({{1, a}, {2, b}, {3, c}, {8, erg}});
    const double x = r.lies(1), y = r.lies(2), z = r.lies(3);
    // Evaluated from left to right, so y divides x and z multiplies the quotient. With R1 = 100,
    // R2 = 200 and U2 = 10 this gives 100 / 200 * 10 = 5. Callers must therefore pass the two
    // quantities of the ratio first and the partner of the result last.
    r.ergebnis(x / y * z);
}

// For options without a calculation: nothing is read or computed here, and the note goes into row
// 1.
void zeige_grundformel(Form1_Zalvano& f, const char* kennung, const char* hinweis)
{
    zeige_nur_formelbild(f, 3, kennung, {{1, hinweis}});
}

// Eine Zeile; Leiter- und Stranggröße unterscheiden sich um Wurzel 3.
void rechne_wurzel_drei(Form1_Zalvano& f, const char* kennung, const Groesse& ein, const Groesse& erg,
                        bool mal)
{
    Rechnung r(f, 3, kennung);
    r.beschrifte_zeilen({{1, ein}, {8, erg}});
    const double x = r.lies(1);
    // The flag picks the direction: true turns a phase value into the line value, 230 * 1.732 =
    // about 398.4, and false turns 398.4 back into about 230.
    r.ergebnis(mal ? std::sqrt(3.0) * x : x / std::sqrt(3.0));
}

} // namespace Elektrotechnik_Beruf

using namespace Elektrotechnik_Beruf;

// Reihenschaltung - Gesamtwiderstand: R = R1 + R2
void rechne_e_82_1(Form1_Zalvano& f)
{
    // 10 ohms and 20 ohms in series give 30 ohms.
    rechne_zwei(f, "e_82_1", r1, r2, r_gesamt, Art::plus);
}

void rechne_e_82_2(Form1_Zalvano& f)
{
    // The total has to be in row 1, because it is the left operand: 30 - 20 = 10. A partial
    // resistance larger than the total gives a negative result.
    rechne_zwei(f, "e_82_2", r_gesamt, r2, r1, Art::minus);
}

void formel_e_82(Form1_Zalvano& f)
{
    Formel h(f, 2, 2);
    // R2 needs no option of its own: the sum is symmetric, so the same subtraction serves either
    // partial resistance.
    h.nach({"R", "R1"});
    h.waehle({rechne_e_82_1, rechne_e_82_2});
}

// Reihenschaltung - Gesamtspannung: U = U1 + U2
void rechne_e_83_1(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_83_1", u1, u2, u_gesamt, Art::plus);
}

void rechne_e_83_2(Form1_Zalvano& f)
{
    // Same scheme as rechne_e_82_2, with the total voltage as left operand.
    rechne_zwei(f, "e_83_2", u_gesamt, u2, u1, Art::minus);
}

void formel_e_83(Form1_Zalvano& f)
{
    Formel h(f, 2, 2);
    h.nach({"U", "U1"});
    h.waehle({rechne_e_83_1, rechne_e_83_2});
}

// Reihenschaltung - Gesamtstromstärke: nur das Formelbild
void rechne_e_89_1(Form1_Zalvano& f)
{
    zeige_grundformel(f, "e_89_1", T::notiz_keine_umformung);
}

void formel_e_89(Form1_Zalvano& f)
{
    // Zero rows and one option, because there is nothing to enter.
    Formel h(f, 0, 1);
    h.option(1, T::option_grundformel);
    h.waehle({rechne_e_89_1});
}

// Reihenschaltung - Teilspannung: U1 / U2 = R1 / R2
void rechne_e_85_1(Form1_Zalvano& f)
{
    zeige_grundformel(f, "e_85_1", T::notiz_nur_nach_umformung);
}

void rechne_e_85_2(Form1_Zalvano& f)
{
    // U1 = R1 / R2 * U2: the resistance belonging to the result goes on top of the ratio.
    rechne_verhaeltnis(f, "e_85_2", r1, r2, u2, u1);
}

void rechne_e_85_3(Form1_Zalvano& f)
{
    rechne_verhaeltnis(f, "e_85_3", r2, r1, u1, u2);
}

void rechne_e_85_4(Form1_Zalvano& f)
{
    // Solved for R1 the voltages form the ratio: U1 = 5, U2 = 10 and R2 = 200 give 5 / 10 * 200 =
    // 100.
    rechne_verhaeltnis(f, "e_85_4", u1, u2, r2, r1);
}

void rechne_e_85_5(Form1_Zalvano& f)
{
    rechne_verhaeltnis(f, "e_85_5", u2, u1, r1, r2);
}

void formel_e_85(Form1_Zalvano& f)
{
    // Three rows, since four quantities are linked and one of them is the result. The five options
    // are the basic formula plus one for each quantity.
    Formel h(f, 3, 5);
    h.option(1, T::option_grundformel);
    h.option(2, std::string(T::text_nach) + "U1");
    h.option(3, std::string(T::text_nach) + "U2");
    h.option(4, std::string(T::text_nach) + "R1");
    h.option(5, std::string(T::text_nach) + "R2");
    // The basic formula comes first in the options and in this list, so the quantity named by
    // option 2 is computed by rechne_e_85_2, and so on.
    h.waehle({rechne_e_85_1, rechne_e_85_2, rechne_e_85_3, rechne_e_85_4, rechne_e_85_5});
}

// Parallelschaltung - Gesamtstromstärke: I = I1 + I2
void rechne_e_84_1(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_84_1", i1, i2, i_gesamt, Art::plus);
}

void rechne_e_84_2(Form1_Zalvano& f)
{
    // The total current is the left operand; with 5 A in total and 2 A in one branch, 3 A remain.
    rechne_zwei(f, "e_84_2", i_gesamt, i2, i1, Art::minus);
}

void formel_e_84(Form1_Zalvano& f)
{
    Formel h(f, 2, 2);
    h.nach({"I", "I1"});
    h.waehle({rechne_e_84_1, rechne_e_84_2});
}

// Parallelschaltung - Gesamtspannung: nur das Formelbild
void rechne_e_88_1(Form1_Zalvano& f)
{
    zeige_grundformel(f, "e_88_1", T::notiz_keine_umformung);
}

void formel_e_88(Form1_Zalvano& f)
{
    Formel h(f, 0, 1);
    h.option(1, T::option_grundformel);
    h.waehle({rechne_e_88_1});
}

// Parallelschaltung - Gesamtwiderstand in Kehrwertform; die Felder nehmen die Widerstände selbst auf.
// Ein Widerstand 0 gibt über den unendlichen Kehrwert R = 0.
void rechne_e_86_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_86_1");
    r.beschrifte_zeilen({{1, r1}, {2, r2}, {8, r_gesamt}});
    const double x1 = r.lies(1), x2 = r.lies(2);
    // 4 and 4 ohms become 0.25 + 0.25 = 0.5, and the reciprocal on the next line gives 2 ohms.
    const double a = 1.0 / x1, b = 1.0 / x2;
    r.ergebnis(1.0 / (a + b));
}

void rechne_e_86_2(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_86_2");
    r.beschrifte_zeilen({{1, r_gesamt}, {2, r2}, {8, r1}});
    const double x1 = r.lies(1), x2 = r.lies(2);
    const double a = 1.0 / x1, b = 1.0 / x2;
    // R = 2 and R2 = 4 give 1 / (0.5 - 0.25) = 4. The total of a parallel circuit is smaller than
    // each branch: equal inputs make the difference 0 and the result infinite, and R above R2
    // turns it negative.
    r.ergebnis(1.0 / (a - b));
}

void formel_e_86(Form1_Zalvano& f)
{
    Formel h(f, 2, 2);
    h.nach({"R", "R1"});
    h.waehle({rechne_e_86_1, rechne_e_86_2});
}

// Parallelschaltung zweier Widerstände: R = R1 * R2 / (R1 + R2)
void rechne_e_87_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_87_1");
    r.beschrifte_zeilen({{1, r1}, {2, r2}, {8, r_gesamt}});
    const double x1 = r.lies(1), x2 = r.lies(2);
    const double p = x1 * x2, s = x1 + x2;
    // 4 and 12 ohms give 48 / 16 = 3. One zero resistance yields 0, but two zeros lead to 0 / 0
    // and so NaN, where the reciprocal form in rechne_e_86_1 yields 0.
    r.ergebnis(p / s);
}

namespace {
// R1 oder R2 aus R und dem anderen Widerstand: x1 * x2 / (x2 - x1)
void rechne_teilwiderstand(Form1_Zalvano& f, const char* kennung, const Groesse& zeile2, const Groesse& erg)
{
    Rechnung r(f, 3, kennung);
    r.beschrifte_zeilen({{1, r_gesamt}, {2, zeile2}, {8, erg}});
    const double x1 = r.lies(1), x2 = r.lies(2);
    // The order x2 - x1 keeps the result positive as long as the branch exceeds the total: R = 3
    // and R2 = 12 give 36 / 9 = 4. Equal values make d zero.
    const double p = x1 * x2, d = x2 - x1;
    r.ergebnis(p / d);
}
} // namespace

void rechne_e_87_2(Form1_Zalvano& f)
{
    // R1 and R2 are interchangeable in the equation, so this function and the next differ just in
    // labels.
    rechne_teilwiderstand(f, "e_87_2", r2, r1);
}

void rechne_e_87_3(Form1_Zalvano& f)
{
    rechne_teilwiderstand(f, "e_87_3", r1, r2);
}

void formel_e_87(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"R", "R1", "R2"});
    h.waehle({rechne_e_87_1, rechne_e_87_2, rechne_e_87_3});
}

// Parallelschaltung - Teilstromstärken: I1 / I2 = R2 / R1
void rechne_e_90_1(Form1_Zalvano& f)
{
    zeige_grundformel(f, "e_90_1", T::notiz_nur_nach_umformung);
}

void rechne_e_90_2(Form1_Zalvano& f)
{
    // Currents divide inversely to the resistances, so I1 needs R2 on top: R1 = 10, R2 = 30 and I2
    // = 2 give 30 / 10 * 2 = 6.
    rechne_verhaeltnis(f, "e_90_2", r2, r1, i2, i1);
}

void rechne_e_90_3(Form1_Zalvano& f)
{
    rechne_verhaeltnis(f, "e_90_3", r1, r2, i1, i2);
}

void rechne_e_90_4(Form1_Zalvano& f)
{
    // R1 also takes the opposite index on top: I2 / I1 * R2 = 2 / 6 * 30 = 10.
    rechne_verhaeltnis(f, "e_90_4", i2, i1, r2, r1);
}

void rechne_e_90_5(Form1_Zalvano& f)
{
    rechne_verhaeltnis(f, "e_90_5", i1, i2, r1, r2);
}

void formel_e_90(Form1_Zalvano& f)
{
    Formel h(f, 3, 5);
    h.option(1, T::option_grundformel);
    h.option(2, std::string(T::text_nach) + "I1");
    h.option(3, std::string(T::text_nach) + "I2");
    h.option(4, std::string(T::text_nach) + "R1");
    h.option(5, std::string(T::text_nach) + "R2");
    h.waehle({rechne_e_90_1, rechne_e_90_2, rechne_e_90_3, rechne_e_90_4, rechne_e_90_5});
}

// Transformator - Spannung: U1 / U2 = N1 / N2
void rechne_e_91_1(Form1_Zalvano& f)
{
    zeige_grundformel(f, "e_91_1", T::notiz_nur_nach_umformung);
}

void rechne_e_91_2(Form1_Zalvano& f)
{
    // Voltages follow the turns directly: N1 = 1000, N2 = 100 and U2 = 23 give 1000 / 100 * 23 =
    // 230.
    rechne_verhaeltnis(f, "e_91_2", n1, n2, u_sekundaer, u_primaer);
}

void rechne_e_91_3(Form1_Zalvano& f)
{
    rechne_verhaeltnis(f, "e_91_3", n2, n1, u_primaer, u_sekundaer);
}

void rechne_e_91_4(Form1_Zalvano& f)
{
    // 230 / 23 * 100 = 1000 turns; the result is not rounded to a whole number here.
    rechne_verhaeltnis(f, "e_91_4", u_primaer, u_sekundaer, n2, n1);
}

void rechne_e_91_5(Form1_Zalvano& f)
{
    rechne_verhaeltnis(f, "e_91_5", u_sekundaer, u_primaer, n1, n2);
}

void formel_e_91(Form1_Zalvano& f)
{
    Formel h(f, 3, 5);
    h.option(1, T::option_grundformel);
    h.option(2, std::string(T::text_nach) + "U1");
    h.option(3, std::string(T::text_nach) + "U2");
    h.option(4, std::string(T::text_nach) + "N1");
    h.option(5, std::string(T::text_nach) + "N2");
    h.waehle({rechne_e_91_1, rechne_e_91_2, rechne_e_91_3, rechne_e_91_4, rechne_e_91_5});
}

// Transformator - Stromstärke: I1 / I2 = N2 / N1
void rechne_e_92_1(Form1_Zalvano& f)
{
    zeige_grundformel(f, "e_92_1", T::notiz_nur_nach_umformung);
}

void rechne_e_92_2(Form1_Zalvano& f)
{
    // Currents run against the turns, so N2 stands on top, unlike in rechne_e_91_2: 100 / 1000 * 5
    // = 0.5.
    rechne_verhaeltnis(f, "e_92_2", n2, n1, i_sekundaer, i_primaer);
}

void rechne_e_92_3(Form1_Zalvano& f)
{
    rechne_verhaeltnis(f, "e_92_3", n1, n2, i_primaer, i_sekundaer);
}

void rechne_e_92_4(Form1_Zalvano& f)
{
    // The inverse relation puts I2 above I1 when solving for N1: 5 / 0.5 * 100 = 1000.
    rechne_verhaeltnis(f, "e_92_4", i_sekundaer, i_primaer, n2, n1);
}

void rechne_e_92_5(Form1_Zalvano& f)
{
    rechne_verhaeltnis(f, "e_92_5", i_primaer, i_sekundaer, n1, n2);
}

void formel_e_92(Form1_Zalvano& f)
{
    Formel h(f, 3, 5);
    h.option(1, T::option_grundformel);
    h.option(2, std::string(T::text_nach) + "I1");
    h.option(3, std::string(T::text_nach) + "I2");
    h.option(4, std::string(T::text_nach) + "N1");
    h.option(5, std::string(T::text_nach) + "N2");
    h.waehle({rechne_e_92_1, rechne_e_92_2, rechne_e_92_3, rechne_e_92_4, rechne_e_92_5});
}

// Stern / Dreieckschaltung - Strangstrom: Istr = Ustr / Rstr
void rechne_e_93_1(Form1_Zalvano& f)
{
    // Phase voltage and phase resistance belong to the same winding: 230 V on 46 ohms give 5 A.
    rechne_zwei(f, "e_93_1", strangspannung, strangwiderstand, strangstrom, Art::durch);
}

void rechne_e_93_2(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_93_2", strangstrom, strangwiderstand, strangspannung, Art::mal);
}

void rechne_e_93_3(Form1_Zalvano& f)
{
    rechne_zwei(f, "e_93_3", strangspannung, strangstrom, strangwiderstand, Art::durch);
}

void formel_e_93(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Istr", "Ustr", "Rstr"});
    h.waehle({rechne_e_93_1, rechne_e_93_2, rechne_e_93_3});
}

// Leistung ohne Lastanteil: P = Wurzel 3 * U * I (die Wurzel bei jedem Lauf gezogen)
void rechne_e_94_1(Form1_Zalvano& f)
{
    Rechnung r(f, 3, "e_94_1");
    r.beschrifte_zeilen({{1, leiterspannung}, {2, leiterstrom}, {8, leistung}});
    const double U = r.lies(1), I = r.lies(2);
    // 400 V and 10 A give 1.732 * 400 * 10 = about 6928 W.
    r.ergebnis(std::sqrt(3.0) * U * I);
}

namespace {
// U oder I: Zeile 1 durch (Wurzel 3 mal Zeile 2)
void rechne_leistung_geteilt(Form1_Zalvano& f, const char* kennung, const Groesse& zeile2, const Groesse& erg)
{
    Rechnung r(f, 3, kennung);
    r.beschrifte_zeilen({{1, leistung}, {2, zeile2}, {8, erg}});
    const double P = r.lies(1), x = r.lies(2);
    // The brackets put the root and x together under the fraction; without them the quotient would
    // be multiplied by x. 6928 / (1.732 * 400) gives about 10 A.
    r.ergebnis(P / (std::sqrt(3.0) * x));
}
} // namespace

void rechne_e_94_2(Form1_Zalvano& f)
{
    rechne_leistung_geteilt(f, "e_94_2", leiterstrom, leiterspannung);
}

void rechne_e_94_3(Form1_Zalvano& f)
{
    rechne_leistung_geteilt(f, "e_94_3", leiterspannung, leiterstrom);
}

void formel_e_94(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"P", "U", "I"});
    h.waehle({rechne_e_94_1, rechne_e_94_2, rechne_e_94_3});
}

// Leistung mit Lastanteil: P = Wurzel 3 * U * I * cos(phi), phi in Grad; Umrechnungsnotiz in Zeile 4
namespace {
// Shared by the three calculations that take the angle as input. The formula comes in as a plain
// function pointer, so the lambdas passed here must not capture anything.
void rechne_lastanteil(Form1_Zalvano& f, const char* kennung, const Groesse& a, const Groesse& b,
                       const Groesse& erg, double (*rechne)(double, double, double))
{
    Rechnung r(f, 3, kennung);
    r.beschrifte_zeilen({{1, a}, {2, b}, {3, phasenwinkel}, {8, erg}});
    r.hinweis(4, notiz_parameter_in_bogenmass());
    const double x = r.lies(1), y = r.lies(2), phi = r.lies(3);
    // The callback receives the cosine, not the angle; cos_grad is given the degrees from row 3
    // directly.
    r.ergebnis(rechne(x, y, cos_grad(phi)));
}
} // namespace

void rechne_e_95_1(Form1_Zalvano& f)
{
    // 400 V, 10 A and 60 degrees give 6928 * 0.5 = about 3464 W.
    rechne_lastanteil(f, "e_95_1", leiterspannung, leiterstrom, leistung,
                      [](double U, double I, double c) { return std::sqrt(3.0) * U * I * c; });
}

void rechne_e_95_2(Form1_Zalvano& f)
{
    // The cosine is in the denominator, so the result grows without limit as the angle nears 90
    // degrees.
    rechne_lastanteil(f, "e_95_2", leistung, leiterstrom, leiterspannung,
                      [](double P, double I, double c) { return P / (std::sqrt(3.0) * I * c); });
}

void rechne_e_95_3(Form1_Zalvano& f)
{
    rechne_lastanteil(f, "e_95_3", leistung, leiterspannung, leiterstrom,
                      [](double P, double U, double c) { return P / (std::sqrt(3.0) * U * c); });
}

void rechne_e_95_4(Form1_Zalvano& f)
{
    // Does not fit rechne_lastanteil, because the angle is the result here and row 3 holds the
    // current.
    Rechnung r(f, 3, "e_95_4");
    r.beschrifte_zeilen({{1, leistung}, {2, leiterspannung}, {3, leiterstrom}, {8, phasenwinkel}});
    r.hinweis(4, notiz_ergebnis_in_grad());
    const double P = r.lies(1), U = r.lies(2), I = r.lies(3);
    // The quotient is cos(phi): 3464 / (1.732 * 400 * 10) is about 0.5, which gives 60 degrees. An
    // arc cosine exists just from -1 to 1, so P must not exceed 1.732 * U * I; the quotient is
    // passed on without a check.
    r.ergebnis(gradmass(berechne_arccos(P / (std::sqrt(3.0) * U * I))));
}

void formel_e_95(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"P", "U", "I"});
    // The angle is the fourth quantity and has a Greek symbol, so it is added separately after the
    // three Latin ones.
    h.nach_griechisch(4, "j");
    h.waehle({rechne_e_95_1, rechne_e_95_2, rechne_e_95_3, rechne_e_95_4});
}

// Sternschaltung - Leiterstrom: nur das Formelbild
void rechne_e_96_1(Form1_Zalvano& f)
{
    zeige_grundformel(f, "e_96_1", T::notiz_keine_umformung);
}

void formel_e_96(Form1_Zalvano& f)
{
    Formel h(f, 0, 1);
    h.option(1, T::option_grundformel);
    h.waehle({rechne_e_96_1});
}

// Sternschaltung - Leiterspannung: U = Wurzel 3 * Ustr
void rechne_e_97_1(Form1_Zalvano& f)
{
    // In the star circuit the voltage carries the root of 3; the line current shown under e_96 has
    // no calculation.
    rechne_wurzel_drei(f, "e_97_1", strangspannung, leiterspannung, true);
}

void rechne_e_97_2(Form1_Zalvano& f)
{
    rechne_wurzel_drei(f, "e_97_2", leiterspannung, strangspannung, false);
}

void formel_e_97(Form1_Zalvano& f)
{
    // One row is enough, because the root of 3 is a constant and not an input.
    Formel h(f, 1, 2);
    h.nach({"U", "Ustr"});
    h.waehle({rechne_e_97_1, rechne_e_97_2});
}

// Dreieckschaltung - Leiterstrom: I = Wurzel 3 * Istr
void rechne_e_98_1(Form1_Zalvano& f)
{
    // In the delta circuit it is the current that carries the root: 10 A per phase give about 17.3
    // A in the line.
    rechne_wurzel_drei(f, "e_98_1", strangstrom, leiterstrom, true);
}

void rechne_e_98_2(Form1_Zalvano& f)
{
    // The flag must change together with the swapped quantities, otherwise the root would be
    // applied twice.
    rechne_wurzel_drei(f, "e_98_2", leiterstrom, strangstrom, false);
}

void formel_e_98(Form1_Zalvano& f)
{
    Formel h(f, 1, 2);
    h.nach({"I", "Istr"});
    h.waehle({rechne_e_98_1, rechne_e_98_2});
}

// Dreieckschaltung - Leiterspannung: nur das Formelbild
void rechne_e_99_1(Form1_Zalvano& f)
{
    zeige_grundformel(f, "e_99_1", T::notiz_keine_umformung);
}

void formel_e_99(Form1_Zalvano& f)
{
    Formel h(f, 0, 1);
    h.option(1, T::option_grundformel);
    h.waehle({rechne_e_99_1});
}
