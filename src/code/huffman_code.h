// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Prefix codes as deflate (RFC 1951, 3.2.2) describes them: code lengths
// built from the real symbol counts, no longer than deflate allows, and the
// canonical codes those lengths define.

#include <cstdint>
#include <span>

namespace kvikods {

// Code lengths in bits for `counts.size()` symbols (2 to 286), each at most
// `maxBits` (7 or 15, with 2^maxBits >= the number of symbols): 0 for an
// unused symbol. The lengths are a Huffman code's where that fits in the
// limit, else the nearest complete code that does. Fewer than two used
// symbols still get two codes of 1 bit, so that every code written is
// complete, which every inflater accepts.
void huffmanLengths(std::span<const std::uint32_t> counts, int maxBits, std::span<std::uint8_t> lengths);

// The canonical code of each symbol with a length, bit-reversed, since
// deflate sends a code's most significant bit first into an LSB-first stream.
void canonicalCodes(std::span<const std::uint8_t> lengths, std::span<std::uint16_t> codes);

} // namespace kvikods
