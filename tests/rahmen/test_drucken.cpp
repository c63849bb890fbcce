// Printing writes one page; the test prints into a PDF and reads its text back.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

std::string pdf_text(const std::string& datei)
{
    std::string text;
    std::unique_ptr<FILE, int (*)(FILE*)> p(
        popen(("pdftotext -layout " + datei + " - 2>/dev/null").c_str(), "r"), pclose);
    if (!p) return text;
    std::array<char, 4096> puffer{};
    size_t n;
    while ((n = fread(puffer.data(), 1, puffer.size(), p.get())) > 0)
        text.append(puffer.data(), n);
    return text;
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

} // namespace
