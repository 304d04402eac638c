// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Finds and opens the Qt module by an absolute path derived from this
// program's own file, never through a search path that the environment steers.

#include "qt_module.h"

#include <string>
#include <variant>

namespace kvikods::cli {

// What the module is started for: reading images needs no GUI application
// (the module starts one itself for an SVG), captions do.
enum class QtUse { captions, reading };

// The started module, or the Latvian reason it could not be loaded. Loads
// once; later calls give the same answer, started for captions too if asked.
// A module that is missing or will not load is an installation fault: callers
// exit with EXIT_SOME_FAILED, since the command line itself was right.
std::variant<const QtModule*, std::string> qtModule(QtUse use = QtUse::captions);

// Ends the module's Qt state if it was loaded, and waits until its threads are
// gone; nothing of it can be used after. Main thread, after every other
// thread of the program's own has been joined.
void finishQtModule();

} // namespace kvikods::cli
