// The printed page of every option of the catalogue, laid out on A4 and Letter as the print button prints
// it: it holds exactly the rows the window shows, no two texts overlap (a caption never runs into its
// value, a Greek letter never into its caption), no text crosses a rule or the frame, every text stays on
// the printable area and every row inside the frame, a Greek letter stands on its caption's baseline,
// a value whose caption fits its column keeps the column, and every row stands at its place on the page,
// apart from the rows and rules around it. The places are checked on the paper too, read back from the PDF,
// and the picture, on the page and on the paper, is the formula of the option shown.
#include "app/form1_zalvano.h"
#include "pictures/bildbibliotheken.h"
#include "selection/formelkatalog.h"
#include "tests/app/listenteile.h"
#include "tests/driver/treiber.h"
#include "tests/gemeinsam/pdfwoerter.h"
#include "wclass/qt/wmaler_qt.h"
#include "wclass/wdialoge.h"

#include <QImage>
#include <QPicture>
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

// The widest value a box can show: the lowest fixed-point result with four decimals.
const std::string breitester_wert = "-14294967295,0000";

bool ueberlappen(const WDruckplatz& a, const WDruckplatz& b)
{
    return a.links < b.links + b.breite && b.links < a.links + a.breite && a.oben < b.oben + b.hoehe &&
           b.oben < a.oben + a.hoehe;
}

std::string beschreibe(const WDruckplatz& p)
{
    char ort[64];
    std::snprintf(ort, sizeof ort, " [%.0f..%.0f x %.0f..%.0f]", p.links, p.links + p.breite, p.oben,
                  p.oben + p.hoehe);
    return "\"" + p.text + "\"" + ort;
}

// Whether a text's box is cut by a horizontal line at y from x1 to x2, or by a vertical one at x.
bool kreuzt_waagerecht(const WDruckplatz& p, double y, double x1, double x2)
{
    return p.oben < y && y < p.oben + p.hoehe && p.links < std::max(x1, x2) &&
           std::min(x1, x2) < p.links + p.breite;
}
bool kreuzt_senkrecht(const WDruckplatz& p, double x, double y1, double y2)
{
    return p.links < x && x < p.links + p.breite && p.oben < std::max(y1, y2) &&
           std::min(y1, y2) < p.oben + p.hoehe;
}

// Where the window's rows stand on the page, in percent of the printable height, as the page is laid out:
// the parameter rows in the window's order from 43 %, 3 % apart, below the heading "Parameter" and above
// the rule at 67 %; the result row (8) at 73 %, below the heading "Ergebnis" and above the double rule at
// 76 %. Each is the top of the row's first line of caption and value.
double zeilenplatz(int fensterzeile)
{
    return fensterzeile <= 7 ? 43.0 + 3.0 * (fensterzeile - 1) : 73.0;
}

// A row's place and where it landed, top down, in the unit of the page that is checked.
struct Zeilenlage
{
    int fensterzeile = 0;
    double platz = 0;                                       // where the top of its first line belongs
    double oben = std::numeric_limits<double>::quiet_NaN(); // that top as printed (caption and value)
    double kopf = std::numeric_limits<double>::infinity(), fuss = -kopf; // all its texts, a letter included
};

// What of the page a row keeps clear of: a rule, an edge of the frame, a heading.
struct Hindernis
{
    std::string name;
    double oben, unten;
};

std::string zeilenname(int fensterzeile)
{
    return fensterzeile <= 7 ? "Zeile " + std::to_string(fensterzeile) : "Ergebniszeile";
}

// A share of the page as the layout gives it ("76.4"), written without the process locale.
std::string prozent(double p)
{
    char puffer[32];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, p);
    return std::string(puffer, fehler == std::errc() ? ende : puffer);
}

// A distance in whole percent of a line, so that a report reads the same in every locale.
std::string in_zeilen(double abstand, double zeilenhoehe)
{
    return std::to_string(std::lround(100 * abstand / zeilenhoehe)) + " % einer Zeile";
}

