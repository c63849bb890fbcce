// The result depends on the boxes as they stand, not on the keystrokes that led there: for every option of
// the catalogue and every editable row, a panel that got "3" in every row and then "e-999" behind that row
// (a number until the last key, then 0) shows the same result as a fresh panel that got "3e-999" in that
// row first and "3" in the others. A calculation that returns before its result rule would leave the
// result of "3e-99" standing.
#include "app/form1_zalvano.h"
#include "selection/formelkatalog.h"
#include "tests/app/listenteile.h"
#include "tests/driver/treiber.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const std::string gewoehnlich = "3";
const std::string zur_null = "e-999";

// Opens the formula afresh with option k chosen; false when the option is not shown.
bool oeffne_frisch(Treiber& t, const Katalogeintrag& e, int k)
{
    Form1_Zalvano& f = t.fenster();
    if (!t.oeffne(e.gruppe, e.name)) return false;
    if (k > 1) {
        if (!f.optionsbutton(k)->GetVisible()) return false;
        t.option(k);
    }
    f.verlauf_aufzeichnen = false; // the history would rewrite its file at every key
    return true;
}

std::vector<std::string> feldtexte(Treiber& t)
{
    std::vector<std::string> texte;
    for (int z = 1; z <= 7; ++z)
        texte.push_back(t.text(z));
    return texte;
}

constexpr std::size_t teilgroesse = 40;

class ErgebnisNurAusFeldern : public testing::TestWithParam<Listenteil>
{
};

TEST_P(ErgebnisNurAusFeldern, GleichAufJedemWeg)
{
    const Listenteil teil = GetParam();
    Treiber t;
    Form1_Zalvano& f = t.fenster();
    int pruefungen = 0, andere_texte = 0, befunde = 0;
    for (const Katalogeintrag& e : teil.eintraege()) {
        if (!e.funktion) continue;
        for (int k = 1; k <= 15; ++k) {
            if (!oeffne_frisch(t, e, k)) {
                if (k == 1) ADD_FAILURE() << e.name << " öffnet nicht";
                continue;
            }
            std::vector<int> zeilen;
            for (int z = 1; z <= 7; ++z)
                if (t.editierbar(z)) zeilen.push_back(z);
            for (std::size_t i = 0; i < zeilen.size(); ++i) {
                const int null_zeile = zeilen[i];
                if (i > 0) oeffne_frisch(t, e, k);
                // The row that reads 0 first, then the others.
                t.tippe(null_zeile, gewoehnlich + zur_null);
                for (int z : zeilen)
                    if (z != null_zeile) t.tippe(z, gewoehnlich);
                const std::vector<std::string> texte = feldtexte(t);
                const std::string zuerst = t.ergebnis();
                // The same boxes the other way: back to "3" in that row, then the keys that turn it to 0.
                t.ersetze(null_zeile, gewoehnlich);
                t.tippe(null_zeile, zur_null);
                if (feldtexte(t) != texte) {
                    ++andere_texte; // the formula rewrites a box: no two ways to the same boxes
                    continue;
                }
                ++pruefungen;
                if (t.ergebnis() == zuerst) continue;
                ++befunde;
                ADD_FAILURE() << e.name << ", Option " << k << ", Bild " << gezeigtes_bild(f) << ": Zeile "
                              << null_zeile << " zuletzt zu " << t.text(null_zeile) << " getippt zeigt \""
                              << t.ergebnis() << "\", zuerst getippt \"" << zuerst << "\"";
            }
        }
    }
    std::printf("%d Prüfungen, %d mit anderen Feldtexten, %d Befunde\n", pruefungen, andere_texte, befunde);
    EXPECT_GT(pruefungen, 0);
}

INSTANTIATE_TEST_SUITE_P(Katalog, ErgebnisNurAusFeldern, testing::ValuesIn(alle_listenteile(teilgroesse)),
                         teilname);

} // namespace
