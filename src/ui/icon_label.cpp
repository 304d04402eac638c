// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icon_label.h"

#include "colours.h"
#include "icon_defaults.h"
#include "icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSpacerItem>

namespace kvikods {

IconLabel::IconLabel(const QString& symbol, const QString& title, const QFont& font, QWidget* parent)
    : QWidget(parent), symbol_(symbol), text_(new QLabel(title, this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(iconTitleGap(font));
    text_->setFont(font);
    text_->setTextFormat(Qt::PlainText);
    const int extent = iconExtent(font);
    // A box layout puts no spacing beside a spacer item, so the gap to the
    // title is part of the icon's space.
    iconSpace_ = new QSpacerItem(extent + iconTitleGap(font), extent, QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addSpacerItem(iconSpace_);
    layout->addWidget(text_);
    layout->addStretch(1);
    setAccessibleName(title);
    renderIcon();
}

QString IconLabel::title() const { return text_->text(); }

void IconLabel::setIconColour(const QColor& colour)
{
    colour_ = colour;
    renderIcon();
}

void IconLabel::renderIcon()
{
    const QColor colour = colour_.isValid() ? colour_ : primaryColour(palette());
    const int extent = iconExtent(text_->font());
    icon_ = tintedSymbolIcon(symbol_, colour).pixmap(QSize(extent, extent), devicePixelRatioF());
    update();
}

void IconLabel::paintEvent(QPaintEvent*)
{
    if (icon_.isNull()) return;
    // Where a label holding the pixmap would draw it: left, centred in height.
    const QRect space = iconSpace_->geometry();
    const QSize size = icon_.deviceIndependentSize().toSize();
    QPainter painter(this);
    painter.drawPixmap(QPoint(space.left(), space.top() + (space.height() - size.height()) / 2), icon_);
}

} // namespace kvikods
