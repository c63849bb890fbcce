#pragma once
// The notes window with the places its notes may go: the test's own folder, which a test leaves for a
// working folder of its own (a stick) and is back in at the end, the last-resort folder in the data folder,
// and the temporary folder.
#include "tests/app/notizenfenster.h"

#include <cstdlib>
#include <filesystem>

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
};
