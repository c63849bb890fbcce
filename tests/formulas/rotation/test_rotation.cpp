// Mechanik: Rotation, newtonsches Grundgesetz, Zusammenhang Translation / Rotation und Impuls, durch das
// Hauptfenster getrieben.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Checks formulas by typing into the window and comparing the text it shows, so parsing,
// arithmetic, rounding and captions are tested together. The first three tests hand tables to
// pruefe_faelle: a row gives formula, option, typed texts in row order and expected result, then
// optionally the sign of the root, the decimals and the captions, with row 8 as the result. The
// later tests mostly drive a Treiber themselves, because they look at what one formula, option or
// keystroke leaves behind for the next: Symbol letters, the caption flag and the pi row. There the
// order of calls is part of the test.
const std::string gleichfoermig = "Mechanik - Rotation - gleichförmige Rotation";
const std::string umlaufzeit = "Mechanik - Rotation - Winkelgeschwindigkeit (Umlaufzeit)";
const std::string drehzahl = "Mechanik - Rotation - Winkelgeschwindigkeit (Drehzahl)";
const std::string beschl_winkel = "Mechanik - Rotation - Beschleunigung (Winkel)";
const std::string beschl_omega = "Mechanik - Rotation - Beschleunigung (Winkelgeschwindigkeit)";
const std::string traegheit = "Mechanik - Rotation - Trägheitsmoment";
const std::string grundgesetz = "Mechanik - Rotation - Grundgesetz";
const std::string energie = "Mechanik - Rotation - Rotationsenergie";
const std::string newton = "Mechanik - newtonsches Grundgesetz";
const std::string tr_weg = "Mechanik - Zusammenhang Translation / Rotation (Weg)";
const std::string tr_geschw = "Mechanik - Zusammenhang Translation / Rotation (Geschwindigkeit)";
const std::string tr_beschl = "Mechanik - Zusammenhang Translation / Rotation (Beschleunigung)";
const std::string impuls = "Mechanik - Impuls (Geschwindigkeit)";

// Captions with a Symbol-font letter: two blanks for the letter, then the text.
const std::string winkel = "   - Winkel ( ° Grad )";
// With omega in 1/s and alpha in 1/s² the angle is in radians.
const std::string winkel_rad = "   - Winkel ( rad Bogenmaß )";
const std::string omega = "   - Winkelgeschwindigkeit ( 1/ s )";
const std::string alpha = "   - Winkelbeschleunignung ( 1/ s² )";
// The letter itself sits in a separate label, so this text alone cannot show whether it is right;
// SymbolbuchstabenDerZeilen checks the letters.
const std::string pi_zeile = "   - Pi";
// Tests that declare a local Treiber t hide this caption, so it can be used only in the table
// tests.
const std::string t = "t - Zeit ( s )";
const std::string J = "J - Trägheitsmoment ( kg m² )";
const std::string m = "m - Masse ( kg )";
const std::string r = "r - Radius ( m )";
// Cut after twelve decimals, not rounded: pi goes on 3,1415926535897, which would round to
// 3,141592653590.
const std::string pi_wert = "3,141592653589";

} // namespace

