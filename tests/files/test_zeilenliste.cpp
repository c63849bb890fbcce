/*
 * Pins down, byte for byte, how the line-based INI and log functions read and rewrite files. Most
 * tests put raw bytes on disk with lege_datei_an, call one function and compare the result with
 * inhalt_von, so line ends, blank lines and encoding all count. The tables hold the rules for
 * finding sections and keys; the tests after them cover batched changes, whole-line operations,
 * the in-memory list and file system cases. Names such as t.ini are reused and directory entries
 * are counted, so every test has to start in an empty working directory.
 */
#include "files/zeilenliste.h"

#include "files/einstellungen.h"

#include "tests/files/testdateien.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Exactly 500 characters, 2 for the key and 498 for the value, so the tables can show that a long
// line is neither cut nor split.
const std::string lange_zeile = "x=" + std::string(498, 'a');
// The length 12 is needed because the literal starts with a NUL byte and would otherwise give an
// empty string. Its first line contains [A] among other bytes and must not count as the section;
// the real [A] follows on a line of its own.
const std::string muell = std::string("\0\xFF\xFE[A]\x01\r\x1A=\x80\n", 12) + "[A]\r\nx=1\r\n";

TEST(Zeilenliste, erste_schreibvorgaenge_einer_neuen_datei)
{
    ASSERT_TRUE(schreibe_ini_wert("zalv.ini", "[KOMMA]", "parameter=2"));
    ASSERT_TRUE(schreibe_ini_wert("zalv.ini", "[KOMMA]", "ergebnis=2"));
    // ergebnis stands above parameter although it was written later, because a new key goes
    // directly under its section line.
    EXPECT_EQ(inhalt_von("zalv.ini"), "[KOMMA]\r\nergebnis=2\r\nparameter=2\r\n");
    ASSERT_TRUE(schreibe_ini_wert("zalv.ini", "[SOUND]", "effekt=1"));
    // A new section is set off by a blank line and ends without a line end. The next save that
    // finds its section adds the missing one, as the step from the first write to the second
    // shows.
    EXPECT_EQ(inhalt_von("zalv.ini"), "[KOMMA]\r\nergebnis=2\r\nparameter=2\r\n\r\n[SOUND]\r\neffekt=1");
}

TEST(Zeilenliste, optionen_ok_auf_leerer_datei_trennt_abschnitte_mit_leerzeile)
{
    {
        // All changes go into the one list in memory and reach the disk only with speichere.
        Zeilenlistenaenderung aenderung("zalv.ini");
        for (const Iniwert& wert : einstellungswerte_von("2", "2", true, true, true))
            aenderung.liste.schreibe_wert(wert.abschnitt, wert.schluesselzeile);
        ASSERT_TRUE(aenderung.speichere());
    }
    EXPECT_EQ(inhalt_von("zalv.ini"),
              "[KOMMA]\r\nergebnis=2\r\nparameter=2\r\n\r\n[SOUND]\r\neffekt=1\r\n\r\n"
              "[COLOR]\r\ncolor=1\r\n\r\n[SPRACHE]\r\ndeutsch=1");
}

