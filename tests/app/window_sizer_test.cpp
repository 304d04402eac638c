// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_sizer.h"
#include "test_windows.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace kvikods {
namespace {

// Small enough for the offscreen screen, so centring can be checked.
constexpr QSize MINIMUM(300, 200);
// Larger than MINIMUM both ways, so a test can tell which of the two sizes was applied.
constexpr QSize START(400, 300);

// A window whose menu bar takes room above the content area.
class WindowSizerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.menuBar()->addMenu(QStringLiteral("Izvēlne"));
        window.setCentralWidget(content);
        // No test keeps a pointer to the sizer; they see it through its effect on the window and
        // the content.
        new WindowSizer(MINIMUM.width(), MINIMUM.height(), START.width(), START.height(), content);
        window.show();
    }

    // One turn of the event loop, in which the sizer's postponed work is done.
    static void runDeferredTasks() { QCoreApplication::processEvents(); }

    QMainWindow window;
    // Belongs to the window once it is the central widget, so the fixture must not delete it.
    QWidget* content = new QWidget;
};

TEST_F(WindowSizerTest, GivesTheContentAreaTheStartSizeOnTheNextTurn)
{
    EXPECT_NE(content->size(), START) << "sized before the window was laid out";
    runDeferredTasks();
    EXPECT_EQ(content->size(), START);
    EXPECT_GT(window.height(), START.height()) << "the menu bar was not left outside";
}

TEST_F(WindowSizerTest, ContentCannotBeMadeSmallerThanTheMinimum)
{
    runDeferredTasks();
    // Below the minimum both ways, so the content must stop at exactly 300 by 200.
    window.resize(100, 100);
    runDeferredTasks();
    EXPECT_EQ(content->size(), MINIMUM);
}

TEST_F(WindowSizerTest, CentresTheWindowOnItsScreen)
{
    runDeferredTasks();
    testing::expectCentredOnScreen(&window);
}

TEST_F(WindowSizerTest, LeavesTheWindowAloneAfterwards)
{
    runDeferredTasks();
    // Position and size differ from what the sizer would give, and the update calls below cause
    // new events, so a second sizing would show.
    window.move(5, 7);
    window.resize(500, 450);
    content->update();
    content->updateGeometry();
    runDeferredTasks();
    EXPECT_EQ(window.pos(), QPoint(5, 7));
    EXPECT_EQ(window.size(), QSize(500, 450));
}

TEST(WindowSizerWithoutWindow, DoesNothing)
{
    // With no window around it, the sizer must leave its own size, minimum and visibility as they
    // were.
    WindowSizer sizer(MINIMUM.width(), MINIMUM.height(), START.width(), START.height());
    const QSize before = sizer.size();
    QCoreApplication::processEvents();
    EXPECT_EQ(sizer.size(), before);
    EXPECT_EQ(sizer.minimumSize(), QSize(0, 0));
    EXPECT_FALSE(sizer.isVisible());
}

} // namespace
} // namespace kvikods
