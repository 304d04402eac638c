// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_delegate.h"
#include "test_windows.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

namespace kvikods {
namespace {

using testing::closeAboutWindows;
using testing::installedMenuBar;
using testing::menuItem;
using testing::visibleAboutWindows;

// One expected row of a menu; a null title is a separator.
struct ExpectedItem {
    const char* title;
    // An empty sequence is checked as well: the item must then have no shortcut at all.
    QKeySequence shortcut;
    bool enabled = true;
};

// Has to stay above the menu tables, which copy it: objects at this level are initialised from top
// to bottom.
const ExpectedItem SEPARATOR{nullptr, {}};

// The product's name titles the application menu, not the process's
// lower-case file name (here "test_app").
const char* const MENU_TITLE = "Kvikods";

// Order counts, separators included, because expectMenu() compares row by row.
const std::vector<ExpectedItem> APPLICATION_MENU = {
    {"Par programmu", {}},
    {"Atvērt attēlu ar QR…", QKeySequence(Qt::CTRL | Qt::Key_O)},
    {"Kodi no tabulas…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)},
    SEPARATOR,
    {"Slēpt", QKeySequence(Qt::CTRL | Qt::Key_H)},
    {"Slēpt citus", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_H), false}, // nothing to do on this desktop
    {"Rādīt visus", {}},
    SEPARATOR,
    {"Aizvērt", QKeySequence(Qt::CTRL | Qt::Key_Q)},
};

// Rows are expected visible and enabled even though the menu's own entry in the bar is hidden; an
// action's flags do not follow those of the menu around it.
const std::vector<ExpectedItem> EDIT_MENU = {
    {"Atsaukt", QKeySequence(Qt::CTRL | Qt::Key_Z)},
    {"Atcelt atsaukšanu", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
    SEPARATOR,
    {"Izgriezt", QKeySequence(Qt::CTRL | Qt::Key_X)},
    {"Kopēt", QKeySequence(Qt::CTRL | Qt::Key_C)},
    {"Ielīmēt", QKeySequence(Qt::CTRL | Qt::Key_V)},
    {"Ielīmēt un pieskaņot stilu", QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_V)},
    {"Dzēst", QKeySequence(Qt::CTRL | Qt::Key_Backspace)},
    {"Iezīmēt visu", QKeySequence(Qt::CTRL | Qt::Key_A)},
};

// A failed ASSERT here leaves only this helper, so the calling test goes on with its next line.
void expectMenu(const QAction* top, const QString& title, const std::vector<ExpectedItem>& expected)
{
    ASSERT_NE(top->menu(), nullptr);
    EXPECT_EQ(top->menu()->title(), title);
    const QList<QAction*> items = top->menu()->actions();
    // Stops before the loop on a different count, since the loop indexes items by the expected
    // rows.
    ASSERT_EQ(items.size(), static_cast<qsizetype>(expected.size())) << title.toStdString();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QAction* item = items[static_cast<qsizetype>(i)];
        const ExpectedItem& want = expected[i];
        // Adds the menu and the row, counted from 0 with separators, to a failure: "Kvikods row 4"
        // is "Slēpt".
        SCOPED_TRACE(title.toStdString() + " row " + std::to_string(i));
        if (want.title == nullptr) {
            EXPECT_TRUE(item->isSeparator());
            continue;
        }
        EXPECT_FALSE(item->isSeparator());
        EXPECT_EQ(item->text(), QString::fromUtf8(want.title));
        EXPECT_EQ(item->shortcut(), want.shortcut) << item->shortcut().toString().toStdString();
        EXPECT_TRUE(item->isVisible());
        EXPECT_EQ(item->isEnabled(), want.enabled);
    }
}

void expectLatvianMenu(QMainWindow& window)
{
    QMenuBar* bar = installedMenuBar(window);
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> tops = bar->actions();
    ASSERT_EQ(tops.size(), 2);
    EXPECT_TRUE(tops[0]->isVisible());
    expectMenu(tops[0], QString::fromUtf8(MENU_TITLE), APPLICATION_MENU);
    EXPECT_FALSE(tops[1]->isVisible());
    expectMenu(tops[1], QStringLiteral("Rediģēt"), EDIT_MENU);
    // Looks through the whole window, so a bar left behind by a rebuild would make this 2 even
    // when the installed one is right.
    EXPECT_EQ(window.findChildren<QMenuBar*>().size(), 1);
}

class MainMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes before show(), so the window is already set up when it first appears.
        delegate.applicationDidFinishLaunching();
        window.show();
        window.activateWindow();
        // Shortcuts reach a window only while it is active; the keyboard tests depend on this
        // wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override { closeAboutWindows(); }

    // Returns nothing because ASSERT_NE needs a void function. A missing title is reported here,
    // and the test then continues without the action.
    void trigger(const char* title)
    {
        QAction* item = menuItem(window, QString::fromUtf8(title));
        ASSERT_NE(item, nullptr) << title;
        item->trigger();
    }

