// The overview drawing of "Walmdach außermittigem First" against the formulas that show it: every name
// the drawing writes, measured on the roof the drawing shows, is what each formula computes under that
// name, and the formulas are run as a user runs them, with the drawing's values typed into their rows.
#include "app/form1_zalvano.h"
#include "pictures/bilddaten.h"
#include "selection/formelkatalog.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"
#include "tests/formulas/walmdach/dachzeichnung.h"
#include "tests/gemeinsam/zahltext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string gruppe = "Dachdecker - Walmdach außermittigem First - ";
const std::string uebersicht = "e_29_bild";

// The roof every name is measured on: B1 6, B2 2, H 3, X1 4, X2 3 and F 8. These fix the drawing's axes;
// everything else is measured.
const std::map<std::string, double> dach = {{"B1", 6}, {"B2", 2}, {"H", 3}, {"X1", 4}, {"X2", 3}, {"F", 8}};

// The hip ends' areas are not drawn: half of B times the hip end's rafter, B 8, S3 5 and S4 √18.
const std::map<std::string, double> ohne_zeichnung = {{"A1", 20}, {"A3", 4 * std::sqrt(18.0)}};

const Dachmodell& modell()
{
    static const Dachmodell m = [] {
        const auto svg = lies_zeichnung(uebersicht);
        EXPECT_TRUE(svg.has_value());
        return Dachmodell(lies_zeichnungsinhalt(svg.value_or("")), dach);
    }();
    return m;
}

// A row's quantity from its caption: "G1 (G3) - Gradlänge ( m )" is G1, in brackets the same formula for
// G3; an angle where the unit says degrees.
struct Groesse
{
    std::string name, klammer;
    bool winkel = false;
};

Groesse lies_groesse(const std::string& beschriftung)
{
    const std::string zeichen = beschriftung.substr(0, beschriftung.find(" - "));
    Groesse g;
    g.name = zeichen.substr(0, zeichen.find(' '));
    if (const auto auf = zeichen.find('('); auf != std::string::npos)
        g.klammer = zeichen.substr(auf + 1, zeichen.find(')') - auf - 1);
    g.winkel = beschriftung.substr(beschriftung.rfind(" ( ")).find("°") != std::string::npos;
    return g;
}

std::optional<double> wert(const std::string& name, bool winkel)
{
    const auto werte = winkel ? modell().miss_winkel(name) : modell().miss_laenge(name);
    if (!werte.empty()) return werte.front();
    if (const auto w = ohne_zeichnung.find(name); w != ohne_zeichnung.end()) return w->second;
    return std::nullopt;
}

std::string als_eingabe(double w)
{
    char puffer[64];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, w, std::chars_format::fixed, 10);
    EXPECT_EQ(fehler, std::errc());
    std::string text(puffer, ende);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// E of the worked roof is obtuse; an arc sine gives its supplement.
bool gibt_spitzen_firstwinkel(const std::string& name, int option)
{
    return name == gruppe + "Sparrenlänge" && option == 4;
}

struct Befund
{
    std::set<std::string> formeln, groessen;
};

// Runs each calculation option of the formula open in t with the drawing's values, once with the
// captions' names and once with the names in brackets.
void pruefe_optionen_gegen_zeichnung(Treiber& t, const std::string& name, int optionen, Befund& befund)
{
    for (int k = 1; k < optionen; ++k) {
        t.option(k);
        std::vector<std::pair<int, Groesse>> zeilen;
        for (int z = 1; z <= 7; ++z)
            if (t.editierbar(z)) zeilen.emplace_back(z, lies_groesse(t.beschriftung(z)));
        const Groesse ergebnis = lies_groesse(t.beschriftung(8));
        const bool mit_klammer =
            !ergebnis.klammer.empty() || std::any_of(zeilen.begin(), zeilen.end(),
                                                     [](const auto& z) { return !z.second.klammer.empty(); });
        for (const bool klammer : {false, true}) {
            if (klammer && !mit_klammer) continue;
            const auto benenne = [&](const Groesse& g) {
                return klammer && !g.klammer.empty() ? g.klammer : g.name;
            };
            std::string eingaben;
            for (const auto& [z, g] : zeilen) {
                const auto w = wert(benenne(g), g.winkel);
                befund.groessen.insert(benenne(g));
                ASSERT_TRUE(w) << name << " Option " << k << ": " << benenne(g)
                               << " weder gezeichnet noch gegeben";
                t.ersetze(z, als_eingabe(*w));
                eingaben += " " + benenne(g) + " " + t.text(z);
            }
            befund.groessen.insert(benenne(ergebnis));
            auto soll = wert(benenne(ergebnis), ergebnis.winkel);
            ASSERT_TRUE(soll) << name << " Option " << k << ": " << benenne(ergebnis) << " nicht gezeichnet";
            if (gibt_spitzen_firstwinkel(name, k)) soll = 180 - *soll;
            const auto ist = lies_feldwert(t.ergebnis());
            ASSERT_TRUE(ist) << name << " Option " << k << ": " << t.ergebnis();
            EXPECT_NEAR(*ist, *soll, 1e-6 * std::max(1.0, std::abs(*soll)))
                << name << " Option " << k << ", " << benenne(ergebnis) << " aus" << eingaben;
        }
    }
    befund.formeln.insert(name);
}

} // namespace

TEST(UebersichtAussermittigerFirst, JedeFormelRechnetWasDieZeichnungSoNennt)
{
    Treiber t;
    t.einstellung("KOMMA", "ergebnis", "10");
    t.einstellung("KOMMA", "parameter", "10");
    Befund befund;
    for (const Katalogeintrag& e : eintraege_der_gruppe(beruf)) {
        if (std::string(e.name).rfind(gruppe, 0) != 0 || !e.funktion) continue;
        ASSERT_TRUE(t.oeffne(beruf, e.name)) << e.name;
        const auto knoepfe = optionen(t);
        ASSERT_FALSE(knoepfe.empty()) << e.name;
        t.option(static_cast<int>(knoepfe.size()));
        if (t.bild() != uebersicht) continue;
        pruefe_optionen_gegen_zeichnung(t, e.name, static_cast<int>(knoepfe.size()), befund);
    }
    EXPECT_TRUE(befund.formeln.count(gruppe + "Gradlänge gegeben Teilbreite"));
    EXPECT_TRUE(befund.formeln.count(gruppe + "Gradlänge gegeben Walmlänge"));
    // Nothing drawn that no formula of the group computes.
    for (const Zeichnungsname& n : modell().namen())
        EXPECT_TRUE(befund.groessen.count(n.name)) << n.name << " steht in der Zeichnung, in keiner Formel";
}

// A name written twice (in plan and cross section, on a line and its dimension) is one length.
TEST(UebersichtAussermittigerFirst, GleicherNameGleicheLaenge)
{
    std::map<std::string, int> anzahl;
    for (const Zeichnungsname& n : modell().namen())
        ++anzahl[n.name];
    for (const auto& [name, n] : anzahl) {
        if (n < 2) continue;
        const auto werte = modell().miss_laenge(name);
        for (const double w : werte)
            EXPECT_NEAR(w, werte.front(), 1e-9) << name;
    }
}
