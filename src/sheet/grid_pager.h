// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The grid of cards on plain paper, as data: cards of one width touch in
// rows inside the page margins, and each page's block of rows is centred.
// Cards run left to right and top to bottom, and a card that does not fit
// below the last row starts a new page: it is never split.

#include "label_template.h"
#include "paper_size.h"

#include <vector>

namespace kvikods {

inline constexpr double GRID_MARGIN_MM = 10.0;

struct GridGeometry {
    PaperSize paper;
    double cardWidthMm = 0.0; // at most the paper's width within the margins
    double marginMm = GRID_MARGIN_MM;
};

struct GridPage {
    std::vector<RectMm> cards;       // in placing order; a card keeps its own height
    std::vector<double> columnEdges; // x of every column's left edge, then the last right edge
    std::vector<double> rowEdges;    // y of every row's top, then the last row's bottom
};

class GridPager {
public:
    explicit GridPager(GridGeometry geometry);

    int columns() const { return columns_; }
    double usableHeightMm() const;

    // True when a card of this height cannot join the current page, which
    // then must be closed first. Never true for an empty page.
    bool startsNewPage(double cardHeightMm) const;
    void place(double cardHeightMm);
    bool empty() const { return rows_.empty(); }

    // The page's cards at their places; the pager starts an empty page.
    GridPage closePage();

private:
    struct Row {
        std::vector<double> heights;
        double height = 0.0;
    };
    double usedHeight() const;

    GridGeometry geometry_;
    int columns_ = 1;
    std::vector<Row> rows_;
};

} // namespace kvikods
