// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A module of the program's own (the code reader, the command line's Qt
// module, the window's printing): found by absolute paths derived from the
// running program's own file (/proc/self/exe), never a search path that the
// environment steers, and opened once for the rest of the run. Each module
// exports one function that returns its table. The Latvian reasons for a
// missing or foreign module are said here, for every module alike. Qt-free.

#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace kvikods {

// How a module is named in its messages, in the two cases Latvian needs.
struct ModuleName {
    std::string_view object;  // "Qt moduli"
    std::string_view subject; // "Qt modulis"
};

struct OpenedModule {
    void* entry = nullptr; // the address of its exported symbol; null when it has none
    std::string path;
};

// Installed, `fromProgramFolder` from the program's folder (the module's place
// under <libdir>); in the build tree, `file` beside the program. The first of
// these that is a regular file, opened and never closed, or the reason there
// is none or it will not load.
std::variant<OpenedModule, std::string> openModuleFile(std::string_view fromProgramFolder, std::string_view file,
                                                       const char* symbol, ModuleName name);

// The reason for a module that opened but is not of this build.
std::string otherBuildReason(ModuleName name, const std::string& path);

// The table that the module's `symbol` function returns, once `ofThisBuild`
// has accepted it, or the reason there is none.
template <typename Table>
std::variant<const Table*, std::string> openOwnModule(std::string_view fromProgramFolder, std::string_view file,
                                                      const char* symbol, ModuleName name,
                                                      bool (*ofThisBuild)(const Table&))
{
    auto opened = openModuleFile(fromProgramFolder, file, symbol, name);
    if (auto* why = std::get_if<std::string>(&opened)) return std::move(*why);
    const auto& [entry, path] = std::get<OpenedModule>(opened);
    using Entry = const Table* (*)();
    const Table* table = entry ? reinterpret_cast<Entry>(entry)() : nullptr;
    if (table == nullptr || !ofThisBuild(*table)) return otherBuildReason(name, path);
    return table;
}

} // namespace kvikods
