// The folder's lock and its wait, on a clock of the test's own: each call of the clock is one tick of the
// wait, and what another program does in the folder happens at the tick the test names. So every rule about
// time (the limit, its restart while the holder saves, its cap, the back-off, the mark after waiting in
// vain) is checked the same way on an idle and on a loaded machine.
#include "files/dateinamen.h"
#include "files/dateizugriff.h"
#include "files/zeilenliste.h"
#include "tests/files/testdateien.h"
#include "tests/gemeinsam/systemgrenzen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <dlfcn.h>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Zeit = std::chrono::steady_clock::time_point;
using Dauer = std::chrono::steady_clock::duration;

// Whether the folder's lock was free while the folder itself was synced, at the last such fsync.
int verzeichnis_syncs = 0;
bool beim_verzeichnis_sync_frei = false;

} // namespace

// The executable's own fsync comes first: at a folder's fsync it looks whether another could take the lock.
extern "C" int fsync(int fd)
{
    static const auto echt = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    struct stat info
    {
    };
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        const int anderer = ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        beim_verzeichnis_sync_frei = anderer >= 0 && ::flock(anderer, LOCK_EX | LOCK_NB) == 0;
        if (anderer >= 0) ::close(anderer);
        ++verzeichnis_syncs;
    }
    return echt(fd);
}

namespace {

// Another program's lock on the working folder (a descriptor of its own, as another process has), idle
// unless the test makes it save.
class Halter
{
  public:
    Halter() : fd_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        gehalten_ = ::flock(fd_, LOCK_EX) == 0;
    }
    ~Halter() { gib_frei(); }
    Halter(const Halter&) = delete;
    Halter& operator=(const Halter&) = delete;
    bool gehalten() const { return gehalten_; }
    void gib_frei()
    {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_;
    bool gehalten_ = false;
};

// The holder changes the folder, as a save does: each time a new modification time.
void aendere_verzeichnis(Dauer wann)
{
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wann).count();
    const struct timespec zeiten[2] = {{1'000'000 + ns / 1'000'000'000, ns % 1'000'000'000},
                                       {1'000'000 + ns / 1'000'000'000, ns % 1'000'000'000}};
    ::utimensat(AT_FDCWD, ".", zeiten, 0);
}

// A temporary file as a save of ours writes it, of the process with the given number.
std::string temporaere_datei(long long pid)
{
    return ".zalv.ini.tmp" + std::to_string(pid) + "-17-0";
}

class Sperre : public testing::Test
{
  protected:
    // The clock: every call is one tick, schritt later than the one before. bei_jedem_takt sees how long
    // after the first call it is and does there what another program does. It goes on from where the last
    // test's clock stopped, as a steady clock does, so a back-off the process set there is over.
    static inline Zeit weiter_ab = Zeit{} + 1000h;
    Zeit anfang = weiter_ab;
    Zeit jetzt = anfang;
    Dauer schritt = 100ms;
    std::function<void(Dauer)> bei_jedem_takt;
    std::vector<Dauer> geschlafen;

    void SetUp() override
    {
        setze_sperruhr({[this] {
                            const Zeit t = jetzt;
                            jetzt += schritt;
                            if (bei_jedem_takt) bei_jedem_takt(t - anfang);
                            return t;
                        },
                        [this](Dauer d) {
                            geschlafen.push_back(d);
                            jetzt += d;
                        }});
        // The process keeps what it learnt of a folder by its inode number, and the last test's removed
        // folder may have left its number to this one: a lock had here at once clears a mark of waiting in
        // vain, and, held for no time on the clock, leaves no back-off.
        const Dauer takt = std::exchange(schritt, 0ms);
        {
            const Verzeichnissperre frei(datei_einstellungen);
        }
        schritt = takt;
    }
    void TearDown() override
    {
        setze_sperruhr({});
        weiter_ab = jetzt + 1h;
    }
};

struct Wartefall
{
    const char* name;
    Dauer seit_beginn, seit_zuletzt_taetig;
    Sperrwarten entscheidung;
};

void PrintTo(const Wartefall& f, std::ostream* os)
{
    *os << f.name;
}

class EntscheideSperrwarten : public testing::TestWithParam<Wartefall>
{
};

