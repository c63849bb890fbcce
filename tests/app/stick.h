#pragma once
// A USB stick as the kernel sees it, for the tests under X: an ext4 image on a loop device, mounted at a
// folder, and pulled as a desktop does it (its mount lazily detached, its mount point removed), with or
// without every access to it failing with an I/O error first. Needs root; a machine without loop devices
// or mkfs.ext4 says why (warum_kein_stick). Then what the tests of a stick share: the program's user in this
// process and the window whose notes the user clicks and types into.
#include "app/anwendung.h"
#include "app/form1_zalvano.h"
#include "tests/app/notizensaetze.h"
#include "tests/app/unter_x.h"
#include "tests/gemeinsam/umgebung.h"
#include "wclass/qt/wfenster_qt.h"
#include "wclass/wplattform.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace stick {

struct Ausgang
{
    int code = -1; // -1: did not start or did not end in time
    std::string ausgabe, fehler;
    std::string alles() const { return ausgabe + fehler; }
};

// Runs a command to its end (at most 30 s): its standard output and error.
inline Ausgang fuehre_aus(const QString& programm, const QStringList& argumente)
{
    QProcess p;
    p.start(programm, argumente);
    Ausgang a;
    if (!p.waitForStarted(10000)) {
        a.fehler = programm.toStdString() + ": " + p.errorString().toStdString();
        return a;
    }
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished(5000);
        a.fehler = programm.toStdString() + " endete nicht binnen 30 s";
        return a;
    }
    a.ausgabe = p.readAllStandardOutput().toStdString();
    a.fehler = p.readAllStandardError().toStdString();
    a.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return a;
}

// The system's tools live in sbin, which a user's PATH may lack.
inline QString werkzeug(const QString& name)
{
    QString pfad = QStandardPaths::findExecutable(name);
    if (pfad.isEmpty()) pfad = QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin"});
    return pfad;
}

// Root while it lives, then the effective user from before: the test runs as root and the program, in the
// same process, as another user, while mounts and devices are root's.
class AlsRoot
{
  public:
    AlsRoot() : vorher_(::geteuid())
    {
        if (vorher_ != 0) wechsel_ = ::seteuid(0) == 0;
    }
    ~AlsRoot()
    {
        if (wechsel_ && ::seteuid(vorher_) != 0) std::perror("seteuid");
    }
    AlsRoot(const AlsRoot&) = delete;
    AlsRoot& operator=(const AlsRoot&) = delete;

  private:
    uid_t vorher_;
    bool wechsel_ = false;
};

// Why no stick can be put in here; empty where one can.
inline std::string warum_kein_stick()
{
    if (::getuid() != 0) return "ein Loop-Gerät einzuhängen braucht root";
    if (!std::filesystem::exists("/dev/loop-control") && !std::filesystem::exists("/dev/loop0"))
        return "diese Maschine hat keine Loop-Geräte (/dev/loop-control, /dev/loop0)";
    if (werkzeug("mkfs.ext4").isEmpty()) return "mkfs.ext4 fehlt (Paket e2fsprogs)";
    for (const char* w : {"losetup", "mount", "umount"})
        if (werkzeug(w).isEmpty()) return std::string(w) + " fehlt (Paket mount)";
    return {};
}

// An image with an empty ext4 whose root belongs to besitzer; empty on success, else why not.
inline std::string erzeuge_abbild(const std::filesystem::path& abbild, uid_t besitzer)
{
    const AlsRoot root;
    std::error_code ec;
    std::filesystem::remove(abbild, ec);
    if (!std::ofstream(abbild, std::ios::binary)) return "kein Abbild in " + abbild.parent_path().string();
    std::filesystem::resize_file(abbild, 8 << 20, ec);
    if (ec) return ec.message();
    const std::string eigner = std::to_string(besitzer) + ":" + std::to_string(besitzer);
    const Ausgang a =
        fuehre_aus(werkzeug("mkfs.ext4"), {"-q", "-F", "-E", QString::fromStdString("root_owner=" + eigner),
                                           QString::fromStdString(abbild.string())});
    return a.code == 0 ? std::string() : "mkfs.ext4: " + a.alles();
}

enum class Abzug {
    ein_ausgabefehler, // the device goes: every access to the folder fails with EIO, then it is detached
    abgehaengt         // only detached (umount -l): the folder still works, but no path reaches it
};

// An image on a loop device, mounted at a folder, for as long as it lives. The device goes by itself once
// nothing uses its filesystem any more (mount's autoclear), even where the test is killed; at the end the
// stick is unmounted (lazily: the program may still stand in it) and its image removed, whatever failed.
class Stick
{
  public:
    Stick() = default;
    Stick(const Stick&) = delete;
    Stick& operator=(const Stick&) = delete;
    ~Stick()
    {
        const AlsRoot root;
        if (eingehaengt_) fuehre_aus(werkzeug("umount"), {"-l", pfad(ordner_)});
        std::error_code ec;
        if (!abbild_.empty()) std::filesystem::remove(abbild_, ec);
    }

