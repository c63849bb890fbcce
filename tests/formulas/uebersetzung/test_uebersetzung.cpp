// Maschinenbau - Übersetzung: Riemen-, Zahnrad- und Schneckentrieb, driven through the main window as a
// user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The formula names share this prefix and go, together with beruf, to t.oeffne and the pruefe_
// helpers. It has to stay above the other strings: namespace-scope strings are initialized in the
// order they are declared.
const std::string ue = "Maschinenbau - Übersetzung - ";
const std::string riemen = ue + "Riementrieb - Antriebsformel (einfache Übs.)";
const std::string riemen_i = ue + "Riementrieb - Übersetzungsverhältnis";
const std::string zahnrad = ue + "Zahnradtrieb - Antriebsformel (einfache Übs.)";
const std::string zahnrad_i = ue + "Zahnradtrieb - Übersetzungsverhältnis";
const std::string schnecke = ue + "Schneckentrieb - Antriebsformel";
const std::string schnecke_i = ue + "Schneckentrieb - Übersetzungsverhältnis";

// Captions of the rows. The last letter tells the drives apart: s for Scheibe, r for Rad, w for
// Schnecke and Schneckenrad.
const std::string n1s = "n1 - Drehzahl treibende Scheibe";
const std::string n2s = "n2 - Drehzahl getriebene Scheibe";
const std::string d1s = "d1 - Durchmesser treibende Scheibe ( mm )";
const std::string d2s = "d2 - Durchmesser getriebene Scheibe ( mm )";
const std::string n1r = "n1 - Drehzahl treibendes Rad";
const std::string n2r = "n2 - Drehzahl getriebenes Rad";
const std::string z1r = "z1 - Zähnezahl treibendes Rad";
const std::string z2r = "z2 - Zähnezahl getriebenes Rad";
const std::string n1w = "n1 - Drehzahl der Schnecke";
const std::string z1w = "z1 - Zähnezahl der Schnecke";
const std::string n2w = "n2 - Drehzahl des Schneckenrades";
const std::string z2w = "z2 - Zähnezahl des Schneckenrades";
const std::string i = "i - Übersetzungsverhältnis";

} // namespace

TEST(Riementrieb, Ergebnisse)
{
    // Each row gives formula, option, the input rows from the top, and the result text. The
    // relation is n1 * d1 = n2 * d2, so option 2 turns 1000, 200, 100 into 1000 * 200 / 100 =
    // 2000,00. Negative input is calculated like any other, 1E5 * 1E5 / 0,5 switches to exponent
    // notation with three exponent digits, and a zero divisor gives a text instead of a number.
    pruefe_faelle({
        {beruf, riemen, 2, {"1000", "200", "100"}, "2000,00"},
        {beruf, riemen, 3, {"1450", "90", "2900"}, "45,00"},
        {beruf, riemen, 4, {"1450", "125", "250"}, "725,00"},
        {beruf, riemen, 5, {"2800", "100", "1400"}, "200,00"},
        {beruf, riemen, 4, {"1000", "100", "300"}, "333,33"},
        {beruf, riemen, 4, {"1000", "-100", "300"}, "-333,33"},
        {beruf, riemen, 2, {"100000", "100000", "0,5"}, "2,000000e+010"},
        {beruf, riemen, 2, {"1000", "200", "0"}, "keine Lösung"},
        {beruf, riemen_i, 1, {"250", "100"}, "2,50"},
        {beruf, riemen_i, 1, {"100", "250"}, "0,40"},
        {beruf, riemen_i, 2, {"250", "2,5"}, "100,00"},
        {beruf, riemen_i, 3, {"2,5", "100"}, "250,00"},
        {beruf, riemen_i, 1, {"250", "0"}, "keine Lösung"},
    });
}

