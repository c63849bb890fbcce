// Dreieck rechtwinklig und gleichseitig, driven through the main window as a user types.
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// These names are handed to the helpers to pick the formula under test, so umlauts, brackets and
// blanks belong to the value. One constant per formula keeps the calculation, option, picture and
// input tests of this file on the same entry.
const std::string zwei_seiten = "Dreieck rechtwinklig - Fläche (gegeben: 2 Seiten)";
const std::string hyp_hoehe = "Dreieck rechtwinklig - Fläche (gegeben: Hypothenuse, Höhe)";
const std::string hoehensatz = "Dreieck rechtwinklig - Höhensatz";
const std::string pythagoras = "Dreieck rechtwinklig - Satz des Pythagoras";
const std::string kathetensatz_a = "Dreieck rechtwinklig - Kathetensatz (gesucht: a)";
const std::string kathetensatz_b = "Dreieck rechtwinklig - Kathetensatz (gesucht: b)";
const std::string gl_flaeche = "Dreieck gleichseitig - Fläche";
const std::string gl_hoehe = "Dreieck gleichseitig - Höhe";
const std::string gl_umfang = "Dreieck gleichseitig - Umfang";
const std::string sinus = "Dreieck rechtwinklig - Definition - Sinus (sin)";
const std::string kosinus = "Dreieck rechtwinklig - Definition - Kosinus (cos)";
const std::string tangens = "Dreieck rechtwinklig - Definition - Tangens (tan)";

// Expected row captions, compared as whole strings including the unit. The same constant can name
// an input row in one option and result row 8 in another, because switching the option swaps which
// quantity is sought.
const std::string kathete_a = "a - Kathete ( cm )";
const std::string kathete_b = "b - Kathete ( cm )";
const std::string hypothenuse = "c - Hypothenuse ( cm )";
const std::string abschnitt_p = "p - Hypothenusenabschnitt ( cm )";
const std::string abschnitt_q = "q - Hypothenusenabschnitt ( cm )";
const std::string hoehe = "h - Höhe ( cm )";
const std::string flaeche = "A - Fläche ( cm² )";
const std::string seite_a = "a - Seitenlänge ( cm )";
const std::string umfang = "u - Umfang ( cm )";
const std::string gegenkathete = "a - Gegenkathete ( cm )";
const std::string ankathete = "b - Ankathete ( cm )";
// The letter itself sits in a separate symbol label, which OptionenUndWinkelbeschriftung reads
// through symbollabel(8).
const std::string winkel = "   - Winkel ( ° Grad )"; // two blanks for the Greek letter

// Every row and the result row hidden, the overview picture shown.
void pruefe_bild(const std::string& name, int option, const std::string& kennung)
{
    // A new driver for each call keeps one formula's rows and picture from leaking into the next.
    // ASSERT_TRUE needs a void function and leaves only this one, so after a failed preparation
    // the caller still goes on to its next formula.
    Treiber t;
    // The picture option calculates nothing, hence no inputs and an empty expected result.
    ASSERT_TRUE(bereite_vor(t, {mathematik, name, option, {}, ""}));
    EXPECT_EQ(t.bild(), kennung) << name;
    // The loop runs to 8 so that it takes in the result row as well as the input rows; a hidden
    // row reports an empty caption.
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(t.beschriftung(k), "") << name << " row " << k;
}

} // namespace

