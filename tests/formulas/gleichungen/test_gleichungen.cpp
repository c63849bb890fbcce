// Gleichungen: Umformungen nach x, quadratische Gleichungen, lineare Gleichungssysteme, durch das
// Hauptfenster getrieben wie von einem Benutzer: Formel öffnen, Option wählen, tippen, Vorzeichen klicken.
#include "app/form1_zalvano.h"
#include "formulas/mathematik/gleichungen/gleichungen.h"
#include "pictures/bilddaten.h"
#include "tests/driver/treiber.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

const char* const ax_b = "Umformungen nach x - Variante:  a * x = b";
const char* const a_plus_x = "Umformungen nach x - Variante:  a + x = b";
const char* const a_minus_x = "Umformungen nach x - Variante:  a - x = b";
const char* const x_durch_a = "Umformungen nach x - Variante:  x / a = b";
const char* const ax_plus_b = "Umformungen nach x - Variante:  a * x + b = c";
const char* const ax_minus_b = "Umformungen nach x - Variante:  a * x - b = c";
const char* const b_minus_ax = "Umformungen nach x - Variante:  b - a * x = c";
const char* const a_durch_x = "Umformungen nach x - Variante:  a / x = b";
const char* const a_durch_x_plus_b = "Umformungen nach x - Variante:  a / x + b = c";
const char* const x_quadrat = "Umformungen nach x - Variante:  x² = a";
const char* const quadratisch = "quadratische Gleichungen";
const char* const diskriminante = "quadratische Gleichungen - Diskriminante";
const char* const system_xy = "lineare Gleichungssysteme - Umformung nach x und y";
const char* const determinante = "lineare Gleichungssysteme - Determinante";

const char* const hinweis_umformung = "Berechnung nur nach Umformung ! ";

// Opens the formula and chooses the option as a user would: opening selects option 1.
void oeffne(Treiber& t, const char* name, int option)
{
    ASSERT_TRUE(t.oeffne(1, name)) << name;
    if (option != 1) t.option(option);
}

bool vorzeichenwahl_sichtbar(Treiber& t)
{
    Form1_Zalvano& f = t.fenster();
    return f.label_parameter_vorzeichen->GetVisible() && f.optb_vorzeichen_plus->GetVisible() &&
           f.optb_vorzeichen_minus->GetVisible();
}

// ---------------------------------------------------------------------------------------------------------
// Results

struct Fall
{
    const char* formel;
    int option;
    bool plus;                          // false: the minus button is clicked after typing
    std::vector<std::string> eingaben;  // boxes 1, 2, ... in this order
    const char* erwartet;               // text of the result box
    const char* stellen_parameter = ""; // KOMMA parameter= when set
    const char* stellen_ergebnis = "";  // KOMMA ergebnis= when set
};

void PrintTo(const Fall& c, std::ostream* os)
{
    *os << c.formel << " / Option " << c.option << (c.plus ? "" : " / minus") << " /";
    for (const std::string& e : c.eingaben)
        *os << " [" << e << "]";
    *os << " -> " << c.erwartet;
}

class Ergebnis : public testing::TestWithParam<Fall>
{
};

TEST_P(Ergebnis, WieBerechnet)
{
    const Fall& c = GetParam();
    Treiber t;
    if (*c.stellen_parameter) t.einstellung("KOMMA", "parameter", c.stellen_parameter);
    if (*c.stellen_ergebnis) t.einstellung("KOMMA", "ergebnis", c.stellen_ergebnis);
    oeffne(t, c.formel, c.option);
    for (std::size_t k = 0; k < c.eingaben.size(); ++k)
        t.tippe(static_cast<int>(k) + 1, c.eingaben[k]);
    if (!c.plus) t.vorzeichen(false);
    EXPECT_EQ(t.ergebnis(), c.erwartet);
}

