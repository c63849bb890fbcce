#include "tests/formulas/waermelehre/ansicht.h"

#include "app/form1_zalvano.h"
#include "pictures/bilddaten.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

void pruefe_ansichten(const std::vector<Ansicht>& ansichten)
{
    for (const Ansicht& a : ansichten) {
        SCOPED_TRACE(a.name + " option " + std::to_string(a.option));
        Treiber t;
        ASSERT_TRUE(t.oeffne(a.fach, a.name));
        if (a.option != 1) t.option(a.option);
        const int zeilen = static_cast<int>(a.zeilen.size()) - 1;
        for (int k = 1; k <= 7; ++k)
            EXPECT_EQ(t.beschriftung(k), k <= zeilen ? a.zeilen[static_cast<size_t>(k - 1)] : "") << k;
        EXPECT_EQ(t.beschriftung(8), a.zeilen.back());
        Form1_Zalvano& f = t.fenster();
        for (int k = 1; k <= 8; ++k) {
            const auto b = a.buchstaben.find(k);
            const bool sichtbar = b != a.buchstaben.end();
            EXPECT_EQ(f.symbollabel(k)->GetVisible(), sichtbar) << k;
            EXPECT_EQ(f.symbollabel(k)->GetText(), sichtbar ? b->second : "") << k;
        }
        // Every quantity is typed: no read-only row, no sign choice.
        for (int k = 1; k <= zeilen; ++k)
            EXPECT_FALSE(f.parameterbox(k)->GetReadOnly()) << k;
        EXPECT_FALSE(f.optb_vorzeichen_plus->GetVisible());
        EXPECT_FALSE(f.optb_vorzeichen_minus->GetVisible());
        EXPECT_EQ(f.letzte_kennung, a.bild);
        EXPECT_TRUE(gibt_es_bild(f.letzte_kennung)) << f.letzte_kennung;
    }
}

void pruefe_optionen(int fach, const std::string& name, const std::vector<std::string>& optionen)
{
    SCOPED_TRACE(name);
    Treiber t;
    ASSERT_TRUE(t.oeffne(fach, name));
    Form1_Zalvano& f = t.fenster();
    for (int k = 1; k <= 15; ++k) {
        const bool da = k <= static_cast<int>(optionen.size());
        EXPECT_EQ(f.optionsbutton(k)->GetVisible(), da) << k;
        if (!da) continue;
        std::string text = f.optionsbutton(k)->GetText();
        if (f.optionssymbol(k)->GetVisible()) text += f.optionssymbol(k)->GetText();
        EXPECT_EQ(text, optionen[static_cast<size_t>(k - 1)]) << k;
    }
}

namespace {

void setze(Form1_Zalvano& f, int k, const std::string& text)
{
    f.parameterbox(k)->SetText(text);
    f.pruefe_parameter_box(k, nullptr);
}

} // namespace

void pruefe_feindliche_eingaben(int fach, const std::string& name, int optionen, int zeilen)
{
    const std::vector<std::string> feindlich = {"", "abc", "1e+308", "-1e+308", "-", ",", "-0", "0"};
    for (int o = 1; o <= optionen; ++o) {
        Treiber t;
        ASSERT_TRUE(t.oeffne(fach, name));
        if (o != 1) t.option(o);
        Form1_Zalvano& f = t.fenster();
        for (const std::string& text : feindlich) {
            for (int k = 1; k <= zeilen; ++k) {
                SCOPED_TRACE(name + " option " + std::to_string(o) + " row " + std::to_string(k) + ": '" +
                             text + "'");
                for (int j = 1; j <= zeilen; ++j)
                    setze(f, j, j == k ? text : "3");
                EXPECT_NE(t.ergebnis(), "-0,00");
                EXPECT_EQ(t.ergebnis().empty(), text.empty()) << t.ergebnis();
            }
            for (int j = 1; j <= zeilen; ++j)
                setze(f, j, text);
            EXPECT_NE(t.ergebnis(), "-0,00") << name << " option " << o << " all rows '" << text << "'";
        }
    }
}