// Half a second without a sign of the holder saving, and he counts as idle; while he saves, the limit
// begins again, but ten times the limit after the wait began it ends with the holder still saving.
TEST_P(EntscheideSperrwarten, frist_beginnt_neu_bis_zur_grenze)
{
    const Wartefall& f = GetParam();
    const Zeit beginn = Zeit{} + 1000h;
    const Zeit jetzt = beginn + f.seit_beginn;
    EXPECT_EQ(entscheide_sperrwarten(beginn, jetzt, jetzt - f.seit_zuletzt_taetig), f.entscheidung);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, EntscheideSperrwarten,
    testing::Values(Wartefall{"gleich_zu_beginn", 0ms, 0ms, Sperrwarten::weiter},
                    Wartefall{"kurz_vor_der_frist", 499ms, 499ms, Sperrwarten::weiter},
                    Wartefall{"frist_ohne_regung", 500ms, 500ms, Sperrwarten::untaetig},
                    Wartefall{"frist_nach_regung_neu", 900ms, 400ms, Sperrwarten::weiter},
                    Wartefall{"frist_nach_letzter_regung_um", 2600ms, 500ms, Sperrwarten::untaetig},
                    Wartefall{"kurz_vor_der_grenze", 4999ms, 10ms, Sperrwarten::weiter},
                    Wartefall{"grenze_speichert_noch", 5000ms, 10ms, Sperrwarten::speichert_noch},
                    Wartefall{"nach_der_grenze_speichert_noch", 6000ms, 100ms, Sperrwarten::speichert_noch},
                    Wartefall{"grenze_und_untaetig", 5000ms, 500ms, Sperrwarten::untaetig}),
    [](const auto& info) { return std::string(info.param.name); });

// While the holder changes the folder (3 s here), the wait goes on; half a second after the last change it
// passes him by, as one that does nothing.
TEST_F(Sperre, wartet_solange_sich_im_verzeichnis_etwas_tut)
{
    const Halter anderer;
    ASSERT_TRUE(anderer.gehalten());
    bei_jedem_takt = [](Dauer seit) {
        if (seit < 3s) aendere_verzeichnis(seit);
    };
    const Verzeichnissperre sperre(datei_einstellungen);
    EXPECT_TRUE(sperre.hergang().gewartet);
    EXPECT_TRUE(sperre.hergang().untaetig);
    EXPECT_TRUE(sperre.belegt());
    EXPECT_FALSE(sperre.speichert_noch());
    EXPECT_GE(sperre.hergang().wartezeit, 3s);
    EXPECT_LT(sperre.hergang().wartezeit, 4s);
}

struct Temporaerfall
{
    const char* name;
    std::function<std::string()> datei;
    bool speichert; // the file shows a save of another process
};

void PrintTo(const Temporaerfall& f, std::ostream* os)
{
    *os << f.name;
}

class TemporaereDatei : public Sperre, public testing::WithParamInterface<Temporaerfall>
{
};

