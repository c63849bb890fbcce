#pragma once
// Was ein Feld nie zeigen darf: eine Zahl, die double nicht fassen kann, in der Schreibweise der C-Bibliothek
// ("nan", "inf"); ohne reellen, endlichen Wert steht dort ein Wort.
#include <string>

inline bool zeigt_nan_oder_inf(const std::string& text)
{
    return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}
