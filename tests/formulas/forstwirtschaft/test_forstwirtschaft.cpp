// Forstwirtschaft: Festmeter, Heizwert und Umrechnung der Raummaße, driven through the main window as a
// user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// These strings are the full formula names handed to oeffne and to the table helpers. They are
// concatenated during start-up in the order in which they stand, so forst has to stay above the
// lines that use it; placed below them it would be read before its construction.
const std::string forst = "Forstwirtschaft - ";
const std::string festmeter = forst + "Stammholz - Festmeter";
const std::string heizwert = forst + "Brennholz - Heizwert";
const std::string fm_rm = forst + "Raummaße - Umrechnung - Festmeter in Raummeter";
const std::string rm_srm = forst + "Raummaße - Umrechnung - Raummeter in Schüttraummeter";
const std::string srm_fm = forst + "Raummaße - Umrechnung - Schüttraummeter in Festmeter";

const std::string fm = "fm - Festmeter ( m³ )";
const std::string d = "d - Durchmesser ( m )";
const std::string sl = "sl - Stammlänge ( m )";
// The label starts with three blanks; the symbol comes from a separate symbollabel in the same
// row, which shows "p".
const std::string pi = "   - Pi";
const std::string H = "H - Heizwert ( kWh )";
const std::string Hm = "Hm - Holzmasse ( kg )";
const std::string Hn = "Hn - Heizwert pro 1 Kg und 20% Holzfeuchte ( kWh/ kg )";
const std::string rm = "rm - Raummeter ( m³ )";
const std::string srm = "srm - Süttraummeter ( m³ )";
// Pi cut after twelve decimals, not rounded: rounding would end in 590. The comparison is by text,
// so a changed last digit fails.
const std::string pi_text = "3,141592653589";

} // namespace

TEST(Festmeter, Ergebnisse)
{
    // The formula is fm = pi / 4 * d² * sl: 0,785 * 0,25 * 4 gives 0,79. Inputs are listed by row,
    // so the row of pi keeps its slot, and that row equals the option number here. After the sign
    // flag come the decimals of the result and of the inputs; the last braces hold row texts to
    // compare. A negative d vanishes in the square, d = 0 leaves a division by zero, and fm = -1
    // leaves the root of a negative number.
    pruefe_faelle({
        {beruf, festmeter, 1, {"", "0,5", "4"}, "0,79", true, 2, 2, {}, {{1, pi_text}}},
        {beruf, festmeter, 2, {"1", "", "4"}, "0,56", true, 2, 2, {}, {{2, pi_text}}},
        {beruf, festmeter, 3, {"1", "1", ""}, "1,27", true, 2, 2, {}, {{3, pi_text}}},
        {beruf, festmeter, 1, {"", "-0,5", "4"}, "0,79"},
        {beruf, festmeter, 2, {"0", "", "4"}, "0,00"},
        {beruf, festmeter, 1, {"", "1000", "100000"}, "7,853982e+010"},
        {beruf, festmeter, 3, {"5", "0", ""}, "keine Lösung"},
        {beruf, festmeter, 2, {"-1", "", "4"}, undefiniert},
        {beruf, festmeter, 1, {"", "1", "1"}, "1", true, 0, 0, {}, {{1, pi_text}}},
    });
}

TEST(Festmeter, PiWandertMitDerOption)
{
    // Pi takes the row that the wanted quantity leaves free, so a change of option has to move the
    // text, the write lock and the symbol together. A lock left behind on row 1 would make d or fm
    // impossible to enter.
    Treiber t;
    ASSERT_TRUE(t.oeffne(beruf, festmeter));
    EXPECT_EQ(t.text(1), pi_text);
    EXPECT_TRUE(t.fenster().parameterbox(1)->GetReadOnly());
    // Icon 101 marks a row that holds a value, 102 one that still waits for input. The constant
    // counts as filled from the start.
    EXPECT_EQ(t.fenster().parametericon(1)->GetIcon(), 101);
    EXPECT_EQ(t.fenster().parametericon(2)->GetIcon(), 102);
    EXPECT_EQ(t.fenster().symbollabel(1)->GetText(), "p");
    t.option(2);
    EXPECT_EQ(t.text(1), "");
    EXPECT_FALSE(t.fenster().parameterbox(1)->GetReadOnly());
    EXPECT_EQ(t.text(2), pi_text);
    EXPECT_FALSE(t.fenster().symbollabel(1)->GetVisible());
    EXPECT_EQ(t.fenster().symbollabel(2)->GetText(), "p");
}

TEST(Heizwert, Ergebnisse)
{
    // Option 1 multiplies by 4,03 and option 2 divides by it: 100 * 4,03 = 403 and 403 / 4,03 =
    // 100. With no result decimals 4,03 becomes 4, while the text of the factor in row 2 stays
    // whole.
    pruefe_faelle({
        {beruf, heizwert, 1, {"100", ""}, "403,00", true, 2, 2, {}, {{2, "4,03"}}},
        {beruf, heizwert, 2, {"403", ""}, "100,00"},
        {beruf, heizwert, 2, {"4,03", ""}, "1,00"},
        {beruf, heizwert, 1, {"-100", ""}, "-403,00"},
        {beruf, heizwert, 1, {"0", ""}, "0,00"},
        {beruf, heizwert, 1, {"9999999999", ""}, "4,030000e+010"},
        {beruf, heizwert, 1, {"1", ""}, "4", true, 0, 0, {}, {{2, "4,03"}}},
    });
}

