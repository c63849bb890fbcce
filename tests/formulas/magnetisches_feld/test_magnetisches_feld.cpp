// Elektrizitätslehre - magnetisches Feld, driven through the main window as a user would.
#include "app/form1_zalvano.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string leiter = "Elektrizitätslehre - magnetisches Feld - Feldstärke (Leiter)";
const std::string spule = "Elektrizitätslehre - magnetisches Feld - Feldstärke (Spule)";
const std::string flussdichte = "Elektrizitätslehre - magnetisches Feld - magnetische Flussdichte";
const std::string fluss = "Elektrizitätslehre - magnetisches Feld - magnetische Fluss";
const std::string spannung = "Elektrizitätslehre - magnetisches Feld - magnetische Spannung";
const std::string widerstand_spannung = "Elektrizitätslehre - magnetisches Feld - Widerstand (Spannung)";
const std::string widerstand_laenge = "Elektrizitätslehre - magnetisches Feld - Widerstand (Länge)";
const std::string kraft = "Elektrizitätslehre - magnetisches Feld - Kraft (Leiter)";
const std::string energie = "Elektrizitätslehre - magnetisches Feld - Energie des Feldes";
const std::string induktivitaet = "Elektrizitätslehre - magnetisches Feld - Induktivität (Spule)";

const std::string pi_text = "3,141592653589";
const std::string my0_text = "0,000001256637";
const std::string my0 = "   o - magnetische Feldkonstante ( Vs/ Am )";
const std::string myr = "   r - Permeabilitätszahl";
const std::string phi = "    - magnetischer Fluss ( Wb )";
const std::string alpha = "   - Winkel zwischen Flächennormale u. Flussdichte ( ° Grad )";
const std::string hinweis_parameter = "Parameter  Winkel wird von Grad in Bogenmaß umgerechnet !";
const std::string hinweis_ergebnis = "Ergebnis  Winkel wird von Bogenmaß in Grad umgerechnet !";

std::string symbol(Treiber& t, int zeile)
{
    WLabel* l = t.fenster().symbollabel(zeile);
    return l->GetVisible() ? l->GetText() : std::string();
}

} // namespace

TEST(MagnetischesFeld, FeldstaerkeLeiterUndSpule)
{
    pruefe_faelle({
        {physik,
         leiter,
         1,
         {"10", "", "0,5"},
         "3,18",
         true,
         2,
         2,
         {{8, "H - magnetische Feldstärke ( A/ m )"},
          {1, "I - elektrische Stromstärke ( A )"},
          {2, "   - Pi"},
          {3, "r - Abstand vom Leiter ( m )"}},
         {{2, pi_text}}},
        {physik, leiter, 2, {"1", "", "1"}, "6,28", true, 2, 2, {{1, "H - magnetische Feldstärke ( A/ m )"}}},
        // computed with the double pi, not with the twelve decimals of the row
        {physik, leiter, 2, {"100", "", "1"}, "628,3185307180", true, 10, 2, {}, {{2, pi_text}}},
        {physik,
         leiter,
         3,
         {"1", "", "1"},
         "0,16",
         true,
         2,
         2,
         {{3, "H - magnetische Feldstärke ( A/ m )"}, {8, "r - Abstand vom Leiter ( m )"}}},
        {physik, leiter, 1, {"10", "", "0"}, "keine Lösung"},
        {physik,
         spule,
         1,
         {"500", "2", "0,25"},
         "4000,00",
         true,
         2,
         2,
         {{8, "H - magnetische Feldstärke ( A/ m )"},
          {1, "N - Windungszahl der Spule"},
          {2, "I - elektrische Stromstärke ( A )"},
          {3, "l - Länge der Spule ( m )"}}},
        {physik,
         spule,
         2,
         {"4000", "0,25", "2"},
         "500,00",
         true,
         2,
         2,
         {{2, "l - Länge der Spule ( m )"},
          {3, "I - elektrische Stromstärke ( A )"},
          {8, "N - Windungszahl der Spule"}}},
        {physik, spule, 2, {"1000", "0,1", "3"}, "33,33"},
        {physik, spule, 3, {"4000", "500", "0,25"}, "2,00"},
        {physik,
         spule,
         4,
         {"500", "2", "4000"},
         "0,25",
         true,
         2,
         2,
         {{3, "H - magnetische Feldstärke ( A/ m )"}}},
        {physik, spule, 4, {"500", "2", "0"}, "keine Lösung"},
    });
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, leiter));
    EXPECT_TRUE(t.fenster().parameterbox(2)->GetReadOnly());
    EXPECT_EQ(symbol(t, 2), "p");
    t.option(3);
    EXPECT_EQ(t.text(2), pi_text);
    EXPECT_EQ(t.text(1), "");
}

