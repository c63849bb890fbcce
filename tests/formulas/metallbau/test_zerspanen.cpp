// Metallbau: Vorschübe beim Schleifen und der Triebe, Leistung, Wirkungsgrad, Schwindung, Kegeldrehen und
// Zerspanen, driven through the main window as a user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// These strings are the paths under which a formula is opened, with the levels joined by " - ".
// The same constants feed the result cases, the view cases and the hostile input table at the end,
// so changing one text changes which formula all of those tests open.
const std::string laengsrund = "Metallbau - Geschwindigkeit - Vorschub Längsrundschleifen";
const std::string plan = "Metallbau - Geschwindigkeit - Vorschub Planschleifen";
const std::string gewinde = "Metallbau - Geschwindigkeit - Vorschub Gewindetrieb";
const std::string zahnstange = "Metallbau - Geschwindigkeit - Vorschub Zahnstangentrieb";
const std::string leistung = "Metallbau - Leistung - kreisförmige Bewegung";
const std::string teilwirkungsgrad = "Metallbau - Wirkungsgrad - Teilwirkungsgrad";
const std::string schwindung = "Metallbau - Wärmetechnik - Schwindung";
const std::string oberschlitten_winkel =
    "Metallbau - Drehen - Kegeldrehen - Kegelerzeugungswinkel (Oberschlitten)";
const std::string oberschlitten_c = "Metallbau - Drehen - Kegeldrehen - Kegelverjüngung (Oberschlitten)";
const std::string reitstock = "Metallbau - Drehen - Kegeldrehen - Reitstockverstellung (Reitstock)";
// Prefix for the nine paths below. It must stay above them: namespace-scope strings in one source
// file are initialised in order of definition, so a path built from it earlier would read a string
// that is not yet constructed.
const std::string zerspanen = "Metallbau - Kräfte und Leistung - Zerspanen - ";
const std::string spezifisch = zerspanen + "spezifische Schnittkraft";
const std::string dicke_drehen = zerspanen + "Drehen - Spanungsdicke";
const std::string dicke_bohren = zerspanen + "Bohren - Spanungsdicke";
const std::string kraft_drehen = zerspanen + "Drehen - Schnittkraft";
const std::string kraft_bohren = zerspanen + "Bohren - Schnittkraft";
const std::string volumen_drehen = zerspanen + "Drehen - Zeitspanungsvolumen";
const std::string leistung_drehen = zerspanen + "Drehen - Schnittleistung";
const std::string volumen_bohren = zerspanen + "Bohren - Zeitspanungsvolumen";
const std::string leistung_bohren = zerspanen + "Bohren - Schnittleistung";

// Shown in a parameter row that takes no input, when a typed angle is converted before the
// calculation. The counterpart below belongs to options whose result is an angle. The double blank
// is part of the compared text.
const std::string notiz_parameter = "Parameter  Winkel wird von Grad in Bogenmaß umgerechnet !";
const std::string notiz_ergebnis = "Ergebnis  Winkel wird von Bogenmaß in Grad umgerechnet !";
// Label of the row that holds the constant. The row counts as a parameter row, so cases for
// formulas with pi leave an empty text at its position instead of dropping it.
const std::string pi = "   - Pi";
// Shared by the four feed formulas: it labels the result in option 1 and the first parameter row
// in the other options.
const std::string vf = "vf - Vorschubgeschwindigkeit ( m/ s )";

} // namespace

