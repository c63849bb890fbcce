// Kreis, Kreisring und Kreisabschnitt, driven through the main window as a user types.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

const std::string umfang = "Kreis - Umfang (Kreisumfang, gegeben: Kreisdurchmesser)";
const std::string flaeche = "Kreis - Fläche (Kreisfläche, gegeben: Kreisdurchmesser)";
const std::string radius = "Kreis - Radius <-> Durchmesser";
const std::string winkel = "Kreis - Sehnentangentenwinkel / Zentriwinkel";
const std::string bogen_rad = "Kreis - Kreisbogen (Bogenmaß) (gegeben: Winkel, Radius)";
const std::string bogen_grad = "Kreis - Kreisbogen (Grad) (gegeben: Winkel, Radius)";
const std::string sektor_rad = "Kreis - Fläche Kreissektor (Bogenmaß)";
const std::string sektor_grad = "Kreis - Fläche Kreissektor (Grad)";
const std::string ringbreite = "Kreisring - Ringbreite";
const std::string ringumfang = "Kreisring - Umfang";
const std::string ringflaeche = "Kreisring - Fläche";
const std::string sehne = "Kreisabschnitt/segment - Sehne";
const std::string hoehe = "Kreisabschnitt/segment - Abschnittshöhe";
const std::string abschnitt_rbsh = "Kreisabschnitt/segment - Fläche (gegeben: r, b, s, h)";
const std::string abschnitt_winkel = "Kreisabschnitt/segment - Fläche (gegeben: Zentriwinkel, r)";

// Greek captions carry two blanks for the letter.
const std::string pi_zeile = "   - Pi";
// This caption and the next differ in the unit alone. The unit decides which formula applies, so a
// mix-up would pass a degree value off as radians.
const std::string zentri_grad = "   - Zentriwinkel ( ° Grad )";
const std::string zentri_rad = "   - Zentriwinkel ( rad Bogenmaß )";
// Stands in a row without an input. Equal radii still give a result in the tables below; the
// result is emptied once r1 exceeds r2.
const std::string r1_unter_r2 = "Es gilt:  r1 < r2";
const std::string h_unter_r = "Es gilt:  h < r";

} // namespace

TEST(Kreis, UmfangFlaecheRadius)
{
    // The circumference takes the diameter, 1 * Pi = 3,14, while the area takes the radius, 4 * Pi
    // = 12,57. The square drops the sign, so radius -2 gives the same area, whereas a diameter of
    // -1 keeps it. An area of -1 has no real root and is undefiniert. An empty input gives an
    // empty result, not zero. Exponent form starts at 1e10 exactly (twice 5000000000) and also
    // applies to 5e-9 at ten decimals.
    pruefe_faelle({
        {mathematik,
         umfang,
         1,
         {"1"},
         "3,14",
         true,
         2,
         2,
         {{1, "d - Durchmesser ( cm )"}, {2, pi_zeile}, {8, "u - Umfang ( cm )"}},
         {{2, "3,141592653589"}}},
        {mathematik,
         umfang,
         2,
         {"10"},
         "3,18",
         true,
         2,
         2,
         {{1, "u - Umfang ( cm )"}, {8, "d - Durchmesser ( cm )"}}},
        {mathematik, umfang, 1, {"2,5"}, "7,8539816340", true, 10, 10},
        {mathematik, umfang, 1, {"-1"}, "-3,14"},
        {mathematik, umfang, 1, {""}, ""},
        {mathematik,
         flaeche,
         1,
         {"1"},
         "3,14",
         true,
         2,
         2,
         {{1, "r - Radius ( cm )"}, {2, pi_zeile}, {8, "A - Fläche ( cm² )"}},
         {{2, "3,141592653589"}}},
        {mathematik, flaeche, 1, {"2"}, "12,57"},
        {mathematik, flaeche, 1, {"-2"}, "12,57"},
        {mathematik,
         flaeche,
         2,
         {"10"},
         "1,78",
         true,
         2,
         2,
         {{1, "A - Fläche ( cm² )"}, {8, "r - Radius ( cm )"}}},
        {mathematik, flaeche, 2, {"0"}, "0,00"},
        {mathematik, flaeche, 2, {"-1"}, undefiniert},
        {mathematik,
         radius,
         1,
         {"2,5"},
         "5,00",
         true,
         2,
         2,
         {{1, "r - Radius ( cm )"}, {8, "d - Durchmesser ( cm )"}}},
        {mathematik,
         radius,
         2,
         {"7"},
         "3,50",
         true,
         2,
         2,
         {{1, "d - Durchmesser ( cm )"}, {8, "r - Radius ( cm )"}}},
        {mathematik, radius, 1, {"0"}, "0,00"},
        {mathematik, radius, 1, {"-3"}, "-6,00"},
        {mathematik, radius, 1, {"5000000000"}, "1,000000e+010"},
        {mathematik, radius, 2, {"0,00000001"}, "5,000000e-009", true, 10, 10},
    });
}

