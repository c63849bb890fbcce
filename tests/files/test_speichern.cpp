// Saving under a hostile file system: what is not ours to replace stays, every failure has a reason, and
// stale temporary files of dead processes go.
#include "files/dateizugriff.h"
#include "files/notizen.h"
#include "files/speichermeldung.h"
#include "files/verlauf.h"

#include "tests/files/testdateien.h"
#include "tests/gemeinsam/notizentext.h"
#include "tests/gemeinsam/systemgrenzen.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <grp.h>
#include <gtest/gtest.h>
#include <locale.h>
#include <optional>
#include <ostream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

// Where it is declared, for a failure's message.
static void PrintTo(const TemporaererName& t, std::ostream* os)
{
    *os << "{\"" << t.datei << "\", " << t.prozess << "}";
}

namespace {

fs::file_type art_von(const fs::path& p)
{
    return fs::symlink_status(p).type();
}

// Only a regular file with write permission is replaced; anything else stays as it was, with its reason.
TEST(Speichern, nur_normale_beschreibbare_dateien_werden_ersetzt)
{
    const struct
    {
        const char* name;
        bool (*lege_an)();    // false: cannot be set up here (skipped)
        fs::file_type danach; // the path's type afterwards, not following links
        const char* ziel;     // what the path (or its link target) must still be
        fs::file_type ziel_art;
        Schreibfehler::Art grund;
    } faelle[] = {
        {"schreibgeschuetzt",
         [] {
             lege_datei_an("d", "alt");
             fs::permissions("d", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
             return true;
         },
         fs::file_type::regular, "d", fs::file_type::regular, Schreibfehler::Art::schreibgeschuetzt},
        {"fifo", [] { return ::mkfifo("d", 0644) == 0; }, fs::file_type::fifo, "d", fs::file_type::fifo,
         Schreibfehler::Art::keine_normale_datei},
        {"verzeichnis", [] { return fs::create_directory("d"); }, fs::file_type::directory, "d",
         fs::file_type::directory, Schreibfehler::Art::keine_normale_datei},
        {"link_auf_fifo",
         [] {
             fs::create_symlink("rohr", "d");
             return ::mkfifo("rohr", 0644) == 0;
         },
         fs::file_type::symlink, "rohr", fs::file_type::fifo, Schreibfehler::Art::keine_normale_datei},
        // A device node of our own (only root may make one): never the system's /dev/null.
        {"link_auf_geraet",
         [] {
             if (::mknod("geraet", S_IFCHR | 0666, makedev(1, 3)) != 0) return false;
             fs::create_symlink("geraet", "d");
             return true;
         },
         fs::file_type::symlink, "geraet", fs::file_type::character, Schreibfehler::Art::keine_normale_datei},
        // Nothing is made at the place a dangling link points to, and the link stays.
        {"link_ins_leere",
         [] {
             fs::create_symlink("fehlt", "d");
             return true;
         },
         fs::file_type::symlink, "fehlt", fs::file_type::not_found, Schreibfehler::Art::keine_normale_datei},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const auto& e : fs::directory_iterator("."))
            fs::remove_all(e.path());
        if (!f.lege_an()) continue;
        const std::string vorher = art_von(f.ziel) == fs::file_type::regular ? inhalt_von(f.ziel) : "";
        EXPECT_FALSE(schreibe_datei_atomar("d", "neu"));
        EXPECT_EQ(letzter_schreibfehler().art, f.grund);
        EXPECT_EQ(art_von("d"), f.danach);
        EXPECT_EQ(art_von(f.ziel), f.ziel_art);
        if (f.ziel_art == fs::file_type::regular) {
            EXPECT_EQ(inhalt_von(f.ziel), vorher);
        }
        EXPECT_FALSE(beschreibe_schreibfehler(letzter_schreibfehler()).empty());
    }
    // A link to a regular file is still written through.
    for (const auto& e : fs::directory_iterator("."))
        fs::remove_all(e.path());
    lege_datei_an("echt", "alt");
    fs::create_symlink("echt", "d");
    EXPECT_TRUE(schreibe_datei_atomar("d", "neu"));
    EXPECT_EQ(art_von("d"), fs::file_type::symlink);
    EXPECT_EQ(inhalt_von("echt"), "neu");
}

// The reason names what really stands in the file's place, through a link as well.
// d -> l1 -> l2 -> ... -> l<anzahl - 1> -> ziel, and a regular file "ende" to point at.
void lege_kette_an(int anzahl, const std::string& ziel)
{
    lege_datei_an("ende", "am Ende der Kette");
    for (int i = 0; i < anzahl; ++i) {
        const std::string name = i == 0 ? "d" : "l" + std::to_string(i);
        fs::create_symlink(i + 1 == anzahl ? ziel : "l" + std::to_string(i + 1), name);
    }
}

TEST(Speichern, grund_nennt_was_an_der_stelle_steht)
{
    const struct
    {
        const char* name;
        void (*lege_an)();
        const char* grund;
    } faelle[] = {
        {"fifo", [] { ::mkfifo("d", 0644); }, "eine FIFO."},
        {"verzeichnis", [] { fs::create_directory("d"); }, "ein Verzeichnis."},
        {"link_auf_fifo",
         [] {
             ::mkfifo("rohr", 0644);
             fs::create_symlink("rohr", "d");
         },
         "ein symbolischer Link auf eine FIFO."},
        {"link_auf_verzeichnis",
         [] {
             fs::create_directory("ordner");
             fs::create_symlink("ordner", "d");
         },
         "ein symbolischer Link auf ein Verzeichnis."},
        {"link_ins_leere", [] { fs::create_symlink("fehlt", "d"); },
         "ein symbolischer Link, dessen Ziel es nicht gibt."},
        // More links one after another than the system follows: a loop only where the chain comes back.
        {"kette_von_45_links_auf_eine_datei", [] { lege_kette_an(45, "ende"); },
         "ein symbolischer Link, dem das System nicht bis zu seinem Ziel folgt: zu viele Links folgen "
         "aufeinander."},
        {"kette_von_45_links_ins_leere", [] { lege_kette_an(45, "fehlt"); },
         "ein symbolischer Link, dem das System nicht bis zu seinem Ziel folgt: zu viele Links folgen "
         "aufeinander."},
        {"zwei_links_im_kreis",
         [] {
             fs::create_symlink("b", "d");
             fs::create_symlink("d", "b");
         },
         "ein symbolischer Link, der im Kreis auf sich zurückführt."},
        {"kreis_nach_45_links", [] { lege_kette_an(45, "l20"); },
         "ein symbolischer Link, der im Kreis auf sich zurückführt."},
        {"link_auf_sich_selbst", [] { fs::create_symlink("d", "d"); },
         "ein symbolischer Link, der im Kreis auf sich zurückführt."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const auto& e : fs::directory_iterator("."))
            fs::remove_all(e.path());
        f.lege_an();
        EXPECT_FALSE(schreibe_datei_atomar("d", "neu"));
        EXPECT_EQ(beschreibe_schreibfehler(letzter_schreibfehler()),
                  "An ihrer Stelle steht keine normale Datei, sondern " + std::string(f.grund));
        if (fs::exists(fs::symlink_status("ende"))) {
            EXPECT_EQ(inhalt_von("ende"), "am Ende der Kette");
        }
    }
}

// A new file is made under its one name only: where something stands there, the sentence says that, and
// nothing about other names.
TEST(Speichern, neue_datei_nie_ueber_eine_bestehende)
{
    lege_datei_an("d", "alt");
    EXPECT_FALSE(schreibe_neue_datei("d", "neu"));
    EXPECT_EQ(
        beschreibe_speicherfehler("d", letzter_schreibfehler()),
        "Die Datei \"d\" konnte nicht gespeichert werden. Unter diesem Namen steht schon etwas, und eine "
        "neue Datei schreibt das Programm nie darüber. Sie bleibt, wie sie war.");
    EXPECT_EQ(inhalt_von("d"), "alt");
    EXPECT_EQ(zaehle_dateien(), 1);
}

// A group of this process other than its effective one: a new file would not get it by itself.
std::optional<gid_t> zusatzgruppe()
{
    const int anzahl = ::getgroups(0, nullptr);
    if (anzahl <= 0) return std::nullopt;
    std::vector<gid_t> gruppen(static_cast<std::size_t>(anzahl));
    if (::getgroups(anzahl, gruppen.data()) != anzahl) return std::nullopt;
    for (const gid_t g : gruppen)
        if (g != ::getegid()) return g;
    return std::nullopt;
}

// Owner and group go over to the new file where the process may set them: as root any, as another user its
// own uid with one of its supplementary groups.
TEST(Speichern, besitzer_gruppe_und_rechte_bleiben)
{
    uid_t besitzer = 4242;
    gid_t gruppe = 4343;
    if (::geteuid() != 0) {
        const std::optional<gid_t> g = zusatzgruppe();
        if (!g) GTEST_SKIP() << "ohne root braucht der Test eine Zusatzgruppe (id -G)";
        besitzer = ::geteuid();
        gruppe = *g;
    }
    lege_datei_an("d", "alt");
    ASSERT_EQ(::chown("d", besitzer, gruppe), 0);
    ASSERT_EQ(::chmod("d", 0640), 0);
    ASSERT_TRUE(schreibe_datei_atomar("d", "neu"));
    struct stat info
    {
    };
    ASSERT_EQ(::stat("d", &info), 0);
    EXPECT_EQ(info.st_uid, besitzer);
    EXPECT_EQ(info.st_gid, gruppe);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(inhalt_von("d"), "neu");
}

// Why a file could not be read: missing, no read permission, an input/output error, no regular file.
TEST(Speichern, lesen_nennt_den_grund)
{
    lege_datei_an("gesperrt", "geheim");
    fs::permissions("gesperrt", fs::perms::none);
    ::mkfifo("rohr", 0644);
    ASSERT_TRUE(lege_socket_an("socket"));
    // Reading the own memory from address 0 fails with EIO: a real input/output error.
    fs::create_symlink("/proc/self/mem", "defekt");
    const struct
    {
        const char* datei;
        int fehler;
        const char* grund;
    } faelle[] = {
        {"fehlt", ENOENT, nullptr},
        {"gesperrt", EACCES, "Das Leserecht fehlt."},
        {"defekt", EIO, "Beim Lesen trat ein Ein-/Ausgabefehler auf."},
        {"rohr", 0, nullptr},
        // Cannot even be opened (ENXIO), and is no regular file all the same: the save names it.
        {"socket", 0, nullptr},
    };
    const OhneRechteUmgehung ohne_root;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        std::string inhalt = "vorher";
        int fehler = -1;
        EXPECT_FALSE(lies_datei(f.datei, inhalt, &fehler));
        EXPECT_EQ(fehler, f.fehler);
        EXPECT_EQ(inhalt, "");
        if (f.grund) {
            EXPECT_EQ(beschreibe_lesefehler(fehler), f.grund);
        }
    }
}

