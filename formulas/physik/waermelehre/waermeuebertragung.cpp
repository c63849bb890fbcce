// Wärmelehre: Wärmeübertragung (Wärmeleitung, Leitwiderstand, Wärmestrom, Wärmeübergang, Wärmedurchgang,
// Mischungsregel) und thermisches Verhalten (Schmelz- und Verdampfungswärme, relative Luftfeuchte, Längen-
// und Volumenänderung).
#include "formulas/physik/waermelehre/waermelehre.h"

#include "framework/formel.h"

#include <string>

namespace T = Texttabelle;

namespace {

// Calculates one wanted quantity of a heat formula from the values typed into the form. A formel_
// function sets up the choice: it gives Formel the number of input rows and options, labels the
// options and hands waehle the rechne_ functions in option order. A rechne_ function labels its
// rows from the shared Groesse constants, reads the inputs and passes the value to ergebnis.
// Inputs fill the rows from 1 upward, the result is labelled in row 8. Only the row number ties a
// label to the lies call that reads it, so both must change together.
constexpr const char* theta = "J";

// A Groesse holds the row label, the unit and, for some quantities, a third text with the letter
// of a Greek symbol. The constants are shared between calculations, so a changed label or unit
// shows up wherever the constant is listed.
constexpr Groesse waerme{"Q - Wärme", T::einheit_joule};
constexpr Groesse zeit{"t - Zeit", T::einheit_sekunde};
constexpr Groesse differenz{"T - Temperaturdifferenz", T::einheit_kelvin};
constexpr Groesse flaeche{"A - Querschnittsfläche", T::einheit_quadratmeter};
constexpr Groesse leiterlaenge{"l - Länge des Wärmeleiters", T::einheit_meter};
// The label has no letter of its own. The sign comes from the third field, which formel_p_133 and
// formel_p_134 also pass to nach_griechisch, so the option and the row use the same letter.
constexpr Groesse leitfaehigkeit{" - Wärmeleitfähigkeit", T::einheit_watt_je_meterkelvin, "l"};
constexpr Groesse leitwiderstand{"R - Leitwiderstand", T::einheit_kelvin_je_watt};
constexpr Groesse waermestrom{"  - Wärmestrom", T::einheit_watt, "F"};
constexpr Groesse uebergangskoeffizient{" - Wärmeübergangskoeffizient", T::einheit_watt_je_quadratmeterkelvin,
                                        "a"};
constexpr Groesse durchgangskoeffizient{"k - Wärmedurchgangskoeffizient",
                                        T::einheit_watt_je_quadratmeterkelvin};
// The index M sits in the label text because the third field holds just the sign theta, which
// theta1, theta2 and temperaturaenderung use as well.
constexpr Groesse mischtemperatur{" M - Mischungstemperatur", T::einheit_kelvin, theta};
constexpr Groesse c1{"c1 - spezifische Wärmekapazität (Stoff 1)", T::einheit_joule_je_kilogrammkelvin};
constexpr Groesse m1{"m1 - Masse (Stoff 1)", T::einheit_kilogramm};
constexpr Groesse theta1{" 1 - Ausgangstemperatur (Stoff 1)", T::einheit_kelvin, theta};
constexpr Groesse c2{"c2 - spezifische Wärmekapazität (Stoff 2)", T::einheit_joule_je_kilogrammkelvin};
constexpr Groesse m2{"m2 - Masse (Stoff 2)", T::einheit_kilogramm};
constexpr Groesse theta2{"2 - Ausgangstemperatur (Stoff 2)", T::einheit_kelvin,
                         theta}; // ohne Leerzeichen vorn
constexpr Groesse masse{"m - Masse", T::einheit_kilogramm};
constexpr Groesse schmelzwaerme{"Qs - Schmelzwärme", T::einheit_joule};
constexpr Groesse spez_schmelzwaerme{"qs - spezifische Schmelzwärme", T::einheit_joule_je_kilogramm};
constexpr Groesse verdampfungswaerme{"Qv - Verdampfungswärme", T::einheit_joule};
constexpr Groesse spez_verdampfungswaerme{"qv - spezifische Verdampfungswärme",
                                          T::einheit_joule_je_kilogramm};
constexpr Groesse relative_feuchte{" - relative Feuchte (relative Luftfeuchte in %)", "", "j"};
// Absolute and maximum humidity share the sign r and are told apart by w and w,max in the label.
// formel_p_141 passes the same two indices by hand, so a renamed index has to be changed there
// too.
constexpr Groesse absolute_feuchte{"w - absolute Feuchte", T::einheit_kilogramm_je_kubikmeter, "r"};
constexpr Groesse maximale_feuchte{"w,max - maximale absolute Feuchte", T::einheit_kilogramm_je_kubikmeter,
                                   "r"};
// The letter l means the change in length here, while leiterlaenge uses it for the conductor. The
// two do not meet in one formula.
constexpr Groesse laengenaenderung{"l - Längenänderung", T::einheit_meter};
constexpr Groesse laengenkoeffizient{" - Längenausdehnungskoeffizient", T::einheit_je_kelvin, "a"};
constexpr Groesse anfangslaenge{"lo - Anfangslänge", T::einheit_meter};
constexpr Groesse temperaturaenderung{" - Temperaturänderung", T::einheit_kelvin, theta};
constexpr Groesse volumenaenderung{"V - Volumenänderung", T::einheit_kubikmeter};
constexpr Groesse volumenkoeffizient{" - Volumenausdehnungskoeffizient", T::einheit_je_kelvin, "g"};
constexpr Groesse anfangsvolumen{"Vo - Anfangsvolumen", T::einheit_kubikmeter};

// Q * l = lambda * A * t * T, umgestellt nach einer der Größen im Nenner: (1 * 2) / ((3 * 4) * 5).
double quotient_aus_fuenf(const Rechnung& r)
{
    // Each value goes into a variable named after its row, so the order of the reads has no
    // bearing on the formula. With 600, 0.5, 2, 10 and 5 in rows 1 to 5 the result is 300 / 100 =
    // 3.
    const double z3 = r.lies(3), z1 = r.lies(1), z4 = r.lies(4), z2 = r.lies(2), z5 = r.lies(5);
    // The caller must label Q and l in rows 1 and 2 and the three known factors in rows 3 to 5.
    // None of those three may be zero; among themselves they may swap rows.
    return z1 * z2 / (z3 * z4 * z5);
}

// Ein Produkt aus drei Größen, umgestellt nach einer von ihnen: Zeile 1 / (Zeile 2 * Zeile 3).
double quotient_aus_drei(double z1, double z2, double z3)
{
    // Takes plain values instead of the Rechnung, so a caller can label its rows in any order.
    // What counts is the first argument, the dividend: 24 / (2 * 3) = 4.
    return z1 / (z2 * z3);
}

} // namespace

