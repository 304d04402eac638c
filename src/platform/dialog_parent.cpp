// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog_parent.h"

#include <QApplication>
#include <QWidget>

namespace kvikods {

QWidget* dialogParent()
{
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    // activeWindow() is null while none of the program's windows has the focus; a dialog then
    // still gets a window that is on screen as its parent.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->isWindow() && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

} // namespace kvikods
