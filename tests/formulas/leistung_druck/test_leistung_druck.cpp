// Mechanik: Leistung, Wirkungsgrad, Dichte, Druck, Schweredruck, hydraulische Anlagen, Überdruck und
// hydrostatischer Druck, driven through the main window.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string leistung_s = "Mechanik - Leistung (Kraft konstant)";
const std::string leistung_v = "Mechanik - Leistung (Kraft, Geschwindigkeit konstant)";
const std::string metallbau_leistung = "Metallbau - Leistung - geradlinige Bewegung";
const std::string leistung_m = "Mechanik - Leistung (Drehmoment, Winkelgeschwindigkeit konstant)";
const std::string wirkungsgrad = "Mechanik - Wirkungsgrad";
const std::string metallbau_wirkungsgrad = "Metallbau - Wirkungsgrad - Gesamtwirkungsgrad";
const std::string dichte = "Mechanik - Dichte";
const std::string druck = "Mechanik - Druck";
const std::string schwere_f = "Mechanik - Druck - Schweredruck (Kraft)";
const std::string schwere_m = "Mechanik - Druck - Schweredruck (Masse)";
const std::string schwere_rho = "Mechanik - Druck - Schweredruck (Dichte)";
const std::string hydraulik = "Mechanik - Druck - hydraulische und pneumatische Anlagen";
const std::string ueberdruck = "Mechanik - Druck - Überdruck";
const std::string hydrostatisch = "Mechanik - Druck - hydrostatischer Druck";

const std::string omega = "   - Winkelgeschwindigkeit ( 1/ s )";
const std::string eta = "   - Wirkungsgrad";
const std::string rho = "   - Dichte ( kg/ m³ )";
const std::string rho_fl = "   - Dichte der Flüssigkeit ( kg/ m³ )";
const std::string g_zeile = "g - Fallbeschleunigung ( m/ s²)";
const std::string g_wert = "9,806650";

std::vector<std::string> optionen(Treiber& t, int n)
{
    std::vector<std::string> v;
    for (int k = 1; k <= n; ++k)
        v.push_back(t.fenster().optionsbutton(k)->GetText());
    return v;
}

} // namespace

TEST(LeistungKraftKonstant, Ergebnisse)
{
    pruefe_faelle({
        {physik,
         leistung_s,
         1,
         {"100", "5", "2"},
         "250,00",
         true,
         2,
         2,
         {{1, "F - Kraft ( N )"}, {2, "s - Weg ( m )"}, {3, "t - Zeit ( s )"}, {8, "P - Leistung ( W )"}}},
        {physik,
         leistung_s,
         2,
         {"250", "2", "5"},
         "100,00",
         true,
         2,
         2,
         {{1, "P - Leistung ( W )"}, {2, "t - Zeit ( s )"}, {3, "s - Weg ( m )"}, {8, "F - Kraft ( N )"}}},
        {physik,
         leistung_s,
         3,
         {"250", "2", "100"},
         "5,00",
         true,
         2,
         2,
         {{1, "P - Leistung ( W )"}, {2, "t - Zeit ( s )"}, {3, "F - Kraft ( N )"}, {8, "s - Weg ( m )"}}},
        {physik,
         leistung_s,
         4,
         {"100", "5", "250"},
         "2,00",
         true,
         2,
         2,
         {{1, "F - Kraft ( N )"}, {2, "s - Weg ( m )"}, {3, "P - Leistung ( W )"}, {8, "t - Zeit ( s )"}}},
        {physik, leistung_s, 2, {"0", "3", "4"}, "0,00"},
        {physik, leistung_s, 1, {"100", "5", "0"}, "keine Lösung"},
        {physik, leistung_s, 1, {"0", "0", "0"}, undefiniert},
        {physik, leistung_s, 1, {"100", "5"}, ""},
    });
}

