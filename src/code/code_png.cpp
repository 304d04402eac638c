// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "code_png.h"

#include "code_raster.h"
#include "black_white_png.h"

namespace kvikods {

// Draws the matrix as a raster, then gives the PNG writer a callback that fetches its rows;
// without a raster the result is absent.
std::optional<std::string> codePng(const ModuleMatrix& matrix, int modulePixels, int quietZoneModules,
                                   PngEffort effort)
{
    const std::optional<CodeRaster> raster = codeRaster(matrix, modulePixels, quietZoneModules);
    if (!raster) {
        return std::nullopt;
    }
    // The lambda refers to the local raster, so it must not outlive this function.
    return writeBlackWhitePng({raster->side(), raster->side(), PngPixels::blackWhite,
                     [&raster](int y) { return raster->row(y); }, effort});
}

} // namespace kvikods