const Fall faelle[] = {
    // a * x = b: x = b / a
    {ax_b, 2, true, {"4", "10"}, "2,50"},
    {ax_b, 2, true, {"3", "1"}, "0,33"},
    {ax_b, 2, true, {"3", "1"}, "0", "", "0"},
    {ax_b, 2, true, {"5", "0"}, "0,00"},
    {ax_b, 2, true, {"-5", "0"}, "0,00"},
    {ax_b, 2, true, {"0", "5"}, "inf"},
    {ax_b, 2, true, {"0", "-1"}, "-inf"},
    {ax_b, 2, true, {"0", "0"}, "-nan"},
    {ax_b, 2, true, {"-", "5"}, "inf"},
    {ax_b, 2, true, {"4", "-"}, "0,00"},
    {ax_b, 2, true, {"0,001", "100000000"}, "1,000000e+011", "3"},
    {ax_b, 2, true, {"4", "0"}, "0", "", "0"},
    {ax_b, 2, true, {"4", "0"}, "0,000000", "", "11"},
    {ax_b, 2, true, {"4", "10"}, "", "", "11"},
    {ax_b, 2, true, {"0", "5"}, "inf", "", "11"},
    // a + x = b: x = b - a
    {a_plus_x, 2, true, {"2", "5"}, "3,00"},
    {a_plus_x, 2, true, {"5", "2"}, "-3,00"},
    {a_plus_x, 2, true, {"4", "4"}, "0,00"},
    {a_plus_x, 2, true, {"-", "5"}, "5,00"},
    {a_plus_x, 2, true, {"3", "-"}, "-3,00"},
    {a_plus_x, 2, true, {"1", "1,000000001"}, "1,000000e-009", "9"},
    // a - x = b: x = a - b
    {a_minus_x, 2, true, {"7", "2"}, "5,00"},
    {a_minus_x, 2, true, {"2", "5"}, "-3,00"},
    {a_minus_x, 2, true, {"6", "6"}, "0,00"},
    {a_minus_x, 2, true, {"-", "4"}, "-4,00"},
    {a_minus_x, 2, true, {"7", "-"}, "7,00"},
    {a_minus_x, 2, true, {"9999999999", "-1"}, "1,000000e+010"},
    {a_minus_x, 2, true, {"9999999999", "0"}, "9999999999,00"},
    // x / a = b: x = a * b
    {x_durch_a, 2, true, {"3", "4"}, "12,00"},
    {x_durch_a, 2, true, {"0,5", "3"}, "1,50"},
    {x_durch_a, 2, true, {"0", "7"}, "0,00"},
    {x_durch_a, 2, true, {"0", "-7"}, "0,00"},
    {x_durch_a, 2, true, {"-", "7"}, "0,00"},
    {x_durch_a, 2, true, {"100000", "1000000"}, "1,000000e+011"},
    {x_durch_a, 2, true, {"1e+200", "1e+200"}, "inf"},
    // a * x + b = c: x = (c - b) / a
    {ax_plus_b, 2, true, {"2", "3", "11"}, "4,00"},
    {ax_plus_b, 2, true, {"2", "10", "4"}, "-3,00"},
    {ax_plus_b, 2, true, {"-2", "5", "5"}, "0,00"},
    {ax_plus_b, 2, true, {"0", "1", "3"}, "inf"},
    {ax_plus_b, 2, true, {"0", "3", "3"}, "-nan"},
    {ax_plus_b, 2, true, {"-", "1", "3"}, "inf"},
    {ax_plus_b, 2, true, {"0,01", "0", "100000000"}, "1,000000e+010"},
    {ax_plus_b, 2, true, {"100000000", "0", "0,5"}, "5,000000e-009"},
    // a * x - b = c: x = (c + b) / a
    {ax_minus_b, 2, true, {"2", "3", "5"}, "4,00"},
    {ax_minus_b, 2, true, {"2", "3", "-3"}, "0,00"},
    {ax_minus_b, 2, true, {"-2", "3", "-3"}, "0,00"},
    {ax_minus_b, 2, true, {"0", "1", "1"}, "inf"},
    {ax_minus_b, 2, true, {"0", "1", "-1"}, "-nan"},
    // b - a * x = c: x = (b - c) / a
    {b_minus_ax, 2, true, {"2", "10", "4"}, "3,00"},
    {b_minus_ax, 2, true, {"2", "4", "4"}, "0,00"},
    {b_minus_ax, 2, true, {"-2", "4", "4"}, "0,00"},
    {b_minus_ax, 2, true, {"0", "5", "1"}, "inf"},
    {b_minus_ax, 2, true, {"0", "1", "1"}, "-nan"},
    {b_minus_ax, 2, true, {"-", "10", "4"}, "inf"},
    {b_minus_ax, 2, true, {"2", "-", "4"}, "-2,00"},
    {b_minus_ax, 2, true, {"2", "10", "-"}, "5,00"},
    {b_minus_ax, 2, true, {"1", "1e+10", "0"}, "1,000000e+010"},
    // a / x = b: x = a / b
    {a_durch_x, 2, true, {"10", "4"}, "2,50"},
    {a_durch_x, 2, true, {"5", "0"}, "inf"},
    {a_durch_x, 2, true, {"0", "0"}, "-nan"},
    {a_durch_x, 2, true, {"0", "3"}, "0,00"},
    {a_durch_x, 2, true, {"0", "-3"}, "0,00"},
    {a_durch_x, 2, true, {"-", "3"}, "0,00"},
    {a_durch_x, 2, true, {"5", "-"}, "inf"},
    // a / x + b = c: x = a / (c - b)
    {a_durch_x_plus_b, 2, true, {"6", "1", "4"}, "2,00"},
    {a_durch_x_plus_b, 2, true, {"6", "4", "1"}, "-2,00"},
    {a_durch_x_plus_b, 2, true, {"6", "2", "2"}, "inf"},
    {a_durch_x_plus_b, 2, true, {"0", "2", "2"}, "-nan"},
    {a_durch_x_plus_b, 2, true, {"0", "1", "4"}, "0,00"},
    {a_durch_x_plus_b, 2, true, {"0", "4", "1"}, "0,00"},
    {a_durch_x_plus_b, 2, true, {"1", "0", "1e+09"}, "1,000000e-009"},
    // x² = a: x1 = sqrt(a), x2 = -sqrt(a)
    {x_quadrat, 2, true, {"16"}, "4,00"},
    {x_quadrat, 3, true, {"16"}, "-4,00"},
    {x_quadrat, 2, true, {"2"}, "1,41"},
    {x_quadrat, 3, true, {"2"}, "-1,41"},
    {x_quadrat, 2, true, {"2,25"}, "1,50"},
    {x_quadrat, 3, true, {"2,25"}, "-1,50"},
    {x_quadrat, 2, true, {"0"}, "0,00"},
    {x_quadrat, 3, true, {"0"}, "0,00"},
    {x_quadrat, 3, true, {"-"}, "0,00"},
    {x_quadrat, 2, true, {"-4"}, "-nan"},
    {x_quadrat, 3, true, {"-4"}, "nan"},
    {x_quadrat, 2, true, {"1e+20"}, "1,000000e+010"},
    {x_quadrat, 3, true, {"1e+20"}, "-10000000000,00"},
    {x_quadrat, 2, true, {"1e-18"}, "1,000000e-009"},
    {x_quadrat, 3, true, {"1e-18"}, "-1,000000e-009"},
    // quadratische Gleichungen: x with the sign choice, a, b, c from a known root x
    {quadratisch, 2, true, {"1", "-3", "2"}, "2,00"},
    {quadratisch, 2, false, {"1", "-3", "2"}, "1,00"},
    {quadratisch, 2, true, {"2", "4", "2"}, "-1,00"},
    {quadratisch, 2, false, {"2", "4", "2"}, "-1,00"},
    {quadratisch, 2, true, {"1", "0", "1"}, "-nan"},
    {quadratisch, 2, false, {"1", "0", "1"}, "-nan"},
    {quadratisch, 2, true, {"0", "2", "1"}, "-nan"},
    {quadratisch, 2, false, {"0", "2", "1"}, "-inf"},
    {quadratisch, 3, true, {"-3", "2", "2"}, "1,00"},
    {quadratisch, 4, true, {"1", "2", "2"}, "-3,00"},
    {quadratisch, 5, true, {"1", "2", "-3"}, "2,00"},
    {quadratisch, 3, true, {"-3", "0", "2"}, "-inf"},
    {quadratisch, 4, true, {"1", "0", "2"}, "-inf"},
    {quadratisch, 5, true, {"1", "0", "-3"}, "0,00"},
    // Diskriminante: D, and a, b (sign choice), c back from D
    {diskriminante, 1, true, {"1", "-3", "2"}, "1,00"},
    {diskriminante, 1, true, {"1", "0", "1"}, "-4,00"},
    {diskriminante, 2, true, {"-3", "1", "2"}, "1,00"},
    {diskriminante, 4, true, {"-3", "1", "1"}, "2,00"},
    {diskriminante, 3, true, {"1", "1", "2"}, "3,00"},
    {diskriminante, 3, false, {"1", "1", "2"}, "-3,00"},
    {diskriminante, 3, true, {"-9", "1", "1"}, "-nan"},
    {diskriminante, 3, false, {"-9", "1", "1"}, "nan"},
    {diskriminante, 3, true, {"-4", "1", "1"}, "0,00"},
    {diskriminante, 3, false, {"-4", "1", "1"}, "0,00"},
    {diskriminante, 2, true, {"-3", "1", "0"}, "inf"},
    {diskriminante, 4, true, {"-3", "1", "0"}, "inf"},
    // lineares Gleichungssystem: x (option 2) and y (option 3)
    {system_xy, 2, true, {"1", "1", "3", "1", "-1", "1"}, "2,00"},
    {system_xy, 3, true, {"1", "1", "3", "1", "-1", "1"}, "1,00"},
    {system_xy, 2, true, {"2", "1", "1", "1", "3", "2"}, "0,20"},
    {system_xy, 3, true, {"2", "1", "1", "1", "3", "2"}, "0,60"},
    {system_xy, 2, true, {"1", "2", "3", "2", "4", "5"}, "inf"},
    {system_xy, 3, true, {"1", "2", "3", "2", "4", "5"}, "-inf"},
    {system_xy, 2, true, {"1", "2", "3", "2", "4", "6"}, "-nan"},
    {system_xy, 3, true, {"1", "2", "3", "2", "4", "6"}, "-nan"},
    {system_xy, 2, true, {"-1", "0", "0", "0", "1", "0"}, "0,00"},
    // Determinante: D = (a * d) - (b * c)
    {determinante, 1, true, {"1", "2", "3", "4"}, "-2,00"},
    {determinante, 1, true, {"2", "1", "4", "3"}, "2,00"},
    {determinante, 1, true, {"2", "4", "1", "2"}, "0,00"},
    {determinante, 1, true, {"1e+200", "0", "0", "1e+200"}, "inf"},
    {determinante, 1, true, {"1e+200", "1e+200", "1e+200", "1e+200"}, "-nan"},
};

