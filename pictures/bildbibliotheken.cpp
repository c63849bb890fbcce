#include "pictures/bildbibliotheken.h"

#include "pictures/formelsatz.h"
#include "pictures/formelsetzer.h"
#include "pictures/rasterbild.h"
#include "pictures/zeichnung.h"
#include "wclass/qt/wbitmap_qt.h"
#include "wclass/qt/wmaler_qt.h"

#include <QPainter>
#include <QResource>

#include <algorithm>
#include <mutex>
#include <utility>

namespace {

// Eine Zeile von 32 Bit auf 8 Bit; gibt die Bits zurück, in denen Rot von Grün oder Grün von Blau
// abweicht. Feste Länge und getrennte Zeiger, damit der Übersetzer die Schleife in Vektorbefehle fasst.
quint32 verdichte_zeile(const quint32* __restrict quelle, uchar* __restrict ziel)
{
    quint32 bunt = 0;
    for (int x = 0; x < formelbild_breite; ++x) {
        const quint32 p = quelle[x];
        bunt |= (p ^ (p >> 8)) & 0xFFFFu;
        ziel[x] = static_cast<uchar>(p);
    }
    return bunt;
}

} // namespace

// Von Hand, weil Qts allgemeine Umwandlung ein Vielfaches des Zeichnens kostet.
QImage verdichte_formelbild(const QImage& bild)
{
    if (bild.format() != QImage::Format_RGB32 || bild.width() != formelbild_breite) return bild;
    const int hoehe = bild.height();
    QImage grau(formelbild_breite, hoehe, QImage::Format_Grayscale8);
    for (int y = 0; y < hoehe; ++y)
        if (verdichte_zeile(reinterpret_cast<const quint32*>(bild.constScanLine(y)), grau.scanLine(y)))
            return bild;
    return grau;
}

namespace {

// Jede Zeichnung ist beim Bauen in Bildgröße gerastert worden (pictures/rastern): sie zu zeigen heißt nur
// entpacken. Fehlt die kompakte Form (ein ungültiges SVG), wird das SVG hier zerlegt und gibt ein Nullbild.
QImage zeichne_svg(const std::string& kennung, const std::string& svg)
{
    const QResource raster(QStringLiteral(":/zeichnungen/%1.raster").arg(QString::fromStdString(kennung)));
    if (raster.isValid()) {
        QImage bild = lies_rasterbild(raster.uncompressedData());
        if (!bild.isNull()) return bild;
    }
    return Zeichnung(svg).zeichne(QSize(formelbild_breite, formelbild_hoehe));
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
    return verdichte_formelbild(setze_formelbaum(z.baum));
}

QImage zeichne_kennung(const std::string& kennung)
{
    if (const auto svg = lies_zeichnung(kennung)) {
        QImage bild = zeichne_svg(kennung, *svg);
        return bild.isNull() ? fehlerbild(kennung, "Zeichnung ist kein gültiges SVG")
                             : verdichte_formelbild(bild);
    }
    if (const auto text = lies_formeltext(kennung)) return zeichne_text(*text, kennung);
    return zeichne_hinweisbild(QStringLiteral("Bild fehlt: ") + QString::fromStdString(kennung), {},
                               QColor(90, 90, 90));
}

// Wie zeichne_kennung, mit p in das Rechteck ziel.
void zeichne_kennung(QPainter& p, const QRectF& ziel, const std::string& kennung)
{
    const auto fehler = [&](const std::string& meldung) {
        const QString titel = QStringLiteral("Formelfehler: ") + QString::fromStdString(kennung);
        zeichne_hinweisbild(p, ziel, titel, QString::fromStdString(meldung), QColor(200, 0, 0));
    };
    if (const auto svg = lies_zeichnung(kennung)) {
        const Zeichnung zeichnung(*svg);
        if (zeichnung.gueltig())
            zeichnung.zeichne(p, ziel);
        else
            fehler("Zeichnung ist kein gültiges SVG");
    } else if (const auto text = lies_formeltext(kennung)) {
        const Zerlegung z = zerlege_formel(*text);
        if (z.ok)
            zeichne_formelbaum(p, ziel, z.baum);
        else
            fehler(z.fehler);
    } else {
        zeichne_hinweisbild(p, ziel, QStringLiteral("Bild fehlt: ") + QString::fromStdString(kennung), {},
                            QColor(90, 90, 90));
    }
}

// Die zuletzt geholten Bilder, das neueste vorn. Mehr braucht es nicht: gezeigt wird ein Bild, und wer
// zurückblättert, findet die letzten wieder; jedes andere ist in unter einer Millisekunde neu gezeichnet.
struct Zwischenspeicher
{
    std::mutex schloss;
    std::vector<std::pair<std::string, WBitmap>> bilder;
};

Zwischenspeicher& zwischenspeicher()
{
    static Zwischenspeicher z;
    return z;
}

// Unter dem Schloss: rückt einen Eintrag nach vorn und gibt sein Bild zurück.
const WBitmap* finde_und_ruecke_vor(Zwischenspeicher& z, const std::string& kennung)
{
    for (auto it = z.bilder.begin(); it != z.bilder.end(); ++it) {
        if (it->first != kennung) continue;
        if (it != z.bilder.begin()) std::rotate(z.bilder.begin(), it, it + 1);
        return &z.bilder.front().second;
    }
    return nullptr;
}

} // namespace

WBitmap hole_formelbild(const std::string& kennung)
{
    Zwischenspeicher& z = zwischenspeicher();
    {
        std::lock_guard lock(z.schloss);
        if (const WBitmap* b = finde_und_ruecke_vor(z, kennung)) return *b;
    }
    // außerhalb des Schlosses zeichnen; bei einem Wettlauf gewinnt das erste Bild
    WBitmap neu = zuWBitmap(zeichne_kennung(kennung));
    std::lock_guard lock(z.schloss);
    if (const WBitmap* b = finde_und_ruecke_vor(z, kennung)) return *b;
    if (z.bilder.size() >= formelbilder_im_speicher) z.bilder.pop_back();
    z.bilder.emplace(z.bilder.begin(), kennung, std::move(neu));
    return z.bilder.front().second;
}

void richte_bilder_ein()
{
    richte_formelsatz_ein();
    // Einmal den ganzen Weg gehen, mit allem, was Formeln zeigen: so zahlt nicht das erste Bild dafür,
    // dass Zerlegen, Setzen und Zeichnen zum ersten Mal laufen.
    static_cast<void>(
        zeichne_text("x_1,2 = (-b +- sqrt(b^2 - 4 a c))/(2 a) * [root(3)(|y|)] - Delta l^2", {}));
}

WBitmap zeichne_formelbild(const std::string& kennung)
{
    return zuWBitmap(zeichne_kennung(kennung));
}

WBildzeichner druckzeichner(const std::string& kennung)
{
    return [kennung](WMaler& m, double links, double oben, double breite, double hoehe) {
        zeichne_kennung(m.p, QRectF(links, oben, breite, hoehe), kennung);
    };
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
            if (!Zeichnung(*svg).gueltig()) fehler.push_back(melde_fehler(kennung, "kein gültiges SVG"));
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
