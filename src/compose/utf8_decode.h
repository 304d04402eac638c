// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Internal: one step of UTF-8 decoding that is safe on any byte string.

#include <unicode/utf8.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kvikods::detail {

// A code point, or a negative value for an ill-formed sequence. Either way
// `index` moves past the bytes it covered (at least one), so a loop over the
// text always ends and never reads beyond it.
inline std::int32_t decodeNextCodePoint(std::string_view text, std::size_t& index)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const std::size_t length = text.size();
    UChar32 c = 0;
    U8_NEXT(bytes, index, length, c);
    return c;
}

// The code point that ends at `index`, moving `index` back to its start. An
// ill-formed byte comes back negative and alone. A well-formed sequence found
// here starts at a lead byte, which no earlier sequence can absorb, so it is
// the same character a forward read would see.
inline std::int32_t decodePreviousCodePoint(std::string_view text, std::size_t& index)
{
    const std::size_t end = index;
    std::size_t start = end - 1;
    while (start > 0 && end - start < U8_MAX_LENGTH && U8_IS_TRAIL(text[start])) --start;
    std::size_t next = start;
    const std::int32_t c = decodeNextCodePoint(text, next);
    if (c >= 0 && next == end) {
        index = start;
        return c;
    }
    index = end - 1;
    return -1;
}

// Every byte belongs to a well-formed UTF-8 sequence.
inline bool isWellFormedUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i; // ASCII, the common case, needs no decoding
            continue;
        }
        if (decodeNextCodePoint(text, i) < 0) return false;
    }
    return true;
}

} // namespace kvikods::detail
