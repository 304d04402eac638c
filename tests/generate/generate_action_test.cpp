// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "compose/label_font_size.h"
#include "generate/generate_action.h"

#include "compose/caption.h"
#include "render/qr_image.h"
#include "qr_reader.h"

#include <gtest/gtest.h>
#include <string>

namespace kvikods {
namespace {

using test::readQRCode;

// Fills forms by hand, runs generateAction on them and compares the error text, image and payload
// preview with fixed values or with an image rebuilt from generateQRImage, addQuietZone and
// drawLabelBelow. The rebuilt images match only while the 48 here equals the border that
// generateAction puts on each side. Finished images are also read back with readQRCode, which
// shows that the pixels still carry the payload. A separate table at the end covers how a typed
// font size becomes a number.
constexpr int QUIET_ZONE_PIXELS = 48;

// Everything not set here keeps its FormState default, and the tests lean on that: the caption is
// off and the payload says T:WPA without either being chosen.
FormState wifiForm(const std::string& ssid)
{
    FormState state;
    state.currentKind = QRKind::wifi;
    state.ssid = ssid;
    state.password = "slepens";
    return state;
}

TEST(GenerateAction, ValidationFailureClearsImageAndPayload)
{
    // The SSID is not an empty string, only blank, so this also pins that whitespace counts as
    // missing.
    const GenerateOutcome outcome = generateAction(wifiForm("  \n"));
    EXPECT_EQ(outcome.errorText, std::optional<std::string>("❗ Ievadi SSID."));
    EXPECT_FALSE(outcome.qrImage.has_value());
    EXPECT_EQ(outcome.lastPayloadPreview, "");
}

TEST(GenerateAction, ImagingFailureKeepsPayload)
{
    FormState state;
    state.currentKind = QRKind::text;
    state.correctionLevel = Correction::H;
    state.plainText = std::string(1274, 'a'); // one byte over version 40 at H

    const GenerateOutcome outcome = generateAction(state);
    EXPECT_EQ(outcome.errorText, std::optional<std::string>("Neizdevās izveidot QR."));
    EXPECT_FALSE(outcome.qrImage.has_value());
    // The payload was built before the encoder refused it, so it is kept. A form that fails
    // validation has no payload, and its preview is empty.
    EXPECT_EQ(outcome.lastPayloadPreview, state.plainText);

    // The same text still fits at L, so the failure really is the level's capacity.
    state.correctionLevel = Correction::L;
    EXPECT_TRUE(generateAction(state).qrImage.has_value());
}

TEST(GenerateAction, SuccessGivesReadableCodeInsideQuietZone)
{
    const FormState state = wifiForm("Kafejnīca");
    const GenerateOutcome outcome = generateAction(state);
    ASSERT_TRUE(outcome.qrImage.has_value());
    EXPECT_FALSE(outcome.errorText.has_value());
    EXPECT_EQ(outcome.lastPayloadPreview, "WIFI:T:WPA;S:Kafejnīca;P:slepens;;;");

    const std::optional<QImage> code = generateQRImage(outcome.lastPayloadPreview, state.correctionLevel);
    ASSERT_TRUE(code.has_value());
    // The border lies on both sides of each axis, so width and height each grow by 2 * 48 = 96
    // pixels.
    EXPECT_EQ(outcome.qrImage->size(), code->size() + QSize(2 * QUIET_ZONE_PIXELS, 2 * QUIET_ZONE_PIXELS));
    EXPECT_EQ(readQRCode(*outcome.qrImage), std::optional<std::string>(outcome.lastPayloadPreview));
}

TEST(GenerateAction, CaptionOffIgnoresCaptionFields)
{
    FormState plain = wifiForm("Tīkls");
    FormState withLeftovers = plain;
    withLeftovers.labelTextOverride = "neredzams";
    // A valid size, well away from the default of 18, so the images would differ if it were used
    // while the caption is off.
    withLeftovers.labelFontSize = "96";

    const GenerateOutcome a = generateAction(plain);
    const GenerateOutcome b = generateAction(withLeftovers);
    ASSERT_TRUE(a.qrImage && b.qrImage);
    EXPECT_EQ(*a.qrImage, *b.qrImage);
}

// The name becomes the last part of the test's name, so it has to be unique in its table and made
// of letters and digits.
struct CaptionCase {
    const char* name;
    std::string override;
    std::string expectedCaption; // empty: the automatic caption
};

class GenerateCaption : public testing::TestWithParam<CaptionCase> {};

TEST_P(GenerateCaption, DrawsTheChosenCaptionUnderThePaddedCode)
{
    FormState state = wifiForm("Mājas tīkls");
    state.showLabel = true;
    state.labelTextOverride = GetParam().override;
    state.labelFontSize = "20";

    const GenerateOutcome outcome = generateAction(state);
    ASSERT_TRUE(outcome.qrImage.has_value());

    const std::string caption =
        GetParam().expectedCaption.empty() ? defaultLabelText(state) : GetParam().expectedCaption;
    const QImage padded =
        addQuietZone(*generateQRImage(outcome.lastPayloadPreview, state.correctionLevel), QUIET_ZONE_PIXELS);
    // The order matters: the quiet zone goes on first and the caption below it. The 20.0 has to
    // agree with the "20" typed into the form above.
    const QImage expected = drawLabelBelow(padded, QString::fromStdString(caption), 20.0);
    EXPECT_EQ(*outcome.qrImage, expected);
    // The comparison with expected would also hold if drawLabelBelow added nothing, so the extra
    // height is checked on its own.
    EXPECT_GT(outcome.qrImage->height(), padded.height());
    EXPECT_EQ(readQRCode(*outcome.qrImage), std::optional<std::string>(outcome.lastPayloadPreview));
}

INSTANTIATE_TEST_SUITE_P(Overrides, GenerateCaption,
                         testing::Values(CaptionCase{"EmptyUsesAutomatic", "", ""},
                                         CaptionCase{"SpacesUseAutomatic", "   \n ", ""},
                                         CaptionCase{"TypedIsTrimmed", "  Mans tīkls  ", "Mans tīkls"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FontSizeCase {
    const char* name;
    const char* typed;
    int expected;
};

class LabelFontSize : public testing::TestWithParam<FontSizeCase> {};

// Text that is not a whole number gives 18; a number is then held within 8 to 96. So "200" parses
// and becomes 96, while "1 2" does not parse and becomes 18.
TEST_P(LabelFontSize, ParsesThenClamps)
{
    EXPECT_EQ(labelFontSizeFrom(GetParam().typed), GetParam().expected);
}

// The largest 64-bit value still parses and is clamped to 96, but twenty nines overflow and fall
// back to 18. One leading sign is accepted, a second sign or a trailing space is not, and leading
// zeros stay decimal: "0042" is 42.
INSTANTIATE_TEST_SUITE_P(
    Table, LabelFontSize,
    testing::Values(FontSizeCase{"Empty", "", 18}, FontSizeCase{"Zero", "0", 8}, FontSizeCase{"Four", "4", 8},
                    FontSizeCase{"Eight", "8", 8}, FontSizeCase{"Twenty", "20", 20},
                    FontSizeCase{"NinetySix", "96", 96}, FontSizeCase{"TwoHundred", "200", 96},
                    FontSizeCase{"TwentyNines", "99999999999999999999", 18},
                    FontSizeCase{"Int64Max", "9223372036854775807", 96},
                    FontSizeCase{"Int64Min", "-9223372036854775808", 8},
                    FontSizeCase{"LeadingPlus", "+30", 30}, FontSizeCase{"Negative", "-5", 8},
                    FontSizeCase{"PlusMinus", "+-5", 18}, FontSizeCase{"LoneSign", "+", 18},
                    FontSizeCase{"InnerSpace", "1 2", 18}, FontSizeCase{"TrailingSpace", "20 ", 18},
                    FontSizeCase{"LeadingZeros", "0042", 42}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kvikods
