#include "code_rectangles.h"

#include <map>
#include <utility>

namespace kvikods {

std::vector<QRect> codeRectangles(const ModuleMatrix& matrix)
{
    std::vector<QRect> rectangles;
    // Runs still growing: (first column, end column) → first row.
    std::map<std::pair<int, int>, int> open;
    const int rows = static_cast<int>(matrix.size());
    for (int row = 0; row <= rows; ++row) {
        std::map<std::pair<int, int>, int> next;
        if (row < rows) {
            const std::vector<bool>& modules = matrix[static_cast<std::size_t>(row)];
            const int width = static_cast<int>(modules.size());
            for (int column = 0; column < width;) {
                if (!modules[static_cast<std::size_t>(column)]) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < width && modules[static_cast<std::size_t>(column)]) ++column;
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
