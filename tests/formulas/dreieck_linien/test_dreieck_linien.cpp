// Dreieck allgemein: Höhe, Seitenhalbierende, Winkelhalbierende, Inkreisradius, Projektionssatz und
// Umkreisradius, driven through the main window as a user types.
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The constant of the same name in the tests for the general triangle means another formula. The
// unnamed namespace keeps the two apart.
const std::string hoehe = "Dreieck allgemein - Höhe (gegeben: 1 Seite, 1 Winkel)";
const std::string seitenhalbierende = "Dreieck allgemein - Seitenhalbierende (gegeben: 2 Seiten, 1 Winkel)";
// There is no blank before the bracket in this name, unlike in its neighbours. It belongs to the
// text by which the formula is chosen.
const std::string winkelhalbierende = "Dreieck allgemein - Winkelhalbierende(gegeben: 2 Seiten, 1 Winkel)";
const std::string inkreis = "Dreieck allgemein - Inkreisradius (gegeben: 3 Seiten, 1 Winkel)";
const std::string projektion = "Dreieck allgemein - Projektionssatz (gegeben: 2 Seiten, 2 Winkel)";
const std::string umkreis = "Dreieck allgemein - Umkreisradius (gegeben: 1 Seite, 1 Winkel)";

const std::string seite_a = "a - Seitenlänge ( cm )";
const std::string seite_b = "b - Seitenlänge ( cm )";
const std::string seite_c = "c - Seitenlänge ( cm )";
const std::string winkel = "   - Winkel ( ° Grad )"; // two blanks for the Greek letter
// The gap after the W takes the Greek letter, so here it stands behind the first word instead of
// at the start of the caption.
const std::string w_zeile = "W   - Winkelhalbierende ( cm )";
const std::string s_zeile = "s - halber Umfang ( cm )";
const std::string rho = "   - Inkreisradius ( cm )";
const std::string umkreisradius = "r - Umkreisradius ( cm )";
const std::string grad_in_bogenmass = "Parameter  Winkel wird von Grad in Bogenmaß umgerechnet !";
const std::string bogenmass_in_grad = "Ergebnis  Winkel wird von Bogenmaß in Grad umgerechnet !";
const std::string sinussatz = "1 Winkel fehlt? ->  Sinussatz";

// Reads the Greek letter of a row as the user sees it. A hidden label counts as no letter even if
// it still holds text from an earlier option. Row 8 is the result row here too.
std::string buchstabe(Treiber& t, int zeile)
{
    const WLabel* l = t.fenster().symbollabel(zeile);
    return l->GetVisible() ? l->GetDisplayText() : "";
}

} // namespace

// Each height can be found from either of two pairs, ha = b * sin γ or ha = c * sin β. Rows 1 and
// 2 hold the first pair, rows 3 and 4 the second, and one complete pair is enough.
TEST(DreieckHoehe, Hoehen)
{
    // 10 * sin 30° = 5 from the first pair, 10 * sin 90° = 10 from the second. The list at the end
    // of a case gives a number per row: 101 for the pair in use, 102 for the other, and the two
    // swap when the second pair is filled. An angle without its side gives no result. At 0° and
    // 180° the height is 0,00.
    pruefe_faelle({
        {mathematik,
         hoehe,
         1,
         {"10", "30"},
         "5,00",
         true,
         2,
         2,
         {{1, seite_b},
          {2, winkel},
          {3, seite_c},
          {4, winkel},
          {5, grad_in_bogenmass},
          {8, "ha - Höhe ( cm )"}},
         {},
         Eingabeweg::getippt,
         "m_178_1",
         {{1, 101}, {2, 101}, {3, 102}, {4, 102}}},
        {mathematik,
         hoehe,
         1,
         {"", "", "10", "90"},
         "10,00",
         true,
         2,
         2,
         {},
         {},
         Eingabeweg::getippt,
         "",
         {{1, 102}, {2, 102}, {3, 101}, {4, 101}}},
        {mathematik, hoehe, 1, {"10", "0"}, "0,00"},
        {mathematik, hoehe, 1, {"10", "180"}, "0,00"},
        {mathematik, hoehe, 1, {"", "30"}, ""},
        {mathematik,
         hoehe,
         6,
         {"4", "30"},
         "2,00",
         true,
         2,
         2,
         {{1, seite_a}, {3, seite_c}, {8, "hb - Höhe ( cm )"}}},
        {mathematik,
         hoehe,
         11,
         {"", "", "4", "30"},
         "2,00",
         true,
         2,
         2,
         {{1, seite_b}, {3, seite_a}, {8, "hc - Höhe ( cm )"}}},
    });
}