    // Puts the image in at ordner (which must exist); empty on success, else why not.
    std::string stecke_ein(const std::filesystem::path& abbild, const std::filesystem::path& ordner)
    {
        const AlsRoot root;
        abbild_ = abbild;
        ordner_ = ordner;
        const Ausgang mount =
            fuehre_aus(werkzeug("mount"), {"-t", "ext4", "-o", "loop", pfad(abbild), pfad(ordner)});
        if (mount.code != 0) return "mount: " + mount.alles();
        eingehaengt_ = true;
        const Ausgang geraet = fuehre_aus(werkzeug("losetup"),
                                          {"--noheadings", "--output", "NAME", "--associated", pfad(abbild)});
        geraet_ = QString::fromStdString(geraet.ausgabe).section('\n', 0, 0).trimmed();
        if (geraet.code != 0 || geraet_.isEmpty()) return "losetup --associated: " + geraet.alles();
        return {};
    }

    // Writes what its filesystem holds through to the image, so that a copy holds it too.
    std::string schreibe_durch()
    {
        const AlsRoot root;
        const Ausgang a = fuehre_aus("sync", {"-f", pfad(ordner_)});
        return a.code == 0 ? std::string() : "sync: " + a.alles();
    }

    // Pulled while the program works in it; empty on success, else what failed.
    std::string ziehe(Abzug abzug)
    {
        const AlsRoot root;
        if (abzug == Abzug::ein_ausgabefehler) {
            std::error_code ec;
            std::filesystem::resize_file(abbild_, 0, ec);
            if (ec) return "truncate: " + ec.message();
            const Ausgang c = fuehre_aus(werkzeug("losetup"), {"-c", geraet_});
            if (c.code != 0) return "losetup -c: " + c.alles();
        }
        const Ausgang u = fuehre_aus(werkzeug("umount"), {"-l", pfad(ordner_)});
        if (u.code != 0) return "umount -l: " + u.alles();
        eingehaengt_ = false;
        std::error_code ec;
        std::filesystem::remove(ordner_, ec);
        return ec ? "rmdir: " + ec.message() : std::string();
    }

  private:
    static QString pfad(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

    std::filesystem::path abbild_, ordner_;
    QString geraet_;
    bool eingehaengt_ = false;
};

constexpr uid_t niemand = 65534; // the program's user where the test runs as root

inline void lege_an(const std::filesystem::path& datei, const std::string& inhalt)
{
    std::ofstream(datei, std::ios::binary) << inhalt;
}

inline void gib_dem_programmbenutzer(const std::filesystem::path& p)
{
    if (::getuid() == 0) {
        ASSERT_EQ(::chown(p.c_str(), niemand, niemand), 0) << p;
    }
}

// The program, in this process, runs as its user while it lives; the test is root again afterwards.
class AlsProgrammbenutzer
{
  public:
    AlsProgrammbenutzer()
    {
        if (::getuid() == 0) {
            EXPECT_EQ(::seteuid(niemand), 0);
        }
    }
    ~AlsProgrammbenutzer()
    {
        if (::getuid() == 0) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }
    AlsProgrammbenutzer(const AlsProgrammbenutzer&) = delete;
    AlsProgrammbenutzer& operator=(const AlsProgrammbenutzer&) = delete;
};

// The window under X in a folder of the test's own, with a home and a temporary folder the program's user
// reaches.
class Fenstertest : public unter_x::FensterUnterX
{
  protected:
    void SetUp() override
    {
        FensterUnterX::SetUp();
        if (HasFatalFailure()) return;
        namespace fs = std::filesystem;
        // The program's user passes through the test's folder to its own.
        fs::permissions(hier_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
        heim_ = hier_ / "heim";
        fs::create_directories(heim_);
        gib_dem_programmbenutzer(heim_);
        // A temporary folder of the test's own, shared by all as /tmp is.
        tmp_ = hier_ / "tmp";
        fs::create_directories(tmp_);
        fs::permissions(tmp_, fs::perms::all | fs::perms::sticky_bit);
        heim_umgebung_.emplace("HOME", heim_.c_str());
        tmp_umgebung_.emplace("TMPDIR", tmp_.c_str());
    }

    // A click into the notes, then the keys (as xdotool names them); the pause that saves comes after.
    void druecke(const QStringList& tasten_danach)
    {
        ASSERT_EQ(unter_x::xdotool(unter_x::klick_und_tasten(ort_, tasten_danach)), "");
    }
    void tippe(const QString& text) { druecke(unter_x::tasten(text)); }
    // What the line under the notes shows.
    static std::string zeile(Form1_Zalvano& f)
    {
        return f.label_speicherzeile->GetVisible() ? f.label_speicherzeile->GetText() : "";
    }
    // "Beenden" with Ctrl+Q, as the user ends the program: the boxes it showed. It has ended when the
    // window has gone.
    std::vector<std::string> beende_mit_strg_q(Form1_Zalvano& f)
    {
        meldungen_.texte.clear();
        druecke({"ctrl+q"});
        (void)QTest::qWaitFor([&] { return !f.IsValid(); }, 10000);
        return meldungen_.texte;
    }

    std::filesystem::path heim_, tmp_;
    std::optional<Umgebung> heim_umgebung_, daten_umgebung_, tmp_umgebung_;
};

} // namespace stick