// Option 1 multiplies omega by time, options 2 and 3 divide the angle by the other factor. The
// tables tell two failures of a division apart: 1 over 0 is "keine Lösung", while 0 over 0 is
// undefiniert.
TEST(Rotation, WinkelUndWinkelgeschwindigkeit)
{
    // An empty text stands for the pi row, which the window fills itself; in drehzahl option 2 pi
    // comes last and its text is simply left out. Omega is 2 pi / T or 2 pi n, so T = 2 gives 3,14
    // and n = 2 gives 12,57. For T = 0,01 the shown pi would give 628,3185307178, so the expected
    // ...7180 proves that the full double is used. A large result such as 4e9 pi switches to
    // exponent form with three exponent digits.
    pruefe_faelle({
        {physik, gleichfoermig, 1, {"2", "3"}, "6,00", true, 2, 2, {{1, omega}, {2, t}, {8, winkel_rad}}},
        {physik, gleichfoermig, 1, {"-2", "3"}, "-6,00"},
        {physik, gleichfoermig, 2, {"90", "2"}, "45,00", true, 2, 2, {{1, winkel_rad}, {2, t}, {8, omega}}},
        // the angle enters in degrees as typed: a full turn in one second gives 360, not 2 pi
        {physik, gleichfoermig, 2, {"360", "1"}, "360,00"},
        {physik, gleichfoermig, 2, {"1", "0"}, "keine Lösung"},
        {physik, gleichfoermig, 3, {"10", "4"}, "2,50", true, 2, 2, {{1, winkel_rad}, {2, omega}, {8, t}}},
        {physik, gleichfoermig, 3, {"1,5", "1"}, "1,50"},
        {physik, gleichfoermig, 3, {"0", "0"}, undefiniert},
        {physik,
         umlaufzeit,
         1,
         {"", "2"},
         "3,14",
         true,
         2,
         2,
         {{1, pi_zeile}, {2, "T - Umlaufzeit ( s )"}, {8, omega}},
         {{1, pi_wert}}},
        {physik, umlaufzeit, 1, {"", "1"}, "6,28"},
        {physik, umlaufzeit, 1, {"", "-2"}, "-3,14"},
        {physik, umlaufzeit, 1, {"", "0"}, "keine Lösung"},
        // computed with the double pi, not with the twelve decimals shown
        {physik, umlaufzeit, 1, {"", "0,01"}, "628,3185307180", true, 10},
        {physik,
         umlaufzeit,
         2,
         {"", "1"},
         "6,28",
         true,
         2,
         2,
         {{1, pi_zeile}, {2, omega}, {8, "T - Umlaufzeit ( s )"}},
         {{1, pi_wert}}},
        {physik, umlaufzeit, 2, {"", "2"}, "3,14"},
        {physik,
         drehzahl,
         1,
         {"", "2"},
         "12,57",
         true,
         2,
         2,
         {{1, pi_zeile}, {2, "n - Drehzahl ( 1/ s )"}, {8, omega}},
         {{1, pi_wert}}},
        {physik, drehzahl, 1, {"", "100"}, "628,3185307180", true, 10},
        {physik, drehzahl, 1, {"", "2e+9"}, "1,256637e+010"},
        {physik, drehzahl, 1, {"", "-2"}, "-12,57"},
        {physik,
         drehzahl,
         2,
         {"12,57"},
         "2,00",
         true,
         2,
         2,
         {{1, omega}, {2, pi_zeile}, {8, "n - Drehzahl ( 1/ s )"}},
         {{2, pi_wert}}},
    });
}