// Each row stands at its place. Only where a row above it grew does it stand lower, and then directly
// below what stands above it; only where it would reach into what stands below it does it stand higher,
// and then directly above that ("directly": at most half a line). Rows keep the window's order, and at
// least an eighth of a line stays free between two rows and between a row and the page's rules, frame
// edges and texts.
std::string pruefe_lagen(const std::vector<Zeilenlage>& zeilen, const std::vector<Hindernis>& hindernisse,
                         double zeilenhoehe)
{
    const double luecke = zeilenhoehe / 8, direkt = zeilenhoehe / 2, genau = zeilenhoehe / 100;
    std::string befund;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const Zeilenlage& z = zeilen[i];
        const std::string name = zeilenname(z.fensterzeile);
        if (i + 1 < zeilen.size() && zeilen[i + 1].kopf < z.fuss + luecke)
            befund += name + " und " + zeilenname(zeilen[i + 1].fensterzeile) +
                      " rücken zusammen: " + in_zeilen(zeilen[i + 1].kopf - z.fuss, zeilenhoehe) +
                      " dazwischen\n";
        for (const Hindernis& h : hindernisse)
            if (h.unten + luecke > z.kopf && z.fuss + luecke > h.oben)
                befund += name + " zu nah an " + h.name + "\n";
        // The nearest edge of what stands above and below the row: the page's things and the other rows.
        std::vector<Hindernis> umgebung = hindernisse;
        for (std::size_t j = 0; j < zeilen.size(); ++j)
            if (j != i)
                umgebung.push_back({zeilenname(zeilen[j].fensterzeile), zeilen[j].kopf, zeilen[j].fuss});
        double darueber = -std::numeric_limits<double>::infinity();
        double darunter = std::numeric_limits<double>::infinity();
        for (const Hindernis& h : umgebung)
            if (h.oben + h.unten < z.kopf + z.fuss)
                darueber = std::max(darueber, h.unten);
            else
                darunter = std::min(darunter, h.oben);
        if (std::isnan(z.oben)) continue;
        const double unter_platz = z.oben - z.platz;
        if (unter_platz > genau && z.kopf - darueber > direkt)
            befund += name + " steht " + in_zeilen(unter_platz, zeilenhoehe) + " unter ihrem Platz, " +
                      (std::isinf(darueber)
                           ? std::string("nichts darüber")
                           : in_zeilen(z.kopf - darueber, zeilenhoehe) + " unter dem, was darüber steht") +
                      "\n";
        if (-unter_platz > genau && darunter - z.fuss > direkt)
            befund += name + " steht " + in_zeilen(-unter_platz, zeilenhoehe) + " über ihrem Platz, " +
                      (std::isinf(darunter)
                           ? std::string("nichts darunter")
                           : in_zeilen(darunter - z.fuss, zeilenhoehe) + " über dem, was darunter steht") +
                      "\n";
    }
    return befund;
}

// The window rows a page holds, in the window's order: each parameter row with a visible caption, letter
// or value, then the result row.
std::vector<int> fensterreihen(const Form1_Zalvano& f)
{
    std::vector<int> reihen;
    for (int k = 1; k <= 7; ++k) {
        const WLabel *l = f.parameterlabel(k), *s = f.symbollabel(k);
        const WTextBox* b = f.parameterbox(k);
        if ((l->GetVisible() && !l->GetText().empty()) || (s->GetVisible() && !s->GetText().empty()) ||
            (b->GetVisible() && !b->GetText().empty()))
            reihen.push_back(k);
    }
    reihen.push_back(8);
    return reihen;
}

// Every fault of one page on one printable area, one line each; `reihen` names the window row of each of
// the page's rows.
std::string pruefe_seite(const WDruckseite& seite, const WDruckflaeche& a, const std::vector<int>& reihen)
{
    std::string befund;
    const std::vector<WDruckplatz> plaetze = lege_druckseite_aus(seite, a.breite, a.hoehe);
    auto px = [&](double prozent) { return a.breite * prozent / 100.0; };
    auto py = [&](double prozent) { return a.hoehe * prozent / 100.0; };
    for (std::size_t i = 0; i < plaetze.size(); ++i) {
        const WDruckplatz& p = plaetze[i];
        if (p.links < 0 || p.links + p.breite > a.breite || p.oben < 0 || p.oben + p.hoehe > a.hoehe)
            befund += "außerhalb der Fläche: " + beschreibe(p) + "\n";
        for (const WDruckseite::Linie& l : seite.linien)
            if (kreuzt_waagerecht(p, py(l.y1), px(l.x1), px(l.x2)))
                befund += "über der Linie bei " + prozent(l.y1) + " %: " + beschreibe(p) + "\n";
        for (const WDruckseite::Rechteck& r : seite.rahmen) {
            const double l = px(r.links), o = py(r.oben), re = px(r.links + r.breite),
                         u = py(r.oben + r.hoehe);
            if (kreuzt_waagerecht(p, o, l, re) || kreuzt_waagerecht(p, u, l, re) ||
                kreuzt_senkrecht(p, l, o, u) || kreuzt_senkrecht(p, re, o, u))
                befund += "über dem Rahmen: " + beschreibe(p) + "\n";
            if (p.zeile >= 0 && p.links + p.breite > re)
                befund += "rechts des Rahmens: " + beschreibe(p) + "\n";
        }
        for (std::size_t j = i + 1; j < plaetze.size(); ++j)
            if (ueberlappen(p, plaetze[j]))
                befund += "überlappen: " + beschreibe(p) + " und " + beschreibe(plaetze[j]) + "\n";
    }
    for (std::size_t z = 0; z < seite.zeilen.size(); ++z) {
        const WDruckplatz *beschriftung = nullptr, *symbol = nullptr, *wert = nullptr;
        double ende = 0;
        for (const WDruckplatz& p : plaetze) {
            if (p.zeile != static_cast<int>(z)) continue;
            if (p.art == WDruckplatz::Beschriftung && !beschriftung) beschriftung = &p;
            if (p.art == WDruckplatz::Beschriftung || p.art == WDruckplatz::Symbol)
                ende = std::max(ende, p.links + p.breite);
            if (p.art == WDruckplatz::Symbol) symbol = &p;
            if (p.art == WDruckplatz::Wert) wert = &p;
        }
        if (symbol && beschriftung && symbol->grundlinie != beschriftung->grundlinie)
            befund += "Buchstabe nicht auf der Grundlinie: " + beschreibe(*symbol) + "\n";
        const double spalte = a.breite * seite.spalte_wert / 100.0;
        if (wert && ende + a.breite * druck_mindestabstand / 100.0 <= spalte && wert->links != spalte)
            befund += "Wert nicht in seiner Spalte: " + beschreibe(*wert) + "\n";
    }

    if (reihen.size() != seite.zeilen.size())
        return befund + std::to_string(seite.zeilen.size()) + " Zeilen auf der Seite, " +
               std::to_string(reihen.size()) + " im Fenster\n";
    std::vector<Hindernis> hindernisse;
    for (const WDruckseite::Linie& l : seite.linien)
        hindernisse.push_back(
            {"der Linie bei " + prozent(l.y1) + " %", py(std::min(l.y1, l.y2)), py(std::max(l.y1, l.y2))});
    for (const WDruckseite::Rechteck& r : seite.rahmen)
        for (const double y : {r.oben, r.oben + r.hoehe})
            hindernisse.push_back({"dem Rahmen bei " + prozent(y) + " %", py(y), py(y)});
    std::vector<Zeilenlage> lagen;
    double zeilenhoehe = 0;
    for (const WDruckplatz& p : plaetze)
        if (p.zeile < 0) hindernisse.push_back({"\"" + p.text + "\"", p.oben, p.oben + p.hoehe});
    for (std::size_t z = 0; z < seite.zeilen.size(); ++z) {
        Zeilenlage lage;
        lage.fensterzeile = reihen[z];
        lage.platz = py(zeilenplatz(reihen[z]));
        double erste_grundlinie = std::numeric_limits<double>::infinity();
        for (const WDruckplatz& p : plaetze) {
            if (p.zeile != static_cast<int>(z)) continue;
            lage.kopf = std::min(lage.kopf, p.oben);
            lage.fuss = std::max(lage.fuss, p.oben + p.hoehe);
            if (p.art != WDruckplatz::Symbol && p.grundlinie < erste_grundlinie) {
                erste_grundlinie = p.grundlinie;
                lage.oben = p.oben;
                zeilenhoehe = p.hoehe;
            }
        }
        if (lage.kopf <= lage.fuss) lagen.push_back(lage);
    }
    if (zeilenhoehe > 0) befund += pruefe_lagen(lagen, hindernisse, zeilenhoehe);
    return befund;
}

