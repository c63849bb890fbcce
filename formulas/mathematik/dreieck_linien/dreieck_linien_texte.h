#pragma once
// Labels and angle notes of the general-triangle formulas of this folder.
#include "framework/texte/texttabelle.h"

#include <string>

namespace Dreieck_linien {
// After the Symbol-font letter rho
inline constexpr const char* inkreisradius = " - Inkreisradius";

} // namespace Dreieck_linien
