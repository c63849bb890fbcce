// The notes box and its file: untouched notes are never rewritten, typed notes are saved soon, on a signal
// and when the display is lost, never over another window's notes, and a failed save is told and keeps them.
#include "app/anwendung.h"
#include "app/form1_zalvano.h"
#include "dialogs/optionen.h"
#include "files/notizen.h"
#include "files/speichermeldung.h"
#include "files/verlauf.h"
#include "tests/app/notizenfenster.h"
#include "tests/app/notizenorte.h"
#include "tests/driver/treiber.h"
#include "tests/gemeinsam/notizentext.h"
#include "tests/gemeinsam/systemgrenzen.h"
#include "tests/gemeinsam/todestest.h"
#include "wclass/qt/wfenster_qt.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Notes larger than a file-size limit of 4096 bytes lets through, typed in lines: in one line of that length
// every key lays out the whole line again, which on a busy machine takes minutes.
const QString zu_gross_fuer_die_grenze = [] {
    QString text;
    for (int zeile = 0; zeile < 100; ++zeile)
        text += QString(49, QLatin1Char('n')) + QLatin1Char('\n');
    return text;
}();

class NotizenSichern : public Notizenfenster
{
  protected:
    // As the close box: the request is posted, then delivered.
    static void schliesse(Form1_Zalvano& f)
    {
        f.Close();
        QCoreApplication::processEvents();
    }
};

// Notes not edited since the start are not written at all: whatever another program wrote stays byte for
// byte.
TEST_F(NotizenSichern, UnberuehrteNotizenBleibenByteGenau)
{
    const std::string faelle[] = {
        "nur Klartext\n",
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\b fett}\\par{\\pict\\pngblip 89504e47}\\par}",
        "gesch\xC3\xBC"
        "tztes\xC2\xA0Leerzeichen und \xE2\x80\xA8 Zeilentrenner",
        "fast UTF-8 \xC3\xA4 mit einem \xE4",
        "{\\rtf1 vor\\bin999999999 nach}",
    };
    for (const std::string& bytes : faelle) {
        SCOPED_TRACE(bytes);
        lege_an("notizen.txt", bytes);
        Form1_Zalvano& f = oeffne();
        f.menue_beenden->Click();
        QCoreApplication::processEvents();
        loesche_hauptfenster();
        EXPECT_EQ(inhalt_von("notizen.txt"), bytes);
    }
    EXPECT_TRUE(meldungen.empty());
}

// Edited notes are saved as RTF, as before, and come back at the next start.
TEST_F(NotizenSichern, BearbeiteteNotizenUeberlebenDenNeustart)
{
    lege_an("notizen.txt", "Klartext");
    Form1_Zalvano& f = oeffne();
    tippe(f, QString::fromUtf8(" – Prüfung {Montag} C:\\daten"));
    schliesse(f);
    EXPECT_FALSE(f.IsValid());
    loesche_hauptfenster();
    EXPECT_EQ(inhalt_von("notizen.txt").rfind("{\\rtf1", 0), 0u);
    Form1_Zalvano& g = oeffne();
    EXPECT_EQ(g.rtb_notizen->GetText(), "Klartext – Prüfung {Montag} C:\\daten");
    EXPECT_TRUE(meldungen.empty());
}

// A pause in typing saves while the window stays open.
TEST_F(NotizenSichern, PauseBeimTippenSpeichert)
{
    Form1_Zalvano& f = oeffne();
    tippe(f, "erste Notiz");
    EXPECT_TRUE(QTest::qWaitFor([] { return notizentext_von("notizen.txt") == "erste Notiz"; }, 15000));
    tippe(f, ", mehr");
    EXPECT_TRUE(QTest::qWaitFor([] { return notizentext_von("notizen.txt") == "erste Notiz, mehr"; }, 15000));
    EXPECT_NE(hauptfenster, nullptr);
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

// SIGTERM, SIGHUP and SIGINT end the program in order, with the typed notes saved.
TEST_F(NotizenSichern, SignalSpeichertUndBeendet)
{
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        fs::remove("notizen.txt");
        QTimer::singleShot(0, [signal] {
            tippe(*hauptfenster, "vor dem Signal");
            ::raise(signal);
        });
        EXPECT_EQ(starte_programm_lauf(), 128 + signal);
        EXPECT_EQ(notizentext_von("notizen.txt"), "vor dem Signal");
    }
}

// A signal while the notes file cannot be written: one try, the reason and where the notes went on standard
// error, no box while ending, and the program ends with 128 + the signal.
TEST_F(NotizenSichern, SignalOhneSpeichernEndetOhneMeldung)
{
    lege_an("notizen.txt", "alt");
    fs::permissions("notizen.txt", fs::perms::owner_read);
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        meldungen.clear();
        fs::remove("notizen (2).txt");
        QTimer::singleShot(0, [signal] {
            tippe(*hauptfenster, "gerettet");
            ::raise(signal);
        });
        const std::string fehlerausgabe = laufe_bis_zum_signal(signal);
        const std::string grund = "Die Notizen dieses Fensters stehen in \"notizen (2).txt\". Die Datei "
                                  "\"notizen.txt\" konnte nicht gespeichert werden. Die Datei ist "
                                  "schreibgeschützt. Sie bleibt, wie sie war.\n";
        const std::size_t stelle = fehlerausgabe.find(grund);
        EXPECT_NE(stelle, std::string::npos) << fehlerausgabe;
        EXPECT_EQ(fehlerausgabe.find(grund, stelle + 1), std::string::npos) << fehlerausgabe; // once
        EXPECT_EQ(inhalt_von("notizen.txt"), "alt");
        EXPECT_EQ(notizentext_von("notizen (2).txt"), "altgerettet");
    }
}

// Ended without the window's close (a signal, or the message loop ended from elsewhere): the typed notes
// get one try, and what became of them goes to standard error, the same on both ways, never into a box.
TEST_F(NotizenSichern, EndeOhneSchliessenMeldetNurAufDerFehlerausgabe)
{
    const struct
    {
        const char* name;
        void (*beende)();
        int code;
    } wege[] = {
        {"Signal", [] { ::raise(SIGTERM); }, 128 + SIGTERM},
        {"Ende der Nachrichtenschleife", [] { WExeApplication::Quit(0); }, 0},
    };
    const struct
    {
        const char* name;
        void (*lege_an)();
        void (*vor_dem_tippen)();
        const char* ausgabe;
        const char* bleibt; // notizen.txt afterwards
    } faelle[] = {
        {"schreibgeschuetzt",
         [] {
             lege_an("notizen.txt", "alt");
             fs::permissions("notizen.txt", fs::perms::owner_read);
         },
         [] {},
         "Die Notizen dieses Fensters stehen in \"notizen (2).txt\". Die Datei \"notizen.txt\" konnte nicht "
         "gespeichert werden. Die Datei ist schreibgeschützt. Sie bleibt, wie sie war.\n",
         "alt"},
        {"fremd_geaendert", [] { lege_an("notizen.txt", "vom Start"); },
         [] { lege_notizen_an("notizen.txt", "vom anderen Fenster"); },
         "Die Notizen dieses Fensters stehen in \"notizen (2).txt\". Die Notizen in \"notizen.txt\" wurden "
         "seit "
         "dem Laden außerhalb dieses Fensters geändert und bleiben, wie sie sind.\n",
         nullptr},
    };
    for (const auto& weg : wege) {
        for (const auto& fall : faelle) {
            SCOPED_TRACE(std::string(weg.name) + ", " + fall.name);
            for (const auto& e : fs::directory_iterator("."))
                fs::remove_all(e.path());
            meldungen.clear();
            fall.lege_an();
            QTimer::singleShot(0, [&] {
                fall.vor_dem_tippen();
                tippe(*hauptfenster, " getippt");
                weg.beende();
            });
            testing::internal::CaptureStderr();
            const int code = starte_programm_lauf();
            const std::string fehlerausgabe = testing::internal::GetCapturedStderr();
            EXPECT_EQ(code, weg.code);
            EXPECT_TRUE(meldungen.empty()) << meldungen.front();
            const std::size_t stelle = fehlerausgabe.find(fall.ausgabe);
            EXPECT_NE(stelle, std::string::npos) << fehlerausgabe;
            EXPECT_EQ(fehlerausgabe.find(fall.ausgabe, stelle + 1), std::string::npos) << fehlerausgabe;
            if (fall.bleibt) {
                EXPECT_EQ(inhalt_von("notizen.txt"), fall.bleibt);
                EXPECT_EQ(notizentext_von("notizen (2).txt"), std::string(fall.bleibt) + " getippt");
            } else {
                EXPECT_EQ(notizentext_von("notizen.txt"), "vom anderen Fenster");
                EXPECT_EQ(notizentext_von("notizen (2).txt"), "vom Start getippt");
            }
        }
    }
}

// Under a file-size limit a save too large fails and is told like any other (at a pause in the window's
// line); the program goes on, and the old file stays with no temporary file beside it. Without that the
// signal ends this test process.
TEST_F(NotizenSichern, DateigroessengrenzeBeendetNichts)
{
    lege_an("notizen.txt", "alt");
    const auto alter_handler = std::signal(SIGXFSZ, SIG_DFL); // as in a freshly started program
    rlimit vorher{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &vorher), 0);
    rlimit eng = vorher;
    eng.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &eng), 0);
    std::string nach_der_pause;
    QTimer::singleShot(0, [&] {
        tippe(*hauptfenster, zu_gross_fuer_die_grenze);
        pausiere(*hauptfenster);
        nach_der_pause = zeile(*hauptfenster);
        WExeApplication::Quit(0);
    });
    testing::internal::CaptureStderr();
    const int code = starte_programm_lauf();
    testing::internal::GetCapturedStderr();
    ::setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, alter_handler);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
    EXPECT_EQ(nach_der_pause.rfind(
                  "Die Notizen dieses Fensters wurden nicht gespeichert. Die Datei \"notizen.txt\" "
                  "konnte nicht gespeichert werden. Die Datei wäre größer als die erlaubte "
                  "Dateigröße. Sie bleibt, wie sie war.",
                  0),
              0u)
        << nach_der_pause;
    EXPECT_EQ(inhalt_von("notizen.txt"), "alt");
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

