/*
 * Tests schreibe_rtf and lies_rtf together and apart. A round trip alone would also pass if writer
 * and reader shared the same mistake, so fixed strings pin each side: exact output for the writer,
 * a table of hand-written input for the reader. The remaining tests check the written bytes, very
 * deep nesting and a document read from the source tree through ZV_QUELLEN.
 */
#include "wclass/kodierung/rtf.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

class RtfRundweg : public testing::TestWithParam<std::string>
{
};

TEST_P(RtfRundweg, text_kommt_unveraendert_zurueck)
{
    const std::string rtf = schreibe_rtf(GetParam());
    EXPECT_EQ(lies_rtf(rtf), GetParam()) << rtf;
}

TEST_P(RtfRundweg, ausgabe_ist_gueltiges_rtf_in_ascii)
{
    const std::string rtf = schreibe_rtf(GetParam());
    // rfind starting at position 0 can match only there, so this is a prefix test.
    ASSERT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    int tiefe = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const auto c = static_cast<unsigned char>(rtf[i]);
        ASSERT_TRUE(c >= 0x20 ? c < 0x7F : c == '\r' || c == '\n') << "Byte " << int(c) << " an " << i;
        // A backslash takes the next byte with it, so \{ and \} do not change the depth. For \'e4
        // skipping the quote is enough, since hex digits are no braces.
        if (c == '\\')
            ++i;
        else if (c == '{')
            ++tiefe;
        else if (c == '}' && --tiefe == 0) {
            // Depth 0 means the group opened by {\rtf1 has closed; only one CRLF may follow it.
            EXPECT_EQ(rtf.substr(i + 1), "\r\n");
            return;
        }
    }
    ADD_FAILURE() << "Dokument nicht geschlossen";
}

// The text must come back unchanged, so line ends here are \n only. The NUL case passes its
// length, 4 + 1 + 4 = 9, because a plain literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(Tabelle, RtfRundweg,
                         testing::Values("", "a", "Größe: ÄÖÜ äöü ß", "Preis 5 € – „netto“",
                                         "Spalte\tSpalte\t", "Zeile 1\nZeile 2\n", "\n\n\n", "\nvorne leer",
                                         "{Klammern} und \\Backslash\\ am Ende\\",
                                         "\\par \\'e4 \\u8364? {\\rtf1 kein Befehl}", "α β γ ∑ ≈ ∞",
                                         "Emoji 😀 und 𝄞", "中文 日本語", "Leerzeichen  doppelt  ", " ",
                                         "x\ty z\\tab", "?", "Steuerzeichen \x01\x7F",
                                         std::string("Null\0Byte", 9), "\u0081\u009D", "1;2;3 = 4\\5",
                                         "tab\t\nnach tab"));

TEST(RtfSchreiben, zeilenenden_werden_vereinheitlicht)
{
    // CRLF, a lone CR and a lone LF each become one \n, so "\n\r\n" gives two line ends, not
    // three.
    EXPECT_EQ(lies_rtf(schreibe_rtf("a\r\nb\rc\n\r\nd")), "a\nb\nc\n\nd");
}

TEST(RtfSchreiben, kodiert_wie_windows)
{
    const std::string rtf = schreibe_rtf("ä€α😀{}\\\t\n");
    EXPECT_NE(rtf.find("\\ansicpg1252"), std::string::npos);
    EXPECT_NE(rtf.find("\\'e4\\'80\\u945?\\u-10179?\\u-8704?\\{\\}\\\\\\tab \\par\r\n"), std::string::npos)
        << rtf;
}

struct Leseprobe
{
    std::string rtf;
    std::string text;
};

// GoogleTest finds this by argument-dependent lookup and shows the escaped input when a case
// fails.
void PrintTo(const Leseprobe& p, std::ostream* os)
{
    *os << testing::PrintToString(p.rtf);
}

class RtfLesen : public testing::TestWithParam<Leseprobe>
{
};

