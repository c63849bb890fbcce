// A pupil's notes on a USB stick that is pulled, or pulled and put back, as the kernel sees it (an ext4
// image on a loop device), and the last-resort folders failing under the open window: the real window under
// a real X server (Xvfb, openbox with focus by click, a German keyboard, xdotool as keyboard and mouse). What
// the line under the notes says after a pause, which box closing shows, what a signal leaves on disk and on
// standard error. Run by unter_xvfb.sh.
#include "app/anwendung.h"
#include "app/form1_zalvano.h"
#include "files/notizen.h"
#include "tests/app/notizensaetze.h"
#include "tests/app/stick.h"
#include "tests/app/unter_x.h"
#include "tests/gemeinsam/notizentext.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

using namespace unter_x;
using namespace stick;

namespace {

constexpr uid_t fremder = 4242; // another user, without a passwd entry, who takes a folder over

bool beginnt_mit(const std::string& text, const std::string& anfang)
{
    return text.rfind(anfang, 0) == 0;
}
bool enthaelt(const std::string& text, const std::string& teil)
{
    return text.find(teil) != std::string::npos;
}

std::string inhalt_von(const fs::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// The user the program runs as: nobody where the test is root (as root, permissions do not bind), else the
// test's own.
uid_t programmbenutzer()
{
    return ::getuid() == 0 ? niemand : ::getuid();
}

// The folders "zalvano-XXXXXX" in a temporary folder.
std::vector<fs::path> temporaere_ordner(const fs::path& tmp)
{
    std::vector<fs::path> ordner;
    std::error_code ec;
    for (fs::directory_iterator it(tmp, ec), ende; !ec && it != ende; it.increment(ec))
        if (beginnt_mit(it->path().filename().string(), "zalvano-")) ordner.push_back(it->path());
    std::sort(ordner.begin(), ordner.end());
    return ordner;
}

// The files "notizen*.txt" in a folder.
std::vector<fs::path> notizdateien_in(const fs::path& ordner)
{
    std::vector<fs::path> dateien;
    std::error_code ec;
    for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec))
        if (beginnt_mit(it->path().filename().string(), "notizen")) dateien.push_back(it->path());
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

// The one notes file in a folder "zalvano-XXXXXX" of tmp other than frueher; empty while there is none.
fs::path notizen_im_temporaeren_ordner(const fs::path& tmp, const fs::path& frueher = {})
{
    for (const fs::path& o : temporaere_ordner(tmp))
        if (o != frueher)
            if (const std::vector<fs::path> d = notizdateien_in(o); d.size() == 1) return d.front();
    return {};
}

// Owner and mode of a folder the program made for the notes: the user's own, for nobody else.
void pruefe_eigenen_ordner(const fs::path& ordner)
{
    struct stat info
    {
    };
    ASSERT_EQ(::lstat(ordner.c_str(), &info), 0) << ordner;
    EXPECT_TRUE(S_ISDIR(info.st_mode)) << ordner;
    EXPECT_EQ(info.st_uid, programmbenutzer()) << ordner;
    EXPECT_EQ(info.st_mode & 07777, 0700u) << ordner;
}

bool warte_bis(const std::function<bool()>& bedingung, int ms)
{
    return QTest::qWaitFor(bedingung, ms);
}
// The pause that saves is 2 s; a save on a slow disk of a busy machine takes a while after it.
constexpr int pause_und_speichern_ms = 30000;

// The real program in a process of its own, as nobody (a signal ends it, not this test); killed at the end of
// the test if it still runs.
class Programm
{
  public:
    Programm(const fs::path& ordner, const fs::path& fehlerausgabe)
    {
        const QStringList argumente{"--reuid=" + QString::number(niemand),
                                    "--regid=" + QString::number(niemand), "--clear-groups", "--",
                                    ZV_PROGRAMM};
        prozess_.setWorkingDirectory(QString::fromStdString(ordner.string()));
        prozess_.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        prozess_.setStandardErrorFile(QString::fromStdString(fehlerausgabe.string()));
        prozess_.start("setpriv", argumente);
        if (!prozess_.waitForStarted(10000)) return;
        // setpriv runs the program in its own process: the window belongs to the same pid.
        (void)warte_bis(
            [&] {
                const stick::Ausgang a =
                    stick::fuehre_aus("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid()),
                                                  "--name", "Zalvano"});
                fenster_ = QString::fromStdString(a.ausgabe).section('\n', 0, 0).trimmed();
                return a.code == 0 && !fenster_.isEmpty();
            },
            20000);
    }
    ~Programm()
    {
        if (prozess_.state() == QProcess::NotRunning) return;
        prozess_.kill();
        prozess_.waitForFinished(5000);
    }
    Programm(const Programm&) = delete;
    Programm& operator=(const Programm&) = delete;

