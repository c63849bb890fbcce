// Elektrizitätslehre - magnetisches Feld. Pi und my 0 stehen als Text schreibgeschützt in ihrer Zeile
// ("3,141592653589", "0,000001256637"); gerechnet wird mit den Konstanten, my 0 als 1,256637e-06 und nicht
// als 4 pi 10^-7. Der Winkel des magnetischen Flusses wird in Grad getippt und gezeigt.
#include "formulas/physik/magnetisches_feld/magnetisches_feld.h"

#include "formulas/physik/elektrische_groessen.h"

#include <cmath>

namespace T = Texttabelle;
using groessen::Groesse;
using groessen::magnetische_feldkonstante;
using groessen::nach;

namespace {
// H, I, B and A are shared by several groups below, so changing a label or unit here changes every
// row that shows the quantity.
const Groesse H{"H - magnetische Feldstärke", T::einheit_ampere_je_meter};
const Groesse I{"I - elektrische Stromstärke", T::einheit_ampere};
const Groesse r_leiter{"r - Abstand vom Leiter", T::einheit_meter};
// The name starts with a blank and omits the letter, because the third value supplies it: "p"
// appears as pi in the symbol font.
const Groesse pi{" - Pi", "", "p"};
const Groesse N{"N - Windungszahl der Spule"};
const Groesse l_spule{"l - Länge der Spule", T::einheit_meter};
const Groesse B{"B - magnetische Flussdichte", T::einheit_tesla};
// my0 and myr share the symbol letter "m", shown as my. They differ only in the index that opens
// the name, "o" or "r".
const Groesse my0{" o - magnetische Feldkonstante", T::einheit_voltsekunde_je_amperemeter, "m"};
const Groesse myr{" r - Permeabilitätszahl", "", "m"};
const Groesse Phi{"  - magnetischer Fluss", T::einheit_weber, "F"};
const Groesse A{"A - Fläche", T::einheit_quadratmeter};
const Groesse alpha{" - Winkel zwischen Flächennormale u. Flussdichte", T::einheit_grad, "a"};
// The unit is ampere and not volt, because V = H s multiplies A/m by m.
const Groesse V{"V - magnetische Spannung", T::einheit_ampere};
const Groesse s{"s - Weg", T::einheit_meter};
const Groesse Rm{"Rm - magnetischer Widerstand", T::einheit_je_henry};
// l, l_spule and l_leiter are three labels for different lengths, and the calculations store the
// value read in a local named laenge, so that l is not hidden.
const Groesse l{"l - Länge", T::einheit_meter};
const Groesse F{"F - Kraft (stromdurchflossener Leiter)", T::einheit_newton};
const Groesse l_leiter{"l - Länge des Leiters", T::einheit_meter};
const Groesse E{"E - Energie des magnetischen Feldes", T::einheit_wattsekunde};
const Groesse L{"L - Induktivität der Spule", T::einheit_henry};

// my_0 is the number used in the arithmetic, while my0 above is only the row label. The two names
// differ by one underscore and have different types.
constexpr double my_0 = magnetische_feldkonstante;
} // namespace

// Feldstärke eines geraden Leiters: H = I / (2 pi r); pi steht in Zeile 2

void rechne_p_161_1(Form1_Zalvano& f)
{
    // The second argument picks the library and the third the picture key. In this file the keys
    // ending in _1_1 go with library 2 and the others with library 1.
    Rechnung r(f, 1, "p_161_1");
    // The number in each pair is the row, so the order of the pairs is free. Row 8 takes the
    // quantity being solved for, and the low rows take the inputs.
    r.beschrifte_zeilen({{8, H}, {1, I}, {2, pi}, {3, r_leiter}});
    r.fest(2, T::wert_pi);
    const double i = r.lies(1), abstand = r.lies(3);
    r.ergebnis(i / (zv_pi * 2.0 * abstand));
}

