// Geometry knows no scale: where every row of an option is a length, an area, a volume, an angle or a plain
// number and its result is a length, an area or a volume, lengths times 1e100 (areas 1e200, volumes 1e300)
// and times 1e-100, and 1e150 and 1e-150 where all values stay within double, give the unscaled result
// scaled, to six digits. Squares and products of lengths leave the range of double long before the
// result does: an option that fails here overflows or underflows an intermediate.
#include "app/form1_zalvano.h"
#include "selection/formelkatalog.h"
#include "tests/app/listenteile.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"
#include "tests/gemeinsam/zahltext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// The power of the length a row's unit holds: 1 for a length, 2 an area, 3 a volume, 0 for an angle or a
// plain number (a caption with no unit); none for any other unit. The gear module is a length in mm,
// though its caption names no unit.
std::optional<int> laengengrad(const std::string& beschriftung)
{
    if (beschriftung == "m - Modul") return 1;
    const std::size_t auf = beschriftung.rfind(" ( ");
    if (auf == std::string::npos || beschriftung.back() != ')') return 0;
    std::string einheit = beschriftung.substr(auf + 3, beschriftung.size() - 1 - (auf + 3));
    while (!einheit.empty() && einheit.back() == ' ')
        einheit.pop_back();
    for (const char* e : {"m", "cm", "mm"})
        if (einheit == e) return 1;
    for (const char* e : {"m²", "cm²", "mm²"})
        if (einheit == e) return 2;
    for (const char* e : {"m³", "cm³"})
        if (einheit == e) return 3;
    for (const char* e : {"° Grad", "°", "rad Bogenmaß"})
        if (einheit == e) return 0;
    return std::nullopt;
}

TEST(Massstab, ErkenntDieEinheitenDerZeilen)
{
    EXPECT_EQ(laengengrad("r1 - innerer Radius ( cm )"), 1);
    EXPECT_EQ(laengengrad("h - Höhe ( m )"), 1);
    EXPECT_EQ(laengengrad("A - Fläche ( cm² )"), 2);
    EXPECT_EQ(laengengrad("A - Querschnitt ( mm² )"), 2);
    EXPECT_EQ(laengengrad("V - Volumen ( cm³ )"), 3);
    EXPECT_EQ(laengengrad("   - Winkel ( ° Grad )"), 0);
    EXPECT_EQ(laengengrad("   - Winkel ( ° )"), 0);
    EXPECT_EQ(laengengrad("n - Anzahl der Ecken"), 0);
    EXPECT_EQ(laengengrad("m - Modul"), 1);
    EXPECT_EQ(laengengrad("v - Geschwindigkeit ( m/ s )"), std::nullopt);
    EXPECT_EQ(laengengrad("g - Fallbeschleunigung ( m/ s²)"), std::nullopt);
    EXPECT_EQ(laengengrad("T - Temperatur ( °C )"), std::nullopt);
    EXPECT_EQ(laengengrad("m - Masse ( kg )"), std::nullopt);
    EXPECT_EQ(laengengrad("p - Zinssatz ( % )"), std::nullopt);
}

struct Zeile
{
    int nummer, grad;
};

struct Befunde
{
    int geprueft = 0, fehler = 0;
};

// Scans every option of the formula open in t (list name: name).
void pruefe_massstab(Treiber& t, const std::string& name, Befunde& b)
{
    Form1_Zalvano& f = t.fenster();
    for (int k = 1; k <= 15; ++k) {
        if (k > 1) {
            if (!f.optionsbutton(k)->GetVisible()) continue;
            t.option(k);
        }
        f.verlauf_aufzeichnen = false; // the history would rewrite its file at every key
        const auto ergebnisgrad = laengengrad(t.beschriftung(8));
        if (!ergebnisgrad || *ergebnisgrad == 0) continue;
        std::vector<Zeile> zeilen;
        bool passt = true, mit_laenge = false;
        for (int z = 1; z <= 7 && passt; ++z) {
            if (!t.editierbar(z)) continue;
            const std::string beschriftung = t.beschriftung(z);
            const auto g = laengengrad(beschriftung);
            if (!g)
                passt = false;
            else {
                // A plain number and an angle both stay as they are; 40 is no count of corners.
                const bool winkel = beschriftung.find("°") != std::string::npos ||
                                    beschriftung.find("rad") != std::string::npos;
                zeilen.push_back({z, *g == 0 && !winkel ? -1 : *g});
                mit_laenge = mit_laenge || *g > 0;
            }
        }
        if (!passt || !mit_laenge) continue;
        for (const bool steigend : {false, true}) {
            const auto wert = [&](const Zeile& z) {
                if (z.grad == -1) return std::string("3");
                if (z.grad == 0) return std::string("40");
                return std::to_string(steigend ? 2 + z.nummer : 5);
            };
            for (const Zeile& z : zeilen)
                t.ersetze(z.nummer, wert(z));
            const std::string ungestreckt = t.ergebnis();
            const auto v = lies_feldwert(ungestreckt);
            if (!v || *v == 0.0) continue;
            for (const int e : {100, -100, 150, -150}) {
                bool darstellbar = std::abs(*ergebnisgrad * e) <= 300;
                for (const Zeile& z : zeilen)
                    darstellbar = darstellbar && std::abs(std::max(z.grad, 0) * e) <= 300;
                if (!darstellbar) continue;
                std::string eingaben;
                for (const Zeile& z : zeilen) {
                    std::string s = wert(z);
                    if (z.grad > 0)
                        s += e > 0 ? "e+" + std::to_string(z.grad * e) : "e" + std::to_string(z.grad * e);
                    t.ersetze(z.nummer, s);
                    eingaben += " " + s;
                }
                ++b.geprueft;
                const std::string text = t.ergebnis();
                const double soll = *v * std::pow(10.0, *ergebnisgrad * e);
                const auto w = lies_feldwert(text);
                if (w && std::fabs(*w - soll) <= 1e-6 * std::fabs(soll)) continue;
                ++b.fehler;
                ADD_FAILURE() << name << ", Option " << k << ", Bild " << gezeigtes_bild(f) << ":" << eingaben
                              << " gibt " << text << " statt " << ungestreckt << " mal 1e"
                              << *ergebnisgrad * e;
            }
        }
    }
}

constexpr std::size_t teilgroesse = 40;

class Massstab : public testing::TestWithParam<Listenteil>
{
};

TEST_P(Massstab, VielfacheDerLaengenGebenDasVielfacheDesErgebnisses)
{
    Treiber t;
    t.einstellung("KOMMA", "ergebnis", "10");
    Befunde b;
    for (const Katalogeintrag& e : GetParam().eintraege()) {
        if (!e.funktion) continue;
        ASSERT_TRUE(t.oeffne(e.gruppe, e.name)) << e.name;
        pruefe_massstab(t, e.name, b);
    }
    std::printf("%d Prüfungen, %d Befunde\n", b.geprueft, b.fehler);
}

INSTANTIATE_TEST_SUITE_P(Katalog, Massstab, testing::ValuesIn(alle_listenteile(teilgroesse)), teilname);

} // namespace
