// Materialprüfer - Festigkeit: Zug, Zugversuch und Kunststoffe bei Zug, driven through the main window as a
// user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the tensile strength formulas with tables for results, option captions and views,
// followed by a test for labels with Greek letters and one for hostile input. Each formula relates
// three quantities, and each of its three options solves for one of them from the other two. The
// option number therefore fixes the meaning of the two boxes, and the result rows and the view
// rows have to agree on that order. The names are used to open the formulas and must match
// exactly.
const std::string festigkeit = "Materialprüfer - Festigkeit - ";
const std::string zugspannung = festigkeit + "Zug - Zugspannung";
const std::string zul_spannung = festigkeit + "Zug - zulässige Zugspannung";
const std::string zul_kraft = festigkeit + "Zug - zulässige Zugkraft";
const std::string zugfestigkeit = festigkeit + "Zugversuch - Zugfestigkeit";
const std::string dehnung = festigkeit + "Zugversuch - Dehnung";
const std::string bruchdehnung = festigkeit + "Zugversuch - Bruchdehnung";
const std::string einschnuerung = festigkeit + "Zugversuch - Brucheinschnürung";
const std::string emodul = festigkeit + "Zugversuch - Elastizitätsmodul";
const std::string k_zugfestigkeit = festigkeit + "Kunstoffe bei Zug - Zugfestigkeit";
const std::string k_streckspannung = festigkeit + "Kunstoffe bei Zug - Streckspannung";
const std::string k_hoechstdehnung = festigkeit + "Kunstoffe bei Zug - Höchstdehnung";

// Every formula in this list has three options and two input boxes, and the last test passes those
// counts for all of them. A formula with other counts can't simply be added.
const std::vector<std::string> alle = {zugspannung,     zul_spannung,     zul_kraft,       zugfestigkeit,
                                       dehnung,         bruchdehnung,     einschnuerung,   emodul,
                                       k_zugfestigkeit, k_streckspannung, k_hoechstdehnung};

} // namespace

// Stress is F / S, e.g. 1000 / 0,5 = 2000, and the other options rearrange it to 2000 * 0,5 = 1000
// and 1000 / 2000 = 0,50. The permissible stress divides by the safety factor, 360 / 1,5 = 240,
// while the permissible force multiplies stress by area, 150 * 20 = 3000.
TEST(Zug, Ergebnisse)
{
    // The number after true is the count of decimals: 5000 / 250000000 shows 0,00 by default and
    // 0,000020 with six. Much smaller values turn to exponent form, as 1 / 300000000 does. 0 / -5
    // is negative zero in floating point, hence the rows that demand no minus sign. The long row
    // leaves box 2 empty and expects a blank result with icon 101 for the filled box and 102 for
    // the empty one.
    pruefe_faelle({
        {beruf, zugspannung, 1, {"1000", "0,5"}, "2000,00"},
        {beruf, zugspannung, 2, {"2000", "0,5"}, "1000,00"},
        {beruf, zugspannung, 3, {"1000", "2000"}, "0,50"},
        {beruf, zugspannung, 1, {"10", "3"}, "3,33"},
        {beruf, zugspannung, 1, {"0", "5"}, "0,00"},
        {beruf, zugspannung, 1, {"0", "-5"}, "0,00"}, // negative zero: no minus sign
        {beruf, zugspannung, 1, {"0", "-5"}, "0", true, 0},
        {beruf, zugspannung, 1, {"5000", "0,02"}, "250000,00"},
        {beruf, zugspannung, 1, {"1000000000", "0,05"}, "2,000000e+010"},
        {beruf, zugspannung, 3, {"5000", "250000000"}, "0,00"},
        {beruf, zugspannung, 3, {"5000", "250000000"}, "0,000020", true, 6},
        {beruf, zugspannung, 1, {"1000", "0"}, "keine Lösung"},
        {beruf, zugspannung, 1, {"0", "0"}, undefiniert},
        {beruf,
         zugspannung,
         2,
         {"2000", ""},
         "",
         true,
         2,
         2,
         {},
         {},
         Eingabeweg::getippt,
         "",
         {{1, 101}, {2, 102}}},
        {beruf, zul_spannung, 1, {"360", "1,5"}, "240,00"},
        {beruf, zul_spannung, 1, {"235", "1,5"}, "156,67"},
        {beruf, zul_spannung, 2, {"240", "1,5"}, "360,00"},
        {beruf, zul_spannung, 3, {"360", "240"}, "1,50"},
        {beruf, zul_spannung, 3, {"235", "150"}, "1,57"},
        {beruf, zul_spannung, 3, {"235", "150"}, "2", true, 0},
        {beruf, zul_spannung, 1, {"360", "0"}, "keine Lösung"},
        {beruf, zul_kraft, 1, {"150", "20"}, "3000,00"},
        {beruf, zul_kraft, 1, {"120000000", "100"}, "1,200000e+010"},
        {beruf, zul_kraft, 2, {"3000", "20"}, "150,00"},
        {beruf, zul_kraft, 2, {"1", "300000000"}, "3,333333e-009"},
        {beruf, zul_kraft, 3, {"3000", "150"}, "20,00"},
        {beruf, zul_kraft, 3, {"1000", "3"}, "333,33"},
        {beruf, zul_kraft, 1, {"0", "20"}, "0,00"},
    });
}

