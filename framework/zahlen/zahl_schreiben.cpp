#include "framework/zahlen/zahlen.h"

#include "framework/texte/texttabelle.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

// Rundungsregel aller Zahltexte: Der exakte Binärwert wird zuerst auf 16 gültige Stellen gerundet,
// erst diese Dezimalzahl dann auf die gewünschten Stellen; beide Male kaufmännisch (halb vom Nullpunkt
// weg). Spätere Stellen werden als Nullen geschrieben. So wird 1.005 (binär 1.00499999999999989...)
// mit zwei Stellen zu "1.01" und 0.125 zu "0.13", wie es der Benutzer vom Taschenrechner erwartet;
// printf gäbe "1.00" und "0.12".

namespace {

constexpr int gueltige_stellen = 16;

// Betrag = z0.z1z2... * 10^exponent; z0 ist nie '0'.
struct Dezimal
{
    std::string ziffern;
    int exponent = 0;
};

// Erhöht eine Ziffernfolge um eins in der letzten Stelle; true, wenn sie dabei eine Stelle wächst.
bool erhoehe(std::string& ziffern)
{
    for (auto it = ziffern.rbegin(); it != ziffern.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    ziffern.insert(ziffern.begin(), '1');
    return true;
}

// Behält die ersten `anzahl` Ziffern (>= 1) und rundet mit der folgenden.
Dezimal runde_gueltig(const Dezimal& d, int anzahl)
{
    Dezimal r = d;
    if (static_cast<int>(r.ziffern.size()) <= anzahl) {
        r.ziffern.append(static_cast<std::size_t>(anzahl) - r.ziffern.size(), '0');
        return r;
    }
    const bool auf = r.ziffern[static_cast<std::size_t>(anzahl)] >= '5';
    r.ziffern.resize(static_cast<std::size_t>(anzahl));
    if (auf && erhoehe(r.ziffern)) {
        r.ziffern.pop_back();
        ++r.exponent;
    }
    return r;
}

// Endlicher Wert ungleich 0, Betrag, auf 16 gültige Stellen gerundet.
Dezimal zerlege(double wert)
{
    // 800 Stellen reichen für die exakte Dezimalentwicklung jedes double (höchstens 767 gültige).
    std::array<char, 900> puffer{};
    const auto ergebnis = std::to_chars(puffer.data(), puffer.data() + puffer.size(), std::fabs(wert),
                                        std::chars_format::scientific, 800);
    const std::string text(puffer.data(), ergebnis.ptr);
    const std::size_t e = text.find('e');

    Dezimal d;
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') d.ziffern += text[i];
    }
    const std::string exp_text = text.substr(e + 1);
    int exponent = 0;
    const char* anfang = exp_text.data() + (exp_text[0] == '+' ? 1 : 0);
    std::from_chars(anfang, exp_text.data() + exp_text.size(), exponent);
    d.exponent = exponent;
    return runde_gueltig(d, gueltige_stellen);
}

std::string nicht_endlich(double wert)
{
    if (std::isinf(wert)) return wert < 0 ? "-inf" : "inf";
    return std::signbit(wert) ? "-nan" : "nan";
}

// Ein Text, dessen Ziffern alle 0 sind, trägt kein Minus.
std::string ohne_minus_bei_null(std::string text)
{
    if (!text.empty() && text[0] == '-' &&
        std::none_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; }))
        text.erase(0, 1);
    return text;
}

// Festkomma mit `stellen` Nachkommastellen und '.' als Dezimalpunkt, ohne Minus-Regel.
std::string festkomma(double wert, int stellen)
{
    if (!std::isfinite(wert)) return nicht_endlich(wert);
    std::string ganzzahl; // wert * 10^stellen, gerundet
    if (wert != 0.0) {
        const Dezimal d = zerlege(wert);
        const int behalten = d.exponent + 1 + stellen;
        bool auf = false;
        if (behalten > 0) {
            ganzzahl = d.ziffern.substr(0, static_cast<std::size_t>(std::min(behalten, gueltige_stellen)));
            if (behalten > gueltige_stellen)
                ganzzahl.append(static_cast<std::size_t>(behalten - gueltige_stellen), '0');
            else if (behalten < gueltige_stellen)
                auf = d.ziffern[static_cast<std::size_t>(behalten)] >= '5';
        } else {
            auf = behalten == 0 && d.ziffern[0] >= '5';
        }
        if (auf) erhoehe(ganzzahl);
    }
    if (static_cast<int>(ganzzahl.size()) < stellen + 1)
        ganzzahl.insert(0, static_cast<std::size_t>(stellen + 1) - ganzzahl.size(), '0');
    if (stellen > 0) ganzzahl.insert(ganzzahl.size() - static_cast<std::size_t>(stellen), 1, '.');
    return std::signbit(wert) ? "-" + ganzzahl : ganzzahl;
}

