// Every option that solves a quadratic, with ordinary inputs and inputs of very different sizes, against the
// same closed form evaluated in __float128 (113 bits: the cancellation these inputs cause leaves more than
// double's digits). Both signs; the result is read with 10 decimals and must agree to its printed digits:
// within 1e-6 relative, within half the last decimal in fixed point, and within 1e-28 of the larger root
// where the true value is zero or nearly so. Which options solve a quadratic, the check reads from their
// pictures; each one it finds must have its closed form here.
#include "app/form1_zalvano.h"
#include "pictures/bilddaten.h"
#include "pictures/formelsatz.h"
#include "selection/formelkatalog.h"
#include "tests/app/bildrechnung.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"
#include "tests/gemeinsam/zahltext.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using Q = __float128;
using Zeilen = std::array<Q, 8>; // the values of rows 1 to 7, by row

Q nan_q()
{
    return std::numeric_limits<double>::quiet_NaN();
}

Q betrag(Q x)
{
    return x < 0 ? -x : x;
}

// Newton from the double root: two steps reach 113 bits.
Q wurzel(Q x)
{
    if (x < 0) return nan_q();
    if (x == 0) return 0;
    Q y = std::sqrt(static_cast<double>(x));
    if (y == 0 || !std::isfinite(static_cast<double>(y))) return nan_q();
    for (int i = 0; i < 3; ++i)
        y = (y + x / y) / 2;
    return y;
}

const Q pi_q = static_cast<Q>(3.14159265358979323846264338327950288L);
const Q wurzel3 = wurzel(3);
const Q g_erde = static_cast<Q>(9.80665);

Q cos_grad_q(Q grad)
{
    return static_cast<Q>(
        std::cos(static_cast<long double>(grad) * 3.14159265358979323846264338327950288L / 180));
}

Q sin_grad_q(Q grad)
{
    return static_cast<Q>(
        std::sin(static_cast<long double>(grad) * 3.14159265358979323846264338327950288L / 180));
}

// The two values of an option's expression, with the plus and with the minus button.
struct Wurzeln
{
    Q plus, minus;
};

struct Gleichung
{
    std::set<int> winkel; // rows that hold an angle in degrees
    std::function<Wurzeln(const Zeilen&)> loese;
};

// t ± w.
Wurzeln beide(Q t, Q w)
{
    return {t + w, t - w};
}

