// Umrechnung - Dezimal, Hexadezimal, Binär: typed through the key filters, pasted with Ctrl+V, or set as
// the history restore sets a box, and read back from the panel.
#include "app/form1_zalvano.h"
#include "pictures/bilddaten.h"
#include "tests/driver/treiber.h"
#include "wclass/qt/wfenster_qt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string dez_bin = "Umrechnung - Dezimal zu Binär";
const std::string hex_bin = "Umrechnung - Hexadezimal zu Binär";
const std::string dez_hex = "Umrechnung - Dezimal zu Hexadezimal";
const std::string hex_dez = "Umrechnung - Hexadezimal zu Dezimal";
const std::string bin_dez = "Umrechnung - Binär zu Dezimal";
const std::string bin_hex = "Umrechnung - Binär zu Hexadezimal";

enum class Weg { getippt, eingefuegt, verlauf };

void fuege_ein(Treiber& t, int k, const std::string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text.c_str()));
    QWidget* w = qwidget(*t.fenster().parameterbox(k));
    QTest::keyClick(w, Qt::Key_End);
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
}

// As the history restore does: the program writes the box, then the box's recalculation runs.
void setze_wie_verlauf(Treiber& t, const std::string& text)
{
    Form1_Zalvano& f = t.fenster();
    f.textb_parameter_1->SetText(text);
    f.pruefe_parameter_box_1(nullptr, nullptr);
}

struct Fall
{
    std::string eingabe;
    std::string ergebnis;
    std::string feld_danach; // text of the input box afterwards; "" means unchanged
    Weg weg = Weg::getippt;
};

void rechne(const std::string& formel, const std::vector<Fall>& faelle, int ergebnis_kommastellen = 2)
{
    for (const Fall& c : faelle) {
        SCOPED_TRACE(formel + ": '" + c.eingabe + "'");
        Treiber t;
        t.einstellung("KOMMA", "ergebnis", std::to_string(ergebnis_kommastellen));
        ASSERT_TRUE(t.oeffne(4, formel));
        switch (c.weg) {
        case Weg::getippt:
            t.tippe(1, c.eingabe);
            break;
        case Weg::eingefuegt:
            fuege_ein(t, 1, c.eingabe);
            break;
        case Weg::verlauf:
            setze_wie_verlauf(t, c.eingabe);
            break;
        }
        EXPECT_EQ(t.text(1), c.feld_danach.empty() ? c.eingabe : c.feld_danach);
        EXPECT_EQ(t.ergebnis(), c.ergebnis);
        EXPECT_EQ(t.fenster().parametericon(1)->GetIcon(), 101);
    }
}

constexpr Weg eingefuegt = Weg::eingefuegt;
constexpr Weg verlauf = Weg::verlauf;

} // namespace

TEST(DezimalZuBinaer, Ergebnisse)
{
    rechne(dez_bin, {
                        {"0", "0000 0000 0000 0000"},
                        {"1", "0000 0000 0000 0001"},
                        {"5", "0000 0000 0000 0101"},
                        {"255", "0000 0000 1111 1111"},
                        {"1024", "0000 0100 0000 0000"},
                        {"4660", "0001 0010 0011 0100"},
                        {"32768", "1000 0000 0000 0000"},
                        {"43981", "1010 1011 1100 1101"},
                        {"65535", "1111 1111 1111 1111"},
                        {"00012", "0000 0000 0000 1100"},
                        {"65536", "1111 1111 1111 1111", "65535"},
                        {"2147483648", "1111 1111 1111 1111", "65535"},
                        {"4294967296", "1111 1111 1111 1111", "65535"},
                        {"99999999999999999999", "1111 1111 1111 1111", "65535", verlauf},
                        {"-1", "1111 1111 1111 1111", "65535", eingefuegt},
                        {"-0", "0000 0000 0000 0000", "", eingefuegt},
                        {"12abc", "0000 0000 0000 1100", "", eingefuegt},
                        {"abc", "0000 0000 0000 0000", "", eingefuegt},
                        {"-1", "0000 0000 0000 0001", "1"}, // typed: the filter refuses the '-'
                    });
}

