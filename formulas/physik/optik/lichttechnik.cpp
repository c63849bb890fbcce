// Optik - Lichttechnik: Lichtstärke, Lichtstrom, Beleuchtungsstärke, Leuchtdichte. Der Raumwinkel wird in
// Steradiant getippt und nicht umgerechnet. "FÚ" zeigt die Symbolschrift als Phi und das
// Oder-Zeichen: so steht Phi v in den Optionen.
#include "formulas/physik/optik/optik.h"

#include "formulas/physik/elektrische_groessen.h"

#include <cmath>

namespace T = Texttabelle;
using groessen::Groesse;
using groessen::nach;

namespace {
const Groesse Phi_v{" v - Lichtstrom", T::einheit_lumen, "F"};
const Groesse omega{" - Raumwinkel", T::einheit_steradiant, "w "};
// lv is the luminous intensity and Lv below the luminance. The two constants differ only in the
// case of the first letter, so a slip compiles and labels the wrong quantity.
const Groesse lv{"lv - Lichtstärke", T::einheit_candela};
const Groesse E{"E - Beleuchtungsstärke", T::einheit_lux};
const Groesse A{"A - Fläche", T::einheit_quadratmeter};
// The functions below call their Rechnung r, and a constant of that name would be hidden there.
const Groesse r_abstand{"r - Abstand Lichtquelle - beleuchtete Fläche", T::einheit_meter};
const Groesse Lv{"Lv - Leuchtdichte", T::einheit_candela_je_quadratmeter};

// This text is for the options only; the row label is the separate constant Phi_v.
constexpr const char* phi_v = "FÚ";
} // namespace

// Lichtstärke: lv = Phi v / omega

void rechne_p_188_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_188_1");
    r.beschrifte_zeilen({{2, omega}, {1, Phi_v}, {8, lv}});
    const double fluss = r.lies(1), raumwinkel = r.lies(2);
    // Example: 800 lm into 4 sr gives 200 cd.
    r.ergebnis(fluss / raumwinkel);
}

void rechne_p_188_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_188_2");
    r.beschrifte_zeilen({{2, omega}, {8, Phi_v}, {1, lv}});
    const double staerke = r.lies(1), raumwinkel = r.lies(2);
    r.ergebnis(staerke * raumwinkel);
}

void rechne_p_188_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_188_3");
    r.beschrifte_zeilen({{8, omega}, {1, Phi_v}, {2, lv}});
    // The intensity is the divisor and stands in row 2, although it is read first.
    const double staerke = r.lies(2), fluss = r.lies(1);
    r.ergebnis(fluss / staerke);
}

void formel_p_188(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    nach(h, 1, "lv");
    h.nach_griechisch(2, phi_v);
    // The Greek entries are set one at a time with their position, in the same order as the
    // functions in waehle.
    h.nach_griechisch(3, "w");
    h.waehle({rechne_p_188_1, rechne_p_188_2, rechne_p_188_3});
}

// Lichtstrom: Phi v = E A

void rechne_p_189_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_189_1");
    r.beschrifte_zeilen({{2, A}, {8, Phi_v}, {1, E}});
    const double e = r.lies(1), a = r.lies(2);
    // Example: 500 lx on 4 m² gives 2000 lm, assuming the same illuminance over the whole area.
    r.ergebnis(e * a);
}

void rechne_p_189_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_189_2");
    r.beschrifte_zeilen({{2, A}, {1, Phi_v}, {8, E}});
    const double fluss = r.lies(1), a = r.lies(2);
    r.ergebnis(fluss / a);
}

void rechne_p_189_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_189_3");
    r.beschrifte_zeilen({{8, A}, {1, Phi_v}, {2, E}});
    const double fluss = r.lies(1), e = r.lies(2);
    r.ergebnis(fluss / e);
}

void formel_p_189(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach_griechisch(1, phi_v);
    nach(h, 2, "E");
    nach(h, 3, "A");
    h.waehle({rechne_p_189_1, rechne_p_189_2, rechne_p_189_3});
}

// Beleuchtungsstärke: E = lv / r²

void rechne_p_190_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_190_1");
    r.beschrifte_zeilen({{2, r_abstand}, {1, lv}, {8, E}});
    const double staerke = r.lies(1), abstand = r.lies(2);
    // Example: 200 cd at 2 m gives 200 / 4 = 50 lx, and at twice the distance only a quarter of
    // that. A distance of 0 leads to a division by zero.
    r.ergebnis(staerke / (abstand * abstand));
}

void rechne_p_190_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_190_2");
    r.beschrifte_zeilen({{2, r_abstand}, {8, lv}, {1, E}});
    const double e = r.lies(1), abstand = r.lies(2);
    r.ergebnis(abstand * abstand * e);
}

void rechne_p_190_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_190_3");
    r.beschrifte_zeilen({{8, r_abstand}, {1, lv}, {2, E}});
    const double staerke = r.lies(1), e = r.lies(2);
    // Reverses the square law: sqrt(200 / 50) = 2 m. Only the non-negative root is returned, and a
    // negative quotient would give NaN.
    r.ergebnis(std::sqrt(staerke / e));
}

void formel_p_190(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"E", "lv", "r"});
    h.waehle({rechne_p_190_1, rechne_p_190_2, rechne_p_190_3});
}

// Leuchtdichte: Lv = lv / A

void rechne_p_191_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_191_1");
    r.beschrifte_zeilen({{2, A}, {1, lv}, {8, Lv}});
    const double staerke = r.lies(1), a = r.lies(2);
    // Example: 200 cd from 0.5 m² gives 400 cd/m². A is the luminous area here, while in p_189 the
    // same label stands for the lit area.
    r.ergebnis(staerke / a);
}

void rechne_p_191_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_191_2");
    r.beschrifte_zeilen({{2, A}, {8, lv}, {1, Lv}});
    const double dichte = r.lies(1), a = r.lies(2);
    r.ergebnis(dichte * a);
}

void rechne_p_191_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "p_191_3");
    r.beschrifte_zeilen({{8, A}, {1, lv}, {2, Lv}});
    const double staerke = r.lies(1), dichte = r.lies(2);
    // The dividend stays in row 1 and the divisor in row 2, as in the other quotients of this
    // file.
    r.ergebnis(staerke / dichte);
}

void formel_p_191(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Lv", "lv", "A"});
    // "Lv" is the first option and "lv" the second, so swapping the first two functions would
    // still compile but answer the wrong question.
    h.waehle({rechne_p_191_1, rechne_p_191_2, rechne_p_191_3});
}
