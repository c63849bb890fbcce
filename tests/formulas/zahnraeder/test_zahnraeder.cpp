// Maschinenbau - Zahnradmaße, driven through the main window as a user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the gear formulas through tables: a case names area, formula, option, the box texts from
// row 1 down and the result text expected, and the shared helpers take lists of such cases. An
// option number stands both for a place in the list of option buttons and for one order of the
// input rows, so the calculation, view and option tests have to agree with each other. The formula
// names are built from this prefix; objects of one source file are initialised in order of
// definition, so it must stay above them.
const std::string zr = "Maschinenbau - Zahnradmaße - ";
const std::string modul = zr + "außenverzahnter Stirnräder - Module";
const std::string zaehnezahl = zr + "außenverzahnter Stirnräder - Zähnezahl";
const std::string teilung = zr + "außenverzahnter Stirnräder - Teilung";
const std::string zahnhoehe = zr + "außenverzahnter Stirnräder - Zahnhöhe";
const std::string kopf_aussen = zr + "außenverzahnter Stirnräder - Kopfkreis";
const std::string fuss_aussen = zr + "außenverzahnter Stirnräder - Fusskreis";
const std::string kopf_innen = zr + "innenverzahnter Stirnräder - Kopfkreis";
const std::string fuss_innen = zr + "innenverzahnter Stirnräder - Fusskreis";
const std::string achs_aussen = zr + "Achsabstand - außenliegendes Gegenrad";
const std::string achs_innen = zr + "Achsabstand - innenliegendes Gegenrad";

// Label texts for the view test. One constant serves a quantity wherever it appears, as an input
// row in one option and as the result in another, so a changed label has to be changed here just
// once.
const std::string m = "m - Modul";
const std::string z = "z - Anzahl der Zähne";
const std::string d = "d - Teilkreisdurchmesser ( mm )";
const std::string da = "da - Kopfkreisdurchmesser ( mm )";
const std::string df = "df - Fusskreisdurchmesser ( mm )";
const std::string c = "c - Kopfspiel ( mm )";
const std::string h = "h - Zahnhöhe ( mm )";
const std::string p = "p - Zahnteilung";
// The leading blanks belong to the expected text. The sign itself sits in a separate symbol label,
// which PiZeileWechseltMitDerOption checks.
const std::string pi = "   - Pi";
const std::string d1 = "d1 - Teilkreisdurchmesser ( mm )";
const std::string d2 = "d2 - Teilkreisdurchmesser ( mm )";
const std::string a = "a - Achsabstand ( mm )";

} // namespace

TEST(Zahnradmasse, ModulUndZaehnezahl)
{
    // The first formula is m = d / z, here 100 / 40 = 2,50. The second is z = da / m - 2: 84 / 2 -
    // 2 = 40, and 85 gives 40,50, so a tooth count is not forced to a whole number. With m = 0 the
    // outcome depends on da: 84 / 0 has no solution, 0 / 0 is undefined. The row with "12,345"
    // expects box 1 to be cut to "12,34"; the result is 12,34 as well, because typed rows are cut
    // before the formula reads them.
    pruefe_faelle({
        {beruf, modul, 1, {"100", "40"}, "2,50"},
        {beruf, modul, 2, {"2,5", "40"}, "100,00"},
        {beruf, modul, 3, {"100", "3"}, "33,33"},
        {beruf, modul, 1, {"0", "40"}, "0,00"},
        {beruf, modul, 1, {"0", "40"}, "0", true, 0},
        {beruf, modul, 2, {"100000", "100000"}, "1,000000e+010"},
        {beruf, modul, 1, {"1", "1000000000"}, "1,000000e-009"},
        {beruf, modul, 1, {"12,345", "1"}, "12,34", true, 2, 2, {}, {{1, "12,34"}}},
        {beruf, zaehnezahl, 1, {"84", "2"}, "40,00"},
        {beruf, zaehnezahl, 2, {"40", "2"}, "84,00"},
        {beruf, zaehnezahl, 3, {"84", "40"}, "2,00"},
        {beruf, zaehnezahl, 1, {"85", "2"}, "40,50"},
        {beruf, zaehnezahl, 1, {"0", "2"}, "-2,00"},
        {beruf, zaehnezahl, 3, {"0", "40"}, "0,00"},
        {beruf, zaehnezahl, 1, {"84", "0"}, "keine Lösung"},
        {beruf, zaehnezahl, 1, {"0", "0"}, undefiniert},
    });
}

