// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The system's reason for a failed file operation, as the command line says it.

#include <string>

namespace kvikods::cli {

// The shared Latvian reason; an existing file also says which option would
// replace it.
std::string systemMessage(int error);

// " (pārrakstīt ļauj --force)": what follows "fails jau ir" on the command line.
inline constexpr const char* FORCE_HINT = " (pārrakstīt ļauj --force)";

} // namespace kvikods::cli
