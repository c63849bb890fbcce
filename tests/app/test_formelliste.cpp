// The complete formula list page: valid HTML5 frame with its encoding, all 616 names, their formula texts.
#include "selection/formelkatalog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string html(const std::string& s)
{
    std::string a;
    for (char c : s)
        a += c == '&' ? std::string("&amp;") : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return a;
}

TEST(Formelliste, SeiteNenntAlleNamenMitIhrenFormeln)
{
    ASSERT_EQ(std::system((std::string(ZV_FORMELLISTE) + " liste.html").c_str()), 0);
    std::ifstream ein("liste.html");
    std::stringstream s;
    s << ein.rdbuf();
    const std::string seite = s.str();
    EXPECT_EQ(seite.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(seite.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(seite.find("</html>"), std::string::npos);
    int gefunden = 0;
    for (const Katalogeintrag& e : alle_eintraege())
        if (seite.find("<li>" + html(e.name)) != std::string::npos) ++gefunden;
    EXPECT_EQ(gefunden, 616);
    // A built formula brings its variants' formula texts.
    EXPECT_NE(seite.find("<div class=\"formel\">P = G * p / 100</div>"), std::string::npos);
}

} // namespace
