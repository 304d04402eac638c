// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "latvian_plural.h"

namespace kvikods {

// Picks a counted phrase's form from the number's last one or two digits; 11 to 19 are tested
// before a final 1, so 111 gives zero while 121 gives one.
PluralForm latvianPluralForm(std::uint64_t count)
{
    const std::uint64_t lastDigit = count % 10;
    const std::uint64_t lastTwo = count % 100;
    if (lastDigit == 0 || (lastTwo >= 11 && lastTwo <= 19)) return PluralForm::zero;
    if (lastDigit == 1) return PluralForm::one;
    return PluralForm::other;
}

const char* formFor(std::uint64_t count, const CountedForms& forms)
{
    switch (latvianPluralForm(count)) {
    case PluralForm::one: return forms.one;
    case PluralForm::zero: return forms.zero;
    case PluralForm::other: return forms.other;
    }
    return forms.other;
}

} // namespace kvikods