// The options by picture id; rows as the option reads them.
const std::map<std::string, Gleichung>& gleichungen()
{
    static const std::map<std::string, Gleichung> g = [] {
        std::map<std::string, Gleichung> m;
        const auto abc = [](Q a, Q b, Q c) {
            return beide(-b / (2 * a), wurzel(b * b - 4 * a * c) / (2 * a));
        };
        m["m_24_2"] = {{}, [abc](const Zeilen& z) { return abc(z[1], z[2], z[3]); }};
        m["m_31_2"] = {{}, [abc](const Zeilen& z) { return abc(z[1], z[2], z[3]); }};
        m["m_31_1_4"] = {{}, [abc](const Zeilen& z) { return abc(z[2], z[1], z[3] - z[4]); }};
        // sqrt(3) / 2 a² + 3 h a - Ao = 0 and 3 sqrt(3) a² + 6 h a - Ao = 0, the positive root both ways.
        m["m_115_3"] = {{}, [](const Zeilen& z) {
                            const Q w = wurzel(3 * z[1] * z[1] + 2 * z[2] / wurzel3);
                            return Wurzeln{w - wurzel3 * z[1], w - wurzel3 * z[1]};
                        }};
        m["m_118_3"] = {{}, [](const Zeilen& z) {
                            const Q w = wurzel(z[1] * z[1] / 3 + z[2] / (3 * wurzel3));
                            return Wurzeln{w - z[1] / wurzel3, w - z[1] / wurzel3};
                        }};
        m["m_121_1_1"] = {{}, [](const Zeilen& z) { return beide(-z[1], wurzel(z[2] + z[1] * z[1])); }};
        const Q drittel = static_cast<Q>(0.3333333333);
        m["m_127_1_1"] = {{}, [drittel](const Zeilen& z) {
                              const Wurzeln w =
                                  beide(-wurzel3 * z[1], wurzel(2 * wurzel3 * z[2] + 3 * z[1] * z[1]));
                              return Wurzeln{w.plus * drittel, w.minus * drittel};
                          }};
        const auto kante_130 = [](const Zeilen& z) {
            const Q g = z[1], Ao = z[2], hs = z[3];
            return beide(-hs, wurzel(Ao - g * g - 2 * g * hs + hs * hs));
        };
        m["m_130_1_1"] = m["m_130_1_2"] = {{}, kante_130};
        // Plus gives the negative root in these.
        const auto negativ = [](Wurzeln w) { return Wurzeln{w.minus, w.plus}; };
        const auto kante_131 = [negativ](const Zeilen& z) {
            const Q g = z[1], h = z[2], V = z[3];
            return negativ(beide(-g / 2, wurzel(3 * h * (4 * V - g * g * h)) / (2 * h)));
        };
        m["m_131_1_1"] = m["m_131_1_2"] = {{}, kante_131};
        const auto kante_133 = [negativ](const Zeilen& z) {
            const Q hs = z[1], Ao = z[2], b = z[3];
            const Q D = 4 * wurzel3 * Ao - 3 * (b * b + 2 * wurzel3 * b * hs - 3 * hs * hs);
            return negativ(beide(-3 * hs / wurzel3, wurzel(D) / wurzel3));
        };
        m["m_133_1_1"] = m["m_133_1_2"] = {{}, kante_133};
        const auto kante_134 = [negativ](const Zeilen& z) {
            const Q g = z[1], h = z[2], V = z[3];
            const Q D = h * (-3 * g * g * h + 16 * wurzel3 * V);
            return negativ(beide(-g / 2, wurzel(D) / (2 * h)));
        };
        m["m_134_1_1"] = m["m_134_1_2"] = {{}, kante_134};
        const auto kante_136 = [drittel](const Zeilen& z) {
            const Q hs = z[1], Ao = z[2], g = z[3];
            const Q D = 2 * wurzel3 * Ao - 3 * (3 * g * g + 2 * wurzel3 * g * hs - hs * hs);
            return beide(-hs / wurzel3, wurzel(D) * drittel);
        };
        m["m_136_1_1"] = m["m_136_1_2"] = {{}, kante_136};
        const auto kante_137 = [negativ](const Zeilen& z) {
            const Q g = z[1], h = z[2], V = z[3];
            const Q D = h * (-27 * g * g * h + 24 * wurzel3 * V);
            return negativ(beide(-g / 2, wurzel(D) / (6 * h)));
        };
        m["m_137_1_1"] = m["m_137_1_2"] = {{}, kante_137};
        m["m_140_1_1"] = {{}, [](const Zeilen& z) {
                              const Q Ao = z[1], h = z[2];
                              return beide(-h / 2, wurzel(2 * Ao / pi_q + h * h) / 2);
                          }};
        m["m_144_1_2"] = {{}, [](const Zeilen& z) {
                              const Q h = z[1], Ao = z[3], r2 = z[4];
                              return beide(h / 2, wurzel(h * h / 4 + h * r2 + r2 * r2 - Ao / (2 * pi_q)));
                          }};
        m["m_144_1_3"] = {{}, [](const Zeilen& z) {
                              const Q h = z[1], Ao = z[3], r1 = z[4];
                              return beide(-h / 2, wurzel(h * h / 4 - h * r1 + r1 * r1 + Ao / (2 * pi_q)));
                          }};
        m["m_149_1_2"] = {{}, [](const Zeilen& z) {
                              const Q s = z[1], Ao = z[2];
                              return beide(-s / 2, wurzel(s * s / 4 + Ao / pi_q));
                          }};
        m["m_148_1_1"] = {{}, [](const Zeilen& z) {
                              const Q k = z[1] / pi_q, hh = z[3] * z[3];
                              const Q r = wurzel((wurzel(hh * hh + 4 * k * k) - hh) / 2);
                              return Wurzeln{r, r};
                          }};
        const auto oberflaeche_radius = [](const Zeilen& z) {
            const Q s = z[1], Ao = z[2], g = z[4];
            return beide(-s / 2, wurzel(4 * Ao / pi_q - 4 * g * g - 4 * s * g + s * s) / 2);
        };
        m["m_153_1_2"] = m["m_153_1_3"] = {{}, oberflaeche_radius};
        const auto volumen_radius = [negativ](const Zeilen& z) {
            const Q h = z[1], k = z[2], V = z[4];
            return negativ(beide(-k / 2, wurzel(12 * V / (pi_q * h) - 3 * k * k) / 2));
        };
        m["m_154_1_2"] = m["m_154_1_3"] = {{}, volumen_radius};
        m["m_162_1_2"] = {{}, [](const Zeilen& z) { return beide(z[1], wurzel(z[1] * z[1] - z[2] * z[2])); }};
        // 5 h² - (4 A + 2 r) h + A² = 0 with A = Ao / (pi r).
        m["m_164_1_1"] = {{}, [](const Zeilen& z) {
                              const Q A = z[1] / (pi_q * z[3]), b = 4 * A + 2 * z[3];
                              return beide(b / 10, wurzel(b * b - 20 * A * A) / 10);
                          }};
        // x² - 2 n cos(alpha) x + n² - a² = 0.
        const auto kosinussatz = [](const Zeilen& z) {
            const Q n = z[1], k = cos_grad_q(z[2]), x = z[3];
            return beide(n * k, wurzel(n * n * k * k + x * x - n * n));
        };
        for (const char* id : {"m_175_1_2", "m_175_1_3", "m_175_2_2", "m_175_2_3", "m_175_3_2", "m_175_3_3"})
            m[id] = {{2}, kosinussatz};
        const auto seitenhalbierende = [](const Zeilen& z) {
            const Q x = z[1], C = cos_grad_q(z[2]), s = z[3];
            return beide(-x * C, wurzel(4 * s * s - x * x + x * x * C * C));
        };
        for (const char* id : {"m_179_1_1", "m_179_1_2", "m_179_2_1", "m_179_2_2", "m_179_3_1", "m_179_3_2"})
            m[id] = {{2}, seitenhalbierende};
        // Thrown up or down: g/2 t² ∓ vo t + s = 0.
        m["p_34_1_2"] = {{}, [negativ](const Zeilen& z) {
                             const Q vo = z[1], s = z[3];
                             return negativ(beide(-vo / g_erde, wurzel(vo * vo - 2 * g_erde * s) / g_erde));
                         }};
        m["p_129_1_2"] = {{}, [](const Zeilen& z) {
                              const Q vo = z[1], s = z[3];
                              return beide(vo / g_erde, wurzel(vo * vo - 2 * g_erde * s) / g_erde);
                          }};
        m["p_130_1_1"] = {{2}, [](const Zeilen& z) {
                              const Q vo = z[1], s = sin_grad_q(z[2]), y = z[4];
                              return beide(vo * s / g_erde,
                                           wurzel(vo * vo * s * s - 2 * g_erde * y) / g_erde);
                          }};
        m["p_131_1_2"] = {{1}, [](const Zeilen& z) {
                              const Q c = cos_grad_q(z[1]), s = sin_grad_q(z[1]), vo = z[2], y = z[4];
                              const Q k = c * c / (2 * g_erde) * 2 * vo * vo;
                              return beide(k * s / c,
                                           k * wurzel(s * s - 2 * g_erde * y / (vo * vo)) / betrag(c));
                          }};
        m["p_132_1_1"] = {{3}, [](const Zeilen& z) {
                              const Q gt = g_erde * z[2], s = sin_grad_q(z[3]), v = z[4];
                              return beide(gt * s, wurzel(gt * gt * s * s - gt * gt + v * v));
                          }};
        m["p_132_1_2"] = {{2}, [](const Zeilen& z) {
                              const Q vo = z[1], s = sin_grad_q(z[2]), v = z[3];
                              return beide(vo * s / g_erde,
                                           wurzel(vo * vo * s * s + v * v - vo * vo) / g_erde);
                          }};
        m["p_177_1_1"] = {{}, [](const Zeilen& z) {
                              const Q C = z[1], f = z[2], R = z[4];
                              const Q n = 8 * C * f * f * pi_q * pi_q, w = 2 * pi_q * f * C * R;
                              return beide(1 / n, wurzel(1 - w * w) / n);
                          }};
        return m;
    }();
    return g;
}

