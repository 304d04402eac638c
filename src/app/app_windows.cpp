// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_windows.h"

#include <QApplication>
#include <QWidget>

namespace kvikods {

namespace {

// Both directions walk Qt's current list of top-level widgets and keep no record of what was
// minimised, so restoring also brings back windows the user minimised by hand.
bool isOrdinaryWindow(const QWidget* widget)
{
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

} // namespace

void minimiseAppWindows()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (isOrdinaryWindow(window) && window->isVisible() && !window->isMinimized()) {
            window->showMinimized();
        }
    }
}

void restoreAppWindows()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        // A minimised window still counts as visible in Qt, so the visibility test drops only
        // closed or hidden ones.
        if (isOrdinaryWindow(window) && window->isVisible() && window->isMinimized()) {
            // Keeps a maximised window maximised.
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->activateWindow();
        }
    }
}

} // namespace kvikods
