#pragma once
// Quantity labels that recur across the geometry groups (triangles, quadrilaterals, circles, solids).
// Units and degree/radian hints live in the text table; a label used by one group only stays in that group.
namespace Geometrietexte {

} // namespace Geometrietexte
