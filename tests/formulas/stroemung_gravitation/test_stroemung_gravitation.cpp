// Mechanik: Strömung, Gravitation und Pneumatikzylinder, driven through the main window.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks results, labels, pictures and input handling of ten flow, gravitation and pneumatics
// formulas by operating the main window. The strings at the top hold the full formula names and
// the label texts that several cases share. Result tables go through pruefe_faelle, where a row
// gives category, formula, option number, box texts in box order and the expected result text.
// Details of the window that a row does not cover are read from Form1_Zalvano through a Treiber,
// which opens the formula before an option is picked. Boxes, options and labels count from 1, and
// label 8 belongs to the result line.
const std::string kontinuitaet = "Mechanik - Strömung - Kontinuitätsgleichung";
const std::string stokes = "Mechanik - Strömung - stokessches Gesetz";
const std::string widerstand = "Mechanik - Strömung - Strömungswiderstand (Körper)";
const std::string rohr = "Mechanik - Strömung - mittlere Strömungsgeschwindigkeit";
const std::string feld_1 = "Mechanik - Gravitation - Feldstärke (Masse 1)";
const std::string feld_2 = "Mechanik - Gravitation - Feldstärke (Masse 2)";
const std::string arbeit = "Mechanik - Gravitation - Arbeit (homogenen Feld)";
const std::string bahn = "Mechanik - Gravitation - kosmische Geschwindigkeit (Bahngeschwindigkeit)";
const std::string flucht = "Mechanik - Gravitation - kosmische Geschwindigkeit (Fluchtgeschwindigkeit)";
const std::string zylinder = "Mechanik - Pneumatik - Zylinder - Luftverbrauch";

// The blanks in front keep the place of the Greek letter, which a separate symbol label carries,
// so they are part of the compared text. This Pas label belongs to the pipe formula, whose
// viscosity enters the calculation unscaled.
const std::string eta = "   - dynamische Viskosität ( Pas )";
// Stokes: the box holds the viscosity in µPas.
const std::string eta_mikro = "   - dynamische Viskosität ( µPas )";
const std::string pi_zeile = "   - Pi";
const std::string rho = "   - Dichte ( kg/ m³ )";
const std::string g_zeile = "G - Gravitationskonstante ( Nm²/ kg² )";
// Compared as text, so the decimal comma, the six decimals and the three-digit exponent all have
// to match what the box shows.
const std::string g_wert = "6,672590e-011";
const std::string gs = "G* - Gravitationsfeldstärke";
const std::string abstand = "r - Abstand der Massenmittelpunkte ( m )";
const std::string v_stroemung = "v - Geschwindigkeit (Strömung od. Körper) ( m/ s )";

// Reads the captions of options 1 to n without selecting any of them, so the window stays in the
// state the caller left it in. n must not exceed the number of options the formula has, because
// each button is dereferenced unchecked.
std::vector<std::string> optionen(Treiber& t, int n)
{
    std::vector<std::string> v;
    for (int k = 1; k <= n; ++k)
        v.push_back(t.fenster().optionsbutton(k)->GetText());
    return v;
}

// Selects the options one after another and compares the picture identifier after each. The
// position in the list decides the option: entry 0 belongs to option 1, so the list has to be in
// option order and without gaps.
void pruefe_bilder(const std::string& name, const std::vector<std::string>& kennungen)
{
    // Puts the formula name into failure messages, since one test calls this helper for many
    // formulas.
    SCOPED_TRACE(name);
    Treiber t;
    // A failed ASSERT leaves only this helper, so the calling test goes on with its next formula.
    ASSERT_TRUE(t.oeffne(physik, name));
    for (std::size_t k = 0; k < kennungen.size(); ++k) {
        t.option(static_cast<int>(k + 1));
        EXPECT_EQ(t.bild(), kennungen[k]);
    }
}

} // namespace

