#pragma once
// The application object and the program run: Start creates the main window, Run runs the message
// loop, End deletes the main window again.
#include "wclass/wanwendung.h"

class Form1_Zalvano;

class ApplicationClass : public WExeApplication
{
  public:
    ApplicationClass();
    bool behandle_start_anwendung(WObject* quelle, WEventData* daten);
    bool behandle_lauf_anwendung(WObject* quelle, WEventData* daten);
    bool behandle_ende_anwendung(WObject* quelle, WEventData* daten);
};

extern ApplicationClass anwendung;
extern Form1_Zalvano* hauptfenster;

// The main window object with its window, or nullptr when either cannot be made. On a start-up that must
// end the program, *abbruch_code receives its exit code.
Form1_Zalvano* erzeuge_hauptfenster(int* abbruch_code = nullptr);
void loesche_hauptfenster();
