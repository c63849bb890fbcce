// Optik, driven through the main window as a user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// These names go together with a subject such as physik into the table rows and into
// Treiber::oeffne, so one string serves both as the key that opens the formula and as the name in
// its test cases.
const std::string brennweite = "Optik - Brennweite";
const std::string lupe = "Optik - Vergrößerung (Lupe)";
const std::string weite = "Optik - Abbildungsmaßstab (Weite)";
const std::string groesse = "Optik - Abbildungsmaßstab (Größe)";
const std::string brechwert = "Optik - Brechwert von Linsen";
const std::string geraete = "Optik - Vergrößerung (optischer Geräte)";
const std::string mikroskop = "Optik - Vergrößerung (Mikroskop)";
const std::string fernrohr = "Optik - Vergrößerung (Fernrohr)";
const std::string lichtstaerke = "Optik - Lichtstärke";
const std::string lichtstrom = "Optik - Lichtstrom";
const std::string beleuchtung = "Optik - Beleuchtungsstärke";
const std::string leuchtdichte = "Optik - Leuchtdichte";

// Expected captions, shared because a quantity changes its place with the option: in the lens
// formula f_m is the caption of the result in slot 8 under option 2, and of input 1 under options
// 3 and 4.
const std::string f_m = "f - Brennweite ( m )";
const std::string g_m = "g - Gegenstandsweite ( m )";
const std::string b_m = "b - Bildweite ( m )";
const std::string V = "V - Vergrößerung";
// The box takes metres although the caption mentions 25 cm. The usual viewing distance is
// therefore entered as 0,25, and typing 25 is calculated as 25 m.
const std::string so_m = "so - deutliche Sehweite (25 cm) ( m )";
// The caption starts with blanks because the letter itself is held by a separate symbol label,
// which the device test reads as "a ". The blanks belong to the compared text.
const std::string alpha2 = "   2 - Sehwinkel mit optischem Gerät ( ° Grad )";
// The two hints use the caption slots 3 and 4, which are free because this formula has two inputs.
// The first goes with angles that are typed, the second with an angle that is the result.
const std::string hinweis_parameter = "Parameter  Winkel wird von Grad in Bogenmaß umgerechnet !";
const std::string hinweis_ergebnis = "Ergebnis  Winkel wird von Bogenmaß in Grad umgerechnet !";
// The same split as for the viewing angle: the letter comes from a symbol label with the text "F",
// so this caption holds only blanks, the index and the unit. The solid angle below works likewise
// with "w ".
const std::string phi_v = "   v - Lichtstrom ( lm )";
const std::string omega = "   - Raumwinkel ( sr )";
const std::string lv = "lv - Lichtstärke ( cd )";

// True when no input box, no input icon and no result box can be seen. Captions and symbol labels
// are not looked at, so tests that care about them check them separately.
bool alles_verborgen(Treiber& t)
{
    Form1_Zalvano& f = t.fenster();
    // Slots 1 to 7 are the inputs. Slot 8 belongs to the result, whose box is a member of its own
    // and is asked after the loop.
    for (int k = 1; k <= 7; ++k)
        if (f.parameterbox(k)->GetVisible() || f.parametericon(k)->GetVisible()) return false;
    return !f.textb_ergebnis->GetVisible();
}

} // namespace

