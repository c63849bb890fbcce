// Where the notes go when neither the working directory nor the user's data folder can take them, and what
// the window says about it: what stands at the last-resort folder's place, a private folder made afresh in
// the temporary folder that takes the notes, the working directory another window makes again at the very
// moment this one would, a file in place of the folder above it, a chain of links in place of the notes, a
// data folder or the folder above the working directory marked immutable, a full $TMPDIR while /tmp has
// room, and no place at all, /tmp full, with $TMPDIR full or not set, or no private folder to be made in /tmp
// and $TMPDIR (read-only, without a free inode).
#include "app/anwendung.h"
#include "app/form1_zalvano.h"
#include "files/arbeitsverzeichnis.h"
#include "files/notizen.h"
#include "tests/app/notizenfenster.h"
#include "tests/gemeinsam/notizentext.h"
#include "tests/gemeinsam/systemgrenzen.h"
#include "tests/gemeinsam/todestest.h"
#include "tests/gemeinsam/umgebung.h"
#include "tests/gemeinsam/unveraenderlich.h"
#include "wclass/qt/wfenster_qt.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <linux/magic.h>
#include <map>
#include <optional>
#include <pwd.h>
#include <sched.h>
#include <string>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

// What runs before a sanitizer is ready: none may check it. no_sanitize leaves clang's thread sanitizer its
// calls at the entry and exit and at each atomic, and a thread sanitizer writing to log_path makes the log's
// folder through the mkdir below before it can take them; disable_sanitizer_instrumentation takes those too,
// where the compiler knows it (clang, not GCC 12).
#if __has_attribute(disable_sanitizer_instrumentation)
#define OHNE_SANITIZER                                                                                       \
    __attribute__((disable_sanitizer_instrumentation, no_sanitize("address", "undefined", "thread")))
#else
#define OHNE_SANITIZER __attribute__((no_sanitize("address", "undefined", "thread")))
#endif

namespace {

// Armed, the next mkdir of this path first makes the directory with a notizen.txt of its own, as another
// window does that saves at the same moment; then the program's own mkdir finds it there. Plain storage
// without constructors: a sanitizer with log_path calls mkdir before any object of this file exists.
char anderes_fenster_legt_an[4096];
bool anderes_fenster_scharf = false;
int angelegt_vom_anderen_fenster = 0;

// Arms the other window when the case says so and disarms it when the case ends, whatever assertion ends it
// before the mkdir came.
class AnderesFenster
{
  public:
    AnderesFenster() = default;
    ~AnderesFenster() { __atomic_store_n(&anderes_fenster_scharf, false, __ATOMIC_RELEASE); }
    AnderesFenster(const AnderesFenster&) = delete;
    AnderesFenster& operator=(const AnderesFenster&) = delete;
    void legt_an(const fs::path& ordner) const
    {
        const std::string pfad = ordner.string();
        ASSERT_LT(pfad.size(), sizeof anderes_fenster_legt_an) << pfad;
        std::memcpy(anderes_fenster_legt_an, pfad.c_str(), pfad.size() + 1);
        __atomic_store_n(&anderes_fenster_scharf, true, __ATOMIC_RELEASE);
    }
};

// The C library's mkdir is this system call; made directly, nothing needs resolving, which would not work
// yet while a sanitizer sets itself up.
OHNE_SANITIZER int echtes_mkdir(const char* pfad, mode_t rechte)
{
    return static_cast<int>(::syscall(SYS_mkdirat, AT_FDCWD, pfad, rechte));
}

// Armed and meant: the directory with the other window's notes, made first.
void lege_an_wie_das_andere_fenster(const char* pfad)
{
    if (std::strcmp(anderes_fenster_legt_an, pfad) != 0) return;
    __atomic_store_n(&anderes_fenster_scharf, false, __ATOMIC_RELEASE);
    if (echtes_mkdir(pfad, 0755) == 0) {
        ++angelegt_vom_anderen_fenster;
        std::ofstream(std::string(pfad) + "/notizen.txt", std::ios::binary) << "vom anderen Fenster";
    }
}

} // namespace

// The executable's own symbol comes first, for the program's calls as for the libraries', a sanitizer's
// among them: that one comes before its own checks are ready, so this is not checked, and unarmed it reads
// nothing but a flag.
extern "C" OHNE_SANITIZER int mkdir(const char* pfad, mode_t rechte)
{
    if (__atomic_load_n(&anderes_fenster_scharf, __ATOMIC_ACQUIRE)) lege_an_wie_das_andere_fenster(pfad);
    return echtes_mkdir(pfad, rechte);
}

namespace {

// How the notes are saved and what is said then: at a pause (the line), at the close (its box), at SIGTERM
// and when the display is lost (standard error).
enum class Weg { pause, schliessen, signal, anzeige_weg };

// How a small disk takes nothing (below).
enum class Mangel : int;

// What goes to standard error while it lives, kept in memory: GoogleTest's capture keeps it in a file in
// /tmp, which a case may have filled.
class Fehlerausgabe
{
  public:
    Fehlerausgabe()
    {
        std::fflush(stderr);
        puffer_ = ::memfd_create("fehlerausgabe", MFD_CLOEXEC);
        alt_ = ::dup(STDERR_FILENO);
        if (puffer_ >= 0 && alt_ >= 0) ::dup2(puffer_, STDERR_FILENO);
    }
    ~Fehlerausgabe()
    {
        gib_zurueck();
        if (puffer_ >= 0) ::close(puffer_);
    }
    Fehlerausgabe(const Fehlerausgabe&) = delete;
    Fehlerausgabe& operator=(const Fehlerausgabe&) = delete;
    // What came so far; standard error is the old one again.
    std::string text()
    {
        gib_zurueck();
        std::string gelesen;
        char block[4096];
        for (off_t stelle = 0;;) {
            const ssize_t n = ::pread(puffer_, block, sizeof block, stelle);
            if (n <= 0) break;
            gelesen.append(block, static_cast<std::size_t>(n));
            stelle += n;
        }
        return gelesen;
    }

