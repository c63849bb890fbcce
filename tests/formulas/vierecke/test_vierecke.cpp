// Vierecke: Quadrat und Rhombus, Trapez, Parallelogramm, Drachenviereck und Sehnenviereck, driven through the
// main window as a user types.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the quadrilateral formulas by what the main window shows: numbers go in as text, and the
// displayed result, captions, pictures and visibility are compared. Most tests hand pruefe_faelle
// a table whose rows give the formula name, the option number, the inputs from row 1 downwards,
// the expected result text and, where needed, captions by row, row 8 being the result. The
// remaining tests drive a Treiber themselves, opening a formula first, then choosing options or
// typing, then reading the window. The name constants tie the tests together, since the same
// string opens a formula in several of them. Options count from 1, and the last one of a formula
// is its overview picture.
const std::string quadrat_umfang = "Vierecke Quadrat - Umfang";
const std::string raute_umfang = "Vierecke Rhombus (Raute) - Umfang";
const std::string raute_diagonalen = "Vierecke Rhombus (Raute) - Fläche(gegeben: Diagonalen)";
const std::string raute_winkel = "Vierecke Rhombus (Raute) - Fläche(gegeben: Seitenlänge, Winkel)";
const std::string trapez_mitte = "Vierecke Trapez - Mittelparallele";
const std::string trapez_umfang = "Vierecke Trapez - Umfang";
const std::string trapez_flaeche = "Vierecke Trapez - Fläche (gegeben: Seiten a, c und Höhe h)";
const std::string trapez_mh = "Vierecke Trapez - Fläche (gegeben: Mittelparallele, Höhe)";
const std::string para_diagonalen = "Vierecke Parallelogramm - Diagonalen";
const std::string para_umfang = "Vierecke Parallelogramm - Umfang";
const std::string para_hoehe = "Vierecke Parallelogramm - Fläche (gegeben: Seite a, Höhe h)";
const std::string para_winkel = "Vierecke Parallelogramm - Fläche (gegeben: 2 Seiten,1 Winkel)";
const std::string drachen_umfang = "Vierecke Drachenviereck - Umfang (gegeben: Seiten a, c)";
const std::string drachen_flaeche = "Vierecke Drachenviereck - Fläche (gegeben: Diagonalen e, f)";
const std::string sehnen_umfang = "Vierecke Sehnenviereck - Umfang";
const std::string sehnen_diagonalen = "Vierecke Sehnenviereck - Diagonalen ";
// The blank at the end is part of the name, as it is for the diagonals above. FlaecheOhneUeberlauf
// spells the same literal out again, so a change of name has to be made in both places.
const std::string sehnen_flaeche = "Vierecke Sehnenviereck - Fläche ";

// The letter itself is not in this string. It sits in a separate symbollabel for the row, which
// GriechischeBeschriftungBleibtBeimTippen checks alongside this caption.
const std::string winkel_grad = "   - Winkel ( ° Grad )"; // two blanks for the Greek letter
// Shown in the row after the last input when an angle is typed: row 3 for the rhombus, row 4 for
// the parallelogram. The other hint takes the same row when the angle is the result.
const std::string hinweis_grad = "Parameter  Winkel wird von Grad in Bogenmaß umgerechnet !";
const std::string hinweis_bogen = "Ergebnis  Winkel wird von Bogenmaß in Grad umgerechnet !";

} // namespace

TEST(QuadratUndRauteUmfang, Ergebnisse)
{
    // Both shapes use u = 4 · a, and option 2 divides by 4 again. The large values pin the switch
    // in number format: 4 · 2499999999,75 = 9999999999 still appears with two decimals, while 4 ·
    // 2500000000 = 10^10 appears with an exponent of three digits. A negative perimeter is
    // calculated like any other number (-8 / 4 = -2), and an empty input leaves the result empty
    // instead of counting as zero.
    pruefe_faelle({
        {mathematik, quadrat_umfang, 1, {"5"}, "20,00"},
        {mathematik,
         quadrat_umfang,
         1,
         {"1,25"},
         "5,00",
         true,
         2,
         2,
         {{1, "a - Seitenlänge ( cm )"}, {8, "u - Umfang ( cm )"}}},
        {mathematik,
         quadrat_umfang,
         2,
         {"10"},
         "2,50",
         true,
         2,
         2,
         {{1, "u - Umfang ( cm )"}, {8, "a - Seitenlänge ( cm )"}}},
        {mathematik, quadrat_umfang, 2, {"1"}, "0,25"},
        {mathematik, quadrat_umfang, 2, {"-8"}, "-2,00"},
        {mathematik, quadrat_umfang, 1, {"2499999999,75"}, "9999999999,00"},
        {mathematik, quadrat_umfang, 1, {"2500000000"}, "1,000000e+010"},
        {mathematik, quadrat_umfang, 1, {""}, ""},
        {mathematik, raute_umfang, 1, {"5"}, "20,00"},
        {mathematik, raute_umfang, 1, {"2,5"}, "10,00"},
        {mathematik, raute_umfang, 1, {"0"}, "0,00"},
        {mathematik, raute_umfang, 2, {"20"}, "5,00"},
        {mathematik, raute_umfang, 2, {"10"}, "2,50", true, 2, 2, {{1, "u - Umfang ( cm )"}}},
        {mathematik, raute_umfang, 2, {"-4"}, "-1,00"},
        {mathematik, raute_umfang, 1, {"3000000000"}, "1,200000e+010"},
    });
}

