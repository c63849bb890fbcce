#pragma once
// Der Startpfad des Arbeitsverzeichnisses gilt dem ganzen Prozess. Ein Test, der ihn festlegt wie der Start
// des Fensters, vergisst ihn an seinem Ende wieder: der nächste Test läuft ohne ihn, wie allein, und betritt
// nie das Verzeichnis eines früheren (das nach einem Fehlschlag stehen bleibt).
#include "files/arbeitsverzeichnis.h"

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

// Fixes the current directory as the working directory, as the start does, for as long as it lives.
class Startpfad
{
  public:
    Startpfad() { lege_arbeitsverzeichnis_fest(); }
    ~Startpfad() { vergiss(); }
    Startpfad(const Startpfad&) = delete;
    Startpfad& operator=(const Startpfad&) = delete;

  private:
    // A start in a directory that was removed fixes none, so one is fixed from there; then back to where the
    // test was, even if that directory is gone too.
    static void vergiss()
    {
        const int hier = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
        std::error_code ec;
        std::filesystem::path oben = std::filesystem::temp_directory_path(ec);
        if (ec) oben = "/tmp";
        std::string vorlage = (oben / "zvstart-XXXXXX").string();
        if (::mkdtemp(vorlage.data()) && ::chdir(vorlage.c_str()) == 0 && ::rmdir(vorlage.c_str()) == 0)
            lege_arbeitsverzeichnis_fest();
        if (hier >= 0) {
            [[maybe_unused]] const int zurueck = ::fchdir(hier);
            ::close(hier);
        }
    }
};
