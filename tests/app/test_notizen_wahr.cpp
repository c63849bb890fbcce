// What the line, the box and the start say about the notes is true of what is on disk: a file that does not
// exist is not said to stay as it is, a folder the notes were just saved into is not said to be out of reach,
// a copy whose whole text stands in the notes' own file is not named again, a link is called a link, a
// private folder without its write right is not called open to others, one folder gets one sentence, and a
// read-only filesystem is named. And the temporary file of a save cut short that holds the newest text is
// kept for the start to name, never removed.
#include "app/anwendung.h"
#include "app/form1_zalvano.h"
#include "files/ausweichvermerk.h"
#include "tests/app/notizenorte.h"
#include "tests/app/notizensaetze.h"
#include "tests/gemeinsam/notizentext.h"
#include "tests/gemeinsam/systemgrenzen.h"
#include "tests/gemeinsam/umgebung.h"
#include "wclass/kodierung/rtf.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// While set: fsync of every file below these folders fails with EROFS, and no folder can be made in the
// temporary folder, as where every filesystem the notes could go to is mounted read-only.
std::vector<std::string> nur_lesbare_ordner;

class NurLesbar
{
  public:
    explicit NurLesbar(std::vector<std::string> ordner) { nur_lesbare_ordner = std::move(ordner); }
    ~NurLesbar() { nur_lesbare_ordner.clear(); }
    NurLesbar(const NurLesbar&) = delete;
    NurLesbar& operator=(const NurLesbar&) = delete;
};

template <class Funktion> Funktion echt(const char* name)
{
    return reinterpret_cast<Funktion>(::dlsym(RTLD_NEXT, name));
}

} // namespace

// The executable's own symbols come first, for the program's calls too.
extern "C" int fsync(int fd)
{
    static const auto echtes = echt<int (*)(int)>("fsync");
    if (!nur_lesbare_ordner.empty()) {
        char ziel[4096];
        const std::string verweis = "/proc/self/fd/" + std::to_string(fd);
        const ssize_t n = ::readlink(verweis.c_str(), ziel, sizeof ziel - 1);
        if (n > 0) {
            const std::string pfad(ziel, static_cast<std::size_t>(n));
            for (const std::string& o : nur_lesbare_ordner)
                if (pfad.starts_with(o + "/")) {
                    errno = EROFS;
                    return -1;
                }
        }
    }
    return echtes(fd);
}

extern "C" char* mkdtemp(char* vorlage)
{
    if (!nur_lesbare_ordner.empty()) {
        errno = EROFS;
        return nullptr;
    }
    static const auto echtes = echt<char* (*)(char*)>("mkdtemp");
    return echtes(vorlage);
}

