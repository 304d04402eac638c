// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The choice of a QR symbol's data mask, made on bit rows instead of one
// module at a time. Pure C++: no Qt, no encoder.
//
// The penalty is the one libqrencode 4.1 computes, so that the mask chosen
// here is always the mask it would choose itself:
//  - runs: each run of 5 or more modules of one colour in a row or column
//    costs 3 + (length - 5);
//  - blocks: each 2 x 2 block of one colour (overlapping blocks all count)
//    costs 3;
//  - finder-like: each dark-light-dark-light-dark run sequence in the ratio
//    1:1:3:1:1 (any scale f) costs 40 when the dark runs before it are all
//    light, or the light run before it is at least 4f long, or the same holds
//    after it (libqrencode's reading: the two sides are checked separately
//    and one of them is enough; the row's edge counts as a long light run);
//  - balance: with the dark share rounded to a whole per cent p,
//    10 * (|p - 50| / 5) (integer division).
// The format information of each mask is written before it is scored. Among
// equal scores the lowest mask number wins.

#include "compose/kinds.h"

#include <array>
#include <cstdint>

namespace kvikods {

inline constexpr int MAX_SYMBOL_WIDTH = 177;
inline constexpr int MASK_COUNT = 8;

// One row (or column) of modules: bit x of word x / 64 is module x, set = dark.
using ModuleLine = std::array<std::uint64_t, 3>;

// How the scorer counts set bits: with the processor's own instruction where
// it has one (POPCNT on x86-64), or with plain instructions every processor
// of the architecture runs. Both give the same scores; the second is there
// so that the tests can run the code a processor without POPCNT runs.
enum class BitCounting { Processor, Portable };

// Whether BitCounting::Processor uses an instruction of its own here.
bool bitCountingInstruction();

// The penalty of a finished symbol of `width` modules (21..177), given as its
// `width` rows and the same modules as `width` columns (cols[x] bit y =
// module (x, y)).
// Bits at and past `width` must be clear.
int symbolPenalty(int width, const ModuleLine* rows, const ModuleLine* cols,
                  BitCounting counting = BitCounting::Processor);

// The encoder's module bytes of a symbol `width` wide that carries mask 0 and
// its format information: bit 0 = dark, bit 7 = a function module that no
// mask changes. Returns the mask (0..7) with the lowest penalty at `level`.
int lowestPenaltyMask(const unsigned char* modules, int width, Correction level,
                      BitCounting counting = BitCounting::Processor);

// The 15 format bits (error-correction level and mask, BCH-coded and XORed
// with 0x5412), bit 0 first as the encoder places them.
std::uint32_t formatBits(Correction level, int mask);

} // namespace kvikods
