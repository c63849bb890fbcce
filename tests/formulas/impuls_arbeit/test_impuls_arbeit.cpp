// Mechanik: Impuls, Drehimpuls, Arbeit, Energie und Leistung, driven through the main window.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Exact formula names, used to open the formula and to select it in the tables below.
const std::string impuls = "Mechanik - Impuls (Kraft)";
const std::string drehimpuls_j = "Mechanik - Impuls - Drehimpuls (Trägheitsmoment)";
const std::string drehimpuls_m = "Mechanik - Impuls - Drehimpuls (Drehmoment)";
const std::string grundgesetz = "Mechanik - Arbeit - Grundgesetz";
const std::string hubarbeit = "Mechanik - Arbeit - Hubarbeit";
const std::string beschl_kraft = "Mechanik - Arbeit - Beschleunigungsarbeit (Kraft)";
const std::string beschl_v = "Mechanik - Arbeit - Beschleunigungsarbeit (Geschwindigkeit)";
const std::string reibung = "Mechanik - Arbeit - Reibungsarbeit";
const std::string feder_fe = "Mechanik - Arbeit - Federspannarbeit (Endkraft)";
const std::string feder_d = "Mechanik - Arbeit - Federspannarbeit (Federkonstante)";
const std::string epot_fg = "Mechanik - Energie - potentiell (Gewichtskraft)";
const std::string epot_s = "Mechanik - Energie - potentiell (Dehnung)";
const std::string ekin_t = "Mechanik - Energie - kinetisch (Translation)";
const std::string ekin_r = "Mechanik - Energie - kinetisch (Rotation)";
const std::string leistung = "Mechanik - Leistung";

// The same text is expected in row 2 when the angular velocity is an input and in row 8 when it is
// the result.
const std::string omega = "   - Winkelgeschwindigkeit ( 1/ s )"; // two blanks for the letter, then the text

// Collects the captions of option buttons 1 to n, so that a test can compare them in one go and a
// failure prints the whole list. Buttons count from 1. An option named by a Greek letter yields
// "nach" followed by blanks, because the letter sits in a separate symbol control.
std::vector<std::string> optionen(Treiber& t, int n)
{
    std::vector<std::string> v;
    for (int k = 1; k <= n; ++k)
        v.push_back(t.fenster().optionsbutton(k)->GetText());
    return v;
}

} // namespace

TEST(Impuls, Ergebnisse)
{
    // The momentum is the product of both rows, and options 2 and 3 divide the first by the
    // second: 10 / 4 = 2,5. The sign passes straight through, and 200000 * 100000 = 2e10 lies
    // beyond fixed notation. Dividing by zero reads "keine Lösung" for 10 as well as for -10,
    // whereas 0 / 0 is undefiniert.
    pruefe_faelle({
        {physik,
         impuls,
         1,
         {"5", "2"},
         "10,00",
         true,
         2,
         2,
         {{1, "F - Kraft ( N )"}, {2, "t - Zeit ( s )"}, {8, "p - Impuls ( Ns )"}}},
        {physik,
         impuls,
         2,
         {"10", "4"},
         "2,50",
         true,
         2,
         2,
         {{1, "p - Impuls ( Ns )"}, {8, "F - Kraft ( N )"}}},
        {physik, impuls, 3, {"10", "4"}, "2,50", true, 2, 2, {{2, "F - Kraft ( N )"}, {8, "t - Zeit ( s )"}}},
        {physik, impuls, 1, {"-5", "2"}, "-10,00"},
        {physik, impuls, 1, {"200000", "100000"}, "2,000000e+010"},
        {physik, impuls, 2, {"10", "0"}, "keine Lösung"},
        {physik, impuls, 3, {"-10", "0"}, "keine Lösung"},
        {physik, impuls, 2, {"0", "0"}, undefiniert},
        {physik, impuls, 2, {"10"}, ""}, // row 2 empty: no result
    });
}

