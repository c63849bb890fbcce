#pragma once
// Legt für jeden Test ein frisches temporäres Arbeitsverzeichnis an und wechselt hinein:
// alle Dateien des Programms liegen im aktuellen Verzeichnis. Der Ordner der letzten Zuflucht der Notizen
// liegt daneben, nie im Heimatverzeichnis dessen, der die Tests laufen lässt, und ebenso der temporäre Ordner
// (TMPDIR), in dem das Programm zuletzt einen eigenen Ordner für sie anlegt.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class ZvArbeitsverzeichnis : public testing::EmptyTestEventListener
{
  public:
    void OnTestStart(const testing::TestInfo&) override
    {
        const char* tmp = std::getenv("TMPDIR");
        hatte_tmp_ = tmp != nullptr;
        if (tmp) altes_tmp_ = tmp;
        std::string vorlage = (std::filesystem::temp_directory_path() / "zvtest-XXXXXX").string();
        char* pfad = mkdtemp(vorlage.data());
        ASSERT_NE(pfad, nullptr);
        alt_ = std::filesystem::current_path();
        verzeichnis_ = pfad;
        daten_ = verzeichnis_.string() + "-daten";
        tmp_ = verzeichnis_.string() + "-tmp";
        setenv("XDG_DATA_HOME", daten_.c_str(), 1);
        std::filesystem::create_directory(tmp_);
        std::filesystem::permissions(tmp_, std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
        setenv("TMPDIR", tmp_.c_str(), 1);
        std::filesystem::current_path(verzeichnis_);
    }
    void OnTestEnd(const testing::TestInfo& info) override
    {
        std::filesystem::current_path(alt_);
        if (hatte_tmp_)
            setenv("TMPDIR", altes_tmp_.c_str(), 1);
        else
            unsetenv("TMPDIR");
        std::error_code ec;
        if (info.result() == nullptr || info.result()->Passed()) {
            std::filesystem::remove_all(verzeichnis_, ec);
            std::filesystem::remove_all(daten_, ec);
            std::filesystem::remove_all(tmp_, ec);
        }
    }

  private:
    std::filesystem::path alt_, verzeichnis_, daten_, tmp_;
    std::string altes_tmp_;
    bool hatte_tmp_ = false;
};
