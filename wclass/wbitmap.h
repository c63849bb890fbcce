#pragma once
// Bitmap value type: shared, immutable picture data. Qt stays behind wclass/qt/wbitmap_qt.h.
#include <memory>

struct WBitmapDaten;

class WBitmap
{
  public:
    WBitmap() = default;
    bool IsNull() const;
    int GetWidth() const;
    int GetHeight() const;

    std::shared_ptr<const WBitmapDaten> daten;
};

// Bitmap resources of the program: 100 to 107 are the frames of the picture-change effect (528 x 135).
WBitmap lade_bitmap_ressource(int nummer);
