// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/about_view.h"
#include "app/about_window.h"
#include "test_windows.h"

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

namespace kvikods {
namespace {

using testing::closeAboutWindows;
using testing::visibleAboutWindows;

// Checks the About window as the user meets it: one window at a time, of fixed size, with its
// texts, and replaced by a fresh, centred one after it is closed. The fixture's showAbout opens it
// through the shared AboutWindow, insists on exactly one visible window and returns it active.
// closeButtonOf finds the button by its caption and gives null if there is none. The last test
// uses an AboutView on its own, without the shared object.
QPushButton* closeButtonOf(QWidget* window)
{
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->text() == QStringLiteral("Aizvērt")) {
            return button;
        }
    }
    return nullptr;
}

class AboutWindowTest : public ::testing::Test {
protected:
    // gtest runs this after a failed ASSERT as well, so a test that returns early does not leave
    // its window to the next one.
    void TearDown() override { closeAboutWindows(); }

    // Shows the About window and returns it, active.
    static QWidget* showAbout()
    {
        AboutWindow::shared().show();
        const QWidgetList windows = visibleAboutWindows();
        if (windows.size() != 1) {
            // ASSERT macros need a function that returns void, so the failure is recorded by hand
            // and the caller has to check for null.
            ADD_FAILURE() << windows.size() << " About windows are visible";
            return nullptr;
        }
        QWidget* window = windows.constFirst();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return window;
    }
};

TEST_F(AboutWindowTest, ShowingTwiceKeepsOneWindowInFront)
{
    QWidget* first = showAbout();
    ASSERT_NE(first, nullptr);
    QWidget* second = showAbout();
    EXPECT_EQ(second, first);
    EXPECT_EQ(QApplication::activeWindow(), first);
}

TEST_F(AboutWindowTest, IsFixedSizeWithOnlyACloseControl)
{
    QWidget* window = showAbout();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), QSize(ABOUT_WIDTH, ABOUT_HEIGHT));
    // Equal limits are what keep the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    // This flag turns off the default title bar hints, so that only the ones named explicitly
    // apply.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(AboutWindowTest, ContentFitsWithoutBeingSqueezed)
{
    QWidget* window = showAbout();
    ASSERT_NE(window, nullptr);
    const auto* view = window->findChild<AboutView*>();
    ASSERT_NE(view, nullptr);
    // The window cannot grow, so a layout that needs more than the fixed size would have its
    // content squeezed.
    const QSize needed = view->layout()->minimumSize();
    EXPECT_LE(needed.width(), ABOUT_WIDTH);
    EXPECT_LE(needed.height(), ABOUT_HEIGHT);
}

TEST_F(AboutWindowTest, ShowsTheLatvianTextsWithAccessibleNames)
{
    QWidget* window = showAbout();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Par programmu");
    QStringList texts;
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    for (const QLabel* label : labels) {
        EXPECT_FALSE(label->accessibleName().isEmpty()) << label->text().toStdString();
        texts << label->accessibleName();
    }
    EXPECT_TRUE(texts.contains("Kvikods"));
    EXPECT_TRUE(texts.contains("Versija 1.0 (2025)"));
    ASSERT_NE(closeButtonOf(window), nullptr);
    EXPECT_EQ(closeButtonOf(window)->accessibleName(), "Aizvērt");
}

// Every way the user can close the window.
struct Closer {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::function<void(QWidget*)> close;
    friend void PrintTo(const Closer& closer, std::ostream* out) { *out << closer.name; }
};

class AboutCloseTest : public AboutWindowTest, public ::testing::WithParamInterface<Closer> {};

TEST_P(AboutCloseTest, ClosedWindowIsReplacedByAFreshCentredOne)
{
    // The QPointer turns null when the window is destroyed. Comparing addresses would not do, as a
    // new window may be allocated where the old one was.
    QPointer<QWidget> first = showAbout();
    ASSERT_FALSE(first.isNull());
    // Moved off centre, so a second window that took over the old position would fail the last
    // check.
    first->move(3, 4);

    GetParam().close(first);
    // A shortcut presses the button visibly first, so give it a moment.
    EXPECT_TRUE(QTest::qWaitFor([] { return visibleAboutWindows().isEmpty(); }, 2000));
    ASSERT_FALSE(first.isNull()) << "closing destroyed the window";

    QWidget* second = showAbout();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first.isNull()) << "the closed window was kept alongside the new one";
    testing::expectCentredOnScreen(second);
}

// Escape is sent to the native window rather than to a widget, so it arrives the way a key from
// the platform does.
INSTANTIATE_TEST_SUITE_P(
    Ways, AboutCloseTest,
    ::testing::Values(Closer{"CloseButton", [](QWidget* w) { closeButtonOf(w)->click(); }},
                      Closer{"EscapeKey",
                             [](QWidget* w) { QTest::keyClick(w->windowHandle(), Qt::Key_Escape); }},
                      Closer{"TitleBar", [](QWidget* w) { w->close(); }}),
    [](const ::testing::TestParamInfo<Closer>& info) { return info.param.name; });

TEST(AboutView, WithoutOnCloseItsButtonDoesNothing)
{
    AboutView view;
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    // The click and the key are both tried on the same view, so the final check fails if either of
    // them hides it.
    closeButtonOf(&view)->click();
    QTest::keyClick(view.windowHandle(), Qt::Key_Escape);
    QTest::qWait(300); // longer than the button's pressed look after a shortcut
    EXPECT_TRUE(view.isVisible());
}

} // namespace
} // namespace kvikods