TEST(RauteFlaeche, Diagonalen)
{
    // The area is e · f / 2, so option 2 gives e = 2 · 24 / 6 = 8. The product is the same
    // whichever diagonal comes first, so only the caption checks fix the order f, then e. Division
    // by zero has two outcomes: an area of 10 with a diagonal of 0 has no solution, but 0 / 0
    // gives the text in undefiniert. With just one of two inputs filled the result stays empty.
    pruefe_faelle({
        {mathematik,
         raute_diagonalen,
         1,
         {"6", "8"},
         "24,00",
         true,
         2,
         2,
         {{1, "f - Diagonale ( cm )"}, {2, "e - Diagonale ( cm )"}, {8, "A - Fläche ( cm² )"}}},
        {mathematik, raute_diagonalen, 1, {"3", "2,5"}, "3,75"},
        {mathematik,
         raute_diagonalen,
         2,
         {"6", "24"},
         "8,00",
         true,
         2,
         2,
         {{1, "f - Diagonale ( cm )"}, {2, "A - Fläche ( cm² )"}, {8, "e - Diagonale ( cm )"}}},
        {mathematik, raute_diagonalen, 2, {"7", "10"}, "2,86"},
        {mathematik, raute_diagonalen, 3, {"8", "24"}, "6,00", true, 2, 2, {{1, "e - Diagonale ( cm )"}}},
        {mathematik, raute_diagonalen, 3, {"3", "10"}, "6,67"},
        {mathematik, raute_diagonalen, 1, {"-6", "8"}, "-24,00"},
        {mathematik, raute_diagonalen, 1, {"140000", "140000"}, "9800000000,00"},
        {mathematik, raute_diagonalen, 1, {"150000", "150000"}, "1,125000e+010"},
        {mathematik, raute_diagonalen, 2, {"0", "10"}, "keine Lösung"},
        {mathematik, raute_diagonalen, 2, {"0", "0"}, undefiniert},
        {mathematik, raute_diagonalen, 1, {"6"}, ""},
    });
}

TEST(RauteFlaeche, SeiteUndWinkel)
{
    // A = a² · sin(angle), with the angle typed in degrees: 25 · sin 30° = 12,50, whereas 30 taken
    // as radians would give about -24,70. Option 2 takes the root of A / sin(angle), so an angle
    // of 0 has no solution. Option 3 takes the arcsine of A / a²: 12,5 / 25 = 0,5 gives 30°, and
    // 30 / 25 lies above 1 and has none. An angle of 270° gives a negative area, which is shown as
    // it is.
    pruefe_faelle({
        {mathematik,
         raute_winkel,
         1,
         {"5", "30"},
         "12,50",
         true,
         2,
         2,
         {{1, "a - Seitenlänge ( cm )"}, {2, winkel_grad}, {3, hinweis_grad}, {8, "A - Fläche ( cm² )"}}},
        {mathematik, raute_winkel, 1, {"2,5", "45"}, "4,42"},
        {mathematik, raute_winkel, 1, {"4", "90"}, "16,00"},
        {mathematik, raute_winkel, 1, {"5", "0"}, "0,00"},
        {mathematik, raute_winkel, 1, {"5", "270"}, "-25,00"},
        {mathematik, raute_winkel, 1, {"100000", "90"}, "1,000000e+010"},
        {mathematik,
         raute_winkel,
         2,
         {"12,5", "30"},
         "5,00",
         true,
         2,
         2,
         {{1, "A - Fläche ( cm² )"}, {2, winkel_grad}, {3, hinweis_grad}, {8, "a - Seitenlänge ( cm )"}}},
        {mathematik, raute_winkel, 2, {"50", "90"}, "7,07"},
        {mathematik, raute_winkel, 2, {"12,5", "0"}, "keine Lösung"},
        {mathematik,
         raute_winkel,
         3,
         {"12,5", "5"},
         "30,00",
         true,
         2,
         2,
         {{1, "A - Fläche ( cm² )"}, {2, "a - Seitenlänge ( cm )"}, {3, hinweis_bogen}, {8, winkel_grad}}},
        {mathematik, raute_winkel, 3, {"25", "5"}, "90,00"},
        {mathematik, raute_winkel, 3, {"30", "5"}, "keine Lösung"},
        // 0,7 · 0,7 lies just below 0,49 in binary: still the right angle
        {mathematik, raute_winkel, 3, {"0,49", "0,7"}, "90,00"},
        {mathematik, raute_winkel, 3, {"0,5", "0,7"}, "keine Lösung"},
        {mathematik, raute_winkel, 3, {"12,5", "0"}, "keine Lösung"},
        {mathematik, raute_winkel, 1, {"5"}, ""},
    });
}

