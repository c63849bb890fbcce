// Regelmäßige Prismen und Pyramiden (quadratisch, Tetraeder, sechsseitig), driven through the main window
// as a user types.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Five solids with three formulas apiece, for lateral area, surface and volume. The string is the
// key that opens the formula, so it has to agree with the program to the letter.
const std::string prisma3_am = "Prisma regelmäßig dreiseitig - Mantelfläche";
const std::string prisma3_ao = "Prisma regelmäßig dreiseitig - Oberfläche";
const std::string prisma3_v = "Prisma regelmäßig dreiseitig - Volumen";
const std::string prisma6_am = "Prisma regelmäßig sechsseitig - Mantelfläche";
const std::string prisma6_ao = "Prisma regelmäßig sechsseitig - Oberfläche";
const std::string prisma6_v = "Prisma regelmäßig sechsseitig - Volumen";
const std::string pyramide4_am = "Pyramide gerade quadratisch - Mantelfläche";
const std::string pyramide4_ao = "Pyramide gerade quadratisch - Oberfläche";
const std::string pyramide4_v = "Pyramide gerade quadratisch - Volumen";
const std::string tetraeder_am = "Pyramide (Tetraeder) - Mantelfläche";
const std::string tetraeder_ao = "Pyramide (Tetraeder) - Oberfläche";
const std::string tetraeder_v = "Pyramide (Tetraeder) - Volumen";
const std::string pyramide6_am = "Pyramide regelmäßig sechsseitig - Mantelfläche";
const std::string pyramide6_ao = "Pyramide regelmäßig sechsseitig - Oberfläche";
const std::string pyramide6_v = "Pyramide regelmäßig sechsseitig - Volumen";

// Captions shared by all five solids. The same constant is expected in an input slot or in slot 8,
// depending on the option.
const std::string a = "a - Kantenlänge ( cm )";
const std::string h = "h - Körperhöhe ( cm )";
// The height of a side face, not of the body. The pyramid formulas for lateral area and surface
// use it, while the volumes use h, so the two captions must not be confused.
const std::string hs = "hs - Seitenkantenhöhe ( cm )";
const std::string am = "Am - Mantelfläche ( cm² )";
const std::string ao = "Ao - Oberfläche ( cm² )";
const std::string v = "V - Volumen ( cm³ )";

} // namespace

// Prism over an equilateral triangle. The surface is quadratic in the edge, which makes its third
// option the delicate one.
TEST(PrismaDreiseitig, Ergebnisse)
{
    // Lateral area 3 * 2,5 * 4 = 30,00. The surface adds two triangles: 3 * 2 * 5 + 3,46 = 33,46.
    // Solving it for the edge keeps the positive root, and with height 0 only the triangles
    // remain, the root of 10 / 0,866 = 3,40. A surface of -100 makes the discriminant negative and
    // the result undefined. In the last row 2,555 is cut to 2,55, giving 2,82; uncut it would be
    // 2,83 and rounded up 2,84, so the result shows which value was used.
    pruefe_faelle({
        {mathematik, prisma3_am, 1, {"2,5", "4"}, "30,00", true, 2, 2, {{1, a}, {2, h}, {8, am}}},
        {mathematik, prisma3_am, 2, {"30", "2,5"}, "4,00", true, 2, 2, {{1, am}, {2, a}, {8, h}}},
        {mathematik, prisma3_am, 3, {"30", "4"}, "2,50", true, 2, 2, {{1, am}, {2, h}, {8, a}}},
        {mathematik, prisma3_am, 2, {"30", "0"}, "keine Lösung"},
        {mathematik,
         prisma3_am,
         1,
         {"2,5", ""},
         "",
         true,
         2,
         2,
         {},
         {},
         Eingabeweg::getippt,
         "m_114_1",
         {{1, 101}, {2, 102}}},
        {mathematik, prisma3_ao, 1, {"2", "5"}, "33,46", true, 2, 2, {{1, a}, {2, h}, {8, ao}}},
        {mathematik, prisma3_ao, 2, {"2", "33,46"}, "5,00", true, 2, 2, {{1, a}, {2, ao}, {8, h}}},
        {mathematik, prisma3_ao, 3, {"5", "33,46"}, "2,00", true, 2, 2, {{1, h}, {2, ao}, {8, a}}},
        {mathematik, prisma3_ao, 3, {"0", "10"}, "3,40"},
        {mathematik, prisma3_ao, 2, {"0", "5"}, "keine Lösung"},
        {mathematik, prisma3_ao, 3, {"5", "-100"}, undefiniert},
        {mathematik, prisma3_v, 1, {"2", "3"}, "5,20", true, 2, 2, {{1, a}, {2, h}, {8, v}}},
        {mathematik, prisma3_v, 2, {"2", "3"}, "1,73", true, 2, 2, {{1, a}, {2, v}, {8, h}}},
        {mathematik, prisma3_v, 3, {"3", "5,2"}, "2,00", true, 2, 2, {{1, h}, {2, v}, {8, a}}},
        {mathematik, prisma3_v, 3, {"0", "5"}, "keine Lösung"},
        // a typed box is cut to the input decimals as the user types
        {mathematik, prisma3_v, 1, {"2,555", "1"}, "2,82", true, 2, 2, {}, {{1, "2,55"}}},
    });
}

