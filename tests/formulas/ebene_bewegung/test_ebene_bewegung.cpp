// Mechanik: schiefe Ebene, Verformung, hookesches Gesetz und Translation, durch das Hauptfenster getrieben
// wie von einem Benutzer.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The names select a formula through the driver, as in tr.oeffne(physik, kreis_n), which has to
// succeed before anything else is checked. Spelling, spaces and the bracketed suffix therefore
// have to match the entry in the window exactly. The suffix separates variants of one law: hang
// works from height and length, hang_winkel from the angle.
const std::string hang = "Mechanik - schiefe Ebene - Hangabtriebskraft";
const std::string hang_winkel = "Mechanik - schiefe Ebene - Hangabtriebskraft (Winkel)";
const std::string normal = "Mechanik - schiefe Ebene - Normalkraft";
const std::string normal_winkel = "Mechanik - schiefe Ebene - Normalkraft (Winkel)";
const std::string dehnung = "Mechanik - Verformung - elastische Dehnung";
const std::string spannung = "Mechanik - Verformung - mechanische Spannung";
const std::string hooke = "Mechanik - hookesches Gesetz";
const std::string hooke_feder = "Mechanik - hookesches Gesetz für eine Feder";
const std::string gerade = "Mechanik - Translation - geradlinige Bewegung";
// Circular motion has two formulas, v = 2πr/T from the period and v = 2πr·n from the rotational
// speed. They also keep Pi in different rows (row 3 for every option of kreis_T, row 1 or 2 for
// kreis_n), so their input lists cannot be swapped.
const std::string kreis_T = "Mechanik - Translation - Kreisbewegung (Umlaufzeit)";
const std::string kreis_n = "Mechanik - Translation - Kreisbewegung (Drehzahl)";
const std::string beschl_weg = "Mechanik - Translation - Beschleunigung (Weg)";
const std::string beschl_v = "Mechanik - Translation - Beschleunigung (Geschwindigkeit)";
const std::string fall_weg = "Mechanik - Translation - freier Fall (Weg)";
const std::string fall_v = "Mechanik - Translation - freier Fall (Geschwindigkeit)";

// Captions expected beside the rows. One string serves as input and as result caption, depending
// on the option: Fg is in row 1 when solving for Fh and in row 8, the result row, when solving for
// Fg.
const std::string Fg = "Fg - Gewichtskraft ( N )";
const std::string Fh = "Fh - Hangabtriebskraft ( N )";
const std::string Fn = "Fn - Normalkraft ( N )";
const std::string h = "h - Höhe ( m )";
const std::string l = "l - Länge ( m )";
const std::string b = "b - Breite ( m )";
// The leading blanks are part of the caption text and must not be trimmed. The Greek letter is not
// in the string; for the strain formula pruefe_zeilenbuchstaben checks the letters separately.
const std::string alpha = "   - Winkel ( ° Grad )";
// This is a notice and not a quantity. It takes row 3 when the angle is an input, in_grad takes
// the same row when the angle is the result, and so the angle formulas have only two typed values.
const std::string in_bogenmass = "Parameter  Winkel wird von Grad in Bogenmaß umgerechnet !";
const std::string in_grad = "Ergebnis  Winkel wird von Bogenmaß in Grad umgerechnet !";
const std::string delta_l = "  l - Längenänderung ( m )"; // Delta in front
const std::string l0 = "l o - Ausgangslänge ( m )";
const std::string eps = "   - elastische Dehnung";
// This caption and sigma differ in brackets and blanks. The stress formula uses this one and
// Hooke's law the other, so merging the two constants would break one of the tables.
const std::string sigma_zug = "   - mechanische Spannung N/m²";
const std::string sigma = "   - mechanische Spannung ( N/ m² )";
const std::string F_zug = "F - Zugkraft ( N )";
const std::string A = "A - Querschnittsfläche ( m² )";
const std::string E = "E - Elastizitätsmodul ( N/ m² )";
const std::string F = "F - Kraft ( N )";
const std::string D = "D - Federkonstante ( N/ m )";
const std::string s_feder = "s - Dehnung der Feder ( m )";
const std::string s = "s - Weg ( m )";
const std::string t = "t - Zeit ( s )";
const std::string v = "v - Geschwindigkeit ( m/ s )";
const std::string a = "a - Beschleunigung ( m/ s²)";
const std::string g = "g - Fallbeschleunigung ( m/ s²)";
// The row for g is expected with six decimals even when the case asks for none: the free-fall case
// with 0 and 0 decimals rounds the result to 20 but still expects this text.
const std::string g_wert = "9,806650";
const std::string r = "r - Radius ( m )";
const std::string T = "T - Umlaufzeit ( s )";
const std::string n = "n - Drehzahl ( 1/ s )";
const std::string pi = "   - Pi";
// Pi cut off after twelve decimals, not rounded; rounding would end in 590. This is only the
// displayed text, and the kreis_n case with ten decimals shows that the calculation uses a more
// exact value.
const std::string pi_wert = "3,141592653589";

} // namespace

