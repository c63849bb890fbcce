#pragma once
// Dateien im temporären Arbeitsverzeichnis des Tests schreiben und byte-genau lesen.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

inline void lege_datei_an(const std::filesystem::path& datei, const std::string& inhalt)
{
    std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
    aus << inhalt;
}

inline std::string inhalt_von(const std::filesystem::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// Dateien im aktuellen Verzeichnis außer den genannten: so fallen liegengebliebene temporäre Dateien auf.
inline int zaehle_dateien()
{
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("."))
        ++n;
    return n;
}