// One row of the reading table. The section is given with its brackets and the key with its equals
// sign, as both are compared with the text of the line.
struct Lesefall
{
    // Becomes part of the test's name, so it must be unique and may hold only letters, digits and
    // underscores.
    std::string name;
    std::string inhalt;
    std::string abschnitt;
    std::string schluessel;
    // Expected value in UTF-8, while inhalt holds the raw bytes of the file.
    std::string wert;
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of the struct;
// without it a failure would print the raw bytes of the object.
void PrintTo(const Lesefall& f, std::ostream* os)
{
    *os << f.name;
}

class LeseIniWert : public testing::TestWithParam<Lesefall>
{
};

TEST_P(LeseIniWert, liest_den_wert)
{
    lege_datei_an("t.ini", GetParam().inhalt);
    EXPECT_EQ(lese_ini_wert("t.ini", GetParam().abschnitt, GetParam().schluessel), GetParam().wert);
}

// The search starts below the first matching section line and ends at a blank line, not at the
// next section: in [A], x=1, [B], y=2 the key y is found from [A] with the value 2. Section and
// key must match exactly, including case and blanks. A missing section, a missing key and an empty
// value all read as an empty string. Bytes F6, DF and 80 arrive as ö, ß and €. The literal is
// split after \xDF because the following e would be taken as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, LeseIniWert,
    testing::Values(
        Lesefall{"einfach", "[KOMMA]\r\nparameter=5\r\nergebnis=3\r\n", "[KOMMA]", "ergebnis=", "3"},
        Lesefall{"nur_lf", "[KOMMA]\nparameter=5\nergebnis=3", "[KOMMA]", "ergebnis=", "3"},
        Lesefall{"zwei_gleichheitszeichen", "[A]\r\nx=a=b\r\n", "[A]", "x=", "a=b"},
        Lesefall{"endet_am_gleichheitszeichen", "[A]\r\nx=\r\n", "[A]", "x=", ""},
        Lesefall{"abschnitt_fehlt", "[A]\r\nx=1\r\n", "[B]", "x=", ""},
        Lesefall{"schluessel_fehlt", "[A]\r\nx=1\r\n", "[A]", "y=", ""},
        Lesefall{"hinter_leerzeile", "[A]\r\nx=1\r\n\r\ny=2\r\n", "[A]", "y=", ""},
        Lesefall{"ohne_leerzeile_im_naechsten_abschnitt", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n", "[A]", "y=", "2"},
        Lesefall{"gleiche_abschnitte_erster_zaehlt", "[A]\r\nx=1\r\n\r\n[A]\r\nx=2\r\n", "[A]", "x=", "1"},
        Lesefall{"gleiche_abschnitte_zweiter_nicht", "[A]\r\n\r\n[A]\r\nx=2\r\n", "[A]", "x=", ""},
        Lesefall{"gross_klein", "[COLOR]\r\nColor=1\r\n", "[COLOR]", "color=", ""},
        Lesefall{"blank_vor_gleich", "[COLOR]\r\ncolor =1\r\n", "[COLOR]", "color=", ""},
        Lesefall{"abschnitt_mit_blank", "[A] \r\nx=1\r\n", "[A]", "x=", ""},
        Lesefall{"windows_1252",
                 "[1]\r\nName=Gr\xF6\xDF"
                 "e \x80\r\n",
                 "[1]", "Name=", "Größe €"},
        Lesefall{"lange_zeile", "[A]\r\n" + lange_zeile + "\r\n", "[A]", "x=", lange_zeile.substr(2)},
        Lesefall{"einzelnes_cr_im_wert", "[A]\r\nx=1\r2\r\n", "[A]", "x=", "12"},
        Lesefall{"nur_klammer", "[", "[A]", "x=", ""}, Lesefall{"muell_davor", muell, "[A]", "x=", "1"},
        Lesefall{"leere_datei", "", "[A]", "x=", ""}),
    [](const auto& info) { return info.param.name; });

TEST(Zeilenliste, fehlende_datei_liest_leer)
{
    EXPECT_EQ(lese_ini_wert("fehlt.ini", "[A]", "x="), "");
    EXPECT_FALSE(pruefe_abschnitt("fehlt.ini", "[A]"));
    // Reading must not create the file as a side effect.
    EXPECT_FALSE(std::filesystem::exists("fehlt.ini"));
}

TEST(Zeilenliste, verzeichnis_statt_datei_liest_leer)
{
    std::filesystem::create_directory("t.ini");
    EXPECT_EQ(lese_ini_wert("t.ini", "[A]", "x="), "");
    EXPECT_FALSE(schreibe_ini_wert("t.ini", "[A]", "x=1"));
    EXPECT_TRUE(std::filesystem::is_directory("t.ini"));
    // Only the directory itself may remain: a failed write must not leave a temporary file beside
    // it.
    EXPECT_EQ(zaehle_dateien(), 1);
}

// One row of the writing table: zeile is the whole line to set, key and value together, and
// nachher the exact bytes of the complete file afterwards.
struct Schreibfall
{
    std::string name;
    std::string vorher;
    std::string abschnitt;
    std::string zeile;
    std::string nachher;
};

void PrintTo(const Schreibfall& f, std::ostream* os)
{
    *os << f.name;
}

class SchreibeIniWert : public testing::TestWithParam<Schreibfall>
{
};

TEST_P(SchreibeIniWert, ergibt_die_datei)
{
    lege_datei_an("t.ini", GetParam().vorher);
    ASSERT_TRUE(schreibe_ini_wert("t.ini", GetParam().abschnitt, GetParam().zeile));
    EXPECT_EQ(inhalt_von("t.ini"), GetParam().nachher);
}

// A found key is replaced in place; otherwise the line goes directly under the section, even if
// the same key stands behind a blank line. A save turns every line end into CR LF and completes
// the last line, except after a newly appended section. Line breaks inside a value are dropped, so
// a, b and c on three lines become abc. A character outside Windows-1252 becomes one question
// mark, however many UTF-8 bytes it has. The junk grows from 12 to 13 bytes because its bare LF
// gains a CR, while its lone CR stays.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, SchreibeIniWert,
    testing::Values(
        Schreibfall{"ersetzt_an_ort_und_stelle", "[A]\r\nx=1\r\ny=2\r\nz=3\r\n", "[A]", "y=5",
                    "[A]\r\nx=1\r\ny=5\r\nz=3\r\n"},
        Schreibfall{"neuer_schluessel_direkt_hinter_abschnitt", "[A]\r\nx=1\r\n", "[A]", "y=2",
                    "[A]\r\ny=2\r\nx=1\r\n"},
        Schreibfall{"aehnliche_schluessel_bleiben", "[COLOR]\r\ncolorx=1\r\nColor=1\r\ncolor =1\r\n",
                    "[COLOR]", "color=0", "[COLOR]\r\ncolor=0\r\ncolorx=1\r\nColor=1\r\ncolor =1\r\n"},
        Schreibfall{"hinter_leerzeile_nicht_gefunden", "[A]\r\nx=1\r\n\r\ny=2\r\n", "[A]", "y=3",
                    "[A]\r\ny=3\r\nx=1\r\n\r\ny=2\r\n"},
        Schreibfall{"im_folgenden_abschnitt_gefunden", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n", "[A]", "y=9",
                    "[A]\r\nx=1\r\n[B]\r\ny=9\r\n"},
        Schreibfall{"erster_gleicher_abschnitt", "[A]\r\nx=1\r\n\r\n[A]\r\nx=2\r\n", "[A]", "x=5",
                    "[A]\r\nx=5\r\n\r\n[A]\r\nx=2\r\n"},
        Schreibfall{"leere_erste_zeile_entfaellt", "\r\n[A]\r\nx=1\r\n", "[A]", "x=2", "[A]\r\nx=2\r\n"},
        Schreibfall{"nur_lf_wird_cr_lf", "[A]\nx=1\ny=2\n", "[A]", "x=2", "[A]\r\nx=2\r\ny=2\r\n"},
        Schreibfall{"ohne_letztes_zeilenende", "[A]\r\nx=1", "[A]", "x=2", "[A]\r\nx=2\r\n"},
        Schreibfall{"neuer_abschnitt_am_ende", "[A]\r\nx=1\r\n", "[B]", "y=2",
                    "[A]\r\nx=1\r\n\r\n[B]\r\ny=2"},
        Schreibfall{"neuer_abschnitt_ohne_letztes_zeilenende", "[A]\r\nx=1", "[B]", "y=2",
                    "[A]\r\nx=1\r\n\r\n[B]\r\ny=2"},
        Schreibfall{"zeilenumbruch_im_wert_entfernt", "[A]\r\nx=1\r\n", "[A]", "x=a\r\nb\nc\r",
                    "[A]\r\nx=abc\r\n"},
        Schreibfall{"umlaute_in_windows_1252", "", "[1]", "Name=Größe € 5",
                    "[1]\r\nName=Gr\xF6\xDF"
                    "e \x80 5"},
        Schreibfall{"fremde_zeichen_als_fragezeichen", "", "[1]", "Name=α😀", "[1]\r\nName=??"},
        Schreibfall{"leerer_wert", "[A]\r\nx=1\r\n", "[A]", "x=", "[A]\r\nx=\r\n"},
        Schreibfall{"lange_zeile_bleibt_ganz", "[A]\r\n" + lange_zeile + "\r\n", "[A]", "y=1",
                    "[A]\r\ny=1\r\n" + lange_zeile + "\r\n"},
        Schreibfall{"nur_klammer", "[", "[A]", "x=1", "[\r\n\r\n[A]\r\nx=1"},
        Schreibfall{"muell_bleibt_byte_genau", muell, "[A]", "x=2",
                    std::string("\0\xFF\xFE[A]\x01\r\x1A=\x80\r\n", 13) + "[A]\r\nx=2\r\n"}),
    [](const auto& info) { return info.param.name; });