// Covers Fh = Fg·h/l and Fn = Fg·b/l, each solved for all four quantities. With Fg = 100, h = 3
// and l = 5 the force is 60, and the other options feed that 60 back to recover 100, 3 and 5.
TEST(SchiefeEbene, AusDenLaengen)
{
    // A case holds category, formula, option, typed values from row 1 on, and the expected result;
    // the two numbers after the flag are the decimals of the result and of the inputs, followed by
    // captions by row. A zero divisor has two outcomes: 100·3/0 expects "keine Lösung", while
    // 100·0/0 expects undefiniert.
    pruefe_faelle({
        {physik, hang, 1, {"100", "3", "5"}, "60,00", true, 2, 2, {{1, Fg}, {2, h}, {3, l}, {8, Fh}}},
        {physik, hang, 1, {"100", "-3", "5"}, "-60,00"},
        {physik, hang, 1, {"100", "3", "0"}, "keine Lösung"},
        {physik, hang, 1, {"100", "0", "0"}, undefiniert},
        {physik, hang, 2, {"60", "5", "3"}, "100,00", true, 2, 2, {{1, Fh}, {2, l}, {3, h}, {8, Fg}}},
        {physik, hang, 3, {"60", "5", "100"}, "3,00", true, 2, 2, {{1, Fh}, {2, l}, {3, Fg}, {8, h}}},
        {physik, hang, 4, {"100", "3", "60"}, "5,00", true, 2, 2, {{1, Fg}, {2, h}, {3, Fh}, {8, l}}},
        {physik, normal, 1, {"100", "4", "5"}, "80,00", true, 2, 2, {{1, Fg}, {2, b}, {3, l}, {8, Fn}}},
        {physik, normal, 1, {"100", "4", "0"}, "keine Lösung"},
        {physik, normal, 2, {"80", "5", "4"}, "100,00", true, 2, 2, {{1, Fn}, {2, l}, {3, b}, {8, Fg}}},
        {physik, normal, 3, {"80", "5", "100"}, "4,00", true, 2, 2, {{1, Fn}, {2, l}, {3, Fg}, {8, b}}},
        {physik, normal, 3, {"80", "5", "0"}, "keine Lösung"},
        {physik, normal, 4, {"100", "4", "80"}, "5,00", true, 2, 2, {{1, Fg}, {2, b}, {3, Fn}, {8, l}}},
    });
}