std::string woerter(const std::string& text)
{
    std::string w;
    std::size_t i = 0;
    while ((i = text.find_first_not_of(' ', i)) != std::string::npos) {
        const std::size_t ende = std::min(text.find(' ', i), text.size());
        w += (w.empty() ? "" : " ") + text.substr(i, ende - i);
        i = ende;
    }
    return w;
}

// The rows as a reader takes them in: letter, caption, value.
std::string zeile_gelesen(const std::string& symbol, const std::string& beschriftung, const std::string& wert)
{
    return symbol + " | " + beschriftung + " | " + wert;
}

// The rows the window shows, the result row last: what a visible control shows, nothing a hidden one
// holds.
std::vector<std::string> fensterzeilen(const Form1_Zalvano& f)
{
    std::vector<std::string> z;
    for (int k = 1; k <= 8; ++k) {
        const WLabel* l = f.parameterlabel(k);
        const WLabel* s = f.symbollabel(k);
        const WTextBox* b = k <= 7 ? f.parameterbox(k) : f.textb_ergebnis;
        const std::string beschriftung = l->GetVisible() ? woerter(l->GetDisplayText()) : "";
        const std::string symbol = s->GetVisible() ? woerter(s->GetDisplayText()) : "";
        const std::string wert = b->GetVisible() ? woerter(b->GetText()) : "";
        if (!beschriftung.empty() || !symbol.empty() || !wert.empty())
            z.push_back(zeile_gelesen(symbol, beschriftung, wert));
    }
    return z;
}

// The rows as printed on an area, in the order of the page.
std::vector<std::string> gedruckte_zeilen(const WDruckseite& seite, const WDruckflaeche& a)
{
    const std::vector<WDruckplatz> plaetze = lege_druckseite_aus(seite, a.breite, a.hoehe);
    std::vector<std::string> z;
    for (std::size_t i = 0; i < seite.zeilen.size(); ++i) {
        std::string symbol, beschriftung, wert;
        for (const WDruckplatz& p : plaetze) {
            if (p.zeile != static_cast<int>(i)) continue;
            std::string& ziel = p.art == WDruckplatz::Symbol ? symbol
                                : p.art == WDruckplatz::Wert ? wert
                                                             : beschriftung;
            ziel += " " + p.text;
        }
        if (!beschriftung.empty() || !symbol.empty() || !wert.empty())
            z.push_back(zeile_gelesen(woerter(symbol), woerter(beschriftung), woerter(wert)));
    }
    return z;
}

std::string zeilenliste(const std::vector<std::string>& zeilen)
{
    std::string t;
    for (const std::string& z : zeilen)
        t += "\n  " + z;
    return t;
}

// The page once more, with the formula of an id in its picture frame: where the page's picture is that
// formula, the two look the same.
WDruckseite mit_formel(WDruckseite seite, const std::string& kennung)
{
    seite.bildzeichner = druckzeichner(kennung);
    return seite;
}

// The page's picture as its paint calls draw it, recorded on an A4 area that holds nothing else.
QByteArray male_bild(const WDruckseite& seite)
{
    WDruckseite nur_bild;
    nur_bild.bildrahmen = seite.bildrahmen;
    nur_bild.bild = seite.bild;
    nur_bild.bildzeichner = seite.bildzeichner;
    QPicture aufnahme;
    QPainter p(&aufnahme);
    zeichne_druckseite(p, nur_bild, QRect(0, 0, 595, 842));
    p.end();
    return QByteArray(aufnahme.data(), aufnahme.size());
}

