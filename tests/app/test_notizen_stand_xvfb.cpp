// A pupil works in a folder on a stick, and the stick goes while the window is open: typed into the real
// window under a real X server (Xvfb, openbox with focus by click, xdotool as keyboard and mouse). The line
// says where the notes are at every pause, the box at closing names the file, the next start with the stick
// back names it once. Run by unter_xvfb.sh.
#include "app/anwendung.h"
#include "app/form1_zalvano.h"
#include "tests/app/unter_x.h"
#include "tests/gemeinsam/notizentext.h"
#include "wclass/qt/wfenster_qt.h"
#include "wclass/wplattform.h"

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

using namespace unter_x;

namespace {

constexpr uid_t anderer = 65534; // nobody: the program's user where the test runs as root

void lege_an(const fs::path& datei, const std::string& inhalt)
{
    std::ofstream(datei, std::ios::binary) << inhalt;
}

std::string stehen_in(const fs::path& datei)
{
    return "Die Notizen dieses Fensters stehen in \"" + datei.string() + "\".";
}

// Runs as another user (root here, the program runs as nobody) while it lives, then as the program's user
// again; without a user switch it does nothing.
class AlsAndererBenutzer
{
  public:
    explicit AlsAndererBenutzer(bool wechseln) : wechseln_(wechseln)
    {
        if (wechseln_) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }
    ~AlsAndererBenutzer()
    {
        if (wechseln_) {
            EXPECT_EQ(::seteuid(anderer), 0);
        }
    }
    AlsAndererBenutzer(const AlsAndererBenutzer&) = delete;
    AlsAndererBenutzer& operator=(const AlsAndererBenutzer&) = delete;

  private:
    bool wechseln_;
};

class NotizenStandUnterX : public FensterUnterX
{
  protected:
    void SetUp() override
    {
        FensterUnterX::SetUp();
        heim_ = std::getenv("HOME") ? std::getenv("HOME") : "";
        daten_ = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    }
    void TearDown() override
    {
        loesche_hauptfenster();
        QCoreApplication::processEvents();
        if (::geteuid() != 0 && ::getuid() == 0) {
            EXPECT_EQ(::seteuid(0), 0);
        }
        FensterUnterX::TearDown();
        ::setenv("HOME", heim_.c_str(), 1);
        ::setenv("XDG_DATA_HOME", daten_.c_str(), 1);
    }

    // A click into the notes, the text typed, then a rest longer than the pause that saves.
    void tippe_mit_pause(const QString& text)
    {
        ASSERT_EQ(xdotool(klick_und_tasten(ort_, tasten(text)) + QStringList{"sleep", "2.6"}), "");
    }
    // Waits until the file holds the notes, then what the line says.
    std::string zeile_wenn(Form1_Zalvano& f, const fs::path& datei, const std::string& text)
    {
        (void)QTest::qWaitFor([&] { return notizentext_von(datei) == text; }, 30000);
        EXPECT_EQ(notizentext_von(datei), text);
        f.warte_auf_hintergrund();
        return f.label_speicherzeile->GetVisible() ? f.text_der_speicherzeile() : "";
    }
    std::vector<std::string> schliesse(Form1_Zalvano& f)
    {
        meldungen_.texte.clear();
        f.Close();
        (void)QTest::qWaitFor([&] { return !f.IsValid(); }, 10000);
        EXPECT_FALSE(f.IsValid());
        return meldungen_.texte;
    }
    std::vector<std::string> starte_und_schliesse()
    {
        meldungen_.texte.clear();
        Form1_Zalvano* f = oeffne();
        EXPECT_NE(f, nullptr);
        std::vector<std::string> beim_start = meldungen_.texte;
        if (f) schliesse(*f);
        loesche_hauptfenster();
        QCoreApplication::processEvents();
        return beim_start;
    }

    struct Stick
    {
        const char* name;
        bool als_root;                        // the folder removed as another user; needs root
        fs::path ordner, weg;                 // the working folder, and what goes
        std::string satz;                     // what stands at the folder's path, as the line says it
        std::function<void()> richte_ein;     // the stick with its notizen.txt
        std::function<void()> stecke_zurueck; // the folder back, its notizen.txt as it was pulled
    };
    void pruefe(const Stick& stick);

