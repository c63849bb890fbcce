// Regelmäßige Vielecke, Würfel, Quader und Prisma allgemein, driven through the main window as a user types.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks polygons, cubes, cuboids and the general prism from typed text to displayed text. The
// result tables share one row layout: page, formula, option, inputs and expected result,
// optionally followed by display settings and by pairs of row number and label, where row 8 is the
// result. Further tests walk through the options with their pictures and feed all twelve formulas
// to a shared check for hostile input. The names below are the keys by which a formula is opened,
// so each must match the program's own text exactly, including brackets and abbreviations.
const std::string zentriwinkel = "Regelmäßige Vielecke (n-Ecke) - Zentriwinkel";
const std::string vieleck_umfang = "Regelmäßige Vielecke (n-Ecke) - Umfang / Seitenlänge";
const std::string vieleck_flaeche = "Regelmäßige Vielecke (n-Ecke) - Fläche";
const std::string wuerfel_diagonale = "Würfel - Körperdiagonale (gegeben: Kantenl. a)";
const std::string wuerfel_mantel = "Würfel - Mantelfläche (gegeben: Kantenl. a)";
const std::string wuerfel_ober = "Würfel - Oberfläche (gegeben: Kantenl. a)";
const std::string wuerfel_volumen = "Würfel - Volumen (gegeben: Kantenl. a)";
const std::string quader_diagonale = "Quader - Körperdiagonale (gegeben: Kantenl. a, b, c)";
const std::string quader_mantel = "Quader - Mantelfläche (gegeben: Kantenl. a, b, c)";
const std::string quader_ober = "Quader - Oberfläche (gegeben: Kantenl. a, b, c)";
const std::string quader_volumen = "Quader - Volumen (gegeben: Kantenl. a, b, c)";
const std::string prisma = "Prisma allgemein - Volumen";

// Used for both directions of the formula: as the label of the result (row 8) in option 1 and of
// the input (row 1) in option 2. The blanks take part in the comparison.
const std::string zentri_grad = "   - Zentriwinkel ( ° Grad )"; // two blanks for the Greek letter
const std::string ecken = "n - Anzahl der Ecken";

} // namespace

