#include "files/ausweichvermerk.h"

#include "files/arbeitsverzeichnis.h"
#include "files/dateizugriff.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace {

// Am Ende des Dokuments, vor seiner schließenden Klammer: "{\*\..." übergeht jeder RTF-Leser. Nach dem Wort
// ein Blank und der Name, unter dem die Datei geschrieben wurde, dann nach "\zalvanoaus " das Verzeichnis,
// aus dem die Notizen kamen. Im Namen und im Verzeichnis steht ein Backslash nur vor "\", "{" und "}": einer
// vor einem Buchstaben beginnt das Verzeichnis.
constexpr std::string_view kennung_ungesehen = "{\\*\\zalvanoausgewichen";
constexpr std::string_view kennung_gesehen = "{\\*\\zalvanogesehen";
constexpr std::string_view kennung_herkunft = "\\zalvanoaus ";
constexpr std::string_view dokumentende = "}\r\n";

struct Vermerk
{
    std::string_view ganz; // die Gruppe, wie sie im Inhalt steht
    bool ungesehen = false;
    std::optional<std::string> name;     // fehlt bei einer früheren Version
    std::optional<std::string> herkunft; // ebenso
};

// Klammern und Backslash geschützt, wie RTF sie schützt: die Gruppe bleibt eine.
std::string geschuetzt(std::string_view name)
{
    std::string aus;
    for (const char c : name) {
        if (c == '\\' || c == '{' || c == '}') aus += '\\';
        aus += c;
    }
    return aus;
}

std::optional<std::string> ungeschuetzt(std::string_view text)
{
    std::string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{' || text[i] == '}') return std::nullopt;
        if (text[i] == '\\' && ++i == text.size()) return std::nullopt;
        aus += text[i];
    }
    return aus;
}

// Wo im geschützten Text das Verzeichnis beginnt; npos, wenn keines folgt.
std::size_t beginn_der_herkunft(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') continue;
        if (text.substr(i).starts_with(kennung_herkunft)) return i;
        ++i;
    }
    return std::string_view::npos;
}

std::optional<Vermerk> vermerk_von(std::string_view inhalt)
{
    if (!inhalt.ends_with(dokumentende)) return std::nullopt;
    const std::string_view davor = inhalt.substr(0, inhalt.size() - dokumentende.size());
    if (!davor.ends_with('}')) return std::nullopt;
    for (const std::string_view kennung : {kennung_ungesehen, kennung_gesehen}) {
        const std::size_t stelle = davor.rfind(kennung);
        if (stelle == std::string_view::npos) continue;
        const std::string_view rest =
            davor.substr(stelle + kennung.size(), davor.size() - 1 - stelle - kennung.size());
        Vermerk v{davor.substr(stelle), kennung == kennung_ungesehen, std::nullopt, std::nullopt};
        if (rest.empty()) return v;
        if (rest[0] != ' ') continue;
        const std::string_view text = rest.substr(1);
        const std::size_t herkunft = beginn_der_herkunft(text);
        v.name = ungeschuetzt(text.substr(0, herkunft));
        if (herkunft != std::string_view::npos) {
            v.herkunft = ungeschuetzt(text.substr(herkunft + kennung_herkunft.size()));
            if (!v.herkunft) continue;
        }
        if (v.name) return v;
    }
    return std::nullopt;
}

std::string vermerk(std::string_view kennung, const std::filesystem::path& datei,
                    const std::filesystem::path& herkunft)
{
    std::string text = std::string(kennung) + " " + geschuetzt(datei.filename().string());
    if (!herkunft.empty()) text += std::string(kennung_herkunft) + geschuetzt(herkunft.string());
    return text + "}";
}

} // namespace

Ausweichvermerk lies_ausweichvermerk(std::string_view inhalt, std::string_view dateiname)
{
    const std::optional<Vermerk> v = vermerk_von(inhalt);
    if (!v || (v->name && *v->name != dateiname)) return Ausweichvermerk::keiner;
    return v->ungesehen ? Ausweichvermerk::ungesehen : Ausweichvermerk::gesehen;
}

std::filesystem::path herkunft_des_vermerks(std::string_view inhalt)
{
    const std::optional<Vermerk> v = vermerk_von(inhalt);
    return v && v->herkunft ? std::filesystem::path(*v->herkunft) : std::filesystem::path();
}

