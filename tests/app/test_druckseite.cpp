// The printed page of every option of the catalogue, laid out on A4 and Letter as the print button prints
// it: no two texts overlap (a caption never runs into its value, a Greek letter never into its caption),
// every text stays on the printable area, a Greek letter stands on its caption's baseline, and a value
// whose caption fits its column keeps the column.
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

// Every fault of one page on one printable area, one line each.
std::string pruefe_seite(const WDruckseite& seite, const WDruckflaeche& a)
{
    std::string befund;
    const std::vector<WDruckplatz> plaetze = lege_druckseite_aus(seite, a.breite, a.hoehe);
    for (std::size_t i = 0; i < plaetze.size(); ++i) {
        const WDruckplatz& p = plaetze[i];
        if (p.links < 0 || p.links + p.breite > a.breite || p.oben < 0 || p.oben + p.hoehe > a.hoehe)
            befund += "außerhalb der Fläche: " + beschreibe(p) + "\n";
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

} // namespace
