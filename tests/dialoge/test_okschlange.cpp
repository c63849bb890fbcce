// The options window's queue of OKs, between every two results: what the window does with each result of its
// saves, for OKs of its own opening and of one before it.
#include "dialogs/okschlange.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using M = Okfolge::Meldung;

// One step: an OK of the open window, a new opening, the window closed, or the result of a save.
struct Okschritt
{
    enum class Art {
        ok,
        getippt, // the user changes a value after the last OK
        neu_geoeffnet,
        geschlossen,
        ergebnis,
    } art;
    unsigned long long oeffnung = 0; // whose save the result is
    bool gespeichert = false, ueberholt = false;
    // What the window then does.
    bool nimm_datei = false, nimm_meldung_zurueck = false;
    M meldung = M::keine;
    bool schliesse = false;
};

using S = Okschritt::Art;
Okschritt ok()
{
    return {S::ok};
}
Okschritt getippt()
{
    return {S::getippt};
}
Okschritt neu()
{
    return {S::neu_geoeffnet};
}
Okschritt zu()
{
    return {S::geschlossen};
}
// A save that worked: the file's values where they are not the user's, the line's sentence goes, a box
// telling an earlier failure goes, and the window closes when it was the last OK of its own opening.
Okschritt gelingt(unsigned long long oeffnung, bool schliesst)
{
    return {S::ergebnis, oeffnung, true, false, true, true, M::zeile_frei, schliesst};
}
// A failure that is still true: the file's values again; told in the window's box or in the line.
Okschritt misslingt(unsigned long long oeffnung, M wo)
{
    return {S::ergebnis, oeffnung, false, false, true, false, wo, false};
}
// A failure a later save has made untrue: nothing told, nothing taken back.
Okschritt ueberholt(unsigned long long oeffnung, bool schliesst)
{
    return {S::ergebnis, oeffnung, false, true, false, false, M::keine, schliesst};
}

struct Okreihe
{
    const char* name;
    std::vector<Okschritt> schritte;
};

void PrintTo(const Okreihe& r, std::ostream* os)
{
    *os << r.name;
}

class OkschlangeReihe : public testing::TestWithParam<Okreihe>
{
};

TEST_P(OkschlangeReihe, tut_nach_jedem_ergebnis_was_dann_wahr_ist)
{
    Okschlange schlange;
    unsigned long long oeffnung = 1;
    bool offen = true, wie_beim_ok = true;
    schlange.beginne(oeffnung);
    const auto& schritte = GetParam().schritte;
    for (std::size_t n = 0; n < schritte.size(); ++n) {
        const Okschritt& s = schritte[n];
        SCOPED_TRACE("Schritt " + std::to_string(n + 1));
        switch (s.art) {
        case S::ok:
            schlange.reihe_ein();
            wie_beim_ok = true;
            break;
        case S::getippt:
            wie_beim_ok = false;
            break;
        case S::neu_geoeffnet:
            offen = true;
            wie_beim_ok = true;
            schlange.beginne(++oeffnung);
            break;
        case S::geschlossen:
            offen = false;
            break;
        case S::ergebnis: {
            const Okfolge f =
                schlange.nimm_ergebnis(s.oeffnung, offen, s.gespeichert, s.ueberholt, wie_beim_ok);
            EXPECT_EQ(f.nimm_datei, s.nimm_datei);
            EXPECT_EQ(f.nimm_meldung_zurueck, s.nimm_meldung_zurueck);
            EXPECT_EQ(f.meldung, s.meldung);
            EXPECT_EQ(f.schliesse, s.schliesse);
            break;
        }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reihen, OkschlangeReihe,
    testing::Values(
        Okreihe{"ein_ok", {ok(), gelingt(1, true)}},
        // Between the two results the window stays open: closed after the first, a failing second would
        // leave no window to try again.
        Okreihe{"zwei_oks_schliessen_erst_nach_dem_zweiten",
                {ok(), ok(), gelingt(1, false), gelingt(1, true)}},
        Okreihe{"zweites_misslingt", {ok(), ok(), gelingt(1, false), misslingt(1, M::fenster)}},
        Okreihe{"erstes_misslingt_das_zweite_gelingt_danach",
                {ok(), ok(), misslingt(1, M::fenster), gelingt(1, true)}},
        Okreihe{"erstes_misslingt_vom_zweiten_ueberholt",
                {ok(), ok(), ueberholt(1, false), gelingt(1, true)}},
        Okreihe{"misslungen_dann_neues_ok", {ok(), misslingt(1, M::fenster), ok(), gelingt(1, true)}},
        // A change typed after the last OK keeps the window open over its landing; the next OK closes it.
        Okreihe{"nach_dem_ok_getippt", {ok(), getippt(), gelingt(1, false), ok(), gelingt(1, true)}},
        Okreihe{"zwischen_zwei_oks_getippt",
                {ok(), ok(), gelingt(1, false), getippt(), gelingt(1, false), ok(), gelingt(1, true)}},
        // The opening is gone: its result tells the main window's line, and never closes the new opening.
        Okreihe{"nach_abbrechen", {ok(), zu(), misslingt(1, M::zeile)}},
        Okreihe{"nach_abbrechen_gelungen", {ok(), zu(), gelingt(1, false)}},
        Okreihe{"neu_geoeffnet", {ok(), zu(), neu(), ok(), misslingt(1, M::zeile), gelingt(2, true)}},
        Okreihe{"neu_geoeffnet_frueheres_gelingt",
                {ok(), zu(), neu(), ok(), gelingt(1, false), gelingt(2, true)}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
