#include "files/ablageort.h"

#include <cerrno>

Ablageort erster_ablageort(bool verzeichnis_brauchbar, bool datei_muss_bleiben)
{
    if (!verzeichnis_brauchbar) return Ablageort::zuflucht;
    return datei_muss_bleiben ? Ablageort::daneben : Ablageort::datei;
}

Ablageort naechster_ablageort(Ablageort ort, const Schreibfehler& fehler, bool beim_ende)
{
    switch (ort) {
    case Ablageort::datei:
        break;
    case Ablageort::daneben:
        return Ablageort::zuflucht;
    case Ablageort::zuflucht:
    case Ablageort::nirgends:
        return Ablageort::nirgends;
    }
    if (fehler.art == Schreibfehler::Art::ersetzen_verweigert) return Ablageort::daneben;
    if (fehler.art == Schreibfehler::Art::system &&
        (fehler.fehlernummer == ENOENT || fehler.fehlernummer == ENOTDIR))
        return Ablageort::zuflucht;
    return beim_ende ? Ablageort::daneben : Ablageort::nirgends;
}

Ablageort moeglicher_ablageort(Ablageort ort, bool in_zuflucht, bool zuflucht_versucht)
{
    if (in_zuflucht && ort == Ablageort::daneben) ort = Ablageort::zuflucht;
    return zuflucht_versucht && ort == Ablageort::zuflucht ? Ablageort::nirgends : ort;
}
