#pragma once
// The whole content of an image file or stream, read under a size cap. A named
// path is opened only when it is a regular file, so a FIFO or a device never
// blocks a read; a stream (standard input) may be a pipe.

#include "read_failure.h"

#include <QByteArray>
#include <string>
#include <variant>

namespace kvikods {

// A 64-megapixel image stored with four bytes a pixel and no compression
// still fits.
inline constexpr qint64 MAX_IMAGE_FILE_BYTES = 256LL * 1024 * 1024;

// `nativePath` is the file system's own bytes: names that are not UTF-8 open too.
std::variant<QByteArray, ReadFailure> readImageFile(const std::string& nativePath);
// Reads `fd` to its end; the descriptor stays open.
std::variant<QByteArray, ReadFailure> readImageStream(int fd);

} // namespace kvikods