// A case names the formula, the option, the typed texts in row order and the displayed result. The
// option picks the quantity solved for, so the meaning of a row changes with it: for plan, option
// 1 takes L and nH, option 2 takes vf and nH.
TEST(Vorschub, Ergebnisse)
{
    // Grinding along the length uses vf = pi * d1 * n, so 0,05 and 2 give 0,314, shown as 0,31;
    // option 2 gives 0,5 / (pi * 0,1) = 1,59. The others are plain products: 0,3 * 2,5 = 0,75,
    // 12,5 * 0,02 = 0,25 and 1,5 * 24 * 0,02 = 0,72. A non-zero value over zero has no solution,
    // while zero over zero has its own text. In the gewinde case with an empty second row the
    // result stays empty, and the last pair names that row.
    pruefe_faelle({
        {beruf, laengsrund, 1, {"", "0,05", "2"}, "0,31"},
        {beruf, laengsrund, 1, {"", "0,3", "25"}, "23,56"},
        {beruf, laengsrund, 2, {"0,5", "", "0,1"}, "1,59"},
        {beruf, laengsrund, 3, {"0,5", "", "2"}, "0,08"},
        {beruf, laengsrund, 3, {"0,5", "", "0"}, "keine Lösung"},
        {beruf, laengsrund, 2, {"0", "", "0"}, undefiniert},
        {beruf, plan, 1, {"0,3", "2,5"}, "0,75"},
        {beruf, plan, 2, {"0,75", "2,5"}, "0,30"},
        {beruf, plan, 3, {"0,75", "0,3"}, "2,50"},
        {beruf, plan, 1, {"0", "2,5"}, "0,00"},
        {beruf, plan, 1, {"-0,3", "2,5"}, "-0,75"},
        {beruf, plan, 2, {"0", "-2,5"}, "0,00"}, // negative zero: no minus sign
        {beruf, plan, 2, {"0,01", "2000000"}, "5,000000e-009"},
        {beruf, plan, 3, {"0,75", "0"}, "keine Lösung"},
        {beruf, gewinde, 1, {"12,5", "0,02"}, "0,25"},
        {beruf, gewinde, 2, {"0,25", "0,02"}, "12,50"},
        {beruf, gewinde, 3, {"0,25", "12,5"}, "0,02"},
        {beruf, gewinde, 1, {"0", "0,02"}, "0,00"},
        {beruf, gewinde, 2, {"0,25", "0"}, "keine Lösung"},
        {beruf, gewinde, 3, {"0,25", ""}, "", true, 2, 2, {}, {}, Eingabeweg::getippt, "e_56_2", {{2, 102}}},
        {beruf, zahnstange, 1, {"1,5", "24", "0,02"}, "0,72"},
        {beruf, zahnstange, 2, {"0,72", "24", "0,02"}, "1,50"},
        {beruf, zahnstange, 3, {"0,72", "1,5", "0,02"}, "24,00"},
        {beruf, zahnstange, 4, {"0,72", "24", "1,5"}, "0,02"},
        {beruf, zahnstange, 3, {"0,25", "2", "0,03"}, "4,17"},
        {beruf, zahnstange, 1, {"12,5", "18", "0,01"}, "2,25"},
        {beruf, zahnstange, 4, {"0,72", "0", "1,5"}, "keine Lösung"},
    });
}

TEST(Vorschub, Ansichten)
{
    // The speed n has a separate label for each formula, because the text names what is turning:
    // workpiece, threaded spindle or pinion.
    const std::string d1 = "d1 - Durchmesser des Werkstücks ( m )",
                      n = "n - Drehzahl des Werkstücks ( 1/ s )";
    const std::string L = "L - Vorschubweg ( m )", nH = "nH - Hubzahl ( 1/ s )";
    const std::string ns = "n - Drehzahl der Gewindespindel ( 1/ s )", P = "P - Gewindesteigung ( m )";
    const std::string nr = "n - Drehzahl des Ritzel ( 1/ s )", z = "z - Anzahl der Zähne",
                      p = "p - Zahnteilung ( m )";
    // The order of this list gives the option numbers used in the cases, counted from 1: "nach vf"
    // is option 1, "nach n" option 2, "nach d1" option 3. Reordering the options would therefore
    // shift every case of that formula.
    pruefe_optionen(beruf, laengsrund, {"nach vf", "nach n", "nach d1"});
    pruefe_optionen(beruf, plan, {"nach vf", "nach L", "nach nH"});
    pruefe_optionen(beruf, gewinde, {"nach vf", "nach n", "nach P"});
    pruefe_optionen(beruf, zahnstange, {"nach vf", "nach n", "nach z", "nach p"});
    // Each view lists seven row labels and then the label of the result, with empty texts for
    // unused rows, followed by the picture name. The picture number does not have to equal the
    // option: gewinde expects e_56_2 for options 2 and 3. For zahnstange option 4 the tooth count
    // comes before the speed, and the result cases type their values in that same order.
    pruefe_ansichten({
        {beruf, laengsrund, 1, {pi, d1, n, "", "", "", "", vf}, "e_54_1"},
        {beruf, laengsrund, 2, {vf, pi, d1, "", "", "", "", n}, "e_54_2"},
        {beruf, laengsrund, 3, {vf, pi, n, "", "", "", "", d1}, "e_54_3"},
        {beruf, plan, 1, {L, nH, "", "", "", "", "", vf}, "e_55_1"},
        {beruf, plan, 2, {vf, nH, "", "", "", "", "", L}, "e_55_2"},
        {beruf, plan, 3, {vf, L, "", "", "", "", "", nH}, "e_55_3"},
        {beruf, gewinde, 1, {ns, P, "", "", "", "", "", vf}, "e_56_1"},
        {beruf, gewinde, 2, {vf, P, "", "", "", "", "", ns}, "e_56_2"},
        {beruf, gewinde, 3, {vf, ns, "", "", "", "", "", P}, "e_56_2"},
        {beruf, zahnstange, 1, {nr, z, p, "", "", "", "", vf}, "e_57_1"},
        {beruf, zahnstange, 2, {vf, z, p, "", "", "", "", nr}, "e_57_2"},
        {beruf, zahnstange, 3, {vf, nr, p, "", "", "", "", z}, "e_57_3"},
        {beruf, zahnstange, 4, {vf, z, nr, "", "", "", "", p}, "e_57_4"},
    });
}

