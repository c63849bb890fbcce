// Materialprüfer - Festigkeit: Streckdehnung, Druck, Flächenpressung und Abscherung, driven through the
// main window as a user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// This prefix has to stay above the names built from it, because strings at file scope are
// initialised from top to bottom within one source file.
const std::string festigkeit = "Materialprüfer - Festigkeit - ";
const std::string streckdehnung = festigkeit + "Kunstoffe bei Zug - Streckdehnung";
const std::string druckspannung = festigkeit + "Druck - Druckspannung";
const std::string zaehe = festigkeit + "Druck - zulässige Druckspannung zähe Werkstoffe";
const std::string gusseisen = festigkeit + "Druck - zulässige Druckspannung Gusseisen";
const std::string druckkraft = festigkeit + "Druck - zulässige Druckkraft";
const std::string pressung = festigkeit + "Flächenpressung";
const std::string scherspannung = festigkeit + "Abscherung - Scherspannung";
const std::string zul_scherspannung = festigkeit + "Abscherung - zulässige Scherspannung";
const std::string scherkraft = festigkeit + "Abscherung - zulässige Scherkraft";
const std::string scherfestigkeit = festigkeit + "Abscherung - Scherfestigkeit zähe Metalle";

// Captions with a Symbol-font letter carry two blanks in front, under the letter.
const std::string dLFy = "   LFy - Längenänderung bei Streckdehnungskraft ( cm )";
// Captions without a Greek letter begin in the first column. The same constant serves as an input
// row in one option and as the result row in another.
const std::string Lo = "Lo - Messlänge ( cm )";
const std::string ey = "   y - Streckdehnung ( % )";
const std::string F_druck = "F - Druckkraft ( N )";
const std::string S = "S - Querschnittsfläche ( m² )";
const std::string sd = "   d - Druckspannung ( N/ m² )";
const std::string sdF = "   dF - Quetschgrenze ( N/ m² )";
const std::string sdzul = "   dzul - zulässige Druckspannung ( N/ m² )";
const std::string v = "v - Sicherheitszahl";
const std::string Rm = "Rm - Zugfestigkeit ( N/ m² )";

} // namespace

// The strain is a percentage: 0,5/50·100 = 1, and back 2·50/100 = 1. Division by zero has two
// outcomes that must not be mixed up: a numerator other than 0, even a negative one, gives "keine
// Lösung", while 0/0 gives undefiniert. The compressive stress rows follow σ = F/S, for instance
// 1000/0,5 = 2000.
TEST(Streckdehnung, Ergebnisse)
{
    pruefe_faelle({
        {beruf, streckdehnung, 1, {"0,5", "50"}, "1,00"},
        {beruf, streckdehnung, 2, {"2", "50"}, "1,00"},
        {beruf, streckdehnung, 3, {"1", "2"}, "50,00"},
        {beruf, streckdehnung, 1, {"1", "0"}, "keine Lösung"},
        {beruf, streckdehnung, 1, {"0", "0"}, undefiniert},
        {beruf, druckspannung, 1, {"1000", "0,5"}, "2000,00"},
        {beruf, druckspannung, 2, {"200", "0,5"}, "100,00"},
        {beruf, druckspannung, 3, {"1000", "200"}, "5,00"},
        {beruf, druckspannung, 3, {"-1000", "0"}, "keine Lösung"},
    });
}

// For tough materials the limit is divided by the safety number, 240/2 = 120. Cast iron has an
// extra factor of 4: 4·100/5 = 80, and back 80·5/4 = 100. The last row reaches 4e10, which is
// shown in exponent form with three exponent digits, e+010, so the expected text needs the leading
// zero.
TEST(Druckspannung, ZulaessigeDruckspannung)
{
    pruefe_faelle({
        {beruf, zaehe, 1, {"240", "2"}, "120,00"},
        {beruf, zaehe, 2, {"120", "2,5"}, "300,00"},
        {beruf, zaehe, 3, {"240", "80"}, "3,00"},
        {beruf, gusseisen, 1, {"100", "5"}, "80,00"},
        {beruf, gusseisen, 2, {"80", "5"}, "100,00"},
        {beruf, gusseisen, 3, {"100", "80"}, "5,00"},
        {beruf, gusseisen, 1, {"1e+10", "1"}, "4,000000e+010"},
    });
}