// The thin lens equation 1/f = 1/g + 1/b. Option 1 just shows the basic formula and calculates
// nothing, so the table starts at option 2.
TEST(Optik, BrennweiteMitGrundformel)
{
    // A row holds subject, formula, option, typed inputs and expected result, then the sign
    // choice, the decimals of the result and of the input, and the expected captions by slot. For
    // 0,3 and 0,6 the result is 0,3 * 0,6 / 0,9 = 0,20. An object inside the focal length gives a
    // negative image distance: 0,2 * 0,1 / (0,1 - 0,2) = -0,20. With f equal to b the divisor is
    // zero under a nonzero product, which reads "keine Lösung", while two zeros give 0/0 and the
    // undefined text.
    pruefe_faelle({
        {physik, brennweite, 2, {"0,3", "0,6"}, "0,20", true, 2, 2, {{8, f_m}, {1, g_m}, {2, b_m}}},
        {physik, brennweite, 3, {"0,2", "0,6"}, "0,30", true, 2, 2, {{1, f_m}, {8, g_m}, {2, b_m}}},
        {physik, brennweite, 4, {"0,2", "0,3"}, "0,60", true, 2, 2, {{1, f_m}, {2, g_m}, {8, b_m}}},
        {physik, brennweite, 4, {"0,2", "0,1"}, "-0,20"},
        {physik, brennweite, 3, {"0,5", "0,5"}, "keine Lösung"},
        {physik, brennweite, 2, {"0", "0"}, undefiniert},
    });
    // The table can't cover option 1, as it has no result. A fresh window must start there, with
    // the notice in caption 1, an empty result caption and nothing to type into.
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, brennweite));
    EXPECT_EQ(t.fenster().optionsbutton(1)->GetText(), "Grundformel");
    EXPECT_EQ(t.fenster().optionsbutton(2)->GetText(), "nach f");
    EXPECT_EQ(t.bild(), "p_180_1");
    EXPECT_EQ(t.beschriftung(1), "Berechnung nur nach Umformung ! ");
    EXPECT_EQ(t.beschriftung(8), "");
    EXPECT_TRUE(alles_verborgen(t));
    // Leaving the basic formula has to bring the input boxes back and change the picture with the
    // option.
    t.option(3);
    EXPECT_EQ(t.bild(), "p_180_3");
    EXPECT_TRUE(t.fenster().parameterbox(1)->GetVisible());
    EXPECT_TRUE(t.fenster().parameterbox(2)->GetVisible());
    // The way back matters as well: boxes shown by option 3 must disappear again, or the user
    // could type where nothing is calculated.
    t.option(1);
    EXPECT_TRUE(alles_verborgen(t));
}

// Four formulas built on a plain quotient. Their rearrangements are products or quotients too, so
// the edge cases are a zero divisor and 0/0.
TEST(Optik, LupeAbbildungsmassstabBrechwert)
{
    // The magnifier divides so by f: 0,25 / 0,05 = 5,00, and 25 / 0,05 = 500,00 shows that no
    // centimetres are converted. Both scales are image over object, 0,5 / 2 = 0,25, and negative
    // values keep their sign. The refractive power is the reciprocal, 1 / 0,5 = 2,00. For 2e+8 the
    // result 5e-9 would vanish as 0,00 with two decimals, so the scientific form with a
    // three-digit exponent is expected.
    pruefe_faelle({
        {physik, lupe, 1, {"0,25", "0,05"}, "5,00", true, 2, 2, {{1, so_m}, {2, f_m}, {8, V}}},
        {physik, lupe, 1, {"25", "0,05"}, "500,00"},
        {physik, lupe, 2, {"5", "0,05"}, "0,25", true, 2, 2, {{1, V}, {8, so_m}}},
        {physik, lupe, 3, {"0,25", "5"}, "0,05", true, 2, 2, {{2, V}, {8, f_m}}},
        {physik, lupe, 1, {"0,25", "0"}, "keine Lösung"},
        {physik, lupe, 3, {"0,25", "0"}, "keine Lösung"},
        {physik,
         weite,
         1,
         {"0,5", "2"},
         "0,25",
         true,
         2,
         2,
         {{1, b_m}, {2, g_m}, {8, "A - Abbildungsmaßstab"}}},
        {physik, weite, 1, {"2,5", "2"}, "1,25"},
        {physik, weite, 2, {"0,5", "4"}, "2,00", true, 2, 2, {{1, "A - Abbildungsmaßstab"}, {8, b_m}}},
        {physik, weite, 2, {"-0,5", "4"}, "-2,00"},
        {physik, weite, 3, {"3", "1,5"}, "2,00", true, 2, 2, {{2, "A - Abbildungsmaßstab"}, {8, g_m}}},
        {physik, weite, 1, {"1", "0"}, "keine Lösung"},
        {physik, weite, 1, {"0", "0"}, undefiniert},
        {physik,
         groesse,
         1,
         {"0,5", "2"},
         "0,25",
         true,
         2,
         2,
         {{1, "B - Bildgröße ( m )"}, {2, "G - Gegenstandsgröße ( m )"}, {8, "A - Abbildungsmaßstab"}}},
        {physik, groesse, 2, {"-0,5", "4"}, "-2,00", true, 2, 2, {{8, "B - Bildgröße ( m )"}}},
        {physik, groesse, 3, {"3", "1,5"}, "2,00", true, 2, 2, {{8, "G - Gegenstandsgröße ( m )"}}},
        {physik, groesse, 1, {"0", "0"}, undefiniert},
        {physik, brechwert, 1, {"0,5"}, "2,00", true, 2, 2, {{1, f_m}, {8, "D - Brechwert ( dpt )"}}},
        {physik, brechwert, 2, {"-4"}, "-0,25", true, 2, 2, {{1, "D - Brechwert ( dpt )"}, {8, f_m}}},
        {physik, brechwert, 1, {"2e+8"}, "5,000000e-009"},
        {physik, brechwert, 1, {"0"}, "keine Lösung"},
    });
}

