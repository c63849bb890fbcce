#pragma once
// Die Notizen in "notizen.txt": Rich Text Format trotz des Namens.
#include "files/dateinamen.h"

#include <filesystem>
#include <string>

// Der Text der Notizen als UTF-8 mit LF; leer, wenn die Datei fehlt. Eine Datei, die kein RTF ist, gilt als
// Klartext: in UTF-8, wenn sie gültiges UTF-8 ist, sonst in Windows-1252.
std::string lade_notizen_text(const std::filesystem::path& datei = datei_notizen);

// Speichert den Text als RTF, atomar: misslingt es, bleibt die alte Datei unverändert.
bool speichere_notizen_text(const std::filesystem::path& datei, const std::string& text);
