// Where the notes of the window are kept now, said where the user looks: the line at every pause while they
// are not in their own file, the box at closing, standard error at the end, the next start in the folder
// they came from; and the last-resort folder keeps what earlier sessions left there.
#include "app/anwendung.h"
#include "app/form1_zalvano.h"
#include "files/notizen.h"
#include "tests/app/notizenorte.h"
#include "tests/app/notizensaetze.h"
#include "tests/gemeinsam/notizentext.h"
#include "tests/gemeinsam/systemgrenzen.h"
#include "tests/gemeinsam/umgebung.h"
#include "wclass/qt/wfenster_qt.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
// While set, no private folder can be made in the temporary folder, as when it is full.
bool temporaerer_ordner_voll = false;

// Fills the temporary folder for as long as it lives: an assertion that ends the test leaves it free for the
// next.
class VollerTemporaererOrdner
{
  public:
    VollerTemporaererOrdner() { temporaerer_ordner_voll = true; }
    ~VollerTemporaererOrdner() { temporaerer_ordner_voll = false; }
    VollerTemporaererOrdner(const VollerTemporaererOrdner&) = delete;
    VollerTemporaererOrdner& operator=(const VollerTemporaererOrdner&) = delete;
};
} // namespace

// The executable's own symbol comes first, for the program's calls too.
extern "C" char* mkdtemp(char* vorlage)
{
    if (temporaerer_ordner_voll) {
        errno = ENOSPC;
        return nullptr;
    }
    using Mkdtemp = char* (*)(char*);
    static const auto echt = reinterpret_cast<Mkdtemp>(::dlsym(RTLD_NEXT, "mkdtemp"));
    return echt(vorlage);
}

