// Dachdecker - Walmdach schräge Traufe und Walmdach verschiedene Dachneigung, driven through the main window
// as a user would.
#include "app/form1_zalvano.h"
#include "pictures/bilddaten.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks two families of hip roof formulas by choosing a formula and option in the main window,
// filling rows and reading the result, the captions and the picture as text. The name constants
// tie everything together: the calculation tests put them into case tables for pruefe_faelle,
// while the window tests pass them to a Treiber's oeffne and then drive the open formula step by
// step. A separate table lists the options and overview picture of each formula for the sweep over
// the option buttons. The later tests pin what a bare number cannot show, namely row order, angle
// notes, the caption flag and the handling of an empty row.
const std::string st = "Dachdecker - Walmdach schräge Traufe - ";
const std::string vd = "Dachdecker - Walmdach verschiedene Dachneigung - ";

const std::string trauflaenge = st + "schräge Trauflänge";
const std::string lange_grad = st + "lange Gradlänge";
const std::string kurze_grad = st + "kurze Gradlänge";
const std::string gleiche_grad = st + "gleiche Gradlänge";
const std::string firstlaenge = st + "Firstlänge";
const std::string dachlaenge = st + "Dachlänge";
const std::string winkel_lang = st + "Winkel lange Gradlänge";
const std::string winkel_kurz = st + "Winkel kurze Gradlänge";
const std::string sparren_giebel = st + "Sparrenlänge Giebelseite";
const std::string dachhoehe = st + "Dachhöhe";
const std::string neigung = st + "Dachneigung";
const std::string neigung_giebel = st + "Dachneigung gerader Giebel";
const std::string flaeche_schraeg = st + "Dachfläche schräger Giebel";
const std::string flaeche_lang = st + "Dachfläche lange Seite";
const std::string flaeche_gerade = st + "Dachfläche gerader Giebel";
const std::string flaeche_kurz = st + "Dachfläche kurze Seite";
const std::string flaeche_gesamt = st + "Dachfläche gesamt";
const std::string vd_neigung = vd + "Dachneigung";
const std::string vd_neigung_walm = vd + "Dachneigung d. Walm";
const std::string vd_sparren = vd + "Sparrenlänge";
const std::string vd_sparren_walm = vd + "Sparrenlänge d. Walm";
const std::string vd_hoehe = vd + "Dachhöhe";
const std::string vd_first = vd + "Firstlänge";

// Both notes are compared as whole strings, so the double space after the first word counts. This
// one is expected when the option yields an angle, the other when an angle is typed in.
const std::string notiz_ergebnis = "Ergebnis  Winkel wird von Bogenmaß in Grad umgerechnet !";
const std::string notiz_parameter = "Parameter  Winkel wird von Grad in Bogenmaß umgerechnet !";

// Describes what the option buttons of one formula must show. The sweep in AlleOptionenUndBilder
// reads it; the calculation tests do not.
struct Formel
{
    std::string name;
    int optionen; // the last one is "Bild"
    // Name of the picture expected after the last option, shared by the formulas of one family.
    std::string uebersicht;
    // Must hold exactly optionen - 1 entries in button order, because the sweep reads nach[j - 1]
    // for every j below optionen without a bounds check. Each entry is the text after "nach ", so
    // a pair such as "D2-D3" is one button.
    std::vector<std::string> nach; // symbols of options 1 .. V-1
};

