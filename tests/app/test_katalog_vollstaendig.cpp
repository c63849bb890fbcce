// Every principal function written in formulas/ is reachable: each list name of its stem holds it.
#include "selection/formelkatalog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

std::set<std::string> definierte_hauptfunktionen()
{
    std::set<std::string> staemme;
    const std::regex definition(R"(^void formel_([a-z]_[A-Za-z0-9_]+)\(Form1_Zalvano& ?\w*\)\s*$)");
    for (const auto& e :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(ZV_QUELLEN) / "formulas")) {
        if (e.path().extension() != ".cpp") continue;
        std::ifstream ein(e.path());
        std::string zeile;
        while (std::getline(ein, zeile)) {
            std::smatch m;
            if (std::regex_match(zeile, m, definition)) staemme.insert(m[1]);
        }
    }
    return staemme;
}

TEST(Katalog, JedeGebauteFormelIstUnterAllenIhrenNamenEingetragen)
{
    const std::set<std::string> gebaut = definierte_hauptfunktionen();
    ASSERT_FALSE(gebaut.empty());
    for (const std::string& stamm : gebaut) {
        int eintraege = 0;
        for (const Katalogeintrag& e : alle_eintraege()) {
            if (stamm != e.stamm) continue;
            ++eintraege;
            EXPECT_NE(e.funktion, nullptr) << "formel_" << stamm << " fehlt bei \"" << e.name << "\"";
        }
        EXPECT_GT(eintraege, 0) << "formel_" << stamm << " hat keinen Listennamen";
    }
    // And the other way round: no entry holds a function that no source defines.
    for (const Katalogeintrag& e : alle_eintraege()) {
        if (e.funktion) {
            EXPECT_TRUE(gebaut.count(e.stamm)) << e.name;
        }
    }
}

} // namespace
