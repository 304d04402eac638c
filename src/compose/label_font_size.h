// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The caption's font size: the typed text becomes a whole pixel size.

#include <array>
#include <cstddef>
#include <string_view>

namespace kvikods {

inline constexpr int DEFAULT_LABEL_FONT_SIZE = 18;
inline constexpr int MIN_LABEL_FONT_SIZE = 8;
inline constexpr int MAX_LABEL_FONT_SIZE = 96;

namespace detail {

// The decimal digits of a positive number, worked out at compile time.
struct DecimalText {
    std::array<char, 12> digits{};
    std::size_t length = 0;
};

constexpr DecimalText decimalText(int value)
{
    DecimalText text;
    std::array<char, 12> reversed{};
    do {
        reversed[text.length++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (std::size_t i = 0; i < text.length; ++i) {
        text.digits[i] = reversed[text.length - 1 - i];
    }
    return text;
}

inline constexpr DecimalText DEFAULT_LABEL_FONT_SIZE_DIGITS = decimalText(DEFAULT_LABEL_FONT_SIZE);

} // namespace detail

// The default as the form's field holds it: "18".
inline constexpr std::string_view DEFAULT_LABEL_FONT_SIZE_TEXT{detail::DEFAULT_LABEL_FONT_SIZE_DIGITS.digits.data(),
                                                               detail::DEFAULT_LABEL_FONT_SIZE_DIGITS.length};

// "+"/"-" and digits only, within int64, else 18; then clamped to 8..96.
int labelFontSizeFrom(std::string_view text);

} // namespace kvikods