// Covers three formulas with different zero rules: power divides by a product containing pi,
// efficiency by a single factor, and shrinkage by 100 - S or by the model length.
TEST(LeistungWirkungsgradSchwindung, Ergebnisse)
{
    // Power is P = F * pi * d * n: 250 * pi * 0,2 * 10 = 1570,80. Shrinkage is relative to the
    // model, l1 = l * 100 / (100 - S), so 100 with 2 % gives 102,04 and not 102; S = 100 makes the
    // divisor zero. Efficiencies are multiplied as typed, without percent scaling or a limit at 1,
    // hence 90 * 80 = 7200. In the long case row 3 is left empty and expects 102, while the other
    // rows, the pi row included, expect 101.
    pruefe_faelle({
        {beruf, leistung, 1, {"250", "", "0,2", "10"}, "1570,80"},
        {beruf, leistung, 2, {"1500", "", "0,25", "12"}, "159,15"},
        {beruf, leistung, 3, {"1500", "200", "", "8"}, "0,30"},
        {beruf, leistung, 4, {"2000", "400", "", "0,1"}, "15,92"},
        {beruf, leistung, 4, {"0", "400", "", "0,1"}, "0,00"},
        {beruf, leistung, 1, {"100000", "", "2", "50000"}, "3,141593e+010"},
        {beruf, leistung, 2, {"1500", "", "0", "12"}, "keine Lösung"},
        {beruf,
         leistung,
         1,
         {"250", "", "", "10"},
         "",
         true,
         2,
         2,
         {},
         {},
         Eingabeweg::getippt,
         "",
         {{1, 101}, {2, 101}, {3, 102}, {4, 101}}},
        {beruf, teilwirkungsgrad, 1, {"0,9", "0,8"}, "0,72"},
        {beruf, teilwirkungsgrad, 2, {"0,72", "0,8"}, "0,90"},
        {beruf, teilwirkungsgrad, 3, {"0,72", "0,9"}, "0,80"},
        {beruf, teilwirkungsgrad, 1, {"0,95", "0,98"}, "0,93"},
        {beruf, teilwirkungsgrad, 2, {"0,95", "0,98"}, "0,97"},
        {beruf, teilwirkungsgrad, 1, {"90", "80"}, "7200,00"},
        {beruf, teilwirkungsgrad, 2, {"0,72", "0"}, "keine Lösung"},
        {beruf, schwindung, 1, {"250", "1,5"}, "253,81"},
        {beruf, schwindung, 2, {"253,81", "1,5"}, "250,00"},
        {beruf, schwindung, 3, {"253,81", "250"}, "1,50"},
        {beruf, schwindung, 1, {"100", "2"}, "102,04"},
        {beruf, schwindung, 2, {"102", "2"}, "99,96"},
        {beruf, schwindung, 3, {"102", "100"}, "1,96"},
        {beruf, schwindung, 1, {"250", "100"}, "keine Lösung"},
        {beruf, schwindung, 3, {"0", "100"}, "keine Lösung"},
    });
}

