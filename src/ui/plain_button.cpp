// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plain_button.h"

#include "icon_defaults.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

namespace kvikods {

namespace {

// Sizes and paints a flat button with a square icon, a gap and a one-line title. sizeHint and
// paintEvent rely on the same margin, icon extent and gap, so they must change together or the
// title is cut off.
constexpr int MARGIN = 2;

} // namespace

PlainButton::PlainButton(const QString& title, QWidget* parent) : QAbstractButton(parent)
{
    setText(title);
    setAccessibleName(title);
    // Reached with the Tab key only; a click does not move the focus here.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PlainButton::setTitleColour(const QColor& colour)
{
    titleColour_ = colour;
    update();
}

QSize PlainButton::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int extent = iconSize().height();
    // With a 16-pixel icon, a gap of 6 and a title 40 wide, the width is 2 + 16 + 6 + 40 + 2 = 66.
    return {MARGIN + extent + iconTitleGap(font()) + metrics.horizontalAdvance(text()) + MARGIN,
            MARGIN + std::max(extent, metrics.height()) + MARGIN};
}

QSize PlainButton::minimumSizeHint() const { return sizeHint(); }

void PlainButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int extent = iconSize().height();
    const QRect iconRect(MARGIN, (height() - extent) / 2, extent, extent);
    icon().paint(&painter, iconRect, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    painter.setPen(titleColour_.isValid() ? titleColour_ : palette().color(QPalette::WindowText));
    // QRect::right() is the last column inside the rectangle, hence the + 1.
    const QRect titleRect(iconRect.right() + 1 + iconTitleGap(font()), 0, width(), height());
    painter.drawText(titleRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text());
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

} // namespace kvikods
