#pragma once
// Qt side of WMaler, for the layers that draw (pictures/) and for wclass itself.
#include "wclass/wdruckseite.h"

#include <QPainter>

struct WMaler
{
    QPainter& p;
};

// Draws the page onto a painter whose device's printable area is flaeche (device pixels).
void zeichne_druckseite(QPainter& p, const WDruckseite& seite, const QRect& flaeche);
