#pragma once
// Die Notizen in "notizen.txt": Rich Text Format trotz des Namens.
#include "files/dateinamen.h"
#include "files/dateizugriff.h"

#include <filesystem>
#include <string>

// Der Text der Notizen als UTF-8 mit LF; leer, wenn die Datei fehlt. Eine Datei, die kein RTF ist, gilt als
// Klartext: in UTF-8, wenn sie gültiges UTF-8 ist, sonst in Windows-1252.
std::string lade_notizen_text(const std::filesystem::path& datei = datei_notizen);

// Speichert den Text als RTF, atomar: misslingt es, bleibt die alte Datei unverändert.
bool speichere_notizen_text(const std::filesystem::path& datei, const std::string& text);

// Die Notizen eines Fensters und ihre Datei. Eine Datei, die seit dem Lesen ein anderes Fenster oder Programm
// geändert hat oder die sich nicht lesen ließ, wird nie überschrieben: die Notizen dieses Fensters gehen dann
// in die erste freie Datei "notizen (2).txt", "notizen (3).txt", ... daneben, und dorthin auch jedes weitere
// Speichern. Vergleichen, Schreiben und Umbenennen geschehen unter einer Verzeichnissperre, so sieht von zwei
// Fenstern, die zugleich speichern, das zweite die Änderung des ersten.
class Notizenablage
{
  public:
    explicit Notizenablage(std::filesystem::path datei = datei_notizen);

    std::string lade();
    // errno, wenn die Datei beim Laden bestand, aber nicht gelesen werden konnte; sonst 0.
    int lesefehler() const { return lesefehler_; }
    // Die Datei, in die das Ausweichen jetzt ginge (sie wird erst beim Speichern angelegt).
    std::filesystem::path erste_freie_nachbardatei() const;

    enum class Ergebnis { gespeichert, ausgewichen, misslungen };
    Ergebnis speichere(const std::string& text);

    const std::filesystem::path& datei() const { return datei_; }
    // Wohin gespeichert wird: die Datei, nach dem Ausweichen die Nachbardatei.
    const std::filesystem::path& ziel() const { return ziel_; }

  private:
    std::filesystem::path datei_, ziel_;
    Dateistand stand_; // des Ziels, als es zuletzt gelesen oder geschrieben wurde
    int lesefehler_ = 0;
};
