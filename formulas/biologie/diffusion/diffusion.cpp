// Biochemie - Diffusion: 1.ficksches Gesetz, 2.ficksches Gesetz (Weg, Zeit), Membran, Diffusionspotential.
// Fick's laws keep the law's minus sign, so positive inputs give a negative amount or quantity.
#include "formulas/biologie/diffusion/diffusion.h"

#include "formulas/biologie/biologie_groessen.h"
#include "framework/formel.h"

#include <cmath>
#include <initializer_list>
#include <string>

namespace T = Texttabelle;
using namespace BiologieGroessen;

namespace {
// With n in mol, t and tmax in s, A in m² and the paths in m, D is in m²/s and a concentration in mol/m³.
const Groesse diffusionskoeffizient{"D - Diffusionskonstante", T::einheit_quadratmeter_je_sekunde};
const Groesse konzentration{"c - Konzentration", T::einheit_mol_je_kubikmeter};
const Groesse maximale_diffusionszeit{"tmax - maximale Diffusionszeit", T::einheit_sekunde};
const Groesse konzentration_innen{"ci - Konzentration innen", T::einheit_mol_je_kubikmeter};
const Groesse konzentration_aussen{"ca - Konzentration außen", T::einheit_mol_je_kubikmeter};
const Groesse membrandicke{"z - Dicke der Membran", T::einheit_meter};

// Nernst equation: R and F are fixed and never read back; they fix T in K and ED in V.
const Groesse diffusionspotential{"ED - Diffusionspotential", T::einheit_volt};
const Groesse gaskonstante_zeile{gaskonstante_text, T::einheit_joule_je_kelvinmol};
const Groesse temperatur{"T - Temperatur", T::einheit_kelvin};
const Groesse ionenwertigkeit{"z - Ionenwertigkeit"};
const Groesse faraday{"F - Faraday Konstante", T::einheit_amperesekunde_je_mol};
const Groesse ion_1{"[Ion] I - Ionenkonzentration der Lösung I"};
const Groesse ion_2{"[Ion] II - Ionenkonzentration der Lösung II"};
constexpr double faraday_konstante = 96485.3;

// Options 2 to n of a formula whose first option is the "Grundformel" view.
void nach_ab_zwei(Formel& h, std::initializer_list<const char*> symbole)
{
    h.option(1, T::option_grundformel);
    int k = 2;
    for (const char* s : symbole)
        h.option(k++, std::string(T::text_nach) + s);
}

// Captions of a Nernst variant: rows 1 to 6, then the two constants, then the result row, every run.
void beschrifte_nernst(Rechnung& r, std::initializer_list<Groesse> zeilen, int zeile_R, int zeile_F,
                       const Groesse& ergebnis)
{
    int k = 1;
    for (const Groesse& g : zeilen)
        r.beschrifte_groesse(k++, g);
    r.zwischenwert(zeile_R, gaskonstante);
    r.zwischenwert(zeile_F, faraday_konstante);
    r.beschrifte_groesse(8, ergebnis);
}
} // namespace

// 1.ficksches Gesetz: n = -D * t * A * c / x

void rechne_b_3_1(Form1_Zalvano& f) // Grundformel: nur das Bild und der Hinweis
{
    zeige_nur_formelbild(f, 1, "b_3_1", {{1, T::notiz_nur_nach_umformung}});
}

void rechne_b_3_2(Form1_Zalvano& f) // n = ((-D) * t * A) * (c / x)
{
    Rechnung r(f, 1, "b_3_2");
    r.beschrifte_zeilen({{8, stoffmenge},
                         {1, diffusionskoeffizient},
                         {2, diffusionszeit},
                         {3, durchtrittsflaeche},
                         {4, konzentration},
                         {5, diffusionsweg}});
    const double D = r.lies(1), t = r.lies(2), A = r.lies(3), c = r.lies(4), x = r.lies(5);
    r.ergebnis((-D * t * A) * (c / x));
}