// The same three formulas over a hexagon, with six side faces and a base made of six equilateral
// triangles.
TEST(PrismaSechsseitig, Ergebnisse)
{
    // Lateral area 6 * 2,5 * 4 = 60,00. Both hexagons together are 5,196 * a², so edge 2 and
    // height 5 give 60 + 20,78 = 80,78. The volume is 2,598 * a² * h = 51,96, and as the edge is
    // squared, -2 gives the same value. Solving for the edge takes a root, so a negative volume is
    // undefined, while solving for the height divides by a² and has no solution for edge 0.
    pruefe_faelle({
        {mathematik, prisma6_am, 1, {"2,5", "4"}, "60,00", true, 2, 2, {{1, a}, {2, h}, {8, am}}},
        {mathematik, prisma6_am, 2, {"60", "2"}, "5,00", true, 2, 2, {{1, am}, {2, a}, {8, h}}},
        {mathematik, prisma6_am, 3, {"60", "5"}, "2,00", true, 2, 2, {{1, am}, {2, h}, {8, a}}},
        {mathematik, prisma6_am, 3, {"60", "0"}, "keine Lösung"},
        {mathematik, prisma6_ao, 1, {"2", "5"}, "80,78", true, 2, 2, {{1, a}, {2, h}, {8, ao}}},
        {mathematik, prisma6_ao, 1, {"2,5", "4"}, "92,48"},
        {mathematik, prisma6_ao, 1, {"1", "1"}, "11,20"},
        {mathematik, prisma6_ao, 2, {"2", "80,78"}, "5,00", true, 2, 2, {{1, a}, {2, ao}, {8, h}}},
        {mathematik, prisma6_ao, 3, {"5", "80,78"}, "2,00", true, 2, 2, {{1, h}, {2, ao}, {8, a}}},
        {mathematik, prisma6_ao, 3, {"0", "20,78"}, "2,00"},
        {mathematik, prisma6_ao, 3, {"5", "-100"}, undefiniert},
        {mathematik, prisma6_v, 1, {"2", "5"}, "51,96", true, 2, 2, {{1, a}, {2, h}, {8, v}}},
        {mathematik, prisma6_v, 1, {"2,5", "4"}, "64,95"},
        {mathematik, prisma6_v, 1, {"1", "1"}, "2,60"},
        {mathematik, prisma6_v, 1, {"-2", "5"}, "51,96"},
        {mathematik, prisma6_v, 2, {"2", "51,96"}, "5,00", true, 2, 2, {{1, a}, {2, v}, {8, h}}},
        {mathematik, prisma6_v, 3, {"5", "51,96"}, "2,00", true, 2, 2, {{1, h}, {2, v}, {8, a}}},
        {mathematik, prisma6_v, 3, {"5", "-10"}, undefiniert},
        {mathematik, prisma6_v, 2, {"0", "5"}, "keine Lösung"},
    });
}

