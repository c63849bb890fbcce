#include "files/arbeitsverzeichnis.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::filesystem::path startpfad;
Arbeitsverzeichniswechsel wechsel;

using Art = Verzeichnislage::Art;

bool ist_dasselbe(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Wechselt in das Verzeichnis unter startpfad, das erst geöffnet und geprüft wird: so ist es genau das
// geprüfte, auch wenn ein anderer den Pfad dazwischen neu belegt. alt: bei einem neu angelegten das
// frühere, dessen Besitzer, Gruppe und Rechte es bekommt.
Verzeichnislage wechsle_hinein(const struct stat* alt)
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
    if (lage.art == Art::nutzbar && alt) {
        // Erst Besitzer und Gruppe, denn chown kann das Set-Group-ID-Bit löschen; dann genau die alten
        // Rechte, nicht die, die die umask dem mkdir ließ.
        [[maybe_unused]] const int besitzer = ::fchown(fd, alt->st_uid, alt->st_gid);
        ::fchmod(fd, alt->st_mode & 07777);
    }
    ::close(fd);
    if (lage.art != Art::nutzbar) return lage;
    ++wechsel.anzahl;
    wechsel.angelegt = alt != nullptr;
    return lage;
}

// Was unter startpfad steht, wenn dort etwas steht; hinein: ein Verzeichnis des Benutzers auch betreten.
// Ein nur verschobenes aktuelles Verzeichnis bleibt brauchbar, was immer nun unter dem Pfad steht.
Verzeichnislage lage_von(const struct stat& hier, const struct stat& dort, bool hinein)
{
    Verzeichnislage lage{Art::nutzbar};
    if (ist_dasselbe(hier, dort))
        return lage;
    else if (S_ISLNK(dort.st_mode))
        lage = {Art::link};
    else if (!S_ISDIR(dort.st_mode))
        lage = {Art::keine_verzeichnis, static_cast<unsigned>(dort.st_mode & S_IFMT)};
    else if (dort.st_uid != ::geteuid())
        lage = {Art::fremdes_verzeichnis};
    else if (hinein)
        lage = wechsle_hinein(nullptr);
    return hier.st_nlink != 0 && lage.art != Art::nutzbar ? Verzeichnislage{Art::nutzbar} : lage;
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
    struct stat hier
    {
    }, dort{};
    if (startpfad.empty() || ::stat(".", &hier) != 0) return {};
    if (::lstat(startpfad.c_str(), &dort) == 0) return lage_von(hier, dort, hinein);
    if (errno == ENOTDIR) errno = ENOENT; // ein Teil des Pfades ist kein Verzeichnis mehr: dort steht nichts
    if (errno != ENOENT)
        return hier.st_nlink != 0 ? Verzeichnislage{} : Verzeichnislage{Art::unzugaenglich, 0, errno};
    // Ein entferntes Verzeichnis hat keinen Namen mehr, der auf es verweist; ein verschobenes behält einen.
    if (hier.st_nlink != 0) return {};
    if (!anlegen) return {Art::nichts};
    // mkdir legt nur das eine Verzeichnis an, nie eines darüber, und nie dort, wo etwas steht (auch kein
    // Link ins Leere); zunächst nur für den Benutzer, bis es die alten Rechte hat.
    if (::mkdir(startpfad.c_str(), 0700) != 0) {
        const int fehler = errno;
        // Ein anderes Fenster legte es eben an: in dieses, wenn es eines des Benutzers ist.
        if (fehler == EEXIST && ::lstat(startpfad.c_str(), &dort) == 0) return lage_von(hier, dort, true);
        if (fehler == ENOENT || fehler == ENOTDIR) return hindernis_ueber(startpfad, fehler);
        return {Art::nichts, 0, fehler};
    }
    const Verzeichnislage lage = wechsle_hinein(&hier);
    if (lage.art != Art::nutzbar) ::rmdir(startpfad.c_str());
    return lage;
}

} // namespace

void lege_arbeitsverzeichnis_fest()
{
    std::error_code ec;
    const std::filesystem::path pfad = std::filesystem::current_path(ec);
    startpfad = ec ? std::filesystem::path() : pfad;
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
