// Schwingung und Wellen: Energie einer Welle, Grundfrequenzen, Schall, Periodendauer und Frequenz,
// driven through the main window as a user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Covers fourteen formulas on waves and sound, from energy density and fundamental frequencies to
// the speed of sound, intensity, period and frequency. Result tables solve a relation for its
// different quantities, mostly with numbers that come out even, so that a swapped row or a lost
// factor shows at once. Further tests prepare a window without inputs and look at images, option
// texts and symbol letters, since Greek quantities are split between a caption and a symbol label.
// A last test feeds hostile input to the formulas, using their option counts.
const std::string dichte = "Schwingung und Wellen - Energiedichte";
const std::string energie = "Schwingung und Wellen - Energie";
const std::string saite = "Schwingung und Wellen - Grundfrequenz (Saite)";
const std::string offen = "Schwingung und Wellen - Grundfrequenz (offene Pfeife)";
// The two pipe formulas differ in their factor only, 2 * l for the open and 4 * l for the closed
// one, so the names need to be kept apart carefully.
const std::string geschlossen = "Schwingung und Wellen - Grundfrequenz (geschl. Pfeife)";
// Period and frequency appear twice each in spirit: this formula inverts a frequency, whereas the
// two (Zeit) formulas further down work from a duration and a number of oscillations.
const std::string periode_f = "Schwingung und Wellen - Periodendauer (Frequenz)";
const std::string gase = "Schwingung und Wellen - Schallgeschwindigkeit (in Gasen)";
const std::string fluessig = "Schwingung und Wellen - Schallgeschwindigkeit (in Flüssigkeiten)";
const std::string fest = "Schwingung und Wellen - Schallgeschwindigkeit (in festen Stoffen)";
const std::string ausbreitung = "Schwingung und Wellen - Ausbreitungsgeschwindigkeit";
const std::string intensitaet_e = "Schwingung und Wellen - Schallintensität (Energie)";
const std::string intensitaet_p = "Schwingung und Wellen - Schallintensität (Leistung)";
const std::string periode_t = "Schwingung und Wellen - Periodendauer (Zeit)";
const std::string frequenz_t = "Schwingung und Wellen - Frequenz (Zeit)";

} // namespace

// Energy density is half of density * angular frequency squared * amplitude squared: 0,5 * 1000 *
// 4 * 0,25 = 500,00. The energy formula multiplies this by its last three inputs, so with
// amplitude 0,01 it is 0,5 * 1000 * 4 * 0,0001 * 1 * 340 * 1 = 68,00. Solving for angular
// frequency or amplitude takes a root, the other quantities need a division only.
TEST(WellenEnergie, Ergebnisse)
{
    // A negative density is accepted in a product and gives -500,00, but under a root it expects
    // undefiniert. An angular frequency of 0 gives a density of energy of 0,00 as an input, yet
    // "keine Lösung" once it is part of the divisor. In option 3 the root is 2 * 500 / (1000 *
    // 0,25) = 4, hence 2,00. Text that is no number, pasted as abc, has the same outcome as an
    // empty row: no result at all. The order of inputs shifts with the option, because the
    // quantity solved for drops out and the rest move up.
    pruefe_faelle({
        {physik,
         dichte,
         1,
         {"1000", "2", "0,5"},
         "500,00",
         true,
         2,
         2,
         {{1, "   - Dichte des Mediums ( kg/ m³ )"},
          {2, "   - Kreisfrequenz ( 1/ s )"},
          {3, "ý - Amplitude ( m )"},
          {8, "w - Energiedichte"}}},
        {physik, dichte, 2, {"500", "2", "0,5"}, "1000,00", true, 2, 2, {{1, "w - Energiedichte"}}},
        {physik, dichte, 3, {"500", "1000", "0,5"}, "2,00"},
        {physik,
         dichte,
         4,
         {"500", "1000", "2"},
         "0,50",
         true,
         2,
         2,
         {{3, "   - Kreisfrequenz ( 1/ s )"}, {8, "ý - Amplitude ( m )"}}},
        {physik, dichte, 1, {"1000", "0", "0,5"}, "0,00"},
        {physik, dichte, 1, {"-1000", "2", "0,5"}, "-500,00"},
        {physik, dichte, 2, {"500", "0", "0,5"}, "keine Lösung"},
        {physik, dichte, 3, {"0", "1000", "0,5"}, "0,00"},
        {physik, dichte, 3, {"-500", "1000", "0,5"}, undefiniert},
        {physik, dichte, 1, {"1000", "", "0,5"}, ""},
        {physik,
         energie,
         1,
         {"68", "2", "0,01", "1", "340", "1"},
         "1000,00",
         true,
         2,
         2,
         {{1, "E - durch Welle transportierende Energie ( J )"},
          {2, "   - Kreisfrequenz ( 1/ s )"},
          {6, "t - Zeit ( s )"},
          {8, "   - Dichte des Mediums ( kg/ m³ )"}}},
        {physik, energie, 2, {"1000", "2", "0,01", "1", "340", "1"}, "68,00"},
        {physik,
         energie,
         3,
         {"68", "1000", "0,01", "1", "340", "1"},
         "2,00",
         true,
         2,
         2,
         {{2, "   - Dichte des Mediums ( kg/ m³ )"}, {8, "   - Kreisfrequenz ( 1/ s )"}}},
        {physik, energie, 4, {"68", "1000", "2", "1", "340", "1"}, "0,01"},
        {physik, energie, 5, {"68", "1000", "2", "0,01", "340", "1"}, "1,00"},
        {physik, energie, 6, {"68", "1000", "2", "0,01", "1", "1"}, "340,00"},
        {physik, energie, 7, {"68", "1000", "2", "0,01", "1", "340"}, "1,00"},
        {physik, energie, 1, {"68", "0", "0,01", "1", "340", "1"}, "keine Lösung"},
        {physik,
         energie,
         2,
         {"abc", "2", "0,01", "1", "340", "1"},
         "",
         true,
         2,
         2,
         {},
         {},
         Eingabeweg::eingefuegt},
        {physik, energie, 3, {"68", "-1000", "0,01", "1", "340", "1"}, undefiniert},
        {physik, energie, 2, {"1000", "2", "0,01", "1", "", "1"}, ""},
    });
}