namespace {

// The only folder "zalvano-XXXXXX" in tmp other than frueher; empty if not exactly one.
fs::path temporaerer_ordner(const fs::path& tmp, const fs::path& frueher = {})
{
    fs::path gefunden;
    int anzahl = 0;
    for (const std::string& name : namen_in(tmp))
        if (name.starts_with("zalvano-") && tmp / name != frueher) {
            gefunden = tmp / name;
            ++anzahl;
        }
    return anzahl == 1 ? gefunden : fs::path();
}

class NotizenWahr : public Notizenorte
{
  protected:
    static void schliesse(Form1_Zalvano& f)
    {
        testing::internal::CaptureStderr();
        f.Close();
        QCoreApplication::processEvents();
        (void)testing::internal::GetCapturedStderr();
    }
};

// A save cut short left ".notizen.txt.tmp<pid>-..." (its process gone): one holds a whole notes text that
// notizen.txt lacks, one the text notizen.txt holds, one was cut mid-document. The start keeps the first as a
// fallback file and names it in its box; the other two go. The next start names nothing.
TEST_F(NotizenWahr, NeuererTextEinesAbgebrochenenSpeichernsWirdGenannt)
{
    const std::string tot = std::to_string(beendeter_prozess());
    lege_an("notizen.txt", schreibe_rtf("Alt"));
    // notizen.txt is older than the save that did not finish.
    fs::last_write_time("notizen.txt", fs::last_write_time("notizen.txt") - std::chrono::minutes(5));
    const std::string ganz = schreibe_rtf("Alt Neu"), abgebrochen = schreibe_rtf("Alt Neu und mehr");
    lege_an(".notizen.txt.tmp" + tot + "-7-0", ganz);
    lege_an(".notizen.txt.tmp" + tot + "-7-1", schreibe_rtf("Alt"));
    lege_an(".notizen.txt.tmp" + tot + "-7-2", abgebrochen.substr(0, abgebrochen.size() - 4));
    oeffne();
    EXPECT_EQ(meldungen, std::vector<std::string>{
                             "Neuere Notizen als die in \"notizen.txt\" stehen in \"notizen (2).txt\": ein "
                             "früheres Speichern in \"notizen.txt\" wurde nicht fertig, und das Programm hat "
                             "seinen Text beim Start dorthin gerettet. Das Notizfeld zeigt die aus "
                             "\"notizen.txt\"."});
    EXPECT_EQ(namen_in("."), (std::vector<std::string>{"notizen (2).txt", "notizen.txt"}));
    EXPECT_EQ(notizentext_von("notizen (2).txt"), "Alt Neu");
    EXPECT_EQ(notizentext_von("notizen.txt"), "Alt");
    loesche_hauptfenster();
    meldungen.clear();
    oeffne();
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
    EXPECT_EQ(notizentext_von("notizen (2).txt"), "Alt Neu");
}

// The same in the last-resort folder, where the notes of this folder went: the temporary file of a save
// there, cut short, becomes its notizen.txt again with the mark naming this folder, and the start here names
// it.
TEST_F(NotizenWahr, AbgebrochenesSpeichernInDerZuflucht)
{
    const std::string tot = std::to_string(beendeter_prozess());
    fs::create_directories(zuflucht);
    fs::permissions(zuflucht, fs::perms::owner_all);
    lege_an("notizen.txt", schreibe_rtf("Alt"));
    fs::last_write_time("notizen.txt", fs::last_write_time("notizen.txt") - std::chrono::minutes(5));
    const fs::path temporaer = zuflucht / (".notizen.txt.tmp" + tot + "-7-0");
    lege_an(temporaer, mit_ausweichvermerk(schreibe_rtf("Alt in der Zuflucht"), "notizen.txt", hier));
    oeffne();
    const fs::path gerettet = zuflucht / "notizen.txt";
    EXPECT_EQ(meldungen, std::vector<std::string>{
                             "Neuere Notizen als die in \"notizen.txt\" stehen in \"" + gerettet.string() +
                             "\": ein früheres Speichern in \"" + gerettet.string() +
                             "\" wurde nicht fertig, und das Programm hat seinen Text beim Start dorthin "
                             "gerettet. Das Notizfeld zeigt die aus \"notizen.txt\"."});
    EXPECT_EQ(namen_in(zuflucht), std::vector<std::string>{"notizen.txt"});
    EXPECT_EQ(notizentext_von(gerettet), "Alt in der Zuflucht");
}

// No notizen.txt yet, and another program holds the folder's lock: the notes go beside, and the line does
// not say that a notizen.txt stays as it is.
TEST_F(NotizenWahr, KeineDateiUndEineFremdeSperre)
{
    Form1_Zalvano& f = oeffne();
    const FremdeVerzeichnissperre anderer;
    ASSERT_TRUE(anderer.gehalten());
    tippe(f, "neu");
    pausiere(f);
    EXPECT_EQ(zeile(f),
              "Die Notizen dieses Fensters stehen in \"notizen (2).txt\". Eine Datei \"notizen.txt\" "
              "gibt es noch nicht, und das Programm legt sie nicht an: ein anderes Programm speichert "
              "gerade in ihrem Verzeichnis (es hält dessen Sperre länger als eine halbe Sekunde).");
    EXPECT_EQ(namen_in("."), std::vector<std::string>{"notizen (2).txt"});
}

// A stick (a tmpfs at "stick") pulled, its mount point left, and another one put in at the same place: with
// notes in the folder, with the folder empty, or without the folder. Where the notes were just saved into the
// folder now at the path, the line says so, and that it is not the folder the program started in; a folder
// the other stick lacks is not made on it.
TEST_F(NotizenWahr, AndererStickUnterDemselbenPfad)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: mounts a tmpfs";
    const fs::path stick = hier / "stick", ordner = stick / "ordner";
    const std::string anderes =
        "Unter dem Pfad \"" + ordner.string() +
        "\" steht jetzt ein anderes Verzeichnis als das, in dem das Programm startete: dessen Datenträger "
        "wurde entfernt oder versagt. Das Programm arbeitet nun in diesem.";
    const struct
    {
        const char* name;
        bool mit_ordner, mit_notizen;
        std::string zeile;
    } faelle[] = {
        {"mit Notizen", true, true,
         stehen_in(ordner / "notizen (2).txt") + " " + anderes +
             " Was darin unter \"notizen.txt\" steht, hat dieses Fenster nicht geladen; es bleibt, wie es "
             "ist."},
        {"ohne Notizen", true, false, stehen_in(ordner / "notizen.txt") + " " + anderes},
        {"ohne den Ordner", false, false, stehen_in(zuflucht / "notizen.txt")},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fs::current_path(hier);
        fs::remove_all(stick);
        fs::remove_all(zuflucht);
        fs::create_directory(stick);
        if (::mount("tmpfs", stick.c_str(), "tmpfs", 0, "size=1m,mode=0755") != 0)
            GTEST_SKIP() << "no tmpfs can be mounted here";
        fs::create_directory(ordner);
        fs::current_path(ordner);
        lege_an("notizen.txt", schreibe_rtf("vom Stick"));
        Form1_Zalvano& f = oeffne();
        tippe(f, " eins");
        pausiere(f);
        ASSERT_EQ(zeile(f), "");
        ASSERT_EQ(::umount2(stick.c_str(), MNT_DETACH), 0);
        tippe(f, " zwei");
        pausiere(f);
        EXPECT_EQ(zeile(f), stehen_in(zuflucht / "notizen.txt") + " " + nicht_zu_erreichen(ordner));
        EXPECT_EQ(namen_in(stick), std::vector<std::string>{}) << "auf der Platte darunter angelegt";

        ASSERT_EQ(::mount("tmpfs", stick.c_str(), "tmpfs", 0, "size=1m,mode=0755"), 0);
        if (fall.mit_ordner) fs::create_directory(ordner);
        if (fall.mit_notizen) lege_an(ordner / "notizen.txt", schreibe_rtf("vom anderen Stick"));
        tippe(f, " drei");
        pausiere(f);
        EXPECT_EQ(zeile(f), fall.zeile);
        EXPECT_EQ(fs::exists(ordner), fall.mit_ordner);
        if (fall.mit_notizen) {
            EXPECT_EQ(notizentext_von(ordner / "notizen.txt"), "vom anderen Stick");
            EXPECT_EQ(notizentext_von(ordner / "notizen (2).txt"), "vom Stick eins zwei drei");
        } else if (fall.mit_ordner) {
            EXPECT_EQ(notizentext_von(ordner / "notizen.txt"), "vom Stick eins zwei drei");
        } else {
            EXPECT_EQ(notizentext_von(zuflucht / "notizen.txt"), "vom Stick eins zwei drei");
        }
        loesche_hauptfenster();
        fs::current_path(hier);
        ASSERT_EQ(::umount2(stick.c_str(), MNT_DETACH), 0);
    }
}