// Reading a picture for a quadratic: somewhere it adds a square root to another term, or takes one from the
// other, in a way that lets the two cancel, as t ± sqrt(t² - …) does at its smaller root. The root is that
// side of a sum or difference or a factor of it (through signs, brackets, products and numerators: -(t ±
// sqrt(D)) / 2h, 1/3 · sqrt(D)); the sum is one when its sign is a choice (±, ∓: the two roots of a
// quadratic, one per sign button) or when the radicand holds an even power of an expression that names a
// quantity of the other term (sqrt(3 h² + …) - sqrt(3) h, sqrt(h⁴ + …) - h²). A root beside terms it does
// not hold (r₂ - sqrt(s² - h²), 2 h + sqrt(h (2 r - h))) or alone under a sign (± sqrt(a² + b²)) has no
// such cancellation.

// The quantities an expression names (h_s, v_0, α), leaving out π, numbers and the names of functions.
void sammle_groessen(const Knoten& k, std::set<std::string>& groessen)
{
    switch (k.art) {
    case KnotenArt::Name:
    case KnotenArt::Verbund:
        groessen.insert(symbol_von(k));
        return;
    case KnotenArt::Griechisch:
        if (k.text != "π") groessen.insert(symbol_von(k));
        return;
    case KnotenArt::Skript:
        if (k.text == "_") {
            groessen.insert(symbol_von(k));
            return;
        }
        if (k.text == "_^") {
            groessen.insert(symbol_von(Knoten{KnotenArt::Skript, "_", {k.kinder[0], k.kinder[1]}}));
            sammle_groessen(k.kinder[2], groessen);
            return;
        }
        break;
    case KnotenArt::Funktion:
        sammle_groessen(k.kinder[1], groessen);
        return;
    default:
        break;
    }
    for (const Knoten& kind : k.kinder)
        sammle_groessen(kind, groessen);
}

