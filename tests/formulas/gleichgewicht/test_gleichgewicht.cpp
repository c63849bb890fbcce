// Chemisches Gleichgewicht und Energetik, driven through the main window as a user would.
#include "app/form1_zalvano.h"
#include "pictures/bilddaten.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// These strings are lookup keys, not prose: a case opens its formula by this exact text in the
// chemistry list. A spelling changed here alone makes the formula impossible to open, so copy a
// name as the list has it.
const std::string ph = "Chemisches Gleichgewicht - ph Wert";
const std::string saeure = "Chemisches Gleichgewicht - Säurekonstante";
const std::string base = "Chemisches Gleichgewicht - Basekonstante";
const std::string pks = "Chemisches Gleichgewicht - pKs Wert";
const std::string pkb = "Chemisches Gleichgewicht - pKB Wert";
const std::string pks_pkb = "Chemisches Gleichgewicht - Zusammenhang pKs und pKB Wert";
const std::string puffer = "Chemisches Gleichgewicht - Henderson-Hasselbalch Puffergleichung";
const std::string enthalpie = "Energetik - Molare Reaktionsenthalpie";
const std::string frei = "Energetik - Molare freie Reaktionsenthalpie";
// Runs through the same table of results as the name above and is expected to show the same
// captions and pictures.
const std::string gibbs = "Energetik - Gipps Helmholz Gleichung";
const std::string standard = "Energetik - Molare freie Standartenthalpie";
const std::string hess = "Energetik - Satz von Hess - Änderung der Reaktionsenthalpie";

} // namespace

// Option 1 takes the negative decimal logarithm of row 1 and option 2 raises ten to the negated
// row: 0,01 gives 2,00, and back again 2 gives 0,01. Zero and negative concentrations have no
// logarithm, while a negative pH is valid input for option 2: -1 gives 10,00.
TEST(PhWert, Ergebnisse)
{
    // Tiny results have two forms. With two decimals, 1e-7 from pH 7 still reads "0,00", but 1e-9
    // from pH 9 switches to exponent form. The trailing values of a case are positional: sign,
    // result decimals, input decimals. To let 0,001 through with three input decimals, the last
    // case must also spell out true and 2.
    pruefe_faelle({
        {chemie, ph, 1, {"0,01"}, "2,00"},
        {chemie, ph, 1, {"0,1"}, "1,00"},
        {chemie, ph, 1, {"2"}, "-0,30"},
        {chemie, ph, 1, {"1"}, "0,00"}, // a negative zero takes the zero path
        {chemie, ph, 1, {"0"}, "keine Lösung"},
        {chemie, ph, 1, {"-1"}, undefiniert},
        {chemie, ph, 2, {"2"}, "0,01"},
        {chemie, ph, 2, {"-1"}, "10,00"},
        {chemie, ph, 2, {"7"}, "0,00"},
        {chemie, ph, 2, {"9"}, "1,000000e-009"},
        {chemie, ph, 2, {"2,5"}, "0,00316", true, 5},
        {chemie, ph, 1, {"0,001"}, "keine Lösung"}, // cut to 0,00 before it is read
        {chemie, ph, 1, {"0,001"}, "3,00", true, 2, 3},
    });
}

// Option 1 computes row 1 times row 2 over row 3: 2 * 3 / 4 = 1,50. The other options solve the
// same equation for one factor or the divisor, so their expected values are the inputs of the
// first case. The row order changes with the option: option 2 reads Ks, [HA], [A], hence 1,5 * 4 /
// 3 = 2,00.
TEST(Saeurekonstante, Ergebnisse)
{
    // 0,01 * 0,01 / 0,1 is 0,001, which reads "0,00" with two decimals and "0,0010" with four:
    // fixed-point results keep their trailing zeros. Dividing by zero and 0 / 0 are separate cases
    // but give the same text, as undefiniert is "keine Lösung" too.
    pruefe_faelle({
        {chemie, saeure, 1, {"2", "3", "4"}, "1,50"},
        {chemie, saeure, 2, {"1,5", "4", "3"}, "2,00"},
        {chemie, saeure, 3, {"1,5", "4", "2"}, "3,00"},
        {chemie, saeure, 4, {"2", "3", "1,5"}, "4,00"},
        {chemie, saeure, 1, {"0,01", "0,01", "0,1"}, "0,00"},
        {chemie, saeure, 1, {"0,01", "0,01", "0,1"}, "0,0010", true, 4},
        {chemie, saeure, 1, {"-2", "3", "4"}, "-1,50"},
        {chemie, saeure, 1, {"2", "3", "0"}, "keine Lösung"},
        {chemie, saeure, 1, {"0", "3", "0"}, undefiniert},
    });
}

