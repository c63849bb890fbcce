// Elektrizitätslehre - Wechselstrom. Der Phasenverschiebungswinkel wird in Grad getippt und gezeigt; cos_grad
// und sin_grad rechnen ihn in Grad, so sind cos 90° und sin 180° genau 0.
#include "formulas/physik/wechselstrom/wechselstrom.h"

#include "formulas/physik/elektrische_groessen.h"

#include <cmath>

namespace T = Texttabelle;
using groessen::Groesse;
using groessen::nach;

namespace {
// Calculates an alternating-current quantity from the values typed into the form. A formel_
// function labels the options and hands waehle the rechne_ functions in the same order; the chosen
// one labels its rows, reads the inputs from row 1 upward and passes the value to ergebnis, with
// the result in row 8. Active and reactive power share three helpers that take the labels and the
// angle function as arguments, so formulas 173 and 174 differ in what they pass in.
const Groesse U{"U - Spannung Effektivwert", T::einheit_volt};
const Groesse U_dach{"û - Spannung Scheitelwert", T::einheit_volt};
const Groesse S{"S - Scheinleistung", T::einheit_voltampere};
const Groesse I{"I - Stromstärke Effektivwert", T::einheit_ampere};
const Groesse P{"P - Wirkleistung", T::einheit_watt};
const Groesse Q{"Q - Blindleistung", T::einheit_var};
const Groesse alpha{" - Phasenverschiebungswinkel", T::einheit_grad, "a"};
} // namespace

// Spannung: U = û / Wurzel 2

void rechne_p_171_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_171_1");
    r.beschrifte_zeilen({{8, U}, {1, U_dach}});
    const double u_dach = r.lies(1);
    // The factor holds for a sinusoidal voltage: a peak of 325 V gives about 229.8 V.
    r.ergebnis(u_dach / std::sqrt(2.0));
}

void rechne_p_171_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_171_2");
    r.beschrifte_zeilen({{1, U}, {8, U_dach}});
    const double u = r.lies(1);
    r.ergebnis(std::sqrt(2.0) * u);
}

void formel_p_171(Form1_Zalvano& f)
{
    Formel h(f, 1, 2);
    h.nach({"U", "û"});
    h.waehle({rechne_p_171_1, rechne_p_171_2});
}

// Scheinleistung: S = U I

void rechne_p_172_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_172_1");
    r.beschrifte_zeilen({{8, S}, {1, U}, {2, I}});
    const double u = r.lies(1), i = r.lies(2);
    r.ergebnis(u * i);
}

void rechne_p_172_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_172_2");
    r.beschrifte_zeilen({{1, S}, {8, U}, {2, I}});
    const double s = r.lies(1), i = r.lies(2);
    r.ergebnis(s / i);
}

void rechne_p_172_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_172_3");
    r.beschrifte_zeilen({{1, S}, {2, U}, {8, I}});
    const double s = r.lies(1), u = r.lies(2);
    r.ergebnis(s / u);
}

void formel_p_172(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"S", "U", "I"});
    h.waehle({rechne_p_172_1, rechne_p_172_2, rechne_p_172_3});
}

// Wirk- und Blindleistung: P = U I cos alpha, Q = U I sin alpha. Beide Formeln gehen dieselben Schritte,
// nur mit Kosinus oder Sinus; der Hinweis zur Winkelumrechnung steht in Zeile 4.

namespace {
using Winkelfunktion = double (*)(double);

// Labels and reads but leaves ergebnis to the caller. 100 V, 2 A and 60° with the cosine give 100
// * 2 * 0.5 = 100.
double leistung(Rechnung& r, const Groesse& gesucht, Winkelfunktion fn)
{
    // Row 4 is free because the inputs end at row 3. The hint is written only if beschrifte_zeilen
    // returns true.
    if (r.beschrifte_zeilen({{8, gesucht}, {1, U}, {2, I}, {3, alpha}}))
        r.hinweis(4, notiz_parameter_in_bogenmass());
    const double u = r.lies(1), i = r.lies(2), winkel = r.lies(3);
    return u * i * fn(winkel);
}

// U aus P und I (faktor I) oder I aus P und U (faktor U): P / (cos alpha * faktor)
double aus_leistung(Rechnung& r, const Groesse& gegeben, const Groesse& faktor, const Groesse& gesucht,
                    Winkelfunktion fn)
{
    if (r.beschrifte_zeilen({{1, gegeben}, {2, faktor}, {3, alpha}, {8, gesucht}}))
        r.hinweis(4, notiz_parameter_in_bogenmass());
    const double p = r.lies(1), x = r.lies(2), winkel = r.lies(3);
    // With the current as factor 100 / (0.5 * 2) = 100 V, with the voltage 100 / (0.5 * 100) = 2
    // A. The angle must not be 90° with the cosine, nor 0° or 180° with the sine, as the divisor
    // would be zero.
    return p / (fn(winkel) * x);
}

// The quotient must lie between -1 and 1 to have a real angle: 100 / (100 * 2) = 0.5 gives 60°
// with the arc cosine and 30° with the arc sine.
double phasenwinkel(Rechnung& r, const Groesse& gegeben, Winkelfunktion arcus)
{
    if (r.beschrifte_zeilen({{1, gegeben}, {2, U}, {3, I}, {8, alpha}}))
        r.hinweis(4, notiz_ergebnis_in_grad());
    const double p = r.lies(1), u = r.lies(2), i = r.lies(3);
    return gradmass(arcus(p / (u * i)));
}
} // namespace

void rechne_p_173_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_173_1");
    r.ergebnis(leistung(r, P, cos_grad));
}

void rechne_p_173_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_173_2");
    // The known factor comes before the wanted quantity; p_173_3 swaps these two arguments to get
    // the current.
    r.ergebnis(aus_leistung(r, P, I, U, cos_grad));
}

void rechne_p_173_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_173_3");
    r.ergebnis(aus_leistung(r, P, U, I, cos_grad));
}

void rechne_p_173_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_173_1_1");
    r.ergebnis(phasenwinkel(r, P, berechne_arccos));
}

void formel_p_173(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"P", "U", "I"});
    h.nach_griechisch(4, "a");
    h.waehle({rechne_p_173_1, rechne_p_173_2, rechne_p_173_3, rechne_p_173_1_1});
}

void rechne_p_174_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_174_1");
    r.ergebnis(leistung(r, Q, sin_grad));
}

void rechne_p_174_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_174_2");
    r.ergebnis(aus_leistung(r, Q, I, U, sin_grad));
}

void rechne_p_174_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_174_3");
    r.ergebnis(aus_leistung(r, Q, U, I, sin_grad));
}

// sin 30° and sin 150° are both 0.5, so the reactive power alone cannot tell these two angles
// apart.
void rechne_p_174_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_174_1_1");
    r.ergebnis(phasenwinkel(r, Q, berechne_arcsin));
}

void formel_p_174(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"Q", "U", "I"});
    h.nach_griechisch(4, "a");
    h.waehle({rechne_p_174_1, rechne_p_174_2, rechne_p_174_3, rechne_p_174_1_1});
}
