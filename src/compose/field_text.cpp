// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "field_text.h"

#include "text_classes.h"
#include "utf8_decode.h"

#include <cstdint>

namespace kvikods::detail {

namespace {

// Tests and scans text taken from a scanned code. The two field tests share one loop that decodes
// a code point at a time and stops at the first one refused. The splitter, the unescaper and the
// prefix search work on bytes instead, which is exact because their ASCII delimiters never occur
// inside a multi-byte UTF-8 sequence. Nothing is kept between calls.
bool isLineBreakOrControl(std::int32_t c, bool lineFeedAndTabAllowed)
{
    if (lineFeedAndTabAllowed && (c == '\n' || c == '\t')) return false;
    return c < 0x20 || c == 0x7F || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool fitsField(std::string_view text, bool lineFeedAndTabAllowed)
{
    // The loop has no step of its own: decodeNextCodePoint moves i on.
    for (std::size_t i = 0; i < text.size();) {
        const std::int32_t c = decodeNextCodePoint(text, i);
        if (c < 0 || isLineBreakOrControl(c, lineFeedAndTabAllowed)) return false;
    }
    return true;
}

std::size_t countBackslashesBefore(std::string_view text, std::size_t index)
{
    std::size_t count = 0;
    while (index > count && text[index - count - 1] == '\\') ++count;
    return count;
}

} // namespace

bool fitsOneLineField(std::string_view text)
{
    return fitsField(text, false);
}

bool fitsTextArea(std::string_view text)
{
    return fitsField(text, true);
}

bool isTrimmed(std::string_view text)
{
    return trimWhitespaceAndNewlines(text).size() == text.size();
}

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::vector<std::string>> splitEscapedFields(std::string_view text)
{
    std::vector<std::string> fields;
    std::string field;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            if (i + 1 == text.size()) return std::nullopt;
            // The backslash and the byte after it are copied together, so an escaped ";" never
            // reaches the split below: "S:a\;b;" gives the one piece "S:a\;b".
            field += c;
            field += text[++i];
        } else if (c == ';') {
            if (!field.empty()) fields.push_back(std::move(field));
            // A moved-from string has no guaranteed content, so it is emptied before the next
            // piece.
            field.clear();
        } else {
            field += c;
        }
    }
    if (!field.empty()) return std::nullopt;
    return fields;
}

std::optional<std::string> dropBackslashEscapes(std::string_view text)
{
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\') {
            // Stepping onto the escaped character keeps it unexamined, so two backslashes give
            // one.
            if (++i == text.size()) return std::nullopt;
        }
        plain += text[i];
    }
    return plain;
}

std::optional<std::string> zxingPrefixedField(std::string_view prefix, std::string_view text, bool trim)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t found = text.find(prefix, i);
        if (found == std::string_view::npos) break;
        const std::size_t start = found + prefix.size();
        std::size_t end = text.find(';', start);
        // An odd run of backslashes escapes the ";", an even run is only escaped backslashes:
        // "a\;b;" ends at the second ";", "a\\;" at its first.
        while (end != std::string_view::npos && countBackslashesBefore(text, end) % 2 != 0) {
            end = text.find(';', end + 1);
        }
        // A value with no ";" after it is never taken.
        if (end == std::string_view::npos) break;
        // A backslash at the very end of the value is dropped, as ZXing does.
        std::string value;
        const std::string_view raw = text.substr(start, end - start);
        for (std::size_t k = 0; k < raw.size(); ++k) {
            if (raw[k] == '\\' && ++k == raw.size()) break;
            value += raw[k];
        }
        // Trimming comes before the empty test, so a value of spaces alone is passed over and the
        // search goes on.
        if (trim) value = std::string(javaTrim(value));
        if (!value.empty()) return value;
        i = end + 1;
    }
    return std::nullopt;
}

// The result views the caller's bytes. Without the unsigned cast, UTF-8 bytes from 0x80 up would
// be negative where char is signed, and would be trimmed.
std::string_view javaTrim(std::string_view text)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 0x20) text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 0x20) text.remove_suffix(1);
    return text;
}

} // namespace kvikods::detail
