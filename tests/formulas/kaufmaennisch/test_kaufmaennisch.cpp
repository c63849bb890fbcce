// Kaufmännisches Rechnen: Währungsrechnen, Dreisatz, Prozentrechnung, Grundwert mit Zuschlag/Abschlag,
// driven through the main window as a user would.
#include "app/form1_zalvano.h"
#include "pictures/bilddaten.h"
#include "tests/driver/treiber.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace {

const std::string waehrung = "Kaufmännisches Rechnen - Währungsrechnen";
const std::string dreisatz = "Kaufmännisches Rechnen - Dreisatz";
const std::string prozent = "Kaufmännisches Rechnen - Prozentrechnung";
const std::string grundwert = "Kaufmännisches Rechnen - Grundwert (Zuschlag / Abschlag)";

struct Fall
{
    std::string formel;
    int option;
    std::vector<std::string> eingaben; // rows 1, 2, ...
    std::string ergebnis;
    int kommastellen = 2; // result decimals
};

void rechne(const Fall& c)
{
    SCOPED_TRACE(c.formel + " option " + std::to_string(c.option));
    Treiber t;
    t.einstellung("KOMMA", "ergebnis", std::to_string(c.kommastellen)); // the cases share one zalv.ini
    ASSERT_TRUE(t.oeffne(1, c.formel));
    if (c.option != 1) t.option(c.option);
    for (size_t k = 0; k < c.eingaben.size(); ++k)
        t.tippe(static_cast<int>(k + 1), c.eingaben[k]);
    EXPECT_EQ(t.ergebnis(), c.ergebnis);
}

// The text of an undefined value is left to the number core ("nan" or "-nan"); only its kind counts.
bool ist_nan_text(const std::string& s)
{
    return s == "nan" || s == "-nan";
}

} // namespace

TEST(Waehrungsrechnen, Ergebnisse)
{
    const std::vector<Fall> faelle = {
        {waehrung, 1, {"150", "100"}, "1,50"},
        {waehrung, 2, {"1,5", "100"}, "150,00"},
        {waehrung, 3, {"150", "1,5"}, "100,00"},
        {waehrung, 2, {"-2", "3"}, "-6,00"},
        {waehrung, 2, {"0", "7"}, "0,00"},
        {waehrung, 2, {"0", "7"}, "0", 0},
        {waehrung, 2, {"100000", "100000"}, "1,000000e+010"},
        {waehrung, 1, {"5", "0"}, "inf"},
        {waehrung, 3, {"-5", "0"}, "-inf"},
    };
    for (const Fall& c : faelle)
        rechne(c);
}

TEST(Waehrungsrechnen, NullDurchNullIstUndefiniert)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, waehrung));
    t.option(3);
    t.tippe(1, "0");
    t.tippe(2, "0");
    EXPECT_TRUE(ist_nan_text(t.ergebnis())) << t.ergebnis();
}

TEST(Dreisatz, Ergebnisse)
{
    const std::vector<Fall> faelle = {
        {dreisatz, 2, {"6", "3", "4"}, "8,00"},
        {dreisatz, 3, {"5", "2", "3"}, "7,50"},
        {dreisatz, 4, {"3", "6", "10"}, "5,00"},
        {dreisatz, 5, {"6", "3", "5"}, "10,00"},
        {dreisatz, 2, {"2,5", "5", "4"}, "2,00"},
        {dreisatz, 2, {"0", "5", "4"}, "0,00"},
        {dreisatz, 2, {"6", "0", "4"}, "inf"},
        {dreisatz, 2, {"9999999999", "1", "1"}, "9999999999,00"},
        {dreisatz, 2, {"10000000000", "1", "1"}, "1,000000e+010"},
        {dreisatz, 7, {"4", "2", "3"}, "6,00"},
        {dreisatz, 8, {"6", "4", "10"}, "15,00"},
        {dreisatz, 9, {"5", "2", "8"}, "20,00"},
        {dreisatz, 10, {"3", "4", "8"}, "6,00"},
        {dreisatz, 7, {"-4", "2", "3"}, "-6,00"},
        {dreisatz, 7, {"0", "2", "3"}, "0,00"},
        {dreisatz, 7, {"2,5", "1", "1"}, "2,50"},
    };
    for (const Fall& c : faelle)
        rechne(c);
}

