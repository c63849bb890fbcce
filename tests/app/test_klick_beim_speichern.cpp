// A click while a save waits for the disk: the notes' fsync is held until the test lets it go, and the
// window answers at once, "<<" and ">>" with what the saves will leave, the small windows with the settings
// as they hold in this process, the decimals set by OK at the next key. A settings save that fails gives
// every open window the file's colours at once; decimals and sound are the file's from their next use, which
// reads them.
#include "app/form1_zalvano.h"
#include "dialogs/optionen.h"
#include "files/dateinamen.h"
#include "files/einstellungen.h"
#include "files/hintergrund.h"
#include "files/speichermeldung.h"
#include "files/verlauf.h"
#include "tests/app/gehaltenes_fsync.h"
#include "tests/driver/treiber.h"
#include "wclass/qt/wfenster_qt.h"
#include "wclass/wanwendung.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using gehaltenes_fsync::halt;

const std::string prozent = "Kaufmännisches Rechnen - Prozentrechnung";
const std::string kreis = "Kreis - Fläche (Kreisfläche, gegeben: Kreisdurchmesser)";

constexpr WColor farbe_standard{212, 208, 200}, farbe_design{255, 255, 204};

// The small windows besides the options: each opened by its menu command.
const struct
{
    const char* name;
    bool (Form1_Zalvano::*zeige)(WObject*, WEventData*);
    WForm* (*fenster)(Form1_Zalvano&);
} kleine_fenster[] = {
    {"Legende", &Form1_Zalvano::zeige_legende, [](Form1_Zalvano& f) -> WForm* { return f.fenster_legende; }},
    {"Hilfe", &Form1_Zalvano::zeige_hilfe, [](Form1_Zalvano& f) -> WForm* { return f.fenster_hilfe; }},
    {"Info", &Form1_Zalvano::zeige_info, [](Form1_Zalvano& f) -> WForm* { return f.fenster_info; }},
};

// The background a window shows.
WColor hintergrund(WForm& fenster)
{
    const QColor c = qwidget(fenster)->palette().color(QPalette::Window);
    return {c.red(), c.green(), c.blue()};
}

// While it lives, the results of the jobs that ran stay on their way: the window's thread gets them only
// when the test delivers them (stelle_zu), at the latest when it goes.
class GehalteneZustellung
{
  public:
    GehalteneZustellung()
    {
        setze_zusteller([this](std::function<void()> zustellung) {
            const std::lock_guard lock(m_);
            zustellungen_.push_back(std::move(zustellung));
        });
    }
    ~GehalteneZustellung()
    {
        setze_zusteller(
            [](std::function<void()> zustellung) { WExeApplication::Post(std::move(zustellung)); });
        stelle_zu();
    }
    GehalteneZustellung(const GehalteneZustellung&) = delete;
    GehalteneZustellung& operator=(const GehalteneZustellung&) = delete;

    bool unterwegs()
    {
        const std::lock_guard lock(m_);
        return !zustellungen_.empty();
    }
    void stelle_zu()
    {
        std::vector<std::function<void()>> jetzt;
        {
            const std::lock_guard lock(m_);
            jetzt.swap(zustellungen_);
        }
        for (const auto& zustellung : jetzt)
            zustellung();
    }

  private:
    std::mutex m_;
    std::vector<std::function<void()>> zustellungen_;
};

// Until every job handed over so far has run, their results not delivered: a job of the test's own behind
// them (jobs run in their order, on one thread), and its end waits until none waits or runs.
void warte_auf_die_auftraege()
{
    Hintergrundauftraege marke;
    marke.gib_auf("marke", "", [] { return Hintergrundauftraege::Ergebnis{}; });
}

class KlickBeimSpeichern : public testing::Test
{
  protected:
    std::optional<Treiber> t;
    std::thread waechter;

