// Stöchiometrie und Zusammensetzung von Lösungen, driven through the main window as a user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string masse = "Stöchiometrie - Stoffmenge (Masse)";
const std::string volumen = "Stöchiometrie - Stoffmenge (Volumen)";
const std::string teilchen = "Stöchiometrie - Stoffmenge (Teilchenzahl)";
const std::string masse_masse = "Stöchiometrie - Verhältnisse (Masse / Masse)";
const std::string masse_volumen = "Stöchiometrie - Verhältnisse (Masse / Volumen)";
const std::string volumen_volumen = "Stöchiometrie - Verhältnisse (Volumen / Volumen)";
const std::string ausbeute = "Stöchiometrie - Ausbeute";
const std::string loesung = "Stöchiometrie - Zusammensetzung von Lösungen - ";
const std::string masseanteil = loesung + "Masseanteil";
const std::string volumenanteil = loesung + "Volumenanteil";
const std::string stoffmengenanteil = loesung + "Stoffmengenanteil";
const std::string massekonzentration = loesung + "Massekonzentration";
const std::string volumenkonzentration = loesung + "Volumenkonzentration";
const std::string stoffmengenkonzentration = loesung + "Stoffmengenkonzentration";
const std::string aequivalent = loesung + "Äquivalentkonzentration";
const std::string mischung = loesung + "Mischungsgleichung";

const std::string nur_umformung = "Berechnung nur nach Umformung ! ";

} // namespace

TEST(Stoffmenge, Ergebnisse)
{
    pruefe_faelle({
        {chemie, masse, 1, {"0,1", "0,018"}, "5,5556", true, 4, 4},
        {chemie, masse, 2, {"2,5", "0,018"}, "0,0450", true, 4, 4},
        {chemie, masse, 3, {"0,045", "2,5"}, "0,0180", true, 4, 4},
        {chemie, masse, 1, {"-0,1", "0,018"}, "-5,5556", true, 4, 4},
        // with the default 2 input decimals the molar mass is cut as typed, never rounded
        {chemie, masse, 1, {"0,1", "0,018"}, "10,00", true, 2, 2, {}, {{2, "0,01"}}},
        {chemie, masse, 2, {"0", "0,02"}, "0,00"},
        {chemie, masse, 1, {"1", "0"}, "keine Lösung"},
        {chemie, masse, 3, {"0", "0"}, undefiniert},
        {chemie, volumen, 1, {"0,0448", "0,0224"}, "2,0000", true, 4, 4},
        {chemie, volumen, 2, {"2,5", "0,0224"}, "0,0560", true, 4, 4},
        {chemie, volumen, 3, {"0,056", "2,5"}, "0,0224", true, 4, 4},
        {chemie, volumen, 1, {"-0,0448", "0,0224"}, "-2,0000", true, 4, 4},
        {chemie, volumen, 1, {"1", "0,0224"}, "50,00", true, 2, 2, {}, {{2, "0,02"}}},
        {chemie, volumen, 3, {"1", "0"}, "keine Lösung"},
        {chemie, teilchen, 1, {"6022136e+17"}, "1,00"},
        {chemie, teilchen, 1, {"1"}, "1,660540e-024"},
        {chemie, teilchen, 2, {"1"}, "6,022136e+023"},
        {chemie, teilchen, 2, {"2"}, "1,204427e+024"},
        {chemie, teilchen, 2, {"1e-14"}, "6022136000,00"},
        {chemie, teilchen, 2, {"-1"}, "-6,022136e+023"},
    });
}

