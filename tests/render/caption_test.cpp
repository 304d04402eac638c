// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The caption band: its height from the font's own metrics, the image kept
// above it, the text centred in it and cut evenly when too wide.

#include "render/qr_image.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QtMath>
#include <gtest/gtest.h>

#include <string>

namespace kvikods {
namespace {

// Checks the caption band by measuring pixels instead of comparing with stored pictures, so the
// results do not hang on one particular font. Each test draws a caption under a code image, then
// scans the rows below the code for the box that holds all non-white pixels. That box is compared
// with the margins, the edges or the font's metrics. This margin is the blank space expected above
// and below the text, and the tests' height sums rely on it.
constexpr int MARGIN = 6;

// Has to pick the same font, sized in pixels, as the drawing code does; otherwise the heights
// expected from it would not match the band.
QFontMetricsF metricsAt(int pixels)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(pixels);
    return QFontMetricsF(font);
}

// Only pure white counts as background, so the faintest smoothed edge of a letter is ink.
bool isWhite(QRgb pixel) { return pixel == qRgb(255, 255, 255); }

// Columns and rows of the canvas that hold non-white pixels.
struct InkBox {
    // The bounds are inclusive, and -1 stands for no ink found.
    int left = -1, right = -1, top = -1, bottom = -1;
    bool any() const { return left >= 0; }
};

// Scans from fromRow up to but not including toRow. The box is in coordinates of the whole image,
// not of the band.
InkBox inkIn(const QImage& image, int fromRow, int toRow)
{
    // In this format every pixel reads back as opaque, which the comparison with qRgb needs.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    InkBox box;
    for (int y = fromRow; y < toRow; ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            if (isWhite(rgb.pixel(x, y))) {
                continue;
            }
            // The first ink pixel must set all four sides; otherwise the minimums below would stay
            // at -1.
            if (!box.any()) {
                box = {x, x, y, y};
            }
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

// GoogleTest makes a new fixture object for each test, so every test starts with its own code
// image.
class Caption : public testing::Test {
protected:
    QImage code = addQuietZone(*generateQRImage("https://www.example.lv", Correction::Q), 48);
};

struct BandCase {
    const char* name;
    QString text;
    int fontPixels;
};

void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }

const BandCase BAND_CASES[] = {
    {"smallestFont", QStringLiteral("Kvikods"), 8},
    {"defaultFont", QStringLiteral("Mans Wi-Fi: ā ģ ķ"), 18},
    {"largestFont", QStringLiteral("QR"), 96},
};

// Caption already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CaptionBand : public Caption, public testing::WithParamInterface<BandCase> {};

TEST_P(CaptionBand, addsOneLineHeightPlusTwelveAndKeepsTheWidth)
{
    const BandCase& c = GetParam();
    const QImage result = drawLabelBelow(code, c.text, c.fontPixels);
    // The metrics are fractional and the band is whole pixels, so the height is rounded up: 21.3
    // becomes 22, and the band is 22 + 12 = 34 pixels.
    const int lineHeight = qCeil(metricsAt(c.fontPixels).height());
    ASSERT_EQ(result.width(), code.width());
    ASSERT_EQ(result.height(), code.height() + lineHeight + 2 * MARGIN);
    EXPECT_FALSE(result.hasAlphaChannel());
    EXPECT_EQ(result.devicePixelRatio(), 1.0);

    // The code stays on top, unchanged.
    EXPECT_EQ(result.copy(0, 0, code.width(), code.height()).convertToFormat(QImage::Format_RGB32),
              code.convertToFormat(QImage::Format_RGB32));
    // Ink only between the two 6-pixel margins.
    const InkBox ink = inkIn(result, code.height(), result.height());
    ASSERT_TRUE(ink.any());
    EXPECT_GE(ink.top, code.height() + MARGIN);
    // With a height of 100 the lower margin is rows 94 to 99, so the last ink row may be 93 at
    // most.
    EXPECT_LT(ink.bottom, result.height() - MARGIN);
}

INSTANTIATE_TEST_SUITE_P(FontSizes, CaptionBand, testing::ValuesIn(BAND_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Caption, textIsCentredAndBlackOnWhite)
{
    const QImage result = drawLabelBelow(code, QStringLiteral("HHHH"), 18);
    const InkBox ink = inkIn(result, code.height(), result.height());
    ASSERT_TRUE(ink.any());
    const int leftGap = ink.left;
    // The right bound is inclusive, hence the 1: in a width of 100, ink from 10 to 89 leaves 10
    // columns on both sides.
    const int rightGap = result.width() - 1 - ink.right;
    // Two pixels of slack allow for rounding and for the blank space that belongs to the letters
    // themselves.
    EXPECT_LE(std::abs(leftGap - rightGap), 2) << leftGap << " vs " << rightGap;
    // Black on white: every pixel is a grey and the strokes reach pure black.
    const QImage rgb = result.convertToFormat(QImage::Format_RGB32);
    int darkest = 255;
    int coloured = 0;
    for (int y = code.height(); y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb pixel = rgb.pixel(x, y);
            // Subpixel smoothing would leave coloured fringes on the strokes; this counts such
            // pixels.
            coloured += (qRed(pixel) != qGreen(pixel) || qRed(pixel) != qBlue(pixel)) ? 1 : 0;
            darkest = std::min(darkest, qRed(pixel));
        }
    }
    EXPECT_EQ(coloured, 0);
    EXPECT_EQ(darkest, 0);
}

TEST_F(Caption, widerCaptionIsCutEquallyAtBothEdges)
{
    const QImage narrow = code.copy(0, 0, 60, code.height());
    const QString text = QStringLiteral("IIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIII");
    // The text must be far wider than the image, or reaching both edges would not show that it was
    // cut.
    ASSERT_GT(metricsAt(18).horizontalAdvance(text), 3 * narrow.width());
    const QImage result = drawLabelBelow(narrow, text, 18);
    EXPECT_EQ(result.width(), narrow.width());
    const InkBox ink = inkIn(result, narrow.height(), result.height());
    ASSERT_TRUE(ink.any());
    // Evenly spaced strokes fill the band from edge to edge.
    EXPECT_LE(ink.left, 6);
    // Mirrors the left check: at a width of 60 the last ink column is 53 or later, so at most 6
    // blank columns remain on either side.
    EXPECT_GE(ink.right, result.width() - 7);
}

TEST_F(Caption, lineBreakAddsALineToTheBand)
{
    const QImage oneLine = drawLabelBelow(code, QStringLiteral("Rinda ā"), 18);
    const QImage twoLines = drawLabelBelow(code, QStringLiteral("Rinda ā\nRinda ģ"), 18);
    EXPECT_EQ(twoLines.width(), code.width());
    // Rounded down and compared as a minimum, because both band heights are whole pixels while the
    // line spacing may be fractional.
    EXPECT_GE(twoLines.height() - oneLine.height(), qFloor(metricsAt(18).lineSpacing()));
    // Both lines are drawn: ink in the upper and the lower half of the text block.
    const int blockTop = code.height() + MARGIN;
    // Halfway between the two margins: with a code 200 high and a result 254 high, the block runs
    // from 206 to 248 and the middle is 227.
    const int middle = blockTop + (twoLines.height() - MARGIN - blockTop) / 2;
    EXPECT_TRUE(inkIn(twoLines, blockTop, middle).any());
    EXPECT_TRUE(inkIn(twoLines, middle, twoLines.height()).any());
}

// Every line break a user can paste into the caption field.
struct LineBreakCase {
    const char* name;
    QString lineBreak;
};

void PrintTo(const LineBreakCase& c, std::ostream* os) { *os << c.name; }

const LineBreakCase LINE_BREAK_CASES[] = {
    {"carriageReturnLineFeed", QStringLiteral("\r\n")},
    {"carriageReturn", QStringLiteral("\r")},
    {"nextLine", QString(QChar(0x0085))},
    {"lineSeparator", QString(QChar(0x2028))},
    {"paragraphSeparator", QString(QChar(0x2029))},
    {"verticalTab", QStringLiteral("\v")},
    {"formFeed", QStringLiteral("\f")},
};

class CaptionLineBreak : public Caption, public testing::WithParamInterface<LineBreakCase> {};

// Taking the two-character break as two lines would make the band taller, which the size check
// shows. The image comparison also catches a separator drawn as a glyph or shifting the text.
TEST_P(CaptionLineBreak, startsANewLineAsALineFeedDoes)
{
    const QImage withLineFeed = drawLabelBelow(code, QStringLiteral("Rinda ā\nRinda ģ"), 18);
    const QImage result = drawLabelBelow(code, QStringLiteral("Rinda ā") + GetParam().lineBreak + QStringLiteral("Rinda ģ"), 18);
    EXPECT_EQ(result.size(), withLineFeed.size());
    EXPECT_EQ(result, withLineFeed);
}

INSTANTIATE_TEST_SUITE_P(Breaks, CaptionLineBreak, testing::ValuesIn(LINE_BREAK_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kvikods
