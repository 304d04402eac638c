// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fd_io.h"

#include <cerrno>
#include <unistd.h>

namespace kvikods {

// Carries partial or interrupted transfers through to their end. The full read is built on the
// single retried read, while the write loop handles EINTR itself.
bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // After a short write only the unsent tail remains: 10 bytes with 4 taken leave 6 for the
        // next call.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

ssize_t readSome(int fd, char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(fd, buffer, size);
        if (got >= 0 || errno != EINTR) return got;
    }
}

ssize_t readFull(int fd, char* buffer, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = readSome(fd, buffer + done, size - done);
        // The bytes read so far are in the buffer, but their count is lost.
        if (got < 0) return -1;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

} // namespace kvikods
