/*
 * Draws an SVG in two layers: lettering it has laid out itself, and the remainder through
 * QSvgRenderer. While constructing, Leser walks the XML with a stack of inherited styles and turns
 * text elements into filled outlines with positions. If that succeeds, the text elements are cut
 * from the source before the renderer loads it; if anything in them is unknown, the renderer gets
 * the whole source and the label list stays empty. Drawing renders the lines first and then fills
 * the outlines under the same fit, so the lettering ends up on top of the shapes.
 */
#include "pictures/zeichnung.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTransform>
#include <QXmlStreamReader>

#include <optional>
#include <vector>

// Bekannt sind: an <g> transform (translate, scale, rotate, matrix) und die Schriftangaben; an <text>
// x, y, font-family, font-style, font-weight, font-size, text-anchor, fill, stroke="none"; an <tspan>
// dieselben Schriftangaben, fill, dx und dy. Leerraum wird wie in SVG zusammengefasst.

namespace {

// The style in force at one point of the tree. Children start from a copy of it, so a change made
// in an element ends with that element.
struct Stil
{
    QTransform transform;
    QString familie = QStringLiteral("DejaVu Serif");
    bool kursiv = false, fett = false, mit_strich = false, ohne_fuellung = false;
    bool unbekannt = false; // eine Angabe, die Text betreffen könnte, hier aber nicht bekannt ist
    double groesse = 16;
    QColor fuellung = Qt::black;
    int anker = 0; // 0 start, 1 middle, 2 end
};

// Ein Stück Text in einer Schrift, schon gesetzt und in Umrisse verwandelt (Grundlinie bei y = 0): beim
// Zeichnen werden sie nur gefüllt, genau an ihrem Ort, wie QSvgRenderer sie füllte.
struct Lauf
{
    QPainterPath umriss;
    QPointF versatz; // dx, dy vor dem Stück
    // Distance the pen moves after the piece, in units of the drawing; it counts even when the
    // piece is not visible.
    double vorschub = 0;
    QColor farbe;
    bool sichtbar = true;
};

// One text element. Its runs share a pen that starts from ort, shifted according to anker, and the
// coordinates are those before transform is applied.
struct Beschriftung
{
    QTransform transform;
    QPointF ort;
    int anker = 0;
    std::vector<Lauf> laeufe;
};

// The whole string must be a number: "12px" or "10 20" yields nullopt, and the callers then leave
// the lettering to the renderer.
std::optional<double> zahl(QStringView s)
{
    bool ok = false;
    const double z = s.trimmed().toDouble(&ok);
    return ok ? std::optional(z) : std::nullopt;
}

// Multiplies a list of transforms into one matrix; an empty string gives the identity, an unknown
// name or a wrong count of values gives nullopt. For example "translate(10,0) scale(2)" takes x =
// 3 to 6 first and then to 16.
std::optional<QTransform> lies_transform(const QString& s)
{
    static const QRegularExpression teil(QStringLiteral("\\s*(\\w+)\\s*\\(([^)]*)\\)\\s*,?"));
    QTransform t;
    qsizetype pos = 0;
    while (pos < s.size()) {
        // Anchored at pos, so that unreadable characters between two parts end the reading instead
        // of being skipped.
        const auto m = teil.match(s, pos, QRegularExpression::NormalMatch,
                                  QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch()) return s.mid(pos).trimmed().isEmpty() ? std::optional(t) : std::nullopt;
        std::vector<double> w;
        for (const QString& a :
             m.captured(2).split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts)) {
            const auto z = zahl(a);
            if (!z) return std::nullopt;
            w.push_back(*z);
        }
        const QString art = m.captured(1);
        QTransform e;
        if (art == QLatin1String("translate") && (w.size() == 1 || w.size() == 2))
            e.translate(w[0], w.size() == 2 ? w[1] : 0);
        else if (art == QLatin1String("scale") && (w.size() == 1 || w.size() == 2))
            e.scale(w[0], w.size() == 2 ? w[1] : w[0]);
        else if (art == QLatin1String("rotate") && w.size() == 1)
            e.rotate(w[0]);
        else if (art == QLatin1String("matrix") && w.size() == 6)
            e = QTransform(w[0], w[1], w[2], w[3], w[4], w[5]);
        else
            return std::nullopt;
        t = e * t; // das innere Stück wirkt zuerst
        pos = m.capturedEnd();
    }
    return t;
}

