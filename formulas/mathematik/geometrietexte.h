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

} // namespace Geometrietexte
