// Elektrotechnik: Reihen- und Parallelschaltung, Transformator, Stern- und Dreieckschaltung, driven
// through the main window as a user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the electrical formulas mostly by table: result rows hold typed values and the expected
// display text, view rows hold the labels and the picture id, and a few tests drive a Treiber step
// by step. The strings here are the formula names by which the tests open a formula; the labels
// below them are compared with what the window shows. Both must match the program's texts exactly,
// blanks included. An option number is the position of its caption in the Optionen test.
const std::string et = "Elektrotechnik - ";
const std::string r_reihe = et + "Reihenschaltung - Gesamtwiderstand";
const std::string u_reihe = et + "Reihenschaltung - Gesamtspannung";
const std::string i_reihe = et + "Reihenschaltung - Gesamtstromstärke";
const std::string teilspannung = et + "Reihenschaltung - Teilspannung";
const std::string r_parallel = et + "Parallelschaltung - Gesamtwiderstand";
const std::string r_parallel_2 = et + "Parallelschaltung - Gesamtwiderstand 2er Teilwiderstände";
const std::string u_parallel = et + "Parallelschaltung - Gesamtspannung";
const std::string i_parallel = et + "Parallelschaltung - Gesamtstromstärke";
const std::string teilstroeme = et + "Parallelschaltung - Teilstromstärken";
const std::string trafo_u = et + "Transformator - Spannung";
const std::string trafo_i = et + "Transformator - Stromstärke";
const std::string strangstrom = et + "Stern / Dreiecksschaltung - Strangstrom";
const std::string ohne_last = et + "Stern / Dreiecksschaltung - Leistung ohne Lastanteil";
const std::string mit_last = et + "Stern / Dreiecksschaltung - Leistung mit Lastanteil";
const std::string stern_i = et + "Sternschaltung - Leiterstrom";
const std::string stern_u = et + "Sternschaltung - Leiterspannung";
const std::string dreieck_i = et + "Dreieckschaltung - Leiterstrom";
const std::string dreieck_u = et + "Dreieckschaltung - Leiterspannung";

// A quantity keeps its label whether it is typed or computed: R1 stands in an input row when
// solving for R and in the result row when solving for R1.
const std::string R1 = "R1 - elektrische Einzelwiderstand ( Ohm )";
const std::string R2 = "R2 - elektrische Einzelwiderstand ( Ohm )";
const std::string R = "R - elektrische Gesamtwiderstand ( Ohm )";
const std::string U1 = "U1 - elektrische Teilspannung ( V )";
const std::string U2 = "U2 - elektrische Teilspannung ( V )";
const std::string I1 = "I1 - elektrische Teilstromstärke ( A )";
const std::string I2 = "I2 - elektrische Teilstromstärke ( A )";
const std::string U1_primaer = "U1 - Primärspannung ( V )";
const std::string U2_sekundaer = "U2 - Sekundärspannung ( V )";
const std::string I1_primaer = "I1 - Primärstromstärke ( A )";
const std::string I2_sekundaer = "I2 - Sekundärstromstärke ( A )";
const std::string N1 = "N1 - Primärwindungszahl";
const std::string N2 = "N2 - Sekundärwindungszahl";
const std::string P = "P - Leistung ( W )";
const std::string U = "U - Leiterspannung ( V )";
const std::string I = "I - Leiterstrom ( A )";
// The three leading blanks leave room for the angle's letter, which sits in a separate symbol
// label.
const std::string phi = "   - Phasenverschiebungswinkel ( ° Grad )";
// Shown in row 4 while the angle is typed; the next note takes that row when the angle is the
// result.
const std::string notiz_parameter = "Parameter  Winkel wird von Grad in Bogenmaß umgerechnet !";
const std::string notiz_ergebnis = "Ergebnis  Winkel wird von Bogenmaß in Grad umgerechnet !";

} // namespace