// Qt ends the process with exit() when the display connection breaks; the typed notes are saved first, also
// where the window's thread held a folder's lock before (the start marked a fallback file as seen): exit()
// has ended the thread's own variables by the time the save runs. Likewise where a pause sent the notes into
// a folder of their own in the temporary folder, which is gone by the end: what was made after exit()'s
// handler was registered, exit() ends before the handler runs.
TEST_F(NotizenSichern, VerlorenerBildschirmSpeichert)
{
    const fs::path hier = fs::current_path();
    const fs::path tmp = std::getenv("TMPDIR");
    const struct
    {
        const char* name;
        bool ausweichdatei;
        bool temporaerer_ordner; // neither the working folder nor the data folder takes the notes
        const char* notizen;
    } faelle[] = {
        {"ohne_notizen", false, false, "vor dem Ende"},
        {"nach_einer_ausweichdatei", true, false, "altvor dem Ende"},
        {"im_temporaeren_ordner", false, true, "vor der Pause vor dem Ende"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fs::current_path(hier);
        for (const auto& e : fs::directory_iterator("."))
            fs::remove_all(e.path());
        if (fall.ausweichdatei) {
            const auto jetzt = fs::file_time_type::clock::now();
            lege_an("notizen.txt", "{\\rtf1 alt}\r\n");
            fs::last_write_time("notizen.txt", jetzt - std::chrono::seconds(60));
            lege_an("notizen (2).txt", "{\\rtf1 ausgewichen{\\*\\zalvanoausgewichen}}\r\n");
            fs::last_write_time("notizen (2).txt", jetzt - std::chrono::seconds(30));
        }
        if (fall.temporaerer_ordner) {
            // The data folder's place is a regular file; the working folder goes with the one above it.
            lege_an(std::getenv("XDG_DATA_HOME"), "eine Datei");
            fs::create_directories(hier / "oben" / "ordner");
            fs::current_path(hier / "oben" / "ordner");
        }
        bereite_schnellen_todestest_vor();
        EXPECT_EXIT(
            {
                QTimer::singleShot(0, [&] {
                    if (fall.temporaerer_ordner) {
                        fs::remove_all(hier / "oben");
                        tippe(*hauptfenster, "vor der Pause ");
                        pausiere(*hauptfenster);
                        const fs::path erster = einziger_temporaerer(tmp);
                        if (erster.empty()) std::exit(2);
                        fs::remove_all(erster);
                    }
                    tippe(*hauptfenster, "vor dem Ende");
                    std::exit(1);
                });
                starte_programm_lauf();
            },
            testing::ExitedWithCode(1), "");
        const fs::path datei =
            fall.temporaerer_ordner ? einziger_temporaerer(tmp) / "notizen.txt" : "notizen.txt";
        EXPECT_EQ(notizentext_von(datei), fall.notizen);
    }
    fs::current_path(hier);
}

// A save that fails keeps the old file and tells which file and why. What lies in the file itself sends the
// notes beside it at once, and the close ends at the first try with the box naming where they are; only
// where no place takes them (a file-size limit binds every file) the window stays open once, so the notes
// can be copied or the cause removed, and closing again ends without them.
TEST_F(NotizenSichern, MisslungenesSpeichernMeldetUndHaeltDasFensterOffen)
{
    const struct
    {
        const char* name;
        void (*lege_an)();
        const char* grund;
    } faelle[] = {
        {"verzeichnis", [] { fs::create_directory("notizen.txt"); },
         "An ihrer Stelle steht keine normale Datei"},
        {"fifo", [] { ::mkfifo("notizen.txt", 0644); }, "An ihrer Stelle steht keine normale Datei"},
        {"schreibgeschuetzt",
         [] {
             lege_an("notizen.txt", "alt");
             fs::permissions("notizen.txt", fs::perms::owner_read | fs::perms::group_read);
         },
         "Die Datei ist schreibgeschützt."},
        {"link_ins_leere", [] { fs::create_symlink("fehlt", "notizen.txt"); },
         "An ihrer Stelle steht keine normale Datei"},
        {"groessengrenze", [] {}, "Die Datei wäre größer als die erlaubte Dateigröße."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        for (const auto& e : fs::directory_iterator("."))
            fs::remove_all(e.path());
        meldungen.clear();
        fall.lege_an();
        const bool kein_ort = std::string(fall.name) == "groessengrenze";
        const auto art = fs::symlink_status("notizen.txt").type();
        Form1_Zalvano& f = oeffne();
        tippe(f, "Wichtig");

        {
            std::optional<Dateigroessengrenze> grenze;
            if (kein_ort) grenze.emplace(8);
            schliesse(f);
        }

        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_NE(meldungen[0].find("Die Datei \"notizen.txt\" konnte nicht gespeichert werden. " +
                                    std::string(fall.grund)),
                  std::string::npos)
            << meldungen[0];
        EXPECT_EQ(fs::symlink_status("notizen.txt").type(), art);
        if (art == fs::file_type::regular) {
            EXPECT_EQ(inhalt_von("notizen.txt"), "alt");
        }
        EXPECT_FALSE(fs::exists("fehlt"));
        if (!kein_ort) {
            EXPECT_EQ(meldungen[0].rfind("Die Notizen dieses Fensters stehen in \"notizen (2).txt\". ", 0),
                      0u)
                << meldungen[0];
            EXPECT_EQ(meldungen[0].find("Schließen Sie es noch einmal"), std::string::npos) << meldungen[0];
            EXPECT_FALSE(f.IsValid());
            EXPECT_EQ(notizentext_von("notizen (2).txt"),
                      (art == fs::file_type::regular ? "alt" : "") + std::string("Wichtig"));
            loesche_hauptfenster();
            continue;
        }
        EXPECT_EQ(meldungen[0].rfind("Die Notizen dieses Fensters wurden nicht gespeichert. ", 0), 0u)
            << meldungen[0];
        ASSERT_EQ(hauptfenster, &f);
        EXPECT_TRUE(f.IsValid());
        EXPECT_EQ(f.rtb_notizen->GetText().substr(f.rtb_notizen->GetText().size() - 7), "Wichtig");
        schliesse(f);
        EXPECT_FALSE(f.IsValid());
        EXPECT_EQ(meldungen.size(), 1u);
        loesche_hauptfenster();
    }
}

// Two windows in one directory: notes another window saved after this one read them are not overwritten;
// this window's go beside them, and the user is told where.
TEST_F(NotizenSichern, FremdGeaenderteNotizenWerdenNichtUeberschrieben)
{
    lege_an("notizen.txt", "vom Start");
    Form1_Zalvano& f = oeffne();
    ASSERT_TRUE(lege_notizen_an("notizen.txt", "vom anderen Fenster"));
    tippe(f, ", von diesem");
    schliesse(f);
    EXPECT_EQ(notizentext_von("notizen.txt"), "vom anderen Fenster");
    EXPECT_EQ(notizentext_von("notizen (2).txt"), "vom Start, von diesem");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("\"notizen (2).txt\""), std::string::npos) << meldungen[0];
}

// An existing notes file that cannot be read is told at the start, with the file that takes what is typed;
// it is never written.
TEST_F(NotizenSichern, UnlesbareNotizenWerdenNieUeberschrieben)
{
    const struct
    {
        const char* name;
        void (*lege_an)();
        const char* grund;
    } faelle[] = {
        {"kein_leserecht",
         [] {
             lege_an("notizen.txt", "alte Notizen");
             fs::permissions("notizen.txt", fs::perms::owner_write);
         },
         "Das Leserecht fehlt."},
        // Reading the own memory from address 0 fails with EIO: a real input/output error.
        {"ein_ausgabefehler", [] { fs::create_symlink("/proc/self/mem", "notizen.txt"); },
         "Beim Lesen trat ein Ein-/Ausgabefehler auf."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        for (const auto& e : fs::directory_iterator("."))
            fs::remove_all(e.path());
        meldungen.clear();
        fall.lege_an();
        const auto art = fs::symlink_status("notizen.txt").type();
        Form1_Zalvano* f = nullptr;
        {
            const OhneRechteUmgehung ohne_root;
            f = &oeffne();
        }
        const std::string beim_start =
            "Die Notizen in \"notizen.txt\" können nicht gelesen werden. " + std::string(fall.grund) +
            " Die Datei bleibt, wie sie ist; was Sie in die Notizen schreiben, wird in "
            "\"notizen (2).txt\" gespeichert.";
        EXPECT_EQ(meldungen, std::vector<std::string>{beim_start});
        EXPECT_EQ(f->rtb_notizen->GetText(), "");
        tippe(*f, "Neues");
        pausiere(*f);
        const std::string stehen_in = "Die Notizen dieses Fensters stehen in \"notizen (2).txt\".";
        EXPECT_EQ(zeile(*f), stehen_in);
        tippe(*f, " und mehr");
        schliesse(*f);
        EXPECT_FALSE(f->IsValid());
        loesche_hauptfenster();
        EXPECT_EQ(meldungen, (std::vector<std::string>{beim_start, stehen_in}));
        EXPECT_EQ(notizentext_von("notizen (2).txt"), "Neues und mehr");
        EXPECT_EQ(fs::symlink_status("notizen.txt").type(), art);
        if (art == fs::file_type::regular) {
            EXPECT_EQ(inhalt_von("notizen.txt"), "alte Notizen");
        }
    }
}

// What a kill -9 during a save left behind goes at the next start, a fallback file's too; another window's
// running save and files not ours stay.
TEST_F(NotizenSichern, StartEntferntVerwaisteTemporaereDateien)
{
    const std::string tot = std::to_string(beendeter_prozess());
    const std::string reste[] = {".notizen.txt.tmp" + tot + "-77-0", ".zalv_log.log.tmp" + tot + "-77-3",
                                 ".zalv.ini.tmp" + tot + "-5-1", ".notizen (2).txt.tmp" + tot + "-77-0"};
    const std::string bleiben[] = {".notizen (2).txt.tmp" + std::to_string(::getppid()) + "-77-0",
                                   ".notizen (2) (2).txt.tmp" + tot + "-77-0",
                                   ".anderes.txt.tmp" + tot + "-77-0"};
    for (const std::string& r : reste)
        lege_an(r, std::string(1000, 'x'));
    for (const std::string& b : bleiben)
        lege_an(b, "x");
    lege_an("notizen.txt", "bleibt");
    lege_an("notizen (2).txt", "bleibt auch");
    oeffne();
    for (const std::string& r : reste)
        EXPECT_FALSE(fs::exists(r)) << r;
    for (const std::string& b : bleiben)
        EXPECT_TRUE(fs::exists(b)) << b;
    EXPECT_EQ(inhalt_von("notizen.txt"), "bleibt");
    EXPECT_EQ(inhalt_von("notizen (2).txt"), "bleibt auch");
}

// Another program holds the directory lock (it saves there, or hangs): this window's notes go beside the file
// once, every later save goes to that same file, and the line names the lock, not a change, then keeps
// saying where the notes are.
TEST_F(NotizenSichern, FremdeSperreWeichtEinmalAus)
{
    lege_an("notizen.txt", "vom Start");
    Form1_Zalvano& f = oeffne();
    const FremdeVerzeichnissperre anderer;
    ASSERT_TRUE(anderer.gehalten());
    std::vector<std::string> zeilen;
    for (const char* text : {" eins", " zwei", " drei"}) {
        tippe(f, text);
        pausiere(f);
        zeilen.push_back(zeile(f));
    }
    EXPECT_EQ(inhalt_von("notizen.txt"), "vom Start");
    EXPECT_EQ(notizentext_von("notizen (2).txt"), "vom Start eins zwei drei");
    std::vector<std::string> dateien;
    for (const auto& e : fs::directory_iterator("."))
        dateien.push_back(e.path().filename().string());
    std::sort(dateien.begin(), dateien.end());
    EXPECT_EQ(dateien, (std::vector<std::string>{"notizen (2).txt", "notizen.txt"}));
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
    EXPECT_EQ(
        zeilen,
        (std::vector<std::string>{
            "Die Notizen dieses Fensters stehen in \"notizen (2).txt\". Die Notizen in \"notizen.txt\" "
            "bleiben, wie sie sind: ein anderes Programm speichert gerade in ihrem Verzeichnis (es hält "
            "dessen Sperre länger als eine halbe Sekunde).",
            "Die Notizen dieses Fensters stehen in \"notizen (2).txt\".",
            "Die Notizen dieses Fensters stehen in \"notizen (2).txt\"."}));
}

// Notes that must not be overwritten while every "notizen (N).txt" is taken: they go to the last-resort
// folder, and the start box and the line say that no free name is left, why the file itself must not be
// written, and where the notes are.
TEST_F(NotizenSichern, KeinFreierNameWirdGesagt)
{
    const fs::path zuflucht = fs::path(std::getenv("XDG_DATA_HOME")) / "zalvano";
    const std::string start_unlesbar =
        "Die Notizen in \"notizen.txt\" können nicht gelesen werden. Das Leserecht fehlt. Die Datei bleibt, "
        "wie sie ist; was Sie in die Notizen schreiben, wird im Ordner \"" +
        zuflucht.string() + "\" gespeichert, denn jeder Name \"notizen (N).txt\" daneben ist vergeben.";
    const std::string kein_name =
        " Für das Ausweichen daneben ist kein freier Dateiname \"notizen (N).txt\" mehr übrig.";
    enum Grund { unlesbar, geaendert, sperre };
    const struct
    {
        Grund grund;
        std::string beim_speichern;
    } faelle[] = {
        {unlesbar,
         "Die Notizen in \"notizen.txt\" können nicht gelesen werden und bleiben, wie sie sind." + kein_name},
        {geaendert,
         "Die Notizen in \"notizen.txt\" wurden seit dem Laden außerhalb dieses Fensters geändert und "
         "bleiben, wie sie sind." +
             kein_name},
        {sperre,
         "Die Notizen in \"notizen.txt\" bleiben, wie sie sind: ein anderes Programm speichert gerade in "
         "ihrem Verzeichnis (es hält dessen Sperre länger als eine halbe Sekunde)." +
             kein_name}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.grund);
        for (const auto& e : fs::directory_iterator("."))
            fs::remove_all(e.path());
        meldungen.clear();
        fs::remove_all(zuflucht);
        lege_an("notizen.txt", "alte Notizen");
        for (int k = 2; k <= 999; ++k)
            lege_an("notizen (" + std::to_string(k) + ").txt", "");
        if (fall.grund == unlesbar) fs::permissions("notizen.txt", fs::perms::owner_write);
        Form1_Zalvano* f = nullptr;
        {
            const OhneRechteUmgehung ohne_root;
            f = &oeffne();
        }
        if (fall.grund == geaendert) {
            ASSERT_TRUE(lege_notizen_an("notizen.txt", "vom anderen Fenster"));
        }
        const std::string alt = inhalt_von("notizen.txt");
        tippe(*f, "Neues");
        {
            std::optional<FremdeVerzeichnissperre> anderer;
            if (fall.grund == sperre) {
                ASSERT_TRUE(anderer.emplace().gehalten());
            }
            pausiere(*f);
        }
        EXPECT_EQ(meldungen, fall.grund == unlesbar ? std::vector<std::string>{start_unlesbar}
                                                    : std::vector<std::string>{});
        EXPECT_EQ(zeile(*f), "Die Notizen dieses Fensters stehen in \"" +
                                 (zuflucht / "notizen.txt").string() + "\". " + fall.beim_speichern);
        EXPECT_EQ(inhalt_von("notizen.txt"), alt);
        EXPECT_EQ(inhalt_von("notizen (2).txt"), "");
        EXPECT_EQ(notizentext_von(zuflucht / "notizen.txt"),
                  fall.grund == unlesbar ? "Neues" : "alte NotizenNeues");
        loesche_hauptfenster();
    }
}

// A save that moves aside and then fails says why it left the file, and names the file it tried beside it and
// in the last-resort folder.
TEST_F(NotizenSichern, MisslungenesAusweichenNenntDieAusweichdatei)
{
    enum Weg { beim_tippen, beim_schliessen, beim_ende };
    for (const Weg weg : {beim_tippen, beim_schliessen, beim_ende}) {
        SCOPED_TRACE(weg);
        for (const auto& e : fs::directory_iterator("."))
            fs::remove_all(e.path());
        meldungen.clear();
        lege_an("notizen.txt", "vom Start");
        Form1_Zalvano& f = oeffne();
        ASSERT_TRUE(lege_notizen_an("notizen.txt", "vom anderen Fenster"));
        const std::string alt = inhalt_von("notizen.txt");
        tippe(f, zu_gross_fuer_die_grenze);
        const std::string zu_gross =
            "\" konnte nicht gespeichert werden. Die Datei wäre größer als die erlaubte Dateigröße. Es wurde "
            "nichts geschrieben.";
        // The data folder's last-resort place takes no file either, so a folder of its own in the temporary
        // folder is tried last.
        const std::string grund =
            "Die Notizen dieses Fensters wurden nicht gespeichert. Die Notizen in \"notizen.txt\" wurden "
            "seit "
            "dem Laden außerhalb dieses Fensters geändert und bleiben, wie sie sind. Die Datei \"notizen "
            "(2).txt" +
            zu_gross + " Die Datei \"" +
            (fs::path(std::getenv("XDG_DATA_HOME")) / "zalvano" / "notizen.txt").string() + zu_gross +
            " Die Datei \"" + (fs::path(std::getenv("TMPDIR"))).string() + "/zalvano-";
        std::string fehlerausgabe;
        {
            const Dateigroessengrenze grenze(4096);
            if (weg == beim_schliessen) {
                schliesse(f);
            } else if (weg == beim_tippen) {
                pausiere(f);
            } else {
                testing::internal::CaptureStderr();
                f.speichere_notizen_beim_ende();
                fehlerausgabe = testing::internal::GetCapturedStderr();
            }
        }
        const std::string letzter = "/notizen.txt" + zu_gross;
        const auto erwarte = [&](const std::string& gesagt, const std::string& danach) {
            EXPECT_EQ(gesagt.rfind(grund, 0), 0u) << gesagt;
            const std::size_t stelle = gesagt.rfind(letzter);
            ASSERT_NE(stelle, std::string::npos) << gesagt;
            EXPECT_EQ(gesagt.substr(stelle + letzter.size()), danach) << gesagt;
        };
        if (weg == beim_ende) {
            // while ending no box, the reason on stderr
            EXPECT_TRUE(meldungen.empty());
            erwarte(fehlerausgabe, "\n");
        } else if (weg == beim_tippen) {
            EXPECT_TRUE(meldungen.empty()) << meldungen.front();
            erwarte(zeile(f),
                    " Die Notizen bleiben im Fenster; gespeichert wird beim nächsten Tippen und beim "
                    "Beenden erneut.");
        } else {
            ASSERT_EQ(meldungen.size(), 1u);
            erwarte(meldungen[0],
                    " Das Fenster bleibt offen, damit Sie die Notizen kopieren oder die Ursache "
                    "beheben können. Schließen Sie es noch einmal, um ohne die Notizen zu beenden.");
        }
        EXPECT_EQ(inhalt_von("notizen.txt"), alt);
        EXPECT_FALSE(fs::exists("notizen (2).txt"));
        loesche_hauptfenster();
    }
}

// A non-breaking space, from UTF-8, Windows-1252 or RTF notes, is written back as one after an edit
// elsewhere, not as a blank.
TEST_F(NotizenSichern, GeschuetztesLeerzeichenBleibt)
{
    const std::string faelle[] = {"a\xC2\xA0"
                                  "b",
                                  "a\xA0"
                                  "b",
                                  "{\\rtf1\\ansi a\\'a0b}", "{\\rtf1\\ansi a\\~b}"};
    for (const std::string& bytes : faelle) {
        SCOPED_TRACE(bytes);
        lege_an("notizen.txt", bytes);
        Form1_Zalvano& f = oeffne();
        tippe(f, "!");
        schliesse(f);
        loesche_hauptfenster();
        EXPECT_NE(inhalt_von("notizen.txt").find("a\\'a0b!"), std::string::npos) << inhalt_von("notizen.txt");
        EXPECT_EQ(notizentext_von("notizen.txt"), "a\u00A0b!");
    }
    EXPECT_TRUE(meldungen.empty());
}

// A pause save that no place took (a file-size limit binds every file) leaves the notes marked as edited:
// the close, as the line promised, tries again, and saves once the cause is gone.
TEST_F(NotizenSichern, MisslungenesPausenspeichernHoltDasEndeNach)
{
    const struct
    {
        const char* name;
        void (*beende)(Form1_Zalvano&);
    } wege[] = {
        {"schliessen", [](Form1_Zalvano& f) { schliesse(f); }},
        {"ende", [](Form1_Zalvano& f) { f.speichere_notizen_beim_ende(); }},
    };
    for (const auto& weg : wege) {
        SCOPED_TRACE(weg.name);
        for (const auto& e : fs::directory_iterator("."))
            fs::remove_all(e.path());
        meldungen.clear();
        lege_an("notizen.txt", "alt");
        Form1_Zalvano& f = oeffne();
        tippe(f, " neu");
        {
            const Dateigroessengrenze grenze(8);
            pausiere(f);
        }
        EXPECT_EQ(
            zeile(f).rfind("Die Notizen dieses Fensters wurden nicht gespeichert. Die Datei \"notizen.txt\" "
                           "konnte nicht gespeichert werden.",
                           0),
            0u)
            << zeile(f);
        EXPECT_EQ(inhalt_von("notizen.txt"), "alt");
        testing::internal::CaptureStderr();
        weg.beende(f);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(notizentext_von("notizen.txt"), "alt neu");
        EXPECT_TRUE(meldungen.empty()) << meldungen.front();
        loesche_hauptfenster();
    }
}

// A signal during the last save (here while it waits for another program's lock) does not end the program
// before the notes are saved.
TEST_F(NotizenSichern, SignalWaehrendDesLetztenSpeichernsWartetAufEs)
{
    lege_an("notizen.txt", "vom Start");
    const FremdeVerzeichnissperre anderer;
    ASSERT_TRUE(anderer.gehalten());
    bereite_schnellen_todestest_vor();
    EXPECT_EXIT(
        {
            Form1_Zalvano& f = oeffne();
            tippe(f, " getippt");
            std::thread signal([] {
                ::usleep(100'000); // the save waits up to half a second for the lock
                ::kill(::getpid(), SIGTERM);
            });
            f.speichere_notizen_beim_ende();
            signal.join();
            ::_exit(notizentext_von("notizen (2).txt") == "vom Start getippt" ? 0 : 2);
        },
        testing::ExitedWithCode(0), "Die Notizen dieses Fensters stehen in ");
    EXPECT_EQ(inhalt_von("notizen.txt"), "vom Start");
}

// A signal that ends the program after the pause's save moved the notes aside and the line said so: where
// the notes are goes to standard error too, and the next start names the file that holds the newer notes.
TEST_F(NotizenSichern, UngesehenesAusweichenWirdBeimEndeUndBeimStartGenannt)
{
    lege_an("notizen.txt", "vom Start");
    const std::string ausgewichen = "Die Notizen in \"notizen.txt\" bleiben, wie sie sind: ein anderes "
                                    "Programm speichert gerade in ihrem Verzeichnis (es hält dessen Sperre "
                                    "länger als eine halbe Sekunde). Die Notizen dieses Fensters stehen in "
                                    "\"notizen (2).txt\".";
    // As the box's own loop: the pending signal is handled while it is open.
    WMessageBox::SetAbfang([this](const WString& t, const WString&, WMessageBoxIcon) {
        meldungen.push_back(t);
        QTest::qWait(50);
    });
    int code = 0;
    std::string fehlerausgabe;
    {
        const FremdeVerzeichnissperre anderer;
        ASSERT_TRUE(anderer.gehalten());
        QTimer::singleShot(0, [] {
            tippe(*hauptfenster, " getippt");
            ::raise(SIGTERM); // arrives while the pause save waits for the lock
            pausiere(*hauptfenster);
        });
        testing::internal::CaptureStderr();
        code = starte_programm_lauf();
        fehlerausgabe = testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(code, 128 + SIGTERM);
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
    // The end saves nothing of its own after the pause: it says where the notes are, once.
    const std::string stehen_in = "Die Notizen dieses Fensters stehen in \"notizen (2).txt\".";
    const std::size_t stelle = fehlerausgabe.find(stehen_in + "\n");
    EXPECT_NE(stelle, std::string::npos) << fehlerausgabe;
    EXPECT_EQ(fehlerausgabe.find(stehen_in, stelle + 1), std::string::npos) << fehlerausgabe; // once
    EXPECT_EQ(fehlerausgabe.find(ausgewichen), std::string::npos) << fehlerausgabe;
    EXPECT_EQ(notizentext_von("notizen (2).txt"), "vom Start getippt");

    meldungen.clear();
    Form1_Zalvano& f = oeffne();
    EXPECT_EQ(f.rtb_notizen->GetText(), "vom Start");
    EXPECT_EQ(meldungen,
              std::vector<std::string>{"Neuere Notizen als die in \"notizen.txt\" stehen in "
                                       "\"notizen (2).txt\": dorthin ist ein früheres Speichern "
                                       "ausgewichen. Das Notizfeld zeigt die aus \"notizen.txt\"."});
}

// At the start the fallback files this program marked are named, in their order, newer or older than the
// notes; a file of that name without the mark is the user's, and an empty one is not this program's either.
TEST_F(NotizenSichern, StartNenntNurVermerkteAusweichdateien)
{
    const auto vor = [](int sekunden) {
        return fs::file_time_type::clock::now() - std::chrono::seconds(sekunden);
    };
    const struct
    {
        const char* name;
        // name, age in seconds; marked as a diversion unless "eigen:" (no mark) or "leer:" (empty)
        std::vector<std::pair<const char*, int>> dateien;
        std::vector<const char*> genannt;
    } faelle[] = {
        {"neuer", {{"notizen.txt", 60}, {"notizen (2).txt", 30}}, {"notizen (2).txt"}},
        {"zwei",
         {{"notizen.txt", 60}, {"notizen (2).txt", 10}, {"notizen (3).txt", 30}},
         {"notizen (2).txt", "notizen (3).txt"}},
        {"ohne_notizen", {{"notizen (4).txt", 30}}, {"notizen (4).txt"}},
        {"aelter", {{"notizen.txt", 30}, {"notizen (2).txt", 60}}, {"notizen (2).txt"}},
        {"eigene_neuer", {{"notizen.txt", 60}, {"eigen:notizen (2).txt", 30}}, {}},
        {"eigene_ohne_notizen", {{"eigen:notizen (4).txt", 30}}, {}},
        {"eigene_neben_vermerkter",
         {{"notizen.txt", 60}, {"eigen:notizen (2).txt", 10}, {"notizen (3).txt", 30}},
         {"notizen (3).txt"}},
        {"leer", {{"notizen.txt", 60}, {"leer:notizen (2).txt", 30}}, {}},
        {"fremder_name", {{"notizen.txt", 60}, {"notizen (1).txt", 30}, {"notizen (2) (2).txt", 30}}, {}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        for (const auto& e : fs::directory_iterator("."))
            fs::remove_all(e.path());
        meldungen.clear();
        for (const auto& [name, alter] : fall.dateien) {
            std::string datei = name;
            const std::string art =
                datei.find(':') == std::string::npos ? "" : datei.substr(0, datei.find(':'));
            if (!art.empty()) datei = datei.substr(art.size() + 1);
            const std::string vermerk =
                art.empty() && datei != "notizen.txt" ? "{\\*\\zalvanoausgewichen}" : "";
            lege_an(datei, art == "leer" ? "" : "{\\rtf1 " + datei + vermerk + "}\r\n");
            fs::last_write_time(datei, vor(alter));
        }
        oeffne();
        ASSERT_EQ(meldungen.size(), fall.genannt.size()) << (meldungen.empty() ? "" : meldungen.front());
        for (std::size_t i = 0; i < meldungen.size(); ++i)
            EXPECT_NE(meldungen[i].find(std::string("stehen in \"") + fall.genannt[i] + "\":"),
                      std::string::npos)
                << meldungen[i];
        loesche_hauptfenster();
    }
}

// Cut, copy and paste inside the notes box keep a non-breaking space, on the clipboard and on disk.
TEST_F(NotizenSichern, ZwischenablageBehaeltGeschuetztesLeerzeichen)
{
    const struct
    {
        const char* name;
        Qt::Key taste;
        const char* danach;
    } faelle[] = {{"ausschneiden", Qt::Key_X, "a\u00A0b"}, {"kopieren", Qt::Key_C, "a\u00A0ba\u00A0b"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fs::remove("notizen.txt");
        Form1_Zalvano& f = oeffne();
        tippe(f, QString::fromUtf8("a\u00A0b"));
        QWidget* w = qwidget(*f.rtb_notizen);
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, fall.taste, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("a\u00A0b"));
        QTest::keyClick(w, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        schliesse(f);
        loesche_hauptfenster();
        EXPECT_EQ(notizentext_von("notizen.txt"), fall.danach);
        EXPECT_NE(inhalt_von("notizen.txt").find("a\\'a0b"), std::string::npos) << inhalt_von("notizen.txt");
    }
    EXPECT_TRUE(meldungen.empty());
}

void raeume_auf()
{
    for (const auto& e : fs::directory_iterator("."))
        fs::remove_all(e.path());
}

// notizen.txt cannot be written, nor its place taken (read-only, a FIFO, a directory, a link to nowhere),
// and a signal ends the program: the typed text goes to the first free fallback file as under a lock,
// standard error says what really stands there and where the notes are, and only the next start tells it.
TEST_F(NotizenSichern, SignalWeichtBeiNichtSchreibbarerDateiAus)
{
    const struct
    {
        const char* name;
        int signal;
        void (*lege_an)();
        const char* grund;
        const char* start; // the next start's box
    } faelle[] = {
        {"schreibgeschuetzt", SIGTERM,
         [] {
             lege_an("notizen.txt", "alt");
             fs::permissions("notizen.txt", fs::perms::owner_read | fs::perms::group_read);
         },
         "Die Datei ist schreibgeschützt.",
         "Neuere Notizen als die in \"notizen.txt\" stehen in \"notizen (2).txt\": dorthin ist ein früheres "
         "Speichern ausgewichen. Das Notizfeld zeigt die aus \"notizen.txt\"."},
        {"fifo", SIGHUP, [] { ::mkfifo("notizen.txt", 0644); },
         "An ihrer Stelle steht keine normale Datei, sondern eine FIFO.",
         "Notizen stehen in \"notizen (2).txt\": dorthin ist ein früheres Speichern ausgewichen. Das "
         "Notizfeld ist leer: \"notizen.txt\" kann nicht gelesen werden."},
        {"verzeichnis", SIGINT, [] { fs::create_directory("notizen.txt"); },
         "An ihrer Stelle steht keine normale Datei, sondern ein Verzeichnis.",
         "Notizen stehen in \"notizen (2).txt\": dorthin ist ein früheres Speichern ausgewichen. Das "
         "Notizfeld ist leer: \"notizen.txt\" kann nicht gelesen werden."},
        {"link_ins_leere", SIGTERM, [] { fs::create_symlink("fehlt", "notizen.txt"); },
         "An ihrer Stelle steht keine normale Datei, sondern ein symbolischer Link, dessen Ziel es nicht "
         "gibt.",
         "Notizen stehen in \"notizen (2).txt\": dorthin ist ein früheres Speichern ausgewichen. Das "
         "Notizfeld ist leer: \"notizen.txt\" ist ein symbolischer Link, dessen Ziel es nicht gibt."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        raeume_auf();
        meldungen.clear();
        fall.lege_an();
        const auto art = fs::symlink_status("notizen.txt").type();
        const std::string vorher = art == fs::file_type::regular ? inhalt_von("notizen.txt") : "";
        QTimer::singleShot(0, [&] {
            tippe(*hauptfenster, "getippt");
            ::raise(fall.signal);
        });
        const std::string fehlerausgabe = laufe_bis_zum_signal(fall.signal);
        const std::string zeile = "Die Notizen dieses Fensters stehen in \"notizen (2).txt\". Die Datei "
                                  "\"notizen.txt\" konnte nicht "
                                  "gespeichert werden. " +
                                  std::string(fall.grund) + " Sie bleibt, wie sie war.\n";
        const std::size_t stelle = fehlerausgabe.find(zeile);
        EXPECT_NE(stelle, std::string::npos) << fehlerausgabe;
        EXPECT_EQ(fehlerausgabe.find(zeile, stelle + 1), std::string::npos) << fehlerausgabe;
        // Every sentence checked against the disk: the file as it was, the notes where the line says.
        EXPECT_EQ(fs::symlink_status("notizen.txt").type(), art);
        if (art == fs::file_type::regular) {
            EXPECT_EQ(inhalt_von("notizen.txt"), vorher);
        }
        EXPECT_FALSE(fs::exists("fehlt"));
        EXPECT_EQ(notizentext_von("notizen (2).txt"), notizentext_von("notizen.txt") + "getippt");

        Form1_Zalvano& f = oeffne();
        EXPECT_EQ(meldungen, std::vector<std::string>{fall.start});
        EXPECT_EQ(f.rtb_notizen->GetText(), art == fs::file_type::regular ? "alt" : "");
        loesche_hauptfenster();
        meldungen.clear();
        oeffne(); // told once
        EXPECT_TRUE(meldungen.empty()) << meldungen.front();
        loesche_hauptfenster();
        EXPECT_EQ(notizentext_von("notizen (2).txt"), notizentext_von("notizen.txt") + "getippt");
    }
}

// "Beenden" with the notes beside their read-only file: the close's box says where they are, and a signal
// while it is open ends the program with 128 + the signal, though the close goes on after the box and ends
// the loop itself. The box is real: the signal reaches its own loop.
TEST_F(NotizenSichern, SignalBeiDerMeldungDesBeendensGibtSeinenStatus)
{
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        raeume_auf();
        lege_an("notizen.txt", "alt");
        fs::permissions("notizen.txt", fs::perms::owner_read | fs::perms::group_read);
        WMessageBox::SetAbfang(nullptr);
        std::vector<std::string> boxen;
        // Only so that a box which holds the end fails the test instead of hanging it; gone with the case.
        QObject waechter;
        WMessageBox::SetShownHook([&](WForm* besitzer, const WString& text) {
            boxen.push_back(text);
            QTimer::singleShot(30000, &waechter, [besitzer] {
                ADD_FAILURE() << "the box held the end";
                WMessageBox::CloseAll(besitzer);
            });
            ::raise(signal);
        });
        QTimer::singleShot(0, [] {
            tippe(*hauptfenster, "getippt");
            hauptfenster->menue_beenden->Click();
        });
        testing::internal::CaptureStderr();
        const int code = starte_programm_lauf();
        testing::internal::GetCapturedStderr();
        WMessageBox::SetShownHook(nullptr);
        EXPECT_EQ(code, 128 + signal);
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].rfind("Die Notizen dieses Fensters stehen in \"notizen (2).txt\".", 0), 0u)
            << boxen[0];
        EXPECT_EQ(notizentext_von("notizen (2).txt"), "altgetippt");
        EXPECT_EQ(inhalt_von("notizen.txt"), "alt");
    }
}

// Something that holds no notes put in notizen.txt's place after it was loaded (a FIFO, a directory, a
// device, a socket, a link to nowhere) is no change by another program: the line at a pause and standard
// error at a signal name what stands there, in the same words as when it stood there at the start, and the
// next start says what the notes box shows.
TEST_F(NotizenSichern, ErsetzteDateiNenntWasDortSteht)
{
    const struct
    {
        const char* name;
        bool (*lege_an)(); // false: cannot be made here
        const char* was;
        const char* feld; // the next start, on notizen.txt
    } faelle[] = {
        {"fifo", [] { return ::mkfifo("notizen.txt", 0644) == 0; }, "eine FIFO.",
         "kann nicht gelesen werden."},
        {"verzeichnis", [] { return fs::create_directory("notizen.txt"); }, "ein Verzeichnis.",
         "kann nicht gelesen werden."},
        // A device node of our own (only root may make one): never the system's /dev/null.
        {"geraet", [] { return ::mknod("notizen.txt", S_IFCHR | 0666, makedev(1, 3)) == 0; }, "ein Gerät.",
         "kann nicht gelesen werden."},
        {"socket", [] { return lege_socket_an("notizen.txt"); }, "ein Socket.", "kann nicht gelesen werden."},
        {"link_ins_leere",
         [] {
             fs::create_symlink("fehlt", "notizen.txt");
             return true;
         },
         "ein symbolischer Link, dessen Ziel es nicht gibt.",
         "ist ein symbolischer Link, dessen Ziel es nicht gibt."},
    };
    enum Wann { beim_start, nach_dem_laden };
    enum Weg { pause, signal };
    for (const auto& fall : faelle) {
        raeume_auf();
        if (!fall.lege_an()) continue;
        const auto art = fs::symlink_status("notizen.txt").type();
        for (const Wann wann : {beim_start, nach_dem_laden}) {
            for (const Weg weg : {pause, signal}) {
                SCOPED_TRACE(std::string(fall.name) +
                             (wann == beim_start ? ", beim Start" : ", nach dem Laden") +
                             (weg == pause ? ", Pause" : ", Signal"));
                raeume_auf();
                meldungen.clear();
                if (wann == beim_start)
                    fall.lege_an();
                else
                    lege_an("notizen.txt", "vom Start");
                const std::string vorher = wann == beim_start ? "" : "vom Start";
                const auto ersetze = [&] {
                    if (wann == beim_start) return;
                    fs::remove("notizen.txt");
                    fall.lege_an();
                };
                const std::string grund =
                    "Die Notizen dieses Fensters stehen in \"notizen (2).txt\". Die Datei \"notizen.txt\" "
                    "konnte nicht gespeichert werden. An ihrer Stelle steht keine normale Datei, sondern " +
                    std::string(fall.was) + " Sie bleibt, wie sie war.";
                if (weg == pause) {
                    Form1_Zalvano& f = oeffne();
                    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
                    ersetze();
                    tippe(f, " getippt");
                    pausiere(f);
                    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
                    // Nothing here can mend it: beside it at once, as at the end.
                    EXPECT_EQ(zeile(f), grund);
                    EXPECT_EQ(f.rtb_notizen->GetText(), vorher + " getippt");
                    EXPECT_EQ(notizentext_von("notizen (2).txt"), vorher + " getippt");
                    EXPECT_EQ(fs::symlink_status("notizen.txt").type(), art);
                    testing::internal::CaptureStderr();
                    loesche_hauptfenster();
                    testing::internal::GetCapturedStderr();
                    continue;
                }
                QTimer::singleShot(0, [&] {
                    ersetze();
                    tippe(*hauptfenster, " getippt");
                    ::raise(SIGTERM);
                });
                const std::string fehlerausgabe = laufe_bis_zum_signal(SIGTERM);
                const std::string zeile = grund + "\n";
                const std::size_t stelle = fehlerausgabe.find(zeile);
                EXPECT_NE(stelle, std::string::npos) << fehlerausgabe;
                EXPECT_EQ(fehlerausgabe.find(zeile, stelle + 1), std::string::npos) << fehlerausgabe;
                EXPECT_EQ(fs::symlink_status("notizen.txt").type(), art);
                EXPECT_FALSE(fs::exists(fs::symlink_status("fehlt")));
                EXPECT_EQ(notizentext_von("notizen (2).txt"), vorher + " getippt");

                Form1_Zalvano& f = oeffne();
                EXPECT_EQ(meldungen,
                          std::vector<std::string>{"Notizen stehen in \"notizen (2).txt\": dorthin ist "
                                                   "ein früheres Speichern ausgewichen. Das Notizfeld "
                                                   "ist leer: \"notizen.txt\" " +
                                                   std::string(fall.feld)});
                EXPECT_EQ(f.rtb_notizen->GetText(), "");
                loesche_hauptfenster();
            }
        }
    }
}

// A diversion is told at the next start however notizen.txt was written after it (by the lock holder or the
// other window), and only once; the fallback file keeps the notes.
TEST_F(NotizenSichern, AusweichenWirdBeimNaechstenStartEinmalGenannt)
{
    enum Grund { sperre, fremd_geaendert };
    for (const Grund grund : {sperre, fremd_geaendert}) {
        SCOPED_TRACE(grund);
        raeume_auf();
        meldungen.clear();
        lege_an("notizen.txt", "vom Start");
        Form1_Zalvano& f = oeffne();
        {
            std::optional<FremdeVerzeichnissperre> anderer;
            if (grund == sperre) {
                ASSERT_TRUE(anderer.emplace().gehalten());
            } else {
                ASSERT_TRUE(lege_notizen_an("notizen.txt", "vom anderen Fenster"));
            }
            tippe(f, " getippt");
            pausiere(f);
        }
        ASSERT_NE(zeile(f).find("\"notizen (2).txt\""), std::string::npos) << zeile(f);
        testing::internal::CaptureStderr();
        loesche_hauptfenster();
        testing::internal::GetCapturedStderr();
        ASSERT_EQ(notizentext_von("notizen (2).txt"), "vom Start getippt");
        // Afterwards notizen.txt is written again: the fallback file is the older one now.
        ASSERT_TRUE(lege_notizen_an("notizen.txt", "danach geschrieben"));
        fs::last_write_time("notizen (2).txt", fs::last_write_time("notizen.txt") - std::chrono::seconds(60));

        meldungen.clear();
        Form1_Zalvano& g = oeffne();
        EXPECT_EQ(g.rtb_notizen->GetText(), "danach geschrieben");
        EXPECT_EQ(meldungen, std::vector<std::string>{
                                 "Notizen, die nicht in \"notizen.txt\" gespeichert wurden, stehen in "
                                 "\"notizen (2).txt\": dorthin ist ein früheres Speichern ausgewichen. "
                                 "\"notizen.txt\" wurde danach noch geändert. Das Notizfeld zeigt die aus "
                                 "\"notizen.txt\"."});
        loesche_hauptfenster();
        meldungen.clear();
        oeffne();
        EXPECT_TRUE(meldungen.empty()) << meldungen.front();
        loesche_hauptfenster();
        EXPECT_EQ(notizentext_von("notizen (2).txt"), "vom Start getippt");
        EXPECT_EQ(notizentext_von("notizen.txt"), "danach geschrieben");
    }
}

// A copy the user made of notizen.txt, newer but with the same notes, holds nothing the box does not show:
// no start calls it a diversion.
TEST_F(NotizenSichern, GleicheKopieIstKeinAusweichen)
{
    lege_an("notizen.txt", "{\\rtf1\\ansi Notizen}");
    fs::last_write_time("notizen.txt", fs::last_write_time("notizen.txt") - std::chrono::seconds(60));
    fs::copy_file("notizen.txt", "notizen (2).txt");
    for (int start = 0; start < 2; ++start) {
        oeffne();
        EXPECT_TRUE(meldungen.empty()) << meldungen.front();
        loesche_hauptfenster();
    }
    EXPECT_EQ(inhalt_von("notizen (2).txt"), "{\\rtf1\\ansi Notizen}");
}

// A "notizen (2).txt" of the user's own (a second download, a list), newer than notizen.txt, with other text
// and without the program's mark: no start calls it a diversion, and both files stay as they are.
TEST_F(NotizenSichern, EigeneNummerierteDateiIstKeinAusweichen)
{
    const struct
    {
        const char* name;
        const char* notizen; // notizen.txt, if there is one
        const char* eigene;
    } faelle[] = {
        {"rtf_neben_notizen", "Start", "{\\rtf1\\ansi Einkaufsliste\\par Milch}"},
        {"klartext_neben_notizen", "Start", "zweiter Download\n"},
        {"ohne_notizen", nullptr, "{\\rtf1\\ansi Einkaufsliste}\r\n"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        raeume_auf();
        meldungen.clear();
        if (fall.notizen) {
            lege_an("notizen.txt", fall.notizen);
            fs::last_write_time("notizen.txt", fs::last_write_time("notizen.txt") - std::chrono::seconds(60));
        }
        lege_an("notizen (2).txt", fall.eigene);
        for (int start = 0; start < 2; ++start) {
            Form1_Zalvano& f = oeffne();
            EXPECT_TRUE(meldungen.empty()) << meldungen.front();
            EXPECT_EQ(f.rtb_notizen->GetText(), fall.notizen ? fall.notizen : "");
            loesche_hauptfenster();
        }
        EXPECT_EQ(inhalt_von("notizen (2).txt"), fall.eigene);
        if (fall.notizen) {
            EXPECT_EQ(inhalt_von("notizen.txt"), fall.notizen);
        }
    }
}

// The same notes under a new inode or time (a sync tool's copy, then a rename; a touch) are no change by
// another program: the save writes notizen.txt, quietly, as ever.
TEST_F(NotizenSichern, GleicherInhaltUnterNeuemKnotenIstKeineAenderung)
{
    const auto kopiere_und_benenne_um = [](bool zeit_behalten) {
        fs::copy_file("notizen.txt", "kopie");
        if (zeit_behalten) fs::last_write_time("kopie", fs::last_write_time("notizen.txt"));
        fs::rename("kopie", "notizen.txt");
    };
    const struct
    {
        const char* name;
        bool erst_speichern; // the window has saved once before the copy
        std::function<void()> ersetze;
    } faelle[] = {
        {"cp_p_mv", false, [&] { kopiere_und_benenne_um(true); }},
        {"cp_p_mv_nach_speichern", true, [&] { kopiere_und_benenne_um(true); }},
        {"cp_mv", false, [&] { kopiere_und_benenne_um(false); }},
        {"touch", true,
         [] {
             fs::last_write_time("notizen.txt", fs::last_write_time("notizen.txt") + std::chrono::seconds(5));
         }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        raeume_auf();
        meldungen.clear();
        lege_an("notizen.txt", "vom Start");
        Form1_Zalvano& f = oeffne();
        std::string erwartet = "vom Start";
        if (fall.erst_speichern) {
            tippe(f, " eins");
            pausiere(f);
            erwartet += " eins";
        }
        fall.ersetze();
        tippe(f, " zwei");
        pausiere(f);
        EXPECT_TRUE(meldungen.empty()) << meldungen.front();
        EXPECT_EQ(notizentext_von("notizen.txt"), erwartet + " zwei");
        EXPECT_FALSE(fs::exists("notizen (2).txt"));
        loesche_hauptfenster();
    }
}

// A file removed while the window is open leaves nothing to keep: the next save writes it anew under its
// name, with nothing to tell; notizen.txt itself, or the fallback file the notes already went to.
TEST_F(NotizenSichern, EntfernteDateiEntstehtNeuUnterIhremNamen)
{
    enum Fall { notizen, ausweichdatei };
    for (const Fall fall : {notizen, ausweichdatei}) {
        SCOPED_TRACE(fall);
        raeume_auf();
        meldungen.clear();
        lege_an("notizen.txt", "vom Start");
        Form1_Zalvano& f = oeffne();
        if (fall == ausweichdatei) {
            const FremdeVerzeichnissperre anderer;
            ASSERT_TRUE(anderer.gehalten());
            tippe(f, " eins");
            pausiere(f);
            ASSERT_NE(zeile(f), "");
            ASSERT_TRUE(fs::remove("notizen (2).txt"));
        } else {
            tippe(f, " eins");
            ASSERT_TRUE(fs::remove("notizen.txt"));
        }
        tippe(f, " zwei");
        pausiere(f);
        EXPECT_EQ(zeile(f),
                  fall == notizen ? "" : "Die Notizen dieses Fensters stehen in \"notizen (2).txt\".");
        EXPECT_TRUE(meldungen.empty()) << meldungen.front();
        if (fall == notizen) {
            EXPECT_EQ(notizentext_von("notizen.txt"), "vom Start eins zwei");
            EXPECT_FALSE(fs::exists("notizen (2).txt"));
        } else {
            EXPECT_EQ(inhalt_von("notizen.txt"), "vom Start");
            EXPECT_EQ(notizentext_von("notizen (2).txt"), "vom Start eins zwei");
            EXPECT_FALSE(fs::exists("notizen (3).txt"));
        }
        loesche_hauptfenster();
    }
}

// The start's box about a fallback file says what the notes box really shows when notizen.txt is missing or
// cannot be read.
TEST_F(NotizenSichern, StartSagtWasDasNotizfeldZeigt)
{
    const std::string unlesbar = "Die Notizen in \"notizen.txt\" können nicht gelesen werden. Das Leserecht "
                                 "fehlt. Die Datei bleibt, wie sie ist; was Sie in die Notizen schreiben, "
                                 "wird in \"notizen (3).txt\" gespeichert.";
    const struct
    {
        const char* name;
        void (*danach)();
        std::vector<std::string> start;
    } faelle[] = {
        {"fehlt",
         [] { fs::remove("notizen.txt"); },
         {"Notizen stehen in \"notizen (2).txt\": dorthin ist ein früheres Speichern ausgewichen. Das "
          "Notizfeld ist leer: \"notizen.txt\" gibt es nicht."}},
        {"unlesbar",
         [] { fs::permissions("notizen.txt", fs::perms::owner_write); },
         {unlesbar, "Notizen stehen in \"notizen (2).txt\": dorthin ist ein früheres Speichern ausgewichen. "
                    "Das Notizfeld ist leer: \"notizen.txt\" kann nicht gelesen werden."}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        raeume_auf();
        meldungen.clear();
        lege_an("notizen.txt", "alt");
        {
            Notizenablage ablage;
            ablage.lade();
            const FremdeVerzeichnissperre anderer;
            ASSERT_TRUE(anderer.gehalten());
            ASSERT_EQ(ablage.speichere("ausgewichen"), Notizenablage::Ergebnis::ausgewichen);
        }
        fall.danach();
        Form1_Zalvano* f = nullptr;
        {
            const OhneRechteUmgehung ohne_root;
            f = &oeffne();
        }
        EXPECT_EQ(meldungen, fall.start);
        EXPECT_EQ(f->rtb_notizen->GetText(), "");
        loesche_hauptfenster();
    }
}

// A save that moved aside and then failed says why it went to the fallback file, not only that it failed
// there.
TEST_F(NotizenSichern, MisslungenesAusweichenSagtWarum)
{
    const struct
    {
        const char* name;
        bool sperre;
        const char* warum;
    } faelle[] = {
        {"sperre", true,
         "Die Notizen in \"notizen.txt\" bleiben, wie sie sind: ein anderes Programm speichert gerade in "
         "ihrem "
         "Verzeichnis (es hält dessen Sperre länger als eine halbe Sekunde)."},
        {"fremd_geaendert", false,
         "Die Notizen in \"notizen.txt\" wurden seit dem Laden außerhalb dieses Fensters geändert und "
         "bleiben, "
         "wie sie sind."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        raeume_auf();
        meldungen.clear();
        lege_an("notizen.txt", "vom Start");
        Form1_Zalvano& f = oeffne();
        if (!fall.sperre) {
            ASSERT_TRUE(lege_notizen_an("notizen.txt", "vom anderen Fenster"));
        }
        const std::string alt = inhalt_von("notizen.txt");
        tippe(f, zu_gross_fuer_die_grenze);
        {
            std::optional<FremdeVerzeichnissperre> anderer;
            if (fall.sperre) {
                ASSERT_TRUE(anderer.emplace().gehalten());
            }
            const Dateigroessengrenze grenze(4096);
            pausiere(f);
        }
        EXPECT_TRUE(meldungen.empty()) << meldungen.front();
        EXPECT_EQ(zeile(f).rfind(
                      "Die Notizen dieses Fensters wurden nicht gespeichert. " + std::string(fall.warum) +
                          " Die Datei \"notizen (2).txt\" konnte nicht gespeichert werden. Die Datei "
                          "wäre größer als die erlaubte Dateigröße. Es wurde nichts geschrieben.",
                      0),
                  0u)
            << zeile(f);
        EXPECT_EQ(inhalt_von("notizen.txt"), alt);
        EXPECT_FALSE(fs::exists("notizen (2).txt"));
        loesche_hauptfenster();
    }
}

} // namespace

namespace {

// The message after a save in another working directory: one the program made anew, or one it found at the
// path; after the folder sentence why the notes moved aside, if they did, and where they are.
std::string meldung_anderes_verzeichnis(const fs::path& verzeichnis, bool angelegt,
                                        const char* ziel = "notizen.txt", const std::string& grund = "")
{
    return "Die Notizen dieses Fensters stehen in \"" + (verzeichnis / ziel).string() +
           "\". Das Verzeichnis \"" + verzeichnis.string() + "\", in dem das Programm arbeitet, " +
           (angelegt
                ? "bestand nicht mehr und wurde neu angelegt."
                : "wurde seit dem Start durch ein anderes ersetzt; das Programm arbeitet nun in diesem.") +
           (grund.empty() ? "" : " " + grund);
}

std::string meldung_neues_verzeichnis(const fs::path& verzeichnis)
{
    return meldung_anderes_verzeichnis(verzeichnis, true);
}

// Whether the process works in that directory; false, not an exception, where its own was removed.
bool arbeitet_in(const fs::path& verzeichnis)
{
    struct stat hier
    {
    }, dort{};
    return ::stat(".", &hier) == 0 && ::stat(verzeichnis.c_str(), &dort) == 0 && hier.st_dev == dort.st_dev &&
           hier.st_ino == dort.st_ino;
}

const std::string nicht_geladen =
    "Was darin unter \"notizen.txt\" steht, hat dieses Fenster nicht geladen; es bleibt, wie es ist.";

// The working directory removed and its path taken by something the program does not use (a file, a link to
// a folder, another user's folder, nothing where not even the folder above is left): at a pause, at the close
// and at a signal the notes go to the last-resort folder, and the line, the box or standard error says what
// stands at the path and names the file; nothing at the path is touched. Once a folder of the user's stands
// there again, the next save goes into it.
TEST_F(NotizenSichern, UnbrauchbaresArbeitsverzeichnisGibtDieNotizenDerZuflucht)
{
    const fs::path hier = fs::current_path();
    const fs::path zuflucht = fs::path(std::getenv("XDG_DATA_HOME")) / "zalvano";
    const auto an_der_stelle = [](const fs::path& ordner, const std::string& was) {
        return "An der Stelle des Verzeichnisses \"" + ordner.string() +
               "\", in dem das Programm arbeitet, steht jetzt " + was + ".";
    };
    const struct
    {
        const char* name;
        const char* ordner; // the working directory, under hier
        const char* entfernt;
        std::function<bool(const fs::path&)> belege; // false: cannot be set up here
        std::string satz;
    } faelle[] = {
        {"datei", "ordner", "ordner",
         [](const fs::path& p) {
             lege_an(p, "eine Datei");
             return true;
         },
         an_der_stelle(hier / "ordner", "eine Datei; das Programm benutzt sie nicht")},
        {"link_auf_ein_verzeichnis", "ordner", "ordner",
         [&](const fs::path& p) {
             fs::create_directory(hier / "anderswo");
             fs::create_directory_symlink(hier / "anderswo", p);
             return true;
         },
         an_der_stelle(hier / "ordner", "ein symbolischer Link; das Programm folgt ihm nicht")},
        {"verzeichnis_eines_anderen", "ordner", "ordner",
         [](const fs::path& p) { return fs::create_directory(p) && ::chown(p.c_str(), 65534, 65534) == 0; },
         an_der_stelle(hier / "ordner",
                       "ein Verzeichnis eines anderen Benutzers; das Programm benutzt es nicht")},
        {"nichts", "oben/ordner", "oben", [](const fs::path&) { return true; },
         "Das Verzeichnis \"" + (hier / "oben" / "ordner").string() +
             "\", in dem das Programm arbeitet, besteht nicht mehr und ließ sich nicht neu anlegen. Auch das "
             "Verzeichnis darüber besteht nicht mehr."},
    };
    enum Weg { pause, schliessen, signal };
    for (const auto& fall : faelle) {
        for (const Weg weg : {pause, schliessen, signal}) {
            SCOPED_TRACE(std::string(fall.name) + (weg == pause        ? ", Pause"
                                                   : weg == schliessen ? ", Schließen"
                                                                       : ", Signal"));
            fs::current_path(hier);
            raeume_auf();
            fs::remove_all(zuflucht);
            meldungen.clear();
            const fs::path ordner = hier / fall.ordner;
            fs::create_directories(ordner);
            fs::current_path(ordner);
            lege_an("notizen.txt", "vom Start");
            const std::string erwartet = "Die Notizen dieses Fensters stehen in \"" +
                                         (zuflucht / "notizen.txt").string() + "\". " + fall.satz;
            bool eingerichtet = true;
            std::string angezeigt, fehlerausgabe;
            if (weg == signal) {
                QTimer::singleShot(0, [&] {
                    fs::remove_all(hier / fall.entfernt);
                    eingerichtet = fall.belege(hier / fall.entfernt);
                    tippe(*hauptfenster, " getippt");
                    ::raise(SIGTERM);
                });
                testing::internal::CaptureStderr();
                EXPECT_EQ(starte_programm_lauf(), 128 + SIGTERM);
                fehlerausgabe = testing::internal::GetCapturedStderr();
                if (!eingerichtet) break; // only root gives a directory away
                EXPECT_NE(fehlerausgabe.find(erwartet + "\n"), std::string::npos) << fehlerausgabe;
                EXPECT_TRUE(meldungen.empty()) << meldungen.front();
            } else {
                Form1_Zalvano& f = oeffne();
                fs::remove_all(hier / fall.entfernt);
                if (!fall.belege(hier / fall.entfernt)) break;
                tippe(f, " getippt");
                if (weg == pause) {
                    pausiere(f);
                    EXPECT_EQ(zeile(f), erwartet);
                    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
                } else {
                    schliesse(f);
                    EXPECT_FALSE(f.IsValid());
                    EXPECT_EQ(meldungen, std::vector<std::string>{erwartet});
                }
            }
            EXPECT_EQ(notizentext_von(zuflucht / "notizen.txt"), "vom Start getippt");
            EXPECT_EQ(lies_ausweichvermerk(inhalt_von(zuflucht / "notizen.txt"), "notizen.txt"),
                      Ausweichvermerk::ungesehen);
            if (fall.name == std::string("datei")) {
                EXPECT_EQ(inhalt_von(ordner), "eine Datei");
            }
            if (fall.name == std::string("link_auf_ein_verzeichnis")) {
                EXPECT_TRUE(namen_in(hier / "anderswo").empty());
            }
            if (weg != pause) continue;
            // The cause removed: the next pause saves in the folder the user put back.
            Form1_Zalvano& f = *hauptfenster;
            fs::remove_all(hier / fall.entfernt);
            fs::create_directories(ordner);
            tippe(f, " wieder");
            pausiere(f);
            EXPECT_EQ(zeile(f), meldung_anderes_verzeichnis(ordner, false));
            EXPECT_EQ(notizentext_von(ordner / "notizen.txt"), "vom Start getippt wieder");
            loesche_hauptfenster();
        }
    }
    fs::current_path(hier);
}

// A history entry begun before the working directory was replaced goes into the new directory's
// zalv_log.log whole (name and group with option and inputs), never as a fragment; and a new entry after the
// next replacement goes into the directory that then stands at the path, not the old one.
TEST_F(NotizenSichern, VerlaufseintragImErsetztenVerzeichnisGanz)
{
    const fs::path hier = fs::current_path();
    const fs::path ordner = hier / "ordner";
    const std::string prozent = "Kaufmännisches Rechnen - Prozentrechnung";
    fs::create_directory(ordner);
    fs::current_path(ordner);
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, prozent));
    t.tippe(1, "200");
    fs::remove_all(ordner);
    fs::create_directory(ordner);
    t.tippe(2, "12,5");
    EXPECT_EQ(zaehle_verlaufseintraege(ordner / "zalv_log.log"), 1) << inhalt_von(ordner / "zalv_log.log");
    const Verlaufseintrag e = lese_verlaufseintrag(1, ordner / "zalv_log.log");
    EXPECT_EQ(e.name, prozent);
    EXPECT_EQ(e.gruppe, 1);
    EXPECT_EQ(e.parameter[0], "200");
    EXPECT_EQ(e.parameter[1], "12,5");

    fs::remove_all(ordner);
    fs::create_directory(ordner);
    t.fenster().lege_verlaufseintrag_an();
    t.warte();
    EXPECT_EQ(lese_verlaufseintrag(1, ordner / "zalv_log.log").name, prozent)
        << inhalt_von(ordner / "zalv_log.log");
    fs::current_path(hier);
}

} // namespace

// The working directory removed while the window is open, then a signal: the directory is created anew at
// the path it had at the start, the typed notes go into it, and standard error says where, also when the
// signal comes after the pause's save said it in the line. Only that one directory: where its parent is gone
// too, nothing is created (UnbrauchbaresArbeitsverzeichnisGibtDieNotizenDerZuflucht).
TEST_F(NotizenSichern, SignalLegtEntferntesArbeitsverzeichnisNeuAn)
{
    const fs::path hier = fs::current_path();
    const struct
    {
        const char* name;
        int signal;
        fs::path arbeitsverzeichnis, entfernt;
        bool mit_notizen; // notizen.txt there at the start
        bool pause_davor; // the pause's save comes first
    } faelle[] = {
        {"entfernt", SIGTERM, hier / "ordner", hier / "ordner", false, false},
        {"mit_notizen_entfernt", SIGHUP, hier / "ordner", hier / "ordner", true, false},
        {"nach_der_pause", SIGINT, hier / "ordner", hier / "ordner", true, true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fs::current_path(hier);
        raeume_auf();
        meldungen.clear();
        fs::create_directories(fall.arbeitsverzeichnis);
        fs::current_path(fall.arbeitsverzeichnis);
        if (fall.mit_notizen) lege_an("notizen.txt", "vom Start");
        std::string nach_der_pause;
        QTimer::singleShot(0, [&] {
            fs::remove_all(fall.entfernt);
            tippe(*hauptfenster, " getippt");
            ::raise(fall.signal);
            if (fall.pause_davor) pausiere(*hauptfenster);
            nach_der_pause = hauptfenster->text_der_speicherzeile();
        });
        const std::string fehlerausgabe = laufe_bis_zum_signal(fall.signal);
        const std::string zeile = meldung_neues_verzeichnis(fall.arbeitsverzeichnis);
        EXPECT_EQ(nach_der_pause, fall.pause_davor ? zeile : "");
        // After the pause the end has nothing to save: it says where the notes are now.
        const std::string am_ende = fall.pause_davor
                                        ? "Die Notizen dieses Fensters stehen in \"" +
                                              (fall.arbeitsverzeichnis / "notizen.txt").string() + "\"."
                                        : zeile;
        const std::size_t stelle = fehlerausgabe.find(am_ende + "\n");
        EXPECT_NE(stelle, std::string::npos) << fehlerausgabe;
        EXPECT_EQ(fehlerausgabe.find(am_ende, stelle + 1), std::string::npos) << fehlerausgabe;
        // The process works in the new directory: later files go there too.
        EXPECT_TRUE(fs::equivalent(fs::current_path(), fall.arbeitsverzeichnis));
        EXPECT_EQ(namen_in(fall.arbeitsverzeichnis), std::vector<std::string>{"notizen.txt"});
        EXPECT_EQ(notizentext_von(fall.arbeitsverzeichnis / "notizen.txt"),
                  fall.mit_notizen ? "vom Start getippt" : " getippt");
        fs::current_path(hier);
    }
}

// The same at a pause in typing, told in the line, and at the close, told in a box; after a pause the next
// one saves there again with nothing to tell.
TEST_F(NotizenSichern, PauseUndSchliessenLegenEntferntesArbeitsverzeichnisNeuAn)
{
    const fs::path hier = fs::current_path();
    const fs::path ordner = hier / "ordner";
    for (const bool schliessen : {false, true}) {
        SCOPED_TRACE(schliessen ? "schliessen" : "pause");
        fs::current_path(hier);
        raeume_auf();
        meldungen.clear();
        fs::create_directory(ordner);
        fs::current_path(ordner);
        lege_an("notizen.txt", "vom Start");
        Form1_Zalvano& f = oeffne();
        fs::remove_all(ordner);
        tippe(f, " eins");
        if (schliessen) {
            schliesse(f);
            EXPECT_EQ(meldungen, std::vector<std::string>{meldung_neues_verzeichnis(ordner)});
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !zeile(f).empty(); }, 30000));
            EXPECT_EQ(zeile(f), meldung_neues_verzeichnis(ordner));
            EXPECT_TRUE(meldungen.empty()) << meldungen.front();
        }
        EXPECT_EQ(notizentext_von(ordner / "notizen.txt"), "vom Start eins");
        EXPECT_TRUE(fs::equivalent(fs::current_path(), ordner));
        if (schliessen) {
            EXPECT_FALSE(f.IsValid());
        } else {
            tippe(f, " zwei");
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return notizentext_von(ordner / "notizen.txt") == "vom Start eins zwei"; }, 30000));
            // Written; the line is the save's result, which comes after it.
            f.warte_auf_hintergrund();
            EXPECT_EQ(zeile(f), "");
        }
        EXPECT_EQ(namen_in(ordner), std::vector<std::string>{"notizen.txt"});
        loesche_hauptfenster();
    }
    fs::current_path(hier);
}