// Both formulas are A = product / 2, solved for each quantity in turn. With two legs: 3 * 4 / 2 =
// 6, 2 * 6 / 4 = 3 and 2 * 6 / 3 = 4. With hypotenuse and height: 10 * 4,8 / 2 = 24, 2 * 24 / 4,8
// = 10 and 2 * 24 / 10 = 4,8. A nonzero value divided by zero must give "keine Lösung", while 0 /
// 0 must give undefiniert. With only one of two inputs typed, the result stays empty.
TEST(DreieckRechtwinkligFlaeche, Ergebnisse)
{
    // A case lists area, formula, option, typed inputs and expected result, then optional fields:
    // the sign choice (true for plus), two numbers, and pairs of row number and caption, where row
    // 8 is the result. The fields are positional, so a case that sets a late one has to write out
    // all those before it, as the single-input case does with its empty braces. The order of the
    // typed inputs follows the rows of the chosen option, so it changes from option to option.
    pruefe_faelle({
        {mathematik,
         zwei_seiten,
         1,
         {"3", "4"},
         "6,00",
         true,
         2,
         2,
         {{1, kathete_a}, {2, kathete_b}, {8, flaeche}}},
        {mathematik,
         zwei_seiten,
         2,
         {"6", "4"},
         "3,00",
         true,
         2,
         2,
         {{1, flaeche}, {2, kathete_b}, {8, kathete_a}}},
        {mathematik,
         zwei_seiten,
         3,
         {"3", "6"},
         "4,00",
         true,
         2,
         2,
         {{1, kathete_a}, {2, flaeche}, {8, kathete_b}}},
        {mathematik, zwei_seiten, 1, {"2,5", "3"}, "3,75"},
        {mathematik, zwei_seiten, 2, {"6", "0"}, "keine Lösung"},
        {mathematik, zwei_seiten, 2, {"0", "0"}, undefiniert},
        {mathematik,
         zwei_seiten,
         2,
         {"6"},
         "",
         true,
         2,
         2,
         {},
         {},
         Eingabeweg::getippt,
         "",
         {{1, 101}, {2, 102}}},
        {mathematik,
         hyp_hoehe,
         1,
         {"10", "4,8"},
         "24,00",
         true,
         2,
         2,
         {{1, hypothenuse}, {2, hoehe}, {8, flaeche}}},
        {mathematik,
         hyp_hoehe,
         2,
         {"24", "4,8"},
         "10,00",
         true,
         2,
         2,
         {{1, flaeche}, {2, hoehe}, {8, hypothenuse}}},
        {mathematik,
         hyp_hoehe,
         3,
         {"24", "10"},
         "4,80",
         true,
         2,
         2,
         {{1, flaeche}, {2, hypothenuse}, {8, hoehe}}},
        {mathematik, hyp_hoehe, 3, {"24", "0"}, "keine Lösung"},
    });
}

