// Elektrizitätslehre: Gleichstrom und elektrisches Feld, driven through the main window as a user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tests hand these strings to oeffne together with a subject, physik for this group, and the
// tests that call it directly stop when it returns false. Spelling, umlauts and separators
// therefore have to stay exactly as the program knows them.
const std::string spannung = "Elektrizitätslehre - Gleichstrom - elektrische Spannung";
const std::string strom = "Elektrizitätslehre - Gleichstrom - elektrische Stromstärke";
const std::string widerstand = "Elektrizitätslehre - Gleichstrom - elektrischer Widerstand";
const std::string leistung = "Elektrizitätslehre - Gleichstrom - elektrische Leistung";
const std::string arbeit = "Elektrizitätslehre - Gleichstrom - elektrische Arbeit";
const std::string gesetz = "Elektrizitätslehre - Gleichstrom - Widerstandsgesetz";
const std::string ladung = "Elektrizitätslehre - elektrisches Feld - elektrische Ladung";
const std::string coulomb = "Elektrizitätslehre - elektrisches Feld - coulombsches Gesetz";
const std::string feld_kraft = "Elektrizitätslehre - elektrisches Feld - Feldstärke (Kraft)";
const std::string feld_spannung = "Elektrizitätslehre - elektrisches Feld - Feldstärke (Spannung)";
const std::string flussdichte = "Elektrizitätslehre - elektrisches Feld - elektrische Flussdichte";
const std::string fluss = "Elektrizitätslehre - elektrisches Feld - elektrischer Fluss";
const std::string potential = "Elektrizitätslehre - elektrisches Feld - elektrisches Potential";

// The same calculations reached through the subject beruf. The tables send a few cases through
// these names to show that the second entry leads to the same option numbers, row order and
// results: option 3 with 230 and 23 gives 10,00 under ohm_beruf just as under widerstand.
const std::string ohm_beruf = "Elektrotechnik - Ohmsches Gesetz";
const std::string leistung_beruf = "Elektrotechnik - Leistung - Gleichstrom";
const std::string arbeit_beruf = "Elektrotechnik - elektrische Arbeit";
const std::string leiter_beruf = "Elektrotechnik - Leiterwiderstand";

// Compared as text with the box of the constant row, so the decimal comma and the number of digits
// matter. The twelve decimals are cut, not rounded; rounding would end in 590.
const std::string pi_text = "3,141592653589";
// Written with a three-digit exponent, as the results are. The text serves twice: as the content
// of a constant row, and as the expected flux density when the other two factors are 1.
const std::string eps0_text = "8,854188e-012";

// Reads the separate label that carries the Greek letter of a row, whose caption leaves blanks in
// its place. A hidden label counts as empty, so a test expecting "" accepts both a hidden label
// and a visible one without text.
std::string symbol(Treiber& t, int zeile)
{
    WLabel* l = t.fenster().symbollabel(zeile);
    return l->GetVisible() ? l->GetText() : std::string();
}

// The counterpart for option buttons: k is the number of the button, not a row, and a hidden label
// again yields "".
std::string optionssymbol(Treiber& t, int k)
{
    WLabel* l = t.fenster().optionssymbol(k);
    return l->GetVisible() ? l->GetText() : std::string();
}

} // namespace

