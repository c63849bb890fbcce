#pragma once
// Größen, die die Kraftformeln mit schiefer Ebene, Feder und Translation teilen (in eigenem Namensraum, damit
// sie neben gleichnamigen Größen anderer Gruppen stehen können).
#include "framework/formel.h"

namespace Kraftgroessen {

inline constexpr Groesse normalkraft{"Fn - Normalkraft", Texttabelle::einheit_newton};
inline constexpr Groesse federkonstante{"D - Federkonstante", Texttabelle::einheit_newton_je_meter};
inline constexpr Groesse federdehnung{"s - Dehnung der Feder", Texttabelle::einheit_meter};
inline constexpr Groesse beschleunigung{"a - Beschleunigung", Texttabelle::einheit_meter_je_quadratsekunde};
// The read-only pi row: letter and caption; the box shows Texttabelle::wert_pi.
inline constexpr Groesse pi_zeile{" - Pi", "", "p"};

} // namespace Kraftgroessen
