// Switching options leaves nothing of the option before: for every option of the catalogue, the panel
// reached by clicking through the formula's options in order (nothing typed) equals the panel that "<<"
// restores at that option after another formula was opened. The restore builds the panel from scratch;
// a Greek letter, a caption, a read-only value or a row kept from the option before shows as a difference.
#include "app/form1_zalvano.h"
#include "selection/formelkatalog.h"
#include "tests/app/listenteile.h"
#include "tests/driver/treiber.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// What the panel shows of the formula: option captions with their letters, each row's caption, Greek
// letter (and where it stands), box with its text and lock, the result row, the sign choice and the
// picture. The icons are left out: a restore checks every box it fills, a click only the first.
std::string panel(Treiber& t)
{
    const Form1_Zalvano& f = t.fenster();
    auto buchstabe = [](const WLabel* l) {
        if (!l->GetVisible()) return std::string("-");
        const WRect r = l->GetRectangle();
        return l->GetDisplayText() + "@" + std::to_string(r.left) + "," + std::to_string(r.top);
    };
    std::string s = f.formelname + " Option " + std::to_string(f.gewaehlte_option) + "\n";
    for (int k = 1; k <= 15; ++k)
        if (f.optionsbutton(k)->GetVisible())
            s += "  [" + f.optionsbutton(k)->GetText() + "] " + buchstabe(f.optionssymbol(k)) + "\n";
    for (int k = 1; k <= 8; ++k) {
        const WLabel* l = k <= 7 ? f.parameterlabel(k) : f.label_ergebnis_2;
        const WTextBox* b = k <= 7 ? f.parameterbox(k) : f.textb_ergebnis;
        s += "  " + std::to_string(k) + ": " + (l->GetVisible() ? "\"" + l->GetText() + "\"" : "-") + " " +
             buchstabe(f.symbollabel(k)) + " " +
             (b->GetVisible() ? "\"" + b->GetText() + "\"" + (b->GetReadOnly() ? " gesperrt" : "") : "-") +
             "\n";
    }
    s += std::string("  Vorzeichen ") + (f.optb_vorzeichen_plus->GetVisible() ? "sichtbar" : "versteckt") +
         (f.optb_vorzeichen_plus->GetChecked() ? " plus" : " minus") + "\n";
    return s + "  Bild " + gezeigtes_bild(f) + "\n";
}

// A built formula of the same list next to e, opened in between.
const Katalogeintrag* nachbar(const Katalogeintrag& e)
{
    const auto liste = eintraege_der_gruppe(e.gruppe);
    const Katalogeintrag* davor = nullptr;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (&liste[i] == &e) {
            if (davor) return davor;
            for (std::size_t j = i + 1; j < liste.size(); ++j)
                if (liste[j].funktion) return &liste[j];
            return nullptr;
        }
        if (liste[i].funktion) davor = &liste[i];
    }
    return nullptr;
}

constexpr std::size_t teilgroesse = 40;

class UmstellungWieNeu : public testing::TestWithParam<Listenteil>
{
};

TEST_P(UmstellungWieNeu, JedeOptionWieFrischGeoeffnet)
{
    const Listenteil teil = GetParam();
    Treiber t;
    Form1_Zalvano& f = t.fenster();
    int panels = 0;
    for (const Katalogeintrag& e : teil.eintraege()) {
        if (!e.funktion) continue;
        const Katalogeintrag* anderer = nachbar(e);
        ASSERT_NE(anderer, nullptr) << e.name;

        // Clicked through in order.
        ASSERT_TRUE(t.oeffne(e.gruppe, e.name)) << e.name;
        std::vector<int> optionen;
        std::vector<std::string> umgestellt;
        for (int k = 1; k <= 15; ++k) {
            if (!f.zeigt_option(k)) continue;
            t.option(k);
            optionen.push_back(k);
            umgestellt.push_back(panel(t));
        }
        ASSERT_FALSE(optionen.empty()) << e.name << " zeigt keine Option";

        // Each option restored from the history, after another formula.
        for (std::size_t i = 0; i < optionen.size(); ++i) {
            const int k = optionen[i];
            t.oeffne(e.gruppe, e.name);
            if (k > 1) t.option(k);
            t.oeffne(anderer->gruppe, anderer->name);
            t.zurueck();
            ++panels;
            if (f.formelname != e.name || f.gewaehlte_option != k) {
                ADD_FAILURE() << e.name << ", Option " << k << ": \"<<\" zeigt " << f.formelname
                              << ", Option " << f.gewaehlte_option;
                continue;
            }
            EXPECT_EQ(umgestellt[i], panel(t))
                << e.name << ", Option " << k << ": oben umgestellt, unten nach " << anderer->name
                << " aus dem Verlauf geöffnet";
        }
    }
    std::printf("%d Optionen verglichen\n", panels);
}

INSTANTIATE_TEST_SUITE_P(Katalog, UmstellungWieNeu, testing::ValuesIn(alle_listenteile(teilgroesse)),
                         teilname);

} // namespace