TEST(Zahnradmasse, TeilungMitPiZeile)
{
    // The empty string marks the row that the program fills with pi. The case with six decimals
    // shows that the formula does not read pi back from its box: the twelve decimals there would
    // give 3141592,653589, while the full constant gives 3141592,653590. Setting the decimals to 0
    // shortens the result to "6" but leaves the pi row whole.
    pruefe_faelle({
        {beruf, teilung, 1, {"", "2"}, "6,28", true, 2, 2, {}, {{1, "3,141592653589"}}},
        {beruf, teilung, 2, {"10", ""}, "3,18", true, 2, 2, {}, {{2, "3,141592653589"}}},
        {beruf, teilung, 2, {"6,28", ""}, "2,00"},
        {beruf, teilung, 1, {"", "-1"}, "-3,14"},
        {beruf, teilung, 1, {"", "4000000000"}, "1,256637e+010"},
        {beruf, teilung, 1, {"", "1000000"}, "3141592,653590", true, 6},
        {beruf, teilung, 1, {"", "2"}, "6", true, 0, 0, {}, {{1, "3,141592653589"}}},
    });
}

TEST(Zahnradmasse, PiZeileWechseltMitDerOption)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(beruf, teilung));
    EXPECT_TRUE(t.fenster().parameterbox(1)->GetReadOnly());
    EXPECT_EQ(t.fenster().parametericon(1)->GetIcon(), 101);
    EXPECT_EQ(t.fenster().symbollabel(1)->GetText(), "p");
    // Pi moves from row 1 to row 2 here. Row 1 must become writable and empty again, otherwise p
    // could not be typed and the old pi text would be read as input.
    t.option(2);
    EXPECT_FALSE(t.fenster().parameterbox(1)->GetReadOnly());
    EXPECT_EQ(t.text(1), "");
    EXPECT_TRUE(t.fenster().parameterbox(2)->GetReadOnly());
    EXPECT_EQ(t.text(2), "3,141592653589");
    EXPECT_FALSE(t.fenster().symbollabel(1)->GetVisible());
    EXPECT_EQ(t.fenster().symbollabel(2)->GetText(), "p");
}

TEST(Zahnradmasse, ZahnhoeheUndKopfkreise)
{
    // Tooth height is h = 2 * m + c, so 2 * 2 + 0,5 = 4,50. The tip circle is da = d + 2 * m
    // outside and d - 2 * m inside. Option 3 therefore swaps its rows: outside it takes da, then
    // d, inside d, then da, and both give 2,50 for the larger value first. Reversed sizes yield a
    // negative module, not an error.
    pruefe_faelle({
        {beruf, zahnhoehe, 1, {"2", "0,5"}, "4,50"},
        {beruf, zahnhoehe, 2, {"4,5", "0,5"}, "2,00"},
        {beruf, zahnhoehe, 3, {"4,5", "2"}, "0,50"},
        {beruf, zahnhoehe, 3, {"3", "2"}, "-1,00"},
        {beruf, zahnhoehe, 2, {"0,5", "0,5"}, "0,00"},
        {beruf, kopf_aussen, 1, {"100", "2,5"}, "105,00"},
        {beruf, kopf_aussen, 2, {"105", "2,5"}, "100,00"},
        {beruf, kopf_aussen, 3, {"105", "100"}, "2,50"},
        {beruf, kopf_aussen, 3, {"100", "105"}, "-2,50"},
        {beruf, kopf_aussen, 3, {"100", "100"}, "0,00"},
        {beruf, kopf_innen, 1, {"100", "2,5"}, "95,00"},
        {beruf, kopf_innen, 2, {"95", "2,5"}, "100,00"},
        {beruf, kopf_innen, 3, {"100", "95"}, "2,50"},
        {beruf, kopf_innen, 3, {"95", "100"}, "-2,50"},
        {beruf, kopf_innen, 3, {"95", "95"}, "0,00"},
    });
}