// Mehrere Änderungen mit einem Speichern müssen dieselben Bytes ergeben wie Laden, Ändern, Speichern je
// Änderung: auch bei leerer erster Zeile, fehlendem Zeilenende und neuen Abschnitten.
TEST(Zeilenliste, sammelschreiben_gleicht_einzelschritten)
{
    const std::vector<std::string> anfaenge = {
        "", "\n", "\r\n\r\n[A]\r\nx=1", "[A]\r\nx=1", "[", "[B]\ny=1\n\n\n", muell, "[A]\r\n\r\nx=1\r\n"};
    // The order matters: x in [A] is set to 2 and later to 5, with other sections touched in
    // between. The list also holds a value made only of line breaks, an empty section name and a
    // character that needs converting.
    const std::vector<Iniwert> werte = {{"[A]", "x=2"}, {"[B]", "y=\r\n"}, {"[A]", "z=3"},
                                        {"", "w=4"},    {"[C]", "c=ö"},    {"[A]", "x=5"}};
    for (const std::string& anfang : anfaenge) {
        lege_datei_an("einzeln.ini", anfang);
        lege_datei_an("gesammelt.ini", anfang);
        for (const Iniwert& w : werte)
            schreibe_ini_wert("einzeln.ini", w.abschnitt, w.schluesselzeile);
        Zeilenlistenaenderung gesammelt("gesammelt.ini");
        for (const Iniwert& w : werte)
            gesammelt.liste.schreibe_wert(w.abschnitt, w.schluesselzeile);
        ASSERT_TRUE(gesammelt.speichere());
        // No expected bytes are spelled out; the file written step by step is the reference.
        // PrintToString makes control characters in the starting content readable.
        EXPECT_EQ(inhalt_von("gesammelt.ini"), inhalt_von("einzeln.ini")) << testing::PrintToString(anfang);
    }
}