TEST(Raummasse, Ergebnisse)
{
    // The direction of the factor differs between the formulas. Option 1 multiplies for fm_rm (10
    // * 0,62 = 6,20) and srm_fm (1 * 2,38), but divides for rm_srm (1,48 / 1,48 = 1,00); option 2
    // does the reverse. The last case shows that neither 0 result decimals nor 1 input decimal
    // shortens the factor 0,62.
    pruefe_faelle({
        {beruf, fm_rm, 1, {"10", ""}, "6,20", true, 2, 2, {}, {{2, "0,62"}}},
        {beruf, fm_rm, 2, {"1", ""}, "1,61"},
        {beruf, rm_srm, 1, {"1,48", ""}, "1,00", true, 2, 2, {}, {{2, "1,48"}}},
        {beruf, rm_srm, 2, {"2", ""}, "2,96"},
        {beruf, srm_fm, 1, {"1", ""}, "2,38", true, 2, 2, {}, {{2, "2,38"}}},
        {beruf, srm_fm, 2, {"4,76", ""}, "2,00"},
        {beruf, srm_fm, 1, {"-1", ""}, "-2,38"},
        {beruf, srm_fm, 1, {"0", ""}, "0,00"},
        {beruf, srm_fm, 1, {"5000000000", ""}, "1,190000e+010"},
        {beruf, fm_rm, 1, {"10", ""}, "6", true, 0, 1, {}, {{2, "0,62"}}},
    });
}

TEST(Forstwirtschaft, Ansichten)
{
    // The eight texts are the labels of rows 1 to 7 followed by the label of the result. For fm_rm
    // the picture numbers run against the options: option 1 shows e_136_2 and option 2 shows
    // e_136_1.
    pruefe_ansichten({
        {beruf, festmeter, 1, {pi, d, sl, "", "", "", "", fm}, "e_134_1"},
        {beruf, festmeter, 2, {fm, pi, sl, "", "", "", "", d}, "e_134_2"},
        {beruf, festmeter, 3, {fm, d, pi, "", "", "", "", sl}, "e_134_3"},
        {beruf, heizwert, 1, {Hm, Hn, "", "", "", "", "", H}, "e_135_1"},
        {beruf, heizwert, 2, {H, Hn, "", "", "", "", "", Hm}, "e_135_2"},
        {beruf, fm_rm, 1, {rm, "Faktor", "", "", "", "", "", fm}, "e_136_2"},
        {beruf, fm_rm, 2, {fm, "Faktor", "", "", "", "", "", rm}, "e_136_1"},
        {beruf, rm_srm, 1, {srm, "Faktor", "", "", "", "", "", rm}, "e_138_1"},
        {beruf, rm_srm, 2, {rm, "Faktor", "", "", "", "", "", srm}, "e_138_2"},
        {beruf, srm_fm, 1, {fm, "Faktor", "", "", "", "", "", srm}, "e_137_1"},
        {beruf, srm_fm, 2, {srm, "Faktor", "", "", "", "", "", fm}, "e_137_2"},
    });
}

TEST(Forstwirtschaft, FaktorzeileGesperrtUndGefuellt)
{
    // Opening the formula must already fill and lock the factor, without any typing. Row 1 is
    // still open, so the filled factor alone may not produce a result.
    Treiber t;
    ASSERT_TRUE(t.oeffne(beruf, fm_rm));
    EXPECT_EQ(t.text(2), "0,62");
    EXPECT_TRUE(t.fenster().parameterbox(2)->GetReadOnly());
    EXPECT_EQ(t.fenster().parametericon(1)->GetIcon(), 102);
    EXPECT_EQ(t.fenster().parametericon(2)->GetIcon(), 101);
    EXPECT_EQ(t.ergebnis(), "");
}

TEST(Forstwirtschaft, Optionen)
{
    pruefe_optionen(beruf, festmeter, {"nach fm", "nach d", "nach sl"});
    pruefe_optionen(beruf, heizwert, {"nach H", "nach Hm"});
    pruefe_optionen(beruf, fm_rm, {"nach fm", "nach rm"});
    pruefe_optionen(beruf, rm_srm, {"nach rm", "nach srm"});
    pruefe_optionen(beruf, srm_fm, {"nach srm", "nach fm"});
}

TEST(Forstwirtschaft, FeindlicheEingaben)
{
    // The two numbers match the options of the formula and its input rows, with the row of the
    // constant counted in.
    pruefe_feindliche_eingaben(beruf, festmeter, 3, 3);
    pruefe_feindliche_eingaben(beruf, heizwert, 2, 2);
    pruefe_feindliche_eingaben(beruf, fm_rm, 2, 2);
    pruefe_feindliche_eingaben(beruf, rm_srm, 2, 2);
    pruefe_feindliche_eingaben(beruf, srm_fm, 2, 2);
}
