#pragma once
// Die Dateien des Programms: relative Namen, Dateien des Arbeitsverzeichnisses (files/arbeitsverzeichnis.h).

inline constexpr char datei_einstellungen[] = "zalv.ini";
inline constexpr char datei_notizen[] = "notizen.txt";
inline constexpr char datei_verlauf[] = "zalv_log.log";
