// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A module of the program's own (the code reader, the command line's Qt
// module, the window's printing): found by absolute paths derived from the
// running program's own file (/proc/self/exe), never a search path that the
// environment steers, and opened once for the rest of the run. The Latvian
// reasons for a missing or foreign module are said here, for every module
// alike. Qt-free.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kvikods {

// Installed, `fromProgramFolder` from the program's folder (the module's place
// under <libdir>); in the build tree, `file` beside the program. Empty when the
// program's folder cannot be known.
std::vector<std::string> ownModuleCandidates(std::string_view fromProgramFolder, std::string_view file);

// Following links; false for anything but a regular file.
bool isRegularFile(const std::string& path);

// How a module is named in its messages, in the two cases Latvian needs.
struct ModuleName {
    std::string_view object;  // "Qt moduli"
    std::string_view subject; // "Qt modulis"
};

struct OpenedModule {
    void* entry = nullptr; // the address of its exported symbol; null when it has none
    std::string path;
};

// The first candidate that is a regular file, opened and never closed, or
// the reason there is none or it will not load.
std::variant<OpenedModule, std::string> openOwnModule(std::string_view fromProgramFolder, std::string_view file,
                                                      const char* symbol, ModuleName name);

// The reason for a module that opened but is not of this build.
std::string otherBuildReason(ModuleName name, const std::string& path);

} // namespace kvikods