TEST(Dreisatz, LeereZeileZeigtKeinErgebnisSpeichertAberDenWert)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, dreisatz));
    t.option(2);
    t.tippe(1, "6");
    t.tippe(3, "4");
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(f.parametericon(1)->GetIcon(), 101);
    EXPECT_EQ(f.parametericon(2)->GetIcon(), 102);
    EXPECT_EQ(f.parametericon(3)->GetIcon(), 101);
    EXPECT_EQ(t.ergebnis(), "");
    EXPECT_EQ(f.ergebniswert, 6.0 / 0.0 * 4.0); // row 2 read as 0
    t.tippe(2, "3");
    EXPECT_EQ(t.ergebnis(), "8,00");
    EXPECT_EQ(f.ergebniswert, 8.0);
}

TEST(Prozentrechnung, Ergebnisse)
{
    const std::vector<Fall> faelle = {
        {prozent, 1, {"200", "15"}, "30,00"},
        {prozent, 2, {"200", "30"}, "15,00"},
        {prozent, 3, {"15", "30"}, "200,00"},
        {prozent, 1, {"19,99", "7"}, "1,40"},
        {prozent, 1, {"19,99", "7"}, "1", 0},
        {prozent, 1, {"12,5", "8"}, "1,00"},
        {prozent, 1, {"0", "15"}, "0,00"},
        {prozent, 1, {"0", "15"}, "0", 0},
        {prozent, 1, {"0", "15"}, "0,000000", 8},
        {prozent, 1, {"20000000000", "100"}, "2,000000e+010"},
        {prozent, 1, {"-20000000000", "100"}, "-2,000000e+010"},
        {prozent, 3, {"1000000000", "0,01"}, "1,000000e-009"},
        {prozent, 3, {"0", "30"}, "inf"},
        {prozent, 1, {"200", "15"}, "", 11},
        {prozent, 1, {"20000000000", "100"}, "2,000000e+010", 11},
    };
    for (const Fall& c : faelle)
        rechne(c);
}

TEST(Grundwert, Ergebnisse)
{
    const std::vector<Fall> faelle = {
        {grundwert, 1, {"10", "200"}, "220,00"},
        {grundwert, 4, {"10", "200"}, "180,00"},
        {grundwert, 2, {"220", "10"}, "200,00"},
        {grundwert, 5, {"180", "10"}, "200,00"},
        {grundwert, 3, {"220", "200"}, "10,00"},
        {grundwert, 6, {"180", "200"}, "10,00"},
        {grundwert, 1, {"0", "200"}, "200,00"},
        {grundwert, 4, {"0", "200"}, "200,00"},
        {grundwert, 3, {"200", "200"}, "0,00"},
        {grundwert, 6, {"200", "200"}, "0", 0},
        {grundwert, 4, {"150", "200"}, "-100,00"},
        {grundwert, 6, {"250", "200"}, "-25,00"},
        {grundwert, 3, {"150", "200"}, "-25,00"},
        {grundwert, 1, {"12,5", "200"}, "225,00"},
        {grundwert, 1, {"10", "9999999999"}, "1,100000e+010"},
        {grundwert, 3, {"200", "0"}, "inf"},
        {grundwert, 6, {"200", "0"}, "-inf"},
        {grundwert, 2, {"100", "-100"}, "inf"},
        {grundwert, 5, {"100", "100"}, "inf"},
    };
    for (const Fall& c : faelle)
        rechne(c);
}

TEST(Grundwert, NullteilerMitNullIstUndefiniert)
{
    for (int option : {3, 6}) {
        Treiber t;
        ASSERT_TRUE(t.oeffne(1, grundwert));
        t.option(option);
        t.tippe(1, "0");
        t.tippe(2, "0");
        EXPECT_TRUE(ist_nan_text(t.ergebnis())) << option << ": " << t.ergebnis();
    }
}

namespace {

struct Ansicht
{
    std::string formel;
    int option;
    std::vector<std::string> zeilen; // captions of rows 1 to 7, then the result row; "" when hidden
    std::string bild;
};

} // namespace

