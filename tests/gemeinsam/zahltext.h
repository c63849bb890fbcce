#pragma once
// Was ein Feld nie zeigen darf: eine Zahl, die double nicht fassen kann, in der Schreibweise der C-Bibliothek
// ("nan", "inf"); ohne reellen, endlichen Wert steht dort ein Wort.
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

inline bool zeigt_nan_oder_inf(const std::string& text)
{
    return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

// Der Wert eines Felds, das ganz eine endliche Zahl zeigt ("12,50", "6,123234e-015"); sonst keiner.
inline std::optional<double> lies_feldwert(const std::string& text)
{
    if (text.empty()) return std::nullopt;
    std::string s = text;
    for (char& c : s)
        if (c == ',') c = '.';
    char* ende = nullptr;
    const double w = std::strtod(s.c_str(), &ende);
    if (ende != s.c_str() + s.size() || !std::isfinite(w)) return std::nullopt;
    return w;
}