void rechne_b_3_3(Form1_Zalvano& f) // t = (n * x) / ((-D) * A * c)
{
    Rechnung r(f, 1, "b_3_3");
    r.beschrifte_zeilen({{8, diffusionszeit},
                         {1, stoffmenge},
                         {2, diffusionsweg},
                         {3, diffusionskoeffizient},
                         {4, durchtrittsflaeche},
                         {5, konzentration}});
    const double n = r.lies(1), x = r.lies(2), D = r.lies(3), A = r.lies(4), c = r.lies(5);
    r.ergebnis((n * x) / (-D * A * c));
}

void rechne_b_3_1_1(Form1_Zalvano& f) // D = ((-x) * n) / (t * A * c)
{
    Rechnung r(f, 2, "b_3_1_1");
    r.beschrifte_zeilen({{8, diffusionskoeffizient},
                         {1, diffusionsweg},
                         {2, stoffmenge},
                         {3, diffusionszeit},
                         {4, durchtrittsflaeche},
                         {5, konzentration}});
    const double x = r.lies(1), n = r.lies(2), t = r.lies(3), A = r.lies(4), c = r.lies(5);
    r.ergebnis((-x * n) / (t * A * c));
}

void rechne_b_3_4(Form1_Zalvano& f) // A = (n * x) / ((-D) * t * c)
{
    Rechnung r(f, 1, "b_3_4");
    r.beschrifte_zeilen({{8, durchtrittsflaeche},
                         {1, stoffmenge},
                         {2, diffusionsweg},
                         {3, diffusionskoeffizient},
                         {4, diffusionszeit},
                         {5, konzentration}});
    const double n = r.lies(1), x = r.lies(2), D = r.lies(3), t = r.lies(4), c = r.lies(5);
    r.ergebnis((n * x) / (-D * t * c));
}

void rechne_b_3_5(Form1_Zalvano& f) // c = (n * x) / ((-D) * t * A)
{
    Rechnung r(f, 1, "b_3_5");
    r.beschrifte_zeilen({{8, konzentration},
                         {1, stoffmenge},
                         {2, diffusionsweg},
                         {3, diffusionskoeffizient},
                         {4, diffusionszeit},
                         {5, durchtrittsflaeche}});
    const double n = r.lies(1), x = r.lies(2), D = r.lies(3), t = r.lies(4), A = r.lies(5);
    r.ergebnis((n * x) / (-D * t * A));
}

void rechne_b_3_6(Form1_Zalvano& f) // x = ((-D) * t * A * c) / n
{
    Rechnung r(f, 1, "b_3_6");
    r.beschrifte_zeilen({{8, diffusionsweg},
                         {1, diffusionskoeffizient},
                         {2, diffusionszeit},
                         {3, durchtrittsflaeche},
                         {4, konzentration},
                         {5, stoffmenge}});
    const double D = r.lies(1), t = r.lies(2), A = r.lies(3), c = r.lies(4), n = r.lies(5);
    r.ergebnis((-D * t * A * c) / n);
}

void formel_b_3(Form1_Zalvano& f)
{
    Formel h(f, 5, 7);
    nach_ab_zwei(h, {"n", "t", "D", "A", "c", "x"});
    h.waehle(
        {rechne_b_3_1, rechne_b_3_2, rechne_b_3_3, rechne_b_3_1_1, rechne_b_3_4, rechne_b_3_5, rechne_b_3_6});
}

// 2.ficksches Gesetz (Weg): x = sqrt(2 * D * t), the mean diffusion path after the time t, with D in m²/s
// as in the (Zeit) entry; a plain D * sqrt(t) would need D in m/sqrt(s) and is no length for a diffusion
// constant.

void rechne_b_4_1(Form1_Zalvano& f) // x = sqrt(2 * D * t)
{
    Rechnung r(f, 1, "b_4_1");
    r.beschrifte_zeilen({{8, diffusionsweg}, {1, diffusionskoeffizient}, {2, diffusionszeit}});
    const double D = r.lies(1), t = r.lies(2);
    r.ergebnis(std::sqrt(2.0 * D * t));
}

