// OKs in the options window saved one after the other, looked at between two results: a box that tells a
// failure really runs its own loop while the next result arrives, a failure is told only while it is true,
// and the window closes only once its last OK is saved.
#include "app/form1_zalvano.h"
#include "dialogs/optionen.h"
#include "files/dateinamen.h"
#include "files/hintergrund.h"
#include "files/speichermeldung.h"
#include "files/zeilenliste.h"
#include "tests/app/notizenfenster.h"
#include "tests/app/notizensaetze.h"
#include "tests/driver/treiber.h"
#include "tests/gemeinsam/notizentext.h"
#include "tests/gemeinsam/todestest.h"
#include "wclass/qt/wfenster_qt.h"
#include "wclass/wdialoge.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string prozent = "Kaufmännisches Rechnen - Prozentrechnung";

// A job of the test's own in the queue of saves: it runs in its turn (after what an OK handed over before
// it), does davor, and waits there until the test lets it go, so the saves behind it wait too.
class Riegel
{
  public:
    explicit Riegel(std::function<void()> davor = {})
    {
        auftraege_.gib_auf("riegel", "", [this, davor = std::move(davor)] {
            if (davor) davor();
            std::unique_lock lock(m_);
            drin_ = true;
            cv_.notify_all();
            cv_.wait(lock, [&] { return frei_; });
            return Hintergrundauftraege::Ergebnis{};
        });
    }
    ~Riegel() { gib_frei(); }
    Riegel(const Riegel&) = delete;
    Riegel& operator=(const Riegel&) = delete;

    // Every save before it has run, its result on the way to the window.
    void warte_bis_drin()
    {
        std::unique_lock lock(m_);
        cv_.wait(lock, [&] { return drin_; });
    }
    void gib_frei()
    {
        const std::lock_guard lock(m_);
        frei_ = true;
        cv_.notify_all();
    }

  private:
    std::mutex m_;
    std::condition_variable cv_;
    bool drin_ = false, frei_ = false;
    Hintergrundauftraege auftraege_; // last: its end waits for the job, which needs the rest
};

// Until every job handed over so far has run: a job of the test's own behind them.
void warte_auf_die_auftraege()
{
    Hintergrundauftraege marke;
    marke.gib_auf("marke", "", [] { return Hintergrundauftraege::Ergebnis{}; });
}

void mache_schreibbar()
{
    fs::permissions(datei_einstellungen, fs::perms::owner_read | fs::perms::owner_write);
}

// Delivers what is posted: results, close requests, deferred deletes.
void verarbeite()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// While it lives, message boxes are real: they run their own event loop. Each time one runs, im_fenster is
// called inside that loop; a box still running after it is ended (and counted as left open).
class EchteMeldungen
{
  public:
    explicit EchteMeldungen(std::function<void(WForm*)> im_fenster) : im_fenster_(std::move(im_fenster))
    {
        WMessageBox::SetAbfang(nullptr);
        WMessageBox::SetShownHook([this](WForm* besitzer, const WString& text) {
            ++gezeigt;
            texte += text + "\n";
            if (im_fenster_) im_fenster_(besitzer);
            if (WMessageBox::IsRunning(besitzer)) {
                ++offen_gelassen;
                WMessageBox::CloseAll(besitzer);
            }
        });
    }
    ~EchteMeldungen()
    {
        WMessageBox::SetShownHook(nullptr);
        // As the driver collects them.
        WMessageBox::SetAbfang([](const WString&, const WString&, WMessageBoxIcon) {});
    }
    EchteMeldungen(const EchteMeldungen&) = delete;
    EchteMeldungen& operator=(const EchteMeldungen&) = delete;

    int gezeigt = 0, offen_gelassen = 0;
    std::string texte;

  private:
    std::function<void(WForm*)> im_fenster_;
};

// As the user: a box's text typed over.
void tippe_ueber(WTextBox& box, const char* text)
{
    QWidget* w = qwidget(box);
    qobject_cast<QLineEdit*>(w)->selectAll();
    QTest::keyClick(w, Qt::Key_Backspace);
    QTest::keyClicks(w, text);
}

