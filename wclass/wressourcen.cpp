// Our own icons, drawn once: 100 window icon, 101 filled row (green check), 102 empty row (red cross),
// 103 blank.
#include "wclass/qt/wfenster_qt.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QPixmap iconbild(int ressource)
{
    // Drawn at the first request and then served from here. An unknown number is kept too, as a
    // blank 16 by 16 picture.
    static QHash<int, QPixmap> vorrat;
    if (auto it = vorrat.find(ressource); it != vorrat.end()) return *it;
    // The coordinates below are pixels of this size, so changing it means redrawing the shapes.
    const int g = ressource == 100 ? 32 : 16;
    QPixmap pm(g, g);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (ressource) {
    case 100: {
        p.setBrush(QColor(30, 90, 160));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
        p.setPen(QPen(QColor(255, 255, 204), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // One connected path, so that the pen's round joins apply at both corners.
        QPainterPath z;
        z.moveTo(9, 9);
        z.lineTo(23, 9);
        z.lineTo(9, 23);
        z.lineTo(23, 23);
        p.drawPath(z);
        break;
    }
    case 101: {
        p.setPen(QPen(QColor(0, 150, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath h;
        h.moveTo(3, 8.5);
        h.lineTo(6.5, 12.5);
        h.lineTo(13, 3.5);
        p.drawPath(h);
        break;
    }
    case 102:
        p.setPen(QPen(QColor(210, 0, 0), 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    default:
        break; // 103: blank
    }
    // Painting has to end before pm is copied into the store and returned.
    p.end();
    vorrat.insert(ressource, pm);
    return pm;
}

#include "wclass/qt/wbitmap_qt.h"

#include <QImage>

WBitmap lade_bitmap_ressource(int nummer)
{
    static QHash<int, WBitmap> vorrat;
    if (auto it = vorrat.find(nummer); it != vorrat.end()) return *it;
    // A number out of range gives an empty bitmap and is never stored.
    if (nummer < 100 || nummer > 107) return {};
    // The shutter: white at 100, black bands growing from top and bottom, black at 107.
    QImage bild(528, 135, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    const int stufe = nummer - 100;
    // Integer division: 103 is step 3, so each band is 3 * 68 / 7 = 29 rows high and 77 of the 135
    // rows stay white. At step 7 the two bands of 68 overlap by one row, which leaves no white
    // line in the odd height.
    const int band = stufe == 7 ? 68 : stufe * 68 / 7;
    p.fillRect(0, 0, 528, band, Qt::black);
    p.fillRect(0, 135 - band, 528, band, Qt::black);
    // The painter must finish first, since the conversion reads the image next.
    p.end();
    WBitmap b = zuWBitmap(bild);
    vorrat.insert(nummer, b);
    return b;
}
