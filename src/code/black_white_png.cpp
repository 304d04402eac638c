// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "black_white_png.h"

#include "png_file.h"
#include "row_deflate.h"

#include <new>

namespace kvikods {

std::optional<std::string> writeBlackWhitePng(const PngRows& rows)
{
    if (rows.pixels != PngPixels::blackWhite) {
        return std::nullopt;
    }
    const std::optional<std::size_t> rowBytes = pngRowBytes(rows);
    if (!rowBytes) {
        return std::nullopt;
    }
    try {
        const std::optional<std::string> packed = zlibBlackWhiteRows(rows, *rowBytes);
        return packed ? pngFile(rows, *packed) : std::nullopt;
    } catch (const std::bad_alloc&) {
        // Out of memory for a huge picture is an ordinary failure here.
        return std::nullopt;
    }
}

} // namespace kvikods
