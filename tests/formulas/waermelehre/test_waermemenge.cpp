// Wärmelehre: Wärmemenge, Wärmekapazität, Verbrennungswärme, Wärmequellen, Wirkungsgrad und Thermodynamik,
// driven through the main window as a user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"
#include "tests/formulas/waermelehre/ansicht.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Paths by which the driver opens a formula within its subject. The _beruf names lead to the same
// calculations in another subject, which is why the tests expect equal results for equal inputs
// there.
const std::string waermemenge = "Wärmelehre - Wärmemenge";
const std::string waermemenge_beruf = "Metallbau - Wärmetechnik - Wärmemenge bei Temperaturänderung";
const std::string kapazitaet_temperatur = "Wärmelehre - Wärmekapazität (Temperatur)";
const std::string kapazitaet_masse = "Wärmelehre - Wärmekapazität (Masse)";
const std::string verbrennung_masse = "Wärmelehre - Verbrennungswärme (Masse)";
const std::string verbrennung_masse_beruf =
    "Metallbau - Wärmetechnik - Verbrennungswärme fester & flüssiger Brennstoffe";
const std::string verbrennung_volumen = "Wärmelehre - Verbrennungswärme (Volumen)";
const std::string verbrennung_volumen_beruf = "Metallbau - Wärmetechnik - Verbrennungswärme von Gasen";
const std::string waermequellen = "Wärmelehre - Leistung von Wärmequellen";
const std::string wirkungsgrad = "Wärmelehre - thermischer Wirkungsgrad";
const std::string hauptsatz = "Wärmelehre - Thermodynamik - 1.Hauptsatz";
const std::string energie = "Wärmelehre - Thermodynamik - Energie";
const std::string energie_temperatur = "Wärmelehre - Thermodynamik - Energie (Temperatur)";
// Has the same rows and, for option 3, the same picture as energie_temperatur, but is opened under
// its own path.
const std::string kalorisch = "Wärmelehre - Thermodynamik - kalorische Gleichung";
const std::string volumenarbeit = "Wärmelehre - Thermodynamik - Volumenarbeit";
const std::string enthalpie_volumen = "Wärmelehre - Thermodynamik - Enthalpie (Volumen)";
const std::string enthalpie_temperatur = "Wärmelehre - Thermodynamik - Enthalpie (Temperatur)";

// Captions as the rows show them; a Greek caption has two blanks in front for its letter.
const std::string Q = "Q - Wärme (Wärmemenge) ( J )";
// The captions are shared by several formulas and compared as whole strings, so one changed blank
// or unit fails each view that uses it.
const std::string c = "c - spezifische Wärmekapazität ( J/ kg*K )";
const std::string m = "m - Masse ( kg )";
// The letter itself is not part of this text, since a separate label draws it in the Symbol font;
// the view table gives it as "J", which that font shows as ϑ.
const std::string theta = "   - Temperaturänderung ( K )";
const std::string Cth = "Cth - Wärmekapazität (Wärmeinhalt) ( J/ K )";
// The heating value has two captions: per kilogram when the fuel is given by mass, per cubic metre
// when it is given by volume.
const std::string H_masse = "H - Heizwert ( J/ kg )";
const std::string H_volumen = "H - Heizwert ( J/ m³ )";
const std::string Vn = "Vn - Volumen im Normalzustand ( m³ )";
const std::string Pht = "Pht - Leistung von Wärmequellen ( W )";
const std::string t_s = "t - Zeit ( s )";
const std::string Qab = "Qab - abgegebene (nutzbare) Wärme ( J )";
const std::string Qzu = "Qzu - zugeführte (aufgewandte) Wärme ( J )";
// Carries no unit, being the ratio of two heats. Its letter is "h" in the Symbol font, shown as η.
const std::string eta = "   - Thermischer Wirkungsgrad";
const std::string U = "U - innere Energie ( J )";
// The first law shows this shorter caption, while the heat quantity, heat capacity and combustion
// formulas use the longer Q above.
const std::string Q_waerme = "Q - Wärme ( J )";
const std::string W = "W - Arbeit ( J )";
const std::string N = "N - Anzahl der Teilchen";
const std::string EK = "EK - mittlere kinetische Energie der Teilchen ( J )";
const std::string cv = "cv - Wärmekapazität des Gases (Volumen konstant) ( J/ kg*K )";
// The abbreviation "d.Gases" has to stay although the cv caption spells it out, because the
// comparison is literal.
const std::string cp = "cp - Wärmekapazität d.Gases (Druck konstant) ( J/ kg*K )";
const std::string T = "T - Temperatur ( K )";
const std::string W_vol = "W - Volumenarbeit ( J )";
const std::string p = "p - Druck ( Pa )";
const std::string V = "V - Volumen ( m³ )";
const std::string H = "H - Enthalpie (Wärmeinhalt) ( J )";

} // namespace