TEST(Kreis, WinkelUndBogen)
{
    // Angles are not reduced to one turn: 400 halves to 200. In radians the arc is r * angle, 2 *
    // 1,5 = 3; in degrees it is Pi * r * angle / 180, so 10 and 90 give 15,71. In option 3 the
    // radius is row 1 and the arc row 2, hence 3 / 2 = 1,50. The case with radius 1000 at ten
    // decimals shows that the calculation uses more digits of Pi than its row displays: the
    // displayed text would end in 1780, not 1796.
    pruefe_faelle({
        {mathematik,
         winkel,
         1,
         {"100"},
         "50,00",
         true,
         2,
         2,
         {{1, "   - Zentriwinkel ( ° Grad )"}, {8, "   - Sehnentangentenwinkel ( ° Grad )"}}},
        {mathematik,
         winkel,
         2,
         {"35,5"},
         "71,00",
         true,
         2,
         2,
         {{1, "   - Sehnentangentenwinkel ( ° Grad )"}, {8, "   - Zentriwinkel ( ° Grad )"}}},
        {mathematik, winkel, 1, {"0"}, "0,00"},
        {mathematik, winkel, 1, {"400"}, "200,00"},
        {mathematik, winkel, 2, {"-30"}, "-60,00"},
        {mathematik,
         bogen_rad,
         1,
         {"2", "1,5"},
         "3,00",
         true,
         2,
         2,
         {{1, "r - Radius ( cm )"}, {2, zentri_rad}, {8, "b - Kreisbogen ( cm )"}}},
        {mathematik, bogen_rad, 2, {"3", "1,5"}, "2,00", true, 2, 2, {{1, "b - Kreisbogen ( cm )"}}},
        {mathematik,
         bogen_rad,
         3,
         {"2", "3"},
         "1,50",
         true,
         2,
         2,
         {{2, "b - Kreisbogen ( cm )"}, {8, zentri_rad}}},
        {mathematik, bogen_rad, 2, {"3", "0"}, "keine Lösung"},
        {mathematik, bogen_rad, 1, {"2"}, ""},
        {mathematik,
         bogen_grad,
         1,
         {"10", "90"},
         "15,71",
         true,
         2,
         2,
         {{1, "r - Radius ( cm )"}, {2, zentri_grad}, {3, pi_zeile}, {8, "b - Kreisbogen ( cm )"}},
         {{3, "3,141592653589"}}},
        {mathematik, bogen_grad, 1, {"1", "360"}, "6,28"},
        {mathematik, bogen_grad, 2, {"15,71", "90"}, "10,00"},
        {mathematik, bogen_grad, 3, {"2", "3"}, "85,94", true, 2, 2, {{8, zentri_grad}, {3, pi_zeile}}},
        {mathematik, bogen_grad, 1, {"1000", "360"}, "6283,1853071796", true, 10},
        {mathematik, bogen_grad, 2, {"3", "0"}, "keine Lösung"},
    });
}

