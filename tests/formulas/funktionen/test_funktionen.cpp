// Funktionen, Kombinatorik and Strahlensätze, driven through the main window as a user would.
#include "app/form1_zalvano.h"
#include "pictures/bilddaten.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The driver finds a formula by these exact texts, abbreviations and punctuation included.
const std::string ursprung = "Funktionen - Gerade durch den Ursprung";
const std::string gerade = "Funktionen - Geradengleichung (lineare Funktion)";
const std::string steigung = "Funktionen - Steigung durch 2 Punkte";
const std::string parabel = "Funktionen - Parabel (quadratische Funktion)";
const std::string fakultaet = "Kombinatorik - Fakultät";
const std::string binom = "Kombinatorik - Binominalkoeffizient";
const std::string kombi_ohne = "Kombinatorik - Kombination ohne Anordnung, ohne Wiederholung";
const std::string kombi_mit = "Kombinatorik - Kombination ohne Anordnung, mit Wiederholung";
const std::string vari_ohne = "Kombinatorik - Variation mit Anordnung, ohne Wiederholung";
const std::string vari_mit = "Kombinatorik - Variation mit Anordnung, mit Wiederholung";
const std::string permutation = "Kombinatorik - Permutation von n Elementen";
const std::string strahlen = "Planimetrie - Strahlensatz - Verhältnis von Strahlenabschnitten";
const std::string strahlen_parallelen =
    "Planimetrie - Strahlensatz - Verhältnis von Strahlen.u.Parallelenabschnitten";
const std::string parallelen = "Planimetrie - Strahlensatz - Verhältnis von Parallelenabschnitten";

// The hints are compared as whole strings, so the double blank after the colon and the blank at
// the end count. Binom uses the first text; the combinations and variations use the second.
const std::string hinweis_bis_150 = "Es gilt:  k <= n, n <= 150 ";
const std::string hinweis_unter_150 = "Es gilt:  k <= n, n < 150 ";
const std::string nur_nach_umformung = "Berechnung nur nach Umformung ! ";

// Back colours of a row: grau while it is locked by the other pair of the Strahlensatz, weiss
// while it accepts input.
const WColor grau{192, 192, 192}, weiss{255, 255, 255};

} // namespace

TEST(GeradeDurchDenUrsprung, Ergebnisse)
{
    // The equation is y = m * x. Option 2 divides row 2 by row 1 (10 / 4 = 2,50), option 3 divides
    // row 1 by row 2, so the zero that leaves no solution sits in a different row. Both signs of
    // the numerator are tried because they lead to infinities of opposite sign, and both must give
    // the same text.
    pruefe_faelle({
        {mathematik, ursprung, 1, {"2", "3"}, "6,00"},
        {mathematik, ursprung, 2, {"4", "10"}, "2,50"},
        {mathematik, ursprung, 3, {"10", "4"}, "2,50"},
        {mathematik, ursprung, 1, {"0", "3"}, "0,00"},
        {mathematik, ursprung, 1, {"1,5", "2"}, "3,00"},
        {mathematik, ursprung, 2, {"0", "5"}, "keine Lösung"},
        {mathematik, ursprung, 2, {"0", "-5"}, "keine Lösung"},
        {mathematik, ursprung, 3, {"5", "0"}, "keine Lösung"},
        {mathematik, ursprung, 3, {"-5", "0"}, "keine Lösung"},
    });
}

TEST(GeradeDurchDenUrsprung, NullDurchNullUndLeereZeile)
{
    for (int option : {2, 3}) {
        // A fresh driver for each option keeps the typed zeros of one pass out of the next,
        // because tippe appends to what a box holds.
        Treiber t;
        ASSERT_TRUE(t.oeffne(1, ursprung));
        t.option(option);
        t.tippe(1, "0");
        t.tippe(2, "0");
        // 0 / 0 is no infinity but not a number, so it is checked apart from the "keine Lösung"
        // cases of the table. The option in the message tells which pass failed.
        EXPECT_TRUE(ist_undefiniert(t.ergebnis())) << option << ": " << t.ergebnis();
    }
    // One box empty: no result text, but the value is computed with the empty box as 0.
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, ursprung));
    EXPECT_EQ(t.fenster().parametericon(1)->GetIcon(), 102);
    EXPECT_EQ(t.fenster().parametericon(2)->GetIcon(), 102);
    t.tippe(2, "3");
    // The first key already stored 0 * 3 = 0. The marker -1 makes sure that the 0 read below comes
    // from the second key and is not left over.
    t.fenster().ergebniswert = -1.0;
    t.tippe(2, "0"); // "30"
    EXPECT_EQ(t.ergebnis(), "");
    EXPECT_EQ(t.fenster().ergebniswert, 0.0);
}

TEST(Geradengleichung, Ergebnisse)
{
    // The equation is y = m * x + t: 2 * 3 + 1 = 7. Option 2 calculates (7 - 1) / 3 = 2 and option
    // 3 (7 - 1) / 2 = 3; in both the divisor is row 2. Option 6 is the zero of the line, -t / m,
    // with t in row 1 and m in row 2: -(-4) / 2 = 2.
    pruefe_faelle({
        {mathematik, gerade, 1, {"2", "3", "1"}, "7,00"},
        {mathematik, gerade, 2, {"7", "3", "1"}, "2,00"},
        {mathematik, gerade, 3, {"7", "2", "1"}, "3,00"},
        {mathematik, gerade, 4, {"7", "2", "3"}, "1,00"},
        {mathematik, gerade, 1, {"2,5", "2", "0"}, "5,00"},
        {mathematik, gerade, 6, {"-4", "2"}, "2,00"},
        {mathematik, gerade, 6, {"4", "2"}, "-2,00"},
        // -(0 / 2) is a negative zero; a text of zeros carries no sign.
        {mathematik, gerade, 6, {"0", "2"}, "0,00"},
        {mathematik, gerade, 3, {"7", "0", "1"}, "keine Lösung"},
        {mathematik, gerade, 6, {"4", "0"}, "keine Lösung"},
        {mathematik, gerade, 2, {"7", "0", "1"}, "keine Lösung"},
    });
}

