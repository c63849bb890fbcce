#pragma once
// Eine gedruckte Seite zurückgelesen: die Wörter einer PDF-Datei mit ihren Kästen, wie poppler sie findet.
#include <array>
#include <cstdio>
#include <locale>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

// Die Standardausgabe eines Befehls; Fehlermeldungen verworfen.
inline std::string ausgabe(const std::string& befehl)
{
    std::string text;
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen((befehl + " 2>/dev/null").c_str(), "r"), pclose);
    if (!p) return text;
    std::array<char, 4096> puffer{};
    size_t n;
    while ((n = fread(puffer.data(), 1, puffer.size(), p.get())) > 0)
        text.append(puffer.data(), n);
    return text;
}

// Ein Wort und sein Kasten in Punkten, y von oben: yMin über der Oberlänge, yMax unter der Unterlänge.
struct Wortkasten
{
    std::string wort;
    double x0, y0, x1, y1;
};

// Das Wort, wie es getippt wurde: ohne die Maskierung des XML und mit ausgeschriebenen Ligaturen (ff, fi).
inline std::string pdf_wort(std::string w)
{
    static const std::pair<const char*, const char*> ersatz[] = {
        {"&lt;", "<"},    {"&gt;", ">"},    {"&quot;", "\""}, {"&apos;", "'"},   {"&amp;", "&"},
        {"\uFB00", "ff"}, {"\uFB01", "fi"}, {"\uFB02", "fl"}, {"\uFB03", "ffi"}, {"\uFB04", "ffl"},
    };
    for (const auto& [alt, neu] : ersatz)
        for (std::size_t i = 0; (i = w.find(alt, i)) != std::string::npos; i += std::string(neu).size())
            w.replace(i, std::string(alt).size(), neu);
    return w;
}

inline std::vector<Wortkasten> wortkaesten(const std::string& datei)
{
    static const std::regex wort(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    const std::string xml = ausgabe("pdftotext -bbox " + datei + " -");
    std::vector<Wortkasten> w;
    for (std::sregex_iterator i(xml.begin(), xml.end(), wort), e; i != e; ++i) {
        auto zahl = [&](int k) {
            double d = 0;
            std::istringstream z((*i)[k].str());
            z.imbue(std::locale::classic());
            z >> d;
            return d;
        };
        w.push_back({pdf_wort((*i)[5].str()), zahl(1), zahl(2), zahl(3), zahl(4)});
    }
    return w;
}