void rechne_p_161_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_161_2");
    r.beschrifte_zeilen({{1, H}, {8, I}, {2, pi}, {3, r_leiter}});
    r.fest(2, T::wert_pi);
    const double feld = r.lies(1), abstand = r.lies(3);
    r.ergebnis(feld * 2.0 * zv_pi * abstand);
}

void rechne_p_161_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_161_3");
    r.beschrifte_zeilen({{3, H}, {1, I}, {2, pi}, {8, r_leiter}});
    r.fest(2, T::wert_pi);
    // H takes row 3 here, the place r had in the first variant, so field 3 now means the field
    // strength.
    const double i = r.lies(1), feld = r.lies(3);
    r.ergebnis(i / (zv_pi * 2.0 * feld));
}

void formel_p_161(Form1_Zalvano& f)
{
    // The 3 is the number of input rows, counting the fixed pi row, and the second 3 is the number
    // of options.
    Formel h(f, 3, 3);
    h.nach({"H", "I", "r"});
    // The functions must stand in the same order as the options above, since position alone ties
    // "r" to rechne_p_161_3.
    h.waehle({rechne_p_161_1, rechne_p_161_2, rechne_p_161_3});
}

// Feldstärke einer Spule: H = N I / l

void rechne_p_162_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_162_1");
    r.beschrifte_zeilen({{8, H}, {2, I}, {1, N}, {3, l_spule}});
    const double n = r.lies(1), i = r.lies(2), laenge = r.lies(3);
    // Example: 500 turns, 2 A and 0.25 m give 1000 / 0.25 = 4000 A/m.
    r.ergebnis(n * i / laenge);
}

void rechne_p_162_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_162_2");
    r.beschrifte_zeilen({{1, H}, {3, I}, {8, N}, {2, l_spule}});
    const double feld = r.lies(1), laenge = r.lies(2), i = r.lies(3);
    r.ergebnis(feld * laenge / i);
}

void rechne_p_162_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_162_3");
    r.beschrifte_zeilen({{1, H}, {8, I}, {2, N}, {3, l_spule}});
    const double feld = r.lies(1), n = r.lies(2), laenge = r.lies(3);
    // Same numerator as for N, but divided by the number of turns: 4000 * 0.25 / 500 = 2 A.
    r.ergebnis(feld * laenge / n);
}

void rechne_p_162_4(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_162_4");
    r.beschrifte_zeilen({{3, H}, {2, I}, {1, N}, {8, l_spule}});
    const double n = r.lies(1), i = r.lies(2), feld = r.lies(3);
    r.ergebnis(n * i / feld);
}

void formel_p_162(Form1_Zalvano& f)
{
    // Three input rows serve four options, because each variant leaves one of the four quantities
    // out as the result.
    Formel h(f, 3, 4);
    h.nach({"H", "N", "I", "l"});
    h.waehle({rechne_p_162_1, rechne_p_162_2, rechne_p_162_3, rechne_p_162_4});
}

// Magnetische Flussdichte: B = my0 myr H

void rechne_p_163_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_163_1");
    r.beschrifte_zeilen({{1, my0}, {2, myr}, {3, H}, {8, B}});
    r.fest(1, T::wert_magnetische_feldkonstante);
    const double mr = r.lies(2), feld = r.lies(3);
    // Example: myr = 1000 and H = 100 A/m give 1.256637e-06 * 100000, about 0.1257 T.
    r.ergebnis(my_0 * mr * feld);
}

void rechne_p_163_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_163_1_1");
    r.beschrifte_zeilen({{1, B}, {2, my0}, {3, H}, {8, myr}});
    r.fest(2, T::wert_magnetische_feldkonstante);
    const double b = r.lies(1), feld = r.lies(3);
    // Example: 0.5 T at 200 A/m gives 0.5 / 0.0002513274, a myr of about 1989. The result is a
    // pure number, which is why myr has an empty unit.
    r.ergebnis(b / (my_0 * feld));
}

