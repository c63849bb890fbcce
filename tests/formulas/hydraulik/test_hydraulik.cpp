// Mechanik - Hydraulik, driven through the main window as a user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Formula names as the window lists them; they are lookup keys and must match to the letter.
const std::string volumenstrom = "Mechanik - Hydraulik - Durchflussgeschwindigkeit - Volumenstrom";
const std::string kolben = "Mechanik - Hydraulik - Kolbengeschwindigkeit";
const std::string kolbenkraft = "Mechanik - Hydraulik - Kolbenkraft";
const std::string verhaeltnis = "Mechanik - Hydraulik - Kräfte, Flächen und Wege Verhältnis";
const std::string abgegeben = "Mechanik - Hydraulik - Leistung - abgegebene Leistung";
const std::string zugefuehrt = "Mechanik - Hydraulik - Leistung - zugeführte Leistung";

} // namespace

TEST(HydraulikVolumenstrom, Ergebnisse)
{
    // Option 1 multiplies the two rows, options 2 and 3 divide the first by the second: 1,5 / 0,5
    // = 3. The braces at the end of a case pair a row number with its expected caption, row 8
    // being the result. Dividing 0,01 by 99999999 checks that a tiny quotient appears in
    // scientific form with a three-digit exponent instead of being rounded to 0,00. With one input
    // given, the result stays empty.
    pruefe_faelle({
        {physik,
         volumenstrom,
         1,
         {"2", "3"},
         "6,00",
         true,
         2,
         2,
         {{1, "A - Querschnittsfläche ( m² )"},
          {2, "v - Durchflussgeschwindigkeit ( m/ s )"},
          {8, "Q - Volumenstrom ( m³/ s )"}}},
        {physik, volumenstrom, 2, {"1,5", "0,5"}, "3,00"},
        {physik, volumenstrom, 3, {"1,5", "3"}, "0,50"},
        {physik, volumenstrom, 2, {"0,01", "99999999"}, "1,000000e-010"},
        {physik, volumenstrom, 3, {"1", "0"}, "keine Lösung"},
        {physik, volumenstrom, 1, {"2"}, ""},
    });
}

TEST(HydraulikKolbengeschwindigkeit, Ergebnisse)
{
    // Here option 1 is the quotient, 0,5 / 0,25 = 2, and option 2 the product. The last two cases
    // pin the upper limit of fixed notation: 9999999999 is still written out with two decimals,
    // 10000000000 switches to scientific form.
    pruefe_faelle({
        {physik,
         kolben,
         1,
         {"0,5", "0,25"},
         "2,00",
         true,
         2,
         2,
         {{1, "Q - Volumenstrom ( m³/ s )"},
          {2, "A - Kolbenfläche ( m² )"},
          {8, "v - Kolbengeschwindigkeit ( m/ s )"}}},
        {physik, kolben, 2, {"2", "0,25"}, "0,50"},
        {physik, kolben, 3, {"1", "4"}, "0,25"},
        {physik, kolben, 2, {"9999999999", "1"}, "9999999999,00"},
        {physik, kolben, 2, {"10000000000", "1"}, "1,000000e+010"},
    });
}

TEST(HydraulikKolbengeschwindigkeit, ZeigtDieBilderDesVolumenstroms)
{
    // The picture number does not follow the option number, as the formula is the volume flow
    // relation solved in another order: option 2 gives Q here, which is option 1 there, hence
    // p_208_1. The first element spells out std::pair so that the list's element type can be
    // deduced; the other braces then initialise that type.
    for (const auto& [option, kennung] : {std::pair{1, "p_208_3"}, {2, "p_208_1"}, {3, "p_208_2"}}) {
        Treiber t;
        bereite_vor(t, {physik, kolben, option, {}, ""});
        EXPECT_EQ(t.bild(), kennung);
    }
}

TEST(HydraulikKolbenkraft, Ergebnisse)
{
    // The force is the product of the three rows, 200 * 0,5 * 0,8 = 80, and the other options
    // divide 80 by the product of the two known factors. An efficiency of 1,5 is accepted and
    // yields 150, so no upper bound is applied. The captions for the efficiency begin with blanks
    // because its Greek letter is drawn by a separate label.
    pruefe_faelle({
        {physik,
         kolbenkraft,
         1,
         {"200", "0,5", "0,8"},
         "80,00",
         true,
         2,
         2,
         {{1, "pe - hydrostatischer Druck ( Pa )"},
          {2, "A - Kolbenfläche ( m² )"},
          {3, "   - Wirkungsgrad des Zylinders"},
          {8, "F - Kolbenkraft ( N )"}}},
        {physik, kolbenkraft, 2, {"80", "0,5", "0,8"}, "200,00"},
        {physik, kolbenkraft, 3, {"80", "200", "0,8"}, "0,50"},
        {physik,
         kolbenkraft,
         4,
         {"80", "200", "0,5"},
         "0,80",
         true,
         2,
         2,
         {{3, "A - Kolbenfläche ( m² )"}, {8, "   - Wirkungsgrad des Zylinders"}}},
        {physik, kolbenkraft, 1, {"200", "0,5", "0"}, "0,00"},
        {physik, kolbenkraft, 4, {"0", "200", "0,5"}, "0,00"},
        {physik, kolbenkraft, 1, {"200", "0,5", "1,5"}, "150,00"},
        {physik, kolbenkraft, 2, {"80", "0", "0,8"}, "keine Lösung"},
        {physik, kolbenkraft, 1, {"200", "", "0,8"}, ""},
    });
}

