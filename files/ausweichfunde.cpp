#include "files/ausweichfunde.h"

#include "files/arbeitsverzeichnis.h"
#include "files/ausweichvermerk.h"
#include "files/dateizugriff.h"
#include "wclass/kodierung/rtf.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

std::pair<time_t, long> zeit_von(const struct stat& info)
{
    return {info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

// Höchstens die letzten bytes Bytes der normalen Datei pfad; false, wo sie sich nicht lesen lässt.
bool lies_ende(const std::filesystem::path& pfad, std::size_t bytes, std::string& ende)
{
    ende.clear();
    // O_NONBLOCK: eine FIFO, die seit dem Blick an ihre Stelle trat, hält den Start nicht auf.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat info
    {
    };
    bool gelesen = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (gelesen) {
        const auto groesse = static_cast<std::size_t>(info.st_size);
        off_t stelle = static_cast<off_t>(groesse > bytes ? groesse - bytes : 0);
        ende.resize(std::min(groesse, bytes));
        std::size_t da = 0;
        while (da < ende.size()) {
            const ssize_t n = ::pread(fd, ende.data() + da, ende.size() - da, stelle);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                gelesen = n == 0;
                break;
            }
            da += static_cast<std::size_t>(n);
            stelle += n;
        }
        ende.resize(da);
    }
    ::close(fd);
    return gelesen;
}

// Die Dateien mit ungesehenem Vermerk in einem Verzeichnis, der Nummer nach: neben der Datei die
// "notizen (k).txt", in der Zuflucht (herkunft nicht leer) auch "notizen.txt" selbst, und dort nur die, deren
// Notizen aus dem Verzeichnis herkunft kamen. hier: das Verzeichnis der Datei, wie ein Vermerk es nennt.
struct Vermerkte
{
    const std::filesystem::path& basis;
    const std::filesystem::path& herkunft;
    const std::filesystem::path& hier;
    const std::string& geladen;
    std::optional<std::pair<time_t, long>> stand_der_datei; // fehlt, wenn die Datei fehlt
};

void suche_vermerkte(const Vermerkte& suche, std::vector<std::pair<int, Ausweichfund>>& funde)
{
    const std::filesystem::path& basis = suche.basis;
    const std::filesystem::path verzeichnis = basis.parent_path().empty() ? "." : basis.parent_path();
    std::error_code ec;
    std::filesystem::directory_iterator it(verzeichnis, ec), ende;
    for (; !ec && it != ende; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const bool basis_selbst = !suche.herkunft.empty() && name == basis.filename().string();
        const std::filesystem::path pfad = basis.parent_path() / name;
        struct stat info
        {
        };
        if ((!basis_selbst && !ist_ausweichname(basis, name)) || ::lstat(pfad.c_str(), &info) != 0 ||
            !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
            continue;
        const bool neuer = !suche.stand_der_datei || zeit_von(info) > *suche.stand_der_datei;
        // Ohne Vermerk, oder mit dem einer anderen Datei, schrieb sie nicht dieses Programm: sie ist eine
        // Datei des Benutzers. In der Zuflucht gehört sie zu dem Verzeichnis, das ihr Vermerk nennt.
        const auto zu_nennen = [&](std::string_view text) {
            return lies_ausweichvermerk(text, name) == Ausweichvermerk::ungesehen &&
                   (suche.herkunft.empty() || herkunft_des_vermerks(text) == suche.herkunft);
        };
        // Der Vermerk steht am Ende: nur eine Datei, die er nennt, wird ganz gelesen, keine große des
        // Benutzers, die nur so heißt.
        std::string inhalt;
        if (!lies_ende(pfad, laengster_ausweichvermerk(name, suche.hier), inhalt) || !zu_nennen(inhalt) ||
            !lies_datei(pfad, inhalt) || !zu_nennen(inhalt))
            continue;
        // Hält sie, was das Notizfeld ohnehin zeigt, stehen in ihr keine anderen Notizen.
        if (lies_rtf(inhalt) == suche.geladen) continue;
        funde.push_back({basis_selbst ? 1 : nummer_von(basis, name), Ausweichfund{pfad, neuer}});
    }
    std::stable_sort(funde.begin(), funde.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

} // namespace

std::vector<Ausweichfund>
suche_zu_nennende_ausweichdateien(const std::filesystem::path& datei, const std::string& geladen,
                                  const std::vector<std::filesystem::path>& zufluchtsordner)
{
    betrete_arbeitsverzeichnis_fuer(datei);
    struct stat info
    {
    };
    std::optional<std::pair<time_t, long>> stand_der_datei;
    if (::stat(datei.c_str(), &info) == 0) stand_der_datei = zeit_von(info);
    std::vector<Ausweichfund> funde;
    const std::filesystem::path herkunft = herkunft_der_datei(datei);
    const auto nimm = [&](const std::filesystem::path& basis, const std::filesystem::path& gesucht) {
        std::vector<std::pair<int, Ausweichfund>> vermerkte;
        suche_vermerkte({basis, gesucht, herkunft, geladen, stand_der_datei}, vermerkte);
        for (auto& [nummer, fund] : vermerkte)
            funde.push_back(std::move(fund));
    };
    nimm(datei, {});
    // Was aus diesem Verzeichnis in die Zuflucht ging: der Ordner nennt nicht, woher, nur der Vermerk.
    if (herkunft.empty()) return funde;
    for (const std::filesystem::path& ordner : zufluchtsordner)
        if (ordner != herkunft) nimm(ordner / datei.filename(), herkunft);
    return funde;
}

void vermerke_gesehen(const std::filesystem::path& ausweichdatei)
{
    betrete_arbeitsverzeichnis_fuer(ausweichdatei);
    const Verzeichnissperre sperre(ausweichdatei);
    std::string inhalt;
    if (!lies_datei(ausweichdatei, inhalt) ||
        lies_ausweichvermerk(inhalt, ausweichdatei.filename().string()) != Ausweichvermerk::ungesehen)
        return;
    // Misslingt es, nennt der nächste Start sie noch einmal: das ist wahr, nur nicht nötig.
    if (const std::optional<std::string> gesehen = als_gesehen_vermerkt(std::move(inhalt)))
        schreibe_datei_atomar(ausweichdatei, *gesehen);
}