// The order of the symbols also gives the meaning of the option numbers in the case tables: option
// k solves for the k-th symbol. For firstlaenge, option 3 therefore yields B and option 5 yields
// Z. A new formula needs an entry here to be covered by the sweep.
const std::vector<Formel> alle = {
    {trauflaenge, 4, "e_1_bild", {"Y", "B", "Z"}},
    {lange_grad, 5, "e_1_bild", {"G1", "S1", "Y", "Z"}},
    {kurze_grad, 5, "e_1_bild", {"G2", "S1", "Y", "Z"}},
    {gleiche_grad, 4, "e_1_bild", {"G3", "B", "S1"}},
    {firstlaenge, 6, "e_1_bild", {"F", "T2", "B", "Y", "Z"}},
    {dachlaenge, 4, "e_1_bild", {"T1", "T2", "Z"}},
    {winkel_lang, 4, "e_1_bild", {"E1", "S1", "G1"}},
    {winkel_kurz, 4, "e_1_bild", {"E2", "S1", "G2"}},
    {sparren_giebel, 4, "e_1_bild", {"S2", "G3", "B"}},
    {dachhoehe, 4, "e_1_bild", {"H", "S2", "B"}},
    {neigung, 4, "e_1_bild", {"D1", "H", "S1"}},
    {neigung_giebel, 4, "e_1_bild", {"D3", "H", "S2"}},
    {flaeche_schraeg, 4, "e_1_bild", {"A1", "Y", "S1"}},
    {flaeche_lang, 7, "e_1_bild", {"A2", "S1", "F", "B", "Y", "Z"}},
    {flaeche_gerade, 4, "e_1_bild", {"A3", "B", "S2"}},
    {flaeche_kurz, 7, "e_1_bild", {"A4", "S1", "F", "B", "Y", "Z"}},
    {flaeche_gesamt, 6, "e_1_bild", {"Ages", "A1", "A2", "A3", "A4"}},
    {vd_neigung, 4, "e_18_bild", {"D1", "H", "B"}},
    {vd_neigung_walm, 4, "e_18_bild", {"D2-D3", "X1-X2", "S2-S3"}},
    {vd_sparren, 4, "e_18_bild", {"S1", "B", "H"}},
    {vd_sparren_walm, 4, "e_18_bild", {"S2-S3", "X1-X2", "H"}},
    {vd_hoehe, 4, "e_18_bild", {"H", "X1-X2", "D2-D3"}},
    {vd_first, 5, "e_18_bild", {"F", "T", "X1", "X2"}},
};

} // namespace

// The expected lengths come from right triangles. Y is the hypotenuse over B and Z. G1 stands over
// S1 and half the sum of Y and Z, G2 over S1 and half their difference, and G3 over S1 and half of
// B. For lange_grad 10, 6, 6 the legs are (10 + 6) / 2 = 8 and 6, which gives 10,00.
TEST(WalmdachSchraegeTraufe, Laengen)
{
    // The inputs fill the rows from the top, and which quantity a row holds changes with the
    // option. For kurze_grad, swapping Y and Z (10, 4 or 4, 10) still gives 5,00 because the half
    // difference is squared, but solving back takes the positive root: G2 5 and S1 4 give a
    // difference of 6, so Y 4 leads to Z -2,00. A leg longer than its hypotenuse is undefiniert,
    // equal ones give 0,00.
    pruefe_faelle({
        {beruf, trauflaenge, 1, {"3", "4"}, "5,00"},
        {beruf, trauflaenge, 2, {"5", "4"}, "3,00"},
        {beruf, trauflaenge, 3, {"5", "3"}, "4,00"},
        {beruf, trauflaenge, 1, {"2,5", "6"}, "6,50"},
        {beruf, trauflaenge, 1, {"1", "1"}, "1,41"},
        {beruf, trauflaenge, 2, {"4", "4"}, "0,00"},
        {beruf, trauflaenge, 1, {"-3", "4"}, "5,00"},
        {beruf, trauflaenge, 2, {"3", "4"}, undefiniert},
        {beruf, lange_grad, 1, {"10", "6", "6"}, "10,00"},
        {beruf, lange_grad, 2, {"10", "10", "6"}, "6,00"},
        {beruf, lange_grad, 3, {"10", "6", "6"}, "10,00"},
        {beruf, lange_grad, 4, {"10", "6", "10"}, "6,00"},
        {beruf, lange_grad, 1, {"7,5", "2,5", "4"}, "6,40"},
        {beruf, lange_grad, 3, {"10", "6", "20"}, "-4,00"},
        {beruf, lange_grad, 4, {"10", "6", "16"}, "0,00"},
        {beruf, kurze_grad, 1, {"10", "4", "4"}, "5,00"},
        {beruf, kurze_grad, 1, {"4", "10", "4"}, "5,00"},
        {beruf, kurze_grad, 1, {"12,5", "3,5", "6"}, "7,50"},
        {beruf, kurze_grad, 2, {"5", "10", "4"}, "4,00"},
        {beruf, kurze_grad, 2, {"3", "10", "4"}, "0,00"},
        {beruf, kurze_grad, 3, {"5", "4", "4"}, "10,00"},
        {beruf, kurze_grad, 4, {"5", "4", "10"}, "4,00"},
        {beruf, kurze_grad, 4, {"5", "4", "4"}, "-2,00"},
        {beruf, kurze_grad, 3, {"4", "4", "7"}, "7,00"},
        {beruf, gleiche_grad, 1, {"6", "4"}, "5,00"},
        {beruf, gleiche_grad, 1, {"7", "5"}, "6,10"},
        {beruf, gleiche_grad, 1, {"7", "5"}, "6,103", true, 3},
        {beruf, gleiche_grad, 1, {"0", "3"}, "3,00"},
        {beruf, gleiche_grad, 2, {"5", "4"}, "6,00"},
        {beruf, gleiche_grad, 2, {"4", "4"}, "0,00"},
        {beruf, gleiche_grad, 3, {"5", "6"}, "4,00"},
        {beruf, gleiche_grad, 3, {"5", "10"}, "0,00"},
    });
}

