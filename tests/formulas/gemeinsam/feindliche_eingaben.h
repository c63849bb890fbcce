#pragma once
// Hostile input for every box of every option of one formula: empty, junk, the double's limits, a lone
// sign or comma. Nothing may crash or hang, and no result may read as a negative zero.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

inline void pruefe_feindliche_eingaben(int fach, const std::string& name, int optionen, int zeilen)
{
    static const std::vector<std::string> feindlich = {"", "abc", "1e+308", "-1e+308", "-", ",", "0"};
    static const std::regex negative_null("-0(,0*)?");
    SCOPED_TRACE(name);
    Treiber t;
    ASSERT_TRUE(t.oeffne(fach, name));
    for (int k = 1; k <= optionen; ++k) {
        t.option(k);
        auto editierbar = [&](int z) {
            const WTextBox* b = t.fenster().parameterbox(z);
            return b->GetVisible() && !b->GetReadOnly();
        };
        for (int z = 1; z <= zeilen; ++z)
            if (editierbar(z)) t.tippe(z, "2");
        for (int z = 1; z <= zeilen; ++z) {
            if (!editierbar(z)) continue;
            for (const std::string& e : feindlich) {
                SCOPED_TRACE("Option " + std::to_string(k) + ", Zeile " + std::to_string(z) + ": '" + e +
                             "'");
                t.leere(z);
                t.tippe(z, e);
                EXPECT_FALSE(std::regex_match(t.ergebnis(), negative_null)) << t.ergebnis();
            }
            t.leere(z);
            t.tippe(z, "2");
        }
    }
}
