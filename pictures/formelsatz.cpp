/*
 * Turns a typed formula into a tree of Knoten, or into an error message with a position.
 * zerlege_formel first cuts the whole text into tokens, with Unicode spellings mapped to typed
 * ones, and then hands them to a Parser that works by recursive descent, one method per level of
 * binding: list, relation, sum, signed term, product, fraction, signed factor, power, primary.
 * These methods share the token vector, the read index and a depth counter, so one Parser object
 * serves one lies_alles call. Syntax errors from both stages travel as a thrown Satzfehler and end
 * in zerlege_formel. beschreibe_knoten works the other way and writes a tree as prefix text.
 */
#include "pictures/formelsatz.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace {

enum class TokenArt { Zahl, Wort, Text, Zeichen, Ende };

struct Token
{
    TokenArt art;
    // Holds the normalised spelling, not always the typed one: "<=>" is stored as "<->", and Text
    // is stored without its quotes.
    std::string text;
    // Byte offset into the input, counted from 0, so an umlaut or Greek letter moves later
    // positions by two. bindet_naechsten_namen also uses it to see whether two tokens touch.
    std::size_t pos;
};

// Thrown by the tokenizer and the Parser; zerlege_formel catches it and adds pos to the message.
struct Satzfehler
{
    std::string meldung;
    std::size_t pos;
};

// Liefert den Codepunkt bei i und rückt i vor; kaputtes UTF-8 wird als einzelnes Byte gelesen,
// damit jede Eingabe endet.
char32_t lies_codepunkt(std::string_view s, std::size_t& i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    // The leading bits of the first byte give the length: 110 means 2 bytes, 1110 means 3, 11110
    // means 4. A stray continuation byte such as 0x80 gets 0 and takes the error path, as does a
    // sequence cut off by the end of the text.
    int laenge = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (laenge == 0 || i + laenge > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The shift leaves just the payload bits of the first byte, e.g. 0x7F >> 2 = 0x1F for a
    // two-byte sequence. "α" is CE B1: 0x0E, then (0x0E << 6) | 0x31 = 0x3B1.
    char32_t c = laenge == 1 ? b : b & (0x7F >> laenge);
    for (int k = 1; k < laenge; ++k) {
        const auto f = static_cast<unsigned char>(s[i + k]);
        if ((f >> 6) != 2) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (f & 0x3F);
    }
    i += laenge;
    return c;
}

// Latin letters including accented ones, plus Greek from Α to ω. 0xD7 and 0xF7 are the signs × and
// ÷, which lie inside the Latin range and must not become part of a name.
bool ist_buchstabe(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x391 && c <= 0x3C9);
}

bool ist_ziffer(char c)
{
    return c >= '0' && c <= '9';
}

// Unicode-Schreibweisen auf die getippten abbilden, damit der Parser nur eine Form kennt.
const char* ersetze_unicode(char32_t c)
{
    switch (c) {
    case 0xB7:
    case 0x22C5:
        return "*";
    case 0xD7:
        return "times";
    case 0xB1:
        return "+-";
    case 0x2213:
        return "-+";
    case 0x2212:
    case 0x2013:
        return "-";
    case 0x2264:
        return "<=";
    case 0x2265:
        return ">=";
    case 0x2260:
        return "!=";
    case 0x2248:
        return "~";
    case 0x2192:
        return "->";
    case 0x21CC:
    case 0x2194:
        return "<->";
    case 0xB0:
        return "°";
    case 0x221E:
        return "inf";
    case 0x221A:
        return "sqrt";
    default:
        return nullptr;
    }
}

