// Populationsbiologie: Geburtenrate, Sterberate, Zuwachsrate, Bakerienvermehrung, Wachstumsrate,
// Generationszeit, driven through the main window as a user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Lookup names for the rows, handed over with biologie. They must match the program's spelling
// letter by letter, including "Bakerienvermehrung".
const std::string geburten = "Populationsbiologie - Wachstumsgesetz - Geburtenrate";
const std::string sterbe = "Populationsbiologie - Wachstumsgesetz - Sterberate";
const std::string zuwachs = "Populationsbiologie - Wachstumsgesetz - Zuwachsrate";
const std::string vermehrung = "Populationsbiologie - Bakterienwachstum - Bakerienvermehrung";
const std::string wachstum = "Populationsbiologie - Bakterienwachstum - Wachstumsrate";
const std::string generation = "Populationsbiologie - Bakterienwachstum - Generationszeit";

// Captions named after their symbols. The views test below uses them both for inputs and for the
// result, depending on which quantity an option solves for.
const std::string GR = "GR - Geburtenrate pro Jahr", NG = "NG - Anzahl der Geburten pro Jahr";
// Two captions begin with "N -". This one is the whole population in the rate formulas, while N
// further down is the count after n divisions, so they are not interchangeable.
const std::string NGes = "N - Gesamtzahl der Individuen";
const std::string SR = "SR - Sterberate pro Jahr", NT = "NT - Anzahl der Todesfälle pro Jahr";
// Used by two formulas: it is the sum in the growth rate formula and the quantity inverted for the
// generation time.
const std::string r = "r - Zuwachsrate";
const std::string No = "No - Ausgangszahl der Bakterien", n = "n - Teilungen";
const std::string N = "N - Anzahl der Individuen nach n Teilungen";
const std::string N1 = "N1 - Anzahl der Bakterien zur Endzeit", t1 = "t1 - Endzeit", to = "to - Anfangszeit";
const std::string R = "R - Wachstumsrate", tgen = "tgen - Generationszeit";

} // namespace

// Birth rate, death rate and their sum. The sign convention of the death rate runs through all
// three formulas, so a change in one has to keep the others in step.
TEST(Wachstumsgesetz, Ergebnisse)
{
    // A birth rate is 30 / 1000 = 0,03. The death rate negates the quotient, -20 / 1000 = -0,02,
    // and the rearrangements negate again, so a rate typed as positive 0,02 yields a negative
    // count. No deaths must read 0,00 without a minus sign, although negating zero can produce
    // one. The last formula simply adds: 0,03 + (-0,01) = 0,02, and solving for GR subtracts the
    // negative rate, 0,02 + 0,01 = 0,03.
    pruefe_faelle({
        {biologie, geburten, 1, {"30", "1000"}, "0,03"},
        {biologie, geburten, 2, {"0,03", "1000"}, "30,00"},
        {biologie, geburten, 3, {"30", "0,03"}, "1000,00"},
        {biologie, geburten, 1, {"30", "0"}, "keine Lösung"},
        // the death rate is counted negative
        {biologie, sterbe, 1, {"20", "1000"}, "-0,02"},
        {biologie, sterbe, 2, {"-0,02", "1000"}, "20,00"},
        {biologie, sterbe, 3, {"20", "-0,02"}, "1000,00"},
        {biologie, sterbe, 3, {"20", "0,02"}, "-1000,00"},
        {biologie, sterbe, 2, {"0,02", "1000"}, "-20,00"},
        {biologie, sterbe, 1, {"0", "1000"}, "0,00"},
        {biologie, sterbe, 1, {"20", "0"}, "keine Lösung"},
        // the growth rate adds the (negative) death rate
        {biologie, zuwachs, 1, {"0,03", "-0,01"}, "0,02"},
        {biologie, zuwachs, 1, {"0,03", "0,01"}, "0,04"},
        {biologie, zuwachs, 1, {"0,01", "-0,01"}, "0,00"},
        {biologie, zuwachs, 2, {"0,02", "-0,01"}, "0,03"},
        {biologie, zuwachs, 3, {"0,02", "0,03"}, "-0,01"},
    });
}

