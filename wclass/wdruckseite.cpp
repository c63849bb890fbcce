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
    const QFontMetricsF mz(fz), ms(fs);
    const double blank = mz.horizontalAdvance(u' ');
    const double x0 = px(seite.spalte_beschriftung), spalte = px(seite.spalte_wert);
    const double abstand = px(druck_mindestabstand);
    double verschoben = 0; // lines gained by wrapped captions above
    for (std::size_t i = 0; i < seite.zeilen.size(); ++i) {
        const WDruckseite::Zeile& z = seite.zeilen[i];
        const int nr = static_cast<int>(i);
        const double grundlinie = py(z.y) + verschoben + mz.ascent();
        const QString beschriftung = zuQString(z.beschriftung);
        const QString buchstabe = ohne_blanks_am_ende(symbolanzeige(z.symbol));
        auto setze_text = [&](WDruckplatz::Art art, const QString& text, double links, double grund) {
            return s.setze(art, nr, text, fz, seite.zeilenschrift, seite.zeilengroesse, false, false, links,
                           grund);
        };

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
            const double buchstabe_x = vorn.isEmpty() ? x0 : x0 + mz.horizontalAdvance(vorn) + blank;
            const double buchstabe_ende = s.setze(WDruckplatz::Symbol, nr, buchstabe, fs, "Symbol",
                                                  seite.symbolgroesse, false, true, buchstabe_x, grundlinie)
                                              .breite +
                                          buchstabe_x;
            rest_x =
                std::max(x0 + mz.horizontalAdvance(beschriftung.left(restanfang)), buchstabe_ende + blank);
        } else {
            const qsizetype anfang = blanks_ab(beschriftung, 0);
            rest_x = x0 + mz.horizontalAdvance(beschriftung.left(anfang));
            rest = beschriftung.mid(anfang);
        }
        vorn = ohne_blanks_am_ende(vorn);
        rest = ohne_blanks_am_ende(rest);

        const QString wert = ohne_blanks_am_ende(zuQString(z.wert));
        const double wertbreite = mz.horizontalAdvance(wert);
        const double ende = rest.isEmpty() ? (vorn.isEmpty() ? x0 : x0 + mz.horizontalAdvance(vorn))
                                           : rest_x + mz.horizontalAdvance(rest);
        double wert_x = spalte;
        QStringList zeilen{rest};
        if (!wert.isEmpty() && ende + abstand > spalte) {
            wert_x = ende + abstand;
            if (wert_x + wertbreite > breite) {
                wert_x = spalte;
                zeilen = umbreche(rest, mz, spalte - abstand - rest_x);
            }
        }
        if (!vorn.isEmpty()) setze_text(WDruckplatz::Beschriftung, vorn, x0, grundlinie);
        for (qsizetype k = 0; k < zeilen.size(); ++k)
            if (!zeilen[k].isEmpty())
                setze_text(WDruckplatz::Beschriftung, zeilen[k], rest_x, grundlinie + k * mz.lineSpacing());
        if (!wert.isEmpty()) setze_text(WDruckplatz::Wert, wert, wert_x, grundlinie);
        verschoben += static_cast<double>(std::max<qsizetype>(0, zeilen.size() - 1)) * mz.lineSpacing();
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
