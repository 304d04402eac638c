// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toggle_switch.h"

#include "colours.h"

#include <QPainter>
#include <algorithm>

namespace kvikods {

namespace {

// Draws a checkable button as a title on the left and a track with a round knob on the right. The
// checked state and the click and key handling come from QAbstractButton; the code here supplies
// the size, the area that takes clicks and the picture. Both sizeHint and paintEvent build on
// these measures, and trackRect derives the track from the widget's current size, so the picture
// follows a resize.
constexpr qreal TRACK_WIDTH = 32;
constexpr qreal TRACK_HEIGHT = 18;
constexpr qreal KNOB_INSET = 2;
constexpr int TITLE_GAP = 8;

} // namespace

ToggleSwitch::ToggleSwitch(const QString& title, QWidget* parent) : QAbstractButton(parent)
{
    setText(title);
    setAccessibleName(title);
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
}

QSize ToggleSwitch::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // trackRect uses 2 of the extra 4 as the margin to the right of the track.
    return {metrics.horizontalAdvance(text()) + TITLE_GAP + static_cast<int>(TRACK_WIDTH) + 4,
            std::max(metrics.height(), static_cast<int>(TRACK_HEIGHT)) + 4};
}

QSize ToggleSwitch::minimumSizeHint() const { return sizeHint(); }

QRectF ToggleSwitch::trackRect() const
{
    return {width() - TRACK_WIDTH - 2, (height() - TRACK_HEIGHT) / 2.0, TRACK_WIDTH, TRACK_HEIGHT};
}

// The whole widget takes the click, so pressing the title toggles the switch too.
bool ToggleSwitch::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;

    painter.setPen(palette().color(group, QPalette::WindowText));
    const QRect titleRect(0, 0, static_cast<int>(trackRect().left()) - TITLE_GAP, height());
    painter.drawText(titleRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text());

    const QRectF track = trackRect();
    const qreal radius = track.height() / 2;
    const QColor trackFill = isChecked() ? accentColour(palette())
                                         : withOpacity(namedColour(NamedColour::secondary, palette()), 0.45);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isEnabled() ? trackFill : withOpacity(trackFill, 0.5));
    painter.drawRoundedRect(track, radius, radius);

    const qreal knob = track.height() - 2 * KNOB_INSET;
    // The knob is 14 wide (18 - 2 * 2), so its left edge is 2 from the track's left when off and
    // 16 when on (32 - 2 - 14).
    const qreal knobLeft = isChecked() ? track.right() - KNOB_INSET - knob : track.left() + KNOB_INSET;
    painter.setBrush(Qt::white);
    painter.setPen(QPen(withOpacity(Qt::black, 0.15), 0.5));
    painter.drawEllipse(QRectF(knobLeft, track.top() + KNOB_INSET, knob, knob));

    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(withOpacity(accentColour(palette()), 0.7), 2));
        painter.drawRoundedRect(track.adjusted(-1.5, -1.5, 1.5, 1.5), radius + 1.5, radius + 1.5);
    }
}

} // namespace kvikods
