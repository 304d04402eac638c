// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The SVG text: exact documents for small grids, and a real symbol read back
// from its rectangles.

#include "module_grid.h"
#include "code/module_matrix.h"
#include "code/svg_writer.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string_view>
#include <vector>
#include <string>

namespace kvikods {
namespace {

// Checks makeSVG from two sides. Small hand-drawn grids are compared with complete documents that
// document() assembles from the fixed head and tail below, so a change in whitespace or attribute
// order fails them. A real QR symbol goes the other way: linesOf() splits its SVG, attribute()
// reads the numbers of each rectangle, and the runs are painted into a second matrix that must
// equal the encoder's.
const std::string HEAD_BEFORE_VIEWBOX =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" viewBox=\"0 0 ";
const std::string HEAD_AFTER_VIEWBOX =
    "\" shape-rendering=\"crispEdges\">\n"
    "  <rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
    "  <g fill=\"black\">\n";
const std::string TAIL = "  </g>\n</svg>\n";

// The head already holds the view box origin, so viewBox is just "width height". The rects text
// must bring its own indentation and line ends; an empty one leaves an empty group.
std::string document(const std::string& viewBox, const std::string& rects)
{
    return HEAD_BEFORE_VIEWBOX + viewBox + HEAD_AFTER_VIEWBOX + rects + TAIL;
}

struct GoldenCase {
    const char* name;
    ModuleMatrix matrix;
    int quietZone;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

// The view box side is the grid plus two quiet zones: 4 + 2 × 4 = 12 for the first case, whose
// runs at columns 0 and 3 move to x 4 and 7. The table calls document() during static
// initialisation, so it must stay below the head and tail strings, which are initialised in order
// of definition.
const GoldenCase GOLDEN_CASES[] = {
    {"runsInARow", test::grid({"##.#", "....", "....", "...."}), 4,
     document("12 12", "    <rect x=\"4\" y=\"4\" width=\"2\" height=\"1\"/>\n"
                      "    <rect x=\"7\" y=\"4\" width=\"1\" height=\"1\"/>\n")},
    {"emptyMatrix", {}, 4, document("8 8", "")},
    {"zeroQuietZone", test::grid({".#", "##"}), 0,
     document("2 2", "    <rect x=\"1\" y=\"0\" width=\"1\" height=\"1\"/>\n"
                     "    <rect x=\"0\" y=\"1\" width=\"2\" height=\"1\"/>\n")},
    {"negativeQuietZoneCountsAsZero", test::grid({".#", "##"}), -3,
     document("2 2", "    <rect x=\"1\" y=\"0\" width=\"1\" height=\"1\"/>\n"
                     "    <rect x=\"0\" y=\"1\" width=\"2\" height=\"1\"/>\n")},
    {"lightRowAddsNothingAndRowsGoTopDown", test::grid({"...", "#.#", ".##"}), 1,
     document("5 5", "    <rect x=\"1\" y=\"2\" width=\"1\" height=\"1\"/>\n"
                     "    <rect x=\"3\" y=\"2\" width=\"1\" height=\"1\"/>\n"
                     "    <rect x=\"2\" y=\"3\" width=\"2\" height=\"1\"/>\n")},
    {"numbersPastNine", test::grid({"############", "", "", "", "", "", "", "", "", "", "", ""}), 10,
     document("32 32", "    <rect x=\"10\" y=\"10\" width=\"12\" height=\"1\"/>\n")},
};

class SvgGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(SvgGolden, documentIsExact)
{
    const GoldenCase& c = GetParam();
    EXPECT_EQ(makeSVG(c.matrix, c.quietZone), c.expected);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(SmallGrids, SvgGolden, testing::ValuesIn(GOLDEN_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Svg, defaultQuietZoneIsFourModules)
{
    EXPECT_EQ(makeSVG({}), document("8 8", ""));
}

// The whole number after `name="` in `line`, or -1.
int attribute(std::string_view line, std::string_view name)
{
    // The leading space ties the match to the start of an attribute name; without it "x" would
    // also match the end of viewBox.
    std::string key(1, ' ');
    key.append(name).append("=\"");
    const std::size_t at = line.find(key);
    if (at == std::string_view::npos) {
        return -1;
    }
    const char* first = line.data() + at + key.size();
    int value = -1;
    const auto [end, ec] = std::from_chars(first, line.data() + line.size(), value);
    // The end is compared before it is dereferenced. The closing quote must follow the digits
    // directly, so "12" gives 12 while "12.5" stops at the point and gives -1.
    return ec == std::errc{} && end != line.data() + line.size() && *end == '"' ? value : -1;
}

// The lines are views into the text, which must outlive them. A final line end adds no empty line
// after it.
std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        // Without a further line end, end is npos and the count stays huge; substr cuts it to what
        // is left.
        lines.push_back(text.substr(start, end - start));
        start = end == std::string_view::npos ? text.size() : end + 1;
    }
    return lines;
}

// Paints the rectangles back into a grid and compares it with the encoder's.
TEST(Svg, rectanglesOfARealSymbolRebuildItsMatrix)
{
    std::optional<ModuleMatrix> matrix = qrModuleMatrix("https://www.example.lv/ā ģ ķ", Correction::H);
    ASSERT_TRUE(matrix.has_value());
    const int n = matrix->size();
    const int q = 4;
    const std::string svg = makeSVG(*matrix);

    const std::vector<std::string_view> lines = linesOf(svg);
    ASSERT_GT(lines.size(), 2U);
    EXPECT_NE(lines[1].find(" viewBox=\"0 0 " + std::to_string(n + 2 * q) + " " + std::to_string(n + 2 * q) + "\""),
              std::string_view::npos);
    EXPECT_EQ(svg.find('\r'), std::string::npos);

    ModuleMatrix painted(n);
    int rects = 0;
    for (std::string_view line : lines) {
        // Four spaces of indentation tell the module runs from the white background rectangle,
        // which has two.
        if (line.substr(0, 10) != "    <rect ") {
            continue;
        }
        const int x = attribute(line, "x") - q;
        const int y = attribute(line, "y") - q;
        const int width = attribute(line, "width");
        ASSERT_EQ(attribute(line, "height"), 1) << line;
        // Stops the test before the loop below could paint outside the grid. A missing x or y also
        // ends here, since -1 minus the quiet zone is negative.
        ASSERT_TRUE(x >= 0 && y >= 0 && width >= 1 && x + width <= n && y < n) << line;
        // Each run is maximal: light (or the edge) on both sides.
        EXPECT_FALSE(matrix->dark(x - 1, y)) << line;
        // For a run that reaches the right edge this asks for column n, so the check relies on
        // dark() answering false outside the matrix.
        EXPECT_FALSE(matrix->dark(x + width, y)) << line;
        for (int i = x; i < x + width; ++i) {
            EXPECT_FALSE(painted.dark(i, y)) << "overlap at " << i << "," << y;
            painted.setDark(i, y);
        }
        ++rects;
    }
    // Guards against a loop that matched too few lines: the symbol must need more than one run a
    // row on average.
    EXPECT_GT(rects, n);
    EXPECT_EQ(painted, *matrix);
}

} // namespace
} // namespace kvikods