TEST(LeistungKraftGeschwindigkeit, Ergebnisse)
{
    for (const auto& [fach, name] : {std::pair{physik, leistung_v}, std::pair{beruf, metallbau_leistung}}) {
        pruefe_faelle({
            {fach,
             name,
             1,
             {"2,5", "4"},
             "10,00",
             true,
             2,
             2,
             {{1, "F - Kraft ( N )"}, {2, "v - Geschwindigkeit ( m/ s )"}, {8, "P - Leistung ( W )"}}},
            {fach,
             name,
             2,
             {"100", "8"},
             "12,50",
             true,
             2,
             2,
             {{1, "P - Leistung ( W )"}, {8, "F - Kraft ( N )"}}},
            {fach,
             name,
             3,
             {"100", "8"},
             "12,50",
             true,
             2,
             2,
             {{2, "F - Kraft ( N )"}, {8, "v - Geschwindigkeit ( m/ s )"}}},
            {fach, name, 1, {"-2", "3"}, "-6,00"},
            {fach, name, 2, {"100", "0"}, "keine Lösung"},
            {fach, name, 2, {"100"}, ""},
        });
        Treiber t;
        ASSERT_TRUE(t.oeffne(fach, name));
        EXPECT_EQ(optionen(t, 3), (std::vector<std::string>{"nach P", "nach F", "nach v"}));
        for (int k = 1; k <= 3; ++k) {
            t.option(k);
            EXPECT_EQ(t.bild(), "p_67_" + std::to_string(k));
        }
    }
}

TEST(LeistungDrehmoment, Ergebnisse)
{
    pruefe_faelle({
        {physik,
         leistung_m,
         1,
         {"20", "3,5"},
         "70,00",
         true,
         2,
         2,
         {{1, "M - Drehmoment ( Nm )"}, {2, omega}, {8, "P - Leistung ( W )"}}},
        {physik,
         leistung_m,
         2,
         {"70", "3,5"},
         "20,00",
         true,
         2,
         2,
         {{1, "P - Leistung ( W )"}, {2, omega}, {8, "M - Drehmoment ( Nm )"}}},
        {physik, leistung_m, 3, {"70", "20"}, "3,50", true, 2, 2, {{2, "M - Drehmoment ( Nm )"}, {8, omega}}},
        {physik, leistung_m, 1, {"-20", "3,5"}, "-70,00"},
        {physik, leistung_m, 2, {"70", "0"}, "keine Lösung"},
    });
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, leistung_m));
    EXPECT_EQ(optionen(t, 3), (std::vector<std::string>{"nach P", "nach M", "nach    "}));
    EXPECT_EQ(t.fenster().optionssymbol(3)->GetText(), "w");
    EXPECT_EQ(t.fenster().symbollabel(2)->GetText(), "w");
    t.option(3);
    EXPECT_EQ(t.fenster().symbollabel(8)->GetText(), "w");
    EXPECT_FALSE(t.fenster().symbollabel(2)->GetVisible());
}

TEST(Wirkungsgrad, Ergebnisse)
{
    for (const auto& [fach, name] :
         {std::pair{physik, wirkungsgrad}, std::pair{beruf, metallbau_wirkungsgrad}}) {
        pruefe_faelle({
            {fach,
             name,
             1,
             {"800", "1000"},
             "0,80",
             true,
             2,
             2,
             {{1, "Pab - abgegebene Leistung ( W )"}, {2, "Pzu - zugeführte Leistung ( W )"}, {8, eta}}},
            {fach,
             name,
             2,
             {"0,8", "1000"},
             "800,00",
             true,
             2,
             2,
             {{1, eta}, {8, "Pab - abgegebene Leistung ( W )"}}},
            {fach, name, 2, {"80", "1000"}, "80000,00"},
            {fach,
             name,
             3,
             {"800", "0,8"},
             "1000,00",
             true,
             2,
             2,
             {{2, eta}, {8, "Pzu - zugeführte Leistung ( W )"}}},
            {fach, name, 1, {"1200", "1000"}, "1,20"},
            {fach, name, 1, {"0", "1000"}, "0,00"},
            {fach, name, 1, {"800"}, ""},
            {fach, name, 3, {"800", "0"}, "keine Lösung"},
        });
    }
}

