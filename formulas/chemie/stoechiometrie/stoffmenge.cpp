// Stöchiometrie: Stoffmenge aus Masse, Volumen und Teilchenzahl, die Verhältnisse Masse/Masse,
// Masse/Volumen und Volumen/Volumen und die Ausbeute. Werte gelten in der Einheit ihrer Zeile; die Ausbeute
// ist ein Bruch, kein Prozentwert.
#include "formulas/chemie/stoechiometrie/stoechiometrie.h"

#include "formulas/chemie/stoechiometrie/stoechiometrie_rechnung.h"

namespace T = Texttabelle;
using namespace Stoechiometrie;

namespace {

// Used for the value shown in row 2 and for both conversions, so display and result cannot drift
// apart.
constexpr double avogadro = 6.022136e23; // 1/mol

constexpr Groesse volumen{"V - Volumen", T::einheit_kubikmeter};
constexpr Groesse molares_volumen{"Vm - molares Volumen", T::einheit_kubikmeter_je_mol};
// Has no unit because it is a plain count.
constexpr Groesse teilchenanzahl{"N - Teilchenanzahl"};
constexpr Groesse avogadro_konstante{"NA - Avogadro Konsatnte", T::einheit_je_mol};

constexpr Groesse m1{"m1 - Masse (Stoff 1)", T::einheit_kilogramm};
constexpr Groesse M1{"M1 - molare Masse (Stoff 1)", T::einheit_kilogramm_je_mol};
constexpr Groesse n1{"n1 - Stoffmenge (Stoff 1)", T::einheit_mol};
constexpr Groesse m2{"m2 - Masse (Stoff 2)", T::einheit_kilogramm};
constexpr Groesse M2{"M2 - molare Masse (Stoff 2)", T::einheit_kilogramm_je_mol};
constexpr Groesse n2{"n2 - Stoffmenge (Stoff 2)", T::einheit_mol};
constexpr Groesse V1{"V1 - Volumen (Stoff 1)", T::einheit_kubikmeter};
constexpr Groesse V2{"V2 - Volumen (Stoff 2)", T::einheit_kubikmeter};
constexpr Groesse Vn2{"Vn2 - molares Normvolumen (Stoff 2)", T::einheit_kubikmeter_je_mol};

// The letter "h" is the same one formel_c_8 passes to nach_griechisch for eta.
constexpr Groesse ausbeute{" - Ausbeute", "", "h"};
constexpr Groesse n_real{"n real - real erhaltene Stoffmenge", T::einheit_mol};
constexpr Groesse n_max{"n max - maximal erhaltene Stoffmenge", T::einheit_mol};

// Teilchenzahl: eine Eingabe in Zeile 1, NA fest in Zeile 2.
template <typename Rechenweg>
void rechne_teilchen(Form1_Zalvano& f, const char* kennung, const Groesse& eingabe, const Groesse& gesucht,
                     Rechenweg rechne)
{
    // Row 2 is filled with the constant for display only. Just row 1 is read, and the callers'
    // lambdas compute with avogadro itself, so an edit in row 2 has no effect on the result.
    Rechnung r(f, 1, kennung);
    r.beschrifte_zeilen({{1, eingabe}, {2, avogadro_konstante}, {8, gesucht}});
    r.zwischenwert(2, avogadro);
    const double x = r.lies(1);
    r.ergebnis(rechne(x));
}

// Verhältnisse: jede Umstellung ist (Zeile 1 * Zeile 2 * Zeile 3) / (Zeile 4 * Zeile 5).
void rechne_verhaeltnis(Form1_Zalvano& f, const char* kennung, const Groesse& z1, const Groesse& z2,
                        const Groesse& z3, const Groesse& z4, const Groesse& z5, const Groesse& gesucht,
                        bool ab_zeile_3)
{
    // The caller fixes the rearrangement purely by the order of its arguments: factors above the
    // fraction line go to z1 to z3, those below it to z4 and z5. Swapping a quantity across that
    // border gives a wrong formula that still compiles.
    Rechnung r(f, 1, kennung);
    r.beschrifte_zeilen({{1, z1}, {2, z2}, {3, z3}, {4, z4}, {5, z5}, {8, gesucht}});
    // Six slots let the row number serve as the index; slot 0 stays unused.
    double w[6] = {};
    for (int i = 0; i < 5; ++i) {
        // With ab_zeile_3 the rows are read in the order 3, 4, 5, 1, 2, otherwise 1 to 5. For i =
        // 3, (3 + 2) % 5 + 1 gives row 1. Each value is stored under its row number, so the order
        // does not change the quotient.
        const int zeile = ab_zeile_3 ? (i + 2) % 5 + 1 : i + 1;
        w[zeile] = r.lies(zeile);
    }
    // A zero in row 4 or 5 makes the divisor zero, and the resulting inf or nan is handed to
    // ergebnis as it is.
    r.ergebnis(((w[1] * w[2]) * w[3]) / (w[4] * w[5]));
}

// Volumen / Volumen: (Zeile 1 * Zeile 2) / Zeile 3.
void rechne_volumenverhaeltnis(Form1_Zalvano& f, const char* kennung, const Groesse& z1, const Groesse& z2,
                               const Groesse& z3, const Groesse& gesucht)
{
    Rechnung r(f, 1, kennung);
    r.beschrifte_zeilen({{8, gesucht}, {1, z1}, {2, z2}, {3, z3}});
    // Initialisers within one declaration run from left to right, so the rows are read in the
    // order 1, 2, 3.
    const double a = r.lies(1), b = r.lies(2), c = r.lies(3);
    r.ergebnis(a * b / c);
}

// Serves as option 1 of c_5, c_6 and c_7. It creates no Rechnung, reads no row and only puts a
// note in row 1.
void zeige_grundformel(Form1_Zalvano& f, const char* kennung)
{
    zeige_nur_formelbild(f, 1, kennung, {{1, T::notiz_nur_nach_umformung}});
}

} // namespace