// F is T2 less half the sum of B, Y and Z: 10 - (6 + 4 + 2) / 2 = 4. T1 is T2 less Z. Both are
// linear, so a result below zero is expected as a plain negative number and not as an error, as in
// 2 - 6 = -4,00.
TEST(WalmdachSchraegeTraufe, FirstUndDachlaenge)
{
    // B, Y and Z enter the sum with equal weight, so a mix-up of their rows would leave these
    // results unchanged. The captions checked in Beschriftungen are what pins the row order of
    // option 5.
    pruefe_faelle({
        {beruf, firstlaenge, 1, {"10", "6", "4", "2"}, "4,00"},
        {beruf, firstlaenge, 2, {"4", "6", "4", "2"}, "10,00"},
        {beruf, firstlaenge, 3, {"10", "4", "4", "2"}, "6,00"},
        {beruf, firstlaenge, 4, {"10", "4", "6", "2"}, "4,00"},
        {beruf, firstlaenge, 5, {"10", "4", "4", "6"}, "2,00"},
        {beruf, firstlaenge, 1, {"12,5", "7,5", "4,25", "1,75"}, "5,75"},
        {beruf, firstlaenge, 1, {"2", "6", "4", "2"}, "-4,00"},
        {beruf, firstlaenge, 1, {"6", "6", "4", "2"}, "0,00"},
        {beruf, dachlaenge, 1, {"12", "3"}, "9,00"},
        {beruf, dachlaenge, 2, {"9", "3"}, "12,00"},
        {beruf, dachlaenge, 3, {"12", "9"}, "3,00"},
        {beruf, dachlaenge, 3, {"12,4", "9,15"}, "3,25"},
        {beruf, dachlaenge, 3, {"9", "12"}, "-3,00"},
        {beruf, dachlaenge, 3, {"7", "7"}, "0,00"},
    });
}

TEST(WalmdachSchraegeTraufe, GratwinkelUndGiebelseite)
{
    // The long and the short hip share one relation, sin E = S1 / G, so the same cases run for
    // both names. A ratio of 1 gives 90,00, while 6 / 5 lies outside the range of the arc sine and
    // a zero G leaves no ratio; both must read "keine Lösung", even for 0 and 0. Solving for G
    // divides by the sine, which fails the same way at 0 degrees.
    for (const std::string& w : {winkel_lang, winkel_kurz}) {
        pruefe_faelle({
            {beruf, w, 1, {"3", "6"}, "30,00"},
            {beruf, w, 1, {"2,5", "5"}, "30,00"},
            {beruf, w, 1, {"1", "3"}, "19,47"},
            {beruf, w, 1, {"5", "5"}, "90,00"},
            {beruf, w, 1, {"-3", "6"}, "-30,00"},
            {beruf, w, 1, {"6", "5"}, "keine Lösung"},
            {beruf, w, 1, {"3", "0"}, "keine Lösung"},
            {beruf, w, 1, {"0", "0"}, "keine Lösung"},
            {beruf, w, 2, {"6", "30"}, "3,00"},
            {beruf, w, 2, {"10", "90"}, "10,00"},
            {beruf, w, 2, {"5", "45"}, "3,54"},
            {beruf, w, 2, {"5", "0"}, "0,00"},
            {beruf, w, 3, {"3", "30"}, "6,00"},
            {beruf, w, 3, {"4", "45"}, "5,66"},
            {beruf, w, 3, {"5", "90"}, "5,00"},
            {beruf, w, 3, {"5", "0"}, "keine Lösung"},
        });
    }
    // Both formulas take half of B as one leg: S2 from G3 5 and B 6 is the root of 25 - 9, so
    // 4,00, and H from S2 5 and B 8 is 3,00. When B is the unknown the root is doubled, as in 2 *
    // √(4,2² - 1,5²) = 7,85. The case with a trailing 3 expects three decimals instead of two.
    pruefe_faelle({
        {beruf, sparren_giebel, 1, {"5", "6"}, "4,00"},
        {beruf, sparren_giebel, 2, {"4", "6"}, "5,00"},
        {beruf, sparren_giebel, 3, {"5", "4"}, "6,00"},
        {beruf, sparren_giebel, 1, {"7,5", "10"}, "5,59"},
        {beruf, sparren_giebel, 1, {"3", "6"}, "0,00"},
        {beruf, sparren_giebel, 1, {"2", "6"}, undefiniert},
        {beruf, dachhoehe, 1, {"5", "8"}, "3,00"},
        {beruf, dachhoehe, 2, {"3", "8"}, "5,00"},
        {beruf, dachhoehe, 3, {"5", "3"}, "8,00"},
        {beruf, dachhoehe, 1, {"6,5", "10"}, "4,15"},
        {beruf, dachhoehe, 1, {"6,5", "10"}, "4,153", true, 3},
        {beruf, dachhoehe, 3, {"4,2", "1,5"}, "7,85"},
        {beruf, dachhoehe, 1, {"4", "8"}, "0,00"},
    });
}