TEST(KaufmaennischesRechnen, BeschriftungenUndBilderJeOption)
{
    const std::string AW = "AW - Auslandswährung", IW = "IW - Inlandswährung", K = "K - Kurs";
    const std::string a1 = "a1 - Menge (Wert bekannt)", a2 = "a2 - Menge (Wert gesucht)";
    const std::string b1 = "b1 - Wert der Menge a1", b2 = "b2 - Wert der Menge a2";
    const std::string di = "di - direkte Proportionalität", um = "um - umgekehrte Proportionalität";
    const std::string nur = "Berechnung nur nach Umformung ! ";
    const std::string G = "G - Grundwert", p = "p - Prozentsatz ( % )", P = "P - Prozentwert";
    const std::string Gv = "`G - Grundwert (vermehrt)", Gm = "`G - Grundwert (vermindert)";
    const std::vector<Ansicht> faelle = {
        {waehrung, 1, {AW, IW, "", "", "", "", "", K}, "m_1_1"},
        {waehrung, 2, {K, IW, "", "", "", "", "", AW}, "m_1_2"},
        {waehrung, 3, {AW, K, "", "", "", "", "", IW}, "m_1_1_1"},
        {dreisatz, 1, {nur, "", di, "", "", "", "", ""}, "m_2_1_1"},
        {dreisatz, 2, {b1, b2, a2, "", di, "", "", a1}, "m_2_1"},
        {dreisatz, 3, {b2, b1, a1, "", di, "", "", a2}, "m_2_2"},
        {dreisatz, 4, {a1, a2, b2, "", di, "", "", b1}, "m_2_1_2"},
        {dreisatz, 5, {a2, a1, b1, "", di, "", "", b2}, "m_2_1_3"},
        {dreisatz, 6, {nur, "", um, "", "", "", "", ""}, "m_2_1_4"},
        {dreisatz, 7, {b2, b1, a2, "", um, "", "", a1}, "m_2_1_5"},
        {dreisatz, 8, {b1, b2, a1, "", um, "", "", a2}, "m_2_1_6"},
        {dreisatz, 9, {a2, a1, b2, "", um, "", "", b1}, "m_2_1_7"},
        {dreisatz, 10, {a1, a2, b1, "", um, "", "", b2}, "m_2_1_8"},
        {prozent, 1, {G, p, "", "", "", "", "", P}, "m_3_1"},
        {prozent, 2, {G, P, "", "", "", "", "", p}, "m_3_2"},
        {prozent, 3, {p, P, "", "", "", "", "", G}, "m_3_3"},
        {grundwert, 1, {p, G, "", "", "", "", "", Gv}, "m_4_1"},
        {grundwert, 2, {Gv, p, "", "", "", "", "", G}, "m_4_1_1"},
        {grundwert, 3, {Gv, G, "", "", "", "", "", p}, "m_4_1_2"},
        {grundwert, 4, {p, G, "", "", "", "", "", Gm}, "m_4_2"},
        {grundwert, 5, {Gm, p, "", "", "", "", "", G}, "m_4_2_1"},
        {grundwert, 6, {Gm, G, "", "", "", "", "", p}, "m_4_2_2"},
    };
    for (const Ansicht& c : faelle) {
        SCOPED_TRACE(c.formel + " option " + std::to_string(c.option));
        Treiber t;
        ASSERT_TRUE(t.oeffne(1, c.formel));
        if (c.option != 1) t.option(c.option);
        std::vector<std::string> zeilen;
        for (int k = 1; k <= 8; ++k)
            zeilen.push_back(t.beschriftung(k));
        EXPECT_EQ(zeilen, c.zeilen);
        EXPECT_EQ(t.fenster().letzte_kennung, c.bild);
        EXPECT_TRUE(gibt_es_bild(t.fenster().letzte_kennung));
        // A freshly chosen variant starts empty: shown boxes empty with the empty icon, no result.
        for (int k = 1; k <= 7; ++k) {
            if (!t.fenster().parameterbox(k)->GetVisible()) continue;
            EXPECT_EQ(t.text(k), "") << k;
            EXPECT_EQ(t.fenster().parametericon(k)->GetIcon(), 102) << k;
        }
        EXPECT_EQ(t.ergebnis(), "");
    }
}

TEST(KaufmaennischesRechnen, OptionsbeschriftungenBeimOeffnen)
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> faelle = {
        {waehrung, {"nach K", "nach AW", "nach IW"}},
        {dreisatz,
         {"Grundformel", "di nach a1", "di nach a2", "di nach b1", "di nach b2", "Grundformel", "um nach a1",
          "um nach a2", "um nach b1", "um nach b2"}},
        {prozent, {"nach P", "nach p", "nach G"}},
        {grundwert, {"Zu nach `G", "Zu nach G", "Zu nach p", "Ab nach `G", "Ab nach G", "Ab nach p"}},
    };
    for (const auto& [formel, captions] : faelle) {
        SCOPED_TRACE(formel);
        Treiber t;
        ASSERT_TRUE(t.oeffne(1, formel));
        Form1_Zalvano& f = t.fenster();
        EXPECT_EQ(f.gewaehlte_option, 1);
        EXPECT_TRUE(f.optb_fumstellen_1->GetChecked());
        std::vector<std::string> gezeigt;
        for (int k = 1; k <= 15; ++k)
            if (f.optionsbutton(k)->GetVisible()) gezeigt.push_back(f.optionsbutton(k)->GetText());
        EXPECT_EQ(gezeigt, captions);
    }
}

