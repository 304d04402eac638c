// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two questions the program answers without a window: --help and
// --version. They are read before QApplication exists, since its start-up
// needs a display and would open the window.

#include <optional>

namespace kvikods {

// Prints the Latvian usage (-h, --help, -?) or the version (-v, --version)
// to standard output and returns the exit code: 0, or 1 when the text could
// not be written. Returns nothing when the window should start; every other
// argument, Qt's own options included, is left for QApplication.
std::optional<int> answerWithoutWindow(int argc, char* argv[]);

} // namespace kvikods
