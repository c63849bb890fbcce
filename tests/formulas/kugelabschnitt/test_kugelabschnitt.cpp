// Kugelabschnitt (Kreisradius, Mantelfläche, Oberfläche, Volumen) und Winkelmaße, durch das Hauptfenster
// getrieben wie von einem Benutzer.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kreisradius = "Kugelabschnitt (Kugelsegment) - Kreisradius";
const std::string mantel = "Kugelabschnitt (Kugelsegment) - Mantelfläche";
const std::string oberflaeche = "Kugelabschnitt (Kugelsegment) - Oberfläche";
const std::string volumen = "Kugelabschnitt (Kugelsegment) - Volumen";
const std::string winkelmasse = "Winkelmaße - Umrechnung (Grad - Bogenmaß)";

const std::string r = "r - Radius ( cm )";
const std::string h = "h - Körperhöhe ( cm )";
const std::string gr = "R - Kreisradius ( cm )";
const std::string am = "Am - Mantelfläche ( cm² )";
const std::string ao = "Ao - Oberfläche ( cm² )";
const std::string v = "V - Volumen ( cm³ )";
const std::string pi = "   - Pi";
const std::string pi_wert = "3,141592653589";
const std::string grad = "   - Winkel ( ° Grad )";
const std::string bogen = "   - Winkel ( rad Bogenmaß )";
const std::string hinweis_h = "Es gilt:  h < 2r";
const std::string hinweis_kreis = "Es gilt:  h < 2r, r >= R";

} // namespace

TEST(Kugelabschnitt, KreisradiusMitDenRechnungenDesKugelausschnitts)
{
    pruefe_faelle({
        {mathematik,
         kreisradius,
         1,
         {"5", "2"},
         "4,00",
         true,
         2,
         2,
         {{1, r}, {2, h}, {3, hinweis_kreis}, {8, gr}}},
        {mathematik, kreisradius, 1, {"5", "10"}, "0,00"},
        // h > 2r: the hint stands and the result of "10" before it is gone
        {mathematik, kreisradius, 1, {"5", "10,5"}, "", true, 2, 2, {{3, hinweis_kreis}}},
        {mathematik, kreisradius, 2, {"4", "2"}, "5,00", true, 2, 2, {{1, gr}, {2, h}, {3, ""}, {8, r}}},
        {mathematik, kreisradius, 2, {"4", "0"}, "keine Lösung"},
        {mathematik, kreisradius, 3, {"5", "4"}, "8,00", true, 2, 2, {{1, r}, {2, gr}, {3, ""}, {8, h}}},
        {mathematik, kreisradius, 3, {"5", "4"}, "2,00", false},
        {mathematik, kreisradius, 3, {"4", "5"}, undefiniert},
    });
}

TEST(Kugelabschnitt, MantelflaecheMitDenRechnungenDesZylinders)
{
    pruefe_faelle({
        {mathematik,
         mantel,
         1,
         {"5", "2"},
         "62,83",
         true,
         2,
         2,
         {{1, r}, {2, h}, {3, pi}, {8, am}},
         {{3, pi_wert}}},
        {mathematik, mantel, 2, {"62,83", "2"}, "5,00", true, 2, 2, {{1, am}, {2, h}, {3, pi}, {8, r}}},
        {mathematik, mantel, 2, {"62,83", "0"}, "keine Lösung"},
        {mathematik, mantel, 3, {"62,83", "5"}, "2,00", true, 2, 2, {{1, am}, {2, r}, {3, pi}, {8, h}}},
        // the pi row is never cut to the input decimals
        {mathematik, mantel, 1, {"5", "2"}, "63", true, 0, 0, {}, {{3, pi_wert}}},
    });
}

