// Kinetik und Elektrochemie, driven through the main window as a user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Names handed to the driver to open a formula. The Faraday law appears twice, once for the amount
// of substance and once for the mass, with different rows and options.
const std::string kinetik = "Kinetik - Reaktionsgeschwindigkeit";
const std::string stoffmenge = "Elektrochemie - faradaysche Gesetz (Stoffmenge)";
const std::string masse = "Elektrochemie - faradaysche Gesetz (Masse)";
const std::string nernst = "Elektrochemie - Nernstsche Gleichung";

// The text that replaces the first caption when only the basic formula is shown. The trailing
// blank belongs to it.
const std::string nur_umformung = "Berechnung nur nach Umformung ! ";

} // namespace

// Covers v = Δc/Δt and its two rearrangements.
TEST(Reaktionsgeschwindigkeit, Ergebnisse)
{
    // The three options close a circle: 0,5/10 = 0,05, 0,05·10 = 0,5 and 0,5/0,05 = 10. A zero
    // time span expects "keine Lösung" for a nonzero Δc and undefiniert for 0/0.
    pruefe_faelle({
        {chemie, kinetik, 1, {"0,5", "10"}, "0,05"},
        {chemie, kinetik, 2, {"0,05", "10"}, "0,50"},
        {chemie, kinetik, 3, {"0,5", "0,05"}, "10,00"},
        {chemie, kinetik, 1, {"-0,5", "10"}, "-0,05"},
        {chemie, kinetik, 1, {"0,5", "0"}, "keine Lösung"},
        {chemie, kinetik, 1, {"0", "0"}, undefiniert},
        {chemie, kinetik, 2, {"0", "10"}, "0,00"},
    });
}

// Δc and Δt in every row that holds them, input or result, as in the picture's v = Δc / Δt.
TEST(Reaktionsgeschwindigkeit, DeltaWieImBild)
{
    // The rate v is the only quantity without a Δ, so the empty entry moves with it: row 8, then
    // row 1, then row 2.
    pruefe_zeilenbuchstaben(chemie, kinetik, 1, {{1, "Δ"}, {2, "Δ"}, {8, ""}});
    pruefe_zeilenbuchstaben(chemie, kinetik, 2, {{1, ""}, {2, "Δ"}, {8, "Δ"}});
    pruefe_zeilenbuchstaben(chemie, kinetik, 3, {{1, "Δ"}, {2, ""}, {8, "Δ"}});
}

// Covers n = η·I·t/(z·F) and its rearrangements. The table starts at option 2 because option 1
// only shows the basic formula.
TEST(FaradayStoffmenge, Ergebnisse)
{
    // The empty entry holds the place of F, which the window supplies. The charge 10·9648,53
    // equals F exactly, so the efficiency comes out as 0,5·2·F/F = 1. An electron count of 1,5 is
    // used as typed: 6480/(1,5·96485,3) is 0,0448 and shows 0,04, where rounding it to 2 would
    // show 0,03.
    pruefe_faelle({
        {chemie, stoffmenge, 2, {"0,5", "2", "", "10", "9648,53"}, "1,00"},
        {chemie, stoffmenge, 3, {"0,5", "2", "", "1", "9648,53"}, "10,00"},
        {chemie, stoffmenge, 4, {"1", "1", "", "1", "1"}, "96485,30"},
        {chemie, stoffmenge, 5, {"0,9", "2", "3600", "2"}, "0,03"},
        {chemie, stoffmenge, 5, {"0,9", "2", "3600", "2"}, "0,0336", true, 4, 4},
        // the efficiency is a factor, never a percentage
        {chemie, stoffmenge, 5, {"90", "2", "3600", "2"}, "3,36"},
        {chemie, stoffmenge, 5, {"0,9", "2", "3600", "1,5"}, "0,04"},
        {chemie, stoffmenge, 6, {"1", "1", "96485,3", "1"}, "1,00", true, 2, 1},
        {chemie, stoffmenge, 2, {"0,5", "2", "", "0", "9648,53"}, "keine Lösung"},
        // with 0 input decimals the read-only constant keeps its decimal
        {chemie,
         stoffmenge,
         4,
         {"1", "1", "", "1", "1"},
         "96485,30",
         true,
         2,
         0,
         {},
         {{1, "1"}, {3, "96485,3"}}},
    });
}