TEST(HexadezimalZuBinaer, Ergebnisse)
{
    rechne(hex_bin, {
                        {"0", "0000 0000 0000 0000", "", eingefuegt}, // a leading 0 cannot be typed
                        {"1", "0000 0000 0000 0001"},
                        {"9", "0000 0000 0000 1001"},
                        {"A", "0000 0000 0000 1010"},
                        {"a", "0000 0000 0000 1010"},
                        {"F", "0000 0000 0000 1111"},
                        {"10", "0000 0000 0001 0000"},
                        {"FF", "0000 0000 1111 1111"},
                        {"ff", "0000 0000 1111 1111"},
                        {"100", "0000 0001 0000 0000"},
                        {"1234", "0001 0010 0011 0100"},
                        {"7FFF", "0111 1111 1111 1111"},
                        {"8000", "1000 0000 0000 0000"},
                        {"ABCD", "1010 1011 1100 1101"},
                        {"abcd", "1010 1011 1100 1101"},
                        {"FFFF", "1111 1111 1111 1111"},
                        {"1G", "0000 0000 0000 0001", "1"}, // typed: the filter keeps only hex digits
                        {"1G", "0000 0000 0000 0001", "", eingefuegt},
                        {"G1", "0000 0000 0000 0000", "", eingefuegt},
                        {"-1", "0000 0000 0000 0000", "", eingefuegt},
                        {"0x12", "0000 0000 0000 0000", "", eingefuegt},
                        {" 12", "0000 0000 0000 0000", "", eingefuegt},
                        {"12345", "0001 0010 0011 0100", "1234"}, // a fifth character is refused
                        {"12345", "0010 0011 0100 0101", "", verlauf},
                        {"80000000", "0000 0000 0000 0000", "", verlauf},
                        {"123456789", "1111 1111 1111 1111", "", verlauf},
                        {"FFFFFFFFFFFFFFFFFFFF", "1111 1111 1111 1111", "", verlauf},
                    });
}

TEST(DezimalZuHexadezimal, Ergebnisse)
{
    rechne(dez_hex, {
                        {"0", "0"},
                        {"1", "1"},
                        {"10", "a"},
                        {"15", "f"},
                        {"16", "10"},
                        {"255", "ff"},
                        {"4096", "1000"},
                        {"65535", "ffff"},
                        {"65536", "10000"},
                        {"2147483647", "7fffffff"},
                        {"-", "0"},
                        {"-0", "0"},
                        {"-1", "ffffffff"},
                        {"-2", "fffffffe"},
                        {"-255", "ffffff01"},
                        {"-65536", "ffff0000"},
                        {"-2147483647", "80000001"},
                        {"-2147483648", "80000000"},
                        {"2147483648", "80000000", "-2147483648"},
                        {"4294967296", "80000000", "-2147483648"},
                        {"-2147483649", "80000000", "-2147483648"},
                        {"9999999999999999", "80000000", "-2147483648"},
                        {"1e999", "80000000", "-2147483648", eingefuegt},
                        {"2147483647.9", "7fffffff", "", eingefuegt},
                        {"12.9", "c", "", eingefuegt},
                        {"-12.9", "fffffff4", "", eingefuegt},
                        {"1e3", "3e8", "", eingefuegt},
                        {" +7", "7", "", eingefuegt},
                        {"abc", "0", "", eingefuegt},
                        {"1-2", "c", "12"}, // typed: a minus after the first character is refused
                    });
}

TEST(HexadezimalZuDezimal, Ergebnisse)
{
    rechne(hex_dez, {
                        {"1", "1"},
                        {"A", "10"},
                        {"a", "10"},
                        {"FF", "255"},
                        {"ff", "255"},
                        {"100", "256"},
                        {"FFFF", "65535"},
                        {"10000000", "268435456"},
                        {"7FFFFFFF", "2147483647"},
                        {"80000000", "-2147483648"},
                        {"80000001", "-2147483647"},
                        {"FFFFFFFE", "-2"},
                        {"FFFFFFFF", "-1"},
                        {"123456789", "305419896", "12345678"}, // a ninth character is refused
                        {"1G2", "1", "", eingefuegt},
                        {"G", "0", "", eingefuegt},
                        {"0x1F", "0", "", eingefuegt},
                        {"-1", "0", "", eingefuegt},
                        {"123456789", "-1", "", verlauf}, // more than 32 bits
                    });
}

