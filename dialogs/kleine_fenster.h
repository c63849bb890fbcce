#pragma once
// The four small windows: modeless children of the main window, created by their menu command and
// destroyed by their own Close handler; the objects live as long as the main window.
#include "dialogs/hilfe.h"
#include "dialogs/info.h"
#include "dialogs/legende.h"
#include "dialogs/optionen.h"
#include "wclass/wclass.h"

// Create the window as a modeless child of parent; false when it exists already or cannot be made.
bool lade_optionen(Form2_ZVoptionen& fenster, WForm* parent);
bool lade_hilfe(Form3_ZVhilfe& fenster, WForm* parent);
bool lade_info(Form4_ZVinfo& fenster, WForm* parent);
bool lade_legende(Form5_ZVlegende& fenster, WForm* parent);
