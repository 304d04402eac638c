// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "own_module.h"

#include <dlfcn.h>

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace kvikods {

namespace {

// The program's folder, from the kernel's link to the running file. The
// buffer's size is known here, so the call is the fortified one.
std::string programFolder()
{
    char link[PATH_MAX];
    const ssize_t size = ::readlink("/proc/self/exe", link, sizeof link);
    if (size <= 0 || static_cast<std::size_t>(size) >= sizeof link) return {};
    const std::string path(link, static_cast<std::size_t>(size));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::vector<std::string> ownModuleCandidates(std::string_view fromProgramFolder, std::string_view file)
{
    const std::string folder = programFolder();
    if (folder.empty() || folder.front() != '/') return {};
    return {folder + "/" + std::string(fromProgramFolder), folder + "/" + std::string(file)};
}

// Following links; false for anything but a regular file.
bool isRegularFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

std::variant<OpenedModule, std::string> openModuleFile(std::string_view fromProgramFolder, std::string_view file,
                                                       const char* symbol, ModuleName name)
{
    const std::vector<std::string> candidates = ownModuleCandidates(fromProgramFolder, file);
    if (candidates.empty()) return std::string(name.object) + " nevar atrast: nav zināma programmas mape";
    std::string tried;
    for (const std::string& path : candidates) {
        if (!isRegularFile(path)) {
            tried += (tried.empty() ? "" : ", ") + path;
            continue;
        }
        void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* why = ::dlerror();
            return std::string(name.object) + " „" + path + "” nevar ielādēt: " + (why ? why : "");
        }
        // Stays loaded for the rest of the run.
        return OpenedModule{::dlsym(handle, symbol), path};
    }
    return std::string(name.subject) + " „" + std::string(file) + "” nav atrasts (meklēts: " + tried +
           "); programma nav pilnīgi uzstādīta";
}

std::string otherBuildReason(ModuleName name, const std::string& path)
{
    return std::string(name.subject) + " „" + path + "” nav no šīs programmas versijas";
}

} // namespace kvikods
