#include "files/notizen.h"

#include "tests/files/testdateien.h"
#include "tests/gemeinsam/notizentext.h"
#include "tests/gemeinsam/systemgrenzen.h"
#include "tests/gemeinsam/todestest.h"

#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <span>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What the next window loads from the notes file.
std::string lade_neu()
{
    Notizenablage ablage;
    return ablage.lade();
}

TEST(Notizen, ohne_datei_leer)
{
    EXPECT_EQ(lade_neu(), "");
}

TEST(Notizen, leere_notizen_ergeben_rtf)
{
    Notizenablage ablage;
    ablage.lade();
    ASSERT_EQ(ablage.speichere(""), Notizenablage::Ergebnis::gespeichert);
    EXPECT_EQ(inhalt_von("notizen.txt").rfind("{\\rtf1", 0), 0u);
    EXPECT_EQ(lade_neu(), "");
}

TEST(Notizen, text_ueberlebt_speichern_und_laden)
{
    const std::string text = "Einkauf:\n\t- Brötchen {2} für 1,50 €\n\\\\server\\pfad\nπ ≈ 3,14 😀\n";
    Notizenablage ablage;
    ablage.lade();
    ASSERT_EQ(ablage.speichere(text), Notizenablage::Ergebnis::gespeichert);
    EXPECT_EQ(lade_neu(), text);
    ASSERT_EQ(ablage.speichere("kürzer"), Notizenablage::Ergebnis::gespeichert);
    EXPECT_EQ(lade_neu(), "kürzer");
    EXPECT_EQ(zaehle_dateien(), 1);
}

TEST(Notizen, windows_rtf_und_klartext_werden_gelesen)
{
    lege_datei_an("notizen.txt",
                  "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fnil\\fcharset0 MS "
                  "Sans Serif;}}\r\n\\viewkind4\\uc1\\pard\\f0\\fs17 Gr\\'fc\\'dfe\\par\r\n}\r\n");
    EXPECT_EQ(lade_neu(), "Grüße\n");
    lege_datei_an("notizen.txt", "Gr\xFC\xDF"
                                 "e\r\naus Windows");
    EXPECT_EQ(lade_neu(), "Grüße\naus Windows");
}

// A plain notes line is UTF-8 when it is valid UTF-8 (as any Linux editor writes it), else Windows-1252.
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
        // A file edited on both systems: each line keeps what it was written in.
        {"UTF-8: \xC3\xA4\xE2\x82\xAC\r\nWindows: \xE4\x80\nwieder \xC3\xBC\n",
         "UTF-8: ä€\nWindows: ä€\nwieder ü\n"},
        {"\xEF\xBB\xBF\xE4\n\xC3\xA4\n\n\xFC", "ä\nä\n\nü"},
        // A lone CR ends a line as LF does: each line still keeps its own encoding.
        {"UTF-8: \xC3\xA4\rWindows: \xE4\x80\rwieder \xC3\xBC\r", "UTF-8: ä\nWindows: ä€\nwieder ü\n"},
        {"\xC3\xA4\r\r\n\xE4\n\r\xC3\xBC", "ä\n\nä\n\nü"},
    };
    for (const auto& f : faelle) {
        lege_datei_an("notizen.txt", f.bytes);
        EXPECT_EQ(lade_neu(), f.text) << f.bytes;
    }
}

// Loaded, edited and saved, a file of mixed lines keeps every character as it was shown, whichever line ends
// it has.
TEST(Notizen, gemischte_zeilen_ueberleben_eine_bearbeitung)
{
    for (const std::string ende : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(ende));
        lege_datei_an("notizen.txt", "Gr\xC3\xBC\xC3\x9F"
                                     "e aus Linux" +
                                         ende +
                                         "Gr\xFC\xDF"
                                         "e aus Windows \x80\xA0!" +
                                         ende);
        Notizenablage ablage;
        const std::string text = ablage.lade();
        EXPECT_EQ(text, "Grüße aus Linux\nGrüße aus Windows €\u00A0!\n");
        ASSERT_EQ(ablage.speichere(text + "neu"), Notizenablage::Ergebnis::gespeichert);
        EXPECT_EQ(lade_neu(), "Grüße aus Linux\nGrüße aus Windows €\u00A0!\nneu");
    }
}

