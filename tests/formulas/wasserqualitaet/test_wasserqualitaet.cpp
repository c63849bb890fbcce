// Ökologie - Qualität des Wassers: Planktongehalt und Schwebstoffgehalt, Quantitative
// Sauerstoffbestimmung, Sauerstoffsättigung, Sauerstoffdefizit, driven through the main window as a user
// would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

// Checks four water quality formulas through the main window: results, captions, images, option
// texts and the β sign drawn beside oxygen contents. Tables handle the numeric and caption checks,
// while pruefe_beta opens a window of its own per call and inspects the symbol labels, because the
// Greek letter is kept apart from the caption text. The formulas are opened under the subject
// biologie although their names begin with Ökologie. Option numbers and row order link the tables,
// so they have to change together.
const std::string plankton = "Ökologie - Qualität des Wassers - Planktongehalt und Schwebstoffgehalt";
const std::string bestimmung = "Ökologie - Qualität des Wassers - Quantitative Sauerstoffbestimmung";
const std::string saettigung = "Ökologie - Qualität des Wassers - Sauerstoffsättigung";
const std::string defizit = "Ökologie - Qualität des Wassers - Sauerstoffdefizit";

// The masses are in grams and the sample volume in millilitres, but the content is per litre,
// which is where the factor 1000 in the expected results comes from.
const std::string m2 = "m2 - Masse des getrockneten Filterpapiers mit Plankton und Schwebstoffen ( g )";
const std::string m1 = "m1 - Masse des getrockneten Filterpapiers ( g )";
const std::string V = "V - Volumen der Wasserprobe ( ml )", GPS = "GPS - Plankton-Schwebstoffgehalt ( g/ l )";
const std::string a = "a - Verbrauch an Natriumthiosulfatlösung ( ml )";
const std::string b = "b - zugesetzte Reagenzienmengen ( ml )";
// a caption with a Greek letter keeps two blanks in front, under the letter
const std::string beta_q = "   (O²) - quantitativer Sauerstoffgehalt ( mg/ l )";
const std::string beta = "   (O²) - gemessener Sauerstoffgehalt der Frischprobe";
const std::string beta_S = "   (O²)S - theoretischer Sauerstoffsättigungswert";
const std::string beta_Def = "   (O²)Def - Sauerstoffdefizit";
const std::string S = "S - Sauerstoffsättigung ( % )";

// Which rows (8: result row) show the beta in front of their caption.
void pruefe_beta(const std::string& name, int option, const std::vector<int>& mit_beta)
{
    // Adds the formula and option to any failure message below, since the calls all end in the
    // same assertions.
    SCOPED_TRACE(name + " option " + std::to_string(option));
    Treiber t;
    // A failed ASSERT leaves only this helper; the calling test goes on with its next formula.
    ASSERT_TRUE(t.oeffne(5, name));
    t.option(option);
    // The symbols are examined after an input, so they must also be right once the form has
    // reacted to typing, not just after the option was chosen.
    t.tippe(1, "1");
    Form1_Zalvano& f = t.fenster();
    // Three input rows are the most these formulas use; 8 is the result row, whose symbol is
    // reached through a member of its own.
    for (int k : {1, 2, 3, 8}) {
        const WLabel* l = k == 8 ? f.label_symbol_ergebnis : f.symbollabel(k);
        // Rows absent from the list must have their symbol hidden, so a β left over from another
        // option fails as well as a missing one. The letter itself is compared only where it
        // should be visible.
        const bool soll = std::find(mit_beta.begin(), mit_beta.end(), k) != mit_beta.end();
        EXPECT_EQ(l->GetVisible(), soll) << k;
        if (soll) {
            EXPECT_EQ(l->GetDisplayText(), "β") << k;
        }
    }
}

} // namespace

