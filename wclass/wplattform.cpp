/*
 * Wraps Qt's screen, thread, process and file services as free functions. Three variables shared
 * across the file can replace the real work: a fixed work area, a switch for the waits and a hook
 * that takes over opening and starting. Each stays in force until it is set again.
 */
#include "wclass/wplattform.h"
#include "wclass/qt/wfenster_qt.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {
std::optional<WArbeitsbereich> testbereich;
bool wartezeiten_an = true;
std::function<bool(const WString&)> startabfang;
} // namespace

WArbeitsbereich lies_arbeitsbereich()
{
    if (testbereich) return *testbereich;
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return {};
    // A 1920 by 1040 area at (0, 0) yields right 1920 and bottom 1040, where QRect::right() would
    // give 1919.
    const QRect a = s->availableGeometry();
    // Right and bottom as exclusive edges, as the desktop reports them.
    return {a.x(), a.y(), a.x() + a.width(), a.y() + a.height()};
}
void setze_arbeitsbereich_fuer_tests(std::optional<WArbeitsbereich> bereich)
{
    testbereich = bereich;
}

void warte_millisekunden(int ms)
{
    // A negative ms must not reach the cast: as unsigned long it would become a huge wait.
    if (wartezeiten_an && ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}
void schalte_wartezeiten(bool an)
{
    wartezeiten_an = an;
}

bool oeffne_dokument(const WString& absoluter_pfad)
{
    if (startabfang) return startabfang(absoluter_pfad);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(zuQString(absoluter_pfad)));
}

bool starte_programm(const std::vector<WString>& kandidaten)
{
    for (const WString& k : kandidaten) {
        const QString pfad = QStandardPaths::findExecutable(zuQString(k));
        if (pfad.isEmpty()) continue;
        // The hook comes after the PATH lookup, so it receives the resolved path of the first
        // candidate found and isn't called when none is installed.
        if (startabfang) return startabfang(vonQString(pfad));
        // Started directly, never through a shell.
        if (QProcess::startDetached(pfad, {})) return true;
    }
    return false; // none of them installed
}
void setze_start_abfang(std::function<bool(const WString&)> abfang)
{
    startabfang = std::move(abfang);
}

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

WString finde_programmdatei(const WString& name)
{
    const QFileInfo hier(QDir::current(), zuQString(name));
    if (hier.isFile()) return vonQString(hier.absoluteFilePath());
    // applicationDirPath() needs the application object; before that exists, only the current
    // directory is searched.
    if (QCoreApplication::instance()) {
        const QFileInfo dort(QDir(QCoreApplication::applicationDirPath()), zuQString(name));
        if (dort.isFile()) return vonQString(dort.absoluteFilePath());
    }
    return {};
}

void markiere_startzeit(const char* schritt)
{
    // Read once, at the first call; even an empty value counts as set.
    static const bool an = std::getenv("ZV_STARTZEIT") != nullptr;
    if (!an) return;
    // Counted from the first mark (the start of main): loading the libraries before it costs the same
    // as for any Qt program.
    static const auto beginn = std::chrono::steady_clock::now();
    const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - beginn;
    std::fprintf(stderr, "Startzeit %7.1f ms  %s\n", ms.count(), schritt);
}
