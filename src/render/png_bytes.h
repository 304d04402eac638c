#pragma once
// PNG encoding of an image, pixel for pixel, marked 72 dpi (1 pt = 1 px).

#include <QByteArray>
#include <QImage>
#include <optional>

namespace kvikods {

// Black-and-white images are written compactly. Absent if encoding fails.
std::optional<QByteArray> pngBytes(const QImage& image);

} // namespace kvikods