// Strain and elongation at break are percentages of the starting length: (10,5 - 10) / 10 * 100 =
// 5. Backwards, the length is 10 * (1 + 5 / 100) = 10,5 and the starting length 10,5 / 1,05 = 10.
// Reduction of area runs the other way, (100 - 40) / 100 * 100 = 60, so its starting area is 40 /
// (1 - 0,6) = 100.
TEST(Zugversuch, Ergebnisse)
{
    // Two dehnung rows bracket the change to exponent form: 100000000 against 1 gives 9999999900,
    // still written out, while 200000000 gives about 2e10 and is not. A strain of -100 % makes the
    // divisor 1 + -100 / 100 zero, and so does a reduction of 100 %, hence keine Lösung. The
    // modulus takes strain in percent, so 200000 / 0,1 * 100 = 200000000, and the stress is 210000
    // * 0,2 / 100 = 420.
    pruefe_faelle({
        {beruf, dehnung, 1, {"10,5", "10"}, "5,00"},
        {beruf, dehnung, 1, {"12,34", "12"}, "2,83"},
        {beruf, dehnung, 1, {"9", "10"}, "-10,00"},
        {beruf, dehnung, 1, {"10", "10"}, "0,00"},
        {beruf, dehnung, 1, {"200000000", "1"}, "2,000000e+010"},
        {beruf, dehnung, 1, {"100000000", "1"}, "9999999900,00"},
        {beruf, dehnung, 2, {"5", "10"}, "10,50"},
        {beruf, dehnung, 3, {"10,5", "5"}, "10,00"},
        {beruf, dehnung, 3, {"10", "3"}, "9,71"},
        {beruf, dehnung, 3, {"10", "-100"}, "keine Lösung"},
        {beruf, zugfestigkeit, 1, {"1000", "0,5"}, "2000,00"},
        {beruf, zugfestigkeit, 1, {"45000", "0,25"}, "180000,00"},
        {beruf, zugfestigkeit, 1, {"0", "5"}, "0,00"},
        {beruf, zugfestigkeit, 2, {"2000", "0,5"}, "1000,00"},
        {beruf, zugfestigkeit, 2, {"400000000", "50"}, "2,000000e+010"},
        {beruf, zugfestigkeit, 3, {"1000", "2000"}, "0,50"},
        {beruf, zugfestigkeit, 3, {"1000", "3000"}, "0,33"},
        {beruf, zugfestigkeit, 3, {"1", "300000000"}, "3,333333e-009"},
        {beruf, zugfestigkeit, 1, {"1000", "0"}, "keine Lösung"},
        {beruf, zugfestigkeit, 1, {"0", "0"}, undefiniert},
        {beruf, bruchdehnung, 1, {"60", "50"}, "20,00"},
        {beruf, bruchdehnung, 1, {"50,01", "50"}, "0,02"},
        {beruf, bruchdehnung, 1, {"50", "60"}, "-16,67"},
        {beruf, bruchdehnung, 1, {"50", "50"}, "0,00"},
        {beruf, bruchdehnung, 1, {"100000000", "1"}, "9999999900,00"},
        {beruf, bruchdehnung, 2, {"20", "50"}, "60,00"},
        {beruf, bruchdehnung, 2, {"12,5", "80"}, "90,00"},
        {beruf, bruchdehnung, 2, {"0", "50"}, "50,00"},
        {beruf, bruchdehnung, 3, {"60", "20"}, "50,00"},
        {beruf, bruchdehnung, 3, {"10", "20"}, "8,33"},
        {beruf, bruchdehnung, 3, {"60", "-100"}, "keine Lösung"},
        {beruf, bruchdehnung, 1, {"0", "0"}, undefiniert},
        {beruf, einschnuerung, 1, {"100", "40"}, "60,00"},
        {beruf, einschnuerung, 2, {"40", "60"}, "100,00"},
        {beruf, einschnuerung, 3, {"100", "60"}, "40,00"},
        {beruf, einschnuerung, 1, {"3", "1"}, "66,67"},
        {beruf, einschnuerung, 1, {"3", "1"}, "67", true, 0},
        {beruf, einschnuerung, 1, {"3", "1"}, "66,6667", true, 4},
        {beruf, einschnuerung, 1, {"50", "80"}, "-60,00"},
        {beruf, einschnuerung, 1, {"50", "50"}, "0,00"},
        {beruf, einschnuerung, 1, {"0", "5"}, "keine Lösung"},
        {beruf, einschnuerung, 2, {"40", "100"}, "keine Lösung"},
        {beruf, emodul, 1, {"200000", "0,1"}, "200000000,00"},
        {beruf, emodul, 1, {"210000000", "0,1"}, "2,100000e+011"},
        {beruf, emodul, 2, {"210000", "0,2"}, "420,00"},
        {beruf, emodul, 3, {"420", "210000"}, "0,20"},
        {beruf, emodul, 2, {"210000", "0"}, "0,00"},
        {beruf, emodul, 1, {"200000", "0"}, "keine Lösung"},
        {beruf, emodul, 3, {"420", "0"}, "keine Lösung"},
    });
}