// The result decimals typed over, then OK.
void bestaetige_stellen(Form2_ZVoptionen& o, const char* ergebnis)
{
    tippe_ueber(*o.textb_nachkomma_ergebnis, ergebnis);
    QTest::mouseClick(qwidget(*o.cb_ok), Qt::LeftButton);
}

class OkNacheinander : public testing::Test
{
  protected:
    std::optional<Treiber> t;
    void TearDown() override
    {
        std::error_code ec;
        fs::permissions(datei_einstellungen, fs::perms::owner_read | fs::perms::owner_write, ec);
        if (t) t->warte();
        t.reset();
    }
    Form1_Zalvano& f() { return t->fenster(); }
    Form2_ZVoptionen& o() { return *f().fenster_optionen; }

    // The window started over zalv.ini with ergebnis=2, read-only unless schreibbar; the options opened.
    void starte(bool schreibbar)
    {
        {
            std::ofstream("zalv.ini", std::ios::binary) << "[KOMMA]\r\nergebnis=2\r\n";
        }
        if (!schreibbar) fs::permissions(datei_einstellungen, fs::perms::owner_read);
        t.emplace();
        oeffne_optionen();
    }
    void oeffne_optionen()
    {
        f().zeige_optionen(nullptr, nullptr);
        ASSERT_TRUE(o().IsValid());
    }
    void ok_mit(const char* ergebnis) { bestaetige_stellen(o(), ergebnis); }
    static std::string ergebnisstellen()
    {
        return lese_ini_wert(datei_einstellungen, "[KOMMA]", "ergebnis=");
    }
    static std::string schreibschutz()
    {
        Schreibfehler fehler;
        fehler.art = Schreibfehler::Art::schreibgeschuetzt;
        return beschreibe_speicherfehler(datei_einstellungen, fehler);
    }
};

// The first OK's save fails and its box opens; the second's lands while the box runs its loop. No window
// goes while its box runs; the box, no longer true, goes, and then the window, its last OK saved.
TEST_F(OkNacheinander, ZweitesGelingtWaehrendDasFensterDesErstenLaeuft)
{
    ASSERT_NO_FATAL_FAILURE(starte(false));
    std::optional<Riegel> zwischen;
    bool fenster_im_fenster = false;
    EchteMeldungen meldungen([&](WForm* besitzer) {
        fenster_im_fenster = besitzer == &o();
        // Inside the box's loop: the second save runs and its result arrives here.
        zwischen->gib_frei();
        warte_auf_die_auftraege();
        verarbeite();
        EXPECT_TRUE(o().IsValid()) << "gone while its box ran";
    });
    ok_mit("3");
    zwischen.emplace(mache_schreibbar);
    ok_mit("4");
    zwischen->warte_bis_drin();
    verarbeite(); // the first result: its box
    verarbeite();
    EXPECT_EQ(meldungen.gezeigt, 1);
    EXPECT_TRUE(fenster_im_fenster);
    EXPECT_EQ(meldungen.offen_gelassen, 0) << "the box stayed although the file holds the new value";
    EXPECT_FALSE(o().IsValid()) << "its last OK is saved";
    EXPECT_EQ(ergebnisstellen(), "4");
    EXPECT_EQ(f().text_der_speicherzeile(), "");
}

// Two OKs at once (a double-click) over a read-only file: both fail. The box tells it once, whether the
// second failure arrives inside the box's loop or after it, and the window stays open with the values.
TEST_F(OkNacheinander, DoppelklickAufOkSagtDasMisslingenEinmal)
{
    for (const bool im_fenster : {true, false}) {
        SCOPED_TRACE(im_fenster ? "das zweite Ergebnis kommt im Meldungsfenster"
                                : "beide Ergebnisse zugleich");
        t.reset();
        ASSERT_NO_FATAL_FAILURE(starte(false));
        std::optional<Riegel> zwischen;
        EchteMeldungen meldungen([&](WForm*) {
            if (zwischen) zwischen->gib_frei();
            warte_auf_die_auftraege();
            verarbeite();
        });
        ok_mit("3");
        if (im_fenster) zwischen.emplace();
        QTest::mouseClick(qwidget(*o().cb_ok), Qt::LeftButton);
        if (zwischen) {
            zwischen->warte_bis_drin();
        } else {
            warte_auf_die_auftraege();
        }
        verarbeite();
        warte_auf_die_auftraege();
        verarbeite();
        EXPECT_EQ(meldungen.texte, schreibschutz() + "\n");
        EXPECT_TRUE(o().IsValid()) << "left open to try again";
        EXPECT_EQ(o().textb_nachkomma_ergebnis->GetText(), "3");
        EXPECT_EQ(ergebnisstellen(), "2");
        // A retry after the box was seen is told again.
        ok_mit("3");
        warte_auf_die_auftraege();
        verarbeite();
        EXPECT_EQ(meldungen.gezeigt, 2);
        o().Close();
        verarbeite();
    }
}