TEST(Kugelabschnitt, Oberflaeche)
{
    pruefe_faelle({
        {mathematik,
         oberflaeche,
         1,
         {"3", "5", "1"},
         "59,69",
         true,
         2,
         2,
         {{1, gr}, {2, r}, {3, h}, {4, pi}, {5, hinweis_h}, {8, ao}},
         {{4, pi_wert}}},
        {mathematik, oberflaeche, 1, {"0", "5", "10"}, "314,16"},
        {mathematik, oberflaeche, 1, {"0", "5", "10,5"}, "", true, 2, 2, {{5, hinweis_h}}},
        {mathematik, oberflaeche, 1, {"3", "5", "1"}, "60", true, 0},
        {mathematik,
         oberflaeche,
         2,
         {"59,69", "", "5", "1"},
         "3,00",
         true,
         2,
         2,
         {{1, ao}, {2, pi}, {3, r}, {4, h}, {5, ""}, {6, hinweis_h}, {8, gr}}},
        {mathematik, oberflaeche, 2, {"59,69", "", "5", "1"}, "-3,00", false},
        {mathematik, oberflaeche, 2, {"59,69", "", "5", "11"}, "", true, 2, 2, {{6, hinweis_h}}},
        {mathematik, oberflaeche, 2, {"10", "", "5", "1"}, undefiniert},
        {mathematik,
         oberflaeche,
         3,
         {"59,69", "", "3", "1"},
         "5,00",
         true,
         2,
         2,
         {{1, ao}, {3, gr}, {4, h}, {8, r}}},
        // no condition once r is the result
        {mathematik, oberflaeche, 3, {"59,69", "", "3", "20"}, "0,25", true, 2, 2, {{5, ""}, {6, ""}}},
        {mathematik, oberflaeche, 3, {"59,69", "", "3", "0"}, "keine Lösung"},
        {mathematik,
         oberflaeche,
         4,
         {"59,69", "", "3", "5"},
         "1,00",
         true,
         2,
         2,
         {{1, ao}, {3, gr}, {4, r}, {8, h}}},
    });
}

TEST(Kugelabschnitt, Volumen)
{
    pruefe_faelle({
        {mathematik,
         volumen,
         1,
         {"5", "2"},
         "54,45",
         true,
         2,
         2,
         {{1, r}, {2, h}, {3, pi}, {4, hinweis_h}, {8, v}}},
        {mathematik, volumen, 1, {"5", "2"}, "54", true, 0},
        {mathematik, volumen, 1, {"5", "10"}, "523,60"},
        {mathematik, volumen, 1, {"1000", "2000"}, "4188790204,79"},
        {mathematik, volumen, 1, {"5000", "10000"}, "5,235988e+011"},
        {mathematik, volumen, 1, {"5", "11"}, "", true, 2, 2, {{4, hinweis_h}}},
        {mathematik,
         volumen,
         2,
         {"2", "", "54,45"},
         "5,00",
         true,
         2,
         2,
         {{1, h}, {2, pi}, {3, v}, {4, ""}, {8, r}}},
        {mathematik, volumen, 2, {"6", "", "0"}, "2,00"},
        {mathematik, volumen, 2, {"10", "", "1"}, "3,34"},
        {mathematik, volumen, 2, {"0", "", "1"}, "keine Lösung"},
    });
}

TEST(Winkelmasse, UmrechnungGradBogenmass)
{
    pruefe_faelle({
        {mathematik,
         winkelmasse,
         1,
         {"1"},
         "57,30",
         true,
         2,
         2,
         {{1, bogen}, {2, pi}, {8, grad}},
         {{2, pi_wert}}},
        {mathematik, winkelmasse, 1, {"3,14"}, "179,91"},
        {mathematik, winkelmasse, 1, {"0"}, "0,00"},
        {mathematik, winkelmasse, 1, {"1e+9"}, "5,729578e+010"},
        {mathematik,
         winkelmasse,
         2,
         {"180"},
         "3,14",
         true,
         2,
         2,
         {{1, grad}, {2, pi}, {8, bogen}},
         {{2, pi_wert}}},
        {mathematik, winkelmasse, 2, {"180"}, "3,1415926536", true, 10},
        {mathematik, winkelmasse, 2, {"90"}, "1,57"},
        {mathematik, winkelmasse, 2, {"45"}, "1", true, 0},
        // computed with the double pi, not with the twelve decimals shown
        {mathematik, winkelmasse, 2, {"1000000"}, "17453,2925199433", true, 10},
    });
}

