#pragma once
// Das Arbeitsverzeichnis: wo "zalv.ini", "notizen.txt" und "zalv_log.log" stehen. Es ist das aktuelle
// Verzeichnis beim Start und gilt seinem Pfad von damals, was immer seither mit dem Verzeichnis geschah:
// wurde es entfernt oder ersetzt, arbeitet das Programm in dem, das jetzt unter dem Pfad steht. Nur dieses
// Modul wechselt das aktuelle Verzeichnis; Notizen, Verlauf und Einstellungen gehen vor jedem Zugriff durch
// betrete_arbeitsverzeichnis, so bleiben ihre Namen (und die Meldungen, die sie nennen) relativ.
#include <filesystem>

// Merkt sich das aktuelle Verzeichnis als Arbeitsverzeichnis: beim Start des Hauptfensters.
void lege_arbeitsverzeichnis_fest();
// Sein Pfad beim Start, absolut; leer, solange keines festgelegt ist (dann wechselt nichts).
const std::filesystem::path& startpfad_des_arbeitsverzeichnisses();

// Steht unter dem Pfad beim Start nicht mehr das aktuelle Verzeichnis, sondern ein anderes Verzeichnis des
// Benutzers (kein Link), wechselt es dorthin. Steht dort nichts und wurde das aktuelle entfernt, legt es mit
// anlegen dort ein neues an, mit Besitzer, Gruppe und Rechten des alten, soweit der Prozess sie setzen darf:
// nur dieses eine Verzeichnis, nie eines darüber. Sonst bleibt das aktuelle: ein nur verschobenes
// Verzeichnis hat noch einen Namen, unter dem seine Dateien weiter stehen.
void betrete_arbeitsverzeichnis(bool anlegen = false);
// Für die Dateinamen als Vorgabe eines Parameters: betritt das Arbeitsverzeichnis und gibt den Namen zurück.
std::filesystem::path im_arbeitsverzeichnis(const char* name);

// Wie oft betrete_arbeitsverzeichnis das aktuelle Verzeichnis gewechselt hat, und ob es das jetzige selbst
// anlegte: wer Dateien darin hält, sieht daran, dass sie in einem anderen Verzeichnis stehen als zuletzt.
struct Arbeitsverzeichniswechsel
{
    unsigned anzahl = 0;
    bool angelegt = false;
};
Arbeitsverzeichniswechsel arbeitsverzeichniswechsel();
