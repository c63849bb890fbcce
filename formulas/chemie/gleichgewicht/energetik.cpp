// Energetik: molare Reaktionsenthalpie, molare freie Reaktionsenthalpie (Gibbs-Helmholtz), molare freie
// Standardenthalpie und der Satz von Hess. Das Delta der Größen ist der Buchstabe "D" der Symbolschrift.
#include "formulas/chemie/gleichgewicht/gleichgewicht.h"

#include "framework/formel.h"

#include <cmath>
#include <limits>

namespace T = Texttabelle;

namespace {

constexpr const char* delta = "D";

constexpr const char* zeile_rh = " RH - Reaktionsenthalpie";
constexpr const char* zeile_u = " U - Änderung der inneren Energie";
constexpr const char* zeile_pv = "p*V - Volumenarbeit";
constexpr const char* zeile_rg = " RG - freie Reaktionsenthalpie";
constexpr const char* zeile_rs = " RS - molare Reaktionsentropie";
constexpr const char* zeile_t_reaktion = "T - Reaktionstemperatur";
constexpr const char* zeile_r = "R - universelle Gaskonstante";
constexpr const char* zeile_t = "T - Temperatur";
constexpr const char* zeile_kc = "kc - Gleichgewichtskonstante";
constexpr const char* zeile_rg0 = " RG° - freie Standartenthalpie";
constexpr const char* zeile_rh1 = " RH1 - Reaktionsenthalpie";
constexpr const char* zeile_rh2 = " RH2 - Reaktionsenthalpie";
constexpr const char* zeile_rh3 = " RH3 - Reaktionsenthalpie";

// Die Gaskonstante in dem Wert, mit dem die Formel rechnet und den sie in ihrer Zeile zeigt.
constexpr double gaskonstante = 8.31451;

// R in J/(K mol) legt die freie Standardenthalpie in J/mol fest; die Gibbs-Helmholtz-Gleichung rechnet in
// denselben Einheiten, T in K.

// e^x wie die Gleitkommaeinheit es als 2^(x * lb e) bildet: ein unendlicher oder undefinierter
// Exponent ergibt dort keine Zahl, nicht 0 oder unendlich.
double e_hoch(double x)
{
    if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
    return std::exp(x);
}

} // namespace

// Molare Reaktionsenthalpie: dRH = dU + p*V

void rechne_c_28_1(Form1_Zalvano& f) // dRH = dU + p*V
{
    Rechnung r(f, 2, "c_28_1");
    r.beschrifte_griechisch(1, delta, zeile_u);
    r.beschrifte(2, zeile_pv);
    r.beschrifte_griechisch(8, delta, zeile_rh);
    const double dU = r.lies(1), pV = r.lies(2);
    r.ergebnis(dU + pV);
}

void rechne_c_28_2(Form1_Zalvano& f) // dU = dRH - p*V
{
    Rechnung r(f, 2, "c_28_2");
    r.beschrifte_griechisch(1, delta, zeile_rh);
    r.beschrifte(2, zeile_pv);
    r.beschrifte_griechisch(8, delta, zeile_u);
    const double dRH = r.lies(1), pV = r.lies(2);
    r.ergebnis(dRH - pV);
}

void rechne_c_28_3(Form1_Zalvano& f) // p*V = dRH - dU
{
    Rechnung r(f, 2, "c_28_3");
    r.beschrifte_griechisch(1, delta, zeile_rh);
    r.beschrifte_griechisch(2, delta, zeile_u);
    r.beschrifte_ergebnis(zeile_pv);
    const double dRH = r.lies(1), dU = r.lies(2);
    r.ergebnis(dRH - dU);
}

void formel_c_28(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach_griechisch(1, delta, "RH");
    h.nach_griechisch(2, delta, "U");
    h.option(3, nach("p*V"));
    h.waehle({rechne_c_28_1, rechne_c_28_2, rechne_c_28_3});
}

