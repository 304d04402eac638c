// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "atomic_write.h"

#include "fd_io.h"
#include "system_message.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <linux/magic.h>
#include <string>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>
#include <utility>
#include <variant>

namespace kvikods {

namespace {

constexpr int NAME_ATTEMPTS = 64;
constexpr int MAX_LINK_DEPTH = 128;
// A temporary name keeps at most this much of the target's name, so that it
// stays within the system's name length limit.
constexpr std::size_t TEMP_STEM_BYTES = 200;

FileWriteFailure failure(int error)
{
    return FileWriteFailure{WriteRefusal::none, error, systemMessage(error)};
}

FileWriteFailure refused(WriteRefusal why, int error)
{
    FileWriteFailure result = failure(error);
    result.refusal = why;
    return result;
}

FileWriteFailure exists() { return refused(WriteRefusal::alreadyExists, EEXIST); }

// No write bit for anyone: root could write it, but its owner has said not to.
bool hasNoWriteBit(const struct stat& info) { return (info.st_mode & 0222) == 0; }

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Where a chain of symlinks at `path` ends (a dangling link's target
// included), as the save dialog's user means it; `path` itself otherwise.
struct LinkEnd {
    std::string path;
    // A link in /proc (/dev/stdout leads through one) stands for an open file,
    // not a name: its text may be "pipe:[…]" or a deleted file's old name, so
    // only the kernel can follow it.
    bool throughOpenFile = false;
};

bool livesInProc(const std::string& path)
{
    struct statfs system {};
    return ::statfs(folderOf(path).c_str(), &system) == 0 && system.f_type == PROC_SUPER_MAGIC;
}

LinkEnd followLinks(std::string path)
{
    for (int depth = 0; depth < MAX_LINK_DEPTH; ++depth) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return {path, false};
        }
        if (livesInProc(path)) {
            return {path, true};
        }
        std::array<char, 4096> target{};
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size() - 1);
        if (length <= 0) {
            return {path, false};
        }
        std::string next(target.data(), static_cast<std::size_t>(length));
        if (next.front() != '/') {
            next = folderOf(path) + "/" + next;
        }
        path = std::move(next);
    }
    return {path, false};
}

// A fresh name beside `path` that nobody is likely to have taken.
std::string tempNameFor(const std::string& folder, const std::string& name)
{
    std::uint64_t random = 0;
    if (::getrandom(&random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random)) {
        random = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                 (static_cast<std::uint64_t>(::getpid()) << 32);
    }
    // Twelve hex digits, written by hand: printf's machinery would be most
    // of libc's pages a small code's run touches.
    constexpr char HEX_DIGITS[] = "0123456789abcdef";
    std::string suffix(13, '.');
    for (std::size_t i = 0; i < 12; ++i) {
        suffix[12 - i] = HEX_DIGITS[(random >> (4 * i)) & 0xFU];
    }
    return folder + "/." + name.substr(0, TEMP_STEM_BYTES) + suffix;
}

// How the new file is to be made: its permissions and whether it is synced.
struct NewFile {
    std::optional<mode_t> keptMode;
    Durability durability = Durability::synced;
};

// Writes and syncs the bytes with the permissions wanted; errno tells why not.
bool fill(int fd, std::string_view bytes, const NewFile& how)
{
    if (how.keptMode && ::fchmod(fd, *how.keptMode) != 0) {
        return false;
    }
    return writeAll(fd, bytes) && (how.durability == Durability::unsynced || ::fsync(fd) == 0);
}

// Closes `fd` and reports a failed close as a failure (some file systems only
// report a full disk there).
bool closeChecked(int fd)
{
    return ::close(fd) == 0 || errno == EINTR;
}

// Moves the named temporary file to `target`; the temporary is gone afterwards
// whatever happens.
std::optional<FileWriteFailure> moveIntoPlace(const std::string& temp, const std::string& target, ExistingFile existing)
{
    if (existing != ExistingFile::keep) {
        if (::rename(temp.c_str(), target.c_str()) == 0) {
            return std::nullopt;
        }
        const int error = errno;
        ::unlink(temp.c_str());
        return failure(error);
    }
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return std::nullopt;
    }
    int error = errno;
    if (error == EINVAL || error == ENOSYS || error == EOPNOTSUPP) {
        // No RENAME_NOREPLACE on this file system: link(2) never replaces either.
        error = ::link(temp.c_str(), target.c_str()) == 0 ? 0 : errno;
    }
    ::unlink(temp.c_str());
    if (error == 0) {
        return std::nullopt;
    }
    return error == EEXIST ? exists() : failure(error);
}

// Opens an unnamed file in the folder (O_TMPFILE), so that a kill part way
// leaves nothing behind. Absent with `unsupported` set: the folder's file
// system cannot do it, or there is no /proc to name the file through later.
std::optional<int> openUnnamed(const std::string& folder, bool& unsupported, int& error)
{
    unsupported = false;
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = errno;
        unsupported = error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
        return std::nullopt;
    }
    return fd;
}

