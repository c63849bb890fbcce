#pragma once
// Legt für jeden Test ein frisches temporäres Arbeitsverzeichnis an und wechselt hinein:
// alle Dateien des Programms liegen im aktuellen Verzeichnis. Der Ordner der letzten Zuflucht der Notizen
// liegt daneben, nie im Heimatverzeichnis dessen, der die Tests laufen lässt, und ebenso der temporäre Ordner
// des Tests: was ein Fenster dort anlegt und beim Start aufräumt, ist seines, nicht das des Rechners. Ein
// Test, der den temporären Ordner selbst prüft, setzt TMPDIR selbst.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

class ZvArbeitsverzeichnis : public testing::EmptyTestEventListener
{
  public:
    // Each test's folders lie in the temporary folder the run was started with, not in the last test's.
    ZvArbeitsverzeichnis() : oben_(std::filesystem::temp_directory_path())
    {
        if (const char* tmp = std::getenv("TMPDIR")) tmpdir_ = tmp;
    }
    void OnTestStart(const testing::TestInfo&) override
    {
        std::string vorlage = (oben_ / "zvtest-XXXXXX").string();
        char* pfad = mkdtemp(vorlage.data());
        ASSERT_NE(pfad, nullptr);
        alt_ = std::filesystem::current_path();
        verzeichnis_ = pfad;
        daten_ = verzeichnis_.string() + "-daten";
        tmp_ = verzeichnis_.string() + "-tmp";
        std::filesystem::create_directory(tmp_);
        // Wie /tmp: auch ein Test, der das Programm als anderer Benutzer laufen lässt, legt dort an.
        std::filesystem::permissions(tmp_, std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
        setenv("XDG_DATA_HOME", daten_.c_str(), 1);
        setenv("TMPDIR", tmp_.c_str(), 1);
        std::filesystem::current_path(verzeichnis_);
    }
    void OnTestEnd(const testing::TestInfo& info) override
    {
        std::filesystem::current_path(alt_);
        tmpdir_ ? setenv("TMPDIR", tmpdir_->c_str(), 1) : unsetenv("TMPDIR");
        std::error_code ec;
        if (info.result() == nullptr || info.result()->Passed()) {
            std::filesystem::remove_all(verzeichnis_, ec);
            std::filesystem::remove_all(daten_, ec);
            std::filesystem::remove_all(tmp_, ec);
        }
    }

  private:
    std::filesystem::path oben_, alt_, verzeichnis_, daten_, tmp_;
    std::optional<std::string> tmpdir_;
};
