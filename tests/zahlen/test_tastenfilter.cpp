/*
 * Checks which keys a numeric input field accepts in each input mode, and how much of a given text
 * survives bereinige_zahltext. Most tests are tables of Tastenfall rows that pruefe hands one by
 * one to nimmt_taste_an together with the text already in the field. No text is carried from row
 * to row, so a typing sequence has to be spelled out with the text that each key meets. The
 * remaining tests cover the named filters, whose answer is inverted, and the period that becomes a
 * comma.
 */
#include "framework/zahlen/tastenfilter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr bool an = true;
constexpr bool ab = false;

// feldtext is the content before the key arrives. zustand combines the taste_ and maustaste_
// flags, with 0 for none held. modus is a plain int, which lets a later table pass values such as
// 0, 6 and -1 that belong to no mode.
struct Tastenfall
{
    int modus;
    const char* feldtext;
    char32_t zeichen;
    unsigned zustand;
    bool angenommen;
};

void pruefe(const Tastenfall& f)
{
    // The character is printed as its code number, so control characters such as 13 stay readable
    // in a failure message. The trace is needed because the rows share a single EXPECT line, which
    // alone would not tell them apart.
    SCOPED_TRACE(testing::Message() << "modus " << f.modus << ", text \"" << f.feldtext << "\", zeichen "
                                    << static_cast<unsigned>(f.zeichen) << ", zustand " << f.zustand);
    EXPECT_EQ(nimmt_taste_an(f.modus, {f.zeichen, f.zustand}, f.feldtext), f.angenommen);
}

TEST(Tastenfilter, Zahl)
{
    // A separator needs something in front of it: ',' is refused in an empty field but accepted
    // after "-". After a lone "0" a second '0' is refused while '5' is accepted, so "05" can be
    // typed and "00" cannot. Once an 'e' is present, no separator and no second 'e' is accepted.
    const Tastenfall faelle[] = {
        // 12,5 tippen, zweites Komma abgewiesen
        {4, "", '1', 0, an},
        {4, "1", '2', 0, an},
        {4, "12", ',', 0, an},
        {4, "12,", '5', 0, an},
        {4, "12,5", ',', 0, ab},
        {4, "1,5", ',', 0, ab},
        // leeres Feld
        {4, "", '0', 0, an},
        {4, "", '-', 0, an},
        {4, "", ',', 0, ab},
        {4, "", '.', 0, ab},
        {4, "", '+', 0, ab},
        {4, "", 'e', 0, ab},
        {4, "", 'E', 0, ab},
        {4, "", ' ', 0, ab},
        // Minus nur vorn oder direkt nach dem Exponentbuchstaben (die Schreibmarke zählt nicht)
        {4, "12", '-', 0, ab},
        {4, "-", '-', 0, ab},
        {4, "1e", '-', 0, an},
        {4, "1e-", '-', 0, ab},
        // Exponent
        {4, "1", 'e', 0, an},
        {4, "1", 'E', 0, an},
        // eine Ziffer direkt hinter dem 'e' ist ein positiver Exponent
        {4, "1e", '5', 0, an},
        {4, "1E", '5', 0, an},
        {4, "2,5e", '3', 0, an},
        {4, "1e5", '3', 0, an},
        {4, "1e5", '-', 0, ab},
        {4, "1e5", '+', 0, ab},
        {4, "1e5", ',', 0, ab},
        {4, "1e5", 'e', 0, ab},
        {4, "1e", '+', 0, an},
        {4, "1e+", '5', 0, an},
        {4, "1E", '+', 0, an},
        {4, "1e-", '5', 0, an},
        {4, "1e-5", ',', 0, ab},
        {4, "1e-5", 'e', 0, ab},
        {4, "1e+5", '5', 0, an},
        {4, "1,5", 'e', 0, an},
        {4, "1e", ',', 0, ab},
        {4, "1e", 'e', 0, ab},
        {4, "1", '+', 0, ab},
        // ein getippter Punkt gilt als Komma: ein zweiter Trenner bleibt draußen
        {4, "1", '.', 0, an},
        {4, "12,5", '.', 0, ab},
        {4, "-", '.', 0, an},
        {4, "0", '.', 0, an},
        {4, "1e", '.', 0, ab},
        {4, "1e-5", '.', 0, ab},
        // ein eingefügter Punkt trennt wie ein Komma
        {4, "1.5", '2', 0, an},
        {4, "1.5", ',', 0, ab},
        {4, "1.5", '.', 0, ab},
        {4, "1.5", 'e', 0, an},
        // erlaubte Anfänge
        {4, "-", ',', 0, an},
        {4, "-", 'e', 0, an},
        {4, "-,", '5', 0, an},
        // führende Nullen
        {4, "0", '0', 0, ab},
        {4, "0", '5', 0, an},
        {4, "0", ',', 0, an},
        {4, "-0", '0', 0, ab},
        {4, "-0", ',', 0, an},
        {4, "0,", '0', 0, an},
        {4, "10", '0', 0, an},
        // ein druckbares Zeichen zählt mit Strg genauso
        {4, "", 'a', taste_strg, ab},
        {4, "12", ',', taste_strg, an},
        // eingefügter Unsinn nimmt nichts mehr an
        {4, "abc", '1', 0, ab},
    };
    for (const auto& f : faelle)
        pruefe(f);
}

