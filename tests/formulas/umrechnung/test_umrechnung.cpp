// Umrechnung - Dezimal, Hexadezimal, Binär: typed through the key filters, pasted with Ctrl+V, or set as
// the history restore sets a box, and read back from the panel.
#include "app/form1_zalvano.h"
#include "pictures/bilddaten.h"
#include "tests/driver/treiber.h"
#include "tests/formulas/gemeinsam/formeltabelle.h"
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

// A conversion: one row, typed, pasted or written as the history writes it; the box afterwards holds
// feld ("": what was put in) and a valid value always shows the valid icon.
Formelfall umrechnung(const std::string& name, const std::string& eingabe, const std::string& ergebnis,
                      const std::string& feld = "", Eingabeweg weg = Eingabeweg::getippt,
                      int kommastellen = 2)
{
    // Option 1 and a single input row are fixed for all conversions. Because an empty feld means
    // "unchanged", a box that ends up empty cannot be expressed here. Example: "00012" must still
    // read "00012" afterwards, while "65536" with feld "65535" expects the program to rewrite the
    // box. The last pair asks for icon 101 on row 1.
    return {informatik, name,         1,         {eingabe}, ergebnis,
            true,       kommastellen, 2,         {},        {{1, feld.empty() ? eingabe : feld}},
            weg,        "",           {{1, 101}}};
}

// The way in decides which text reaches the conversion. Typing passes the key filter, pasting
// brings in characters the filter refuses, and verlauf can also set more characters than the box
// takes from the user.
constexpr Eingabeweg getippt = Eingabeweg::getippt;
constexpr Eingabeweg eingefuegt = Eingabeweg::eingefuegt;
constexpr Eingabeweg verlauf = Eingabeweg::wie_verlauf;

} // namespace

TEST(DezimalZuBinaer, Ergebnisse)
{
    // The result is always 16 bits in groups of four: 4660 is 1234 in hexadecimal, so 0001 0010
    // 0011 0100. Values above 65535 are held at 65535 and the box is rewritten; 4294967296 is in
    // the list because its low 32 bits are zero and a wrap would show up as 0. A pasted -1 also
    // ends at 65535. Text is read up to the first character that does not fit, so "12abc" counts
    // as 12 and "abc" as 0, and the box keeps it.
    pruefe_faelle({
        umrechnung(dez_bin, "0", "0000 0000 0000 0000"),
        umrechnung(dez_bin, "1", "0000 0000 0000 0001"),
        umrechnung(dez_bin, "5", "0000 0000 0000 0101"),
        umrechnung(dez_bin, "255", "0000 0000 1111 1111"),
        umrechnung(dez_bin, "1024", "0000 0100 0000 0000"),
        umrechnung(dez_bin, "4660", "0001 0010 0011 0100"),
        umrechnung(dez_bin, "32768", "1000 0000 0000 0000"),
        umrechnung(dez_bin, "43981", "1010 1011 1100 1101"),
        umrechnung(dez_bin, "65535", "1111 1111 1111 1111"),
        umrechnung(dez_bin, "00012", "0000 0000 0000 1100"),
        umrechnung(dez_bin, "65536", "1111 1111 1111 1111", "65535"),
        umrechnung(dez_bin, "2147483648", "1111 1111 1111 1111", "65535"),
        umrechnung(dez_bin, "4294967296", "1111 1111 1111 1111", "65535"),
        umrechnung(dez_bin, "99999999999999999999", "1111 1111 1111 1111", "65535", verlauf),
        umrechnung(dez_bin, "-1", "1111 1111 1111 1111", "65535", eingefuegt),
        umrechnung(dez_bin, "-0", "0000 0000 0000 0000", "", eingefuegt),
        umrechnung(dez_bin, "12abc", "0000 0000 0000 1100", "", eingefuegt),
        umrechnung(dez_bin, "abc", "0000 0000 0000 0000", "", eingefuegt),
        umrechnung(dez_bin, "-1", "0000 0000 0000 0001", "1"), // typed: the filter refuses the '-'
    });
}