    pid_t pid() const { return static_cast<pid_t>(prozess_.processId()); }
    const QString& fenster() const { return fenster_; }
    // As the user: a click into the notes box, which holds vorher, then the keys; true once the window has
    // handled them.
    bool tippe(const QString& vorher, const QString& text) const
    {
        // Clicked again while the notes box does not have the keyboard: a window just shown may miss a click.
        bool im_notizfeld = false;
        for (int versuch = 0; versuch < 10 && !im_notizfeld; ++versuch) {
            // Where the notes box is in the main window, in the window's own coordinates.
            stick::fuehre_aus("xdotool", {"mousemove", "--window", fenster_, "225", "645", "click", "1"});
            stick::fuehre_aus("xdotool", {"windowfocus", "--sync", fenster_});
            im_notizfeld = notizfeld_haelt(vorher, 3000);
        }
        if (!im_notizfeld) return false;
        const stick::Ausgang a =
            stick::fuehre_aus("xdotool", QStringList{"key", "--delay", "40"} + tasten(text));
        EXPECT_EQ(a.code, 0) << a.fehler;
        return notizfeld_haelt(vorher + text);
    }
    bool warte_auf_ende(int ms) { return prozess_.waitForFinished(ms); }

  private:
    QProcess prozess_;
    QString fenster_;
};

class StickUnterX : public stick::Fenstertest
{
  protected:
    void SetUp() override
    {
        Fenstertest::SetUp();
        if (HasFatalFailure()) return;
        daten_ = heim_ / ".local" / "share";
        daten_umgebung_.emplace("XDG_DATA_HOME", daten_.c_str());
    }
    void TearDown() override
    {
        Fenstertest::TearDown();
        vergiss_temporaere_ordner();
    }
    // The program keeps its folder in the temporary folder for the whole process: the next window, of this
    // test or the next, makes a new one, as a new process would.
    void vergiss_temporaere_ordner()
    {
        const AlsRoot root;
        for (const fs::path& t : temporaere_ordner(tmp_))
            fs::remove_all(t);
    }

    // A working folder whose notizen.txt holds "vom Start", in a folder of its own (oben).
    struct Ordner
    {
        fs::path oben, ordner;
    };
    Ordner lege_arbeitsverzeichnis_an(const std::string& name)
    {
        Ordner o{hier_ / name, hier_ / name / "ordner"};
        fs::create_directories(o.ordner);
        gib_dem_programmbenutzer(o.ordner);
        lege_an(o.ordner / "notizen.txt", "{\\rtf1 vom Start}\r\n");
        gib_dem_programmbenutzer(o.ordner / "notizen.txt");
        return o;
    }

    // The line once the pause's save is done: it has written when gespeichert holds, and its result, which
    // sets the line, comes after that on the window's thread. Until then the line is the last pause's.
    static std::string zeile_nach_dem_speichern(Form1_Zalvano& f, const std::function<bool()>& gespeichert)
    {
        (void)warte_bis(gespeichert, pause_und_speichern_ms);
        f.warte_auf_hintergrund();
        return zeile(f);
    }
    static std::string zeile_nach_dem_speichern(Form1_Zalvano& f, const fs::path& datei,
                                                const std::string& text)
    {
        return zeile_nach_dem_speichern(f, [&] { return notizentext_von(datei) == text; });
    }
    // Another start in the current folder, closed at once: the boxes it showed at start.
    std::vector<std::string> starte_und_schliesse()
    {
        meldungen_.texte.clear();
        Form1_Zalvano* f = oeffne();
        EXPECT_NE(f, nullptr);
        std::vector<std::string> beim_start = meldungen_.texte;
        if (f) {
            f->Close();
            (void)QTest::qWaitFor([&] { return !f->IsValid(); }, 10000);
            EXPECT_FALSE(f->IsValid());
        }
        loesche_hauptfenster();
        QCoreApplication::processEvents();
        return beim_start;
    }