TEST(Wirkungsgrad, GleicheFormelUnterBeidenNamenOhneTeilwirkungsgradNotiz)
{
    for (const auto& [fach, name] :
         {std::pair{physik, wirkungsgrad}, std::pair{beruf, metallbau_wirkungsgrad}}) {
        SCOPED_TRACE(name);
        Treiber t;
        ASSERT_TRUE(t.oeffne(fach, name));
        Form1_Zalvano& f = t.fenster();
        EXPECT_EQ(optionen(t, 3), (std::vector<std::string>{"nach    ", "nach Pab", "nach Pzu"}));
        EXPECT_EQ(f.optionssymbol(1)->GetText(), "h");
        EXPECT_EQ(f.symbollabel(8)->GetText(), "h");
        EXPECT_FALSE(f.parameterbox(3)->GetVisible());
        EXPECT_EQ(t.beschriftung(3), "");
        for (int k = 1; k <= 3; ++k) {
            t.option(k);
            EXPECT_EQ(gezeigtes_bild(f), "p_69_" + std::to_string(k));
        }
        EXPECT_EQ(f.symbollabel(2)->GetText(), "h");
        EXPECT_FALSE(f.symbollabel(8)->GetVisible());
    }
}

TEST(Dichte, Ergebnisse)
{
    pruefe_faelle({
        {physik,
         dichte,
         1,
         {"1350", "0,5"},
         "2700,00",
         true,
         2,
         2,
         {{1, "m - Masse ( kg )"}, {2, "V - Volumen ( m³ )"}, {8, rho}}},
        {physik, dichte, 2, {"2700", "0,5"}, "1350,00", true, 2, 2, {{1, rho}, {8, "m - Masse ( kg )"}}},
        {physik, dichte, 3, {"1350", "2700"}, "0,50", true, 2, 2, {{2, rho}, {8, "V - Volumen ( m³ )"}}},
        {physik, dichte, 1, {"-1350", "0,5"}, "-2700,00"},
        {physik, dichte, 1, {"1350", "0"}, "keine Lösung"},
        {physik, dichte, 3, {"0", "0"}, undefiniert},
    });
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, dichte));
    EXPECT_EQ(optionen(t, 3), (std::vector<std::string>{"nach    ", "nach m", "nach V"}));
    EXPECT_EQ(t.fenster().optionssymbol(1)->GetText(), "r");
}

TEST(Druck, Ergebnisse)
{
    pruefe_faelle({
        {physik,
         druck,
         1,
         {"100", "0,5"},
         "200,00",
         true,
         2,
         2,
         {{1, "F - Kraft ( N )"}, {2, "A - Fläche ( m² )"}, {8, "p - Druck ( Pa )"}}},
        {physik,
         druck,
         2,
         {"200", "0,5"},
         "100,00",
         true,
         2,
         2,
         {{1, "p - Druck ( Pa )"}, {8, "F - Kraft ( N )"}}},
        {physik,
         druck,
         3,
         {"100", "200"},
         "0,50",
         true,
         2,
         2,
         {{2, "p - Druck ( Pa )"}, {8, "A - Fläche ( m² )"}}},
        {physik, druck, 1, {"-100", "0,5"}, "-200,00"},
        {physik, druck, 1, {"100", "0"}, "keine Lösung"},
        {physik, druck, 1, {"0", "0"}, undefiniert},
        {physik,
         schwere_f,
         1,
         {"100", "0,5"},
         "200,00",
         true,
         2,
         2,
         {{1, "Fg - Gewichtskraft ( N )"}, {2, "A - Fläche ( m² )"}, {8, "p - Schweredruck ( Pa )"}}},
        {physik, schwere_f, 2, {"15", "2"}, "30,00", true, 2, 2, {{8, "Fg - Gewichtskraft ( N )"}}},
        {physik, schwere_f, 3, {"50", "0"}, "keine Lösung"},
        {physik, schwere_f, 1, {"-10", "2"}, "-5,00"},
        {physik, schwere_f, 1, {"", "2"}, ""},
    });
}