// Here the squared quantities matter: a negative input loses its sign in the square, and solving
// for the squared quantity takes a root that is undefiniert for a negative radicand.
TEST(Rotation, WinkelbeschleunigungTraegheitGrundgesetzEnergie)
{
    // Capital M is the torque caption of grundgesetz, while the file's small m is the mass caption
    // used by traegheit.
    const std::string M = "M - Drehmoment ( Nm )", E = "E - Rotationsenergie ( J )";
    // The inertia rows carry this longer caption; r belongs to the rows that link translation and
    // rotation.
    const std::string abstand = "r - Abstand zw. Massepunkt und Drehachse ( m )";
    // The relations are angle = alpha t² / 2, J = m r², M = J alpha and E = J omega² / 2. With
    // alpha 2 and t 3 the angle is 2 * 9 / 2 = 9, and t = -3 gives the same 9. Backwards, t is the
    // root of 2 * 9 / 2, again 3, but an angle of -9 leaves a negative radicand. The row without
    // decimals guards the rounding: plain printf would turn an exact 2.5 into 2, the window must
    // show 3.
    pruefe_faelle({
        {physik, beschl_winkel, 1, {"2", "3"}, "9,00", true, 2, 2, {{1, alpha}, {2, t}, {8, winkel_rad}}},
        {physik, beschl_winkel, 1, {"2", "2,5"}, "6,25"},
        {physik, beschl_winkel, 1, {"2", "-3"}, "9,00"},
        {physik, beschl_winkel, 2, {"9", "3"}, "2,00", true, 2, 2, {{1, winkel_rad}, {2, t}, {8, alpha}}},
        {physik, beschl_winkel, 2, {"9", "0"}, "keine Lösung"},
        {physik, beschl_winkel, 2, {"0", "0"}, undefiniert},
        {physik, beschl_winkel, 3, {"9", "2"}, "3,00", true, 2, 2, {{1, winkel_rad}, {2, alpha}, {8, t}}},
        {physik, beschl_winkel, 3, {"-9", "2"}, undefiniert},
        {physik, beschl_omega, 1, {"10", "4"}, "2,50", true, 2, 2, {{1, omega}, {2, t}, {8, alpha}}},
        // 2.5 with no result decimals rounds half away from zero
        {physik, beschl_omega, 1, {"10", "4"}, "3", true, 0},
        {physik, beschl_omega, 1, {"-10", "4"}, "-2,50"},
        {physik, beschl_omega, 2, {"1,5", "2"}, "3,00", true, 2, 2, {{1, alpha}, {2, t}, {8, omega}}},
        {physik, beschl_omega, 3, {"6", "0"}, "keine Lösung", true, 2, 2, {{1, omega}, {2, alpha}, {8, t}}},
        {physik, beschl_omega, 3, {"0", "0"}, undefiniert},
        {physik, traegheit, 1, {"2", "3"}, "12,00", true, 2, 2, {{1, abstand}, {2, m}, {8, J}}},
        {physik, traegheit, 1, {"0,5", "4"}, "1,00"},
        {physik, traegheit, 2, {"12", "3"}, "2,00", true, 2, 2, {{1, J}, {2, m}, {8, abstand}}},
        {physik, traegheit, 2, {"12", "0"}, "keine Lösung"},
        {physik, traegheit, 2, {"-12", "3"}, undefiniert},
        {physik, traegheit, 3, {"12", "2"}, "3,00", true, 2, 2, {{1, J}, {2, abstand}, {8, m}}},
        {physik, traegheit, 3, {"12", "0"}, "keine Lösung"},
        {physik, grundgesetz, 1, {"2", "3"}, "6,00", true, 2, 2, {{1, J}, {2, alpha}, {8, M}}},
        {physik, grundgesetz, 2, {"10", "4"}, "2,50", true, 2, 2, {{1, M}, {2, alpha}, {8, J}}},
        {physik, grundgesetz, 2, {"10", "0"}, "keine Lösung"},
        {physik, grundgesetz, 3, {"1,5", "0,5"}, "3,00", true, 2, 2, {{1, M}, {2, J}, {8, alpha}}},
        {physik, grundgesetz, 3, {"0", "0"}, undefiniert},
        {physik, grundgesetz, 3, {"-3", "1"}, "-3,00"},
        {physik, energie, 1, {"2", "3"}, "9,00", true, 2, 2, {{1, J}, {2, omega}, {8, E}}},
        {physik, energie, 1, {"0,5", "2"}, "1,00"},
        {physik, energie, 2, {"9", "3"}, "2,00", true, 2, 2, {{1, E}, {2, omega}, {8, J}}},
        {physik, energie, 2, {"9", "0"}, "keine Lösung"},
        {physik, energie, 3, {"9", "2"}, "3,00", true, 2, 2, {{1, E}, {2, J}, {8, omega}}},
        {physik, energie, 3, {"9", "-2"}, undefiniert},
    });
}

