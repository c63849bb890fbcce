// Elektrizitätslehre - Wechselstrom, driven through the main window as a user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Tests voltage, apparent, active and reactive power for alternating current through the main
// window. Tables compare results, and some cases add expected captions or the text left in an
// input box; direct checks then cover symbols, images and the angle hint. Active power is run
// under two subjects with one table, so both entries have to behave alike. Angles are entered and
// shown in degrees, and the exact cases at 90° and 180° decide whether a later division finds a
// true zero.
const std::string spannung = "Elektrizitätslehre - Wechselstrom - elektrische Spannung";
const std::string schein = "Elektrizitätslehre - Wechselstrom - Scheinleistung";
const std::string wirk = "Elektrizitätslehre - Wechselstrom - Wirkleistung";
const std::string blind = "Elektrizitätslehre - Wechselstrom - Blindleistung";
const std::string wirk_beruf = "Elektrotechnik - Leistung - Wechselstrom";

const std::string u_eff = "U - Spannung Effektivwert ( V )";
const std::string i_eff = "I - Stromstärke Effektivwert ( A )";
// The leading blanks leave room for the Greek letter, which sits in a separate symbol label.
const std::string alpha = "   - Phasenverschiebungswinkel ( ° Grad )";
// The hint is shown in the label of row 4, which has no input in these formulas. Options that take
// the angle as input use this text; the option that solves for it uses the next one.
const std::string hinweis_parameter = "Parameter  Winkel wird von Grad in Bogenmaß umgerechnet !";
const std::string hinweis_ergebnis = "Ergebnis  Winkel wird von Bogenmaß in Grad umgerechnet !";

} // namespace

// The effective value is the peak divided by the square root of 2, so 1 gives 0,71 and, the other
// way, 230 gives 325,27. Apparent power is U * I, and the remaining options divide by the known
// factor.
TEST(Wechselstrom, SpannungUndScheinleistung)
{
    // After the two decimal settings, for result and input, come captions by row number and then
    // the expected box contents. The input setting affects the value: 2,55 / 1,41421 is 1,803 and
    // shows 1,80, while three decimals keep 2,555 and give 1,81. An input in exponent form isn't
    // cut that way, otherwise 1e-9 would become 0 and could not give 7,071068e-010. A missing
    // current leaves the result empty, whereas a current of 0 as divisor expects "keine Lösung".
    pruefe_faelle({
        {physik,
         spannung,
         1,
         {"1"},
         "0,71",
         true,
         2,
         2,
         {{8, u_eff}, {1, "û - Spannung Scheitelwert ( V )"}}},
        {physik,
         spannung,
         2,
         {"230"},
         "325,27",
         true,
         2,
         2,
         {{1, u_eff}, {8, "û - Spannung Scheitelwert ( V )"}}},
        // the box is cut (not rounded) to 2,55 before the recalculation reads it
        {physik, spannung, 1, {"2,555"}, "1,80", true, 2, 2, {}, {{1, "2,55"}}},
        {physik, spannung, 1, {"2,555"}, "1,80", true, 2, 2, {}, {{1, "2,55"}}, Eingabeweg::wie_verlauf},
        {physik, spannung, 1, {"2,555"}, "1,81", true, 2, 3, {}, {{1, "2,555"}}},
        {physik, spannung, 1, {"0"}, "0,00"},
        {physik, spannung, 1, {"1e-9"}, "7,071068e-010"},
        {physik, spannung, 1, {"1e+11"}, "7,071068e+010"},
        {physik, spannung, 2, {"-1"}, "-1,41"},
        {physik,
         schein,
         1,
         {"230", "2"},
         "460,00",
         true,
         2,
         2,
         {{8, "S - Scheinleistung ( VA )"}, {1, u_eff}, {2, i_eff}}},
        {physik,
         schein,
         2,
         {"460", "2"},
         "230,00",
         true,
         2,
         2,
         {{1, "S - Scheinleistung ( VA )"}, {8, u_eff}}},
        {physik, schein, 3, {"100", "230"}, "0,43", true, 2, 2, {{2, u_eff}, {8, i_eff}}},
        {physik, schein, 2, {"460", "0"}, "keine Lösung"},
        {physik, schein, 1, {"1e+5", "1e+5"}, "1,000000e+010"},
        {physik, schein, 3, {"100", ""}, ""},
    });
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, spannung));
    // The circumflex is part of the button text here, unlike Greek letters, which need a symbol
    // label.
    EXPECT_EQ(t.fenster().optionsbutton(2)->GetText(), "nach û");
}

