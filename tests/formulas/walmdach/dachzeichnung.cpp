/*
 * Reads a roof drawing from SVG and measures in it what its labels name, so a test can compare the
 * drawing with calculated values. Reading yields lines, arcs, closed outlines and labels; the
 * model then splits these into views, finds the dimension lines, scales the axes by the given
 * quantities and locates the ridge in the plan. A measurement starts from a label, looks for the
 * line, dimension line or arc it belongs to and converts that to roof coordinates. The steps build
 * on each other, so their order is fixed. Trouble is reported as a test failure rather than
 * thrown.
 */
#include "tests/formulas/walmdach/dachzeichnung.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace {

using Punkt = Zeichnungspunkt;

// The whole text must be a number. Empty text reports a failure and returns NaN; for "12px" the
// failure is reported too, but the 12 already read is returned. from_chars does not depend on the
// locale, so the decimal point is always a point.
double zahl(const std::string& text)
{
    double w = std::numeric_limits<double>::quiet_NaN();
    const auto [bis, fehler] = std::from_chars(text.data(), text.data() + text.size(), w);
    if (fehler != std::errc() || bis != text.data() + text.size()) ADD_FAILURE() << "keine Zahl: " << text;
    return w;
}

// A missing attribute arrives as empty text and is therefore reported as a failure, with NaN as
// value.
double zahl(const QXmlStreamAttributes& a, const char* name)
{
    return zahl(a.value(QLatin1String(name)).toString().toStdString());
}

double abstand(Punkt p, Punkt q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

// Distance to the stretch from a to b, not to the endless line. The clamp holds the foot of the
// perpendicular between the ends: for (0,0) to (10,0) and the point (13,4) it moves from 1.3 to 1,
// and the distance is 5. A stretch without length counts as the point a.
double abstand(Punkt p, Punkt a, Punkt b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
    return abstand(p, {a.x + t * dx, a.y + t * dy});
}

// The path data of the drawings: absolute M, L, A and Z only.
void lies_pfad(const std::string& d, double breite, bool gestrichelt, Zeichnungsinhalt& z)
{
    // The path is first cut into words: a command letter is a word of its own, blanks and commas
    // separate, so "M10,20L30,40Z" becomes M, 10, 20, L, 30, 40, Z. Empty words from doubled
    // separators are erased afterwards. The letter e is not among the refused commands, which
    // leaves exponents inside their numbers.
    std::vector<std::string> woerter(1);
    for (const char c : d) {
        if (std::string("MLAZ").find(c) != std::string::npos) {
            woerter.push_back(std::string(1, c));
            woerter.emplace_back();
        } else if (c == ',' || c == ' ') {
            woerter.emplace_back();
        } else if (std::string("mlazHVCSQTRhvcsqtr").find(c) != std::string::npos) {
            ADD_FAILURE() << "Pfadbefehl " << c << " wird nicht gelesen: " << d;
            return;
        } else {
            woerter.back() += c;
        }
    }
    std::erase(woerter, std::string());
    std::vector<Punkt> zug;
    // Turns the collected points into lines, one fewer than there are points. A closed outline
    // gets the line back to the start as well and is stored as a list of corners, so four corners
    // give four lines, all marked as outline.
    const auto schliesse_zug = [&](bool umriss) {
        for (std::size_t i = 1; i < zug.size(); ++i)
            z.linien.push_back({zug[i - 1], zug[i], breite, gestrichelt, umriss});
        if (umriss) {
            z.linien.push_back({zug.back(), zug.front(), breite, gestrichelt, true});
            z.umrisse.push_back(zug);
        }
        zug.clear();
    };
    // The loop has no step of its own; i advances with each word taken, here for the command and
    // in lies for its numbers.
    for (std::size_t i = 0; i < woerter.size();) {
        const std::string befehl = woerter[i++];
        const auto lies = [&](std::size_t n) {
            std::vector<double> w;
            for (std::size_t k = 0; k < n && i < woerter.size(); ++k)
                w.push_back(zahl(woerter[i++]));
            if (w.size() != n) ADD_FAILURE() << "Pfad zu kurz: " << d;
            // Filling up with zeros keeps the fixed indexes below valid when the path ends too
            // early; the failure has been reported by then.
            w.resize(n);
            return w;
        };
        if (befehl == "M") {
            schliesse_zug(false);
            const auto w = lies(2);
            zug.push_back({w[0], w[1]});
        } else if (befehl == "L") {
            // One L takes exactly one point. A further pair without its own L would be taken for a
            // command and reported.
            const auto w = lies(2);
            zug.push_back({w[0], w[1]});
        } else if (befehl == "A") {
            // Of the seven values of an arc the first radius and the end point are used, so the
            // arcs are taken to be circular.
            const auto w = lies(7);
            if (zug.empty()) {
                ADD_FAILURE() << "Bogen ohne Anfang: " << d;
                return;
            }
            z.boegen.push_back({zug.back(), {w[5], w[6]}, w[0]});
            zug = {{w[5], w[6]}};
        } else if (befehl == "Z") {
            schliesse_zug(true);
        } else {
            ADD_FAILURE() << "unerwartet im Pfad: " << befehl << " in " << d;
            return;
        }
    }
    schliesse_zug(false);
}

// As read from the SVG: x is the left end, y the baseline, and y grows downwards.
struct Text
{
    double x = 0, y = 0, groesse = 0;
    std::string inhalt;
};

// A smaller text that starts within the letter before it and sits lower is that letter's index.
std::vector<Zeichnungsname> fasse_namen(const std::vector<Text>& texte)
{
    std::vector<Zeichnungsname> namen;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        // An index is looked for only in the text directly after the letter, so the drawing has to
        // write the two one after the other. With size 20 at x = 100, a text of size 14 at x = 112
        // and slightly lower is joined; one at x = 125 stays a name of its own.
        const Text& t = texte[i];
        const Text* index = nullptr;
        if (i + 1 < texte.size()) {
            const Text& n = texte[i + 1];
            if (n.groesse < t.groesse && n.x > t.x && n.x <= t.x + t.groesse && n.y > t.y) index = &n;
        }
        const double zeichen = static_cast<double>(t.inhalt.size());
        // The width is estimated from the font size, as the SVG does not give it. The result is
        // only needed as the label's centre for finding the nearest line: an A at (100, 50) of
        // size 20 reaches to x = 114 and up to y = 35.6, so its centre is (107, 42.8).
        const double rechts =
            index ? index->x + 0.6 * index->groesse * static_cast<double>(index->inhalt.size())
                  : t.x + 0.7 * t.groesse * zeichen;
        const double oben = t.y - 0.72 * t.groesse, unten = index ? index->y : t.y;
        namen.push_back({t.inhalt + (index ? index->inhalt : ""), {(t.x + rechts) / 2, (oben + unten) / 2}});
        if (index) ++i;
    }
    return namen;
}

