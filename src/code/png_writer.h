// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A PNG encoder for the two layouts our pictures need: 1-bit black and white
// for a bare code, 8-bit grey for a code with its caption. No Qt. The grey
// layout is deflated by libdeflate; a bare code's writer (black_white_png.h)
// needs no library, so the command line, which writes bare codes only, links
// none.

#include "png_rows.h"

#include <optional>
#include <string>

namespace kvikods {

// The whole file: IHDR, pHYs at 72 dpi, the image data and IEND. Absent for
// an empty or oversized picture, a missing row or when memory runs out.
std::optional<std::string> writePng(const PngRows& rows);

} // namespace kvikods
