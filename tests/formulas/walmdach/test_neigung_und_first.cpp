// Dachdecker: Walmdach verschiedene Dachneigung (Gradlänge, Walmlänge, Dachflächen) und Walmdach
// außermittigem First, driven through the main window as a user would.
#include "app/form1_zalvano.h"
#include "formulas/beruf/walmdach/walmdach.h"
#include "pictures/bilddaten.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Strings at namespace scope in one source file are initialised in the order of their definition,
// so both prefixes must stand above the constants joined from them; a name defined earlier would
// be built from a string that does not exist yet.
const std::string neigung = "Dachdecker - Walmdach verschiedene Dachneigung - ";
const std::string mittig = "Dachdecker - Walmdach außermittigem First - ";

const std::string gradlaenge = neigung + "Gradlänge";
const std::string walmlaenge = neigung + "Walmlänge";
const std::string flaeche_giebel = neigung + "Dachfläche Giebel";
const std::string flaeche_seite = neigung + "Dachfläche Seite";
const std::string flaeche_seite_mittig = mittig + "Dachfläche Seite";
const std::string flaeche_gesamt = neigung + "Dachfläche gesamt";
// This name differs from the one above in the capital of its last word as well as in its prefix.
// The names are looked up as text, so the two spellings must not be made alike.
const std::string flaeche_gesamt_mittig = mittig + "Dachfläche Gesamt";
const std::string dachneigung = mittig + "Dachneigung";
const std::string neigung_walm = mittig + "Dachneigung des Walm";
// The list name says "Frist" here and in the length below, while the captions these tests expect
// say "Firstwinkel" and "Firstlänge". They are two separate texts, and changing one to match the
// other breaks either the opening or the caption check.
const std::string fristwinkel = mittig + "Fristwinkel";
const std::string sparrenlaenge = mittig + "Sparrenlänge";
const std::string fristlaenge = mittig + "Fristlänge";
const std::string sparren_walm = mittig + "Sparrenlänge des Walm";
const std::string dachhoehe = mittig + "Dachhöhe";
const std::string dachbreite = mittig + "Dachbreite";

// Compared character by character with the caption of a row: the two blanks after the first word
// and the blank before the exclamation mark are part of the expected text.
const std::string notiz_parameter = "Parameter  Winkel wird von Grad in Bogenmaß umgerechnet !";
const std::string notiz_ergebnis = "Ergebnis  Winkel wird von Bogenmaß in Grad umgerechnet !";

// A calculation whose principal is not in the list yet, run directly on two filled rows of another
// roof formula with two rows (its own principal has run and drawn its picture already).
std::string rechne_direkt(void (*rechnung)(Form1_Zalvano&), const std::string& zeile1,
                          const std::string& zeile2, Treiber& t)
{
    // EXPECT and not ASSERT, because a fatal gtest assertion returns without a value and compiles
    // only in a function returning void. A failed opening is recorded and the steps below still
    // run.
    EXPECT_TRUE(t.oeffne(6, dachbreite));
    t.tippe(1, zeile1);
    t.tippe(2, zeile2);
    // By now the opened formula has already worked on the same rows: 3 and 4 gave it the sum 7,00.
    // The direct call replaces that result, so the 5,00 expected of rechne_e_37_1 can only come
    // from the call. The driver belongs to the caller, who can still look at the captions
    // afterwards.
    rechnung(t.fenster());
    return t.ergebnis();
}

} // namespace

// G1 is the hypotenuse over half the width B and the length S2: 8 and 3 give the root of 4² + 3²,
// which is 5. Option 2 doubles the leg it finds, 2 · root(5² - 3²) = 8, and option 3 halves B
// before squaring. A negative width loses its sign in the square. A radicand of exactly 0 (4 and 8
// in option 3) is a result, a negative one (3 and 5 in option 2) has no solution.
TEST(Gradlaenge, Ergebnisse)
{
    pruefe_faelle({
        {beruf, gradlaenge, 1, {"8", "3"}, "5,00"},
        {beruf, gradlaenge, 1, {"10", "4,5"}, "6,73"},
        {beruf, gradlaenge, 1, {"10", "4,5"}, "6,7268", true, 4},
        {beruf, gradlaenge, 1, {"-8", "3"}, "5,00"},
        {beruf, gradlaenge, 2, {"5", "3"}, "8,00"},
        {beruf, gradlaenge, 2, {"7,5", "4,2"}, "12,43"},
        {beruf, gradlaenge, 2, {"3", "5"}, "keine Lösung"},
        {beruf, gradlaenge, 3, {"5", "8"}, "3,00"},
        {beruf, gradlaenge, 3, {"7,5", "9,6"}, "5,76"},
        {beruf, gradlaenge, 3, {"4", "8"}, "0,00"},
    });
}

// A result needs both rows. After the first entry the result stays empty and the untouched row 2
// carries icon 102; the second entry alone brings the result, without a further step by the user.
TEST(Gradlaenge, LeereZeileHaeltErgebnisZurueck)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(6, gradlaenge));
    t.tippe(1, "8");
    EXPECT_EQ(t.ergebnis(), "");
    EXPECT_EQ(t.fenster().parametericon(2)->GetIcon(), 102);
    t.tippe(2, "3");
    EXPECT_EQ(t.ergebnis(), "5,00");
}

TEST(Gradlaenge, AndereOptionLeertZeilenUndSchreibtIhreBeschriftung)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(6, gradlaenge));
    EXPECT_EQ(optionen(t), (std::vector<std::string>{"nach G1-G2", "nach B", "nach S2-S3", "Bild"}));
    t.tippe(1, "8");
    t.tippe(2, "3");
    // ASSERT, since the checks after the change of option show that a result was cleared; without
    // one on display beforehand they would pass for nothing.
    ASSERT_EQ(t.ergebnis(), "5,00");
    t.option(2);
    EXPECT_EQ(t.text(1), "");
    EXPECT_EQ(t.text(2), "");
    EXPECT_EQ(t.ergebnis(), "");
    // The helper is asked for two rows and returns three texts: the captions of the rows in order,
    // then that of the result. Option 2 moves G1 into row 1 and B to the result, so values kept
    // from option 1 would be read as other quantities.
    EXPECT_EQ(beschriftungen(t, 2),
              (std::vector<std::string>{"G1 (G2) - Gradlänge ( m )", "S2 (S3) - Sparrenlänge des Walm ( m )",
                                        "B - Dachbreite ( m )"}));
    EXPECT_EQ(t.fenster().parametericon(1)->GetIcon(), 102);
    EXPECT_EQ(t.fenster().parametericon(2)->GetIcon(), 102);
}