TEST(SchweredruckMasse, Ergebnisse)
{
    pruefe_faelle({
        {physik,
         schwere_m,
         1,
         {"10", "", "2"},
         "49,03",
         true,
         2,
         2,
         {{1, "m - Masse ( kg )"}, {2, g_zeile}, {3, "A - Fläche ( m² )"}, {8, "p - Schweredruck ( Pa )"}},
         {{2, g_wert}}},
        {physik,
         schwere_m,
         2,
         {"100", "0,5"},
         "5,10",
         true,
         2,
         2,
         {{1, "p - Schweredruck ( Pa )"}, {2, "A - Fläche ( m² )"}, {3, g_zeile}, {8, "m - Masse ( kg )"}},
         {{3, g_wert}}},
        {physik,
         schwere_m,
         3,
         {"1", "", "0"},
         "keine Lösung",
         true,
         2,
         2,
         {{3, "p - Schweredruck ( Pa )"}},
         {{2, g_wert}}},
        {physik, schwere_m, 1, {"10", "", "0"}, "keine Lösung"},
        {physik, schwere_m, 1, {"-2", "", "1"}, "-19,61"},
        {physik, schwere_m, 1, {"10", "", "2"}, "49", true, 0, 0, {}, {{2, g_wert}}},
        {physik, schwere_m, 1, {"10", "", "2"}, "49,0332500000", true, 10, 10, {}, {{2, g_wert}}},
    });
}

TEST(SchweredruckDichte, Ergebnisse)
{
    pruefe_faelle({
        {physik,
         schwere_rho,
         1,
         {"1", "2"},
         "19,61",
         true,
         2,
         2,
         {{1, rho}, {2, "h - Höhe ( m )"}, {3, g_zeile}, {8, "p - Schweredruck ( Pa )"}},
         {{3, g_wert}}},
        {physik,
         schwere_rho,
         2,
         {"19,61", "2"},
         "1,00",
         true,
         2,
         2,
         {{1, "p - Schweredruck ( Pa )"}, {2, "h - Höhe ( m )"}, {3, g_zeile}, {8, rho}}},
        {physik, schwere_rho, 3, {"19,61", "1"}, "2,00", true, 2, 2, {{2, rho}, {8, "h - Höhe ( m )"}}},
        {physik, schwere_rho, 1, {"1", "-2"}, "-19,61"},
        {physik, schwere_rho, 2, {"19,61", "0"}, "keine Lösung"},
        {physik, schwere_rho, 3, {"0", "0"}, undefiniert},
    });
}

TEST(Fallbeschleunigung, SchreibgeschuetztGefuelltUndNieGekuerzt)
{
    for (const std::string& name : {schwere_m, schwere_rho, hydrostatisch}) {
        SCOPED_TRACE(name);
        Treiber t;
        t.einstellung("KOMMA", "parameter", "0");
        ASSERT_TRUE(t.oeffne(physik, name));
        Form1_Zalvano& f = t.fenster();
        for (int k = 1; k <= 3; ++k) {
            t.option(k);
            int g = 0;
            for (int z = 1; z <= 3; ++z)
                if (f.parameterbox(z)->GetReadOnly()) g = z;
            ASSERT_NE(g, 0);
            EXPECT_EQ(t.text(g), g_wert);
            EXPECT_EQ(t.beschriftung(g), g_zeile);
            EXPECT_EQ(f.parametericon(g)->GetIcon(), 101);
            EXPECT_EQ(t.ergebnis(), "");
            for (int z = 1; z <= 3; ++z)
                if (z != g) {
                    EXPECT_EQ(f.parametericon(z)->GetIcon(), 102);
                }
            t.tippe(g, "5");
            EXPECT_EQ(t.text(g), g_wert);
        }
    }
}

