#pragma once
// Die Einstellungen aus "zalv.ini", wie sie in diesem Prozess gelten: die Datei, wo sie sich ohne Warten
// lesen lässt, sonst wie dieser Prozess sie zuletzt las oder schrieb, und darüber, was OK zum Speichern
// übergab.
#include "files/dateinamen.h"
#include "files/zeilenliste.h"

#include <filesystem>
#include <functional>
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

// Die Werte einer gelesenen Liste. Fehlt ein Wert oder ist er leer, gilt der Standard (2, 2; Sound 1;
// Farbe 1); sonst seine Zahl. Stellen außerhalb von 0 bis 10 gelten als der nächste erlaubte Wert.
Kommastellen kommastellen_aus(const Zeilenliste& liste);
// Alles außer 0 bedeutet: Sound an.
int soundeinstellung_aus(const Zeilenliste& liste);
// 1 Farbdesign, 0 Standardfarben, andere Werte lassen die Farben, wie sie sind.
int farbeinstellung_aus(const Zeilenliste& liste);

// Die Einstellungen, wie sie in diesem Prozess gelten, für den Faden eines Fensters, der nie auf die Platte
// wartet: die Datei, wenn die Sperre der Dateischicht sofort frei ist (so gilt, was ein anderes Programm
// schrieb), sonst wie dieser Prozess sie zuletzt las oder schrieb; darüber die Werte, die einem Speichern
// übergeben und von ihm noch nicht geschrieben sind. Nur bevor dieser Prozess die Datei je las, wartet es
// auf die Sperre. Was der Prozess sich merkt, ist nie älter als die Datei: gemerkt wird unter der Sperre,
// unter der gelesen wurde. Nicht unter der Sperre der Dateischicht aufrufen.
Zeilenliste lese_geltende_einstellungen(const std::filesystem::path& datei = datei_einstellungen);

// Merkt Werte für ein Speichern vor: von nun an gelten sie in diesem Prozess, bis das Speichern fertig ist.
// Gibt zurück, welches Speichern sie schreibt. OK gibt einen Wert, den der Benutzer in dieser Öffnung nicht
// änderte, nur_wo_keiner: so nimmt es keinem anderen Fenster den Wert, den es inzwischen schrieb, und mit
// einem Fenster entstehen dieselben Bytes wie beim Schreiben aller Werte.
unsigned long long merke_einstellungen_vor(const std::filesystem::path& datei, std::vector<Iniwert> werte);
// Schreibt die vorgemerkten Werte wie schreibe_ini_werte, über die Datei, wie sie unter der Verzeichnissperre
// steht; aufzurufen unter der Sperre der Dateischicht. Danach gilt, was die Datei hält: gespeichert die neuen
// Werte, sonst wieder die der Platte.
bool speichere_vorgemerkte_einstellungen(unsigned long long vormerkung);

// Für Tests: läuft in lese_geltende_einstellungen nach jedem Lesen der Datei, bevor der Prozess es sich
// merkt. Leer: nichts.
void setze_haken_nach_dem_lesen(std::function<void()> haken);
