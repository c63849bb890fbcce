#pragma once
// Die Texte liegen als UTF-8 vor, gemeint sind aber Zeichen (Windows-1252: ein Byte je Zeichen).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline std::vector<char32_t> zeichen_von(std::string_view s)
{
    std::vector<char32_t> z;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int laenge = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : 4;
        char32_t c = laenge == 1 ? b : b & (0x3F >> (laenge - 1));
        for (int k = 1; k < laenge && i + k < s.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        z.push_back(c);
        i += static_cast<std::size_t>(laenge);
    }
    return z;
}

inline std::size_t zeichenzahl(std::string_view s)
{
    return zeichen_von(s).size();
}

// ASCII ohne Steuerzeichen außer dem Zeilenvorschub, dazu die Sonderzeichen, die das Programm verwendet;
// alle sind in Windows-1252 darstellbar.
inline bool ist_erlaubtes_zeichen(char32_t c)
{
    if (c == U'\n' || (c >= 0x20 && c <= 0x7E)) return true;
    return std::u32string_view(U"äöüÄÖÜß²³°µ‰ýû").find(c) != std::u32string_view::npos;
}