TEST(MagnetischesFeld, Flussdichte)
{
    pruefe_faelle({
        {physik,
         flussdichte,
         1,
         {"", "1000", "1000"},
         "1,26",
         true,
         2,
         2,
         {{1, my0},
          {2, myr},
          {3, "H - magnetische Feldstärke ( A/ m )"},
          {8, "B - magnetische Flussdichte ( T )"}},
         {{1, my0_text}}},
        {physik, flussdichte, 1, {"", "1", "0,01"}, "0,00"},
        {physik, flussdichte, 1, {"", "0,01", "0,01"}, "1,256637e-010"},
        {physik,
         flussdichte,
         2,
         {"1,26", "", "1000"},
         "1002,68",
         true,
         2,
         2,
         {{1, "B - magnetische Flussdichte ( T )"},
          {2, my0},
          {3, "H - magnetische Feldstärke ( A/ m )"},
          {8, myr}},
         {{2, my0_text}}},
        {physik, flussdichte, 2, {"1", "", "0"}, "keine Lösung"},
        {physik, flussdichte, 3, {"1,26", "", "1000"}, "1002,68", true, 2, 2, {{3, myr}}},
        // the constant keeps its twelve decimals whatever the input decimals
        {physik, flussdichte, 3, {"1", "", "1000"}, "795,77", true, 2, 0, {}, {{2, my0_text}}},
    });
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, flussdichte));
    EXPECT_EQ(optionen(t), (std::vector<std::string>{"nach B", "nach µr", "nach H"})); // my r
    t.option(2);
    EXPECT_EQ(t.bild(), "p_163_1_1");
    EXPECT_FALSE(t.fenster().parameterbox(1)->GetReadOnly());
    EXPECT_TRUE(t.fenster().parameterbox(2)->GetReadOnly());
}

TEST(MagnetischesFeld, FlussMitWinkel)
{
    pruefe_faelle({
        {physik,
         fluss,
         1,
         {"2", "3", "60"},
         "3,00",
         true,
         2,
         2,
         {{1, "B - magnetische Flussdichte ( T )"},
          {2, "A - Fläche ( m² )"},
          {3, alpha},
          {8, phi},
          {4, hinweis_parameter}}},
        {physik, fluss, 1, {"2", "3", "0"}, "6,00"},
        {physik, fluss, 1, {"2", "3", "180"}, "-6,00"},
        {physik, fluss, 1, {"2", "3", "420"}, "3,00"},
        // cos 90° is exactly 0
        {physik, fluss, 1, {"2", "3", "90"}, "0,00"},
        {physik,
         fluss,
         2,
         {"3", "3", "60"},
         "2,00",
         true,
         2,
         2,
         {{1, phi}, {8, "B - magnetische Flussdichte ( T )"}}},
        {physik, fluss, 2, {"1", "1", "90"}, "keine Lösung"},
        {physik, fluss, 2, {"3", "0", "60"}, "keine Lösung"},
        {physik, fluss, 3, {"3", "2", "60"}, "3,00", true, 2, 2, {{4, hinweis_parameter}}},
        {physik,
         fluss,
         4,
         {"3", "2", "3"},
         "60,00",
         true,
         2,
         2,
         {{1, phi},
          {2, "B - magnetische Flussdichte ( T )"},
          {3, "A - Fläche ( m² )"},
          {8, alpha},
          {4, hinweis_ergebnis}}},
        {physik, fluss, 4, {"6", "2", "3"}, "0,00"},
        {physik, fluss, 4, {"-6", "2", "3"}, "180,00"},
        {physik, fluss, 4, {"0", "2", "3"}, "90,00"},
        // Phi / (B A) is 1 in decimals, a unit of the last place above 1 in binary
        {physik, fluss, 4, {"0,9", "3", "0,3"}, "0,00"},
        {physik, fluss, 4, {"0,91", "3", "0,3"}, "keine Lösung"},
        // arc cosine outside [-1, 1] or of 0/0 gives 0
        {physik, fluss, 4, {"7", "2", "3"}, "keine Lösung"},
        {physik, fluss, 4, {"7", "0", "3"}, "keine Lösung"},
        {physik, fluss, 4, {"0", "0", "3"}, "keine Lösung"},
    });
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, fluss));
    EXPECT_EQ(t.fenster().optionssymbol(1)->GetText(), "F");
    EXPECT_EQ(t.fenster().optionssymbol(4)->GetText(), "a");
    EXPECT_EQ(t.beschriftung(4), hinweis_parameter);
    EXPECT_FALSE(t.fenster().parameterbox(4)->GetVisible());
    t.tippe(1, "2");
    EXPECT_EQ(t.beschriftung(4), hinweis_parameter);
    t.option(4);
    EXPECT_EQ(t.beschriftung(4), hinweis_ergebnis);
    EXPECT_EQ(t.bild(), "p_164_1_1");
}

