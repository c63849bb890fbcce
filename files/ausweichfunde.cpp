#include "files/ausweichfunde.h"

#include "files/arbeitsverzeichnis.h"
#include "files/ausweichvermerk.h"
#include "files/dateizugriff.h"
#include "wclass/kodierung/rtf.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Was dieser Start aus abgebrochenem Speichern rettete: die neue Ausweichdatei und wohin jenes ging.
std::vector<std::pair<std::filesystem::path, std::filesystem::path>> gerettete;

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
        // Steht ihr ganzer Text in dem, was das Notizfeld ohnehin zeigt, stehen in ihr keine anderen Notizen.
        if (steht_ganz_in(lies_rtf(inhalt), suche.geladen)) {
            vermerke_gesehen(pfad);
            continue;
        }
        Ausweichfund fund{pfad, neuer, {}};
        for (const auto& [datei, abgebrochen_in] : gerettete)
            if (datei == pfad) fund.abgebrochen_in = abgebrochen_in;
        funde.push_back({basis_selbst ? 1 : nummer_von(basis, name), std::move(fund)});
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
    // Neben einem, der dort noch speichert, schreibt es nicht: der nächste Start nennt sie dann noch einmal.
    if (sperre.speichert_noch()) return;
    std::string inhalt;
    if (!lies_datei(ausweichdatei, inhalt) ||
        lies_ausweichvermerk(inhalt, ausweichdatei.filename().string()) != Ausweichvermerk::ungesehen)
        return;
    // Misslingt es, nennt der nächste Start sie noch einmal: das ist wahr, nur nicht nötig.
    if (const std::optional<std::string> gesehen = als_gesehen_vermerkt(std::move(inhalt)))
        schreibe_datei_atomar(ausweichdatei, *gesehen);
}

bool steht_ganz_in(std::string_view kopie, std::string_view text)
{
    // Boyer-Moore: linear in der Länge der Notizen, auch bei langen Wiederholungen.
    return kopie.empty() ||
           (kopie.size() <= text.size() &&
            std::search(text.begin(), text.end(), std::boyer_moore_searcher(kopie.begin(), kopie.end())) !=
                text.end());
}

namespace {

constexpr std::string_view dokumentende = "}\r\n";

// Ob inhalt ein ganzes RTF-Dokument ist: die Gruppe, mit der es beginnt, schließt sich am Ende, hinter ihr
// steht nur noch ein Zeilenende. Ein Schreiben, das mittendrin abbrach, schließt sie nie.
bool ist_ganzes_dokument(std::string_view inhalt)
{
    if (!inhalt.starts_with("{\\rtf")) return false;
    long tiefe = 0;
    for (std::size_t i = 0; i < inhalt.size(); ++i) {
        if (inhalt[i] == '\\')
            ++i;
        else if (inhalt[i] == '{')
            ++tiefe;
        else if (inhalt[i] == '}' && --tiefe == 0)
            return inhalt.find_first_not_of("\r\n", i + 1) == std::string_view::npos;
    }
    return false;
}

// Der Text der Notizen in datei; keiner, wo sie sich nicht lesen lässt.
std::optional<std::string> notizen_in(const std::filesystem::path& datei)
{
    std::string inhalt;
    if (!lies_datei(datei, inhalt)) return std::nullopt;
    return lies_rtf(ohne_ausweichvermerk(inhalt));
}

struct Abgebrochenes
{
    std::filesystem::path temporaer, ziel;
};

// Die verwaisten temporären Dateien eines Speicherns der Datei oder einer ihrer Ausweichdateien.
std::vector<Abgebrochenes> verwaiste_von(const std::filesystem::path& datei)
{
    std::vector<Abgebrochenes> gefunden;
    const std::filesystem::path oben = datei.parent_path();
    std::error_code ec;
    std::filesystem::directory_iterator it(oben.empty() ? "." : oben, ec), ende;
    for (; !ec && it != ende; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::optional<TemporaererName> temporaer = lies_temporaeren_namen(name);
        if (!temporaer ||
            (temporaer->datei != datei.filename().string() && !ist_ausweichname(datei, temporaer->datei)) ||
            !ist_verwaist(*temporaer))
            continue;
        struct stat info
        {
        };
        if (::lstat((oben / name).c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
            gefunden.push_back({oben / name, oben / temporaer->datei});
    }
    return gefunden;
}

} // namespace

bool bewahre_abgebrochenes_speichern(const std::filesystem::path& datei, bool in_zuflucht)
{
    betrete_arbeitsverzeichnis_fuer(datei);
    const std::vector<Abgebrochenes> verwaiste = verwaiste_von(datei);
    if (verwaiste.empty()) return true;
    // Unter der Sperre: ein zweites Fenster, das zugleich startet, rettet denselben Text nicht noch einmal.
    const Verzeichnissperre sperre(datei);
    bool bewahrt = true;
    for (const Abgebrochenes& a : verwaiste) {
        std::string inhalt;
        int fehlernummer = 0;
        struct stat info
        {
        };
        if (!lies_datei(a.temporaer, inhalt, &fehlernummer) || ::stat(a.temporaer.c_str(), &info) != 0) {
            // Schon fort (ein anderer Start rettete sie), sonst lässt sich nicht sagen, was sie hält.
            if (fehlernummer != ENOENT) bewahrt = false;
            continue;
        }
        if (!ist_ganzes_dokument(inhalt)) continue;
        const std::string text = lies_rtf(ohne_ausweichvermerk(inhalt));
        const auto steht_in = [&text](const std::filesystem::path& d) {
            const std::optional<std::string> dort = notizen_in(d);
            return dort && steht_ganz_in(text, *dort);
        };
        if (steht_in(a.ziel) || (!in_zuflucht && steht_in(datei))) continue;
        std::string rtf = ohne_ausweichvermerk(inhalt);
        if (!rtf.ends_with(dokumentende)) rtf = rtf.substr(0, rtf.find_last_not_of("\r\n") + 1) + "\r\n";
        const std::filesystem::path herkunft =
            in_zuflucht ? herkunft_des_vermerks(inhalt) : herkunft_der_datei(datei);
        const std::filesystem::path neu =
            lege_freie_ausweichdatei_an(datei, in_zuflucht, [&](const std::filesystem::path& name) {
                return mit_ausweichvermerk(rtf, name, herkunft);
            });
        if (neu.empty()) {
            bewahrt = false;
            continue;
        }
        // So nennt der Start sie nur "neuer", wo ihr Text nach der Datei entstand.
        const struct timespec zeiten[2] = {info.st_mtim, info.st_mtim};
        ::utimensat(AT_FDCWD, neu.c_str(), zeiten, AT_SYMLINK_NOFOLLOW);
        gerettete.emplace_back(neu, a.ziel);
        ::unlink(a.temporaer.c_str());
    }
    return bewahrt;
}