TEST(Trapez, MittelparalleleUndUmfang)
{
    // The midline is m = (a + c) / 2, so a = 2 · 6,5 - 5 = 8. For the perimeter, options 2 to 5
    // solve for a, b, c and d, and u takes the row of the side being solved: option 4 reads a, b,
    // u, d and gives 20 - 4 - 5 - 6 = 5. The case 0,3 with three times 0,1 pins the order of
    // calculation: subtracting the sides one after another leaves -2,775558e-017 in double, while
    // subtracting their sum would leave about -5,55e-017. That remainder is shown, not rounded to
    // zero.
    pruefe_faelle({
        {mathematik,
         trapez_mitte,
         1,
         {"8", "5"},
         "6,50",
         true,
         2,
         2,
         {{1, "a - Seitenlänge ( cm )"}, {2, "c - Seitenlänge ( cm )"}, {8, "m - Mittelparallele ( cm )"}}},
        {mathematik, trapez_mitte, 1, {"7,25", "4,75"}, "6,00"},
        {mathematik, trapez_mitte, 2, {"6,5", "5"}, "8,00", true, 2, 2, {{1, "m - Mittelparallele ( cm )"}}},
        {mathematik, trapez_mitte, 3, {"6,5", "8"}, "5,00", true, 2, 2, {{2, "a - Seitenlänge ( cm )"}}},
        {mathematik, trapez_mitte, 2, {"3", "10"}, "-4,00"},
        {mathematik, trapez_mitte, 1, {"0", "0"}, "0,00"},
        {mathematik, trapez_mitte, 1, {"9999999999", "9999999999"}, "9999999999,00"},
        {mathematik, trapez_mitte, 2, {"6000000000", "0"}, "1,200000e+010"},
        {mathematik, trapez_mitte, 1, {"8"}, ""},
        {mathematik,
         trapez_umfang,
         1,
         {"3", "4", "5", "6"},
         "18,00",
         true,
         2,
         2,
         {{1, "a - Seitenlänge ( cm )"}, {4, "d - Seitenlänge ( cm )"}, {8, "u - Umfang ( cm )"}}},
        {mathematik, trapez_umfang, 1, {"2,5", "3,25", "4", "1,75"}, "11,50"},
        {mathematik, trapez_umfang, 2, {"20", "4", "5", "6"}, "5,00", true, 2, 2, {{1, "u - Umfang ( cm )"}}},
        {mathematik, trapez_umfang, 2, {"10", "4", "5", "6"}, "-5,00"},
        {mathematik, trapez_umfang, 2, {"15", "4", "5", "6"}, "0,00"},
        {mathematik, trapez_umfang, 2, {"0,3", "0,1", "0,1", "0,1"}, "-2,775558e-017"},
        {mathematik, trapez_umfang, 1, {"5000000000", "5000000000", "1", "1"}, "1,000000e+010"},
        {mathematik, trapez_umfang, 1, {"9999999999", "0", "0", "0"}, "9999999999,00"},
        {mathematik, trapez_umfang, 3, {"4", "20", "5", "6"}, "5,00", true, 2, 2, {{2, "u - Umfang ( cm )"}}},
        {mathematik, trapez_umfang, 4, {"4", "5", "20", "6"}, "5,00", true, 2, 2, {{3, "u - Umfang ( cm )"}}},
        {mathematik, trapez_umfang, 5, {"4", "5", "6", "20"}, "5,00", true, 2, 2, {{4, "u - Umfang ( cm )"}}},
        {mathematik, trapez_umfang, 1, {"3", "4", "", "6"}, ""},
    });
}

TEST(Trapez, Flaechen)
{
    // A = (a + c) / 2 · h, and option 1 reads the height in row 2, between the parallel sides: (8
    // + 4) / 2 · 5 = 30. Solving for a side gives 2 · A / h minus the other side, so A = 10, h =
    // 5, c = 8 yields 4 - 8 = -4, and h = 0 has no solution. The midline cases also pin the lower
    // end of the number format: 1 / 10^8 is shown as 0,00, but 1 / 10^9 appears with an exponent.
    pruefe_faelle({
        {mathematik,
         trapez_flaeche,
         1,
         {"8", "5", "4"},
         "30,00",
         true,
         2,
         2,
         {{1, "a - Seitenlänge ( cm )"}, {2, "h - Höhe ( cm )"}, {3, "c - Seitenlänge ( cm )"}}},
        {mathematik, trapez_flaeche, 2, {"30", "5", "4"}, "8,00"},
        {mathematik, trapez_flaeche, 3, {"30", "5", "8"}, "4,00"},
        {mathematik, trapez_flaeche, 4, {"30", "8", "4"}, "5,00", true, 2, 2, {{8, "h - Höhe ( cm )"}}},
        {mathematik, trapez_flaeche, 1, {"3,2", "2,5", "1,8"}, "6,25"},
        {mathematik, trapez_flaeche, 2, {"10", "5", "8"}, "-4,00"},
        {mathematik, trapez_flaeche, 1, {"0", "5", "0"}, "0,00"},
        {mathematik, trapez_flaeche, 1, {"100000", "100000", "100000"}, "1,000000e+010"},
        {mathematik, trapez_flaeche, 2, {"30", "0", "4"}, "keine Lösung"},
        {mathematik, trapez_flaeche, 1, {"8", "5"}, ""},
        {mathematik,
         trapez_mh,
         1,
         {"6,5", "4"},
         "26,00",
         true,
         2,
         2,
         {{1, "m - Mittelparallele ( cm )"}, {2, "h - Höhe ( cm )"}, {8, "A - Fläche ( cm² )"}}},
        {mathematik, trapez_mh, 2, {"26", "4"}, "6,50"},
        {mathematik, trapez_mh, 3, {"26", "6,5"}, "4,00"},
        {mathematik, trapez_mh, 2, {"10", "3"}, "3,33"},
        {mathematik, trapez_mh, 1, {"100000", "100000"}, "1,000000e+010"},
        {mathematik, trapez_mh, 3, {"1", "100000000"}, "0,00"},
        {mathematik, trapez_mh, 2, {"1", "1000000000"}, "1,000000e-009"},
        {mathematik, trapez_mh, 2, {"10", "0"}, "keine Lösung"},
        {mathematik, trapez_mh, 2, {"26"}, ""},
    });
}