// Both formulas are a quotient solved three ways. Option 1 divides (12 / 4 = 3,00), option 2
// multiplies back (230 * 0,5 = 115,00) and option 3 divides by the former result (115 / 230 =
// 0,50). The row order changes with the option, which is why captions are checked along with
// numbers.
TEST(Gleichstrom, SpannungStromstaerke)
{
    // A case lists subject, formula, option, the inputs from row 1 down and the expected result
    // text. Then follow the sign choice, the decimals of the result, the decimals of the inputs,
    // expected captions by row and expected box texts by row. Row 8 is the result row. The limits
    // of the number format are asymmetric: 1e10 switches to exponent form, while -1e10 is still
    // written out. A nonzero number divided by 0 gives "keine Lösung", 0 / 0 gives undefiniert,
    // and an empty input leaves the result empty.
    pruefe_faelle({
        {physik,
         spannung,
         1,
         {"12", "4"},
         "3,00",
         true,
         2,
         2,
         {{8, "U - elektrische Spannung ( V )"},
          {1, "W - elektrische Arbeit ( J )"},
          {2, "Q - elektrische Ladung ( C )"}}},
        {physik, spannung, 2, {"230", "0,5"}, "115,00", true, 2, 2, {{8, "W - elektrische Arbeit ( J )"}}},
        {physik, spannung, 3, {"115", "230"}, "0,50", true, 2, 2, {{2, "U - elektrische Spannung ( V )"}}},
        {physik, spannung, 2, {"-5", "2"}, "-10,00"},
        {physik, spannung, 2, {"1e+5", "1e+5"}, "1,000000e+010"},
        {physik, spannung, 2, {"-1e+5", "1e+5"}, "-10000000000,00"},
        {physik, spannung, 1, {"2e+10", "1"}, "2,000000e+010"},
        {physik, spannung, 1, {"1", "2e+8"}, "5,000000e-009"},
        {physik, spannung, 3, {"5", "0"}, "keine Lösung"},
        {physik, spannung, 3, {"0", "0"}, undefiniert},
        {physik, spannung, 1, {"12", ""}, ""},
        {physik,
         strom,
         1,
         {"10", "4"},
         "2,50",
         true,
         2,
         2,
         {{8, "I - elektrische Stromstärke ( A )"},
          {1, "Q - elektrische Ladung ( C )"},
          {2, "t - Zeit ( s )"}}},
        {physik, strom, 2, {"0,5", "60"}, "30,00"},
        {physik, strom, 3, {"30", "0,5"}, "60,00", true, 2, 2, {{8, "t - Zeit ( s )"}}},
        {physik, strom, 1, {"10", "-2"}, "-5,00"},
        {physik, strom, 1, {"1", "1e+9"}, "1,000000e-009"},
        {physik, strom, 2, {"-1e+5", "1e+5"}, "-10000000000,00"},
        {physik, strom, 1, {"3", "0"}, "keine Lösung"},
    });
}

// Resistance is a quotient, power a product of two inputs and work a product of three. Solving
// work for one factor divides by the product of the other two: 600 / (2 * 30) = 10,00 for the
// voltage, 600 / (10 * 30) = 2,00 for the current and 600 / (10 * 2) = 30,00 for the time.
TEST(Gleichstrom, WiderstandLeistungArbeit)
{
    // A lone "-" is what a user has typed before the first digit; it counts as no number yet, so
    // the result stays empty. For work, one zero factor is enough to make the divisor 0: {"600",
    // "0", "30"} has no solution, and with a work of 0 as well the answer becomes undefiniert.
    pruefe_faelle({
        {physik,
         widerstand,
         1,
         {"230", "10"},
         "23,00",
         true,
         2,
         2,
         {{8, "R - elektrische Widerstand ( Ohm )"}, {1, "U - elektrische Spannung ( V )"}}},
        {physik, widerstand, 2, {"23", "10"}, "230,00"},
        {physik,
         widerstand,
         3,
         {"230", "23"},
         "10,00",
         true,
         2,
         2,
         {{2, "R - elektrische Widerstand ( Ohm )"}}},
        {physik, widerstand, 2, {"-5", "2"}, "-10,00"},
        {physik, widerstand, 2, {"100000", "1000000"}, "1,000000e+011"},
        {physik, widerstand, 3, {"1", "1e+9"}, "1,000000e-009"},
        {physik, widerstand, 2, {"-", "5"}, ""},
        {physik, widerstand, 1, {"2,5", "0"}, "keine Lösung"},
        {beruf,
         ohm_beruf,
         3,
         {"230", "23"},
         "10,00",
         true,
         2,
         2,
         {{2, "R - elektrische Widerstand ( Ohm )"}}},
        {physik, leistung, 1, {"230", "10"}, "2300,00", true, 2, 2, {{8, "P - elektrische Leistung ( W )"}}},
        {physik, leistung, 2, {"2300", "10"}, "230,00"},
        {physik,
         leistung,
         3,
         {"2300", "230"},
         "10,00",
         true,
         2,
         2,
         {{1, "P - elektrische Leistung ( W )"}, {2, "U - elektrische Spannung ( V )"}}},
        {physik, leistung, 1, {"100000", "1000000"}, "1,000000e+011"},
        {physik, leistung, 3, {"0", "0"}, undefiniert},
        {beruf, leistung_beruf, 1, {"-5", "2"}, "-10,00"},
        {physik,
         arbeit,
         1,
         {"10", "2", "30"},
         "600,00",
         true,
         2,
         2,
         {{8, "W - elektrische Arbeit ( Ws )"},
          {1, "U - elektrische Spannung ( V )"},
          {3, "t - Zeit ( s )"}}},
        {physik, arbeit, 2, {"600", "2", "30"}, "10,00"},
        {physik,
         arbeit,
         3,
         {"600", "10", "30"},
         "2,00",
         true,
         2,
         2,
         {{8, "I - elektrische Stromstärke ( A )"}}},
        {physik, arbeit, 4, {"600", "10", "2"}, "30,00"},
        {physik, arbeit, 1, {"0", "5", "7"}, "0,00"},
        {physik, arbeit, 2, {"600", "0", "30"}, "keine Lösung"},
        {physik, arbeit, 2, {"0", "0", "30"}, undefiniert},
        {physik, arbeit, 2, {"1", "1e+5", "1e+4"}, "1,000000e-009"},
        {physik, arbeit, 1, {"1,2e+5", "1e+5", "1"}, "1,200000e+010"},
        {beruf, arbeit_beruf, 4, {"600", "10", "2"}, "30,00"},
    });
}

