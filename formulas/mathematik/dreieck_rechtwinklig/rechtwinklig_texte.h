#pragma once
// Labels of the right-triangle formulas only ("Hypothenuse" as the program always wrote it).
namespace Rechtwinkligtexte {
inline constexpr const char* kathete_a = "a - Kathete";
inline constexpr const char* kathete_b = "b - Kathete";
inline constexpr const char* kathete_b_quadrat = "b² - Kathete";
inline constexpr const char* hypothenuse = "c - Hypothenuse";
inline constexpr const char* hypothenuse_quadrat = "c² - Hypothenuse";
inline constexpr const char* abschnitt_p = "p - Hypothenusenabschnitt";
inline constexpr const char* abschnitt_q = "q - Hypothenusenabschnitt";
inline constexpr const char* gegenkathete_a = "a - Gegenkathete";
inline constexpr const char* ankathete_b = "b - Ankathete";
} // namespace Rechtwinkligtexte
