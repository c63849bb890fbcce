/*
 * Opens the listed formulas one after another, each with a driver of its own, and compares
 * captions, Symbol-font letters and picture id with the table, where rows a formula does not use
 * must be blank and without a letter.
 */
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
        // ASSERT_TRUE returns from the function, so an entry that cannot be opened also ends the
        // check of those after it.
        ASSERT_TRUE(t.oeffne(a.fach, a.name));
        if (a.option != 1) t.option(a.option);
        // Four captions give zeilen = 3: rows 1 to 3 show them, 4 to 7 are blank, row 8 takes the
        // fourth. The list must not be empty, as back() needs an element.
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
        EXPECT_EQ(gezeigtes_bild(f), a.bild);
        EXPECT_TRUE(gibt_es_bild(gezeigtes_bild(f))) << gezeigtes_bild(f);
    }
}