    // The window, started in the folder as it is then: it reads the settings once no save runs.
    void starte() { t.emplace(); }
    void SetUp() override {}
    void TearDown() override
    {
        gib_frei();
        if (waechter.joinable()) waechter.join();
        if (t) t->warte();
        t.reset();
        std::error_code ec;
        fs::permissions(datei_einstellungen, fs::perms::owner_read | fs::perms::owner_write, ec);
    }
    Form1_Zalvano& f() { return t->fenster(); }

    // Types into the notes and hands over their save, which then waits inside fsync until gib_frei().
    void halte_notizenspeichern()
    {
        {
            const std::lock_guard lock(halt.m);
            halt.scharf = true;
            halt.frei = false;
            halt.vom_waechter = false;
        }
        QWidget* w = qwidget(*f().rtb_notizen);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(w, " neu");
        f().speichere_notizen();
        std::unique_lock lock(halt.m);
        ASSERT_TRUE(halt.cv.wait_for(lock, std::chrono::seconds(60), [] { return halt.drin; }))
            << "the notes' save never reached fsync";
        waechter = std::thread([] {
            std::unique_lock w(halt.m);
            if (!halt.cv.wait_for(w, std::chrono::seconds(20), [] { return halt.frei; })) {
                halt.vom_waechter = true;
                halt.frei = true;
                halt.cv.notify_all();
            }
        });
    }
    static void gib_frei()
    {
        const std::lock_guard lock(halt.m);
        halt.frei = true;
        halt.cv.notify_all();
    }
    // The window answered while the save still waits: the test, not the guard, lets it go.
    static bool haelt_noch()
    {
        const std::lock_guard lock(halt.m);
        return halt.drin && !halt.vom_waechter;
    }

