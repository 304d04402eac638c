// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "svg_writer.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

namespace kvikods {

namespace {

// Builds the SVG in one string: makeSVG writes the frame, and forEachDarkRun hands each run to
// appendRun, which formats its numbers through appendNumber, free of any locale's digit grouping.
void appendNumber(std::string& out, std::size_t value)
{
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    (void)ec; // 24 digits hold any std::size_t
    out.append(digits, end);
}

void appendRun(std::string& out, std::size_t x, std::size_t y, std::size_t width)
{
    out += "    <rect x=\"";
    appendNumber(out, x);
    out += "\" y=\"";
    appendNumber(out, y);
    out += "\" width=\"";
    appendNumber(out, width);
    out += "\" height=\"1\"/>\n";
}

} // namespace

std::string makeSVG(const ModuleMatrix& matrix, int quietZone)
{
    const int n = matrix.size();
    const auto side = static_cast<std::size_t>(n);
    // Clamped before the cast, as a negative int would become a huge std::size_t.
    const auto q = static_cast<std::size_t>(std::max(0, quietZone));

    std::string out;
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" viewBox=\"0 0 ";
    // The margin counts on both sides: 21 modules and a zone of 4 give 29 units.
    appendNumber(out, side + 2 * q);
    out += ' ';
    appendNumber(out, side + 2 * q);
    out += "\" shape-rendering=\"crispEdges\">\n";
    out += "  <rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    out += "  <g fill=\"black\">\n";

    forEachDarkRun(matrix, [&out, q](int y, int start, int end) {
        // `end` is exclusive: with q = 4, a run from 0 to 7 starts at x 4 and is 7 wide.
        appendRun(out, static_cast<std::size_t>(start) + q, static_cast<std::size_t>(y) + q,
                  static_cast<std::size_t>(end - start));
    });

    out += "  </g>\n";
    out += "</svg>\n";
    return out;
}

} // namespace kvikods
