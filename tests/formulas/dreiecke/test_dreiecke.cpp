/*
 * Checks the altitudes, medians and angle bisectors of a triangle through the main window. The
 * tables for pruefe_faelle take one triangle, mostly 3, 4, 5, forward to the derived length and
 * then feed that length back to recover each side. Tests with their own Treiber follow what a
 * table row cannot show: pictures, option texts, Greek letters and the sign choice across changes
 * of option. Where a length is fed back rounded, the expected side carries that rounding.
 */
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string hoehen = "Dreiecke - Höhen im Dreieck (gegeben:2 Seiten,1 Seitenhöhe)";
const std::string seitenhalbierende = "Dreiecke - Seitenhalbierende (gegeben: 3 Seiten)";
const std::string winkelhalbierende = "Dreiecke - Winkelhalbierende (gegeben: 3 Seiten)";

// The gap after W is filled by a separate label with the Greek index, so the same text fits all
// three bisectors.
const std::string w_zeile = "W   - Winkelhalbierende ( cm )";

} // namespace

// All four options rearrange a·ha = b·hb, twice the area written in two ways. With a = 6, b = 4
// and hb = 3 the product is 12 and ha = 12/6 = 2. A side of 0 in the divisor has no solution, and
// a missing third value leaves the result empty. Option 3 asks for no decimals and so expects "6"
// without a comma.
TEST(Dreiecke, HoehenImDreieck)
{
    pruefe_faelle({
        {mathematik,
         hoehen,
         1,
         {"6", "4", "3"},
         "2,00",
         true,
         2,
         2,
         {{1, "a - Seitenlänge ( cm )"},
          {2, "b - Seitenlänge ( cm )"},
          {3, "hb - Höhe ( cm )"},
          {8, "ha - Höhe ( cm )"}}},
        {mathematik,
         hoehen,
         2,
         {"6", "4", "2"},
         "3,00",
         true,
         2,
         2,
         {{3, "ha - Höhe ( cm )"}, {8, "hb - Höhe ( cm )"}}},
        {mathematik,
         hoehen,
         3,
         {"2,5", "5", "3"},
         "6",
         true,
         0,
         2,
         {{1, "ha - Höhe ( cm )"}, {8, "a - Seitenlänge ( cm )"}}},
        {mathematik, hoehen, 4, {"2", "3", "6"}, "4,00", true, 2, 2, {{3, "a - Seitenlänge ( cm )"}}},
        {mathematik, hoehen, 1, {"0", "4", "3"}, "keine Lösung"},
        {mathematik, hoehen, 1, {"6", "4"}, ""},
    });
}

