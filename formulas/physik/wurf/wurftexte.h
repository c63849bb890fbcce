#pragma once
// Zeilenbeschriftungen, Hinweise und die Fallbeschleunigung der Wurfformeln; Einheiten aus der Texttabelle.
#include "framework/texte/texttabelle.h"

#include <string>

namespace Wurftexte {

// Normfallbeschleunigung in m/s²: steht schreibgeschützt in einer Zeile, gerechnet wird mit der Konstante.
inline constexpr double g = 9.80665;

inline constexpr const char* anfangsgeschwindigkeit = "vo - Anfangsgeschwindigkeit";
inline constexpr const char* fallbeschleunigung = "g - Fallbeschleunigung";
inline constexpr const char* zeit = "t - Zeit";
inline constexpr const char* geschwindigkeit = "v - Geschwindigkeit";
inline constexpr const char* steigzeit = "th - Steigzeit";
inline constexpr const char* steighoehe = "sh - Steighöhe";
inline constexpr const char* weg = "s - Weg";
inline constexpr const char* x_achse = "x - Achse";
inline constexpr const char* y_achse = "y - Achse";
inline constexpr const char* wurfparabel = "y - Achse (Wurfparabel)";
inline constexpr const char* wurfweite = "sw - Wurfweite";
inline constexpr const char* wurfhoehe = "sh - Wurfhöhe";
// Text hinter dem Symbolbuchstaben des Winkels
inline constexpr const char* abwurfwinkel = " - Abwurfwinkel";

} // namespace Wurftexte