// The working directory removed or moved away while the window is open, and another directory made at its
// path by someone else; then a signal: the typed notes go into the directory that now stands there, beside
// what it holds (a fallback file with the mark, as under the lock), and standard error says which directory
// and where the notes are. (A directory there that is not the user's is not entered:
// UnbrauchbaresArbeitsverzeichnisGibtDieNotizenDerZuflucht.)
TEST_F(NotizenSichern, SignalSpeichertImErsetztenArbeitsverzeichnis)
{
    const fs::path hier = fs::current_path();
    const fs::path ordner = hier / "ordner", verschoben = hier / "ordner.alt";
    const struct
    {
        const char* name;
        std::function<bool()> ersetze; // false: cannot be set up here
        const char* ziel;              // where the notes go
        std::string grund;
    } faelle[] = {
        {"entfernt_und_neu", [&] { return fs::remove_all(ordner) > 0 && fs::create_directory(ordner); },
         "notizen.txt", ""},
        {"verschoben_und_neu",
         [&] {
             fs::rename(ordner, verschoben);
             return fs::create_directory(ordner);
         },
         "notizen.txt", ""},
        {"mit_anderen_notizen",
         [&] {
             fs::remove_all(ordner);
             fs::create_directory(ordner);
             lege_an(ordner / "notizen.txt", "von anderswo");
             return true;
         },
         "notizen (2).txt", nicht_geladen},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fs::current_path(hier);
        raeume_auf();
        meldungen.clear();
        fs::create_directory(ordner);
        fs::current_path(ordner);
        lege_an("notizen.txt", "vom Start");
        bool eingerichtet = true;
        QTimer::singleShot(0, [&] {
            eingerichtet = fall.ersetze();
            tippe(*hauptfenster, " getippt");
            ::raise(SIGTERM);
        });
        testing::internal::CaptureStderr();
        const int code = starte_programm_lauf();
        const std::string fehlerausgabe = testing::internal::GetCapturedStderr();
        if (!eingerichtet) continue; // only root gives a directory away
        EXPECT_EQ(code, 128 + SIGTERM);
        EXPECT_TRUE(meldungen.empty()) << meldungen.front();
        const std::string zeile = meldung_anderes_verzeichnis(ordner, false, fall.ziel, fall.grund);
        const std::size_t stelle = fehlerausgabe.find(zeile + "\n");
        EXPECT_NE(stelle, std::string::npos) << fehlerausgabe;
        EXPECT_EQ(fehlerausgabe.find(zeile, stelle + 1), std::string::npos) << fehlerausgabe;
        EXPECT_TRUE(arbeitet_in(ordner));
        const std::string notizen = inhalt_von(ordner / fall.ziel);
        EXPECT_EQ(notizentext_von(ordner / fall.ziel), "vom Start getippt");
        if (std::string(fall.ziel) == "notizen.txt") {
            EXPECT_EQ(namen_in(ordner), std::vector<std::string>{"notizen.txt"});
            EXPECT_EQ(lies_ausweichvermerk(notizen, fall.ziel), Ausweichvermerk::keiner);
        } else {
            EXPECT_EQ(namen_in(ordner), (std::vector<std::string>{"notizen (2).txt", "notizen.txt"}));
            EXPECT_EQ(inhalt_von(ordner / "notizen.txt"), "von anderswo");
            EXPECT_EQ(lies_ausweichvermerk(notizen, fall.ziel), Ausweichvermerk::ungesehen);
        }
        if (fs::exists(verschoben)) {
            EXPECT_EQ(inhalt_von(verschoben / "notizen.txt"), "vom Start");
        }
    }
    fs::current_path(hier);
}

