// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The parts of a PNG file around its compressed image data, shared by the
// writers of both layouts.

#include "png_rows.h"

#include <cstddef>
#include <optional>
#include <string>

namespace kvikods {

// Deflates the filtered image data of `rows`, whose rows are `rowBytes`
// bytes each; absent if a row is missing.
using ImageDataDeflate = std::optional<std::string> (*)(const PngRows& rows, std::size_t rowBytes);

// The whole file: signature, IHDR, pHYs at 72 dpi, one IDAT of what `deflate`
// makes and IEND. Absent for an empty picture, one without rows, image data
// past what we ever deflate, a missing row or when memory runs out.
std::optional<std::string> pngFileOf(const PngRows& rows, ImageDataDeflate deflate);

} // namespace kvikods
