// Elektrizitätslehre - elektrisches Feld: Ladung, coulombsches Gesetz, Feldstärke aus Kraft und aus Spannung,
// Flussdichte, Fluss und Potential. Feste Werte (pi, e, epsilon 0) stehen schreibgeschützt in ihrer Zeile und
// werden bei jeder Rechnung neu geschrieben; gerechnet wird mit der Konstanten, nie mit dem Zeilentext.
#include "formulas/physik/gleichstrom/gleichstrom.h"

#include "formulas/physik/elektrische_groessen.h"

#include <cmath>

namespace T = Texttabelle;
using groessen::elektrische_feldkonstante;
using groessen::elementarladung;
using groessen::Groesse;
using groessen::nach;

namespace {
const Groesse Q{"Q - elektrische Ladung", T::einheit_coulomb};
const Groesse N{"N - Anzahl der Teilchen"};
const Groesse e{"e - Elementarladung", T::einheit_coulomb};
// The Greek letter is the third field, a letter of the symbol font, so the caption text itself
// begins with the blank after it.
const Groesse pi{" - Pi", "", "p"};
// The leading "o" is the index behind the Greek epsilon. The next entry uses the same symbol
// letter "e" with the index "r", so only this first character tells the two captions apart.
const Groesse eps0{"o - elektrische Feldkonstante", T::einheit_amperesekunde_je_voltmeter, "e"};
const Groesse epsr{"r - Dielektrizitätszahl", "", "e"};
const Groesse F{"F - Kraft", T::einheit_newton};
const Groesse Q1{"Q1 - elektrische Ladung 1", T::einheit_coulomb};
const Groesse Q2{"Q2 - elektrische Ladung 2", T::einheit_coulomb};
const Groesse r_abstand{"r - Abstand der Punktladung", T::einheit_meter};
const Groesse E{"E - elektrische Feldstärke", T::einheit_volt_je_meter};
const Groesse U{"U - elektrische Spannung", T::einheit_volt};
const Groesse s{"s - Abstand in dem die Spannung besteht", T::einheit_meter};
const Groesse D{"D - elektrische Flussdichte", T::einheit_coulomb_je_quadratmeter};
// "Y" is the capital psi of the symbol font; the "j" of the potential below is its phi.
const Groesse psi{" - elektrischer Fluss", T::einheit_coulomb, "Y"};
const Groesse A{"A - Fläche", T::einheit_quadratmeter};
const Groesse phi{" - elektrisches Potential", T::einheit_volt, "j"};
const Groesse W{"W - Verschiebungsarbeit an einer Ladung", T::einheit_joule};

// 4 pi epsilon0, in der Reihenfolge, in der die Formeln es bilden
double vier_pi_eps0()
{
    // About 12.56637 * 8.854188e-12 = 1.11265e-10 As/Vm; its reciprocal, about 8.98755e9, is the
    // Coulomb factor. Regrouping the product can change the last digits of the results.
    return zv_pi * 4.0 * elektrische_feldkonstante;
}

// Zeile 1 pi, Zeile 2 epsilon 0: bei jeder Rechnung neu und schreibgeschützt
void schreibe_konstanten_p_151(Rechnung& r)
{
    // Every p_151 variant must therefore keep rows 1 and 2 captioned as pi and epsilon 0 and take
    // its inputs from row 3 on; an input placed in row 1 or 2 would be overwritten here.
    r.fest(1, T::wert_pi);
    r.zwischenwert(2, elektrische_feldkonstante);
}
} // namespace

// Elektrische Ladung: Q = N * e

void rechne_p_150_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_150_1");
    r.beschrifte_zeilen({{8, Q}, {1, N}, {2, e}});
    // Row 2 only displays the constant. The single input is the particle count in row 1: 1e19
    // particles give 1.602177 C.
    r.zwischenwert(2, elementarladung);
    const double n = r.lies(1);
    r.ergebnis(elementarladung * n);
}

void rechne_p_150_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_150_2");
    r.beschrifte_zeilen({{8, N}, {1, Q}, {2, e}});
    r.zwischenwert(2, elementarladung);
    const double q = r.lies(1);
    // The quotient is not rounded to a whole number of particles: 1 C gives about 6.2415e18, and
    // 2e-19 C gives about 1.248.
    r.ergebnis(q / elementarladung);
}

void formel_p_150(Form1_Zalvano& f)
{
    // Two rows although each variant reads just one, since the second shows the elementary charge.
    Formel h(f, 2, 2);
    h.nach({"Q", "N"});
    h.waehle({rechne_p_150_1, rechne_p_150_2});
}

// Coulombsches Gesetz: F = Q1 * Q2 / (4 pi epsilon0 epsilonr r²)

void rechne_p_151_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_151_1");
    r.beschrifte_zeilen({{1, pi}, {2, eps0}, {3, epsr}, {4, Q1}, {5, Q2}, {6, r_abstand}, {8, F}});
    schreibe_konstanten_p_151(r);
    const double er = r.lies(3), q1 = r.lies(4), q2 = r.lies(5), ab = r.lies(6);
    // With er = 1, both charges 1e-6 C and a distance of 0.1 m this is 8.98755e9 * (1e-12 / 0.01),
    // about 0.899 N. The signs of the charges carry through, so unlike charges give a negative
    // force. A distance of 0 yields inf, or nan if a charge is 0 as well.
    r.ergebnis(1.0 / (vier_pi_eps0() * er) * (q1 * q2 / (ab * ab)));
}