std::optional<std::string> als_gesehen_vermerkt(std::string inhalt)
{
    const std::optional<Vermerk> v = vermerk_von(inhalt);
    if (!v || !v->ungesehen) return std::nullopt;
    // Der Name bleibt, wie er war, auch der fehlende einer früheren Version.
    std::string gesehen(kennung_gesehen);
    gesehen += v->ganz.substr(kennung_ungesehen.size());
    inhalt.replace(inhalt.size() - dokumentende.size() - v->ganz.size(), v->ganz.size(), gesehen);
    return inhalt;
}

std::string mit_ausweichvermerk(std::string rtf, const std::filesystem::path& ausweichdatei,
                                const std::filesystem::path& herkunft)
{
    rtf.insert(rtf.size() - dokumentende.size(), vermerk(kennung_ungesehen, ausweichdatei, herkunft));
    return rtf;
}

std::string ohne_ausweichvermerk(std::string_view inhalt)
{
    const std::optional<Vermerk> v = vermerk_von(inhalt);
    std::string ohne(inhalt);
    if (v) ohne.erase(ohne.size() - dokumentende.size() - v->ganz.size(), v->ganz.size());
    return ohne;
}

// Das Verzeichnis der Datei, absolut: das Arbeitsverzeichnis mit seinem Pfad beim Start, wie der nächste
// Start es kennt, auch wenn das Programm nun in einem neu angelegten arbeitet.
std::filesystem::path herkunft_der_datei(const std::filesystem::path& datei)
{
    if (datei.parent_path().empty() && !startpfad_des_arbeitsverzeichnisses().empty())
        return startpfad_des_arbeitsverzeichnisses();
    std::error_code ec;
    const std::filesystem::path ganz = std::filesystem::absolute(datei, ec);
    return ec ? std::filesystem::path() : ganz.parent_path();
}

std::filesystem::path nachbardatei(const std::filesystem::path& datei, int k)
{
    return datei.parent_path() /
           (datei.stem().string() + " (" + std::to_string(k) + ")" + datei.extension().string());
}

bool ist_ausweichname(const std::filesystem::path& datei, std::string_view name)
{
    const std::string anfang = datei.stem().string() + " (", ende = ")" + datei.extension().string();
    if (name.size() <= anfang.size() + ende.size() || !name.starts_with(anfang) || !name.ends_with(ende))
        return false;
    const std::string_view ziffern = name.substr(anfang.size(), name.size() - anfang.size() - ende.size());
    if (ziffern.size() > 3 || ziffern[0] == '0') return false;
    int k = 0;
    for (const char c : ziffern) {
        if (c < '0' || c > '9') return false;
        k = k * 10 + (c - '0');
    }
    return k >= erste_nummer && k <= letzte_nummer;
}

std::size_t laengster_ausweichvermerk(std::string_view dateiname, const std::filesystem::path& herkunft)
{
    // Geschützt ist ein Text höchstens doppelt so lang. Ein Arbeitsverzeichnis über PATH_MAX nennt getcwd
    // noch: auch ein Vermerk, der es nennt, wird gefunden.
    const std::size_t verzeichnis = std::max<std::size_t>(2 * PATH_MAX, geschuetzt(herkunft.string()).size());
    return std::max(kennung_ungesehen.size(), kennung_gesehen.size()) + 1 + geschuetzt(dateiname).size() +
           kennung_herkunft.size() + verzeichnis + 1 + dokumentende.size();
}

// Die Nummer in "notizen (k).txt"; ist_ausweichname muss den Namen bejaht haben.
int nummer_von(const std::filesystem::path& datei, std::string_view name)
{
    return std::atoi(std::string(name.substr(datei.stem().string().size() + 2)).c_str());
}

std::filesystem::path
lege_freie_ausweichdatei_an(const std::filesystem::path& basis, bool basis_selbst,
                            const std::function<std::string(const std::filesystem::path&)>& inhalt_fuer,
                            std::filesystem::path* versucht)
{
    for (int k = basis_selbst ? erste_nummer - 1 : erste_nummer; k <= letzte_nummer; ++k) {
        const std::filesystem::path name = k < erste_nummer ? basis : nachbardatei(basis, k);
        struct stat info
        {
        };
        if (::lstat(name.c_str(), &info) == 0) continue;
        const int fehlernummer = errno;
        if (versucht) *versucht = name;
        if (fehlernummer != ENOENT) {
            setze_schreibfehler({Schreibfehler::Art::system, fehlernummer});
            return {};
        }
        if (schreibe_neue_datei(name, inhalt_fuer(name))) return name;
        // Ein anderes Fenster nahm den Namen eben: der nächste.
        if (letzter_schreibfehler().art != Schreibfehler::Art::kein_freier_name) return {};
    }
    setze_schreibfehler(Schreibfehler{Schreibfehler::Art::kein_freier_name});
    return {};
}
