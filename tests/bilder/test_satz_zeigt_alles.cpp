// Every formula text shows all of itself: in each picture, a root's index, a subscript and a Greek letter
// are drawn (the picture changes when that one element is taken out of the formula), a subscript is set
// smaller and lower than its base, every Greek letter has its own glyph in the face, every fraction
// and overline draws its bar inside the picture, a root's bar spans all of its radicand and a fraction's
// bar its numerator and denominator.
#include "pictures/bilddaten.h"
#include "pictures/formelsatz.h"
#include "pictures/formelsetzer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A line drawn with a pen, in picture coordinates, and the pen's width there.
struct Strich
{
    QPainterPath pfad;
    double breite = 0;
};

// What the typesetter draws, in picture coordinates: bars (it draws nothing else as rectangles), filled
// outlines (letters, one outline per word, and tall round brackets) and stroked lines (root signs, square
// brackets and bars).
struct Aufgezeichnet
{
    std::vector<QRectF> balken;
    std::vector<QPainterPath> flaechen;
    std::vector<Strich> striche;
};

class Aufzeichnung : public QPaintEngine
{
  public:
    Aufzeichnung() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& s) override
    {
        if (s.state() & QPaintEngine::DirtyTransform) abbildung = s.transform();
        if (s.state() & QPaintEngine::DirtyBrush) fuellt = s.brush().style() != Qt::NoBrush;
        if (s.state() & QPaintEngine::DirtyPen) stift = s.pen();
    }
    void drawRects(const QRectF* r, int n) override
    {
        for (int i = 0; i < n; ++i)
            was.balken.push_back(abbildung.mapRect(r[i]));
    }
    void drawRects(const QRect* r, int n) override
    {
        for (int i = 0; i < n; ++i)
            was.balken.push_back(abbildung.mapRect(QRectF(r[i])));
    }
    void drawPath(const QPainterPath& p) override
    {
        if (fuellt) was.flaechen.push_back(abbildung.map(p));
        if (stift.style() != Qt::NoPen)
            was.striche.push_back(
                {abbildung.map(p), stift.widthF() * std::sqrt(std::abs(abbildung.determinant()))});
    }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return QPaintEngine::User; }

    QTransform abbildung;
    bool fuellt = false;
    QPen stift{Qt::NoPen};
    Aufgezeichnet was;
};

class Aufzeichnungsflaeche : public QPaintDevice
{
  public:
    QPaintEngine* paintEngine() const override { return &maschine; }
    const Aufgezeichnet& aufgezeichnet() const { return maschine.was; }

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
    mutable Aufzeichnung maschine;
};

Aufgezeichnet zeichne_auf(const Knoten& baum)
{
    Aufzeichnungsflaeche flaeche;
    QPainter p(&flaeche);
    zeichne_formelbaum(p, QRectF(0, 0, formelbild_breite, formelbild_hoehe), baum);
    p.end();
    return flaeche.aufgezeichnet();
}

// Same outline wherever it stands: the same word in the same size.
bool gleiche_form(const QPainterPath& a, const QPainterPath& b)
{
    if (a.elementCount() != b.elementCount()) return false;
    const QPointF da = a.boundingRect().topLeft(), db = b.boundingRect().topLeft();
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element x = a.elementAt(i), y = b.elementAt(i);
        if (x.type != y.type || std::abs((x.x - da.x()) - (y.x - db.x())) > 0.01 ||
            std::abs((x.y - da.y()) - (y.y - db.y())) > 0.01)
            return false;
    }
    return true;
}

QRectF umriss(const std::vector<QPainterPath>& flaechen)
{
    QRectF r;
    for (const QPainterPath& p : flaechen)
        r |= p.boundingRect();
    return r;
}