// The plankton content is (m2 - m1) / V * 1000, so 0,3 g in 300 ml gives 1,00. The oxygen cases
// follow a * 80 / (V - b): 5 * 80 / 100 = 4,00, and solved for V, 2 + 400 / 4 = 102. Saturation is
// the measured value over the theoretical one, times 100. The deficit is measured minus
// theoretical, so 7 against 10 gives -3,00: a shortage is negative here.
TEST(Wasserqualitaet, Ergebnisse)
{
    // Swapped masses and a V smaller than b are computed with their sign and not rejected: 5 * 80
    // / (2 - 102) = -4,00. Where V equals b the divisor is 0 and "keine Lösung" is expected. In
    // the plankton formula, equal masses with a content of 0 make 0 / 0 and expect undefiniert, so
    // numerator and divisor both have to be looked at. A saturation above 100 is allowed, as 12
    // over 10 gives 120,00.
    pruefe_faelle({
        {biologie, plankton, 1, {"1,5", "1,2", "300"}, "1,00"},
        {biologie, plankton, 2, {"1,5", "1,2", "1"}, "300,00"},
        {biologie, plankton, 3, {"1,5", "1", "300"}, "1,20"},
        {biologie, plankton, 4, {"1,2", "1", "300"}, "1,50"},
        {biologie, plankton, 1, {"1,2", "1,5", "300"}, "-1,00"},
        {biologie, plankton, 1, {"1,5", "1,2", "0"}, "keine Lösung"},
        {biologie, plankton, 2, {"1,5", "1,5", "0"}, undefiniert},
        {biologie, bestimmung, 1, {"5", "102", "2"}, "4,00"},
        {biologie, bestimmung, 1, {"5", "300", "2"}, "1,34"},
        {biologie, bestimmung, 2, {"4", "102", "2"}, "5,00"},
        {biologie, bestimmung, 3, {"2", "5", "4"}, "102,00"},
        {biologie, bestimmung, 4, {"102", "5", "4"}, "2,00"},
        {biologie, bestimmung, 1, {"5", "2", "102"}, "-4,00"},
        {biologie, bestimmung, 1, {"5", "2", "2"}, "keine Lösung"},
        {biologie, bestimmung, 3, {"2", "5", "0"}, "keine Lösung"},
        {biologie, saettigung, 1, {"8,5", "10"}, "85,00"},
        {biologie, saettigung, 2, {"85", "10"}, "8,50"},
        {biologie, saettigung, 3, {"8,5", "85"}, "10,00"},
        {biologie, saettigung, 1, {"12", "10"}, "120,00"},
        {biologie, saettigung, 1, {"5", "0"}, "keine Lösung"},
        {biologie, defizit, 1, {"7", "10"}, "-3,00"},
        {biologie, defizit, 1, {"12", "10"}, "2,00"},
        {biologie, defizit, 1, {"10", "10"}, "0,00"},
        {biologie, defizit, 2, {"-3", "10"}, "7,00"},
        {biologie, defizit, 2, {"2", "10"}, "12,00"},
        {biologie, defizit, 3, {"7", "-3"}, "10,00"},
        {biologie, defizit, 3, {"12", "2"}, "10,00"},
    });
}

