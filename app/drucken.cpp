// Printing the current calculation on one page: title, formula name and picture, rows, result.
#include "app/form1_zalvano.h"

namespace {

// A row as the window shows it: a hidden control still holds the text of an earlier formula or option, so
// only what is visible is printed. The letter stands in the blanks behind the caption's first word when the
// window put it right of the caption's left edge.
WDruckseite::Zeile druckzeile(double y, WLabel* beschriftung, WTextBox* wert, WLabel* symbol)
{
    const bool mit_beschriftung = beschriftung->GetVisible(), mit_symbol = symbol->GetVisible();
    return {y, mit_beschriftung ? beschriftung->GetText() : WString(),
            wert->GetVisible() ? wert->GetText() : WString(), mit_symbol ? symbol->GetText() : WString(),
            mit_beschriftung && mit_symbol &&
                symbol->GetRectangle().left > beschriftung->GetRectangle().left};
}

} // namespace

WDruckseite Form1_Zalvano::baue_druckseite()
{
    WDruckseite s;
    s.dokumentname = "Berechnung";
    s.texte.push_back({33, 2, "Zalvano", "Verdana", 2.5});
    s.texte.push_back({20, 8, "Formelsammlung mit Rechner - Ausdruck einer Berechnung", "Verdana", 1});
    s.linien.push_back({9.4, 10.5, 96, 10.5});
    s.rahmen.push_back({11, 16, 80, 20});
    s.texte.push_back({11, 14, label_formelname->GetText(), "Verdana", 1});
    s.bildrahmen = {11, 16, 80, 20};
    s.bild = pictb_1->GetBitmap();
    // The typesetter draws the picture again at the printer's resolution; a picture it did not draw (a
    // frame of the change effect) is printed as shown.
    if (!kennung_im_bild.empty()) s.bildzeichner = druckzeichner(kennung_im_bild);
    s.texte.push_back({15, 39.5, "Parameter", "Verdana", 1.2, true});
    // Every row the window shows, wherever it stands: a hint may stand in a row below the formula's last.
    for (int k = 1; k <= 7; ++k) {
        WDruckseite::Zeile z =
            druckzeile(43 + 3 * (k - 1), parameterlabel(k), parameterbox(k), symbollabel(k));
        if (!z.beschriftung.empty() || !z.wert.empty() || !z.symbol.empty()) s.zeilen.push_back(std::move(z));
    }
    s.linien.push_back({11, 67, 91, 67});
    s.texte.push_back({15, 69.5, "Ergebnis", "Verdana", 1.2, true});
    s.zeilen.push_back(druckzeile(73, label_ergebnis_2, textb_ergebnis, label_symbol_ergebnis));
    s.linien.push_back({11, 76, 91, 76});
    s.linien.push_back({11, 76.4, 91, 76.4});
    s.texte.push_back({15, 79.4, "eigene Notizen", "Verdana", 1.2, true});
    s.linien.push_back({9.4, 94.8, 96, 94.8});
    s.texte.push_back({42.7, 98.02, "Zalvano 1.0 - Formeln verstehen, Ergebnisse sofort", "Verdana", 0.58});
    return s;
}

bool Form1_Zalvano::starte_druck(WObject*, WEventData*)
{
    druckdialog->Print(baue_druckseite(), "Berechnung drucken");
    return false;
}