// Covers Fh = Fg·sin α and Fn = Fg·cos α, with angles typed and shown in degrees. The angle
// options go back through arc sine and arc cosine, so they return principal values only: -100/100
// gives -90° for the slope force but 180° for the normal force.
TEST(SchiefeEbene, AusDemWinkel)
{
    // The zeros of sine and cosine must be exact, because they become divisors: 50/sin 0° and
    // 100/cos 90° expect "keine Lösung", and a tiny remainder would produce a huge number instead.
    // The angle options differ from plain division: 0/0 under the arc sine expects "keine Lösung",
    // not undefiniert. A ratio of 150/100 = 1.5 has no angle at all.
    pruefe_faelle({
        {physik,
         hang_winkel,
         1,
         {"100", "30"},
         "50,00",
         true,
         2,
         2,
         {{1, Fg}, {2, alpha}, {3, in_bogenmass}, {8, Fh}}},
        {physik, hang_winkel, 1, {"100", "90"}, "100,00"},
        // sin 180° is 0, not the sine of the double nearest to pi
        {physik, hang_winkel, 1, {"100", "180"}, "0,00"},
        {physik, hang_winkel, 1, {"100", "360"}, "0,00"},
        {physik,
         hang_winkel,
         2,
         {"50", "30"},
         "100,00",
         true,
         2,
         2,
         {{1, Fh}, {2, alpha}, {3, in_bogenmass}, {8, Fg}}},
        {physik, hang_winkel, 2, {"50", "0"}, "keine Lösung"},
        {physik, hang_winkel, 2, {"0", "0"}, undefiniert},
        {physik,
         hang_winkel,
         3,
         {"50", "100"},
         "30,00",
         true,
         2,
         2,
         {{1, Fh}, {2, Fg}, {3, in_grad}, {8, alpha}}},
        {physik, hang_winkel, 3, {"100", "100"}, "90,00"},
        {physik, hang_winkel, 3, {"-100", "100"}, "-90,00"},
        // arc sine outside [-1, 1] or of inf and nan gives 0
        {physik, hang_winkel, 3, {"150", "100"}, "keine Lösung"},
        {physik, hang_winkel, 3, {"50", "0"}, "keine Lösung"},
        {physik, hang_winkel, 3, {"0", "0"}, "keine Lösung"},
        {physik,
         normal_winkel,
         1,
         {"100", "60"},
         "50,00",
         true,
         2,
         2,
         {{1, Fg}, {2, alpha}, {3, in_bogenmass}, {8, Fn}}},
        {physik, normal_winkel, 1, {"100", "0"}, "100,00"},
        {physik, normal_winkel, 1, {"100", "90"}, "0,00"},
        {physik, normal_winkel, 1, {"100", "270"}, "0,00"},
        {physik,
         normal_winkel,
         2,
         {"50", "60"},
         "100,00",
         true,
         2,
         2,
         {{1, Fn}, {2, alpha}, {3, in_bogenmass}, {8, Fg}}},
        {physik, normal_winkel, 2, {"100", "90"}, "keine Lösung"},
        {physik,
         normal_winkel,
         3,
         {"50", "100"},
         "60,00",
         true,
         2,
         2,
         {{1, Fn}, {2, Fg}, {3, in_grad}, {8, alpha}}},
        {physik, normal_winkel, 3, {"0", "100"}, "90,00"},
        {physik, normal_winkel, 3, {"-100", "100"}, "180,00"},
        {physik, normal_winkel, 3, {"100", "100"}, "0,00"},
        {physik, normal_winkel, 3, {"150", "100"}, "keine Lösung"},
        {physik, normal_winkel, 3, {"50", "0"}, "keine Lösung"},
    });
}

