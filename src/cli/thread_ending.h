// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Waits for the process's other threads to be gone from the kernel, not only
// finished as far as a library's own wait is concerned.

#include <chrono>

namespace kvikods::cli {

// How many threads the process has now (the caller too); 0 if unknown.
int threadCount();

// Waits, checking often, until the caller is the process's only thread or
// `limit` has passed; true if it is alone. Returns at once where the count
// cannot be read.
bool waitUntilOnlyThread(std::chrono::milliseconds limit);

} // namespace kvikods::cli
