// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// PNG and JPEG decoded straight to grey on white, without Qt: the command
// line's fast path. Any PNG (palette, 1 to 16 bits, alpha, interlaced) and any
// JPEG: grey, colour or CMYK (stored inverted, as Adobe writes it). A header that claims more than MAX_IMAGE_PIXELS is
// refused before any pixel buffer is allocated; transparent pixels count as
// white. Nothing is printed: a damaged file is ReadFailure::Kind::notAnImage
// with no message of the library's own.

#include "grey_image.h"
#include "read_failure.h"

#include <string_view>
#include <variant>

namespace kvikods {

using GreyOrFailure = std::variant<GreyImage, ReadFailure>;

GreyOrFailure decodePngToGrey(std::string_view bytes);
GreyOrFailure decodeJpegToGrey(std::string_view bytes);

// PNG and JPEG by their signatures.
inline bool isPngOrJpeg(std::string_view bytes)
{
    return bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.starts_with("\xff\xd8\xff");
}

// By signature: a PNG or a JPEG decoded here; std::monostate when the bytes
// are in another format, which is left to Qt's readers.
std::variant<std::monostate, GreyImage, ReadFailure> decodeRasterToGrey(std::string_view bytes);

} // namespace kvikods
