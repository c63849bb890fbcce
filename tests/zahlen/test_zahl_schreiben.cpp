/*
 * Pins down the exact text produced for a double: as a result with a chosen number of decimals,
 * with a period, in exponent form, and as an intermediate value. formatiere_ergebnis moves between
 * fixed point, exponent form and words depending on the value, and the tables sit on the borders
 * between them. The last test covers kuerze_nachkommastellen, which works on finished text and
 * cuts instead of rounding. Whole strings are compared, so padding, sign and exponent width all
 * count.
 */
#include "framework/zahlen/zahlen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct Ergebnisfall
{
    double wert;
    int stellen;
    const char* erwartet;
};

// Takes a half-open range, with ende one past the last row, so tables of different lengths can
// share it.
void pruefe_ergebnisse(const Ergebnisfall* anfang, const Ergebnisfall* ende)
{
    for (auto f = anfang; f != ende; ++f) {
        SCOPED_TRACE(testing::Message() << "wert " << f->wert << ", stellen " << f->stellen);
        EXPECT_EQ(formatiere_ergebnis(f->wert, f->stellen), f->erwartet);
    }
}

TEST(FormatiereErgebnis, NullMitSechsStellenDannGeschnitten)
{
    // Zero behaves like the text "0,000000" cut with the rule tested at the end for
    // kuerze_nachkommastellen. With the comma at index 1, two decimals cut at 1 + 2 + 1 = 4 and
    // leave "0,00". A count of -2 cuts at 0 and leaves nothing; -3 gives -1, which is no position,
    // so the text stays whole. More than six decimals never appear.
    const Ergebnisfall faelle[] = {
        {0.0, 2, "0,00"},       {0.0, 0, "0"},         {0.0, 6, "0,000000"}, {0.0, 8, "0,000000"},
        {0.0, 10, "0,000000"},  {0.0, 11, "0,000000"}, {-0.0, 2, "0,00"},    {-0.0, 0, "0"},
        {-0.0, 11, "0,000000"}, {0.0, -1, "0"},        {0.0, -2, ""},        {0.0, -3, "0,000000"},
    };
    pruefe_ergebnisse(std::begin(faelle), std::end(faelle));
}

TEST(FormatiereErgebnis, FestkommaMitJederStellenzahl)
{
    // The index is the number of decimals, so the array needs an entry for each value of the loop
    // from 0 to 10.
    const char* erwartet[] = {"1235",          "1234,6",         "1234,57",        "1234,568",
                              "1234,5678",     "1234,56780",     "1234,567800",    "1234,5678000",
                              "1234,56780000", "1234,567800000", "1234,5678000000"};
    for (int stellen = 0; stellen <= 10; ++stellen) {
        SCOPED_TRACE(stellen);
        EXPECT_EQ(formatiere_ergebnis(1234.5678, stellen), erwartet[stellen]);
    }
}

TEST(FormatiereErgebnis, RundetHalbVomNullpunktWeg)
{
    // The expected texts follow from rounding to 16 significant digits first and then half away
    // from zero. 1.005 is stored as about 1.00499999999999989, which becomes 1.005000000000000 and
    // then "1,01". Rounding the stored value directly would give "1,00". 0.125 is an exact tie,
    // which goes up to "0,13" and not to the even digit.
    const Ergebnisfall faelle[] = {
        {0.125, 2, "0,13"},
        {-0.125, 2, "-0,13"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.5, 0, "1"},
        {1.5, 0, "2"},
        {1.005, 2, "1,01"},
        {2.675, 2, "2,68"},
        {0.045, 2, "0,05"},
        {0.995, 2, "1,00"},
        {0.994, 2, "0,99"},
        {999.9996, 3, "1000,000"},
        {1.0 / 3.0, 2, "0,33"},
        {2.0 / 3.0, 4, "0,6667"},
        // 9.995 liegt binär erst in der 17. Stelle unter der Hälfte: das bleibt sichtbar.
        {9.995, 2, "9,99"},
    };
    pruefe_ergebnisse(std::begin(faelle), std::end(faelle));
}

TEST(FormatiereErgebnis, HoechstensSechzehnGueltigeStellen)
{
    // Places beyond the 16th significant digit are filled with zeros. 1234567890.123456789 uses
    // ten digits before the comma, so six remain after it, "123457", and four zeros follow.
    const Ergebnisfall faelle[] = {
        {1234567890.123456789, 10, "1234567890,1234570000"}, {0.1, 10, "0,1000000000"},
        {9999999999.0, 10, "9999999999,0000000000"},         {1.0 / 3.0, 10, "0,3333333333"},
        {123456.7890123456789, 10, "123456,7890123457"},
    };
    pruefe_ergebnisse(std::begin(faelle), std::end(faelle));
}