// Covers m = M·η·I·t/(z·F); like the formula for the amount of substance, it calculates from
// option 2 on.
TEST(FaradayMasse, Ergebnisse)
{
    // Copper-sized numbers need more decimals on both sides: 0,063546·2·3600/(2·96485,3) is
    // 0,00237, which shows 0,00 with two result decimals and 0,0024 with four. The efficiency 95
    // is taken as the plain factor 95, giving M = 0,0179; typed as 0,95 it would give a value a
    // hundred times larger.
    pruefe_faelle({
        {chemie, masse, 7, {"", "1", "1", "1", "1", "1"}, "96485,30"},
        {chemie, masse, 6, {"", "1", "1", "1", "1", "1"}, "96485,30"},
        {chemie, masse, 2, {"", "1", "1", "1", "1", "1"}, "96485,30"},
        {chemie, masse, 5, {"", "1", "1", "1", "1", "96485,3"}, "1,00", true, 2, 1},
        {chemie, masse, 3, {"0,063546", "1", "2", "3600", "", "2"}, "0,00", true, 2, 6},
        {chemie, masse, 3, {"0,063546", "1", "2", "3600", "", "2"}, "0,0024", true, 4, 6},
        {chemie, masse, 4, {"1", "1", "1", "96485,3", "", "1"}, "1,00", true, 2, 1},
        {chemie, masse, 2, {"", "2", "0,0635", "95", "2", "3600"}, "0,0179", true, 4, 4},
        {chemie, masse, 5, {"", "1", "1", "1", "1", "0"}, "keine Lösung"},
        {chemie, masse, 7, {"", "1", "1", "1", "1", "1"}, "96485,30", true, 2, 0, {}, {{1, "96485,3"}}},
    });
}

// Covers E = E° + R·T/(z·F)·ln([Ox]/[Red]), solved for all quantities except the two constants.
TEST(Nernst, Ergebnisse)
{
    // Going back from the rounded 0,8291 misses the starting values slightly: T is 297,8491
    // instead of 298 and z is 1,0005 instead of 1. At T = 0 the exponent (E - E°)·z·F/(R·T) is
    // infinite, so [Ox] has no solution while [Red] goes to 0; with E = E° it becomes 0/0 and
    // expects undefiniert.
    pruefe_faelle({
        {chemie, nernst, 1, {"0,77", "", "298", "1", "", "0,1", "0,01"}, "0,8291", true, 4, 4},
        {chemie, nernst, 2, {"0,8291", "", "298", "1", "", "0,1", "0,01"}, "0,7700", true, 4, 4},
        {chemie, nernst, 3, {"0,8291", "0,77", "1", "", "", "0,1", "0,01"}, "297,8491", true, 4, 4},
        {chemie, nernst, 4, {"", "298", "", "0,8291", "0,77", "0,1", "0,01"}, "1,0005", true, 4, 4},
        {chemie, nernst, 5, {"0,01", "0,8291", "0,77", "1", "", "", "298"}, "0,0999", true, 4, 4},
        {chemie, nernst, 6, {"0,1", "0,8291", "0,77", "1", "", "", "298"}, "0,0100", true, 4, 4},
        // equal concentrations, or T = 0, leave E = E°
        {chemie, nernst, 1, {"0,77", "", "298", "1", "", "0,1", "0,1"}, "0,7700", true, 4, 4},
        {chemie, nernst, 1, {"0,77", "", "0", "1", "", "0,1", "0,01"}, "0,7700", true, 4, 4},
        {chemie, nernst, 1, {"0,77", "", "298", "1", "", "0,1", "0"}, "keine Lösung", true, 4, 4},
        {chemie, nernst, 1, {"0,77", "", "298", "1", "", "0", "0"}, undefiniert, true, 4, 4},
        {chemie, nernst, 1, {"0,77", "", "298", "0", "", "0,1", "0,01"}, "keine Lösung", true, 4, 4},
        {chemie, nernst, 3, {"0,8291", "0,77", "1", "", "", "0,1", "0,1"}, "keine Lösung", true, 4, 4},
        {chemie, nernst, 4, {"", "298", "", "0,77", "0,77", "0,1", "0,01"}, "keine Lösung", true, 4, 4},
        {chemie, nernst, 5, {"0,01", "0,8291", "0,77", "1", "", "", "0"}, "keine Lösung", true, 4, 4},
        {chemie, nernst, 6, {"0,1", "0,8291", "0,77", "1", "", "", "0"}, "0,0000", true, 4, 4},
        {chemie, nernst, 5, {"0,01", "0,77", "0,77", "1", "", "", "0"}, undefiniert, true, 4, 4},
    });
}

