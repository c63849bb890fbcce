#include "wclass/wdruckseite.h"
#include "wclass/qt/wbitmap_qt.h"
#include "wclass/qt/wfenster_qt.h"
#include "wclass/qt/wmaler_qt.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPrinter>
#include <QStringList>

#include <algorithm>

namespace {

// A character is about the given share of the page height. Unhinted, so that what is measured here is
// what the printer draws at any resolution.
QFont druckschrift(const WString& schrift, double groesse, bool fett, bool symbol, double hoehe)
{
    QFont f(symbol ? QStringLiteral("DejaVu Sans") : zuQString(schrift));
    f.setFamilies({zuQString(schrift), "DejaVu Sans", "Liberation Sans"});
    f.setPixelSize(std::max(1, static_cast<int>(hoehe * groesse / 100.0 * 4.0 / 3.0)));
    f.setBold(fett);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont druckschrift(const WDruckplatz& p, double hoehe)
{
    return druckschrift(p.schrift, p.groesse, p.fett, p.symbol, hoehe);
}

struct Setzer
{
    std::vector<WDruckplatz> plaetze;

    // A line of text with its left end at links and its baseline at grundlinie.
    WDruckplatz& setze(WDruckplatz::Art art, int zeile, const QString& text, const QFont& f,
                       const WString& schrift, double groesse, bool fett, bool symbol, double links,
                       double grundlinie)
    {
        const QFontMetricsF fm(f);
        WDruckplatz p;
        p.art = art;
        p.zeile = zeile;
        p.text = vonQString(text);
        p.schrift = schrift;
        p.groesse = groesse;
        p.fett = fett;
        p.symbol = symbol;
        p.links = links;
        p.oben = grundlinie - fm.ascent();
        p.breite = fm.horizontalAdvance(text);
        p.hoehe = fm.ascent() + fm.descent();
        p.grundlinie = grundlinie;
        plaetze.push_back(std::move(p));
        return plaetze.back();
    }
};

QString ohne_blanks_am_ende(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return s.left(n);
}

qsizetype blanks_ab(const QString& s, qsizetype i)
{
    while (i < s.size() && s[i] == u' ')
        ++i;
    return i;
}

// Words of a text into lines no wider than `platz`; a word wider than that stands on a line of its own.
QStringList umbreche(const QString& text, const QFontMetricsF& fm, double platz)
{
    QStringList zeilen;
    QString zeile;
    for (const QString& wort : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString laenger = zeile.isEmpty() ? wort : zeile + u' ' + wort;
        if (!zeile.isEmpty() && fm.horizontalAdvance(laenger) > platz) {
            zeilen.push_back(zeile);
            zeile = wort;
        } else {
            zeile = laenger;
        }
    }
    if (!zeile.isEmpty()) zeilen.push_back(zeile);
    return zeilen;
}

} // namespace

std::vector<WDruckplatz> lege_druckseite_aus(const WDruckseite& seite, double breite, double hoehe)
{
    Setzer s;
    auto px = [&](double prozent) { return breite * prozent / 100.0; };
    auto py = [&](double prozent) { return hoehe * prozent / 100.0; };

    for (const auto& t : seite.texte) {
        if (t.text.empty()) continue;
        const QFont f = druckschrift(t.schrift, t.groesse, t.fett, t.symbol, hoehe);
        const QString text = t.symbol ? symbolanzeige(t.text) : zuQString(t.text);
        s.setze(WDruckplatz::Text, -1, text, f, t.schrift, t.groesse, t.fett, t.symbol, px(t.x),
                py(t.y) + QFontMetricsF(f).ascent());
    }

    const QFont fz = druckschrift(seite.zeilenschrift, seite.zeilengroesse, false, false, hoehe);
    const QFont fs = druckschrift("Symbol", seite.symbolgroesse, false, true, hoehe);
    const QFontMetricsF mz(fz);
    const double x0 = px(seite.spalte_beschriftung), spalte = px(seite.spalte_wert);
    const double rand = px(seite.zeilenende), abstand = px(druck_mindestabstand);
    // The window leaves one pixel of its 8-point face between a letter and the text behind it.
    const double buchstabenabstand = fz.pixelSize() / (8.0 * 96.0 / 72.0);

    // Each row is first set on a baseline of 0, then moved to where it stands.
    struct Satz
    {
        std::size_t erster = 0, ende = 0; // its places in s.plaetze
        double oben = 0, unten = 0;       // its extent around the first baseline
    };
    std::vector<Satz> saetze(seite.zeilen.size());
    for (std::size_t i = 0; i < seite.zeilen.size(); ++i) {
        const WDruckseite::Zeile& z = seite.zeilen[i];
        const int nr = static_cast<int>(i);
        const QString beschriftung = zuQString(z.beschriftung);
        const QString buchstabe = ohne_blanks_am_ende(symbolanzeige(z.symbol));
        auto setze_text = [&](WDruckplatz::Art art, const QString& text, double links, double grund) {
            return s.setze(art, nr, text, fz, seite.zeilenschrift, seite.zeilengroesse, false, false, links,
                           grund);
        };
        saetze[i].erster = s.plaetze.size();

        // The caption up to where the letter stands, the letter, and the rest of the caption behind it:
        // the rest moves right where the printer's letter is wider than the blanks kept for it.
        QString vorn, rest = beschriftung;
        double rest_x = x0;
        if (!buchstabe.isEmpty()) {
            qsizetype wortende = 0;
            if (z.symbol_nach_erstem_wort) {
                wortende = beschriftung.indexOf(u' ');
                if (wortende < 0) wortende = beschriftung.size();
            }
            vorn = beschriftung.left(wortende);
            const qsizetype restanfang = blanks_ab(beschriftung, wortende);
            rest = beschriftung.mid(restanfang);
            const double buchstabe_x =
                vorn.isEmpty() ? x0 : x0 + mz.horizontalAdvance(vorn) + buchstabenabstand;
            const double buchstabe_ende =
                buchstabe_x + s.setze(WDruckplatz::Symbol, nr, buchstabe, fs, "Symbol", seite.symbolgroesse,
                                      false, true, buchstabe_x, 0)
                                  .breite;
            // A letter in front is laid over the caption's first two blanks; blanks of the caption's own
            // stay behind it, as in the window.
            const qsizetype eigene_blanks = vorn.isEmpty() ? std::max<qsizetype>(0, restanfang - 2) : 0;
            rest_x = std::max(x0 + mz.horizontalAdvance(beschriftung.left(restanfang)),
                              buchstabe_ende + buchstabenabstand +
                                  mz.horizontalAdvance(QString(eigene_blanks, u' ')));
        } else {
            const qsizetype anfang = blanks_ab(beschriftung, 0);
            rest_x = x0 + mz.horizontalAdvance(beschriftung.left(anfang));
            rest = beschriftung.mid(anfang);
        }
        vorn = ohne_blanks_am_ende(vorn);
        rest = ohne_blanks_am_ende(rest);

        // A value stays in its column unless its caption reaches into it; moved right of the caption, it
        // still ends inside the frame, else the caption wraps in its column.
        const QString wert = ohne_blanks_am_ende(zuQString(z.wert));
        const double wertbreite = mz.horizontalAdvance(wert);
        const double ende = rest.isEmpty() ? (vorn.isEmpty() ? x0 : x0 + mz.horizontalAdvance(vorn))
                                           : rest_x + mz.horizontalAdvance(rest);
        double wert_x = spalte;
        QStringList zeilen{rest};
        if (!wert.isEmpty() && ende + abstand > spalte) {
            wert_x = ende + abstand;
            if (wert_x + wertbreite > rand) {
                wert_x = spalte;
                zeilen = umbreche(rest, mz, spalte - abstand - rest_x);
            }
        }
        if (!vorn.isEmpty()) setze_text(WDruckplatz::Beschriftung, vorn, x0, 0);
        for (qsizetype k = 0; k < zeilen.size(); ++k)
            if (!zeilen[k].isEmpty())
                setze_text(WDruckplatz::Beschriftung, zeilen[k], rest_x,
                           static_cast<double>(k) * mz.lineSpacing());
        if (!wert.isEmpty()) setze_text(WDruckplatz::Wert, wert, wert_x, 0);
        saetze[i].ende = s.plaetze.size();
        Satz& satz = saetze[i];
        satz.oben = -mz.ascent();
        satz.unten = mz.descent();
        for (std::size_t k = satz.erster; k < satz.ende; ++k) {
            satz.oben = std::min(satz.oben, s.plaetze[k].oben);
            satz.unten = std::max(satz.unten, s.plaetze[k].oben + s.plaetze[k].hoehe);
        }
    }

    // Rows stand at their places; a row that gained lines pushes the rows below it down, and rows that
    // would then cross the rule below them move up into the room above, so that no text crosses a rule
    // or runs into a text of the page.
    std::vector<std::pair<double, double>> hindernisse; // top and bottom in pixels
    for (const auto& l : seite.linien)
        hindernisse.emplace_back(py(std::min(l.y1, l.y2)), py(std::max(l.y1, l.y2)));
    for (const auto& r : seite.rahmen) {
        hindernisse.emplace_back(py(r.oben), py(r.oben));
        hindernisse.emplace_back(py(r.oben + r.hoehe), py(r.oben + r.hoehe));
    }
    for (const WDruckplatz& p : s.plaetze)
        if (p.zeile < 0) hindernisse.emplace_back(p.oben, p.oben + p.hoehe);
    const double luft = mz.lineSpacing() / 4;
    std::vector<double> grund(seite.zeilen.size());
    for (std::size_t a = 0; a < seite.zeilen.size();) {
        // A block of rows with nothing of the page between their places.
        const double anfang = py(seite.zeilen[a].y);
        double decke = 0, boden = hoehe;
        for (const auto& [o, u] : hindernisse) {
            if (u <= anfang) decke = std::max(decke, u + luft);
            if (o > anfang) boden = std::min(boden, o - luft);
        }
        std::size_t b = a + 1;
        while (b < seite.zeilen.size() && py(seite.zeilen[b].y) < boden)
            ++b;
        for (std::size_t i = a; i < b; ++i) {
            grund[i] = py(seite.zeilen[i].y) + mz.ascent();
            if (i > a)
                grund[i] = std::max(grund[i], grund[i - 1] + saetze[i - 1].unten + luft - saetze[i].oben);
        }
        for (std::size_t i = b; i-- > a;) {
            const double unter = i + 1 < b ? grund[i + 1] + saetze[i + 1].oben - luft : boden;
            grund[i] = std::max(std::min(grund[i], unter - saetze[i].unten), decke - saetze[i].oben);
        }
        a = b;
    }
    for (std::size_t i = 0; i < seite.zeilen.size(); ++i)
        for (std::size_t k = saetze[i].erster; k < saetze[i].ende; ++k) {
            s.plaetze[k].oben += grund[i];
            s.plaetze[k].grundlinie += grund[i];
        }
    return std::move(s.plaetze);
}

WDruckflaeche pdf_druckflaeche(bool a4)
{
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setPageSize(QPageSize(a4 ? QPageSize::A4 : QPageSize::Letter));
    const QRect r = drucker.pageLayout().paintRectPixels(drucker.resolution());
    return {static_cast<double>(r.width()), static_cast<double>(r.height())};
}

void zeichne_druckseite(QPainter& p, const WDruckseite& seite, const QRect& flaeche)
{
    const double W = flaeche.width(), H = flaeche.height();
    auto px = [&](double prozent) { return W * prozent / 100.0; };
    auto py = [&](double prozent) { return H * prozent / 100.0; };
    p.setPen(QPen(QColor(0, 0, 128), 0));
    for (const auto& l : seite.linien)
        p.drawLine(QPointF(px(l.x1), py(l.y1)), QPointF(px(l.x2), py(l.y2)));
    p.setBrush(Qt::NoBrush);
    for (const auto& r : seite.rahmen)
        p.drawRect(QRectF(px(r.links), py(r.oben), px(r.breite), py(r.hoehe)));
    const QImage& bild = zuQImage(seite.bild);
    if (!bild.isNull() || seite.bildzeichner) {
        const QRectF rahmen(px(seite.bildrahmen.links), py(seite.bildrahmen.oben),
                            px(seite.bildrahmen.breite), py(seite.bildrahmen.hoehe));
        const QSizeF quelle = bild.isNull() ? QSizeF(528, 135) : QSizeF(bild.size());
        const QSizeF g = quelle.scaled(rahmen.size() * 0.96, Qt::KeepAspectRatio);
        const QRectF ziel(rahmen.center().x() - g.width() / 2, rahmen.center().y() - g.height() / 2,
                          g.width(), g.height());
        if (seite.bildzeichner) {
            p.save();
            WMaler maler{p};
            seite.bildzeichner(maler, ziel.left(), ziel.top(), ziel.width(), ziel.height());
            p.restore();
        } else {
            p.drawImage(ziel, bild);
        }
    }
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    for (const WDruckplatz& t : lege_druckseite_aus(seite, W, H)) {
        p.setFont(druckschrift(t, H));
        p.drawText(QPointF(t.links, t.grundlinie), zuQString(t.text));
    }
}