// Covers ε = Δl/l0 and σ = F/A, where small inputs are usual and the input decimals therefore
// decide the outcome.
TEST(Verformung, DehnungUndSpannung)
{
    // The calculation uses the value kept in the box, not the keystrokes. With two input decimals
    // 0,001 turns into 0,00, so 3/0,001 expects "keine Lösung" rather than 3000, and an area of
    // 0,0001 likewise leaves 500/0. Raising the input decimals to three makes 0,001·2 come out as
    // 0,002.
    pruefe_faelle({
        {physik, dehnung, 1, {"0,5", "2"}, "0,25", true, 2, 2, {{1, delta_l}, {2, l0}, {8, eps}}},
        {physik, dehnung, 1, {"1", "0"}, "keine Lösung"},
        {physik, dehnung, 2, {"0,25", "4"}, "1,00", true, 2, 2, {{1, eps}, {2, l0}, {8, delta_l}}},
        // a strain of 0,001 needs three input decimals; with two the box keeps 0,00
        {physik, dehnung, 2, {"0,001", "2"}, "0,00", true, 2, 2, {}, {{1, "0,00"}}},
        {physik, dehnung, 2, {"0,001", "2"}, "0,002", true, 3, 3, {}, {{1, "0,001"}}},
        {physik, dehnung, 3, {"3", "0,02"}, "150,00", true, 2, 2, {{1, delta_l}, {2, eps}, {8, l0}}},
        {physik, dehnung, 3, {"3", "0,001"}, "keine Lösung"},
        {physik, spannung, 1, {"500", "0,25"}, "2000,00", true, 2, 2, {{1, F_zug}, {2, A}, {8, sigma_zug}}},
        {physik, spannung, 1, {"500", "0,0001"}, "keine Lösung", true, 2, 2, {}, {{2, "0,00"}}},
        {physik, spannung, 2, {"2000", "0,25"}, "500,00", true, 2, 2, {{1, sigma_zug}, {2, A}, {8, F_zug}}},
        {physik, spannung, 3, {"500", "2000"}, "0,25", true, 2, 2, {{1, F_zug}, {2, sigma_zug}, {8, A}}},
        {physik, spannung, 3, {"-500", "2000"}, "-0,25"},
    });
}

// The change of length is Δl in every row that holds it, input or result, as the picture writes it.
TEST(Verformung, LaengenaenderungMitDelta)
{
    // The original length in row 2 expects no separate letter, since its caption already spells
    // out the l.
    pruefe_zeilenbuchstaben(physik, dehnung, 1, {{1, "Δ"}, {2, ""}, {8, "ε"}});
    pruefe_zeilenbuchstaben(physik, dehnung, 2, {{1, "ε"}, {2, ""}, {8, "Δ"}});
    pruefe_zeilenbuchstaben(physik, dehnung, 3, {{1, "Δ"}, {2, "ε"}, {8, ""}});
}

// Covers σ = E·ε and the spring law F = D·s. Both are a product with two quotients, so the same
// numbers 200, 0,5 and 100 run through all three options of each.
TEST(Verformung, HookeschesGesetz)
{
    // Two different roundings end in 0,00 here. In 200·0,001 the input box has already lost the
    // strain, so the product really is zero. In 0,5/500 the inputs are intact and only the display
    // is short: the same case with three result decimals shows 0,001.
    pruefe_faelle({
        {physik, hooke, 1, {"200", "0,5"}, "100,00", true, 2, 2, {{1, E}, {2, eps}, {8, sigma}}},
        {physik, hooke, 1, {"200", "0,001"}, "0,00", true, 2, 2, {}, {{2, "0,00"}}},
        {physik, hooke, 2, {"100", "0,5"}, "200,00", true, 2, 2, {{1, sigma}, {2, eps}, {8, E}}},
        {physik, hooke, 2, {"100", "0"}, "keine Lösung"},
        {physik, hooke, 3, {"100", "200"}, "0,50", true, 2, 2, {{1, sigma}, {2, E}, {8, eps}}},
        {physik, hooke, 3, {"0,5", "500"}, "0,00"},
        {physik, hooke, 3, {"0,5", "500"}, "0,001", true, 3},
        {physik, hooke_feder, 1, {"200", "0,5"}, "100,00", true, 2, 2, {{1, D}, {2, s_feder}, {8, F}}},
        {physik, hooke_feder, 2, {"100", "0,5"}, "200,00", true, 2, 2, {{1, F}, {2, s_feder}, {8, D}}},
        {physik, hooke_feder, 3, {"100", "200"}, "0,50", true, 2, 2, {{1, F}, {2, D}, {8, s_feder}}},
        {physik, hooke_feder, 3, {"1", "3"}, "0,33"},
        {physik, hooke_feder, 3, {"1", "0"}, "keine Lösung"},
    });
}