// Stoffmenge aus der Masse: n = m / M

void rechne_c_2_1(Form1_Zalvano& f)
{
    // For m = 0.036 kg and M = 0.018 kg/mol this gives n = 2 mol.
    zwei_zeilen(f, 1, "c_2_1", masse, molare_masse, stoffmenge, durch);
}
void rechne_c_2_2(Form1_Zalvano& f)
{
    zwei_zeilen(f, 1, "c_2_2", stoffmenge, molare_masse, masse, mal);
}
void rechne_c_2_3(Form1_Zalvano& f)
{
    // The helper reads n first but still passes row 1 as the dividend, so durch computes m / n.
    zwei_zeilen_2_1(f, 1, "c_2_3", masse, stoffmenge, molare_masse, durch);
}
void formel_c_2(Form1_Zalvano& f)
{
    // The numbers match the two input rows and the three options of this formula.
    Formel h(f, 2, 3);
    h.nach({"n", "m", "M"});
    // Must keep the order of the labels above: the function solving for n comes first, then m,
    // then M.
    h.waehle({rechne_c_2_1, rechne_c_2_2, rechne_c_2_3});
}

// Stoffmenge aus dem Volumen: n = V / Vm

void rechne_c_3_1(Form1_Zalvano& f)
{
    zwei_zeilen(f, 1, "c_3_1", volumen, molares_volumen, stoffmenge, durch);
}
void rechne_c_3_2(Form1_Zalvano& f)
{
    zwei_zeilen(f, 1, "c_3_2", stoffmenge, molares_volumen, volumen, mal);
}
void rechne_c_3_3(Form1_Zalvano& f)
{
    // Rearranged to Vm = V / n, with n read before V.
    zwei_zeilen_2_1(f, 1, "c_3_3", volumen, stoffmenge, molares_volumen, durch);
}
void formel_c_3(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"n", "V", "Vm"});
    h.waehle({rechne_c_3_1, rechne_c_3_2, rechne_c_3_3});
}

// Stoffmenge aus der Teilchenzahl: n = N / NA

void rechne_c_4_1(Form1_Zalvano& f)
{
    // The lambda needs no capture because avogadro is a namespace-scope constant.
    rechne_teilchen(f, "c_4_1", teilchenanzahl, stoffmenge, [](double x) { return x / avogadro; });
}
void rechne_c_4_2(Form1_Zalvano& f)
{
    rechne_teilchen(f, "c_4_2", stoffmenge, teilchenanzahl, [](double x) { return avogadro * x; });
}
void formel_c_4(Form1_Zalvano& f)
{
    Formel h(f, 2, 2);
    h.nach({"n", "N"});
    h.waehle({rechne_c_4_1, rechne_c_4_2});
}

// Verhältnis Masse / Masse: m1 / m2 = (n1 * M1) / (n2 * M2)

void rechne_c_5_1(Form1_Zalvano& f)
{
    zeige_grundformel(f, "c_5_1");
}
void rechne_c_5_2(Form1_Zalvano& f)
{
    // m1 = (M1 * n1 * m2) / (M2 * n2). With M1 = 0.018, n1 = 2, m2 = 0.032, M2 = 0.032 and n2 = 1
    // this gives m1 = 0.036 kg.
    rechne_verhaeltnis(f, "c_5_2", M1, n1, m2, M2, n2, m1, false);
}
void rechne_c_5_3(Form1_Zalvano& f)
{
    // M1 = (M2 * n2 * m1) / (n1 * m2); reading starts with m1 in row 3.
    rechne_verhaeltnis(f, "c_5_3", M2, n2, m1, n1, m2, M1, true);
}
void rechne_c_5_4(Form1_Zalvano& f)
{
    // Differs from the solution for M1 only in that M1 takes the place of n1 below the fraction
    // line.
    rechne_verhaeltnis(f, "c_5_4", M2, n2, m1, M1, m2, n1, true);
}
void formel_c_5(Form1_Zalvano& f)
{
    Formel h(f, 5, 4);
    // The options are labelled one by one because the first is the plain formula and not a "nach"
    // entry.
    h.option(1, T::option_grundformel);
    h.option(2, nach("m1"));
    h.option(3, nach("M1"));
    h.option(4, nach("n1"));
    h.waehle({rechne_c_5_1, rechne_c_5_2, rechne_c_5_3, rechne_c_5_4});
}