// Wärmeleitung: Q = lambda * A * t * T / l

void rechne_p_133_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_133_1");
    r.beschrifte_zeilen(
        {{1, leitfaehigkeit}, {2, flaeche}, {3, zeit}, {4, differenz}, {5, leiterlaenge}, {8, waerme}});
    // The length in row 5 is the only divisor and must not be zero. Conductivity 2, area 3, time
    // 10, difference 5 and length 0.5 give 2 * 3 * 10 * 5 / 0.5 = 600.
    const double la = r.lies(1), A = r.lies(2), t = r.lies(3), l = r.lies(5), dT = r.lies(4);
    r.ergebnis(la * A * t * dT / l);
}

// Multiplies Q by l and divides by the other three factors, the same split as quotient_aus_fuenf
// but written out: 600 * 0.5 / (3 * 10 * 5) = 2.
void rechne_p_133_1_1(Form1_Zalvano& f)
{
    // The 2 selects the second library. In these formulas it goes with the names that carry a
    // further figure, such as _1_1, while the names with a single figure use 1.
    Rechnung r(f, 2, "p_133_1_1");
    r.beschrifte_zeilen(
        {{1, waerme}, {2, leiterlaenge}, {3, flaeche}, {4, zeit}, {5, differenz}, {8, leitfaehigkeit}});
    const double Q = r.lies(1), l = r.lies(2), A = r.lies(3), t = r.lies(4), dT = r.lies(5);
    r.ergebnis(Q * l / (A * t * dT));
}

