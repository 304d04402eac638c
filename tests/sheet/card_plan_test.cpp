// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Cards as data: how a caption is fitted to its card or label, and how a
// code shrinks to fit a label.

#include "sheet/card_plan.h"

#include <QBuffer>
#include <QPdfWriter>

#include <gtest/gtest.h>

namespace kvikods {
namespace {

// The PDF device the sheet measures on: 1200 dpi.
class PdfDevice {
public:
    PdfDevice() : writer_(&buffer_) { writer_.setResolution(1200); }
    const QPaintDevice& device() const { return writer_; }

private:
    QBuffer buffer_;
    QPdfWriter writer_;
};

struct GridCaptionCase {
    const char* name;
    const char* caption;
    double points;
    double expectedPoints; // 0: smaller than asked, more than the smallest
    bool fitsCard;
};

void PrintTo(const GridCaptionCase& c, std::ostream* out) { *out << c.name; }

const GridCaptionCase GRID_CAPTION_CASES[] = {
    {"ShortAtItsSize", "Galds 7", 9.0, 9.0, true},
    {"LargeButShort", "7", 36.0, 36.0, true},
    // About 58 mm at 9 pt on a 41.4 mm card: set at some 6.4 pt.
    {"WideSetSmaller", "Viesnīca Rīga — 2. stāvs, ķēķis 214B", 9.0, 0.0, true},
    // Wider than the card even at 6 pt: the smallest size, cut at the edges.
    {"TooWideAtTheSmallest", "Viesnīca Rīga — 2. stāvs, ķēķis 214B un terase", 9.0, 6.0, false},
};

class GridCaption : public testing::TestWithParam<GridCaptionCase> {};

TEST_P(GridCaption, IsSetSmallerToFitItsCardDownToSixPoints)
{
    const GridCaptionCase& c = GetParam();
    PdfDevice pdf;
    const CardPlan plan = gridCard(30.0, 21, c.caption, c.points, 277.0, pdf.device());
    ASSERT_TRUE(plan.caption.has_value());
    const double points = plan.caption->font.pointSizeF();
    if (c.expectedPoints > 0.0) {
        EXPECT_DOUBLE_EQ(points, c.expectedPoints);
    } else {
        EXPECT_LT(points, c.points);
        EXPECT_GT(points, MIN_SHEET_FONT_POINTS);
    }
    EXPECT_EQ(plan.caption->widthMm <= plan.widthMm, c.fitsCard) << plan.caption->widthMm << " mm";
    EXPECT_NEAR(plan.heightMm, plan.widthMm + plan.caption->heightMm + 1.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Captions, GridCaption, testing::ValuesIn(GRID_CAPTION_CASES),
                         [](const testing::TestParamInfo<GridCaptionCase>& info) { return std::string(info.param.name); });

TEST(GridCaption, NeverTakesACardPastOnePage)
{
    PdfDevice pdf;
    std::string lines;
    for (int i = 0; i < 200; ++i) lines += "rinda " + std::to_string(i) + "\n";
    const CardPlan plan = gridCard(30.0, 21, lines, 36.0, 277.0, pdf.device());
    ASSERT_TRUE(plan.caption.has_value());
    EXPECT_LE(plan.heightMm, 277.0);
    EXPECT_GT(plan.heightMm, 250.0) << "lines were left out that had room";
    EXPECT_FALSE(gridCard(30.0, 21, " \t\n", 9.0, 277.0, pdf.device()).caption.has_value());
}

LabelTemplate label(double width, double height)
{
    LabelTemplate product;
    product.widthMm = width;
    product.heightMm = height;
    product.marginXMm = product.marginYMm = 2.0;
    product.layouts = {{1, 1, 0.0, 0.0, 0.0, 0.0}};
    return product;
}

struct LabelCardCase {
    const char* name;
    LabelTemplate product;
    double codeMm;
    const char* caption;
    double points;
    double expectedCodeMm; // the symbol's width for 21 modules
    bool captioned;
};

void PrintTo(const LabelCardCase& c, std::ostream* out) { *out << c.name; }

const LabelCardCase LABEL_CARD_CASES[] = {
    // A large label takes the code at the size asked for.
    {"RoomyLabel", label(100.0, 150.0), 30.0, "", 9.0, 30.0, false},
    // 63.5 × 38.1 mm, 2 mm margins: 34.1 mm high for the symbol and 8 modules.
    {"LowLabel", label(63.5, 38.1), 30.0, "", 9.0, 34.1 * 21.0 / 29.0, false},
    // A caption shortens the code instead of leaving the label.
    {"LowLabelWithCaption", label(63.5, 38.1), 30.0, "Galds 7", 9.0, 0.0, true},
    // A caption wider than the label is set smaller and kept.
    {"NarrowLabelLongCaption", label(30.0, 60.0), 30.0, "Viesnīca Rīga — 2. stāvs, ķēķis 214B", 9.0, 0.0, true},
};

class LabelCard : public testing::TestWithParam<LabelCardCase> {};

TEST_P(LabelCard, FitsInsideTheMarkupMargin)
{
    const LabelCardCase& c = GetParam();
    PdfDevice pdf;
    const CardPlan plan = labelCard(c.product, c.codeMm, 21, c.caption, c.points, pdf.device());
    const double innerWidth = c.product.widthMm - 4.0;
    const double innerHeight = c.product.heightMm - 4.0;
    EXPECT_LE(plan.widthMm, innerWidth + 1e-9);
    EXPECT_LE(plan.heightMm, innerHeight + 1e-9);
    EXPECT_NEAR(plan.codeLeftMm, 4.0 * plan.moduleMm, 1e-9) << "the quiet zone is four modules";
    ASSERT_EQ(plan.caption.has_value(), c.captioned);
    if (c.expectedCodeMm > 0.0) {
        EXPECT_NEAR(plan.codeSizeMm, c.expectedCodeMm, 1e-9);
    } else {
        EXPECT_LT(plan.codeSizeMm, c.codeMm);
        EXPECT_GT(plan.codeSizeMm, 10.0);
    }
    if (plan.caption) {
        EXPECT_LE(plan.caption->widthMm, innerWidth + 1e-9);
        EXPECT_LE(plan.caption->heightMm, innerHeight / 3.0 + 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Labels, LabelCard, testing::ValuesIn(LABEL_CARD_CASES),
                         [](const testing::TestParamInfo<LabelCardCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace kvikods