TEST(Zahnradtrieb, Ergebnisse)
{
    // The same relation with tooth counts: 100 * 40 / 20 = 200,00. A tooth count is not rounded to
    // a whole number, hence 50 / 3 = 16,67. For the ratio, 60 / 0 expects "keine Lösung", while 0
    // / 0 expects the shared constant undefiniert.
    pruefe_faelle({
        {beruf, zahnrad, 2, {"100", "40", "20"}, "200,00"},
        {beruf, zahnrad, 3, {"100", "40", "200"}, "20,00"},
        {beruf, zahnrad, 4, {"200", "20", "40"}, "100,00"},
        {beruf, zahnrad, 5, {"200", "20", "100"}, "40,00"},
        {beruf, zahnrad_i, 1, {"60", "20"}, "3,00"},
        {beruf, zahnrad_i, 1, {"20", "50"}, "0,40"},
        {beruf, zahnrad_i, 2, {"60", "2,5"}, "24,00"},
        {beruf, zahnrad_i, 2, {"50", "3"}, "16,67"},
        {beruf, zahnrad_i, 3, {"2,5", "20"}, "50,00"},
        {beruf, zahnrad_i, 1, {"60", "0"}, "keine Lösung"},
        {beruf, zahnrad_i, 1, {"0", "0"}, undefiniert},
    });
}

TEST(Schneckentrieb, Ergebnisse)
{
    // Here n1 = n2 * z2 / z1, as in 60 * 30 / 2 = 900,00. A zero above the fraction line is a
    // valid result; its second row asks for 0 decimals and so expects "0" without a comma. 1 * 1 /
    // 1E9 would read as 0,00 in two decimals and is expected in exponent notation.
    pruefe_faelle({
        {beruf, schnecke, 2, {"60", "30", "2"}, "900,00"},
        {beruf, schnecke, 3, {"60", "30", "900"}, "2,00"},
        {beruf, schnecke, 4, {"900", "2", "30"}, "60,00"},
        {beruf, schnecke, 5, {"900", "2", "60"}, "30,00"},
        {beruf, schnecke, 2, {"0", "30", "2"}, "0,00"},
        {beruf, schnecke, 2, {"0", "30", "2"}, "0", true, 0},
        {beruf, schnecke, 2, {"60", "30", "0"}, "keine Lösung"},
        {beruf, schnecke, 2, {"1", "1", "1000000000"}, "1,000000e-009"},
        {beruf, schnecke_i, 1, {"40", "2"}, "20,00"},
        {beruf, schnecke_i, 2, {"40", "20"}, "2,00"},
        {beruf, schnecke_i, 3, {"20", "2"}, "40,00"},
        {beruf, schnecke_i, 1, {"40", "0"}, "keine Lösung"},
    });
}

TEST(Uebersetzung, Ansichten)
{
    // The eight captions are rows 1 to 7 and then the result row, so unused rows must be named as
    // empty strings. The picture name ends in the option number here: option 3 of the belt formula
    // shows e_117_3.
    pruefe_ansichten({
        {beruf, riemen, 2, {n2s, d2s, d1s, "", "", "", "", n1s}, "e_117_2"},
        {beruf, riemen, 3, {n2s, d2s, n1s, "", "", "", "", d1s}, "e_117_3"},
        {beruf, riemen, 4, {n1s, d1s, d2s, "", "", "", "", n2s}, "e_117_4"},
        {beruf, riemen, 5, {n1s, d1s, n2s, "", "", "", "", d2s}, "e_117_5"},
        {beruf, riemen_i, 1, {d2s, d1s, "", "", "", "", "", i}, "e_118_1"},
        {beruf, riemen_i, 2, {d2s, i, "", "", "", "", "", d1s}, "e_118_2"},
        {beruf, riemen_i, 3, {i, d1s, "", "", "", "", "", d2s}, "e_118_3"},
        {beruf, zahnrad, 2, {n2r, z2r, z1r, "", "", "", "", n1r}, "e_119_2"},
        {beruf, zahnrad, 5, {n1r, z1r, n2r, "", "", "", "", z2r}, "e_119_5"},
        {beruf, zahnrad_i, 3, {i, z1r, "", "", "", "", "", z2r}, "e_120_3"},
        {beruf, schnecke, 2, {n2w, z2w, z1w, "", "", "", "", n1w}, "e_121_2"},
        {beruf, schnecke, 3, {n2w, z2w, n1w, "", "", "", "", z1w}, "e_121_3"},
        {beruf, schnecke, 4, {n1w, z1w, z2w, "", "", "", "", n2w}, "e_121_4"},
        {beruf, schnecke, 5, {n1w, z1w, n2w, "", "", "", "", z2w}, "e_121_5"},
        {beruf, schnecke_i, 1, {z2w, z1w, "", "", "", "", "", i}, "e_122_1"},
        {beruf, schnecke_i, 2, {z2w, i, "", "", "", "", "", z1w}, "e_122_2"},
        {beruf, schnecke_i, 3, {i, z1w, "", "", "", "", "", z2w}, "e_122_3"},
    });
}

