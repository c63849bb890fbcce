#include "files/notizen.h"

#include "tests/files/testdateien.h"
#include "tests/gemeinsam/systemgrenzen.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

TEST(Notizen, ohne_datei_leer)
{
    EXPECT_EQ(lade_notizen_text(), "");
}

TEST(Notizen, leere_notizen_ergeben_rtf)
{
    ASSERT_TRUE(speichere_notizen_text(datei_notizen, ""));
    EXPECT_EQ(inhalt_von("notizen.txt").rfind("{\\rtf1", 0), 0u);
    EXPECT_EQ(lade_notizen_text(), "");
}

TEST(Notizen, text_ueberlebt_speichern_und_laden)
{
    const std::string text = "Einkauf:\n\t- Brötchen {2} für 1,50 €\n\\\\server\\pfad\nπ ≈ 3,14 😀\n";
    ASSERT_TRUE(speichere_notizen_text(datei_notizen, text));
    EXPECT_EQ(lade_notizen_text(), text);
    ASSERT_TRUE(speichere_notizen_text(datei_notizen, "kürzer"));
    EXPECT_EQ(lade_notizen_text(), "kürzer");
    EXPECT_EQ(zaehle_dateien(), 1);
}

TEST(Notizen, windows_rtf_und_klartext_werden_gelesen)
{
    lege_datei_an("notizen.txt",
                  "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fnil\\fcharset0 MS "
                  "Sans Serif;}}\r\n\\viewkind4\\uc1\\pard\\f0\\fs17 Gr\\'fc\\'dfe\\par\r\n}\r\n");
    EXPECT_EQ(lade_notizen_text(), "Grüße\n");
    lege_datei_an("notizen.txt", "Gr\xFC\xDF"
                                 "e\r\naus Windows");
    EXPECT_EQ(lade_notizen_text(), "Grüße\naus Windows");
}

// A plain notes file is UTF-8 when it is valid UTF-8 (as any Linux editor writes it), else Windows-1252.
TEST(Notizen, klartext_in_utf8_oder_windows_1252)
{
    const struct
    {
        std::string bytes, text;
    } faelle[] = {
        {"Einkaufsliste: \xC3\x84pfel, Gr\xC3\xB6\xC3\x9F"
         "e 5 \xE2\x82\xAC\n",
         "Einkaufsliste: Äpfel, Größe 5 €\n"},
        {"\xEF\xBB\xBFmit BOM: \xC3\xA4\r\n", "mit BOM: ä\n"},
        {"\xF0\x9F\x98\x80 \xCE\xB1", "😀 α"},
        {"Gr\xFC\xDF"
         "e \x80",
         "Grüße €"},
        {"fast UTF-8 \xC3\xA4 und \xE4", "fast UTF-8 Ã¤ und ä"}, // one invalid byte: all of it is 1252
        {"\xC0\xAF", "À¯"},                                      // an overlong form is no UTF-8
    };
    for (const auto& f : faelle) {
        lege_datei_an("notizen.txt", f.bytes);
        EXPECT_EQ(lade_notizen_text(), f.text) << f.bytes;
    }
}

TEST(Notizen, ziel_ist_verzeichnis)
{
    std::filesystem::create_directory("notizen.txt");
    EXPECT_FALSE(speichere_notizen_text(datei_notizen, "x"));
    EXPECT_TRUE(std::filesystem::is_directory("notizen.txt"));
    EXPECT_EQ(lade_notizen_text(), "");
    EXPECT_EQ(zaehle_dateien(), 1);
}

// Scheitert das Schreiben mittendrin (hier: Dateigrößengrenze, wie bei voller Platte), bleibt die alte Datei.
TEST(Notizen, misslungenes_speichern_behaelt_die_alte_datei)
{
    ASSERT_TRUE(speichere_notizen_text(datei_notizen, "alte Notiz"));
    const std::string alt = inhalt_von("notizen.txt");

    bool gespeichert = true;
    {
        const Dateigroessengrenze grenze(1024);
        ASSERT_TRUE(grenze.gesetzt());
        gespeichert = speichere_notizen_text(datei_notizen, std::string(100000, 'n'));
    }

    EXPECT_FALSE(gespeichert);
    EXPECT_EQ(inhalt_von("notizen.txt"), alt);
    EXPECT_EQ(lade_notizen_text(), "alte Notiz");
    EXPECT_EQ(zaehle_dateien(), 1);
}

TEST(Notizen, schreibgeschuetztes_verzeichnis_behaelt_die_alte_datei)
{
    if (geteuid() == 0) GTEST_SKIP() << "als root greifen Dateirechte nicht";
    std::filesystem::create_directory("ordner");
    ASSERT_TRUE(speichere_notizen_text("ordner/notizen.txt", "alt"));
    std::filesystem::permissions("ordner",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool gespeichert = speichere_notizen_text("ordner/notizen.txt", "neu");
    std::filesystem::permissions("ordner", std::filesystem::perms::owner_all);
    EXPECT_FALSE(gespeichert);
    EXPECT_EQ(lade_notizen_text("ordner/notizen.txt"), "alt");
}

} // namespace