// Gives the unnamed, whole file open as `fd` its name. Absent result with
// `unsupported` set: there is no /proc to name it through.
std::optional<FileWriteFailure> nameUnnamed(int fd, const std::string& folder, const std::string& target,
                                            ExistingFile existing, bool& unsupported)
{
    unsupported = false;
    // An open file is named straight from its descriptor (AT_EMPTY_PATH) where
    // the kernel lets us: as root, and for the file's own opener on recent
    // kernels. Elsewhere that fails as if the file were not there, and the
    // name goes through its /proc entry, which costs a lookup of this process's
    // /proc folder (a fifth of a small file's whole write).
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    auto linkTo = [&](const std::string& name) {
        if (::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
        if (errno != ENOENT && errno != EPERM) return errno;
        return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
    };

    std::optional<FileWriteFailure> result;
    if (existing == ExistingFile::keep) {
        const int error = linkTo(target);
        if (error == EEXIST) {
            result = exists();
        } else if (error != 0) {
            result = failure(error);
        }
    } else {
        int error = EEXIST;
        std::string temp;
        for (int attempt = 0; attempt < NAME_ATTEMPTS && error == EEXIST; ++attempt) {
            temp = tempNameFor(folder, nameOf(target));
            error = linkTo(temp);
        }
        result = error == 0 ? moveIntoPlace(temp, target, existing) : std::optional(failure(error));
    }
    if (result && result->error == ENOENT && ::access("/proc/self/fd", F_OK) != 0) {
        unsupported = true;
        result.reset();
    }
    return result;
}

// The usual way: an unnamed file in the folder, given a name only once it is
// whole. Absent result with `unsupported` set: the folder's file system
// cannot do it.
std::optional<FileWriteFailure> writeUnnamed(const std::string& folder, const std::string& target,
                                             std::string_view bytes, ExistingFile existing,
                                             const NewFile& how, bool& unsupported)
{
    int error = 0;
    const auto fd = openUnnamed(folder, unsupported, error);
    if (!fd) {
        return unsupported ? std::nullopt : std::optional(failure(error));
    }
    if (!fill(*fd, bytes, how)) {
        error = errno;
        ::close(*fd);
        return failure(error);
    }
    std::optional<FileWriteFailure> result = nameUnnamed(*fd, folder, target, existing, unsupported);
    if (!closeChecked(*fd) && !result && !unsupported) {
        result = failure(errno);
    }
    return result;
}

// Where O_TMPFILE is missing: a named temporary file made with O_EXCL, so that
// whatever someone else put at that name is never written through.
std::optional<FileWriteFailure> openNamed(const std::string& folder, const std::string& target, std::string& temp,
                                          int& fd)
{
    for (int attempt = 0; attempt < NAME_ATTEMPTS; ++attempt) {
        temp = tempNameFor(folder, nameOf(target));
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0) {
            return std::nullopt;
        }
        if (errno != EEXIST) {
            return failure(errno);
        }
    }
    return failure(EEXIST);
}

std::optional<FileWriteFailure> writeNamed(const std::string& folder, const std::string& target,
                                           std::string_view bytes, ExistingFile existing, const NewFile& how)
{
    std::string temp;
    int fd = -1;
    if (auto why = openNamed(folder, target, temp, fd)) {
        return why;
    }
    if (!fill(fd, bytes, how)) {
        const int error = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return failure(error);
    }
    if (!closeChecked(fd)) {
        const int error = errno;
        ::unlink(temp.c_str());
        return failure(error);
    }
    return moveIntoPlace(temp, target, existing);
}