// Here the first entry is the hypotenuse in options 1 and 3 and a leg in option 2: 5 and 4 give 3,
// 3 and 4 give 5, 5 and 3 give 4. Equal lengths leave a leg of 0,00, and a leg longer than the
// hypotenuse has no solution.
TEST(Walmlaenge, Ergebnisse)
{
    pruefe_faelle({
        {beruf, walmlaenge, 1, {"5", "4"}, "3,00"},
        {beruf, walmlaenge, 1, {"7,5", "6,2"}, "4,22"},
        {beruf, walmlaenge, 1, {"4,2", "4,2"}, "0,00"},
        {beruf, walmlaenge, 1, {"3", "4"}, "keine Lösung"},
        {beruf, walmlaenge, 2, {"3", "4"}, "5,00"},
        {beruf, walmlaenge, 2, {"2,5", "6,2"}, "6,69"},
        {beruf, walmlaenge, 2, {"-3", "4"}, "5,00"},
        {beruf, walmlaenge, 3, {"5", "3"}, "4,00"},
        {beruf, walmlaenge, 3, {"7,5", "2,5"}, "7,07"},
        {beruf, walmlaenge, 3, {"3", "4"}, "keine Lösung"},
    });
}

// The area is a triangle, B · S / 2, so 8 and 5 give 20 and option 2 turns it round as 2 · 20 / 5
// = 8. Nothing is squared, so a negative width keeps its sign in the area. Division by zero must
// end in the message for a positive, a negative and a zero numerator alike. The area 2e10 is too
// large for plain digits and shows the exponent with three places.
TEST(DachflaecheGiebel, Ergebnisse)
{
    pruefe_faelle({
        {beruf, flaeche_giebel, 1, {"8", "5"}, "20,00"},
        {beruf, flaeche_giebel, 1, {"12", "7,25"}, "43,50"},
        {beruf, flaeche_giebel, 1, {"-8", "5"}, "-20,00"},
        {beruf, flaeche_giebel, 1, {"200000", "200000"}, "2,000000e+010"},
        {beruf, flaeche_giebel, 2, {"20", "5"}, "8,00"},
        {beruf, flaeche_giebel, 2, {"30", "7"}, "8,57"},
        {beruf, flaeche_giebel, 2, {"20", "0"}, "keine Lösung"},
        {beruf, flaeche_giebel, 2, {"-20", "0"}, "keine Lösung"},
        {beruf, flaeche_giebel, 2, {"0", "0"}, "keine Lösung"},
        {beruf, flaeche_giebel, 3, {"20", "8"}, "5,00"},
        {beruf, flaeche_giebel, 3, {"30", "7"}, "8,57"},
        {beruf, flaeche_giebel, 3, {"20", "0"}, "keine Lösung"},
    });
}

// The side is a trapezoid with the ridge F as its short edge and F + X1 + X2 as its long one: S1 ·
// (F + (X1 + X2) / 2), so 5 · (8 + 3,5) = 57,5. With X1 and X2 at 0 it is the rectangle 5 · 8.
// Solving for F may go below zero: 10 / 5 - 3,5 = -1,50 is shown as it is. Both list names have to
// pass the same table.
TEST(DachflaecheSeite, Ergebnisse)
{
    for (const std::string& name : {flaeche_seite, flaeche_seite_mittig}) {
        pruefe_faelle({
            {beruf, name, 1, {"5", "8", "3", "4"}, "57,50"},
            {beruf, name, 1, {"4,2", "6", "2,5", "3"}, "36,75"},
            {beruf, name, 1, {"5", "8", "0", "0"}, "40,00"},
            {beruf, name, 2, {"57,5", "8", "3", "4"}, "5,00"},
            {beruf, name, 2, {"10", "0", "0", "0"}, "keine Lösung"},
            {beruf, name, 3, {"57,5", "5", "3", "4"}, "8,00"},
            {beruf, name, 3, {"10", "5", "3", "4"}, "-1,50"},
            {beruf, name, 4, {"57,5", "5", "8", "4"}, "3,00"},
            {beruf, name, 5, {"57,5", "5", "8", "3"}, "4,00"},
        });
    }
}

// The tables above compare numbers; this test holds the two names to the same options, captions
// and overview picture.
TEST(DachflaecheSeite, BeideNamenZeigenDieselbeFormel)
{
    for (const std::string& name : {flaeche_seite, flaeche_seite_mittig}) {
        SCOPED_TRACE(name);
        Treiber t;
        ASSERT_TRUE(t.oeffne(6, name));
        EXPECT_EQ(optionen(t), (std::vector<std::string>{"nach A2-A4", "nach S1", "nach F", "nach X1",
                                                         "nach X2", "Bild"}));
        EXPECT_EQ(beschriftungen(t, 4),
                  (std::vector<std::string>{"S1 - Sparrenlänge ( m )", "F - Firstlänge ( m )",
                                            "X1 - Walmlänge ( m )", "X2 - Walmlänge ( m )",
                                            "A2 (A4) - Dachfläche Seite ( m² )"}));
        t.tippe(1, "5");
        t.tippe(2, "8");
        t.tippe(3, "3");
        // Three of four rows are filled. The result has to wait for the last one, and icon 102
        // points to row 4 as the gap.
        EXPECT_EQ(t.ergebnis(), "");
        EXPECT_EQ(t.fenster().parametericon(4)->GetIcon(), 102);
        t.option(6);
        EXPECT_EQ(t.bild(), "e_18_bild");
    }
}

// The total is the plain sum of four areas, and options 2 to 5 subtract the three known ones from
// it: 140 - 57,5 - 12,5 - 57,5 = 12,5. A total smaller than its parts gives a negative area, 100 -
// 127,5 = -27,50, not the message. The entries 0,1 to 0,4 are not exact in binary, yet must add up
// to 1,00 on display.
TEST(DachflaecheGesamt, Ergebnisse)
{
    for (const std::string& name : {flaeche_gesamt, flaeche_gesamt_mittig}) {
        pruefe_faelle({
            {beruf, name, 1, {"12,5", "57,5", "12,5", "57,5"}, "140,00"},
            {beruf, name, 1, {"0,1", "0,2", "0,3", "0,4"}, "1,00"},
            {beruf, name, 2, {"140", "57,5", "12,5", "57,5"}, "12,50"},
            {beruf, name, 2, {"100", "57,5", "12,5", "57,5"}, "-27,50"},
            {beruf, name, 3, {"140", "12,5", "12,5", "57,5"}, "57,50"},
            {beruf, name, 4, {"140", "12,5", "57,5", "57,5"}, "12,50"},
            {beruf, name, 5, {"140", "12,5", "57,5", "12,5"}, "57,50"},
            {beruf, name, 5, {"140", "12,5", "57,5", "70"}, "0,00"},
        });
    }
}

