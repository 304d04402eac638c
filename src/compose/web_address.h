// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The web address as the code carries it: a scheme goes in front of a bare
// address, so that a phone opens it as a page.

#include <string>
#include <string_view>

namespace kvikods {

inline constexpr std::string_view DEFAULT_WEB_SCHEME = "https://";

// True when the address already names its scheme: it begins with "http" in
// any ASCII letter case ("http://", "HTTPS://", and "httpx" too, as typed).
bool hasWebScheme(std::string_view address);

// The address unchanged when it has a scheme, else DEFAULT_WEB_SCHEME + address.
// Nothing is trimmed.
std::string withWebScheme(std::string_view address);

} // namespace kvikods