// While it lives, a write to a pipe or FIFO whose reader has gone gives EPIPE
// on this thread instead of a SIGPIPE that ends the whole program (the window
// with its unsaved form above all).
class NoSigpipe {
public:
    NoSigpipe()
    {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        wasPending_ = ::sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
        blocked_ = ::pthread_sigmask(SIG_BLOCK, &pipe_, &previous_) == 0;
    }
    ~NoSigpipe()
    {
        if (!blocked_) {
            return;
        }
        if (!wasPending_) {
            // Take back the SIGPIPE our own write raised, so that it is not
            // delivered once unblocked.
            const timespec now{};
            while (::sigtimedwait(&pipe_, nullptr, &now) == SIGPIPE) {
            }
        }
        ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    NoSigpipe(const NoSigpipe&) = delete;
    NoSigpipe& operator=(const NoSigpipe&) = delete;

private:
    sigset_t pipe_{};
    sigset_t previous_{};
    bool wasPending_ = false;
    bool blocked_ = false;
};

// What stands at a name that is not a regular file, opened to be written
// into: a device, a FIFO, or standard output through /dev/stdout, as any
// tool's -o does. Such a thing cannot be replaced without destroying it, nor
// written atomically.
struct InPlace {
    int fd = -1;
    bool regular = false; // a regular file behind /dev/stdout: appended to
};

// Opens `path` to be written in place. Sets `regularAfterAll` and opens
// nothing when a named path turns out to hold a regular file by the time it
// is opened.
std::variant<InPlace, FileWriteFailure> openInPlace(const std::string& path, const LinkEnd& end, FifoReader fifo,
                                                    bool& regularAfterAll)
{
    regularAfterAll = false;
    // Opened without blocking: a FIFO nobody reads fails with ENXIO instead.
    const int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(path.c_str(), flags | O_NONBLOCK);
    if (fd < 0 && errno == ENXIO && fifo == FifoReader::waitForIt) {
        fd = ::open(path.c_str(), flags);
    }
    if (fd < 0) {
        return failure(errno);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return failure(error);
    }
    const bool regular = S_ISREG(info.st_mode);
    if (regular && !end.throughOpenFile) {
        ::close(fd);
        regularAfterAll = true;
        return InPlace{};
    }
    if (regular && hasNoWriteBit(info)) {
        ::close(fd);
        return refused(WriteRefusal::readOnly, EACCES);
    }
    // A regular file behind /dev/stdout gets what `-o -` would give it: the
    // bytes after what it holds, nothing cut away.
    if (::fcntl(fd, F_SETFL, regular ? O_APPEND : 0) != 0) {
        const int error = errno;
        ::close(fd);
        return failure(error);
    }
    return InPlace{fd, regular};
}

// False with errno set when the reader has gone or the write failed.
bool writeInPlace(const InPlace& place, std::string_view bytes)
{
    int error = 0;
    {
        const NoSigpipe readerMayLeave;
        if (writeAll(place.fd, bytes)) {
            return true;
        }
        error = errno;
    }
    errno = error; // taking back the SIGPIPE sets errno of its own
    return false;
}

// Syncs a regular file behind /dev/stdout if asked, and closes.
std::optional<FileWriteFailure> closeInPlace(const InPlace& place, Durability durability)
{
    if (place.regular && durability == Durability::synced && ::fsync(place.fd) != 0) {
        const int error = errno;
        ::close(place.fd);
        return failure(error);
    }
    if (!closeChecked(place.fd)) {
        return failure(errno);
    }
    return std::nullopt;
}

// Where a write to `path` goes, by the rules of ExistingFile: a regular file
// to be made or replaced at `target`, or something written into in place
// (opened already).
struct Destination {
    std::string target;
    NewFile how;
    std::optional<InPlace> inPlace;
};

std::variant<Destination, FileWriteFailure> destinationOf(const std::string& path, ExistingFile existing,
                                                          Durability durability, FifoReader fifo)
{
    if (path.empty()) {
        return failure(ENOENT);
    }
    LinkEnd end{path, false};
    if (existing == ExistingFile::replaceLinkTarget) {
        end = followLinks(path);
    }
    bool regularAfterAll = false;
    if (end.throughOpenFile) {
        auto opened = openInPlace(path, end, fifo, regularAfterAll);
        if (auto* why = std::get_if<FileWriteFailure>(&opened)) {
            return std::move(*why);
        }
        return Destination{path, {}, std::get<InPlace>(opened)};
    }
    const std::string& target = end.path;
    struct stat info {};
    const bool present = ::lstat(target.c_str(), &info) == 0;
    if (present && existing == ExistingFile::keep) {
        return exists();
    }
    // A device, FIFO or socket: not ours to replace.
    const bool deviceOrFifo = present && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode) && !S_ISLNK(info.st_mode);
    if (deviceOrFifo && existing == ExistingFile::replace) {
        return refused(WriteRefusal::notAFile, EEXIST);
    }
    if (deviceOrFifo) {
        auto opened = openInPlace(target, end, fifo, regularAfterAll);
        if (auto* why = std::get_if<FileWriteFailure>(&opened)) {
            return std::move(*why);
        }
        if (!regularAfterAll) {
            return Destination{target, {}, std::get<InPlace>(opened)};
        }
        if (::lstat(target.c_str(), &info) != 0) {
            return failure(errno);
        }
    }
    if (present && S_ISLNK(info.st_mode) && existing == ExistingFile::replaceLinkTarget) {
        return failure(ELOOP); // the chain is longer than any real one
    }
    // A replaced file keeps its permissions, as an edited file would.
    NewFile how{std::nullopt, durability};
    if (present && S_ISREG(info.st_mode)) {
        if (hasNoWriteBit(info)) {
            return refused(WriteRefusal::readOnly, EACCES);
        }
        if (existing == ExistingFile::replaceLinkTarget &&
            ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
            return failure(errno);
        }
        how.keptMode = info.st_mode & 07777;
    }
    return Destination{target, how, std::nullopt};
}

} // namespace

