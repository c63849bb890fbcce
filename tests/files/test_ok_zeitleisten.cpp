// What OK writes, told as timelines: openings of the options window, the user's changes, OKs, their saves
// landing or failing, another program writing zalv.ini in between. Each timeline runs through the program's
// own openings (Einstellungsoeffnung) and saves, over real files; what the file holds at the end is written
// by hand, from what the user did and saw, never computed by the rule under test.
#include "files/einstellungen.h"

#include "tests/files/neben_einem_speichern.h"
#include "tests/files/testdateien.h"

#include "files/hintergrund.h"
#include "files/zeilenliste.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One step of a timeline. Windows are named by a letter; one process, so only one of them is open at a time
// (another process's window is "fremd": it writes the file).
struct Schritt
{
    enum class Art {
        oeffne,                // the options window opens
        oeffne_beim_speichern, // it opens while a save beside holds the file layer: it shows what the
                               // process remembers, with the pending values over it
        setze,                 // the user changes a value in it ("ergebnis=5", as the window reads it)
        ok,                    // OK: its save waits in the queue
        lande,                 // the oldest waiting save runs and lands
        scheitere,             // the oldest waiting save runs over a read-only zalv.ini and fails
        nimm_datei,            // the oldest result not yet told (landed or failed) reaches the window
        fremd,                 // another program writes one key into zalv.ini
        zeigt,                 // the window shows this value
        gilt,                  // the program computes with this value (read beside a running save)
        ueberholt,             // the failure of the n-th save (1 first) is no longer true ("ja"/"nein")
        wie_beim_ok,           // the window shows what its last OK handed over, as results since showed the
                               // file ("ja"/"nein"): a landing of its last OK may close it
    } art;
    char fenster = 'A';
    std::string wert;
};

using A = Schritt::Art;
Schritt oeffne(char f)
{
    return {A::oeffne, f, ""};
}
Schritt oeffne_beim_speichern(char f)
{
    return {A::oeffne_beim_speichern, f, ""};
}
Schritt setze(char f, std::string w)
{
    return {A::setze, f, std::move(w)};
}
Schritt ok(char f)
{
    return {A::ok, f, ""};
}
Schritt lande()
{
    return {A::lande, ' ', ""};
}
Schritt scheitere()
{
    return {A::scheitere, ' ', ""};
}
Schritt nimm_datei(char f)
{
    return {A::nimm_datei, f, ""};
}
Schritt fremd(std::string w)
{
    return {A::fremd, ' ', std::move(w)};
}
Schritt zeigt(char f, std::string w)
{
    return {A::zeigt, f, std::move(w)};
}
Schritt gilt(std::string w)
{
    return {A::gilt, ' ', std::move(w)};
}
Schritt ueberholt(int n, bool ja)
{
    return {A::ueberholt, ' ', std::to_string(n) + (ja ? "ja" : "nein")};
}
Schritt wie_beim_ok(char f, bool ja)
{
    return {A::wie_beim_ok, f, ja ? "ja" : "nein"};
}

struct Zeitleiste
{
    const char* name;
    const char* datei; // zalv.ini at the start; nullptr: none
    std::vector<Schritt> schritte;
    std::vector<std::string> am_ende; // what the file holds at the end, as the window reads it
};

void PrintTo(const Zeitleiste& z, std::ostream* os)
{
    *os << z.name;
}

std::size_t stelle_von(const std::string& wert)
{
    const std::string schluessel = wert.substr(0, wert.find('=') + 1);
    const Einstellungswerte muster = einstellungswerte_von("", "", false, false, false);
    for (std::size_t i = 0; i < anzahl_einstellungswerte; ++i)
        if (muster[i].schluesselzeile.starts_with(schluessel)) return i;
    ADD_FAILURE() << "no such value: " << wert;
    return 0;
}

std::string wert_in(const Einstellungswerte& werte, const std::string& wert)
{
    return werte[stelle_von(wert)].schluesselzeile;
}