// The Kathetensatz is a² = c * p, and likewise b² = c * q. So c = 36 / 4 = 9, a = sqrt(9 * 4) = 6
// and p = 36 / 9 = 4. Option 4 of the b variant stops before the root: 12,5 * 2,4 = 30, which is
// why its caption carries cm². A negative section is calculated through, 36 / -4 = -9, but under a
// root -10 * 3 is undefiniert. 200000² / 1 = 4e10 is expected in exponent form with a three-digit
// exponent.
TEST(DreieckRechtwinkligSaetze, Ergebnisse)
{
    // The Höhensatz is h² = p * q: sqrt(4 * 9) = 6, and back again 36 / 4 = 9 and 36 / 9 = 4. Only
    // the sign of the product counts for the root, so -4 and -9 give 6 while -4 and 9 are
    // undefiniert. A section of 0 is a division by zero when the other section is sought, so it
    // gives "keine Lösung".
    pruefe_faelle({
        {mathematik,
         hoehensatz,
         1,
         {"4", "9"},
         "6,00",
         true,
         2,
         2,
         {{1, abschnitt_p}, {2, abschnitt_q}, {8, hoehe}}},
        {mathematik,
         hoehensatz,
         2,
         {"4", "6"},
         "9,00",
         true,
         2,
         2,
         {{1, abschnitt_p}, {2, hoehe}, {8, abschnitt_q}}},
        {mathematik,
         hoehensatz,
         3,
         {"9", "6"},
         "4,00",
         true,
         2,
         2,
         {{1, abschnitt_q}, {2, hoehe}, {8, abschnitt_p}}},
        {mathematik, hoehensatz, 1, {"2", "3"}, "2,45"},
        {mathematik, hoehensatz, 1, {"-4", "-9"}, "6,00"},
        {mathematik, hoehensatz, 1, {"-4", "9"}, undefiniert},
        {mathematik, hoehensatz, 2, {"0", "6"}, "keine Lösung"},
        {mathematik,
         kathetensatz_a,
         1,
         {"6", "4"},
         "9,00",
         true,
         2,
         2,
         {{1, kathete_a}, {2, abschnitt_p}, {8, hypothenuse}}},
        {mathematik,
         kathetensatz_a,
         2,
         {"9", "4"},
         "6,00",
         true,
         2,
         2,
         {{1, hypothenuse}, {2, abschnitt_p}, {8, kathete_a}}},
        {mathematik,
         kathetensatz_a,
         3,
         {"6", "9"},
         "4,00",
         true,
         2,
         2,
         {{1, kathete_a}, {2, hypothenuse}, {8, abschnitt_p}}},
        {mathematik, kathetensatz_a, 2, {"2,5", "10"}, "5,00"},
        {mathematik, kathetensatz_a, 1, {"6", "0"}, "keine Lösung"},
        {mathematik,
         kathetensatz_b,
         1,
         {"6", "4"},
         "9,00",
         true,
         2,
         2,
         {{1, kathete_b}, {2, abschnitt_q}, {8, hypothenuse}}},
        {mathematik, kathetensatz_b, 1, {"5", "0,3"}, "83,33"},
        {mathematik,
         kathetensatz_b,
         2,
         {"10", "3,5"},
         "5,92",
         true,
         2,
         2,
         {{1, hypothenuse}, {2, abschnitt_q}, {8, kathete_b}}},
        {mathematik,
         kathetensatz_b,
         3,
         {"5", "13"},
         "1,92",
         true,
         2,
         2,
         {{1, kathete_b}, {2, hypothenuse}, {8, abschnitt_q}}},
        {mathematik,
         kathetensatz_b,
         4,
         {"12,5", "2,4"},
         "30,00",
         true,
         2,
         2,
         {{1, hypothenuse}, {2, abschnitt_q}, {8, "b² - Kathete ( cm² )"}}},
        {mathematik, kathetensatz_b, 1, {"6", "-4"}, "-9,00"},
        {mathematik, kathetensatz_b, 1, {"200000", "1"}, "4,000000e+010"},
        {mathematik, kathetensatz_b, 1, {"6", "0"}, "keine Lösung"},
        {mathematik, kathetensatz_b, 2, {"-10", "3"}, undefiniert},
    });
}

// Option 1 delivers c², not c: 3² + 4² = 25 in cm². Options 2 to 4 take roots, so the sign choice
// decides between 5 and -5. It cannot rescue a negative radicand: 4² - 5² = -9 stays undefiniert
// with either sign.
TEST(Pythagoras, Ergebnisse)
{
    // For options 3 and 4 the hypotenuse comes first, so {"5", "4"} means 25 - 16 and swapping the
    // inputs turns a valid triangle into an undefiniert one. Equal sides are the boundary and
    // still give a result, 0.
    pruefe_faelle({
        {mathematik,
         pythagoras,
         1,
         {"3", "4"},
         "25,00",
         true,
         2,
         2,
         {{1, kathete_a}, {2, kathete_b}, {8, "c² - Hypothenuse ( cm² )"}}},
        {mathematik, pythagoras, 1, {"1,5", "2"}, "6,25"},
        {mathematik, pythagoras, 1, {"-3", "4"}, "25,00"},
        {mathematik, pythagoras, 1, {"100000", "0"}, "1,000000e+010"},
        {mathematik, pythagoras, 1, {"3"}, ""},
        {mathematik,
         pythagoras,
         2,
         {"3", "4"},
         "5,00",
         true,
         2,
         2,
         {{1, kathete_a}, {2, kathete_b}, {8, hypothenuse}}},
        {mathematik, pythagoras, 2, {"3", "4"}, "-5,00", false},
        {mathematik,
         pythagoras,
         3,
         {"5", "4"},
         "3,00",
         true,
         2,
         2,
         {{1, hypothenuse}, {2, kathete_b}, {8, kathete_a}}},
        {mathematik, pythagoras, 3, {"5", "4"}, "-3,00", false},
        {mathematik,
         pythagoras,
         4,
         {"5", "3"},
         "4,00",
         true,
         2,
         2,
         {{1, hypothenuse}, {2, kathete_a}, {8, kathete_b}}},
        {mathematik, pythagoras, 3, {"4", "5"}, undefiniert},
        {mathematik, pythagoras, 3, {"4", "5"}, undefiniert, false},
        {mathematik, pythagoras, 3, {"5", "5"}, "0,00"},
        // The negated zero root is written without a sign.
        {mathematik, pythagoras, 3, {"5", "5"}, "0,00", false},
    });
}

