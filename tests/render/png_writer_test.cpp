// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The Qt-free PNG writer and the bare-code PNG: decoded by Qt's own reader
// they give exactly the pixels they were handed, at 72 dpi.

#include "module_grid.h"
#include "qr_reader.h"

#include "code/code_png.h"
#include "code/code_raster.h"
#include "code/png_writer.h"
#include "render/qr_image.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace kvikods {
namespace {

QImage decode(const std::string& png)
{
    // Naming the format makes Qt use its PNG reader only. Bytes it cannot decode give a null
    // image, which the writer test checks for before it looks at any pixel.
    return QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "png");
}

// Rows of random pixels, some repeating the row above as a code's rows do.
struct Picture {
    int width;
    int height;
    PngPixels pixels;
    // One vector per picture row, top row first. Grey rows hold a byte per pixel; black-and-white
    // rows hold eight pixels per byte, the leftmost in the highest bit.
    std::vector<std::vector<std::uint8_t>> rows;

    std::uint8_t grey(int x, int y) const
    {
        const std::vector<std::uint8_t>& row = rows[static_cast<std::size_t>(y)];
        if (pixels == PngPixels::grey) {
            return row[static_cast<std::size_t>(x)];
        }
        // The byte is x / 8 and the mask walks down from the high bit: x = 10 reads byte 1 with
        // mask 0x20. A set bit is white.
        return (row[static_cast<std::size_t>(x >> 3)] & (0x80U >> (x & 7))) != 0 ? 255 : 0;
    }
    // The row callback keeps a pointer to this Picture and hands out pointers into its rows, so
    // the Picture must stay alive and unmoved while the result is in use.
    PngRows pngRows() const
    {
        return {width, height, pixels, [this](int y) { return rows[static_cast<std::size_t>(y)].data(); }};
    }
};

Picture randomPicture(int width, int height, PngPixels pixels, unsigned seed)
{
    std::mt19937 random(seed);
    // Black-and-white widths round up to whole bytes: 9 pixels take (9 + 7) / 8 = 2 bytes, 8 take
    // one.
    const std::size_t bytes = pixels == PngPixels::grey ? static_cast<std::size_t>(width)
                                                        : (static_cast<std::size_t>(width) + 7) / 8;
    Picture picture{width, height, pixels, {}};
    for (int y = 0; y < height; ++y) {
        // The first row has nothing above it to repeat, hence the y > 0 test. About one later row
        // in three is a copy with its own storage, so a repeat has equal bytes but a different
        // pointer.
        if (y > 0 && random() % 3 == 0) {
            picture.rows.push_back(picture.rows.back());
            continue;
        }
        std::vector<std::uint8_t> row(bytes);
        for (std::uint8_t& byte : row) {
            // Only the low eight bits of each draw are kept. In a black-and-white row the bits
            // past the width come out random too.
            byte = static_cast<std::uint8_t>(random());
        }
        picture.rows.push_back(std::move(row));
    }
    return picture;
}

struct WriterCase {
    const char* name;
    int width;
    int height;
    PngPixels pixels;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages.
void PrintTo(const WriterCase& c, std::ostream* out) { *out << c.name; }

class PngWriter : public testing::TestWithParam<WriterCase> {};

TEST_P(PngWriter, DecodesToThePixelsItWasGivenAt72Dpi)
{
    const WriterCase& c = GetParam();
    // The seed depends on the size alone, so a failing case fails again with the same pixels: 13 x
    // 1 is seeded with 13 * 31 + 1 = 404.
    const Picture picture = randomPicture(c.width, c.height, c.pixels, static_cast<unsigned>(c.width * 31 + c.height));
    const std::optional<std::string> png = writePng(picture.pngRows());
    ASSERT_TRUE(png.has_value());
    const QImage decoded = decode(*png);
    ASSERT_FALSE(decoded.isNull());
    ASSERT_EQ(decoded.size(), QSize(c.width, c.height));
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            const int expected = picture.grey(x, y);
            ASSERT_EQ(decoded.pixel(x, y), qRgb(expected, expected, expected)) << "at " << x << ", " << y;
        }
    }
    // PNG stores whole pixels per metre, so 72 dpi becomes 2835, which is 72.009 per inch when
    // converted back. Rounding absorbs that.
    EXPECT_EQ(qRound(decoded.dotsPerMeterX() * 0.0254), 72);
    EXPECT_EQ(qRound(decoded.dotsPerMeterY() * 0.0254), 72);
    // Bit depth sits at byte 24, after the 8-byte signature, the chunk's length and type, and the
    // width and height, four bytes each.
    EXPECT_EQ(static_cast<uchar>((*png)[24]), c.pixels == PngPixels::grey ? 8 : 1) << "bit depth";
}