constexpr double duenn = 1.0; // dimension lines and their ticks
constexpr double kurz = 12;   // longest tick

// Dashed strokes and outline edges never count as dimension lines, however thin they are.
bool ist_duenn(const Zeichnungslinie& l)
{
    return l.breite <= duenn + 1e-9 && !l.gestrichelt && !l.umriss;
}

double laenge(const Zeichnungslinie& l)
{
    return abstand(l.a, l.b);
}

bool waagrecht(const Zeichnungslinie& l)
{
    return std::abs(l.a.y - l.b.y) < 0.5;
}

bool senkrecht(const Zeichnungslinie& l)
{
    return std::abs(l.a.x - l.b.x) < 0.5;
}

// A dimension line: collinear thin strokes (a gap may hold its label) with the ticks across it.
struct Masslinie
{
    bool waagrecht = true;
    // lage is the coordinate that stays the same along the line; von and bis are its ends in the
    // other direction, von being the smaller. The ticks in marken are sorted and use that
    // direction too.
    double lage = 0, von = 0, bis = 0;
    std::vector<double> marken;

    // These three convert between points and positions along the line, so the code that uses them
    // need not distinguish horizontal from vertical.
    double laengs(Punkt p) const { return waagrecht ? p.x : p.y; }
    double quer(Punkt p) const { return waagrecht ? p.y : p.x; }
    Punkt punkt(double s) const { return waagrecht ? Punkt{s, lage} : Punkt{lage, s}; }
};

struct Intervall
{
    double a = 0, b = 0;
};

