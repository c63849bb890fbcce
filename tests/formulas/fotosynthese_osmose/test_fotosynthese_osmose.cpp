// Biochemie - Fotosynthese (Stoffgewinn, Primärproduktion) und Osmose (Saugkraft, osmotischer Druck),
// driven through the main window as a user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The names must match the program's formula names character by character, umlauts included, since
// the driver opens a formula by this text.
const std::string stoffgewinn = "Biochemie - Fotosynthese - Biomasse - Stoffgewinn";
const std::string primaer = "Biochemie - Fotosynthese - Biomasse - Primärproduktion";
const std::string saugkraft = "Biochemie - Osmose - Saugkraft einer Zelle";
const std::string osmose = "Biochemie - Osmose - osmotischer Druck";

// S and Ss carry the same symbol "S" in their labels, as R and Rg both carry "R". The identifiers
// differ so that both meanings fit into one namespace; swapping them would compare the wrong
// label.
const std::string S = "S - Stoffgewinn des Organismus ( kg )", Pb = "Pb - Brutto Primärproduktion ( kg )";
const std::string R = "R - Stoffverlust durch Atmung ( kg )", mv = "mv - Verlustmasse ( kg )";
const std::string Pn = "Pn - Netto Primärproduktion ( kg )";
const std::string Ss = "S - Saugkraft der Zelle ( Pa )", O = "O - osmotischer Druck ( Pa )";
const std::string W = "W - Turgordruck od. Wanddruck ( Pa )";
const std::string c = "c - Konzentration ( mol/ m³ )", Rg = "R - universelle Gaskonstante ( J/ K mol )";
const std::string T = "T - absolute Temperatur ( K )";

} // namespace

TEST(Fotosynthese, Ergebnisse)
{
    // Stoffgewinn is S = Pb - R - mv, so 250 - 80,5 - 12,25 = 157,25, and the other options solve
    // the same equation. Negative results are allowed. The primaer cases at the end fix where the
    // notation changes: 9999999999 is written out and 10000000000 takes an exponent, while on the
    // negative side -14294967295 is still written out and -14294967296 is not. The input
    // 0,000000001 is run with ten input decimals.
    pruefe_faelle({
        {biologie, stoffgewinn, 1, {"250", "80,5", "12,25"}, "157,25"},
        {biologie, stoffgewinn, 2, {"157,25", "80,5", "12,25"}, "250,00"},
        {biologie, stoffgewinn, 3, {"250", "157,25", "12,25"}, "80,50"},
        {biologie, stoffgewinn, 4, {"250", "157,25", "80,5"}, "12,25"},
        {biologie, stoffgewinn, 1, {"100", "80", "30"}, "-10,00"},
        {biologie, stoffgewinn, 1, {"100", "60", "40"}, "0,00"},
        {biologie, stoffgewinn, 1, {"1,1", "0,2", "0,3"}, "0,60"},
        {biologie, stoffgewinn, 1, {"1e+11", "0", "0"}, "1,000000e+011"},
        {biologie, stoffgewinn, 2, {"0,000000001", "0", "0"}, "1,000000e-009", true, 2, 10},
        {biologie, primaer, 1, {"250", "80,5"}, "169,50"},
        {biologie, primaer, 2, {"169,5", "80,5"}, "250,00"},
        {biologie, primaer, 3, {"250", "169,5"}, "80,50"},
        {biologie, primaer, 3, {"100", "150"}, "-50,00"},
        {biologie, primaer, 1, {"75,5", "75,5"}, "0,00"},
        {biologie, primaer, 1, {"0,3", "0,1"}, "0,20"},
        {biologie, primaer, 2, {"9999999999", "0"}, "9999999999,00"},
        {biologie, primaer, 2, {"9999999999", "1"}, "1,000000e+010"},
        {biologie, primaer, 1, {"0", "14294967295"}, "-14294967295,00"},
        {biologie, primaer, 1, {"0", "14294967296"}, "-1,429497e+010"},
    });
}

TEST(Osmose, Ergebnisse)
{
    // Saugkraft is S = O - W. The osmotic pressure is O = c * R * T: 0,1 * 8,31451 * 300 =
    // 249,4353, shown as 249,44. Solving for c divides by R * T, so T = 0 has no solution. The
    // constant stands in row 2 under all three options and therefore keeps its slot in the input
    // lists.
    pruefe_faelle({
        {biologie, saugkraft, 1, {"700", "250"}, "450,00"},
        {biologie, saugkraft, 1, {"12,5", "0,25"}, "12,25"},
        {biologie, saugkraft, 2, {"120,5", "80"}, "200,50"},
        {biologie, saugkraft, 3, {"300", "300"}, "0,00"},
        {biologie, saugkraft, 3, {"100", "150"}, "-50,00"},
        {biologie, osmose, 1, {"0,1", "", "300"}, "249,44", true, 2, 2, {}, {{2, "8,314510"}}},
        {biologie, osmose, 2, {"249,44", "", "300"}, "0,10"},
        {biologie, osmose, 3, {"100", "", "0,5"}, "24,05"},
        {biologie, osmose, 2, {"1", "", "0"}, "keine Lösung"},
        // the constant keeps its six decimals whatever the input decimals
        {biologie, osmose, 1, {"2", "", "300"}, "4988,7060", true, 4, 0, {}, {{1, "2"}, {2, "8,314510"}}},
    });
}