TEST(Geradengleichung, NullDurchNull)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, gerade));
    t.option(2);
    // Option 2 calculates (y - t) / x, here (3 - 3) / 0. With y = 7 and t = 1 the same zero in row
    // 2 gives "keine Lösung", so the numerator decides between the two outcomes.
    t.tippe(1, "3");
    t.tippe(2, "0");
    t.tippe(3, "3");
    EXPECT_TRUE(ist_undefiniert(t.ergebnis())) << t.ergebnis();
}

TEST(Geradengleichung, ZeilenJeOption)
{
    // The local t_ has an underscore because t is the driver in this test.
    const std::string y = "y - Funktionswert", m = "m - Steigung", x = "x - Variable",
                      t_ = "t - Abschnitt der y - Achse", fx = "y kann man auch als f(x) bezeichnen";
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, gerade));
    // Row 5 carries a remark about the notation, not an input, so it has a label but no box.
    EXPECT_EQ(beschriftungen(t), (std::vector<std::string>{m, x, t_, "", fx, "", "", y}));
    t.option(6);
    EXPECT_EQ(beschriftungen(t), (std::vector<std::string>{t_, m, "", "", "", "", "", x}));
    EXPECT_FALSE(t.fenster().parameterbox(3)->GetVisible());
    // Option 5 shows the formula without calculating. Rows and result box disappear, and a later
    // calculating option has to bring back exactly the boxes it needs.
    t.option(5);
    EXPECT_EQ(beschriftungen(t), (std::vector<std::string>(8, "")));
    for (int k = 1; k <= 7; ++k)
        EXPECT_FALSE(t.fenster().parameterbox(k)->GetVisible()) << k;
    EXPECT_FALSE(t.fenster().textb_ergebnis->GetVisible());
    t.option(1);
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(t.fenster().parameterbox(k)->GetVisible()) << k;
    // Guards against showing every box again: row 5 gets its remark back but must not get a box.
    EXPECT_FALSE(t.fenster().parameterbox(5)->GetVisible());
    EXPECT_TRUE(t.fenster().textb_ergebnis->GetVisible());
}

TEST(SteigungDurchZweiPunkte, Ergebnisse)
{
    // Option 1 is (row 1 - row 2) / (row 3 - row 4): (5 - 1) / (3 - 1) = 2. Option 2 gives 5 - 2 *
    // (3 - 1) = 1 and option 3 gives 1 + 2 * (3 - 1) = 5; these only multiply by the slope, so
    // slope 0 is allowed. Options 4 and 5 divide by the slope in row 4, for example 3 - (5 - 1) /
    // 2 = 1, and have no solution when it is 0 and the numerator is not.
    pruefe_faelle({
        {mathematik, steigung, 1, {"5", "1", "3", "1"}, "2,00"},
        {mathematik, steigung, 1, {"1", "5", "3", "1"}, "-2,00"},
        {mathematik, steigung, 2, {"5", "2", "3", "1"}, "1,00"},
        {mathematik, steigung, 3, {"1", "2", "3", "1"}, "5,00"},
        {mathematik, steigung, 4, {"3", "5", "1", "2"}, "1,00"},
        {mathematik, steigung, 5, {"1", "5", "1", "2"}, "3,00"},
        {mathematik, steigung, 1, {"5", "1", "1", "1"}, "keine Lösung"},
        {mathematik, steigung, 1, {"1", "5", "1", "1"}, "keine Lösung"},
        {mathematik, steigung, 4, {"3", "5", "1", "0"}, "keine Lösung"},
        {mathematik, steigung, 4, {"3", "1", "5", "0"}, "keine Lösung"},
        {mathematik, steigung, 5, {"1", "5", "1", "0"}, "keine Lösung"},
        {mathematik, steigung, 5, {"1", "1", "5", "0"}, "keine Lösung"},
        {mathematik, steigung, 2, {"5", "0", "3", "1"}, "5,00"},
        {mathematik, steigung, 3, {"1", "0", "3", "1"}, "1,00"},
    });
}

TEST(SteigungDurchZweiPunkte, GleicheWerteSindUndefiniert)
{
    // Two equal values make the numerator 0 while the divisor is 0 as well. In options 4 and 5 the
    // 0 / 0 is only one term, but adding or subtracting another number leaves it undefined.
    const std::vector<std::pair<int, std::vector<std::string>>> faelle = {
        {1, {"5", "5", "1", "1"}}, {4, {"3", "5", "5", "0"}}, {5, {"1", "5", "5", "0"}}};
    for (const auto& [option, eingaben] : faelle) {
        Treiber t;
        ASSERT_TRUE(t.oeffne(1, steigung));
        // Option 1 is already chosen when the formula opens.
        if (option != 1) t.option(option);
        for (int k = 1; k <= 4; ++k)
            t.tippe(k, eingaben[k - 1]);
        EXPECT_TRUE(ist_undefiniert(t.ergebnis())) << option << ": " << t.ergebnis();
    }
}

