// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Letter case in ASCII only, whatever the C library's locale: the names these
// compare (options, columns, payload keys, file endings) are ASCII by
// definition, and a byte of a UTF-8 letter must never change.

#include <string>
#include <string_view>

namespace kvikods {

constexpr char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string lowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) c = lowerAscii(c);
    return lower;
}

inline std::string upperAscii(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper) c = upperAscii(c);
    return upper;
}

constexpr bool equalsAnyCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    }
    return true;
}

constexpr bool startsWithAnyCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && equalsAnyCase(text.substr(0, prefix.size()), prefix);
}

constexpr bool endsWithAnyCase(std::string_view text, std::string_view ending)
{
    return text.size() >= ending.size() && equalsAnyCase(text.substr(text.size() - ending.size()), ending);
}

} // namespace kvikods
