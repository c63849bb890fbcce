#include "files/einstellungen.h"

#include "tests/files/neben_einem_speichern.h"
#include "tests/files/testdateien.h"

#include "files/hintergrund.h"
#include "files/zeilenliste.h"

#include <array>
#include <climits>
#include <condition_variable>
#include <filesystem>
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
        for (int i = 0; i < je_fenster; ++i) {
            Zeilenlistenaenderung aenderung(datei_einstellungen);
            aenderung.liste.schreibe_wert(abschnitt, "wert" + std::to_string(i) + "=" + abschnitt);
            aenderung.liste.schreibe_wert("[SOUND]", "effekt=" + std::to_string(i % 2));
            aenderung.liste.schreibe_wert(abschnitt, "zuletzt=" + std::to_string(i));
            EXPECT_TRUE(aenderung.speichere());
        }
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

// An OK of a window opened over zalv.ini as it stands, with the user's changes; returns its save's number.
unsigned long long ok_mit(const std::vector<Iniwert>& aenderungen)
{
    Einstellungsoeffnung oeffnung;
    Einstellungswerte gezeigt = oeffnung.oeffne(datei_einstellungen);
    for (const Iniwert& aenderung : aenderungen)
        for (Iniwert& wert : gezeigt)
            if (aenderung.schluesselzeile.starts_with(
                    wert.schluesselzeile.substr(0, wert.schluesselzeile.find('=') + 1)))
                wert = aenderung;
    return oeffnung.bestaetige(gezeigt);
}

// What OK writes over the file as it stands when the save runs (datei), after the window opened over basis.
// With one window (datei the same), all five values as the window shows them, byte for byte as the program
// always wrote them, whatever odd text the file held; a value another writer changed since and the user left
// as shown stays. The expected bytes are not computed by the code under test. Those of one window were
// recorded once from the program as it was before OK merged anything (commit ab224da): for each case a
// throwaway test of that version wrote the start file, opened the main window and its options window
// offscreen, typed and clicked the user's changes with QTest, pressed OK, waited for the save beside the
// window, and kept zalv.ini's bytes in tests/files/daten/ok_wie_frueher/<name>.ini. Those with another
// writer are written by hand from the line-list format.
struct Okfall
{
    const char* name;
    const char* basis; // nullptr: no file
    const char* datei; // nullptr: as basis
    std::vector<Iniwert> aenderungen;
    const char* erwartet = nullptr; // nullptr: as recorded
};

std::string aufgenommen(const std::string& name)
{
    const std::filesystem::path datei =
        std::filesystem::path(ZV_QUELLEN) / "tests/files/daten/ok_wie_frueher" / (name + ".ini");
    EXPECT_TRUE(std::filesystem::exists(datei)) << datei;
    return inhalt_von(datei);
}

void PrintTo(const Okfall& f, std::ostream* os)
{
    *os << f.name;
}

class OkSchreibt : public testing::TestWithParam<Okfall>
{
};

TEST_P(OkSchreibt, was_das_fenster_zeigt_und_kein_anderer_aenderte)
{
    const Okfall& fall = GetParam();
    if (fall.basis) lege_datei_an("zalv.ini", fall.basis);
    const auto vormerkung = ok_mit(fall.aenderungen);
    if (fall.datei) lege_datei_an("zalv.ini", fall.datei);
    {
        const auto dateischicht = sperre_dateischicht();
        EXPECT_TRUE(speichere_vorgemerkte_einstellungen(vormerkung));
    }
    EXPECT_EQ(inhalt_von("zalv.ini"), fall.erwartet ? fall.erwartet : aufgenommen(fall.name));
}

constexpr char alle_fuenf[] =
    "[KOMMA]\r\nergebnis=2\r\nparameter=2\r\n\r\n[SOUND]\r\neffekt=1\r\n\r\n[COLOR]\r\ncolor=1\r\n\r\n"
    "[SPRACHE]\r\ndeutsch=1";
// All five behind the [COLOR] section another writer left.
constexpr char hinter_farbe_0[] =
    "[COLOR]\r\ncolor=0\r\n\r\n[KOMMA]\r\nergebnis=2\r\nparameter=2\r\n\r\n[SOUND]\r\n"
    "effekt=1\r\n\r\n[SPRACHE]\r\ndeutsch=1";

