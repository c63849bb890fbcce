#pragma once
// What the four small windows share: the colour scheme read from "zalv.ini" and the Close rule.
#include "wclass/wclass.h"

inline constexpr WColor farbe_design{255, 255, 204};
inline constexpr WColor farbe_aktiver_rahmen{212, 208, 200}; // the system colour of an active window border

// Colour mode from "[COLOR]" "color=": 1 when empty or missing, otherwise the number it reads as.
int lese_farbmodus();
// 1 pale yellow, 0 the active-border colour; any other mode leaves the background. True when it was set.
bool setze_fensterfarbe(WForm& fenster, int farbmodus);
// Close handler of a small window: destroys only its window; the object stays and can open again.
bool schliesse_kleines_fenster(WForm& fenster);