TEST(Hydraulik, GrundformelUndBerechnung)
{
    pruefe_faelle({
        {physik,
         hydraulik,
         2,
         {"100", "0,5", "2"},
         "25,00",
         true,
         2,
         2,
         {{1, "F2 - Kraft am Kolben 2 ( N )"},
          {2, "A1 - Fläche des Kolben 1 ( m² )"},
          {3, "A2 - Fläche des Kolben 2 ( m² )"},
          {8, "F1 - Kraft am Kolben 1 ( N )"}}},
        {physik,
         hydraulik,
         3,
         {"25", "2", "100"},
         "0,50",
         true,
         2,
         2,
         {{1, "F1 - Kraft am Kolben 1 ( N )"},
          {2, "A2 - Fläche des Kolben 2 ( m² )"},
          {3, "F2 - Kraft am Kolben 2 ( N )"},
          {8, "A1 - Fläche des Kolben 1 ( m² )"}}},
        {physik, hydraulik, 2, {"100", "0,5"}, ""},
        {physik, hydraulik, 2, {"100", "0,5", "0"}, "keine Lösung"},
        {physik, hydraulik, 2, {"0", "0,5", "0"}, undefiniert},
        {physik, hydraulik, 2, {"-100", "0,5", "2"}, "-25,00"},
    });
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, hydraulik));
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(optionen(t, 3), (std::vector<std::string>{"Grundformel", "nach F1", "nach A1"}));
    EXPECT_EQ(gezeigtes_bild(f), "p_75_1");
    EXPECT_EQ(t.beschriftung(1), "Berechnung nur nach Umformung ! ");
    for (int z = 1; z <= 3; ++z) {
        EXPECT_FALSE(f.parameterbox(z)->GetVisible());
        EXPECT_FALSE(f.parametericon(z)->GetVisible());
    }
    EXPECT_FALSE(f.textb_ergebnis->GetVisible());
    EXPECT_EQ(t.beschriftung(8), "");
    t.option(2);
    EXPECT_TRUE(f.parameterbox(3)->GetVisible());
    EXPECT_EQ(t.text(1), "");
    EXPECT_EQ(gezeigtes_bild(f), "p_75_2");
    t.option(1);
    EXPECT_FALSE(f.parameterbox(1)->GetVisible());
    EXPECT_EQ(t.beschriftung(1), "Berechnung nur nach Umformung ! ");
}

TEST(Ueberdruck, Ergebnisse)
{
    pruefe_faelle({
        {physik,
         ueberdruck,
         1,
         {"2", "1"},
         "1,00",
         true,
         2,
         2,
         {{1, "pabs - absoluter Druck ( bar )"},
          {2, "pamb - Luftdruck ( bar )"},
          {8, "pe - Überdruck ( bar )"}}},
        {physik, ueberdruck, 1, {"0,8", "1"}, "-0,20"},
        {physik,
         ueberdruck,
         2,
         {"1,5", "1"},
         "2,50",
         true,
         2,
         2,
         {{1, "pe - Überdruck ( bar )"}, {8, "pabs - absoluter Druck ( bar )"}}},
        {physik,
         ueberdruck,
         3,
         {"2", "0,5"},
         "1,50",
         true,
         2,
         2,
         {{2, "pe - Überdruck ( bar )"}, {8, "pamb - Luftdruck ( bar )"}}},
        {physik, ueberdruck, 1, {"1", "1"}, "0,00"},
        {physik, ueberdruck, 3, {"1,5", "1,5"}, "0,00"},
        {physik, ueberdruck, 1, {"2"}, ""},
    });
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, ueberdruck));
    EXPECT_EQ(optionen(t, 3), (std::vector<std::string>{"nach pe", "nach pabs", "nach pamb"}));
    for (int k = 1; k <= 3; ++k) {
        t.option(k);
        EXPECT_EQ(t.bild(), "p_206_" + std::to_string(k));
    }
}

