/*
 * Checks how lies_zahl turns typed text into a double and how beginnt_mit_zahl reports whether a
 * number stands at the start. Fixed texts cover the grammar, the range limits and the sign of
 * zero; then 5000 generated texts are compared with strtod bit by bit. The last test repeats a few
 * readings under a German locale, which is process-wide state that it must put back.
 */
#include "framework/zahlen/zahlen.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <random>
#include <string>

namespace {

struct Lesefall
{
    const char* text;
    double erwartet;
};

TEST(LiesZahl, LiestDieFuehrendeZahl)
{
    // The comparison is exact, so the reader must round to the nearest double. "9007199254740993"
    // is 2^53 + 1 and has no double of its own; text and literal must both land on the same
    // neighbour. An exponent without digits is dropped: "1e-" reads as 1.
    const Lesefall faelle[] = {
        {"1,5", 1.5},
        {"-3", -3.0},
        {"1e3", 1e3},
        {"1E3", 1e3},
        {"1,5e-2", 1.5e-2},
        {"1,5E+2", 150.0},
        {"12,345", 12.345},
        {"0,1", 0.1},
        {"3,141592653589", 3.141592653589},
        {"6,62e-19", 6.62e-19},
        {",5", 0.5},
        {"-,5", -0.5},
        {"5,", 5.0},
        {"1,5,3", 1.5},
        {"1e", 1.0},
        {"1e-", 1.0},
        {"1e+", 1.0},
        {"-1e-5", -1e-5},
        {"12abc", 12.0},
        {"9999999999", 9999999999.0},
        {"0,30000000000000004", 0.30000000000000004},
        {"1,7976931348623157e308", 1.7976931348623157e308},
        {"4,9e-324", 4.9e-324},
        {"1e-320", 1e-320},
        {"2,2250738585072011e-308", 2.2250738585072011e-308},
        {"9007199254740993", 9007199254740993.0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(lies_zahl(f.text), f.erwartet);
    }
}

// Wie atof nach ',' -> '.': Blanks und Tabs vorn fallen weg, '.' trennt wie ','.
TEST(LiesZahl, BlanksVornUndPunktWieAtof)
{
    // Whichever separator comes first is the decimal one, and a second one ends the number:
    // "1.5,3" and "1,5.3" both give 1.5.
    const Lesefall faelle[] = {
        {" 5", 5.0},           {"\t5", 5.0},   {" \t -2", -2.0},     {"1.5", 1.5},      {".5", 0.5},
        {"-.5", -0.5},         {"5.", 5.0},    {"1.5e3", 1500.0},    {"1.5E-2", 0.015}, {"1.5,3", 1.5},
        {"1,5.3", 1.5},        {"1.2.3", 1.2}, {"  1,25e+2", 125.0}, {"2,5e3", 2500.0}, {"1e20", 1e20},
        {"12.345abc", 12.345}, {"0.1", 0.1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(lies_zahl(f.text), f.erwartet);
        EXPECT_TRUE(beginnt_mit_zahl(f.text));
    }
}

TEST(LiesZahl, TextOhneZahlAmAnfangIstNull)
{
    // Several of these would be numbers to strtod: "inf", "nan", "0x10", "+2" and "\n5". Here they
    // count as no number at all.
    const char* faelle[] = {"",    "abc", "-",    ",",        "-,",   "e5",   ",e5",  "inf", "-inf",
                            "nan", "NaN", "-nan", "infinity", "0x10", "0X1f", "-0x5", "0x",  "+2",
                            "\n5", "\v5", "- 5",  "ä1",       ".",    " ",    "\t",   ".,5", "-e5"};
    for (const char* text : faelle) {
        SCOPED_TRACE(text);
        const double wert = lies_zahl(text);
        EXPECT_EQ(wert, 0.0);
        // -0.0 == 0.0 is true, so the EXPECT_EQ above would not notice a negative zero coming from
        // "-" or "-nan".
        EXPECT_FALSE(std::signbit(wert));
        EXPECT_FALSE(beginnt_mit_zahl(text));
    }
}

TEST(LiesZahl, HexWirdNurBisZumXGelesen)
{
    EXPECT_EQ(lies_zahl("0x10"), 0.0);
    EXPECT_EQ(lies_zahl("1x10"), 1.0);
}

TEST(LiesZahl, MinusNullBehaeltDasVorzeichen)
{
    // A written "-0" is a real number and keeps its sign, unlike the texts without a number, which
    // give a positive zero.
    EXPECT_TRUE(std::signbit(lies_zahl("-0")));
    EXPECT_TRUE(std::signbit(lies_zahl("-0,0")));
}

TEST(LiesZahl, UeberUndUnterlaufWieStrtod)
{
    // Overflow gives an infinity and underflow a zero, both with the sign of the text. The
    // twenty-digit exponents do not fit an integer type, so they must saturate instead of wrapping
    // round. With a zero mantissa even a huge exponent gives 0.
    const Lesefall faelle[] = {
        {"1e400", HUGE_VAL},
        {"-1e400", -HUGE_VAL},
        {"1,8e308", HUGE_VAL},
        {"1e99999999999999999999", HUGE_VAL},
        {"1e-400", 0.0},
        {"-1e-400", -0.0},
        {"1e-99999999999999999999", 0.0},
        {"0e99999", 0.0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        const double wert = lies_zahl(f.text);
        EXPECT_EQ(wert, f.erwartet);
        EXPECT_EQ(std::signbit(wert), std::signbit(f.erwartet));
    }
}

TEST(LiesZahl, VieleNullenVerschiebenDieGroessenordnung)
{
    // Der Exponent allein entscheidet nicht über Überlauf: die Mantisse zählt mit.
    EXPECT_EQ(lies_zahl("0," + std::string(500, '0') + "1e100"), 0.0);
    // 1 followed by 500 zeros is 1e500, and times 1e-100 that is 1e400: an overflow in spite of
    // the negative exponent.
    EXPECT_EQ(lies_zahl("1" + std::string(500, '0') + "e-100"), HUGE_VAL);
    // 300 zeros and a 1 after the comma are 1e-301, so times 1e300 the value is an ordinary 0.1.
    EXPECT_EQ(lies_zahl("0," + std::string(300, '0') + "1e300"), 0.1);
}

// strtod der C-Locale, welche Locale der Prozess auch hat.
double strtod_in_c(const std::string& text)
{
    // Created on the first call and reused by the later ones. strtod_l takes its decimal point
    // from this argument, not from the process locale.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return strtod_l(text.c_str(), nullptr, c);
}

// Gleich strtod auf dem entsprechenden Text der C-Locale (Trenner als '.', Blanks vorn), bis aufs letzte Bit.
TEST(LiesZahl, GleichStrtodAufDemCText)
{
    // The fixed seed gives the same texts on every run. Adding, removing or reordering a draw
    // changes the texts that follow.
    std::mt19937 zufall(20240601);
    const auto ziffern = [&](int anzahl) {
        std::string t;
        for (int i = 0; i < anzahl; ++i)
            t += static_cast<char>('0' + zufall() % 10);
        return t;
    };
    for (int fall = 0; fall < 5000; ++fall) {
        const std::string ganz = ziffern(static_cast<int>(zufall() % 20) + 1);
        const std::string bruch = ziffern(static_cast<int>(zufall() % 20));
        // The exponent runs from -350 to 349, which reaches past both ends of the double range and
        // into the subnormal numbers.
        const int exponent = static_cast<int>(zufall() % 700) - 350;
        const std::string minus = zufall() % 2 ? "-" : "";
        const std::string exp_text = "e" + std::to_string(exponent);
        const std::string vorn[] = {"", " ", "\t", " \t "};
        const std::string blanks = vorn[zufall() % 4];
        const std::string trenner = zufall() % 2 ? "," : ".";
        const std::string text = blanks + minus + ganz + trenner + bruch + exp_text;
        const std::string c_text = blanks + minus + ganz + "." + bruch + exp_text;
        SCOPED_TRACE(text);
        const double erwartet = strtod_in_c(c_text);
        const double wert = lies_zahl(text);
        // Comparing the bytes also tells -0.0 from 0.0, which == would treat as equal.
        ASSERT_EQ(std::memcmp(&wert, &erwartet, sizeof wert), 0) << wert << " != " << erwartet;
    }
}

TEST(LiesZahl, UnabhaengigVonDerLocale)
{
    // The name is copied because a later setlocale call may overwrite the buffer it points to.
    const std::string alt = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE"))
        GTEST_SKIP() << "keine deutsche Locale installiert";
    EXPECT_EQ(lies_zahl("1,5"), 1.5);
    EXPECT_EQ(lies_zahl("1.5"), 1.5);
    EXPECT_EQ(formatiere_ergebnis(1234.5678, 2), "1234,57");
    // EXPECT does not leave the test on failure, so this line is reached. An ASSERT above it could
    // return early and leave the German locale set for later tests.
    std::setlocale(LC_ALL, alt.c_str());
}

} // namespace
