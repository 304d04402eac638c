// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csv_library.h"

#include "loading/library_calls.h"

#include <dlfcn.h>

namespace kvikods::batch {

CsvLibrary openCsvLibrary(const char* soname)
{
    const std::string named = std::string("„") + soname + "”";
    // Never closed: a reader may live until the program ends, and a second
    // open only counts up.
    void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!library) return "CSV bibliotēku " + named + " nevar ielādēt; programma nav pilnīgi uzstādīta";
    CsvCalls calls{};
    if (!findCall(library, "csv_init", calls.init) || !findCall(library, "csv_set_delim", calls.setDelim) ||
        !findCall(library, "csv_set_space_func", calls.setSpaceFunc) ||
        !findCall(library, "csv_parse", calls.parse) || !findCall(library, "csv_fini", calls.fini) ||
        !findCall(library, "csv_error", calls.error) || !findCall(library, "csv_free", calls.free)) {
        return "CSV bibliotēka " + named + " nav tā, ar kuru programma būvēta";
    }
    return calls;
}

const CsvLibrary& csvLibrary()
{
    // The build takes the soname from the library it found.
    static const CsvLibrary library = openCsvLibrary(KVIKODS_CSV_SONAME);
    return library;
}

} // namespace kvikods::batch
