// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// PNG bytes: decoded back they give the very same pixels, the file says
// 72 dpi, and black-and-white or grey pictures go out in the compact layouts.

#include "render/png_bytes.h"
#include "render/qr_image.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kvikods {
namespace {

// PNG colour types (IHDR byte 25) and where IHDR's fields sit in the file.
constexpr int PNG_GREY = 0;
constexpr int PNG_RGB = 2;
constexpr int PNG_PALETTE = 3;
constexpr int PNG_RGBA = 6;
// 24 is the 8-byte signature, 4 bytes of chunk length, 4 of chunk type, then 4 each for width and
// height. The colour type is the byte after it.
constexpr int IHDR_BIT_DEPTH = 24;
constexpr int IHDR_COLOUR_TYPE = 25;

// The optional is dereferenced unchecked, so the payload must be one that encodes at this level.
QImage finishedCode()
{
    return addQuietZone(*generateQRImage("https://www.example.lv", Correction::Q), 48);
}

QImage captionedCode()
{
    return drawLabelBelow(finishedCode(), QStringLiteral("Mans Wi-Fi ā ģ ķ"), 18);
}

// 2953 bytes is the most that level L takes; one byte more would leave the optional empty.
QImage largestCode()
{
    return addQuietZone(*generateQRImage(std::string(2953, 'x'), Correction::L), 48);
}

// A black-and-white picture in a 32-bit layout, dark up to its edges.
QImage blackWhiteRgb()
{
    return generateQRImage("Kvikods", Correction::H)->convertToFormat(QImage::Format_RGB32);
}

QImage colourImage()
{
    QImage image = finishedCode().convertToFormat(QImage::Format_RGB32);
    // The painter is a temporary that ends with this statement, so the drawing is finished before
    // the image is returned.
    QPainter(&image).fillRect(10, 10, 20, 20, QColor(200, 30, 40));
    return image;
}

QImage translucentImage()
{
    QImage image(40, 30, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Red and green stay under 256 (39 * 6 = 234, 29 * 8 = 232), but alpha has to wrap: x
            // = 39, y = 29 gives 302 % 256 = 46.
            image.setPixel(x, y, qRgba(x * 6, y * 8, 90, (x * 7 + y) % 256));
        }
    }
    return image;
}

struct PngCase {
    const char* name;
    std::function<QImage()> image;
    int bitDepth;
    std::vector<int> colourTypes; // the ones that count as compact for this picture
};

// GoogleTest finds this overload by argument lookup and shows the case name instead of the raw
// bytes of the struct.
void PrintTo(const PngCase& c, std::ostream* os) { *os << c.name; }

const PngCase PNG_CASES[] = {
    {"codeWithQuietZoneIsOneBit", finishedCode, 1, {PNG_GREY, PNG_PALETTE}},
    {"largestCodeIsOneBit", largestCode, 1, {PNG_GREY, PNG_PALETTE}},
    {"blackWhiteRgbIsPackedToOneBit", blackWhiteRgb, 1, {PNG_GREY, PNG_PALETTE}},
    {"captionIsEightBitGrey", captionedCode, 8, {PNG_GREY}},
    {"colourStaysRgb", colourImage, 8, {PNG_RGB}},
    {"translucencyKeepsAlpha", translucentImage, 8, {PNG_RGBA}},
};

class PngBytes : public testing::TestWithParam<PngCase> {};

TEST_P(PngBytes, decodesToTheSamePixelsAt72DpiInACompactLayout)
{
    const PngCase& c = GetParam();
    const QImage image = c.image();
    std::optional<QByteArray> bytes = pngBytes(image);
    ASSERT_TRUE(bytes.has_value());
    // Keeps the two header reads below in range, since QByteArray::at needs a valid index.
    ASSERT_GT(bytes->size(), IHDR_COLOUR_TYPE);
    ASSERT_TRUE(bytes->startsWith("\x89PNG\r\n\x1a\n"));

    const QImage decoded = QImage::fromData(*bytes, "png");
    ASSERT_FALSE(decoded.isNull());
    ASSERT_EQ(decoded.size(), image.size());
    // The decoded layout may differ from the input's, so both go to ARGB32 and only pixel values
    // are compared.
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_ARGB32), image.convertToFormat(QImage::Format_ARGB32));

    // PNG stores whole pixels per metre, so 72 dpi comes back as about 2835; 2835 * 0.0254 =
    // 72.009, which rounds to 72.
    EXPECT_EQ(qRound(decoded.dotsPerMeterX() * 0.0254), 72);
    EXPECT_EQ(qRound(decoded.dotsPerMeterY() * 0.0254), 72);

    EXPECT_EQ(static_cast<uchar>(bytes->at(IHDR_BIT_DEPTH)), c.bitDepth);
    const int colourType = static_cast<uchar>(bytes->at(IHDR_COLOUR_TYPE));
    EXPECT_NE(std::find(c.colourTypes.begin(), c.colourTypes.end(), colourType), c.colourTypes.end())
        << "colour type " << colourType;
}

INSTANTIATE_TEST_SUITE_P(Pictures, PngBytes, testing::ValuesIn(PNG_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PngBytes, nullImageGivesNothing)
{
    EXPECT_FALSE(pngBytes(QImage()).has_value());
}

} // namespace
} // namespace kvikods
