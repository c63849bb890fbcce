// The notes on a medium that fails the way a pulled stick does: an I/O error, "not connected", a read-only or
// full filesystem, a filesystem lazily unmounted, the stick put back at its path; and the last-resort folders
// that fail in their turn (the data folder that takes no file, or is replaced by a file, the temporary folder
// taken over by another user). At every moment the notes go at once to the next place, and the line, the box
// or standard error names it first.
#include "app/anwendung.h"
#include "app/form1_zalvano.h"
#include "files/notizen.h"
#include "tests/app/notizenorte.h"
#include "tests/app/notizensaetze.h"
#include "tests/gemeinsam/umgebung.h"
#include "wclass/kodierung/rtf.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A folder whose medium fails: fsync of every file in it fails with fehlernummer, and with jeder_zugriff
// stat and lstat of everything in it too, as on a stick whose device went.
struct Versagen
{
    std::string ordner;
    int fehlernummer = 0;
    bool jeder_zugriff = false;
};
Versagen versagen;

bool liegt_im_versagenden_ordner(const char* pfad)
{
    if (versagen.ordner.empty() || !pfad) return false;
    std::string voll = pfad;
    if (voll.empty() || voll[0] != '/') {
        char hier[4096];
        if (!::getcwd(hier, sizeof hier)) return false;
        voll = std::string(hier) + "/" + voll;
    }
    return voll == versagen.ordner || voll.starts_with(versagen.ordner + "/");
}

template <class Funktion> Funktion echt(const char* name)
{
    return reinterpret_cast<Funktion>(::dlsym(RTLD_NEXT, name));
}

// Armed for as long as it lives, so a failed assertion never leaves it set.
class VersagenderOrdner
{
  public:
    VersagenderOrdner(const fs::path& ordner, int fehlernummer, bool jeder_zugriff = false)
    {
        versagen = {ordner.string(), fehlernummer, jeder_zugriff};
    }
    ~VersagenderOrdner() { versagen = {}; }
    VersagenderOrdner(const VersagenderOrdner&) = delete;
    VersagenderOrdner& operator=(const VersagenderOrdner&) = delete;
};

} // namespace

// The executable's own symbols come first, for the program's calls as for the libraries'.
extern "C" int fsync(int fd)
{
    static const auto echtes = echt<int (*)(int)>("fsync");
    if (!versagen.ordner.empty()) {
        char ziel[4096];
        const std::string verweis = "/proc/self/fd/" + std::to_string(fd);
        const ssize_t n = ::readlink(verweis.c_str(), ziel, sizeof ziel - 1);
        if (n > 0) {
            ziel[n] = '\0';
            if (liegt_im_versagenden_ordner(ziel)) {
                errno = versagen.fehlernummer;
                return -1;
            }
        }
    }
    return echtes(fd);
}

extern "C" int stat(const char* __restrict pfad, struct stat* __restrict info) noexcept
{
    static const auto echtes = echt<int (*)(const char*, struct stat*)>("stat");
    if (versagen.jeder_zugriff && liegt_im_versagenden_ordner(pfad)) {
        errno = versagen.fehlernummer;
        return -1;
    }
    return echtes(pfad, info);
}

extern "C" int lstat(const char* __restrict pfad, struct stat* __restrict info) noexcept
{
    static const auto echtes = echt<int (*)(const char*, struct stat*)>("lstat");
    if (versagen.jeder_zugriff && liegt_im_versagenden_ordner(pfad)) {
        errno = versagen.fehlernummer;
        return -1;
    }
    return echtes(pfad, info);
}

namespace {

std::string notizen_in(const fs::path& datei)
{
    return lies_rtf(inhalt_von(datei));
}

class Datentraeger : public Notizenorte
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
};

