/*
 * Answers queries from the shared picture; without data: null, 0 x 0.
 */
#include "wclass/qt/wbitmap_qt.h"

bool WBitmap::IsNull() const
{
    return !daten || daten->bild.isNull();
}
int WBitmap::GetWidth() const
{
    return daten ? daten->bild.width() : 0;
}
int WBitmap::GetHeight() const
{
    return daten ? daten->bild.height() : 0;
}
