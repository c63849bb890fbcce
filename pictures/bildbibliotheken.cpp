#include "pictures/bildbibliotheken.h"

#include "pictures/formelsatz.h"
#include "pictures/formelsetzer.h"
#include "wclass/qt/wbitmap_qt.h"

#include <QPainter>
#include <QSvgRenderer>

#include <mutex>
#include <unordered_map>

namespace {

QImage zeichne_svg(const std::string& svg)
{
    QSvgRenderer r(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    QImage bild(formelbild_breite, formelbild_hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    if (!r.isValid()) return {};
    r.setAspectRatioMode(Qt::KeepAspectRatio);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);
    r.render(&p, QRectF(0, 0, formelbild_breite, formelbild_hoehe));
    return bild;
}

QImage fehlerbild(const std::string& kennung, const std::string& meldung)
{
    const QString titel = kennung.empty()
                              ? QStringLiteral("Formelfehler")
                              : QStringLiteral("Formelfehler: ") + QString::fromStdString(kennung);
    return zeichne_hinweisbild(titel, QString::fromStdString(meldung), QColor(200, 0, 0));
}

QImage zeichne_text(std::string_view formeltext, const std::string& kennung)
{
    const Zerlegung z = zerlege_formel(formeltext);
    if (!z.ok) return fehlerbild(kennung, z.fehler);
    return setze_formelbaum(z.baum);
}

QImage zeichne_kennung(const std::string& kennung)
{
    if (const auto svg = lies_zeichnung(kennung)) {
        QImage bild = zeichne_svg(*svg);
        return bild.isNull() ? fehlerbild(kennung, "Zeichnung ist kein gültiges SVG") : bild;
    }
    if (const auto text = lies_formeltext(kennung)) return zeichne_text(*text, kennung);
    return zeichne_hinweisbild(QStringLiteral("Bild fehlt: ") + QString::fromStdString(kennung), {},
                               QColor(90, 90, 90));
}

struct Zwischenspeicher
{
    std::mutex schloss;
    std::unordered_map<std::string, WBitmap> bilder;
};

Zwischenspeicher& zwischenspeicher()
{
    static Zwischenspeicher z;
    return z;
}

} // namespace

WBitmap hole_formelbild(const std::string& kennung)
{
    Zwischenspeicher& z = zwischenspeicher();
    {
        std::lock_guard lock(z.schloss);
        if (const auto it = z.bilder.find(kennung); it != z.bilder.end()) return it->second;
    }
    // außerhalb des Schlosses zeichnen; bei einem Wettlauf gewinnt das erste Bild
    WBitmap neu = zuWBitmap(zeichne_kennung(kennung));
    std::lock_guard lock(z.schloss);
    return z.bilder.emplace(kennung, std::move(neu)).first->second;
}

WBitmap zeichne_formeltext(std::string_view formeltext, const std::string& kennung)
{
    return zuWBitmap(zeichne_text(formeltext, kennung));
}

std::vector<Bilddatenfehler> pruefe_bilddaten()
{
    std::vector<Bilddatenfehler> fehler = lies_einlesefehler();
    for (const std::string& kennung : liste_bildkennungen()) {
        if (const auto svg = lies_zeichnung(kennung)) {
            if (!QSvgRenderer(QByteArray(svg->data(), static_cast<qsizetype>(svg->size()))).isValid())
                fehler.push_back(melde_fehler(kennung, "kein gültiges SVG"));
        } else if (const auto text = lies_formeltext(kennung)) {
            if (const Zerlegung z = zerlege_formel(*text); !z.ok)
                fehler.push_back(melde_fehler(kennung, z.fehler));
        }
    }
    return fehler;
}

WBitmap dll_zv::setze_formel(const std::string& kennung) const
{
    return hole_formelbild(kennung);
}
WBitmap dll_zv_e::setze_formel(const std::string& kennung) const
{
    return hole_formelbild(kennung);
}
WBitmap dll_zv_b::setze_formel(const std::string& kennung) const
{
    return hole_formelbild(kennung);
}