// Schnittregel: Das erste Komma (oder der erste Punkt, der eingefügt wie ein Komma gelesen wird) mit
// gültiger Schnittstelle entscheidet (n = 0: am Trenner selbst, sonst n Zeichen dahinter). Auch ein
// negatives n, nur über eine von Hand bearbeitete Einstellungsdatei möglich, folgt dieser Positionsregel.
std::string schneide_nach_komma(const std::string& text, int n)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!ist_trenner(text[i])) continue;
        const long long schnitt = n == 0 ? static_cast<long long>(i) : static_cast<long long>(i) + n + 1;
        if (schnitt >= 0 && schnitt < static_cast<long long>(text.size()))
            return text.substr(0, static_cast<std::size_t>(schnitt));
    }
    return text;
}

} // namespace

void ersetze_punkte(std::string& text)
{
    std::replace(text.begin(), text.end(), '.', ',');
}

bool liegt_im_festkommabereich(double wert)
{
    return (wert >= festkomma_positiv_min && wert <= festkomma_positiv_max) ||
           (wert >= festkomma_negativ_min && wert <= festkomma_negativ_max);
}

std::string formatiere_zahl(double wert, int stellen)
{
    if (wert == 0.0) return ohne_minus_bei_null(festkomma(wert, 6));
    if (stellen < 0 || stellen > 10) return "";
    return ohne_minus_bei_null(festkomma(wert, stellen));
}

std::string formatiere_exponent(double wert)
{
    if (!std::isfinite(wert)) return nicht_endlich(wert);
    Dezimal d;
    if (wert == 0.0)
        d.ziffern = "0000000";
    else
        d = runde_gueltig(zerlege(wert), 7);

    std::string text = std::signbit(wert) ? "-" : "";
    text += d.ziffern[0];
    text += ',';
    text.append(d.ziffern, 1, 6);
    text += d.exponent < 0 ? "e-" : "e+";
    std::string exp_ziffern = std::to_string(std::abs(d.exponent));
    if (exp_ziffern.size() < 3) exp_ziffern.insert(0, 3 - exp_ziffern.size(), '0');
    return ohne_minus_bei_null(text + exp_ziffern);
}

std::string text_ohne_zahl(double wert, bool ueberlauf)
{
    return ueberlauf && std::isinf(wert) ? Texttabelle::ergebnis_zu_gross
                                         : Texttabelle::ergebnis_keine_loesung;
}

std::string formatiere_ergebnis(double wert, int kommastellen, bool ueberlauf)
{
    if (!std::isfinite(wert)) return text_ohne_zahl(wert, ueberlauf);
    if (wert == 0.0 || liegt_im_festkommabereich(wert)) {
        std::string text = formatiere_zahl(wert, kommastellen);
        ersetze_punkte(text);
        return ohne_minus_bei_null(kuerze_nachkommastellen(text, kommastellen));
    }
    return formatiere_exponent(wert);
}

std::string formatiere_zwischenwert(double wert)
{
    if (!std::isfinite(wert)) return text_ohne_zahl(wert, false);
    if (!liegt_im_festkommabereich(wert)) return formatiere_exponent(wert);
    std::string text = ohne_minus_bei_null(festkomma(wert, 6));
    ersetze_punkte(text);
    return text;
}

std::string kuerze_nachkommastellen(const std::string& text, int n)
{
    // Ein Exponent direkt hinter den Nachkommaziffern bleibt stehen: "6,625e-19" wird mit 2 Stellen
    // "6,62e-19", nicht "6,62" (das wäre ein anderer Wert).
    const std::size_t komma = text.find_first_of(",.");
    std::size_t ende_ziffern = komma == std::string::npos ? text.size() : komma + 1;
    while (ende_ziffern < text.size() && text[ende_ziffern] >= '0' && text[ende_ziffern] <= '9')
        ++ende_ziffern;
    if (ende_ziffern < text.size() && (text[ende_ziffern] == 'e' || text[ende_ziffern] == 'E')) {
        const std::string mantisse = schneide_nach_komma(text.substr(0, ende_ziffern), n);
        return mantisse.empty() ? mantisse : mantisse + text.substr(ende_ziffern);
    }
    return schneide_nach_komma(text, n);
}
