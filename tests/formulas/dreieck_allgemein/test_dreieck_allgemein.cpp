/*
 * Checks seven formulas for the general triangle by filling in the rows of the main window and
 * comparing result, captions and pictures. Most tests hand a table of cases to pruefe_faelle,
 * where a case names formula, option, inputs and expected text, and may add the sign choice,
 * decimals and captions by row, with row 8 as the result row. Tests that follow a sequence of
 * clicks build their own Treiber, prepare it with bereite_vor and then read the window directly.
 * That preparation comes first and is asserted, because the later checks depend on the chosen
 * formula and option.
 */
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// This formula and the next share one relation, A = g * h / 2. They differ in the order of options
// and rows, so a change to one usually needs the matching change to the other.
const std::string grundseite_hoehe = "Dreieck allgemein - Fläche (gegeben: Grundseite, Höhe)";
const std::string hoehe = "Dreieck allgemein - Höhe (gegeben: Fläche, Grundseite)";
const std::string zwei_seiten_winkel = "Dreieck allgemein - Fläche (gegeben: 2 Seiten, 1 Winkel)";
const std::string umfang = "Dreieck allgemein - Umfang (gegeben: 3 Seiten)";
const std::string drei_seiten = "Dreieck allgemein - Fläche (gegeben: 3 Seiten)";
const std::string umkreisradius = "Dreieck allgemein - Umkreisradius (gegeben: 3 Seiten, Fläche)";
const std::string hoehen_umkreis = "Dreieck allgemein - Höhen (gegeben: 2 Seiten, Umkreisradius)";

const std::string flaeche = "A - Fläche ( cm² )";
// The leading blanks leave room for a Greek letter, which the window keeps in a symbol label of
// its own. The caption alone therefore never tells which angle is meant.
const std::string winkel = "   - Winkel ( ° Grad )";
const std::string grad_in_bogenmass = "Parameter  Winkel wird von Grad in Bogenmaß umgerechnet !";
const std::string bogenmass_in_grad = "Ergebnis  Winkel wird von Bogenmaß in Grad umgerechnet !";

// An option and the picture it shows.
struct Bildoption
{
    std::string name;
    int option;
    // Expected picture identifier. The ending "_bild" marks an option that only shows a picture,
    // and the loop below relies on that ending.
    std::string kennung;
};

} // namespace

// Options 1 to 3 solve for area, base and height. Only two rows are used, so the caption of row 3
// has to be empty.
TEST(DreieckAllgemein, FlaecheAusGrundseiteUndHoehe)
{
    // 3 * 4 / 2 = 6, and backwards 2 * 10 / 4 = 5. A zero divisor gives two different texts: 20 /
    // 0 is "keine Lösung", 0 / 0 is undefiniert. A negative length is computed, not refused.
    // 100000 * 300000 / 2 is shown in scientific form with a three-digit exponent.
    pruefe_faelle({
        {mathematik,
         grundseite_hoehe,
         1,
         {"3", "4"},
         "6,00",
         true,
         2,
         2,
         {{1, "g - Grundseite ( cm )"}, {2, "h - Höhe ( cm )"}, {3, ""}, {8, flaeche}}},
        {mathematik, grundseite_hoehe, 2, {"10", "4"}, "5,00", true, 2, 2, {{8, "g - Grundseite ( cm )"}}},
        {mathematik, grundseite_hoehe, 3, {"7,5", "3"}, "5,00", true, 2, 2, {{8, "h - Höhe ( cm )"}}},
        {mathematik, grundseite_hoehe, 1, {"2,5", "4"}, "5,00"},
        {mathematik, grundseite_hoehe, 2, {"10", "0"}, "keine Lösung"},
        {mathematik, grundseite_hoehe, 2, {"0", "0"}, undefiniert},
        {mathematik, grundseite_hoehe, 1, {"-3", "4"}, "-6,00"},
        {mathematik, grundseite_hoehe, 1, {"100000", "300000"}, "1,500000e+010"},
        {mathematik, grundseite_hoehe, 1, {"3"}, ""},
        // The same relation under its second name, the height first.
        {mathematik,
         hoehe,
         1,
         {"7,5", "3"},
         "5,00",
         true,
         2,
         2,
         {{1, flaeche}, {2, "g - Grundseite ( cm )"}, {8, "h - Höhe ( cm )"}}},
        {mathematik, hoehe, 2, {"3", "4"}, "6,00", true, 2, 2, {{8, flaeche}}},
        {mathematik, hoehe, 3, {"10", "4"}, "5,00", true, 2, 2, {{8, "g - Grundseite ( cm )"}}},
    });
}