// Covers v = s/t, s = a·t²/2 and v = a·t, each solved for its three quantities.
TEST(Bewegung, GeradlinigUndBeschleunigt)
{
    // Time enters s = a·t²/2 squared, so its sign is lost: 9,81·(-2)²/2 is 19,62 as for +2.
    // Solving for t takes a root, t = √(2s/a): 200/8 = 25 gives 5, while 200/(-8) is negative and
    // expects undefiniert, as does 0/0. In v = s/t the sign survives, and 100/(-8) gives -12,50.
    pruefe_faelle({
        {physik, gerade, 1, {"100", "8"}, "12,50", true, 2, 2, {{1, s}, {2, t}, {8, v}}},
        {physik, gerade, 1, {"1", "3"}, "0,33"},
        {physik, gerade, 1, {"100", "-8"}, "-12,50"},
        {physik, gerade, 1, {"100", "0"}, "keine Lösung"},
        {physik, gerade, 2, {"12,5", "8"}, "100,00", true, 2, 2, {{1, v}, {2, t}, {8, s}}},
        {physik, gerade, 2, {"0", "8"}, "0,00"},
        {physik, gerade, 3, {"100", "12,5"}, "8,00", true, 2, 2, {{1, s}, {2, v}, {8, t}}},
        {physik, gerade, 3, {"0", "0"}, undefiniert},
        // option 1 solves for a with the picture p_21_2, option 2 for s with p_21_1
        {physik,
         beschl_weg,
         1,
         {"100", "5"},
         "8,00",
         true,
         2,
         2,
         {{1, s}, {2, t}, {8, a}},
         {},
         Eingabeweg::getippt,
         "p_21_2"},
        {physik, beschl_weg, 1, {"100", "0"}, "keine Lösung"},
        {physik,
         beschl_weg,
         2,
         {"9,81", "2"},
         "19,62",
         true,
         2,
         2,
         {{1, a}, {2, t}, {8, s}},
         {},
         Eingabeweg::getippt,
         "p_21_1"},
        {physik, beschl_weg, 2, {"9,81", "-2"}, "19,62"},
        {physik,
         beschl_weg,
         3,
         {"100", "8"},
         "5,00",
         true,
         2,
         2,
         {{1, s}, {2, a}, {8, t}},
         {},
         Eingabeweg::getippt,
         "p_21_3"},
        {physik, beschl_weg, 3, {"100", "-8"}, undefiniert},
        {physik, beschl_weg, 3, {"0", "0"}, undefiniert},
        {physik, beschl_v, 1, {"10", "4"}, "2,50", true, 2, 2, {{1, v}, {2, t}, {8, a}}},
        {physik, beschl_v, 1, {"1", "3"}, "0,33"},
        {physik, beschl_v, 1, {"10", "0"}, "keine Lösung"},
        {physik, beschl_v, 2, {"2,5", "4"}, "10,00", true, 2, 2, {{1, a}, {2, t}, {8, v}}},
        {physik, beschl_v, 2, {"-2,5", "4"}, "-10,00"},
        {physik, beschl_v, 3, {"10", "2,5"}, "4,00", true, 2, 2, {{1, v}, {2, a}, {8, t}}},
        {physik, beschl_v, 3, {"0", "0"}, undefiniert},
    });
}

