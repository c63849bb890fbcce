#pragma once
// A box that opens while the user types in the notes: the save after the pause fails because notizen.txt is
// read-only. The clock the box measures pauses with is the test's, so a busy machine never makes a pause.
#include "app/anwendung.h"
#include "app/form1_zalvano.h"
#include "files/speichermeldung.h"
#include "wclass/qt/wfenster_qt.h"
#include "wclass/wplattform.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

// While it lives, pauses last exactly as long as the test says.
class Testuhr
{
  public:
    Testuhr()
    {
        setze_uhr_fuer_tests([this] { return jetzt_; });
    }
    ~Testuhr() { setze_uhr_fuer_tests(nullptr); }
    Testuhr(const Testuhr&) = delete;
    Testuhr& operator=(const Testuhr&) = delete;
    void warte(long long ms) { jetzt_ += ms; }

  private:
    long long jetzt_ = 1000000;
};

// The work area fixed, the waits off; the main window gone after each test.
class FensterMitMeldung : public testing::Test
{
  protected:
    void SetUp() override
    {
        setze_arbeitsbereich_fuer_tests(WArbeitsbereich{0, 0, 1280, 1024});
        schalte_wartezeiten(false);
    }
    void TearDown() override
    {
        loesche_hauptfenster();
        QCoreApplication::processEvents();
        setze_arbeitsbereich_fuer_tests(std::nullopt);
    }
};

// The main window over a read-only notizen.txt holding `inhalt`, the cursor at the end of the notes.
inline Form1_Zalvano* oeffne_fenster_mit_schreibgeschuetzten_notizen(const std::string& inhalt)
{
    namespace fs = std::filesystem;
    for (const auto& e : fs::directory_iterator("."))
        fs::remove_all(e.path());
    speichermeldung("notizen.txt", true); // a first failure, told
    {
        std::ofstream("notizen.txt", std::ios::binary) << inhalt;
    }
    fs::permissions("notizen.txt", fs::perms::owner_read | fs::perms::group_read);
    Form1_Zalvano* f = erzeuge_hauptfenster();
    if (!f) return nullptr;
    QWidget* notizen = qwidget(*f->rtb_notizen);
    notizen->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(notizen->window())) return nullptr;
    notizen->setFocus();
    QTest::keyClick(notizen, Qt::Key_End, Qt::ControlModifier);
    return f;
}

// Runs `ablauf` in the event loop of the next box, as soon as it is shown. A box the course left open is
// closed after it, so a failing test ends.
class Meldungsablauf : public QObject
{
  public:
    explicit Meldungsablauf(std::function<void(QMessageBox&)> ablauf) : ablauf_(std::move(ablauf))
    {
        qApp->installEventFilter(this);
    }
    ~Meldungsablauf() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* b = qobject_cast<QMessageBox*>(o);
        if (b && e->type() == QEvent::Show && ++gezeigt == 1) {
            box = b;
            QTimer::singleShot(0, this, [this] {
                if (box) ablauf_(*box);
                fertig = true;
                if (box && box->isVisible()) box->reject();
            });
        }
        return false;
    }
    // Until the box has been shown, the course run and the box gone.
    bool warte_bis_geschlossen()
    {
        return QTest::qWaitFor([&] { return fertig && !box; }, 30000);
    }
    int gezeigt = 0;
    bool fertig = false;
    QPointer<QMessageBox> box;

  private:
    std::function<void(QMessageBox&)> ablauf_;
};
