// A box that opens while the user types in the notes (the save after a pause fails): the keys typed as it
// appears land in the notes, in order, and none of them closes the box; once the keyboard has been still,
// the box is read and closed as any box. Real boxes and real key events through the window system.
#include "app/anwendung.h"
#include "app/form1_zalvano.h"
#include "files/notizen.h"
#include "files/speichermeldung.h"
#include "tests/gemeinsam/systemgrenzen.h"
#include "wclass/qt/wfenster_qt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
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

class TastenVorMeldung : public testing::Test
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

} // namespace
