// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deflate_costs.h"

#include <algorithm>
#include <bit>

namespace kvikods {

namespace {

// Before any count, costs near what the codes of a code's picture give: a
// literal about 2.5 bits, a symbol for a length or a distance about 4.
constexpr int LITERAL_COST = 10;
constexpr int LENGTH_SYMBOL_COST = 16;
constexpr int DISTANCE_SYMBOL_COST = 16;

// log2(n) in quarter bits, n >= 1: the leading bit's place and the next
// three bits, which is as fine as a parse weighs.
int quarterLog2(std::uint64_t n)
{
    constexpr std::array<int, 8> FRACTION = {0, 1, 1, 2, 2, 3, 3, 4}; // 4 log2(1 + m/8), rounded
    const int top = static_cast<int>(std::bit_width(n)) - 1;
    const std::uint64_t next = top >= 3 ? n >> (top - 3) : n << (3 - top);
    return 4 * top + FRACTION[next & 7U];
}

// -log2((count + 1/2) / (total + 1)): a symbol never seen yet still costs
// a little more than the rarest one seen.
int bitsOf(std::uint64_t count, std::uint64_t total)
{
    return std::min(DeflateCosts::MAX_COST, quarterLog2(2 * total + 2) - quarterLog2(2 * count + 1));
}

} // namespace

DeflateCosts::DeflateCosts()
{
    literal_.fill(LITERAL_COST);
    length_.fill(LENGTH_SYMBOL_COST);
    distance_.fill(DISTANCE_SYMBOL_COST);
}

void DeflateCosts::update()
{
    if (tokens_ == 0) {
        return;
    }
    for (std::size_t i = 0; i < literal_.size(); ++i) {
        literal_[i] = bitsOf(literalCounts_[i], tokens_);
    }
    for (std::size_t i = 0; i < length_.size(); ++i) {
        length_[i] = bitsOf(lengthCounts_[i], tokens_);
    }
    for (std::size_t i = 0; i < distance_.size(); ++i) {
        distance_[i] = bitsOf(distanceCounts_[i], matches_);
    }
}

} // namespace kvikods
