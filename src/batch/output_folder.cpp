// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output_folder.h"

#include "files/system_message.h"

#include "files/atomic_write.h"
#include "files/write_refusals.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvikods::batch {

namespace {

constexpr std::string_view TEMP_PREFIX = ".kvikods-cli-";
constexpr std::string_view TEMP_SUFFIX = ".tmp";

std::string temporaryName()
{
    static std::atomic<unsigned long> counter{0};
    return std::string(TEMP_PREFIX) + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
           std::string(TEMP_SUFFIX);
}

// The pid inside a temporary name, when the name is one of ours.
std::optional<pid_t> temporaryOwner(std::string_view name)
{
    if (name.size() <= TEMP_PREFIX.size() + TEMP_SUFFIX.size() || !name.starts_with(TEMP_PREFIX) ||
        !name.ends_with(TEMP_SUFFIX)) {
        return std::nullopt;
    }
    std::string_view middle = name.substr(TEMP_PREFIX.size(), name.size() - TEMP_PREFIX.size() - TEMP_SUFFIX.size());
    const auto dash = middle.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    pid_t pid = 0;
    auto [end, ec] = std::from_chars(middle.data(), middle.data() + dash, pid);
    if (ec != std::errc{} || end != middle.data() + dash || pid <= 0) return std::nullopt;
    unsigned long serial = 0;
    auto [end2, ec2] = std::from_chars(middle.data() + dash + 1, middle.data() + middle.size(), serial);
    if (ec2 != std::errc{} || end2 != middle.data() + middle.size()) return std::nullopt;
    return pid;
}

// mkdir -p, each step relative to the last so that nothing is looked up twice.
int makeFolders(const std::string& path)
{
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        if (!prefix.empty() && ::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return errno;
        if (slash == std::string::npos) return 0;
    }
}

bool fillsTheFolder(int error) { return error == ENOSPC || error == EDQUOT || error == EROFS; }

FolderWriteFailure failed(std::string what, int error)
{
    return FolderWriteFailure{std::move(what) + systemMessage(error), fillsTheFolder(error), error == EEXIST};
}

} // namespace

bool isTemporaryName(std::string_view name) { return temporaryOwner(name).has_value(); }

std::variant<OutputFolder, FolderWriteFailure> OutputFolder::open(const std::string& path, bool create)
{
    const std::string shown = "mapi „" + path + "”";
    if (create) {
        if (const int error = makeFolders(path)) return failed(shown + " nevar izveidot: ", error);
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return failed(shown + " nevar atvērt: ", errno);
    OutputFolder folder(fd, path);

    // A read-only folder is found here, before any code is made.
    const std::string probe = temporaryName();
    const int probeFd = ::openat(fd, probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (probeFd < 0) return failed("mapē „" + path + "” nevar rakstīt: ", errno);
    ::close(probeFd);
    ::unlinkat(fd, probe.c_str(), 0);
    return folder;
}

OutputFolder::OutputFolder(OutputFolder&& other) noexcept : fd_(other.fd_), path_(std::move(other.path_))
{
    other.fd_ = -1;
}

OutputFolder::~OutputFolder()
{
    if (fd_ >= 0) ::close(fd_);
}

std::optional<FolderWriteFailure> OutputFolder::write(std::string_view name, std::string_view bytes, bool replace) const
{
    // Names come from outside input; one that could leave the folder never gets here.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos) {
        return FolderWriteFailure{systemMessage(EINVAL)};
    }
    // The app's writer: an unnamed file in the folder, linked in under the name
    // (refused if anything stands there) or renamed over it with `replace`; a
    // symlink at the name is never followed. No fsync per file.
    const auto failure = atomicWriteFile(path_ + "/" + std::string(name), bytes,
                                         replace ? ExistingFile::replace : ExistingFile::keep, Durability::unsynced);
    if (!failure) return std::nullopt;
    switch (failure->refusal) {
    case WriteRefusal::readOnly: return FolderWriteFailure{READ_ONLY_FILE_REASON};
    case WriteRefusal::notAFile: return FolderWriteFailure{NOT_A_FILE_REASON};
    case WriteRefusal::alreadyExists:
    case WriteRefusal::none: break;
    }
    return failed("", failure->error);
}

void OutputFolder::removeLeftovers() const
{
    const int scanFd = ::dup(fd_);
    if (scanFd < 0) return;
    DIR* dir = ::fdopendir(scanFd);
    if (dir == nullptr) {
        ::close(scanFd);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        const auto owner = temporaryOwner(name);
        if (!owner) continue;
        // Only a file of a run that is no longer there; never a live run's.
        if (::kill(*owner, 0) == 0 || errno != ESRCH) continue;
        struct stat info {};
        if (::fstatat(fd_, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
        ::unlinkat(fd_, entry->d_name, 0);
    }
    ::closedir(dir);
}

} // namespace kvikods::batch