// Works from A1 · v1 = A2 · v2. Option 2 gives A1 = A2 · v2 / v1, so 2 · 3 / 4 is "1,50"; option 3
// gives v1 = A2 · v2 / A1, so 1,5 · 2,4 / 0,8 is "4,50". A zero divisor is told apart by the
// numerator: 6 / 0 and -6 / 0 expect "keine Lösung", while 0 / 0 expects undefiniert. With the
// third box left empty the result stays empty.
TEST(Kontinuitaetsgleichung, Ergebnisse)
{
    // After the flag a row may give the decimals of the result, then those of the parameters, then
    // label texts by line and box contents by box. The large and small rows fix the change to
    // exponent form: 9999999999 is still written out, 100000 · 100000 becomes "1,000000e+010", and
    // 0,01 · 0,01 / 100000 becomes "1,000000e-009" instead of "0,00".
    pruefe_faelle({
        {physik,
         kontinuitaet,
         2,
         {"2", "3", "4"},
         "1,50",
         true,
         2,
         2,
         {{1, "A2 - Fläche 2 ( m² )"},
          {2, "v2 - Geschwindigkeit der Strömung 2 ( m/ s )"},
          {3, "v1 - Geschwindigkeit der Strömung 1 ( m/ s )"},
          {8, "A1 - Fläche 1 ( m² )"}}},
        {physik, kontinuitaet, 2, {"0,5", "2", "3"}, "0,33"},
        {physik, kontinuitaet, 2, {"0,12", "0,35", "0,07"}, "0,60"},
        {physik,
         kontinuitaet,
         3,
         {"1,5", "2,4", "0,8"},
         "4,50",
         true,
         2,
         2,
         {{3, "A1 - Fläche 1 ( m² )"}, {8, "v1 - Geschwindigkeit der Strömung 1 ( m/ s )"}}},
        {physik, kontinuitaet, 3, {"0,25", "4", "0,1"}, "10,00"},
        {physik, kontinuitaet, 3, {"3", "-2", "4"}, "-1,50"},
        {physik, kontinuitaet, 2, {"0", "2", "3"}, "0,00"},
        {physik, kontinuitaet, 2, {"9999999999", "1", "1"}, "9999999999,00"},
        {physik, kontinuitaet, 2, {"100000", "100000", "1"}, "1,000000e+010"},
        {physik, kontinuitaet, 2, {"0,01", "0,01", "100000"}, "1,000000e-009"},
        {physik, kontinuitaet, 2, {"2", "3", "0"}, "keine Lösung"},
        {physik, kontinuitaet, 2, {"-2", "3", "0"}, "keine Lösung"},
        {physik, kontinuitaet, 2, {"0", "3", "0"}, undefiniert},
        {physik, kontinuitaet, 2, {"2", "3"}, ""},
    });
}

// Option 1 is the state right after opening and only displays the basic equation, which is why the
// result table above starts at option 2. The checks therefore run before any option is selected,
// and then confirm that a rearranged form brings the input boxes back.
TEST(Kontinuitaetsgleichung, GrundformelZeigtNurBildUndHinweis)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, kontinuitaet));
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(optionen(t, 3), (std::vector<std::string>{"Grundformel", "nach A1", "nach v1"}));
    EXPECT_EQ(gezeigtes_bild(f), "p_76_1");
    // The comparison is exact and includes the blank at the end of the hint.
    EXPECT_EQ(t.beschriftung(1), "Berechnung nur nach Umformung ! ");
    for (int z = 1; z <= 3; ++z)
        EXPECT_FALSE(f.parameterbox(z)->GetVisible());
    EXPECT_FALSE(f.textb_ergebnis->GetVisible());
    // Leaving the basic equation has to undo the hiding: box 3 is visible again, and the result is
    // still empty because nothing has been entered.
    t.option(3);
    EXPECT_EQ(gezeigtes_bild(f), "p_76_3");
    EXPECT_TRUE(f.parameterbox(3)->GetVisible());
    EXPECT_EQ(f.parametericon(1)->GetIcon(), 102);
    EXPECT_EQ(t.ergebnis(), "");
}

