// Biochemie - Diffusion: 1. und 2. ficksches Gesetz, Membran, Diffusionspotential, driven through the main
// window as a user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// These names select the formula to open, so they must match the program's entries character for
// character.
const std::string fick_1 = "Biochemie - Diffusion - 1.ficksches Gesetz";
const std::string fick_weg = "Biochemie - Diffusion - 2.ficksches Gesetz (Weg)";
const std::string fick_zeit = "Biochemie - Diffusion - 2.ficksches Gesetz (Zeit)";
const std::string membran = "Biochemie - Diffusion - Membran";
const std::string potential = "Biochemie - Diffusion - Diffusionspotential";

// D is a diffusion constant in m²/s in every one of Fick's laws.
const std::string n = "n - Stoffmenge ( mol )", t = "t - Diffusionszeit ( s )";
// The label texts are compared exactly, including the blanks inside the brackets.
const std::string D_si = "D - Diffusionskonstante ( m²/ s )";
const std::string A = "A - Durchtrittsfläche ( m² )", c = "c - Konzentration ( mol/ m³ )",
                  x = "x - Diffusionsweg ( m )";
const std::string tmax = "tmax - maximale Diffusionszeit ( s )";
// Two quantities carry the letter z: z here is the thickness of the membrane, zw below is the
// valence of the ion. Mixing them up would swap the expected labels of two different formulas.
const std::string ci = "ci - Konzentration innen ( mol/ m³ )", ca = "ca - Konzentration außen ( mol/ m³ )",
                  z = "z - Dicke der Membran ( m )";
const std::string ED = "ED - Diffusionspotential ( V )", R = "R - universelle Gaskonstante ( J/ K mol )",
                  T = "T - Temperatur ( K )";
const std::string zw = "z - Ionenwertigkeit", F = "F - Faraday Konstante ( As/ mol )";
const std::string I1 = "[Ion] I - Ionenkonzentration der Lösung I";
const std::string I2 = "[Ion] II - Ionenkonzentration der Lösung II";
// Stands in the first label when the bare formula is shown; the blank at the end belongs to the
// text.
const std::string nur = "Berechnung nur nach Umformung ! ";

} // namespace

