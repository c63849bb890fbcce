#pragma once
// Das Zeilenlistenformat von "zalv.ini" und "zalv_log.log": Abschnittszeilen "[NAME]", darunter Zeilen
// "schluessel=wert"; ein Abschnitt endet an der ersten leeren Zeile. Auf der Platte Windows-1252 mit CR LF,
// im Programm UTF-8.
#include "files/dateizugriff.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Der Text bis einschließlich des ersten Vorkommens des Zeichens, sonst der ganze Text.
std::string schneide_nach_zeichen(std::string_view text, char zeichen);

// Die Zeilen einer Datei im Speicher, Zeile 1 zuerst. Texte an der Schnittstelle sind UTF-8, gespeichert
// werden die Bytes der Datei, damit unberührte Zeilen byte-genau zurückgeschrieben werden.
//
// Nach jeder Änderung sieht die Liste so aus, wie Speichern und erneutes Laden sie ergäbe, und als_bytes()
// gibt, was das Speichern geschrieben hätte. Mehrere Änderungen mit einem einzigen Speichern ergeben daher
// dieselben Bytes wie Laden, Ändern und Speichern je Änderung.
class Zeilenliste
{
  public:
    // Wie beim Laden der Datei: CR LF oder LF trennen Zeilen; eine leere erste Zeile entfällt; hinter der
    // letzten Zeile steht immer eine leere (nur eine leere Datei gibt eine leere Liste). Eine UTF-8-Kennung
    // (EF BB BF) am Anfang gehört zu keiner Zeile.
    static Zeilenliste aus_bytes(std::string_view inhalt);
    // Zeilen mit CR LF getrennt, ohne Zeilenende hinter der letzten; die Kennung davor, wenn die Datei sie
    // hatte.
    std::string als_bytes() const;

    // Eine fehlende oder unlesbare Datei gibt eine leere Liste (false). Ein relativer Pfad ist, hier und
    // in allen Funktionen unten, eine Datei des Arbeitsverzeichnisses (betrete_arbeitsverzeichnis_fuer).
    // Zurückgeschrieben wird nur unter der Sperre, als Zeilenlistenaenderung.
    bool lade_zeilenliste(const std::filesystem::path& datei);

    int anzahl() const { return static_cast<int>(zeilen_.size()); }
    // Dieselben Zeilen, wie sie gelesen oder geändert wurden.
    bool gleiche_zeilen(const Zeilenliste& andere) const
    {
        return mit_bom_ == andere.mit_bom_ && zeilen_ == andere.zeilen_;
    }
    // Nummer außerhalb von 1 bis anzahl(): der leere Text.
    std::string zeile(int nummer) const;

    // Nummer der ersten Zeile gleich der Abschnittszeile, 0 wenn keine.
    int suche_abschnitt(std::string_view abschnitt) const;
    // Ab start bis zur ersten leeren Zeile (nicht bis zur nächsten Abschnittszeile): die Zeile mit dem
    // Schlüsselteil des Schlüssels, 0 wenn keine.
    int suche_schluessel(std::string_view schluessel, int start) const;
    // Was hinter dem ersten "=" steht; leer ohne "=".
    std::string lese_zeilenwert(int nummer) const;

    std::string lese_wert(std::string_view abschnitt, std::string_view schluessel) const;
    void schreibe_wert(std::string_view abschnitt, std::string_view schluesselzeile);
    void ersetze_abschnittszeile(std::string_view abschnitt, std::string_view neue_zeile);
    // false (und keine Änderung), wenn keine Zeile gleich der gegebenen ist.
    bool entferne_zeilen_bis(std::string_view zeile);

  private:
    void wie_neu_geladen();
    void nimm_kennung_aus_der_ersten_zeile();

    std::vector<std::string> zeilen_;
    bool mit_bom_ = false;
    std::optional<std::string> gespeichert_; // die Bytes der letzten Änderung vor dem erneuten Laden
};

// Lesen, Ändern und Zurückschreiben einer Datei, vom Lesen bis zum Umbenennen unter der Verzeichnissperre:
// was ein anderes Fenster zugleich in dieselbe Datei schreibt, geht so nicht verloren. Das
// Arbeitsverzeichnis wird einmal betreten, vor der Sperre, damit Sperre, Lesen und Schreiben dasselbe
// Verzeichnis meinen. Hält ein anderer die Sperre und tut nichts, geht es nach ihrer Frist ohne sie weiter:
// ein hängendes Programm hält Verlauf und Einstellungen nicht an. Speichert er noch, als das Warten an seine
// Grenze kam, schreibt speichere nicht (Schreibfehler::Art::gesperrt).
class Zeilenlistenaenderung
{
  public:
    explicit Zeilenlistenaenderung(const std::filesystem::path& datei);
    Zeilenlistenaenderung(const Zeilenlistenaenderung&) = delete;
    Zeilenlistenaenderung& operator=(const Zeilenlistenaenderung&) = delete;

    Zeilenliste liste; // wie gelesen, zum Ändern
    // Ob die Datei gelesen wurde, und ihre Bytes dabei (leer, wenn nicht).
    bool gelesen() const { return gelesen_; }
    const std::string& gelesene_bytes() const { return gelesen_bytes_; }
    // Schreibt die Liste atomar zurück (schreibe_datei_atomar); nie ohne die Sperre, solange ihr Halter
    // speichert.
    bool speichere(bool dauerhaft = true) const;

  private:
    std::filesystem::path datei_; // vor sperre_: beim Setzen betreten, so gilt die Sperre diesem Verzeichnis
    Verzeichnissperre sperre_;
    std::string gelesen_bytes_;
    bool gelesen_ = false;
};

// Jede Operation liest die Datei einmal und schreibt sie höchstens einmal, atomar, als eine
// Zeilenlistenaenderung. Die schreibenden geben zurück, ob gespeichert wurde. Zeilenumbrüche in
// geschriebenen Texten werden entfernt.

// Der Wert des Schlüssels ("parameter=") im Abschnitt ("[KOMMA]"); leer, wenn Datei, Abschnitt oder
// Schlüssel fehlen.
std::string lese_ini_wert(const std::filesystem::path& datei, std::string_view abschnitt,
                          std::string_view schluessel);
// Ersetzt die Zeile des Schlüssels im Abschnitt, fügt sie direkt hinter der Abschnittszeile ein oder hängt
// den Abschnitt mit ihr an.
bool schreibe_ini_wert(const std::filesystem::path& datei, std::string_view abschnitt,
                       std::string_view schluesselzeile);

struct Iniwert
{
    std::string abschnitt;
    std::string schluesselzeile;
};

bool pruefe_abschnitt(const std::filesystem::path& datei, std::string_view abschnitt);
// Ersetzt die erste Zeile gleich der Abschnittszeile; schreibt die Datei auch, wenn es keine gibt.
bool ersetze_abschnittszeile(const std::filesystem::path& datei, std::string_view abschnitt,
                             std::string_view neue_zeile);
// Entfernt die Zeilen vor der ersten Zeile gleich der gegebenen. Gibt es keine, bleibt die Datei unberührt.
bool entferne_zeilen_bis(const std::filesystem::path& datei, std::string_view zeile);