// Solving for a side or an angle shares one input between both ways. For b, the angle γ in row 2
// is needed in any case, and the other factor is either ha or the product c * sin β.
TEST(DreieckHoehe, SeitenUndWinkel)
{
    // 5 / sin 30° = 10 by the height, and 6 * sin 30° / sin 90° = 3 by the other side and angle.
    // Zero over zero depends on the option: undefiniert when a side is sought, "keine Lösung" when
    // an angle is sought. An angle is asin(ha / b), so 12 / 10 has no solution and -5 / 10 gives
    // -30°. The tiny ratio 1e-10 must appear as 5,729578e-009 degrees and must not be rounded to
    // 0,00.
    pruefe_faelle({
        {mathematik,
         hoehe,
         2,
         {"5", "90"},
         "5,00",
         true,
         2,
         2,
         {{1, "ha - Höhe ( cm )"}, {2, winkel}, {3, seite_c}, {4, winkel}, {5, ""}, {8, seite_b}},
         {},
         Eingabeweg::getippt,
         "m_178_1_1",
         {{3, 102}, {4, 102}}},
        {mathematik, hoehe, 2, {"5", "30"}, "10,00"},
        {mathematik, hoehe, 2, {"", "90", "6", "30"}, "3,00"},
        {mathematik, hoehe, 2, {"", "", "6"}, ""},
        {mathematik, hoehe, 2, {"5", "0"}, "keine Lösung"},
        {mathematik, hoehe, 2, {"0", "0"}, undefiniert},
        {mathematik, hoehe, 14, {"4", "30"}, "8,00", true, 2, 2, {{1, "hc - Höhe ( cm )"}, {8, seite_a}}},
        {mathematik, hoehe, 4, {"", "30", "10", "90"}, "20,00", true, 2, 2, {{3, seite_b}, {8, seite_c}}},
        {mathematik,
         hoehe,
         3,
         {"5", "10"},
         "30,00",
         true,
         2,
         2,
         {{1, "ha - Höhe ( cm )"}, {2, seite_b}, {3, seite_c}, {4, winkel}, {5, ""}, {8, winkel}},
         {},
         Eingabeweg::getippt,
         "m_178_1_2",
         {{3, 102}, {4, 102}}},
        {mathematik, hoehe, 3, {"", "10", "10", "30"}, "30,00"},
        {mathematik, hoehe, 3, {"10", "10"}, "90,00"},
        {mathematik, hoehe, 3, {"12", "10"}, "keine Lösung"},
        {mathematik, hoehe, 3, {"-5", "10"}, "-30,00"},
        {mathematik, hoehe, 3, {"5", "0"}, "keine Lösung"},
        {mathematik, hoehe, 3, {"0", "0"}, "keine Lösung"},
        {mathematik, hoehe, 3, {"1e-7", "1000"}, "5,729578e-009"},
        {mathematik, hoehe, 15, {"6", "12"}, "30,00"},
        {mathematik, hoehe, 15, {"", "12", "12", "30"}, "30,00"},
        {mathematik, hoehe, 13, {"6", "12"}, "30,00", true, 2, 2, {{1, "hc - Höhe ( cm )"}, {2, seite_b}}},
    });
}

// Filling one pair locks the boxes of the other. The lock outlives the input that caused it and
// goes only with a change of option or a reset.
TEST(DreieckHoehe, GesperrteZeilenBleibenBisZumZuruecksetzen)
{
    Treiber t;
    // One box is enough to lock the other pair: only the angle in row 2 is filled, and rows 3 and
    // 4 are already closed while row 1 stays open.
    ASSERT_TRUE(bereite_vor(t, {mathematik, hoehe, 1, {"", "30"}, ""}));
    EXPECT_TRUE(ist_gesperrt(t, 3));
    EXPECT_TRUE(ist_gesperrt(t, 4));
    EXPECT_TRUE(ist_frei(t, 1));
    // Emptying the only filled box does not release the lock.
    t.leere(2);
    EXPECT_TRUE(ist_gesperrt(t, 3));
    t.tippe(1, "10");
    t.tippe(2, "30");
    EXPECT_EQ(t.ergebnis(), "5,00");
    // Leaving the option and returning sets the rows up again, which frees all four boxes.
    t.option(6);
    t.option(1);
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(ist_frei(t, k)) << k;
    // "Berechnung verwerfen" frees the locked boxes as well.
    t.tippe(3, "10");
    // The lock works in the other direction as well: an input in row 3 closes rows 1 and 2.
    EXPECT_TRUE(ist_gesperrt(t, 1));
    EXPECT_TRUE(ist_gesperrt(t, 2));
    t.zuruecksetzen();
    EXPECT_TRUE(ist_frei(t, 1));
    EXPECT_TRUE(ist_frei(t, 2));
    // The angle variants never lock the divisor side.
    t.option(3);
    // For γ, row 2 holds the side b, which both ways divide by. Only the height in row 1 competes
    // with rows 3 and 4, so it alone is locked.
    t.tippe(3, "10");
    EXPECT_TRUE(ist_gesperrt(t, 1));
    EXPECT_TRUE(ist_frei(t, 2));
    EXPECT_TRUE(ist_frei(t, 4));
}

