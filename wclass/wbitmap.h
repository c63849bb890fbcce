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