INSTANTIATE_TEST_SUITE_P(
    Faelle, OkSchreibt,
    testing::Values(
        Okfall{"ohne_datei", nullptr, nullptr, {}}, Okfall{"leere_datei", "", nullptr, {}},
        Okfall{"alle_fuenf", alle_fuenf, nullptr, {}},
        Okfall{"alle_fuenf_parameter_geaendert", alle_fuenf, nullptr, {{"[KOMMA]", "parameter=7"}}},
        // Values the window shows as its nearest choice are written as it shows them.
        Okfall{"farbe_2_als_standard", "[COLOR]\r\ncolor=2\r\n", nullptr, {}},
        Okfall{"effekt_7", "[SOUND]\r\neffekt=7\r\n", nullptr, {}},
        Okfall{"ergebnis_99", "[KOMMA]\r\nergebnis=99\r\n", nullptr, {}},
        Okfall{"parameter_plus_3", "[KOMMA]\r\nparameter=+3\r\n", nullptr, {}},
        Okfall{"parameter_minus_1", "[KOMMA]\r\nparameter=-1\r\n", nullptr, {}},
        Okfall{"parameter_abc", "[KOMMA]\r\nparameter=abc\r\n", nullptr, {}},
        Okfall{"deutsch_2", "[SPRACHE]\r\ndeutsch=2\r\n", nullptr, {}},
        Okfall{"farbe_2_standard_angeklickt", "[COLOR]\r\ncolor=2\r\n", nullptr, {{"[COLOR]", "color=0"}}},
        // Keys missing, the file ending with a line break, or without one.
        Okfall{"ein_schluessel_mit_zeilenende", "[KOMMA]\r\nparameter=4\r\n", nullptr, {}},
        Okfall{"ein_schluessel_ohne_zeilenende", "[SOUND]\r\neffekt=0", nullptr, {{"[KOMMA]", "ergebnis=3"}}},
        Okfall{"leerer_wert", "[KOMMA]\r\nparameter=\r\n", nullptr, {}},
        // Another window wrote color=0 after this one showed 1: left as shown, it stays.
        Okfall{"fremder_wert_bleibt",
               alle_fuenf,
               "[COLOR]\r\ncolor=0\r\n",
               {{"[KOMMA]", "parameter=7"}},
               "[COLOR]\r\ncolor=0\r\n\r\n[KOMMA]\r\nergebnis=2\r\nparameter=7\r\n\r\n[SOUND]\r\neffekt="
               "1\r\n\r\n"
               "[SPRACHE]\r\ndeutsch=1"},
        Okfall{"fremder_wert_bleibt_unveraendert",
               "[COLOR]\r\ncolor=1\r\n[KOMMA]\r\nparameter=3\r\n",
               "[COLOR]\r\ncolor=1\r\n[KOMMA]\r\nparameter=5\r\n",
               {},
               "[COLOR]\r\ncolor=1\r\n[KOMMA]\r\nergebnis=2\r\nparameter=5\r\n\r\n[SOUND]\r\neffekt=1\r\n\r\n"
               "[SPRACHE]\r\ndeutsch=1"},
        Okfall{"geaenderter_wert_ersetzt_ihn",
               alle_fuenf,
               "[COLOR]\r\ncolor=0\r\n",
               {{"[COLOR]", "color=0"}},
               hinter_farbe_0},
        Okfall{"geaendert_gegen_fremden",
               "[KOMMA]\r\nparameter=3\r\n",
               "[KOMMA]\r\nparameter=5\r\n",
               {{"[KOMMA]", "parameter=4"}},
               "[KOMMA]\r\nergebnis=2\r\nparameter=4\r\n\r\n[SOUND]\r\neffekt=1\r\n\r\n[COLOR]\r\ncolor="
               "1\r\n\r\n"
               "[SPRACHE]\r\ndeutsch=1"},
        // Another writer's text that reads as the basis did changed nothing the window could show.
        Okfall{"fremder_text_wie_die_basis",
               "[COLOR]\r\ncolor=2\r\n",
               "[COLOR]\r\ncolor=0\r\n",
               {},
               hinter_farbe_0},
        Okfall{"fremd_entfernt_wie_die_basis", "[KOMMA]\r\nparameter=2\r\n", "", {}, alle_fuenf}),
    [](const auto& info) { return std::string(info.param.name); });

// A save that runs whole after a read of the file and before the reader remembers it: what the process
// remembers is never older than the file. Wherever the reader leaves the file layer free at that moment,
// the save runs there.
TEST(Einstellungen, gemerkter_stand_ist_nie_aelter_als_die_datei)
{
    lege_datei_an("zalv.ini", "[KOMMA]\r\nparameter=3\r\n");
    const auto vormerkung = ok_mit({{"[KOMMA]", "parameter=7"}});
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
    setze_haken_nach_dem_lesen({});
    if (!dazwischen) {
        const auto dateischicht = sperre_dateischicht();
        EXPECT_TRUE(speichere_vorgemerkte_einstellungen(vormerkung));
    }
    EXPECT_EQ(lese_ini_wert(datei_einstellungen, "[KOMMA]", "parameter="), "7");
    EXPECT_EQ(kommastellen_aus(lies_neben_einem_speichern()).parameter, 7);
}