TEST(HydraulikKolbenkraft, EtaAlsSymbolbuchstabe)
{
    // The letter h appears as eta in the Symbol font, so it needs a control of its own beside the
    // blanks left in the ordinary caption. When option 4 makes the efficiency the result, the
    // letter has to move from row 3 to row 8; left behind, it would stand in front of the piston
    // area now shown in row 3.
    Treiber t;
    ASSERT_TRUE(bereite_vor(t, {physik, kolbenkraft, 1, {}, ""}));
    EXPECT_EQ(t.fenster().optionsbutton(4)->GetText(), "nach    ");
    EXPECT_EQ(t.fenster().optionssymbol(4)->GetText(), "h");
    EXPECT_EQ(t.fenster().optionsbutton(1)->GetText(), "nach F");
    EXPECT_EQ(t.fenster().symbollabel(3)->GetText(), "h");
    t.option(4);
    EXPECT_EQ(t.fenster().symbollabel(3)->GetText(), "");
    EXPECT_EQ(t.fenster().symbollabel(8)->GetText(), "h");
}

TEST(HydraulikVerhaeltnis, Ergebnisse)
{
    // A ratio can come from rows 1 and 2 or from rows 4 and 5, and row 3 is multiplied by it. With
    // the first pair 5 / 2 * 10 = 25, with the second 6 / 2 * 50 = 150. Which quantities the rows
    // stand for changes with the option, but this arithmetic holds in the cases of options 2 to 7.
    // Option 1 is missing because it calculates nothing.
    pruefe_faelle({
        {physik, verhaeltnis, 2, {"5", "2", "10"}, "25,00"},
        {physik, verhaeltnis, 2, {"", "", "50", "6", "2"}, "150,00"},
        {physik, verhaeltnis, 3, {"2", "4", "10"}, "5,00"},
        {physik, verhaeltnis, 4, {"", "", "0,5", "3", "1"}, "1,50"},
        {physik, verhaeltnis, 5, {"", "", "0,5", "3", "1"}, "1,50"},
        {physik, verhaeltnis, 6, {"100", "400", "0,2"}, "0,05"},
        {physik, verhaeltnis, 7, {"", "", "2", "4", "8"}, "1,00"},
        {physik, verhaeltnis, 2, {"5", "0", "10"}, "keine Lösung"},
    });
}

TEST(HydraulikVerhaeltnis, GrundformelZeigtNurBildUndHinweis)
{
    Treiber t;
    // Option 1 is the unsolved equation: the first caption carries the hint, and the checked input
    // box and the result box are hidden. The solvable options therefore start at 2, which shifts
    // the option numbers in the tables by one.
    ASSERT_TRUE(bereite_vor(t, {physik, verhaeltnis, 1, {}, ""}));
    EXPECT_EQ(t.bild(), "p_211_1");
    EXPECT_EQ(t.beschriftung(1), "Berechnung nur nach Umformung ! ");
    EXPECT_FALSE(t.fenster().parameterbox(1)->GetVisible());
    EXPECT_FALSE(t.fenster().textb_ergebnis->GetVisible());
    EXPECT_EQ(t.beschriftung(8), "");
    EXPECT_EQ(t.fenster().optionsbutton(1)->GetText(), "Grundformel");
    EXPECT_EQ(t.fenster().optionsbutton(7)->GetText(), "nach s2");
}

TEST(HydraulikVerhaeltnis, ErstesZeichenSperrtDasAnderePaar)
{
    Treiber t;
    // Typing in row 2 alone is enough to lock rows 4 and 5, while its partner row 1 stays free. No
    // result is due yet because rows 1 and 3 are empty.
    ASSERT_TRUE(bereite_vor(t, {physik, verhaeltnis, 2, {"", "1"}, ""}));
    EXPECT_TRUE(ist_gesperrt(t, 4));
    EXPECT_TRUE(ist_gesperrt(t, 5));
    EXPECT_TRUE(ist_frei(t, 1));
    EXPECT_EQ(t.ergebnis(), "");
    // Clearing the field does not release the other pair; the lock lasts until the option changes
    // or the form is reset.
    t.leere(2);
    EXPECT_TRUE(ist_gesperrt(t, 4));
    EXPECT_TRUE(ist_gesperrt(t, 5));
    t.tippe(1, "5");
    t.tippe(2, "2");
    t.tippe(3, "10");
    EXPECT_EQ(t.ergebnis(), "25,00");
    // The locked row 4 still carries the icon of an empty row, yet the result was written, so an
    // empty locked row does not hold back the calculation.
    EXPECT_EQ(t.fenster().parametericon(4)->GetIcon(), 102);
    EXPECT_EQ(t.fenster().parametericon(1)->GetIcon(), 101);
    t.option(3);
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(ist_frei(t, k)) << k;
    // The lock works in the other direction too: a character in the second pair blocks rows 1 and
    // 2, this time released by the reset.
    t.tippe(5, "1");
    EXPECT_TRUE(ist_gesperrt(t, 1));
    EXPECT_TRUE(ist_gesperrt(t, 2));
    t.zuruecksetzen();
    EXPECT_TRUE(ist_frei(t, 1));
    EXPECT_TRUE(ist_frei(t, 2));
}