// Checks rho = R * A / l and its three rearrangements with one set of numbers: 2 * 1,5 / 150 =
// 0,02, then 0,02 * 150 / 1,5 = 2,00, 2 * 1,5 / 0,02 = 150,00 and 0,02 * 150 / 2 = 1,50. The
// inputs change places between the options, so the same three numbers appear in a different order.
TEST(Gleichstrom, Widerstandsgesetz)
{
    // The caption starts with blanks where the letter belongs; the letter itself sits in a label
    // of its own, read through symbol().
    const std::string rho = "   - spezifischer elektrischer Widerstand ( Ohm*mm²/ m )";
    // In the case with 0,0178 the two input decimals leave 0,01 in row 1, so the result is 0,01 *
    // 100 / 1 = 1,00 and not 1,78. The extra pair {1, "0,01"} checks that the box shows the cut
    // value too.
    pruefe_faelle({
        {physik,
         gesetz,
         1,
         {"2", "1,5", "150"},
         "0,02",
         true,
         2,
         2,
         {{8, rho},
          {1, "R - elektrische Widerstand ( Ohm )"},
          {2, "A - Fläche ( mm² )"},
          {3, "l - Länge ( m )"}}},
        {physik,
         gesetz,
         2,
         {"0,02", "150", "1,5"},
         "2,00",
         true,
         2,
         2,
         {{1, rho}, {8, "R - elektrische Widerstand ( Ohm )"}}},
        {physik, gesetz, 3, {"2", "1,5", "0,02"}, "150,00", true, 2, 2, {{3, rho}, {8, "l - Länge ( m )"}}},
        {physik,
         gesetz,
         4,
         {"0,02", "150", "2"},
         "1,50",
         true,
         2,
         2,
         {{1, rho}, {3, "R - elektrische Widerstand ( Ohm )"}}},
        {physik, gesetz, 1, {"0,01", "0,01", "1000000"}, "1,000000e-010"},
        {physik, gesetz, 2, {"1000", "100000", "0,01"}, "1,000000e+010"},
        {physik, gesetz, 2, {"-1000", "100000", "0,01"}, "-10000000000,00"},
        {physik, gesetz, 2, {"5", "5", "0"}, "keine Lösung"},
        // the typed resistivity is cut to the input decimals and read so from then on
        {physik, gesetz, 2, {"0,0178", "100", "1"}, "1,00", true, 2, 2, {}, {{1, "0,01"}}},
        {beruf, leiter_beruf, 1, {"2", "1,5", "150"}, "0,02", true, 2, 2, {{8, rho}}},
        {beruf, leiter_beruf, 4, {"0,02", "150", "2"}, "1,50"},
    });
}

