// The line of the main window that tells a failed save the user did not ask for.
#include "app/form1_zalvano.h"

void Form1_Zalvano::melde_in_speicherzeile(Speicherquelle quelle, const std::string& text)
{
    (quelle == Speicherquelle::notizen ? speicherzeile_notizen : speicherzeile_verlauf) = text;
}

std::string Form1_Zalvano::text_der_speicherzeile() const
{
    if (speicherzeile_notizen.empty()) return speicherzeile_verlauf;
    if (speicherzeile_verlauf.empty()) return speicherzeile_notizen;
    return speicherzeile_notizen + " " + speicherzeile_verlauf;
}
