// Printing writes one page; the test prints into a PDF and reads its text back.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/gemeinsam/pdfwoerter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string pdf_text(const std::string& datei)
{
    return ausgabe("pdftotext -layout " + datei + " -");
}

TEST(Drucken, SeiteEnthaeltFormelnameZeilenUndErgebnis)
{
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext fehlt";
    Treiber t;
    t.oeffne(1, "Kaufmännisches Rechnen - Prozentrechnung");
    t.tippe(1, "200");
    t.tippe(2, "15");
    const std::string datei = (std::filesystem::current_path() / "druck.pdf").string();
    WPrintDialog::SetPdfZiel(datei);
    t.fenster().cb_drucken->Click();
    WPrintDialog::SetPdfZiel("");
    ASSERT_TRUE(std::filesystem::exists(datei));
    const std::string text = pdf_text(datei);
    for (const char* erwartet :
         {"Zalvano", "Kaufmännisches Rechnen - Prozentrechnung", "Parameter", "G - Grundwert", "200",
          "p - Prozentsatz ( % )", "15", "P - Prozentwert", "30,00", "eigene Notizen"})
        EXPECT_NE(text.find(erwartet), std::string::npos) << erwartet << "\n" << text;
}

// Printed after another formula, the page holds what the window shows: no caption, value or result of a
// hidden row, but a hint the window shows below the formula's rows.
TEST(Drucken, SeiteZeigtWasDasFensterZeigt)
{
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext fehlt";
    struct Fall
    {
        const char* formel;
        int option;
        std::vector<std::pair<int, const char*>> werte;
        std::vector<const char*> gedruckt, nicht_gedruckt;
    };
    const Fall faelle[] = {
        {"Dreieck allgemein - Sinussatz",
         1,
         {},
         {"Berechnung nur nach Umformung !"},
         {"Radius", "Körperhöhe", "Pi", "3,14159", "Es gilt", "Volumen", "113,10"}},
        {"Kugelabschnitt (Kugelsegment) - Volumen",
         1,
         {{1, "5"}, {2, "12"}},
         {"r - Radius ( cm )", "h - Körperhöhe ( cm )", "12", "Es gilt:", "h < 2r", "V - Volumen ( cm³ )"},
         {"113,10"}},
        {"Kugelabschnitt (Kugelsegment) - Volumen",
         3,
         {},
         {},
         {"Radius", "Körperhöhe", "Es gilt", "V - Volumen", "( cm )"}},
    };
    int nr = 0;
    for (const Fall& fall : faelle) {
        Treiber t;
        t.oeffne(1, "Kugelabschnitt (Kugelsegment) - Volumen");
        t.tippe(1, "5");
        t.tippe(2, "3");
        ASSERT_EQ(t.ergebnis(), "113,10");
        t.oeffne(1, fall.formel);
        if (fall.option > 1) t.option(fall.option);
        for (const auto& [zeile, text] : fall.werte) {
            t.tippe(zeile, text);
            ASSERT_EQ(t.text(zeile), text);
        }
        const std::string datei =
            (std::filesystem::current_path() / ("seite" + std::to_string(++nr) + ".pdf")).string();
        ASSERT_TRUE(t.drucke(datei));
        const std::string text = pdf_text(datei);
        for (const char* erwartet : fall.gedruckt)
            EXPECT_NE(text.find(erwartet), std::string::npos) << fall.formel << ": " << erwartet << "\n"
                                                              << text;
        for (const char* verborgen : fall.nicht_gedruckt)
            EXPECT_EQ(text.find(verborgen), std::string::npos) << fall.formel << ": " << verborgen << "\n"
                                                               << text;
    }
}

// Horizontal and vertical resolution of every raster image in the PDF (pdfimages -list).
std::vector<std::pair<int, int>> bildaufloesungen(const std::string& datei)
{
    std::vector<std::pair<int, int>> a;
    std::istringstream liste(ausgabe("pdfimages -list " + datei));
    std::string zeile;
    while (std::getline(liste, zeile)) {
        std::istringstream z(zeile);
        std::vector<std::string> spalten;
        for (std::string s; z >> s;)
            spalten.push_back(s);
        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
        if (spalten.size() < 14 || spalten[0].find_first_not_of("0123456789") != std::string::npos) continue;
        a.emplace_back(std::stoi(spalten[12]), std::stoi(spalten[13]));
    }
    return a;
}

// Dark pixels of the page, rendered in grey at 50 pixels per inch, within the given share of its width
// and height.
int dunkle_punkte(const std::string& datei, double links, double oben, double rechts, double unten)
{
    const std::string pgm = ausgabe("pdftoppm -gray -r 50 -singlefile " + datei);
    std::istringstream ein(pgm);
    std::string art;
    int b = 0, h = 0, max = 0;
    ein >> art >> b >> h >> max;
    ein.get();
    if (art != "P5" || b <= 0 || h <= 0) return -1;
    const std::string punkte = pgm.substr(static_cast<std::size_t>(ein.tellg()));
    if (punkte.size() < static_cast<std::size_t>(b) * h) return -1;
    int n = 0;
    for (int y = static_cast<int>(h * oben); y < h * unten; ++y)
        for (int x = static_cast<int>(b * links); x < b * rechts; ++x)
            n += static_cast<unsigned char>(punkte[static_cast<std::size_t>(y) * b + x]) < 128;
    return n;
}

// The Nernst page: its longest caption is wider than its column, its formula is a fraction with a
// logarithm. Printed, no two words overlap and the formula is no coarse raster.
TEST(Drucken, NernstOhneUeberdruckMitScharferFormel)
{
    if (std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdfimages >/dev/null 2>&1 && "
                    "command -v pdftoppm >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "poppler-utils fehlen";
    Treiber t;
    t.oeffne(3, "Elektrochemie - Nernstsche Gleichung");
    for (const auto& [zeile, text] : {std::pair{1, "0,77"}, {3, "298"}, {4, "1"}, {6, "0,1"}, {7, "0,01"}})
        t.tippe(zeile, text);
    ASSERT_EQ(t.ergebnis(), "0,83");
    const std::string datei = (std::filesystem::current_path() / "nernst.pdf").string();
    WPrintDialog::SetPdfZiel(datei);
    t.fenster().cb_drucken->Click();
    WPrintDialog::SetPdfZiel("");
    ASSERT_TRUE(std::filesystem::exists(datei));

    const std::vector<Wortkasten> w = wortkaesten(datei);
    bool wert_gefunden = false;
    for (std::size_t i = 0; i < w.size(); ++i) {
        wert_gefunden = wert_gefunden || w[i].wort == "0,77";
        for (std::size_t j = i + 1; j < w.size(); ++j)
            EXPECT_FALSE(w[i].x0 < w[j].x1 && w[j].x0 < w[i].x1 && w[i].y0 < w[j].y1 && w[j].y0 < w[i].y1)
                << "\"" << w[i].wort << "\" und \"" << w[j].wort << "\" überlappen";
    }
    EXPECT_TRUE(wert_gefunden) << "0,77 fehlt";
    for (const auto& [x, y] : bildaufloesungen(datei)) {
        EXPECT_GE(x, 300);
        EXPECT_GE(y, 300);
    }
    // The formula is there: ink in the middle of its frame.
    EXPECT_GT(dunkle_punkte(datei, 0.2, 0.22, 0.8, 0.32), 200);
}

} // namespace