// The area is missing from the inputs, so conductivity, time and difference fill the divisor rows
// 3 to 5 of quotient_aus_fuenf.
void rechne_p_133_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_133_2");
    r.beschrifte_zeilen(
        {{1, waerme}, {2, leiterlaenge}, {3, leitfaehigkeit}, {4, zeit}, {5, differenz}, {8, flaeche}});
    r.ergebnis(quotient_aus_fuenf(r));
}

// Against p_133_2 area and time change places: the area moves into row 4 and the time becomes the
// result, 300 / (2 * 3 * 5) = 10.
void rechne_p_133_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_133_3");
    r.beschrifte_zeilen(
        {{1, waerme}, {2, leiterlaenge}, {3, leitfaehigkeit}, {4, flaeche}, {5, differenz}, {8, zeit}});
    r.ergebnis(quotient_aus_fuenf(r));
}

// The time takes over row 5 from the temperature difference, which is now wanted: 300 / (2 * 3 *
// 10) = 5.
void rechne_p_133_4(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_133_4");
    r.beschrifte_zeilen(
        {{1, waerme}, {2, leiterlaenge}, {3, leitfaehigkeit}, {4, flaeche}, {5, zeit}, {8, differenz}});
    r.ergebnis(quotient_aus_fuenf(r));
}

// Dieselbe Rechnung wie nach Q: in Zeile 5 steht Q, das Ergebnis ist l.
void rechne_p_133_5(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_133_5");
    r.beschrifte_zeilen(
        {{1, leitfaehigkeit}, {2, flaeche}, {3, zeit}, {4, differenz}, {5, waerme}, {8, leiterlaenge}});
    const double la = r.lies(1), A = r.lies(2), t = r.lies(3), Q = r.lies(5), dT = r.lies(4);
    // Q and l can trade places because each is the quotient of the same product and the other one:
    // 300 / 600 = 0.5. Q must not be zero.
    r.ergebnis(la * A * t * dT / Q);
}

void formel_p_133(Form1_Zalvano& f)
{
    // The 5 is the number of input rows in each calculation of this formula, the 6 the number of
    // options. A further rearrangement needs a new count, a label and a list entry together.
    Formel h(f, 5, 6);
    h.option(1, nach("Q"));
    h.nach_griechisch(2, leitfaehigkeit.symbol);
    h.option(3, nach("A"));
    h.option(4, nach("t"));
    h.option(5, nach("T"));
    h.option(6, nach("l"));
    // The position in the list decides which option runs a function: p_133_1_1 stands second
    // because option 2 is the conductivity.
    h.waehle(
        {rechne_p_133_1, rechne_p_133_1_1, rechne_p_133_2, rechne_p_133_3, rechne_p_133_4, rechne_p_133_5});
}

// Leitwiderstand: R = l / (lambda * A)

void rechne_p_134_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_134_1");
    r.beschrifte_zeilen({{1, leiterlaenge}, {2, leitfaehigkeit}, {3, flaeche}, {8, leitwiderstand}});
    const double l = r.lies(1), la = r.lies(2), A = r.lies(3);
    // Length 24, conductivity 2 and area 3 give a resistance of 24 / (2 * 3) = 4. Conductivity and
    // area must not be zero.
    r.ergebnis(quotient_aus_drei(l, la, A));
}

void rechne_p_134_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_134_2");
    r.beschrifte_zeilen({{1, leitwiderstand}, {2, leitfaehigkeit}, {3, flaeche}, {8, leiterlaenge}});
    const double R = r.lies(1), la = r.lies(2), A = r.lies(3);
    // Solving for the length turns the quotient into a plain product, so no input has to be
    // nonzero: 4 * 2 * 3 = 24.
    r.ergebnis(R * la * A);
}

// The resistance takes the divisor place that the conductivity has in p_134_1: 24 / (3 * 4) = 2.
void rechne_p_134_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_134_1_1");
    r.beschrifte_zeilen({{1, leiterlaenge}, {2, leitwiderstand}, {3, flaeche}, {8, leitfaehigkeit}});
    const double l = r.lies(1), R = r.lies(2), A = r.lies(3);
    r.ergebnis(l / (A * R));
}