TEST(MagnetischesFeld, SpannungUndWiderstand)
{
    pruefe_faelle({
        {physik,
         spannung,
         1,
         {"250", "0,4"},
         "100,00",
         true,
         2,
         2,
         {{8, "V - magnetische Spannung ( A )"},
          {1, "H - magnetische Feldstärke ( A/ m )"},
          {2, "s - Weg ( m )"}}},
        {physik, spannung, 2, {"100", "0,4"}, "250,00"},
        {physik,
         spannung,
         3,
         {"100", "250"},
         "0,40",
         true,
         2,
         2,
         {{1, "V - magnetische Spannung ( A )"},
          {2, "H - magnetische Feldstärke ( A/ m )"},
          {8, "s - Weg ( m )"}}},
        {physik, spannung, 1, {"-250", "0,4"}, "-100,00"},
        {physik, spannung, 2, {"100", "0"}, "keine Lösung"},
        {physik,
         widerstand_spannung,
         1,
         {"100", "0,5"},
         "200,00",
         true,
         2,
         2,
         {{8, "Rm - magnetischer Widerstand ( 1/ H )"}, {1, "V - magnetische Spannung ( A )"}, {2, phi}}},
        {physik, widerstand_spannung, 2, {"-200", "0,5"}, "-100,00"},
        {physik,
         widerstand_spannung,
         3,
         {"100", "200"},
         "0,50",
         true,
         2,
         2,
         {{2, "Rm - magnetischer Widerstand ( 1/ H )"}, {8, phi}}},
        {physik, widerstand_spannung, 1, {"100", "0"}, "keine Lösung"},
        {physik,
         widerstand_laenge,
         1,
         {"1,26", "", "100", "100"},
         "100,27",
         true,
         2,
         2,
         {{1, "l - Länge ( m )"},
          {2, my0},
          {3, myr},
          {4, "A - Fläche ( m² )"},
          {8, "Rm - magnetischer Widerstand ( 1/ H )"}},
         {{2, my0_text}}},
        {physik, widerstand_laenge, 1, {"1", "", "0", "100"}, "keine Lösung"},
        {physik,
         widerstand_laenge,
         2,
         {"100", "", "100", "100"},
         "1,26",
         true,
         2,
         2,
         {{8, "l - Länge ( m )"}}},
        {physik, widerstand_laenge, 2, {"1", "", "0,01", "0,01"}, "1,256637e-010"},
        {physik,
         widerstand_laenge,
         3,
         {"1,26", "100", "", "100"},
         "100,27",
         true,
         2,
         2,
         {{2, "Rm - magnetischer Widerstand ( 1/ H )"}, {3, my0}, {8, myr}},
         {{3, my0_text}}},
        {physik,
         widerstand_laenge,
         4,
         {"1,26", "", "100", "100"},
         "100,27",
         true,
         2,
         2,
         {{4, "Rm - magnetischer Widerstand ( 1/ H )"}, {8, "A - Fläche ( m² )"}}},
    });
    pruefe_optionen(physik, widerstand_laenge, {"nach Rm", "nach l", "nach µr", "nach A"});
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, widerstand_spannung));
    EXPECT_EQ(t.fenster().optionssymbol(3)->GetText(), "F");
    t.option(3);
    EXPECT_EQ(symbol(t, 8), "F");
    EXPECT_EQ(symbol(t, 2), "");
}

