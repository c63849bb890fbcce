/*
 * Checks how the history log is created, extended, updated, shortened and read back, mostly by
 * comparing the whole file byte for byte. Expected contents come either from literal text or from
 * a small writer that renders a list of entries with their numbers taken from the position in the
 * list. For adding an entry there is a second yardstick: the same work done in single reads and
 * writes on a copy of the file, which must give the same bytes. Reading the whole log at once is
 * held against reading entry by entry in the same way. Tests that lay down no log first count on a
 * working folder without one.
 */
#include "files/verlauf.h"

#include "files/zeilenliste.h"
#include "tests/files/testdateien.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <latch>
#include <thread>

namespace {

// An expected entry, without its number: that follows from where it stands in the list given to
// verlauf_aus. The fields are filled by position, so their order must match the braces in the
// tests.
struct Eintrag
{
    int gruppe;
    std::string name;
    int option;
    std::vector<std::pair<int, std::string>> parameter; // in Dateireihenfolge
};

// Ein Verlauf, wie ihn das Programm schreibt: Abschnitte durch eine Leerzeile getrennt, CR LF, Zeilenende am
// Schluss.
std::string verlauf_aus(const std::vector<Eintrag>& eintraege)
{
    std::string datei;
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        const Eintrag& e = eintraege[i];
        // The empty line goes in front of each section but the first, so the file ends with one CR
        // LF and not with an empty line.
        if (i > 0) datei += "\r\n";
        // Numbering by position lets a list whose oldest entry was dropped render as the
        // renumbered file: the second entry becomes "[1]".
        datei += "[" + std::to_string(i + 1) + "]\r\n";
        for (const auto& [nummer, text] : e.parameter)
            datei += "Parameter" + std::to_string(nummer) + "=" + text + "\r\n";
        // OButton, Name, Gruppe is the reverse of the order in which they are written: a new key
        // goes in directly below its section line and pushes the earlier ones down.
        datei += "OButton=" + std::to_string(e.option) + "\r\nName=" + e.name +
                 "\r\nGruppe=" + std::to_string(e.gruppe) + "\r\n";
    }
    return datei;
}

// A distinct entry that depends on i alone. For i = 7: group 1 + 7 % 6 = 2, name "Formel 7",
// option 1 + 7 % 3 = 2, Parameter2 "7,5" above Parameter1 "7".
Eintrag eintrag_nr(int i)
{
    return {1 + i % 6, "Formel " + std::to_string(i), 1 + i % 3, {{2, std::to_string(i) + ",5"}, {1, "7"}}};
}

// Schritt für Schritt wie beschrieben, jede Teiloperation mit eigenem Lesen und Schreiben.
int lege_an_schrittweise(int gruppe, const std::string& name, int option, const std::string& datei)
{
    int n = 0;
    // Counts upwards until a number is missing, so a gap ends the count: with [1], [2] and [4] n
    // is 2, and the new entry becomes [3].
    while (pruefe_abschnitt(datei, "[" + std::to_string(n + 1) + "]"))
        ++n;
    if (n >= 20) {
        entferne_zeilen_bis(datei, "[2]");
        // Ascending order keeps the names unique: [2] becomes [1] first, which frees "[2]" for the
        // old [3]. Going down from [20], the new "[19]" would stand beside the old one.
        for (int i = 1; i <= 19; ++i)
            ersetze_abschnittszeile(datei, "[" + std::to_string(i + 1) + "]", "[" + std::to_string(i) + "]");
        // Counted again because sections past [20] are not renamed. From a log with [1] to [21],
        // the sections [1] to [19] and [21] remain; the count stops at 19 and the new entry
        // becomes [20], standing behind [21].
        n = 0;
        while (pruefe_abschnitt(datei, "[" + std::to_string(n + 1) + "]"))
            ++n;
    }
    const std::string abschnitt = "[" + std::to_string(++n) + "]";
    // The first write also appends the missing section. Each later one inserts above the key
    // before it, so this order of calls decides the order of the lines in the file.
    schreibe_ini_wert(datei, abschnitt, "Gruppe=" + std::to_string(gruppe));
    schreibe_ini_wert(datei, abschnitt, "Name=" + name);
    schreibe_ini_wert(datei, abschnitt, "OButton=" + std::to_string(option));
    return n;
}

