// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where a module of the program's own may be: absolute paths derived from the
// running program's own file (/proc/self/exe), never a search path that the
// environment steers. Qt-free.

#include <string>
#include <string_view>
#include <vector>

namespace kvikods {

// Installed, `fromProgramFolder` from the program's folder (the module's place
// under <libdir>); in the build tree, `file` beside the program. Empty when the
// program's folder cannot be known.
std::vector<std::string> ownModuleCandidates(std::string_view fromProgramFolder, std::string_view file);

// Following links; false for anything but a regular file.
bool isRegularFile(const std::string& path);

} // namespace kvikods
