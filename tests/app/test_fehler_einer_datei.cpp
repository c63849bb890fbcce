// One file's I/O error is not its folder failing: the fsync of one notes file fails once, and the folder
// takes the next file at once. The line, the box and standard error name that file and its error, never the
// folder as out of reach; only a folder whose own sync fails too is said to be out of reach.
#include "app/anwendung.h"
#include "app/form1_zalvano.h"
#include "files/speichermeldung.h"
#include "tests/app/notizenorte.h"
#include "tests/gemeinsam/notizentext.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What fails, under its mutex (the saves run beside the test's thread): the next fsync of a regular file
// right in einmal_in, once; every fsync in ganz and below, the folder's own included, as on a medium that
// went.
struct Versagen
{
    std::mutex m;
    std::string einmal_in, ganz;
    int einmal_versagt = 0;
};
Versagen versagen;

std::string pfad_von(int fd)
{
    char ziel[4096];
    const std::string verweis = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(verweis.c_str(), ziel, sizeof ziel - 1);
    return n > 0 ? std::string(ziel, static_cast<std::size_t>(n)) : std::string();
}

bool versagt(int fd)
{
    const std::lock_guard lock(versagen.m);
    if (versagen.einmal_in.empty() && versagen.ganz.empty()) return false;
    const std::string pfad = pfad_von(fd);
    if (!versagen.ganz.empty() && (pfad == versagen.ganz || pfad.starts_with(versagen.ganz + "/")))
        return true;
    struct stat info
    {
    };
    if (versagen.einmal_in.empty() || fs::path(pfad).parent_path() != versagen.einmal_in ||
        ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    versagen.einmal_in.clear();
    ++versagen.einmal_versagt;
    return true;
}

// Armed for as long as it lives, so a failed assertion never leaves it set.
class Versager
{
  public:
    Versager() = default;
    ~Versager()
    {
        const std::lock_guard lock(versagen.m);
        versagen.einmal_in.clear();
        versagen.ganz.clear();
        versagen.einmal_versagt = 0;
    }
    Versager(const Versager&) = delete;
    Versager& operator=(const Versager&) = delete;
    void einmal_in(const fs::path& ordner)
    {
        const std::lock_guard lock(versagen.m);
        versagen.einmal_in = ordner.string();
    }
    void ganz(const fs::path& ordner)
    {
        const std::lock_guard lock(versagen.m);
        versagen.ganz = ordner.string();
    }
    // How many of the planned single failures came.
    int einmal_versagt() const
    {
        const std::lock_guard lock(versagen.m);
        return versagen.einmal_versagt;
    }
};

} // namespace

// The executable's own symbols come first, for the program's calls as for the libraries'.
extern "C" int fsync(int fd)
{
    static const auto echtes = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    if (versagt(fd)) {
        errno = EIO;
        return -1;
    }
    return echtes(fd);
}