// The slopes use a sine again, H over S1 or H over S2. The end areas are triangles, half of base
// times rafter. The side areas are trapezoids, S1 times F plus a quarter of B + Y + Z for the long
// side and of B + Y - Z for the short one.
TEST(WalmdachSchraegeTraufe, NeigungenUndFlaechen)
{
    // Long side: 10 * (8 + (6 + 5 + 1) / 4) = 110. Short side: 2 * (10 + (8 + 9 - 1) / 4) = 28.
    // Option 6 of flaeche_kurz expects its rows in another order, with B and Y ahead of A4, S1 and
    // F: 8 + 9 - 4 * (28 / 2 - 10) = 1. A nonzero area over a zero length reads "keine Lösung",
    // but 0 over 0 is undefiniert, so the two texts are not interchangeable.
    pruefe_faelle({
        {beruf, neigung, 1, {"3", "6"}, "30,00"},
        {beruf, neigung, 2, {"6", "30"}, "3,00"},
        {beruf, neigung, 3, {"3", "30"}, "6,00"},
        {beruf, neigung, 1, {"7", "5"}, "keine Lösung"},
        {beruf, neigung, 3, {"1", "0"}, "keine Lösung"},
        {beruf, neigung_giebel, 1, {"3", "6"}, "30,00"},
        {beruf, neigung_giebel, 1, {"4", "4"}, "90,00"},
        {beruf, neigung_giebel, 1, {"-3", "6"}, "-30,00"},
        {beruf, neigung_giebel, 1, {"5", "4"}, "keine Lösung"},
        {beruf, neigung_giebel, 2, {"10", "30"}, "5,00"},
        {beruf, neigung_giebel, 2, {"10", "0"}, "0,00"},
        {beruf, neigung_giebel, 3, {"5", "30"}, "10,00"},
        {beruf, flaeche_schraeg, 1, {"8", "5"}, "20,00"},
        {beruf, flaeche_schraeg, 1, {"0", "5"}, "0,00"},
        {beruf, flaeche_schraeg, 2, {"20", "5"}, "8,00"},
        {beruf, flaeche_schraeg, 3, {"20", "8"}, "5,00"},
        {beruf, flaeche_schraeg, 2, {"20", "0"}, "keine Lösung"},
        {beruf, flaeche_lang, 1, {"10", "8", "6", "5", "1"}, "110,00"},
        {beruf, flaeche_lang, 2, {"110", "8", "6", "5", "1"}, "10,00"},
        {beruf, flaeche_lang, 3, {"110", "10", "6", "5", "1"}, "8,00"},
        {beruf, flaeche_lang, 4, {"110", "10", "8", "5", "1"}, "6,00"},
        {beruf, flaeche_lang, 5, {"110", "10", "8", "6", "1"}, "5,00"},
        {beruf, flaeche_lang, 6, {"110", "10", "8", "5", "6"}, "1,00"},
        {beruf, flaeche_lang, 4, {"50", "10", "8", "5", "1"}, "-18,00"},
        {beruf, flaeche_lang, 1, {"0", "8", "6", "5", "1"}, "0,00"},
        {beruf, flaeche_lang, 3, {"110", "0", "6", "5", "1"}, "keine Lösung"},
        {beruf, flaeche_gerade, 1, {"10", "6"}, "30,00"},
        {beruf, flaeche_gerade, 2, {"30", "6"}, "10,00"},
        {beruf, flaeche_gerade, 3, {"30", "10"}, "6,00"},
        {beruf, flaeche_gerade, 1, {"0", "6"}, "0,00"},
        {beruf, flaeche_gerade, 2, {"0", "0"}, undefiniert},
        {beruf, flaeche_kurz, 1, {"2", "10", "8", "9", "1"}, "28,00"},
        {beruf, flaeche_kurz, 2, {"28", "10", "8", "9", "1"}, "2,00"},
        {beruf, flaeche_kurz, 3, {"28", "2", "8", "9", "1"}, "10,00"},
        {beruf, flaeche_kurz, 4, {"28", "2", "10", "9", "1"}, "8,00"},
        {beruf, flaeche_kurz, 5, {"28", "2", "10", "8", "1"}, "9,00"},
        {beruf, flaeche_kurz, 6, {"8", "9", "28", "2", "10"}, "1,00"},
        {beruf, flaeche_kurz, 3, {"4", "2", "8", "9", "1"}, "-2,00"},
        {beruf, flaeche_kurz, 1, {"0", "10", "8", "9", "1"}, "0,00"},
        {beruf, flaeche_gesamt, 1, {"20", "50", "20", "40"}, "130,00"},
        {beruf, flaeche_gesamt, 2, {"130", "50", "20", "40"}, "20,00"},
        {beruf, flaeche_gesamt, 3, {"130", "20", "20", "40"}, "50,00"},
        {beruf, flaeche_gesamt, 4, {"130", "20", "50", "40"}, "20,00"},
        {beruf, flaeche_gesamt, 5, {"130", "20", "50", "20"}, "40,00"},
        {beruf, flaeche_gesamt, 2, {"100", "50", "20", "40"}, "-10,00"},
        {beruf, flaeche_gesamt, 3, {"110", "50", "20", "40"}, "0,00"},
    });
}

