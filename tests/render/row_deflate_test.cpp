// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Our deflate for 1-bit rows, inflated by libdeflate's own decompressor
// (which also checks the zlib header and the Adler-32): every picture comes
// back as exactly the filtered rows a PNG wants. And the Huffman lengths it
// builds stay within deflate's limits however skewed the counts.

#include "code/code_raster.h"
#include "code/huffman_code.h"
#include "code/module_matrix.h"
#include "code/row_deflate.h"

#include <gtest/gtest.h>
#include <libdeflate.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace kvikods {
namespace {

struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

// The zlib stream inflated, or "" when it is not a valid one of exactly `size` bytes.
std::string inflate(const std::string& stream, std::size_t size)
{
    const std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> decompressor(libdeflate_alloc_decompressor());
    std::string out(size, '\0');
    std::size_t got = 0;
    if (libdeflate_zlib_decompress(decompressor.get(), stream.data(), stream.size(), out.data(), size, &got) !=
            LIBDEFLATE_SUCCESS ||
        got != size) {
        return {};
    }
    return out;
}

enum class Fill { random, white, black };

// A picture's rows, with how they are handed out: as a code's raster does
// (the same pointer for a repeat) or as a QImage does (a pointer per row).
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::vector<std::uint8_t>> rows;
    std::vector<int> source; // row y is rows[source[y]]

    std::size_t rowBytes() const { return (static_cast<std::size_t>(width) + 7) / 8; }
    PngRows pngRows(PngEffort effort) const
    {
        return {width, height, PngPixels::blackWhite,
                [this](int y) { return rows[static_cast<std::size_t>(source[static_cast<std::size_t>(y)])].data(); },
                effort};
    }
    // What the stream must inflate to: filter byte 0, then the row with its
    // spare bits white.
    std::string filtered() const
    {
        std::string out;
        const auto spare = static_cast<unsigned>(rowBytes() * 8 - static_cast<std::size_t>(width));
        for (int y = 0; y < height; ++y) {
            const std::vector<std::uint8_t>& row = rows[static_cast<std::size_t>(source[static_cast<std::size_t>(y)])];
            out += '\0';
            out.append(reinterpret_cast<const char*>(row.data()), row.size());
            out.back() = static_cast<char>(static_cast<std::uint8_t>(out.back()) | ((1U << spare) - 1U));
        }
        return out;
    }
};

// `scale` rows for each distinct one; `ownRows` copies each repeat into a row
// of its own instead of handing out the same one again.
Picture makePicture(int width, int height, int scale, Fill fill, bool ownRows, unsigned seed)
{
    std::mt19937 random(seed);
    Picture picture{width, height, {}, {}};
    const std::size_t bytes = picture.rowBytes();
    for (int y = 0; y < height; ++y) {
        if (y % scale != 0) {
            if (ownRows) {
                picture.rows.push_back(picture.rows.back());
            }
            picture.source.push_back(static_cast<int>(picture.rows.size()) - 1);
            continue;
        }
        std::vector<std::uint8_t> row(bytes);
        for (std::uint8_t& byte : row) {
            byte = fill == Fill::white ? 0xFF : fill == Fill::black ? 0x00 : static_cast<std::uint8_t>(random());
        }
        picture.rows.push_back(std::move(row));
        picture.source.push_back(static_cast<int>(picture.rows.size()) - 1);
    }
    return picture;
}

void expectRoundTrip(const Picture& picture)
{
    const std::string expected = picture.filtered();
    for (const PngEffort effort : {PngEffort::smallest, PngEffort::fastest}) {
        SCOPED_TRACE(effort == PngEffort::smallest ? "smallest" : "fastest");
        const std::optional<std::string> stream = zlibBlackWhiteRows(picture.pngRows(effort), picture.rowBytes());
        ASSERT_TRUE(stream.has_value());
        EXPECT_TRUE(inflate(*stream, expected.size()) == expected) << "does not inflate to the filtered rows";
    }
}

struct RoundTripCase {
    const char* name;
    int width;
    int height;
    int scale;
    Fill fill;
    bool ownRows;
};

void PrintTo(const RoundTripCase& c, std::ostream* out) { *out << c.name; }

class RowDeflate : public testing::TestWithParam<RoundTripCase> {};

TEST_P(RowDeflate, InflatesToTheFilteredRows)
{
    const RoundTripCase& c = GetParam();
    const unsigned seed = static_cast<unsigned>(c.width) * 7919U + static_cast<unsigned>(c.height) * 31U;
    expectRoundTrip(makePicture(c.width, c.height, c.scale, c.fill, c.ownRows, seed));
}

