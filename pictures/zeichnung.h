#pragma once
// Eine Zeichnung (SVG der Bilddaten), einmal zerlegt und dann beliebig oft gezeichnet. Linien und Flächen
// zeichnet QSvgRenderer; die Beschriftungen setzt die Zeichnung beim Zerlegen einmal selbst und behält ihre
// Umrisse, denn QSvgRenderer lädt bei jedem Zeichnen jeden Buchstaben neu als Umriss einer hundertfach
// großen Schrift, und das kostete ein Vielfaches der ganzen übrigen Zeichnung. Beschriftungen mit mehr als
// den hier bekannten Angaben (siehe zeichnung.cpp) überlässt sie QSvgRenderer.
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSizeF>

#include <memory>
#include <string_view>

class Zeichnung
{
  public:
    explicit Zeichnung(std::string_view svg);
    ~Zeichnung();
    Zeichnung(const Zeichnung&) = delete;
    Zeichnung& operator=(const Zeichnung&) = delete;

    bool gueltig() const;
    // Weißes Bild der Größe, die Zeichnung mittig und ohne Verzerrung eingepasst.
    QImage zeichne(QSize groesse) const;
    // Dieselbe Einpassung mit p in das Rechteck ziel, in der Auflösung seines Geräts (Linien und Umrisse).
    void zeichne(QPainter& p, const QRectF& ziel) const;

  private:
    struct Daten;
    std::unique_ptr<Daten> d_;
};
