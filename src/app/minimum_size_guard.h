// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Keeps a window at or above its minimum size when the window system resizes
// it smaller anyway, as happens with no window manager or one that ignores
// size hints.

#include <QObject>
#include <QPointer>

class QWidget;

namespace kvikods {

class MinimumSizeGuard : public QObject {
public:
    // Watches `window` and lives as long as it does.
    explicit MinimumSizeGuard(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
};

} // namespace kvikods