struct Abschnittsfall
{
    std::string inhalt;
    std::string abschnitt;
    bool vorhanden;
};

void PrintTo(const Abschnittsfall& f, std::ostream* os)
{
    *os << testing::PrintToString(f.inhalt) << " " << f.abschnitt;
}

class PruefeAbschnitt : public testing::TestWithParam<Abschnittsfall>
{
};

TEST_P(PruefeAbschnitt, findet_ganze_zeilen)
{
    lege_datei_an("t.ini", GetParam().inhalt);
    EXPECT_EQ(pruefe_abschnitt("t.ini", GetParam().abschnitt), GetParam().vorhanden);
    // A check must not rewrite: even the bare LF in one of the rows has to survive.
    EXPECT_EQ(inhalt_von("t.ini"), GetParam().inhalt);
}

// Only a whole line counts, so [10] does not contain [1] and a leading blank prevents a match. A
// last line without a line end is still found.
INSTANTIATE_TEST_SUITE_P(Tabelle, PruefeAbschnitt,
                         testing::Values(Abschnittsfall{"[1]\r\nGruppe=1\r\n", "[1]", true},
                                         Abschnittsfall{"[1]\r\nGruppe=1\r\n", "[2]", false},
                                         Abschnittsfall{"[10]\r\n", "[1]", false},
                                         Abschnittsfall{"x\n[1]", "[1]", true},
                                         Abschnittsfall{" [1]\r\n", "[1]", false},
                                         Abschnittsfall{"", "[1]", false}));

TEST(Zeilenliste, ersetze_abschnittszeile_ersetzt_die_erste)
{
    lege_datei_an("t.log", "[2]\r\nx=1\r\n\r\n[2]\r\nx=2");
    ASSERT_TRUE(ersetze_abschnittszeile("t.log", "[2]", "[1]"));
    // Only the first [2] changes, and the rewrite completes the last line with CR LF.
    EXPECT_EQ(inhalt_von("t.log"), "[1]\r\nx=1\r\n\r\n[2]\r\nx=2\r\n");
}

TEST(Zeilenliste, ersetze_abschnittszeile_ohne_abschnitt_schreibt_trotzdem)
{
    lege_datei_an("t.log", "[A]\nx=1");
    ASSERT_TRUE(ersetze_abschnittszeile("t.log", "[B]", "[C]"));
    // Nothing matched, yet the call reports success and the line ends are normalised.
    EXPECT_EQ(inhalt_von("t.log"), "[A]\r\nx=1\r\n");
    ASSERT_TRUE(ersetze_abschnittszeile("neu.log", "[B]", "[C]"));
    EXPECT_EQ(inhalt_von("neu.log"), "");
}

TEST(Zeilenliste, entferne_zeilen_bis_laesst_die_zeile_stehen)
{
    lege_datei_an("t.log", "[1]\r\nx=1\r\n\r\n[2]\r\nx=2\r\n\r\n[3]\r\nx=3\r\n");
    ASSERT_TRUE(entferne_zeilen_bis("t.log", "[2]"));
    // The matching line itself stays and becomes the first one; only what stands above it goes.
    EXPECT_EQ(inhalt_von("t.log"), "[2]\r\nx=2\r\n\r\n[3]\r\nx=3\r\n");
}

