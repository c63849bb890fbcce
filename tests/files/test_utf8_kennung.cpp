// "zalv.ini" and "zalv_log.log" as editors on other systems save them: with the UTF-8 mark EF BB BF in
// front of the first line. The mark belongs to the file: the first section is found, and it stays in front.
#include "files/einstellungen.h"
#include "files/verlauf.h"
#include "files/zeilenliste.h"

#include "tests/files/testdateien.h"

#include <gtest/gtest.h>

namespace {

const std::string kennung = "\xEF\xBB\xBF";

TEST(Utf8Kennung, ErsterAbschnittWirdGefunden)
{
    const struct
    {
        const char* name;
        std::string inhalt;
    } faelle[] = {
        {"crlf", "[KOMMA]\r\nergebnis=4\r\nparameter=3\r\n\r\n[SOUND]\r\neffekt=0\r\n"},
        {"lf", "[KOMMA]\nergebnis=4\nparameter=3\n\n[SOUND]\neffekt=0\n"},
        {"ohne_zeilenende", "[KOMMA]\r\nergebnis=4\r\nparameter=3\r\n\r\n[SOUND]\r\neffekt=0"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        lege_datei_an("zalv.ini", kennung + fall.inhalt);
        const Zeilenliste liste = lese_geltende_einstellungen("zalv.ini");
        const Kommastellen k = kommastellen_aus(liste);
        EXPECT_EQ(k.parameter, 3);
        EXPECT_EQ(k.ergebnis, 4);
        EXPECT_EQ(lese_ini_wert("zalv.ini", "[KOMMA]", "ergebnis="), "4");
        EXPECT_TRUE(pruefe_abschnitt("zalv.ini", "[KOMMA]"));
        EXPECT_EQ(soundeinstellung_aus(liste), 0);
    }
}

// Every writing operation keeps the mark in front and changes the lines as it does without it.
TEST(Utf8Kennung, SchreibenBehaeltSieVorn)
{
    const struct
    {
        const char* name;
        std::string vorher;
        bool (*schreibe)();
        std::string nachher;
    } faelle[] = {
        {"wert_ersetzen", "[KOMMA]\r\nergebnis=4\r\n",
         [] { return schreibe_ini_wert("zalv.ini", "[KOMMA]", "ergebnis=6"); }, "[KOMMA]\r\nergebnis=6\r\n"},
        {"wert_einfuegen", "[KOMMA]\r\nergebnis=4\r\n",
         [] { return schreibe_ini_wert("zalv.ini", "[KOMMA]", "parameter=1"); },
         "[KOMMA]\r\nparameter=1\r\nergebnis=4\r\n"},
        {"abschnitt_anhaengen", "[KOMMA]\r\nergebnis=4\r\n",
         [] { return schreibe_ini_wert("zalv.ini", "[SOUND]", "effekt=1"); },
         "[KOMMA]\r\nergebnis=4\r\n\r\n[SOUND]\r\neffekt=1"},
        {"mehrere_werte", "[KOMMA]\r\nergebnis=4\r\n",
         [] {
             Zeilenlistenaenderung aenderung("zalv.ini");
             aenderung.liste.schreibe_wert("[KOMMA]", "parameter=2");
             aenderung.liste.schreibe_wert("[KOMMA]", "ergebnis=5");
             return aenderung.speichere();
         },
         "[KOMMA]\r\nparameter=2\r\nergebnis=5\r\n"},
        {"nur_die_kennung", "", [] { return schreibe_ini_wert("zalv.ini", "[KOMMA]", "ergebnis=3"); },
         "[KOMMA]\r\nergebnis=3"},
        {"abschnittszeile", "[2]\r\nName=x\r\n",
         [] { return ersetze_abschnittszeile("zalv.ini", "[2]", "[1]"); }, "[1]\r\nName=x\r\n"},
        {"fuehrende_zeilen", "[1]\r\nName=a\r\n\r\n[2]\r\nName=b\r\n",
         [] { return entferne_zeilen_bis("zalv.ini", "[2]"); }, "[2]\r\nName=b\r\n"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        lege_datei_an("zalv.ini", kennung + fall.vorher);
        EXPECT_TRUE(fall.schreibe());
        EXPECT_EQ(inhalt_von("zalv.ini"), kennung + fall.nachher);
        // Without the mark the same operation gives the same lines, and no mark.
        lege_datei_an("zalv.ini", fall.vorher);
        EXPECT_TRUE(fall.schreibe());
        EXPECT_EQ(inhalt_von("zalv.ini"), fall.nachher);
    }
}

// The history log shares the format: an entry added to a log with the mark is found, and the log is
// still one list of sections behind the mark.
TEST(Utf8Kennung, VerlaufMitKennung)
{
    lege_datei_an("zalv_log.log", kennung + "[1]\r\nGruppe=2\r\nName=Kraft\r\nOButton=1\r\n");
    ASSERT_EQ(zaehle_verlaufseintraege("zalv_log.log"), 1);
    const NeuerVerlaufseintrag neu = lege_verlaufseintrag_an(1, "Kreis", 2, "zalv_log.log");
    EXPECT_EQ(neu.verlauf_eintrag, 2);
    const std::vector<Verlaufseintrag> eintraege = lese_verlauf("zalv_log.log");
    ASSERT_EQ(eintraege.size(), 2u);
    EXPECT_EQ(eintraege[0].name, "Kraft");
    EXPECT_EQ(eintraege[0].gruppe, 2);
    EXPECT_EQ(eintraege[1].name, "Kreis");
    const std::string inhalt = inhalt_von("zalv_log.log");
    EXPECT_EQ(inhalt.rfind(kennung, 0), 0u);
    EXPECT_EQ(inhalt.find(kennung, 1), std::string::npos);
}

// A mark that only comes to stand at the start of the file when it is written (behind an empty first line,
// which loading drops, or once the lines before it are removed) is the file's mark in the list already: what
// is read before the next load is what that load gives, and a value written is read back.
TEST(Utf8Kennung, KennungAmAnfangDerErstenZeileGehoertZurDatei)
{
    Zeilenliste hinter_leerer_zeile = Zeilenliste::aus_bytes("\r\n" + kennung + "[KOMMA]\r\nergebnis=4\r\n");
    EXPECT_EQ(hinter_leerer_zeile.lese_wert("[KOMMA]", "ergebnis="), "4");
    hinter_leerer_zeile.schreibe_wert("[KOMMA]", "ergebnis=6");
    EXPECT_EQ(hinter_leerer_zeile.lese_wert("[KOMMA]", "ergebnis="), "6");
    EXPECT_EQ(hinter_leerer_zeile.als_bytes(), kennung + "[KOMMA]\r\nergebnis=6\r\n");

    Zeilenliste nach_oben = Zeilenliste::aus_bytes("[1]\r\nName=a\r\n" + kennung + "[2]\r\nName=b\r\n");
    ASSERT_TRUE(
        nach_oben.entferne_zeilen_bis("\u00ef\u00bb\u00bf[2]")); // the mark's bytes read as Windows-1252
    EXPECT_EQ(nach_oben.zeile(1), "[2]");
    EXPECT_EQ(nach_oben.als_bytes(), kennung + "[2]\r\nName=b\r\n");
    EXPECT_EQ(Zeilenliste::aus_bytes(nach_oben.als_bytes()).als_bytes(), nach_oben.als_bytes());
}

} // namespace
