// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where a single code goes: a file, written whole or not at all, or
// standard output.

#include <optional>
#include <string>
#include <string_view>

namespace kvikods::cli {

// Writes the bytes to `path` ("-": standard output). An existing file is
// replaced, as other tools do with -o, unless it is read-only; a symlink is
// written through, and a device or FIFO (/dev/stdout too) is written into.
// Gives the Latvian reason on failure.
std::optional<std::string> writeCodeOutput(const std::string& path, std::string_view bytes);

} // namespace kvikods::cli