INSTANTIATE_TEST_SUITE_P(Gleichungen, Ergebnis, testing::ValuesIn(faelle));

// ---------------------------------------------------------------------------------------------------------
// Captions of rows and options

struct Beschriftung
{
    const char* formel;
    int option;
    std::vector<std::string> zeilen; // rows 1 to 7, then the result row; "" for a hidden label
};

void PrintTo(const Beschriftung& c, std::ostream* os)
{
    *os << c.formel << " / Option " << c.option;
}

class Zeilen : public testing::TestWithParam<Beschriftung>
{
};

TEST_P(Zeilen, SindBeschriftet)
{
    const Beschriftung& c = GetParam();
    Treiber t;
    oeffne(t, c.formel, c.option);
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(t.beschriftung(k), c.zeilen[k - 1]) << "Zeile " << k;
}

const std::vector<std::string> ab_x = {"a - Zahl", "b - Zahl", "", "", "", "", "", "x - gesuchte Variable"};
const std::vector<std::string> abc_x = {"a - Zahl", "b - Zahl", "c - Zahl", "",
                                        "",         "",         "",         "x - gesuchte Variable"};
const std::vector<std::string> nur_hinweis = {hinweis_umformung, "", "", "", "", "", "", ""};

const Beschriftung beschriftungen[] = {
    {ax_b, 1, nur_hinweis},
    {ax_b, 2, ab_x},
    {a_plus_x, 1, nur_hinweis},
    {a_plus_x, 2, ab_x},
    {a_minus_x, 1, nur_hinweis},
    {a_minus_x, 2, ab_x},
    {x_durch_a, 1, nur_hinweis},
    {x_durch_a, 2, ab_x},
    {ax_plus_b, 1, nur_hinweis},
    {ax_plus_b, 2, abc_x},
    {ax_minus_b, 1, nur_hinweis},
    {ax_minus_b, 2, abc_x},
    {b_minus_ax, 1, nur_hinweis},
    {b_minus_ax, 2, abc_x},
    {a_durch_x, 1, nur_hinweis},
    {a_durch_x, 2, ab_x},
    {a_durch_x_plus_b, 1, nur_hinweis},
    {a_durch_x_plus_b, 2, abc_x},
    {x_quadrat, 1, nur_hinweis},
    {x_quadrat, 2, {"a - Zahl", "", "", "", "", "", "", "x1 - gesuchte Variable"}},
    {x_quadrat, 3, {"a - Zahl", "", "", "", "", "", "", "x2 - gesuchte Variable"}},
    {quadratisch, 1, nur_hinweis},
    {quadratisch, 2, abc_x},
    {quadratisch, 3, {"b - Zahl", "x - gesuchte Variable", "c - Zahl", "", "", "", "", "a - Zahl"}},
    {quadratisch, 4, {"a - Zahl", "x - gesuchte Variable", "c - Zahl", "", "", "", "", "b - Zahl"}},
    {quadratisch, 5, {"a - Zahl", "x - gesuchte Variable", "b - Zahl", "", "", "", "", "c - Zahl"}},
    {diskriminante, 1, {"a - Zahl", "b - Zahl", "c - Zahl", "", "", "", "", "D - Diskriminante"}},
    {diskriminante, 2, {"b - Zahl", "D - Diskriminante", "c - Zahl", "", "", "", "", "a - Zahl"}},
    {diskriminante, 3, {"D - Diskriminante", "a - Zahl", "c - Zahl", "", "", "", "", "b - Zahl"}},
    {diskriminante, 4, {"b - Zahl", "D - Diskriminante", "a - Zahl", "", "", "", "", "c - Zahl"}},
    {system_xy, 1, nur_hinweis},
    {system_xy,
     2,
     {"a1 - Zahl", "b1 - Zahl", "c1 - Zahl", "a2 - Zahl", "b2 - Zahl", "c2 - Zahl", "",
      "x - gesuchte Variable"}},
    {system_xy,
     3,
     {"a1 - Zahl", "b1 - Zahl", "c1 - Zahl", "a2 - Zahl", "b2 - Zahl", "c2 - Zahl", "",
      "y - gesuchte Variable"}},
    {determinante,
     1,
     {"a - Zahl", "b - Zahl", "c - Zahl", "d - Zahl", "", "Berechnung: D = (a * d) - (b * c)", "",
      "D - Determinante"}},
};

