// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Blank canvases for the render layer, all at 1 point = 1 pixel (72 dpi).

#include "code/png_writer.h"

#include <QImage>

namespace kvikods {

// Sides beyond this are refused before any size arithmetic can overflow;
// QImage itself refuses far smaller images for lack of memory.
inline constexpr int MAX_SIDE = 1 << 28;

// An opaque RGB canvas filled white; null if the size is empty or too large.
QImage whiteCanvas(int width, int height);

// A 1-bit canvas with the colour table {black, white}, filled white.
QImage monoCanvas(int width, int height);

// True for a 1-bit MSB-first image whose colour table is {black, white},
// the layout monoCanvas() makes.
bool isBlackWhiteMono(const QImage& image);

} // namespace kvikods
