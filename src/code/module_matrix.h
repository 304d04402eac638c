// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The QR symbol as a grid of modules, read straight from the encoder.

#include "compose/kinds.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kvikods {

// The versions a QR symbol comes in, and the width of each in modules: 21
// for version 1, four more a version, 177 for version 40.
inline constexpr int MIN_VERSION = 1;
inline constexpr int MAX_VERSION = 40;
constexpr int symbolSize(int version) { return 17 + 4 * version; }
inline constexpr int MIN_SYMBOL_SIZE = symbolSize(MIN_VERSION);
inline constexpr int MAX_SYMBOL_SIZE = symbolSize(MAX_VERSION);

// A square grid of modules in one block, row after row: (0, 0) is the top
// left module, x runs to the right and y down, and a symbol has no border of
// its own. Square by construction, so a reader never meets a short row, and
// any (x, y) may be asked: outside the grid is light, as the quiet zone is.
class ModuleMatrix {
public:
    ModuleMatrix() = default; // no modules at all
    // size x size light modules; a negative size counts as 0.
    explicit ModuleMatrix(int size)
        : size_(std::max(size, 0)), modules_(static_cast<std::size_t>(size_) * static_cast<std::size_t>(size_), 0)
    {
    }

    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    bool dark(int x, int y) const { return inside(x, y) && modules_[index(x, y)] != 0; }
    // Ignored outside the grid.
    void setDark(int x, int y, bool dark = true)
    {
        if (inside(x, y)) modules_[index(x, y)] = dark ? 1 : 0;
    }

    friend bool operator==(const ModuleMatrix&, const ModuleMatrix&) = default;

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < size_ && y < size_; }
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(size_) + static_cast<std::size_t>(x);
    }

    int size_ = 0;
    std::vector<std::uint8_t> modules_;
};

// Calls `run(y, start, end)` for every run of dark modules, row by row from
// the top and left to right: modules start..end-1 of row y are dark. The
// raster and the SVG each draw a run in one go.
template <class Run>
void forEachDarkRun(const ModuleMatrix& matrix, Run&& run)
{
    const int n = matrix.size();
    for (int y = 0; y < n; ++y) {
        int x = 0;
        while (x < n) {
            if (!matrix.dark(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < n && matrix.dark(x, y)) {
                ++x;
            }
            run(y, start, x);
        }
    }
}

// Encodes the payload's UTF-8 bytes (NUL bytes included) in byte mode at exactly
// `level`, in the smallest version that fits. Absent when it does not fit in
// version 40 or the encoder fails for any other reason (it refuses an empty payload).
std::optional<ModuleMatrix> qrModuleMatrix(std::string_view payload, Correction level);

} // namespace kvikods