TEST(Parabel, Ergebnisse)
{
    // The equation is y = a * x² + b * x + c. In option 1 x is row 1: 1 * 4 + 1 * 2 + 1 = 7;
    // options 2 to 4 take it in row 3. The flag after the expected text picks the root, true for
    // plus: x² - 3x + 2 gives 2 and 1. Option 5 first moves y to the left, so 1, 1, 1, 7 means x²
    // + x - 6 with the roots 2 and -3. For b = 3e+160 the small root is -2 / 3e+160; subtracting
    // two nearly equal numbers would give 0 instead.
    pruefe_faelle({
        {mathematik, parabel, 1, {"2", "1", "1", "1"}, "7,00"},
        {mathematik, parabel, 2, {"7", "1", "2", "1"}, "1,00"},
        {mathematik, parabel, 3, {"7", "1", "2", "1"}, "1,00"},
        {mathematik, parabel, 4, {"7", "1", "2", "1"}, "1,00"},
        {mathematik, parabel, 1, {"2,5", "2", "0", "0"}, "12,50"},
        {mathematik, parabel, 7, {"1", "-3", "2"}, "2,00"},
        {mathematik, parabel, 7, {"1", "-3", "2"}, "1,00", false},
        {mathematik, parabel, 5, {"1", "1", "1", "7"}, "2,00"},
        {mathematik, parabel, 5, {"1", "1", "1", "7"}, "-3,00", false},
        {mathematik, parabel, 5, {"-3", "1", "2", "0"}, "2,00"},
        {mathematik, parabel, 5, {"-3", "1", "2", "0"}, "1,00", false},
        {mathematik, parabel, 7, {"1", "-2", "1"}, "1,00"},
        {mathematik, parabel, 7, {"1", "-2", "1"}, "1,00", false},
        // b² or 4ac beyond double, the roots within it (exact values from 1500-digit decimal arithmetic)
        {mathematik, parabel, 7, {"1e+200", "3e+200", "2e+200"}, "-1,00"},
        {mathematik, parabel, 7, {"1e+200", "3e+200", "2e+200"}, "-2,00", false},
        {mathematik, parabel, 7, {"1", "3e+160", "2"}, "-6,666667e-161"},
        {mathematik, parabel, 7, {"1", "3e+160", "2"}, "-3,000000e+160", false},
        {mathematik, parabel, 5, {"3e+200", "1e+200", "5e+200", "3e+200"}, "-1,00"},
        {mathematik, parabel, 5, {"3e+200", "1e+200", "5e+200", "3e+200"}, "-2,00", false},
        {mathematik, parabel, 5, {"3e+160", "1", "2", "0"}, "-6,666667e-161"},
        {mathematik, parabel, 5, {"3e+160", "1", "2", "0"}, "-3,000000e+160", false},
        // 0 / -2 is a negative zero; a text of zeros carries no sign.
        {mathematik, parabel, 7, {"-1", "2", "0"}, "0,00"},
        {mathematik, parabel, 2, {"7", "1", "0", "1"}, "keine Lösung"},
        {mathematik, parabel, 3, {"7", "1", "0", "1"}, "keine Lösung"},
        // a = 0: -c / b, nach x (y - c) / b, under the sign whose root stays finite as a goes to 0 (plus for
        // b > 0, minus for b < 0), none under the other, none when b is 0 too
        {mathematik, parabel, 7, {"0", "2", "1"}, "-0,50"},
        {mathematik, parabel, 7, {"0", "2", "1"}, "keine Lösung", false},
        {mathematik, parabel, 7, {"0", "-2", "1"}, "keine Lösung"},
        {mathematik, parabel, 7, {"0", "-2", "1"}, "0,50", false},
        {mathematik, parabel, 7, {"-0", "2", "1"}, "-0,50"},
        {mathematik, parabel, 7, {"0", "2", "0"}, "0,00"},
        {mathematik, parabel, 7, {"0", "2", "0"}, "keine Lösung", false},
        {mathematik, parabel, 7, {"0", "0", "1"}, "keine Lösung"},
        {mathematik, parabel, 7, {"0", "0", "1"}, "keine Lösung", false},
        {mathematik, parabel, 5, {"2", "0", "1", "3"}, "1,00"},
        {mathematik, parabel, 5, {"2", "0", "1", "3"}, "keine Lösung", false},
        {mathematik, parabel, 5, {"-2", "0", "1", "3"}, "keine Lösung"},
        {mathematik, parabel, 5, {"-2", "0", "1", "3"}, "-1,00", false},
        {mathematik, parabel, 5, {"2", "-0", "1", "3"}, "1,00"},
        {mathematik, parabel, 5, {"2", "0", "0", "0"}, "0,00"},
        {mathematik, parabel, 5, {"2", "0", "1", "1"}, "0,00"},
        {mathematik, parabel, 5, {"2", "0", "1", "1"}, "keine Lösung", false},
        {mathematik, parabel, 5, {"0", "0", "1", "3"}, "keine Lösung"},
        {mathematik, parabel, 5, {"0", "0", "1", "3"}, "keine Lösung", false},
    });
}

TEST(Parabel, NegativeDiskriminanteIstUndefiniert)
{
    // x² + 1 = 0: option 5 reads b, a, c, y, option 7 a, b, c.
    const std::vector<std::pair<int, std::vector<std::string>>> faelle = {{5, {"0", "1", "1", "0"}},
                                                                          {7, {"1", "0", "1"}}};
    for (const auto& [option, eingaben] : faelle) {
        Treiber t;
        ASSERT_TRUE(t.oeffne(1, parabel));
        t.option(option);
        // Runs over the length of the list, not to a fixed 4: under option 7 row 4 is hidden and
        // gets no input.
        for (std::size_t k = 0; k < eingaben.size(); ++k)
            t.tippe(static_cast<int>(k) + 1, eingaben[k]);
        EXPECT_TRUE(ist_undefiniert(t.ergebnis())) << option << ": " << t.ergebnis();
    }
}

TEST(Parabel, VorzeichenwahlUndZeilen)
{
    const std::string a = "a - Koeffizient", b = "b - Koeffizient", c = "c - Koeffizient",
                      x = "x - gesuchte Variable";
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, parabel));
    Form1_Zalvano& f = t.fenster();
    // The sign choice belongs to the options that take a root, 5 and 7, and stays hidden while y
    // is calculated.
    EXPECT_FALSE(f.optb_vorzeichen_plus->GetVisible());
    EXPECT_EQ(t.beschriftung(6), "y kann man auch als f(x) bezeichnen");
    t.option(7);
    EXPECT_EQ(beschriftungen(t), (std::vector<std::string>{a, b, c, "", "", "", "", x}));
    EXPECT_FALSE(f.parameterbox(4)->GetVisible());
    EXPECT_TRUE(f.optb_vorzeichen_plus->GetVisible());
    EXPECT_TRUE(f.optb_vorzeichen_plus->GetChecked());
    // The hidden row 4 does not hold the result back.
    t.tippe(1, "1");
    t.tippe(2, "-3");
    t.tippe(3, "2");
    EXPECT_EQ(t.ergebnis(), "2,00");
    // The other root must appear at once from the values already typed, without another key.
    t.vorzeichen(false);
    EXPECT_EQ(t.ergebnis(), "1,00");
    // Another option starts again with plus.
    t.option(5);
    EXPECT_TRUE(f.optb_vorzeichen_plus->GetVisible());
    EXPECT_TRUE(f.optb_vorzeichen_plus->GetChecked());
    EXPECT_TRUE(f.parameterbox(4)->GetVisible());
    // No box is emptied by hand here. Since tippe appends, the 2,00 below also depends on the
    // option change having cleared the boxes; a 1 left in row 1 would turn into 11.
    t.tippe(1, "1");
    t.tippe(2, "1");
    t.tippe(3, "1");
    t.tippe(4, "7");
    EXPECT_EQ(t.ergebnis(), "2,00");
    t.option(1);
    EXPECT_FALSE(f.optb_vorzeichen_plus->GetVisible());
    // Option 6 shows only the picture of the formula, so it has neither rows nor result nor sign
    // choice.
    t.option(6);
    EXPECT_EQ(beschriftungen(t), (std::vector<std::string>(8, "")));
    for (int k = 1; k <= 7; ++k)
        EXPECT_FALSE(f.parameterbox(k)->GetVisible()) << k;
    EXPECT_FALSE(f.textb_ergebnis->GetVisible());
    EXPECT_FALSE(f.optb_vorzeichen_plus->GetVisible());
    t.option(1);
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(f.parameterbox(k)->GetVisible()) << k;
}

