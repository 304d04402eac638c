// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "image_bytes.h"

#include "files/fd_io.h"
#include "files/system_message.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvikods {

namespace {

inline constexpr const char* NOT_A_FILE = "tas nav parasts fails";
inline constexpr const char* FILE_TOO_BIG = "fails ir lielāks par 256 MiB";
inline constexpr const char* A_FOLDER = "tā ir mape, ne fails";

ReadFailure cannotOpen(std::string message) { return {ReadFailure::Kind::cannotOpen, std::move(message)}; }
ReadFailure systemFailure(int error) { return {ReadFailure::Kind::cannotOpen, systemMessage(error), error}; }
// A folder opens for reading; the words for EISDIR speak of writing over one.
ReadFailure folderFailure() { return {ReadFailure::Kind::cannotOpen, A_FOLDER, EISDIR}; }

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Reads until the end, in steps, so that a stream that claims nothing about
// its size can still not make us hold more than the cap.
std::variant<std::string, ReadFailure> readCapped(int fd, std::int64_t sizeHint)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(std::clamp<std::int64_t>(sizeHint, 0, MAX_IMAGE_FILE_BYTES)) + 1);
    if (!readAll(fd, bytes, static_cast<std::size_t>(MAX_IMAGE_FILE_BYTES) + 1)) return systemFailure(errno);
    if (bytes.size() > static_cast<std::size_t>(MAX_IMAGE_FILE_BYTES)) return cannotOpen(FILE_TOO_BIG);
    return bytes;
}

} // namespace

std::variant<std::string, ReadFailure> readImageFile(const std::string& nativePath)
{
    // Non-blocking, so that opening a FIFO with no writer returns at once;
    // the check below then refuses it.
    Descriptor file(::open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) return systemFailure(errno);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return systemFailure(errno);
    if (S_ISDIR(status.st_mode)) return folderFailure();
    if (!S_ISREG(status.st_mode)) return cannotOpen(NOT_A_FILE);
    if (status.st_size > MAX_IMAGE_FILE_BYTES) return cannotOpen(FILE_TOO_BIG);
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return systemFailure(errno);
    return readCapped(file.get(), status.st_size);
}

std::variant<std::string, ReadFailure> readImageStream(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0) return systemFailure(errno);
    if (S_ISDIR(status.st_mode)) return folderFailure();
    return readCapped(fd, S_ISREG(status.st_mode) ? status.st_size : 0);
}

} // namespace kvikods