// Whatever the folder's medium does to a save (an I/O error, "not connected", read-only, full), nothing
// beside the file would take the notes either: at a pause they go at once to the last-resort folder and the
// line names it first, then why; closing then ends the program at the first try, the box naming that file.
TEST_F(Datentraeger, JederFehlerDesOrdnersGibtDieNotizenSofortDerZuflucht)
{
    const struct
    {
        int fehlernummer;
        bool jeder_zugriff;
        std::string grund; // after where the notes are; the folder's path in place of ORDNER
    } faelle[] = {
        {EIO, false, "S1"},
        {ENOTCONN, false, "S1"},
        {ESTALE, false, "S1"},
        // Every access fails: no file is unreadable and no name taken, the folder is unreachable.
        {EIO, true, "S1"},
        {ENOTCONN, true, "S1"},
        {EROFS, false,
         "Die Datei \"notizen.txt\" konnte nicht gespeichert werden. Das Dateisystem des Ordners \"ORDNER\" "
         "ist nur lesbar eingehängt. Sie bleibt, wie sie war."},
        {ENOSPC, false,
         "Die Datei \"notizen.txt\" konnte nicht gespeichert werden. Der Datenträger ist voll. Sie bleibt, "
         "wie "
         "sie war."},
        {EDQUOT, false,
         "Die Datei \"notizen.txt\" konnte nicht gespeichert werden. Das Kontingent für Ihre Dateien auf dem "
         "Datenträger ist ausgeschöpft. Sie bleibt, wie sie war."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.fehlernummer << (fall.jeder_zugriff ? " jeder Zugriff" : ""));
        fs::current_path(hier);
        fs::remove_all(hier / "stick");
        fs::remove_all(zuflucht);
        meldungen.clear();
        const fs::path ordner = richte_stick_ein();
        const std::string vom_stick = inhalt_von("notizen.txt");
        std::string grund = fall.grund == "S1" ? nicht_zu_erreichen(ordner) : fall.grund;
        if (const std::size_t stelle = grund.find("ORDNER"); stelle != std::string::npos)
            grund.replace(stelle, 6, ordner.string());
        const fs::path datei = zuflucht / "notizen.txt";
        Form1_Zalvano& f = oeffne();
        {
            const VersagenderOrdner stick(ordner, fall.fehlernummer, fall.jeder_zugriff);
            tippe(f, " eins");
            pausiere(f);
            EXPECT_EQ(zeile(f), stehen_in(datei) + " " + grund);
            tippe(f, " zwei");
            pausiere(f);
            EXPECT_EQ(zeile(f), stehen_in(datei));
            tippe(f, " drei");
            EXPECT_EQ(schliesse(f), "");
        }
        EXPECT_FALSE(f.IsValid());
        EXPECT_EQ(meldungen, std::vector<std::string>{stehen_in(datei)});
        loesche_hauptfenster();
        EXPECT_EQ(notizen_in(datei), "vom Stick eins zwei drei");
        EXPECT_EQ(lies_ausweichvermerk(inhalt_von(datei), "notizen.txt"), Ausweichvermerk::ungesehen);
        EXPECT_EQ(inhalt_von(ordner / "notizen.txt"), vom_stick);
        EXPECT_EQ(namen_in(ordner), std::vector<std::string>{"notizen.txt"});
    }
}

// A read-only notizen.txt sends the notes beside it, but the name beside it cannot even be looked at (an I/O
// error): that is no name taken, and no later name is tried; the notes go to the last-resort folder, and the
// line names that name and its error, not the folder, which still answers.
TEST_F(Datentraeger, NameDanebenLaesstSichNichtFeststellen)
{
    const fs::path ordner = richte_stick_ein();
    fs::permissions("notizen.txt", fs::perms::owner_read);
    Form1_Zalvano& f = oeffne();
    {
        const VersagenderOrdner nachbar(ordner / "notizen (2).txt", EIO, true);
        tippe(f, " getippt");
        pausiere(f);
    }
    const fs::path datei = zuflucht / "notizen.txt";
    EXPECT_EQ(zeile(f),
              stehen_in(datei) +
                  " Die Datei \"notizen.txt\" konnte nicht gespeichert werden. Die Datei ist "
                  "schreibgeschützt. Sie bleibt, wie sie war. Die Datei \"notizen (2).txt\" konnte "
                  "nicht gespeichert werden. Beim Schreiben trat ein Ein-/Ausgabefehler auf. Es wurde "
                  "nichts geschrieben.");
    EXPECT_EQ(namen_in(ordner), std::vector<std::string>{"notizen.txt"});
    EXPECT_EQ(notizen_in(datei), "vom Stick getippt");
    loesche_hauptfenster();
}

