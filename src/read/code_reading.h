// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// QR codes found in a QImage or an image file: the image is turned grey on
// white and read as grey_code_reading.h says, by the reader that
// read_module_loader.h loads. Safe to call from any thread.

#include "found_code.h"
#include "read_failure.h"

#include <QImage>
#include <string>
#include <variant>
#include <vector>

namespace kvikods {

// Every code in the image, the largest first; the list is never empty: no
// code at all is ReadFailure::Kind::noCode, and a reader that cannot be loaded
// (read_module_loader.h) is ReadFailure::Kind::noReader. Transparent pixels
// count as white.
std::variant<std::vector<FoundCode>, ReadFailure> readCodesFromImage(const QImage& image);

// The codes of an image file (see image_loading.h), as readCodesFromImage gives them.
std::variant<std::vector<FoundCode>, ReadFailure> readCodesFromFile(const QString& path);
// The same for image bytes, such as a drop or the clipboard carries.
std::variant<std::vector<FoundCode>, ReadFailure> readCodesFromData(const QByteArray& bytes);

} // namespace kvikods
