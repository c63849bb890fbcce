// Kreisfrequenz, Weg- und Beschleunigung-Zeit-Gesetz, Schwingkreise und elektromagnetische Wellen,
// driven through the main window as a user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// As in the cylinder tests, these are the names under which the formulas are opened, so they must
// match exactly.
const std::string kreisfrequenz = "Schwingung und Wellen - Kreisfrequenz";
const std::string weg = "Schwingung und Wellen - Weg Zeit Gesetz";
const std::string beschleunigung = "Schwingung und Wellen - Beschleunigung Zeit Gesetz";
const std::string periode = "Schwingung und Wellen - Periodendauer (elektromagn.)";
const std::string ungedaempft = "Schwingung und Wellen - Frequenz (Schwingkreis ungedämpft)";
const std::string gedaempft = "Schwingung und Wellen - Frequenz (Schwingkreis gedämpft)";
const std::string abklingen = "Schwingung und Wellen - Abklingkoeffizient (elektromagn.)";
const std::string elektromagnetisch =
    "Schwingung und Wellen - Ausbreitungsgeschwindigkeit (elektromagnetisch)";

// The twelve decimals stay even when inputs are limited to none, as the last case for
// Kreisfrequenz pins.
const std::string pi_text = "3,141592653589";
// Both notes appear in row 5. The first belongs to options where the angle is entered in degrees,
// the second to those where the angle is the result.
const std::string bogenmass = "Parameter  Winkel wird von Grad in Bogenmaß umgerechnet !";
const std::string gradmass = "Ergebnis  Winkel wird von Bogenmaß in Grad umgerechnet !";

} // namespace

// The angular frequency is 2 pi f: 50 gives 314,16, and 2000000000 gives 1,26e+10, large enough
// for exponent form.
TEST(SchwingkreisKreisfrequenz, Ergebnisse)
{
    // An empty input skips the pi row, which is row 1 in option 1 and row 2 in option 2. Rows
    // after the last listed input need no entry, which is why option 2 lists a single value.
    pruefe_faelle({
        {physik,
         kreisfrequenz,
         1,
         {"", "50"},
         "314,16",
         true,
         2,
         2,
         {{1, "   - Pi"}, {2, "f - Frequenz ( Hz )"}, {8, "   - Kreisfrequenz ( 1/ s )"}},
         {{1, pi_text}}},
        {physik, kreisfrequenz, 1, {"", "1"}, "6,28"},
        {physik, kreisfrequenz, 1, {"", "0"}, "0,00"},
        {physik, kreisfrequenz, 1, {"", "2000000000"}, "1,256637e+010"},
        {physik,
         kreisfrequenz,
         2,
         {"314,16"},
         "50,00",
         true,
         2,
         2,
         {{1, "   - Kreisfrequenz ( 1/ s )"}, {2, "   - Pi"}, {8, "f - Frequenz ( Hz )"}},
         {{2, pi_text}}},
        {physik, kreisfrequenz, 2, {"1"}, "0,16"},
        {physik, kreisfrequenz, 1, {"", "50"}, "314,16", true, 2, 0, {}, {{1, pi_text}}},
    });
}