// Übernimmt eine Schriftangabe; false, wenn der Name oder der Wert unbekannt ist.
bool setze_schriftangabe(Stil& s, QStringView name, const QString& wert)
{
    if (name == u"font-family") {
        s.familie = wert.trimmed().remove(u'\'').remove(u'"');
    } else if (name == u"font-style") {
        if (wert != u"italic" && wert != u"oblique" && wert != u"normal") return false;
        s.kursiv = wert != u"normal";
    } else if (name == u"font-weight") {
        if (wert != u"bold" && wert != u"normal") return false;
        s.fett = wert == u"bold";
    } else if (name == u"font-size") {
        const auto z = zahl(wert);
        if (!z || *z <= 0) return false;
        s.groesse = *z;
    } else if (name == u"fill") {
        s.ohne_fuellung = wert == u"none";
        if (!s.ohne_fuellung) {
            // Values QColor cannot read, such as a gradient reference, are refused and so lead
            // back to the renderer.
            s.fuellung = QColor::fromString(wert);
            if (!s.fuellung.isValid()) return false;
        }
    } else if (name == u"stroke") {
        s.mit_strich = wert != u"none";
    } else if (name == u"text-anchor") {
        if (wert == u"start")
            s.anker = 0;
        else if (wert == u"middle")
            s.anker = 1;
        else if (wert == u"end")
            s.anker = 2;
        else
            return false;
    } else {
        return false;
    }
    return true;
}

// Ein Bild wie das, in das gezeichnet wird: Schriften werden für seine Auflösung gesetzt.
const QImage& geraet()
{
    static const QImage g(1, 1, QImage::Format_RGB32);
    return g;
}

QFont schrift_von(const Stil& s)
{
    QFont f(s.familie);
    // At 96 dpi a size of 16 becomes 12 points, which is again 16 pixels, so one pixel of the font
    // equals one unit of the drawing.
    f.setPointSizeF(s.groesse * 72.0 / geraet().logicalDpiY()); // Größe in Einheiten der Zeichnung
    f.setItalic(s.kursiv);
    f.setBold(s.fett);
    f.setHintingPreference(QFont::PreferNoHinting); // Umrisse wie gezeichnet, und schneller geladen
    return f;
}

// Meant for a single run: lies moves the collected labels out at the end. On nullopt the labels
// gathered so far are dropped with the object, so a drawing is never half taken over.
class Leser
{
  public:
    // Liest alle Beschriftungen; nullopt, wenn eine etwas enthält, das hier unbekannt ist.
    std::optional<std::vector<Beschriftung>> lies(const QByteArray& svg)
    {
        QXmlStreamReader x(svg);
        // The bottom entry holds the defaults and is never popped, so back() stays valid.
        std::vector<Stil> stapel{Stil{}};
        while (!x.atEnd()) {
            switch (x.readNext()) {
            case QXmlStreamReader::StartElement:
                if (x.name() == u"text") {
                    // lies_text reads on past the closing tag of the element, so nothing is pushed
                    // here and no end tag arrives later to pop it.
                    if (!lies_text(x, stapel.back())) return std::nullopt;
                    break;
                }
                // Pushed for elements other than g as well, because each of their end tags pops
                // one entry.
                stapel.push_back(stapel.back());
                if (x.name() == u"g") {
                    for (const auto& a : x.attributes()) {
                        if (a.name() == u"transform") {
                            const auto t = lies_transform(a.value().toString());
                            if (!t) return std::nullopt;
                            // The group's own transform stands on the left and so acts before
                            // those of the enclosing groups.
                            stapel.back().transform = *t * stapel.back().transform;
                        } else if (!setze_schriftangabe(stapel.back(), a.name(), a.value().toString()) &&
                                   !a.name().startsWith(u"stroke-")) {
                            // Only noted, not refused at once: a group without lettering may carry
                            // any attribute, and lies_text rejects the mark when a label inherits
                            // it.
                            stapel.back().unbekannt = true; // Strichbreite und -enden gelten nur Linien
                        }
                    }
                }
                break;
            case QXmlStreamReader::EndElement:
                if (stapel.size() > 1) stapel.pop_back();
                break;
            default:
                break;
            }
        }
        // With broken XML the renderer gets the unchanged source, and its verdict decides whether
        // the drawing is valid.
        if (x.hasError()) return std::nullopt;
        return std::move(beschriftungen_);
    }

