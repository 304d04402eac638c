// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A 1-bit black-and-white PNG, deflated by our own writer for code pictures
// (row_deflate.h): no compression library.

#include "png_rows.h"

#include <optional>
#include <string>

namespace kvikods {

// As writePng() does for a black-and-white picture; absent for any other
// layout, an empty or oversized picture, a missing row or when memory runs out.
std::optional<std::string> writeBlackWhitePng(const PngRows& rows);

} // namespace kvikods
