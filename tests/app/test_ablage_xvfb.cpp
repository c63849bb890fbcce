// The notes always on disk, seen from outside: the real program in a real X server (unter_xvfb.sh), the
// notes box clicked and typed into with xdotool, and the working directory's path taken by something the
// program cannot use, or the directory removed under two or three windows that a signal ends together (as at
// logout). At a pause, at "Beenden", at a signal and when the display goes every typed text lands in a file,
// also with standard error a pipe nobody reads, and a signal's status holds, also over the box of "Beenden".
#include "tests/app/unter_x.h"
#include "tests/gemeinsam/notizentext.h"
#include "tests/gemeinsam/umgebung.h"
#include "tests/gemeinsam/unveraenderlich.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr uid_t niemand = 65534;
// Where the notes box is in the main window (its own coordinates), and what the main window is called.
constexpr int notizfeld_x = 225, notizfeld_y = 645;
// The button "Mathematik", and the first line of its list once shown.
constexpr int mathematik_x = 164, mathematik_y = 60, erste_formel_x = 80, erste_formel_y = 153;

void schlafe(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Runs a program to its end; its standard output. Within a bound: a search for a window that never shows (the
// program did not start) would wait for ever. One still running then is killed, and the test fails.
std::string fuehre_aus_ganz(const std::vector<std::string>& argumente)
{
    int rohr[2];
    if (::pipe2(rohr, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (const std::string& a : argumente)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int gestartet = ::posix_spawnp(&pid, argv[0], &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    ::close(rohr[1]);
    std::string ausgabe;
    char puffer[256];
    const auto grenze = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    bool zu_ende = gestartet != 0;
    while (!zu_ende) {
        const auto rest =
            std::chrono::duration_cast<std::chrono::milliseconds>(grenze - std::chrono::steady_clock::now());
        pollfd lesbar{rohr[0], POLLIN, 0};
        const int bereit = rest.count() > 0 ? ::poll(&lesbar, 1, static_cast<int>(rest.count())) : 0;
        if (bereit < 0 && errno == EINTR) continue;
        if (bereit <= 0) break;
        const ssize_t n = ::read(rohr[0], puffer, sizeof puffer);
        if (n > 0)
            ausgabe.append(puffer, static_cast<std::size_t>(n));
        else
            zu_ende = true; // its standard output closed: it ends
    }
    ::close(rohr[0]);
    if (!zu_ende) {
        std::string aufruf;
        for (const std::string& a : argumente)
            aufruf += " " + a;
        ADD_FAILURE() << "ended not within 30 s:" << aufruf;
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    if (gestartet == 0) ::waitpid(pid, &status, 0);
    return ausgabe;
}

// The first line of its standard output.
std::string fuehre_aus(const std::vector<std::string>& argumente)
{
    const std::string ausgabe = fuehre_aus_ganz(argumente);
    return ausgabe.substr(0, ausgabe.find('\n'));
}

std::string inhalt_von(const fs::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

struct Fenster
{
    pid_t pid = 0;
    std::string id; // the X window of the main window
    fs::path fehlerausgabe;
};

// Whether the process has ended, left to be waited for.
bool ist_beendet(pid_t pid)
{
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == pid;
}

// The real program in ordner, as uid als if given; its last-resort folder in daten. Its standard error goes
// into the file f.fehlerausgabe, or into fehlerausgabe where that is given; the standard streams in
// geschlossen it gets closed, as a launcher may start it. Started as from a shell, with SIGPIPE at its
// default. Where it shows no window (it ended, or 30 s passed), the test fails with its standard error, and
// the program is ended.
Fenster starte(const fs::path& ordner, const fs::path& daten, std::optional<uid_t> als, int nummer = 0,
               int fehlerausgabe = -1, const std::vector<int>& geschlossen = {})
{
    Fenster f;
    f.fehlerausgabe = fs::current_path() / ("fehlerausgabe" + std::to_string(nummer) + ".txt");
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addchdir_np(&aktionen, ordner.c_str());
    if (fehlerausgabe >= 0)
        posix_spawn_file_actions_adddup2(&aktionen, fehlerausgabe, STDERR_FILENO);
    else
        posix_spawn_file_actions_addopen(&aktionen, STDERR_FILENO, f.fehlerausgabe.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0666);
    for (const int kanal : geschlossen)
        posix_spawn_file_actions_addclose(&aktionen, kanal);
    posix_spawnattr_t attribute;
    posix_spawnattr_init(&attribute);
    sigset_t standard;
    sigemptyset(&standard);
    sigaddset(&standard, SIGPIPE);
    posix_spawnattr_setsigdefault(&attribute, &standard);
    posix_spawnattr_setflags(&attribute, POSIX_SPAWN_SETSIGDEF);
    std::vector<std::string> argumente;
    if (als)
        argumente = {"setpriv", "--reuid=" + std::to_string(*als), "--regid=" + std::to_string(*als),
                     "--clear-groups", "--"};
    argumente.push_back(ZV_PROGRAMM);
    std::vector<char*> argv;
    for (const std::string& a : argumente)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> eigene = {"XDG_DATA_HOME=" + daten.string(), "HOME=" + daten.string()};
    std::vector<char*> umgebung;
    for (std::string& e : eigene)
        umgebung.push_back(e.data());
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).rfind("XDG_DATA_HOME=", 0) != 0 &&
            std::string_view(*e).rfind("HOME=", 0) != 0)
            umgebung.push_back(*e);
    umgebung.push_back(nullptr);
    const int gestartet =
        ::posix_spawnp(&f.pid, argv[0], &aktionen, &attribute, argv.data(), umgebung.data());
    posix_spawn_file_actions_destroy(&aktionen);
    posix_spawnattr_destroy(&attribute);
    if (gestartet != 0) return {};
    // setpriv runs the program in its own process: the window belongs to the same pid.
    for (int i = 0; i < 600 && f.id.empty() && !ist_beendet(f.pid); ++i) {
        f.id = fuehre_aus({"xdotool", "search", "--all", "--onlyvisible", "--pid", std::to_string(f.pid),
                           "--name", "Zalvano"});
        if (f.id.empty()) schlafe(50);
    }
    if (f.id.empty()) {
        ADD_FAILURE() << "the program shows no window; its standard error:\n" << inhalt_von(f.fehlerausgabe);
        ::kill(f.pid, SIGKILL);
        ::waitpid(f.pid, nullptr, 0);
    }
    return f;
}

// As the user: a click into the notes box, which holds vorher, then the keys; true once the window has
// handled them.
bool tippe(const Fenster& f, const std::string& vorher, const std::string& text)
{
    // Clicked again while the notes box does not have the keyboard: a window just shown may miss a click.
    bool im_notizfeld = false;
    for (int versuch = 0; versuch < 10 && !im_notizfeld; ++versuch) {
        fuehre_aus({"xdotool", "windowraise", f.id});
        fuehre_aus({"xdotool", "mousemove", "--window", f.id, std::to_string(notizfeld_x),
                    std::to_string(notizfeld_y), "click", "1"});
        // Without a window manager the keyboard stays with the window that had it: it goes to this one.
        fuehre_aus({"xdotool", "windowfocus", "--sync", f.id});
        im_notizfeld = unter_x::notizfeld_haelt(QString::fromStdString(vorher), 3000);
    }
    if (!im_notizfeld) return false;
    fuehre_aus({"xdotool", "type", "--delay", "20", text});
    return unter_x::notizfeld_haelt(QString::fromStdString(vorher + text));
}

// Whether the process ended within the time; its exit status then.
bool warte_auf_ende(pid_t pid, int ms, int* status = nullptr)
{
    int s = 0;
    for (int i = 0; i < ms / 20; ++i) {
        if (::waitpid(pid, &s, WNOHANG) == pid) {
            if (status) *status = s;
            return true;
        }
        schlafe(20);
    }
    return false;
}

void beende_hart(const Fenster& f)
{
    ::kill(f.pid, SIGKILL);
    ::waitpid(f.pid, nullptr, 0);
}

// The box the program shows: every visible window of it but the main window. "" while there is none.
std::string box_von(const Fenster& f)
{
    std::string box;
    const std::string fenster =
        fuehre_aus_ganz({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(f.pid)});
    for (std::size_t a = 0, e; a < fenster.size(); a = e + 1) {
        e = fenster.find('\n', a);
        if (e == std::string::npos) e = fenster.size();
        if (fenster.substr(a, e - a) != f.id && e > a) box = fenster.substr(a, e - a);
    }
    return box;
}

// "Beenden" with Ctrl+Q; a box it shows is read and closed with a click on OK, as the user does.
bool beende_mit_beenden(const Fenster& f)
{
    fuehre_aus({"xdotool", "key", "ctrl+q"});
    for (int i = 0; i < 20; ++i) {
        if (warte_auf_ende(f.pid, 250)) return true;
        const std::string box = box_von(f);
        if (box.empty()) continue;
        // Read first, then OK clicked: at the box's lower right corner.
        schlafe(1000);
        const std::string geometrie = fuehre_aus_ganz({"xdotool", "getwindowgeometry", "--shell", box});
        const auto wert = [&](const std::string& name) {
            const std::size_t a = geometrie.find(name + "=");
            return a == std::string::npos ? 0 : std::atoi(geometrie.c_str() + a + name.size() + 1);
        };
        fuehre_aus({"xdotool", "mousemove", "--window", box, std::to_string(wert("WIDTH") - 50),
                    std::to_string(wert("HEIGHT") - 24), "click", "1"});
    }
    return warte_auf_ende(f.pid, 2000);
}

bool warte_bis(const std::function<bool()>& bedingung, int ms)
{
    for (int i = 0; i < ms / 50; ++i) {
        if (bedingung()) return true;
        schlafe(50);
    }
    return bedingung();
}

void lege_an(const fs::path& datei, const std::string& inhalt)
{
    std::ofstream(datei, std::ios::binary) << inhalt;
}

// The notes of every "notizen*.txt" in the folders.
std::vector<std::string> notizen_in(const std::vector<fs::path>& ordner)
{
    std::vector<std::string> texte;
    for (const fs::path& o : ordner) {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(o, ec))
            if (e.path().filename().string().rfind("notizen", 0) == 0)
                texte.push_back(notizentext_von(e.path()));
    }
    std::sort(texte.begin(), texte.end());
    return texte;
}

enum class Weg { pause, beenden, signal };

const char* name_von(Weg weg)
{
    return weg == Weg::pause ? "Pause" : weg == Weg::beenden ? "Beenden" : "Signal";
}

class AblageUnterX : public testing::Test
{
  protected:
    fs::path hier, ordner, daten;
    void SetUp() override
    {
        hier = fs::current_path();
        ordner = hier / "ordner";
        daten = hier / "daten";
    }
    // A working folder anew with the notes of the start, and an empty data folder.
    void beginne_fall()
    {
        fs::remove_all(ordner);
        fs::remove_all(daten);
        fs::create_directories(ordner);
        fs::create_directories(daten);
        lege_an(ordner / "notizen.txt", "vom Start");
    }
    // Ends the window the way given; after a pause the file must already hold the text, and a signal ends it.
    void beende(const Fenster& f, Weg weg, const fs::path& datei, const std::string& text)
    {
        if (weg == Weg::pause) {
            EXPECT_TRUE(warte_bis([&] { return notizentext_von(datei) == text; }, 10000))
                << datei << ": " << notizentext_von(datei) << "\n"
                << inhalt_von(f.fehlerausgabe);
            ::kill(f.pid, SIGTERM);
        } else if (weg == Weg::beenden) {
            EXPECT_TRUE(beende_mit_beenden(f));
            EXPECT_EQ(notizentext_von(datei), text) << inhalt_von(f.fehlerausgabe);
            return;
        } else {
            ::kill(f.pid, SIGTERM);
        }
        int status = 0;
        if (!warte_auf_ende(f.pid, 3000, &status)) {
            ADD_FAILURE() << "ended not within 3 s";
            beende_hart(f);
        }
        EXPECT_EQ(notizentext_von(datei), text) << inhalt_von(f.fehlerausgabe);
    }
};

// The working directory removed and its path taken by a link to a folder, a folder of another user or a
// file: the notes go to the last-resort folder, and nothing at the path is written.
TEST_F(AblageUnterX, UnbrauchbaresArbeitsverzeichnis)
{
    const struct
    {
        const char* name;
        std::function<bool()> belege; // false: cannot be set up here
    } faelle[] = {
        {"link",
         [&] {
             fs::create_directory(hier / "anderswo");
             fs::create_directory_symlink(hier / "anderswo", ordner);
             return true;
         }},
        {"verzeichnis_eines_anderen",
         [&] { return fs::create_directory(ordner) && ::chown(ordner.c_str(), niemand, niemand) == 0; }},
        {"datei",
         [&] {
             lege_an(ordner, "eine Datei");
             return true;
         }},
    };
    for (const auto& fall : faelle) {
        for (const Weg weg : {Weg::pause, Weg::beenden, Weg::signal}) {
            SCOPED_TRACE(std::string(fall.name) + ", " + name_von(weg));
            fs::remove_all(ordner);
            fs::remove_all(hier / "anderswo");
            fs::remove_all(daten);
            fs::create_directories(ordner);
            fs::create_directories(daten);
            lege_an(ordner / "notizen.txt", "vom Start");
            const Fenster f = starte(ordner, daten, std::nullopt);
            ASSERT_FALSE(f.id.empty());
            fs::remove_all(ordner);
            if (!fall.belege()) {
                beende_hart(f);
                GTEST_SKIP() << "only root gives a folder away";
            }
            EXPECT_TRUE(tippe(f, "vom Start", " getippt"));
            beende(f, weg, daten / "zalvano" / "notizen.txt", "vom Start getippt");
            if (weg == Weg::signal) {
                EXPECT_NE(inhalt_von(f.fehlerausgabe)
                              .find("Die Notizen dieses Fensters stehen in \"" +
                                    (daten / "zalvano" / "notizen.txt").string() + "\"."),
                          std::string::npos)
                    << inhalt_von(f.fehlerausgabe);
            }
            if (fall.name == std::string("datei")) {
                EXPECT_EQ(inhalt_von(ordner), "eine Datei");
            }
            if (fall.name == std::string("link")) {
                EXPECT_TRUE(fs::is_empty(hier / "anderswo"));
            }
        }
    }
}

// A shared folder with the sticky bit, like /tmp, and in it notizen.txt of another user, readable and
// writable for all: the program, run as a user of its own, may not replace it, and its notes go beside it.
TEST_F(AblageUnterX, FremdeDateiImGeteiltenVerzeichnis)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: the program runs as another user";
    ASSERT_EQ(::chmod(hier.c_str(), 0711), 0);
    for (const Weg weg : {Weg::pause, Weg::beenden, Weg::signal}) {
        SCOPED_TRACE(name_von(weg));
        fs::remove_all(ordner);
        fs::remove_all(daten);
        fs::create_directories(ordner);
        ASSERT_EQ(::chmod(ordner.c_str(), 01777), 0);
        fs::create_directories(daten);
        ASSERT_EQ(::chown(daten.c_str(), niemand, niemand), 0);
        lege_an(ordner / "notizen.txt", "vom Start");
        ASSERT_EQ(::chmod((ordner / "notizen.txt").c_str(), 0666), 0);
        const Fenster f = starte(ordner, daten, niemand);
        ASSERT_FALSE(f.id.empty());
        EXPECT_TRUE(tippe(f, "vom Start", " getippt"));
        beende(f, weg, ordner / "notizen (2).txt", "vom Start getippt");
        EXPECT_EQ(inhalt_von(ordner / "notizen.txt"), "vom Start");
        if (weg == Weg::signal) {
            EXPECT_NE(inhalt_von(f.fehlerausgabe)
                          .find("Sie gehört einem anderen Benutzer, und in ihrem Verzeichnis darf nur der "
                                "Besitzer einer Datei sie ersetzen."),
                      std::string::npos)
                << inhalt_von(f.fehlerausgabe);
        }
    }
}

// Two and three windows in one working directory, removed, then typed into and ended together by a signal,
// many times: every window's text is on disk, in the directory made anew at the path or beside the other's
// notes. Removed before the keys: a pause that saves in the old directory before it goes would take the text
// with it, and on a busy machine the typing into the later windows may outlast the first one's pause.
TEST_F(AblageUnterX, MehrereFensterImEntferntenVerzeichnisEndenZugleich)
{
    for (const int anzahl : {2, 3}) {
        for (int lauf = 0; lauf < (anzahl == 2 ? 8 : 5); ++lauf) {
            SCOPED_TRACE(std::to_string(anzahl) + " Fenster, Lauf " + std::to_string(lauf));
            beginne_fall();
            std::vector<Fenster> fenster;
            std::vector<std::string> erwartet;
            for (int k = 1; k <= anzahl; ++k) {
                fenster.push_back(starte(ordner, daten, std::nullopt, k));
                ASSERT_FALSE(fenster.back().id.empty());
            }
            fs::remove_all(ordner);
            for (int k = 1; k <= anzahl; ++k) {
                EXPECT_TRUE(tippe(fenster[static_cast<std::size_t>(k - 1)], "vom Start",
                                  " Fenster " + std::to_string(k)));
                erwartet.push_back("vom Start Fenster " + std::to_string(k));
            }
            for (const Fenster& f : fenster)
                ::kill(f.pid, SIGTERM);
            for (const Fenster& f : fenster)
                if (!warte_auf_ende(f.pid, 3000)) {
                    ADD_FAILURE() << "ended not within 3 s";
                    beende_hart(f);
                }
            EXPECT_EQ(notizen_in({ordner, daten / "zalvano"}), erwartet);
        }
    }
}

// How a process ended, as a shell says it: its exit code, or 128 + the signal that ended it.
int status_wie_die_shell(int status)
{
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

// The wait status of the program once it ended; one that does not end within 10 s fails the test and is
// killed.
int status_am_ende(const Fenster& f)
{
    int status = 0;
    if (!warte_auf_ende(f.pid, 10000, &status)) {
        ADD_FAILURE() << "ended not within 10 s";
        beende_hart(f);
    }
    return status;
}

// Standard error a pipe whose reader is gone (the terminal closed, the journal that read it restarting): what
// Qt or the program writes there fails, and nothing ends the program before its end has saved. Qt warns at
// the very start, while the application object is made, where XDG_RUNTIME_DIR is not set. The display goes
// (the X server drops the program's connection, and Qt says so on standard error before it exits), or a
// signal ends it while the notes stand beside their read-only file (the end says where on standard error):
// the typed notes are on disk, and the status is the program's own, never that of SIGPIPE.
TEST_F(AblageUnterX, FehlerausgabeOhneLeserVerliertNichts)
{
    fs::create_directories(hier / "laufzeit");
    ASSERT_EQ(::chmod((hier / "laufzeit").c_str(), 0700), 0);
    const struct
    {
        const char* name;
        bool mit_laufzeitordner;
        bool schreibgeschuetzt;
        void (*beende)(const Fenster&);
        const char* datei;
        int status; // -1: any exit but by a signal (Qt's own code)
    } faelle[] = {
        {"warnung_beim_start", false, false, [](const Fenster& f) { ::kill(f.pid, SIGTERM); }, "notizen.txt",
         128 + SIGTERM},
        {"anzeige_weg", true, false,
         [](const Fenster& f) {
             fuehre_aus({"xdotool", "windowkill", f.id});
         },
         "notizen.txt", -1},
        {"signal", true, true, [](const Fenster& f) { ::kill(f.pid, SIGTERM); }, "notizen (2).txt",
         128 + SIGTERM},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Umgebung laufzeit("XDG_RUNTIME_DIR",
                                fall.mit_laufzeitordner ? (hier / "laufzeit").c_str() : nullptr);
        beginne_fall();
        if (fall.schreibgeschuetzt) fs::permissions(ordner / "notizen.txt", fs::perms::owner_read);
        int rohr[2];
        ASSERT_EQ(::pipe2(rohr, O_CLOEXEC), 0);
        ::close(rohr[0]);
        const Fenster f = starte(ordner, daten, std::nullopt, 0, rohr[1]);
        ::close(rohr[1]);
        ASSERT_FALSE(f.id.empty()) << "no window";
        EXPECT_TRUE(tippe(f, "vom Start", " getippt"));
        fall.beende(f);
        const int status = status_am_ende(f);
        EXPECT_TRUE(WIFEXITED(status)) << "ended by " << ::strsignal(WTERMSIG(status));
        if (fall.status >= 0) {
            EXPECT_EQ(status_wie_die_shell(status), fall.status);
        }
        EXPECT_EQ(notizentext_von(ordner / fall.datei), "vom Start getippt");
    }
}

// Started with standard error closed, or all three standard streams (as a launcher or a service may start
// it), and XDG_RUNTIME_DIR unset, so that Qt warns at once: each closed one is /dev/null, never the next file
// the program opens (the connection to the X server), so the window comes, a formula opens (with sound on,
// and its warning that there is no audio device), the typed notes are saved at the pause, and SIGTERM ends
// it with 143.
TEST_F(AblageUnterX, GeschlosseneStandardkanaeleVerlierenNichts)
{
    const Umgebung laufzeit("XDG_RUNTIME_DIR", nullptr);
    const struct
    {
        const char* name;
        std::vector<int> geschlossen;
    } faelle[] = {
        {"fehlerausgabe", {STDERR_FILENO}},
        {"alle_drei", {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        beginne_fall();
        const Fenster f = starte(ordner, daten, std::nullopt, 0, -1, fall.geschlossen);
        ASSERT_FALSE(f.id.empty()) << "no window";
        for (const int kanal : fall.geschlossen) {
            std::error_code ec;
            EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(f.pid) + "/fd/" + std::to_string(kanal), ec),
                      "/dev/null")
                << kanal;
        }
        fuehre_aus({"xdotool", "mousemove", "--window", f.id, std::to_string(mathematik_x),
                    std::to_string(mathematik_y), "click", "1"});
        fuehre_aus({"xdotool", "mousemove", "--window", f.id, std::to_string(erste_formel_x),
                    std::to_string(erste_formel_y), "click", "--repeat", "2", "1"});
        // Opening a formula writes its entry into the history.
        EXPECT_TRUE(warte_bis(
            [&] { return inhalt_von(ordner / "zalv_log.log").find("Gruppe=1") != std::string::npos; },
            10000))
            << inhalt_von(ordner / "zalv_log.log");
        EXPECT_TRUE(tippe(f, "vom Start", " getippt"));
        EXPECT_TRUE(
            warte_bis([&] { return notizentext_von(ordner / "notizen.txt") == "vom Start getippt"; }, 10000))
            << notizentext_von(ordner / "notizen.txt");
        ::kill(f.pid, SIGTERM);
        EXPECT_EQ(status_wie_die_shell(status_am_ende(f)), 128 + SIGTERM);
        EXPECT_EQ(notizentext_von(ordner / "notizen.txt"), "vom Start getippt");
    }
}

// The working folder marked immutable after the start (chattr +i): the typed notes go to the data folder, and
// "Beenden" says so in a box. A signal while that box is open ends the program with 128 + the signal, though
// the close goes on once its box is gone, as with any other box open.
TEST_F(AblageUnterX, SignalBeiDerMeldungDesBeendensGibtSeinenStatus)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: marks a folder immutable (chattr +i)";
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(::strsignal(signal));
        beginne_fall();
        const Fenster f = starte(ordner, daten, std::nullopt);
        ASSERT_FALSE(f.id.empty()) << "no window";
        const Unveraenderlich gekennzeichnet(ordner);
        if (!gekennzeichnet.gesetzt()) {
            beende_hart(f);
            GTEST_SKIP() << "the filesystem of " << hier << " keeps no immutable flag";
        }
        EXPECT_TRUE(tippe(f, "vom Start", " getippt"));
        fuehre_aus({"xdotool", "key", "ctrl+q"});
        EXPECT_TRUE(warte_bis([&] { return !box_von(f).empty(); }, 30000)) << inhalt_von(f.fehlerausgabe);
        ::kill(f.pid, signal);
        const int status = status_am_ende(f);
        EXPECT_EQ(status_wie_die_shell(status), 128 + signal) << inhalt_von(f.fehlerausgabe);
        EXPECT_EQ(notizentext_von(daten / "zalvano" / "notizen.txt"), "vom Start getippt");
        EXPECT_EQ(inhalt_von(ordner / "notizen.txt"), "vom Start");
    }
}

} // namespace