void rechne_p_163_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_163_2");
    r.beschrifte_zeilen({{1, B}, {2, my0}, {3, myr}, {8, H}});
    r.fest(2, T::wert_magnetische_feldkonstante);
    // Field 3 is read before field 1, as declarators are evaluated from left to right. The names
    // and not the order decide how the values enter the formula.
    const double mr = r.lies(3), b = r.lies(1);
    r.ergebnis(b / (my_0 * mr));
}

void formel_p_163(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    // The options are set one by one because the Greek entry sits between two Latin ones.
    nach(h, 1, "B");
    h.nach_griechisch(2, "m", "r");
    nach(h, 3, "H");
    // rechne_p_163_1_1 solves for myr and is the second option, so the suffix of a function is not
    // its option number.
    h.waehle({rechne_p_163_1, rechne_p_163_1_1, rechne_p_163_2});
}

// Magnetischer Fluss: Phi = B A cos alpha; der Hinweis zur Winkelumrechnung steht in Zeile 4

void rechne_p_164_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_164_1");
    // The hint is written only if beschrifte_zeilen reports true. Row 4 is free for it, as the
    // inputs end at row 3 and the result is in row 8.
    if (r.beschrifte_zeilen({{1, B}, {2, A}, {3, alpha}, {8, Phi}}))
        r.hinweis(4, notiz_parameter_in_bogenmass());
    const double b = r.lies(1), a = r.lies(2), winkel = r.lies(3);
    // Example: 0.5 T, 0.2 m² and 60 degrees give 0.1 * 0.5 = 0.05 Wb. The angle is measured from
    // the surface normal, so 0 degrees gives the largest flux.
    r.ergebnis(b * a * cos_grad(winkel));
}

void rechne_p_164_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_164_2");
    if (r.beschrifte_zeilen({{1, Phi}, {2, A}, {3, alpha}, {8, B}}))
        r.hinweis(4, notiz_parameter_in_bogenmass());
    const double fluss = r.lies(1), a = r.lies(2), winkel = r.lies(3);
    // As the angle approaches 90 degrees the cosine approaches 0 and the quotient grows without
    // limit, since hardly any flux passes through the area.
    r.ergebnis(fluss / (cos_grad(winkel) * a));
}

void rechne_p_164_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_164_3");
    if (r.beschrifte_zeilen({{1, Phi}, {2, B}, {3, alpha}, {8, A}}))
        r.hinweis(4, notiz_parameter_in_bogenmass());
    const double fluss = r.lies(1), b = r.lies(2), winkel = r.lies(3);
    r.ergebnis(fluss / (cos_grad(winkel) * b));
}

void rechne_p_164_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_164_1_1");
    if (r.beschrifte_zeilen({{1, Phi}, {2, B}, {3, A}, {8, alpha}})) r.hinweis(4, notiz_ergebnis_in_grad());
    const double fluss = r.lies(1), b = r.lies(2), a = r.lies(3);
    // Reverses the first variant: 0.05 / (0.5 * 0.2) = 0.5 gives 60 degrees. A real angle exists
    // only if the quotient lies between -1 and 1, so the flux must not exceed B A in magnitude.
    r.ergebnis(gradmass(berechne_arccos(fluss / (b * a))));
}

void formel_p_164(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach_griechisch(1, "F");
    nach(h, 2, "B");
    nach(h, 3, "A");
    h.nach_griechisch(4, "a");
    // The angle is the fourth option although its function ends in _1_1; the list follows the
    // options and not the suffixes.
    h.waehle({rechne_p_164_1, rechne_p_164_2, rechne_p_164_3, rechne_p_164_1_1});
}

// Magnetische Spannung: V = H s

void rechne_p_165_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_165_1");
    r.beschrifte_zeilen({{8, V}, {1, H}, {2, s}});
    const double x1 = r.lies(1), x2 = r.lies(2);
    // Example: 200 A/m along 0.3 m gives 60 A. The other two variants divide these 60 A by the
    // path or by the field strength.
    r.ergebnis(x1 * x2);
}

