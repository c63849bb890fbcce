// Maschinenbau: Grenzmaße und Toleranzen von Bohrungen und Wellen, Maschinenfähigkeit, driven through
// the main window as a user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks limit sizes and tolerances of holes and shafts and the machine capability index, using
// the main window. The tests hand tables to shared helpers: pruefe_faelle compares results,
// pruefe_ansichten labels and pictures, pruefe_optionen captions, and pruefe_feindliche_eingaben
// tries difficult input. One test uses a Treiber directly to follow the sigma symbol. The shared
// prefix must stay first among the strings, since the formula names are built from it during
// initialisation.
const std::string mb = "Maschinenbau - ";
const std::string gob = mb + "Grenzmaße für Bohrungen - Höchstmaß";
const std::string gub = mb + "Grenzmaße für Bohrungen - Mindestmaß";
const std::string tol_bohrung = mb + "Toleranz für Bohrungen";
const std::string gow = mb + "Grenzmaße für Wellen - Höchstmaß";
const std::string guw = mb + "Grenzmaße für Wellen - Mindestmaß";
const std::string tol_welle = mb + "Toleranz für Wellen";
const std::string cm = mb + "Qualitätsfähigkeit von Prozessen - Maschinenfähigkeit";

// Several names differ only in case: ES and EI label the hole, es and ei the shaft, cm is the
// formula and Cm its index label. A mix-up still compiles and shows up only as a label mismatch.
const std::string N = "N - Nennmaß ( mm )";
const std::string ES = "ES - oberes Abmaß der Bohrung ( mm )";
const std::string EI = "EI - unteres Abmaß der Bohrung ( mm )";
const std::string TB = "TB - Toleranz ( mm )";
const std::string es = "ES - oberes Abmaß der Welle ( mm )";
const std::string ei = "EI - unteres Abmaß der Welle ( mm )";
const std::string TW = "TW - Toleranz ( mm )";
const std::string T = "T - Toleranz ( mm )";
const std::string sigma = "   - geschätzte Standartabweichung";
const std::string Cm = "Cm - Maschinenfähigkeitsindex";

} // namespace

// A limit size is nominal size plus deviation: 30 + -0,02 gives "29,98". Options 2 and 3 subtract,
// so 49,9 - 50 gives "-0,10". Exponent form depends on the magnitude, so -14294967295 - 1 switches
// just as 9999999999 + 1 does.
TEST(Grenzmasse, Ergebnisse)
{
    pruefe_faelle({
        {beruf, gob, 1, {"30", "-0,02"}, "29,98"},
        {beruf, gob, 2, {"25,1", "0,1"}, "25,00"},
        {beruf, gob, 3, {"49,9", "50"}, "-0,10"},
        {beruf, gub, 1, {"40", "-0,05"}, "39,95"},
        {beruf, gub, 2, {"39,95", "-0,05"}, "40,00"},
        {beruf, gub, 3, {"49,9", "50"}, "-0,10"},
        {beruf, gow, 1, {"50", "-0,25"}, "49,75"},
        {beruf, gow, 2, {"50,1", "0,1"}, "50,00"},
        {beruf, gow, 3, {"49,75", "50"}, "-0,25"},
        {beruf, gow, 3, {"50", "50"}, "0,00"},
        {beruf, gow, 1, {"9999999999", "1"}, "1,000000e+010"},
        {beruf, guw, 1, {"50", "-0,5"}, "49,50"},
        {beruf, guw, 2, {"49,5", "-0,5"}, "50,00"},
        {beruf, guw, 3, {"49,5", "50"}, "-0,50"},
        {beruf, guw, 1, {"-14294967295", "-1"}, "-1,429497e+010"},
    });
}

// Tolerance is upper minus lower deviation: 0,05 - -0,02 gives "0,07", and reversed deviations
// give a negative value instead of an error. The last two rows differ only in decimals: with two,
// 0,025 is expected as "0,02" in box and result, not "0,03"; with three it stays whole.
TEST(Toleranz, BohrungUndWelleRechnenGleich)
{
    for (const std::string& name : {tol_bohrung, tol_welle}) {
        pruefe_faelle({
            {beruf, name, 1, {"0,05", "-0,02"}, "0,07"},
            {beruf, name, 2, {"0,03", "0,01"}, "0,04"},
            {beruf, name, 3, {"0,02", "0,05"}, "-0,03"},
            {beruf, name, 1, {"0,01", "0,03"}, "-0,02"},
            {beruf, name, 1, {"0,03", "0,03"}, "0,00"},
            {beruf, name, 1, {"0,025", "0"}, "0,02", true, 2, 2, {}, {{1, "0,02"}}},
            {beruf, name, 1, {"0,025", "0"}, "0,025", true, 3, 3, {}, {{1, "0,025"}}},
        });
    }
}

