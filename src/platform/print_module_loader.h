// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's printing module, found by an absolute path derived from this
// program's own file (loading/own_module.h): installed under <libdir>/kvikods,
// beside the program in the build tree.

#include "platform/print/print_module.h"

#include <string>
#include <string_view>
#include <variant>

namespace kvikods {

// The module, or the Latvian reason it cannot be had: one that is missing,
// will not load or is of another build is an installation fault. Opened on
// the first call and kept; later calls give the same answer.
std::variant<const PrintModule*, std::string> printModule();

// The search printModule() makes, for a module named `file` (installed at
// `fromProgramFolder` from the program's folder), opened anew on every call.
std::variant<const PrintModule*, std::string> openPrintModule(std::string_view fromProgramFolder,
                                                              std::string_view file);

} // namespace kvikods