TEST(FotosyntheseOsmose, BeschriftungenUndBilderJeOption)
{
    // The rows left over close up in a fixed order, and the wanted quantity moves to the eighth
    // place. The order decides which box an input list fills, so a change here also changes the
    // meaning of the result tables.
    pruefe_ansichten({
        {biologie, stoffgewinn, 1, {Pb, R, mv, "", "", "", "", S}, "b_1_1"},
        {biologie, stoffgewinn, 2, {S, R, mv, "", "", "", "", Pb}, "b_1_2"},
        {biologie, stoffgewinn, 3, {Pb, S, mv, "", "", "", "", R}, "b_1_3"},
        {biologie, stoffgewinn, 4, {Pb, S, R, "", "", "", "", mv}, "b_1_4"},
        {biologie, primaer, 1, {Pb, R, "", "", "", "", "", Pn}, "b_2_1"},
        {biologie, primaer, 2, {Pn, R, "", "", "", "", "", Pb}, "b_2_2"},
        {biologie, primaer, 3, {Pb, Pn, "", "", "", "", "", R}, "b_2_3"},
        {biologie, saugkraft, 1, {O, W, "", "", "", "", "", Ss}, "b_7_1"},
        {biologie, saugkraft, 2, {Ss, W, "", "", "", "", "", O}, "b_7_2"},
        {biologie, saugkraft, 3, {O, Ss, "", "", "", "", "", W}, "b_7_3"},
        {biologie, osmose, 1, {c, Rg, T, "", "", "", "", O}, "b_8_1"},
        {biologie, osmose, 2, {O, Rg, T, "", "", "", "", c}, "b_8_2"},
        {biologie, osmose, 3, {O, Rg, c, "", "", "", "", T}, "b_8_3"},
    });
}

TEST(FotosyntheseOsmose, OptionsbeschriftungenBeimOeffnen)
{
    // The position of a caption is its option number: "nach mv" in fourth place is the option 4
    // used in the tables.
    pruefe_optionen(biologie, stoffgewinn, {"nach S", "nach Pb", "nach R", "nach mv"});
    pruefe_optionen(biologie, primaer, {"nach Pn", "nach Pb", "nach R"});
    pruefe_optionen(biologie, saugkraft, {"nach S", "nach O", "nach W"});
    pruefe_optionen(biologie, osmose, {"nach O", "nach c", "nach T"});
}

TEST(Fotosynthese, LeereZeileSchreibtKeinErgebnisSpeichertAberDenWert)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(5, stoffgewinn));
    // Row 2 is left out on purpose. The calculation takes it as 0 and stores 250 - 0 - 12,25 =
    // 237,75 in ergebniswert, but the result box stays blank until the row is filled. Code that
    // reads ergebniswert can therefore not take it as a sign that the input is complete.
    t.tippe(1, "250");
    t.tippe(3, "12,25");
    EXPECT_EQ(t.ergebnis(), "");
    EXPECT_DOUBLE_EQ(t.fenster().ergebniswert, 237.75);
    EXPECT_EQ(t.fenster().parametericon(1)->GetIcon(), 101);
    EXPECT_EQ(t.fenster().parametericon(2)->GetIcon(), 102);
    EXPECT_EQ(t.fenster().parametericon(3)->GetIcon(), 101);
}

TEST(Osmose, GaskonstanteStehtGesperrtUndHaeltKeinErgebnisAuf)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(5, osmose));
    // A reference to the driver's window, so it is valid only as long as t lives.
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(t.text(2), "8,314510");
    EXPECT_TRUE(f.parameterbox(2)->GetReadOnly());
    EXPECT_EQ(f.parametericon(1)->GetIcon(), 102);
    EXPECT_EQ(f.parametericon(2)->GetIcon(), 101);
    EXPECT_EQ(f.parametericon(3)->GetIcon(), 102);
    // Two of three rows are now filled, one of them by the constant; the missing temperature still
    // holds the result back.
    t.tippe(1, "0,1");
    EXPECT_EQ(t.ergebnis(), "");
    EXPECT_EQ(f.parametericon(3)->GetIcon(), 102);
    t.tippe(3, "300");
    EXPECT_EQ(t.ergebnis(), "249,44");
    // The option change must leave the constant in place and locked, yet keep row 1 open, which
    // now takes O instead of c.
    t.option(3);
    EXPECT_EQ(t.text(2), "8,314510");
    EXPECT_TRUE(f.parameterbox(2)->GetReadOnly());
    EXPECT_FALSE(f.parameterbox(1)->GetReadOnly());
}

TEST(FotosyntheseOsmose, FeindlicheEingaben)
{
    // Stoffgewinn has four options but three rows, since one of its four quantities is always the
    // result. For osmose the constant takes the third row, so both numbers are 3.
    pruefe_feindliche_eingaben(biologie, stoffgewinn, 4, 3);
    pruefe_feindliche_eingaben(biologie, primaer, 3, 2);
    pruefe_feindliche_eingaben(biologie, saugkraft, 3, 2);
    pruefe_feindliche_eingaben(biologie, osmose, 3, 3);
}
