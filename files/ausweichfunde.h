#pragma once
// Beim Start: die Ausweichdateien, die Notizen halten, die das Notizfeld nicht zeigt, und ihr Vermerk als
// gesehen, sobald die Meldung sie nannte.
#include <filesystem>
#include <string>
#include <vector>

struct Ausweichfund
{
    std::filesystem::path datei;
    bool neuer = false; // jünger als die Datei, oder die Datei fehlt
};

// Die Ausweichdateien dieses Benutzers zur Datei, die der Start nennt: die mit ungesehenem Vermerk, erst die
// daneben, dann die in den Ordnern der Zuflucht, deren Vermerk das Verzeichnis der Datei nennt. Eine ohne
// Vermerk schrieb nicht dieses Programm, auch wenn sie so heißt; nie eine, die dieselben Notizen hält wie
// die geladenen (geladen: der Text, den das Laden gab). zufluchtsordner: zufluchtsordner_des_benutzers(),
// vom Start einmal gesucht.
std::vector<Ausweichfund>
suche_zu_nennende_ausweichdateien(const std::filesystem::path& datei, const std::string& geladen,
                                  const std::vector<std::filesystem::path>& zufluchtsordner);

// Nach der Meldung beim Start: der Vermerk wird gesehen, der nächste Start nennt die Datei nicht mehr.
void vermerke_gesehen(const std::filesystem::path& ausweichdatei);
