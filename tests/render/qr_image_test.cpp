// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The code raster: what an independent reader gets back from it, the exact
// level it carries, how much fits, and that it matches the module matrix.

#include "module_grid.h"
#include "qr_reader.h"

#include "code/module_matrix.h"
#include "render/qr_image.h"

#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace kvikods {
namespace {

using namespace std::string_literals;

// The payload is a std::string, so its length travels with it and embedded NUL bytes are not cut
// off.
struct ReadBackCase {
    const char* name;
    std::string payload;
    Correction level;
};

void PrintTo(const ReadBackCase& c, std::ostream* os) { *os << c.name; }

// One payload of each content kind's shape, spread over the four levels.
const ReadBackCase READ_BACK_CASES[] = {
    {"wifiNetwork", "WIFI:T:WPA;S:Mājas tīkls;P:slep\\;ens;;", Correction::Q},
    {"webAddress", "https://www.example.lv/ceļvedis?lapa=2&kārtot=jā", Correction::L},
    {"latvianTextAndEmoji", "Sveiki! ā ģ ķ ņ š ž 😀", Correction::M},
    {"phoneCall", "tel:+37120000000", Correction::H},
    {"sms", "sms:+37120000000?body=Tiekamies%20rīt", Correction::Q},
    // CR LF line ends must survive byte for byte.
    {"contactCard",
     "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Bērziņa;Anna;;;\r\nFN:Anna Bērziņa\r\n"
     "TEL;TYPE=CELL:+37120000000\r\nEMAIL:anna@example.lv\r\nEND:VCARD",
     Correction::M},
    {"geoPosition", "geo:56.9496,24.1052", Correction::Q},
    // NUL is a byte like any other in byte mode.
    {"nulBytes", "a\0b\0\0c"s, Correction::L},
};

// Both tests below run for each payload: one compares the bytes, the other looks at the symbol's
// level and orientation.
class ReadBack : public testing::TestWithParam<ReadBackCase> {};

TEST_P(ReadBack, readerGetsTheExactPayloadBytes)
{
    const ReadBackCase& c = GetParam();
    std::optional<QImage> image = generateQRImage(c.payload, c.level);
    ASSERT_TRUE(image.has_value());
    // Compares an optional with a string, so an unreadable code fails here as well as a wrong
    // payload.
    EXPECT_EQ(test::readQRCode(*image), c.payload);
}

// Calls ZXing directly because test::readQRCode hands back only the bytes, not the level or the
// mirrored flag.
TEST_P(ReadBack, symbolIsUnmirroredAtExactlyTheChosenLevel)
{
    const ReadBackCase& c = GetParam();
    std::optional<QImage> image = generateQRImage(c.payload, c.level);
    ASSERT_TRUE(image.has_value());
    const QImage grey = image->convertToFormat(QImage::Format_Grayscale8);
    // The view only points at the pixels, so grey must live until the read is done. The line
    // stride is passed because QImage pads its rows to 4 bytes and they can be longer than the
    // width.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
    ASSERT_TRUE(result.isValid());
    EXPECT_FALSE(result.isMirrored());
    // Indexed by the enum's value, so this order must match Correction's: L is 0 and H is 3. A
    // reordered enum would make this test fail or read past the array.
    const char* letters[] = {"L", "M", "Q", "H"};
    EXPECT_EQ(result.ecLevel(), letters[static_cast<int>(c.level)]);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ReadBack, testing::ValuesIn(READ_BACK_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The margin goes on first and the caption is drawn onto the padded picture, and the code is read
// after each step, so a failure shows which step spoiled it.
TEST(FinishedPicture, quietZonedAndCaptionedImagesStillRead)
{
    const std::string payload = "https://www.example.lv/ā";
    std::optional<QImage> code = generateQRImage(payload, Correction::Q);
    ASSERT_TRUE(code.has_value());
    const QImage padded = addQuietZone(*code, 48);
    EXPECT_EQ(test::readQRCode(padded), payload);
    EXPECT_EQ(test::readQRCode(drawLabelBelow(padded, QStringLiteral("Mana lapa ā ģ ķ"), 18.0)), payload);
}

struct CapacityCase {
    const char* name;
    Correction level;
    std::size_t maxBytes; // byte mode, version 40
};

void PrintTo(const CapacityCase& c, std::ostream* os) { *os << c.name; }

const CapacityCase CAPACITY_CASES[] = {
    {"L", Correction::L, 2953},
    {"M", Correction::M, 2331},
    {"Q", Correction::Q, 1663},
    {"H", Correction::H, 1273},
};

class Capacity : public testing::TestWithParam<CapacityCase> {};

// Digits would pack far tighter in numeric mode, so they show that byte mode is used.
TEST_P(Capacity, largestPayloadFitsInVersion40AndOneByteMoreDoesNot)
{
    const CapacityCase& c = GetParam();
    const std::string largest(c.maxBytes, '7');
    std::optional<ModuleMatrix> matrix = qrModuleMatrix(largest, c.level);
    ASSERT_TRUE(matrix.has_value());
    EXPECT_EQ(matrix->size(), MAX_SYMBOL_SIZE);

    const std::string tooLong(c.maxBytes + 1, '7');
    EXPECT_FALSE(qrModuleMatrix(tooLong, c.level).has_value());
    EXPECT_FALSE(generateQRImage(tooLong, c.level).has_value());
}

// Shows that a level is not quietly lowered to make a payload fit: 2331 bytes fit at M, but Q
// holds 1663 and H 1273, so both must refuse them.
TEST_P(Capacity, higherLevelsRefuseThisLevelsLargestPayload)
{
    const CapacityCase& c = GetParam();
    const std::string largest(c.maxBytes, '7');
    for (Correction higher : allCases<Correction>()) {
        // Relies on the enum values rising with the strength of correction. For H no level is
        // higher, so that case checks nothing.
        if (static_cast<int>(higher) > static_cast<int>(c.level)) {
            EXPECT_FALSE(generateQRImage(largest, higher).has_value()) << static_cast<int>(higher);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, Capacity, testing::ValuesIn(CAPACITY_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The other capacity tests look only at whether a symbol is made and at its size; this one proves
// that the fullest symbol can still be read.
TEST(Capacity, largestLevelLPayloadReadsBack)
{
    const std::string largest(2953, '7');
    std::optional<QImage> image = generateQRImage(largest, Correction::L);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(test::readQRCode(*image), largest);
}

TEST(Capacity, emptyPayloadGivesNoSymbol)
{
    // The encoder refuses zero bytes; the form never asks for it.
    EXPECT_FALSE(qrModuleMatrix("", Correction::L).has_value());
    EXPECT_FALSE(generateQRImage("", Correction::L).has_value());
}

struct RasterCase {
    const char* name;
    std::string payload;
    int modules;
};

void PrintTo(const RasterCase& c, std::ostream* os) { *os << c.name; }

const RasterCase RASTER_CASES[] = {
    {"version1", "Kvikods", 21},
    {"version40", std::string(2953, 'x'), 177},
};

class Raster : public testing::TestWithParam<RasterCase> {};

// Every module is a 12 x 12 block of pure black or pure white, as the matrix says.
TEST_P(Raster, blocksMatchTheModuleMatrix)
{
    const RasterCase& c = GetParam();
    std::optional<ModuleMatrix> matrix = qrModuleMatrix(c.payload, Correction::L);
    std::optional<QImage> image = generateQRImage(c.payload, Correction::L);
    ASSERT_TRUE(matrix.has_value());
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(matrix->size(), c.modules);

    const int side = c.modules * MODULE_PIXELS;
    ASSERT_EQ(image->size(), QSize(side, side));
    EXPECT_EQ(image->devicePixelRatio(), 1.0);
    EXPECT_FALSE(image->hasAlphaChannel());

    const QImage rgb = image->convertToFormat(QImage::Format_RGB32);
    int wrong = 0;
    for (int y = 0; y < side; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < side; ++x) {
            const QRgb expected =
                matrix->dark(x / MODULE_PIXELS, y / MODULE_PIXELS) ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
            wrong += line[x] != expected ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Raster, testing::ValuesIn(RASTER_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

bool finderAt(const ModuleMatrix& matrix, int top, int left)
{
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 7; ++x) {
            // Dark outer ring, light ring, dark 3 x 3 centre.
            const int ring = std::min({x, y, 6 - x, 6 - y});
            if (matrix.dark(left + x, top + y) != (ring != 1)) {
                return false;
            }
        }
    }
    return true;
}

// Row 0 at the top and true = dark: finders in exactly three corners, and the
// always-dark module above the bottom-left finder.
TEST(Raster, matrixIsUprightAndDarkIsTrue)
{
    std::optional<ModuleMatrix> matrix = qrModuleMatrix("Kvikods", Correction::M);
    ASSERT_TRUE(matrix.has_value());
    const int n = matrix->size();
    EXPECT_TRUE(finderAt(*matrix, 0, 0));
    EXPECT_TRUE(finderAt(*matrix, 0, n - 7));
    EXPECT_TRUE(finderAt(*matrix, n - 7, 0));
    EXPECT_FALSE(finderAt(*matrix, n - 7, n - 7));
    EXPECT_TRUE(matrix->dark(8, n - 8));
}

// A reader may ask past any edge: that is the quiet zone, light.
TEST(Raster, outsideTheGridIsLight)
{
    const ModuleMatrix all = test::grid({"##", "##"});
    for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) {
        EXPECT_FALSE(all.dark(x, y)) << x << ',' << y;
    }
    EXPECT_TRUE(all.dark(1, 1));
    EXPECT_EQ(ModuleMatrix(-3).size(), 0);
}

TEST(Raster, otherModuleSizesAndEmptyInput)
{
    const ModuleMatrix matrix = test::grid({"#.", ".#"});
    const QImage one = rasteriseModules(matrix, 1);
    ASSERT_EQ(one.size(), QSize(2, 2));
    EXPECT_EQ(one.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(one.pixel(1, 0), qRgb(255, 255, 255));
    EXPECT_EQ(one.pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_TRUE(rasteriseModules({}).isNull());
    EXPECT_TRUE(rasteriseModules(matrix, 0).isNull());
    // Sizes no image can have give nothing instead of overflowing.
    EXPECT_TRUE(rasteriseModules(matrix, std::numeric_limits<int>::max()).isNull());
    EXPECT_TRUE(addQuietZone(one, std::numeric_limits<int>::max()).isNull());
}

} // namespace
} // namespace kvikods
