// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a deflate literal and match cost, for a parse to weigh a match against
// the literals it would replace: what the tokens written so far would cost
// under Huffman codes built from their counts (RFC 1951, 3.2.5), plus each
// match's extra bits. In quarter bits.

#include "deflate_block.h"

#include <array>
#include <cstdint>

namespace kvikods {

class DeflateCosts {
public:
    // No symbol is weighed above this.
    static constexpr int MAX_COST = 250;

    DeflateCosts();

    void count(DeflateToken token)
    {
        ++tokens_;
        if (token.distance == 0) {
            ++literalCounts_[token.length];
        } else {
            ++lengthCounts_[static_cast<std::size_t>(lengthSlot(token.length))];
            ++distanceCounts_[static_cast<std::size_t>(distanceSymbol(token.distance))];
            ++matches_;
        }
    }

    // Costs from the counts so far; until anything is counted, estimates.
    void update();

    int literal(std::uint8_t byte) const { return literal_[byte]; }
    int match(int length, int distance) const
    {
        return length_[static_cast<std::size_t>(lengthSlot(length))] + 4 * lengthExtraBits(length) +
               distance_[static_cast<std::size_t>(distanceSymbol(distance))] + 4 * distanceExtraBits(distance);
    }

private:
    std::array<std::uint64_t, 256> literalCounts_{};
    std::array<std::uint64_t, 29> lengthCounts_{};
    std::array<std::uint64_t, 30> distanceCounts_{};
    std::uint64_t tokens_ = 0;
    std::uint64_t matches_ = 0;
    std::array<int, 256> literal_{};
    std::array<int, 29> length_{};
    std::array<int, 30> distance_{};
};

} // namespace kvikods
