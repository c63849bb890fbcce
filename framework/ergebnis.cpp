// The result rule every calculation ends with: row check, then the result text.
#include "app/form1_zalvano.h"
#include "framework/zahlen/tastenfilter.h"
#include "framework/zahlen/zahlen.h"

bool Form1_Zalvano::hat_eingabe(int k) const
{
    const WTextBox* box = parameterbox(k);
    if (!box) return false;
    const std::string text = box->GetText();
    // Pasted text that is no number ("abc", "nan", "-") would read as 0: it counts as not typed yet.
    if (!box->GetReadOnly() && eingabemodus == eingabe_zahl) return beginnt_mit_zahl(text);
    return !text.empty();
}

bool Form1_Zalvano::pruefe_parameterzeilen()
{
    bool alle_gefuellt = true;
    for (int k = 1; k <= 7; ++k) {
        WTextBox* box = parameterbox(k);
        if (!box->GetVisible()) continue; // a hidden row counts as filled and keeps its icon
        if (hat_eingabe(k)) {
            if (!box->GetReadOnly())
                box->SetText(kuerze_nachkommastellen(box->GetText(), kommastellen_parameter));
            parametericon(k)->SetIcon(101);
        } else {
            parametericon(k)->SetIcon(102);
            if (!box->GetReadOnly()) alle_gefuellt = false;
        }
    }
    return alle_gefuellt;
}

void Form1_Zalvano::schreibe_ergebnis(double wert, bool ueberlauf)
{
    textb_ergebnis->SetText(formatiere_ergebnis(wert, kommastellen_ergebnis, ueberlauf));
}
