// Biochemie - Wasserhaushalt: Trockengewicht, Aschegewicht, Wasserdefizit, Bilanzquotient Wasser,
// Wassergehalt, driven through the main window as a user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Drives five water balance formulas through the main window and compares the displayed text with
// hand-checked values. The names here select a formula, and the captions further down identify the
// quantities in its rows. Case tables cover results, row captions and images, while separate tests
// work on a Treiber directly to look at half-filled forms and at the flag that controls
// relabelling. The tables pair option numbers with inputs in row order, so a change to the order
// of options or rows in the form has to be carried through results, views and option captions
// together.
const std::string trocken = "Biochemie - Wasserhaushalt - Trockengewicht";
const std::string asche = "Biochemie - Wasserhaushalt - Aschegewicht";
const std::string defizit = "Biochemie - Wasserhaushalt - Wasserdefizit";
const std::string bilanz = "Biochemie - Wasserhaushalt - Bilanzquotient Wasser";
const std::string gehalt = "Biochemie - Wasserhaushalt - Wassergehalt";

// Captions are compared letter by letter with what the window shows, so spelling, blanks and units
// here have to follow the form exactly. A corrected word in the form needs the same change here.
const std::string TG = "TG - Trockengewicht ( kg )", FG = "FG - Frischgewicht ( kg )";
const std::string WG = "WG - Wassergehalt ( kg )", AG = "AG - Aschegewicht ( kg )";
const std::string mv = "mv - Verlustmasse beim Glühen ( kg )";
const std::string Wd = "Wd - Wasserdefizit od. Wasserverlust in %", Wmax = "Wmax - maximaler Wassergehalt";
const std::string Wa = "Wa - aktueller Wassergehalt";
const std::string BQ = "BQ - Bilanzquozient des Wassers";
const std::string mab = "m.ab - Masse der abgegebenen Wassermenge pro Zeiteinheit";
const std::string mauf = "m.auf - Masse der aufgenommenen Wassermenge pro Zeiteinheit";

} // namespace

TEST(Wasserhaushalt, Ergebnisse)
{
    // A case holds subject, formula, option, inputs by row and the expected text; a number after
    // true sets the decimals of the result, so 3,15 shows as 3 with 0 decimals. A nonzero value
    // over zero expects "keine Lösung", also for Wd = 100, where 1 - Wd / 100 vanishes, while 0 /
    // 0 expects the separate text undefiniert. Large values change to exponent form, but not
    // symmetrically around zero: 1e+10 already changes, -12000000000 stays written out and
    // -15000000000 changes.
    pruefe_faelle({
        {biologie, trocken, 1, {"12,5", "9,75"}, "2,75"},
        {biologie, trocken, 2, {"3,2", "4,8"}, "8,00"},
        {biologie, trocken, 3, {"10", "2,5"}, "7,50"},
        {biologie, trocken, 1, {"2", "5"}, "-3,00"},
        {biologie, trocken, 1, {"5", "5"}, "0,00"},
        {biologie, trocken, 2, {"1e+10", "0"}, "1,000000e+010"},
        {biologie, trocken, 1, {"0", "12000000000"}, "-12000000000,00"},
        {biologie, trocken, 1, {"0", "15000000000"}, "-1,500000e+010"},
        {biologie, asche, 1, {"0,85", "0,8"}, "0,05"},
        {biologie, asche, 2, {"0,05", "0,8"}, "0,85"},
        {biologie, asche, 3, {"2,4", "0,15"}, "2,25"},
        {biologie, asche, 1, {"3,6", "0,45"}, "3,15"},
        {biologie, asche, 1, {"3,6", "0,45"}, "3", true, 0},
        {biologie, asche, 1, {"0,85", "0,8"}, "0,0500", true, 4},
        {biologie, asche, 3, {"0,5", "0,75"}, "-0,25"},
        {biologie, asche, 1, {"1,2", "1,2"}, "0,00"},
        {biologie, asche, 1, {"1,2", "1,2"}, "0", true, 0},
        {biologie, defizit, 1, {"80", "60"}, "25,00"},
        {biologie, defizit, 1, {"12,5", "10"}, "20,00"},
        {biologie, defizit, 1, {"3", "1"}, "66,67"},
        {biologie, defizit, 1, {"50", "60"}, "-20,00"},
        {biologie, defizit, 1, {"60", "60"}, "0,00"},
        {biologie, defizit, 1, {"0", "5"}, "keine Lösung"},
        {biologie, defizit, 2, {"80", "25"}, "60,00"},
        {biologie, defizit, 3, {"60", "25"}, "80,00"},
        {biologie, defizit, 2, {"200", "25"}, "150,00"},
        {biologie, defizit, 3, {"150", "25"}, "200,00"},
        {biologie, defizit, 2, {"80", "125"}, "-20,00"},
        {biologie, defizit, 3, {"150", "100"}, "keine Lösung"},
        {biologie, bilanz, 1, {"3", "2"}, "1,50"},
        {biologie, bilanz, 2, {"1,5", "2"}, "3,00"},
        {biologie, bilanz, 3, {"3", "1,5"}, "2,00"},
        {biologie, bilanz, 1, {"1", "3"}, "0,33"},
        {biologie, bilanz, 1, {"1", "3"}, "0", true, 0},
        {biologie, bilanz, 1, {"5", "0"}, "keine Lösung"},
        {biologie, bilanz, 1, {"0", "0"}, undefiniert},
        {biologie, bilanz, 1, {"-3", "2"}, "-1,50"},
        {biologie, gehalt, 1, {"10", "2,5"}, "7,50"},
        {biologie, gehalt, 2, {"7,5", "2,5"}, "10,00"},
        {biologie, gehalt, 3, {"10", "7,5"}, "2,50"},
        {biologie, gehalt, 1, {"2", "5"}, "-3,00"},
        {biologie, gehalt, 3, {"4", "4"}, "0,00"},
    });
}

