// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An image as 8-bit grey, as the code reader takes it: what the picture looks
// like printed on white paper. Qt-free.

#include <cstdint>
#include <vector>

namespace kvikods {

struct GreyImage {
    std::vector<std::uint8_t> pixels; // row after row, no padding; 0 is black
    int width = 0;
    int height = 0;
};

// The decoder's own weights (0.299 R + 0.587 G + 0.114 B, rounded).
inline std::uint8_t luminance(int r, int g, int b)
{
    return static_cast<std::uint8_t>((306 * r + 601 * g + 117 * b + 0x200) >> 10);
}

} // namespace kvikods