// Works from Fw = 6 · Pi · eta · rk · v with eta typed in µPas, so the entry is scaled by 1e-6.
// 1000000 µPas is 1 Pas, and 6 · Pi · 1 · 0,5 · 2 gives "18,85". Option 2 scales back the other
// way: 18,85 / (6 · Pi · 0,5 · 2) is 1,00002356 Pas, shown as "1000023,56"; the odd tail comes
// from the rounded force, not from the constant.
TEST(Stokes, Ergebnisse)
{
    // The empty string in each row is the box of Pi, which the program fills itself. It is box 1
    // for option 1 and box 2 for the others, so the remaining inputs shift with it. The viscosity
    // moves too: box 2, then 3, then 4 for options 1, 3 and 4. Pi keeps its twelve decimals
    // although the row asks for two parameter decimals.
    pruefe_faelle({
        {physik,
         stokes,
         1,
         {"", "1000000", "0,5", "2"},
         "18,85",
         true,
         2,
         2,
         {{1, pi_zeile},
          {2, eta_mikro},
          {3, "rk - Radius der Kugel ( m )"},
          {4, v_stroemung},
          {8, "Fw - Strömungswiderstand einer Kugel ( N )"}},
         {{1, "3,141592653589"}}},
        {physik,
         stokes,
         2,
         {"18,85", "", "0,5", "2"},
         "1000023,56",
         true,
         2,
         2,
         {{1, "Fw - Strömungswiderstand einer Kugel ( N )"}, {2, pi_zeile}, {8, eta_mikro}},
         {{2, "3,141592653589"}}},
        {physik,
         stokes,
         3,
         {"18,85", "", "1000000", "2"},
         "0,50",
         true,
         2,
         2,
         {{3, eta_mikro}, {8, "rk - Radius der Kugel ( m )"}}},
        {physik,
         stokes,
         4,
         {"18,85", "", "0,5", "1000000"},
         "2,00",
         true,
         2,
         2,
         {{4, eta_mikro}, {8, v_stroemung}}},
        {physik, stokes, 1, {"", "1", "1", "1"}, "0,00"},
        {physik, stokes, 1, {"", "0,01", "0,01", "0,01"}, "1,884956e-011"},
        {physik, stokes, 2, {"100000", "", "0,01", "0,01"}, "5,305165e+013"},
        {physik, stokes, 1, {"", "0", "0,5", "2"}, "0,00"},
        {physik, stokes, 3, {"18,85", "", "1000000", "0"}, "keine Lösung"},
        {physik, stokes, 2, {"0", "", "0", "2"}, undefiniert},
    });
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, stokes));
    Form1_Zalvano& f = t.fenster();
    // The caption of option 2 has blanks where eta belongs; the letter itself is checked through
    // optionssymbol(2) as a Latin "h".
    EXPECT_EQ(optionen(t, 4), (std::vector<std::string>{"nach Fw", "nach    ", "nach rk", "nach v"}));
    EXPECT_EQ(f.optionssymbol(2)->GetText(), "h");
    EXPECT_EQ(f.symbollabel(1)->GetText(), "p");
    EXPECT_EQ(f.symbollabel(2)->GetText(), "h");
    // Box 1 holds Pi in option 1, still selected here, and must not accept typing.
    EXPECT_TRUE(f.parameterbox(1)->GetReadOnly());
    EXPECT_EQ(f.parametericon(1)->GetIcon(), 101);
}

// Works from Fwl = cw · A · rho · v² / 2, so 0,4 · 2 · 1,2 · 625 / 2 gives "300,00", and the other
// options recover each factor from that force. Option 5 takes a root: 2 · 300 / (0,4 · 2 · 1,2) is
// 625, so v is "25,00". With cw at -0,4 the radicand turns negative and undefiniert is expected,
// the same text as for 0 / 0, whereas a speed of 0 under a force of 300 gives "keine Lösung".
TEST(Stroemungswiderstand, Ergebnisse)
{
    pruefe_faelle({
        {physik,
         widerstand,
         1,
         {"0,4", "2", "1,2", "25"},
         "300,00",
         true,
         2,
         2,
         {{1, "cw - Luftwiderstandszahl"},
          {2, "A - Fläche ( m² )"},
          {3, rho},
          {4, v_stroemung},
          {8, "Fwl - Strömungswiderstandskraft ( N )"}}},
        {physik,
         widerstand,
         2,
         {"300", "2", "1,2", "25"},
         "0,40",
         true,
         2,
         2,
         {{8, "cw - Luftwiderstandszahl"}}},
        {physik,
         widerstand,
         3,
         {"300", "0,4", "1,2", "25"},
         "2,00",
         true,
         2,
         2,
         {{3, rho}, {8, "A - Fläche ( m² )"}}},
        {physik,
         widerstand,
         4,
         {"300", "0,4", "2", "25"},
         "1,20",
         true,
         2,
         2,
         {{3, "A - Fläche ( m² )"}, {8, rho}}},
        {physik,
         widerstand,
         5,
         {"300", "0,4", "2", "1,2"},
         "25,00",
         true,
         2,
         2,
         {{4, rho}, {8, v_stroemung}}},
        {physik, widerstand, 1, {"0,3", "2,2", "1,29", "33,33"}, "472,91"},
        {physik, widerstand, 1, {"0", "2", "1,2", "25"}, "0,00"},
        {physik, widerstand, 1, {"1", "100", "1000", "500"}, "1,250000e+010"},
        {physik, widerstand, 2, {"300", "2", "1,2", "0"}, "keine Lösung"},
        {physik, widerstand, 4, {"300", "0,4", "2", "0"}, "keine Lösung"},
        {physik, widerstand, 2, {"0", "0", "0", "0"}, undefiniert},
        {physik, widerstand, 5, {"300", "-0,4", "2", "1,2"}, undefiniert},
    });
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, widerstand));
    EXPECT_EQ(optionen(t, 5),
              (std::vector<std::string>{"nach Fwl", "nach cw", "nach A", "nach    ", "nach v"}));
    EXPECT_EQ(t.fenster().optionssymbol(4)->GetText(), "r");
    t.option(4);
    EXPECT_EQ(t.fenster().symbollabel(8)->GetText(), "r");
    t.option(1);
    EXPECT_FALSE(t.fenster().symbollabel(8)->GetVisible());
    EXPECT_EQ(t.fenster().symbollabel(3)->GetText(), "r");
    EXPECT_EQ(t.beschriftung(8), "Fwl - Strömungswiderstandskraft ( N )");
}