TEST(Kombinatorik, Ergebnisse)
{
    // Factorials cut off decimals: 3,7 counts as 3 and gives 6, and 150,5 still gives 150!.
    // Combinations with repetition are (n + k - 1) over k: 5 and 2 give 6 over 2 = 15. For 100 and
    // 72 that needs 171!, which exceeds double although the result fits, so the quotient cannot be
    // built from full factorials. Variations with repetition are n to the power k without cutting:
    // 4 to the power 0,5 is 2. (-2) to the power -3 is exactly -0,125, and this tie is rounded
    // away from zero to -0,13.
    pruefe_faelle({
        {mathematik, fakultaet, 1, {"5"}, "120,00"},
        {mathematik, fakultaet, 1, {"0"}, "1,00"},
        {mathematik, fakultaet, 1, {"1"}, "1,00"},
        {mathematik, fakultaet, 1, {"-4"}, "keine Lösung"},
        {mathematik, fakultaet, 1, {"3,7"}, "6,00"},
        {mathematik, fakultaet, 1, {"13"}, "6227020800,00"},
        {mathematik, fakultaet, 1, {"14"}, "8,717829e+010"},
        {mathematik, fakultaet, 1, {"150"}, "5,713384e+262"},
        {mathematik, fakultaet, 1, {"150,5"}, "5,713384e+262"},

        {mathematik, binom, 1, {"5", "2"}, "10,00"},
        {mathematik, binom, 1, {"5", "0"}, "1,00"},
        {mathematik, binom, 1, {"5", "5"}, "1,00"},
        {mathematik, binom, 1, {"10", "3"}, "120,00"},
        {mathematik, binom, 1, {"5,5", "2,2"}, "10,00"},
        {mathematik, binom, 1, {"5", "-1"}, "keine Lösung"},
        {mathematik, binom, 1, {"150", "-21"}, "keine Lösung"},
        {mathematik, binom, 1, {"100", "50"}, "1,008913e+029"},
        {mathematik, binom, 1, {"150", "75"}, "9,282607e+043"},
        {mathematik, binom, 1, {"150,5", "2"}, "11175,00"},

        {mathematik, kombi_ohne, 1, {"5", "2"}, "10,00"},
        {mathematik, kombi_ohne, 1, {"5", "0"}, "1,00"},
        {mathematik, kombi_ohne, 1, {"5", "5"}, "1,00"},
        {mathematik, kombi_ohne, 1, {"150", "2"}, "11175,00"},
        {mathematik, kombi_ohne, 1, {"150", "75"}, "9,282607e+043"},
        {mathematik, kombi_ohne, 1, {"150,5", "2"}, "11175,00"},
        {mathematik, kombi_ohne, 1, {"3", "-1"}, "keine Lösung"},
        {mathematik, kombi_ohne, 1, {"4,7", "2"}, "6,00"},

        {mathematik, kombi_mit, 1, {"5", "2"}, "15,00"},
        {mathematik, kombi_mit, 1, {"3", "3"}, "10,00"},
        {mathematik, kombi_mit, 1, {"5", "0"}, "1,00"},
        {mathematik, kombi_mit, 1, {"150", "2"}, "11325,00"},
        {mathematik, kombi_mit, 1, {"100", "71"}, "9,143552e+048"},
        {mathematik, kombi_mit, 1, {"100", "72"}, "2,171594e+049"},
        {mathematik, kombi_mit, 1, {"150", "150"}, "4,687985e+088"},

        {mathematik, vari_ohne, 1, {"5", "2"}, "20,00"},
        {mathematik, vari_ohne, 1, {"10", "3"}, "720,00"},
        {mathematik, vari_ohne, 1, {"5", "0"}, "1,00"},
        {mathematik, vari_ohne, 1, {"150", "1"}, "150,00"},
        {mathematik, vari_ohne, 1, {"150", "150"}, "5,713384e+262"},
        {mathematik, vari_ohne, 1, {"150,5", "1"}, "150,00"},
        {mathematik, vari_ohne, 1, {"3", "-1"}, "0,25"},
        {mathematik, vari_ohne, 1, {"4,7", "2"}, "12,00"},

        {mathematik, vari_mit, 1, {"5", "2"}, "25,00"},
        {mathematik, vari_mit, 1, {"5", "0"}, "1,00"},
        {mathematik, vari_mit, 1, {"4", "0,5"}, "2,00"},
        {mathematik, vari_mit, 1, {"20", "15"}, "3,276800e+019"},
        {mathematik, vari_mit, 1, {"2", "-1"}, "0,50"},
        {mathematik, vari_mit, 1, {"-2", "-3"}, "-0,13"},

        {mathematik, permutation, 1, {"4"}, "24,00"},
        {mathematik, permutation, 1, {"0"}, "1,00"},
        {mathematik, permutation, 1, {"-3"}, "keine Lösung"},
        {mathematik, permutation, 1, {"3,7"}, "6,00"},
        {mathematik, permutation, 1, {"13"}, "6227020800,00"},
        {mathematik, permutation, 1, {"14"}, "8,717829e+010"},
        {mathematik, permutation, 1, {"170"}, "7,257416e+306"},
        {mathematik, permutation, 1, {"169,9"}, "4,269068e+304"},
    });
}