bool ist_gerade_zahl(const Knoten& k)
{
    return k.art == KnotenArt::Zahl && !k.text.empty() &&
           k.text.find_first_not_of("0123456789") == std::string::npos && (k.text.back() - '0') % 2 == 0;
}

// The quantities of the bases of even powers within k: x², (2 k + r)², h⁴, cos²(α).
void sammle_quadrierte(const Knoten& k, std::set<std::string>& groessen)
{
    if (k.art == KnotenArt::Skript && (k.text == "^" || k.text == "_^") && ist_gerade_zahl(k.kinder.back()))
        sammle_groessen(k.text == "^" ? k.kinder[0]
                                      : Knoten{KnotenArt::Skript, "_", {k.kinder[0], k.kinder[1]}},
                        groessen);
    if (k.art == KnotenArt::Funktion && k.kinder[0].art == KnotenArt::Skript && k.kinder[0].text == "^" &&
        ist_gerade_zahl(k.kinder[0].kinder.back()))
        sammle_groessen(k.kinder[1], groessen);
    for (const Knoten& kind : k.kinder)
        sammle_quadrierte(kind, groessen);
}

// The square roots that are k or a factor of it.
void sammle_wurzelfaktoren(const Knoten& k, std::vector<const Knoten*>& wurzeln)
{
    switch (k.art) {
    case KnotenArt::Wurzel:
        if (k.kinder.size() == 1) wurzeln.push_back(&k);
        return;
    case KnotenArt::Vorzeichen:
    case KnotenArt::Gruppe:
    case KnotenArt::Bruch:
        sammle_wurzelfaktoren(k.kinder[0], wurzeln);
        return;
    case KnotenArt::Klammer:
        if (k.text == "(") sammle_wurzelfaktoren(k.kinder[0], wurzeln);
        return;
    case KnotenArt::Operator:
        if (k.text == "*" || k.text == "juxt" || k.text == ":")
            for (const Knoten& kind : k.kinder)
                sammle_wurzelfaktoren(kind, wurzeln);
        return;
    default:
        return;
    }
}