TEST(Kugelabschnitt, BildUndFormelbilderJeOption)
{
    const std::string x;
    pruefe_ansichten({
        {mathematik, kreisradius, 1, {r, h, hinweis_kreis, x, x, x, x, gr}, "m_162_1"},
        {mathematik, kreisradius, 2, {gr, h, x, x, x, x, x, r}, "m_162_1_1"},
        {mathematik, kreisradius, 3, {r, gr, x, x, x, x, x, h}, "m_162_1_2"},
        {mathematik, kreisradius, 4, {x, x, x, x, x, x, x, x}, "m_166_bild"},
        {mathematik, mantel, 1, {r, h, pi, x, x, x, x, am}, "m_139_1"},
        {mathematik, mantel, 2, {am, h, pi, x, x, x, x, r}, "m_139_2"},
        {mathematik, mantel, 3, {am, r, pi, x, x, x, x, h}, "m_139_3"},
        {mathematik, mantel, 4, {x, x, x, x, x, x, x, x}, "m_166_bild"},
        {mathematik, oberflaeche, 1, {gr, r, h, pi, hinweis_h, x, x, ao}, "m_168_1"},
        {mathematik, oberflaeche, 2, {ao, pi, r, h, x, hinweis_h, x, gr}, "m_168_1_1"},
        {mathematik, oberflaeche, 3, {ao, pi, gr, h, x, x, x, r}, "m_168_1_2"},
        {mathematik, oberflaeche, 4, {ao, pi, gr, r, x, x, x, h}, "m_168_1_3"},
        {mathematik, oberflaeche, 5, {x, x, x, x, x, x, x, x}, "m_166_bild"},
        {mathematik, volumen, 1, {r, h, pi, hinweis_h, x, x, x, v}, "m_169_1"},
        {mathematik, volumen, 2, {h, pi, v, x, x, x, x, r}, "m_169_1_1"},
        {mathematik, volumen, 3, {x, x, x, x, x, x, x, x}, "m_166_bild"},
        {mathematik, winkelmasse, 1, {bogen, pi, x, x, x, x, x, grad}, "m_170_1"},
        {mathematik, winkelmasse, 2, {grad, pi, x, x, x, x, x, bogen}, "m_170_2"},
    });
    pruefe_optionen(mathematik, kreisradius, {"nach R", "nach r", "nach h", "Bild"});
    pruefe_optionen(mathematik, mantel, {"nach Am", "nach r", "nach h", "Bild"});
    pruefe_optionen(mathematik, oberflaeche, {"nach Ao", "nach R", "nach r", "nach h", "Bild"});
    pruefe_optionen(mathematik, volumen, {"nach V", "nach r", "Bild"});
    pruefe_optionen(mathematik, winkelmasse, {"nach Grad", "nach rad"});
}

TEST(Kugelabschnitt, PiZeileFestUndVorzeichenwahl)
{
    const struct
    {
        std::string name;
        int option;
        int pi_zeile; // 0: none
        bool vorzeichen;
    } faelle[] = {
        {kreisradius, 1, 0, false}, {kreisradius, 3, 0, true},  {mantel, 1, 3, false},
        {oberflaeche, 1, 4, false}, {oberflaeche, 2, 2, true},  {oberflaeche, 3, 2, false},
        {oberflaeche, 4, 2, false}, {volumen, 1, 3, false},     {volumen, 2, 2, false},
        {winkelmasse, 1, 2, false}, {winkelmasse, 2, 2, false},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name + " option " + std::to_string(c.option));
        Treiber t;
        ASSERT_TRUE(t.oeffne(mathematik, c.name));
        if (c.option != 1) t.option(c.option);
        Form1_Zalvano& f = t.fenster();
        EXPECT_EQ(f.optb_vorzeichen_plus->GetVisible(), c.vorzeichen);
        EXPECT_EQ(f.optb_vorzeichen_minus->GetVisible(), c.vorzeichen);
        if (c.vorzeichen) {
            EXPECT_TRUE(f.optb_vorzeichen_plus->GetChecked());
        }
        if (c.pi_zeile > 0) {
            EXPECT_EQ(t.text(c.pi_zeile), pi_wert);
            EXPECT_TRUE(f.parameterbox(c.pi_zeile)->GetReadOnly());
            EXPECT_EQ(f.parametericon(c.pi_zeile)->GetIcon(), 101);
        }
    }
}

TEST(Kugelabschnitt, VorzeichenNachOptionswechselWiederPlus)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(mathematik, oberflaeche));
    t.option(2);
    t.tippe(1, "59,69");
    t.tippe(3, "5");
    t.tippe(4, "1");
    t.vorzeichen(false);
    EXPECT_EQ(t.ergebnis(), "-3,00");
    t.option(3);
    EXPECT_FALSE(t.fenster().optb_vorzeichen_plus->GetVisible());
    t.option(2);
    EXPECT_TRUE(t.fenster().optb_vorzeichen_plus->GetVisible());
    EXPECT_TRUE(t.fenster().optb_vorzeichen_plus->GetChecked());
    t.tippe(1, "59,69");
    t.tippe(3, "5");
    t.tippe(4, "1");
    EXPECT_EQ(t.ergebnis(), "3,00");
}

TEST(Kugelabschnitt, FeindlicheEingaben)
{
    pruefe_feindliche_eingaben(mathematik, kreisradius, 4);
    pruefe_feindliche_eingaben(mathematik, mantel, 4);
    pruefe_feindliche_eingaben(mathematik, oberflaeche, 5);
    pruefe_feindliche_eingaben(mathematik, volumen, 3);
    pruefe_feindliche_eingaben(mathematik, winkelmasse, 2);
}