// No reason is the C library's English text: every error a read or a save can meet has its German sentence,
// and any other number is named as a number only.
TEST(Speichern, systemfehler_auf_deutsch)
{
    const int moegliche[] = {ENOENT,      EACCES,  EPERM,     EROFS,    ENOSPC,   EDQUOT,     EFBIG,
                             EISDIR,      ENOTDIR, ENOTEMPTY, ENXIO,    ENODEV,   ELOOP,      ENAMETOOLONG,
                             EIO,         EMFILE,  ENFILE,    ENOMEM,   EBUSY,    ETXTBSY,    EAGAIN,
                             EWOULDBLOCK, EEXIST,  EXDEV,     EMLINK,   EINVAL,   EOPNOTSUPP, ENOTSUP,
                             EOVERFLOW,   EINTR,   ESTALE,    ENOTCONN, ETIMEDOUT};
    const auto gruende = [](int n) {
        return std::vector<std::string>{beschreibe_lesefehler(n),
                                        beschreibe_schreibfehler({Schreibfehler::Art::system, n})};
    };
    for (const int n : moegliche) {
        SCOPED_TRACE(n);
        for (const std::string& grund : gruende(n))
            EXPECT_EQ(grund.rfind("Systemfehler", 0), std::string::npos) << grund;
    }
    // The English text as the C library writes it, whatever the locale of the test.
    const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    ASSERT_NE(c, locale_t{});
    for (int n = 1; n < 256; ++n) {
        SCOPED_TRACE(n);
        for (const std::string& grund : gruende(n))
            EXPECT_EQ(grund.find(::strerror_l(n, c)), std::string::npos) << grund;
    }
    ::freelocale(c);
    EXPECT_EQ(beschreibe_lesefehler(4242), "Systemfehler 4242.");
    EXPECT_EQ(beschreibe_schreibfehler({Schreibfehler::Art::system, 4242}), "Systemfehler 4242.");
}

