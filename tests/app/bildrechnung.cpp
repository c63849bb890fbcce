/*
 * Works out the sides of a formula tree as numbers. gleichungen splits a tree into equations and
 * their sides; rechne_seite evaluates one side with a Rechner, which tries to find a node's
 * written form, made by flach and normiere_symbol, among the given quantities before it computes
 * from the children. A Seitenwert carries either the values or the first missing symbol up through
 * that recursion. grenzwert stands apart: it calls a function it is given at four points around a
 * value and judges whether the results settle.
 */
#include "tests/app/bildrechnung.h"

#include "framework/zahlen/zahlen.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace {

// Only the first few values of a side are kept: a ± doubles them, and no picture has more than two.
constexpr std::size_t hoechstens = 8;

// Declared ahead because flach and flach_zweistellig call each other.
std::string flach(const Knoten& k);

// One side without a written form empties the whole, so a half-readable product or fraction is
// never taken for a symbol.
std::string flach_zweistellig(const Knoten& k, std::string_view zeichen)
{
    const std::string a = flach(k.kinder[0]), b = flach(k.kinder[1]);
    return a.empty() || b.empty() ? std::string() : a + std::string(zeichen) + b;
}

// The written form of a node as a symbol, before normalisation; "" where it cannot be one.
std::string flach(const Knoten& k)
{
    switch (k.art) {
    case KnotenArt::Zahl:
    case KnotenArt::Name:
    case KnotenArt::Griechisch:
    case KnotenArt::Text:
        return k.text;
    case KnotenArt::Symbol:
        // These two have values of their own in Rechner, so they must not be looked up as
        // quantities.
        return k.text == "%" || k.text == "∞" ? std::string() : k.text;
    case KnotenArt::Skript: {
        std::string s = flach(k.kinder[0]);
        for (std::size_t i = 1; i < k.kinder.size(); ++i) {
            // With "_^" the children are base, index, exponent, so only the third gets the "^": x
            // with index 1 and exponent 2 becomes "x1^2".
            const bool oben = k.text == "^" || (k.text == "_^" && i == 2);
            const std::string teil = flach(k.kinder[i]);
            if (s.empty() || teil.empty()) return {};
            s += (oben ? "^" : "") + teil;
        }
        return s;
    }
    case KnotenArt::Nachsatz: {
        const std::string s = flach(k.kinder[0]);
        // A factorial is a calculation, not a name; other marks, such as the prime, stay part of
        // the symbol.
        return s.empty() || k.text == "!" ? std::string() : s + k.text;
    }
    case KnotenArt::Verbund: {
        std::string s;
        for (const Knoten& teil : k.kinder) {
            const std::string t = flach(teil);
            if (t.empty()) return {};
            s += t;
        }
        return s;
    }
    case KnotenArt::Klammer: {
        const std::string s = flach(k.kinder[0]);
        // Bars mean an absolute value, which has to be computed.
        if (s.empty() || k.text == "|") return {};
        return k.text == "(" ? "(" + s + ")" : "[" + s + "]";
    }
    case KnotenArt::Gruppe:
        return flach(k.kinder[0]);
    case KnotenArt::Operator:
        if (k.text == "juxt") return flach_zweistellig(k, "");
        if (k.text == "*") return flach_zweistellig(k, "*");
        // Sums and differences have no symbol form, so they go on to be computed from their
        // operands.
        return {};
    case KnotenArt::Bruch:
        return flach_zweistellig(k, "/");
    case KnotenArt::Liste: {
        std::string s;
        for (const Knoten& teil : k.kinder) {
            const std::string t = flach(teil);
            if (t.empty()) return {};
            s += (s.empty() ? "" : k.text) + t;
        }
        return s;
    }
    default:
        return {};
    }
}

// A node that names a quantity rather than computing one: when it has no value, that is what is missing.
bool ist_name(const Knoten& k)
{
    switch (k.art) {
    case KnotenArt::Name:
    case KnotenArt::Griechisch:
    case KnotenArt::Text:
    case KnotenArt::Verbund:
        return true;
    case KnotenArt::Skript:
        return k.text == "_";
    case KnotenArt::Nachsatz:
        return k.text == "'";
    case KnotenArt::Klammer:
        // Square brackets name a quantity, as in a concentration, only if their content can be
        // written as a symbol; otherwise they just group a calculation.
        return k.text == "[" && !flach(k).empty();
    default:
        return false;
    }
}

