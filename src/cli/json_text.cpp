// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "json_text.h"

#include "compose/utf8_decode.h"

#include <array>
#include <cstdint>

namespace kvikods::cli {

std::string jsonString(std::string_view text)
{
    static constexpr std::array<char, 16> HEX{'0', '1', '2', '3', '4', '5', '6', '7',
                                              '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    // The quotes are added here and at the end, so empty text gives `""`.
    std::string out = "\"";
    out.reserve(text.size() + 2);
    // The loop has no step of its own because decodeNextCodePoint moves `i` past what it read.
    // `start` keeps where that piece began.
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const std::int32_t c = detail::decodeNextCodePoint(text, i);
        if (c < 0) {
            out += "\xEF\xBF\xBD";
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            out += "\\u00";
            out += HEX[static_cast<std::size_t>(c >> 4)];
            out += HEX[static_cast<std::size_t>(c & 0xF)];
        } else {
            // The source bytes of a well-formed character are copied as they stand, so it needs no
            // encoding back to UTF-8.
            out.append(text.substr(start, i - start));
        }
    }
    out += '"';
    return out;
}

std::string base64(std::string_view bytes)
{
    static constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // The cast to unsigned char comes first, since a byte from 0x80 up could otherwise be
        // sign-extended and spill over the whole group.
        std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (left > 1) group |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        if (left > 2) group |= static_cast<unsigned char>(bytes[i + 2]);
        out += ALPHABET[(group >> 18) & 63];
        out += ALPHABET[(group >> 12) & 63];
        // A missing byte counts as zero bits in the group and as "=" in the output. The lone byte
        // "M" (0x4D) splits into 19 and 16, giving "TQ==".
        out += left > 1 ? ALPHABET[(group >> 6) & 63] : '=';
        out += left > 2 ? ALPHABET[group & 63] : '=';
    }
    return out;
}

} // namespace kvikods::cli