TEST(Uebersetzung, AntriebsformelOeffnetMitDerGrundformel)
{
    // Option 1 of the three drive formulas only shows the equation, so it has no rows that could
    // be listed in the tables above.
    const std::pair<std::string, std::string> formeln[] = {
        {riemen, "e_117_1"}, {zahnrad, "e_119_1"}, {schnecke, "e_121_1"}};
    for (const auto& [name, kennung] : formeln) {
        SCOPED_TRACE(name);
        // A new driver for each formula, so that no row stays visible from the formula before.
        Treiber t;
        ASSERT_TRUE(t.oeffne(beruf, name));
        // The hint takes the caption of row 1; the other captions, the result row included, must
        // be empty.
        EXPECT_EQ(beschriftungen(t),
                  (std::vector<std::string>{"Berechnung nur nach Umformung ! ", "", "", "", "", "", "", ""}));
        EXPECT_EQ(t.bild(), kennung);
        for (int k = 1; k <= 7; ++k)
            EXPECT_FALSE(t.fenster().parameterbox(k)->GetVisible()) << k;
        EXPECT_FALSE(t.fenster().textb_ergebnis->GetVisible());
        // Option 2 needs three inputs, so row 3 is the last one that has to appear.
        t.option(2);
        EXPECT_TRUE(t.fenster().parameterbox(3)->GetVisible());
        EXPECT_TRUE(t.fenster().textb_ergebnis->GetVisible());
        // Going back to option 1 must hide the rows again, not only the first opening.
        t.option(1);
        EXPECT_FALSE(t.fenster().parameterbox(1)->GetVisible());
    }
}

TEST(Uebersetzung, Optionen)
{
    // The position in the list is the option number used in the tables above: "nach n1" is second,
    // so option 2 solves for n1. The ratio formulas have no Grundformel and already calculate at
    // option 1.
    pruefe_optionen(beruf, riemen, {"Grundformel", "nach n1", "nach d1", "nach n2", "nach d2"});
    pruefe_optionen(beruf, riemen_i, {"nach i", "nach d1", "nach d2"});
    pruefe_optionen(beruf, zahnrad, {"Grundformel", "nach n1", "nach z1", "nach n2", "nach z2"});
    pruefe_optionen(beruf, zahnrad_i, {"nach i", "nach z1", "nach z2"});
    pruefe_optionen(beruf, schnecke, {"Grundformel", "nach n1", "nach z1", "nach n2", "nach z2"});
    pruefe_optionen(beruf, schnecke_i, {"nach i", "nach z1", "nach z2"});
}

TEST(Uebersetzung, FeindlicheEingaben)
{
    // The two numbers agree with the option count and the input rows of each formula: 5 and 3 for
    // the drives, 3 and 2 for the ratios.
    pruefe_feindliche_eingaben(beruf, riemen, 5, 3);
    pruefe_feindliche_eingaben(beruf, riemen_i, 3, 2);
    pruefe_feindliche_eingaben(beruf, zahnrad, 5, 3);
    pruefe_feindliche_eingaben(beruf, zahnrad_i, 3, 2);
    pruefe_feindliche_eingaben(beruf, schnecke, 5, 3);
    pruefe_feindliche_eingaben(beruf, schnecke_i, 3, 2);
}
