// Doppler Effekt, driven through the main window as a user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tests pick a formula by these texts. The suffixes (hin) and (weg) name separate formulas
// whose ratios carry the opposite sign, so swapping two of them changes the expected numbers.
const std::string sender_hin = "Doppler Effekt - bewegter Sender (hin)";
const std::string sender_weg = "Doppler Effekt - bewegter Sender (weg)";
const std::string empfaenger_hin = "Doppler Effekt - bewegter Empfänger (hin)";
const std::string empfaenger_weg = "Doppler Effekt - bewegter Empfänger (weg)";
const std::string licht_hin = "Doppler Effekt - für Licht gilt (hin)";
const std::string licht_weg = "Doppler Effekt - für Licht gilt (weg)";

// Captions are compared as whole strings, so blanks count too: the two blanks before the unit in
// VS and VE are part of the expected text.
const std::string fE = "fE - vom Empfänger gemessene Frequenz ( Hz )";
const std::string fS = "fS - vom Sender abgestrahlte Frequenz ( Hz )";
const std::string VS = "VS - Geschwindigkeit des Senders  ( m/ s )";
const std::string VE = "VE - Geschwindigkeit des Empfängers  ( m/ s )";
const std::string v = "v - Geschwindigkeit zw. Sender und Empfänger ( m/ s )";
const std::string c = "c - Ausbreitungsgeschwindigkeit ( m/ s )";
const std::string bedingung = "Bedingung: v < c";

} // namespace

// With (hin) the relation is fE = fS / (1 - VS/c), with (weg) it is fE = fS / (1 + VS/c). Options
// 1 to 4 solve for fE, fS, VS and c, and the rows change their meaning with the option.
TEST(DopplerSender, Ergebnisse)
{
    // Option 1 gives 400 / (1 - 68/340) = 400 / 0,8 = 500, and options 2 to 4 turn the same
    // numbers round. A sender faster than c is not rejected: 1000 / (1 - 2) = -1000. VS = c, or
    // equal frequencies when c is sought, leaves a divisor of zero and gives "keine Lösung". An
    // empty row leaves the result empty.
    pruefe_faelle({
        {physik,
         sender_hin,
         1,
         {"400", "68", "340"},
         "500,00",
         true,
         2,
         2,
         {{1, fS}, {2, VS}, {3, c}, {8, fE}}},
        {physik, sender_hin, 2, {"500", "68", "340"}, "400,00", true, 2, 2, {{1, fE}, {8, fS}}},
        {physik, sender_hin, 3, {"400", "500", "340"}, "68,00", true, 2, 2, {{2, fE}, {8, VS}}},
        {physik, sender_hin, 4, {"68", "400", "500"}, "340,00", true, 2, 2, {{3, fE}, {8, c}}},
        {physik, sender_hin, 1, {"1000", "680", "340"}, "-1000,00"},
        {physik, sender_hin, 3, {"400", "400", "340"}, "0,00"},
        {physik, sender_hin, 1, {"400", "68", "0"}, "0,00"}, // 400 / -inf is a zero of negative sign
        {physik, sender_hin, 1, {"400", "340", "340"}, "keine Lösung"},
        {physik, sender_hin, 4, {"68", "500", "500"}, "keine Lösung"},
        {physik, sender_weg, 1, {"440", "34", "340"}, "400,00", true, 2, 2, {{1, fS}, {2, VS}, {8, fE}}},
        {physik, sender_weg, 2, {"400", "34", "340"}, "440,00"},
        {physik, sender_weg, 3, {"440", "400", "340"}, "34,00"},
        {physik, sender_weg, 4, {"34", "440", "400"}, "340,00"},
        {physik, sender_weg, 1, {"1000", "680", "340"}, "333,33"},
        {physik, sender_weg, 3, {"300", "400", "340"}, "-85,00"},
        {physik, sender_weg, 3, {"400", "400", "340"}, "0,00"},
        {physik, sender_weg, 1, {"440", "34", ""}, ""},
    });
}

// Here the moving receiver changes the factor, not the divisor: fE = fS * (1 + VE/c) for (hin) and
// fS * (1 - VE/c) for (weg).
TEST(DopplerEmpfaenger, Ergebnisse)
{
    // 1000 * (1 + 34/340) gives 1100. A measured frequency below the sent one yields a negative
    // speed, 340 * (900/1000 - 1) = -34. Solving for c divides by fE/fS - 1, so equal frequencies
    // have no solution. In the (weg) form, solving for fS fails at VE = c.
    pruefe_faelle({
        {physik,
         empfaenger_hin,
         1,
         {"1000", "34", "340"},
         "1100,00",
         true,
         2,
         2,
         {{1, fS}, {2, VE}, {3, c}, {8, fE}}},
        {physik, empfaenger_hin, 2, {"1100", "34", "340"}, "1000,00"},
        {physik,
         empfaenger_hin,
         3,
         {"1100", "1000", "340"},
         "34,00",
         true,
         2,
         2,
         {{1, fE}, {2, fS}, {8, VE}}},
        {physik, empfaenger_hin, 4, {"34", "1100", "1000"}, "340,00", true, 2, 2, {{3, fS}, {8, c}}},
        {physik, empfaenger_hin, 1, {"1000", "0", "340"}, "1000,00"},
        {physik, empfaenger_hin, 3, {"1000", "1000", "340"}, "0,00"},
        {physik, empfaenger_hin, 3, {"900", "1000", "340"}, "-34,00"},
        {physik, empfaenger_hin, 4, {"34", "1000", "1000"}, "keine Lösung"},
        {physik, empfaenger_weg, 1, {"1000", "34", "340"}, "900,00", true, 2, 2, {{2, VE}, {8, fE}}},
        {physik, empfaenger_weg, 2, {"900", "34", "340"}, "1000,00"},
        {physik, empfaenger_weg, 3, {"900", "1000", "340"}, "34,00"},
        {physik, empfaenger_weg, 4, {"34", "900", "1000"}, "340,00"},
        {physik, empfaenger_weg, 3, {"1000", "1000", "340"}, "0,00"},
        {physik, empfaenger_weg, 2, {"900", "340", "340"}, "keine Lösung"},
    });
}