// The options come in three groups of four, one group per angle: first the area, then the two
// sides, then the angle. The angle row moves with the group: row 3 in option 1, row 2 in option 5,
// row 1 in option 9.
TEST(DreieckAllgemein, FlaecheAusZweiSeitenUndWinkel)
{
    // 4 * 5 * sin 90° / 2 = 10. Backwards, a side is 2 * 5 / (5 * sin 30°) = 4 and an angle is
    // asin(2 * 5 / (4 * 5)) = 30°. A side at 180° must give "keine Lösung", so the sine has to be
    // exactly zero there; the tiny rest left by a rounded pi would produce a huge finite side. The
    // ratio 22 / 20 lies outside the arcsine. The pair 0,45 and 0,46 bounds the tolerance at 1: a
    // rounding error passes, 0,92 / 0,9 does not.
    pruefe_faelle({
        {mathematik,
         zwei_seiten_winkel,
         1,
         {"4", "5", "90"},
         "10,00",
         true,
         2,
         2,
         {{1, "a - Seitenlänge ( cm )"}, {3, winkel}, {4, grad_in_bogenmass}, {8, flaeche}}},
        {mathematik,
         zwei_seiten_winkel,
         5,
         {"6", "90", "3"},
         "9,00",
         true,
         2,
         2,
         {{2, winkel}, {3, "c - Seitenlänge ( cm )"}, {4, grad_in_bogenmass}}},
        {mathematik, zwei_seiten_winkel, 9, {"90", "6", "3"}, "9,00", true, 2, 2, {{1, winkel}}},
        {mathematik, zwei_seiten_winkel, 1, {"4", "5", "0"}, "0,00"},
        {mathematik, zwei_seiten_winkel, 1, {"4", "5", "270"}, "-10,00"},
        {mathematik, zwei_seiten_winkel, 1, {"4", "5", "180"}, "0,00"},
        {mathematik, zwei_seiten_winkel, 1, {"4", "5", "360"}, "0,00"},
        {mathematik, zwei_seiten_winkel, 1, {"4", "5", "30,5"}, "5,08"},
        // Sides and angles from the area
        {mathematik,
         zwei_seiten_winkel,
         2,
         {"5", "5", "30"},
         "4,00",
         true,
         2,
         2,
         {{1, flaeche},
          {2, "b - Seitenlänge ( cm )"},
          {3, winkel},
          {4, grad_in_bogenmass},
          {8, "a - Seitenlänge ( cm )"}}},
        {mathematik, zwei_seiten_winkel, 3, {"5", "5", "30"}, "4,00"},
        {mathematik,
         zwei_seiten_winkel,
         4,
         {"5", "4", "5"},
         "30,00",
         true,
         2,
         2,
         {{3, "b - Seitenlänge ( cm )"}, {4, bogenmass_in_grad}, {8, winkel}}},
        {mathematik, zwei_seiten_winkel, 4, {"10", "4", "5"}, "90,00"},
        {mathematik, zwei_seiten_winkel, 4, {"11", "4", "5"}, "keine Lösung"},
        {mathematik, zwei_seiten_winkel, 4, {"5", "0", "5"}, "keine Lösung"},
        // 2 A / (a b) is 1 in decimals, a unit of the last place above 1 in binary
        {mathematik, zwei_seiten_winkel, 4, {"0,45", "3", "0,3"}, "90,00"},
        {mathematik, zwei_seiten_winkel, 4, {"0,46", "3", "0,3"}, "keine Lösung"},
        {mathematik, zwei_seiten_winkel, 6, {"6", "4", "90"}, "3,00"},
        {mathematik, zwei_seiten_winkel, 7, {"6", "3", "90"}, "4,00"},
        {mathematik, zwei_seiten_winkel, 8, {"6", "3", "4"}, "90,00"},
        {mathematik, zwei_seiten_winkel, 10, {"6", "3", "90"}, "4,00"},
        {mathematik, zwei_seiten_winkel, 11, {"6", "4", "90"}, "3,00"},
        {mathematik, zwei_seiten_winkel, 12, {"6", "3", "4"}, "90,00"},
        {mathematik, zwei_seiten_winkel, 2, {"5", "5", "210"}, "-4,00"},
        {mathematik, zwei_seiten_winkel, 2, {"5", "5", "180"}, "keine Lösung"},
        {mathematik, zwei_seiten_winkel, 2, {"5", "", "30"}, ""},
    });
}

