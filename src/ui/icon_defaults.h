// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The shared look of labelled controls: each shows both its title and its
// icon, and the icon is drawn in one colour, the primary text colour unless a
// style set closer to the control (the tone) asks for the secondary one.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QAbstractButton;

namespace kvikods {

class IconLabel;

enum class IconTone { primary, secondary };

// The icon edge that sits well beside one line of text in `font`.
int iconExtent(const QFont& font);
// The gap between an icon and its title.
int iconTitleGap(const QFont& font);

namespace IconDefaults {

void apply(QAbstractButton* button, const QString& symbol, IconTone tone = IconTone::primary);
void apply(IconLabel* label, IconTone tone = IconTone::primary);

} // namespace IconDefaults

} // namespace kvikods