TEST(Drehimpuls, Ergebnisse)
{
    // Both formulas multiply in option 1 and divide in options 2 and 3, with the angular momentum
    // as the dividend in row 1: 10 / 2,5 = 4. In the first one the angular velocity stays in row 2
    // for options 1 and 2 and goes to row 8 for option 3, which the captions confirm along with
    // the numbers.
    pruefe_faelle({
        {physik,
         drehimpuls_j,
         1,
         {"2,5", "4"},
         "10,00",
         true,
         2,
         2,
         {{1, "J - Trägheitsmoment ( kg m² )"}, {2, omega}, {8, "L - Drehimpuls ( Nms )"}}},
        {physik,
         drehimpuls_j,
         2,
         {"10", "4"},
         "2,50",
         true,
         2,
         2,
         {{1, "L - Drehimpuls ( Nms )"}, {2, omega}, {8, "J - Trägheitsmoment ( kg m² )"}}},
        {physik,
         drehimpuls_j,
         3,
         {"10", "2,5"},
         "4,00",
         true,
         2,
         2,
         {{2, "J - Trägheitsmoment ( kg m² )"}, {8, omega}}},
        {physik, drehimpuls_j, 1, {"-2", "3"}, "-6,00"},
        {physik, drehimpuls_j, 3, {"10", "0"}, "keine Lösung"},
        {physik, drehimpuls_j, 3, {"0", "0"}, undefiniert},
        {physik,
         drehimpuls_m,
         1,
         {"4", "2,5"},
         "10,00",
         true,
         2,
         2,
         {{1, "M - Drehmoment ( Nm )"}, {2, "t - Zeit ( s )"}, {8, "L - Drehimpuls ( Nms )"}}},
        {physik,
         drehimpuls_m,
         2,
         {"10", "2,5"},
         "4,00",
         true,
         2,
         2,
         {{1, "L - Drehimpuls ( Nms )"}, {8, "M - Drehmoment ( Nm )"}}},
        {physik,
         drehimpuls_m,
         3,
         {"10", "4"},
         "2,50",
         true,
         2,
         2,
         {{2, "M - Drehmoment ( Nm )"}, {8, "t - Zeit ( s )"}}},
        {physik, drehimpuls_m, 3, {"-10", "4"}, "-2,50"},
        {physik, drehimpuls_m, 1, {"100000", "200000"}, "2,000000e+010"},
        {physik, drehimpuls_m, 2, {"10", "0"}, "keine Lösung"},
    });
}

TEST(Drehimpuls, OmegaStehtNebenOptionDreiUndWandertMitSeinerZeile)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, drehimpuls_j));
    // The reference is kept across the second opening below, because the test is about what one
    // and the same window carries over from formula to formula.
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(optionen(t, 3), (std::vector<std::string>{"nach L", "nach J", "nach    "}));
    EXPECT_TRUE(f.optionssymbol(3)->GetVisible());
    // The letter w is shown as omega in the Symbol font.
    EXPECT_EQ(f.optionssymbol(3)->GetText(), "w");
    EXPECT_TRUE(f.symbollabel(2)->GetVisible());
    EXPECT_EQ(f.symbollabel(2)->GetText(), "w");
    EXPECT_EQ(gezeigtes_bild(f), "p_52_1");
    t.option(3);
    EXPECT_EQ(gezeigtes_bild(f), "p_52_3");
    // The letter must disappear from row 2, which now holds the moment of inertia, and reappear in
    // row 8 next to the blanks of the omega caption.
    EXPECT_FALSE(f.symbollabel(2)->GetVisible());
    EXPECT_EQ(f.symbollabel(8)->GetText(), "w");
    EXPECT_EQ(t.beschriftung(8), omega);

    // Another formula without letters takes the omega away from option 3.
    ASSERT_TRUE(t.oeffne(physik, drehimpuls_m));
    // Option 3 was selected when the formula changed, so omega was showing beside the button and
    // in the result row. Both have to be hidden, or they would overlay "nach t" and the caption of
    // the new result.
    EXPECT_FALSE(f.optionssymbol(3)->GetVisible());
    EXPECT_FALSE(f.symbollabel(8)->GetVisible());
    EXPECT_EQ(optionen(t, 3), (std::vector<std::string>{"nach L", "nach M", "nach t"}));
}

