// Metallbau: Schwerpunkt und Geschwindigkeit, driven through the main window as a user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string strecke = "Metallbau - Schwerpunkt - Linienschwerpunkt - Strecke";
const std::string kreisbogen = "Metallbau - Schwerpunkt - Linienschwerpunkt - Kreisbogen";
const std::string rechteck = "Metallbau - Schwerpunkt - Flächenschwerpunkt - Rechtecke/Quadrat";
const std::string dreieck = "Metallbau - Schwerpunkt - Flächenschwerpunkt - Dreieck";
const std::string trapez = "Metallbau - Schwerpunkt - Flächenschwerpunkt - Trapez";
const std::string abschnitt = "Metallbau - Schwerpunkt - Flächenschwerpunkt - Kreisabschnitt";
const std::string ausschnitt = "Metallbau - Schwerpunkt - Flächenschwerpunkt - Kreisausschnitt";
const std::string kreisbewegung = "Metallbau - Geschwindigkeit - kreisförmige Bewegung";
const std::string kurbeltrieb = "Metallbau - Geschwindigkeit - Kurbeltrieben";
const std::string drehen = "Metallbau - Geschwindigkeit - Schnittgeschwindigkeit Drehen";
const std::string schleifen = "Metallbau - Geschwindigkeit - Schnittgeschwindigkeit Schleifen";
const std::string vorschub_drehen = "Metallbau - Geschwindigkeit - Vorschub Drehen";
const std::string vorschub_fraesen = "Metallbau - Geschwindigkeit - Vorschub Fräsen";

const std::string notiz_parameter = "Parameter  Winkel wird von Grad in Bogenmaß umgerechnet !";
const std::string notiz_ergebnis = "Ergebnis  Winkel wird von Bogenmaß in Grad umgerechnet !";
const std::string ys = "ys - Schwerpunktabstand ( cm )", l = "l - Sehnenlänge ( cm )", h = "h - Höhe ( cm )";
const std::string pi = "   - Pi";

} // namespace

TEST(Schwerpunkt, Ergebnisse)
{
    pruefe_faelle({
        {beruf, strecke, 1, {"12,5"}, "6,25"},
        {beruf, strecke, 2, {"3,2"}, "6,40"},
        {beruf, strecke, 1, {"0"}, "0,00"},
        {beruf, strecke, 1, {"0"}, "0", true, 0},
        {beruf, strecke, 1, {"3e+10"}, "1,500000e+010"},
        {beruf, strecke, 1, {"0,00000001"}, "5,000000e-009", true, 2, 10},
        {beruf, strecke, 1, {"-4"}, "-2,00"},
        {beruf, strecke, 1, {"abc"}, "", true, 2, 2, {}, {}, Eingabeweg::wie_verlauf},
        {beruf, rechteck, 1, {"7,5"}, "3,75"},
        {beruf, rechteck, 2, {"3,75"}, "7,50"},
        {beruf, rechteck, 1, {"0"}, "0,00"},
        {beruf, rechteck, 1, {"0,00000001"}, "5,000000e-009", true, 2, 10},
        {beruf, dreieck, 1, {"9"}, "3,00"},
        {beruf, dreieck, 1, {"10"}, "3,33"},
        {beruf, dreieck, 2, {"2,5"}, "7,50"},
        {beruf, trapez, 1, {"9", "4", "2"}, "4,00"},
        {beruf, trapez, 2, {"4", "4", "2"}, "9,00"},
        {beruf, trapez, 3, {"9", "2", "4"}, "4,00"},
        {beruf, trapez, 4, {"9", "4", "4"}, "2,00"},
        {beruf, trapez, 1, {"9", "3", "3"}, "4,50"},
        {beruf, trapez, 1, {"9", "4", "0"}, "3,00"},
        {beruf, trapez, 1, {"9", "2", "4"}, "5,00"},
        {beruf, trapez, 1, {"9", "2", "-2"}, "keine Lösung"},
        {beruf, trapez, 3, {"9", "2", "3"}, "keine Lösung"},
        {beruf, abschnitt, 1, {"6", "18"}, "1,00"},
        {beruf, abschnitt, 2, {"1", "18"}, "6,00"},
        {beruf, abschnitt, 3, {"6", "1"}, "18,00"},
        {beruf, abschnitt, 1, {"1000", "0,001"}, "8,333333e+010", true, 2, 3},
        {beruf, abschnitt, 2, {"0", "18"}, "0,00"},
        {beruf, abschnitt, 2, {"-1", "18"}, "-6,00"},
        {beruf, abschnitt, 3, {"6", "abc"}, "", true, 2, 2, {}, {}, Eingabeweg::wie_verlauf},
        {beruf, ausschnitt, 1, {"6", "4", "8"}, "2,00"},
        {beruf, ausschnitt, 2, {"2", "8", "4"}, "6,00"},
        {beruf, ausschnitt, 3, {"2", "8", "6"}, "4,00"},
        {beruf, ausschnitt, 4, {"6", "4", "2"}, "8,00"},
        {beruf, ausschnitt, 1, {"3", "6", "9,42"}, "1,27"},
        {beruf, ausschnitt, 1, {"3", "6", "0"}, "keine Lösung"},
        {beruf, ausschnitt, 2, {"abc", "8", "4"}, "", true, 2, 2, {}, {}, Eingabeweg::wie_verlauf},
    });
}