TEST(DachflaecheGesamt, ZeigtDieBilderDerGesamtflaecheUnterBeidenNamen)
{
    for (const std::string& name : {flaeche_gesamt, flaeche_gesamt_mittig}) {
        SCOPED_TRACE(name);
        Treiber t;
        ASSERT_TRUE(t.oeffne(6, name));
        for (int k = 1; k <= 5; ++k) {
            t.option(k);
            EXPECT_EQ(t.bild(), "e_17_" + std::to_string(k));
        }
        // The picture option takes the captions away, that of row 1 as well as number 8, which
        // belongs to the result. Option 1 is chosen again afterwards to show that they come back
        // and that row 1 is empty.
        t.option(6);
        EXPECT_EQ(t.bild(), "e_18_bild");
        EXPECT_EQ(t.beschriftung(1), "");
        EXPECT_EQ(t.beschriftung(8), "");
        t.option(1);
        EXPECT_EQ(beschriftungen(t, 4),
                  (std::vector<std::string>{"A1 - Dachfläche Giebel ( m² )", "A2 - Dachfläche Seite ( m² )",
                                            "A3 - Dachfläche Giebel ( m² )", "A4 - Dachfläche Seite ( m² )",
                                            "Ages - Dachfläche gesamt ( m² )"}));
        EXPECT_EQ(t.text(1), "");
    }
}

// The pitch is the arc sine of H / S1, in degrees: 3 / 6 gives 30. The ends of the range count: a
// ratio of 1 is 90 degrees and 0 is 0 degrees, while 5 / 4 lies outside. Option 2 is S1 · sin(D1),
// option 3 is H / sin(D1), which at 0 degrees would divide by zero.
TEST(Dachneigung, Ergebnisse)
{
    pruefe_faelle({
        {beruf, dachneigung, 1, {"3", "6"}, "30,00"},
        {beruf, dachneigung, 1, {"4", "5"}, "53,13"},
        {beruf, dachneigung, 1, {"1", "1,5"}, "41,81"},
        {beruf, dachneigung, 1, {"3", "3"}, "90,00"},
        {beruf, dachneigung, 1, {"5", "4"}, "keine Lösung"}, // arc sine of an argument above 1
        {beruf, dachneigung, 1, {"0", "6"}, "0,00"},
        {beruf, dachneigung, 1, {"3", "0"}, "keine Lösung"},
        {beruf, dachneigung, 2, {"6", "30"}, "3,00"},
        {beruf, dachneigung, 2, {"10", "35"}, "5,74"},
        {beruf, dachneigung, 2, {"6", "90"}, "6,00"},
        {beruf, dachneigung, 2, {"6", "0"}, "0,00"},
        {beruf, dachneigung, 3, {"3", "30"}, "6,00"},
        {beruf, dachneigung, 3, {"3,2", "35"}, "5,58"},
        {beruf, dachneigung, 3, {"3", "90"}, "3,00"},
        {beruf, dachneigung, 3, {"3", "0"}, "keine Lösung"},
    });
}

// Row 3 holds no quantity here, only the note on converting the angle, which is why its box and
// icon must be hidden and two entries are enough for a result.
TEST(Dachneigung, WinkelnotizInZeileDrei)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(6, dachneigung));
    EXPECT_EQ(optionen(t), (std::vector<std::string>{"nach D1-D2", "nach H", "nach S1-S2", "Bild"}));
    EXPECT_EQ(beschriftungen(t, 3),
              (std::vector<std::string>{"H - Dachhöhe ( m )", "S1 (S2) - Sparrenlänge ( m )", notiz_ergebnis,
                                        "D1 (D2) - Dachneigung ( ° Grad )"}));
    EXPECT_FALSE(t.fenster().parameterbox(3)->GetVisible());
    EXPECT_FALSE(t.fenster().parametericon(3)->GetVisible());
    t.tippe(1, "3");
    EXPECT_EQ(t.ergebnis(), "");
    EXPECT_EQ(t.fenster().parametericon(2)->GetIcon(), 102);
    // The note follows the place of the angle: options 2 and 3 take it as an entry, option 1
    // returns it. Option 1 is chosen again after the others because the note must change back, not
    // merely be right on opening.
    t.option(2);
    EXPECT_EQ(t.beschriftung(3), notiz_parameter);
    t.option(3);
    EXPECT_EQ(t.beschriftung(3), notiz_parameter);
    t.option(1);
    EXPECT_EQ(t.beschriftung(3), notiz_ergebnis);
    t.option(4);
    EXPECT_EQ(t.bild(), "e_29_bild");
    EXPECT_EQ(t.beschriftung(3), "");
    EXPECT_EQ(t.beschriftung(8), "");
}

// The same sine relation as for the main pitch, with S3 in place of S1: 2 / 4 gives 30 degrees, 4
// · sin(30) gives 2, and 2 / sin(30) gives 4. A height above the rafter length, 4 against 3,5, has
// no angle.
TEST(DachneigungDesWalm, Ergebnisse)
{
    pruefe_faelle({
        {beruf, neigung_walm, 1, {"3", "4,5"}, "41,81"},
        {beruf, neigung_walm, 1, {"3", "3,5"}, "59,00"},
        {beruf, neigung_walm, 1, {"2", "4"}, "30,00"},
        {beruf, neigung_walm, 1, {"3", "3"}, "90,00"},
        {beruf, neigung_walm, 1, {"4", "3,5"}, "keine Lösung"},
        {beruf, neigung_walm, 2, {"4,5", "45"}, "3,18"},
        {beruf, neigung_walm, 2, {"3,5", "60"}, "3,03"},
        {beruf, neigung_walm, 2, {"4", "30"}, "2,00"},
        {beruf, neigung_walm, 3, {"3", "45"}, "4,24"},
        {beruf, neigung_walm, 3, {"3", "60"}, "3,46"},
        {beruf, neigung_walm, 3, {"2", "30"}, "4,00"},
    });
}

