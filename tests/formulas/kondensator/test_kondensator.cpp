// Elektrizitätslehre - Kondensator, driven through the main window as a user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kapazitaet = "Elektrizitätslehre - Kondensator - Kapazität (Kondensator)";
const std::string feldstaerke = "Elektrizitätslehre - Kondensator - elektrische Feldstärke";
const std::string platten = "Elektrizitätslehre - Kondensator - Kapazität (Plattenkondensator)";
const std::string energie = "Elektrizitätslehre - Kondensator - Energie des elektrischen Feldes";

// Compared as text, so the decimal comma and the three-digit exponent both count. The string also
// serves as an expected result: with 1 in the other rows the formula gives back the constant
// itself.
const std::string eps0_text = "8,854188e-012";
// The two leading blanks leave room for the Greek letter, which sits in a separate symbol label.
const std::string eps0 = "  o - elektrische Feldkonstante ( As/ Vm )";
const std::string epsr = "  r - Dielektrizitätszahl";

} // namespace

TEST(Kondensator, Kapazitaet)
{
    // Option 1 is charge over voltage, 1 / 2 = 0,50; option 2 multiplies, 0,5 * 230 = 115; option
    // 3 divides charge by capacitance. The pair 0,001 and 10 gives 0,0001 and runs twice, because
    // two result decimals show 0,00 and four show the value. Zero divisors come in two kinds: 6 /
    // 0 is "keine Lösung", 0 / 0 is undefiniert.
    pruefe_faelle({
        {physik,
         kapazitaet,
         1,
         {"1", "2"},
         "0,50",
         true,
         2,
         2,
         {{8, "C - Kapazität ( F )"},
          {1, "Q - elektrische Ladung ( C )"},
          {2, "U - elektrische Spannung ( V )"}}},
        {physik, kapazitaet, 1, {"0,001", "10"}, "0,00", true, 2, 3},
        {physik, kapazitaet, 1, {"0,001", "10"}, "0,0001", true, 4, 3},
        {physik, kapazitaet, 2, {"0,5", "230"}, "115,00", true, 2, 2, {{1, "C - Kapazität ( F )"}}},
        {physik,
         kapazitaet,
         3,
         {"6", "0"},
         "keine Lösung",
         true,
         2,
         2,
         {{1, "Q - elektrische Ladung ( C )"},
          {2, "C - Kapazität ( F )"},
          {8, "U - elektrische Spannung ( V )"}}},
        {physik, kapazitaet, 3, {"0", "0"}, undefiniert},
        {physik, kapazitaet, 2, {"-2", "3"}, "-6,00"},
    });
}

TEST(Kondensator, Feldstaerke)
{
    // 0,5 / 100000000 = 5e-9 is expected in exponent form although two result decimals are set,
    // while the larger 0,0001 of the capacitance test is shown as 0,00.
    pruefe_faelle({
        {physik,
         feldstaerke,
         1,
         {"230", "0,01"},
         "23000,00",
         true,
         2,
         2,
         {{8, "E - elektrische Feldstärke ( V/ m )"},
          {1, "U - elektrische Spannung ( V )"},
          {2, "d - Abstand der Platten ( m )"}}},
        {physik,
         feldstaerke,
         2,
         {"1000000", "0,05"},
         "50000,00",
         true,
         2,
         2,
         {{8, "U - elektrische Spannung ( V )"}}},
        {physik,
         feldstaerke,
         3,
         {"0,5", "100000000"},
         "5,000000e-009",
         true,
         2,
         2,
         {{2, "E - elektrische Feldstärke ( V/ m )"}, {8, "d - Abstand der Platten ( m )"}}},
        {physik, feldstaerke, 1, {"230", "0"}, "keine Lösung"},
    });
}

