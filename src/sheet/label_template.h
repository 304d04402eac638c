// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A sheet of labels as data, in gLabels' own terms: one rectangular label
// repeated by one or more grid layouts on a known paper.

#include "paper_size.h"

#include <string>
#include <vector>

namespace kvikods {

struct RectMm {
    double x = 0.0; // from the page's left edge
    double y = 0.0; // from the page's top edge
    double width = 0.0;
    double height = 0.0;
};

// nx × ny labels, the first with its top-left corner at (x0, y0), the next
// ones dx to the right and dy down.
struct LabelLayout {
    int nx = 1;
    int ny = 1;
    double x0Mm = 0.0;
    double y0Mm = 0.0;
    double dxMm = 0.0;
    double dyMm = 0.0;
};

struct LabelTemplate {
    std::string brand;
    std::string part;
    std::string description;
    PaperSize paper;
    double widthMm = 0.0;
    double heightMm = 0.0;
    // White kept along every edge of a label, across and down.
    double marginXMm = 2.0;
    double marginYMm = 2.0;
    std::vector<LabelLayout> layouts; // never empty once read

    // "Avery L7160": how people name the product.
    std::string name() const { return brand + ' ' + part; }
    int labelsPerSheet() const;
};

// Every label on one sheet, top to bottom and then left to right within a row
// (labels whose tops are within 0.1 mm count as one row).
std::vector<RectMm> labelCells(const LabelTemplate& product);

} // namespace kvikods
