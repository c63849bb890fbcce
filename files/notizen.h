#pragma once
// Die Notizen in "notizen.txt": Rich Text Format trotz des Namens.
#include "files/dateinamen.h"
#include "files/dateizugriff.h"

#include <filesystem>
#include <string>
#include <string_view>

// Der Text der Notizen als UTF-8 mit LF; leer, wenn die Datei fehlt. Eine Datei, die kein RTF ist, gilt als
// Klartext: in UTF-8, wenn sie gültiges UTF-8 ist, sonst in Windows-1252.
std::string lade_notizen_text(const std::filesystem::path& datei = datei_notizen);

// Speichert den Text als RTF, atomar: misslingt es, bleibt die alte Datei unverändert.
bool speichere_notizen_text(const std::filesystem::path& datei, const std::string& text);

// Ob name eine der Dateien "notizen (2).txt" bis "notizen (999).txt" ist, in die die Notizen der Datei
// ausweichen.
bool ist_ausweichname(const std::filesystem::path& datei, std::string_view name);

// Die Notizen eines Fensters und ihre Datei. Eine Datei, die seit dem Lesen ein anderes Fenster oder Programm
// geändert hat, die sich nicht lesen ließ oder deren Verzeichnissperre ein anderes Programm über die
// Wartezeit hält, wird nie überschrieben: die Notizen dieses Fensters gehen dann in die erste freie Datei
// "notizen (2).txt", "notizen (3).txt", ... daneben, und dorthin auch jedes weitere Speichern. Vergleichen,
// Schreiben und Umbenennen geschehen unter einer Verzeichnissperre, so sieht von zwei Fenstern, die zugleich
// speichern, das zweite die Änderung des ersten.
class Notizenablage
{
  public:
    explicit Notizenablage(std::filesystem::path datei = datei_notizen);

    std::string lade();
    // errno, wenn die Datei beim Laden bestand, aber nicht gelesen werden konnte; sonst 0.
    int lesefehler() const { return lesefehler_; }
    // Die Datei, in die das Ausweichen jetzt ginge (sie wird erst beim Speichern angelegt).
    std::filesystem::path erste_freie_nachbardatei() const;
    // Die jüngste Ausweichdatei dieses Benutzers, wenn sie neuer ist als die Datei (oder die Datei fehlt):
    // dorthin ging ein früheres Speichern, sie hält neuere Notizen als die geladenen. Sonst leer.
    std::filesystem::path neuere_ausweichdatei() const;

    enum class Ergebnis { gespeichert, ausgewichen, misslungen };
    Ergebnis speichere(const std::string& text);

    enum class Ausweichgrund { geaendert, unlesbar, gesperrt };
    // Nach Ergebnis::ausgewichen: warum, und welche Datei unberührt blieb.
    Ausweichgrund ausweichgrund() const { return ausweichgrund_; }
    const std::filesystem::path& verlassene_datei() const { return verlassen_; }
    // Die Datei, die das letzte Speichern schrieb oder schreiben wollte: die, die eine Fehlermeldung nennt.
    const std::filesystem::path& versuchte_datei() const { return versucht_; }

    const std::filesystem::path& datei() const { return datei_; }
    // Wohin gespeichert wird: die Datei, nach dem Ausweichen die Nachbardatei.
    const std::filesystem::path& ziel() const { return ziel_; }

  private:
    std::filesystem::path datei_, ziel_, verlassen_, versucht_;
    Dateistand stand_; // des Ziels, als es zuletzt gelesen oder geschrieben wurde
    int lesefehler_ = 0;
    Ausweichgrund ausweichgrund_ = Ausweichgrund::geaendert;
};