void rechne_b_4_2(Form1_Zalvano& f) // D = (x * x) / (2 * t)
{
    Rechnung r(f, 1, "b_4_2");
    r.beschrifte_zeilen({{8, diffusionskoeffizient}, {1, diffusionsweg}, {2, diffusionszeit}});
    const double x = r.lies(1), t = r.lies(2);
    r.ergebnis((x * x) / (2.0 * t));
}

void rechne_b_4_3(Form1_Zalvano& f) // t = (x * x) / (2 * D)
{
    Rechnung r(f, 1, "b_4_3");
    r.beschrifte_zeilen({{8, diffusionszeit}, {1, diffusionsweg}, {2, diffusionskoeffizient}});
    const double x = r.lies(1), D = r.lies(2);
    r.ergebnis((x * x) / (2.0 * D));
}

void formel_b_4(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"x", "D", "t"});
    h.waehle({rechne_b_4_1, rechne_b_4_2, rechne_b_4_3});
}

// 2.ficksches Gesetz (Zeit): tmax = x² / (2 * D)

void rechne_b_5_1(Form1_Zalvano& f) // tmax = (x * x) / (D * 2)
{
    Rechnung r(f, 1, "b_5_1");
    r.beschrifte_zeilen({{8, maximale_diffusionszeit}, {1, diffusionsweg}, {2, diffusionskoeffizient}});
    const double x = r.lies(1), D = r.lies(2);
    r.ergebnis((x * x) / (D * 2.0));
}

void rechne_b_5_2(Form1_Zalvano& f) // x = sqrt(tmax * 2 * D)
{
    Rechnung r(f, 1, "b_5_2");
    r.beschrifte_zeilen({{8, diffusionsweg}, {1, maximale_diffusionszeit}, {2, diffusionskoeffizient}});
    const double tmax = r.lies(1), D = r.lies(2);
    r.ergebnis(std::sqrt(tmax * 2.0 * D));
}

void rechne_b_5_3(Form1_Zalvano& f) // D = (x * x) / (tmax * 2)
{
    Rechnung r(f, 1, "b_5_3");
    r.beschrifte_zeilen({{8, diffusionskoeffizient}, {1, diffusionsweg}, {2, maximale_diffusionszeit}});
    const double x = r.lies(1), tmax = r.lies(2);
    r.ergebnis((x * x) / (tmax * 2.0));
}

void formel_b_5(Form1_Zalvano& f)
{
    Formel h(f, 2, 3);
    h.nach({"tmax", "x", "D"});
    h.waehle({rechne_b_5_1, rechne_b_5_2, rechne_b_5_3});
}

// Membran: n = -D * t * A * (ci - ca) / z

void rechne_b_6_1(Form1_Zalvano& f) // Grundformel: nur das Bild und der Hinweis
{
    zeige_nur_formelbild(f, 1, "b_6_1", {{1, T::notiz_nur_nach_umformung}});
}

void rechne_b_6_2(Form1_Zalvano& f) // n = ((-D) * t * A) * ((ci - ca) / z)
{
    Rechnung r(f, 1, "b_6_2");
    r.beschrifte_zeilen({{8, stoffmenge},
                         {1, diffusionskoeffizient},
                         {2, diffusionszeit},
                         {3, durchtrittsflaeche},
                         {4, konzentration_innen},
                         {5, konzentration_aussen},
                         {6, membrandicke}});
    const double D = r.lies(1), t = r.lies(2), A = r.lies(3), ci = r.lies(4), ca = r.lies(5), z = r.lies(6);
    const double differenz = ci - ca;
    r.ergebnis((-D * t * A) * (differenz / z));
}

