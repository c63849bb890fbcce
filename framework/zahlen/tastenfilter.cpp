/*
 * Decides for each keystroke whether a character may enter a number field, and cuts a number text
 * down to its longest acceptable beginning. The per-mode filters return true to discard a key;
 * nimmt_taste_an picks one by mode and inverts its answer. The number filter appends the key to
 * the field text and checks the result with bereinige_zahltext, so typing and cleaning follow one
 * grammar. Nothing is kept between calls: the caller supplies the field text every time.
 */
#include "framework/zahlen/tastenfilter.h"

#include "framework/zahlen/zahlen.h"

namespace {

// Zeichenklassen wie in der C-Standard-Locale: nur ASCII 32 bis 126 ist druckbar.
bool ist_druckbar(char32_t c)
{
    return c >= 32 && c <= 126;
}
bool ist_ziffer(char32_t c)
{
    return c >= '0' && c <= '9';
}
bool ist_hexziffer(char32_t c)
{
    return ist_ziffer(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
bool ist_exponentbuchstabe(char c)
{
    return c == 'e' || c == 'E';
}

// Die Bearbeitungskürzel des Felds (Kopieren, Einfügen, ...) kommen als Steuerzeichen mit Strg allein.
bool nur_strg(const Tastendruck& taste)
{
    return taste.zustand == taste_strg;
}

// Gemeinsame Regel für nicht druckbare Zeichen.
bool filtere_nicht_druckbar(const Tastendruck& taste)
{
    return !(taste.zeichen == zeichen_ruecktaste || nur_strg(taste));
}

bool beginnt_mit(const std::string& text, const char* anfang)
{
    // With start position 0, rfind compares only at the beginning and does not search the rest of
    // the text.
    return text.rfind(anfang, 0) == 0;
}

} // namespace

std::string bereinige_zahltext(const std::string& text)
{
    // These flags say what may still follow, so unfinished texts such as "-" or "1e" pass and
    // typing can continue.
    bool komma_erlaubt = true;
    bool exponent_erlaubt = true;
    bool minus_erlaubt = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 0 && (ist_trenner(c) || ist_exponentbuchstabe(c))) return {};
        bool angenommen = false;
        if (i > 0 && ist_exponentbuchstabe(text[i - 1])) {
            // Eine Ziffer direkt hinter dem 'e' ist ein positiver Exponent.
            angenommen = c == '-' || c == '+' || ist_ziffer(static_cast<unsigned char>(c));
        } else if (ist_ziffer(static_cast<unsigned char>(c)) || (c == '-' && minus_erlaubt)) {
            angenommen = true;
        } else if (ist_trenner(c) && komma_erlaubt) {
            angenommen = true;
            komma_erlaubt = false;
        } else if (ist_exponentbuchstabe(c) && exponent_erlaubt) {
            angenommen = true;
            exponent_erlaubt = false;
        }
        // Cuts at the first character that does not fit instead of skipping it: "12a3" gives "12",
        // not "123".
        if (!angenommen) return text.substr(0, i);
        if (ist_exponentbuchstabe(c)) {
            // The exponent takes no separator, so "1e5,2" ends as "1e5".
            komma_erlaubt = false;
            minus_erlaubt = true;
        } else {
            minus_erlaubt = false;
        }
    }
    return text;
}

bool filtere_taste_hexadezimal(const Tastendruck& taste, const std::string& feldtext)
{
    if (!ist_druckbar(taste.zeichen)) return filtere_nicht_druckbar(taste);
    // Eine führende Null lässt sich nie tippen; ein mit '0' beginnender Text nimmt nichts mehr an.
    const bool beginnt_mit_null = feldtext.empty() ? taste.zeichen == '0' : feldtext[0] == '0';
    return !ist_hexziffer(taste.zeichen) || beginnt_mit_null;
}

bool filtere_taste_binaer(const Tastendruck& taste)
{
    // Tested before the character, so Ctrl alone lets any key through here.
    if (nur_strg(taste)) return false;
    return !(taste.zeichen == '0' || taste.zeichen == '1' || taste.zeichen == zeichen_ruecktaste);
}

bool filtere_taste_dezimal(const Tastendruck& taste)
{
    if (nur_strg(taste)) return false;
    return !(ist_ziffer(taste.zeichen) || taste.zeichen == zeichen_ruecktaste);
}

char32_t eingefuegtes_zeichen(int modus, char32_t zeichen)
{
    // filtere_taste_zahl checks the replaced character, so the inserted one must come from here
    // too.
    return modus == eingabe_zahl && zeichen == '.' ? U',' : zeichen;
}

bool filtere_taste_zahl(const Tastendruck& taste, const std::string& feldtext)
{
    if (!ist_druckbar(taste.zeichen)) return filtere_nicht_druckbar(taste);
    // The check above leaves only 32 to 126, so the narrowing to char loses nothing.
    const char zeichen = static_cast<char>(eingefuegtes_zeichen(eingabe_zahl, taste.zeichen));
    const std::string kandidat = feldtext + zeichen;
    // bereinige_zahltext accepts repeated zeros, hence the separate tests: "0" plus '0' is
    // discarded, "10" plus '0' passes.
    return bereinige_zahltext(kandidat) != kandidat || beginnt_mit(kandidat, "00") ||
           beginnt_mit(kandidat, "-00");
}

bool filtere_taste_ganzzahl(const Tastendruck& taste, const std::string& feldtext)
{
    if (nur_strg(taste)) return false;
    // A minus fits only as the first character.
    if (taste.zeichen == '-') return !feldtext.empty();
    return !(ist_ziffer(taste.zeichen) || taste.zeichen == zeichen_ruecktaste);
}

bool nimmt_taste_an(int modus, const Tastendruck& taste, const std::string& feldtext)
{
    switch (modus) {
    case eingabe_hexadezimal:
        return !filtere_taste_hexadezimal(taste, feldtext);
    case eingabe_binaer:
        return !filtere_taste_binaer(taste);
    case eingabe_dezimal:
        return !filtere_taste_dezimal(taste);
    case eingabe_zahl:
        return !filtere_taste_zahl(taste, feldtext);
    case eingabe_ganzzahl:
        return !filtere_taste_ganzzahl(taste, feldtext);
    default:
        // Ohne gültigen Modus kommt kein Text ins Feld, die Bearbeitungskürzel bleiben.
        return !filtere_nicht_druckbar(taste);
    }
}