TEST(Schwerpunkt, Ansichten)
{
    pruefe_optionen(beruf, strecke, {"nach xs", "nach l"});
    pruefe_optionen(beruf, trapez, {"nach ys", "nach b", "nach l1", "nach l2"});
    pruefe_optionen(beruf, ausschnitt, {"nach ys", "nach r", "nach l", "nach lB"});
    const std::string b = "b - Breite ( cm )", l1 = "l1 - große Länge ( cm )",
                      l2 = "l2 - kleine Länge ( cm )";
    const std::string a = "A - Fläche ( cm² )", r = "r - Radius ( cm )", lb = "lB - Bogenlänge ( cm )";
    pruefe_ansichten({
        {beruf, strecke, 1, {l, "", "", "", "", "", "", "xs - Schwerpunktabstand ( cm )"}, "e_41_1"},
        {beruf, strecke, 2, {"xs - Schwerpunktabstand ( cm )", "", "", "", "", "", "", l}, "e_41_2"},
        {beruf, rechteck, 1, {h, "", "", "", "", "", "", ys}, "e_43_1"},
        {beruf, rechteck, 2, {ys, "", "", "", "", "", "", h}, "e_43_2"},
        {beruf, dreieck, 1, {h, "", "", "", "", "", "", ys}, "e_44_1"},
        {beruf, dreieck, 2, {ys, "", "", "", "", "", "", h}, "e_44_2"},
        {beruf, trapez, 1, {b, l1, l2, "", "", "", "", ys}, "e_45_1"},
        {beruf, trapez, 2, {ys, l1, l2, "", "", "", "", b}, "e_45_2"},
        {beruf, trapez, 3, {b, l2, ys, "", "", "", "", l1}, "e_45_3"},
        {beruf, trapez, 4, {b, l1, ys, "", "", "", "", l2}, "e_45_4"},
        {beruf, abschnitt, 1, {l, a, "", "", "", "", "", ys}, "e_46_1"},
        {beruf, abschnitt, 2, {ys, a, "", "", "", "", "", l}, "e_46_2"},
        {beruf, abschnitt, 3, {l, ys, "", "", "", "", "", a}, "e_46_3"},
        {beruf, ausschnitt, 1, {r, l, lb, "", "", "", "", ys}, "e_47_1"},
        {beruf, ausschnitt, 2, {ys, lb, l, "", "", "", "", r}, "e_47_2"},
        {beruf, ausschnitt, 3, {ys, lb, r, "", "", "", "", l}, "e_47_3"},
        {beruf, ausschnitt, 4, {r, l, ys, "", "", "", "", lb}, "e_47_4"},
    });
}