void rechne_p_165_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_165_2");
    r.beschrifte_zeilen({{8, H}, {1, V}, {2, s}});
    const double x1 = r.lies(1), x2 = r.lies(2);
    r.ergebnis(x1 / x2);
}

void rechne_p_165_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_165_3");
    r.beschrifte_zeilen({{8, s}, {1, V}, {2, H}});
    const double x1 = r.lies(1), x2 = r.lies(2);
    // The divisor is now H in row 2, where the variant for H has s.
    r.ergebnis(x1 / x2);
}

void formel_p_165(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"V", "H", "s"});
    h.waehle({rechne_p_165_1, rechne_p_165_2, rechne_p_165_3});
}

// Magnetischer Widerstand aus Spannung und Fluss: Rm = V / Phi

void rechne_p_166_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_166_1");
    r.beschrifte_zeilen({{8, Rm}, {1, V}, {2, Phi}});
    const double x1 = r.lies(1), x2 = r.lies(2);
    // Example: 60 A and 0.0003 Wb give 200000 per henry.
    r.ergebnis(x1 / x2);
}

void rechne_p_166_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_166_2");
    r.beschrifte_zeilen({{1, Rm}, {8, V}, {2, Phi}});
    const double x1 = r.lies(1), x2 = r.lies(2);
    r.ergebnis(x1 * x2);
}

void rechne_p_166_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_166_3");
    // Rm sits in row 2 here so that V in row 1 is again the dividend: 60 / 200000 = 0.0003 Wb.
    r.beschrifte_zeilen({{2, Rm}, {1, V}, {8, Phi}});
    const double x1 = r.lies(1), x2 = r.lies(2);
    r.ergebnis(x1 / x2);
}

void formel_p_166(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    // This list fills options 1 and 2, so the Greek Phi has to follow as option 3.
    h.nach({"Rm", "V"});
    h.nach_griechisch(3, "F");
    h.waehle({rechne_p_166_1, rechne_p_166_2, rechne_p_166_3});
}

// Magnetischer Widerstand aus Länge und Fläche: Rm = l / (my0 myr A)

void rechne_p_167_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_167_1");
    r.beschrifte_zeilen({{1, l}, {2, my0}, {3, myr}, {4, A}, {8, Rm}});
    r.fest(2, T::wert_magnetische_feldkonstante);
    const double laenge = r.lies(1), mr = r.lies(3), a = r.lies(4);
    // Example: 0.5 m, myr = 1000 and 0.001 m² give 0.5 / 1.256637e-06, about 397887 per henry. Row
    // 2 is not read, because my_0 stands in for its text.
    r.ergebnis(laenge / (my_0 * mr * a));
}

void rechne_p_167_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_167_2");
    r.beschrifte_zeilen({{1, Rm}, {2, my0}, {3, myr}, {4, A}, {8, l}});
    r.fest(2, T::wert_magnetische_feldkonstante);
    const double rm = r.lies(1), mr = r.lies(3), a = r.lies(4);
    r.ergebnis(rm * my_0 * mr * a);
}

void rechne_p_167_1_1(Form1_Zalvano& f)
{
    Rechnung r(f, 2, "p_167_1_1");
    r.beschrifte_zeilen({{1, l}, {2, Rm}, {3, my0}, {4, A}, {8, myr}});
    // The constant moves to row 3 in this variant, so fest, the label and the gap in the fields
    // read must change together.
    r.fest(3, T::wert_magnetische_feldkonstante);
    const double laenge = r.lies(1), rm = r.lies(2), a = r.lies(4);
    r.ergebnis(laenge / (rm * my_0 * a));
}

void rechne_p_167_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_167_3");
    r.beschrifte_zeilen({{1, l}, {2, my0}, {3, myr}, {4, Rm}, {8, A}});
    r.fest(2, T::wert_magnetische_feldkonstante);
    const double laenge = r.lies(1), mr = r.lies(3), rm = r.lies(4);
    // Area and reluctance trade places in the same quotient: A takes the result row and Rm its
    // former input row 4.
    r.ergebnis(laenge / (my_0 * mr * rm));
}

