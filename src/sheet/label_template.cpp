// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "label_template.h"

#include <algorithm>

namespace kvikods {

namespace {

// Layouts written in different units round differently; a tenth of a
// millimetre is far below any gap between label rows.
constexpr double SAME_ROW_MM = 0.1;

} // namespace

int LabelTemplate::labelsPerSheet() const
{
    int count = 0;
    for (const LabelLayout& layout : layouts) count += layout.nx * layout.ny;
    return count;
}

std::vector<RectMm> labelCells(const LabelTemplate& product)
{
    std::vector<RectMm> cells;
    cells.reserve(static_cast<std::size_t>(product.labelsPerSheet()));
    for (const LabelLayout& layout : product.layouts) {
        for (int row = 0; row < layout.ny; ++row) {
            for (int column = 0; column < layout.nx; ++column) {
                cells.push_back({layout.x0Mm + column * layout.dxMm, layout.y0Mm + row * layout.dyMm, product.widthMm,
                                 product.heightMm});
            }
        }
    }
    // Several layouts (a running bond, say) interleave; reading order is by rows.
    std::stable_sort(cells.begin(), cells.end(), [](const RectMm& a, const RectMm& b) {
        if (a.y < b.y - SAME_ROW_MM) return true;
        if (b.y < a.y - SAME_ROW_MM) return false;
        return a.x < b.x;
    });
    return cells;
}

} // namespace kvikods
