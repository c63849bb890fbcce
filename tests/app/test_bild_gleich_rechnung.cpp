// Every picture that is an equation for the solved quantity says what the calculation computes: each
// formula of the catalogue is opened in the real window with each of its options, sample values are typed
// into its rows, and the picture's own text, read as mathematics with the typesetter's parser, must give
// the result shown for the values shown.
#include "app/form1_zalvano.h"
#include "pictures/bilddaten.h"
#include "selection/formelkatalog.h"
#include "tests/app/bildrechnung.h"
#include "tests/app/listenteile.h"
#include "tests/driver/treiber.h"
#include "tests/gemeinsam/zahltext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

struct Ausnahme
{
    const char* kennungen; // separated by blanks
    const char* grund;
};

// The pictures that are not an equation for the quantity the calculation shows. Drawings (the "Bild"
// options and the overview figures) need no entry. A view without input boxes shows the formula itself;
// the values of its other options are put into it.
constexpr Ausnahme ausnahmen[] = {
    {"m_86_1", "rechnet mit dem halben Umfang s = (a + b + c + d) / 2, den das Bild nicht erklärt"},
    {"m_170_1 m_170_2",
     "Umrechnung zwischen Grad und Bogenmaß: beide Seiten sind α, nur die Einheit unterscheidet sie"},
    {"p_77_1 p_77_2 p_77_3 p_77_4",
     "η wird vor der Rechnung durch 1 000 000 geteilt; das Bild zeigt diese Umrechnung nicht"},
    {"p_114_1 p_114_2 p_114_1_1 p_114_1_2 p_114_1_3 p_115_1 p_115_1_1 p_115_1_2 p_115_1_3",
     "φ₀ wird in Grad getippt und ins Bogenmaß umgerechnet, ω · t ist Bogenmaß; das Bild zeigt die "
     "Umrechnung nicht"},
    {"m_23_1 m_26_1",
     "Ausgangsgleichung; keine Option rechnet alle ihre Größen zugleich (x₁ und x₂, x und y)"},
    {"e_88_1 e_89_1 e_96_1 e_99_1",
     "Aussage ohne Rechnung (\"Keine Umformung nötig !\"), keine Option zeigt Werte"},
    {"i_1_1 i_1_2 i_1_3 i_1_4 i_1_5 i_1_6",
     "Stellenwertschreibweise einer Zahl, keine Rechnung mit den Zeilen"},
};

const Ausnahme* finde_ausnahme(const std::string& kennung)
{
    for (const Ausnahme& a : ausnahmen) {
        const std::string liste = std::string(" ") + a.kennungen + " ";
        if (liste.find(" " + kennung + " ") != std::string::npos) return &a;
    }
    return nullptr;
}

// Captions that spell a symbol otherwise than the picture: letters swapped, a Latin stand-in for a Greek
// letter or the other way round, a ² standing for an index, an index left out.
const std::map<std::string, std::string> schreibweisen = {
    {"Pht", "Pth"}, {"lv", "Iv"},        {"Ta", "τa"},          {"Tazul", "τazul"},
    {"TaB", "τaB"}, {"β(O^2)", "β(O2)"}, {"β(O^2)S", "βS(O2)"}, {"β(O^2)Def", "βDef(O2)"},
    {"v", "vm"},    {"υ", "θ"},          {"υc", "vc"},
};

// Sample inputs, row by row, in the usual ranges: moderate values, whole numbers (counts, years),
// falling ones (a whole bigger than its parts), values below 1 (sines, ratios, efficiencies) and a
// mix for roots of quadratics, and a few for formulas with narrow ranges. The first sample that the
// calculation and the picture can both work out decides.
const std::vector<std::vector<std::string>> proben = {
    {"3", "7", "12", "20", "33", "54", "88"},     {"2,5", "3,5", "1,5", "4,5", "5,5", "6,5", "7,5"},
    {"40", "25", "15", "9", "5", "3", "2"},       {"0,3", "0,4", "0,2", "0,6", "0,7", "0,8", "0,9"},
    {"1,5", "8", "2,5", "0,5", "6", "3", "2"},    {"0,2", "0,5", "3", "0,4", "2", "1,5", "0,3"},
    {"90", "2", "1,5", "0,5", "1", "0,3", "0,2"}, {"2", "90", "1,5", "0,5", "1", "0,3", "0,2"},
    {"90", "2", "0,5", "1,5", "1", "1", "1"},     {"-10", "1", "15", "20", "1", "1", "1"},
    {"-10", "1", "1", "20", "1", "1", "1"},       {"-2,5", "3,5", "-1,5", "4,5", "5,5", "6,5", "7,5"},
    {"2", "0,01", "1", "1", "1", "300", "1"},     {"1,2e-12", "1", "1", "1", "1", "1", "1"},
};

