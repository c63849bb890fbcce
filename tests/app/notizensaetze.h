#pragma once
// What the line under the notes says of where they are, as the tests expect it word for word.
#include <filesystem>
#include <string>

inline std::string stehen_in(const std::filesystem::path& datei)
{
    return "Die Notizen dieses Fensters stehen in \"" + datei.string() + "\".";
}
inline std::string stehen_wieder_in(const std::filesystem::path& datei)
{
    return "Die Notizen dieses Fensters stehen wieder in \"" + datei.string() + "\".";
}
inline std::string nicht_zu_erreichen(const std::filesystem::path& ordner)
{
    return "Das Verzeichnis \"" + ordner.string() +
           "\", in dem das Programm arbeitet, ist nicht mehr zu erreichen: sein Datenträger wurde entfernt "
           "oder versagt.";
}
