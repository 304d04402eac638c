// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the form's fields do to typed text, for callers that take text
// without a field (the command line): the same rules as the window's.

#include <string>
#include <string_view>

namespace kvikods {

// Coordinates: every "," becomes "."; nothing else changes.
std::string withDecimalPoints(std::string_view text);

} // namespace kvikods
