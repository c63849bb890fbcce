// Elektrizitätslehre - Gleichstrom: Spannung, Stromstärke, Widerstand, Leistung, Arbeit, Widerstandsgesetz.
// Keine dieser Formeln prüft einen Nenner: eine Division durch 0 zeigt inf oder nan.
#include "formulas/physik/gleichstrom/gleichstrom.h"

#include "formulas/physik/elektrische_groessen.h"

namespace T = Texttabelle;
using groessen::Groesse;
using groessen::nach;

namespace {
const Groesse U{"U - elektrische Spannung", T::einheit_volt};
// U = W / Q: die Arbeit, die das Feld an der Ladung verrichtet.
const Groesse W_feld{"W - elektrische Arbeit", T::einheit_joule};
// Same caption as W_feld but another unit, used by the p_148 formulas. One wattsecond is one
// joule, so the two kinds of work can be carried over without conversion.
const Groesse W_el{"W - elektrische Arbeit", T::einheit_wattsekunde};
const Groesse Q{"Q - elektrische Ladung", T::einheit_coulomb};
const Groesse I{"I - elektrische Stromstärke", T::einheit_ampere};
const Groesse t{"t - Zeit", T::einheit_sekunde};
const Groesse R{"R - elektrische Widerstand", T::einheit_ohm};
const Groesse P{"P - elektrische Leistung", T::einheit_watt};
// This unit assumes a cross-section in mm² and a length in metres, as the next two entries have
// them. Changing one of the three units would require a factor in the p_149 formulas.
const Groesse rho{" - spezifischer elektrischer Widerstand", T::einheit_ohm_quadratmillimeter_je_meter, "r"};
const Groesse l{"l - Länge", T::einheit_meter};
const Groesse A{"A - Fläche", T::einheit_quadratmillimeter};
} // namespace

// Elektrische Spannung: U = W / Q

void rechne_p_144_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_144_1");
    r.beschrifte_zeilen({{8, U}, {1, W_feld}, {2, Q}});
    const double w = r.lies(1), q = r.lies(2);
    // 12 J moved by 3 C give 4 V.
    r.ergebnis(w / q);
}

void rechne_p_144_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_144_2");
    r.beschrifte_zeilen({{8, W_feld}, {1, U}, {2, Q}});
    const double u = r.lies(1), q = r.lies(2);
    r.ergebnis(u * q);
}

void rechne_p_144_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_144_3");
    r.beschrifte_zeilen({{8, Q}, {1, W_feld}, {2, U}});
    const double w = r.lies(1), u = r.lies(2);
    r.ergebnis(w / u);
}

void formel_p_144(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"U", "W", "Q"});
    h.waehle({rechne_p_144_1, rechne_p_144_2, rechne_p_144_3});
}

// Elektrische Stromstärke: I = Q / t

void rechne_p_145_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_145_1");
    r.beschrifte_zeilen({{8, I}, {1, Q}, {2, t}});
    const double q = r.lies(1), zeit = r.lies(2);
    // Time counts in seconds: 6 C in 2 s give 3 A, and a minute has to be typed as 60.
    r.ergebnis(q / zeit);
}

void rechne_p_145_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_145_2");
    r.beschrifte_zeilen({{8, Q}, {1, I}, {2, t}});
    const double i = r.lies(1), zeit = r.lies(2);
    r.ergebnis(i * zeit);
}

void rechne_p_145_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_145_3");
    r.beschrifte_zeilen({{8, t}, {1, Q}, {2, I}});
    const double q = r.lies(1), i = r.lies(2);
    r.ergebnis(q / i);
}

void formel_p_145(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"I", "Q", "t"});
    h.waehle({rechne_p_145_1, rechne_p_145_2, rechne_p_145_3});
}

// Elektrischer Widerstand (ohmsches Gesetz): R = U / I

void rechne_p_146_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_146_1");
    r.beschrifte_zeilen({{8, R}, {1, U}, {2, I}});
    const double u = r.lies(1), i = r.lies(2);
    // 12 V at 0.5 A give 24 ohm.
    r.ergebnis(u / i);
}

void rechne_p_146_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_146_2");
    r.beschrifte_zeilen({{1, R}, {8, U}, {2, I}});
    const double widerstand = r.lies(1), i = r.lies(2);
    r.ergebnis(widerstand * i);
}

void rechne_p_146_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_146_3");
    r.beschrifte_zeilen({{8, I}, {1, U}, {2, R}});
    // The voltage takes row 1 and the resistance row 2 here, whereas rechne_p_146_2 has the
    // resistance in row 1.
    const double widerstand = r.lies(2), u = r.lies(1);
    r.ergebnis(u / widerstand);
}

void formel_p_146(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"R", "U", "I"});
    h.waehle({rechne_p_146_1, rechne_p_146_2, rechne_p_146_3});
}

// Elektrische Leistung: P = U * I

void rechne_p_147_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_147_1");
    r.beschrifte_zeilen({{8, P}, {1, U}, {2, I}});
    const double u = r.lies(1), i = r.lies(2);
    // 230 V times 2 A give 460 W; no phase angle enters, as suits direct current.
    r.ergebnis(u * i);
}

