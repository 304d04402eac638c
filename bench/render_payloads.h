// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Payloads shared by the render benchmarks and the peer comparison.

#include <cstddef>
#include <string>

namespace kvikods::bench {

inline constexpr std::size_t VERSION_40_L_BYTES = 2953;

inline const std::string SHORT_URL = "https://example.com/kvikods";

// Printable text of exactly `size` bytes, the same on every run.
inline std::string fillerPayload(std::size_t size)
{
    static const std::string PATTERN = "Kvikods QR 0123456789 abcdefghijklmnopqrstuvwxyz ";
    std::string out;
    out.reserve(size);
    while (out.size() < size) {
        out += PATTERN;
    }
    out.resize(size);
    return out;
}

} // namespace kvikods::bench