// Evaluates a tree recursively. It keeps only a reference to the map, so the map must outlive it.
// An empty fehlt marks success, and every step passes a missing symbol on instead of computing
// with it.
struct Rechner
{
    const std::map<std::string, double>& werte;
    bool grad;

    Seitenwert einzeln(double w) const { return {{w}, {}}; }

    // The symbol is reported as written, before normalisation; a node without a written form is
    // described by beschreibe_knoten instead.
    Seitenwert fehlt(const Knoten& k) const
    {
        const std::string s = flach(k);
        return {{}, s.empty() ? beschreibe_knoten(k) : s};
    }

    // Applies op to every pair of values, the left one varying slowest: {1, 2} plus {10, 20} gives
    // 11, 21, 12, 22. op may return two values, which is how a ± doubles them. If both sides lack
    // a symbol, the left one is reported.
    static Seitenwert verbinde(const Seitenwert& a, const Seitenwert& b,
                               const std::function<std::vector<double>(double, double)>& op)
    {
        if (!a.fehlt.empty()) return a;
        if (!b.fehlt.empty()) return b;
        Seitenwert e;
        for (double x : a.werte)
            for (double y : b.werte)
                for (double z : op(x, y))
                    if (e.werte.size() < hoechstens) e.werte.push_back(z);
        return e;
    }

    // A missing symbol needs no check here: its values are empty, so the loop does nothing and
    // fehlt is passed on.
    static Seitenwert abbilden(Seitenwert a, const std::function<double(double)>& f)
    {
        for (double& x : a.werte)
            x = f(x);
        return a;
    }

    // A row's caption may write an index in another case than the picture (Fn for F_N), never leave out
    // a Δ the picture writes.
    const double* finde(const std::string& s) const
    {
        // An exact match wins, so rows that differ only in case stay distinct when the picture
        // writes one of them exactly.
        if (const auto it = werte.find(s); it != werte.end()) return &it->second;
        if (s == "e") return nullptr; // Euler's number, not a row E
        // Only ASCII letters are folded; the bytes of Greek letters stay as they are, so Δ and δ
        // remain different.
        const auto klein = [](std::string t) {
            for (char& c : t)
                if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            return t;
        };
        const double* gefunden = nullptr;
        int treffer = 0;
        for (const auto& [name, wert] : werte) {
            if (klein(name) == klein(s)) {
                gefunden = &wert;
                ++treffer;
            }
        }
        // Two rows that match only without regard to case are ambiguous: for Fn with rows fn and
        // FN nothing is found, rather than one of them at random.
        if (treffer == 1) return gefunden;
        return nullptr;
    }

