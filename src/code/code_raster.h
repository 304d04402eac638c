// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The code's picture as rows of 1-bit pixels, drawn straight from the module
// matrix: the one raster behind the window's image and the PNG files.

#include "compose/code_geometry.h"
#include "module_matrix.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace kvikods {

// Rows are packed MSB first, 1 = white and 0 = black (the layout of a 1-bit
// grey PNG and of QImage::Format_Mono with the table {black, white}); the bits
// past the width are white. All pixel rows of one module row are the same
// row, so row(y) hands out one shared row for each.
class CodeRaster {
public:
    int side() const { return side_; }                     // pixels; the picture is square
    std::size_t rowBytes() const { return rowBytes_; }
    const std::uint8_t* row(int y) const;                  // 0 <= y < side()

private:
    friend std::optional<CodeRaster> codeRaster(const ModuleMatrix&, int, int);
    int side_ = 0;
    int modulePixels_ = 1;
    int quietRows_ = 0; // pixel rows of quiet zone above the symbol
    int symbolRows_ = 0;
    std::size_t rowBytes_ = 0;
    std::vector<std::uint8_t> white_;
    std::vector<std::uint8_t> symbol_; // one row per module row, rowBytes_ apart
};

// Largest side drawn, in pixels: a version-40 code at 12 px is 2220.
inline constexpr int MAX_RASTER_SIDE = 1 << 16;

// An N x N module matrix at `modulePixels` per module with `quietZoneModules`
// of white on each side. Absent for an empty matrix, a module size below 1,
// a negative quiet zone or a side above MAX_RASTER_SIDE.
std::optional<CodeRaster> codeRaster(const ModuleMatrix& matrix, int modulePixels = MODULE_PIXELS,
                                     int quietZoneModules = QUIET_ZONE_MODULES);

} // namespace kvikods