// The angle is 360 / n and, the other way round, n = 360 / angle, so 7 gives 51,43 in both
// options. The perimeter is n * a, solved for n or a by division. The area is n * a * r1 / 2: 6 *
// 2 * 1,73 / 2 = 10,38, and back again 2 * 10,38 / (2 * 1,73) = 6,00.
TEST(Vielecke, Ergebnisse)
{
    // The number of corners is not limited to whole or positive numbers: 2,5 corners give 144
    // degrees and -4 corners an area of -4,00. A row with fewer inputs than the option needs, such
    // as {"6"} for the perimeter, expects an empty result. Label pairs name only the rows worth
    // checking for that option; a row without them checks the result alone.
    pruefe_faelle({
        {mathematik, zentriwinkel, 1, {"6"}, "60,00", true, 2, 2, {{1, ecken}, {8, zentri_grad}}},
        {mathematik, zentriwinkel, 1, {"7"}, "51,43"},
        {mathematik, zentriwinkel, 1, {"2,5"}, "144,00"},
        {mathematik, zentriwinkel, 1, {"1"}, "360,00"},
        {mathematik, zentriwinkel, 1, {"0"}, "keine Lösung"},
        {mathematik, zentriwinkel, 2, {"72"}, "5,00", true, 2, 2, {{1, zentri_grad}, {8, ecken}}},
        {mathematik, zentriwinkel, 2, {"7"}, "51,43"},
        {mathematik, zentriwinkel, 2, {"500"}, "0,72"},
        {mathematik,
         vieleck_umfang,
         1,
         {"6", "2,5"},
         "15,00",
         true,
         2,
         2,
         {{1, ecken}, {2, "a - Seitenlänge ( cm )"}, {8, "u - Umfang ( cm )"}}},
        {mathematik, vieleck_umfang, 1, {"0", "5"}, "0,00"},
        {mathematik,
         vieleck_umfang,
         2,
         {"15", "2,5"},
         "6,00",
         true,
         2,
         2,
         {{1, "u - Umfang ( cm )"}, {8, ecken}}},
        {mathematik, vieleck_umfang, 2, {"10", "3"}, "3,33"},
        {mathematik,
         vieleck_umfang,
         3,
         {"10", "4"},
         "2,50",
         true,
         2,
         2,
         {{2, ecken}, {8, "a - Seitenlänge ( cm )"}}},
        {mathematik, vieleck_umfang, 3, {"10", "3"}, "3,33"},
        {mathematik, vieleck_umfang, 2, {"10", "0"}, "keine Lösung"},
        {mathematik, vieleck_umfang, 2, {"0", "0"}, undefiniert},
        {mathematik, vieleck_umfang, 1, {"6"}, ""},
        {mathematik,
         vieleck_flaeche,
         1,
         {"4", "2", "1"},
         "4,00",
         true,
         2,
         2,
         {{1, ecken}, {3, "r1 - Inkreisradius ( cm )"}, {8, "A - Fläche ( cm² )"}}},
        {mathematik, vieleck_flaeche, 1, {"6", "2", "1,73"}, "10,38"},
        {mathematik, vieleck_flaeche, 1, {"2,5", "2", "1"}, "2,50"},
        {mathematik, vieleck_flaeche, 1, {"-4", "2", "1"}, "-4,00"},
        {mathematik,
         vieleck_flaeche,
         2,
         {"10,38", "2", "1,73"},
         "6,00",
         true,
         2,
         2,
         {{1, "A - Fläche ( cm² )"}, {8, ecken}}},
        {mathematik, vieleck_flaeche, 2, {"10", "2", "1,5"}, "6,67"},
        {mathematik,
         vieleck_flaeche,
         3,
         {"6", "10,38", "1,73"},
         "2,00",
         true,
         2,
         2,
         {{2, "A - Fläche ( cm² )"}, {8, "a - Seitenlänge ( cm )"}}},
        {mathematik,
         vieleck_flaeche,
         4,
         {"6", "10,38", "2"},
         "1,73",
         true,
         2,
         2,
         {{3, "a - Seitenlänge ( cm )"}, {8, "r1 - Inkreisradius ( cm )"}}},
        {mathematik, vieleck_flaeche, 2, {"10", "0", "1"}, "keine Lösung"},
    });
}

// The diagonal is a * sqrt(3), so its sign follows the edge (-2 gives -3,46). The lateral surface
// is 4 * a * a, so -3 gives 36,00. Backwards, the edge is e * sqrt(1/3) or sqrt(Am / 4).
TEST(Wuerfel, DiagonaleUndMantel)
{
    // The large inputs sit just around 1e10: 4 * 49999 * 49999 = 9999600004 is still written out,
    // 4 * 50000 * 50000 = 1e10 is not. Small values are rounded: 4 * 0,01 * 0,01 = 0,0004 shows as
    // 0,00. The root of a negative surface must be undefiniert, while a surface of 0 is valid and
    // gives edge 0. With an exact third the five-decimal row would end in 18963, so it fails if
    // the constant is made more precise.
    pruefe_faelle({
        {mathematik,
         wuerfel_diagonale,
         1,
         {"2"},
         "3,46",
         true,
         2,
         2,
         {{1, "a - Kantenlänge ( cm )"}, {8, "e - Körperdiagonale ( cm )"}}},
        {mathematik, wuerfel_diagonale, 1, {"2,5"}, "4,33"},
        {mathematik, wuerfel_diagonale, 1, {"-2"}, "-3,46"},
        {mathematik, wuerfel_diagonale, 1, {"0"}, "0,00"},
        {mathematik, wuerfel_diagonale, 1, {"5773502691"}, "9999999998,45"},
        {mathematik, wuerfel_diagonale, 1, {"6000000000"}, "1,039230e+010"},
        {mathematik,
         wuerfel_diagonale,
         2,
         {"3"},
         "1,73",
         true,
         2,
         2,
         {{1, "e - Körperdiagonale ( cm )"}, {8, "a - Kantenlänge ( cm )"}}},
        {mathematik, wuerfel_diagonale, 2, {"10"}, "5,77"},
        // the stored third 0.33333333333333 shows in the fifth decimal
        {mathematik, wuerfel_diagonale, 2, {"1000000000"}, "577350269,18962", true, 5},
        {mathematik,
         wuerfel_mantel,
         1,
         {"2"},
         "16,00",
         true,
         2,
         2,
         {{1, "a - Kantenlänge ( cm )"}, {8, "Am - Mantelfläche ( cm² )"}}},
        {mathematik, wuerfel_mantel, 1, {"2,5"}, "25,00"},
        {mathematik, wuerfel_mantel, 1, {"3,33"}, "44,36"},
        {mathematik, wuerfel_mantel, 1, {"-3"}, "36,00"},
        {mathematik, wuerfel_mantel, 1, {"0,01"}, "0,00"},
        {mathematik, wuerfel_mantel, 1, {"49999"}, "9999600004,00"},
        {mathematik, wuerfel_mantel, 1, {"50000"}, "1,000000e+010"},
        {mathematik,
         wuerfel_mantel,
         2,
         {"16"},
         "2,00",
         true,
         2,
         2,
         {{1, "Am - Mantelfläche ( cm² )"}, {8, "a - Kantenlänge ( cm )"}}},
        {mathematik, wuerfel_mantel, 2, {"25"}, "2,50"},
        {mathematik, wuerfel_mantel, 2, {"50"}, "3,54"},
        {mathematik, wuerfel_mantel, 2, {"0,01"}, "0,05"},
        {mathematik, wuerfel_mantel, 2, {"0"}, "0,00"},
        {mathematik, wuerfel_mantel, 2, {"-16"}, undefiniert},
    });
}

