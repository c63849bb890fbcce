// Wärmelehre: Wärmeübertragung und thermisches Verhalten, driven through the main window as a user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"
#include "tests/formulas/waermelehre/ansicht.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The strings are full paths to one calculation each, handed over together with physik or beruf to
// the table checks and to the driver's oeffne. The result, view, option and hostile-input tests
// share them, so a renamed entry is changed here once.
const std::string leitung = "Wärmelehre - Wärmeübertragung - Wärmeleitung";
const std::string leitwiderstand = "Wärmelehre - Wärmeübertragung - Leitwiderstand";
const std::string waermestrom = "Wärmelehre - Wärmeübertragung - Wärmestrom";
const std::string uebergang = "Wärmelehre - Wärmeübertragung - Wärmeübergang";
const std::string durchgang = "Wärmelehre - Wärmeübertragung - Wärmedurchgang";
const std::string mischung = "Wärmelehre - Wärmeübertragung - Mischungsregel";
const std::string schmelzen = "Wärmelehre - thermisches Verhalten - Schmelzwärme";
// The same melting-heat calculation as schmelzen, reached through beruf instead of physik. Its
// tables expect the results, captions and picture names of schmelzen, so a change to one entry has
// to be made for the other as well.
const std::string schmelzen_beruf = "Metallbau - Wärmetechnik - Wärme beim Schmelzen";
const std::string verdampfen = "Wärmelehre - thermisches Verhalten - Verdampfungswärme";
const std::string feuchte = "Wärmelehre - thermisches Verhalten - relative Luftfeuchte";
const std::string laenge = "Wärmelehre - thermisches Verhalten - Längenänderung (Körper)";
const std::string volumen_koerper = "Wärmelehre - thermisches Verhalten - Volumenänderung (Körper)";
const std::string volumen_gase = "Wärmelehre - thermisches Verhalten - Volumenänderung (Gase)";

// Captions as the rows show them; a Greek caption has two blanks in front for its letter.
const std::string Q = "Q - Wärme ( J )";
// The blanks are part of the expected text, and their number is not uniform: three here, four in
// phi_strom, two in theta2. Trimming or aligning the strings would change what is compared. The
// letter itself is expected separately, in the letter lists of the view table.
const std::string lambda = "   - Wärmeleitfähigkeit ( W/ m*K )";
const std::string A = "A - Querschnittsfläche ( m² )";
const std::string t = "t - Zeit ( s )";
const std::string T = "T - Temperaturdifferenz ( K )";
const std::string l = "l - Länge des Wärmeleiters ( m )";
const std::string R = "R - Leitwiderstand ( K/ W )";
const std::string phi_strom = "    - Wärmestrom ( W )";
const std::string alpha = "   - Wärmeübergangskoeffizient ( W/ m²*K )";
const std::string k = "k - Wärmedurchgangskoeffizient ( W/ m²*K )";
// Here only the Greek letter is left out; its index M stays in the caption behind the blanks, as 1
// and 2 do for the two starting temperatures. The view table expects the letter J beside all
// three.
const std::string thetaM = "   M - Mischungstemperatur ( K )";
const std::string c1 = "c1 - spezifische Wärmekapazität (Stoff 1) ( J/ kg*K )";
const std::string m1 = "m1 - Masse (Stoff 1) ( kg )";
const std::string theta1 = "   1 - Ausgangstemperatur (Stoff 1) ( K )";
const std::string c2 = "c2 - spezifische Wärmekapazität (Stoff 2) ( J/ kg*K )";
const std::string m2 = "m2 - Masse (Stoff 2) ( kg )";
const std::string theta2 = "  2 - Ausgangstemperatur (Stoff 2) ( K )";
const std::string m = "m - Masse ( kg )";
const std::string Qs = "Qs - Schmelzwärme ( J )";
const std::string qs = "qs - spezifische Schmelzwärme ( J/ kg )";
const std::string Qv = "Qv - Verdampfungswärme ( J )";
const std::string qv = "qv - spezifische Verdampfungswärme ( J/ kg )";
// Not to be mixed up with phi_strom: the view table pairs this row with the letter j and the heat
// flow with F, and the captions also differ in the number of leading blanks.
const std::string phi = "   - relative Feuchte (relative Luftfeuchte in %)";
const std::string rho_w = "  w - absolute Feuchte ( kg/ m³ )";
const std::string rho_max = "  w,max - maximale absolute Feuchte ( kg/ m³ )";
// Has no leading blanks, and the view table lists no letter for it, just as for dV. It begins with
// l like the length of the conductor, so only the words after the dash tell the two captions
// apart.
const std::string dl = "l - Längenänderung ( m )";
const std::string alpha_l = "   - Längenausdehnungskoeffizient ( 1/ K )";
const std::string lo = "lo - Anfangslänge ( m )";
const std::string theta = "   - Temperaturänderung ( K )";
const std::string dV = "V - Volumenänderung ( m³ )";
const std::string gamma = "   - Volumenausdehnungskoeffizient ( 1/ K )";
const std::string Vo = "Vo - Anfangsvolumen ( m³ )";

} // namespace