    // As Treiber::oeffne, without waiting for the saves.
    void oeffne_ohne_warten(int gruppe, const std::string& name)
    {
        WCommandButton* knoepfe[6] = {f().cb_mathematik, f().cb_physik,   f().cb_chemie,
                                      f().cb_informatik, f().cb_biologie, f().cb_beruf};
        knoepfe[gruppe - 1]->Click();
        WListBox* liste = f().fachliste(gruppe);
        int index = -1;
        for (int i = 0; i < liste->GetCount() && index < 0; ++i)
            if (liste->GetString(i) == name) index = i;
        ASSERT_GE(index, 0);
        auto* ansicht = qobject_cast<QAbstractItemView*>(qwidget(*liste));
        const QModelIndex m = ansicht->model()->index(index, 0);
        const QPoint p = ansicht->visualRect(m).center();
        QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(ansicht->viewport(), Qt::LeftButton, {}, p);
    }
    // Keys at the end of box k, without waiting for the saves.
    void tippe_ohne_warten(int k, const char* text)
    {
        QWidget* w = qwidget(*f().parameterbox(k));
        QTest::keyClick(w, Qt::Key_End);
        QTest::keyClicks(w, text);
    }
    // Two entries: percent (200, 15) and circle (10).
    void lege_zwei_eintraege_an()
    {
        ASSERT_TRUE(t->oeffne(1, prozent));
        t->tippe(1, "200");
        t->tippe(2, "15");
        ASSERT_TRUE(t->oeffne(1, kreis));
        t->tippe(1, "10");
        ASSERT_TRUE(f().cb_zurueck->GetEnabled());
    }
    // As the user: all of the box's text selected, then typed over.
    static void ersetze_text(WTextBox& box, const char* text)
    {
        QWidget* w = qwidget(box);
        qobject_cast<QLineEdit*>(w)->selectAll();
        QTest::keyClick(w, Qt::Key_Backspace);
        QTest::keyClicks(w, text);
    }
    // A window started anew over a zalv.ini with this decimals line, read-only unless schreibbar.
    void starte_ueber(const char* kommazeile, bool schreibbar)
    {
        t.reset();
        std::error_code ec;
        fs::permissions(datei_einstellungen, fs::perms::owner_read | fs::perms::owner_write, ec);
        schreibe_ini_wert(datei_einstellungen, "[KOMMA]", kommazeile);
        if (!schreibbar) fs::permissions(datei_einstellungen, fs::perms::owner_read);
        starte();
    }
    // A window started anew over parameter=2; in its options the user types 6 and presses OK while the
    // notes' save is held, so the settings' save waits behind it.
    void ok_beim_speichern(bool schreibbar)
    {
        starte_ueber("parameter=2", schreibbar);
        f().zeige_optionen(nullptr, nullptr);
        Form2_ZVoptionen& o = *f().fenster_optionen;
        ASSERT_TRUE(o.IsValid());
        ersetze_text(*o.textb_nachkomma_parameter, "6");
        ASSERT_NO_FATAL_FAILURE(halte_notizenspeichern());
        QTest::mouseClick(qwidget(*o.cb_ok), Qt::LeftButton);
    }
    // As ok_beim_speichern; then Abbrechen, and the options opened again at once, showing the 6 handed over.
    void oeffne_nach_ok_beim_speichern_wieder(bool schreibbar)
    {
        ASSERT_NO_FATAL_FAILURE(ok_beim_speichern(schreibbar));
        Form2_ZVoptionen& o = *f().fenster_optionen;
        QTest::mouseClick(qwidget(*o.cb_abbrechen), Qt::LeftButton);
        verarbeite();
        ASSERT_FALSE(o.IsValid());
        f().zeige_optionen(nullptr, nullptr);
        ASSERT_TRUE(o.IsValid());
        EXPECT_TRUE(haelt_noch());
        EXPECT_EQ(o.textb_nachkomma_parameter->GetText(), "6") << "the values handed over hold already";
    }
    // What a failed save of the read-only zalv.ini says.
    static std::string beschreibe_schreibschutz()
    {
        Schreibfehler fehler;
        fehler.art = Schreibfehler::Art::schreibgeschuetzt;
        return beschreibe_speicherfehler(datei_einstellungen, fehler);
    }
    // Delivers what is posted (a close request), without waiting for the saves.
    static void verarbeite()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

// "<<" and ">>" during the save show what they show after it: the entry before with its inputs, a key typed
// and a formula opened meanwhile included; once the saves are done the file holds the same.
TEST_F(KlickBeimSpeichern, ZurueckUndVorZeigenWasDieSpeichernHinterlassen)
{
    starte();
    lege_zwei_eintraege_an();
    ASSERT_NO_FATAL_FAILURE(halte_notizenspeichern());
    tippe_ohne_warten(1, "5"); // circle: 105, behind the held save

    f().cb_zurueck->Click();
    EXPECT_TRUE(haelt_noch());
    EXPECT_EQ(f().formelname, prozent);
    EXPECT_EQ(f().verlauf_eintrag, 1);
    EXPECT_EQ(t->text(1), "200");
    EXPECT_EQ(t->text(2), "15");
    EXPECT_EQ(t->ergebnis(), "30,00");
    EXPECT_FALSE(f().cb_zurueck->GetEnabled());
    EXPECT_TRUE(f().cb_vor->GetEnabled());

    f().cb_vor->Click();
    EXPECT_TRUE(haelt_noch());
    EXPECT_EQ(f().formelname, kreis);
    EXPECT_EQ(f().verlauf_eintrag, 2);
    EXPECT_EQ(t->text(1), "105");

    // A third entry, its save behind the held one: "<<" goes to the circle before it.
    ASSERT_NO_FATAL_FAILURE(oeffne_ohne_warten(1, prozent));
    tippe_ohne_warten(1, "7");
    f().cb_zurueck->Click();
    EXPECT_TRUE(haelt_noch());
    EXPECT_EQ(f().formelname, kreis);
    EXPECT_EQ(f().verlauf_eintrag, 2);
    EXPECT_EQ(t->text(1), "105");
    EXPECT_TRUE(f().cb_vor->GetEnabled());

    gib_frei();
    t->warte();
    EXPECT_EQ(f().verlauf_eintrag, 2) << "a result handed over before the step leaves the step's entry";
    const std::vector<Verlaufseintrag> verlauf = lese_verlauf(datei_verlauf);
    ASSERT_EQ(verlauf.size(), 3u);
    EXPECT_EQ(verlauf[1].parameter[0], "105");
    EXPECT_EQ(verlauf[2].name, prozent);
    EXPECT_EQ(verlauf[2].parameter[0], "7");
    t->vor();
    EXPECT_EQ(f().formelname, prozent);
    EXPECT_EQ(f().verlauf_eintrag, 3);
    EXPECT_EQ(t->text(1), "7");
}

// A formula opened, its history job run, but its result still on its way to the window: the file, or what
// the job left, holds the new entry already, and the step counts it once. "<<" goes to the circle before it,
// with a save held and with none running.
TEST_F(KlickBeimSpeichern, ErgebnisUnterwegsZaehltDenEintragEinmal)
{
    for (const bool speichert : {true, false}) {
        SCOPED_TRACE(speichert ? "ein Speichern wartet" : "kein Speichern läuft");
        t.reset();
        std::error_code ec;
        fs::remove(datei_verlauf, ec);
        starte();
        ASSERT_NO_FATAL_FAILURE(lege_zwei_eintraege_an());
        verarbeite(); // what was posted before goes now, not in the middle of the step
        {
            GehalteneZustellung zustellung;
            ASSERT_NO_FATAL_FAILURE(oeffne_ohne_warten(1, prozent));
            if (speichert) {
                ASSERT_NO_FATAL_FAILURE(halte_notizenspeichern()); // its job runs after the opening's
            } else {
                warte_auf_die_auftraege();
            }
            ASSERT_TRUE(zustellung.unterwegs()) << "the opening's job left no result";

            f().cb_zurueck->Click();
            EXPECT_TRUE(!speichert || haelt_noch());
            EXPECT_EQ(f().formelname, kreis);
            EXPECT_EQ(f().verlauf_eintrag, 2);
            EXPECT_EQ(t->text(1), "10");
            EXPECT_TRUE(f().cb_zurueck->GetEnabled());
            EXPECT_TRUE(f().cb_vor->GetEnabled());
            zustellung.stelle_zu();
        }
        gib_frei();
        if (waechter.joinable()) waechter.join();
        t->warte();
        EXPECT_EQ(f().verlauf_eintrag, 2);
        const std::vector<Verlaufseintrag> verlauf = lese_verlauf(datei_verlauf);
        ASSERT_EQ(verlauf.size(), 3u);
        EXPECT_EQ(verlauf[2].name, prozent);
        t->vor();
        EXPECT_EQ(f().formelname, prozent);
        EXPECT_EQ(f().verlauf_eintrag, 3);
        EXPECT_FALSE(f().cb_vor->GetEnabled());
    }
}

// The options open at once with the values of the file, and the keys typed for them go into their box, not
// into the formula's.
TEST_F(KlickBeimSpeichern, OptionenOeffnenSofortUndNehmenDieTasten)
{
    std::ofstream(datei_einstellungen, std::ios::binary)
        << "[KOMMA]\r\nparameter=3\r\nergebnis=4\r\n[SOUND]\r\neffekt=0\r\n";
    starte();
    ASSERT_TRUE(t->oeffne(1, prozent));
    QWidget* haupt = qwidget(f());
    haupt->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(haupt));
    qwidget(*f().parameterbox(1))->setFocus();
    ASSERT_NO_FATAL_FAILURE(halte_notizenspeichern());