// OK with 5 (its save fails), OK with 6 (it works), then the program is closed: the first failure is no
// longer true when its result arrives, and nothing tells it, neither a box nor the line.
TEST_F(OkNacheinander, MisslingenNachEinemSpaeterenSpeichernSagtNichts)
{
    ASSERT_NO_FATAL_FAILURE(starte(false));
    ok_mit("5");
    Riegel zwischen(mache_schreibbar);
    ok_mit("6");
    zwischen.gib_frei();
    warte_auf_die_auftraege();
    // The results arrive while the main window closes.
    f().Close();
    verarbeite();
    EXPECT_FALSE(f().IsValid());
    EXPECT_EQ(t->meldungen(), "");
    EXPECT_EQ(ergebnisstellen(), "6");
}

// Between two results the window stays open: only the last OK's save closes it.
TEST_F(OkNacheinander, FensterBleibtZwischenZweiErgebnissen)
{
    ASSERT_NO_FATAL_FAILURE(starte(true));
    ok_mit("3");
    Riegel zwischen;
    ok_mit("4");
    zwischen.warte_bis_drin();
    verarbeite();
    EXPECT_EQ(ergebnisstellen(), "3");
    EXPECT_TRUE(o().IsValid()) << "closed with its second OK not saved";
    zwischen.gib_frei();
    warte_auf_die_auftraege();
    verarbeite();
    EXPECT_FALSE(o().IsValid());
    EXPECT_EQ(ergebnisstellen(), "4");
}

// Set, OK, Abbrechen while the save runs; opened again it shows the value, and the user sets it back: the
// file gets the value set back, and the program computes with it.
TEST_F(OkNacheinander, ZurueckgesetzterWertLandet)
{
    ASSERT_NO_FATAL_FAILURE(starte(true));
    ASSERT_TRUE(t->oeffne(1, prozent));
    t->tippe(1, "200");
    {
        Riegel vorher; // the first save waits behind it
        ok_mit("5");
        QTest::mouseClick(qwidget(*o().cb_abbrechen), Qt::LeftButton);
        verarbeite();
        ASSERT_FALSE(o().IsValid());
        ASSERT_NO_FATAL_FAILURE(oeffne_optionen());
        EXPECT_EQ(o().textb_nachkomma_ergebnis->GetText(), "5");
        ok_mit("2");
    }
    warte_auf_die_auftraege();
    verarbeite();
    EXPECT_FALSE(o().IsValid());
    EXPECT_EQ(ergebnisstellen(), "2");
    t->tippe(2, "15");
    EXPECT_EQ(t->ergebnis(), "30,00");
}