TEST(Wasserqualitaet, BeschriftungenUndBilderJeOption)
{
    // Input order isn't the same from option to option. Quantitative determination lists V before
    // b in option 1, but option 3 starts with b, a and the oxygen content; a result case with its
    // numbers in the wrong order would be solving for something else.
    pruefe_ansichten({
        {biologie, plankton, 1, {m2, m1, V, "", "", "", "", GPS}, "b_18_1"},
        {biologie, plankton, 2, {m2, m1, GPS, "", "", "", "", V}, "b_18_2"},
        {biologie, plankton, 3, {m2, GPS, V, "", "", "", "", m1}, "b_18_3"},
        {biologie, plankton, 4, {m1, GPS, V, "", "", "", "", m2}, "b_18_4"},
        {biologie, bestimmung, 1, {a, V, b, "", "", "", "", beta_q}, "b_19_1"},
        {biologie, bestimmung, 2, {beta_q, V, b, "", "", "", "", a}, "b_19_2"},
        {biologie, bestimmung, 3, {b, a, beta_q, "", "", "", "", V}, "b_19_3"},
        {biologie, bestimmung, 4, {V, a, beta_q, "", "", "", "", b}, "b_19_4"},
        {biologie, saettigung, 1, {beta, beta_S, "", "", "", "", "", S}, "b_20_1"},
        {biologie, saettigung, 2, {S, beta_S, "", "", "", "", "", beta}, "b_20_2"},
        {biologie, saettigung, 3, {beta, S, "", "", "", "", "", beta_S}, "b_20_3"},
        {biologie, defizit, 1, {beta, beta_S, "", "", "", "", "", beta_Def}, "b_21_1"},
        {biologie, defizit, 2, {beta_Def, beta_S, "", "", "", "", "", beta}, "b_21_2"},
        {biologie, defizit, 3, {beta, beta_Def, "", "", "", "", "", beta_S}, "b_21_3"},
    });
}

TEST(Wasserqualitaet, BetaVorDenSauerstoffgehalten)
{
    // The rows follow from the captions above: an oxygen content needs its β wherever the option
    // places it. In the determination there is one, moving from the result row to row 1 and then
    // row 3; the saturation has two, and in the deficit all three quantities carry the sign.
    pruefe_beta(bestimmung, 1, {8});
    pruefe_beta(bestimmung, 2, {1});
    pruefe_beta(bestimmung, 3, {3});
    pruefe_beta(bestimmung, 4, {3});
    pruefe_beta(saettigung, 1, {1, 2});
    pruefe_beta(saettigung, 2, {2, 8});
    pruefe_beta(saettigung, 3, {1, 8});
    pruefe_beta(defizit, 1, {1, 2, 8});
    pruefe_beta(defizit, 3, {1, 2, 8});
}

// An oxygen content's option carries the β of its rows and result.
TEST(Wasserqualitaet, Optionsbeschriftungen)
{
    pruefe_optionen(biologie, plankton, {"nach GPS", "nach V", "nach m1", "nach m2"});
    pruefe_optionen(biologie, bestimmung, {"nach β (O²)", "nach a", "nach V", "nach b"});
    pruefe_optionen(biologie, saettigung, {"nach S", "nach β (O²)", "nach β (O²)S"});
    // The suffixes Def and S are what tells these three options apart, as the letter and (O²) are
    // the same in them.
    pruefe_optionen(biologie, defizit, {"nach β (O²)Def", "nach β (O²)", "nach β (O²)S"});
}

TEST(Wasserqualitaet, BeschriftungAuchOhneBeschriftungsflag)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(5, plankton));
    // Row 3 is relabelled although row 1 is the one edited, which shows that typing refreshes
    // captions beyond the row being changed.
    t.fenster().label_parameter_3->SetText("alt");
    t.fenster().flag_beschriftung = false;
    // One of three values is present, so the result stays empty and row 2 keeps the icon for a
    // missing value, while the caption is restored all the same.
    t.tippe(1, "1,5");
    EXPECT_EQ(t.beschriftung(3), V);
    EXPECT_EQ(t.ergebnis(), "");
    EXPECT_EQ(t.fenster().parametericon(2)->GetIcon(), 102);
}

TEST(Wasserqualitaet, FeindlicheEingaben)
{
    // Option and row counts differ within this file: the first two formulas have four quantities,
    // hence four options and three inputs, the other two have three quantities.
    pruefe_feindliche_eingaben(biologie, plankton, 4, 3);
    pruefe_feindliche_eingaben(biologie, bestimmung, 4, 3);
    pruefe_feindliche_eingaben(biologie, saettigung, 3, 2);
    pruefe_feindliche_eingaben(biologie, defizit, 3, 2);
}
