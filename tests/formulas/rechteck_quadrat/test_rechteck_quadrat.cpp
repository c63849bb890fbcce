// Vierecke Rechteck, Quadrat (Diagonalen, Flächen) und Rhombus - Diagonalen, driven through the main window.
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Names for opening the formulas. The square has two area entries that differ only in the given
// quantity in brackets, so the full text is needed to tell them apart.
const std::string rechteck_diagonalen = "Vierecke Rechteck - Diagonalen";
const std::string rechteck_umfang = "Vierecke Rechteck - Umfang";
const std::string rechteck_flaeche = "Vierecke Rechteck - Fläche";
const std::string quadrat_diagonalen = "Vierecke Quadrat - Diagonalen";
const std::string quadrat_seite = "Vierecke Quadrat - Fläche (gegeben: Seite a)";
const std::string quadrat_diagonale = "Vierecke Quadrat - Fläche (gegeben: Diagonale e / f)";
const std::string raute_diagonalen = "Vierecke Rhombus (Raute) - Diagonalen";

const std::string seite_a = "a - Seitenlänge ( cm )";
const std::string seite_b = "b - Seitenlänge ( cm )";
// Rectangle and square have diagonals of equal length and share one caption; the rhombus needs e
// and f separately.
const std::string diagonale = "e = f - Diagonale ( cm )";
const std::string diagonale_e = "e - Diagonale ( cm )";
const std::string diagonale_f = "f - Diagonale ( cm )";
const std::string umfang = "u - Umfang ( cm )";
const std::string flaeche = "A - Fläche ( cm² )";

} // namespace

TEST(Rechteck, Ergebnisse)
{
    // The long rows also compare captions by row, with row 8 for the result, because the given and
    // the wanted quantity change places with the option. The diagonal is the root of a² + b², a
    // side the root of e² - b²: 13 and 12 give 5, equal values give 0,00, and 4 with 5 has a
    // negative radicand and gives undefiniert. A single typed value leaves the result empty, with
    // icon 101 on the filled row and 102 on the empty one. The perimeter options calculate u / 2
    // minus the other side without a range check, so 10 and 6 give -1,00.
    pruefe_faelle({
        {mathematik,
         rechteck_diagonalen,
         1,
         {"3", "4"},
         "5,00",
         true,
         2,
         2,
         {{1, seite_a}, {2, seite_b}, {3, ""}, {8, diagonale}}},
        {mathematik, rechteck_diagonalen, 1, {"2,5", "1,2"}, "2,77"},
        {mathematik, rechteck_diagonalen, 1, {"-3", "4"}, "5,00"},
        {mathematik,
         rechteck_diagonalen,
         2,
         {"13", "12"},
         "5,00",
         true,
         2,
         2,
         {{1, diagonale}, {2, seite_b}, {8, seite_a}}},
        {mathematik,
         rechteck_diagonalen,
         3,
         {"10", "6"},
         "8,00",
         true,
         2,
         2,
         {{1, diagonale}, {2, seite_a}, {8, seite_b}}},
        {mathematik, rechteck_diagonalen, 2, {"4", "4"}, "0,00"},
        {mathematik, rechteck_diagonalen, 2, {"4", "5"}, undefiniert},
        {mathematik,
         rechteck_diagonalen,
         1,
         {"3"},
         "",
         true,
         2,
         2,
         {},
         {},
         Eingabeweg::getippt,
         "",
         {{1, 101}, {2, 102}}},
        {mathematik,
         rechteck_umfang,
         1,
         {"3", "4,5"},
         "15,00",
         true,
         2,
         2,
         {{1, seite_a}, {2, seite_b}, {8, umfang}}},
        {mathematik, rechteck_umfang, 1, {"2,25", "1,4"}, "7,30"},
        {mathematik,
         rechteck_umfang,
         2,
         {"20", "3,5"},
         "6,50",
         true,
         2,
         2,
         {{1, umfang}, {2, seite_b}, {8, seite_a}}},
        {mathematik, rechteck_umfang, 2, {"12,4", "6,2"}, "0,00"},
        {mathematik,
         rechteck_umfang,
         3,
         {"15", "2,5"},
         "5,00",
         true,
         2,
         2,
         {{1, umfang}, {2, seite_a}, {8, seite_b}}},
        {mathematik, rechteck_umfang, 3, {"10", "6"}, "-1,00"},
        {mathematik,
         rechteck_flaeche,
         1,
         {"2,5", "4"},
         "10,00",
         true,
         2,
         2,
         {{1, seite_a}, {2, seite_b}, {8, flaeche}}},
        {mathematik, rechteck_flaeche, 1, {"1,25", "3"}, "3,75"},
        {mathematik,
         rechteck_flaeche,
         2,
         {"10", "4"},
         "2,50",
         true,
         2,
         2,
         {{1, flaeche}, {2, seite_b}, {8, seite_a}}},
        {mathematik, rechteck_flaeche, 2, {"7", "3"}, "2,33"},
        {mathematik,
         rechteck_flaeche,
         3,
         {"12", "5"},
         "2,40",
         true,
         2,
         2,
         {{1, flaeche}, {2, seite_a}, {8, seite_b}}},
        {mathematik, rechteck_flaeche, 2, {"10", "0"}, "keine Lösung"},
    });
}

