#pragma once
// Quantity labels that recur across the geometry groups (triangles, quadrilaterals, circles, solids).
// Units and degree/radian hints live in the text table; a label used by one group only stays in that group.
namespace Geometrietexte {
// Runde Körper: Zylinder, Kegel, Kegelstumpf, Kugel und ihre Teile
inline constexpr const char* radius = "r - Radius";
inline constexpr const char* durchmesser = "d - Durchmesser";
inline constexpr const char* koerperhoehe = "h - Körperhöhe";
inline constexpr const char* mantelflaeche = "Am - Mantelfläche";
inline constexpr const char* oberflaeche = "Ao - Oberfläche";
inline constexpr const char* volumen = "V - Volumen";
inline constexpr const char* mantellinie = "s - Mantellinie";
inline constexpr const char* innerer_radius = "r1 - innerer Radius";
inline constexpr const char* aeusserer_radius = "r2 - äußerer Radius";
inline constexpr const char* kreisradius = "R - Kreisradius";
inline constexpr const char* kreisradius_1 = "R1 - Kreisradius";
inline constexpr const char* kreisradius_2 = "R2 - Kreisradius";
// Caption of the fixed pi row, behind the Symbol-font letter "p"
inline constexpr const char* pi = " - Pi";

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
inline constexpr const char* halber_umfang = "s - halber Umfang";
// Bisector: "W  " with the Greek index laid over the blanks, then this text.
inline constexpr const char* winkelhalbierende_w = "W  ";
inline constexpr const char* winkelhalbierende = " - Winkelhalbierende";

// Quadrilaterals, circle, solids with edges
inline constexpr const char* seite_d = "d - Seitenlänge";
inline constexpr const char* diagonale_e = "e - Diagonale";
inline constexpr const char* diagonale_f = "f - Diagonale";
inline constexpr const char* zentriwinkel = " - Zentriwinkel"; // behind a Greek letter
inline constexpr const char* kreisbogen = "b - Kreisbogen";
inline constexpr const char* kantenlaenge_a = "a - Kantenlänge";
inline constexpr const char* kantenlaenge_b = "b - Kantenlänge";
inline constexpr const char* kantenlaenge_c = "c - Kantenlänge";
inline constexpr const char* koerperdiagonale = "e - Körperdiagonale";
inline constexpr const char* grundflaeche = "Ag - Grundfläche";

// Prisms, pyramids and frustums
inline constexpr const char* seitenkantenhoehe = "hs - Seitenkantenhöhe";
inline constexpr const char* kantenlaenge_a1 = "a1 - Kantenlänge";
inline constexpr const char* kantenlaenge_a2 = "a2 - Kantenlänge";

} // namespace Geometrietexte
