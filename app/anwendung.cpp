#include "app/anwendung.h"

#include "app/form1_zalvano.h"
#include "pictures/bildbibliotheken.h"
#include "wclass/wtimer.h"

ApplicationClass anwendung;
Form1_Zalvano* hauptfenster = nullptr;

ApplicationClass::ApplicationClass()
{
    SetEventHandler(StartEvent, this, &ApplicationClass::behandle_start_anwendung);
    SetEventHandler(RunEvent, this, &ApplicationClass::behandle_lauf_anwendung);
    SetEventHandler(EndEvent, this, &ApplicationClass::behandle_ende_anwendung);
}

bool ApplicationClass::behandle_start_anwendung(WObject*, WEventData* daten)
{
    int abbruch = 0;
    erzeuge_hauptfenster(&abbruch);
    if (!hauptfenster) {
        daten->exitCode = abbruch != 0 ? abbruch : -1;
        daten->abort = true;
    }
    return true;
}

bool ApplicationClass::behandle_lauf_anwendung(WObject*, WEventData* daten)
{
    // Kurz nachdem das Fenster steht, bevor jemand eine Formel wählt: so zahlt kein Formelbild die
    // Einrichtung der Schriften, und der Start wartet nicht auf sie.
    WTimer einrichtung;
    einrichtung.SetInterval(200);
    einrichtung.SetHandler(richte_bilder_ein);
    einrichtung.Start();
    daten->exitCode = WExeApplication::RunMessageLoop();
    return true;
}

bool ApplicationClass::behandle_ende_anwendung(WObject*, WEventData*)
{
    loesche_hauptfenster();
    return true;
}

Form1_Zalvano* erzeuge_hauptfenster(int* abbruch_code)
{
    auto* f = new Form1_Zalvano;
    // Set before the window exists: its Create handler already compares itself with it.
    hauptfenster = f;
    if (!f->lade_hauptfenster(nullptr) || f->start_abbruch_code != 0) {
        if (abbruch_code) *abbruch_code = f->start_abbruch_code;
        delete f;
        hauptfenster = nullptr;
        return nullptr;
    }
    return f;
}

void loesche_hauptfenster()
{
    delete hauptfenster;
    hauptfenster = nullptr;
}