// During a save's fsync nothing in the folder changes, but its temporary file stands there: a live
// process's (its number in the name) keeps the wait going until it goes (2 s here). A dead process's, this
// process's own while it writes nothing, and names of another shape do not.
TEST_P(TemporaereDatei, eines_lebenden_prozesses_haelt_das_warten)
{
    const std::string datei = GetParam().datei();
    lege_datei_an(datei, "{halb geschrieben");
    const Halter anderer;
    ASSERT_TRUE(anderer.gehalten());
    bei_jedem_takt = [&](Dauer seit) {
        if (seit >= 2s) ::unlink(datei.c_str());
    };
    const Verzeichnissperre sperre(datei_einstellungen);
    EXPECT_TRUE(sperre.hergang().gewartet);
    EXPECT_TRUE(sperre.hergang().untaetig);
    if (GetParam().speichert) {
        EXPECT_GE(sperre.hergang().wartezeit, 2s);
        EXPECT_LT(sperre.hergang().wartezeit, 3s);
    } else {
        EXPECT_LT(sperre.hergang().wartezeit, 1s);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, TemporaereDatei,
    testing::Values(
        // Process 1 lives as long as the system does.
        Temporaerfall{"lebender_prozess", [] { return temporaere_datei(1); }, true},
        Temporaerfall{"lebender_prozess_andere_datei", [] { return std::string(".zalv_log.log.tmp1-3-12"); },
                      true},
        Temporaerfall{"beendeter_prozess", [] { return temporaere_datei(beendeter_prozess()); }, false},
        Temporaerfall{"dieser_prozess", [] { return temporaere_datei(::getpid()); }, false},
        Temporaerfall{"ohne_punkt_davor", [] { return std::string("zalv.ini.tmp1-17-0"); }, false},
        Temporaerfall{"ohne_zaehler", [] { return std::string(".zalv.ini.tmp1-17"); }, false},
        Temporaerfall{"mehr_dahinter", [] { return std::string(".zalv.ini.tmp1-17-0.bak"); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A holder that saves without end (here until 8 s): at ten times the limit the wait ends with the holder
// still saving; it never waits on until he is done.
TEST_F(Sperre, grenze_bei_einem_der_immer_speichert)
{
    Halter anderer;
    ASSERT_TRUE(anderer.gehalten());
    bei_jedem_takt = [&](Dauer seit) {
        aendere_verzeichnis(seit);
        if (seit >= 8s) anderer.gib_frei();
    };
    const Verzeichnissperre sperre(datei_einstellungen);
    EXPECT_TRUE(sperre.hergang().gewartet);
    EXPECT_FALSE(sperre.hergang().erhalten);
    EXPECT_FALSE(sperre.hergang().untaetig);
    EXPECT_TRUE(sperre.belegt());
    EXPECT_TRUE(sperre.speichert_noch());
    EXPECT_GE(sperre.hergang().wartezeit, 5s);
    EXPECT_LT(sperre.hergang().wartezeit, 6s);
}

// The settings or the history rewritten while another holds the lock: past one that does nothing it goes
// ahead; while he still saves when the wait ends, it writes nothing, and says why.
TEST_F(Sperre, umschreiben_nie_neben_einem_der_speichert)
{
    for (const bool speichert : {false, true}) {
        SCOPED_TRACE(speichert ? "speichert" : "untätig");
        lege_datei_an("zalv.ini", "[A]\r\nwert=vom anderen\r\n");
        const std::string vorher = inhalt_von("zalv.ini");
        const std::string seine = temporaere_datei(1);
        if (speichert) lege_datei_an(seine, "[A]\r\nwert=noch nicht umbenannt\r\n");
        {
            // Past the limit's cap he lets go (8 s): a wait without the cap ends there, with the lock.
            Halter anderer;
            ASSERT_TRUE(anderer.gehalten());
            const Dauer ab = jetzt - anfang;
            bei_jedem_takt = [&](Dauer seit) {
                if (seit >= ab + 8s) anderer.gib_frei();
            };
            const bool gespeichert = schreibe_ini_wert(datei_einstellungen, "[B]", "wert=von diesem");
            EXPECT_EQ(gespeichert, !speichert);
            if (speichert) {
                EXPECT_EQ(letzter_schreibfehler(), Schreibfehler{Schreibfehler::Art::gesperrt});
                EXPECT_EQ(inhalt_von("zalv.ini"), vorher);
            } else {
                EXPECT_EQ(lese_ini_wert(datei_einstellungen, "[B]", "wert="), "von diesem");
            }
            bei_jedem_takt = nullptr;
        }
        ::unlink(seine.c_str());
        // With the lock free again it writes, whatever the waits before found.
        EXPECT_TRUE(schreibe_ini_wert(datei_einstellungen, "[C]", "wert=danach"));
    }
}

// After a wait in vain, a later lock there tries once: the holder still idle, it passes by at once; saving,
// it waits as before. Once the lock was had, the mark is gone and the next lock waits again.
TEST_F(Sperre, nach_vergeblichem_warten_sofort_vorbei_bis_sie_zu_haben_war)
{
    std::optional<Halter> anderer(std::in_place);
    ASSERT_TRUE(anderer->gehalten());
    {
        const Verzeichnissperre erste(datei_einstellungen);
        EXPECT_FALSE(erste.hergang().vermerkt);
        EXPECT_TRUE(erste.hergang().gewartet);
        EXPECT_TRUE(erste.hergang().untaetig);
    }
    {
        const Verzeichnissperre zweite(datei_einstellungen);
        EXPECT_TRUE(zweite.hergang().vermerkt);
        EXPECT_FALSE(zweite.hergang().gewartet);
        EXPECT_TRUE(zweite.hergang().untaetig);
        EXPECT_TRUE(zweite.belegt());
    }
    {
        // He saves again (his temporary file stands, for one second): this one waits for him.
        const std::string seine = temporaere_datei(1);
        lege_datei_an(seine, "{halb geschrieben");
        const Dauer ab = jetzt - anfang;
        bei_jedem_takt = [&](Dauer seit) {
            if (seit >= ab + 1s) ::unlink(seine.c_str());
        };
        const Verzeichnissperre dritte(datei_einstellungen);
        bei_jedem_takt = nullptr;
        EXPECT_TRUE(dritte.hergang().vermerkt);
        EXPECT_TRUE(dritte.hergang().gewartet);
        EXPECT_TRUE(dritte.hergang().untaetig);
        EXPECT_GE(dritte.hergang().wartezeit, 1s);
    }
    anderer.reset();
    {
        const Verzeichnissperre vierte(datei_einstellungen);
        EXPECT_TRUE(vierte.hergang().vermerkt);
        EXPECT_TRUE(vierte.hergang().erhalten);
    }
    anderer.emplace();
    ASSERT_TRUE(anderer->gehalten());
    const Verzeichnissperre fuenfte(datei_einstellungen);
    EXPECT_FALSE(fuenfte.hergang().vermerkt);
    EXPECT_TRUE(fuenfte.hergang().gewartet);
    EXPECT_TRUE(fuenfte.hergang().untaetig);
    EXPECT_GE(fuenfte.hergang().wartezeit, 500ms);
}

// After holding the lock for a millisecond or more, this process locks the same folder again only after a
// pause of 2 ms, so a window waiting for it gets its turn; after a shorter hold, at once.
TEST_F(Sperre, laesst_nach_langem_halten_kurz_vortritt)
{
    schritt = 0ms;
    const struct
    {
        Dauer gehalten;
        bool vortritt;
    } faelle[] = {{0ms, false}, {999us, false}, {1ms, true}, {300ms, true}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::chrono::duration_cast<std::chrono::microseconds>(fall.gehalten).count());
        jetzt += 1s; // no back-off left from the case before
        {
            const Verzeichnissperre erste(datei_einstellungen);
            ASSERT_TRUE(erste.hergang().erhalten);
            jetzt += fall.gehalten;
        }
        geschlafen.clear();
        const Verzeichnissperre zweite(datei_einstellungen);
        EXPECT_TRUE(zweite.hergang().erhalten);
        EXPECT_EQ(zweite.hergang().vortritt, fall.vortritt);
        EXPECT_EQ(geschlafen, fall.vortritt ? std::vector<Dauer>{2ms} : std::vector<Dauer>{});
    }
}

// The folder's fsync is no part of compare, write and rename: the lock is free again while it runs, for a
// rewrite as for a new file, and a lock held by a caller is given back just the same.
TEST_F(Sperre, frei_waehrend_das_verzeichnis_synchronisiert_wird)
{
    verzeichnis_syncs = 0;
    beim_verzeichnis_sync_frei = false;
    ASSERT_TRUE(schreibe_ini_wert(datei_einstellungen, "[A]", "wert=1"));
    EXPECT_EQ(verzeichnis_syncs, 1);
    EXPECT_TRUE(beim_verzeichnis_sync_frei);

    beim_verzeichnis_sync_frei = false;
    {
        const Verzeichnissperre sperre("notizen (2).txt");
        ASSERT_TRUE(sperre.hergang().erhalten);
        ASSERT_TRUE(schreibe_neue_datei("notizen (2).txt", "neu"));
        EXPECT_EQ(verzeichnis_syncs, 2);
        EXPECT_TRUE(beim_verzeichnis_sync_frei);
    }
    // A write outside the lock's folder leaves it held.
    std::filesystem::create_directory("anderswo");
    {
        const Verzeichnissperre sperre(datei_einstellungen);
        ASSERT_TRUE(sperre.hergang().erhalten);
        ASSERT_TRUE(schreibe_datei_atomar("anderswo/zalv.ini", "[A]\r\n"));
        const int anderer = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        EXPECT_NE(::flock(anderer, LOCK_EX | LOCK_NB), 0);
        ::close(anderer);
    }
}

} // namespace
