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

Notizenablage::Notizenablage(std::filesystem::path datei) : datei_(std::move(datei)), ziel_(datei_) {}

std::string Notizenablage::lade()
{
    ziel_ = datei_;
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
    for (int k = 2; k < 1000; ++k) {
        const std::filesystem::path kandidat = nachbardatei(datei, k);
        const int fd = ::open(kandidat.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return {kandidat, true};
        }
        if (errno != EEXIST) return {kandidat, false};
    }
    return {};
}

} // namespace

std::filesystem::path Notizenablage::erste_freie_nachbardatei() const
{
    for (int k = 2; k < 1000; ++k) {
        const std::filesystem::path kandidat = nachbardatei(ziel_, k);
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
    // Wer die Sperre noch hält, schreibt die Datei vielleicht gerade: sie gilt als geändert.
    const bool unlesbar = lesefehler_ != 0 && ziel_ == datei_;
    if (!unlesbar && !sperre.belegt() && lies_dateistand(ziel_) == stand_) {
        if (!speichere_notizen_text(ziel_, text)) return Ergebnis::misslungen;
        stand_ = lies_dateistand(ziel_);
        return Ergebnis::gespeichert;
    }
    const Nachbardatei nachbar = lege_nachbardatei_an(ziel_);
    if (nachbar.pfad.empty() || !speichere_notizen_text(nachbar.pfad, text)) {
        if (nachbar.angelegt) ::unlink(nachbar.pfad.c_str());
        return Ergebnis::misslungen;
    }
    ziel_ = nachbar.pfad;
    stand_ = lies_dateistand(ziel_);
    return Ergebnis::ausgewichen;
}