// Q = c * m * ΔT, solved for each quantity in turn. Inputs stand in row order with a decimal
// comma: option 1 takes c, m and the temperature difference, 4190 * 2.5 * 20 = 209500. The other
// options feed that result back with two of the factors and must return the third.
TEST(Waermemenge, Ergebnisse)
{
    // A nonzero number divided by zero gives "keine Lösung" whatever its sign, zero divided by
    // zero gives undefiniert. Option 4 reaches both through m = 0, since it divides Q by c * m.
    // The product 4190 * 1000 * 5000 = 2.095e10 is too large for the fixed form and appears with
    // an exponent.
    pruefe_faelle({
        {physik, waermemenge, 1, {"4190", "2,5", "20"}, "209500,00"},
        {physik, waermemenge, 2, {"209500", "2,5", "20"}, "4190,00"},
        {physik, waermemenge, 3, {"209500", "4190", "20"}, "2,50"},
        {physik, waermemenge, 4, {"209500", "4190", "2,5"}, "20,00"},
        {physik, waermemenge, 3, {"1000", "3", "7"}, "47,62"}, // rounded by the formatting, not cut
        {physik, waermemenge, 1, {"4190", "1000", "5000"}, "2,095000e+010"},
        {physik, waermemenge, 1, {"4190", "2,5", "0"}, "0,00"},
        {physik, waermemenge, 4, {"1000", "4190", "0"}, "keine Lösung"},
        {physik, waermemenge, 4, {"-1000", "4190", "0"}, "keine Lösung"},
        {physik, waermemenge, 4, {"0", "4190", "0"}, undefiniert},
        {physik, waermemenge, 1, {"4190", "2,5"}, ""}, // row 3 empty: no result
        {beruf, waermemenge_beruf, 1, {"4190", "2,5", "20"}, "209500,00"},
        {beruf, waermemenge_beruf, 2, {"209500", "2,5", "20"}, "4190,00"},
        {beruf, waermemenge_beruf, 4, {"209500", "4190", "2,5"}, "20,00"},
    });
}

// Covers two formulas for the same quantity: Cth = Q / ΔT, with 1000 / 20 = 50, and Cth = c * m,
// with 4190 * 2.5 = 10475.
TEST(Waermekapazitaet, Ergebnisse)
{
    // Negative heat is accepted and keeps its sign, -1000 / 20 = -50. The tiny quotient 1 /
    // 300000000 is shown as 3,333333e-009 and not as 0,00, so a very small result stays
    // distinguishable from zero.
    pruefe_faelle({
        {physik, kapazitaet_temperatur, 1, {"1000", "20"}, "50,00"},
        {physik, kapazitaet_temperatur, 1, {"100", "3"}, "33,33"},
        {physik, kapazitaet_temperatur, 2, {"418,68", "2,5"}, "1046,70"},
        {physik, kapazitaet_temperatur, 3, {"1000", "50"}, "20,00"},
        {physik, kapazitaet_temperatur, 1, {"0", "20"}, "0,00"},
        {physik, kapazitaet_temperatur, 1, {"-1000", "20"}, "-50,00"},
        {physik, kapazitaet_temperatur, 2, {"1000000", "100000"}, "1,000000e+011"},
        {physik, kapazitaet_temperatur, 1, {"1000"}, ""},
        {physik, kapazitaet_masse, 1, {"4190", "2,5"}, "10475,00"},
        {physik, kapazitaet_masse, 1, {"4190", "0"}, "0,00"},
        {physik, kapazitaet_masse, 1, {"100000", "200000"}, "2,000000e+010"},
        {physik, kapazitaet_masse, 2, {"10475", "2,5"}, "4190,00"},
        {physik, kapazitaet_masse, 3, {"10475", "4190"}, "2,50"},
        {physik, kapazitaet_masse, 3, {"1000", "3"}, "333,33"},
        {physik, kapazitaet_masse, 3, {"1", "300000000"}, "3,333333e-009"},
        {physik, kapazitaet_masse, 2, {"1", "0"}, "keine Lösung"},
    });
}

