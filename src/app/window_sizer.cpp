// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_sizer.h"

#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace kvikods {

WindowSizer::WindowSizer(int minWidth, int minHeight, int startWidth, int startHeight,
                         QWidget* content)
    : QWidget(content), minimum_(minWidth, minHeight), start_(startWidth, startHeight)
{
    hide();
    // Deferred so that the window has been assembled and laid out around the
    // content by the time it is sized.
    QTimer::singleShot(0, this, &WindowSizer::configureWindow);
}

void WindowSizer::configureWindow()
{
    QWidget* content = parentWidget();
    if (content == nullptr) {
        return;
    }
    QWidget* window = content->window();
    if (window->layout() != nullptr) {
        window->layout()->activate();
    }
    // What the window adds around its content area, such as a menu bar.
    const QSize chrome = window->size() - content->size();

    window->setMinimumSize(minimum_ + chrome);
    window->resize(start_ + chrome);

    const QScreen* screen = window->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect available = screen->availableGeometry();
    const QSize frameMargins = window->frameGeometry().size() - window->geometry().size();
    QRect frame(QPoint(), window->size() + frameMargins);
    frame.moveCenter(available.center());
    // A window larger than the screen keeps its title bar reachable.
    frame.moveTopLeft(QPoint(std::max(frame.left(), available.left()),
                             std::max(frame.top(), available.top())));
    window->move(frame.topLeft());
}

} // namespace kvikods