TEST(HexadezimalZuBinaer, Ergebnisse)
{
    // Each hex digit becomes one group of four bits, in either case: ABCD gives 1010 1011 1100
    // 1101. Reading stops at the first other character, so "1G" is 1, but "G1", "0x12" and " 12"
    // are 0: neither a prefix nor a leading blank is skipped. Longer values from the history keep
    // their low 16 bits, 12345 giving 2345 and 80000000 giving 0. Past 32 bits the result is all
    // ones instead. The box is not rewritten in any of these cases.
    pruefe_faelle({
        umrechnung(hex_bin, "0", "0000 0000 0000 0000", "", eingefuegt), // a leading 0 cannot be typed
        umrechnung(hex_bin, "1", "0000 0000 0000 0001"),
        umrechnung(hex_bin, "9", "0000 0000 0000 1001"),
        umrechnung(hex_bin, "A", "0000 0000 0000 1010"),
        umrechnung(hex_bin, "a", "0000 0000 0000 1010"),
        umrechnung(hex_bin, "F", "0000 0000 0000 1111"),
        umrechnung(hex_bin, "10", "0000 0000 0001 0000"),
        umrechnung(hex_bin, "FF", "0000 0000 1111 1111"),
        umrechnung(hex_bin, "ff", "0000 0000 1111 1111"),
        umrechnung(hex_bin, "100", "0000 0001 0000 0000"),
        umrechnung(hex_bin, "1234", "0001 0010 0011 0100"),
        umrechnung(hex_bin, "7FFF", "0111 1111 1111 1111"),
        umrechnung(hex_bin, "8000", "1000 0000 0000 0000"),
        umrechnung(hex_bin, "ABCD", "1010 1011 1100 1101"),
        umrechnung(hex_bin, "abcd", "1010 1011 1100 1101"),
        umrechnung(hex_bin, "FFFF", "1111 1111 1111 1111"),
        umrechnung(hex_bin, "1G", "0000 0000 0000 0001", "1"), // typed: the filter keeps only hex digits
        umrechnung(hex_bin, "1G", "0000 0000 0000 0001", "", eingefuegt),
        umrechnung(hex_bin, "G1", "0000 0000 0000 0000", "", eingefuegt),
        umrechnung(hex_bin, "-1", "0000 0000 0000 0000", "", eingefuegt),
        umrechnung(hex_bin, "0x12", "0000 0000 0000 0000", "", eingefuegt),
        umrechnung(hex_bin, " 12", "0000 0000 0000 0000", "", eingefuegt),
        umrechnung(hex_bin, "12345", "0001 0010 0011 0100", "1234"), // a fifth character is refused
        umrechnung(hex_bin, "12345", "0010 0011 0100 0101", "", verlauf),
        umrechnung(hex_bin, "80000000", "0000 0000 0000 0000", "", verlauf),
        umrechnung(hex_bin, "123456789", "1111 1111 1111 1111", "", verlauf),
        umrechnung(hex_bin, "FFFFFFFFFFFFFFFFFFFF", "1111 1111 1111 1111", "", verlauf),
    });
}

TEST(DezimalZuHexadezimal, Ergebnisse)
{
    // The output is lower-case 32-bit two's complement: -255 is 2^32 - 255, or ffffff01. Unlike
    // the binary conversion, 65536 is in range here. A value out of range in either direction
    // becomes -2147483648, in the box as well. Pasted text may hold a fraction or an exponent: the
    // fraction is cut towards zero, so -12.9 is -12 and gives fffffff4, and 1e3 is 1000 and gives
    // 3e8. 2147483647.9 is still in range after the cut. A lone "-", which occurs while a negative
    // number is being typed, counts as 0.
    pruefe_faelle({
        umrechnung(dez_hex, "0", "0"),
        umrechnung(dez_hex, "1", "1"),
        umrechnung(dez_hex, "10", "a"),
        umrechnung(dez_hex, "15", "f"),
        umrechnung(dez_hex, "16", "10"),
        umrechnung(dez_hex, "255", "ff"),
        umrechnung(dez_hex, "4096", "1000"),
        umrechnung(dez_hex, "65535", "ffff"),
        umrechnung(dez_hex, "65536", "10000"),
        umrechnung(dez_hex, "2147483647", "7fffffff"),
        umrechnung(dez_hex, "-", "0"),
        umrechnung(dez_hex, "-0", "0"),
        umrechnung(dez_hex, "-1", "ffffffff"),
        umrechnung(dez_hex, "-2", "fffffffe"),
        umrechnung(dez_hex, "-255", "ffffff01"),
        umrechnung(dez_hex, "-65536", "ffff0000"),
        umrechnung(dez_hex, "-2147483647", "80000001"),
        umrechnung(dez_hex, "-2147483648", "80000000"),
        umrechnung(dez_hex, "2147483648", "80000000", "-2147483648"),
        umrechnung(dez_hex, "4294967296", "80000000", "-2147483648"),
        umrechnung(dez_hex, "-2147483649", "80000000", "-2147483648"),
        umrechnung(dez_hex, "9999999999999999", "80000000", "-2147483648"),
        umrechnung(dez_hex, "1e999", "80000000", "-2147483648", eingefuegt),
        umrechnung(dez_hex, "2147483647.9", "7fffffff", "", eingefuegt),
        umrechnung(dez_hex, "12.9", "c", "", eingefuegt),
        umrechnung(dez_hex, "-12.9", "fffffff4", "", eingefuegt),
        umrechnung(dez_hex, "1e3", "3e8", "", eingefuegt),
        umrechnung(dez_hex, " +7", "7", "", eingefuegt),
        umrechnung(dez_hex, "abc", "0", "", eingefuegt),
        umrechnung(dez_hex, "1-2", "c", "12"), // typed: a minus after the first character is refused
    });
}