    f().zeige_optionen(nullptr, nullptr);
    Form2_ZVoptionen& o = *f().fenster_optionen;
    ASSERT_TRUE(o.IsValid());
    EXPECT_TRUE(haelt_noch());
    // As the window manager gives the new window the keyboard.
    QApplication::setActiveWindow(qwidget(o));
    EXPECT_EQ(o.textb_nachkomma_parameter->GetText(), "3");
    EXPECT_EQ(o.textb_nachkomma_ergebnis->GetText(), "4");
    EXPECT_FALSE(o.checkbox_sound->GetChecked());
    EXPECT_TRUE(o.checkbox_color_color->GetChecked());

    QWidget* fokus = QApplication::focusWidget();
    ASSERT_NE(fokus, nullptr);
    EXPECT_EQ(fokus, qwidget(*o.textb_nachkomma_parameter));
    QTest::keyClick(fokus, Qt::Key_Backspace);
    QTest::keyClicks(fokus, "7");
    EXPECT_EQ(o.textb_nachkomma_parameter->GetText(), "7");
    EXPECT_EQ(t->text(1), "");
}

// The small windows open at once, in the colour this process set.
TEST_F(KlickBeimSpeichern, KleineFensterOeffnenSofort)
{
    schreibe_ini_wert(datei_einstellungen, "[COLOR]", "color=0");
    starte();
    ASSERT_NO_FATAL_FAILURE(halte_notizenspeichern());
    for (const auto& fall : kleine_fenster) {
        SCOPED_TRACE(fall.name);
        (f().*fall.zeige)(nullptr, nullptr);
        WForm* fenster = fall.fenster(f());
        ASSERT_TRUE(fenster->IsValid());
        EXPECT_TRUE(haelt_noch());
        EXPECT_EQ(hintergrund(*fenster), farbe_standard);
        fenster->Close();
        verarbeite();
    }
}

