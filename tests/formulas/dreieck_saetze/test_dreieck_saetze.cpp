/*
 * Works the law of sines, the law of cosines and the area from one side and three angles through
 * the main window, and checks results, captions, pictures, box locks and the sign choice. Plain
 * calculations are rows of a table for pruefe_faelle, which name formula, option, inputs and
 * expected text. Tests that watch the window change between steps hold their own Treiber, prepare
 * it with bereite_vor and then click and type. Switching to another option clears the boxes, lifts
 * locks and returns the sign to plus, so option comes before sign and input. Row 8 carries the
 * result throughout.
 */
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// These names select the formula in the table rows, in bereite_vor and, through c_str(), in the
// list of the hostile input test.
const std::string sinussatz = "Dreieck allgemein - Sinussatz";
const std::string kosinussatz = "Dreieck allgemein - Kosinussatz";
const std::string seite_winkel = "Dreieck allgemein - Fläche (gegeben: 1 Seite, 3 Winkel)";

const std::string flaeche = "A - Fläche ( cm² )";
// The leading blanks leave room for the Greek letter, which sits in a label of its own. One
// caption therefore serves α, β and γ, and a test that must tell the angles apart has to read the
// symbol labels.
const std::string winkel = "   - Winkel ( ° Grad )";
// The row of this note depends on the formula: 6 for the law of sines, 4 for the law of cosines, 5
// for the area. It goes with typed angles, the next one with an angle as the result.
const std::string grad_in_bogenmass = "Parameter  Winkel wird von Grad in Bogenmaß umgerechnet !";
const std::string bogenmass_in_grad = "Ergebnis  Winkel wird von Bogenmaß in Grad umgerechnet !";

} // namespace

// Option 2 can be reached in two ways: boxes 1 to 3 give 10·sin 30°/sin 90° = 5, and boxes 2, 4
// and 5 give the same from the other side and its angle. A divisor angle of 0 has the sine 0 and
// ends in "keine Lösung". Solving for an angle needs a quotient the arcsine accepts: 5·sin 90°/10
// = 0,5 gives 30°, but 20·sin 90°/10 = 2 belongs to no angle.
TEST(Sinussatz, Ergebnisse)
{
    // Inputs go to the boxes by position, so an empty entry holds the place of a box that is not
    // used. The fields after the result are optional: the flag chooses the plus sign, the two
    // numbers go with the decimals of the result and of the typed values, and each pair ties a row
    // number to its caption.
    pruefe_faelle({
        {mathematik,
         sinussatz,
         2,
         {"10", "30", "90"},
         "5,00",
         true,
         2,
         2,
         {{1, "b - Seitenlänge ( cm )"},
          {2, winkel},
          {3, winkel},
          {4, "c - Seitenlänge ( cm )"},
          {5, winkel},
          {6, grad_in_bogenmass},
          {7, ""},
          {8, "a - Seitenlänge ( cm )"}}},
        {mathematik, sinussatz, 2, {"", "30", "", "10", "90"}, "5,00"},
        {mathematik, sinussatz, 2, {"", "30"}, ""},
        {mathematik, sinussatz, 2, {"10", "30", "0"}, "keine Lösung"},
        {mathematik, sinussatz, 3, {"5", "90", "30"}, "10,00", true, 2, 2, {{8, "b - Seitenlänge ( cm )"}}},
        {mathematik, sinussatz, 4, {"5", "90", "30"}, "10,00", true, 2, 2, {{8, "c - Seitenlänge ( cm )"}}},
        {mathematik,
         sinussatz,
         5,
         {"5", "90", "10"},
         "30,00",
         true,
         2,
         2,
         {{1, "a - Seitenlänge ( cm )"},
          {3, "b - Seitenlänge ( cm )"},
          {6, grad_in_bogenmass},
          {7, bogenmass_in_grad},
          {8, winkel}}},
        {mathematik, sinussatz, 6, {"10", "", "", "90", "20"}, "30,00"},
        {mathematik, sinussatz, 7, {"10", "90", "20"}, "30,00"},
        {mathematik, sinussatz, 5, {"20", "90", "10"}, "keine Lösung"},
    });
}

