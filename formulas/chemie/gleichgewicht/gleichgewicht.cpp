// Chemisches Gleichgewicht: pH Wert, Säure- und Basekonstante, pKs und pKB Wert, ihr Zusammenhang und die
// Henderson-Hasselbalch Puffergleichung.
#include "formulas/chemie/gleichgewicht/gleichgewicht.h"

#include "framework/formel.h"

#include <cmath>

namespace T = Texttabelle;

namespace {

// Zeilentexte, die sich mehrere Formeln dieser Gruppe teilen.
constexpr const char* zeile_ph = "pH - ph Wert";
// Shared by the pH formula and the Ks formula; only c_20 adds mol per litre to it, because
// rechne_quotient passes no units on.
constexpr const char* zeile_h3o = "[H³O] - Konzentration der Oxoniumionen";
constexpr const char* zeile_a = "[A] - Konzentration der Base";
constexpr const char* zeile_ha = "[HA] - Konzentration der Säure";
constexpr const char* zeile_ks = "Ks - Säurekonstante";
constexpr const char* zeile_pks = "pKs - pKs Wert";
// Same wording as zeile_ha but another symbol: c_21 and c_26 write the acid as [HA], c_22 as [HB],
// so the two texts can't be merged.
constexpr const char* zeile_hb = "[HB] - Konzentration der Säure";
constexpr const char* zeile_oh = "[OH] - Konzentration der Hydroxidionen";
constexpr const char* zeile_b = "[B] - Konzentration der Base";
constexpr const char* zeile_kb = "KB - Basekonstante";
constexpr const char* zeile_pkb = "pKB - pKB Wert";

// Massenwirkungsgesetz: jede Umstellung ist (Zeile 1 * Zeile 2) / Zeile 3, nur die Zeilen wechseln.
void rechne_quotient(Form1_Zalvano& f, const char* kennung, const char* z1, const char* z2, const char* z3,
                     const char* gesucht)
{
    Rechnung r(f, 2, kennung);
    r.beschrifte(1, z1);
    r.beschrifte(2, z2);
    r.beschrifte(3, z3);
    // The sought quantity has its own result row, so rows 1 to 3 stay free for the three inputs.
    r.beschrifte_ergebnis(gesucht);
    const double r1 = r.lies(1), r2 = r.lies(2), r3 = r.lies(3);
    // Row 3 is the only divisor. A zero there gives infinity, or NaN if the product is zero as
    // well, and that value goes to ergebnis unchanged.
    r.ergebnis(r1 * r2 / r3);
}

} // namespace

// pH Wert

void rechne_c_20_1(Form1_Zalvano& f) // pH = -lg([H3O])
{
    Rechnung r(f, 2, "c_20_1");
    r.beschrifte(1, zeile_h3o, T::einheit_mol_je_liter);
    r.beschrifte_ergebnis(zeile_ph);
    const double c = r.lies(1);
    // 0.001 gives 3. An input of 0 gives plus infinity and a negative one NaN, since log10 has no
    // finite value there.
    r.ergebnis(-std::log10(c));
}

void rechne_c_20_2(Form1_Zalvano& f) // [H3O] = 10^(-pH)
{
    Rechnung r(f, 2, "c_20_2");
    r.beschrifte(1, zeile_ph);
    r.beschrifte_ergebnis(zeile_h3o, T::einheit_mol_je_liter);
    const double p = r.lies(1);
    // Reverses rechne_c_20_1: 3 gives 0.001. A negative pH is a valid input and stands for more
    // than 1 mol per litre, so -1 gives 10.
    r.ergebnis(std::pow(10.0, -p));
}

void formel_c_20(Form1_Zalvano& f)
{
    Formel h(f, 1, 2);
    h.nach({"pH", "[H³O]"});
    // The functions stand in the order of the option names above; changing one list without the
    // other would run the wrong rearrangement.
    h.waehle({rechne_c_20_1, rechne_c_20_2});
}

// Säurekonstante Ks = [H3O] * [A] / [HA]

void rechne_c_21_1(Form1_Zalvano& f)
{
    rechne_quotient(f, "c_21_1", zeile_h3o, zeile_a, zeile_ha, zeile_ks);
}
void rechne_c_21_2(Form1_Zalvano& f)
{
    // [H3O] = Ks * [HA] / [A]. The divisor has to be passed third: Ks 2, [HA] 6 and [A] 3 give 4,
    // and rechne_c_21_1 turns 4, 3 and 6 back into 2.
    rechne_quotient(f, "c_21_2", zeile_ks, zeile_ha, zeile_a, zeile_h3o);
}
void rechne_c_21_3(Form1_Zalvano& f)
{
    rechne_quotient(f, "c_21_3", zeile_ks, zeile_ha, zeile_h3o, zeile_a);
}
void rechne_c_21_4(Form1_Zalvano& f)
{
    // [HA] = [H3O] * [A] / Ks. The numerator of the basic equation stays; only Ks and [HA] change
    // places.
    rechne_quotient(f, "c_21_4", zeile_h3o, zeile_a, zeile_ks, zeile_ha);
}

