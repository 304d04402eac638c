#pragma once
// QR codes found in an image, through zxing-cpp. QR only, and tried hard:
// rotated, mirrored, inverted (light on dark), faint (grey on grey), small or
// blurred codes are found too. Safe to call from any thread.

#include "found_code.h"
#include "read_failure.h"

#include <QImage>
#include <string>
#include <variant>
#include <vector>

namespace kvikods {

// Every code in the image, the largest first; empty when there is none.
// Transparent pixels count as white.
std::vector<FoundCode> readCodesFromImage(const QImage& image);

// The codes of an image file (see image_loading.h), the largest first; the
// list is never empty: no code at all is ReadFailure::Kind::noCode.
std::variant<std::vector<FoundCode>, ReadFailure> readCodesFromFile(const QString& path);
// The same for image bytes, such as a drop or the clipboard carries.
std::variant<std::vector<FoundCode>, ReadFailure> readCodesFromData(const QByteArray& bytes);

} // namespace kvikods
