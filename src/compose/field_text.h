// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Internal: the tests a value read from a scanned code must pass before a
// form field may hold it, and the small text tools the readers share.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvikods::detail {

// No control character and no line break of any kind: a one-line field
// cannot show them, and the window would not give them back unchanged.
bool fitsOneLineField(std::string_view text);
// The same for a multi-line field, where a line feed and a tab are fine.
bool fitsTextArea(std::string_view text);
// Trimming with whitespace-and-newline would leave it as it is.
bool isTrimmed(std::string_view text);

// 0 to 15 for a hexadecimal digit in either case, otherwise -1.
int hexDigitValue(char c);

// The text split at each ";" that no backslash escapes, as in the WIFI: and
// MECARD: formats; the pieces keep their escapes and empty ones are left
// out. Absent when a backslash ends the text or text follows the last ";".
std::optional<std::vector<std::string>> splitEscapedFields(std::string_view text);
// Every backslash dropped and the character after it kept.
std::optional<std::string> dropBackslashEscapes(std::string_view text);

// What ZXing's result parsers read for a "KEY:" field of such a format: the
// first non-empty value after the prefix that ends in an unescaped ";",
// found by plain substring search. Comparing it with a field-by-field
// reading catches a payload that different readers would read differently.
std::optional<std::string> zxingPrefixedField(std::string_view prefix, std::string_view text, bool trim);
// Java's String.trim: every character up to U+0020 off both ends.
std::string_view javaTrim(std::string_view text);

} // namespace kvikods::detail