TEST(HexadezimalZuDezimal, Ergebnisse)
{
    // The eight digits are read as a signed 32-bit number, so 7FFFFFFF is the largest positive
    // result, 80000000 jumps to -2147483648 and FFFFFFFE is -2. Typing a ninth digit leaves
    // 12345678 and thus 305419896, whereas the same nine digits from the history do not fit into
    // 32 bits and give -1. A pasted sign or 0x prefix ends the reading at once or after the 0, so
    // both give 0.
    pruefe_faelle({
        umrechnung(hex_dez, "1", "1"),
        umrechnung(hex_dez, "A", "10"),
        umrechnung(hex_dez, "a", "10"),
        umrechnung(hex_dez, "FF", "255"),
        umrechnung(hex_dez, "ff", "255"),
        umrechnung(hex_dez, "100", "256"),
        umrechnung(hex_dez, "FFFF", "65535"),
        umrechnung(hex_dez, "10000000", "268435456"),
        umrechnung(hex_dez, "7FFFFFFF", "2147483647"),
        umrechnung(hex_dez, "80000000", "-2147483648"),
        umrechnung(hex_dez, "80000001", "-2147483647"),
        umrechnung(hex_dez, "FFFFFFFE", "-2"),
        umrechnung(hex_dez, "FFFFFFFF", "-1"),
        umrechnung(hex_dez, "123456789", "305419896", "12345678"), // a ninth character is refused
        umrechnung(hex_dez, "1G2", "1", "", eingefuegt),
        umrechnung(hex_dez, "G", "0", "", eingefuegt),
        umrechnung(hex_dez, "0x1F", "0", "", eingefuegt),
        umrechnung(hex_dez, "-1", "0", "", eingefuegt),
        umrechnung(hex_dez, "123456789", "-1", "", verlauf), // more than 32 bits
    });
}

TEST(BinaerZuDezimal, Ergebnisse)
{
    // Reading stops at the first digit that is not binary: "1012" counts as 101, which is 5. A
    // leading blank or sign is accepted here, in contrast to the hexadecimal input, so "-101" is
    // -5. Sixteen typed digits stay positive up to 65535. Only the history can bring more: 32
    // digits reach the sign bit and give -2147483648, and 33 digits give -1 with or without a
    // minus.
    pruefe_faelle({
        umrechnung(bin_dez, "0", "0"),
        umrechnung(bin_dez, "1", "1"),
        umrechnung(bin_dez, "10", "2"),
        umrechnung(bin_dez, "1010", "10"),
        umrechnung(bin_dez, "0000000000001010", "10"),
        umrechnung(bin_dez, "11111111", "255"),
        umrechnung(bin_dez, "100000000", "256"),
        umrechnung(bin_dez, "1000000000000000", "32768"),
        umrechnung(bin_dez, "1111111111111111", "65535"),
        umrechnung(bin_dez, "11111111111111111", "65535", "1111111111111111"), // no seventeenth digit
        umrechnung(bin_dez, "1012", "5", "", eingefuegt),
        umrechnung(bin_dez, "2", "0", "", eingefuegt),
        umrechnung(bin_dez, " 101", "5", "", eingefuegt),
        umrechnung(bin_dez, "+101", "5", "", eingefuegt),
        umrechnung(bin_dez, "-101", "-5", "", eingefuegt),
        umrechnung(bin_dez, "-1", "-1", "", eingefuegt),
        umrechnung(bin_dez, "10000000000000000000000000000000", "-2147483648", "", verlauf),
        umrechnung(bin_dez, "100000000000000000000000000000000", "-1", "", verlauf), // 33 digits
        umrechnung(bin_dez, "-100000000000000000000000000000000", "-1", "", verlauf),
    });
}