// Here the resistance stands in row 3, where p_134_1 has the area, and goes into the divisor: 24 /
// (2 * 4) = 3.
void rechne_p_134_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_134_3");
    r.beschrifte_zeilen({{1, leiterlaenge}, {2, leitfaehigkeit}, {3, leitwiderstand}, {8, flaeche}});
    const double l = r.lies(1), la = r.lies(2), R = r.lies(3);
    r.ergebnis(quotient_aus_drei(l, la, R));
}

void formel_p_134(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.option(1, nach("R"));
    h.option(2, nach("l"));
    h.nach_griechisch(3, leitfaehigkeit.symbol);
    h.option(4, nach("A"));
    // The third entry is p_134_1_1 and not p_134_3, since option 3 is the conductivity. The list
    // follows the options, not the numbers in the function names.
    h.waehle({rechne_p_134_1, rechne_p_134_2, rechne_p_134_1_1, rechne_p_134_3});
}

// Wärmestrom: Phi = Q / t

void rechne_p_135_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_135_1");
    r.beschrifte_zeilen({{1, waerme}, {2, zeit}, {8, waermestrom}});
    const double Q = r.lies(1), t = r.lies(2);
    // 600 J in 30 s give 20 W. The time must not be zero.
    r.ergebnis(Q / t);
}

void rechne_p_135_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_135_2");
    r.beschrifte_zeilen({{1, waermestrom}, {2, zeit}, {8, waerme}});
    const double phi = r.lies(1), t = r.lies(2);
    r.ergebnis(phi * t);
}

void rechne_p_135_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_135_3");
    r.beschrifte_zeilen({{1, waerme}, {2, waermestrom}, {8, zeit}});
    // The reads are by row number: Q is in row 1 and the heat flow in row 2. Swapping the labels
    // alone would turn 600 / 20 = 30 into its reciprocal.
    const double phi = r.lies(2), Q = r.lies(1);
    r.ergebnis(Q / phi);
}

void formel_p_135(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    // The label of waermestrom holds no letter, so the option takes the sign from the third field
    // of the constant.
    h.nach_griechisch(1, waermestrom.symbol);
    h.option(2, nach("Q"));
    h.option(3, nach("t"));
    h.waehle({rechne_p_135_1, rechne_p_135_2, rechne_p_135_3});
}

// Wärmeübergang: Q = alpha * A * t * T

namespace {

// Umgestellt nach einem der vier Faktoren: Zeile 1 / (Zeile 2 * Zeile 3 * Zeile 4).
double quotient_aus_vier(const Rechnung& r)
{
    // Serves formulas 136 and 137, which both have the shape Q = coefficient * A * t * T. Q must
    // be in row 1 and the three known factors, all nonzero, in rows 2 to 4: 300 / (2 * 10 * 3) =
    // 5.
    const double z1 = r.lies(1), z2 = r.lies(2), z3 = r.lies(3), z4 = r.lies(4);
    return z1 / (z2 * z3 * z4);
}

// Counterpart of quotient_aus_vier for the case that Q is wanted. Rows 1 to 4 need to hold the
// four factors, in any order: 5 * 2 * 10 * 3 = 300.
double produkt_aus_vier(const Rechnung& r)
{
    const double z1 = r.lies(1), z2 = r.lies(2), z3 = r.lies(3), z4 = r.lies(4);
    return z1 * z2 * z3 * z4;
}

} // namespace

void rechne_p_136_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_136_1");
    r.beschrifte_zeilen({{1, uebergangskoeffizient}, {2, flaeche}, {3, zeit}, {4, differenz}, {8, waerme}});
    r.ergebnis(produkt_aus_vier(r));
}

// Q takes row 1 from the coefficient; area, time and difference keep the rows they have in
// p_136_1.
void rechne_p_136_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_136_1_1");
    r.beschrifte_zeilen({{1, waerme}, {2, flaeche}, {3, zeit}, {4, differenz}, {8, uebergangskoeffizient}});
    r.ergebnis(quotient_aus_vier(r));
}