// Apart from the degrees in tr_weg these are plain products and their two quotients, so the tables
// mainly fix the row order of each option and the text for a zero divisor.
TEST(Translation, NewtonWegGeschwindigkeitBeschleunigungImpuls)
{
    const std::string F = "F - Kraft ( N )", a = "a - Beschleunigung ( m/ s²)", s = "s - Weg ( m )";
    const std::string v = "v - Geschwindigkeit ( m/ s )", p = "p - Impuls ( Ns )";
    // Only tr_weg converts degrees: 90 on a radius of 1 is pi / 2 = 1,57. Going back, 3,14 / 1 *
    // 180 / pi is 179,91 and not 180, because the typed 3,14 is a little less than pi. The
    // gleichfoermig rows do no such conversion, so the two must not be made alike.
    pruefe_faelle({
        {physik, newton, 1, {"2", "3"}, "6,00", true, 2, 2, {{1, m}, {2, a}, {8, F}}},
        {physik, newton, 1, {"1,5", "2"}, "3,00"},
        {physik, newton, 1, {"-12345678901", "1"}, "-12345678901,00"},
        {physik, newton, 1, {"12345678901", "1"}, "1,234568e+010"},
        {physik, newton, 1, {"2", "3"}, "6,0000000000", true, 11}, // over ten decimals: ten
        {physik, newton, 2, {"6", "3"}, "2,00", true, 2, 2, {{1, F}, {2, a}, {8, m}}},
        {physik, newton, 2, {"1", "3"}, "0,33"},
        {physik, newton, 2, {"1", "0"}, "keine Lösung"},
        {physik, newton, 3, {"6", "2"}, "3,00", true, 2, 2, {{1, F}, {2, m}, {8, a}}},
        // the angle is typed in degrees and converted: 180 degrees on a radius of 2 is 2 pi
        {physik, tr_weg, 1, {"180", "2"}, "6,28", true, 2, 2, {{1, winkel}, {2, r}, {8, s}}},
        {physik, tr_weg, 1, {"360", "1"}, "6,28"},
        {physik, tr_weg, 1, {"90", "1"}, "1,57"},
        {physik, tr_weg, 2, {"3,14", "1"}, "179,91", true, 2, 2, {{1, s}, {2, r}, {8, winkel}}},
        {physik, tr_weg, 2, {"6,28", "2"}, "179,91"},
        {physik, tr_weg, 2, {"1", "0"}, "keine Lösung"},
        {physik, tr_weg, 2, {"0", "0"}, undefiniert},
        {physik, tr_weg, 3, {"6,28", "180"}, "2,00", true, 2, 2, {{1, s}, {2, winkel}, {8, r}}},
        {physik, tr_weg, 3, {"1", "0"}, "keine Lösung"},
        {physik, tr_geschw, 1, {"2", "0,5"}, "1,00", true, 2, 2, {{1, omega}, {2, r}, {8, v}}},
        {physik, tr_geschw, 2, {"3", "2"}, "1,50", true, 2, 2, {{1, v}, {2, r}, {8, omega}}},
        {physik, tr_geschw, 3, {"3", "2"}, "1,50", true, 2, 2, {{1, v}, {2, omega}, {8, r}}},
        {physik, tr_geschw, 3, {"1", "0"}, "keine Lösung"},
        {physik, tr_geschw, 3, {"0", "0"}, undefiniert},
        {physik, tr_beschl, 1, {"2", "0,5"}, "1,00", true, 2, 2, {{1, alpha}, {2, r}, {8, a}}},
        {physik, tr_beschl, 2, {"3", "1,5"}, "2,00", true, 2, 2, {{1, a}, {2, r}, {8, alpha}}},
        {physik, tr_beschl, 3, {"3", "2"}, "1,50", true, 2, 2, {{1, a}, {2, alpha}, {8, r}}},
        {physik, tr_beschl, 3, {"1", "0"}, "keine Lösung"},
        {physik, impuls, 1, {"2", "3,5"}, "7,00", true, 2, 2, {{1, m}, {2, v}, {8, p}}},
        {physik, impuls, 2, {"10", "4"}, "2,50", true, 2, 2, {{1, p}, {2, v}, {8, m}}},
        {physik, impuls, 2, {"1", "0"}, "keine Lösung"},
        {physik, impuls, 3, {"10", "4"}, "2,50", true, 2, 2, {{1, p}, {2, m}, {8, v}}},
    });
}