// Fick's first law is solved with a minus sign: option 2 takes D, t, A, c, x and gives
// -(2*3*4*5)/6 = -20. The second law is x = sqrt(2*D*t), so D 0,5 and t 16 give 4, and solved for
// time x²/(2*D), so x 3 and D 1,5 give 3.
TEST(Fick, Ergebnisse)
{
    // The values stand in the row order of the chosen option, which differs between options:
    // option 4 of the first law starts with x and n. A number divided by zero is expected as
    // "keine Lösung", the root of a negative number as undefiniert. Very small and very large
    // results switch to an exponent of three digits and keep six decimals even where two are set.
    // Where D and tmax swap roles, the numbers alone would give the same 3,00, so those rows check
    // the labels at 2 and 8 as well.
    pruefe_faelle({
        {biologie, fick_1, 2, {"2", "3", "4", "5", "6"}, "-20,00"},
        {biologie, fick_1, 2, {"1,5", "2", "3", "0,8", "4"}, "-1,80"},
        {biologie, fick_1, 3, {"20", "6", "2", "4", "5"}, "-3,00"},
        {biologie, fick_1, 4, {"6", "20", "3", "4", "5"}, "-2,00"},
        {biologie, fick_1, 5, {"20", "6", "2", "3", "5"}, "-4,00"},
        {biologie, fick_1, 6, {"20", "6", "2", "3", "4"}, "-5,00"},
        {biologie, fick_1, 7, {"2", "3", "4", "5", "20"}, "-6,00"},
        {biologie, fick_1, 7, {"2", "3", "4", "5", "-20"}, "6,00"},
        {biologie, fick_1, 2, {"2", "3", "4", "5", "0"}, "keine Lösung"},
        {biologie, fick_1, 7, {"2", "3", "4", "5", "0"}, "keine Lösung"},
        {biologie, fick_weg, 1, {"0,5", "16"}, "4,00"},
        {biologie, fick_weg, 1, {"1,5", "2"}, "2,45"},
        {biologie, fick_weg, 2, {"3", "2,25"}, "2,00"},
        {biologie, fick_weg, 2, {"1", "3"}, "0,17"},
        {biologie, fick_weg, 3, {"3", "1,5"}, "3,00"},
        {biologie, fick_weg, 3, {"1", "3"}, "0,17"},
        {biologie, fick_weg, 3, {"0,01", "100000"}, "5,000000e-010"},
        {biologie, fick_weg, 3, {"100000", "0,01"}, "5,000000e+011"},
        // A small molecule in water, typed with six decimals as a student would: the path after an hour, and
        // back to the time and the constant; (Weg) and (Zeit) agree on every one.
        {biologie, fick_weg, 1, {"2e-9", "3600"}, "0,003795", true, 6, 6},
        {biologie, fick_zeit, 2, {"3600", "2e-9"}, "0,003795", true, 6, 6},
        {biologie, fick_weg, 3, {"0,001", "2e-9"}, "250,000000", true, 6, 6},
        {biologie, fick_weg, 2, {"0,001", "250"}, "2,000000e-009", true, 6, 6},
        {biologie, fick_weg, 1, {"2", "-4"}, undefiniert},
        {biologie, fick_weg, 2, {"2", "0"}, "keine Lösung"},
        {biologie, fick_weg, 3, {"2", "0"}, "keine Lösung"},
        {biologie, fick_zeit, 1, {"2", "0,5"}, "4,00"},
        {biologie, fick_zeit, 1, {"3", "2"}, "2,25"},
        {biologie, fick_zeit, 1, {"1", "3"}, "0,17"},
        {biologie, fick_zeit, 2, {"4", "0,5"}, "2,00"},
        {biologie, fick_zeit, 2, {"1", "1"}, "1,41"},
        {biologie, fick_zeit, 3, {"2", "4"}, "0,50"},
        {biologie, fick_zeit, 3, {"3", "1,5"}, "3,00"},
        {biologie, fick_zeit, 3, {"3", "1,5"}, "3,00", true, 2, 2, {{8, D_si}, {2, tmax}}},
        {biologie, fick_zeit, 1, {"3", "1,5"}, "3,00", true, 2, 2, {{8, tmax}, {2, D_si}}},
        {biologie, fick_zeit, 1, {"100000", "0,01"}, "5,000000e+011"},
        {biologie, fick_zeit, 3, {"0,01", "100000"}, "5,000000e-010"},
        {biologie, fick_zeit, 2, {"-4", "0,5"}, undefiniert},
    });
}

// The amount is n = D*t*A*(ca - ci)/z: 0,5*10*4*(1,5 - 0,25)/0,5 = 50, and swapping the two
// concentrations only turns the sign.
TEST(Membran, Ergebnisse)
{
    // Solved for a concentration, the same term n*z/(D*t*A) = 1,25 is taken from ca or added to
    // ci: 1,5 - 1,25 = 0,25 and 0,25 + 1,25 = 1,5. With equal concentrations the divisor is zero:
    // a nonzero numerator expects "keine Lösung", but 0/0 in option 8 expects undefiniert.
    pruefe_faelle({
        {biologie, membran, 2, {"0,5", "10", "4", "0,25", "1,5", "0,5"}, "50,00"},
        {biologie, membran, 2, {"0,5", "10", "4", "1,5", "0,25", "0,5"}, "-50,00"},
        {biologie, membran, 3, {"50", "0,5", "0,5", "4", "0,25", "1,5"}, "10,00"},
        {biologie, membran, 4, {"50", "0,5", "10", "4", "0,25", "1,5"}, "0,50"},
        {biologie, membran, 5, {"50", "0,5", "0,5", "10", "0,25", "1,5"}, "4,00"},
        {biologie, membran, 6, {"1,5", "50", "0,5", "0,5", "4", "10"}, "0,25"},
        {biologie, membran, 6, {"1,5", "-50", "0,5", "0,5", "4", "10"}, "2,75"},
        {biologie, membran, 7, {"0,25", "50", "0,5", "0,5", "4", "10"}, "1,50"},
        {biologie, membran, 8, {"0,5", "10", "4", "0,25", "1,5", "50"}, "0,50"},
        {biologie, membran, 2, {"1000", "100000", "1000", "0", "1", "0,01"}, "1,000000e+013"},
        {biologie, membran, 3, {"50", "0,5", "0,5", "4", "1", "1"}, "keine Lösung"},
        {biologie, membran, 8, {"0,5", "10", "4", "1", "1", "0"}, undefiniert},
    });
}

