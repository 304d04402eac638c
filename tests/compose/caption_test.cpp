// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "compose/caption.h"
#include "compose/suggested_filename.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kvikods {
namespace {

// Checks the texts derived from a filled-in form: the default caption under a code, the suggested
// file name and its SVG variant, and the cutting by grapheme cluster. The cases are tables whose
// rows fill a fresh FormState through a function, which stateOf() runs before the result is
// compared. Long inputs are built by repeating one unit, so the expected cut is the same unit
// repeated fewer times.
std::string repeat(const std::string& unit, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) out += unit;
    return out;
}

// Rows name the kind and fill in only the fields they are about.
struct CaptionRow {
    const char* name;
    QRKind kind;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*fill)(FormState&);
    std::string caption;
};
// Makes gtest print the row's name for its parameter instead of the raw bytes of the struct.
void PrintTo(const CaptionRow& row, std::ostream* os) { *os << row.name; }

// A template, so that both row types with a kind and a fill function can share it.
template <typename Row> FormState stateOf(const Row& row)
{
    FormState state;
    // Set before fill runs, so a row's function has the last word on the state.
    state.currentKind = row.kind;
    row.fill(state);
    return state;
}

class DefaultLabelTextTest : public testing::TestWithParam<CaptionRow> {};

TEST_P(DefaultLabelTextTest, UsesTheFieldsAsTyped)
{
    EXPECT_EQ(defaultLabelText(stateOf(GetParam())), GetParam().caption);
}

// The limit of 40 counts letters as a reader sees them. The family emoji is four people and three
// joiners, seven code points, yet 41 of them are cut to 40 whole families. Among contacts, a tab
// as the first name counts as blank and gives "Kontakts", while a line break does not and is kept
// with the space that joins the two names.
const CaptionRow CAPTION_ROWS[] = {
    {"WifiNameUntrimmed", QRKind::wifi, [](FormState& s) { s.ssid = " Kafejnīca "; }, " Kafejnīca "},
    {"UrlWithoutAddedScheme", QRKind::url, [](FormState& s) { s.urlString = " lv.lv"; }, " lv.lv"},
    {"ShortTextWhole", QRKind::text, [](FormState& s) { s.plainText = "\nSveiki"; }, "\nSveiki"},
    {"TextCutAtFortyLetters", QRKind::text, [](FormState& s) { s.plainText = repeat("a", 41); },
     repeat("a", 40)},
    {"TextOfExactlyForty", QRKind::text, [](FormState& s) { s.plainText = repeat("ž", 40); },
     repeat("ž", 40)},
    {"CombiningMarkCountsOnce", QRKind::text, [](FormState& s) { s.plainText = repeat("e\u0301", 41); },
     repeat("e\u0301", 40)},
    {"EmojiZwjSequenceCountsOnce", QRKind::text,
     [](FormState& s) { s.plainText = repeat("👨\u200D👩\u200D👧\u200D👦", 41); },
     repeat("👨\u200D👩\u200D👧\u200D👦", 40)},
    {"FlagPairCountsOnce", QRKind::text, [](FormState& s) { s.plainText = repeat("🇱🇻", 41); },
     repeat("🇱🇻", 40)},
    {"CrLfCountsOnce", QRKind::text, [](FormState& s) { s.plainText = repeat("\r\n", 41); },
     repeat("\r\n", 40)},
    {"Call", QRKind::telSms,
     [](FormState& s) {
         s.currentPhoneMode = PhoneMode::tel;
         s.phoneNumber = "+371 1";
     },
     "+371 1"},
    {"SmsWithoutBody", QRKind::telSms,
     [](FormState& s) {
         s.currentPhoneMode = PhoneMode::sms;
         s.phoneNumber = "+37112345678";
         // Filled in to show that the body stays out of the caption.
         s.smsBody = "teksts";
     },
     "SMS: +37112345678"},
    {"ContactFullName", QRKind::contact,
     [](FormState& s) {
         s.vFirstName = "Pirmais";
         s.vLastName = "Otrais";
     },
     "Pirmais Otrais"},
    {"ContactOnlyLastNameKeepsTheSpace", QRKind::contact, [](FormState& s) { s.vLastName = "Otrais"; },
     " Otrais"},
    {"ContactWithoutNames", QRKind::contact,
     [](FormState& s) {
         // A phone number and an e-mail address do not stand in for a missing name.
         s.vPhone = "+371";
         s.vEmail = "a@b.lv";
     },
     "Kontakts"},
    {"ContactTabsAreBlank", QRKind::contact, [](FormState& s) { s.vFirstName = "\t"; }, "Kontakts"},
    {"ContactLineBreakIsNotBlank", QRKind::contact, [](FormState& s) { s.vFirstName = "\n"; }, "\n "},
    {"GeoWithCommaAndSpace", QRKind::geo,
     [](FormState& s) {
         // The two values are joined by a comma and a space, unlike in a geo payload, which has
         // the comma alone.
         s.latitude = "56.9515";
         s.longitude = "24.1139";
     },
     "56.9515, 24.1139"},
};
INSTANTIATE_TEST_SUITE_P(Rows, DefaultLabelTextTest, testing::ValuesIn(CAPTION_ROWS),
                         [](const auto& info) { return std::string(info.param.name); });

