#pragma once
// Zeilenbeschriftungen, die mehrere Zinsformeln teilen; die Einheiten kommen aus der Texttabelle.
namespace Zinstexte {

inline constexpr const char* kapital = "K - Kapital";
inline constexpr const char* zinssatz = "p - Zinssatz";
inline constexpr const char* jahre = "n - Jahre";
inline constexpr const char* grundkapital = "Ko - Grundkapital";
inline constexpr const char* endkapital = "Kn - Kapital";
inline constexpr const char* endkapital_nachschuessig = "Kn - Kapital (nachschüssig)";
inline constexpr const char* endkapital_vorschuessig = "Kn - Kapital (vorschüssig)";
inline constexpr const char* betrag = "R - Betrag";

} // namespace Zinstexte
