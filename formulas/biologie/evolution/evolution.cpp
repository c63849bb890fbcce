// Populationsbiologie - Individualfitness, Selektionskoeffizient; Evolution - Erblichkeit,
// Cephalisationsfaktor. These formulas write their captions on every run, whatever the labels flag says.
#include "formulas/biologie/evolution/evolution.h"

#include "framework/formel.h"

#include <cmath>

namespace T = Texttabelle;

namespace {
const char* const W_fitness = "W - Individualfitness";
// Die Fitness misst die Nachkommen eines Genotyps an denen des erfolgreichsten.
const char* const Nl_nachkommen = "Nl - Nachkommenschaft des betrachteten Genotyps";
const char* const Nmax_nachkommen = "Nmax - Nachkommenschaft des fittesten Genotyps";
const char* const S_selektion = "S - Selektionskoeffizient";
const char* const H_erblichkeit = "H - Erblichkeit";
const char* const VG_genetisch = "VG - Genetische Varibilität";
const char* const VP_phaenotyp = "VP - Phänotypische Varibilität";
const char* const VE_umwelt = "VE - Umweltbendingte Varibilität";
const char* const Z_cephalisation = "Z - Cephalisationsfaktor";
const char* const mK_koerper = "mK - Körpermasse";
const char* const mG_gehirn = "mG - Gehirnmasse";
} // namespace

// Individualfitness: W = Nl / Nmax

void rechne_b_28_1(Form1_Zalvano& f) // W = Nl / Nmax
{
    Rechnung r(f, 2, "b_28_1");
    r.beschrifte(1, Nl_nachkommen);
    r.beschrifte(2, Nmax_nachkommen);
    r.beschrifte_ergebnis(W_fitness);
    const double Nl = r.lies(1), Nmax = r.lies(2);
    r.ergebnis(Nl / Nmax);
}

void rechne_b_28_2(Form1_Zalvano& f) // Nl = W * Nmax
{
    Rechnung r(f, 2, "b_28_2");
    r.beschrifte(1, W_fitness);
    r.beschrifte(2, Nmax_nachkommen);
    r.beschrifte_ergebnis(Nl_nachkommen);
    const double W = r.lies(1), Nmax = r.lies(2);
    r.ergebnis(W * Nmax);
}

void rechne_b_28_3(Form1_Zalvano& f) // Nmax = Nl / W
{
    Rechnung r(f, 2, "b_28_3");
    r.beschrifte(1, Nl_nachkommen);
    r.beschrifte(2, W_fitness);
    r.beschrifte_ergebnis(Nmax_nachkommen);
    const double Nl = r.lies(1), W = r.lies(2);
    r.ergebnis(Nl / W);
}

void formel_b_28(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"W", "Nl", "Nmax"});
    h.waehle({rechne_b_28_1, rechne_b_28_2, rechne_b_28_3});
}

// Selektionskoeffizient: S = 1 - W

void rechne_b_29_1(Form1_Zalvano& f) // S = 1 - W
{
    Rechnung r(f, 2, "b_29_1");
    r.beschrifte(1, W_fitness);
    r.beschrifte_ergebnis(S_selektion);
    const double W = r.lies(1);
    r.ergebnis(1.0 - W);
}

void rechne_b_29_2(Form1_Zalvano& f) // W = 1 - S
{
    Rechnung r(f, 2, "b_29_2");
    r.beschrifte(1, S_selektion);
    r.beschrifte_ergebnis(W_fitness);
    const double S = r.lies(1);
    r.ergebnis(1.0 - S);
}

void formel_b_29(Form1_Zalvano& f)
{
    Formel h(f, 1, 2);
    h.nach({"S", "W"});
    h.waehle({rechne_b_29_1, rechne_b_29_2});
}

// Erblichkeit: H = VG / VP, VP = VG + VE. VP and VE are alternative inputs in the first two variants: any
// text in one box locks the other until the rows are reset (option change or the reset button).