TEST(Parallelogramm, DiagonalenUndUmfang)
{
    // The diagonals follow e² + f² = 2 · (a² + b²). Option 1 with a = 5, b = 3, f = 4 gives the
    // root of 68 - 16 = 52, or 7,21; option 3 with e = 7, b = 3, f = 4 gives the root of 65 / 2 -
    // 9 = 23,5, or 4,85. When the value under the root is exactly 0, as for 1, 1, 2, the answer is
    // 0,00; when it is negative, as for 1, 1, 3 with 4 - 9 = -5, the result is undefiniert and not
    // "keine Lösung". The perimeter is 2 · (a + b).
    pruefe_faelle({
        {mathematik,
         para_diagonalen,
         1,
         {"5", "3", "4"},
         "7,21",
         true,
         2,
         2,
         {{1, "a - Seitenlänge ( cm )"}, {3, "f - Diagonale ( cm )"}, {8, "e - Diagonale ( cm )"}}},
        {mathematik, para_diagonalen, 2, {"5", "3", "7"}, "4,36"},
        {mathematik, para_diagonalen, 3, {"7", "3", "4"}, "4,85", true, 2, 2, {{1, "e - Diagonale ( cm )"}}},
        {mathematik,
         para_diagonalen,
         4,
         {"7", "5", "4"},
         "2,74",
         true,
         2,
         2,
         {{2, "a - Seitenlänge ( cm )"}}},
        {mathematik, para_diagonalen, 1, {"3", "4", "5"}, "5,00"},
        {mathematik, para_diagonalen, 1, {"2,5", "1,5", "3"}, "2,83"},
        {mathematik, para_diagonalen, 1, {"1", "1", "2"}, "0,00"},
        {mathematik, para_diagonalen, 1, {"1", "1", "3"}, undefiniert},
        {mathematik, para_diagonalen, 1, {"9000000000", "9000000000", "0"}, "1,800000e+010"},
        {mathematik, para_diagonalen, 1, {"5", "3"}, ""},
        {mathematik, para_umfang, 1, {"5", "3"}, "16,00", true, 2, 2, {{8, "u - Umfang ( cm )"}}},
        {mathematik, para_umfang, 2, {"16", "3"}, "5,00"},
        {mathematik, para_umfang, 3, {"5", "16"}, "3,00", true, 2, 2, {{2, "u - Umfang ( cm )"}}},
        {mathematik, para_umfang, 1, {"2,5", "1,25"}, "7,50"},
        {mathematik, para_umfang, 2, {"4", "3"}, "-1,00"},
        {mathematik, para_umfang, 2, {"6", "3"}, "0,00"},
        {mathematik, para_umfang, 1, {"2500000000", "2500000000"}, "1,000000e+010"},
    });
}

// Quadrate jenseits des double-Bereichs, ob zu groß oder zu klein, verfälschen die Wurzel nicht.
TEST(Parallelogramm, DiagonalenOhneUeberUndUnterlauf)
{
    // The results fit a double but the plain squares do not. (5e+200)² would be 2,5e+401, past the
    // largest double of about 1,8e+308, and the squares near 1e-399 would become 0. Taking out the
    // power of ten shows the expected values: the root of 2 · (25 + 25) - 36 = 64 is 8, and the
    // root of (64 + 36) / 2 - 25 = 25 is 5. A formula that squares the inputs in double without
    // scaling them first fails here.
    pruefe_faelle({
        {mathematik, para_diagonalen, 1, {"5e+200", "5e+200", "6e+200"}, "8,000000e+200"},
        {mathematik, para_diagonalen, 3, {"8e-200", "5e-200", "6e-200"}, "5,000000e-200"},
    });
}

