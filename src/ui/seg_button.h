// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One segment of a row of choices: a coloured icon and a title in a rounded,
// outlined box, tinted in the accent colour while selected. The whole box is
// the click target. The caller owns the selection: the button only runs its
// action, and the caller sets `selected` again when it redraws.
// Assistive technology sees a checkable button, checked while selected.

#include "focus_ring.h"

#include <QAbstractButton>
#include <QColor>
#include <QString>
#include <functional>
#include <optional>

namespace kvikods {

class SegButton final : public QAbstractButton {
public:
    static constexpr int HORIZONTAL_PADDING = 10;
    static constexpr int VERTICAL_PADDING = 4;
    static constexpr int MIN_HEIGHT = 26;
    static constexpr qreal CORNER_RADIUS = 8;

    // Without `iconColor` the icon is drawn in the accent colour.
    SegButton(const QString& title, const QString& systemImage, bool isSelected, std::function<void()> action,
              std::optional<QColor> iconColor = std::nullopt, QWidget* parent = nullptr);

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    const QString& systemImage() const { return systemImage_; }
    // For callers whose colour follows the palette (light and dark shades).
    void setIconColor(const QColor& color);

    // The fill and outline of the box for a selection state, in `palette`.
    static QColor fillColour(bool selected, const QPalette& palette);
    static QColor outlineColour(bool selected, const QPalette& palette);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QPainterPath boxPath() const;

    QString systemImage_;
    std::optional<QColor> iconColor_;
    bool selected_;
    FocusRing focusRing_;
};

} // namespace kvikods