TEST(Quadrat, Ergebnisse)
{
    // The diagonal is a * √2, so the sign survives and -2 gives -2,83, while the area a² turns -5
    // into 25,00. From the diagonal, the area is e² / 2 and the inverse √(2A): 12,5 leads to √25 =
    // 5,00. A negative area gives undefiniert, zero gives 0,00. Results from 1e10 upwards, such as
    // 100000², are expected in exponent form.
    pruefe_faelle({
        {mathematik,
         quadrat_diagonalen,
         1,
         {"5"},
         "7,07",
         true,
         2,
         2,
         {{1, seite_a}, {2, ""}, {8, diagonale}}},
        {mathematik, quadrat_diagonalen, 1, {"1,5"}, "2,12"},
        {mathematik, quadrat_diagonalen, 2, {"10"}, "7,07", true, 2, 2, {{1, diagonale}, {8, seite_a}}},
        {mathematik, quadrat_diagonalen, 2, {"1"}, "0,71"},
        {mathematik, quadrat_diagonalen, 1, {"-2"}, "-2,83"},
        {mathematik, quadrat_diagonalen, 1, {"0"}, "0,00"},
        {mathematik, quadrat_diagonalen, 1, {"8e+9"}, "1,131371e+010"},
        {mathematik, quadrat_seite, 1, {"5"}, "25,00", true, 2, 2, {{1, seite_a}, {8, flaeche}}},
        {mathematik, quadrat_seite, 1, {"2,5"}, "6,25"},
        {mathematik, quadrat_seite, 1, {"100000"}, "1,000000e+010"},
        {mathematik, quadrat_seite, 1, {"-5"}, "25,00"},
        {mathematik, quadrat_seite, 2, {"2"}, "1,41", true, 2, 2, {{1, flaeche}, {8, seite_a}}},
        {mathematik, quadrat_seite, 2, {"16"}, "4,00"},
        {mathematik, quadrat_seite, 2, {"0"}, "0,00"},
        {mathematik, quadrat_seite, 2, {"-4"}, undefiniert},
        {mathematik, quadrat_diagonale, 1, {"4"}, "8,00", true, 2, 2, {{1, diagonale}, {8, flaeche}}},
        {mathematik, quadrat_diagonale, 1, {"3"}, "4,50"},
        {mathematik, quadrat_diagonale, 1, {"150000"}, "1,125000e+010"},
        {mathematik, quadrat_diagonale, 2, {"8"}, "4,00", true, 2, 2, {{1, flaeche}, {8, diagonale}}},
        {mathematik, quadrat_diagonale, 2, {"10"}, "4,47"},
        {mathematik, quadrat_diagonale, 2, {"12,5"}, "5,00"},
        {mathematik, quadrat_diagonale, 2, {"0"}, "0,00"},
    });
}

TEST(RauteDiagonalen, Ergebnisse)
{
    // Half the diagonals and the side form a right triangle, so e = 2 * √(a² - (f/2)²): for f = 6
    // and a = 5 that is 2 * √(25 - 9) = 8,00. At f = 2a the rhombus collapses and e is 0,00; with
    // f = 12 and a = 5 the radicand is -11 and the result undefiniert. Option 2 adds the squares
    // of both halves instead. The last row types one of two values and expects no result.
    pruefe_faelle({
        {mathematik,
         raute_diagonalen,
         1,
         {"6", "5"},
         "8,00",
         true,
         2,
         2,
         {{1, diagonale_f}, {2, seite_a}, {8, diagonale_e}}},
        {mathematik, raute_diagonalen, 1, {"4,8", "3"}, "3,60"},
        {mathematik,
         raute_diagonalen,
         2,
         {"6", "8"},
         "5,00",
         true,
         2,
         2,
         {{1, diagonale_f}, {2, diagonale_e}, {8, seite_a}}},
        {mathematik, raute_diagonalen, 2, {"1", "1"}, "0,71"},
        {mathematik,
         raute_diagonalen,
         3,
         {"8", "5"},
         "6,00",
         true,
         2,
         2,
         {{1, diagonale_e}, {2, seite_a}, {8, diagonale_f}}},
        {mathematik, raute_diagonalen, 3, {"2", "2"}, "3,46"},
        {mathematik, raute_diagonalen, 1, {"10", "5"}, "0,00"},
        {mathematik, raute_diagonalen, 1, {"12", "5"}, undefiniert},
        {mathematik, raute_diagonalen, 2, {"1,5e+10", "1,5e+10"}, "1,060660e+010"},
        {mathematik, raute_diagonalen, 3, {"8"}, ""},
    });
}

