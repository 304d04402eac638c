// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "palette_follower.h"

#include <QEvent>
#include <utility>

namespace kvikods {

namespace {

// Reruns a callback when a widget's palette changes. followPalette attaches a PaletteFollower to
// the widget as its event filter, and followPaletteRole builds on that with a callback that
// recolours one role from the parent's palette.
class PaletteFollower final : public QObject {
public:
    PaletteFollower(QWidget* widget, std::function<void()> apply)
        : QObject(widget), apply_(std::move(apply))
    {
        widget->installEventFilter(this);
        run();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) {
            run();
        }
        // The event is passed on, so the widget still handles its own palette change.
        return QObject::eventFilter(watched, event);
    }

private:
    void run()
    {
        // `apply` may set a palette itself, which reports another change.
        if (running_) {
            return;
        }
        running_ = true;
        apply_();
        running_ = false;
    }

    std::function<void()> apply_;
    bool running_ = false;
};

} // namespace

void followPalette(QWidget* widget, std::function<void()> apply)
{
    // The widget is the follower's parent and deletes it, so no pointer is kept.
    new PaletteFollower(widget, std::move(apply));
}

void followPaletteRole(QWidget* widget, QPalette::ColorRole role, std::function<QColor(const QPalette&)> colour)
{
    followPalette(widget, [widget, role, colour = std::move(colour)] {
        // The widget's own palette already holds the colour set last time.
        const QWidget* parent = widget->parentWidget();
        // A widget without a parent falls back to the application's default palette.
        const QPalette inherited = parent ? parent->palette() : QPalette();
        QPalette palette = widget->palette();
        palette.setColor(role, colour(inherited));
        widget->setPalette(palette);
    });
}

} // namespace kvikods
