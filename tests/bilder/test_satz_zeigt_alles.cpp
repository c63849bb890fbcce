// Every formula text shows all of itself: in each picture, a root's index, a subscript and a Greek letter
// are drawn (the picture changes when that one element is taken out of the formula), every Greek letter
// has its own glyph in the face, and every fraction and overline draws its bar inside the picture.
#include "pictures/bilddaten.h"
#include "pictures/formelsatz.h"
#include "pictures/formelsetzer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Records where filled rectangles go: the typesetter draws bars (and nothing else) as rectangles.
class Balkenaufzeichnung : public QPaintEngine
{
  public:
    Balkenaufzeichnung() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& s) override
    {
        if (s.state() & QPaintEngine::DirtyTransform) abbildung = s.transform();
    }
    void drawRects(const QRectF* r, int n) override
    {
        for (int i = 0; i < n; ++i)
            balken.push_back(abbildung.mapRect(r[i]));
    }
    void drawRects(const QRect* r, int n) override
    {
        for (int i = 0; i < n; ++i)
            balken.push_back(abbildung.mapRect(QRectF(r[i])));
    }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return QPaintEngine::User; }

    QTransform abbildung;
    std::vector<QRectF> balken;
};

class Aufzeichnungsflaeche : public QPaintDevice
{
  public:
    QPaintEngine* paintEngine() const override { return &maschine; }
    std::vector<QRectF>& balken() { return maschine.balken; }

  protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return formelbild_breite;
        case PdmHeight:
            return formelbild_hoehe;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        case PdmNumColors:
            return 0;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        default:
            return 0;
        }
    }

  private:
    mutable Balkenaufzeichnung maschine;
};

std::vector<QRectF> gezeichnete_balken(const Knoten& baum)
{
    Aufzeichnungsflaeche flaeche;
    QPainter p(&flaeche);
    zeichne_formelbaum(p, QRectF(0, 0, formelbild_breite, formelbild_hoehe), baum);
    p.end();
    return flaeche.balken();
}

using Pfad = std::vector<std::size_t>; // child indices from the root

template <typename K> K& knoten_an(K& baum, const Pfad& pfad)
{
    K* k = &baum;
    for (std::size_t i : pfad)
        k = &k->kinder[i];
    return *k;
}

void sammle(const Knoten& k, Pfad& pfad, const std::function<bool(const Knoten&)>& passt,
            std::vector<Pfad>& treffer)
{
    if (passt(k)) treffer.push_back(pfad);
    for (std::size_t i = 0; i < k.kinder.size(); ++i) {
        pfad.push_back(i);
        sammle(k.kinder[i], pfad, passt, treffer);
        pfad.pop_back();
    }
}

int zaehle(const Knoten& k, KnotenArt art)
{
    int n = k.art == art;
    for (const Knoten& c : k.kinder)
        n += zaehle(c, art);
    return n;
}

// One kind of element and how the formula reads without it.
struct Bestandteil
{
    const char* name;
    std::function<bool(const Knoten&)> ist;
    std::function<void(Knoten&)> nimm_heraus;
};

const std::vector<Bestandteil>& bestandteile()
{
    static const std::vector<Bestandteil> liste = {
        {"Wurzelexponent", [](const Knoten& k) { return k.art == KnotenArt::Wurzel && k.kinder.size() > 1; },
         [](Knoten& k) { k.kinder.resize(1); }},
        {"Index", [](const Knoten& k) { return k.art == KnotenArt::Skript && k.text != "^"; },
         [](Knoten& k) {
             if (k.text == "_^") {
                 k.text = "^";
                 k.kinder.erase(k.kinder.begin() + 1);
             } else {
                 Knoten basis = std::move(k.kinder[0]);
                 k = std::move(basis);
             }
         }},
        {"griechischer Buchstabe", [](const Knoten& k) { return k.art == KnotenArt::Griechisch; },
         [](Knoten& k) {
             k = Knoten{KnotenArt::Text, "", {}};
         }},
    };
    return liste;
}

