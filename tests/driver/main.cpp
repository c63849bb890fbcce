// zalvano-treiber [VERZEICHNIS]: runs the main window offscreen in VERZEICHNIS (default: a new temporary
// directory) and reads commands from standard input, one per line (see README.md).
#include "tests/driver/treiber.h"

#include <QApplication>

#include <filesystem>
#include <iostream>
#include <string>

// Ends at the first command that fails, with its message on standard error and status 2; end of
// input and "beende" both give 0.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::filesystem::path verzeichnis;
    if (argc > 1) {
        verzeichnis = argv[1];
    } else {
        // mkdtemp overwrites the six X in place, so the pattern must be a writable string.
        std::string vorlage = (std::filesystem::temp_directory_path() / "zalvano-XXXXXX").string();
        if (!mkdtemp(vorlage.data())) return 2;
        verzeichnis = vorlage;
    }
    std::error_code ec;
    std::filesystem::create_directories(verzeichnis, ec);
    // This call sets ec anew, so entering the directory decides, not creating it. It comes before
    // the window is made, whose relative file names resolve here.
    std::filesystem::current_path(verzeichnis, ec);
    if (ec) {
        std::cerr << "Verzeichnis nicht nutzbar: " << verzeichnis << "\n";
        return 2;
    }
    QApplication app(argc, argv);
    Treiber treiber;
    std::string zeile;
    while (std::getline(std::cin, zeile)) {
        // Lets input with CRLF line ends work too.
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (zeile.empty()) continue;
        std::string fehler;
        if (!treiber.fuehre_aus(zeile, std::cout, fehler)) {
            std::cerr << fehler << "\n";
            return 2;
        }
        if (zeile == "beende") break;
    }
    return 0;
}