// Quadrate jenseits des double-Bereichs, ob zu groß oder zu klein, verfälschen die Wurzel nicht.
TEST(Pythagoras, QuadrateOhneUeberUndUnterlauf)
{
    // Squaring directly would break these cases. 3e-200 squared is 9e-400, below the double range,
    // so it becomes 0 and so would the root. 3e-160 squared is about 9e-320, where a double holds
    // only a few digits, and the root would come out slightly off. 5e+200 squared overflows to
    // infinity, and infinity minus infinity is not a number. The last case guards the comparison
    // of the sides: with both squares lost to 0 it would yield 0 instead of undefiniert.
    pruefe_faelle({
        {mathematik, pythagoras, 2, {"3e-200", "4e-200"}, "5,000000e-200"},
        {mathematik, pythagoras, 2, {"3e-160", "4e-160"}, "5,000000e-160"},
        {mathematik, pythagoras, 3, {"5e-160", "3e-160"}, "4,000000e-160"},
        {mathematik, pythagoras, 4, {"5e+200", "3e+200"}, "4,000000e+200"},
        {mathematik, pythagoras, 4, {"3e-200", "5e-200"}, undefiniert},
    });
}

TEST(Pythagoras, VorzeichenwahlNurBeiDenWurzeln)
{
    Treiber t;
    // A single window goes through all the option changes below, because the test is about what
    // carries over from one option to the next and what is reset.
    ASSERT_TRUE(bereite_vor(t, {mathematik, pythagoras, 1, {"3", "4"}, "25,00"}));
    Form1_Zalvano& f = t.fenster();
    // The basic formula yields c² without a root, so there is no sign to choose.
    EXPECT_FALSE(vorzeichenwahl_sichtbar(t));
    EXPECT_EQ(f.optionsbutton(1)->GetText(), "Grundformel");
    EXPECT_EQ(gezeigtes_bild(f), "m_58_1_1");
    t.option(2);
    EXPECT_TRUE(vorzeichenwahl_sichtbar(t));
    // The inputs are typed again since a change of option empties the fields, as the check after
    // option 3 confirms.
    t.tippe(1, "3");
    t.tippe(2, "4");
    // Changing the sign has to recalculate at once from the values already typed, and must leave
    // those in their fields.
    t.vorzeichen(false);
    EXPECT_EQ(t.ergebnis(), "-5,00");
    EXPECT_EQ(t.text(1), "3");
    t.vorzeichen(true);
    EXPECT_EQ(t.ergebnis(), "5,00");
    // Minus is set on purpose just before the change of option. Without it the sign would still be
    // plus from the step above, and the later check of vorzeichen_plus could not tell a reset from
    // an untouched value.
    t.vorzeichen(false);
    t.option(3);
    EXPECT_TRUE(vorzeichenwahl_sichtbar(t));
    EXPECT_TRUE(f.vorzeichen_plus);
    EXPECT_EQ(t.text(1), "");
    // Going back from a root option must hide the sign choice again and restore the c² caption
    // with its squared unit.
    t.option(1);
    EXPECT_FALSE(vorzeichenwahl_sichtbar(t));
    EXPECT_EQ(t.beschriftung(8), "c² - Hypothenuse ( cm² )");
    // The picture option counts as one without a root, so the sign choice is hidden there too.
    t.option(5);
    EXPECT_FALSE(vorzeichenwahl_sichtbar(t));
    EXPECT_EQ(gezeigtes_bild(f), "m_55_bild");
}