// A zero divisor is judged together with its numerator. With l = 0 the numerator is 50·2·10·20 =
// 20000, and the answer is keine Lösung; with Q = 0 and A = 0 the quotient is 0 / 0, and the
// answer is undefiniert. Leaving out the fifth input gives an empty result, not one computed with
// zero.
TEST(Waermeleitung, Ergebnisse)
{
    // The first six cases are one consistent set solved for each quantity in turn: Q = λ·A·t·T / l
    // = 20000 / 0,5 = 40000. Inputs are listed in the row order of the chosen option, so option 2
    // takes Q, l, A, t, T and gives 40000·0,5 / (2·10·20) = 50. The resistance cases follow R = l
    // / (λ·A) = 0,24 / (0,8·10) = 0,03.
    pruefe_faelle({
        {physik, leitung, 1, {"50", "2", "10", "20", "0,5"}, "40000,00"},
        {physik, leitung, 2, {"40000", "0,5", "2", "10", "20"}, "50,00"},
        {physik, leitung, 3, {"40000", "0,5", "50", "10", "20"}, "2,00"},
        {physik, leitung, 4, {"40000", "0,5", "50", "2", "20"}, "10,00"},
        {physik, leitung, 5, {"40000", "0,5", "50", "2", "10"}, "20,00"},
        {physik, leitung, 6, {"50", "2", "10", "20", "40000"}, "0,50"},
        {physik, leitung, 1, {"50", "2", "10", "20", "0"}, "keine Lösung"},
        {physik, leitung, 2, {"0", "0,5", "0", "10", "20"}, undefiniert},
        {physik, leitung, 1, {"50", "2", "10", "20"}, ""},
        {physik, leitwiderstand, 1, {"0,24", "0,8", "10"}, "0,03"},
        {physik, leitwiderstand, 2, {"0,03", "0,8", "10"}, "0,24"},
        {physik, leitwiderstand, 3, {"0,24", "0,03", "10"}, "0,80"},
        {physik, leitwiderstand, 4, {"0,24", "0,8", "0,03"}, "10,00"},
        {physik, leitwiderstand, 1, {"0,24", "0", "10"}, "keine Lösung"},
        {physik, leitwiderstand, 3, {"-0,24", "0", "10"}, "keine Lösung"},
    });
}