TEST(Kreisbogen, Ergebnisse)
{
    pruefe_faelle({
        {beruf, kreisbogen, 1, {"10", "", "90"}, "6,37"},
        {beruf, kreisbogen, 1, {"2", "", "180"}, "0,64"},
        {beruf, kreisbogen, 2, {"6,37", "", "90"}, "10,01"},
        {beruf, kreisbogen, 3, {"10", "", "6,37"}, "89,95"},
        {beruf, kreisbogen, 3, {"1", "", "1"}, "57,30"},
        {beruf, kreisbogen, 1, {"10", "", "0"}, "keine Lösung"},
        {beruf, kreisbogen, 1, {"-10", "", "0"}, "keine Lösung"},
        {beruf, kreisbogen, 3, {"0", "", "0"}, undefiniert},
    });
}

TEST(Kreisbogen, PiZeileNotizUndGriechischeBeschriftung)
{
    pruefe_optionen(beruf, kreisbogen, {"nach ys", "nach l", "nach α"});
    const std::string alpha = "   - Winkel des Kreisbogen ( ° Grad )";
    pruefe_ansichten({
        {beruf, kreisbogen, 1, {l, pi, alpha, notiz_parameter, "", "", "", ys}, "e_42_1"},
        {beruf, kreisbogen, 2, {ys, pi, alpha, notiz_parameter, "", "", "", l}, "e_42_2"},
        {beruf, kreisbogen, 3, {l, pi, ys, notiz_ergebnis, "", "", "", alpha}, "e_42_3"},
    });
    Treiber t;
    ASSERT_TRUE(bereite_vor(t, {beruf, kreisbogen, 1, {"10", "", "90"}, "6,37"}));
    EXPECT_EQ(t.text(2), "3,141592653589");
    EXPECT_TRUE(t.fenster().parameterbox(2)->GetReadOnly());
    EXPECT_EQ(t.fenster().parametericon(2)->GetIcon(), 101);
    EXPECT_EQ(t.beschriftung(4), notiz_parameter);
    EXPECT_FALSE(t.fenster().parameterbox(4)->GetVisible());
    pruefe_fall({beruf,
                 kreisbogen,
                 1,
                 {"10"},
                 "",
                 true,
                 2,
                 2,
                 {},
                 {},
                 Eingabeweg::getippt,
                 "",
                 {{1, 101}, {2, 101}, {3, 102}}});
}

