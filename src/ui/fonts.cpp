// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <algorithm>
#include <cmath>

namespace kvikods {

namespace {

// Derives each style's font from a base font by scaling its pixel size and, for the two heading
// styles, setting a weight.
double scaleOf(TextStyle style)
{
    switch (style) {
    case TextStyle::title2: return 1.35;
    case TextStyle::headline: return 1.0;
    case TextStyle::callout: return 0.95;
    case TextStyle::footnote: return 0.85;
    }
    return 1.0;
}

} // namespace

QFont textStyleFont(TextStyle style, const QFont& base)
{
    QFont font = base;
    // A font set in points reports -1 as its own pixelSize(), so QFontInfo resolves it.
    const int basePixels = QFontInfo(base).pixelSize();
    // From 13 pixels, title2 gives 17.55, rounded to 18.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(basePixels * scaleOf(style)))));
    if (style == TextStyle::title2) {
        font.setWeight(QFont::Bold);
    } else if (style == TextStyle::headline) {
        font.setWeight(QFont::DemiBold);
    }
    return font;
}

QFont textStyleFont(TextStyle style) { return textStyleFont(style, QApplication::font()); }

} // namespace kvikods
