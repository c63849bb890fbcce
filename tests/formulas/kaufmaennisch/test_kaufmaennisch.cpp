// Kaufmännisches Rechnen: Währungsrechnen, Dreisatz, Prozentrechnung, Grundwert mit Zuschlag/Abschlag,
// driven through the main window as a user would.
#include "app/form1_zalvano.h"
#include "pictures/bilddaten.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace {

// Pins the results, labels, pictures and empty-row behaviour of four commercial formulas through
// the window's own controls. The table tests hand rows of page, formula, option, typed inputs and
// expected text to shared checkers. The remaining tests drive a Treiber themselves: open a
// formula, pick an option, type rows, then read the result text, the icons or the raw
// ergebniswert. Option number, input order and label order belong together, so changing one of
// them in the program means changing the matching rows in several tables here.
const std::string waehrung = "Kaufmännisches Rechnen - Währungsrechnen";
const std::string dreisatz = "Kaufmännisches Rechnen - Dreisatz";
const std::string prozent = "Kaufmännisches Rechnen - Prozentrechnung";
const std::string grundwert = "Kaufmännisches Rechnen - Grundwert (Zuschlag / Abschlag)";

} // namespace

// Option 1 divides row 1 by row 2 (150 / 100 = 1,50), option 2 multiplies the rows (1,5 * 100 =
// 150,00) and option 3 divides again (150 / 1,5 = 100,00). Only the dividing options can therefore
// fail on a zero.
TEST(Waehrungsrechnen, Ergebnisse)
{
    // A nonzero amount over 0 must give "keine Lösung" whatever its sign, while 0 / 0 is kept
    // apart as undefiniert. 100000 * 100000 reaches 1e10, where the display changes to an exponent
    // of three digits. A trailing 0 in a row asks for no result decimals, so the same zero reads
    // "0" instead of "0,00".
    pruefe_faelle({
        {mathematik, waehrung, 1, {"150", "100"}, "1,50"},
        {mathematik, waehrung, 2, {"1,5", "100"}, "150,00"},
        {mathematik, waehrung, 3, {"150", "1,5"}, "100,00"},
        {mathematik, waehrung, 2, {"-2", "3"}, "-6,00"},
        {mathematik, waehrung, 2, {"0", "7"}, "0,00"},
        {mathematik, waehrung, 2, {"0", "7"}, "0", true, 0},
        {mathematik, waehrung, 2, {"100000", "100000"}, "1,000000e+010"},
        {mathematik, waehrung, 1, {"5", "0"}, "keine Lösung"},
        {mathematik, waehrung, 3, {"-5", "0"}, "keine Lösung"},
        {mathematik, waehrung, 3, {"0", "0"}, undefiniert},
    });
}

// Each calculating option works out row 1 / row 2 * row 3; only the meaning of the rows differs.
// Option 2 gives 6 / 3 * 4 = 8,00 for direct proportion, option 7 gives 4 / 2 * 3 = 6,00 for
// inverse proportion. Options 1 and 6 are missing because they show a basic formula and calculate
// nothing.
TEST(Dreisatz, Ergebnisse)
{
    // 9999999999 and 10000000000 sit on both sides of the switch to exponent notation. In the last
    // row 6,129 becomes 6,12, so the result is 6,12 / 4 * 10 = 15,30; the uncut value would show
    // 15,32.
    pruefe_faelle({
        {mathematik, dreisatz, 2, {"6", "3", "4"}, "8,00"},
        {mathematik, dreisatz, 3, {"5", "2", "3"}, "7,50"},
        {mathematik, dreisatz, 4, {"3", "6", "10"}, "5,00"},
        {mathematik, dreisatz, 5, {"6", "3", "5"}, "10,00"},
        {mathematik, dreisatz, 2, {"2,5", "5", "4"}, "2,00"},
        {mathematik, dreisatz, 2, {"0", "5", "4"}, "0,00"},
        {mathematik, dreisatz, 2, {"6", "0", "4"}, "keine Lösung"},
        {mathematik, dreisatz, 2, {"9999999999", "1", "1"}, "9999999999,00"},
        {mathematik, dreisatz, 2, {"10000000000", "1", "1"}, "1,000000e+010"},
        {mathematik, dreisatz, 7, {"4", "2", "3"}, "6,00"},
        {mathematik, dreisatz, 8, {"6", "4", "10"}, "15,00"},
        {mathematik, dreisatz, 9, {"5", "2", "8"}, "20,00"},
        {mathematik, dreisatz, 10, {"3", "4", "8"}, "6,00"},
        {mathematik, dreisatz, 7, {"-4", "2", "3"}, "-6,00"},
        {mathematik, dreisatz, 7, {"0", "2", "3"}, "0,00"},
        {mathematik, dreisatz, 7, {"2,5", "1", "1"}, "2,50"},
        // the typed value is cut to the input decimals, not rounded
        {mathematik, dreisatz, 8, {"6,129", "4", "10"}, "15,30", true, 2, 2, {}, {{1, "6,12"}}},
    });
}

