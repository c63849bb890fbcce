#pragma once
// Quantity labels that recur across the geometry groups (triangles, quadrilaterals, circles, solids).
// Units and degree/radian hints live in the text table; a label used by one group only stays in that group.
namespace Geometrietexte {

inline constexpr const char* seite_a = "a - Seitenlänge";
inline constexpr const char* seite_b = "b - Seitenlänge";
inline constexpr const char* seite_c = "c - Seitenlänge";
inline constexpr const char* seite_d = "d - Seitenlänge";
inline constexpr const char* diagonale_e = "e - Diagonale";
inline constexpr const char* diagonale_f = "f - Diagonale";
inline constexpr const char* flaeche = "A - Fläche";
inline constexpr const char* umfang = "u - Umfang";
inline constexpr const char* hoehe = "h - Höhe";
inline constexpr const char* winkel = " - Winkel";             // behind a Greek letter
inline constexpr const char* pi_zeile = " - Pi";               // behind the Symbol letter "p"
inline constexpr const char* zentriwinkel = " - Zentriwinkel"; // behind a Greek letter
inline constexpr const char* radius = "r - Radius";
inline constexpr const char* durchmesser = "d - Durchmesser";
inline constexpr const char* kreisbogen = "b - Kreisbogen";
inline constexpr const char* kantenlaenge_a = "a - Kantenlänge";
inline constexpr const char* kantenlaenge_b = "b - Kantenlänge";
inline constexpr const char* kantenlaenge_c = "c - Kantenlänge";
inline constexpr const char* koerperdiagonale = "e - Körperdiagonale";
inline constexpr const char* mantelflaeche = "Am - Mantelfläche";
inline constexpr const char* oberflaeche = "Ao - Oberfläche";
inline constexpr const char* volumen = "V - Volumen";
inline constexpr const char* grundflaeche = "Ag - Grundfläche";
inline constexpr const char* koerperhoehe = "h - Körperhöhe";

} // namespace Geometrietexte