TEST(BinaerZuDezimal, Ergebnisse)
{
    rechne(bin_dez, {
                        {"0", "0"},
                        {"1", "1"},
                        {"10", "2"},
                        {"1010", "10"},
                        {"0000000000001010", "10"},
                        {"11111111", "255"},
                        {"100000000", "256"},
                        {"1000000000000000", "32768"},
                        {"1111111111111111", "65535"},
                        {"11111111111111111", "65535", "1111111111111111"}, // no seventeenth digit
                        {"1012", "5", "", eingefuegt},
                        {"2", "0", "", eingefuegt},
                        {" 101", "5", "", eingefuegt},
                        {"+101", "5", "", eingefuegt},
                        {"-101", "-5", "", eingefuegt},
                        {"-1", "-1", "", eingefuegt},
                        {"10000000000000000000000000000000", "-2147483648", "", verlauf},
                        {"100000000000000000000000000000000", "-1", "", verlauf}, // 33 digits
                        {"-100000000000000000000000000000000", "-1", "", verlauf},
                    });
}

TEST(BinaerZuHexadezimal, Ergebnisse)
{
    rechne(bin_hex, {
                        {"0", "0"},
                        {"1", "1"},
                        {"1001", "9"},
                        {"1010", "a"},
                        {"1111", "f"},
                        {"10000", "10"},
                        {"0000000000001010", "a"},
                        {"0000000011111111", "ff"},
                        {"11111111", "ff"},
                        {"100000000", "100"},
                        {"1010101111001101", "abcd"},
                        {"1000000000000000", "8000"},
                        {"1111111111111111", "ffff"},
                        {"1012", "5", "", eingefuegt},
                        {"2", "0", "", eingefuegt},
                        {"+101", "5", "", eingefuegt},
                        {"-1", "ffffffff", "", eingefuegt},
                        {"-101", "fffffffb", "", eingefuegt},
                        {"100000000000000000000000000000000", "ffffffff", "", verlauf},
                    });
}

TEST(Umrechnung, ErgebnisKommastellenAendernDenZiffertextNicht)
{
    rechne(dez_bin, {{"5", "0000 0000 0000 0101"}}, 0);
    rechne(hex_dez, {{"FF", "255"}}, 5);
    rechne(bin_dez, {{"1111", "15"}}, 2);
    rechne(bin_hex, {{"1111", "f"}}, 10);
    rechne(dez_hex, {{"255", "ff"}}, 0);
}

namespace {

struct Umrechnung
{
    std::string name;
    int modus;
    std::string eingabe, ausgabe, bild;
    int laenge; // characters a box takes while the formula is open
};

const std::vector<Umrechnung> umrechnungen = {
    {dez_bin, 3, "dezimal (0 bis 65535)", "binär (16 bit)", "i_1_1", 16},
    {hex_bin, 1, "hexadezimal (16 bit)", "binär (16 bit)", "i_1_2", 4},
    {dez_hex, 5, "dezimal (-2147483648 bis 2147483647)", "hexadezimal (32 bit)", "i_1_3", 16},
    {hex_dez, 1, "hexadezimal (32 bit)", "dezimal (-2147483648 bis 2147483647)", "i_1_4", 8},
    {bin_dez, 2, "binär (16 bit)", "dezimal", "i_1_5", 16},
    {bin_hex, 2, "binär (16 bit)", "hexadezimal (16 bit)", "i_1_6", 16},
};

// Digits that keep every conversion in range however many are typed (a hex box refuses a leading 0).
std::string ziffern_zum_tippen(int modus, size_t n)
{
    return std::string(n, modus == 1 ? '7' : modus == 2 ? '1' : '0');
}

} // namespace

TEST(Umrechnung, OeffnenZeigtEineLeereZeileOhneOptionsbuttons)
{
    for (const Umrechnung& u : umrechnungen) {
        SCOPED_TRACE(u.name);
        Treiber t;
        ASSERT_TRUE(t.oeffne(4, u.name));
        Form1_Zalvano& f = t.fenster();
        EXPECT_EQ(t.beschriftung(1), u.eingabe);
        EXPECT_EQ(t.beschriftung(8), u.ausgabe);
        for (int k = 2; k <= 7; ++k)
            EXPECT_EQ(t.beschriftung(k), "") << k;
        EXPECT_EQ(t.text(1), "");
        EXPECT_EQ(f.parametericon(1)->GetIcon(), 102);
        EXPECT_EQ(t.ergebnis(), "");
        EXPECT_TRUE(f.textb_ergebnis->GetVisible());
        EXPECT_FALSE(f.label_formel_umstellen->GetVisible());
        for (int k = 1; k <= 15; ++k)
            EXPECT_FALSE(f.optionsbutton(k)->GetVisible()) << k;
        EXPECT_EQ(f.anzahl_parameterzeilen, 1);
        EXPECT_EQ(f.eingabemodus, u.modus);
        EXPECT_EQ(f.letzte_kennung, u.bild);
        EXPECT_TRUE(gibt_es_bild(f.letzte_kennung)) << f.letzte_kennung;
    }
}