// An option whose quantity has a Greek letter shows only "nach" and blanks on its button, and a
// separate label supplies the letter. Button text, letter and visibility must therefore agree.
TEST(Rotation, OptionenMitUndOhneSymbolbuchstaben)
{
    struct Fall
    {
        std::string name;
        std::vector<std::pair<std::string, std::string>> optionen; // caption, Symbol letter ("" none)
    };
    // The Symbol font draws Latin codes as Greek letters, w as omega and a as alpha. In tr_beschl
    // both kinds meet: "nach a" is the Latin acceleration, while the blank caption with "a" is
    // alpha.
    const std::vector<Fall> faelle = {
        {gleichfoermig, {{"nach    ", "s"}, {"nach    ", "w"}, {"nach t", ""}}},
        {umlaufzeit, {{"nach    ", "w"}, {"nach T", ""}}},
        {drehzahl, {{"nach    ", "w"}, {"nach n", ""}}},
        {beschl_winkel, {{"nach    ", "s"}, {"nach    ", "a"}, {"nach t", ""}}},
        {beschl_omega, {{"nach    ", "a"}, {"nach    ", "w"}, {"nach t", ""}}},
        {traegheit, {{"nach J", ""}, {"nach r", ""}, {"nach m", ""}}},
        {grundgesetz, {{"nach M", ""}, {"nach J", ""}, {"nach    ", "a"}}},
        {energie, {{"nach E", ""}, {"nach J", ""}, {"nach    ", "w"}}},
        {newton, {{"nach F", ""}, {"nach m", ""}, {"nach a", ""}}},
        {tr_weg, {{"nach s", ""}, {"nach    ", "s"}, {"nach r", ""}}},
        {tr_geschw, {{"nach v", ""}, {"nach    ", "w"}, {"nach r", ""}}},
        {tr_beschl, {{"nach a", ""}, {"nach    ", "a"}, {"nach r", ""}}},
        {impuls, {{"nach p", ""}, {"nach m", ""}, {"nach v", ""}}},
    };
    // One window serves the whole table, so what a case leaves behind is still there for the next
    // one.
    Treiber t;
    // opened after a formula with letters beside its options, so none may be left over
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        // ASSERT ends the whole test here, since the checks below would otherwise read the buttons
        // of the wrong formula.
        ASSERT_TRUE(t.oeffne(physik, gleichfoermig));
        ASSERT_TRUE(t.oeffne(physik, c.name));
        Form1_Zalvano& f = t.fenster();
        for (std::size_t i = 0; i < c.optionen.size(); ++i) {
            // Options are numbered from 1 in the window, the vector starts at 0.
            const int k = static_cast<int>(i + 1);
            EXPECT_EQ(f.optionsbutton(k)->GetText(), c.optionen[i].first) << k;
            EXPECT_EQ(f.optionssymbol(k)->GetVisible(), !c.optionen[i].second.empty()) << k;
            // The text of a hidden label is not compared; an old letter may remain in it as long
            // as it cannot be seen.
            if (!c.optionen[i].second.empty()) {
                EXPECT_EQ(f.optionssymbol(k)->GetText(), c.optionen[i].second);
            }
        }
        // The button after the last option must be hidden. This bites for umlaufzeit and drehzahl:
        // gleichfoermig has just shown three options, and they have two, so button 3 could be left
        // over.
        EXPECT_FALSE(f.optionsbutton(static_cast<int>(c.optionen.size()) + 1)->GetVisible());
    }
}

// Checks the letters beside the value rows for one option at a time, including the rows that must
// have none.
TEST(Rotation, SymbolbuchstabenDerZeilen)
{
    struct Fall
    {
        std::string name;
        int option;
        std::vector<std::pair<int, const char*>> buchstaben; // row (8: result) and letter
    };
    // Rows not listed are expected to be empty and hidden. For newton and impuls the list is
    // empty, so all eight rows must have lost the letters of the formula opened before.
    const std::vector<Fall> faelle = {
        {gleichfoermig, 1, {{1, "w"}, {8, "s"}}},
        {gleichfoermig, 3, {{1, "s"}, {2, "w"}}},
        {umlaufzeit, 2, {{1, "p"}, {2, "w"}}},
        {drehzahl, 2, {{1, "w"}, {2, "p"}}},
        {beschl_winkel, 3, {{1, "s"}, {2, "a"}}},
        {grundgesetz, 3, {{8, "a"}}},
        {energie, 1, {{2, "w"}}},
        {tr_weg, 3, {{2, "s"}}},
        {tr_geschw, 2, {{8, "w"}}},
        {tr_beschl, 1, {{1, "a"}}},
        {newton, 1, {}},
        {impuls, 2, {}},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name + " option " + std::to_string(c.option));
        // A new window per case keeps the leftovers limited to those of gleichfoermig, opened
        // next.
        Treiber t;
        ASSERT_TRUE(t.oeffne(physik, gleichfoermig)); // leaves letters behind that a reset must clear
        // No inputs and an empty result: the letters have to be right before anything is typed.
        ASSERT_TRUE(bereite_vor(t, {physik, c.name, c.option, {}, ""}));
        Form1_Zalvano& f = t.fenster();
        for (int k = 1; k <= 8; ++k) {
            // Stays empty unless the search below finds the row, which turns a missing table entry
            // into a check for no letter.
            const char* erwartet = "";
            for (const auto& [zeile, b] : c.buchstaben)
                if (zeile == k) erwartet = b;
            EXPECT_EQ(f.symbollabel(k)->GetText(), erwartet) << "Zeile " << k;
            EXPECT_EQ(f.symbollabel(k)->GetVisible(), *erwartet != '\0') << "Zeile " << k;
        }
    }
}

