#include "files/zuflucht.h"

#include "files/dateizugriff.h"

#include <algorithm>
#include <cstdlib>
#include <pwd.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Art = Verzeichnislage::Art;

bool ist_dasselbe(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

Datenordner bestimme_datenordner()
{
    // Nur ein absoluter Pfad gilt: ein relativer hinge vom aktuellen Verzeichnis ab, das hier fehlt.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return {std::filesystem::path(xdg) / "zalvano"};
    const char* heim = std::getenv("HOME");
    if (!heim || heim[0] != '/') {
        const passwd* eintrag = ::getpwuid(::geteuid());
        heim = eintrag ? eintrag->pw_dir : nullptr;
    }
    // "/" nennt, wer kein Heimatverzeichnis hat: dort legt das Programm nichts an. Ein leeres XDG_DATA_HOME
    // gilt als nicht gesetzt, wie die XDG-Regeln es sagen.
    if (!heim || heim[0] != '/' || std::filesystem::path(heim).lexically_normal() == "/") {
        const bool relativ = xdg && xdg[0] != '\0';
        return {{}, relativ ? Datenordner::Mangel::xdg_nicht_absolut : Datenordner::Mangel::nichts_angegeben};
    }
    return {std::filesystem::path(heim) / ".local" / "share" / "zalvano"};
}

std::filesystem::path ordner_der_letzten_zuflucht()
{
    return bestimme_datenordner().zuflucht;
}

namespace {

// Ein Verzeichnis des Benutzers, kein Link; nur_fuer_ihn: mit genau den Rechten 0700.
bool ist_eigenes_verzeichnis(const std::filesystem::path& ordner, bool nur_fuer_ihn, struct stat* info)
{
    return ::lstat(ordner.c_str(), info) == 0 && S_ISDIR(info->st_mode) && info->st_uid == ::geteuid() &&
           (!nur_fuer_ihn || (info->st_mode & 07777) == 0700);
}

// Im Ordner oben ließ sich nichts anlegen (EACCES, EPERM, EROFS): an ihm lag es, und bei EPERM, ob er gegen
// Änderungen gekennzeichnet ist, nicht ohne Recht.
Verzeichnislage nicht_angelegt_in(const std::filesystem::path& oben, int fehler)
{
    Verzeichnislage lage{Art::nichts, 0, fehler, oben};
    lage.unveraenderlich = fehler == EPERM && ist_unveraenderlich(oben);
    return lage;
}

// Warum mkdir unter versucht, auf dem Weg zu ordner oder ordner selbst, nichts anlegte: es lag am Ordner
// darüber (EACCES, EPERM, EROFS), an etwas auf dem Pfad, das kein Verzeichnis ist (ENOENT, ENOTDIR), oder an
// keinem, der sich nennen lässt.
Verzeichnislage nach_misslungenem_anlegen(const std::filesystem::path& versucht,
                                          const std::filesystem::path& ordner, int fehler)
{
    if (fehler == EACCES || fehler == EPERM || fehler == EROFS)
        return nicht_angelegt_in(versucht.parent_path(), fehler);
    if (fehler == ENOENT || fehler == ENOTDIR) return hindernis_ueber(ordner, fehler);
    return {Art::nichts, 0, fehler};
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
        return nach_misslungenem_anlegen(teil, ordner, errno);
    }
    if (::mkdir(ordner.c_str(), 0700) != 0 && errno != EEXIST)
        return nach_misslungenem_anlegen(ordner, ordner, errno);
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

} // namespace

// Ein frischer Ordner nur für den Benutzer: ein Name, den es vorher nicht gab, so hat kein anderer ihn
// vorbereitet. Den dieses Prozesses nimmt es wieder, solange es genau der ist: je einen für den temporären
// Ordner und für /tmp dahinter.
std::filesystem::path lege_temporaeren_ordner_an(std::vector<Anlegefehler>& nicht_angelegt, bool nur_in_tmp)
{
    struct Frueherer
    {
        std::filesystem::path ordner;
        struct stat info;
    };
    // Nie abgebaut: das Speichern beim Ende (exit() aus der Schleife, die Anzeige brach weg) kommt noch
    // hierher, und exit() baut, was erst nach dem Einrichten seines Handlers entstand, vor dem Handler ab.
    static auto* frueherer = new Frueherer[2]{};
    Frueherer& meiner = frueherer[nur_in_tmp ? 1 : 0];
    struct stat info
    {
    };
    if (!meiner.ordner.empty() && ist_eigenes_verzeichnis(meiner.ordner, true, &info) &&
        ist_dasselbe(info, meiner.info))
        return meiner.ordner;
    std::vector<std::filesystem::path> oben = temporaere_ordner();
    // /tmp ist immer der letzte; nur er, und nur hinter einem anderen.
    if (nur_in_tmp) {
        if (oben.size() < 2) return {};
        oben.erase(oben.begin(), oben.end() - 1);
    }
    for (const std::filesystem::path& o : oben) {
        const std::filesystem::path vorlage = (o / temporaerer_praefix).string() + "XXXXXX";
        std::string name = vorlage.string();
        // Misslungen lässt mkdtemp in name einen Namen zurück, den es nie gab: genannt wird die Vorlage.
        if (!::mkdtemp(name.data())) {
            const int fehler = errno;
            nicht_angelegt.push_back({vorlage, nach_misslungenem_anlegen(vorlage, vorlage, fehler)});
            continue;
        }
        // mkdtemp legt ihn mit 0700 an, soweit die umask es lässt: genau 0700, damit das Programm darin
        // schreiben kann.
        if (::chmod(name.c_str(), 0700) != 0 || !ist_eigenes_verzeichnis(name, true, &info)) {
            ::rmdir(name.c_str());
            continue;
        }
        meiner = {name, info};
        return meiner.ordner;
    }
    return {};
}

bool liegt_in_tmp(const std::filesystem::path& ordner)
{
    return ordner.parent_path() == "/tmp";
}

Zufluchtsmangel pruefe_zufluchtsordner(const std::filesystem::path& ordner)
{
    struct stat info
    {
    };
    if (::lstat(ordner.c_str(), &info) != 0) return Zufluchtsmangel::keiner;
    if (S_ISLNK(info.st_mode)) return Zufluchtsmangel::link;
    if (!S_ISDIR(info.st_mode)) return Zufluchtsmangel::keiner;
    if (info.st_uid != ::geteuid()) return Zufluchtsmangel::anderer_benutzer;
    // Der im Datenordner darf Rechte haben, wie der Benutzer sie ihm gibt; nur der im temporären Ordner muss
    // genau so bleiben, wie das Programm ihn anlegte.
    const mode_t rechte = info.st_mode & 07777;
    if (ordner == ordner_der_letzten_zuflucht() || rechte == 0700) return Zufluchtsmangel::keiner;
    if ((rechte & 077) != 0) return Zufluchtsmangel::offen_fuer_andere;
    // Ohne Suchrecht nimmt er keine Datei, mit welchem Schreibrecht auch immer: das ist dann der Grund.
    if ((rechte & S_IXUSR) == 0) return Zufluchtsmangel::ohne_suchrecht;
    if ((rechte & S_IWUSR) == 0) return Zufluchtsmangel::ohne_schreibrecht;
    return Zufluchtsmangel::andere_rechte;
}

Zufluchtsordner lege_ordner_der_letzten_zuflucht_an()
{
    const Datenordner daten = bestimme_datenordner();
    const std::filesystem::path& erster = daten.zuflucht;
    const Verzeichnislage lage = erster.empty() ? Verzeichnislage{Art::nichts} : lege_an(erster);
    if (lage.art == Art::nutzbar) return {erster, {}, {}};
    Zufluchtsordner zuflucht{{}, erster, lage, daten.ohne};
    zuflucht.ordner = lege_temporaeren_ordner_an(zuflucht.nicht_angelegt);
    return zuflucht;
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
