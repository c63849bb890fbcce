#pragma once
// Größen der Wärmeformeln: Beschriftung und Einheit einer Zeile, bei griechischen Größen dazu der
// Buchstabe der Symbolschrift, der vor der Beschriftung steht.
#include "framework/formel.h"

#include <initializer_list>
#include <utility>

namespace Waerme {

struct Groesse
{
    const char* text;
    const char* einheit = "";
    const char* symbol = nullptr; // Buchstabe der Symbolschrift, z. B. "J" für theta
};

using Zeile = std::pair<int, Groesse>; // Zeile 1 bis 7, 8 ist die Ergebniszeile

// Eine Rechnung mit griechischer Zeile beschriftet nur, solange das Beschriftungsflag steht (der erste
// griechische Buchstabe löscht es), also einmal nach jedem Zurücksetzen; eine rein lateinische bei jedem
// Lauf.
inline void beschrifte(Rechnung& r, std::initializer_list<Zeile> zeilen)
{
    bool griechisch = false;
    for (const Zeile& z : zeilen)
        griechisch = griechisch || z.second.symbol != nullptr;
    if (griechisch && !r.griechisch()) return;
    for (const auto& [zeile, g] : zeilen) {
        if (g.symbol)
            r.beschrifte_griechisch(zeile, g.symbol, g.text, g.einheit);
        else
            r.beschrifte(zeile, g.text, g.einheit);
    }
}

} // namespace Waerme