TEST(Verlauf, erster_eintrag_legt_die_datei_an)
{
    const NeuerVerlaufseintrag neu = lege_verlaufseintrag_an(1, "Prozentrechnung", 1, datei_verlauf);
    EXPECT_EQ(neu.verlauf_eintrag, 1);
    // Going back needs an earlier entry, and the first one has none; from the second on it is
    // true.
    EXPECT_FALSE(neu.zurueck_moeglich);
    EXPECT_EQ(inhalt_von("zalv_log.log"), "[1]\r\nOButton=1\r\nName=Prozentrechnung\r\nGruppe=1\r\n");
}

TEST(Verlauf, zweiter_eintrag_folgt_nach_leerzeile)
{
    lege_verlaufseintrag_an(1, "A", 1, datei_verlauf);
    const NeuerVerlaufseintrag neu = lege_verlaufseintrag_an(2, "B", 3, datei_verlauf);
    EXPECT_EQ(neu.verlauf_eintrag, 2);
    EXPECT_TRUE(neu.zurueck_moeglich);
    EXPECT_EQ(inhalt_von("zalv_log.log"), verlauf_aus({{1, "A", 1, {}}, {2, "B", 3, {}}}));
}

TEST(Verlauf, aktualisieren_schreibt_sichtbare_parameter_hoechste_zuerst)
{
    lege_verlaufseintrag_an(2, "Kraft", 1, datei_verlauf);
    // The list starts at Parameter1. An empty text still gets its line ("Parameter2="), unlike
    // std::nullopt below, which leaves whatever the file has.
    ASSERT_TRUE(
        aktualisiere_verlaufseintrag(1, 2, "Kraft", 2, {"1,5", "", "3e4"}, datei_verlauf).gespeichert);
    EXPECT_EQ(
        inhalt_von("zalv_log.log"),
        "[1]\r\nParameter3=3e4\r\nParameter2=\r\nParameter1=1,5\r\nOButton=2\r\nName=Kraft\r\nGruppe=2\r\n");
    // Ein verstecktes Feld behält seine Zeile.
    ASSERT_TRUE(
        aktualisiere_verlaufseintrag(1, 2, "Kraft", 3, {"9", std::nullopt, std::nullopt, "4"}, datei_verlauf)
            .gespeichert);
    // Parameter1 is replaced where it stands, 2 and 3 are passed over, and the new Parameter4 goes
    // in below the section line, which keeps the highest number on top.
    EXPECT_EQ(inhalt_von("zalv_log.log"),
              "[1]\r\nParameter4=4\r\nParameter3=3e4\r\nParameter2=\r\nParameter1=9\r\n"
              "OButton=3\r\nName=Kraft\r\nGruppe=2\r\n");
}

// Number 0 means no entry at all and is refused without creating the file. A positive number that
// the file doesn't have is treated differently: it begins a new entry, as the next test shows.
TEST(Verlauf, aktualisieren_ohne_gueltigen_eintrag_schreibt_nichts)
{
    EXPECT_FALSE(aktualisiere_verlaufseintrag(0, 1, "A", 1, {"1"}, datei_verlauf).gespeichert);
    EXPECT_FALSE(std::filesystem::exists("zalv_log.log"));
}