    Seitenwert operator()(const Knoten& k) const
    {
        // A quantity may be written as a whole expression of symbols (1/R_1, p * V, c^2): its row wins.
        if (const std::string s = normiere_symbol(flach(k)); !s.empty() && k.art != KnotenArt::Zahl) {
            if (const double* w = finde(s)) return einzeln(*w);
        }
        const double pi = std::numbers::pi;
        switch (k.art) {
        case KnotenArt::Zahl:
            return einzeln(lies_zahl(k.text));
        case KnotenArt::Griechisch:
            if (k.text == "π") return einzeln(pi);
            return fehlt(k);
        case KnotenArt::Name:
            if (k.text == "e") return einzeln(std::numbers::e);
            return fehlt(k);
        case KnotenArt::Text:
            // a number in quotes, like "180°"
            if (!k.text.empty() && k.text[0] >= '0' && k.text[0] <= '9') return einzeln(lies_zahl(k.text));
            return fehlt(k);
        case KnotenArt::Symbol:
            if (k.text == "∞") return einzeln(INFINITY);
            if (k.text == "%") return einzeln(1); // a unit after its number
            return fehlt(k);
        case KnotenArt::Operator:
            return zweistellig(k);
        case KnotenArt::Vorzeichen: {
            const Seitenwert a = (*this)(k.kinder[0]);
            if (k.text == "-") return abbilden(a, [](double x) { return -x; });
            if (k.text == "+") return a;
            // The 0 is a dummy operand: abbilden keeps the number of values, while verbinde lets
            // one value become two, the positive sign first.
            return verbinde(a, einzeln(0), [](double x, double) { return std::vector<double>{x, -x}; });
        }
        case KnotenArt::Bruch:
            return verbinde((*this)(k.kinder[0]), (*this)(k.kinder[1]),
                            [](double x, double y) { return std::vector<double>{x / y}; });
        case KnotenArt::Wurzel: {
            const Seitenwert r = (*this)(k.kinder[0]);
            if (k.kinder.size() == 1) return abbilden(r, [](double x) { return std::sqrt(x); });
            // std::pow gives nan for a negative base with a fractional exponent, so an odd root is
            // taken of the magnitude and the sign put back: the cube root of -8 is -2.
            return verbinde(r, (*this)(k.kinder[1]), [](double x, double n) {
                return std::vector<double>{x < 0 && std::fmod(n, 2) == 1 ? -std::pow(-x, 1 / n)
                                                                         : std::pow(x, 1 / n)};
            });
        }
        case KnotenArt::Skript: {
            // An indexed name is one quantity, so without a row it is missing; its base alone must
            // not stand in for it.
            if (k.text == "_") return fehlt(k);
            const Knoten& exponent = k.kinder.back();
            Knoten basis = k.kinder[0];
            // Base and index are joined again into one name, so that it can be looked up before
            // the power is taken: with 3 in row x1, x_1^2 gives 9.
            if (k.text == "_^") basis = Knoten{KnotenArt::Skript, "_", {k.kinder[0], k.kinder[1]}};
            return verbinde((*this)(basis), (*this)(exponent),
                            [](double x, double y) { return std::vector<double>{std::pow(x, y)}; });
        }
        case KnotenArt::Nachsatz:
            // The gamma function gives x! as Γ(x + 1), so 5! is Γ(6) = 120, and it also takes
            // values that are not whole.
            if (k.text == "!")
                return abbilden((*this)(k.kinder[0]), [](double x) { return std::tgamma(x + 1); });
            // The degree sign leaves the number alone; conversion to radians happens in funktion,
            // and only when grad is set.
            if (k.text == "°") return (*this)(k.kinder[0]);
            return fehlt(k);
        case KnotenArt::Klammer: {
            // A concentration without a row is reported whole, not worked out from the symbols
            // inside it.
            if (k.text == "[" && ist_name(k)) return fehlt(k);
            const Seitenwert a = (*this)(k.kinder[0]);
            return k.text == "|" ? abbilden(a, [](double x) { return std::fabs(x); }) : a;
        }
        case KnotenArt::Gruppe:
            return (*this)(k.kinder[0]);
        case KnotenArt::Funktion:
            return funktion(k);
        // Compound names and lists end here too: they have a value only through a row of their
        // own, found above.
        default:
            return fehlt(k);
        }
    }

    Seitenwert zweistellig(const Knoten& k) const
    {
        const std::string& op = k.text;
        // A unit written after a value ("9,81 "m/s²"", "100 %") does not change the number.
        if (op == "juxt" && (k.kinder[1].art == KnotenArt::Text || k.kinder[1].art == KnotenArt::Symbol)) {
            const Seitenwert rechts = (*this)(k.kinder[1]);
            // Only a text or symbol without a value counts as a unit. If it has a row it is a
            // factor, and the product below is formed.
            if (!rechts.fehlt.empty()) return (*this)(k.kinder[0]);
        }
        const Seitenwert a = (*this)(k.kinder[0]), b = (*this)(k.kinder[1]);
        return verbinde(a, b, [&](double x, double y) -> std::vector<double> {
            if (op == "+") return {x + y};
            if (op == "-") return {x - y};
            // The upper sign comes first in both cases: 5 ± 3 gives 8, 2 and 5 ∓ 3 gives 2, 8.
            if (op == "+-") return {x + y, x - y};
            if (op == "-+") return {x - y, x + y};
            if (op == ":") return {x / y};
            // Reached by "*" and by operands written side by side.
            return {x * y};
        });
    }

