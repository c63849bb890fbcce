// Two windows write settings at the same time, each a process of its own, on a disk whose fsync takes a
// few milliseconds (a stick) or much longer (a slow one): each waits for the other's lock and gets it, so no
// value is lost to the other's rewrite, however often that one takes the lock again.
#include "files/dateinamen.h"
#include "files/zeilenliste.h"

#include <gtest/gtest.h>

#include <chrono>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
// How long every fsync takes, on the disk the test makes.
std::chrono::milliseconds fsync_dauer{3};
} // namespace

extern "C" int fsync(int fd)
{
    static const auto echt = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    std::this_thread::sleep_for(fsync_dauer);
    return echt(fd);
}

namespace {

std::string schluessel(int i)
{
    return "wert" + std::to_string(i) + "=";
}

// The options window's write: one read and one atomic write under the folder's lock.
int schreibe_alle(const std::string& abschnitt, int je_fenster)
{
    int misslungen = 0;
    for (int i = 0; i < je_fenster; ++i)
        if (!schreibe_ini_wert(datei_einstellungen, abschnitt, schluessel(i) + abschnitt)) ++misslungen;
    return misslungen;
}

// Two processes, started together, each writing je_fenster values of its own: none fails, none is lost.
void schreibe_zu_zweit(int je_fenster)
{
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    pid_t kinder[2] = {};
    const char* abschnitte[2] = {"[A]", "[B]"};
    for (int k = 0; k < 2; ++k) {
        kinder[k] = ::fork();
        ASSERT_GE(kinder[k], 0);
        if (kinder[k] == 0) {
            // Both start together, once both are there.
            char c;
            ::close(rohr[1]);
            [[maybe_unused]] const ssize_t n = ::read(rohr[0], &c, 1);
            ::_exit(schreibe_alle(abschnitte[k], je_fenster) == 0 ? 0 : 1);
        }
    }
    ::close(rohr[0]);
    ::close(rohr[1]);
    for (const pid_t kind : kinder) {
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed";
    }
    int verloren = 0;
    for (const std::string abschnitt : {"[A]", "[B]"})
        for (int i = 0; i < je_fenster; ++i)
            if (lese_ini_wert(datei_einstellungen, abschnitt, schluessel(i)) != abschnitt) ++verloren;
    EXPECT_EQ(verloren, 0) << "of " << 2 * je_fenster;
}

TEST(ZweiSchreiber, zwei_prozesse_verlieren_keinen_wert)
{
    schreibe_zu_zweit(200);
}

// A slow stick: every fsync takes 0.3 s or 1.5 s, so the holder's folder does not change for that long while
// he saves. The other waits for him all the same, never rewrites without the lock, and neither write fails.
TEST(ZweiSchreiber, langsames_fsync_verliert_keinen_wert)
{
    const struct
    {
        std::chrono::milliseconds dauer;
        int je_fenster;
    } faelle[] = {{std::chrono::milliseconds(300), 8}, {std::chrono::milliseconds(1500), 3}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.dauer.count());
        std::filesystem::remove(datei_einstellungen);
        fsync_dauer = fall.dauer;
        schreibe_zu_zweit(fall.je_fenster);
        fsync_dauer = std::chrono::milliseconds(3);
    }
}

} // namespace
