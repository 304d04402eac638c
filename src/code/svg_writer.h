// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The code as an SVG document: one user unit per module, a white background
// and one rectangle per horizontal run of dark modules.

#include "compose/code_geometry.h"
#include "module_matrix.h"

#include <string>

namespace kvikods {

// UTF-8 text with LF line ends. A negative quiet zone counts as 0.
std::string makeSVG(const ModuleMatrix& matrix, int quietZone = QUIET_ZONE_MODULES);

} // namespace kvikods