    fs::path daten_;
};

// A stick whose folder is the working folder: its mount point in a folder of root's (0755), so the program
// cannot make the folder again once the stick is gone, and its filesystem's root the program's user's.
struct Stickplatz
{
    fs::path ordner, abbild;
};

// The stick pulled while the window is open: every access to it fails with an I/O error, then the desktop
// unmounts it and removes its mount point. The notes go at once to the data folder, the line says so first
// and says why, and closing ends the program at once, its box naming the file.
TEST_F(StickUnterX, GezogenerStickMitEinAusgabefehler)
{
    if (const std::string grund = stick::warum_kein_stick(); !grund.empty()) GTEST_SKIP() << grund;
    Fensterverwaltung verwaltung(Fokusregel::klick);
    ASSERT_TRUE(verwaltung.bereit()) << verwaltung.fehler();
    const Stickplatz platz{hier_ / "stick" / "ordner", hier_ / "stick.img"};
    fs::create_directories(platz.ordner);
    ASSERT_EQ(stick::erzeuge_abbild(platz.abbild, niemand), "");
    stick::Stick stick;
    if (const std::string grund = stick.stecke_ein(platz.abbild, platz.ordner); !grund.empty())
        GTEST_SKIP() << "kein Stick einzuhängen: " << grund;
    lege_an(platz.ordner / "notizen.txt", "{\\rtf1 vom Stick}\r\n");
    gib_dem_programmbenutzer(platz.ordner / "notizen.txt");
    const fs::path zuflucht = daten_ / "zalvano" / "notizen.txt";

    fs::current_path(platz.ordner);
    const AlsProgrammbenutzer benutzer;
    Form1_Zalvano* f = oeffne();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(meldungen_.texte.empty()) << meldungen_.texte.front();
    tippe(" eins");
    EXPECT_EQ(zeile_nach_dem_speichern(*f, platz.ordner / "notizen.txt", "vom Stick eins"), "");
    ASSERT_EQ(notizentext_von(platz.ordner / "notizen.txt"), "vom Stick eins");

    ASSERT_EQ(stick.ziehe(Abzug::ein_ausgabefehler), "");
    // Where the notes are, at every pause while they are elsewhere; why, at the first.
    std::string text = "vom Stick eins";
    for (const char* weiter : {" zwei", " drei"}) {
        SCOPED_TRACE(weiter);
        text += weiter;
        tippe(weiter);
        const std::string z = zeile_nach_dem_speichern(*f, zuflucht, text);
        EXPECT_EQ(notizentext_von(zuflucht), text);
        if (text.ends_with(" zwei")) {
            EXPECT_TRUE(beginnt_mit(z, stehen_in(zuflucht) + " ")) << z;
            EXPECT_TRUE(enthaelt(z, nicht_zu_erreichen(platz.ordner))) << z;
        } else {
            EXPECT_EQ(z, stehen_in(zuflucht));
        }
        for (const char* falsch : {"konnte nicht gelesen werden", "kein freier Dateiname",
                                   "gespeichert wird beim nächsten Tippen"})
            EXPECT_FALSE(enthaelt(z, falsch)) << z;
    }

    const std::vector<std::string> boxen = beende_mit_strg_q(*f);
    EXPECT_FALSE(f->IsValid()) << "das erste Beenden beendet nicht";
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_TRUE(enthaelt(boxen.front(), "\"" + zuflucht.string() + "\"")) << boxen.front();
    EXPECT_FALSE(enthaelt(boxen.front(), "Schließen Sie es noch einmal")) << boxen.front();
    EXPECT_EQ(notizentext_von(zuflucht), "vom Stick eins zwei drei");
}

