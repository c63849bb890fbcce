/*
 * Packs an image into a short header plus zlib-compressed pixels, and rebuilds it from them. The
 * writer brings the image to 32 bits, tests it for colour and then stores one or four bytes per
 * pixel. The reader relies on the same five header bytes and gapless rows, so both functions must
 * change together.
 */
#include "pictures/rasterbild.h"

#include <cstring>

namespace {

// Reads the rows as QRgb, so the caller must pass a 32-bit image.
bool ist_grau(const QImage& bild)
{
    for (int y = 0; y < bild.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x)
            if (qRed(zeile[x]) != qGreen(zeile[x]) || qGreen(zeile[x]) != qBlue(zeile[x])) return false;
    }
    return true;
}

} // namespace

QByteArray schreibe_rasterbild(const QImage& bild)
{
    // Width and height get two bytes each in the header, hence the limit.
    if (bild.isNull() || bild.width() > 0xFFFF || bild.height() > 0xFFFF) return {};
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    const bool grau = ist_grau(rgb);
    const int tiefe = grau ? 1 : 4;
    QByteArray roh;
    roh.append(static_cast<char>(tiefe));
    for (const int z : {rgb.width(), rgb.height()}) {
        roh.append(static_cast<char>(z & 0xFF));
        roh.append(static_cast<char>(z >> 8));
    }
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        if (grau) {
            for (int x = 0; x < rgb.width(); ++x)
                roh.append(static_cast<char>(qBlue(zeile[x])));
        } else {
            roh.append(reinterpret_cast<const char*>(zeile), qsizetype(rgb.width()) * 4);
        }
    }
    return qCompress(roh, 9);
}

QImage lies_rasterbild(const QByteArray& daten)
{
    const QByteArray roh = qUncompress(daten);
    if (roh.size() < 5) return {};
    const auto* b = reinterpret_cast<const uchar*>(roh.constData());
    const int tiefe = b[0], breite = b[1] | b[2] << 8, hoehe = b[3] | b[4] << 8;
    // The length must match exactly before memory is copied: a grey image of 528 by 135 needs 5 +
    // 71280 = 71285 bytes.
    if ((tiefe != 1 && tiefe != 4) || breite == 0 || hoehe == 0 ||
        roh.size() != 5 + qsizetype(breite) * hoehe * tiefe)
        return {};
    QImage bild(breite, hoehe, tiefe == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    const qsizetype zeilenlaenge = qsizetype(breite) * tiefe;
    // Copied row by row, because QImage pads its rows to multiples of four bytes while the data
    // has no gaps.
    for (int y = 0; y < hoehe; ++y)
        std::memcpy(bild.scanLine(y), b + 5 + y * zeilenlaenge, static_cast<std::size_t>(zeilenlaenge));
    return bild;
}