// The caption flag decides whether a calculation writes the captions again. Both states are shown
// with the same trick: overwrite a caption, type, and see whether the planted text survives.
TEST(Rotation, BeschriftungenMitSymbolNurNachDemZuruecksetzen)
{
    Treiber t;
    ASSERT_TRUE(bereite_vor(t, {physik, energie, 1, {"2"}, ""}));
    EXPECT_FALSE(t.fenster().flag_beschriftung);
    // A marker that no formula writes, so a rewritten caption cannot be mistaken for an untouched
    // one.
    t.fenster().label_parameter_1->SetText("alt");
    // Completes the inputs and sets off a calculation. The result 2 * 3² / 2 = 9 below proves that
    // it ran, so the surviving marker is not due to a missing run.
    t.tippe(2, "3");
    EXPECT_EQ(t.beschriftung(1), "alt");
    EXPECT_EQ(t.ergebnis(), "9,00");
    // Choosing an option resets the rows, and this is when the caption comes back, now that of
    // option 2.
    t.option(2);
    EXPECT_EQ(t.beschriftung(1), "E - Rotationsenergie ( J )");

    // a formula of Latin letters only leaves the flag set and writes its captions on every run
    ASSERT_TRUE(bereite_vor(t, {physik, newton, 1, {"2"}, ""}));
    EXPECT_TRUE(t.fenster().flag_beschriftung);
    t.fenster().label_parameter_1->SetText("alt");
    t.tippe(2, "3");
    EXPECT_EQ(t.beschriftung(1), m);
    EXPECT_EQ(t.ergebnis(), "6,00");
}

// The pi row must stay locked, keep its full text whatever else is set, and move with the option.
TEST(Rotation, PiZeileFestUndNieGekuerzt)
{
    Treiber t;
    // The last value is 0 where the tables have 2, and the pi row still has to show all twelve
    // decimals.
    ASSERT_TRUE(bereite_vor(t, {physik, drehzahl, 1, {"", "2"}, "12,57", true, 2, 0}));
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(t.text(1), pi_wert);
    EXPECT_TRUE(f.parameterbox(1)->GetReadOnly());
    EXPECT_EQ(f.parametericon(1)->GetIcon(), 101);
    // Writes past the lock from code. If the calculation took its factor from this box, n = 20
    // would give 40,00 instead of 125,66.
    f.parameterbox(1)->SetText("1");
    // tippe adds to what the box holds: "2" becomes "20", and 2 pi * 20 is 125,66.
    t.tippe(2, "0");
    EXPECT_EQ(t.text(1), pi_wert); // written again on every run
    EXPECT_EQ(t.ergebnis(), "125,66");
    // Pi moves from row 1 to row 2, so row 1 must be unlocked, emptied and given the other icon,
    // while row 2 takes over lock and text.
    t.option(2);
    EXPECT_FALSE(f.parameterbox(1)->GetReadOnly());
    EXPECT_EQ(t.text(1), "");
    EXPECT_EQ(f.parametericon(1)->GetIcon(), 102);
    EXPECT_TRUE(f.parameterbox(2)->GetReadOnly());
    EXPECT_EQ(t.text(2), pi_wert);
    // Row 1 now waits for omega, so the old 125,66 must not stay.
    EXPECT_EQ(t.ergebnis(), "");
}

TEST(Rotation, FeindlicheEingaben)
{
    // The number is how many options the formula has, as in the table of
    // OptionenMitUndOhneSymbolbuchstaben. The two formulas with a pi row have two, since nothing
    // is solved for pi.
    const std::pair<std::string, int> formeln[] = {
        {gleichfoermig, 3}, {umlaufzeit, 2},  {drehzahl, 2}, {beschl_winkel, 3}, {beschl_omega, 3},
        {traegheit, 3},     {grundgesetz, 3}, {energie, 3},  {newton, 3},        {tr_weg, 3},
        {tr_geschw, 3},     {tr_beschl, 3},   {impuls, 3},
    };
    for (const auto& [name, optionen] : formeln)
        pruefe_feindliche_eingaben(physik, name, optionen);
}