// The stick pulled (failing with an I/O error, or only unmounted) and put back while the window is open: at
// its path now stands a new mount, holding the notizen.txt this window last saved there. The notes are saved
// into it again, the line says so once, nothing is written beside it, and no later start names the copy
// that the window left in the data folder.
TEST_F(StickUnterX, StickZurueckgesteckt)
{
    if (const std::string grund = stick::warum_kein_stick(); !grund.empty()) GTEST_SKIP() << grund;
    Fensterverwaltung verwaltung(Fokusregel::klick);
    ASSERT_TRUE(verwaltung.bereit()) << verwaltung.fehler();
    for (const auto& [abzug, name] : {std::pair{Abzug::ein_ausgabefehler, "ein_ausgabefehler"},
                                      std::pair{Abzug::abgehaengt, "abgehaengt"}}) {
        SCOPED_TRACE(name);
        const Stickplatz platz{hier_ / name / "ordner", hier_ / (std::string(name) + ".img")};
        const fs::path kopie = hier_ / (std::string(name) + "-zurueck.img");
        // Each case its own data folder: what the first left there is not the second's.
        const fs::path daten = heim_ / name / "share", zuflucht = daten / "zalvano" / "notizen.txt";
        const fs::path datei = platz.ordner / "notizen.txt";
        fs::create_directories(platz.ordner);
        fs::create_directories(heim_ / name);
        gib_dem_programmbenutzer(heim_ / name);
        ::setenv("XDG_DATA_HOME", daten.c_str(), 1);
        ASSERT_EQ(stick::erzeuge_abbild(platz.abbild, niemand), "");
        stick::Stick stick, zurueck;
        if (const std::string grund = stick.stecke_ein(platz.abbild, platz.ordner); !grund.empty())
            GTEST_SKIP() << "kein Stick einzuhängen: " << grund;
        lege_an(datei, "{\\rtf1 vom Stick}\r\n");
        gib_dem_programmbenutzer(datei);

        fs::current_path(platz.ordner);
        {
            const AlsProgrammbenutzer benutzer;
            Form1_Zalvano* f = oeffne();
            ASSERT_NE(f, nullptr);
            tippe(" eins");
            EXPECT_EQ(zeile_nach_dem_speichern(*f, datei, "vom Stick eins"), "");
            ASSERT_EQ(notizentext_von(datei), "vom Stick eins");
            {
                // What the stick holds when it is pulled comes back with it.
                const AlsRoot root;
                ASSERT_EQ(stick.schreibe_durch(), "");
                fs::copy_file(platz.abbild, kopie);
            }
            ASSERT_EQ(stick.ziehe(abzug), "");
            tippe(" zwei");
            const std::string nach_dem_ziehen = zeile_nach_dem_speichern(*f, zuflucht, "vom Stick eins zwei");
            EXPECT_EQ(notizentext_von(zuflucht), "vom Stick eins zwei");
            EXPECT_TRUE(beginnt_mit(nach_dem_ziehen, stehen_in(zuflucht))) << nach_dem_ziehen;

            {
                const AlsRoot root;
                fs::create_directory(platz.ordner);
                ASSERT_EQ(zurueck.stecke_ein(kopie, platz.ordner), "");
            }
            ASSERT_EQ(notizentext_von(datei), "vom Stick eins");
            tippe(" drei");
            EXPECT_EQ(zeile_nach_dem_speichern(*f, datei, "vom Stick eins zwei drei"),
                      stehen_wieder_in(datei));
            EXPECT_EQ(notizentext_von(datei), "vom Stick eins zwei drei");
            tippe(" vier");
            EXPECT_EQ(zeile_nach_dem_speichern(*f, datei, "vom Stick eins zwei drei vier"), "");
            EXPECT_EQ(notizentext_von(datei), "vom Stick eins zwei drei vier");

            EXPECT_EQ(beende_mit_strg_q(*f), std::vector<std::string>{});
            EXPECT_FALSE(f->IsValid()) << "Beenden beendet nicht";
            loesche_hauptfenster();
            QCoreApplication::processEvents();
            EXPECT_EQ(notizdateien_in(platz.ordner), std::vector<fs::path>{datei});

            fs::current_path(platz.ordner);
            EXPECT_EQ(starte_und_schliesse(), std::vector<std::string>{});
            fs::current_path(platz.ordner);
            EXPECT_EQ(starte_und_schliesse(), std::vector<std::string>{});
            EXPECT_EQ(notizentext_von(datei), "vom Stick eins zwei drei vier");
        }
        fs::current_path(hier_);
    }
}

