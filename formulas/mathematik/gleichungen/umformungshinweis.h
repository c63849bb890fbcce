#pragma once
// The "nach b/c" view of the equation formulas: only the picture of the equation itself and the hint
// that the calculation needs the rearranged form. Nothing is read, the result value stays.
#include "framework/formel.h"

namespace gleichungen {

inline void zeige_umformungshinweis(Form1_Zalvano& f, const std::string& kennung)
{
    zeige_nur_formelbild(f, 1, kennung, {{1, Texttabelle::notiz_nur_nach_umformung}});
}

} // namespace gleichungen
