// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The size of a code's picture, in one place for every writer of it: the
// window's image, the PNG and SVG files and the command line.

namespace kvikods {

// Each module is drawn as a square block of this many pixels.
inline constexpr int MODULE_PIXELS = 12;

// The white margin around the symbol, in modules, on every side.
inline constexpr int QUIET_ZONE_MODULES = 4;

} // namespace kvikods
