#include "wclass/wanwendung.h"

#include "wclass/qt/wstil_qt.h"
#include "wclass/wplattform.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QSocketNotifier>
#include <QThread>
#include <QTranslator>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <thread>
#include <unistd.h>

#ifdef ZV_MIT_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {
// Reading the font configuration and cache is the largest single step before the first window shows.
// It does not depend on the display, so it runs while the display connection is made; Qt finds the
// configuration loaded when it first needs a font.
std::thread bereite_schriften_vor()
{
#ifdef ZV_MIT_FONTCONFIG
    return std::thread([] { FcInit(); });
#else
    return {};
#endif
}

// Qt's own texts (print dialog, standard buttons) in German, as the program's. Without the translations
// installed they stay English; nothing else depends on them.
void lade_qt_uebersetzungen()
{
    static bool geladen = false;
    if (geladen) return;
    geladen = true;
    const QString ordner = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* katalog : {"qtbase", "qtmultimedia"}) {
        auto* t = new QTranslator(QCoreApplication::instance());
        if (t->load(QLocale(QLocale::German, QLocale::Germany), QString::fromLatin1(katalog),
                    QStringLiteral("_"), ordner))
            QCoreApplication::installTranslator(t);
        else
            delete t;
    }
}

// Qt's list of installed faces is built on the first text laid out, the largest step in making the first
// controls. It is shared by all threads (Qt's font database is thread-safe), so a second thread builds
// it while the window and its first controls are made.
struct WarteUndLoesche
{
    void operator()(QThread* t) const
    {
        t->wait();
        delete t;
    }
};
using Hilfsfaden = std::unique_ptr<QThread, WarteUndLoesche>;

Hilfsfaden lies_schriftenliste_vor()
{
    Hilfsfaden t(QThread::create([] { QFontDatabase::families(); }));
    t->start();
    return t;
}

std::function<void()> ende_handler;
bool schleife_laeuft = false;
std::atomic<bool> endet{false};
std::atomic<bool> beim_exit{false};
int signalrohr[2] = {-1, -1};
// 128 + the signal that ended the run, 0 before one: what the close does after it does not change it.
int signal_code = 0;

void merke_signal(int signal)
{
    // Only what is async-signal-safe: the user-interface thread picks the number up from the pipe.
    const int alt = errno;
    const unsigned char nummer = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t n = ::write(signalrohr[1], &nummer, 1);
    errno = alt;
}

void rufe_ende_handler()
{
    if (!ende_handler) return;
    endet = true;
    const std::function<void()> h = ende_handler; // the handler may remove itself
    h();
}

void behandle_signal_rohr()
{
    unsigned char nummer = 0;
    if (::read(signalrohr[0], &nummer, 1) != 1) return;
    signal_code = 128 + nummer;
    rufe_ende_handler();
    // Also leaves every modal loop, so an open box does not hold the end.
    QCoreApplication::exit(signal_code);
}

bool richte_signalrohr_ein()
{
    static bool eingerichtet = false;
    if (eingerichtet) return true;
    if (!QCoreApplication::instance() || ::pipe2(signalrohr, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    eingerichtet = true;
    auto* melder = new QSocketNotifier(signalrohr[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(melder, &QSocketNotifier::activated, [] { behandle_signal_rohr(); });
    // An exit() from inside the message loop (the display is gone) still saves.
    std::atexit([] {
        if (!schleife_laeuft) return;
        beim_exit = true;
        rufe_ende_handler();
    });
    return true;
}

// With a handler the signals go through the pipe; without one they end the process as usual.
void setze_endesignale(bool abfangen)
{
    if (abfangen && !richte_signalrohr_ein()) return;
    struct sigaction aktion
    {
    };
    aktion.sa_handler = abfangen ? merke_signal : SIG_DFL;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        sigaction(signal, &aktion, nullptr);
}

void uebergehe_signal(int) {}

// Two signals that would end the program with the typed notes where a failed write says enough: under a
// file-size limit (ulimit -f) a write fails with EFBIG, told as a failed save; on a standard error whose
// reader is gone (a closed pipe, a journal restarting) Qt's message or ours fails with EPIPE, and the end
// still saves. Caught, not ignored: exec resets a handler to the default, so a program started from here
// (calculator, browser) is not left ignoring them. Qt sets neither itself.
void fange_schreibsignale()
{
    struct sigaction aktion
    {
    };
    aktion.sa_handler = uebergehe_signal;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    for (const int signal : {SIGXFSZ, SIGPIPE})
        sigaction(signal, &aktion, nullptr);
}

// A launcher or a service may start the program with standard input, output or error closed. The next file
// opened would take that number, often the connection to the X server, and every message written to
// standard error (Qt's warnings, ours at the end) would go into it: the window hangs, and a signal no longer
// ends it. Each closed one is opened on /dev/null first; inherited by what the program starts, too.
void oeffne_geschlossene_standardkanaele()
{
    for (const int kanal : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(kanal, F_GETFD) != -1 || errno != EBADF) continue;
        const int fd = ::open("/dev/null", O_RDWR);
        if (fd < 0) return;
        // The lowest free number is this one, unless a thread opened a file in between.
        if (fd != kanal) {
            ::dup2(fd, kanal);
            ::close(fd);
        }
    }
}

} // namespace

void WExeApplication::SetEndingHandler(std::function<void()> handler)
{
    const bool vorher = static_cast<bool>(ende_handler);
    ende_handler = std::move(handler);
    if (static_cast<bool>(ende_handler) != vorher) setze_endesignale(static_cast<bool>(ende_handler));
}

bool WExeApplication::IsEnding()
{
    return endet || beim_exit;
}

bool WExeApplication::IsExiting()
{
    return beim_exit;
}

int WExeApplication::Execute(int argc, char** argv)
{
    // Before anything opens a file or writes a message.
    oeffne_geschlossene_standardkanaele();
    markiere_startzeit("main");
    // Before Qt's first message: making the application object may already write one.
    fange_schreibsignale();
    endet = false;
    signal_code = 0;
    static int argc_kopie = 0;
    std::unique_ptr<QApplication> app;
    if (!QCoreApplication::instance()) {
        argc_kopie = argc;
        std::thread schriften = bereite_schriften_vor();
        app = std::make_unique<QApplication>(argc_kopie, argv);
        if (schriften.joinable()) schriften.join();
    }
    markiere_startzeit("QApplication");
    const Hilfsfaden schriftenliste = lies_schriftenliste_vor(); // ends before the application object
    richte_anwendungsstil_ein();
    lade_qt_uebersetzungen();
    markiere_startzeit("Qt-Übersetzungen");
    WEventData d; // abort false, exit code 0
    RaiseEvent(StartEvent, &d);
    if (!d.abort) RaiseEvent(RunEvent, &d);
    RaiseEvent(EndEvent, &d);
    const int code = signal_code != 0 ? signal_code : d.exitCode;
    endet = false; // the next run (a test's) begins as any
    signal_code = 0;
    return code;
}

int WExeApplication::RunMessageLoop()
{
    schleife_laeuft = true;
    const int code = QApplication::exec();
    schleife_laeuft = false;
    return signal_code != 0 ? signal_code : code;
}
void WExeApplication::Quit(int exitCode)
{
    QCoreApplication::exit(signal_code != 0 ? signal_code : exitCode);
}
void WExeApplication::ProcessEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
void WExeApplication::Post(std::function<void()> fn)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}