INSTANTIATE_TEST_SUITE_P(Gleichungen, Zeilen, testing::ValuesIn(beschriftungen));

struct Optionen
{
    const char* formel;
    std::vector<std::string> beschriftungen; // of the visible option buttons, in order
    std::vector<std::string> bilder;         // picture id of each option
};

void PrintTo(const Optionen& c, std::ostream* os)
{
    *os << c.formel;
}

class Optionsknoepfe : public testing::TestWithParam<Optionen>
{
};

TEST_P(Optionsknoepfe, ZeigenIhreBilder)
{
    const Optionen& c = GetParam();
    Treiber t;
    ASSERT_TRUE(t.oeffne(1, c.formel));
    const int anzahl = static_cast<int>(c.beschriftungen.size());
    for (int k = 1; k <= 15; ++k) {
        WOptionButton* b = t.fenster().optionsbutton(k);
        EXPECT_EQ(b->GetVisible(), k <= anzahl) << "Option " << k;
        if (k <= anzahl) {
            EXPECT_EQ(b->GetText(), c.beschriftungen[k - 1]) << "Option " << k;
        }
    }
    for (int k = 1; k <= anzahl; ++k) {
        if (k > 1) t.option(k);
        EXPECT_EQ(t.fenster().letzte_kennung, c.bilder[k - 1]) << "Option " << k;
        EXPECT_TRUE(gibt_es_bild(t.fenster().letzte_kennung)) << t.fenster().letzte_kennung;
    }
}