TEST(Wechselstrom, Wirkleistung)
{
    // The formula is offered under two subjects with different names; running identical cases for
    // both catches a change made to only one of them.
    for (const auto& [fach, name] : {std::pair{physik, wirk}, std::pair{beruf, wirk_beruf}}) {
        // P is U * I * cos of the angle: 10 * 2 * 0,5 = 10,00 at 60°, and the same at -60° because
        // cosine is even. The exact zero at 90° matters most when dividing: a plain binary cosine
        // is about 6e-17, so option 2 would show a value near 8e+16 instead of "keine Lösung". For
        // the angle, 55,2 / (230 * 0,24) must count as 1 and give 0,00, but 55,3 is a real
        // overshoot, so the tolerance must stay far below 0,002. Here 0 / 0 expects "keine
        // Lösung", not undefiniert as in option 3.
        pruefe_faelle({
            {fach,
             name,
             1,
             {"10", "2", "0"},
             "20,00",
             true,
             2,
             2,
             {{8, "P - Wirkleistung ( W )"}, {1, u_eff}, {2, i_eff}, {3, alpha}, {4, hinweis_parameter}}},
            {fach, name, 1, {"10", "2", "60"}, "10,00"},
            {fach, name, 1, {"10", "2", "-60"}, "10,00"},
            // cos 90° is exactly 0
            {fach, name, 1, {"230", "2", "90"}, "0,00"},
            {fach,
             name,
             2,
             {"10", "2", "60"},
             "10,00",
             true,
             2,
             2,
             {{1, "P - Wirkleistung ( W )"}, {8, u_eff}, {4, hinweis_parameter}}},
            {fach, name, 2, {"10", "2", "90"}, "keine Lösung"},
            {fach, name, 2, {"10", "0", "60"}, "keine Lösung"},
            {fach, name, 3, {"10", "10", "60"}, "2,00", true, 2, 2, {{2, u_eff}, {8, i_eff}}},
            {fach, name, 3, {"0", "0", "60"}, undefiniert},
            {fach,
             name,
             4,
             {"10", "10", "2"},
             "60,00",
             true,
             2,
             2,
             {{1, "P - Wirkleistung ( W )"}, {2, u_eff}, {3, i_eff}, {8, alpha}, {4, hinweis_ergebnis}}},
            {fach, name, 4, {"20", "10", "2"}, "0,00"},
            {fach, name, 4, {"0", "10", "2"}, "90,00"},
            {fach, name, 4, {"-20", "10", "2"}, "180,00"},
            // P / (U I) is 1 in decimals, a unit of the last place above 1 in binary
            {fach, name, 4, {"55,2", "230", "0,24"}, "0,00"},
            {fach, name, 4, {"55,3", "230", "0,24"}, "keine Lösung"},
            // arc cosine outside [-1, 1] or undefined gives 0
            {fach, name, 4, {"30", "10", "2"}, "keine Lösung"},
            {fach, name, 4, {"30", "0", "2"}, "keine Lösung"},
            {fach, name, 4, {"0", "0", "2"}, "keine Lösung"},
        });
    }
    Treiber t;
    ASSERT_TRUE(t.oeffne(beruf, wirk_beruf));
    // GetText returns the plain letter a stored for the angle symbol, both beside the option and
    // in row 3, where the angle is an input.
    EXPECT_EQ(t.fenster().optionssymbol(4)->GetText(), "a");
    EXPECT_EQ(t.fenster().symbollabel(3)->GetText(), "a");
    EXPECT_EQ(t.bild(), "p_173_1");
    t.option(4);
    EXPECT_EQ(t.bild(), "p_173_1_1");
    // Solving for the angle moves its symbol to the result row, together with the caption.
    EXPECT_EQ(t.fenster().symbollabel(8)->GetText(), "a");
    // Row 4 shows the conversion hint as text only, so its box must be hidden or it would look
    // like a fourth input.
    EXPECT_FALSE(t.fenster().parameterbox(4)->GetVisible());
}