// The symbols a row shows, the one it is named by first: the part of its caption before " - ", with its
// Greek letter where the caption leaves room for it (in front when the caption starts with blanks, else
// in its run of blanks). "e = f" names two symbols, "X1 (X2)" a second one for the same row; "1/ R1" is
// the row of R1, and a "²" after the unit makes the row the square.
std::vector<std::string> zeilennamen(const std::string& beschriftung, const std::string& griechisch)
{
    const std::size_t strich = beschriftung.find(" - ");
    if (strich == std::string::npos) return {};
    std::string s = beschriftung.substr(0, strich);
    std::string zweit;
    if (const std::size_t k = s.rfind(" (");
        k != std::string::npos && k > 0 && s[k - 1] != ' ' && s.back() == ')') {
        zweit = s.substr(k + 2, s.size() - k - 3);
        s = s.substr(0, k);
    }
    std::string g = griechisch;
    while (!g.empty() && g.back() == ' ')
        g.pop_back();
    if (!g.empty()) {
        const std::size_t anfang = s.find_first_not_of(' ');
        const std::size_t luecke = s.find("  ");
        if (anfang == std::string::npos || anfang > 0 || luecke == std::string::npos)
            s = g + s;
        else
            s.replace(luecke, 2, g);
    }
    if (s.rfind("1/", 0) == 0) s = s.substr(2);
    const std::string hoch =
        beschriftung.size() > 3 && beschriftung.substr(beschriftung.size() - 3) == ")²" ? "^2" : "";
    std::vector<std::string> namen;
    for (std::size_t pos = 0;;) {
        const std::size_t gleich = s.find(" = ", pos);
        namen.push_back(normiere_symbol(s.substr(pos, gleich - pos)) + hoch);
        if (gleich == std::string::npos) break;
        pos = gleich + 3;
    }
    if (!zweit.empty()) namen.push_back("?" + normiere_symbol(zweit));
    return namen;
}

std::string griechisch_von(const Form1_Zalvano& f, int zeile)
{
    return f.symbollabel(zeile)->GetVisible() ? std::string(f.symbollabel(zeile)->GetDisplayText()) : "";
}

std::vector<std::string> namen_der_zeile(const Form1_Zalvano& f, int zeile)
{
    if (zeile == 8) return zeilennamen(f.label_ergebnis_2->GetText(), griechisch_von(f, 8));
    if (!f.parameterlabel(zeile)->GetVisible()) return {};
    return zeilennamen(f.parameterlabel(zeile)->GetText(), griechisch_von(f, zeile));
}

// Close enough for a result shown with ten decimals and constants taken to a few places (π as 3,14).
// Against a side that is exactly 0 ("… - 6 V = 0", solved by iteration) the rest of the other counts.
bool gleich(double a, double b)
{
    if (std::isnan(a) || std::isnan(b)) return false;
    if (a == b) return true;
    if (a == 0 || b == 0) return std::fabs(a - b) <= 1e-6;
    return std::fabs(a - b) <= 1e-3 * std::max(std::fabs(a), std::fabs(b)) + 1e-9;
}

// Do the sides of an equation share a value? Each side may offer two (a ±).
bool seiten_gleich(const std::vector<Seitenwert>& seiten)
{
    for (double v : seiten.front().werte) {
        bool alle = true;
        for (std::size_t i = 1; i < seiten.size() && alle; ++i)
            alle = std::any_of(seiten[i].werte.begin(), seiten[i].werte.end(),
                               [&](double w) { return gleich(v, w); });
        if (alle) return true;
    }
    return false;
}

bool endlich(const Seitenwert& s)
{
    return std::any_of(s.werte.begin(), s.werte.end(), [](double w) { return std::isfinite(w); });
}

enum class Ausgang { unbrauchbar, stimmt, ungleich, fehlt, zu_wenig };

struct Befund
{
    Ausgang ausgang = Ausgang::unbrauchbar;
    std::string meldung;
    std::map<std::string, double> werte = {}; // the values put in
};

std::string zahlen(const std::vector<double>& w)
{
    std::string s;
    for (double x : w)
        s += (s.empty() ? "" : " | ") + zahl_als_text(x);
    return s;
}