// Piecewise linear from the drawing's coordinate to the roof's, along one axis.
class Achse
{
  public:
    void setze(double p, double w) { punkte_.emplace_back(p, w); }
    // Tells whether a coordinate already has a value. The tolerance of 0.01 lets neighbouring
    // dimensions that share a tick meet despite rounding.
    std::optional<double> bei(double p) const
    {
        for (const auto& [q, w] : punkte_)
            if (std::abs(q - p) < 0.01) return w;
        return std::nullopt;
    }
    // Interpolates between the two neighbouring points and continues the outer pieces beyond the
    // ends. With 100→0, 200→5 and 300→15 the coordinate 250 gives 10, 320 gives 17 and 80 gives
    // -1. Fewer than two points set no scale: failure and NaN.
    double operator()(double p) const
    {
        std::vector<std::pair<double, double>> s = punkte_;
        std::sort(s.begin(), s.end());
        if (s.size() < 2) {
            ADD_FAILURE() << "Achse ohne Maßstab";
            return std::numeric_limits<double>::quiet_NaN();
        }
        std::size_t k = 1;
        while (k + 1 < s.size() && p > s[k].first)
            ++k;
        const auto [p0, w0] = s[k - 1];
        const auto [p1, w1] = s[k];
        return w0 + (p - p0) * (w1 - w0) / (p1 - p0);
    }

  private:
    std::vector<std::pair<double, double>> punkte_;
};

// What a label refers to. When mass is set, strecke holds the stretch and linie is null; otherwise
// linie is set. The pointers lead into the view and the drawing's data, which must stay in place
// meanwhile.
struct Ziel
{
    const Masslinie* mass = nullptr;
    Intervall strecke;                      // on the dimension line
    const Zeichnungslinie* linie = nullptr; // otherwise the line named
};

double grad(double bogen)
{
    return bogen * 180.0 / std::numbers::pi;
}

// One view of the drawing: the plan (its outline a rectangle) or the cross section.
struct Teil
{
    bool grundriss = false;
    std::vector<Punkt> ecken;
    double links = 0, rechts = 0;
    std::vector<const Zeichnungslinie*> linien; // what a label can name besides dimension lines
    std::vector<const Zeichnungslinie*> alle;
    std::vector<const Zeichnungsbogen*> boegen;
    std::vector<Masslinie> masse;
    std::vector<const Zeichnungsname*> namen;
    Achse x, y;
    // plan: the roof's extent and ridge, in roof coordinates
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0, ua = 0, ub = 0, vr = 0;

    // Looks at x alone, since the views are told apart by their horizontal extent; inside that
    // extent the distance is zero.
    double entfernung(double px) const { return px < links ? links - px : px > rechts ? px - rechts : 0.0; }
};

} // namespace

// Takes in path and text elements and passes over all others. Transformations are not applied, so
// coordinates must be written as they finally appear. After an XML error the content read so far
// is returned along with the failure.
Zeichnungsinhalt lies_zeichnungsinhalt(std::string_view svg)
{
    Zeichnungsinhalt z;
    std::vector<Text> texte;
    QXmlStreamReader x(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = x.attributes();
        if (x.name() == QLatin1String("path")) {
            lies_pfad(a.value(QLatin1String("d")).toString().toStdString(), zahl(a, "stroke-width"),
                      a.hasAttribute(QLatin1String("stroke-dasharray")), z);
        } else if (x.name() == QLatin1String("text")) {
            Text t{zahl(a, "x"), zahl(a, "y"), zahl(a, "font-size"), {}};
            // readElementText moves the reader past the element's end, so the attributes are
            // copied into the text before it is called. A nested element inside the text is an
            // error to it and surfaces in the check after the loop.
            t.inhalt = x.readElementText().toStdString();
            texte.push_back(t);
        }
    }
    if (x.hasError()) ADD_FAILURE() << "SVG nicht lesbar: " << x.errorString().toStdString();
    z.namen = fasse_namen(texte);
    return z;
}

// The views keep pointers into inhalt, so inhalt has to be complete before baue_teile and must not
// change afterwards.
struct Dachmodell::Daten
{
    Zeichnungsinhalt inhalt;
    std::map<std::string, double> gegeben;
    std::vector<Teil> teile;

    // Gives the view nearest to px, the earlier one on a tie. At least one view must exist.
    Teil& teil_bei(double px)
    {
        Teil* t = &teile.front();
        for (Teil& k : teile)
            if (k.entfernung(px) < t->entfernung(px)) t = &k;
        return *t;
    }

