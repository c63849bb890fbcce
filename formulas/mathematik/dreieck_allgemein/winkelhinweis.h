#pragma once
// The note a triangle formula shows in a spare row when it converts angles.
#include "framework/texte/texttabelle.h"

#include <string>

inline std::string hinweis_grad_in_bogenmass()
{
    return std::string(Texttabelle::text_parameter) + " " + Texttabelle::notiz_grad_in_bogenmass;
}

inline std::string hinweis_bogenmass_in_grad()
{
    return std::string(Texttabelle::text_ergebnis) + " " + Texttabelle::notiz_bogenmass_in_grad;
}
