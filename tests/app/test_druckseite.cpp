// The printed page of every option of the catalogue, laid out on A4 and Letter as the print button prints
// it: it holds exactly the rows the window shows, no two texts overlap (a caption never runs into its
// value, a Greek letter never into its caption), no text crosses a rule or the frame, every text stays on
// the printable area and every row inside the frame, a Greek letter stands on its caption's baseline,
// and a value whose caption fits its column keeps the column.
#include "app/form1_zalvano.h"
#include "selection/formelkatalog.h"
#include "tests/app/listenteile.h"
#include "tests/driver/treiber.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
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

// Every fault of one page on one printable area, one line each.
std::string pruefe_seite(const WDruckseite& seite, const WDruckflaeche& a)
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
                befund += "über der Linie bei " + std::to_string(l.y1) + " %: " + beschreibe(p) + "\n";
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
            EXPECT_EQ(zeilenliste(gedruckte_zeilen(seite, flaechen[0])), zeilenliste(fensterzeilen(f)))
                << e.name << ", Option " << k;
            // The same captions with the widest value a box can hold.
            WDruckseite breit = seite;
            for (WDruckseite::Zeile& z : breit.zeilen)
                if (!z.wert.empty()) z.wert = breitester_wert;
            ++seiten;
            for (const WDruckseite::Zeile& z : seite.zeilen)
                mit_wert += !z.wert.empty();
            for (const WDruckflaeche& a : flaechen)
                for (const WDruckseite* s : {&seite, &breit}) {
                    const std::string befund = pruefe_seite(*s, a);
                    EXPECT_EQ(befund, "") << e.name << ", Option " << k << ", Bild " << f.letzte_kennung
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
    EXPECT_EQ(pruefe_seite(s, a), "");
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
    const char* const oekologie = "Ökologie - Qualität des Wassers - Planktongehalt und Schwebstoffgehalt";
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
            EXPECT_EQ(pruefe_seite(seite, a), "")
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

} // namespace