// After OK the next key computes with the new decimals, while the save still waits. A save that fails takes
// them back: the file's values hold again.
TEST_F(KlickBeimSpeichern, KommastellenGeltenAbOk)
{
    for (const bool schreibbar : {true, false}) {
        SCOPED_TRACE(schreibbar ? "zalv.ini schreibbar" : "zalv.ini schreibgeschützt");
        starte_ueber("ergebnis=2", schreibbar);
        ASSERT_TRUE(t->oeffne(1, prozent));
        t->tippe(1, "200");
        f().zeige_optionen(nullptr, nullptr);
        Form2_ZVoptionen& o = *f().fenster_optionen;
        ASSERT_TRUE(o.IsValid());
        QWidget* ergebnis = qwidget(*o.textb_nachkomma_ergebnis);
        qobject_cast<QLineEdit*>(ergebnis)->selectAll();
        QTest::keyClick(ergebnis, Qt::Key_Backspace);
        QTest::keyClicks(ergebnis, "5");
        ASSERT_NO_FATAL_FAILURE(halte_notizenspeichern());

        QTest::mouseClick(qwidget(*o.cb_ok), Qt::LeftButton);
        tippe_ohne_warten(2, "15");
        EXPECT_TRUE(haelt_noch());
        EXPECT_EQ(t->ergebnis(), "30,00000");

        gib_frei();
        waechter.join();
        t->warte();
        verarbeite();
        EXPECT_EQ(o.IsValid(), !schreibbar) << "a failed save leaves the window open to try again";
        if (o.IsValid()) o.Close();
        verarbeite();
        t->tippe(2, "0");
        EXPECT_EQ(t->ergebnis(), schreibbar ? "300,00000" : "300,00");
    }
}