TEST(Kombinatorik, GrosseUndNegativeWerteEndenSofort)
{
    // A k far below zero makes (n - k)! run towards infinity: the factorial stops there. A negative number
    // has no factorial. "1e+999" reads as infinity.
    pruefe_faelle({
        {mathematik, binom, 1, {"5", "-5"}, "keine Lösung"},
        {mathematik, binom, 1, {"5", "-1e+9"}, "keine Lösung"},
        {mathematik, binom, 1, {"5", "-1e+999"}, "keine Lösung"},
        {mathematik, kombi_ohne, 1, {"5", "-1e+9"}, "keine Lösung"},
        {mathematik, kombi_ohne, 1, {"5", "-1e+999"}, "keine Lösung"},
        {mathematik, kombi_mit, 1, {"5", "-5"}, "keine Lösung"},
        {mathematik, kombi_mit, 1, {"5", "-1e+999"}, "keine Lösung"},
        {mathematik, vari_ohne, 1, {"5", "-5"}, "0,00"},
        {mathematik, vari_ohne, 1, {"5", "-1e+999"}, "0,00"},
        {mathematik, vari_mit, 1, {"5", "-5"}, "0,00"},
        {mathematik, vari_mit, 1, {"5", "-1e+999"}, "0,00"},
        {mathematik, vari_mit, 1, {"1e+999", "2"}, "zu groß"},
        {mathematik, fakultaet, 1, {"-1e+999"}, "keine Lösung"},
        {mathematik, permutation, 1, {"-1e+9"}, "keine Lösung"},
    });
}

TEST(Kombinatorik, UnzulaessigeEingabeZeigtDenHinweisUndKeinErgebnis)
{
    struct Abweisung
    {
        std::string formel;
        std::vector<std::string> eingaben;
        // The row in which the hint stands: the one after the last input, so 2 for a formula with
        // one input and 3 for a formula with two.
        int zeile;
        std::string hinweis;
    };
    // The cases cover n above 150 and k above n, each also with huge or infinite values. The rule
    // k <= n holds for vari_mit too: 3 and 4 are refused although 3 to the power 4 could be
    // calculated.
    const std::vector<Abweisung> faelle = {
        {fakultaet, {"151"}, 2, " n <= 150 "},           {fakultaet, {"1e+9"}, 2, " n <= 150 "},
        {fakultaet, {"1e+999"}, 2, " n <= 150 "},        {binom, {"151", "2"}, 3, hinweis_bis_150},
        {binom, {"5", "6"}, 3, hinweis_bis_150},         {binom, {"5", "1e+9"}, 3, hinweis_bis_150},
        {binom, {"5", "1e+999"}, 3, hinweis_bis_150},    {kombi_ohne, {"151", "151"}, 3, hinweis_unter_150},
        {kombi_ohne, {"5", "6"}, 3, hinweis_unter_150},  {kombi_mit, {"151", "2"}, 3, hinweis_unter_150},
        {kombi_mit, {"3", "4"}, 3, hinweis_unter_150},   {kombi_mit, {"5", "1e+9"}, 3, hinweis_unter_150},
        {vari_ohne, {"151", "1"}, 3, hinweis_unter_150}, {vari_ohne, {"5", "6"}, 3, hinweis_unter_150},
        {vari_mit, {"3", "4"}, 3, hinweis_unter_150},    {vari_mit, {"5", "1e+9"}, 3, hinweis_unter_150},
    };
    for (const Abweisung& c : faelle) {
        // Names the formula and its last input when a check fails; back() needs at least one input
        // in each case.
        SCOPED_TRACE(c.formel + " " + c.eingaben.back());
        Treiber t;
        ASSERT_TRUE(t.oeffne(1, c.formel));
        Form1_Zalvano& f = t.fenster();
        // Lists count from 0, the boxes from 1.
        for (size_t k = 0; k < c.eingaben.size(); ++k)
            t.tippe(static_cast<int>(k + 1), c.eingaben[k]);
        // The hint is a label without a box, so the row must not look like another input.
        EXPECT_EQ(t.beschriftung(c.zeile), c.hinweis);
        EXPECT_FALSE(f.parameterbox(c.zeile)->GetVisible());
        // The inputs stay as typed; no stale result stands beside them.
        for (size_t k = 0; k < c.eingaben.size(); ++k)
            EXPECT_EQ(t.text(static_cast<int>(k + 1)), c.eingaben[k]);
        EXPECT_EQ(t.ergebnis(), "");
    }
}

TEST(Kombinatorik, HinweisSchonBeimOeffnen)
{
    // The hint is there from the start, not first after a refusal. A formula with one input has it
    // in second place, the others in third, and the last text is the label of the result.
    const std::vector<std::pair<std::string, std::vector<std::string>>> faelle = {
        {fakultaet, {"n - Fakultät von n", " n <= 150 ", "", "", "", "", "", "x - Ergebnis"}},
        {permutation, {"n - Anzahl der Elemente", "Es gilt:  n < 170", "", "", "", "", "", "x - Ergebnis"}},
        {binom,
         {"n - Anzahl der Elemente", "k - Teilmengen", hinweis_bis_150, "", "", "", "", "x - Ergebnis"}},
        {kombi_ohne,
         {"n - Anzahl der Elemente", "k - Teilmengen", hinweis_unter_150, "", "", "", "", "x - Ergebnis"}},
        {kombi_mit,
         {"n - Anzahl der Elemente", "k - Teilmengen", hinweis_unter_150, "", "", "", "", "x - Ergebnis"}},
        {vari_ohne,
         {"n - Anzahl der Elemente", "k - Teilmengen", hinweis_unter_150, "", "", "", "", "x - Ergebnis"}},
        {vari_mit,
         {"n - Anzahl der Elemente", "k - Teilmengen", hinweis_unter_150, "", "", "", "", "x - Ergebnis"}},
    };
    for (const auto& [formel, zeilen] : faelle) {
        SCOPED_TRACE(formel);
        Treiber t;
        ASSERT_TRUE(t.oeffne(1, formel));
        EXPECT_EQ(beschriftungen(t), zeilen);
        EXPECT_EQ(t.ergebnis(), "");
        EXPECT_EQ(t.fenster().parametericon(1)->GetIcon(), 102);
    }
}