TEST(DreieckHoehe, Optionen)
{
    // The position in this list is the option number used in the tables: the fourteenth entry, "hc
    // nach a", is the option 14 that returns a. This formula has no "Bild" entry at the end.
    pruefe_optionen(mathematik, hoehe,
                    {"ha nach h", "ha nach b", "ha nach γ", "ha nach c", "ha nach β", "hb nach h",
                     "hb nach a", "hb nach γ", "hb nach c", "hb nach α", "hc nach h", "hc nach b",
                     "hc nach α", "hc nach a", "hc nach β"});
}

// sa = sqrt(b² + c² + 2 * b * c * cos α) / 2. Solving it for a side is a quadratic equation and
// solving it for the angle an arccosine, so both have a second answer that the sign choice
// selects.
TEST(DreieckSeitenhalbierende, Ergebnisse)
{
    // sqrt(9 + 16) / 2 = 2,5 at 90°, and 420° counts like 60°. For a side, b = -c * cos α ± sqrt(4
    // * sa² - c² * sin² α): with 6, 90°, 5 that is ±sqrt(100 - 36) = ±8, with 3, 0°, 2 it is -3 ±
    // 4. For 10, 30°, 1 the root is taken of 4 - 25, undefiniert with either sign. The angle is
    // acos((4 * sa² - b² - c²) / (2 * b * c)), and minus only flips its sign. The minus of a zero
    // angle must still read 0,00.
    pruefe_faelle({
        {mathematik,
         seitenhalbierende,
         1,
         {"90", "3", "4"},
         "2,50",
         true,
         2,
         2,
         {{1, winkel},
          {2, seite_b},
          {3, seite_c},
          {4, grad_in_bogenmass},
          {8, "sa - Seitenhalbierende ( cm )"}}},
        {mathematik, seitenhalbierende, 1, {"0", "3", "4"}, "3,50"},
        {mathematik, seitenhalbierende, 1, {"180", "3", "4"}, "0,50"},
        {mathematik, seitenhalbierende, 1, {"60", "1", "1"}, "0,87"},
        {mathematik, seitenhalbierende, 1, {"120", "1", "1"}, "0,50"},
        {mathematik, seitenhalbierende, 1, {"420", "1", "1"}, "0,87"},
        {mathematik, seitenhalbierende, 1, {"45,5", "4,5", "2"}, "3,04"},
        {mathematik,
         seitenhalbierende,
         5,
         {"77", "0", "5"},
         "2,50",
         true,
         2,
         2,
         {{2, seite_a}, {3, seite_c}, {8, "sb - Seitenhalbierende ( cm )"}}},
        {mathematik, seitenhalbierende, 9, {"90", "3", "4"}, "2,50"},
        {mathematik, seitenhalbierende, 1, {"90", "3"}, ""},
        {mathematik,
         seitenhalbierende,
         2,
         {"6", "90", "5"},
         "8,00",
         true,
         2,
         2,
         {{1, seite_c}, {2, winkel}, {3, "sa - Seitenhalbierende ( cm )"}, {4, ""}, {8, seite_b}}},
        {mathematik, seitenhalbierende, 2, {"6", "90", "5"}, "-8,00", false},
        {mathematik, seitenhalbierende, 2, {"3", "0", "2"}, "1,00"},
        {mathematik, seitenhalbierende, 2, {"3", "0", "2"}, "-7,00", false},
        {mathematik, seitenhalbierende, 2, {"4", "120", "1,9"}, "3,56"},
        {mathematik, seitenhalbierende, 2, {"4", "120", "1,9"}, "0,44", false},
        {mathematik, seitenhalbierende, 2, {"4", "-120", "1,9"}, "3,56"},
        {mathematik, seitenhalbierende, 2, {"10", "30", "1"}, undefiniert},
        {mathematik, seitenhalbierende, 2, {"10", "30", "1"}, undefiniert, false},
        {mathematik,
         seitenhalbierende,
         3,
         {"4", "120", "1,9"},
         "3,56",
         true,
         2,
         2,
         {{1, seite_b}, {8, seite_c}}},
        {mathematik, seitenhalbierende, 11, {"4", "120", "1,9"}, "0,44", false},
        {mathematik,
         seitenhalbierende,
         4,
         {"3", "4", "2,5"},
         "90,00",
         true,
         2,
         2,
         {{1, seite_b}, {2, seite_c}, {3, "sa - Seitenhalbierende ( cm )"}, {4, ""}, {8, winkel}}},
        {mathematik, seitenhalbierende, 4, {"3", "4", "2,5"}, "-90,00", false},
        {mathematik, seitenhalbierende, 4, {"3", "5", "3,5"}, "60,00"},
        {mathematik, seitenhalbierende, 4, {"5", "8", "3,5"}, "120,00"},
        {mathematik, seitenhalbierende, 4, {"1", "1", "1"}, "0,00"},
        {mathematik, seitenhalbierende, 4, {"1", "1", "1"}, "0,00", false},
        {mathematik, seitenhalbierende, 4, {"1", "1", "0"}, "180,00"},
        {mathematik, seitenhalbierende, 4, {"1", "1", "0"}, "-180,00", false},
        {mathematik, seitenhalbierende, 4, {"1", "1", "2"}, "keine Lösung"},
        {mathematik, seitenhalbierende, 4, {"0", "1", "1"}, "keine Lösung", false},
        {mathematik, seitenhalbierende, 12, {"3", "4", "2,5"}, "90,00"},
    });
}