    // Finds what lies nearest to a label's centre. At equal distance a roof line wins over a
    // dimension line.
    static Ziel ziel(const Teil& t, Punkt p)
    {
        Ziel z;
        double best = std::numeric_limits<double>::infinity();
        for (const Zeichnungslinie* l : t.linien) {
            const double d = abstand(p, l->a, l->b);
            if (d < best) {
                best = d;
                z = Ziel{nullptr, {}, l};
            }
        }
        for (const Masslinie& m : t.masse) {
            const double d = abstand(p, m.punkt(m.von), m.punkt(m.bis));
            if (d >= best) continue;
            best = d;
            // Beside the line's end a label names all of it; within, the stretch between its ticks.
            const double s = m.laengs(p);
            // Suppose the ticks are at 100, 160 and 300. A label at 200 names the stretch from the
            // last tick before it to the first one after it, 160 to 300; a label at 95, beside the
            // end, names the whole from 100 to 300.
            Intervall iv{m.marken.front(), m.marken.back()};
            if (s > m.von + 1 && s < m.bis - 1) {
                for (const double k : m.marken)
                    if (k <= s) iv.a = k;
                for (auto k = m.marken.rbegin(); k != m.marken.rend(); ++k)
                    if (*k >= s) iv.b = *k;
            }
            z = Ziel{&m, iv, nullptr};
        }
        return z;
    }

    void baue_teile()
    {
        for (const auto& u : inhalt.umrisse) {
            Teil t;
            // The number of corners decides the kind of view: four make it the plan. The path must
            // therefore not repeat its first point before Z, which would count as a fifth corner.
            t.grundriss = u.size() == 4;
            t.ecken = u;
            t.links = std::min_element(u.begin(), u.end(), [](Punkt a, Punkt b) { return a.x < b.x; })->x;
            t.rechts = std::max_element(u.begin(), u.end(), [](Punkt a, Punkt b) { return a.x < b.x; })->x;
            teile.push_back(t);
        }
        if (teile.empty()) {
            ADD_FAILURE() << "Zeichnung ohne Umriss";
            return;
        }
        // Starts only when all views exist, as each line goes to the view nearest to its middle.
        // The plan's outline edges are kept out of the lines a label can name; in the cross
        // section they remain nameable.
        for (const Zeichnungslinie& l : inhalt.linien) {
            Teil& t = teil_bei((l.a.x + l.b.x) / 2);
            t.alle.push_back(&l);
            if (!ist_duenn(l) && !(t.grundriss && l.umriss)) t.linien.push_back(&l);
        }
        for (const Zeichnungsbogen& b : inhalt.boegen)
            teil_bei((b.von.x + b.bis.x) / 2).boegen.push_back(&b);
        for (const Zeichnungsname& n : inhalt.namen)
            teil_bei(n.mitte.x).namen.push_back(&n);
        // Comes last because a dimension line's ticks may stand anywhere in the drawing, before or
        // after the line itself.
        for (Teil& t : teile)
            baue_masse(t);
    }

    static void baue_masse(Teil& t)
    {
        // First pass: long thin strokes parallel to an axis. Strokes of one direction at the same
        // height or side, within 0.5, are merged, so 100 to 140 and 180 to 220 become one line
        // from 100 to 220 with the label in the gap.
        for (const Zeichnungslinie* l : t.alle) {
            if (!ist_duenn(*l) || laenge(*l) <= kurz || !(waagrecht(*l) || senkrecht(*l))) continue;
            Masslinie m;
            m.waagrecht = waagrecht(*l);
            m.lage = m.quer(l->a);
            m.von = std::min(m.laengs(l->a), m.laengs(l->b));
            m.bis = std::max(m.laengs(l->a), m.laengs(l->b));
            auto gleich = std::find_if(t.masse.begin(), t.masse.end(), [&](const Masslinie& k) {
                return k.waagrecht == m.waagrecht && std::abs(k.lage - m.lage) < 0.5;
            });
            if (gleich == t.masse.end()) {
                t.masse.push_back(m);
            } else {
                gleich->von = std::min(gleich->von, m.von);
                gleich->bis = std::max(gleich->bis, m.bis);
            }
        }
        // The ticks are collected in a second pass, since a tick in or beyond a gap can be
        // assigned only once the merged ends are known. A tick must stand across the line, with
        // its middle less than 6 beside it and not more than 1 past its ends.
        for (Masslinie& m : t.masse) {
            for (const Zeichnungslinie* l : t.alle) {
                if (!ist_duenn(*l) || laenge(*l) > kurz || (m.waagrecht ? !senkrecht(*l) : !waagrecht(*l)))
                    continue;
                const Punkt mitte{(l->a.x + l->b.x) / 2, (l->a.y + l->b.y) / 2};
                const double s = m.laengs(mitte);
                if (std::abs(m.quer(mitte) - m.lage) < 6 && s > m.von - 1 && s < m.bis + 1)
                    m.marken.push_back(s);
            }
            std::sort(m.marken.begin(), m.marken.end());
            if (m.marken.size() < 2) ADD_FAILURE() << "Maßlinie bei " << m.lage << " ohne zwei Marken";
            // With the ends as a substitute marken is never empty, which ziel relies on when it
            // takes the first and last tick.
            if (m.marken.empty()) m.marken = {m.von, m.bis};
        }
    }

