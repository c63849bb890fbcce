#pragma once
// Platform services: desktop work area, waits, opening documents and programs, sound.
#include "wclass/wtypen.h"

#include <functional>
#include <optional>
#include <vector>

struct WArbeitsbereich
{
    int left = 0, top = 0, right = 0, bottom = 0;
};

WArbeitsbereich lies_arbeitsbereich();
// Test seam: a fixed work area instead of the screen's.
void setze_arbeitsbereich_fuer_tests(std::optional<WArbeitsbereich> bereich);

// Waits ms milliseconds; tests can switch the waits off.
void warte_millisekunden(int ms);
void schalte_wartezeiten(bool an);

// Opens a document with the desktop's default application (no shell command line).
bool oeffne_dokument(const WString& absoluter_pfad);
// Starts the first program of the list that exists on PATH, without a shell.
bool starte_programm(const std::vector<WString>& kandidaten);
// Test seam for both: receives what would have been opened or started and returns the outcome.
void setze_start_abfang(std::function<bool(const WString& was)> abfang);

// A file of the program's own: in the current directory if it is there, else beside the executable;
// empty when neither exists.
WString finde_programmdatei(const WString& name);

// Start-up measurement: with the environment variable ZV_STARTZEIT set, prints the milliseconds since the
// first mark to stderr, with the name of the step. Costs nothing otherwise.
void markiere_startzeit(const char* schritt);