// Both formulas are one product in three forms. For the force, 120·0,5 = 60 is then divided by
// either factor to get the other one back. Only the divisions can fail, as the row with an area of
// 0 shows.
TEST(Druckspannung, DruckkraftUndFlaechenpressung)
{
    pruefe_faelle({
        {beruf, druckkraft, 1, {"120", "0,5"}, "60,00"},
        {beruf, druckkraft, 2, {"60", "0,5"}, "120,00"},
        {beruf, druckkraft, 3, {"60", "120"}, "0,50"},
        {beruf, pressung, 1, {"300", "2"}, "150,00"},
        {beruf, pressung, 2, {"150", "2"}, "300,00"},
        {beruf, pressung, 3, {"300", "150"}, "2,00"},
        {beruf, pressung, 1, {"300", "0"}, "keine Lösung"},
    });
}

// Mind the box order of scherkraft: the area comes first in option 1, and the force comes first in
// options 2 and 3. The quotient 60/120 = 0,5 would turn into 2 if the boxes were swapped.
TEST(Abscherung, Ergebnisse)
{
    pruefe_faelle({
        {beruf, scherspannung, 1, {"1000", "0,5"}, "2000,00"},
        {beruf, scherspannung, 2, {"150", "2"}, "300,00"},
        {beruf, scherspannung, 3, {"600", "150"}, "4,00"},
        {beruf, scherspannung, 1, {"1000", "0"}, "keine Lösung"},
        {beruf, zul_scherspannung, 1, {"240", "3"}, "80,00"},
        {beruf, zul_scherspannung, 2, {"80", "3"}, "240,00"},
        {beruf, zul_scherspannung, 3, {"240", "80"}, "3,00"},
        {beruf, scherkraft, 1, {"0,5", "120"}, "60,00"},
        {beruf, scherkraft, 2, {"60", "120"}, "0,50"},
        {beruf, scherkraft, 3, {"60", "0,5"}, "120,00"},
        {beruf, scherkraft, 2, {"0", "0"}, undefiniert},
    });
}

// The fixed factor is 0,8, so 500 becomes 400 and 400/0,8 leads back to 500. An empty input stands
// for the row that the program fills itself. The last list of a row gives the box contents
// afterwards: the factor appears with six decimals, the typed number exactly as entered.
TEST(Abscherung, ScherfestigkeitMitFestemFaktor)
{
    pruefe_faelle({
        {beruf, scherfestigkeit, 1, {"", "500"}, "400,00", true, 2, 2, {}, {{1, "0,800000"}, {2, "500"}}},
        {beruf, scherfestigkeit, 2, {"400", ""}, "500,00", true, 2, 2, {}, {{1, "400"}, {2, "0,800000"}}},
        {beruf, scherfestigkeit, 1, {"", "-1"}, "-0,80"},
    });
}

TEST(Abscherung, FaktorzeileIstGesperrtUndGefuellt)
{
    Treiber t;
    // No option is clicked before these checks, so they cover the state right after opening: the
    // factor is already in its box and locked.
    ASSERT_TRUE(t.oeffne(beruf, scherfestigkeit));
    EXPECT_EQ(t.text(1), "0,800000");
    EXPECT_TRUE(t.fenster().parameterbox(1)->GetReadOnly());
    // The icon numbers differ between the locked row and the open one.
    EXPECT_EQ(t.fenster().parametericon(1)->GetIcon(), 101);
    EXPECT_EQ(t.fenster().parametericon(2)->GetIcon(), 102);
    // The filled factor alone is not a complete input, so no result may show yet.
    EXPECT_EQ(t.ergebnis(), "");
    // The factor moves to row 2. Row 1 must become writable and empty, or the old 0,800000 would
    // be taken for a shear strength the user had typed.
    t.option(2);
    EXPECT_FALSE(t.fenster().parameterbox(1)->GetReadOnly());
    EXPECT_EQ(t.text(1), "");
    EXPECT_TRUE(t.fenster().parameterbox(2)->GetReadOnly());
    EXPECT_EQ(t.text(2), "0,800000");
}