TEST(Tastenfilter, Hexadezimal)
{
    // A zero is refused at the start, and a field that already begins with one takes nothing more:
    // "0" refuses '1' and "0F" refuses 'A'. Ctrl does not rescue a printable character in this
    // mode, so 'g' stays refused with it.
    const Tastenfall faelle[] = {
        {1, "", 'A', 0, an},          {1, "", 'f', 0, an},  {1, "", '9', 0, an},
        {1, "", 'F', 0, an},          {1, "", '0', 0, ab},  {1, "", 'g', 0, ab},
        {1, "", 'x', 0, ab},          {1, "", ' ', 0, ab},  {1, "", '-', 0, ab},
        {1, "A", 'g', 0, ab},         {1, "A", '0', 0, an}, {1, "0", '1', 0, ab},
        {1, "0F", 'A', 0, ab},        {1, "1", 'G', 0, ab}, {1, "", 'a', taste_strg, an},
        {1, "", 'g', taste_strg, ab},
    };
    for (const auto& f : faelle)
        pruefe(f);
}

TEST(Tastenfilter, BinaerDezimalGanzzahl)
{
    // Unlike modes 1 and 4, these three let a printable character through when Ctrl is held: 'x'
    // in mode 2, 'a' in mode 3, and in mode 5 even the '-' after "5" that is refused without Ctrl.
    const Tastenfall faelle[] = {
        {2, "", '0', 0, an},  {2, "", '1', 0, an},           {2, "", '2', 0, ab},
        {2, "", 'a', 0, ab},  {2, "", '-', 0, ab},           {2, "", 'x', taste_strg, an},
        {3, "", '0', 0, an},  {3, "", '9', 0, an},           {3, "", '-', 0, ab},
        {3, "", ',', 0, ab},  {3, "", 'a', 0, ab},           {3, "", 'a', taste_strg, an},
        {5, "", '-', 0, an},  {5, "5", '-', 0, ab},          {5, "", '0', 0, an},
        {5, "-", '7', 0, an}, {5, "5", '9', 0, an},          {5, "", ',', 0, ab},
        {5, "", 'e', 0, ab},  {5, "5", '-', taste_strg, an}, {1, "A", '.', 0, ab},
        {2, "1", '.', 0, ab}, {3, "1", '.', 0, ab},          {5, "1", '.', 0, ab},
    };
    for (const auto& f : faelle)
        pruefe(f);
}

TEST(Tastenfilter, RuecktasteUndSteuerzeichenInJedemModus)
{
    // Ctrl with a letter arrives as the letter's position in the alphabet: C is the 3rd letter, V
    // the 22nd, X the 24th and Z the 26th.
    const char32_t enter = 13, escape = 27, strg_c = 3, strg_v = 22, strg_x = 24, strg_z = 26;
    const char32_t umlaut_ae = 0xE4, euro = 0x80, sz = 0xDF, mikro = 0xB5;
    // The loop relies on the mode values being consecutive. Code 22 passes with exactly
    // taste_strg; adding Shift, Alt or the left mouse button refuses it. Backspace, in contrast,
    // is accepted whether or not modifiers are held.
    for (int modus = eingabe_hexadezimal; modus <= eingabe_ganzzahl; ++modus) {
        const Tastenfall faelle[] = {
            {modus, "", zeichen_ruecktaste, 0, an},
            {modus, "12", zeichen_ruecktaste, 0, an},
            {modus, "", zeichen_ruecktaste, taste_umschalt | taste_alt, an},
            {modus, "", enter, 0, ab},
            {modus, "", escape, 0, ab},
            {modus, "", 0, 0, ab},
            {modus, "", 127, 0, ab},
            {modus, "", strg_c, taste_strg, an},
            {modus, "", strg_v, taste_strg, an},
            {modus, "", strg_x, taste_strg, an},
            {modus, "", strg_z, taste_strg, an},
            {modus, "", strg_c, taste_strg | taste_umschalt, ab},
            {modus, "", strg_v, taste_strg | taste_umschalt, ab},
            {modus, "", strg_v, taste_strg | taste_alt, ab},
            {modus, "", strg_v, taste_strg | maustaste_links, ab},
            {modus, "", umlaut_ae, 0, ab},
            {modus, "", euro, 0, ab},
            {modus, "", sz, taste_umschalt, ab},
            {modus, "", mikro, taste_alt | taste_strg, ab},
            {modus, "", umlaut_ae, taste_strg, an},
            {modus, "", U'\u20AC', 0, ab},
            {modus, "", U'\U0001F600', 0, ab},
        };
        for (const auto& f : faelle)
            pruefe(f);
    }
}