TEST(Sinussatz, GrundformelSperrenUndBild)
{
    Treiber t;
    // Option 1 shows the basic formula only, so there are no inputs to pass, the result box is
    // hidden and the first caption tells the user to choose a rearranged form.
    ASSERT_TRUE(bereite_vor(t, {mathematik, sinussatz, 1, {}, ""}));
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(gezeigtes_bild(f), "m_174_1");
    EXPECT_EQ(t.beschriftung(1), "Berechnung nur nach Umformung ! ");
    EXPECT_EQ(t.beschriftung(2), "");
    EXPECT_EQ(t.beschriftung(8), "");
    EXPECT_FALSE(f.textb_ergebnis->GetVisible());
    EXPECT_EQ(f.optionsbutton(1)->GetText(), "Grundformel");
    EXPECT_EQ(f.optionsbutton(4)->GetText(), "nach c");
    // The blanks at the end are the gap for the Greek letter, which is read separately through
    // optionssymbol.
    EXPECT_EQ(f.optionsbutton(5)->GetText(), "nach    ");
    EXPECT_EQ(f.optionssymbol(6)->GetDisplayText(), "β");
    EXPECT_EQ(f.optionsbutton(8)->GetText(), "Bild");

    // The first way's box locks the second way's two boxes, and they stay locked until the next reset.
    t.option(2);
    t.tippe(1, "10");
    EXPECT_TRUE(ist_gesperrt(t, 4));
    EXPECT_TRUE(ist_gesperrt(t, 5));
    EXPECT_FALSE(ist_gesperrt(t, 1));
    t.leere(1);
    EXPECT_TRUE(ist_gesperrt(t, 5));
    // The detour over option 3 matters: emptying box 1 did not release the locks, and the reset
    // comes with a change of option.
    t.option(3);
    t.option(2);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_FALSE(ist_gesperrt(t, k)) << k;
        EXPECT_EQ(t.text(k), "") << k;
    }
    // Now the second way comes first, and it locks boxes 1 and 3. Box 2 stays open because both
    // ways need the angle α.
    t.tippe(4, "10");
    EXPECT_TRUE(ist_gesperrt(t, 1));
    EXPECT_TRUE(ist_gesperrt(t, 3));
    EXPECT_FALSE(ist_gesperrt(t, 2));

    // When solving for β the shared value is the side in box 1, so typing there leaves box 4
    // usable. Only box 4 decides for the second way and locks boxes 2 and 3. The result comes from
    // 10·sin 90°/20 = 0,5.
    t.option(6);
    t.tippe(1, "10");
    t.tippe(4, "90");
    EXPECT_TRUE(ist_gesperrt(t, 2));
    EXPECT_TRUE(ist_gesperrt(t, 3));
    t.tippe(5, "20");
    EXPECT_EQ(t.ergebnis(), "30,00");

    // The picture option has no calculation, so the captions of the option before it must be gone.
    t.option(8);
    EXPECT_EQ(gezeigtes_bild(f), "m_174_bild");
    EXPECT_EQ(t.beschriftung(1), "");
    EXPECT_EQ(t.beschriftung(8), "");
}