void rechne_p_151_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_151_2");
    r.beschrifte_zeilen({{1, pi}, {2, eps0}, {3, epsr}, {4, F}, {5, r_abstand}, {6, Q2}, {8, Q1}});
    schreibe_konstanten_p_151(r);
    const double er = r.lies(3), kraft = r.lies(4), ab = r.lies(5), q2 = r.lies(6);
    // The law solved for one charge: r² F / Q2 times 4 pi epsilon. With 0.1 m, 0.898755 N and 1e-6
    // C it is 8987.55 * 1.11265e-10, which gives back 1e-6 C.
    r.ergebnis(ab * ab * kraft / q2 * (vier_pi_eps0() * er));
}

// Mirror image of rechne_p_151_2: the charges trade rows 6 and 8 and the arithmetic stays the
// same, because the law is symmetric in Q1 and Q2.
void rechne_p_151_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_151_1_1");
    r.beschrifte_zeilen({{1, pi}, {2, eps0}, {3, epsr}, {4, F}, {5, r_abstand}, {6, Q1}, {8, Q2}});
    schreibe_konstanten_p_151(r);
    const double er = r.lies(3), kraft = r.lies(4), ab = r.lies(5), q1 = r.lies(6);
    r.ergebnis(ab * ab * kraft / q1 * (vier_pi_eps0() * er));
}

void rechne_p_151_1_2(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_151_1_2");
    // The permittivity number is the unknown here, so row 3 is free and the inputs are laid out
    // differently from the other variants: charges in 3 and 4, force in 5, distance in 6. The
    // reads below must follow this list.
    r.beschrifte_zeilen({{1, pi}, {2, eps0}, {3, Q2}, {4, Q1}, {5, F}, {6, r_abstand}, {8, epsr}});
    schreibe_konstanten_p_151(r);
    const double q2 = r.lies(3), q1 = r.lies(4), kraft = r.lies(5), ab = r.lies(6);
    // Check with the numbers of rechne_p_151_1: 1e-12 / (0.01 * 0.898755) * 8.98755e9 gives 1.
    r.ergebnis(q2 * q1 / (ab * ab * kraft) * (1.0 / vier_pi_eps0()));
}

void rechne_p_151_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_151_3");
    r.beschrifte_zeilen({{1, pi}, {2, eps0}, {3, epsr}, {4, Q1}, {5, Q2}, {6, F}, {8, r_abstand}});
    schreibe_konstanten_p_151(r);
    const double er = r.lies(3), q1 = r.lies(4), q2 = r.lies(5), kraft = r.lies(6);
    // The root needs a force whose sign matches the product of the charges (for a positive er).
    // Two charges of 1e-6 C with 0.898755 N give sqrt(0.01) = 0.1 m, while a positive force
    // between unlike charges makes the radicand negative and the result nan.
    r.ergebnis(std::sqrt(1.0 / (vier_pi_eps0() * er) * (q1 * q2 / kraft)));
}

void formel_p_151(Form1_Zalvano& f)
{
    // Six input rows, of which two are taken by pi and epsilon 0, and five options.
    Formel h(f, 6, 5);
    h.nach({"F", "Q1", "Q2"});
    // Symbol letter "e" with the plain index "r" behind it, matching the caption of epsr.
    h.nach_griechisch(4, "e", "r");
    nach(h, 5, "r");
    // Position decides, not the id: option 3 (Q2) runs rechne_p_151_1_1, option 4 (epsilon r)
    // rechne_p_151_1_2 and option 5 (r) rechne_p_151_3. Changing this order means changing the
    // option labels above with it.
    h.waehle({rechne_p_151_1, rechne_p_151_2, rechne_p_151_1_1, rechne_p_151_1_2, rechne_p_151_3});
}

// Feldstärke aus der Kraft: E = F / Q

void rechne_p_152_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_152_1");
    r.beschrifte_zeilen({{8, E}, {1, F}, {2, Q}});
    const double kraft = r.lies(1), q = r.lies(2);
    // Newton per coulomb equals volt per metre, so no factor is needed: 0.01 N on 2e-6 C gives
    // 5000 V/m. A negative charge turns the sign of the field.
    r.ergebnis(kraft / q);
}

void rechne_p_152_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_152_2");
    r.beschrifte_zeilen({{8, F}, {1, E}, {2, Q}});
    const double feld = r.lies(1), q = r.lies(2);
    r.ergebnis(feld * q);
}

void rechne_p_152_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_152_3");
    r.beschrifte_zeilen({{8, Q}, {1, F}, {2, E}});
    const double kraft = r.lies(1), feld = r.lies(2);
    r.ergebnis(kraft / feld);
}

void formel_p_152(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"E", "F", "Q"});
    h.waehle({rechne_p_152_1, rechne_p_152_2, rechne_p_152_3});
}

