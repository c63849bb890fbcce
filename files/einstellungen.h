#pragma once
// Die Einstellungen aus "zalv.ini", wie sie in diesem Prozess gelten: die Datei, wo sie sich ohne Warten
// lesen lässt, sonst wie dieser Prozess sie zuletzt las oder schrieb, und darüber, was OK zum Speichern
// übergab.
#include "files/dateinamen.h"
#include "files/zeilenliste.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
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

// Die Werte einer gelesenen Liste. Fehlt ein Wert oder ist er leer, gilt der Standard (2, 2; Sound 1;
// Farbe 1); sonst seine Zahl. Stellen außerhalb von 0 bis 10 gelten als der nächste erlaubte Wert.
Kommastellen kommastellen_aus(const Zeilenliste& liste);
// Alles außer 0 bedeutet: Sound an.
int soundeinstellung_aus(const Zeilenliste& liste);
// 1 Farbdesign, 0 Standardfarben, andere Werte lassen die Farben, wie sie sind.
int farbeinstellung_aus(const Zeilenliste& liste);

// Die fünf Werte des Optionsfensters, in der Reihenfolge, in der OK sie schreibt: Stellen der Parameter und
// des Ergebnisses, Sound, Farbe, Sprache.
inline constexpr std::size_t anzahl_einstellungswerte = 5;
using Einstellungswerte = std::array<Iniwert, anzahl_einstellungswerte>;

// Die fünf Zeilen zu den Texten der Stellen und den drei Kästen, in dieser Reihenfolge.
Einstellungswerte einstellungswerte_von(std::string_view parameter, std::string_view ergebnis, bool sound,
                                        bool farbdesign, bool deutsch);

// Die Werte einer Liste, wie das Optionsfenster sie zeigt: die Stellen, mit denen gerechnet wird; Sound an
// außer bei 0; Farbdesign und Deutsch nur bei 1; ein fehlender oder leerer Wert als Standard. So liest sich
// "color=2" wie "color=0": das Fenster zeigt "Standard".
Einstellungswerte lies_einstellungswerte(const Zeilenliste& liste);

// Was OK übergibt. eigen: der Wert gehört dem Benutzer (das Fenster zeigt ihn anders, als die Datei ihn
// hielt, als die Öffnung ihn nahm, oder ein früheres OK dieser Öffnung übergab ihn schon als seinen).
struct Okwerte
{
    Einstellungswerte gezeigt; // wie das Fenster sie bei OK zeigt
    Einstellungswerte basis;   // wie die Datei sie hielt, als die Öffnung sie nahm, ohne Vorgemerktes
    std::array<bool, anzahl_einstellungswerte> eigen{};
};

// Drei Wege je Wert, über die Liste, wie sie jetzt steht: ein Wert des Benutzers ersetzt den der Liste;
// einer, den er ließ, wie er gezeigt war, bleibt, wo die Liste ihn anders hält als die Basis (ein anderes
// Fenster oder Programm schrieb ihn seither), und wird sonst geschrieben, wie das Fenster ihn zeigt. Mit
// einem Fenster sind das alle fünf, in ihrer Reihenfolge, wie jedes OK sie immer schrieb.
void fuehre_einstellungen_zusammen(Zeilenliste& liste, const Okwerte& werte);

// Die Einstellungen, wie sie in diesem Prozess gelten, für den Faden eines Fensters, der nie auf die Platte
// wartet: die Datei, wenn die Sperre der Dateischicht sofort frei ist (so gilt, was ein anderes Programm
// schrieb), sonst wie dieser Prozess sie zuletzt las oder schrieb; darüber, nach
// fuehre_einstellungen_zusammen, die Werte, die einem Speichern übergeben und von ihm noch nicht geschrieben
// sind. Nur bevor dieser Prozess die Datei je las, wartet es auf die Sperre. Gemerkt wird unter der Sperre,
// unter der gelesen wurde: was der Prozess sich merkt, ist nie älter als seine eigenen Speichern. Was ein
// anderes Programm schrieb, während eines davon läuft, sieht er erst beim nächsten Lesen ohne Speichern
// daneben. Nicht unter der Sperre der Dateischicht aufrufen.
Zeilenliste lese_geltende_einstellungen(const std::filesystem::path& datei = datei_einstellungen);

// Dasselbe, dazu die Liste ohne das Vorgemerkte: die Basis, an der OK misst, was der Benutzer änderte.
struct GeltendeEinstellungen
{
    Zeilenliste ohne_vorgemerktes;
    Zeilenliste geltend;
};
GeltendeEinstellungen lese_einstellungen_mit_basis(const std::filesystem::path& datei = datei_einstellungen);

// Merkt die Werte eines OK für ein Speichern vor: von nun an gelten sie in diesem Prozess, bis das Speichern
// fertig ist. Gibt zurück, welches Speichern sie schreibt.
unsigned long long merke_einstellungen_vor(const std::filesystem::path& datei, const Okwerte& werte);
// Schreibt die vorgemerkten Werte nach fuehre_einstellungen_zusammen, in einem Lesen und einem Schreiben über
// die Datei, wie sie unter der Verzeichnissperre steht; aufzurufen unter der Sperre der Dateischicht. Danach
// gilt, was die Datei hält: gespeichert die neuen Werte, sonst wieder die der Platte.
bool speichere_vorgemerkte_einstellungen(unsigned long long vormerkung);

// Für Tests: läuft in lese_geltende_einstellungen nach jedem Lesen der Datei, bevor der Prozess es sich
// merkt. Leer: nichts, und das Lesen kostet dann nichts dafür.
void setze_haken_nach_dem_lesen(std::function<void()> haken);