// Follows the sign choice through a session: when it is offered, when it falls back to plus, and
// what survives a step back in the history.
TEST(DreieckSeitenhalbierende, VorzeichenwahlUndBild)
{
    Treiber t;
    ASSERT_TRUE(bereite_vor(t, {mathematik, seitenhalbierende, 2, {"6", "90", "5"}, "8,00"}));
    Form1_Zalvano& f = t.fenster();
    EXPECT_TRUE(vorzeichenwahl_sichtbar(t));
    // Switching the sign recalculates at once from the inputs in place; nothing has to be typed
    // again.
    t.vorzeichen(false);
    EXPECT_EQ(t.ergebnis(), "-8,00");
    EXPECT_EQ(t.text(1), "6");
    // A new option starts with plus again, although minus was set just before.
    t.option(6);
    EXPECT_TRUE(vorzeichenwahl_sichtbar(t));
    EXPECT_TRUE(f.vorzeichen_plus);
    EXPECT_EQ(gezeigtes_bild(f), "m_179_2_1");
    EXPECT_EQ(buchstabe(t, 2), "β");
    // The median itself has only one value, so the choice disappears, and typing must not bring it
    // back.
    t.option(1);
    EXPECT_FALSE(vorzeichenwahl_sichtbar(t));
    t.tippe(1, "90");
    EXPECT_FALSE(vorzeichenwahl_sichtbar(t));
    t.option(4);
    EXPECT_TRUE(vorzeichenwahl_sichtbar(t));
    // Option 13 shows only the picture: no sign choice and no caption in any of the eight rows.
    t.option(13);
    EXPECT_FALSE(vorzeichenwahl_sichtbar(t));
    EXPECT_EQ(gezeigtes_bild(f), "m_174_bild");
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(t.beschriftung(k), "") << k;
    // The captions return with a computing option, but the boxes come back empty.
    t.option(1);
    EXPECT_EQ(t.beschriftung(2), seite_b);
    EXPECT_EQ(t.text(2), "");

    // A restored history entry computes with plus.
    t.option(2);
    t.tippe(1, "6");
    t.tippe(2, "90");
    t.tippe(3, "5");
    t.vorzeichen(false);
    // Makes sure that minus is in force before the formula is left. Without it, the 8,00 found
    // after the return would prove nothing.
    ASSERT_EQ(t.ergebnis(), "-8,00");
    // Opening another formula puts the present calculation into the history, from which the next
    // step fetches it.
    ASSERT_TRUE(t.oeffne(mathematik, umkreis));
    // The option and the inputs come back but the sign does not, so the same numbers now give 8,00
    // where -8,00 stood before.
    t.zurueck();
    EXPECT_EQ(gezeigtes_bild(f), "m_179_1_1");
    EXPECT_EQ(t.text(1), "6");
    EXPECT_TRUE(f.vorzeichen_plus);
    EXPECT_EQ(t.ergebnis(), "8,00");

    pruefe_optionen(mathematik, seitenhalbierende,
                    {"sa nach sa", "sa nach b", "sa nach c", "sa nach α", "sb nach sb", "sb nach a",
                     "sb nach c", "sb nach β", "sc nach sc", "sc nach a", "sc nach b", "sc nach γ", "Bild"});
}