    // The given quantities fix the axes: each along its dimension line, in the cross section also a named
    // line parallel to an axis; chained from the smallest coordinate on.
    void baue_achsen(Teil& t)
    {
        std::vector<std::pair<Intervall, double>> xs, ys;
        for (const Zeichnungsname* n : t.namen) {
            const auto g = gegeben.find(n->name);
            // Names without a given value are what the tests want measured; they add nothing to
            // the scale.
            if (g == gegeben.end()) continue;
            const Ziel z = ziel(t, n->mitte);
            if (z.mass) {
                (z.mass->waagrecht ? xs : ys).push_back({z.strecke, g->second});
            } else if (!t.grundriss && waagrecht(*z.linie)) {
                xs.push_back({{std::min(z.linie->a.x, z.linie->b.x), std::max(z.linie->a.x, z.linie->b.x)},
                              g->second});
            } else if (!t.grundriss && senkrecht(*z.linie)) {
                ys.push_back({{std::min(z.linie->a.y, z.linie->b.y), std::max(z.linie->a.y, z.linie->b.y)},
                              g->second});
            }
        }
        kette(t.x, xs);
        kette(t.y, ys);
    }

    // The smallest coordinate becomes 0, and each stretch with one known end fixes its other end.
    // From 100 to 200 = 5 and 200 to 300 = 10 follow 0, 5 and 15. The stretches may come in any
    // order, so passes repeat until one fixes nothing new. Without stretches the axis stays empty,
    // which is reported only when it is used.
    static void kette(Achse& achse, const std::vector<std::pair<Intervall, double>>& stuecke)
    {
        if (stuecke.empty()) return;
        double anfang = stuecke.front().first.a;
        for (const auto& [iv, w] : stuecke)
            anfang = std::min(anfang, iv.a);
        achse.setze(anfang, 0);
        for (bool weiter = true; weiter;) {
            weiter = false;
            for (const auto& [iv, w] : stuecke) {
                // If both ends are known already, the stretch adds no point; this also ends the
                // repetition.
                const auto a = achse.bei(iv.a), b = achse.bei(iv.b);
                if (a && !b) achse.setze(iv.b, *a + w);
                if (b && !a) achse.setze(iv.a, *b - w);
                weiter = weiter || (a.has_value() != b.has_value());
            }
        }
        for (const auto& [iv, w] : stuecke)
            if (!achse.bei(iv.a)) ADD_FAILURE() << "Maßkette hängt nicht zusammen bei " << iv.a;
    }

    // The ridge is the plan's solid roof line that reaches no corner of the outline.
    void baue_dach(Teil& t)
    {
        // Needs the axes finished, because the outline and the ridge are stored in roof
        // coordinates. Hips drop out as they touch a corner, dashed lines by their style. If no
        // horizontal ridge is found, the roof's coordinates stay at zero.
        const Zeichnungslinie* first = nullptr;
        for (const Zeichnungslinie* l : t.linien) {
            const auto an_ecke = [&](Punkt p) {
                return std::any_of(t.ecken.begin(), t.ecken.end(),
                                   [&](Punkt e) { return abstand(p, e) < 1; });
            };
            if (!l->gestrichelt && !l->umriss && !an_ecke(l->a) && !an_ecke(l->b)) first = l;
        }
        if (!first || !waagrecht(*first)) {
            ADD_FAILURE() << "Grundriss ohne waagrechten First";
            return;
        }
        const auto [xl, xr] =
            std::minmax_element(t.ecken.begin(), t.ecken.end(), [](Punkt a, Punkt b) { return a.x < b.x; });
        const auto [yo, yu] =
            std::minmax_element(t.ecken.begin(), t.ecken.end(), [](Punkt a, Punkt b) { return a.y < b.y; });
        t.u0 = t.x(xl->x);
        t.u1 = t.x(xr->x);
        t.v0 = t.y(yo->y);
        t.v1 = t.y(yu->y);
        t.ua = t.x(std::min(first->a.x, first->b.x));
        t.ub = t.x(std::max(first->a.x, first->b.x));
        t.vr = t.y(first->a.y);
    }