TEST(Verhaeltnisse, Ergebnisse)
{
    pruefe_faelle({
        {chemie, masse_masse, 2, {"2", "3", "4", "1", "6"}, "4,00"},
        {chemie, masse_masse, 3, {"2", "3", "5", "4", "6"}, "1,25"},
        {chemie, masse_masse, 4, {"3", "2", "7", "4", "6"}, "1,75"},
        {chemie, masse_masse, 2, {"2", "3", "4", "0", "6"}, "keine Lösung"},
        {chemie, masse_masse, 2, {"-2", "3", "4", "1", "6"}, "-4,00"},
        {chemie, masse_masse, 2, {"0", "3", "4", "1", "0"}, undefiniert},
        {chemie, masse_volumen, 2, {"2", "3", "4", "8", "1"}, "3,00"},
        {chemie, masse_volumen, 3, {"2", "3", "4", "1", "6"}, "4,00"},
        {chemie, masse_volumen, 4, {"2", "3", "4", "1", "6"}, "4,00"},
        {chemie, masse_volumen, 5, {"2", "3", "4", "1", "6"}, "4,00"},
        {chemie, masse_volumen, 6, {"2", "3", "4", "8", "1"}, "3,00"},
        {chemie, masse_volumen, 7, {"2", "3", "5", "4", "6"}, "1,25"},
        {chemie, masse_volumen, 2, {"0,0654", "1", "0,0448", "0,0224", "1"}, "0,1308", true, 4, 4},
        {chemie,
         masse_volumen,
         2,
         {"0,0654", "1", "0,0448", "0,0224", "1"},
         "0,12",
         true,
         2,
         2,
         {},
         {{1, "0,06"}, {3, "0,04"}, {4, "0,02"}}},
        {chemie, masse_volumen, 7, {"2", "3", "5", "0", "6"}, "keine Lösung"},
        {chemie, volumen_volumen, 2, {"2", "0,5", "4"}, "0,25"},
        {chemie, volumen_volumen, 3, {"4", "0,25", "0,5"}, "2,00"},
        {chemie, volumen_volumen, 2, {"2", "0,5", "0"}, "keine Lösung"},
        {chemie, volumen_volumen, 3, {"4", "0", "0"}, undefiniert},
    });
}

TEST(Ausbeute, Ergebnisse)
{
    pruefe_faelle({
        {chemie, ausbeute, 1, {"1,5", "2"}, "0,75"},
        {chemie, ausbeute, 2, {"0,8", "2,5"}, "2,00"},
        {chemie, ausbeute, 3, {"1,5", "0,75"}, "2,00"},
        {chemie, ausbeute, 3, {"1,5", "0"}, "keine Lösung"},
        {chemie, ausbeute, 1, {"3", "2"}, "1,50"},
    });
}

TEST(Loesungen, Ergebnisse)
{
    pruefe_faelle({
        {chemie, masseanteil, 1, {"30", "200"}, "0,15"},
        {chemie, masseanteil, 2, {"30", "0,15"}, "200,00"},
        {chemie, masseanteil, 3, {"200", "0,15"}, "30,00"},
        {chemie, masseanteil, 1, {"1", "300"}, "0,00"},
        {chemie, masseanteil, 1, {"1", "300"}, "0,00333", true, 5},
        {chemie, masseanteil, 1, {"300", "200"}, "1,50"},
        {chemie, masseanteil, 1, {"-30", "200"}, "-0,15"},
        {chemie, masseanteil, 1, {"30", "0"}, "keine Lösung"},
        {chemie, masseanteil, 1, {"0", "0"}, undefiniert},
        {chemie, volumenanteil, 1, {"0,5", "2"}, "0,25"},
        {chemie, volumenanteil, 2, {"0,5", "0,25"}, "2,00"},
        {chemie, volumenanteil, 3, {"2", "0,25"}, "0,50"},
        {chemie, volumenanteil, 1, {"3", "2"}, "1,50"},
        {chemie, volumenanteil, 1, {"1", "0"}, "keine Lösung"},
        {chemie, volumenanteil, 2, {"0", "0"}, undefiniert},
        {chemie, stoffmengenanteil, 1, {"2", "8"}, "0,25"},
        {chemie, stoffmengenanteil, 2, {"2", "0,25"}, "8,00"},
        {chemie, stoffmengenanteil, 3, {"8", "0,25"}, "2,00"},
        {chemie, stoffmengenanteil, 1, {"10", "5"}, "2,00"},
        {chemie, stoffmengenanteil, 1, {"2", "0"}, "keine Lösung"},
        {chemie, massekonzentration, 1, {"10", "0,5"}, "20,00"},
        {chemie, massekonzentration, 2, {"10", "20"}, "0,50"},
        {chemie, massekonzentration, 3, {"0,5", "20"}, "10,00"},
        {chemie, massekonzentration, 1, {"10", "0"}, "keine Lösung"},
        {chemie, massekonzentration, 2, {"0", "0"}, undefiniert},
        {chemie, volumenkonzentration, 1, {"0,5", "2"}, "0,25"},
        {chemie, volumenkonzentration, 2, {"0,5", "0,25"}, "2,00"},
        {chemie, volumenkonzentration, 3, {"2", "0,25"}, "0,50"},
        {chemie, volumenkonzentration, 1, {"3", "2"}, "1,50"},
        {chemie, volumenkonzentration, 1, {"1", "0"}, "keine Lösung"},
        {chemie, stoffmengenkonzentration, 1, {"3", "1,5"}, "2,00"},
        {chemie, stoffmengenkonzentration, 2, {"3", "2"}, "1,50"},
        {chemie, stoffmengenkonzentration, 3, {"1,5", "2"}, "3,00"},
        {chemie, stoffmengenkonzentration, 1, {"1", "0"}, "keine Lösung"},
        {chemie, aequivalent, 1, {"0,5", "2"}, "1,00"},
        {chemie, aequivalent, 2, {"3", "2"}, "1,50"},
        {chemie, aequivalent, 3, {"1", "0,3"}, "3,33"},
        {chemie, aequivalent, 1, {"2", "2,5"}, "5,00"},
        {chemie, aequivalent, 2, {"1", "0"}, "keine Lösung"},
    });
}