TEST(HydrostatischerDruck, Ergebnisse)
{
    pruefe_faelle({
        {physik,
         hydrostatisch,
         1,
         {"", "10", "1"},
         "98,07",
         true,
         2,
         2,
         {{1, g_zeile},
          {2, rho_fl},
          {3, "h - Flüssigkeitstiefe ( m )"},
          {8, "pe - hydrostatischer Druck ( Pa )"}},
         {{1, g_wert}}},
        {physik,
         hydrostatisch,
         2,
         {"98,07", "", "1"},
         "10,00",
         true,
         2,
         2,
         {{1, "pe - hydrostatischer Druck ( Pa )"},
          {2, g_zeile},
          {3, "h - Flüssigkeitstiefe ( m )"},
          {8, rho_fl}},
         {{2, g_wert}}},
        {physik,
         hydrostatisch,
         3,
         {"98,07", "10"},
         "1,00",
         true,
         2,
         2,
         {{1, "pe - hydrostatischer Druck ( Pa )"},
          {2, rho_fl},
          {3, g_zeile},
          {8, "h - Flüssigkeitstiefe ( m )"}},
         {{3, g_wert}}},
        {physik, hydrostatisch, 1, {"", "10", "-1"}, "-98,07"},
        {physik, hydrostatisch, 2, {"98,07", "", "0"}, "keine Lösung"},
        {physik, hydrostatisch, 3, {"0", "0"}, undefiniert},
    });
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, hydrostatisch));
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(optionen(t, 3), (std::vector<std::string>{"nach pe", "nach    ", "nach h"}));
    EXPECT_EQ(f.optionssymbol(2)->GetText(), "r");
    EXPECT_EQ(f.symbollabel(2)->GetText(), "r");
    for (int k = 1; k <= 3; ++k) {
        t.option(k);
        EXPECT_EQ(gezeigtes_bild(f), "p_207_" + std::to_string(k));
    }
}

TEST(LeistungBisDruck, BilderJeOption)
{
    const std::vector<std::tuple<std::string, int, int>> formeln = {
        {leistung_s, 66, 4}, {leistung_m, 68, 3}, {dichte, 70, 3},      {druck, 71, 3},
        {schwere_f, 72, 3},  {schwere_m, 73, 3},  {schwere_rho, 74, 3}, {hydraulik, 75, 3}};
    for (const auto& [name, stamm, n] : formeln) {
        SCOPED_TRACE(name);
        Treiber t;
        ASSERT_TRUE(t.oeffne(physik, name));
        for (int k = 1; k <= n; ++k) {
            t.option(k);
            EXPECT_EQ(t.bild(), "p_" + std::to_string(stamm) + "_" + std::to_string(k));
        }
    }
}

TEST(LeistungBisDruck, FeindlicheEingaben)
{
    pruefe_feindliche_eingaben(physik, leistung_s, 4, 3);
    pruefe_feindliche_eingaben(physik, leistung_v, 3, 2);
    pruefe_feindliche_eingaben(beruf, metallbau_leistung, 3, 2);
    pruefe_feindliche_eingaben(physik, leistung_m, 3, 2);
    pruefe_feindliche_eingaben(physik, wirkungsgrad, 3, 2);
    pruefe_feindliche_eingaben(beruf, metallbau_wirkungsgrad, 3, 2);
    pruefe_feindliche_eingaben(physik, dichte, 3, 2);
    pruefe_feindliche_eingaben(physik, druck, 3, 2);
    pruefe_feindliche_eingaben(physik, schwere_f, 3, 2);
    pruefe_feindliche_eingaben(physik, schwere_m, 3, 3);
    pruefe_feindliche_eingaben(physik, schwere_rho, 3, 3);
    pruefe_feindliche_eingaben(physik, hydraulik, 3, 3);
    pruefe_feindliche_eingaben(physik, ueberdruck, 3, 2);
    pruefe_feindliche_eingaben(physik, hydrostatisch, 3, 3);
}