void rechne_b_6_3(Form1_Zalvano& f) // t = (n * z) / ((-D) * A * (ci - ca))
{
    Rechnung r(f, 1, "b_6_3");
    r.beschrifte_zeilen({{8, diffusionszeit},
                         {1, stoffmenge},
                         {2, membrandicke},
                         {3, diffusionskoeffizient},
                         {4, durchtrittsflaeche},
                         {5, konzentration_innen},
                         {6, konzentration_aussen}});
    const double n = r.lies(1), z = r.lies(2), D = r.lies(3), A = r.lies(4), ci = r.lies(5), ca = r.lies(6);
    const double differenz = ci - ca;
    r.ergebnis((n * z) / (-D * A * differenz));
}

void rechne_b_6_1_1(Form1_Zalvano& f) // D = ((-n) * z) / (t * A * (ci - ca))
{
    Rechnung r(f, 2, "b_6_1_1");
    r.beschrifte_zeilen({{8, diffusionskoeffizient},
                         {1, stoffmenge},
                         {2, membrandicke},
                         {3, diffusionszeit},
                         {4, durchtrittsflaeche},
                         {5, konzentration_innen},
                         {6, konzentration_aussen}});
    const double n = r.lies(1), z = r.lies(2), t = r.lies(3), A = r.lies(4), ci = r.lies(5), ca = r.lies(6);
    const double differenz = ci - ca;
    r.ergebnis((-n * z) / (t * A * differenz));
}

void rechne_b_6_4(Form1_Zalvano& f) // A = (n * z) / ((-D) * t * (ci - ca))
{
    Rechnung r(f, 1, "b_6_4");
    r.beschrifte_zeilen({{8, durchtrittsflaeche},
                         {1, stoffmenge},
                         {2, membrandicke},
                         {3, diffusionskoeffizient},
                         {4, diffusionszeit},
                         {5, konzentration_innen},
                         {6, konzentration_aussen}});
    const double n = r.lies(1), z = r.lies(2), D = r.lies(3), t = r.lies(4), ci = r.lies(5), ca = r.lies(6);
    const double differenz = ci - ca;
    r.ergebnis((n * z) / (-D * t * differenz));
}

void rechne_b_6_1_2(Form1_Zalvano& f) // ci = ca - (n * z) / (D * A * t)
{
    Rechnung r(f, 2, "b_6_1_2");
    r.beschrifte_zeilen({{8, konzentration_innen},
                         {1, konzentration_aussen},
                         {2, stoffmenge},
                         {3, membrandicke},
                         {4, diffusionskoeffizient},
                         {5, durchtrittsflaeche},
                         {6, diffusionszeit}});
    const double ca = r.lies(1), n = r.lies(2), z = r.lies(3), D = r.lies(4), A = r.lies(5), t = r.lies(6);
    r.ergebnis(ca - (n * z) / (D * A * t));
}

void rechne_b_6_1_3(Form1_Zalvano& f) // ca = ci + (n * z) / (D * A * t)
{
    Rechnung r(f, 2, "b_6_1_3");
    r.beschrifte_zeilen({{8, konzentration_aussen},
                         {1, konzentration_innen},
                         {2, stoffmenge},
                         {3, membrandicke},
                         {4, diffusionskoeffizient},
                         {5, durchtrittsflaeche},
                         {6, diffusionszeit}});
    const double ci = r.lies(1), n = r.lies(2), z = r.lies(3), D = r.lies(4), A = r.lies(5), t = r.lies(6);
    r.ergebnis(ci + (n * z) / (D * A * t));
}

void rechne_b_6_5(Form1_Zalvano& f) // z = ((-D) * t * A * (ci - ca)) / n
{
    Rechnung r(f, 1, "b_6_5");
    r.beschrifte_zeilen({{8, membrandicke},
                         {1, diffusionskoeffizient},
                         {2, diffusionszeit},
                         {3, durchtrittsflaeche},
                         {4, konzentration_innen},
                         {5, konzentration_aussen},
                         {6, stoffmenge}});
    const double D = r.lies(1), t = r.lies(2), A = r.lies(3), ci = r.lies(4), ca = r.lies(5), n = r.lies(6);
    const double differenz = ci - ca;
    r.ergebnis((-D * t * A * differenz) / n);
}

