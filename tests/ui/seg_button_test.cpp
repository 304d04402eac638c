// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/colours.h"
#include "ui/seg_button.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace kvikods {
namespace {

// Checks where a left click on a SegButton runs its action, how the size hint follows the title,
// and how selection colours the padding. Buttons come from make(), whose callback adds to presses,
// so a click test compares that count with what its ClickCase expects. The colour test grabs one
// selected and one unselected button and compares the same pixel in both.
struct SegButtonFixture : ::testing::Test {
    int presses = 0;
    SegButton make(bool selected, const QString& title = QStringLiteral("Wi-Fi"))
    {
        // The callback holds this, so a button must not outlive the fixture. The button is built
        // directly in the caller's variable, as a QWidget can be neither copied nor moved.
        return SegButton(title, QStringLiteral("wifi"), selected, [this] { ++presses; });
    }
};

struct ClickCase {
    const char* name;
    // A function of the size, because the widget's size is known only once the button has been
    // built and resized.
    QPoint (*where)(const QSize& size);
    bool runsAction;
};

// GoogleTest finds this by argument type and prints the name instead of the struct's raw bytes.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class SegButtonClick : public SegButtonFixture, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(SegButtonClick, WholeRoundedBoxIsTheTarget)
{
    for (bool selected : {false, true}) {
        // Without the reset, the selected pass would also count the press from the unselected one.
        presses = 0;
        SegButton button = make(selected);
        button.resize(button.sizeHint());
        QTest::mouseClick(&button, Qt::LeftButton, {}, GetParam().where(button.size()));
        EXPECT_EQ(presses, GetParam().runsAction ? 1 : 0) << (selected ? "selected" : "unselected");
        // The button never changes the selection itself.
        EXPECT_EQ(button.isSelected(), selected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Points, SegButtonClick,
    ::testing::Values(ClickCase{"Title", [](const QSize& s) { return QPoint(s.width() / 2, s.height() / 2); }, true},
                      ClickCase{"LeftPadding", [](const QSize& s) { return QPoint(3, s.height() / 2); }, true},
                      ClickCase{"BottomPadding", [](const QSize& s) { return QPoint(s.width() / 2, s.height() - 2); },
                                true},
                      // Outside the rounded corner, though inside the widget's rectangle.
                      ClickCase{"CornerOutsideRounding", [](const QSize&) { return QPoint(1, 1); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SegButtonFixture, LongTitleGrowsWidthAndHeightStaysAtLeast26)
{
    const SegButton shortButton = make(false, QStringLiteral("SMS"));
    const SegButton longButton = make(false, QStringLiteral("Atrašanās vieta un vēl garāks nosaukums"));
    EXPECT_GT(longButton.sizeHint().width(), shortButton.sizeHint().width());
    EXPECT_GE(shortButton.sizeHint().height(), SegButton::MIN_HEIGHT);
    EXPECT_EQ(longButton.sizeHint().height(), shortButton.sizeHint().height());
}

TEST_F(SegButtonFixture, SelectionTintsThePaddingWithTheAccent)
{
    SegButton unselected = make(false);
    SegButton selected = make(true);
    unselected.resize(unselected.sizeHint());
    selected.resize(selected.sizeHint());
    // Half the height keeps the point clear of the rounded corners, and x = 4 lies left of the
    // title.
    const QPoint padding(4, unselected.height() / 2);
    const QImage plain = unselected.grab().toImage();
    const QImage tinted = selected.grab().toImage();

    const QColor background = plain.pixelColor(padding);
    const QColor accent = accentColour(selected.palette());
    const QColor fill = tinted.pixelColor(padding);
    // 18% of the accent over the background, per channel, within rounding.
    auto expected = [&](int back, int front) { return back + (front - back) * 0.18; };
    // With a background of 255 and an accent of 0 the expected value is 255 - 255 * 0.18 = 209.1,
    // so 208 to 211 pass.
    EXPECT_NEAR(fill.red(), expected(background.red(), accent.red()), 2);
    EXPECT_NEAR(fill.green(), expected(background.green(), accent.green()), 2);
    EXPECT_NEAR(fill.blue(), expected(background.blue(), accent.blue()), 2);
}

} // namespace
} // namespace kvikods