const Optionen optionen[] = {
    {ax_b, {"nach b", "nach x"}, {"m_14_1", "m_14_2"}},
    {a_plus_x, {"nach b", "nach x"}, {"m_15_1", "m_15_2"}},
    {a_minus_x, {"nach b", "nach x"}, {"m_16_1", "m_16_2"}},
    {x_durch_a, {"nach b", "nach x"}, {"m_17_1", "m_17_2"}},
    {ax_plus_b, {"nach c", "nach x"}, {"m_18_1", "m_18_2"}},
    {ax_minus_b, {"nach c", "nach x"}, {"m_19_1", "m_19_2"}},
    {b_minus_ax, {"nach c", "nach x"}, {"m_20_1", "m_20_2"}},
    {a_durch_x, {"nach b", "nach x"}, {"m_21_1", "m_21_2"}},
    {a_durch_x_plus_b, {"nach c", "nach x"}, {"m_22_1", "m_22_2"}},
    {x_quadrat, {"nach a", "nach x1", "nach x2"}, {"m_23_1", "m_23_2", "m_23_3"}},
    {quadratisch,
     {"Grundformel", "nach x", "nach a", "nach b", "nach c"},
     {"m_24_1", "m_24_2", "m_24_1_1", "m_24_1_2", "m_24_1_3"}},
    {diskriminante, {"nach D", "nach a", "nach b", "nach c"}, {"m_25_1", "m_25_1_1", "m_25_1_2", "m_25_1_3"}},
    {system_xy, {"nach c1,c2", "nach x", "nach y"}, {"m_26_1", "m_26_2", "m_26_3"}},
    {determinante, {"nach D"}, {"m_27_1"}},
};