// The surface is 6 * a * a and the volume a * a * a. Going back takes a square root for the
// surface and a cube root for the volume, which is why -6 is undefiniert there but -8 gives -2,00
// here.
TEST(Wuerfel, OberflaecheUndVolumen)
{
    // Neighbouring edges straddle the change to exponent notation: 40824 gives 9999593856,00 and
    // 40825 gives 1,000008e+010; for the volume the pair is 2154 and 2155. The shortened sixth
    // makes the root for 6000000000 too small by about 6e-10, visible at ten decimals, whereas for
    // 6 the error is near 2e-14 and the text still reads 1,0000000000. An empty input gives an
    // empty result, unlike a typed 0.
    pruefe_faelle({
        {mathematik,
         wuerfel_ober,
         1,
         {"2"},
         "24,00",
         true,
         2,
         2,
         {{1, "a - Kantenlänge ( cm )"}, {8, "Ao - Oberfläche ( cm² )"}}},
        {mathematik, wuerfel_ober, 1, {"1,5"}, "13,50"},
        {mathematik, wuerfel_ober, 1, {"3,33"}, "66,53"},
        {mathematik, wuerfel_ober, 1, {"-2"}, "24,00"},
        {mathematik, wuerfel_ober, 1, {"40824"}, "9999593856,00"},
        {mathematik, wuerfel_ober, 1, {"40825"}, "1,000008e+010"},
        {mathematik, wuerfel_ober, 2, {"24"}, "2,00", true, 2, 2, {{1, "Ao - Oberfläche ( cm² )"}}},
        {mathematik, wuerfel_ober, 2, {"54"}, "3,00"},
        {mathematik, wuerfel_ober, 2, {"1"}, "0,41"},
        {mathematik, wuerfel_ober, 2, {"0"}, "0,00"},
        // the stored sixth 0.16666666666666 shows in the tenth decimal
        {mathematik, wuerfel_ober, 2, {"6000000000"}, "31622,7766016832", true, 10},
        {mathematik, wuerfel_ober, 2, {"6"}, "1,0000000000", true, 10},
        {mathematik, wuerfel_ober, 2, {"-6"}, undefiniert},
        {mathematik,
         wuerfel_volumen,
         1,
         {"2"},
         "8,00",
         true,
         2,
         2,
         {{1, "a - Kantenlänge ( cm )"}, {8, "V - Volumen ( cm³ )"}}},
        {mathematik, wuerfel_volumen, 1, {"1,1"}, "1,33"},
        {mathematik, wuerfel_volumen, 1, {"-2"}, "-8,00"},
        {mathematik, wuerfel_volumen, 1, {"0"}, "0,00"},
        {mathematik, wuerfel_volumen, 1, {"2154"}, "9993948264,00"},
        {mathematik, wuerfel_volumen, 1, {"2155"}, "1,000787e+010"},
        {mathematik,
         wuerfel_volumen,
         2,
         {"27"},
         "3,00",
         true,
         2,
         2,
         {{1, "V - Volumen ( cm³ )"}, {8, "a - Kantenlänge ( cm )"}}},
        {mathematik, wuerfel_volumen, 2, {"2"}, "1,26"},
        {mathematik, wuerfel_volumen, 2, {"10"}, "2,15"},
        {mathematik, wuerfel_volumen, 2, {"1"}, "1,00"},
        {mathematik, wuerfel_volumen, 2, {"-8"}, "-2,00"},
        // the true cube root: 0 for 0 and the negative root of a negative volume
        {mathematik, wuerfel_volumen, 2, {"0"}, "0,00"},
        {mathematik, wuerfel_volumen, 2, {"-2"}, "-1,26"},
        {mathematik, wuerfel_volumen, 2, {""}, ""},
    });
}