// Works from v = r² · p / (8 · eta · l): 0,25 · 100 / (8 · 0,25 · 2) gives "6,25". Option 2
// inverts it with a root, r = √(8 · eta · l · v / p) = √0,25 = "0,50", so a pressure of 0 leaves a
// zero divisor and "keine Lösung". The order of the boxes changes with the option; length and
// pressure, for instance, swap places between options 1 and 2.
TEST(MittlereStroemungsgeschwindigkeit, Ergebnisse)
{
    pruefe_faelle({
        {physik,
         rohr,
         1,
         {"0,5", "0,25", "100", "2"},
         "6,25",
         true,
         2,
         2,
         {{1, "r - Innenradius des Rohres ( m )"},
          {2, eta},
          {3, "p - Druckdifferenz ( Pa )"},
          {4, "l - Rohrlänge ( m )"},
          {8, "v - Geschwindigkeit ( m/ s )"}}},
        {physik,
         rohr,
         2,
         {"6,25", "0,25", "2", "100"},
         "0,50",
         true,
         2,
         2,
         {{1, "v - Geschwindigkeit ( m/ s )"},
          {3, "l - Rohrlänge ( m )"},
          {8, "r - Innenradius des Rohres ( m )"}}},
        {physik,
         rohr,
         3,
         {"6,25", "0,25", "2", "0,5"},
         "100,00",
         true,
         2,
         2,
         {{8, "p - Druckdifferenz ( Pa )"}}},
        {physik,
         rohr,
         4,
         {"0,5", "100", "6,25", "2"},
         "0,25",
         true,
         2,
         2,
         {{2, "p - Druckdifferenz ( Pa )"}, {3, "v - Geschwindigkeit ( m/ s )"}, {8, eta}}},
        {physik, rohr, 5, {"0,5", "0,25", "100", "6,25"}, "2,00", true, 2, 2, {{8, "l - Rohrlänge ( m )"}}},
        {physik, rohr, 1, {"100", "0,01", "100000", "1"}, "1,250000e+010"},
        {physik, rohr, 4, {"0,01", "1", "100", "100"}, "1,250000e-009"},
        {physik, rohr, 1, {"0", "0,25", "100", "2"}, "0,00"},
        {physik, rohr, 2, {"6,25", "0,25", "2", "0"}, "keine Lösung"},
        {physik, rohr, 2, {"0", "0", "0", "0"}, undefiniert},
    });
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, rohr));
    EXPECT_EQ(optionen(t, 5), (std::vector<std::string>{"nach v", "nach r", "nach p", "nach    ", "nach l"}));
    EXPECT_EQ(t.fenster().optionssymbol(4)->GetText(), "h");
    t.option(4);
    EXPECT_EQ(t.fenster().symbollabel(8)->GetText(), "h");
    EXPECT_FALSE(t.fenster().symbollabel(2)->GetVisible());
    // The picture of option 4 is p_108_1_1, and p_108_4 belongs to option 5, so the identifiers
    // cannot be derived from the option number. The helper creates its own Treiber while t still
    // exists.
    pruefe_bilder(rohr, {"p_108_1", "p_108_2", "p_108_3", "p_108_1_1", "p_108_4"});
}