TEST(Zahnradmasse, Fusskreise)
{
    // Outside df = d - 2 * (m + c), so 80 - 2 * 2,5 = 75; inside the sum is added and gives 85.
    // Options 3 and 4 keep d in row 1 and df in row 2 for both kinds, unlike the tip circles, so
    // the sign of the difference turns within the formula.
    pruefe_faelle({
        {beruf, fuss_aussen, 1, {"80", "2", "0,5"}, "75,00"},
        {beruf, fuss_aussen, 2, {"75", "2", "0,5"}, "80,00"},
        {beruf, fuss_aussen, 3, {"80", "75", "0,5"}, "2,00"},
        {beruf, fuss_aussen, 4, {"80", "75", "2"}, "0,50"},
        {beruf, fuss_aussen, 3, {"75", "80", "0,5"}, "-3,00"},
        {beruf, fuss_aussen, 4, {"80", "75", "2,5"}, "0,00"},
        {beruf, fuss_innen, 1, {"80", "2", "0,5"}, "85,00"},
        {beruf, fuss_innen, 2, {"85", "2", "0,5"}, "80,00"},
        {beruf, fuss_innen, 3, {"80", "85", "0,5"}, "2,00"},
        {beruf, fuss_innen, 4, {"80", "85", "2"}, "0,50"},
        {beruf, fuss_innen, 3, {"85", "80", "0,5"}, "-3,00"},
        {beruf, fuss_innen, 4, {"80", "85", "2,5"}, "0,00"},
    });
}

TEST(Zahnradmasse, Achsabstand)
{
    // Outside a = (d1 + d2) / 2, inside a = (d2 - d1) / 2. For the inner wheel, 120 and 40 give
    // 40,00 in options 1 and 2 alike; the pair 60 and 40 tells them apart, since option 2 computes
    // 60 - 2 * 40 = -20 where option 1 would give 10.
    pruefe_faelle({
        {beruf, achs_aussen, 1, {"40", "80"}, "60,00"},
        {beruf, achs_aussen, 2, {"60", "80"}, "40,00"},
        {beruf, achs_aussen, 3, {"60", "40"}, "80,00"},
        {beruf, achs_aussen, 2, {"30", "80"}, "-20,00"},
        {beruf, achs_aussen, 1, {"40,5", "80"}, "60,25"},
        {beruf, achs_aussen, 1, {"0", "0"}, "0,00"},
        {beruf, achs_innen, 1, {"120", "40"}, "40,00"},
        {beruf, achs_innen, 2, {"120", "40"}, "40,00"},
        {beruf, achs_innen, 3, {"40", "40"}, "120,00"},
        {beruf, achs_innen, 1, {"40", "120"}, "-40,00"},
        {beruf, achs_innen, 2, {"60", "40"}, "-20,00"},
        {beruf, achs_innen, 1, {"50", "50"}, "0,00"},
    });
}