// The same product over divisor as the acid constant, with [HB] and [OH] in the product and [B] as
// divisor. Negative input is calculated rather than refused: -2 * 3 / 4 = -1,50.
TEST(Basekonstante, Ergebnisse)
{
    // Results are rounded, unlike inputs, which are cut to their decimals: 0,2 * 0,3 / 10 = 0,006
    // reads "0,01" with two decimals and "0,006" with three. By contrast 0,01 * 0,01 / 10 =
    // 0,00001 rounds down to "0,00".
    pruefe_faelle({
        {chemie, base, 1, {"2", "3", "4"}, "1,50"},
        {chemie, base, 2, {"1,5", "4", "3"}, "2,00"},
        {chemie, base, 3, {"1,5", "4", "2"}, "3,00"},
        {chemie, base, 4, {"2", "3", "1,5"}, "4,00"},
        {chemie, base, 1, {"-2", "3", "4"}, "-1,50"},
        {chemie, base, 1, {"0,01", "0,01", "10"}, "0,00"},
        {chemie, base, 1, {"2", "3", "0"}, "keine Lösung"},
        {chemie, base, 1, {"0", "3", "0"}, undefiniert},
        {chemie, base, 1, {"0,2", "0,3", "10"}, "0,01"}, // 0,006 is rounded, not cut
        {chemie, base, 1, {"0,2", "0,3", "10"}, "0,006", true, 3},
    });
}

// Negative decimal logarithm in option 1, its inverse in option 2. Constants above 1 give a
// negative pKs (100 gives -2,00), and exactly 1 must read "0,00" without a minus sign.
TEST(PksWert, Ergebnisse)
{
    // 0,5 goes both ways with different results, which tells the two options apart: -log10(0,5) =
    // 0,301 reads "0,30", and 10^-0,5 = 0,316 reads "0,32".
    pruefe_faelle({
        {chemie, pks, 1, {"0,01"}, "2,00"},
        {chemie, pks, 1, {"0,5"}, "0,30"},
        {chemie, pks, 1, {"100"}, "-2,00"},
        {chemie, pks, 1, {"1"}, "0,00"},
        {chemie, pks, 1, {"0"}, "keine Lösung"},
        {chemie, pks, 1, {"-1"}, undefiniert},
        {chemie, pks, 2, {"2"}, "0,01"},
        {chemie, pks, 2, {"0"}, "1,00"},
        {chemie, pks, 2, {"-1"}, "10,00"},
        {chemie, pks, 2, {"0,5"}, "0,32"},
        {chemie, pks, 2, {"4,75"}, "0,00"},
        {chemie, pks, 2, {"9"}, "1,000000e-009"},
        {chemie, pks, 2, {"3"}, "0,001", true, 3},
        {chemie, pks, 1, {"0,001"}, "keine Lösung"},
        {chemie, pks, 1, {"0,001"}, "3,00", true, 2, 3},
    });
}

// The same pair of inverse functions as for pKs, checked separately because it is a formula of its
// own in the list.
TEST(PkbWert, Ergebnisse)
{
    // 10^-4,75 is about 0,0000177828: ten result decimals show it in fixed point, whereas 10^-5
    // with the default two reads "0,00". It takes a value as small as 10^-9 in this table to bring
    // out the exponent form.
    pruefe_faelle({
        {chemie, pkb, 1, {"0,01"}, "2,00"},
        {chemie, pkb, 1, {"0,5"}, "0,30"},
        {chemie, pkb, 1, {"2"}, "-0,30"},
        {chemie, pkb, 1, {"1"}, "0,00"},
        {chemie, pkb, 1, {"0"}, "keine Lösung"},
        {chemie, pkb, 2, {"2"}, "0,01"},
        {chemie, pkb, 2, {"0"}, "1,00"},
        {chemie, pkb, 2, {"-1"}, "10,00"},
        {chemie, pkb, 2, {"5"}, "0,00"},
        {chemie, pkb, 2, {"9"}, "1,000000e-009"},
        {chemie, pkb, 2, {"4,75"}, "0,0000177828", true, 10},
        {chemie, pkb, 1, {"0,001"}, "keine Lösung"},
        {chemie, pkb, 1, {"0,001"}, "3,00", true, 2, 3},
    });
}

