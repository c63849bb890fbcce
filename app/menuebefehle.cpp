// The commands of the "Programm" and "Impressum" menus.
#include "app/form1_zalvano.h"
#include "framework/texte/texttabelle.h"

// Closes only the info window beforehand; the options and legend windows are left as they are.
bool Form1_Zalvano::zeige_hilfe(WObject*, WEventData*)
{
    fenster_info->Close();
    lade_hilfe(*fenster_hilfe, this);
    fenster_hilfe->CenterWindow();
    return false;
}

// Leaves the help window open, so legend and help can stand side by side.
bool Form1_Zalvano::zeige_legende(WObject*, WEventData*)
{
    fenster_optionen->Close();
    fenster_info->Close();
    lade_legende(*fenster_legende, this);
    fenster_legende->CenterWindow();
    return false;
}

// The only one of these four commands that closes all three other small windows. Like zeige_info
// it does not centre its own window.
bool Form1_Zalvano::zeige_optionen(WObject*, WEventData*)
{
    fenster_legende->Close();
    fenster_hilfe->Close();
    fenster_info->Close();
    lade_optionen(*fenster_optionen, this);
    return false;
}

bool Form1_Zalvano::zeige_info(WObject*, WEventData*)
{
    fenster_optionen->Close();
    fenster_hilfe->Close();
    lade_info(*fenster_info, this);
    return false;
}

bool Form1_Zalvano::oeffne_komplettliste(WObject*, WEventData*)
{
    // Handed to the desktop as an absolute file path: no shell command line is involved.
    const std::string seite = finde_programmdatei("zalvano_alle_formeln.html");
    // An empty path never reaches oeffne_dokument, because && stops there. A missing path and a
    // failed opening therefore end in the same message.
    const bool ok = !seite.empty() && oeffne_dokument(seite);
    if (!ok)
        WMessageBox::Message(nullptr, Texttabelle::meldung_kein_browser, Texttabelle::titel_fehler,
                             MBInformation);
    return false;
}

// The message appears only when starte_programm reports failure for the whole list of names.
bool Form1_Zalvano::starte_rechner(WObject*, WEventData*)
{
    // The first desktop calculator that is installed, started directly.
    if (!starte_programm({"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "mate-calc", "xcalc"}))
        WMessageBox::Message(nullptr, Texttabelle::meldung_kein_rechner, Texttabelle::titel_fehler,
                             MBInformation);
    return false;
}

// Leaves by way of the window's own Close, not by ending the process here.
bool Form1_Zalvano::beende_programm(WObject*, WEventData*)
{
    Close();
    return false;
}