// The bisector is w = 2 * b * c * cos(α/2) / (b + c). The angle takes the row where its opposite
// side would stand: row 1 for α, row 2 for β, row 3 for γ.
TEST(DreieckWinkelhalbierende, Ergebnisse)
{
    // 48 * cos 30° / 10 = 4,16. Both sides zero make 0 / 0, undefiniert, while 1 and -1 make only
    // the divisor zero. A side is w * c / (2 * c * cos(α/2) - w): 30 / (6 - 5) = 30, and a
    // bisector too long for the angle turns it negative, 32 / (6,93 - 8) = -29,86. The angle is 2
    // * acos(w * (b + c) / (2 * b * c)), so it can reach 360° when the ratio is -1. The input 4,16
    // is itself rounded, which is why 59,85 comes back and not 60.
    pruefe_faelle({
        {mathematik,
         winkelhalbierende,
         1,
         {"60", "4", "6"},
         "4,16",
         true,
         2,
         2,
         {{1, winkel}, {2, seite_b}, {3, seite_c}, {4, ""}, {8, w_zeile}}},
        {mathematik, winkelhalbierende, 1, {"0", "1", "1"}, "1,00"},
        {mathematik, winkelhalbierende, 1, {"180", "1", "1"}, "0,00"},
        {mathematik, winkelhalbierende, 1, {"60", "0", "0"}, undefiniert},
        {mathematik, winkelhalbierende, 1, {"60", "1", "-1"}, "keine Lösung"},
        {mathematik,
         winkelhalbierende,
         5,
         {"4", "60", "6"},
         "4,16",
         true,
         2,
         2,
         {{1, seite_a}, {2, winkel}, {3, seite_c}, {8, w_zeile}}},
        {mathematik,
         winkelhalbierende,
         9,
         {"4", "6", "60"},
         "4,16",
         true,
         2,
         2,
         {{1, seite_a}, {2, seite_b}, {3, winkel}, {8, w_zeile}}},
        {mathematik,
         winkelhalbierende,
         2,
         {"4", "3", "60"},
         "3,05",
         true,
         2,
         2,
         {{1, seite_c}, {2, w_zeile}, {3, winkel}, {8, seite_b}}},
        {mathematik, winkelhalbierende, 2, {"6", "5", "120"}, "30,00"},
        {mathematik, winkelhalbierende, 2, {"4", "3", "180"}, "-4,00"},
        {mathematik, winkelhalbierende, 2, {"4", "8", "60"}, "-29,86"},
        {mathematik, winkelhalbierende, 2, {"1", "2", "0"}, "keine Lösung"},
        {mathematik, winkelhalbierende, 2, {"0", "0", "0"}, undefiniert},
        {mathematik,
         winkelhalbierende,
         7,
         {"4", "3", "60"},
         "3,05",
         true,
         2,
         2,
         {{1, seite_a}, {8, seite_c}}},
        {mathematik,
         winkelhalbierende,
         11,
         {"6", "5", "120"},
         "30,00",
         true,
         2,
         2,
         {{1, seite_b}, {8, seite_a}}},
        {mathematik,
         winkelhalbierende,
         4,
         {"2", "2", "1"},
         "120,00",
         true,
         2,
         2,
         {{1, seite_b}, {2, seite_c}, {3, w_zeile}, {8, winkel}}},
        {mathematik, winkelhalbierende, 4, {"2", "2", "1"}, "-120,00", false},
        {mathematik, winkelhalbierende, 4, {"4", "6", "4,16"}, "59,85"},
        {mathematik, winkelhalbierende, 4, {"3", "6", "4"}, "0,00"},
        {mathematik, winkelhalbierende, 4, {"3", "6", "4"}, "0,00", false},
        {mathematik, winkelhalbierende, 4, {"1", "1", "0"}, "180,00"},
        {mathematik, winkelhalbierende, 4, {"1", "1", "0"}, "-180,00", false},
        {mathematik, winkelhalbierende, 4, {"1", "1", "-1"}, "360,00"},
        {mathematik, winkelhalbierende, 4, {"2", "2", "3"}, "keine Lösung"},
        {mathematik, winkelhalbierende, 4, {"0", "1", "1"}, "keine Lösung"},
        {mathematik, winkelhalbierende, 12, {"2", "2", "1"}, "120,00"},
    });
}

// In this formula the W row carries a Greek letter too, so two rows show the same letter at once.
TEST(DreieckWinkelhalbierende, BuchstabeHinterDemW)
{
    Treiber t;
    ASSERT_TRUE(bereite_vor(t, {mathematik, winkelhalbierende, 1, {"60", "4", "6"}, "4,16"}));
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(buchstabe(t, 8), "α");
    EXPECT_EQ(buchstabe(t, 1), "α");
    EXPECT_TRUE(buchstabe_hinter_erstem_wort(t, 8));
    EXPECT_FALSE(vorzeichenwahl_sichtbar(t));
    // Solving for a side moves the W from the result to row 2, and its letter has to move along.
    // Such an option has one answer and offers no sign choice.
    t.option(7);
    EXPECT_EQ(buchstabe(t, 2), "β");
    EXPECT_EQ(buchstabe(t, 3), "β");
    EXPECT_TRUE(buchstabe_hinter_erstem_wort(t, 2));
    EXPECT_FALSE(vorzeichenwahl_sichtbar(t));
    t.option(12);
    // Only the angle options have two answers, so here the choice appears.
    EXPECT_TRUE(vorzeichenwahl_sichtbar(t));
    EXPECT_EQ(buchstabe(t, 3), "γ");
    EXPECT_EQ(buchstabe(t, 8), "γ");
    // Typing must leave the caption of the W row as the option wrote it.
    t.tippe(1, "2");
    EXPECT_EQ(t.beschriftung(3), w_zeile);
    t.option(13);
    EXPECT_EQ(gezeigtes_bild(f), "m_174_bild");
    EXPECT_FALSE(vorzeichenwahl_sichtbar(t));

    // Several texts occur twice, such as "nach b" and "nach c". Only their position tells which
    // bisector they belong to, so the order must not change.
    pruefe_optionen(mathematik, winkelhalbierende,
                    {"nach W α", "nach b", "nach c", "nach α", "nach W β", "nach a", "nach c", "nach β",
                     "nach W γ", "nach b", "nach a", "nach γ", "Bild"});
}

