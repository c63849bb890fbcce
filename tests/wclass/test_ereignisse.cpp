/*
 * Tests how events reach their handlers and how an application run is built from them. Handlers
 * leave their names in a trace, and their return value tells RaiseEvent whether the event is
 * handled; the tests compare the trace with the expected order. The second half raises nothing
 * itself: Execute drives the start, run and end events, and the handlers steer it through the
 * abort flag and the exit code in the event data.
 */
#include "wclass/wanwendung.h"
#include "wclass/wereignis.h"

#include <QtGlobal>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The three handlers differ in name and result: only zweiter returns true and so stops the event.
// The comma operator records the call first and then yields the result.
struct Empfaenger
{
    std::vector<std::string> spur;
    bool erster(WObject*, WEventData*) { return spur.push_back("erster"), false; }
    bool zweiter(WObject*, WEventData*) { return spur.push_back("zweiter"), true; }
    bool dritter(WObject*, WEventData*) { return spur.push_back("dritter"), false; }
};

TEST(Ereignisse, NeuesterZuerstUndHaltBeimErstenBehandelten)
{
    WEventGenerator g;
    Empfaenger e;
    g.SetEventHandler(ClickEvent, &e, &Empfaenger::erster);
    g.SetEventHandler(ClickEvent, &e, &Empfaenger::zweiter);
    g.SetEventHandler(ClickEvent, &e, &Empfaenger::dritter);
    g.SetEventHandler(ChangeEvent, &e, &Empfaenger::erster);

    EXPECT_TRUE(g.RaiseEvent(ClickEvent));
    // dritter is newest and does not handle; zweiter handles, so erster never runs.
    EXPECT_EQ(e.spur, (std::vector<std::string>{"dritter", "zweiter"}));

    e.spur.clear();
    // The only handler for this event returns false, so it runs and the event still counts as
    // unhandled. An event without any handler gives the same result.
    EXPECT_FALSE(g.RaiseEvent(ChangeEvent));
    EXPECT_EQ(e.spur, std::vector<std::string>{"erster"});
    EXPECT_FALSE(g.RaiseEvent(KeyUpEvent));
}

TEST(Ereignisse, TabellenWerdenAngehaengtUndWiederEntfernt)
{
    using Zeile = WEventGenerator::TableEntry<Empfaenger>;
    // Binds events to member functions without naming an object; that is passed on adding and
    // removing. The row with NullEvent closes the table.
    static const Zeile tabelle[] = {
        {ClickEvent, &Empfaenger::erster}, {ChangeEvent, &Empfaenger::dritter}, {NullEvent, nullptr}};
    WEventGenerator g;
    Empfaenger e;
    g.SetEventHandler(ClickEvent, &e, &Empfaenger::zweiter);
    g.AddEventHandlers(tabelle, &e);
    g.RaiseEvent(ClickEvent);
    g.RaiseEvent(ChangeEvent);
    // The table was added after zweiter, so erster runs first, declines, and zweiter follows;
    // dritter comes from the second event.
    EXPECT_EQ(e.spur, (std::vector<std::string>{"erster", "zweiter", "dritter"}));

    // Takes the same table and object as the adding did. The handler set singly stays, so the
    // click still reaches zweiter and the change event leaves no trace.
    g.RemoveEventHandlers(tabelle, &e);
    e.spur.clear();
    g.RaiseEvent(ClickEvent);
    g.RaiseEvent(ChangeEvent);
    EXPECT_EQ(e.spur, std::vector<std::string>{"zweiter"});
}

TEST(Ereignisse, HandlerDarfWaehrendDesLaufsHandlerEntfernen)
{
    WEventGenerator g;
    int aufrufe = 0;
    g.SetEventHandler(ClickEvent, [&](WObject*, WEventData*) { return ++aufrufe, false; });
    // Set last so that it runs first and empties the list while the counting handler is still due
    // in the same run.
    g.SetEventHandler(ClickEvent, [&](WObject*, WEventData*) {
        g.RemoveAllEventHandlers();
        return false;
    });
    g.RaiseEvent(ClickEvent);
    EXPECT_EQ(aufrufe, 1); // the run in progress still finishes with its copy
    g.RaiseEvent(ClickEvent);
    EXPECT_EQ(aufrufe, 1);
}

class Testanwendung : public WExeApplication
{
  public:
    std::vector<std::string> spur;
    // Read when the start event arrives, so a test sets it after construction and before Execute.
    bool abbrechen = false;
    Testanwendung()
    {
        SetEventHandler(StartEvent, [this](WObject*, WEventData* d) {
            spur.push_back("Start");
            if (abbrechen) {
                // Aborting skips the run event, and the exit code set here becomes the result of
                // Execute.
                d->abort = true;
                d->exitCode = -1;
            }
            return true;
        });
        SetEventHandler(RunEvent, [this](WObject*, WEventData* d) {
            spur.push_back("Run");
            d->exitCode = 7;
            return true;
        });
        SetEventHandler(EndEvent, [this](WObject*, WEventData*) { return spur.push_back("End"), true; });
    }
};

TEST(Laufsteuerung, StartDannRunDannEnd)
{
    Testanwendung a;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(a.Execute(1, argv), 7);
    EXPECT_EQ(a.spur, (std::vector<std::string>{"Start", "Run", "End"}));
}

TEST(Laufsteuerung, AbbruchImStartUeberspringtRunAberNichtEnd)
{
    Testanwendung a;
    a.abbrechen = true;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(a.Execute(1, argv), -1);
    EXPECT_EQ(a.spur, (std::vector<std::string>{"Start", "End"}));
}

// A run whose Run handler writes to standard error, Qt's way and the program's; its exit code.
int laufe_mit_meldungen()
{
    Testanwendung a;
    // Being newer than the run handler from the constructor and returning true, this one keeps the
    // older from running.
    a.SetEventHandler(RunEvent, [](WObject*, WEventData* d) {
        qWarning("eine Warnung von Qt");
        std::fputs("eine Meldung des Programms\n", stderr);
        d->exitCode = 7;
        return true;
    });
    char name[] = "test";
    char* argv[] = {name, nullptr};
    return a.Execute(1, argv);
}

// Standard error a pipe whose reader is gone (the terminal closed, the journal restarting): a message there
// fails, and the run goes on to its end and its own exit code.
TEST(Laufsteuerung, FehlerausgabeOhneLeserBeendetNichts)
{
    // The statement runs in a child process, so the changed signal handling and the replaced
    // standard error do not touch the other tests. With the default action a write to the broken
    // pipe would kill the child by SIGPIPE, which is no exit with code 7; a failed pipe call ends
    // with 2 and fails as well.
    EXPECT_EXIT(
        {
            std::signal(SIGPIPE, SIG_DFL); // as in a freshly started program
            int rohr[2];
            if (::pipe(rohr) != 0) std::_Exit(2);
            ::close(rohr[0]);
            ::dup2(rohr[1], STDERR_FILENO);
            std::_Exit(laufe_mit_meldungen());
        },
        testing::ExitedWithCode(7), "");
}

} // namespace