// Options 2 and 3 both subtract the typed value from 14, so 4,75 gives 9,25 either way. Option 1
// is left out because it shows only the basic formula and has no input box. Results are not
// limited to 0 to 14: 20 gives -6,00.
TEST(ZusammenhangPksPkb, Ergebnisse)
{
    // The last two cases probe where large results leave fixed point, and the limits differ by
    // sign. 14 + 9999999990 = 10000000004 is already in exponent form, while 14 - 14294967309 =
    // -14294967295 still has two decimals.
    pruefe_faelle({
        {chemie, pks_pkb, 2, {"4,75"}, "9,25"},
        {chemie, pks_pkb, 3, {"4,75"}, "9,25"},
        {chemie, pks_pkb, 2, {"0"}, "14,00"},
        {chemie, pks_pkb, 3, {"14"}, "0,00"},
        {chemie, pks_pkb, 2, {"20"}, "-6,00"},
        {chemie, pks_pkb, 3, {"-1"}, "15,00"},
        {chemie, pks_pkb, 2, {"13,99"}, "0,01"},
        {chemie, pks_pkb, 2, {"-9999999990"}, "1,000000e+010"},
        {chemie, pks_pkb, 3, {"14294967309"}, "-14294967295,00"}, // the lower bound still has fixed point
    });
}

// Option 1 adds log10([A] / [HA]) to pKs and option 2 subtracts it from pH: with 0,05 and 0,1,
// 4,76 + log10(0,5) = 4,46. Options 3 and 4 undo the logarithm with a power of ten, so a zero
// concentration in row 1 is valid there and gives 0,00.
TEST(Puffergleichung, Ergebnisse)
{
    // Zero in either concentration leaves no finite logarithm, whether it is typed or comes from
    // cutting 0,001. Option 4 multiplies by 10^(pKs - pH): 0,1 * 10^0,76 = 0,575 reads "0,58", and
    // 1 * 10^-10 falls into the exponent form.
    pruefe_faelle({
        {chemie, puffer, 1, {"4,76", "0,1", "0,1"}, "4,76"},
        {chemie, puffer, 1, {"4,76", "1", "0,1"}, "5,76"},
        {chemie, puffer, 1, {"4,76", "0,05", "0,1"}, "4,46"},
        {chemie, puffer, 1, {"4,76", "0,1", "0"}, "keine Lösung"},
        {chemie, puffer, 1, {"4,76", "0", "0,1"}, "keine Lösung"},
        {chemie, puffer, 1, {"4,76", "0,001", "0,1"}, "keine Lösung"}, // row 2 is cut to 0,00
        {chemie, puffer, 2, {"5", "1", "0,1"}, "4,00"},
        {chemie, puffer, 2, {"5", "0,1", "0"}, "keine Lösung"},
        {chemie, puffer, 1, {"4,76", "0", "0"}, undefiniert},
        {chemie, puffer, 3, {"0,1", "5,76", "4,76"}, "1,00"},
        {chemie, puffer, 3, {"0", "5", "4"}, "0,00"},
        {chemie, puffer, 4, {"1", "5,76", "4,76"}, "0,10"},
        {chemie, puffer, 4, {"0,1", "4", "4,76"}, "0,58"},
        {chemie, puffer, 4, {"1", "14", "4"}, "1,000000e-010"},
    });
}

// Option 1 adds the volume work to the inner energy, -100 + 2,5 = -97,50; options 2 and 3 subtract
// to get one of the terms back.
TEST(Reaktionsenthalpie, Ergebnisse)
{
    // Three kinds of large result: 9999999999 + 1 reaches 1e10 and switches to exponent form,
    // -14294967295 - 1 passes the lower limit and does the same, and 1e+308 + 1e+308 exceeds the
    // range of a double and must read "zu groß", not "keine Lösung".
    pruefe_faelle({
        {chemie, enthalpie, 1, {"-100", "2,5"}, "-97,50"},
        {chemie, enthalpie, 1, {"-285,8", "3,7"}, "-282,10"},
        {chemie, enthalpie, 2, {"-97,5", "2,5"}, "-100,00"},
        {chemie, enthalpie, 3, {"-97,5", "-100"}, "2,50"},
        {chemie, enthalpie, 1, {"0", "0"}, "0,00"},
        {chemie, enthalpie, 1, {"9999999999", "1"}, "1,000000e+010"},
        {chemie, enthalpie, 2, {"-14294967295", "1"}, "-1,429497e+010"},
        {chemie, enthalpie, 3, {"0,01", "0"}, "0,01"},
        {chemie, enthalpie, 1, {"1e+308", "1e+308"}, "zu groß"},
    });
}

