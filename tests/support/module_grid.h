// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small module grids for tests, drawn as text: one string a row, '#' dark,
// anything else light. The grid is as wide as it has rows.

#include "code/module_matrix.h"

#include <initializer_list>
#include <string_view>

namespace kvikods::test {

inline ModuleMatrix grid(std::initializer_list<std::string_view> rows)
{
    ModuleMatrix matrix(static_cast<int>(rows.size()));
    int y = 0;
    for (const std::string_view row : rows) {
        for (int x = 0; x < static_cast<int>(row.size()); ++x) matrix.setDark(x, y, row[static_cast<std::size_t>(x)] == '#');
        ++y;
    }
    return matrix;
}

} // namespace kvikods::test