// Molare freie Reaktionsenthalpie: dRG = dRH - T * dRS

void rechne_c_29_1(Form1_Zalvano& f) // dRG = dRH - T * dRS
{
    Rechnung r(f, 2, "c_29_1");
    r.beschrifte_griechisch(1, delta, zeile_rh, T::einheit_joule_je_mol);
    r.beschrifte(2, zeile_t_reaktion, T::einheit_kelvin);
    r.beschrifte_griechisch(3, delta, zeile_rs, T::einheit_joule_je_kelvinmol);
    r.beschrifte_griechisch(8, delta, zeile_rg, T::einheit_joule_je_mol);
    const double dRH = r.lies(1), t = r.lies(2), dRS = r.lies(3);
    r.ergebnis(dRH - t * dRS);
}

void rechne_c_29_2(Form1_Zalvano& f) // dRH = T * dRS + dRG
{
    Rechnung r(f, 2, "c_29_2");
    r.beschrifte_griechisch(1, delta, zeile_rg, T::einheit_joule_je_mol);
    r.beschrifte(2, zeile_t_reaktion, T::einheit_kelvin);
    r.beschrifte_griechisch(3, delta, zeile_rs, T::einheit_joule_je_kelvinmol);
    r.beschrifte_griechisch(8, delta, zeile_rh, T::einheit_joule_je_mol);
    const double dRG = r.lies(1), t = r.lies(2), dRS = r.lies(3);
    r.ergebnis(t * dRS + dRG);
}

void rechne_c_29_3(Form1_Zalvano& f) // T = (dRH - dRG) / dRS
{
    Rechnung r(f, 2, "c_29_3");
    r.beschrifte_griechisch(1, delta, zeile_rh, T::einheit_joule_je_mol);
    r.beschrifte_griechisch(2, delta, zeile_rg, T::einheit_joule_je_mol);
    r.beschrifte_griechisch(3, delta, zeile_rs, T::einheit_joule_je_kelvinmol);
    r.beschrifte_ergebnis(zeile_t_reaktion, T::einheit_kelvin);
    const double dRH = r.lies(1), dRG = r.lies(2), dRS = r.lies(3);
    r.ergebnis((dRH - dRG) / dRS);
}

void rechne_c_29_4(Form1_Zalvano& f) // dRS = (dRH - dRG) / T
{
    Rechnung r(f, 2, "c_29_4");
    r.beschrifte_griechisch(1, delta, zeile_rh, T::einheit_joule_je_mol);
    r.beschrifte_griechisch(2, delta, zeile_rg, T::einheit_joule_je_mol);
    r.beschrifte(3, zeile_t_reaktion, T::einheit_kelvin);
    r.beschrifte_griechisch(8, delta, zeile_rs, T::einheit_joule_je_kelvinmol);
    const double dRH = r.lies(1), dRG = r.lies(2), t = r.lies(3);
    r.ergebnis((dRH - dRG) / t);
}

void formel_c_29(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach_griechisch(1, delta, "RG");
    h.nach_griechisch(2, delta, "RH");
    h.option(3, nach("T"));
    h.nach_griechisch(4, delta, "RS");
    h.waehle({rechne_c_29_1, rechne_c_29_2, rechne_c_29_3, rechne_c_29_4});
}

// Molare freie Standardenthalpie: dRG° = -R * T * ln(kc); R steht schreibgeschützt in seiner Zeile.

void rechne_c_30_1(Form1_Zalvano& f) // dRG° = (-R * T) * ln(kc)
{
    Rechnung r(f, 2, "c_30_1");
    r.beschrifte(1, zeile_r, T::einheit_joule_je_kelvinmol);
    r.beschrifte(2, zeile_t, T::einheit_kelvin);
    r.beschrifte(3, zeile_kc);
    r.zwischenwert(1, gaskonstante);
    r.beschrifte_griechisch(8, delta, zeile_rg0, T::einheit_joule_je_mol);
    const double t = r.lies(2), kc = r.lies(3);
    r.ergebnis(-gaskonstante * t * std::log(kc));
}

