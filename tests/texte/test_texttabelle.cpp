/*
 * Pins the exact wording and layout of the program's texts, which come as plain C strings from the
 * Texttabelle namespace and as file names from the global one. The arrays in this unit hold the
 * expected values, and the tests walk them next to the table, comparing contents rather than
 * pointers. Layout is checked in two measures: zeilen_von splits a text into rows, and zeichen_von
 * turns UTF-8 into characters wherever a column or a length counts. The last test gathers the
 * texts in one list and checks every character in it, reusing the arrays for the menu and the
 * fixed values.
 */
#include "files/dateinamen.h"
#include "framework/texte/texttabelle.h"
#include "tests/gemeinsam/zahltext.h"
#include "tests/texte/utf8.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace T = Texttabelle;

namespace {

// Splits at each line feed and keeps empty rows, so the result has one row more than the text has
// line feeds: "a\n\nb" gives "a", "" and "b", and an empty text gives one empty row. The rows are
// views into the text passed in, which must outlive them.
std::vector<std::string_view> zeilen_von(std::string_view text)
{
    std::vector<std::string_view> zeilen;
    for (;;) {
        const auto p = text.find('\n');
        // Without another line feed p is npos, and substr(0, npos) takes all that is left; the
        // last row is therefore stored before the loop returns.
        zeilen.push_back(text.substr(0, p));
        if (p == std::string_view::npos) return zeilen;
        text.remove_prefix(p + 1);
    }
}

// One menu entry taken apart: the test joins word, blanks and shortcut again and expects the
// table's text byte for byte.
struct Menuetext
{
    const char* text;
    std::string_view wort;
    // The count is given per entry because it does not follow from the length of the word:
    // "Programmhilfe" and "Komplettliste" both have 13 letters but take 12 and 15 blanks. A
    // changed word needs its count set anew.
    std::size_t leerzeichen;
    std::string_view kuerzel;
};

const Menuetext menuetexte[] = {
    {T::menue_programmhilfe, "Programmhilfe", 12, "Strg+H"},
    {T::menue_komplettliste, "Komplettliste", 15, "Strg+K"},
    {T::menue_legende, "Legende", 21, "Strg+L"},
    {T::menue_optionen, "Optionen", 20, "Strg+O"},
    {T::menue_rechner, "Rechner", 21, "Strg+R"},
    {T::menue_beenden, "Beenden", 20, "Strg+Q"},
    {T::menue_suchen_mathematik, "Mathematik", 5, "Strg+M"},
    {T::menue_suchen_physik, "Physik", 14, "Strg+P"},
    {T::menue_suchen_chemie, "Chemie", 12, "Strg+E"},
    {T::menue_suchen_informatik, "Informatik", 8, "Strg+I"},
    {T::menue_suchen_biologie, "Biologie", 12, "Strg+B"},
    {T::menue_suchen_beruf, "Beruf", 15, "Strg+F"},
    {T::menue_info, "Info", 14, "Strg+F"},
};

TEST(Texttabelle, MenuetexteRichtenIhrKuerzelMitLeerzeichenAus)
{
    // Both sides are compared by content, since the right one is a std::string. For "Info" the
    // expected text is the word, 14 blanks and then "Strg+F".
    for (const Menuetext& m : menuetexte)
        EXPECT_EQ(m.text, std::string(m.wort) + std::string(m.leerzeichen, ' ') + std::string(m.kuerzel));
}

// Einfügereihenfolge der Legende und die Namen, die sich nicht aus der Bildungsregel ergeben
const std::string_view legendensymbole[] = {
    "mm",     "mm²",  "mm³",   "cm",  "cm²",  "cm³",   "m",     "m²",     "m³",     "°",       "rad",
    "%",      "EUR",  "N",     "N/m", "N/m²", "Nm",    "Ns",    "Nms",    "m/s²",   "m/s",     "kg",
    "kg/mol", "g",    "s",     "1/s", "1/s²", "1/K",   "1/mol", "kg m²",  "kg m³",  "m³/mol",  "Nm²/kg²",
    "J",      "Pa",   "Pas",   "W",   "Ws",   "W/m²",  "W/m K", "W/m² K", "Hz",     "K",       "K/W",
    "J/kg",   "J/m³", "Js",    "A",   "A/m",  "C",     "As",    "C/m²",   "V",      "V/m",     "Vm",
    "As/Vm",  "mol",  "g/mol", "1/H", "H",    "Vs/Am", "Vs",    "Am",     "As/mol", "F",       "T",
    "Wb",     "dpt",  "lx",    "lm",  "cd",   "cd/m²", "Bq",    "Gy",     "Sv",     "J/K mol", "J/kg K",
};

// The symbol is matched against the trimmed field of a legend row, so it carries no blanks at its
// ends, while inner ones as in "kg m³" belong to it.
struct Legendenname
{
    std::string_view symbol;
    std::string_view name;
};

const Legendenname besondere_namen[] = {
    {"mm", "Millimeter"},
    {"cm", "Centimeter"},
    {"cm²", "Quadratcentimeter"},
    {"cm³", "Kubikcentimeter"},
    {"°", "Grad ((rad * 180) : PI)"},
    {"rad", "Radiant (Bogenmaß) ((° * PI) : 180)"},
    {"%", "Prozent"},
    {"EUR", "Euro"},
    {"m/s", "Meter je Sekunde (km/h : 3.6)"},
    {"kg m³", "Kilogrammkubikmeter"},
    {"Nm²/kg²", "Newtonquadratmeter je Quadratkilogramm"},
    {"Pas", "Pascalsekunde"},
    {"W/m K", "Watt je Meterkelvin"},
    {"W/m² K", "Watt je Quadratmeterkelvin"},
    {"C", "Coulomb (1C = 1As)"},
    {"Vm", "Voltmeter"},
    {"As/Vm", "Amperesekunde je Voltmeter"},
    {"H", "Henry (1H = 1Wb/A)"},
    {"Vs/Am", "Voltsekunde je Amperemeter"},
    {"Am", "Amperemeter"},
    {"F", "Farad (1F = 1As/V)"},
    {"T", "Tesla (1T = 1Wb/m²)"},
    {"Wb", "Weber (1Wb = 1Vs)"},
    {"dpt", "Dioptrie"},
    {"lx", "Lux"},
    {"lm", "Lumen"},
    {"cd", "Candela"},
    {"Bq", "Becquerel (1Bq = 1/s)"},
    {"Gy", "Gray (1Gy = 1J/kg)"},
    {"Sv", "Sievert (1Sv = 1J/kg )"},
    {"J/K mol", "Joule je Kelvinmol"},
    {"J/kg K", "Joule je Kilogrammkelvin"},
};

// Cuts the symbol out of a legend row. In " mm      = Millimeter" the "= " is found at byte 9, so
// the 8 bytes from position 1 are taken and the six blanks behind "mm" are dropped. The row must
// not be empty, as substr throws when it starts past the end.
std::string_view symbol_der_zeile(std::string_view zeile)
{
    // The first "= " is the one that separates symbol and name, so a further one inside a name, as
    // in "Coulomb (1C = 1As)", does no harm. The offset counts bytes, which fits here because
    // substr counts bytes too.
    std::string_view feld = zeile.substr(1, zeile.find("= ") - 1);
    // Only trailing blanks go; "W/m² K" keeps the one in its middle.
    while (!feld.empty() && feld.back() == ' ')
        feld.remove_suffix(1);
    return feld;
}

TEST(Texttabelle, LegendenzeilenStehenMitDemGleichheitszeichenInSpalteZehn)
{
    // The loop reads legendensymbole with the index of the table, so a different length has to end
    // the test before the first access.
    ASSERT_EQ(T::legende.size(), std::size(legendensymbole));
    std::size_t laengste = 0;
    for (std::size_t i = 0; i < T::legende.size(); ++i) {
        const std::string_view zeile = T::legende[i];
        SCOPED_TRACE(zeile);
        // Columns are counted in characters: the "²" in "mm²" takes two bytes in UTF-8 and would
        // push the equals sign one byte further than in the row for "mm".
        const auto z = zeichen_von(zeile);
        // Index 11 is read below, so a row needs at least 12 characters.
        ASSERT_GT(z.size(), 11u);
        // Exactly one blank stands in front of the symbol, and further down exactly one between
        // the equals sign and the name.
        EXPECT_EQ(z[0], U' ');
        EXPECT_NE(z[1], U' ');
        EXPECT_EQ(z[9], U'=');
        EXPECT_EQ(z[10], U' ');
        EXPECT_NE(z[11], U' ');
        // Comparing by position fixes the order of the rows as well as their symbols.
        EXPECT_EQ(symbol_der_zeile(zeile), legendensymbole[i]);
        laengste = std::max(laengste, z.size());
    }
    // The longest row is pinned in characters, so a longer or shorter one that changes this
    // maximum shows up here.
    EXPECT_EQ(laengste, 49u);
    EXPECT_EQ(std::string_view(T::legende[0]), " mm      = Millimeter");
    // Index 22 is the first entry of the third row of legendensymbole, as each of the two rows
    // above it holds 11 symbols.
    EXPECT_EQ(std::string_view(T::legende[22]), " kg/mol  = Kilogramm je Mol");
}

TEST(Texttabelle, LegendeNenntDieBesonderenEinheitennamen)
{
    for (const Legendenname& b : besondere_namen) {
        SCOPED_TRACE(b.symbol);
        // The name is only compared when a row matches. Without the count a symbol missing from
        // the table would pass unnoticed, and one that stands there twice would too.
        int treffer = 0;
        for (std::string_view zeile : T::legende)
            if (symbol_der_zeile(zeile) == b.symbol) {
                ++treffer;
                // Skips the two bytes of "= " and compares the rest of the row exactly, blanks and
                // brackets included.
                EXPECT_EQ(zeile.substr(zeile.find("= ") + 2), b.name);
            }
        EXPECT_EQ(treffer, 1);
    }
}

TEST(Texttabelle, EinheitenWerdenAlsKlammerAngehaengt)
{
    // The set compares contents, so a unit that appears more than once in the table counts once
    // towards the 89.
    std::set<std::string_view> verschieden;
    for (std::string_view e : T::einheiten) {
        SCOPED_TRACE(e);
        verschieden.insert(e);
        EXPECT_TRUE(e.starts_with(" ( "));
        // One unit is written without the blank before its closing bracket and is let through by
        // its full text, so that no other can deviate in the same way.
        EXPECT_TRUE(e.ends_with(" )") || e == " ( m/ s²)");
        // The opening " ( " has three bytes and the closing " )" two. The text " ( )" would pass
        // both checks above because they may share its middle blank; requiring more than five
        // bytes rules it out, while " ( N )" with six passes.
        EXPECT_GT(e.size(), 5u);
    }
    EXPECT_EQ(verschieden.size(), 89u);
    EXPECT_EQ(std::string_view(T::einheit_meter_je_quadratsekunde), " ( m/ s²)");
    // Shows how a unit is used: it brings its own leading blank, so it is appended to a label
    // without a separator.
    EXPECT_EQ(std::string("F - Kraft") + T::einheit_newton, "F - Kraft ( N )");
}

TEST(Texttabelle, HinweiseSetzenZweiLeerzeichenHinterDenDoppelpunkt)
{
    std::set<std::string_view> verschieden;
    for (std::string_view h : T::hinweise) {
        verschieden.insert(h);
        EXPECT_TRUE(h.starts_with("Es gilt:  ")) << h;
        // "Es gilt:  " is 10 bytes long, so index 10 is the first character behind the two blanks
        // and exists only in longer hints. The bare hint ends there and is left out of the check
        // for a third blank.
        if (h.size() > 10) {
            EXPECT_NE(h[10], ' ') << h;
        }
    }
    EXPECT_EQ(verschieden.size(), 8u);
    EXPECT_EQ(std::string_view(T::hinweis_es_gilt), "Es gilt:  ");
}

TEST(Texttabelle, OptionsbeschriftungHatGenauEinLeerzeichenVorDemSymbol)
{
    // The blank must come from text_nach itself, as nothing is put between it and the symbol.
    EXPECT_EQ(std::string(T::text_nach) + "K", "nach K");
    EXPECT_EQ(std::string(T::text_ergebnis) + T::text_rund, "Ergebnis rund");
}

// A constant as the user reads it and the number that must come out when that text is parsed.
struct FesterWert
{
    const char* text;
    double wert;
};

const FesterWert feste_werte[] = {
    {T::wert_pi, 3.141592653589},         {T::wert_magnetische_feldkonstante, 0.000001256637},
    {T::wert_faraday_konstante, 96485.3}, {T::wert_lichtgeschwindigkeit, 299792458.0},
    {T::wert_forstfaktor, 4.03},
};

TEST(Texttabelle, FesteWerteSchreibenEinDezimalkomma)
{
    for (const FesterWert& f : feste_werte) {
        const std::string text = f.text;
        // No point may appear at all, neither as decimal sign nor between groups of digits.
        EXPECT_EQ(text.find('.'), std::string::npos) << text;
        const auto wert = lies_feldwert(text);
        // The result is dereferenced in the next step, so a text that cannot be read has to stop
        // the test here; the values after it then go unchecked.
        ASSERT_TRUE(wert) << text;
        // Compares with a tolerance of a few units in the last place, not with a rounded number of
        // digits.
        EXPECT_DOUBLE_EQ(*wert, f.wert) << text;
    }
}

TEST(Texttabelle, DateinamenDerDreiDateien)
{
    EXPECT_EQ(std::string_view(::datei_einstellungen), "zalv.ini");
    EXPECT_EQ(std::string_view(::datei_notizen), "notizen.txt");
    EXPECT_EQ(std::string_view(::datei_verlauf), "zalv_log.log");
}

TEST(Texttabelle, FachnamenBildenSuchtitelUndSuchmeldung)
{
    // Titles and subject names are paired by index, so an entry added to or moved in one array
    // needs the same change in the other.
    for (std::size_t i = 0; i < T::fachnamen.size(); ++i) {
        EXPECT_EQ(T::suchtitel[i], std::string("Suchen - ") + T::fachnamen[i]);
    }
    // The three parts are joined as they are, so the blanks around the subject must be part of the
    // beginning and the end of the message.
    EXPECT_EQ(std::string(T::meldung_durchsucht_anfang) + T::fach_physik + T::meldung_durchsucht_ende,
              "Die Listbox Physik wurde vollständig durchsucht !");
}

TEST(Texttabelle, BildschirmmeldungStehtAufZweiZeilen)
{
    const auto zeilen = zeilen_von(T::meldung_bildschirm);
    // Both rows are indexed below, so another number of rows ends the test.
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0], "Bildschirmauflösung");
    EXPECT_EQ(zeilen[1], "minimal 1024 x 768");
}