// Another program writes ergebnis=7 while the window is open; the user sets the parameter decimals, OK, and
// Abbrechen while that save waits. Opened again, the window shows what the process remembers (2); once the
// first save lands, keeping the 7, the open window shows the 7, and its OK with the sound turned off leaves
// it in the file.
TEST_F(OkNacheinander, WiederGeoeffnetZeigtWasDasSpeichernStehenLiess)
{
    ASSERT_NO_FATAL_FAILURE(starte(true));
    {
        std::ofstream("zalv.ini.fremd", std::ios::binary) << "[KOMMA]\r\nergebnis=7\r\n";
    }
    fs::rename("zalv.ini.fremd", datei_einstellungen);
    {
        Riegel vorher; // the first save waits behind it, and it holds the file layer
        vorher.warte_bis_drin();
        tippe_ueber(*o().textb_nachkomma_parameter, "4");
        QTest::mouseClick(qwidget(*o().cb_ok), Qt::LeftButton);
        QTest::mouseClick(qwidget(*o().cb_abbrechen), Qt::LeftButton);
        verarbeite();
        ASSERT_FALSE(o().IsValid());
        ASSERT_NO_FATAL_FAILURE(oeffne_optionen());
        EXPECT_EQ(o().textb_nachkomma_ergebnis->GetText(), "2");
        EXPECT_EQ(o().textb_nachkomma_parameter->GetText(), "4");
    }
    warte_auf_die_auftraege();
    verarbeite();
    EXPECT_EQ(ergebnisstellen(), "7");
    EXPECT_EQ(o().textb_nachkomma_ergebnis->GetText(), "7") << "shows what the landed save kept";
    EXPECT_EQ(o().textb_nachkomma_parameter->GetText(), "4");
    QTest::mouseClick(qwidget(*o().checkbox_sound), Qt::LeftButton);
    QTest::mouseClick(qwidget(*o().cb_ok), Qt::LeftButton);
    warte_auf_die_auftraege();
    verarbeite();
    EXPECT_FALSE(o().IsValid());
    EXPECT_EQ(ergebnisstellen(), "7");
    EXPECT_EQ(lese_ini_wert(datei_einstellungen, "[KOMMA]", "parameter="), "4");
    EXPECT_EQ(lese_ini_wert(datei_einstellungen, "[SOUND]", "effekt="), "0");
}

// Ergebnis 5, a double-click on OK; while the saves run the user clicks into Parameter and selects it all or
// goes to its start. The first save lands and its result shows the file: the field keeps its text, selection
// and cursor, so the 1 typed then stands in it.
TEST_F(OkNacheinander, GelandetesSpeichernLaesstDasFeldDesBenutzers)
{
    struct Fall
    {
        const char* name;
        Qt::Key taste;
        Qt::KeyboardModifiers mit;
    };
    for (const Fall& fall :
         {Fall{"Strg+A", Qt::Key_A, Qt::ControlModifier}, Fall{"Pos1", Qt::Key_Home, Qt::NoModifier}}) {
        SCOPED_TRACE(fall.name);
        t.reset();
        ASSERT_NO_FATAL_FAILURE(starte(true));
        ok_mit("5");
        std::optional<Riegel> zwischen(std::in_place);
        QTest::mouseClick(qwidget(*o().cb_ok), Qt::LeftButton);
        QWidget* parameter = qwidget(*o().textb_nachkomma_parameter);
        QTest::mouseClick(parameter, Qt::LeftButton);
        QTest::keyClick(parameter, fall.taste, fall.mit);
        zwischen->warte_bis_drin();
        verarbeite(); // the first save's result
        ASSERT_EQ(ergebnisstellen(), "5");
        QTest::keyClicks(parameter, "1");
        EXPECT_EQ(o().textb_nachkomma_parameter->GetText(), "1");
        zwischen.reset();
        warte_auf_die_auftraege();
        verarbeite();
        // Typed after the last OK: the window stays, and the next OK writes it.
        ASSERT_TRUE(o().IsValid());
        QTest::mouseClick(qwidget(*o().cb_ok), Qt::LeftButton);
        warte_auf_die_auftraege();
        verarbeite();
        EXPECT_FALSE(o().IsValid());
        EXPECT_EQ(lese_ini_wert(datei_einstellungen, "[KOMMA]", "parameter="), "1");
    }
}

// Ergebnis 5, OK, and 9 typed while its save runs: the landing does not close the window over the 9. It stays
// open showing it, the file holds 5, and the next OK writes the 9.
TEST_F(OkNacheinander, NachDemOkGetipptesHaeltDasFensterOffen)
{
    ASSERT_NO_FATAL_FAILURE(starte(true));
    {
        Riegel vorher;
        ok_mit("5");
        tippe_ueber(*o().textb_nachkomma_ergebnis, "9");
    }
    warte_auf_die_auftraege();
    verarbeite();
    EXPECT_EQ(ergebnisstellen(), "5");
    ASSERT_TRUE(o().IsValid()) << "closed over a value the file did not get";
    EXPECT_EQ(o().textb_nachkomma_ergebnis->GetText(), "9");
    EXPECT_EQ(t->meldungen(), "");
    QTest::mouseClick(qwidget(*o().cb_ok), Qt::LeftButton);
    warte_auf_die_auftraege();
    verarbeite();
    EXPECT_FALSE(o().IsValid());
    EXPECT_EQ(ergebnisstellen(), "9");
}

