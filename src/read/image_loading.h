// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Images from files or bytes, for reading codes: PNG, JPEG, BMP, GIF and,
// through Qt's plugins, WebP and SVG. A header that claims more than
// MAX_IMAGE_PIXELS is refused before any pixel buffer is allocated.

#include "image_limits.h"
#include "read_failure.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <string>
#include <variant>

namespace kvikods {

// Vector images have no natural pixel size; they are drawn with their
// longer side in this range, large enough for small modules to be read.
inline constexpr int MIN_VECTOR_SIDE = 1024;
inline constexpr int MAX_VECTOR_SIDE = 4096;

// The first frame, turned upright as its EXIF orientation says. Never noCode.
// A named file must be a regular file (see image_bytes.h); an SVG is checked
// first (see svg_guard.h).
std::variant<QImage, ReadFailure> loadImageFile(const QString& path);
std::variant<QImage, ReadFailure> loadImageData(const QByteArray& bytes);
// An SVG, plain or gzipped: drawing one needs a QGuiApplication (for fonts),
// the other formats only the image plugins.
bool isVectorImage(const QByteArray& bytes);

} // namespace kvikods