// A subscript alone, set as its own formula, and with its base: in the pair it is drawn smaller than alone
// and stands lower than the base. The base's outlines are found in the pair by their shape; what is left
// is the subscript.
std::string pruefe_index_lage(const Knoten& skript)
{
    Knoten paar{KnotenArt::Skript, "_", {skript.kinder[0], skript.kinder[1]}};
    const std::vector<QPainterPath> basis = zeichne_auf(paar.kinder[0]).flaechen;
    const std::vector<QPainterPath> allein = zeichne_auf(paar.kinder[1]).flaechen;
    std::vector<QPainterPath> index = zeichne_auf(paar).flaechen;
    std::vector<QPainterPath> basis_im_paar;
    for (const QPainterPath& b : basis) {
        const auto it = std::find_if(index.begin(), index.end(),
                                     [&](const QPainterPath& p) { return gleiche_form(p, b); });
        if (it == index.end()) return "Basis nicht in derselben Größe gesetzt";
        basis_im_paar.push_back(*it);
        index.erase(it);
    }
    if (allein.empty()) return {};
    if (index.empty()) return "Index nicht gezeichnet";
    const QRectF i = umriss(index), a = umriss(allein), b = umriss(basis_im_paar);
    if (!(i.height() < 0.85 * a.height() && i.width() < 0.85 * a.width()))
        return "Index nicht kleiner: " + std::to_string(i.width()) + " x " + std::to_string(i.height()) +
               ", allein " + std::to_string(a.width()) + " x " + std::to_string(a.height());
    if (!basis_im_paar.empty() && !(i.top() > b.top() && i.center().y() > b.center().y()))
        return "Index nicht tiefer als die Basis";
    return {};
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

bool ist_index(const Knoten& k)
{
    return k.art == KnotenArt::Skript && k.text != "^";
}
bool ist_griechisch(const Knoten& k)
{
    return k.art == KnotenArt::Griechisch;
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
        {"Index", ist_index,
         [](Knoten& k) {
             if (k.text == "_^") {
                 k.text = "^";
                 k.kinder.erase(k.kinder.begin() + 1);
             } else {
                 Knoten basis = std::move(k.kinder[0]);
                 k = std::move(basis);
             }
         }},
        {"griechischer Buchstabe", ist_griechisch,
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
        sammle(z.baum, pfad, ist_griechisch, griechisch);
        for (const Pfad& stelle : griechisch) {
            const std::string& zeichen = knoten_an(z.baum, stelle).text;
            const Wortform w = forme_wort(QString::fromStdString(zeichen), false, false);
            const bool eigene_glyphe =
                !w.glyphen.empty() &&
                std::none_of(w.glyphen.begin(), w.glyphen.end(), [](const auto& g) { return g.first == 0; });
            EXPECT_TRUE(eigene_glyphe) << f.kennung << ": " << zeichen << " zeigt keine Glyphe";
        }

        std::vector<Pfad> indizes;
        sammle(z.baum, pfad, ist_index, indizes);
        for (const Pfad& stelle : indizes) {
            const Knoten& k = knoten_an(z.baum, stelle);
            const std::string befund = pruefe_index_lage(k);
            EXPECT_EQ(befund, "") << f.kennung << " (" << f.text << "): " << beschreibe_knoten(k);
        }

        const int striche = zaehle(z.baum, KnotenArt::Bruch) + zaehle(z.baum, KnotenArt::Ueberstrich);
        const std::vector<QRectF> balken = zeichne_auf(z.baum).balken;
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

// The ink of a drawing, each piece as the box it covers; a stroked line with its pen's width.
std::vector<QRectF> tinte(const Aufgezeichnet& a, const Strich* ausser = nullptr)
{
    std::vector<QRectF> t(a.balken.begin(), a.balken.end());
    for (const QPainterPath& p : a.flaechen)
        t.push_back(p.boundingRect());
    for (const Strich& s : a.striche)
        if (&s != ausser)
            t.push_back(
                s.pfad.boundingRect().adjusted(-s.breite / 2, -s.breite / 2, s.breite / 2, s.breite / 2));
    return t;
}

std::string spanne(double links, double rechts)
{
    return std::to_string(std::lround(links)) + ".." + std::to_string(std::lround(rechts));
}

// A root set alone: its bar is the highest horizontal stroke, and it spans the radicand, which is all the
// ink right of where the bar begins (the sign's hook and the index stand left of it).
std::string pruefe_wurzelstrich(const Knoten& wurzel)
{
    const Aufgezeichnet a = zeichne_auf(wurzel);
    const Strich* balken = nullptr;
    double links = 0, rechts = 0, hoehe = 0;
    for (const Strich& s : a.striche)
        for (int i = 1; i < s.pfad.elementCount(); ++i) {
            const QPainterPath::Element v = s.pfad.elementAt(i - 1), e = s.pfad.elementAt(i);
            if (!e.isLineTo() || std::abs(e.y - v.y) > 1e-6 || e.x == v.x || (balken && e.y >= hoehe))
                continue;
            balken = &s;
            links = std::min(v.x, e.x);
            rechts = std::max(v.x, e.x) + s.breite / 2;
            hoehe = e.y;
        }
    if (!balken) return "kein Wurzelstrich gezeichnet";
    QRectF radikand;
    for (const QRectF& r : tinte(a, balken))
        if (r.right() > links) radikand |= r;
    if (radikand.isNull()) return "kein Radikand gezeichnet";
    if (radikand.left() < links - 0.5 || radikand.right() > rechts + 0.5)
        return "Wurzelstrich über " + spanne(links, rechts) + ", Radikand über " +
               spanne(radikand.left(), radikand.right());
    return {};
}

// A fraction set alone: its bar is the widest, and it spans all of the rest, numerator and denominator.
std::string pruefe_bruchstrich(const Knoten& bruch)
{
    const Aufgezeichnet a = zeichne_auf(bruch);
    if (a.balken.empty()) return "kein Bruchstrich gezeichnet";
    const auto strich =
        std::max_element(a.balken.begin(), a.balken.end(),
                         [](const QRectF& x, const QRectF& y) { return x.width() < y.width(); });
    QRectF rest;
    for (const QRectF& r : tinte(a))
        if (r != *strich) rest |= r;
    if (rest.isNull()) return "weder Zähler noch Nenner gezeichnet";
    if (rest.left() < strich->left() - 0.5 || rest.right() > strich->right() + 0.5)
        return "Bruchstrich über " + spanne(strich->left(), strich->right()) + ", Zähler und Nenner über " +
               spanne(rest.left(), rest.right());
    return {};
}

// Every root's bar reaches over the whole radicand, every fraction's bar over numerator and denominator:
// a bar that ends early reads as another formula (√(a² + b²) cut after the "+" is √(a²) + b²). Each is
// set alone, at the picture's full size.
TEST_P(SatzZeigtAlles, StricheUeberIhremInhalt)
{
    static const std::vector<Formel> formeln = alle_formeltexte();
    const Teil teil = GetParam();
    int wurzeln = 0, brueche = 0;
    for (std::size_t i = teil.anfang; i < teil.ende; ++i) {
        const Formel& f = formeln[i];
        const Zerlegung z = zerlege_formel(f.text);
        if (!z.ok) continue; // reported by JederBestandteilImBild
        for (const KnotenArt art : {KnotenArt::Wurzel, KnotenArt::Bruch}) {
            std::vector<Pfad> stellen;
            Pfad pfad;
            sammle(
                z.baum, pfad, [art](const Knoten& k) { return k.art == art; }, stellen);
            for (const Pfad& stelle : stellen) {
                const Knoten& k = knoten_an(z.baum, stelle);
                const bool wurzel = art == KnotenArt::Wurzel;
                (wurzel ? wurzeln : brueche) += 1;
                EXPECT_EQ(wurzel ? pruefe_wurzelstrich(k) : pruefe_bruchstrich(k), "")
                    << f.kennung << " (" << f.text << "): " << beschreibe_knoten(k);
            }
        }
    }
    std::printf("%d Wurzeln, %d Brüche geprüft\n", wurzeln, brueche);
}

INSTANTIATE_TEST_SUITE_P(Bilddaten, SatzZeigtAlles, testing::ValuesIn(alle_teile()),
                         [](const testing::TestParamInfo<Teil>& i) {
                             return "Teil_" + std::to_string(i.index + 1);
                         });

} // namespace