// D1 follows from tan D1 = H / (B / 2), the hip slope from cos D = X / S, and the hip height from
// H = X * tan D. Rafters are again hypotenuses, over half of B and H or over X and H. F is T less
// X1 and X2.
TEST(WalmdachVerschiedeneNeigung, Ergebnisse)
{
    // Signs show which inverse function is expected. H 5 with B -10 must give -45,00, the plain
    // arc tangent of the ratio, where a two-argument one would give 135. A negative X under the
    // arc cosine gives an obtuse angle, -3 / 6 to 120,00. A zero base counts as vertical, 90,00 or
    // -90,00 by the sign of H, while 0 and 0 stay undefiniert. Zero degrees is fine in a product
    // or a cosine but not as a divisor: vd_hoehe option 2 has no solution there.
    pruefe_faelle({
        {beruf, vd_neigung, 1, {"5", "10"}, "45,00"},
        {beruf, vd_neigung, 1, {"3", "12"}, "26,57"},
        {beruf, vd_neigung, 2, {"10", "45"}, "5,00"},
        {beruf, vd_neigung, 3, {"5", "45"}, "10,00"},
        {beruf, vd_neigung, 1, {"5", "-10"}, "-45,00"},
        {beruf, vd_neigung, 1, {"5", "0"}, "90,00"},
        {beruf, vd_neigung, 1, {"-5", "0"}, "-90,00"},
        {beruf, vd_neigung, 1, {"0", "0"}, undefiniert},
        {beruf, vd_neigung, 1, {"0", "10"}, "0,00"},
        {beruf, vd_neigung, 3, {"5", "0"}, "keine Lösung"},
        {beruf, vd_neigung_walm, 1, {"3", "6"}, "60,00"},
        {beruf, vd_neigung_walm, 2, {"6", "60"}, "3,00"},
        {beruf, vd_neigung_walm, 3, {"3", "60"}, "6,00"},
        {beruf, vd_neigung_walm, 1, {"4", "4"}, "0,00"},
        {beruf, vd_neigung_walm, 1, {"0", "5"}, "90,00"},
        {beruf, vd_neigung_walm, 1, {"-3", "6"}, "120,00"},
        {beruf, vd_neigung_walm, 1, {"8", "4"}, "keine Lösung"},
        {beruf, vd_neigung_walm, 1, {"3", "0"}, "keine Lösung"},
        {beruf, vd_neigung_walm, 1, {"0", "0"}, "keine Lösung"},
        {beruf, vd_neigung_walm, 2, {"6", "0"}, "6,00"},
        {beruf, vd_neigung_walm, 3, {"3", "0"}, "3,00"},
        {beruf, vd_neigung_walm, 2, {"6", "90"}, "0,00"},
        {beruf, vd_sparren, 1, {"8", "3"}, "5,00"},
        {beruf, vd_sparren, 1, {"10", "5"}, "7,07"},
        {beruf, vd_sparren, 2, {"5", "3"}, "8,00"},
        {beruf, vd_sparren, 3, {"5", "8"}, "3,00"},
        {beruf, vd_sparren, 2, {"4", "4"}, "0,00"},
        {beruf, vd_sparren, 3, {"4", "8"}, "0,00"},
        {beruf, vd_sparren, 1, {"-8", "3"}, "5,00"},
        {beruf, vd_sparren, 2, {"3", "5"}, undefiniert},
        {beruf, vd_sparren, 3, {"3", "8"}, undefiniert},
        {beruf, vd_sparren_walm, 1, {"4", "3"}, "5,00"},
        {beruf, vd_sparren_walm, 1, {"5", "5"}, "7,07"},
        {beruf, vd_sparren_walm, 2, {"5", "3"}, "4,00"},
        {beruf, vd_sparren_walm, 3, {"5", "4"}, "3,00"},
        {beruf, vd_sparren_walm, 2, {"3", "3"}, "0,00"},
        {beruf, vd_sparren_walm, 3, {"4", "4"}, "0,00"},
        {beruf, vd_sparren_walm, 1, {"-4", "3"}, "5,00"},
        {beruf, vd_sparren_walm, 2, {"3", "5"}, undefiniert},
        {beruf, vd_hoehe, 1, {"5", "45"}, "5,00"},
        {beruf, vd_hoehe, 1, {"4", "30"}, "2,31"},
        {beruf, vd_hoehe, 2, {"5", "45"}, "5,00"},
        {beruf, vd_hoehe, 2, {"2", "30"}, "3,46"},
        {beruf, vd_hoehe, 3, {"3", "3"}, "45,00"},
        {beruf, vd_hoehe, 3, {"1", "2"}, "26,57"},
        {beruf, vd_hoehe, 3, {"5", "-5"}, "-45,00"},
        {beruf, vd_hoehe, 3, {"5", "0"}, "90,00"},
        {beruf, vd_hoehe, 1, {"5", "0"}, "0,00"},
        {beruf, vd_hoehe, 2, {"5", "0"}, "keine Lösung"},
        {beruf, vd_first, 1, {"20", "4", "5"}, "11,00"},
        {beruf, vd_first, 2, {"11", "4", "5"}, "20,00"},
        {beruf, vd_first, 3, {"20", "11", "5"}, "4,00"},
        {beruf, vd_first, 4, {"20", "11", "4"}, "5,00"},
        {beruf, vd_first, 1, {"10", "6", "5"}, "-1,00"},
        {beruf, vd_first, 1, {"10", "4", "6"}, "0,00"},
    });
}