// A copy whose whole text stands in the notes' own file holds nothing the user lacks: it is marked seen
// (never removed), whether the window saved that text into a new folder at its path or the start finds it so;
// a copy with text of its own is still named.
TEST_F(NotizenWahr, KopieIstGesehenWennIhrTextInDerEigenenDateiSteht)
{
    const fs::path ordner = richte_stick_ein();
    Form1_Zalvano& f = oeffne();
    tippe(f, " eins");
    pausiere(f);
    fs::remove_all(hier / "stick"); // pulled: the folder above went too
    tippe(f, " zwei");
    pausiere(f);
    const fs::path kopie = zuflucht / "notizen.txt";
    ASSERT_EQ(zeile(f).rfind(stehen_in(kopie), 0), 0u) << zeile(f);
    fs::create_directories(ordner); // another stick, its folder without notes
    tippe(f, " drei");
    pausiere(f);
    EXPECT_EQ(notizentext_von(ordner / "notizen.txt"), "vom Stick eins zwei drei");
    EXPECT_EQ(notizentext_von(kopie), "vom Stick eins zwei");
    EXPECT_EQ(lies_ausweichvermerk(inhalt_von(kopie), "notizen.txt"), Ausweichvermerk::gesehen);
    schliesse(f);
    loesche_hauptfenster();
    meldungen.clear();
    fs::current_path(ordner);
    oeffne();
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
    loesche_hauptfenster();

    // At start: "notizen (2).txt" holds a part of notizen.txt, "notizen (3).txt" a text of its own.
    lege_an("notizen.txt", schreibe_rtf("Anfang Mitte Ende"));
    lege_an("notizen (2).txt", mit_ausweichvermerk(schreibe_rtf("Mitte"), "notizen (2).txt", ordner));
    lege_an("notizen (3).txt",
            mit_ausweichvermerk(schreibe_rtf("Mitte und mehr"), "notizen (3).txt", ordner));
    meldungen.clear();
    oeffne();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("\"notizen (3).txt\""), std::string::npos) << meldungen[0];
    EXPECT_EQ(lies_ausweichvermerk(inhalt_von("notizen (2).txt"), "notizen (2).txt"),
              Ausweichvermerk::gesehen);
    EXPECT_EQ(notizentext_von("notizen (2).txt"), "Mitte");
}

