// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The Qt-free half of "Ģenerēt QR": the same messages, payloads and pixels as
// the window's generate action, since both front ends stand on it.

#include "compose/caption.h"
#include "generate/finished_image.h"
#include "generate/generate_action.h"
#include "make_code/make_code.h"
#include "code/code_png.h"
#include "code/module_matrix.h"
#include "qr_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace kvikods {
namespace {

using test::readQRCode;

// Turns each case, a name and a function that fills a form, into a FormState and gives it to both
// makeCode and generateAction. Failing forms must yield a CodeFailure with the window's message
// and payload; good ones must yield a CodeResult whose PNG decodes to the window's pixels and
// scans as the payload. The tests between those two tables pin the size limits: one byte too many,
// the exact limit of each correction level, and a text of many megabytes.
struct FormCase {
    const char* name;
    void (*fill)(FormState&);
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// FormCase. Without it a failed case would be printed as the raw bytes of its two pointers.
void PrintTo(const FormCase& c, std::ostream* out) { *out << c.name; }

// Each call starts from a fresh default state, so a case sets only the fields it needs and nothing
// carries over from another case.
FormState formOf(const FormCase& c)
{
    FormState state;
    c.fill(state);
    return state;
}

// One failing form for each message the window can show.
const FormCase FAILING_FORMS[] = {
    {"WifiWithoutName", [](FormState& s) { s.currentKind = QRKind::wifi; s.ssid = " \n"; }},
    {"UrlEmpty", [](FormState& s) { s.currentKind = QRKind::url; }},
    {"TextOnlySpaces", [](FormState& s) { s.currentKind = QRKind::text; s.plainText = "   "; }},
    {"TelWithoutNumber", [](FormState& s) { s.currentKind = QRKind::telSms; }},
    {"SmsWithBodyOnly",
     [](FormState& s) { s.currentKind = QRKind::telSms; s.currentPhoneMode = PhoneMode::sms; s.smsBody = "Sveiki"; }},
    {"ContactWithOrgOnly", [](FormState& s) { s.currentKind = QRKind::contact; s.vOrg = "SIA Kvikods"; }},
    {"GeoWithoutLongitude", [](FormState& s) { s.currentKind = QRKind::geo; s.latitude = "56,95"; }},
    // Built, but one byte over what version 40 holds at H.
    {"TextTooLongForLevel",
     [](FormState& s) { s.currentKind = QRKind::text; s.correctionLevel = Correction::H; s.plainText = std::string(1274, 'a'); }},
};

class MakeCodeFailure : public testing::TestWithParam<FormCase> {};

// The expected texts are not written out here; the window's outcome for the same form is the
// reference, so a change of wording on one side alone fails.
TEST_P(MakeCodeFailure, GivesTheWindowsMessageAndPayload)
{
    const FormState state = formOf(GetParam());
    const CodeOutcome made = makeCode(state);
    // get_if gives null when the variant holds a code instead, which lets the next line stop the
    // test with a clear message.
    const auto* failure = std::get_if<CodeFailure>(&made);
    ASSERT_NE(failure, nullptr) << "a code was made";
    const GenerateOutcome window = generateAction(state);
    ASSERT_TRUE(window.errorText.has_value());
    EXPECT_EQ(failure->message, *window.errorText);
    EXPECT_EQ(failure->payload, window.lastPayloadPreview);
    // Two empty messages would pass the comparison above, so emptiness is ruled out separately.
    EXPECT_FALSE(failure->message.empty());
}

INSTANTIATE_TEST_SUITE_P(Forms, MakeCodeFailure, testing::ValuesIn(FAILING_FORMS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MakeCode, TooLongPayloadIsKeptWithTheImagingMessage)
{
    // Takes the last entry by position, so TextTooLongForLevel has to stay at the end of
    // FAILING_FORMS.
    const CodeOutcome made = makeCode(formOf(FAILING_FORMS[std::size(FAILING_FORMS) - 1]));
    const auto& failure = std::get<CodeFailure>(made);
    EXPECT_EQ(failure.message, CODE_FAILED_MESSAGE);
    EXPECT_EQ(failure.payload, std::string(1274, 'a'));
    ASSERT_TRUE(failure.tooLong.has_value());
    EXPECT_EQ(failure.tooLong->bytes, 1274U);
    // At level H the limit is 1273 bytes, so the 1274 letters miss it by exactly one.
    EXPECT_EQ(failure.tooLong->mostBytes, 1273U);
}

// Each level's figure is exactly what the encoder fits into version 40.
TEST(MakeCode, LargestPayloadPerLevelIsTheEncodersOwn)
{
    for (Correction level : allCases<Correction>()) {
        const std::size_t most = largestPayloadBytes(level);
        EXPECT_LE(most, LARGEST_PAYLOAD_BYTES);
        // Lower-case letters lie outside QR's numeric and alphanumeric sets, so each takes a full
        // byte. Digits would pack tighter and more of them would fit.
        const auto fits = qrModuleMatrix(std::string(most, 'x'), level);
        ASSERT_TRUE(fits.has_value()) << rawValue(level);
        // A version 40 code has 21 + 4 * 39 = 177 modules on a side, so the payload really fills
        // the largest version.
        EXPECT_EQ(fits->size(), 177U) << rawValue(level);
        // Together with the check that the payload fits, this makes the figure exact: a limit set
        // too low would fail here, one set too high would fail above.
        EXPECT_FALSE(qrModuleMatrix(std::string(most + 1, 'x'), level).has_value()) << rawValue(level);
    }
    // L spends the least on error correction and so holds the most; the overall limit is its
    // figure.
    EXPECT_EQ(largestPayloadBytes(Correction::L), LARGEST_PAYLOAD_BYTES);
}

// Megabytes of text never reach the encoder, whose memory grows with its input;
// the window's generate action stands on the same guard.
TEST(MakeCode, PayloadFarTooLongIsRefusedBeforeEncoding)
{
    FormState state;
    state.currentKind = QRKind::text;
    state.correctionLevel = Correction::L;
    // 32 shifted left by 20 is 33,554,432 bytes, thousands of times more than any level holds.
    state.plainText = std::string(32U << 20, 'a');
    const CodeOutcome made = makeCode(state);
    const auto* failure = std::get_if<CodeFailure>(&made);
    ASSERT_NE(failure, nullptr);
    ASSERT_TRUE(failure->tooLong.has_value());
    EXPECT_EQ(failure->tooLong->bytes, 32U << 20);
    EXPECT_EQ(failure->tooLong->mostBytes, LARGEST_PAYLOAD_BYTES);

    const GenerateOutcome window = generateAction(state);
    EXPECT_EQ(window.errorText, std::optional<std::string>(std::string(CODE_FAILED_MESSAGE)));
    EXPECT_FALSE(window.qrImage.has_value());
}

// The Wifi case leaves currentKind alone and relies on Wi-Fi being the default. Its password has a
// semicolon, which the payload must escape. LargestText fills version 40 at L to the last byte.
// The captioned cases cover both sources of text: the automatic caption for Geo, and a typed one
// with outer spaces for the SMS.
const FormCase GOOD_FORMS[] = {
    {"Wifi", [](FormState& s) { s.ssid = "Kafejnīca"; s.password = "slep;ens"; s.correctionLevel = Correction::H; }},
    {"Url", [](FormState& s) { s.currentKind = QRKind::url; s.urlString = "example.lv/ceļvedis"; }},
    {"LargestText",
     [](FormState& s) { s.currentKind = QRKind::text; s.correctionLevel = Correction::L; s.plainText = std::string(2953, 'x'); }},
    {"Contact", [](FormState& s) { s.currentKind = QRKind::contact; s.vFirstName = "Anna"; s.vPhone = "+371 2000"; }},
    {"GeoWithCaption",
     [](FormState& s) {
         s.currentKind = QRKind::geo; s.latitude = "56,9496"; s.longitude = "24.1052";
         s.showLabel = true; s.labelFontSize = "30";
     }},
    {"SmsWithOwnCaption",
     [](FormState& s) {
         s.currentKind = QRKind::telSms; s.currentPhoneMode = PhoneMode::sms; s.phoneNumber = "+37120000000";
         s.smsBody = "Tiekamies rīt"; s.showLabel = true; s.labelTextOverride = "  Zvani ā ģ ķ  ";
     }},
};

class MakeCodeSuccess : public testing::TestWithParam<FormCase> {};

// The window's image is the reference, and the PNG is decoded again before comparing, so the check
// is on pixels and not on how the file was compressed.
TEST_P(MakeCodeSuccess, PayloadAndPngPixelsEqualTheWindowsImage)
{
    const FormState state = formOf(GetParam());
    const GenerateOutcome window = generateAction(state);
    ASSERT_TRUE(window.qrImage.has_value());

    const CodeOutcome made = makeCode(state);
    const auto* code = std::get_if<CodeResult>(&made);
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->payload, window.lastPayloadPreview);
    EXPECT_EQ(code->level, state.correctionLevel);

    std::optional<std::string> png;
    if (state.showLabel) {
        // The raw form fields are resolved first: captionText picks the typed or automatic
        // caption, and labelFontSizeFrom turns "30" into 30.
        png = finishedPng(*code, CaptionRequest{captionText(state), labelFontSizeFrom(state.labelFontSize)});
    } else {
        png = codePng(code->matrix); // the command line's bare-code path, with no Qt at all
    }
    ASSERT_TRUE(png.has_value());
    const QImage decoded = QImage::fromData(reinterpret_cast<const uchar*>(png->data()),
                                            static_cast<int>(png->size()), "png");
    ASSERT_FALSE(decoded.isNull());
    // A PNG may decode into a different pixel format from the one the window draws in. Converting
    // both to RGB32 leaves only the colours to compare.
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), window.qrImage->convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(readQRCode(decoded), std::optional<std::string>(code->payload));
}

INSTANTIATE_TEST_SUITE_P(Forms, MakeCodeSuccess, testing::ValuesIn(GOOD_FORMS),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kvikods
