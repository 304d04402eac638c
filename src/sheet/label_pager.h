// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Label stock: each card takes the next label of the product's sheet, in
// reading order, and a full sheet starts the next page.

#include "label_template.h"

#include <vector>

namespace kvikods {

class LabelPager {
public:
    explicit LabelPager(const LabelTemplate& product) : cells_(labelCells(product)) {}

    bool startsNewPage() const { return used_ == cells_.size() && used_ > 0; }
    // The label the next card goes on; call closePage first when startsNewPage.
    RectMm place() { return cells_.at(used_++); }
    bool empty() const { return used_ == 0; }
    void closePage() { used_ = 0; }

private:
    std::vector<RectMm> cells_;
    std::size_t used_ = 0;
};

} // namespace kvikods
