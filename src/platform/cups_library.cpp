// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cups_library.h"

#include "loading/library_calls.h"

#include <dlfcn.h>

namespace kvikods {

std::optional<CupsCalls> openCupsLibrary(const char* soname)
{
    // Never closed: CUPS keeps per-thread state whose destructors must
    // outlive any thread that printed. A second open only counts up.
    void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!library) return std::nullopt;
    CupsCalls calls{};
    if (!findCall(library, "cupsAddOption", calls.addOption) || !findCall(library, "cupsPrintFile", calls.printFile) ||
        !findCall(library, "cupsFreeOptions", calls.freeOptions) ||
        !findCall(library, "cupsLastErrorString", calls.lastErrorString)) {
        return std::nullopt;
    }
    return calls;
}

} // namespace kvikods