// This test again, in this test program, as the user nobody: in its own temporary folder below oben, which
// is open to it. True when it passed; what it wrote in ausgabe.
bool besteht_als_anderer(const fs::path& oben, std::string& ausgabe)
{
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    char programm[4096];
    const ssize_t n = ::readlink("/proc/self/exe", programm, sizeof programm - 1);
    if (n <= 0) return false;
    programm[n] = '\0';
    const fs::path datei = oben / "ausgabe.txt";
    std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
    std::vector<std::string> argumente = {
        "setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--", programm, filter};
    std::vector<char*> argv;
    for (std::string& a : argumente)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // Its own temporary folder and home; the test's own folders make it there.
    std::string tmpdir = "TMPDIR=" + oben.string(), heim = "HOME=" + oben.string();
    std::vector<char*> umgebung = {tmpdir.data(), heim.data()};
    for (char** e = environ; *e; ++e)
        if (!std::string_view(*e).starts_with("TMPDIR=") && !std::string_view(*e).starts_with("HOME="))
            umgebung.push_back(*e);
    umgebung.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addchdir_np(&aktionen, oben.c_str());
    posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, datei.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&aktionen, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int gestartet = ::posix_spawnp(&pid, argv[0], &aktionen, nullptr, argv.data(), umgebung.data());
    posix_spawn_file_actions_destroy(&aktionen);
    int status = 0;
    if (gestartet == 0) ::waitpid(pid, &status, 0);
    ausgabe = inhalt_von(datei);
    // A filter that meets no test passes too: it must have run this one.
    return gestartet == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
           ausgabe.find("[  PASSED  ] 1 test.") != std::string::npos;
}

