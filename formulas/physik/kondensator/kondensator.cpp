// Elektrizitätslehre - Kondensator. Im Plattenkondensator steht epsilon 0 schreibgeschützt in der Zeile, die
// die Option ihm gibt; gerechnet wird mit der Konstanten.
#include "formulas/physik/kondensator/kondensator.h"

#include "formulas/physik/elektrische_groessen.h"

#include <cmath>

namespace T = Texttabelle;
using groessen::elektrische_feldkonstante;
using groessen::Groesse;
using groessen::nach;

namespace {
// The one-letter names are taken at namespace level by these row descriptions. The functions below
// therefore call their numbers u, q, abstand or feld; a local named d, for example, would hide the
// distance row.
const Groesse C{"C - Kapazität", T::einheit_farad};
const Groesse Q{"Q - elektrische Ladung", T::einheit_coulomb};
const Groesse U{"U - elektrische Spannung", T::einheit_volt};
const Groesse E{"E - elektrische Feldstärke", T::einheit_volt_je_meter};
const Groesse d{"d - Abstand der Platten", T::einheit_meter};
const Groesse A{"A - Fläche", T::einheit_quadratmeter};
// The caption starts with the index o only; the letter itself comes from the third string, as it
// does for epsilon r below.
const Groesse eps0{"o - elektrische Feldkonstante", T::einheit_amperesekunde_je_voltmeter, "e"};
const Groesse epsr{"r - Dielektrizitätszahl", "", "e"};
// Named W because E already stands for the field strength, although both captions show the symbol
// E.
const Groesse W{"E - Energie des elektrischen Feldes", T::einheit_wattsekunde};
} // namespace

// Kapazität: C = Q / U

void rechne_p_157_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_157_1");
    // The number in each pair decides the row, not its place in the list. Row 8 takes the result,
    // the low rows take the inputs.
    r.beschrifte_zeilen({{8, C}, {2, U}, {1, Q}});
    const double u = r.lies(2), q = r.lies(1);
    // With Q = 0.006 and U = 12 this gives 0.0005 F.
    r.ergebnis(q / u);
}

void rechne_p_157_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_157_2");
    r.beschrifte_zeilen({{1, C}, {2, U}, {8, Q}});
    // The argument of lies is a row number, so it must match the table one line above: here C sits
    // in row 1 and U in row 2.
    const double u = r.lies(2), c = r.lies(1);
    r.ergebnis(c * u);
}

void rechne_p_157_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_157_3");
    // C has moved to row 2 and Q holds row 1, the reverse of a C-first layout; the two reads below
    // follow this.
    r.beschrifte_zeilen({{2, C}, {8, U}, {1, Q}});
    const double q = r.lies(1), c = r.lies(2);
    r.ergebnis(q / c);
}

void formel_p_157(Form1_Zalvano& f)
{
    // Two input rows and three options.
    Formel h(f, 2, 3);
    h.nach({"C", "Q", "U"});
    // Entry n belongs to the n-th label given to nach, so both lists must be reordered together.
    h.waehle({rechne_p_157_1, rechne_p_157_2, rechne_p_157_3});
}

// Feldstärke im Kondensator: E = U / d

void rechne_p_158_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_158_1");
    r.beschrifte_zeilen({{8, E}, {1, U}, {2, d}});
    const double u = r.lies(1), abstand = r.lies(2);
    // 100 V across 0.02 m gives 5000 V/m.
    r.ergebnis(u / abstand);
}

void rechne_p_158_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_158_2");
    r.beschrifte_zeilen({{1, E}, {8, U}, {2, d}});
    const double feld = r.lies(1), abstand = r.lies(2);
    // The same numbers backwards: 5000 * 0.02 = 100 V.
    r.ergebnis(feld * abstand);
}

void rechne_p_158_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_158_3");
    r.beschrifte_zeilen({{2, E}, {1, U}, {8, d}});
    // Both U and E are inputs here, with U in row 1 and E in row 2; swapping the reads would
    // return the reciprocal of the distance.
    const double feld = r.lies(2), u = r.lies(1);
    r.ergebnis(u / feld);
}

void formel_p_158(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"E", "U", "d"});
    h.waehle({rechne_p_158_1, rechne_p_158_2, rechne_p_158_3});
}

// Plattenkondensator: C = epsilon0 * epsilonr * A / d

