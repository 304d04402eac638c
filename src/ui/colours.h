// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The named colours of the window. Each has a light and a dark shade, chosen
// from the palette's window colour, so both light and dark palettes read well.

#include <QColor>
#include <QPalette>

namespace kvikods {

enum class NamedColour { blue, green, orange, purple, pink, red, secondary };

bool isDarkPalette(const QPalette& palette);
QColor namedColour(NamedColour colour, const QPalette& palette);

// The selection colour of the palette; what the window calls its accent.
QColor accentColour(const QPalette& palette);
// Ordinary text on the window background.
QColor primaryColour(const QPalette& palette);

// The colour with its alpha multiplied by `opacity` (0..1).
QColor withOpacity(QColor colour, double opacity);

} // namespace kvikods