// From here to p_136_4 the coefficient is known and stays in row 2. The wanted factor is the one
// missing from rows 2 to 4; here 300 / (5 * 10 * 3) = 2.
void rechne_p_136_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_136_2");
    r.beschrifte_zeilen({{1, waerme}, {2, uebergangskoeffizient}, {3, zeit}, {4, differenz}, {8, flaeche}});
    r.ergebnis(quotient_aus_vier(r));
}

void rechne_p_136_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_136_3");
    r.beschrifte_zeilen({{1, waerme}, {2, uebergangskoeffizient}, {3, flaeche}, {4, differenz}, {8, zeit}});
    r.ergebnis(quotient_aus_vier(r));
}

// The time fills row 4 in place of the difference: 300 / (5 * 2 * 10) = 3.
void rechne_p_136_4(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_136_4");
    r.beschrifte_zeilen({{1, waerme}, {2, uebergangskoeffizient}, {3, flaeche}, {4, zeit}, {8, differenz}});
    r.ergebnis(quotient_aus_vier(r));
}

void formel_p_136(Form1_Zalvano& f)
{
    Formel h(f, 4, 5);
    h.option(1, nach("Q"));
    h.nach_griechisch(2, uebergangskoeffizient.symbol);
    h.option(3, nach("A"));
    h.option(4, nach("t"));
    h.option(5, nach("T"));
    h.waehle({rechne_p_136_1, rechne_p_136_1_1, rechne_p_136_2, rechne_p_136_3, rechne_p_136_4});
}

// Wärmedurchgang: Q = k * A * t * T

void rechne_p_137_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_137_1");
    r.beschrifte_zeilen({{1, durchgangskoeffizient}, {2, flaeche}, {3, zeit}, {4, differenz}, {8, waerme}});
    // Coefficient k has the same unit as alpha in formula 136, so the helpers fit unchanged. 0.5 *
    // 10 * 3600 * 20 gives 360000 J for one hour.
    r.ergebnis(produkt_aus_vier(r));
}

// The example backwards: 360000 / (10 * 3600 * 20) = 0.5.
void rechne_p_137_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_137_1_1");
    r.beschrifte_zeilen({{1, waerme}, {2, flaeche}, {3, zeit}, {4, differenz}, {8, durchgangskoeffizient}});
    r.ergebnis(quotient_aus_vier(r));
}

void rechne_p_137_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_137_2");
    r.beschrifte_zeilen({{1, waerme}, {2, durchgangskoeffizient}, {3, zeit}, {4, differenz}, {8, flaeche}});
    r.ergebnis(quotient_aus_vier(r));
}

void rechne_p_137_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_137_3");
    r.beschrifte_zeilen({{1, waerme}, {2, durchgangskoeffizient}, {3, flaeche}, {4, differenz}, {8, zeit}});
    r.ergebnis(quotient_aus_vier(r));
}

// With time in row 4 the quotient is 360000 / (0.5 * 10 * 3600) = 20 K.
void rechne_p_137_4(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_137_4");
    r.beschrifte_zeilen({{1, waerme}, {2, durchgangskoeffizient}, {3, flaeche}, {4, zeit}, {8, differenz}});
    r.ergebnis(quotient_aus_vier(r));
}

void formel_p_137(Form1_Zalvano& f)
{
    Formel h(f, 4, 5);
    // No option needs a Greek letter, so one call labels all five; the place in this list is the
    // option number and must match the list given to waehle.
    h.nach({"Q", "k", "A", "t", "T"});
    h.waehle({rechne_p_137_1, rechne_p_137_1_1, rechne_p_137_2, rechne_p_137_3, rechne_p_137_4});
}

// Mischungsregel: thetaM = (c1*m1*theta1 + c2*m2*theta2) / (c1*m1 + c2*m2)

void rechne_p_138_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_138_1");
    // The label for row 8 comes first here. The number in each pair places the label, not the
    // position in the list.
    r.beschrifte_zeilen({{8, mischtemperatur}, {1, c1}, {2, m1}, {3, theta1}, {4, c2}, {5, m2}, {6, theta2}});
    const double z1 = r.lies(1), z4 = r.lies(4), z2 = r.lies(2), z5 = r.lies(5), z3 = r.lies(3),
                 z6 = r.lies(6);
    // This is the mean of both temperatures weighted with c * m, so positive weights put it
    // between them. With c1 = 1, m1 = 2, theta1 = 20, c2 = 3, m2 = 2 and theta2 = 60 it is (40 +
    // 360) / (2 + 6) = 50. All temperatures must use the same scale, and the weights must not add
    // up to zero.
    r.ergebnis((z1 * z2 * z3 + z4 * z5 * z6) / (z1 * z2 + z4 * z5));
}