// Closing with the folder failing and no pause before: the close saves, the notes go to the last-resort
// folder, and the first close ends the program with the box naming the file and why.
TEST_F(Datentraeger, SchliessenEndetBeimErstenMal)
{
    const fs::path ordner = richte_stick_ein();
    Form1_Zalvano& f = oeffne();
    {
        const VersagenderOrdner stick(ordner, EIO);
        tippe(f, " getippt");
        EXPECT_EQ(schliesse(f), "");
    }
    EXPECT_FALSE(f.IsValid());
    const fs::path datei = zuflucht / "notizen.txt";
    EXPECT_EQ(meldungen, std::vector<std::string>{stehen_in(datei) + " " + nicht_zu_erreichen(ordner)});
    EXPECT_EQ(notizen_in(datei), "vom Stick getippt");
}

// A long folder path (a stick's folders for one school subject) never hides where the notes are: the line
// says it first, and the line as shown holds the whole file name.
TEST_F(Datentraeger, LangerPfadVerdecktDieDateiNicht)
{
    const std::string name = "Schule/Klasse 9b/Physik/Elektrizitätslehre und Magnetismus/Versuche mit dem "
                             "Oszilloskop/Protokolle der Gruppe B";
    const fs::path ordner = richte_stick_ein(name);
    Form1_Zalvano& f = oeffne();
    fs::remove_all(hier / "stick");
    tippe(f, " getippt");
    pausiere(f);
    const fs::path datei = zuflucht / "notizen.txt";
    EXPECT_EQ(zeile(f).rfind(stehen_in(datei) + " Das Verzeichnis \"" + ordner.string() + "\"", 0), 0u)
        << zeile(f);
    const std::string gezeigt =
        QString::fromStdString(f.label_speicherzeile->GetDisplayText()).replace(u'\n', u' ').toStdString();
    EXPECT_EQ(gezeigt.rfind(stehen_in(datei), 0), 0u) << gezeigt;
    EXPECT_EQ(notizen_in(datei), "vom Stick getippt");
}

// A tmpfs lazily unmounted (the desktop after a stick is pulled), its mount point kept or removed: no path
// reaches the folder any more, so it counts as gone, not as moved. The stick itself was the folder, so what
// stands at the path afterwards is at most the empty mount point on the disk below, not another stick: the
// notes go to the last-resort folder, nothing is made or written at the path, and the line says the folder
// cannot be reached.
TEST_F(Datentraeger, AbgehaengtesDateisystemGiltAlsEntfernt)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: mounts a tmpfs";
    for (const bool einhaengepunkt_bleibt : {true, false}) {
        SCOPED_TRACE(einhaengepunkt_bleibt ? "Einhängepunkt bleibt" : "Einhängepunkt entfernt");
        fs::current_path(hier);
        fs::remove_all(hier / "stick");
        fs::remove_all(zuflucht);
        meldungen.clear();
        const fs::path ordner = hier / "stick";
        fs::create_directory(ordner);
        if (::mount("tmpfs", ordner.c_str(), "tmpfs", 0, "size=1m,mode=0755") != 0)
            GTEST_SKIP() << "no tmpfs can be mounted here";
        fs::current_path(ordner);
        lege_an("notizen.txt", "{\\rtf1 vom Stick}\r\n");
        Form1_Zalvano& f = oeffne();
        tippe(f, " eins");
        pausiere(f);
        ASSERT_EQ(zeile(f), "");
        ASSERT_EQ(::umount2(ordner.c_str(), MNT_DETACH), 0);
        if (!einhaengepunkt_bleibt) fs::remove(ordner);
        tippe(f, " zwei");
        pausiere(f);
        EXPECT_EQ(zeile(f), stehen_in(zuflucht / "notizen.txt") + " " + nicht_zu_erreichen(ordner));
        EXPECT_EQ(notizen_in(zuflucht / "notizen.txt"), "vom Stick eins zwei");
        if (einhaengepunkt_bleibt)
            EXPECT_EQ(namen_in(ordner), std::vector<std::string>{}) << "auf der Platte darunter geschrieben";
        else
            EXPECT_FALSE(fs::exists(ordner));
        loesche_hauptfenster();
    }
}