TEST(Texttabelle, FenstertitelTraegtVersionUndLeitspruch)
{
    const std::string_view titel = T::titel_hauptfenster;
    EXPECT_TRUE(titel.starts_with("Zalvano 1.0 - "));
    // The prefix alone would satisfy the check above; the title must go on behind it.
    EXPECT_GT(titel.size(), std::string_view("Zalvano 1.0 - ").size());
}

TEST(Texttabelle, HilfetextHatSeineAbsaetzeUndUeberschriften)
{
    const std::string_view text = T::hilfe_text;
    // zeilen_von splits at line feeds only. A carriage return would stay at the end of a row, and
    // the rows expected to be empty would not be.
    EXPECT_EQ(text.find('\r'), std::string_view::npos);
    const auto zeilen = zeilen_von(text);
    ASSERT_EQ(zeilen.size(), 9u); // hinter "BEDIENUNG": Zeilen 2 bis 10 des Fensters
    EXPECT_EQ(zeilen[3], "");
    EXPECT_EQ(zeilen[4], "OPTIONEN");
    EXPECT_EQ(zeilen[6], "");
    EXPECT_EQ(zeilen[7], "SUCHFUNKTION");
    // The paragraphs are the rows that are neither empty nor a heading. Each is a single long row
    // without line feeds inside, so breaking one by hand would shift the indices above.
    for (std::size_t i : {0u, 1u, 2u, 5u, 8u})
        EXPECT_GT(zeilen[i].size(), 80u) << i;
    for (std::string_view wendung :
         {"Doppelklick links oder Leertaste", "grünes Häkchen", "'blättern'", "'Weitersuchen-Taste'"})
        EXPECT_NE(text.find(wendung), std::string_view::npos) << wendung;
    // Allows 1400 to 2600 characters, counted after decoding so that umlauts count once.
    EXPECT_NEAR(static_cast<double>(zeichenzahl(text)), 2000.0, 600.0);
    EXPECT_EQ(std::string_view(T::hilfe_ueberschrift), "BEDIENUNG");
}