TEST(Kondensator, Plattenkondensator)
{
    // The empty input holds the place of the fixed constant, so that the inputs after it keep
    // their row numbers: row 3 in options 1 and 3, row 1 in options 2 and 4. Option 1 gives 1e-9 *
    // 0,001 / 8,854188e-12 = 0,11. Option 2 gives 8,854188e-12 * 1000 * 2 / 0,1 = 1,77e-7, hence
    // 0,00 at two decimals and 0,00000018 at eight.
    pruefe_faelle({
        {physik,
         platten,
         1,
         {"1e-9", "0,001", "", "1"},
         "0,11",
         true,
         2,
         3,
         {{1, "C - Kapazität ( F )"},
          {2, "d - Abstand der Platten ( m )"},
          {3, eps0},
          {4, "A - Fläche ( m² )"},
          {8, epsr}},
         {{3, eps0_text}}},
        {physik, platten, 1, {"1", "1", "", "0"}, "keine Lösung"},
        {physik,
         platten,
         2,
         {"", "1", "1", "1"},
         eps0_text,
         true,
         2,
         2,
         {{1, eps0},
          {2, epsr},
          {3, "A - Fläche ( m² )"},
          {4, "d - Abstand der Platten ( m )"},
          {8, "C - Kapazität ( F )"}},
         {{1, eps0_text}}},
        {physik, platten, 2, {"", "1000", "2", "0,1"}, "0,00"},
        {physik, platten, 2, {"", "1000", "2", "0,1"}, "0,00000018", true, 8},
        {physik, platten, 2, {"", "1", "0", "0"}, undefiniert},
        {physik,
         platten,
         3,
         {"1", "1", "", "1"},
         "1,129409e+011",
         true,
         2,
         2,
         {{3, eps0}, {4, epsr}, {8, "A - Fläche ( m² )"}},
         {{3, eps0_text}}},
        {physik, platten, 3, {"1", "1", "", "0"}, "keine Lösung"},
        {physik,
         platten,
         4,
         {"", "1", "1", "1"},
         eps0_text,
         true,
         2,
         2,
         {{4, "C - Kapazität ( F )"}, {8, "d - Abstand der Platten ( m )"}}},
    });
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, platten));
    EXPECT_EQ(t.bild(), "p_159_1_1");
    EXPECT_EQ(optionen(t), (std::vector<std::string>{"nach εr", "nach C", "nach A", "nach d"})); // epsilon r
    EXPECT_TRUE(t.fenster().parameterbox(3)->GetReadOnly());
    EXPECT_EQ(t.fenster().symbollabel(8)->GetText(), "e");
    // Option 2 moves the constant from row 3 to row 1. Text and read-only flag have to move
    // together, and row 3 must come out empty and editable because it now takes the area.
    t.option(2);
    // The picture id does not follow the option number: option 1 shows p_159_1_1 and option 2
    // shows p_159_1.
    EXPECT_EQ(t.bild(), "p_159_1");
    EXPECT_TRUE(t.fenster().parameterbox(1)->GetReadOnly());
    EXPECT_FALSE(t.fenster().parameterbox(3)->GetReadOnly());
    EXPECT_EQ(t.text(3), "");
    EXPECT_EQ(t.text(1), eps0_text);
}

TEST(Kondensator, EnergieDesFeldes)
{
    const std::string e = "E - Energie des elektrischen Feldes ( Ws )";
    // E = C * U² / 2, so 2 * 9 / 2 = 9. The square drops the sign of the voltage, which is why 3
    // and -3 give the same capacitance. Option 3 takes a root, sqrt(2 * 9 / 2) = 3, so a negative
    // energy is undefiniert there, while option 1 happily returns -9,00 for a negative
    // capacitance.
    pruefe_faelle({
        {physik,
         energie,
         1,
         {"2", "3"},
         "9,00",
         true,
         2,
         2,
         {{8, e}, {1, "C - Kapazität ( F )"}, {2, "U - elektrische Spannung ( V )"}}},
        {physik, energie, 2, {"9", "3"}, "2,00", true, 2, 2, {{1, e}, {8, "C - Kapazität ( F )"}}},
        {physik, energie, 2, {"9", "-3"}, "2,00"},
        {physik, energie, 3, {"9", "2"}, "3,00", true, 2, 2, {{1, e}, {2, "C - Kapazität ( F )"}}},
        {physik, energie, 3, {"-9", "2"}, undefiniert},
        {physik, energie, 1, {"-2", "3"}, "-9,00"},
        {physik, energie, 2, {"9", "0"}, "keine Lösung"},
        {physik, energie, 3, {"0", "0"}, undefiniert},
    });
}
