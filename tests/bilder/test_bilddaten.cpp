/*
 * Checks how picture data files are split into IDs and formula texts, how an ID selects its
 * library and how IDs are sorted. Tables of small made-up inputs cover the format and its errors.
 * The last tests turn to the data built into the program: it must load without errors, and its
 * list of IDs must be valid, free of duplicates and already in sorted order.
 */
#include "pictures/bilddaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct Dateifall
{
    // Also serves as the test's name suffix, so it has to be unique and may hold only characters
    // that GoogleTest accepts in names.
    const char* name;
    const char* inhalt;
    std::vector<std::pair<std::string, std::string>> zeilen; // kennung, formeltext
    std::vector<std::string> fehler;                         // "zeile: Teil der Meldung"
};

class Bilddatei : public testing::TestWithParam<Dateifall>
{
};

TEST_P(Bilddatei, wirdZerlegt)
{
    const auto& fall = GetParam();
    // The leading :: is needed because the fixture of the same name hides the global type here.
    const ::Bilddatei d = zerlege_bilddatei(fall.inhalt, "mathematik.txt");
    // Reduces the parsed lines to pairs that can be compared with the table in one step, order
    // included.
    std::vector<std::pair<std::string, std::string>> zeilen;
    for (const auto& z : d.zeilen)
        zeilen.emplace_back(z.kennung, z.formeltext);
    EXPECT_EQ(zeilen, fall.zeilen);
    // Has to stop on a mismatch, since the loop reads both lists with the same index.
    ASSERT_EQ(d.fehler.size(), fall.fehler.size());
    for (std::size_t i = 0; i < d.fehler.size(); ++i) {
        const std::string erwartet = fall.fehler[i];
        const std::size_t doppelpunkt = erwartet.find(':');
        EXPECT_EQ(d.fehler[i].zeile, std::stoi(erwartet.substr(0, doppelpunkt)));
        EXPECT_NE(d.fehler[i].meldung.find(erwartet.substr(doppelpunkt + 2)), std::string::npos)
            << d.fehler[i].meldung;
        EXPECT_EQ(d.fehler[i].datei, "mathematik.txt");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Format, Bilddatei,
    testing::Values(
        Dateifall{"leer", "", {}, {}},
        Dateifall{"zeilen",
                  "m_3_1: P = G * p / 100\nm_177_1_2:x = 1\r\n  m_48_bild :  A = 1  \n",
                  {{"m_3_1", "P = G * p / 100"}, {"m_177_1_2", "x = 1"}, {"m_48_bild", "A = 1"}},
                  {}},
        Dateifall{"kommentareUndLeerzeilen",
                  "# Kopf\n\n   # eingerückt\nm_1_1: a = b\n\n",
                  {{"m_1_1", "a = b"}},
                  {}},
        Dateifall{"doppelpunktImText", "m_1_1: a : b = c", {{"m_1_1", "a : b = c"}}, {}},
        Dateifall{"ohneDoppelpunkt", "m_1_1 a = b\nm_1_2: c", {{"m_1_2", "c"}}, {"1: Doppelpunkt"}},
        Dateifall{
            "ungueltigeKennung",
            "x_1_1: a\nm_1: a\nm_a_1: a\nm_1_1_1_1: a\nm_1_foto: a",
            {},
            {"1: ungültige Kennung 'x_1_1'", "2: ungültige", "3: ungültige", "4: ungültige", "5: ungültige"}},
        Dateifall{"falschesFach", "p_2_1: F = m * a", {}, {"1: andere Datei"}},
        Dateifall{"ohneText", "m_1_1:   ", {}, {"1: Formeltext fehlt"}},
        Dateifall{"doppelt", "m_1_1: a\n# x\nm_1_1: b", {{"m_1_1", "a"}}, {"3: zuerst in Zeile 1"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Bibliotheksfall
{
    const char* kennung;
    // 0 stands for an ID that isn't valid.
    int bibliothek;
};

class Bibliothek : public testing::TestWithParam<Bibliotheksfall>
{
};

TEST_P(Bibliothek, folgtDerKennung)
{
    EXPECT_EQ(bestimme_bibliothek(GetParam().kennung), GetParam().bibliothek) << GetParam().kennung;
}

// Pairs such as p_204_1 and p_205_1 sit on either side of a boundary between libraries 1 and 2. A
// third number leads to library 2 even for a low first number, as p_2_1_1 shows, whereas IDs
// starting with e stay in library 3.
INSTANTIATE_TEST_SUITE_P(Kennungen, Bibliothek,
                         testing::Values(Bibliotheksfall{"m_3_1", 1}, Bibliotheksfall{"m_48_bild", 1},
                                         Bibliotheksfall{"m_177_1_2", 2}, Bibliotheksfall{"i_5_1", 1},
                                         Bibliotheksfall{"p_204_1", 1}, Bibliotheksfall{"p_205_1", 2},
                                         Bibliotheksfall{"p_205_bild", 2}, Bibliotheksfall{"c_11_3", 1},
                                         Bibliotheksfall{"c_12_1", 2}, Bibliotheksfall{"b_13_2", 1},
                                         Bibliotheksfall{"b_14_1", 2}, Bibliotheksfall{"e_1_1", 3},
                                         Bibliotheksfall{"e_3_1_2", 3}, Bibliotheksfall{"p_2_1_1", 2},
                                         Bibliotheksfall{"", 0}, Bibliotheksfall{"q_1_1", 0},
                                         Bibliotheksfall{"m_1", 0}, Bibliotheksfall{"m_1_1_", 0},
                                         Bibliotheksfall{"m__1", 0}, Bibliotheksfall{"M_1_1", 0}));

TEST(Bilddaten, eingebundeneDatenSindLesbar)
{
    EXPECT_TRUE(lies_einlesefehler().empty());
    // The function returns an optional, so a missing entry fails this comparison instead of being
    // dereferenced.
    EXPECT_EQ(lies_formeltext("m_3_1"), "P = G * p / 100");
    EXPECT_TRUE(lies_zeichnung("m_48_bild").has_value());
    EXPECT_TRUE(gibt_es_bild("m_48_bild"));
    EXPECT_FALSE(gibt_es_bild("m_9999_1"));
    EXPECT_FALSE(lies_formeltext("m_9999_1").has_value());
}

TEST(Bilddaten, kennungenSindGueltigEindeutigUndSortiert)
{
    const auto alle = liste_bildkennungen();
    // With an empty list the loop and the comparisons below would pass without having checked
    // anything.
    ASSERT_FALSE(alle.empty());
    for (const auto& k : alle) {
        EXPECT_TRUE(pruefe_kennung(k)) << k;
        EXPECT_TRUE(gibt_es_bild(k)) << k;
    }
    // adjacent_find sees only neighbouring duplicates. That is enough together with the next
    // check, because equal IDs stand side by side in a sorted list.
    EXPECT_EQ(std::adjacent_find(alle.begin(), alle.end()), alle.end());
    auto sortiert = alle;
    sortiere_kennungen(sortiert);
    EXPECT_EQ(sortiert, alle);
}

TEST(Bilddaten, sortiertNachFachUndNumerisch)
{
    // The subjects follow the order m, p, c, i, b, e, not the alphabet. Numbers compare by value,
    // so m_3 comes before m_10; m_3_1 precedes its extension m_3_1_2, and bild follows the
    // numbers.
    std::vector<std::string> k = {"e_1_1", "p_1_1",   "m_48_bild", "m_10_1", "m_3_2", "m_48_1",
                                  "m_3_1", "m_3_1_2", "b_2_1",     "c_1_1",  "i_1_1"};
    sortiere_kennungen(k);
    EXPECT_EQ(k, (std::vector<std::string>{"m_3_1", "m_3_1_2", "m_3_2", "m_10_1", "m_48_1", "m_48_bild",
                                           "p_1_1", "c_1_1", "i_1_1", "b_2_1", "e_1_1"}));
}

} // namespace
