/*
 * Shows a tinted symbol beside a plain-text title, with the icon sized from the title's font.
 * Setting a colour stores it and redraws the pixmap.
 */
#include "icon_label.h"

#include "colours.h"
#include "icon_defaults.h"
#include "icons.h"

#include <QHBoxLayout>
#include <QLabel>

namespace kvikods {

IconLabel::IconLabel(const QString& symbol, const QString& title, const QFont& font, QWidget* parent)
    : QWidget(parent), symbol_(symbol), icon_(new QLabel(this)), text_(new QLabel(title, this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(iconTitleGap(font));
    text_->setFont(font);
    text_->setTextFormat(Qt::PlainText);
    icon_->setFont(font);
    layout->addWidget(icon_);
    layout->addWidget(text_);
    layout->addStretch(1);
    setAccessibleName(title);
    // Must follow text_->setFont(), because the icon's extent is read from that font.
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
    // Until setIconColour() supplies a valid colour, the icon uses the palette's text colour.
    const QColor colour = colour_.isValid() ? colour_ : primaryColour(palette());
    const int extent = iconExtent(text_->font());
    // Passing the device pixel ratio gets a pixmap with enough pixels to stay sharp on
    // high-density screens.
    icon_->setPixmap(tintedSymbolIcon(symbol_, colour).pixmap(QSize(extent, extent), devicePixelRatioF()));
}

} // namespace kvikods