// Precondition for the Parser: the result ends with one Ende token, even for empty input, so the
// vector is never empty. Throws Satzfehler on an unclosed text or an unknown character.
std::vector<Token> zerlege_in_token(std::string_view s)
{
    // The first match wins, so a longer sign must stand before its own prefix: with "<=" ahead of
    // "<=>", the input "a <=> b" would split into "<=" and ">".
    static constexpr std::array<std::string_view, 9> mehrzeichen = {
        "<->", "<=>", "<=", ">=", "!=", "->", "+-", "-+", "~="};
    static constexpr std::string_view einzelzeichen = "+-*/:^_=<>~()[]{},;!'%|";
    std::vector<Token> t;
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t start = i;
        const char c = s[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
        } else if (ist_ziffer(c)) {
            while (i < s.size() && ist_ziffer(s[i]))
                ++i;
            // A comma or point belongs to the number only with a digit directly behind it. "3,5"
            // is one number, while "3, 5" gives a number, a comma and a number, which folge()
            // reads as a list.
            if (i + 1 < s.size() && (s[i] == ',' || s[i] == '.') && ist_ziffer(s[i + 1])) {
                ++i;
                while (i < s.size() && ist_ziffer(s[i]))
                    ++i;
            }
            t.push_back({TokenArt::Zahl, std::string(s.substr(start, i - start)), start});
        } else if (c == '"') {
            const std::size_t ende = s.find('"', i + 1);
            if (ende == std::string_view::npos) throw Satzfehler{"Text ohne schließendes \"", start};
            t.push_back({TokenArt::Text, std::string(s.substr(i + 1, ende - i - 1)), start});
            i = ende + 1;
        } else {
            bool gefunden = false;
            for (std::string_view m : mehrzeichen) {
                if (s.substr(i, m.size()) == m) {
                    // Two spellings are folded into one here, so ist_relation needs to know just
                    // "<->" and "~".
                    std::string z(m == "<=>" ? "<->" : m == "~=" ? "~" : m);
                    t.push_back({TokenArt::Zeichen, z, start});
                    i += m.size();
                    gefunden = true;
                    break;
                }
            }
            if (gefunden) continue;
            if (einzelzeichen.find(c) != std::string_view::npos) {
                t.push_back({TokenArt::Zeichen, std::string(1, c), start});
                ++i;
                continue;
            }
            std::size_t j = i;
            const char32_t cp = lies_codepunkt(s, j);
            if (cp == 0xB2 || cp == 0xB3) {
                // r² wie r^2
                t.push_back({TokenArt::Zeichen, "^", start});
                // Both tokens carry the position of the single typed character, so an error about
                // either points at it.
                t.push_back({TokenArt::Zahl, cp == 0xB2 ? "2" : "3", start});
                i = j;
            } else if (const char* e = ersetze_unicode(cp)) {
                const std::string_view ersatz(e);
                // These three replacements are words in the grammar; as Zeichen they would not
                // match ist_wort("times") or the word branches of primaer() and atom().
                const bool wort = ersatz == "times" || ersatz == "inf" || ersatz == "sqrt";
                t.push_back({wort ? TokenArt::Wort : TokenArt::Zeichen, std::string(ersatz), start});
                i = j;
            } else if (ist_buchstabe(cp)) {
                // Griechische Buchstaben stehen einzeln, damit "αβ" zwei Namen sind.
                const bool griechisch = cp >= 0x391;
                i = j;
                while (!griechisch && i < s.size()) {
                    std::size_t k = i;
                    const char32_t n = lies_codepunkt(s, k);
                    // A Latin word stops before a Greek letter, a digit or any sign: "xα" gives
                    // two names, and "x2" gives a name and a number, which produkt() joins as a
                    // product.
                    if (!ist_buchstabe(n) || n >= 0x391) break;
                    i = k;
                }
                t.push_back({TokenArt::Wort, std::string(s.substr(start, i - start)), start});
            } else {
                throw Satzfehler{"unbekanntes Zeichen '" + std::string(s.substr(start, j - start)) + "'",
                                 start};
            }
        }
    }
    // Sits one past the last byte, so "something is missing" errors point behind the text.
    t.push_back({TokenArt::Ende, "", s.size()});
    return t;
}

struct Grieche
{
    std::string_view name, glyphe;
};