// For 3, 4, 5 the median is sa = ½·√(2·(16 + 25) − 9) = ½·√73 = 4,272. Going back, a = √(82 − 73)
// = 3. Sides 10, 1, 1 form no triangle: 2·(1 + 1) − 100 is negative, so the root is undefiniert.
TEST(Dreiecke, Seitenhalbierende)
{
    // The box order is not the same for every option. Options 2 to 4 put the median in the place
    // of the side sought, whereas option 8 asks for b, a, sb and option 11 for c, b, sc. The
    // captions in the rows pin this down, since swapped values would still give a number.
    pruefe_faelle({
        {mathematik,
         seitenhalbierende,
         1,
         {"3", "4", "5"},
         "4,27",
         true,
         2,
         2,
         {{8, "sa - Seitenhalbierende ( cm )"}}},
        {mathematik,
         seitenhalbierende,
         5,
         {"3", "4", "5"},
         "3,61",
         true,
         2,
         2,
         {{8, "sb - Seitenhalbierende ( cm )"}}},
        {mathematik, seitenhalbierende, 9, {"3", "4", "5"}, "2,50"},
        {mathematik,
         seitenhalbierende,
         2,
         {"4,272", "4", "5"},
         "3,00",
         true,
         2,
         3,
         {{1, "sa - Seitenhalbierende ( cm )"}, {8, "a - Seitenlänge ( cm )"}}},
        {mathematik,
         seitenhalbierende,
         3,
         {"3", "4,272", "5"},
         "4,00",
         true,
         2,
         3,
         {{2, "sa - Seitenhalbierende ( cm )"}}},
        {mathematik,
         seitenhalbierende,
         4,
         {"3", "4", "4,272"},
         "5,00",
         true,
         2,
         3,
         {{3, "sa - Seitenhalbierende ( cm )"}}},
        {mathematik, seitenhalbierende, 6, {"3", "3,6056", "5"}, "4,00", true, 2, 4},
        {mathematik, seitenhalbierende, 7, {"3,6056", "4", "5"}, "3,00", true, 2, 4},
        {mathematik,
         seitenhalbierende,
         8,
         {"4", "3", "3,6056"},
         "5,00",
         true,
         2,
         4,
         {{1, "b - Seitenlänge ( cm )"},
          {2, "a - Seitenlänge ( cm )"},
          {3, "sb - Seitenhalbierende ( cm )"}}},
        {mathematik, seitenhalbierende, 10, {"3", "4", "2,5"}, "5,00"},
        {mathematik,
         seitenhalbierende,
         11,
         {"5", "4", "2,5"},
         "3,00",
         true,
         2,
         2,
         {{1, "c - Seitenlänge ( cm )"}, {2, "b - Seitenlänge ( cm )"}}},
        {mathematik, seitenhalbierende, 12, {"5", "3", "2,5"}, "4,00"},
        {mathematik, seitenhalbierende, 1, {"10", "1", "1"}, undefiniert},
    });
}

// Quadrate jenseits des double-Bereichs, ob zu groß oder zu klein, verfälschen die Wurzel nicht.
TEST(Dreiecke, SeitenhalbierendeOhneUeberUndUnterlauf)
{
    // The digits are those of the ordinary triangle, 4,272, 5 and 4, so a wrong scale shows in the
    // exponent and a lost square in the digits.
    pruefe_faelle({
        {mathematik, seitenhalbierende, 1, {"3e+200", "4e+200", "5e+200"}, "4,272002e+200"},
        {mathematik, seitenhalbierende, 10, {"3e-200", "4e-200", "2,5e-200"}, "5,000000e-200"},
        {mathematik, seitenhalbierende, 12, {"5e+200", "3e+200", "2,5e+200"}, "4,000000e+200"},
    });
}

TEST(Dreiecke, SeitenhalbierendeOptionenUndBild)
{
    Treiber t;
    // Option 13 comes after the twelve calculations and shows a picture only, so captions 1 and 8
    // must be empty.
    ASSERT_TRUE(bereite_vor(t, {mathematik, seitenhalbierende, 13, {}, ""}));
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(gezeigtes_bild(f), "m_42_bild");
    EXPECT_EQ(t.beschriftung(1), "");
    EXPECT_EQ(t.beschriftung(8), "");
    EXPECT_EQ(f.optionsbutton(1)->GetText(), "nach sa");
    EXPECT_EQ(f.optionsbutton(8)->GetText(), "sb nach c");
    EXPECT_EQ(f.optionsbutton(12)->GetText(), "sc nach b");
    EXPECT_EQ(f.optionsbutton(13)->GetText(), "Bild");
    t.option(11);
    EXPECT_EQ(gezeigtes_bild(f), "m_43_1_2");
}