// y = y^ sin(w t + phi0), with phi0 in degrees and w t in radians. For 2, 3, 0,5 and 30 the angle
// is 1,5 + 0,5236 = 2,0236, its sine 0,899 and the result 1,80. Converting the whole sum, or
// nothing, would give other values.
TEST(SchwingkreisWegZeitGesetz, Ergebnisse)
{
    // The input order changes with the option: option 3 takes t, y, y^ and phi0, so 1, 1, 2, 0
    // means asin(1/2) / 1 = 0,52. Option 5 turns the difference back into degrees: asin(2/2) is 90
    // degrees, less w t = 1 rad or 57,30 degrees, leaves 32,70. A zero sine in option 2 and a zero
    // time in option 3 give "keine Lösung".
    pruefe_faelle({
        {physik,
         weg,
         1,
         {"2", "3", "0,5", "30"},
         "1,80",
         true,
         2,
         2,
         {{1, "ý - Amplitude ( m )"},
          {2, "   - Kreisfrequenz ( 1/ s )"},
          {3, "t - Zeit ( s )"},
          {4, "   o - Phasenwinkel ( ° Grad )"},
          {5, bogenmass},
          {8, "y - Auslenkung ( m )"}}},
        {physik, weg, 1, {"2", "3", "0", "90"}, "2,00"},
        {physik, weg, 2, {"1", "0", "0", "30"}, "2,00", true, 2, 2, {{8, "ý - Amplitude ( m )"}}},
        {physik,
         weg,
         3,
         {"1", "1", "2", "0"},
         "0,52",
         true,
         2,
         2,
         {{8, "   - Kreisfrequenz ( 1/ s )"}, {5, bogenmass}}},
        {physik, weg, 4, {"1", "1", "2", "0"}, "0,52"},
        {physik,
         weg,
         5,
         {"1", "2", "0", "0"},
         "30,00",
         true,
         2,
         2,
         {{5, gradmass}, {8, "   o - Phasenwinkel ( ° Grad )"}}},
        {physik, weg, 5, {"2", "2", "1", "1"}, "32,70"},
        {physik, weg, 5, {"2", "2", "0", "0"}, "90,00"},
        // |y / y^| > 1 has no arc sine: it counts as 0
        {physik, weg, 3, {"1", "3", "2", "0"}, "keine Lösung"},
        {physik, weg, 2, {"1", "0", "0", "0"}, "keine Lösung"},
        {physik, weg, 3, {"0", "1", "2", "0"}, "keine Lösung"},
    });
}

// The law as its pictures and its sibling show it: a = -y^ * w^2 * sin(w * t + phi0), values computed by
// hand.
TEST(SchwingkreisBeschleunigungZeitGesetz, Ergebnisse)
{
    // The minus sign matters: at t = 0 and 90 degrees the acceleration is -2 * 9 = -18,00. Solving
    // for t gives (asin(-a / (w² y^)) - phi0) / w, so a = -18 leads to (1,571 - 0,524) / 3 = 0,35.
    // The principal arc sine is used without adding a period, so a = 9 gives a negative time,
    // -0,35, and option 4 can give -81,89 degrees.
    pruefe_faelle({
        {physik,
         beschleunigung,
         1,
         {"2", "3", "1", "30"},
         "6,71",
         true,
         2,
         2,
         {{1, "ý - Amplitude ( m )"},
          {2, "   - Kreisfrequenz ( 1/ s )"},
          {3, "t - Zeit ( s )"},
          {4, "   o - Phasenwinkel ( ° Grad )"},
          {5, bogenmass},
          {8, "a - Beschleunigung ( m/ s²)"}}},
        {physik, beschleunigung, 1, {"2", "3", "0", "90"}, "-18,00"},
        {physik, beschleunigung, 1, {"0,5", "2", "1,5", "10"}, "0,07"},
        {physik,
         beschleunigung,
         2,
         {"-18", "3", "0", "90"},
         "2,00",
         true,
         2,
         2,
         {{8, "ý - Amplitude ( m )"}}},
        {physik, beschleunigung, 2, {"6,71", "3", "1", "30"}, "2,00"},
        {physik,
         beschleunigung,
         3,
         {"3", "30", "-18", "2"},
         "0,35",
         true,
         2,
         2,
         {{1, "   - Kreisfrequenz ( 1/ s )"},
          {2, "   o - Phasenwinkel ( ° Grad )"},
          {3, "a - Beschleunigung ( m/ s²)"},
          {4, "ý - Amplitude ( m )"},
          {8, "t - Zeit ( s )"}}},
        {physik, beschleunigung, 3, {"3", "30", "9", "2"}, "-0,35"},
        {physik, beschleunigung, 4, {"3", "0", "-9", "2"}, "30,00", true, 2, 2, {{5, gradmass}}},
        {physik, beschleunigung, 4, {"3", "1", "-18", "2"}, "-81,89"},
        // |a / (w^2 * y^)| > 1 has no arc sine: it counts as 0
        {physik, beschleunigung, 3, {"3", "30", "-100", "2"}, "keine Lösung"},
        {physik, beschleunigung, 2, {"-18", "3", "0", "0"}, "keine Lösung"},
        {physik, beschleunigung, 3, {"0", "30", "-18", "2"}, "keine Lösung"},
    });
}