// Captions and Greek letters are written when an option is chosen and stay untouched while the
// user types. The test proves this by planting a foreign caption.
TEST(DreieckAllgemein, WinkelzeileNurNachDemZuruecksetzen)
{
    Treiber t;
    ASSERT_TRUE(bereite_vor(t, {mathematik, zwei_seiten_winkel, 4, {"5", "4", "5"}, ""}));
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(gezeigtes_bild(f), "m_49_1_3");
    EXPECT_EQ(f.label_symbol_ergebnis->GetDisplayText(), "γ");
    // The flag is down once the rows have been written, which is the state in which typing must
    // leave the captions alone.
    EXPECT_FALSE(f.flag_beschriftung);
    // A caption written behind the formula's back stays: the Greek row is not rewritten while typing.
    f.label_ergebnis_2->SetText("x");
    // The new input triggers a calculation, yet the planted "x" survives in the result row, and
    // row 1 keeps its caption.
    t.tippe(1, "0");
    EXPECT_EQ(t.beschriftung(8), "x");
    EXPECT_EQ(t.beschriftung(1), flaeche);
    // The button text ends in blanks and the letter sits in the separate symbol label, so both
    // have to be checked to know what the user reads.
    EXPECT_EQ(f.optionsbutton(4)->GetText(), "A1 nach   ");
    EXPECT_EQ(f.optionssymbol(4)->GetDisplayText(), "γ");
    EXPECT_EQ(f.optionsbutton(9)->GetText(), "A3 nach A");
    EXPECT_EQ(f.optionsbutton(12)->GetText(), "A3 nach   ");
    EXPECT_EQ(f.optionssymbol(12)->GetDisplayText(), "α");
    t.option(13);
    EXPECT_EQ(gezeigtes_bild(f), "m_48_bild");
    EXPECT_EQ(t.beschriftung(4), "");
    // Coming back from the picture option must rebuild the hint in row 4 and the letter in row 3,
    // since the picture option cleared the rows.
    t.option(1);
    EXPECT_EQ(t.beschriftung(4), grad_in_bogenmass);
    EXPECT_EQ(f.symbollabel(3)->GetDisplayText(), "γ");
}

TEST(DreieckAllgemein, Umfang)
{
    // The perimeter takes the row of the side that is sought: row 1 in option 2, row 2 in option
    // 3, row 3 in option 4. The triangle inequality is not applied, so 10 - 4 - 7 = -1 is a valid
    // answer.
    pruefe_faelle({
        {mathematik, umfang, 1, {"3", "4", "5"}, "12,00", true, 2, 2, {{8, "u - Umfang ( cm )"}}},
        {mathematik, umfang, 2, {"10", "4", "7"}, "-1,00", true, 2, 2, {{1, "u - Umfang ( cm )"}}},
        {mathematik, umfang, 3, {"3", "12", "5"}, "4,00", true, 2, 2, {{2, "u - Umfang ( cm )"}}},
        {mathematik, umfang, 4, {"3", "4", "12"}, "5,00", true, 2, 2, {{8, "c - Seitenlänge ( cm )"}}},
        {mathematik, umfang, 1, {"3", "", "5"}, ""},
    });
}