// The bisector is 2/(b + c)·√(b·c·s·(s − a)), here 2/9·√(4·5·6·3) = 4,216. The half perimeter s is
// typed by the user and not worked out from the sides; option 7 supplies it. With s = 2 the factor
// s − a is -1 and the root undefiniert.
TEST(Dreiecke, Winkelhalbierende)
{
    // The way back needs no s: a = ±(b + c)·√(1 − W²/(b·c)), so box 4 loses its caption. From the
    // rounded 4,22 this gives 9·0,331 = 2,98 and not 3,00.
    pruefe_faelle({
        {mathematik,
         winkelhalbierende,
         7,
         {"3", "4", "5"},
         "6,00",
         true,
         2,
         2,
         {{4, ""}, {8, "s - halber Umfang ( cm )"}}},
        {mathematik,
         winkelhalbierende,
         1,
         {"3", "4", "5", "6"},
         "4,22",
         true,
         2,
         2,
         {{4, "s - halber Umfang ( cm )"}, {8, w_zeile}}},
        {mathematik, winkelhalbierende, 3, {"3", "4", "5", "6"}, "3,35"},
        {mathematik, winkelhalbierende, 5, {"3", "4", "5", "6"}, "2,42"},
        {mathematik, winkelhalbierende, 1, {"3", "4", "5"}, ""}, // s still empty
        {mathematik, winkelhalbierende, 1, {"3", "4", "5", "2"}, undefiniert},
        {mathematik,
         winkelhalbierende,
         2,
         {"4,22", "4", "5"},
         "2,98",
         true,
         2,
         2,
         {{1, w_zeile}, {4, ""}, {8, "a - Seitenlänge ( cm )"}}},
        {mathematik, winkelhalbierende, 2, {"4,22", "4", "5"}, "-2,98", false},
        {mathematik, winkelhalbierende, 4, {"3", "3,35", "5"}, "4,01", true, 2, 2, {{2, w_zeile}}},
        {mathematik, winkelhalbierende, 6, {"3", "4", "2,42"}, "-5,01", false, 2, 2, {{3, w_zeile}}},
    });
}

TEST(Dreiecke, WinkelhalbierendeGriechischerIndexUndVorzeichen)
{
    Treiber t;
    ASSERT_TRUE(bereite_vor(t, {mathematik, winkelhalbierende, 1, {"3", "4", "5", "6"}, ""}));
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(f.label_symbol_ergebnis->GetDisplayText(), "α");
    EXPECT_TRUE(f.label_symbol_ergebnis->GetVisible());
    // The Greek index must stand right after the W in the result row, not at the start of the
    // caption.
    EXPECT_TRUE(buchstabe_hinter_erstem_wort(t, 8));
    EXPECT_EQ(f.optionsbutton(1)->GetText(), "nach W   ");
    EXPECT_EQ(f.optionssymbol(5)->GetDisplayText(), "γ");
    EXPECT_EQ(f.optionsbutton(7)->GetText(), "s entspricht");
    EXPECT_FALSE(f.optb_vorzeichen_plus->GetVisible());

    t.option(2);
    EXPECT_TRUE(f.optb_vorzeichen_plus->GetVisible());
    EXPECT_EQ(f.symbollabel(1)->GetDisplayText(), "α");
    t.tippe(1, "4,22");
    t.tippe(2, "4");
    t.tippe(3, "5");
    // The sign is switched with all boxes filled, so the click alone has to bring the new result.
    t.vorzeichen(false);
    EXPECT_EQ(t.ergebnis(), "-2,98");
    // Leaving option 2 and coming back must restore plus and empty the boxes; otherwise the next
    // input would be calculated with the old minus.
    t.option(4);
    t.option(2);
    EXPECT_TRUE(f.vorzeichen_plus);
    EXPECT_EQ(t.text(1), "");

    t.option(8);
    EXPECT_EQ(gezeigtes_bild(f), "m_46_bild");
    EXPECT_FALSE(f.optb_vorzeichen_plus->GetVisible());
    EXPECT_EQ(t.beschriftung(1), "");
    EXPECT_EQ(t.beschriftung(8), "");
}

// Four lengths are multiplied under the root, so 1e100 is already enough to leave the range of a
// double: the product is 3,6e402, or 3,6e-398 for the small triangle, though single squares would
// still fit.
TEST(Winkelhalbierende, DreiSeitenOhneUeberlauf)
{
    const std::string halbierende = "Dreiecke - Winkelhalbierende (gegeben: 3 Seiten)";
    pruefe_faelle({
        {mathematik, halbierende, 1, {"3e+100", "4e+100", "5e+100", "6e+100"}, "4,216370e+100"},
        {mathematik, halbierende, 1, {"3e-100", "4e-100", "5e-100", "6e-100"}, "4,216370e-100"},
    });
}
