// Humanbiologie: Pearl-Index, Blutalkoholgehalt, menschliche Körperfläche, driven through the main window
// as a user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// These names are the keys used to open a formula and to pick it in the case tables, so spelling,
// umlauts and separators have to stay exactly as the window knows them.
const std::string pearl = "Humanbiologie - Sexualbiologie - Pearl-Index";
const std::string alkohol = "Humanbiologie - Ernährung - Blutalkoholgehalt";
const std::string flaeche = "Humanbiologie - Ernährung - menschliche Körperfläche";

// Full row captions, blanks inside the brackets included. One constant serves both as an input row
// and as the result row, because choosing an option moves a quantity between those places without
// changing its text.
const std::string PI = "PI - Pearl-Index od. Versagerquote", N = "N - Zahl der ungewollten Schwangerschaften";
const std::string NA = "NA - Zahl der Anwenderinnen", t = "t - Beobachtungszeitraum (Jahre)";
const std::string BAG = "BAG - Blutalkoholgehalt ( ‰ )", mA = "mA - aufgenommene Alkoholmenge ( g )";
const std::string mK = "mK - Körpermasse ( kg )", r = "r - Reduktionsfaktor (Mann 0,7)(Frau 0,6)";
const std::string O = "O - menschliche Körperfläche ( m² )", Kgr = "Kgr - Körpergröße ( cm )";

} // namespace

TEST(Humanbiologie, Ergebnisse)
{
    // A case lists category, formula, option, the inputs from the top row down and the expected
    // result text with a decimal comma. Option 1 of the Pearl index divides row 1 by the product
    // of the other two: 7 / (250 * 2) = 0.014, shown as 0,01. The blood alcohol rows follow the
    // same pattern, 40 / (80 * 0,7) = 0.714. A nonzero number over zero reads "keine Lösung",
    // while 0 / 0 gives the separate text undefiniert. The case with 4 at its end expects four
    // decimals, and the inverse body surface cases miss 70 and 175 slightly because 1,85 is 1,8481
    // rounded up.
    pruefe_faelle({
        // the Pearl index is counted per user and year, without a factor 100
        {biologie, pearl, 1, {"3", "100", "1"}, "0,03"},
        {biologie, pearl, 1, {"5", "20", "0,5"}, "0,50"},
        {biologie, pearl, 1, {"7", "250", "2"}, "0,01"},
        {biologie, pearl, 1, {"0", "100", "1"}, "0,00"},
        {biologie, pearl, 2, {"0,03", "100", "1"}, "3,00"},
        {biologie, pearl, 3, {"3", "0,03", "1"}, "100,00"},
        {biologie, pearl, 4, {"3", "0,03", "100"}, "1,00"},
        {biologie, pearl, 2, {"0,5", "200", "2"}, "200,00"},
        {biologie, pearl, 3, {"200", "0,5", "2"}, "200,00"},
        {biologie, pearl, 4, {"200", "0,5", "200"}, "2,00"},
        {biologie, pearl, 1, {"3", "0", "1"}, "keine Lösung"},
        {biologie, pearl, 3, {"0", "0", "1"}, undefiniert},
        {biologie, alkohol, 1, {"40", "80", "0,7"}, "0,71"},
        {biologie, alkohol, 1, {"24", "60", "0,6"}, "0,67"},
        {biologie, alkohol, 1, {"56", "80", "0,7"}, "1,00"},
        {biologie, alkohol, 1, {"0", "80", "0,7"}, "0,00"},
        {biologie, alkohol, 2, {"0,5", "80", "0,7"}, "28,00"},
        {biologie, alkohol, 3, {"28", "0,5", "0,7"}, "80,00"},
        {biologie, alkohol, 4, {"28", "80", "0,5"}, "0,70"},
        {biologie, alkohol, 4, {"28", "70", "0,5"}, "0,80"},
        {biologie, alkohol, 1, {"40", "0", "0,7"}, "keine Lösung"},
        {biologie, alkohol, 4, {"28", "80", "0"}, "keine Lösung"},
        {biologie, flaeche, 1, {"70", "175"}, "1,85"},
        {biologie, flaeche, 1, {"70", "175"}, "1,8481", true, 4},
        {biologie, flaeche, 2, {"1,85", "175"}, "70,17"},
        {biologie, flaeche, 3, {"1,85", "70"}, "175,24"},
        {biologie, flaeche, 1, {"0", "175"}, "0,00"},
        {biologie, flaeche, 2, {"1,85", "0"}, "keine Lösung"},
        {biologie, flaeche, 3, {"1,85", "0"}, "keine Lösung"},
        // a negative base to a fractional power has no real value; nothing guards it
        {biologie, flaeche, 1, {"-70", "175"}, undefiniert},
        {biologie, flaeche, 2, {"0", "0"}, undefiniert},
    });
}

