// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// PNG encoding of an image, pixel for pixel, marked 72 dpi (1 pt = 1 px).

#include <QByteArray>
#include <QImage>
#include <optional>
#include <string>

namespace kvikods {

// Black-and-white pictures go out as 1-bit and grey ones as 8-bit grey
// through writePng(); anything else through Qt's PNG writer. Absent if
// encoding fails.
std::optional<std::string> encodePng(const QImage& image);

// The same bytes, for Qt's side of the program.
std::optional<QByteArray> pngBytes(const QImage& image);

} // namespace kvikods
