/*
 * Picks where notes are saved, first and after each failure, and decides whether an error belongs
 * to the folder or only to the file. It does no I/O and keeps no state. Each fallback step moves
 * later in the enum, so retries end at nirgends. An error passes ordner_zu_fragen, then
 * ordne_fehler_zu with the folder's answer, before ordner_versagt and ordner_weg read
 * nur_die_datei.
 */
#include "files/ablageort.h"

#include <cerrno>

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
        return Ablageort::tmp;
    case Ablageort::tmp:
    case Ablageort::nirgends:
        break;
    }
    return Ablageort::nirgends;
}

Ablageort moeglicher_ablageort(Ablageort ort, bool in_zuflucht, bool temporaer_versucht, bool tmp_versucht)
{
    if (in_zuflucht && ort == Ablageort::daneben) ort = Ablageort::zuflucht;
    // Must precede the tmp test: with both already tried, temporaer becomes tmp here and nirgends
    // below, while the reverse order would return tmp again.
    if (temporaer_versucht && ort == Ablageort::temporaer) ort = Ablageort::tmp;
    return tmp_versucht && ort == Ablageort::tmp ? Ablageort::nirgends : ort;
}

bool ordner_fehlt(int fehlernummer)
{
    return fehlernummer == ENOENT || fehlernummer == ENOTDIR;
}

bool ordner_unerreichbar(int fehlernummer)
{
    return fehlernummer == EIO || fehlernummer == ENOTCONN || fehlernummer == ESTALE;
}

bool ordner_zu_fragen(const Schreibfehler& fehler)
{
    return fehler.art == Schreibfehler::Art::system && !fehler.umbenannt &&
           ordner_unerreichbar(fehler.fehlernummer);
}

Schreibfehler ordne_fehler_zu(Schreibfehler fehler, const Ordnerantwort& antwort)
{
    if (!ordner_zu_fragen(fehler)) return fehler;
    switch (antwort.misslungen) {
    case Ordnerantwort::Schritt::keiner:
        fehler.nur_die_datei = true;
        break;
    case Ordnerantwort::Schritt::oeffnen:
        // Any number outside both groups counts as the folder answering: EACCES gives true, ENOENT
        // or ESTALE false.
        fehler.nur_die_datei =
            !ordner_fehlt(antwort.fehlernummer) && !ordner_unerreichbar(antwort.fehlernummer);
        break;
    case Ordnerantwort::Schritt::synchronisieren:
        fehler.nur_die_datei = antwort.fehlernummer == EINVAL;
        break;
    }
    return fehler;
}

bool ordner_versagt(const Schreibfehler& fehler)
{
    return fehler.art == Schreibfehler::Art::system && ordner_unerreichbar(fehler.fehlernummer) &&
           !fehler.nur_die_datei;
}

bool ordner_weg(const Schreibfehler& fehler)
{
    // ENOENT and ENOTDIR count whatever nur_die_datei says; EIO counts only while it is false.
    return (fehler.art == Schreibfehler::Art::system && ordner_fehlt(fehler.fehlernummer)) ||
           ordner_versagt(fehler);
}