void rechne_b_30_1(Form1_Zalvano& f) // H = VG / VP  or  H = VG / (VG + VE)
{
    Rechnung r(f, 2, "b_30_1");
    r.beschrifte(1, VG_genetisch);
    r.beschrifte(2, VP_phaenotyp);
    r.beschrifte(3, VE_umwelt);
    r.beschrifte_ergebnis(H_erblichkeit);
    const double VG = r.lies(1), VP = r.lies(2), VE = r.lies(3);
    double H = letzter_ergebniswert(f); // neither box filled: no relation runs, the last value stays
    if (!r.ist_leer(2)) {
        r.sperre(3);
        H = VG / VP;
    }
    if (!r.ist_leer(3)) {
        r.sperre(2);
        H = VG / (VG + VE);
    }
    r.ergebnis(H);
}

void rechne_b_30_2(Form1_Zalvano& f) // VG = H * VP  or  VG = (H * VE) / (1 - H)
{
    Rechnung r(f, 2, "b_30_2");
    r.beschrifte(1, H_erblichkeit);
    r.beschrifte(2, VP_phaenotyp);
    r.beschrifte(3, VE_umwelt);
    r.beschrifte_ergebnis(VG_genetisch);
    const double H = r.lies(1), VP = r.lies(2), VE = r.lies(3);
    double VG = letzter_ergebniswert(f);
    if (!r.ist_leer(2)) {
        r.sperre(3);
        VG = H * VP;
    }
    if (!r.ist_leer(3)) {
        r.sperre(2);
        VG = (H * VE) / (1.0 - H);
    }
    r.ergebnis(VG);
}

void rechne_b_30_3(Form1_Zalvano& f) // VP = VG / H
{
    Rechnung r(f, 2, "b_30_3");
    r.beschrifte(1, VG_genetisch);
    r.beschrifte(2, H_erblichkeit);
    r.beschrifte(3, VE_umwelt);
    r.beschrifte_ergebnis(VP_phaenotyp);
    r.sperre(3); // shown for orientation only, never read
    const double VG = r.lies(1), H = r.lies(2);
    r.ergebnis(VG / H);
}

void rechne_b_30_4(Form1_Zalvano& f) // VE = ((1 - H) * VG) / H
{
    Rechnung r(f, 2, "b_30_4");
    r.beschrifte(1, VG_genetisch);
    r.beschrifte(2, H_erblichkeit);
    r.beschrifte(3, VP_phaenotyp);
    r.beschrifte_ergebnis(VE_umwelt);
    r.sperre(3);
    const double VG = r.lies(1), H = r.lies(2);
    r.ergebnis(((1.0 - H) * VG) / H);
}

void formel_b_30(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"H", "VG", "VP", "VE"});
    h.waehle({rechne_b_30_1, rechne_b_30_2, rechne_b_30_3, rechne_b_30_4});
}

// Cephalisationsfaktor: Z = mG^2 / mK

void rechne_b_31_1(Form1_Zalvano& f) // Z = (mG * mG) / mK
{
    Rechnung r(f, 2, "b_31_1");
    r.beschrifte(1, mG_gehirn, T::einheit_kilogramm);
    r.beschrifte(2, mK_koerper, T::einheit_kilogramm);
    r.beschrifte_ergebnis(Z_cephalisation);
    const double mG = r.lies(1), mK = r.lies(2);
    r.ergebnis((mG * mG) / mK);
}

void rechne_b_31_2(Form1_Zalvano& f) // mK = (mG * mG) / Z
{
    Rechnung r(f, 2, "b_31_2");
    r.beschrifte(1, mG_gehirn, T::einheit_kilogramm);
    r.beschrifte(2, Z_cephalisation);
    r.beschrifte_ergebnis(mK_koerper, T::einheit_kilogramm);
    const double mG = r.lies(1), Z = r.lies(2);
    r.ergebnis((mG * mG) / Z);
}

void rechne_b_31_3(Form1_Zalvano& f) // mG = sqrt(Z * mK)
{
    Rechnung r(f, 2, "b_31_3");
    r.beschrifte(1, Z_cephalisation);
    r.beschrifte(2, mK_koerper, T::einheit_kilogramm);
    r.beschrifte_ergebnis(mG_gehirn, T::einheit_kilogramm);
    const double Z = r.lies(1), mK = r.lies(2);
    r.ergebnis(std::sqrt(Z * mK));
}

void formel_b_31(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"Z", "mK", "mG"});
    h.waehle({rechne_b_31_1, rechne_b_31_2, rechne_b_31_3});
}