// Runs the same checks for the physics and the trade entry, since both have to show the same
// pictures and place the letter alike.
TEST(Gleichstrom, WiderstandsgesetzBilderUndBuchstaben)
{
    for (const auto& [fach, name] : {std::pair{physik, gesetz}, std::pair{beruf, leiter_beruf}}) {
        // Adds the formula name to each failure inside the loop; without it the two passes could
        // not be told apart in the output.
        SCOPED_TRACE(name);
        Treiber t;
        ASSERT_TRUE(t.oeffne(fach, name));
        EXPECT_EQ(t.bild(), "p_149_1_1");
        EXPECT_EQ(symbol(t, 8), "r");
        EXPECT_EQ(optionssymbol(t, 1), "r");
        // The button caption ends in blanks that leave room for the letter, which optionssymbol
        // reads separately. Trimming the expected text would break the comparison.
        EXPECT_EQ(t.fenster().optionsbutton(1)->GetText(), "nach    ");
        EXPECT_EQ(t.fenster().optionsbutton(2)->GetText(), "nach R");
        // With option 3 the resistivity turns from result into third input, so the letter has to
        // move from row 8 to row 3 and disappear from its old place.
        t.option(3);
        EXPECT_EQ(t.bild(), "p_149_2");
        EXPECT_EQ(symbol(t, 3), "r");
        EXPECT_EQ(symbol(t, 8), "");
    }
}

// The elementary charge is a constant that the program fills into row 2, so a case supplies just
// row 1. Option 1 multiplies by it and option 2 divides by it.
TEST(ElektrischesFeld, LadungMitElementarladung)
{
    // The long result shows which constant is used: 1e-10 / 1,602177e-19 = 624150764,87, the
    // quotient of the seven-digit value shown in the box. A constant with more digits would change
    // the last places.
    pruefe_faelle({
        {physik,
         ladung,
         1,
         {"1"},
         "1,602177e-019",
         true,
         2,
         2,
         {{8, "Q - elektrische Ladung ( C )"},
          {1, "N - Anzahl der Teilchen"},
          {2, "e - Elementarladung ( C )"}},
         {{2, "1,602177e-019"}}},
        {physik, ladung, 1, {"0"}, "0,00"},
        {physik,
         ladung,
         2,
         {"1"},
         "6,241508e+018",
         true,
         2,
         2,
         {{8, "N - Anzahl der Teilchen"}},
         {{2, "1,602177e-019"}}},
        {physik, ladung, 2, {"1e-10"}, "624150764,87"},
        {physik, ladung, 2, {"-1e-10"}, "-624150764,87"},
    });
    // A window opened without typing: the constant is already there and locked, yet the result
    // stays empty because row 1 has no input. Changing the option must put the constant back into
    // the same locked row.
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, ladung));
    EXPECT_TRUE(t.fenster().parameterbox(2)->GetReadOnly());
    EXPECT_EQ(t.text(2), "1,602177e-019");
    EXPECT_EQ(t.ergebnis(), "");
    t.option(2);
    EXPECT_TRUE(t.fenster().parameterbox(2)->GetReadOnly());
    EXPECT_EQ(t.text(2), "1,602177e-019");
}