constexpr std::size_t teilgroesse = 40;

class Druckseite : public testing::TestWithParam<Listenteil>
{
};

TEST_P(Druckseite, KeineBeschriftungLaeuftInIhrenWert)
{
    const Listenteil teil = GetParam();
    Treiber t;
    Form1_Zalvano& f = t.fenster();
    const WDruckflaeche flaechen[] = {pdf_druckflaeche(true), pdf_druckflaeche(false)};
    int seiten = 0, mit_wert = 0;
    // Each formula is opened after another one; the first after one whose seven rows hold captions,
    // letters, values and a result, so that a hidden control's stale text would show on the page.
    ASSERT_TRUE(t.oeffne(3, "Elektrochemie - Nernstsche Gleichung"));
    for (const auto& [zeile, text] : {std::pair{1, "0,77"}, {3, "298"}, {4, "1"}, {6, "0,1"}, {7, "0,01"}})
        t.tippe(zeile, text);
    ASSERT_NE(t.ergebnis(), "");
    for (const Katalogeintrag& e : teil.eintraege()) {
        if (!e.funktion) continue;
        ASSERT_TRUE(t.oeffne(e.gruppe, e.name)) << e.name;
        for (int k = 1; k <= 15; ++k) {
            if (k > 1) {
                if (!f.optionsbutton(k)->GetVisible()) continue;
                t.option(k);
            }
            f.verlauf_aufzeichnen = false; // the history would rewrite its file at every key
            for (int z = 1; z <= 7; ++z) {
                const WTextBox* b = f.parameterbox(z);
                if (b->GetVisible() && !b->GetReadOnly() && b->GetText().empty()) t.tippe(z, "123456,789");
            }
            WDruckseite seite = f.baue_druckseite();
            const std::vector<int> reihen = fensterreihen(f);
            EXPECT_EQ(zeilenliste(gedruckte_zeilen(seite, flaechen[0])), zeilenliste(fensterzeilen(f)))
                << e.name << ", Option " << k;
            // The picture is the one the option's own calculation asks for, not one kept from before. A
            // drawing's text comes out a little otherwise the first time it is drawn than every time
            // after: it is drawn once before.
            const WDruckseite eigene = mit_formel(seite, f.letzte_kennung);
            male_bild(eigene);
            EXPECT_TRUE(male_bild(seite) == male_bild(eigene))
                << e.name << ", Option " << k << ": die Seite zeigt nicht das Bild " << f.letzte_kennung;
            // The same captions with the widest value a box can hold.
            WDruckseite breit = seite;
            for (WDruckseite::Zeile& z : breit.zeilen)
                if (!z.wert.empty()) z.wert = breitester_wert;
            ++seiten;
            for (const WDruckseite::Zeile& z : seite.zeilen)
                mit_wert += !z.wert.empty();
            for (const WDruckflaeche& a : flaechen)
                for (const WDruckseite* s : {&seite, &breit}) {
                    const std::string befund = pruefe_seite(*s, a, reihen);
                    EXPECT_EQ(befund, "") << e.name << ", Option " << k << ", Bild " << gezeigtes_bild(f)
                                          << (a.hoehe / a.breite > 1.35 ? ", A4" : ", Letter")
                                          << (s == &breit ? ", breitester Wert" : "");
                }
        }
    }
    std::printf("%d Seiten, %d Zeilen mit Wert\n", seiten, mit_wert);
    // A part that opened nothing or printed no values would pass with nothing checked.
    EXPECT_GT(seiten, 0);
    EXPECT_GE(mit_wert, 2 * seiten);
}

INSTANTIATE_TEST_SUITE_P(Katalog, Druckseite, testing::ValuesIn(alle_listenteile(teilgroesse)), teilname);