// The message names the file and the cause, for causes a user meets.
TEST(Speichern, meldung_nennt_datei_und_grund)
{
    // A file size limit (ulimit -f).
    bool gross = true;
    std::string meldung_gross;
    {
        const Dateigroessengrenze grenze(16);
        ASSERT_TRUE(grenze.gesetzt());
        gross = schreibe_datei_atomar("zalv.ini", std::string(1000, 'x'));
        meldung_gross = beschreibe_speicherfehler("zalv.ini");
    }
    EXPECT_FALSE(gross);
    EXPECT_EQ(meldung_gross,
              "Die Datei \"zalv.ini\" konnte nicht gespeichert werden. Die Datei wäre größer als "
              "die erlaubte Dateigröße. Es wurde nichts geschrieben.");

    // The working directory deleted while the program runs.
    const fs::path hier = fs::current_path();
    fs::create_directory("weg");
    fs::current_path("weg");
    fs::remove(hier / "weg");
    EXPECT_FALSE(schreibe_datei_atomar("notizen.txt", "x"));
    const std::string meldung_weg = beschreibe_speicherfehler("notizen.txt");
    fs::current_path(hier);
    EXPECT_EQ(meldung_weg,
              "Die Datei \"notizen.txt\" konnte nicht gespeichert werden. Das Verzeichnis besteht "
              "nicht mehr. Es wurde nichts geschrieben.");

    lege_datei_an("zalv_log.log", "");
    fs::permissions("zalv_log.log", fs::perms::owner_read);
    EXPECT_FALSE(schreibe_datei_atomar("zalv_log.log", "x"));
    EXPECT_EQ(
        beschreibe_speicherfehler("zalv_log.log"),
        "Die Datei \"zalv_log.log\" konnte nicht gespeichert werden. Die Datei ist schreibgeschützt. Sie "
        "bleibt, wie sie war.");
    EXPECT_EQ(zaehle_dateien(), 1); // zalv_log.log, and no temporary file
}