// Separates the two outputs of a calculation: the number in ergebniswert is stored even with a row
// missing, but the text stays empty until the needed rows are filled.
TEST(Dreisatz, LeereZeileZeigtKeinErgebnisSpeichertAberDenWert)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, dreisatz));
    t.option(2);
    t.tippe(1, "6");
    t.tippe(3, "4");
    Form1_Zalvano& f = t.fenster();
    // Icon 101 marks a filled row and 102 an empty one, so the skipped middle row must be the only
    // one with 102.
    EXPECT_EQ(f.parametericon(1)->GetIcon(), 101);
    EXPECT_EQ(f.parametericon(2)->GetIcon(), 102);
    EXPECT_EQ(f.parametericon(3)->GetIcon(), 101);
    EXPECT_EQ(t.ergebnis(), "");
    // With IEEE doubles both sides are positive infinity, which compares equal to itself; a 0 / 0
    // case could not be checked this way because NaN equals nothing.
    EXPECT_EQ(f.ergebniswert, 6.0 / 0.0 * 4.0); // row 2 read as 0
    // Filling the gap must be enough to recalculate, with no option chosen again: 6 / 3 * 4 = 8.
    t.tippe(2, "3");
    EXPECT_EQ(t.ergebnis(), "8,00");
    EXPECT_EQ(f.ergebniswert, 8.0);
}

// Option 1 takes G * p / 100, option 2 P / G * 100 and option 3 P / p * 100. In option 3 the
// percentage comes first, so {"15", "30"} means 30 / 15 * 100 = 200,00.
TEST(Prozentrechnung, Ergebnisse)
{
    // 19,99 * 7 / 100 = 1,3993 shows as 1,40 or, without decimals, as 1. Exponent notation also
    // applies to large negative values and to tiny ones such as 0,01 / 1000000000 * 100 = 1e-9. A
    // zero result at 8 decimals is expected with six of them, so the requested count does not fix
    // the text of a zero.
    pruefe_faelle({
        {mathematik, prozent, 1, {"200", "15"}, "30,00"},
        {mathematik, prozent, 2, {"200", "30"}, "15,00"},
        {mathematik, prozent, 3, {"15", "30"}, "200,00"},
        {mathematik, prozent, 1, {"19,99", "7"}, "1,40"},
        {mathematik, prozent, 1, {"19,99", "7"}, "1", true, 0},
        {mathematik, prozent, 1, {"12,5", "8"}, "1,00"},
        {mathematik, prozent, 1, {"0", "15"}, "0,00"},
        {mathematik, prozent, 1, {"0", "15"}, "0", true, 0},
        {mathematik, prozent, 1, {"0", "15"}, "0,000000", true, 8},
        {mathematik, prozent, 1, {"20000000000", "100"}, "2,000000e+010"},
        {mathematik, prozent, 1, {"-20000000000", "100"}, "-2,000000e+010"},
        {mathematik, prozent, 3, {"1000000000", "0,01"}, "1,000000e-009"},
        {mathematik, prozent, 3, {"0", "30"}, "keine Lösung"},
        {mathematik, prozent, 1, {"200", "15"}, "30,0000000000", true, 11}, // read as 10 decimals
        {mathematik, prozent, 1, {"20000000000", "100"}, "2,000000e+010", true, 11},
    });
}