// Looked up by whole word and with case, so "theta" does not match "eta", and a word without an
// entry, such as "Alpha", stays an ordinary name. The glyphs are literals, so views of them stay
// valid.
constexpr std::array<Grieche, 35> griechen = {{
    {"alpha", "α"}, {"beta", "β"},   {"gamma", "γ"},  {"delta", "δ"},    {"epsilon", "ε"},    {"zeta", "ζ"},
    {"eta", "η"},   {"theta", "θ"},  {"iota", "ι"},   {"kappa", "κ"},    {"lambda", "λ"},     {"mu", "μ"},
    {"nu", "ν"},    {"xi", "ξ"},     {"pi", "π"},     {"rho", "ρ"},      {"sigma", "σ"},      {"tau", "τ"},
    {"phi", "φ"},   {"chi", "χ"},    {"psi", "ψ"},    {"omega", "ω"},    {"Gamma", "Γ"},      {"Delta", "Δ"},
    {"Theta", "Θ"}, {"Lambda", "Λ"}, {"Xi", "Ξ"},     {"Pi", "Π"},       {"Sigma", "Σ"},      {"Phi", "Φ"},
    {"Psi", "Ψ"},   {"Omega", "Ω"},  {"varphi", "ϕ"}, {"vartheta", "ϑ"}, {"varepsilon", "ϵ"},
}};

constexpr std::array<std::string_view, 16> funktionen = {
    "sin",  "cos",  "tan",  "cot", "arcsin", "arccos", "arctan", "arccot",
    "sinh", "cosh", "tanh", "ln",  "lg",     "log",    "exp",    "lb"};

bool ist_funktion(std::string_view w)
{
    for (auto f : funktionen)
        if (f == w) return true;
    return false;
}

// Returns the glyph, or an empty view if w is not Greek. The result can be a view of w itself, so
// w must outlive it; atom() copies it into a string while its token still exists.
std::string_view finde_grieche(std::string_view w)
{
    for (const auto& g : griechen)
        if (g.name == w || g.glyphe == w) return g.glyphe;
    // direkt getippte Glyphe, die nicht in der Tabelle steht
    std::size_t i = 0;
    // The check i == w.size() demands exactly one code point. A typed "υ", for which the table has
    // no row, comes back unchanged this way.
    if (!w.empty() && lies_codepunkt(w, i) >= 0x391 && i == w.size()) return w;
    return {};
}

Knoten blatt(KnotenArt art, std::string text)
{
    return Knoten{art, std::move(text), {}};
}

Knoten knoten(KnotenArt art, std::string text, std::vector<Knoten> kinder)
{
    return Knoten{art, std::move(text), std::move(kinder)};
}

class Parser
{
  public:
    explicit Parser(std::vector<Token> t) : t_(std::move(t)) {}

    Knoten lies_alles()
    {
        if (sieh().art == TokenArt::Ende) throw Satzfehler{"leere Formel", 0};
        Knoten k = folge();
        // folge() stops at the first token it cannot use. Without this check, the rest of an input
        // like "a) + b" would be dropped silently.
        if (sieh().art != TokenArt::Ende) throw Satzfehler{"unerwartetes '" + sieh().text + "'", sieh().pos};
        return k;
    }

  private:
    // Schützt den Stapel vor absurd tief geschachtelten Eingaben.
    struct Tiefe
    {
        // Counts one level on entry; the destructor takes it back on return and when an exception
        // passes through. Each recursive path of the grammar runs through a method that holds a
        // Tiefe. A round bracket costs four levels (folge, term, faktor, primaer), so 49 nested
        // brackets around a name reach 200 and still pass, and the 50th throws.
        explicit Tiefe(int& t) : t_(t)
        {
            if (++t_ > 200) throw Satzfehler{"Formel zu tief verschachtelt", 0};
        }
        ~Tiefe() { --t_; }
        int& t_;
    };

    // Clamped to the closing Ende token, so looking ahead cannot leave the vector. The reference
    // stays valid after i_ moves, because t_ is not changed once the Parser is built.
    const Token& sieh(std::size_t vor = 0) const { return t_[std::min(i_ + vor, t_.size() - 1)]; }
    bool ist(std::string_view z) const { return sieh().art == TokenArt::Zeichen && sieh().text == z; }
    bool ist_wort(std::string_view w) const { return sieh().art == TokenArt::Wort && sieh().text == w; }
    // Returns a copy and stays put on Ende, so repeated calls at the end keep yielding Ende.
    Token nimm() { return t_[i_ < t_.size() - 1 ? i_++ : i_]; }
    void erwarte(std::string_view z)
    {
        if (!ist(z)) {
            const std::string gefunden = sieh().art == TokenArt::Ende ? "Ende" : "'" + sieh().text + "'";
            throw Satzfehler{"'" + std::string(z) + "' erwartet, " + gefunden + " gefunden", sieh().pos};
        }
        ++i_;
    }