// Heron's formula with the half perimeter s as an input of its own: A = sqrt(s * (s-a) * (s-b) *
// (s-c)). Option 5 computes s from the three sides.
TEST(DreieckAllgemein, FlaecheAusDreiSeiten)
{
    // sqrt(6 * 3 * 2 * 1) = 6. Nothing compares s with the sides: s = 5 for 3, 4, 5 makes one
    // factor zero and the area 0, and s = 3 for 4, 1, 1 makes the product -12, which is
    // undefiniert. A side is s - A² / (s * (s-b) * (s-c)), so 6 - 36/12 = 3. A large area drives
    // it negative, 6 - 100/12 = -2,33, and s = b leaves a zero divisor.
    pruefe_faelle({
        {mathematik,
         drei_seiten,
         1,
         {"6", "3", "4", "5"},
         "6,00",
         true,
         2,
         2,
         {{1, "s - halber Umfang ( cm )"}, {4, "c - Seitenlänge ( cm )"}, {8, flaeche}}},
        {mathematik, drei_seiten, 1, {"8", "5", "5", "6"}, "12,00"},
        {mathematik, drei_seiten, 1, {"5", "3", "4", "5"}, "0,00"},
        {mathematik, drei_seiten, 1, {"3", "4", "1", "1"}, undefiniert},
        {mathematik, drei_seiten, 1, {"6", "3", "4"}, ""},
        {mathematik,
         drei_seiten,
         2,
         {"6", "6", "4", "5"},
         "3,00",
         true,
         2,
         2,
         {{2, flaeche}, {3, "b - Seitenlänge ( cm )"}, {8, "a - Seitenlänge ( cm )"}}},
        {mathematik, drei_seiten, 3, {"6", "6", "3", "5"}, "4,00"},
        {mathematik, drei_seiten, 4, {"6", "6", "3", "4"}, "5,00"},
        {mathematik, drei_seiten, 2, {"6", "10", "4", "5"}, "-2,33"},
        {mathematik, drei_seiten, 2, {"4", "6", "4", "5"}, "keine Lösung"},
        {mathematik,
         drei_seiten,
         5,
         {"3", "4", "5"},
         "6,00",
         true,
         2,
         2,
         {{1, "a - Seitenlänge ( cm )"}, {4, ""}, {8, "s - halber Umfang ( cm )"}}},
        {mathematik, drei_seiten, 5, {"2,5", "3,5", "4"}, "5,00"},
    });
}

TEST(DreieckAllgemein, Umkreisradius)
{
    // r = a * b * c / (4 * A), so 60 / 24 = 2,5. A side comes from 4 * A * r divided by the other
    // two sides, 60 / 20 = 3. The last option divides by 4 * r. A zero area or a zero side in the
    // divisor gives "keine Lösung".
    pruefe_faelle({
        {mathematik,
         umkreisradius,
         1,
         {"3", "4", "5", "6"},
         "2,50",
         true,
         2,
         2,
         {{4, flaeche}, {8, "r - Umkreisradius ( cm )"}}},
        {mathematik, umkreisradius, 1, {"1", "1", "1", "1"}, "0,25"},
        {mathematik, umkreisradius, 1, {"3", "4", "5", "0"}, "keine Lösung"},
        {mathematik,
         umkreisradius,
         2,
         {"6", "2,5", "4", "5"},
         "3,00",
         true,
         2,
         2,
         {{1, flaeche}, {2, "r - Umkreisradius ( cm )"}, {8, "a - Seitenlänge ( cm )"}}},
        {mathematik, umkreisradius, 3, {"6", "2,5", "3", "5"}, "4,00"},
        {mathematik, umkreisradius, 4, {"6", "2,5", "3", "4"}, "5,00"},
        {mathematik, umkreisradius, 5, {"3", "4", "5", "2,5"}, "6,00", true, 2, 2, {{8, flaeche}}},
        {mathematik, umkreisradius, 3, {"6", "2,5", "3", "0"}, "keine Lösung"},
        {mathematik, umkreisradius, 2, {"6", "2,5", "4"}, ""},
    });
}