void formel_b_6(Form1_Zalvano& f)
{
    Formel h(f, 6, 8);
    nach_ab_zwei(h, {"n", "t", "D", "A", "ci", "ca", "z"});
    h.waehle({rechne_b_6_1, rechne_b_6_2, rechne_b_6_3, rechne_b_6_1_1, rechne_b_6_4, rechne_b_6_1_2,
              rechne_b_6_1_3, rechne_b_6_5});
}

// Diffusionspotential: ED = R * T / (z * F) * ln([Ion] I / [Ion] II)

void rechne_b_14_1(Form1_Zalvano& f) // ED = (R * T) / (z * F) * ln(I / II)
{
    Rechnung r(f, 2, "b_14_1");
    beschrifte_nernst(r, {gaskonstante_zeile, temperatur, ionenwertigkeit, faraday, ion_1, ion_2}, 1, 4,
                      diffusionspotential);
    const double Tk = r.lies(2), z = r.lies(3), I1 = r.lies(5), I2 = r.lies(6);
    const double faktor = (gaskonstante * Tk) / (z * faraday_konstante);
    r.ergebnis(faktor * std::log(I1 / I2));
}

void rechne_b_14_2(Form1_Zalvano& f) // T = (ED * z * F) / (ln(I / II) * R)
{
    Rechnung r(f, 2, "b_14_2");
    beschrifte_nernst(r, {diffusionspotential, ionenwertigkeit, faraday, gaskonstante_zeile, ion_1, ion_2}, 4,
                      3, temperatur);
    const double ED = r.lies(1), z = r.lies(2), I1 = r.lies(5), I2 = r.lies(6);
    const double nenner = std::log(I1 / I2) * gaskonstante;
    r.ergebnis((ED * z * faraday_konstante) / nenner);
}

void rechne_b_14_3(Form1_Zalvano& f) // z = (R * T) / (ED * F) * ln(I / II)
{
    Rechnung r(f, 2, "b_14_3");
    beschrifte_nernst(r, {gaskonstante_zeile, temperatur, diffusionspotential, faraday, ion_1, ion_2}, 1, 4,
                      ionenwertigkeit);
    const double Tk = r.lies(2), ED = r.lies(3), I1 = r.lies(5), I2 = r.lies(6);
    const double faktor = (gaskonstante * Tk) / (ED * faraday_konstante);
    r.ergebnis(faktor * std::log(I1 / I2));
}

void rechne_b_14_4(Form1_Zalvano& f) // I = exp((ED * z * F) / (R * T)) * II
{
    Rechnung r(f, 2, "b_14_4");
    beschrifte_nernst(r,
                      {ion_2, diffusionspotential, ionenwertigkeit, faraday, gaskonstante_zeile, temperatur},
                      5, 4, ion_1);
    const double I2 = r.lies(1), ED = r.lies(2), z = r.lies(3), Tk = r.lies(6);
    const double exponent = (ED * z * faraday_konstante) / (gaskonstante * Tk);
    r.ergebnis(std::exp(exponent) * I2);
}

void rechne_b_14_5(Form1_Zalvano& f) // II = exp(-(ED * z * F) / (R * T)) * I
{
    Rechnung r(f, 2, "b_14_5");
    beschrifte_nernst(r,
                      {ion_1, diffusionspotential, ionenwertigkeit, faraday, gaskonstante_zeile, temperatur},
                      5, 4, ion_2);
    const double I1 = r.lies(1), ED = r.lies(2), z = r.lies(3), Tk = r.lies(6);
    const double exponent = -(ED * z * faraday_konstante) / (gaskonstante * Tk);
    r.ergebnis(std::exp(exponent) * I1);
}

void formel_b_14(Form1_Zalvano& f)
{
    Formel h(f, 6, 5);
    h.nach({"ED", "T", "z", "[Ion] I", "[Ion] II"});
    h.waehle({rechne_b_14_1, rechne_b_14_2, rechne_b_14_3, rechne_b_14_4, rechne_b_14_5});
}