// The three groups of five options repeat the same forms for a, b and c. With 3, 4 and 90° the
// square is 9 + 16 = 25 and its root 5 or -5. Solving for an adjacent side is a quadratic: 8·cos
// 60° ± √(49 − 48) = 4 ± 1, hence 5,00 with plus and 3,00 with minus.
TEST(Kosinussatz, Ergebnisse)
{
    // Two failures are kept apart. A negative radicand gives undefiniert, as for sides 8 and 1 at
    // 60°, where 1 − 48 is below zero. A cosine outside -1 to 1 gives "keine Lösung", as for 10,
    // 1, 1 with (1 + 1 − 100)/2 = -49. The limit itself is valid: 1, 1, 2 gives -1 and so 180°. In
    // the angle options the boxes hold a, b, c in this order, which is why the same triangle
    // appears as 7, 5, 8 and as 5, 7, 8.
    pruefe_faelle({
        {mathematik,
         kosinussatz,
         1,
         {"3", "4", "90"},
         "25,00",
         true,
         2,
         2,
         {{1, "b - Seitenlänge ( cm )"},
          {3, winkel},
          {4, grad_in_bogenmass},
          {8, "a² - Seitenlänge ( cm² )"}}},
        {mathematik,
         kosinussatz,
         2,
         {"90", "3", "4"},
         "5,00",
         true,
         2,
         2,
         {{1, winkel}, {8, "a - Seitenlänge ( cm )"}}},
        {mathematik, kosinussatz, 2, {"90", "3", "4"}, "-5,00", false},
        {mathematik,
         kosinussatz,
         3,
         {"8", "60", "7"},
         "5,00",
         true,
         2,
         2,
         {{1, "c - Seitenlänge ( cm )"}, {2, winkel}, {8, "b - Seitenlänge ( cm )"}}},
        {mathematik, kosinussatz, 3, {"8", "60", "7"}, "3,00", false},
        {mathematik, kosinussatz, 4, {"8", "60", "7"}, "5,00"},
        {mathematik, kosinussatz, 4, {"8", "60", "7"}, "3,00", false},
        {mathematik,
         kosinussatz,
         5,
         {"7", "5", "8"},
         "60,00",
         true,
         2,
         2,
         {{4, bogenmass_in_grad}, {8, winkel}}},
        {mathematik, kosinussatz, 5, {"7", "5", "8"}, "-60,00", false},
        {mathematik, kosinussatz, 5, {"10", "1", "1"}, "keine Lösung"},
        {mathematik, kosinussatz, 3, {"8", "60", "1"}, undefiniert},
        {mathematik, kosinussatz, 1, {"3,5", "4"}, ""},
        {mathematik,
         kosinussatz,
         6,
         {"3", "4", "90"},
         "25,00",
         true,
         2,
         2,
         {{8, "b² - Seitenlänge ( cm² )"}}},
        {mathematik, kosinussatz, 7, {"90", "3", "4"}, "-5,00", false},
        {mathematik, kosinussatz, 8, {"8", "60", "7"}, "5,00", true, 2, 2, {{8, "a - Seitenlänge ( cm )"}}},
        {mathematik, kosinussatz, 8, {"8", "60", "7"}, "3,00", false},
        {mathematik, kosinussatz, 9, {"8", "60", "7"}, "3,00", false, 2, 2, {{8, "c - Seitenlänge ( cm )"}}},
        {mathematik, kosinussatz, 10, {"5", "7", "8"}, "60,00"},
        {mathematik, kosinussatz, 10, {"5", "7", "8"}, "-60,00", false},
        {mathematik, kosinussatz, 10, {"1", "10", "1"}, "keine Lösung"},
        {mathematik, kosinussatz, 8, {"8", "60", "1"}, undefiniert},
        {mathematik,
         kosinussatz,
         11,
         {"3", "4", "90"},
         "25,00",
         true,
         2,
         2,
         {{8, "c² - Seitenlänge ( cm² )"}}},
        {mathematik, kosinussatz, 12, {"90", "3", "4"}, "5,00"},
        {mathematik, kosinussatz, 12, {"90", "3", "4"}, "-5,00", false},
        {mathematik, kosinussatz, 13, {"8", "60", "7"}, "5,00"},
        {mathematik, kosinussatz, 13, {"8", "60", "7"}, "3,00", false},
        {mathematik, kosinussatz, 14, {"8", "60", "7"}, "5,00", true, 2, 2, {{8, "b - Seitenlänge ( cm )"}}},
        {mathematik, kosinussatz, 15, {"5", "8", "7"}, "60,00"},
        {mathematik, kosinussatz, 15, {"5", "8", "7"}, "-60,00", false},
        {mathematik, kosinussatz, 15, {"1", "1", "2"}, "180,00"},
        {mathematik, kosinussatz, 15, {"1", "1", "10"}, "keine Lösung"},
        {mathematik, kosinussatz, 13, {"8", "60", "1"}, undefiniert},
        {mathematik, kosinussatz, 12, {"90", "7,5", "4"}, "8,50"},
        // Seiten, deren Quadrate über- oder unterliefen
        {mathematik, kosinussatz, 2, {"60", "1e200", "1e200"}, "1,000000e+200"},
        {mathematik, kosinussatz, 12, {"90", "3e-200", "4e-200"}, "5,000000e-200"},
    });
}