TEST(BinaerZuHexadezimal, Ergebnisse)
{
    // Leading zeros of the input do not appear in the result: 0000000011111111 gives ff. A pasted
    // negative number fills 32 bits although the caption speaks of 16: "-101" is -5 and therefore
    // fffffffb. As in the decimal case, 33 digits end with all bits set.
    pruefe_faelle({
        umrechnung(bin_hex, "0", "0"),
        umrechnung(bin_hex, "1", "1"),
        umrechnung(bin_hex, "1001", "9"),
        umrechnung(bin_hex, "1010", "a"),
        umrechnung(bin_hex, "1111", "f"),
        umrechnung(bin_hex, "10000", "10"),
        umrechnung(bin_hex, "0000000000001010", "a"),
        umrechnung(bin_hex, "0000000011111111", "ff"),
        umrechnung(bin_hex, "11111111", "ff"),
        umrechnung(bin_hex, "100000000", "100"),
        umrechnung(bin_hex, "1010101111001101", "abcd"),
        umrechnung(bin_hex, "1000000000000000", "8000"),
        umrechnung(bin_hex, "1111111111111111", "ffff"),
        umrechnung(bin_hex, "1012", "5", "", eingefuegt),
        umrechnung(bin_hex, "2", "0", "", eingefuegt),
        umrechnung(bin_hex, "+101", "5", "", eingefuegt),
        umrechnung(bin_hex, "-1", "ffffffff", "", eingefuegt),
        umrechnung(bin_hex, "-101", "fffffffb", "", eingefuegt),
        umrechnung(bin_hex, "100000000000000000000000000000000", "ffffffff", "", verlauf),
    });
}

TEST(Umrechnung, ErgebnisKommastellenAendernDenZiffertextNicht)
{
    // The last argument is the number of result decimals. The result is a row of digits, not a
    // formatted number, so FF with five decimals must still read 255 and not 255,00000.
    pruefe_faelle({umrechnung(dez_bin, "5", "0000 0000 0000 0101", "", getippt, 0)});
    pruefe_faelle({umrechnung(hex_dez, "FF", "255", "", getippt, 5)});
    pruefe_faelle({umrechnung(bin_dez, "1111", "15", "", getippt, 2)});
    pruefe_faelle({umrechnung(bin_hex, "1111", "f", "", getippt, 10)});
    pruefe_faelle({umrechnung(dez_hex, "255", "ff", "", getippt, 0)});
}

namespace {

struct Umrechnung
{
    std::string name;
    // Expected value of eingabemodus. In the table below 1 goes with hexadecimal, 2 with binary
    // input, 3 with decimal from 0 to 65535 and 5 with signed decimal.
    int modus;
    std::string eingabe, ausgabe, bild;
    int laenge; // characters a box takes while the formula is open
};

// The tests below run over this table, so a new conversion needs its row here. The hexadecimal
// limits follow from four bits per digit: 4 characters for 16 bits, 8 for 32 bits. The other
// inputs take 16 characters.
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
    // The length tests need a text that the program does not rewrite. Sixteen nines in a decimal
    // box would be replaced by the limit value, for example 65535 with only five characters;
    // sixteen zeros stay sixteen. 77777777 is below 80000000 and so stays positive in the signed
    // conversion too.
    return std::string(n, modus == 1 ? '7' : modus == 2 ? '1' : '0');
}

} // namespace

TEST(Umrechnung, OeffnenZeigtEineLeereZeileOhneOptionsbuttons)
{
    for (const Umrechnung& u : umrechnungen) {
        SCOPED_TRACE(u.name);
        // A new window for each conversion, so that nothing from the previous one can pass for the
        // opening state.
        Treiber t;
        ASSERT_TRUE(t.oeffne(4, u.name));
        Form1_Zalvano& f = t.fenster();
        EXPECT_EQ(t.beschriftung(1), u.eingabe);
        EXPECT_EQ(t.beschriftung(8), u.ausgabe);
        for (int k = 2; k <= 7; ++k)
            EXPECT_EQ(t.beschriftung(k), "") << k;
        EXPECT_EQ(t.text(1), "");
        // 102 is the icon of an empty row; a row with a valid value shows 101.
        EXPECT_EQ(f.parametericon(1)->GetIcon(), 102);
        EXPECT_EQ(t.ergebnis(), "");
        EXPECT_TRUE(f.textb_ergebnis->GetVisible());
        // There is nothing to rearrange with a single option, so the heading and all fifteen
        // option buttons stay hidden.
        EXPECT_FALSE(f.label_formel_umstellen->GetVisible());
        for (int k = 1; k <= 15; ++k)
            EXPECT_FALSE(f.optionsbutton(k)->GetVisible()) << k;
        EXPECT_EQ(f.anzahl_parameterzeilen, 1);
        EXPECT_EQ(f.eingabemodus, u.modus);
        EXPECT_EQ(gezeigtes_bild(f), u.bild);
        // The name alone could match while no picture is stored under it, so the picture data is
        // asked as well.
        EXPECT_TRUE(gibt_es_bild(gezeigtes_bild(f))) << gezeigtes_bild(f);
    }
}

