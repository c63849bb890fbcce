// A box that opens while the user types in the notes (the save after a pause fails): the keys typed as it
// appears land in the notes, in order, and none of them closes the box; once the keyboard has been still,
// the box is read and closed as any box. Real boxes and real key events through the window system.
#include "app/anwendung.h"
#include "app/form1_zalvano.h"
#include "files/notizen.h"
#include "files/speichermeldung.h"
#include "tests/app/meldung_beim_tippen.h"
#include "tests/gemeinsam/systemgrenzen.h"
#include "wclass/qt/wfenster_qt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string inhalt_von(const fs::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// Keys as the keyboard sends them: to the window that has the keyboard focus at that moment. '\r' is
// Enter, '\x1b' Escape.
void tippe_ins_fokusfenster(const std::string& tasten)
{
    for (const char c : tasten) {
        QWindow* fenster = QGuiApplication::focusWindow();
        ASSERT_NE(fenster, nullptr);
        if (c == '\r')
            QTest::keyClick(fenster, Qt::Key_Return);
        else if (c == '\x1b')
            QTest::keyClick(fenster, Qt::Key_Escape);
        else
            QTest::keyClick(fenster, c);
    }
}

// A dead key and the key after it, as Qt's compose input method delivers them to the focus: one composed
// letter where the focus takes input-method text, else the two keys as they are (a dead key has no text).
void tippe_mit_toter_taste(Qt::Key tot, char taste, const QString& zusammen)
{
    QWindow* fenster = QGuiApplication::focusWindow();
    QObject* fokus = QGuiApplication::focusObject();
    ASSERT_NE(fenster, nullptr);
    ASSERT_NE(fokus, nullptr);
    QInputMethodQueryEvent frage(Qt::ImEnabled);
    QCoreApplication::sendEvent(fokus, &frage);
    if (frage.value(Qt::ImEnabled).toBool()) {
        QInputMethodEvent komposition;
        komposition.setCommitString(zusammen);
        QCoreApplication::sendEvent(fokus, &komposition);
        return;
    }
    QTest::sendKeyEvent(QTest::Click, fenster, tot, QString(), Qt::NoModifier);
    tippe_ins_fokusfenster(std::string(1, taste));
}

// Notes a box shown while the test runs, and the keys typed the moment it is shown, before it has the focus.
class Meldungsbeobachter : public QObject
{
  public:
    explicit Meldungsbeobachter(std::string beim_erscheinen) : beim_erscheinen_(std::move(beim_erscheinen))
    {
        qApp->installEventFilter(this);
    }
    ~Meldungsbeobachter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* box = qobject_cast<QMessageBox*>(o);
        if (box && e->type() == QEvent::Show) {
            ++gezeigt;
            this->box = box;
            tippe_ins_fokusfenster(beim_erscheinen_);
        }
        return false;
    }
    int gezeigt = 0;
    QPointer<QMessageBox> box;

  private:
    std::string beim_erscheinen_;
};

using TastenVorMeldung = FensterMitMeldung;