TEST(DachneigungDesWalm, Beschriftungen)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(6, neigung_walm));
    EXPECT_EQ(optionen(t), (std::vector<std::string>{"nach D3-D4", "nach H", "nach S3-S4", "Bild"}));
    t.option(3);
    EXPECT_EQ(beschriftungen(t, 3),
              (std::vector<std::string>{"H - Dachhöhe ( m )", "D3 (D4) - Dachneigung des Walm ( ° Grad )",
                                        notiz_parameter, "S3 (S4) - Sparrenlänge des Walm ( m )"}));
    // Row 2 is filled first here, so icon 102 has to name the empty row above it; the check for
    // gaps does not depend on filling from the top.
    t.tippe(2, "45");
    EXPECT_EQ(t.ergebnis(), "");
    EXPECT_EQ(t.fenster().parametericon(1)->GetIcon(), 102);
}

// The angles of the cross section add up to 180 degrees: 180 - 45 - 30 = 105. The difference is
// not checked for a possible roof, so pitches of 100 and 90 give -10,00.
TEST(Fristwinkel, Ergebnisse)
{
    pruefe_faelle({
        {beruf, fristwinkel, 1, {"45", "30"}, "105,00"},
        {beruf, fristwinkel, 1, {"37,5", "52,5"}, "90,00"},
        {beruf, fristwinkel, 1, {"100", "90"}, "-10,00"},
        {beruf, fristwinkel, 2, {"105", "30"}, "45,00"},
        {beruf, fristwinkel, 3, {"45", "105"}, "30,00"},
    });
}

TEST(Fristwinkel, ZweiNotizenVorJederEingabe)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(6, fristwinkel));
    EXPECT_EQ(optionen(t), (std::vector<std::string>{"nach E", "nach D1", "nach D2", "Bild"}));
    // Entries and result are all angles, so both notes appear at once, in rows 3 and 4 below the
    // two real entries. The same pair is expected again for option 2.
    const std::vector<std::string> erwartet = {"D1 - Dachneigung ( ° Grad )", "D2 - Dachneigung ( ° Grad )",
                                               notiz_parameter, notiz_ergebnis, "E - Firstwinkel ( ° Grad )"};
    EXPECT_EQ(beschriftungen(t, 4), erwartet);
    EXPECT_FALSE(t.fenster().parameterbox(4)->GetVisible());
    // The picture option comes between the two caption checks so that option 2 has to write both
    // notes anew; had they stayed in place, the second check would prove nothing about it.
    t.option(4);
    EXPECT_EQ(t.beschriftung(3), "");
    EXPECT_EQ(t.beschriftung(4), "");
    t.option(2);
    EXPECT_EQ(beschriftungen(t, 4),
              (std::vector<std::string>{"E - Firstwinkel ( ° Grad )", "D2 - Dachneigung ( ° Grad )",
                                        notiz_parameter, notiz_ergebnis, "D1 - Dachneigung ( ° Grad )"}));
    EXPECT_EQ(t.text(1), "");
}

// The law of sines, S1 / sin(D2) = B / sin(E), sets the rafter against the pitch on the opposite
// side: 8 · sin(30) / sin(105) = 4,14. Going back from the rounded 4,14 gives 29,99 and not 30. In
// option 2, 10 · sin(90) / 5 = 2 is no sine. In option 4 the arc sine cannot exceed 90 degrees, so
// an angle of 105 comes back as about 75.
TEST(Sparrenlaenge, Ergebnisse)
{
    pruefe_faelle({
        {beruf, sparrenlaenge, 1, {"30", "8", "105"}, "4,14"},
        {beruf, sparrenlaenge, 1, {"45", "8", "105"}, "5,86"},
        {beruf, sparrenlaenge, 1, {"30", "8", "0"}, "keine Lösung"},
        {beruf, sparrenlaenge, 2, {"4,14", "105", "8"}, "29,99"},
        {beruf, sparrenlaenge, 2, {"10", "90", "5"}, "keine Lösung"},
        {beruf, sparrenlaenge, 2, {"10", "90", "0"}, "keine Lösung"},
        {beruf, sparrenlaenge, 3, {"4,14", "105", "30"}, "8,00"},
        {beruf, sparrenlaenge, 4, {"30", "8", "4,14"}, "75,06"}, // the principal value, not 105
    });
}

TEST(Sparrenlaenge, NotizenNachOption)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(6, sparrenlaenge));
    EXPECT_EQ(optionen(t),
              (std::vector<std::string>{"nach S1-S2", "nach D2-D1", "nach B", "nach E", "Bild"}));
    EXPECT_EQ(beschriftungen(t, 5),
              (std::vector<std::string>{"D2 (D1) - Dachneigung ( ° Grad )", "B - Dachbreite ( m )",
                                        "E - Firstwinkel ( ° Grad )", notiz_parameter, "",
                                        "S1 (S2) - Sparrenlänge ( m )"}));
    // Only with the pitch as result are both notes needed, since E is still an entry. Going back
    // to option 1 must empty row 5 again, or the note on the result would stay beside a length.
    t.option(2);
    EXPECT_EQ(t.beschriftung(4), notiz_parameter);
    EXPECT_EQ(t.beschriftung(5), notiz_ergebnis);
    EXPECT_FALSE(t.fenster().parameterbox(5)->GetVisible());
    t.option(1);
    EXPECT_EQ(t.beschriftung(4), notiz_parameter);
    EXPECT_EQ(t.beschriftung(5), "");
    t.option(5);
    EXPECT_EQ(t.bild(), "e_29_bild");
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(t.beschriftung(k), "");
    t.option(3);
    EXPECT_EQ(beschriftungen(t, 5),
              (std::vector<std::string>{"S1 (S2) - Sparrenlänge ( m )", "E - Firstwinkel ( ° Grad )",
                                        "D2 (D1) - Dachneigung ( ° Grad )", notiz_parameter, "",
                                        "B - Dachbreite ( m )"}));
}

// The ridge is what the two hips leave of the roof length: 12 - 3 - 2,5 = 6,5, and option 2 adds
// the three up again. Hips that meet give 0,00; hips that overlap give a negative ridge, 5 - 6 =
// -1,00, shown as a number.
TEST(Fristlaenge, Ergebnisse)
{
    pruefe_faelle({
        {beruf, fristlaenge, 1, {"12", "3", "2,5"}, "6,50"},
        {beruf, fristlaenge, 2, {"6,5", "3", "2,5"}, "12,00"},
        {beruf, fristlaenge, 3, {"12", "6,5", "2,5"}, "3,00"},
        {beruf, fristlaenge, 4, {"12", "6,5", "3"}, "2,50"},
        {beruf, fristlaenge, 1, {"10,3", "2,1", "3,2"}, "5,00"},
        {beruf, fristlaenge, 1, {"5", "3", "3"}, "-1,00"},
        {beruf, fristlaenge, 1, {"10", "4", "6"}, "0,00"},
    });
}