// Options 1 to 3 use the factor 1 + p / 100, options 4 to 6 the factor 1 - p / 100. With 10
// percent on 200 this gives 220 and 180; the other options solve the same relations for G or p.
TEST(Grundwert, Ergebnisse)
{
    // Options 2 and 5 fail when the factor becomes 0: -100 percent as a surcharge, 100 percent as
    // a reduction. Results may be negative: a reduction of 150 percent turns 200 into -100, and a
    // "reduced" value of 250 over 200 means -25 percent.
    pruefe_faelle({
        {mathematik, grundwert, 1, {"10", "200"}, "220,00"},
        {mathematik, grundwert, 4, {"10", "200"}, "180,00"},
        {mathematik, grundwert, 2, {"220", "10"}, "200,00"},
        {mathematik, grundwert, 5, {"180", "10"}, "200,00"},
        {mathematik, grundwert, 3, {"220", "200"}, "10,00"},
        {mathematik, grundwert, 6, {"180", "200"}, "10,00"},
        {mathematik, grundwert, 1, {"0", "200"}, "200,00"},
        {mathematik, grundwert, 4, {"0", "200"}, "200,00"},
        {mathematik, grundwert, 3, {"200", "200"}, "0,00"},
        {mathematik, grundwert, 6, {"200", "200"}, "0", true, 0},
        {mathematik, grundwert, 4, {"150", "200"}, "-100,00"},
        {mathematik, grundwert, 6, {"250", "200"}, "-25,00"},
        {mathematik, grundwert, 3, {"150", "200"}, "-25,00"},
        {mathematik, grundwert, 1, {"12,5", "200"}, "225,00"},
        {mathematik, grundwert, 1, {"10", "9999999999"}, "1,100000e+010"},
        {mathematik, grundwert, 3, {"200", "0"}, "keine Lösung"},
        {mathematik, grundwert, 6, {"200", "0"}, "keine Lösung"},
        {mathematik, grundwert, 2, {"100", "-100"}, "keine Lösung"},
        {mathematik, grundwert, 5, {"100", "100"}, "keine Lösung"},
        {mathematik, grundwert, 3, {"0", "0"}, undefiniert},
        {mathematik, grundwert, 6, {"0", "0"}, undefiniert},
    });
}

TEST(KaufmaennischesRechnen, BeschriftungenUndBilderJeOption)
{
    const std::string AW = "AW - Auslandswährung", IW = "IW - Inlandswährung", K = "K - Kurs";
    const std::string a1 = "a1 - Menge (Wert bekannt)", a2 = "a2 - Menge (Wert gesucht)";
    const std::string b1 = "b1 - Wert der Menge a1", b2 = "b2 - Wert der Menge a2";
    const std::string di = "di - direkte Proportionalität", um = "um - umgekehrte Proportionalität";
    const std::string nur = "Berechnung nur nach Umformung ! ";
    const std::string G = "G - Grundwert", p = "p - Prozentsatz ( % )", P = "P - Prozentwert";
    const std::string Gv = "`G - Grundwert (vermehrt)", Gm = "`G - Grundwert (vermindert)";
    // The eight strings are the labels of rows 1 to 7 and, last, of the result; an empty string
    // demands an empty label. The kind of proportion stands in row 5, or in row 3 for the basic
    // formulas. Picture names do not follow the option numbers, so they cannot be derived by
    // counting.
    pruefe_ansichten({
        {mathematik, waehrung, 1, {AW, IW, "", "", "", "", "", K}, "m_1_1"},
        {mathematik, waehrung, 2, {K, IW, "", "", "", "", "", AW}, "m_1_2"},
        {mathematik, waehrung, 3, {AW, K, "", "", "", "", "", IW}, "m_1_1_1"},
        {mathematik, dreisatz, 1, {nur, "", di, "", "", "", "", ""}, "m_2_1_1"},
        {mathematik, dreisatz, 2, {b1, b2, a2, "", di, "", "", a1}, "m_2_1"},
        {mathematik, dreisatz, 3, {b2, b1, a1, "", di, "", "", a2}, "m_2_2"},
        {mathematik, dreisatz, 4, {a1, a2, b2, "", di, "", "", b1}, "m_2_1_2"},
        {mathematik, dreisatz, 5, {a2, a1, b1, "", di, "", "", b2}, "m_2_1_3"},
        {mathematik, dreisatz, 6, {nur, "", um, "", "", "", "", ""}, "m_2_1_4"},
        {mathematik, dreisatz, 7, {b2, b1, a2, "", um, "", "", a1}, "m_2_1_5"},
        {mathematik, dreisatz, 8, {b1, b2, a1, "", um, "", "", a2}, "m_2_1_6"},
        {mathematik, dreisatz, 9, {a2, a1, b2, "", um, "", "", b1}, "m_2_1_7"},
        {mathematik, dreisatz, 10, {a1, a2, b1, "", um, "", "", b2}, "m_2_1_8"},
        {mathematik, prozent, 1, {G, p, "", "", "", "", "", P}, "m_3_1"},
        {mathematik, prozent, 2, {G, P, "", "", "", "", "", p}, "m_3_2"},
        {mathematik, prozent, 3, {p, P, "", "", "", "", "", G}, "m_3_3"},
        {mathematik, grundwert, 1, {p, G, "", "", "", "", "", Gv}, "m_4_1"},
        {mathematik, grundwert, 2, {Gv, p, "", "", "", "", "", G}, "m_4_1_1"},
        {mathematik, grundwert, 3, {Gv, G, "", "", "", "", "", p}, "m_4_1_2"},
        {mathematik, grundwert, 4, {p, G, "", "", "", "", "", Gm}, "m_4_2"},
        {mathematik, grundwert, 5, {Gm, p, "", "", "", "", "", G}, "m_4_2_1"},
        {mathematik, grundwert, 6, {Gm, G, "", "", "", "", "", p}, "m_4_2_2"},
    });
}