TEST(Humanbiologie, BeschriftungenUndBilderJeOption)
{
    // The eight strings are the captions of rows 1 to 8, where row 8 is the result and an unused
    // row is empty. The quantity solved for goes to row 8 and the former result takes an input
    // row, for example PI in row 1 for option 2 but in row 2 for options 3 and 4. Picture names
    // follow no single pattern across the formulas (option 4 is b_12_1_3 for one and b_13_1_1 for
    // another), so they are spelled out.
    pruefe_ansichten({
        {biologie, pearl, 1, {N, NA, t, "", "", "", "", PI}, "b_12_1"},
        {biologie, pearl, 2, {PI, NA, t, "", "", "", "", N}, "b_12_1_1"},
        {biologie, pearl, 3, {N, PI, t, "", "", "", "", NA}, "b_12_1_2"},
        {biologie, pearl, 4, {N, PI, NA, "", "", "", "", t}, "b_12_1_3"},
        {biologie, alkohol, 1, {mA, mK, r, "", "", "", "", BAG}, "b_13_1"},
        {biologie, alkohol, 2, {BAG, mK, r, "", "", "", "", mA}, "b_13_2"},
        {biologie, alkohol, 3, {mA, BAG, r, "", "", "", "", mK}, "b_13_3"},
        {biologie, alkohol, 4, {mA, mK, BAG, "", "", "", "", r}, "b_13_1_1"},
        {biologie, flaeche, 1, {mK, Kgr, "", "", "", "", "", O}, "b_17_1"},
        {biologie, flaeche, 2, {O, Kgr, "", "", "", "", "", mK}, "b_17_2"},
        {biologie, flaeche, 3, {O, mK, "", "", "", "", "", Kgr}, "b_17_3"},
    });
}

TEST(Humanbiologie, OptionsbeschriftungenBeimOeffnen)
{
    // The position in the list is the option number, which the other tables rely on when they
    // select an option by index.
    pruefe_optionen(biologie, pearl, {"nach PI", "nach N", "nach NA", "nach t"});
    pruefe_optionen(biologie, alkohol, {"nach BAG", "nach mA", "nach mK", "nach r"});
    pruefe_optionen(biologie, flaeche, {"nach O", "nach mK", "nach Kgr"});
}

TEST(Humanbiologie, LeereZeileSchreibtKeinErgebnisSpeichertAberDenWert)
{
    // The body surface is left out because it has two input rows, and this test needs a third row
    // to leave empty.
    for (const std::string& name : {pearl, alkohol}) {
        SCOPED_TRACE(name);
        Treiber tr;
        ASSERT_TRUE(tr.oeffne(5, name));
        tr.tippe(1, "3");
        tr.tippe(2, "100");
        EXPECT_EQ(tr.ergebnis(), "");
        // Icon 102 marks the row still empty, 101 a filled one.
        EXPECT_EQ(tr.fenster().parametericon(3)->GetIcon(), 102);
        EXPECT_EQ(tr.fenster().parametericon(2)->GetIcon(), 101);
        // The stored value is computed even though no text is shown: infinity is what 3 / (100 *
        // 0) yields with the empty row taken as zero. It has to be checked before row 3 is filled,
        // since that replaces it.
        EXPECT_EQ(tr.fenster().ergebniswert, std::numeric_limits<double>::infinity());
        tr.tippe(3, "1");
        EXPECT_EQ(tr.ergebnis(), "0,03");
    }
}

TEST(Humanbiologie, FeindlicheEingaben)
{
    // The last two numbers match the formula's options and input rows: four and three here, three
    // and two for the body surface.
    pruefe_feindliche_eingaben(biologie, pearl, 4, 3);
    pruefe_feindliche_eingaben(biologie, alkohol, 4, 3);
    pruefe_feindliche_eingaben(biologie, flaeche, 3, 2);
}

TEST(Humanbiologie, BeschriftetNurMitBeschriftungsflag)
{
    for (const std::string& name : {pearl, alkohol, flaeche}) {
        SCOPED_TRACE(name);
        Treiber tr;
        ASSERT_TRUE(tr.oeffne(5, name));
        // The marker text is no real caption, so finding it again proves that a calculation left
        // the label alone, and losing it proves a rewrite. Comparing for "not alt" lets one check
        // serve formulas with different captions.
        tr.fenster().label_parameter_1->SetText("alt");
        tr.fenster().flag_beschriftung = false;
        tr.tippe(2, "2");
        EXPECT_EQ(tr.beschriftung(1), "alt");
        tr.fenster().flag_beschriftung = true;
        tr.tippe(2, "3");
        EXPECT_NE(tr.beschriftung(1), "alt");
    }
}