// Each row lists the eight captions from top to bottom and then the picture name. Two inputs fill
// rows 1 and 2, rows 3 to 7 must be empty, and row 8 names the result. From option to option the
// three quantities trade places, and the last number of the picture name follows the option.
TEST(Festigkeit, Ansichten)
{
    // With cast iron the word "rund" belongs to the result row only. The same quantity as an input
    // goes without it, which is why it is appended here and is not part of the shared constants.
    pruefe_ansichten({
        {beruf, streckdehnung, 1, {dLFy, Lo, "", "", "", "", "", ey}, "e_72_1"},
        {beruf, streckdehnung, 2, {ey, Lo, "", "", "", "", "", dLFy}, "e_72_2"},
        {beruf, streckdehnung, 3, {dLFy, ey, "", "", "", "", "", Lo}, "e_72_3"},
        {beruf, druckspannung, 1, {F_druck, S, "", "", "", "", "", sd}, "e_73_1"},
        {beruf, druckspannung, 2, {sd, S, "", "", "", "", "", F_druck}, "e_73_2"},
        {beruf, druckspannung, 3, {F_druck, sd, "", "", "", "", "", S}, "e_73_3"},
        {beruf, zaehe, 1, {sdF, v, "", "", "", "", "", sdzul}, "e_74_1"},
        {beruf, zaehe, 2, {sdzul, v, "", "", "", "", "", sdF}, "e_74_2"},
        {beruf, zaehe, 3, {sdF, sdzul, "", "", "", "", "", v}, "e_74_3"},
        {beruf, gusseisen, 1, {Rm, v, "", "", "", "", "", sdzul + " rund"}, "e_75_1"},
        {beruf, gusseisen, 2, {sdzul, v, "", "", "", "", "", Rm + " rund"}, "e_75_2"},
        {beruf, gusseisen, 3, {Rm, sdzul, "", "", "", "", "", "v - Sicherheitszahl rund"}, "e_75_3"},
        {beruf, druckkraft, 1, {sdzul, S, "", "", "", "", "", "Fzul - zulässige Druckkraft ( N )"}, "e_76_1"},
        {beruf, druckkraft, 2, {"Fzul - zulässige Druckkraft ( N )", S, "", "", "", "", "", sdzul}, "e_76_2"},
        {beruf, druckkraft, 3, {"Fzul - zulässige Druckkraft ( N )", sdzul, "", "", "", "", "", S}, "e_76_3"},
        {beruf,
         pressung,
         3,
         {F_druck, "p - Flächenpressung ( N/ m² )", "", "", "", "", "", "A - Berührungsfläche ( m² )"},
         "e_77_3"},
        {beruf,
         scherspannung,
         2,
         {"Ta - Scherspannung ( N/ m² )", S, "", "", "", "", "", "F - Scherkraft ( N )"},
         "e_78_2"},
        {beruf,
         zul_scherspannung,
         3,
         {"Re - Streckgrenze ( N/ m² )", "Tazul - zulässige Scherspannung ( N/ m² )", "", "", "", "", "", v},
         "e_79_3"},
        {beruf,
         scherkraft,
         1,
         {S, "Tazul - zulässige Scherspannung ( N/ m² )", "", "", "", "", "",
          "Fzul - zulässige Scherkraft ( N )"},
         "e_80_1"},
        {beruf,
         scherfestigkeit,
         2,
         {"TaB - Scherfestigkeit ( N/ m² )", "Faktor", "", "", "", "", "",
          "Rm - Zugfestigkeit ( N/ m² ) rund"},
         "e_81_2"},
    });
}

// GetText returns the plain letter that the Symbol font draws as Greek: D for Δ, e for ε, s for σ.
// A label in a row without such a letter has to be invisible, not just empty.
TEST(Festigkeit, GriechischeBuchstaben)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(beruf, streckdehnung));
    EXPECT_EQ(t.fenster().symbollabel(1)->GetText(), "D");
    EXPECT_FALSE(t.fenster().symbollabel(2)->GetVisible());
    EXPECT_EQ(t.fenster().symbollabel(8)->GetText(), "e");
    // In option 3 the strain moves from the result row to row 2, so one label must appear and the
    // other vanish.
    t.option(3);
    EXPECT_EQ(t.fenster().symbollabel(2)->GetText(), "e");
    EXPECT_FALSE(t.fenster().symbollabel(8)->GetVisible());

    Treiber u;
    ASSERT_TRUE(u.oeffne(beruf, druckkraft));
    // Option 1 has the σ in row 1. After the change the force stands there, so a label left
    // visible would put a stray σ in front of it.
    u.option(2);
    EXPECT_FALSE(u.fenster().symbollabel(1)->GetVisible());
    EXPECT_EQ(u.fenster().symbollabel(8)->GetText(), "s");
}

