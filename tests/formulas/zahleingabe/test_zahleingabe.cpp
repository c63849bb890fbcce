// Numbers as a user types or pastes them into a formula's boxes: what the box then holds, its icon and
// the result. Typed text goes key by key through the key filter, pasted text arrives with Ctrl+V.
#include "app/form1_zalvano.h"
#include "files/verlauf.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string prozent = "Kaufmännisches Rechnen - Prozentrechnung"; // P = G * p / 100
const std::string heron = "Dreieck allgemein - Fläche (gegeben: 3 Seiten)";
const std::string waehrung = "Kaufmännisches Rechnen - Währungsrechnen";

constexpr int gueltig = 101;
constexpr int leer = 102;

struct Eingabefall
{
    std::string text;     // typed or pasted into row 1 of the percentage, p = 100 in row 2
    std::string im_feld;  // box text afterwards
    int symbol;           // icon of row 1
    std::string ergebnis; // result text
    int kommastellen = 2;
};

void pruefe_prozent(const std::vector<Eingabefall>& faelle, Eingabeweg weg)
{
    for (const Eingabefall& e : faelle) {
        Formelfall c{mathematik, prozent, 1, {e.text, "100"}, e.ergebnis, true, e.kommastellen};
        c.felder = {{1, e.im_feld}};
        c.symbole = {{1, e.symbol}, {2, gueltig}};
        c.weg = weg;
        pruefe_fall(c);
    }
}

} // namespace

TEST(Zahleingabe, GetipptePunkteUndExponenten)
{
    pruefe_prozent(
        {
            {"1.5", "1,5", gueltig, "1,50"},
            {"1.5.2", "1,52", gueltig, "1,52"}, // the second separator is refused like a second comma
            {"1,5.2", "1,52", gueltig, "1,52"},
            {".5", "5", gueltig, "5,00"}, // no separator at the start
            {"-.5", "-,5", gueltig, "-0,50"},
            {"2,5e3", "2,5e3", gueltig, "2500,00"},
            {"2.5e3", "2,5e3", gueltig, "2500,00"},
            {"1E3", "1E3", gueltig, "1000,00"},
            {"1e20", "1e20", gueltig, "1,000000e+020"},
            {"1e5e3", "1e53", gueltig, "1,000000e+053"},
            {"2,5e-3", "2,5e-3", gueltig, "0,0025", 4},
            {"2,5e+3", "2,5e+3", gueltig, "2500,00"},
            {"-", "-", leer, ""},
        },
        Eingabeweg::getippt);
}

TEST(Zahleingabe, GetippterPunktInHeronsFormel)
{
    // A point typed as decimal point used to be dropped: "5.5" became 55 and the area a wrong number.
    Formelfall c{mathematik, heron, 1, {"8", "5.5", "5.5", "6"}, "10,00"};
    c.felder = {{2, "5,5"}, {3, "5,5"}};
    pruefe_fall(c);
}

TEST(Zahleingabe, EingefuegteTexte)
{
    pruefe_prozent(
        {
            {" 5", " 5", gueltig, "5,00"},
            {"\t5", "\t5", gueltig, "5,00"},
            {"1.5", "1.5", gueltig, "1,50"},
            {"1.2345", "1.23", gueltig, "1,23"}, // cut to the input decimals, never rounded
            {"  1,2345", "  1,23", gueltig, "1,23"},
            {"1.2345e2", "1.23e2", gueltig, "123,00"},
            {"-5", "-5", gueltig, "-5,00"},
            {",5", ",5", gueltig, "0,50"},
            {".5", ".5", gueltig, "0,50"},
            {"12abc", "12abc", gueltig, "12,00"},
            {"nan", "nan", leer, ""},
            {"inf", "inf", leer, ""},
            {"-inf", "-inf", leer, ""},
            {"0x10", "0x10", leer, ""},
            {"abc", "abc", leer, ""},
            {"-", "-", leer, ""},
            {",", ",", leer, ""},
            {"+5", "+5", leer, ""},
            {"e5", "e5", leer, ""},
            {" ", " ", leer, ""},
        },
        Eingabeweg::eingefuegt);
}

TEST(Zahleingabe, VerlaufBringtEingefuegteTexteMitIhremErgebnisZurueck)
{
    struct Fall
    {
        std::string text, ergebnis;
        int symbol;
    };
    for (const Fall& fall :
         {Fall{" 5", "5,00", gueltig}, Fall{"1.5", "1,50", gueltig}, Fall{"abc", "", leer}}) {
        SCOPED_TRACE(fall.text);
        Treiber t;
        ASSERT_TRUE(t.oeffne(1, prozent));
        t.tippe(2, "100");
        fuege_ein(t, 1, fall.text);
        EXPECT_EQ(t.ergebnis(), fall.ergebnis);
        EXPECT_EQ(lese_verlaufseintrag(t.fenster().verlauf_eintrag, datei_verlauf).parameter[0], fall.text);
        ASSERT_TRUE(t.oeffne(1, waehrung));
        t.zurueck();
        EXPECT_EQ(t.text(1), fall.text);
        EXPECT_EQ(t.ergebnis(), fall.ergebnis);
        EXPECT_EQ(t.fenster().parametericon(1)->GetIcon(), fall.symbol);
    }
}

TEST(Zahleingabe, TextOhneZahlWaehltKeinenRechenweg)
{
    // In the law of sines a filled box of the first way locks the second way's boxes; a box that holds no
    // number yet counts as empty there too.
    const std::string sinussatz = "Dreieck allgemein - Sinussatz";
    for (const bool eingefuegt : {true, false}) {
        SCOPED_TRACE(eingefuegt ? "eingefügt" : "getippt");
        Treiber t;
        ASSERT_TRUE(t.oeffne(mathematik, sinussatz));
        t.option(2);
        if (eingefuegt)
            fuege_ein(t, 1, "abc");
        else
            t.tippe(1, "-");
        EXPECT_TRUE(ist_frei(t, 4));
        EXPECT_TRUE(ist_frei(t, 5));
        EXPECT_EQ(t.fenster().parametericon(1)->GetIcon(), leer);
        if (eingefuegt) continue;
        t.tippe(1, "5"); // "-5": now the first way is taken
        EXPECT_TRUE(ist_gesperrt(t, 4));
        EXPECT_TRUE(ist_gesperrt(t, 5));
    }
}