TEST(FormatiereErgebnis, GanzNullTraegtKeinMinus)
{
    // The sign depends on the rounded digits, not on the value: -1e-08 loses its minus at seven
    // decimals, where only zeros are left, and keeps it at eight.
    const Ergebnisfall faelle[] = {
        {-0.004, 2, "0,00"},        {-0.4, 0, "0"},       {-1e-08, 2, "0,00"}, {-1e-08, 7, "0,0000000"},
        {-1e-08, 8, "-0,00000001"}, {-0.005, 2, "-0,01"},
    };
    pruefe_ergebnisse(std::begin(faelle), std::end(faelle));
}

TEST(FormatiereErgebnis, GrenzenDerFestkommabereiche)
{
    // The range for fixed point is not symmetric: 1e10 already takes the exponent form, while
    // negative values stay in fixed point down to -14294967295. At the lower end 1e-08 still
    // belongs to it, and the next double below does not, though its exponent form reads
    // "1,000000e-008". The exponent form ignores stellen and shows six decimals.
    const Ergebnisfall faelle[] = {
        {1e-08, 2, "0,00"},
        {1e-08, 8, "0,00000001"},
        {5e-09, 2, "5,000000e-009"},
        {9999999999.0, 2, "9999999999,00"},
        {1e10, 2, "1,000000e+010"},
        {-14294967295.0, 2, "-14294967295,00"},
        {-14294967296.0, 2, "-1,429497e+010"},
        {-9999999999.5, 0, "-10000000000"},
        {-1e-08, 2, "0,00"},
        {-5e-09, 2, "-5,000000e-009"},
        {1.96133e10, 2, "1,961330e+010"},
        {1e-09, 2, "1,000000e-009"},
        {std::nextafter(1e-08, 0.0), 2, "1,000000e-008"},
    };
    pruefe_ergebnisse(std::begin(faelle), std::end(faelle));
}

TEST(FormatiereErgebnis, NichtEndlicheWerteSindKeineZahl)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double wert : {inf, -inf, nan, -nan}) {
        SCOPED_TRACE(wert);
        for (const int stellen : {0, 2, 11}) {
            // Without the third argument, infinities and nan read the same. The check for them
            // comes before the one for stellen, since 11 would otherwise give an empty text.
            EXPECT_EQ(formatiere_ergebnis(wert, stellen), "keine Lösung");
            // nan has no solution whatever overflowed on the way (inf - inf)
            EXPECT_EQ(formatiere_ergebnis(wert, stellen, true),
                      std::isnan(wert) ? "keine Lösung" : "zu groß");
        }
        EXPECT_EQ(formatiere_zwischenwert(wert), "keine Lösung");
    }
}

TEST(FormatiereErgebnis, StellenAusserhalbNullBisZehnGebenLeerenText)
{
    // Non-zero values in the fixed-point range give an empty text here, whereas zero with 11
    // decimals still gives "0,000000".
    const Ergebnisfall faelle[] = {
        {1.5, 11, ""},
        {1.5, -1, ""},
        {-3.0, 100, ""},
        // Außerhalb der Bereiche gilt weiter die Exponentenform.
        {1e20, 11, "1,000000e+020"},
    };
    pruefe_ergebnisse(std::begin(faelle), std::end(faelle));
}

TEST(FormatiereZahl, PunktAlsDezimalpunkt)
{
    // Zero shows six decimals whatever count is asked for, and loses its minus. There is no switch
    // to exponent form, so 1e20 is written out in full. The limit of 16 significant digits holds
    // here too: the last digits of 123456789012345678 become "5700".
    EXPECT_EQ(formatiere_zahl(0.0, 3), "0.000000");
    EXPECT_EQ(formatiere_zahl(-0.0, 3), "0.000000");
    EXPECT_EQ(formatiere_zahl(1234.5678, 2), "1234.57");
    EXPECT_EQ(formatiere_zahl(2.5, 0), "3");
    EXPECT_EQ(formatiere_zahl(1.5, 11), "");
    EXPECT_EQ(formatiere_zahl(1e20, 1), "100000000000000000000.0");
    EXPECT_EQ(formatiere_zahl(123456789012345678.0, 0), "123456789012345700");
}