// The stick put back while the window is open: a new folder at the same path, holding byte for byte the
// notizen.txt this window last saved there. The window saves into it again and says so once, then nothing;
// the copy in the last-resort folder is marked seen (not removed), so the next start names nothing.
TEST_F(Datentraeger, WiederEingesteckterStickIstDieEigeneDatei)
{
    const fs::path ordner = richte_stick_ein();
    Form1_Zalvano& f = oeffne();
    tippe(f, " eins");
    pausiere(f);
    ASSERT_EQ(zeile(f), "");
    const std::string zuletzt = inhalt_von("notizen.txt");
    fs::remove_all(hier / "stick"); // pulled: the folder above went too, so nothing is made again there
    tippe(f, " zwei");
    pausiere(f);
    const fs::path kopie = zuflucht / "notizen.txt";
    ASSERT_EQ(zeile(f).rfind(stehen_in(kopie), 0), 0u) << zeile(f);

    fs::create_directories(ordner);
    lege_an(ordner / "notizen.txt", zuletzt);
    tippe(f, " drei");
    pausiere(f);
    EXPECT_EQ(zeile(f),
              "Die Notizen dieses Fensters stehen wieder in \"" + (ordner / "notizen.txt").string() + "\".");
    EXPECT_EQ(namen_in(ordner), std::vector<std::string>{"notizen.txt"});
    EXPECT_EQ(notizen_in(ordner / "notizen.txt"), "vom Stick eins zwei drei");
    EXPECT_EQ(notizen_in(kopie), "vom Stick eins zwei");
    EXPECT_EQ(lies_ausweichvermerk(inhalt_von(kopie), "notizen.txt"), Ausweichvermerk::gesehen);
    tippe(f, " vier");
    pausiere(f);
    EXPECT_EQ(zeile(f), "");
    EXPECT_EQ(schliesse(f), "");
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
    loesche_hauptfenster();
    fs::current_path(ordner);
    oeffne();
    EXPECT_TRUE(meldungen.empty()) << meldungen.front();
    EXPECT_EQ(notizen_in(ordner / "notizen.txt"), "vom Stick eins zwei drei vier");
}

// The data folder's last-resort folder in use replaced by a file: the file in it went with it, it is not
// unreadable; the notes go on to a folder of their own in the temporary folder.
TEST_F(Datentraeger, DatenordnerDurchEineDateiErsetzt)
{
    Form1_Zalvano& f = oeffne_und_ziehe_den_stick();
    ASSERT_EQ(zeile(f).rfind(stehen_in(zuflucht / "notizen.txt"), 0), 0u) << zeile(f);
    fs::remove_all(zuflucht);
    lege_an(zuflucht, "eine Datei");
    tippe(f, " zwei");
    pausiere(f);
    const fs::path temporaer = einziger_temporaerer(tmp);
    ASSERT_FALSE(temporaer.empty()) << zeile(f);
    EXPECT_EQ(zeile(f), stehen_in(temporaer / "notizen.txt") + " An der Stelle des Ordners \"" +
                            zuflucht.string() +
                            "\", in dem die Notizen dieses Fensters standen, steht jetzt eine Datei; das "
                            "Programm benutzt sie nicht.");
    EXPECT_EQ(zeile(f).find("können nicht gelesen werden"), std::string::npos) << zeile(f);
    EXPECT_EQ(notizen_in(temporaer / "notizen.txt"), "vom Stick eins zwei");
    EXPECT_EQ(inhalt_von(zuflucht), "eine Datei");
    loesche_hauptfenster();
}