// The inradius follows from ρ = (s - a) * tan(α/2), and likewise with b and β or c and γ. Options
// 1 to 12 form three groups of four, and option 13 computes the half perimeter s.
TEST(DreieckInkreisradius, Ergebnisse)
{
    // (6 - 3) * tan 18,435° = 1, and s = 5 with c = 5 leaves no length at all. Solving for s or a
    // side divides by the tangent, so 0° has no solution, and 180° is refused as well instead of
    // treating the quotient as zero. The angle is 2 * atan(ρ / (s - a)): for 1 / 0 it takes the
    // limit, 2 * 90° = 180°, and only 0 / 0 is undefiniert. The picture of option 13 is the one
    // that the area from three sides shows for its own half perimeter.
    pruefe_faelle({
        {mathematik,
         inkreis,
         1,
         {"6", "3", "36,87"},
         "1,00",
         true,
         2,
         2,
         {{1, s_zeile}, {2, seite_a}, {3, winkel}, {4, grad_in_bogenmass}, {8, rho}},
         {},
         Eingabeweg::getippt,
         "m_181_1"},
        {mathematik, inkreis, 5, {"6", "4", "53,13"}, "1,00", true, 2, 2, {{2, seite_b}}},
        {mathematik, inkreis, 9, {"6", "5", "90"}, "1,00", true, 2, 2, {{2, seite_c}}},
        {mathematik, inkreis, 1, {"3", "5", "60"}, "-1,15"},
        // tan 90° has no value: no finite number stands in for it
        {mathematik, inkreis, 1, {"6", "3", "180"}, "keine Lösung"},
        {mathematik, inkreis, 1, {"6", "3"}, ""},
        {mathematik,
         inkreis,
         2,
         {"1", "36,87", "3"},
         "6,00",
         true,
         2,
         2,
         {{1, rho}, {2, winkel}, {3, seite_a}, {4, grad_in_bogenmass}, {8, s_zeile}}},
        {mathematik, inkreis, 2, {"1", "0", "3"}, "keine Lösung"},
        {mathematik, inkreis, 2, {"1", "180", "3"}, "keine Lösung"},
        // tan 45° is exactly 1: s - x is rho, and nothing is left over
        {mathematik, inkreis, 3, {"100", "100", "90"}, "0,00"},
        {mathematik,
         inkreis,
         3,
         {"6", "1", "36,87"},
         "3,00",
         true,
         2,
         2,
         {{1, s_zeile}, {2, rho}, {3, winkel}, {8, seite_a}}},
        {mathematik,
         inkreis,
         4,
         {"1", "6", "3"},
         "36,87",
         true,
         2,
         2,
         {{1, rho}, {2, s_zeile}, {3, seite_a}, {4, bogenmass_in_grad}, {8, winkel}}},
        {mathematik, inkreis, 4, {"1", "3", "5"}, "-53,13"},
        {mathematik, inkreis, 6, {"1", "53,13", "4"}, "6,00", true, 2, 2, {{3, seite_b}}},
        {mathematik, inkreis, 7, {"6", "1", "53,13"}, "4,00", true, 2, 2, {{8, seite_b}}},
        {mathematik, inkreis, 8, {"1", "6", "4"}, "53,13"},
        {mathematik, inkreis, 10, {"1", "90", "5"}, "6,00"},
        {mathematik, inkreis, 11, {"6", "1", "90"}, "5,00", true, 2, 2, {{8, seite_c}}},
        {mathematik, inkreis, 12, {"1", "6", "5"}, "90,00"},
        {mathematik, inkreis, 12, {"1", "5", "5"}, "180,00"},
        {mathematik, inkreis, 12, {"0", "5", "5"}, undefiniert},
        {mathematik,
         inkreis,
         13,
         {"3", "4", "5"},
         "6,00",
         true,
         2,
         2,
         {{1, seite_a}, {2, seite_b}, {3, seite_c}, {4, ""}, {8, s_zeile}},
         {},
         Eingabeweg::getippt,
         "m_51_1_4"},
    });
}

