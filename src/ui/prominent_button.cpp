// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "prominent_button.h"

#include "colours.h"
#include "icon_defaults.h"
#include "icons.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <algorithm>

namespace kvikods {

namespace {

// Paints a push button by hand and works out the size that painting needs. sizeHint() and
// paintEvent() both add up the icon extent, the gap and the title width from the same font calls,
// so a new spacing has to go into both or the label no longer fits its box. The fixed size policy
// set in the constructor ties the widget to that hint within a layout. Colours are read from the
// palette during the paint, so nothing about them is stored.
constexpr int HORIZONTAL_PADDING = 16;
constexpr int BEZEL = 1;
constexpr qreal CORNER_RADIUS = 7;

} // namespace

ProminentButton::ProminentButton(const QString& title, const QString& symbol, QWidget* parent)
    : QPushButton(title, parent), symbol_(symbol)
{
    setAccessibleName(title);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Only a click presses it: never Return as a dialog's default button.
    setAutoDefault(false);
    setDefault(false);
}

QSize ProminentButton::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int extent = iconExtent(font());
    const int width = HORIZONTAL_PADDING + extent + iconTitleGap(font()) + metrics.horizontalAdvance(text()) +
                      HORIZONTAL_PADDING;
    // The taller of icon and text sets the height. With a 16-pixel icon and a 20-pixel font the
    // result is 1 + 15 + 20 + 15 + 1 = 52.
    const int label = std::max(extent, metrics.height());
    return {width, BEZEL + LABEL_VERTICAL_PADDING + label + LABEL_VERTICAL_PADDING + BEZEL};
}

QSize ProminentButton::minimumSizeHint() const { return sizeHint(); }

void ProminentButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = accentColour(palette());
    // Pressed wins over hovered, as the pointer is normally over a button that is being pressed.
    if (isDown()) {
        fill = fill.darker(120);
    } else if (underMouse()) {
        fill = fill.lighter(108);
    }
    // Fading comes last so that it applies to whichever shade was picked above.
    if (!isEnabled()) {
        fill = withOpacity(fill, 0.4);
    }
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, CORNER_RADIUS, CORNER_RADIUS);
    const QColor ink = palette().color(QPalette::HighlightedText);
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(withOpacity(ink, 0.8), 1.5));
        // The ring lies 2.5 pixels inside the fill, so its radius shrinks from 7 to 5 to follow
        // the corner.
        painter.drawRoundedRect(box.adjusted(2.5, 2.5, -2.5, -2.5), CORNER_RADIUS - 2, CORNER_RADIUS - 2);
    }

    // Icon and title centred together.
    const QFontMetrics metrics = fontMetrics();
    const int extent = iconExtent(font());
    const int gap = iconTitleGap(font());
    const int contentWidth = extent + gap + metrics.horizontalAdvance(text());
    // For a 200-pixel button with a 16-pixel icon, a 6-pixel gap and a 78-pixel title, the content
    // is 100 wide and starts at 50.
    const int left = (width() - contentWidth) / 2;
    const QRect iconRect(left, (height() - extent) / 2, extent, extent);
    tintedSymbolIcon(symbol_, ink).paint(&painter, iconRect);
    painter.setPen(ink);
    // QRect::right() is the last pixel inside the icon, hence the + 1 before the gap.
    painter.drawText(QRect(iconRect.right() + 1 + gap, 0, width(), height()), Qt::AlignVCenter | Qt::AlignLeft,
                     text());
}

} // namespace kvikods