  private:
    void gib_zurueck()
    {
        if (alt_ < 0) return;
        std::fflush(stderr);
        ::dup2(alt_, STDERR_FILENO);
        ::close(alt_);
        alt_ = -1;
    }
    int puffer_ = -1, alt_ = -1;
};

const char* name_von(Weg weg)
{
    switch (weg) {
    case Weg::pause:
        return "Pause";
    case Weg::schliessen:
        return "Schließen";
    case Weg::signal:
        return "Signal";
    case Weg::anzeige_weg:
        return "Anzeige weg";
    }
    return "";
}

class Zuflucht : public Notizenfenster
{
  protected:
    // Types into the notes box after the disk changed, saves as weg says, and gives back what the user reads
    // there; a box at the close is taken from meldungen. vorher: what happens to the disk once the window has
    // loaded; vor_dem_speichern: right before the save; danach: right after it. When the display is lost,
    // vorher and vor_dem_speichern run in the child that ends as Qt ends then, with exit().
    std::string tippe_und_speichere(Weg weg, const std::function<void()>& vorher,
                                    const std::function<void()>& vor_dem_speichern = {},
                                    const std::function<void()>& danach = {})
    {
        if (weg == Weg::schliessen) {
            Form1_Zalvano& f = oeffne();
            vorher();
            tippe(f, " getippt");
            if (vor_dem_speichern) vor_dem_speichern();
            f.Close();
            QCoreApplication::processEvents();
            if (danach) danach();
            std::string box;
            if (!meldungen.empty()) {
                box = meldungen.front();
                meldungen.erase(meldungen.begin());
            }
            loesche_hauptfenster();
            return box;
        }
        if (weg == Weg::anzeige_weg) {
            // In a child of this process, not one of GoogleTest's death tests: those keep what the child
            // writes in a file in /tmp, which a case may have made read-only or full.
            bereite_schnellen_todestest_vor();
            Fehlerausgabe mitschnitt;
            std::fflush(nullptr);
            const pid_t kind = ::fork();
            if (kind == 0) {
                QTimer::singleShot(0, [&] {
                    vorher();
                    tippe(*hauptfenster, " getippt");
                    if (vor_dem_speichern) vor_dem_speichern();
                    std::exit(1);
                });
                starte_programm_lauf();
                std::_Exit(2);
            }
            int status = 0;
            EXPECT_EQ(::waitpid(kind, &status, 0), kind);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
            if (danach) danach();
            return mitschnitt.text();
        }
        if (weg == Weg::pause) {
            Form1_Zalvano& f = oeffne();
            vorher();
            tippe(f, " getippt");
            if (vor_dem_speichern) vor_dem_speichern();
            pausiere(f);
            const std::string zeile = f.text_der_speicherzeile();
            if (danach) danach();
            loesche_hauptfenster();
            return zeile;
        }
        QTimer::singleShot(0, [&] {
            vorher();
            tippe(*hauptfenster, " getippt");
            if (vor_dem_speichern) vor_dem_speichern();
            ::raise(SIGTERM);
        });
        Fehlerausgabe mitschnitt;
        const int code = starte_programm_lauf();
        if (danach) danach();
        const std::string fehlerausgabe = mitschnitt.text();
        EXPECT_EQ(code, 128 + SIGTERM);
        return fehlerausgabe;
    }
    // The same, the save made as benutzer (root: 0): the effective user is his right before it and root's
    // again right after it.
    std::string tippe_und_speichere_als(uid_t benutzer, Weg weg, const std::function<void()>& vorher)
    {
        return tippe_und_speichere(
            weg, vorher,
            [benutzer] {
                if (benutzer != 0) {
                    EXPECT_EQ(::seteuid(benutzer), 0);
                }
            },
            [] {
                if (::geteuid() != 0) {
                    EXPECT_EQ(::seteuid(0), 0);
                }
            });
    }
    // A case begins in hier emptied, with no box told yet, and tmp (if given) a temporary folder for all.
    void beginne_fall(const fs::path& hier, const fs::path& tmp = {})
    {
        fs::current_path(hier);
        for (const auto& e : fs::directory_iterator(hier))
            fs::remove_all(e.path());
        meldungen.clear();
        if (!tmp.empty()) lege_temporaeren_ordner_fuer_alle_an(tmp);
    }
    // A temporary folder for all, as /tmp is.
    static void lege_temporaeren_ordner_fuer_alle_an(const fs::path& tmp)
    {
        fs::create_directory(tmp);
        fs::permissions(tmp, fs::perms::all | fs::perms::sticky_bit);
    }
    // The working directory the window starts in, with its notes.
    static void lege_arbeitsverzeichnis_an(const fs::path& ordner)
    {
        fs::create_directory(ordner);
        fs::current_path(ordner);
        lege_an("notizen.txt", "vom Start");
    }
    // What the line says at a pause and the box at the close, and what standard error holds among its lines
    // at the end.
    static void erwarte_gesagt(Weg weg, const std::string& gesagt, const std::string& erwartet)
    {
        if (weg == Weg::pause || weg == Weg::schliessen) {
            EXPECT_EQ(gesagt, erwartet);
        } else {
            EXPECT_NE(gesagt.find(erwartet + "\n"), std::string::npos) << gesagt;
        }
    }
    // In a process whose /tmp takes nothing as tmp says: no place takes the notes (below).
    void pruefe_dass_kein_ort_sie_nimmt(Mangel tmp, const std::vector<std::optional<Mangel>>& tmpdirs);
};

// The sentence of the working directory ordner that a file replaced.
std::string ersetztes_arbeitsverzeichnis(const fs::path& ordner)
{
    return "An der Stelle des Verzeichnisses \"" + ordner.string() +
           "\", in dem das Programm arbeitet, steht jetzt eine Datei; das Programm benutzt sie nicht.";
}

// A folder of the user's own: a folder, not a link, for uid alone.
void erwarte_eigenen_ordner(const fs::path& ordner, uid_t uid)
{
    struct stat info
    {
    };
    ASSERT_EQ(::lstat(ordner.c_str(), &info), 0) << ordner;
    EXPECT_TRUE(S_ISDIR(info.st_mode)) << ordner;
    EXPECT_EQ(info.st_mode & 07777, 0700u) << ordner;
    EXPECT_EQ(info.st_uid, uid) << ordner;
}

// What a reader finds where the notes went: the text, and the mark that says they moved aside.
void erwarte_notizen_in(const fs::path& datei)
{
    EXPECT_EQ(notizentext_von(datei), "vom Start getippt") << datei;
    EXPECT_EQ(lies_ausweichvermerk(inhalt_von(datei), "notizen.txt"), Ausweichvermerk::ungesehen) << datei;
}

// The only folder "zalvano-XXXXXX" in tmp; empty if not exactly one.
fs::path einziger_in(const fs::path& tmp)
{
    const std::vector<std::string> namen = namen_in(tmp);
    return namen.size() == 1 && namen[0].starts_with("zalvano-") ? tmp / namen[0] : fs::path();
}

// The folder "zalvano-XXXXXX" in oben that gesagt names first; empty if it names none. So a case finds a
// folder the program made and removed again.
fs::path genannter_ordner_in(const std::string& gesagt, const fs::path& oben)
{
    const std::string anfang = "\"" + (oben / "zalvano-").string();
    const std::size_t stelle = gesagt.find(anfang);
    if (stelle == std::string::npos) return {};
    const std::size_t name = stelle + anfang.size() - std::strlen("zalvano-"),
                      laenge = std::strlen("zalvano-XXXXXX");
    if (gesagt.compare(name + laenge, 1, "/") != 0) return {};
    return oben / gesagt.substr(name, laenge);
}

// A user id without an entry in the user database: a user without a home directory to fall back on.
constexpr uid_t benutzer_ohne_eintrag = 4242421;

// The working directory replaced by a file, and the user's data folder of no use either (a link, a file,
// another user's folder open to all, no home at all, a data folder that is a link into nothing): at a pause
// and at a signal the notes go to a folder of the user's own made afresh in the temporary folder, mode 0700,
// and the line or standard error says what stands at the data folder's place and names the file. A usable
// data folder (a relative XDG_DATA_HOME counts for nothing) is made for the user alone.
TEST_F(Zuflucht, UnbrauchbarerDatenordnerGibtDieNotizenEinemEigenenTemporaerenOrdner)
{
    const fs::path hier = fs::current_path();
    const fs::path ordner = hier / "ordner", daten = hier / "daten", tmp = hier / "tmp";
    const std::string zalvano = "\"" + (daten / "zalvano").string() + "\"";
    const std::string stelle =
        "An der Stelle des Ordners " + zalvano + ", der die Notizen dann nimmt, steht ";
    const std::string ohne_datenordner =
        "Sie haben keinen Datenordner, in dem die Notizen sonst stehen: weder "
        "XDG_DATA_HOME noch ein eigenes Heimatverzeichnis ist angegeben.";
    const bool root = ::geteuid() == 0;
    const struct
    {
        const char* name;
        const char* xdg;                   // XDG_DATA_HOME, relative to hier; nullptr: unset
        const char* heim;                  // HOME, relative to hier unless absolute; nullptr: unset
        std::function<bool()> richte_ein;  // false: cannot be set up here
        bool ohne_eintrag;                 // the save runs as a user the user database does not know
        std::string satz;                  // empty: the data folder takes the notes
        bool ohne_rechte_umgehung = false; // the save runs as root does without its overriding rights
    } faelle[] = {
        {"link_auf_eigenen_ordner", "daten", "heim",
         [&] {
             fs::create_directories(daten);
             fs::create_directory(hier / "anderswo");
             fs::create_directory_symlink(hier / "anderswo", daten / "zalvano");
             return true;
         },
         false, stelle + "ein symbolischer Link; das Programm folgt ihm nicht."},
        {"datei", "daten", "heim",
         [&] {
             fs::create_directories(daten);
             lege_an(daten / "zalvano", "eine Datei");
             return true;
         },
         false, stelle + "eine Datei; das Programm benutzt sie nicht."},
        {"ordner_eines_anderen_fuer_alle_offen", "daten", "heim",
         [&] {
             fs::create_directories(daten / "zalvano");
             return root && ::chown((daten / "zalvano").c_str(), 65534, 65534) == 0 &&
                    ::chmod((daten / "zalvano").c_str(), 0777) == 0;
         },
         false, stelle + "ein Verzeichnis eines anderen Benutzers; das Programm benutzt es nicht."},
        {"heim_ist_die_wurzel", nullptr, "/", [] { return true; }, false, ohne_datenordner},
        // Without HOME the user database names the home; root's is the real /root, so the save runs as a
        // user it does not know.
        {"ohne_heim", nullptr, nullptr,
         [&] {
             return root && ::getpwuid(benutzer_ohne_eintrag) == nullptr && ::chmod(hier.c_str(), 0711) == 0;
         },
         true, ohne_datenordner},
        {"datenordner_ist_link_ins_leere", "weg", "heim",
         [&] {
             fs::create_directory_symlink(hier / "nirgends", hier / "weg");
             return true;
         },
         false,
         "Auch der Ordner \"" + (hier / "weg" / "zalvano").string() +
             "\", der die Notizen dann nimmt, ließ sich nicht anlegen. An der Stelle des Ordners \"" +
             (hier / "weg").string() +
             "\" darüber steht ein symbolischer Link, der zu keinem Verzeichnis führt."},
        {"relatives_xdg_gilt_nicht", "@daten", "heim", [] { return true; }, false, ""},
        {"relatives_xdg_und_heim_ist_die_wurzel", "@daten", "/", [] { return true; }, false,
         "Sie haben keinen Datenordner, in dem die Notizen sonst stehen: XDG_DATA_HOME ist kein absoluter "
         "Pfad, und ein eigenes Heimatverzeichnis ist nicht angegeben."},
        // A folder of mode 0600 on the way: readable, but it cannot be searched.
        {"datenordner_hinter_ordner_ohne_suchrecht", "gesperrt/daten", "heim",
         [&] {
             fs::create_directories(hier / "gesperrt" / "daten");
             return ::chmod((hier / "gesperrt").c_str(), 0600) == 0;
         },
         false,
         "Was unter dem Pfad \"" + (hier / "gesperrt" / "daten" / "zalvano").string() +
             "\" des Ordners steht, der die Notizen dann nimmt, lässt sich nicht feststellen. Im Ordner \"" +
             (hier / "gesperrt").string() + "\" fehlt das Recht, ihn zu durchsuchen.",
         true},
    };
    const std::string arbeitsverzeichnis = ersetztes_arbeitsverzeichnis(ordner);
    for (const auto& fall : faelle) {
        for (const Weg weg : {Weg::pause, Weg::signal}) {
            SCOPED_TRACE(std::string(fall.name) + ", " + name_von(weg));
            beginne_fall(hier, tmp);
            lege_arbeitsverzeichnis_an(ordner);
            // '@': a relative path, as written.
            const std::string xdg = !fall.xdg            ? ""
                                    : fall.xdg[0] == '@' ? fall.xdg + 1
                                                         : (hier / fall.xdg).string();
            const std::string heim = !fall.heim            ? ""
                                     : fall.heim[0] == '/' ? fall.heim
                                                           : (hier / fall.heim).string();
            const Umgebung mit_xdg("XDG_DATA_HOME", fall.xdg ? xdg.c_str() : nullptr);
            const Umgebung mit_heim("HOME", fall.heim ? heim.c_str() : nullptr);
            const Umgebung mit_tmp("TMPDIR", tmp.c_str());
            const mode_t alte_umask = ::umask(022);
            bool eingerichtet = true;
            std::optional<OhneRechteUmgehung> ohne_root;
            const std::string gesagt = tippe_und_speichere(
                weg,
                [&] {
                    fs::remove_all(ordner);
                    lege_an(ordner, "eine Datei");
                    eingerichtet = fall.richte_ein();
                },
                [&] {
                    if (eingerichtet && fall.ohne_eintrag) {
                        EXPECT_EQ(::seteuid(benutzer_ohne_eintrag), 0);
                    }
                    if (fall.ohne_rechte_umgehung) ohne_root.emplace();
                },
                [&] {
                    ohne_root.reset();
                    if (::geteuid() != 0 && root) {
                        EXPECT_EQ(::seteuid(0), 0);
                    }
                });
            ::umask(alte_umask);
            if (!eingerichtet) break;
            EXPECT_TRUE(meldungen.empty()) << meldungen.front();
            EXPECT_EQ(inhalt_von(ordner), "eine Datei");
            if (fall.satz.empty()) {
                const fs::path zuflucht = hier / "heim" / ".local" / "share" / "zalvano";
                const std::string erwartet = "Die Notizen dieses Fensters stehen in \"" +
                                             (zuflucht / "notizen.txt").string() + "\". " +
                                             arbeitsverzeichnis;
                erwarte_gesagt(weg, gesagt, erwartet);
                erwarte_notizen_in(zuflucht / "notizen.txt");
                struct stat info
                {
                };
                ASSERT_EQ(::lstat(zuflucht.c_str(), &info), 0);
                EXPECT_EQ(info.st_mode & 07777, 0700u);
                EXPECT_TRUE(namen_in(tmp).empty());
                continue;
            }
            // Exactly one new folder in the temporary folder, the user's alone, with the notes in it.
            const std::vector<std::string> neu = namen_in(tmp);
            ASSERT_EQ(neu.size(), 1u) << gesagt;
            EXPECT_EQ(neu[0].rfind("zalvano-", 0), 0u) << neu[0];
            EXPECT_EQ(neu[0].size(), std::strlen("zalvano-XXXXXX")) << neu[0];
            const fs::path temporaer = tmp / neu[0];
            erwarte_eigenen_ordner(temporaer, fall.ohne_eintrag ? benutzer_ohne_eintrag : ::geteuid());
            const std::string erwartet = "Die Notizen dieses Fensters stehen in \"" +
                                         (temporaer / "notizen.txt").string() + "\". " + arbeitsverzeichnis +
                                         " " + fall.satz;
            erwarte_gesagt(weg, gesagt, erwartet);
            erwarte_notizen_in(temporaer / "notizen.txt");
            // Nothing at the data folder's place was touched or followed.
            if (fs::exists(hier / "anderswo")) {
                EXPECT_TRUE(namen_in(hier / "anderswo").empty());
            }
            EXPECT_FALSE(fs::exists(fs::symlink_status(hier / "nirgends")));
            if (fs::is_regular_file(fs::symlink_status(daten / "zalvano"))) {
                EXPECT_EQ(inhalt_von(daten / "zalvano"), "eine Datei");
            }
            if (fall.name == std::string("ordner_eines_anderen_fuer_alle_offen")) {
                EXPECT_TRUE(namen_in(daten / "zalvano").empty());
            }
        }
    }
    fs::current_path(hier);
}

// The working directory removed, and another window makes it again between this window's look and its
// mkdir: this window works in that directory (whose notizen.txt it never loaded, so it stays) and says so,
// never that the directory is gone; nothing goes to the last-resort folder.
TEST_F(Zuflucht, ArbeitsverzeichnisDasEinAnderesFensterEbenAnlegte)
{
    const fs::path hier = fs::current_path();
    const fs::path ordner = hier / "ordner";
    const fs::path daten = std::getenv("XDG_DATA_HOME");
    for (const Weg weg : {Weg::pause, Weg::signal}) {
        SCOPED_TRACE(name_von(weg));
        fs::current_path(hier);
        fs::remove_all(ordner);
        fs::remove_all(daten);
        angelegt_vom_anderen_fenster = 0;
        fs::create_directory(ordner);
        fs::current_path(ordner);
        lege_an("notizen.txt", "vom Start");
        const AnderesFenster anderes;
        const std::string gesagt = tippe_und_speichere(
            weg, [&] { fs::remove_all(ordner); }, [&] { anderes.legt_an(ordner); });
        EXPECT_EQ(angelegt_vom_anderen_fenster, 1);
        const std::string erwartet =
            "Die Notizen dieses Fensters stehen in \"" + (ordner / "notizen (2).txt").string() +
            "\". Das Verzeichnis \"" + ordner.string() +
            "\", in dem das Programm arbeitet, wurde seit dem Start durch ein anderes ersetzt; das Programm "
            "arbeitet nun in diesem. Was darin unter \"notizen.txt\" steht, hat dieses Fenster nicht "
            "geladen; es bleibt, wie es ist.";
        if (weg == Weg::pause) {
            EXPECT_EQ(gesagt, erwartet);
        } else {
            EXPECT_NE(gesagt.find(erwartet + "\n"), std::string::npos) << gesagt;
        }
        EXPECT_EQ(inhalt_von(ordner / "notizen.txt"), "vom anderen Fenster");
        EXPECT_EQ(notizentext_von(ordner / "notizen (2).txt"), "vom Start getippt");
        EXPECT_FALSE(fs::exists(daten / "zalvano"));
        EXPECT_TRUE(meldungen.empty()) << meldungen.front();
    }
    fs::current_path(hier);
}

// The folder above the working directory replaced by a file: the directory cannot be made again, and the
// line says so once, naming the file, not that the folder above is gone; the notes go to the data folder.
TEST_F(Zuflucht, DateiAnDerStelleDesOrdnersDarueber)
{
    const fs::path hier = fs::current_path();
    const fs::path oben = hier / "oben", ordner = oben / "ordner";
    const fs::path zuflucht = fs::path(std::getenv("XDG_DATA_HOME")) / "zalvano";
    for (const Weg weg : {Weg::pause, Weg::signal}) {
        SCOPED_TRACE(name_von(weg));
        fs::current_path(hier);
        fs::remove_all(oben);
        fs::remove_all(zuflucht);
        fs::create_directories(ordner);
        fs::current_path(ordner);
        lege_an("notizen.txt", "vom Start");
        const std::string gesagt = tippe_und_speichere(weg, [&] {
            fs::remove_all(oben);
            lege_an(oben, "eine Datei");
        });
        const std::string erwartet =
            "Die Notizen dieses Fensters stehen in \"" + (zuflucht / "notizen.txt").string() +
            "\". Das Verzeichnis \"" + ordner.string() +
            "\", in dem das Programm arbeitet, besteht nicht mehr und ließ sich nicht neu anlegen. An der "
            "Stelle des Verzeichnisses \"" +
            oben.string() + "\" darüber steht jetzt eine Datei.";
        if (weg == Weg::pause) {
            EXPECT_EQ(gesagt, erwartet);
        } else {
            EXPECT_NE(gesagt.find(erwartet + "\n"), std::string::npos) << gesagt;
        }
        EXPECT_EQ(gesagt.find("besteht nicht mehr"), gesagt.rfind("besteht nicht mehr")) << gesagt;
        EXPECT_EQ(inhalt_von(oben), "eine Datei");
        erwarte_notizen_in(zuflucht / "notizen.txt");
        EXPECT_TRUE(meldungen.empty()) << meldungen.front();
    }
    fs::current_path(hier);
}

// 1 GB files of the user's named like the notes' fallbacks, beside the notes and in the last-resort folders
// (sparse, nothing on disk): the window appears without reading them, and names the one marked file whose
// mark, at the end of a long text, names this folder.
TEST_F(Zuflucht, GrosseDateienHaltenDenStartNichtAuf)
{
    const fs::path hier = fs::current_path(), tmp = hier / "tmp";
    const fs::path zuflucht = fs::path(std::getenv("XDG_DATA_HOME")) / "zalvano",
                   temporaer = tmp / "zalvano-Ab12Cd";
    fs::create_directories(zuflucht);
    fs::create_directories(temporaer);
    ASSERT_EQ(::chmod(zuflucht.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(temporaer.c_str(), 0700), 0);
    const Umgebung mit_tmp("TMPDIR", tmp.c_str());
    for (const fs::path& datei :
         {hier / "notizen (2).txt", zuflucht / "notizen.txt", temporaer / "notizen.txt"}) {
        const int fd = ::open(datei.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0) << datei;
        EXPECT_EQ(::ftruncate(fd, off_t{1} << 30), 0);
        ::close(fd);
    }
    const std::string lang = "{\\rtf1 " + std::string(1 << 20, 'a') + "}\r\n";
    lege_an(temporaer / "notizen (2).txt", mit_ausweichvermerk(lang, "notizen (2).txt", hier));
    lege_an("notizen.txt", "{\\rtf1 vom Start}\r\n");
    fs::last_write_time("notizen.txt",
                        fs::last_write_time(temporaer / "notizen (2).txt") - std::chrono::hours(1));

    const unsigned long long vorher = gelesene_bytes();
    oeffne();
    const unsigned long long gelesen = gelesene_bytes() - vorher;
    EXPECT_LT(gelesen, 16ull << 20) << gelesen;
    EXPECT_EQ(meldungen,
              std::vector<std::string>{
                  "Neuere Notizen als die in \"notizen.txt\" stehen in \"" +
                  (temporaer / "notizen (2).txt").string() +
                  "\": dorthin ist ein früheres Speichern ausgewichen. Das Notizfeld zeigt die aus "
                  "\"notizen.txt\"."});
}

// More links one after another than the system follows, ending in a file, put in place of notizen.txt: the
// line and standard error say just that, not that the links lead round in a circle; nothing in the chain
// changes.
TEST_F(Zuflucht, KetteVonLinksAnDerStelleDerNotizen)
{
    const std::string grund =
        "Die Datei \"notizen.txt\" konnte nicht gespeichert werden. An ihrer Stelle steht "
        "keine normale Datei, sondern ein symbolischer Link, dem das System nicht bis zu "
        "seinem Ziel folgt: zu viele Links folgen aufeinander. Sie bleibt, wie sie war.";
    for (const Weg weg : {Weg::pause, Weg::signal}) {
        SCOPED_TRACE(name_von(weg));
        for (const auto& e : fs::directory_iterator("."))
            fs::remove_all(e.path());
        lege_an("notizen.txt", "vom Start");
        const std::string gesagt = tippe_und_speichere(weg, [] {
            fs::remove("notizen.txt");
            lege_an("ende", "am Ende der Kette");
            for (int i = 0; i < 45; ++i)
                fs::create_symlink(i == 44 ? std::string("ende") : "glied" + std::to_string(i + 1),
                                   i == 0 ? std::string("notizen.txt") : "glied" + std::to_string(i));
        });
        // At a pause as at the end the notes move aside, as for anything else that is not a regular file.
        const std::string erwartet = "Die Notizen dieses Fensters stehen in \"notizen (2).txt\". " + grund;
        if (weg == Weg::pause) {
            EXPECT_EQ(gesagt, erwartet);
        } else {
            EXPECT_NE(gesagt.find(erwartet + "\n"), std::string::npos) << gesagt;
        }
        EXPECT_EQ(notizentext_von("notizen (2).txt"), "vom Start getippt");
        EXPECT_EQ(gesagt.find("im Kreis"), std::string::npos) << gesagt;
        EXPECT_EQ(inhalt_von("ende"), "am Ende der Kette");
        EXPECT_EQ(fs::read_symlink("notizen.txt"), "glied1");
        EXPECT_TRUE(meldungen.empty()) << meldungen.front();
    }
}

// What a folder marked immutable is, in every sentence that names one.
const std::string unveraenderlich =
    " ist als unveränderlich gekennzeichnet; in ihm darf nichts angelegt werden.";

// The user's data folder daten (0700) of benutzer and, mit_zuflucht, the last-resort folder "zalvano" in it
// (0755 as root made it, 0700 as another user).
void lege_datenordner_an(const fs::path& daten, uid_t benutzer, bool mit_zuflucht)
{
    fs::create_directory(daten);
    ASSERT_EQ(::chown(daten.c_str(), benutzer, benutzer), 0);
    ASSERT_EQ(::chmod(daten.c_str(), 0700), 0);
    if (!mit_zuflucht) return;
    const fs::path zalvano = daten / "zalvano";
    fs::create_directory(zalvano);
    ASSERT_EQ(::chown(zalvano.c_str(), benutzer, benutzer), 0);
    ASSERT_EQ(::chmod(zalvano.c_str(), benutzer == 0 ? 0755 : 0700), 0);
}

// Why the data folder daten took nothing: the last-resort folder in it marked immutable (selbst), or daten
// itself, so the folder in it cannot be made.
std::string unveraenderlicher_datenordner(const fs::path& daten, bool selbst)
{
    const fs::path zalvano = daten / "zalvano";
    if (selbst)
        return "Die Datei \"" + (zalvano / "notizen.txt").string() +
               "\" konnte nicht gespeichert werden. Das Verzeichnis" + unveraenderlich +
               " Es wurde nichts geschrieben.";
    return "Auch der Ordner \"" + zalvano.string() +
           "\", der die Notizen dann nimmt, ließ sich nicht anlegen. Der Ordner \"" + daten.string() + "\"" +
           unveraenderlich;
}

// The test's own folder for a case that marks folders immutable, which only root may, and saves as another
// user too, who passes through it to its own; empty where the process is not root.
fs::path ordner_fuer_unveraenderliche()
{
    if (::geteuid() != 0) return {};
    const fs::path hier = fs::current_path();
    EXPECT_EQ(::chmod(hier.c_str(), 0711), 0);
    return hier;
}

// The working directory replaced by a file, and the user's data folder (its own, 0700, or 0755 as root made
// it) or the folder above it marked immutable (chattr +i): the folder has every right, the system refuses to
// change it. At a pause and at a signal the notes go to a folder of the user's own in the temporary folder,
// and the line or standard error says the folder is marked immutable, never that it lacks the right to write;
// for root and for another user alike.
TEST_F(Zuflucht, UnveraenderlicherDatenordnerIstKeinFehlendesRecht)
{
    const fs::path hier = ordner_fuer_unveraenderliche();
    if (hier.empty()) GTEST_SKIP() << "needs root: marks a folder immutable (chattr +i)";
    const fs::path ordner = hier / "ordner", daten = hier / "daten", zalvano = daten / "zalvano",
                   tmp = hier / "tmp";
    constexpr uid_t anderer = 65534;
    const struct
    {
        const char* name;
        bool datenordner_selbst; // the data folder itself is marked, else the folder above it
        uid_t benutzer;
    } faelle[] = {
        {"datenordner_als_root", true, 0},
        {"ordner_darueber_als_root", false, 0},
        {"datenordner_als_anderer", true, anderer},
        {"ordner_darueber_als_anderer", false, anderer},
    };
    const std::string arbeitsverzeichnis = ersetztes_arbeitsverzeichnis(ordner);
    for (const auto& fall : faelle) {
        for (const Weg weg : {Weg::pause, Weg::signal}) {
            SCOPED_TRACE(std::string(fall.name) + ", " + name_von(weg));
            beginne_fall(hier, tmp);
            lege_datenordner_an(daten, fall.benutzer, fall.datenordner_selbst);
            lege_arbeitsverzeichnis_an(ordner);
            const Umgebung mit_xdg("XDG_DATA_HOME", daten.c_str());
            const Umgebung mit_tmp("TMPDIR", tmp.c_str());
            const Unveraenderlich gekennzeichnet(fall.datenordner_selbst ? zalvano : daten);
            if (!gekennzeichnet.gesetzt())
                GTEST_SKIP() << "the filesystem of " << hier
                             << " keeps no immutable flag (tmpfs before Linux 6.0 keeps none)";
            const mode_t alte_umask = ::umask(022);
            const std::string gesagt = tippe_und_speichere_als(fall.benutzer, weg, [&] {
                fs::remove_all(ordner);
                lege_an(ordner, "eine Datei");
            });
            ::umask(alte_umask);
            EXPECT_TRUE(meldungen.empty()) << meldungen.front();
            const fs::path temporaer = einziger_in(tmp);
            ASSERT_FALSE(temporaer.empty()) << gesagt;
            erwarte_eigenen_ordner(temporaer, fall.benutzer);
            const std::string erwartet = "Die Notizen dieses Fensters stehen in \"" +
                                         (temporaer / "notizen.txt").string() + "\". " + arbeitsverzeichnis +
                                         " " + unveraenderlicher_datenordner(daten, fall.datenordner_selbst);
            erwarte_gesagt(weg, gesagt, erwartet);
            EXPECT_EQ(gesagt.find("Schreibrecht"), std::string::npos) << gesagt;
            erwarte_notizen_in(temporaer / "notizen.txt");
            EXPECT_TRUE(namen_in(fall.datenordner_selbst ? zalvano : daten).empty());
        }
    }
    fs::current_path(hier);
}

// The working directory removed and the folder above it marked immutable (chattr +i), so it cannot be made
// again: at a pause and at a signal, for root and for another user alike, the line or standard error names
// that folder by its path as marked immutable, never as lacking a right or as a mere refusal; the notes go to
// the data folder.
TEST_F(Zuflucht, UnveraenderlichesVerzeichnisUeberDemArbeitsverzeichnis)
{
    const fs::path hier = ordner_fuer_unveraenderliche();
    if (hier.empty()) GTEST_SKIP() << "needs root: marks a folder immutable (chattr +i)";
    const fs::path oben = hier / "oben", ordner = oben / "ordner", daten = hier / "daten",
                   zalvano = daten / "zalvano";
    const std::string erwartet =
        "Die Notizen dieses Fensters stehen in \"" + (zalvano / "notizen.txt").string() +
        "\". Das Verzeichnis \"" + ordner.string() +
        "\", in dem das Programm arbeitet, besteht nicht mehr und ließ sich nicht neu anlegen. Das "
        "Verzeichnis \"" +
        oben.string() + "\"" + unveraenderlich;
    for (const uid_t benutzer : {uid_t{0}, uid_t{65534}}) {
        for (const Weg weg : {Weg::pause, Weg::signal}) {
            SCOPED_TRACE(std::string(benutzer == 0 ? "root" : "anderer") + ", " + name_von(weg));
            beginne_fall(hier);
            lege_datenordner_an(daten, benutzer, false);
            fs::create_directory(oben);
            ASSERT_EQ(::chown(oben.c_str(), benutzer, benutzer), 0);
            lege_arbeitsverzeichnis_an(ordner);
            ASSERT_EQ(::chown(ordner.c_str(), benutzer, benutzer), 0);
            const Umgebung mit_xdg("XDG_DATA_HOME", daten.c_str());
            std::optional<Unveraenderlich> gekennzeichnet;
            const std::string gesagt = tippe_und_speichere_als(benutzer, weg, [&] {
                fs::remove_all(ordner);
                gekennzeichnet.emplace(oben);
            });
            ASSERT_TRUE(gekennzeichnet);
            if (!gekennzeichnet->gesetzt())
                GTEST_SKIP() << "the filesystem of " << hier
                             << " keeps no immutable flag (tmpfs before Linux 6.0 keeps none)";
            erwarte_gesagt(weg, gesagt, erwartet);
            erwarte_notizen_in(zalvano / "notizen.txt");
            erwarte_eigenen_ordner(zalvano, benutzer);
            EXPECT_TRUE(namen_in(oben).empty());
            EXPECT_TRUE(meldungen.empty()) << meldungen.front();
        }
    }
    fs::current_path(hier);
}

// How a small tmpfs takes nothing: full (a folder can still be made there, but no file holds a byte),
// read-only, or without a free inode (not even a folder can be made).
enum class Mangel : int { voll, nur_lesbar, ohne_inode };

const char* name_von(Mangel mangel)
{
    switch (mangel) {
    case Mangel::voll:
        return "voll";
    case Mangel::nur_lesbar:
        return "nur_lesbar";
    case Mangel::ohne_inode:
        return "ohne_inode";
    }
    return "";
}

// Mounts a small empty tmpfs at pfad (rechte: the mode of its root), with few inodes where it is to run out
// of them; false where it cannot.
bool haenge_kleinen_datentraeger_ein(const fs::path& pfad, const char* rechte, Mangel mangel)
{
    std::string optionen = std::string("size=64k,mode=") + rechte;
    if (mangel == Mangel::ohne_inode) optionen += ",nr_inodes=64";
    return ::mount("tmpfs", pfad.c_str(), "tmpfs", 0, optionen.c_str()) == 0;
}

// Makes the tmpfs at pfad take nothing as mangel says, once what must stand in it stands: filled up with
// bytes, with files until no inode is left, or mounted read-only. False where it cannot.
bool mache_unbrauchbar(const fs::path& pfad, Mangel mangel)
{
    if (mangel == Mangel::nur_lesbar)
        return ::mount(nullptr, pfad.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    if (mangel == Mangel::ohne_inode) {
        for (;;) {
            std::string name = (pfad / "fuellung-XXXXXX").string();
            const int fd = ::mkstemp(name.data());
            if (fd < 0) return errno == ENOSPC;
            ::close(fd);
        }
    }
    const int fd = ::open((pfad / "fuellung").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    const bool voll = errno == ENOSPC;
    ::close(fd);
    return voll;
}

// A small tmpfs at pfad that takes nothing as mangel says, for as long as it lives, once vorher made what
// must stand in it. Needs root; bereit() false where it cannot be set up.
class UnbrauchbarerDatentraeger
{
  public:
    explicit UnbrauchbarerDatentraeger(fs::path pfad, Mangel mangel = Mangel::voll,
                                       const std::function<void()>& vorher = {})
        : pfad_(std::move(pfad))
    {
        fs::create_directory(pfad_);
        eingehaengt_ = haenge_kleinen_datentraeger_ein(pfad_, "0755", mangel);
        if (eingehaengt_ && vorher) vorher();
        bereit_ = eingehaengt_ && mache_unbrauchbar(pfad_, mangel);
    }
    ~UnbrauchbarerDatentraeger()
    {
        if (eingehaengt_) ::umount2(pfad_.c_str(), MNT_DETACH);
    }
    UnbrauchbarerDatentraeger(const UnbrauchbarerDatentraeger&) = delete;
    UnbrauchbarerDatentraeger& operator=(const UnbrauchbarerDatentraeger&) = delete;
    bool bereit() const { return bereit_; }

  private:
    fs::path pfad_;
    bool eingehaengt_ = false, bereit_ = false;
};

// The folders "zalvano-XXXXXX" in oben, by name.
std::vector<std::string> zalvano_in(const fs::path& oben)
{
    std::vector<std::string> namen = namen_in(oben);
    std::erase_if(namen, [](const std::string& n) { return !n.starts_with("zalvano-"); });
    return namen;
}

// Removes the folder in /tmp a case made, whatever ends the case: /tmp is the machine's, not the test's.
class OrdnerInTmp
{
  public:
    OrdnerInTmp() = default;
    ~OrdnerInTmp()
    {
        std::error_code ec;
        if (!pfad.empty()) fs::remove_all(pfad, ec);
    }
    OrdnerInTmp(const OrdnerInTmp&) = delete;
    OrdnerInTmp& operator=(const OrdnerInTmp&) = delete;
    fs::path pfad;
};

// Why a file in the folder made on a full disk took nothing.
std::string voller_datentraeger(const fs::path& ordner)
{
    return "Die Datei \"" + (ordner / "notizen.txt").string() +
           "\" konnte nicht gespeichert werden. Der Datenträger ist voll. Es wurde nichts geschrieben.";
}

// $TMPDIR on a full disk (a filled tmpfs: mkdtemp still makes a folder there, no file in it takes a byte, or
// without a free inode, not even a folder), the working directory replaced by a file, and the data folder of
// no use either (a file in its place) or on the same full disk: while /tmp has room, the notes are not lost.
// At a pause and at a signal they go to a folder of the user's own in /tmp (0700) with the newest text, and
// the line or standard error names it and says why the data folder and the folder in $TMPDIR did not take
// them, or why none could be made there; the one made does not stay behind empty.
TEST_F(Zuflucht, VollerTemporaererOrdnerGibtDieNotizenEinemOrdnerInTmp)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: mounts a small tmpfs as the full disk";
    const fs::path hier = fs::current_path();
    const fs::path ordner = hier / "ordner", voll = hier / "voll", tmp = voll / "tmp";
    const std::function<std::string()> datenordner_ist_eine_datei = [&] {
        fs::create_directory(hier / "daten");
        lege_an(hier / "daten" / "zalvano", "eine Datei");
        return "An der Stelle des Ordners \"" + (hier / "daten" / "zalvano").string() +
               "\", der die Notizen dann nimmt, steht eine Datei; das Programm benutzt sie nicht.";
    };
    const struct
    {
        const char* name;
        fs::path daten; // XDG_DATA_HOME
        std::function<std::string()> satz;
        Mangel mangel; // of the disk of $TMPDIR
    } faelle[] = {
        {"datenordner_ist_eine_datei", hier / "daten", datenordner_ist_eine_datei, Mangel::voll},
        {"datenordner_auf_dem_vollen_datentraeger", voll / "daten",
         [&] {
             return "Die Datei \"" + (voll / "daten" / "zalvano" / "notizen.txt").string() +
                    "\" konnte nicht gespeichert werden. Der Datenträger ist voll. Es wurde nichts "
                    "geschrieben.";
         },
         Mangel::voll},
        {"tmpdir_ohne_inode", hier / "daten", datenordner_ist_eine_datei, Mangel::ohne_inode},
    };
    const std::string arbeitsverzeichnis = ersetztes_arbeitsverzeichnis(ordner);
    for (const auto& fall : faelle) {
        for (const Weg weg : {Weg::pause, Weg::signal}) {
            SCOPED_TRACE(std::string(fall.name) + ", " + name_von(weg));
            beginne_fall(hier);
            const UnbrauchbarerDatentraeger datentraeger(voll, fall.mangel,
                                                         [&] { lege_temporaeren_ordner_fuer_alle_an(tmp); });
            if (!datentraeger.bereit()) GTEST_SKIP() << "no tmpfs can be mounted and filled here";
            const std::string datenordner = fall.satz();
            lege_arbeitsverzeichnis_an(ordner);
            const Umgebung mit_xdg("XDG_DATA_HOME", fall.daten.c_str());
            const Umgebung mit_tmp("TMPDIR", tmp.c_str());
            const std::vector<std::string> vorher = zalvano_in("/tmp");
            OrdnerInTmp in_tmp;
            const std::string gesagt = tippe_und_speichere(weg, [&] {
                fs::remove_all(ordner);
                lege_an(ordner, "eine Datei");
            });
            // The one new folder in /tmp that the line names: others may be another program's.
            for (const std::string& name : zalvano_in("/tmp"))
                if (std::find(vorher.begin(), vorher.end(), name) == vorher.end() &&
                    gesagt.find("\"/tmp/" + name + "/") != std::string::npos) {
                    ASSERT_TRUE(in_tmp.pfad.empty()) << gesagt;
                    in_tmp.pfad = fs::path("/tmp") / name;
                }
            ASSERT_FALSE(in_tmp.pfad.empty()) << gesagt;
            erwarte_eigenen_ordner(in_tmp.pfad, ::geteuid());
            erwarte_notizen_in(in_tmp.pfad / "notizen.txt");
            // The folder in $TMPDIR was made and tried, and took nothing: it is gone. Without a free inode
            // none was made there.
            std::string im_tmpdir = "Ein eigener Ordner \"" + (tmp / "zalvano-XXXXXX").string() +
                                    "\" konnte nicht angelegt werden. Der Datenträger ist voll.";
            if (fall.mangel == Mangel::voll) {
                const fs::path temporaer = genannter_ordner_in(gesagt, tmp);
                ASSERT_FALSE(temporaer.empty()) << gesagt;
                im_tmpdir = voller_datentraeger(temporaer);
            }
            EXPECT_TRUE(namen_in(tmp).empty());
            const std::string erwartet = "Die Notizen dieses Fensters stehen in \"" +
                                         (in_tmp.pfad / "notizen.txt").string() + "\". " +
                                         arbeitsverzeichnis + " " + datenordner + " " + im_tmpdir;
            erwarte_gesagt(weg, gesagt, erwartet);
            EXPECT_TRUE(meldungen.empty()) << meldungen.front();
            fs::current_path(hier);
        }
    }
    fs::current_path(hier);
}

// Gives this process (a child, before it starts the test again) a mount namespace of its own, in which /tmp
// is a small tmpfs that takes nothing as mangel says: the machine's /tmp stays as it is, and nothing left in
// this one outlives the child. hier stays under its path. False where that cannot be set up (not root,
// namespaces refused).
bool richte_eigenes_tmp_ein(const fs::path& hier, Mangel mangel)
{
    // Private: no mount of the child reaches the machine's namespace. hier is opened in the new one: only a
    // mount of its own namespace can be bound.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    const int fd = ::open(hier.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || !haenge_kleinen_datentraeger_ein("/tmp", "1777", mangel)) return false;
    // Under /tmp, hier is hidden now: it comes back under its path, the test's own folder, before nothing
    // more can be made there.
    std::error_code ec;
    if (!fs::exists(hier, ec)) {
        const std::string quelle = "/proc/self/fd/" + std::to_string(fd);
        if (!fs::create_directories(hier, ec) ||
            ::mount(quelle.c_str(), hier.c_str(), nullptr, MS_BIND, nullptr) != 0)
            return false;
    }
    ::close(fd);
    return mache_unbrauchbar("/tmp", mangel);
}

// Set in the process laufe_mit_eigenem_tmp starts, to the name of how its /tmp takes nothing.
constexpr const char* mit_eigenem_tmp = "ZV_TEST_MIT_EIGENEM_TMP";

// Runs the test that is running again, in a process of its own with a mount namespace of its own in which
// /tmp takes nothing as mangel says (richte_eigenes_tmp_ein), and gives back its exit status; nullopt where
// no such namespace can be had here. A process of its own: a namespace holds for the threads made after it,
// and this process's saving thread may be older. Its own test folders lie in hier, on the test's disk.
std::optional<int> laufe_mit_eigenem_tmp(const fs::path& hier, Mangel mangel)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    std::fflush(nullptr);
    const pid_t kind = ::fork();
    if (kind == 0) {
        if (!richte_eigenes_tmp_ein(hier, mangel)) ::_exit(77);
        ::setenv(mit_eigenem_tmp, name_von(mangel), 1);
        ::setenv("TMPDIR", hier.c_str(), 1);
        // Its results go to this process's output, never over this process's report.
        ::unsetenv("GTEST_OUTPUT");
        char name[] = "test_zuflucht";
        char* argv[] = {name, filter.data(), nullptr};
        ::execv("/proc/self/exe", argv);
        ::_exit(78);
    }
    int status = 0;
    if (kind < 0 || ::waitpid(kind, &status, 0) != kind) return -1;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return std::nullopt;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// In the process laufe_mit_eigenem_tmp started: how its /tmp takes nothing; nullopt in any other.
std::optional<Mangel> mangel_des_tmp()
{
    const char* name = std::getenv(mit_eigenem_tmp);
    for (const Mangel mangel : {Mangel::voll, Mangel::nur_lesbar, Mangel::ohne_inode})
        if (name && std::strcmp(name, name_von(mangel)) == 0) return mangel;
    return std::nullopt;
}

// There: whether /tmp is the tmpfs it made, and takes nothing as mangel says.
bool tmp_ist(Mangel mangel)
{
    struct statfs info
    {
    };
    if (::statfs("/tmp", &info) != 0 || info.f_type != TMPFS_MAGIC) return false;
    switch (mangel) {
    case Mangel::voll:
        return info.f_bavail == 0;
    case Mangel::nur_lesbar:
        return (info.f_flags & ST_RDONLY) != 0;
    case Mangel::ohne_inode:
        return info.f_ffree == 0;
    }
    return false;
}

// In the test's own process: whether the test's folder keeps an immutable flag, then the test run again for
// each of maengel in a process of its own whose /tmp takes nothing as it says (laufe_mit_eigenem_tmp); each
// run must pass. Skips where either cannot be had here.
void laufe_mit_jedem_tmp(const fs::path& hier, std::initializer_list<Mangel> maengel)
{
    {
        fs::create_directory(hier / "probe");
        const Unveraenderlich probe(hier / "probe");
        if (!probe.gesetzt())
            GTEST_SKIP() << "the filesystem of " << hier
                         << " keeps no immutable flag (tmpfs before Linux 6.0 keeps none)";
    }
    for (const Mangel mangel : maengel) {
        const std::optional<int> status = laufe_mit_eigenem_tmp(hier, mangel);
        if (!status) GTEST_SKIP() << "no mount namespace of its own with a tmpfs at /tmp here";
        EXPECT_EQ(*status, 0) << "the run with /tmp " << name_von(mangel) << " failed, see above";
    }
}

// Why the working directory marked immutable took nothing.
const std::string unveraenderliches_arbeitsverzeichnis =
    "Die Datei \"notizen.txt\" konnte nicht gespeichert werden. Das Verzeichnis" + unveraenderlich +
    " Sie bleibt, wie sie war.";

// The working directory and the data folder marked immutable (the data folder itself, or the folder above
// it), /tmp taking nothing as tmp says, and $TMPDIR on a disk of its own that takes nothing as each of
// tmpdirs says, or not set: no place takes the notes. At a pause, at the close, at a signal and when the
// display is lost, for root and for another user alike, the sentence says they were not saved and names every
// place tried, in its order, and why it took nothing; no private folder made for them stays behind.
void Zuflucht::pruefe_dass_kein_ort_sie_nimmt(Mangel tmp, const std::vector<std::optional<Mangel>>& tmpdirs)
{
    const fs::path hier = fs::current_path();
    const fs::path ordner = hier / "ordner", daten = hier / "daten", zalvano = daten / "zalvano",
                   voll = hier / "voll", tmpdir = voll / "tmp";
    // Why the temporary folder oben took nothing, as mangel says: the folder mkdtemp could not make there,
    // or the file in the one it made, named in gesagt.
    const auto im_temporaeren_ordner = [](const fs::path& oben, Mangel mangel, const std::string& gesagt) {
        const std::string nicht_angelegt = "Ein eigener Ordner \"" + (oben / "zalvano-XXXXXX").string() +
                                           "\" konnte nicht angelegt werden. ";
        switch (mangel) {
        case Mangel::nur_lesbar:
            return nicht_angelegt + "Das Dateisystem des Ordners \"" + oben.string() +
                   "\" ist nur lesbar eingehängt.";
        case Mangel::ohne_inode:
            return nicht_angelegt + "Der Datenträger ist voll.";
        case Mangel::voll:
            break;
        }
        const fs::path angelegt = genannter_ordner_in(gesagt, oben);
        EXPECT_FALSE(angelegt.empty()) << gesagt;
        return voller_datentraeger(angelegt);
    };
    struct Fall
    {
        std::optional<Mangel> tmpdir;
        bool datenordner_selbst; // the data folder itself is marked, else the folder above it
        uid_t benutzer;
        Weg weg;
    };
    std::vector<Fall> faelle;
    for (const std::optional<Mangel>& ort : tmpdirs)
        for (const bool datenordner_selbst : {true, false})
            for (const uid_t benutzer : {uid_t{0}, uid_t{65534}})
                for (const Weg weg : {Weg::pause, Weg::schliessen, Weg::signal, Weg::anzeige_weg})
                    faelle.push_back({ort, datenordner_selbst, benutzer, weg});
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string("tmp ") + name_von(tmp) + ", tmpdir " +
                     (fall.tmpdir ? name_von(*fall.tmpdir) : "nicht gesetzt") + ", " +
                     (fall.datenordner_selbst ? "datenordner" : "ordner_darueber") + ", " +
                     (fall.benutzer == 0 ? "root" : "anderer") + ", " + name_von(fall.weg));
        beginne_fall(hier);
        lege_datenordner_an(daten, fall.benutzer, fall.datenordner_selbst);
        lege_arbeitsverzeichnis_an(ordner);
        ASSERT_EQ(::chown(ordner.c_str(), fall.benutzer, fall.benutzer), 0);
        const Unveraenderlich gekennzeichnet[] = {Unveraenderlich(ordner),
                                                  Unveraenderlich(fall.datenordner_selbst ? zalvano : daten)};
        for (const Unveraenderlich& u : gekennzeichnet)
            ASSERT_TRUE(u.gesetzt());
        const Umgebung mit_xdg("XDG_DATA_HOME", daten.c_str());
        std::optional<UnbrauchbarerDatentraeger> datentraeger;
        if (fall.tmpdir) {
            datentraeger.emplace(voll, *fall.tmpdir, [&] { lege_temporaeren_ordner_fuer_alle_an(tmpdir); });
            ASSERT_TRUE(datentraeger->bereit());
        }
        const Umgebung mit_tmp("TMPDIR", fall.tmpdir ? tmpdir.c_str() : nullptr);
        const std::string gesagt = tippe_und_speichere_als(fall.benutzer, fall.weg, [] {});
        const std::vector<std::string> in_tmpdir = zalvano_in(tmpdir), in_tmp = zalvano_in("/tmp");
        // This /tmp is the test's: what a case left there goes before the next.
        for (const std::string& name : in_tmp)
            fs::remove_all(fs::path("/tmp") / name);
        std::string erwartet = "Die Notizen dieses Fensters wurden nicht gespeichert. " +
                               unveraenderliches_arbeitsverzeichnis + " " +
                               unveraenderlicher_datenordner(daten, fall.datenordner_selbst);
        if (fall.tmpdir) erwartet += " " + im_temporaeren_ordner(tmpdir, *fall.tmpdir, gesagt);
        erwartet += " " + im_temporaeren_ordner("/tmp", tmp, gesagt);
        if (fall.weg == Weg::pause)
            erwartet += " Die Notizen bleiben im Fenster; gespeichert wird beim nächsten Tippen und beim "
                        "Beenden erneut.";
        if (fall.weg == Weg::schliessen)
            erwartet += " Das Fenster bleibt offen, damit Sie die Notizen kopieren oder die Ursache beheben "
                        "können. Schließen Sie es noch einmal, um ohne die Notizen zu beenden.";
        erwarte_gesagt(fall.weg, gesagt, erwartet);
        EXPECT_TRUE(in_tmpdir.empty()) << in_tmpdir.front();
        EXPECT_TRUE(in_tmp.empty()) << in_tmp.front();
        EXPECT_TRUE(meldungen.empty()) << meldungen.front();
        EXPECT_EQ(inhalt_von(ordner / "notizen.txt"), "vom Start");
        EXPECT_TRUE(namen_in(fall.datenordner_selbst ? zalvano : daten).empty());
        fs::current_path(hier);
    }
    fs::current_path(hier);
}

// /tmp full, and $TMPDIR on a full disk of its own or not set at all: a private folder is made in each, and no
// file in it takes a byte; the sentence names both, and neither stays behind.
TEST_F(Zuflucht, KeinOrtNimmtSieDerSatzNenntJedenUndKeinerBleibtLeer)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: marks folders immutable, mounts a full /tmp";
    const fs::path hier = fs::current_path();
    // Another user passes through the test's own folder to its own, and to the one a run below it makes.
    ASSERT_EQ(::chmod(hier.c_str(), 0711), 0);
    if (!mangel_des_tmp()) {
        laufe_mit_jedem_tmp(hier, {Mangel::voll});
        return;
    }
    ASSERT_TRUE(tmp_ist(Mangel::voll));
    pruefe_dass_kein_ort_sie_nimmt(Mangel::voll, {Mangel::voll, std::nullopt});
}

