// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "label_font_size.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace kvikods {

int labelFontSizeFrom(std::string_view text)
{
    // from_chars takes a "-" but not a "+", so a leading "+" is stepped over;
    // "+-5" must still fail, hence the check on what follows it.
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-') {
            return DEFAULT_LABEL_FONT_SIZE;
        }
    }
    std::int64_t value = 0;
    const char* end = digits.data() + digits.size();
    auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || ec != std::errc{} || ptr != end) {
        value = DEFAULT_LABEL_FONT_SIZE;
    }
    return static_cast<int>(std::clamp<std::int64_t>(value, MIN_LABEL_FONT_SIZE, MAX_LABEL_FONT_SIZE));
}

} // namespace kvikods