// Two windows, each in its own process, in one working directory that is removed: the first to save makes it
// anew with its notes in "notizen.txt"; the second's go beside them, into its own fallback file with the
// mark, and each says where. Neither text is lost. The second window is this test program started anew (a
// fork would take over Qt's state without its threads), which then plays only its part of this test.
TEST_F(NotizenSichern, ZweiProzesseImEntferntenArbeitsverzeichnis)
{
    constexpr int bereit_fd = 200, los_fd = 201; // the pipe ends in the second window's process
    if (const char* beim_ersten = std::getenv("ZV_ZWEITES_FENSTER")) {
        // Loads its notes, waits until the first has saved in the directory made anew, types, and a signal
        // ends it.
        fs::current_path(fs::path(beim_ersten) / "ordner");
        QTimer::singleShot(0, [] {
            char zeichen = 1;
            if (::write(bereit_fd, &zeichen, 1) != 1 || ::read(los_fd, &zeichen, 1) != 1) return;
            tippe(*hauptfenster, " vom zweiten");
            ::raise(SIGTERM);
        });
        EXPECT_EQ(starte_programm_lauf(), 128 + SIGTERM);
        return;
    }
    const fs::path hier = fs::current_path();
    const fs::path ordner = hier / "ordner", ausgabe = hier / "zweites.txt";
    fs::create_directory(ordner);
    fs::current_path(ordner);
    lege_an("notizen.txt", "vom Start");

    int bereit[2], los[2];
    ASSERT_EQ(::pipe2(bereit, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(los, O_CLOEXEC), 0);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, bereit[1], bereit_fd);
    posix_spawn_file_actions_adddup2(&aktionen, los[0], los_fd);
    posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, ausgabe.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&aktionen, STDOUT_FILENO, STDERR_FILENO);
    std::string filter = "--gtest_filter=NotizenSichern.ZweiProzesseImEntferntenArbeitsverzeichnis",
                rolle = "ZV_ZWEITES_FENSTER=" + hier.string();
    char programm[] = "/proc/self/exe";
    char* argumente[] = {programm, filter.data(), nullptr};
    std::vector<char*> umgebung{rolle.data()};
    for (char** e = environ; *e; ++e)
        umgebung.push_back(*e);
    umgebung.push_back(nullptr);
    pid_t zweites = 0;
    const int gestartet = ::posix_spawn(&zweites, programm, &aktionen, nullptr, argumente, umgebung.data());
    posix_spawn_file_actions_destroy(&aktionen);
    ::close(bereit[1]);
    ::close(los[0]);
    ASSERT_EQ(gestartet, 0);

    Form1_Zalvano& f = oeffne();
    char zeichen = 0;
    const bool geladen = ::read(bereit[0], &zeichen, 1) == 1; // its notes are loaded
    if (geladen) {
        fs::remove_all(ordner);
        tippe(f, " vom ersten");
        pausiere(f);
    }
    EXPECT_EQ(::write(los[1], &zeichen, 1), 1);
    ::close(bereit[0]);
    ::close(los[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(zweites, &status, 0), zweites);
    const std::string fehlerausgabe = inhalt_von(ausgabe);
    ASSERT_TRUE(geladen) << fehlerausgabe;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << fehlerausgabe;

    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
    EXPECT_EQ(zeile(f), meldung_neues_verzeichnis(ordner));
    const std::string zeile = meldung_anderes_verzeichnis(ordner, false, "notizen (2).txt", nicht_geladen);
    const std::size_t stelle = fehlerausgabe.find(zeile + "\n");
    EXPECT_NE(stelle, std::string::npos) << fehlerausgabe;
    EXPECT_EQ(fehlerausgabe.find(zeile, stelle + 1), std::string::npos) << fehlerausgabe;
    EXPECT_EQ(namen_in(ordner), (std::vector<std::string>{"notizen (2).txt", "notizen.txt"}));
    EXPECT_EQ(notizentext_von(ordner / "notizen.txt"), "vom Start vom ersten");
    EXPECT_EQ(notizentext_von(ordner / "notizen (2).txt"), "vom Start vom zweiten");
    EXPECT_EQ(lies_ausweichvermerk(inhalt_von(ordner / "notizen (2).txt"), "notizen (2).txt"),
              Ausweichvermerk::ungesehen);
    fs::current_path(hier);
}