TEST_F(TastenVorMeldung, TastenLandenInDenNotizenUndSchliessenDieMeldungNicht)
{
    // The save fails because the file is read-only, or moves aside because another program holds the lock.
    const struct
    {
        const char* name;
        bool fremde_sperre;
        std::string danach; // typed once the box has the focus
        std::string notizen;
    } faelle[] = {
        {"leertaste", false, " ghi", "alt abcdef ghi"},
        {"eingabe", false, "\rghi", "alt abcdef\nghi"},
        {"escape", false, "\x1bghi", "alt abcdefghi"},
        {"leertaste_bei_fremder_sperre", true, " ghi", "alt abcdef ghi"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        for (const auto& e : fs::directory_iterator("."))
            fs::remove_all(e.path());
        speichermeldung("notizen.txt", true); // each case a first failure, told
        {
            std::ofstream("notizen.txt", std::ios::binary) << "alt ";
        }
        if (!fall.fremde_sperre)
            fs::permissions("notizen.txt", fs::perms::owner_read | fs::perms::group_read);
        Form1_Zalvano* f = erzeuge_hauptfenster();
        ASSERT_NE(f, nullptr);
        QWidget* notizen = qwidget(*f->rtb_notizen);
        notizen->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(notizen->window()));
        notizen->setFocus();
        QTest::keyClick(notizen, Qt::Key_End, Qt::ControlModifier);
        tippe_ins_fokusfenster("abc");
        std::optional<FremdeVerzeichnissperre> sperre;
        if (fall.fremde_sperre) {
            sperre.emplace();
            ASSERT_TRUE(sperre->gehalten());
        }

        // The save after the pause fails; "def" comes the moment its box appears, the rest once it has the
        // focus.
        Meldungsbeobachter beobachter("def");
        std::string notizen_danach;
        bool offen_danach = false, offen_nach_der_pause = false, fertig = false;
        QString meldungstext;
        std::string notizen_beim_lesen, ausweichdatei_beim_lesen;
        bool klick_daneben_wirkt = false;
        ASSERT_FALSE(f->lb_physik->GetVisible());
        QElapsedTimer seit_dem_tippen;
        QTimer schritt;
        schritt.setInterval(10);
        QObject::connect(&schritt, &QTimer::timeout, [&] {
            if (!beobachter.box) {
                if (beobachter.gezeigt > 0) fertig = true; // closed already
                return;
            }
            QWindow* fenster = beobachter.box->windowHandle();
            if (!seit_dem_tippen.isValid()) {
                if (QGuiApplication::focusWindow() != fenster) return;
                tippe_ins_fokusfenster(fall.danach);
                notizen_danach = f->rtb_notizen->GetText();
                offen_danach = beobachter.box && beobachter.box->isVisible();
                seit_dem_tippen.start();
                return;
            }
            if (seit_dem_tippen.elapsed() < 1200 || offen_nach_der_pause) return;
            // The keyboard has been still: the box is there to be read, and Enter closes it.
            offen_nach_der_pause = beobachter.box && beobachter.box->isVisible();
            if (!offen_nach_der_pause) return;
            meldungstext = beobachter.box->text();
            // Modal all the while: a click in the main window does nothing.
            klick_daneben_wirkt = true;
            QTest::mouseClick(qwidget(*f->cb_physik), Qt::LeftButton);
            klick_daneben_wirkt = f->lb_physik->GetVisible();
            notizen_beim_lesen = inhalt_von("notizen.txt");
            ausweichdatei_beim_lesen = lade_notizen_text("notizen (2).txt");
            if (QGuiApplication::focusWindow() != fenster) beobachter.box->activateWindow();
            QTest::keyClick(fenster, Qt::Key_Return);
        });
        schritt.start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return fertig; }, 20000));
        schritt.stop();

        EXPECT_EQ(notizen_danach, fall.notizen);
        EXPECT_TRUE(offen_danach) << "a key typed as the box appeared closed it";
        EXPECT_TRUE(offen_nach_der_pause);
        EXPECT_EQ(beobachter.gezeigt, 1);
        EXPECT_FALSE(klick_daneben_wirkt);
        EXPECT_EQ(beobachter.box, nullptr);
        // What the box says is so on disk as it is read: the notes file is as it was, and the notes are in
        // the window, or in the file it names.
        const std::string text = meldungstext.toStdString();
        EXPECT_EQ(notizen_beim_lesen, "alt ");
        if (fall.fremde_sperre) {
            EXPECT_NE(text.find("ein anderes Programm"), std::string::npos) << text;
            EXPECT_NE(text.find("\"notizen (2).txt\""), std::string::npos) << text;
            EXPECT_EQ(ausweichdatei_beim_lesen, "alt abc");
        } else {
            EXPECT_NE(text.find("\"notizen.txt\" konnte nicht gespeichert werden"), std::string::npos)
                << text;
            EXPECT_NE(text.find("schreibgeschützt"), std::string::npos) << text;
            EXPECT_NE(text.find("Die Notizen bleiben im Fenster"), std::string::npos) << text;
            EXPECT_FALSE(fs::exists("notizen (2).txt"));
        }
        EXPECT_EQ(f->rtb_notizen->GetText(), fall.notizen);
        sperre.reset();
        fs::permissions("notizen.txt", fs::perms::owner_read | fs::perms::owner_write);
        loesche_hauptfenster();
        QCoreApplication::processEvents();
    }
}

// Where the window system leaves the focus as the box appears: a window manager may give every new window
// the focus (the offscreen platform does), or leave it where the user types.
const struct
{
    const char* name;
    bool fokus_bleibt;
} fokusfaelle[] = {{"fokus_auf_der_meldung", false}, {"fokus_bleibt_im_fenster", true}};

// As the window system of the case has it once the box is shown.
void lege_fokus(bool fokus_bleibt, QMessageBox& box, QWidget& hauptfenster)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QCoreApplication::processEvents();
    QWidget& ziel = fokus_bleibt ? hauptfenster : static_cast<QWidget&>(box);
    if (QGuiApplication::focusWindow() != ziel.windowHandle()) ziel.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == ziel.windowHandle(); }, 5000));
}