    static bool ist_relation(const Token& t)
    {
        if (t.art != TokenArt::Zeichen) return false;
        for (std::string_view r : {"=", "<", ">", "<=", ">=", "!=", "~", "->", "<->"})
            if (t.text == r) return true;
        return false;
    }
    bool ist_vorzeichen() const { return ist("-") || ist("+") || ist("+-") || ist("-+"); }

    // Kann hier ein weiterer Faktor eines Produkts ohne Malzeichen beginnen?
    bool beginnt_faktor() const
    {
        const Token& t = sieh();
        switch (t.art) {
        case TokenArt::Zahl:
        case TokenArt::Text:
            return true;
        case TokenArt::Wort:
            return t.text != "times" && t.text != "deg";
        case TokenArt::Zeichen:
            return t.text == "(" || t.text == "[" || t.text == "{" || t.text == "%";
        case TokenArt::Ende:
            return false;
        }
        return false;
    }

    // Asked after a sign in skript() to tell a lone charge from a signed exponent.
    bool beginnt_skript() const
    {
        const Token& t = sieh();
        if (t.art == TokenArt::Zeichen) return t.text == "{" || t.text == "(";
        return t.art != TokenArt::Ende && t.text != "times" && t.text != "deg";
    }

    Knoten folge()
    {
        Tiefe tiefe(tiefe_);
        Knoten erstes = beziehung();
        if (!ist(",") && !ist(";")) return erstes;
        // The first separator fixes the kind of list. "1,2; 3" is a list with ";" holding 1,2 and
        // 3, while "a, b; c" ends its list at ";", where the caller reports an error.
        const std::string trenner = sieh().text;
        std::vector<Knoten> glieder;
        glieder.push_back(std::move(erstes));
        while (ist(trenner)) {
            ++i_;
            glieder.push_back(beziehung());
        }
        return knoten(KnotenArt::Liste, trenner, std::move(glieder));
    }

    // Chains nest to the left: "a = b = c" becomes (= (= a b) c).
    Knoten beziehung()
    {
        Knoten links = summe();
        while (ist_relation(sieh())) {
            const std::string op = nimm().text;
            Knoten rechts = summe();
            links = knoten(KnotenArt::Beziehung, op, {std::move(links), std::move(rechts)});
        }
        return links;
    }

    Knoten summe()
    {
        Knoten links = term();
        while (ist_vorzeichen()) {
            const std::string op = nimm().text;
            Knoten rechts = term();
            links = knoten(KnotenArt::Operator, op, {std::move(links), std::move(rechts)});
        }
        return links;
    }

    // A leading sign covers the whole product behind it: "-a*b" is (u- (* a b)), not a product
    // whose first factor is negative. summe() also calls this for its right side, so "a - -b" is
    // accepted.
    Knoten term()
    {
        Tiefe tiefe(tiefe_);
        if (ist_vorzeichen()) {
            const std::string op = nimm().text;
            return knoten(KnotenArt::Vorzeichen, op, {term()});
        }
        return produkt();
    }

    // Explicit and implied multiplication have the same rank and group to the left. The operands
    // are whole fractions, so "/" binds tighter than "*": "G * p / 100" becomes (* G (/ p 100)).
    // For one fraction over the product, write "(G * p) / 100".
    Knoten produkt()
    {
        Knoten links = bruch();
        for (;;) {
            std::string op;
            if (ist("*") || ist(":") || ist_wort("times")) {
                op = nimm().text;
                // operand() instead of bruch() lets a sign follow the operator. That sign covers
                // just the next fraction: "a*-b*c" is (* (* a (u- b)) c).
                Knoten rechts = operand();
                links = knoten(KnotenArt::Operator, op, {std::move(links), std::move(rechts)});
            } else if (beginnt_faktor()) {
                Knoten rechts = bruch();
                links = knoten(KnotenArt::Operator, "juxt", {std::move(links), std::move(rechts)});
            } else {
                return links;
            }
        }
    }