// Besides labels and pictures, this test checks two things that depend on the state of the window:
// which row is locked for pi, and whether a note survives typing.
TEST(LeistungWirkungsgradSchwindung, Ansichten)
{
    const std::string F = "F - Umfangskraft ( N )", d = "d - Durchmesser ( m )", n = "n - Drehzahl ( 1/ s )",
                      P = "P - Leistung ( W )";
    // The blanks at the start belong to the text, which carries no Greek letter. Both partial
    // efficiencies share one label, so the label text alone cannot tell options 2 and 3 apart;
    // their option names and pictures do.
    const std::string eta = "    - Gesamtwirkungsgrad", eta_t = "    - Teilwirkungsgrad",
                      notiz = "Es kann auch mehr Teilwirkungsgrade geben !";
    const std::string l = "l - Werkstücklänge ( cm )", l1 = "l1 - Modelllänge ( cm )",
                      S = "S - Schwindmaß ( % )";
    // The option names do contain the Greek letters, unlike the row labels above.
    pruefe_optionen(beruf, leistung, {"nach P", "nach F", "nach d", "nach n"});
    pruefe_optionen(beruf, teilwirkungsgrad, {"nach η", "nach η1", "nach η2"});
    pruefe_optionen(beruf, schwindung, {"nach l1", "nach l", "nach S"});
    // In power options 1 and 2 pi sits in row 2, in options 3 and 4 in row 3, because F then
    // becomes an input and takes the row before it. The efficiency note fills row 3 in all three
    // options.
    pruefe_ansichten({
        {beruf, leistung, 1, {F, pi, d, n, "", "", "", P}, "e_59_1"},
        {beruf, leistung, 2, {P, pi, d, n, "", "", "", F}, "e_59_2"},
        {beruf, leistung, 3, {P, F, pi, n, "", "", "", d}, "e_59_3"},
        {beruf, leistung, 4, {P, F, pi, d, "", "", "", n}, "e_59_4"},
        {beruf, teilwirkungsgrad, 1, {eta_t, eta_t, notiz, "", "", "", "", eta}, "e_61_1"},
        {beruf, teilwirkungsgrad, 2, {eta, eta_t, notiz, "", "", "", "", eta_t}, "e_61_2"},
        {beruf, teilwirkungsgrad, 3, {eta, eta_t, notiz, "", "", "", "", eta_t}, "e_61_3"},
        {beruf, schwindung, 1, {l, S, "", "", "", "", "", l1}, "e_62_1"},
        {beruf, schwindung, 2, {l1, S, "", "", "", "", "", l}, "e_62_2"},
        {beruf, schwindung, 3, {l1, l, "", "", "", "", "", S}, "e_62_3"},
    });
    // The pi row moves from row 2 to row 3 with the option and stays read-only.
    for (int option : {2, 3}) {
        // A new driver for each option, so that no locked row is carried over from the previous
        // pass.
        Treiber t;
        ASSERT_TRUE(bereite_vor(t, {beruf, leistung, option, {}, ""}));
        const int zeile = option == 2 ? 2 : 3;
        // The text is cut after twelve decimals, not rounded, and must match character for
        // character.
        EXPECT_EQ(t.text(zeile), "3,141592653589");
        EXPECT_TRUE(t.fenster().parameterbox(zeile)->GetReadOnly());
        // 5 - zeile turns 2 into 3 and 3 into 2, so this checks the row where pi stands in the
        // other option. It must accept input here, or a lock left behind would block a real
        // parameter.
        EXPECT_FALSE(t.fenster().parameterbox(5 - zeile)->GetReadOnly());
    }
    // The note stays after a keystroke, when the Greek labels are not written again.
    Treiber t;
    ASSERT_TRUE(bereite_vor(t, {beruf, teilwirkungsgrad, 1, {"0,9", "0,8"}, "0,72"}));
    EXPECT_EQ(t.beschriftung(3), notiz);
    // Row 3 carries only the note, so its label is shown but its input box must stay hidden.
    EXPECT_FALSE(t.fenster().parameterbox(3)->GetVisible());
}

// Mixes trigonometric cases with plain taper arithmetic; the taper C is a ratio, and the angle is
// half the cone angle in degrees.
TEST(Kegeldrehen, Ergebnisse)
{
    // Option 2 is atan(C / 2): C = 1 gives atan(0,5) = 26,57°. Option 3 reverses it as 2 * tan, so
    // 45° gives 2,00. At 90° floating-point tan yields a huge finite number, so the missing
    // solution has to be detected and does not appear by itself. Taper is (D - d) / L = 10 / 100 =
    // 0,10, negative when D is below d. Tailstock offset is C * LW / 2 = 0,05 * 350 / 2 = 8,75.
    // The case 2 * 0,01 / 100000 expects 0,00, not an exponent as in the plan case with 5e-9.
    pruefe_faelle({
        {beruf, oberschlitten_winkel, 2, {"0,1"}, "2,86"},
        {beruf, oberschlitten_winkel, 2, {"0,2"}, "5,71"},
        {beruf, oberschlitten_winkel, 2, {"1"}, "26,57"},
        {beruf, oberschlitten_winkel, 2, {"-0,1"}, "-2,86"},
        {beruf, oberschlitten_winkel, 2, {"0"}, "0,00"},
        {beruf, oberschlitten_winkel, 3, {"2,86"}, "0,10"},
        {beruf, oberschlitten_winkel, 3, {"30"}, "1,15"},
        {beruf, oberschlitten_winkel, 3, {"45"}, "2,00"},
        {beruf, oberschlitten_winkel, 3, {"0"}, "0,00"},
        {beruf, oberschlitten_winkel, 3, {"180"}, "0,00"},
        // tan 90° has no value
        {beruf, oberschlitten_winkel, 3, {"90"}, "keine Lösung"},
        {beruf, oberschlitten_c, 1, {"30", "20", "100"}, "0,10"},
        {beruf, oberschlitten_c, 1, {"50", "45", "100"}, "0,05"},
        {beruf, oberschlitten_c, 1, {"20", "30", "100"}, "-0,10"},
        {beruf, oberschlitten_c, 1, {"30", "30", "100"}, "0,00"},
        {beruf, oberschlitten_c, 2, {"30", "20", "0,1"}, "100,00"},
        {beruf, oberschlitten_c, 3, {"0,1", "100", "20"}, "30,00"},
        {beruf, oberschlitten_c, 3, {"0,12", "60", "32,5"}, "39,70"},
        {beruf, oberschlitten_c, 4, {"30", "0,1", "100"}, "20,00"},
        {beruf, oberschlitten_c, 4, {"40", "0,12", "60"}, "32,80"},
        {beruf, oberschlitten_c, 1, {"30", "20", "0"}, "keine Lösung"},
        {beruf, oberschlitten_c, 2, {"30", "30", "0"}, undefiniert},
        {beruf, reitstock, 1, {"0,05", "350"}, "8,75"},
        {beruf, reitstock, 2, {"8,75", "350"}, "0,05"},
        {beruf, reitstock, 3, {"8,75", "0,05"}, "350,00"},
        {beruf, reitstock, 1, {"-0,05", "350"}, "-8,75"},
        {beruf, reitstock, 2, {"0,01", "100000"}, "0,00"},
        {beruf, reitstock, 3, {"8,75", "0"}, "keine Lösung"},
    });
}