TEST(Parallelogramm, Flaechen)
{
    // With an angle, A = a · b · sin(angle): 15 · sin 200° = -5,13 keeps its sign. In double, the
    // sine of 180° comes out near 1,2e-16 rather than 0, and 15 times that would be shown with an
    // exponent, as the tiny remainders in the trapezoid tests are. The expected 0,00 at 180° and
    // 360° therefore needs such a sine to count as zero. Option 4 returns the arcsine, so an area
    // of 7,5 gives 30° although 150° has the same area, and -7,5 gives -30°.
    pruefe_faelle({
        {mathematik,
         para_hoehe,
         1,
         {"8", "5"},
         "40,00",
         true,
         2,
         2,
         {{1, "a - Seitenlänge ( cm )"}, {2, "ha - Höhe ( cm )"}, {8, "A - Fläche ( cm² )"}}},
        {mathematik, para_hoehe, 2, {"40", "5"}, "8,00"},
        {mathematik, para_hoehe, 3, {"40", "8"}, "5,00", true, 2, 2, {{8, "ha - Höhe ( cm )"}}},
        {mathematik, para_hoehe, 1, {"2,5", "1,5"}, "3,75"},
        {mathematik, para_hoehe, 2, {"10", "3"}, "3,33"},
        {mathematik, para_hoehe, 1, {"100000", "100000"}, "1,000000e+010"},
        {mathematik, para_hoehe, 2, {"40", "0"}, "keine Lösung"},
        {mathematik,
         para_winkel,
         1,
         {"5", "3", "30"},
         "7,50",
         true,
         2,
         2,
         {{1, "a - Seitenlänge ( cm )"}, {2, "b - Seitenlänge ( cm )"}, {3, winkel_grad}, {4, hinweis_grad}}},
        {mathematik, para_winkel, 1, {"6", "4", "60"}, "20,78"},
        {mathematik, para_winkel, 1, {"4", "2,5", "90"}, "10,00"},
        {mathematik, para_winkel, 1, {"5", "3", "150"}, "7,50"},
        {mathematik, para_winkel, 1, {"5", "3", "0"}, "0,00"},
        {mathematik, para_winkel, 1, {"5", "3", "180"}, "0,00"},
        {mathematik, para_winkel, 1, {"5", "3", "360"}, "0,00"},
        {mathematik, para_winkel, 1, {"5", "3", "200"}, "-5,13"},
        {mathematik, para_winkel, 2, {"7,5", "3", "30"}, "5,00", true, 2, 2, {{8, "a - Seitenlänge ( cm )"}}},
        {mathematik, para_winkel, 2, {"7,5", "3", "90"}, "2,50"},
        {mathematik, para_winkel, 3, {"7,5", "5", "30"}, "3,00"},
        {mathematik, para_winkel, 2, {"7,5", "3", "0"}, "keine Lösung"},
        {mathematik,
         para_winkel,
         4,
         {"7,5", "5", "3"},
         "30,00",
         true,
         2,
         2,
         {{1, "A - Fläche ( cm² )"}, {3, "b - Seitenlänge ( cm )"}, {4, hinweis_bogen}, {8, winkel_grad}}},
        {mathematik, para_winkel, 4, {"15", "5", "3"}, "90,00"},
        {mathematik, para_winkel, 4, {"20", "5", "3"}, "keine Lösung"},
        // 1 in decimals, a few units of the last place above 1 in binary (3 · 0,3 < 0,9): still the right
        // angle; a ratio truly above 1 has no angle
        {mathematik, para_winkel, 4, {"0,9", "3", "0,3"}, "90,00"},
        {mathematik, para_winkel, 4, {"0,91", "3", "0,3"}, "keine Lösung"},
        {mathematik, para_winkel, 4, {"-7,5", "5", "3"}, "-30,00"},
        {mathematik, para_winkel, 4, {"5", "0", "4"}, "keine Lösung"},
        {mathematik, para_winkel, 1, {"5", "3"}, ""},
    });
}

TEST(Drachenviereck, UmfangUndFlaeche)
{
    // The perimeter is 2 · (a + c), so option 2 gives 16 / 2 - 5 = 3, and 6 / 2 - 5 = -2 is
    // accepted. For 5000000000 and 1 the sum doubles to 10000000002, and the exponent form with
    // six decimals drops the final 2. The area is e · f / 2 as for the rhombus, but as the inputs
    // are in the other order, the captions of both rows are checked.
    pruefe_faelle({
        {mathematik,
         drachen_umfang,
         1,
         {"3", "5"},
         "16,00",
         true,
         2,
         2,
         {{1, "a - Seitenlänge ( cm )"}, {2, "c - Seitenlänge ( cm )"}, {8, "u - Umfang ( cm )"}}},
        {mathematik, drachen_umfang, 1, {"2,5", "4,25"}, "13,50"},
        {mathematik, drachen_umfang, 2, {"16", "5"}, "3,00"},
        {mathematik, drachen_umfang, 3, {"16", "3"}, "5,00", true, 2, 2, {{2, "a - Seitenlänge ( cm )"}}},
        {mathematik, drachen_umfang, 2, {"6", "5"}, "-2,00"},
        {mathematik, drachen_umfang, 3, {"6", "3"}, "0,00"},
        {mathematik, drachen_umfang, 1, {"5000000000", "1"}, "1,000000e+010"},
        {mathematik, drachen_umfang, 1, {"3"}, ""},
        // rows e then f, the rhombus has f then e
        {mathematik,
         drachen_flaeche,
         1,
         {"6", "4"},
         "12,00",
         true,
         2,
         2,
         {{1, "e - Diagonale ( cm )"}, {2, "f - Diagonale ( cm )"}, {8, "A - Fläche ( cm² )"}}},
        {mathematik, drachen_flaeche, 1, {"2,5", "3"}, "3,75"},
        {mathematik,
         drachen_flaeche,
         2,
         {"12", "4"},
         "6,00",
         true,
         2,
         2,
         {{1, "A - Fläche ( cm² )"}, {2, "f - Diagonale ( cm )"}, {8, "e - Diagonale ( cm )"}}},
        {mathematik, drachen_flaeche, 3, {"12", "6"}, "4,00", true, 2, 2, {{2, "e - Diagonale ( cm )"}}},
        {mathematik, drachen_flaeche, 2, {"10", "3"}, "6,67"},
        {mathematik, drachen_flaeche, 1, {"0", "5"}, "0,00"},
        {mathematik, drachen_flaeche, 1, {"200000", "200000"}, "2,000000e+010"},
        {mathematik, drachen_flaeche, 2, {"12", "0"}, "keine Lösung"},
    });
}

