// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checksums.h"

#include <array>

namespace kvikods {

namespace {

constexpr std::uint32_t CRC_POLYNOMIAL = 0xEDB88320U; // reflected 0x04C11DB7
constexpr std::uint32_t ADLER_MODULUS = 65521U;
// The most bytes whose sums cannot overflow 32 bits before they are reduced
// (zlib's NMAX).
constexpr std::size_t ADLER_RUN = 5552;

// Eight tables, so that eight bytes are taken per step (slicing by eight).
constexpr std::array<std::array<std::uint32_t, 256>, 8> CRC_TABLES = [] {
    std::array<std::array<std::uint32_t, 256>, 8> tables{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1U) != 0 ? CRC_POLYNOMIAL ^ (c >> 1) : c >> 1;
        }
        tables[0][n] = c;
    }
    for (std::size_t t = 1; t < 8; ++t) {
        for (std::size_t n = 0; n < 256; ++n) {
            const std::uint32_t previous = tables[t - 1][n];
            tables[t][n] = (previous >> 8) ^ tables[0][previous & 0xFFU];
        }
    }
    return tables;
}();

} // namespace

std::uint32_t crc32(std::uint32_t crc, const std::uint8_t* bytes, std::size_t size)
{
    const auto& t = CRC_TABLES;
    std::uint32_t c = ~crc;
    for (; size >= 8; bytes += 8, size -= 8) {
        const std::uint32_t low = c ^ (static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                                       static_cast<std::uint32_t>(bytes[2]) << 16 |
                                       static_cast<std::uint32_t>(bytes[3]) << 24);
        c = t[7][low & 0xFFU] ^ t[6][(low >> 8) & 0xFFU] ^ t[5][(low >> 16) & 0xFFU] ^ t[4][low >> 24] ^
            t[3][bytes[4]] ^ t[2][bytes[5]] ^ t[1][bytes[6]] ^ t[0][bytes[7]];
    }
    for (; size > 0; ++bytes, --size) {
        c = t[0][(c ^ *bytes) & 0xFFU] ^ (c >> 8);
    }
    return ~c;
}

Adler32::Block Adler32::blockOf(const std::uint8_t* bytes, std::size_t size)
{
    // Summing the running sum after each byte weighs byte i by (length - i).
    std::uint32_t sum = 0;
    std::uint32_t weighted = 0;
    const std::uint32_t length = static_cast<std::uint32_t>(size % ADLER_MODULUS);
    while (size > 0) {
        const std::size_t run = size < ADLER_RUN ? size : ADLER_RUN;
        for (std::size_t i = 0; i < run; ++i) {
            sum += bytes[i];
            weighted += sum;
        }
        sum %= ADLER_MODULUS;
        weighted %= ADLER_MODULUS;
        bytes += run;
        size -= run;
    }
    return {length, sum, weighted};
}

void Adler32::append(const Block& block)
{
    // Each byte of the block adds the sums before it to b: length times a,
    // then what the block's own bytes add.
    const std::uint64_t b = b_ + static_cast<std::uint64_t>(block.length) * a_ + block.weighted;
    b_ = static_cast<std::uint32_t>(b % ADLER_MODULUS);
    a_ = (a_ + block.sum) % ADLER_MODULUS;
}

} // namespace kvikods
