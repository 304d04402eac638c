// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Latvian number agreement: which of a counted word's three forms goes with a
// number, as "1 fails", "2 faili", "10 failu", "11 failu", "21 fails".

#include <cstdint>

namespace kvikods {

enum class PluralForm {
    one,   // 1, 21, 31, 101… but not 11, 111
    zero,  // 0, and every number ending in 0 or in 11..19: "10 failu", "111 failu"
    other, // the rest: "2 faili", "9 faili", "22 faili"
};

PluralForm latvianPluralForm(std::uint64_t count);

// The three forms of one counted phrase, each written out whole.
struct CountedForms {
    const char* one;
    const char* zero;
    const char* other;
};

// The form that agrees with `count`.
const char* formFor(std::uint64_t count, const CountedForms& forms);

} // namespace kvikods
