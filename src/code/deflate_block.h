// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writes deflate blocks (RFC 1951) with dynamic Huffman codes from a parse
// that is already made: literals and matches in, bits out. The parse is the
// caller's; see row_deflate.h for why we parse ourselves.

#include <bit>
#include <cstdint>
#include <span>
#include <string>

namespace kvikods {

inline constexpr int MIN_MATCH = 3;
inline constexpr int MAX_MATCH = 258;
inline constexpr int MAX_DISTANCE = 32768;

// A literal byte (distance 0, the byte in `length`), or a copy of `length`
// bytes (MIN_MATCH to MAX_MATCH) from `distance` bytes back (1 to MAX_DISTANCE).
struct DeflateToken {
    std::uint16_t length;
    std::uint16_t distance;

    static DeflateToken literal(std::uint8_t byte) { return {byte, 0}; }
    static DeflateToken match(int length, int distance)
    {
        return {static_cast<std::uint16_t>(length), static_cast<std::uint16_t>(distance)};
    }
};

// The extra bits deflate sends after the symbol of a match's length (3 to
// 258) and of its distance (1 to 32768): what a parse weighs a match by.
constexpr int lengthExtraBits(int length)
{
    return length < 11 || length == MAX_MATCH ? 0 : static_cast<int>(std::bit_width(static_cast<unsigned>(length - 3))) - 3;
}
constexpr int distanceExtraBits(int distance)
{
    return distance <= 4 ? 0 : static_cast<int>(std::bit_width(static_cast<unsigned>(distance - 1))) - 2;
}

// The slot of a match's length (0 to 28, sent as symbol 257 + slot) and the
// symbol of its distance (0 to 29), as RFC 1951 3.2.5 numbers them.
constexpr int lengthSlot(int length)
{
    if (length < 11) {
        return length - 3;
    }
    if (length == MAX_MATCH) {
        return 28;
    }
    const auto x = static_cast<unsigned>(length - 3);
    const int top = static_cast<int>(std::bit_width(x)) - 1;
    return 4 * (top - 1) + static_cast<int>((x >> (top - 2)) & 3U);
}
constexpr int distanceSymbol(int distance)
{
    const auto x = static_cast<unsigned>(distance - 1);
    if (x < 4) {
        return static_cast<int>(x);
    }
    const int top = static_cast<int>(std::bit_width(x)) - 1;
    return 2 * top + static_cast<int>((x >> (top - 1)) & 1U);
}

// Bits into a byte string, least significant first, as deflate packs them.
class BitWriter {
public:
    explicit BitWriter(std::string& out) : out_(out) {}
    // The low `count` bits of `bits` (count <= 32).
    void put(std::uint32_t bits, int count)
    {
        pending_ |= static_cast<std::uint64_t>(bits) << filled_;
        filled_ += count;
        if (filled_ >= 32) {
            const char bytes[4] = {static_cast<char>(pending_), static_cast<char>(pending_ >> 8),
                                   static_cast<char>(pending_ >> 16), static_cast<char>(pending_ >> 24)};
            out_.append(bytes, 4);
            pending_ >>= 32;
            filled_ -= 32;
        }
    }
    // Writes what is pending, the last byte padded with zero bits.
    void finish();

private:
    std::string& out_;
    std::uint64_t pending_ = 0;
    int filled_ = 0;
};

// One block of `tokens` with codes built from their own counts; `last`
// marks the stream's final block.
void writeDynamicBlock(BitWriter& bits, std::span<const DeflateToken> tokens, bool last);

} // namespace kvikods
