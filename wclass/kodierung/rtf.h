#pragma once
// Rich Text Format für das Notizfeld: nur der Text, ohne Formatierung.
#include <string>

// Schreibt UTF-8-Text als RTF (Windows-1252, \uN für alles andere). CR LF und ein einzelnes CR gelten als
// Zeilenumbruch wie LF.
std::string schreibe_rtf(const std::string& utf8_text);

// Liest den Text eines beliebigen RTF-Dokuments als UTF-8 mit LF als Zeilenumbruch. Eingaben, die nicht mit
// "{\rtf" beginnen, gelten als Klartext (ohne Byte-Order-Mark), Zeile für Zeile: eine Zeile aus gültigem
// UTF-8 als UTF-8, jede andere als Windows-1252; Zeilen enden mit LF, CR LF oder einem einzelnen CR.
std::string lies_rtf(const std::string& bytes);

// CR LF und einzelnes CR werden zu LF.
std::string vereinheitliche_zeilenenden(const std::string& text);
