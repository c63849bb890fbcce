#include "files/notizen.h"

#include "files/dateizugriff.h"
#include "wclass/kodierung/rtf.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

struct Nachbardatei
{
    std::filesystem::path pfad;
    bool angelegt = false;
};

// Legt die erste freie "notizen (k).txt" leer an, so greifen zwei Fenster nie nach derselben. Misslingt das
// Anlegen, bleibt der Pfad: das Speichern dorthin nennt dann den Grund.
Nachbardatei lege_nachbardatei_an(const std::filesystem::path& datei)
{
    for (int k = erste_nummer; k <= letzte_nummer; ++k) {
        const std::filesystem::path kandidat = nachbardatei(datei, k);
        const int fd = ::open(kandidat.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return {kandidat, true};
        }
        if (errno != EEXIST) return {kandidat, false};
    }
    setze_schreibfehler({Schreibfehler::Art::kein_freier_name});
    return {};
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
    for (int k = erste_nummer; k <= letzte_nummer; ++k) {
        const std::filesystem::path kandidat = nachbardatei(datei_, k);
        struct stat info
        {
        };
        if (::lstat(kandidat.c_str(), &info) != 0 && errno == ENOENT) return kandidat;
    }
    return {};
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
    // Immer neben der Datei selbst, nie neben einer Ausweichdatei: kein "notizen (2) (2).txt".
    const Nachbardatei nachbar = lege_nachbardatei_an(datei_);
    if (!nachbar.pfad.empty()) versucht_ = nachbar.pfad;
    if (nachbar.pfad.empty() || !speichere_notizen_text(nachbar.pfad, text)) {
        if (nachbar.angelegt) ::unlink(nachbar.pfad.c_str());
        return Ergebnis::misslungen;
    }
    verlassen_ = ziel_;
    ziel_ = nachbar.pfad;
    stand_ = lies_dateistand(ziel_);
    return Ergebnis::ausgewichen;
}