// A notes file that exists but cannot be read is never written: what is typed goes beside it.
TEST(Notizen, unlesbare_datei_wird_nie_geschrieben)
{
    const struct
    {
        const char* name;
        void (*lege_an)();
        int fehler;
    } faelle[] = {
        {"kein_leserecht",
         [] {
             lege_datei_an("notizen.txt", "alte Notizen");
             std::filesystem::permissions("notizen.txt", std::filesystem::perms::owner_write);
         },
         EACCES},
        {"ein_ausgabefehler", [] { std::filesystem::create_symlink("/proc/self/mem", "notizen.txt"); }, EIO},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const auto& e : std::filesystem::directory_iterator("."))
            std::filesystem::remove_all(e.path());
        f.lege_an();
        lege_datei_an("notizen (2).txt", "ein anderes Fenster");
        const auto art = std::filesystem::symlink_status("notizen.txt").type();
        Notizenablage ablage;
        {
            const OhneRechteUmgehung ohne_root;
            EXPECT_EQ(ablage.lade(), "");
        }
        EXPECT_EQ(ablage.lesefehler(), f.fehler);
        EXPECT_EQ(ablage.erste_freie_nachbardatei(), "notizen (3).txt");
        EXPECT_EQ(ablage.speichere("neu"), Notizenablage::Ergebnis::ausgewichen);
        EXPECT_EQ(ablage.ziel(), "notizen (3).txt");
        EXPECT_EQ(ablage.speichere("neuer"), Notizenablage::Ergebnis::gespeichert);
        EXPECT_EQ(notizentext_von("notizen (3).txt"), "neuer");
        EXPECT_EQ(inhalt_von("notizen (2).txt"), "ein anderes Fenster");
        EXPECT_EQ(std::filesystem::symlink_status("notizen.txt").type(), art);
        if (art == std::filesystem::file_type::regular) {
            EXPECT_EQ(inhalt_von("notizen.txt"), "alte Notizen");
        }
        EXPECT_EQ(zaehle_dateien(), 3);
    }
}

// Two windows that loaded the same notes save at the same instant: both texts are kept, every time.
TEST(Notizen, zwei_prozesse_speichern_zugleich)
{
    for (int runde = 0; runde < 100; ++runde) {
        SCOPED_TRACE(runde);
        for (const auto& e : std::filesystem::directory_iterator("."))
            std::filesystem::remove_all(e.path());
        ASSERT_TRUE(lege_notizen_an(datei_notizen, "gemeinsam"));
        int bereit[2], los[2];
        ASSERT_EQ(::pipe(bereit), 0);
        ASSERT_EQ(::pipe(los), 0);
        pid_t kinder[2];
        for (int i = 0; i < 2; ++i) {
            kinder[i] = ::fork();
            if (kinder[i] == 0) {
                ::close(los[1]);
                Notizenablage ablage;
                ablage.lade();
                char c = 0;
                if (::write(bereit[1], &c, 1) != 1) ::_exit(3);
                if (::read(los[0], &c, 1) != 0) ::_exit(3); // das Schließen gibt beide zugleich frei
                const auto ergebnis = ablage.speichere("Fenster " + std::to_string(i));
                ::_exit(ergebnis == Notizenablage::Ergebnis::misslungen ? 1 : 0);
            }
        }
        ::close(bereit[1]);
        ::close(los[0]);
        char c = 0;
        for (int i = 0; i < 2; ++i)
            ASSERT_EQ(::read(bereit[0], &c, 1), 1);
        ::close(los[1]);
        ::close(bereit[0]);
        for (const pid_t kind : kinder) {
            int status = -1;
            ASSERT_EQ(::waitpid(kind, &status, 0), kind);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
        const std::string a = notizentext_von("notizen.txt"), b = notizentext_von("notizen (2).txt");
        EXPECT_TRUE((a == "Fenster 0" && b == "Fenster 1") || (a == "Fenster 1" && b == "Fenster 0"))
            << a << " / " << b;
        if (testing::Test::HasFailure()) break;
    }
}

// A saver that holds the lock longer than the wait (a slow disk) may be writing the file: it is not
// overwritten, the notes go beside it.
TEST(Notizen, belegte_sperre_zaehlt_als_aenderung)
{
    ASSERT_TRUE(lege_notizen_an(datei_notizen, "gemeinsam"));
    const std::string vorher = inhalt_von("notizen.txt");
    Notizenablage ablage;
    ablage.lade();
    {
        const Verzeichnissperre anderer(datei_notizen);
        EXPECT_EQ(ablage.speichere("dieses Fenster"), Notizenablage::Ergebnis::ausgewichen);
    }
    EXPECT_EQ(inhalt_von("notizen.txt"), vorher);
    EXPECT_EQ(notizentext_von("notizen (2).txt"), "dieses Fenster");
}

// Another program holds the directory lock for long (it is saving there, or hangs): the notes go beside the
// file once, and every later save goes to that same file, never to "notizen (2) (2).txt".
TEST(Notizen, fremde_sperre_weicht_einmal_aus)
{
    ASSERT_TRUE(lege_notizen_an(datei_notizen, "gemeinsam"));
    const std::string vorher = inhalt_von("notizen.txt");
    Notizenablage ablage;
    ablage.lade();
    const FremdeVerzeichnissperre anderer;
    ASSERT_TRUE(anderer.gehalten());
    EXPECT_EQ(ablage.speichere("eins"), Notizenablage::Ergebnis::ausgewichen);
    for (const std::string text : {"zwei", "drei"}) {
        EXPECT_EQ(ablage.speichere(text), Notizenablage::Ergebnis::gespeichert);
        EXPECT_EQ(ablage.ziel(), "notizen (2).txt");
        EXPECT_EQ(notizentext_von("notizen (2).txt"), text);
    }
    EXPECT_EQ(inhalt_von("notizen.txt"), vorher);
    EXPECT_EQ(zaehle_dateien(), 2);
}

// A save moving aside that is killed midway (here by the file-size signal, as by kill -9) leaves no empty
// "notizen (2).txt" that would take the name; what it left goes at the next start.
TEST(Notizen, abgebrochenes_ausweichen_hinterlaesst_keine_leere_datei)
{
    ASSERT_TRUE(lege_notizen_an(datei_notizen, "vom Start"));
    Notizenablage ablage;
    ablage.lade();
    ASSERT_TRUE(lege_notizen_an(datei_notizen, "vom anderen Fenster"));
    bereite_schnellen_todestest_vor();
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit eng{};
            ::getrlimit(RLIMIT_FSIZE, &eng);
            eng.rlim_cur = 4096;
            ::setrlimit(RLIMIT_FSIZE, &eng);
            ablage.speichere(std::string(100000, 'n'));
            ::_exit(0);
        },
        testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status("notizen (2).txt")));
    const std::filesystem::path notizen = datei_notizen;
    EXPECT_EQ(entferne_verwaiste_temporaere_dateien(
                  std::span(&notizen, 1),
                  [](std::string_view name) { return ist_ausweichname(datei_notizen, name); }),
              1);
    EXPECT_EQ(zaehle_dateien(), 1);
    EXPECT_EQ(ablage.erste_freie_nachbardatei(), "notizen (2).txt");
}