void formel_c_21(Form1_Zalvano& f)
{
    // Three input rows, as every rearrangement reads three values, and five options: four
    // rearrangements and the picture.
    Formel h(f, 3, 5);
    h.nach({"Ks", "[H³O]", "[A]", "[HA]"});
    h.option(5, T::option_bild);
    // Option 5 has no entry in the list given to waehle, so it is handled first and leaves the
    // function before a calculation is chosen.
    if (gewaehlte_option(f) == 5) {
        zeige_uebersichtsbild(f, 2, "c_21_bild");
        return;
    }
    h.waehle({rechne_c_21_1, rechne_c_21_2, rechne_c_21_3, rechne_c_21_4});
}

// Basekonstante KB = [HB] * [OH] / [B]

void rechne_c_22_1(Form1_Zalvano& f)
{
    rechne_quotient(f, "c_22_1", zeile_hb, zeile_oh, zeile_b, zeile_kb);
}
void rechne_c_22_2(Form1_Zalvano& f)
{
    // [HB] = KB * [B] / [OH]. Again the quantity that shares the numerator with the sought one is
    // the divisor and goes third.
    rechne_quotient(f, "c_22_2", zeile_kb, zeile_b, zeile_oh, zeile_hb);
}
void rechne_c_22_3(Form1_Zalvano& f)
{
    rechne_quotient(f, "c_22_3", zeile_kb, zeile_b, zeile_hb, zeile_oh);
}
void rechne_c_22_4(Form1_Zalvano& f)
{
    // [B] = [HB] * [OH] / KB, with KB as divisor in row 3.
    rechne_quotient(f, "c_22_4", zeile_hb, zeile_oh, zeile_kb, zeile_b);
}

void formel_c_22(Form1_Zalvano& f)
{
    Formel h(f, 3, 5);
    h.nach({"KB", "[HB]", "[OH]", "[B]"});
    h.option(5, T::option_bild);
    // Picture option as in formel_c_21: the return keeps option 5 away from the four-entry list.
    if (gewaehlte_option(f) == 5) {
        zeige_uebersichtsbild(f, 2, "c_22_bild");
        return;
    }
    h.waehle({rechne_c_22_1, rechne_c_22_2, rechne_c_22_3, rechne_c_22_4});
}

// pKs Wert

void rechne_c_23_1(Form1_Zalvano& f) // pKs = -lg(Ks)
{
    Rechnung r(f, 2, "c_23_1");
    r.beschrifte(1, zeile_ks);
    r.beschrifte_ergebnis(zeile_pks);
    const double Ks = r.lies(1);
    // The logarithm turns the order around: the larger Ks, the smaller pKs. Ks 0.00001 gives 5, Ks
    // 0.01 gives 2.
    r.ergebnis(-std::log10(Ks));
}

void rechne_c_23_2(Form1_Zalvano& f) // Ks = 10^(-pKs)
{
    Rechnung r(f, 2, "c_23_2");
    r.beschrifte(1, zeile_pks);
    r.beschrifte_ergebnis(zeile_ks);
    const double pKs = r.lies(1);
    r.ergebnis(std::pow(10.0, -pKs));
}

void formel_c_23(Form1_Zalvano& f)
{
    Formel h(f, 1, 2);
    h.nach({"pKs", "Ks"});
    h.waehle({rechne_c_23_1, rechne_c_23_2});
}

// pKB Wert

void rechne_c_24_1(Form1_Zalvano& f) // pKB = -lg(KB)
{
    Rechnung r(f, 2, "c_24_1");
    r.beschrifte(1, zeile_kb);
    r.beschrifte_ergebnis(zeile_pkb);
    const double KB = r.lies(1);
    r.ergebnis(-std::log10(KB));
}

void rechne_c_24_2(Form1_Zalvano& f) // KB = 10^(-pKB)
{
    Rechnung r(f, 2, "c_24_2");
    r.beschrifte(1, zeile_pkb);
    r.beschrifte_ergebnis(zeile_kb);
    const double pKB = r.lies(1);
    // Undoes rechne_c_24_1: pKB 5 gives KB 0.00001. The power is positive for ordinary inputs, so
    // the way back through log10 is defined.
    r.ergebnis(std::pow(10.0, -pKB));
}

void formel_c_24(Form1_Zalvano& f)
{
    Formel h(f, 1, 2);
    h.nach({"pKB", "KB"});
    h.waehle({rechne_c_24_1, rechne_c_24_2});
}

