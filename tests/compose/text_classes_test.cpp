// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "compose/text_classes.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace kvikods {
namespace {

// Checks the character classes and the two operations built around them, trimming and
// percent-encoding. Small tables show readable cases, while loops compare isWhitespace with ICU
// over all of Unicode and isQueryAllowed with a written-out list over ASCII. The class tests take
// code points, the string tests take UTF-8, so the latter also cover decoding at the ends of a
// string and encoding byte by byte. The tests share no state.
struct ClassRow {
    const char* name;
    // A raw code point, which lets a row hold a value past U+10FFFF.
    char32_t c;
    bool whitespace;
    // The wider class: in the table it holds whatever the narrow one holds, plus the line breaks.
    bool whitespaceOrNewline;
};
void PrintTo(const ClassRow& row, std::ostream* os) { *os << row.name; }

// Named members of the space separators plus the look-alikes that are not
// spaces at all (zero-width space, BOM, the old Mongolian vowel separator).
const ClassRow CLASS_ROWS[] = {
    {"Space", U' ', true, true},
    {"Tab", U'\t', true, true},
    {"NoBreakSpace", 0x00A0, true, true},
    {"OghamSpaceMark", 0x1680, true, true},
    {"EnQuad", 0x2000, true, true},
    {"HairSpace", 0x200A, true, true},
    {"NarrowNoBreakSpace", 0x202F, true, true},
    {"MediumMathematicalSpace", 0x205F, true, true},
    {"IdeographicSpace", 0x3000, true, true},
    {"LineFeed", U'\n', false, true},
    {"VerticalTab", 0x000B, false, true},
    {"FormFeed", 0x000C, false, true},
    {"CarriageReturn", U'\r', false, true},
    {"NextLine", 0x0085, false, true},
    {"LineSeparator", 0x2028, false, true},
    {"ParagraphSeparator", 0x2029, false, true},
    {"ZeroWidthSpace", 0x200B, false, false},
    {"ByteOrderMark", 0xFEFF, false, false},
    {"MongolianVowelSeparator", 0x180E, false, false},
    {"InformationSeparator", 0x001F, false, false},
    {"Letter", U'a', false, false},
    {"BeyondUnicode", 0x110000, false, false},
};

class CharacterClassTest : public testing::TestWithParam<ClassRow> {};

TEST_P(CharacterClassTest, Membership)
{
    const ClassRow& row = GetParam();
    EXPECT_EQ(isWhitespace(row.c), row.whitespace);
    EXPECT_EQ(isWhitespaceOrNewline(row.c), row.whitespaceOrNewline);
}

INSTANTIATE_TEST_SUITE_P(Members, CharacterClassTest, testing::ValuesIn(CLASS_ROWS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CharacterClassTest, EveryEnSpaceToHairSpaceIsWhitespace)
{
    // The table above names only some of these eleven code points. The cast makes the message show
    // a number, as narrow streams don't print char32_t as a character.
    for (char32_t c = 0x2000; c <= 0x200A; ++c)
        EXPECT_TRUE(isWhitespace(c)) << std::hex << static_cast<std::uint32_t>(c);
}

// The table in compose stands in for ICU's category lookup, so the two must
// agree on every code point; past U+10FFFF nothing is white space.
TEST(CharacterClassTest, WhitespaceIsTabOrIcuSpaceSeparatorOnEveryCodePoint)
{
    int mismatches = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        // ICU files the tab under control characters, so it has to be added to the space
        // separators by hand.
        const bool icu = c == 0x09 || u_charType(static_cast<UChar32>(c)) == U_SPACE_SEPARATOR;
        // The short-circuit counts a code point only when the two disagree. Every disagreement is
        // counted, but only the first ten are printed, so a broken table doesn't flood the log.
        if (isWhitespace(c) != icu && ++mismatches <= 10) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(c) << ": ICU says " << icu;
        }
    }
    EXPECT_EQ(mismatches, 0);
    // Kept out of the ICU loop because these are not code points; the second is the largest value
    // the type can hold.
    for (const char32_t c : {char32_t{0x110000}, char32_t{0xFFFFFFFF}}) {
        EXPECT_FALSE(isWhitespace(c)) << std::hex << static_cast<std::uint32_t>(c);
    }
}

TEST(QueryAllowedTest, ExactlyTheAsciiLettersDigitsAndListedMarks)
{
    const std::string_view marks = "-._~!$&'()*+,;=:@/?";
    for (char32_t c = 0; c < 0x80; ++c) {
        const bool alnum = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
        // A string_view made from a literal leaves out the closing NUL, so code 0 is rightly
        // expected to be refused. Below 0x80 the cast to char loses nothing.
        const bool expected = alnum || marks.find(static_cast<char>(c)) != std::string_view::npos;
        EXPECT_EQ(isQueryAllowed(c), expected) << "code " << static_cast<unsigned>(c);
    }
    EXPECT_FALSE(isQueryAllowed(0x0101));        // ā
    // This is 0x161; cut down to eight bits it would be 0x61, the letter "a", and pass by mistake.
    EXPECT_FALSE(isQueryAllowed(0x0100 + U'a')); // no wrap-around into ASCII
}

