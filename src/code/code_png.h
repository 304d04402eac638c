// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The bare code as a PNG file, without Qt: a 1-bit picture with exactly the
// pixels of the window's image (12 px per module, 4 modules of quiet zone).

#include "compose/code_geometry.h"
#include "module_matrix.h"
#include "png_rows.h"

#include <optional>
#include <string>

namespace kvikods {

// Absent when codeRaster() refuses the matrix or the encoder fails.
std::optional<std::string> codePng(const ModuleMatrix& matrix, int modulePixels = MODULE_PIXELS,
                                   int quietZoneModules = QUIET_ZONE_MODULES,
                                   PngEffort effort = PngEffort::smallest);

} // namespace kvikods
