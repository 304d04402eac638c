// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The white margin: size, the input centred pixel for pixel, white all round.

#include "render/qr_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace kvikods {
namespace {

QImage codeRaster()
{
    return *generateQRImage("Kvikods", Correction::Q); // version 1: 21 modules, 252 px
}

// 21 px wide: rows end inside a byte, so bit-level copying shows its edges.
QImage narrowRaster()
{
    return rasteriseModules(*qrModuleMatrix("Kvikods", Correction::Q), 1);
}

QImage colourPattern()
{
    QImage image(30, 17, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Neighbours differ by 8 in red or 15 in green, so a copy shifted by one pixel shows
            // up. Red reaches 232 and green 240; only the blue product, up to 464, has to wrap.
            image.setPixel(x, y, qRgb(x * 8, y * 15, (x * y) % 256));
        }
    }
    return image;
}

struct QuietZoneCase {
    const char* name;
    std::function<QImage()> input;
    int padding;
    // Kept apart from the padding because a negative request must give a margin of 0.
    int expectedMargin;
};

void PrintTo(const QuietZoneCase& c, std::ostream* os) { *os << c.name; }

// A margin of 48 moves a 1-bit row by six whole bytes, while 5 and 3 make its bits cross byte
// boundaries.
const QuietZoneCase QUIET_ZONE_CASES[] = {
    {"fourModulesAroundTheCode", codeRaster, 48, 48},
    {"paddingOffTheByteGrid", codeRaster, 5, 5},
    {"narrowRasterOddPadding", narrowRaster, 3, 3},
    {"narrowRasterFourModules", narrowRaster, 48, 48},
    {"zeroKeepsTheSize", codeRaster, 0, 0},
    {"negativeCountsAsZero", codeRaster, -7, 0},
    {"colourImage", colourPattern, 11, 11},
    {"colourImageNegative", colourPattern, -1, 0},
};

class QuietZone : public testing::TestWithParam<QuietZoneCase> {};

TEST_P(QuietZone, inputCentredInAWhiteMargin)
{
    const QuietZoneCase& c = GetParam();
    const QImage input = c.input();
    const QImage result = addQuietZone(input, c.padding);

    const int m = c.expectedMargin;
    // Must stop the test on a mismatch, since the loops below map result pixels back to input
    // pixels by this size.
    ASSERT_EQ(result.size(), input.size() + QSize(2 * m, 2 * m));
    EXPECT_FALSE(result.hasAlphaChannel());
    EXPECT_EQ(result.devicePixelRatio(), 1.0);

    const QImage got = result.convertToFormat(QImage::Format_RGB32);
    const QImage want = input.convertToFormat(QImage::Format_RGB32);
    // Wrong pixels are counted, so a broken picture reports two totals instead of a message for
    // each pixel.
    int wrongInside = 0;
    int wrongMargin = 0;
    for (int y = 0; y < got.height(); ++y) {
        for (int x = 0; x < got.width(); ++x) {
            // Covers m up to m + width - 1: the 21 px raster with margin 3 fills columns 3 to 23
            // of 27.
            const QRect inside(m, m, input.width(), input.height());
            if (inside.contains(x, y)) {
                wrongInside += got.pixel(x, y) != want.pixel(x - m, y - m) ? 1 : 0;
            } else {
                wrongMargin += got.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(wrongInside, 0);
    EXPECT_EQ(wrongMargin, 0);
}

INSTANTIATE_TEST_SUITE_P(Paddings, QuietZone, testing::ValuesIn(QUIET_ZONE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuietZone, codeOf21ModulesBecomes348Square)
{
    // 252 px of code plus 48 on both sides: 252 + 96 = 348.
    EXPECT_EQ(addQuietZone(codeRaster(), 48).size(), QSize(348, 348));
}

TEST(QuietZone, translucentInputIsCompositedOnWhite)
{
    QImage input(4, 4, QImage::Format_ARGB32);
    // Fully transparent black: dropping the alpha without blending would leave black pixels.
    input.fill(qRgba(0, 0, 0, 0));
    const QImage result = addQuietZone(input, 2);
    EXPECT_FALSE(result.hasAlphaChannel());
    // With a margin of 2 the input covers 2 to 5 on both axes, so this pixel comes from the input
    // and not from the margin.
    EXPECT_EQ(result.pixel(3, 3), qRgb(255, 255, 255));
}

} // namespace
} // namespace kvikods
