// Dead keys typed as a box appears, through a real X server: Xvfb with a German keymap, xdotool as the
// keyboard, and Qt's compose input method, which composes a dead key with its letter for the window that
// has the keyboard focus. Run by unter_xvfb.sh.
#include "app/anwendung.h"
#include "tests/app/meldung_beim_tippen.h"
#include "wclass/wplattform.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

// Keys by their X names, a short pause between them; this process takes its events meanwhile.
void tippe_mit_xdotool(const QStringList& tasten)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), QStringList{"key", "--delay", "40"} + tasten);
    ASSERT_TRUE(xdotool.waitForStarted(10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 20000));
    ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
}

class ToteTastenUnterX : public FensterMitMeldung
{
  protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        FensterMitMeldung::SetUp();
    }
};

TEST_F(ToteTastenUnterX, AkzenteLandenInDenNotizenUndDieMeldungNimmtEingabeNachDerPause)
{
    // No window manager gives a new window the focus here; a window manager may (its stand-in: the box
    // is activated as it appears).
    const struct
    {
        const char* name;
        bool fokus_beim_erscheinen;
    } faelle[] = {{"ohne_fensterverwaltung", false}, {"fensterverwaltung_gibt_der_meldung_den_fokus", true}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Testuhr uhr;
        Form1_Zalvano* f = oeffne_fenster_mit_schreibgeschuetzten_notizen("");
        ASSERT_NE(f, nullptr);
        tippe_mit_xdotool({"A"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return f->rtb_notizen->GetText() == "A"; }, 5000));

        // The save after the pause fails; as its box appears: ´ e ` a ^ Space x.
        std::string notizen_danach;
        bool offen_danach = false, fokus_nach_der_pause = false, geschlossen_mit_eingabe = false;
        Meldungsablauf ablauf([&](QMessageBox& box) {
            if (fall.fokus_beim_erscheinen) {
                box.activateWindow();
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] { return QGuiApplication::focusWindow() == box.windowHandle(); }, 5000));
            }
            tippe_mit_xdotool({"dead_acute", "e", "dead_grave", "a", "dead_circumflex", "space", "x"});
            // The last keys may still be on their way.
            (void)QTest::qWaitFor([&] { return f->rtb_notizen->GetText() == "Aéà^x"; }, 2000);
            notizen_danach = f->rtb_notizen->GetText();
            offen_danach = box.isVisible();
            // The keyboard still: the box is read, takes the focus and Enter.
            uhr.warte(1500);
            fokus_nach_der_pause =
                QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == box.windowHandle(); }, 5000);
            if (!fokus_nach_der_pause) return;
            tippe_mit_xdotool({"Return"});
            geschlossen_mit_eingabe = QTest::qWaitFor([&] { return !box.isVisible(); }, 5000);
        });
        EXPECT_TRUE(ablauf.warte_bis_geschlossen());
        EXPECT_EQ(ablauf.gezeigt, 1);
        EXPECT_EQ(notizen_danach, "Aéà^x");
        EXPECT_TRUE(offen_danach) << "a key typed as the box appeared closed it";
        EXPECT_TRUE(fokus_nach_der_pause);
        EXPECT_TRUE(geschlossen_mit_eingabe);
        EXPECT_EQ(f->rtb_notizen->GetText(), "Aéà^x");
        std::filesystem::permissions("notizen.txt", std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::owner_write);
        loesche_hauptfenster();
        QCoreApplication::processEvents();
    }
}

} // namespace