// Checks F = Q1 * Q2 / (4 * pi * epsilon 0 * epsilon r * r²) and its four rearrangements. With all
// inputs 1 the force is 8987551602,24, a charge is the reciprocal 1,112650e-010 and the distance
// is the square root 94802,70. Under option 5 a negative input in row 5 makes the radicand
// negative, which gives undefiniert instead of "keine Lösung".
TEST(ElektrischesFeld, CoulombschesGesetz)
{
    // rows 1 and 2 hold pi and epsilon 0; the four inputs are rows 3 to 6
    pruefe_faelle({
        {physik,
         coulomb,
         1,
         {"", "", "1", "1", "1", "1"},
         "8987551602,24",
         true,
         2,
         2,
         {{1, "   - Pi"},
          {2, "  o - elektrische Feldkonstante ( As/ Vm )"},
          {3, "  r - Dielektrizitätszahl"},
          {4, "Q1 - elektrische Ladung 1 ( C )"},
          {5, "Q2 - elektrische Ladung 2 ( C )"},
          {6, "r - Abstand der Punktladung ( m )"},
          {8, "F - Kraft ( N )"}},
         {{1, pi_text}, {2, eps0_text}}},
        {physik, coulomb, 1, {"", "", "1", "1", "-1", "1"}, "-8987551602,24"},
        {physik, coulomb, 1, {"", "", "1", "0,01", "0,01", "10000000"}, "8,987552e-009"},
        {physik, coulomb, 1, {"", "", "1", "1", "1", "0"}, "keine Lösung"},
        {physik,
         coulomb,
         2,
         {"", "", "1", "1", "1", "1"},
         "1,112650e-010",
         true,
         2,
         2,
         {{4, "F - Kraft ( N )"},
          {5, "r - Abstand der Punktladung ( m )"},
          {6, "Q2 - elektrische Ladung 2 ( C )"}}},
        {physik,
         coulomb,
         3,
         {"", "", "1", "1", "1", "1"},
         "1,112650e-010",
         true,
         2,
         2,
         {{6, "Q1 - elektrische Ladung 1 ( C )"}, {8, "Q2 - elektrische Ladung 2 ( C )"}}},
        {physik,
         coulomb,
         4,
         {"", "", "1", "1", "1", "1"},
         "8987551602,24",
         true,
         2,
         2,
         {{3, "Q2 - elektrische Ladung 2 ( C )"}, {5, "F - Kraft ( N )"}, {8, "  r - Dielektrizitätszahl"}}},
        {physik, coulomb, 4, {"", "", "1", "1", "0", "1"}, "keine Lösung"},
        {physik, coulomb, 5, {"", "", "1", "1", "1", "1"}, "94802,70", true, 2, 2, {{6, "F - Kraft ( N )"}}},
        {physik, coulomb, 5, {"", "", "1", "1", "-1", "1"}, undefiniert},
    });
    // The table compares captions and numbers; the button captions, the picture and the letters
    // need a window of their own.
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, coulomb));
    // epsilon r: the letter, then its index
    EXPECT_EQ(optionen(t), (std::vector<std::string>{"nach F", "nach Q1", "nach Q2", "nach εr", "nach r"}));
    EXPECT_EQ(t.fenster().optionsbutton(5)->GetText(), "nach r");
    // Solving for epsilon r turns row 3 into Q2 and moves the letter to the result row. The two
    // constants stay in rows 1 and 2 and must be filled in again after the change of option.
    t.option(4);
    EXPECT_EQ(t.bild(), "p_151_1_2");
    EXPECT_EQ(symbol(t, 3), ""); // Q2, no letter after the reset
    EXPECT_EQ(symbol(t, 8), "e");
    EXPECT_EQ(t.text(1), pi_text);
    EXPECT_EQ(t.text(2), eps0_text);
}