// Covers both circular formulas, where Pi has a row of its own that the window fills in. Its
// position depends on the option and shifts the rows of the typed values.
TEST(Bewegung, KreisbewegungMitPi)
{
    // The empty entries in the kreis_n lists keep the later values in their rows, because Pi sits
    // in row 1 or 2 there; for kreis_T it is row 3, after the last typed value. With r = 1 and n =
    // 100 the ten-decimal result ends in 7180, whereas the displayed Pi would give 628,3185307178.
    pruefe_faelle({
        {physik,
         kreis_T,
         1,
         {"1", "1"},
         "6,28",
         true,
         2,
         2,
         {{1, r}, {2, T}, {3, pi}, {8, v}},
         {{3, pi_wert}}},
        {physik, kreis_T, 1, {"1", "0"}, "keine Lösung"},
        {physik, kreis_T, 1, {"1", "1"}, "6", true, 0, 0, {}, {{3, pi_wert}}},
        {physik,
         kreis_T,
         2,
         {"10", "2"},
         "3,18",
         true,
         2,
         2,
         {{1, v}, {2, T}, {3, pi}, {8, r}},
         {{3, pi_wert}}},
        {physik,
         kreis_T,
         3,
         {"2", "4"},
         "3,14",
         true,
         2,
         2,
         {{1, r}, {2, v}, {3, pi}, {8, T}},
         {{3, pi_wert}}},
        {physik, kreis_T, 3, {"2", "0"}, "keine Lösung"},
        {physik,
         kreis_n,
         1,
         {"", "1", "1"},
         "6,28",
         true,
         2,
         2,
         {{1, pi}, {2, r}, {3, n}, {8, v}},
         {{1, pi_wert}}},
        // computed with the double pi, not with the twelve decimals shown
        {physik, kreis_n, 1, {"", "1", "100"}, "628,3185307180", true, 10},
        {physik,
         kreis_n,
         2,
         {"10", "", "2"},
         "0,80",
         true,
         2,
         2,
         {{1, v}, {2, pi}, {3, n}, {8, r}},
         {{2, pi_wert}}},
        {physik, kreis_n, 2, {"10", "", "0"}, "keine Lösung"},
        {physik,
         kreis_n,
         3,
         {"10", "", "2"},
         "0,80",
         true,
         2,
         2,
         {{1, v}, {2, pi}, {3, r}, {8, n}},
         {{2, pi_wert}}},
    });
}

// Covers s = g·t²/2 and v = g·t with g supplied by the window in row 2, so a single value is
// typed.
TEST(Bewegung, FreierFallMitG)
{
    // A negative time gives the same distance, 19,61, but a negative speed, -9,81. A negative
    // distance has no real root and expects undefiniert. Typing 19,6133 with two input decimals
    // keeps 19,61, and √(39,22/9,80665) = 1,9998 still rounds to 2,00.
    pruefe_faelle({
        {physik, fall_weg, 1, {"2"}, "19,61", true, 2, 2, {{1, t}, {2, g}, {8, s}}, {{2, g_wert}}},
        {physik, fall_weg, 1, {"2"}, "19,6133", true, 4},
        {physik, fall_weg, 1, {"-2"}, "19,61"},
        {physik, fall_weg, 1, {"2"}, "20", true, 0, 0, {}, {{2, g_wert}}},
        {physik, fall_weg, 2, {"100"}, "4,52", true, 2, 2, {{1, s}, {2, g}, {8, t}}, {{2, g_wert}}},
        {physik, fall_weg, 2, {"19,6133"}, "2,00"},
        {physik, fall_weg, 2, {"-5"}, undefiniert},
        {physik, fall_v, 1, {"2"}, "19,61", true, 2, 2, {{1, t}, {2, g}, {8, v}}, {{2, g_wert}}},
        {physik, fall_v, 1, {"2"}, "19,6133", true, 4},
        {physik, fall_v, 1, {"-1"}, "-9,81"},
        {physik, fall_v, 2, {"100"}, "10,20", true, 2, 2, {{1, v}, {2, g}, {8, t}}, {{2, g_wert}}},
        {physik, fall_v, 2, {"19,61"}, "2,00"},
    });
}

