#pragma once
// Die Einstellungen aus "zalv.ini". Jeder Aufruf liest die Datei neu: eine Änderung im Optionsfenster gilt
// beim nächsten Lesen.
#include "files/dateinamen.h"

#include <filesystem>
#include <string_view>

inline constexpr char abschnitt_komma[] = "[KOMMA]";
inline constexpr char schluessel_parameter[] = "parameter=";
inline constexpr char schluessel_ergebnis[] = "ergebnis=";
inline constexpr char abschnitt_sound[] = "[SOUND]";
inline constexpr char schluessel_effekt[] = "effekt=";
inline constexpr char abschnitt_color[] = "[COLOR]";
inline constexpr char schluessel_color[] = "color=";
inline constexpr char abschnitt_sprache[] = "[SPRACHE]";
inline constexpr char schluessel_deutsch[] = "deutsch=";

// Führende Leerzeichen und Steuerzeichen 9 bis 13, ein Vorzeichen, dann Ziffern bis zum ersten anderen
// Zeichen; ohne Ziffern 0. Zu große Beträge bleiben bei INT_MAX bzw. INT_MIN stehen.
int lies_ganzzahl(std::string_view text);

struct Kommastellen
{
    int parameter = 2;
    int ergebnis = 2;
};

// Das Optionsfenster lässt 0 bis 10 Nachkommastellen zu.
inline constexpr int hoechste_kommastellen = 10;

// Fehlt ein Wert oder ist er leer, gilt der Standard (2, 2; Sound 1; Farbe 1); sonst seine Zahl. Stellen
// außerhalb von 0 bis 10 gelten als der nächste erlaubte Wert. Ein relativer Pfad ist die Datei im
// Arbeitsverzeichnis, das das Lesen dafür betritt, was immer seit dem Start mit ihm geschah.
Kommastellen lese_kommastellen(const std::filesystem::path& datei);
// Alles außer 0 bedeutet: Sound an.
int lese_soundeinstellung(const std::filesystem::path& datei);
// 1 Farbdesign, 0 Standardfarben, andere Werte lassen die Farben, wie sie sind.
int lese_farbeinstellung(const std::filesystem::path& datei);
