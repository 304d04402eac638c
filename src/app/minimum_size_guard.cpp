// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "minimum_size_guard.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace kvikods {

MinimumSizeGuard::MinimumSizeGuard(QWidget& window) : QObject(&window), window_(&window)
{
    window.installEventFilter(this);
}

bool MinimumSizeGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Resize) {
        const QSize size = window_->size();
        const QSize minimum = window_->minimumSize();
        // One short side is enough: with a minimum of 1150 by 600, a window made 1000 by 700 goes
        // back to 1150 by 700.
        if (size.width() < minimum.width() || size.height() < minimum.height()) {
            // Not from inside the resize that is being delivered.
            QTimer::singleShot(0, window_, [window = window_] {
                // Both sizes are read afresh, as either may have changed since the event.
                window->resize(window->size().expandedTo(window->minimumSize()));
            });
        }
    }
    // The window still handles the resize itself.
    return false;
}

} // namespace kvikods
