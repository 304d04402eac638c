// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whole transfers on a file descriptor: read(2) and write(2) may take part of
// the bytes or be interrupted by a signal, and every caller must go on where
// it stopped.

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <sys/types.h>

namespace kvikods {

// Writes all of `bytes`, retrying after EINTR and short writes. False with
// errno set on any other failure.
bool writeAll(int fd, std::string_view bytes);

// One read(2), retried after EINTR: the count read, 0 at the end, or -1 with
// errno set.
ssize_t readSome(int fd, char* buffer, std::size_t size);

// Reads until `size` bytes are in `buffer` or the end comes, retrying after
// EINTR and short reads: the count read, or -1 with errno set.
ssize_t readFull(int fd, char* buffer, std::size_t size);

// Appends what `fd` gives to `bytes` (a std::string, std::vector<char> or
// QByteArray) until the end, or until `bytes` holds `maxBytes`. It grows a
// step at a time, so a stream that claims nothing about its size still
// cannot make us hold more; pass the cap plus one to tell "more" from "all".
// False with errno set on a failed read; what was read stays.
template <typename Bytes>
bool readAll(int fd, Bytes& bytes, std::size_t maxBytes)
{
    using Size = decltype(bytes.size());
    constexpr std::size_t STEP = std::size_t{1} << 16;
    for (;;) {
        const auto at = static_cast<std::size_t>(bytes.size());
        if (at >= maxBytes) return true;
        const std::size_t want = std::min(maxBytes - at, STEP);
        bytes.resize(static_cast<Size>(at + want));
        const ssize_t got = readSome(fd, bytes.data() + at, want);
        bytes.resize(static_cast<Size>(at + static_cast<std::size_t>(std::max<ssize_t>(got, 0))));
        if (got <= 0) return got == 0;
    }
}

} // namespace kvikods