TEST(Elektrochemie, Ansichten)
{
    const std::string v = "v - Reaktionsgeschwindigkeit";
    const std::string c = "  c - Konzentrationsänderung"; // delta in front
    const std::string ts = "  t - Zeitspanne ( s )";
    const std::string eta = "   - Stromausbeute (Wirkungsgrad)";
    const std::string n = "n - Stoffmenge ( mol )";
    const std::string z = "z - je Formelumsatz getauschter Elektronen";
    const std::string F = "F - Faraday Konstante ( As/ mol )";
    const std::string I = "I - Stromstärke ( A )";
    const std::string t = "t - Zeit ( s )";
    const std::string M = "M - molare Masse ( kg/ mol )";
    const std::string m = "m - Masse ( kg )";
    const std::string E = "E - Redoxpotential ( V )";
    // The caption is compared letter for letter and is repeated in BeschriftungsRhythmus, so both
    // strings have to change together.
    const std::string E0 = "E° - Standartpotenzial des entsprechenden Redoxpaares ( V )";
    const std::string R = "R - universelle Gaskonstante ( J/ K mol )";
    const std::string T = "T - Temperatur ( K )";
    const std::string zi = "z - Ionenwertigkeit";
    const std::string ox = "[Ox] - Konzentration der oxidierten Seite";
    const std::string red = "[Red] - Konzentration der reduzierten Seite";
    // Option 1 of both Faraday formulas has no input and no result row, only the notice in row 1
    // and the picture.
    const std::vector<std::string> nur_bild = {nur_umformung, "", "", "", "", "", "", ""};
    // The pictures for the mass do not follow the option numbers: option 4 shows c_11_1_1, and
    // options 5 to 7 therefore show c_11_4 to c_11_6.
    pruefe_ansichten({
        {chemie, kinetik, 1, {c, ts, "", "", "", "", "", v}, "c_9_1"},
        {chemie, kinetik, 2, {v, ts, "", "", "", "", "", c}, "c_9_2"},
        {chemie, kinetik, 3, {c, v, "", "", "", "", "", ts}, "c_9_3"},
        {chemie, stoffmenge, 1, nur_bild, "c_10_1"},
        {chemie, stoffmenge, 2, {n, z, F, I, t, "", "", eta}, "c_10_2"},
        {chemie, stoffmenge, 3, {n, z, F, eta, t, "", "", I}, "c_10_3"},
        {chemie, stoffmenge, 4, {n, z, F, eta, I, "", "", t}, "c_10_4"},
        {chemie, stoffmenge, 5, {eta, I, t, z, F, "", "", n}, "c_10_5"},
        {chemie, stoffmenge, 6, {eta, I, t, n, F, "", "", z}, "c_10_6"},
        {chemie, masse, 1, nur_bild, "c_11_1"},
        {chemie, masse, 2, {F, z, m, eta, I, t, "", M}, "c_11_2"},
        {chemie, masse, 3, {M, eta, I, t, F, z, "", m}, "c_11_3"},
        {chemie, masse, 4, {M, eta, I, t, F, m, "", z}, "c_11_1_1"},
        {chemie, masse, 5, {F, z, m, M, I, t, "", eta}, "c_11_4"},
        {chemie, masse, 6, {F, z, m, M, eta, t, "", I}, "c_11_5"},
        {chemie, masse, 7, {F, z, m, M, eta, I, "", t}, "c_11_6"},
        {chemie, nernst, 1, {E0, R, T, zi, F, ox, red, E}, "c_27_1"},
        {chemie, nernst, 2, {E, R, T, zi, F, ox, red, E0}, "c_27_2"},
        {chemie, nernst, 3, {E, E0, zi, F, R, ox, red, T}, "c_27_3"},
        {chemie, nernst, 4, {R, T, F, E, E0, ox, red, zi}, "c_27_4"},
        {chemie, nernst, 5, {red, E, E0, zi, F, R, T, ox}, "c_27_5"},
        {chemie, nernst, 6, {ox, E, E0, zi, F, R, T, red}, "c_27_6"},
    });
}

TEST(Elektrochemie, Optionen)
{
    pruefe_optionen(chemie, kinetik, {"nach v", "nach Δc", "nach Δt"});
    pruefe_optionen(chemie, stoffmenge, {"Grundformel", "nach η", "nach I", "nach t", "nach n", "nach z"});
    pruefe_optionen(chemie, masse,
                    {"Grundformel", "nach M", "nach m", "nach z", "nach η", "nach I", "nach t"});
    pruefe_optionen(chemie, nernst, {"nach E", "nach E°", "nach T", "nach z", "nach [Ox]", "nach [Red]"});
}