// The result of an earlier opening's OK tells that opening only: cancelled and opened again meanwhile, the
// window stays open, and a save that failed shows no box in it but is told in the main window's line; the
// window then shows what the file holds. Its own OK then closes it.
TEST_F(KlickBeimSpeichern, ErgebnisGiltNurSeinerOeffnung)
{
    for (const bool schreibbar : {true, false}) {
        SCOPED_TRACE(schreibbar ? "zalv.ini schreibbar" : "zalv.ini schreibgeschützt");
        ASSERT_NO_FATAL_FAILURE(oeffne_nach_ok_beim_speichern_wieder(schreibbar));
        Form2_ZVoptionen& o = *f().fenster_optionen;

        gib_frei();
        waechter.join();
        t->warte();
        verarbeite();
        EXPECT_TRUE(o.IsValid());
        EXPECT_EQ(t->meldungen(), "");
        EXPECT_EQ(o.textb_nachkomma_parameter->GetText(), schreibbar ? "6" : "2");
        EXPECT_EQ(f().text_der_speicherzeile(), schreibbar ? "" : beschreibe_schreibschutz());

        if (!schreibbar) {
            fs::permissions(datei_einstellungen, fs::perms::owner_read | fs::perms::owner_write);
            ersetze_text(*o.textb_nachkomma_parameter, "6");
        }
        QTest::mouseClick(qwidget(*o.cb_ok), Qt::LeftButton);
        t->warte();
        verarbeite();
        EXPECT_FALSE(o.IsValid()) << "the new opening's own OK closes it";
        EXPECT_EQ(lese_ini_wert(datei_einstellungen, "[KOMMA]", "parameter="), "6");
        EXPECT_EQ(f().text_der_speicherzeile(), "") << "a save that worked takes the sentence back";
    }
}

// Closed before its save fails, by whatever way: the failure is told once, in the main window's line, and
// an opening after it shows what the file holds.
TEST_F(KlickBeimSpeichern, FehlschlagNachDemSchliessenSagtDieZeile)
{
    const struct
    {
        const char* name;
        void (*schliesse)(Form1_Zalvano&, Form2_ZVoptionen&);
    } wege[] = {
        {"Abbrechen",
         [](Form1_Zalvano&, Form2_ZVoptionen& o) {
             QTest::mouseClick(qwidget(*o.cb_abbrechen), Qt::LeftButton);
         }},
        {"Schliessfeld",
         [](Form1_Zalvano&, Form2_ZVoptionen& o) {
             QCoreApplication::postEvent(qwidget(o), new QCloseEvent);
         }},
        {"Legende", [](Form1_Zalvano& f, Form2_ZVoptionen&) { f.zeige_legende(nullptr, nullptr); }},
    };
    for (const auto& weg : wege) {
        SCOPED_TRACE(weg.name);
        ASSERT_NO_FATAL_FAILURE(ok_beim_speichern(false));
        Form2_ZVoptionen& o = *f().fenster_optionen;
        weg.schliesse(f(), o);
        verarbeite();
        ASSERT_FALSE(o.IsValid());

        gib_frei();
        waechter.join();
        t->warte();
        verarbeite();
        EXPECT_EQ(t->meldungen(), "");
        EXPECT_EQ(f().text_der_speicherzeile(), beschreibe_schreibschutz());
        EXPECT_EQ(lese_ini_wert(datei_einstellungen, "[KOMMA]", "parameter="), "2");
        if (f().fenster_legende->IsValid()) f().fenster_legende->Close();

        f().zeige_optionen(nullptr, nullptr);
        ASSERT_TRUE(o.IsValid());
        EXPECT_EQ(o.textb_nachkomma_parameter->GetText(), "2");
        o.Close();
        verarbeite();
    }
}

