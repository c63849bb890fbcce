#pragma once
// Windows-1252 <-> UTF-8: die Dateien des Programms liegen in Windows-1252 vor, Texte im Programm in UTF-8.
#include <string>
#include <string_view>

// Zeichen, die Windows-1252 nicht kennt, und ungültiges UTF-8 werden je zu einem '?'.
std::string utf8_nach_cp1252(std::string_view utf8);

// Jedes Byte wird ein Zeichen; die fünf unbelegten Bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) werden wie unter
// Windows zu U+0081 usw., damit sie beim Zurückschreiben unverändert bleiben.
std::string cp1252_nach_utf8(std::string_view bytes);

// Unicode-Zeichen eines Windows-1252-Bytes.
char32_t cp1252_zeichen(unsigned char byte);

// Windows-1252-Byte eines Unicode-Zeichens, -1 wenn es keines gibt.
int cp1252_byte(char32_t zeichen);

// Hängt das Zeichen in UTF-8 an; Surrogate und Werte über U+10FFFF werden zu U+FFFD.
void haenge_utf8_an(std::string& ziel, char32_t zeichen);

// Liest ein Zeichen ab pos und rückt pos weiter; ungültiges UTF-8 verbraucht ein Byte und gibt false.
bool lies_utf8_zeichen(std::string_view text, std::size_t& pos, char32_t& zeichen);

// True when every byte belongs to a valid UTF-8 character (plain ASCII included).
bool ist_gueltiges_utf8(std::string_view text);
