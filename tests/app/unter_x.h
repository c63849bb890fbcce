#pragma once
// What the tests under a real X server share (run by unter_xvfb.sh): a window manager whose focus rule
// matters, the boxes the program shows, keys as xdotool names them, and the main window typed into.
#include "app/anwendung.h"
#include "app/form1_zalvano.h"
#include "wclass/qt/wfenster_qt.h"
#include "wclass/wplattform.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QPoint>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace unter_x {

enum class Fokusregel { keine_fensterverwaltung, klick, folgt_der_maus };

// openbox for as long as it lives, with its focus rule; ready once it has taken over the screen.
class Fensterverwaltung
{
  public:
    explicit Fensterverwaltung(Fokusregel regel)
    {
        if (regel == Fokusregel::keine_fensterverwaltung) {
            bereit_ = true;
            return;
        }
        const QString ordner = QDir::currentPath(), rc = ordner + "/rc.xml",
                      gestartet = ordner + "/gestartet";
        QFile datei(rc);
        if (!datei.open(QIODevice::WriteOnly)) return;
        datei.write(QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>%1</followMouse><focusDelay>0</focusDelay>
    <underMouse>no</underMouse><raiseOnFocus>no</raiseOnFocus></focus>
  <mouse><context name="Client"><mousebind button="Left" action="Press">
    <action name="Focus"/><action name="Raise"/></mousebind></context></mouse>
</openbox_config>
)")
                        .arg(regel == Fokusregel::folgt_der_maus ? "yes" : "no")
                        .toUtf8());
        datei.close();
        QFile::remove(gestartet);
        openbox_.start("openbox", {"--sm-disable", "--config-file", rc, "--startup", "touch " + gestartet});
        bereit_ = openbox_.waitForStarted(10000) &&
                  QTest::qWaitFor([&] { return QFile::exists(gestartet); }, 10000);
    }
    ~Fensterverwaltung()
    {
        if (openbox_.state() == QProcess::NotRunning) return;
        openbox_.terminate();
        if (!openbox_.waitForFinished(5000)) openbox_.kill();
        openbox_.waitForFinished(5000);
    }
    Fensterverwaltung(const Fensterverwaltung&) = delete;
    Fensterverwaltung& operator=(const Fensterverwaltung&) = delete;
    bool bereit() const { return bereit_; }
    std::string fehler() { return openbox_.readAllStandardError().toStdString(); }

  private:
    QProcess openbox_;
    bool bereit_ = false;
};

// Boxes shown while it lives. One still open when the user is done is closed, so that a failing run ends.
class Meldungszaehler : public QObject
{
  public:
    Meldungszaehler() { qApp->installEventFilter(this); }
    ~Meldungszaehler() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (auto* b = qobject_cast<QMessageBox*>(o); b && e->type() == QEvent::Show) {
            offen_.emplace_back(b);
            texte.push_back(b->text().toStdString());
        }
        return false;
    }
    void schliesse_offene()
    {
        for (const QPointer<QMessageBox>& b : offen_)
            if (b) b->reject();
    }
    std::vector<std::string> texte;

  private:
    std::vector<QPointer<QMessageBox>> offen_;
};

// Keys for "xdotool key": a blank, Enter and é (with the dead acute key); the rest as they stand.
inline QStringList tasten(const QString& text)
{
    QStringList t;
    for (const QChar c : text) {
        if (c == u' ')
            t << "space";
        else if (c == u'\n')
            t << "Return";
        else if (c == u'é')
            t << "dead_acute"
              << "e";
        else
            t << QString(c);
    }
    return t;
}

// The box's window made active, and where xdotool rests the pointer in the box: across its middle, 20 pixels
// above its lower edge, below the lines it holds, so a click there puts the caret at the end. Empty where the
// window does not become active.
inline QStringList zeiger_in(QWidget* feld)
{
    feld->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(feld->window())) return {};
    const QPoint zeiger = feld->mapToGlobal(QPoint(feld->width() / 2, feld->height() - 20));
    return {QString::number(zeiger.x()), QString::number(zeiger.y())};
}

// For xdotool: a click where the pointer rests (ort, from zeiger_in), then the keys, 40 ms apart.
inline QStringList klick_und_tasten(const QStringList& ort, const QStringList& tasten)
{
    return QStringList{"mousemove"} + ort +
           QStringList{"click", "1", "sleep", "0.2", "key", "--delay", "40"} + tasten;
}

// xdotool with these arguments, run to its end within grenze_ms while the window's thread goes on serving
// events: "" where it ran, else what went wrong.
inline std::string xdotool(const QStringList& ablauf, int grenze_ms = 30000)
{
    QProcess prozess;
    prozess.start("xdotool", ablauf);
    if (!prozess.waitForStarted(10000)) return "xdotool startet nicht";
    if (!QTest::qWaitFor([&] { return prozess.state() == QProcess::NotRunning; }, grenze_ms)) {
        prozess.kill();
        prozess.waitForFinished(5000);
        return "xdotool endet nicht";
    }
    return prozess.exitCode() == 0 ? "" : "xdotool: " + prozess.readAllStandardError().toStdString();
}

// What the X selection PRIMARY holds. Its owner answers in turn, after the events it had before the ask.
inline QString auswahl()
{
    QCoreApplication::processEvents();
    return QGuiApplication::clipboard()->text(QClipboard::Selection);
}

// Whether the notes box of another program, where the keyboard is, holds text, every key pressed before
// handled: Ctrl+A there selects all the box holds, and the program hands that over once it got to it.
// Ctrl+End then leaves the caret at the end, with nothing selected.
inline bool notizfeld_haelt(const QString& text, int grenze_ms = 30000)
{
    if (!xdotool({"key", "ctrl+a"}).empty()) return false;
    const bool haelt = QTest::qWaitFor([&] { return auswahl() == text; }, grenze_ms);
    return xdotool({"key", "ctrl+End"}).empty() && haelt;
}

// The main window under X, in the test's folder, which the test is back in at the end; the boxes it shows
// are closed as soon as they show, as the user reads and closes them.
class FensterUnterX : public testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        setze_arbeitsbereich_fuer_tests(WArbeitsbereich{0, 0, 1280, 1024});
        schalte_wartezeiten(false);
        hier_ = std::filesystem::current_path();
        schliesser_.setInterval(100);
        QObject::connect(&schliesser_, &QTimer::timeout, [this] { meldungen_.schliesse_offene(); });
        schliesser_.start();
    }
    void TearDown() override
    {
        loesche_hauptfenster();
        QCoreApplication::processEvents();
        std::filesystem::current_path(hier_);
        setze_arbeitsbereich_fuer_tests(std::nullopt);
    }
    // The window, active, its notes focused; the pointer rests in the notes, below their lines.
    Form1_Zalvano* oeffne()
    {
        Form1_Zalvano* f = erzeuge_hauptfenster();
        if (!f) return nullptr;
        ort_ = zeiger_in(qwidget(*f->rtb_notizen));
        return ort_.isEmpty() ? nullptr : f;
    }

    std::filesystem::path hier_;
    Meldungszaehler meldungen_;
    QTimer schliesser_;
    QStringList ort_; // where oeffne() rests the pointer
};

} // namespace unter_x