namespace {

const std::string bleiben_im_fenster =
    " Die Notizen bleiben im Fenster; gespeichert wird beim nächsten Tippen und beim Beenden erneut.";

class NotizenStand : public Notizenorte
{
  protected:
    // As the close box: the request is posted, then delivered; what the end writes to standard error.
    static std::string schliesse(Form1_Zalvano& f)
    {
        testing::internal::CaptureStderr();
        f.Close();
        QCoreApplication::processEvents();
        return testing::internal::GetCapturedStderr();
    }
    // The working folder "oben/ordner" with its notes; removed with its parent, it cannot be made again.
    fs::path richte_stick_ein()
    {
        const fs::path ordner = hier / "oben" / "ordner";
        fs::create_directories(ordner);
        fs::current_path(ordner);
        lege_an("notizen.txt", "{\\rtf1 vom Start}\r\n");
        return ordner;
    }
    std::string stick_fehlt() const
    {
        return "Das Verzeichnis \"" + (hier / "oben" / "ordner").string() +
               "\", in dem das Programm arbeitet, besteht nicht mehr und ließ sich nicht neu anlegen. Auch "
               "das "
               "Verzeichnis darüber besteht nicht mehr.";
    }
};

// The folder gone for good while the window is open: every pause says where the notes are, every save there
// takes the same one file beside an earlier session's notizen.txt, which stays; closing names the file; the
// next start in the folder put back names it once, the start after it says nothing.
TEST_F(NotizenStand, ZufluchtWirdGesagtBisDerBenutzerEsWeiss)
{
    fs::create_directories(zuflucht);
    const std::string frueher = "{\\rtf1 aus einer früheren Sitzung{\\*\\zalvanoausgewichen notizen.txt"
                                "\\zalvanoaus /anderswo}}\r\n";
    lege_an(zuflucht / "notizen.txt", frueher);
    const fs::path ordner = richte_stick_ein();
    const std::string vom_stick = inhalt_von("notizen.txt");
    Form1_Zalvano& f = oeffne();
    ASSERT_TRUE(meldungen.empty()) << meldungen.front();
    fs::remove_all(hier / "oben");
    const fs::path datei = zuflucht / "notizen (2).txt";
    std::vector<std::string> zeilen;
    for (const char* text : {" eins", " zwei", " drei"}) {
        tippe(f, text);
        pausiere(f);
        zeilen.push_back(zeile(f));
    }
    EXPECT_EQ(zeilen, (std::vector<std::string>{stehen_in(datei) + " " + stick_fehlt(), stehen_in(datei),
                                                stehen_in(datei)}));
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
    EXPECT_EQ(namen_in(zuflucht), (std::vector<std::string>{"notizen (2).txt", "notizen.txt"}));
    EXPECT_EQ(inhalt_von(zuflucht / "notizen.txt"), frueher);
    EXPECT_EQ(notizentext_von(datei), "vom Start eins zwei drei");

    EXPECT_EQ(schliesse(f), "");
    EXPECT_FALSE(f.IsValid());
    EXPECT_EQ(meldungen, std::vector<std::string>{stehen_in(datei)});
    loesche_hauptfenster();

    // The stick back, its notizen.txt as it was when pulled.
    fs::current_path(hier);
    fs::create_directories(ordner);
    lege_an(ordner / "notizen.txt", vom_stick);
    fs::last_write_time(ordner / "notizen.txt", fs::last_write_time(datei) - std::chrono::hours(1));
    fs::current_path(ordner);
    meldungen.clear();
    Form1_Zalvano& wieder = oeffne();
    EXPECT_EQ(wieder.rtb_notizen->GetText(), "vom Start");
    EXPECT_EQ(meldungen, std::vector<std::string>{"Neuere Notizen als die in \"notizen.txt\" stehen in \"" +
                                                  datei.string() +
                                                  "\": dorthin ist ein früheres Speichern ausgewichen. Das "
                                                  "Notizfeld zeigt die aus \"notizen.txt\"."});
    EXPECT_EQ(schliesse(wieder), "");
    loesche_hauptfenster();
    meldungen.clear();
    oeffne();
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
    EXPECT_EQ(notizentext_von(datei), "vom Start eins zwei drei");
    EXPECT_EQ(inhalt_von(zuflucht / "notizen.txt"), frueher);
}

// The last-resort folder removed while the notes are in it: the save makes it again and says so, at a pause
// in the line, at closing in the box, at a signal on standard error.
TEST_F(NotizenStand, EntfernteZufluchtWirdNeuAngelegtUndGesagt)
{
    enum Weg { pause, schliessen, signal };
    for (const Weg weg : {pause, schliessen, signal}) {
        SCOPED_TRACE(weg);
        fs::current_path(hier);
        fs::remove_all(hier / "oben");
        fs::remove_all(zuflucht);
        meldungen.clear();
        richte_stick_ein();
        const std::string erwartet =
            stehen_in(zuflucht / "notizen.txt") + " Der Ordner \"" + zuflucht.string() +
            "\", in dem die Notizen dieses Fensters standen, bestand nicht mehr und wurde neu angelegt.";
        const auto entferne_und_tippe = [&](Form1_Zalvano& f) {
            fs::remove_all(hier / "oben");
            tippe(f, " eins");
            pausiere(f);
            EXPECT_EQ(zeile(f), stehen_in(zuflucht / "notizen.txt") + " " + stick_fehlt());
            fs::remove_all(zuflucht);
            tippe(f, " zwei");
        };
        if (weg == signal) {
            QTimer::singleShot(0, [&] {
                entferne_und_tippe(*hauptfenster);
                ::raise(SIGTERM);
            });
            testing::internal::CaptureStderr();
            EXPECT_EQ(starte_programm_lauf(), 128 + SIGTERM);
            const std::string fehlerausgabe = testing::internal::GetCapturedStderr();
            EXPECT_NE(fehlerausgabe.find(erwartet + "\n"), std::string::npos) << fehlerausgabe;
            EXPECT_TRUE(meldungen.empty()) << meldungen.front();
        } else {
            Form1_Zalvano& f = oeffne();
            entferne_und_tippe(f);
            if (weg == pause) {
                pausiere(f);
                EXPECT_EQ(zeile(f), erwartet);
                EXPECT_TRUE(meldungen.empty()) << meldungen.front();
            } else {
                EXPECT_EQ(schliesse(f), "");
                EXPECT_FALSE(f.IsValid());
                EXPECT_EQ(meldungen, std::vector<std::string>{erwartet});
            }
            loesche_hauptfenster();
        }
        EXPECT_EQ(namen_in(zuflucht), std::vector<std::string>{"notizen.txt"});
        EXPECT_EQ(notizentext_von(zuflucht / "notizen.txt"), "vom Start eins zwei");
    }
}

// Notes no place takes (a file-size limit binds every file), a failed pause, a close the box refuses, a
// second close that ends without them: the end says that this window's notes were not saved, as the user
// chose, not that they will be saved again.
TEST_F(NotizenStand, ZweitesSchliessenOhneNotizenSagtDasEndeWahr)
{
    lege_an("notizen.txt", "alt");
    // Room for what the end writes to standard error, not for the notes.
    const Dateigroessengrenze grenze(160);
    Form1_Zalvano& f = oeffne();
    tippe(f, QString(200, QLatin1Char('W')));
    pausiere(f);
    const std::string misslungen =
        "Die Notizen dieses Fensters wurden nicht gespeichert. Die Datei \"notizen.txt\" konnte nicht "
        "gespeichert werden. Die Datei wäre größer als die erlaubte Dateigröße. Sie bleibt, wie sie war.";
    EXPECT_EQ(zeile(f).rfind(misslungen, 0), 0u) << zeile(f);
    EXPECT_TRUE(zeile(f).ends_with(bleiben_im_fenster)) << zeile(f);
    EXPECT_EQ(schliesse(f), "");
    ASSERT_TRUE(f.IsValid());
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].rfind(misslungen, 0), 0u) << meldungen[0];
    EXPECT_TRUE(meldungen[0].ends_with(" Das Fenster bleibt offen, damit Sie die Notizen kopieren oder die "
                                       "Ursache beheben können. Schließen Sie es noch einmal, um ohne die "
                                       "Notizen zu beenden."))
        << meldungen[0];
    EXPECT_EQ(schliesse(f),
              "Die Notizen dieses Fensters wurden nicht gespeichert: das Fenster wurde ohne sie "
              "geschlossen.\n");
    EXPECT_FALSE(f.IsValid());
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(inhalt_von("notizen.txt"), "alt");
    EXPECT_EQ(namen_in("."), std::vector<std::string>{"notizen.txt"});
}