TEST(Kreis, Sektor)
{
    // In radians the area is r² * angle / 2, so 2 and 1 give 2,00; in degrees it is Pi * r² *
    // angle / 360, so 2 and 90 give 3,14. A negative radius disappears in the square, a negative
    // angle stays visible as -3,14, and 720 degrees count as two full circles, 6,28. Solving for
    // the radius takes a root: sqrt(360 * 50 / (Pi * 360)) = 3,99, and a negative area is
    // undefiniert. Solving for the angle divides by r², so radius 0 is "keine Lösung".
    pruefe_faelle({
        {mathematik,
         sektor_rad,
         1,
         {"2", "1"},
         "2,00",
         true,
         2,
         2,
         {{1, "r - Radius ( cm )"}, {2, zentri_rad}, {8, "A - Fläche ( cm² )"}}},
        {mathematik, sektor_rad, 2, {"2", "1"}, "2,00", true, 2, 2, {{1, "A - Fläche ( cm² )"}}},
        {mathematik,
         sektor_rad,
         3,
         {"2", "2"},
         "1,00",
         true,
         2,
         2,
         {{2, "A - Fläche ( cm² )"}, {8, zentri_rad}}},
        {mathematik, sektor_rad, 1, {"3", "0,5"}, "2,25"},
        {mathematik, sektor_rad, 1, {"0", "0,5"}, "0,00"},
        {mathematik, sektor_rad, 1, {"1,5", "2"}, "2,25", true, 2, 2, {}, {{1, "1,5"}}},
        {mathematik, sektor_rad, 2, {"2", "0"}, "keine Lösung"},
        {mathematik, sektor_rad, 2, {"-2", "1"}, undefiniert},
        {mathematik,
         sektor_grad,
         1,
         {"2", "90"},
         "3,14",
         true,
         2,
         2,
         {{1, "r - Radius ( cm )"}, {2, zentri_grad}, {3, pi_zeile}, {8, "A - Fläche ( cm² )"}},
         {{3, "3,141592653589"}}},
        {mathematik, sektor_grad, 1, {"10", "45"}, "39,27"},
        {mathematik, sektor_grad, 1, {"3", "60"}, "4,71"},
        {mathematik, sektor_grad, 1, {"1", "360"}, "3,14"},
        {mathematik, sektor_grad, 1, {"5", "0"}, "0,00"},
        {mathematik, sektor_grad, 1, {"-2", "90"}, "3,14"},
        {mathematik, sektor_grad, 1, {"2", "-90"}, "-3,14"},
        {mathematik, sektor_grad, 1, {"1", "720"}, "6,28"},
        {mathematik, sektor_grad, 1, {"0,5", "1"}, "0,0022", true, 4},
        {mathematik,
         sektor_grad,
         2,
         {"50", "360"},
         "3,99",
         true,
         2,
         2,
         {{1, "A - Fläche ( cm² )"}, {2, zentri_grad}, {3, pi_zeile}, {8, "r - Radius ( cm )"}}},
        {mathematik,
         sektor_grad,
         3,
         {"1", "1"},
         "114,59",
         true,
         2,
         2,
         {{2, "A - Fläche ( cm² )"}, {8, zentri_grad}}},
        {mathematik, sektor_grad, 3, {"0", "1"}, "keine Lösung"},
    });
}

