// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Our CRC-32 and Adler-32 against libdeflate's, at the lengths where their
// loops change step (8 bytes at a time for the CRC, 5552 bytes between
// reductions for Adler-32) and with every byte 0xFF, where the sums grow
// fastest; and a block appended again equals its bytes summed again.

#include "code/checksums.h"

#include <gtest/gtest.h>
#include <libdeflate.h>

#include <cstdint>
#include <random>
#include <vector>

namespace kvikods {
namespace {

// One spare byte past `size`, so that even no bytes have an address (given a
// null pointer, libdeflate answers its own starting value).
std::vector<std::uint8_t> bytesOf(std::size_t size, bool allOnes)
{
    std::vector<std::uint8_t> bytes(size + 1, 0xFF);
    if (!allOnes) {
        std::mt19937 random(static_cast<unsigned>(size));
        for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    }
    return bytes;
}

class Checksums : public testing::TestWithParam<std::size_t> {};

TEST_P(Checksums, EqualLibdeflates)
{
    for (const bool allOnes : {false, true}) {
        const std::size_t size = GetParam();
        const std::vector<std::uint8_t> bytes = bytesOf(size, allOnes);
        EXPECT_EQ(crc32(0, bytes.data(), size), libdeflate_crc32(0, bytes.data(), size)) << allOnes;
        // Continued from a value, as a chunk's CRC runs over its type and then its data.
        EXPECT_EQ(crc32(0x12345678U, bytes.data(), size), libdeflate_crc32(0x12345678U, bytes.data(), size));
        Adler32 adler;
        adler.update(bytes.data(), size);
        EXPECT_EQ(adler.value(), libdeflate_adler32(1, bytes.data(), size)) << allOnes;
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, Checksums, testing::Values(0, 1, 7, 8, 9, 17, 5551, 5552, 5553, 11104, 200000));

TEST(Adler32Blocks, ABlockAppendedAgainEqualsItsBytesAgain)
{
    // Rows of a code picture: one row, then up to thousands of repeats, far
    // past the point where the sums must be reduced.
    for (const std::size_t rowSize : {std::size_t{1}, std::size_t{57}, std::size_t{5553}}) {
        for (const int repeats : {1, 2, 11, 3000}) {
            const std::vector<std::uint8_t> row(rowSize, 0xFF);
            Adler32 ours;
            const Adler32::Block block = Adler32::blockOf(row.data(), row.size());
            std::uint32_t theirs = 1;
            const std::uint8_t before[3] = {0x00, 0x7F, 0xFF}; // not at the start of the stream
            ours.update(before, sizeof before);
            theirs = static_cast<std::uint32_t>(libdeflate_adler32(theirs, before, sizeof before));
            for (int i = 0; i < repeats; ++i) {
                ours.append(block);
                theirs = static_cast<std::uint32_t>(libdeflate_adler32(theirs, row.data(), row.size()));
            }
            EXPECT_EQ(ours.value(), theirs) << rowSize << " bytes, " << repeats << " times";
        }
    }
}

} // namespace
} // namespace kvikods
