// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where an image to read a code from comes from: a local file, encoded image
// bytes, or an image that Qt already decoded (from a drop or the clipboard).

#include "read/code_reading.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <variant>

class QMimeData;

namespace kvikods {

struct ImageFile {
    QString path;
};
struct ImageBytes {
    QByteArray bytes;
};
using ImageSource = std::variant<ImageFile, ImageBytes, QImage>;

using ReadOutcome = std::variant<std::vector<FoundCode>, ReadFailure>;

// Cheap enough for every drag move, and never blocks: a local image file (by
// its suffix, or else by the first bytes of a regular file), or image data of
// any kind.
bool holdsImage(const QMimeData& data);
// The first local image file; else image bytes in a format we can read; else
// the decoded image. Plain text, other files and remote addresses are not images.
std::optional<ImageSource> imageSourceFrom(const QMimeData& data);

// Loads and decodes; slow for a large photo, so run it off the main thread.
ReadOutcome readCodes(const ImageSource& source);

} // namespace kvikods