// While a save runs, what holds is the record with the pending values over it, merged as the save will write
// them: a value another program wrote, which the user left as shown, holds; the user's own value holds.
TEST(Einstellungen, vorgemerkte_werte_gelten_wie_das_speichern_sie_schreibt)
{
    lege_datei_an("zalv.ini", "[COLOR]\r\ncolor=1\r\n[KOMMA]\r\nparameter=3\r\n");
    const auto vormerkung = ok_mit({{"[KOMMA]", "ergebnis=5"}});
    lege_datei_an("zalv.ini", "[COLOR]\r\ncolor=0\r\n[KOMMA]\r\nparameter=3\r\n");
    lese_geltende_einstellungen(datei_einstellungen); // the record as the other program left the file
    for (const Zeilenliste& liste : {lies_neben_einem_speichern(), lese_geltende_einstellungen()}) {
        EXPECT_EQ(farbeinstellung_aus(liste), 0);
        EXPECT_EQ(kommastellen_aus(liste).parameter, 3);
        EXPECT_EQ(kommastellen_aus(liste).ergebnis, 5);
    }
    const auto dateischicht = sperre_dateischicht();
    EXPECT_TRUE(speichere_vorgemerkte_einstellungen(vormerkung));
    EXPECT_EQ(lese_ini_wert(datei_einstellungen, "[COLOR]", "color="), "0");
}

// A save that failed leaves nothing of its values in use: read beside a later save, what holds is the file.
TEST(Einstellungen, misslungenes_speichern_laesst_keinen_seiner_werte_gelten)
{
    const char* datei = "[KOMMA]\r\nparameter=3\r\n";
    lege_datei_an("zalv.ini", datei);
    std::filesystem::permissions("zalv.ini", std::filesystem::perms::owner_read);
    lese_geltende_einstellungen(); // the record, for the reads beside a save
    const auto vormerkung = ok_mit({{"[KOMMA]", "parameter=7"}});
    EXPECT_EQ(kommastellen_aus(lies_neben_einem_speichern()).parameter, 7) << "pending, it holds";
    {
        const auto dateischicht = sperre_dateischicht();
        EXPECT_FALSE(speichere_vorgemerkte_einstellungen(vormerkung));
    }
    EXPECT_EQ(inhalt_von("zalv.ini"), datei);
    EXPECT_EQ(kommastellen_aus(lies_neben_einem_speichern()).parameter, 3);
    EXPECT_EQ(kommastellen_aus(lese_geltende_einstellungen()).parameter, 3);
    std::filesystem::permissions("zalv.ini",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

} // namespace

// The record keeps an opening's landed OK only while the opening may still need it: while it is open and took
// its values before that OK landed, or while an OK of it still waits. Many openings leave nothing behind.
TEST(Einstellungen, stand_haelt_nur_was_eine_offene_oeffnung_braucht)
{
    lege_datei_an("zalv.ini", "[KOMMA]\r\nparameter=3\r\n");
    const std::size_t vorher = gemerkte_oeffnungen();
    const auto speichere = [](unsigned long long vormerkung) {
        const auto dateischicht = sperre_dateischicht();
        EXPECT_TRUE(speichere_vorgemerkte_einstellungen(vormerkung));
    };
    const auto mit = [](Einstellungswerte werte, const char* parameter) {
        werte[0].schluesselzeile = parameter;
        return werte;
    };
    for (const char* parameter : {"parameter=4", "parameter=5", "parameter=6", "parameter=7"}) {
        Einstellungsoeffnung oeffnung;
        speichere(oeffnung.bestaetige(mit(oeffnung.oeffne(), parameter))); // closed before its result came
    }
    EXPECT_EQ(gemerkte_oeffnungen(), vorher);
    {
        // Its result reached the open window, which took the values anew.
        Einstellungsoeffnung oeffnung;
        const Einstellungswerte gezeigt = mit(oeffnung.oeffne(), "parameter=8");
        const auto vormerkung = oeffnung.bestaetige(gezeigt);
        speichere(vormerkung);
        EXPECT_EQ(gemerkte_oeffnungen(), vorher + 1);
        oeffnung.nimm_datei(gezeigt, vormerkung, true);
        EXPECT_EQ(gemerkte_oeffnungen(), vorher);
    }
    {
        // Closed while its second OK waits: the first's landing stays for that save, then goes.
        Einstellungsoeffnung oeffnung;
        const Einstellungswerte gezeigt = mit(oeffnung.oeffne(), "parameter=9");
        speichere(oeffnung.bestaetige(gezeigt));
        const auto zweites = oeffnung.bestaetige(gezeigt);
        oeffnung.schliesse();
        EXPECT_EQ(gemerkte_oeffnungen(), vorher + 1);
        speichere(zweites);
        EXPECT_EQ(gemerkte_oeffnungen(), vorher);
    }
    EXPECT_EQ(lese_ini_wert(datei_einstellungen, "[KOMMA]", "parameter="), "9");
}