TEST(Sehnenviereck, UmfangUndDiagonalen)
{
    // The diagonals follow e · f = a · c + b · d. Sides 3, 4, 5, 6 with f = 7 give (15 + 24) / 7 =
    // 5,57; pairing neighbouring sides instead would give 42 / 7 = 6, which the symmetric 3, 4, 3,
    // 4 could not reveal as clearly. Options 3 to 6 solve for a, c, b, d in that order, so c comes
    // before b. For b the inputs start a, c and for d they hold c in row 4: 2, 4, 5, 5, 6 under
    // option 5 gives (5 · 6 - 2 · 4) / 5 = 4,40. A diagonal of 0 as divisor has no solution.
    pruefe_faelle({
        {mathematik, sehnen_umfang, 1, {"3", "4", "5", "6"}, "18,00", true, 2, 2, {{8, "u - Umfang ( cm )"}}},
        {mathematik, sehnen_umfang, 2, {"0,3", "0,1", "0,1", "0,1"}, "-2,775558e-017"},
        {mathematik,
         sehnen_umfang,
         5,
         {"4", "5", "6", "20"},
         "5,00",
         true,
         2,
         2,
         {{8, "d - Seitenlänge ( cm )"}}},
        {mathematik,
         sehnen_diagonalen,
         1,
         {"3", "4", "3", "4", "5"},
         "5,00",
         true,
         2,
         2,
         {{1, "a - Seitenlänge ( cm )"}, {5, "f - Diagonale ( cm )"}, {8, "e - Diagonale ( cm )"}}},
        {mathematik,
         sehnen_diagonalen,
         2,
         {"3", "4", "3", "4", "5"},
         "5,00",
         true,
         2,
         2,
         {{5, "e - Diagonale ( cm )"}}},
        {mathematik,
         sehnen_diagonalen,
         3,
         {"5", "4", "3", "4", "5"},
         "3,00",
         true,
         2,
         2,
         {{1, "f - Diagonale ( cm )"}}},
        {mathematik,
         sehnen_diagonalen,
         4,
         {"3", "4", "5", "4", "5"},
         "3,00",
         true,
         2,
         2,
         {{3, "f - Diagonale ( cm )"}}},
        {mathematik,
         sehnen_diagonalen,
         5,
         {"3", "3", "5", "4", "5"},
         "4,00",
         true,
         2,
         2,
         {{2, "c - Seitenlänge ( cm )"}}},
        {mathematik,
         sehnen_diagonalen,
         6,
         {"3", "4", "5", "3", "5"},
         "4,00",
         true,
         2,
         2,
         {{4, "c - Seitenlänge ( cm )"}}},
        {mathematik, sehnen_diagonalen, 1, {"3", "4", "5", "6", "7"}, "5,57"},
        {mathematik, sehnen_diagonalen, 3, {"5", "3", "4", "5", "6"}, "3,75"},
        {mathematik, sehnen_diagonalen, 4, {"2", "3", "5", "5", "6"}, "7,50"},
        {mathematik, sehnen_diagonalen, 5, {"2", "4", "5", "5", "6"}, "4,40"},
        {mathematik, sehnen_diagonalen, 6, {"2", "3", "5", "4", "6"}, "7,33"},
        {mathematik, sehnen_diagonalen, 3, {"2", "3", "4", "5", "2"}, "-2,75"},
        {mathematik, sehnen_diagonalen, 1, {"2", "3", "4", "5", "4,6"}, "5,00"},
        {mathematik, sehnen_diagonalen, 1, {"0", "0", "3", "4", "7"}, "0,00"},
        {mathematik, sehnen_diagonalen, 1, {"100000", "0", "100000", "0", "0,01"}, "1,000000e+012"},
        {mathematik, sehnen_diagonalen, 1, {"3", "4", "3", "4", "0"}, "keine Lösung"},
        {mathematik, sehnen_diagonalen, 1, {"3", "4", "3", "4"}, ""},
    });
}

TEST(Sehnenviereck, Flaeche)
{
    // With s as half the perimeter, the area is the root of (s-a)(s-b)(s-c)(s-d): sides 3, 4, 5, 6
    // give s = 9 and the root of 6 · 5 · 4 · 3 = 360, or 18,97. Sides 10, 1, 1, 1 make one factor
    // negative and give undefiniert; 3, 1, 1, 1 make one factor 0 and give 0,00. Options 2 to 5
    // need s as a fifth input: A = 12, b = 4, c = 3, d = 4, s = 7 gives a = 7 - 144 / (3 · 4 · 3)
    // = 3. If a given side equals s, that divisor is 0 and there is no solution.
    pruefe_faelle({
        {mathematik,
         sehnen_flaeche,
         1,
         {"1", "1", "1", "1"},
         "1,00",
         true,
         2,
         2,
         {{1, "a - Seitenlänge ( cm )"}, {4, "d - Seitenlänge ( cm )"}, {5, ""}, {8, "A - Fläche ( cm² )"}}},
        {mathematik, sehnen_flaeche, 1, {"3", "4", "5", "6"}, "18,97"},
        {mathematik, sehnen_flaeche, 1, {"3", "4", "3", "4"}, "12,00"},
        {mathematik, sehnen_flaeche, 1, {"10", "1", "1", "1"}, undefiniert},
        {mathematik, sehnen_flaeche, 1, {"3", "1", "1", "1"}, "0,00"},
        {mathematik,
         sehnen_flaeche,
         6,
         {"3", "4", "5", "6"},
         "9,00",
         true,
         2,
         2,
         {{5, ""}, {8, "s - halber Umfang ( cm )"}}},
        {mathematik,
         sehnen_flaeche,
         2,
         {"12", "4", "3", "4", "7"},
         "3,00",
         true,
         2,
         2,
         {{1, "A - Fläche ( cm² )"},
          {2, "b - Seitenlänge ( cm )"},
          {5, "s - halber Umfang ( cm )"},
          {8, "a - Seitenlänge ( cm )"}}},
        {mathematik,
         sehnen_flaeche,
         3,
         {"12", "3", "3", "4", "7"},
         "4,00",
         true,
         2,
         2,
         {{2, "a - Seitenlänge ( cm )"}}},
        {mathematik,
         sehnen_flaeche,
         4,
         {"12", "3", "4", "4", "7"},
         "3,00",
         true,
         2,
         2,
         {{8, "c - Seitenlänge ( cm )"}}},
        {mathematik, sehnen_flaeche, 5, {"12", "3", "4", "3", "7"}, "4,00"},
        {mathematik, sehnen_flaeche, 2, {"12", "7", "3", "4", "7"}, "keine Lösung"},
        {mathematik, sehnen_flaeche, 1, {"3", "4", "5"}, ""},
    });
}

