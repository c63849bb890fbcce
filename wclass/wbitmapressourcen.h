#pragma once
// Bitmap resources of the program, drawn in code: 108 the maker's logo on the colour design's pale
// yellow, 109 the same on the grey of the standard colours. Both 200 x 100 pixels, 24 bits per pixel.
#include "wclass/wbitmap.h"

// A null bitmap for an unknown number.
WBitmap lade_bitmap(int ressource);