// The same while the program ends by a signal: nothing on standard error tells the first failure.
class OkBeimSignal : public Notizenfenster
{
};

TEST_F(OkBeimSignal, MisslingenNachEinemSpaeterenSpeichernSagtNichts)
{
    std::ofstream("zalv.ini", std::ios::binary) << "[KOMMA]\r\nergebnis=2\r\n";
    fs::permissions(datei_einstellungen, fs::perms::owner_read);
    std::optional<Riegel> zwischen;
    QTimer::singleShot(0, [&] {
        hauptfenster->zeige_optionen(nullptr, nullptr);
        Form2_ZVoptionen& o = *hauptfenster->fenster_optionen;
        for (const char* stellen : {"5", "6"}) {
            bestaetige_stellen(o, stellen);
            if (!zwischen) zwischen.emplace(mache_schreibbar);
        }
        zwischen->gib_frei();
        warte_auf_die_auftraege();
        ::raise(SIGTERM);
    });
    const std::string fehlerausgabe = laufe_bis_zum_signal(SIGTERM);
    EXPECT_EQ(fehlerausgabe.find("zalv.ini"), std::string::npos) << fehlerausgabe;
    EXPECT_EQ(lese_ini_wert(datei_einstellungen, "[KOMMA]", "ergebnis="), "6");
}