// The potential is R*T/(z*F)*ln(I/II). At 310 K with valence 1 and concentrations 10 and 100 that
// is 0,026714*ln(0,1) = -0,061511, shown as -0,06 with two decimals.
TEST(Diffusionspotential, Ergebnisse)
{
    // The empty strings mark the rows of R and F, which the program fills itself; their places
    // move with the option. Options 4 and 5 invert the logarithm: 2*exp(0,05*F/(R*300)) = 13,84
    // for I, and with the opposite sign in the exponent 0,29 for II.
    pruefe_faelle({
        {biologie, potential, 1, {"", "310", "1", "", "10", "100"}, "-0,06"},
        {biologie, potential, 1, {"", "300", "1", "", "150", "15"}, "0,06"},
        {biologie, potential, 1, {"", "300", "1", "", "5", "5"}, "0,00"},
        {biologie, potential, 1, {"", "310", "1", "", "10", "100"}, "-0,061511", true, 6},
        {biologie, potential, 2, {"0,05", "1", "", "", "10", "1"}, "251,99"},
        {biologie, potential, 2, {"-0,06", "1", "", "", "10", "100"}, "302,38"},
        {biologie, potential, 3, {"", "300", "0,1", "", "100", "1"}, "1,19"},
        {biologie, potential, 3, {"", "310", "-0,03", "", "14", "140"}, "2,05"},
        {biologie, potential, 4, {"2", "0,05", "1", "", "", "300"}, "13,84"},
        {biologie, potential, 4, {"10", "-0,06", "1", "", "", "310"}, "1,06"},
        {biologie, potential, 5, {"2", "0,05", "1", "", "", "300"}, "0,29"},
        {biologie, potential, 5, {"10", "-0,06", "1", "", "", "310"}, "94,50"},
        {biologie, potential, 5, {"1", "1", "2", "", "", "300"}, "2,521630e-034"},
        // no guard: equal concentrations under option 2, a zero valence under option 1
        {biologie, potential, 2, {"0,05", "1", "", "", "5", "5"}, "keine Lösung"},
        {biologie, potential, 1, {"", "300", "0", "", "10", "1"}, "keine Lösung"},
        {biologie, potential, 1, {"", "300", "1", "", "-10", "1"}, undefiniert},
        // T 0 with [Ion] I below [Ion] II gives a negative zero, written without its sign
        {biologie, potential, 1, {"", "0", "1", "", "1", "10"}, "0,00"},
    });
}

// Each row lists eight labels, seven for the inputs and the last for the result, and then the name
// of the picture.
TEST(Diffusion, BeschriftungenUndBilderJeOption)
{
    // The label order given here is also the order in which the result tables above list their
    // input values. If a formula's rows are rearranged, both have to change together. Option 1 of
    // the first law and of the membrane shows only the hint, and its result label is empty.
    pruefe_ansichten({
        {biologie, fick_1, 1, {nur, "", "", "", "", "", "", ""}, "b_3_1"},
        {biologie, fick_1, 2, {D_si, t, A, c, x, "", "", n}, "b_3_2"},
        {biologie, fick_1, 3, {n, x, D_si, A, c, "", "", t}, "b_3_3"},
        {biologie, fick_1, 4, {x, n, t, A, c, "", "", D_si}, "b_3_1_1"},
        {biologie, fick_1, 5, {n, x, D_si, t, c, "", "", A}, "b_3_4"},
        {biologie, fick_1, 6, {n, x, D_si, t, A, "", "", c}, "b_3_5"},
        {biologie, fick_1, 7, {D_si, t, A, c, n, "", "", x}, "b_3_6"},
        {biologie, fick_weg, 1, {D_si, t, "", "", "", "", "", x}, "b_4_1"},
        {biologie, fick_weg, 2, {x, t, "", "", "", "", "", D_si}, "b_4_2"},
        {biologie, fick_weg, 3, {x, D_si, "", "", "", "", "", t}, "b_4_3"},
        {biologie, fick_zeit, 1, {x, D_si, "", "", "", "", "", tmax}, "b_5_1"},
        {biologie, fick_zeit, 2, {tmax, D_si, "", "", "", "", "", x}, "b_5_2"},
        {biologie, fick_zeit, 3, {x, tmax, "", "", "", "", "", D_si}, "b_5_3"},
        {biologie, membran, 1, {nur, "", "", "", "", "", "", ""}, "b_6_1"},
        {biologie, membran, 2, {D_si, t, A, ci, ca, z, "", n}, "b_6_2"},
        {biologie, membran, 3, {n, z, D_si, A, ci, ca, "", t}, "b_6_3"},
        {biologie, membran, 4, {n, z, t, A, ci, ca, "", D_si}, "b_6_1_1"},
        {biologie, membran, 5, {n, z, D_si, t, ci, ca, "", A}, "b_6_4"},
        {biologie, membran, 6, {ca, n, z, D_si, A, t, "", ci}, "b_6_1_2"},
        {biologie, membran, 7, {ci, n, z, D_si, A, t, "", ca}, "b_6_1_3"},
        {biologie, membran, 8, {D_si, t, A, ci, ca, n, "", z}, "b_6_5"},
        {biologie, potential, 1, {R, T, zw, F, I1, I2, "", ED}, "b_14_1"},
        {biologie, potential, 2, {ED, zw, F, R, I1, I2, "", T}, "b_14_2"},
        {biologie, potential, 3, {R, T, ED, F, I1, I2, "", zw}, "b_14_3"},
        {biologie, potential, 4, {I2, ED, zw, F, R, T, "", I1}, "b_14_4"},
        {biologie, potential, 5, {I1, ED, zw, F, R, T, "", I2}, "b_14_5"},
    });
}