// Works out the equations with the given values; an equation "k = A_o / (pi * r)" beside the main one
// defines a symbol the rows do not show. Sides with a quantity of the formula that this view does not show
// (the second way of "a = b sin α / sin β = c sin α / sin γ") are left out.
void ergaenze_definitionen(const std::vector<std::vector<const Knoten*>>& alle,
                           std::map<std::string, double>& werte, bool grad)
{
    for (std::size_t runde = 0; runde < alle.size(); ++runde) {
        for (std::size_t i = 1; i < alle.size(); ++i) {
            const auto& seiten = alle[i];
            const std::string s = symbol_von(*seiten.front());
            if (seiten.size() != 2 || s.empty() || werte.count(s)) continue;
            const Seitenwert w = rechne_seite(*seiten[1], werte, grad);
            if (w.fehlt.empty() && !w.werte.empty()) werte[s] = w.werte.front();
        }
    }
}

Befund rechne_gleichungen(const Knoten& baum, std::map<std::string, double> werte, bool grad,
                          const std::set<std::string>& formelsymbole)
{
    const auto alle = gleichungen(baum);
    ergaenze_definitionen(alle, werte, grad);
    Befund b{Ausgang::stimmt, {}};
    for (const auto& seiten : alle) {
        std::vector<Seitenwert> w;
        for (const Knoten* s : seiten) {
            Seitenwert x = rechne_seite(*s, werte, grad);
            if (x.fehlt.empty()) {
                w.push_back(std::move(x));
            } else if (!formelsymbole.count(x.fehlt)) {
                return {Ausgang::fehlt, "kein Wert für " + x.fehlt};
            }
        }
        if (w.size() < 2) return {Ausgang::zu_wenig, "weniger als zwei Seiten lassen sich ausrechnen"};
        if (!std::all_of(w.begin(), w.end(), endlich)) return {Ausgang::unbrauchbar, {}};
        if (!seiten_gleich(w)) {
            b = {Ausgang::ungleich, "Seiten ungleich:"};
            for (const Seitenwert& x : w)
                b.meldung += " [" + zahlen(x.werte) + "]";
        }
    }
    return b;
}

// The values of the rows as the picture's symbols, with the result's (row 8) when given; a row in `statt`
// counts with the value given there instead of its text.
std::map<std::string, double> werte_der_zeilen(const Form1_Zalvano& f, std::optional<double> ergebnis,
                                               const std::map<int, double>& statt = {})
{
    std::map<std::string, double> werte, zweitnamen;
    for (int z = 1; z <= 8; ++z) {
        std::optional<double> w = z == 8 ? ergebnis : lies_feldwert(f.parameterbox(z)->GetText());
        if (const auto it = statt.find(z); it != statt.end()) w = it->second;
        if (!w || (z < 8 && !f.parameterbox(z)->GetVisible())) continue;
        for (const std::string& n : namen_der_zeile(f, z)) {
            if (n.front() == '?')
                zweitnamen[n.substr(1)] = *w;
            else
                werte[n] = *w;
        }
    }
    for (const auto& [s, w] : zweitnamen)
        werte.emplace(s, w);
    for (const auto& [beschriftung, bild] : schreibweisen)
        if (const auto it = werte.find(beschriftung); it != werte.end()) werte.emplace(bild, it->second);
    return werte;
}

// Holds the picture against the panel as it stands.
Befund vergleiche(const Knoten& baum, const Form1_Zalvano& f, const std::set<std::string>& formelsymbole)
{
    const auto ergebnis = lies_feldwert(f.textb_ergebnis->GetText());
    const auto gesucht = namen_der_zeile(f, 8);
    if (!ergebnis || gesucht.empty()) return {};
    std::map<std::string, double> werte = werte_der_zeilen(f, ergebnis);
    werte.emplace(gesucht.front() + "1,2", *ergebnis); // two solutions are written x_{1,2}

    Befund b;
    for (bool grad : {true, false}) {
        b = rechne_gleichungen(baum, werte, grad, formelsymbole);
        if (b.ausgang != Ausgang::ungleich) break;
    }
    if (b.ausgang == Ausgang::stimmt) {
        // The picture must depend on the solved quantity: another value for it must break an equation.
        std::map<std::string, double> anders = werte;
        for (const std::string& s : gesucht)
            anders[s] = *ergebnis * 1.37 + 0.71;
        anders[gesucht.front() + "1,2"] = *ergebnis * 1.37 + 0.71;
        for (const auto& [beschriftung, bild] : schreibweisen)
            if (std::count(gesucht.begin(), gesucht.end(), beschriftung))
                anders[bild] = *ergebnis * 1.37 + 0.71;
        if (rechne_gleichungen(baum, anders, true, formelsymbole).ausgang == Ausgang::stimmt &&
            rechne_gleichungen(baum, anders, false, formelsymbole).ausgang == Ausgang::stimmt)
            b = {Ausgang::ungleich, "zeigt die gesuchte Größe " + gesucht.front() + " nicht"};
    }
    b.werte = werte;
    if (b.ausgang == Ausgang::ungleich || b.ausgang == Ausgang::fehlt || b.ausgang == Ausgang::zu_wenig) {
        b.meldung += " (Werte:";
        for (const auto& [s, w] : werte)
            b.meldung += " " + s + "=" + zahl_als_text(w);
        b.meldung += ")";
    }
    return b;
}