// The first two formulas are force over area again, 1000 / 0,5 = 2000. The maximum strain is a
// percentage of an elongation typed directly, 1,5 / 50 * 100 = 3, and not of two lengths as in the
// tensile test; solving for the length gives 1,5 / 3 * 100 = 50.
TEST(Kunststoffe, Ergebnisse)
{
    // A negative numerator over zero also shows keine Lösung, the same text as a positive one.
    // 0,01 * 0,01 / 100 is 1e-6 and still appears as 0,00, whereas 1e-9 is already in exponent
    // form.
    pruefe_faelle({
        {beruf, k_zugfestigkeit, 1, {"1000", "0,5"}, "2000,00"},
        {beruf, k_zugfestigkeit, 2, {"400", "0,25"}, "100,00"},
        {beruf, k_zugfestigkeit, 3, {"1000", "400"}, "2,50"},
        {beruf, k_zugfestigkeit, 2, {"0", "0,25"}, "0,00"},
        {beruf, k_zugfestigkeit, 1, {"1", "1000000000"}, "1,000000e-009"},
        {beruf, k_zugfestigkeit, 2, {"100000000", "1000"}, "1,000000e+011"},
        {beruf, k_zugfestigkeit, 1, {"1000", "0"}, "keine Lösung"},
        {beruf, k_zugfestigkeit, 1, {"0", "0"}, undefiniert},
        {beruf, k_zugfestigkeit, 3, {"100", "3"}, "33", true, 0},
        {beruf, k_streckspannung, 1, {"1500", "0,5"}, "3000,00"},
        {beruf, k_streckspannung, 2, {"250", "0,4"}, "100,00"},
        {beruf, k_streckspannung, 3, {"900", "400"}, "2,25"},
        {beruf, k_streckspannung, 2, {"250", "0"}, "0,00"},
        {beruf, k_streckspannung, 3, {"900", "0"}, "keine Lösung"},
        {beruf, k_streckspannung, 1, {"200", "3"}, "67", true, 0},
        {beruf, k_hoechstdehnung, 1, {"1,5", "50"}, "3,00"},
        {beruf, k_hoechstdehnung, 2, {"3", "50"}, "1,50"},
        {beruf, k_hoechstdehnung, 3, {"1,5", "3"}, "50,00"},
        {beruf, k_hoechstdehnung, 1, {"-1,5", "50"}, "-3,00"},
        {beruf, k_hoechstdehnung, 1, {"0", "50"}, "0,00"},
        {beruf, k_hoechstdehnung, 2, {"0,01", "0,01"}, "0,00"},
        {beruf, k_hoechstdehnung, 1, {"1000000000", "1"}, "1,000000e+011"},
        {beruf, k_hoechstdehnung, 1, {"1,5", "0"}, "keine Lösung"},
        {beruf, k_hoechstdehnung, 1, {"-1,5", "0"}, "keine Lösung"},
        {beruf, k_hoechstdehnung, 1, {"1", "3"}, "33,3333", true, 4},
    });
}