// Quadrate jenseits des double-Bereichs, ob zu groß oder zu klein, verfälschen die Wurzel nicht.
TEST(Walmdach, LaengenOhneUeberUndUnterlaufDerQuadrate)
{
    // The square of 3e+200 is beyond the largest double and the square of 5e-200 rounds to zero,
    // so a root of plainly squared values would give infinity or 0. The inputs are the familiar
    // 3-4-5 triangles scaled by a power of ten, which keeps the digits easy to check. The
    // undefiniert case matters most: 3e-200 against 4e-200 would look like 0 - 0 and pass as a
    // length of zero if the squares were lost.
    pruefe_faelle({
        {beruf, trauflaenge, 1, {"3e+200", "4e+200"}, "5,000000e+200"},
        {beruf, trauflaenge, 2, {"5e-200", "4e-200"}, "3,000000e-200"},
        {beruf, trauflaenge, 2, {"3e-200", "4e-200"}, undefiniert},
        {beruf, lange_grad, 1, {"1e+201", "6e+200", "6e+200"}, "1,000000e+201"},
        {beruf, lange_grad, 4, {"1e-199", "6e-200", "1e-199"}, "6,000000e-200"},
        {beruf, kurze_grad, 1, {"1e+201", "4e+200", "4e+200"}, "5,000000e+200"},
        {beruf, kurze_grad, 3, {"5e-200", "4e-200", "4e-200"}, "1,000000e-199"},
        {beruf, gleiche_grad, 1, {"6e+200", "4e+200"}, "5,000000e+200"},
        {beruf, gleiche_grad, 3, {"5e-200", "6e-200"}, "4,000000e-200"},
        {beruf, sparren_giebel, 1, {"5e+200", "6e+200"}, "4,000000e+200"},
        {beruf, sparren_giebel, 2, {"4e-200", "6e-200"}, "5,000000e-200"},
        {beruf, dachhoehe, 1, {"5e-200", "8e-200"}, "3,000000e-200"},
        {beruf, dachhoehe, 3, {"5e+200", "3e+200"}, "8,000000e+200"},
        {beruf, vd_sparren, 1, {"8e+200", "3e+200"}, "5,000000e+200"},
        {beruf, vd_sparren, 3, {"5e-200", "8e-200"}, "3,000000e-200"},
        {beruf, vd_sparren_walm, 1, {"4e-200", "3e-200"}, "5,000000e-200"},
        {beruf, vd_sparren_walm, 2, {"5e+200", "3e+200"}, "4,000000e+200"},
    });
}

