// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's exit codes, as scripts expect them from grep and its kin.

namespace kvikods::cli {

inline constexpr int EXIT_ALL_GOOD = 0;
inline constexpr int EXIT_SOME_FAILED = 1; // a code could not be made or written
inline constexpr int EXIT_USAGE = 2;       // bad options, or a bad CSV

} // namespace kvikods::cli