// Here the quadratic equation of the surface offers both roots through a sign choice, and
// constants stored with few digits show up in the results.
TEST(PyramideQuadratisch, Ergebnisse)
{
    // The surface is a² + 2 * a * hs, 9 + 24 = 33,00. Solved for the edge it is -hs plus or minus
    // the root of hs² + Ao: -4 + 7 = 3,00 or -4 - 7 = -11,00. With -20 the radicand is 16 - 20 and
    // the result undefined. The two rearrangements name their pictures, since m_121_1_1 and
    // m_121_1_2 don't follow the usual ending with the option number. The row with ten decimals
    // makes the stored third visible, which two decimals would hide at small sizes.
    pruefe_faelle({
        {mathematik, pyramide4_am, 1, {"3", "4"}, "24,00", true, 2, 2, {{1, a}, {2, hs}, {8, am}}},
        {mathematik, pyramide4_am, 1, {"2,5", "4"}, "20,00"},
        {mathematik, pyramide4_am, 2, {"24", "3"}, "4,00", true, 2, 2, {{1, am}, {2, a}, {8, hs}}},
        {mathematik, pyramide4_am, 3, {"24", "4"}, "3,00", true, 2, 2, {{1, am}, {2, hs}, {8, a}}},
        {mathematik, pyramide4_am, 2, {"24", "0"}, "keine Lösung"},
        {mathematik, pyramide4_ao, 1, {"3", "4"}, "33,00", true, 2, 2, {{1, a}, {2, hs}, {8, ao}}},
        // the sign choice: plus gives the edge, minus the other root
        {mathematik,
         pyramide4_ao,
         2,
         {"4", "33"},
         "3,00",
         true,
         2,
         2,
         {{1, hs}, {2, ao}, {8, a}},
         {},
         Eingabeweg::getippt,
         "m_121_1_1"},
        {mathematik, pyramide4_ao, 2, {"4", "33"}, "-11,00", false},
        {mathematik, pyramide4_ao, 2, {"4", "-20"}, undefiniert},
        {mathematik,
         pyramide4_ao,
         3,
         {"3", "33"},
         "4,00",
         true,
         2,
         2,
         {{1, a}, {2, ao}, {8, hs}},
         {},
         Eingabeweg::getippt,
         "m_121_1_2"},
        {mathematik, pyramide4_ao, 3, {"0", "33"}, "keine Lösung"},
        // the stored third 0.33333333 keeps the volume below a million
        {mathematik, pyramide4_v, 1, {"100", "300"}, "999999,99", true, 2, 2, {{1, a}, {2, h}, {8, v}}},
        {mathematik, pyramide4_v, 1, {"1", "1"}, "0,3333333300", true, 10},
        {mathematik, pyramide4_v, 2, {"2", "4"}, "3,00", true, 2, 2, {{1, a}, {2, v}, {8, h}}},
        {mathematik, pyramide4_v, 3, {"3", "4"}, "2,00", true, 2, 2, {{1, h}, {2, v}, {8, a}}},
        {mathematik, pyramide4_v, 3, {"-3", "4"}, undefiniert},
    });
}

// The edge is the one quantity needed, so there is a single input and slot 2 must stay without a
// caption. Areas are even in the edge, the volume is odd, and this decides how negative inputs
// behave.
TEST(Tetraeder, Ergebnisse)
{
    // Lateral area 1,299 * 2² = 5,20 and surface 1,732 * 2² = 6,93, which stays the same for edge
    // -2. The volume 0,1179 * a³ changes its sign instead: 0,94 and -0,94. Backwards, areas need a
    // square root and reject -1, but a cube root exists for negative numbers: volume 1 gives the
    // cube root of 8,485 = 2,04, and -1 gives -2,04.
    pruefe_faelle({
        {mathematik, tetraeder_am, 1, {"2"}, "5,20", true, 2, 2, {{1, a}, {2, ""}, {8, am}}},
        {mathematik, tetraeder_am, 1, {"2,5"}, "8,12"},
        {mathematik, tetraeder_am, 2, {"100"}, "8,77", true, 2, 2, {{1, am}, {8, a}}},
        // the stored two thirds 0.6666666666: nine units below the exact 8,7738267530
        {mathematik, tetraeder_am, 2, {"100"}, "8,7738267521", true, 10},
        {mathematik, tetraeder_am, 2, {"-1"}, undefiniert},
        {mathematik, tetraeder_ao, 1, {"2"}, "6,93", true, 2, 2, {{1, a}, {8, ao}}},
        {mathematik, tetraeder_ao, 1, {"-2"}, "6,93"},
        {mathematik, tetraeder_ao, 1, {"0"}, "0,00"},
        {mathematik, tetraeder_ao, 2, {"6,93"}, "2,00", true, 2, 2, {{1, ao}, {8, a}}},
        {mathematik, tetraeder_ao, 2, {"0"}, "0,00"},
        {mathematik, tetraeder_ao, 2, {"-1"}, undefiniert},
        {mathematik, tetraeder_v, 1, {"2"}, "0,94", true, 2, 2, {{1, a}, {8, v}}},
        {mathematik, tetraeder_v, 1, {"-2"}, "-0,94"},
        {mathematik, tetraeder_v, 1, {"0"}, "0,00"},
        {mathematik, tetraeder_v, 2, {"1"}, "2,04", true, 2, 2, {{1, v}, {8, a}}},
        {mathematik, tetraeder_v, 2, {"0,94"}, "2,00"},
        {mathematik, tetraeder_v, 2, {"-1"}, "-2,04"},
        // the true cube root: 0 for 0, not a tiny value of the endless iteration
        {mathematik, tetraeder_v, 2, {"0"}, "0,00"},
    });
}

