// Every formula in the catalogue, opened through the real window with each of its options, shows a
// picture of its own: no placeholder, no crash.
#include "app/form1_zalvano.h"
#include "pictures/bilddaten.h"
#include "selection/formelkatalog.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

TEST(AlleFormeln, JedeOptionZeigtEinVorhandenesBild)
{
    Treiber t;
    Form1_Zalvano& f = t.fenster();
    int geoeffnet = 0;
    for (const Katalogeintrag& e : alle_eintraege()) {
        if (!e.funktion) continue;
        ASSERT_TRUE(t.oeffne(e.gruppe, e.name)) << e.name;
        ++geoeffnet;
        EXPECT_TRUE(gibt_es_bild(f.letzte_kennung)) << e.name << ": " << f.letzte_kennung;
        for (int k = 2; k <= 15; ++k) {
            if (!f.optionsbutton(k)->GetVisible()) continue;
            t.option(k);
            EXPECT_TRUE(gibt_es_bild(f.letzte_kennung))
                << e.name << " Option " << k << ": " << f.letzte_kennung;
            // Typing into every editable box must not crash whatever the formula makes of it.
            for (int z = 1; z <= 7; ++z)
                if (f.parameterbox(z)->GetVisible() && !f.parameterbox(z)->GetReadOnly()) t.tippe(z, "3");
        }
    }
    EXPECT_GT(geoeffnet, 0);
}

// Every formula of the catalogue, opened through its list, survives hostile input in every option it
// shows. Each list is cut into parts of a fixed size, each part a test of its own, so that ctest runs them
// side by side and a list that grows only adds parts.
struct Listenteil
{
    int gruppe;
    std::size_t anfang, ende; // entries [anfang, ende) of the group
};

constexpr std::size_t teilgroesse = 50;

void PrintTo(const Listenteil& t, std::ostream* aus)
{
    *aus << "Liste " << t.gruppe << ", Einträge " << t.anfang + 1 << " bis " << t.ende;
}

std::vector<Listenteil> alle_listenteile()
{
    std::vector<Listenteil> teile;
    for (const Fachgruppe& g : fachgruppen()) {
        const std::size_t n = eintraege_der_gruppe(g.nummer).size();
        for (std::size_t a = 0; a < n; a += teilgroesse)
            teile.push_back({g.nummer, a, std::min(n, a + teilgroesse)});
    }
    return teile;
}

std::string teilname(const testing::TestParamInfo<Listenteil>& i)
{
    const char* const namen[] = {"Mathematik", "Physik", "Chemie", "Informatik", "Biologie", "Beruf"};
    return std::string(namen[i.param.gruppe - 1]) + "_" + std::to_string(i.param.anfang / teilgroesse + 1);
}

class FeindlicheEingaben : public testing::TestWithParam<Listenteil>
{
};

TEST_P(FeindlicheEingaben, KeinAbsturzKeineNegativeNullFormelBleibt)
{
    const Listenteil teil = GetParam();
    const auto eintraege = eintraege_der_gruppe(teil.gruppe).subspan(teil.anfang, teil.ende - teil.anfang);
    Treiber t;
    for (const Katalogeintrag& e : eintraege) {
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(t.oeffne(e.gruppe, e.name)); // a name not built yet opens nothing, and must not crash
        if (e.funktion) pruefe_feindliche_eingaben(t, e.name, 15, 7, false);
    }
}

INSTANTIATE_TEST_SUITE_P(Katalog, FeindlicheEingaben, testing::ValuesIn(alle_listenteile()), teilname);

} // namespace
