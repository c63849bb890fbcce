/*
 * Turns a formula tree into MathML text. schreibe_mathml writes the outer element and passes the
 * root to schreibe, which picks the markup by node kind and calls itself for the children. Every
 * writer appends to the same string, so the order of the calls is the order of the output, and
 * each function closes the tags it opens. The number of children is not checked: the tree must
 * already have as many as its node kinds need.
 */
#include "tools/formelliste/formel_mathml.h"

namespace {

// Works byte by byte. That is fine for UTF-8, because the bytes of a multi-byte character are all
// 0x80 or above and cannot match one of the four cases.
void haenge_text_an(std::string& aus, std::string_view text)
{
    for (char c : text) {
        switch (c) {
        case '&':
            aus += "&amp;";
            break;
        case '<':
            aus += "&lt;";
            break;
        case '>':
            aus += "&gt;";
            break;
        case '"':
            aus += "&quot;";
            break;
        default:
            aus += c;
        }
    }
}

// kopf is the tag name with any attributes and is written unescaped, so it must be finished
// markup; text is escaped.
void element(std::string& aus, std::string_view kopf, std::string_view text)
{
    aus += '<';
    aus += kopf;
    aus += '>';
    haenge_text_an(aus, text);
    aus += "</";
    // The closing tag takes kopf up to the first blank: "mo form=\"prefix\"" closes as "mo".
    // Without a blank, find returns npos and substr yields the whole name.
    aus += kopf.substr(0, kopf.find(' '));
    aus += '>';
}

// The signs the pictures draw for the typed operators.
std::string_view zeichen_fuer(std::string_view op)
{
    // The table holds plain characters. "<" becomes an entity later in element, and escaping it
    // here as well would do so twice.
    struct Paar
    {
        std::string_view getippt, zeichen;
    };
    static constexpr Paar tabelle[] = {
        {"+", "+"},          {"-", "\u2212"},  {"+-", "\u00B1"}, {"-+", "\u2213"}, {"*", "\u00B7"},
        {"times", "\u00D7"}, {":", ":"},       {"=", "="},       {"<", "<"},       {">", ">"},
        {"<=", "\u2264"},    {">=", "\u2265"}, {"!=", "\u2260"}, {"~", "\u2248"},  {"->", "\u2192"},
        {"<->", "\u21CC"},   {"!", "!"},       {"'", "\u2032"},
    };
    for (const Paar& p : tabelle)
        if (p.getippt == op) return p.zeichen;
    // An operator missing from the table is shown as typed. The returned view then points into op,
    // so the caller's text must outlive it.
    return op;
}

bool beginnt_mit_text(const Knoten& k)
{
    if (k.art == KnotenArt::Text) return true;
    // Follows the leftmost child, so a text with an exponent still counts as text. Other kinds,
    // such as a fraction or a bracket, end the search with false.
    if (k.art == KnotenArt::Skript || k.art == KnotenArt::Operator || k.art == KnotenArt::Nachsatz)
        return beginnt_mit_text(k.kinder[0]);
    return false;
}

// Every node becomes exactly one element, so a script, fraction or root takes it as one argument.
void schreibe(const Knoten& k, std::string& aus);

void luecke(std::string& aus, std::string_view breite)
{
    aus += "<mspace width=\"";
    aus += breite;
    aus += "\"/>";
}

bool ist_zweistellig(const Knoten& k)
{
    return k.art == KnotenArt::Operator || k.art == KnotenArt::Beziehung;
}

// a + b - c = d as one row: the tree's left-leaning chain needs no row of its own per link.
void schreibe_glieder(const Knoten& k, std::string& aus)
{
    // a + b - c is stored as (a + b) - c: the recursion writes a, + and b, then this call adds -
    // and c. Only the left child is unrolled; an operator on the right gets its own row from
    // schreibe. The caller supplies the surrounding mrow.
    if (ist_zweistellig(k.kinder[0]))
        schreibe_glieder(k.kinder[0], aus);
    else
        schreibe(k.kinder[0], aus);
    if (k.text == "juxt") {
        // units stand a word apart, factors close together, as in the pictures
        const Knoten& rechts = k.kinder[1];
        if (beginnt_mit_text(rechts) || rechts.art == KnotenArt::Funktion)
            luecke(aus, "0.25em");
        else if (rechts.art == KnotenArt::Symbol && rechts.text == "%")
            luecke(aus, "0.15em");
        else
            luecke(aus, "0.1em");
    } else {
        element(aus, "mo", zeichen_fuer(k.text));
    }
    schreibe(k.kinder[1], aus);
}

void schreibe_skript(const Knoten& k, std::string& aus)
{
    // Any text other than "_" or "^" means both scripts. msubsup reads its arguments as base,
    // subscript, superscript, so the children must be stored in that order.
    const std::string_view kopf = k.text == "_" ? "msub" : k.text == "^" ? "msup" : "msubsup";
    aus += '<';
    aus += kopf;
    aus += '>';
    for (const Knoten& kind : k.kinder)
        schreibe(kind, aus);
    aus += "</";
    aus += kopf;
    aus += '>';
}

void schreibe_klammer(const Knoten& k, std::string& aus)
{
    aus += "<mrow>";
    // Both bars are the same character, so form has to say which one opens and which one closes.
    if (k.text == "|") {
        aus += "<mo fence=\"true\" form=\"prefix\">|</mo>";
        schreibe(k.kinder[0], aus);
        aus += "<mo fence=\"true\" form=\"postfix\">|</mo>";
    } else {
        // Anything that is neither "|" nor "(" is drawn with square brackets.
        const bool rund = k.text == "(";
        element(aus, "mo", rund ? "(" : "[");
        schreibe(k.kinder[0], aus);
        element(aus, "mo", rund ? ")" : "]");
    }
    aus += "</mrow>";
}

void schreibe(const Knoten& k, std::string& aus)
{
    // There is no default, so a new node kind without a case here would write nothing and leave
    // its parent one argument short.
    switch (k.art) {
    case KnotenArt::Zahl:
        return element(aus, "mn", k.text);
    case KnotenArt::Name:
        // one letter is italic by itself; longer names are italic in the pictures too
        return element(aus, k.text.size() == 1 ? "mi" : "mi class=\"k\"", k.text);
    case KnotenArt::Griechisch:
        return element(aus, "mi mathvariant=\"normal\"", k.text); // upright, as the pictures draw them
    case KnotenArt::Funktionsname:
        return element(aus, "mi", k.text);
    case KnotenArt::Text:
        return element(aus, "mtext", k.text);
    case KnotenArt::Symbol:
        // a lone sign in a script is a charge
        if (k.text == "+" || k.text == "\u2212") return element(aus, "mo", k.text);
        return element(aus, "mi mathvariant=\"normal\"", k.text);
    case KnotenArt::Operator:
    case KnotenArt::Beziehung:
        aus += "<mrow>";
        schreibe_glieder(k, aus);
        aus += "</mrow>";
        return;
    case KnotenArt::Vorzeichen:
        aus += "<mrow>";
        element(aus, "mo form=\"prefix\"", zeichen_fuer(k.text));
        schreibe(k.kinder[0], aus);
        aus += "</mrow>";
        return;
    case KnotenArt::Liste:
        aus += "<mrow>";
        for (std::size_t i = 0; i < k.kinder.size(); ++i) {
            // The separator goes before each item except the first, so three items get two
            // separators.
            if (i > 0) {
                element(aus, "mo separator=\"true\"", k.text);
                luecke(aus, "0.25em");
            }
            schreibe(k.kinder[i], aus);
        }
        aus += "</mrow>";
        return;
    case KnotenArt::Bruch:
        aus += "<mfrac>";
        schreibe(k.kinder[0], aus);
        schreibe(k.kinder[1], aus);
        aus += "</mfrac>";
        return;
    case KnotenArt::Wurzel:
        // mroot expects the radicand first and the index second, so a cube root of x has the
        // children x and 3.
        if (k.kinder.size() == 1) {
            aus += "<msqrt>";
            schreibe(k.kinder[0], aus);
            aus += "</msqrt>";
        } else {
            aus += "<mroot>";
            schreibe(k.kinder[0], aus);
            schreibe(k.kinder[1], aus);
            aus += "</mroot>";
        }
        return;
    case KnotenArt::Skript:
        return schreibe_skript(k, aus);
    case KnotenArt::Klammer:
        return schreibe_klammer(k, aus);
    case KnotenArt::Gruppe:
        // Writes no element of its own; the single child already provides exactly one, so a group
        // can stand as a numerator or a script.
        return schreibe(k.kinder[0], aus);
    case KnotenArt::Nachsatz:
        aus += "<mrow>";
        schreibe(k.kinder[0], aus);
        // Zero spacing overrides the operator's default gaps and keeps the sign tight against its
        // operand.
        element(aus, "mo lspace=\"0\" rspace=\"0\"", zeichen_fuer(k.text));
        aus += "</mrow>";
        return;
    case KnotenArt::Ueberstrich:
        aus += "<mover accent=\"true\">";
        schreibe(k.kinder[0], aus);
        aus += "<mo stretchy=\"true\">\u203E</mo></mover>";
        return;
    case KnotenArt::Funktion: {
        aus += "<mrow>";
        schreibe(k.kinder[0], aus);
        const Knoten& argument = k.kinder[1];
        // A bracketed argument, also one that carries a script, follows the name directly. Any
        // other argument gets a small gap, as in sin x.
        const bool klammer =
            argument.art == KnotenArt::Klammer ||
            (argument.art == KnotenArt::Skript && argument.kinder[0].art == KnotenArt::Klammer);
        // U+2061 is the invisible function application sign: it marks the link between name and
        // argument without drawing anything.
        aus += "<mo>\u2061</mo>";
        if (!klammer) luecke(aus, "0.17em");
        schreibe(argument, aus);
        aus += "</mrow>";
        return;
    }
    case KnotenArt::Verbund:
        // Δl and A′B′ are one quantity: no gap between their parts
        aus += "<mrow>";
        for (const Knoten& teil : k.kinder)
            schreibe(teil, aus);
        aus += "</mrow>";
        return;
    }
}

} // namespace

std::string maskiere_html(std::string_view text)
{
    std::string aus;
    haenge_text_an(aus, text);
    return aus;
}

std::string schreibe_mathml(const Knoten& baum)
{
    // The attribute value has no quotes, which HTML accepts and XML does not, so the result
    // belongs in an HTML page.
    std::string aus = "<math display=block>";
    schreibe(baum, aus);
    aus += "</math>";
    return aus;
}
