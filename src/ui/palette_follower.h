// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Colours here are derived from the palette (accent, light or dark shades).
// This keeps a widget's derived colours in step when the palette changes.

#include <QWidget>
#include <functional>

namespace kvikods {

// Runs `apply` now and again after every palette change of `widget`, for as
// long as the widget exists.
void followPalette(QWidget* widget, std::function<void()> apply);

// Keeps one role of the widget's palette at `colour`, computed from the
// palette the widget inherits (its parent's), whenever that changes.
void followPaletteRole(QWidget* widget, QPalette::ColorRole role, std::function<QColor(const QPalette&)> colour);

} // namespace kvikods
