#include "wclass/wanwendung.h"

#include <QApplication>

#include <memory>

int WExeApplication::Execute(int argc, char** argv)
{
    static int argc_kopie = 0;
    std::unique_ptr<QApplication> app;
    if (!QCoreApplication::instance()) {
        argc_kopie = argc;
        app = std::make_unique<QApplication>(argc_kopie, argv);
    }
    WEventData d; // abort false, exit code 0
    RaiseEvent(StartEvent, &d);
    if (!d.abort) RaiseEvent(RunEvent, &d);
    RaiseEvent(EndEvent, &d);
    return d.exitCode;
}

int WExeApplication::RunMessageLoop()
{
    return QApplication::exec();
}
void WExeApplication::Quit(int exitCode)
{
    QCoreApplication::exit(exitCode);
}
void WExeApplication::ProcessEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