enum class Bildwert { offen, endlich, keiner };

// The sides of the picture's equations that stand beside the solved quantity's own symbol, worked out for
// the rows' values alone (`statt` as in werte_der_zeilen); a side with a symbol without a value is left
// out. The floating-point flags tell whether a definition or a side overflowed or a side divided by 0.
struct Bildseiten
{
    std::vector<Seitenwert> seiten;
    bool ueberlauf = false, durch_null = false;
};

Bildseiten seiten_des_gesuchten(const Knoten& baum, const Form1_Zalvano& f,
                                const std::map<int, double>& statt = {})
{
    Bildseiten b;
    const auto gesucht = namen_der_zeile(f, 8);
    if (gesucht.empty()) return b;
    std::map<std::string, double> werte = werte_der_zeilen(f, std::nullopt, statt);
    for (const std::string& s : gesucht)
        werte.erase(s);
    const auto alle = gleichungen(baum);
    std::feclearexcept(FE_ALL_EXCEPT);
    ergaenze_definitionen(alle, werte, true);
    b.ueberlauf = std::fetestexcept(FE_OVERFLOW);
    std::feclearexcept(FE_ALL_EXCEPT);
    for (const auto& seiten : alle) {
        const auto ist_gesucht = [&](const Knoten* k) {
            const std::string s = symbol_von(*k);
            return !s.empty() &&
                   (std::count(gesucht.begin(), gesucht.end(), s) || s == gesucht.front() + "1,2");
        };
        if (std::none_of(seiten.begin(), seiten.end(), ist_gesucht)) continue;
        for (const Knoten* k : seiten) {
            if (ist_gesucht(k)) continue;
            Seitenwert w = rechne_seite(*k, werte, true);
            if (w.fehlt.empty() && !w.werte.empty()) b.seiten.push_back(std::move(w));
        }
    }
    b.ueberlauf = b.ueberlauf || std::fetestexcept(FE_OVERFLOW);
    b.durch_null = std::fetestexcept(FE_DIVBYZERO);
    return b;
}

// What the picture gives the solved quantity for the rows' values alone. `offen` where the picture does
// not say (no side beside the quantity's symbol, a symbol without a value) or where working it out
// overflows (200! / 198! is finite, the picture's way to it not).
Bildwert wert_des_bildes(const Knoten& baum, const Form1_Zalvano& f)
{
    const Bildseiten b = seiten_des_gesuchten(baum, f);
    const auto endliche = std::count_if(b.seiten.begin(), b.seiten.end(), endlich);
    if (b.ueberlauf) return Bildwert::offen;
    if (endliche > 0) {
        // A finite value reached through a division by 0 is a limit (arctan(a / 0) = 90°, e^(-x / 0) = 0):
        // whether the formula shows it or "keine Lösung", the picture cannot tell.
        return b.durch_null ? Bildwert::offen : Bildwert::endlich;
    }
    return b.seiten.empty() ? Bildwert::offen : Bildwert::keiner;
}

bool hat_fakultaet(const Knoten& k)
{
    return (k.art == KnotenArt::Nachsatz && k.text == "!") ||
           std::any_of(k.kinder.begin(), k.kinder.end(), hat_fakultaet);
}

// Where the picture has no value (0 / 0), its limit as row `zeile` goes to its value, if it is the same
// finite value from both sides. A factorial counts whole numbers: between them the picture (through the
// gamma function) means nothing, whatever its limit.
std::optional<std::vector<double>> grenzwert_des_bildes(const Knoten& baum, const Form1_Zalvano& f, int zeile)
{
    const auto wert = lies_feldwert(f.parameterbox(zeile)->GetText());
    if (!wert || hat_fakultaet(baum)) return std::nullopt;
    return grenzwert(
        [&](double x) {
            const Bildseiten b = seiten_des_gesuchten(baum, f, {{zeile, x}});
            std::vector<double> werte;
            if (b.ueberlauf || b.durch_null) return werte;
            for (const Seitenwert& s : b.seiten)
                werte.insert(werte.end(), s.werte.begin(), s.werte.end());
            return werte;
        },
        *wert);
}

// The shown result is the limit as far as its reckoning from nearby values can tell.
bool ist_grenzwert(const std::string& ergebnis, const std::vector<double>& grenze)
{
    const auto gezeigt = lies_feldwert(ergebnis);
    return gezeigt && std::any_of(grenze.begin(), grenze.end(), [&](double g) {
               return std::fabs(*gezeigt - g) <= 1e-6 * std::max(std::fabs(g), 1.0);
           });
}