void rechne_p_159_1_1(Form1_Zalvano& f) // epsilonr = C d / (epsilon0 A)
{
    // The 2 selects picture library 2, while the other three options of this formula use library
    // 1.
    Rechnung r(f, 2, "p_159_1_1");
    r.beschrifte_zeilen({{1, C}, {2, d}, {3, eps0}, {4, A}, {8, epsr}});
    // Puts the constant into row 3, the row captioned eps0. That row is left out of the reads
    // below, so moving eps0 means changing this number too.
    r.zwischenwert(3, elektrische_feldkonstante);
    const double c = r.lies(1), abstand = r.lies(2), a = r.lies(4);
    // C = 2 * epsilon0 with d = 1 and A = 1 gives 2, a pure number.
    r.ergebnis(c * abstand / (elektrische_feldkonstante * a));
}

void rechne_p_159_1(Form1_Zalvano& f) // C = epsilon0 epsilonr (A / d)
{
    Rechnung r(f, 1, "p_159_1");
    r.beschrifte_zeilen({{1, eps0}, {2, epsr}, {3, A}, {4, d}, {8, C}});
    r.zwischenwert(1, elektrische_feldkonstante);
    const double er = r.lies(2), a = r.lies(3), abstand = r.lies(4);
    // For epsilon r = 2, A = 0.01 and d = 0.001 the ratio A / d is 10, so C is 20 times the
    // constant.
    r.ergebnis(elektrische_feldkonstante * er * (a / abstand));
}

void rechne_p_159_2(Form1_Zalvano& f) // A = C d / (epsilon0 epsilonr)
{
    Rechnung r(f, 1, "p_159_2");
    r.beschrifte_zeilen({{1, C}, {2, d}, {3, eps0}, {4, epsr}, {8, A}});
    r.zwischenwert(3, elektrische_feldkonstante);
    const double er = r.lies(4), c = r.lies(1), abstand = r.lies(2);
    // The constant and epsilon r are multiplied first and divide as one factor.
    r.ergebnis(c * abstand / (elektrische_feldkonstante * er));
}

void rechne_p_159_3(Form1_Zalvano& f) // d = epsilon0 epsilonr (A / C)
{
    Rechnung r(f, 1, "p_159_3");
    r.beschrifte_zeilen({{1, eps0}, {2, epsr}, {3, A}, {4, C}, {8, d}});
    r.zwischenwert(1, elektrische_feldkonstante);
    const double er = r.lies(2), a = r.lies(3), c = r.lies(4);
    r.ergebnis(elektrische_feldkonstante * er * (a / c));
}

void formel_p_159(Form1_Zalvano& f)
{
    Formel h(f, 4, 4);
    // Option 1 carries a Greek letter with the index r. A nach list starts at option 1, so the
    // Latin labels are set one by one from option 2 on.
    h.nach_griechisch(1, "e", "r");
    nach(h, 2, "C");
    nach(h, 3, "A");
    nach(h, 4, "d");
    // rechne_p_159_1_1 is option 1 and rechne_p_159_1 option 2; the number in the name is not the
    // option number here.
    h.waehle({rechne_p_159_1_1, rechne_p_159_1, rechne_p_159_2, rechne_p_159_3});
}

// Energie des elektrischen Feldes: E = 1/2 C U²

void rechne_p_160_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_160_1");
    r.beschrifte_zeilen({{1, C}, {2, U}, {8, W}});
    const double u = r.lies(2), c = r.lies(1);
    // C = 0.002 and U = 10 give 100 * 0.001 = 0.1 Ws.
    r.ergebnis(u * u * (c * 0.5));
}

void rechne_p_160_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_160_2");
    r.beschrifte_zeilen({{1, W}, {2, U}, {8, C}});
    const double u = r.lies(2), energie = r.lies(1);
    // Back from 0.1 Ws and 10 V: 0.2 / 100 = 0.002 F.
    r.ergebnis(energie * 2.0 / (u * u));
}

void rechne_p_160_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_160_3");
    r.beschrifte_zeilen({{1, W}, {2, C}, {8, U}});
    const double c = r.lies(2), energie = r.lies(1);
    // 0.2 / 0.002 = 100, so U = 10 V. The root yields the non-negative voltage only, and a
    // negative quotient yields NaN.
    r.ergebnis(std::sqrt(energie * 2.0 / c));
}

void formel_p_160(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"E", "C", "U"});
    h.waehle({rechne_p_160_1, rechne_p_160_2, rechne_p_160_3});
}
