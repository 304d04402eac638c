// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "print_module_loader.h"

#include "loading/own_module.h"

#include "version/version.h"

namespace kvikods {

namespace {

// Opens the print module through openOwnModule, with ofThisBuild as the test that its table
// matches this program; printModule keeps the first answer, while openPrintModule searches anew.
bool ofThisBuild(const PrintModule& module)
{
    // The ABI number is compared first: on a mismatch && stops before reading fields whose layout
    // may differ.
    return module.abi == PRINT_MODULE_ABI && module.printerChoiceSize == sizeof(PrinterChoice) &&
           module.qtVersion == QT_VERSION && module.version == VERSION;
}

} // namespace

std::variant<const PrintModule*, std::string> openPrintModule(std::string_view fromProgramFolder,
                                                              std::string_view file)
{
    constexpr ModuleName name{"Drukāšanas moduli", "Drukāšanas modulis"};
    return openOwnModule(fromProgramFolder, file, PRINT_MODULE_SYMBOL, name, ofThisBuild);
}

std::variant<const PrintModule*, std::string> printModule()
{
    // Initialised once, even when threads race here; a failure is kept too, until the program
    // restarts.
    static const std::variant<const PrintModule*, std::string> module =
        openPrintModule(KVIKODS_PRINT_MODULE_FROM_BINDIR, KVIKODS_PRINT_MODULE_FILE);
    return module;
}

} // namespace kvikods