TEST(Fristlaenge, BeimOeffnen)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(6, fristlaenge));
    EXPECT_EQ(optionen(t), (std::vector<std::string>{"nach F", "nach T", "nach X1", "nach X2", "Bild"}));
    EXPECT_EQ(beschriftungen(t, 3),
              (std::vector<std::string>{"T - Dachlänge ( m )", "X1 - Walmlänge ( m )", "X2 - Walmlänge ( m )",
                                        "F - Firstlänge ( m )"}));
    EXPECT_EQ(t.bild(), "e_23_1");
    // No row has been touched yet, so the three of them must carry icon 102 from the opening on,
    // not just after a first entry elsewhere.
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(t.fenster().parametericon(k)->GetIcon(), 102);
    t.tippe(1, "12");
    t.tippe(2, "3");
    EXPECT_EQ(t.ergebnis(), "");
    t.option(5);
    EXPECT_EQ(t.bild(), "e_29_bild");
    EXPECT_EQ(t.beschriftung(1), "");
    EXPECT_EQ(t.beschriftung(8), "");
}

// The hip rafter is the hypotenuse over X1 and the height H: 3 and 4 give 5. The tables for 5,52
// and 3,2 start from a rounded result and still return to 4,50, as 30,47 - 10,24 has the root
// 4,498.
TEST(SparrenlaengeDesWalm, Ergebnisse)
{
    pruefe_faelle({
        {beruf, sparren_walm, 1, {"3", "4"}, "5,00"},
        {beruf, sparren_walm, 2, {"5", "4"}, "3,00"},
        {beruf, sparren_walm, 3, {"5", "3"}, "4,00"},
        {beruf, sparren_walm, 1, {"4,5", "3,2"}, "5,52"},
        {beruf, sparren_walm, 2, {"5,52", "3,2"}, "4,50"},
        {beruf, sparren_walm, 3, {"4", "4"}, "0,00"},
        {beruf, sparren_walm, 3, {"3", "5"}, "keine Lösung"},
    });
}

TEST(SparrenlaengeDesWalm, BeimOeffnen)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(6, sparren_walm));
    EXPECT_EQ(optionen(t), (std::vector<std::string>{"nach S3-S4", "nach X1-X2", "nach H", "Bild"}));
    EXPECT_EQ(beschriftungen(t, 2),
              (std::vector<std::string>{"X1 (X2) - Walmlänge ( m )", "H - Dachhöhe ( m )",
                                        "S3 (S4) - Sparrenlänge des Walm ( m )"}));
    EXPECT_EQ(t.bild(), "e_33_1");
}

// The height is a leg beside B1 under the rafter: 5² - 3² gives 4. Option 2 finds the rafter from
// both legs, where a sign vanishes and a leg of 0 simply returns the other one, 2,50. Option 3
// needs S1 to be at least H.
TEST(Dachhoehe, Ergebnisse)
{
    pruefe_faelle({
        {beruf, dachhoehe, 1, {"5", "3"}, "4,00"},
        {beruf, dachhoehe, 1, {"10", "6"}, "8,00"},
        {beruf, dachhoehe, 1, {"6,5", "4,2"}, "4,96"},
        {beruf, dachhoehe, 1, {"4", "4"}, "0,00"},
        {beruf, dachhoehe, 1, {"3", "5"}, "keine Lösung"},
        {beruf, dachhoehe, 2, {"3", "4"}, "5,00"},
        {beruf, dachhoehe, 2, {"-3", "4"}, "5,00"},
        {beruf, dachhoehe, 2, {"0", "2,5"}, "2,50"},
        {beruf, dachhoehe, 3, {"5", "4"}, "3,00"},
        {beruf, dachhoehe, 3, {"7,25", "3,1"}, "6,55"},
        {beruf, dachhoehe, 3, {"2", "2,5"}, "keine Lösung"},
    });
}

// Quadrate jenseits des double-Bereichs, ob zu groß oder zu klein, verfälschen die Wurzel nicht.
TEST(WalmdachVersetzt, LaengenOhneUeberUndUnterlaufDerQuadrate)
{
    // A double ends near 1,8e308, so (4e200)² would be infinite, and (5e-200)² would fall to 0.
    // Squaring the entries directly would thus give infinity or 0,00 here. The last case guards
    // the message: 3e-200 against 5e-200 must still count as a negative radicand, although both
    // squares vanish.
    pruefe_faelle({
        {beruf, gradlaenge, 1, {"8e+200", "3e+200"}, "5,000000e+200"},
        {beruf, gradlaenge, 3, {"5e-200", "8e-200"}, "3,000000e-200"},
        {beruf, walmlaenge, 1, {"5e+200", "4e+200"}, "3,000000e+200"},
        {beruf, walmlaenge, 2, {"3e-200", "4e-200"}, "5,000000e-200"},
        {beruf, sparren_walm, 1, {"3e+200", "4e+200"}, "5,000000e+200"},
        {beruf, sparren_walm, 2, {"5e-200", "4e-200"}, "3,000000e-200"},
        {beruf, dachhoehe, 1, {"5e-200", "3e-200"}, "4,000000e-200"},
        {beruf, dachhoehe, 2, {"3e+200", "4e+200"}, "5,000000e+200"},
        {beruf, dachhoehe, 1, {"3e-200", "5e-200"}, "keine Lösung"},
    });
}

TEST(Dachhoehe, BeimOeffnen)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(6, dachhoehe));
    EXPECT_EQ(optionen(t), (std::vector<std::string>{"nach H", "nach S1-S2", "nach B1-B2", "Bild"}));
    EXPECT_EQ(beschriftungen(t, 2),
              (std::vector<std::string>{"S1 (S2) - Sparrenlänge ( m )",
                                        "B1 (B2) - Dachbreite bis zum First ( m )", "H - Dachhöhe ( m )"}));
    EXPECT_EQ(t.bild(), "e_34_1");
}

