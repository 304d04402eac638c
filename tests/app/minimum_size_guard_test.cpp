// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/minimum_size_guard.h"

#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace kvikods {
namespace {

constexpr QSize MINIMUM(300, 200);

class MinimumSizeGuardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.setMinimumSize(MINIMUM);
        window.resize(400, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget window;
};

// The platform window is resized directly, past the widget's own checks, as
// a window system without a window manager would.
TEST_F(MinimumSizeGuardTest, WindowSystemCannotShrinkTheWindowBelowItsMinimum)
{
    new MinimumSizeGuard(window);
    window.windowHandle()->resize(120, 250);
    EXPECT_TRUE(QTest::qWaitFor([this] { return window.size() == QSize(300, 250); }, 2000))
        << window.width() << "x" << window.height();
}

TEST_F(MinimumSizeGuardTest, LeavesLargerSizesAlone)
{
    new MinimumSizeGuard(window);
    window.windowHandle()->resize(350, 220);
    QTest::qWait(50);
    EXPECT_EQ(window.size(), QSize(350, 220));
}

} // namespace
} // namespace kvikods