// The fourteenth entry is the picture option, which has to clear all eight captions.
TEST(DreieckInkreisradius, OptionenUndBild)
{
    pruefe_optionen(mathematik, inkreis,
                    {"p1 nach ρ", "p1 nach s", "p1 nach a", "p1 nach α", "p2 nach ρ", "p2 nach s",
                     "p2 nach b", "p2 nach β", "p3 nach ρ", "p3 nach s", "p3 nach c", "p3 nach γ",
                     "s entspricht", "Bild"});
    Treiber t;
    // Without any input the captions, the ρ in the result row and the conversion hint are already
    // in place.
    ASSERT_TRUE(bereite_vor(t, {mathematik, inkreis, 1, {}, ""}));
    EXPECT_EQ(buchstabe(t, 8), "ρ");
    EXPECT_EQ(t.beschriftung(4), grad_in_bogenmass);
    t.option(14);
    EXPECT_EQ(t.bild(), "m_174_bild");
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(t.beschriftung(k), "") << k;
}

// The projection theorem is a = b * cos γ + c * cos β, and the same for b and c. For a side sought
// directly, row 3 holds the angle that multiplies row 2 and row 4 the one that multiplies row 1.
// Mind this crossing when adding cases.
TEST(DreieckProjektionssatz, Ergebnisse)
{
    // The two cases of option 6 fix the crossing: 4 * cos 60° + 6 * cos 30° = 7,20, and with the
    // angles exchanged 6,46. Solving for b gives (a - c * cos β) / cos γ = (2 - 1) / 0,5 = 2, and
    // at 90° the cosine must be exactly zero to yield "keine Lösung". An angle is acos((3 - 4 *
    // cos 90°) / 5) = 53,13°. Here 0 / 0 reads "keine Lösung", not undefiniert. Row 6 carries the
    // sine theorem hint, the conversion hint or nothing, depending on the option.
    pruefe_faelle({
        {mathematik,
         projektion,
         1,
         {"4", "6", "60", "60"},
         "5,00",
         true,
         2,
         2,
         {{1, seite_b},
          {2, seite_c},
          {3, winkel},
          {4, winkel},
          {5, grad_in_bogenmass},
          {6, sinussatz},
          {8, seite_a}},
         {},
         Eingabeweg::getippt,
         "m_182_1"},
        {mathematik,
         projektion,
         11,
         {"3", "4", "36,87", "53,13"},
         "5,00",
         true,
         2,
         2,
         {{1, seite_a}, {2, seite_b}, {6, sinussatz}, {8, seite_c}}},
        {mathematik, projektion, 1, {"4", "6", "120", "120"}, "-5,00"},
        {mathematik, projektion, 1, {"4", "6", "90", "90"}, "0,00"},
        {mathematik, projektion, 6, {"4", "6", "30", "60"}, "7,20", true, 2, 2, {{1, seite_a}, {8, seite_b}}},
        {mathematik, projektion, 6, {"4", "6", "60", "30"}, "6,46"},
        {mathematik,
         projektion,
         2,
         {"2", "2", "60", "60"},
         "2,00",
         true,
         2,
         2,
         {{1, seite_a},
          {2, seite_c},
          {3, winkel},
          {4, winkel},
          {5, grad_in_bogenmass},
          {6, ""},
          {8, seite_b}}},
        {mathematik,
         projektion,
         13,
         {"2", "1", "60", "30"},
         "1,73",
         true,
         2,
         2,
         {{1, seite_c}, {2, seite_a}, {8, seite_b}}},
        {mathematik, projektion, 2, {"1", "4", "0", "0"}, "-3,00"},
        {mathematik, projektion, 2, {"2", "2", "60", "90"}, "keine Lösung"},
        {mathematik,
         projektion,
         4,
         {"3", "4", "90", "5"},
         "53,13",
         true,
         2,
         2,
         {{1, seite_a},
          {2, seite_b},
          {3, winkel},
          {4, seite_c},
          {5, grad_in_bogenmass},
          {6, bogenmass_in_grad},
          {8, winkel}}},
        {mathematik, projektion, 10, {"4", "3", "90", "5"}, "36,87"},
        {mathematik, projektion, 4, {"2", "2", "60", "2"}, "60,00"},
        {mathematik, projektion, 4, {"10", "1", "0", "1"}, "keine Lösung"},
        {mathematik, projektion, 4, {"-1", "1", "0", "2"}, "180,00"},
        {mathematik, projektion, 4, {"1", "1", "0", "0"}, "keine Lösung"},
        {mathematik, projektion, 3, {"5", "4", "90", "0"}, "5,00", true, 2, 2, {{8, seite_c}}},
        {mathematik, projektion, 5, {"3", "5", "53,13", "4"}, "90,00"},
        {mathematik, projektion, 7, {"2", "2", "60", "60"}, "2,00"},
        {mathematik, projektion, 8, {"2", "2", "60", "60"}, "2,00"},
        {mathematik, projektion, 9, {"2", "2", "60", "2"}, "60,00"},
        {mathematik, projektion, 12, {"2", "2", "60", "60"}, "2,00"},
        {mathematik, projektion, 14, {"2", "2", "60", "2"}, "60,00"},
        {mathematik, projektion, 15, {"2", "2", "60", "2"}, "60,00"},
    });
    // Groups of five this time: the side itself, then its two summand sides and the two angles.
    // There is no picture option, so 15 is the last number.
    pruefe_optionen(mathematik, projektion,
                    {"nach a", "a nach b", "a nach c", "a nach β", "a nach γ", "nach b", "b nach a",
                     "b nach c", "b nach γ", "b nach α", "nach c", "c nach a", "c nach b", "c nach β",
                     "c nach α"});
}