// Six side faces on a hexagonal base. As with the square pyramid, the surface solved for the edge
// has a sign choice, while the other options ignore it.
TEST(PyramideSechsseitig, Ergebnisse)
{
    // Lateral area 3 * 2,5 * 4 = 30,00. The surface adds one hexagon, 3 * 2 * 5 + 10,39 = 40,39.
    // Its roots for the edge are (-15 + 25,39) / 5,196 = 2,00 and (-15 - 25,39) / 5,196 = -7,77.
    // The ten-decimal row also raises the input decimals, because the typed text would otherwise
    // be cut to 40,39. The volume is 0,866 * a² * h; a million for both sizes switches the output
    // to the scientific form. Cutting 2,567 to 2,56 gives 5,68, uncut it would be 5,71.
    pruefe_faelle({
        {mathematik, pyramide6_am, 1, {"2,5", "4"}, "30,00", true, 2, 2, {{1, a}, {2, hs}, {8, am}}},
        {mathematik, pyramide6_am, 1, {"-2", "5"}, "-30,00"},
        {mathematik, pyramide6_am, 2, {"2", "30"}, "5,00", true, 2, 2, {{1, a}, {2, am}, {8, hs}}},
        {mathematik, pyramide6_am, 3, {"5", "30"}, "2,00", true, 2, 2, {{1, hs}, {2, am}, {8, a}}},
        {mathematik, pyramide6_am, 2, {"0", "30"}, "keine Lösung"},
        {mathematik, pyramide6_ao, 1, {"2", "5"}, "40,39", true, 2, 2, {{1, a}, {2, hs}, {8, ao}}},
        {mathematik,
         pyramide6_ao,
         2,
         {"5", "40,39"},
         "2,00",
         true,
         2,
         2,
         {{1, hs}, {2, ao}, {8, a}},
         {},
         Eingabeweg::getippt,
         "m_127_1_1"},
        {mathematik, pyramide6_ao, 2, {"5", "40,39"}, "-7,77", false},
        // the stored third 0.3333333333: two units below 2 in the tenth decimal
        {mathematik, pyramide6_ao, 2, {"5", "40,3923048454"}, "1,9999999998", true, 10, 10},
        {mathematik,
         pyramide6_ao,
         3,
         {"2", "40,39"},
         "5,00",
         true,
         2,
         2,
         {{1, a}, {2, ao}, {8, hs}},
         {},
         Eingabeweg::getippt,
         "m_127_1_2"},
        {mathematik, pyramide6_ao, 3, {"0", "40,39"}, "keine Lösung"},
        {mathematik, pyramide6_v, 1, {"2", "3"}, "10,39", true, 2, 2, {{1, a}, {2, h}, {8, v}}},
        {mathematik, pyramide6_v, 1, {"10", "10"}, "866,03"},
        {mathematik, pyramide6_v, 1, {"-2", "3"}, "10,39"},
        {mathematik, pyramide6_v, 1, {"2", "-3"}, "-10,39"},
        {mathematik, pyramide6_v, 1, {"1000000", "1000000"}, "8,660254e+017"},
        {mathematik, pyramide6_v, 1, {"2,567", "1"}, "5,68", true, 2, 2, {}, {{1, "2,56"}}},
        {mathematik, pyramide6_v, 2, {"10", "866,03"}, "10,00", true, 2, 2, {{1, a}, {2, v}, {8, h}}},
        {mathematik, pyramide6_v, 3, {"10", "866,03"}, "10,00", true, 2, 2, {{1, h}, {2, v}, {8, a}}},
        {mathematik, pyramide6_v, 3, {"10", "-866"}, undefiniert},
        {mathematik, pyramide6_v, 2, {"0", "5"}, "keine Lösung"},
    });
}