// The magnification is the quotient of two tangents, with the angles typed in degrees. The table
// checks the numbers, and the steps after it check the hints and symbols that change with the
// option.
TEST(Optik, VergroesserungOptischerGeraete)
{
    // tan 20° / tan 10° = 0,3640 / 0,1763 = 2,06, whereas dividing the angles themselves would
    // give 2,00. Backwards, the arc tangent of 3 * tan 30° = 1,732 is 60°. An angle of 0° as
    // divisor has the tangent 0 and so no solution.
    pruefe_faelle({
        {physik, geraete, 1, {"20", "10"}, "2,06", true, 2, 2, {{1, alpha2}, {8, V}, {3, hinweis_parameter}}},
        {physik, geraete, 1, {"60", "30"}, "3,00"},
        {physik, geraete, 1, {"35", "35"}, "1,00"},
        {physik, geraete, 1, {"20", "0"}, "keine Lösung"},
        {physik,
         geraete,
         2,
         {"3", "30"},
         "60,00",
         true,
         2,
         2,
         {{1, V}, {8, alpha2}, {3, hinweis_parameter}, {4, hinweis_ergebnis}}},
        {physik,
         geraete,
         3,
         {"60", "3"},
         "30,00",
         true,
         2,
         2,
         {{1, alpha2}, {2, V}, {3, hinweis_parameter}, {4, hinweis_ergebnis}}},
        // the arc tangent of the infinite quotient is 90°
        {physik, geraete, 3, {"60", "0"}, "90,00"},
    });
    // On opening, option 1 is active. Its result is a plain number, so the hint about converting
    // the result in slot 4 has to be empty, although the hint for the parameters is already there.
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, geraete));
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(f.symbollabel(1)->GetText(), "a ");
    EXPECT_EQ(f.symbollabel(2)->GetText(), "a ");
    EXPECT_EQ(t.beschriftung(4), "");
    EXPECT_EQ(f.optionssymbol(2)->GetText(), "a2");
    EXPECT_EQ(f.optionssymbol(3)->GetText(), "a1");
    EXPECT_EQ(f.optionsbutton(4)->GetText(), "Bild");
    // Option 2 solves for an angle, so now the result hint must appear as well.
    t.option(2);
    EXPECT_EQ(t.beschriftung(4), hinweis_ergebnis);
    // "Bild" shows just a picture. The hints and the symbol labels are separate controls that
    // alles_verborgen does not cover, so they are checked one by one.
    t.option(4);
    EXPECT_EQ(gezeigtes_bild(f), "p_185_bild");
    EXPECT_TRUE(alles_verborgen(t));
    EXPECT_EQ(t.beschriftung(3), "");
    EXPECT_EQ(t.beschriftung(4), "");
    EXPECT_FALSE(f.symbollabel(1)->GetVisible());
    // Coming back from the picture must restore both hints that were cleared for it, with the
    // first box empty.
    t.option(2);
    EXPECT_EQ(t.beschriftung(3), hinweis_parameter);
    EXPECT_EQ(t.beschriftung(4), hinweis_ergebnis);
    EXPECT_EQ(t.text(1), "");
}

