#include "framework/zahlen/gleitkomma.h"

#include <cfenv>

// Die Flags gehören zum Zustand des Fadens. Ohne -ffast-math (und mit GCCs -ftrapping-math) rechnet der
// Compiler keine Operation vorab, die ein Flag setzen kann; der Wert einer Rechnung ist ein Argument des
// Aufrufs, der ihn schreibt, steht also vor der Abfrage fest.

void beginne_gleitkommarechnung()
{
    std::feclearexcept(FE_ALL_EXCEPT);
}

void melde_ueberlauf()
{
    std::feraiseexcept(FE_OVERFLOW);
}

bool ist_ueberlauf()
{
    const int flags = std::fetestexcept(FE_OVERFLOW | FE_UNDERFLOW | FE_DIVBYZERO);
    return (flags & FE_OVERFLOW) != 0 ||
           (flags & (FE_UNDERFLOW | FE_DIVBYZERO)) == (FE_UNDERFLOW | FE_DIVBYZERO);
}

namespace {
constexpr int beachtet = FE_OVERFLOW | FE_UNDERFLOW | FE_DIVBYZERO | FE_INVALID;
}

int nimm_gleitkommaflags()
{
    const int flags = std::fetestexcept(beachtet);
    std::feclearexcept(beachtet);
    return flags;
}

int nimm_gleitkommaflags(double)
{
    return nimm_gleitkommaflags();
}

void setze_gleitkommaflags(int flags)
{
    if (flags != 0) std::feraiseexcept(flags);
}

bool nennt_bereichsfehler(int flags)
{
    return (flags & (FE_OVERFLOW | FE_UNDERFLOW)) != 0;
}

bool nennt_ueberlauf(int flags)
{
    return (flags & FE_OVERFLOW) != 0;
}

Gleitkommaflags::Gleitkommaflags() : gesichert_(std::fetestexcept(beachtet)) {}

Gleitkommaflags::~Gleitkommaflags()
{
    // Fremde Arbeit kann Flags nur setzen, nicht löschen.
    if (const int neu = std::fetestexcept(beachtet) & ~gesichert_; neu != 0) std::feclearexcept(neu);
}