// Doubling, its logarithmic inverse and the generation time. Besides ordinary values, the rows fix
// which message appears for overflow, for a zero divisor and for an undefined logarithm.
TEST(Bakterienwachstum, Ergebnisse)
{
    // Growth doubles n times: 100 * 2³ = 800, and fractions are allowed, 2 to the 2,5 = 5,66.
    // Solving for n takes log2 of the quotient, so -800 / -100 = 8 still gives 3,00, while a
    // negative quotient is undefined. 2 to the 10000 exceeds a double and reads "zu groß"; as a
    // divisor it gives 0,00. The rate is log2(N1 / No) over the elapsed time, 3 / 3 = 1,00, and
    // with t1 equal to to it is 3 / 0 or, for equal counts, 0 / 0.
    pruefe_faelle({
        {biologie, vermehrung, 1, {"100", "3"}, "800,00"},
        {biologie, vermehrung, 1, {"100", "0"}, "100,00"},
        {biologie, vermehrung, 1, {"1", "2,5"}, "5,66"},
        {biologie, vermehrung, 1, {"100", "-1"}, "50,00"},
        {biologie, vermehrung, 2, {"800", "3"}, "100,00"},
        {biologie, vermehrung, 3, {"800", "100"}, "3,00"},
        {biologie, vermehrung, 3, {"100", "800"}, "-3,00"},
        {biologie, vermehrung, 3, {"1000", "100"}, "3,32"},
        {biologie, vermehrung, 3, {"-800", "-100"}, "3,00"},
        {biologie, vermehrung, 3, {"0", "100"}, "keine Lösung"},
        {biologie, vermehrung, 3, {"-800", "100"}, undefiniert},
        {biologie, vermehrung, 1, {"1", "10000"}, "zu groß"},
        {biologie, vermehrung, 2, {"1", "10000"}, "0,00"},
        {biologie, vermehrung, 2, {"1", "-10000"}, "zu groß"},
        {biologie, wachstum, 1, {"800", "100", "3", "0"}, "1,00"},
        {biologie, wachstum, 1, {"1000", "10", "5", "0"}, "1,33"},
        {biologie, wachstum, 1, {"50", "100", "2", "0"}, "-0,50"},
        {biologie, wachstum, 1, {"100", "100", "3", "0"}, "0,00"},
        {biologie, wachstum, 2, {"800", "1", "3", "0"}, "100,00"},
        {biologie, wachstum, 3, {"100", "1", "3", "0"}, "800,00"},
        {biologie, wachstum, 3, {"10", "1,5", "5", "0"}, "1810,19"},
        {biologie, wachstum, 4, {"4", "800", "100", "1"}, "1,00"},
        {biologie, wachstum, 5, {"1", "800", "100", "1"}, "4,00"},
        {biologie, wachstum, 1, {"800", "100", "3", "3"}, "keine Lösung"},
        {biologie, wachstum, 1, {"100", "100", "3", "3"}, undefiniert},
        {biologie, wachstum, 4, {"4", "800", "100", "0"}, "keine Lösung"},
        {biologie, wachstum, 5, {"1", "800", "100", "0"}, "keine Lösung"},
        {biologie, wachstum, 1, {"0", "100", "3", "0"}, "keine Lösung"},
        // log2 of 0 is minus infinity, and 2 to that is 0
        {biologie, wachstum, 2, {"0", "1", "3", "0"}, "0,00"},
        {biologie, wachstum, 3, {"0", "1", "3", "0"}, "0,00"},
        // a negative number of bacteria has no logarithm
        {biologie, wachstum, 2, {"-800", "1", "3", "0"}, undefiniert},
        {biologie, wachstum, 3, {"-100", "1", "3", "0"}, undefiniert},
        {biologie, wachstum, 1, {"-800", "100", "3", "0"}, undefiniert},
        {biologie, generation, 1, {"0,25"}, "4,00"},
        {biologie, generation, 2, {"4"}, "0,25"},
        {biologie, generation, 2, {"3"}, "0,33"},
        {biologie, generation, 1, {"-4"}, "-0,25"},
        {biologie, generation, 1, {"0"}, "keine Lösung"},
    });
}