// The constants stand read-only with the filled icon in the rows of the chosen option; rows that held a
// constant before are free and empty again.
TEST(Elektrochemie, FesteWerteWandernMitDerOption)
{
    // One option with the rows that must hold a constant and the rows that must be free for
    // typing.
    struct Fest
    {
        std::string name;
        int option;
        std::vector<std::pair<int, std::string>> felder;
        std::vector<int> frei;
    };
    // The texts differ by formula: F reads 96485,3 in the Faraday formulas but 96485,300000 in the
    // Nernst equation.
    const std::vector<Fest> faelle = {
        {stoffmenge, 2, {{3, "96485,3"}}, {1, 2, 4, 5}},
        {stoffmenge, 5, {{5, "96485,3"}}, {1, 2, 3, 4}},
        {masse, 2, {{1, "96485,3"}}, {2, 3, 4, 5, 6}},
        {masse, 3, {{5, "96485,3"}}, {1, 2, 3, 4, 6}},
        {masse, 4, {{5, "96485,3"}}, {1, 2, 3, 4, 6}},
        {masse, 7, {{1, "96485,3"}}, {2, 3, 4, 5, 6}},
        {nernst, 1, {{2, "8,314510"}, {5, "96485,300000"}}, {1, 3, 4, 6, 7}},
        {nernst, 3, {{5, "8,314510"}, {4, "96485,300000"}}, {1, 2, 3, 6, 7}},
        {nernst, 4, {{1, "8,314510"}, {3, "96485,300000"}}, {2, 4, 5, 6, 7}},
        {nernst, 6, {{6, "8,314510"}, {5, "96485,300000"}}, {1, 2, 3, 4, 7}},
    };
    for (const Fest& fall : faelle) {
        SCOPED_TRACE(fall.name + " option " + std::to_string(fall.option));
        Treiber t;
        ASSERT_TRUE(t.oeffne(chemie, fall.name));
        // Option 2 comes first so that its constants are in place before the switch. For Nernst
        // option 4, rows 2 and 5 must then be released while R and F move to rows 1 and 3.
        t.option(2);
        if (fall.option != 2) t.option(fall.option);
        Form1_Zalvano& f = t.fenster();
        for (const auto& [k, text] : fall.felder) {
            EXPECT_EQ(t.text(k), text) << k;
            EXPECT_TRUE(f.parameterbox(k)->GetReadOnly()) << k;
            EXPECT_EQ(f.parametericon(k)->GetIcon(), 101) << k;
        }
        for (int k : fall.frei) {
            EXPECT_TRUE(ist_frei(t, k)) << k;
            EXPECT_EQ(t.text(k), "") << k;
            EXPECT_EQ(f.parametericon(k)->GetIcon(), 102) << k;
        }
        // Nothing has been typed, so changing options must not produce a result from the constants
        // alone.
        EXPECT_EQ(t.ergebnis(), "");
    }
}

// The Nernst captions are written on every run, whatever the labels flag; the Faraday captions with their
// Greek efficiency once after each reset.
TEST(Elektrochemie, BeschriftungsRhythmus)
{
    {
        Treiber t;
        ASSERT_TRUE(t.oeffne(chemie, nernst));
        Form1_Zalvano& f = t.fenster();
        // Clearing the label makes a rewrite visible: if the caption is back after typing, that
        // run wrote it.
        f.label_parameter_1->SetText("");
        t.tippe(1, "0,77");
        EXPECT_EQ(t.beschriftung(1), "E° - Standartpotenzial des entsprechenden Redoxpaares ( V )");
    }
    {
        Treiber t;
        ASSERT_TRUE(t.oeffne(chemie, stoffmenge));
        t.option(2);
        Form1_Zalvano& f = t.fenster();
        EXPECT_TRUE(f.label_symbol_ergebnis->GetVisible());
        // The label holds a Latin h, whereas the option list shows the same quantity as η.
        EXPECT_EQ(f.label_symbol_ergebnis->GetText(), "h");
        f.label_parameter_1->SetText("");
        t.tippe(1, "0,5");
        // The caption stays cleared because typing is no reset, while the constant in row 3 is
        // still there.
        EXPECT_EQ(f.label_parameter_1->GetText(), "");
        EXPECT_EQ(t.text(3), "96485,3");
    }
}

// The last argument is again the number of options, including the basic formula of the two Faraday
// laws, which takes no input.
TEST(Elektrochemie, FeindlicheEingaben)
{
    pruefe_feindliche_eingaben(chemie, kinetik, 3);
    pruefe_feindliche_eingaben(chemie, stoffmenge, 6);
    pruefe_feindliche_eingaben(chemie, masse, 7);
    pruefe_feindliche_eingaben(chemie, nernst, 6);
}
