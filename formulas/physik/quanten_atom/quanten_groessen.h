#pragma once
// Was Quanten- und Atomphysik teilen: die Lichtgeschwindigkeit, mit der beide rechnen und die ihre Zeile als
// Text "299792458" zeigt.
#include "framework/formel.h"

namespace Quanten {

inline constexpr double lichtgeschwindigkeit = 299792458.0; // m/s
inline constexpr Groesse c_licht{"c - Lichtgeschwindigkeit", Texttabelle::einheit_meter_je_sekunde};

} // namespace Quanten