  private:
    // Reads one text element up to its closing tag and appends it as a label. It works in three
    // passes: collect the pieces with their styles, collapse white space across them, then turn
    // each into an outline. False means that something is unknown, including attributes such as
    // transform on the text element itself.
    bool lies_text(QXmlStreamReader& x, Stil stil)
    {
        Beschriftung b;
        b.transform = stil.transform;
        std::optional<double> px, py;
        for (const auto& a : x.attributes()) {
            if (a.name() == u"x")
                px = zahl(a.value());
            else if (a.name() == u"y")
                py = zahl(a.value());
            else if (!setze_schriftangabe(stil, a.name(), a.value().toString()))
                return false;
        }
        // Both coordinates must be present as single numbers. Stroked text is refused because a
        // Lauf can only be filled.
        if (!px || !py || stil.mit_strich || stil.unbekannt) return false;
        b.ort = {*px, *py};
        b.anker = stil.anker;
        struct Stueck
        {
            QString text;
            Stil stil;
            QPointF versatz;
        };
        std::vector<Stueck> stuecke;
        Stil tspan;
        bool in_tspan = false;
        QPointF versatz;
        while (!x.atEnd()) {
            const auto t = x.readNext();
            if (t == QXmlStreamReader::Characters) {
                // The offset belongs to the first piece after it and is then cleared. If a tspan
                // is empty, its dx and dy stay pending and add to those of the next piece.
                stuecke.push_back({x.text().toString(), in_tspan ? tspan : stil, versatz});
                versatz = {};
            } else if (t == QXmlStreamReader::StartElement) {
                // Nested tspans are refused, which is why one flag and one style suffice instead
                // of a stack.
                if (x.name() != u"tspan" || in_tspan) return false;
                in_tspan = true;
                tspan = stil;
                for (const auto& a : x.attributes()) {
                    if (a.name() == u"dx" || a.name() == u"dy") {
                        const auto z = zahl(a.value());
                        if (!z) return false;
                        (a.name() == u"dx" ? versatz.rx() : versatz.ry()) += *z;
                    } else if (!setze_schriftangabe(tspan, a.name(), a.value().toString()) ||
                               a.name() == u"text-anchor") {
                        // The anchor shifts the label as a whole, so a single tspan cannot have
                        // its own.
                        return false;
                    }
                }
                if (tspan.mit_strich) return false;
            } else if (t == QXmlStreamReader::EndElement) {
                if (x.name() == u"text") break;
                in_tspan = false;
            } else if (t != QXmlStreamReader::Comment) {
                return false;
            }
        }
        // Leerraum wie in SVG: Zeilenumbrüche und Tabulatoren als Leerzeichen, zusammengefasst, an den
        // Enden der ganzen Beschriftung entfernt.
        bool leer_davor = true;
        for (Stueck& s : stuecke) {
            QString z;
            for (QChar c : s.text) {
                if (c == u'\n' || c == u'\r' || c == u'\t') c = u' ';
                if (c == u' ' && leer_davor) continue;
                leer_davor = c == u' ';
                z += c;
            }
            s.text = z;
        }
        // Goes backwards, since trimming may empty the last piece and leave a space at the end of
        // the one before; it stops at the first piece that keeps text.
        for (auto it = stuecke.rbegin(); it != stuecke.rend(); ++it) {
            while (it->text.endsWith(u' '))
                it->text.chop(1);
            if (!it->text.isEmpty()) break;
        }
        // Pieces left empty still become runs, because their offset moves the pen for what
        // follows.
        for (const Stueck& s : stuecke) {
            Lauf l;
            l.versatz = s.versatz;
            l.farbe = s.stil.fuellung;
            l.sichtbar = !s.stil.ohne_fuellung;
            if (!s.text.isEmpty()) {
                // Font and metrics use the same device, so that the advance fits the outline.
                const QFont f(schrift_von(s.stil), &geraet());
                l.umriss.addText(QPointF(0, 0), f, s.text);
                l.vorschub = QFontMetricsF(f, &geraet()).horizontalAdvance(s.text);
            }
            b.laeufe.push_back(std::move(l));
        }
        beschriftungen_.push_back(std::move(b));
        return true;
    }