TEST(Mischungsgleichung, Ergebnisse)
{
    pruefe_faelle({
        {chemie, mischung, 4, {"0,1", "2", "0,4", "1"}, "0,20"},
        {chemie, mischung, 2, {"0,2", "2", "1", "0,4"}, "0,10"},
        {chemie, mischung, 3, {"0,2", "2", "1", "0,1"}, "0,40"},
        {chemie, mischung, 5, {"1", "0,2", "0,4", "0,1"}, "2,00"},
        {chemie, mischung, 6, {"2", "0,2", "0,1", "0,4"}, "1,00"},
        {chemie, mischung, 4, {"10", "2", "40", "1"}, "20,00"},
        {chemie, mischung, 5, {"1", "0,5", "0,4", "0,1"}, "-0,25"},
        {chemie, mischung, 5, {"1", "0,2", "0,4", "0,2"}, "keine Lösung"},
        {chemie, mischung, 4, {"0,1", "1", "0,4", "-1"}, "keine Lösung"},
    });
}

TEST(Stoechiometrie, Ansichten)
{
    const std::string m = "m - Masse ( kg )";
    const std::string M = "M - molare Masse ( kg/ mol )";
    const std::string n = "n - Stoffmenge ( mol )";
    const std::string m1 = "m1 - Masse (Stoff 1) ( kg )";
    const std::string M1 = "M1 - molare Masse (Stoff 1) ( kg/ mol )";
    const std::string n1 = "n1 - Stoffmenge (Stoff 1) ( mol )";
    const std::string m2 = "m2 - Masse (Stoff 2) ( kg )";
    const std::string M2 = "M2 - molare Masse (Stoff 2) ( kg/ mol )";
    const std::string n2 = "n2 - Stoffmenge (Stoff 2) ( mol )";
    const std::string V1 = "V1 - Volumen (Stoff 1) ( m³ )";
    const std::string V2 = "V2 - Volumen (Stoff 2) ( m³ )";
    const std::string Vn2 = "Vn2 - molares Normvolumen (Stoff 2) ( m³/ mol )";
    const std::string eta = "   - Ausbeute";
    const std::string n_real = "n real - real erhaltene Stoffmenge ( mol )";
    const std::string n_max = "n max - maximal erhaltene Stoffmenge ( mol )";
    const std::vector<std::string> nur_bild = {nur_umformung, "", "", "", "", "", "", ""};
    pruefe_ansichten({
        {chemie, masse, 1, {m, M, "", "", "", "", "", n}, "c_2_1"},
        {chemie, masse, 2, {n, M, "", "", "", "", "", m}, "c_2_2"},
        {chemie, masse, 3, {m, n, "", "", "", "", "", M}, "c_2_3"},
        {chemie,
         volumen,
         3,
         {"V - Volumen ( m³ )", n, "", "", "", "", "", "Vm - molares Volumen ( m³/ mol )"},
         "c_3_3"},
        {chemie,
         teilchen,
         1,
         {"N - Teilchenanzahl", "NA - Avogadro Konsatnte ( 1/ mol )", "", "", "", "", "", n},
         "c_4_1"},
        {chemie,
         teilchen,
         2,
         {n, "NA - Avogadro Konsatnte ( 1/ mol )", "", "", "", "", "", "N - Teilchenanzahl"},
         "c_4_2"},
        {chemie, masse_masse, 1, nur_bild, "c_5_1"},
        {chemie, masse_masse, 2, {M1, n1, m2, M2, n2, "", "", m1}, "c_5_2"},
        {chemie, masse_masse, 3, {M2, n2, m1, n1, m2, "", "", M1}, "c_5_3"},
        {chemie, masse_masse, 4, {M2, n2, m1, M1, m2, "", "", n1}, "c_5_4"},
        {chemie, masse_volumen, 1, nur_bild, "c_6_1"},
        {chemie, masse_volumen, 2, {M1, n1, V2, Vn2, n2, "", "", m1}, "c_6_2"},
        {chemie, masse_volumen, 3, {Vn2, n2, m1, n1, V2, "", "", M1}, "c_6_3"},
        {chemie, masse_volumen, 4, {Vn2, n2, m1, M1, V2, "", "", n1}, "c_6_4"},
        {chemie, masse_volumen, 5, {Vn2, n2, m1, M1, n1, "", "", V2}, "c_6_5"},
        {chemie, masse_volumen, 6, {M1, n1, V2, Vn2, m1, "", "", n2}, "c_6_6"},
        {chemie, masse_volumen, 7, {M1, n1, V2, n2, m1, "", "", Vn2}, "c_6_7"},
        {chemie, volumen_volumen, 1, nur_bild, "c_7_1"},
        {chemie, volumen_volumen, 2, {n1, V2, n2, "", "", "", "", V1}, "c_7_2"},
        {chemie, volumen_volumen, 3, {n2, V1, V2, "", "", "", "", n1}, "c_7_3"},
        {chemie, ausbeute, 1, {n_real, n_max, "", "", "", "", "", eta}, "c_8_1"},
        {chemie, ausbeute, 2, {eta, n_max, "", "", "", "", "", n_real}, "c_8_2"},
        {chemie, ausbeute, 3, {n_real, eta, "", "", "", "", "", n_max}, "c_8_3"},
    });
}

