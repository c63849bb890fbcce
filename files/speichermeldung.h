#pragma once
// Was der Benutzer über ein misslungenes Speichern erfährt: welche Datei und warum.
#include "files/notizen.h"

#include <filesystem>
#include <string>

// Der Meldungstext zum letzten misslungenen Schreiben der Datei (letzter_schreibfehler()).
std::string beschreibe_speicherfehler(const std::filesystem::path& datei);

// Nach jedem Speichern aufrufen. Der Meldungstext beim ersten Misslingen seit dem letzten Gelingen derselben
// Datei (oder bei einem anderen Grund als dem gemeldeten), sonst leer: eine Meldung, nicht eine je
// Tastendruck.
std::string speichermeldung(const std::filesystem::path& datei, bool gespeichert);

// Nach Notizenablage::Ergebnis::ausgewichen: welche Datei warum unberührt blieb und wo die Notizen stehen.
std::string beschreibe_ausweichen(const Notizenablage& ablage);

// Beim Start, wenn eine Ausweichdatei neuere Notizen hält als die geladene Datei.
std::string beschreibe_neuere_ausweichdatei(const Notizenablage& ablage, const std::filesystem::path& neuere);

// Beim Start, wenn die Notizen nicht gelesen werden konnten: warum, und wohin das Getippte geht.
std::string beschreibe_unlesbare_notizen(const Notizenablage& ablage,
                                         const std::filesystem::path& ausweichdatei);
