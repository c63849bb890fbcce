#include "wclass/kodierung/cp1252.h"

#include <array>

namespace {

// 0x80 bis 0x9F; die übrigen Bytes sind ihr eigener Unicode-Wert.
constexpr std::array<char16_t, 32> obere_steuerzeichen = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

char32_t cp1252_zeichen(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F) return obere_steuerzeichen[byte - 0x80];
    return byte;
}

int cp1252_byte(char32_t zeichen)
{
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF)) return static_cast<int>(zeichen);
    for (std::size_t i = 0; i < obere_steuerzeichen.size(); ++i)
        if (obere_steuerzeichen[i] == zeichen) return static_cast<int>(0x80 + i);
    return -1;
}

void haenge_utf8_an(std::string& ziel, char32_t z)
{
    if ((z >= 0xD800 && z <= 0xDFFF) || z > 0x10FFFF) z = 0xFFFD;
    if (z < 0x80) {
        ziel.push_back(static_cast<char>(z));
    } else if (z < 0x800) {
        ziel.push_back(static_cast<char>(0xC0 | (z >> 6)));
        ziel.push_back(static_cast<char>(0x80 | (z & 0x3F)));
    } else if (z < 0x10000) {
        ziel.push_back(static_cast<char>(0xE0 | (z >> 12)));
        ziel.push_back(static_cast<char>(0x80 | ((z >> 6) & 0x3F)));
        ziel.push_back(static_cast<char>(0x80 | (z & 0x3F)));
    } else {
        ziel.push_back(static_cast<char>(0xF0 | (z >> 18)));
        ziel.push_back(static_cast<char>(0x80 | ((z >> 12) & 0x3F)));
        ziel.push_back(static_cast<char>(0x80 | ((z >> 6) & 0x3F)));
        ziel.push_back(static_cast<char>(0x80 | (z & 0x3F)));
    }
}

bool lies_utf8_zeichen(std::string_view text, std::size_t& pos, char32_t& zeichen)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        zeichen = b0;
        ++pos;
        return true;
    }
    std::size_t laenge = 0;
    char32_t wert = 0, minimum = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        laenge = 2, wert = b0 & 0x1F, minimum = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        laenge = 3, wert = b0 & 0x0F, minimum = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        laenge = 4, wert = b0 & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return false;
    }
    if (text.size() - pos < laenge) {
        ++pos;
        return false;
    }
    for (std::size_t i = 1; i < laenge; ++i) {
        const unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return false;
        }
        wert = (wert << 6) | (b & 0x3F);
    }
    // Überlange Formen, Surrogate und Werte jenseits von U+10FFFF sind kein gültiges UTF-8.
    if (wert < minimum || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF)) {
        ++pos;
        return false;
    }
    zeichen = wert;
    pos += laenge;
    return true;
}

bool ist_gueltiges_utf8(std::string_view text)
{
    std::size_t pos = 0;
    char32_t z = 0;
    while (pos < text.size())
        if (!lies_utf8_zeichen(text, pos, z)) return false;
    return true;
}

std::string utf8_nach_cp1252(std::string_view utf8)
{
    std::string ergebnis;
    ergebnis.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t z = 0;
        const int byte = lies_utf8_zeichen(utf8, pos, z) ? cp1252_byte(z) : -1;
        ergebnis.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return ergebnis;
}

std::string cp1252_nach_utf8(std::string_view bytes)
{
    std::string ergebnis;
    ergebnis.reserve(bytes.size() + bytes.size() / 4);
    for (const char c : bytes)
        haenge_utf8_an(ergebnis, cp1252_zeichen(static_cast<unsigned char>(c)));
    return ergebnis;
}
