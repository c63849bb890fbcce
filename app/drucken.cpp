// Printing the current calculation on one page: title, formula name and picture, rows, result.
#include "app/form1_zalvano.h"

bool Form1_Zalvano::starte_druck(WObject*, WEventData*)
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
    s.texte.push_back({15, 39.5, "Parameter", "Verdana", 1.2, true});
    if (anzahl_parameterzeilen >= 1 && anzahl_parameterzeilen <= 7) {
        for (int k = 1; k <= anzahl_parameterzeilen; ++k) {
            const double y = 43 + 3 * (k - 1);
            s.texte.push_back({15, y, parameterlabel(k)->GetText(), "Verdana", 1});
            s.texte.push_back({65, y, parameterbox(k)->GetText(), "Verdana", 1});
            s.texte.push_back({15, y - 0.45, symbollabel(k)->GetText(), "Symbol", 1.2, false, true});
        }
    }
    s.linien.push_back({11, 67, 91, 67});
    s.texte.push_back({15, 69.5, "Ergebnis", "Verdana", 1.2, true});
    s.texte.push_back({15, 73, label_ergebnis_2->GetText(), "Verdana", 1});
    s.texte.push_back({65, 73, textb_ergebnis->GetText(), "Verdana", 1});
    s.texte.push_back({15, 72.55, label_symbol_ergebnis->GetText(), "Symbol", 1.2, false, true});
    s.linien.push_back({11, 76, 91, 76});
    s.linien.push_back({11, 76.4, 91, 76.4});
    s.texte.push_back({15, 79.4, "eigene Notizen", "Verdana", 1.2, true});
    s.linien.push_back({9.4, 94.8, 96, 94.8});
    s.texte.push_back({42.7, 98.02, "Zalvano 1.0 - Formeln verstehen, Ergebnisse sofort", "Verdana", 0.58});
    druckdialog->Print(s, "Berechnung drucken");
    return false;
}
