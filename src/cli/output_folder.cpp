/*
 * Puts files into a folder so that a name there appears only once its content is complete. The
 * folder is held by an open descriptor, and files are created, renamed and removed relative to it,
 * even if its path comes to mean something else. write() fills a temporary file and commit() then
 * gives it the final name; a failure on the way removes the temporary file. Temporary names carry
 * the process id, by which removeLeftovers() recognises what ended runs left behind.
 */
#include "output_folder.h"

#include "system_message.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvikods::cli {

namespace {

// temporaryName() builds names from these two and temporaryOwner() takes them apart. After a
// change here, leftovers under the old pattern are no longer recognised.
constexpr std::string_view TEMP_PREFIX = ".kvikods-cli-";
constexpr std::string_view TEMP_SUFFIX = ".tmp";

std::string temporaryName()
{
    // Atomic, so that threads writing at the same time get different names. Process 4321 makes
    // ".kvikods-cli-4321-0.tmp", then ".kvikods-cli-4321-1.tmp".
    static std::atomic<unsigned long> counter{0};
    return std::string(TEMP_PREFIX) + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
           std::string(TEMP_SUFFIX);
}

// The pid inside a temporary name, when the name is one of ours.
std::optional<pid_t> temporaryOwner(std::string_view name)
{
    // The length test demands at least one character between prefix and suffix, and keeps the
    // subtraction below from wrapping round.
    if (name.size() <= TEMP_PREFIX.size() + TEMP_SUFFIX.size() || !name.starts_with(TEMP_PREFIX) ||
        !name.ends_with(TEMP_SUFFIX)) {
        return std::nullopt;
    }
    // ".kvikods-cli-4321-7.tmp" leaves "4321-7", with the dash at 4.
    std::string_view middle = name.substr(TEMP_PREFIX.size(), name.size() - TEMP_PREFIX.size() - TEMP_SUFFIX.size());
    const auto dash = middle.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    pid_t pid = 0;
    auto [end, ec] = std::from_chars(middle.data(), middle.data() + dash, pid);
    // The number must end exactly at the dash, so "43x1-7" is refused. Zero and negative values
    // are refused because kill() takes them as process groups, not as one process.
    if (ec != std::errc{} || end != middle.data() + dash || pid <= 0) return std::nullopt;
    unsigned long serial = 0;
    auto [end2, ec2] = std::from_chars(middle.data() + dash + 1, middle.data() + middle.size(), serial);
    if (ec2 != std::errc{} || end2 != middle.data() + middle.size()) return std::nullopt;
    return pid;
}

// write() may take only part of the bytes, so the rest is offered again until none is left. An
// interrupted call is repeated. On false, errno still holds the reason for the caller.
bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// mkdir -p, each step relative to the last so that nothing is looked up twice.
int makeFolders(const std::string& path)
{
    // "out/a/b" is made as "out", "out/a" and "out/a/b". The search starts at 1 so that the
    // leading slash of an absolute path is not a step of its own.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        // A name that exists passes even when it is not a folder; opening with O_DIRECTORY then
        // refuses it.
        if (!prefix.empty() && ::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return errno;
        if (slash == std::string::npos) return 0;
    }
}

} // namespace

bool isTemporaryName(std::string_view name) { return temporaryOwner(name).has_value(); }

std::variant<OutputFolder, std::string> OutputFolder::open(const std::string& path, bool create)
{
    const std::string shown = "mapi „" + path + "”";
    if (create) {
        if (const int error = makeFolders(path)) return shown + " nevar izveidot: " + systemMessage(error);
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return shown + " nevar atvērt: " + systemMessage(errno);
    // From here the object owns the descriptor, so the early return below closes it too.
    OutputFolder folder(fd, path);

    // A read-only folder is found here, before any code is made.
    const std::string probe = temporaryName();
    const int probeFd = ::openat(fd, probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (probeFd < 0) return "mapē „" + path + "” nevar rakstīt: " + systemMessage(errno);
    ::close(probeFd);
    ::unlinkat(fd, probe.c_str(), 0);
    return folder;
}

// Neither creates the folder nor tries writing to it, and gives the bare errno, leaving the
// wording to the caller.
std::variant<OutputFolder, int> OutputFolder::openExisting(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    return OutputFolder(fd, path);
}

OutputFolder::OutputFolder(OutputFolder&& other) noexcept : fd_(other.fd_), path_(std::move(other.path_))
{
    // Without this both objects would close the same number, and the second close could hit a file
    // opened in between.
    other.fd_ = -1;
}

OutputFolder::~OutputFolder()
{
    if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> OutputFolder::write(std::string_view name, std::string_view bytes, bool replace) const
{
    const std::string temporary = temporaryName();
    // O_EXCL with O_NOFOLLOW: a name planted in the folder is never opened.
    const int fd = ::openat(fd_, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return systemMessage(errno);
    const bool written = writeAll(fd, bytes);
    // Saved at once, since close() and unlinkat() may overwrite errno.
    const int writeError = errno;
    // close() is where some file systems report a full disk.
    const bool closed = ::close(fd) == 0;
    const int closeError = errno;
    if (!written || !closed) {
        ::unlinkat(fd_, temporary.c_str(), 0);
        // When both steps failed, the write error is told, as it came first.
        return systemMessage(!written ? writeError : closeError);
    }
    return commit(temporary, name, replace);
}

// Both names lie in the same folder, so the move is a change of name and copies no data. Without
// `replace`, a taken name is an error: the file there stays as it was and the temporary one is
// removed.
std::optional<std::string> OutputFolder::commit(const std::string& temporary, std::string_view name,
                                                bool replace) const
{
    const std::string target(name);
    int result = 0;
    if (replace) {
        // rename(2) replaces a symlink at the target, never what it points to.
        result = ::renameat(fd_, temporary.c_str(), fd_, target.c_str());
    } else {
        result = ::renameat2(fd_, temporary.c_str(), fd_, target.c_str(), RENAME_NOREPLACE);
        if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A file system without RENAME_NOREPLACE: link(2) refuses an existing name too.
            result = ::linkat(fd_, temporary.c_str(), fd_, target.c_str(), 0);
            // After link(2) the file has both names, so the temporary one still has to go.
            if (result == 0) ::unlinkat(fd_, temporary.c_str(), 0);
        }
    }
    if (result != 0) {
        // Read before the clean-up, which may set errno itself.
        const int error = errno;
        ::unlinkat(fd_, temporary.c_str(), 0);
        return systemMessage(error);
    }
    return std::nullopt;
}

// Clearing up is a courtesy: whatever fails is passed over in silence. A file whose process id now
// belongs to another running process stays too, until a later call finds that id free.
void OutputFolder::removeLeftovers() const
{
    // closedir() closes the descriptor it was given, so the scan gets a duplicate and fd_ stays
    // open for writing.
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
        // The entry itself is examined, not what a symlink points to, so a symlink or folder with
        // a matching name is left alone.
        if (::fstatat(fd_, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
        ::unlinkat(fd_, entry->d_name, 0);
    }
    ::closedir(dir);
}

} // namespace kvikods::cli