TEST(WellenEnergie, OptionenUndBilder)
{
    Treiber t;
    // bereite_vor takes the same kind of record as the result table; with an empty input list and
    // no expected text it just brings the window to a formula and option.
    ASSERT_TRUE(bereite_vor(t, {physik, energie, 1, {}, ""}));
    EXPECT_EQ(t.bild(), "p_88_1_1");
    // The options for density and angular frequency carry their letter in a symbol label, stored
    // as the plain letters r and w. The other options, such as E or t, have it in the button text.
    EXPECT_EQ(t.fenster().optionssymbol(1)->GetText(), "r");
    EXPECT_EQ(t.fenster().optionsbutton(2)->GetText(), "nach E");
    EXPECT_EQ(t.fenster().optionssymbol(3)->GetText(), "w");
    EXPECT_EQ(t.fenster().optionsbutton(4)->GetText(), "nach ý");
    EXPECT_EQ(t.fenster().optionsbutton(7)->GetText(), "nach t");
    // Seven quantities are offered as options, but one of them is the result, so there are six
    // inputs and the seventh box must be hidden.
    EXPECT_FALSE(t.fenster().parameterbox(7)->GetVisible());
    t.option(3);
    EXPECT_EQ(t.bild(), "p_88_2");
    // In option 3 the energy takes row 1, which pushes the density down to row 2; its symbol has
    // to move along, and w now stands at the result.
    EXPECT_EQ(t.fenster().symbollabel(2)->GetText(), "r");
    EXPECT_EQ(t.fenster().symbollabel(8)->GetText(), "w");
}