    QMainWindow window;
    // Declared after the window it is built from, so it is constructed second and destroyed first,
    // while the window still exists.
    AppDelegate delegate{window};
};

TEST_F(MainMenuTest, ShowsTheApplicationMenuAndKeepsTheEditMenuHidden)
{
    expectLatvianMenu(window);
}

// Ways the window leaves the screen and comes back.
struct AwayAndBack {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::function<void(QMainWindow&)> leave;
    std::function<void(QMainWindow&)> back;
    friend void PrintTo(const AwayAndBack& way, std::ostream* out) { *out << way.name; }
};

class MenuRebuildTest : public MainMenuTest, public ::testing::WithParamInterface<AwayAndBack> {};

TEST_P(MenuRebuildTest, ReturningWindowGetsOneFreshMenu)
{
    // Repeated rounds show that the menu returned by one rebuild can itself be replaced, and that
    // bars do not pile up.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // QPointer turns null when the bar is deleted, which lets the test tell a replaced menu
        // from one merely taken out of the window.
        QPointer<QMenuBar> before = installedMenuBar(window);
        GetParam().leave(window);
        EXPECT_EQ(installedMenuBar(window), before) << "rebuilt while still away";
        GetParam().back(window);
        // deleteLater() normally waits for the event loop, which is not running here, so pending
        // deletions are carried out by hand before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_TRUE(before.isNull()) << "the previous menu is still alive";
        expectLatvianMenu(window);
    }
    // The fresh menu is wired up, not just a copy of the titles.
    trigger("Par programmu");
    EXPECT_EQ(visibleAboutWindows().size(), 1);
}

// The third case changes the state directly, without the show calls, so a rebuild tied only to
// those calls would fail it.
INSTANTIATE_TEST_SUITE_P(
    Returns, MenuRebuildTest,
    ::testing::Values(
        AwayAndBack{"MinimisedThenRestored", [](QMainWindow& w) { w.showMinimized(); },
                    [](QMainWindow& w) { w.showNormal(); }},
        AwayAndBack{"HiddenThenShown", [](QMainWindow& w) { w.hide(); },
                    [](QMainWindow& w) { w.show(); }},
        AwayAndBack{"MinimisedThenRestoredByStateChange",
                    [](QMainWindow& w) { w.setWindowState(Qt::WindowMinimized); },
                    [](QMainWindow& w) { w.setWindowState(Qt::WindowNoState); }}),
    [](const ::testing::TestParamInfo<AwayAndBack>& info) { return info.param.name; });

TEST_F(MainMenuTest, AboutItemOpensOneAboutWindow)
{
    trigger("Par programmu");
    trigger("Par programmu");
    EXPECT_EQ(visibleAboutWindows().size(), 1);
}

TEST_F(MainMenuTest, HideMinimisesEveryWindowAndShowAllBringsThemBack)
{
    trigger("Par programmu");
    ASSERT_EQ(visibleAboutWindows().size(), 1);
    // Kept from before hiding, so the same window is checked after both steps.
    QWidget* about = visibleAboutWindows().constFirst();

    trigger("Slēpt");
    // Hiding here means minimising: the windows are expected in the minimised state, not closed.
    EXPECT_TRUE(window.isMinimized());
    EXPECT_TRUE(about->isMinimized());

    trigger("Rādīt visus");
    EXPECT_FALSE(window.isMinimized());
    EXPECT_FALSE(about->isMinimized());
    // Coming back from minimised is also a return that renews the menu, so the whole menu is
    // checked again.
    expectLatvianMenu(window);
}

TEST_F(MainMenuTest, ShowAllLeavesClosedWindowsClosed)
{
    trigger("Par programmu");
    // Closed, not minimised: showing all windows must tell the two apart and bring back only the
    // second kind.
    closeAboutWindows();
    trigger("Rādīt visus");
    EXPECT_TRUE(visibleAboutWindows().isEmpty());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(MainMenuTest, HideOthersKeyChangesNothing)
{
    // The item with this key is disabled. The press must neither trigger it nor pass for plain
    // Ctrl+H, which would minimise the window.
    QTest::keyClick(&window, Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isMinimized());
}

TEST_F(MainMenuTest, HideShortcutWorksFromTheKeyboard)
{
    // Takes the way through Qt's shortcut handling, where trigger() would call the action directly
    // and miss a key that is not connected.
    QTest::keyClick(&window, Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(window.isMinimized());
}

TEST_F(MainMenuTest, QuitEndsTheEventLoopWithSuccess)
{
    // Fires once exec() is running, so the quit has a loop to end.
    QTimer::singleShot(0, &window, [this] { trigger("Aizvērt"); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); }); // quit did nothing
    // The exit code tells the two timers apart: 0 comes from the menu item, 1 from the time limit.
    EXPECT_EQ(QApplication::exec(), 0);
}

} // namespace
} // namespace kvikods
