// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "code_raster.h"

#include <algorithm>

namespace kvikods {

namespace {

// Turns a module matrix into packed pixel rows. codeRaster() checks the sizes, fills one white row
// and one row per module row, and blackens the dark runs in the latter. CodeRaster::row() then
// maps a pixel row to one of these stored rows, so that no row is drawn twice.
constexpr std::uint8_t WHITE_BYTE = 0xFF;

// Sets pixels [first, first + count) of a packed row to black (0), a byte at
// a time: runs are short (a module is 12 pixels), so masks beat a bit loop.
void blacken(std::uint8_t* row, std::size_t first, std::size_t count)
{
    // With no pixels, end - 1 would fall before `first`, or wrap around at 0.
    if (count == 0) {
        return;
    }
    // For first 12 and count 12: bytes 1 and 2, head mask 0x0F, tail mask 0xFF.
    const std::size_t end = first + count; // one past the last pixel
    std::size_t byte = first >> 3;
    const std::size_t lastByte = (end - 1) >> 3;
    const auto headMask = static_cast<std::uint8_t>(0xFFU >> (first & 7));           // bits from `first` on
    const auto tailMask = static_cast<std::uint8_t>(0xFFU << (7 - ((end - 1) & 7))); // bits up to `end - 1`
    // A run inside one byte needs both masks together; either alone would blacken its neighbours.
    if (byte == lastByte) {
        row[byte] &= static_cast<std::uint8_t>(~(headMask & tailMask));
        return;
    }
    row[byte] &= static_cast<std::uint8_t>(~headMask);
    for (++byte; byte < lastByte; ++byte) {
        row[byte] = 0;
    }
    row[lastByte] &= static_cast<std::uint8_t>(~tailMask);
}

} // namespace

const std::uint8_t* CodeRaster::row(int y) const
{
    const int inSymbol = y - quietRows_;
    if (inSymbol < 0 || inSymbol >= symbolRows_) {
        return white_.data();
    }
    // At 12 px and 48 quiet rows, y = 60 gives 12 / 12, the second module row.
    return symbol_.data() + static_cast<std::size_t>(inSymbol / modulePixels_) * rowBytes_;
}

std::optional<CodeRaster> codeRaster(const ModuleMatrix& matrix, int modulePixels, int quietZoneModules)
{
    if (matrix.empty() || modulePixels < 1 || quietZoneModules < 0 || matrix.size() > MAX_RASTER_SIDE) {
        return std::nullopt;
    }
    const auto modules = static_cast<long long>(matrix.size());
    // In long long, so that large arguments reach the limit check instead of overflowing int.
    const long long side = (modules + 2LL * quietZoneModules) * modulePixels;
    if (side > MAX_RASTER_SIDE) {
        return std::nullopt;
    }

    CodeRaster raster;
    raster.side_ = static_cast<int>(side);
    raster.modulePixels_ = modulePixels;
    raster.quietRows_ = quietZoneModules * modulePixels;
    raster.symbolRows_ = static_cast<int>(modules) * modulePixels;
    // Rounded up to whole bytes: 348 pixels take 44, and the 4 bits left over stay white.
    raster.rowBytes_ = (static_cast<std::size_t>(side) + 7) / 8;
    raster.white_.assign(raster.rowBytes_, WHITE_BYTE);
    raster.symbol_.assign(raster.rowBytes_ * static_cast<std::size_t>(matrix.size()), WHITE_BYTE);

    const auto px = static_cast<std::size_t>(modulePixels);
    const std::size_t left = static_cast<std::size_t>(quietZoneModules) * px;
    forEachDarkRun(matrix, [&raster, left, px](int y, int start, int end) {
        std::uint8_t* out = raster.symbol_.data() + static_cast<std::size_t>(y) * raster.rowBytes_;
        blacken(out, left + static_cast<std::size_t>(start) * px, static_cast<std::size_t>(end - start) * px);
    });
    return raster;
}

} // namespace kvikods