// Both instruments are tested with realistic sizes, the microscope in millimetres and the
// telescope in metres.
TEST(Optik, MikroskopUndFernrohr)
{
    // These captions are local because this formula names millimetres, while the shared ones above
    // name metres. The name f is a caption here and not the form as in the neighbouring tests.
    const std::string b = "b - Bildweite ( mm )";
    const std::string so = "so - deutliche Sehweite (25 cm) ( mm )";
    const std::string g = "g - Gegenstandsweite ( mm )";
    const std::string f = "f - Brennweite ( mm )";
    // The microscope multiplies b by so and divides by g times f: 160 * 250 / (16 * 25) = 40000 /
    // 400 = 100,00. The five options solve this one equation for each of its quantities, so the
    // same numbers come back in turn. Their order in the boxes changes with the option, which the
    // captions in the rows pin down. A blank second box leaves the result empty and is not taken
    // as zero. The telescope is f1 / f2, 1,2 / 0,04 = 30,00.
    pruefe_faelle({
        {physik,
         mikroskop,
         1,
         {"160", "250", "16", "25"},
         "100,00",
         true,
         2,
         2,
         {{1, b}, {2, so}, {3, g}, {4, f}, {8, V}}},
        {physik, mikroskop, 1, {"160", "25", "16", "25"}, "10,00"},
        {physik,
         mikroskop,
         2,
         {"100", "16", "25", "250"},
         "160,00",
         true,
         2,
         2,
         {{1, V}, {2, g}, {3, f}, {4, so}, {8, b}}},
        {physik, mikroskop, 3, {"100", "16", "25", "160"}, "250,00", true, 2, 2, {{4, b}, {8, so}}},
        {physik, mikroskop, 4, {"160", "250", "100", "25"}, "16,00", true, 2, 2, {{3, V}, {8, g}}},
        {physik, mikroskop, 5, {"160", "250", "16", "100"}, "25,00", true, 2, 2, {{4, V}, {8, f}}},
        {physik, mikroskop, 1, {"160", "250", "0", "25"}, "keine Lösung"},
        {physik, mikroskop, 1, {"160", "", "16", "25"}, ""},
        {physik,
         fernrohr,
         1,
         {"1,2", "0,04"},
         "30,00",
         true,
         2,
         2,
         {{1, "f1 - Brennweite des Objektivs ( m )"}, {2, "f2 - Brennweite des Okulars ( m )"}, {8, V}}},
        {physik,
         fernrohr,
         2,
         {"30", "0,04"},
         "1,20",
         true,
         2,
         2,
         {{1, V}, {8, "f1 - Brennweite des Objektivs ( m )"}}},
        {physik,
         fernrohr,
         3,
         {"1,2", "30"},
         "0,04",
         true,
         2,
         2,
         {{2, V}, {8, "f2 - Brennweite des Okulars ( m )"}}},
        {physik, fernrohr, 1, {"0,5", "2"}, "0,25"},
        {physik, fernrohr, 1, {"1", "0"}, "keine Lösung"},
    });
    // Button texts are not part of the table rows. The fifth option is looked at here because the
    // microscope is the formula in this group that needs so many.
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, mikroskop));
    EXPECT_EQ(t.fenster().optionsbutton(5)->GetText(), "nach f");
}