// Works from Cm = T / (6 · sigma): 0,06 / 0,06 gives "1,00". Option 3 yields 0,08 / (6 · 1,33),
// about 0,010025, so four decimals show "0,0100".
TEST(Maschinenfaehigkeit, Ergebnisse)
{
    pruefe_faelle({
        {beruf, cm, 1, {"0,06", "0,01"}, "1,00"},
        {beruf, cm, 2, {"1,33", "0,01"}, "0,08"},
        {beruf, cm, 3, {"0,08", "1,33"}, "0,01"},
        {beruf, cm, 3, {"0,08", "1,33"}, "0,0100", true, 4},
        {beruf, cm, 2, {"1,33", "0"}, "0,00"},
        {beruf, cm, 1, {"0,06", "0"}, "keine Lösung"},
        {beruf, cm, 3, {"0", "0"}, undefiniert},
    });
}

TEST(Toleranzen, Ansichten)
{
    pruefe_ansichten({
        {beruf, gob, 1, {N, ES, "", "", "", "", "", "GoB - Höchstmaß der Bohrung ( mm )"}, "e_100_1"},
        {beruf, gob, 3, {"GoB - Höchstmaß der Bohrung ( mm )", N, "", "", "", "", "", ES}, "e_100_3"},
        {beruf, gub, 2, {"GuB - Mindestmaß der Bohrung ( mm )", EI, "", "", "", "", "", N}, "e_101_2"},
        {beruf, tol_bohrung, 1, {ES, EI, "", "", "", "", "", TB}, "e_102_1"},
        {beruf, tol_bohrung, 2, {TB, EI, "", "", "", "", "", ES}, "e_102_2"},
        {beruf, tol_bohrung, 3, {ES, TB, "", "", "", "", "", EI}, "e_102_3"},
        {beruf, tol_welle, 1, {es, ei, "", "", "", "", "", TW}, "e_105_1"},
        {beruf, tol_welle, 2, {TW, ei, "", "", "", "", "", es}, "e_105_2"},
        {beruf, tol_welle, 3, {es, TW, "", "", "", "", "", ei}, "e_105_3"},
        {beruf, gow, 2, {"GoW - Höchstmaß der Welle ( mm )", es, "", "", "", "", "", N}, "e_103_2"},
        {beruf, guw, 1, {N, ei, "", "", "", "", "", "GuW - Mindestmaß der Welle ( mm )"}, "e_104_1"},
        {beruf, cm, 1, {T, sigma, "", "", "", "", "", Cm}, "e_106_1"},
        {beruf, cm, 2, {Cm, sigma, "", "", "", "", "", T}, "e_106_2"},
        {beruf, cm, 3, {T, Cm, "", "", "", "", "", sigma}, "e_106_3"},
    });
}

TEST(Toleranzen, SigmaWandertInDieErgebniszeile)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(beruf, cm));
    EXPECT_EQ(t.fenster().symbollabel(2)->GetText(), "s");
    EXPECT_FALSE(t.fenster().symbollabel(8)->GetVisible());
    t.option(3);
    EXPECT_FALSE(t.fenster().symbollabel(2)->GetVisible());
    EXPECT_EQ(t.fenster().symbollabel(8)->GetText(), "s");
}

// Captions are listed in option order, the same numbering that the result tables use.
TEST(Toleranzen, Optionen)
{
    pruefe_optionen(beruf, gob, {"nach GoB", "nach N", "nach ES"});
    pruefe_optionen(beruf, gub, {"nach GuB", "nach N", "nach EI"});
    pruefe_optionen(beruf, tol_bohrung, {"nach TB", "nach ES", "nach EI"});
    pruefe_optionen(beruf, tol_welle, {"nach TW", "nach ES", "nach EI"});
    pruefe_optionen(beruf, gow, {"nach GoW", "nach N", "nach ES"});
    pruefe_optionen(beruf, guw, {"nach GuW", "nach N", "nach EI"});
    pruefe_optionen(beruf, cm, {"nach Cm", "nach T", "nach σ"});
}

TEST(Toleranzen, FeindlicheEingaben)
{
    // All seven formulas share the same shape, three options and two input boxes, so one call with
    // fixed counts fits them. A formula of another shape needs its own call.
    for (const std::string& name : {gob, gub, tol_bohrung, gow, guw, tol_welle, cm})
        pruefe_feindliche_eingaben(beruf, name, 3, 2);
}
