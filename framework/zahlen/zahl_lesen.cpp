/*
 * Reads a decimal number from the front of a text, independent of the process locale.
 * beginnt_mit_zahl decides whether a number is there at all, and lies_zahl gives 0 if not.
 * Otherwise lies_zahl cuts out integer digits, fraction and exponent, joins them again with '.' as
 * the decimal point and lets std::from_chars convert the result. Text behind the number is
 * ignored.
 */
#include "framework/zahlen/zahlen.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

namespace {

bool ist_ziffer(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t lies_ziffern(const std::string& t, std::size_t i)
{
    while (i < t.size() && ist_ziffer(t[i]))
        ++i;
    return i;
}

// Wie atof: Blanks und Tabs vor der Zahl zählen nicht.
std::size_t ueberspringe_blanks(const std::string& t)
{
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t'))
        ++i;
    return i;
}

} // namespace

bool beginnt_mit_zahl(const std::string& text)
{
    std::size_t i = ueberspringe_blanks(text);
    if (i < text.size() && text[i] == '-') ++i;
    // Hex wird nie gelesen: "0x10" ist keine 0, sondern keine Zahl.
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) return false;
    // A separator may open the number: ",5" passes, while "," alone fails the digit test below.
    if (i < text.size() && ist_trenner(text[i])) ++i;
    return i < text.size() && ist_ziffer(text[i]);
}

double lies_zahl(const std::string& text)
{
    if (!beginnt_mit_zahl(text)) return 0.0;
    std::size_t i = ueberspringe_blanks(text);
    const bool negativ = i < text.size() && text[i] == '-';
    if (negativ) ++i;

    const std::size_t ganz_anfang = i;
    i = lies_ziffern(text, i);
    const std::string ganz = text.substr(ganz_anfang, i - ganz_anfang);

    std::string bruch;
    if (i < text.size() && ist_trenner(text[i])) {
        const std::size_t anfang = i + 1;
        const std::size_t ende = lies_ziffern(text, anfang);
        bruch = text.substr(anfang, ende - anfang);
        i = ende;
    }

    std::string exponent;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        std::string vorzeichen;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) vorzeichen = text[j++];
        const std::size_t ende = lies_ziffern(text, j);
        // Ein Exponent ohne Ziffern gehört nicht zur Zahl ("1e-" liest 1).
        if (ende > j) exponent = vorzeichen + text.substr(j, ende - j);
    }

    std::string c_text = negativ ? "-" : "";
    // Empty parts are filled or left out: "-,5e+3x" becomes "-0.5e+3" and "3," becomes "3".
    c_text += ganz.empty() ? "0" : ganz;
    if (!bruch.empty()) c_text += "." + bruch;
    if (!exponent.empty()) c_text += "e" + exponent;

    double wert = 0.0;
    const auto [ende, fehler] = std::from_chars(c_text.data(), c_text.data() + c_text.size(), wert);
    (void)ende;
    if (fehler == std::errc::result_out_of_range) {
        // from_chars lässt den Wert dann unberührt; strtod gäbe ±HUGE_VAL bzw. ±0.
        // Die Zehnerpotenz der ersten von 0 verschiedenen Ziffer entscheidet Über- oder Unterlauf.
        long long groesse = 0;
        // Example: "123e400" has groesse 2, and 2 + 400 > 0 means overflow; "0,001e-400" has
        // groesse -3, and -403 means underflow.
        const std::size_t erste = ganz.find_first_not_of('0');
        if (erste != std::string::npos) {
            groesse = static_cast<long long>(ganz.size() - erste) - 1;
        } else {
            // A number of zeros only is never out of range, so with ganz all zeros the fraction
            // must hold another digit and the search succeeds.
            const std::size_t erste_bruch = bruch.find_first_not_of('0');
            groesse = -static_cast<long long>(erste_bruch) - 1;
        }
        long long exp_wert = 0;
        for (char c : exponent) {
            // The sign is skipped here. The cap keeps exp_wert below 10^10, so an exponent of any
            // length cannot overflow it.
            if (ist_ziffer(c) && exp_wert < 1'000'000'000) exp_wert = exp_wert * 10 + (c - '0');
        }
        if (!exponent.empty() && exponent[0] == '-') exp_wert = -exp_wert;
        const bool ueberlauf = groesse + exp_wert > 0;
        wert = ueberlauf ? HUGE_VAL : 0.0;
        if (negativ) wert = -wert;
    }
    return wert;
}
