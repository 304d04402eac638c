// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An independent QR reader for tests: what a phone would read from an image.

#include <QImage>
#include <optional>
#include <string>

namespace kvikods::test {

// The raw bytes of the one QR code found in the image (no character-set
// conversion, so UTF-8, NUL and CR LF come back as encoded); absent if none.
std::optional<std::string> readQRCode(const QImage& image);

} // namespace kvikods::test