// The result is RH - T * RS. The first case gives -92200 + 298 * 198,7 = -32987,40; options 2 to 4
// rearrange this, for example T = (-100 + 40,4) / -0,2 = 298.
TEST(FreieReaktionsenthalpie, ErgebnisseUnterBeidenNamen)
{
    // The three leading blanks belong to the expected text: they leave room for the Delta, which
    // sits in a label of its own. Captions are compared exactly, so trimming them fails the test.
    const std::string RH = "   RH - Reaktionsenthalpie ( J/ mol )",
                      RG = "   RG - freie Reaktionsenthalpie ( J/ mol )",
                      RS = "   RS - molare Reaktionsentropie ( J/ K mol )";
    // Both list names must give identical results, so one table runs under each. A case added here
    // therefore tests both entries.
    for (const std::string& name : {frei, gibbs}) {
        pruefe_faelle({
            // ammonia synthesis: -92,2 kJ/mol and -198,7 J/(K mol) at 298 K give -33,0 kJ/mol, typed in J
            {chemie,
             name,
             1,
             {"-92200", "298", "-198,7"},
             "-32987,40",
             true,
             2,
             2,
             {{1, RH}, {3, RS}, {8, RG}}},
            {chemie, name, 1, {"-100", "298", "-0,2"}, "-40,40"},
            {chemie, name, 2, {"-40,4", "298", "-0,2"}, "-100,00"},
            {chemie, name, 3, {"-100", "-40,4", "-0,2"}, "298,00"},
            {chemie, name, 4, {"-100", "-40,4", "298"}, "-0,20"},
            {chemie, name, 2, {"0", "298", "0"}, "0,00"},
            {chemie, name, 3, {"-100", "-40,4", "0"}, "keine Lösung"},
            {chemie, name, 4, {"5", "5", "0"}, undefiniert},
        });
    }
}

// Option 1 computes -R * T * ln(kc): 8,31451 * 298 * ln(10) = 5705,17, negated. Option 2 divides
// by R * ln(kc), so kc = 1 has no solution there although it gives a plain 0,00 in option 1.
// Option 3 is exp(-RG° / (R * T)): 1000 at 300 K gives exp(-0,4009) = 0,6697. The empty strings
// keep the following inputs aligned with their rows.
TEST(FreieStandardenthalpie, Ergebnisse)
{
    // Option 1 holds R in row 1, options 2 and 3 in row 2; that row is left alone.
    pruefe_faelle({
        {chemie,
         standard,
         1,
         {"", "298", "10"},
         "-5705,17",
         true,
         2,
         2,
         {{1, "R - universelle Gaskonstante ( J/ K mol )"},
          {2, "T - Temperatur ( K )"},
          {8, "   RG° - freie Standartenthalpie ( J/ mol )"}}},
        {chemie, standard, 1, {"", "300", "0,5"}, "1728,95"},
        {chemie, standard, 2, {"-5705,17", "", "10"}, "298,00"},
        {chemie, standard, 3, {"-5705,17", "", "298"}, "10,00"},
        {chemie, standard, 3, {"0", "", "298"}, "1,00"},
        {chemie, standard, 1, {"", "298", "1"}, "0,00"},
        {chemie, standard, 1, {"", "298", "0"}, "keine Lösung"},
        {chemie, standard, 1, {"", "298", "-1"}, undefiniert},
        {chemie, standard, 2, {"-5705,17", "", "1"}, "keine Lösung"},
        {chemie, standard, 3, {"1000", "", "0"}, undefiniert}, // infinite exponent: no number, not 0
        {chemie, standard, 3, {"0", "", "0"}, undefiniert},
        {chemie, standard, 3, {"1000", "", "300"}, "0,6697", true, 4},
    });
}

// Option 1 adds the two partial enthalpies, -110,5 - 283 = -393,50; options 2 and 3 subtract the
// known part from the total. Option 4 is a picture without boxes and has its own test.
TEST(SatzVonHess, Ergebnisse)
{
    // The pairs with 0,01 sit on both sides of the fixed-point limits: 9999999999 and -14294967295
    // keep two decimals, and one hundredth further out brings the exponent form. With zero result
    // decimals the comma goes too, so 2 + 3 reads "5".
    pruefe_faelle({
        {chemie, hess, 1, {"-110,5", "-283"}, "-393,50"},
        {chemie, hess, 2, {"-393,5", "-283"}, "-110,50"},
        {chemie, hess, 3, {"-393,5", "-110,5"}, "-283,00"},
        {chemie, hess, 1, {"1,25", "-1,25"}, "0,00"},
        {chemie, hess, 1, {"9999999999", "0"}, "9999999999,00"},
        {chemie, hess, 1, {"9999999999", "0,01"}, "1,000000e+010"},
        {chemie, hess, 2, {"-14294967295", "0"}, "-14294967295,00"},
        {chemie, hess, 2, {"-14294967295", "0,01"}, "-1,429497e+010"},
        {chemie, hess, 1, {"2", "3"}, "5", true, 0},
    });
}

namespace {

// One option's expected look, as this group checks it: besides the captions it pins down which
// rows carry a Delta and the exact picture id.
struct Ansicht
{
    std::string formel;
    int option;
    std::vector<std::string> zeilen; // captions of rows 1 to 7, then the result row; "" when hidden
    // One digit per row, with 8 for the result row; an empty string means that no row may show a
    // Delta.
    std::string deltas;              // rows whose caption carries the Delta, e.g. "18"
    std::string bild;
};

} // namespace