// Quadrate jenseits des double-Bereichs, ob zu groß oder zu klein, verfälschen die Wurzel nicht.
TEST(RechteckUndRaute, DiagonalenOhneUeberUndUnterlauf)
{
    // Squaring 1e+200 directly would give infinity, and squaring 5e-200 would give 0, although the
    // true results fit into a double. For 1e-200 and 2e-200 both squares would vanish and yield
    // 0,00 instead of undefiniert, so the comparison of the sides must survive too. Only a result
    // that is itself out of range may fail: 1.5e308 * √2 is about 2.12e308, above the largest
    // double of about 1.80e308, and expects "zu groß".
    pruefe_faelle({
        {mathematik, rechteck_diagonalen, 1, {"1e+200", "1e+200"}, "1,414214e+200"},
        {mathematik, rechteck_diagonalen, 2, {"5e-200", "4e-200"}, "3,000000e-200"},
        {mathematik, rechteck_diagonalen, 3, {"1e-200", "2e-200"}, undefiniert},
        {mathematik, rechteck_diagonalen, 1, {"1,5e+308", "1,5e+308"}, "zu groß"},
        {mathematik, raute_diagonalen, 1, {"6e+200", "5e+200"}, "8,000000e+200"},
        {mathematik, raute_diagonalen, 2, {"6e-200", "8e-200"}, "5,000000e-200"},
    });
}

TEST(RechteckQuadratRaute, OptionenUndBilder)
{
    // "Bild" comes after the calculating options, so its number depends on the formula: 4 where
    // three quantities can be solved for, 3 where there are two. The table below relies on these
    // numbers.
    pruefe_optionen(mathematik, rechteck_diagonalen, {"nach e/f", "nach a", "nach b", "Bild"});
    pruefe_optionen(mathematik, rechteck_umfang, {"nach u", "nach a", "nach b", "Bild"});
    pruefe_optionen(mathematik, rechteck_flaeche, {"nach A", "nach a", "nach b", "Bild"});
    pruefe_optionen(mathematik, quadrat_diagonalen, {"nach e/f", "nach a", "Bild"});
    pruefe_optionen(mathematik, quadrat_seite, {"nach A", "nach a", "Bild"});
    pruefe_optionen(mathematik, quadrat_diagonale, {"nach A", "nach e/f", "Bild"});
    pruefe_optionen(mathematik, raute_diagonalen, {"nach e", "nach a", "nach f", "Bild"});

    const struct
    {
        std::string name;
        int option;
        // The picture is shared within a shape: the rectangle formulas expect one identifier and
        // the square formulas another.
        std::string kennung;
    } bilder[] = {
        {rechteck_diagonalen, 4, "m_64_bild"}, {rechteck_umfang, 4, "m_64_bild"},
        {rechteck_flaeche, 4, "m_64_bild"},    {quadrat_diagonalen, 3, "m_67_bild"},
        {quadrat_seite, 3, "m_67_bild"},       {quadrat_diagonale, 3, "m_67_bild"},
        {raute_diagonalen, 4, "m_71_bild"},
    };
    for (const auto& b : bilder) {
        Treiber t;
        // The case has neither values nor a result, because the picture option offers nothing to
        // type; the setup just opens the formula and selects the option.
        ASSERT_TRUE(bereite_vor(t, {mathematik, b.name, b.option, {}, ""}));
        EXPECT_EQ(t.bild(), b.kennung) << b.name;
        // The loop includes row 8, so the caption of the result must disappear along with those of
        // the inputs.
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(t.beschriftung(k), "") << b.name << " row " << k;
        // Back to option 1: its row and the result row return, emptied.
        t.option(1);
        // Leaving the picture view has to restore the captions that it cleared, otherwise the
        // formula could not be used again without reopening it.
        EXPECT_NE(t.beschriftung(1), "") << b.name;
        EXPECT_EQ(t.text(1), "") << b.name;
    }
}

TEST(RechteckQuadratRaute, FeindlicheEingaben)
{
    // The third argument is the last calculating option, one less than the number of captions
    // checked above because "Bild" takes no input. The fourth matches the number of values typed
    // per case: two for rectangle and rhombus, one for the square.
    pruefe_feindliche_eingaben(mathematik, rechteck_diagonalen, 3, 2);
    pruefe_feindliche_eingaben(mathematik, rechteck_umfang, 3, 2);
    pruefe_feindliche_eingaben(mathematik, rechteck_flaeche, 3, 2);
    pruefe_feindliche_eingaben(mathematik, quadrat_diagonalen, 2, 1);
    pruefe_feindliche_eingaben(mathematik, quadrat_seite, 2, 1);
    pruefe_feindliche_eingaben(mathematik, quadrat_diagonale, 2, 1);
    pruefe_feindliche_eingaben(mathematik, raute_diagonalen, 3, 2);
}