TEST_P(RtfLesen, liefert_den_text)
{
    EXPECT_EQ(lies_rtf(GetParam().rtf), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, RtfLesen,
    testing::Values(
        Leseprobe{"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}Hallo\\par Welt}",
                  "Hallo\nWelt"},
        Leseprobe{"{\\rtf1 a\\'e4b\\'80}", "aäb€"}, Leseprobe{"{\\rtf1 \\'E4\\'C4}", "äÄ"},
        Leseprobe{"{\\rtf1\\uc1\\u8364?x}", "€x"}, Leseprobe{"{\\rtf1\\uc2\\u8364\\'80\\'80x}", "€x"},
        Leseprobe{"{\\rtf1\\uc0\\u8364 x}", "€x"},
        Leseprobe{"{\\rtf1{\\uc3 \\u945 abc}\\u946 xy}", "αβy"}, // \uc gilt nur in seiner Gruppe
        Leseprobe{"{\\rtf1\\u8364?\\par x}", "€\nx"}, Leseprobe{"{\\rtf1 \\u-10179?\\u-8704?}", "😀"},
        Leseprobe{"{\\rtf1 \\u-10179?x}", "\uFFFDx"}, Leseprobe{"{\\rtf1 \\u-8704?x}", "\uFFFDx"},
        Leseprobe{"{\\rtf1 \\u99999?x}", "\uFFFFx"},
        Leseprobe{"{\\rtf1{\\*\\generator Msftedit 5.41;}Text}", "Text"},
        Leseprobe{"{\\rtf1{\\*\\unbekannt {\\x y} z}Text}", "Text"},
        Leseprobe{"{\\rtf1 {\\info{\\author X}{\\title T}}A}", "A"},
        Leseprobe{"{\\rtf1 {\\stylesheet{\\s1 Normal;}}A}", "A"},
        Leseprobe{"{\\rtf1 a\\tab b\\line c\\par}", "a\tb\nc\n"}, Leseprobe{"{\\rtf1 \\{\\}\\\\}", "{}\\"},
        Leseprobe{"{\\rtf1 {\\pict\\pngblip 89504e47}x}", "x"},
        Leseprobe{"{\\rtf1 {\\pict\\bin4 {}\\}}x}", "x"}, Leseprobe{"{\\rtf1 a\\bin999999}", "a"},
        Leseprobe{"{\\rtf1 a\\\nb\\\r\nc}", "a\nb\nc"}, Leseprobe{"{\\rtf1 a\r\nb\nc}", "abc"},
        Leseprobe{"{\\rtf1 a}nachher", "a"}, Leseprobe{"{\\rtf1 a}}}b", "a"},
        Leseprobe{"{\\rtf1 \\ldblquote x\\rdblquote \\emdash\\bullet}", "“x”—•"},
        Leseprobe{"{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt Link}}}", "Link"},
        Leseprobe{"{\\rtf1\\b fett\\b0  normal}", "fett normal"}, Leseprobe{"{\\rtf1\\li-720 x\\fi-1}", "x"},
        Leseprobe{"{\\rtf1 ge\\-trennt\\~x\\_y}", "getrennt\u00A0x\u2011y"},
        Leseprobe{"{\\rtf1 a\\'0d\\'0ab}", "a\nb"}, Leseprobe{"{\\rtf1 abc", "abc"},
        Leseprobe{"{\\rtf1 abc\\", "abc"}, Leseprobe{"{\\rtf1 x\\'4", "x"},
        Leseprobe{"{\\rtf1 x\\'zz}", "xzz"}, Leseprobe{"{\\rtf1 \\uxyz}", ""},
        Leseprobe{"{\\rtf1 \\abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz123456789012345678901234 x}",
                  "x"},
        // Kein RTF: Windows-1252-Klartext.
        Leseprobe{"Gr\xF6\xDF"
                  "e\r\nZeile\r",
                  "Größe\nZeile\n"},
        Leseprobe{"{\\RTF1 x}", "{\\RTF1 x}"}, Leseprobe{" {\\rtf1 x}", " {\\rtf1 x}"}, Leseprobe{"", ""}));

TEST(RtfLesen, tiefe_verschachtelung_ohne_absturz)
{
    const std::size_t tiefe = 200000;
    const std::string rtf = "{\\rtf1 " + std::string(tiefe, '{') + "x" + std::string(tiefe, '}') + "y}";
    // The y after the closing braces shows that the reader is back in the outer group; the next
    // input never closes its groups.
    EXPECT_EQ(lies_rtf(rtf), "xy");
    EXPECT_EQ(lies_rtf("{\\rtf1 " + std::string(tiefe, '{')), "");
}

TEST(RtfLesen, fremdes_dokument_eines_textprogramms)
{
    // Binary mode keeps the file's line ends as they are on any platform.
    std::ifstream ein(std::string(ZV_QUELLEN) + "/tests/files/daten/fremd.rtf", std::ios::binary);
    ASSERT_TRUE(ein);
    const std::string rtf{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    EXPECT_EQ(lies_rtf(rtf), "Einkaufsliste\n"
                             "Brötchen für 2,50 €\t(morgen)\n"
                             "·\tMilch – 1 Liter\nzweite Zeile\n"
                             "Preis: 9°C und ≈€ {Klammer} \\Pfad\n"
                             "beispiel.de\n"
                             "Ende\n"
                             "A\tB\t\n");
}

} // namespace
