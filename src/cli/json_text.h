// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Text as a JSON string, for `read --json`.

#include <string>
#include <string_view>

namespace kvikods::cli {

// `text` quoted and escaped as JSON. A byte that is not part of well-formed
// UTF-8 becomes U+FFFD, since JSON text must be UTF-8.
std::string jsonString(std::string_view text);

// `bytes` in standard Base64 (RFC 4648), with padding.
std::string base64(std::string_view bytes);

} // namespace kvikods::cli