TEST(Wasserhaushalt, BeschriftungenUndBilderJeOption)
{
    // The eight strings are the seven parameter rows followed by the result row, so an empty
    // string stands for a row without a caption. Choosing another option moves the solved quantity
    // into the last place and the former result among the inputs. Image names don't simply count
    // options: the deficit uses b_11_1, b_11_1_1 and b_11_1_2.
    pruefe_ansichten({
        {biologie, trocken, 1, {FG, WG, "", "", "", "", "", TG}, "b_9_1"},
        {biologie, trocken, 2, {TG, WG, "", "", "", "", "", FG}, "b_9_2"},
        {biologie, trocken, 3, {FG, TG, "", "", "", "", "", WG}, "b_9_3"},
        {biologie, asche, 1, {TG, mv, "", "", "", "", "", AG}, "b_10_1"},
        {biologie, asche, 2, {AG, mv, "", "", "", "", "", TG}, "b_10_2"},
        {biologie, asche, 3, {TG, AG, "", "", "", "", "", mv}, "b_10_3"},
        {biologie, defizit, 1, {Wmax, Wa, "", "", "", "", "", Wd}, "b_11_1"},
        {biologie, defizit, 2, {Wmax, Wd, "", "", "", "", "", Wa}, "b_11_1_1"},
        {biologie, defizit, 3, {Wa, Wd, "", "", "", "", "", Wmax}, "b_11_1_2"},
        {biologie, bilanz, 1, {mab, mauf, "", "", "", "", "", BQ}, "b_15_1"},
        {biologie, bilanz, 2, {BQ, mauf, "", "", "", "", "", mab}, "b_15_2"},
        {biologie, bilanz, 3, {mab, BQ, "", "", "", "", "", mauf}, "b_15_3"},
        {biologie, gehalt, 1, {FG, TG, "", "", "", "", "", WG}, "b_16_1"},
        {biologie, gehalt, 2, {WG, TG, "", "", "", "", "", FG}, "b_16_2"},
        {biologie, gehalt, 3, {FG, WG, "", "", "", "", "", TG}, "b_16_3"},
    });
}

