#pragma once
// Ganze Dateien lesen und ersetzen, Bytes unverändert.
#include <filesystem>
#include <string>

// Liest die ganze Datei nach inhalt; false (und inhalt leer), wenn sie fehlt, keine normale Datei ist oder
// nicht lesbar ist.
bool lies_datei(const std::filesystem::path& datei, std::string& inhalt);

// Ersetzt die Datei atomar: temporäre Datei im selben Verzeichnis, fsync, rename. Bei false ist die alte
// Datei unverändert und keine temporäre Datei bleibt zurück.
// dauerhaft: also flushed to the disk before the rename (notes, settings). The history, rewritten at every
// keystroke, skips that: the rename alone already keeps the old or the new file whole.
bool schreibe_datei_atomar(const std::filesystem::path& datei, const std::string& inhalt,
                           bool dauerhaft = true);
