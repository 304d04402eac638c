// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_classes.h"

#include "utf8_decode.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kvikods {

namespace {

// The Unicode space separators (general category Zs), as ICU 72 (Unicode
// 15) lists them. Kept here so that trimming needs no ICU; a test compares
// the table with ICU over every code point.
constexpr std::array<char32_t, 17> SPACE_SEPARATORS = {
    0x0020, 0x00A0, 0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005,
    0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x202F, 0x205F, 0x3000,
};
static_assert(std::is_sorted(SPACE_SEPARATORS.begin(), SPACE_SEPARATORS.end()));

constexpr std::array<bool, 128> makeQueryAllowedTable()
{
    std::array<bool, 128> table{};
    for (char c = 'a'; c <= 'z'; ++c) table[static_cast<unsigned char>(c)] = true;
    for (char c = 'A'; c <= 'Z'; ++c) table[static_cast<unsigned char>(c)] = true;
    for (char c = '0'; c <= '9'; ++c) table[static_cast<unsigned char>(c)] = true;
    // The cast keeps the index from being negative where char is signed.
    for (char c : std::string_view("-._~!$&'()*+,;=:@/?")) table[static_cast<unsigned char>(c)] = true;
    return table;
}
constexpr auto QUERY_ALLOWED = makeQueryAllowedTable();

template <typename InClass>
std::string trimWith(std::string_view text, InClass inClass)
{
    // Ill-formed bytes are outside every class, so trimming stops at them.
    std::size_t begin = 0;
    while (begin < text.size()) {
        // Decodes on a copy of the position, so a character outside the class is not skipped when
        // the loop breaks.
        std::size_t next = begin;
        const std::int32_t c = detail::decodeNextCodePoint(text, next);
        if (c < 0 || !inClass(static_cast<char32_t>(c))) break;
        begin = next;
    }
    std::size_t end = text.size();
    while (end > begin) {
        std::size_t previous = end;
        const std::int32_t c = detail::decodePreviousCodePoint(text, previous);
        // The backward decoder sees the whole text, so a character starting before begin must not
        // be taken. For " a " the loops end with begin 1 and end 2, which leaves "a".
        if (c < 0 || previous < begin || !inClass(static_cast<char32_t>(c))) break;
        end = previous;
    }
    return std::string(text.substr(begin, end - begin));
}

} // namespace

bool isNewline(char32_t c)
{
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isWhitespace(char32_t c)
{
    if (c == U' ' || c == U'\t') return true;
    if (c < 0xA0) return false; // the common case: no other space below U+00A0
    return std::binary_search(SPACE_SEPARATORS.begin(), SPACE_SEPARATORS.end(), c);
}

bool isWhitespaceOrNewline(char32_t c)
{
    return isNewline(c) || isWhitespace(c);
}

bool isQueryAllowed(char32_t c)
{
    // The size test must come first, as the table covers ASCII only.
    return c < QUERY_ALLOWED.size() && QUERY_ALLOWED[c];
}

std::string trimWhitespace(std::string_view text)
{
    return trimWith(text, isWhitespace);
}

std::string trimWhitespaceAndNewlines(std::string_view text)
{
    return trimWith(text, isWhitespaceOrNewline);
}

std::string percentEncodeQueryAllowed(std::string_view text)
{
    return percentEncodeQueryAllowed(text, {});
}

std::string percentEncodeQueryAllowed(std::string_view text, std::string_view alsoEncoded)
{
    // Every allowed character is ASCII, and a byte below 0x80 is always a
    // whole character in UTF-8, so the work can go byte by byte: each byte
    // of a multi-byte or ill-formed sequence is encoded on its own.
    std::array<bool, 256> copied{};
    // Only the lower half is filled. Entries from 0x80 up stay false, so those bytes are encoded.
    std::copy(QUERY_ALLOWED.begin(), QUERY_ALLOWED.end(), copied.begin());
    for (const char c : alsoEncoded) copied[static_cast<unsigned char>(c)] = false;

    static constexpr char HEX[] = "0123456789ABCDEF";
    // Counts first so that the string is made once at its exact size, an escape taking three bytes
    // in place of one: "a b" needs 3 + 2 * 1 = 5 for "a%20b". The writing loop must use the same
    // test, or it would miss that size.
    const auto escapes = std::count_if(text.begin(), text.end(),
                                       [&copied](char c) { return !copied[static_cast<unsigned char>(c)]; });
    std::string encoded(text.size() + 2 * static_cast<std::size_t>(escapes), '\0');
    char* out = encoded.data();
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (copied[byte]) {
            *out++ = c;
        } else {
            *out++ = '%';
            *out++ = HEX[byte >> 4];
            *out++ = HEX[byte & 0x0F];
        }
    }
    return encoded;
}

} // namespace kvikods
