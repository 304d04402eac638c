// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A switch-style toggle: its title on the left, a sliding switch on the right.

#include <QAbstractButton>

namespace kvikods {

class ToggleSwitch final : public QAbstractButton {
public:
    explicit ToggleSwitch(const QString& title, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QRectF trackRect() const;
};

} // namespace kvikods