TEST(Loesungen, Ansichten)
{
    const std::string wi = "wi - Massenanteil der Komponente i";
    const std::string mi = "mi - Masse der Komponente i ( g )";
    const std::string m = "m - Gesamtmenge des Stoffgemisches ( g )";
    const std::string phi = "   i - Volumenanteil der Komponente i";
    const std::string Vi = "Vi - Volumen der Komponente i ( m³ )";
    const std::string Vo = "Vo - Gesamtvolumen vor dem Mischvorgang ( m³ )";
    const std::string Ki = "Ki - Stoffmengenanteil der Komponente i";
    const std::string ni = "ni - Stoffmenge der Komponente i ( mol )";
    const std::string n = "n - Gesamtstoffmenge des Stoffgemisches";
    const std::string beta = "   i - Massekonzentration der Komponente i";
    const std::string V = "V - Gesamtvolumen nach dem Mischvorgang ( m³ )";
    const std::string sigma = "   i - Volumenkonzentration der Komponente i";
    const std::string ci = "ci - Stoffmengenkonzentration der Komponente i ( mol/ m³ )";
    const std::string ceq = "ceq - Äquivalentkonzentration";
    const std::string c = "c - Stoffmengenkonzentration";
    const std::string z = "z - Anzahl der Elektronen dei übertragen werden";
    const std::string wE = "wE - Masseanteil der gewünschten Lösung";
    const std::string w1 = "w1 - Masseanteil der Lösung 1";
    const std::string w2 = "w2 - Masseanteil der Lösung 2";
    const std::string m1 = "m1 - Masse der Lösung 1 ( kg )";
    const std::string m2 = "m2 - Masse der Lösung 2 ( kg )";
    pruefe_ansichten({
        {chemie, masseanteil, 1, {mi, m, "", "", "", "", "", wi}, "c_12_1"},
        {chemie, masseanteil, 2, {mi, wi, "", "", "", "", "", m}, "c_12_2"},
        {chemie, masseanteil, 3, {m, wi, "", "", "", "", "", mi}, "c_12_3"},
        {chemie, volumenanteil, 1, {Vi, Vo, "", "", "", "", "", phi}, "c_13_1"},
        {chemie, volumenanteil, 2, {Vi, phi, "", "", "", "", "", Vo}, "c_13_2"},
        {chemie, volumenanteil, 3, {Vo, phi, "", "", "", "", "", Vi}, "c_13_3"},
        {chemie, stoffmengenanteil, 1, {ni, n, "", "", "", "", "", Ki}, "c_14_1"},
        {chemie, stoffmengenanteil, 2, {ni, Ki, "", "", "", "", "", n}, "c_14_2"},
        {chemie, stoffmengenanteil, 3, {n, Ki, "", "", "", "", "", ni}, "c_14_3"},
        {chemie, massekonzentration, 1, {mi, V, "", "", "", "", "", beta}, "c_15_1"},
        {chemie, massekonzentration, 2, {mi, beta, "", "", "", "", "", V}, "c_15_2"},
        {chemie, massekonzentration, 3, {V, beta, "", "", "", "", "", mi}, "c_15_3"},
        {chemie, volumenkonzentration, 1, {Vi, V, "", "", "", "", "", sigma}, "c_16_1"},
        {chemie, volumenkonzentration, 2, {Vi, sigma, "", "", "", "", "", V}, "c_16_2"},
        {chemie, volumenkonzentration, 3, {V, sigma, "", "", "", "", "", Vi}, "c_16_3"},
        {chemie, stoffmengenkonzentration, 1, {ni, V, "", "", "", "", "", ci}, "c_17_1"},
        {chemie, stoffmengenkonzentration, 2, {ni, ci, "", "", "", "", "", V}, "c_17_2"},
        {chemie, stoffmengenkonzentration, 3, {V, ci, "", "", "", "", "", ni}, "c_17_3"},
        {chemie, aequivalent, 1, {c, z, "", "", "", "", "", ceq}, "c_18_1"},
        {chemie, aequivalent, 2, {ceq, z, "", "", "", "", "", c}, "c_18_2"},
        {chemie, aequivalent, 3, {ceq, c, "", "", "", "", "", z}, "c_18_3"},
        {chemie, mischung, 1, {nur_umformung, "", "", "", "", "", "", ""}, "c_19_1"},
        {chemie, mischung, 2, {wE, m1, m2, w2, "", "", "", w1}, "c_19_2"},
        {chemie, mischung, 3, {wE, m1, m2, w1, "", "", "", w2}, "c_19_3"},
        {chemie, mischung, 4, {w1, m1, w2, m2, "", "", "", wE}, "c_19_4"},
        {chemie, mischung, 5, {m2, wE, w2, w1, "", "", "", m1}, "c_19_5"},
        {chemie, mischung, 6, {m1, wE, w1, w2, "", "", "", m2}, "c_19_6"},
    });
}

