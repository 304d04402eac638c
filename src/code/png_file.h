// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The parts of a PNG file around its compressed image data, shared by the
// writers of both layouts.

#include "png_rows.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kvikods {

// The bytes of one row of `rows` without its filter byte; absent for an
// empty picture, one without rows, or image data past what we ever deflate.
std::optional<std::size_t> pngRowBytes(const PngRows& rows);

// Signature, IHDR, pHYs at 72 dpi, one IDAT of `zlibData` and IEND; absent
// if the data is too long for a chunk.
std::optional<std::string> pngFile(const PngRows& rows, std::string_view zlibData);

} // namespace kvikods