    // The plan shows no heights, so H must be among the given quantities; without it the failure
    // is reported and 0 is used.
    double hoehe() const
    {
        const auto h = gegeben.find("H");
        if (h == gegeben.end()) ADD_FAILURE() << "ohne H hat der Grundriss keine Höhe";
        return h == gegeben.end() ? 0.0 : h->second;
    }

    // Each face rises from its eave to the ridge; a point lies on the face that is lowest there.
    struct Flaeche
    {
        // anteil is the share of the full height reached at the point, 0 at the eave and 1 at the
        // ridge; tiefe is the horizontal distance from that face's eave to the ridge.
        double anteil, tiefe;
    };
    Flaeche flaeche(const Teil& t, double u, double v) const
    {
        // Take a roof of 12 by 8 with its ridge from u = 3 to u = 9 at v = 4. At (1.5, 3) the
        // shares are 0.75, 1.25, 0.5 and 3.5; the smallest, 0.5, belongs to the end face with
        // depth 3. The ridge must end inside the outline, or a divisor becomes zero.
        const Flaeche f[] = {{(v - t.v0) / (t.vr - t.v0), t.vr - t.v0},
                             {(t.v1 - v) / (t.v1 - t.vr), t.v1 - t.vr},
                             {(u - t.u0) / (t.ua - t.u0), t.ua - t.u0},
                             {(t.u1 - u) / (t.u1 - t.ub), t.u1 - t.ub}};
        return *std::min_element(std::begin(f), std::end(f),
                                 [](const Flaeche& a, const Flaeche& b) { return a.anteil < b.anteil; });
    }

    // A point has two coordinates in the cross section and three in the plan, where the height is
    // added from the face beneath it. The clamp keeps points on or just outside the outline from
    // getting a height below the eave.
    std::vector<double> auf_dach(const Teil& t, Punkt p) const
    {
        const double u = t.x(p.x), v = t.y(p.y);
        if (!t.grundriss) return {u, v};
        return {u, v, hoehe() * std::clamp(flaeche(t, u, v).anteil, 0.0, 1.0)};
    }

    // Gives true lengths even for sloping lines that the plan shows shortened: a hip that runs 3
    // along, 4 across and rises by H = 12 measures 13.
    double strecke(const Teil& t, Punkt a, Punkt b) const
    {
        const auto p = auf_dach(t, a), q = auf_dach(t, b);
        double s = 0;
        for (std::size_t i = 0; i < p.size(); ++i)
            s += (p[i] - q[i]) * (p[i] - q[i]);
        return std::sqrt(s);
    }

    // On a dimension line the length is the difference along one axis, without any height.
    // Otherwise the named line is measured on the roof.
    double laenge_von(const Teil& t, const Zeichnungsname& n) const
    {
        const Ziel z = ziel(t, n.mitte);
        if (z.mass) {
            const Achse& achse = z.mass->waagrecht ? t.x : t.y;
            return std::abs(achse(z.strecke.b) - achse(z.strecke.a));
        }
        return strecke(t, z.linie->a, z.linie->b);
    }

    // Of the lines through the vertex, the one that leaves it towards p; its far end.
    static Punkt ende_richtung(const Teil& t, Punkt ecke, Punkt p)
    {
        Punkt ende = p;
        // A cosine is at least -1, so the first line at the vertex is accepted in any case. If
        // none starts there, p itself is returned.
        double best = -2;
        for (const Zeichnungslinie* l : t.linien) {
            for (const auto& [an, weg] : {std::pair{l->a, l->b}, std::pair{l->b, l->a}}) {
                if (abstand(an, ecke) > 1) continue;
                const double c = ((weg.x - an.x) * (p.x - ecke.x) + (weg.y - an.y) * (p.y - ecke.y)) /
                                 (abstand(weg, an) * abstand(p, ecke));
                if (c > best) {
                    best = c;
                    ende = weg;
                }
            }
        }
        return ende;
    }