// Q = H * m for fuels by mass and Q = H * Vn for fuels by volume. 42700000 * 2 = 85400000 stays in
// the fixed form, 42700000 * 300 = 1.281e10 does not.
TEST(Verbrennungswaerme, Ergebnisse)
{
    // 100 / 30000000 is about 3.3e-6 and shows as 0,00, unlike the 3.3e-9 in the heat capacity
    // test. The change to the exponent form for small results lies between the two.
    pruefe_faelle({
        {physik, verbrennung_masse, 1, {"42700000", "2"}, "85400000,00"},
        {physik, verbrennung_masse, 1, {"42700000", "300"}, "1,281000e+010"},
        {physik, verbrennung_masse, 2, {"85400000", "2"}, "42700000,00"},
        {physik, verbrennung_masse, 2, {"1", "3"}, "0,33"},
        {physik, verbrennung_masse, 3, {"85400000", "42700000"}, "2,00"},
        {physik, verbrennung_masse, 3, {"100", "30000000"}, "0,00"},
        {physik, verbrennung_masse, 3, {"0", "0"}, undefiniert},
        {beruf, verbrennung_masse_beruf, 1, {"42700000", "2"}, "85400000,00"},
        {beruf, verbrennung_masse_beruf, 3, {"85400000", "42700000"}, "2,00"},
        {physik, verbrennung_volumen, 1, {"35900000", "2,5"}, "89750000,00"},
        {physik, verbrennung_volumen, 1, {"2,5", "4"}, "10,00"},
        {physik, verbrennung_volumen, 2, {"89750000", "2,5"}, "35900000,00"},
        {physik, verbrennung_volumen, 3, {"89750000", "35900000"}, "2,50"},
        {physik, verbrennung_volumen, 3, {"1", "3"}, "0,33"},
        {physik, verbrennung_volumen, 1, {"35900000", "0"}, "0,00"},
        {physik, verbrennung_volumen, 1, {"35900000", "300"}, "1,077000e+010"},
        {physik, verbrennung_volumen, 2, {"1", "0"}, "keine Lösung"},
        {beruf, verbrennung_volumen_beruf, 2, {"89750000", "2,5"}, "35900000,00"},
        {beruf, verbrennung_volumen_beruf, 3, {"1", "3"}, "0,33"},
    });
}

// Pht = Qab / t, so 3600000 J in 1800 s give 2000 W. Option 2 multiplies power and time, option 3
// divides heat by power.
TEST(LeistungVonWaermequellen, Ergebnisse)
{
    // Options 1 and 3 both divide row 1 by row 2, so 1000 and 3 give 333,33 in either; only the
    // quantity in row 2 differs. 0.01 / 3600 is about 2.8e-6 and rounds to 0,00.
    pruefe_faelle({
        {physik, waermequellen, 1, {"3600000", "1800"}, "2000,00"},
        {physik, waermequellen, 1, {"1000", "3"}, "333,33"},
        {physik, waermequellen, 2, {"2000", "1800"}, "3600000,00"},
        {physik, waermequellen, 2, {"1,5", "60"}, "90,00"},
        {physik, waermequellen, 3, {"3600000", "2000"}, "1800,00"},
        {physik, waermequellen, 3, {"1000", "3"}, "333,33"},
        {physik, waermequellen, 1, {"0,01", "3600"}, "0,00"},
        {physik, waermequellen, 2, {"2000000", "86400"}, "1,728000e+011"},
        {physik, waermequellen, 1, {"1", "0"}, "keine Lösung"},
    });
}

