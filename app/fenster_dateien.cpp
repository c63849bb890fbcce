// What the main window keeps in files: settings, colour scheme and notes.
#include "app/form1_zalvano.h"
#include "files/einstellungen.h"
#include "files/notizen.h"

namespace {
constexpr WColor farbe_design{255, 255, 204};
constexpr WColor farbe_rahmen{212, 208, 200}; // the system colour of an active window border
} // namespace

void Form1_Zalvano::lese_kommastellen()
{
    const Kommastellen k = ::lese_kommastellen();
    kommastellen_parameter = k.parameter;
    kommastellen_ergebnis = k.ergebnis;
}
void Form1_Zalvano::lese_soundeinstellung()
{
    soundeffekt = ::lese_soundeinstellung();
}
void Form1_Zalvano::lese_farbeinstellung()
{
    farbmodus = ::lese_farbeinstellung();
}

void Form1_Zalvano::setze_farbschema(int modus)
{
    if (modus != 0 && modus != 1) return; // other values leave the colours as they are
    const WColor farbe = modus == 1 ? farbe_design : farbe_rahmen;
    SetBackColor(farbe);
    if (label_ueber_suchen_rtb) label_ueber_suchen_rtb->SetBackColor(farbe);
    if (Richtextfeld_1) {
        Richtextfeld_1->SetBackColor(farbe);
        Richtextfeld_1->SetForeColor(farbe);
    }
}

void Form1_Zalvano::aktualisiere_farben()
{
    lese_farbeinstellung();
    setze_farbschema(farbmodus);
}

void Form1_Zalvano::lade_notizen()
{
    if (!rtb_notizen) return;
    rtb_notizen->SetText(lade_notizen_text());
    notizen_geladen = true;
}

void Form1_Zalvano::speichere_notizen()
{
    // A failed save keeps the old file (written to a temporary file first, then renamed). Notes that were
    // never loaded (a start-up that ended early) are not the user's: the file stays untouched.
    if (rtb_notizen && notizen_geladen) speichere_notizen_text(datei_notizen, rtb_notizen->GetText());
}

bool Form1_Zalvano::speichere_notizen_beim_ende()
{
    speichere_notizen();
    return false;
}
