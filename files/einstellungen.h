#pragma once
// Die Einstellungen aus "zalv.ini". Jeder Aufruf liest die Datei neu: eine Änderung im Optionsfenster gilt
// beim nächsten Lesen.
#include "files/dateinamen.h"
#include "files/zeilenliste.h"

#include <filesystem>
#include <string_view>
#include <vector>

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

// Dieselben Werte aus einer gelesenen Liste.
Kommastellen kommastellen_aus(const Zeilenliste& liste);
int soundeinstellung_aus(const Zeilenliste& liste);
int farbeinstellung_aus(const Zeilenliste& liste);

// Die Einstellungen, wie sie in diesem Prozess gelten, für den Faden eines Fensters, der nie auf die Platte
// wartet: die Datei, wenn die Sperre der Dateischicht sofort frei ist (so gilt, was ein anderes Programm
// schrieb), sonst wie dieser Prozess sie zuletzt las oder schrieb; darüber die Werte, die einem Speichern
// übergeben und von ihm noch nicht geschrieben sind. Nicht unter der Sperre der Dateischicht aufrufen.
Zeilenliste lese_geltende_einstellungen(const std::filesystem::path& datei = datei_einstellungen);

// Merkt Werte für ein Speichern vor: von nun an gelten sie in diesem Prozess, bis das Speichern fertig ist.
// Gibt zurück, welches Speichern sie schreibt.
unsigned long long merke_einstellungen_vor(const std::filesystem::path& datei, std::vector<Iniwert> werte);
// Schreibt die vorgemerkten Werte wie schreibe_ini_werte, unter der Sperre der Dateischicht. Danach gilt, was
// die Datei hält: gespeichert die neuen Werte, sonst wieder die der Platte.
bool speichere_vorgemerkte_einstellungen(unsigned long long vormerkung);