// The efficiency is Qab / Qzu, typed and shown as a ratio: 300 / 1000 = 0,30. Option 2 multiplies
// Qzu by it, option 3 divides Qab by it, 700 / 0.35 = 2000.
TEST(ThermischerWirkungsgrad, Ergebnisse)
{
    // Two rows show rounding up at the second decimal: 2400 / 9000 = 0.2667 becomes 0,27 and
    // 1500.5 / 4000 = 0.375125 becomes 0,38. A ratio above 1 is calculated like any other number,
    // 35 * 2000 = 70000.
    pruefe_faelle({
        {physik, wirkungsgrad, 1, {"300", "1000"}, "0,30"},
        {physik, wirkungsgrad, 1, {"2400", "9000"}, "0,27"},
        {physik, wirkungsgrad, 1, {"1500,5", "4000"}, "0,38"},
        {physik, wirkungsgrad, 2, {"0,35", "2000"}, "700,00"},
        {physik, wirkungsgrad, 2, {"0,28", "12500,5"}, "3500,14"},
        {physik, wirkungsgrad, 3, {"700", "0,35"}, "2000,00"},
        {physik, wirkungsgrad, 3, {"1234", "0,4"}, "3085,00"},
        {physik, wirkungsgrad, 1, {"0", "1000"}, "0,00"},
        {physik, wirkungsgrad, 1, {"1", "1000000000"}, "1,000000e-009"},
        {physik, wirkungsgrad, 2, {"35", "2000"}, "70000,00"}, // a percentage typed for the ratio
        {physik, wirkungsgrad, 3, {"700", "0"}, "keine Lösung"},
        {physik, wirkungsgrad, 3, {"-700", "0"}, "keine Lösung"},
        {physik, wirkungsgrad, 1, {"0", "0"}, undefiniert},
        {physik, wirkungsgrad, 1, {"300"}, ""},
    });
}

// Two formulas: U = Q + W and U = N * EK. The first only adds and subtracts, so two zeros give
// 0,00 there, whereas the second divides in options 2 and 3 and can end in "keine Lösung".
TEST(Thermodynamik, Ergebnisse)
{
    // The long numbers mark where the fixed form ends. 9999999999 is still fixed, one more
    // switches to an exponent. Below zero the limit lies further out: -14294967295 is fixed, one
    // less is not. Near zero, a magnitude of 1e-08 is still fixed and shows as 0,00, while 5e-09
    // gets an exponent. A change to the number formatting has to keep each of these borders.
    pruefe_faelle({
        {physik, hauptsatz, 1, {"500", "250"}, "750,00"},
        {physik, hauptsatz, 1, {"2,5", "0,75"}, "3,25"},
        {physik, hauptsatz, 2, {"750", "250"}, "500,00"},
        {physik, hauptsatz, 2, {"100", "250"}, "-150,00"},
        {physik, hauptsatz, 3, {"750", "500"}, "250,00"},
        {physik, hauptsatz, 3, {"0", "0"}, "0,00"},
        {physik, hauptsatz, 1, {"9999999999", "1"}, "1,000000e+010"},
        {physik, hauptsatz, 1, {"9999999999", "0"}, "9999999999,00"},
        {physik, hauptsatz, 2, {"-14294967295", "0"}, "-14294967295,00"},
        {physik, hauptsatz, 2, {"-14294967295", "1"}, "-1,429497e+010"},
        {physik, hauptsatz, 2, {"0", "1e-08"}, "0,00"}, // -1e-08: all digits zero, no minus sign
        {physik, hauptsatz, 2, {"0", "5e-09"}, "-5,000000e-009"},
        {physik, hauptsatz, 1, {"500"}, ""},
        {physik, energie, 1, {"4", "2,5"}, "10,00"},
        {physik, energie, 1, {"3", "0,5"}, "1,50"},
        {physik, energie, 2, {"10", "2,5"}, "4,00"},
        {physik, energie, 2, {"10", "4"}, "2,50"}, // a count of particles, unrounded
        {physik, energie, 3, {"10", "4"}, "2,50"},
        {physik, energie, 3, {"1", "3"}, "0,33"},
        {physik, energie, 2, {"0,01", "999"}, "0,00"},
        {physik, energie, 1, {"9999999", "9999"}, "9,998999e+010"},
        {physik, energie, 3, {"1", "0"}, "keine Lösung"},
    });
}

// U = cv * m * T; options 2 to 4 divide U by the product of the two known factors, as in 500 /
// (718 * 2) = 0.348, shown as 0,35. The kalorisch path gets one row per option to show that it
// calculates the same way.
TEST(InnereEnergieTemperatur, Ergebnisse)
{
    // One row leaves the middle input empty while the last is filled: the result must stay blank,
    // so each input row counts and not just the final one. Option 3 with U = 0 and cv = 0 computes
    // 0 / (0 * 2), hence undefiniert.
    pruefe_faelle({
        {physik, energie_temperatur, 1, {"700", "0,5", "2"}, "700,00"},
        {physik, energie_temperatur, 2, {"700", "0,5", "2"}, "700,00"},
        {physik, energie_temperatur, 2, {"100", "3", "1"}, "33,33"},
        {physik, energie_temperatur, 3, {"700", "700", "2"}, "0,50"},
        {physik, energie_temperatur, 4, {"700", "700", "0,5"}, "2,00"},
        {physik, energie_temperatur, 4, {"500", "718", "2"}, "0,35"},
        {physik, energie_temperatur, 4, {"500", "", "2"}, ""},
        {physik, energie_temperatur, 3, {"0", "0", "2"}, undefiniert},
        {physik, kalorisch, 1, {"700", "0,5", "2"}, "700,00"},
        {physik, kalorisch, 2, {"100", "3", "1"}, "33,33"},
        {physik, kalorisch, 3, {"700", "700", "2"}, "0,50"},
        {physik, kalorisch, 4, {"500", "718", "2"}, "0,35"},
    });
}

