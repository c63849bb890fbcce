#pragma once

// The catalogue-wide tests cut each list into parts of a fixed size, each part a test of its own, so that
// ctest runs them side by side and a list that grows only adds parts.

#include "selection/formelkatalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <span>
#include <string>
#include <vector>

struct Listenteil
{
    int gruppe;
    std::size_t anfang, ende; // entries [anfang, ende) of the group
    std::size_t nummer;       // counted from 1 within the group

    std::span<const Katalogeintrag> eintraege() const
    {
        return eintraege_der_gruppe(gruppe).subspan(anfang, ende - anfang);
    }
};

inline void PrintTo(const Listenteil& t, std::ostream* aus)
{
    *aus << "Liste " << t.gruppe << ", Einträge " << t.anfang + 1 << " bis " << t.ende;
}

inline std::vector<Listenteil> alle_listenteile(std::size_t teilgroesse)
{
    std::vector<Listenteil> teile;
    for (const Fachgruppe& g : fachgruppen()) {
        const std::size_t n = eintraege_der_gruppe(g.nummer).size();
        for (std::size_t a = 0; a < n; a += teilgroesse)
            teile.push_back({g.nummer, a, std::min(n, a + teilgroesse), a / teilgroesse + 1});
    }
    return teile;
}

inline std::string teilname(const testing::TestParamInfo<Listenteil>& i)
{
    const char* const namen[] = {"Mathematik", "Physik", "Chemie", "Informatik", "Biologie", "Beruf"};
    return std::string(namen[i.param.gruppe - 1]) + "_" + std::to_string(i.param.nummer);
}