// Every formula: its option captions, and the "Bild" option shows the overview and hides every row.
TEST(Vierecke, OptionenUndUebersichtsbilder)
{
    struct Erwartet
    {
        std::string name;
        // Captions in button order. "Bild" has to stay last, because the test takes the length of
        // this list as the number of the picture option.
        std::vector<std::string> optionen;
        // Picture expected for the last option. Formulas of the same shape share one, such as
        // m_71_bild for the three rhombus formulas.
        std::string bild;
    };
    const std::string griechisch = "nach    "; // "nach " and three blanks before the Greek letter
    const std::vector<Erwartet> alle = {
        {quadrat_umfang, {"nach u", "nach a", "Bild"}, "m_67_bild"},
        {raute_umfang, {"nach u", "nach a", "Bild"}, "m_71_bild"},
        {raute_diagonalen, {"nach A", "nach e", "nach f", "Bild"}, "m_71_bild"},
        {raute_winkel, {"nach A", "nach a", griechisch, "Bild"}, "m_71_bild"},
        {trapez_mitte, {"nach m", "nach a", "nach c", "Bild"}, "m_74_bild"},
        {trapez_umfang, {"nach u", "nach a", "nach b", "nach c", "nach d", "Bild"}, "m_74_bild"},
        {trapez_flaeche, {"nach A", "nach a", "nach c", "nach h", "Bild"}, "m_74_bild"},
        {trapez_mh, {"nach A", "nach m", "nach h", "Bild"}, "m_74_bild"},
        {para_diagonalen, {"nach e", "nach f", "nach a", "nach b", "Bild"}, "m_78_bild"},
        {para_umfang, {"nach u", "nach a", "nach b", "Bild"}, "m_78_bild"},
        {para_hoehe, {"nach A", "nach a", "nach ha", "Bild"}, "m_78_bild"},
        {para_winkel, {"nach A", "nach a", "nach b", griechisch, "Bild"}, "m_78_bild"},
        {drachen_umfang, {"nach u", "nach a", "nach c", "Bild"}, "m_82_bild"},
        {drachen_flaeche, {"nach A", "nach e", "nach f", "Bild"}, "m_82_bild"},
        {sehnen_umfang, {"nach u", "nach a", "nach b", "nach c", "nach d", "Bild"}, "m_84_bild"},
        {sehnen_diagonalen,
         {"nach e", "nach f", "nach a", "nach c", "nach b", "nach d", "Bild"},
         "m_84_bild"},
        {sehnen_flaeche,
         {"nach A", "nach a", "nach b", "nach c", "nach d", "s entspricht", "Bild"},
         "m_84_bild"},
    };
    for (const Erwartet& e : alle) {
        SCOPED_TRACE(e.name);
        // A new Treiber for each formula, so the option and rows of the previous one cannot
        // influence the checks.
        Treiber t;
        // A failure here ends the whole test, so the formulas later in the list are then not
        // checked.
        ASSERT_TRUE(t.oeffne(mathematik, e.name));
        const int bild = static_cast<int>(e.optionen.size());
        for (int k = 1; k <= bild; ++k) {
            EXPECT_EQ(t.fenster().optionsbutton(k)->GetText(), e.optionen[k - 1]) << k;
            // The symbol must be visible exactly at the button whose caption is griechisch and
            // hidden at the others, since the caption itself only leaves room for the letter.
            EXPECT_EQ(t.fenster().optionssymbol(k)->GetVisible(), e.optionen[k - 1] == griechisch) << k;
        }
        // The button after the last option has to be hidden, which catches an option too many. The
        // longest list has seven entries, so this reaches button 8.
        EXPECT_FALSE(t.fenster().optionsbutton(bild + 1)->GetVisible());
        t.option(bild);
        EXPECT_EQ(t.bild(), e.bild);
        // Runs to 8 so that the caption of the result row is covered along with the input rows.
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(t.beschriftung(k), "") << k;
        EXPECT_FALSE(t.fenster().textb_ergebnis->GetVisible());
    }
}