// W = -p * V, and the minus sign goes along into each option: -(250 * 2) = -500, -(-500) / 2 =
// 250, and -1.5 / -0.7 = 2.142857, shown as 2,14.
TEST(Volumenarbeit, Ergebnisse)
{
    // Option 3 has the pressure in row 2, so the zero typed there is the divisor. Two negative
    // factors are allowed to cancel out; the sign of an input is not restricted.
    pruefe_faelle({
        {physik, volumenarbeit, 1, {"250", "2"}, "-500,00"},
        {physik, volumenarbeit, 2, {"-500", "2"}, "250,00"},
        {physik, volumenarbeit, 2, {"500", "2"}, "-250,00"},
        {physik, volumenarbeit, 3, {"-500", "250"}, "2,00"},
        {physik, volumenarbeit, 3, {"1,5", "-0,7"}, "2,14"},
        {physik, volumenarbeit, 1, {"0", "5"}, "0,00"}, // the negated zero shows no minus sign
        {physik, volumenarbeit, 2, {"0", "5"}, "0,00"},
        {physik, volumenarbeit, 3, {"1", "0"}, "keine Lösung"},
        {physik, volumenarbeit, 3, {"-500"}, ""},
    });
}

// Two formulas: H = U + p * V and H = cp * m * T. In the first, options 3 and 4 subtract before
// they divide, (2500 - 1500) / 0.5 = 2000. Equal H and U therefore give 0,00, and with p = 0 as
// well the result is 0 / 0, undefiniert.
TEST(Enthalpie, Ergebnisse)
{
    // One input set appears twice with option 3 of enthalpie_temperatur: 1000 / (1005 * 300) is
    // about 0.0033, which shows as 0,00 by default and as 0,0033 when the trailing 4 asks for four
    // decimals.
    pruefe_faelle({
        {physik, enthalpie_volumen, 1, {"1500", "2000", "0,5"}, "2500,00"},
        {physik, enthalpie_volumen, 2, {"2500", "2000", "0,5"}, "1500,00"},
        {physik, enthalpie_volumen, 2, {"500", "2000", "0,5"}, "-500,00"},
        {physik, enthalpie_volumen, 3, {"2500", "1500", "0,5"}, "2000,00"},
        {physik, enthalpie_volumen, 3, {"2500", "2500", "0,5"}, "0,00"},
        {physik, enthalpie_volumen, 4, {"2500", "1500", "2000"}, "0,50"},
        {physik, enthalpie_volumen, 1, {"0", "100000", "100000"}, "1,000000e+010"},
        {physik, enthalpie_volumen, 3, {"2500", "1500"}, ""},
        {physik, enthalpie_volumen, 4, {"2500", "2500", "0"}, undefiniert},
        {physik, enthalpie_temperatur, 1, {"1005", "2", "300"}, "603000,00"},
        {physik, enthalpie_temperatur, 1, {"1005", "1,2", "293,15"}, "353538,90"},
        {physik, enthalpie_temperatur, 1, {"1005", "1000", "10000"}, "1,005000e+010"},
        {physik, enthalpie_temperatur, 2, {"603000", "2", "300"}, "1005,00"},
        {physik, enthalpie_temperatur, 3, {"603000", "1005", "300"}, "2,00"},
        {physik, enthalpie_temperatur, 3, {"1000", "1005", "300"}, "0,00"},
        {physik, enthalpie_temperatur, 3, {"1000", "1005", "300"}, "0,0033", true, 4},
        {physik, enthalpie_temperatur, 4, {"603000", "1005", "2"}, "300,00"},
        {physik, enthalpie_temperatur, 2, {"603000", "2"}, ""},
    });
}

