/*
 * Paints the logo in memory and hands it out as a shared bitmap. lade_bitmap picks the background
 * by number, has zeichne_logo draw on it once, and keeps the result for later calls. Because text
 * is drawn, the application object must exist before the first call.
 */
#include "wclass/wbitmapressourcen.h"
#include "wclass/qt/wbitmap_qt.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace {

QFont logoschrift(int pixel, bool fett)
{
    QFont f;
    f.setFamilies({"DejaVu Sans", "Liberation Sans"});
    // Pixels, not points, so the lettering keeps its size in the fixed 200 x 100 image whatever
    // the screen's resolution.
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

QImage zeichne_logo(QColor hintergrund)
{
    QImage bild(200, 100, QImage::Format_RGB888);
    bild.fill(hintergrund);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Emblem: a Z drawn as a formula stroke on a blue tile, as on the window icon.
    const QColor blau(0, 0, 255), rot(255, 0, 0), dunkel(40, 40, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 160));
    p.drawRoundedRect(QRectF(10, 12, 52, 52), 10, 10);
    p.setPen(QPen(QColor(255, 255, 204), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath z;
    z.moveTo(23, 25);
    z.lineTo(49, 25);
    z.lineTo(23, 51);
    z.lineTo(49, 51);
    p.drawPath(z);
    p.setPen(QPen(rot, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(53, 18), QPointF(53, 26));
    p.drawLine(QPointF(49, 22), QPointF(57, 22));

    // Word mark in the two colours of the product name.
    p.setFont(logoschrift(22, true));
    const QFontMetrics m(p.font());
    p.setPen(blau);
    p.drawText(QPointF(72, 38), QStringLiteral("Zal"));
    p.setPen(rot);
    // The second part starts where the first ends: its advance is measured in the bold font set
    // above, so m must be taken after setFont.
    p.drawText(QPointF(72 + m.horizontalAdvance(QStringLiteral("Zal")), 38), QStringLiteral("vano"));
    p.setPen(dunkel);
    p.setFont(logoschrift(12, false));
    p.drawText(QPointF(73, 57), QStringLiteral("Software"));

    p.setPen(QPen(QColor(30, 90, 160), 1));
    p.drawLine(QPointF(10, 76), QPointF(190, 76));
    p.setPen(dunkel);
    p.setFont(logoschrift(10, false));
    p.drawText(QRectF(0, 79, 200, 16), Qt::AlignCenter,
               QStringLiteral("Formeln verstehen, Ergebnisse sofort"));
    // The painter must let go of the image before it is returned.
    p.end();
    return bild;
}

} // namespace

WBitmap lade_bitmap(int ressource)
{
    // The cache has no lock, so calls belong on one thread. Copies handed out share the picture
    // data through the shared_ptr.
    static QHash<int, WBitmap> vorrat;
    if (auto it = vorrat.find(ressource); it != vorrat.end()) return *it;
    WBitmap b;
    if (ressource == 108)
        b = zuWBitmap(zeichne_logo(QColor(255, 254, 203)));
    else if (ressource == 109)
        b = zuWBitmap(zeichne_logo(QColor(212, 208, 200)));
    else
        return b;
    // Unknown numbers have returned by now, so they never take up an entry.
    vorrat.insert(ressource, b);
    return b;
}