// The diagonal is sqrt(a² + b² + c²). Options 2 to 4 solve for one edge by subtracting the two
// known squares from e²: 7² - 2² - 3² = 36 gives 6,00. The lateral surface is 2 * (a + b) * c, so
// c comes from one division, but a and b need a division and then a subtraction: 40 / (2 * 4) - 3
// = 2,00.
TEST(Quader, DiagonaleUndMantel)
{
    // The place of the diagonal or surface among the inputs changes with the option, and the label
    // pairs pin it. If the diagonal just equals that of the known edges (3, 4, 5), the missing
    // edge is 0,00; if it is shorter, the answer is "keine Lösung". The surface formula has no
    // such check: 10 / (2 * 4) - 3 yields the negative edge -1,75. Only height 0 in options 2 and
    // 3 stops it.
    pruefe_faelle({
        {mathematik,
         quader_diagonale,
         1,
         {"1", "2", "2"},
         "3,00",
         true,
         2,
         2,
         {{1, "a - Kantenlänge ( cm )"},
          {2, "b - Kantenlänge ( cm )"},
          {3, "c - Kantenlänge ( cm )"},
          {8, "e - Körperdiagonale ( cm )"}}},
        {mathematik, quader_diagonale, 1, {"2", "3", "6"}, "7,00"},
        {mathematik, quader_diagonale, 1, {"1", "1", "1"}, "1,73"},
        {mathematik,
         quader_diagonale,
         2,
         {"2", "3", "7"},
         "6,00",
         true,
         2,
         2,
         {{3, "e - Körperdiagonale ( cm )"}, {8, "c - Kantenlänge ( cm )"}}},
        {mathematik, quader_diagonale, 2, {"3", "4", "5"}, "0,00"},
        {mathematik, quader_diagonale, 2, {"2", "3", "1"}, "keine Lösung"},
        {mathematik, quader_diagonale, 2, {"3", "4", "0"}, "keine Lösung"},
        {mathematik,
         quader_diagonale,
         3,
         {"2", "7", "6"},
         "3,00",
         true,
         2,
         2,
         {{2, "e - Körperdiagonale ( cm )"}, {8, "b - Kantenlänge ( cm )"}}},
        {mathematik,
         quader_diagonale,
         4,
         {"3", "7", "6"},
         "2,00",
         true,
         2,
         2,
         {{1, "b - Kantenlänge ( cm )"}, {8, "a - Kantenlänge ( cm )"}}},
        {mathematik, quader_diagonale, 1, {"1", "2"}, ""},
        {mathematik,
         quader_mantel,
         1,
         {"2", "3", "4"},
         "40,00",
         true,
         2,
         2,
         {{8, "Am - Mantelfläche ( cm² )"}}},
        {mathematik, quader_mantel, 1, {"2", "3", "0"}, "0,00"},
        {mathematik, quader_mantel, 1, {"100000", "100000", "100000"}, "4,000000e+010"},
        {mathematik,
         quader_mantel,
         2,
         {"3", "40", "4"},
         "2,00",
         true,
         2,
         2,
         {{1, "b - Kantenlänge ( cm )"}, {2, "Am - Mantelfläche ( cm² )"}, {8, "a - Kantenlänge ( cm )"}}},
        {mathematik, quader_mantel, 2, {"1", "10", "3"}, "0,67"},
        {mathematik, quader_mantel, 2, {"3", "10", "4"}, "-1,75"},
        {mathematik, quader_mantel, 3, {"2", "40", "4"}, "3,00"},
        {mathematik, quader_mantel, 2, {"3", "40", "0"}, "keine Lösung"},
        {mathematik,
         quader_mantel,
         4,
         {"2", "3", "40"},
         "4,00",
         true,
         2,
         2,
         {{3, "Am - Mantelfläche ( cm² )"}, {8, "c - Kantenlänge ( cm )"}}},
        {mathematik, quader_mantel, 4, {"1,5", "2", "21"}, "3,00"},
    });
}

