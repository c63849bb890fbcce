// Every entry point of the history and the settings opens a relative name in the working folder, whatever
// happened to the folder since the start: removed and put back, or replaced by another. No caller has to
// enter it first.
#include "files/arbeitsverzeichnis.h"
#include "files/dateinamen.h"
#include "files/einstellungen.h"
#include "files/verlauf.h"
#include "files/zeilenliste.h"
#include "tests/files/startpfad.h"
#include "tests/files/testdateien.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {

// Builds a two-entry history in its on-disk form. Only the second entry carries a Parameter1,
// fixed at 7, so the cases that read or change a parameter work on entry 2.
std::string verlauf_mit(const std::string& erster, const std::string& zweiter)
{
    return "[1]\r\nGruppe=1\r\nName=" + erster + "\r\nOButton=1\r\n\r\n[2]\r\nGruppe=2\r\nName=" + zweiter +
           "\r\nOButton=2\r\nParameter1=7\r\n";
}

// Picks all four values from one digit: '4' gives decimals of 4 with effekt and color 0, while '2'
// gives decimals of 2 with both at 1. The two files differ in every value, so "4 4 0 0" cannot
// have been read from the old folder.
std::string einstellungen_mit(char stellen)
{
    return std::string("[KOMMA]\r\nparameter=") + stellen + "\r\nergebnis=" + stellen +
           "\r\n\r\n[SOUND]\r\neffekt=" + (stellen == '4' ? "0" : "1") +
           "\r\n\r\n[COLOR]\r\ncolor=" + (stellen == '4' ? "0" : "1") + "\r\n";
}

// Joins the names in list order, with the separator put before a name once there is text; an empty
// history gives an empty string.
std::string namen(const std::vector<Verlaufseintrag>& verlauf)
{
    std::string text;
    for (const Verlaufseintrag& e : verlauf)
        text += (text.empty() ? "" : ", ") + e.name;
    return text;
}

} // namespace