// The two numbers after true are the decimals for the result and for the inputs; the map near the
// end holds the text that must be left in a row. With two input decimals 3,14159 is shortened to
// 3,14 in the row itself, and multiplying by 1 makes the effect visible in the result too.
TEST(Waermelehre1, EingabenWerdenAufDieKommastellenGekuerzt)
{
    // With zero input decimals the way of entry matters. Text set as a whole keeps the part before
    // the comma, 3, while typing loses just the comma and the digits run together to 314159.
    // Exponent input is exempt: 1,2e-05 stays whole despite a limit of two and gives 0,000012 with
    // six result decimals.
    pruefe_faelle({
        {physik, kapazitaet_masse, 1, {"3,14159", "1"}, "3,14159", true, 5, 5, {}, {{1, "3,14159"}}},
        {physik, kapazitaet_masse, 1, {"3,14159", "1"}, "3,14", true, 2, 2, {}, {{1, "3,14"}}},
        // With no input decimals a typed comma goes at once: the whole text is set, as the history does.
        {physik,
         kapazitaet_masse,
         1,
         {"3,14159", "1"},
         "3",
         true,
         0,
         0,
         {},
         {{1, "3"}},
         Eingabeweg::wie_verlauf},
        {physik, kapazitaet_masse, 1, {"3,14159", "1"}, "314159", true, 0, 0, {}, {{1, "314159"}}},
        {physik, kapazitaet_masse, 1, {"1,2e-05", "1"}, "0,000012", true, 6, 2, {}, {{1, "1,2e-05"}}},
    });
}

