// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "huffman_code.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>

namespace kvikods {

namespace {

constexpr std::size_t MAX_SYMBOLS = 286;
constexpr int MAX_LENGTH_LIMIT = 15;

// Moffat and Katajainen's in-place Huffman construction: `a` holds the
// weights of n >= 2 symbols in ascending order and is left holding their
// code lengths (the first, lightest symbol has the longest).
void minimumRedundancyLengths(std::uint32_t* a, std::size_t n)
{
    // Left to right: pair the two lightest of leaves and trees, leaving
    // parent pointers behind.
    a[0] += a[1];
    std::size_t root = 0;
    std::size_t leaf = 2;
    for (std::size_t next = 1; next < n - 1; ++next) {
        if (leaf >= n || a[root] < a[leaf]) {
            a[next] = a[root];
            a[root++] = static_cast<std::uint32_t>(next);
        } else {
            a[next] = a[leaf++];
        }
        if (leaf >= n || (root < next && a[root] < a[leaf])) {
            a[next] += a[root];
            a[root++] = static_cast<std::uint32_t>(next);
        } else {
            a[next] += a[leaf++];
        }
    }
    // Right to left: depths of the internal nodes, then of the leaves.
    a[n - 2] = 0;
    for (std::size_t next = n - 2; next-- > 0;) {
        a[next] = a[a[next]] + 1;
    }
    std::size_t available = 1;
    std::size_t used = 0;
    std::uint32_t depth = 0;
    std::ptrdiff_t rootAt = static_cast<std::ptrdiff_t>(n) - 2;
    std::ptrdiff_t nextAt = static_cast<std::ptrdiff_t>(n) - 1;
    while (available > 0) {
        while (rootAt >= 0 && a[rootAt] == depth) {
            ++used;
            --rootAt;
        }
        while (available > used) {
            a[nextAt--] = depth;
            --available;
        }
        available = 2 * used;
        ++depth;
        used = 0;
    }
}

} // namespace

void huffmanLengths(std::span<const std::uint32_t> counts, int maxBits, std::span<std::uint8_t> lengths)
{
    assert(counts.size() >= 2 && counts.size() <= MAX_SYMBOLS && lengths.size() == counts.size());
    assert(maxBits >= 1 && maxBits <= MAX_LENGTH_LIMIT && (std::size_t{1} << maxBits) >= counts.size());
    std::fill(lengths.begin(), lengths.end(), std::uint8_t{0});

    // Used symbols, lightest first; ties by symbol, so that a file never
    // depends on how a sort happens to order equal counts.
    std::array<std::uint16_t, MAX_SYMBOLS> symbols{};
    std::size_t n = 0;
    for (std::size_t s = 0; s < counts.size(); ++s) {
        if (counts[s] != 0) {
            symbols[n++] = static_cast<std::uint16_t>(s);
        }
    }
    // One used symbol or none: pad with unused ones to a complete 1-bit code.
    for (std::size_t s = 0; n < 2; ++s) {
        if (counts[s] == 0) {
            symbols[n++] = static_cast<std::uint16_t>(s);
        }
    }
    std::sort(symbols.begin(), symbols.begin() + static_cast<std::ptrdiff_t>(n),
              [&counts](std::uint16_t x, std::uint16_t y) {
                  return counts[x] != counts[y] ? counts[x] < counts[y] : x < y;
              });

    std::array<std::uint32_t, MAX_SYMBOLS> work{};
    for (std::size_t i = 0; i < n; ++i) {
        work[i] = counts[symbols[i]];
    }
    minimumRedundancyLengths(work.data(), n);

    // How many symbols have each length, the too long ones moved to the
    // limit; then, while the code is over-full, one code at the limit goes
    // and a shorter one splits in two (each step takes one unit off the
    // Kraft sum, counted in units of 2^-maxBits).
    std::array<std::uint32_t, MAX_LENGTH_LIMIT + 1> perLength{};
    for (std::size_t i = 0; i < n; ++i) {
        ++perLength[std::min<std::uint32_t>(work[i], static_cast<std::uint32_t>(maxBits))];
    }
    std::uint32_t kraft = 0;
    for (int length = 1; length <= maxBits; ++length) {
        kraft += perLength[static_cast<std::size_t>(length)] << (maxBits - length);
    }
    for (; kraft > (1U << maxBits); --kraft) {
        --perLength[static_cast<std::size_t>(maxBits)];
        for (int length = maxBits - 1; length >= 1; --length) {
            if (perLength[static_cast<std::size_t>(length)] != 0) {
                --perLength[static_cast<std::size_t>(length)];
                perLength[static_cast<std::size_t>(length) + 1] += 2;
                break;
            }
        }
    }

    // The longest codes to the lightest symbols.
    std::size_t i = 0;
    for (int length = maxBits; length >= 1; --length) {
        for (std::uint32_t k = perLength[static_cast<std::size_t>(length)]; k > 0; --k) {
            lengths[symbols[i++]] = static_cast<std::uint8_t>(length);
        }
    }
}

void canonicalCodes(std::span<const std::uint8_t> lengths, std::span<std::uint16_t> codes)
{
    assert(codes.size() == lengths.size());
    std::array<std::uint16_t, MAX_LENGTH_LIMIT + 2> perLength{};
    for (const std::uint8_t length : lengths) {
        ++perLength[length];
    }
    perLength[0] = 0;
    std::array<std::uint16_t, MAX_LENGTH_LIMIT + 2> next{};
    std::uint32_t code = 0;
    for (std::size_t length = 1; length <= MAX_LENGTH_LIMIT; ++length) {
        code = (code + perLength[length - 1]) << 1;
        next[length] = static_cast<std::uint16_t>(code);
    }
    for (std::size_t s = 0; s < lengths.size(); ++s) {
        const std::uint8_t length = lengths[s];
        if (length == 0) {
            codes[s] = 0;
            continue;
        }
        std::uint32_t forward = next[length]++;
        std::uint32_t reversed = 0;
        for (std::uint8_t bit = 0; bit < length; ++bit) {
            reversed = (reversed << 1) | (forward & 1U);
            forward >>= 1;
        }
        codes[s] = static_cast<std::uint16_t>(reversed);
    }
}

} // namespace kvikods