TEST(Kombinatorik, FakultaetNachAbweisungWiederRechnen)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, fakultaet));
    // 15! is about 1,3 * 10 to the power 12, hence the exponent.
    t.tippe(1, "15");
    EXPECT_EQ(t.ergebnis(), "1,307674e+012");
    // The key is appended to 15. The earlier result must go, as it no longer belongs to the number
    // in the box.
    t.tippe(1, "1"); // 151
    EXPECT_EQ(t.ergebnis(), "");
    // A refused number stays in the box for this formula, so it has to be removed before typing;
    // otherwise the 5 would make 1515.
    t.leere(1);
    t.tippe(1, "5");
    EXPECT_EQ(t.ergebnis(), "120,00");
}

TEST(Permutation, ZuGrossesNWirdAusDerZeileGenommen)
{
    // The limit is tested on the number as typed: 170,5 is refused, although cutting its decimals
    // would leave the permitted 170. Declaring eingabe as a string converts each literal, so that
    // it can be passed to SCOPED_TRACE and the driver alike.
    for (const std::string eingabe : {"171", "170,5", "1e+9"}) {
        SCOPED_TRACE(eingabe);
        Treiber t;
        ASSERT_TRUE(t.oeffne(1, permutation));
        Form1_Zalvano& f = t.fenster();
        t.tippe(1, eingabe);
        // The formula empties box 1 and runs its change handler itself: one more pass on the empty box.
        EXPECT_FALSE(f.in_neuberechnung);
        EXPECT_EQ(t.text(1), "");
        EXPECT_EQ(f.parametericon(1)->GetIcon(), 102);
        // An emptied box is missing input, not n = 0; otherwise 0! = 1,00 would appear here.
        EXPECT_EQ(t.ergebnis(), "");
        // The cursor has to be back in the emptied box so that the user can type the next number
        // directly.
        EXPECT_TRUE(f.textb_parameter_1->HasFocus());
        EXPECT_EQ(t.beschriftung(2), "Es gilt:  n < 170");
    }
    // The box stays usable afterwards.
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, permutation));
    t.tippe(1, "171");
    EXPECT_EQ(t.text(1), "");
    EXPECT_EQ(t.fenster().parametericon(1)->GetIcon(), 102);
    // The box must hold exactly the new digit; a rest of 171 would show up in the text and in the
    // result.
    t.tippe(1, "5");
    EXPECT_EQ(t.text(1), "5");
    EXPECT_EQ(t.ergebnis(), "120,00");
}

TEST(Permutation, DirekterAufrufDesAenderungshandlers)
{
    // What the formula relies on: a direct call of box 1's handler recalculates even while a
    // recalculation runs, and ends.
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, permutation));
    Form1_Zalvano& f = t.fenster();
    // A valid result first, so that the empty result at the end proves that something was cleared.
    t.tippe(1, "4");
    ASSERT_EQ(t.ergebnis(), "24,00");
    f.textb_parameter_1->SetText("200");
    // Set by hand to imitate a recalculation already under way. The handler may not return early
    // because of it, since the formula calls it in just this state.
    f.in_neuberechnung = true;
    f.pruefe_parameter_box_1(nullptr, nullptr);
    EXPECT_TRUE(f.in_neuberechnung); // the outer owner keeps its guard
    // Whoever sets the guard releases it, here the test itself.
    f.in_neuberechnung = false;
    EXPECT_EQ(t.text(1), "");
    EXPECT_EQ(t.ergebnis(), "");
    EXPECT_EQ(f.parametericon(1)->GetIcon(), 102);
}

TEST(Strahlensatz, Ergebnisse)
{
    // Each result is a product of two rows divided by a third. For strahlen and parallelen it is
    // row 1 * row 2 / row 3: 4 * 6 / 3 = 8. The mixed formula has one common row and two
    // alternative pairs. In option 2 the common row is 2: the first pair gives 4 * 3 / 6 = 2, the
    // second, rows 4 and 5, gives 3 * 5 / 10 = 1,50. In options 3, 5 and 7 the common row is 1: 2
    // * 10 / 5 = 4.
    pruefe_faelle({
        {mathematik, strahlen, 2, {"4", "6", "3"}, "8,00"},
        {mathematik, strahlen, 5, {"4", "6", "8"}, "3,00"},
        {mathematik, strahlen, 3, {"5", "2", "4"}, "2,50"},
        {mathematik, strahlen, 4, {"5", "2", "2,5"}, "4,00"},
        {mathematik, strahlen, 2, {"4", "6", "0"}, "keine Lösung"},
        {mathematik, strahlen, 2, {"-4", "6", "0"}, "keine Lösung"},
        {mathematik, parallelen, 2, {"6", "4", "8"}, "3,00"},
        {mathematik, parallelen, 5, {"6", "4", "3"}, "8,00"},
        {mathematik, parallelen, 4, {"3", "5", "2"}, "7,50"},
        {mathematik, parallelen, 3, {"3", "5", "7,5"}, "2,00"},
        {mathematik, parallelen, 2, {"6", "4", "0"}, "keine Lösung"},
        // first pair: rows 1 and 3 (options 2, 4, 6) or rows 2 and 3 (options 3, 5, 7)
        {mathematik, strahlen_parallelen, 2, {"4", "3", "6"}, "2,00"},
        {mathematik, strahlen_parallelen, 2, {"", "3", "", "5", "10"}, "1,50"},
        {mathematik, strahlen_parallelen, 3, {"2", "6", "4"}, "3,00"},
        {mathematik, strahlen_parallelen, 3, {"2", "", "", "10", "5"}, "4,00"},
        {mathematik, strahlen_parallelen, 4, {"2", "6", "3"}, "4,00"},
        {mathematik, strahlen_parallelen, 4, {"", "6", "", "4", "3"}, "8,00"},
        {mathematik, strahlen_parallelen, 5, {"6", "2", "3"}, "4,00"},
        {mathematik, strahlen_parallelen, 5, {"6", "", "", "6", "9"}, "4,00"},
        {mathematik, strahlen_parallelen, 6, {"2", "6", "3"}, "4,00"},
        {mathematik, strahlen_parallelen, 6, {"", "6", "", "4", "3"}, "8,00"},
        {mathematik, strahlen_parallelen, 7, {"8", "2", "4"}, "4,00"},
        {mathematik, strahlen_parallelen, 7, {"8", "", "", "3", "4"}, "6,00"},
        {mathematik, strahlen_parallelen, 2, {"4", "3", "0"}, "keine Lösung"},
    });
}

