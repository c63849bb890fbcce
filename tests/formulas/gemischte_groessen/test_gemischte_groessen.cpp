// Inputs of very different sizes and roots whose terms cancel, across the formulas that rescale or solve a
// quadratic. The expected texts come from the same expressions evaluated in 80-digit decimal arithmetic.
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

namespace {

const std::string zu_gross = "zu groß";

const std::string stumpf_v = "Pyramidenstumpf regelmäßig dreiseitig - Volumen";
const std::string umkreis = "Dreieck allgemein - Umkreisradius (gegeben: 3 Seiten, Fläche)";
const std::string heron = "Dreieck allgemein - Fläche (gegeben: 3 Seiten)";
const std::string hohlzylinder_v = "Hohlzylinder gerade - Volumen";
const std::string kosinussatz = "Dreieck allgemein - Kosinussatz";
const std::string kegel_am = "Kreiskegel gerade - Mantelfläche";
const std::string kugelsektor_ao = "Kugelausschnitt (Kugelsektor) - Oberfläche";

} // namespace

// A rescaled rerun that over- or underflows itself has no say: the plain result stands, or a rerun at a
// scale between the largest and the smallest length that stays within range.
TEST(GemischteGroessen, SkalierteRechnungZaehltNurOhneEigenenBereichsfehler)
{
    pruefe_faelle({
        // V = sqrt(3) / 12 h (a1² + a1 a2 + a2²) has no real edge: the radicand is negative.
        {mathematik, stumpf_v, 2, {"3", "1e+200", "5"}, undefiniert, true},
        {mathematik, stumpf_v, 2, {"3", "1e+200", "5"}, undefiniert, false},
        {mathematik, stumpf_v, 3, {"1e+200", "4", "5"}, undefiniert, true},
        {mathematik, stumpf_v, 3, {"1e+200", "4", "5"}, undefiniert, false},
        // a = 4 A r / (b c) = 4e320.
        {mathematik, umkreis, 2, {"1e-160", "1e+160", "1e-160", "1e-160"}, zu_gross},
        // s - c = 0 divides by zero.
        {mathematik, heron, 2, {"1e+160", "1e+160", "3", "1e+160"}, undefiniert},
        // a = s - A² / (s (s - b) (s - c)) = 2,666666666666666666...
        {mathematik, heron, 2, {"3", "1e+160", "1e+160", "1e+160"}, "2,6666667", true, 7},
        // h = V / (pi (r2² - r1²)) = 1,5915494309189533...e-156
        {mathematik, hohlzylinder_v, 2, {"5e+244", "1e+200", "1"}, "1,591549e-156", true, 6},
    });
}

// The root whose two terms nearly cancel keeps its digits, and is exactly 0 where they cancel exactly.
TEST(GemischteGroessen, KleinereWurzelOhneAusloeschung)
{
    pruefe_faelle({
        // b = c cos(alpha) + sqrt(a² - c² sin²(alpha)) with a = c: exactly 0.
        {mathematik, kosinussatz, 3, {"3", "128", "3"}, "0,00", true},
        // r = sqrt((sqrt(h^4 + 4 (Am / pi)²) - h²) / 2) = 3,1830988618379067...e-009
        {mathematik, kegel_am, 2, {"1", "", "1e+8"}, "3,183099e-009"},
        // 5 h² - (4 Ao / (pi r) + 2 r) h + (Ao / (pi r))² = 0, the smaller root: 5,0660591821168882...e-026
        {mathematik, kugelsektor_ao, 2, {"1", "", "1e+8"}, "5,066059e-026", false},
    });
}