// Two quotients with the same result quantity: force by charge (10 / 4 = 2,50) and voltage by
// distance (230 / 0,5 = 460,00). Each is run through its three options.
TEST(ElektrischesFeld, Feldstaerke)
{
    // A negative sign in either operand has to reach the result: -230 / 0,5 and 230 / -0,5 both
    // give -460,00.
    pruefe_faelle({
        {physik,
         feld_kraft,
         1,
         {"10", "4"},
         "2,50",
         true,
         2,
         2,
         {{8, "E - elektrische Feldstärke ( V/ m )"},
          {1, "F - Kraft ( N )"},
          {2, "Q - elektrische Ladung ( C )"}}},
        {physik, feld_kraft, 1, {"-10", "4"}, "-2,50"},
        {physik, feld_kraft, 1, {"10", "0"}, "keine Lösung"},
        {physik, feld_kraft, 1, {"0", "0"}, undefiniert},
        {physik, feld_kraft, 2, {"0", "5"}, "0,00"},
        {physik, feld_kraft, 2, {"1e+5", "1e+5"}, "1,000000e+010"},
        {physik, feld_kraft, 2, {"-1e+5", "1e+5"}, "-10000000000,00"},
        {physik,
         feld_kraft,
         3,
         {"1", "1e+9"},
         "1,000000e-009",
         true,
         2,
         2,
         {{8, "Q - elektrische Ladung ( C )"}}},
        {physik, feld_kraft, 3, {"3", "0"}, "keine Lösung"},
        {physik,
         feld_spannung,
         1,
         {"230", "0,5"},
         "460,00",
         true,
         2,
         2,
         {{8, "E - elektrische Feldstärke ( V/ m )"}, {2, "s - Abstand in dem die Spannung besteht ( m )"}}},
        {physik, feld_spannung, 1, {"-230", "0,5"}, "-460,00"},
        {physik, feld_spannung, 1, {"230", "-0,5"}, "-460,00"},
        {physik,
         feld_spannung,
         2,
         {"1e+5", "1e+5"},
         "1,000000e+010",
         true,
         2,
         2,
         {{8, "U - elektrische Spannung ( V )"}}},
        {physik, feld_spannung, 3, {"1", "1e+9"}, "1,000000e-009"},
        {physik, feld_spannung, 3, {"0", "0"}, undefiniert},
    });
}

// Checks D = epsilon 0 * epsilon r * E. Unlike in the Coulomb formula, the constant changes its
// row here: it is row 1 under option 1 and row 2 under options 2 and 3, so the empty input in each
// case moves with it.
TEST(ElektrischesFeld, Flussdichte)
{
    const std::string eps0 = "  o - elektrische Feldkonstante ( As/ Vm )";
    const std::string epsr = "  r - Dielektrizitätszahl";
    // The product for 4 and 10000000 is about 0,000354. Two decimals show it as 0,00, and the
    // repeated case with ten decimals shows that the value itself is kept. In the last case the
    // cut happens to the input: 0,0000177 becomes 0,00, so the result is 0,00 where the typed
    // number would give about 2 million.
    pruefe_faelle({
        {physik,
         flussdichte,
         1,
         {"", "1", "1"},
         eps0_text,
         true,
         2,
         2,
         {{8, "D - elektrische Flussdichte ( C/ m² )"},
          {1, eps0},
          {2, epsr},
          {3, "E - elektrische Feldstärke ( V/ m )"}},
         {{1, eps0_text}}},
        {physik, flussdichte, 1, {"", "4", "10000000"}, "0,00"},
        {physik, flussdichte, 1, {"", "4", "10000000"}, "0,0003541675", true, 10},
        {physik,
         flussdichte,
         2,
         {"2", "", "1e+11"},
         "2,26",
         true,
         2,
         2,
         {{1, "D - elektrische Flussdichte ( C/ m² )"}, {2, eps0}, {8, epsr}},
         {{2, eps0_text}}},
        {physik, flussdichte, 2, {"1", "", "0"}, "keine Lösung"},
        {physik,
         flussdichte,
         3,
         {"1", "", "1"},
         "1,129409e+011",
         true,
         2,
         2,
         {{2, eps0}, {3, epsr}, {8, "E - elektrische Feldstärke ( V/ m )"}},
         {{2, eps0_text}}},
        {physik, flussdichte, 3, {"0", "", "0"}, undefiniert},
        // the input decimals leave 0,00 of a small flux density, which then reads 0
        {physik, flussdichte, 2, {"0,0000177", "", "1"}, "0,00", true, 2, 2, {}, {{1, "0,00"}}},
    });
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, flussdichte));
    EXPECT_EQ(optionen(t), (std::vector<std::string>{"nach D", "nach εr", "nach E"}));
    EXPECT_TRUE(t.fenster().parameterbox(1)->GetReadOnly());
    // The lock has to travel with the constant. If row 1 stayed read-only under option 2, the user
    // could not enter the flux density that now belongs there.
    t.option(2);
    EXPECT_EQ(t.bild(), "p_154_1_1");
    EXPECT_FALSE(t.fenster().parameterbox(1)->GetReadOnly());
    EXPECT_TRUE(t.fenster().parameterbox(2)->GetReadOnly());
    EXPECT_EQ(symbol(t, 8), "e");
}