// The refused condition empties the result box (it does not keep the last result).
TEST(Kreisring, Ergebnisse)
{
    // The condition applies to option 1, where both radii are typed; options 2 and 3 drop the note
    // and may return a negative radius, 5 - 6 = -1 for the width formula. The circumference adds
    // both circles, 2 * Pi * (1 + 2) = 18,85. The area is Pi * (9 - 4) = 15,71. It compares signed
    // radii, so -3 and 2 pass the condition and give Pi * (4 - 9) = -15,71. Option 2 of the area
    // needs 9 - 50 / Pi, which is negative, hence undefiniert.
    pruefe_faelle({
        {mathematik,
         ringbreite,
         1,
         {"3", "5"},
         "2,00",
         true,
         2,
         2,
         {{1, "r1 - innerer Radius ( cm )"},
          {2, "r2 - äußerer Radius ( cm )"},
          {3, r1_unter_r2},
          {8, "a - Ringbreite ( cm )"}}},
        {mathematik, ringbreite, 1, {"4", "4"}, "0,00"},
        {mathematik, ringbreite, 1, {"5", "3"}, "", true, 2, 2, {{3, r1_unter_r2}}},
        {mathematik, ringbreite, 1, {"4"}, ""},
        {mathematik,
         ringbreite,
         2,
         {"2,5", "1,25"},
         "3,75",
         true,
         2,
         2,
         {{2, "a - Ringbreite ( cm )"}, {3, ""}, {8, "r2 - äußerer Radius ( cm )"}}},
        {mathematik, ringbreite, 3, {"6", "5"}, "-1,00", true, 2, 2, {{8, "r1 - innerer Radius ( cm )"}}},
        {mathematik,
         ringumfang,
         1,
         {"1", "2"},
         "18,85",
         true,
         2,
         2,
         {{3, pi_zeile}, {4, r1_unter_r2}, {8, "u - Umfang ( cm )"}},
         {{3, "3,141592653589"}}},
        {mathematik, ringumfang, 1, {"1", "1"}, "12,57"},
        {mathematik, ringumfang, 1, {"2", "1"}, "", true, 2, 2, {{4, r1_unter_r2}}},
        {mathematik, ringumfang, 2, {"18,85", "2"}, "1,00", true, 2, 2, {{1, "u - Umfang ( cm )"}, {4, ""}}},
        {mathematik, ringumfang, 2, {"20", "4"}, "-0,82"},
        {mathematik, ringumfang, 3, {"1", "10"}, "0,59", true, 2, 2, {{8, "r2 - äußerer Radius ( cm )"}}},
        {mathematik,
         ringflaeche,
         1,
         {"2", "3"},
         "15,71",
         true,
         2,
         2,
         {{3, pi_zeile}, {4, r1_unter_r2}, {8, "A - Fläche ( cm² )"}}},
        {mathematik, ringflaeche, 1, {"5", "5"}, "0,00"},
        {mathematik, ringflaeche, 1, {"3", "2"}, ""},
        {mathematik, ringflaeche, 1, {"-3", "2"}, "-15,71"},
        {mathematik, ringflaeche, 2, {"15,71", "3"}, "2,00", true, 2, 2, {{1, "A - Fläche ( cm² )"}}},
        {mathematik, ringflaeche, 2, {"0", "3"}, "3,00"},
        {mathematik, ringflaeche, 2, {"50", "3"}, undefiniert},
        {mathematik, ringflaeche, 3, {"2", "15,71"}, "3,00", true, 2, 2, {{2, "A - Fläche ( cm² )"}}},
    });
}

TEST(Kreisring, BedingungLeertDasErgebnis)
{
    // The note sits below the last used row: row 3 for the width, row 4 for the other two, where
    // Pi takes row 3.
    for (const auto& [name, zeile] :
         std::vector<std::pair<std::string, int>>{{ringbreite, 3}, {ringumfang, 4}, {ringflaeche, 4}}) {
        SCOPED_TRACE(name);
        Treiber t;
        ASSERT_TRUE(t.oeffne(mathematik, name));
        EXPECT_EQ(t.beschriftung(zeile), r1_unter_r2); // standing before anything is typed
        t.tippe(1, "1");
        t.tippe(2, "2");
        // Proves that a result was there for 1 and 2. Without it the empty box checked further
        // down could just mean that nothing was ever calculated.
        EXPECT_NE(t.ergebnis(), "");
        t.leere(1);
        // Now 3 stands against 2, so the condition is broken. The result has to go, while the note
        // stays as it was before the first key.
        t.tippe(1, "3");
        EXPECT_EQ(t.ergebnis(), "");
        EXPECT_EQ(t.beschriftung(zeile), r1_unter_r2);
    }
}

