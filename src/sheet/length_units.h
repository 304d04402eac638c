// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Lengths as gLabels writes them: a number and a unit (pt, in, mm, cm, pc);
// a bare number is in points.

#include <optional>
#include <string_view>

namespace kvikods {

inline constexpr double MM_PER_POINT = 25.4 / 72.0;

// The length in millimetres; absent unless it is a finite number from 0 up
// to a metre with one known unit (or none).
std::optional<double> lengthInMm(std::string_view text);

} // namespace kvikods
