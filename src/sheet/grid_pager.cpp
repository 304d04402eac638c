// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "grid_pager.h"

#include <algorithm>
#include <cmath>

namespace kvikods {

namespace {

// Rounding in millimetres must not push the last fitting column or row out.
constexpr double SLACK_MM = 1e-6;

} // namespace

GridPager::GridPager(GridGeometry geometry) : geometry_(std::move(geometry))
{
    const double usable = geometry_.paper.widthMm - 2.0 * geometry_.marginMm;
    if (geometry_.cardWidthMm > 0.0) {
        // A 38 mm card on 210 mm paper with 10 mm margins gives 190 / 38 = 5 columns; without the
        // slack a quotient of 4.9999999 would floor to 4. A card wider than the margins still gets
        // one column.
        columns_ = std::max(1, static_cast<int>(std::floor((usable + SLACK_MM) / geometry_.cardWidthMm)));
    }
}

double GridPager::usableHeightMm() const { return geometry_.paper.heightMm - 2.0 * geometry_.marginMm; }

double GridPager::usedHeight() const
{
    double used = 0.0;
    for (const Row& row : rows_) used += row.height;
    return used;
}

bool GridPager::startsNewPage(double cardHeightMm) const
{
    // A card taller than the page is placed on an empty one all the same; otherwise no new page
    // could ever take it.
    if (rows_.empty()) return false;
    const Row& last = rows_.back();
    double needed = usedHeight();
    if (static_cast<int>(last.heights.size()) < columns_) {
        // Joining the last row may make it taller.
        needed += std::max(last.height, cardHeightMm) - last.height;
    } else {
        needed += cardHeightMm;
    }
    return needed > usableHeightMm() + SLACK_MM;
}

void GridPager::place(double cardHeightMm)
{
    // Height is not checked here, so the caller asks startsNewPage first.
    if (rows_.empty() || static_cast<int>(rows_.back().heights.size()) >= columns_) rows_.emplace_back();
    Row& row = rows_.back();
    row.heights.push_back(cardHeightMm);
    row.height = std::max(row.height, cardHeightMm);
}

GridPage GridPager::closePage()
{
    GridPage page;
    // Counted from the columns, not the cards, so a half-filled row stays on the grid's left.
    const double width = columns_ * geometry_.cardWidthMm;
    const double left = (geometry_.paper.widthMm - width) / 2.0;
    double y = (geometry_.paper.heightMm - usedHeight()) / 2.0;
    for (int column = 0; column <= columns_; ++column) page.columnEdges.push_back(left + column * geometry_.cardWidthMm);
    for (const Row& row : rows_) {
        page.rowEdges.push_back(y);
        for (std::size_t i = 0; i < row.heights.size(); ++i) {
            page.cards.push_back({left + static_cast<double>(i) * geometry_.cardWidthMm, y, geometry_.cardWidthMm, row.heights[i]});
        }
        y += row.height;
    }
    if (!rows_.empty()) page.rowEdges.push_back(y);
    rows_.clear();
    return page;
}

} // namespace kvikods
