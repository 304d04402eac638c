// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An invisible child of the widget that forms a window's content area. On the
// next turn of the event loop after it is made it sizes that window once: the
// content area gets the start size, the window a minimum that keeps the content
// at least the minimum size, and the window is centred on its screen. It never
// touches the window again, so a size or position the user gives it stays.

#include <QWidget>

namespace kvikods {

class WindowSizer : public QWidget {
public:
    // `content` is the content area; without one there is no window to size
    // and the sizer does nothing.
    WindowSizer(int minWidth, int minHeight, int startWidth, int startHeight,
                QWidget* content = nullptr);

private:
    void configureWindow();

    QSize minimum_;
    QSize start_;
};

} // namespace kvikods
