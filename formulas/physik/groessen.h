#pragma once
// A physical quantity as its rows show it, and the caption block of a calculation function.
#include "framework/formel.h"

#include <initializer_list>
#include <utility>

struct Groesse
{
    const char* symbol; // letter of the Symbol font, nullptr for a plain caption
    const char* text;   // symbol (when plain), " - " and meaning
    const char* einheit = "";
};

// Captions, in the order given, while the labels flag is set. The flag is tested once: a Greek caption
// clears it, so such a block is written once after each reset, a plain one on every run.
inline void beschrifte(Rechnung& r, std::initializer_list<std::pair<int, Groesse>> zeilen)
{
    if (!r.griechisch()) return;
    for (const auto& [zeile, g] : zeilen) {
        if (g.symbol)
            r.beschrifte_griechisch(zeile, g.symbol, g.text, g.einheit);
        else
            r.beschrifte(zeile, g.text, g.einheit);
    }
}
