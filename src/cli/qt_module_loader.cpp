// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_module_loader.h"

#include "thread_ending.h"
#include "loading/own_module.h"
#include "version/version.h"

#include <optional>

namespace kvikods::cli {

namespace {

bool ofThisBuild(const QtModule& module)
{
    return module.abi == QT_MODULE_ABI && module.codeResultSize == sizeof(CodeResult) &&
           module.version == kvikods::VERSION;
}

std::variant<const QtModule*, std::string> load(QtUse use)
{
    // Installed: <prefix>/bin → <prefix>/<libdir>/kvikods; in the build tree: beside the program.
    constexpr ModuleName name{"Qt moduli", "Qt modulis"};
    auto opened = openOwnModule(KVIKODS_CLI_QT_MODULE_FROM_BINDIR, KVIKODS_CLI_QT_MODULE_FILE, QT_MODULE_SYMBOL, name,
                                ofThisBuild);
    if (auto* why = std::get_if<std::string>(&opened)) return std::move(*why);
    const QtModule* module = std::get<const QtModule*>(opened);
    if (!(use == QtUse::reading ? module->startReading() : module->start())) {
        return std::string("Qt moduli nevar palaist");
    }
    return module;
}

} // namespace

namespace {

std::optional<std::variant<const QtModule*, std::string>>& loaded()
{
    static std::optional<std::variant<const QtModule*, std::string>> module;
    return module;
}

} // namespace

std::variant<const QtModule*, std::string> qtModule(QtUse use)
{
    if (!loaded()) {
        loaded() = load(use);
    } else if (auto* module = std::get_if<const QtModule*>(&*loaded()); module && use == QtUse::captions) {
        if (!(*module)->start()) loaded() = std::string("Qt moduli nevar palaist");
    }
    return *loaded();
}

void finishQtModule()
{
    if (!loaded()) return;
    if (auto* module = std::get_if<const QtModule*>(&*loaded())) {
        (*module)->finish();
        // Qt's pooled threads are detached: the application's end waits for
        // them to finish their work, not for them to be gone. Returning from
        // main while they are still unwinding races the exit with them (and
        // LeakSanitizer's scan of their half-freed thread-local storage).
        // They are gone within microseconds; the limit only guards a thread
        // that never ends.
        waitUntilOnlyThread(std::chrono::seconds(2));
    }
    loaded() = std::string("Qt modulis jau ir beidzis darbu");
}

} // namespace kvikods::cli