// The reading itself: right pictures agree with their values, a slip of the kind the catalogue check is
// for does not, so that the check cannot pass by reading nothing.
struct Lesefall
{
    const char* text;
    std::map<std::string, double> werte;
    bool stimmt;
};

void PrintTo(const Lesefall& f, std::ostream* aus)
{
    *aus << f.text;
}

class Bildlesen : public testing::TestWithParam<Lesefall>
{
};

TEST_P(Bildlesen, rechnetDasBildWieEinLeser)
{
    const Zerlegung z = zerlege_formel(GetParam().text);
    ASSERT_TRUE(z.ok) << z.fehler;
    const auto alle = gleichungen(z.baum);
    ASSERT_FALSE(alle.empty());
    bool stimmt = true;
    for (const auto& seiten : alle) {
        std::vector<Seitenwert> w;
        for (const Knoten* k : seiten) {
            w.push_back(rechne_seite(*k, GetParam().werte, true));
            if (!w.back().fehlt.empty()) stimmt = false;
        }
        if (stimmt) stimmt = seiten_gleich(w);
    }
    EXPECT_EQ(stimmt, GetParam().stimmt);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Bildlesen,
    testing::Values(
        Lesefall{"P = G * p / 100", {{"P", 4}, {"G", 200}, {"p", 2}}, true},
        Lesefall{"P = G * p / 100", {{"P", 5}, {"G", 200}, {"p", 2}}, false},
        Lesefall{"epsilon = Delta l / l_0", {{"ε", 0.5}, {"Δl", 2}, {"lo", 4}}, true},
        Lesefall{"epsilon = Delta * l / l_0", {{"ε", 0.5}, {"Δl", 2}, {"l", 2}, {"lo", 4}}, false},
        Lesefall{"T = (Delta_\"R\" H - Delta_\"R\" G) / Delta_\"R\" S",
                 {{"T", 2}, {"ΔRH", 10}, {"ΔRG", 4}, {"ΔRS", 3}},
                 true},
        Lesefall{"AB / BC = A'B' / B'C'", {{"AB", 2}, {"BC", 4}, {"A'B'", 3}, {"B'C'", 6}}, true},
        Lesefall{"AB / BC = A' B' / B'C'", {{"AB", 2}, {"BC", 4}, {"A'B'", 3}, {"B'C'", 6}}, false},
        Lesefall{"x_{1,2} = (-b +- sqrt(b^2 - 4 a c)) / (2 a)",
                 {{"x1,2", 3}, {"a", 1}, {"b", -5}, {"c", 6}},
                 true},
        Lesefall{"a = c * sin(alpha)", {{"a", 1}, {"c", 2}, {"α", 30}}, true},
        Lesefall{"b = sin(alpha)^2 * c", {{"b", 0.5}, {"c", 2}, {"α", 30}}, true},
        Lesefall{"K_n = R * (q^n - 1) / (q - 1); q = 1 + p / 100",
                 {{"Kn", 2.1}, {"R", 1}, {"n", 2}, {"p", 10}, {"q", 1.1}},
                 true},
        Lesefall{"1 / R = 1 / R_1 + 1 / R_2", {{"R", 2}, {"R1", 3}, {"R2", 6}}, true},
        Lesefall{"F_N = F_R / mu", {{"Fn", 4}, {"Fr", 2}, {"μ", 0.5}}, true},
        Lesefall{"pH = -lg[\"H₃O⁺\"]", {{"pH", 3}, {"[H3O]", 0.001}}, true}));

constexpr double kein_wert = std::numeric_limits<double>::quiet_NaN();

// The limit of a picture where it is 0 / 0: found where both sides agree on a finite value, not at a pole,
// a jump or a value on one side only.
struct Grenzfall
{
    const char* text;
    std::map<std::string, double> werte;
    const char* symbol; // the quantity that goes to `wert`
    double wert;
    std::vector<double> grenze; // one for each value of the side, nan where it has none; empty: none has
};

void PrintTo(const Grenzfall& f, std::ostream* aus)
{
    *aus << f.text << " bei " << f.symbol << " = " << f.wert;
}

class Grenzwertlesen : public testing::TestWithParam<Grenzfall>
{
};