    Knoten operand()
    {
        Tiefe tiefe(tiefe_);
        if (ist_vorzeichen()) {
            const std::string op = nimm().text;
            return knoten(KnotenArt::Vorzeichen, op, {operand()});
        }
        return bruch();
    }

    // Klammern direkt um Zähler oder Nenner fassen nur zusammen.
    static Knoten ohne_runde_klammer(Knoten k)
    {
        // Only a bracket that is the entire numerator or denominator goes. "(a+b)/c" loses it,
        // "(a+b)^2/c" keeps it because the node is then a Skript, and square brackets stay too.
        if (k.art == KnotenArt::Klammer && k.text == "(") return std::move(k.kinder[0]);
        return k;
    }

    Knoten bruch()
    {
        Knoten links = faktor();
        // Repeated strokes nest to the left: "a/b/c" is (/ (/ a b) c).
        while (ist("/")) {
            ++i_;
            Knoten rechts = faktor();
            links = knoten(KnotenArt::Bruch, "",
                           {ohne_runde_klammer(std::move(links)), ohne_runde_klammer(std::move(rechts))});
        }
        return links;
    }

    Knoten faktor()
    {
        Tiefe tiefe(tiefe_);
        // term() and operand() have already consumed signs in front of a fraction, so this branch
        // serves the denominator, as in "a/-b". "+-" and "-+" are not accepted here.
        if (ist("-") || ist("+")) {
            const std::string op = nimm().text;
            return knoten(KnotenArt::Vorzeichen, op, {faktor()});
        }
        return potenz();
    }

    // Δl und A′B′ sind eine Größe, kein Produkt: sonst nähme ein Bruchstrich nur ihren letzten Teil.
    Knoten potenz()
    {
        // Suffixes are bound before names are joined: "Δl^2" becomes (verbund Δ (^ l 2)), with the
        // exponent on l. The loop goes on while the last part itself binds, so "A'B'C" is one
        // Verbund of three parts.
        Knoten teil = nachsaetze(primaer());
        if (!bindet_naechsten_namen(teil)) return teil;
        std::vector<Knoten> teile;
        teile.push_back(std::move(teil));
        do
            teile.push_back(nachsaetze(primaer()));
        while (bindet_naechsten_namen(teile.back()));
        return knoten(KnotenArt::Verbund, "", std::move(teile));
    }

    // Functions and words with their own syntax are excluded, so "Δ sqrt(x)" remains a product. A
    // number does not count as a name either.
    bool beginnt_name() const
    {
        const Token& t = sieh();
        if (t.art != TokenArt::Wort || ist_funktion(t.text)) return false;
        for (std::string_view w : {"times", "deg", "inf", "sqrt", "root", "abs", "bar"})
            if (t.text == w) return false;
        return true;
    }

    // Δ (auch mit Index, Δ_R) gehört zum Namen dahinter; ein Strich nur dann zum nächsten Namen, wenn
    // kein Leerzeichen dazwischen steht: A'B' ist eine Strecke, A' B' ein Produkt.
    bool bindet_naechsten_namen(const Knoten& k) const
    {
        if (!beginnt_name()) return false;
        // Looks through an index but not through an exponent: "Δ_R H" is one quantity, "Δ^2 x" is
        // a product.
        const Knoten& basis = k.art == KnotenArt::Skript && k.text == "_" ? k.kinder[0] : k;
        if (basis.art == KnotenArt::Griechisch && basis.text == "Δ") return true;
        return k.art == KnotenArt::Nachsatz && k.text == "'" && i_ > 0 && t_[i_ - 1].text == "'" &&
               sieh().pos == t_[i_ - 1].pos + 1;
    }