// Quadrate jenseits des double-Bereichs, ob zu groß oder zu klein, verfälschen die Wurzel nicht.
TEST(Quader, DiagonaleOhneUeberUndUnterlauf)
{
    // 1e200 squared would be 1e400, beyond the range of double, and 2e-200 squared would shrink to
    // 0, so plain squaring would give infinity or lose the edges. The first row must still give
    // sqrt(3) * 1e200, the fourth sqrt(49 - 4 - 36) * 1e-200 = 3e-200. Even 1e308 has to work,
    // because sqrt(3) * 1e308 just fits. In the last row 36 - 49 - 36 is negative, and undefiniert
    // is expected.
    pruefe_faelle({
        {mathematik, quader_diagonale, 1, {"1e+200", "1e+200", "1e+200"}, "1,732051e+200"},
        {mathematik, quader_diagonale, 1, {"1e+308", "1e+308", "1e+308"}, "1,732051e+308"},
        {mathematik, quader_diagonale, 2, {"1e+200", "1e+200", "2e+200"}, "1,414214e+200"},
        {mathematik, quader_diagonale, 3, {"2e-200", "7e-200", "6e-200"}, "3,000000e-200"},
        {mathematik, quader_diagonale, 4, {"7e-200", "6e-200", "6e-200"}, undefiniert},
    });
}

// The surface is 2 * (a * b + a * c + b * c). An edge follows from half the surface minus the
// product of the known edges, divided by their sum: (26 - 3 * 4) / (3 + 4) = 2,00. The volume is a
// * b * c, and an edge is the volume over the product of the two others.
TEST(Quader, OberflaecheUndVolumen)
{
    // For the surface, the divisor vanishes when the known edges cancel out, as with 1 and -1. A
    // surface too small for the known edges still gives a number: (5 - 6) / 5 = -0,20. For the
    // volume, one zero edge is enough: 24 or -24 over 0 is "keine Lösung", 0 over 0 is
    // undefiniert. The row 1 / (3 * 3000000000) covers exponent notation for tiny results, and a
    // gap in the middle input must leave the result empty.
    pruefe_faelle({
        {mathematik, quader_ober, 1, {"2", "3", "4"}, "52,00", true, 2, 2, {{8, "Ao - Oberfläche ( cm² )"}}},
        {mathematik, quader_ober, 1, {"1,5", "2", "3"}, "27,00"},
        {mathematik, quader_ober, 1, {"100000", "100000", "100000"}, "6,000000e+010"},
        {mathematik,
         quader_ober,
         2,
         {"3", "52", "4"},
         "2,00",
         true,
         2,
         2,
         {{1, "b - Kantenlänge ( cm )"}, {2, "Ao - Oberfläche ( cm² )"}, {8, "a - Kantenlänge ( cm )"}}},
        {mathematik, quader_ober, 2, {"1", "20", "2"}, "2,67"},
        {mathematik, quader_ober, 3, {"2", "52", "4"}, "3,00"},
        {mathematik, quader_ober, 2, {"1", "10", "-1"}, "keine Lösung"},
        {mathematik, quader_ober, 4, {"2", "3", "52"}, "4,00", true, 2, 2, {{3, "Ao - Oberfläche ( cm² )"}}},
        {mathematik, quader_ober, 4, {"2", "3", "10"}, "-0,20"},
        {mathematik, quader_volumen, 1, {"2", "3", "4"}, "24,00", true, 2, 2, {{8, "V - Volumen ( cm³ )"}}},
        {mathematik, quader_volumen, 1, {"2", "3", "-4"}, "-24,00"},
        {mathematik, quader_volumen, 1, {"2", "3", "0"}, "0,00"},
        {mathematik,
         quader_volumen,
         2,
         {"24", "3", "4"},
         "2,00",
         true,
         2,
         2,
         {{1, "V - Volumen ( cm³ )"}, {8, "a - Kantenlänge ( cm )"}}},
        {mathematik, quader_volumen, 2, {"10", "3", "1"}, "3,33"},
        {mathematik, quader_volumen, 2, {"10", "3", "1"}, "3,333", true, 3},
        {mathematik, quader_volumen, 3, {"2", "24", "4"}, "3,00", true, 2, 2, {{2, "V - Volumen ( cm³ )"}}},
        {mathematik, quader_volumen, 4, {"2", "3", "20"}, "3,33", true, 2, 2, {{3, "V - Volumen ( cm³ )"}}},
        {mathematik, quader_volumen, 1, {"2154", "2154", "2154"}, "9993948264,00"},
        {mathematik, quader_volumen, 1, {"2155", "2155", "2155"}, "1,000787e+010"},
        {mathematik, quader_volumen, 2, {"1", "3", "3000000000"}, "1,111111e-010"},
        {mathematik, quader_volumen, 2, {"24", "0", "4"}, "keine Lösung"},
        {mathematik, quader_volumen, 2, {"-24", "0", "4"}, "keine Lösung"},
        {mathematik, quader_volumen, 2, {"0", "0", "4"}, undefiniert},
        {mathematik, quader_volumen, 1, {"2", "", "4"}, ""},
    });
}