void rechne_c_30_2(Form1_Zalvano& f) // T = dRG° / (-R * ln(kc))
{
    Rechnung r(f, 2, "c_30_2");
    r.beschrifte_griechisch(1, delta, zeile_rg0, T::einheit_joule_je_mol);
    r.beschrifte(2, zeile_r, T::einheit_joule_je_kelvinmol);
    r.beschrifte(3, zeile_kc);
    r.beschrifte_ergebnis(zeile_t, T::einheit_kelvin);
    r.zwischenwert(2, gaskonstante);
    const double dRG0 = r.lies(1), kc = r.lies(3);
    r.ergebnis(dRG0 / (-gaskonstante * std::log(kc)));
}

void rechne_c_30_3(Form1_Zalvano& f) // kc = e^(dRG° / (-R * T))
{
    Rechnung r(f, 2, "c_30_3");
    r.beschrifte_griechisch(1, delta, zeile_rg0, T::einheit_joule_je_mol);
    r.beschrifte(2, zeile_r, T::einheit_joule_je_kelvinmol);
    r.beschrifte(3, zeile_t, T::einheit_kelvin);
    r.beschrifte_ergebnis(zeile_kc);
    r.zwischenwert(2, gaskonstante);
    const double dRG0 = r.lies(1), t = r.lies(3);
    r.ergebnis(e_hoch(dRG0 / (-gaskonstante * t)));
}

void formel_c_30(Form1_Zalvano& f)
{
    Formel h(f, 3, 3);
    h.nach_griechisch(1, delta, "RG°");
    h.option(2, nach("T"));
    h.option(3, nach("kc"));
    h.waehle({rechne_c_30_1, rechne_c_30_2, rechne_c_30_3});
}

// Satz von Hess: dRH1 = dRH2 + dRH3

void rechne_c_31_1(Form1_Zalvano& f) // dRH1 = dRH2 + dRH3
{
    Rechnung r(f, 2, "c_31_1");
    r.beschrifte_griechisch(1, delta, zeile_rh2);
    r.beschrifte_griechisch(2, delta, zeile_rh3);
    r.beschrifte_griechisch(8, delta, zeile_rh1);
    const double dRH2 = r.lies(1), dRH3 = r.lies(2);
    r.ergebnis(dRH2 + dRH3);
}

void rechne_c_31_2(Form1_Zalvano& f) // dRH2 = dRH1 - dRH3
{
    Rechnung r(f, 2, "c_31_2");
    r.beschrifte_griechisch(1, delta, zeile_rh1);
    r.beschrifte_griechisch(2, delta, zeile_rh3);
    r.beschrifte_griechisch(8, delta, zeile_rh2);
    const double dRH1 = r.lies(1), dRH3 = r.lies(2);
    r.ergebnis(dRH1 - dRH3);
}

void rechne_c_31_3(Form1_Zalvano& f) // dRH3 = dRH1 - dRH2
{
    Rechnung r(f, 2, "c_31_3");
    r.beschrifte_griechisch(1, delta, zeile_rh1);
    r.beschrifte_griechisch(2, delta, zeile_rh2);
    r.beschrifte_griechisch(8, delta, zeile_rh3);
    const double dRH1 = r.lies(1), dRH2 = r.lies(2);
    r.ergebnis(dRH1 - dRH2);
}

void formel_c_31(Form1_Zalvano& f)
{
    Formel h(f, 2, 4);
    h.nach_griechisch(1, delta, "RH1");
    h.nach_griechisch(2, delta, "RH2");
    h.nach_griechisch(3, delta, "RH3");
    h.option(4, T::option_bild);
    if (gewaehlte_option(f) == 4) {
        zeige_uebersichtsbild(f, 2, "c_31_bild");
        return;
    }
    h.waehle({rechne_c_31_1, rechne_c_31_2, rechne_c_31_3});
}