// The position of a caption is the option number used in the other tables: where "Grundformel"
// comes first, "nach n" is option 2.
TEST(Diffusion, OptionsbeschriftungenBeimOeffnen)
{
    pruefe_optionen(biologie, fick_1,
                    {"Grundformel", "nach n", "nach t", "nach D", "nach A", "nach c", "nach x"});
    // Without a bare formula, option 1 already computes. The two forms of the second law order
    // their options differently, so option 1 gives x here and tmax in the next call.
    pruefe_optionen(biologie, fick_weg, {"nach x", "nach D", "nach t"});
    pruefe_optionen(biologie, fick_zeit, {"nach tmax", "nach x", "nach D"});
    pruefe_optionen(biologie, membran,
                    {"Grundformel", "nach n", "nach t", "nach D", "nach A", "nach ci", "nach ca", "nach z"});
    pruefe_optionen(biologie, potential, {"nach ED", "nach T", "nach z", "nach [Ion] I", "nach [Ion] II"});
}

TEST(Fick, GrundformelZeigtNurBildUndHinweis)
{
    // These are the two formulas whose first option is the bare formula.
    for (const std::string& name : {fick_1, membran}) {
        SCOPED_TRACE(name);
        // Hides the label constant t for the rest of the loop body. A new driver per formula keeps
        // one window's state out of the next.
        Treiber t;
        ASSERT_TRUE(t.oeffne(5, name));
        Form1_Zalvano& f = t.fenster();
        // No option has been chosen yet, so this is the state directly after opening.
        for (int k = 1; k <= 7; ++k)
            EXPECT_FALSE(f.parameterbox(k)->GetVisible()) << k;
        EXPECT_FALSE(f.textb_ergebnis->GetVisible());
        EXPECT_EQ(t.beschriftung(1), nur);
        // A marker value: choosing option 1 again must neither compute nor reset the result.
        f.ergebniswert = 7.5;
        t.option(1);
        EXPECT_DOUBLE_EQ(f.ergebniswert, 7.5);
        t.option(3);
        // Row 5 is used by both formulas, which have five and six inputs. Leaving the bare formula
        // has to bring back the boxes that were hidden.
        EXPECT_TRUE(f.parameterbox(5)->GetVisible());
        EXPECT_TRUE(f.textb_ergebnis->GetVisible());
        // The rows are visible again but still empty, and 102 is the icon expected for a row
        // without a value.
        EXPECT_EQ(f.parametericon(1)->GetIcon(), 102);
    }
}

// One missing value is enough to keep the result empty, wherever the gap is.
TEST(Fick, LeereZeileSchreibtKeinErgebnis)
{
    // The gap is in the middle, given as an empty string, or at the end, where the list is simply
    // one value short. The pairs at the end are row and icon: filled rows expect 101, the empty
    // one 102, so the user can see which value is missing.
    pruefe_faelle({
        {biologie,
         fick_1,
         2,
         {"2", "3", "", "5", "6"},
         "",
         true,
         2,
         2,
         {},
         {},
         Eingabeweg::getippt,
         "b_3_2",
         {{1, 101}, {2, 101}, {3, 102}, {4, 101}, {5, 101}}},
        {biologie,
         fick_weg,
         1,
         {"0,5"},
         "",
         true,
         2,
         2,
         {},
         {},
         Eingabeweg::getippt,
         "",
         {{1, 101}, {2, 102}}},
        {biologie,
         membran,
         8,
         {"0,5", "10", "4", "0,25", "1,5"},
         "",
         true,
         2,
         2,
         {},
         {},
         Eingabeweg::getippt,
         "",
         {{5, 101}, {6, 102}}},
    });
}