// The angle formula is the one here whose first option calculates nothing, so its calculating
// options start at 2.
TEST(Kegeldrehen, GrundformelUndNotizen)
{
    pruefe_optionen(beruf, oberschlitten_winkel, {"Grundformel", "nach α/2", "nach C"});
    pruefe_optionen(beruf, oberschlitten_c, {"nach C", "nach L", "nach D", "nach d"});
    pruefe_optionen(beruf, reitstock, {"nach VR", "nach C", "nach LW"});
    // The label starts with blanks and "/2" and leaves out the letter α, which only the option
    // name contains.
    const std::string C = "C - Kegelverjüngung", winkel = "   /2 - Erzeugungswinkel ( ° Grad )";
    const std::string D = "D - großer Kegeldurchmesser ( mm )", d = "d - kleiner Kegeldurchmesser ( mm )",
                      L = "L - Kegellänge ( mm )";
    const std::string VR = "VR - Reitstockverstellung ( mm )", LW = "LW - Werkstücklänge ( mm )";
    // Option 1 of the angle formula has one text in row 1 and no result label, and its case
    // carries an extra value at the end. Its pictures are crossed: option 2 expects e_123_3 and
    // option 3 expects e_123_2. The conversion note follows the angle: the result note when the
    // angle is calculated, the parameter note when it is typed.
    pruefe_ansichten({
        {beruf,
         oberschlitten_winkel,
         1,
         {"Berechnung nur nach Umformung ! ", "", "", "", "", "", "", ""},
         "e_123_1",
         103},
        {beruf, oberschlitten_winkel, 2, {C, notiz_ergebnis, "", "", "", "", "", winkel}, "e_123_3"},
        {beruf, oberschlitten_winkel, 3, {winkel, notiz_parameter, "", "", "", "", "", C}, "e_123_2"},
        {beruf, oberschlitten_c, 1, {D, d, L, "", "", "", "", C}, "e_124_1"},
        {beruf, oberschlitten_c, 2, {D, d, C, "", "", "", "", L}, "e_124_2"},
        {beruf, oberschlitten_c, 3, {C, L, d, "", "", "", "", D}, "e_124_3"},
        {beruf, oberschlitten_c, 4, {D, C, L, "", "", "", "", d}, "e_124_4"},
        {beruf, reitstock, 1, {C, LW, "", "", "", "", "", VR}, "e_125_1"},
        {beruf, reitstock, 2, {VR, LW, "", "", "", "", "", C}, "e_125_2"},
        {beruf, reitstock, 3, {VR, C, "", "", "", "", "", LW}, "e_125_3"},
    });
    // Opens on the basic formula; back from a calculation the result row is hidden again.
    Treiber t;
    ASSERT_TRUE(t.oeffne(beruf, oberschlitten_winkel));
    EXPECT_EQ(t.bild(), "e_123_1");
    EXPECT_FALSE(t.fenster().textb_ergebnis->GetVisible());
    // Continues in the same window on purpose: the switch from the basic formula to a calculation
    // and back is what is being tested, so the order of these steps matters.
    t.option(2);
    t.tippe(1, "1");
    EXPECT_EQ(t.ergebnis(), "26,57");
    EXPECT_EQ(t.beschriftung(2), notiz_ergebnis);
    t.option(1);
    EXPECT_FALSE(t.fenster().textb_ergebnis->GetVisible());
    EXPECT_EQ(t.beschriftung(1), "Berechnung nur nach Umformung ! ");
}

