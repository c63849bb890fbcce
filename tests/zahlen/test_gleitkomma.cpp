// The floating-point flags of a calculation tell a value with no solution from one too big for double.
// The operands are volatile so that the compiler cannot work the operations out beforehand.
#include "framework/zahlen/gleitkomma.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

volatile double null = 0.0, eins = 1.0, minus_eins = -1.0, gross = 1e200, winzig = 1e-200, zwei = 2.0;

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

} // namespace