TEST_P(Grenzwertlesen, FindetNurGrenzwerteVonBeidenSeiten)
{
    const Grenzfall& fall = GetParam();
    const Zerlegung z = zerlege_formel(fall.text);
    ASSERT_TRUE(z.ok) << z.fehler;
    const auto alle = gleichungen(z.baum);
    ASSERT_FALSE(alle.empty());
    const auto werte_bei = [&](double x) {
        std::map<std::string, double> werte = fall.werte;
        werte[fall.symbol] = x;
        ergaenze_definitionen(alle, werte, true);
        return rechne_seite(*alle.front().back(), werte, true).werte;
    };
    for (const double w : werte_bei(fall.wert))
        EXPECT_FALSE(std::isfinite(w)) << "das Bild hat dort selbst einen Wert";
    const auto grenze = grenzwert(werte_bei, fall.wert);
    ASSERT_EQ(grenze.has_value(), !fall.grenze.empty());
    if (!grenze) return;
    ASSERT_EQ(grenze->size(), fall.grenze.size());
    for (std::size_t i = 0; i < grenze->size(); ++i) {
        if (std::isnan(fall.grenze[i]))
            EXPECT_TRUE(std::isnan((*grenze)[i])) << i;
        else
            EXPECT_NEAR((*grenze)[i], fall.grenze[i], 1e-6 * std::fabs(fall.grenze[i])) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Grenzwertlesen,
    testing::Values(
        Grenzfall{"K_n = R * (q^n - 1) / (q - 1); q = 1 + p / 100", {{"R", 100}, {"n", 10}}, "p", 0, {1000}},
        Grenzfall{"y = (x^2 - 4) / (x - 2)", {}, "x", 2, {4}},
        Grenzfall{"y = (e^x - 1) / x", {}, "x", 0, {1}}, Grenzfall{"y = 1 / x^2", {}, "x", 0, {}},
        Grenzfall{"y = h / x", {{"h", 6.626e-34}}, "x", 0, {}},
        Grenzfall{"y = x / sqrt(x^2)", {}, "x", 0, {}}, Grenzfall{"y = sqrt(x) / sqrt(x)", {}, "x", 0, {}},
        Grenzfall{"y = ln(x^2)", {}, "x", 0, {}},
        // b x + c = 0: the root that stays finite, and a pole
        Grenzfall{"x = (-b +- sqrt(b^2 - 4 a c)) / (2 a)", {{"b", 2}, {"c", 1}}, "a", 0, {-0.5, kein_wert}},
        Grenzfall{"x = (-b +- sqrt(b^2 - 4 a c)) / (2 a)", {{"b", -2}, {"c", 1}}, "a", 0, {kein_wert, 0.5}},
        Grenzfall{"x = (-b +- sqrt(b^2 - 4 a c)) / (2 a)", {{"b", 0}, {"c", -1}}, "a", 0, {}}));

struct Randzahlen
{
    int ohne_loesung = 0; // the picture has no value
    int grenzwerte = 0;   // of them: a limit from both sides
};

// Values at the edges of a formula's range, one row at a time beside the sample that worked: zero, a
// negative, a large value, another row's value (a lens with g = f). Where the picture has no real finite
// value, the result box says "keine Lösung" (or nothing, where a validity condition of the formula
// refuses the values); where it has one, the box does not say "keine Lösung". A picture that is 0 / 0
// there with the same finite limit from both sides (no interest in an annuity) has that limit for its
// value, and the box shows it. Counts the values where the picture has none, and of them those with a
// limit.
Randzahlen pruefe_randwerte(Treiber& t, const Knoten& baum, const std::vector<std::string>& probe,
                            const std::vector<int>& eingaben)
{
    Randzahlen gezaehlt;
    for (int r : eingaben) {
        std::vector<std::string> randwerte = {"0", "-2", "1000"};
        for (int s : eingaben)
            if (s != r && probe[static_cast<std::size_t>(s - 1)] != probe[static_cast<std::size_t>(r - 1)])
                randwerte.push_back(probe[static_cast<std::size_t>(s - 1)]);
        for (const std::string& v : randwerte) {
            SCOPED_TRACE("Zeile " + std::to_string(r) + ": " + v);
            t.leere(r);
            t.tippe(r, v);
            const std::string ergebnis = t.ergebnis();
            EXPECT_FALSE(zeigt_nan_oder_inf(ergebnis)) << ergebnis;
            const Bildwert w = wert_des_bildes(baum, t.fenster());
            std::string werte;
            for (const auto& [symbol, wert] : werte_der_zeilen(t.fenster(), std::nullopt))
                werte += " " + symbol + "=" + zahl_als_text(wert);
            const auto grenze =
                w == Bildwert::keiner ? grenzwert_des_bildes(baum, t.fenster(), r) : std::nullopt;
            if (w == Bildwert::keiner) ++gezaehlt.ohne_loesung;
            if (grenze) {
                ++gezaehlt.grenzwerte;
                // beside a value with a pole there, the sign may choose that one
                const bool mit_pol =
                    std::any_of(grenze->begin(), grenze->end(), [](double g) { return std::isnan(g); });
                EXPECT_TRUE(ist_grenzwert(ergebnis, *grenze) || (mit_pol && ergebnis == "keine Lösung"))
                    << "das Bild ist 0 / 0 mit dem Grenzwert " << zahlen(*grenze) << " von beiden Seiten, "
                    << "das Ergebnis lautet " << ergebnis << " (Bild " << t.bild() << ", Werte:" << werte
                    << ")";
            } else if (w == Bildwert::keiner) {
                EXPECT_TRUE(ergebnis == "keine Lösung" || ergebnis.empty())
                    << "das Bild hat keinen Wert, das Ergebnis lautet " << ergebnis << " (Werte:" << werte
                    << ")";
            } else if (w == Bildwert::endlich) {
                EXPECT_NE(ergebnis, "keine Lösung") << "das Bild hat einen Wert (Werte:" << werte << ")";
            }
        }
        t.leere(r);
        t.tippe(r, probe[static_cast<std::size_t>(r - 1)]);
    }
    return gezaehlt;
}

constexpr std::size_t teilgroesse = 40;

struct Teilzahlen
{
    int verglichen, ausgenommen, randwerte_ohne_loesung, grenzwerte;
};

// What each part holds against its pictures, at least: a fault that made every picture count as a drawing,
// lost the exclusions or kept the edge values from the pictures would pass with nothing compared. The
// exclusions listed above are not compared; a part that grows may raise its numbers.
const std::map<std::string, Teilzahlen> mindestens = {
    {"Mathematik_1", {132, 2, 142, 20}}, {"Mathematik_2", {158, 0, 198, 0}},
    {"Mathematik_3", {123, 1, 131, 0}},  {"Mathematik_4", {131, 0, 214, 0}},
    {"Mathematik_5", {139, 2, 263, 0}},  {"Physik_1", {120, 0, 126, 0}},
    {"Physik_2", {119, 4, 106, 0}},      {"Physik_3", {132, 9, 226, 0}},
    {"Physik_4", {141, 0, 213, 0}},      {"Physik_5", {126, 0, 154, 0}},
    {"Physik_6", {56, 0, 38, 0}},        {"Chemie_1", {114, 0, 118, 0}},
    {"Informatik_1", {0, 6, 0, 0}},      {"Biologie_1", {110, 0, 123, 0}},
    {"Beruf_1", {139, 0, 156, 0}},       {"Beruf_2", {127, 0, 85, 0}},
    {"Beruf_3", {113, 4, 65, 0}},        {"Beruf_4", {101, 0, 50, 0}},
};

class BildGleichRechnung : public testing::TestWithParam<Listenteil>
{
};

TEST_P(BildGleichRechnung, JedesGleichungsbildRechnetWieDieFormel)
{
    const Listenteil teil = GetParam();
    const auto eintraege = teil.eintraege();
    Treiber t;
    t.einstellung("KOMMA", "ergebnis", "10");
    Form1_Zalvano& f = t.fenster();
    int verglichen = 0, zeichnungen = 0, ausgenommen = 0, randwerte_ohne_loesung = 0, grenzwerte = 0;
    for (const Katalogeintrag& e : eintraege) {
        if (!e.funktion) continue;
        // the symbols of all options: a chain of equations may show a way this option does not use
        ASSERT_TRUE(t.oeffne(e.gruppe, e.name)) << e.name;
        std::set<std::string> formelsymbole;
        for (int k = 1; k <= 15; ++k) {
            if (k > 1) {
                if (!f.optionsbutton(k)->GetVisible()) continue;
                t.option(k);
            }
            for (int z = 1; z <= 8; ++z)
                for (const std::string& n : namen_der_zeile(f, z))
                    formelsymbole.insert(n);
        }
        ASSERT_TRUE(t.oeffne(e.gruppe, e.name)) << e.name;
        // a view without input boxes shows the formula as such: the values of the other options must
        // satisfy it
        std::vector<std::pair<std::string, std::string>> ohne_eingabe; // option and id, text
        std::vector<std::map<std::string, double>> belegungen;
        for (int k = 1; k <= 15; ++k) {
            if (k > 1) {
                if (!f.optionsbutton(k)->GetVisible()) continue;
                t.option(k);
            }
            const std::string kennung = gezeigtes_bild(f);
            SCOPED_TRACE(std::string(e.name) + ", Option " + std::to_string(k) + ", Bild " + kennung);
            const auto text = lies_formeltext(kennung);
            if (!text) {
                ++zeichnungen;
                continue;
            }
            if (finde_ausnahme(kennung)) {
                ++ausgenommen;
                continue;
            }
            std::vector<int> eingaben;
            for (int z = 1; z <= 7; ++z)
                if (f.parameterbox(z)->GetVisible() && !f.parameterbox(z)->GetReadOnly())
                    eingaben.push_back(z);
            if (eingaben.empty()) {
                ohne_eingabe.emplace_back("Option " + std::to_string(k) + ", Bild " + kennung, *text);
                continue;
            }
            const Zerlegung z = zerlege_formel(*text);
            ASSERT_TRUE(z.ok) << z.fehler;
            if (gleichungen(z.baum).empty()) {
                ADD_FAILURE() << "keine Gleichung: " << *text;
                continue;
            }
            Befund b;
            const std::vector<std::string>* passend = nullptr;
            for (const auto& probe : proben) {
                for (int r : eingaben) {
                    t.leere(r);
                    t.tippe(r, probe[static_cast<std::size_t>(r - 1)]);
                }
                b = vergleiche(z.baum, f, formelsymbole);
                passend = &probe;
                if (b.ausgang != Ausgang::unbrauchbar) break;
            }
            if (b.ausgang == Ausgang::stimmt) {
                ++verglichen;
                belegungen.push_back(std::move(b.werte));
                const Randzahlen rand = pruefe_randwerte(t, z.baum, *passend, eingaben);
                randwerte_ohne_loesung += rand.ohne_loesung;
                grenzwerte += rand.grenzwerte;
            } else if (b.ausgang == Ausgang::unbrauchbar)
                ADD_FAILURE() << "keine Probe gibt ein Ergebnis: " << *text;
            else
                ADD_FAILURE() << b.meldung << ": " << *text;
        }
        for (const auto& [wo, text] : ohne_eingabe) {
            SCOPED_TRACE(std::string(e.name) + ", " + wo);
            const Zerlegung z = zerlege_formel(text);
            ASSERT_TRUE(z.ok) << z.fehler;
            // one option whose values it holds for is enough: a formula may hold two families (direct
            // and inverse proportion) whose pictures each fit only their own options
            int erfuellt = 0;
            std::string widerspruch;
            for (const auto& werte : belegungen) {
                Befund b = rechne_gleichungen(z.baum, werte, true, formelsymbole);
                if (b.ausgang == Ausgang::ungleich)
                    b = rechne_gleichungen(z.baum, werte, false, formelsymbole);
                if (b.ausgang == Ausgang::stimmt) ++erfuellt;
                if (b.ausgang == Ausgang::fehlt) ADD_FAILURE() << b.meldung << ": " << text;
                if (b.ausgang == Ausgang::ungleich && widerspruch.empty()) widerspruch = b.meldung;
            }
            if (erfuellt == 0 && !widerspruch.empty()) ADD_FAILURE() << widerspruch << ": " << text;
            if (erfuellt > 0)
                ++verglichen;
            else if (widerspruch.empty())
                ADD_FAILURE() << "keine Option liefert Werte für alle Größen: " << text;
        }
    }
    std::printf(
        "%d verglichen, %d Zeichnungen, %d ausgenommen, %d Randwerte ohne Lösung, davon %d Grenzwerte\n",
        verglichen, zeichnungen, ausgenommen, randwerte_ohne_loesung, grenzwerte);
    const auto soll = mindestens.find(teilname(testing::TestParamInfo<Listenteil>(teil, 0)));
    ASSERT_NE(soll, mindestens.end()) << "keine Zahlen für diesen Teil";
    EXPECT_GE(verglichen, soll->second.verglichen);
    EXPECT_GE(ausgenommen, soll->second.ausgenommen);
    EXPECT_GE(randwerte_ohne_loesung, soll->second.randwerte_ohne_loesung);
    EXPECT_GE(grenzwerte, soll->second.grenzwerte);
}

// An entry of the list names a formula picture that exists, once, with its reason.
TEST(BildGleichRechnung, AusnahmenSindFormelbilderMitGrund)
{
    std::set<std::string> gesehen;
    for (const Ausnahme& a : ausnahmen) {
        EXPECT_GT(std::string(a.grund).size(), 10u) << a.kennungen;
        std::string k;
        for (const char* c = a.kennungen;; ++c) {
            if (*c == ' ' || *c == 0) {
                EXPECT_TRUE(lies_formeltext(k).has_value()) << k;
                EXPECT_TRUE(gesehen.insert(k).second) << k;
                k.clear();
                if (*c == 0) break;
            } else {
                k += *c;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Katalog, BildGleichRechnung, testing::ValuesIn(alle_listenteile(teilgroesse)),
                         teilname);

} // namespace
