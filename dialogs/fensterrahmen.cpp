/*
 * Gives the small windows their background colour from the stored mode, and a close handler that
 * destroys the window.
 */
#include "dialogs/fensterrahmen.h"
#include "files/dateinamen.h"

#include "files/einstellungen.h"
#include "framework/texte/texttabelle.h"

int lese_farbmodus()
{
    // Reads the settings anew on each call; nothing is cached here.
    return farbeinstellung_aus(lese_geltende_einstellungen(::datei_einstellungen));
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