// Captions and pictures for a selection of options. The pictures of the two sign choice variants
// are checked in the result tests instead.
TEST(PrismenPyramiden, Ansichten)
{
    // Under "Bild" there is neither input nor result, so all eight caption slots have to be empty.
    // One vector serves the rows of all solids.
    const std::vector<std::string> bild(8, "");
    // The calculating options in this table use a picture that ends in the option number. For
    // "Bild" the three formulas of a solid share one picture of the body, so the number there can
    // differ from the formula's own, as with m_113_bild for 114, 115 and 116. The tetrahedron has
    // one calculating option less, which moves "Bild" from 4 to 3.
    pruefe_ansichten({
        {mathematik, prisma3_am, 1, {a, h, "", "", "", "", "", am}, "m_114_1"},
        {mathematik, prisma3_am, 2, {am, a, "", "", "", "", "", h}, "m_114_2"},
        {mathematik, prisma3_am, 3, {am, h, "", "", "", "", "", a}, "m_114_3"},
        {mathematik, prisma3_am, 4, bild, "m_113_bild"},
        {mathematik, prisma3_ao, 3, {h, ao, "", "", "", "", "", a}, "m_115_3"},
        {mathematik, prisma3_ao, 4, bild, "m_113_bild"},
        {mathematik, prisma3_v, 2, {a, v, "", "", "", "", "", h}, "m_116_2"},
        {mathematik, prisma3_v, 4, bild, "m_113_bild"},
        {mathematik, prisma6_am, 2, {am, a, "", "", "", "", "", h}, "m_117_2"},
        {mathematik, prisma6_am, 4, bild, "m_117_bild"},
        {mathematik, prisma6_ao, 3, {h, ao, "", "", "", "", "", a}, "m_118_3"},
        {mathematik, prisma6_ao, 4, bild, "m_117_bild"},
        {mathematik, prisma6_v, 2, {a, v, "", "", "", "", "", h}, "m_119_2"},
        {mathematik, prisma6_v, 4, bild, "m_117_bild"},
        {mathematik, pyramide4_am, 2, {am, a, "", "", "", "", "", hs}, "m_120_2"},
        {mathematik, pyramide4_am, 4, bild, "m_120_bild"},
        {mathematik, pyramide4_ao, 1, {a, hs, "", "", "", "", "", ao}, "m_121_1"},
        {mathematik, pyramide4_ao, 4, bild, "m_120_bild"},
        {mathematik, pyramide4_v, 3, {h, v, "", "", "", "", "", a}, "m_122_3"},
        {mathematik, pyramide4_v, 4, bild, "m_120_bild"},
        {mathematik, tetraeder_am, 1, {a, "", "", "", "", "", "", am}, "m_123_1"},
        {mathematik, tetraeder_am, 2, {am, "", "", "", "", "", "", a}, "m_123_2"},
        {mathematik, tetraeder_am, 3, bild, "m_123_bild"},
        {mathematik, tetraeder_ao, 2, {ao, "", "", "", "", "", "", a}, "m_124_2"},
        {mathematik, tetraeder_ao, 3, bild, "m_123_bild"},
        {mathematik, tetraeder_v, 2, {v, "", "", "", "", "", "", a}, "m_125_2"},
        {mathematik, tetraeder_v, 3, bild, "m_123_bild"},
        {mathematik, pyramide6_am, 3, {hs, am, "", "", "", "", "", a}, "m_126_3"},
        {mathematik, pyramide6_am, 4, bild, "m_126_bild"},
        {mathematik, pyramide6_ao, 1, {a, hs, "", "", "", "", "", ao}, "m_127_1"},
        {mathematik, pyramide6_ao, 4, bild, "m_126_bild"},
        {mathematik, pyramide6_v, 3, {h, v, "", "", "", "", "", a}, "m_128_3"},
        {mathematik, pyramide6_v, 4, bild, "m_126_bild"},
    });
}

