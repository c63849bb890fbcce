// Schwingung und Wellen: Kraftgesetze, Energien und Periodendauern der Pendel, driven through the main
// window as a user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kraft = "Schwingung und Wellen - Kraftgesetz (Auslenkung)";
const std::string winkel = "Schwingung und Wellen - Kraftgesetz (Winkel)";
const std::string energie_d = "Schwingung und Wellen - Energie (Richtgröße)";
const std::string energie_w = "Schwingung und Wellen - Energie (Kreisfrequenz)";
const std::string faden = "Schwingung und Wellen - Periodendauer (Fadenpendel)";
const std::string feder = "Schwingung und Wellen - Periodendauer (Federschwinger)";
const std::string torsion = "Schwingung und Wellen - Periodendauer (Torsionspendel)";
const std::string physisch = "Schwingung und Wellen - Periodendauer (phys. Pendel)";

const std::string pi_text = "3,141592653589";
const std::string g_text = "9,806650";

} // namespace

TEST(SchwingungKraftgesetz, Ergebnisse)
{
    pruefe_faelle({
        {physik,
         kraft,
         1,
         {"2", "3"},
         "-6,00",
         true,
         2,
         2,
         {{1, "D - Richtgröße (Federkonstante) ( N/ m )"},
          {2, "y - Auslenkung ( m )"},
          {8, "F - Kraft ( N )"}}},
        {physik, kraft, 1, {"2", "-3"}, "6,00"},
        {physik, kraft, 2, {"-6", "3"}, "2,00"},
        {physik, kraft, 2, {"6", "3"}, "-2,00"},
        {physik, kraft, 3, {"-6", "2"}, "3,00"},
        {physik, kraft, 1, {"0", "3"}, "0,00"},
        {physik, kraft, 1, {"2", "0"}, "0,00"},
        {physik, kraft, 1, {"4", "0,5"}, "-2,00"},
        {physik, kraft, 3, {"6", "0"}, "keine Lösung"},
        {physik,
         winkel,
         1,
         {"2", "0,5"},
         "-1,00",
         true,
         2,
         2,
         {{1, "D - Richtgröße (Federkonstante) ( Nm )"},
          {2, "   - Winkel ( rad Bogenmaß )"},
          {8, "M - Drehmoment ( Nm )"}}},
        {physik,
         winkel,
         2,
         {"-1", "0,5"},
         "2,00",
         true,
         2,
         2,
         {{1, "M - Drehmoment ( Nm )"}, {8, "D - Richtgröße (Federkonstante) ( Nm )"}}},
        {physik, winkel, 3, {"-1", "2"}, "0,50", true, 2, 2, {{8, "   - Winkel ( rad Bogenmaß )"}}},
        {physik, winkel, 1, {"2", "0"}, "0,00"},
    });
}

TEST(SchwingungKraftgesetz, SigmaWandertMitDerOption)
{
    Treiber t;
    ASSERT_TRUE(bereite_vor(t, {physik, winkel, 1, {}, ""}));
    EXPECT_EQ(t.fenster().symbollabel(2)->GetText(), "s");
    EXPECT_EQ(t.fenster().optionssymbol(3)->GetText(), "s");
    t.option(3);
    EXPECT_EQ(t.fenster().symbollabel(2)->GetText(), "");
    EXPECT_EQ(t.fenster().symbollabel(8)->GetText(), "s");
}