TEST(Kreisabschnitt, SehneUndHoehe)
{
    // Chord: s = 2 * r * sin(angle / 2), so 5 and 60 give 5, and 360 degrees close to 0. Back to
    // the angle, 2 * asin(12 / 10) has no value and is "keine Lösung". Height: h = r * (1 -
    // cos(angle / 2)), so 2 and 120 give 1. Its option 3 has two ways to fail: h above r empties
    // the result, while -1 passes that condition and leaves acos(1,5), "keine Lösung". There 0 / 0
    // is "keine Lösung" too, not undefiniert.
    pruefe_faelle({
        {mathematik,
         sehne,
         1,
         {"5", "60"},
         "5,00",
         true,
         2,
         2,
         {{1, "r - Radius ( cm )"}, {2, zentri_grad}, {8, "s - Sehne ( cm )"}}},
        {mathematik, sehne, 1, {"10", "90"}, "14,14"},
        {mathematik, sehne, 1, {"5", "180"}, "10,00"},
        {mathematik, sehne, 1, {"5", "360"}, "0,00"},
        {mathematik,
         sehne,
         2,
         {"5", "60"},
         "5,00",
         true,
         2,
         2,
         {{1, "s - Sehne ( cm )"}, {8, "r - Radius ( cm )"}}},
        {mathematik, sehne, 2, {"10", "180"}, "5,00"},
        {mathematik, sehne, 2, {"5", "0"}, "keine Lösung"},
        {mathematik, sehne, 3, {"5", "5"}, "60,00", true, 2, 2, {{2, "r - Radius ( cm )"}, {8, zentri_grad}}},
        {mathematik, sehne, 3, {"10", "5"}, "180,00"},
        {mathematik, sehne, 3, {"12", "5"}, "keine Lösung"},
        {mathematik, sehne, 3, {"-5", "5"}, "-60,00"},
        {mathematik, sehne, 3, {"5", "0"}, "keine Lösung"},
        {mathematik,
         hoehe,
         1,
         {"2", "120"},
         "1,00",
         true,
         2,
         2,
         {{1, "r - Radius ( cm )"}, {2, zentri_grad}, {8, "h - Abschnittshöhe ( cm )"}}},
        {mathematik, hoehe, 1, {"5", "180"}, "5,00"},
        {mathematik, hoehe, 1, {"2", "360"}, "4,00"},
        {mathematik, hoehe, 1, {"2", "0"}, "0,00"},
        {mathematik, hoehe, 2, {"1", "120"}, "2,00", true, 2, 2, {{1, "h - Abschnittshöhe ( cm )"}}},
        {mathematik, hoehe, 2, {"5", "180"}, "5,00"},
        {mathematik, hoehe, 2, {"5", "0"}, "keine Lösung"},
        {mathematik,
         hoehe,
         3,
         {"1", "2"},
         "120,00",
         true,
         2,
         2,
         {{1, "h - Abschnittshöhe ( cm )"}, {2, "r - Radius ( cm )"}, {4, h_unter_r}, {8, zentri_grad}}},
        {mathematik, hoehe, 3, {"2", "2"}, "180,00"},
        {mathematik, hoehe, 3, {"3", "2"}, "", true, 2, 2, {{4, h_unter_r}}},
        {mathematik, hoehe, 3, {"0", "0"}, "keine Lösung"},
        {mathematik, hoehe, 3, {"-1", "2"}, "keine Lösung"},
    });
}

TEST(Kreisabschnitt, HoeheUeberRadiusLeertDasErgebnis)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(mathematik, hoehe));
    // The note belongs to option 3, the one where height and radius are both typed.
    t.option(3);
    EXPECT_EQ(t.beschriftung(4), h_unter_r);
    t.tippe(1, "1");
    t.tippe(2, "2");
    // 2 * acos(1 - 1 / 2) = 120, a valid result that the next input has to clear.
    EXPECT_EQ(t.ergebnis(), "120,00");
    t.leere(1);
    // A height of 3 exceeds the radius 2, so the old 120,00 must not remain on screen.
    t.tippe(1, "3");
    EXPECT_EQ(t.ergebnis(), "");
    // Height is the result again, so the note has to leave row 4; otherwise it would stand beside
    // a formula it does not apply to.
    t.option(1);
    EXPECT_EQ(t.beschriftung(4), "");
}

