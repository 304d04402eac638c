// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/kvikods_app.h"
#include "app/window_size.h"
#include "test_windows.h"
#include "ui/content_view.h"

#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QProxyStyle>
#include <QToolButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace kvikods {
namespace {

using testing::closeAboutWindows;
using testing::installedMenuBar;
using testing::visibleAboutWindows;

// Puts a whole KvikodsApp together for each test and checks what the user would meet: Qt's own
// texts in Latvian, the icon, the fixed content size, the About window and the exit code.
// Constructing the app and starting it are separate steps: the text and name tests read what
// construction alone sets up, while tests that need the laid-out window or its menu call
// startAndSettle() first. The QApplication is made outside the fixture and shared between tests,
// so open windows are cleared after each one.
const QSize CONTENT_SIZE(WINDOW_DEFAULT_WIDTH, WINDOW_DEFAULT_HEIGHT);

class KvikodsAppTest : public ::testing::Test {
protected:
    // Runs while app is still alive, because GoogleTest destroys the fixture's members only after
    // TearDown().
    void TearDown() override { closeAboutWindows(); }

    // One pass handles what start() left queued, such as layout events, but does not wait for
    // later work; the icon test therefore does its own waiting.
    void startAndSettle()
    {
        app.start();
        QCoreApplication::processEvents();
    }

    // Searches all levels below the main window and gives null when there is no such view.
    ContentView* mainView() { return app.mainWindow().findChild<ContentView*>(); }

    KvikodsApp app;
};

// Texts Qt draws itself, in the user's context menus and dialogs.
struct QtString {
    // Context and source together are the lookup key, so the '&' and the capitals must match Qt's
    // text exactly. On a miss translate() returns the source itself, here "&Undo".
    const char* context;
    const char* source;
    const char* latvian;
    // GoogleTest finds this by argument type and prints "QLineEdit &Undo" for a failing case
    // instead of raw bytes.
    friend void PrintTo(const QtString& s, std::ostream* out) { *out << s.context << " " << s.source; }
};

// start() is not called here, so the translations must be in place once KvikodsApp is constructed.
class QtTranslationTest : public KvikodsAppTest, public ::testing::WithParamInterface<QtString> {};

TEST_P(QtTranslationTest, ComesOutLatvian)
{
    const QtString& s = GetParam();
    EXPECT_EQ(QCoreApplication::translate(s.context, s.source), QString::fromUtf8(s.latvian));
}

INSTANTIATE_TEST_SUITE_P(
    QtStrings, QtTranslationTest,
    ::testing::Values(QtString{"QLineEdit", "&Undo", "&Atsaukt"},
                      QtString{"QLineEdit", "Select All", "Iezīmēt visu"},
                      QtString{"QPlatformTheme", "Cancel", "Atcelt"},
                      QtString{"QPlatformTheme", "Save", "Saglabāt"}));

TEST_F(KvikodsAppTest, NamesTheApplication)
{
    EXPECT_EQ(QCoreApplication::applicationName(), "test_app");
    EXPECT_EQ(app.mainWindow().windowTitle(), "Kvikods");
    // Without a display name of its own, Qt adds nothing to window titles.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
}

// The icon comes once the window's first frame is out.
TEST_F(KvikodsAppTest, IconIsTheQrGlyph)
{
    app.start();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }, 5000));
    const QIcon icon = app.mainWindow().windowIcon();
    const QImage image = icon.pixmap(QSize(100, 100)).toImage();
    // QIcon may hand back a smaller pixmap than asked for; the pixel positions below mean
    // something only at exactly this size.
    ASSERT_EQ(image.size(), QSize(100, 100));
    // A finder square's dark ring near the top-left corner, white outside it.
    EXPECT_LT(qGray(image.pixel(10, 20)), 100);
    EXPECT_GT(qGray(image.pixel(5, 50)), 200);
}

// The menu bar's overflow button loads its icon late, but it is the style's own.
TEST_F(KvikodsAppTest, OverflowButtonKeepsTheStylesIcon)
{
    startAndSettle();
    QMenuBar* bar = installedMenuBar(app.mainWindow());
    ASSERT_NE(bar, nullptr);
    auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(overflow, nullptr);
    // The application's style must be a proxy. Asking its base style for the icon goes round
    // whatever the proxy changes.
    const auto* proxy = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(proxy, nullptr);
    const QIcon expected = proxy->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    ASSERT_FALSE(overflow->icon().isNull());
    // QIcon has no equality operator, so both are drawn at 16x16 and compared as images.
    EXPECT_EQ(overflow->icon().pixmap(QSize(16, 16)).toImage(), expected.pixmap(QSize(16, 16)).toImage());
}

TEST_F(KvikodsAppTest, MainViewGetsItsFixedFrameAndTheMenu)
{
    startAndSettle();
    QMainWindow& window = app.mainWindow();
    ASSERT_NE(mainView(), nullptr);
    EXPECT_EQ(window.centralWidget()->size(), CONTENT_SIZE);
    EXPECT_EQ(mainView()->size(), CONTENT_SIZE);
    ASSERT_NE(installedMenuBar(window), nullptr);
    // actions() counts hidden entries too, so the invisible Edit menu is one of the two.
    EXPECT_EQ(installedMenuBar(window)->actions().size(), 2);
}

TEST_F(KvikodsAppTest, WindowCannotShrinkTheContent)
{
    startAndSettle();
    app.mainWindow().resize(800, 400);
    EXPECT_EQ(app.mainWindow().centralWidget()->size(), CONTENT_SIZE);
}

TEST_F(KvikodsAppTest, MainViewKeepsItsFrameCentredInALargerWindow)
{
    startAndSettle();
    app.mainWindow().resize(1400, 900);
    QCoreApplication::processEvents();
    ContentView* view = mainView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->size(), CONTENT_SIZE);
    // The checks compare the gaps on both sides: with 101 spare pixels and x at 50, the right gap
    // is 51 and the difference 1.
    const QRect area = app.mainWindow().centralWidget()->rect();
    // Odd leftovers split with a pixel more on one side.
    EXPECT_LE(std::abs(view->x() - (area.width() - view->width() - view->x())), 1);
    EXPECT_LE(std::abs(view->y() - (area.height() - view->height() - view->y())), 1);
}

TEST_F(KvikodsAppTest, MainViewsAboutRequestOpensTheAboutWindow)
{
    startAndSettle();
    ASSERT_NE(mainView(), nullptr);
    // Asked twice, so that a second request is seen not to open a second window.
    emit mainView()->aboutRequested();
    emit mainView()->aboutRequested();
    EXPECT_EQ(visibleAboutWindows().size(), 1);
}

TEST_F(KvikodsAppTest, ClosingTheMainWindowEndsTheProgramEvenWithAboutOpen)
{
    startAndSettle();
    emit mainView()->aboutRequested();
    ASSERT_EQ(visibleAboutWindows().size(), 1);
    // Queued so that it runs inside exec(); a quit asked for before the loop starts would have no
    // effect on it.
    QTimer::singleShot(0, &app.mainWindow(), [this] { app.mainWindow().close(); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); }); // still running
    EXPECT_EQ(QApplication::exec(), 0);
}

} // namespace
} // namespace kvikods
