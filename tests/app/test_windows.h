// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Helpers for finding the application's windows and menu items in tests.

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>

namespace kvikods::testing {

inline QWidgetList visibleWindowsTitled(const QString& title)
{
    QWidgetList found;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->isVisible() && window->windowTitle() == title) {
            found.append(window);
        }
    }
    return found;
}

inline QWidgetList visibleAboutWindows() { return visibleWindowsTitled(QStringLiteral("Par programmu")); }

inline void closeAboutWindows()
{
    const QWidgetList windows = visibleAboutWindows();
    for (QWidget* window : windows) {
        window->close();
    }
}

// Centred on its screen, to within a window border: the border's width is not
// known before a window is first shown.
inline void expectCentredOnScreen(const QWidget* window)
{
    const QPoint screen = window->screen()->availableGeometry().center();
    const QPoint centre = window->frameGeometry().center();
    EXPECT_LE(std::abs(centre.x() - screen.x()), 4) << centre.x() << " vs " << screen.x();
    EXPECT_LE(std::abs(centre.y() - screen.y()), 4) << centre.y() << " vs " << screen.y();
}

inline QMenuBar* installedMenuBar(QMainWindow& window)
{
    // menuWidget(), unlike menuBar(), never makes an empty bar of its own.
    return qobject_cast<QMenuBar*>(window.menuWidget());
}

// The item with this title in any menu of the window's bar, or null.
inline QAction* menuItem(QMainWindow& window, const QString& title)
{
    QMenuBar* bar = installedMenuBar(window);
    if (bar == nullptr) {
        return nullptr;
    }
    const QList<QAction*> tops = bar->actions();
    for (QAction* top : tops) {
        if (top->menu() == nullptr) {
            continue;
        }
        const QList<QAction*> items = top->menu()->actions();
        for (QAction* item : items) {
            if (item->text() == title) {
                return item;
            }
        }
    }
    return nullptr;
}

} // namespace kvikods::testing

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << "x" << size.height(); }
inline void PrintTo(const QPoint& point, std::ostream* out) { *out << "(" << point.x() << ", " << point.y() << ")"; }