// Totals are sums, so option 2 subtracts: 320 - 220 gives 100, and 100 - 220 gives -120, which is
// displayed and not rejected. The partial voltages compute first box / second box * third box in
// options 2 to 5, e.g. 100 / 200 * 6 = 3 for U1 and 3 / 6 * 200 = 100 for R1.
TEST(Reihenschaltung, Ergebnisse)
{
    // Displays use a decimal comma and two decimals. The last two rows keep the failure texts
    // apart: 100 / 0 shows keine Lösung, while 0 / 0 has no defined value and is matched by
    // undefiniert.
    pruefe_faelle({
        {beruf, r_reihe, 1, {"100", "220"}, "320,00"},
        {beruf, r_reihe, 2, {"320", "220"}, "100,00"},
        {beruf, r_reihe, 2, {"100", "220"}, "-120,00"},
        {beruf, u_reihe, 1, {"4,5", "7,5"}, "12,00"},
        {beruf, u_reihe, 2, {"12", "4,5"}, "7,50"},
        {beruf, teilspannung, 2, {"100", "200", "6"}, "3,00"},
        {beruf, teilspannung, 3, {"200", "100", "3"}, "6,00"},
        {beruf, teilspannung, 4, {"3", "6", "200"}, "100,00"},
        {beruf, teilspannung, 5, {"6", "3", "100"}, "200,00"},
        {beruf, teilspannung, 2, {"100", "50", "0"}, "0,00"},
        {beruf, teilspannung, 2, {"100", "0", "6"}, "keine Lösung"},
        {beruf, teilspannung, 2, {"0", "0", "6"}, undefiniert},
    });
}

// The two resistance formulas agree on ordinary values but differ when both resistances are 0. The
// reciprocal form 1 / (1/0 + 1/0) ends as 1 / infinity and shows 0,00; the product form 0 * 0 / (0
// + 0) is undefined. Don't align these rows with each other.
TEST(Parallelschaltung, Ergebnisse)
{
    // Solving for R1 amounts to 1 / (1/R - 1/R2): 50 and 100 give 100, 100 and 50 give -100, and
    // equal values leave a zero divisor, hence keine Lösung. Currents divide inversely to the
    // resistances, so the I1 row is 50 / 100 * 2 = 1 with R2 typed first.
    pruefe_faelle({
        {beruf, i_parallel, 1, {"1,5", "2,5"}, "4,00"},
        {beruf, i_parallel, 2, {"5", "2"}, "3,00"},
        {beruf, i_parallel, 2, {"2", "5"}, "-3,00"},
        {beruf, r_parallel, 1, {"100", "100"}, "50,00"},
        {beruf, r_parallel, 2, {"50", "100"}, "100,00"},
        {beruf, r_parallel, 2, {"100", "50"}, "-100,00"},
        {beruf, r_parallel, 1, {"0", "100"}, "0,00"},
        {beruf, r_parallel, 1, {"0", "0"}, "0,00"},
        {beruf, r_parallel, 2, {"50", "50"}, "keine Lösung"},
        {beruf, r_parallel_2, 1, {"100", "100"}, "50,00"},
        {beruf, r_parallel_2, 2, {"50", "100"}, "100,00"},
        {beruf, r_parallel_2, 3, {"50", "100"}, "100,00"},
        {beruf, r_parallel_2, 2, {"100", "50"}, "-100,00"},
        {beruf, r_parallel_2, 3, {"100", "50"}, "-100,00"},
        {beruf, r_parallel_2, 1, {"0", "100"}, "0,00"},
        {beruf, r_parallel_2, 1, {"0", "0"}, undefiniert},
        {beruf, r_parallel_2, 3, {"50", "50"}, "keine Lösung"},
        {beruf, teilstroeme, 2, {"50", "100", "2"}, "1,00"},
        {beruf, teilstroeme, 3, {"100", "50", "1"}, "2,00"},
        {beruf, teilstroeme, 4, {"2", "1", "50"}, "100,00"},
        {beruf, teilstroeme, 5, {"1", "2", "100"}, "50,00"},
        {beruf, teilstroeme, 2, {"0,5", "0", "1"}, "keine Lösung"},
    });
}

// Voltages follow the turns ratio and currents its inverse: 1000 / 50 * 11,5 = 230, but 50 / 1000
// * 20 = 1. Option 1 has no rows because it only shows a picture.
TEST(Transformator, Ergebnisse)
{
    // 1000000 / 1 * 100000 is 1e11, which is expected in exponent form with six decimals and a
    // three-digit exponent.
    pruefe_faelle({
        {beruf, trafo_u, 2, {"1000", "50", "11,5"}, "230,00"},
        {beruf, trafo_u, 3, {"50", "1000", "230"}, "11,50"},
        {beruf, trafo_u, 4, {"230", "11,5", "50"}, "1000,00"},
        {beruf, trafo_u, 5, {"11,5", "230", "1000"}, "50,00"},
        {beruf, trafo_u, 2, {"1000000", "1", "100000"}, "1,000000e+011"},
        {beruf, trafo_i, 2, {"50", "1000", "20"}, "1,00"},
        {beruf, trafo_i, 3, {"1000", "50", "1"}, "20,00"},
        {beruf, trafo_i, 4, {"20", "1", "50"}, "1000,00"},
        {beruf, trafo_i, 5, {"1", "20", "1000"}, "50,00"},
    });
}