// The captions contain the Greek letters themselves, unlike the row labels, which leave blanks for
// a separate symbol label. Their order defines the option numbers used in the tables.
TEST(Festigkeit, OptionenMitSymbolbuchstaben)
{
    pruefe_optionen(beruf, zugspannung, {"nach σ", "nach F", "nach S"});
    pruefe_optionen(beruf, zul_spannung, {"nach σzul", "nach R", "nach v"});
    pruefe_optionen(beruf, zul_kraft, {"nach Fzul", "nach σzul", "nach S"});
    pruefe_optionen(beruf, zugfestigkeit, {"nach Rm", "nach Fm", "nach So"});
    pruefe_optionen(beruf, dehnung, {"nach ε", "nach L", "nach Lo"});
    pruefe_optionen(beruf, bruchdehnung, {"nach A", "nach Lu", "nach Lo"});
    pruefe_optionen(beruf, einschnuerung, {"nach Z", "nach So", "nach Su"});
    pruefe_optionen(beruf, emodul, {"nach E", "nach σ", "nach ε"});
    pruefe_optionen(beruf, k_zugfestigkeit, {"nach σm", "nach Fm", "nach So"});
    pruefe_optionen(beruf, k_streckspannung, {"nach σy", "nach Fy", "nach So"});
    pruefe_optionen(beruf, k_hoechstdehnung, {"nach εm", "nach ΔLFm", "nach Lo"});
}

TEST(Festigkeit, Ansichten)
{
    // Labels that begin with three blanks belong to quantities with a Greek letter, which is drawn
    // by its own label in that gap. Removing the blanks would break the comparison.
    const std::string F = "F - Zugkraft ( N )", S = "S - Querschnittsfläche ( m² )",
                      sigma = "   - Zugspannung ( N/ m² )";
    // The permissible stress has two labels because its unit depends on the formula: N/mm² beside
    // the safety factor, N/m² beside the permissible force. No unit factor enters the numbers in
    // either case, as 360 / 1,5 = 240 and 150 * 20 = 3000 show.
    const std::string R = "R - Streckgrenze / Zugfestigkeit des Werkstoff ( N/ mm² )",
                      v = "v - Sicherheitszahl", szul_mm = "   zul - zulässige Zugspannung ( N/ mm² )",
                      szul_m = "   zul - zulässige Zugspannung ( N/ m² )",
                      Fzul = "Fzul - zulässige Zugkraft ( N )";
    const std::string L = "L - Messlänge ( cm )", Lo = "Lo - Anfangsmesslänge ( cm )",
                      eps = "   - Dehnung ( % )";
    const std::string Fm = "Fm - Höchstzugkraft ( N )", So = "So - Anfangsquerschnitt der Probe ( m² )",
                      Rm = "Rm - Zugfestigkeit ( N/ m² )";
    const std::string Lu = "Lu - Messlänge nach dem Bruch ( cm )", A = "A - Bruchdehnung ( % )";
    const std::string Su = "Su - kleinster Querschnitt nach dem Bruch ( m² )",
                      Z = "Z - Brucheinschnürung ( % )";
    const std::string E = "E - Elastizitätsmodul ( N/ m² )";
    const std::string sm = "   m - Zugfestigkeit ( N/ m² )", Fy = "Fy - Streckspannungskraft ( N )",
                      sy = "   y - Streckspannung ( N/ m² )";
    // Lo reads differently for plastics, "Messlänge" instead of "Anfangsmesslänge", so the view
    // rows need a constant of their own for it.
    const std::string dL = "   LFm - Längenänderung bei Höchstkraft ( cm )",
                      em = "   m - Höchstdehnung ( % )", Lo_k = "Lo - Messlänge ( cm )";
    // Builds the eight expected labels from two inputs and the result. The five blanks in between
    // also assert that rows 3 to 7 carry no text left from elsewhere.
    const auto zeilen = [](const std::string& a, const std::string& b, const std::string& erg) {
        return std::vector<std::string>{a, b, "", "", "", "", "", erg};
    };
    // The pattern repeats for each formula: option 1 computes the defined quantity, option 2
    // replaces the first input by it, and option 3 the second. The exception is einschnuerung,
    // whose option 2 has Su first and Z second.
    pruefe_ansichten({
        {beruf, zugspannung, 1, zeilen(F, S, sigma), "e_58_1"},
        {beruf, zugspannung, 2, zeilen(sigma, S, F), "e_58_2"},
        {beruf, zugspannung, 3, zeilen(F, sigma, S), "e_58_3"},
        {beruf, zul_spannung, 1, zeilen(R, v, szul_mm), "e_60_1"},
        {beruf, zul_spannung, 2, zeilen(szul_mm, v, R), "e_60_2"},
        {beruf, zul_spannung, 3, zeilen(R, szul_mm, v), "e_60_3"},
        {beruf, zul_kraft, 1, zeilen(szul_m, S, Fzul), "e_64_1"},
        {beruf, zul_kraft, 2, zeilen(Fzul, S, szul_m), "e_64_2"},
        {beruf, zul_kraft, 3, zeilen(Fzul, szul_m, S), "e_64_3"},
        {beruf, dehnung, 1, zeilen(L, Lo, eps), "e_63_1"},
        {beruf, dehnung, 2, zeilen(eps, Lo, L), "e_63_2"},
        {beruf, dehnung, 3, zeilen(L, eps, Lo), "e_63_3"},
        {beruf, zugfestigkeit, 1, zeilen(Fm, So, Rm), "e_65_1"},
        {beruf, zugfestigkeit, 2, zeilen(Rm, So, Fm), "e_65_2"},
        {beruf, zugfestigkeit, 3, zeilen(Fm, Rm, So), "e_65_3"},
        {beruf, bruchdehnung, 1, zeilen(Lu, Lo, A), "e_66_1"},
        {beruf, bruchdehnung, 2, zeilen(A, Lo, Lu), "e_66_2"},
        {beruf, bruchdehnung, 3, zeilen(Lu, A, Lo), "e_66_3"},
        {beruf, einschnuerung, 1, zeilen(So, Su, Z), "e_67_1"},
        {beruf, einschnuerung, 2, zeilen(Su, Z, So), "e_67_2"},
        {beruf, einschnuerung, 3, zeilen(So, Z, Su), "e_67_3"},
        {beruf, emodul, 1, zeilen(sigma, eps, E), "e_68_1"},
        {beruf, emodul, 2, zeilen(E, eps, sigma), "e_68_2"},
        {beruf, emodul, 3, zeilen(sigma, E, eps), "e_68_3"},
        {beruf, k_zugfestigkeit, 1, zeilen(Fm, So, sm), "e_69_1"},
        {beruf, k_zugfestigkeit, 2, zeilen(sm, So, Fm), "e_69_2"},
        {beruf, k_zugfestigkeit, 3, zeilen(Fm, sm, So), "e_69_3"},
        {beruf, k_streckspannung, 1, zeilen(Fy, So, sy), "e_70_1"},
        {beruf, k_streckspannung, 2, zeilen(sy, So, Fy), "e_70_2"},
        {beruf, k_streckspannung, 3, zeilen(Fy, sy, So), "e_70_3"},
        {beruf, k_hoechstdehnung, 1, zeilen(dL, Lo_k, em), "e_71_1"},
        {beruf, k_hoechstdehnung, 2, zeilen(em, Lo_k, dL), "e_71_2"},
        {beruf, k_hoechstdehnung, 3, zeilen(dL, em, Lo_k), "e_71_3"},
    });
}

