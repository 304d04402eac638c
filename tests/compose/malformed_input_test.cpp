// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Typed text reaches the core as bytes; none of them may crash it, and an
// ill-formed sequence must come through as the bytes it is.
#include "compose/caption.h"
#include "compose/field_table.h"
#include "compose/suggested_filename.h"
#include "compose/payload.h"
#include "compose/text_classes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>

namespace kvikods {
namespace {

// Feeds ill-formed UTF-8 and an embedded NUL to the text functions, first one function at a time
// and then through a whole form. BYTES_ROWS drives both of those tests, so a new row is checked at
// both levels. A second table covers trimming where ill-formed bytes touch real spaces, and two
// plain tests cover cutting to a number of characters.
struct BytesRow {
    const char* name;
    std::string bytes;
    std::string percentEncoded;
};
void PrintTo(const BytesRow& row, std::ostream* os) { *os << row.name; }

// "\xC4" and "a" are separate literals because a hex escape would take the "a" as one more digit.
// The row with the NUL passes its length, 3, since construction from a plain literal would stop
// after the first "a".
const BytesRow BYTES_ROWS[] = {
    {"LoneContinuation", "\x80", "%80"},
    // A continuation byte alone, not the no-break space it ends in UTF-8.
    {"BareA0", "\xA0", "%A0"},
    {"TruncatedTwoByte", "\xC4", "%C4"},
    {"TruncatedFourByte", "\xF0\x9F\x98", "%F0%9F%98"},
    {"Overlong", "\xC0\xAF", "%C0%AF"},
    {"Surrogate", "\xED\xA0\x80", "%ED%A0%80"},
    {"BeyondUnicode", "\xF4\x90\x80\x80", "%F4%90%80%80"},
    {"InvalidBytes", "\xFF\xFE", "%FF%FE"},
    {"LeadThenAscii",
     "\xC4"
     "a",
     "%C4a"},
    {"EmbeddedNul", std::string("a\0b", 3), "a%00b"},
};

class MalformedInputTest : public testing::TestWithParam<BytesRow> {};

TEST_P(MalformedInputTest, BytesAreKeptOrEncodedAsThemselves)
{
    const std::string& bytes = GetParam().bytes;
    // The ideographic space U+3000 is three bytes long and stands right after the ill-formed ones,
    // so trimming must find where it starts without taking a byte of the row.
    EXPECT_EQ(trimWhitespaceAndNewlines(" \n" + bytes + "\u3000"), bytes);
    EXPECT_EQ(trimWhitespace("\t" + bytes + " "), bytes);
    EXPECT_EQ(percentEncodeQueryAllowed(bytes), GetParam().percentEncoded);
    EXPECT_EQ(escapeWiFi(bytes), bytes);
    EXPECT_EQ(sanitizeVCard(bytes), bytes);
    // No row is longer than four bytes, so a limit of 40 must cut nothing.
    EXPECT_EQ(firstGraphemes(bytes, 40), bytes);
}

TEST_P(MalformedInputTest, EveryKindBuildsFromIt)
{
    const std::string& bytes = GetParam().bytes;
    FormState state;
    // Every kind's text field; the caption's are not the payload's.
    for (const FormFieldEntry& field : FORM_FIELDS) {
        if (field.type == FieldType::text && !field.kinds.isEvery()) {
            // Writing through the table's member pointers puts the bytes into each matching text
            // field, including ones added to FORM_FIELDS later.
            state.*std::get<std::string FormState::*>(field.member) = bytes;
        }
    }
    for (PhoneMode mode : allCases<PhoneMode>()) {
        state.currentPhoneMode = mode;
        for (QRKind kind : allCases<QRKind>()) {
            state.currentKind = kind;
            const PayloadResult result = buildPayload(state);
            ASSERT_TRUE(std::holds_alternative<Payload>(result)) << rawValue(kind);
            // One field that comes through raw is enough for this search; it does not show that
            // each field of the kind did.
            EXPECT_NE(std::get<Payload>(result).text.find(bytes), std::string::npos) << rawValue(kind);
            EXPECT_FALSE(defaultLabelText(state).empty()) << rawValue(kind);
            EXPECT_FALSE(suggestedFilename(state).empty()) << rawValue(kind);
        }
    }
    state.currentKind = QRKind::text;
    EXPECT_EQ(std::get<Payload>(buildPayload(state)).text, bytes);
}

// GoogleTest builds the test name from this string, so row names must be unique in their table and
// use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, MalformedInputTest, testing::ValuesIn(BYTES_ROWS),
                         [](const auto& info) { return std::string(info.param.name); });

struct MalformedTrimRow {
    const char* name;
    std::string input;
    std::string expected;
};
void PrintTo(const MalformedTrimRow& row, std::ostream* os) { *os << row.name; }

// Trimming reads from both ends; next to a space an ill-formed byte must stop
// it from either side and must not make a neighbour look like a space.
const MalformedTrimRow MALFORMED_TRIM_ROWS[] = {
    {"TruncatedBeforeSpace", "\xE2\x80 ", "\xE2\x80"},
    {"StrayLeadBeforeNoBreakSpace", "\xC2\xC2\xA0", "\xC2"},
    {"LeadingEnQuadBeforeStrayTrail", "\xE2\x80\x80\x80", "\x80"},
    {"StrayTrailBeforeEnQuad", "\x80\xE2\x80\x80", "\x80"},
    {"TrailingStrayTrailAfterEnQuad", "a\xE2\x80\x80\x80 ", "a\xE2\x80\x80\x80"},
    {"RunOfTrailBytes", " \x80\x80\x80\x80\x80 ", "\x80\x80\x80\x80\x80"},
    {"TrailsAfterFourByteLead", "\xF0\x80\x80\x80\xA0 ", "\xF0\x80\x80\x80\xA0"},
    {"SpaceBetweenIllFormedBytes", "\xFF \xFF", "\xFF \xFF"},
};

class MalformedTrimTest : public testing::TestWithParam<MalformedTrimRow> {};

TEST_P(MalformedTrimTest, StopsAtTheIllFormedBytes)
{
    // For example, "\xE2\x80\x80\x80" begins with a whole en quad, which goes, and the last byte
    // stays. In "a\xE2\x80\x80\x80 " the final space goes, then the stray byte stops the trimming
    // and the en quad before it is kept.
    EXPECT_EQ(trimWhitespaceAndNewlines(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, MalformedTrimTest, testing::ValuesIn(MALFORMED_TRIM_ROWS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MalformedGraphemesTest, EachIllFormedByteIsOneCharacter)
{
    // One byte more than the limit, so exactly one must be dropped.
    const std::string invalid(41, '\xFF');
    EXPECT_EQ(firstGraphemes(invalid, 40), std::string(40, '\xFF'));
}

TEST(MalformedGraphemesTest, CutNeverPassesTheEndOfATruncatedTail)
{
    // "\xF0" announces four bytes but only two are there. A cut that stepped by the announced
    // length would reach position 6 in a string of 4 bytes.
    const std::string text = "ab\xF0\x9F";
    EXPECT_EQ(firstGraphemes(text, 2), "ab");
    EXPECT_EQ(firstGraphemes(text, 10), text);
}

} // namespace
} // namespace kvikods
