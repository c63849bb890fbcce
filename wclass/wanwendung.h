#pragma once
// Application object and run driver: Start, Run only if Start did not abort, End always.
#include "wclass/wereignis.h"

#include <functional>

class WExeApplication : public WEventGenerator
{
  public:
    // Runs the program: returns the exit code that the handlers set, or after a signal that ended it
    // 128 + its number (see SetEndingHandler). Under a file-size limit a write beyond it fails (EFBIG), and
    // a write to a standard error whose reader is gone fails (EPIPE), instead of ending the program.
    int Execute(int argc, char** argv);
    // The message loop until Quit; returns the code given to Quit, or after a signal 128 + its number.
    static int RunMessageLoop();
    // Ends the message loop with exitCode; after a signal with 128 + its number all the same.
    static void Quit(int exitCode);
    // Handles pending events (tests, repaint during the picture change).
    static void ProcessEvents();
    // Runs fn on the user-interface thread from the message loop; callable from any thread. Without an
    // application object, nothing runs.
    static void Post(std::function<void()> fn);

    // Runs when the program is ended from outside, so nothing typed is lost: on SIGTERM, SIGHUP and SIGINT
    // on the user-interface thread, after which every loop, a box's too, ends, and the run ends with 128 +
    // the signal number, whatever the code after the box does (a close that goes on to Quit(0)); and when
    // the process exits while the message loop runs (Qt ends it so when the display connection is lost).
    // nullptr removes it.
    static void SetEndingHandler(std::function<void()> handler);
    // From the moment the ending handler is called until Execute returns (for good, when the process
    // exits): nobody could answer a box then, and it would keep the process alive, so WMessageBox::Message
    // writes its text to standard error instead. Callable from any thread.
    static bool IsEnding();
    // While the process exits with the message loop running (the display is gone): the windows, the display
    // connection and Qt's later statics may be gone already, so nothing may touch a window, not even to
    // take a box down. Implies IsEnding. Callable from any thread.
    static bool IsExiting();
};