// No private folder to be made in a temporary folder: /tmp read-only or without a free inode, with $TMPDIR the
// same on a disk of its own, on a full one (its folder is made, no file in it takes a byte) or not set; or
// /tmp full and $TMPDIR read-only. The sentence names a folder mkdtemp could not make by its pattern, with
// the reason.
TEST_F(Zuflucht, KeinEigenerOrdnerLaesstSichAnlegenDerSatzNenntIhnMitGrund)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: marks folders immutable, mounts its own /tmp";
    const fs::path hier = fs::current_path();
    // Another user passes through the test's own folder to its own, and to the one a run below it makes.
    ASSERT_EQ(::chmod(hier.c_str(), 0711), 0);
    const std::optional<Mangel> mangel = mangel_des_tmp();
    if (!mangel) {
        laufe_mit_jedem_tmp(hier, {Mangel::nur_lesbar, Mangel::ohne_inode, Mangel::voll});
        return;
    }
    ASSERT_TRUE(tmp_ist(*mangel));
    // $TMPDIR on a disk of its own, for each /tmp; not set without.
    const std::map<Mangel, std::vector<std::optional<Mangel>>> orte = {
        {Mangel::nur_lesbar, {Mangel::nur_lesbar, Mangel::voll, std::nullopt}},
        {Mangel::ohne_inode, {Mangel::ohne_inode, Mangel::voll, std::nullopt}},
        {Mangel::voll, {Mangel::nur_lesbar}},
    };
    pruefe_dass_kein_ort_sie_nimmt(*mangel, orte.at(*mangel));
}

} // namespace