Einstellungswerte lies_datei()
{
    return lies_einstellungswerte(Zeilenliste::aus_bytes(inhalt_von(datei_einstellungen)));
}

// As another program that replaces the file: one key changed, the rest as it stands.
void schreibe_fremd(const std::string& wert)
{
    const Iniwert muster = einstellungswerte_von("", "", false, false, false)[stelle_von(wert)];
    Zeilenliste liste = Zeilenliste::aus_bytes(inhalt_von(datei_einstellungen));
    liste.schreibe_wert(muster.abschnitt, wert);
    lege_datei_an("zalv.ini.fremd", liste.als_bytes());
    fs::rename("zalv.ini.fremd", datei_einstellungen);
}

class OkZeitleiste : public testing::TestWithParam<Zeitleiste>
{
  protected:
    void TearDown() override
    {
        std::error_code ec;
        fs::permissions(datei_einstellungen, fs::perms::owner_read | fs::perms::owner_write, ec);
    }
};

TEST_P(OkZeitleiste, schreibt_was_der_benutzer_zuletzt_wollte_und_laesst_fremdes)
{
    const Zeitleiste& z = GetParam();
    if (z.datei) lege_datei_an(datei_einstellungen, z.datei);
    std::map<char, Einstellungsoeffnung> oeffnungen;
    std::map<char, Einstellungswerte> gezeigt;
    std::deque<unsigned long long> wartend;
    std::vector<unsigned long long> gelaufen;
    struct Ergebnis
    {
        unsigned long long vormerkung;
        bool gelandet;
    };
    std::deque<Ergebnis> ergebnisse;
    const auto speichere = [&](bool schreibbar) {
        ASSERT_FALSE(wartend.empty()) << "no save waits";
        if (!fs::exists(datei_einstellungen)) lege_datei_an(datei_einstellungen, "");
        fs::permissions(datei_einstellungen,
                        schreibbar ? fs::perms::owner_read | fs::perms::owner_write : fs::perms::owner_read);
        const unsigned long long vormerkung = wartend.front();
        wartend.pop_front();
        gelaufen.push_back(vormerkung);
        ergebnisse.push_back({vormerkung, schreibbar});
        const auto dateischicht = sperre_dateischicht();
        EXPECT_EQ(speichere_vorgemerkte_einstellungen(vormerkung), schreibbar);
        fs::permissions(datei_einstellungen, fs::perms::owner_read | fs::perms::owner_write);
    };
    for (std::size_t n = 0; n < z.schritte.size(); ++n) {
        const Schritt& s = z.schritte[n];
        SCOPED_TRACE("Schritt " + std::to_string(n + 1));
        switch (s.art) {
        case A::oeffne:
            gezeigt[s.fenster] = oeffnungen[s.fenster].oeffne(datei_einstellungen);
            break;
        case A::oeffne_beim_speichern:
            gezeigt[s.fenster] =
                neben_einem_speichern([&] { return oeffnungen[s.fenster].oeffne(datei_einstellungen); });
            break;
        case A::setze:
            gezeigt[s.fenster][stelle_von(s.wert)].schluesselzeile = s.wert;
            break;
        case A::ok:
            wartend.push_back(oeffnungen[s.fenster].bestaetige(gezeigt[s.fenster]));
            break;
        case A::lande:
        case A::scheitere:
            ASSERT_NO_FATAL_FAILURE(speichere(s.art == A::lande));
            break;
        case A::nimm_datei: {
            ASSERT_FALSE(ergebnisse.empty()) << "no result to tell";
            const Ergebnis e = ergebnisse.front();
            ergebnisse.pop_front();
            gezeigt[s.fenster] =
                oeffnungen[s.fenster].nimm_datei(gezeigt[s.fenster], e.vormerkung, e.gelandet);
            break;
        }
        case A::fremd:
            schreibe_fremd(s.wert);
            break;
        case A::zeigt:
            EXPECT_EQ(wert_in(gezeigt[s.fenster], s.wert), s.wert);
            break;
        case A::gilt:
            EXPECT_EQ(wert_in(lies_einstellungswerte(lies_neben_einem_speichern()), s.wert), s.wert);
            break;
        case A::ueberholt: {
            const std::size_t welches = static_cast<std::size_t>(s.wert[0] - '1');
            ASSERT_LT(welches, gelaufen.size());
            EXPECT_EQ(ist_spaeter_gespeichert(gelaufen[welches], datei_einstellungen),
                      s.wert.ends_with("ja"));
            break;
        }
        case A::wie_beim_ok:
            EXPECT_EQ(oeffnungen[s.fenster].zeigt_letztes_ok(gezeigt[s.fenster]), s.wert == "ja");
            break;
        }
    }
    EXPECT_TRUE(wartend.empty()) << "a save was left waiting";
    const Einstellungswerte am_ende = lies_datei();
    for (const std::string& wert : z.am_ende)
        EXPECT_EQ(wert_in(am_ende, wert), wert);
}