TEST(SchwingungEnergie, Ergebnisse)
{
    pruefe_faelle({
        {physik,
         energie_d,
         1,
         {"4", "3"},
         "18,00",
         true,
         2,
         2,
         {{1, "D - Richtgröße (Federkonstante) ( N/ m )"},
          {2, "ý - Amplitude ( m )"},
          {8, "E - Energie ( J )"}}},
        {physik, energie_d, 2, {"18", "3"}, "4,00"},
        {physik, energie_d, 3, {"18", "4"}, "3,00", true, 2, 2, {{8, "ý - Amplitude ( m )"}}},
        {physik, energie_d, 1, {"100", "0,1"}, "0,50"},
        {physik, energie_d, 1, {"10000000000", "2"}, "2,000000e+010"},
        {physik, energie_d, 2, {"1", "0"}, "keine Lösung"},
        {physik, energie_d, 3, {"18", "-4"}, undefiniert},
        {physik,
         energie_w,
         1,
         {"2", "3", "0,5"},
         "2,25",
         true,
         2,
         2,
         {{1, "m - Masse ( kg )"},
          {2, "   - Kreisfrequenz ( 1/ s )"},
          {3, "ý - Amplitude ( m )"},
          {8, "E - Energie ( J )"}}},
        {physik, energie_w, 2, {"2,25", "3", "0,5"}, "2,00"},
        {physik,
         energie_w,
         3,
         {"2,25", "2", "0,5"},
         "3,00",
         true,
         2,
         2,
         {{3, "ý - Amplitude ( m )"}, {8, "   - Kreisfrequenz ( 1/ s )"}}},
        {physik, energie_w, 4, {"2,25", "2", "3"}, "0,50", true, 2, 2, {{3, "   - Kreisfrequenz ( 1/ s )"}}},
        {physik, energie_w, 1, {"2", "", "0,5"}, ""},
    });
}

TEST(SchwingungEnergie, OptionenMitAmplitudeUndOmega)
{
    Treiber t;
    ASSERT_TRUE(bereite_vor(t, {physik, energie_w, 1, {}, ""}));
    EXPECT_EQ(t.fenster().optionsbutton(4)->GetText(), "nach ý");
    EXPECT_EQ(t.fenster().optionsbutton(3)->GetText(), "nach    ");
    EXPECT_EQ(t.fenster().optionssymbol(3)->GetText(), "w");
    EXPECT_EQ(t.fenster().symbollabel(2)->GetText(), "w");
    // Typing after the first run leaves the captions alone (the labels flag is clear).
    t.fenster().label_parameter_1->SetText("alt");
    t.tippe(1, "2");
    EXPECT_EQ(t.beschriftung(1), "alt");
}

TEST(SchwingungPeriodendauer, Ergebnisse)
{
    pruefe_faelle({
        {physik,
         faden,
         1,
         {"", "1"},
         "2,01",
         true,
         2,
         2,
         {{1, "   - Pi"},
          {2, "l - Länge ( m )"},
          {3, "g - Fallbeschleunigung ( m/ s²)"},
          {8, "T - Periodendauer ( s )"}},
         {{1, pi_text}, {3, g_text}}},
        {physik, faden, 1, {"", "2"}, "2,84"},
        {physik, faden, 1, {"", "0,5"}, "1,42"},
        {physik, faden, 1, {"", "-1"}, undefiniert},
        {physik,
         faden,
         2,
         {"", "2"},
         "0,99",
         true,
         2,
         2,
         {{1, "g - Fallbeschleunigung ( m/ s²)"}, {3, "   - Pi"}},
         {{1, g_text}, {3, pi_text}}},
        {physik, faden, 2, {"", "1"}, "0,25"},
        {physik, faden, 2, {"", "-2"}, "0,99"},
        {physik, faden, 2, {"", "0"}, "0,00"},
        {physik, faden, 1, {"", "1"}, "2,006409", true, 6, 0, {}, {{1, pi_text}, {3, g_text}}},
        {physik,
         feder,
         1,
         {"", "1", "1"},
         "6,28",
         true,
         2,
         2,
         {{1, "   - Pi"}, {2, "m - Masse ( kg )"}, {3, "D - Richtgröße (Federkonstante) ( N/ m )"}},
         {{1, pi_text}}},
        {physik, feder, 1, {"", "2", "8"}, "3,14"},
        {physik, feder, 2, {"4", "1"}, "0,10", true, 2, 2, {{3, "   - Pi"}}, {{3, pi_text}}},
        {physik, feder, 2, {"10", "2"}, "1,01"},
        {physik, feder, 2, {"10", "-2"}, "1,01"},
        {physik, feder, 3, {"1", "", "1"}, "39,48", true, 2, 2, {{2, "   - Pi"}}, {{2, pi_text}}},
        {physik, feder, 3, {"3", "", "2"}, "29,61"},
        {physik, feder, 3, {"3", "", "-2"}, "29,61"},
        {physik, feder, 1, {"", "1", "0"}, "keine Lösung"},
        {physik,
         torsion,
         1,
         {"", "2", "2"},
         "6,28",
         true,
         2,
         2,
         {{2, "J - Trägheitsmoment ( kg m² )"},
          {3, "D - Richtgröße (Federkonstante) ( Nm )"},
          {8, "T - Periodendauer ( s )"}},
         {{1, pi_text}}},
        {physik, torsion, 1, {"", "8", "2"}, "12,57"},
        {physik, torsion, 1, {"", "0", "2"}, "0,00"},
        {physik,
         torsion,
         2,
         {"3", "2"},
         "0,30",
         true,
         2,
         2,
         {{1, "D - Richtgröße (Federkonstante) ( Nm )"}, {3, "   - Pi"}},
         {{3, pi_text}}},
        {physik, torsion, 2, {"4", "1"}, "0,10"},
        {physik, torsion, 2, {"3", "-2"}, "0,30"},
        {physik, torsion, 2, {"3", "0"}, "0,00"},
        {physik,
         torsion,
         3,
         {"1", "", "2"},
         "9,87",
         true,
         2,
         2,
         {{8, "D - Richtgröße (Federkonstante) ( Nm )"}}},
        {physik,
         physisch,
         1,
         {"", "2", "1", "", "0,5"},
         "4,01",
         true,
         2,
         2,
         {{1, "   - Pi"},
          {4, "g - Fallbeschleunigung ( m/ s²)"},
          {5, "a - Abstand Drehachse - Schwerpunkt ( m )"}},
         {{1, pi_text}, {4, g_text}}},
        {physik, physisch, 1, {"", "9", "1", "", "1"}, "6,02"},
        {physik, physisch, 1, {"", "0", "1", "", "1"}, "0,00"},
        {physik,
         physisch,
         2,
         {"1", "", "1", "1"},
         "0,25",
         true,
         2,
         2,
         {{5, "   - Pi"}, {2, "g - Fallbeschleunigung ( m/ s²)"}},
         {{2, g_text}, {5, pi_text}}},
        {physik, physisch, 2, {"1", "", "1", "-1"}, "0,25"},
        {physik, physisch, 3, {"1", "", "0,1", "", "2"}, "10,06"},
        {physik, physisch, 3, {"1", "", "1", "", "2"}, "1,01"},
        {physik,
         physisch,
         4,
         {"1", "", "0,1", "", "2"},
         "10,06",
         true,
         2,
         2,
         {{8, "a - Abstand Drehachse - Schwerpunkt ( m )"}}},
        {physik, physisch, 3, {"1", "", "1", "", "0"}, "keine Lösung"},
    });
}