    // Wraps basis in one suffix after another, from left to right. An index and an exponent in
    // direct succession share one Skript node, whose children are base, index, exponent in that
    // order; "x_1^2" and "x^2_1" both give (_^ x 1 2).
    Knoten nachsaetze(Knoten basis)
    {
        for (;;) {
            if (ist("_") || ist("^")) {
                const bool unten = ist("_");
                const std::size_t pos = nimm().pos;
                Knoten s = skript();
                if (basis.art == KnotenArt::Skript && basis.text != "_^") {
                    // A second script of the same kind is refused, so "x^y^2" is an error and the
                    // nested power has to be written "x^(y^2)". "{x^y}^2" is fine, since the
                    // Gruppe node hides the inner script.
                    if ((basis.text == "_") == unten)
                        throw Satzfehler{unten ? "doppelter Index" : "doppelter Exponent", pos};
                    // Index und Exponent an derselben Basis: Reihenfolge unten, oben
                    if (unten)
                        basis.kinder.insert(basis.kinder.begin() + 1, std::move(s));
                    else
                        basis.kinder.push_back(std::move(s));
                    basis.text = "_^";
                } else if (basis.art == KnotenArt::Skript) {
                    throw Satzfehler{unten ? "doppelter Index" : "doppelter Exponent", pos};
                } else {
                    basis = knoten(KnotenArt::Skript, unten ? "_" : "^", {std::move(basis), std::move(s)});
                }
            } else if (ist("!") || ist("'") || ist("°") || ist_wort("deg")) {
                std::string z = nimm().text;
                if (z == "deg") z = "°";
                // The base is now a Nachsatz and no longer a Skript, so a script that follows
                // starts a new node: "x_1'^2" is (^ (' (_ x 1)) 2).
                basis = knoten(KnotenArt::Nachsatz, z, {std::move(basis)});
            } else {
                return basis;
            }
        }
    }

    // Reads just one unit: a signed script, a bracketed formula, a root, or a single number, text
    // or word. "x^2a" is therefore x^2 times a, while "x_12" takes the whole number.
    Knoten skript()
    {
        Tiefe tiefe(tiefe_);
        if (ist("-") || ist("+")) {
            const std::string op = nimm().text;
            // allein stehend eine Ladung: H_3O^+, e^-
            if (!beginnt_skript()) return blatt(KnotenArt::Symbol, op == "-" ? "\u2212" : "+");
            return knoten(KnotenArt::Vorzeichen, op, {skript()});
        }
        if (ist("{") || ist("(")) {
            const std::string zu = ist("{") ? "}" : ")";
            ++i_;
            Knoten k = folge();
            erwarte(zu);
            // The brackets only delimit the script and leave no node, so "x^(n+1)" and "x^{n+1}"
            // yield the same tree.
            return k;
        }
        const Token& t = sieh();
        if (t.art == TokenArt::Zahl || t.art == TokenArt::Text) return atom();
        if (t.art == TokenArt::Wort) {
            if (t.text == "sqrt" || t.text == "root") return primaer();
            return atom();
        }
        throw Satzfehler{t.art == TokenArt::Ende ? "Index oder Exponent fehlt am Ende"
                                                 : "Index oder Exponent erwartet, '" + t.text + "' gefunden",
                         t.pos};
    }

    // Consumes one token. The token is a copy, which keeps the view from finde_grieche valid until
    // the string is built. "inf" has to be tested before the fallback to Name.
    Knoten atom()
    {
        const Token t = nimm();
        switch (t.art) {
        case TokenArt::Zahl:
            return blatt(KnotenArt::Zahl, t.text);
        case TokenArt::Text:
            return blatt(KnotenArt::Text, t.text);
        case TokenArt::Wort: {
            if (t.text == "inf") return blatt(KnotenArt::Symbol, "∞");
            if (const auto g = finde_grieche(t.text); !g.empty())
                return blatt(KnotenArt::Griechisch, std::string(g));
            return blatt(KnotenArt::Name, t.text);
        }
        default:
            throw Satzfehler{"unerwartetes '" + t.text + "'", t.pos};
        }
    }

    // Returns the content without a node for the brackets; callers add their own. Empty brackets
    // are an error, because folge() needs at least one operand.
    Knoten geklammert(const char* auf, const char* zu)
    {
        erwarte(auf);
        Knoten k = folge();
        erwarte(zu);
        return k;
    }

