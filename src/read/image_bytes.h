// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The whole content of an image file or stream, read under a size cap. A named
// path is opened only when it is a regular file, so a FIFO or a device never
// blocks a read; a stream (standard input) may be a pipe. Qt-free.

#include "image_limits.h"
#include "read_failure.h"

#include <string>
#include <variant>

namespace kvikods {

// `nativePath` is the file system's own bytes: names that are not UTF-8 open too.
std::variant<std::string, ReadFailure> readImageFile(const std::string& nativePath);
// Reads `fd` to its end; the descriptor stays open.
std::variant<std::string, ReadFailure> readImageStream(int fd);

} // namespace kvikods