namespace {

std::string stehen_in(const fs::path& datei)
{
    return "Die Notizen dieses Fensters stehen in \"" + datei.string() + "\".";
}

std::string ein_ausgabefehler_an(const fs::path& datei)
{
    return "Die Datei \"" + datei.string() +
           "\" konnte nicht gespeichert werden. Beim Schreiben trat ein Ein-/Ausgabefehler auf. Sie bleibt, "
           "wie sie war.";
}

class FehlerEinerDatei : public Notizenorte
{
};

// The pause's save fails at the fsync of notizen.txt's new text, once: the folder still syncs, so it is
// that file and its I/O error the line names, after where the notes went (the data folder, as for any error
// of the system). Then, with the notes there, the next save's fsync there fails once, at a pause, at closing
// or at a signal: the data folder took "notizen (2).txt" at once, and every moment names it, then the file
// that failed and why; nothing calls the folder out of reach. Where that folder's medium truly fails (its
// own sync too), the notes go on to a folder of their own in the temporary folder, and that is said.
TEST_F(FehlerEinerDatei, NurDerOrdnerDerVersagtIstNichtZuErreichen)
{
    const struct
    {
        Anlass anlass;
        bool ordner_versagt;
    } faelle[] = {
        {Anlass::pause, false}, {Anlass::schliessen, false}, {Anlass::ende, false},
        {Anlass::pause, true},  {Anlass::schliessen, true},  {Anlass::ende, true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(fall.anlass)
                                        << (fall.ordner_versagt ? " Ordner versagt" : " eine Datei"));
        beginne_neu();
        const fs::path ordner = richte_stick_ein();
        const std::string vom_stick = inhalt_von("notizen.txt");
        Versager versager;
        std::string zeile_der_pause, gesagt;
        // Up to the moment: the first pause diverts the notes to the data folder, then the next save there
        // meets its failure.
        const auto erlebe = [&](Form1_Zalvano& f) {
            tippe(f, " eins");
            versager.einmal_in(ordner);
            pausiere(f);
            zeile_der_pause = zeile(f);
            tippe(f, " zwei");
            if (fall.ordner_versagt)
                versager.ganz(zuflucht);
            else
                versager.einmal_in(zuflucht);
            if (fall.anlass == Anlass::pause) {
                pausiere(f);
                gesagt = zeile(f);
            } else if (fall.anlass == Anlass::schliessen) {
                testing::internal::CaptureStderr();
                f.Close();
                QCoreApplication::processEvents();
                EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
                EXPECT_FALSE(f.IsValid()) << "das erste Schließen beendet nicht";
                if (!meldungen.empty()) gesagt = meldungen.back();
                EXPECT_EQ(meldungen.size(), 1u);
            } else {
                ::raise(SIGTERM);
            }
        };
        if (fall.anlass == Anlass::ende) {
            QTimer::singleShot(0, [&] { erlebe(*hauptfenster); });
            testing::internal::CaptureStderr();
            EXPECT_EQ(starte_programm_lauf(), 128 + SIGTERM);
            // Its last line: Qt's offscreen platform may write before it.
            gesagt = testing::internal::GetCapturedStderr();
            if (gesagt.ends_with('\n')) gesagt.pop_back();
            gesagt.erase(0, gesagt.rfind('\n') + 1);
            EXPECT_TRUE(meldungen.empty()) << meldungen.front();
        } else {
            erlebe(oeffne());
        }
        EXPECT_EQ(versager.einmal_versagt(), fall.ordner_versagt ? 1 : 2);
        EXPECT_EQ(zeile_der_pause,
                  stehen_in(zuflucht / "notizen.txt") + " " + ein_ausgabefehler_an("notizen.txt"));
        EXPECT_EQ(inhalt_von(ordner / "notizen.txt"), vom_stick);
        EXPECT_EQ(namen_in(ordner), std::vector<std::string>{"notizen.txt"});
        if (fall.ordner_versagt) {
            const fs::path temporaer = einziger_temporaerer(tmp);
            ASSERT_FALSE(temporaer.empty()) << gesagt;
            EXPECT_EQ(gesagt,
                      stehen_in(temporaer / "notizen.txt") + " Der Ordner \"" + zuflucht.string() +
                          "\", in dem die Notizen dieses Fensters standen, ist nicht mehr zu erreichen: "
                          "sein Datenträger wurde entfernt oder versagt. Die Datei \"" +
                          (zuflucht / "notizen (2).txt").string() +
                          "\" konnte nicht gespeichert werden. Beim Schreiben trat ein "
                          "Ein-/Ausgabefehler auf. Es wurde nichts geschrieben.");
            EXPECT_EQ(notizentext_von(temporaer / "notizen.txt"), "vom Stick eins zwei");
            EXPECT_EQ(namen_in(zuflucht), std::vector<std::string>{"notizen.txt"});
        } else {
            EXPECT_EQ(gesagt, stehen_in(zuflucht / "notizen (2).txt") + " " +
                                  ein_ausgabefehler_an(zuflucht / "notizen.txt"));
            EXPECT_EQ(notizentext_von(zuflucht / "notizen (2).txt"), "vom Stick eins zwei");
            EXPECT_EQ(namen_in(zuflucht), (std::vector<std::string>{"notizen (2).txt", "notizen.txt"}));
        }
        EXPECT_EQ(notizentext_von(zuflucht / "notizen.txt"), "vom Stick eins");
        loesche_hauptfenster();
    }
}

} // namespace