// Heat transfer and heat transmission are both plain products of four factors, so they share their
// numbers; what differs between them is the coefficient's caption, which the view table covers.
TEST(WaermestromUebergangDurchgang, Ergebnisse)
{
    // The factors 2, 3, 4 and 5 are all different, so a result of 120 divided by the wrong three
    // of them shows up at once. The heat flow is Q / t = 1500 / 60 = 25. In the last case 0 /
    // (2·3·0) is undefiniert, while 120 / (0·4·5) is keine Lösung.
    pruefe_faelle({
        {physik, waermestrom, 1, {"1500", "60"}, "25,00"},
        {physik, waermestrom, 2, {"25", "60"}, "1500,00"},
        {physik, waermestrom, 3, {"1500", "25"}, "60,00"},
        {physik, waermestrom, 1, {"2,5", "0,5"}, "5,00"},
        {physik, waermestrom, 1, {"1500", "0"}, "keine Lösung"},
        {physik, waermestrom, 1, {"0", "0"}, undefiniert},
        {physik, uebergang, 1, {"2", "3", "4", "5"}, "120,00"},
        {physik, uebergang, 2, {"120", "3", "4", "5"}, "2,00"},
        {physik, uebergang, 3, {"120", "2", "4", "5"}, "3,00"},
        {physik, uebergang, 4, {"120", "2", "3", "5"}, "4,00"},
        {physik, uebergang, 5, {"120", "2", "3", "4"}, "5,00"},
        {physik, uebergang, 1, {"2,5", "3", "4", "5"}, "150,00"},
        {physik, uebergang, 3, {"120", "0", "4", "5"}, "keine Lösung"},
        {physik, durchgang, 1, {"2", "3", "4", "5"}, "120,00"},
        {physik, durchgang, 2, {"120", "3", "4", "5"}, "2,00"},
        {physik, durchgang, 3, {"120", "2", "4", "5"}, "3,00"},
        {physik, durchgang, 4, {"120", "2", "3", "5"}, "4,00"},
        {physik, durchgang, 5, {"120", "2", "3", "4"}, "5,00"},
        {physik, durchgang, 1, {"2,5", "3", "4", "5"}, "150,00"},
        {physik, durchgang, 5, {"0", "2", "3", "0"}, undefiniert},
    });
}

// The mixing rule is solved for the mixture temperature and for the three quantities of the first
// substance; the second substance is input in all four options. Six inputs are needed, and the
// last case shows that five leave the result empty.
TEST(Mischungsregel, Ergebnisse)
{
    // Option 1 weights the temperatures by c·m: (1000·2·300 + 500·4·360) / (2000 + 2000) = 1320000
    // / 4000 = 330. With m2 = 4,5 it becomes 1410000 / 4250 = 331,76. Option 2 divides 500·4·(360
    // - 330) by 2·(330 - 300) and gets 1000, so equal temperatures of mixture and first substance
    // make the divisor zero. If the second substance has that temperature too, the numerator is
    // also zero and the case is undefiniert.
    pruefe_faelle({
        {physik, mischung, 1, {"1000", "2", "300", "500", "4", "360"}, "330,00"},
        {physik, mischung, 2, {"500", "4", "330", "360", "2", "300"}, "1000,00"},
        {physik, mischung, 3, {"500", "4", "330", "360", "1000", "300"}, "2,00"},
        {physik, mischung, 4, {"1000", "2", "330", "500", "4", "360"}, "300,00"},
        {physik, mischung, 1, {"1000", "2", "300", "500", "4,5", "360"}, "331,76"},
        {physik, mischung, 2, {"500", "4", "300", "360", "2", "300"}, "keine Lösung"}, // thetaM = theta1
        {physik, mischung, 3, {"500", "4", "300", "300", "2", "300"}, undefiniert},
        {physik, mischung, 4, {"0", "2", "330", "500", "4", "360"}, "keine Lösung"},
        {physik, mischung, 1, {"1000", "2", "300", "500", "4"}, ""},
    });
}

// Both heats are a specific heat times a mass, which makes these the smallest tables: one product
// and two quotients for each entry, then the zero and missing-input cases.
TEST(SchmelzUndVerdampfungswaerme, Ergebnisse)
{
    // 335·2 = 670 is solved in all three directions, and 450·2 = 900 likewise for evaporation. The
    // inputs 0,5 make sure that a decimal comma is read as a fraction: 335·0,5 = 167,50.
    pruefe_faelle({
        {physik, schmelzen, 1, {"335", "2"}, "670,00"},
        {physik, schmelzen, 2, {"670", "2"}, "335,00"},
        {physik, schmelzen, 3, {"670", "335"}, "2,00"},
        {physik, schmelzen, 1, {"335", "0,5"}, "167,50"},
        {physik, schmelzen, 2, {"670", "0"}, "keine Lösung"},
        {physik, schmelzen, 3, {"0", "0"}, undefiniert},
        {physik, schmelzen, 1, {"335"}, ""},
        {beruf, schmelzen_beruf, 1, {"335", "2"}, "670,00"},
        {beruf, schmelzen_beruf, 2, {"670", "2"}, "335,00"},
        {beruf, schmelzen_beruf, 3, {"670", "335"}, "2,00"},
        {physik, verdampfen, 1, {"450", "2"}, "900,00"},
        {physik, verdampfen, 2, {"900", "2"}, "450,00"},
        {physik, verdampfen, 3, {"900", "450"}, "2,00"},
        {physik, verdampfen, 1, {"450", "0,5"}, "225,00"},
        {physik, verdampfen, 3, {"900", "0"}, "keine Lösung"},
    });
}