// The first formula is G* = F / m1, the second G* = G · m2 / r². For the second, G · 1e15 / 1000²
// is about 0,0667, shown as "0,07", and option 3 takes the root: √(G · 1000000 / 0,01) is about
// 0,0817, shown as "0,08". A field strength of -1 makes that radicand negative and expects
// undefiniert. Two rows bracket the small end of plain notation: G · 1000 is about 6,7e-8 and
// prints "0,00", G · 100 is about 6,7e-9 and prints as an exponent.
TEST(Feldstaerke, Ergebnisse)
{
    // For feld_2 the leading empty string skips the box of G in options 1 and 3. Option 2 has G in
    // box 3, so its rows need just the two typed values.
    pruefe_faelle({
        {physik,
         feld_1,
         1,
         {"9,81", "1"},
         "9,81",
         true,
         2,
         2,
         {{1, "F - Gravitationskraft ( N )"}, {2, "m1 - Masse ( kg )"}, {8, gs}}},
        {physik, feld_1, 1, {"1", "3"}, "0,33"},
        {physik,
         feld_1,
         2,
         {"9,81", "75"},
         "735,75",
         true,
         2,
         2,
         {{1, gs}, {8, "F - Gravitationskraft ( N )"}}},
        {physik, feld_1, 3, {"735,75", "9,81"}, "75,00", true, 2, 2, {{2, gs}, {8, "m1 - Masse ( kg )"}}},
        {physik, feld_1, 2, {"100000", "99999,99"}, "9999999000,00"},
        {physik, feld_1, 2, {"100000", "100000"}, "1,000000e+010"},
        {physik, feld_1, 1, {"0,01", "9999999"}, "1,000000e-009"},
        {physik, feld_1, 1, {"5", "0"}, "keine Lösung"},
        {physik, feld_1, 1, {"-5", "0"}, "keine Lösung"},
        {physik, feld_1, 3, {"0", "0"}, undefiniert},
        {physik,
         feld_2,
         1,
         {"", "1000000000000000", "1000"},
         "0,07",
         true,
         2,
         2,
         {{1, g_zeile}, {2, "m2 - Masse ( kg )"}, {3, abstand}, {8, gs}},
         {{1, g_wert}}},
        {physik, feld_2, 1, {"", "1000", "1"}, "0,00"},
        {physik, feld_2, 1, {"", "100", "1"}, "6,672590e-009"},
        {physik,
         feld_2,
         2,
         {"0,01", "1"},
         "149866843,31",
         true,
         2,
         2,
         {{1, gs}, {2, abstand}, {3, g_zeile}, {8, "m2 - Masse ( kg )"}},
         {{3, g_wert}}},
        {physik, feld_2, 2, {"9,81", "1"}, "1,470194e+011"},
        {physik,
         feld_2,
         3,
         {"", "1000000", "0,01"},
         "0,08",
         true,
         2,
         2,
         {{3, gs}, {8, abstand}},
         {{1, g_wert}}},
        {physik, feld_2, 3, {"", "1000000000000000", "9,81"}, "82,47"},
        {physik, feld_2, 1, {"", "5", "0"}, "keine Lösung"},
        {physik, feld_2, 3, {"", "5", "-1"}, undefiniert},
    });
}

// Works from W = m · g · h with g supplied by the program in box 2, hence the empty string there:
// 10 · 9,80665 · 5 is 490,3325, shown as "490,33". Options 2 and 3 divide by g and the other
// factor, 1000 / (9,80665 · 10) giving "10,20". The supplied g is expected as "9,806650" although
// two parameter decimals are set. The row with only a mass lacks the height and so expects an
// empty result.
TEST(ArbeitImGravitationsfeld, Ergebnisse)
{
    pruefe_faelle({
        {physik,
         arbeit,
         1,
         {"10", "", "5"},
         "490,33",
         true,
         2,
         2,
         {{1, "m - Masse ( kg )"},
          {2, "g - Fallbeschleunigung ( m/ s²)"},
          {3, "h - Höhe ( m )"},
          {8, "W - Arbeit im Gravitationsfeld"}},
         {{2, "9,806650"}}},
        {physik, arbeit, 1, {"75", "", "3"}, "2206,50"},
        {physik, arbeit, 1, {"1000000", "", "10000"}, "9,806650e+010"},
        {physik, arbeit, 1, {"0", "", "5"}, "0,00"},
        // text that is no number counts as not filled and stays as it is
        {physik, arbeit, 1, {"abc", "", "5"}, "", true, 2, 2, {}, {{1, "abc"}}, Eingabeweg::wie_verlauf},
        {physik,
         arbeit,
         2,
         {"1000", "", "10"},
         "10,20",
         true,
         2,
         2,
         {{1, "W - Arbeit im Gravitationsfeld"}, {8, "m - Masse ( kg )"}}},
        {physik, arbeit, 2, {"100", "", "0"}, "keine Lösung"},
        {physik, arbeit, 2, {"0", "", "0"}, undefiniert},
        {physik,
         arbeit,
         3,
         {"1000", "", "10"},
         "10,20",
         true,
         2,
         2,
         {{3, "m - Masse ( kg )"}, {8, "h - Höhe ( m )"}}},
        {physik, arbeit, 3, {"1000000000000", "", "1"}, "1,019716e+011"},
        {physik, arbeit, 1, {"10"}, ""},
    });
}