struct GraphemeRow {
    const char* name;
    std::string text;
    // Counted in grapheme clusters, not in bytes or code points.
    std::size_t count;
    std::string expected;
};
void PrintTo(const GraphemeRow& row, std::ostream* os) { *os << row.name; }

class FirstGraphemesTest : public testing::TestWithParam<GraphemeRow> {};

TEST_P(FirstGraphemesTest, CutsBetweenClusters)
{
    EXPECT_EQ(firstGraphemes(GetParam().text, GetParam().count), GetParam().expected);
}

// MixedClusters holds nine code points in five clusters: a letter, a letter with its accent, a
// flag, a joined emoji and a last letter, which a count of 4 drops. Two flags in a row are four
// regional indicators that pair up from the start, so a count of 1 keeps the first two.
// Precomposed and decomposed letters count the same and come back in the form they had.
const GraphemeRow GRAPHEME_ROWS[] = {
    {"Empty", "", 3, ""},
    {"ZeroCount", "abc", 0, ""},
    {"Shorter", "ab", 3, "ab"},
    // Fewer clusters than code points, either side of the count.
    {"CombiningMarkWithinCount", "e\u0301x", 3, "e\u0301x"},
    {"CombiningMarkPastCount", "e\u0301xy", 2, "e\u0301x"},
    {"MixedClusters", "ae\u0301🇱🇻👩\u200D💻b", 4, "ae\u0301🇱🇻👩\u200D💻"},
    {"SplitBetweenTwoFlags", "🇱🇻🇪🇪", 1, "🇱🇻"},
    {"PrecomposedAndDecomposed",
     "ā"
     "a\u0304"
     "x",
     2,
     "ā"
     "a\u0304"},
};
INSTANTIATE_TEST_SUITE_P(Rows, FirstGraphemesTest, testing::ValuesIn(GRAPHEME_ROWS),
                         [](const auto& info) { return std::string(info.param.name); });

struct FilenameRow {
    const char* name;
    QRKind kind;
    void (*fill)(FormState&);
    std::string filename;
};
void PrintTo(const FilenameRow& row, std::ostream* os) { *os << row.name; }

// A class of its own, although the rows look alike, because gtest ties a table to a test suite by
// the class name.
class SuggestedFilenameTest : public testing::TestWithParam<FilenameRow> {};

TEST_P(SuggestedFilenameTest, StemAndSuffix)
{
    EXPECT_EQ(suggestedFilename(stateOf(GetParam())), GetParam().filename);
}

// Of the fields filled in here, the network name is the one whose text enters the file name, and
// it goes in as typed, with spaces, slash and colon. An empty one gives way to "wifi". Phone codes
// take their stem from the mode, and a contact's name has no effect.
const FilenameRow FILENAME_ROWS[] = {
    {"WifiName", QRKind::wifi, [](FormState& s) { s.ssid = "Kafejnīca"; }, "Kafejnīca_qr.png"},
    {"WifiWithoutName", QRKind::wifi, [](FormState& s) { s.password = "p"; }, "wifi_qr.png"},
    {"WifiNameOfSpacesKept", QRKind::wifi, [](FormState& s) { s.ssid = "  "; }, "  _qr.png"},
    {"WifiNameNotCleaned", QRKind::wifi, [](FormState& s) { s.ssid = "a/b:c"; }, "a/b:c_qr.png"},
    {"Url", QRKind::url, [](FormState& s) { s.urlString = "lv.lv"; }, "url_qr.png"},
    {"Text", QRKind::text, [](FormState& s) { s.plainText = "x"; }, "text_qr.png"},
    {"Call", QRKind::telSms, [](FormState& s) { s.currentPhoneMode = PhoneMode::tel; }, "tel_qr.png"},
    {"Sms", QRKind::telSms, [](FormState& s) { s.currentPhoneMode = PhoneMode::sms; }, "sms_qr.png"},
    {"ContactWhateverTheName", QRKind::contact, [](FormState& s) { s.vFirstName = "Jānis"; }, "vcard_qr.png"},
    {"Geo", QRKind::geo, [](FormState&) {}, "geo_qr.png"},
};
INSTANTIATE_TEST_SUITE_P(Rows, SuggestedFilenameTest, testing::ValuesIn(FILENAME_ROWS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SvgFilename, EveryPngBecomesSvg)
{
    EXPECT_EQ(svgFilenameFrom("url_qr.png"), "url_qr.svg");
    // A Wi-Fi name is part of the suggestion, and its ".png" changes too.
    EXPECT_EQ(svgFilenameFrom("a.png.png_qr.png"), "a.svg.svg_qr.svg");
    // The first ".pn" is followed by a dot and not a "g", so the search has to go on and find the
    // real ".png" right after it.
    EXPECT_EQ(svgFilenameFrom(".pn.png_qr.png"), ".pn.svg_qr.svg");
    // Letter case matters: ".PNG" within the name stays, and the ending changes.
    EXPECT_EQ(svgFilenameFrom("A.PNG_qr.png"), "A.PNG_qr.svg");
}

} // namespace
} // namespace kvikods
