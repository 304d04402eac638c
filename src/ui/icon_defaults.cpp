// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icon_defaults.h"

#include "colours.h"
#include "icon_label.h"
#include "icons.h"
#include "palette_follower.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace kvikods {

namespace {

// Sizes icons from font metrics and colours them from the widget's palette, read anew whenever the
// callback given to followPalette runs.
QColor toneColour(IconTone tone, const QWidget& widget)
{
    if (tone == IconTone::secondary) {
        return namedColour(NamedColour::secondary, widget.palette());
    }
    return widget.palette().color(widget.foregroundRole());
}

} // namespace

int iconExtent(const QFont& font)
{
    return static_cast<int>(std::lround(QFontMetrics(font).height() * 1.05));
}

int iconTitleGap(const QFont& font)
{
    // A height of 20 gives 6 by integer division; heights below 12 are raised to 4.
    return std::max(4, QFontMetrics(font).height() / 3);
}

namespace IconDefaults {

void apply(QAbstractButton* button, const QString& symbol, IconTone tone)
{
    // A tool button shows only its icon by default, which would hide the title.
    if (auto* tool = qobject_cast<QToolButton*>(button)) {
        tool->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    // Measured once, so the button's font must be set before this call.
    const int extent = iconExtent(button->font());
    button->setIconSize(QSize(extent, extent));
    followPalette(button, [button, symbol, tone] {
        button->setIcon(tintedSymbolIcon(symbol, toneColour(tone, *button)));
    });
}

void apply(IconLabel* label, IconTone tone)
{
    // Only the colour is set here, as the label sizes its icon from its own font.
    followPalette(label, [label, tone] { label->setIconColour(toneColour(tone, *label)); });
}

} // namespace IconDefaults

} // namespace kvikods