// The window's own folder in the temporary folder removed (a cleaner of /tmp) and made again at its path by
// another user, for everyone: the next save does not write into it, but into a new folder of the user's own,
// and the line names that.
TEST_F(StickUnterX, TemporaererOrdnerVonAnderemUebernommen)
{
    if (::getuid() != 0) GTEST_SKIP() << "einen Ordner einem anderen Benutzer zu geben braucht root";
    Fensterverwaltung verwaltung(Fokusregel::klick);
    ASSERT_TRUE(verwaltung.bereit()) << verwaltung.fehler();
    const Ordner o = lege_arbeitsverzeichnis_an("weg");
    // The data folder takes nothing: its "zalvano" is a file.
    fs::create_directories(daten_);
    gib_dem_programmbenutzer(heim_ / ".local");
    gib_dem_programmbenutzer(daten_);
    lege_an(daten_ / "zalvano", "eine Datei");

    fs::current_path(o.ordner);
    const AlsProgrammbenutzer benutzer;
    Form1_Zalvano* f = oeffne();
    ASSERT_NE(f, nullptr);
    {
        const AlsRoot root;
        fs::remove_all(o.oben);
    }
    tippe(" eins");
    const std::string nach_eins = zeile_nach_dem_speichern(*f, [&] {
        const fs::path d = notizen_im_temporaeren_ordner(tmp_);
        return !d.empty() && notizentext_von(d) == "vom Start eins";
    });
    const fs::path erste = notizen_im_temporaeren_ordner(tmp_);
    ASSERT_FALSE(erste.empty()) << nach_eins;
    EXPECT_EQ(notizentext_von(erste), "vom Start eins");
    EXPECT_TRUE(beginnt_mit(nach_eins, stehen_in(erste))) << nach_eins;

    const fs::path uebernommen = erste.parent_path();
    {
        const AlsRoot root;
        fs::remove_all(uebernommen);
        ASSERT_TRUE(fs::create_directory(uebernommen));
        ASSERT_EQ(::chown(uebernommen.c_str(), fremder, fremder), 0);
        fs::permissions(uebernommen, fs::perms::all);
    }
    tippe(" zwei");
    const std::string nach_zwei = zeile_nach_dem_speichern(*f, [&] {
        const fs::path d = notizen_im_temporaeren_ordner(tmp_, uebernommen);
        return !d.empty() && notizentext_von(d) == "vom Start eins zwei";
    });
    EXPECT_EQ(notizdateien_in(uebernommen), std::vector<fs::path>{}) << nach_zwei;
    const fs::path neue = notizen_im_temporaeren_ordner(tmp_, uebernommen);
    ASSERT_FALSE(neue.empty()) << nach_zwei;
    EXPECT_EQ(notizentext_von(neue), "vom Start eins zwei");
    EXPECT_TRUE(beginnt_mit(nach_zwei, stehen_in(neue))) << nach_zwei;
    pruefe_eigenen_ordner(neue.parent_path());
}