// Bahngeschwindigkeit is v = √(G · m / r) and Fluchtgeschwindigkeit v = √(2 · G · m / r), so for
// equal mass and distance the second speed is √2 times the first: "7908,67" against "11184,54".
// Solved for the mass the factor halves the result, "3746671082,74" against "1873335541,37";
// solved for the distance it doubles it, "6,67" against "13,35". A mass of -5 expects undefiniert
// under the root of option 1, but with v = 0 in option 3 it is a plain division by zero and "keine
// Lösung".
TEST(KosmischeGeschwindigkeit, Ergebnisse)
{
    pruefe_faelle({
        {physik,
         bahn,
         1,
         {"", "5972e+21", "6371000"},
         "7908,67",
         true,
         2,
         2,
         {{1, g_zeile}, {2, "m - Masse ( kg )"}, {3, abstand}, {8, "v - Geschwindigkeit ( m/ s )"}},
         {{1, g_wert}}},
        {physik, bahn, 1, {"", "1000000000000000", "1000"}, "8,17"},
        {physik,
         bahn,
         2,
         {"1", "0,5"},
         "3746671082,74",
         true,
         2,
         2,
         {{1, abstand}, {2, "v - Geschwindigkeit ( m/ s )"}, {3, g_zeile}, {8, "m - Masse ( kg )"}},
         {{3, g_wert}}},
        {physik, bahn, 2, {"1", "1"}, "1,498668e+010"},
        {physik,
         bahn,
         3,
         {"", "5972e+21", "3070"},
         "42280244,33",
         true,
         2,
         2,
         {{2, "m - Masse ( kg )"}, {3, "v - Geschwindigkeit ( m/ s )"}, {8, abstand}}},
        {physik, bahn, 3, {"", "1000000000000000", "100"}, "6,67"},
        {physik, bahn, 1, {"", "5", "0"}, "keine Lösung"},
        {physik, bahn, 1, {"", "-5", "1"}, undefiniert},
        {physik, bahn, 3, {"", "-5", "0"}, "keine Lösung"},
        {physik,
         flucht,
         1,
         {"", "5972e+21", "6371000"},
         "11184,54",
         true,
         2,
         2,
         {{1, g_zeile}, {8, "v - Geschwindigkeit ( m/ s )"}},
         {{1, g_wert}}},
        {physik, flucht, 1, {"", "1000000000000000", "1000"}, "11,55"},
        {physik, flucht, 2, {"1", "0,5"}, "1873335541,37", true, 2, 2, {}, {{3, g_wert}}},
        {physik, flucht, 2, {"1", "2"}, "2,997337e+010"},
        {physik, flucht, 3, {"", "5972e+21", "11200"}, "6353429,13"},
        {physik, flucht, 3, {"", "1000000000000000", "100"}, "13,35"},
        {physik, flucht, 1, {"", "5", "0"}, "keine Lösung"},
    });
}

// An exponent without a plus sign, entered by the wie_verlauf route, has to give the same results
// as "5972e+21" in the table above. The box must also keep the text as entered instead of
// rewriting it.
TEST(KosmischeGeschwindigkeit, ExponentOhneVorzeichenWieAusDemVerlauf)
{
    Formelfall c{physik, bahn, 1, {"", "5972e21", "6371000"}, "7908,67"};
    c.weg = Eingabeweg::wie_verlauf;
    c.felder = {{2, "5972e21"}};
    pruefe_fall(c);
    // Only name and result change; route, inputs and expected box text carry over, which works
    // because both formulas have the mass in box 2 for option 1.
    c.name = flucht;
    c.ergebnis = "11184,54";
    pruefe_fall(c);
}