TEST(Stoechiometrie, Optionen)
{
    pruefe_optionen(chemie, masse, {"nach n", "nach m", "nach M"});
    pruefe_optionen(chemie, volumen, {"nach n", "nach V", "nach Vm"});
    pruefe_optionen(chemie, teilchen, {"nach n", "nach N"});
    pruefe_optionen(chemie, masse_masse, {"Grundformel", "nach m1", "nach M1", "nach n1"});
    pruefe_optionen(chemie, masse_volumen,
                    {"Grundformel", "nach m1", "nach M1", "nach n1", "nach V2", "nach n2", "nach Vn2"});
    pruefe_optionen(chemie, volumen_volumen, {"Grundformel", "nach V1", "nach n1"});
    pruefe_optionen(chemie, ausbeute, {"nach η", "nach n real", "nach n max"});
    pruefe_optionen(chemie, masseanteil, {"nach wi", "nach m", "nach mi"});
    pruefe_optionen(chemie, volumenanteil, {"nach ϕi", "nach Vo", "nach Vi"});
    pruefe_optionen(chemie, stoffmengenanteil, {"nach Ki", "nach n", "nach ni"});
    pruefe_optionen(chemie, massekonzentration, {"nach βi", "nach V", "nach mi"});
    pruefe_optionen(chemie, volumenkonzentration, {"nach σi", "nach V", "nach Vi"});
    pruefe_optionen(chemie, stoffmengenkonzentration, {"nach ci", "nach V", "nach ni"});
    pruefe_optionen(chemie, aequivalent, {"nach ceq", "nach c", "nach z"});
    pruefe_optionen(chemie, mischung, {"Grundformel", "nach w1", "nach w2", "nach wE", "nach m1", "nach m2"});
}

