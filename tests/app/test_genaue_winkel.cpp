// Sine, cosine and tangent of an angle in degrees are exact at multiples of 90°, so no formula shows the
// rounding dust of π (sin(π) is 1,2e-16 in double) where the answer is 0: every option of the catalogue
// with an angle row in degrees gets 0, 90, 180, 270 and 360 in that row and 100 in its other rows, and
// neither its result nor a value it shows in a row may be a number in exponent form with an exponent of
// -10 or below ("6,123234e-015").
#include "app/form1_zalvano.h"
#include "selection/formelkatalog.h"
#include "tests/app/listenteile.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"
#include "tests/gemeinsam/zahltext.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> genaue_winkel = {"0", "90", "180", "270", "360"};
const std::string sonstige_zeile = "100";
// An angle that is no multiple of 90°: what a formula shows there is the scale of its values.
const std::string vergleichswinkel = "30";

// A row whose unit is degrees: "( ° Grad )", the only degree unit of the catalogue, or a bare "( ° )"
// (not a temperature in "°C", not the standard potential "E°").
bool ist_winkelzeile(const std::string& beschriftung)
{
    return beschriftung.find("( ° Grad )") != std::string::npos ||
           beschriftung.find("( ° )") != std::string::npos;
}

// The exponent of a text in exponent form ("6,123234e-015": -15); none for fixed point and words.
std::optional<int> exponent(const std::string& text)
{
    static const std::regex form("-?[0-9],[0-9]+e([-+][0-9]+)");
    std::smatch m;
    if (!std::regex_match(text, m, form)) return std::nullopt;
    return std::atoi(m[1].str().c_str());
}

bool winzig(const std::string& text)
{
    const auto e = exponent(text);
    return e && *e <= -10;
}

// Rounding dust: a tiny value where the same box, with the angle at 30°, shows an ordinary one. Where that
// is tiny too (the Compton wavelength, 2,420000e-012 m), the formula's values are that small by nature:
// dust is then what lies far below them.
bool ist_staub(const std::string& text, const std::string& vergleich)
{
    if (!winzig(text)) return false;
    if (!winzig(vergleich)) return true;
    const auto wert = lies_feldwert(text), vergleichswert = lies_feldwert(vergleich);
    if (!wert || !vergleichswert) {
        ADD_FAILURE() << "nicht als Zahl lesbar: \"" << text << "\" oder \"" << vergleich << "\"";
        return false;
    }
    return std::fabs(*wert) < 1e-6 * std::fabs(*vergleichswert);
}

TEST(GenaueWinkel, ErkenntStaubUndWinkelzeilen)
{
    EXPECT_TRUE(ist_staub("6,123234e-015", "50,00"));
    EXPECT_TRUE(ist_staub("-1,248792e-015", "keine Lösung"));
    EXPECT_TRUE(ist_staub("4,242301e-013", ""));
    EXPECT_TRUE(ist_staub("1,000000e-028", "3,242185e-013"));
    EXPECT_FALSE(ist_staub("2,420000e-012", "3,242185e-013"));
    EXPECT_FALSE(ist_staub("2,420000e-012", "2,420000e-012"));
    EXPECT_FALSE(ist_staub("1,000000e-009", "50,00"));
    EXPECT_FALSE(ist_staub("0,00", "50,00"));
    EXPECT_FALSE(ist_staub("1,961330e+010", "50,00"));
    EXPECT_FALSE(ist_staub("keine Lösung", "50,00"));
    EXPECT_FALSE(ist_staub("0,000000", "50,00"));
    // a box in exponent form that is no double fails the check instead of counting as some value
    EXPECT_NONFATAL_FAILURE(ist_staub("1,000000e-99999", "3,242185e-013"), "nicht als Zahl lesbar");
    EXPECT_TRUE(ist_winkelzeile("   - Winkel ( ° Grad )"));
    EXPECT_TRUE(ist_winkelzeile("D1 - Dachneigung ( ° Grad )"));
    EXPECT_FALSE(ist_winkelzeile("T - Temperatur ( °C )"));
    EXPECT_FALSE(ist_winkelzeile("E° - Standartpotenzial des entsprechenden Redoxpaares"));
    EXPECT_FALSE(ist_winkelzeile("   - Winkel ( rad Bogenmaß )"));
}

// Only rows the user can type in.
void setze(Treiber& t, int z, const std::string& text)
{
    if (t.editierbar(z)) t.ersetze(z, text);
}

// The boxes a check reads: the result (row 8) and the values the formula shows in its locked rows.
std::map<int, std::string> anzeige(Treiber& t)
{
    Form1_Zalvano& f = t.fenster();
    std::map<int, std::string> a{{8, t.ergebnis()}};
    for (int z = 1; z <= 7; ++z)
        if (f.parameterbox(z)->GetVisible() && f.parameterbox(z)->GetReadOnly()) a[z] = t.text(z);
    return a;
}

struct Teilzahlen
{
    int optionen, mit_winkel, pruefungen;
};