// For a string, f is the root of F / (density * A) divided by 2 * l: the root of 20 / 8 is 1,58,
// and l = 0,5 makes the divisor 1. An open pipe has c / (2 * l), a closed one c / (4 * l), so 340
// and 0,5 give 340,00 and 170,00.
TEST(WellenGrundfrequenz, Ergebnisse)
{
    // Solved for force, density or area, length and frequency enter squared as 4 * l² * f². That
    // is why -2 yields the same 32,00 as 2: 4 * 4 * 0,25 * 800 * 0,01. A zero length divides by 0,
    // while a negative force puts a negative number under the root and expects undefiniert. In the
    // pipe formulas option 3 takes the speed and then the frequency, and 343 / (4 * 171,5) = 0,50
    // is the closed length.
    pruefe_faelle({
        {physik,
         saite,
         1,
         {"0,5", "20", "800", "0,01"},
         "1,58",
         true,
         2,
         2,
         {{1, "l - Länge ( m )"},
          {2, "F - Spannkraft ( N )"},
          {3, "   - Dichte ( kg/ m³ )"},
          {4, "A - Fläche ( m² )"},
          {8, "f - Grundfrequenz ( Hz )"}}},
        {physik, saite, 2, {"2", "20", "800", "0,01"}, "0,40"},
        {physik, saite, 3, {"800", "0,01", "2", "0,5"}, "32,00", true, 2, 2, {{1, "   - Dichte ( kg/ m³ )"}}},
        {physik, saite, 4, {"32", "0,01", "2", "0,5"}, "800,00", true, 2, 2, {{8, "   - Dichte ( kg/ m³ )"}}},
        {physik, saite, 5, {"32", "800", "2", "0,5"}, "0,01"},
        {physik, saite, 3, {"800", "0,01", "-2", "0,5"}, "32,00"},
        {physik, saite, 1, {"0", "20", "800", "0,01"}, "keine Lösung"},
        {physik, saite, 1, {"0,5", "-20", "800", "0,01"}, undefiniert},
        {physik,
         offen,
         1,
         {"340", "0,5"},
         "340,00",
         true,
         2,
         2,
         {{1, "c - Schallgeschwindigkeit ( m/ s )"},
          {2, "l - Länge ( m )"},
          {8, "f - Grundfrequenz ( Hz )"}}},
        {physik, offen, 2, {"440", "0,5"}, "440,00"},
        {physik, offen, 3, {"343", "171,5"}, "1,00"},
        {physik, offen, 1, {"340", "0"}, "keine Lösung"},
        {physik, offen, 3, {"0", "0"}, undefiniert},
        {physik, geschlossen, 1, {"340", "0,5"}, "170,00"},
        {physik, geschlossen, 2, {"440", "0,5"}, "880,00"},
        {physik, geschlossen, 3, {"343", "171,5"}, "0,50", true, 2, 2, {{2, "f - Grundfrequenz ( Hz )"}}},
    });
}

TEST(WellenGrundfrequenz, OptionVierHatEinBildDerZweitenBibliothek)
{
    Treiber t;
    // Density is the result in option 4, which changes where its symbol belongs.
    ASSERT_TRUE(bereite_vor(t, {physik, saite, 4, {}, ""}));
    EXPECT_EQ(t.bild(), "p_89_1_1");
    // Row 3 held the density in option 1; now its symbol text must be empty, or an r would stand
    // beside an unrelated input.
    EXPECT_EQ(t.fenster().symbollabel(3)->GetText(), "");
    EXPECT_EQ(t.fenster().symbollabel(8)->GetText(), "r");
    t.option(5);
    EXPECT_EQ(t.bild(), "p_89_4");
    // For the area in option 5 the density returns to the inputs, but in row 2, so position can't
    // be taken over from option 1.
    EXPECT_EQ(t.fenster().symbollabel(2)->GetText(), "r");
}