// Captions are checked apart from the results because Greek letters are split from the plain text:
// the window holds them as Latin letters in separate symbol labels.
TEST(SchwingkreisBeschleunigungZeitGesetz, OptionenUndBilder)
{
    Treiber t;
    ASSERT_TRUE(bereite_vor(t, {physik, beschleunigung, 1, {}, ""}));
    EXPECT_EQ(t.fenster().optionsbutton(1)->GetText(), "nach a");
    EXPECT_EQ(t.fenster().optionsbutton(2)->GetText(), "nach ý");
    EXPECT_EQ(t.fenster().optionsbutton(3)->GetText(), "nach t");
    // The list counts from zero, so index 3 is option 4. It joins the caption and its symbol,
    // which the button text alone does not show.
    EXPECT_EQ(optionen(t)[3], "nach ϕo"); // phi, then its index o
    EXPECT_EQ(t.bild(), "p_115_1");
    // Row 5 carries the note on the angle conversion, so it must not offer an input box.
    EXPECT_FALSE(t.fenster().parameterbox(5)->GetVisible());
    t.option(4);
    EXPECT_EQ(t.bild(), "p_115_1_3");
    // In option 4 the result is phi0, and its symbol label holds the letter j while the result
    // label leaves blanks in that place.
    EXPECT_EQ(t.fenster().symbollabel(8)->GetText(), "j");
    // The same window is reused for a second formula, so captions and symbols of the first must be
    // replaced, not kept.
    ASSERT_TRUE(bereite_vor(t, {physik, weg, 1, {}, ""}));
    EXPECT_EQ(t.fenster().optionsbutton(2)->GetText(), "nach ý");
    EXPECT_EQ(t.fenster().optionssymbol(3)->GetText(), "w");
    EXPECT_EQ(optionen(t)[4], "nach ϕo");
}