// Sum and differences without a check of the signs: 5 - 6 is shown as -1,00. The last case keeps
// ten decimals of the entry, so that the difference of one thousand-millionth arises at all; it
// appears with an exponent and is not rounded to 0,00.
TEST(Dachbreite, Ergebnisse)
{
    pruefe_faelle({
        {beruf, dachbreite, 1, {"4,5", "3,25"}, "7,75"},
        {beruf, dachbreite, 1, {"6", "4"}, "10,00"},
        {beruf, dachbreite, 2, {"10", "3,25"}, "6,75"},
        {beruf, dachbreite, 2, {"5", "5"}, "0,00"},
        {beruf, dachbreite, 2, {"5", "6"}, "-1,00"},
        {beruf, dachbreite, 3, {"10", "6,5"}, "3,50"},
        {beruf, dachbreite, 3, {"10", "12"}, "-2,00"},
        {beruf, dachbreite, 2, {"1", "0,999999999"}, "1,000000e-009", true, 2, 10},
    });
}

TEST(Dachbreite, BeimOeffnen)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(6, dachbreite));
    EXPECT_EQ(optionen(t), (std::vector<std::string>{"nach B", "nach B1", "nach B2", "Bild"}));
    EXPECT_EQ(beschriftungen(t, 2),
              (std::vector<std::string>{"B1 - Dachbreite bis zum First ( m )",
                                        "B2 - Dachbreite bis zum First ( m )", "B - Dachbreite ( m )"}));
    EXPECT_EQ(t.bild(), "e_35_1");
}

// The result rule of the roof formulas, shown on the simplest of them (B = B1 + B2, B1 = B - B2).
TEST(Dachbreite, Ergebnistext)
{
    // The change to exponent form lies just above 9999999999 for positive results but further out
    // for negative ones, where -14294967295 is still written in full. Rounding goes away from zero
    // at the half: 4,125 becomes 4,13, 2,5 becomes 3 and -0,005 becomes -0,01, while -0,004 shows
    // as 0,00 without a sign. Asking for 8 decimals yields six.
    pruefe_faelle({
        {beruf, dachbreite, 1, {"9999999999", "0"}, "9999999999,00"},
        {beruf, dachbreite, 1, {"9999999999", "0,5"}, "1,000000e+010"},
        {beruf, dachbreite, 2, {"0", "14294967295"}, "-14294967295,00"},
        {beruf, dachbreite, 2, {"0", "14294967295,5"}, "-1,429497e+010"},
        {beruf, dachbreite, 2, {"0", "0,004"}, "0,00"},
        {beruf, dachbreite, 2, {"0", "0,005"}, "-0,01", true, 2, 3},
        {beruf, dachbreite, 1, {"4", "0,125"}, "4,13", true, 2, 3},
        {beruf, dachbreite, 1, {"2", "0,5"}, "3", true, 0},
        {beruf, dachbreite, 2, {"5", "5"}, "0", true, 0},
        {beruf, dachbreite, 2, {"5", "5"}, "0,000000", true, 8},
    });
}

// One run reads every typed decimal and then cuts the box; a keystroke may run the formula more than
// once, so the run is made here by hand.
TEST(Dachbreite, EingabeWirdGekuerztAberUngekuerztGerechnet)
{
    Treiber t;
    t.einstellung("KOMMA", "ergebnis", "3");
    ASSERT_TRUE(t.oeffne(6, dachbreite));
    // Row 2 gets 0, so the sum equals row 1 and the result shows directly which digits of that
    // entry were read.
    t.tippe(2, "0");
    t.fenster().parameterbox(1)->SetText("2,345");
    formel_e_35(t.fenster());
    EXPECT_EQ(t.ergebnis(), "2,345");
    // The box is cut, not rounded: 2,345 turns into 2,34. The first result still has the third
    // decimal, while the second run can read nothing but the shortened text and gives 2,340.
    // Running the formula twice on one entry therefore changes its result.
    EXPECT_EQ(t.text(1), "2,34");
    formel_e_35(t.fenster());
    EXPECT_EQ(t.ergebnis(), "2,340");
}

// G1 is the hypotenuse over the part width B2 and the rafter S3: 3 and 4 give 5, and the other two
// calculations subtract the square of the known leg. The function pointers let one table cover the
// three of them, with the very large and very small lengths included.
TEST(GradlaengeGegebenTeilbreite, Rechnungen)
{
    struct Direkt
    {
        void (*rechnung)(Form1_Zalvano&);
        std::string zeile1, zeile2, ergebnis;
    };
    const std::vector<Direkt> faelle = {
        {rechne_e_37_1, "3", "4", "5,00"},
        {rechne_e_37_1, "4,5", "6,2", "7,66"},
        {rechne_e_37_2, "5", "4", "3,00"},
        {rechne_e_37_2, "7,5", "6,2", "4,22"},
        {rechne_e_37_2, "4,2", "4,2", "0,00"},
        {rechne_e_37_2, "3", "4", "keine Lösung"},
        {rechne_e_37_3, "5", "3", "4,00"},
        {rechne_e_37_3, "7,5", "4,5", "6,00"},
        {rechne_e_37_3, "3", "4", "keine Lösung"},
        {rechne_e_37_1, "3e+200", "4e+200", "5,000000e+200"},
        {rechne_e_37_2, "5e-200", "4e-200", "3,000000e-200"},
    };
    for (const Direkt& c : faelle) {
        SCOPED_TRACE(c.zeile1 + " " + c.zeile2);
        // A new driver for each case, so that no entry or result of the case before can stand in
        // for a missing one.
        Treiber t;
        EXPECT_EQ(rechne_direkt(c.rechnung, c.zeile1, c.zeile2, t), c.ergebnis);
    }
    Treiber t;
    rechne_direkt(rechne_e_37_3, "5", "3", t);
    // Asked for only: the box keeps the other formula's picture, as only opening or an option redraws it.
    EXPECT_EQ(t.fenster().letzte_kennung, "e_37_3");
    EXPECT_EQ(beschriftungen(t, 2), (std::vector<std::string>{"G1 (G3) - Gradlänge ( m )",
                                                              "B2 (B1) - Dachbreite bis zum First ( m )",
                                                              "S3 (S4) - Sparrenlänge des Walm ( m )"}));
}