namespace {

// Nach c1 oder m1 (der andere Faktor in Zeile 5): c2*m2*(theta2 - thetaM) / (x * (thetaM - theta1)), der
// Zähler als Summe zweier Produkte.
double mischung_nach_stoff_1(const Rechnung& r)
{
    const double z1 = r.lies(1), z2 = r.lies(2), z3 = r.lies(3), z4 = r.lies(4), z5 = r.lies(5),
                 z6 = r.lies(6);
    // With c2 = 3, m2 = 2, thetaM = 50, theta2 = 60, the other factor 2 and theta1 = 20 this is
    // (-300 + 360) / (30 * 2) = 1. The mixture must not have the temperature theta1, as the
    // divisor would be zero.
    return (-z1 * z2 * z3 + z2 * z1 * z4) / ((z3 - z6) * z5);
}

} // namespace

// Substance 2 comes first, unlike in p_138_1, because mischung_nach_stoff_1 expects c2 and m2 in
// rows 1 and 2 and the known factor of substance 1 in row 5.
void rechne_p_138_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_138_1_1");
    r.beschrifte_zeilen({{1, c2}, {2, m2}, {3, mischtemperatur}, {4, theta2}, {5, m1}, {6, theta1}, {8, c1}});
    r.ergebnis(mischung_nach_stoff_1(r));
}

// c1 and m1 enter the heat balance only as a product, so the same helper works with c1 in row 5:
// 60 / (30 * 1) = 2.
void rechne_p_138_1_2(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_138_1_2");
    r.beschrifte_zeilen({{1, c2}, {2, m2}, {3, mischtemperatur}, {4, theta2}, {5, c1}, {6, theta1}, {8, m1}});
    r.ergebnis(mischung_nach_stoff_1(r));
}

void rechne_p_138_1_3(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_138_1_3");
    // Substance 1 is back in rows 1 and 2, so this layout does not fit mischung_nach_stoff_1 and
    // the formula is written out below.
    r.beschrifte_zeilen({{1, c1}, {2, m1}, {3, mischtemperatur}, {4, c2}, {5, m2}, {6, theta2}, {8, theta1}});
    const double z1 = r.lies(1), z2 = r.lies(2), z3 = r.lies(3), z4 = r.lies(4), z5 = r.lies(5),
                 z6 = r.lies(6);
    // thetaM + c2*m2*(thetaM - theta2) / (c1*m1), brought over one denominator: (6 * (50 - 60) +
    // 50 * 2) / 2 = 20. Neither c1 nor m1 may be zero.
    r.ergebnis((z4 * z5 * (z3 - z6) + z3 * (z1 * z2)) / (z1 * z2));
}

void formel_p_138(Form1_Zalvano& f)
{
    // Six inputs but four options: c2, m2 and theta2 have none. The formula is symmetric in the
    // two substances, so a wanted value of one can be found by entering that substance as number
    // 1.
    Formel h(f, 6, 4);
    // thetaM and theta1 share one sign, so the index is passed as a further argument to tell
    // options 1 and 4 apart.
    h.nach_griechisch(1, theta, "M");
    h.option(2, nach("c1"));
    h.option(3, nach("m1"));
    h.nach_griechisch(4, theta, "1");
    h.waehle({rechne_p_138_1, rechne_p_138_1_1, rechne_p_138_1_2, rechne_p_138_1_3});
}

// Schmelzwärme: Qs = qs * m

void rechne_p_139_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_139_1");
    r.beschrifte_zeilen({{1, spez_schmelzwaerme}, {2, masse}, {8, schmelzwaerme}});
    const double q = r.lies(1), m = r.lies(2);
    // 300000 J/kg and 2 kg give 600000 J.
    r.ergebnis(q * m);
}