// Each entry lists the captions in row order with the result last, and the map says which row
// carries a letter. For waermemenge the temperature difference is the third input in options 1 to
// 3, key 3, and becomes the result in option 4, key 8. Formulas with Latin captions only have an
// empty map, so a visible letter is a failure.
TEST(Waermelehre1, BeschriftungenBuchstabenUndBilder)
{
    const std::string x = "";
    // Picture ids cannot be derived from the option number. Products use an extra _1_1 for option
    // 2, so option 3 of waermemenge has p_116_2, whereas the first law counts p_123_1 to p_123_3
    // straight through. The entries for beruf expect the same ids as those for physik.
    pruefe_ansichten({
        {physik, waermemenge, 1, {c, m, theta, Q}, {{3, "J"}}, "p_116_1"},
        {physik, waermemenge, 2, {Q, m, theta, c}, {{3, "J"}}, "p_116_1_1"},
        {physik, waermemenge, 3, {Q, c, theta, m}, {{3, "J"}}, "p_116_2"},
        {physik, waermemenge, 4, {Q, c, m, theta}, {{8, "J"}}, "p_116_3"},
        {beruf, waermemenge_beruf, 1, {c, m, theta, Q}, {{3, "J"}}, "p_116_1"},
        {beruf, waermemenge_beruf, 4, {Q, c, m, theta}, {{8, "J"}}, "p_116_3"},
        {physik, kapazitaet_temperatur, 1, {Q, theta, Cth}, {{2, "J"}}, "p_117_1"},
        {physik, kapazitaet_temperatur, 2, {Cth, theta, Q}, {{2, "J"}}, "p_117_2"},
        {physik, kapazitaet_temperatur, 3, {Q, Cth, theta}, {{8, "J"}}, "p_117_3"},
        {physik, kapazitaet_masse, 1, {c, m, Cth}, {}, "p_118_1"},
        {physik, kapazitaet_masse, 2, {Cth, m, c}, {}, "p_118_1_1"},
        {physik, kapazitaet_masse, 3, {Cth, c, m}, {}, "p_118_2"},
        {physik, verbrennung_masse, 1, {H_masse, m, Q}, {}, "p_119_1"},
        {physik, verbrennung_masse, 2, {Q, m, H_masse}, {}, "p_119_1_1"},
        {physik, verbrennung_masse, 3, {Q, H_masse, m}, {}, "p_119_2"},
        {beruf, verbrennung_masse_beruf, 2, {Q, m, H_masse}, {}, "p_119_1_1"},
        {physik, verbrennung_volumen, 1, {H_volumen, Vn, Q}, {}, "p_120_1"},
        {physik, verbrennung_volumen, 2, {Q, Vn, H_volumen}, {}, "p_120_1_1"},
        {physik, verbrennung_volumen, 3, {Q, H_volumen, Vn}, {}, "p_120_2"},
        {beruf, verbrennung_volumen_beruf, 3, {Q, H_volumen, Vn}, {}, "p_120_2"},
        {physik, waermequellen, 1, {Qab, t_s, Pht}, {}, "p_121_1"},
        {physik, waermequellen, 2, {Pht, t_s, Qab}, {}, "p_121_2"},
        {physik, waermequellen, 3, {Qab, Pht, t_s}, {}, "p_121_3"},
        {physik, wirkungsgrad, 1, {Qab, Qzu, eta}, {{8, "h"}}, "p_122_1"},
        {physik, wirkungsgrad, 2, {eta, Qzu, Qab}, {{1, "h"}}, "p_122_2"},
        {physik, wirkungsgrad, 3, {Qab, eta, Qzu}, {{2, "h"}}, "p_122_3"},
        {physik, hauptsatz, 1, {Q_waerme, W, U}, {}, "p_123_1"},
        {physik, hauptsatz, 2, {U, W, Q_waerme}, {}, "p_123_2"},
        {physik, hauptsatz, 3, {U, Q_waerme, W}, {}, "p_123_3"},
        {physik, energie, 1, {N, EK, U}, {}, "p_124_1"},
        {physik, energie, 2, {U, EK, N}, {}, "p_124_2"},
        {physik, energie, 3, {U, N, EK}, {}, "p_124_3"},
        {physik, energie_temperatur, 1, {cv, m, T, U}, {}, "p_125_1"},
        {physik, energie_temperatur, 2, {U, m, T, cv}, {}, "p_125_1_1"},
        {physik, energie_temperatur, 3, {U, cv, T, m}, {}, "p_125_2"},
        {physik, energie_temperatur, 4, {U, cv, m, T}, {}, "p_125_3"},
        {physik, kalorisch, 3, {U, cv, T, m}, {}, "p_125_2"},
        {physik, volumenarbeit, 1, {p, V, W_vol}, {}, "p_126_1"},
        {physik, volumenarbeit, 2, {W_vol, V, p}, {}, "p_126_2"},
        {physik, volumenarbeit, 3, {W_vol, p, V}, {}, "p_126_3"},
        {physik, enthalpie_volumen, 1, {U, p, V, H}, {}, "p_127_1"},
        {physik, enthalpie_volumen, 2, {H, p, V, U}, {}, "p_127_2"},
        {physik, enthalpie_volumen, 3, {H, U, V, p}, {}, "p_127_3"},
        {physik, enthalpie_volumen, 4, {H, U, p, V}, {}, "p_127_4"},
        {physik, enthalpie_temperatur, 1, {cp, m, T, H}, {}, "p_128_1"},
        {physik, enthalpie_temperatur, 2, {H, m, T, cp}, {}, "p_128_1_1"},
        {physik, enthalpie_temperatur, 3, {H, cp, T, m}, {}, "p_128_2"},
        {physik, enthalpie_temperatur, 4, {H, cp, m, T}, {}, "p_128_3"},
    });
}

// The position in each list is the option number used in the tables above, and the caption names
// the quantity that ends up in the result row. The fourth entry of waermemenge is "nach ϑ", and
// its option 4 has theta as the last caption.
TEST(Waermelehre1, Optionsbeschriftungen)
{
    pruefe_optionen(physik, waermemenge, {"nach Q", "nach c", "nach m", "nach ϑ"});
    pruefe_optionen(beruf, waermemenge_beruf, {"nach Q", "nach c", "nach m", "nach ϑ"});
    pruefe_optionen(physik, kapazitaet_temperatur, {"nach Cth", "nach Q", "nach ϑ"});
    pruefe_optionen(physik, kapazitaet_masse, {"nach Cth", "nach c", "nach m"});
    pruefe_optionen(physik, verbrennung_masse, {"nach Q", "nach H", "nach m"});
    pruefe_optionen(beruf, verbrennung_masse_beruf, {"nach Q", "nach H", "nach m"});
    pruefe_optionen(physik, verbrennung_volumen, {"nach Q", "nach H", "nach Vn"});
    pruefe_optionen(beruf, verbrennung_volumen_beruf, {"nach Q", "nach H", "nach Vn"});
    pruefe_optionen(physik, waermequellen, {"nach Pht", "nach Qab", "nach t"});
    // Option captions are compared as displayed, so the letter is written as η here and not as the
    // "h" that the view table expects from the Symbol font.
    pruefe_optionen(physik, wirkungsgrad, {"nach η", "nach Qab", "nach Qzu"});
    pruefe_optionen(physik, hauptsatz, {"nach U", "nach Q", "nach W"});
    pruefe_optionen(physik, energie, {"nach U", "nach N", "nach EK"});
    pruefe_optionen(physik, energie_temperatur, {"nach U", "nach cv", "nach m", "nach T"});
    pruefe_optionen(physik, kalorisch, {"nach U", "nach cv", "nach m", "nach T"});
    pruefe_optionen(physik, volumenarbeit, {"nach W", "nach p", "nach V"});
    pruefe_optionen(physik, enthalpie_volumen, {"nach H", "nach U", "nach p", "nach V"});
    pruefe_optionen(physik, enthalpie_temperatur, {"nach H", "nach cp", "nach m", "nach T"});
}