// R and F are filled in by the program and must be read-only in whichever row the option puts
// them.
TEST(Diffusionspotential, KonstantenStehenGesperrtInIhrenZeilen)
{
    struct Lage
    {
        // The rows of R and F follow the label table: option 2 has F in row 3 and R in row 4,
        // while options 4 and 5 put F before R in rows 4 and 5.
        int option, zeile_R, zeile_F;
    };
    for (const Lage& l : {Lage{1, 1, 4}, Lage{2, 4, 3}, Lage{3, 1, 4}, Lage{4, 5, 4}, Lage{5, 5, 4}}) {
        SCOPED_TRACE(l.option);
        // A new window for each option, so read-only boxes left from another option cannot hide a
        // mistake.
        Treiber t;
        ASSERT_TRUE(t.oeffne(5, potential));
        t.option(l.option);
        Form1_Zalvano& f = t.fenster();
        // Six decimals are shown although no input decimals were set here.
        EXPECT_EQ(t.text(l.zeile_R), "8,314510");
        EXPECT_EQ(t.text(l.zeile_F), "96485,300000");
        for (int k = 1; k <= 6; ++k) {
            // The two constant rows count as filled and show 101 from the start; the other four
            // are open for typing and still empty.
            const bool konstante = k == l.zeile_R || k == l.zeile_F;
            EXPECT_EQ(f.parameterbox(k)->GetReadOnly(), konstante) << k;
            EXPECT_EQ(f.parametericon(k)->GetIcon(), konstante ? 101 : 102) << k;
        }
        EXPECT_FALSE(f.parameterbox(7)->GetVisible());
        // The constants alone must not trigger a result while the four other rows are empty.
        EXPECT_EQ(t.ergebnis(), "");
    }
}

TEST(Diffusionspotential, KonstantenBleibenBeiAnderenEingabestellen)
{
    // The constants are never cut to the input decimals and never read back.
    Treiber t;
    ASSERT_TRUE(t.oeffne(5, potential));
    // With no decimals for inputs, a constant treated like a typed value would be cut, R for
    // example to 8.
    t.einstellung("KOMMA", "parameter", "0");
    // Rows 1 and 4 are left out because they hold R and F under option 1.
    for (const auto& [k, text] :
         std::vector<std::pair<int, std::string>>{{2, "310"}, {3, "1"}, {5, "10"}, {6, "100"}})
        t.tippe(k, text);
    EXPECT_EQ(t.text(1), "8,314510");
    EXPECT_EQ(t.text(4), "96485,300000");
    // The same result as in the first row of the table above, which uses the same four values.
    EXPECT_EQ(t.ergebnis(), "-0,06");
}

// Typing into a box has to write the labels again even when flag_beschriftung is off.
TEST(Diffusionspotential, BeschriftungAuchOhneBeschriftungsflag)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(5, potential));
    // Both labels get a wrong text first; otherwise the labels from opening the formula would
    // satisfy the checks without any rewrite.
    t.fenster().label_parameter_2->SetText("alt");
    t.fenster().label_ergebnis_2->SetText("alt");
    t.fenster().flag_beschriftung = false;
    t.tippe(2, "300");
    // T and ED are label constants here, the second row and the result of option 1.
    EXPECT_EQ(t.beschriftung(2), T);
    EXPECT_EQ(t.beschriftung(8), ED);
}

// The two numbers are the count of options and the largest count of input rows. They have to
// follow when a formula gains an option or a row.
TEST(Diffusion, FeindlicheEingaben)
{
    pruefe_feindliche_eingaben(biologie, fick_1, 7, 5);
    pruefe_feindliche_eingaben(biologie, fick_weg, 3, 2);
    pruefe_feindliche_eingaben(biologie, fick_zeit, 3, 2);
    pruefe_feindliche_eingaben(biologie, membran, 8, 6);
    // The six rows include the two locked ones for R and F.
    pruefe_feindliche_eingaben(biologie, potential, 5, 6);
}