TEST(Strahlensatz, NullDurchNullIstUndefiniert)
{
    for (const std::string& formel : {strahlen, parallelen}) {
        Treiber t;
        ASSERT_TRUE(t.oeffne(1, formel));
        t.option(2);
        // With row 3 at 0 the divisor is 0, and the 0 in row 1 makes the product 0 * 5 = 0 too.
        // The table above has the same divisor with a product other than 0, which gives "keine
        // Lösung".
        t.tippe(1, "0");
        t.tippe(2, "5");
        t.tippe(3, "0");
        EXPECT_TRUE(ist_undefiniert(t.ergebnis())) << formel << ": " << t.ergebnis();
    }
}

TEST(Strahlensatz, GrundformelUndBild)
{
    struct Ansicht
    {
        std::string formel;
        int option;
        std::string bild;
        std::string zeile_1;
    };
    // The first option shows the basic formula with a note in row 1, the last one only a drawing;
    // neither calculates. Strahlen and strahlen_parallelen share the drawing m_39_bild, while
    // parallelen has its own.
    const std::vector<Ansicht> faelle = {
        {strahlen, 1, "m_39_1_1", nur_nach_umformung},
        {strahlen, 6, "m_39_bild", ""},
        {strahlen_parallelen, 1, "m_40_1_1", nur_nach_umformung},
        {strahlen_parallelen, 8, "m_39_bild", ""},
        {parallelen, 1, "m_41_1_1", nur_nach_umformung},
        {parallelen, 6, "m_41_bild", ""},
    };
    for (const Ansicht& c : faelle) {
        SCOPED_TRACE(c.formel + " option " + std::to_string(c.option));
        Treiber t;
        ASSERT_TRUE(t.oeffne(1, c.formel));
        if (c.option != 1) t.option(c.option);
        Form1_Zalvano& f = t.fenster();
        EXPECT_EQ(gezeigtes_bild(f), c.bild);
        // The note takes the place of a row label, so the loop below checks that no box appears
        // beside it.
        EXPECT_EQ(beschriftungen(t), (std::vector<std::string>{c.zeile_1, "", "", "", "", "", "", ""}));
        for (int k = 1; k <= 7; ++k)
            EXPECT_FALSE(f.parameterbox(k)->GetVisible()) << k;
        EXPECT_FALSE(f.textb_ergebnis->GetVisible());
    }
    // From the basic formula to a calculating option: the rows come back with their labels.
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, strahlen));
    // Starts from option 1, which hid the rows. An option that set only its labels and not the
    // visibility would leave the result box hidden.
    t.option(2);
    EXPECT_EQ(beschriftungen(t),
              (std::vector<std::string>{"ZB - Strahlenabschnitt ( cm )", "ZA' - Strahlenabschnitt ( cm )",
                                        "ZB' - Strahlenabschnitt ( cm )", "", "", "", "",
                                        "ZA - Strahlenabschnitt ( cm )"}));
    EXPECT_TRUE(t.fenster().textb_ergebnis->GetVisible());
}

TEST(Strahlensatz, ErstesGefuelltesPaarSperrtDasAndere)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, strahlen_parallelen));
    // Under option 2 row 2 is common, rows 1 and 3 form the first pair and rows 4 and 5 the
    // second. Either pair is enough for AB.
    t.option(2);
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(beschriftungen(t),
              (std::vector<std::string>{"ZA - Strahlenabschnitt ( cm )", "A'B' - Parallelenabschnitt ( cm )",
                                        "ZA' - Strahlenabschnitt ( cm )", "ZB - Strahlenabschnitt ( cm )",
                                        "ZB' - Strahlenabschnitt ( cm )", "", "",
                                        "AB - Parallelenabschnitt ( cm )"}));
    // The common row alone locks nothing.
    t.tippe(2, "3");
    for (int k : {1, 3, 4, 5})
        EXPECT_FALSE(f.parameterbox(k)->GetReadOnly()) << k;
    EXPECT_EQ(t.ergebnis(), "");
    // Row 3 of the first pair locks rows 4 and 5.
    t.tippe(3, "6");
    for (int k : {4, 5}) {
        EXPECT_TRUE(f.parameterbox(k)->GetReadOnly()) << k;
        EXPECT_EQ(f.parameterbox(k)->GetBackColor(), grau) << k;
    }
    EXPECT_FALSE(f.parameterbox(1)->GetReadOnly());
    t.tippe(1, "4");
    // ZA * A'B' / ZA' = 4 * 3 / 6. The result appears with rows 4 and 5 unfilled, so the check for
    // missing input has to pass over the locked pair.
    EXPECT_EQ(t.ergebnis(), "2,00");
    EXPECT_EQ(f.parametericon(4)->GetIcon(), 102);
    // Emptying the pair does not release the lock.
    t.leere(1);
    t.leere(3);
    EXPECT_TRUE(f.parameterbox(4)->GetReadOnly());
    EXPECT_TRUE(f.parameterbox(5)->GetReadOnly());
    // The reset button does.
    t.zuruecksetzen();
    for (int k = 1; k <= 5; ++k) {
        EXPECT_FALSE(f.parameterbox(k)->GetReadOnly()) << k;
        EXPECT_EQ(f.parameterbox(k)->GetBackColor(), weiss) << k;
    }
    // Now the second pair comes first and locks rows 1 and 3.
    t.tippe(2, "3");
    t.tippe(4, "5");
    EXPECT_TRUE(f.parameterbox(1)->GetReadOnly());
    EXPECT_TRUE(f.parameterbox(3)->GetReadOnly());
    // The partner of the row just typed must stay open, or the second pair could never be
    // completed.
    EXPECT_FALSE(f.parameterbox(5)->GetReadOnly());
    t.tippe(5, "10");
    // A'B' * ZB / ZB' = 3 * 5 / 10.
    EXPECT_EQ(t.ergebnis(), "1,50");
}