// The result is a percentage, so a factor of 100 enters each direction: 0,01 / 0,02·100 = 50, back
// again 50 / 100·0,02 = 0,01, and 0,01·100 / 50 = 0,02.
TEST(RelativeLuftfeuchte, Ergebnisse)
{
    // In the longer cases the two numbers after true are the decimals of the result and of the
    // input, and the last list holds what an input box shows afterwards. With two input decimals
    // 0,00366 becomes 0,00 and the result is 0; with five it survives and gives 18,30. The form
    // 1,2e-05 is not shortened even at two decimals, hence 0,000012 / 0,02·100 = 0,06.
    pruefe_faelle({
        {physik, feuchte, 1, {"0,01", "0,02"}, "50,00"},
        {physik, feuchte, 2, {"50", "0,02"}, "0,01"},
        {physik, feuchte, 3, {"0,01", "50"}, "0,02"},
        {physik, feuchte, 1, {"0,03", "0,02"}, "150,00"}, // above the maximum: not refused
        {physik, feuchte, 1, {"0,01", "0"}, "keine Lösung"},
        {physik, feuchte, 3, {"0,01", "0"}, "keine Lösung"},
        {physik, feuchte, 1, {"0", "0"}, undefiniert},
        // A small humidity is cut to the input decimals before the next row is typed.
        {physik, feuchte, 1, {"0,00366", "0,02"}, "0,00", true, 2, 2, {}, {{1, "0,00"}}},
        {physik, feuchte, 1, {"0,00366", "0,02"}, "18,30", true, 2, 5, {}, {{1, "0,00366"}}},
        {physik, feuchte, 1, {"1,2e-05", "0,02"}, "0,06", true, 2, 2, {}, {{1, "1,2e-05"}}},
    });
}

// The input decimals can change the result itself, not just its display, so these cases fix both
// settings. Small expansion coefficients are where this matters: they are easily below 0,01.
TEST(LaengenUndVolumenaenderung, Ergebnisse)
{
    // 0,0012 / (1·100) is 0,000012, which two result decimals show as 0,00 and six show in full.
    // As an input, 1,2e-05 keeps its value and gives 1,2e-05·1000·100 = 1,20, whereas 0,00366 cut
    // to 0,00 makes the product zero. With five input decimals, 0,00366·1·100 = 0,366 is shown as
    // 0,37.
    pruefe_faelle({
        {physik, laenge, 1, {"24", "3", "4"}, "2,00"},
        {physik, laenge, 2, {"2", "3", "4"}, "24,00"},
        {physik, laenge, 3, {"24", "2", "4"}, "3,00"},
        {physik, laenge, 4, {"24", "2", "3"}, "4,00"},
        {physik, laenge, 2, {"0,5", "3", "4"}, "6,00"},
        {physik, laenge, 1, {"0,0012", "1", "100"}, "0,00", true, 2, 4},
        {physik, laenge, 1, {"0,0012", "1", "100"}, "0,000012", true, 6, 4},
        {physik, laenge, 2, {"1,2e-05", "1000", "100"}, "1,20", true, 2, 2, {}, {{1, "1,2e-05"}}},
        {physik, laenge, 2, {"0,00366", "1000", "100"}, "0,00", true, 2, 2, {}, {{1, "0,00"}}},
        {physik, laenge, 1, {"24", "0", "4"}, "keine Lösung"},
        {physik, volumen_koerper, 1, {"2", "3", "4"}, "24,00"},
        {physik, volumen_koerper, 2, {"24", "3", "4"}, "2,00"},
        {physik, volumen_koerper, 3, {"24", "2", "4"}, "3,00"},
        {physik, volumen_koerper, 4, {"24", "2", "3"}, "4,00"},
        {physik, volumen_koerper, 1, {"0,00366", "1", "100"}, "0,37", true, 2, 5},
        {physik, volumen_koerper, 4, {"0", "0", "3"}, undefiniert},
        {physik, volumen_gase, 1, {"2", "3", "4"}, "24,00"},
        {physik, volumen_gase, 2, {"24", "3", "4"}, "2,00"},
        {physik, volumen_gase, 3, {"24", "2", "4"}, "3,00"},
        {physik, volumen_gase, 4, {"24", "2", "3"}, "4,00"},
        {physik, volumen_gase, 1, {"0,00366", "1", "100"}, "0,00", true, 2, 2, {}, {{1, "0,00"}}},
    });
}

