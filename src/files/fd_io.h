#pragma once
// Whole transfers on a file descriptor: write(2) may take part of the bytes
// or be interrupted by a signal, and every caller must go on where it stopped.

#include <cstddef>
#include <string_view>

namespace kvikods {

// Writes all of `bytes`, retrying after EINTR and short writes. False with
// errno set on any other failure.
bool writeAll(int fd, std::string_view bytes);

} // namespace kvikods