std::optional<FileWriteFailure> atomicWriteFile(const std::string& path, std::string_view bytes, ExistingFile existing,
                                                Durability durability, FifoReader fifo)
{
    auto resolved = destinationOf(path, existing, durability, fifo);
    if (auto* why = std::get_if<FileWriteFailure>(&resolved)) {
        return std::move(*why);
    }
    const Destination& destination = std::get<Destination>(resolved);
    if (destination.inPlace) {
        if (!writeInPlace(*destination.inPlace, bytes)) {
            const int error = errno;
            ::close(destination.inPlace->fd);
            return failure(error);
        }
        return closeInPlace(*destination.inPlace, durability);
    }
    const std::string folder = folderOf(destination.target);
    bool unsupported = false;
    std::optional<FileWriteFailure> result =
        writeUnnamed(folder, destination.target, bytes, existing, destination.how, unsupported);
    if (unsupported) {
        result = writeNamed(folder, destination.target, bytes, existing, destination.how);
    }
    return result;
}

// --- the same, written piece by piece ----------------------------------------

std::variant<AtomicFileStream, FileWriteFailure> AtomicFileStream::open(const std::string& path, ExistingFile existing,
                                                                        Durability durability, FifoReader fifo)
{
    auto resolved = destinationOf(path, existing, durability, fifo);
    if (auto* why = std::get_if<FileWriteFailure>(&resolved)) {
        return std::move(*why);
    }
    Destination& destination = std::get<Destination>(resolved);
    AtomicFileStream stream;
    stream.existing_ = existing;
    stream.durability_ = durability;
    stream.target_ = std::move(destination.target);
    if (destination.inPlace) {
        stream.fd_ = destination.inPlace->fd;
        stream.inPlace_ = true;
        stream.regularInPlace_ = destination.inPlace->regular;
        return stream;
    }
    const std::string folder = folderOf(stream.target_);
    bool unsupported = false;
    int error = 0;
    // The unnamed file is named through /proc at the end; without /proc it
    // could never be, so the named fallback is taken from the start.
    if (::access("/proc/self/fd", F_OK) == 0) {
        if (const auto fd = openUnnamed(folder, unsupported, error)) {
            stream.fd_ = *fd;
        } else if (!unsupported) {
            return failure(error);
        }
    }
    if (stream.fd_ < 0) {
        if (auto why = openNamed(folder, stream.target_, stream.temp_, stream.fd_)) {
            return std::move(*why);
        }
    }
    if (destination.how.keptMode && ::fchmod(stream.fd_, *destination.how.keptMode) != 0) {
        return failure(errno); // the stream's destructor drops the new file
    }
    return stream;
}

AtomicFileStream::AtomicFileStream(AtomicFileStream&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), inPlace_(other.inPlace_), regularInPlace_(other.regularInPlace_),
      target_(std::move(other.target_)), temp_(std::exchange(other.temp_, {})), existing_(other.existing_),
      durability_(other.durability_), failed_(std::move(other.failed_))
{
}

AtomicFileStream::~AtomicFileStream() { discard(); }

void AtomicFileStream::discard()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
}

bool AtomicFileStream::write(std::string_view bytes)
{
    if (failed_ || fd_ < 0) {
        return false;
    }
    const bool written = inPlace_ ? writeInPlace(InPlace{fd_, regularInPlace_}, bytes) : writeAll(fd_, bytes);
    if (!written) {
        failed_ = failure(errno);
    }
    return written;
}

std::optional<FileWriteFailure> AtomicFileStream::commit()
{
    if (fd_ < 0) {
        return failed_ ? failed_ : std::optional(failure(EBADF));
    }
    if (failed_) {
        discard();
        return failed_;
    }
    const int fd = std::exchange(fd_, -1);
    if (inPlace_) {
        return closeInPlace(InPlace{fd, regularInPlace_}, durability_);
    }
    if (durability_ == Durability::synced && ::fsync(fd) != 0) {
        const int error = errno;
        fd_ = fd;
        discard();
        return failure(error);
    }
    const std::string folder = folderOf(target_);
    if (temp_.empty()) {
        bool unsupported = false;
        std::optional<FileWriteFailure> result = nameUnnamed(fd, folder, target_, existing_, unsupported);
        if (unsupported && !result) {
            result = failure(ENOENT); // /proc went away while the file was being written
        }
        if (!closeChecked(fd) && !result) {
            result = failure(errno);
        }
        return result;
    }
    if (!closeChecked(fd)) {
        const int error = errno;
        discard();
        return failure(error);
    }
    return moveIntoPlace(std::exchange(temp_, {}), target_, existing_);
}

} // namespace kvikods