// Power is √3 * U * I, so 400 and 10 give 6928,20; with load it is multiplied by the cosine of the
// angle in degrees, and 60 halves it to 3464,10. Star voltage and delta current multiply by √3 in
// option 1 and divide by it in option 2: 230 gives 398,37, and 400 gives 230,94.
TEST(Drehstrom, Ergebnisse)
{
    // At 90 degrees double arithmetic leaves a remainder near 4e-13, which must appear as 0,00 and
    // not in exponent form. Solving for the angle needs a cosine between -1 and 1: 10000 / 6928,20
    // is about 1,44, so keine Lösung is expected, as it is for U = 0.
    pruefe_faelle({
        {beruf, strangstrom, 1, {"230", "46"}, "5,00"},
        {beruf, strangstrom, 2, {"0,5", "460"}, "230,00"},
        {beruf, strangstrom, 2, {"2,5", "4"}, "10,00"},
        {beruf, strangstrom, 3, {"230", "5"}, "46,00"},
        {beruf, strangstrom, 1, {"0", "46"}, "0,00"},
        {beruf, strangstrom, 1, {"-230", "46"}, "-5,00"},
        {beruf, strangstrom, 1, {"100000000000", "1"}, "1,000000e+011"},
        {beruf, ohne_last, 1, {"400", "10"}, "6928,20"},
        {beruf, ohne_last, 2, {"6928,2", "10"}, "400,00"},
        {beruf, ohne_last, 3, {"6928,2", "400"}, "10,00"},
        {beruf, ohne_last, 2, {"1", "0"}, "keine Lösung"},
        {beruf, mit_last, 1, {"400", "10", "60"}, "3464,10"},
        {beruf, mit_last, 1, {"400", "10", "0"}, "6928,20"},
        {beruf, mit_last, 1, {"400", "10", "-60"}, "3464,10"},
        {beruf, mit_last, 1, {"400", "10", "90"}, "0,00"},
        {beruf, mit_last, 1, {"400", "10", "180"}, "-6928,20"},
        {beruf, mit_last, 2, {"3464,1", "10", "60"}, "400,00"},
        {beruf, mit_last, 3, {"3464,1", "400", "60"}, "10,00"},
        {beruf, mit_last, 4, {"3464,1", "400", "10"}, "60,00"},
        {beruf, mit_last, 4, {"10000", "400", "10"}, "keine Lösung"},
        {beruf, mit_last, 4, {"3464,1", "0", "10"}, "keine Lösung"},
        {beruf, stern_u, 1, {"230"}, "398,37"},
        {beruf, stern_u, 1, {"-230"}, "-398,37"},
        {beruf, stern_u, 2, {"400"}, "230,94"},
        {beruf, stern_u, 2, {"692,82"}, "400,00"},
        {beruf, stern_u, 1, {"6000000000"}, "1,039230e+010"},
        {beruf, stern_u, 2, {"0"}, "0,00"},
        {beruf, dreieck_i, 1, {"10"}, "17,32"},
        {beruf, dreieck_i, 1, {"-10"}, "-17,32"},
        {beruf, dreieck_i, 2, {"17,32"}, "10,00"},
        {beruf, dreieck_i, 2, {"1"}, "0,58"},
    });
}

