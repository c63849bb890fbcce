#pragma once
// Application object and run driver: Start, Run only if Start did not abort, End always.
#include "wclass/wereignis.h"

class WExeApplication : public WEventGenerator
{
  public:
    // Runs the program: returns the exit code that the handlers set.
    int Execute(int argc, char** argv);
    // The message loop until Quit; returns the code given to Quit.
    static int RunMessageLoop();
    static void Quit(int exitCode);
    // Handles pending events (tests, repaint during the picture change).
    static void ProcessEvents();
};
