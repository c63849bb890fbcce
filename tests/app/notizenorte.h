#pragma once
// The notes window with the places its notes may go: the test's own folder, which a test leaves for a
// working folder of its own (a stick) and is back in at the end, the last-resort folder in the data folder,
// and the temporary folder.
#include "tests/app/notizenfenster.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

class Notizenorte : public Notizenfenster
{
  protected:
    std::filesystem::path hier, zuflucht, tmp;
    void SetUp() override
    {
        Notizenfenster::SetUp();
        hier = std::filesystem::current_path();
        zuflucht = std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "zalvano";
        tmp = std::getenv("TMPDIR");
    }
    void TearDown() override
    {
        Notizenfenster::TearDown();
        std::filesystem::current_path(hier);
    }
    // A case of a table from the start: back in the test's folder, with no stick, no last-resort folder, an
    // empty temporary folder and no boxes left of the case before.
    void beginne_neu()
    {
        std::filesystem::current_path(hier);
        std::filesystem::remove_all(hier / "stick");
        std::filesystem::remove_all(zuflucht);
        std::filesystem::remove_all(tmp);
        std::filesystem::create_directory(tmp);
        meldungen.clear();
    }
    // The working folder "stick/<name>" with its notes, entered as the program starts in it.
    std::filesystem::path richte_stick_ein(const std::string& name = "ordner")
    {
        const std::filesystem::path ordner = hier / "stick" / name;
        std::filesystem::create_directories(ordner);
        std::filesystem::current_path(ordner);
        lege_an("notizen.txt", "{\\rtf1 vom Stick}\r\n");
        return ordner;
    }
    // Started on the stick, which is pulled then: " eins" typed, and the pause's save has gone elsewhere.
    Form1_Zalvano& oeffne_und_ziehe_den_stick()
    {
        richte_stick_ein();
        Form1_Zalvano& f = oeffne();
        std::filesystem::remove_all(hier / "stick");
        tippe(f, " eins");
        pausiere(f);
        return f;
    }
};

// The only folder "zalvano-XXXXXX" the program made in the temporary folder; empty if not exactly one.
inline std::filesystem::path einziger_temporaerer(const std::filesystem::path& tmp)
{
    const std::vector<std::string> namen = namen_in(tmp);
    return namen.size() == 1 && namen[0].starts_with("zalvano-") ? tmp / namen[0] : std::filesystem::path();
}