TEST(Festigkeit, GriechischeBeschriftungBleibtNachDerEingabe)
{
    // Labels with a Symbol letter are written once after the reset; typing leaves them and the letter.
    Treiber t;
    // Option 3 solves for Lo, so box 1 takes the elongation and box 2 the strain, both with a
    // Greek letter: 1,5 / 3 * 100 = 50. That puts two symbol labels at risk during typing.
    ASSERT_TRUE(bereite_vor(t, {beruf, k_hoechstdehnung, 3, {"1,5", "3"}, "50,00"}));
    EXPECT_EQ(t.beschriftung(2), "   m - Höchstdehnung ( % )");
    // GetDisplayText is compared with the Greek letter as the user sees it.
    EXPECT_EQ(t.fenster().label_symbol_2->GetDisplayText(), "ε");
    EXPECT_EQ(t.fenster().label_symbol_1->GetDisplayText(), "Δ");
    EXPECT_EQ(t.beschriftung(8), "Lo - Messlänge ( cm )");
    // The result Lo has a Latin name written out in its label, so no symbol may stand beside the
    // result row.
    EXPECT_FALSE(t.fenster().label_symbol_ergebnis->GetVisible());
}

TEST(Festigkeit, FeindlicheEingaben)
{
    // 3 and 2 are the option and box counts shared by the whole list.
    for (const std::string& name : alle)
        pruefe_feindliche_eingaben(beruf, name, 3, 2);
}
