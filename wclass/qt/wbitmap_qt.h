#pragma once
// Qt side of WBitmap, for the layers that draw (pictures/) and for wclass itself.
#include "wclass/wbitmap.h"

#include <QImage>

struct WBitmapDaten
{
    QImage bild;
};

inline WBitmap zuWBitmap(QImage bild)
{
    WBitmap b;
    b.daten = std::make_shared<const WBitmapDaten>(WBitmapDaten{std::move(bild)});
    return b;
}

inline const QImage& zuQImage(const WBitmap& b)
{
    static const QImage leer;
    return b.daten ? b.daten->bild : leer;
}