// Verhältnis Masse / Volumen: m1 / V2 = (n1 * M1) / (n2 * Vn2)

void rechne_c_6_1(Form1_Zalvano& f)
{
    zeige_grundformel(f, "c_6_1");
}
void rechne_c_6_2(Form1_Zalvano& f)
{
    // m1 = (M1 * n1 * V2) / (Vn2 * n2). With M1 = 0.1, n1 = 2, V2 = 0.0448, Vn2 = 0.0224 and n2 =
    // 2 this gives m1 = 0.2 kg.
    rechne_verhaeltnis(f, "c_6_2", M1, n1, V2, Vn2, n2, m1, false);
}
void rechne_c_6_3(Form1_Zalvano& f)
{
    rechne_verhaeltnis(f, "c_6_3", Vn2, n2, m1, n1, V2, M1, true);
}
void rechne_c_6_4(Form1_Zalvano& f)
{
    rechne_verhaeltnis(f, "c_6_4", Vn2, n2, m1, M1, V2, n1, true);
}
void rechne_c_6_5(Form1_Zalvano& f)
{
    // m1, M1 and n1 belong to substance 1, so m1 / (M1 * n1) is a bare ratio that scales n2 * Vn2
    // to V2.
    rechne_verhaeltnis(f, "c_6_5", Vn2, n2, m1, M1, n1, V2, true);
}
void rechne_c_6_6(Form1_Zalvano& f)
{
    // From here on the unknown belongs to the right-hand denominator, so m1 moves below the
    // fraction line and V2 above it.
    rechne_verhaeltnis(f, "c_6_6", M1, n1, V2, Vn2, m1, n2, false);
}
void rechne_c_6_7(Form1_Zalvano& f)
{
    rechne_verhaeltnis(f, "c_6_7", M1, n1, V2, n2, m1, Vn2, false);
}
void formel_c_6(Form1_Zalvano& f)
{
    Formel h(f, 5, 7);
    h.option(1, T::option_grundformel);
    // Option 1 is taken by the plain formula, so the six symbols get options 2 to 7. Their order
    // must match the list given to waehle.
    int k = 2;
    for (const char* s : {"m1", "M1", "n1", "V2", "n2", "Vn2"})
        h.option(k++, nach(s));
    h.waehle(
        {rechne_c_6_1, rechne_c_6_2, rechne_c_6_3, rechne_c_6_4, rechne_c_6_5, rechne_c_6_6, rechne_c_6_7});
}

// Verhältnis Volumen / Volumen: V1 / V2 = n1 / n2

void rechne_c_7_1(Form1_Zalvano& f)
{
    zeige_grundformel(f, "c_7_1");
}
void rechne_c_7_2(Form1_Zalvano& f)
{
    // V1 = n1 * V2 / n2; for 2 mol, 0.024 m³ and 1 mol this is 0.048 m³.
    rechne_volumenverhaeltnis(f, "c_7_2", n1, V2, n2, V1);
}
void rechne_c_7_3(Form1_Zalvano& f)
{
    // Here V2 is the divisor, giving n1 = n2 * V1 / V2.
    rechne_volumenverhaeltnis(f, "c_7_3", n2, V1, V2, n1);
}
void formel_c_7(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.option(1, T::option_grundformel);
    h.option(2, nach("V1"));
    h.option(3, nach("n1"));
    h.waehle({rechne_c_7_1, rechne_c_7_2, rechne_c_7_3});
}

// Ausbeute: eta = n real / n max

void rechne_c_8_1(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "c_8_1");
    r.beschrifte_zeilen({{8, ausbeute}, {1, n_real}, {2, n_max}});
    const double real = r.lies(1), max = r.lies(2);
    // 4 mol obtained out of at most 5 mol gives 0.8.
    r.ergebnis(real / max);
}
void rechne_c_8_2(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "c_8_2");
    // The unknown moves to row 8, the result row, and eta takes its place in row 1.
    r.beschrifte_zeilen({{1, ausbeute}, {8, n_real}, {2, n_max}});
    const double eta = r.lies(1), max = r.lies(2);
    r.ergebnis(eta * max);
}
void rechne_c_8_3(Form1_Zalvano& f)
{
    Rechnung r(f, 1, "c_8_3");
    r.beschrifte_zeilen({{2, ausbeute}, {1, n_real}, {8, n_max}});
    // eta sits in row 2 but is read first; the names keep dividend and divisor apart.
    const double eta = r.lies(2), real = r.lies(1);
    r.ergebnis(real / eta);
}
void formel_c_8(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    // eta needs the Greek label call, so this formula labels its options singly where c_2 to c_4
    // pass a list to nach.
    h.nach_griechisch(1, "h");
    h.option(2, nach("n real"));
    h.option(3, nach("n max"));
    h.waehle({rechne_c_8_1, rechne_c_8_2, rechne_c_8_3});
}
