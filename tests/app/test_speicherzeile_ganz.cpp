// Every sentence of the line under the notes is readable whole in the window: the notes, the history and the
// settings failing at once, the line takes the rows their sentences need, inside the window and over no other
// control, nothing cut and nothing left to a tooltip.
#include "app/form1_zalvano.h"
#include "dialogs/optionen.h"
#include "files/dateinamen.h"
#include "files/hintergrund.h"
#include "tests/driver/treiber.h"
#include "tests/gemeinsam/umgebung.h"
#include "wclass/qt/wfenster_qt.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <cerrno>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

// While set, every rename fails with an I/O error, as on a medium that takes new files but replaces none.
bool umbenennen_scheitert = false;

} // namespace

// The executable's own symbols come first, for the program's calls as for the libraries'.
extern "C" int rename(const char* alt, const char* neu)
{
    static const auto echtes =
        reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
    if (umbenennen_scheitert) {
        errno = EIO;
        return -1;
    }
    return echtes(alt, neu);
}

namespace {

std::string ohne_blanks(const QString& text)
{
    QString ohne;
    for (const QChar c : text)
        if (!c.isSpace()) ohne += c;
    return ohne.toStdString();
}

class SpeicherzeileGanz : public testing::Test
{
  protected:
    std::optional<Treiber> t;
    void TearDown() override
    {
        umbenennen_scheitert = false;
        t.reset();
    }
    Form1_Zalvano& fenster() { return t->fenster(); }

    static void verarbeite()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // A formula opened, notes typed with the pause after them, then OK and at once Abbrechen in the options:
    // the settings' save ends after its opening, so the main window's line tells it too.
    void lass_alles_scheitern()
    {
        t.emplace();
        QWidget* w = qwidget(fenster());
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        ASSERT_TRUE(t->oeffne(1, "Dreieck gleichseitig - Fläche"));
        t->tippe(1, "3");
        QWidget* notizen = qwidget(*fenster().rtb_notizen);
        notizen->setFocus();
        QTest::keyClicks(notizen, "Notizen der Stunde");
        fenster().speichere_notizen();
        fenster().warte_auf_hintergrund();

        fenster().zeige_optionen(nullptr, nullptr);
        Form2_ZVoptionen& o = *fenster().fenster_optionen;
        ASSERT_TRUE(o.IsValid());
        auto* kommastellen = qobject_cast<QLineEdit*>(qwidget(*o.textb_nachkomma_parameter));
        kommastellen->selectAll();
        QTest::keyClick(kommastellen, Qt::Key_Backspace);
        QTest::keyClicks(kommastellen, "6");
        {
            // The save waits for the lock of the file layer until the options window has gone.
            const auto sperre = sperre_dateischicht();
            QTest::mouseClick(qwidget(*o.cb_ok), Qt::LeftButton);
            QTest::mouseClick(qwidget(*o.cb_abbrechen), Qt::LeftButton);
            verarbeite();
        }
        t->warte();
        verarbeite();
        ASSERT_FALSE(o.IsValid());
    }
};

// Read-only files say short sentences; where every rename fails, the notes go to the data folder and each
// file says its I/O error; a data folder deep down makes the notes' sentence longer than the room under the
// notes box holds.
TEST_F(SpeicherzeileGanz, JederSatzStehtGanzImFenster)
{
    const struct
    {
        const char* name;
        bool schreibgeschuetzt, umbenennen_scheitert;
        int datenordner_tiefe;
    } faelle[] = {
        {"schreibgeschützt", true, false, 0},
        {"jedes Umbenennen scheitert", false, true, 0},
        {"Datenordner tief unten", false, true, 12},
    };
    const fs::path hier = fs::current_path();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const fs::path ordner = hier / fall.name;
        fs::create_directory(ordner);
        fs::current_path(ordner);
        if (fall.schreibgeschuetzt)
            for (const char* datei : {datei_notizen, datei_verlauf, datei_einstellungen}) {
                std::ofstream(datei, std::ios::binary).flush();
                fs::permissions(datei, fs::perms::owner_read | fs::perms::group_read);
            }
        fs::path daten = ordner / "daten";
        for (int i = 0; i < fall.datenordner_tiefe; ++i)
            daten /= "Unterordner der Daten";
        const Umgebung datenordner("XDG_DATA_HOME", daten.c_str());
        umbenennen_scheitert = fall.umbenennen_scheitert;
        ASSERT_NO_FATAL_FAILURE(lass_alles_scheitern());
        EXPECT_EQ(t->meldungen(), "") << "a box for a save the user did not ask for";
        ASSERT_NE(fenster().speicherzeile_notizen, "");
        ASSERT_NE(fenster().speicherzeile_verlauf, "");
        ASSERT_NE(fenster().speicherzeile_einstellungen, "");

        auto* zeile = qobject_cast<QLabel*>(qwidget(*fenster().label_speicherzeile));
        ASSERT_TRUE(zeile->isVisible());
        // Nothing cut: the rows shown are the whole text, broken where a line may break (at a blank, after a
        // slash).
        const QString voll = QString::fromStdString(fenster().text_der_speicherzeile());
        const QString gezeigt = zeile->text();
        EXPECT_EQ(ohne_blanks(gezeigt), ohne_blanks(voll)) << gezeigt.toStdString();
        EXPECT_FALSE(gezeigt.contains(u'…'));
        EXPECT_EQ(zeile->toolTip().toStdString(), "");
        // Each row in the label's width, all rows in its height.
        const QFontMetrics fm(zeile->font());
        const QRect platz = zeile->contentsRect();
        for (const QString& reihe : gezeigt.split(u'\n'))
            EXPECT_LE(fm.horizontalAdvance(reihe), platz.width()) << reihe.toStdString();
        EXPECT_LE(fm.boundingRect(QRect(0, 0, platz.width(), 1 << 20), Qt::AlignLeft | Qt::AlignTop, gezeigt)
                      .height(),
                  platz.height());
        // Inside the window, over no other control.
        const QRect r = zeile->geometry();
        EXPECT_TRUE(zeile->parentWidget()->rect().contains(r));
        for (QObject* o : zeile->parentWidget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w == zeile || !w->isVisible()) continue;
            EXPECT_FALSE(w->geometry().intersects(r)) << w->objectName().toStdString();
        }
        t.reset();
        umbenennen_scheitert = false;
        fs::current_path(hier);
    }
}

} // namespace