const RoundTripCase ROUND_TRIP_CASES[] = {
    {"OnePixel", 1, 1, 1, Fill::random, false},
    {"OneBlackPixel", 1, 1, 1, Fill::black, false},
    // A one-byte row repeated once is two bytes, too short for a match.
    {"OneByteRowsRepeatedOnce", 5, 9, 2, Fill::random, false},
    {"OneByteRowsRepeated", 8, 40, 5, Fill::random, false},
    {"NoRepeats", 301, 60, 1, Fill::random, false},
    {"AllWhite", 2220, 300, 12, Fill::white, false},
    {"AllBlack", 2220, 300, 12, Fill::black, false},
    {"AllWhiteOneRowRepeated", 2220, 300, 300, Fill::white, true},
    {"RandomRepeatsAsOwnRows", 500, 97, 7, Fill::random, true},
    // Long runs of repeats, split into pieces deflate takes.
    {"ManyRepeatsOfAShortRow", 20, 2000, 1000, Fill::random, false},
    // The row above is exactly as far back as deflate reaches, then a byte
    // farther: those repeats must be written without a match to it.
    {"StrideAtTheDistanceLimit", 32767 * 8, 4, 2, Fill::random, false},
    {"StridePastTheDistanceLimit", 32768 * 8, 4, 2, Fill::random, false},
    {"WhiteRowsPastTheDistanceLimit", 40000 * 8 - 3, 3, 3, Fill::white, true},
};

INSTANTIATE_TEST_SUITE_P(Pictures, RowDeflate, testing::ValuesIn(ROUND_TRIP_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Every width up to two bytes and one bit, with its spare bits dark in the
// rows handed out (they must still come out white).
TEST(RowDeflate, SpareBitsOfEveryWidthComeOutWhite)
{
    for (int width = 1; width <= 17; ++width) {
        SCOPED_TRACE(width);
        Picture picture = makePicture(width, 13, 3, Fill::random, false, static_cast<unsigned>(width));
        for (std::vector<std::uint8_t>& row : picture.rows) {
            row.back() &= static_cast<std::uint8_t>(0xFFU << (picture.rowBytes() * 8 - static_cast<std::size_t>(width)));
        }
        expectRoundTrip(picture);
    }
}

// The rows of a real code, the picture this writer exists for.
TEST(RowDeflate, Version40CodeAt12Pixels)
{
    const std::optional<ModuleMatrix> matrix = qrModuleMatrix(std::string(2953, 'x'), Correction::L);
    ASSERT_TRUE(matrix.has_value());
    const std::optional<CodeRaster> raster = codeRaster(*matrix);
    ASSERT_TRUE(raster.has_value());
    Picture picture{raster->side(), raster->side(), {}, {}};
    for (int y = 0; y < raster->side(); ++y) {
        const std::uint8_t* row = raster->row(y);
        if (y == 0 || row != raster->row(y - 1)) {
            picture.rows.emplace_back(row, row + raster->rowBytes());
        }
        picture.source.push_back(static_cast<int>(picture.rows.size()) - 1);
    }
    expectRoundTrip(picture);
}

TEST(RowDeflate, MissingRowIsAFailure)
{
    const std::vector<std::uint8_t> row(4, 0x0F);
    EXPECT_FALSE(zlibBlackWhiteRows({30, 5, PngPixels::blackWhite, [&row](int y) { return y == 3 ? nullptr : row.data(); }},
                                    row.size())
                     .has_value());
}

// Lengths within the limit that make a complete prefix code: the sum of
// 2^-length over the used symbols is exactly one.
void expectCompleteWithin(const std::vector<std::uint32_t>& counts, int maxBits)
{
    std::vector<std::uint8_t> lengths(counts.size());
    huffmanLengths(counts, maxBits, lengths);
    std::uint64_t kraft = 0;
    for (std::size_t s = 0; s < counts.size(); ++s) {
        ASSERT_LE(lengths[s], maxBits) << "symbol " << s;
        if (counts[s] != 0) {
            ASSERT_GT(lengths[s], 0) << "used symbol " << s << " has no code";
        }
        if (lengths[s] != 0) {
            kraft += std::uint64_t{1} << (maxBits - lengths[s]);
        }
    }
    EXPECT_EQ(kraft, std::uint64_t{1} << maxBits);
}

TEST(HuffmanLengths, MakeCompleteCodesWithinTheLimit)
{
    // Fibonacci counts give the deepest Huffman tree there is: one symbol a
    // level, far past both of deflate's limits.
    std::vector<std::uint32_t> fibonacci(286);
    fibonacci[0] = fibonacci[1] = 1;
    for (std::size_t i = 2; i < fibonacci.size(); ++i) {
        fibonacci[i] = i < 40 ? fibonacci[i - 1] + fibonacci[i - 2] : 1;
    }
    expectCompleteWithin(fibonacci, 15);
    expectCompleteWithin(std::vector<std::uint32_t>(fibonacci.begin(), fibonacci.begin() + 19), 7);
    // One used symbol, or none, still gives a complete code of two.
    std::vector<std::uint32_t> one(30, 0);
    one[7] = 5;
    expectCompleteWithin(one, 15);
    expectCompleteWithin(std::vector<std::uint32_t>(30, 0), 15);
    expectCompleteWithin(std::vector<std::uint32_t>(19, 3), 7);
}

} // namespace
} // namespace kvikods
