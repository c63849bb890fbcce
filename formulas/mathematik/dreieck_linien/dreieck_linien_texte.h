#pragma once
// Labels and angle notes of the general-triangle formulas of this folder.
#include "framework/texte/texttabelle.h"

#include <string>

namespace Dreieck_linien {
// After the Symbol-font letter rho
inline constexpr const char* inkreisradius = " - Inkreisradius";

// "Parameter" / "Ergebnis", one blank, then the note that itself starts with a blank.
inline std::string grad_in_bogenmass()
{
    return std::string(Texttabelle::text_parameter) + " " + Texttabelle::notiz_grad_in_bogenmass;
}
inline std::string bogenmass_in_grad()
{
    return std::string(Texttabelle::text_ergebnis) + " " + Texttabelle::notiz_bogenmass_in_grad;
}
} // namespace Dreieck_linien