// Walks through every entry of alle in one window, so each formula is opened after the previous
// one was left in its option 1.
TEST(Walmdach, AlleOptionenUndBilder)
{
    Treiber t;
    for (const Formel& w : alle) {
        // Adds the formula's name to a failure message, since the loop body is the same for 23
        // formulas. A failed ASSERT below ends the whole test and not just this formula.
        SCOPED_TRACE(w.name);
        ASSERT_TRUE(t.oeffne(6, w.name));
        for (int k = 1; k <= w.optionen; ++k) {
            t.option(k);
            if (k == 1) t.tippe(1, "1"); // emptied again by the reset when option 1 comes back
            EXPECT_TRUE(gibt_es_bild(t.bild())) << k << " " << t.bild();
            // The captions are read again after each switch, because choosing an option must not
            // change the texts of the buttons. Buttons count from 1 and nach from 0, hence j - 1.
            for (int j = 1; j < w.optionen; ++j)
                EXPECT_EQ(t.fenster().optionsbutton(j)->GetText(), "nach " + w.nach[j - 1]);
            EXPECT_EQ(t.fenster().optionsbutton(w.optionen)->GetText(), "Bild");
        }
        // the last option shows the shared overview and hides every row
        EXPECT_EQ(t.bild(), w.uebersicht);
        // Rows 1 to 7 are the possible inputs and row 8 carries the caption of the result; on the
        // overview picture none of them may keep text from the option before.
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(t.beschriftung(k), "") << k;
        // Going back from the overview must bring the captions of the first and the result row
        // back, yet the "1" typed earlier has to be gone. Icon 102 is also what an unfilled row
        // shows in LeereZeileSchreibtKeinErgebnis.
        t.option(1);
        EXPECT_NE(t.beschriftung(1), "");
        EXPECT_NE(t.beschriftung(8), "");
        EXPECT_EQ(t.text(1), "");
        EXPECT_EQ(t.fenster().parametericon(1)->GetIcon(), 102);
    }
}

// Spot checks on which quantity sits in which row, chosen where the numbers alone would not reveal
// a swap.
TEST(Walmdach, Beschriftungen)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(6, firstlaenge));
    // Solving for Z lists Y in row 3 ahead of B in row 4. With four inputs row 5 must be blank,
    // and the unknown moves to row 8.
    t.option(5);
    EXPECT_EQ(t.beschriftung(1), "T2 - lange Dachlänge ( m )");
    EXPECT_EQ(t.beschriftung(2), "F - Firstlänge ( m )");
    EXPECT_EQ(t.beschriftung(3), "Y - schräge Trauflänge ( m )");
    EXPECT_EQ(t.beschriftung(4), "B - Dachbreite ( m )");
    EXPECT_EQ(t.beschriftung(5), "");
    EXPECT_EQ(t.beschriftung(8), "Z - Differenz Dachlänge ( m )");

    ASSERT_TRUE(t.oeffne(6, flaeche_lang));
    // Here too Y comes before B, in rows 4 and 5. The area formula adds them with equal weight, so
    // the case with 5 and 6 in flaeche_lang option 6 would pass either way round.
    t.option(6);
    EXPECT_EQ(t.beschriftung(1), "A2 - Dachfläche lange Seite ( m² )");
    EXPECT_EQ(t.beschriftung(4), "Y - schräge Trauflänge ( m )");
    EXPECT_EQ(t.beschriftung(5), "B - Dachbreite ( m )");
    EXPECT_EQ(t.beschriftung(6), "");

    // No option is chosen after opening, so these captions also show that a formula starts with
    // its option 1, the one solving for the angle.
    ASSERT_TRUE(t.oeffne(6, vd_neigung_walm));
    EXPECT_EQ(t.beschriftung(1), "X1 (X2) - Walmlänge ( m )");
    EXPECT_EQ(t.beschriftung(2), "S2 (S3) - Sparrenlänge des Walm ( m )");
    EXPECT_EQ(t.beschriftung(8), "D2 (D3) - Dachneigung des Walm ( ° Grad )");

    ASSERT_TRUE(t.oeffne(6, winkel_kurz));
    EXPECT_EQ(t.beschriftung(1), "S1 - Sparrenlänge ( m )");
    EXPECT_EQ(t.beschriftung(2), "G2 - kurze Gradlänge ( m )");
    EXPECT_EQ(t.beschriftung(8), "E2 - Winkel ( ° Grad )");
}