const WriterCase WRITER_CASES[] = {
    {"OnePixel", 1, 1, PngPixels::blackWhite},
    {"OneRowOddWidth", 13, 1, PngPixels::blackWhite},
    {"OneColumn", 1, 9, PngPixels::blackWhite},
    {"WidthOneOverAByte", 9, 40, PngPixels::blackWhite},
    {"WidthOneUnderAByte", 7, 40, PngPixels::blackWhite},
    {"WholeBytes", 64, 33, PngPixels::blackWhite},
    {"GreyOnePixel", 1, 1, PngPixels::grey},
    {"GreyOneRow", 301, 1, PngPixels::grey},
    {"GreyOddSize", 37, 53, PngPixels::grey},
};

INSTANTIATE_TEST_SUITE_P(Pictures, PngWriter, testing::ValuesIn(WRITER_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PngWriter, SpareBitsPastTheWidthDoNotChangeTheFile)
{
    const std::vector<std::uint8_t> darkSpare = {0xA0}; // 3 pixels, the 5 spare bits dark
    // 0xA0 and 0xBF both begin with bits 101, so the three visible pixels agree and only the five
    // spare bits differ.
    const std::vector<std::uint8_t> whiteSpare = {0xBF};
    const auto fileOf = [](const std::vector<std::uint8_t>& row) {
        return writePng({3, 2, PngPixels::blackWhite, [&row](int) { return row.data(); }});
    };
    // Two empty optionals compare equal, so without this check a writer that refused both rows
    // would pass.
    ASSERT_TRUE(fileOf(darkSpare).has_value());
    EXPECT_EQ(fileOf(darkSpare), fileOf(whiteSpare));
}

TEST(PngWriter, RefusesWhatIsNotAPicture)
{
    // Eight bytes are enough for a row of four pixels in either layout, so a short row is not what
    // gets these pictures refused.
    const std::vector<std::uint8_t> row(8, 0);
    const auto rowOf = [&row](int) { return row.data(); };
    EXPECT_FALSE(writePng({0, 4, PngPixels::grey, rowOf}).has_value());
    EXPECT_FALSE(writePng({4, 0, PngPixels::grey, rowOf}).has_value());
    EXPECT_FALSE(writePng({-1, 4, PngPixels::blackWhite, rowOf}).has_value());
    EXPECT_FALSE(writePng({4, 4, PngPixels::grey, nullptr}).has_value());
    // Only the third row is missing: a picture with some good rows must still give no file at all.
    EXPECT_FALSE(writePng({4, 4, PngPixels::grey, [&row](int y) { return y == 2 ? nullptr : row.data(); }}).has_value());
}

struct CodeCase {
    const char* name;
    std::string payload;
    Correction level;
};

void PrintTo(const CodeCase& c, std::ostream* out) { *out << c.name; }

class CodePng : public testing::TestWithParam<CodeCase> {};

TEST_P(CodePng, IsTheWindowsImagePixelForPixelAndReadsBack)
{
    const std::optional<ModuleMatrix> matrix = qrModuleMatrix(GetParam().payload, GetParam().level);
    ASSERT_TRUE(matrix.has_value());
    // The window's picture, built the way it always was: raster, then quiet zone.
    const QImage window = addQuietZone(rasteriseModules(*matrix), MODULE_PIXELS * QUIET_ZONE_MODULES);
    ASSERT_FALSE(window.isNull());
    // QImage's == compares the format as well as the pixels, so both must share a layout. The
    // decoded file below is converted first, as Qt's reader may choose another one.
    EXPECT_EQ(codeImage(*matrix), window);
    // A batch's faster deflate changes the bytes, never the pixels.
    for (const PngEffort effort : {PngEffort::smallest, PngEffort::fastest}) {
        SCOPED_TRACE(effort == PngEffort::smallest ? "smallest" : "fastest");
        // The margin is given in modules here, while addQuietZone takes pixels, hence the
        // multiplication for the window's picture.
        const std::optional<std::string> png = codePng(*matrix, MODULE_PIXELS, QUIET_ZONE_MODULES, effort);
        ASSERT_TRUE(png.has_value());
        const QImage decoded = decode(*png);
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), window.convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(test::readQRCode(decoded), std::optional<std::string>(GetParam().payload));
        EXPECT_EQ(static_cast<uchar>((*png)[24]), 1) << "a bare code is 1-bit";
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, CodePng,
                         testing::Values(CodeCase{"Smallest", "1", Correction::L},
                                         CodeCase{"LatvianText", "Sveiki, ā ģ ķ ņ š ž!", Correction::Q},
                                         CodeCase{"Largest", std::string(2953, 'x'), Correction::L}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CodeRaster, RefusesWhatCannotBeDrawn)
{
    const ModuleMatrix matrix = test::grid({"#.", ".#"});
    EXPECT_FALSE(codeRaster({}).has_value());
    EXPECT_FALSE(codeRaster(matrix, 0).has_value());
    EXPECT_FALSE(codeRaster(matrix, 12, -1).has_value());
    // Two modules of MAX_RASTER_SIDE pixels each are already twice the limit, before any quiet
    // zone is added.
    EXPECT_FALSE(codeRaster(matrix, MAX_RASTER_SIDE).has_value());
    EXPECT_FALSE(codePng(matrix, 0).has_value());
}

} // namespace
} // namespace kvikods