void rechne_p_147_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_147_2");
    r.beschrifte_zeilen({{1, P}, {8, U}, {2, I}});
    const double p = r.lies(1), i = r.lies(2);
    r.ergebnis(p / i);
}

void rechne_p_147_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_147_3");
    r.beschrifte_zeilen({{1, P}, {2, U}, {8, I}});
    const double p = r.lies(1), u = r.lies(2);
    // Inverse of the product: 460 W at 230 V give 2 A.
    r.ergebnis(p / u);
}

void formel_p_147(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"P", "U", "I"});
    h.waehle({rechne_p_147_1, rechne_p_147_2, rechne_p_147_3});
}

// Elektrische Arbeit: W = U * I * t

void rechne_p_148_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_148_1");
    r.beschrifte_zeilen({{8, W_el}, {1, U}, {2, I}, {3, t}});
    const double u = r.lies(1), i = r.lies(2), zeit = r.lies(3);
    // The result stays in wattseconds: 230 V * 2 A * 3600 s = 1656000 Ws, which is 0.46 kWh.
    r.ergebnis(u * i * zeit);
}

void rechne_p_148_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_148_2");
    r.beschrifte_zeilen({{8, U}, {1, W_el}, {2, I}, {3, t}});
    const double w = r.lies(1), i = r.lies(2), zeit = r.lies(3);
    // The parentheses put both factors into the denominator; w / i * zeit would multiply by the
    // time instead. 1656000 / (2 * 3600) gives 230 V.
    r.ergebnis(w / (i * zeit));
}

void rechne_p_148_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_148_3");
    r.beschrifte_zeilen({{8, I}, {1, W_el}, {2, U}, {3, t}});
    const double w = r.lies(1), u = r.lies(2), zeit = r.lies(3);
    r.ergebnis(w / (u * zeit));
}

void rechne_p_148_4(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_148_4");
    // With time as the unknown, the current moves to row 3, where the other variants have the
    // time. The reads below follow that layout.
    r.beschrifte_zeilen({{8, t}, {1, W_el}, {2, U}, {3, I}});
    const double w = r.lies(1), u = r.lies(2), i = r.lies(3);
    r.ergebnis(w / (u * i));
}

void formel_p_148(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"W", "U", "I", "t"});
    // The handlers stand in the same order as the labels above, so each option number equals the
    // last number of the handler's id.
    h.waehle({rechne_p_148_1, rechne_p_148_2, rechne_p_148_3, rechne_p_148_4});
}

// Widerstandsgesetz: R = rho * l / A. Alle vier Varianten rechnen Zeile 1 mal Zeile 2 durch Zeile 3; die
// Zeilen sind so belegt, dass das die gesuchte Größe ergibt. Die Einheiten passen ohne Faktor zusammen.

namespace {
// Relies on the caller's captions: rows 1 and 2 must hold the factors and row 3 the divisor. It
// only reads the rows; the caller reports the result.
double leiterwiderstand(const Rechnung& r)
{
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3);
    return a * b / c;
}
} // namespace

void rechne_p_149_1_1(Form1_Zalvano& f) // rho = R * A / l
{
    // Passes 2 where the other variants of this formula pass 1, like the other handlers whose id
    // ends in two numbers after the formula's.
    Rechnung r(f, 2, "p_149_1_1");
    r.beschrifte_zeilen({{8, rho}, {1, R}, {2, A}, {3, l}});
    // 2 ohm * 1.5 mm² / 100 m gives 0.03 ohm mm²/m.
    r.ergebnis(leiterwiderstand(r));
}

void rechne_p_149_1(Form1_Zalvano& f) // R = rho * l / A
{
    Rechnung r(f, 1, "p_149_1");
    r.beschrifte_zeilen({{1, rho}, {8, R}, {2, l}, {3, A}});
    // With rho 0.0175, 100 m and 1.5 mm² the wire has about 1.17 ohm.
    r.ergebnis(leiterwiderstand(r));
}

void rechne_p_149_2(Form1_Zalvano& f) // l = R * A / rho
{
    Rechnung r(f, 1, "p_149_2");
    // Rho is the divisor here and therefore stands in row 3; in row 1 or 2 the shared calculation
    // would multiply by it.
    r.beschrifte_zeilen({{3, rho}, {8, l}, {1, R}, {2, A}});
    r.ergebnis(leiterwiderstand(r));
}

void rechne_p_149_3(Form1_Zalvano& f) // A = rho * l / R
{
    Rechnung r(f, 1, "p_149_3");
    r.beschrifte_zeilen({{1, rho}, {8, A}, {2, l}, {3, R}});
    // 0.0175 * 100 m / 2 ohm gives 0.875 mm², the smallest cross-section that keeps the wire at or
    // below 2 ohm.
    r.ergebnis(leiterwiderstand(r));
}

void formel_p_149(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach_griechisch(1, "r");
    nach(h, 2, "R");
    nach(h, 3, "l");
    nach(h, 4, "A");
    // Option 1 (rho) runs rechne_p_149_1_1 and option 2 (R) runs rechne_p_149_1, so from there on
    // the ids lag one behind the options. The list has to keep the order of the labels above.
    h.waehle({rechne_p_149_1_1, rechne_p_149_1, rechne_p_149_2, rechne_p_149_3});
}