// The angle note takes the first row after the inputs and follows the direction of the conversion:
// options that yield an angle show the result note, options that take one show the parameter note.
TEST(Walmdach, UmrechnungshinweiseInZeileDrei)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(6, winkel_lang));
    EXPECT_EQ(t.beschriftung(3), notiz_ergebnis);
    EXPECT_EQ(t.text(3), "") << "box of the note row stays hidden"; // hidden box reads ""
    // The note borrows a caption of an input row, so the box beside it has to stay hidden or the
    // row would look like one more input.
    EXPECT_FALSE(t.fenster().parameterbox(3)->GetVisible());
    t.option(2);
    EXPECT_EQ(t.beschriftung(3), notiz_parameter);
    t.option(3);
    EXPECT_EQ(t.beschriftung(3), notiz_parameter);

    // For this formula the angle is the unknown of option 3 and an input of option 1, so the notes
    // appear in the opposite order to winkel_lang.
    ASSERT_TRUE(t.oeffne(6, vd_hoehe));
    EXPECT_EQ(t.beschriftung(3), notiz_parameter);
    t.option(3);
    EXPECT_EQ(t.beschriftung(3), notiz_ergebnis);
    // Typing triggers another run with one row still empty; the note has to survive it.
    t.tippe(1, "1");
    EXPECT_EQ(t.beschriftung(3), notiz_ergebnis);

    // Row 3 is taken by a fixed remark on D1 and D2 that stays the same across options, which
    // pushes the conversion note down to row 4.
    ASSERT_TRUE(t.oeffne(6, neigung));
    EXPECT_EQ(t.beschriftung(3), "Es gilt:  D1 - Dachneigung = D2 - Dachneigung schräger Giebel");
    EXPECT_EQ(t.beschriftung(4), notiz_ergebnis);
    t.option(2);
    EXPECT_EQ(t.beschriftung(3), "Es gilt:  D1 - Dachneigung = D2 - Dachneigung schräger Giebel");
    EXPECT_EQ(t.beschriftung(4), notiz_parameter);

    // A formula without an angle must leave row 3 blank, including the note left by the formula
    // opened before.
    ASSERT_TRUE(t.oeffne(6, vd_sparren));
    EXPECT_EQ(t.beschriftung(3), "");
}

// Separates the captions, which depend on flag_beschriftung, from the note and the result, which
// do not.
TEST(Walmdach, BeschriftungNurMitBeschriftungsflag)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(6, winkel_lang));
    // A marker text stands in for the caption. If a run wrote captions despite the cleared flag,
    // "alt" would be replaced. The order matters: the marker is set after opening, so it is not
    // overwritten by the captions drawn then.
    t.fenster().label_parameter_1->SetText("alt");
    t.fenster().flag_beschriftung = false;
    t.tippe(1, "3");
    t.tippe(2, "6");
    EXPECT_EQ(t.beschriftung(1), "alt");
    EXPECT_EQ(t.beschriftung(3), notiz_ergebnis); // the note is written on every run
    EXPECT_EQ(t.ergebnis(), "30,00");
}

// With a row still empty the result field stays blank, although the calculation runs and leaves
// its number in ergebniswert. The empty row counts as zero in that number.
TEST(Walmdach, LeereZeileSchreibtKeinErgebnis)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(6, lange_grad));
    t.tippe(1, "10");
    t.tippe(2, "6");
    EXPECT_EQ(t.ergebnis(), "");
    EXPECT_EQ(t.fenster().parametericon(3)->GetIcon(), 102);
    // With S1 empty the formula reduces to the half sum of Y and Z: √(((10 + 6) / 2)² + 0²) = 8.
    EXPECT_DOUBLE_EQ(t.fenster().ergebniswert, 8.0);

    ASSERT_TRUE(t.oeffne(6, firstlaenge));
    // Row 2 is skipped on purpose, so the gap lies between filled rows and not at the end. The
    // value becomes 10 - (0 + 4 + 2) / 2 = 7, and the icon of row 2 has to mark the gap.
    t.tippe(1, "10");
    t.tippe(3, "4");
    t.tippe(4, "2");
    EXPECT_EQ(t.ergebnis(), "");
    EXPECT_EQ(t.fenster().parametericon(2)->GetIcon(), 102);
    EXPECT_DOUBLE_EQ(t.fenster().ergebniswert, 7.0);
}