// The area is sqrt(3) / 4 * a², the height sqrt(3) / 2 * a and the perimeter 3 * a. For a = 10
// that is 43,30 and 8,66; for a = 4,5 the perimeter is 13,50. The reverse options solve for a, for
// example sqrt(4 * 100 / sqrt(3)) = 15,20.
TEST(DreieckGleichseitig, Ergebnisse)
{
    // Negative sides behave differently by formula: squaring drops the sign, so -4 gives the area
    // 6,93, while the linear height and perimeter keep it, -3,46 and -6,00. A negative area ends
    // under a root and is undefiniert. Very large and very small results switch to exponent form,
    // such as 4,330127e-009 for a side of 0,0001. These formulas have one input, so the caption of
    // row 2 is expected to be empty.
    pruefe_faelle({
        {mathematik, gl_flaeche, 1, {"10"}, "43,30", true, 2, 2, {{1, seite_a}, {2, ""}, {8, flaeche}}},
        {mathematik, gl_flaeche, 1, {"2,5"}, "2,71"},
        {mathematik, gl_flaeche, 1, {"-4"}, "6,93"},
        {mathematik, gl_flaeche, 2, {"43,3"}, "10,00", true, 2, 2, {{1, flaeche}, {8, seite_a}}},
        {mathematik, gl_flaeche, 2, {"100"}, "15,20"},
        {mathematik, gl_flaeche, 1, {"200000"}, "1,732051e+010"},
        {mathematik, gl_flaeche, 1, {"0,0001"}, "4,330127e-009", true, 2, 4},
        {mathematik, gl_flaeche, 2, {"-5"}, undefiniert},
        {mathematik, gl_hoehe, 1, {"10"}, "8,66", true, 2, 2, {{1, seite_a}, {8, hoehe}}},
        {mathematik, gl_hoehe, 1, {"4,5"}, "3,90"},
        {mathematik, gl_hoehe, 2, {"8,66"}, "10,00", true, 2, 2, {{1, hoehe}, {8, seite_a}}},
        {mathematik, gl_hoehe, 2, {"6"}, "6,93"},
        {mathematik, gl_hoehe, 1, {"2e+10"}, "1,732051e+010"},
        {mathematik, gl_hoehe, 1, {"-4"}, "-3,46"},
        {mathematik, gl_umfang, 1, {"4,5"}, "13,50", true, 2, 2, {{1, seite_a}, {8, umfang}}},
        {mathematik, gl_umfang, 2, {"10"}, "3,33", true, 2, 2, {{1, umfang}, {8, seite_a}}},
        {mathematik, gl_umfang, 2, {"7,5"}, "2,50"},
        {mathematik, gl_umfang, 1, {"5e+9"}, "1,500000e+010"},
        {mathematik, gl_umfang, 2, {"1e-8"}, "3,333333e-009"},
        {mathematik, gl_umfang, 1, {"-2"}, "-6,00"},
        {mathematik, gl_umfang, 1, {""}, "", true, 2, 2, {}, {}, Eingabeweg::getippt, "", {{1, 102}}},
    });
}