// Another program writes a value while this window shows the settings, or while this window's own save
// runs and the window shows what it last read: OK writes what the user changed, and the other value stays.
TEST_F(KlickBeimSpeichern, OkNimmtKeinemAnderenSeinenWert)
{
    for (const bool waehrend_eines_speicherns : {false, true}) {
        SCOPED_TRACE(waehrend_eines_speicherns ? "während eines Speicherns" : "ohne Speichern daneben");
        t.reset();
        std::error_code ec;
        fs::remove(datei_einstellungen, ec); // not the last round's decimals
        schreibe_ini_wert(datei_einstellungen, "[COLOR]", "color=1");
        starte();
        if (waehrend_eines_speicherns) {
            ASSERT_NO_FATAL_FAILURE(halte_notizenspeichern());
        }
        f().zeige_optionen(nullptr, nullptr);
        Form2_ZVoptionen& o = *f().fenster_optionen;
        ASSERT_TRUE(o.IsValid());
        EXPECT_TRUE(o.checkbox_color_color->GetChecked());
        // As the other window's OK leaves it, written beside this process's lock.
        {
            std::ofstream("zalv.ini.neu", std::ios::binary) << "[COLOR]\r\ncolor=0\r\n";
            fs::rename("zalv.ini.neu", datei_einstellungen);
        }
        ersetze_text(*o.textb_nachkomma_ergebnis, "4");
        QTest::mouseClick(qwidget(*o.cb_ok), Qt::LeftButton);
        if (waehrend_eines_speicherns) {
            EXPECT_TRUE(haelt_noch());
            gib_frei();
            waechter.join();
        }
        t->warte();
        verarbeite();
        EXPECT_FALSE(o.IsValid());
        EXPECT_EQ(lese_ini_wert(datei_einstellungen, "[COLOR]", "color="), "0");
        EXPECT_EQ(lese_ini_wert(datei_einstellungen, "[KOMMA]", "ergebnis="), "4");
    }
}

// A value shown from this process's own unsaved OK is the user's: cancelled while its save waits, opened
// again, OK without a change. The first save fails. Then another program writes the file anew, writable, with
// another value, and the second save writes the value the window showed; or the file stays read-only, the
// second fails too, and the window stays open showing the value its OK confirmed. Each failure is told once.
TEST_F(KlickBeimSpeichern, WertAusEinemLaufendenSpeichernGehoertDemBenutzer)
{
    for (const bool zweites_gelingt : {true, false}) {
        SCOPED_TRACE(zweites_gelingt ? "das zweite gelingt" : "beide misslingen");
        ASSERT_NO_FATAL_FAILURE(oeffne_nach_ok_beim_speichern_wieder(false));
        Form2_ZVoptionen& o = *f().fenster_optionen;
        {
            // Between the two saves, as another program that replaces the file.
            Hintergrundauftraege dazwischen;
            if (zweites_gelingt)
                dazwischen.gib_auf("test", "", [] {
                    std::ofstream("zalv.ini.neu", std::ios::binary) << "[KOMMA]\r\nparameter=3\r\n";
                    fs::rename("zalv.ini.neu", datei_einstellungen);
                    return Hintergrundauftraege::Ergebnis{};
                });
            QTest::mouseClick(qwidget(*o.cb_ok), Qt::LeftButton);
            GehalteneZustellung zustellung;
            gib_frei();
            waechter.join();
            warte_auf_die_auftraege();
            EXPECT_EQ(lese_ini_wert(datei_einstellungen, "[KOMMA]", "parameter="),
                      zweites_gelingt ? "6" : "2");
            zustellung.stelle_zu();
        }
        verarbeite();
        EXPECT_EQ(o.IsValid(), !zweites_gelingt);
        if (zweites_gelingt) {
            EXPECT_EQ(t->meldungen(), "");
            EXPECT_EQ(f().text_der_speicherzeile(), "")
                << "the value that failed first stands in the file now";
        } else {
            EXPECT_EQ(o.textb_nachkomma_parameter->GetText(), "6");
            EXPECT_EQ(t->meldungen(), "Fehler: " + beschreibe_schreibschutz() + "\n");
            EXPECT_EQ(f().text_der_speicherzeile(), beschreibe_schreibschutz());
            o.Close();
            verarbeite();
        }
    }
}

