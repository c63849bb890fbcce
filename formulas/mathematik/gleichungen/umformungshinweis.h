#pragma once
// The "nach b/c" view of the equation formulas: only the picture of the equation itself and the hint
// that the calculation needs the rearranged form. Nothing is read, the result value stays.
#include "framework/formel.h"

namespace gleichungen {

inline void zeige_umformungshinweis(Form1_Zalvano& f, const std::string& kennung)
{
    f.loesche_parametersymbole();
    for (int k = 1; k <= 8; ++k)
        f.parameterlabel(k)->SetVisible(false);
    for (int k = 1; k <= 7; ++k)
        f.parameterbox(k)->SetReadOnly(false);
    for (int k = 1; k <= 7; ++k)
        f.parameterbox(k)->SetVisible(false);
    f.textb_ergebnis->SetVisible(false);
    for (int k = 1; k <= 7; ++k)
        f.parametericon(k)->SetVisible(false);
    f.zeige_formelbereich();
    f.zeige_formelbild(1, kennung);
    f.label_parameter_1->SetVisible(true);
    f.label_parameter_1->SetText(Texttabelle::notiz_nur_nach_umformung);
}

} // namespace gleichungen