TEST(MagnetischesFeld, KraftUndEnergie)
{
    pruefe_faelle({
        {physik,
         kraft,
         1,
         {"2", "3", "0,5"},
         "3,00",
         true,
         2,
         2,
         {{8, "F - Kraft (stromdurchflossener Leiter) ( N )"},
          {1, "l - Länge des Leiters ( m )"},
          {2, "I - elektrische Stromstärke ( A )"},
          {3, "B - magnetische Flussdichte ( T )"}}},
        {physik, kraft, 2, {"3", "3", "0,5"}, "2,00", true, 2, 2, {{8, "l - Länge des Leiters ( m )"}}},
        {physik, kraft, 3, {"3", "2", "0,5"}, "3,00"},
        {physik, kraft, 4, {"3", "2", "3"}, "0,50", true, 2, 2, {{8, "B - magnetische Flussdichte ( T )"}}},
        {physik, kraft, 4, {"3", "0", "3"}, "keine Lösung"},
        {physik,
         energie,
         1,
         {"0,5", "2"},
         "1,00",
         true,
         2,
         2,
         {{8, "E - Energie des magnetischen Feldes ( Ws )"},
          {1, "L - Induktivität der Spule ( H )"},
          {2, "I - elektrische Stromstärke ( A )"}}},
        {physik, energie, 1, {"0,5", "-2"}, "1,00"},
        {physik, energie, 1, {"-0,5", "2"}, "-1,00"},
        {physik, energie, 2, {"1", "2"}, "0,50", true, 2, 2, {{8, "L - Induktivität der Spule ( H )"}}},
        {physik, energie, 2, {"-1", "2"}, "-0,50"},
        {physik, energie, 3, {"1", "0,5"}, "2,00"},
        {physik, energie, 3, {"-1", "0,5"}, undefiniert},
        {physik, energie, 2, {"1", "0"}, "keine Lösung"},
    });
}

TEST(MagnetischesFeld, Induktivitaet)
{
    pruefe_faelle({
        {physik,
         induktivitaet,
         1,
         {"25,13", "0,5", "", "500", "0,04"},
         "999,89",
         true,
         2,
         2,
         {{1, "L - Induktivität der Spule ( H )"},
          {2, "l - Länge ( m )"},
          {3, my0},
          {4, "N - Windungszahl der Spule"},
          {5, "A - Fläche ( m² )"},
          {8, myr}},
         {{3, my0_text}}},
        {physik,
         induktivitaet,
         2,
         {"", "1000", "500", "0,04", "0,5"},
         "25,13",
         true,
         2,
         2,
         {{1, my0}, {2, myr}, {5, "l - Länge ( m )"}, {8, "L - Induktivität der Spule ( H )"}},
         {{1, my0_text}}},
        {physik,
         induktivitaet,
         3,
         {"0,5", "25,13", "", "1000", "0,04"},
         "499,97",
         true,
         2,
         2,
         {{8, "N - Windungszahl der Spule"}}},
        {physik, induktivitaet, 3, {"0,5", "-25,13", "", "1000", "0,04"}, undefiniert},
        {physik,
         induktivitaet,
         4,
         {"0,5", "25,13", "", "1000", "500"},
         "0,04",
         true,
         2,
         2,
         {{8, "A - Fläche ( m² )"}}},
        {physik,
         induktivitaet,
         5,
         {"", "1000", "500", "0,04", "25,13"},
         "0,50",
         true,
         2,
         2,
         {{5, "L - Induktivität der Spule ( H )"}, {8, "l - Länge ( m )"}}},
        {physik, induktivitaet, 2, {"", "1000", "500", "0,04", "0"}, "keine Lösung"},
        {physik, induktivitaet, 2, {"", "1000", "500", "0,04", ""}, ""},
    });
    Treiber t;
    ASSERT_TRUE(t.oeffne(physik, induktivitaet));
    EXPECT_EQ(optionen(t), (std::vector<std::string>{"nach µr", "nach L", "nach N", "nach A", "nach l"}));
    EXPECT_EQ(t.bild(), "p_170_1_1");
    EXPECT_EQ(t.fenster().parametericon(3)->GetIcon(), 101);
    EXPECT_EQ(t.fenster().parametericon(1)->GetIcon(), 102);
    EXPECT_EQ(t.ergebnis(), "");
    t.option(2);
    EXPECT_TRUE(t.fenster().parameterbox(1)->GetReadOnly());
    EXPECT_FALSE(t.fenster().parameterbox(3)->GetReadOnly());
}