constexpr char ergebnis_2[] = "[KOMMA]\r\nergebnis=2\r\n";
constexpr char parameter_2[] = "[KOMMA]\r\nparameter=2\r\n";
constexpr char design[] = "[COLOR]\r\ncolor=1\r\n[KOMMA]\r\nparameter=2\r\n";

INSTANTIATE_TEST_SUITE_P(
    Faelle, OkZeitleiste,
    testing::Values(
        // One window alone writes all five as it shows them, a value it shows as its nearest choice included.
        Zeitleiste{"ein_fenster_schreibt_alle_fuenf",
                   "[COLOR]\r\ncolor=2\r\n[SOUND]\r\neffekt=7\r\n",
                   {oeffne('A'), zeigt('A', "color=0"), ok('A'), lande()},
                   {"color=0", "effekt=1", "parameter=2", "ergebnis=2", "deutsch=1"}},
        // Set, OK, Abbrechen while the save runs; opened again it shows the value, and the user sets it back.
        Zeitleiste{"zurueckgesetzt_nach_ok_und_wieder_geoeffnet",
                   ergebnis_2,
                   {oeffne('A'), setze('A', "ergebnis=5"), ok('A'), oeffne('B'), zeigt('B', "ergebnis=5"),
                    setze('B', "ergebnis=2"), ok('B'), lande(), lande()},
                   {"ergebnis=2"}},
        Zeitleiste{"standard_dann_wieder_farbdesign",
                   design,
                   {oeffne('A'), setze('A', "color=0"), ok('A'), oeffne('B'), zeigt('B', "color=0"),
                    setze('B', "color=1"), ok('B'), lande(), lande()},
                   {"color=1"}},
        // Opened while its own save runs; that save lands, another program writes color=1 after it, and the
        // user changes only the decimals: the other's value stays.
        Zeitleiste{"gelandet_dann_fremd_geschrieben",
                   design,
                   {oeffne('A'), setze('A', "color=0"), ok('A'), oeffne('B'), zeigt('B', "color=0"), lande(),
                    fremd("color=1"), setze('B', "parameter=4"), ok('B'), lande()},
                   {"color=1", "parameter=4"}},
        // One opening, two OKs; another program writes between the two saves: the first OK's value is not
        // written again over it.
        Zeitleiste{"erstes_ok_gelandet_dann_fremd",
                   ergebnis_2,
                   {oeffne('A'), setze('A', "ergebnis=5"), ok('A'), setze('A', "effekt=0"), ok('A'), lande(),
                    fremd("ergebnis=7"), lande()},
                   {"ergebnis=7", "effekt=0"}},
        // The value shown from a running save that then fails is the user's: another program's value after
        // it does not take its place.
        Zeitleiste{"aus_laufendem_speichern_das_misslingt",
                   parameter_2,
                   {oeffne('A'), setze('A', "parameter=6"), ok('A'), oeffne('B'), zeigt('B', "parameter=6"),
                    ok('B'), scheitere(), fremd("parameter=3"), lande()},
                   {"parameter=6"}},
        // The same save failing reaches the window first: it shows the file's value again, no longer the
        // user's.
        Zeitleiste{"aus_laufendem_speichern_misslungen_und_gezeigt",
                   parameter_2,
                   {oeffne('A'), setze('A', "parameter=6"), ok('A'), oeffne('B'), scheitere(),
                    nimm_datei('B'), zeigt('B', "parameter=2"), fremd("parameter=3"),
                    setze('B', "ergebnis=4"), ok('B'), lande()},
                   {"parameter=3", "ergebnis=4"}},
        // A second OK while the first one's save waits is saved after it, a value set back to what the
        // opening showed included.
        Zeitleiste{"zweites_ok_nach_dem_ersten",
                   parameter_2,
                   {oeffne('A'), setze('A', "parameter=4"), ok('A'), setze('A', "parameter=6"), ok('A'),
                    gilt("parameter=6"), lande(), lande()},
                   {"parameter=6"}},
        Zeitleiste{"zweites_ok_zurueck_auf_die_oeffnung",
                   parameter_2,
                   {oeffne('A'), setze('A', "parameter=4"), ok('A'), setze('A', "parameter=2"), ok('A'),
                    gilt("parameter=2"), lande(), lande()},
                   {"parameter=2"}},
        // A failed save's values stay the user's, in the window, until a later save writes them; then its
        // failure is no longer true.
        Zeitleiste{"misslungen_dann_spaeter_geschrieben",
                   ergebnis_2,
                   {oeffne('A'), setze('A', "ergebnis=5"), ok('A'), scheitere(), nimm_datei('A'),
                    zeigt('A', "ergebnis=5"), ueberholt(1, false), fremd("parameter=3"), ok('A'), lande(),
                    ueberholt(1, true)},
                   {"ergebnis=5", "parameter=3"}},
        Zeitleiste{"misslungen_waehrend_das_zweite_wartet",
                   ergebnis_2,
                   {oeffne('A'), setze('A', "ergebnis=5"), ok('A'), setze('A', "ergebnis=6"), ok('A'),
                    scheitere(), ueberholt(1, false), lande(), ueberholt(1, true)},
                   {"ergebnis=6"}},
        // After a failure the opening takes the file again: another program's value written after that stays.
        Zeitleiste{"nach_misslingen_neu_genommen",
                   parameter_2,
                   {oeffne('A'), fremd("parameter=3"), setze('A', "ergebnis=5"), ok('A'), scheitere(),
                    nimm_datei('A'), zeigt('A', "parameter=3"), zeigt('A', "ergebnis=5"),
                    fremd("parameter=4"), ok('A'), lande()},
                   {"parameter=4", "ergebnis=5"}},
        // What the user typed after an OK whose save then fails stays in the window.
        Zeitleiste{"getipptes_bleibt_nach_misslingen",
                   parameter_2,
                   {oeffne('A'), setze('A', "parameter=6"), ok('A'), setze('A', "ergebnis=4"), scheitere(),
                    nimm_datei('A'), zeigt('A', "parameter=6"), zeigt('A', "ergebnis=4"), ok('A'), lande()},
                   {"parameter=6", "ergebnis=4"}},
        // Another process's window (written as "fremd") and this one each change one value: both stay.
        Zeitleiste{"zwei_fenster_je_ein_wert",
                   design,
                   {oeffne('A'), fremd("color=0"), setze('A', "parameter=7"), ok('A'), lande()},
                   {"color=0", "parameter=7"}},
        Zeitleiste{"zwei_fenster_waehrend_des_speicherns",
                   design,
                   {oeffne('A'), setze('A', "parameter=7"), ok('A'), fremd("color=0"), lande()},
                   {"color=0", "parameter=7"}},
        // Typed and set back to the opening's value while another program wrote it: the other's value stays.
        Zeitleiste{"hin_und_zurueck_gegen_fremd",
                   ergebnis_2,
                   {oeffne('A'), setze('A', "ergebnis=5"), setze('A', "ergebnis=2"), fremd("ergebnis=7"),
                    ok('A'), lande()},
                   {"ergebnis=7"}},
        // Another program wrote before the first of two OKs (a double-click, or a second change): neither
        // OK's save writes the value the window took before it.
        Zeitleiste{
            "doppelklick_gegen_fremd",
            ergebnis_2,
            {oeffne('A'), fremd("ergebnis=7"), setze('A', "parameter=4"), ok('A'), ok('A'), lande(), lande()},
            {"ergebnis=7", "parameter=4"}},
        Zeitleiste{"ok_dann_sound_aus_gegen_fremd",
                   ergebnis_2,
                   {oeffne('A'), fremd("ergebnis=7"), setze('A', "parameter=4"), ok('A'),
                    setze('A', "effekt=0"), ok('A'), lande(), lande()},
                   {"ergebnis=7", "parameter=4", "effekt=0"}},
        // ... and again after the first save landed: the newer value stays.
        Zeitleiste{"fremd_vor_und_nach_dem_ersten_speichern",
                   ergebnis_2,
                   {oeffne('A'), fremd("ergebnis=7"), setze('A', "parameter=4"), ok('A'), ok('A'), lande(),
                    fremd("ergebnis=8"), lande()},
                   {"ergebnis=8", "parameter=4"}},
        // The first save's result reaches the window before the second OK: it shows what the file kept.
        Zeitleiste{"gelandet_und_gezeigt_dann_zweites_ok",
                   ergebnis_2,
                   {oeffne('A'), fremd("ergebnis=7"), setze('A', "parameter=4"), ok('A'), lande(),
                    nimm_datei('A'), zeigt('A', "ergebnis=7"), zeigt('A', "parameter=4"),
                    setze('A', "effekt=0"), ok('A'), lande()},
                   {"ergebnis=7", "parameter=4", "effekt=0"}},
        // Abbrechen while the save runs, and opened again: the new opening shows what the process remembers
        // (2), the save keeps the other's 7; an OK of the new opening, changed or not, keeps it too.
        Zeitleiste{"wieder_geoeffnet_sound_aus",
                   ergebnis_2,
                   {oeffne('A'), fremd("ergebnis=7"), setze('A', "parameter=4"), ok('A'),
                    oeffne_beim_speichern('B'), zeigt('B', "ergebnis=2"), zeigt('B', "parameter=4"), lande(),
                    setze('B', "effekt=0"), ok('B'), lande()},
                   {"ergebnis=7", "parameter=4", "effekt=0"}},
        Zeitleiste{"wieder_geoeffnet_ok_ohne_aenderung",
                   ergebnis_2,
                   {oeffne('A'), fremd("ergebnis=7"), setze('A', "parameter=4"), ok('A'),
                    oeffne_beim_speichern('B'), zeigt('B', "ergebnis=2"), lande(), ok('B'), lande()},
                   {"ergebnis=7", "parameter=4"}},
        // The first opening's save reaches the new one: it shows the 7 the file kept.
        Zeitleiste{"wieder_geoeffnet_zeigt_was_gelandet_ist",
                   ergebnis_2,
                   {oeffne('A'), fremd("ergebnis=7"), setze('A', "parameter=4"), ok('A'),
                    oeffne_beim_speichern('B'), zeigt('B', "ergebnis=2"), lande(), nimm_datei('B'),
                    zeigt('B', "ergebnis=7"), zeigt('B', "parameter=4"), ok('B'), lande()},
                   {"ergebnis=7", "parameter=4"}},
        // What the user changed after the OK that landed, or handed over to an OK still waiting, stays shown;
        // a landed value another program wrote over since is shown as the file holds it.
        Zeitleiste{"nach_dem_gelandeten_ok_geaendert_bleibt",
                   parameter_2,
                   {oeffne('A'), setze('A', "parameter=4"), ok('A'), setze('A', "parameter=5"), lande(),
                    nimm_datei('A'), zeigt('A', "parameter=5"), ok('A'), lande()},
                   {"parameter=5"}},
        Zeitleiste{"vom_wartenden_ok_uebergeben_bleibt",
                   parameter_2,
                   {oeffne('A'), setze('A', "parameter=4"), ok('A'), setze('A', "ergebnis=3"), ok('A'),
                    lande(), nimm_datei('A'), zeigt('A', "ergebnis=3"), zeigt('A', "parameter=4"), lande()},
                   {"parameter=4", "ergebnis=3"}},
        Zeitleiste{"gelandet_dann_fremd_ueberschrieben_gezeigt",
                   parameter_2,
                   {oeffne('A'), setze('A', "parameter=4"), ok('A'), lande(), fremd("parameter=6"),
                    nimm_datei('A'), zeigt('A', "parameter=6"), setze('A', "effekt=0"), ok('A'), lande()},
                   {"parameter=6", "effekt=0"}},
        // The second OK comes after the first save landed, before its result reached the window: the value
        // set back to what the opening took is the user's against the landed 4.
        Zeitleiste{"ok_nach_der_landung_vor_ihrem_ergebnis",
                   parameter_2,
                   {oeffne('A'), setze('A', "parameter=4"), ok('A'), lande(), setze('A', "parameter=2"),
                    ok('A'), lande()},
                   {"parameter=2"}},
        // Typed after OK, before its save landed: the window shows what the file did not get, and the next OK
        // writes it.
        Zeitleiste{"nach_dem_ok_getippt",
                   ergebnis_2,
                   {oeffne('A'), setze('A', "ergebnis=5"), ok('A'), wie_beim_ok('A', true),
                    setze('A', "ergebnis=9"), lande(), wie_beim_ok('A', false), nimm_datei('A'),
                    zeigt('A', "ergebnis=9"), wie_beim_ok('A', false), gilt("ergebnis=5"), ok('A'),
                    wie_beim_ok('A', true), lande()},
                   {"ergebnis=9"}},
        // Typed back to what the OK handed over: nothing the file does not get.
        Zeitleiste{"nach_dem_ok_hin_und_zurueck",
                   ergebnis_2,
                   {oeffne('A'), setze('A', "ergebnis=5"), ok('A'), setze('A', "ergebnis=9"),
                    setze('A', "ergebnis=5"), lande(), nimm_datei('A'), wie_beim_ok('A', true)},
                   {"ergebnis=5"}},
        // A double-click while another program wrote the parameter: the first result shows the file's 3,
        // which the user did not type, so the second landing may still close the window.
        Zeitleiste{"doppelklick_zeigt_fremdes_und_bleibt_wie_beim_ok",
                   ergebnis_2,
                   {oeffne('A'), setze('A', "ergebnis=5"), ok('A'), ok('A'), fremd("parameter=3"), lande(),
                    nimm_datei('A'), zeigt('A', "parameter=3"), wie_beim_ok('A', true), lande(),
                    nimm_datei('A'), wie_beim_ok('A', true)},
                   {"ergebnis=5", "parameter=3"}},
        // A failure shows the file again where the user changed nothing after the OK.
        Zeitleiste{"misslungen_und_nach_dem_ok_getippt",
                   ergebnis_2,
                   {oeffne('A'), setze('A', "ergebnis=5"), ok('A'), setze('A', "parameter=4"), scheitere(),
                    nimm_datei('A'), zeigt('A', "ergebnis=5"), zeigt('A', "parameter=4"),
                    wie_beim_ok('A', false), ok('A'), wie_beim_ok('A', true), lande()},
                   {"ergebnis=5", "parameter=4"}},
        // Changed against another program's value: the user's wins.
        Zeitleiste{"geaendert_gegen_fremd",
                   parameter_2,
                   {oeffne('A'), fremd("parameter=5"), setze('A', "parameter=4"), ok('A'), lande()},
                   {"parameter=4"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