// In gases c is the root of kappa * p / density: 2 * 8 / 4 = 4 gives 2,00, and 1,4 * 100000 / 1,2
// gives 341,57. Liquids use 1 over the root of density * compressibility, solids the root of E /
// density, and the propagation speed is wavelength * frequency, 0,5 * 680 = 340,00.
TEST(WellenSchall, Ergebnisse)
{
    // The liquid case with 0,0000000005 depends on the input decimals: with 10 of them the product
    // is 5e-7 and the speed 1414,21, but with the default setting the value is cut to 0 and the
    // division has no solution. Small results such as 1 / 200000000 must appear as 5,000000e-009
    // and not as 0,00. When the speed is an input it is squared, so -2 in the gas formula still
    // gives 2,00, whereas a negative compressibility keeps its sign and gives -1,00. A negative
    // product under the root expects undefiniert.
    pruefe_faelle({
        {physik,
         periode_f,
         1,
         {"4"},
         "0,25",
         true,
         2,
         2,
         {{1, "f - Frequenz ( Hz )"}, {8, "T - Periodendauer ( s )"}}},
        {physik, periode_f, 1, {"3"}, "0,33"},
        {physik, periode_f, 2, {"0,5"}, "2,00"},
        {physik, periode_f, 1, {"-4"}, "-0,25"},
        {physik, periode_f, 1, {"200000000"}, "5,000000e-009"},
        {physik, periode_f, 1, {"0"}, "keine Lösung"},
        {physik,
         gase,
         1,
         {"2", "8", "4"},
         "2,00",
         true,
         2,
         2,
         {{1, "   - Adiabatenkoeffitient"},
          {2, "p - Druck ( Pa )"},
          {3, "   - Dichte ( kg/ m³ )"},
          {8, "c - Schallgeschwindigkeit ( m/ s )"}}},
        {physik, gase, 1, {"1,4", "100000", "1,2"}, "341,57"},
        {physik, gase, 2, {"2", "4", "8"}, "2,00", true, 2, 2, {{8, "   - Adiabatenkoeffitient"}}},
        {physik, gase, 3, {"2", "4", "2"}, "8,00"},
        {physik, gase, 4, {"2", "8", "2"}, "4,00"},
        {physik, gase, 3, {"100000", "2", "1"}, "2,000000e+010"},
        {physik, gase, 2, {"-2", "4", "8"}, "2,00"},
        {physik, gase, 1, {"2", "8", "0"}, "keine Lösung"},
        {physik, gase, 1, {"2", "-8", "4"}, undefiniert},
        {physik,
         fluessig,
         1,
         {"4", "0,25"},
         "1,00",
         true,
         2,
         2,
         {{1, "   - Dichte ( kg/ m³ )"}, {2, "   - Kompressibilitätskoeffizent"}}},
        {physik, fluessig, 1, {"1000", "0,0000000005"}, "1414,21", true, 2, 10},
        {physik, fluessig, 1, {"1000", "0,0000000005"}, "keine Lösung"},
        {physik, fluessig, 2, {"2", "0,25"}, "1,00"},
        {physik, fluessig, 2, {"2", "-0,25"}, "-1,00"},
        {physik, fluessig, 3, {"2", "0,5"}, "0,50", true, 2, 2, {{8, "   - Kompressibilitätskoeffizent"}}},
        {physik, fluessig, 3, {"1500", "1000"}, "4,444444e-010"},
        {physik, fluessig, 1, {"-4", "0,25"}, undefiniert},
        {physik,
         fest,
         1,
         {"8", "2"},
         "2,00",
         true,
         2,
         2,
         {{1, "E - Elastizitätsmodul ( N/ m² )"}, {2, "   - Dichte ( kg/ m³ )"}}},
        {physik, fest, 1, {"10", "3"}, "1,83"},
        {physik, fest, 2, {"2", "3"}, "12,00"},
        {physik, fest, 2, {"5000", "7800"}, "1,950000e+011"},
        {physik, fest, 2, {"0", "3"}, "0,00"},
        {physik, fest, 3, {"12", "2"}, "3,00"},
        {physik, fest, 3, {"0", "0"}, undefiniert},
        {physik,
         ausbreitung,
         1,
         {"0,5", "680"},
         "340,00",
         true,
         2,
         2,
         {{1, "   - Wellenlänge ( m )"},
          {2, "f - Frequenz ( Hz )"},
          {8, "c - Schallgeschwindigkeit ( m/ s )"}}},
        {physik, ausbreitung, 2, {"340", "680"}, "0,50", true, 2, 2, {{8, "   - Wellenlänge ( m )"}}},
        {physik, ausbreitung, 3, {"340", "0,5"}, "680,00"},
        {physik, ausbreitung, 2, {"1", "200000000"}, "5,000000e-009"},
        {physik, ausbreitung, 2, {"340", "0"}, "keine Lösung"},
    });
}

TEST(WellenSchall, GriechischeOptionen)
{
    Treiber t;
    // The quantities with Greek names are reached through optionssymbol and those with Latin ones
    // through the button text, so k and r are looked up differently from c and p.
    ASSERT_TRUE(bereite_vor(t, {physik, gase, 1, {}, ""}));
    EXPECT_EQ(t.fenster().optionsbutton(1)->GetText(), "nach c");
    EXPECT_EQ(t.fenster().optionssymbol(2)->GetText(), "k");
    EXPECT_EQ(t.fenster().optionsbutton(3)->GetText(), "nach p");
    EXPECT_EQ(t.fenster().optionssymbol(4)->GetText(), "r");
    // The same window is prepared a second time for another formula, so symbols from the gas
    // formula must not remain when the wavelength's l is expected at option 2.
    ASSERT_TRUE(bereite_vor(t, {physik, ausbreitung, 1, {}, ""}));
    EXPECT_EQ(t.fenster().optionssymbol(2)->GetText(), "l");
    EXPECT_EQ(t.fenster().optionsbutton(3)->GetText(), "nach f");
    // Option 1 solves for the speed, which leaves the wavelength as the first input, so its letter
    // is needed in row 1 as well as beside option 2.
    EXPECT_EQ(t.fenster().symbollabel(1)->GetText(), "l");
}

