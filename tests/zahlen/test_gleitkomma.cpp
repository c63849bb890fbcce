// The floating-point flags of a calculation tell a value with no solution from one too big for double.
// The operands are volatile so that the compiler cannot work the operations out beforehand.
#include "framework/zahlen/gleitkomma.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <functional>

namespace {

volatile double null = 0.0, eins = 1.0, minus_eins = -1.0, gross = 1e200, winzig = 1e-200, zwei = 2.0;
volatile double ablage; // takes results computed only for the flags they raise

struct Fall
{
    const char* name;
    std::function<double()> rechne;
    bool ueberlauf;
};

TEST(Gleitkommarechnung, UnterscheidetKeineLoesungVonZuGross)
{
    const Fall faelle[] = {
        {"Division durch 0", [] { return eins / null; }, false},
        {"0 / 0", [] { return null / null; }, false},
        {"Wurzel einer negativen Zahl", [] { return std::sqrt(minus_eins); }, false},
        {"Logarithmus von 0", [] { return std::log(null); }, false},
        {"Logarithmus einer negativen Zahl", [] { return std::log(minus_eins); }, false},
        {"Arkussinus außerhalb -1..1", [] { return std::asin(zwei); }, false},
        {"Produkt zu groß", [] { return gross * gross; }, true},
        {"Potenz zu groß", [] { return std::pow(gross, zwei); }, true},
        {"durch eine zu 0 gewordene Zahl", [] { return eins / (winzig * winzig); }, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        beginne_gleitkommarechnung();
        const double wert = f.rechne();
        EXPECT_FALSE(std::isfinite(wert));
        EXPECT_EQ(ist_ueberlauf(), f.ueberlauf);
    }
}

TEST(Gleitkommarechnung, FremdeArbeitZaehltNicht)
{
    beginne_gleitkommarechnung();
    const double wert = eins / null;
    {
        const Gleitkommaflags bleiben;
        volatile double x = gross * gross; // a label's layout overflowing, say
        (void)x;
    }
    EXPECT_TRUE(std::isinf(wert));
    EXPECT_FALSE(ist_ueberlauf());

    beginne_gleitkommarechnung();
    melde_ueberlauf(); // an input beyond the range of double
    EXPECT_TRUE(ist_ueberlauf());
}

// Outside work clears only what it raised itself: what the calculation raised before stays, whatever the
// work raises or not.
TEST(Gleitkommarechnung, FremdeArbeitLaesstDieFlagsDerRechnung)
{
    constexpr int beachtet = FE_OVERFLOW | FE_UNDERFLOW | FE_DIVBYZERO | FE_INVALID;
    const struct
    {
        const char* name;
        std::function<double()> rechne;
        int flags;
    } vorher[] = {
        {"nichts", [] { return eins + zwei; }, 0},
        {"Überlauf", [] { return gross * gross; }, FE_OVERFLOW},
        {"Division durch 0", [] { return eins / null; }, FE_DIVBYZERO},
        {"Wurzel einer negativen Zahl", [] { return std::sqrt(minus_eins); }, FE_INVALID},
        {"durch eine zu 0 gewordene Zahl", [] { return eins / (winzig * winzig); },
         FE_UNDERFLOW | FE_DIVBYZERO},
    };
    const struct
    {
        const char* name;
        void (*arbeite)();
    } dabei[] = {
        {"setzt nichts", [] { ablage = eins * zwei; }},
        {"setzt alles",
         [] {
             ablage = gross * gross;
             ablage = eins / null;
             ablage = std::sqrt(minus_eins);
             ablage = winzig * winzig;
         }},
    };
    for (const auto& v : vorher) {
        for (const auto& d : dabei) {
            SCOPED_TRACE(std::string(v.name) + ", die Arbeit " + d.name);
            beginne_gleitkommarechnung();
            ablage = v.rechne();
            ASSERT_EQ(std::fetestexcept(beachtet), v.flags);
            const bool ueberlauf = ist_ueberlauf();
            {
                const Gleitkommaflags bleiben;
                d.arbeite();
            }
            EXPECT_EQ(std::fetestexcept(beachtet), v.flags);
            EXPECT_EQ(ist_ueberlauf(), ueberlauf);
        }
    }
}

} // namespace