TEST(SchwingungPeriodendauer, FesteZeilenSindSchreibgeschuetztUndGefuellt)
{
    Treiber t;
    ASSERT_TRUE(bereite_vor(t, {physik, physisch, 1, {"", "2"}, ""}));
    for (int k : {1, 4}) {
        EXPECT_TRUE(t.fenster().parameterbox(k)->GetReadOnly()) << k;
        EXPECT_EQ(t.fenster().parametericon(k)->GetIcon(), 101) << k;
    }
    EXPECT_EQ(t.fenster().parametericon(3)->GetIcon(), 102);
    EXPECT_EQ(t.fenster().symbollabel(1)->GetText(), "p");
    EXPECT_EQ(t.ergebnis(), "");
    t.option(2);
    EXPECT_FALSE(t.fenster().parameterbox(1)->GetReadOnly());
    EXPECT_FALSE(t.fenster().parameterbox(4)->GetReadOnly());
    EXPECT_TRUE(t.fenster().parameterbox(5)->GetReadOnly());
    EXPECT_EQ(t.fenster().symbollabel(1)->GetText(), "");
    EXPECT_EQ(t.fenster().symbollabel(5)->GetText(), "p");
}

TEST(SchwingungFeindlicheEingaben, KeinAbsturzUndKeineNegativeNull)
{
    pruefe_feindliche_eingaben(physik, kraft, 3);
    pruefe_feindliche_eingaben(physik, winkel, 3);
    pruefe_feindliche_eingaben(physik, energie_d, 3);
    pruefe_feindliche_eingaben(physik, energie_w, 4);
    pruefe_feindliche_eingaben(physik, faden, 2);
    pruefe_feindliche_eingaben(physik, feder, 3);
    pruefe_feindliche_eingaben(physik, torsion, 3);
    pruefe_feindliche_eingaben(physik, physisch, 4);
}