// Intensity is energy over time and area, 100 / (2 * 5) = 10,00, or power over area, 10 / 4 =
// 2,50. The period divides the duration by the number of oscillations and the frequency does the
// reverse, so 10 and 4 give a period of 2,50, and 50 oscillations in 10 s give 5,00.
TEST(WellenIntensitaetUndZeit, Ergebnisse)
{
    // A number of oscillations isn't rounded to a whole one: 7 / 2 expects 3,50 and 1,5 * 3
    // expects 4,50. Signs aren't checked either, as a duration of -10 gives -2,50. Solving the
    // energy form for time or for area uses the same division, so the numbers 12, 2 and 3 serve
    // both options; a mix-up of those two shows in the captions only, not in the value.
    pruefe_faelle({
        {physik,
         intensitaet_e,
         1,
         {"100", "2", "5"},
         "10,00",
         true,
         2,
         2,
         {{1, "E - Schallenergie ( J )"},
          {2, "t - Zeit ( s )"},
          {3, "A - durchdringende Fläche ( m² )"},
          {8, "I - Schallintensität ( W/ m² )"}}},
        {physik, intensitaet_e, 2, {"0,5", "4", "2"}, "4,00"},
        {physik, intensitaet_e, 3, {"12", "2", "3"}, "2,00"},
        {physik, intensitaet_e, 4, {"12", "2", "3"}, "2,00"},
        {physik, intensitaet_e, 1, {"100", "0", "5"}, "keine Lösung"},
        {physik, intensitaet_p, 1, {"10", "4"}, "2,50", true, 2, 2, {{1, "P - Leistung ( W )"}}},
        {physik, intensitaet_p, 2, {"0,5", "8"}, "4,00"},
        {physik, intensitaet_p, 3, {"12", "3"}, "4,00"},
        {physik, intensitaet_p, 3, {"0", "0"}, undefiniert},
        {physik,
         periode_t,
         1,
         {"10", "4"},
         "2,50",
         true,
         2,
         2,
         {{1, "t - Zeit ( s )"}, {2, "n - Anzahl der Schwingung"}, {8, "T - Periodendauer"}}},
        {physik,
         periode_t,
         2,
         {"0,5", "20"},
         "10,00",
         true,
         2,
         2,
         {{1, "T - Periodendauer"}, {8, "t - Zeit ( s )"}}},
        {physik, periode_t, 3, {"7", "2"}, "3,50", true, 2, 2, {{8, "n - Anzahl der Schwingung"}}},
        {physik, periode_t, 1, {"-10", "4"}, "-2,50"},
        {physik, periode_t, 1, {"10", "0"}, "keine Lösung"},
        {physik,
         frequenz_t,
         1,
         {"50", "10"},
         "5,00",
         true,
         2,
         2,
         {{1, "n - Anzahl der Schwingung"}, {2, "t - Zeit ( s )"}, {8, "f - Frequenz ( Hz )"}}},
        {physik, frequenz_t, 2, {"2,5", "4"}, "10,00"},
        {physik, frequenz_t, 3, {"3", "4"}, "0,75"},
        {physik, frequenz_t, 2, {"1,5", "3"}, "4,50"},
        {physik, frequenz_t, 3, {"0", "0"}, undefiniert},
    });
}

TEST(WellenFeindlicheEingaben, KeinAbsturzUndKeineNegativeNull)
{
    // The number is the count of options of the formula and must match it, as with 4 for the
    // energy density. The row count that other test files pass as a further argument is left to
    // its default here.
    pruefe_feindliche_eingaben(physik, dichte, 4);
    // Energy has the highest count, one option for each of its seven quantities.
    pruefe_feindliche_eingaben(physik, energie, 7);
    pruefe_feindliche_eingaben(physik, saite, 5);
    pruefe_feindliche_eingaben(physik, offen, 3);
    pruefe_feindliche_eingaben(physik, geschlossen, 3);
    // Inverting a frequency has just two options, period and frequency, so a count copied from the
    // neighbouring formulas with three would go past the last one.
    pruefe_feindliche_eingaben(physik, periode_f, 2);
    pruefe_feindliche_eingaben(physik, gase, 4);
    pruefe_feindliche_eingaben(physik, fluessig, 3);
    pruefe_feindliche_eingaben(physik, fest, 3);
    pruefe_feindliche_eingaben(physik, ausbreitung, 3);
    pruefe_feindliche_eingaben(physik, intensitaet_e, 4);
    pruefe_feindliche_eingaben(physik, intensitaet_p, 3);
    pruefe_feindliche_eingaben(physik, periode_t, 3);
    pruefe_feindliche_eingaben(physik, frequenz_t, 3);
}
