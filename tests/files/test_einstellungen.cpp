#include "files/einstellungen.h"

#include "tests/files/testdateien.h"

#include "files/hintergrund.h"
#include "files/zeilenliste.h"

#include <climits>
#include <condition_variable>
#include <gtest/gtest.h>
#include <latch>
#include <mutex>
#include <optional>
#include <thread>

namespace {

struct Zahlfall
{
    std::string text;
    int zahl;
};

void PrintTo(const Zahlfall& f, std::ostream* os)
{
    *os << testing::PrintToString(f.text);
}

class LiesGanzzahl : public testing::TestWithParam<Zahlfall>
{
};

TEST_P(LiesGanzzahl, wie_atoi_ohne_ueberlauf)
{
    EXPECT_EQ(lies_ganzzahl(GetParam().text), GetParam().zahl);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, LiesGanzzahl,
    testing::Values(Zahlfall{"", 0}, Zahlfall{"0", 0}, Zahlfall{"7", 7}, Zahlfall{"-3", -3},
                    Zahlfall{"+4", 4}, Zahlfall{"-0", 0}, Zahlfall{"+", 0}, Zahlfall{"-", 0},
                    Zahlfall{"--1", 0}, Zahlfall{"+-1", 0}, Zahlfall{"  3abc", 3},
                    Zahlfall{" \t\n\v\f\r12", 12}, Zahlfall{"1 2", 1}, Zahlfall{"- 1", 0}, Zahlfall{"abc", 0},
                    Zahlfall{"0x10", 0}, Zahlfall{"1e3", 1}, Zahlfall{"3,5", 3}, Zahlfall{"007", 7},
                    Zahlfall{"2147483647", INT_MAX}, Zahlfall{"2147483648", INT_MAX},
                    Zahlfall{"99999999999999999999999", INT_MAX}, Zahlfall{"-2147483648", INT_MIN},
                    Zahlfall{"-2147483649", INT_MIN}, Zahlfall{"-99999999999999999999999", INT_MIN},
                    Zahlfall{"\xC2\xA0"
                             "5",
                             0}));

struct Einstellungsfall
{
    std::string name;
    std::optional<std::string> datei;
    int parameter, ergebnis, sound, farbe;
};

void PrintTo(const Einstellungsfall& f, std::ostream* os)
{
    *os << f.name;
}

class LeseEinstellungen : public testing::TestWithParam<Einstellungsfall>
{
};

TEST_P(LeseEinstellungen, liefert_werte_oder_standard)
{
    const auto& fall = GetParam();
    if (fall.datei) lege_datei_an("zalv.ini", *fall.datei);
    const Zeilenliste liste = lese_geltende_einstellungen(datei_einstellungen);
    const Kommastellen k = kommastellen_aus(liste);
    EXPECT_EQ(k.parameter, fall.parameter);
    EXPECT_EQ(k.ergebnis, fall.ergebnis);
    EXPECT_EQ(soundeinstellung_aus(liste), fall.sound);
    EXPECT_EQ(farbeinstellung_aus(liste), fall.farbe);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, LeseEinstellungen,
    testing::Values(
        Einstellungsfall{"keine_datei", std::nullopt, 2, 2, 1, 1},
        Einstellungsfall{"leere_datei", "", 2, 2, 1, 1},
        Einstellungsfall{
            "wie_nach_ok",
            "[KOMMA]\r\nergebnis=4\r\nparameter=3\r\n\r\n[SOUND]\r\neffekt=0\r\n\r\n[COLOR]\r\ncolor=0"
            "\r\n\r\n[SPRACHE]\r\ndeutsch=1\r\n",
            3, 4, 0, 0},
        Einstellungsfall{"ohne_leerzeilen",
                         "[KOMMA]\nergebnis=4\nparameter=3\n[SOUND]\neffekt=0\n[COLOR]\ncolor=0\n", 3, 4, 0,
                         0},
        Einstellungsfall{"leerer_wert_und_null", "[KOMMA]\r\nparameter=\r\nergebnis=0\r\n", 2, 0, 1, 1},
        Einstellungsfall{"negativ", "[KOMMA]\r\nparameter=-3\r\n", 0, 2, 1, 1},
        Einstellungsfall{"keine_zahl_gibt_null", "[SOUND]\r\neffekt=an\r\n\r\n[COLOR]\r\ncolor= \r\n", 2, 2,
                         0, 0},
        Einstellungsfall{"ungewoehnliche_werte", "[SOUND]\r\neffekt=7\r\n\r\n[COLOR]\r\ncolor=2\r\n", 2, 2, 7,
                         2},
        Einstellungsfall{"text_hinter_ziffern", "[KOMMA]\r\nparameter=  3abc\r\nergebnis=+10\r\n", 3, 10, 1,
                         1},
        Einstellungsfall{"riesig", "[KOMMA]\r\nparameter=99999999999999\r\nergebnis=-99999999999999\r\n", 10,
                         0, 1, 1},
        // Decimals out of 0 to 10 read as the nearest value the options window allows.
        Einstellungsfall{"ergebnis_11", "[KOMMA]\r\nergebnis=11\r\n", 2, 10, 1, 1},
        Einstellungsfall{"ergebnis_999", "[KOMMA]\r\nergebnis=999\r\n", 2, 10, 1, 1},
        Einstellungsfall{"ergebnis_minus_1", "[KOMMA]\r\nergebnis=-1\r\n", 2, 0, 1, 1},
        Einstellungsfall{"ergebnis_int_min", "[KOMMA]\r\nergebnis=-2147483648\r\n", 2, 0, 1, 1},
        Einstellungsfall{"parameter_11", "[KOMMA]\r\nparameter=11\r\n", 10, 2, 1, 1},
        Einstellungsfall{"parameter_int_min", "[KOMMA]\r\nparameter=-2147483648\r\n", 0, 2, 1, 1},
        Einstellungsfall{"schluessel_im_falschen_abschnitt", "[SOUND]\r\nparameter=5\r\n\r\n[KOMMA]\r\n", 2,
                         2, 1, 1},
        Einstellungsfall{"kaputt", std::string("[KOMMA\r\n\0\0\xFF=", 12) + std::string(600, '='), 2, 2, 1,
                         1}),
    [](const auto& info) { return info.param.name; });

TEST(Einstellungen, aenderung_gilt_beim_naechsten_lesen)
{
    lege_datei_an("zalv.ini", "[SOUND]\r\neffekt=1\r\n");
    EXPECT_EQ(soundeinstellung_aus(lese_geltende_einstellungen(datei_einstellungen)), 1);
    lege_datei_an("zalv.ini", "[SOUND]\r\neffekt=0\r\n");
    EXPECT_EQ(soundeinstellung_aus(lese_geltende_einstellungen(datei_einstellungen)), 0);
}

// Two windows write settings at the same time (two threads, each with a descriptor of its own for the lock,
// as two processes have), each as its options window saves them, several values in one rewrite: no value of
// one is lost to the other's rewrite.
TEST(Einstellungen, zwei_fenster_zugleich_verlieren_keinen_wert)
{
    constexpr int je_fenster = 30;
    std::latch start(2);
    const auto schreibe = [&](const std::string& abschnitt) {
        start.arrive_and_wait();
        for (int i = 0; i < je_fenster; ++i)
            EXPECT_TRUE(schreibe_ini_werte(datei_einstellungen,
                                           {{abschnitt, "wert" + std::to_string(i) + "=" + abschnitt},
                                            {"[SOUND]", "effekt=" + std::to_string(i % 2)},
                                            {abschnitt, "zuletzt=" + std::to_string(i)}}));
    };
    std::thread a(schreibe, "[A]"), b(schreibe, "[B]");
    a.join();
    b.join();
    for (const std::string abschnitt : {"[A]", "[B]"})
        for (int i = 0; i < je_fenster; ++i)
            EXPECT_EQ(lese_ini_wert(datei_einstellungen, abschnitt, "wert" + std::to_string(i) + "="),
                      abschnitt)
                << abschnitt << " " << i;
    for (const std::string abschnitt : {"[A]", "[B]"})
        EXPECT_EQ(lese_ini_wert(datei_einstellungen, abschnitt, "zuletzt="), std::to_string(je_fenster - 1))
            << abschnitt;
}

// What OK writes over the file: the values the user changed replace the file's, a value left as shown is
// written only where the file has none. With one window the bytes are those of writing all five.
struct Okfall
{
    const char* name;
    const char* datei; // nullptr: none
    std::vector<Iniwert> werte;
    const char* danach;
};

void PrintTo(const Okfall& f, std::ostream* os)
{
    *os << f.name;
}

class OkSchreibt : public testing::TestWithParam<Okfall>
{
};

// The five values as OK hands them over: the colour and the parameter decimals changed or left as shown.
std::vector<Iniwert> fuenf_werte(const char* farbe, bool farbe_geaendert, const char* parameter,
                                 bool parameter_geaendert)
{
    return {{"[KOMMA]", std::string("parameter=") + parameter, !parameter_geaendert},
            {"[KOMMA]", "ergebnis=2", true},
            {"[SOUND]", "effekt=1", true},
            {"[COLOR]", std::string("color=") + farbe, !farbe_geaendert},
            {"[SPRACHE]", "deutsch=1", true}};
}

TEST_P(OkSchreibt, was_der_benutzer_aenderte)
{
    if (GetParam().datei) lege_datei_an("zalv.ini", GetParam().datei);
    const auto vormerkung = merke_einstellungen_vor(datei_einstellungen, GetParam().werte);
    {
        const auto dateischicht = sperre_dateischicht();
        ASSERT_TRUE(speichere_vorgemerkte_einstellungen(vormerkung));
    }
    EXPECT_EQ(inhalt_von("zalv.ini"), GetParam().danach);
}

constexpr char alle_fuenf[] =
    "[KOMMA]\r\nergebnis=2\r\nparameter=2\r\n\r\n[SOUND]\r\neffekt=1\r\n\r\n[COLOR]\r\ncolor=1\r\n\r\n"
    "[SPRACHE]\r\ndeutsch=1";

INSTANTIATE_TEST_SUITE_P(
    Faelle, OkSchreibt,
    testing::Values(Okfall{"ohne_datei_alle_fuenf", nullptr, fuenf_werte("1", false, "2", false), alle_fuenf},
                    Okfall{"ein_fenster_wie_alle_fuenf", alle_fuenf, fuenf_werte("1", false, "7", true),
                           "[KOMMA]\r\nergebnis=2\r\nparameter=7\r\n\r\n[SOUND]\r\neffekt=1\r\n\r\n[COLOR]"
                           "\r\ncolor=1\r\n\r\n"
                           "[SPRACHE]\r\ndeutsch=1\r\n"},
                    // Another window wrote color=0 after this one showed 1: left as shown, it stays.
                    Okfall{"fremder_wert_bleibt", "[COLOR]\r\ncolor=0\r\n",
                           fuenf_werte("1", false, "7", true),
                           "[COLOR]\r\ncolor=0\r\n\r\n[KOMMA]\r\nergebnis=2\r\nparameter=7\r\n\r\n[SOUND]"
                           "\r\neffekt=1\r\n\r\n"
                           "[SPRACHE]\r\ndeutsch=1"},
                    Okfall{"geaenderter_wert_ersetzt_ihn", "[COLOR]\r\ncolor=0\r\n",
                           fuenf_werte("1", true, "2", false),
                           "[COLOR]\r\ncolor=1\r\n\r\n[KOMMA]\r\nergebnis=2\r\nparameter=2\r\n\r\n[SOUND]"
                           "\r\neffekt=1\r\n\r\n"
                           "[SPRACHE]\r\ndeutsch=1"},
                    // An empty value is none: the shown one is written.
                    Okfall{"leerer_wert_gilt_als_fehlend", "[KOMMA]\r\nparameter=\r\n",
                           fuenf_werte("1", false, "2", false),
                           "[KOMMA]\r\nergebnis=2\r\nparameter=2\r\n\r\n[SOUND]\r\neffekt=1\r\n\r\n[COLOR]"
                           "\r\ncolor=1\r\n\r\n"
                           "[SPRACHE]\r\ndeutsch=1"}),
    [](const auto& info) { return std::string(info.param.name); });

// The file layer held by another thread, as by a save beside: the reader answers from what it remembers.
Zeilenliste lies_neben_einem_speichern()
{
    std::mutex m;
    std::condition_variable cv;
    bool gehalten = false, fertig = false;
    std::thread halter([&] {
        const auto dateischicht = sperre_dateischicht();
        std::unique_lock lock(m);
        gehalten = true;
        cv.notify_all();
        cv.wait(lock, [&] { return fertig; });
    });
    {
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return gehalten; });
    }
    Zeilenliste liste = lese_geltende_einstellungen(datei_einstellungen);
    {
        const std::lock_guard lock(m);
        fertig = true;
        cv.notify_all();
    }
    halter.join();
    return liste;
}