void formel_p_167(Form1_Zalvano& f)
{
    // Four input rows are counted although only three are typed, since the fixed my0 takes one.
    Formel h(f, 4, 4);
    h.nach({"Rm", "l"});
    h.nach_griechisch(3, "m", "r");
    nach(h, 4, "A");
    h.waehle({rechne_p_167_1, rechne_p_167_2, rechne_p_167_1_1, rechne_p_167_3});
}

// Kraft auf einen stromdurchflossenen Leiter: F = l I B

void rechne_p_168_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_168_1");
    r.beschrifte_zeilen({{8, F}, {1, l_leiter}, {2, I}, {3, B}});
    const double laenge = r.lies(1), i = r.lies(2), b = r.lies(3);
    // Example: 0.2 m, 10 A and 0.5 T give 1 N. The product has no angle term, so it holds for a
    // conductor at right angles to the field.
    r.ergebnis(laenge * i * b);
}

void rechne_p_168_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_168_2");
    r.beschrifte_zeilen({{1, F}, {8, l_leiter}, {2, I}, {3, B}});
    const double kraft = r.lies(1), i = r.lies(2), b = r.lies(3);
    // The three reversed variants divide the force by the product of the two remaining quantities,
    // here 1 / (10 * 0.5) = 0.2 m.
    r.ergebnis(kraft / (i * b));
}

void rechne_p_168_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_168_3");
    r.beschrifte_zeilen({{1, F}, {2, l_leiter}, {8, I}, {3, B}});
    const double kraft = r.lies(1), laenge = r.lies(2), b = r.lies(3);
    r.ergebnis(kraft / (laenge * b));
}

void rechne_p_168_4(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_168_4");
    r.beschrifte_zeilen({{1, F}, {2, l_leiter}, {3, I}, {8, B}});
    const double kraft = r.lies(1), laenge = r.lies(2), i = r.lies(3);
    r.ergebnis(kraft / (laenge * i));
}

void formel_p_168(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"F", "l", "I", "B"});
    h.waehle({rechne_p_168_1, rechne_p_168_2, rechne_p_168_3, rechne_p_168_4});
}

// Energie des magnetischen Feldes: E = 1/2 L I²

void rechne_p_169_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_169_1");
    r.beschrifte_zeilen({{8, E}, {1, L}, {2, I}});
    const double induktivitaet = r.lies(1), i = r.lies(2);
    // Example: 0.5 H and 4 A give 16 * 0.25 = 4 Ws. The current is squared, so its sign has no
    // effect.
    r.ergebnis(i * i * (induktivitaet * 0.5));
}

void rechne_p_169_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_169_2");
    r.beschrifte_zeilen({{1, E}, {8, L}, {2, I}});
    const double energie = r.lies(1), i = r.lies(2);
    r.ergebnis(energie * 2.0 / (i * i));
}

void rechne_p_169_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_169_3");
    r.beschrifte_zeilen({{1, E}, {2, L}, {8, I}});
    const double energie = r.lies(1), induktivitaet = r.lies(2);
    // Returns only the non-negative root: 4 Ws and 0.5 H give sqrt(16) = 4 A. Energy and
    // inductance of opposite sign would make the root NaN.
    r.ergebnis(std::sqrt(energie * 2.0 / induktivitaet));
}

void formel_p_169(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"E", "L", "I"});
    h.waehle({rechne_p_169_1, rechne_p_169_2, rechne_p_169_3});
}

// Induktivität einer Spule: L = my0 myr N² A / l

namespace {
// L aus my r, N, A und l (Option 2) und l aus my r, N, A und L (Option 5): derselbe Rechenweg
double induktivitaet_spule(const Rechnung& r)
{
    // Rows 2 to 5 must be labelled myr, N, A and the divisor by the caller. Because L l = my0 myr
    // N² A, dividing by l yields L and dividing by L yields l. Row 1 is the fixed constant and is
    // not read.
    const double mr = r.lies(2), n = r.lies(3), a = r.lies(4), v = r.lies(5);
    double p = my_0 * mr;
    // Example: myr = 1, N = 100 and A = 0.001 m² make p 1.256637e-05 after the next step. Divided
    // by l = 0.1 m this is about 0.0001257 H.
    p = p * (n * n);
    p = p * a;
    return p / v;
}
} // namespace