TEST(GleichgewichtUndEnergetik, BeschriftungenDeltasUndBilderJeOption)
{
    // The unit is kept apart because the same concentration appears with it in the pH formula and
    // without it in the acid constant.
    const std::string h3o = "[H³O] - Konzentration der Oxoniumionen", mol = " ( mol/ l )";
    const std::string phw = "pH - ph Wert", A = "[A] - Konzentration der Base",
                      HA = "[HA] - Konzentration der Säure";
    const std::string Ks = "Ks - Säurekonstante", pKs = "pKs - pKs Wert";
    const std::string HB = "[HB] - Konzentration der Säure", OH = "[OH] - Konzentration der Hydroxidionen",
                      B = "[B] - Konzentration der Base", KB = "KB - Basekonstante", pKB = "pKB - pKB Wert";
    // Delta captions: two blanks for the letter, then the text with its own leading blank.
    const std::string RH = "   RH - Reaktionsenthalpie", U = "   U - Änderung der inneren Energie",
                      pV = "p*V - Volumenarbeit";
    // Gibbs-Helmholtz in J/mol and J/(K mol), as R fixes them in the free standard enthalpy.
    const std::string RHm = "   RH - Reaktionsenthalpie ( J/ mol )",
                      RG = "   RG - freie Reaktionsenthalpie ( J/ mol )",
                      RS = "   RS - molare Reaktionsentropie ( J/ K mol )",
                      T = "T - Reaktionstemperatur ( K )";
    const std::string R = "R - universelle Gaskonstante ( J/ K mol )", Tt = "T - Temperatur ( K )",
                      kc = "kc - Gleichgewichtskonstante",
                      RG0 = "   RG° - freie Standartenthalpie ( J/ mol )";
    const std::string RH1 = "   RH1 - Reaktionsenthalpie", RH2 = "   RH2 - Reaktionsenthalpie",
                      RH3 = "   RH3 - Reaktionsenthalpie";
    // Stays empty: it fills the places of hidden rows so that each list keeps its eight entries
    // and the result caption stays last.
    const std::string x;
    // When the solved quantity changes, its caption moves to the result row and the former result
    // moves into an input row. For the enthalpies the Delta digits move along: "18" for options 1
    // and 2, but "12" for option 3, whose result p*V has none. Picture options expect eight empty
    // captions.
    const std::vector<Ansicht> faelle = {
        {ph, 1, {h3o + mol, x, x, x, x, x, x, phw}, "", "c_20_1"},
        {ph, 2, {phw, x, x, x, x, x, x, h3o + mol}, "", "c_20_2"},
        {saeure, 1, {h3o, A, HA, x, x, x, x, Ks}, "", "c_21_1"},
        {saeure, 2, {Ks, HA, A, x, x, x, x, h3o}, "", "c_21_2"},
        {saeure, 3, {Ks, HA, h3o, x, x, x, x, A}, "", "c_21_3"},
        {saeure, 4, {h3o, A, Ks, x, x, x, x, HA}, "", "c_21_4"},
        {saeure, 5, {x, x, x, x, x, x, x, x}, "", "c_21_bild"},
        {base, 1, {HB, OH, B, x, x, x, x, KB}, "", "c_22_1"},
        {base, 2, {KB, B, OH, x, x, x, x, HB}, "", "c_22_2"},
        {base, 3, {KB, B, HB, x, x, x, x, OH}, "", "c_22_3"},
        {base, 4, {HB, OH, KB, x, x, x, x, B}, "", "c_22_4"},
        {base, 5, {x, x, x, x, x, x, x, x}, "", "c_22_bild"},
        {pks, 1, {Ks, x, x, x, x, x, x, pKs}, "", "c_23_1"},
        {pks, 2, {pKs, x, x, x, x, x, x, Ks}, "", "c_23_2"},
        {pkb, 1, {KB, x, x, x, x, x, x, pKB}, "", "c_24_1"},
        {pkb, 2, {pKB, x, x, x, x, x, x, KB}, "", "c_24_2"},
        {pks_pkb, 1, {"Berechnung nur nach Umformung ! ", x, x, x, x, x, x, x}, "", "c_25_1"},
        {pks_pkb, 2, {pKB, x, x, x, x, x, x, pKs}, "", "c_25_2"},
        {pks_pkb, 3, {pKs, x, x, x, x, x, x, pKB}, "", "c_25_3"},
        {puffer, 1, {pKs, A, HA, x, x, x, x, phw}, "", "c_26_1"},
        {puffer, 2, {phw, A, HA, x, x, x, x, pKs}, "", "c_26_2"},
        {puffer, 3, {HA, phw, pKs, x, x, x, x, A}, "", "c_26_3"},
        {puffer, 4, {A, phw, pKs, x, x, x, x, HA}, "", "c_26_4"},
        {enthalpie, 1, {U, pV, x, x, x, x, x, RH}, "18", "c_28_1"},
        {enthalpie, 2, {RH, pV, x, x, x, x, x, U}, "18", "c_28_2"},
        {enthalpie, 3, {RH, U, x, x, x, x, x, pV}, "12", "c_28_3"},
        {frei, 1, {RHm, T, RS, x, x, x, x, RG}, "138", "c_29_1"},
        {frei, 2, {RG, T, RS, x, x, x, x, RHm}, "138", "c_29_2"},
        {frei, 3, {RHm, RG, RS, x, x, x, x, T}, "123", "c_29_3"},
        {frei, 4, {RHm, RG, T, x, x, x, x, RS}, "128", "c_29_4"},
        {gibbs, 3, {RHm, RG, RS, x, x, x, x, T}, "123", "c_29_3"},
        {standard, 1, {R, Tt, kc, x, x, x, x, RG0}, "8", "c_30_1"},
        {standard, 2, {RG0, R, kc, x, x, x, x, Tt}, "1", "c_30_2"},
        {standard, 3, {RG0, R, Tt, x, x, x, x, kc}, "1", "c_30_3"},
        {hess, 1, {RH2, RH3, x, x, x, x, x, RH1}, "128", "c_31_1"},
        {hess, 2, {RH1, RH3, x, x, x, x, x, RH2}, "128", "c_31_2"},
        {hess, 3, {RH1, RH2, x, x, x, x, x, RH3}, "128", "c_31_3"},
        {hess, 4, {x, x, x, x, x, x, x, x}, "", "c_31_bild"},
    };
    // Each entry gets its own window, so nothing left over from the previous option can satisfy or
    // spoil a check.
    for (const Ansicht& a : faelle) {
        SCOPED_TRACE(a.formel + " option " + std::to_string(a.option));
        Treiber t;
        // A failed ASSERT leaves the whole test, so the entries after a formula that cannot be
        // opened are not checked.
        ASSERT_TRUE(t.oeffne(3, a.formel));
        // Option 1 is checked as the formula opens, without a click, so this covers the opening
        // state as well.
        if (a.option != 1) t.option(a.option);
        // Rows count from 1 and the list from 0: row 8, the result, is entry 7.
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(t.beschriftung(k), a.zeilen[static_cast<size_t>(k - 1)]) << k;
        Form1_Zalvano& f = t.fenster();
        for (int k = 1; k <= 8; ++k) {
            // Turns the row number into its digit and looks for it: with "138", row 3 is found and
            // must show the letter, row 2 is not and must hide it. This works only for
            // single-digit rows.
            const bool delta = a.deltas.find(static_cast<char>('0' + k)) != std::string::npos;
            // Visibility and text are checked separately, so a hidden label that still holds its
            // letter also fails.
            EXPECT_EQ(f.symbollabel(k)->GetVisible(), delta) << k;
            EXPECT_EQ(f.symbollabel(k)->GetText(), delta ? "D" : "") << k;
        }
        EXPECT_EQ(gezeigtes_bild(f), a.bild);
        // A matching id does not prove that there is a picture behind it, so its existence is
        // checked as well.
        EXPECT_TRUE(gibt_es_bild(gezeigtes_bild(f))) << gezeigtes_bild(f);
    }
}

