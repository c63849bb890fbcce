// Umrechnung - Dezimal, Hexadezimal, Binär. Die Hauptfunktionen lesen den Text von Zeile 1 selbst und
// schreiben ihren Ziffertext ins Ergebnisfeld; der Ergebniswert bleibt unberührt. Zahlen außerhalb des
// Bereichs werden ausdrücklich begrenzt, nie durch einen überlaufenden Typwechsel.
#include "formulas/informatik/umrechnung/umrechnung.h"

#include "framework/formel.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace T = Texttabelle;

namespace {

constexpr std::uint64_t groesste_32bit = 0xFFFFFFFFu;

bool ist_leerraum(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int ziffernwert(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// Ziffern zur Basis ab `i`, bis zur ersten fremden; mehr als 32 Bit ergeben 4294967295.
std::uint32_t lies_ziffern_32bit(const std::string& text, std::size_t i, int basis)
{
    std::uint64_t n = 0;
    for (; i < text.size() && ziffernwert(text[i]) < basis; ++i) {
        n = n * static_cast<std::uint64_t>(basis) + static_cast<std::uint64_t>(ziffernwert(text[i]));
        if (n > groesste_32bit) return static_cast<std::uint32_t>(groesste_32bit);
    }
    return static_cast<std::uint32_t>(n);
}

// Der Feldtext hinter "0x": nur Hexziffern ganz vorn zählen, ein Leerzeichen, Vorzeichen oder ein
// eigenes "0x" beenden das Lesen sofort.
std::uint32_t lies_hexadezimal(const std::string& text)
{
    return lies_ziffern_32bit(text, 0, 16);
}

// Leerraum, ein Vorzeichen, Binärziffern; "-" negiert innerhalb von 32 Bit, Überlauf bleibt 4294967295.
std::uint32_t lies_binaer(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && ist_leerraum(text[i]))
        ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
    std::uint64_t n = 0;
    for (; i < text.size() && (text[i] == '0' || text[i] == '1'); ++i) {
        n = n * 2 + static_cast<std::uint64_t>(text[i] - '0');
        if (n > groesste_32bit) return static_cast<std::uint32_t>(groesste_32bit);
    }
    if (negativ) n = (groesste_32bit + 1 - n) & groesste_32bit;
    return static_cast<std::uint32_t>(n);
}

// Leerraum, ein Vorzeichen, Dezimalziffern. Liegt die Zahl außerhalb 0 bis 65535, gleich wie viele
// Ziffern sie hat, ist das Ergebnis -1.
long lies_dezimal_16bit(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && ist_leerraum(text[i]))
        ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
    long n = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (n <= 65535) n = n * 10 + (text[i] - '0');
    }
    if (n > 65535 || (negativ && n != 0)) return -1;
    return n;
}

// Leerraum, Vorzeichen, Ziffern, "." mit Ziffern, Exponent: die führende Dezimalzahl als double,
// unabhängig von der Locale; ohne Ziffern 0.
double lies_dezimal_reell(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && ist_leerraum(text[i]))
        ++i;
    std::string zahl;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') zahl = "-";
        ++i;
    }
    auto ziffern = [&] {
        const std::size_t anfang = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            zahl += text[i++];
        return i > anfang;
    };
    bool hat_ziffern = ziffern();
    if (i < text.size() && text[i] == '.') {
        ++i;
        zahl += ',';
        hat_ziffern = ziffern() || hat_ziffern;
    }
    if (!hat_ziffern) return 0.0;
    if (i + 1 < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (text[j] == '+' || text[j] == '-') exponent += text[j++];
        if (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            i = j;
            zahl += exponent;
            ziffern();
        }
    }
    return lies_zahl(zahl); // dieselbe Zahlsyntax mit ',', samt Über- und Unterlauf
}

// Zur Null hin abgeschnitten; außerhalb des int-Bereichs (und für nan) der eine Wert -2147483648.
std::int32_t schneide_auf_int32(double wert)
{
    const double ganz = std::trunc(wert);
    if (ganz >= -2147483648.0 && ganz <= 2147483647.0) return static_cast<std::int32_t>(ganz);
    return INT32_MIN;
}

