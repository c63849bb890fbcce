// Every formula in the catalogue, opened through the real window with each of its options, shows a
// picture of its own: no placeholder, no crash.
#include "app/form1_zalvano.h"
#include "pictures/bilddaten.h"
#include "selection/formelkatalog.h"
#include "tests/driver/treiber.h"

#include <gtest/gtest.h>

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

} // namespace