TEST(Kreisabschnitt, Flaechen)
{
    // With arc b, chord s and height h the area is (r * (b - s) + s * h) / 2: (10 * 2 + 10 * 2) /
    // 2 = 20. Solving for r divides by b - s, so equal arc and chord give "keine Lösung", and an
    // arc shorter than the chord gives -8,00. Solving for h divides by s. The row order changes
    // with the option: option 3 starts with h and ends with A, option 4 starts with A and ends
    // with r. With the angle, A = r² / 2 * (angle in radians - sin(angle)), so 60 and 2 give
    // 0,3623.
    pruefe_faelle({
        {mathematik,
         abschnitt_rbsh,
         1,
         {"10", "12", "10", "2"},
         "20,00",
         true,
         2,
         2,
         {{1, "r - Radius ( cm )"},
          {2, "b - Kreisbogen ( cm )"},
          {3, "s - Sehne ( cm )"},
          {4, "h - Abschnittshöhe ( cm )"},
          {8, "A - Fläche ( cm² )"}}},
        {mathematik,
         abschnitt_rbsh,
         2,
         {"10", "12", "10", "20"},
         "2,00",
         true,
         2,
         2,
         {{4, "A - Fläche ( cm² )"}}},
        {mathematik,
         abschnitt_rbsh,
         3,
         {"2", "12", "10", "20"},
         "10,00",
         true,
         2,
         2,
         {{1, "h - Abschnittshöhe ( cm )"}}},
        {mathematik,
         abschnitt_rbsh,
         4,
         {"20", "2", "10", "10"},
         "12,00",
         true,
         2,
         2,
         {{1, "A - Fläche ( cm² )"}, {4, "r - Radius ( cm )"}, {8, "b - Kreisbogen ( cm )"}}},
        {mathematik, abschnitt_rbsh, 1, {"5", "7,85", "7,07", "1,46"}, "7,11"},
        {mathematik, abschnitt_rbsh, 2, {"5", "7,85", "7,07", "7,13"}, "1,47"},
        {mathematik, abschnitt_rbsh, 3, {"1,46", "7,85", "7,07", "7,13"}, "5,05"},
        {mathematik, abschnitt_rbsh, 4, {"7,13", "1,46", "7,07", "5"}, "7,86"},
        {mathematik, abschnitt_rbsh, 3, {"2", "10", "12", "20"}, "-8,00"},
        {mathematik, abschnitt_rbsh, 2, {"10", "12", "10", "1"}, "-1,80"},
        {mathematik, abschnitt_rbsh, 1, {"10", "10", "10", "0"}, "0,00"},
        {mathematik, abschnitt_rbsh, 3, {"2", "10", "10", "20"}, "keine Lösung"},
        {mathematik, abschnitt_rbsh, 2, {"10", "12", "0", "20"}, "keine Lösung"},
        {mathematik, abschnitt_rbsh, 1, {"10", "12", "10"}, ""},
        {mathematik,
         abschnitt_winkel,
         1,
         {"60", "2"},
         "0,36",
         true,
         2,
         2,
         {{1, zentri_grad}, {2, "r - Radius ( cm )"}, {3, pi_zeile}, {8, "A - Fläche ( cm² )"}},
         {{3, "3,141592653589"}}},
        {mathematik, abschnitt_winkel, 1, {"90", "10"}, "28,54"},
        {mathematik, abschnitt_winkel, 1, {"180", "1"}, "1,57"},
        {mathematik, abschnitt_winkel, 1, {"360", "1"}, "3,14"},
        {mathematik, abschnitt_winkel, 1, {"0", "5"}, "0,00"},
        {mathematik, abschnitt_winkel, 1, {"-60", "2"}, "-0,36"},
        {mathematik, abschnitt_winkel, 1, {"1", "1"}, "0,00"},
        {mathematik, abschnitt_winkel, 1, {"60", "2"}, "0,3623", true, 4},
        {mathematik,
         abschnitt_winkel,
         2,
         {"90", "28,54"},
         "10,00",
         true,
         2,
         2,
         {{1, zentri_grad}, {2, "A - Fläche ( cm² )"}, {8, "r - Radius ( cm )"}}},
        {mathematik, abschnitt_winkel, 2, {"180", "50"}, "5,64"},
        {mathematik, abschnitt_winkel, 2, {"45", "1"}, "5,05"},
        {mathematik, abschnitt_winkel, 2, {"0", "5"}, "keine Lösung"},
        {mathematik, abschnitt_winkel, 2, {"90", "-5"}, undefiniert},
    });
}

