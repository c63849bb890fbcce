/*
 * Lays out a formula tree as nested boxes and paints them with QPainter, either into an image of
 * fixed size or into a rectangle the caller supplies. setze recurses over the tree; a parent
 * shifts its children's boxes and absorbs their elements, so the result is one flat list relative
 * to a single baseline. setze_ins_bild chooses font size and number of lines by laying the tree
 * out repeatedly, and zeichne then turns the list into drawing calls. The font and word tables and
 * the shared canvas are static and unsynchronised, so each public function takes zeichenschloss
 * before using them.
 */
#include "pictures/formelsetzer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

namespace {

// Also the size in which forme shapes words; miss_text derives other sizes by the factor em /
// grundgroesse, so 18 px means 0.5.
constexpr int grundgroesse = 36; // Pixel; kleiner nur, wenn die Formel sonst nicht passt
// Floor for the body size in setze_passend and for the script minimum in its retries. A formula
// that still does not fit at 6 px is returned too large.
constexpr int kleinste_groesse = 6;
constexpr double rand_x = 10, rand_y = 6;
constexpr double skriptfaktor = 0.7;
constexpr double innenbruchfaktor = 0.85;

// Measurements of one word at one pixel size, already scaled from the Formung in the base size.
struct Textmass
{
    // Glyph outline around the baseline with y growing downwards, so top() is normally negative;
    // text_kasten negates it to get a height.
    QRectF eng;
    double vorschub = 0;
    QList<QGlyphRun> glyphen; // Lagen relativ zur Grundlinie
};

// One font size and slant with the measures the layout needs. achse is the height of the minus
// sign's middle above the baseline, where fraction bars and large brackets are centred;
// klammer_oben and klammer_unten are the extents of the font's own parenthesis above and below the
// baseline.
struct Schrift
{
    QFont font;
    QFontMetricsF fm;
    double em, achse, xhoehe, klammer_oben, klammer_unten;
    // mutable because miss_text fills the cache through a const reference.
    mutable QHash<QString, Textmass> texte; // gemessene Wörter, siehe miss_text
};

// Schriften werden nur unter dem Zeichenschloss benutzt, daher reicht eine einfache Tabelle.
const Schrift& schrift(int px, bool kursiv)
{
    // Entries are held by pointer and never removed, because Element stores plain pointers to a
    // Schrift that must stay valid until drawing.
    static std::map<std::pair<int, bool>, std::unique_ptr<Schrift>> tabelle;
    auto& s = tabelle[{px, kursiv}];
    if (!s) {
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setStyleHint(QFont::Serif);
        f.setPixelSize(px);
        f.setItalic(kursiv);
        QFontMetricsF fm(f);
        const QRectF minus = fm.tightBoundingRect(QStringLiteral("\u2212"));
        const QRectF klammer = fm.tightBoundingRect(QStringLiteral("("));
        s.reset(new Schrift{f,
                            fm,
                            static_cast<double>(px),
                            -minus.center().y(),
                            fm.xHeight(),
                            -klammer.top(),
                            klammer.bottom(),
                            {}});
    }
    return *s;
}

// One drawing primitive; typ decides which fields count. Text uses p, text and schrift, Balken
// uses balken and staerke, Linien uses p, pfad and staerke, Flaeche uses p and pfad.
struct Element
{
    enum class Typ { Text, Balken, Linien, Flaeche } typ;
    QPointF p;
    QString text;
    const Schrift* schrift = nullptr;
    QRectF balken;     // waagrechter Strich, beim Zeichnen aufs Pixelraster gelegt
    QPainterPath pfad; // Linienzug (Stärke) oder gefüllte Fläche, um p verschoben gezeichnet
    double staerke = 0;
};

// Kasten um die Grundlinie: y wächst nach unten, hoehe über, tiefe unter der Grundlinie.
struct Kasten
{
    double breite = 0, hoehe = 0, tiefe = 0;
    // True when the rightmost part is italic. setze_skript and the Nachsatz case then leave a
    // little more room, because a slanted letter leans into what follows it.
    bool kursiv_ende = false;
    std::vector<Element> elemente;

    // Ein gesetzter Kasten gibt seine Elemente ab, statt sie kopieren zu lassen.
    void setze(Kasten&& k, double x, double y) { nimm(k, x, y); }
    // hängt k rechts an, mit Abstand davor
    void haenge_an(Kasten&& k, double abstand = 0)
    {
        // k must be placed at the old width before breite grows. nimm empties only k's element
        // list, so k.breite and k.kursiv_ende can still be read afterwards.
        nimm(k, breite + abstand, 0);
        breite += abstand + k.breite;
        kursiv_ende = k.kursiv_ende;
    }
    // y is the middle of the stroke. Like linienzug and flaeche, this leaves breite, hoehe and
    // tiefe untouched, so the caller has to account for the stroke in the box's measures.
    void balken(double x, double y, double b, double staerke)
    {
        Element e{Element::Typ::Balken, {}, {}, nullptr, QRectF(x, y - staerke / 2, b, staerke), {}, staerke};
        elemente.push_back(std::move(e));
    }
    void linienzug(QPainterPath p, double staerke)
    {
        elemente.push_back(Element{Element::Typ::Linien, {}, {}, nullptr, {}, std::move(p), staerke});
    }
    void flaeche(QPainterPath p)
    {
        elemente.push_back(Element{Element::Typ::Flaeche, {}, {}, nullptr, {}, std::move(p), 0});
    }

  private:
    void nimm(Kasten& k, double x, double y)
    {
        // Both positions are shifted because a bar is drawn from balken and the other kinds from
        // p.
        for (Element& e : k.elemente) {
            // Pfade erst beim Zeichnen verschieben: hier verschoben, würden sie auf jeder Ebene kopiert
            e.p += QPointF(x, y);
            e.balken.translate(x, y);
        }
        if (elemente.empty()) {
            elemente.swap(k.elemente);
        } else {
            // Reserving at least double the capacity keeps repeated appends cheap; reserving the
            // exact size would reallocate on nearly each append of a long formula.
            if (elemente.capacity() < elemente.size() + k.elemente.size())
                elemente.reserve(std::max(2 * elemente.capacity(), elemente.size() + k.elemente.size()));
            std::move(k.elemente.begin(), k.elemente.end(), std::back_inserter(elemente));
        }
        k.elemente.clear();
        // Moving a box down by y lowers its top and deepens its bottom. With hoehe 10, tiefe 3 and
        // y = -15 the top reaches 25 and the bottom -12, which leaves tiefe as it was. The width
        // is not touched: haenge_an adds it, callers of setze set it themselves.
        hoehe = std::max(hoehe, k.hoehe - y);
        tiefe = std::max(tiefe, k.tiefe + y);
    }
};

// Size context handed down the tree by value. px stays fractional so that repeated factors do not
// accumulate rounding errors; pixel() rounds only when a font is needed.
struct Stil
{
    double px;
    // Lower limit for scripts and nested fractions, so deep nesting stops shrinking. It is passed
    // on unchanged.
    double min_px;
    bool im_bruch = false;