// Each height uses the two sides that meet at its corner: ha = b * c / (2 * r). Again three groups
// of four options, for ha, hb and hc.
TEST(DreieckAllgemein, HoehenAusZweiSeitenUndUmkreisradius)
{
    // 6 * 8 / (2 * 5) = 4,8, and backwards 2 * 4 * 5 / 8 = 5. The cases with 1, 1, 3 all compute
    // 2/3 and show what the number after the sign choice does: 0 decimals give "1", 3 give
    // "0,667". The case 2,345 shows that the calculation uses the rounded box: the box reads 2,34
    // and 2 * 2,34 = 4,68, where the typed value would give 4,69.
    pruefe_faelle({
        {mathematik,
         hoehen_umkreis,
         1,
         {"5", "6", "8"},
         "4,80",
         true,
         2,
         2,
         {{1, "r - Umkreisradius ( cm )"}, {8, "ha - Höhe ( cm )"}}},
        {mathematik, hoehen_umkreis, 5, {"6", "5", "8"}, "4,80", true, 2, 2, {{8, "hb - Höhe ( cm )"}}},
        {mathematik, hoehen_umkreis, 9, {"6", "8", "5"}, "4,80", true, 2, 2, {{8, "hc - Höhe ( cm )"}}},
        {mathematik,
         hoehen_umkreis,
         2,
         {"4", "5", "8"},
         "5,00",
         true,
         2,
         2,
         {{1, "ha - Höhe ( cm )"}, {3, "c - Seitenlänge ( cm )"}, {8, "b - Seitenlänge ( cm )"}}},
        {mathematik, hoehen_umkreis, 2, {"2,5", "4", "5"}, "4,00"},
        {mathematik, hoehen_umkreis, 3, {"4", "5", "5"}, "8,00"},
        {mathematik,
         hoehen_umkreis,
         4,
         {"6", "8", "4,8"},
         "5,00",
         true,
         2,
         2,
         {{8, "r - Umkreisradius ( cm )"}}},
        {mathematik, hoehen_umkreis, 4, {"6", "10", "3"}, "10,00"},
        {mathematik, hoehen_umkreis, 6, {"4", "5", "8"}, "5,00"},
        {mathematik, hoehen_umkreis, 7, {"3", "7", "6"}, "7,00"},
        {mathematik, hoehen_umkreis, 8, {"6", "8", "4,8"}, "5,00"},
        {mathematik, hoehen_umkreis, 10, {"5", "6,5", "13"}, "5,00"},
        {mathematik, hoehen_umkreis, 11, {"4,8", "5", "6"}, "8,00"},
        {mathematik, hoehen_umkreis, 12, {"6", "8", "4,8"}, "5,00"},
        {mathematik, hoehen_umkreis, 1, {"0", "6", "8"}, "keine Lösung"},
        {mathematik, hoehen_umkreis, 1, {"-5", "6", "8"}, "-4,80"},
        {mathematik, hoehen_umkreis, 2, {"1", "1", "3"}, "1", true, 0},
        {mathematik, hoehen_umkreis, 2, {"1", "1", "3"}, "0,667", true, 3},
        {mathematik, hoehen_umkreis, 2, {"0", "1", "3"}, "0", true, 0},
        {mathematik, hoehen_umkreis, 2, {"1000000", "1000000", "1"}, "2,000000e+012"},
        {mathematik, hoehen_umkreis, 2, {"2,345", "1", "1"}, "4,68", true, 2, 2, {}, {{1, "2,34"}}},
        {mathematik, hoehen_umkreis, 2, {"4", "", "8"}, ""},
    });
}

// Upper and lower case matter on the buttons, as A stands for the area and the perimeter is a
// small u.
TEST(DreieckAllgemein, UmfangsoptionNenntDasKleineU)
{
    pruefe_optionen(mathematik, umfang, {"nach u", "nach a", "nach b", "nach c", "Bild"});
}