// Option 1 multiplies base area and height (12 * 5 = 60,00); options 2 and 3 divide the volume by
// row 2, which holds the height in one and the base area in the other.
TEST(Prisma, Volumen)
{
    // 99999,99 * 99999,99 = 9999998000,0001 is the last case written out before 100000 * 100000
    // reaches 1e10. Signs pass through, so a height of -5 gives -60,00. Division by 0 keeps the
    // same split as for the other solids: nonzero over 0 has no solution, 0 over 0 is undefined.
    pruefe_faelle({
        {mathematik,
         prisma,
         1,
         {"12", "5"},
         "60,00",
         true,
         2,
         2,
         {{1, "Ag - Grundfläche ( cm² )"}, {2, "h - Körperhöhe ( cm )"}, {8, "V - Volumen ( cm³ )"}}},
        {mathematik, prisma, 1, {"12,5", "4"}, "50,00"},
        {mathematik, prisma, 1, {"12", "-5"}, "-60,00"},
        {mathematik, prisma, 1, {"12", "0"}, "0,00"},
        {mathematik,
         prisma,
         2,
         {"60", "5"},
         "12,00",
         true,
         2,
         2,
         {{1, "V - Volumen ( cm³ )"}, {8, "Ag - Grundfläche ( cm² )"}}},
        {mathematik, prisma, 2, {"10", "3"}, "3,33"},
        {mathematik,
         prisma,
         3,
         {"60", "12"},
         "5,00",
         true,
         2,
         2,
         {{2, "Ag - Grundfläche ( cm² )"}, {8, "h - Körperhöhe ( cm )"}}},
        {mathematik, prisma, 3, {"2", "3"}, "0,67"},
        {mathematik, prisma, 2, {"60", "0"}, "keine Lösung"},
        {mathematik, prisma, 2, {"-60", "0"}, "keine Lösung"},
        {mathematik, prisma, 2, {"0", "0"}, undefiniert},
        {mathematik, prisma, 1, {"99999,99", "99999,99"}, "9999998000,00"},
        {mathematik, prisma, 1, {"100000", "100000"}, "1,000000e+010"},
        {mathematik, prisma, 1, {"12"}, ""},
    });
}