void rechne_p_139_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_139_1_1");
    r.beschrifte_zeilen({{1, schmelzwaerme}, {2, masse}, {8, spez_schmelzwaerme}});
    const double Q = r.lies(1), m = r.lies(2);
    r.ergebnis(Q / m);
}

void rechne_p_139_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_139_2");
    r.beschrifte_zeilen({{1, schmelzwaerme}, {2, spez_schmelzwaerme}, {8, masse}});
    // q and Q differ only in case: q is the specific heat from row 2, Q the total heat from row 1.
    // Exchanging them would give the reciprocal of 600000 / 300000 = 2.
    const double q = r.lies(2), Q = r.lies(1);
    r.ergebnis(Q / q);
}

void formel_p_139(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Qs", "qs", "m"});
    h.waehle({rechne_p_139_1, rechne_p_139_1_1, rechne_p_139_2});
}

// Verdampfungswärme: Qv = qv * m

void rechne_p_140_1(Form1_Zalvano& f)
{
    // The arithmetic is that of formula 139. Separate functions are needed because picture name
    // and row labels differ.
    Rechnung r(f, 1, "p_140_1");
    r.beschrifte_zeilen({{1, spez_verdampfungswaerme}, {2, masse}, {8, verdampfungswaerme}});
    const double q = r.lies(1), m = r.lies(2);
    r.ergebnis(q * m);
}

void rechne_p_140_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_140_1_1");
    r.beschrifte_zeilen({{1, verdampfungswaerme}, {2, masse}, {8, spez_verdampfungswaerme}});
    const double Q = r.lies(1), m = r.lies(2);
    r.ergebnis(Q / m);
}

void rechne_p_140_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_140_2");
    r.beschrifte_zeilen({{1, verdampfungswaerme}, {2, spez_verdampfungswaerme}, {8, masse}});
    const double q = r.lies(2), Q = r.lies(1);
    // 1000000 J at 2000000 J/kg give 0.5 kg; the specific heat must not be zero.
    r.ergebnis(Q / q);
}

void formel_p_140(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Qv", "qv", "m"});
    h.waehle({rechne_p_140_1, rechne_p_140_1_1, rechne_p_140_2});
}

// Relative Luftfeuchte in Prozent: phi = rho_w / rho_w,max * 100

void rechne_p_141_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_141_1");
    r.beschrifte_zeilen({{8, relative_feuchte}, {2, maximale_feuchte}, {1, absolute_feuchte}});
    const double w = r.lies(1), wmax = r.lies(2);
    // The factor 100 turns the ratio into the percentage named in the label: 8 / 16 * 100 = 50.
    r.ergebnis(w / wmax * 100.0);
}

void rechne_p_141_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_141_1_1");
    r.beschrifte_zeilen({{1, relative_feuchte}, {2, maximale_feuchte}, {8, absolute_feuchte}});
    const double phi = r.lies(1), wmax = r.lies(2);
    // The input is a percentage, so it is divided by 100 again: 50 * 16 / 100 = 8. Entering the
    // ratio 0.5 would give a value a hundred times too small.
    r.ergebnis(phi * wmax / 100.0);
}

void rechne_p_141_1_2(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_141_1_2");
    r.beschrifte_zeilen({{2, relative_feuchte}, {8, maximale_feuchte}, {1, absolute_feuchte}});
    const double w = r.lies(1), phi = r.lies(2);
    // Here the percentage is the divisor, which moves the 100 to the top: 8 / 50 * 100 = 16. It
    // must not be zero.
    r.ergebnis(w / phi * 100.0);
}

void formel_p_141(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach_griechisch(1, relative_feuchte.symbol);
    h.nach_griechisch(2, absolute_feuchte.symbol, "w");
    h.nach_griechisch(3, maximale_feuchte.symbol, "w,max");
    h.waehle({rechne_p_141_1, rechne_p_141_1_1, rechne_p_141_1_2});
}

// Längenänderung (Körper): l = alpha * lo * theta

void rechne_p_142_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_142_1_1");
    r.beschrifte_zeilen(
        {{1, laengenaenderung}, {2, anfangslaenge}, {3, temperaturaenderung}, {8, laengenkoeffizient}});
    const double l = r.lies(1), lo = r.lies(2), t = r.lies(3);
    // A change of 0.005 m on 10 m at 50 K gives 0.005 / (10 * 50) = 0.00001 per kelvin.
    r.ergebnis(quotient_aus_drei(l, lo, t));
}