// A formula with a Greek row writes its captions once after each reset, a Latin-only one on every run.
TEST(Waermelehre1, GriechischeBeschriftungEinmalLateinischeBeiJedemLauf)
{
    // Both formulas run in the same driver, so the second one also shows that the behaviour
    // follows the open formula and is not fixed by the first.
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, wirkungsgrad));
    // The planted text reveals whether a run writes the captions. Typing into row 1 starts a run,
    // and "alt" survives in row 2 only if the captions are left alone.
    t.fenster().label_parameter_2->SetText("alt");
    t.tippe(1, "300");
    EXPECT_EQ(t.beschriftung(2), "alt");
    t.option(2); // another option resets the rows and writes the captions again
    // Row 2 holds Qzu in option 1 as well as in option 2, so finding it here means the caption was
    // really written again over "alt".
    EXPECT_EQ(t.beschriftung(2), Qzu);
    EXPECT_EQ(t.beschriftung(1), eta);

    // This formula has no Greek row, so the same typing must replace "alt" with the caption of m.
    ASSERT_TRUE(t.oeffne(physik, kapazitaet_masse));
    t.fenster().label_parameter_2->SetText("alt");
    t.tippe(1, "4190");
    EXPECT_EQ(t.beschriftung(2), m);
}

TEST(Waermelehre1, LeereZeileGibtKeinErgebnis)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, hauptsatz));
    // Icon 102 belongs to an empty row and 101 to a filled one. After typing 500 into row 1 only
    // that row may change, while row 2 keeps 102 and holds back the result.
    EXPECT_EQ(t.fenster().parametericon(1)->GetIcon(), 102);
    EXPECT_EQ(t.fenster().parametericon(2)->GetIcon(), 102);
    t.tippe(1, "500");
    EXPECT_EQ(t.ergebnis(), "");
    EXPECT_EQ(t.fenster().parametericon(1)->GetIcon(), 101);
    EXPECT_EQ(t.fenster().parametericon(2)->GetIcon(), 102);
    // The value is set although no result is shown, so ergebniswert alone does not tell whether
    // there is one; the text of the result row does. 500 is exactly representable, which allows
    // the plain comparison.
    EXPECT_EQ(t.fenster().ergebniswert, 500.0);
}

TEST(Waermelehre1, FeindlicheEingaben)
{
    // The two numbers agree with the options and the input rows of the formula: waermemenge has
    // four options and three rows to fill, kapazitaet_temperatur three and two. They have to
    // follow when a formula gains or loses an option or a row.
    pruefe_feindliche_eingaben(physik, waermemenge, 4, 3);
    pruefe_feindliche_eingaben(physik, kapazitaet_temperatur, 3, 2);
    pruefe_feindliche_eingaben(physik, kapazitaet_masse, 3, 2);
    pruefe_feindliche_eingaben(physik, verbrennung_masse, 3, 2);
    pruefe_feindliche_eingaben(physik, verbrennung_volumen, 3, 2);
    pruefe_feindliche_eingaben(physik, waermequellen, 3, 2);
    pruefe_feindliche_eingaben(physik, wirkungsgrad, 3, 2);
    pruefe_feindliche_eingaben(physik, hauptsatz, 3, 2);
    pruefe_feindliche_eingaben(physik, energie, 3, 2);
    pruefe_feindliche_eingaben(physik, energie_temperatur, 4, 3);
    pruefe_feindliche_eingaben(physik, volumenarbeit, 3, 2);
    pruefe_feindliche_eingaben(physik, enthalpie_volumen, 4, 3);
    pruefe_feindliche_eingaben(physik, enthalpie_temperatur, 4, 3);
}