// What each part scans at least: a fault that found no angle row, opened no option or typed nothing
// would pass with nothing checked. A part that grows may raise its numbers.
const std::map<std::string, Teilzahlen> mindestens = {
    {"Mathematik_1", {136, 0, 0}}, {"Mathematik_2", {198, 14, 70}},    {"Mathematik_3", {164, 13, 65}},
    {"Mathematik_4", {171, 0, 0}}, {"Mathematik_5", {155, 103, 1025}}, {"Physik_1", {120, 13, 65}},
    {"Physik_2", {123, 2, 10}},    {"Physik_3", {141, 7, 35}},         {"Physik_4", {141, 9, 75}},
    {"Physik_5", {127, 13, 75}},   {"Physik_6", {56, 0, 0}},           {"Chemie_1", {117, 0, 0}},
    {"Informatik_1", {6, 0, 0}},   {"Biologie_1", {110, 0, 0}},        {"Beruf_1", {179, 27, 185}},
    {"Beruf_2", {129, 2, 10}},     {"Beruf_3", {117, 6, 30}},          {"Beruf_4", {101, 5, 25}},
};

constexpr std::size_t teilgroesse = 40;

class GenaueWinkel : public testing::TestWithParam<Listenteil>
{
};

TEST_P(GenaueWinkel, KeinRundungsstaubBeiVielfachenVon90Grad)
{
    const Listenteil teil = GetParam();
    Treiber t;
    Form1_Zalvano& f = t.fenster();
    int optionen = 0, mit_winkel = 0, pruefungen = 0, befunde = 0;
    for (const Katalogeintrag& e : teil.eintraege()) {
        if (!e.funktion) continue;
        ASSERT_TRUE(t.oeffne(e.gruppe, e.name)) << e.name;
        for (int k = 1; k <= 15; ++k) {
            if (k > 1) {
                if (!f.optionsbutton(k)->GetVisible()) continue;
                t.option(k);
            }
            f.verlauf_aufzeichnen = false; // the history would rewrite its file at every key
            ++optionen;
            std::vector<int> winkel, sonstige;
            for (int z = 1; z <= 7; ++z) {
                if (!t.editierbar(z)) continue;
                (ist_winkelzeile(t.beschriftung(z)) ? winkel : sonstige).push_back(z);
            }
            if (winkel.empty()) continue;
            ++mit_winkel;
            const bool vorzeichenwahl = vorzeichenwahl_sichtbar(t);
            for (int z : sonstige)
                setze(t, z, sonstige_zeile);
            // Each angle row on its own (the others at 100°), then, with more than one, all of them at once:
            // sin 180° / sin 180° has no value, sin 180° / sin 100° is 0.
            std::vector<std::vector<int>> belegungen;
            for (int z : winkel)
                belegungen.push_back({z});
            if (winkel.size() > 1) belegungen.push_back(winkel);
            for (const auto& genau : belegungen) {
                for (int z : winkel)
                    setze(t, z, sonstige_zeile);
                for (const bool plus : {true, false}) {
                    if (!plus && !vorzeichenwahl) continue;
                    const auto belege = [&](const std::string& w) {
                        for (int z : genau)
                            setze(t, z, w);
                        if (vorzeichenwahl) t.vorzeichen(plus);
                        return anzeige(t);
                    };
                    const auto vergleich = belege(vergleichswinkel);
                    for (const std::string& w : genaue_winkel) {
                        ++pruefungen;
                        for (const auto& [zeile, text] : belege(w)) {
                            const auto v = vergleich.find(zeile);
                            if (!ist_staub(text, v == vergleich.end() ? "" : v->second)) continue;
                            ++befunde;
                            std::string wo;
                            for (int z : genau)
                                wo += " " + std::to_string(z);
                            ADD_FAILURE() << e.name << ", Option " << k << (plus ? "" : ", minus")
                                          << ", Bild " << gezeigtes_bild(f) << ": " << w << "° in Zeile" << wo
                                          << (zeile == 8 ? " gibt als Ergebnis "
                                                         : " zeigt in Zeile " + std::to_string(zeile) + " ")
                                          << text << " (bei " << vergleichswinkel
                                          << "°: " << (v == vergleich.end() ? "" : v->second) << ")";
                        }
                    }
                }
            }
        }
    }
    std::printf("%d Optionen, %d mit Winkelzeile, %d Prüfungen, %d Befunde\n", optionen, mit_winkel,
                pruefungen, befunde);
    const auto soll = mindestens.find(teilname(testing::TestParamInfo<Listenteil>(teil, 0)));
    ASSERT_NE(soll, mindestens.end()) << "keine Zahlen für diesen Teil";
    EXPECT_GE(optionen, soll->second.optionen);
    EXPECT_GE(mit_winkel, soll->second.mit_winkel);
    EXPECT_GE(pruefungen, soll->second.pruefungen);
}

INSTANTIATE_TEST_SUITE_P(Katalog, GenaueWinkel, testing::ValuesIn(alle_listenteile(teilgroesse)), teilname);

} // namespace