TEST(Strahlensatz, AndereOptionGibtDieGesperrtenZeilenFrei)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, strahlen_parallelen));
    // Under option 5 row 1 is the common one and row 2 belongs to the first pair. So the same row
    // that locked nothing under option 2 locks rows 4 and 5 here.
    t.option(5);
    Form1_Zalvano& f = t.fenster();
    t.tippe(2, "2");
    ASSERT_TRUE(f.parameterbox(4)->GetReadOnly());
    // Option 7 has the same layout of pairs, and still the lock may not carry over: the choice of
    // the pair begins anew with each option.
    t.option(7);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_FALSE(f.parameterbox(k)->GetReadOnly()) << k;
        EXPECT_EQ(f.parameterbox(k)->GetBackColor(), weiss) << k;
    }
}

TEST(FunktionenKombinatorikStrahlensatz, BilderUndOptionenJeFormel)
{
    struct Formelbilder
    {
        std::string formel;
        std::vector<std::string> optionen; // captions of the shown option buttons
        std::vector<std::string> bilder;   // picture of each option
    };
    // Captions and pictures are parallel lists: place k in both belongs to option k + 1. The
    // picture names follow no common pattern, as in m_40_4 for option 5 and m_40_1_2 for option 6,
    // so they are listed one by one. Permutation shows the same picture as fakultaet.
    const std::vector<Formelbilder> faelle = {
        {ursprung, {"nach y", "nach x", "nach m"}, {"m_28_1", "m_28_2", "m_28_3"}},
        {gerade,
         {"nach y", "nach m", "nach x", "nach t", "Nullstelle", "Nullstelle x"},
         {"m_29_1", "m_29_2", "m_29_3", "m_29_4", "m_29_1_1", "m_29_1_2"}},
        {steigung,
         {"nach m", "nach y1", "nach y2", "nach x1", "nach x2"},
         {"m_30_1", "m_30_1_1", "m_30_1_2", "m_30_1_3", "m_30_1_4"}},
        {parabel,
         {"nach y", "nach a", "nach b", "nach c", "nach x", "Nullstelle", "Nullstelle x"},
         {"m_31_1", "m_31_1_1", "m_31_1_2", "m_31_1_3", "m_31_1_4", "m_31_1_5", "m_31_2"}},
        {fakultaet, {"nach x"}, {"m_32_1"}},
        {binom, {"nach x"}, {"m_33_1"}},
        {kombi_ohne, {"nach x"}, {"m_34_1"}},
        {kombi_mit, {"nach x"}, {"m_35_1"}},
        {vari_ohne, {"nach x"}, {"m_36_1"}},
        {vari_mit, {"nach x"}, {"m_37_1"}},
        {permutation, {"nach x"}, {"m_32_1"}},
        {strahlen,
         {"Grundformel", "nach ZA", "nach ZA'", "nach ZB", "nach ZB'", "Bild"},
         {"m_39_1_1", "m_39_1", "m_39_2", "m_39_3", "m_39_4", "m_39_bild"}},
        {strahlen_parallelen,
         {"Grundformel", "nach AB", "nach A'B'", "nach ZA", "nach ZA'", "nach ZB", "nach ZB'", "Bild"},
         {"m_40_1_1", "m_40_1", "m_40_2", "m_40_3", "m_40_4", "m_40_1_2", "m_40_1_3", "m_39_bild"}},
        {parallelen,
         {"Grundformel", "nach AB", "nach BC", "nach A'B'", "nach B'C'", "Bild"},
         {"m_41_1_1", "m_41_1", "m_41_2", "m_41_3", "m_41_4", "m_41_bild"}},
    };
    for (const Formelbilder& c : faelle) {
        SCOPED_TRACE(c.formel);
        Treiber t;
        ASSERT_TRUE(t.oeffne(1, c.formel));
        Form1_Zalvano& f = t.fenster();
        std::vector<std::string> gezeigt;
        // Asks 15 option buttons and collects the visible ones in order, so a surplus button left
        // visible fails as well as a missing one.
        for (int k = 1; k <= 15; ++k)
            if (f.optionsbutton(k)->GetVisible()) gezeigt.push_back(f.optionsbutton(k)->GetText());
        EXPECT_EQ(gezeigt, c.optionen);
        for (size_t k = 0; k < c.bilder.size(); ++k) {
            t.option(static_cast<int>(k + 1));
            EXPECT_EQ(gezeigtes_bild(f), c.bilder[k]) << k + 1;
            // A matching name is not enough; the picture must also be found under it, otherwise a
            // typing error made in both places would go unnoticed.
            EXPECT_TRUE(gibt_es_bild(gezeigtes_bild(f))) << gezeigtes_bild(f);
        }
    }
}

TEST(FunktionenKombinatorikStrahlensatz, UnbekannteOptionRechnetNicht)
{
    // Formulas with few and many options are mixed; the largest, parabel, ends at 7, so 9 is
    // unknown to each of them.
    for (const std::string& formel : {ursprung, gerade, parabel, binom, permutation}) {
        SCOPED_TRACE(formel);
        Treiber t;
        ASSERT_TRUE(t.oeffne(1, formel));
        Form1_Zalvano& f = t.fenster();
        t.tippe(1, "2");
        // Written directly into the field because no button leads to this option.
        f.gewaehlte_option = 9;
        // Two markers tell apart "did not run" and "ran without calculating". The caption is
        // emptied so that its return proves that the formula was called; the -1 must survive,
        // because no branch for option 9 may write a value.
        f.optb_fumstellen_1->SetText("");
        f.ergebniswert = -1.0;
        // This key triggers the recalculation with the unknown option; before it, only fields were
        // set.
        t.tippe(1, "1");
        EXPECT_FALSE(f.optb_fumstellen_1->GetText().empty());
        EXPECT_EQ(f.ergebniswert, -1.0);
    }
}