TEST(Arbeit, Ergebnisse)
{
    // All four kinds of work are a force times a distance, 2,5 * 4 = 10, and differ in their
    // captions. Repeating the same numbers for each formula therefore checks that each name leads
    // to its own captions while the arithmetic stays the same. Options 2 and 3 divide the work in
    // row 1 by the known factor.
    pruefe_faelle({
        {physik,
         grundgesetz,
         1,
         {"2,5", "4"},
         "10,00",
         true,
         2,
         2,
         {{1, "F - Kraft ( N )"}, {2, "s - Weg ( m )"}, {8, "W - mechanische Arbeit ( J )"}}},
        {physik, grundgesetz, 2, {"10", "4"}, "2,50"},
        {physik,
         grundgesetz,
         3,
         {"10", "2,5"},
         "4,00",
         true,
         2,
         2,
         {{2, "F - Kraft ( N )"}, {8, "s - Weg ( m )"}}},
        {physik, grundgesetz, 3, {"10", "0"}, "keine Lösung"},
        {physik, grundgesetz, 1, {"100000", "200000"}, "2,000000e+010"},
        {physik,
         hubarbeit,
         1,
         {"2,5", "4"},
         "10,00",
         true,
         2,
         2,
         {{1, "Fg - Gewichtskraft ( N )"}, {8, "W - Hubarbeit ( J )"}}},
        {physik, hubarbeit, 2, {"10", "4"}, "2,50", true, 2, 2, {{8, "Fg - Gewichtskraft ( N )"}}},
        {physik, hubarbeit, 3, {"10", "2,5"}, "4,00"},
        {physik, hubarbeit, 2, {"-10", "4"}, "-2,50"},
        {physik,
         beschl_kraft,
         1,
         {"2,5", "4"},
         "10,00",
         true,
         2,
         2,
         {{1, "Fb - Beschleunigungskraft ( N )"}, {8, "W - Beschleunigungsarbeit ( J )"}}},
        {physik, beschl_kraft, 2, {"10", "4"}, "2,50"},
        {physik, beschl_kraft, 3, {"10", "2,5"}, "4,00"},
        {physik, beschl_kraft, 1, {"-2", "3"}, "-6,00"},
        {physik, beschl_kraft, 2, {"10", "0"}, "keine Lösung"},
        {physik, beschl_kraft, 2, {"0", "0"}, undefiniert},
        {physik,
         reibung,
         1,
         {"2,5", "4"},
         "10,00",
         true,
         2,
         2,
         {{1, "Fr - Reibungskraft ( N )"}, {8, "W - Reibungsarbeit ( J )"}}},
        {physik,
         reibung,
         2,
         {"10", "4"},
         "2,50",
         true,
         2,
         2,
         {{1, "W - Reibungsarbeit ( J )"}, {8, "Fr - Reibungskraft ( N )"}}},
        {physik,
         reibung,
         3,
         {"10", "2,5"},
         "4,00",
         true,
         2,
         2,
         {{2, "Fr - Reibungskraft ( N )"}, {8, "s - Weg ( m )"}}},
        {physik, reibung, 1, {"100000", "200000"}, "2,000000e+010"},
    });
}

TEST(Beschleunigungsarbeit, GeschwindigkeitNurImQuadrat)
{
    // The work is half the mass times the velocity squared: 2 / 2 * 3 * 3 = 9. Solving for the
    // mass gives 2 * 9 / 9 = 2, for the velocity the root of 2 * 9 / 2, which is 3. A velocity of
    // -3 gives 9 as well because of the square, while a negative work leaves a negative number
    // under the root and so ends as undefiniert.
    pruefe_faelle({
        {physik,
         beschl_v,
         1,
         {"2", "3"},
         "9,00",
         true,
         2,
         2,
         {{1, "m - Masse ( kg )"},
          {2, "v - Geschwindigkeit ( m/ s )"},
          {8, "W - Beschleunigungsarbeit ( J )"}}},
        {physik, beschl_v, 2, {"9", "3"}, "2,00"},
        {physik,
         beschl_v,
         3,
         {"9", "2"},
         "3,00",
         true,
         2,
         2,
         {{2, "m - Masse ( kg )"}, {8, "v - Geschwindigkeit ( m/ s )"}}},
        {physik, beschl_v, 1, {"2", "-3"}, "9,00"},
        {physik, beschl_v, 3, {"-9", "2"}, undefiniert},
        {physik, beschl_v, 2, {"9", "0"}, "keine Lösung"},
    });
}

