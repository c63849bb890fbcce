/*
 * Checks the conversion between UTF-8 and CP1252 with two tables and one exhaustive loop. Pairs
 * that exist in both encodings are converted in each direction, and a round trip covers every
 * single byte value. Text that CP1252 cannot hold, or that is not valid UTF-8, is only converted
 * towards CP1252, because its question marks cannot be turned back.
 */
#include "wclass/kodierung/cp1252.h"

#include <gtest/gtest.h>

namespace {

struct Paar
{
    std::string utf8;
    std::string cp1252;
};

// GoogleTest finds this overload through the argument's type and uses it to show the parameter;
// PrintToString escapes control and non-printable bytes.
void PrintTo(const Paar& p, std::ostream* os)
{
    *os << testing::PrintToString(p.utf8);
}

class Cp1252Paar : public testing::TestWithParam<Paar>
{
};

TEST_P(Cp1252Paar, wandelt_in_beide_richtungen)
{
    EXPECT_EQ(utf8_nach_cp1252(GetParam().utf8), GetParam().cp1252);
    EXPECT_EQ(cp1252_nach_utf8(GetParam().cp1252), GetParam().utf8);
}

// The literal for "Größe" is split before its "e" because a hex escape takes in every hex digit
// that follows. The pair with a NUL passes its length of 3, as the string would otherwise end
// after "a".
INSTANTIATE_TEST_SUITE_P(Tabelle, Cp1252Paar,
                         testing::Values(Paar{"", ""}, Paar{"Abc 123 =[]", "Abc 123 =[]"},
                                         Paar{"Größe", "Gr\xF6\xDF"
                                                       "e"},
                                         Paar{"ÄÖÜäöüß", "\xC4\xD6\xDC\xE4\xF6\xFC\xDF"},
                                         Paar{"5 €", "5 \x80"},
                                         Paar{"„Zitat“ – ‚x‘ …", "\x84Zitat\x93 \x96 \x82x\x91 \x85"},
                                         Paar{"ŠšŽžŸŒœƒ™", "\x8A\x9A\x8E\x9E\x9F\x8C\x9C\x83\x99"},
                                         Paar{"µ°²³½×÷", "\xB5\xB0\xB2\xB3\xBD\xD7\xF7"},
                                         Paar{std::string("a\0b", 3), std::string("a\0b", 3)},
                                         Paar{"\t\r\n", "\t\r\n"},
                                         // Die unbelegten Bytes gehen wie unter Windows auf U+0081 usw.
                                         Paar{"\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D"}));

TEST(Cp1252, alle_bytes_ueberstehen_den_weg_ueber_utf8)
{
    std::string alle;
    // The counter is an int because an unsigned char would wrap at 255 and never end the loop.
    for (int b = 0; b < 256; ++b)
        alle.push_back(static_cast<char>(b));
    EXPECT_EQ(utf8_nach_cp1252(cp1252_nach_utf8(alle)), alle);
}

struct Fremd
{
    std::string utf8;
    std::string erwartet;
};

void PrintTo(const Fremd& f, std::ostream* os)
{
    *os << testing::PrintToString(f.utf8);
}

class Cp1252Fremd : public testing::TestWithParam<Fremd>
{
};

TEST_P(Cp1252Fremd, wird_zu_fragezeichen)
{
    EXPECT_EQ(utf8_nach_cp1252(GetParam().utf8), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, Cp1252Fremd,
                         testing::Values(Fremd{"α=1", "?=1"}, Fremd{"x😀y", "x?y"}, Fremd{"中文", "??"},
                                         Fremd{"\xC3", "?"},                // abgeschnitten
                                         Fremd{"a\xC3(b", "a?(b"},          // Folgebyte fehlt
                                         Fremd{"\xC0\xAF", "??"},           // überlang
                                         Fremd{"\xED\xA0\x80", "???"},      // Surrogat
                                         Fremd{"\xF4\x90\x80\x80", "????"}, // über U+10FFFF
                                         Fremd{"\xFF\xFE", "??"}));

} // namespace