// Turning and drilling chip thickness look alike but differ in two ways: drilling uses half the
// point angle, and its option 1 takes the angle before the feed.
TEST(Zerspanen, Ergebnisse)
{
    // Specific force is a product: 1500 * 1,1 * 1,2 = 1980. Turning uses h = feed * sin(angle),
    // 0,5 * sin 60° = 0,43; drilling halves the angle, 0,2 * sin 59° = 0,17 for 118°. Solving for
    // the angle needs a ratio within -1 to 1: 0,25 / 0,5 gives 30° when turning, 0,1 / 0,2 gives 2
    // * 30° = 60° when drilling, and 0,6 / 0,5 has no solution. For 360° the divisor is sin 180°,
    // which floating point makes tiny but not zero, yet no solution is expected.
    pruefe_faelle({
        {beruf, spezifisch, 1, {"1500", "1,1", "1,2"}, "1980,00"},
        {beruf, spezifisch, 2, {"1980", "1,1", "1,2"}, "1500,00"},
        {beruf, spezifisch, 3, {"1980", "1500", "1,2"}, "1,10"},
        {beruf, spezifisch, 4, {"1980", "1500", "1,1"}, "1,20"},
        {beruf, spezifisch, 1, {"2100", "0,9", "1,15"}, "2173,50"},
        {beruf, spezifisch, 2, {"1980", "0", "1,2"}, "keine Lösung"},
        {beruf, dicke_drehen, 1, {"0,5", "60"}, "0,43"},
        {beruf, dicke_drehen, 1, {"0,3", "90"}, "0,30"},
        {beruf, dicke_drehen, 1, {"0,5", "-30"}, "-0,25"},
        {beruf, dicke_drehen, 1, {"0,5", "180"}, "0,00"},
        {beruf, dicke_drehen, 2, {"0,43", "60"}, "0,50"},
        {beruf, dicke_drehen, 2, {"0,3", "90"}, "0,30"},
        {beruf, dicke_drehen, 2, {"0,43", "0"}, "keine Lösung"},
        {beruf, dicke_drehen, 3, {"0,25", "0,5"}, "30,00"},
        {beruf, dicke_drehen, 3, {"0,5", "0,5"}, "90,00"},
        {beruf, dicke_drehen, 3, {"0,6", "0,5"}, "keine Lösung"},
        {beruf, dicke_drehen, 3, {"0,25", "0"}, "keine Lösung"},
        {beruf, dicke_bohren, 1, {"118", "0,2"}, "0,17"},
        {beruf, dicke_bohren, 1, {"180", "0,2"}, "0,20"},
        {beruf, dicke_bohren, 1, {"-118", "0,2"}, "-0,17"},
        {beruf, dicke_bohren, 1, {"120", "0,5"}, "0,43"},
        {beruf, dicke_bohren, 2, {"0,17", "118"}, "0,20"},
        {beruf, dicke_bohren, 2, {"0,2", "180"}, "0,20"},
        {beruf, dicke_bohren, 2, {"0,17", "360"}, "keine Lösung"},
        {beruf, dicke_bohren, 2, {"0,17", "0"}, "keine Lösung"},
        {beruf, dicke_bohren, 3, {"0,1", "0,2"}, "60,00"},
        {beruf, dicke_bohren, 3, {"0,2", "0,2"}, "180,00"},
        {beruf, dicke_bohren, 3, {"-0,1", "0,2"}, "-60,00"},
        {beruf, dicke_bohren, 3, {"0,3", "0,2"}, "keine Lösung"},
        {beruf, dicke_bohren, 3, {"0,1", "0"}, "keine Lösung"},
    });
    // Both processes use Fc = A * kc without a drilling factor, so one table serves both: 1,6 *
    // 2150 = 3440 and 3000 / 2150 = 1,395, shown as 1,40. The large product and the tiny quotient
    // expect exponent form with three exponent digits.
    for (const std::string& name : {kraft_drehen, kraft_bohren})
        pruefe_faelle({
            {beruf, name, 1, {"1,6", "2150"}, "3440,00"},
            {beruf, name, 2, {"3000", "2150"}, "1,40"},
            {beruf, name, 3, {"3000", "1,6"}, "1875,00"},
            {beruf, name, 1, {"100000", "100000"}, "1,000000e+010"},
            {beruf, name, 2, {"0,01", "2000000"}, "5,000000e-009"},
            {beruf, name, 2, {"3000", "0"}, "keine Lösung"},
            {beruf, name, 3, {"0", "0"}, undefiniert},
        });
}