// The undamped f = 1 / (2 pi sqrt(L C)) is 503,29 for 0,1 and 0,000001. Damping subtracts (R /
// 2L)² under the root: 1e7 - 250000 gives 496,96, R = 0 falls back to 503,29, and R = 1000 makes
// the difference negative, hence undefiniert. Solved for L this is quadratic with two positive
// roots, 0,0988 and 0,0026. Solved for R the roots are 383,85 and its negative, and for C there is
// one value.
TEST(SchwingkreisFrequenz, Ergebnisse)
{
    // The decimals are part of the test here. With two input decimals the capacitance 0,000001 is
    // cut to 0,00 and the frequency has no solution, so the same case needs six. On the result
    // side 0,0000010132 reads 0,00 at two decimals, which is why capacitances are checked with
    // ten. For the decay coefficient R / (2 L), 10 / (2 * 0,5) gives 10,00.
    pruefe_faelle({
        {physik,
         periode,
         1,
         {"", "0,5", "0,02"},
         "0,63",
         true,
         2,
         2,
         {{1, "   - Pi"},
          {2, "L - Induktivität ( H )"},
          {3, "C - Kapazität ( F )"},
          {8, "T - Periodendauer ( s )"}},
         {{1, pi_text}}},
        {physik, periode, 1, {"", "1", "1"}, "6,28"},
        {physik, periode, 1, {"", "0", "1"}, "0,00"},
        {physik,
         periode,
         2,
         {"0,63", "", "0,02"},
         "0,50",
         true,
         2,
         2,
         {{1, "T - Periodendauer ( s )"}, {2, "   - Pi"}, {8, "L - Induktivität ( H )"}},
         {{2, pi_text}}},
        {physik, periode, 2, {"1", "", "1"}, "0,03"},
        {physik,
         periode,
         3,
         {"0,63", "", "0,02"},
         "0,50",
         true,
         2,
         2,
         {{3, "L - Induktivität ( H )"}, {8, "C - Kapazität ( F )"}}},
        {physik, periode, 1, {"", "-1", "1"}, undefiniert},
        {physik,
         ungedaempft,
         1,
         {"", "0,1", "0,000001"},
         "503,29",
         true,
         2,
         6,
         {{1, "   - Pi"},
          {2, "L - Induktivität ( H )"},
          {3, "C - Kapazität ( F )"},
          {8, "f - Eigenfrequenz ( Hz )"}},
         {{1, pi_text}, {3, "0,000001"}}},
        {physik, ungedaempft, 1, {"", "0,1", "0,000001"}, "keine Lösung"},
        {physik,
         ungedaempft,
         2,
         {"0,000001", "", "500"},
         "0,1013",
         true,
         4,
         6,
         {{1, "C - Kapazität ( F )"},
          {2, "   - Pi"},
          {3, "f - Eigenfrequenz ( Hz )"},
          {8, "L - Induktivität ( H )"}}},
        {physik, ungedaempft, 3, {"0,1", "", "500"}, "0,00"},
        {physik, ungedaempft, 3, {"0,1", "", "500"}, "0,0000010132", true, 10},
        {physik, ungedaempft, 2, {"0", "", "500"}, "keine Lösung"},
        {physik,
         gedaempft,
         1,
         {"", "0,1", "0,000001", "100"},
         "496,96",
         true,
         2,
         6,
         {{1, "   - Pi"}, {4, "R - ohmscher Widerstand ( Ohm )"}, {8, "f - Eigenfrequenz ( Hz )"}},
         {{1, pi_text}}},
        {physik, gedaempft, 1, {"", "0,1", "0,000001", "0"}, "503,29", true, 2, 6},
        {physik, gedaempft, 1, {"", "0,1", "0,000001", "1000"}, undefiniert, true, 2, 6},
        {physik,
         gedaempft,
         2,
         {"0,000001", "500", "", "100"},
         "0,0988",
         true,
         4,
         6,
         {{1, "C - Kapazität ( F )"},
          {2, "f - Eigenfrequenz ( Hz )"},
          {3, "   - Pi"},
          {8, "L - Induktivität ( H )"}},
         {{3, pi_text}}},
        {physik, gedaempft, 2, {"0,000001", "500", "", "100"}, "0,0026", false, 4, 6},
        {physik, gedaempft, 2, {"0,000001", "500", "", "0"}, "0,1013", true, 4, 6},
        {physik, gedaempft, 2, {"0,000001", "500", "", "0"}, "0,0000", false, 4, 6},
        {physik,
         gedaempft,
         3,
         {"0,1", "500", "", "100"},
         "0,0000009882",
         true,
         10,
         6,
         {{8, "C - Kapazität ( F )"}}},
        {physik,
         gedaempft,
         4,
         {"0,1", "0,000001", "", "400"},
         "383,85",
         true,
         2,
         6,
         {{1, "L - Induktivität ( H )"},
          {2, "C - Kapazität ( F )"},
          {4, "f - Eigenfrequenz ( Hz )"},
          {8, "R - ohmscher Widerstand ( Ohm )"}}},
        {physik, gedaempft, 4, {"0,1", "0,000001", "", "400"}, "-383,85", false, 2, 6},
        {physik,
         abklingen,
         1,
         {"10", "0,5"},
         "10,00",
         true,
         2,
         2,
         {{1, "R - ohmscher Widerstand ( Ohm )"},
          {2, "L - Induktivität ( H )"},
          {8, "   - Abklingkoeffizient ( 1/ s )"}}},
        {physik, abklingen, 2, {"10", "0,5"}, "10,00", true, 2, 2, {{1, "   - Abklingkoeffizient ( 1/ s )"}}},
        {physik, abklingen, 3, {"10", "10"}, "0,50", true, 2, 2, {{2, "   - Abklingkoeffizient ( 1/ s )"}}},
        {physik, abklingen, 1, {"20000000000", "0,5"}, "2,000000e+010"},
        {physik, abklingen, 1, {"10", "0"}, "keine Lösung"},
    });
}

// The sign choice goes with the options that have two roots, L and R, and stays hidden for f and
// C.
TEST(SchwingkreisFrequenz, VorzeichenwahlNurNachLUndR)
{
    Treiber t;
    ASSERT_TRUE(bereite_vor(t, {physik, gedaempft, 1, {}, ""}));
    EXPECT_FALSE(t.fenster().label_parameter_vorzeichen->GetVisible());
    t.option(2);
    EXPECT_TRUE(t.fenster().label_parameter_vorzeichen->GetVisible());
    t.vorzeichen(false);
    t.option(3);
    EXPECT_FALSE(t.fenster().label_parameter_vorzeichen->GetVisible());
    t.option(4);
    EXPECT_TRUE(t.fenster().label_parameter_vorzeichen->GetVisible());
    // Minus was set in option 2, so this pins that the way through option 3 resets it to plus.
    EXPECT_TRUE(t.fenster().vorzeichen_plus);
    // In options 2 to 4 of the damped circuit pi sits in row 3, so that box is locked while L in
    // row 1 stays editable.
    EXPECT_TRUE(t.fenster().parameterbox(3)->GetReadOnly());
    EXPECT_FALSE(t.fenster().parameterbox(1)->GetReadOnly());
}