// Fixes which quantity stands in which box for the options of the six formulas. The input order in
// the result rows above depends on exactly this.
TEST(Populationsbiologie, BeschriftungenUndBilderJeOption)
{
    // A row lists eight captions, seven for inputs and the last for the result, followed by the
    // picture. Unused slots are written as empty strings so that a caption left over from another
    // option is noticed. For wachstum, option 4 expects t1, N1, No, R, which is why its result row
    // types 4, 800, 100, 1 and gets 4 - 3 / 1 = 1,00.
    pruefe_ansichten({
        {biologie, geburten, 1, {NG, NGes, "", "", "", "", "", GR}, "b_22_1"},
        {biologie, geburten, 2, {GR, NGes, "", "", "", "", "", NG}, "b_22_2"},
        {biologie, geburten, 3, {NG, GR, "", "", "", "", "", NGes}, "b_22_3"},
        {biologie, sterbe, 1, {NT, NGes, "", "", "", "", "", SR}, "b_23_1"},
        {biologie, sterbe, 2, {SR, NGes, "", "", "", "", "", NT}, "b_23_2"},
        {biologie, sterbe, 3, {NT, SR, "", "", "", "", "", NGes}, "b_23_3"},
        {biologie, zuwachs, 1, {GR, SR, "", "", "", "", "", r}, "b_24_1"},
        {biologie, zuwachs, 2, {r, SR, "", "", "", "", "", GR}, "b_24_2"},
        {biologie, zuwachs, 3, {r, GR, "", "", "", "", "", SR}, "b_24_3"},
        {biologie, vermehrung, 1, {No, n, "", "", "", "", "", N}, "b_25_1"},
        {biologie, vermehrung, 2, {N, n, "", "", "", "", "", No}, "b_25_2"},
        {biologie, vermehrung, 3, {N, No, "", "", "", "", "", n}, "b_25_3"},
        {biologie, wachstum, 1, {N1, No, t1, to, "", "", "", R}, "b_26_1"},
        {biologie, wachstum, 2, {N1, R, t1, to, "", "", "", No}, "b_26_2"},
        {biologie, wachstum, 3, {No, R, t1, to, "", "", "", N1}, "b_26_3"},
        {biologie, wachstum, 4, {t1, N1, No, R, "", "", "", to}, "b_26_4"},
        {biologie, wachstum, 5, {to, N1, No, R, "", "", "", t1}, "b_26_5"},
        {biologie, generation, 1, {r, "", "", "", "", "", "", tgen}, "b_27_1"},
        {biologie, generation, 2, {tgen, "", "", "", "", "", "", r}, "b_27_2"},
    });
}

// The texts are listed in button order, so their position is the option number used in the other
// tests. Swapping two entries would mean that the rows above address the wrong rearrangement.
TEST(Populationsbiologie, OptionsbeschriftungenBeimOeffnen)
{
    pruefe_optionen(biologie, geburten, {"nach GR", "nach NG", "nach N"});
    pruefe_optionen(biologie, sterbe, {"nach SR", "nach NT", "nach N"});
    pruefe_optionen(biologie, zuwachs, {"nach r", "nach GR", "nach SR"});
    pruefe_optionen(biologie, vermehrung, {"nach N", "nach No", "nach n"});
    pruefe_optionen(biologie, wachstum, {"nach R", "nach No", "nach N1", "nach to", "nach t1"});
    pruefe_optionen(biologie, generation, {"nach tgen", "nach r"});
}

// A result may appear only when the needed boxes are filled. Otherwise the result stays empty and
// the icons tell the user which box is still missing.
TEST(Populationsbiologie, LeereZeileSchreibtKeinErgebnis)
{
    // The final list gives the icon per box: 101 beside a filled box, 102 beside an empty one. In
    // the first row the third box is blank, so it alone gets 102, while the 0 in box 4 counts as
    // filled. The last row passes one text for two boxes, and the untouched second box is reported
    // in the same way as a blank one.
    pruefe_faelle({
        {biologie,
         wachstum,
         1,
         {"800", "100", "", "0"},
         "",
         true,
         2,
         2,
         {},
         {},
         Eingabeweg::getippt,
         "",
         {{1, 101}, {2, 101}, {3, 102}, {4, 101}}},
        {biologie, generation, 1, {""}, "", true, 2, 2, {}, {}, Eingabeweg::getippt, "", {{1, 102}}},
        {biologie, sterbe, 1, {"20"}, "", true, 2, 2, {}, {}, Eingabeweg::getippt, "", {{1, 101}, {2, 102}}},
    });
}

// Typing has to write the captions again even when flag_beschriftung is false, so they don't
// depend on that flag being set beforehand.
TEST(Populationsbiologie, BeschriftungAuchOhneBeschriftungsflag)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(5, wachstum));
    // The caption is spoiled after opening, because opening fills it correctly. Without this step
    // the final comparison would pass even if typing wrote nothing.
    t.fenster().label_parameter_4->SetText("alt");
    t.fenster().flag_beschriftung = false;
    // Input in box 1 has to refresh the caption of box 4, so the whole set is rewritten and not
    // just the row being typed in.
    t.tippe(1, "800");
    EXPECT_EQ(t.beschriftung(4), to);
}

// The hostile input check with explicit sizes, so that the helper goes no further than the options
// and boxes a formula has.
TEST(Populationsbiologie, FeindlicheEingaben)
{
    // The two numbers are options and input boxes, matching the button lists and views above:
    // wachstum has 5 and 4, generation has 2 and 1, the others 3 and 2.
    pruefe_feindliche_eingaben(biologie, geburten, 3, 2);
    pruefe_feindliche_eingaben(biologie, sterbe, 3, 2);
    pruefe_feindliche_eingaben(biologie, zuwachs, 3, 2);
    pruefe_feindliche_eingaben(biologie, vermehrung, 3, 2);
    pruefe_feindliche_eingaben(biologie, wachstum, 5, 4);
    pruefe_feindliche_eingaben(biologie, generation, 2, 1);
}