    int pixel() const { return std::max(1, static_cast<int>(std::lround(px))); }
    // From 36 px with a minimum of 16.2, nested scripts get 25.2, then 17.64, then stay at 16.2.
    Stil skript() const { return {std::max(px * skriptfaktor, min_px), min_px, im_bruch}; }
    // The first fraction keeps the surrounding size; one nested in it shrinks, for example from 36
    // to 30.6. skript() passes im_bruch on, so a fraction in an exponent inside a fraction counts
    // as nested too.
    Stil bruchteil() const { return {im_bruch ? std::max(px * innenbruchfaktor, min_px) : px, min_px, true}; }
};

// Ein Wort, einmal in der Grundgröße geformt und gemessen: welche Glyphen aus welcher Schrift, wo,
// relativ zur Grundlinie, und ihr Umriss. Kleinere Größen skalieren Lagen und Maße, statt neu zu formen
// und jede Glyphe in jeder Größe zu laden: beides kostet ein Vielfaches des Zeichnens, und eine lange
// Formel probiert mehrere Größen durch, bevor sie in einer zeichnet.
struct Formung
{
    // More than one run when the word needs glyphs from several fonts.
    QList<QGlyphRun> laeufe;
    double vorschub = 0;
    QRectF eng; // Glyphenumriss um die Grundlinie
};

const Schrift& schrift(int px, bool kursiv);

// Über den Textsatz: Ersatzschriften, Ligaturen, zusammengesetzte Zeichen.
void forme_mit_textsatz(Formung& f, const QString& text, bool kursiv)
{
    QTextLayout satz(text, schrift(grundgroesse, kursiv).font);
    satz.beginLayout();
    // Only one line is created, without a width limit, so a word is never wrapped.
    const QTextLine zeile = satz.createLine();
    satz.endLayout();
    f.vorschub = zeile.horizontalAdvance();
    f.laeufe = satz.glyphRuns();
    for (QGlyphRun& lauf : f.laeufe) {
        // The layout measures y from the top of the line; subtracting the ascent puts the origin
        // on the baseline, as forme_einfach delivers it.
        QList<QPointF> lagen = lauf.positions();
        for (QPointF& l : lagen)
            l.ry() -= zeile.ascent();
        lauf.setPositions(lagen);
    }
}

// Die Schrift der Formeln in der Grundgröße, für einfache Wörter.
const QRawFont& grundschrift(bool kursiv)
{
    // Built on the first call, upright at index 0 and italic at index 1, so the bool can serve as
    // index.
    static const QRawFont schriften[2] = {QRawFont::fromFont(schrift(grundgroesse, false).font),
                                          QRawFont::fromFont(schrift(grundgroesse, true).font)};
    return schriften[kursiv];
}

// Die meisten Wörter einer Formel sind einzelne Buchstaben, Ziffern und Zeichen der Grundschrift: deren
// Glyphen und unterschnittene Vorschübe liefert die Schrift selbst, gleich wie der Textsatz, in einem
// Bruchteil seiner Zeit. Alles andere (Ersatzschrift, Zusammensetzungen, f-Ligaturen) formt der Textsatz.
bool forme_einfach(Formung& f, const QString& text, bool kursiv)
{
    // Each refusal below happens before f is written, so forme can pass the same untouched Formung
    // on to forme_mit_textsatz. A single f stays here, since a ligature needs a neighbour.
    const QRawFont& roh = grundschrift(kursiv);
    if (text.isEmpty() || !roh.isValid() || (text.size() > 1 && text.contains(u'f'))) return false;
    for (const QChar c : text)
        if (c.isSurrogate() || c.isMark() || c.category() == QChar::Other_Format || !roh.supportsCharacter(c))
            return false;
    const QList<quint32> glyphen = roh.glyphIndexesForString(text);
    // Advances and positions are matched to glyphs one by one, so a glyph count that differs from
    // the character count goes to the text layout instead.
    if (glyphen.size() != text.size()) return false;
    const QList<QPointF> vorschuebe = roh.advancesForGlyphIndexes(glyphen, QRawFont::KernedAdvances);
    QList<QPointF> lagen;
    lagen.reserve(glyphen.size());
    double x = 0;
    // Each glyph sits at the sum of the advances before it: advances 20 and 18 give positions 0
    // and 20 and a total advance of 38.
    for (const QPointF& v : vorschuebe) {
        lagen.append(QPointF(x, 0));
        x += v.x();
    }
    QGlyphRun lauf;
    lauf.setRawFont(roh);
    lauf.setGlyphIndexes(glyphen);
    lauf.setPositions(lagen);
    f.laeufe = {lauf};
    f.vorschub = x;
    return true;
}

const Formung& forme(const QString& text, bool kursiv, bool mit_textsatz = false)
{
    static std::map<std::tuple<QString, bool, bool>, Formung> tabelle;
    // Clearing must come before the insertion, or the entry about to be returned would vanish. It
    // invalidates references from earlier calls, so callers copy what they need before calling
    // again.
    if (tabelle.size() > 4096) tabelle.clear();
    // mit_textsatz is part of the key, so the forced text layout and the ordinary shaping of the
    // same word are cached side by side.
    auto [it, neu] = tabelle.try_emplace({text, kursiv, mit_textsatz});
    Formung& f = it->second;
    if (neu) {
        if (mit_textsatz || !forme_einfach(f, text, kursiv)) forme_mit_textsatz(f, text, kursiv);
        // The outline is the union of the glyph rectangles at their positions. A glyph without
        // outline, such as a space, has a null rectangle, which QRectF leaves out of the union.
        for (const QGlyphRun& lauf : f.laeufe) {
            const QList<QPointF> lagen = lauf.positions();
            const QList<quint32> glyphen = lauf.glyphIndexes();
            for (qsizetype i = 0; i < lagen.size(); ++i)
                f.eng |= lauf.rawFont().boundingRect(glyphen[i]).translated(lagen[i]);
        }
    }
    return f;
}

// Dieselbe Schrift wie `grund` in px Pixeln; einmal je Größe angelegt, damit ihre Glyphen, einmal
// gerastert, im Speicher der Schrift bleiben.
const QRawFont& in_groesse(const QRawFont& grund, int px)
{
    static std::map<std::tuple<QString, QString, int>, QRawFont> tabelle;
    auto [it, neu] = tabelle.try_emplace({grund.familyName(), grund.styleName(), px});
    if (neu) {
        it->second = grund;
        it->second.setPixelSize(px);
    }
    return it->second;
}

// Eine Formel wird für jede Schriftgröße, die sie probiert, neu gesetzt, mit immer denselben Wörtern:
// gemessen wird jedes nur einmal. Unter dem Zeichenschloss; wächst eine Tabelle zu sehr, beginnt sie neu.
const Textmass& miss_text(const Schrift& s, const QString& text)
{
    // The returned reference holds only until the next insertion into s.texte, since QHash may
    // move its entries when it grows; callers use it at once.
    if (const auto it = s.texte.constFind(text); it != s.texte.cend()) return *it;
    if (s.texte.size() > 1024) s.texte.clear();
    Textmass& m = s.texte[text];
    const Formung& f = forme(text, s.font.italic());
    const double faktor = s.em / grundgroesse;
    m.vorschub = f.vorschub * faktor;
    m.eng = QRectF(f.eng.topLeft() * faktor, f.eng.size() * faktor);
    m.glyphen = f.laeufe;
    // In the base size the shaped runs already carry the right font and positions.
    if (faktor == 1) return m;
    for (QGlyphRun& lauf : m.glyphen) {
        QList<QPointF> lagen = lauf.positions();
        for (QPointF& l : lagen)
            l *= faktor;
        // Scaling the positions alone would spread glyphs of the old size differently; the run
        // also needs the same face at the new pixel size.
        lauf.setRawFont(in_groesse(lauf.rawFont(), s.font.pixelSize()));
        lauf.setPositions(lagen);
    }
    return m;
}

// Wie drawText(ort, text): Grundlinie bei ort, dieselbe Formung und Ersatzschrift.
void zeichne_wort(QPainter& p, const Schrift& s, const QString& text, QPointF ort)
{
    for (const QGlyphRun& lauf : miss_text(s, text).glyphen)
        p.drawGlyphRun(ort, lauf);
}

Kasten text_kasten(const QString& text, const Stil& stil, bool kursiv)
{
    const Schrift& s = schrift(stil.pixel(), kursiv);
    Kasten k;
    const Textmass& mass = miss_text(s, text);
    const QRectF eng = mass.eng;
    k.breite = mass.vorschub;
    // At least the x-height, so a word made of low signs such as a dot or a minus still takes up
    // the room of a small letter, and scripts and overlines do not sink onto it.
    k.hoehe = std::max(-eng.top(), s.xhoehe);
    k.tiefe = std::max(eng.bottom(), 0.0);
    // kursive Buchstaben ragen rechts über ihren Vorschub hinaus
    if (kursiv) k.breite = std::max(k.breite, eng.right() + 0.02 * s.em);
    k.kursiv_ende = kursiv;
    // Only the text and the font are stored; the glyphs are looked up again through miss_text when
    // drawing, so the box survives a cleared word cache.
    k.elemente.push_back(Element{Element::Typ::Text, QPointF(0, 0), text, &s, {}, {}, 0});
    return k;
}

Kasten setze(const Knoten& k, const Stil& stil);

QString als_q(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Maps the operator spelling in the tree to the glyph to be set. Spellings not in the table are
// set as they stand.
QString zeichen_fuer(const std::string& op)
{
    static const std::map<std::string, QString> tabelle = {
        {"+", "+"},          {"-", "\u2212"},  {"+-", "\u00B1"}, {"-+", "\u2213"}, {"*", "\u00B7"},
        {"times", "\u00D7"}, {":", ":"},       {"=", "="},       {"<", "<"},       {">", ">"},
        {"<=", "\u2264"},    {">=", "\u2265"}, {"!=", "\u2260"}, {"~", "\u2248"},  {"->", "\u2192"},
        {"<->", "\u21CC"},   {"!", "!"},       {"'", "\u2032"},  {"°", "\u00B0"}};
    const auto it = tabelle.find(op);
    return it == tabelle.end() ? als_q(op) : it->second;
}

// Space on each side of a sign, as a fraction of the font size. Products are closer than sums and
// sums closer than relations, so spacing shows how strongly a sign binds: at 36 px a relation gets
// 10.8 px per side, a multiplication dot 5.76.
double abstand_um(const std::string& op, bool beziehung)
{
    if (beziehung) return 0.3;
    if (op == "*") return 0.16;
    if (op == ":" || op == "times") return 0.2;
    return 0.24;
}

// Follows the left edge of the node, since that is what meets the preceding factor: in 5 "m"^2 the
// right factor is a Skript whose base is Text, so the wider word space applies.
bool beginnt_mit_text(const Knoten& k)
{
    if (k.art == KnotenArt::Text) return true;
    if (k.art == KnotenArt::Skript || k.art == KnotenArt::Operator || k.art == KnotenArt::Nachsatz)
        return beginnt_mit_text(k.kinder[0]);
    return false;
}

Kasten setze_zweistellig(const Knoten& k, const Stil& stil)
{
    Kasten links = setze(k.kinder[0], stil);
    Kasten rechts = setze(k.kinder[1], stil);
    const double em = stil.px;
    // A product without a sign has nothing drawn between its factors; the gap alone separates
    // them.
    if (k.text == "juxt") {
        // Einheiten stehen mit Wortabstand, Faktoren dicht mit einem Hauch Luft
        double luft = 0.1;
        if (beginnt_mit_text(k.kinder[1]) || k.kinder[1].art == KnotenArt::Funktion)
            luft = 0.25;
        else if (k.kinder[1].art == KnotenArt::Symbol && k.kinder[1].text == "%")
            luft = 0.15;
        links.haenge_an(std::move(rechts), luft * em);
        return links;
    }
    const double luft = abstand_um(k.text, k.art == KnotenArt::Beziehung) * em;
    links.haenge_an(text_kasten(zeichen_fuer(k.text), stil, false), luft);
    links.haenge_an(std::move(rechts), luft);
    return links;
}

Kasten setze_bruch(const Knoten& k, const Stil& stil)
{
    // Both parts are set in the reduced style, while bar, gaps and axis come from the surrounding
    // size so that the bar lines up with neighbouring signs.
    const Stil teil = stil.bruchteil();
    Kasten z = setze(k.kinder[0], teil);
    Kasten n = setze(k.kinder[1], teil);
    const Schrift& s = schrift(stil.pixel(), false);
    const double em = s.em;
    const double staerke = std::max(1.0, 0.05 * em);
    const double luecke = 0.16 * em, ueberstand = 0.1 * em, aussen = 0.08 * em;
    const double innen = std::max(z.breite, n.breite) + 2 * ueberstand;
    // Negative because y grows downwards and the axis lies above the baseline.
    const double achse = -s.achse;
    Kasten b;
    b.breite = innen + 2 * aussen;
    // The offsets put the lower edge of the numerator and the upper edge of the denominator at the
    // same distance from the axis: at 36 px half the stroke is 0.9 and the gap 5.76, so 6.66 px
    // each. The narrower part is centred over the bar.
    const QPointF oben(aussen + (innen - z.breite) / 2, achse - staerke / 2 - luecke - z.tiefe);
    const QPointF unten(aussen + (innen - n.breite) / 2, achse + staerke / 2 + luecke + n.hoehe);
    b.setze(std::move(z), oben.x(), oben.y());
    b.setze(std::move(n), unten.x(), unten.y());
    b.balken(aussen, achse, innen, staerke);
    return b;
}

Kasten setze_wurzel(const Knoten& k, const Stil& stil)
{
    Kasten r = setze(k.kinder[0], stil);
    const double r_breite = r.breite;
    const Schrift& s = schrift(stil.pixel(), false);
    const double em = s.em;
    const double staerke = std::max(1.0, 0.05 * em);
    // The sign is at least 1.2 x-heights tall, so a root over a low letter does not collapse.
    const double oben = -(std::max(r.hoehe, s.xhoehe * 1.2) + 0.14 * em);
    const double unten = std::max(r.tiefe, 0.0) + 0.1 * em;
    const double hoehe = unten - oben;
    // The sign widens with its height but is capped at 0.9 em: at 36 px and a height of 36 it is
    // 20.16 px wide.
    const double zeichenbreite = std::min(0.5 * em + 0.06 * hoehe, 0.9 * em);
    const double haken_y = unten - std::min(0.5 * em, 0.45 * hoehe);

    double versatz = 0;
    Kasten index;
    const bool mit_index = k.kinder.size() > 1;
    if (mit_index) {
        Stil klein = stil.skript();
        // A root index is smaller than an ordinary script, but keeps the same minimum.
        klein.px = std::max(stil.px * 0.55, stil.min_px);
        index = setze(k.kinder[1], klein);
        // The index may stand over the first 45 percent of the sign; just the excess pushes the
        // sign to the right. With a sign 20 wide, 9 are free, so an index 15 wide gives a shift of
        // 6.
        versatz = std::max(0.0, index.breite - 0.45 * zeichenbreite);
    }

    Kasten w;
    const double x0 = versatz + 0.04 * em;
    // The sign is split into three paths because an Element has one stroke width and the
    // downstroke is 2.1 times as thick. Each path starts where the previous one ends.
    QPainterPath haken;
    haken.moveTo(x0, haken_y + 0.06 * em);
    haken.lineTo(x0 + 0.2 * zeichenbreite, haken_y - 0.04 * em);
    w.linienzug(haken, staerke);
    QPainterPath abstrich; // der kräftige Abstrich
    abstrich.moveTo(x0 + 0.2 * zeichenbreite, haken_y - 0.04 * em);
    abstrich.lineTo(x0 + 0.5 * zeichenbreite, unten);
    w.linienzug(abstrich, staerke * 2.1);
    QPainterPath aufstrich;
    aufstrich.moveTo(x0 + 0.5 * zeichenbreite, unten);
    aufstrich.lineTo(x0 + zeichenbreite, oben);
    // Upstroke and overline are one path, so they meet in a clean corner. The line runs 0.1 em
    // past the radicand, which itself starts 0.1 em after the sign.
    aufstrich.lineTo(x0 + zeichenbreite + r_breite + 0.2 * em, oben);
    w.linienzug(aufstrich, staerke);
    w.setze(std::move(r), x0 + zeichenbreite + 0.1 * em, 0);
    if (mit_index) {
        const QPointF ort(x0 + 0.45 * zeichenbreite - index.breite,
                          std::min(haken_y - 0.16 * em, unten - 0.55 * hoehe) - index.tiefe);
        w.setze(std::move(index), ort.x(), ort.y());
    }
    // Width and extents are set by hand because linienzug does not count towards them; without
    // this, surrounding boxes would run into the sign.
    w.breite = x0 + zeichenbreite + r_breite + 0.2 * em + 0.06 * em;
    w.hoehe = std::max(w.hoehe, -oben + staerke);
    w.tiefe = std::max(w.tiefe, unten + staerke);
    return w;
}

Kasten setze_skript(const Knoten& k, const Stil& stil)
{
    Kasten b = setze(k.kinder[0], stil);
    const double em = stil.px;
    const Stil klein = stil.skript();
    const bool hat_unten = k.text != "^";
    const bool hat_oben = k.text != "_";
    Kasten u, o;
    if (hat_unten) u = setze(k.kinder[1], klein);
    // With both scripts the lower one is child 1 and the upper one child 2; a single script of
    // either kind is child 1.
    if (hat_oben) o = setze(k.kinder[k.text == "_^" ? 2 : 1], klein);
    // Baseline shift of the upper script: at least 0.42 em, otherwise following the top of the
    // base. At 36 px a base 26 high gives 15.92, a fraction 50 high gives 39.92. tief does the
    // same downwards from the depth of the base.
    double hoch = std::max(0.42 * em, b.hoehe - 0.28 * em);
    double tief = std::max(0.2 * em, b.tiefe - 0.12 * em);
    if (hat_unten && hat_oben) {
        // Distance from the bottom of the upper script to the top of the lower one, negative if
        // they overlap. If it is below 0.12 em, only the lower script moves, by exactly the
        // missing amount.
        const double luecke = (tief - u.hoehe) - (-hoch + o.tiefe);
        if (luecke < 0.12 * em) tief += 0.12 * em - luecke;
    }
    const double x = b.breite;
    double ende = x;
    if (hat_oben) {
        // Only the upper script is moved away from an italic base, which leans to the right at its
        // top.
        const double xo = x + (b.kursiv_ende ? 0.06 * em : 0.02 * em);
        ende = std::max(ende, xo + o.breite);
        b.setze(std::move(o), xo, -hoch);
    }
    if (hat_unten) {
        ende = std::max(ende, x + u.breite);
        b.setze(std::move(u), x, tief);
    }
    // The scripts stand one above the other from nearly the same x, so the wider one decides the
    // width.
    b.breite = ende + 0.03 * em;
    b.kursiv_ende = false;
    return b;
}

// Runde Klammer als gefüllte Sichel, für Inhalte, die höher sind als die Schriftklammer.
QPainterPath klammer_pfad(double breite, double oben, double unten, double staerke, bool rechts)
{
    // A quadratic curve passes, at its middle, halfway between the control point and the midpoint
    // of its ends. The control x of 2 * xl - xr therefore makes the outer edge touch exactly xl:
    // with breite 20, xr is 16, xl 3.6 and the control point -8.8. The inner edge peaks at xl +
    // staerke, so the crescent is staerke thick in the middle and a quarter of that at the tips.
    const double mitte = (oben + unten) / 2;
    const double xr = breite * 0.8, xl = breite * 0.18;
    QPainterPath p;
    p.moveTo(xr, oben);
    p.quadTo(2 * xl - xr, mitte, xr, unten);
    p.lineTo(xr + staerke * 0.25, unten);
    p.quadTo(2 * (xl + staerke) - xr - staerke * 0.25, mitte, xr + staerke * 0.25, oben);
    p.closeSubpath();
    if (rechts) {
        // Maps x to breite - x, turning the left bracket into the right one within the same width.
        QTransform spiegel(-1, 0, 0, 1, breite, 0);
        p = spiegel.map(p);
    }
    return p;
}

Kasten setze_klammer(const Knoten& k, const Stil& stil)
{
    Kasten inhalt = setze(k.kinder[0], stil);
    const Schrift& s = schrift(stil.pixel(), false);
    const double em = s.em;
    Kasten kl;
    // Hochzahlen und Indizes dürfen etwas überstehen, erst Brüche und Wurzeln lassen die Klammer wachsen
    const bool passt =
        inhalt.hoehe <= s.klammer_oben + 0.2 * em && inhalt.tiefe <= s.klammer_unten + 0.12 * em;
    if (passt) {
        const bool betrag = k.text == "|";
        const QString auf = betrag ? QStringLiteral("|") : als_q(k.text);
        const QString zu = betrag          ? QStringLiteral("|")
                           : k.text == "(" ? QStringLiteral(")")
                                           : QStringLiteral("]");
        kl.haenge_an(text_kasten(auf, stil, false));
        kl.haenge_an(std::move(inhalt), (betrag ? 0.08 : 0.03) * em);
        kl.haenge_an(text_kasten(zu, stil, false), (betrag ? 0.08 : 0.03) * em);
        // The full height of the font's bracket counts even when the glyph outline or the content
        // is lower.
        kl.hoehe = std::max(kl.hoehe, s.klammer_oben);
        kl.tiefe = std::max(kl.tiefe, s.klammer_unten);
        return kl;
    }
    // symmetrisch um die Achse, damit Klammern um Brüche mittig sitzen
    const double achse = s.achse;
    // Half the bracket height, measured from the axis to the farther edge of the content. With
    // hoehe 50, tiefe 20 and achse 12 at 36 px the distances are 38 and 32, so halb is 41.6 and
    // the bracket runs from -53.6 to 29.6.
    const double halb =
        std::max({inhalt.hoehe - achse, inhalt.tiefe + achse, s.klammer_oben - achse}) + 0.1 * em;
    const double oben = -achse - halb, unten = -achse + halb;
    const double hoehe = unten - oben;
    const double staerke = std::max(1.0, 0.05 * em);
    double breite = 0;
    QPainterPath links, rechts;
    if (k.text == "(") {
        breite = std::min(0.32 * em + 0.05 * hoehe, 0.6 * em);
        const double dicke = std::min(0.07 * em + 0.015 * hoehe, 0.13 * em);
        kl.flaeche(klammer_pfad(breite, oben, unten, dicke, false));
        // The closing bracket gets a box of its own because flaeche takes no offset; setze then
        // moves it behind the content. setze does not widen kl, so the width is added afterwards.
        Kasten r;
        r.flaeche(klammer_pfad(breite, oben, unten, dicke, true));
        kl.breite = breite;
        kl.haenge_an(std::move(inhalt), 0.04 * em);
        kl.setze(std::move(r), kl.breite + 0.04 * em, 0);
        kl.breite += 0.04 * em + breite;
    } else {
        // This branch serves [ and |. For | the hook length is 0, so the horizontal strokes shrink
        // to nothing and a plain vertical line remains.
        const double haken = k.text == "[" ? 0.22 * em : 0.0;
        breite = k.text == "[" ? 0.34 * em : 0.2 * em;
        const double x = k.text == "[" ? 0.1 * em : 0.08 * em;
        links.moveTo(x + haken, oben);
        links.lineTo(x, oben);
        links.lineTo(x, unten);
        links.lineTo(x + haken, unten);
        kl.linienzug(links, staerke * 1.2);
        kl.breite = breite;
        kl.haenge_an(std::move(inhalt), 0.04 * em);
        // Mirrors the left side: kl.breite still ends at the content here, so xr lies x before the
        // right edge of the finished box.
        const double xr = kl.breite + 0.04 * em + breite - x;
        rechts.moveTo(xr - haken, oben);
        rechts.lineTo(xr, oben);
        rechts.lineTo(xr, unten);
        rechts.lineTo(xr - haken, unten);
        kl.linienzug(rechts, staerke * 1.2);
        kl.breite += 0.04 * em + breite;
    }
    kl.hoehe = std::max(kl.hoehe, -oben);
    kl.tiefe = std::max(kl.tiefe, unten);
    // haenge_an took this flag over from the content, but the box now ends in an upright bracket.
    kl.kursiv_ende = false;
    return kl;
}

Kasten setze_funktion(const Knoten& k, const Stil& stil)
{
    Kasten f = setze(k.kinder[0], stil);
    Kasten arg = setze(k.kinder[1], stil);
    // A bracketed argument, even one with a script on it, follows the name closely; a bare one
    // needs a visible gap, or sin α would read as one word.
    const bool klammer =
        k.kinder[1].art == KnotenArt::Klammer ||
        (k.kinder[1].art == KnotenArt::Skript && k.kinder[1].kinder[0].art == KnotenArt::Klammer);
    f.haenge_an(std::move(arg), (klammer ? 0.04 : 0.17) * stil.px);
    return f;
}

// Dispatches on the node kind and recurses through the helpers above. Children are indexed without
// checks, so the tree must have the children that KnotenArt lists for each kind.
Kasten setze(const Knoten& k, const Stil& stil)
{
    const double em = stil.px;
    switch (k.art) {
    case KnotenArt::Zahl:
    case KnotenArt::Text:
    case KnotenArt::Symbol:
    case KnotenArt::Funktionsname:
    case KnotenArt::Griechisch:
        return text_kasten(als_q(k.text), stil, false);
    case KnotenArt::Name:
        return text_kasten(als_q(k.text), stil, true);
    case KnotenArt::Operator:
    case KnotenArt::Beziehung:
        return setze_zweistellig(k, stil);
    case KnotenArt::Vorzeichen: {
        // A leading sign sits at 0.06 em from its operand, much closer than the 0.24 em around a
        // binary plus or minus, which tells the two apart.
        Kasten v = text_kasten(zeichen_fuer(k.text), stil, false);
        v.haenge_an(setze(k.kinder[0], stil), 0.06 * em);
        return v;
    }
    case KnotenArt::Liste: {
        Kasten l = setze(k.kinder[0], stil);
        for (std::size_t i = 1; i < k.kinder.size(); ++i) {
            // The separator clings to the item before it; the wider gap comes after it.
            l.haenge_an(text_kasten(als_q(k.text), stil, false), 0.02 * em);
            l.haenge_an(setze(k.kinder[i], stil), 0.35 * em);
        }
        return l;
    }
    case KnotenArt::Bruch:
        return setze_bruch(k, stil);
    case KnotenArt::Wurzel:
        return setze_wurzel(k, stil);
    case KnotenArt::Skript:
        return setze_skript(k, stil);
    case KnotenArt::Klammer:
        return setze_klammer(k, stil);
    case KnotenArt::Gruppe:
        return setze(k.kinder[0], stil);
    case KnotenArt::Nachsatz: {
        Kasten n = setze(k.kinder[0], stil);
        // n.kursiv_ende is evaluated before haenge_an runs and overwrites it, so it still
        // describes the operand here.
        n.haenge_an(text_kasten(zeichen_fuer(k.text), stil, false), n.kursiv_ende ? 0.05 * em : 0.01 * em);
        return n;
    }
    case KnotenArt::Ueberstrich: {
        Kasten u = setze(k.kinder[0], stil);
        const double staerke = std::max(1.0, 0.045 * em);
        // Taken from the old height; raising u.hoehe afterwards makes an enclosing root, bracket
        // or second overline clear this line.
        const double y = -(u.hoehe + 0.1 * em);
        u.balken(0.04 * em, y, u.breite - 0.04 * em, staerke);
        u.hoehe = -y + staerke;
        return u;
    }
    case KnotenArt::Funktion:
        return setze_funktion(k, stil);
    case KnotenArt::Verbund: {
        // dicht wie Faktoren nebeneinander, damit Δl und A′B′ aussehen wie immer
        Kasten v = setze(k.kinder[0], stil);
        for (std::size_t i = 1; i < k.kinder.size(); ++i)
            v.haenge_an(setze(k.kinder[i], stil), 0.1 * em);
        return v;
    }
    }
    return {};
}

// Ein Wort als Umrisse seiner Glyphen: auf einem Drucker in dessen Auflösung gefüllt, nicht als Text.
void zeichne_wort_als_umriss(QPainter& p, const Schrift& s, const QString& text, QPointF ort)
{
    QPainterPath umriss;
    for (const QGlyphRun& lauf : miss_text(s, text).glyphen) {
        const QRawFont schrift = lauf.rawFont();
        const QList<quint32> glyphen = lauf.glyphIndexes();
        const QList<QPointF> lagen = lauf.positions();
        for (qsizetype i = 0; i < glyphen.size() && i < lagen.size(); ++i)
            umriss.addPath(schrift.pathForGlyph(glyphen[i]).translated(ort + lagen[i]));
    }
    // Outlines of neighbouring glyphs may overlap; with the default odd-even rule the overlap
    // would come out as a hole.
    umriss.setFillRule(Qt::WindingFill);
    p.fillPath(umriss, Qt::black);
}

// Paints the elements in list order with the baseline start at ursprung. Pen, brush and render
// hints are left changed, so a caller that paints on must save and restore the painter.
void zeichne(QPainter& p, const Kasten& k, QPointF ursprung, bool als_umriss = false)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const Element& e : k.elemente) {
        switch (e.typ) {
        case Element::Typ::Text:
            p.setPen(Qt::black); // Flächen setzen NoPen, Text zeichnet mit dem Stift
            if (als_umriss)
                zeichne_wort_als_umriss(p, *e.schrift, e.text, e.p + ursprung);
            else
                zeichne_wort(p, *e.schrift, e.text, e.p + ursprung);
            break;
        case Element::Typ::Balken: {
            // ganze Pixel, damit Bruchstriche scharf bleiben
            const double dicke = std::max(1.0, std::round(e.staerke));
            // Rounding comes after adding ursprung, so the bar's final position lands on the pixel
            // grid. A stroke of 1.8 becomes 2 px, and a centre at 30.4 gives y = 29, covering 29
            // to 31.
            const double y = std::round(e.balken.center().y() + ursprung.y() - dicke / 2);
            p.fillRect(QRectF(e.balken.left() + ursprung.x(), y, e.balken.width(), dicke), Qt::black);
            break;
        }
        case Element::Typ::Linien:
            p.setPen(QPen(Qt::black, e.staerke, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(e.pfad.translated(ursprung + e.p));
            break;
        case Element::Typ::Flaeche:
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawPath(e.pfad.translated(ursprung + e.p));
            break;
        }
    }
}

// A plain, non-recursive mutex: the public functions lock it, so code running under it must not
// call one of them again.
std::mutex& zeichenschloss()
{
    static std::mutex m;
    return m;
}

// Jede Formel wird auf dieselbe Leinwand gezeichnet: ein neues Bild dieser Größe hieße jedes Mal frische
// Speicherseiten. Hält jemand das letzte Ergebnis noch, legt das Füllen eine neue Leinwand an.
QImage& leere_leinwand()
{
    static QImage leinwand(formelbild_breite, formelbild_hoehe, QImage::Format_RGB32);
    leinwand.fill(Qt::white);
    return leinwand;
}

QImage leeres_bild()
{
    QImage bild(formelbild_breite, formelbild_hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    return bild;
}

bool ist_summe(const Knoten& k)
{
    return k.art == KnotenArt::Operator &&
           (k.text == "+" || k.text == "-" || k.text == "+-" || k.text == "-+");
}

// Umbrechen lässt sich nur eine Summe, allein oder rechts einer Beziehung.
bool umbrechbar(const Knoten& baum)
{
    return ist_summe(baum) || (baum.art == KnotenArt::Beziehung && ist_summe(baum.kinder[1]));
}

// a + b - c als Glieder [a, (+ b), (- c)]: nur an diesen Stellen darf eine Zeile umbrechen.
void sammle_glieder(const Knoten& k, std::vector<std::pair<std::string, const Knoten*>>& glieder)
{
    // Only the left operand is descended into, since a chain of sums nests to the left; the
    // recursion comes first so that terms are collected from left to right. The first term has an
    // empty sign. The pointers refer into the tree, which must outlive the list.
    if (ist_summe(k)) {
        sammle_glieder(k.kinder[0], glieder);
        glieder.emplace_back(k.text, &k.kinder[1]);
    } else {
        glieder.emplace_back(std::string(), &k);
    }
}

// Setzt eine lange Summe auf `zeilen` Zeilen; Folgezeilen beginnen mit ihrem Rechenzeichen und
// stehen unter dem ersten Glied hinter dem Gleichheitszeichen.
Kasten setze_umbrochen(const Knoten& baum, const Stil& stil, int zeilen)
{
    if (zeilen <= 1 || !umbrechbar(baum)) return setze(baum, stil);
    const bool mit_beziehung = !ist_summe(baum);
    const double em = stil.px;
    Kasten kopf;
    if (mit_beziehung) {
        kopf = setze(baum.kinder[0], stil);
        const double luft = abstand_um(baum.text, true) * em;
        kopf.haenge_an(text_kasten(zeichen_fuer(baum.text), stil, false), luft);
        // The gap after the relation sign is put into the head's width, because continuation lines
        // are indented by exactly this width.
        kopf.breite += luft;
    }
    std::vector<std::pair<std::string, const Knoten*>> glieder;
    sammle_glieder(mit_beziehung ? baum.kinder[1] : baum, glieder);
    std::vector<Kasten> teile;
    double summe = 0;
    for (const auto& [op, knoten] : glieder) {
        Kasten t;
        // The sign belongs to the box of its term, so a line break can never separate the two.
        if (!op.empty()) t.haenge_an(text_kasten(zeichen_fuer(op), stil, false));
        t.haenge_an(setze(*knoten, stil), op.empty() ? 0 : abstand_um(op, false) * em);
        summe += t.breite + abstand_um("+", false) * em;
        teile.push_back(std::move(t));
    }
    // Average width per line, counting one gap per term but not the head. A sum of 600 on two
    // lines aims at 300 each.
    const double ziel = summe / zeilen;
    const double kopf_breite = kopf.breite;
    Kasten block, zeile = std::move(kopf);
    double y = 0, inhalt = 0;
    int zeilennr = 0;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        // Breaks when more than half of the next term would lie beyond the target: with ziel 300
        // and inhalt 250, a term 80 wide stays (290) and one 120 wide moves down (310). A line
        // keeps at least one term, and the last permitted line takes whatever is left.
        if (inhalt > 0 && inhalt + teile[i].breite / 2 > ziel && zeilennr + 1 < zeilen) {
            block.breite = std::max(block.breite, zeile.breite);
            const double vorher = zeile.tiefe;
            block.setze(std::move(zeile), 0, y);
            zeile = Kasten{};
            // Empty space as wide as the head, so the line starts under the first term after the
            // relation sign.
            zeile.breite = kopf_breite;
            zeile.hoehe = teile[i].hoehe;
            y += vorher + teile[i].hoehe + 0.3 * em;
            inhalt = 0;
            ++zeilennr;
        }
        const double abstand = inhalt > 0 ? abstand_um("+", false) * em : 0;
        inhalt += teile[i].breite;
        zeile.haenge_an(std::move(teile[i]), abstand);
    }
    block.breite = std::max(block.breite, zeile.breite);
    block.setze(std::move(zeile), 0, y);
    return block;
}

struct Satz
{
    Kasten kasten;
    double px;
};

// Größte Schrift bis zur Grundgröße, bei der der Satz ins Bild passt. Neu setzen statt skalieren:
// Schrift und Striche bleiben scharf.
Satz setze_passend(const Knoten& baum, int zeilen)
{
    const double platz_b = formelbild_breite - 2 * rand_x, platz_h = formelbild_hoehe - 2 * rand_y;
    double px = grundgroesse;
    Kasten k = setze_umbrochen(baum, {px, px * 0.45}, zeilen);
    // Each round scales by the ratio of available to needed space. Gaps, strokes and minimum sizes
    // do not shrink in proportion, so one step may not be enough. After 12 rounds the last layout
    // is taken as it is.
    for (int versuch = 0; versuch < 12; ++versuch) {
        const double faktor = std::min(platz_b / k.breite, platz_h / (k.hoehe + k.tiefe));
        if (faktor >= 1 || px <= kleinste_groesse) break;
        // The cap of 0.97 and the rounding down force a real step even when the formula is barely
        // too large: a factor of 0.99 at 36 px leads to 34, a factor of 0.8 to 28.
        px = std::max<double>(kleinste_groesse, std::floor(px * std::min(faktor, 0.97)));
        k = setze_umbrochen(baum, {px, std::max<double>(px * 0.45, kleinste_groesse)}, zeilen);
    }
    return {std::move(k), px};
}

} // namespace

namespace {

// Eine Zeile, solange sie gut lesbar bleibt; sonst lange Summen umbrechen, wenn das größer wird.
// Unter dem Zeichenschloss.
Satz setze_ins_bild(const Knoten& baum)
{
    Satz satz = setze_passend(baum, 1);
    // More lines are tried only below 25.2 px, and three only if two already helped.
    for (int zeilen = 2; zeilen <= 3 && satz.px < grundgroesse * 0.7 && umbrechbar(baum); ++zeilen) {
        Satz umbrochen = setze_passend(baum, zeilen);
        // A break must gain at least 15 percent in size: a single line at 20 px is replaced only
        // from 23 px upwards.
        if (umbrochen.px < satz.px * 1.15) break;
        satz = std::move(umbrochen);
    }
    return satz;
}

// Centres the box. The origin is a baseline, hence the added hoehe; it is rounded to whole pixels
// to keep the offset on the pixel grid.
QPointF ursprung_im_bild(const Kasten& k)
{
    return {std::round((formelbild_breite - k.breite) / 2),
            std::round((formelbild_hoehe - k.hoehe - k.tiefe) / 2 + k.hoehe)};
}

// Bildkoordinaten (formelbild_breite x formelbild_hoehe) auf das Rechteck ziel.
void bilde_bild_ab(QPainter& p, const QRectF& ziel)
{
    // Translation must precede scaling, or the offset would be scaled too. The axes scale
    // separately, so proportions hold only if ziel has the aspect ratio of the formula image.
    p.translate(ziel.topLeft());
    p.scale(ziel.width() / formelbild_breite, ziel.height() / formelbild_hoehe);
}

void zeichne_hinweis(QPainter& p, const QString& zeile1, const QString& zeile2, const QColor& farbe);

} // namespace

QImage setze_formelbaum(const Knoten& baum)
{
    std::lock_guard lock(zeichenschloss());
    const Satz satz = setze_ins_bild(baum);
    const Kasten& k = satz.kasten;
    QImage& bild = leere_leinwand();
    QPainter p(&bild);
    p.setPen(Qt::black);
    zeichne(p, k, ursprung_im_bild(k));
    // The painter must finish first: a QImage copied while it is being painted on duplicates its
    // pixels, whereas afterwards the result shares them with the canvas until the next fill.
    p.end();
    return bild;
}

void zeichne_formelbaum(QPainter& p, const QRectF& ziel, const Knoten& baum)
{
    std::lock_guard lock(zeichenschloss());
    const Satz satz = setze_ins_bild(baum);
    // Saving keeps the caller's transformation, pen, brush and render hints intact. The layout is
    // the same as for the image, but no background is filled.
    p.save();
    bilde_bild_ab(p, ziel);
    p.setPen(Qt::black);
    zeichne(p, satz.kasten, ursprung_im_bild(satz.kasten), true);
    p.restore();
}

void richte_formelsatz_ein()
{
    // Was Formeln zeigen: Buchstaben, Ziffern, Zeichen, Umlaute, griechische Buchstaben und Rechenzeichen.
    static const QString zeichen = [] {
        QString z;
        for (char16_t c = 0x21; c < 0x7F; ++c)
            z += QChar(c);
        for (char16_t c = 0x391; c <= 0x3C9; ++c)
            if (c != 0x3A2) z += QChar(c);
        return z + QStringLiteral("äöüÄÖÜß°ûŷ…⁺⁻₃²³\u2212\u00B1\u2213\u00B7\u00D7\u2264\u2265\u2260\u2248"
                                  "\u2192\u21CC\u2032\u221E\u221A");
    }();
    std::lock_guard lock(zeichenschloss());
    // The canvas merely gives the glyphs a place to be rasterised; what is drawn here is wiped by
    // the next leere_leinwand.
    QPainter p(&leere_leinwand());
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // die Grundgröße und die Größen, die Hochzahlen, Indizes und Brüche in ihr annehmen; kleinere
    // Größen braucht nur eine lange Formel, und alle einzurichten kostete ein Vielfaches.
    const Stil grund{grundgroesse, grundgroesse * 0.45};
    // With 36 px and a minimum of 16.2 these are 36, 25 and 18 px for text and two levels of
    // scripts, 31 px for a nested fraction and 21 px for a script in it.
    for (const int px :
         {grund.pixel(), grund.skript().pixel(), grund.skript().skript().pixel(),
          grund.bruchteil().bruchteil().pixel(), grund.bruchteil().bruchteil().skript().pixel()}) {
        for (const bool kursiv : {false, true})
            zeichne_wort(p, schrift(px, kursiv), zeichen, QPointF(0, grundgroesse));
    }
    // Eine lange Formel probiert kleinere Größen durch: deren Schriften einrichten; gemessen wird in der
    // Grundgröße, gezeichnet nur in der einen Größe, die passt.
    for (int px = kleinste_groesse; px < grundgroesse; ++px)
        for (const bool kursiv : {false, true}) {
            static_cast<void>(schrift(px, kursiv));
            static_cast<void>(in_groesse(grundschrift(kursiv), px));
        }
}

Wortform forme_wort(const QString& wort, bool kursiv, bool mit_textsatz)
{
    std::lock_guard lock(zeichenschloss());
    // The result refers to the table in forme, so glyphs and positions are copied while the lock
    // is held. They are in the base size, unscaled.
    const Formung& f = forme(wort, kursiv, mit_textsatz);
    Wortform w{{}, f.vorschub};
    for (const QGlyphRun& lauf : f.laeufe)
        for (qsizetype i = 0; i < lauf.glyphIndexes().size(); ++i)
            w.glyphen.emplace_back(lauf.glyphIndexes()[i], lauf.positions()[i]);
    return w;
}

QImage zeichne_hinweisbild(const QString& zeile1, const QString& zeile2, const QColor& farbe)
{
    std::lock_guard lock(zeichenschloss());
    // Uses an image of its own, so the formula canvas and any result still sharing it stay as they
    // are.
    QImage bild = leeres_bild();
    QPainter p(&bild);
    zeichne_hinweis(p, zeile1, zeile2, farbe);
    return bild;
}

void zeichne_hinweisbild(QPainter& p, const QRectF& ziel, const QString& zeile1, const QString& zeile2,
                         const QColor& farbe)
{
    std::lock_guard lock(zeichenschloss());
    p.save();
    bilde_bild_ab(p, ziel);
    zeichne_hinweis(p, zeile1, zeile2, farbe);
    p.restore();
}

namespace {

void zeichne_hinweis(QPainter& p, const QString& zeile1, const QString& zeile2, const QColor& farbe)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(farbe, 2, Qt::DashLine));
    // Inset by 3, so the frame's 2 px stroke covers 2 to 4 and is not cut off at the image edge.
    p.drawRect(QRectF(3, 3, formelbild_breite - 6, formelbild_hoehe - 6));
    QFont gross(QStringLiteral("DejaVu Sans"));
    gross.setPixelSize(24);
    gross.setBold(true);
    QFont klein(QStringLiteral("DejaVu Sans"));
    klein.setPixelSize(13);
    const QRectF innen(14, 10, formelbild_breite - 28, formelbild_hoehe - 20);
    p.setPen(farbe);
    p.setFont(gross);
    // A single line is centred in the whole area; with a second one, the first rests on the middle
    // of the image and the second starts 8 px below it.
    const int b1 = zeile2.isEmpty() ? Qt::AlignCenter : Qt::AlignHCenter | Qt::AlignBottom;
    p.drawText(zeile2.isEmpty() ? innen
                                : QRectF(innen.left(), innen.top(), innen.width(), innen.height() / 2),
               b1 | Qt::TextSingleLine, zeile1);
    if (!zeile2.isEmpty()) {
        p.setFont(klein);
        p.setPen(farbe.darker(130));
        // The height is reduced by the same 8 px, so the wrapped text area ends exactly at the
        // lower edge of innen.
        p.drawText(QRectF(innen.left(), innen.center().y() + 8, innen.width(), innen.height() / 2 - 8),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, zeile2);
    }
}

} // namespace
