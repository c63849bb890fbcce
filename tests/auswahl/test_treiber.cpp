// The driver program end to end: commands on standard input, JSON on standard output, exit codes.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace {

struct Lauf
{
    int code;
    std::string ausgabe;
};

Lauf starte(const std::string& befehle)
{
    {
        std::ofstream e("befehle.txt");
        e << befehle;
    }
    FILE* p = popen((std::string(ZV_TREIBER) + " . < befehle.txt 2>fehler.txt").c_str(), "r");
    std::string aus;
    std::array<char, 4096> b{};
    size_t n;
    while ((n = fread(b.data(), 1, b.size(), p)) > 0)
        aus.append(b.data(), n);
    const int status = pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, aus};
}

TEST(Treiber, OeffnetTipptUndZeigtAlsJson)
{
    const Lauf l = starte("einstellung KOMMA ergebnis 1\n"
                          "oeffne 1 Kaufmännisches Rechnen - Prozentrechnung\n"
                          "option 3\ntippe 1 15\ntippe 2 30\nzeige\nbeende\n");
    EXPECT_EQ(l.code, 0);
    EXPECT_NE(
        l.ausgabe.find("\"formel\":\"Kaufmännisches Rechnen - Prozentrechnung\",\"gruppe\":1,\"option\":3"),
        std::string::npos)
        << l.ausgabe;
    EXPECT_NE(l.ausgabe.find("\"optionen\":[\"nach P\",\"nach p\",\"nach G\"]"), std::string::npos);
    EXPECT_NE(l.ausgabe.find(
                  "\"ergebnis\":{\"beschriftung\":\"G - Grundwert\",\"symbol\":\"\",\"text\":\"200,0\"}"),
              std::string::npos)
        << l.ausgabe;
    EXPECT_NE(l.ausgabe.find("\"bild\":\"m_3_3\""), std::string::npos);
    EXPECT_NE(l.ausgabe.find("{\"zeile\":3,\"beschriftung\":null,\"symbol\":\"\",\"text\":null,\"icon\":103"),
              std::string::npos);
}

// Started from another directory, as the start script starts it from the repository root, the program
// finds the complete list and the sound beside itself: no message about a missing browser.
TEST(Treiber, FindetKomplettlisteUndTonNebenDemProgramm)
{
    const Lauf l = starte("komplettliste\nton\nbeende\n");
    EXPECT_EQ(l.code, 0);
    const std::string seite = std::filesystem::path(ZV_TREIBER).parent_path() / "zalvano_alle_formeln.html";
    EXPECT_EQ(l.ausgabe, "{\"geoeffnet\":\"" + seite + "\",\"meldungen\":\"\"}\n{\"ton\":true}\n");
}

// "drucke" prints the page the print button prints into a PDF file, replacing an old one; a file that
// cannot be written ends the run with 2.
TEST(Treiber, DrucktDieBerechnungInEinePdfDatei)
{
    {
        std::ofstream alt("seite.pdf");
        alt << "alt";
    }
    const Lauf l = starte("oeffne 1 Kaufmännisches Rechnen - Prozentrechnung\ntippe 1 200\ntippe 2 15\n"
                          "drucke seite.pdf\nbeende\n");
    EXPECT_EQ(l.code, 0);
    std::ifstream pdf("seite.pdf", std::ios::binary);
    std::string anfang(5, '\0');
    pdf.read(anfang.data(), 5);
    EXPECT_EQ(anfang, "%PDF-");
    EXPECT_EQ(starte("oeffne 1 Kaufmännisches Rechnen - Prozentrechnung\ndrucke fehlt/seite.pdf\n").code, 2);
    std::ifstream fehler("fehler.txt");
    const std::string meldungen((std::istreambuf_iterator<char>(fehler)), std::istreambuf_iterator<char>());
    EXPECT_NE(meldungen.find("nicht gedruckt: fehlt/seite.pdf\n"), std::string::npos) << meldungen;
}

TEST(Treiber, UnbekanntesEndetMitZwei)
{
    EXPECT_EQ(starte("hupe\n").code, 2);
    EXPECT_EQ(starte("oeffne 1 Gibt es nicht\n").code, 2);
    EXPECT_EQ(starte("option 16\n").code, 2);
    EXPECT_EQ(starte("zeige\n").code, 0);
}

} // namespace