// The same right triangle with other legs: G2 lies over S1 and X1, so 4,5 and 3,2 give 5,52.
// Option 2 subtracts X1, root(6,2² - 3,2²) = 5,31, and option 3 subtracts S1, root(6,2² - 4,5²) =
// 4,26.
TEST(GradlaengeGegebenWalmlaenge, Rechnungen)
{
    struct Direkt
    {
        void (*rechnung)(Form1_Zalvano&);
        std::string zeile1, zeile2, ergebnis;
    };
    const std::vector<Direkt> faelle = {
        {rechne_e_38_1, "3", "4", "5,00"},
        {rechne_e_38_1, "4,5", "3,2", "5,52"},
        {rechne_e_38_2, "5", "4", "3,00"},
        {rechne_e_38_2, "6,2", "3,2", "5,31"},
        {rechne_e_38_3, "5", "3", "4,00"},
        {rechne_e_38_3, "6,2", "4,5", "4,26"},
        {rechne_e_38_2, "4", "4", "0,00"},
        {rechne_e_38_2, "3", "5", "keine Lösung"},
        {rechne_e_38_1, "3e-200", "4e-200", "5,000000e-200"},
        {rechne_e_38_3, "5e+200", "3e+200", "4,000000e+200"},
    };
    for (const Direkt& c : faelle) {
        SCOPED_TRACE(c.zeile1 + " " + c.zeile2);
        Treiber t;
        EXPECT_EQ(rechne_direkt(c.rechnung, c.zeile1, c.zeile2, t), c.ergebnis);
    }
    Treiber t;
    rechne_direkt(rechne_e_38_1, "3", "4", t);
    EXPECT_EQ(t.fenster().letzte_kennung, "e_38_1");
    EXPECT_EQ(beschriftungen(t, 2),
              (std::vector<std::string>{"S1 (S2) - Sparrenlänge ( m )", "X1 (X2) - Walmlänge ( m )",
                                        "G2 (G4) - Gradlänge ( m )"}));
}

TEST(Bilder, JedeOptionZeigtEinVorhandenesBild)
{
    struct Eintrag
    {
        std::string name;
        // Counts the picture option too, which is the last one. The loop below therefore ends on
        // it, and the checks after the loop rely on that.
        int optionen;
        std::string uebersicht;
    };
    const std::vector<Eintrag> formeln = {
        {gradlaenge, 4, "e_18_bild"},
        {walmlaenge, 4, "e_18_bild"},
        {flaeche_giebel, 4, "e_18_bild"},
        {flaeche_seite, 6, "e_18_bild"},
        {flaeche_seite_mittig, 6, "e_18_bild"},
        {flaeche_gesamt, 6, "e_18_bild"},
        {flaeche_gesamt_mittig, 6, "e_18_bild"},
        {dachneigung, 4, "e_29_bild"},
        {neigung_walm, 4, "e_29_bild"},
        {fristwinkel, 4, "e_29_bild"},
        {sparrenlaenge, 5, "e_29_bild"},
        {fristlaenge, 5, "e_29_bild"},
        {sparren_walm, 4, "e_29_bild"},
        {dachhoehe, 4, "e_29_bild"},
        {dachbreite, 4, "e_29_bild"},
    };
    for (const Eintrag& e : formeln) {
        Treiber t;
        ASSERT_TRUE(t.oeffne(6, e.name)) << e.name;
        for (int k = 1; k <= e.optionen; ++k) {
            t.option(k);
            const std::string kennung = t.bild();
            EXPECT_TRUE(gibt_es_bild(kennung)) << e.name << " option " << k << ": " << kennung;
        }
        // The last option chosen was the overview, where there is nothing to calculate: its
        // picture must be the shared one of the group, and the result box must be hidden.
        EXPECT_EQ(t.bild(), e.uebersicht) << e.name;
        EXPECT_FALSE(t.fenster().textb_ergebnis->GetVisible()) << e.name;
    }
    // The loop above does not open these calculations, so their pictures are looked up by
    // identifier alone.
    for (const char* kennung : {"e_37_1", "e_37_2", "e_37_3", "e_38_1", "e_38_2", "e_38_3"})
        EXPECT_TRUE(gibt_es_bild(kennung)) << kennung;
}

namespace {
const std::string gradlaenge_teilbreite = mittig + "Gradlänge gegeben Teilbreite";
const std::string gradlaenge_walmlaenge = mittig + "Gradlänge gegeben Walmlänge";
const std::string breite_bis_frist = mittig + "Dachbreite bis zum Frist";
const std::string giebel_mittig = mittig + "Dachfläche Giebel";
} // namespace

// The two calculations tested above by direct call, now opened by their list names, with options
// and rows handled as for a user. The values stay whole: 3, 4, 5 and 6, 8, 10 in each direction,
// plus a leg as long as the hypotenuse and one that is longer.
TEST(GradlaengenAusDerListe, Ergebnisse)
{
    pruefe_faelle({
        {beruf, gradlaenge_teilbreite, 1, {"3", "4"}, "5,00"},
        {beruf, gradlaenge_teilbreite, 2, {"5", "4"}, "3,00"},
        {beruf, gradlaenge_teilbreite, 2, {"4", "4"}, "0,00"},
        {beruf, gradlaenge_teilbreite, 3, {"5", "3"}, "4,00"},
        {beruf, gradlaenge_teilbreite, 3, {"3", "5"}, undefiniert},
        {beruf, gradlaenge_walmlaenge, 1, {"6", "8"}, "10,00"},
        {beruf, gradlaenge_walmlaenge, 2, {"10", "8"}, "6,00"},
        {beruf, gradlaenge_walmlaenge, 3, {"10", "6"}, "8,00"},
        {beruf, gradlaenge_walmlaenge, 3, {"6", "6"}, "0,00"},
        {beruf, gradlaenge_walmlaenge, 2, {"6", "8"}, undefiniert},
    });
}

TEST(GradlaengenAusDerListe, OptionenBeschriftungenUndBild)
{
    pruefe_optionen(beruf, gradlaenge_teilbreite, {"nach G1-G3", "nach B2-B1", "nach S3-S4", "Bild"});
    pruefe_optionen(beruf, gradlaenge_walmlaenge, {"nach G2-G4", "nach S1-S2", "nach X1-X2", "Bild"});
    const std::string b = "B2 (B1) - Dachbreite bis zum First ( m )",
                      s = "S3 (S4) - Sparrenlänge des Walm ( m )", g = "G1 (G3) - Gradlänge ( m )";
    const std::string s1 = "S1 (S2) - Sparrenlänge ( m )", x = "X1 (X2) - Walmlänge ( m )",
                      g2 = "G2 (G4) - Gradlänge ( m )";
    // Each entry lists eight captions, rows 1 to 7 and then the result, followed by the picture.
    // Unused rows are given as empty texts so that a caption left over from another option is
    // noticed.
    pruefe_ansichten({
        {beruf, gradlaenge_teilbreite, 1, {b, s, "", "", "", "", "", g}, "e_37_1"},
        {beruf, gradlaenge_teilbreite, 2, {g, s, "", "", "", "", "", b}, "e_37_2"},
        {beruf, gradlaenge_teilbreite, 3, {g, b, "", "", "", "", "", s}, "e_37_3"},
        {beruf, gradlaenge_teilbreite, 4, {"", "", "", "", "", "", "", ""}, "e_29_bild"},
        {beruf, gradlaenge_walmlaenge, 1, {s1, x, "", "", "", "", "", g2}, "e_38_1"},
        {beruf, gradlaenge_walmlaenge, 2, {g2, x, "", "", "", "", "", s1}, "e_38_2"},
        {beruf, gradlaenge_walmlaenge, 3, {g2, s1, "", "", "", "", "", x}, "e_38_3"},
        {beruf, gradlaenge_walmlaenge, 4, {"", "", "", "", "", "", "", ""}, "e_29_bild"},
    });
}

