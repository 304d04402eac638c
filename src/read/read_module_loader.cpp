// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "read_module_loader.h"

#include "loading/own_module.h"

#include "version/version.h"

// Defined only where linked_read_module.cpp is linked in; null elsewhere.
extern "C" const kvikods::ReadModule* kvikods_linked_read_module() __attribute__((weak));

namespace kvikods {

namespace {

bool ofThisBuild(const ReadModule& module)
{
    // A different abi ends the comparison here, before the later fields are read from a table that
    // may be laid out differently.
    return module.abi == READ_MODULE_ABI && module.foundCodeSize == sizeof(FoundCode) &&
           module.greyImageSize == sizeof(GreyImage) && module.readFailureSize == sizeof(ReadFailure) &&
           module.version == VERSION;
}

std::variant<const ReadModule*, std::string> load()
{
    // Called untested, the weak symbol would be a jump to a null address wherever no reader is
    // linked in.
    if (kvikods_linked_read_module != nullptr) return kvikods_linked_read_module();
    constexpr ModuleName name{"Kodu lasīšanas moduli", "Kodu lasīšanas modulis"};
    return openOwnModule(KVIKODS_READ_MODULE_FROM_BINDIR, KVIKODS_READ_MODULE_FILE, READ_MODULE_SYMBOL, name,
                         ofThisBuild);
}

} // namespace

std::variant<const ReadModule*, std::string> codeReader()
{
    // The static's initialisation runs load() once even when threads arrive together, and a
    // failure is kept like a success: it is not retried.
    static const std::variant<const ReadModule*, std::string> reader = load();
    return reader;
}

} // namespace kvikods
