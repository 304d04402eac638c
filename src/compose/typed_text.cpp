// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "typed_text.h"

#include <algorithm>

namespace kvikods {

std::string withDecimalPoints(std::string_view text)
{
    // "," is ASCII and never part of a multi-byte UTF-8 sequence.
    std::string out(text);
    std::replace(out.begin(), out.end(), ',', '.');
    return out;
}

} // namespace kvikods