// Checks what the window shows for an option rather than what it calculates, and that the option
// lists carry the expected texts in the expected order.
TEST(EbeneBewegung, AnsichtenUndOptionen)
{
    // Fills the rows an option leaves unused, so that the result caption stays in the eighth
    // place.
    const std::string x;
    // Each list gives the captions of the seven parameter rows, then that of the result, then the
    // picture. Picture numbers do not simply follow the options: beschl_weg shows p_21_2 for
    // option 1 and p_21_1 for option 2, and kreis_n uses the p_25 series although it belongs with
    // p_20.
    pruefe_ansichten({
        {physik, hang, 1, {Fg, h, l, x, x, x, x, Fh}, "p_11_1"},
        {physik, hang, 4, {Fg, h, Fh, x, x, x, x, l}, "p_11_4"},
        {physik, hang_winkel, 1, {Fg, alpha, in_bogenmass, x, x, x, x, Fh}, "p_12_1"},
        {physik, hang_winkel, 3, {Fh, Fg, in_grad, x, x, x, x, alpha}, "p_12_3"},
        {physik, normal, 2, {Fn, l, b, x, x, x, x, Fg}, "p_13_2"},
        {physik, normal_winkel, 2, {Fn, alpha, in_bogenmass, x, x, x, x, Fg}, "p_14_2"},
        {physik, normal_winkel, 3, {Fn, Fg, in_grad, x, x, x, x, alpha}, "p_14_3"},
        {physik, dehnung, 1, {delta_l, l0, x, x, x, x, x, eps}, "p_15_1"},
        {physik, dehnung, 2, {eps, l0, x, x, x, x, x, delta_l}, "p_15_2"},
        {physik, dehnung, 3, {delta_l, eps, x, x, x, x, x, l0}, "p_15_3"},
        {physik, spannung, 1, {F_zug, A, x, x, x, x, x, sigma_zug}, "p_16_1"},
        {physik, spannung, 2, {sigma_zug, A, x, x, x, x, x, F_zug}, "p_16_2"},
        {physik, spannung, 3, {F_zug, sigma_zug, x, x, x, x, x, A}, "p_16_3"},
        {physik, hooke, 1, {E, eps, x, x, x, x, x, sigma}, "p_17_1"},
        {physik, hooke, 2, {sigma, eps, x, x, x, x, x, E}, "p_17_2"},
        {physik, hooke, 3, {sigma, E, x, x, x, x, x, eps}, "p_17_3"},
        {physik, hooke_feder, 1, {D, s_feder, x, x, x, x, x, F}, "p_18_1"},
        {physik, gerade, 3, {s, v, x, x, x, x, x, t}, "p_19_3"},
        {physik, kreis_T, 2, {v, T, pi, x, x, x, x, r}, "p_20_2"},
        {physik, kreis_n, 1, {pi, r, n, x, x, x, x, v}, "p_25_1"},
        {physik, kreis_n, 3, {v, pi, r, x, x, x, x, n}, "p_25_3"},
        {physik, beschl_weg, 1, {s, t, x, x, x, x, x, a}, "p_21_2"},
        {physik, beschl_weg, 2, {a, t, x, x, x, x, x, s}, "p_21_1"},
        {physik, beschl_v, 3, {v, a, x, x, x, x, x, t}, "p_22_3"},
        {physik, fall_weg, 2, {s, g, x, x, x, x, x, t}, "p_23_2"},
        {physik, fall_v, 1, {t, g, x, x, x, x, x, v}, "p_24_1"},
    });
    // The position in the list is the option number used in the tables: "nach l" is fourth, and
    // option 4 of hang has l in the result row. Reordering the texts would mean renumbering the
    // cases.
    pruefe_optionen(physik, hang, {"nach Fh", "nach Fg", "nach h", "nach l"});
    // Unlike the row captions, the option texts contain the Greek letter itself.
    pruefe_optionen(physik, hang_winkel, {"nach Fh", "nach Fg", "nach α"});
    pruefe_optionen(physik, normal, {"nach Fn", "nach Fg", "nach b", "nach l"});
    pruefe_optionen(physik, normal_winkel, {"nach Fn", "nach Fg", "nach α"});
    pruefe_optionen(physik, dehnung, {"nach ε", "nach Δl", "nach l o"});
    pruefe_optionen(physik, spannung, {"nach σ", "nach F", "nach A"});
    pruefe_optionen(physik, hooke, {"nach σ", "nach E", "nach ε"});
    pruefe_optionen(physik, hooke_feder, {"nach F", "nach D", "nach s"});
    pruefe_optionen(physik, gerade, {"nach v", "nach s", "nach t"});
    pruefe_optionen(physik, kreis_T, {"nach v", "nach r", "nach T"});
    pruefe_optionen(physik, kreis_n, {"nach v", "nach r", "nach n"});
    pruefe_optionen(physik, beschl_weg, {"nach a", "nach s", "nach t"});
    pruefe_optionen(physik, beschl_v, {"nach a", "nach v", "nach t"});
    pruefe_optionen(physik, fall_weg, {"nach s", "nach t"});
    pruefe_optionen(physik, fall_v, {"nach v", "nach t"});
}