TEST(Zerspanen, Ansichten)
{
    const std::string kc = "kc - spezifische Schnittkraft ( N/ mm² )",
                      k = "k - Tabellenwert der spezifischen Schnittkraft ( N/ mm² )",
                      C1 = "C1 - Korrekturfaktor für Schnittgeschwindigkeit",
                      C2 = "C2 - Korrekturfaktor für Fertigungsverfahren";
    // The feed and angle labels start with blanks in place of the letter; the end of this test
    // reads the feed letter from a separate symbol control.
    const std::string fv = "   - Vorschub ( mm )", chi = "   - Einstellwinkel am Drehwerkzeug ( ° Grad )",
                      sigma = "   - Spitzenwinkel am Bohrer ( ° Grad )", h = "h - Spanungsdicke ( mm )";
    const std::string Fc = "Fc - Schnittkraft ( N )", A = "A - Spanungsquerschnitt ( mm² )";
    pruefe_optionen(beruf, spezifisch, {"nach kc", "nach k", "nach C1", "nach C2"});
    pruefe_optionen(beruf, dicke_drehen, {"nach h", "nach ƒ", "nach χ"});
    pruefe_optionen(beruf, dicke_bohren, {"nach h", "nach ƒ", "nach σ"});
    // The conversion note is always in row 3 for the chip thickness formulas, behind the two
    // inputs. Note the swapped first rows of drilling option 1 compared with turning.
    pruefe_ansichten({
        {beruf, spezifisch, 1, {k, C1, C2, "", "", "", "", kc}, "e_126_1"},
        {beruf, spezifisch, 2, {kc, C1, C2, "", "", "", "", k}, "e_126_2"},
        {beruf, spezifisch, 3, {kc, k, C2, "", "", "", "", C1}, "e_126_3"},
        {beruf, spezifisch, 4, {kc, k, C1, "", "", "", "", C2}, "e_126_4"},
        {beruf, dicke_drehen, 1, {fv, chi, notiz_parameter, "", "", "", "", h}, "e_127_1"},
        {beruf, dicke_drehen, 2, {h, chi, notiz_parameter, "", "", "", "", fv}, "e_127_2"},
        {beruf, dicke_drehen, 3, {h, fv, notiz_ergebnis, "", "", "", "", chi}, "e_127_3"},
        {beruf, dicke_bohren, 1, {sigma, fv, notiz_parameter, "", "", "", "", h}, "e_128_1"},
        {beruf, dicke_bohren, 2, {h, sigma, notiz_parameter, "", "", "", "", fv}, "e_128_2"},
        {beruf, dicke_bohren, 3, {h, fv, notiz_ergebnis, "", "", "", "", sigma}, "e_128_3"},
    });
    // Turning and drilling expect identical labels and even the same three pictures, so a change
    // to one of these views must be made for both.
    for (const std::string& name : {kraft_drehen, kraft_bohren}) {
        pruefe_optionen(beruf, name, {"nach Fc", "nach A", "nach kc"});
        pruefe_ansichten({
            {beruf, name, 1, {A, kc, "", "", "", "", "", Fc}, "e_129_1"},
            {beruf, name, 2, {Fc, kc, "", "", "", "", "", A}, "e_129_2"},
            {beruf, name, 3, {Fc, A, "", "", "", "", "", kc}, "e_129_3"},
        });
    }
    // The feed letter 0xA6 is shown as the f with hook.
    Treiber t;
    ASSERT_TRUE(t.oeffne(beruf, dicke_drehen));
    // With option 1 open, the feed is in row 1, so its letter is expected in the first symbol
    // control.
    EXPECT_EQ(t.fenster().label_symbol_1->GetDisplayText(), "ƒ");
}

// Here the process does change the result: with equal inputs drilling gives half the turning
// value.
TEST(ZeitspanungsvolumenUndSchnittleistung, Ergebnisse)
{
    // Turning multiplies directly: 2,5 * 3000 = 7500 and 1500 * 0,75 = 1125. Drilling divides by
    // two, giving 3750 and 562,50, so its reverse options must double first: 2 * 3750 / 3000 =
    // 2,50. Zero over zero stays undefined despite that factor. In the case with an empty second
    // row, the values before the row pairs have to be written out because the braces fill members
    // in order.
    pruefe_faelle({
        {beruf, volumen_drehen, 1, {"2,5", "3000"}, "7500,00"},
        {beruf, volumen_drehen, 2, {"1000", "3"}, "333,33"},
        {beruf, volumen_drehen, 3, {"7500", "2,5"}, "3000,00"},
        {beruf, volumen_drehen, 1, {"0", "3000"}, "0,00"},
        {beruf, volumen_drehen, 1, {"100000", "1000000"}, "1,000000e+011"},
        {beruf, volumen_drehen, 2, {"5", "0"}, "keine Lösung"},
        {beruf,
         volumen_drehen,
         1,
         {"2,5", ""},
         "",
         true,
         2,
         2,
         {},
         {},
         Eingabeweg::getippt,
         "",
         {{1, 101}, {2, 102}}},
        {beruf, leistung_drehen, 1, {"1500", "0,75"}, "1125,00"},
        {beruf, leistung_drehen, 2, {"1125", "0,75"}, "1500,00"},
        {beruf, leistung_drehen, 3, {"1125", "1500"}, "0,75"},
        {beruf, leistung_drehen, 3, {"1000", "3"}, "333,33"},
        {beruf, leistung_drehen, 1, {"1500", "0"}, "0,00"},
        {beruf, leistung_drehen, 1, {"100000", "300000"}, "3,000000e+010"},
        {beruf, leistung_drehen, 3, {"1125", "0"}, "keine Lösung"},
        {beruf, volumen_bohren, 1, {"2,5", "3000"}, "3750,00"},
        {beruf, volumen_bohren, 2, {"3750", "3000"}, "2,50"},
        {beruf, volumen_bohren, 3, {"3750", "2,5"}, "3000,00"},
        {beruf, volumen_bohren, 2, {"5", "0"}, "keine Lösung"},
        {beruf, volumen_bohren, 3, {"0", "0"}, undefiniert},
        {beruf, leistung_bohren, 1, {"1500", "0,75"}, "562,50"},
        {beruf, leistung_bohren, 2, {"562,5", "0,75"}, "1500,00"},
        {beruf, leistung_bohren, 3, {"562,5", "1500"}, "0,75"},
        {beruf, leistung_bohren, 3, {"562,5", "0"}, "keine Lösung"},
    });
}