TEST(Texttabelle, AnschriftHatSechsEingerueckteZeilen)
{
    const auto zeilen = zeilen_von(T::info_anschrift);
    ASSERT_EQ(zeilen.size(), 6u);
    for (std::string_view z : zeilen) {
        // z[1] is read below, so a row needs at least two bytes; an empty row in the address fails
        // here too.
        ASSERT_GT(z.size(), 1u);
        EXPECT_EQ(z[0], ' ') << z;
        EXPECT_NE(z[1], ' ') << z;
    }
}

TEST(Texttabelle, AlleTexteSindInWindows1252Darstellbar)
{
    // The list is kept by hand: a single text added to the table is only checked once it is
    // entered here. The arrays of the table are appended as a whole further down and need no entry
    // of their own.
    std::vector<const char*> texte = {T::titel_hauptfenster,
                                      T::meldung_kein_browser,
                                      T::meldung_kein_rechner,
                                      T::titel_fehler,
                                      T::meldung_bildschirm,
                                      T::meldung_durchsucht_anfang,
                                      T::meldung_durchsucht_ende,
                                      T::text_fachgebiete,
                                      T::text_formel,
                                      T::text_parametereingabe,
                                      T::text_ergebnis,
                                      T::text_formel_umstellen,
                                      T::text_vorzeichenwechsel,
                                      T::knopf_verwerfen,
                                      T::knopf_drucken,
                                      T::tipp_fachliste,
                                      T::tipp_parameter,
                                      T::tipp_ergebnis,
                                      T::tipp_verwerfen,
                                      T::tipp_drucken,
                                      T::tipp_notizen,
                                      T::tipp_zurueck,
                                      T::tipp_vor,
                                      T::menue_programm,
                                      T::menue_suchen,
                                      T::menue_impressum,
                                      T::text_nach,
                                      T::option_bild,
                                      T::option_grundformel,
                                      T::option_entspricht,
                                      T::option_nullstelle,
                                      T::text_parameter,
                                      T::text_faktor,
                                      T::text_rund,
                                      T::notiz_nur_nach_umformung,
                                      T::notiz_keine_umformung,
                                      T::notiz_grad_in_bogenmass,
                                      T::notiz_bogenmass_in_grad,
                                      T::notiz_teilwirkungsgrade,
                                      T::notiz_sinussatz,
                                      T::notiz_funktion,
                                      T::bedingung_lichtgeschwindigkeit,
                                      T::zeile_dezimal,
                                      T::zeile_dezimal_16bit,
                                      T::zeile_dezimal_32bit,
                                      T::zeile_hexadezimal_16bit,
                                      T::zeile_hexadezimal_32bit,
                                      T::zeile_binaer_16bit,
                                      T::titel_optionen,
                                      T::optionen_kommastellen,
                                      T::optionen_kommastellen_parameter,
                                      T::optionen_kommastellen_ergebnis,
                                      T::optionen_sound,
                                      T::optionen_effekt,
                                      T::optionen_design,
                                      T::optionen_color,
                                      T::optionen_standard,
                                      T::optionen_sprache,
                                      T::optionen_deutsch,
                                      T::optionen_englisch,
                                      T::knopf_ok,
                                      T::knopf_abbrechen,
                                      T::knopf_schliessen,
                                      T::titel_hilfe,
                                      T::hilfe_ueberschrift,
                                      T::hilfe_text,
                                      T::hilfe_homepage,
                                      T::hilfe_email,
                                      T::titel_info,
                                      T::info_anschrift,
                                      T::titel_legende,
                                      ::datei_einstellungen,
                                      ::datei_notizen,
                                      ::datei_verlauf};
    // Menu texts and fixed values come from the arrays above, so an entry added there is covered
    // here as well.
    for (const Menuetext& m : menuetexte)
        texte.push_back(m.text);
    texte.insert(texte.end(), T::suchtitel.begin(), T::suchtitel.end());
    texte.insert(texte.end(), T::fachnamen.begin(), T::fachnamen.end());
    texte.insert(texte.end(), T::hinweise.begin(), T::hinweise.end());
    texte.insert(texte.end(), T::einheiten.begin(), T::einheiten.end());
    texte.insert(texte.end(), T::legende.begin(), T::legende.end());
    for (const FesterWert& f : feste_werte)
        texte.push_back(f.text);
    // The check is narrower than the code page: the euro sign exists in Windows-1252 but is not
    // among the accepted characters, so a text using it fails until ist_erlaubtes_zeichen is
    // extended. The message prints the whole text, once per rejected character.
    for (const char* t : texte)
        for (char32_t c : zeichen_von(t))
            EXPECT_TRUE(ist_erlaubtes_zeichen(c)) << t;
}

} // namespace
