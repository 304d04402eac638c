// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The image data of a 1-bit PNG as a zlib stream (RFC 1950 around RFC 1951
// deflate), made with what we know of a code's picture: most rows repeat the
// row above, and the others are made of runs. A general compressor such as
// libdeflate (which grey pictures still use) rediscovers every repeat at the
// cost of searching all of them, and its tables are sized for any input; here
// a repeat is one match a row long, and only the distinct rows are searched,
// with tables the size of two rows.

#include "png_rows.h"

#include <cstddef>
#include <optional>
#include <string>

namespace kvikods {

// Every row of a black-and-white `rows` behind filter byte 0 (none), its
// `rowBytes` bytes with the bits past the width made white, deflated. A row
// is a repeat when row(y) hands out the row above again or bytes equal to it.
// Absent if a row is missing, or for image data of 4 GiB or more.
std::optional<std::string> zlibBlackWhiteRows(const PngRows& rows, std::size_t rowBytes);

} // namespace kvikods
