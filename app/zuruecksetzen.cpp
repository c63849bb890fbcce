// "Berechnung verwerfen": empties the user's inputs; values the formula wrote itself stay.
#include "app/form1_zalvano.h"

namespace {
int exklusiv_oder(int a, int b)
{
    return (a && !b) || (!a && b);
}
int aequivalenz(int a, int b)
{
    return !exklusiv_oder(a, b);
}
} // namespace

bool Form1_Zalvano::setze_eingaben_zurueck(WObject*, WEventData*)
{
    for (int k = 1; k <= 7; ++k) {
        WTextBox* box = parameterbox(k);
        const int gefuellt = !box->GetText().empty();
        const int editierbar = !box->GetReadOnly();
        // Editable with input, or read-only and empty (a box locked by the formula): released and emptied.
        if (aequivalenz(editierbar, gefuellt)) {
            box->SetText("");
            box->SetReadOnly(false);
            parametericon(k)->SetIcon(102);
        }
    }
    textb_ergebnis->SetText("");
    for (int k = 1; k <= 7; ++k)
        parameterbox(k)->SetBackColor({255, 255, 255});
    optb_vorzeichen_plus->SetChecked(true);
    optb_vorzeichen_minus->SetChecked(false);
    vorzeichen_plus = true;
    setze_fokus(1);
    return false;
}