// Rewritten at every key, a history that cannot be saved is told once, and again only after it worked once
// or for another cause.
TEST(Speichern, meldung_einmal_bis_es_wieder_gelingt)
{
    ::mkfifo("zalv_log.log", 0644);
    Verlaufsdatei verlauf;
    std::vector<bool> gemeldet;
    const auto speichere = [&] {
        verlauf.aktualisiere_eintrag(1, 1, "Kreis - Fläche", 1, {"5"});
        gemeldet.push_back(verlauf.zeilentext() && !verlauf.zeilentext()->empty());
    };
    speichere();
    speichere();
    speichere();
    fs::remove("zalv_log.log");
    speichere();
    ::mkfifo("zalv_log.log.neu", 0644);
    fs::rename("zalv_log.log.neu", "zalv_log.log");
    speichere();
    speichere();
    // Another cause is news: told again.
    fs::remove("zalv_log.log");
    lege_datei_an("zalv_log.log", "");
    fs::permissions("zalv_log.log", fs::perms::owner_read);
    speichere();
    speichere();
    EXPECT_EQ(gemeldet, (std::vector<bool>{true, false, false, false, true, false, true, false}));
}

// What a kill -9 during a save leaves behind goes at the next start; a save that is running stays.
TEST(Speichern, verwaiste_temporaere_dateien_werden_entfernt)
{
    const std::string tot = std::to_string(beendeter_prozess());
    const std::string lebt = std::to_string(::getppid());
    const struct
    {
        std::string name;
        bool bleibt;
    } faelle[] = {
        {".notizen.txt.tmp" + tot + "-12345-0", false},
        {".notizen.txt.tmp" + tot + "-1-7", false},
        {".notizen.txt.tmp" + lebt + "-12345-0", true},                       // another window is saving
        {".notizen.txt.tmp" + std::to_string(::getpid()) + "-12345-0", true}, // this process
        {".notizen.txt.tmpabc-1-0", true},
        {".notizen.txt.tmp" + tot, true},
        {".zalv.ini.tmp" + tot + "-1-0", true}, // another file's: its own call removes it
        {"notizen.txt", true},
        {"notizen.txt.tmp" + tot + "-1-0", true}, // not hidden: not one of ours
    };
    for (const auto& f : faelle)
        lege_datei_an(f.name, "x");
    fs::create_directory(".notizen.txt.tmp" + tot + "-9-9"); // only files go
    EXPECT_EQ(entferne_verwaiste_temporaere_dateien("notizen.txt"), 2);
    for (const auto& f : faelle)
        EXPECT_EQ(fs::exists(f.name), f.bleibt) << f.name;
    EXPECT_TRUE(fs::is_directory(".notizen.txt.tmp" + tot + "-9-9"));
}