TEST(Umrechnung, EingabemodusUndLaengeGeltenNachJederNeuberechnung)
{
    for (const Umrechnung& u : umrechnungen) {
        SCOPED_TRACE(u.name);
        Treiber t;
        ASSERT_TRUE(t.oeffne(4, u.name));
        // Twenty characters exceed the longest limit of 16. The program recalculates while they
        // are typed, and neither the limit nor the mode may change through that.
        t.tippe(1, ziffern_zum_tippen(u.modus, 20));
        EXPECT_EQ(t.text(1).size(), static_cast<size_t>(u.laenge));
        EXPECT_EQ(t.fenster().eingabemodus, u.modus);
        // Pasting cannot go past the limit either.
        t.leere(1);
        fuege_ein(t, 1, ziffern_zum_tippen(u.modus, static_cast<size_t>(u.laenge) + 1));
        // Not an exact comparison: both a shortened text and a refused paste stay within the
        // limit.
        EXPECT_LE(t.text(1).size(), static_cast<size_t>(u.laenge));
    }
}

TEST(Umrechnung, LetzteZifferLoeschenLeertDasErgebnis)
{
    for (const Umrechnung& u : umrechnungen) {
        SCOPED_TRACE(u.name);
        Treiber t;
        ASSERT_TRUE(t.oeffne(4, u.name));
        // "1" is a valid digit in every mode, whereas a typed 0 would be refused in a hexadecimal
        // box.
        t.tippe(1, "1");
        // Without a result at this point the empty result checked below would prove nothing.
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
    // The pH of 0,01 is 2, which gives ergebniswert a known number before the conversions start.
    ASSERT_EQ(t.fenster().ergebniswert, 2.0);
    for (const Umrechnung& u : umrechnungen) {
        ASSERT_TRUE(t.oeffne(4, u.name));
        t.tippe(1, "1");
        // Conversions only produce text. The number of the last calculating formula must survive
        // all six of them, each with a valid input.
        EXPECT_EQ(t.fenster().ergebniswert, 2.0) << u.name;
    }
}

TEST(Umrechnung, NachHexadezimalNimmtDieNaechsteFormelWieder16Zeichen)
{
    Treiber t;
    // This formula sets the limit to 8 characters. The next one must take 16 again, or the sixteen
    // ones below would be cut to eight and give 255 instead of 65535.
    ASSERT_TRUE(t.oeffne(4, hex_dez));
    ASSERT_TRUE(t.oeffne(4, bin_dez));
    t.tippe(1, "1111111111111111");
    EXPECT_EQ(t.text(1), "1111111111111111");
    EXPECT_EQ(t.ergebnis(), "65535");
    // Now from the shortest limit, 4, to a formula outside the conversions, which must also return
    // to 16 characters and to mode 4.
    ASSERT_TRUE(t.oeffne(4, hex_bin));
    ASSERT_TRUE(t.oeffne(3, "Chemisches Gleichgewicht - ph Wert"));
    EXPECT_EQ(t.fenster().eingabemodus, 4);
    t.tippe(1, "12345678901234567890");
    // The first sixteen of the twenty typed characters stay; the rest are refused.
    EXPECT_EQ(t.text(1), "1234567890123456");
}

TEST(Umrechnung, VerlaufStelltModusLaengeUndErgebnisWiederHer)
{
    Treiber t;
    // Three formulas with different modes are opened one after the other (1, 5, 4), so each step
    // back has to change the mode visibly.
    ASSERT_TRUE(t.oeffne(4, hex_bin));
    t.tippe(1, "1234");
    ASSERT_TRUE(t.oeffne(4, dez_hex));
    t.tippe(1, "-1");
    ASSERT_EQ(t.ergebnis(), "ffffffff");
    ASSERT_TRUE(t.oeffne(3, "Chemisches Gleichgewicht - ph Wert"));
    Form1_Zalvano& f = t.fenster();
    ASSERT_EQ(f.eingabemodus, 4);

    // The mode has to be back together with the text: "-1" belongs to the signed mode 5, as a
    // typed minus is refused in mode 3.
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