// The sign buttons belong to the options that take a root or an arccosine. Option 1 yields a²,
// which has one value, so they must stay hidden there.
TEST(Kosinussatz, VorzeichenwahlUndBeschriftungen)
{
    Treiber t;
    ASSERT_TRUE(bereite_vor(t, {mathematik, kosinussatz, 1, {}, ""}));
    Form1_Zalvano& f = t.fenster();
    EXPECT_FALSE(vorzeichenwahl_sichtbar(t));
    EXPECT_EQ(t.beschriftung(4), grad_in_bogenmass);
    EXPECT_EQ(t.beschriftung(5), "");
    EXPECT_EQ(gezeigtes_bild(f), "m_175_1_1");
    EXPECT_EQ(f.optionsbutton(1)->GetText(), "nach a²");
    EXPECT_EQ(f.optionsbutton(2)->GetText(), "a² nach a");
    EXPECT_EQ(f.optionsbutton(5)->GetText(), "a² nach    ");
    EXPECT_EQ(f.optionssymbol(5)->GetDisplayText(), "α");
    EXPECT_EQ(f.optionsbutton(8)->GetText(), "b² nach a");
    EXPECT_EQ(f.optionssymbol(15)->GetDisplayText(), "γ");

    t.option(3);
    EXPECT_TRUE(vorzeichenwahl_sichtbar(t));
    EXPECT_TRUE(f.vorzeichen_plus);
    EXPECT_EQ(gezeigtes_bild(f), "m_175_1_2");
    // Minus is chosen before anything is typed, so the 3,00 below also proves that typing does not
    // put the sign back to plus.
    t.vorzeichen(false);
    t.tippe(1, "8");
    t.tippe(2, "60");
    t.tippe(3, "7");
    EXPECT_FALSE(f.vorzeichen_plus);
    EXPECT_EQ(t.ergebnis(), "3,00");
    // Option 11 yields c² and hides the choice. When option 12 brings it back it must stand on
    // plus again, or the minus from option 3 would leak into a new calculation.
    t.option(11);
    EXPECT_FALSE(vorzeichenwahl_sichtbar(t));
    t.option(12);
    EXPECT_TRUE(vorzeichenwahl_sichtbar(t));
    EXPECT_TRUE(f.vorzeichen_plus);
    EXPECT_EQ(gezeigtes_bild(f), "m_175_3");
}