// G is supplied by the program and moves between boxes as options change, so the write protection
// has to move with it.
TEST(Gravitationskonstante, SchreibgeschuetztUndWandertMitDerOption)
{
    for (const std::string& name : {feld_2, bahn, flucht}) {
        SCOPED_TRACE(name);
        Treiber t;
        // Zero parameter decimals would cut an ordinary entry to a whole number; G must still show
        // all its digits.
        t.einstellung("KOMMA", "parameter", "0");
        ASSERT_TRUE(t.oeffne(physik, name));
        Form1_Zalvano& f = t.fenster();
        // The final return to option 1 catches protection or text left behind in box 3 by option
        // 2.
        for (int k : {1, 2, 3, 1}) {
            t.option(k);
            // Option 2 has G in box 3, options 1 and 3 have it in box 1.
            const int g = k == 2 ? 3 : 1;
            EXPECT_TRUE(f.parameterbox(g)->GetReadOnly());
            EXPECT_EQ(t.text(g), g_wert);
            EXPECT_EQ(f.parametericon(g)->GetIcon(), 101);
            // The opposite box takes an ordinary value in this option, so it must be writable even
            // if it held G a moment ago.
            EXPECT_FALSE(f.parameterbox(k == 2 ? 1 : 3)->GetReadOnly());
            EXPECT_EQ(t.ergebnis(), "");
        }
    }
}

// Works from Q = A · s · n · (pe + pamb) / pamb: 12,5 · 20 · 10 · 7 / 1 gives "17500,00". Option 5
// solves pe = Q · pamb / (A · s · n) - pamb, so Q = 2000 gives 0,8 - 1 = "-0,20", a negative value
// that is shown as it is. Option 6 solves pamb = pe / (Q / (A · s · n) - 1): Q = 2000 gives 6 /
// -0,2 = "-30,00", and Q = 2500 makes the divisor zero, so "keine Lösung".
TEST(Luftverbrauch, Ergebnisse)
{
    // Mind the order of the two pressures: option 1 takes pe before pamb, options 2 to 4 take pamb
    // first. The row with 6 and 1 exchanged in option 2 pins this down, since 17500 · 6 / (20 · 10
    // · 7) is "75,00" and not "12,50".
    pruefe_faelle({
        {physik,
         zylinder,
         1,
         {"12,5", "20", "10", "6", "1"},
         "17500,00",
         true,
         2,
         2,
         {{1, "A - Kolbenfläche ( cm² )"},
          {2, "s - Kolbenhub ( cm )"},
          {3, "n - Hubzahl"},
          {4, "pe - Überdruck ( bar )"},
          {5, "pamb - Luftdruck ( bar )"},
          {8, "Q - Luftverbrauch ( cm³ )"}}},
        {physik, zylinder, 1, {"12,5", "20", "10", "6", "0,98"}, "17806,12"},
        {physik, zylinder, 1, {"19,63", "15", "4", "5,5", "1,01"}, "7591,56"},
        {physik,
         zylinder,
         2,
         {"17500", "20", "10", "1", "6"},
         "12,50",
         true,
         2,
         2,
         {{1, "Q - Luftverbrauch ( cm³ )"},
          {4, "pamb - Luftdruck ( bar )"},
          {5, "pe - Überdruck ( bar )"},
          {8, "A - Kolbenfläche ( cm² )"}}},
        {physik,
         zylinder,
         3,
         {"17500", "12,5", "10", "1", "6"},
         "20,00",
         true,
         2,
         2,
         {{8, "s - Kolbenhub ( cm )"}}},
        {physik,
         zylinder,
         4,
         {"17500", "20", "12,5", "1", "6"},
         "10,00",
         true,
         2,
         2,
         {{3, "A - Kolbenfläche ( cm² )"}, {8, "n - Hubzahl"}}},
        {physik,
         zylinder,
         5,
         {"1", "17500", "12,5", "20", "10"},
         "6,00",
         true,
         2,
         2,
         {{1, "pamb - Luftdruck ( bar )"}, {5, "n - Hubzahl"}, {8, "pe - Überdruck ( bar )"}}},
        {physik,
         zylinder,
         6,
         {"6", "12,5", "20", "10", "17500"},
         "1,00",
         true,
         2,
         2,
         {{1, "pe - Überdruck ( bar )"}, {5, "Q - Luftverbrauch ( cm³ )"}, {8, "pamb - Luftdruck ( bar )"}}},
        {physik, zylinder, 2, {"17500", "20", "10", "6", "1"}, "75,00"},
        {physik, zylinder, 5, {"1", "2000", "12,5", "20", "10"}, "-0,20"},
        {physik, zylinder, 5, {"1", "2500", "12,5", "20", "10"}, "0,00"},
        {physik, zylinder, 5, {"1", "2497,5", "12,5", "20", "10"}, "0,00"}, // about -0,001: no "-0,00"
        {physik, zylinder, 6, {"6", "12,5", "20", "10", "2000"}, "-30,00"},
        {physik, zylinder, 6, {"6", "12,5", "20", "10", "2500"}, "keine Lösung"},
        {physik, zylinder, 1, {"12,5", "20", "10", "0", "0"}, undefiniert},
        {physik, zylinder, 1, {"12,5", "20", "10", "6", "0"}, "keine Lösung"},
        {physik, zylinder, 1, {"9999999999", "1", "1", "0", "1"}, "9999999999,00"},
        {physik, zylinder, 1, {"9999999999", "1,01", "1", "0", "1"}, "1,010000e+010"},
        {physik, zylinder, 1, {"12,5", "20", "10", "6"}, ""},
    });
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, zylinder));
    EXPECT_EQ(optionen(t, 6),
              (std::vector<std::string>{"nach Q", "nach A", "nach s", "nach n", "nach pe", "nach pamb"}));
    EXPECT_TRUE(t.fenster().parameterbox(5)->GetVisible());
    // This formula fills five boxes, so the sixth has to stay hidden.
    EXPECT_FALSE(t.fenster().parameterbox(6)->GetVisible());
}