// c = 1 / sqrt(er e0 mr m0), so four times er halves the speed to 149896231,12. The expected
// 299792462,24 follows from the constants as rounded in the window, and entering 299792458 in
// option 2 still gives 1,00. A zero er divides by zero, while -1 puts a negative value under the
// root.
TEST(SchwingkreisElektromagnetisch, Ergebnisse)
{
    // The constants use both number formats: e0 is small enough for exponent form, m0 is not.
    // Their rows move with the option, 2 and 4 in options 1 and 2 but 3 and 4 in option 3, so no
    // empty placeholder is needed there.
    const std::string e0 = "8,854188e-012", m0 = "0,000001256637";
    pruefe_faelle({
        {physik,
         elektromagnetisch,
         1,
         {"1", "", "1"},
         "299792462,24",
         true,
         2,
         2,
         {{1, "  r - Dielektrizitätszahl"},
          {2, "  o - elektrische Feldkonstante ( As/ Vm )"},
          {3, "   r - Permeabilitätszahl"},
          {4, "   o - magnetische Feldkonstante ( Vs/ Am )"},
          {8, "c - Ausbreitungsgeschwindigkeit ( m/ s )"}},
         {{2, e0}, {4, m0}}},
        {physik, elektromagnetisch, 1, {"4", "", "1"}, "149896231,12"},
        {physik,
         elektromagnetisch,
         2,
         {"299792458", "", "1"},
         "1,00",
         true,
         2,
         2,
         {{1, "c - Ausbreitungsgeschwindigkeit ( m/ s )"}, {8, "  r - Dielektrizitätszahl"}},
         {{2, e0}, {4, m0}}},
        {physik, elektromagnetisch, 2, {"200000000", "", "1"}, "2,25"},
        {physik,
         elektromagnetisch,
         3,
         {"200000000", "1"},
         "2,25",
         true,
         2,
         2,
         {{2, "  r - Dielektrizitätszahl"},
          {3, "  o - elektrische Feldkonstante ( As/ Vm )"},
          {8, "   r - Permeabilitätszahl"}},
         {{3, e0}, {4, m0}}},
        {physik, elektromagnetisch, 1, {"0", "", "1"}, "keine Lösung"},
        {physik, elektromagnetisch, 1, {"-1", "", "1"}, undefiniert},
    });
}

TEST(SchwingkreisElektromagnetisch, GriechischeOptionen)
{
    Treiber t;
    ASSERT_TRUE(bereite_vor(t, {physik, elektromagnetisch, 1, {}, ""}));
    EXPECT_EQ(t.fenster().optionsbutton(1)->GetText(), "nach c");
    // The list shows the Greek letters, while the labels checked below hold e and m in their
    // place.
    EXPECT_EQ(optionen(t), (std::vector<std::string>{"nach c", "nach εr", "nach µr"}));
    EXPECT_EQ(t.fenster().symbollabel(1)->GetText(), "e");
    EXPECT_EQ(t.fenster().symbollabel(3)->GetText(), "m");
    // The row of the fixed constant must carry a different icon from the row the user fills in.
    EXPECT_EQ(t.fenster().parametericon(2)->GetIcon(), 101);
    EXPECT_EQ(t.fenster().parametericon(1)->GetIcon(), 102);
}

// The test name gives the two demands: no crash and no negative zero in the output.
TEST(SchwingkreisFeindlicheEingaben, KeinAbsturzUndKeineNegativeNull)
{
    // The last argument matches the number of quantities the formula can be solved for, such as 2
    // here and 5 for the displacement law, so it has to grow when a formula gains an option.
    pruefe_feindliche_eingaben(physik, kreisfrequenz, 2);
    pruefe_feindliche_eingaben(physik, weg, 5);
    pruefe_feindliche_eingaben(physik, beschleunigung, 4);
    pruefe_feindliche_eingaben(physik, periode, 3);
    pruefe_feindliche_eingaben(physik, ungedaempft, 3);
    pruefe_feindliche_eingaben(physik, gedaempft, 4);
    pruefe_feindliche_eingaben(physik, abklingen, 3);
    pruefe_feindliche_eingaben(physik, elektromagnetisch, 3);
}