void rechne_p_142_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_142_1");
    r.beschrifte_zeilen(
        {{8, laengenaenderung}, {1, laengenkoeffizient}, {2, anfangslaenge}, {3, temperaturaenderung}});
    const double a = r.lies(1), lo = r.lies(2), t = r.lies(3);
    r.ergebnis(a * lo * t);
}

// Coefficient and temperature change are the divisors, so both must be nonzero: 0.005 / (0.00001 *
// 50) = 10.
void rechne_p_142_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_142_2");
    r.beschrifte_zeilen(
        {{1, laengenaenderung}, {2, laengenkoeffizient}, {8, anfangslaenge}, {3, temperaturaenderung}});
    const double a = r.lies(2), l = r.lies(1), t = r.lies(3);
    r.ergebnis(quotient_aus_drei(l, a, t));
}

void rechne_p_142_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_142_3");
    r.beschrifte_zeilen(
        {{1, laengenaenderung}, {2, laengenkoeffizient}, {3, anfangslaenge}, {8, temperaturaenderung}});
    const double a = r.lies(2), l = r.lies(1), lo = r.lies(3);
    r.ergebnis(quotient_aus_drei(l, a, lo));
}

void formel_p_142(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach_griechisch(1, laengenkoeffizient.symbol);
    h.option(2, nach("l"));
    h.option(3, nach("lo"));
    h.nach_griechisch(4, theta);
    // The first entry is p_142_1_1 because option 1 is the coefficient; the quantity on the left
    // of the formula is option 2 here, not option 1 as in the other formulas above.
    h.waehle({rechne_p_142_1_1, rechne_p_142_1, rechne_p_142_2, rechne_p_142_3});
}

// Volumenänderung (Körper, Gase): V = gamma * Vo * theta

void rechne_p_143_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_143_1");
    r.beschrifte_zeilen(
        {{8, volumenaenderung}, {1, volumenkoeffizient}, {2, anfangsvolumen}, {3, temperaturaenderung}});
    const double g = r.lies(1), Vo = r.lies(2), t = r.lies(3);
    // Coefficient 0.001, initial volume 2 and a change of 30 K give 0.06 cubic metres.
    r.ergebnis(g * Vo * t);
}

void rechne_p_143_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_143_1_1");
    r.beschrifte_zeilen(
        {{8, volumenkoeffizient}, {1, volumenaenderung}, {2, anfangsvolumen}, {3, temperaturaenderung}});
    const double V = r.lies(1), Vo = r.lies(2), t = r.lies(3);
    // The change in volume is the dividend: 0.06 / (2 * 30) = 0.001.
    r.ergebnis(quotient_aus_drei(V, Vo, t));
}

void rechne_p_143_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_143_2");
    r.beschrifte_zeilen(
        {{1, volumenaenderung}, {2, volumenkoeffizient}, {8, anfangsvolumen}, {3, temperaturaenderung}});
    const double g = r.lies(2), V = r.lies(1), t = r.lies(3);
    r.ergebnis(quotient_aus_drei(V, g, t));
}

void rechne_p_143_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_143_3");
    r.beschrifte_zeilen(
        {{1, volumenaenderung}, {2, volumenkoeffizient}, {3, anfangsvolumen}, {8, temperaturaenderung}});
    const double g = r.lies(2), V = r.lies(1), Vo = r.lies(3);
    // Same quotient with the initial volume as last divisor: 0.06 / (0.001 * 2) = 30.
    r.ergebnis(quotient_aus_drei(V, g, Vo));
}

void formel_p_143(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    // The calls are not in option order; the first argument assigns the number, and the list for
    // waehle has to follow that number.
    h.nach_griechisch(2, volumenkoeffizient.symbol);
    h.option(1, nach("V"));
    h.option(3, nach("Vo"));
    h.nach_griechisch(4, theta);
    h.waehle({rechne_p_143_1, rechne_p_143_1_1, rechne_p_143_2, rechne_p_143_3});
}