INSTANTIATE_TEST_SUITE_P(Gleichungen, Optionsknoepfe, testing::ValuesIn(optionen));

// ---------------------------------------------------------------------------------------------------------
// The hint view, the sign choice and the runs that write no result

TEST(Umformungshinweis, ZeigtNurDieGleichungUndDenHinweis)
{
    Treiber t;
    oeffne(t, a_durch_x_plus_b, 1);
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(t.beschriftung(1), hinweis_umformung);
    for (int k = 1; k <= 7; ++k) {
        EXPECT_FALSE(f.parameterbox(k)->GetVisible()) << "Zeile " << k;
        EXPECT_FALSE(f.parametericon(k)->GetVisible()) << "Zeile " << k;
    }
    EXPECT_FALSE(f.textb_ergebnis->GetVisible());
    EXPECT_FALSE(f.label_ergebnis_2->GetVisible());

    // Back to the calculation: rows 1 to 3 and the result row again, emptied.
    t.option(2);
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(f.parameterbox(k)->GetVisible(), k <= 3) << "Zeile " << k;
    EXPECT_TRUE(f.textb_ergebnis->GetVisible());
    EXPECT_EQ(t.text(1), "");
    t.tippe(1, "6");
    t.tippe(2, "1");
    t.tippe(3, "4");
    EXPECT_EQ(t.ergebnis(), "2,00");
}

TEST(GleichungenVorzeichenwahl, NurBeiXDerQuadratischenGleichungUndStehtAnfangsAufPlus)
{
    Treiber t;
    oeffne(t, quadratisch, 3);
    EXPECT_FALSE(vorzeichenwahl_sichtbar(t));
    t.option(2);
    EXPECT_TRUE(vorzeichenwahl_sichtbar(t));
    EXPECT_TRUE(t.fenster().vorzeichen_plus);
    t.tippe(1, "1");
    t.tippe(2, "-3");
    t.tippe(3, "2");
    EXPECT_EQ(t.ergebnis(), "2,00");
    // The sign buttons recalculate from the boxes as they stand.
    t.vorzeichen(false);
    EXPECT_EQ(t.ergebnis(), "1,00");
    EXPECT_EQ(t.text(2), "-3");
    t.vorzeichen(true);
    EXPECT_EQ(t.ergebnis(), "2,00");
    // Another option hides the choice; coming back starts again at plus.
    t.vorzeichen(false);
    t.option(1);
    EXPECT_FALSE(vorzeichenwahl_sichtbar(t));
    t.option(2);
    EXPECT_TRUE(vorzeichenwahl_sichtbar(t));
    EXPECT_TRUE(t.fenster().vorzeichen_plus);
}

TEST(GleichungenVorzeichenwahl, NurBeiBDerDiskriminante)
{
    Treiber t;
    oeffne(t, diskriminante, 1);
    EXPECT_FALSE(vorzeichenwahl_sichtbar(t));
    t.option(3);
    EXPECT_TRUE(vorzeichenwahl_sichtbar(t));
    t.tippe(1, "1");
    t.tippe(2, "1");
    t.tippe(3, "2");
    EXPECT_EQ(t.ergebnis(), "3,00");
    t.vorzeichen(false);
    EXPECT_EQ(t.ergebnis(), "-3,00");
    t.option(1);
    EXPECT_FALSE(vorzeichenwahl_sichtbar(t));
}