TEST(Geschwindigkeit, Ergebnisse)
{
    pruefe_faelle({
        {beruf, kreisbewegung, 1, {"", "0,2", "10"}, "6,28"},
        {beruf, kreisbewegung, 2, {"10", "", "5"}, "0,64"},
        {beruf, kreisbewegung, 3, {"10", "", "0,5"}, "6,37"},
        {beruf, kreisbewegung, 1, {"", "1000", "1000"}, "3141592,653590", true, 6},
        {beruf, kreisbewegung, 1, {"", "0", "5"}, "0,00"},
        {beruf, kreisbewegung, 2, {"10", "", "0"}, "keine Lösung"},
        {beruf, kreisbewegung, 3, {"0", "", "0"}, undefiniert},
        {beruf, kurbeltrieb, 1, {"0,1", "2"}, "0,40"},
        {beruf, kurbeltrieb, 2, {"0,4", "2"}, "0,10"},
        {beruf, kurbeltrieb, 3, {"0,4", "0,1"}, "2,00"},
        {beruf, kurbeltrieb, 1, {"0", "2"}, "0,00"},
        {beruf, kurbeltrieb, 2, {"-0,4", "0"}, "keine Lösung"},
        {beruf, drehen, 1, {"", "0,1", "10"}, "3,14"},
        {beruf, drehen, 2, {"3,14", "", "10"}, "0,10"},
        {beruf, drehen, 3, {"6,28", "", "0,2"}, "9,99"},
        {beruf, drehen, 2, {"3,14", "", "0"}, "keine Lösung"},
        {beruf, schleifen, 1, {"", "0,3", "50"}, "47,12"},
        {beruf, schleifen, 2, {"35", "", "40"}, "0,28"},
        {beruf, schleifen, 3, {"30", "", "0,25"}, "38,20"},
        {beruf, schleifen, 3, {"30", "", "0"}, "keine Lösung"},
        {beruf, vorschub_drehen, 1, {"20", "0,5"}, "10,00"},
        {beruf, vorschub_drehen, 2, {"10", "0,5"}, "20,00"},
        {beruf, vorschub_drehen, 3, {"10", "20"}, "0,50"},
        {beruf, vorschub_drehen, 3, {"0,01", "50"}, "0,00"},
        {beruf, vorschub_drehen, 2, {"0", "0"}, undefiniert},
        {beruf, vorschub_fraesen, 1, {"10", "0,1", "4"}, "4,00"},
        {beruf, vorschub_fraesen, 2, {"4", "0,1", "4"}, "10,00"},
        {beruf, vorschub_fraesen, 3, {"4", "10", "4"}, "0,10"},
        {beruf, vorschub_fraesen, 4, {"4", "10", "0,1"}, "4,00"},
        {beruf, vorschub_fraesen, 4, {"5", "10", "0,2"}, "2,50"},
        {beruf, vorschub_fraesen, 1, {"10", "0,1", "2,5"}, "2,50"},
        {beruf, vorschub_fraesen, 2, {"4", "0,1", "0"}, "keine Lösung"},
        {beruf,
         vorschub_fraesen,
         1,
         {"10", "0,1", ""},
         "",
         true,
         2,
         2,
         {},
         {},
         Eingabeweg::getippt,
         "",
         {{1, 101}, {2, 101}, {3, 102}}},
    });
}

TEST(Geschwindigkeit, PiZeileWandertMitDerOption)
{
    const std::string d = "d - Durchmesser ( m )", n = "n - Drehzahl ( 1/ s )",
                      v = "v - Geschwindigkeit ( m/ s )";
    const std::string vc = "vc - Schnittgeschwindigkeit ( m/ s )",
                      ds = "ds - Durchmesser der Schleifscheibe ( m )",
                      ns = "ns - Drehzahl der Schleifscheibe ( 1/ s )";
    pruefe_optionen(beruf, kreisbewegung, {"nach v", "nach d", "nach n"});
    pruefe_optionen(beruf, drehen, {"nach vc", "nach d", "nach n"});
    pruefe_optionen(beruf, schleifen, {"nach vc", "nach ds", "nach ns"});
    pruefe_ansichten({
        {beruf, kreisbewegung, 1, {pi, d, n, "", "", "", "", v}, "e_48_1"},
        {beruf, kreisbewegung, 2, {v, pi, n, "", "", "", "", d}, "e_48_2"},
        {beruf, kreisbewegung, 3, {v, pi, d, "", "", "", "", n}, "e_48_3"},
        {beruf, drehen, 1, {pi, d, n, "", "", "", "", vc}, "e_50_1"},
        {beruf, drehen, 2, {vc, pi, n, "", "", "", "", d}, "e_50_2"},
        {beruf, drehen, 3, {vc, pi, d, "", "", "", "", n}, "e_50_3"},
        {beruf, schleifen, 1, {pi, ds, ns, "", "", "", "", vc}, "e_51_1"},
        {beruf, schleifen, 2, {vc, pi, ns, "", "", "", "", ds}, "e_51_2"},
        {beruf, schleifen, 3, {vc, pi, ds, "", "", "", "", ns}, "e_51_3"},
    });
    for (int option : {1, 2}) {
        Treiber t;
        ASSERT_TRUE(bereite_vor(t, {beruf, drehen, option, {}, ""}));
        const int zeile = option == 1 ? 1 : 2;
        EXPECT_EQ(t.text(zeile), "3,141592653589");
        EXPECT_TRUE(t.fenster().parameterbox(zeile)->GetReadOnly());
        EXPECT_EQ(t.fenster().parametericon(zeile)->GetIcon(), 101);
        if (option == 2) {
            EXPECT_TRUE(ist_frei(t, 1));
        }
    }
}