// The temporary last-resort folder in use, changed between two saves so that it is no longer the user's alone
// with mode 0700: the next save goes into a new one, and the line says what is so. A link (to a folder of the
// user's own) is a link; a folder that lost the user's write right, the user's alone still, lacks the write
// right (or the right to search it, or has other rights than the program gave it); it is open to others only
// where group or others have rights, or it is another user's. Run by root, the rows run as nobody too, for
// whom a right missing from the mode is missing indeed.
TEST_F(NotizenWahr, WasAnDerStelleDesTemporaerenOrdnersSteht)
{
    const bool root = ::geteuid() == 0;
    const auto stelle = [](const fs::path& ordner) {
        return "An der Stelle des Ordners \"" + ordner.string() +
               "\", in dem die Notizen dieses Fensters standen, steht jetzt ";
    };
    const auto offen = [&](const fs::path& ordner) {
        return stelle(ordner) +
               "ein Verzeichnis, das nicht nur Ihnen offensteht; das Programm benutzt es nicht.";
    };
    const auto mit_rechten = [](mode_t rechte) {
        return [rechte](const fs::path& ordner) { return ::chmod(ordner.c_str(), rechte) == 0; };
    };
    const struct
    {
        const char* name;
        std::function<bool(const fs::path&)> veraendere; // false: cannot be set up here
        std::function<std::string(const fs::path&)> satz;
    } faelle[] = {
        {"link",
         [this](const fs::path& ordner) {
             fs::remove_all(ordner);
             fs::create_directory(hier / "eigener");
             fs::permissions(hier / "eigener", fs::perms::owner_all);
             fs::create_directory_symlink(hier / "eigener", ordner);
             return true;
         },
         [&](const fs::path& ordner) {
             return stelle(ordner) + "ein symbolischer Link; das Programm folgt ihm nicht.";
         }},
        {"0500", mit_rechten(0500),
         [](const fs::path& ordner) {
             return "Im Ordner \"" + ordner.string() +
                    "\", in dem die Notizen dieses Fensters standen, fehlt das Schreibrecht.";
         }},
        {"0600", mit_rechten(0600),
         [](const fs::path& ordner) {
             return "Im Ordner \"" + ordner.string() +
                    "\", in dem die Notizen dieses Fensters standen, fehlt das Recht, ihn zu durchsuchen.";
         }},
        {"0300", mit_rechten(0300),
         [](const fs::path& ordner) {
             return "Der Ordner \"" + ordner.string() +
                    "\", in dem die Notizen dieses Fensters standen, hat jetzt andere Rechte als die, mit "
                    "denen das Programm ihn nur für Sie anlegte; das Programm benutzt ihn nicht.";
         }},
        {"0770", mit_rechten(0770), offen},
        {"0707", mit_rechten(0707), offen},
        // Only root can give a folder to another user.
        {"anderer_benutzer",
         [root](const fs::path& ordner) { return root && ::chown(ordner.c_str(), 65534, 65534) == 0; },
         [&](const fs::path& ordner) {
             return stelle(ordner) +
                    "ein Verzeichnis eines anderen Benutzers; das Programm benutzt es nicht.";
         }},
    };
    const std::string datenordner =
        "Auch der Ordner \"" + (hier / "keine_ordner" / "daten" / "zalvano").string() +
        "\", der die Notizen dann nimmt, ließ sich nicht anlegen. An der Stelle des Ordners \"" +
        (hier / "keine_ordner").string() + "\" darüber steht eine Datei.";
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        beginne_neu();
        fs::remove_all(hier / "eigener");
        lege_an(hier / "keine_ordner", "eine Datei");
        const Umgebung daten("XDG_DATA_HOME", (hier / "keine_ordner" / "daten").c_str());
        Form1_Zalvano& f = oeffne_und_ziehe_den_stick();
        const fs::path erster = temporaerer_ordner(tmp);
        ASSERT_FALSE(erster.empty()) << zeile(f);
        const bool eingerichtet = fall.veraendere(erster);
        if (eingerichtet) {
            tippe(f, " zwei");
            pausiere(f);
            const fs::path neuer = temporaerer_ordner(tmp, erster);
            ASSERT_FALSE(neuer.empty()) << zeile(f);
            EXPECT_EQ(zeile(f),
                      stehen_in(neuer / "notizen.txt") + " " + fall.satz(erster) + " " + datenordner);
            EXPECT_EQ(notizentext_von(neuer / "notizen.txt"), "vom Stick eins zwei");
        }
        loesche_hauptfenster();
        // What stands at the old place is left as it was, and a link is not followed; looked at with the
        // rights back, without which a user who is not root could neither read nor remove it.
        if (fs::is_symlink(erster)) {
            EXPECT_TRUE(namen_in(hier / "eigener").empty());
        } else {
            ::chmod(erster.c_str(), 0700);
            EXPECT_EQ(notizentext_von(erster / "notizen.txt"), "vom Stick eins");
        }
    }
    if (!root) return;
    // nobody must pass through the test's own folder to its own.
    fs::permissions(hier, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path oben = hier / "als_anderer";
    fs::create_directory(oben);
    fs::permissions(oben, fs::perms::all | fs::perms::sticky_bit);
    std::string ausgabe;
    EXPECT_TRUE(besteht_als_anderer(oben, ausgabe)) << ausgabe;
}