TEST(Zeilenliste, entferne_zeilen_bis_ohne_zeile_laesst_die_datei)
{
    // The last line has no line end on purpose: a rewrite would add one, so equal bytes show that
    // the file was left alone.
    const std::string inhalt = "[1]\r\nx=1\r\n\r\n[3]\r\nx=3";
    lege_datei_an("t.log", inhalt);
    EXPECT_FALSE(entferne_zeilen_bis("t.log", "[2]"));
    EXPECT_EQ(inhalt_von("t.log"), inhalt);
    EXPECT_FALSE(entferne_zeilen_bis("fehlt.log", "[2]"));
    EXPECT_FALSE(std::filesystem::exists("fehlt.log"));
}

TEST(Zeilenliste, liste_im_speicher_wie_geladen)
{
    const Zeilenliste liste = Zeilenliste::aus_bytes("\r\n[A]\r\nx=1");
    // Indices start at 0: the blank line is 0, [A] is 1 and x=1 is 2. Reading past the end gives
    // an empty string.
    ASSERT_EQ(liste.anzahl(), 3);
    EXPECT_EQ(liste.zeile(1), "[A]");
    EXPECT_EQ(liste.zeile(3), "");
    EXPECT_EQ(liste.zeile(4), "");
    EXPECT_EQ(liste.zeile(0), "");
    EXPECT_EQ(liste.suche_abschnitt("[A]"), 1);
    // Only the part up to the equals sign is compared, so x=9 finds the line x=1.
    EXPECT_EQ(liste.suche_schluessel("x=9", 1), 2);
    // A result of 0 means nothing was found. Starting from 0 gives 0 too, although x=1 stands at
    // index 2.
    EXPECT_EQ(liste.suche_schluessel("x=", 0), 0);
    EXPECT_EQ(liste.suche_schluessel("x=", 3), 0);
    EXPECT_EQ(Zeilenliste::aus_bytes("").anzahl(), 0);
    EXPECT_EQ(Zeilenliste::aus_bytes("\n").anzahl(), 1);
}

// Cuts after the first occurrence and keeps the character itself; a text without it comes back
// whole.
TEST(Zeilenliste, schneide_nach_zeichen)
{
    EXPECT_EQ(schneide_nach_zeichen("color=1=2", '='), "color=");
    EXPECT_EQ(schneide_nach_zeichen("[KOMMA]", '='), "[KOMMA]");
    EXPECT_EQ(schneide_nach_zeichen("", '='), "");
    EXPECT_EQ(schneide_nach_zeichen("=", '='), "=");
}

TEST(Zeilenliste, speichern_ersetzt_atomar_und_behaelt_die_rechte)
{
    lege_datei_an("t.ini", "[A]\r\nx=1\r\n");
    // Narrow rights are set before the write, so a replacement file made with default rights would
    // show up.
    std::filesystem::permissions("t.ini",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_TRUE(schreibe_ini_wert("t.ini", "[A]", "x=2"));
    EXPECT_EQ(std::filesystem::status("t.ini").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(zaehle_dateien(), 1);
}

// Opening a FIFO for reading blocks until a writer comes, and here none does. A blocking open
// would show as a test that never ends, not as a failed expectation.
TEST(Zeilenliste, fifo_statt_datei_haengt_nicht)
{
    ASSERT_EQ(mkfifo("t.ini", 0600), 0);
    EXPECT_EQ(lese_ini_wert("t.ini", "[A]", "x="), "");
    EXPECT_FALSE(pruefe_abschnitt("t.ini", "[A]"));
}

TEST(Zeilenliste, symbolischer_link_bleibt_erhalten)
{
    lege_datei_an("echt.ini", "[A]\r\nx=1\r\n");
    std::filesystem::create_symlink("echt.ini", "t.ini");
    ASSERT_TRUE(schreibe_ini_wert("t.ini", "[A]", "x=2"));
    // Renaming a new file over the link would turn it into a plain file and leave echt.ini with
    // the old value.
    EXPECT_TRUE(std::filesystem::is_symlink("t.ini"));
    EXPECT_EQ(inhalt_von("echt.ini"), "[A]\r\nx=2\r\n");
    // The link and its target are counted as two entries; a third would be a leftover.
    EXPECT_EQ(zaehle_dateien(), 2);
}

} // namespace