// A fixed page shows each rule at work: a caption that fits keeps today's places, a caption wider than its
// column moves its value right of its end, one too wide even for that wraps in its column and pushes the
// rows below down, and a Greek letter wider than the blanks kept for it pushes its caption's text right.
TEST(Druckseite, WertRechtsDerBeschriftungOderUmbruch)
{
    const WDruckflaeche a = pdf_druckflaeche(true);
    WDruckseite s;
    s.zeilen = {
        {43, "R - universelle Gaskonstante", "8,314510", ""},
        {46, "E° - Standartpotenzial des entsprechenden Redoxpaares", "0,77", ""},
        {49, "m2 - Masse des getrockneten Filterpapiers mit Plankton und Schwebstoffen und noch mehr ( g )",
         breitester_wert, ""},
        {52, "  - Wellenlänge ( m )", "2", "l"},
        {55, "W  - Wirkungsgrad", "3", "h", true},
    };
    const std::vector<WDruckplatz> p = lege_druckseite_aus(s, a.breite, a.hoehe);
    EXPECT_EQ(pruefe_seite(s, a, {1, 2, 3, 4, 5}), "");
    auto platz = [&](int zeile, WDruckplatz::Art art, int nr = 0) -> const WDruckplatz& {
        for (const WDruckplatz& x : p)
            if (x.zeile == zeile && x.art == art && nr-- == 0) return x;
        static const WDruckplatz keiner;
        ADD_FAILURE() << "kein Platz in Zeile " << zeile;
        return keiner;
    };
    const double spalte = a.breite * 65 / 100.0, links = a.breite * 15 / 100.0;
    EXPECT_EQ(platz(0, WDruckplatz::Beschriftung).links, links);
    EXPECT_EQ(platz(0, WDruckplatz::Wert).links, spalte);
    EXPECT_EQ(platz(0, WDruckplatz::Wert).oben, platz(0, WDruckplatz::Beschriftung).oben);

    const WDruckplatz& lang = platz(1, WDruckplatz::Beschriftung);
    EXPECT_GT(lang.links + lang.breite, spalte);
    EXPECT_GE(platz(1, WDruckplatz::Wert).links,
              lang.links + lang.breite + a.breite * druck_mindestabstand / 100);

    const WDruckplatz& erste = platz(2, WDruckplatz::Beschriftung, 0);
    const WDruckplatz& zweite = platz(2, WDruckplatz::Beschriftung, 1);
    EXPECT_LE(erste.links + erste.breite, spalte);
    EXPECT_GT(zweite.grundlinie, erste.grundlinie);
    EXPECT_EQ(platz(2, WDruckplatz::Wert).links, spalte);
    EXPECT_GT(platz(3, WDruckplatz::Beschriftung).oben, a.hoehe * 0.52) << "die Zeile darunter rückt nach";

    const WDruckplatz& lambda = platz(3, WDruckplatz::Symbol);
    EXPECT_EQ(lambda.text, "λ");
    EXPECT_EQ(lambda.links, links);
    EXPECT_EQ(lambda.grundlinie, platz(3, WDruckplatz::Beschriftung).grundlinie);
    EXPECT_EQ(platz(3, WDruckplatz::Beschriftung).text, "- Wellenlänge ( m )");

    EXPECT_EQ(platz(4, WDruckplatz::Beschriftung, 0).text, "W");
    EXPECT_GT(platz(4, WDruckplatz::Symbol).links,
              platz(4, WDruckplatz::Beschriftung, 0).links + platz(4, WDruckplatz::Beschriftung, 0).breite);
    EXPECT_EQ(platz(4, WDruckplatz::Beschriftung, 1).text, "- Wirkungsgrad");
}

struct Eingabe
{
    int gruppe = 0; // 0: nothing opened
    const char* formel = "";
    int option = 1;
    std::vector<std::pair<int, const char*>> werte;
};

void gib_ein(Treiber& t, const Eingabe& e)
{
    if (e.gruppe == 0) return;
    ASSERT_TRUE(t.oeffne(e.gruppe, e.formel)) << e.formel;
    if (e.option > 1) t.option(e.option);
    for (const auto& [zeile, text] : e.werte)
        t.tippe(zeile, text);
}

const Eingabe nernst{3,
                     "Elektrochemie - Nernstsche Gleichung",
                     1,
                     {{1, "0,77"}, {3, "298"}, {4, "1"}, {6, "0,1"}, {7, "0,01"}}};
const Eingabe kugelabschnitt{1, "Kugelabschnitt (Kugelsegment) - Volumen", 1, {{1, "5"}, {2, "3"}}};
const char* const oekologie = "Ökologie - Qualität des Wassers - Planktongehalt und Schwebstoffgehalt";

// The page holds the rows the window shows after another formula was open: not the captions, values and
// result hidden controls still hold, but a hint the window shows below the formula's rows.
TEST(Druckseite, ZeilenWieImFenster)
{
    struct Fall
    {
        Eingabe vorher, jetzt;
        std::vector<std::string> zeilen;
    };
    const Fall faelle[] = {
        {kugelabschnitt,
         {1, "Dreieck allgemein - Sinussatz", 1, {}},
         {zeile_gelesen("", "Berechnung nur nach Umformung !", "")}},
        {nernst,
         {1, "Kugelabschnitt (Kugelsegment) - Volumen", 1, {{1, "5"}, {2, "12"}}},
         {zeile_gelesen("", "r - Radius ( cm )", "5"), zeile_gelesen("", "h - Körperhöhe ( cm )", "12"),
          zeile_gelesen("π", "- Pi", "3,141592653589"), zeile_gelesen("", "Es gilt: h < 2r", ""),
          zeile_gelesen("", "V - Volumen ( cm³ )", "")}},
        {nernst, {1, "Kugelabschnitt (Kugelsegment) - Volumen", 3, {}}, {}},
        {{},
         {1, "quadratische Gleichungen", 1, {}},
         {zeile_gelesen("", "Berechnung nur nach Umformung !", "")}},
    };
    for (const Fall& fall : faelle) {
        Treiber t;
        gib_ein(t, fall.vorher);
        gib_ein(t, fall.jetzt);
        const WDruckseite seite = t.fenster().baue_druckseite();
        for (const WDruckflaeche& a : {pdf_druckflaeche(true), pdf_druckflaeche(false)})
            EXPECT_EQ(zeilenliste(gedruckte_zeilen(seite, a)), zeilenliste(fall.zeilen))
                << fall.jetzt.formel << ", Option " << fall.jetzt.option << " nach " << fall.vorher.formel;
        EXPECT_EQ(zeilenliste(fensterzeilen(t.fenster())), zeilenliste(fall.zeilen)) << fall.jetzt.formel;
    }
}