TEST(HydraulikVerhaeltnis, BeidePaareWieImVerlauf)
{
    Treiber t;
    Formelfall fall{physik, verhaeltnis, 2, {"5", "2", "10", "6", "2"}, "30,00"};
    // The input route has to be set before the case is prepared. Typing could not fill both pairs,
    // since the first one locks the second. With both present the second pair decides: 6 / 2 * 10
    // = 30, where the first would give 25. Afterwards both pairs are read-only.
    fall.weg = Eingabeweg::wie_verlauf;
    ASSERT_TRUE(bereite_vor(t, fall));
    EXPECT_EQ(t.ergebnis(), "30,00");
    for (int k : {1, 2, 4, 5})
        EXPECT_TRUE(t.fenster().parameterbox(k)->GetReadOnly()) << k;
}

TEST(HydraulikLeistung, Ergebnisse)
{
    // Flow in l/min times pressure in bar becomes kW through a division by 600: 3 * 200 / 600 = 1,
    // and solving for the flow gives 600 * 1 / 200 = 3. The product 1 * 1 / 600 is about 0.0017
    // and stays in fixed form as 0,00. In the second formula the efficiency is a plain factor, not
    // a percentage, so 800 / 80 gives 10, and a value above one is accepted.
    pruefe_faelle({
        {physik,
         abgegeben,
         1,
         {"3", "200"},
         "1,00",
         true,
         2,
         2,
         {{1, "Q - Volumenstrom ( l/ min )"},
          {2, "pe - Überdruck ( bar )"},
          {8, "P2 - abgegebene Leistung ( kW )"}}},
        {physik, abgegeben, 1, {"0,5", "100"}, "0,08"},
        {physik, abgegeben, 1, {"1", "1"}, "0,00"},
        {physik,
         abgegeben,
         2,
         {"1", "200"},
         "3,00",
         true,
         2,
         2,
         {{1, "P2 - abgegebene Leistung ( kW )"}, {8, "Q - Volumenstrom ( l/ min )"}}},
        {physik,
         abgegeben,
         3,
         {"1", "3"},
         "200,00",
         true,
         2,
         2,
         {{1, "P2 - abgegebene Leistung ( kW )"},
          {2, "Q - Volumenstrom ( l/ min )"},
          {8, "pe - Überdruck ( bar )"}}},
        {physik, abgegeben, 2, {"1", ""}, ""},
        {physik,
         zugefuehrt,
         1,
         {"800", "0,8"},
         "1000,00",
         true,
         2,
         2,
         {{1, "P2 - abgegebene Leistung ( W )"},
          {2, "   - Wirkungsgrad"},
          {8, "P1 - zugeführte Leistung ( W )"}}},
        {physik, zugefuehrt, 2, {"1000", "0,8"}, "800,00"},
        {physik,
         zugefuehrt,
         3,
         {"800", "1000"},
         "0,80",
         true,
         2,
         2,
         {{2, "P1 - zugeführte Leistung ( W )"}, {8, "   - Wirkungsgrad"}}},
        {physik, zugefuehrt, 1, {"800", "80"}, "10,00"},
        {physik, zugefuehrt, 2, {"100", "1,5"}, "150,00"},
        {physik, zugefuehrt, 3, {"800", "0"}, "keine Lösung"},
    });
}

TEST(HydraulikFeindlicheEingaben, KeinAbsturzUndKeineNegativeNull)
{
    // The last argument is the number of options. The row count is not passed, although the
    // formulas here differ in it: the ratio has five input rows, the piston force three, the
    // others two.
    pruefe_feindliche_eingaben(physik, volumenstrom, 3);
    pruefe_feindliche_eingaben(physik, kolben, 3);
    pruefe_feindliche_eingaben(physik, kolbenkraft, 4);
    pruefe_feindliche_eingaben(physik, verhaeltnis, 7);
    pruefe_feindliche_eingaben(physik, abgegeben, 3);
    pruefe_feindliche_eingaben(physik, zugefuehrt, 3);
}
