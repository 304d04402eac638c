// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "length_units.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace kvikods {

namespace {

// Anything longer than a metre is no label sheet.
constexpr double LONGEST_MM = 1000.0;

// Unit names match exactly and by case, so "mm" is found but "MM" is not. 12 points make a pica.
constexpr std::array<std::pair<std::string_view, double>, 5> UNITS{{
    {"pt", MM_PER_POINT},
    {"in", 25.4},
    {"mm", 1.0},
    {"cm", 10.0},
    {"pc", 12.0 * MM_PER_POINT},
}};

std::string_view trimmed(std::string_view text)
{
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

} // namespace

// " 2.5in " is trimmed, 2.5 is read up to the "i", and 2.5 × 25.4 gives 63.5 mm; a bare "36" gives
// 12.7 mm. A leading plus sign is refused, since from_chars takes only a minus.
std::optional<double> lengthInMm(std::string_view text)
{
    text = trimmed(text);
    double value = 0.0;
    // from_chars ignores the C locale, which Qt sets to the user's.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) return std::nullopt;
    const std::string_view unit = trimmed(std::string_view(end, static_cast<std::size_t>(text.data() + text.size() - end)));
    double factor = MM_PER_POINT;
    if (!unit.empty()) {
        // Zero stands for "no such unit"; it works as a marker because no factor in the table is
        // zero.
        factor = 0.0;
        for (const auto& [name, mm] : UNITS) {
            if (unit == name) factor = mm;
        }
        if (factor == 0.0) return std::nullopt;
    }
    const double mm = value * factor;
    // from_chars also reads "inf" and "nan", and a NaN would slip through both range comparisons.
    if (!std::isfinite(mm) || mm < 0.0 || mm > LONGEST_MM) return std::nullopt;
    return mm;
}

} // namespace kvikods