// Feldstärke aus der Spannung: E = U / s

void rechne_p_153_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_153_1");
    r.beschrifte_zeilen({{8, E}, {1, U}, {2, s}});
    const double u = r.lies(1), weg = r.lies(2);
    // The distance goes in as metres: 12 V across 3 mm is typed as 0.003 and gives 4000 V/m.
    r.ergebnis(u / weg);
}

void rechne_p_153_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_153_2");
    r.beschrifte_zeilen({{8, U}, {1, E}, {2, s}});
    const double feld = r.lies(1), weg = r.lies(2);
    r.ergebnis(feld * weg);
}

void rechne_p_153_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_153_3");
    r.beschrifte_zeilen({{8, s}, {1, U}, {2, E}});
    const double u = r.lies(1), feld = r.lies(2);
    r.ergebnis(u / feld);
}

void formel_p_153(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"E", "U", "s"});
    h.waehle({rechne_p_153_1, rechne_p_153_2, rechne_p_153_3});
}

// Elektrische Flussdichte: D = epsilon0 * epsilonr * E; epsilon0 wandert mit der Option die Zeile

void rechne_p_154_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_154_1");
    r.beschrifte_zeilen({{8, D}, {1, eps0}, {2, epsr}, {3, E}});
    // Epsilon 0 sits in row 1 here and in row 2 in the two variants below, where D takes row 1.
    // The row number passed here has to match the caption list.
    r.zwischenwert(1, elektrische_feldkonstante);
    const double er = r.lies(2), feld = r.lies(3);
    // For er = 2 and 1000 V/m the result is about 1.7708e-8 C/m².
    r.ergebnis(elektrische_feldkonstante * er * feld);
}

void rechne_p_154_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_154_1_1");
    r.beschrifte_zeilen({{2, eps0}, {8, epsr}, {1, D}, {3, E}});
    r.zwischenwert(2, elektrische_feldkonstante);
    const double d = r.lies(1), feld = r.lies(3);
    // The parentheses keep the field in the denominator: 1.7708376e-8 / (8.854188e-12 * 1000)
    // gives 2. A field of 0 ends in inf or nan.
    r.ergebnis(d / (elektrische_feldkonstante * feld));
}

void rechne_p_154_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_154_2");
    r.beschrifte_zeilen({{1, D}, {2, eps0}, {3, epsr}, {8, E}});
    r.zwischenwert(2, elektrische_feldkonstante);
    const double er = r.lies(3), d = r.lies(1);
    r.ergebnis(d / (elektrische_feldkonstante * er));
}

void formel_p_154(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    // The options are labelled one at a time because a Greek one stands between two plain ones.
    nach(h, 1, "D");
    h.nach_griechisch(2, "e", "r");
    nach(h, 3, "E");
    // Option 2 runs rechne_p_154_1_1 and option 3 rechne_p_154_2, so the ids do not follow the
    // option numbers.
    h.waehle({rechne_p_154_1, rechne_p_154_1_1, rechne_p_154_2});
}

// Elektrischer Fluss: Psi = D * A

void rechne_p_155_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_155_1");
    r.beschrifte_zeilen({{8, psi}, {1, D}, {2, A}});
    const double d = r.lies(1), a = r.lies(2);
    // No angle enters, so the product holds for a uniform field perpendicular to the area.
    r.ergebnis(d * a);
}

void rechne_p_155_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_155_2");
    r.beschrifte_zeilen({{1, psi}, {8, D}, {2, A}});
    const double fluss = r.lies(1), a = r.lies(2);
    r.ergebnis(fluss / a);
}

void rechne_p_155_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_155_3");
    r.beschrifte_zeilen({{1, psi}, {2, D}, {8, A}});
    const double fluss = r.lies(1), d = r.lies(2);
    r.ergebnis(fluss / d);
}

void formel_p_155(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach_griechisch(1, "Y");
    nach(h, 2, "D");
    nach(h, 3, "A");
    h.waehle({rechne_p_155_1, rechne_p_155_2, rechne_p_155_3});
}

// Elektrisches Potential: phi = W / Q

void rechne_p_156_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_156_1");
    r.beschrifte_zeilen({{8, phi}, {1, W}, {2, Q}});
    const double w = r.lies(1), q = r.lies(2);
    // 0.003 J on 2e-6 C gives 1500 V.
    r.ergebnis(w / q);
}

void rechne_p_156_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_156_2");
    r.beschrifte_zeilen({{1, phi}, {8, W}, {2, Q}});
    const double potential = r.lies(1), q = r.lies(2);
    r.ergebnis(potential * q);
}

void rechne_p_156_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_156_3");
    r.beschrifte_zeilen({{2, phi}, {1, W}, {8, Q}});
    const double potential = r.lies(2), w = r.lies(1);
    // The work in row 1 is the dividend although it is read second; row 2 holds the potential.
    r.ergebnis(w / potential);
}

void formel_p_156(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach_griechisch(1, "j");
    nach(h, 2, "W");
    nach(h, 3, "Q");
    h.waehle({rechne_p_156_1, rechne_p_156_2, rechne_p_156_3});
}