// Here the Greek letters are written as Unicode within the option text, unlike the Symbol font
// letters read from the row labels.
TEST(Festigkeit, Optionen)
{
    pruefe_optionen(beruf, streckdehnung, {"nach εy", "nach ΔLFy", "nach Lo"});
    pruefe_optionen(beruf, druckspannung, {"nach σd", "nach F", "nach S"});
    pruefe_optionen(beruf, zaehe, {"nach σdzul", "nach σdF", "nach v"});
    pruefe_optionen(beruf, gusseisen, {"nach σdzul", "nach Rm", "nach v"});
    pruefe_optionen(beruf, druckkraft, {"nach Fzul", "nach σdzul", "nach S"});
    pruefe_optionen(beruf, pressung, {"nach p", "nach F", "nach A"});
    pruefe_optionen(beruf, scherspannung, {"nach Ta", "nach F", "nach S"});
    pruefe_optionen(beruf, zul_scherspannung, {"nach Tazul", "nach Re", "nach v"});
    pruefe_optionen(beruf, scherkraft, {"nach Fzul", "nach S", "nach Tazul"});
    pruefe_optionen(beruf, scherfestigkeit, {"nach TaB", "nach Rm"});
}

// The two numbers are the count of options and of input rows. The shear strength formula has just
// two options, since its factor is fixed and cannot be solved for; its two rows include the locked
// one.
TEST(Festigkeit, FeindlicheEingaben)
{
    pruefe_feindliche_eingaben(beruf, streckdehnung, 3, 2);
    pruefe_feindliche_eingaben(beruf, druckspannung, 3, 2);
    pruefe_feindliche_eingaben(beruf, zaehe, 3, 2);
    pruefe_feindliche_eingaben(beruf, gusseisen, 3, 2);
    pruefe_feindliche_eingaben(beruf, druckkraft, 3, 2);
    pruefe_feindliche_eingaben(beruf, pressung, 3, 2);
    pruefe_feindliche_eingaben(beruf, scherspannung, 3, 2);
    pruefe_feindliche_eingaben(beruf, zul_scherspannung, 3, 2);
    pruefe_feindliche_eingaben(beruf, scherkraft, 3, 2);
    pruefe_feindliche_eingaben(beruf, scherfestigkeit, 2, 2);
}

// Captions with a Symbol-font letter are written once after a reset; plain captions on every run.
TEST(Festigkeit, BeschriftungNurNachReset)
{
    // One formula together with what its result caption should do on a later run.
    struct Fall
    {
        std::string name;
        // True if the next run overwrites a caption changed from outside. False goes with a result
        // row that has a Greek letter at option 1.
        bool neu_geschrieben;
    };
    // Each formula gets a fresh window, so the first run after opening is the one run that follows
    // a reset.
    for (const Fall& c : {Fall{druckspannung, false}, Fall{zaehe, false}, Fall{pressung, true},
                          Fall{scherspannung, true}, Fall{scherfestigkeit, true}}) {
        SCOPED_TRACE(c.name);
        Treiber t;
        ASSERT_TRUE(t.oeffne(beruf, c.name));
        const std::string vorher = t.beschriftung(8);
        // This first input uses up the run after the reset, in which both kinds of caption may be
        // written. Without it the foreign text could be overwritten in every case.
        t.tippe(2, "5");
        t.fenster().parameterlabel(8)->SetText("fremd");
        // A different value in the same box starts another run. Row 1 is still empty except for
        // the shear strength factor, so the captions must be rewritten even when there is not
        // enough input for a result.
        t.tippe(2, "0");
        EXPECT_EQ(t.beschriftung(8), c.neu_geschrieben ? vorher : "fremd");
    }
}