// For light the factor is a root: fE = fS * sqrt((c + v) / (c - v)) for (hin), with the fraction
// inverted for (weg).
TEST(DopplerLicht, Ergebnisse)
{
    // sqrt((5 + 3) / (5 - 3)) = 2, hence 2000 from 1000. At v = c the (hin) form divides by zero
    // and reports "keine Lösung", while (weg) has the zero on top and gives 0,00. At v = 6 and c =
    // 5 the root is taken of -11, which is undefiniert. Solving (hin) for v clears the condition
    // in row 4, but (weg) keeps it.
    pruefe_faelle({
        {physik,
         licht_hin,
         1,
         {"1000", "3", "5"},
         "2000,00",
         true,
         2,
         2,
         {{1, fS}, {2, v}, {3, c}, {4, bedingung}, {8, fE}}},
        {physik, licht_hin, 2, {"2000", "3", "5"}, "1000,00", true, 2, 2, {{4, bedingung}}},
        {physik, licht_hin, 3, {"5", "2000", "1000"}, "3,00", true, 2, 2, {{1, c}, {4, ""}, {8, v}}},
        {physik, licht_hin, 4, {"3", "2000", "1000"}, "5,00", true, 2, 2, {{4, bedingung}, {8, c}}},
        {physik, licht_hin, 1, {"1", "1", "2"}, "1,73"},
        {physik, licht_hin, 1, {"1000", "0", "5"}, "1000,00"},
        {physik, licht_hin, 1, {"1000", "5", "5"}, "keine Lösung"},
        {physik, licht_hin, 1, {"1000", "6", "5"}, undefiniert},
        {physik, licht_weg, 1, {"1000", "3", "5"}, "500,00", true, 2, 2, {{4, bedingung}, {8, fE}}},
        {physik, licht_weg, 2, {"500", "3", "5"}, "1000,00"},
        {physik, licht_weg, 3, {"5", "500", "1000"}, "3,00", true, 2, 2, {{4, bedingung}, {8, v}}},
        {physik, licht_weg, 4, {"3", "500", "1000"}, "5,00"},
        {physik, licht_weg, 1, {"1", "1", "2"}, "0,58"},
        {physik, licht_weg, 1, {"1000", "5", "5"}, "0,00"},
        {physik, licht_weg, 3, {"5", "1000", "1000"}, "0,00"},
        {physik, licht_weg, 4, {"0", "500", "1000"}, "0,00"},
        {physik, licht_weg, 4, {"3", "1000", "1000"}, "keine Lösung"},
    });
}

// Row 4 holds only the condition v < c as a caption. It must not offer a box or an icon, since the
// formula takes three inputs.
TEST(DopplerLicht, HinweisOhneFeldUndOptionen)
{
    Treiber t;
    ASSERT_TRUE(bereite_vor(t, {physik, licht_hin, 1, {}, ""}));
    EXPECT_EQ(t.beschriftung(4), bedingung);
    EXPECT_FALSE(t.fenster().parameterbox(4)->GetVisible());
    EXPECT_FALSE(t.fenster().parametericon(4)->GetVisible());
    EXPECT_EQ(t.fenster().optionsbutton(3)->GetText(), "nach v");
    EXPECT_EQ(t.bild(), "p_106_1");
    // Solving for v removes the condition and changes the picture.
    t.option(3);
    EXPECT_EQ(t.beschriftung(4), "");
    EXPECT_EQ(t.bild(), "p_106_1_1");
    // The condition has to return here, so the caption is set afresh for each option chosen in
    // this test.
    t.option(4);
    EXPECT_EQ(t.beschriftung(4), bedingung);
}

// The number 4 matches the four computing options of each Doppler formula. An added option needs a
// higher number here.
TEST(DopplerFeindlicheEingaben, KeinAbsturzUndKeineNegativeNull)
{
    pruefe_feindliche_eingaben(physik, sender_hin, 4);
    pruefe_feindliche_eingaben(physik, sender_weg, 4);
    pruefe_feindliche_eingaben(physik, empfaenger_hin, 4);
    pruefe_feindliche_eingaben(physik, empfaenger_weg, 4);
    pruefe_feindliche_eingaben(physik, licht_hin, 4);
    pruefe_feindliche_eingaben(physik, licht_weg, 4);
}