// Four photometric formulas that share the quantities lv and luminous flux. What is a result in
// one of them is an input in another, so the place of the symbol labels is tested as well.
TEST(Optik, Lichttechnik)
{
    // Intensity is flux over solid angle, 1000 / 4 = 250,00, and flux is illuminance times area,
    // 500 * 2 = 1000,00. Illuminance falls with the square of the distance, 100 / 2² = 25,00, so
    // -2 gives the same value. Solving for the distance takes a root: the root of 100 / 25 is
    // 2,00, but 100 / -25 is negative and therefore undefined. Luminance is intensity over area,
    // 100 / 4 = 25,00.
    pruefe_faelle({
        {physik, lichtstaerke, 1, {"1000", "4"}, "250,00", true, 2, 2, {{1, phi_v}, {2, omega}, {8, lv}}},
        {physik, lichtstaerke, 1, {"100", "12,5"}, "8,00"},
        {physik, lichtstaerke, 2, {"0,5", "3"}, "1,50", true, 2, 2, {{1, lv}, {2, omega}, {8, phi_v}}},
        {physik, lichtstaerke, 3, {"1000", "250"}, "4,00", true, 2, 2, {{1, phi_v}, {2, lv}, {8, omega}}},
        {physik, lichtstaerke, 1, {"1000", "0"}, "keine Lösung"},
        {physik,
         lichtstrom,
         1,
         {"500", "2"},
         "1000,00",
         true,
         2,
         2,
         {{1, "E - Beleuchtungsstärke ( lx )"}, {2, "A - Fläche ( m² )"}, {8, phi_v}}},
        {physik, lichtstrom, 1, {"200", "0,25"}, "50,00"},
        {physik,
         lichtstrom,
         2,
         {"1000", "4"},
         "250,00",
         true,
         2,
         2,
         {{1, phi_v}, {8, "E - Beleuchtungsstärke ( lx )"}}},
        {physik, lichtstrom, 3, {"1000", "250"}, "4,00", true, 2, 2, {{8, "A - Fläche ( m² )"}}},
        {physik, lichtstrom, 2, {"1000", "0"}, "keine Lösung"},
        {physik,
         beleuchtung,
         1,
         {"100", "2"},
         "25,00",
         true,
         2,
         2,
         {{1, lv},
          {2, "r - Abstand Lichtquelle - beleuchtete Fläche ( m )"},
          {8, "E - Beleuchtungsstärke ( lx )"}}},
        {physik, beleuchtung, 1, {"100", "-2"}, "25,00"},
        {physik, beleuchtung, 1, {"100", "0"}, "keine Lösung"},
        {physik, beleuchtung, 2, {"25", "2"}, "100,00", true, 2, 2, {{8, lv}}},
        {physik,
         beleuchtung,
         3,
         {"100", "25"},
         "2,00",
         true,
         2,
         2,
         {{2, "E - Beleuchtungsstärke ( lx )"}, {8, "r - Abstand Lichtquelle - beleuchtete Fläche ( m )"}}},
        {physik, beleuchtung, 3, {"100", "-25"}, undefiniert},
        {physik,
         leuchtdichte,
         1,
         {"100", "4"},
         "25,00",
         true,
         2,
         2,
         {{1, lv}, {2, "A - Fläche ( m² )"}, {8, "Lv - Leuchtdichte ( cd/ m² )"}}},
        {physik, leuchtdichte, 1, {"100", "0,5"}, "200,00"},
        {physik,
         leuchtdichte,
         2,
         {"25", "4"},
         "100,00",
         true,
         2,
         2,
         {{1, "Lv - Leuchtdichte ( cd/ m² )"}, {8, lv}}},
        {physik, leuchtdichte, 3, {"100", "25"}, "4,00", true, 2, 2, {{8, "A - Fläche ( m² )"}}},
        {physik, leuchtdichte, 1, {"100", "0"}, "keine Lösung"},
    });
    // Under option 1 the flux and the solid angle are the inputs, so their symbols stand in slots
    // 1 and 2. The option buttons have symbol labels of their own with slightly different texts.
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, lichtstaerke));
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(f.optionsbutton(1)->GetText(), "nach lv");
    EXPECT_EQ(f.optionssymbol(2)->GetText(), "FÚ");
    EXPECT_EQ(f.optionssymbol(3)->GetText(), "w");
    EXPECT_EQ(f.symbollabel(2)->GetText(), "w ");
    EXPECT_EQ(f.symbollabel(1)->GetText(), "F");
    // Now the solid angle is the result. Its symbol must move to slot 8, and slot 2 must lose it
    // because lv, which needs no symbol, is typed there.
    t.option(3);
    EXPECT_EQ(f.symbollabel(8)->GetText(), "w ");
    EXPECT_FALSE(f.symbollabel(2)->GetVisible());

    // A second window for the opposite case, where the flux starts as the result and its symbol is
    // in slot 8.
    Treiber u;
    ASSERT_TRUE(u.oeffne(physik, lichtstrom));
    EXPECT_EQ(u.fenster().optionssymbol(1)->GetText(), "FÚ");
    EXPECT_EQ(u.fenster().symbollabel(8)->GetText(), "F");
    // Solving for the illuminance makes the flux the first input, so the symbol moves from slot 8
    // to slot 1 and must not stay behind.
    u.option(2);
    EXPECT_EQ(u.fenster().symbollabel(1)->GetText(), "F");
    EXPECT_FALSE(u.fenster().symbollabel(8)->GetVisible());

    // The two button texts differ in nothing but the case of the first letter, luminance against
    // intensity, so a mix-up would be easy to miss.
    Treiber v;
    ASSERT_TRUE(v.oeffne(physik, leuchtdichte));
    EXPECT_EQ(v.fenster().optionsbutton(1)->GetText(), "nach Lv");
    EXPECT_EQ(v.fenster().optionsbutton(2)->GetText(), "nach lv");
}