TEST(Geschwindigkeit, BeschriftungenOhneEinheitUndMitV)
{
    const std::string s = "s - Hublänge ( m )", dh = "n - Anzahl der Doppelhübe ( 1/ s )",
                      v = "v - Geschwindigkeit ( m/ s )";
    const std::string n = "n - Drehzahl ( 1/ s )", fz = "fz - Vorschub je Schneide ( m )",
                      z = "z - Anzahl der Schneiden", vf = "vf - Vorschubgeschwindigkeit ( m/ s )",
                      fv = "f - Vorschub ( m )";
    pruefe_optionen(beruf, kurbeltrieb, {"nach v", "nach s", "nach n"});
    pruefe_optionen(beruf, vorschub_drehen, {"nach vf", "nach n", "nach f"});
    pruefe_optionen(beruf, vorschub_fraesen, {"nach vf", "nach n", "nach fz", "nach z"});
    pruefe_ansichten({
        {beruf, kurbeltrieb, 1, {s, dh, "", "", "", "", "", v}, "e_49_1"},
        {beruf, kurbeltrieb, 2, {v, dh, "", "", "", "", "", s}, "e_49_2"},
        {beruf, kurbeltrieb, 3, {v, s, "", "", "", "", "", dh}, "e_49_3"},
        {beruf, vorschub_drehen, 1, {n, fv, "", "", "", "", "", vf}, "e_52_1"},
        {beruf, vorschub_drehen, 2, {vf, fv, "", "", "", "", "", n}, "e_52_2"},
        {beruf, vorschub_drehen, 3, {vf, n, "", "", "", "", "", fv}, "e_52_3"},
        {beruf, vorschub_fraesen, 1, {n, fz, z, "", "", "", "", vf}, "e_53_1"},
        {beruf, vorschub_fraesen, 2, {vf, fz, z, "", "", "", "", n}, "e_53_2"},
        {beruf, vorschub_fraesen, 3, {vf, n, z, "", "", "", "", fz}, "e_53_3"},
        {beruf, vorschub_fraesen, 4, {vf, n, fz, "", "", "", "", z}, "e_53_4"},
    });
}

TEST(SchwerpunktUndGeschwindigkeit, FeindlicheEingaben)
{
    struct Formel
    {
        std::string name;
        int optionen, zeilen;
    };
    for (const Formel& e : std::vector<Formel>{{strecke, 2, 1},
                                               {kreisbogen, 3, 3},
                                               {rechteck, 2, 1},
                                               {dreieck, 2, 1},
                                               {trapez, 4, 3},
                                               {abschnitt, 3, 2},
                                               {ausschnitt, 4, 3},
                                               {kreisbewegung, 3, 3},
                                               {kurbeltrieb, 3, 2},
                                               {drehen, 3, 3},
                                               {schleifen, 3, 3},
                                               {vorschub_drehen, 3, 2},
                                               {vorschub_fraesen, 4, 3}})
        pruefe_feindliche_eingaben(beruf, e.name, e.optionen, e.zeilen);
}

TEST(Schwerpunkt, KreisabschnittOhneUeberlauf)
{
    const std::string abschnitt = "Metallbau - Schwerpunkt - Flächenschwerpunkt - Kreisabschnitt";
    pruefe_faelle({
        {beruf, abschnitt, 1, {"3e+150", "4e+300"}, "5,625000e+149"},
        {beruf, abschnitt, 1, {"3e-150", "4e-300"}, "5,625000e-151"},
    });
}
