// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Internal: a vCard split into its properties, with folded lines joined.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvikods::detail {

struct CardProperty {
    std::string name;                // in upper case
    std::vector<std::string> params; // "KEY=VALUE" or a bare "VALUE", as written
    std::string value;               // still escaped or encoded
    bool folded = false;             // it went on over more than one line
};

// Lines end in CR LF or LF. A line that starts with a space or tab goes on
// from the one before it, without that character; in a quoted-printable
// value a "=" at the end of a line joins the next one. Absent when a line
// is not "NAME[;PARAM...]:VALUE", a CR stands alone, or a line that goes on
// ends in a bare LF (ZXing joins only after CR LF).
std::optional<std::vector<CardProperty>> splitCardLines(std::string_view text);

} // namespace kvikods::detail
