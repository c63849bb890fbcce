#pragma once
// Setzt einen Satzbaum (formelsatz.h) mit QPainter als Mathematik in ein Bild fester Größe.
#include "pictures/formelsatz.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <utility>
#include <vector>

inline constexpr int formelbild_breite = 528;
inline constexpr int formelbild_hoehe = 135;

// Schwarz auf Weiß, in der Grundgröße aller Bilder; zu lange Formeln werden gleichmäßig verkleinert.
QImage setze_formelbaum(const Knoten& baum);

// Dieselbe Formel, mit p in das Rechteck ziel gezeichnet, auf das das Bild abgebildet wird: gleich gesetzt,
// die Buchstaben aber als Umrisse, damit ein Drucker sie in seiner Auflösung füllt.
void zeichne_formelbaum(QPainter& p, const QRectF& ziel, const Knoten& baum);

// Schwarz auf Weiß (Formel oder Zeichnung, 32 Bit in Bildbreite) in 8 Bit Graustufen, ein Viertel des
// Speichers; ein Bild mit Farbe und jedes andere Format bleiben, wie sie sind.
QImage verdichte_formelbild(const QImage& bild);

// Hinweisbild statt einer Formel (Formelfehler, fehlendes Bild): erste Zeile groß in `farbe`,
// zweite klein darunter, mit gestricheltem Rahmen, damit es niemand für eine Formel hält.
QImage zeichne_hinweisbild(const QString& zeile1, const QString& zeile2, const QColor& farbe);
void zeichne_hinweisbild(QPainter& p, const QRectF& ziel, const QString& zeile1, const QString& zeile2,
                         const QColor& farbe);

// Richtet einmal die Schriften aller Größen ein, in denen Formeln gesetzt werden, mit den Zeichen, die
// sie zeigen: danach zahlt kein Bild mehr dafür, eine Schrift als erstes zu brauchen.
void richte_formelsatz_ein();

// Wie das Setzen ein Wort in der Grundgröße formt: Glyphen mit Lage zur Grundlinie, und sein Vorschub.
// mit_textsatz nimmt immer den allgemeinen Weg über den Textsatz, damit sich beide Wege vergleichen lassen.
struct Wortform
{
    std::vector<std::pair<quint32, QPointF>> glyphen;
    double vorschub = 0;
};
Wortform forme_wort(const QString& wort, bool kursiv, bool mit_textsatz);
