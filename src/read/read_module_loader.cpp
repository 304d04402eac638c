// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "read_module_loader.h"

#include "own_module_path.h"

#include "version/version.h"

#include <dlfcn.h>

// Defined only where linked_read_module.cpp is linked in; null elsewhere.
extern "C" const kvikods::ReadModule* kvikods_linked_read_module() __attribute__((weak));

namespace kvikods {

namespace {

bool ofThisBuild(const ReadModule* module)
{
    return module != nullptr && module->abi == READ_MODULE_ABI && module->foundCodeSize == sizeof(FoundCode) &&
           module->greyImageSize == sizeof(GreyImage) && module->readFailureSize == sizeof(ReadFailure) &&
           module->version == VERSION;
}

std::variant<const ReadModule*, std::string> load()
{
    if (kvikods_linked_read_module != nullptr) return kvikods_linked_read_module();
    const std::vector<std::string> candidates =
        ownModuleCandidates(KVIKODS_READ_MODULE_FROM_BINDIR, KVIKODS_READ_MODULE_FILE);
    if (candidates.empty()) return std::string("Kodu lasīšanas moduli nevar atrast: nav zināma programmas mape");
    std::string tried;
    for (const std::string& path : candidates) {
        if (!isRegularFile(path)) {
            tried += (tried.empty() ? "" : ", ") + path;
            continue;
        }
        void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* why = ::dlerror();
            return "Kodu lasīšanas moduli „" + path + "” nevar ielādēt: " + (why ? why : "");
        }
        // Stays loaded for the rest of the run.
        using Entry = const ReadModule* (*)();
        auto entry = reinterpret_cast<Entry>(::dlsym(handle, READ_MODULE_SYMBOL));
        const ReadModule* module = entry ? entry() : nullptr;
        if (!ofThisBuild(module)) return "Kodu lasīšanas modulis „" + path + "” nav no šīs programmas versijas";
        return module;
    }
    return "Kodu lasīšanas modulis „" KVIKODS_READ_MODULE_FILE "” nav atrasts (meklēts: " + tried +
           "); programma nav pilnīgi uzstādīta";
}

} // namespace

std::variant<const ReadModule*, std::string> codeReader()
{
    static const std::variant<const ReadModule*, std::string> reader = load();
    return reader;
}

} // namespace kvikods