// The entry being recorded is not "[n]" of the file (the folder was replaced, another window rewrote the
// file): the update begins a whole entry at the end, never a fragment without name and group.
TEST(Verlauf, aktualisieren_eines_fremden_eintrags_beginnt_einen_ganzen)
{
    const struct
    {
        const char* name;
        const char* vorher; // zalv_log.log before the update; nullptr: none
        int eintrag;        // the number that is recorded
        std::vector<Eintrag> danach;
    } faelle[] = {
        {"keine_datei", nullptr, 3, {{2, "Kraft", 4, {{1, "1,5"}}}}},
        {"kuerzere_datei",
         "[1]\r\nOButton=1\r\nName=A\r\nGruppe=1\r\n",
         3,
         {{1, "A", 1, {}}, {2, "Kraft", 4, {{1, "1,5"}}}}},
        {"andere_formel_unter_der_nummer",
         "[1]\r\nOButton=1\r\nName=A\r\nGruppe=1\r\n\r\n[2]\r\nOButton=1\r\nName=B\r\nGruppe=2\r\n",
         2,
         {{1, "A", 1, {}}, {2, "B", 1, {}}, {2, "Kraft", 4, {{1, "1,5"}}}}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The cases share one folder, and "keine_datei" must really start without a log.
        std::filesystem::remove("zalv_log.log");
        if (fall.vorher) lege_datei_an("zalv_log.log", fall.vorher);
        const AktualisierterVerlaufseintrag neu =
            aktualisiere_verlaufseintrag(fall.eintrag, 2, "Kraft", 4, {"1,5"}, datei_verlauf);
        EXPECT_TRUE(neu.gespeichert);
        // The entry goes to the end under the next free number, not the one asked for: recording 3
        // in a log with one entry gives 2. The caller has to go on with the returned number, or
        // the next update would begin yet another entry.
        EXPECT_EQ(neu.verlauf_eintrag, static_cast<int>(fall.danach.size()));
        // In the last case [2] exists and even has the same group 2; the differing name alone (B,
        // not Kraft) makes it a foreign entry that must stay untouched.
        EXPECT_EQ(inhalt_von("zalv_log.log"), verlauf_aus(fall.danach));
        // The next update writes into that entry.
        EXPECT_EQ(aktualisiere_verlaufseintrag(neu.verlauf_eintrag, 2, "Kraft", 4, {"2"}, datei_verlauf)
                      .verlauf_eintrag,
                  neu.verlauf_eintrag);
        EXPECT_EQ(lese_verlaufseintrag(neu.verlauf_eintrag, datei_verlauf).parameter[0], "2");
    }
}

TEST(Verlauf, zeilenumbruch_und_umlaute_im_parameter)
{
    lege_verlaufseintrag_an(6, "Dachneigung – Sparren", 1, datei_verlauf);
    aktualisiere_verlaufseintrag(1, 6, "Dachneigung – Sparren", 1, {"1,0\r\n[2]", "µ"}, datei_verlauf);
    // The line break inside the value is dropped, giving "1,0[2]"; kept, it would put "[2]" on a
    // line of its own and so start a second section. The text is stored as Windows-1252: µ is the
    // byte B5, the dash 96.
    EXPECT_EQ(inhalt_von("zalv_log.log"), "[1]\r\nParameter2=\xB5\r\nParameter1=1,0[2]\r\nOButton=1\r\nName="
                                          "Dachneigung \x96 Sparren\r\nGruppe=6\r\n");
    EXPECT_EQ(zaehle_verlaufseintraege(datei_verlauf), 1);
    const Verlaufseintrag e = lese_verlaufseintrag(1, datei_verlauf);
    EXPECT_EQ(e.name, "Dachneigung – Sparren");
    EXPECT_EQ(e.parameter[0], "1,0[2]");
    EXPECT_EQ(e.parameter[1], "µ");
}

TEST(Verlauf, zwanzig_eintraege_dann_faellt_der_aelteste)
{
    std::vector<Eintrag> alle;
    for (int i = 1; i <= 21; ++i) {
        const Eintrag e = eintrag_nr(i);
        const NeuerVerlaufseintrag neu = lege_verlaufseintrag_an(e.gruppe, e.name, 1, datei_verlauf);
        // The number grows up to 20 and then stays there: entry 21 pushes out the oldest and is
        // [20] again.
        EXPECT_EQ(neu.verlauf_eintrag, std::min(i, 20));
        EXPECT_EQ(neu.zurueck_moeglich, i > 1);
        // The entry was created with option 1, so the update has to bring in the real option too.
        // Its parameters are passed as 1, then 2, while eintrag_nr lists them in file order, 2
        // before 1.
        aktualisiere_verlaufseintrag(neu.verlauf_eintrag, e.gruppe, e.name, e.option,
                                     {"7", std::to_string(i) + ",5"}, datei_verlauf);
        alle.push_back(e);
        // Index of the oldest entry still in the log: after 21 entries it is 21 - 20 = 1, so
        // entries 2 to 21 are expected, numbered [1] to [20].
        const std::size_t von = alle.size() > 20 ? alle.size() - 20 : 0;
        ASSERT_EQ(inhalt_von("zalv_log.log"),
                  verlauf_aus({alle.begin() + static_cast<long>(von), alle.end()}))
            << "nach Eintrag " << i;
    }
    EXPECT_EQ(zaehle_verlaufseintraege(datei_verlauf), 20);
    EXPECT_EQ(lese_verlaufseintrag(1, datei_verlauf).name, "Formel 2");
    EXPECT_EQ(lese_verlaufseintrag(20, datei_verlauf).name, "Formel 21");
    EXPECT_EQ(zaehle_dateien(), 1);
}

// Die Sammeloperation muss byte-genau das ergeben, was die einzelnen Lese- und Schreibschritte ergäben, auch
// auf einem beschädigten Verlauf.
TEST(Verlauf, neuer_eintrag_gleicht_den_einzelschritten)
{
    std::string voll = verlauf_aus([] {
        std::vector<Eintrag> v;
        for (int i = 1; i <= 20; ++i)
            v.push_back(eintrag_nr(i));
        return v;
    }());
    // The starts cover both sides of the limit: no valid section, a gap, exactly 20 entries and
    // 21. They also vary what the line handling meets, such as LF endings, a missing last line end
    // or an empty first line.
    const std::vector<std::string> anfaenge = {
        "",
        voll,
        voll.substr(0, voll.size() - 2),               // ohne letztes Zeilenende
        "\r\n" + voll,                                 // Leerzeile am Anfang
        "[1]\nName=a\n\n[2]\nName=b\n\n[4]\nName=d\n", // Lücke, nur LF
        "[1]\r\n[2]\r\n[3]\r\n",                       // ohne Leerzeilen
        "[",
        voll + "\r\n[21]\r\nName=x\r\n",
    };
    for (const std::string& anfang : anfaenge) {
        // Both files start from the same bytes; one gets the single steps, the other the combined
        // operation, so any difference at the end comes from the operation.
        lege_datei_an("schritte.log", anfang);
        lege_datei_an("zalv_log.log", anfang);
        const int erwartet = lege_an_schrittweise(3, "Molare Masse", 2, "schritte.log");
        EXPECT_EQ(lege_verlaufseintrag_an(3, "Molare Masse", 2, datei_verlauf).verlauf_eintrag, erwartet);
        EXPECT_EQ(inhalt_von("zalv_log.log"), inhalt_von("schritte.log")) << testing::PrintToString(anfang);
    }
}

TEST(Verlauf, beschaedigter_verlauf_zaehlt_bis_zur_luecke)
{
    lege_datei_an("zalv_log.log", "[1]\r\nName=a\r\n\r\n[2]\r\nName=b\r\n\r\n[4]\r\nName=d\r\n");
    EXPECT_EQ(zaehle_verlaufseintraege(datei_verlauf), 2);
    EXPECT_EQ(lege_verlaufseintrag_an(1, "c", 1, datei_verlauf).verlauf_eintrag, 3);
    EXPECT_EQ(inhalt_von("zalv_log.log"), "[1]\r\nName=a\r\n\r\n[2]\r\nName=b\r\n\r\n[4]\r\nName=d\r\n\r\n"
                                          "[3]\r\nOButton=1\r\nName=c\r\nGruppe=1\r\n");
    // The new [3] stands behind [4] in the file, yet it closes the gap: sections are looked up by
    // number, not by position, so the count jumps from 2 to 4.
    EXPECT_EQ(zaehle_verlaufseintraege(datei_verlauf), 4);
}

TEST(Verlauf, alle_eintraege_in_einem_lesen_wie_einzeln)
{
    // Damaged logs: gaps, repeated and odd section lines, sections without the empty line between them (a
    // key is then looked for on into the next section), values with "=".
    struct Fall
    {
        std::string datei;
        int anzahl;
    };
    // A section line counts only in its exact form: "[01]", "[+1]" and "[1]" with a space before
    // or behind it give 0. Order doesn't matter ([3], [2], [1] gives 3), and a repeated [1] counts
    // once.
    const Fall faelle[] = {
        {"", 0},
        {"[2]\r\nName=b\r\n", 0},
        {"[1]\r\nName=a\r\nGruppe=2\r\n\r\n[2]\r\nName=b\r\n\r\n[4]\r\nName=d\r\n", 2},
        {"[3]\nName=c\n[2]\nOButton=5\n[1]\nName=a\nParameter7=x=y\n", 3},
        {"[1]\r\nName=erster\r\n\r\n[1]\r\nName=zweiter\r\n\r\n[2]\r\nGruppe=3\r\n", 2},
        {"[01]\r\nName=a\r\n[+1]\r\n [1]\r\n[1] \r\n", 0},
        {"[1]\r\nName=a\r\n\r\nGruppe=4\r\n[2]\r\nName\r\nName=b\r\nName=c\r\n", 2},
        {"[1]\r\nOButton=99999999999999\r\nGruppe=-7\r\nName=\xe4\xfc\r\n[99999999999]\r\n", 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(f.datei));
        lege_datei_an("zalv_log.log", f.datei);
        ASSERT_EQ(zaehle_verlaufseintraege(datei_verlauf), f.anzahl);
        const std::vector<Verlaufseintrag> alle = lese_verlauf(datei_verlauf);
        ASSERT_EQ(static_cast<int>(alle.size()), f.anzahl);
        for (int n = 1; n <= f.anzahl; ++n) {
            // The single read is the yardstick here. For odd input, such as an option too large
            // for an int, the test asks only that both ways of reading agree, not for a certain
            // value.
            const Verlaufseintrag einzeln = lese_verlaufseintrag(n, datei_verlauf);
            const Verlaufseintrag& e = alle[static_cast<std::size_t>(n - 1)];
            EXPECT_EQ(e.gruppe, einzeln.gruppe) << n;
            EXPECT_EQ(e.name, einzeln.name) << n;
            EXPECT_EQ(e.option, einzeln.option) << n;
            EXPECT_EQ(e.parameter, einzeln.parameter) << n;
        }
    }
}

// Two windows save their history at the same time (two threads, each with a descriptor of its own for the
// lock, as two processes have): every entry and every update of both lands in the file, none is lost to the
// other's rewrite.
TEST(Verlauf, zwei_fenster_zugleich_verlieren_keinen_eintrag)
{
    // Half the maximum each, so both windows together just fill the log. With more, the oldest
    // entries would fall out by design and the expected list would no longer hold.
    constexpr int je_fenster = verlauf_hoechstzahl / 2;
    std::vector<std::string> erwartet;
    for (const char fenster : {'A', 'B'})
        for (int i = 0; i < je_fenster; ++i)
            erwartet.push_back(fenster + std::to_string(i) + " " + std::to_string(i) + ",5");
    // How the two windows' entries interleave differs from run to run, so both lists are sorted
    // and only their contents are compared.
    std::sort(erwartet.begin(), erwartet.end());
    // A lost write shows only under certain timings, hence many rounds, each from an empty log and
    // with the latch releasing both threads together.
    for (int runde = 0; runde < 40; ++runde) {
        SCOPED_TRACE("Runde " + std::to_string(runde));
        std::filesystem::remove(datei_verlauf);
        std::latch start(2);
        const auto speichere = [&](char fenster) {
            start.arrive_and_wait();
            for (int i = 0; i < je_fenster; ++i) {
                const std::string name = fenster + std::to_string(i);
                const int n = lege_verlaufseintrag_an(1, name, 1, datei_verlauf).verlauf_eintrag;
                // Between the two calls the other window may add entries, but n still names this
                // one: numbers shift only when a full log drops its oldest entry, which cannot
                // happen with this many.
                aktualisiere_verlaufseintrag(n, 1, name, 1, {std::to_string(i) + ",5"}, datei_verlauf);
            }
        };
        std::thread a(speichere, 'A'), b(speichere, 'B');
        a.join();
        b.join();
        std::vector<std::string> gespeichert;
        for (const Verlaufseintrag& e : lese_verlauf(datei_verlauf))
            gespeichert.push_back(e.name + " " + e.parameter[0]);
        std::sort(gespeichert.begin(), gespeichert.end());
        ASSERT_EQ(gespeichert, erwartet);
    }
}

// Shortening cuts everything before "[2]". Without that section there is nothing to cut to, so it
// reports false and the bytes stay as they were.
TEST(Verlauf, kuerzen_ohne_zweiten_eintrag_laesst_die_datei)
{
    const std::string inhalt = "[1]\r\nName=a\r\n";
    lege_datei_an("zalv_log.log", inhalt);
    EXPECT_FALSE(kuerze_verlauf(datei_verlauf));
    EXPECT_EQ(inhalt_von("zalv_log.log"), inhalt);
}

TEST(Verlauf, windows_verlauf_wird_gelesen)
{
    // The bytes are Windows-1252: E4 is ä, 80 is €. The literal is split after \xE4 because the
    // following "c" would otherwise be read as another hex digit of the escape.
    lege_datei_an("zalv_log.log", "[1]\r\nParameter2=2,5\r\nParameter1=10\r\nOButton=3\r\nName=Gew\xE4"
                                  "chshaus "
                                  "\x80\r\nGruppe=5\r\n");
    const Verlaufseintrag e = lese_verlaufseintrag(1, datei_verlauf);
    EXPECT_EQ(e.gruppe, 5);
    EXPECT_EQ(e.name, "Gewächshaus €");
    EXPECT_EQ(e.option, 3);
    EXPECT_EQ(e.parameter[0], "10");
    EXPECT_EQ(e.parameter[1], "2,5");
    // A parameter without a line in the file reads as empty text.
    EXPECT_EQ(e.parameter[2], "");
    EXPECT_TRUE(ist_oeffenbar(e));
}

// The lines that follow "[1]" in the log, and whether the entry read from them may be opened.
struct Oeffenbarfall
{
    std::string eintrag;
    bool oeffenbar;
};

// Prints the text with its line breaks escaped, so that a failing case stays on one line of the
// test's output.
void PrintTo(const Oeffenbarfall& f, std::ostream* os)
{
    *os << testing::PrintToString(f.eintrag);
}

class VerlaufOeffenbar : public testing::TestWithParam<Oeffenbarfall>
{
};

TEST_P(VerlaufOeffenbar, nur_gueltige_gruppe_und_option)
{
    lege_datei_an("zalv_log.log", "[1]\r\n" + GetParam().eintrag);
    EXPECT_EQ(ist_oeffenbar(lese_verlaufseintrag(1, datei_verlauf)), GetParam().oeffenbar);
}

// Valid are groups 1 to 6 and options 1 to 15, tested at and just past the edges; a missing group
// fails as well. 4294967297 is 2^32 + 1 and would become a valid 1 if it wrapped to 32 bits. In
// the last case the empty line right after "[1]" ends the section, so the keys behind it don't
// belong to the entry.
INSTANTIATE_TEST_SUITE_P(Tabelle, VerlaufOeffenbar,
                         testing::Values(Oeffenbarfall{"OButton=1\r\nName=x\r\nGruppe=1\r\n", true},
                                         Oeffenbarfall{"OButton=15\r\nName=x\r\nGruppe=6\r\n", true},
                                         Oeffenbarfall{"OButton=16\r\nName=x\r\nGruppe=1\r\n", false},
                                         Oeffenbarfall{"OButton=0\r\nName=x\r\nGruppe=1\r\n", false},
                                         Oeffenbarfall{"OButton=1\r\nName=x\r\nGruppe=7\r\n", false},
                                         Oeffenbarfall{"OButton=1\r\nName=x\r\nGruppe=0\r\n", false},
                                         Oeffenbarfall{"OButton=1\r\nName=x\r\n", false},
                                         Oeffenbarfall{"OButton=4294967297\r\nGruppe=1\r\n", false},
                                         Oeffenbarfall{"\r\nOButton=1\r\nGruppe=1\r\n", false}));

} // namespace