// The pi row is read-only, never cut to the input decimals and never read.
TEST(Kreis, PiZeileBleibtFest)
{
    // The number is the row of Pi: directly below the single input of the first two formulas,
    // below both inputs of the others.
    for (const auto& [name, zeile] : std::vector<std::pair<std::string, int>>{{umfang, 2},
                                                                              {flaeche, 2},
                                                                              {bogen_grad, 3},
                                                                              {sektor_grad, 3},
                                                                              {ringumfang, 3},
                                                                              {ringflaeche, 3},
                                                                              {abschnitt_winkel, 3}}) {
        SCOPED_TRACE(name);
        Treiber t;
        // Zero input decimals would turn a row that follows the setting into a plain 3. The
        // setting is made before the formula is opened, so that the row is first filled under it.
        t.einstellung("KOMMA", "parameter", "0");
        ASSERT_TRUE(t.oeffne(mathematik, name));
        // An input is typed before the checks, so they also cover the state after a calculation.
        t.tippe(1, "1");
        EXPECT_TRUE(t.fenster().parameterbox(zeile)->GetReadOnly());
        EXPECT_EQ(t.text(zeile), "3,141592653589");
        EXPECT_EQ(t.fenster().symbollabel(zeile)->GetText(), "p");
    }
}

TEST(Kreis, OptionenUndUebersichtsbilder)
{
    // Both lists run in option order and must have the same length, since one index reads them
    // together.
    struct Erwartet
    {
        std::string name;
        std::vector<std::string> optionen;
        std::vector<std::string> kennungen; // pictures of the options, the overview last
    };
    // Several buttons share this text; the letter itself is in the symbol beside the button, so
    // the text alone cannot tell the two angle options apart.
    const std::string griechisch = "nach    "; // "nach " and three blanks before the Greek letter
    // Overview pictures are shared by related formulas: m_87 by circumference, area and radius,
    // m_91 by arcs and sectors, m_95 by the rings, m_98 by the segments. Ids of the other options
    // mostly end in the option number, but option 4 of the segment area with r, b, s and h is
    // m_100_1_1.
    const std::vector<Erwartet> alle = {
        {umfang, {"nach u", "nach d", "Bild"}, {"m_87_1", "m_87_2", "m_87_bild"}},
        {flaeche, {"nach A", "nach r", "Bild"}, {"m_88_1", "m_88_2", "m_87_bild"}},
        {radius, {"nach d", "nach r", "Bild"}, {"m_89_1", "m_89_2", "m_87_bild"}},
        {winkel, {griechisch, griechisch, "Bild"}, {"m_90_1", "m_90_2", "m_90_bild"}},
        {bogen_rad, {"nach b", "nach r", griechisch, "Bild"}, {"m_91_1", "m_91_2", "m_91_3", "m_91_bild"}},
        {bogen_grad, {"nach b", "nach r", griechisch, "Bild"}, {"m_92_1", "m_92_2", "m_92_3", "m_91_bild"}},
        {sektor_rad, {"nach A", "nach r", griechisch, "Bild"}, {"m_93_1", "m_93_2", "m_93_3", "m_91_bild"}},
        {sektor_grad, {"nach A", "nach r", griechisch, "Bild"}, {"m_94_1", "m_94_2", "m_94_3", "m_91_bild"}},
        {ringbreite, {"nach a", "nach r2", "nach r1", "Bild"}, {"m_95_1", "m_95_2", "m_95_3", "m_95_bild"}},
        {ringumfang, {"nach u", "nach r1", "nach r2", "Bild"}, {"m_96_1", "m_96_2", "m_96_3", "m_95_bild"}},
        {ringflaeche, {"nach A", "nach r1", "nach r2", "Bild"}, {"m_97_1", "m_97_2", "m_97_3", "m_95_bild"}},
        {sehne, {"nach s", "nach r", griechisch, "Bild"}, {"m_98_1", "m_98_2", "m_98_3", "m_98_bild"}},
        {hoehe, {"nach h", "nach r", griechisch, "Bild"}, {"m_99_1", "m_99_2", "m_99_3", "m_98_bild"}},
        {abschnitt_rbsh,
         {"nach A", "nach h", "nach r", "nach b", "Bild"},
         {"m_100_1", "m_100_2", "m_100_3", "m_100_1_1", "m_98_bild"}},
        {abschnitt_winkel, {"nach A", "nach r", "Bild"}, {"m_101_1", "m_101_2", "m_98_bild"}},
    };
    for (const Erwartet& e : alle) {
        SCOPED_TRACE(e.name);
        Treiber t;
        ASSERT_TRUE(t.oeffne(mathematik, e.name));
        // The overview comes last, so the list length is also its option number, counted from 1.
        const int bild = static_cast<int>(e.optionen.size());
        // The labels are read before the first click, as they stand after opening. A letter symbol
        // must show beside the Greek buttons and be hidden beside the rest.
        for (int k = 1; k <= bild; ++k) {
            EXPECT_EQ(t.fenster().optionsbutton(k)->GetText(), e.optionen[k - 1]) << k;
            EXPECT_EQ(t.fenster().optionssymbol(k)->GetVisible(), e.optionen[k - 1] == griechisch) << k;
        }
        // The button after the last must be hidden, which catches an extra option that the list
        // does not know.
        EXPECT_FALSE(t.fenster().optionsbutton(bild + 1)->GetVisible());
        // This loop has to end on the overview, because the checks after it rely on that option
        // being active.
        for (int k = 1; k <= bild; ++k) {
            t.option(k);
            EXPECT_EQ(t.bild(), e.kennungen[k - 1]) << k;
        }
        // The overview shows a picture and nothing to calculate: the seven rows and the result
        // caption are empty, and neither the result box nor the letter of row 1 may be left over
        // from the option before.
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(t.beschriftung(k), "") << k;
        EXPECT_FALSE(t.fenster().textb_ergebnis->GetVisible());
        EXPECT_FALSE(t.fenster().symbollabel(1)->GetVisible());
    }
}