bool loest_quadratisch(const Knoten& k)
{
    if (k.art == KnotenArt::Operator &&
        (k.text == "+" || k.text == "-" || k.text == "+-" || k.text == "-+")) {
        const bool wahl = k.text == "+-" || k.text == "-+";
        for (const std::size_t seite : {0u, 1u}) {
            std::vector<const Knoten*> wurzeln;
            sammle_wurzelfaktoren(k.kinder[seite], wurzeln);
            std::set<std::string> daneben;
            sammle_groessen(k.kinder[1 - seite], daneben);
            for (const Knoten* w : wurzeln) {
                if (wahl) return true;
                std::set<std::string> quadriert;
                sammle_quadrierte(w->kinder[0], quadriert);
                for (const std::string& g : quadriert)
                    if (daneben.count(g)) return true;
            }
        }
    }
    for (const Knoten& kind : k.kinder)
        if (loest_quadratisch(kind)) return true;
    return false;
}

// The picture of an option, read for a quadratic; false for a drawing.
bool bild_loest_quadratisch(const std::string& kennung)
{
    const auto text = lies_formeltext(kennung);
    if (!text) return false;
    const Zerlegung z = zerlege_formel(*text);
    return z.ok && loest_quadratisch(z.baum);
}

struct Erkennungsfall
{
    const char* text;
    bool quadratisch;
};

void PrintTo(const Erkennungsfall& f, std::ostream* aus)
{
    *aus << f.text;
}

class QuadratischErkennen : public testing::TestWithParam<Erkennungsfall>
{
};

TEST_P(QuadratischErkennen, LiestDasBild)
{
    const Zerlegung z = zerlege_formel(GetParam().text);
    ASSERT_TRUE(z.ok) << z.fehler;
    EXPECT_EQ(loest_quadratisch(z.baum), GetParam().quadratisch);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, QuadratischErkennen,
    testing::Values(
        Erkennungsfall{"r_{1,2} = -s / 2 +- sqrt(s^2 / 4 + A_o / pi)", true},
        Erkennungsfall{"a_1 = -(a_2 * h +- sqrt(h * (16 * sqrt(3) * V - 3 * a_2^2 * h))) / (2 * h)", true},
        Erkennungsfall{"L = (1 +- sqrt(1 - (2 * pi * f * C * R)^2)) / (8 * pi^2 * f^2 * C)", true},
        Erkennungsfall{"a = sqrt(3 * h^2 + (2 * A_o) / sqrt(3)) - sqrt(3) * h", true},
        Erkennungsfall{"r = sqrt((sqrt(h^4 + 4 * (A_m / pi)^2) - h^2) / 2)", true},
        Erkennungsfall{"b = -c * cos(alpha) +- sqrt(4 * s_a^2 - c^2 + c^2 * cos^2(alpha))", true},
        Erkennungsfall{"r = +- sqrt(3 * V / (pi * h))", false},
        Erkennungsfall{"c = +- sqrt(a^2 + b^2)", false}, Erkennungsfall{"r_1 = r_2 - sqrt(s^2 - h^2)", false},
        Erkennungsfall{"A_o = pi * r * (2 * h + sqrt(h * (2 * r - h)))", false},
        Erkennungsfall{"h = A_o / (3 * a) - (a * sqrt(3)) / 6", false},
        Erkennungsfall{"Z = Y - sqrt(G_2^2 - S_1^2) * 2", false}));

std::string text_von(Q x)
{
    return zahl_als_text(static_cast<double>(x));
}

// The panel's text agrees with the value to its printed digits; m: the larger root's size.
bool stimmt(const std::string& text, Q soll, Q m)
{
    if (soll != soll) return text == undefiniert;
    const auto w = lies_feldwert(text);
    if (!w) return false;
    const bool festkomma = text.find('e') == std::string::npos;
    const Q grenze = betrag(soll) * static_cast<Q>(1e-6) + m * static_cast<Q>(1e-28) +
                     (festkomma ? static_cast<Q>(0.51e-10) : 0);
    return betrag(static_cast<Q>(*w) - soll) <= grenze;
}