// The data folder exists but takes no file (no write right, or full) when a signal ends the program: the
// notes are passed on to a folder of their own in the temporary folder, and standard error names it.
TEST_F(Datentraeger, DatenordnerOhnePlatzBeimSignal)
{
    for (const int fehlernummer : {EACCES, ENOSPC}) {
        SCOPED_TRACE(fehlernummer);
        beginne_neu();
        richte_stick_ein();
        fs::create_directories(zuflucht);
        fs::permissions(zuflucht, fs::perms::owner_read | fs::perms::owner_exec);
        std::optional<VersagenderOrdner> datenordner;
        QTimer::singleShot(0, [&] {
            fs::remove_all(hier / "stick");
            tippe(*hauptfenster, " getippt");
            // As root the rights do not bind: the data folder refuses the file all the same.
            datenordner.emplace(zuflucht, fehlernummer);
            ::raise(SIGTERM);
        });
        testing::internal::CaptureStderr();
        EXPECT_EQ(starte_programm_lauf(), 128 + SIGTERM);
        const std::string fehlerausgabe = testing::internal::GetCapturedStderr();
        datenordner.reset();
        const fs::path temporaer = einziger_temporaerer(tmp);
        ASSERT_FALSE(temporaer.empty()) << fehlerausgabe;
        EXPECT_NE(fehlerausgabe.find(stehen_in(temporaer / "notizen.txt") + " "), std::string::npos)
            << fehlerausgabe;
        EXPECT_NE(fehlerausgabe.find("Die Datei \"" + (zuflucht / "notizen.txt").string() +
                                     "\" konnte nicht gespeichert werden."),
                  std::string::npos)
            << fehlerausgabe;
        EXPECT_EQ(fehlerausgabe.find("nicht gespeichert."), std::string::npos) << fehlerausgabe;
        EXPECT_EQ(notizen_in(temporaer / "notizen.txt"), "vom Stick getippt");
        EXPECT_TRUE(namen_in(zuflucht).empty());
        EXPECT_TRUE(meldungen.empty()) << meldungen.front();
        fs::permissions(zuflucht, fs::perms::owner_all);
    }
}

// The temporary folder that holds the notes removed (a cleaner of /tmp) and made again by another user, open
// to all: the next save never writes into it, but into a new folder of the user's own, mode 0700.
TEST_F(Datentraeger, TemporaererOrdnerVonAnderemUebernommen)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root: gives a folder to another user";
    lege_an(hier / "keine_ordner", "eine Datei");
    const Umgebung daten("XDG_DATA_HOME", (hier / "keine_ordner" / "daten").c_str());
    Form1_Zalvano& f = oeffne_und_ziehe_den_stick();
    const fs::path erster = einziger_temporaerer(tmp);
    ASSERT_FALSE(erster.empty()) << zeile(f);
    ASSERT_EQ(zeile(f).rfind(stehen_in(erster / "notizen.txt"), 0), 0u) << zeile(f);
    fs::remove_all(erster);
    fs::create_directory(erster);
    ASSERT_EQ(::chown(erster.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(erster.c_str(), 0777), 0);
    tippe(f, " zwei");
    pausiere(f);
    EXPECT_TRUE(namen_in(erster).empty());
    fs::path neuer;
    for (const std::string& name : namen_in(tmp))
        if (tmp / name != erster) neuer = tmp / name;
    ASSERT_FALSE(neuer.empty()) << zeile(f);
    struct stat info
    {
    };
    ASSERT_EQ(::lstat(neuer.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, ::geteuid());
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    EXPECT_EQ(zeile(f).rfind(stehen_in(neuer / "notizen.txt") + " ", 0), 0u) << zeile(f);
    EXPECT_EQ(notizen_in(neuer / "notizen.txt"), "vom Stick eins zwei");
    loesche_hauptfenster();
}

} // namespace