// The circumradius from one side and its opposite angle, r = a / (2 * sin α), in three groups of
// three options.
TEST(DreieckUmkreisradius, Ergebnisse)
{
    // 5 / (2 * 0,5) = 5. The sine of 180° has to be exactly zero, otherwise the radius would be
    // huge instead of "keine Lösung". Both 30° and 150° lead to the same side, but the way back
    // through asin(a / (2 * r)) answers with 30° only, and no sign choice is involved. The ratio
    // 11 / 10 has no solution, yet both rows keep the number 101 of filled rows: the inputs are
    // readable, they just do not fit together.
    pruefe_faelle({
        {mathematik,
         umkreis,
         1,
         {"5", "30"},
         "5,00",
         true,
         2,
         2,
         {{1, seite_a}, {2, winkel}, {8, umkreisradius}},
         {},
         Eingabeweg::getippt,
         "m_183_1"},
        {mathematik, umkreis, 4, {"10", "90"}, "5,00", true, 2, 2, {{1, seite_b}}},
        {mathematik, umkreis, 7, {"6", "150"}, "6,00", true, 2, 2, {{1, seite_c}}},
        {mathematik, umkreis, 1, {"1", "180"}, "keine Lösung"},
        {mathematik, umkreis, 1, {"5", "0"}, "keine Lösung"},
        {mathematik, umkreis, 1, {"0", "0"}, undefiniert},
        {mathematik,
         umkreis,
         2,
         {"5", "30"},
         "5,00",
         true,
         2,
         2,
         {{1, umkreisradius}, {2, winkel}, {8, seite_a}}},
        {mathematik, umkreis, 2, {"5", "150"}, "5,00"},
        {mathematik, umkreis, 2, {"5", "0"}, "0,00"},
        {mathematik, umkreis, 5, {"2,5", "90"}, "5,00"},
        {mathematik, umkreis, 8, {"5", "180"}, "0,00"},
        {mathematik,
         umkreis,
         3,
         {"5", "5"},
         "30,00",
         true,
         2,
         2,
         {{1, seite_a}, {2, umkreisradius}, {8, winkel}}},
        {mathematik, umkreis, 3, {"10", "5"}, "90,00"},
        {mathematik,
         umkreis,
         3,
         {"11", "5"},
         "keine Lösung",
         true,
         2,
         2,
         {},
         {},
         Eingabeweg::getippt,
         "",
         {{1, 101}, {2, 101}}},
        {mathematik, umkreis, 3, {"5", "0"}, "keine Lösung"},
        {mathematik, umkreis, 6, {"3", "2,5"}, "36,87"},
        {mathematik, umkreis, 9, {"-5", "5"}, "-30,00"},
    });
    pruefe_optionen(mathematik, umkreis,
                    {"r1 nach r", "r1 nach a", "r1 nach α", "r2 nach r", "r2 nach b", "r2 nach β",
                     "r3 nach r", "r3 nach c", "r3 nach γ", "Bild"});
    Treiber t;
    // Option 10 follows the nine computing options and shows only a picture, a different one from
    // the picture of the bisectors and medians.
    ASSERT_TRUE(bereite_vor(t, {mathematik, umkreis, 10, {}, ""}));
    EXPECT_EQ(t.bild(), "m_46_bild");
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(t.beschriftung(k), "") << k;
}

// Runs unusual inputs through every formula tested above. The two numbers are to be kept in step
// with the formulas when options or rows are added.
TEST(DreieckLinien, FeindlicheEingaben)
{
    // 15 matches the computing options and 4 the input rows of the height formula.
    pruefe_feindliche_eingaben(mathematik, hoehe, 15, 4);
    pruefe_feindliche_eingaben(mathematik, seitenhalbierende, 12, 3);
    pruefe_feindliche_eingaben(mathematik, winkelhalbierende, 12, 3);
    // 13 includes the half perimeter, which is computed from three rows like the others; the
    // picture option 14 is left out.
    pruefe_feindliche_eingaben(mathematik, inkreis, 13, 3);
    pruefe_feindliche_eingaben(mathematik, projektion, 15, 4);
    // Nine computing options with two rows each; the tenth shows only the picture and takes no
    // input.
    pruefe_feindliche_eingaben(mathematik, umkreis, 9, 2);
}
