#include "dialogs/fensterrahmen.h"
#include "files/dateinamen.h"

#include "files/einstellungen.h"
#include "files/hintergrund.h"
#include "framework/texte/texttabelle.h"

int lese_farbmodus()
{
    const auto dateischicht = sperre_dateischicht();
    return lese_farbeinstellung(::datei_einstellungen);
}

bool setze_fensterfarbe(WForm& fenster, int farbmodus)
{
    if (farbmodus == 1)
        fenster.SetBackColor(farbe_design);
    else if (farbmodus == 0)
        fenster.SetBackColor(farbe_aktiver_rahmen);
    else
        return false;
    return true;
}

bool schliesse_kleines_fenster(WForm& fenster)
{
    fenster.Destroy();
    return true;
}