// The working directory made anew keeps the rights and the group it had, not what the umask and the
// process's own group would give.
TEST_F(NotizenSichern, NeuAngelegtesArbeitsverzeichnisBehaeltRechteUndGruppe)
{
    const fs::path hier = fs::current_path();
    const fs::path ordner = hier / "ordner";
    // Another group than the process's own where it may give one (root), else its own.
    const gid_t gruppe = ::geteuid() == 0 ? ::getegid() + 100 : ::getegid();
    const mode_t vorher = ::umask(077);
    for (const mode_t rechte : {0750, 0755, 0711}) {
        SCOPED_TRACE(rechte);
        fs::current_path(hier);
        raeume_auf();
        meldungen.clear();
        fs::create_directory(ordner);
        ASSERT_EQ(::chmod(ordner.c_str(), rechte), 0);
        ASSERT_EQ(::chown(ordner.c_str(), static_cast<uid_t>(-1), gruppe), 0);
        fs::current_path(ordner);
        Form1_Zalvano& f = oeffne();
        fs::remove_all(ordner);
        tippe(f, "Notiz");
        pausiere(f);
        EXPECT_EQ(zeile(f), meldung_neues_verzeichnis(ordner));
        struct stat info
        {
        };
        ASSERT_EQ(::stat(ordner.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, rechte);
        EXPECT_EQ(info.st_gid, gruppe);
        EXPECT_EQ(notizentext_von(ordner / "notizen.txt"), "Notiz");
        loesche_hauptfenster();
    }
    ::umask(vorher);
    fs::current_path(hier);
}

// History and settings follow the notes into the directory at the start path, the one the program made anew
// as the one someone else made there: a formula computes with the decimals of the zalv.ini in it, its entry
// goes into the zalv_log.log there, and OK in the options window writes that zalv.ini.
TEST_F(NotizenSichern, VerlaufUndEinstellungenImNeuenArbeitsverzeichnis)
{
    const fs::path hier = fs::current_path();
    const fs::path ordner = hier / "ordner";
    for (const bool angelegt : {true, false}) {
        SCOPED_TRACE(angelegt ? "neu_angelegt" : "ersetzt");
        fs::current_path(hier);
        raeume_auf();
        meldungen.clear();
        fs::create_directory(ordner);
        fs::current_path(ordner);
        Treiber t;
        WMessageBox::SetAbfang(
            [this](const WString& text, const WString&, WMessageBoxIcon) { meldungen.push_back(text); });
        ASSERT_TRUE(t.oeffne(1, "Kaufmännisches Rechnen - Prozentrechnung"));
        fs::remove_all(ordner);
        if (angelegt) {
            tippe(t.fenster(), "Notiz");
            pausiere(t.fenster());
        } else {
            fs::create_directory(ordner);
        }
        lege_an(ordner / "zalv.ini", "[KOMMA]\r\nergebnis=4\r\nparameter=3\r\n");
        t.tippe(1, "200");
        t.tippe(2, "12,5");
        EXPECT_EQ(t.ergebnis(), "25,0000");
        EXPECT_NE(inhalt_von(ordner / "zalv_log.log").find("Parameter2=12,5"), std::string::npos)
            << inhalt_von(ordner / "zalv_log.log");

        t.fenster().zeige_optionen(nullptr, nullptr);
        QCoreApplication::processEvents();
        ASSERT_TRUE(t.fenster().fenster_optionen->IsValid());
        Form2_ZVoptionen& o = *t.fenster().fenster_optionen;
        EXPECT_EQ(o.textb_nachkomma_ergebnis->GetText(), "4");
        QTest::mouseClick(qwidget(*o.cb_ok), Qt::LeftButton);
        t.warte();
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_FALSE(o.IsValid());
        EXPECT_EQ(
            inhalt_von(ordner / "zalv.ini").rfind("[KOMMA]\r\nergebnis=4\r\nparameter=3\r\n\r\n[SOUND]", 0),
            0u)
            << inhalt_von(ordner / "zalv.ini");
        EXPECT_TRUE(meldungen.empty()) << meldungen.front();
        EXPECT_EQ(zeile(t.fenster()), angelegt ? meldung_neues_verzeichnis(ordner) : "");
        EXPECT_TRUE(arbeitet_in(ordner));
    }
    fs::current_path(hier);
}