// A caption that wraps keeps its rows between the rules: neither the wrapped result caption nor a value
// moved right of its caption crosses a rule or leaves the frame.
TEST(Druckseite, UmbruchBleibtZwischenDenLinien)
{
    struct Fall
    {
        const char* kommastellen;
        Eingabe eingabe;
    };
    const Fall faelle[] = {
        {"2", {5, oekologie, 1, {{1, "1234567890123456"}}}},
        {"4", {5, oekologie, 4, {{1, "1,2"}, {2, "640"}, {3, "500"}}}},
        {"4", {5, oekologie, 1, {{1, "1234567890123456"}, {2, "1234567890123456"}, {3, "0,000001"}}}},
    };
    for (const Fall& fall : faelle) {
        Treiber t;
        t.einstellung("KOMMA", "ergebnis", fall.kommastellen);
        gib_ein(t, fall.eingabe);
        const WDruckseite seite = t.fenster().baue_druckseite();
        for (const WDruckflaeche& a : {pdf_druckflaeche(true), pdf_druckflaeche(false)})
            EXPECT_EQ(pruefe_seite(seite, a, fensterreihen(t.fenster())), "")
                << "Option " << fall.eingabe.option << ", Ergebnis " << t.ergebnis();
    }
}

// The letter in front of a caption stands where the window puts it: directly before the caption's text,
// with a blank between them only where the caption brings one of its own.
TEST(Druckseite, BuchstabeVorDerBeschriftungWieImFenster)
{
    const WDruckflaeche a = pdf_druckflaeche(true);
    WDruckseite probe;
    probe.zeilen = {{43, " x", "", ""}};
    const double blank = lege_druckseite_aus(probe, a.breite, a.hoehe).at(0).links - a.breite * 15 / 100.0;
    ASSERT_GT(blank, 0);

    Treiber t;
    gib_ein(t, {2, "Quantenphysik - Compton-Effekt", 1, {{2, "30"}}});
    const WDruckseite seite = t.fenster().baue_druckseite();
    const std::vector<WDruckplatz> plaetze = lege_druckseite_aus(seite, a.breite, a.hoehe);
    struct Fall
    {
        const char *symbol, *beschriftung;
        bool eigener_blank;
    };
    const Fall faelle[] = {
        {"λ", "c - Compton-Wellenlänge ( m )", false},
        {"θ", "- Streuwinkel ( ° Grad )", true},
        {"Δλ", "- Wellenlängenzunahme ( m )", true},
    };
    for (const Fall& fall : faelle) {
        const WDruckplatz *symbol = nullptr, *text = nullptr;
        for (std::size_t i = 0; i < plaetze.size(); ++i)
            if (plaetze[i].art == WDruckplatz::Beschriftung && plaetze[i].text == fall.beschriftung) {
                text = &plaetze[i];
                for (const WDruckplatz& p : plaetze)
                    if (p.zeile == text->zeile && p.art == WDruckplatz::Symbol) symbol = &p;
            }
        ASSERT_TRUE(text && symbol) << fall.beschriftung;
        EXPECT_EQ(symbol->text, fall.symbol);
        const double luecke = text->links - (symbol->links + symbol->breite);
        if (fall.eigener_blank) {
            EXPECT_GE(luecke, blank) << fall.beschriftung;
            EXPECT_LT(luecke, 1.5 * blank) << fall.beschriftung;
        } else {
            EXPECT_GT(luecke, 0) << fall.beschriftung;
            EXPECT_LT(luecke, blank / 2) << fall.beschriftung;
        }
    }
}

std::vector<std::string> woerter_von(const std::string& text)
{
    std::vector<std::string> w;
    std::istringstream ein(text);
    for (std::string wort; ein >> wort;)
        w.push_back(wort);
    return w;
}

// The paper as a reader sees it: the PDF rendered by poppler, at a resolution that keeps the two lines of
// the double rule apart.
constexpr int papier_dpi = 150;

QImage papierbild(const std::string& datei)
{
    const std::string ppm = ausgabe("pdftoppm -r " + std::to_string(papier_dpi) + " -singlefile " + datei);
    return QImage::fromData(QByteArray(ppm.data(), static_cast<qsizetype>(ppm.size())), "PPM");
}

// A rule as the paper shows it: a horizontal line in the rules' dark blue, at least a quarter of the page
// wide (the frame's top and bottom edge among them). y in points from the top, as poppler gives the words.
std::vector<double> gezeichnete_linien(const QImage& papier)
{
    std::vector<double> linien;
    int vorige = -2;
    for (int y = 0; y < papier.height(); ++y) {
        int lauf = 0, laengster = 0;
        for (int x = 0; x < papier.width(); ++x) {
            const QRgb p = papier.pixel(x, y);
            lauf = qBlue(p) - qRed(p) >= 32 && qBlue(p) - qGreen(p) >= 32 ? lauf + 1 : 0;
            laengster = std::max(laengster, lauf);
        }
        if (laengster < papier.width() / 4) continue;
        if (y != vorige + 1) linien.push_back((y + 0.5) * 72.0 / papier_dpi); // a thicker line once
        vorige = y;
    }
    return linien;
}

