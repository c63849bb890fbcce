#include "files/notizen.h"

#include "files/dateizugriff.h"
#include "wclass/kodierung/rtf.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

std::string lade_notizen_text(const std::filesystem::path& datei)
{
    std::string inhalt;
    if (!lies_datei(datei, inhalt)) return {};
    return lies_rtf(inhalt);
}

bool speichere_notizen_text(const std::filesystem::path& datei, const std::string& text)
{
    return schreibe_datei_atomar(datei, schreibe_rtf(text));
}

Notizenablage::Notizenablage(std::filesystem::path datei)
    : datei_(std::move(datei)), ziel_(datei_), versucht_(datei_)
{
}

std::string Notizenablage::lade()
{
    ziel_ = datei_;
    versucht_ = datei_;
    // Der Stand vor dem Lesen: ändert sich die Datei dazwischen, gilt sie als geändert, nie umgekehrt.
    stand_ = lies_dateistand(datei_);
    std::string inhalt;
    lesefehler_ = 0;
    if (lies_datei(datei_, inhalt, &lesefehler_)) return lies_rtf(inhalt);
    // Fehlt sie nur, legt das erste Speichern sie an.
    if (lesefehler_ == ENOENT) lesefehler_ = 0;
    return {};
}

namespace {

constexpr int erste_nummer = 2, letzte_nummer = 999;

std::filesystem::path nachbardatei(const std::filesystem::path& datei, int k)
{
    return datei.parent_path() /
           (datei.stem().string() + " (" + std::to_string(k) + ")" + datei.extension().string());
}

// Die Nummer der ersten "notizen (k).txt", die es nicht gibt; 0, wenn jede vergeben ist.
int erste_freie_nummer(const std::filesystem::path& datei)
{
    for (int k = erste_nummer; k <= letzte_nummer; ++k) {
        struct stat info
        {
        };
        if (::lstat(nachbardatei(datei, k).c_str(), &info) != 0 && errno == ENOENT) return k;
    }
    return 0;
}

} // namespace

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

std::filesystem::path Notizenablage::erste_freie_nachbardatei() const
{
    const int k = erste_freie_nummer(datei_);
    return k == 0 ? std::filesystem::path() : nachbardatei(datei_, k);
}

std::filesystem::path Notizenablage::neuere_ausweichdatei() const
{
    const auto zeit = [](const struct stat& info) {
        return std::pair(info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
    };
    struct stat info
    {
    };
    std::pair<time_t, long> neueste{};
    if (::stat(datei_.c_str(), &info) == 0) neueste = zeit(info);
    std::filesystem::path gefunden;
    const std::filesystem::path verzeichnis = datei_.parent_path().empty() ? "." : datei_.parent_path();
    std::error_code ec;
    std::filesystem::directory_iterator it(verzeichnis, ec), ende;
    for (; !ec && it != ende; it.increment(ec)) {
        const std::filesystem::path& pfad = it->path();
        // Leer schreibt sie dieses Programm nie: eine leere ist nicht von ihm.
        if (!ist_ausweichname(datei_, pfad.filename().string()) || ::lstat(pfad.c_str(), &info) != 0 ||
            !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() || info.st_size == 0 ||
            zeit(info) <= neueste)
            continue;
        neueste = zeit(info);
        gefunden = datei_.parent_path() / pfad.filename();
    }
    return gefunden;
}

Notizenablage::Ergebnis Notizenablage::speichere(const std::string& text)
{
    const Verzeichnissperre sperre(ziel_);
    versucht_ = ziel_;
    const bool eigene_datei = ziel_ == datei_;
    const bool unlesbar = lesefehler_ != 0 && eigene_datei;
    const bool geaendert = !unlesbar && lies_dateistand(ziel_) != stand_;
    // Wer die Sperre noch hält, schreibt die Datei vielleicht gerade. Die Ausweichdatei hat dieses Fenster
    // selbst angelegt: in sie schreibt er nicht, sonst führte jedes Speichern zu einer weiteren.
    const bool gesperrt = eigene_datei && sperre.belegt();
    if (!unlesbar && !geaendert && !gesperrt) {
        if (!speichere_notizen_text(ziel_, text)) return Ergebnis::misslungen;
        stand_ = lies_dateistand(ziel_);
        return Ergebnis::gespeichert;
    }
    ausweichgrund_ = unlesbar    ? Ausweichgrund::unlesbar
                     : geaendert ? Ausweichgrund::geaendert
                                 : Ausweichgrund::gesperrt;
    // Immer neben der Datei selbst, nie neben einer Ausweichdatei: kein "notizen (2) (2).txt". Die Meldung
    // eines Misslingens nennt die Datei, die es werden sollte.
    const int frei = erste_freie_nummer(datei_);
    if (frei == 0) {
        setze_schreibfehler({ausweichgrund_ == Ausweichgrund::gesperrt
                                 ? Schreibfehler::Art::gesperrt_kein_freier_name
                                 : Schreibfehler::Art::kein_freier_name});
        return Ergebnis::misslungen;
    }
    versucht_ = nachbardatei(datei_, frei);
    std::vector<std::filesystem::path> namen;
    for (int k = frei; k <= letzte_nummer; ++k)
        namen.push_back(nachbardatei(datei_, k));
    const std::filesystem::path angelegt = schreibe_neue_datei(namen, schreibe_rtf(text));
    if (angelegt.empty()) {
        // Ein anderes Fenster nahm zugleich die letzten freien Namen.
        if (letzter_schreibfehler().art == Schreibfehler::Art::kein_freier_name) {
            versucht_ = ziel_;
            if (ausweichgrund_ == Ausweichgrund::gesperrt)
                setze_schreibfehler({Schreibfehler::Art::gesperrt_kein_freier_name});
        }
        return Ergebnis::misslungen;
    }
    versucht_ = angelegt;
    verlassen_ = ziel_;
    ziel_ = angelegt;
    stand_ = lies_dateistand(ziel_);
    return Ergebnis::ausgewichen;
}