TEST(Federspannarbeit, Ergebnisse)
{
    // With the end force the work is half the product, 10 * 0,2 / 2 = 1, and both inverse options
    // are twice the work over the other value, so 4 and 3 give 8 / 3 = 2,67 in either. With the
    // spring constant the extension is squared: 40 / 2 * 0,25 = 5. Its sign is therefore lost,
    // whereas a negative constant keeps its sign, -10 / 0,25 = -40. Solving for the extension
    // takes the root of 2 * 5 / 40 = 0,25, and a negative quotient there is undefiniert.
    pruefe_faelle({
        {physik,
         feder_fe,
         1,
         {"10", "0,2"},
         "1,00",
         true,
         2,
         2,
         {{1, "Fe - Endkraft ( N )"}, {2, "s - Dehnung der Feder ( m )"}, {8, "W - Federspannarbeit ( J )"}}},
        {physik, feder_fe, 2, {"1", "0,2"}, "10,00"},
        {physik, feder_fe, 3, {"1", "10"}, "0,20"},
        {physik, feder_fe, 1, {"4", "3"}, "6,00"},
        {physik, feder_fe, 2, {"4", "3"}, "2,67"},
        {physik, feder_fe, 3, {"4", "3"}, "2,67"},
        {physik, feder_fe, 3, {"1", "0"}, "keine Lösung"},
        {physik, feder_fe, 3, {"0", "0"}, undefiniert},
        {physik,
         feder_d,
         1,
         {"40", "0,5"},
         "5,00",
         true,
         2,
         2,
         {{1, "D - Federkonstante ( N/ m )"}, {8, "W - Federspannarbeit ( J )"}}},
        {physik, feder_d, 2, {"5", "0,5"}, "40,00", true, 2, 2, {{8, "D - Federkonstante ( N/ m )"}}},
        {physik, feder_d, 3, {"5", "40"}, "0,50", true, 2, 2, {{8, "s - Dehnung der Feder ( m )"}}},
        {physik, feder_d, 1, {"40", "-0,5"}, "5,00"},
        {physik, feder_d, 1, {"-40", "0,5"}, "-5,00"},
        {physik, feder_d, 2, {"-5", "-0,5"}, "-40,00"},
        {physik, feder_d, 3, {"-5", "40"}, undefiniert},
        {physik, feder_d, 3, {"5", "0"}, "keine Lösung"},
        {physik, feder_d, 2, {"5", "0"}, "keine Lösung"},
        {physik, feder_d, 2, {"0", "0"}, undefiniert},
    });
}

TEST(PotentielleEnergie, Ergebnisse)
{
    // The two formulas differ by a factor of one half: weight times height gives 2,5 * 4 = 10, but
    // the spring gives 10 * 0,5 / 2 = 2,5. The inverse cases catch a missing factor 2, since 2 *
    // 2,5 / 0,5 has to return 10.
    pruefe_faelle({
        {physik,
         epot_fg,
         1,
         {"2,5", "4"},
         "10,00",
         true,
         2,
         2,
         {{1, "Fg - Gewichtskraft ( N )"}, {2, "h - Höhe ( m )"}, {8, "Epot - potentielle Energie ( J )"}}},
        {physik, epot_fg, 2, {"10", "4"}, "2,50"},
        {physik, epot_fg, 3, {"10", "2,5"}, "4,00", true, 2, 2, {{8, "h - Höhe ( m )"}}},
        {physik, epot_fg, 2, {"10", "0"}, "keine Lösung"},
        {physik, epot_fg, 3, {"0", "0"}, undefiniert},
        {physik,
         epot_s,
         1,
         {"10", "0,5"},
         "2,50",
         true,
         2,
         2,
         {{1, "Fe - Endkraft ( N )"},
          {2, "s - Dehnung der Feder ( m )"},
          {8, "Epot - potentielle Energie ( J )"}}},
        {physik, epot_s, 2, {"2,5", "0,5"}, "10,00"},
        {physik, epot_s, 3, {"2,5", "10"}, "0,50"},
        {physik, epot_s, 2, {"2,5", "0"}, "keine Lösung"},
        {physik, epot_s, 2, {"0", "0"}, undefiniert},
    });
}