TEST(ZeitspanungsvolumenUndSchnittleistung, Ansichten)
{
    // Cutting speed needs two labels: volume per second expects mm/s to go with mm², power expects
    // m/s so that newtons give watts. That is why the cases type 3000 in one formula and 0,75 in
    // the other.
    const std::string A = "A - Spanungsquerschnitt ( mm² )", Q = "Q - Zeitspanungsvolumen ( mm³/ s )",
                      vc_mm = "   c - Schnittgeschwindigkeit ( mm/ s )",
                      vc_m = "   c - Schnittgeschwindigkeit ( m/ s )", Fc = "Fc - Schnittkraft ( N )",
                      Pc = "Pc - Schnittleistung ( W )";
    for (const std::string& name : {volumen_drehen, volumen_bohren}) {
        // Labels are the same for both processes, but each has its own picture series, so only the
        // prefix is chosen here and the option number is appended below.
        const std::string id = name == volumen_drehen ? "e_130_" : "e_132_";
        pruefe_optionen(beruf, name, {"nach Q", "nach A", "nach vc"});
        pruefe_ansichten({
            {beruf, name, 1, {A, vc_mm, "", "", "", "", "", Q}, id + "1"},
            {beruf, name, 2, {Q, vc_mm, "", "", "", "", "", A}, id + "2"},
            {beruf, name, 3, {Q, A, "", "", "", "", "", vc_mm}, id + "3"},
        });
    }
    for (const std::string& name : {leistung_drehen, leistung_bohren}) {
        const std::string id = name == leistung_drehen ? "e_131_" : "e_133_";
        pruefe_optionen(beruf, name, {"nach Pc", "nach Fc", "nach vc"});
        pruefe_ansichten({
            {beruf, name, 1, {Fc, vc_m, "", "", "", "", "", Pc}, id + "1"},
            {beruf, name, 2, {Pc, vc_m, "", "", "", "", "", Fc}, id + "2"},
            {beruf, name, 3, {Pc, Fc, "", "", "", "", "", vc_m}, id + "3"},
        });
    }
    Treiber t;
    ASSERT_TRUE(t.oeffne(beruf, leistung_drehen));
    // The speed is in row 2 of option 1, behind the force, so its letter is read from the second
    // symbol control.
    EXPECT_EQ(t.fenster().label_symbol_2->GetDisplayText(), "υ");
}

// Runs the shared hostile input check over every formula path defined at the top. A newly added
// formula has to be entered here as well, since the table is written by hand.
TEST(VorschubBisZerspanen, FeindlicheEingaben)
{
    struct Formel
    {
        std::string name;
        // optionen is the number of options, and zeilen the largest number of parameter rows in
        // any of them. A pi row counts, giving 3 for laengsrund and 4 for leistung; a row that
        // holds only a note does not, so dicke_drehen has 2.
        int optionen, zeilen;
    };
    // The range-based for keeps the temporary vector alive until the loop ends, so the reference e
    // stays valid. The angle formula lists 3 options although its first has no input.
    for (const Formel& e : std::vector<Formel>{{laengsrund, 3, 3},
                                               {plan, 3, 2},
                                               {gewinde, 3, 2},
                                               {zahnstange, 4, 3},
                                               {leistung, 4, 4},
                                               {teilwirkungsgrad, 3, 2},
                                               {schwindung, 3, 2},
                                               {oberschlitten_winkel, 3, 1},
                                               {oberschlitten_c, 4, 3},
                                               {reitstock, 3, 2},
                                               {spezifisch, 4, 3},
                                               {dicke_drehen, 3, 2},
                                               {dicke_bohren, 3, 2},
                                               {kraft_drehen, 3, 2},
                                               {kraft_bohren, 3, 2},
                                               {volumen_drehen, 3, 2},
                                               {leistung_drehen, 3, 2},
                                               {volumen_bohren, 3, 2},
                                               {leistung_bohren, 3, 2}})
        pruefe_feindliche_eingaben(beruf, e.name, e.optionen, e.zeilen);
}