TEST(DateienImArbeitsverzeichnis, JederZugriffGehtInDasVerzeichnisAmStartpfad)
{
    // Taken once as an absolute path, so verlauf and einstellungen keep meaning the folder at this
    // path even after the process's own folder is moved or deleted.
    const fs::path ordner = fs::current_path() / "arbeit";
    const fs::path verlauf = ordner / datei_verlauf, einstellungen = ordner / datei_einstellungen;
    // Reads back through the absolute path, so a write that landed in the old folder does not show
    // up here.
    const auto alle_namen = [&] { return namen(lese_verlauf(verlauf)); };
    const struct
    {
        const char* zugriff;
        std::function<std::string()> tue; // what it read, or what the folder at the path holds afterwards
        std::string erwartet;
    } faelle[] = {
        {"lese_verlauf", [] { return namen(lese_verlauf(datei_verlauf)); }, "Kreis, Quader"},
        {"lese_verlaufseintrag", [] { return lese_verlaufseintrag(2, datei_verlauf).parameter[0]; }, "7"},
        {"zaehle_verlaufseintraege", [] { return std::to_string(zaehle_verlaufseintraege(datei_verlauf)); },
         "2"},
        {"lege_verlaufseintrag_an",
         [&] {
             lege_verlaufseintrag_an(3, "Kugel", 1, datei_verlauf);
             return alle_namen();
         },
         "Kreis, Quader, Kugel"},
        {"aktualisiere_verlaufseintrag",
         [&] {
             // Writes by the relative name and checks by the absolute one: the names stay as they
             // were, and the parameter goes from 7 to 9.
             aktualisiere_verlaufseintrag(2, 2, "Quader", 2, {"9"}, datei_verlauf);
             return alle_namen() + " " + lese_verlaufseintrag(2, verlauf).parameter[0];
         },
         "Kreis, Quader 9"},
        {"kuerze_verlauf",
         [&] {
             kuerze_verlauf(datei_verlauf);
             return alle_namen();
         },
         "Quader"},
        {"Verlaufsdatei",
         [&] {
             // Names no file and reads back through the same object, so both its writing and its
             // reading have to find the folder.
             Verlaufsdatei datei;
             datei.lege_eintrag_an(3, "Kugel", 1);
             return namen(datei.lese());
         },
         "Kreis, Quader, Kugel"},
        {"lese_geltende_einstellungen",
         [] {
             const Zeilenliste liste = lese_geltende_einstellungen(datei_einstellungen);
             const Kommastellen k = kommastellen_aus(liste);
             return std::to_string(k.parameter) + " " + std::to_string(k.ergebnis) + " " +
                    std::to_string(soundeinstellung_aus(liste)) + " " +
                    std::to_string(farbeinstellung_aus(liste));
         },
         "4 4 0 0"},
        {"lese_ini_wert", [] { return lese_ini_wert(datei_einstellungen, "[KOMMA]", "ergebnis="); }, "4"},
        {"Zeilenlistenaenderung",
         [&] {
             // Both changes go out in one save. The values start as 4 and 0, so "61" shows that 6
             // and 1 both reached the file.
             Zeilenlistenaenderung aenderung(datei_einstellungen);
             aenderung.liste.schreibe_wert("[KOMMA]", "ergebnis=6");
             aenderung.liste.schreibe_wert("[SOUND]", "effekt=1");
             aenderung.speichere();
             return lese_ini_wert(einstellungen, "[KOMMA]", "ergebnis=") +
                    lese_ini_wert(einstellungen, "[SOUND]", "effekt=");
         },
         "61"},
        {"schreibe_ini_wert",
         [&] {
             schreibe_ini_wert(datei_einstellungen, "[KOMMA]", "parameter=8");
             return lese_ini_wert(einstellungen, "[KOMMA]", "parameter=");
         },
         "8"},
    };
    // The old folder is gone, or moved aside with older files; at the path stands the one the user put there.
    for (const bool entfernt : {true, false}) {
        // Each case gets freshly built folders, because several of them rewrite the files and
        // would spoil the next one's expected values.
        for (const auto& fall : faelle) {
            SCOPED_TRACE(std::string(fall.zugriff) + (entfernt ? ", Verzeichnis entfernt" : ", ersetzt"));
            // Steps out of the previous round's folder first; the relative "beiseite" below also
            // resolves against this parent.
            fs::current_path(ordner.parent_path());
            fs::remove_all(ordner);
            // A leftover from an earlier round would make the rename below fail, since a folder
            // cannot be renamed onto a non-empty one.
            fs::remove_all("beiseite");
            fs::create_directory(ordner);
            fs::current_path(ordner);
            lege_datei_an(datei_verlauf, verlauf_mit("Alt", "Alter"));
            lege_datei_an(datei_einstellungen, einstellungen_mit('2'));
            // Set up while the process still stands in the old folder, before that folder goes,
            // and kept alive until the round's checks are done.
            const Startpfad wie_beim_start;
            if (entfernt)
                fs::remove_all(ordner);
            else
                fs::rename(ordner, ordner.parent_path() / "beiseite");
            fs::create_directory(ordner);
            // Absolute paths are needed here: the working directory is still the deleted or moved
            // folder, so a relative name would miss the new one.
            lege_datei_an(verlauf, verlauf_mit("Kreis", "Quader"));
            lege_datei_an(einstellungen, einstellungen_mit('4'));
            EXPECT_EQ(fall.tue(), fall.erwartet);
            // Only a folder that was moved aside can still be inspected. Its unchanged bytes show
            // that no write followed the process into it.
            if (!entfernt) {
                EXPECT_EQ(inhalt_von(ordner.parent_path() / "beiseite" / datei_verlauf),
                          verlauf_mit("Alt", "Alter"));
                EXPECT_EQ(inhalt_von(ordner.parent_path() / "beiseite" / datei_einstellungen),
                          einstellungen_mit('2'));
            }
        }
    }
}