// The folder gone for good and no last-resort folder to be had: the message says plainly that the notes were
// not saved, at a pause (they stay in the window), at closing and at a signal.
TEST_F(NotizenStand, KeinOrtNimmtDieNotizen)
{
    // Where the data folder would be, a file: nothing can be made under it; and the temporary folder full.
    lege_an(hier / "keine_ordner", "eine Datei");
    const Umgebung daten("XDG_DATA_HOME", (hier / "keine_ordner" / "daten").c_str());
    const VollerTemporaererOrdner voll;
    const std::string nicht_gespeichert = "Die Notizen dieses Fensters wurden nicht gespeichert.";
    enum Weg { pause, schliessen, signal };
    for (const Weg weg : {pause, schliessen, signal}) {
        SCOPED_TRACE(weg);
        fs::current_path(hier);
        fs::remove_all(hier / "oben");
        meldungen.clear();
        richte_stick_ein();
        std::string gesagt, danach;
        if (weg == signal) {
            QTimer::singleShot(0, [&] {
                fs::remove_all(hier / "oben");
                tippe(*hauptfenster, " getippt");
                ::raise(SIGTERM);
            });
            testing::internal::CaptureStderr();
            EXPECT_EQ(starte_programm_lauf(), 128 + SIGTERM);
            // Qt's own warnings may come first.
            gesagt = testing::internal::GetCapturedStderr();
            gesagt.erase(0, std::min(gesagt.size(), gesagt.find(nicht_gespeichert)));
            danach = "\n";
            EXPECT_TRUE(meldungen.empty()) << meldungen.front();
        } else {
            Form1_Zalvano& f = oeffne();
            fs::remove_all(hier / "oben");
            tippe(f, " getippt");
            if (weg == pause) {
                pausiere(f);
                gesagt = zeile(f);
                danach = bleiben_im_fenster;
            } else {
                EXPECT_EQ(schliesse(f), "");
                EXPECT_TRUE(f.IsValid());
                ASSERT_EQ(meldungen.size(), 1u);
                gesagt = meldungen[0];
                danach = " Das Fenster bleibt offen, damit Sie die Notizen kopieren oder die Ursache beheben "
                         "können. Schließen Sie es noch einmal, um ohne die Notizen zu beenden.";
            }
            loesche_hauptfenster();
        }
        // First that they were not saved, then what stands at the folder's path; why no last-resort folder
        // took them is another sentence.
        EXPECT_EQ(gesagt.rfind(nicht_gespeichert + " " + stick_fehlt() + " ", 0), 0u) << gesagt;
        EXPECT_TRUE(gesagt.ends_with(danach)) << gesagt;
        EXPECT_EQ(gesagt.find("stehen in"), std::string::npos) << gesagt;
    }
}