// Checks that the rows for Pi and g are filled and locked, and that a row is released again when
// the constant moves elsewhere.
TEST(EbeneBewegung, FesteZeilenSchreibgeschuetztUndGefuellt)
{
    // One entry names a formula, an option, the row in which the constant must stand, and its
    // text.
    const struct
    {
        std::string name;
        int option;
        int zeile;
        std::string wert;
    } faelle[] = {
        {kreis_T, 1, 3, pi_wert}, {kreis_T, 3, 3, pi_wert}, {kreis_n, 1, 1, pi_wert},
        {kreis_n, 2, 2, pi_wert}, {fall_weg, 1, 2, g_wert}, {fall_weg, 2, 2, g_wert},
        {fall_v, 1, 2, g_wert},   {fall_v, 2, 2, g_wert},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name + " option " + std::to_string(c.option));
        // A new driver for each case keeps rows locked by an earlier formula from influencing the
        // next one.
        Treiber tr;
        // A failed ASSERT leaves the whole test, so the later cases and the switch check below do
        // not run either.
        ASSERT_TRUE(tr.oeffne(physik, c.name));
        // Option 1 is not selected explicitly, so its cases check the state right after the
        // formula is opened.
        if (c.option != 1) tr.option(c.option);
        EXPECT_EQ(tr.text(c.zeile), c.wert);
        EXPECT_TRUE(tr.fenster().parameterbox(c.zeile)->GetReadOnly());
        EXPECT_EQ(tr.fenster().parametericon(c.zeile)->GetIcon(), 101);
    }
    // going from option 1 to option 2 frees the former pi row of the rotational speed
    Treiber tr;
    // Option 1 of kreis_n has Pi in row 1, option 2 has v there and Pi in row 2. If row 1 stayed
    // read-only or kept the old text, the speed could not be typed.
    ASSERT_TRUE(tr.oeffne(physik, kreis_n));
    tr.option(2);
    EXPECT_FALSE(tr.fenster().parameterbox(1)->GetReadOnly());
    EXPECT_EQ(tr.text(1), "");
    EXPECT_EQ(tr.beschriftung(1), v);
}

// Runs the shared check for hostile input over all fifteen formulas of this group.
TEST(EbeneBewegung, FeindlicheEingaben)
{
    // The last argument equals the number of options that pruefe_optionen expects for the formula,
    // here four. A formula that gains an option needs both places changed.
    pruefe_feindliche_eingaben(physik, hang, 4);
    pruefe_feindliche_eingaben(physik, hang_winkel, 3);
    pruefe_feindliche_eingaben(physik, normal, 4);
    pruefe_feindliche_eingaben(physik, normal_winkel, 3);
    pruefe_feindliche_eingaben(physik, dehnung, 3);
    pruefe_feindliche_eingaben(physik, spannung, 3);
    pruefe_feindliche_eingaben(physik, hooke, 3);
    pruefe_feindliche_eingaben(physik, hooke_feder, 3);
    pruefe_feindliche_eingaben(physik, gerade, 3);
    pruefe_feindliche_eingaben(physik, kreis_T, 3);
    pruefe_feindliche_eingaben(physik, kreis_n, 3);
    pruefe_feindliche_eingaben(physik, beschl_weg, 3);
    pruefe_feindliche_eingaben(physik, beschl_v, 3);
    pruefe_feindliche_eingaben(physik, fall_weg, 2);
    pruefe_feindliche_eingaben(physik, fall_v, 2);
}