TEST(Notizen, ziel_ist_verzeichnis)
{
    std::filesystem::create_directory("notizen.txt");
    Notizenablage ablage;
    EXPECT_EQ(ablage.lade(), "");
    EXPECT_NE(ablage.speichere("x"), Notizenablage::Ergebnis::gespeichert);
    EXPECT_TRUE(std::filesystem::is_directory("notizen.txt"));
    EXPECT_TRUE(std::filesystem::is_empty("notizen.txt"));
    EXPECT_EQ(lade_neu(), "");
}

// Scheitert das Schreiben mittendrin (hier: Dateigrößengrenze, wie bei voller Platte), bleibt die alte Datei.
TEST(Notizen, misslungenes_speichern_behaelt_die_alte_datei)
{
    Notizenablage ablage;
    ablage.lade();
    ASSERT_EQ(ablage.speichere("alte Notiz"), Notizenablage::Ergebnis::gespeichert);
    const std::string alt = inhalt_von("notizen.txt");

    std::optional<Notizenablage::Ergebnis> ergebnis;
    {
        const Dateigroessengrenze grenze(1024);
        ASSERT_TRUE(grenze.gesetzt());
        ergebnis = ablage.speichere(std::string(100000, 'n'));
    }

    EXPECT_EQ(ergebnis, Notizenablage::Ergebnis::misslungen);
    EXPECT_EQ(inhalt_von("notizen.txt"), alt);
    EXPECT_EQ(lade_neu(), "alte Notiz");
    EXPECT_EQ(zaehle_dateien(), 1);
}

TEST(Notizen, schreibgeschuetztes_verzeichnis_behaelt_die_alte_datei)
{
    if (geteuid() == 0) GTEST_SKIP() << "als root greifen Dateirechte nicht";
    std::filesystem::create_directory("ordner");
    Notizenablage ablage("ordner/notizen.txt");
    ablage.lade();
    ASSERT_EQ(ablage.speichere("alt"), Notizenablage::Ergebnis::gespeichert);
    std::filesystem::permissions("ordner",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const Notizenablage::Ergebnis ergebnis = ablage.speichere("neu");
    std::filesystem::permissions("ordner", std::filesystem::perms::owner_all);
    EXPECT_NE(ergebnis, Notizenablage::Ergebnis::gespeichert);
    EXPECT_EQ(notizentext_von("ordner/notizen.txt"), "alt");
}

} // namespace
