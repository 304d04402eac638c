// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The grid as data: columns, centring, page breaks, never a split card.

#include "sheet/card_plan.h"
#include "sheet/grid_pager.h"

#include <gtest/gtest.h>

#include <numeric>

namespace kvikods {
namespace {

// Drives GridPager the way a sheet is laid out: ask startsNewPage() for the next card's height,
// take the full page with closePage() if it says so, then place() the card, and close the last
// page by hand. Positions are read from the closed GridPage, in millimetres. The tests check the
// column count and centring for several papers, the page break, and that cards of mixed heights
// stay whole and in order.
struct ColumnCase {
    const char* name;
    PaperSize paper;
    double codeMm;
    int columns;
};

void PrintTo(const ColumnCase& c, std::ostream* out) { *out << c.name; }

// The last case is the near limit: 137 × 29/21 = 189.2 mm, which just fits the 190 mm row once. In
// the exact case each card is 95 mm, so rounding must not cost the second column.
const ColumnCase COLUMN_CASES[] = {
    // Cards are the symbol and a version-1 quiet zone: code × 29/21.
    {"A4Default", a4Paper(), 30.0, 4},      // 190 / 41.43 = 4.6
    {"LetterDefault", letterPaper(), 30.0, 4}, // 195.9 / 41.43 = 4.7
    {"A4Small", a4Paper(), 10.0, 13},         // 190 / 13.81 = 13.8
    {"A4Exact", a4Paper(), 190.0 * 21.0 / 29.0 / 2.0, 2}, // two cards fill the row to the micrometre
    {"A4Largest", a4Paper(), 137.0, 1},
};

class GridColumns : public testing::TestWithParam<ColumnCase> {};

TEST_P(GridColumns, FillTheRowAndAreCentred)
{
    const ColumnCase& c = GetParam();
    const double card = gridCardWidthMm(c.codeMm);
    GridPager pager(GridGeometry{c.paper, card});
    EXPECT_EQ(pager.columns(), c.columns);
    pager.place(card);
    const GridPage page = pager.closePage();
    ASSERT_EQ(page.cards.size(), 1u);
    // The edges describe the whole grid, one more than its columns, even though a single card was
    // placed.
    ASSERT_EQ(page.columnEdges.size(), static_cast<std::size_t>(c.columns + 1));
    // The same white left and right, and above and below.
    EXPECT_NEAR(page.columnEdges.front(), c.paper.widthMm - page.columnEdges.back(), 1e-9);
    // With one card the row is as high as the card, so an A4 page leaves (297 - 41.43) / 2 = 127.8
    // mm above and below it.
    EXPECT_NEAR(page.cards[0].y, c.paper.heightMm - (page.cards[0].y + card), 1e-9);
    EXPECT_GE(page.columnEdges.front(), GRID_MARGIN_MM - 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GridColumns, testing::ValuesIn(COLUMN_CASES),
                         [](const testing::TestParamInfo<ColumnCase>& info) { return std::string(info.param.name); });

TEST(GridPager, RunsLeftToRightTopToBottomAndBreaksWhenFull)
{
    const double card = gridCardWidthMm(30.0);
    GridPager pager(GridGeometry{a4Paper(), card});
    int placed = 0;
    // Ends only when the pager reports a full page. Six rows take 248.6 mm of the 277 mm between
    // the margins; a seventh would need 290 mm.
    while (!pager.startsNewPage(card)) {
        pager.place(card);
        ++placed;
    }
    EXPECT_EQ(placed, 24); // 4 × 6
    const GridPage page = pager.closePage();
    ASSERT_EQ(page.cards.size(), 24u);
    for (std::size_t i = 1; i < page.cards.size(); ++i) {
        const RectMm& before = page.cards[i - 1];
        const RectMm& now = page.cards[i];
        // Four columns, so every index divisible by 4 opens a row: it moves down by one card and
        // returns to the first card's x.
        if (i % 4 == 0) {
            EXPECT_NEAR(now.y, before.y + card, 1e-9) << "card " << i + 1 << " does not start the next row";
            EXPECT_NEAR(now.x, page.cards[0].x, 1e-9);
        } else {
            EXPECT_NEAR(now.x, before.x + card, 1e-9) << "cards " << i << " and " << i + 1 << " do not touch";
            EXPECT_NEAR(now.y, before.y, 1e-9);
        }
    }
    EXPECT_EQ(page.rowEdges.size(), 7u);
    // Closing a page also resets the pager, so the next card starts on an empty one.
    EXPECT_TRUE(pager.empty());
    EXPECT_FALSE(pager.startsNewPage(1000.0)) << "an empty page must take any card";
}

TEST(GridPager, NeverSplitsACardAndKeepsEachRowsOrder)
{
    const double card = gridCardWidthMm(30.0);
    GridPager pager(GridGeometry{a4Paper(), card});
    // Captions of many sizes: cards from the bare square to two thirds of the page.
    const double heights[] = {card, card + 60, card, card + 5, card + 140, card, card + 2, card + 180, card, card};
    std::vector<GridPage> pages;
    std::vector<double> order;
    for (int round = 0; round < 5; ++round) {
        for (double height : heights) {
            // The question comes before place(), because the card that does not fit belongs to the
            // next page.
            if (pager.startsNewPage(height)) pages.push_back(pager.closePage());
            pager.place(height);
            order.push_back(height);
        }
    }
    // The loop closes a page only when another card needs room, so the last one is still open
    // here.
    pages.push_back(pager.closePage());
    std::vector<double> laidOut;
    for (const GridPage& page : pages) {
        for (const RectMm& c : page.cards) {
            EXPECT_GE(c.y, GRID_MARGIN_MM - 1e-9);
            EXPECT_LE(c.y + c.height, 297.0 - GRID_MARGIN_MM + 1e-9) << "a card runs into the bottom margin";
            laidOut.push_back(c.height);
        }
        for (std::size_t i = 1; i < page.cards.size(); ++i) {
            const RectMm& a = page.cards[i - 1];
            const RectMm& b = page.cards[i];
            // Reading order means a lower row, or the same row further right.
            EXPECT_TRUE(b.y > a.y + 1e-9 || (std::abs(b.y - a.y) < 1e-9 && b.x > a.x)) << "out of reading order";
        }
    }
    // Exact comparison works because a card must keep the height it was placed with. It also
    // catches cards that are lost, doubled, swapped or stretched to their row.
    EXPECT_EQ(laidOut, order);
}

TEST(SheetFontPoints, DefaultsAndClamps)
{
    EXPECT_EQ(sheetFontPoints(std::nullopt), 9.0);
    // NaN compares false with both limits, so a plain clamp would let it through; it gets the
    // default instead.
    EXPECT_EQ(sheetFontPoints(std::nan("")), 9.0);
    EXPECT_EQ(sheetFontPoints(1.0), 6.0);
    EXPECT_EQ(sheetFontPoints(12.5), 12.5);
    EXPECT_EQ(sheetFontPoints(1e300), 36.0);
}

} // namespace
} // namespace kvikods
