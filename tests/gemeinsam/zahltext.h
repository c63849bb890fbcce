#pragma once
// Was ein Feld nie zeigen darf: eine Zahl, die double nicht fassen kann, in der Schreibweise der C-Bibliothek
// ("nan", "inf"); ohne reellen, endlichen Wert steht dort ein Wort.
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>

inline bool zeigt_nan_oder_inf(const std::string& text)
{
    return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

// Der Wert eines Felds, das ganz eine endliche Zahl zeigt ("12,50", "6,123234e-015"); sonst keiner.
// Gelesen ohne die Locale des Prozesses: unter de_DE läse strtod "12.50" als 12.
inline std::optional<double> lies_feldwert(const std::string& text)
{
    std::string s = text;
    for (char& c : s)
        if (c == ',') c = '.';
    double w = 0;
    const char* ende = s.data() + s.size();
    const auto [bis, fehler] = std::from_chars(s.data(), ende, w);
    if (s.empty() || fehler != std::errc() || bis != ende || !std::isfinite(w)) return std::nullopt;
    return w;
}

// Eine Zahl für eine Testmeldung, kürzeste Form, die sie genau wiedergibt; ohne die Locale des Prozesses.
inline std::string zahl_als_text(double wert)
{
    char puffer[64];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert);
    return std::string(puffer, fehler == std::errc() ? ende : puffer);
}