// The rows of a printed page as poppler reads them back. Its lines (words side by side) are taken from the
// top, as many for each row of the window as hold its letter, caption and value; the page's scale comes from
// two texts set in the rows' font, the subtitle at 8 % and the formula name at 14 % of the printable height.
// The rules are those drawn on the paper; below the result stands a double rule.
std::string pruefe_papier(const Form1_Zalvano& f, const std::vector<Wortkasten>& woerter,
                          const std::vector<double>& linien)
{
    auto erstes = [&](const std::string& text, double unter) -> const Wortkasten* {
        for (const Wortkasten& w : woerter)
            if (w.wort == text && w.y0 > unter) return &w;
        return nullptr;
    };
    const Wortkasten* untertitel = erstes("Formelsammlung", 0);
    const std::vector<std::string> name = woerter_von(f.label_formelname->GetText());
    const Wortkasten* formelname = untertitel && !name.empty() ? erstes(name[0], untertitel->y1) : nullptr;
    if (!formelname) return "Untertitel oder Formelname nicht gedruckt";
    const double hoehe = (formelname->y0 - untertitel->y0) / 0.06, rand = untertitel->y0 - 0.08 * hoehe;
    auto seite_y = [&](double anteil) { return rand + hoehe * anteil / 100; };
    const double zeilenhoehe = untertitel->y1 - untertitel->y0;

    // The rules and the frame's edges where the paper has them; the headings where they landed.
    std::vector<Hindernis> hindernisse;
    for (const double y : linien)
        hindernisse.push_back(
            {"der Linie bei " + prozent(std::round((y - rand) / hoehe * 1000) / 10) + " %", y, y});
    auto ueberschrift = [&](const std::string& text, double anteil) -> const Wortkasten* {
        const Wortkasten* naechste = nullptr;
        for (const Wortkasten& w : woerter)
            if (w.wort == text &&
                (!naechste || std::abs(w.y0 - seite_y(anteil)) < std::abs(naechste->y0 - seite_y(anteil))))
                naechste = &w;
        if (naechste) hindernisse.push_back({"\"" + text + "\"", naechste->y0, naechste->y1});
        return naechste;
    };
    const Wortkasten* parameter = ueberschrift("Parameter", 39.5);
    const Wortkasten* ergebnis = ueberschrift("Ergebnis", 69.5);
    const Wortkasten* notizen = ueberschrift("eigene", 79.4);
    if (!parameter || !ergebnis || !notizen) return "Überschriften nicht gedruckt";

    // The words between the headings "Parameter" and "eigene Notizen" in lines, top down.
    std::vector<const Wortkasten*> zeilenwoerter;
    for (const Wortkasten& w : woerter)
        if (&w != ergebnis && w.y0 > parameter->y1 && w.y1 < notizen->y0) zeilenwoerter.push_back(&w);
    std::stable_sort(zeilenwoerter.begin(), zeilenwoerter.end(),
                     [](const Wortkasten* a, const Wortkasten* b) { return a->y0 < b->y0; });
    std::vector<std::vector<const Wortkasten*>> zeilen;
    double zeile_unten = 0;
    for (const Wortkasten* w : zeilenwoerter) {
        if (zeilen.empty() || zeile_unten - w->y0 < (w->y1 - w->y0) / 4) zeilen.emplace_back();
        zeilen.back().push_back(w);
        zeile_unten = std::max(zeile_unten, w->y1);
    }

    std::string befund;
    std::vector<Zeilenlage> lagen;
    std::size_t n = 0;
    for (const int k : fensterreihen(f)) {
        std::multiset<std::string> buchstabe, text;
        const WLabel *l = f.parameterlabel(k), *s = f.symbollabel(k);
        const WTextBox* b = k <= 7 ? f.parameterbox(k) : f.textb_ergebnis;
        if (s->GetVisible())
            for (const std::string& w : woerter_von(s->GetDisplayText()))
                buchstabe.insert(w);
        for (const std::string& w : woerter_von(l->GetVisible() ? l->GetText() : std::string()))
            text.insert(w);
        for (const std::string& w : woerter_von(b->GetVisible() ? b->GetText() : std::string()))
            text.insert(w);
        if (buchstabe.empty() && text.empty()) continue;
        Zeilenlage lage;
        lage.fensterzeile = k;
        lage.platz = seite_y(zeilenplatz(k));
        for (bool erste = true; !buchstabe.empty() || !text.empty(); erste = false, ++n) {
            if (n == zeilen.size()) return befund + zeilenname(k) + " nicht ganz gedruckt\n";
            for (const Wortkasten* w : zeilen[n]) {
                lage.kopf = std::min(lage.kopf, w->y0);
                lage.fuss = std::max(lage.fuss, w->y1);
                if (const auto i = text.find(w->wort); i != text.end()) {
                    text.erase(i);
                    if (erste) lage.oben = std::isnan(lage.oben) ? w->y0 : std::max(lage.oben, w->y0);
                } else if (const auto j = buchstabe.find(w->wort); j != buchstabe.end()) {
                    buchstabe.erase(j);
                } else {
                    befund += zeilenname(k) + ": \"" + w->wort + "\" gehört nicht dazu\n";
                }
            }
        }
        lagen.push_back(lage);
    }
    if (n < zeilen.size())
        befund += "gedruckt, aber in keiner Zeile des Fensters: \"" + zeilen[n][0]->wort + "\"\n";
    // Between the result row and the heading below it, two rules closer together than a line of text.
    const double ergebnis_fuss = !lagen.empty() && lagen.back().fensterzeile == 8 ? lagen.back().fuss : 0;
    std::vector<double> darunter;
    for (const double y : linien)
        if (ergebnis_fuss > 0 && y > ergebnis_fuss && y < notizen->y0) darunter.push_back(y);
    if (darunter.size() != 2 || darunter[1] - darunter[0] >= zeilenhoehe)
        befund += "unter dem Ergebnis keine doppelte Linie (Linien zwischen ihm und \"eigene Notizen\": " +
                  std::to_string(darunter.size()) + ")\n";
    return befund + pruefe_lagen(lagen, hindernisse, zeilenhoehe);
}