TEST(KaufmaennischesRechnen, OptionsbeschriftungenBeimOeffnen)
{
    pruefe_optionen(mathematik, waehrung, {"nach K", "nach AW", "nach IW"});
    // The position in the list is the option number. "Grundformel" stands at 1 and 6, which is why
    // the calculating options are 2 to 5 and 7 to 10.
    pruefe_optionen(mathematik, dreisatz,
                    {"Grundformel", "di nach a1", "di nach a2", "di nach b1", "di nach b2", "Grundformel",
                     "um nach a1", "um nach a2", "um nach b1", "um nach b2"});
    pruefe_optionen(mathematik, prozent, {"nach P", "nach p", "nach G"});
    pruefe_optionen(mathematik, grundwert,
                    {"Zu nach `G", "Zu nach G", "Zu nach p", "Ab nach `G", "Ab nach G", "Ab nach p"});
}

TEST(Dreisatz, GrundformelZeigtKeineEingabeUndKeinErgebnis)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, dreisatz));
    Form1_Zalvano& f = t.fenster();
    // No option is picked first: opening the formula already selects option 1, the basic formula,
    // and must hide the boxes of all seven input rows.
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
    // Row 5 carries only the note on the kind of proportion, so its label is filled while its box
    // stays hidden.
    EXPECT_FALSE(f.parameterbox(5)->GetVisible());
    EXPECT_EQ(t.beschriftung(5), "um - umgekehrte Proportionalität");
    EXPECT_TRUE(f.textb_ergebnis->GetVisible());
    EXPECT_EQ(t.ergebnis(), "");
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
    // This formula offers options 1 to 3, so 4 matches no calculation. It is set directly because
    // no button leads to it.
    f.gewaehlte_option = 4;
    f.optb_fumstellen_1->SetText("");
    // A marker no calculation here would produce: 0 percent-based on 15 would store 0, so a
    // surviving -1 proves that nothing was written.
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
        // A fresh window for each case keeps typed values and an earlier ergebniswert from
        // reaching the next one.
        Treiber t;
        ASSERT_TRUE(t.oeffne(1, c.formel));
        // Option 1 has already run on opening; the others run once when chosen, still without any
        // input.
        if (c.option != 1) t.option(c.option);
        // With zeros everywhere the outcome depends on the divisor: grundwert option 2 divides by
        // 1 + 0 / 100 = 1 and stores 0, option 3 divides by the base value 0 and stores NaN.
        const double w = t.fenster().ergebniswert;
        if (c.undefiniert)
            EXPECT_TRUE(std::isnan(w)) << w;
        else
            EXPECT_EQ(w, 0.0);
        EXPECT_EQ(t.ergebnis(), "");
    }
}