TEST(Umrechnung, EingabemodusUndLaengeGeltenNachJederNeuberechnung)
{
    for (const Umrechnung& u : umrechnungen) {
        SCOPED_TRACE(u.name);
        Treiber t;
        ASSERT_TRUE(t.oeffne(4, u.name));
        t.tippe(1, ziffern_zum_tippen(u.modus, 20));
        EXPECT_EQ(t.text(1).size(), static_cast<size_t>(u.laenge));
        EXPECT_EQ(t.fenster().eingabemodus, u.modus);
        // Pasting cannot go past the limit either.
        t.leere(1);
        fuege_ein(t, 1, ziffern_zum_tippen(u.modus, static_cast<size_t>(u.laenge) + 1));
        EXPECT_LE(t.text(1).size(), static_cast<size_t>(u.laenge));
    }
}

TEST(Umrechnung, LetzteZifferLoeschenLeertDasErgebnis)
{
    for (const Umrechnung& u : umrechnungen) {
        SCOPED_TRACE(u.name);
        Treiber t;
        ASSERT_TRUE(t.oeffne(4, u.name));
        t.tippe(1, "1");
        ASSERT_NE(t.ergebnis(), "");
        t.leere(1);
        EXPECT_EQ(t.text(1), "");
        EXPECT_EQ(t.fenster().parametericon(1)->GetIcon(), 102);
        EXPECT_EQ(t.ergebnis(), "");
    }
}

TEST(Umrechnung, ErgebniswertBleibtUnberuehrt)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(3, "Chemisches Gleichgewicht - ph Wert"));
    t.tippe(1, "0,01");
    ASSERT_EQ(t.fenster().ergebniswert, 2.0);
    for (const Umrechnung& u : umrechnungen) {
        ASSERT_TRUE(t.oeffne(4, u.name));
        t.tippe(1, "1");
        EXPECT_EQ(t.fenster().ergebniswert, 2.0) << u.name;
    }
}

TEST(Umrechnung, NachHexadezimalNimmtDieNaechsteFormelWieder16Zeichen)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(4, hex_dez));
    ASSERT_TRUE(t.oeffne(4, bin_dez));
    t.tippe(1, "1111111111111111");
    EXPECT_EQ(t.text(1), "1111111111111111");
    EXPECT_EQ(t.ergebnis(), "65535");
    ASSERT_TRUE(t.oeffne(4, hex_bin));
    ASSERT_TRUE(t.oeffne(3, "Chemisches Gleichgewicht - ph Wert"));
    EXPECT_EQ(t.fenster().eingabemodus, 4);
    t.tippe(1, "12345678901234567890");
    EXPECT_EQ(t.text(1), "1234567890123456");
}

TEST(Umrechnung, VerlaufStelltModusLaengeUndErgebnisWiederHer)
{
    Treiber t;
    ASSERT_TRUE(t.oeffne(4, hex_bin));
    t.tippe(1, "1234");
    ASSERT_TRUE(t.oeffne(4, dez_hex));
    t.tippe(1, "-1");
    ASSERT_EQ(t.ergebnis(), "ffffffff");
    ASSERT_TRUE(t.oeffne(3, "Chemisches Gleichgewicht - ph Wert"));
    Form1_Zalvano& f = t.fenster();
    ASSERT_EQ(f.eingabemodus, 4);

    t.zurueck();
    EXPECT_EQ(f.formelname, dez_hex);
    EXPECT_EQ(f.eingabemodus, 5);
    EXPECT_EQ(t.text(1), "-1");
    EXPECT_EQ(t.ergebnis(), "ffffffff");

    t.zurueck();
    EXPECT_EQ(f.formelname, hex_bin);
    EXPECT_EQ(f.eingabemodus, 1);
    EXPECT_EQ(t.text(1), "1234");
    EXPECT_EQ(t.ergebnis(), "0001 0010 0011 0100");
    t.tippe(1, "5"); // the limit of 4 holds again
    EXPECT_EQ(t.text(1), "1234");
}