TEST(FormatiereExponent, EineZifferKommaSechsStellenDreiExponentenziffern)
{
    struct Fall
    {
        double wert;
        const char* erwartet;
    };
    // Rounding can carry into a new digit: 9.9999995e10 would become 10,000000 and has to be
    // shifted to "1,000000e+011". The exponent is padded to three digits, and zero gets "+000"
    // without a minus.
    const Fall faelle[] = {
        {1.96133e10, "1,961330e+010"},
        {1e-09, "1,000000e-009"},
        {6.67259e-11, "6,672590e-011"},
        {0.0, "0,000000e+000"},
        {-0.0, "0,000000e+000"},
        {1e300, "1,000000e+300"},
        {-2.5e-300, "-2,500000e-300"},
        {9.9999995e10, "1,000000e+011"},
        {1.2345675e10, "1,234568e+010"},
        {4.9e-324, "4,940656e-324"},
        {1.7976931348623157e308, "1,797693e+308"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.erwartet);
        EXPECT_EQ(formatiere_exponent(f.wert), f.erwartet);
    }
}

TEST(FormatiereZwischenwert, SechsStellenOderExponentenform)
{
    struct Fall
    {
        double wert;
        const char* erwartet;
    };
    // Zero is written in exponent form, while the tiny 1e-08 comes out as "0,000000" because it
    // lies in the fixed-point range.
    const Fall faelle[] = {
        {9.80665, "9,806650"},
        {6.67259e-11, "6,672590e-011"},
        {0.0, "0,000000e+000"},
        {9999999999.0, "9999999999,000000"},
        {1e-08, "0,000000"},
        {-1e-08, "0,000000"},
        {-14294967295.0, "-14294967295,000000"},
        {1e10, "1,000000e+010"},
        {-5e-09, "-5,000000e-009"},
        {-1e11, "-1,000000e+011"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.erwartet);
        EXPECT_EQ(formatiere_zwischenwert(f.wert), f.erwartet);
    }
}

TEST(KuerzeNachkommastellen, SchneidetOhneZuRunden)
{
    struct Fall
    {
        const char* text;
        int n;
        const char* erwartet;
    };
    // An exponent survives the cut if it directly follows the digits: "6,625e-19" gives
    // "6,62e-19", but in "1,5x3e2" the x breaks the run and the tail is lost. In "1,23,45" with -3
    // the first comma gives 1 - 3 + 1 = -1, which is no position, and the second gives 4 - 3 + 1 =
    // 2, hence "1,". The two extreme int values check that the sum does not overflow.
    const Fall faelle[] = {
        {"12,345", 2, "12,34"},
        {"12,345", 0, "12"},
        {"12", 2, "12"},
        {"12", 0, "12"},
        {"2,999", 2, "2,99"},
        {"6,62e-19", 2, "6,62e-19"},
        {"6,62e-19", 3, "6,62e-19"},
        {"6,625e-19", 2, "6,62e-19"},
        {"6,62E+5", 1, "6,6E+5"},
        {"6,62e-19", 0, "6e-19"},
        {"6,e5", 0, "6e5"},
        {"-1,2345e", 2, "-1,23e"},
        {"abc,def", 2, "abc,de"},
        {"1,5x3e2", 1, "1,5"},
        {"0,5e3", -2, ""},
        {"12,34", 2, "12,34"},
        {"12,", 2, "12,"},
        {"12,", 0, "12"},
        {",5", 0, ""},
        {"1,5,3", 1, "1,5"},
        {"1,5,3", 3, "1,5,3"},
        // ein eingefügter Punkt trennt wie ein Komma; Blanks vorn stören nicht
        {"1.2345", 2, "1.23"},
        {"1.2345", 0, "1"},
        {"1.2345e2", 2, "1.23e2"},
        {" 1,2345", 2, " 1,23"},
        {"\t1.2345", 3, "\t1.234"},
        {"", 2, ""},
        {"0,000000", 2, "0,00"},
        {"0,000000", 8, "0,000000"},
        // Negatives n: Schnittstelle i + n + 1, solange sie im Text liegt.
        {"12345,6", -1, "12345"},
        {"12345,6", -3, "123"},
        {"12,3", -3, ""},
        {"12,3", -4, "12,3"},
        {"1,23,45", -3, "1,"},
        {"12,34", 2147483647, "12,34"},
        {"12,34", -2147483647 - 1, "12,34"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.text << " / " << f.n);
        EXPECT_EQ(kuerze_nachkommastellen(f.text, f.n), f.erwartet);
    }
}

} // namespace