// The row needs three parameter decimals. With two, 0,999 would already be rounded to 1,00 in its
// box, and the difference would be a true zero that says nothing about the sign.
TEST(UeberdruckNegativeNull, WirdOhneVorzeichenGeschrieben)
{
    // pabs 0,999 - pamb 1 is about -0,001: with two result decimals "0,00", never "-0,00".
    pruefe_faelle({{physik, "Mechanik - Druck - Überdruck", 1, {"0,999", "1"}, "0,00", true, 2, 3}});
}

// The pipe formula is absent because its own test checks its pictures.
TEST(StroemungBisPneumatik, BilderJeOption)
{
    pruefe_bilder(kontinuitaet, {"p_76_1", "p_76_2", "p_76_3"});
    pruefe_bilder(stokes, {"p_77_1", "p_77_2", "p_77_3", "p_77_4"});
    pruefe_bilder(widerstand, {"p_78_1", "p_78_2", "p_78_3", "p_78_4", "p_78_5"});
    pruefe_bilder(feld_1, {"p_109_1", "p_109_2", "p_109_3"});
    pruefe_bilder(feld_2, {"p_110_1", "p_110_2", "p_110_3"});
    pruefe_bilder(arbeit, {"p_111_1", "p_111_2", "p_111_3"});
    pruefe_bilder(bahn, {"p_112_1", "p_112_2", "p_112_3"});
    pruefe_bilder(flucht, {"p_113_1", "p_113_2", "p_113_3"});
    pruefe_bilder(zylinder, {"p_205_1", "p_205_2", "p_205_3", "p_205_4", "p_205_5", "p_205_6"});
}

// The two numbers are the count of options and of input boxes. Boxes filled by the program count
// as well, so stokes has four although only three are typed.
TEST(StroemungBisPneumatik, FeindlicheEingaben)
{
    pruefe_feindliche_eingaben(physik, kontinuitaet, 3, 3);
    pruefe_feindliche_eingaben(physik, stokes, 4, 4);
    pruefe_feindliche_eingaben(physik, widerstand, 5, 4);
    pruefe_feindliche_eingaben(physik, rohr, 5, 4);
    pruefe_feindliche_eingaben(physik, feld_1, 3, 2);
    pruefe_feindliche_eingaben(physik, feld_2, 3, 3);
    pruefe_feindliche_eingaben(physik, arbeit, 3, 3);
    pruefe_feindliche_eingaben(physik, bahn, 3, 3);
    pruefe_feindliche_eingaben(physik, flucht, 3, 3);
    pruefe_feindliche_eingaben(physik, zylinder, 6, 5);
}