TEST(Tastenfilter, BenannteFilterMeldenAbweisungMitTrue)
{
    // These functions answer the opposite question to nimmt_taste_an: true means the key is
    // refused. A comma in an empty field gives true here and false there. The binary and decimal
    // filters take no field text, so the key alone decides.
    EXPECT_TRUE(filtere_taste_zahl({',', 0}, ""));
    EXPECT_FALSE(filtere_taste_zahl({'1', 0}, ""));
    EXPECT_TRUE(filtere_taste_hexadezimal({'0', 0}, ""));
    EXPECT_FALSE(filtere_taste_hexadezimal({'F', 0}, ""));
    EXPECT_TRUE(filtere_taste_binaer({'2', 0}));
    EXPECT_FALSE(filtere_taste_binaer({'1', 0}));
    EXPECT_TRUE(filtere_taste_dezimal({'-', 0}));
    EXPECT_FALSE(filtere_taste_dezimal({'5', 0}));
    EXPECT_TRUE(filtere_taste_ganzzahl({'-', 0}, "5"));
    EXPECT_FALSE(filtere_taste_ganzzahl({'-', 0}, ""));
}

TEST(Tastenfilter, NurImZahlmodusWirdDerPunktZumKomma)
{
    // The range covers the known modes and a value or two on either side. Outside eingabe_zahl the
    // period must come back unchanged, and the other characters are returned as they are in every
    // mode tried, including backspace and code 22.
    for (int modus = -1; modus <= 6; ++modus) {
        SCOPED_TRACE(modus);
        EXPECT_EQ(eingefuegtes_zeichen(modus, '.'), modus == eingabe_zahl ? U',' : U'.');
        for (char32_t c : {U',', U'5', U'e', U'-', U'a', zeichen_ruecktaste, char32_t{22}, U'\u00E4'})
            EXPECT_EQ(eingefuegtes_zeichen(modus, c), c);
    }
}

TEST(Tastenfilter, UnbekannterModusLaesstNurBearbeitungDurch)
{
    // An unknown mode accepts no content, yet backspace and Ctrl+V still work, so such a field can
    // at least be edited.
    for (int modus : {0, 6, -1}) {
        const Tastenfall faelle[] = {
            {modus, "", '1', 0, ab},
            {modus, "", 'a', 0, ab},
            {modus, "", zeichen_ruecktaste, 0, an},
            {modus, "", 22, taste_strg, an},
        };
        for (const auto& f : faelle)
            pruefe(f);
    }
}

TEST(BereinigeZahltext, LaengsterGueltigerAnfang)
{
    struct Fall
    {
        const char* text;
        const char* erwartet;
    };
    // The result is the longest start that could still grow into a number, so unfinished pieces
    // stay: "1e+-3" gives "1e+" and "--1" gives "-". The rule differs from the key filter in one
    // respect: "00" is kept here although the second zero could not be typed. A text that starts
    // with a separator, such as ",5", gives an empty result.
    const Fall faelle[] = {
        {"1e5", "1e5"},     {"1e+5", "1e+5"}, {"1,5,3", "1,5"},   {"-,5", "-,5"},   {",5", ""},
        {"e5", ""},         {"E", ""},        {"+1", ""},         {"", ""},         {"-", "-"},
        {"-e", "-e"},       {"--1", "-"},     {"12-3", "12"},     {"1.5", "1.5"},   {"1e-5,3", "1e-5"},
        {"1e-5e2", "1e-5"}, {"1E-5", "1E-5"}, {"1,e+3", "1,e+3"}, {"1e+-3", "1e+"}, {"1e--3", "1e-"},
        {"1ee", "1e"},      {"1 2", "1"},     {"0,5", "0,5"},     {"00", "00"},     {"1,5e+10", "1,5e+10"},
        {"12ä", "12"},      {"1.5,3", "1.5"}, {"1,5.3", "1,5"},   {".5", ""},       {"1e5-", "1e5"},
        {"1e53", "1e53"},   {"1e.5", "1e"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(bereinige_zahltext(f.text), f.erwartet);
    }
}

} // namespace
