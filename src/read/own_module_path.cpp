// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "own_module_path.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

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

} // namespace

std::vector<std::string> ownModuleCandidates(std::string_view fromProgramFolder, std::string_view file)
{
    const std::string folder = programFolder();
    if (folder.empty() || folder.front() != '/') return {};
    return {folder + "/" + std::string(fromProgramFolder), folder + "/" + std::string(file)};
}

bool isRegularFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace kvikods