// The order of captions in this table is also the order in which the result tables list their
// inputs. When a formula's rows are rearranged, both tables have to follow.
TEST(Waermelehre2, BeschriftungenBuchstabenUndBilder)
{
    // Captions run from the first input row down, with the computed quantity last. In the letter
    // lists the number is the row, and 8 stands for the result whatever the count of inputs: in
    // heat conduction solved for λ the letter l moves from row 1 to 8. The picture name does not
    // simply follow the option number: option 2 of heat conduction expects p_133_1_1 and option 3
    // p_133_2. Gas expansion uses the pictures of body expansion.
    pruefe_ansichten({
        {physik, leitung, 1, {lambda, A, t, T, l, Q}, {{1, "l"}}, "p_133_1"},
        {physik, leitung, 2, {Q, l, A, t, T, lambda}, {{8, "l"}}, "p_133_1_1"},
        {physik, leitung, 3, {Q, l, lambda, t, T, A}, {{3, "l"}}, "p_133_2"},
        {physik, leitung, 4, {Q, l, lambda, A, T, t}, {{3, "l"}}, "p_133_3"},
        {physik, leitung, 5, {Q, l, lambda, A, t, T}, {{3, "l"}}, "p_133_4"},
        {physik, leitung, 6, {lambda, A, t, T, Q, l}, {{1, "l"}}, "p_133_5"},
        {physik, leitwiderstand, 1, {l, lambda, A, R}, {{2, "l"}}, "p_134_1"},
        {physik, leitwiderstand, 2, {R, lambda, A, l}, {{2, "l"}}, "p_134_2"},
        {physik, leitwiderstand, 3, {l, R, A, lambda}, {{8, "l"}}, "p_134_1_1"},
        {physik, leitwiderstand, 4, {l, lambda, R, A}, {{2, "l"}}, "p_134_3"},
        {physik, waermestrom, 1, {Q, t, phi_strom}, {{8, "F"}}, "p_135_1"},
        {physik, waermestrom, 2, {phi_strom, t, Q}, {{1, "F"}}, "p_135_2"},
        {physik, waermestrom, 3, {Q, phi_strom, t}, {{2, "F"}}, "p_135_3"},
        {physik, uebergang, 1, {alpha, A, t, T, Q}, {{1, "a"}}, "p_136_1"},
        {physik, uebergang, 2, {Q, A, t, T, alpha}, {{8, "a"}}, "p_136_1_1"},
        {physik, uebergang, 3, {Q, alpha, t, T, A}, {{2, "a"}}, "p_136_2"},
        {physik, uebergang, 4, {Q, alpha, A, T, t}, {{2, "a"}}, "p_136_3"},
        {physik, uebergang, 5, {Q, alpha, A, t, T}, {{2, "a"}}, "p_136_4"},
        {physik, durchgang, 1, {k, A, t, T, Q}, {}, "p_137_1"},
        {physik, durchgang, 2, {Q, A, t, T, k}, {}, "p_137_1_1"},
        {physik, durchgang, 3, {Q, k, t, T, A}, {}, "p_137_2"},
        {physik, durchgang, 4, {Q, k, A, T, t}, {}, "p_137_3"},
        {physik, durchgang, 5, {Q, k, A, t, T}, {}, "p_137_4"},
        {physik,
         mischung,
         1,
         {c1, m1, theta1, c2, m2, theta2, thetaM},
         {{3, "J"}, {6, "J"}, {8, "J"}},
         "p_138_1"},
        {physik,
         mischung,
         2,
         {c2, m2, thetaM, theta2, m1, theta1, c1},
         {{3, "J"}, {4, "J"}, {6, "J"}},
         "p_138_1_1"},
        {physik,
         mischung,
         3,
         {c2, m2, thetaM, theta2, c1, theta1, m1},
         {{3, "J"}, {4, "J"}, {6, "J"}},
         "p_138_1_2"},
        {physik,
         mischung,
         4,
         {c1, m1, thetaM, c2, m2, theta2, theta1},
         {{3, "J"}, {6, "J"}, {8, "J"}},
         "p_138_1_3"},
        {physik, schmelzen, 1, {qs, m, Qs}, {}, "p_139_1"},
        {physik, schmelzen, 2, {Qs, m, qs}, {}, "p_139_1_1"},
        {physik, schmelzen, 3, {Qs, qs, m}, {}, "p_139_2"},
        {beruf, schmelzen_beruf, 1, {qs, m, Qs}, {}, "p_139_1"},
        {beruf, schmelzen_beruf, 2, {Qs, m, qs}, {}, "p_139_1_1"},
        {physik, verdampfen, 1, {qv, m, Qv}, {}, "p_140_1"},
        {physik, verdampfen, 2, {Qv, m, qv}, {}, "p_140_1_1"},
        {physik, verdampfen, 3, {Qv, qv, m}, {}, "p_140_2"},
        {physik, feuchte, 1, {rho_w, rho_max, phi}, {{1, "r"}, {2, "r"}, {8, "j"}}, "p_141_1"},
        {physik, feuchte, 2, {phi, rho_max, rho_w}, {{1, "j"}, {2, "r"}, {8, "r"}}, "p_141_1_1"},
        {physik, feuchte, 3, {rho_w, phi, rho_max}, {{1, "r"}, {2, "j"}, {8, "r"}}, "p_141_1_2"},
        {physik, laenge, 1, {dl, lo, theta, alpha_l}, {{3, "J"}, {8, "a"}}, "p_142_1_1"},
        {physik, laenge, 2, {alpha_l, lo, theta, dl}, {{1, "a"}, {3, "J"}}, "p_142_1"},
        {physik, laenge, 3, {dl, alpha_l, theta, lo}, {{2, "a"}, {3, "J"}}, "p_142_2"},
        {physik, laenge, 4, {dl, alpha_l, lo, theta}, {{2, "a"}, {8, "J"}}, "p_142_3"},
        {physik, volumen_koerper, 1, {gamma, Vo, theta, dV}, {{1, "g"}, {3, "J"}}, "p_143_1"},
        {physik, volumen_koerper, 2, {dV, Vo, theta, gamma}, {{3, "J"}, {8, "g"}}, "p_143_1_1"},
        {physik, volumen_koerper, 3, {dV, gamma, theta, Vo}, {{2, "g"}, {3, "J"}}, "p_143_2"},
        {physik, volumen_koerper, 4, {dV, gamma, Vo, theta}, {{2, "g"}, {8, "J"}}, "p_143_3"},
        {physik, volumen_gase, 1, {gamma, Vo, theta, dV}, {{1, "g"}, {3, "J"}}, "p_143_1"},
        {physik, volumen_gase, 4, {dV, gamma, Vo, theta}, {{2, "g"}, {8, "J"}}, "p_143_3"},
    });
}