// Angles are in degrees both as input and as result: asin(3 / 5) = 36,87 and 10 * sin 30° = 5. A
// ratio outside -1 to 1, such as 6 / 5, gives "keine Lösung" and not undefiniert, unlike a
// negative radicand in the other formulas.
TEST(Winkelfunktionen, Ergebnisse)
{
    // Some angles need exact zeros that floating point does not deliver. sin 180° comes out near
    // 1,2e-16, so dividing 5 by it would show a huge number instead of "keine Lösung"; cos 90° has
    // the same problem. tan 180° comes out as a tiny negative value, and rounding 5 times that
    // could show a minus sign before 0,00. The arc tangent works on the quotient alone: 3 / -4
    // gives -36,87, not the 143,13 of a quadrant-aware function. A zero adjacent side gives 90°,
    // except for 0 / 0, which is undefiniert.
    pruefe_faelle({
        {mathematik,
         sinus,
         1,
         {"3", "5"},
         "36,87",
         true,
         2,
         2,
         {{1, gegenkathete}, {2, hypothenuse}, {8, winkel}}},
        {mathematik, sinus, 1, {"1", "2"}, "30,00"},
        {mathematik, sinus, 1, {"5", "5"}, "90,00"},
        {mathematik, sinus, 1, {"-3", "5"}, "-36,87"},
        {mathematik, sinus, 1, {"6", "5"}, "keine Lösung"},
        {mathematik, sinus, 1, {"6", "0"}, "keine Lösung"},
        {mathematik,
         sinus,
         2,
         {"30", "10"},
         "5,00",
         true,
         2,
         2,
         {{1, winkel}, {2, hypothenuse}, {8, gegenkathete}}},
        {mathematik, sinus, 2, {"45", "2"}, "1,41"},
        {mathematik,
         sinus,
         3,
         {"40", "3"},
         "4,67",
         true,
         2,
         2,
         {{1, winkel}, {2, gegenkathete}, {8, hypothenuse}}},
        {mathematik, sinus, 3, {"180", "5"}, "keine Lösung"},
        {mathematik, sinus, 3, {"0", "5"}, "keine Lösung"},
        {mathematik, sinus, 2, {"30"}, ""},
        {mathematik,
         kosinus,
         1,
         {"4", "5"},
         "36,87",
         true,
         2,
         2,
         {{1, ankathete}, {2, hypothenuse}, {8, winkel}}},
        {mathematik, kosinus, 1, {"1", "2"}, "60,00"},
        {mathematik, kosinus, 1, {"5", "5"}, "0,00"},
        {mathematik, kosinus, 1, {"-5", "5"}, "180,00"},
        {mathematik, kosinus, 1, {"6", "5"}, "keine Lösung"},
        {mathematik,
         kosinus,
         2,
         {"60", "10"},
         "5,00",
         true,
         2,
         2,
         {{1, winkel}, {2, hypothenuse}, {8, ankathete}}},
        {mathematik, kosinus, 2, {"45", "2"}, "1,41"},
        {mathematik, kosinus, 2, {"90", "5"}, "0,00"},
        {mathematik,
         kosinus,
         3,
         {"35", "4"},
         "4,88",
         true,
         2,
         2,
         {{1, winkel}, {2, ankathete}, {8, hypothenuse}}},
        {mathematik, kosinus, 3, {"60", "5"}, "10,00"},
        {mathematik, kosinus, 3, {"90", "5"}, "keine Lösung"},
        {mathematik,
         tangens,
         1,
         {"1", "1"},
         "45,00",
         true,
         2,
         2,
         {{1, gegenkathete}, {2, ankathete}, {8, winkel}}},
        {mathematik, tangens, 1, {"3", "4"}, "36,87"},
        {mathematik, tangens, 1, {"3", "-4"}, "-36,87"},
        {mathematik, tangens, 1, {"5", "0"}, "90,00"},
        {mathematik, tangens, 1, {"0", "0"}, undefiniert},
        {mathematik,
         tangens,
         2,
         {"30", "10"},
         "5,77",
         true,
         2,
         2,
         {{1, winkel}, {2, ankathete}, {8, gegenkathete}}},
        {mathematik, tangens, 2, {"45", "10"}, "10,00"},
        {mathematik,
         tangens,
         3,
         {"60", "10"},
         "5,77",
         true,
         2,
         2,
         {{1, winkel}, {2, gegenkathete}, {8, ankathete}}},
        {mathematik, tangens, 3, {"0", "10"}, "keine Lösung"},
        // tan 90° has no value (not 1,6e+016); tan 180° is 0
        {mathematik, tangens, 2, {"90", "1"}, "keine Lösung"},
        {mathematik, tangens, 2, {"270", "1"}, "keine Lösung"},
        {mathematik, tangens, 2, {"180", "5"}, "0,00"},
    });
}

