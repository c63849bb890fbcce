// Our own icons, drawn once: 100 window icon, 101 filled row (green check), 102 empty row (red cross),
// 103 blank.
#include "wclass/qt/wfenster_qt.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QPixmap iconbild(int ressource)
{
    static QHash<int, QPixmap> vorrat;
    if (auto it = vorrat.find(ressource); it != vorrat.end()) return *it;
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
    p.end();
    vorrat.insert(ressource, pm);
    return pm;
}
