// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "symbol_version.h"

#include <array>

namespace kvikods {

namespace {

// ISO/IEC 18004, table 7: data codewords per version, for L, M, Q and H.
constexpr std::array<std::array<int, 4>, 40> DATA_CODEWORDS{{
    {19, 16, 13, 9},         {34, 28, 22, 16},        {55, 44, 34, 26},        {80, 64, 48, 36},
    {108, 86, 62, 46},       {136, 108, 76, 60},      {156, 124, 88, 66},      {194, 154, 110, 86},
    {232, 182, 132, 100},    {274, 216, 154, 122},    {324, 254, 180, 140},    {370, 290, 206, 158},
    {428, 334, 244, 180},    {461, 365, 261, 197},    {523, 415, 295, 223},    {589, 453, 325, 253},
    {647, 507, 367, 283},    {721, 563, 397, 313},    {795, 627, 445, 341},    {861, 669, 485, 385},
    {932, 714, 512, 406},    {1006, 782, 568, 442},   {1094, 860, 614, 464},   {1174, 914, 664, 514},
    {1276, 1000, 718, 538},  {1370, 1062, 754, 596},  {1468, 1128, 808, 628},  {1531, 1193, 871, 661},
    {1631, 1267, 911, 701},  {1735, 1373, 985, 745},  {1843, 1455, 1033, 793}, {1955, 1541, 1115, 845},
    {2071, 1631, 1171, 901}, {2191, 1725, 1231, 961}, {2306, 1812, 1286, 986}, {2434, 1914, 1354, 1054},
    {2566, 1992, 1426, 1096}, {2702, 2102, 1502, 1142}, {2812, 2216, 1582, 1222}, {2956, 2334, 1666, 1276},
}};

// The cast indexes the table's columns, so the enumerators must keep the values 0 to 3 in the
// order L, M, Q, H; a reordering would give wrong versions with no error.
std::size_t column(Correction level) { return static_cast<std::size_t>(level); }

} // namespace

std::optional<int> versionFromDataCodewords(Correction level, int count)
{
    // Scans one column from version 1 upwards. A count of 16 at H matches at index 1, which is
    // version 2, while 16 at M matches at index 0, version 1.
    for (std::size_t v = 0; v < DATA_CODEWORDS.size(); ++v) {
        // Only an exact match counts: 16 at L falls below that column's first entry, 19, and ends
        // as absent instead of being rounded to a near version.
        if (DATA_CODEWORDS[v][column(level)] == count) {
            return static_cast<int>(v) + 1;
        }
    }
    return std::nullopt;
}

} // namespace kvikods