TEST(DreieckAllgemein, BildUndZeilenJeOption)
{
    // The last two parts of an identifier follow the option: option 12 lies in the third group of
    // four, at the third rearrangement, so it ends in 3_3. The picture options come one past the
    // last computing option.
    const Bildoption faelle[] = {
        {grundseite_hoehe, 4, "m_48_bild"},    {hoehe, 4, "m_48_bild"},
        {zwei_seiten_winkel, 13, "m_48_bild"}, {umfang, 5, "m_46_bild"},
        {drei_seiten, 6, "m_48_bild"},         {umkreisradius, 6, "m_46_bild"},
        {hoehen_umkreis, 13, "m_48_bild"},     {hoehe, 1, "m_48_3"},
        {drei_seiten, 5, "m_51_1_4"},          {umkreisradius, 5, "m_52_1_4"},
        {hoehen_umkreis, 12, "m_53_3_3"},      {zwei_seiten_winkel, 12, "m_49_3_3"},
    };
    // Each entry gets a fresh window, so no caption or picture from the entry before can satisfy a
    // check. The trace names the entry that failed.
    for (const Bildoption& b : faelle) {
        SCOPED_TRACE(b.name + " option " + std::to_string(b.option));
        Treiber t;
        ASSERT_TRUE(bereite_vor(t, {mathematik, b.name, b.option, {}, ""}));
        EXPECT_EQ(t.bild(), b.kennung);
        // A picture option has nothing to fill in, so the first input row and the result row lose
        // their captions.
        if (b.kennung.ends_with("_bild")) {
            EXPECT_EQ(t.beschriftung(1), "");
            EXPECT_EQ(t.beschriftung(8), "");
            EXPECT_EQ(t.fenster().optionsbutton(b.option)->GetText(), "Bild");
        }
    }
    // The row count follows the option: four rows again after the half perimeter.
    Treiber t;
    ASSERT_TRUE(bereite_vor(t, {mathematik, drei_seiten, 5, {"3", "4", "5"}, "6,00"}));
    EXPECT_EQ(t.fenster().optionsbutton(5)->GetText(), "s entspricht");
    EXPECT_EQ(t.fenster().optionsbutton(1)->GetText(), "nach A");
    // Going from three rows back to four must restore the caption of row 4 and drop the old inputs
    // along with the result 6,00.
    t.option(1);
    EXPECT_EQ(t.beschriftung(4), "c - Seitenlänge ( cm )");
    EXPECT_EQ(t.text(1), "");
    EXPECT_EQ(t.ergebnis(), "");
}

// The results fit into a double, but the plain products on the way to them do not. The formulas
// must therefore scale or reorder their factors.
TEST(DreieckAllgemein, HeronUndUmkreisOhneUeberlauf)
{
    // Same texts as drei_seiten and umkreisradius above; if a formula is renamed, both places have
    // to change.
    const std::string heron = "Dreieck allgemein - Fläche (gegeben: 3 Seiten)";
    const std::string umkreis = "Dreieck allgemein - Umkreisradius (gegeben: 3 Seiten, Fläche)";
    // Multiplied straight out, Heron's product is about 3,6e451, far above the double limit of
    // about 1,8e308, though its root is only 6e300. At the small end A² = 3,6e-399 would sink to
    // zero, and a would come out as s = 6e-100 instead of 3e-100. The radius has the same trouble
    // with a * b * c in both directions.
    pruefe_faelle({
        {mathematik, heron, 1, {"6e+150", "3e+150", "4e+150", "5e+150"}, "6,000000e+300"},
        {mathematik, heron, 2, {"6e+150", "6e+300", "4e+150", "5e+150"}, "3,000000e+150"},
        {mathematik, heron, 2, {"6e-100", "6e-200", "4e-100", "5e-100"}, "3,000000e-100"},
        {mathematik, umkreis, 1, {"3e+150", "4e+150", "5e+150", "6e+300"}, "2,500000e+150"},
        {mathematik, umkreis, 1, {"3e-150", "4e-150", "5e-150", "6e-300"}, "2,500000e-150"},
    });
}