// Each view lists eight labels, rows 1 to 7 and then the result row, followed by the picture id,
// whose last digit is the option number.
TEST(Elektrotechnik, Ansichten)
{
    // The input order changes with the option, and the result tables depend on it: the partial
    // voltage reads R1, R2, U2 in option 2 but R2, R1, U1 in option 3. With two labels swapped the
    // arithmetic tests would still pass while users typed into the wrong boxes.
    pruefe_ansichten({
        {beruf, r_reihe, 2, {R, R2, "", "", "", "", "", R1}, "e_82_2"},
        {beruf, u_reihe, 1, {U1, U2, "", "", "", "", "", "U - elektrische Gesamtspannung ( V )"}, "e_83_1"},
        {beruf, teilspannung, 2, {R1, R2, U2, "", "", "", "", U1}, "e_85_2"},
        {beruf, teilspannung, 3, {R2, R1, U1, "", "", "", "", U2}, "e_85_3"},
        {beruf, teilspannung, 4, {U1, U2, R2, "", "", "", "", R1}, "e_85_4"},
        {beruf, teilspannung, 5, {U2, U1, R1, "", "", "", "", R2}, "e_85_5"},
        {beruf,
         i_parallel,
         2,
         {"I - elektrische Gesamtstromstärke ( A )", I2, "", "", "", "", "", I1},
         "e_84_2"},
        // the boxes hold the resistances themselves, not their reciprocals
        {beruf, r_parallel, 1, {R1, R2, "", "", "", "", "", R}, "e_86_1"},
        {beruf, r_parallel, 2, {R, R2, "", "", "", "", "", R1}, "e_86_2"},
        {beruf, r_parallel_2, 3, {R, R1, "", "", "", "", "", R2}, "e_87_3"},
        {beruf, teilstroeme, 2, {R2, R1, I2, "", "", "", "", I1}, "e_90_2"},
        {beruf, teilstroeme, 5, {I1, I2, R1, "", "", "", "", R2}, "e_90_5"},
        {beruf, trafo_u, 2, {N1, N2, U2_sekundaer, "", "", "", "", U1_primaer}, "e_91_2"},
        {beruf, trafo_u, 3, {N2, N1, U1_primaer, "", "", "", "", U2_sekundaer}, "e_91_3"},
        {beruf, trafo_u, 4, {U1_primaer, U2_sekundaer, N2, "", "", "", "", N1}, "e_91_4"},
        {beruf, trafo_i, 2, {N2, N1, I2_sekundaer, "", "", "", "", I1_primaer}, "e_92_2"},
        {beruf, trafo_i, 3, {N1, N2, I1_primaer, "", "", "", "", I2_sekundaer}, "e_92_3"},
        {beruf, trafo_i, 4, {I2_sekundaer, I1_primaer, N2, "", "", "", "", N1}, "e_92_4"},
        {beruf,
         strangstrom,
         3,
         {"Ustr - Strangspannung ( V )", "Istr - Strangstrom ( A )", "", "", "", "", "",
          "Rstr - Strangwiderstand ( Ohm )"},
         "e_93_3"},
        {beruf, ohne_last, 3, {P, U, "", "", "", "", "", I}, "e_94_3"},
        {beruf, mit_last, 1, {U, I, phi, notiz_parameter, "", "", "", P}, "e_95_1"},
        {beruf, mit_last, 4, {P, U, I, notiz_ergebnis, "", "", "", phi}, "e_95_4"},
        {beruf, stern_u, 2, {U, "", "", "", "", "", "", "Ustr - Strangspannung ( V )"}, "e_97_2"},
        {beruf, dreieck_i, 1, {"Istr - Strangstrom ( A )", "", "", "", "", "", "", I}, "e_98_1"},
    });
}

// Covers options that only show a picture and a hint. Formulas with a single option say that no
// rearrangement is needed; those with five options say that calculation works only after
// rearranging.
TEST(Elektrotechnik, NurFormelbild)
{
    struct Bild
    {
        std::string name, kennung, hinweis;
    };
    const Bild bilder[] = {
        {i_reihe, "e_89_1", "Keine Umformung nötig ! "},
        {u_parallel, "e_88_1", "Keine Umformung nötig ! "},
        {stern_i, "e_96_1", "Keine Umformung nötig ! "},
        {dreieck_u, "e_99_1", "Keine Umformung nötig ! "},
        {teilspannung, "e_85_1", "Berechnung nur nach Umformung ! "},
        {teilstroeme, "e_90_1", "Berechnung nur nach Umformung ! "},
        {trafo_u, "e_91_1", "Berechnung nur nach Umformung ! "},
        {trafo_i, "e_92_1", "Berechnung nur nach Umformung ! "},
    };
    for (const Bild& b : bilder) {
        SCOPED_TRACE(b.name);
        // A new Treiber for each picture keeps the previous formula's state out of the check.
        Treiber t;
        ASSERT_TRUE(t.oeffne(beruf, b.name));
        // 7.5 is a marker set before the option is chosen; finding it unchanged at the end shows
        // that the choice neither computed nor reset the value.
        t.fenster().ergebniswert = 7.5;
        t.option(1);
        EXPECT_EQ(beschriftungen(t), (std::vector<std::string>{b.hinweis, "", "", "", "", "", "", ""}));
        EXPECT_EQ(t.bild(), b.kennung);
        for (int k = 1; k <= 7; ++k)
            EXPECT_FALSE(t.fenster().parameterbox(k)->GetVisible()) << k;
        EXPECT_FALSE(t.fenster().textb_ergebnis->GetVisible());
        EXPECT_EQ(t.fenster().ergebniswert, 7.5);
    }
}