struct TrimRow {
    const char* name;
    std::string input;
    std::string withNewlines; // trimWhitespaceAndNewlines
    std::string spacesOnly;   // trimWhitespace
};
void PrintTo(const TrimRow& row, std::ostream* os) { *os << row.name; }

// The two results part where a line break is met: for tab, VT, FF, "a", FF, VT, tab,
// trimWhitespace takes the tabs and stops at VT, while the wider trim goes on to "a". Spaces
// shielded by U+200B would stay, as it belongs to neither class.
const TrimRow TRIM_ROWS[] = {
    {"Empty", "", "", ""},
    {"OnlySpaces", "   ", "", ""},
    {"InnerSpacesKept", "  a  b  ", "a  b", "a  b"},
    {"NewlinesOnlyInTheNewlineClass", "\n a \r\n", "a", "\n a \r\n"},
    {"TabsAndControlBreaks", "\t\v\fa\f\v\t", "a", "\v\fa\f\v"},
    {"NoBreakSpace", "\u00A0a\u00A0", "a", "a"},
    {"EnQuadToHairSpace",
     "\u2000\u2005\u200A"
     "a"
     "\u2003\u2009",
     "a", "a"},
    {"NarrowNoBreakSpace", "\u202Fa\u202F", "a", "a"},
    {"IdeographicSpace", "\u3000a\u3000", "a", "a"},
    {"NextLine", "\u0085a\u0085", "a", "\u0085a\u0085"},
    {"LineAndParagraphSeparators", "\u2028a\u2029", "a", "\u2028a\u2029"},
    {"ZeroWidthSpaceStays", "\u200Ba\u200B", "\u200Ba\u200B", "\u200Ba\u200B"},
    {"ZeroWidthSpaceInsideSpaces", " \u200B ", "\u200B", "\u200B"},
    {"LatvianLettersKept", " Ķēniņš ", "Ķēniņš", "Ķēniņš"},
};

class TrimTest : public testing::TestWithParam<TrimRow> {};

// Runs both trims on the same input, so a row shows their difference side by side.
TEST_P(TrimTest, RemovesTheClassAtBothEndsOnly)
{
    const TrimRow& row = GetParam();
    EXPECT_EQ(trimWhitespaceAndNewlines(row.input), row.withNewlines);
    EXPECT_EQ(trimWhitespace(row.input), row.spacesOnly);
}

INSTANTIATE_TEST_SUITE_P(Rows, TrimTest, testing::ValuesIn(TRIM_ROWS),
                         [](const auto& info) { return std::string(info.param.name); });

struct EncodeRow {
    const char* name;
    std::string input;
    std::string expected;
};
void PrintTo(const EncodeRow& row, std::ostream* os) { *os << row.name; }

// Bytes outside the class become "%" and two upper-case hex digits, so "ā" takes six characters.
// The NUL row passes a length of 3, because a string built from the bare literal would stop after
// "a".
const EncodeRow ENCODE_ROWS[] = {
    {"AllowedPassUnchanged", "AZaz09-._~!$&'()*+,;=:@/?", "AZaz09-._~!$&'()*+,;=:@/?"},
    {"Space", "a b", "a%20b"},
    {"PercentSign", "100%", "100%25"},
    {"LineFeed", "a\nb", "a%0Ab"},
    {"HashAndBrackets", "#[]", "%23%5B%5D"},
    {"LatvianLetterAsTwoBytes", "kā", "k%C4%81"},
    {"EmojiAsFourBytes", "😀", "%F0%9F%98%80"},
    {"UpperCaseHex", "\u00FE", "%C3%BE"},
    {"NulByte", std::string("a\0b", 3), "a%00b"},
};

class PercentEncodeTest : public testing::TestWithParam<EncodeRow> {};

TEST_P(PercentEncodeTest, QueryAllowedClass)
{
    // With no second argument "&" and "+" pass as they are, while "%" is encoded, so encoding
    // twice would change the text again: 100% gives 100%25, then 100%2525.
    EXPECT_EQ(percentEncodeQueryAllowed(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, PercentEncodeTest, testing::ValuesIn(ENCODE_ROWS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PercentEncodeTest, ExtraCharactersAreEncodedAndTheRestOfTheClassIsNot)
{
    // The second argument takes characters out of the allowed class for this call: "&" and "+"
    // become %26 and %2B while "=" and "?" stay. An empty one takes out nothing.
    EXPECT_EQ(percentEncodeQueryAllowed("a=1&b=2+3?", "&+"), "a=1%26b=2%2B3?");
    EXPECT_EQ(percentEncodeQueryAllowed("a=1&b=2+3?", ""), "a=1&b=2+3?");
}

} // namespace
} // namespace kvikods