// Walks through every option of each formula in one window, ending on the overview picture, then
// goes back to option 1 to show that the input rows recover from it.
TEST(Koerper, OptionenUndUebersichtsbilder)
{
    struct Erwartet
    {
        std::string name;
        std::vector<std::string> optionen;
        // Must be as long as optionen: both vectors are read with the same index and without a
        // bounds check.
        std::vector<std::string> kennungen; // pictures of the options, the overview last
    };
    const std::string griechisch = "nach    "; // "nach " and three blanks before the Greek letter
    // Related formulas share an overview picture: the three polygon formulas expect m_102_bild,
    // the four cube formulas m_105_bild and the four cuboid formulas m_109_bild. A new formula
    // needs its entry here, with "Bild" as the last option.
    const std::vector<Erwartet> alle = {
        {zentriwinkel, {griechisch, "nach n", "Bild"}, {"m_102_1", "m_102_2", "m_102_bild"}},
        {vieleck_umfang,
         {"nach u", "nach n", "nach a", "Bild"},
         {"m_103_1", "m_103_2", "m_103_3", "m_102_bild"}},
        {vieleck_flaeche,
         {"nach A", "nach n", "nach a", "nach r1", "Bild"},
         {"m_104_1", "m_104_1_1", "m_104_2", "m_104_3", "m_102_bild"}},
        {wuerfel_diagonale, {"nach e", "nach a", "Bild"}, {"m_105_1", "m_105_2", "m_105_bild"}},
        {wuerfel_mantel, {"nach Am", "nach a", "Bild"}, {"m_106_1", "m_106_2", "m_105_bild"}},
        {wuerfel_ober, {"nach Ao", "nach a", "Bild"}, {"m_107_1", "m_107_2", "m_105_bild"}},
        {wuerfel_volumen, {"nach V", "nach a", "Bild"}, {"m_108_1", "m_108_2", "m_105_bild"}},
        {quader_diagonale,
         {"nach e", "nach c", "nach b", "nach a", "Bild"},
         {"m_109_1", "m_109_2", "m_109_3", "m_109_4", "m_109_bild"}},
        {quader_mantel,
         {"nach Am", "nach a", "nach b", "nach c", "Bild"},
         {"m_110_1", "m_110_2", "m_110_3", "m_110_4", "m_109_bild"}},
        {quader_ober,
         {"nach Ao", "nach a", "nach b", "nach c", "Bild"},
         {"m_111_1", "m_111_2", "m_111_3", "m_111_4", "m_109_bild"}},
        {quader_volumen,
         {"nach V", "nach a", "nach b", "nach c", "Bild"},
         {"m_112_1", "m_112_2", "m_112_3", "m_112_4", "m_109_bild"}},
        {prisma, {"nach V", "nach Ag", "nach h", "Bild"}, {"m_113_1", "m_113_2", "m_113_3", "m_113_bild"}},
    };
    for (const Erwartet& e : alle) {
        SCOPED_TRACE(e.name);
        Treiber t;
        ASSERT_TRUE(t.oeffne(mathematik, e.name));
        // Buttons are counted from 1, so the number of options is also the number of the overview
        // option.
        const int bild = static_cast<int>(e.optionen.size());
        for (int k = 1; k <= bild; ++k) {
            EXPECT_EQ(t.fenster().optionsbutton(k)->GetText(), e.optionen[k - 1]) << k;
            // The symbol stands in for the letter missing from the caption, so it may be visible
            // only beside the caption that ends in blanks.
            EXPECT_EQ(t.fenster().optionssymbol(k)->GetVisible(), e.optionen[k - 1] == griechisch) << k;
        }
        // Catches a surplus button, for instance one left visible with more options than the
        // formula has.
        EXPECT_FALSE(t.fenster().optionsbutton(bild + 1)->GetVisible());
        for (int k = 1; k <= bild; ++k) {
            t.option(k);
            EXPECT_EQ(t.bild(), e.kennungen[k - 1]) << k;
        }
        // Relies on the loop above having ended on the overview option; there all eight labels,
        // the result's included, are blank and the result box is hidden.
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(t.beschriftung(k), "") << k;
        EXPECT_FALSE(t.fenster().textb_ergebnis->GetVisible());
        // another option brings the rows back, emptied
        t.option(1);
        EXPECT_NE(t.beschriftung(1), "");
        EXPECT_EQ(t.text(1), "");
    }
}

TEST(Koerper, FeindlicheEingaben)
{
    // The list repeats the twelve formula names of this suite by hand, so a formula added above is
    // not covered here until it is entered as well.
    pruefe_feindliche_eingaben(mathematik, {zentriwinkel, vieleck_umfang, vieleck_flaeche, wuerfel_diagonale,
                                            wuerfel_mantel, wuerfel_ober, wuerfel_volumen, quader_diagonale,
                                            quader_mantel, quader_ober, quader_volumen, prisma});
}
