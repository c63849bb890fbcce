// The history buttons read the history of the working folder as it stands at the start path, whatever
// happened to the folder since.
#include "app/form1_zalvano.h"
#include "files/dateinamen.h"
#include "files/verlauf.h"
#include "tests/driver/treiber.h"
#include "tests/files/testdateien.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

const std::string prozent = "Kaufmännisches Rechnen - Prozentrechnung";
const std::string kreis = "Kreis - Fläche (Kreisfläche, gegeben: Kreisdurchmesser)";

// The folder was removed while the window worked in it, and the user put it back with its history: "<<"
// opens the entry before, with its inputs. Where a key typed meanwhile could not be saved, the step saves
// it first in the folder that stands again, and the line's sentence about the missing folder goes.
TEST(VerlaufImVerzeichnis, ZurueckOeffnetDenEintragNachDemWiederhergestelltenVerzeichnis)
{
    const fs::path ordner = fs::current_path() / "arbeit";
    for (const bool getippt : {false, true}) {
        SCOPED_TRACE(getippt ? "getippt, solange es fehlte" : "nichts getippt");
        fs::remove_all(ordner);
        fs::create_directory(ordner);
        fs::current_path(ordner);
        Treiber t;
        Form1_Zalvano& f = t.fenster();
        ASSERT_TRUE(t.oeffne(1, prozent)); // entry 1
        t.tippe(1, "200");
        t.tippe(2, "15");
        ASSERT_TRUE(t.oeffne(1, kreis)); // entry 2
        t.tippe(1, "10");
        const std::string verlauf = inhalt_von(datei_verlauf);
        ASSERT_TRUE(f.cb_zurueck->GetEnabled());

        fs::remove_all(ordner);
        if (getippt) {
            t.tippe(1, "4");
            ASSERT_EQ(
                f.label_speicherzeile->GetText(),
                "Die Datei \"zalv_log.log\" konnte nicht gespeichert werden. Das Verzeichnis besteht nicht "
                "mehr. Es wurde nichts geschrieben.");
        }
        fs::create_directory(ordner);
        lege_datei_an(ordner / datei_verlauf, verlauf);
        t.zurueck();
        EXPECT_EQ(f.formelname, prozent);
        EXPECT_EQ(f.verlauf_eintrag, 1);
        EXPECT_EQ(t.text(1), "200");
        EXPECT_EQ(t.text(2), "15");
        EXPECT_EQ(t.ergebnis(), "30,00");
        EXPECT_EQ(lese_verlaufseintrag(2, ordner / datei_verlauf).parameter[0], getippt ? "104" : "10");
        EXPECT_EQ(f.label_speicherzeile->GetText(), "");
        EXPECT_FALSE(f.label_speicherzeile->GetVisible());
    }
}

} // namespace