// The basic formula hides every row and box; choosing a calculation shows the formula's rows again.
TEST(Verhaeltnisse, GrundformelUndRechnung)
{
    for (const std::string& name : {masse_masse, masse_volumen, volumen_volumen, mischung}) {
        SCOPED_TRACE(name);
        Treiber t;
        ASSERT_TRUE(t.oeffne(chemie, name));
        Form1_Zalvano& f = t.fenster();
        for (int k = 1; k <= 7; ++k) {
            EXPECT_FALSE(f.parameterbox(k)->GetVisible()) << k;
            EXPECT_FALSE(f.parametericon(k)->GetVisible()) << k;
        }
        EXPECT_FALSE(f.textb_ergebnis->GetVisible());
        EXPECT_FALSE(f.label_ergebnis_2->GetVisible());
        t.option(2);
        EXPECT_TRUE(f.parameterbox(1)->GetVisible());
        EXPECT_TRUE(f.textb_ergebnis->GetVisible());
        EXPECT_EQ(f.parametericon(1)->GetIcon(), 102);
        EXPECT_EQ(t.ergebnis(), "");
    }
}

// Avogadro's constant stands read-only in row 2 with the filled icon from the start.
TEST(Stoffmenge, AvogadroKonstanteFest)
{
    for (int option : {1, 2}) {
        Treiber t;
        ASSERT_TRUE(t.oeffne(chemie, teilchen));
        if (option != 1) t.option(option);
        Form1_Zalvano& f = t.fenster();
        EXPECT_EQ(t.text(2), "6,022136e+023");
        EXPECT_TRUE(f.parameterbox(2)->GetReadOnly());
        EXPECT_EQ(f.parametericon(2)->GetIcon(), 101);
        EXPECT_EQ(f.parametericon(1)->GetIcon(), 102);
    }
}

// Greek captions are written once after each reset, plain ones on every run.
TEST(Loesungen, BeschriftungsRhythmus)
{
    {
        Treiber t;
        ASSERT_TRUE(t.oeffne(chemie, massekonzentration));
        Form1_Zalvano& f = t.fenster();
        EXPECT_TRUE(f.label_symbol_ergebnis->GetVisible());
        EXPECT_EQ(f.label_symbol_ergebnis->GetText(), "b");
        f.label_parameter_1->SetText("");
        t.tippe(1, "10");
        EXPECT_EQ(f.label_parameter_1->GetText(), "");
        t.option(2);
        EXPECT_FALSE(f.label_symbol_ergebnis->GetVisible());
        EXPECT_TRUE(f.label_symbol_2->GetVisible());
        EXPECT_EQ(t.beschriftung(8), "V - Gesamtvolumen nach dem Mischvorgang ( m³ )");
    }
    {
        Treiber t;
        ASSERT_TRUE(t.oeffne(chemie, masseanteil));
        Form1_Zalvano& f = t.fenster();
        f.label_parameter_1->SetText("");
        t.tippe(1, "30");
        EXPECT_EQ(t.beschriftung(1), "mi - Masse der Komponente i ( g )");
    }
}

TEST(Stoechiometrie, FeindlicheEingaben)
{
    pruefe_feindliche_eingaben(chemie, masse, 3);
    pruefe_feindliche_eingaben(chemie, volumen, 3);
    pruefe_feindliche_eingaben(chemie, teilchen, 2);
    pruefe_feindliche_eingaben(chemie, masse_masse, 4);
    pruefe_feindliche_eingaben(chemie, masse_volumen, 7);
    pruefe_feindliche_eingaben(chemie, volumen_volumen, 3);
    pruefe_feindliche_eingaben(chemie, ausbeute, 3);
}

TEST(Loesungen, FeindlicheEingaben)
{
    pruefe_feindliche_eingaben(chemie, masseanteil, 3);
    pruefe_feindliche_eingaben(chemie, volumenanteil, 3);
    pruefe_feindliche_eingaben(chemie, stoffmengenanteil, 3);
    pruefe_feindliche_eingaben(chemie, massekonzentration, 3);
    pruefe_feindliche_eingaben(chemie, volumenkonzentration, 3);
    pruefe_feindliche_eingaben(chemie, stoffmengenkonzentration, 3);
    pruefe_feindliche_eingaben(chemie, aequivalent, 3);
    pruefe_feindliche_eingaben(chemie, mischung, 6);
}
