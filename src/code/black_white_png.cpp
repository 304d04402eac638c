// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "black_white_png.h"

#include "png_file.h"
#include "row_deflate.h"

namespace kvikods {

// Refuses every pixel layout but black and white, then has pngFileOf() build the file, with
// zlibBlackWhiteRows passed in for the image data.
std::optional<std::string> writeBlackWhitePng(const PngRows& rows)
{
    if (rows.pixels != PngPixels::blackWhite) {
        return std::nullopt;
    }
    return pngFileOf(rows, zlibBlackWhiteRows);
}

} // namespace kvikods