// Zusammenhang pKs + pKB = 14

void rechne_c_25_1(Form1_Zalvano& f) // Grundformel: nur Bild und Hinweis, keine Eingabe
{
    zeige_nur_formelbild(f, 2, "c_25_1", {{1, T::notiz_nur_nach_umformung}});
}

void rechne_c_25_2(Form1_Zalvano& f) // pKs = 14 - pKB
{
    Rechnung r(f, 2, "c_25_2");
    r.beschrifte(1, zeile_pkb);
    r.beschrifte_ergebnis(zeile_pks);
    const double pKB = r.lies(1);
    // 14 is the exponent of the ion product of water at about 25 °C, so the relation is tied to
    // that temperature. pKB 4.75 gives pKs 9.25.
    r.ergebnis(14.0 - pKB);
}

void rechne_c_25_3(Form1_Zalvano& f) // pKB = 14 - pKs
{
    Rechnung r(f, 2, "c_25_3");
    r.beschrifte(1, zeile_pks);
    r.beschrifte_ergebnis(zeile_pkb);
    const double pKs = r.lies(1);
    r.ergebnis(14.0 - pKs);
}

void formel_c_25(Form1_Zalvano& f)
{
    Formel h(f, 1, 3);
    h.option(1, T::option_grundformel);
    h.option(2, std::string(T::text_nach) + "pKs");
    h.option(3, std::string(T::text_nach) + "pKB");
    // The basic formula is an entry of its own here, unlike the picture option of c_21, so options
    // 1 to 3 match list positions 1 to 3.
    h.waehle({rechne_c_25_1, rechne_c_25_2, rechne_c_25_3});
}

// Henderson-Hasselbalch: pH = pKs + lg([A] / [HA])

void rechne_c_26_1(Form1_Zalvano& f) // pH = pKs + lg([A] / [HA])
{
    Rechnung r(f, 2, "c_26_1");
    r.beschrifte(1, zeile_pks);
    r.beschrifte(2, zeile_a);
    r.beschrifte(3, zeile_ha);
    r.beschrifte_ergebnis(zeile_ph);
    const double pKs = r.lies(1), A = r.lies(2), HA = r.lies(3);
    // Only the ratio counts, so both concentrations may have any unit as long as it is the same.
    // pKs 4.75, [A] 2 and [HA] 0.2 give 4.75 + lg(10) = 5.75; equal concentrations give pH = pKs.
    r.ergebnis(pKs + std::log10(A / HA));
}

void rechne_c_26_2(Form1_Zalvano& f) // pKs = pH - lg([A] / [HA])
{
    Rechnung r(f, 2, "c_26_2");
    r.beschrifte(1, zeile_ph);
    r.beschrifte(2, zeile_a);
    r.beschrifte(3, zeile_ha);
    r.beschrifte_ergebnis(zeile_pks);
    const double pH = r.lies(1), A = r.lies(2), HA = r.lies(3);
    r.ergebnis(pH - std::log10(A / HA));
}

void rechne_c_26_3(Form1_Zalvano& f) // [A] = [HA] * 10^(pH - pKs)
{
    Rechnung r(f, 2, "c_26_3");
    // The known concentration comes first in this rearrangement and the next, followed by pH and
    // pKs; the reads below depend on that order.
    r.beschrifte(1, zeile_ha);
    r.beschrifte(2, zeile_ph);
    r.beschrifte(3, zeile_pks);
    r.beschrifte_ergebnis(zeile_a);
    const double HA = r.lies(1), pH = r.lies(2), pKs = r.lies(3);
    // With the numbers of rechne_c_26_1: 0.2 * 10^(5.75 - 4.75) = 2.
    r.ergebnis(HA * std::pow(10.0, pH - pKs));
}

void rechne_c_26_4(Form1_Zalvano& f) // [HA] = [A] * 10^(-(pH - pKs))
{
    Rechnung r(f, 2, "c_26_4");
    r.beschrifte(1, zeile_a);
    r.beschrifte(2, zeile_ph);
    r.beschrifte(3, zeile_pks);
    r.beschrifte_ergebnis(zeile_ha);
    const double A = r.lies(1), pH = r.lies(2), pKs = r.lies(3);
    // The negated exponent replaces a division by 10^(pH - pKs): 2 * 10^(-1) = 0.2.
    r.ergebnis(A * std::pow(10.0, -(pH - pKs)));
}

void formel_c_26(Form1_Zalvano& f)
{
    Formel h(f, 3, 4);
    h.nach({"pH", "pKs", "[A]", "[HA]"});
    h.waehle({rechne_c_26_1, rechne_c_26_2, rechne_c_26_3, rechne_c_26_4});
}