// A save running in another user's process: kill(pid, 0) says only that this process may not signal it
// (EPERM), not that it is gone, so its temporary file stays. Root may signal every process: there the check
// runs in a child as another user, and this test's own process is the other user's live one.
TEST(Speichern, temporaere_datei_im_lebenden_prozess_eines_anderen_benutzers_bleibt)
{
    const bool als_root = ::geteuid() == 0;
    const pid_t fremd = als_root ? ::getpid() : 1;
    if (!als_root && !(::kill(fremd, 0) != 0 && errno == EPERM))
        GTEST_SKIP() << "no live process of another user here: process 1 is this user's";
    const std::string lebt = ".notizen.txt.tmp" + std::to_string(fremd) + "-12345-0";
    const std::string tot = ".notizen.txt.tmp" + std::to_string(beendeter_prozess()) + "-12345-0";
    // The checking user's own folder, which it reaches.
    ASSERT_EQ(::chmod(".", 0711), 0);
    fs::create_directory("ordner");
    if (als_root) {
        ASSERT_EQ(::chown("ordner", 65534, 65534), 0);
    }
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        if (als_root && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(100);
        if (::chdir("ordner") != 0) ::_exit(101);
        lege_datei_an(lebt, "x");
        lege_datei_an(tot, "x");
        ::_exit(entferne_verwaiste_temporaere_dateien("notizen.txt"));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 1); // the dead process's file only
    EXPECT_TRUE(fs::exists("ordner/" + lebt));
    EXPECT_FALSE(fs::exists("ordner/" + tot));
}

// The notes' fallback files get their names only when a save moves aside: their stale temporary files go by
// the naming, and only ours.
TEST(Speichern, verwaiste_temporaere_dateien_der_ausweichdateien_werden_entfernt)
{
    const std::string tot = std::to_string(beendeter_prozess());
    const std::string lebt = std::to_string(::getppid());
    const struct
    {
        std::string name;
        bool bleibt;
    } faelle[] = {
        {".notizen (2).txt.tmp" + tot + "-12345-0", false},
        {".notizen (999).txt.tmp" + tot + "-1-7", false},
        {".notizen.txt.tmp" + tot + "-1-0", false},
        {".notizen (2).txt.tmp" + lebt + "-12345-0", true}, // another window is saving
        {".notizen (1).txt.tmp" + tot + "-1-0", true},
        {".notizen (02).txt.tmp" + tot + "-1-0", true},
        {".notizen (1000).txt.tmp" + tot + "-1-0", true},
        {".notizen (2) (2).txt.tmp" + tot + "-1-0", true},
        {".notizen (x).txt.tmp" + tot + "-1-0", true},
        {".notizen (2).txt.tmp" + tot, true},
        {".notizen (2).txt.tmpabc-1-0", true},
        {".notiz (2).txt.tmp" + tot + "-1-0", true},
        {"notizen (2).txt.tmp" + tot + "-1-0", true}, // not hidden: not one of ours
        {"notizen (2).txt", true},
    };
    for (const auto& f : faelle)
        lege_datei_an(f.name, "x");
    const fs::path dateien[] = {"notizen.txt"};
    EXPECT_EQ(entferne_verwaiste_temporaere_dateien(
                  dateien, [](std::string_view name) { return ist_ausweichname("notizen.txt", name); }),
              3);
    for (const auto& f : faelle)
        EXPECT_EQ(fs::exists(f.name), f.bleibt) << f.name;
}

