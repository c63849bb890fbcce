/*
 * Supplies row captions for the formulas and three helpers that write the captions with a Greek
 * symbol. A helper passes the symbol letter, the caption text and the unit to
 * beschrifte_griechisch, so the calling calculation only has to name the row.
 */
#pragma once
// Zeilenbeschriftungen der Rotations- und Translationsformeln. Texte hinter einem Symbolbuchstaben beginnen
// mit " - "; die Einheiten kommen aus der Texttabelle.
#include "framework/formel.h"

namespace Rotationstexte {

inline constexpr const char* winkel = " - Winkel";
inline constexpr const char* winkelgeschwindigkeit = " - Winkelgeschwindigkeit";
inline constexpr const char* winkelbeschleunigung = " - Winkelbeschleunignung";
inline constexpr const char* pi = " - Pi";
inline constexpr const char* zeit = "t - Zeit";
inline constexpr const char* umlaufzeit = "T - Umlaufzeit";
inline constexpr const char* drehzahl = "n - Drehzahl";
inline constexpr const char* traegheitsmoment = "J - Trägheitsmoment";
inline constexpr const char* abstand = "r - Abstand zw. Massepunkt und Drehachse";
inline constexpr const char* masse = "m - Masse";
inline constexpr const char* drehmoment = "M - Drehmoment";
inline constexpr const char* rotationsenergie = "E - Rotationsenergie";
inline constexpr const char* kraft = "F - Kraft";
inline constexpr const char* beschleunigung = "a - Beschleunigung";
inline constexpr const char* radius = "r - Radius";
inline constexpr const char* weg = "s - Weg";
inline constexpr const char* geschwindigkeit = "v - Geschwindigkeit";
inline constexpr const char* impuls = "p - Impuls";

// The three Greek rows, written through the Symbol font (each clears the labels flag).
inline void beschrifte_winkel(Rechnung& r, int zeile, const char* einheit = Texttabelle::einheit_grad)
{
    // The Symbol font draws s as sigma. The unit defaults to degrees, which fits the p_47
    // calculations, since they convert between degrees and radians themselves.
    r.beschrifte_griechisch(zeile, "s", winkel, einheit);
}

inline void beschrifte_omega(Rechnung& r, int zeile)
{
    // The Symbol font draws w as omega.
    r.beschrifte_griechisch(zeile, "w", winkelgeschwindigkeit, Texttabelle::einheit_je_sekunde);
}

// The Symbol font draws a as alpha, which keeps this row apart from the Latin a of beschleunigung
// when p_49 shows both.
inline void beschrifte_alpha(Rechnung& r, int zeile)
{
    r.beschrifte_griechisch(zeile, "a", winkelbeschleunigung, Texttabelle::einheit_je_quadratsekunde);
}

} // namespace Rotationstexte