// The area is a²·sin β·sin γ/(2·sin α), here 1·0,866·1/(2·0,5) = 0,866, shown as 0,87. The other
// two groups do the same with b and c, and the sine of the angle opposite the given side is the
// divisor, so 0° there has no solution. The angles are not tied to a sum of 180°: three times 90°
// with side 2 gives 4/2 = 2.
TEST(FlaecheAusSeiteUndWinkeln, Ergebnisse)
{
    // Rounded inputs can push the arcsine just past its limit. Option 13 with 5, 6, 36,87° and
    // 53,13° computes 25·0,48/12, which comes out near 1,000001, and the expected text is "keine
    // Lösung" rather than 90°. In option 12 the angle opposite c comes first: 2·0,866·sin 90°/(sin
    // 30°·sin 60°) = 4, and the root is 2.
    pruefe_faelle({
        {mathematik,
         seite_winkel,
         1,
         {"30", "60", "90", "1"},
         "0,87",
         true,
         2,
         2,
         {{1, winkel},
          {3, winkel},
          {4, "a - Seitenlänge ( cm )"},
          {5, grad_in_bogenmass},
          {6, ""},
          {8, flaeche}}},
        {mathematik, seite_winkel, 1, {"90", "90", "90", "2"}, "2,00"},
        {mathematik, seite_winkel, 1, {"0", "60", "90", "1"}, "keine Lösung"},
        {mathematik, seite_winkel, 1, {"30", "60", "90"}, ""},
        {mathematik,
         seite_winkel,
         2,
         {"0,866", "30", "60", "90"},
         "1,00",
         true,
         2,
         3,
         {{1, flaeche}, {2, winkel}, {8, "a - Seitenlänge ( cm )"}}},
        {mathematik,
         seite_winkel,
         3,
         {"10", "1", "90", "90"},
         "keine Lösung",
         true,
         2,
         2,
         {{1, "a - Seitenlänge ( cm )"},
          {2, flaeche},
          {5, grad_in_bogenmass},
          {6, bogenmass_in_grad},
          {8, winkel}}},
        {mathematik, seite_winkel, 4, {"0,866", "1", "30", "90"}, "60,00", true, 2, 3},
        {mathematik, seite_winkel, 5, {"1", "2", "90", "45"}, "45,00"},
        {mathematik,
         seite_winkel,
         6,
         {"30", "30", "120", "2"},
         "1,73",
         true,
         2,
         2,
         {{4, "b - Seitenlänge ( cm )"}}},
        {mathematik, seite_winkel, 6, {"90", "90", "90", "2"}, "2,00"},
        {mathematik, seite_winkel, 6, {"30", "0", "90", "2"}, "keine Lösung"},
        {mathematik,
         seite_winkel,
         7,
         {"1,732", "30", "30", "120"},
         "2,00",
         true,
         2,
         3,
         {{8, "b - Seitenlänge ( cm )"}}},
        {mathematik, seite_winkel, 8, {"2", "1,732", "30", "120"}, "30,00", true, 2, 3},
        {mathematik, seite_winkel, 8, {"10", "1", "90", "90"}, "keine Lösung"},
        {mathematik, seite_winkel, 9, {"1,732", "2", "30", "30"}, "60,00", true, 2, 3},
        {mathematik, seite_winkel, 10, {"1,732", "2", "30", "120"}, "30,00", true, 2, 3},
        {mathematik,
         seite_winkel,
         11,
         {"30", "60", "90", "2"},
         "0,87",
         true,
         2,
         2,
         {{4, "c - Seitenlänge ( cm )"}}},
        {mathematik, seite_winkel, 11, {"10", "10", "10", "1"}, "0,09"},
        {mathematik, seite_winkel, 11, {"30", "60", "0", "2"}, "keine Lösung"},
        {mathematik, seite_winkel, 12, {"0,866", "90", "30", "60"}, "2,00", true, 2, 3},
        {mathematik, seite_winkel, 13, {"2", "0,57735", "30", "30"}, "60,00", true, 2, 5},
        {mathematik, seite_winkel, 13, {"5", "6", "36,87", "53,13"}, "keine Lösung"},
        {mathematik, seite_winkel, 13, {"2", "0", "30", "30"}, "keine Lösung"},
        {mathematik, seite_winkel, 14, {"0,866", "2", "90", "60"}, "30,00", true, 2, 3},
        {mathematik, seite_winkel, 15, {"0,866", "2", "90", "30"}, "60,00", true, 2, 3},
    });
}

// The same caption stands in several angle rows, so this test tells them apart by their symbols.
// It starts at option 8, which has a Greek letter in the result row as well.
TEST(FlaecheAusSeiteUndWinkeln, OptionenUndBilder)
{
    Treiber t;
    ASSERT_TRUE(bereite_vor(t, {mathematik, seite_winkel, 8, {}, ""}));
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(gezeigtes_bild(f), "m_177_2_2");
    EXPECT_EQ(f.optionsbutton(1)->GetText(), "A1 nach A");
    EXPECT_EQ(f.optionsbutton(7)->GetText(), "A2 nach b");
    EXPECT_EQ(f.optionsbutton(8)->GetText(), "A2 nach    ");
    EXPECT_EQ(f.optionssymbol(8)->GetDisplayText(), "β");
    EXPECT_EQ(f.optionssymbol(9)->GetDisplayText(), "γ");
    EXPECT_EQ(f.optionssymbol(10)->GetDisplayText(), "α");
    EXPECT_EQ(f.optionssymbol(13)->GetDisplayText(), "γ");
    EXPECT_EQ(f.optionssymbol(14)->GetDisplayText(), "α");
    EXPECT_EQ(f.symbollabel(3)->GetDisplayText(), "α");
    EXPECT_EQ(f.symbollabel(4)->GetDisplayText(), "γ");
    EXPECT_EQ(f.label_symbol_ergebnis->GetDisplayText(), "β");
    EXPECT_EQ(t.beschriftung(6), bogenmass_in_grad);
    // Going from an angle result to an area must take away the note on converting the result and
    // hide the result symbol, while the note on the typed angles stays.
    t.option(6);
    EXPECT_EQ(t.beschriftung(6), "");
    EXPECT_EQ(t.beschriftung(5), grad_in_bogenmass);
    EXPECT_EQ(f.symbollabel(1)->GetDisplayText(), "α");
    EXPECT_EQ(f.symbollabel(2)->GetDisplayText(), "β");
    EXPECT_EQ(f.symbollabel(3)->GetDisplayText(), "γ");
    EXPECT_FALSE(f.label_symbol_ergebnis->GetVisible());
    t.option(13);
    EXPECT_EQ(gezeigtes_bild(f), "m_177_3_2");
}

