// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The calls of a system library opened at its first use (CUPS, libcsv), typed
// as the library's own header declares them.

#include <dlfcn.h>

namespace kvikods {

// False when the library has no such call.
template <typename Function>
bool findCall(void* library, const char* name, Function& call)
{
    call = reinterpret_cast<Function>(::dlsym(library, name));
    return call != nullptr;
}

} // namespace kvikods