// A second OK while the first one's save waits is saved after it, a value changed back to what the opening
// showed included, and the window closes only once the file holds what it shows.
TEST_F(KlickBeimSpeichern, ZweitesOkSpeichertNachDemErsten)
{
    for (const char* zweiter : {"4", "2"}) {
        SCOPED_TRACE(zweiter);
        ASSERT_NO_FATAL_FAILURE(ok_beim_speichern(true));
        Form2_ZVoptionen& o = *f().fenster_optionen;
        ersetze_text(*o.textb_nachkomma_parameter, zweiter);
        QTest::mouseClick(qwidget(*o.cb_ok), Qt::LeftButton);
        {
            GehalteneZustellung zustellung;
            gib_frei();
            waechter.join();
            warte_auf_die_auftraege();
            zustellung.stelle_zu();
        }
        verarbeite();
        EXPECT_EQ(lese_ini_wert(datei_einstellungen, "[KOMMA]", "parameter="), zweiter);
        EXPECT_FALSE(o.IsValid());
        EXPECT_EQ(t->meldungen(), "");
        EXPECT_EQ(f().text_der_speicherzeile(), "");
    }
}

// A failed save leaves nothing of its values in use. While it waits, its values hold: the small window
// opened meanwhile shows the standard colours, and a key computes with the six parameter and five result
// decimals. Once it failed, the colours are the file's at once in every open window, the main window and the
// small one, not only when one is activated or opened again; the decimals are the file's at the next key,
// which reads them, as every use does.
TEST_F(KlickBeimSpeichern, MisslungenesSpeichernLaesstSeineWerteNichtInGebrauch)
{
    for (const auto& fall : kleine_fenster) {
        SCOPED_TRACE(fall.name);
        ASSERT_NO_FATAL_FAILURE(oeffne_nach_ok_beim_speichern_wieder(false));
        Form2_ZVoptionen& o = *f().fenster_optionen;
        // The second opening ticks "Standard" and sets five result decimals; both hold at once.
        QTest::mouseClick(qwidget(*o.checkbox_color_standard), Qt::LeftButton);
        ersetze_text(*o.textb_nachkomma_ergebnis, "5");
        QTest::mouseClick(qwidget(*o.cb_ok), Qt::LeftButton);
        QTest::mouseClick(qwidget(*o.cb_abbrechen), Qt::LeftButton);
        verarbeite();
        ASSERT_FALSE(o.IsValid());
        f().Activate();
        verarbeite();
        ASSERT_NO_FATAL_FAILURE(oeffne_ohne_warten(1, prozent));
        tippe_ohne_warten(1, "200,1234567");
        tippe_ohne_warten(2, "15");
        (f().*fall.zeige)(nullptr, nullptr);
        WForm* fenster = fall.fenster(f());
        ASSERT_TRUE(fenster->IsValid());
        ASSERT_TRUE(haelt_noch());
        EXPECT_EQ(t->text(1), "200,123456");
        EXPECT_EQ(t->ergebnis(), "30,01852");
        EXPECT_EQ(f().GetBackColor(), farbe_standard);
        EXPECT_EQ(hintergrund(*fenster), farbe_standard);

        gib_frei();
        waechter.join();
        t->warte();
        verarbeite();
        EXPECT_EQ(f().text_der_speicherzeile(), beschreibe_schreibschutz());
        EXPECT_EQ(f().GetBackColor(), farbe_design);
        ASSERT_TRUE(fenster->IsValid());
        EXPECT_EQ(hintergrund(*fenster), farbe_design);
        t->tippe(2, "0");
        EXPECT_EQ(t->text(1), "200,12");
        EXPECT_EQ(t->ergebnis(), "300,18");
        fenster->Close();
        verarbeite();

        f().zeige_optionen(nullptr, nullptr);
        EXPECT_TRUE(o.checkbox_color_color->GetChecked());
        EXPECT_EQ(o.textb_nachkomma_ergebnis->GetText(), "2");
        EXPECT_EQ(hintergrund(o), farbe_design);
        o.Close();
        verarbeite();
    }
}

} // namespace
