#pragma once
// Bilddaten: Formeltexte aus resources/bilder/<fach>.txt (und <fach>_<gruppe>.txt) und Zeichnungen resources/bilder/<kennung>.svg,
// beide ins Programm eingebunden. Format der Textdateien (UTF-8):
//
//   # Kommentar                   Zeile, deren erstes sichtbares Zeichen '#' ist
//   m_3_1: P = G * p / 100        Kennung, Doppelpunkt, Formeltext (Grammatik in formelsatz.h)
//
// Leerzeilen zählen nicht, Leerraum um Kennung und Formeltext auch nicht. Eine Kennung ist
// <Buchstabe>_<Nummer>_<Variante>[_<Nummer>] oder <Buchstabe>_<Nummer>_bild, der Buchstabe passt zur
// Datei (m mathematik, p physik, c chemie, i informatik, b biologie, e beruf). Eine Zeichnung mit
// derselben Kennung geht dem Formeltext vor.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Bilddatenfehler
{
    std::string kennung; // leer, wenn die Zeile keine lesbare Kennung hat
    std::string datei;
    int zeile = 0; // 0: betrifft die ganze Datei oder eine Zeichnung
    std::string meldung;
};

struct Formelzeile
{
    std::string kennung;
    std::string formeltext;
    int zeile = 0;
};

struct Bilddatei
{
    std::vector<Formelzeile> zeilen;
    std::vector<Bilddatenfehler> fehler;
};

// Liest eine Datei des obigen Formats; `datei` ist der Name wie "mathematik.txt" und legt den
// erlaubten Fachbuchstaben fest.
Bilddatei zerlege_bilddatei(std::string_view inhalt, const std::string& datei);

bool pruefe_kennung(std::string_view kennung);
bool gibt_es_bild(const std::string& kennung);
std::optional<std::string> lies_formeltext(const std::string& kennung);
std::optional<std::string> lies_zeichnung(const std::string& kennung); // SVG-Inhalt

// Alle Kennungen mit Bild, sortiert wie sortiere_kennungen().
std::vector<std::string> liste_bildkennungen();

// Sortiert nach Fach in Listenreihenfolge (m p c i b e), dann Teil für Teil numerisch,
// Varianten vor dem Übersichtsbild: m_3_1, m_3_2, m_10_1, m_48_1, m_48_bild, p_1_1.
void sortiere_kennungen(std::vector<std::string>& kennungen);

// Bildbibliothek (1, 2 oder 3), die eine Kennung zeichnet; 0 für eine ungültige Kennung.
int bestimme_bibliothek(std::string_view kennung);

// Fehler zu einer Kennung, mit Datei und Zeile ihrer Herkunft.
Bilddatenfehler melde_fehler(const std::string& kennung, std::string meldung);

// Fehler beim Einlesen der eingebundenen Daten (Format, doppelte Kennungen, falsche Datei).
const std::vector<Bilddatenfehler>& lies_einlesefehler();