// The Energetik options name their result with its delta in front ("nach ΔRH"); the others carry no Greek
// letter.
TEST(GleichgewichtUndEnergetik, Optionsbeschriftungen)
{
    // The option texts are listed in button order, with the Delta written inside the text as the
    // window shows it.
    const std::vector<std::pair<std::string, std::vector<std::string>>> faelle = {
        {ph, {"nach pH", "nach [H³O]"}},
        {saeure, {"nach Ks", "nach [H³O]", "nach [A]", "nach [HA]", "Bild"}},
        {base, {"nach KB", "nach [HB]", "nach [OH]", "nach [B]", "Bild"}},
        {pks, {"nach pKs", "nach Ks"}},
        {pkb, {"nach pKB", "nach KB"}},
        {pks_pkb, {"Grundformel", "nach pKs", "nach pKB"}},
        {puffer, {"nach pH", "nach pKs", "nach [A]", "nach [HA]"}},
        {enthalpie, {"nach ΔRH", "nach ΔU", "nach p*V"}},
        {frei, {"nach ΔRG", "nach ΔRH", "nach T", "nach ΔRS"}},
        {gibbs, {"nach ΔRG", "nach ΔRH", "nach T", "nach ΔRS"}},
        {standard, {"nach ΔRG°", "nach T", "nach kc"}},
        {hess, {"nach ΔRH1", "nach ΔRH2", "nach ΔRH3", "Bild"}},
    };
    for (const auto& [name, optionen] : faelle) {
        SCOPED_TRACE(name);
        Treiber t;
        ASSERT_TRUE(t.oeffne(3, name));
        Form1_Zalvano& f = t.fenster();
        // The loop variable hides the function of the same name; the leading :: reaches the
        // function that reads the captions from the window.
        EXPECT_EQ(::optionen(t), optionen);
        // Goes through all 15 button places, so a button left visible beyond the formula's own
        // options is caught.
        for (int k = 1; k <= 15; ++k) {
            const bool da = k <= static_cast<int>(optionen.size());
            EXPECT_EQ(f.optionsbutton(k)->GetVisible(), da) << k;
            // The test for da comes first and keeps the index within the list when k exceeds the
            // number of options. "nach ΔU" expects a letter label; "nach T" and "Bild" do not.
            const bool delta = da && optionen[static_cast<size_t>(k - 1)].starts_with("nach Δ");
            EXPECT_EQ(f.optionssymbol(k)->GetVisible(), delta) << k;
            if (delta) {
                EXPECT_EQ(f.optionssymbol(k)->GetDisplayText(), "Δ") << k;
            }
        }
    }
}