// Pins the button order, on which the option numbers in the whole group depend.
TEST(PrismenPyramiden, Optionen)
{
    pruefe_optionen(mathematik, prisma3_am, {"nach Am", "nach h", "nach a", "Bild"});
    pruefe_optionen(mathematik, prisma3_ao, {"nach Ao", "nach h", "nach a", "Bild"});
    pruefe_optionen(mathematik, prisma3_v, {"nach V", "nach h", "nach a", "Bild"});
    pruefe_optionen(mathematik, prisma6_am, {"nach Am", "nach h", "nach a", "Bild"});
    pruefe_optionen(mathematik, prisma6_ao, {"nach Ao", "nach h", "nach a", "Bild"});
    pruefe_optionen(mathematik, prisma6_v, {"nach V", "nach h", "nach a", "Bild"});
    pruefe_optionen(mathematik, pyramide4_am, {"nach Am", "nach hs", "nach a", "Bild"});
    // For the surfaces of both pyramids with a sign choice the edge comes before the height,
    // unlike in their lateral area formulas. This is why the sign choice belongs to option 2
    // there, while the prisms solve for the edge under option 3.
    pruefe_optionen(mathematik, pyramide4_ao, {"nach Ao", "nach a", "nach hs", "Bild"});
    pruefe_optionen(mathematik, pyramide4_v, {"nach V", "nach h", "nach a", "Bild"});
    pruefe_optionen(mathematik, tetraeder_am, {"nach Am", "nach a", "Bild"});
    pruefe_optionen(mathematik, tetraeder_ao, {"nach Ao", "nach a", "Bild"});
    pruefe_optionen(mathematik, tetraeder_v, {"nach V", "nach a", "Bild"});
    pruefe_optionen(mathematik, pyramide6_am, {"nach Am", "nach hs", "nach a", "Bild"});
    pruefe_optionen(mathematik, pyramide6_ao, {"nach Ao", "nach a", "nach hs", "Bild"});
    pruefe_optionen(mathematik, pyramide6_v, {"nach V", "nach h", "nach a", "Bild"});
}

// The sign choice of the quadratic variants: shown on every run of the variant, kept while typing, back
// to plus and hidden after another option and for "Bild".
TEST(PrismenPyramiden, Vorzeichenwahl)
{
    // The two surface formulas with a quadratic variant. The trace names the formula in a failure
    // message, since both run through the same lines.
    for (const std::string& name : {pyramide4_ao, pyramide6_ao}) {
        SCOPED_TRACE(name);
        // A new window per formula, so that a sign or text left by the first one can't influence
        // the second.
        Treiber t;
        ASSERT_TRUE(t.oeffne(mathematik, name));
        EXPECT_FALSE(vorzeichenwahl_sichtbar(t));
        // Option 2 is the quadratic one. It must bring the choice into view and start with plus.
        t.option(2);
        EXPECT_TRUE(vorzeichenwahl_sichtbar(t));
        EXPECT_TRUE(t.fenster().vorzeichen_plus);
        t.tippe(1, "4");
        // The sign is changed between the two inputs on purpose: typing the second value runs the
        // calculation again, and that run must not set the choice back to plus.
        t.vorzeichen(false);
        t.tippe(2, "33");
        EXPECT_TRUE(vorzeichenwahl_sichtbar(t));
        EXPECT_FALSE(t.fenster().vorzeichen_plus);
        // The result for minus is kept before the sign changes, to compare it with the one for
        // plus. For the square pyramid with 4 and 33 these are -11 and 3, and for the hexagonal
        // one the roots differ in sign too.
        const std::string minus = t.ergebnis();
        t.vorzeichen(true);
        EXPECT_NE(t.ergebnis(), minus);
        // Changing the sign must recalculate with what is already typed and leave the boxes alone.
        EXPECT_EQ(t.text(1), "4");
        // Minus is set again first, as otherwise the return to plus after option 3 could not be
        // told from a value that was plus anyway.
        t.vorzeichen(false);
        t.option(3);
        EXPECT_FALSE(vorzeichenwahl_sichtbar(t));
        EXPECT_TRUE(t.fenster().vorzeichen_plus);
        // Coming back to the variant shows the choice again, but neither the earlier minus nor the
        // typed inputs may have survived.
        t.option(2);
        EXPECT_TRUE(vorzeichenwahl_sichtbar(t));
        EXPECT_TRUE(t.fenster().vorzeichen_plus);
        EXPECT_EQ(t.text(1), "");
        // "Bild" is tried straight from the quadratic variant, while the choice is visible, so
        // that hiding it is really tested.
        t.option(4);
        EXPECT_FALSE(vorzeichenwahl_sichtbar(t));
    }
}

TEST(PrismenPyramiden, FeindlicheEingaben)
{
    // "Bild" counts as an option here, so the prisms and the two other pyramids have 4 options
    // with 2 boxes.
    for (const std::string& name :
         {prisma3_am, prisma3_ao, prisma3_v, prisma6_am, prisma6_ao, prisma6_v, pyramide4_am, pyramide4_ao,
          pyramide4_v, pyramide6_am, pyramide6_ao, pyramide6_v})
        pruefe_feindliche_eingaben(mathematik, name, 4, 2);
    // The tetrahedron runs separately because it has 3 options and a single box.
    for (const std::string& name : {tetraeder_am, tetraeder_ao, tetraeder_v})
        pruefe_feindliche_eingaben(mathematik, name, 3, 1);
}
