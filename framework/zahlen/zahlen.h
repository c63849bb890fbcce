#pragma once
// Zahlen lesen und schreiben, unabhängig von der Locale des Prozesses.
// Texte der Oberfläche tragen ',' als Dezimaltrenner.

#include <string>

// Grenzen der Festkommadarstellung (die untere negative Grenze ist absichtlich nicht -9999999999).
inline constexpr double festkomma_positiv_min = 1e-08;
inline constexpr double festkomma_positiv_max = 9999999999.0;
inline constexpr double festkomma_negativ_min = -14294967295.0;
inline constexpr double festkomma_negativ_max = -1e-08;

// Trenner der Nachkommastellen in einer Eingabe: ',' oder ein eingefügter '.', der wie ',' trennt.
inline bool ist_trenner(char c)
{
    return c == ',' || c == '.';
}

// Macht aus jedem '.' ein ',': aus dem Dezimalpunkt eines Festkommatexts, aus einem Punkt im Ergebnistext.
void ersetze_punkte(std::string& text);

// Liest wie atof nach ',' -> '.': Blanks und Tabs vorn zählen nicht, dann die führende Zahl
// [-]ziffern[(,|.)ziffern][(e|E)[+|-]ziffern]; ohne Zahl am Anfang ergibt sich 0.
// Nie über die Locale; kein "inf", kein "nan", kein Hex, kein '+' vorn.
double lies_zahl(const std::string& text);

// Beginnt der Text (hinter Blanks und Tabs) mit einer Zahl, die lies_zahl liest: optional '-', dann eine
// Ziffer oder ein Trenner (',' oder '.') mit Ziffer dahinter, aber nicht "0x" (Hex wird nie gelesen).
// "-", ",", "abc", "nan", "inf", "0x10" beginnen nicht mit einer Zahl.
bool beginnt_mit_zahl(const std::string& text);

// Festkommatext mit '.' als Dezimalpunkt: 0 (beider Vorzeichen) immer mit sechs Stellen,
// sonst mit 0 bis 10 Stellen; jede andere Stellenzahl ergibt "".
std::string formatiere_zahl(double wert, int stellen);

// Exponentenform mit ',': "1,961330e+010"; inf, -inf, nan, -nan.
std::string formatiere_exponent(double wert);

// Text des Ergebnisfelds: Festkomma mit `kommastellen` Stellen in den Bereichen, sonst Exponentenform.
// Ein nicht endlicher Wert ist keine Zahl: ±inf nach einem Überlauf "zu groß", sonst (und jedes nan)
// "keine Lösung".
std::string formatiere_ergebnis(double wert, int kommastellen, bool ueberlauf = false);

// Text eines Zwischenwerts in einer Parameterzeile: sechs Stellen in den Bereichen (0 ausgenommen),
// sonst Exponentenform. Zwischenwerte sind Konstanten der Formeln, kein Überlauf erreicht sie; ein nicht
// endlicher Wert ist "keine Lösung".
std::string formatiere_zwischenwert(double wert);

// Text für einen Wert, der keine endliche Zahl ist.
std::string text_ohne_zahl(double wert, bool ueberlauf);

// Schneidet hinter dem ersten Komma oder Punkt nach n Zeichen ab (n = 0: der Trenner fällt mit); rundet nie.
// Ein Exponent direkt hinter den Nachkommaziffern bleibt erhalten ("6,625e-19", 2 -> "6,62e-19").
std::string kuerze_nachkommastellen(const std::string& text, int n);

// Liegt der Wert im Bereich der Festkommadarstellung (0 nicht mitgezählt)?
bool liegt_im_festkommabereich(double wert);