// The data folder in use, or the folder above it, replaced by a file: one sentence says what stands there
// and that the folder cannot be reached, not two about the same folder.
TEST_F(NotizenWahr, DatenordnerDurchDateiErsetztInEinemSatz)
{
    const fs::path daten = zuflucht.parent_path();
    const struct
    {
        const char* name;
        fs::path ersetzt;
        std::string satz;
    } faelle[] = {
        {"der Ordner selbst", zuflucht,
         "An der Stelle des Ordners \"" + zuflucht.string() +
             "\", in dem die Notizen dieses Fensters standen, steht jetzt eine Datei; das Programm benutzt "
             "sie "
             "nicht."},
        {"der Ordner darüber", daten,
         "Der Ordner \"" + zuflucht.string() +
             "\", in dem die Notizen dieses Fensters standen, ist nicht mehr zu erreichen: an der Stelle des "
             "Ordners \"" +
             daten.string() + "\" darüber steht jetzt eine Datei."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fs::current_path(hier);
        fs::remove_all(hier / "stick");
        fs::remove_all(daten);
        for (const std::string& name : namen_in(tmp))
            fs::remove_all(tmp / name);
        Form1_Zalvano& f = oeffne_und_ziehe_den_stick();
        ASSERT_EQ(zeile(f).rfind(stehen_in(zuflucht / "notizen.txt"), 0), 0u) << zeile(f);
        fs::remove_all(fall.ersetzt);
        lege_an(fall.ersetzt, "eine Datei");
        tippe(f, " zwei");
        pausiere(f);
        const fs::path temporaer = temporaerer_ordner(tmp);
        ASSERT_FALSE(temporaer.empty()) << zeile(f);
        EXPECT_EQ(zeile(f), stehen_in(temporaer / "notizen.txt") + " " + fall.satz);
        EXPECT_EQ(notizentext_von(temporaer / "notizen.txt"), "vom Stick eins zwei");
        loesche_hauptfenster();
        fs::remove_all(daten);
    }
}

// Where no place takes the notes because the working folder's and the data folder's filesystems are
// read-only (and no folder can be made in the temporary folder), each "nur lesbar" names its folder.
TEST_F(NotizenWahr, NurLesbarSagtWelchesDateisystem)
{
    const fs::path ordner = richte_stick_ein();
    fs::create_directories(zuflucht);
    fs::permissions(zuflucht, fs::perms::owner_all);
    Form1_Zalvano& f = oeffne();
    {
        const NurLesbar nur_lesbar({ordner.string(), zuflucht.string()});
        tippe(f, " eins");
        pausiere(f);
    }
    const std::string z = zeile(f);
    EXPECT_EQ(z.rfind("Die Notizen dieses Fensters wurden nicht gespeichert. ", 0), 0u) << z;
    for (const fs::path& o : {ordner, zuflucht})
        EXPECT_NE(z.find("Das Dateisystem des Ordners \"" + o.string() + "\" ist nur lesbar eingehängt."),
                  std::string::npos)
            << z;
    EXPECT_EQ(z.find("Das Dateisystem ist nur lesbar"), std::string::npos) << z;
    EXPECT_EQ(notizentext_von(ordner / "notizen.txt"), "vom Stick");
}

// The temporary file of a save still running holds a whole text that notizen.txt lacks: of another window
// (a live process's number in its name, here the one that started this test) or of this process. That save
// was not cut short: the start leaves its file as it is and neither makes nor names a "notizen (N).txt".
TEST_F(NotizenWahr, LaufendesSpeichernBleibtUnberuehrt)
{
    lege_an("notizen.txt", schreibe_rtf("Alt"));
    fs::last_write_time("notizen.txt", fs::last_write_time("notizen.txt") - std::chrono::minutes(5));
    const std::string neu = schreibe_rtf("Alt Neu");
    for (const pid_t schreiber : {::getppid(), ::getpid()}) {
        SCOPED_TRACE(schreiber == ::getpid() ? "dieser Prozess" : "ein anderer Prozess");
        const std::string temporaer = ".notizen.txt.tmp" + std::to_string(schreiber) + "-7-0";
        lege_an(temporaer, neu);
        oeffne();
        EXPECT_TRUE(meldungen.empty()) << meldungen.front();
        EXPECT_EQ(namen_in("."), (std::vector<std::string>{temporaer, "notizen.txt"}));
        EXPECT_EQ(inhalt_von(temporaer), neu);
        EXPECT_EQ(notizentext_von("notizen.txt"), "Alt");
        loesche_hauptfenster();
        meldungen.clear();
        fs::remove(temporaer);
    }
}

} // namespace