// B1 is S1 · cos(D1): 5 · cos(60) = 2,5, and option 3 takes the arc cosine of 3 / 6 = 60 degrees.
// The right angle is the delicate case: in binary the cosine of 90 degrees comes out near 6e-17,
// not 0, which would show a tiny exponent number in option 1 and a huge length in option 2.
// Expected are 0,00 and the message.
TEST(DachbreiteBisZumFrist, Ergebnisse)
{
    pruefe_faelle({
        {beruf, breite_bis_frist, 1, {"5", "60"}, "2,50"},
        {beruf, breite_bis_frist, 1, {"5", "0"}, "5,00"},
        {beruf, breite_bis_frist, 1, {"5", "90"}, "0,00"},
        {beruf, breite_bis_frist, 2, {"4", "60"}, "8,00"},
        {beruf, breite_bis_frist, 2, {"4", "90"}, "keine Lösung"},
        {beruf, breite_bis_frist, 3, {"3", "6"}, "60,00"},
        {beruf, breite_bis_frist, 3, {"6", "6"}, "0,00"},
        {beruf, breite_bis_frist, 3, {"7", "5"}, "keine Lösung"},
        {beruf, breite_bis_frist, 3, {"0", "0"}, "keine Lösung"},
        {beruf, breite_bis_frist, 1, {"2,5", "60"}, "1,25"},
    });
}

TEST(DachbreiteBisZumFrist, AnsichtenMitWinkelnotiz)
{
    const std::string s = "S1 (S2) - Sparrenlänge ( m )", d = "D1 (D2) - Dachneigung ( ° Grad )",
                      b = "B1 (B2) - Dachbreite bis zum First ( m )";
    pruefe_optionen(beruf, breite_bis_frist, {"nach B1-B2", "nach S1-S2", "nach D1-D2", "Bild"});
    pruefe_ansichten({
        {beruf, breite_bis_frist, 1, {s, d, notiz_parameter, "", "", "", "", b}, "e_39_1"},
        {beruf, breite_bis_frist, 2, {b, d, notiz_parameter, "", "", "", "", s}, "e_39_2"},
        {beruf, breite_bis_frist, 3, {b, s, notiz_ergebnis, "", "", "", "", d}, "e_39_3"},
        {beruf, breite_bis_frist, 4, {"", "", "", "", "", "", "", ""}, "e_29_bild"},
    });
    Treiber t;
    ASSERT_TRUE(t.oeffne(beruf, breite_bis_frist));
    // Passing through the picture option empties the captions and hides the result box; afterwards
    // the entries must calculate again, 5 · cos(60) = 2,50, and the note must be back in row 3.
    t.option(4);
    t.option(1);
    t.tippe(1, "5");
    t.tippe(2, "60");
    EXPECT_EQ(t.ergebnis(), "2,50");
    EXPECT_EQ(t.beschriftung(3), notiz_parameter);
}

// The same triangle area as under the other heading: 8 · 5,5 / 2 = 22, turned round as 44 / 5,5
// and 44 / 8. The long entry leaves row 2 empty and expects no result but icon 102 on that row.
// The zero rafters cover 44 / 0, -44 / 0 and 0 / 0 separately.
TEST(DachflaecheGiebelMittig, Ergebnisse)
{
    pruefe_faelle({
        {beruf, giebel_mittig, 1, {"8", "5,5"}, "22,00"},
        {beruf, giebel_mittig, 2, {"22", "5,5"}, "8,00"},
        {beruf, giebel_mittig, 3, {"22", "8"}, "5,50"},
        {beruf, giebel_mittig, 1, {"8", ""}, "", true, 2, 2, {}, {}, Eingabeweg::getippt, "", {{2, 102}}},
        {beruf, giebel_mittig, 2, {"22", "0"}, "keine Lösung"},
        {beruf, giebel_mittig, 2, {"-22", "0"}, "keine Lösung"},
        {beruf, giebel_mittig, 2, {"0", "0"}, undefiniert},
    });
}

TEST(DachflaecheGiebelMittig, Ansichten)
{
    const std::string b = "B - Dachbreite ( m )", s = "S3 (S4) - Sparrenlänge des Walm ( m )",
                      a = "A1 (A3) - Dachfläche Giebel ( m² )";
    // The result stands for A1 and A3 alike, so one calculation serves both gable faces, and the
    // last option leads to the overview of this group, e_29_bild.
    pruefe_optionen(beruf, giebel_mittig, {"nach A1-A3", "nach B", "nach S3-S4", "Bild"});
    pruefe_ansichten({
        {beruf, giebel_mittig, 1, {b, s, "", "", "", "", "", a}, "e_40_1"},
        {beruf, giebel_mittig, 2, {a, s, "", "", "", "", "", b}, "e_40_2"},
        {beruf, giebel_mittig, 3, {a, b, "", "", "", "", "", s}, "e_40_3"},
        {beruf, giebel_mittig, 4, {"", "", "", "", "", "", "", ""}, "e_29_bild"},
    });
}

TEST(WalmdachAussermittigEnde, FeindlicheEingaben)
{
    // These formulas have four options, the picture included, and two rows to type in, which is
    // what the 4 and 2 below agree with; the note in row 3 of the part width is no entry. A
    // formula with other counts needs its own call.
    for (const std::string& name :
         {gradlaenge_teilbreite, gradlaenge_walmlaenge, breite_bis_frist, giebel_mittig})
        pruefe_feindliche_eingaben(beruf, name, 4, 2);
}
