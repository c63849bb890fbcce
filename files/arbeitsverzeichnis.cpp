#include "files/arbeitsverzeichnis.h"

#include "files/ablageort.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

std::filesystem::path startpfad;
Arbeitsverzeichniswechsel wechsel;
// Ob das Verzeichnis beim Start die Wurzel seines Dateisystems war (der Stick selbst, nicht ein Ordner auf
// ihm).
bool start_war_wurzel = false;

using Art = Verzeichnislage::Art;

bool ist_dasselbe(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Das aktuelle Verzeichnis, wie es zählt: ob es sich noch ansehen lässt, ob es weg ist (entfernt oder nicht
// mehr zu erreichen) und ob kein Pfad es mehr erreicht. Die Einhängetabelle wird erst gelesen, wo das
// gefragt ist: das Betreten läuft bei jedem Speichern des Verlaufs, also bei jeder Taste.
struct Aktuelles
{
    struct stat info
    {
    };
    bool erreichbar = false;
    mutable signed char abgehaengt = -1; // noch nicht nachgesehen
    bool unerreichbar() const;
    bool weg() const { return (erreichbar && info.st_nlink == 0) || unerreichbar(); }
};

// Ob das aktuelle Verzeichnis noch in einem eingehängten Dateisystem liegt: seine Einhängung (statx, seit
// Linux 5.8) im ersten Feld von /proc/self/mountinfo, sonst sein Gerät im dritten ("major:minor"). Die
// Einhängung gilt auch für die Unterbände von btrfs, deren Gerätenummer die Tabelle nicht nennt. Ohne lesbare
// Tabelle gilt es als eingehängt, wie es ohne sie immer galt.
bool ist_eingehaengt(dev_t geraet)
{
    struct statx hier
    {
    };
    const bool mit_kennung = ::statx(AT_FDCWD, ".", AT_NO_AUTOMOUNT, STATX_MNT_ID, &hier) == 0 &&
                             (hier.stx_mask & STATX_MNT_ID) != 0;
    std::ifstream tabelle("/proc/self/mountinfo");
    if (!tabelle) return true;
    std::string zeile;
    // "36 35 98:0 /wurzel /einhängepunkt ...".
    unsigned long long kennung = 0;
    unsigned haupt = 0, neben = 0;
    while (std::getline(tabelle, zeile)) {
        if (std::sscanf(zeile.c_str(), "%llu %*u %u:%u", &kennung, &haupt, &neben) != 3) continue;
        if (mit_kennung ? kennung == hier.stx_mnt_id : haupt == major(geraet) && neben == minor(geraet))
            return true;
    }
    return false;
}

// Ob pfad die Wurzel einer Einhängung ist (statx, seit Linux 5.8); sonst, ob sein Gerät ein anderes ist als
// das des Ordners darüber.
bool ist_wurzel_einer_einhaengung(const std::filesystem::path& pfad)
{
    struct statx info
    {
    };
    if (::statx(AT_FDCWD, pfad.c_str(), AT_NO_AUTOMOUNT | AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &info) ==
            0 &&
        (info.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0)
        return (info.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    struct stat hier
    {
    }, oben{};
    return ::lstat(pfad.c_str(), &hier) == 0 && ::stat((pfad / "..").c_str(), &oben) == 0 &&
           hier.st_dev != oben.st_dev;
}

bool Aktuelles::unerreichbar() const
{
    if (!erreichbar) return true;
    if (abgehaengt < 0) abgehaengt = ist_eingehaengt(info.st_dev) ? 0 : 1;
    return abgehaengt == 1;
}

// Wechselt in das Verzeichnis unter startpfad, das erst geöffnet und geprüft wird: so ist es genau das
// geprüfte, auch wenn ein anderer den Pfad dazwischen neu belegt. alt: bei einem neu angelegten das
// frühere, dessen Besitzer, Gruppe und Rechte es bekommt, soweit es sich noch ansehen lässt.
Verzeichnislage wechsle_hinein(const Aktuelles* alt, bool alt_unerreichbar)
{
    const int fd = ::open(startpfad.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ELOOP ? Verzeichnislage{Art::link} : Verzeichnislage{Art::unzugaenglich, 0, errno};
    struct stat info
    {
    };
    Verzeichnislage lage{Art::nutzbar};
    if (::fstat(fd, &info) != 0)
        lage = {Art::unzugaenglich, 0, errno};
    else if (info.st_uid != ::geteuid())
        lage = {Art::fremdes_verzeichnis};
    else if (::fchdir(fd) != 0)
        lage = {Art::unzugaenglich, 0, errno};
    if (lage.art == Art::nutzbar && alt && alt->erreichbar) {
        // Erst Besitzer und Gruppe, denn chown kann das Set-Group-ID-Bit löschen; dann genau die alten
        // Rechte, nicht die, die die umask dem mkdir ließ.
        [[maybe_unused]] const int besitzer = ::fchown(fd, alt->info.st_uid, alt->info.st_gid);
        ::fchmod(fd, alt->info.st_mode & 07777);
    }
    ::close(fd);
    if (lage.art != Art::nutzbar) return lage;
    ++wechsel.anzahl;
    wechsel.angelegt = alt != nullptr;
    wechsel.unerreichbar = alt_unerreichbar;
    return lage;
}

// Was unter startpfad steht, wenn dort etwas anderes als das aktuelle Verzeichnis steht; hinein: ein
// Verzeichnis des Benutzers auch betreten. Ein nur verschobenes aktuelles Verzeichnis bleibt brauchbar, was
// immer nun unter dem Pfad steht.
Verzeichnislage lage_von(const Aktuelles& hier, const struct stat& dort, bool hinein)
{
    const bool weg = hier.weg();
    const bool unerreichbar = weg && hier.unerreichbar();
    Verzeichnislage lage{Art::nutzbar};
    if (S_ISLNK(dort.st_mode))
        lage = {Art::link};
    else if (!S_ISDIR(dort.st_mode))
        lage = {Art::keine_verzeichnis, static_cast<unsigned>(dort.st_mode & S_IFMT)};
    else if (dort.st_uid != ::geteuid())
        lage = {Art::fremdes_verzeichnis};
    else if (unerreichbar && start_war_wurzel && !ist_wurzel_einer_einhaengung(startpfad))
        // Der Stick war selbst das Verzeichnis: was nach dem Ziehen unter dem Pfad steht und keine Einhängung
        // ist, ist der leere Einhängepunkt auf der Platte darunter, kein anderer Stick.
        lage = {Art::nichts};
    else if (hinein)
        lage = wechsle_hinein(nullptr, unerreichbar);
    if (lage.art == Art::nutzbar) return lage;
    if (!weg) return {Art::nutzbar};
    lage.unerreichbar = unerreichbar;
    return lage;
}

} // namespace

Verzeichnislage hindernis_ueber(const std::filesystem::path& pfad, int fehlernummer)
{
    std::filesystem::path teil;
    for (const std::filesystem::path& stueck : pfad.parent_path()) {
        teil /= stueck;
        struct stat info
        {
        };
        if (::lstat(teil.c_str(), &info) != 0) break;
        if (S_ISDIR(info.st_mode)) continue;
        if (!S_ISLNK(info.st_mode))
            return {Art::nichts, static_cast<unsigned>(info.st_mode & S_IFMT), fehlernummer, teil};
        if (::stat(teil.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            return {Art::nichts, S_IFLNK, fehlernummer, teil};
    }
    return {Art::nichts, 0, fehlernummer};
}

namespace {

Verzeichnislage pruefe(bool hinein, bool anlegen)
{
    Aktuelles hier;
    struct stat dort
    {
    };
    if (startpfad.empty()) return {};
    hier.erreichbar = ::stat(".", &hier.info) == 0;
    if (!hier.erreichbar && !ordner_unerreichbar(errno)) return {};
    if (::lstat(startpfad.c_str(), &dort) == 0) {
        if (hier.erreichbar && ist_dasselbe(hier.info, dort)) return {};
        return lage_von(hier, dort, hinein);
    }
    if (errno == ENOTDIR) errno = ENOENT; // ein Teil des Pfades ist kein Verzeichnis mehr: dort steht nichts
    const int fehlernummer = errno;
    // Ein entferntes Verzeichnis hat keinen Namen mehr, der auf es verweist, ein abgehängtes kein Gerät in
    // der Einhängetabelle; ein verschobenes behält beides.
    if (!hier.weg()) return {};
    const bool unerreichbar = hier.unerreichbar();
    const auto mit_grund = [unerreichbar](Verzeichnislage lage) {
        lage.unerreichbar = unerreichbar;
        return lage;
    };
    if (fehlernummer != ENOENT) return mit_grund({Art::unzugaenglich, 0, fehlernummer});
    // Ging sein Dateisystem weg (ein gezogener Stick), führt der Pfad nun auf ein anderes, die Platte
    // darunter: dort entsteht es nie neu, sonst lägen die Notizen unter dem Stick, sobald er wieder steckt.
    if (!anlegen || unerreichbar) return mit_grund({Art::nichts});
    // mkdir legt nur das eine Verzeichnis an, nie eines darüber, und nie dort, wo etwas steht (auch kein
    // Link ins Leere); zunächst nur für den Benutzer, bis es die alten Rechte hat.
    if (::mkdir(startpfad.c_str(), 0700) != 0) {
        const int fehler = errno;
        // Ein anderes Fenster legte es eben an: in dieses, wenn es eines des Benutzers ist.
        if (fehler == EEXIST && ::lstat(startpfad.c_str(), &dort) == 0) return lage_von(hier, dort, true);
        if (ordner_fehlt(fehler)) return mit_grund(hindernis_ueber(startpfad, fehler));
        Verzeichnislage lage{Art::nichts, 0, fehler};
        // Ist der Ordner darüber als unveränderlich gekennzeichnet, lag es an ihm: der Satz nennt ihn.
        if (fehler == EPERM && ist_unveraenderlich(startpfad.parent_path())) {
            lage.unveraenderlich = true;
            lage.hindernis = startpfad.parent_path();
        }
        return mit_grund(lage);
    }
    const Verzeichnislage lage = wechsle_hinein(&hier, unerreichbar);
    if (lage.art == Art::nutzbar) return lage;
    ::rmdir(startpfad.c_str());
    return mit_grund(lage);
}

} // namespace

void lege_arbeitsverzeichnis_fest()
{
    std::error_code ec;
    const std::filesystem::path pfad = std::filesystem::current_path(ec);
    startpfad = ec ? std::filesystem::path() : pfad;
    start_war_wurzel = !startpfad.empty() && ist_wurzel_einer_einhaengung(startpfad);
}

const std::filesystem::path& startpfad_des_arbeitsverzeichnisses()
{
    return startpfad;
}

Verzeichnislage betrete_arbeitsverzeichnis(bool anlegen)
{
    return pruefe(true, anlegen);
}

Verzeichnislage sieh_arbeitsverzeichnis_an()
{
    return pruefe(false, false);
}

Arbeitsverzeichniswechsel arbeitsverzeichniswechsel()
{
    return wechsel;
}

void betrete_arbeitsverzeichnis_fuer(const std::filesystem::path& datei)
{
    if (datei.is_relative()) betrete_arbeitsverzeichnis();
}
