// zalvano-formelliste DATEI: writes the complete formula list as an HTML page, from the catalogue and the
// formula texts of the pictures. Run by the build; the page is installed beside the program.
#include "pictures/bilddaten.h"
#include "selection/formelkatalog.h"

#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

std::string html(const std::string& s)
{
    std::string a;
    for (char c : s) {
        switch (c) {
        case '&':
            a += "&amp;";
            break;
        case '<':
            a += "&lt;";
            break;
        case '>':
            a += "&gt;";
            break;
        case '"':
            a += "&quot;";
            break;
        default:
            a += c;
        }
    }
    return a;
}

// The variants of a formula: every picture id "<stem>_..." (not "<stem>0_...").
std::vector<std::string> varianten(const std::vector<std::string>& kennungen, const std::string& stamm)
{
    std::vector<std::string> v;
    const std::string praefix = stamm + "_";
    for (const std::string& k : kennungen)
        if (k.rfind(praefix, 0) == 0) v.push_back(k);
    return v;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "Aufruf: zalvano-formelliste DATEI\n";
        return 2;
    }
    const std::vector<std::string> kennungen = liste_bildkennungen();
    std::ofstream aus(argv[1], std::ios::binary);
    aus << "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
        << "<title>Zalvano - alle Formeln</title>\n<style>\n"
        << "body{font-family:sans-serif;margin:2em;max-width:60em;color:#222}\n"
        << "h1{color:#1e5aa0}h2{border-bottom:2px solid #1e5aa0;margin-top:2em}\n"
        << "li{margin:.3em 0}.formel{font-family:serif;color:#444;margin-left:1em}\n"
        << ".anzahl{color:#777;font-size:90%}\n</style>\n</head>\n<body>\n"
        << "<h1>Zalvano 1.0 - alle Formeln</h1>\n<p class=\"anzahl\">" << alle_eintraege().size()
        << " Formeln in sechs Fachgebieten</p>\n";
    for (const Fachgruppe& g : fachgruppen()) {
        aus << "<h2 id=\"gruppe" << g.nummer << "\">" << html(g.name) << " <span class=\"anzahl\">("
            << g.anzahl << ")</span></h2>\n<ul>\n";
        // Alphabetical, as the program's list shows them.
        std::map<std::string, const Katalogeintrag*> sortiert;
        for (const Katalogeintrag& e : eintraege_der_gruppe(g.nummer))
            sortiert.emplace(e.name, &e);
        for (const auto& [name, e] : sortiert) {
            aus << "<li>" << html(name);
            for (const std::string& k : varianten(kennungen, e->stamm))
                if (const auto text = lies_formeltext(k))
                    aus << "<div class=\"formel\">" << html(*text) << "</div>";
            aus << "</li>\n";
        }
        aus << "</ul>\n";
    }
    aus << "</body>\n</html>\n";
    return aus.good() ? 0 : 1;
}
