#include "files/ablageort.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

Ablageort erster_ablageort(bool verzeichnis_brauchbar, bool datei_muss_bleiben)
{
    if (!verzeichnis_brauchbar) return Ablageort::zuflucht;
    return datei_muss_bleiben ? Ablageort::daneben : Ablageort::datei;
}

Ablageort naechster_ablageort(Ablageort ort, const Schreibfehler& fehler)
{
    switch (ort) {
    case Ablageort::datei:
        return fehler.art == Schreibfehler::Art::system ? Ablageort::zuflucht : Ablageort::daneben;
    case Ablageort::daneben:
        return Ablageort::zuflucht;
    case Ablageort::zuflucht:
        return Ablageort::temporaer;
    case Ablageort::temporaer:
    case Ablageort::nirgends:
        break;
    }
    return Ablageort::nirgends;
}

Ablageort moeglicher_ablageort(Ablageort ort, bool in_zuflucht, bool temporaer_versucht)
{
    if (in_zuflucht && ort == Ablageort::daneben) ort = Ablageort::zuflucht;
    return temporaer_versucht && ort == Ablageort::temporaer ? Ablageort::nirgends : ort;
}

bool ordner_fehlt(int fehlernummer)
{
    return fehlernummer == ENOENT || fehlernummer == ENOTDIR;
}

bool ordner_unerreichbar(int fehlernummer)
{
    return fehlernummer == EIO || fehlernummer == ENOTCONN || fehlernummer == ESTALE;
}

Schreibfehler ordne_fehler_zu(Schreibfehler fehler, const std::filesystem::path& datei)
{
    // Misslang schon das Synchronisieren des Ordners selbst (umbenannt), versagt er.
    if (datei.empty() || fehler.art != Schreibfehler::Art::system || fehler.umbenannt ||
        !ordner_unerreichbar(fehler.fehlernummer))
        return fehler;
    const std::filesystem::path ordner = datei.parent_path().empty() ? "." : datei.parent_path();
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        // Ohne Leserecht antwortet er auch, nur lässt er sich so nicht synchronisieren.
        fehler.nur_die_datei = !ordner_fehlt(errno) && !ordner_unerreichbar(errno);
        return fehler;
    }
    // EINVAL: sein Dateisystem kennt kein fsync eines Verzeichnisses.
    fehler.nur_die_datei = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return fehler;
}

bool ordner_versagt(const Schreibfehler& fehler)
{
    return fehler.art == Schreibfehler::Art::system && ordner_unerreichbar(fehler.fehlernummer) &&
           !fehler.nur_die_datei;
}

bool ordner_weg(const Schreibfehler& fehler)
{
    return (fehler.art == Schreibfehler::Art::system && ordner_fehlt(fehler.fehlernummer)) ||
           ordner_versagt(fehler);
}