    Knoten primaer()
    {
        Tiefe tiefe(tiefe_);
        const Token& t = sieh();
        if (t.art == TokenArt::Zeichen) {
            if (t.text == "(" || t.text == "[") {
                const std::string auf = t.text;
                Knoten k = geklammert(auf == "(" ? "(" : "[", auf == "(" ? ")" : "]");
                return knoten(KnotenArt::Klammer, auf, {std::move(k)});
            }
            // Braces stay visible as a Gruppe, unlike in skript(), so that nachsaetze() treats the
            // content as one closed base.
            if (t.text == "{") return knoten(KnotenArt::Gruppe, "", {geklammert("{", "}")});
            if (t.text == "%") {
                ++i_;
                return blatt(KnotenArt::Symbol, "%");
            }
            throw Satzfehler{"unerwartetes '" + t.text + "'", t.pos};
        }
        if (t.art == TokenArt::Ende) throw Satzfehler{"Formel endet unerwartet", t.pos};
        if (t.art == TokenArt::Wort) {
            if (t.text == "sqrt") {
                ++i_;
                // The brackets are required: "sqrt x" fails in erwarte().
                return knoten(KnotenArt::Wurzel, "", {geklammert("(", ")")});
            }
            if (t.text == "root") {
                ++i_;
                Knoten index = geklammert("(", ")");
                Knoten radikand = geklammert("(", ")");
                // Typed as root(index)(radicand) but stored with the radicand first, so kinder[0]
                // is the radicand for both kinds of root. The number of children tells them apart.
                return knoten(KnotenArt::Wurzel, "", {std::move(radikand), std::move(index)});
            }
            if (t.text == "abs") {
                ++i_;
                return knoten(KnotenArt::Klammer, "|", {geklammert("(", ")")});
            }
            if (t.text == "bar") {
                ++i_;
                return knoten(KnotenArt::Ueberstrich, "", {geklammert("(", ")")});
            }
            if (ist_funktion(t.text)) return funktion();
        }
        return atom();
    }

    // Called with the function name as the next token. Builds a Funktion node with two children,
    // the head with its scripts and the argument.
    Knoten funktion()
    {
        Knoten kopf = blatt(KnotenArt::Funktionsname, nimm().text);
        if (ist("_") || ist("^")) {
            // sin^2 x, log_2 x: Skripte gehören zum Namen, nicht zum Argument
            while (ist("_") || ist("^")) {
                const bool unten = ist("_");
                const std::size_t pos = nimm().pos;
                Knoten s = skript();
                if (kopf.art != KnotenArt::Skript) {
                    kopf = knoten(KnotenArt::Skript, unten ? "_" : "^", {std::move(kopf), std::move(s)});
                } else if (kopf.text == "_^" || (kopf.text == "_") == unten) {
                    throw Satzfehler{unten ? "doppelter Index" : "doppelter Exponent", pos};
                } else {
                    // Same child order as in nachsaetze(): base, index, exponent, whichever was
                    // typed first.
                    if (unten)
                        kopf.kinder.insert(kopf.kinder.begin() + 1, std::move(s));
                    else
                        kopf.kinder.push_back(std::move(s));
                    kopf.text = "_^";
                }
            }
        }
        Knoten argument;
        if (ist("(")) {
            // Suffixes after the bracket belong to the argument: "sin(x)^2" is (fn sin (^ (paren
            // x) 2)). The node is then no longer a Klammer, so its brackets stay.
            argument = nachsaetze(knoten(KnotenArt::Klammer, "(", {geklammert("(", ")")}));
            // sin(alpha) wird "sin α": Klammern nur, wo sie etwas zusammenfassen
            if (argument.art == KnotenArt::Klammer && ist_einfach(argument.kinder[0]))
                argument = std::move(argument.kinder[0]);
        } else if (ist_vorzeichen() || sieh().art == TokenArt::Ende ||
                   (sieh().art == TokenArt::Zeichen && !beginnt_faktor())) {
            throw Satzfehler{"Argument von " + kopf_name(kopf) + " fehlt", sieh().pos};
        } else {
            // Without brackets the argument is a single power, not a product: "sin 2 x" is (juxt
            // (fn sin 2) x), and "ln x/y" is a fraction with ln x on top.
            argument = potenz();
        }
        return knoten(KnotenArt::Funktion, "", {std::move(kopf), std::move(argument)});
    }