TEST(Kreis, WinkelbuchstabenTauschenMitDerOption)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(mathematik, winkel));
    // The captions and button texts hold blanks for the letters, so only the symbols show which
    // angle is meant. In option 1 the result carries "a" and the input "b", matching the button
    // that solves for "a".
    EXPECT_EQ(t.fenster().optionssymbol(1)->GetText(), "a");
    EXPECT_EQ(t.fenster().optionssymbol(2)->GetText(), "b");
    EXPECT_EQ(t.fenster().symbollabel(1)->GetText(), "b");
    EXPECT_EQ(t.fenster().symbollabel(8)->GetText(), "a");
    t.tippe(1, "100");
    // Typing recalculates the result but must not touch the letter.
    EXPECT_EQ(t.fenster().symbollabel(1)->GetText(), "b");
    t.option(2);
    // The typed 100 was the other angle, so it must not survive the swap as input for the new one.
    EXPECT_EQ(t.text(1), "");
    EXPECT_EQ(t.fenster().symbollabel(1)->GetText(), "a");
    EXPECT_EQ(t.fenster().symbollabel(8)->GetText(), "b");
}

TEST(Kreis, FeindlicheEingaben)
{
    // This call takes a list of names and no option count, so a new circle formula has to be added
    // to the list to be covered.
    pruefe_feindliche_eingaben(mathematik, {umfang, flaeche, radius, winkel, bogen_rad, bogen_grad,
                                            sektor_rad, sektor_grad, ringbreite, ringumfang, ringflaeche,
                                            sehne, hoehe, abschnitt_rbsh, abschnitt_winkel});
}

TEST(Kreisring, QuadrateDerRadienLaufenNichtUeber)
{
    // Hides the constant of the same name at the top, which is the circle area; inside this test
    // the name means the ring area.
    const std::string flaeche = "Kreisring - Fläche";
    // A double ends near 1,8e308, so squaring 1e200 first would overflow although the radius asked
    // for is 1e200 again. In the third case 1,35e154 squared is already too large, yet the area is
    // not: (r2 - r1) * (r2 + r1) = 5e152 * 2,65e154 = 1,325e307, times Pi 4,16e307. An expression
    // that subtracts finished squares would break these cases. Only the last area, 3e400 times Pi,
    // may be reported as "zu groß".
    pruefe_faelle({
        {mathematik, flaeche, 3, {"1e+200", "1e+300"}, "1,000000e+200"},
        {mathematik, flaeche, 2, {"1e+300", "1e+200"}, "1,000000e+200"},
        {mathematik, flaeche, 1, {"1,3e+154", "1,35e+154"}, "4,162610e+307"},
        // the area itself is beyond double
        {mathematik, flaeche, 1, {"1e+200", "2e+200"}, "zu groß"},
    });
}