    // The first child is the function's head, which may carry an index or exponent of its own
    // (log_2, sin^2); the second is the argument. The name is therefore read from beneath the
    // script.
    Seitenwert funktion(const Knoten& k) const
    {
        const Knoten& kopf = k.kinder[0];
        const std::string name = kopf.art == KnotenArt::Skript ? kopf.kinder[0].text : kopf.text;
        Seitenwert arg = (*this)(k.kinder[1]);
        const double pi = std::numbers::pi;
        // Factors for angles going into and coming out of the trigonometric functions; both are 1
        // in radians. The hyperbolic functions do not use them.
        const double hinein = grad ? pi / 180 : 1, heraus = grad ? 180 / pi : 1;
        // sin(alpha)^2 reads as (sin alpha)^2
        const Knoten& a = k.kinder[1];
        // Here the exponent hangs on the bracketed argument, so the call is rebuilt without it and
        // the power applied to the result: in degrees, sin(30)^2 is 0.5^2 = 0.25. Without a
        // bracket, sin x^2 stays the sine of x^2.
        if (a.art == KnotenArt::Skript && a.text == "^" && a.kinder[0].art == KnotenArt::Klammer) {
            Knoten innen{KnotenArt::Funktion, "", {kopf, a.kinder[0]}};
            return verbinde(funktion(innen), (*this)(a.kinder[1]),
                            [](double x, double y) { return std::vector<double>{std::pow(x, y)}; });
        }
        std::function<double(double)> f;
        if (name == "sin") f = [=](double x) { return std::sin(x * hinein); };
        if (name == "cos") f = [=](double x) { return std::cos(x * hinein); };
        if (name == "tan") f = [=](double x) { return std::tan(x * hinein); };
        if (name == "cot") f = [=](double x) { return 1 / std::tan(x * hinein); };
        if (name == "arcsin") f = [=](double x) { return std::asin(x) * heraus; };
        if (name == "arccos") f = [=](double x) { return std::acos(x) * heraus; };
        if (name == "arctan") f = [=](double x) { return std::atan(x) * heraus; };
        // Zero is handled apart because 1 / x has no finite value there. Negative arguments give
        // negative angles: -1 gives -45 degrees.
        if (name == "arccot") f = [=](double x) { return (x == 0 ? pi / 2 : std::atan(1 / x)) * heraus; };
        if (name == "sinh") f = [](double x) { return std::sinh(x); };
        if (name == "cosh") f = [](double x) { return std::cosh(x); };
        if (name == "tanh") f = [](double x) { return std::tanh(x); };
        if (name == "ln") f = [](double x) { return std::log(x); };
        if (name == "lg") f = [](double x) { return std::log10(x); };
        if (name == "lb") f = [](double x) { return std::log2(x); };
        if (name == "exp") f = [](double x) { return std::exp(x); };
        if (name == "log") {
            // log_b x; without a base the common logarithm
            double basis = 10;
            // With "_" or "_^" the second child is the base; with "^" alone it is an exponent, and
            // the base stays 10. log_2 8 is ln 8 / ln 2 = 3.
            if (kopf.art == KnotenArt::Skript && kopf.text != "^") {
                const Seitenwert b = (*this)(kopf.kinder[1]);
                if (!b.fehlt.empty()) return b;
                basis = b.werte.front();
            }
            f = [=](double x) { return std::log(x) / std::log(basis); };
        }
        // An unknown function name is reported as the missing symbol.
        if (!f) return fehlt(kopf);
        arg = abbilden(arg, f);
        // An exponent on the head applies to the function's result, so sin^2 x is (sin x)^2 and an
        // exponent of -1 gives the reciprocal, not the inverse function.
        if (kopf.art == KnotenArt::Skript && kopf.text != "_") {
            const Seitenwert hoch = (*this)(kopf.kinder.back());
            return verbinde(arg, hoch,
                            [](double x, double y) { return std::vector<double>{std::pow(x, y)}; });
        }
        return arg;
    }
};

// Chains nest to the left: a = b = c is (a = b) = c, so descending into the first child before
// adding the second yields a, b, c in reading order. The pointers lead into the tree, which must
// outlive them.
void sammle_seiten(const Knoten& k, std::vector<const Knoten*>& seiten)
{
    if (k.art == KnotenArt::Beziehung && (k.text == "=" || k.text == "~")) {
        sammle_seiten(k.kinder[0], seiten);
        seiten.push_back(&k.kinder[1]);
    } else {
        seiten.push_back(&k);
    }
}

} // namespace