namespace {

} // namespace

// Runs the shared check for hostile inputs over the electricity formulas of two subjects, with one
// list so that both go through the same call.
TEST(Elektrizitaet, FeindlicheEingaben)
{
    // The subject is stored with the name because a formula is opened by both together. These
    // entries belong to beruf, the ones appended below to physik.
    std::vector<std::pair<int, std::string>> namen = {
        {beruf, "Elektrotechnik - Ohmsches Gesetz"},
        {beruf, "Elektrotechnik - Leistung - Gleichstrom"},
        {beruf, "Elektrotechnik - elektrische Arbeit"},
        {beruf, "Elektrotechnik - Leiterwiderstand"},
        {beruf, "Elektrotechnik - Leistung - Wechselstrom"},
    };
    for (const char* name : {"Elektrizitätslehre - Gleichstrom - elektrische Spannung",
                             "Elektrizitätslehre - Gleichstrom - elektrische Stromstärke",
                             "Elektrizitätslehre - Gleichstrom - elektrischer Widerstand",
                             "Elektrizitätslehre - Gleichstrom - elektrische Leistung",
                             "Elektrizitätslehre - Gleichstrom - elektrische Arbeit",
                             "Elektrizitätslehre - Gleichstrom - Widerstandsgesetz",
                             "Elektrizitätslehre - elektrisches Feld - elektrische Ladung",
                             "Elektrizitätslehre - elektrisches Feld - coulombsches Gesetz",
                             "Elektrizitätslehre - elektrisches Feld - Feldstärke (Kraft)",
                             "Elektrizitätslehre - elektrisches Feld - Feldstärke (Spannung)",
                             "Elektrizitätslehre - elektrisches Feld - elektrische Flussdichte",
                             "Elektrizitätslehre - elektrisches Feld - elektrischer Fluss",
                             "Elektrizitätslehre - elektrisches Feld - elektrisches Potential",
                             "Elektrizitätslehre - Kondensator - Kapazität (Kondensator)",
                             "Elektrizitätslehre - Kondensator - elektrische Feldstärke",
                             "Elektrizitätslehre - Kondensator - Kapazität (Plattenkondensator)",
                             "Elektrizitätslehre - Kondensator - Energie des elektrischen Feldes",
                             "Elektrizitätslehre - magnetisches Feld - Feldstärke (Leiter)",
                             "Elektrizitätslehre - magnetisches Feld - Feldstärke (Spule)",
                             "Elektrizitätslehre - magnetisches Feld - magnetische Flussdichte",
                             "Elektrizitätslehre - magnetisches Feld - magnetische Fluss",
                             "Elektrizitätslehre - magnetisches Feld - magnetische Spannung",
                             "Elektrizitätslehre - magnetisches Feld - Widerstand (Spannung)",
                             "Elektrizitätslehre - magnetisches Feld - Widerstand (Länge)",
                             "Elektrizitätslehre - magnetisches Feld - Kraft (Leiter)",
                             "Elektrizitätslehre - magnetisches Feld - Energie des Feldes",
                             "Elektrizitätslehre - magnetisches Feld - Induktivität (Spule)",
                             "Elektrizitätslehre - Wechselstrom - elektrische Spannung",
                             "Elektrizitätslehre - Wechselstrom - Scheinleistung",
                             "Elektrizitätslehre - Wechselstrom - Wirkleistung",
                             "Elektrizitätslehre - Wechselstrom - Blindleistung"})
        namen.emplace_back(physik, name);
    // The numbers of options and boxes are left to the defaults of the helper here, whereas other
    // tests pass them explicitly.
    for (const auto& [fach, name] : namen)
        pruefe_feindliche_eingaben(fach, name);
}

// The same hostile input check for all twelve optics formulas named at the top. A new formula has
// to be added to the list by hand.
TEST(Optik, FeindlicheEingaben)
{
    std::vector<std::pair<int, std::string>> namen;
    for (const std::string& name : {brennweite, lupe, weite, groesse, brechwert, geraete, mikroskop, fernrohr,
                                    lichtstaerke, lichtstrom, beleuchtung, leuchtdichte})
        namen.emplace_back(physik, name);

    for (const auto& [fach, name] : namen)
        pruefe_feindliche_eingaben(fach, name);
}