// Opening alone must show one empty row marked with the empty icon, no result and no second box.
TEST(PhWert, OeffnenZeigtLeereZeileMitRotemKreuz)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(3, ph));
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(f.anzahl_parameterzeilen, 1);
    EXPECT_EQ(f.eingabemodus, 4);
    EXPECT_EQ(t.text(1), "");
    EXPECT_EQ(f.parametericon(1)->GetIcon(), 102);
    EXPECT_EQ(t.ergebnis(), "");
    EXPECT_FALSE(f.parameterbox(2)->GetVisible());
}

TEST(PhWert, AndereOptionLeertFelderUndTauschtBeschriftungen)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(3, ph));
    t.tippe(1, "0,01");
    // Makes sure there is a result to lose; otherwise the empty texts after the switch would prove
    // nothing.
    ASSERT_EQ(t.ergebnis(), "2,00");
    t.option(2);
    EXPECT_EQ(t.text(1), "");
    EXPECT_EQ(t.ergebnis(), "");
    EXPECT_EQ(t.beschriftung(1), "pH - ph Wert");
    EXPECT_EQ(t.beschriftung(8), "[H³O] - Konzentration der Oxoniumionen ( mol/ l )");
    EXPECT_EQ(t.bild(), "c_20_2");
    EXPECT_EQ(t.fenster().parametericon(1)->GetIcon(), 102);
}

// A missing input suppresses the result text but not the calculation, and the display must follow
// in both directions when the row is filled and emptied again.
TEST(Saeurekonstante, LeereZeileZeigtRotesKreuzUndKeinErgebnis)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(3, saeure));
    // Rows 1 and 3 are typed and row 2 is skipped, so the gap lies between two valid rows and only
    // its own icon may show it.
    t.tippe(1, "2");
    t.tippe(3, "4");
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(f.parametericon(1)->GetIcon(), 101);
    EXPECT_EQ(f.parametericon(2)->GetIcon(), 102);
    EXPECT_EQ(f.parametericon(3)->GetIcon(), 101);
    EXPECT_EQ(t.ergebnis(), "");
    EXPECT_EQ(f.ergebniswert, 0.0); // row 2 read as 0, the value is stored anyway
    // Completes 2 * 3 / 4 = 1,50; emptying the row afterwards must remove this result instead of
    // leaving it on screen.
    t.tippe(2, "3");
    EXPECT_EQ(t.ergebnis(), "1,50");
    t.leere(2);
    EXPECT_EQ(f.parametericon(2)->GetIcon(), 102);
    EXPECT_EQ(t.ergebnis(), "");
}

TEST(Saeurekonstante, BildZeigtKeineZeileUndDanachKommenDieZeilenLeerZurueck)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(3, saeure));
    // Gives row 1 a content that must be gone when the rows come back.
    t.tippe(1, "2");
    t.option(5);
    Form1_Zalvano& f = t.fenster();
    for (int k = 1; k <= 7; ++k) {
        EXPECT_FALSE(f.parameterbox(k)->GetVisible()) << k;
        EXPECT_FALSE(f.parametericon(k)->GetVisible()) << k;
        // Hidden boxes must not be locked either, or the next option could show a row that takes
        // no input.
        EXPECT_FALSE(f.parameterbox(k)->GetReadOnly()) << k;
    }
    EXPECT_FALSE(f.textb_ergebnis->GetVisible());
    EXPECT_FALSE(f.label_ergebnis_2->GetVisible());
    t.option(3);
    // Option 3 uses rows 1 to 3, and row 1 must be empty: the 2 typed before the picture option
    // may not reappear.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(f.parameterbox(k)->GetVisible()) << k;
        EXPECT_EQ(t.text(k), "") << k;
        EXPECT_EQ(f.parametericon(k)->GetIcon(), 102) << k;
    }
    EXPECT_TRUE(f.textb_ergebnis->GetVisible());
}

