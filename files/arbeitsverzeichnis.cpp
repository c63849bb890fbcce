#include "files/arbeitsverzeichnis.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::filesystem::path startpfad;
Arbeitsverzeichniswechsel wechsel;

bool ist_dasselbe(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Wechselt in das Verzeichnis unter startpfad, das erst geöffnet und geprüft wird: so ist es genau das
// geprüfte, auch wenn ein anderer den Pfad dazwischen neu belegt. alt: bei einem neu angelegten das
// frühere, dessen Besitzer, Gruppe und Rechte es bekommt.
bool wechsle_hinein(const struct stat* alt)
{
    const int fd = ::open(startpfad.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info
    {
    };
    bool hinein =
        ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && ::fchdir(fd) == 0;
    if (hinein && alt) {
        // Erst Besitzer und Gruppe, denn chown kann das Set-Group-ID-Bit löschen; dann genau die alten
        // Rechte, nicht die, die die umask dem mkdir ließ.
        [[maybe_unused]] const int besitzer = ::fchown(fd, alt->st_uid, alt->st_gid);
        ::fchmod(fd, alt->st_mode & 07777);
    }
    ::close(fd);
    if (!hinein) return false;
    ++wechsel.anzahl;
    wechsel.angelegt = alt != nullptr;
    return true;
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

void betrete_arbeitsverzeichnis(bool anlegen)
{
    struct stat hier
    {
    }, dort{};
    if (startpfad.empty() || ::stat(".", &hier) != 0) return;
    if (::lstat(startpfad.c_str(), &dort) == 0) {
        if (!ist_dasselbe(hier, dort) && S_ISDIR(dort.st_mode)) wechsle_hinein(nullptr);
        return;
    }
    // Ein entferntes Verzeichnis hat keinen Namen mehr, der auf es verweist; ein verschobenes behält einen.
    // mkdir legt nur das eine Verzeichnis an, nie eines darüber, und nie dort, wo etwas steht (auch kein
    // Link ins Leere); zunächst nur für den Benutzer, bis es die alten Rechte hat.
    if (errno != ENOENT || !anlegen || hier.st_nlink != 0 || ::mkdir(startpfad.c_str(), 0700) != 0) return;
    if (!wechsle_hinein(&hier)) ::rmdir(startpfad.c_str());
}

std::filesystem::path im_arbeitsverzeichnis(const char* name)
{
    betrete_arbeitsverzeichnis();
    return name;
}

Arbeitsverzeichniswechsel arbeitsverzeichniswechsel()
{
    return wechsel;
}
