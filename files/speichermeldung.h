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

// Nach einem Misslingen beim Ausweichen (Notizenablage::ausweichen_misslungen()): warum das Speichern in die
// Ausweichdatei ging, als Satz, der an die Meldung angehängt wird.
std::string beschreibe_grund_des_ausweichens(const Notizenablage& ablage);

// Nach einem Speichern in einem anderen Arbeitsverzeichnis (Notizenablage::verzeichniswechsel()): welches,
// ob das Programm es neu anlegte, und wo die Notizen nun stehen, auch nach einem Ausweichen dort.
std::string beschreibe_neues_arbeitsverzeichnis(const Notizenablage& ablage);

// Beim Start, für eine Ausweichdatei, die Notizen hält, die das Notizfeld nicht zeigt.
std::string beschreibe_ausweichdatei_beim_start(const Notizenablage& ablage,
                                                const Notizenablage::Ausweichfund& fund);

// Beim Start, wenn die Notizen nicht gelesen werden konnten: warum, und wohin das Getippte geht.
std::string beschreibe_unlesbare_notizen(const Notizenablage& ablage,
                                         const std::filesystem::path& ausweichdatei);