// Die 16 niederwertigen Bits, in Vierergruppen: "0001 0010 0011 0100".
std::string binaertext_16bit(std::uint32_t n)
{
    std::string text;
    for (int bit = 15; bit >= 0; --bit) {
        text += static_cast<char>('0' + ((n >> bit) & 1u));
        if (bit == 12 || bit == 8 || bit == 4) text += ' ';
    }
    return text;
}

// "%x": Kleinbuchstaben, ohne Präfix und führende Nullen.
std::string hextext(std::uint32_t n)
{
    std::array<char, 16> puffer{};
    const auto ergebnis = std::to_chars(puffer.data(), puffer.data() + puffer.size(), n, 16);
    return std::string(puffer.data(), ergebnis.ptr);
}

// "%d" der vorzeichenbehafteten 32-Bit-Zahl mit denselben Bits.
std::string dezimaltext_mit_vorzeichen(std::uint32_t n)
{
    const long long wert =
        n > 2147483647u ? static_cast<long long>(n) - 4294967296LL : static_cast<long long>(n);
    return std::to_string(wert);
}

// Bild, Zurücksetzen auf eine Zeile, ohne Optionsbuttons, die beiden Beschriftungen.
Rechnung zeige_umrechnung(Form1_Zalvano& f, const char* kennung, int eingabelaenge, const char* eingabe,
                          const char* ausgabe)
{
    Rechnung r(f, 1, kennung);
    setze_zeilen_zurueck(f, 1);
    if (eingabelaenge > 0) begrenze_eingabelaenge(f, eingabelaenge);
    verstecke_optionen(f);
    zeige_formelbereich(f);
    r.beschrifte(1, eingabe);
    r.beschrifte_ergebnis(ausgabe);
    return r;
}

} // namespace

void formel_i_1_1(Form1_Zalvano& f)
{
    Rechnung r = zeige_umrechnung(f, "i_1_1", 0, T::zeile_dezimal_16bit, T::zeile_binaer_16bit);
    long zahl = lies_dezimal_16bit(r.text(1));
    if (zahl < 0) {
        // Außerhalb 0 bis 65535 gilt die größte Zahl, auch im Eingabefeld.
        r.setze_text(1, "65535");
        zahl = 65535;
    }
    r.ergebnistext(binaertext_16bit(static_cast<std::uint32_t>(zahl)));
}

void formel_i_1_2(Form1_Zalvano& f)
{
    Rechnung r = zeige_umrechnung(f, "i_1_2", 4, T::zeile_hexadezimal_16bit, T::zeile_binaer_16bit);
    const std::uint32_t zahl = lies_hexadezimal(r.text(1));
    r.ergebnistext(binaertext_16bit(zahl));
}

void formel_i_1_3(Form1_Zalvano& f)
{
    Rechnung r = zeige_umrechnung(f, "i_1_3", 0, T::zeile_dezimal_32bit, T::zeile_hexadezimal_32bit);
    const std::int32_t zahl = schneide_auf_int32(lies_dezimal_reell(r.text(1)));
    // Jede Zahl außerhalb des Bereichs wird -2147483648, auch eine zu große.
    if (zahl == INT32_MIN) r.setze_text(1, "-2147483648");
    r.ergebnistext(hextext(static_cast<std::uint32_t>(zahl)));
}

void formel_i_1_4(Form1_Zalvano& f)
{
    Rechnung r = zeige_umrechnung(f, "i_1_4", 8, T::zeile_hexadezimal_32bit, T::zeile_dezimal_32bit);
    const std::uint32_t zahl = lies_hexadezimal(r.text(1));
    r.ergebnistext(dezimaltext_mit_vorzeichen(zahl));
}

void formel_i_1_5(Form1_Zalvano& f)
{
    Rechnung r = zeige_umrechnung(f, "i_1_5", 0, T::zeile_binaer_16bit, T::zeile_dezimal);
    const std::uint32_t zahl = lies_binaer(r.text(1));
    r.ergebnistext(dezimaltext_mit_vorzeichen(zahl));
}

void formel_i_1_6(Form1_Zalvano& f)
{
    Rechnung r = zeige_umrechnung(f, "i_1_6", 0, T::zeile_binaer_16bit, T::zeile_hexadezimal_16bit);
    const std::uint32_t zahl = lies_binaer(r.text(1));
    r.ergebnistext(hextext(zahl));
}