// The data folder exists but takes no file (mode 0500), the working folder is gone, and a signal comes
// before the pause ends: the notes go on to a new folder of the user's own in the temporary folder, and
// standard error names it. The end waits for no pause; how fast it is on a busy machine is no test's to say.
TEST_F(StickUnterX, DatenordnerOhneSchreibrechtBeimSignal)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "braucht root: das Programm läuft als ein anderer Benutzer, denn root binden die "
                        "Rechte des Datenordners nicht";
    Fensterverwaltung verwaltung(Fokusregel::klick);
    ASSERT_TRUE(verwaltung.bereit()) << verwaltung.fehler();
    const Ordner o = lege_arbeitsverzeichnis_an("weg");
    fs::create_directories(daten_ / "zalvano");
    for (const fs::path& p : {heim_ / ".local", daten_, daten_ / "zalvano"})
        gib_dem_programmbenutzer(p);
    fs::permissions(daten_ / "zalvano", fs::perms::owner_read | fs::perms::owner_exec);
    const fs::path fehlerausgabe = hier_ / "fehlerausgabe.txt";

    Programm programm(o.ordner, fehlerausgabe);
    ASSERT_FALSE(programm.fenster().isEmpty()) << inhalt_von(fehlerausgabe);
    fs::remove_all(o.oben);
    // The signal once the window has the keys, before the pause (2 s) ends.
    ASSERT_TRUE(programm.tippe("vom Start", " getippt")) << inhalt_von(fehlerausgabe);
    ASSERT_EQ(::kill(programm.pid(), SIGTERM), 0);
    EXPECT_TRUE(programm.warte_auf_ende(30000)) << "endete nicht";

    const std::string fehler = inhalt_von(fehlerausgabe);
    EXPECT_EQ(notizdateien_in(daten_ / "zalvano"), std::vector<fs::path>{});
    const std::vector<fs::path> ordner = temporaere_ordner(tmp_);
    ASSERT_EQ(ordner.size(), 1u) << fehler;
    pruefe_eigenen_ordner(ordner.front());
    const std::vector<fs::path> dateien = notizdateien_in(ordner.front());
    ASSERT_EQ(dateien.size(), 1u) << fehler;
    EXPECT_EQ(notizentext_von(dateien.front()), "vom Start getippt");
    EXPECT_TRUE(enthaelt(fehler, stehen_in(dateien.front()))) << fehler;
    EXPECT_FALSE(enthaelt(fehler, "wurden nicht gespeichert")) << fehler;
}

// The data folder that holds the notes replaced by a file, or the folder above it: the notes go to a new
// folder of the user's own in the temporary folder, and the line names it first; the file that went with
// its folder is not "unreadable".
TEST_F(StickUnterX, DatenordnerDurchDateiErsetzt)
{
    Fensterverwaltung verwaltung(Fokusregel::klick);
    ASSERT_TRUE(verwaltung.bereit()) << verwaltung.fehler();
    const fs::path zuflucht = daten_ / "zalvano" / "notizen.txt";
    for (const fs::path& ersetzt : {daten_ / "zalvano", daten_}) {
        SCOPED_TRACE(ersetzt.string());
        const std::string name = "weg-" + ersetzt.filename().string();
        const Ordner o = lege_arbeitsverzeichnis_an(name);
        fs::current_path(o.ordner);
        {
            const AlsProgrammbenutzer benutzer;
            Form1_Zalvano* f = oeffne();
            ASSERT_NE(f, nullptr);
            {
                const AlsRoot root;
                fs::remove_all(o.oben);
            }
            tippe(" eins");
            const std::string nach_eins = zeile_nach_dem_speichern(*f, zuflucht, "vom Start eins");
            ASSERT_EQ(notizentext_von(zuflucht), "vom Start eins");
            EXPECT_TRUE(beginnt_mit(nach_eins, stehen_in(zuflucht))) << nach_eins;

            fs::remove_all(ersetzt);
            lege_an(ersetzt, "eine Datei");
            tippe(" zwei");
            const std::string z = zeile_nach_dem_speichern(*f, [&] {
                const fs::path d = notizen_im_temporaeren_ordner(tmp_);
                return !d.empty() && notizentext_von(d) == "vom Start eins zwei";
            });
            const fs::path neue = notizen_im_temporaeren_ordner(tmp_);
            ASSERT_FALSE(neue.empty()) << z;
            EXPECT_EQ(notizentext_von(neue), "vom Start eins zwei");
            EXPECT_TRUE(beginnt_mit(z, stehen_in(neue))) << z;
            EXPECT_FALSE(enthaelt(z, "können nicht gelesen werden")) << z;
            EXPECT_EQ(inhalt_von(ersetzt), "eine Datei");
            pruefe_eigenen_ordner(neue.parent_path());
            loesche_hauptfenster();
            QCoreApplication::processEvents();
        }
        fs::current_path(hier_);
        fs::remove(ersetzt);
        vergiss_temporaere_ordner();
    }
}

} // namespace