// The position of a label is the option number used in the other tables, so inserting one in the
// middle shifts every case behind it.
TEST(Waermelehre2, Optionsbeschriftungen)
{
    // Unlike the row captions, these labels carry the Greek letter in the text itself. The sixth
    // label, nach l, belongs to the cases with option 6.
    pruefe_optionen(physik, leitung, {"nach Q", "nach λ", "nach A", "nach t", "nach T", "nach l"});
    pruefe_optionen(physik, leitwiderstand, {"nach R", "nach l", "nach λ", "nach A"});
    pruefe_optionen(physik, waermestrom, {"nach Φ", "nach Q", "nach t"});
    pruefe_optionen(physik, uebergang, {"nach Q", "nach α", "nach A", "nach t", "nach T"});
    pruefe_optionen(physik, durchgang, {"nach Q", "nach k", "nach A", "nach t", "nach T"});
    pruefe_optionen(physik, mischung, {"nach ϑM", "nach c1", "nach m1", "nach ϑ1"});
    pruefe_optionen(physik, schmelzen, {"nach Qs", "nach qs", "nach m"});
    pruefe_optionen(beruf, schmelzen_beruf, {"nach Qs", "nach qs", "nach m"});
    pruefe_optionen(physik, verdampfen, {"nach Qv", "nach qv", "nach m"});
    pruefe_optionen(physik, feuchte, {"nach ϕ", "nach ρw", "nach ρw,max"});
    pruefe_optionen(physik, laenge, {"nach α", "nach l", "nach lo", "nach ϑ"});
    pruefe_optionen(physik, volumen_koerper, {"nach V", "nach γ", "nach Vo", "nach ϑ"});
    pruefe_optionen(physik, volumen_gase, {"nach V", "nach γ", "nach Vo", "nach ϑ"});
}

