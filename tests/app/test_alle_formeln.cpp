// Every formula in the catalogue, opened through the real window with each of its options, shows a
// picture of its own: no placeholder, no crash.
#include "app/form1_zalvano.h"
#include "pictures/bilddaten.h"
#include "selection/formelkatalog.h"
#include "tests/app/listenteile.h"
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
    // The picture box shows the picture the option's own calculation asks for, not one kept from before.
    auto pruefe_bild = [&](const Katalogeintrag& e, int k) {
        EXPECT_TRUE(gibt_es_bild(f.letzte_kennung)) << e.name << " Option " << k << ": " << f.letzte_kennung;
        EXPECT_EQ(t.bild(), f.letzte_kennung) << e.name << " Option " << k;
    };
    for (const Katalogeintrag& e : alle_eintraege()) {
        if (!e.funktion) continue;
        ASSERT_TRUE(t.oeffne(e.gruppe, e.name)) << e.name;
        ++geoeffnet;
        pruefe_bild(e, 1);
        for (int k = 2; k <= 15; ++k) {
            if (!f.optionsbutton(k)->GetVisible()) continue;
            t.option(k);
            pruefe_bild(e, k);
            // Typing into every editable box must not crash whatever the formula makes of it.
            for (int z = 1; z <= 7; ++z)
                if (f.parameterbox(z)->GetVisible() && !f.parameterbox(z)->GetReadOnly()) t.tippe(z, "3");
        }
    }
    EXPECT_GT(geoeffnet, 0);
}

// Every formula of the catalogue, opened through its list, survives hostile input in every option it
// shows.
constexpr std::size_t teilgroesse = 50;

class FeindlicheEingaben : public testing::TestWithParam<Listenteil>
{
};

TEST_P(FeindlicheEingaben, KeinAbsturzKeineNegativeNullFormelBleibt)
{
    const Listenteil teil = GetParam();
    const auto eintraege = teil.eintraege();
    Treiber t;
    for (const Katalogeintrag& e : eintraege) {
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(t.oeffne(e.gruppe, e.name)); // a name not built yet opens nothing, and must not crash
        if (e.funktion) pruefe_feindliche_eingaben(t, e.name, 15, 7, false);
    }
}

INSTANTIATE_TEST_SUITE_P(Katalog, FeindlicheEingaben, testing::ValuesIn(alle_listenteile(teilgroesse)),
                         teilname);

} // namespace