TEST(Vierecke, BilderDerVarianten)
{
    // The kite and the rhombus show the same pictures through their own functions; so do both perimeters.
    const std::vector<std::pair<std::string, std::vector<std::string>>> alle = {
        {raute_diagonalen, {"m_72_1", "m_72_2", "m_72_3"}},
        {drachen_flaeche, {"m_72_1", "m_72_2", "m_72_3"}},
        {raute_umfang, {"m_68_1", "m_68_2"}},
        {quadrat_umfang, {"m_68_1", "m_68_2"}},
        {raute_winkel, {"m_73_1", "m_73_2", "m_73_1_1"}},
        {para_winkel, {"m_81_1", "m_81_2", "m_81_3", "m_81_1_1"}},
        {trapez_umfang, {"m_75_1", "m_75_2", "m_75_3", "m_75_4", "m_75_5"}},
        {sehnen_umfang, {"m_75_1", "m_75_2", "m_75_3", "m_75_4", "m_75_5"}},
        {sehnen_flaeche, {"m_86_1", "m_86_1_2", "m_86_1_3", "m_86_1_4", "m_86_1_5", "m_86_1_1"}},
    };
    // Each entry lists the pictures for options 1 onwards and leaves out the overview. The
    // identifiers do not simply count up with the option: option 3 of raute_winkel shows m_73_1_1,
    // and option 6 of sehnen_flaeche shows m_86_1_1, so a new entry cannot be derived from the
    // option number.
    for (const auto& [name, kennungen] : alle) {
        SCOPED_TRACE(name);
        Treiber t;
        ASSERT_TRUE(t.oeffne(mathematik, name));
        for (size_t k = 0; k < kennungen.size(); ++k) {
            t.option(static_cast<int>(k + 1));
            EXPECT_EQ(t.bild(), kennungen[k]) << k + 1;
        }
    }
}

TEST(Sehnenviereck, ZeilenzahlFolgtDerOption)
{
    // Follows one window through several options, because the number of input rows depends on the
    // option. Four sides are enough for the area (option 1) and for s (option 6), while solving
    // for a side needs s as a fifth row. The order matters: option 6 comes after option 2 to show
    // that the fifth caption is removed again.
    Treiber t;
    ASSERT_TRUE(t.oeffne(mathematik, sehnen_flaeche));
    EXPECT_NE(t.beschriftung(4), "");
    EXPECT_EQ(t.beschriftung(5), "");
    // Typed before the change of option so that the check after it can show that the change
    // empties the input.
    t.tippe(1, "3");
    t.option(2);
    EXPECT_EQ(t.text(1), "");
    EXPECT_EQ(t.beschriftung(5), "s - halber Umfang ( cm )");
    t.option(6);
    EXPECT_EQ(t.beschriftung(5), "");
    t.option(7);
    // The picture option hides the rows, yet the row count is 5 here, not the 4 captioned rows of
    // option 6 before it.
    EXPECT_EQ(t.fenster().anzahl_parameterzeilen, 5);
}

TEST(RauteFlaeche, GriechischeBeschriftungBleibtBeimTippen)
{
    // No option is chosen at first, so the opening state already has to show the letter in row 2.
    // Both inputs are typed before it is checked again, because typing must not overwrite the
    // caption or hide the letter. Under option 3 the angle becomes the result, so the letter moves
    // to row 8 and row 2 holds the plain caption for the side. Option 4 is the picture, which
    // hides the letter there too.
    Treiber t;
    ASSERT_TRUE(t.oeffne(mathematik, raute_winkel));
    EXPECT_EQ(t.fenster().symbollabel(2)->GetText(), "a");
    EXPECT_TRUE(t.fenster().symbollabel(2)->GetVisible());
    t.tippe(1, "5");
    t.tippe(2, "30");
    EXPECT_EQ(t.beschriftung(2), winkel_grad);
    EXPECT_TRUE(t.fenster().symbollabel(2)->GetVisible());
    t.option(3);
    EXPECT_FALSE(t.fenster().symbollabel(2)->GetVisible());
    EXPECT_EQ(t.fenster().symbollabel(8)->GetText(), "a");
    EXPECT_EQ(t.beschriftung(2), "a - Seitenlänge ( cm )");
    t.option(4);
    EXPECT_FALSE(t.fenster().symbollabel(8)->GetVisible());
}

TEST(Vierecke, FeindlicheEingaben)
{
    // The list names all seventeen formulas declared at the top. A new formula is covered here
    // only once it is added, and the same holds for the table in OptionenUndUebersichtsbilder.
    pruefe_feindliche_eingaben(mathematik,
                               {quadrat_umfang, raute_umfang, raute_diagonalen, raute_winkel, trapez_mitte,
                                trapez_umfang, trapez_flaeche, trapez_mh, para_diagonalen, para_umfang,
                                para_hoehe, para_winkel, drachen_umfang, drachen_flaeche, sehnen_umfang,
                                sehnen_diagonalen, sehnen_flaeche});
}

TEST(Sehnenviereck, FlaecheOhneUeberlauf)
{
    const std::string flaeche = "Vierecke Sehnenviereck - Fläche ";
    // The area fits a double, but the product under the root does not. For sides of 3e+150 to
    // 6e+150 the factors multiply to 3,6e+602, whose root is 1,897367e+301; for the small sides
    // the product is 3,6e-398, which would become 0 in double, and its root is 1,897367e-199.
    // Multiplying all four factors before taking the root therefore fails both cases.
    pruefe_faelle({
        {mathematik, flaeche, 1, {"3e+150", "4e+150", "5e+150", "6e+150"}, "1,897367e+301"},
        {mathematik, flaeche, 1, {"3e-100", "4e-100", "5e-100", "6e-100"}, "1,897367e-199"},
    });
}