// A save's temporary file is ".<file>.tmp<pid>-<random>-<counter>": its name tells the file the save went to
// and the process that wrote it. A name of any other shape is not one of ours.
TEST(Speichern, temporaerer_name_nennt_datei_und_prozess)
{
    const struct
    {
        std::string name;
        std::optional<TemporaererName> erwartet;
    } faelle[] = {
        {".notizen.txt.tmp4242-4294967295-0", TemporaererName{"notizen.txt", 4242}},
        {".notizen (2).txt.tmp17-5-12", TemporaererName{"notizen (2).txt", 17}},
        {".zalv.ini.tmp1-17-0", TemporaererName{"zalv.ini", 1}},
        // ".tmp" in the file's own name belongs to it.
        {".alt.tmp.txt.tmp17-5-0", TemporaererName{"alt.tmp.txt", 17}},
        {".a.tmp1-2-3.tmp17-5-0", TemporaererName{"a.tmp1-2-3", 17}},
        {".zalv.ini.tmp2147483647-5-0", TemporaererName{"zalv.ini", 2147483647}},
        {".zalv.ini.tmp2147483648-5-0", std::nullopt}, // beyond every process number
        {".zalv.ini.tmp99999999999999-5-0", std::nullopt},
        {".zalv.ini.tmp0-5-0", std::nullopt},
        {".zalv.ini.tmp-5-0", std::nullopt},
        {".zalv.ini.tmpabc-5-0", std::nullopt},
        {".zalv.ini.tmp+17-5-0", std::nullopt},
        {".zalv.ini.tmp17", std::nullopt},
        {".zalv.ini.tmp17-5", std::nullopt},
        {".zalv.ini.tmp17--0", std::nullopt},
        {".zalv.ini.tmp17-5-", std::nullopt},
        {".zalv.ini.tmp17-5-0.bak", std::nullopt},
        {".zalv.ini.tmp17-5-0-1", std::nullopt},
        {"zalv.ini.tmp17-5-0", std::nullopt}, // not hidden
        {"..tmp17-5-0", std::nullopt},        // no file
        {".tmp17-5-0", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(lies_temporaeren_namen(f.name), f.erwartet) << f.name;
}

// Two windows in one directory: neither overwrites what the other saved; the later one keeps its notes
// beside it.
TEST(Speichern, zwei_fenster_ueberschreiben_einander_nicht)
{
    lege_datei_an("notizen.txt", "vom Start");
    Notizenablage a, b;
    EXPECT_EQ(a.lade(), "vom Start");
    EXPECT_EQ(b.lade(), "vom Start");
    EXPECT_EQ(a.speichere("von A"), Notizenablage::Ergebnis::gespeichert);
    EXPECT_EQ(a.speichere("von A, mehr"), Notizenablage::Ergebnis::gespeichert);
    EXPECT_EQ(b.speichere("von B"), Notizenablage::Ergebnis::ausgewichen);
    EXPECT_EQ(b.ziel(), fs::path("notizen (2).txt"));
    EXPECT_EQ(b.speichere("von B, mehr"), Notizenablage::Ergebnis::gespeichert);
    EXPECT_EQ(notizentext_von("notizen.txt"), "von A, mehr");
    EXPECT_EQ(notizentext_von("notizen (2).txt"), "von B, mehr");

    // Without a file at the start, the first window to save creates it; the second goes beside it.
    Notizenablage c("neu.txt"), d("neu.txt"), e("neu.txt");
    EXPECT_EQ(c.lade(), "");
    EXPECT_EQ(d.lade(), "");
    e.lade();
    EXPECT_EQ(c.speichere("C"), Notizenablage::Ergebnis::gespeichert);
    EXPECT_EQ(d.speichere("D"), Notizenablage::Ergebnis::ausgewichen);
    EXPECT_EQ(e.speichere("E"), Notizenablage::Ergebnis::ausgewichen);
    EXPECT_EQ(d.ziel(), fs::path("neu (2).txt"));
    EXPECT_EQ(e.ziel(), fs::path("neu (3).txt"));
    EXPECT_EQ(notizentext_von("neu.txt"), "C");
    EXPECT_EQ(notizentext_von("neu (3).txt"), "E");
}

} // namespace