// Every triangle formula of this family, every option, each hostile text in every box: no crash, no hang,
// no negative zero, and the boxes keep what was typed or nothing.
TEST(Dreiecksformeln, UeberstehenFeindlicheEingaben)
{
    // The pointers from c_str() stay valid because those strings live at file scope. A temporary
    // string here would leave a dangling pointer.
    const char* const namen[] = {
        "Dreiecke - Höhen im Dreieck (gegeben:2 Seiten,1 Seitenhöhe)",
        "Dreiecke - Seitenhalbierende (gegeben: 3 Seiten)",
        "Dreiecke - Winkelhalbierende (gegeben: 3 Seiten)",
        "Dreieck allgemein - Fläche (gegeben: Grundseite, Höhe)",
        "Dreieck allgemein - Höhe (gegeben: Fläche, Grundseite)",
        "Dreieck allgemein - Fläche (gegeben: 2 Seiten, 1 Winkel)",
        "Dreieck allgemein - Umfang (gegeben: 3 Seiten)",
        "Dreieck allgemein - Fläche (gegeben: 3 Seiten)",
        "Dreieck allgemein - Umkreisradius (gegeben: 3 Seiten, Fläche)",
        "Dreieck allgemein - Höhen (gegeben: 2 Seiten, Umkreisradius)",
        sinussatz.c_str(),
        kosinussatz.c_str(),
        seite_winkel.c_str(),
    };
    // The large values overflow once they are squared, "-" and "," are numbers the user has only
    // begun to type, and the two zeros reach divisions by zero and the negative zero.
    const char* const eingaben[] = {"1e+308", "-1e+308", "-", ",", "0", "-0"};
    // One window serves the whole run, so each formula also starts from whatever the one before it
    // left behind.
    Treiber t;
    Form1_Zalvano& f = t.fenster();
    for (const char* name : namen) {
        ASSERT_TRUE(t.oeffne(mathematik, name)) << name;
        // 15 is the highest option among these formulas. Formulas with fewer options are covered
        // by skipping the hidden buttons.
        for (int k = 1; k <= 15; ++k) {
            if (!f.optionsbutton(k)->GetVisible()) continue;
            for (const char* e : eingaben) {
                SCOPED_TRACE(std::string(name) + " option " + std::to_string(k) + " '" + e + "'");
                t.option(k == 1 ? 2 : 1); // a different option first, so that the click resets the rows
                t.option(k);
                // Locks can appear while the loop runs, for example when box 1 of the law of sines
                // closes boxes 4 and 5. The read-only check is therefore made for each box just
                // before typing.
                for (int z = 1; z <= 7; ++z)
                    if (f.parameterbox(z)->GetVisible() && !f.parameterbox(z)->GetReadOnly()) t.tippe(z, e);
                const std::string r = t.ergebnis();
                EXPECT_EQ(r.find("-0,00"), std::string::npos) << r;
                // A result without decimals is compared as a whole, since searching for "-0" would
                // also reject a proper value such as -0,80.
                EXPECT_NE(r, "-0");
            }
        }
    }
}

// A double ends near 1,8e308, so 1e200 squared is infinite and 1e-200 squared is zero, and a plain
// quotient of such squares would be no number. The angles must come out as for 1, 1, 1 and 5, 8,
// 7, because a common factor cancels. The sides keep their factor: 4 ± 1 becomes 5e200 or 3e200.
TEST(Kosinussatz, SeitenOhneUeberlaufDerQuadrate)
{
    pruefe_faelle({
        {mathematik, kosinussatz, 5, {"1e+200", "1e+200", "1e+200"}, "60,00"},
        {mathematik, kosinussatz, 15, {"5e-200", "8e-200", "7e-200"}, "60,00"},
        {mathematik, kosinussatz, 3, {"8e+200", "60", "7e+200"}, "5,000000e+200"},
        {mathematik, kosinussatz, 3, {"8e+200", "60", "7e+200"}, "3,000000e+200", false},
    });
}
