#pragma once
// Shared by the roofing formulas of this folder only: a quantity's name and unit, the captions written
// while the labels flag is set, and the two angle notes.
#include "framework/formel.h"

#include <initializer_list>
#include <string>

namespace walmdach {

using ::Groesse;

// Rows 1, 2, ... and the result row get name + unit, but only while the labels flag is set.
inline void beschrifte(Rechnung& r, std::initializer_list<Groesse> zeilen, Groesse ergebnis)
{
    if (!beschriftung_offen(r.f)) return;
    int k = 1;
    for (const Groesse& g : zeilen)
        r.beschrifte(k++, g.text, g.einheit);
    r.beschrifte_ergebnis(ergebnis.text, ergebnis.einheit);
}

// Word, one blank, sentence: two blanks stand before "Winkel".
inline std::string notiz_ergebnis_in_grad()
{
    return std::string(Texttabelle::text_ergebnis) + " " + Texttabelle::notiz_bogenmass_in_grad;
}
inline std::string notiz_parameter_in_bogenmass()
{
    return std::string(Texttabelle::text_parameter) + " " + Texttabelle::notiz_grad_in_bogenmass;
}

} // namespace walmdach
