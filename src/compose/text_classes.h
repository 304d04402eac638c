// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The three character classes used for trimming and encoding, over UTF-8 text.
// Malformed UTF-8 never crashes: an invalid byte is treated as a character of
// no class and is kept (or percent-encoded) as the byte it is.

#include <string>
#include <string_view>

namespace kvikods {

// Space U+0020, tab U+0009 and every other Unicode space separator (Zs).
bool isWhitespace(char32_t c);
// U+000A..U+000D, U+0085, U+2028 and U+2029: each one ends a line.
bool isNewline(char32_t c);
// Whitespace plus the newlines.
bool isWhitespaceOrNewline(char32_t c);
// ASCII letters, digits and -._~!$&'()*+,;=:@/?
bool isQueryAllowed(char32_t c);

// Removes characters of the class from both ends only.
std::string trimWhitespace(std::string_view text);
std::string trimWhitespaceAndNewlines(std::string_view text);

// Copies query-allowed characters, writes every other byte as %XX (upper-case hex).
std::string percentEncodeQueryAllowed(std::string_view text);
// The same, but the characters listed in `alsoEncoded` are written as %XX too.
std::string percentEncodeQueryAllowed(std::string_view text, std::string_view alsoEncoded);

} // namespace kvikods