TEST(Zahnradmasse, Ansichten)
{
    // The list of eight texts holds seven parameter rows and then the result label. Its row order
    // is the one the calculation cases above rely on when they list their inputs.
    pruefe_ansichten({
        {beruf, modul, 1, {d, z, "", "", "", "", "", m}, "e_107_1"},
        {beruf, modul, 2, {m, z, "", "", "", "", "", d}, "e_107_2"},
        {beruf, modul, 3, {d, m, "", "", "", "", "", z}, "e_107_3"},
        {beruf, zaehnezahl, 1, {da, m, "", "", "", "", "", z}, "e_108_1"},
        {beruf, zaehnezahl, 2, {z, m, "", "", "", "", "", da}, "e_108_2"},
        {beruf, zaehnezahl, 3, {da, z, "", "", "", "", "", m}, "e_108_3"},
        {beruf, teilung, 1, {pi, m, "", "", "", "", "", p}, "e_109_1"},
        {beruf, teilung, 2, {p, pi, "", "", "", "", "", m}, "e_109_2"},
        {beruf, zahnhoehe, 1, {m, c, "", "", "", "", "", h}, "e_110_1"},
        {beruf, zahnhoehe, 2, {h, c, "", "", "", "", "", m}, "e_110_2"},
        {beruf, zahnhoehe, 3, {h, m, "", "", "", "", "", c}, "e_110_3"},
        {beruf, kopf_aussen, 1, {d, m, "", "", "", "", "", da}, "e_111_1"},
        {beruf, kopf_aussen, 3, {da, d, "", "", "", "", "", m}, "e_111_3"},
        {beruf, fuss_aussen, 1, {d, m, c, "", "", "", "", df}, "e_112_1"},
        {beruf, fuss_aussen, 2, {df, m, c, "", "", "", "", d}, "e_112_2"},
        {beruf, fuss_aussen, 3, {d, df, c, "", "", "", "", m}, "e_112_3"},
        {beruf, fuss_aussen, 4, {d, df, m, "", "", "", "", c}, "e_112_4"},
        {beruf, kopf_innen, 2, {da, m, "", "", "", "", "", d}, "e_113_2"},
        {beruf, kopf_innen, 3, {d, da, "", "", "", "", "", m}, "e_113_3"},
        {beruf, fuss_innen, 4, {d, df, m, "", "", "", "", c}, "e_114_4"},
        {beruf, achs_aussen, 2, {a, d2, "", "", "", "", "", d1}, "e_115_2"},
        {beruf, achs_innen, 1, {d2, d1, "", "", "", "", "", a}, "e_116_1"},
        {beruf, achs_innen, 2, {d2, a, "", "", "", "", "", d1}, "e_116_2"},
        {beruf, achs_innen, 3, {a, d1, "", "", "", "", "", d2}, "e_116_3"},
    });
}

TEST(Zahnradmasse, Optionen)
{
    // The position in each list is the option number used by the other tests. Pi is a constant, so
    // the pitch formula has no option for it.
    pruefe_optionen(beruf, modul, {"nach m", "nach d", "nach z"});
    pruefe_optionen(beruf, zaehnezahl, {"nach z", "nach da", "nach m"});
    pruefe_optionen(beruf, teilung, {"nach p", "nach m"});
    pruefe_optionen(beruf, zahnhoehe, {"nach h", "nach m", "nach c"});
    pruefe_optionen(beruf, kopf_aussen, {"nach da", "nach d", "nach m"});
    pruefe_optionen(beruf, fuss_aussen, {"nach df", "nach d", "nach m", "nach c"});
    pruefe_optionen(beruf, kopf_innen, {"nach da", "nach d", "nach m"});
    pruefe_optionen(beruf, fuss_innen, {"nach df", "nach d", "nach m", "nach c"});
    pruefe_optionen(beruf, achs_aussen, {"nach a", "nach d1", "nach d2"});
    pruefe_optionen(beruf, achs_innen, {"nach a", "nach d1", "nach d2"});
}

TEST(Zahnradmasse, FeindlicheEingaben)
{
    // The two numbers are the count of options and the count of input rows. The pitch formula
    // counts its pi row, hence 2 and 2.
    pruefe_feindliche_eingaben(beruf, modul, 3, 2);
    pruefe_feindliche_eingaben(beruf, zaehnezahl, 3, 2);
    pruefe_feindliche_eingaben(beruf, teilung, 2, 2);
    pruefe_feindliche_eingaben(beruf, zahnhoehe, 3, 2);
    pruefe_feindliche_eingaben(beruf, kopf_aussen, 3, 2);
    pruefe_feindliche_eingaben(beruf, fuss_aussen, 4, 3);
    pruefe_feindliche_eingaben(beruf, kopf_innen, 3, 2);
    pruefe_feindliche_eingaben(beruf, fuss_innen, 4, 3);
    pruefe_feindliche_eingaben(beruf, achs_aussen, 3, 2);
    pruefe_feindliche_eingaben(beruf, achs_innen, 3, 2);
}
