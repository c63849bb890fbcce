// Saves beside the window while the user goes on: a key typed while the previous pause's save still waits
// reaches the disk at closing and at a signal, and a result that would open a box while the program ends
// tells its text on standard error instead, so the end finishes.
#include "app/form1_zalvano.h"
#include "dialogs/optionen.h"
#include "tests/app/gehaltenes_fsync.h"
#include "tests/app/notizenfenster.h"
#include "tests/gemeinsam/notizentext.h"
#include "wclass/qt/wfenster_qt.h"
#include "wclass/wanwendung.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <dlfcn.h>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using gehaltenes_fsync::halt;

// Armed for as long as it lives; let go at the latest when it goes, so a failed assertion never leaves the
// save (and the window's end, which waits for it) held.
class GehaltenesSpeichern
{
  public:
    GehaltenesSpeichern()
    {
        const std::lock_guard lock(halt.m);
        halt.scharf = true;
        halt.drin = halt.frei = false;
    }
    ~GehaltenesSpeichern()
    {
        gib_frei();
        if (freigeber_.joinable()) freigeber_.join();
        const std::lock_guard lock(halt.m);
        halt.scharf = false;
    }
    GehaltenesSpeichern(const GehaltenesSpeichern&) = delete;
    GehaltenesSpeichern& operator=(const GehaltenesSpeichern&) = delete;

    // Until the save is inside fsync (a minute at most: then it never came).
    bool warte_bis_gehalten()
    {
        std::unique_lock lock(halt.m);
        return halt.cv.wait_for(lock, std::chrono::minutes(1), [] { return halt.drin; });
    }
    void gib_frei()
    {
        const std::lock_guard lock(halt.m);
        halt.frei = true;
        halt.cv.notify_all();
    }
    // Let go once the program has begun to end: the signal is taken while the saves still wait. Not begun
    // within a minute, it never will: the test fails, and the save is let go all the same, so the run ends.
    void gib_frei_beim_ende()
    {
        freigeber_ = std::thread([this] {
            const auto grenze = std::chrono::steady_clock::now() + std::chrono::minutes(1);
            while (!WExeApplication::IsEnding() && !frei()) {
                if (std::chrono::steady_clock::now() >= grenze) {
                    ADD_FAILURE() << "the program did not begin to end within a minute of the signal "
                                     "(WExeApplication::IsEnding stayed false); the held save is let go";
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            gib_frei();
        });
    }

  private:
    static bool frei()
    {
        const std::lock_guard lock(halt.m);
        return halt.frei;
    }
    std::thread freigeber_;
};

class SpeichernDaneben : public Notizenfenster
{
  protected:
    // " eins", a pause whose save is held in fsync; " zwei", a pause whose save waits behind it; " drei"
    // while that one waits. Afterwards the saves are still held.
    static void tippe_in_die_luecke(Form1_Zalvano& f, GehaltenesSpeichern& halt)
    {
        tippe(f, " eins");
        f.speichere_notizen(); // as the pause's timer
        EXPECT_TRUE(halt.warte_bis_gehalten());
        tippe(f, " zwei");
        f.speichere_notizen();
        tippe(f, " drei");
    }
};

// Closed while the second pause's save waits: what the window shows is on disk, the key typed after that
// pause included.
TEST_F(SpeichernDaneben, TasteInDerLueckeUeberlebtDasSchliessen)
{
    const struct
    {
        const char* name;
        std::function<void(Form1_Zalvano&)> schliesse;
    } wege[] = {
        {"Schliessknopf", [](Form1_Zalvano& f) { f.Close(); }},
        {"Strg+Q",
         [](Form1_Zalvano& f) { QTest::keyClick(qwidget(*f.rtb_notizen), Qt::Key_Q, Qt::ControlModifier); }},
    };
    for (const auto& weg : wege) {
        SCOPED_TRACE(weg.name);
        lege_an("notizen.txt", "Alt");
        Form1_Zalvano& f = oeffne();
        {
            GehaltenesSpeichern halt;
            tippe_in_die_luecke(f, halt);
            ASSERT_EQ(f.rtb_notizen->GetText(), "Alt eins zwei drei");
            halt.gib_frei();
            weg.schliesse(f);
            QCoreApplication::processEvents(); // the close request is posted
        }
        EXPECT_FALSE(f.IsValid());
        loesche_hauptfenster();
        EXPECT_EQ(notizentext_von("notizen.txt"), "Alt eins zwei drei");
    }
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
}

// A signal while the second pause's save waits: the end saves the key typed after that pause too.
TEST_F(SpeichernDaneben, TasteInDerLueckeUeberlebtDasSignal)
{
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        lege_an("notizen.txt", "Alt");
        GehaltenesSpeichern halt;
        QTimer::singleShot(0, [&halt, signal] {
            tippe_in_die_luecke(*hauptfenster, halt);
            halt.gib_frei_beim_ende();
            ::raise(signal);
        });
        EXPECT_EQ(starte_programm_lauf(), 128 + signal);
        EXPECT_EQ(notizentext_von("notizen.txt"), "Alt eins zwei drei");
    }
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
}

// OK in the options on a read-only zalv.ini while the notes' save is held, then a signal: the end waits for
// both saves, and the options' failure goes to standard error, not into a box nobody could answer, whether
// its window is still open or was closed after OK. The run ends, with the notes saved.
TEST_F(SpeichernDaneben, SignalOeffnetKeinMeldungsfenster)
{
    for (const bool schliessen : {false, true}) {
        SCOPED_TRACE(schliessen ? "Optionen geschlossen" : "Optionen offen");
        const std::string einstellungen = "[KOMMA]\r\nparameter=3\r\n";
        fs::remove("zalv.ini");
        lege_an("zalv.ini", einstellungen);
        fs::permissions("zalv.ini", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        lege_an("notizen.txt", "Alt");
        GehaltenesSpeichern halt;
        QTimer::singleShot(0, [&halt, schliessen] {
            Form1_Zalvano& f = *hauptfenster;
            f.menue_optionen->Click();
            QCoreApplication::processEvents();
            Form2_ZVoptionen& o = *f.fenster_optionen;
            QLineEdit* stellen = qobject_cast<QLineEdit*>(qwidget(*o.textb_nachkomma_parameter));
            stellen->selectAll();
            QTest::keyClicks(stellen, "5");
            tippe(f, " eins");
            f.speichere_notizen();
            EXPECT_TRUE(halt.warte_bis_gehalten());
            QTest::mouseClick(qwidget(*o.cb_ok), Qt::LeftButton); // its save waits behind the notes'
            if (schliessen) QTest::mouseClick(qwidget(*o.cb_abbrechen), Qt::LeftButton);
            halt.gib_frei_beim_ende();
            ::raise(SIGTERM);
        });
        const std::string fehlerausgabe = laufe_bis_zum_signal(SIGTERM);
        EXPECT_NE(fehlerausgabe.find("Die Datei \"zalv.ini\" konnte nicht gespeichert werden. Die Datei ist "
                                     "schreibgeschützt. Sie bleibt, wie sie war.\n"),
                  std::string::npos)
            << fehlerausgabe;
        EXPECT_EQ(inhalt_von("zalv.ini"), einstellungen);
        EXPECT_EQ(notizentext_von("notizen.txt"), "Alt eins");
    }
}

} // namespace