// A save that runs whole after a read of the file and before the reader remembers it: what the process
// remembers is never older than the file. Wherever the reader leaves the file layer free at that moment,
// the save runs there.
TEST(Einstellungen, gemerkter_stand_ist_nie_aelter_als_die_datei)
{
    lege_datei_an("zalv.ini", "[KOMMA]\r\nparameter=3\r\n");
    const auto vormerkung = merke_einstellungen_vor(datei_einstellungen, {{"[KOMMA]", "parameter=7"}});
    bool dazwischen = false;
    setze_haken_nach_dem_lesen([&] {
        std::thread([&] {
            if (const auto dateischicht = versuche_dateischicht(); dateischicht.owns_lock()) {
                EXPECT_TRUE(speichere_vorgemerkte_einstellungen(vormerkung));
                dazwischen = true;
            }
        }).join();
    });
    lese_geltende_einstellungen(datei_einstellungen);
    setze_haken_nach_dem_lesen(nullptr);
    if (!dazwischen) {
        const auto dateischicht = sperre_dateischicht();
        EXPECT_TRUE(speichere_vorgemerkte_einstellungen(vormerkung));
    }
    EXPECT_EQ(lese_ini_wert(datei_einstellungen, "[KOMMA]", "parameter="), "7");
    EXPECT_EQ(kommastellen_aus(lies_neben_einem_speichern()).parameter, 7);
}

} // namespace