TEST(Diskriminante, RechnetGleichBeimOeffnenAberOhneErgebnis)
{
    Treiber t;
    oeffne(t, diskriminante, 1);
    Form1_Zalvano& f = t.fenster();
    EXPECT_EQ(t.ergebnis(), "");
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(f.parametericon(k)->GetIcon(), 102) << "Zeile " << k;
    EXPECT_EQ(f.ergebniswert, 0.0);
}

TEST(GleichungenLeeresFeld, SchreibtKeinErgebnisRechnetAberDenWert)
{
    Treiber t;
    oeffne(t, b_minus_ax, 2);
    t.tippe(1, "2");
    t.tippe(2, "10");
    EXPECT_EQ(t.ergebnis(), "");
    EXPECT_EQ(t.fenster().parametericon(3)->GetIcon(), 102);
    EXPECT_EQ(t.fenster().parametericon(1)->GetIcon(), 101);
    EXPECT_EQ(t.fenster().ergebniswert, 5.0); // c read as 0
}

TEST(GleichungenLeeresFeld, LaesstKeinAltesErgebnisStehen)
{
    Treiber t;
    oeffne(t, ax_b, 2);
    t.tippe(1, "4");
    t.tippe(2, "10");
    EXPECT_EQ(t.ergebnis(), "2,50");
    t.leere(1);
    EXPECT_EQ(t.ergebnis(), "");
    EXPECT_EQ(t.fenster().parametericon(1)->GetIcon(), 102);
}

TEST(GleichungenEingabe, WirdErstNachDerRechnungGekuerzt)
{
    // One calculation run on its own (the program's writes raise no change event): it computes with the
    // text as it stands and only then cuts the box to the decimal places of the inputs.
    Treiber t;
    oeffne(t, ax_b, 2);
    Form1_Zalvano& f = t.fenster();
    t.tippe(1, "1");
    f.parameterbox(2)->SetText("2,567");
    formel_m_14(f);
    EXPECT_EQ(t.ergebnis(), "2,57");
    EXPECT_EQ(t.text(2), "2,56");

    t.einstellung("KOMMA", "parameter", "0");
    f.parameterbox(2)->SetText("2,567");
    formel_m_14(f);
    EXPECT_EQ(t.ergebnis(), "2,57");
    EXPECT_EQ(t.text(2), "2");
}

TEST(GleichungenOption, AusserhalbDerKnoepfeRechnetNichts)
{
    Treiber t;
    oeffne(t, ax_b, 2);
    Form1_Zalvano& f = t.fenster();
    t.tippe(1, "4");
    t.tippe(2, "10");
    f.letzte_kennung.clear();
    f.ergebniswert = 123.0;
    for (int option : {0, 3}) {
        f.gewaehlte_option = option;
        formel_m_14(f);
        EXPECT_EQ(f.letzte_kennung, "") << "Option " << option;
        EXPECT_EQ(f.ergebniswert, 123.0) << "Option " << option;
        EXPECT_EQ(t.ergebnis(), "2,50") << "Option " << option;
        EXPECT_EQ(f.optionsbutton(2)->GetText(), "nach x");
    }
}

TEST(Gleichungssystem, AndereOptionLeertDieFelder)
{
    Treiber t;
    oeffne(t, system_xy, 2);
    const char* werte[] = {"1", "1", "3", "1", "-1", "1"};
    for (int k = 1; k <= 6; ++k)
        t.tippe(k, werte[k - 1]);
    EXPECT_EQ(t.ergebnis(), "2,00");
    t.option(3);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(t.text(k), "") << "Zeile " << k;
    EXPECT_EQ(t.ergebnis(), "");
    EXPECT_FALSE(t.fenster().parameterbox(7)->GetVisible());
}

TEST(Determinante, HinweisStehtAllein)
{
    Treiber t;
    oeffne(t, determinante, 1);
    Form1_Zalvano& f = t.fenster();
    EXPECT_TRUE(f.label_parameter_6->GetVisible());
    EXPECT_FALSE(f.parameterbox(6)->GetVisible());
    EXPECT_FALSE(f.parametericon(6)->GetVisible());
    EXPECT_FALSE(f.label_parameter_5->GetVisible());
    // The hint is no condition: the result follows as soon as the four boxes are filled.
    for (int k = 1; k <= 4; ++k)
        t.tippe(k, std::to_string(k));
    EXPECT_EQ(t.ergebnis(), "-2,00");
}

} // namespace