// Starts from a finished calculation, 100 / 50 * 6 = 12, so that boxes and result are in use and
// hiding them is a real change.
TEST(Elektrotechnik, WechselZurGrundformelVersteckt)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(beruf, teilspannung));
    t.option(2);
    t.tippe(1, "100");
    t.tippe(2, "50");
    t.tippe(3, "6");
    EXPECT_EQ(t.ergebnis(), "12,00");
    t.option(1);
    EXPECT_EQ(t.beschriftung(1), "Berechnung nur nach Umformung ! ");
    EXPECT_FALSE(t.fenster().parameterbox(1)->GetVisible());
    EXPECT_FALSE(t.fenster().textb_ergebnis->GetVisible());
}

// The angle's letter has to follow the angle: beside row 3 while it is typed, beside row 8, the
// result row, once option 4 solves for it. Row 3 then holds the current, which a leftover letter
// would mislabel.
TEST(Elektrotechnik, PhiWandertInDieErgebniszeile)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(beruf, mit_last));
    EXPECT_EQ(t.fenster().symbollabel(3)->GetText(), "j");
    t.option(4);
    EXPECT_FALSE(t.fenster().symbollabel(3)->GetVisible());
    EXPECT_EQ(t.fenster().symbollabel(8)->GetText(), "j");
    EXPECT_EQ(t.beschriftung(4), notiz_ergebnis);
}

TEST(Elektrotechnik, Optionen)
{
    pruefe_optionen(beruf, r_reihe, {"nach R", "nach R1"});
    pruefe_optionen(beruf, u_reihe, {"nach U", "nach U1"});
    pruefe_optionen(beruf, i_reihe, {"Grundformel"});
    pruefe_optionen(beruf, teilspannung, {"Grundformel", "nach U1", "nach U2", "nach R1", "nach R2"});
    pruefe_optionen(beruf, i_parallel, {"nach I", "nach I1"});
    pruefe_optionen(beruf, r_parallel, {"nach R", "nach R1"});
    pruefe_optionen(beruf, r_parallel_2, {"nach R", "nach R1", "nach R2"});
    pruefe_optionen(beruf, teilstroeme, {"Grundformel", "nach I1", "nach I2", "nach R1", "nach R2"});
    pruefe_optionen(beruf, trafo_u, {"Grundformel", "nach U1", "nach U2", "nach N1", "nach N2"});
    pruefe_optionen(beruf, trafo_i, {"Grundformel", "nach I1", "nach I2", "nach N1", "nach N2"});
    pruefe_optionen(beruf, strangstrom, {"nach Istr", "nach Ustr", "nach Rstr"});
    pruefe_optionen(beruf, ohne_last, {"nach P", "nach U", "nach I"});
    pruefe_optionen(beruf, mit_last, {"nach P", "nach U", "nach I", "nach ϕ"});
    pruefe_optionen(beruf, stern_u, {"nach U", "nach Ustr"});
    pruefe_optionen(beruf, dreieck_i, {"nach I", "nach Istr"});
    pruefe_optionen(beruf, dreieck_u, {"Grundformel"});
}

// The two numbers are the formula's option count and the number of boxes its calculating options
// use, e.g. 5 and 3 for the partial voltage; picture-only formulas have 1 and 0. A new option or
// box has to be counted here too.
TEST(Elektrotechnik, FeindlicheEingaben)
{
    pruefe_feindliche_eingaben(beruf, r_reihe, 2, 2);
    pruefe_feindliche_eingaben(beruf, u_reihe, 2, 2);
    pruefe_feindliche_eingaben(beruf, i_reihe, 1, 0);
    pruefe_feindliche_eingaben(beruf, teilspannung, 5, 3);
    pruefe_feindliche_eingaben(beruf, i_parallel, 2, 2);
    pruefe_feindliche_eingaben(beruf, u_parallel, 1, 0);
    pruefe_feindliche_eingaben(beruf, r_parallel, 2, 2);
    pruefe_feindliche_eingaben(beruf, r_parallel_2, 3, 2);
    pruefe_feindliche_eingaben(beruf, teilstroeme, 5, 3);
    pruefe_feindliche_eingaben(beruf, trafo_u, 5, 3);
    pruefe_feindliche_eingaben(beruf, trafo_i, 5, 3);
    pruefe_feindliche_eingaben(beruf, strangstrom, 3, 2);
    pruefe_feindliche_eingaben(beruf, ohne_last, 3, 2);
    pruefe_feindliche_eingaben(beruf, mit_last, 4, 3);
    pruefe_feindliche_eingaben(beruf, stern_i, 1, 0);
    pruefe_feindliche_eingaben(beruf, stern_u, 2, 1);
    pruefe_feindliche_eingaben(beruf, dreieck_i, 2, 1);
    pruefe_feindliche_eingaben(beruf, dreieck_u, 1, 0);
}
