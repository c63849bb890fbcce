#include "files/speichermeldung.h"

#include "files/dateizugriff.h"

#include <map>

std::string beschreibe_speicherfehler(const std::filesystem::path& datei)
{
    std::string text = "Die Datei \"" + datei.string() + "\" konnte nicht gespeichert werden.";
    const std::string grund = beschreibe_schreibfehler(letzter_schreibfehler());
    if (!grund.empty()) text += " " + grund;
    return text + " Sie bleibt, wie sie war.";
}

std::string speichermeldung(const std::filesystem::path& datei, bool gespeichert)
{
    static std::map<std::string, Schreibfehler> gemeldet;
    if (gespeichert) {
        gemeldet.erase(datei.string());
        return {};
    }
    const Schreibfehler fehler = letzter_schreibfehler();
    const auto [eintrag, neu] = gemeldet.try_emplace(datei.string(), fehler);
    if (!neu && eintrag->second == fehler) return {};
    eintrag->second = fehler;
    return beschreibe_speicherfehler(datei);
}