struct Formel
{
    std::string kennung, text;
};

std::vector<Formel> alle_formeltexte()
{
    std::vector<Formel> formeln;
    for (const std::string& kennung : liste_bildkennungen())
        if (const auto text = lies_formeltext(kennung)) formeln.push_back({kennung, *text});
    return formeln;
}

struct Teil
{
    std::size_t anfang, ende;
};

void PrintTo(const Teil& t, std::ostream* aus)
{
    *aus << "Formeltexte " << t.anfang + 1 << " bis " << t.ende;
}

constexpr std::size_t teilgroesse = 250;

std::vector<Teil> alle_teile()
{
    const std::size_t n = alle_formeltexte().size();
    std::vector<Teil> teile;
    for (std::size_t a = 0; a < n; a += teilgroesse)
        teile.push_back({a, std::min(n, a + teilgroesse)});
    return teile;
}

class SatzZeigtAlles : public testing::TestWithParam<Teil>
{
};

TEST_P(SatzZeigtAlles, JederBestandteilImBild)
{
    static const std::vector<Formel> formeln = alle_formeltexte();
    const Teil teil = GetParam();
    int geprueft = 0;
    for (std::size_t i = teil.anfang; i < teil.ende; ++i) {
        const Formel& f = formeln[i];
        const Zerlegung z = zerlege_formel(f.text);
        if (!z.ok) {
            ADD_FAILURE() << f.kennung << ": " << z.fehler;
            continue;
        }
        const QImage ganz = setze_formelbaum(z.baum).copy();
        for (const Bestandteil& b : bestandteile()) {
            std::vector<Pfad> stellen;
            Pfad pfad;
            sammle(z.baum, pfad, b.ist, stellen);
            for (const Pfad& stelle : stellen) {
                Knoten ohne = z.baum;
                b.nimm_heraus(knoten_an(ohne, stelle));
                ++geprueft;
                EXPECT_TRUE(setze_formelbaum(ohne) != ganz)
                    << f.kennung << " (" << f.text << "): " << b.name << " "
                    << beschreibe_knoten(knoten_an(z.baum, stelle)) << " fehlt im Bild";
            }
        }

        std::vector<Pfad> griechisch;
        Pfad pfad;
        sammle(
            z.baum, pfad, [](const Knoten& k) { return k.art == KnotenArt::Griechisch; }, griechisch);
        for (const Pfad& stelle : griechisch) {
            const std::string& zeichen = knoten_an(z.baum, stelle).text;
            const Wortform w = forme_wort(QString::fromStdString(zeichen), false, false);
            const bool eigene_glyphe =
                !w.glyphen.empty() &&
                std::none_of(w.glyphen.begin(), w.glyphen.end(), [](const auto& g) { return g.first == 0; });
            EXPECT_TRUE(eigene_glyphe) << f.kennung << ": " << zeichen << " zeigt keine Glyphe";
        }

        const int striche = zaehle(z.baum, KnotenArt::Bruch) + zaehle(z.baum, KnotenArt::Ueberstrich);
        const std::vector<QRectF> balken = gezeichnete_balken(z.baum);
        EXPECT_EQ(static_cast<int>(balken.size()), striche)
            << f.kennung << " (" << f.text << "): Bruch- und Überstriche gezeichnet";
        const QRectF bild(0, 0, formelbild_breite, formelbild_hoehe);
        for (const QRectF& r : balken)
            EXPECT_TRUE(r.width() > r.height() && bild.contains(r))
                << f.kennung << ": Strich " << r.x() << "," << r.y() << " " << r.width() << " x "
                << r.height();
    }
    std::printf("%d Bestandteile geprüft\n", geprueft);
}

INSTANTIATE_TEST_SUITE_P(Bilddaten, SatzZeigtAlles, testing::ValuesIn(alle_teile()),
                         [](const testing::TestParamInfo<Teil>& i) {
                             return "Teil_" + std::to_string(i.index + 1);
                         });

} // namespace