void rechne_p_170_1_1(Form1_Zalvano& f) // myr = L l / (N² my0 A)
{
    Rechnung r(f, 2, "p_170_1_1");
    r.beschrifte_zeilen({{1, L}, {2, l}, {3, my0}, {4, N}, {5, A}, {8, myr}});
    r.fest(3, T::wert_magnetische_feldkonstante);
    const double induktivitaet = r.lies(1), laenge = r.lies(2), n = r.lies(4), a = r.lies(5);
    const double nenner = n * n * my_0 * a;
    // The product L l is the same in all three variants that solve for myr, N or A; only the
    // denominator changes.
    r.ergebnis(induktivitaet * laenge / nenner);
}

void rechne_p_170_1(Form1_Zalvano& f) // L = my0 myr N² A / l
{
    Rechnung r(f, 1, "p_170_1");
    r.beschrifte_zeilen({{1, my0}, {2, myr}, {3, N}, {4, A}, {5, l}, {8, L}});
    r.fest(1, T::wert_magnetische_feldkonstante);
    r.ergebnis(induktivitaet_spule(r));
}

void rechne_p_170_2(Form1_Zalvano& f) // N = sqrt(l L / (my0 myr A))
{
    Rechnung r(f, 1, "p_170_2");
    r.beschrifte_zeilen({{1, l}, {2, L}, {3, my0}, {4, myr}, {5, A}, {8, N}});
    r.fest(3, T::wert_magnetische_feldkonstante);
    const double laenge = r.lies(1), induktivitaet = r.lies(2), mr = r.lies(4), a = r.lies(5);
    const double nenner = my_0 * mr * a;
    const double zaehler = laenge * induktivitaet;
    // Example: l L = 1.256637e-05 over 1.256637e-09 is 10000, so N = 100. The root is not rounded,
    // so N may come out as a fraction.
    r.ergebnis(std::sqrt(zaehler / nenner));
}

void rechne_p_170_3(Form1_Zalvano& f) // A = l L / (my0 myr N²)
{
    Rechnung r(f, 1, "p_170_3");
    r.beschrifte_zeilen({{1, l}, {2, L}, {3, my0}, {4, myr}, {5, N}, {8, A}});
    r.fest(3, T::wert_magnetische_feldkonstante);
    const double laenge = r.lies(1), induktivitaet = r.lies(2), mr = r.lies(4), n = r.lies(5);
    // N enters squared, so twice the turns need only a quarter of the area for the same
    // inductance.
    const double nenner = my_0 * mr * (n * n);
    const double zaehler = laenge * induktivitaet;
    r.ergebnis(zaehler / nenner);
}

void rechne_p_170_4(Form1_Zalvano& f) // l = my0 myr N² A / L
{
    Rechnung r(f, 1, "p_170_4");
    // Only rows 5 and 8 differ from the variant for L. Rows 1 to 4 must keep their order, as
    // induktivitaet_spule reads them by number.
    r.beschrifte_zeilen({{1, my0}, {2, myr}, {3, N}, {4, A}, {5, L}, {8, l}});
    r.fest(1, T::wert_magnetische_feldkonstante);
    r.ergebnis(induktivitaet_spule(r));
}

void formel_p_170(Form1_Zalvano& f)
{
    Formel h(f, 5, 5);
    h.nach_griechisch(1, "m", "r");
    nach(h, 2, "L");
    nach(h, 3, "N");
    nach(h, 4, "A");
    nach(h, 5, "l");
    // The variant for myr comes first here, because its option is number 1.
    h.waehle({rechne_p_170_1_1, rechne_p_170_1, rechne_p_170_2, rechne_p_170_3, rechne_p_170_4});
}