// Reactive power uses the sine instead, so the sign of the angle carries over: 30° gives 10,00 and
// -30° gives -10,00. The angle that option 4 returns lies between -90 and 90, while the active
// power cases run from 0 to 180.
TEST(Wechselstrom, Blindleistung)
{
    // An exact sine of 0 makes option 2 divide by 0: 10 over it expects "keine Lösung", 0 over it
    // undefiniert. Rounding at the edge has to work on both sides, as 55,2 and -55,2 over 230 *
    // 0,24 must reach 90,00 and -90,00 although the quotient can lie slightly beyond 1 in binary.
    pruefe_faelle({
        {physik,
         blind,
         1,
         {"10", "2", "30"},
         "10,00",
         true,
         2,
         2,
         {{8, "Q - Blindleistung ( var )"}, {1, u_eff}, {2, i_eff}, {3, alpha}, {4, hinweis_parameter}}},
        {physik, blind, 1, {"10", "2", "0"}, "0,00"},
        {physik, blind, 1, {"10", "2", "90"}, "20,00"},
        {physik, blind, 1, {"10", "2", "-30"}, "-10,00"},
        // sin 180° is exactly 0
        {physik, blind, 1, {"10", "2", "180"}, "0,00"},
        {physik,
         blind,
         2,
         {"10", "2", "30"},
         "10,00",
         true,
         2,
         2,
         {{1, "Q - Blindleistung ( var )"}, {8, u_eff}}},
        {physik, blind, 2, {"10", "2", "0"}, "keine Lösung"},
        {physik, blind, 2, {"0", "2", "0"}, undefiniert},
        {physik, blind, 3, {"10", "10", "30"}, "2,00", true, 2, 2, {{8, i_eff}}},
        {physik, blind, 4, {"10", "10", "2"}, "30,00", true, 2, 2, {{8, alpha}, {4, hinweis_ergebnis}}},
        {physik, blind, 4, {"20", "10", "2"}, "90,00"},
        {physik, blind, 4, {"-20", "10", "2"}, "-90,00"},
        {physik, blind, 4, {"0", "10", "2"}, "0,00"},
        {physik, blind, 4, {"55,2", "230", "0,24"}, "90,00"},
        {physik, blind, 4, {"-55,2", "230", "0,24"}, "-90,00"},
        {physik, blind, 4, {"55,3", "230", "0,24"}, "keine Lösung"},
        // arc sine outside [-1, 1] or undefined gives 0
        {physik, blind, 4, {"30", "10", "2"}, "keine Lösung"},
        {physik, blind, 4, {"10", "0", "2"}, "keine Lösung"},
    });
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, blind));
    // written once after the reset: typing leaves the hint as it stands
    t.fenster().parameterlabel(4)->SetText("x");
    // Typing recalculates but must leave the planted x in place, so the hint isn't among the texts
    // refreshed on input.
    t.tippe(1, "5");
    EXPECT_EQ(t.beschriftung(4), "x");
    // Choosing an option does write the hint again, and option 4 needs the wording for an angle in
    // the result.
    t.option(4);
    EXPECT_EQ(t.beschriftung(4), hinweis_ergebnis);
}
