// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "code_rectangles.h"

#include <map>
#include <utility>

namespace kvikods {

std::vector<QRect> codeRectangles(const ModuleMatrix& matrix)
{
    std::vector<QRect> rectangles;
    // Runs still growing: (first column, end column) → first row.
    std::map<std::pair<int, int>, int> open;
    const int rows = matrix.size();
    for (int row = 0; row <= rows; ++row) {
        std::map<std::pair<int, int>, int> next;
        if (row < rows) {
            const int width = matrix.size();
            for (int column = 0; column < width;) {
                if (!matrix.dark(column, row)) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < width && matrix.dark(column, row)) ++column;
                const auto run = std::make_pair(first, column);
                const auto growing = open.find(run);
                next.emplace(run, growing != open.end() ? growing->second : row);
                if (growing != open.end()) open.erase(growing);
            }
        }
        // What did not continue into this row ends above it.
        for (const auto& [run, top] : open) rectangles.emplace_back(run.first, top, run.second - run.first, row - top);
        open = std::move(next);
    }
    return rectangles;
}

} // namespace kvikods