    std::vector<Beschriftung> beschriftungen_;
};

} // namespace

struct Zeichnung::Daten
{
    std::unique_ptr<QSvgRenderer> linien;
    // Empty when the renderer draws the lettering itself.
    std::vector<Beschriftung> beschriftungen;
};

Zeichnung::Zeichnung(std::string_view svg) : d_(std::make_unique<Daten>())
{
    const QByteArray quelle(svg.data(), static_cast<qsizetype>(svg.size()));
    if (auto b = Leser().lies(quelle)) {
        d_->beschriftungen = std::move(*b);
        QString ohne_text = QString::fromUtf8(quelle);
        // The shortest match ends at the first closing tag, so shapes between two labels are kept.
        static const QRegularExpression text(QStringLiteral("<text\\b.*?</text\\s*>"),
                                             QRegularExpression::DotMatchesEverythingOption);
        ohne_text.remove(text);
        d_->linien = std::make_unique<QSvgRenderer>(ohne_text.toUtf8());
    } else {
        d_->linien = std::make_unique<QSvgRenderer>(quelle);
    }
    // zeichne computes this same fit for the labels; a different mode here would pull lines and
    // lettering apart.
    d_->linien->setAspectRatioMode(Qt::KeepAspectRatio);
}

// Defined here because deleting through unique_ptr needs the complete type Daten.
Zeichnung::~Zeichnung() = default;

bool Zeichnung::gueltig() const
{
    return d_->linien->isValid();
}

// An invalid drawing gives a null image. The white fill is needed because a new QImage has
// undefined pixels.
QImage Zeichnung::zeichne(QSize groesse) const
{
    if (!gueltig()) return {};
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    zeichne(p, QRectF(QPointF(0, 0), QSizeF(groesse)));
    return bild;
}

void Zeichnung::zeichne(QPainter& p, const QRectF& ziel) const
{
    if (!gueltig()) return;
    p.setRenderHint(QPainter::Antialiasing, true);
    // Kept as the outermost factor for the labels and put back at the end, so the caller's
    // transform survives.
    const QTransform geraet = p.transform();
    d_->linien->render(&p, ziel);
    if (d_->beschriftungen.empty()) return;
    // dieselbe Einpassung wie QSvgRenderer: mittig, gleicher Maßstab in beiden Richtungen
    const QRectF box = d_->linien->viewBoxF();
    // Without this an empty view box would lead to a division by zero.
    if (box.isEmpty()) return;
    // The tighter direction decides: a box of 264 by 135 in a target of 528 by 135 gets min(2, 1)
    // = 1 and, being centred, covers x from 132 to 396.
    const double massstab = std::min(ziel.width() / box.width(), ziel.height() / box.height());
    QTransform einpassung;
    einpassung.translate(ziel.center().x() - box.center().x() * massstab,
                         ziel.center().y() - box.center().y() * massstab);
    einpassung.scale(massstab, massstab);
    for (const Beschriftung& b : d_->beschriftungen) {
        // Read from left to right: label to drawing, drawing to target rectangle, and then
        // whatever the caller had set.
        p.setTransform(b.transform * einpassung * geraet);
        double breite = 0;
        for (const Lauf& l : b.laeufe)
            breite += l.versatz.x() + l.vorschub;
        // The anchor needs the full width, offsets included: at x = 100 and a width of 30 the pen
        // starts at 100, 85 or 70 for start, middle and end.
        QPointF stift = b.ort - QPointF(b.anker == 1 ? breite / 2 : b.anker == 2 ? breite : 0, 0);
        for (const Lauf& l : b.laeufe) {
            stift += l.versatz;
            if (l.sichtbar) p.fillPath(l.umriss.translated(stift), l.farbe);
            stift.rx() += l.vorschub;
        }
    }
    p.setTransform(geraet);
}