// The basic formula uses the caption of row 1 for its notice while box, icon and result stay
// hidden. Choosing option 2 must bring them back in working order, which the typed 4,75 proves
// with 14 - 4,75 = 9,25.
TEST(ZusammenhangPksPkb, GrundformelZeigtNurBildUndHinweis)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(3, pks_pkb));
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(gezeigtes_bild(f), "c_25_1");
    EXPECT_EQ(t.beschriftung(1), "Berechnung nur nach Umformung ! ");
    EXPECT_FALSE(f.parameterbox(1)->GetVisible());
    EXPECT_FALSE(f.parametericon(1)->GetVisible());
    EXPECT_FALSE(f.textb_ergebnis->GetVisible());
    EXPECT_FALSE(f.label_ergebnis_2->GetVisible());
    t.option(2);
    EXPECT_TRUE(f.parameterbox(1)->GetVisible());
    EXPECT_TRUE(f.textb_ergebnis->GetVisible());
    EXPECT_EQ(f.parametericon(1)->GetIcon(), 102);
    t.tippe(1, "4,75");
    EXPECT_EQ(t.ergebnis(), "9,25");
}

// Follows the letter labels within one window, where a label could stay on from the option before;
// the table of views opens a new window per option and cannot show that.
TEST(Reaktionsenthalpie, DeltaWandertMitDerOption)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(3, enthalpie));
    Form1_Zalvano& f = t.fenster();
    EXPECT_TRUE(f.label_symbol_ergebnis->GetVisible());
    EXPECT_FALSE(f.label_symbol_2->GetVisible());
    t.option(3);
    EXPECT_FALSE(f.label_symbol_ergebnis->GetVisible());
    EXPECT_EQ(t.beschriftung(8), "p*V - Volumenarbeit");
    EXPECT_TRUE(f.label_symbol_1->GetVisible());
    EXPECT_TRUE(f.label_symbol_2->GetVisible());
    // Going back to option 1 must hide the letter in row 2 again and restore the one at the
    // result.
    t.option(1);
    EXPECT_TRUE(f.label_symbol_1->GetVisible());
    EXPECT_FALSE(f.label_symbol_2->GetVisible());
    EXPECT_TRUE(f.label_symbol_ergebnis->GetVisible());
}

// The gas constant changes its row with the option, and its lock must move with it.
TEST(FreieStandardenthalpie, GaskonstanteStehtSchreibgeschuetztInIhrerZeile)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(3, standard));
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(t.text(1), "8,314510");
    EXPECT_TRUE(f.parameterbox(1)->GetReadOnly());
    EXPECT_EQ(f.parametericon(1)->GetIcon(), 101);
    EXPECT_EQ(f.parametericon(2)->GetIcon(), 102);
    EXPECT_EQ(f.parametericon(3)->GetIcon(), 102);
    t.option(2);
    // The row that held the constant must become an ordinary empty, editable one; a leftover lock
    // would block the input of RG°.
    EXPECT_EQ(t.text(1), "");
    EXPECT_FALSE(f.parameterbox(1)->GetReadOnly());
    EXPECT_EQ(t.text(2), "8,314510");
    EXPECT_TRUE(f.parameterbox(2)->GetReadOnly());
    // The shown value is not cut, whatever the input decimals.
    t.einstellung("KOMMA", "parameter", "1");
    // Typed after the setting is changed, so that the single input decimal applies to these keys.
    t.tippe(1, "-5705,17");
    t.tippe(3, "10");
    EXPECT_EQ(t.text(2), "8,314510");
    // Cut, not rounded: -5705,17 would round to -5705,2.
    EXPECT_EQ(t.text(1), "-5705,1");
}

TEST(SatzVonHess, BildBlendetZeilenAusUndBehaeltDenErgebniswert)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(3, hess));
    t.tippe(1, "2");
    t.tippe(2, "3");
    Form1_Zalvano& f = t.fenster();
    // The number 2 + 3 must be stored before the picture option is chosen, so that the last check
    // can show it was kept.
    ASSERT_EQ(f.ergebniswert, 5.0);
    t.option(4);
    EXPECT_EQ(gezeigtes_bild(f), "c_31_bild");
    EXPECT_FALSE(f.parameterbox(1)->GetVisible());
    EXPECT_FALSE(f.parameterbox(2)->GetVisible());
    EXPECT_FALSE(f.textb_ergebnis->GetVisible());
    for (int k = 1; k <= 8; ++k)
        EXPECT_FALSE(f.symbollabel(k)->GetVisible()) << k;
    // Hiding the result box does not reset the stored number behind it.
    EXPECT_EQ(f.ergebniswert, 5.0);
}