TEST(Wasserhaushalt, OptionsbeschriftungenBeimOeffnen)
{
    // The order of these captions fixes which option number solves for which quantity. The case
    // tables above rely on it, since option 2 of Trockengewicht must mean FG for 3,2 + 4,8 to give
    // 8,00.
    pruefe_optionen(biologie, trocken, {"nach TG", "nach FG", "nach WG"});
    pruefe_optionen(biologie, asche, {"nach AG", "nach TG", "nach mv"});
    pruefe_optionen(biologie, defizit, {"nach Wd", "nach Wa", "nach Wmax"});
    pruefe_optionen(biologie, bilanz, {"nach BQ", "nach m.ab", "nach m.auf"});
    pruefe_optionen(biologie, gehalt, {"nach WG", "nach FG", "nach TG"});
}

TEST(Wasserhaushalt, LeereZeileSchreibtKeinErgebnis)
{
    // Only the first of two rows is filled, which separates the stored number from the displayed
    // one.
    Treiber t;
    ASSERT_TRUE(t.oeffne(5, trocken));
    t.tippe(1, "12,5");
    EXPECT_EQ(t.ergebnis(), "");
    // The value behind the empty result field is already 12,5, which matches FG - WG with the
    // blank WG counted as 0. Code reading ergebniswert therefore can't take it as a sign that the
    // input is complete.
    EXPECT_DOUBLE_EQ(t.fenster().ergebniswert, 12.5);
    // Icon 101 belongs to the filled row and 102 to the row still missing a value.
    EXPECT_EQ(t.fenster().parametericon(1)->GetIcon(), 101);
    EXPECT_EQ(t.fenster().parametericon(2)->GetIcon(), 102);
    // The same state is expected for an addition and a division. With m.auf blank the quotient
    // would be 5 / 0, yet the field has to stay empty and not show "keine Lösung", so the check
    // for missing input takes precedence over the division by zero.
    pruefe_faelle({
        {biologie, asche, 2, {"0,05"}, "", true, 2, 2, {}, {}, Eingabeweg::getippt, "", {{1, 101}, {2, 102}}},
        {biologie, bilanz, 1, {"5"}, "", true, 2, 2, {}, {}, Eingabeweg::getippt, "", {{1, 101}, {2, 102}}},
    });
}

TEST(Wasserhaushalt, BilanzquotientBeschriftetAuchOhneBeschriftungsflag)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(5, bilanz));
    // A caption the form would not write by itself makes any rewriting visible.
    t.fenster().label_parameter_1->SetText("alt");
    t.fenster().flag_beschriftung = false;
    // Typing in row 2 is enough to bring back the caption of row 1, even with the flag cleared:
    // this formula relabels its rows on input regardless of flag_beschriftung.
    t.tippe(2, "2");
    EXPECT_EQ(t.beschriftung(1), mab);
}

TEST(Wasserhaushalt, WassergehaltBeschriftetNurMitBeschriftungsflag)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(5, gehalt));
    t.fenster().label_parameter_1->SetText("alt");
    // In contrast to the quotient, this formula honours the flag, so the planted text has to
    // survive the next input.
    t.fenster().flag_beschriftung = false;
    t.tippe(2, "2");
    EXPECT_EQ(t.beschriftung(1), "alt");
    t.fenster().flag_beschriftung = true;
    // With the flag set again, typing restores the caption. The 2 entered earlier in row 2 is
    // still there, so the result is 10 - 2 = 8,00.
    t.tippe(1, "10");
    EXPECT_EQ(t.beschriftung(1), FG);
    EXPECT_EQ(t.ergebnis(), "8,00");
}

TEST(Wasserhaushalt, FeindlicheEingaben)
{
    // The last two arguments match the number of options and of input rows, here three and two.
    // They have to grow with the formula if an option or a row is added.
    pruefe_feindliche_eingaben(biologie, trocken, 3, 2);
    pruefe_feindliche_eingaben(biologie, asche, 3, 2);
    pruefe_feindliche_eingaben(biologie, defizit, 3, 2);
    pruefe_feindliche_eingaben(biologie, bilanz, 3, 2);
    pruefe_feindliche_eingaben(biologie, gehalt, 3, 2);
}