    std::string heim_, daten_;
};

void NotizenStandUnterX::pruefe(const Stick& stick)
{
    SCOPED_TRACE(stick.name);
    Fensterverwaltung verwaltung(Fokusregel::klick);
    ASSERT_TRUE(verwaltung.bereit()) << verwaltung.fehler();
    stick.richte_ein();
    fs::current_path(stick.ordner);
    const fs::path zuflucht = fs::path(std::getenv("XDG_DATA_HOME")) / "zalvano";
    const fs::path datei = zuflucht / "notizen.txt";
    if (stick.als_root) {
        ASSERT_EQ(::seteuid(anderer), 0);
    }

    Form1_Zalvano* f = oeffne();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(meldungen_.texte.empty()) << meldungen_.texte.front();
    {
        const AlsAndererBenutzer root(stick.als_root);
        fs::remove_all(stick.weg);
    }
    tippe_mit_pause(" eins");
    EXPECT_EQ(zeile_wenn(*f, datei, "vom Stick eins"), stehen_in(datei) + " " + stick.satz);
    tippe_mit_pause(" zwei");
    EXPECT_EQ(zeile_wenn(*f, datei, "vom Stick eins zwei"), stehen_in(datei));
    tippe_mit_pause(" drei");
    EXPECT_EQ(zeile_wenn(*f, datei, "vom Stick eins zwei drei"), stehen_in(datei));
    EXPECT_EQ(f->rtb_notizen->GetText(), "vom Stick eins zwei drei");
    EXPECT_EQ(schliesse(*f), std::vector<std::string>{stehen_in(datei)});
    loesche_hauptfenster();
    QCoreApplication::processEvents();
    EXPECT_FALSE(fs::exists(zuflucht / "notizen (2).txt"));
    // The program's user wrote it, not the one who removed the folder.
    struct stat info
    {
    };
    ASSERT_EQ(::stat(datei.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, ::geteuid());
    EXPECT_EQ(info.st_uid == anderer, stick.als_root);

    {
        const AlsAndererBenutzer root(stick.als_root);
        fs::current_path(hier_);
        stick.stecke_zurueck();
        fs::last_write_time(stick.ordner / "notizen.txt", fs::last_write_time(datei) - std::chrono::hours(1));
        fs::current_path(stick.ordner);
    }
    EXPECT_EQ(
        starte_und_schliesse(),
        std::vector<std::string>{"Neuere Notizen als die in \"notizen.txt\" stehen in \"" + datei.string() +
                                 "\": dorthin ist ein früheres Speichern ausgewichen. Das Notizfeld zeigt "
                                 "die aus \"notizen.txt\"."});
    EXPECT_TRUE(starte_und_schliesse().empty());
    EXPECT_EQ(notizentext_von(stick.ordner / "notizen.txt"), "vom Stick");
    EXPECT_EQ(notizentext_von(datei), "vom Stick eins zwei drei");
    if (stick.als_root) {
        EXPECT_EQ(::seteuid(0), 0);
    }
    fs::current_path(hier_);
}

// The stick's folder removed by another user, in a folder the program's user may not write: mkdir there is
// refused. As in a class room, where the program runs as the pupil and the stick's mount is root's.
TEST_F(NotizenStandUnterX, OrdnerVonAnderemEntferntImFremdenVerzeichnis)
{
    if (::geteuid() != 0) GTEST_SKIP() << "ein anderer Benutzer braucht root (die Variante ohne läuft immer)";
    // nobody must pass through the test's own folder to the stick and to its home.
    fs::permissions(hier_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path oben = hier_ / "stick", ordner = oben / "ordner", heim = hier_ / "heim";
    const auto gib_nobody = [](const fs::path& p) { ASSERT_EQ(::chown(p.c_str(), anderer, anderer), 0); };
    const auto lege_ordner_an = [&] {
        fs::create_directories(ordner);
        gib_nobody(ordner);
        lege_an(ordner / "notizen.txt", "{\\rtf1 vom Stick}\r\n");
        gib_nobody(ordner / "notizen.txt");
    };
    Stick stick{
        "anderer_benutzer",
        true,
        ordner,
        ordner,
        "Das Verzeichnis \"" + ordner.string() +
            "\", in dem das Programm arbeitet, besteht nicht mehr und ließ sich nicht neu anlegen. Im "
            "Verzeichnis darüber fehlt das Schreibrecht.",
        [&] {
            fs::create_directories(oben);
            fs::permissions(oben, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
            lege_ordner_an();
            fs::create_directories(heim);
            gib_nobody(heim);
            ::setenv("HOME", heim.c_str(), 1);
            ::setenv("XDG_DATA_HOME", (heim / ".local" / "share").c_str(), 1);
        },
        lege_ordner_an};
    pruefe(stick);
}

// The same as any user: the stick gone with the folder above the working folder, so mkdir gives ENOENT.
TEST_F(NotizenStandUnterX, StickMitDemOrdnerDarueberEntfernt)
{
    const fs::path oben = hier_ / "stick", ordner = oben / "ordner";
    const auto lege_ordner_an = [&] {
        fs::create_directories(ordner);
        lege_an(ordner / "notizen.txt", "{\\rtf1 vom Stick}\r\n");
    };
    Stick stick{
        "ordner_darueber_entfernt",
        false,
        ordner,
        oben,
        "Das Verzeichnis \"" + ordner.string() +
            "\", in dem das Programm arbeitet, besteht nicht mehr und ließ sich nicht neu anlegen. Auch das "
            "Verzeichnis darüber besteht nicht mehr.",
        lege_ordner_an,
        lege_ordner_an};
    pruefe(stick);
}

} // namespace
