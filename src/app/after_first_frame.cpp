// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "after_first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace kvikods {

namespace {

// Lives on the window until its first expose, then hands the work to the
// event loop, which runs it once the frame has been painted.
class FirstExposeWatch final : public QObject {
public:
    FirstExposeWatch(QWindow* window, std::function<void()> work) : QObject(window), work_(std::move(work)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, std::move(work_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> work_;
};

} // namespace

void afterFirstFrame(QWidget& window, std::function<void()> work)
{
    QWindow* handle = window.windowHandle();
    if (handle == nullptr || handle->isExposed()) {
        QTimer::singleShot(0, &window, std::move(work));
        return;
    }
    handle->installEventFilter(new FirstExposeWatch(handle, std::move(work)));
}

} // namespace kvikods
