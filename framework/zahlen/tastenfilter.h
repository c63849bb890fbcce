#pragma once
// Tastenfilter der Parameterfelder: entscheiden je Eingabemodus, ob ein getipptes Zeichen das Feld erreicht.
// Jeder Filter beurteilt das Zeichen, als würde es ans Ende des Feldtexts angehängt, gleich wo die
// Schreibmarke steht.

#include <string>

enum Eingabemodus {
    eingabe_hexadezimal = 1,
    eingabe_binaer = 2,
    eingabe_dezimal = 3,
    eingabe_zahl = 4,
    eingabe_ganzzahl = 5,
};

// Tastenzustand wie ihn die Klassenbibliothek mit dem Tastendruck liefert (Bitmaske).
enum Tastenzustand : unsigned {
    taste_umschalt = 1,
    taste_strg = 2,
    taste_alt = 4,
    maustaste_links = 8,
    maustaste_mitte = 16,
    maustaste_rechts = 32,
};

struct Tastendruck
{
    char32_t zeichen = 0; // Zeichencode; alles über 126 gilt als nicht druckbar
    unsigned zustand = 0; // Tastenzustand-Bits
};

inline constexpr char32_t zeichen_ruecktaste = 8;

// Das Zeichen, das ein Tastendruck ins Feld schreibt: im Zahlmodus wird ein getippter '.' zum ',', so
// dass das Feld nur ',' enthält; die Filter beurteilen das Zeichen schon so.
char32_t eingefuegtes_zeichen(int modus, char32_t zeichen);

// Die Filter geben true zurück, wenn das Zeichen abgewiesen wird (das Feld erhält es nie).
bool filtere_taste_hexadezimal(const Tastendruck& taste, const std::string& feldtext);
bool filtere_taste_binaer(const Tastendruck& taste);
bool filtere_taste_dezimal(const Tastendruck& taste);
bool filtere_taste_zahl(const Tastendruck& taste, const std::string& feldtext);
bool filtere_taste_ganzzahl(const Tastendruck& taste, const std::string& feldtext);

// Filter des Modus, umgekehrt gelesen: true, wenn das Feld das Zeichen erhält.
// Ein Modus außerhalb 1 bis 5 lässt nur Rücktaste und Zeichen mit Strg allein durch.
bool nimmt_taste_an(int modus, const Tastendruck& taste, const std::string& feldtext);

// Längster Anfang von `text`, der der Zahlsyntax der Eingaben folgt:
// [-]ziffern[(,|.)ziffern][(e|E)[+|-]ziffern], nicht mit Trenner oder 'e'/'E' beginnend.
// Ein '.' kommt nur eingefügt ins Feld und trennt dann wie ein ','.
std::string bereinige_zahltext(const std::string& text);
