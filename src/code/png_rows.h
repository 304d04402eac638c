// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture as a PNG writer takes it: its size, its pixel layout and its rows.

#include <cstdint>
#include <functional>

namespace kvikods {

// 72 dots per inch in dots per metre, as QImage and PNG's pHYs want it.
inline constexpr int DOTS_PER_METRE_72_DPI = 2835;

enum class PngPixels {
    blackWhite, // 1 bit per pixel, MSB first, 1 = white, 0 = black
    grey,       // 1 byte per pixel, 0 = black, 255 = white
};

// How hard deflate searches a black-and-white picture: `smallest` is the
// window's and a single file's; `fastest` is for batches of many small codes,
// with a quicker parse (a version-40 code takes 0.5 ms instead of 0.7, for a
// file 0.3 % larger; a small code's time hardly changes).
enum class PngEffort { smallest, fastest };

struct PngRows {
    int width = 0;  // pixels, at least 1
    int height = 0; // rows, at least 1
    PngPixels pixels = PngPixels::blackWhite;
    // Row y (0 <= y < height), packed as `pixels` says; bits past the width
    // are ignored. Handing out the same row again is cheap.
    std::function<const std::uint8_t*(int y)> row;
    PngEffort effort = PngEffort::smallest;
};

} // namespace kvikods
