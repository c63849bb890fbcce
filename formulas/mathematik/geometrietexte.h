#pragma once
// Quantity labels that recur across the geometry groups (triangles, quadrilaterals, circles, solids).
// Units and degree/radian hints live in the text table; a label used by one group only stays in that group.
namespace Geometrietexte {

inline constexpr const char* seite_a = "a - Seitenlänge";
inline constexpr const char* seite_b = "b - Seitenlänge";
inline constexpr const char* seite_c = "c - Seitenlänge";
inline constexpr const char* flaeche = "A - Fläche";
inline constexpr const char* winkel = " - Winkel"; // after a Greek letter
inline constexpr const char* umfang = "u - Umfang";
inline constexpr const char* umkreisradius = "r - Umkreisradius";
inline constexpr const char* grundseite = "g - Grundseite";
inline constexpr const char* hoehe = "h - Höhe";
inline constexpr const char* hoehe_a = "ha - Höhe";
inline constexpr const char* hoehe_b = "hb - Höhe";
inline constexpr const char* hoehe_c = "hc - Höhe";
inline constexpr const char* seitenhalbierende_a = "sa - Seitenhalbierende";
inline constexpr const char* seitenhalbierende_b = "sb - Seitenhalbierende";
inline constexpr const char* seitenhalbierende_c = "sc - Seitenhalbierende";
// The half perimeter carries this label, as the program always wrote it.
inline constexpr const char* halber_umfang = "s - Seitenhalbierende";
// Bisector: "W  " with the Greek index laid over the blanks, then this text.
inline constexpr const char* winkelhalbierende_w = "W  ";
inline constexpr const char* winkelhalbierende = " - Winkelhalbierende";

} // namespace Geometrietexte
