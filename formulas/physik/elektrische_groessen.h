#pragma once
// Physikalische Größen der Elektrizitäts- und Optikformeln: eine Größe trägt ihre Beschriftung, ihre Einheit
// und, wenn sie griechisch ist, den Buchstaben der Symbolschrift. Dazu die Naturkonstanten, mit denen diese
// Formeln rechnen (nicht die genauen SI-Werte, sondern die des Programms).
#include "framework/formel.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace groessen {

inline constexpr double elektrische_feldkonstante = 8.854188e-12; // As/Vm
inline constexpr double elementarladung = 1.602177e-19;           // C
inline constexpr double magnetische_feldkonstante = 1.256637e-06; // Vs/Am, nicht 4 pi 10^-7

using ::Groesse;

// Option k: "nach " und das Zeichen der Größe, als einfacher Text.
inline void nach(Formel& h, int k, const char* zeichen)
{
    h.option(k, std::string(Texttabelle::text_nach) + zeichen);
}

} // namespace groessen
