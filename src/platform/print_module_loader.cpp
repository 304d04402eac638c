// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "print_module_loader.h"

#include "read/own_module.h"

#include "version/version.h"

namespace kvikods {

namespace {

bool ofThisBuild(const PrintModule* module)
{
    return module != nullptr && module->abi == PRINT_MODULE_ABI && module->printerChoiceSize == sizeof(PrinterChoice) &&
           module->qtVersion == QT_VERSION && module->version == VERSION;
}

} // namespace

std::variant<const PrintModule*, std::string> openPrintModule(std::string_view fromProgramFolder,
                                                              std::string_view file)
{
    constexpr ModuleName name{"Drukāšanas moduli", "Drukāšanas modulis"};
    auto opened = openOwnModule(fromProgramFolder, file, PRINT_MODULE_SYMBOL, name);
    if (auto* why = std::get_if<std::string>(&opened)) return std::move(*why);
    const auto& [entry, path] = std::get<OpenedModule>(opened);
    using Entry = const PrintModule* (*)();
    const PrintModule* module = entry ? reinterpret_cast<Entry>(entry)() : nullptr;
    if (!ofThisBuild(module)) return otherBuildReason(name, path);
    return module;
}

std::variant<const PrintModule*, std::string> printModule()
{
    static const std::variant<const PrintModule*, std::string> module =
        openPrintModule(KVIKODS_PRINT_MODULE_FROM_BINDIR, KVIKODS_PRINT_MODULE_FILE);
    return module;
}

} // namespace kvikods
