#include "files/arbeitsverzeichnis.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <string_view>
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

// Der erste Ordner über pfad, von oben her, der kein Verzeichnis ist (ein Link gilt, wo er zu einem führt):
// an ihm scheitert das Anlegen von pfad. Leer, wo jeder, der besteht, ein Verzeichnis ist.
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

std::filesystem::path ordner_der_letzten_zuflucht()
{
    // Nur ein absoluter Pfad gilt: ein relativer hinge vom aktuellen Verzeichnis ab, das hier fehlt.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / "zalvano";
    const char* heim = std::getenv("HOME");
    if (!heim || heim[0] != '/') {
        const passwd* eintrag = ::getpwuid(::geteuid());
        heim = eintrag ? eintrag->pw_dir : nullptr;
    }
    // "/" nennt, wer kein Heimatverzeichnis hat: dort legt das Programm nichts an.
    if (!heim || heim[0] != '/' || std::filesystem::path(heim).lexically_normal() == "/") return {};
    return std::filesystem::path(heim) / ".local" / "share" / "zalvano";
}

namespace {

// Ein Verzeichnis des Benutzers, kein Link; nur_fuer_ihn: mit genau den Rechten 0700.
bool ist_eigenes_verzeichnis(const std::filesystem::path& ordner, bool nur_fuer_ihn, struct stat* info)
{
    return ::lstat(ordner.c_str(), info) == 0 && S_ISDIR(info->st_mode) && info->st_uid == ::geteuid() &&
           (!nur_fuer_ihn || (info->st_mode & 07777) == 0700);
}

// Die Ordner über ordner, wie jedes Programm sie anlegt, dann ordner selbst nur für den Benutzer. Gibt
// zurück, was dann unter ordner steht.
Verzeichnislage lege_an(const std::filesystem::path& ordner)
{
    std::filesystem::path teil;
    for (const std::filesystem::path& stueck : ordner.parent_path()) {
        teil /= stueck;
        struct stat info
        {
        };
        if (::lstat(teil.c_str(), &info) == 0) continue;
        if (errno == ENOTDIR) return hindernis_ueber(ordner, ENOTDIR);
        if (errno != ENOENT) return {Art::unzugaenglich, 0, errno};
        if (::mkdir(teil.c_str(), 0777) == 0 || errno == EEXIST) continue;
        const int fehler = errno;
        if (fehler == EACCES || fehler == EPERM) return {Art::nichts, 0, fehler, teil.parent_path()};
        if (fehler == ENOENT || fehler == ENOTDIR) return hindernis_ueber(ordner, fehler);
        return {Art::nichts, 0, fehler};
    }
    if (::mkdir(ordner.c_str(), 0700) != 0 && errno != EEXIST) {
        const int fehler = errno;
        if (fehler == EACCES || fehler == EPERM) return {Art::nichts, 0, fehler, ordner.parent_path()};
        if (fehler == ENOENT || fehler == ENOTDIR) return hindernis_ueber(ordner, fehler);
        return {Art::nichts, 0, fehler};
    }
    // Was dort steht, ohne einem Link zu folgen: er könnte überallhin zeigen.
    struct stat info
    {
    };
    if (::lstat(ordner.c_str(), &info) != 0) return {Art::unzugaenglich, 0, errno};
    if (S_ISLNK(info.st_mode)) return {Art::link};
    if (!S_ISDIR(info.st_mode)) return {Art::keine_verzeichnis, static_cast<unsigned>(info.st_mode & S_IFMT)};
    if (info.st_uid != ::geteuid()) return {Art::fremdes_verzeichnis};
    return {};
}

std::vector<std::filesystem::path> temporaere_ordner()
{
    std::vector<std::filesystem::path> ordner;
    if (const char* tmp = std::getenv("TMPDIR"); tmp && tmp[0] == '/') {
        // Ohne Schrägstrich am Ende: "/tmp/" ist /tmp, und der wird nur einmal durchsucht.
        std::filesystem::path pfad = std::filesystem::path(tmp).lexically_normal();
        if (!pfad.has_filename() && pfad.has_relative_path()) pfad = pfad.parent_path();
        ordner.push_back(pfad);
    }
    if (std::find(ordner.begin(), ordner.end(), "/tmp") == ordner.end()) ordner.emplace_back("/tmp");
    return ordner;
}

constexpr std::string_view temporaerer_praefix = "zalvano-";

// Der Name, den mkdtemp aus "zalvano-XXXXXX" macht.
bool ist_temporaerer_name(std::string_view name)
{
    if (name.size() != temporaerer_praefix.size() + 6 || !name.starts_with(temporaerer_praefix)) return false;
    return std::all_of(
        name.begin() + static_cast<std::ptrdiff_t>(temporaerer_praefix.size()), name.end(),
        [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

// Ein frischer Ordner nur für den Benutzer: ein Name, den es vorher nicht gab, so hat kein anderer ihn
// vorbereitet. Den dieses Prozesses nimmt es wieder, solange es genau der ist.
std::filesystem::path lege_temporaeren_ordner_an()
{
    static std::filesystem::path frueherer;
    static struct stat frueher
    {
    };
    struct stat info
    {
    };
    if (!frueherer.empty() && ist_eigenes_verzeichnis(frueherer, true, &info) && ist_dasselbe(info, frueher))
        return frueherer;
    for (const std::filesystem::path& oben : temporaere_ordner()) {
        std::string vorlage = (oben / temporaerer_praefix).string() + "XXXXXX";
        if (!::mkdtemp(vorlage.data())) continue;
        // mkdtemp legt ihn mit 0700 an, soweit die umask es lässt: genau 0700, damit das Programm darin
        // schreiben kann.
        if (::chmod(vorlage.c_str(), 0700) != 0 || !ist_eigenes_verzeichnis(vorlage, true, &info)) {
            ::rmdir(vorlage.c_str());
            continue;
        }
        frueherer = vorlage;
        frueher = info;
        return frueherer;
    }
    return {};
}

} // namespace

Zufluchtsordner lege_ordner_der_letzten_zuflucht_an()
{
    const std::filesystem::path erster = ordner_der_letzten_zuflucht();
    const Verzeichnislage lage = erster.empty() ? Verzeichnislage{Art::nichts} : lege_an(erster);
    if (lage.art == Art::nutzbar) return {erster, {}, {}};
    return {lege_temporaeren_ordner_an(), erster, lage};
}

std::vector<std::filesystem::path> zufluchtsordner_des_benutzers()
{
    std::vector<std::filesystem::path> ordner;
    struct stat info
    {
    };
    if (const std::filesystem::path erster = ordner_der_letzten_zuflucht();
        !erster.empty() && ist_eigenes_verzeichnis(erster, false, &info))
        ordner.push_back(erster);
    for (const std::filesystem::path& oben : temporaere_ordner()) {
        std::vector<std::filesystem::path> hier;
        std::error_code ec;
        for (std::filesystem::directory_iterator it(oben, ec), ende; !ec && it != ende; it.increment(ec))
            if (ist_temporaerer_name(it->path().filename().string()) &&
                ist_eigenes_verzeichnis(it->path(), true, &info))
                hier.push_back(it->path());
        std::sort(hier.begin(), hier.end());
        ordner.insert(ordner.end(), hier.begin(), hier.end());
    }
    return ordner;
}

void betrete_arbeitsverzeichnis_fuer(const std::filesystem::path& datei)
{
    if (datei.is_relative()) betrete_arbeitsverzeichnis();
}