    // A view without arcs takes the slope of the face under the label: with H = 4 and a depth of 4
    // it is 45 degrees.
    double winkel_von(const Teil& t, const Zeichnungsname& n) const
    {
        if (t.boegen.empty()) {
            const Flaeche f = flaeche(t, t.x(n.mitte.x), t.y(n.mitte.y));
            return grad(std::atan2(hoehe(), f.tiefe));
        }
        const Zeichnungsbogen* bogen = t.boegen.front();
        std::optional<Punkt> ecke;
        double best = std::numeric_limits<double>::infinity();
        for (const Zeichnungsbogen* b : t.boegen) {
            for (const Zeichnungslinie* l : t.linien) {
                for (const Punkt e : {l->a, l->b}) {
                    // A line's end can be the arc's vertex if both ends of the arc lie one radius
                    // away from it, give or take 1.5. Several arcs and ends may fit, so the one
                    // whose arc runs nearest to the label wins.
                    if (std::abs(abstand(e, b->von) - b->radius) > 1.5 ||
                        std::abs(abstand(e, b->bis) - b->radius) > 1.5)
                        continue;
                    // the arc's middle: halfway between its ends, pushed out onto the circle
                    const double mx = (b->von.x + b->bis.x) / 2 - e.x, my = (b->von.y + b->bis.y) / 2 - e.y;
                    const double r = std::hypot(mx, my);
                    const Punkt mitte{e.x + mx * b->radius / r, e.y + my * b->radius / r};
                    if (abstand(n.mitte, mitte) < best) {
                        best = abstand(n.mitte, mitte);
                        bogen = b;
                        ecke = e;
                    }
                }
            }
        }
        if (!ecke) {
            ADD_FAILURE() << "kein Bogen mit Scheitel für " << n.name;
            return std::numeric_limits<double>::quiet_NaN();
        }
        // The angle is formed in roof coordinates, as the two axes may be scaled differently and
        // the angle on paper would then be wrong. The arc's ends merely select the legs; the legs'
        // far ends are measured.
        const auto s = auf_dach(t, *ecke), a = auf_dach(t, ende_richtung(t, *ecke, bogen->von)),
                   b = auf_dach(t, ende_richtung(t, *ecke, bogen->bis));
        const double ax = a[0] - s[0], ay = a[1] - s[1], bx = b[0] - s[0], by = b[1] - s[1];
        // The absolute cross product makes the order of the legs irrelevant and the result lies
        // between 0 and 180 degrees. Legs (4,0) and (4,4) give 16 and 16, hence 45.
        return grad(std::atan2(std::abs(ax * by - ay * bx), ax * bx + ay * by));
    }

    // A name may appear in several views or repeatedly in one, so each occurrence is measured on
    // its own, in the order of views. A name that is absent yields an empty list and no failure;
    // the caller has to check for it.
    std::vector<double> je_name(const std::string& name,
                                double (Daten::*messe)(const Teil&, const Zeichnungsname&) const) const
    {
        std::vector<double> werte;
        for (const Teil& t : teile)
            for (const Zeichnungsname* n : t.namen)
                if (n->name == name) werte.push_back((this->*messe)(t, *n));
        return werte;
    }
};

Dachmodell::Dachmodell(const Zeichnungsinhalt& inhalt, const std::map<std::string, double>& gegeben)
    : d_(std::make_unique<Daten>())
{
    // The drawing is copied first, so the views point into the model's own data and the caller's
    // copy may go. Axes then come before the roof, which is read through them.
    d_->inhalt = inhalt;
    d_->gegeben = gegeben;
    d_->baue_teile();
    for (Teil& t : d_->teile) {
        d_->baue_achsen(t);
        if (t.grundriss) d_->baue_dach(t);
    }
}

// Defined here because the unique_ptr can delete Daten only where that type is complete.
Dachmodell::~Dachmodell() = default;

std::vector<double> Dachmodell::miss_laenge(const std::string& name) const
{
    return d_->je_name(name, &Daten::laenge_von);
}

std::vector<double> Dachmodell::miss_winkel(const std::string& name) const
{
    return d_->je_name(name, &Daten::winkel_von);
}

// The reference is valid as long as the model lives.
const std::vector<Zeichnungsname>& Dachmodell::namen() const
{
    return d_->inhalt.namen;
}
