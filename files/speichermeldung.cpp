#include "files/speichermeldung.h"

#include "files/dateizugriff.h"

#include <set>

std::string beschreibe_speicherfehler(const std::filesystem::path& datei)
{
    std::string text = "Die Datei \"" + datei.string() + "\" konnte nicht gespeichert werden.";
    const std::string grund = beschreibe_schreibfehler(letzter_schreibfehler());
    if (!grund.empty()) text += " " + grund;
    return text + " Sie bleibt, wie sie war.";
}

std::string speichermeldung(const std::filesystem::path& datei, bool gespeichert)
{
    static std::set<std::string> gemeldet;
    if (gespeichert) {
        gemeldet.erase(datei.string());
        return {};
    }
    if (!gemeldet.insert(datei.string()).second) return {};
    return beschreibe_speicherfehler(datei);
}
