#include "wclass/kodierung/cp1252.h"
#include "wclass/kodierung/rtf.h"

namespace {

void haenge_hex_an(std::string& rtf, int byte)
{
    static constexpr char ziffern[] = "0123456789abcdef";
    rtf += "\\'";
    rtf.push_back(ziffern[(byte >> 4) & 0xF]);
    rtf.push_back(ziffern[byte & 0xF]);
}

// \uN nimmt eine vorzeichenbehaftete 16-Bit-Zahl; das '?' ist der Ersatz für Leser ohne Unicode (\uc1).
void haenge_unicode_an(std::string& rtf, unsigned einheit)
{
    // 0xD83D is 55357, above 0x7FFF, so it is written as 55357 - 65536 = -10179.
    const int wert = einheit > 0x7FFF ? static_cast<int>(einheit) - 0x10000 : static_cast<int>(einheit);
    rtf += "\\u" + std::to_string(wert) + "?";
}

} // namespace

// "\r\n" and a lone "\r" each become one "\n", so "a\r\n\rb" gives "a\n\nb".
std::string vereinheitliche_zeilenenden(const std::string& text)
{
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            ergebnis.push_back('\n');
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            ergebnis.push_back(text[i]);
        }
    }
    return ergebnis;
}

std::string schreibe_rtf(const std::string& utf8_text)
{
    const std::string text = vereinheitliche_zeilenenden(utf8_text);
    std::string rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans "
        "Serif;}}\r\n\\viewkind4\\uc1\\pard\\f0\\fs17 ";
    rtf.reserve(rtf.size() + text.size() + text.size() / 8 + 8);
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t z = 0;
        // The loop advances only through pos, so lies_utf8_zeichen has to move it on failure too.
        if (!lies_utf8_zeichen(text, pos, z)) z = '?';
        switch (z) {
        case '\\':
            rtf += "\\\\";
            continue;
        case '{':
            rtf += "\\{";
            continue;
        case '}':
            rtf += "\\}";
            continue;
        case '\n':
            rtf += "\\par\r\n";
            continue;
        case '\t':
            // The space ends the control word and is not shown; without it a following letter
            // would join the word.
            rtf += "\\tab ";
            continue;
        default:
            break;
        }
        if (z >= 0x20 && z < 0x7F) {
            rtf.push_back(static_cast<char>(z));
        } else if (const int byte = cp1252_byte(z); byte >= 0) {
            haenge_hex_an(rtf, byte);
        } else if (z > 0xFFFF) {
            // Beyond 16 bits a surrogate pair is needed: U+1F600 leaves 0xF600, giving 0xD83D and
            // 0xDE00.
            const char32_t rest = z - 0x10000;
            haenge_unicode_an(rtf, 0xD800 + (rest >> 10));
            haenge_unicode_an(rtf, 0xDC00 + (rest & 0x3FF));
        } else {
            haenge_unicode_an(rtf, z);
        }
    }
    rtf += "}\r\n";
    return rtf;
}
