/*
 * Opens each of the four small windows by calling that window's own open method and passing its
 * result back unchanged.
 */
#include "dialogs/kleine_fenster.h"

bool lade_optionen(Form2_ZVoptionen& fenster, WForm* parent)
{
    return fenster.oeffne_optionen(parent);
}
bool lade_hilfe(Form3_ZVhilfe& fenster, WForm* parent)
{
    return fenster.oeffne_hilfe(parent);
}
bool lade_info(Form4_ZVinfo& fenster, WForm* parent)
{
    return fenster.oeffne_info(parent);
}
bool lade_legende(Form5_ZVlegende& fenster, WForm* parent)
{
    return fenster.oeffne_legende(parent);
}