TEST(Dreisatz, GrundformelZeigtKeineEingabeUndKeinErgebnis)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, dreisatz));
    Form1_Zalvano& f = t.fenster();
    for (int k = 1; k <= 7; ++k)
        EXPECT_FALSE(f.parameterbox(k)->GetVisible()) << k;
    EXPECT_FALSE(f.textb_ergebnis->GetVisible());
    EXPECT_FALSE(f.label_ergebnis_2->GetVisible());
    // From the basic formula to a calculating variant: three empty rows, the note, no result.
    t.option(7);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(f.parameterbox(k)->GetVisible()) << k;
        EXPECT_EQ(t.text(k), "") << k;
    }
    EXPECT_FALSE(f.parameterbox(5)->GetVisible());
    EXPECT_EQ(t.beschriftung(5), "um - umgekehrte Proportionalität");
    EXPECT_TRUE(f.textb_ergebnis->GetVisible());
    EXPECT_EQ(t.ergebnis(), "");
}

TEST(Dreisatz, EingabeWirdAufDieKommastellenGekuerzt)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, dreisatz));
    t.option(8);
    t.tippe(1, "6,129");
    t.tippe(2, "4");
    t.tippe(3, "10");
    EXPECT_EQ(t.text(1), "6,12");
    EXPECT_EQ(t.ergebnis(), "15,30");
}

TEST(KaufmaennischesRechnen, ZeilenDreiBisSiebenHaltenDasErgebnisNichtAuf)
{
    // Two rows filled is enough: the hidden rows never block the result.
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, grundwert));
    t.tippe(1, "10");
    EXPECT_EQ(t.ergebnis(), "");
    EXPECT_EQ(t.fenster().parametericon(1)->GetIcon(), 101);
    EXPECT_EQ(t.fenster().parametericon(2)->GetIcon(), 102);
    t.tippe(2, "200");
    EXPECT_EQ(t.ergebnis(), "220,00");
}

TEST(KaufmaennischesRechnen, UnbekannteOptionRechnetNichtSetztAberDieBeschriftungen)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, prozent));
    t.tippe(1, "200");
    t.tippe(2, "15");
    ASSERT_EQ(t.ergebnis(), "30,00");
    Form1_Zalvano& f = t.fenster();
    f.gewaehlte_option = 4;
    f.optb_fumstellen_1->SetText("");
    f.ergebniswert = -1.0;
    t.tippe(1, "0"); // recalculates through the principal
    EXPECT_EQ(f.optb_fumstellen_1->GetText(), "nach P");
    EXPECT_EQ(f.ergebniswert, -1.0); // no calculation ran
}

TEST(KaufmaennischesRechnen, ErsterLaufEinerVarianteRechnetMitLeerenZeilen)
{
    // The emptied boxes read as 0: the value is stored though no result is shown; 0 / 0 must not trap.
    struct Lauf
    {
        std::string formel;
        int option;
        bool undefiniert; // 0 / 0, else 0
    };
    const std::vector<Lauf> faelle = {
        {waehrung, 1, true},   {waehrung, 2, false},  {waehrung, 3, true},  {dreisatz, 2, true},
        {dreisatz, 10, true},  {prozent, 1, false},   {prozent, 2, true},   {prozent, 3, true},
        {grundwert, 1, false}, {grundwert, 2, false}, {grundwert, 3, true}, {grundwert, 4, false},
        {grundwert, 5, false}, {grundwert, 6, true},
    };
    for (const Lauf& c : faelle) {
        SCOPED_TRACE(c.formel + " option " + std::to_string(c.option));
        Treiber t;
        ASSERT_TRUE(t.oeffne(1, c.formel));
        if (c.option != 1) t.option(c.option);
        const double w = t.fenster().ergebniswert;
        if (c.undefiniert)
            EXPECT_TRUE(std::isnan(w)) << w;
        else
            EXPECT_EQ(w, 0.0);
        EXPECT_EQ(t.ergebnis(), "");
    }
}