// Qt ends the process with exit() when the display goes. Whatever the end finds pending, it touches no
// window then: the display and Qt's later statics are gone. Checked after the end's own work, by a handler
// that exit() calls after the program's: it was registered before any of them.
namespace beim_exit {

// What the user sees of the windows: the line under the notes, the "<<" button, and an open options
// window's fields and whether its box runs.
std::string gezeigt()
{
    Form1_Zalvano& f = *hauptfenster;
    std::string s = "Zeile: \"" + f.label_speicherzeile->GetDisplayText() + "\" (Text \"" +
                    f.label_speicherzeile->GetText() + "\"" +
                    (f.label_speicherzeile->GetVisible() ? ", gezeigt" : "") + ")\n";
    s += std::string("<<: ") + (f.cb_zurueck->GetEnabled() ? "frei" : "gesperrt") + "\n";
    Form2_ZVoptionen* o = f.fenster_optionen;
    if (o && o->IsValid())
        s += "Optionen: Parameter \"" + o->textb_nachkomma_parameter->GetText() + "\", Ergebnis \"" +
             o->textb_nachkomma_ergebnis->GetText() + "\"" +
             (WMessageBox::IsRunning(o) ? ", ihr Meldungsfenster läuft" : "") + "\n";
    return s;
}

std::string (*lies)() = nullptr;
std::string davor;

[[maybe_unused]] const int angemeldet = std::atexit([] {
    if (!lies) return;
    const std::string danach = lies();
    if (danach != davor)
        std::fprintf(stderr, "beim Ende geändert:\n%sstatt\n%s", danach.c_str(), davor.c_str());
    std::_Exit(danach == davor ? 3 : 4);
});

// The display gone: Qt's exit(), what the user sees now kept for the handler. What the end says on standard
// error goes to the file, which the test reads after it.
[[noreturn]] void beende(const fs::path& fehlerausgabe)
{
    lies = gezeigt;
    davor = gezeigt();
    const int datei = ::open(fehlerausgabe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ::dup2(datei, STDERR_FILENO);
    ::close(datei);
    std::exit(1);
}

} // namespace beim_exit

std::string schreibgeschuetzt(const char* datei)
{
    Schreibfehler fehler;
    fehler.art = Schreibfehler::Art::schreibgeschuetzt;
    return beschreibe_speicherfehler(datei, fehler);
}

void lege_schreibgeschuetzt_an(const char* datei, const std::string& inhalt)
{
    lege_an(datei, inhalt);
    fs::permissions(datei, fs::perms::owner_read);
}

class OkBeimExit : public Notizenfenster
{
};

// One result of each kind pending at the end, its save done: it orders the files and tells on standard error
// what is still true, and no window changes. The history's save fails over its read-only file, which holds no
// entry to go back to. The pause's save sends the notes beside their read-only file, or makes the removed
// working folder again, where the history that failed in it would be saved from the boxes; the end's own save
// tells where the notes are. The options window's OK fails while another program wrote a value the user did
// not touch.
TEST_F(OkBeimExit, WartendesErgebnisSagtNurAufDerFehlerausgabe)
{
    const fs::path hier = fs::current_path(), ordner = hier / "arbeit";
    const std::string dreieck = "Dreieck gleichseitig - Fläche";
    const struct
    {
        const char* name;
        std::function<void()> lege_an;
        std::function<void()> vorher;               // the user's steps before the saves are held
        std::function<void()> dann;                 // the user's steps whose saves are done at the end
        std::function<std::string()> fehlerausgabe; // about the files as the end left them
        std::function<void()> auf_der_platte;
    } faelle[] = {
        {"Verlauf",
         [] { lege_schreibgeschuetzt_an(datei_verlauf, ""); },
         {},
         [] {
             if (!klicke_formel_auf(*hauptfenster, 1, prozent)) std::_Exit(6);
         },
         [] { return schreibgeschuetzt(datei_verlauf) + "\n"; },
         [] { EXPECT_EQ(inhalt_von(datei_verlauf), ""); }},
        {"Notizen",
         [] { lege_schreibgeschuetzt_an(datei_notizen, "vom Start"); },
         {},
         [] {
             tippe(*hauptfenster, " getippt");
             hauptfenster->speichere_notizen(); // the pause
         },
         [] { return stehen_in("notizen (2).txt") + "\n"; },
         [] { EXPECT_EQ(notizentext_von("notizen (2).txt"), "vom Start getippt"); }},
        {"Notizen im neu angelegten Verzeichnis",
         [&] {
             fs::create_directory(ordner);
             fs::current_path(ordner);
         },
         [&] {
             if (!klicke_formel_auf(*hauptfenster, 1, dreieck)) std::_Exit(6);
             QTest::keyClicks(qwidget(*hauptfenster->parameterbox(1)), "2");
             hauptfenster->warte_auf_hintergrund();
             fs::remove_all(ordner);
             QTest::keyClicks(qwidget(*hauptfenster->parameterbox(1)), "3");
             hauptfenster->warte_auf_hintergrund(); // the line tells the history's failure
         },
         [] {
             tippe(*hauptfenster, "a");
             hauptfenster->speichere_notizen();
         },
         [&] { return stehen_in(ordner / datei_notizen) + "\n"; },
         [&] { EXPECT_EQ(namen_in(ordner), std::vector<std::string>{datei_notizen}); }},
        {"Einstellungen", [] { lege_schreibgeschuetzt_an(datei_einstellungen, "[KOMMA]\r\nergebnis=2\r\n"); },
         [] {
             hauptfenster->zeige_optionen(nullptr, nullptr);
             lege_schreibgeschuetzt_an("zalv.ini.fremd", "[KOMMA]\r\nparameter=5\r\nergebnis=2\r\n");
             fs::rename("zalv.ini.fremd", datei_einstellungen);
         },
         [] { bestaetige_stellen(*hauptfenster->fenster_optionen, "3"); },
         [] { return schreibgeschuetzt(datei_einstellungen) + "\n"; },
         [] { EXPECT_EQ(inhalt_von(datei_einstellungen), "[KOMMA]\r\nparameter=5\r\nergebnis=2\r\n"); }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fs::current_path(hier);
        for (const std::string& name : namen_in(hier))
            fs::remove_all(hier / name);
        fall.lege_an();
        bereite_schnellen_todestest_vor();
        EXPECT_EXIT(
            {
                QTimer::singleShot(0, [&] {
                    if (fall.vorher) fall.vorher();
                    Riegel zwischen; // no result arrives before the end
                    fall.dann();
                    zwischen.gib_frei();
                    warte_auf_die_auftraege();
                    beim_exit::beende(hier / "fehlerausgabe.txt");
                });
                starte_programm_lauf();
            },
            testing::ExitedWithCode(3), "");
        EXPECT_EQ(inhalt_von(hier / "fehlerausgabe.txt"), fall.fehlerausgabe());
        fall.auf_der_platte();
    }
    fs::current_path(hier);
}

// Typed notes, then OK with 3 over a read-only file and OK with 6 behind it, and a formula opened over a
// read-only history; "Berechnung drucken". In the print dialog's loop the first failure's box opens; inside
// it the second save lands and the history's fails, their results still on the way, and the display goes.
// The box stays as it is, no line is written, the history's failure is told on standard error, and the notes
// are on disk.
TEST_F(OkBeimExit, VerlorenerBildschirmRuehrtKeinFensterAn)
{
    lege_schreibgeschuetzt_an(datei_einstellungen, "[KOMMA]\r\nergebnis=2\r\n");
    lege_schreibgeschuetzt_an(datei_verlauf, "");
    bereite_schnellen_todestest_vor();
    EXPECT_EXIT(
        {
            WMessageBox::SetAbfang(nullptr);
            WPrintDialog::SetPdfZiel("");
            std::optional<Riegel> zwischen;
            bool druck_laeuft = false;
            WMessageBox::SetShownHook([&](WForm* besitzer, const WString&) {
                if (besitzer == hauptfenster) {
                    druck_laeuft = true; // the first result arrives in this loop
                    return;
                }
                if (!druck_laeuft || besitzer != hauptfenster->fenster_optionen) std::_Exit(5);
                zwischen->gib_frei();
                warte_auf_die_auftraege();
                beim_exit::beende(fs::current_path() / "fehlerausgabe.txt");
            });
            QTimer::singleShot(0, [&] {
                tippe(*hauptfenster, "vor dem Ende");
                hauptfenster->zeige_optionen(nullptr, nullptr);
                Form2_ZVoptionen& o = *hauptfenster->fenster_optionen;
                for (const char* stellen : {"3", "6"}) {
                    bestaetige_stellen(o, stellen);
                    if (!zwischen) zwischen.emplace(mache_schreibbar);
                }
                if (!klicke_formel_auf(*hauptfenster, 1, prozent)) std::_Exit(6);
                hauptfenster->starte_druck(nullptr, nullptr);
            });
            starte_programm_lauf();
        },
        testing::ExitedWithCode(3), "");
    EXPECT_EQ(inhalt_von("fehlerausgabe.txt"), schreibgeschuetzt(datei_verlauf) + "\n");
    EXPECT_EQ(notizentext_von("notizen.txt"), "vor dem Ende");
    EXPECT_EQ(lese_ini_wert(datei_einstellungen, "[KOMMA]", "ergebnis="), "6");
}

// Two OKs over a read-only file, both failing, their results pending when the display goes: standard error
// tells the failure once, as the box would.
TEST_F(OkBeimExit, ZweiMisslungeneOksSagtDieFehlerausgabeEinmal)
{
    lege_schreibgeschuetzt_an(datei_einstellungen, "[KOMMA]\r\nergebnis=2\r\n");
    bereite_schnellen_todestest_vor();
    EXPECT_EXIT(
        {
            QTimer::singleShot(0, [&] {
                hauptfenster->zeige_optionen(nullptr, nullptr);
                Form2_ZVoptionen& o = *hauptfenster->fenster_optionen;
                bestaetige_stellen(o, "3");
                QTest::mouseClick(qwidget(*o.cb_ok), Qt::LeftButton);
                warte_auf_die_auftraege();
                beim_exit::beende(fs::current_path() / "fehlerausgabe.txt");
            });
            starte_programm_lauf();
        },
        testing::ExitedWithCode(3), "");
    EXPECT_EQ(inhalt_von("fehlerausgabe.txt"), schreibgeschuetzt(datei_einstellungen) + "\n");
    EXPECT_EQ(lese_ini_wert(datei_einstellungen, "[KOMMA]", "ergebnis="), "2");
}

} // namespace