// notizen.txt unreadable at the start, then its folder removed and made anew: the read error belonged to the
// old folder, so the notes go into the new one's notizen.txt and no sentence claims something stands there.
TEST_F(NotizenStand, LesefehlerGehoertZumAltenVerzeichnis)
{
    const fs::path ordner = hier / "ordner";
    fs::create_directories(ordner);
    fs::current_path(ordner);
    lege_an("notizen.txt", "alte Notizen");
    fs::permissions("notizen.txt", fs::perms::owner_write);
    Form1_Zalvano* f = nullptr;
    {
        const OhneRechteUmgehung ohne_root;
        f = &oeffne();
    }
    ASSERT_EQ(meldungen.size(), 1u); // the start tells the unreadable notes
    fs::remove_all(ordner);
    tippe(*f, "Neues");
    pausiere(*f);
    EXPECT_EQ(zeile(*f), stehen_in(ordner / "notizen.txt") + " Das Verzeichnis \"" + ordner.string() +
                             "\", in dem das Programm arbeitet, bestand nicht mehr und wurde neu angelegt.");
    EXPECT_EQ(namen_in(ordner), std::vector<std::string>{"notizen.txt"});
    EXPECT_EQ(notizentext_von(ordner / "notizen.txt"), "Neues");
    EXPECT_EQ(meldungen.size(), 1u);
}

// What a kill -9 during a save into the last-resort folder left there goes at the next start too; another
// window's running save and files not ours stay.
TEST_F(NotizenStand, StartEntferntVerwaisteTemporaereDateienDerZuflucht)
{
    fs::create_directories(zuflucht);
    const std::string tot = std::to_string(beendeter_prozess());
    const std::string reste[] = {".notizen.txt.tmp" + tot + "-77-0", ".notizen (3).txt.tmp" + tot + "-77-0"};
    const std::string bleiben[] = {".notizen (2).txt.tmp" + std::to_string(::getppid()) + "-77-0",
                                   ".anderes.txt.tmp" + tot + "-77-0", "notizen (2).txt"};
    for (const std::string& r : reste)
        lege_an(zuflucht / r, std::string(1000, 'x'));
    for (const std::string& b : bleiben)
        lege_an(zuflucht / b, "x");
    oeffne();
    for (const std::string& r : reste)
        EXPECT_FALSE(fs::exists(zuflucht / r)) << r;
    for (const std::string& b : bleiben)
        EXPECT_TRUE(fs::exists(zuflucht / b)) << b;
}

// A signal while the folder's path holds something the program does not use (a file, a link, nothing where
// the folder above went too): standard error alone says where the notes went, so the next start in the
// folder put back names the file, once.
TEST_F(NotizenStand, NachDemSignalNenntDerStartDieZufluchtEinmal)
{
    const struct
    {
        const char* name;
        const char* weg; // under hier
        void (*belege)(const fs::path&);
    } faelle[] = {
        {"datei", "oben/ordner", [](const fs::path& p) { lege_an(p, "eine Datei"); }},
        {"link", "oben/ordner",
         [](const fs::path& p) {
             fs::create_directories(p.parent_path() / "anderswo");
             fs::create_directory_symlink(p.parent_path() / "anderswo", p);
         }},
        {"nichts", "oben", [](const fs::path&) {}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fs::current_path(hier);
        fs::remove_all(hier / "oben");
        fs::remove_all(zuflucht);
        meldungen.clear();
        const fs::path ordner = richte_stick_ein();
        const std::string vom_stick = inhalt_von("notizen.txt");
        QTimer::singleShot(0, [&] {
            fs::remove_all(hier / fall.weg);
            fall.belege(hier / fall.weg);
            tippe(*hauptfenster, " getippt");
            ::raise(SIGTERM);
        });
        testing::internal::CaptureStderr();
        EXPECT_EQ(starte_programm_lauf(), 128 + SIGTERM);
        const std::string fehlerausgabe = testing::internal::GetCapturedStderr();
        const fs::path datei = zuflucht / "notizen.txt";
        EXPECT_NE(fehlerausgabe.find(stehen_in(datei) + " "), std::string::npos) << fehlerausgabe;
        EXPECT_TRUE(meldungen.empty()) << meldungen.front();

        fs::current_path(hier);
        fs::remove_all(hier / "oben");
        fs::create_directories(ordner);
        lege_an(ordner / "notizen.txt", vom_stick);
        fs::last_write_time(ordner / "notizen.txt", fs::last_write_time(datei) - std::chrono::hours(1));
        fs::current_path(ordner);
        oeffne();
        EXPECT_EQ(meldungen, std::vector<std::string>{
                                 "Neuere Notizen als die in \"notizen.txt\" stehen in \"" + datei.string() +
                                 "\": dorthin ist ein früheres Speichern ausgewichen. Das "
                                 "Notizfeld zeigt die aus \"notizen.txt\"."});
        loesche_hauptfenster();
        meldungen.clear();
        oeffne();
        EXPECT_TRUE(meldungen.empty()) << meldungen.front();
        loesche_hauptfenster();
        EXPECT_EQ(notizentext_von(datei), "vom Start getippt");
    }
}

} // namespace