// The picture on the paper is the formula of the given id: the page printed once more, with that id's
// formula in its frame, shows the same paper, pixel for pixel.
std::string pruefe_papierbild(Form1_Zalvano& f, const QImage& papier, const std::string& kennung)
{
    const std::string datei = (std::filesystem::current_path() / "vorlage.pdf").string();
    WPrintDialog::SetPdfZiel(datei);
    const bool gedruckt = WPrintDialog().Print(mit_formel(f.baue_druckseite(), kennung), "");
    WPrintDialog::SetPdfZiel("");
    if (!gedruckt) return "Vorlage mit " + kennung + " nicht gedruckt";
    const QImage soll = papierbild(datei);
    if (soll.isNull() || papier.isNull()) return "Papier nicht gelesen";
    return soll == papier ? "" : "auf dem Papier steht nicht das Bild " + kennung;
}

// On the paper, each row stands at its place or directly below a row that grew, and apart from its
// neighbours: a caption that wraps and pushes the row below down, a result caption that wraps above the
// double rule, seven rows, Greek letters in front of their captions. The picture is the option's own
// formula, also after an option was chosen.
TEST(Druckseite, ZeilenAnIhremPlatzAufDemPapier)
{
    if (std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdftoppm >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "poppler-utils fehlen";
    struct Fall
    {
        const char* kommastellen;
        Eingabe eingabe;
        const char* bild;
    };
    const Fall faelle[] = {
        {"4", {5, oekologie, 1, {{1, "1234567890123456"}, {2, "1234567890123456"}, {3, "1"}}}, "b_18_1"},
        {"4", {5, oekologie, 4, {{1, "1,2"}, {2, "640"}, {3, "500"}}}, "b_18_4"},
        {"2", nernst, "c_27_1"},
        {"2", {2, "Quantenphysik - Compton-Effekt", 1, {{2, "30"}}}, "p_196_1"},
        {"2", {1, "Kreis - Fläche (Kreisfläche, gegeben: Kreisdurchmesser)", 2, {{1, "10"}}}, "m_88_2"},
    };
    int nr = 0;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.eingabe.formel) + ", Option " + std::to_string(fall.eingabe.option));
        Treiber t;
        t.einstellung("KOMMA", "ergebnis", fall.kommastellen);
        gib_ein(t, fall.eingabe);
        const std::string datei =
            (std::filesystem::current_path() / ("seite" + std::to_string(++nr) + ".pdf")).string();
        ASSERT_TRUE(t.drucke(datei));
        const QImage papier = papierbild(datei);
        EXPECT_EQ(pruefe_papier(t.fenster(), wortkaesten(datei), gezeichnete_linien(papier)), "")
            << "Ergebnis " << t.ergebnis();
        EXPECT_EQ(pruefe_papierbild(t.fenster(), papier, fall.bild), "");
    }
}

// "<<" fills every box from the entry, the hidden ones too: an entry that holds a fifth value for a formula
// of two rows prints the rows the window shows, on the page and on the paper, never the hidden box's value.
TEST(Druckseite, VerborgenerWertAusDemVerlaufBleibtVomPapier)
{
    std::ofstream("zalv_log.log", std::ios::binary)
        << "[1]\r\nGruppe=1\r\nName=Kaufm\xE4nnisches Rechnen - Prozentrechnung\r\nOButton=1\r\n"
           "Parameter1=200\r\nParameter2=15\r\nParameter5=777777\r\n";
    Treiber t;
    gib_ein(t, kugelabschnitt);
    t.zurueck();
    ASSERT_EQ(t.fenster().formelname, "Kaufmännisches Rechnen - Prozentrechnung");
    ASSERT_EQ(t.fenster().parameterbox(5)->GetText(), "777777");
    const std::vector<std::string> zeilen = {zeile_gelesen("", "G - Grundwert", "200"),
                                             zeile_gelesen("", "p - Prozentsatz ( % )", "15"),
                                             zeile_gelesen("", "P - Prozentwert", "30,00")};
    EXPECT_EQ(zeilenliste(fensterzeilen(t.fenster())), zeilenliste(zeilen));
    const WDruckseite seite = t.fenster().baue_druckseite();
    for (const WDruckflaeche& a : {pdf_druckflaeche(true), pdf_druckflaeche(false)})
        EXPECT_EQ(zeilenliste(gedruckte_zeilen(seite, a)), zeilenliste(zeilen));

    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "poppler-utils fehlen";
    const std::string datei = (std::filesystem::current_path() / "seite.pdf").string();
    ASSERT_TRUE(t.drucke(datei));
    std::string woerter;
    for (const Wortkasten& w : wortkaesten(datei))
        woerter += " " + w.wort;
    EXPECT_NE(woerter.find(" 200"), std::string::npos) << woerter;
    EXPECT_EQ(woerter.find("777777"), std::string::npos) << woerter;
}

} // namespace
