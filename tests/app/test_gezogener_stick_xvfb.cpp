// A stick pulled where the program could make its folder again on the disk below: the stick's root as the
// working folder (the desktop removes the mount point), or a folder on the stick with the mount point left,
// both in a folder of the user's own. The real window under a real X server (Xvfb, openbox with focus by
// click, a German keyboard, xdotool as keyboard and mouse), the stick an ext4 image on a loop device. Run by
// unter_xvfb.sh.
#include "app/anwendung.h"
#include "app/form1_zalvano.h"
#include "tests/app/notizensaetze.h"
#include "tests/app/stick.h"
#include "tests/app/unter_x.h"
#include "tests/gemeinsam/notizentext.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

using namespace unter_x;
using namespace stick;

namespace {

// What a folder holds, sorted; nothing for a folder that is not there.
std::vector<std::string> namen_in(const fs::path& ordner)
{
    std::vector<std::string> namen;
    std::error_code ec;
    for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec))
        namen.push_back(it->path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

// The pause that saves is 2 s; a save on a slow disk takes a while after it.
constexpr int pause_und_speichern_ms = 10000;

class GezogenerStickUnterX : public stick::Fenstertest
{
};

// The stick pulled (with an I/O error first, or only detached) where its folder's path lies in a folder of
// the user's own: nothing is made at that path on the disk below. The notes go to the data folder, the line
// says where and that the folder cannot be reached; the stick put back is the notes' own again, with nothing
// written beside.
TEST_F(GezogenerStickUnterX, OrdnerEntstehtNichtAufDerPlatteDarunter)
{
    if (const std::string grund = stick::warum_kein_stick(); !grund.empty()) GTEST_SKIP() << grund;
    Fensterverwaltung verwaltung(Fokusregel::klick);
    ASSERT_TRUE(verwaltung.bereit()) << verwaltung.fehler();
    const struct
    {
        const char* name;
        bool wurzel; // the stick's root is the working folder; else a folder on it
        Abzug abzug;
        bool punkt_bleibt; // the mount point stays, empty, on the disk below (no desktop removed it)
    } faelle[] = {
        {"wurzel_ausgabefehler", true, Abzug::ein_ausgabefehler, false},
        {"wurzel_abgehaengt", true, Abzug::abgehaengt, false},
        {"wurzel_punkt_bleibt", true, Abzug::abgehaengt, true},
        {"ordner_ausgabefehler", false, Abzug::ein_ausgabefehler, true},
        {"ordner_abgehaengt", false, Abzug::abgehaengt, true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The mount point in a folder of the user's own, so the program could make a folder there.
        const fs::path oben = hier_ / fall.name, einhaengepunkt = oben / "stick";
        const fs::path abbild = hier_ / (std::string(fall.name) + ".img");
        const fs::path kopie = hier_ / (std::string(fall.name) + "-zurueck.img");
        const fs::path ordner = fall.wurzel ? einhaengepunkt : einhaengepunkt / "ordner";
        const fs::path datei = ordner / "notizen.txt";
        const fs::path daten = heim_ / fall.name / "share", zuflucht = daten / "zalvano" / "notizen.txt";
        fs::create_directories(einhaengepunkt);
        gib_dem_programmbenutzer(oben);
        gib_dem_programmbenutzer(einhaengepunkt);
        fs::create_directories(heim_ / fall.name);
        gib_dem_programmbenutzer(heim_ / fall.name);
        daten_umgebung_.emplace("XDG_DATA_HOME", daten.c_str());
        ASSERT_EQ(stick::erzeuge_abbild(abbild, niemand), "");
        stick::Stick stick, zurueck;
        if (const std::string grund = stick.stecke_ein(abbild, einhaengepunkt); !grund.empty())
            GTEST_SKIP() << "kein Stick einzuhängen: " << grund;
        fs::create_directories(ordner);
        gib_dem_programmbenutzer(ordner);
        lege_an(datei, "{\\rtf1 vom Stick}\r\n");
        gib_dem_programmbenutzer(datei);

        fs::current_path(ordner);
        {
            const AlsProgrammbenutzer benutzer;
            Form1_Zalvano* f = oeffne();
            ASSERT_NE(f, nullptr);
            tippe(" eins");
            (void)QTest::qWaitFor([&] { return notizentext_von(datei) == "vom Stick eins"; },
                                  pause_und_speichern_ms);
            ASSERT_EQ(notizentext_von(datei), "vom Stick eins");
            EXPECT_EQ(zeile(*f), "");
            {
                // What the stick holds when it is pulled comes back with it.
                const AlsRoot root;
                ASSERT_EQ(stick.schreibe_durch(), "");
                fs::copy_file(abbild, kopie);
                ASSERT_EQ(stick.ziehe(fall.abzug), "");
                // A mount point the desktop did not make stays, empty, on the disk below.
                if (fall.punkt_bleibt) {
                    fs::create_directory(einhaengepunkt);
                    gib_dem_programmbenutzer(einhaengepunkt);
                }
            }
            tippe(" zwei");
            (void)QTest::qWaitFor(
                [&] {
                    return notizentext_von(zuflucht) == "vom Stick eins zwei" &&
                           zeile(*f).starts_with(stehen_in(zuflucht));
                },
                pause_und_speichern_ms);
            EXPECT_EQ(notizentext_von(zuflucht), "vom Stick eins zwei");
            EXPECT_EQ(zeile(*f), stehen_in(zuflucht) + " " + nicht_zu_erreichen(ordner));
            // The empty mount point is not the stick's folder, nor is a folder made in it.
            if (!fall.wurzel || !fall.punkt_bleibt) {
                EXPECT_FALSE(fs::exists(ordner)) << "auf der Platte darunter angelegt";
            }
            EXPECT_EQ(namen_in(oben),
                      fall.punkt_bleibt ? std::vector<std::string>{"stick"} : std::vector<std::string>{});
            EXPECT_EQ(namen_in(einhaengepunkt), std::vector<std::string>{});

            {
                const AlsRoot root;
                fs::create_directories(einhaengepunkt);
                ASSERT_EQ(zurueck.stecke_ein(kopie, einhaengepunkt), "");
            }
            ASSERT_EQ(notizentext_von(datei), "vom Stick eins");
            tippe(" drei");
            (void)QTest::qWaitFor(
                [&] {
                    return notizentext_von(datei) == "vom Stick eins zwei drei" &&
                           zeile(*f) == stehen_wieder_in(datei);
                },
                pause_und_speichern_ms);
            EXPECT_EQ(notizentext_von(datei), "vom Stick eins zwei drei");
            EXPECT_EQ(zeile(*f), stehen_wieder_in(datei));
            std::vector<std::string> auf_dem_stick = namen_in(ordner);
            std::erase_if(auf_dem_stick, [](const std::string& n) { return !n.starts_with("notizen"); });
            EXPECT_EQ(auf_dem_stick, std::vector<std::string>{"notizen.txt"});
            EXPECT_EQ(beende_mit_strg_q(*f), std::vector<std::string>{});
            EXPECT_FALSE(f->IsValid()) << "Beenden beendet nicht";
            loesche_hauptfenster();
            QCoreApplication::processEvents();
        }
        fs::current_path(hier_);
    }
}

} // namespace