// The flux is a product (2 * 3 = 6,00), the potential a quotient (12 / 3 = 4,00); each is also
// solved for its other two quantities.
TEST(ElektrischesFeld, FlussUndPotential)
{
    // Two neighbouring cases enclose the lower limit of the plain format: 1 / 100000000 = 1e-8 is
    // still written as 0,00, while 0,1 / 100000000 = 1e-9 appears as 1,000000e-009.
    pruefe_faelle({
        {physik,
         fluss,
         1,
         {"2", "3"},
         "6,00",
         true,
         2,
         2,
         {{8, "   - elektrischer Fluss ( C )"},
          {1, "D - elektrische Flussdichte ( C/ m² )"},
          {2, "A - Fläche ( m² )"}}},
        {physik, fluss, 2, {"6", "3"}, "2,00", true, 2, 2, {{1, "   - elektrischer Fluss ( C )"}}},
        {physik, fluss, 3, {"1", "3"}, "0,33", true, 2, 2, {{8, "A - Fläche ( m² )"}}},
        {physik, fluss, 1, {"100000", "100000"}, "1,000000e+010"},
        {physik, fluss, 2, {"1", "0"}, "keine Lösung"},
        {physik, fluss, 3, {"0", "0"}, undefiniert},
        {physik,
         potential,
         1,
         {"12", "3"},
         "4,00",
         true,
         2,
         2,
         {{8, "   - elektrisches Potential ( V )"},
          {1, "W - Verschiebungsarbeit an einer Ladung ( J )"},
          {2, "Q - elektrische Ladung ( C )"}}},
        {physik, potential, 1, {"1", "3"}, "0,33"},
        {physik, potential, 1, {"0", "7"}, "0,00"},
        {physik, potential, 2, {"-5", "2"}, "-10,00", true, 2, 2, {{1, "   - elektrisches Potential ( V )"}}},
        {physik, potential, 2, {"100000", "100000"}, "1,000000e+010"},
        {physik, potential, 1, {"1", "100000000"}, "0,00"},
        {physik, potential, 1, {"0,1", "100000000"}, "1,000000e-009"},
        {physik,
         potential,
         3,
         {"5", "0"},
         "keine Lösung",
         true,
         2,
         2,
         {{2, "   - elektrisches Potential ( V )"}, {8, "Q - elektrische Ladung ( C )"}}},
    });
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, potential));
    // The letter is expected both on the button that solves for the potential and in the result
    // row, because option 1 is active after opening.
    EXPECT_EQ(optionssymbol(t, 1), "j");
    EXPECT_EQ(symbol(t, 8), "j");
    // a formula with a Symbol letter writes its labels once after a reset
    t.fenster().parameterlabel(1)->SetText("x");
    // Typing starts a calculation, and the marker "x" must survive it: the captions were written
    // after opening and are not written again until the next reset.
    t.tippe(1, "4");
    EXPECT_EQ(t.beschriftung(1), "x");
    // The change of option is such a reset. The letter moves to row 1, and the result row gets the
    // caption of the work.
    t.option(2);
    EXPECT_EQ(symbol(t, 1), "j");
    EXPECT_EQ(symbol(t, 8), "");
    EXPECT_EQ(t.beschriftung(8), "W - Verschiebungsarbeit an einer Ladung ( J )");
}

// The opposite of the marker check for the potential: this formula has no separate letter, so the
// calculation started by typing writes the captions again and replaces the "x".
TEST(Gleichstrom, OhneSymbolWerdenBeschriftungenJedesMalGeschrieben)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, spannung));
    t.fenster().parameterlabel(1)->SetText("x");
    t.tippe(1, "4");
    EXPECT_EQ(t.beschriftung(1), "W - elektrische Arbeit ( J )");
}