TEST(KinetischeEnergie, Ergebnisse)
{
    // Translation and rotation share one calculation, half of row 1 times row 2 squared. In option
    // 3 the sign matters even with a zero divisor: 9 over 0 is positive infinity, whose root is
    // still infinite and reads "keine Lösung", but -9 over 0 is negative infinity, whose root is
    // not a number and reads undefiniert. A negative mass is not rejected and gives -9. The last
    // translation case, 200000 squared over 2, gives 2e10 and so scientific form.
    pruefe_faelle({
        {physik,
         ekin_t,
         1,
         {"2", "3"},
         "9,00",
         true,
         2,
         2,
         {{1, "m - Masse ( kg )"},
          {2, "v - Geschwindigkeit ( m/ s )"},
          {8, "Ekin - kinetische Energie ( J )"}}},
        {physik, ekin_t, 2, {"9", "3"}, "2,00"},
        {physik, ekin_t, 3, {"9", "2"}, "3,00"},
        {physik, ekin_t, 1, {"2", "-3"}, "9,00"},
        {physik, ekin_t, 1, {"-2", "3"}, "-9,00"},
        {physik, ekin_t, 3, {"-9", "2"}, undefiniert},
        {physik, ekin_t, 3, {"9", "0"}, "keine Lösung"},
        {physik, ekin_t, 3, {"-9", "0"}, undefiniert},
        {physik, ekin_t, 2, {"0", "0"}, undefiniert},
        {physik, ekin_t, 1, {"1", "200000"}, "2,000000e+010"},
        {physik,
         ekin_r,
         1,
         {"2", "3"},
         "9,00",
         true,
         2,
         2,
         {{1, "J - Trägheitsmoment ( kg m² )"}, {2, omega}, {8, "Ekin - kinetische Energie ( J )"}}},
        {physik,
         ekin_r,
         2,
         {"9", "3"},
         "2,00",
         true,
         2,
         2,
         {{1, "Ekin - kinetische Energie ( J )"}, {2, omega}, {8, "J - Trägheitsmoment ( kg m² )"}}},
        {physik,
         ekin_r,
         3,
         {"9", "2"},
         "3,00",
         true,
         2,
         2,
         {{2, "J - Trägheitsmoment ( kg m² )"}, {8, omega}}},
        {physik, ekin_r, 3, {"-9", "2"}, undefiniert},
        {physik, ekin_r, 2, {"9", "0"}, "keine Lösung"},
    });
}

TEST(KinetischeEnergie, RotationSchreibtBeschriftungNurNachDemZuruecksetzen)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, ekin_r));
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(optionen(t, 3), (std::vector<std::string>{"nach Ekin", "nach J", "nach    "}));
    EXPECT_EQ(f.optionssymbol(3)->GetText(), "w");
    EXPECT_FALSE(f.flag_beschriftung); // cleared by the omega label
    // A foreign text in the first caption shows whether a later step writes the captions again.
    // With the flag cleared, the two inputs below produce a result but leave this text in place.
    f.parameterlabel(1)->SetText("fremd");
    t.tippe(1, "2");
    t.tippe(2, "3");
    EXPECT_EQ(t.ergebnis(), "9,00");
    EXPECT_EQ(t.beschriftung(1), "fremd"); // typing does not write the labels again
    // Choosing an option does rewrite the captions, so the foreign text is gone and row 1 names
    // the energy that option 2 takes as input.
    t.option(2);
    EXPECT_EQ(t.beschriftung(1), "Ekin - kinetische Energie ( J )");
    EXPECT_EQ(gezeigtes_bild(f), "p_64_2");
}

