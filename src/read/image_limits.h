// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How much of an image from outside we are willing to hold. Qt-free.

#include <cstdint>

namespace kvikods {

// 64 megapixels: a 48-megapixel phone photo still opens.
inline constexpr std::int64_t MAX_IMAGE_PIXELS = 64LL * 1000 * 1000;
// A 64-megapixel image stored with four bytes a pixel and no compression
// still fits.
inline constexpr std::int64_t MAX_IMAGE_FILE_BYTES = 256LL * 1024 * 1024;

} // namespace kvikods