    static std::string kopf_name(const Knoten& kopf)
    {
        return kopf.art == KnotenArt::Skript ? kopf.kinder[0].text : kopf.text;
    }

    // Decides whether the brackets of a function argument can go. For scripts and suffixes only
    // the base counts, so "sin(x_1)" loses them; "sin(2 x)" is an Operator and keeps them.
    static bool ist_einfach(const Knoten& k)
    {
        switch (k.art) {
        case KnotenArt::Zahl:
        case KnotenArt::Name:
        case KnotenArt::Griechisch:
        case KnotenArt::Symbol:
            return true;
        case KnotenArt::Skript:
        case KnotenArt::Nachsatz:
            return ist_einfach(k.kinder[0]);
        case KnotenArt::Verbund:
            return true;
        default:
            return false;
        }
    }

    std::vector<Token> t_;
    // Index of the next unread token; ++i_ without nimm() is used just where the current token has
    // been checked and is not Ende.
    std::size_t i_ = 0;
    int tiefe_ = 0;
};

// Appends k to aus in prefix form, e.g. "P = G * p / 100" as (= P (* G (/ p 100))). The switch has
// no default, so a KnotenArt without a case would write nothing.
void beschreibe(const Knoten& k, std::string& aus)
{
    auto liste = [&](std::string_view kopf) {
        aus += '(';
        aus += kopf;
        for (const auto& kind : k.kinder) {
            aus += ' ';
            beschreibe(kind, aus);
        }
        aus += ')';
    };
    switch (k.art) {
    case KnotenArt::Zahl:
    case KnotenArt::Name:
    case KnotenArt::Griechisch:
    case KnotenArt::Symbol:
    case KnotenArt::Funktionsname:
        aus += k.text;
        return;
    case KnotenArt::Text:
        aus += '"' + k.text + '"';
        return;
    case KnotenArt::Operator:
    case KnotenArt::Beziehung:
    case KnotenArt::Skript:
    case KnotenArt::Nachsatz:
        return liste(k.text);
    case KnotenArt::Vorzeichen:
        // The "u" separates a sign from the operator of the same spelling: (u- a) against (- a b).
        return liste("u" + k.text);
    case KnotenArt::Liste:
        return liste("list" + k.text);
    case KnotenArt::Bruch:
        return liste("/");
    case KnotenArt::Wurzel:
        if (k.kinder.size() == 1) return liste("sqrt");
        // Swaps the children back into typing order, index before radicand.
        aus += "(root ";
        beschreibe(k.kinder[1], aus);
        aus += ' ';
        beschreibe(k.kinder[0], aus);
        aus += ')';
        return;
    case KnotenArt::Klammer:
        return liste(k.text == "(" ? "paren" : k.text == "[" ? "brack" : "abs");
    case KnotenArt::Gruppe:
        return liste("group");
    case KnotenArt::Ueberstrich:
        return liste("bar");
    case KnotenArt::Funktion:
        return liste("fn");
    case KnotenArt::Verbund:
        return liste("verbund");
    }
}

} // namespace

Zerlegung zerlege_formel(std::string_view text)
{
    Zerlegung z;
    try {
        // The text is tokenized completely before parsing starts, so an unknown character at the
        // end is reported ahead of a grammar error further left.
        Parser p(zerlege_in_token(text));
        z.baum = p.lies_alles();
        z.ok = true;
    } catch (const Satzfehler& f) {
        // The message counts from 1, while position keeps the offset from 0. After an error baum
        // and ok have not been assigned, so callers must check ok before using the tree.
        z.fehler = f.meldung + " (Zeichen " + std::to_string(f.pos + 1) + ")";
        z.position = f.pos;
    }
    return z;
}

std::string beschreibe_knoten(const Knoten& k)
{
    std::string aus;
    beschreibe(k, aus);
    return aus;
}