TEST(Winkelfunktionen, OptionenUndWinkelbeschriftung)
{
    // The position in each list is the option number used throughout the tests, with "Bild" last.
    // Inserting or reordering an option therefore shifts the numbers in the case tables, in
    // Uebersichtsbilder and in the sign choice test.
    pruefe_optionen(mathematik, sinus, {"nach α", "nach a", "nach c", "Bild"});
    pruefe_optionen(mathematik, kosinus, {"nach α", "nach b", "nach c", "Bild"});
    pruefe_optionen(mathematik, tangens, {"nach α", "nach a", "nach b", "Bild"});
    pruefe_optionen(mathematik, pythagoras, {"Grundformel", "nach c", "nach a", "nach b", "Bild"});
    pruefe_optionen(mathematik, kathetensatz_b, {"nach c", "nach b", "nach q", "nach b²", "Bild"});

    // The angle caption stays while the user types and moves with the option.
    Treiber t;
    ASSERT_TRUE(bereite_vor(t, {mathematik, tangens, 1, {"3", "4"}, "36,87"}));
    // The Greek letter is checked on its own label, since the caption of row 8 holds only blanks
    // in its place.
    EXPECT_EQ(t.fenster().symbollabel(8)->GetDisplayText(), "α");
    t.tippe(1, "0");
    EXPECT_EQ(t.beschriftung(8), winkel);
    // In option 2 the angle turns from result into first input, so its caption must move from row
    // 8 to row 1 and the opposite side takes over row 8.
    t.option(2);
    EXPECT_EQ(t.beschriftung(1), winkel);
    EXPECT_EQ(t.beschriftung(8), gegenkathete);
}

TEST(DreieckRechtwinklig, Uebersichtsbilder)
{
    // The picture option follows the last calculating one, so its number is 3, 4 or 5 depending on
    // the formula. The pictures are shared by group: one for the right triangle theorems and
    // areas, one for the equilateral triangle and one for the three angle functions.
    pruefe_bild(zwei_seiten, 4, "m_55_bild");
    pruefe_bild(hyp_hoehe, 4, "m_55_bild");
    pruefe_bild(hoehensatz, 4, "m_55_bild");
    pruefe_bild(pythagoras, 5, "m_55_bild");
    pruefe_bild(kathetensatz_a, 4, "m_55_bild");
    pruefe_bild(kathetensatz_b, 5, "m_55_bild");
    pruefe_bild(gl_flaeche, 3, "m_61_bild");
    pruefe_bild(gl_hoehe, 3, "m_61_bild");
    pruefe_bild(gl_umfang, 3, "m_61_bild");
    pruefe_bild(sinus, 4, "m_171_bild");
    pruefe_bild(kosinus, 4, "m_171_bild");
    pruefe_bild(tangens, 4, "m_171_bild");
}

TEST(DreieckRechtwinklig, FeindlicheEingaben)
{
    // The last two numbers match each formula's count of calculating options and of input rows,
    // for example 4 and 2 for Pythagoras and 2 and 1 for the equilateral formulas. The first is
    // one less than the picture option in Uebersichtsbilder, so a new option means changing both
    // places.
    pruefe_feindliche_eingaben(mathematik, zwei_seiten, 3, 2);
    pruefe_feindliche_eingaben(mathematik, hyp_hoehe, 3, 2);
    pruefe_feindliche_eingaben(mathematik, hoehensatz, 3, 2);
    pruefe_feindliche_eingaben(mathematik, pythagoras, 4, 2);
    pruefe_feindliche_eingaben(mathematik, kathetensatz_a, 3, 2);
    pruefe_feindliche_eingaben(mathematik, kathetensatz_b, 4, 2);
    pruefe_feindliche_eingaben(mathematik, gl_flaeche, 2, 1);
    pruefe_feindliche_eingaben(mathematik, gl_hoehe, 2, 1);
    pruefe_feindliche_eingaben(mathematik, gl_umfang, 2, 1);
    pruefe_feindliche_eingaben(mathematik, sinus, 3, 2);
    pruefe_feindliche_eingaben(mathematik, kosinus, 3, 2);
    pruefe_feindliche_eingaben(mathematik, tangens, 3, 2);
}