const std::vector<std::string> laengen = {"0,004", "3", "250000"};
const std::vector<std::string> winkel = {"40", "128"};

// The double the program reads from the text.
Q lies_q(const std::string& s)
{
    return static_cast<Q>(*lies_feldwert(s));
}

struct Befunde
{
    int geprueft = 0, fehler = 0;
    std::set<std::string> erkannt; // pictures of the options read as quadratics
};

void pruefe_gleichungen(Treiber& t, const std::string& name, Befunde& b)
{
    Form1_Zalvano& f = t.fenster();
    for (int k = 1; k <= 15; ++k) {
        if (k > 1) {
            if (!f.optionsbutton(k)->GetVisible()) continue;
            t.option(k);
        }
        f.verlauf_aufzeichnen = false; // the history would rewrite its file at every key
        const std::string id = gezeigtes_bild(f);
        if (!bild_loest_quadratisch(id)) continue;
        b.erkannt.insert(id);
        const auto it = gleichungen().find(id);
        if (it == gleichungen().end()) {
            ADD_FAILURE() << name << ", Option " << k << ", Bild " << id
                          << ": löst eine quadratische Gleichung, ohne genaue Rechnung hier";
            continue;
        }
        const Gleichung& g = it->second;
        std::vector<int> zeilen;
        for (int z = 1; z <= 7; ++z)
            if (t.editierbar(z)) zeilen.push_back(z);
        std::vector<std::size_t> wahl(zeilen.size(), 0);
        for (bool weiter = true; weiter;) {
            Zeilen werte{};
            std::string eingaben;
            for (std::size_t i = 0; i < zeilen.size(); ++i) {
                const auto& auswahl = g.winkel.count(zeilen[i]) ? winkel : laengen;
                const std::string& s = auswahl[wahl[i] % auswahl.size()];
                werte[zeilen[i]] = lies_q(s);
                t.ersetze(zeilen[i], s);
                eingaben += " " + s;
            }
            const Wurzeln w = g.loese(werte);
            const Q m = betrag(w.plus) > betrag(w.minus) ? betrag(w.plus) : betrag(w.minus);
            for (const bool plus : {true, false}) {
                t.vorzeichen(plus);
                const std::string text = t.ergebnis();
                if (text.empty()) continue; // a validity condition holds the result back
                const Q soll = plus ? w.plus : w.minus;
                ++b.geprueft;
                if (stimmt(text, soll, m)) continue;
                ++b.fehler;
                ADD_FAILURE() << name << ", Option " << k << ", Bild " << id << ":" << eingaben << ", "
                              << (plus ? "plus" : "minus") << " gibt " << text << " statt " << text_von(soll);
            }
            // The next combination of inputs.
            weiter = false;
            for (std::size_t i = 0; i < wahl.size() && !weiter; ++i) {
                const std::size_t n = g.winkel.count(zeilen[i]) ? winkel.size() : laengen.size();
                if (++wahl[i] < n)
                    weiter = true;
                else
                    wahl[i] = 0;
            }
        }
    }
}

TEST(QuadratischeWurzeln, AlleOptionenStimmenMitDerGenauenRechnungUeberein)
{
    Treiber t;
    t.einstellung("KOMMA", "ergebnis", "10");
    t.einstellung("KOMMA", "parameter", "10");
    Befunde b;
    for (const Fachgruppe& gruppe : fachgruppen())
        for (const Katalogeintrag& e : eintraege_der_gruppe(gruppe.nummer)) {
            if (!e.funktion) continue;
            ASSERT_TRUE(t.oeffne(e.gruppe, e.name)) << e.name;
            pruefe_gleichungen(t, e.name, b);
        }
    // Each closed form here belongs to an option whose picture reads as a quadratic.
    for (const auto& [id, g] : gleichungen())
        EXPECT_TRUE(b.erkannt.count(id)) << id << " in keiner Option als quadratisch erkannt";
    std::printf("%zu quadratische Bilder, %d Prüfungen, %d Befunde\n", b.erkannt.size(), b.geprueft,
                b.fehler);
}

} // namespace