// Heat transmission has no Greek row and rewrites its captions on every run; heat conduction writes them
// once after each reset.
TEST(Waermelehre2, BeschriftungNachZuruecksetzen)
{
    // One driver serves both halves, so the second calculation is opened in a window that has
    // already been used.
    Treiber tr;
    ASSERT_TRUE(tr.oeffne(physik, durchgang));
    // The caption is overwritten directly in the window, past the program's own logic. If k is
    // back after typing, the run must have written it; k stands in row 1 only when solving for Q.
    tr.fenster().label_parameter_1->SetText("alt");
    tr.tippe(2, "3");
    EXPECT_EQ(tr.beschriftung(1), k);

    ASSERT_TRUE(tr.oeffne(physik, leitung));
    // The same trick with the opposite expectation: typing does not repair the caption here,
    // because it was already written after opening.
    tr.fenster().label_parameter_2->SetText("alt");
    tr.tippe(2, "3");
    EXPECT_EQ(tr.beschriftung(2), "alt");
    // Choosing another option triggers the reset, after which captions are written anew. Option 3
    // has Q, l, λ as its first rows, so the spoiled row 2 must now read l.
    tr.option(3);
    EXPECT_EQ(tr.beschriftung(2), l);
    EXPECT_EQ(tr.beschriftung(3), lambda);
    EXPECT_EQ(tr.text(2), ""); // the reset emptied the boxes
}

// The last two numbers are the count of options and the count of input rows. They have to agree
// with the label lists and with the tables above: heat conduction has six options with five inputs
// each, the mixing rule four options with six.
TEST(Waermelehre2, FeindlicheEingaben)
{
    pruefe_feindliche_eingaben(physik, leitung, 6, 5);
    pruefe_feindliche_eingaben(physik, leitwiderstand, 4, 3);
    pruefe_feindliche_eingaben(physik, waermestrom, 3, 2);
    pruefe_feindliche_eingaben(physik, uebergang, 5, 4);
    pruefe_feindliche_eingaben(physik, durchgang, 5, 4);
    pruefe_feindliche_eingaben(physik, mischung, 4, 6);
    pruefe_feindliche_eingaben(physik, schmelzen, 3, 2);
    pruefe_feindliche_eingaben(physik, verdampfen, 3, 2);
    pruefe_feindliche_eingaben(physik, feuchte, 3, 2);
    pruefe_feindliche_eingaben(physik, laenge, 4, 3);
    pruefe_feindliche_eingaben(physik, volumen_koerper, 4, 3);
}