std::string normiere_symbol(std::string_view text)
{
    // Whole UTF-8 sequences are compared at each position, before single bytes are looked at. No
    // key begins another, so the map's order does not matter.
    static const std::map<std::string_view, std::string_view> ersatz = {
        {"µ", "μ"},  {"ϕ", "φ"}, {"ϑ", "θ"}, {"ϵ", "ε"},  {"′", "'"}, {"²", "^2"},
        {"³", "^3"}, {"ý", "ŷ"}, {"ƒ", "f"}, {"^*", "*"}, {"₀", "o"}, {"₁", "1"},
        {"₂", "2"},  {"₃", "3"}, {"⁺", "+"}, {"⁻", "-"},  {"−", "-"}};
    std::string s;
    for (std::size_t i = 0; i < text.size();) {
        bool ersetzt = false;
        for (const auto& [von, nach] : ersatz) {
            if (text.substr(i, von.size()) == von) {
                s += nach;
                i += von.size();
                ersetzt = true;
                break;
            }
        }
        if (ersetzt) continue;
        const char c = text[i++];
        // Dropping blanks and index marks makes "l o" and "l_0" both "lo". A comma is kept, as in
        // "w,max". These characters are ASCII, so no multi-byte character is cut apart.
        if (c == ' ' || c == '_' || c == '{' || c == '}' || c == '"' || c == '.') continue;
        s += c == '0' ? 'o' : c;
    }
    // a concentration [H₃O⁺]: its charge and the way its index is written do not matter
    if (!s.empty() && s.front() == '[') {
        std::string ohne;
        for (char c : s)
            if (c != '^' && c != '+' && c != '-') ohne += c;
        s = ohne;
    }
    return s;
}

std::string symbol_von(const Knoten& k)
{
    // A number has a written form as well, but it names no quantity.
    return k.art == KnotenArt::Zahl ? std::string() : normiere_symbol(flach(k));
}

Seitenwert rechne_seite(const Knoten& k, const std::map<std::string, double>& werte, bool grad)
{
    // The keys of werte must already be normalised, since they are compared with normalised text.
    return Rechner{werte, grad}(k);
}

std::vector<std::vector<const Knoten*>> gleichungen(const Knoten& baum)
{
    std::vector<std::vector<const Knoten*>> alle;
    // Adds one equation, or returns false for a node that is none, such as an inequality.
    const auto eine = [&](const Knoten& k) {
        if (k.art != KnotenArt::Beziehung || (k.text != "=" && k.text != "~")) return false;
        std::vector<const Knoten*> seiten;
        sammle_seiten(k, seiten);
        alle.push_back(std::move(seiten));
        return true;
    };
    if (baum.art == KnotenArt::Liste) {
        for (const Knoten& k : baum.kinder)
            if (!eine(k)) return {};
    } else if (!eine(baum)) {
        return {};
    }
    return alle;
}

std::optional<std::vector<double>> grenzwert(const std::function<std::vector<double>(double)>& werte_bei,
                                             double wert)
{
    // Close enough for values a step of 1e-5 apart; a pole or a logarithm changes far more between the two
    // step sizes. Relative only: the values of a pole at 1e-30 are as far apart as those at 1e+30.
    const auto nahe = [](double a, double b) {
        return a == b || std::fabs(a - b) <= 1e-3 * std::max(std::fabs(a), std::fabs(b));
    };
    std::vector<std::vector<double>> naeherungen;
    // The order matters below: the results are stored as below and above at the wide step, then
    // below and above at the narrow one. Around 2 the wide step gives 1.99998 and 2.00002.
    for (const double schritt : {1e-5, 1e-7}) {
        const double h = wert == 0 ? schritt : std::fabs(wert) * schritt;
        for (const double x : {wert - h, wert + h}) {
            std::vector<double> w = werte_bei(x);
            if (w.empty()) return std::nullopt;
            // Values are compared by position, so each point must yield the same number of them.
            if (!naeherungen.empty() && w.size() != naeherungen.front().size()) return std::nullopt;
            naeherungen.push_back(std::move(w));
        }
    }
    std::vector<double> grenze;
    bool mit_grenze = false;
    for (std::size_t i = 0; i < naeherungen.front().size(); ++i) {
        // sin(x) / x at 0 in radians gives about 1 at all four points and passes; 1 / x gives
        // -1e5, 1e5, -1e7 and 1e7 and fails.
        const bool hat_grenze = std::all_of(naeherungen.begin(), naeherungen.end(), [&](const auto& n) {
            return std::isfinite(n[i]) && nahe(n[i], naeherungen.front()[i]);
        });
        // Entries 2 and 3 are the two points of the narrow step. A value without a limit keeps its
        // place as nan, so positions still match those of the side.
        grenze.push_back(hat_grenze ? (naeherungen[2][i] + naeherungen[3][i]) / 2
                                    : std::numeric_limits<double>::quiet_NaN());
        mit_grenze = mit_grenze || hat_grenze;
    }
    if (!mit_grenze) return std::nullopt;
    return grenze;
}