TEST_F(TastenVorMeldung, AkzenteToterTastenLandenInDenNotizen)
{
    for (const auto& fall : fokusfaelle) {
        SCOPED_TRACE(fall.name);
        Testuhr uhr;
        Form1_Zalvano* f = oeffne_fenster_mit_schreibgeschuetzten_notizen("");
        ASSERT_NE(f, nullptr);
        QWidget* hauptfenster = qwidget(*f->rtb_notizen)->window();
        tippe_ins_fokusfenster("A");

        // "A", the save after the pause fails, and as its box appears: ´ e ` a ^ Space x.
        std::string notizen_danach;
        bool offen_danach = false, fokus_nach_der_pause = false, geschlossen_mit_eingabe = false;
        Meldungsablauf ablauf([&](QMessageBox& box) {
            lege_fokus(fall.fokus_bleibt, box, *hauptfenster);
            tippe_mit_toter_taste(Qt::Key_Dead_Acute, 'e', "é");
            tippe_mit_toter_taste(Qt::Key_Dead_Grave, 'a', "à");
            tippe_mit_toter_taste(Qt::Key_Dead_Circumflex, ' ', "^");
            tippe_ins_fokusfenster("x");
            notizen_danach = f->rtb_notizen->GetText();
            offen_danach = box.isVisible();
            // The keyboard still: the box is read, takes the focus and Enter.
            uhr.warte(1500);
            fokus_nach_der_pause =
                QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == box.windowHandle(); }, 5000);
            if (!fokus_nach_der_pause) return;
            tippe_ins_fokusfenster("\r");
            geschlossen_mit_eingabe = !box.isVisible();
        });
        EXPECT_TRUE(ablauf.warte_bis_geschlossen());
        EXPECT_EQ(ablauf.gezeigt, 1);
        EXPECT_EQ(notizen_danach, "Aéà^x");
        EXPECT_TRUE(offen_danach) << "a key typed as the box appeared closed it";
        EXPECT_TRUE(fokus_nach_der_pause);
        EXPECT_TRUE(geschlossen_mit_eingabe);
        EXPECT_EQ(f->rtb_notizen->GetText(), "Aéà^x");
        std::filesystem::permissions("notizen.txt", fs::perms::owner_read | fs::perms::owner_write);
        loesche_hauptfenster();
        QCoreApplication::processEvents();
    }
}

TEST_F(TastenVorMeldung, PausenKuerzerAlsDieSperrzeitSindNochTippen)
{
    // Keys with pauses a typist makes (ms before each key), Enter and Escape among them.
    const struct
    {
        long long pause;
        char taste;
    } tasten[] = {{0, 'b'}, {300, ' '}, {500, 'c'}, {700, '\r'}, {700, 'd'}, {600, '\x1b'}, {400, 'e'}};
    for (const auto& fall : fokusfaelle) {
        SCOPED_TRACE(fall.name);
        Testuhr uhr;
        Form1_Zalvano* f = oeffne_fenster_mit_schreibgeschuetzten_notizen("");
        ASSERT_NE(f, nullptr);
        QWidget* hauptfenster = qwidget(*f->rtb_notizen)->window();
        tippe_ins_fokusfenster("A");

        std::string notizen_danach;
        bool offen_danach = false, fokus_nach_der_pause = false, geschlossen_mit_escape = false;
        Meldungsablauf ablauf([&](QMessageBox& box) {
            lege_fokus(fall.fokus_bleibt, box, *hauptfenster);
            for (const auto& t : tasten) {
                uhr.warte(t.pause);
                QCoreApplication::processEvents(); // the box's own timers see the pause
                tippe_ins_fokusfenster(std::string(1, t.taste));
            }
            notizen_danach = f->rtb_notizen->GetText();
            offen_danach = box.isVisible();
            uhr.warte(1500);
            fokus_nach_der_pause =
                QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == box.windowHandle(); }, 5000);
            if (!fokus_nach_der_pause) return;
            tippe_ins_fokusfenster("\x1b");
            geschlossen_mit_escape = !box.isVisible();
        });
        EXPECT_TRUE(ablauf.warte_bis_geschlossen());
        EXPECT_EQ(notizen_danach, "Ab c\nde");
        EXPECT_TRUE(offen_danach) << "a key typed after a short pause closed the box";
        EXPECT_TRUE(fokus_nach_der_pause);
        EXPECT_TRUE(geschlossen_mit_escape);
        EXPECT_EQ(f->rtb_notizen->GetText(), "Ab c\nde");
        std::filesystem::permissions("notizen.txt", fs::perms::owner_read | fs::perms::owner_write);
        loesche_hauptfenster();
        QCoreApplication::processEvents();
    }
}

} // namespace