TEST(Leistung, Ergebnisse)
{
    // Option 1 divides work by time, 10 / 4 = 2,5, option 2 multiplies power by time, and option 3
    // divides work by power. The quotient 0,001 / 200000 = 5e-9 is nonzero but far too small for
    // two decimals and has to appear in scientific form. An empty string as second input leaves
    // the result empty, just like an input that is not listed.
    pruefe_faelle({
        {physik,
         leistung,
         1,
         {"10", "4"},
         "2,50",
         true,
         2,
         2,
         {{1, "W - verrichtete Arbeit ( J )"}, {2, "t - Zeit ( s )"}, {8, "P - mechanische Leistung ( W )"}}},
        {physik,
         leistung,
         2,
         {"2,5", "4"},
         "10,00",
         true,
         2,
         2,
         {{1, "P - mechanische Leistung ( W )"}, {8, "W - verrichtete Arbeit ( J )"}}},
        {physik,
         leistung,
         3,
         {"10", "4"},
         "2,50",
         true,
         2,
         2,
         {{2, "P - mechanische Leistung ( W )"}, {8, "t - Zeit ( s )"}}},
        {physik, leistung, 3, {"-10", "4"}, "-2,50"},
        {physik, leistung, 2, {"100000", "200000"}, "2,000000e+010"},
        {physik, leistung, 1, {"0,001", "200000"}, "5,000000e-009", true, 2, 3},
        {physik, leistung, 1, {"10", ""}, ""},
    });
}

TEST(Leistung, LateinischeBeschriftungWirdBeiJederRechnungGeschrieben)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, leistung));
    Form1_Zalvano& f = t.fenster();
    // The flag stays set after opening because this formula has no Greek letter. That is the
    // counterpart to the rotation energy, where it is already cleared at this point.
    EXPECT_TRUE(f.flag_beschriftung);
    f.parameterlabel(1)->SetText("fremd");
    // A single character is enough: the caption is restored although row 2 is still empty, as its
    // icon 102 shows, so the rewrite does not depend on a complete set of inputs.
    t.tippe(1, "1");
    EXPECT_EQ(t.beschriftung(1), "W - verrichtete Arbeit ( J )");
    EXPECT_EQ(f.parametericon(2)->GetIcon(), 102);
    EXPECT_EQ(f.parametericon(1)->GetIcon(), 101);
}

TEST(ImpulsBisLeistung, BilderJeOption)
{
    // Each formula is paired with the middle number of its picture name. The numbers run from 51
    // to 65 without a gap, in the order of the list.
    const std::vector<std::pair<std::string, int>> formeln = {
        {impuls, 51},       {drehimpuls_j, 52}, {drehimpuls_m, 53}, {grundgesetz, 54}, {hubarbeit, 55},
        {beschl_kraft, 56}, {beschl_v, 57},     {reibung, 58},      {feder_fe, 59},    {feder_d, 60},
        {epot_fg, 61},      {epot_s, 62},       {ekin_t, 63},       {ekin_r, 64},      {leistung, 65}};
    for (const auto& [name, stamm] : formeln) {
        SCOPED_TRACE(name);
        // A fresh window for each formula keeps the option and pictures of the previous one from
        // influencing the check.
        Treiber t;
        ASSERT_TRUE(t.oeffne(physik, name));
        for (int k = 1; k <= 3; ++k) {
            t.option(k);
            // The picture name is built from the formula's number and the option, for example
            // p_52_3 for the third option of the angular momentum with moment of inertia.
            EXPECT_EQ(t.bild(), "p_" + std::to_string(stamm) + "_" + std::to_string(k));
            // These formulas take two inputs, so the third box has to stay hidden whichever option
            // is chosen.
            EXPECT_FALSE(t.fenster().parameterbox(3)->GetVisible());
        }
    }
}

TEST(ImpulsBisLeistung, FeindlicheEingaben)
{
    // All fifteen formulas have three options and two input rows, which lets one call with 3 and 2
    // cover the list. A formula of another shape would need its own call.
    for (const std::string& name :
         {impuls, drehimpuls_j, drehimpuls_m, grundgesetz, hubarbeit, beschl_kraft, beschl_v, reibung,
          feder_fe, feder_d, epot_fg, epot_s, ekin_t, ekin_r, leistung})
        pruefe_feindliche_eingaben(physik, name, 3, 2);
}
