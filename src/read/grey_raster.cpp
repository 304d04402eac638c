// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "grey_raster.h"

namespace kvikods {

// Picks the decoder by the leading bytes alone, so a damaged PNG or JPEG ends as that decoder's
// failure, not as monostate.
std::variant<std::monostate, GreyImage, ReadFailure> decodeRasterToGrey(std::string_view bytes)
{
    // The decoders return a variant without monostate, so the value is moved into the wider one.
    auto widened = [](GreyOrFailure decoded) -> std::variant<std::monostate, GreyImage, ReadFailure> {
        if (auto* grey = std::get_if<GreyImage>(&decoded)) return std::move(*grey);
        return std::get<ReadFailure>(std::move(decoded));
    };
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return widened(decodePngToGrey(bytes));
    if (bytes.starts_with("\xff\xd8\xff")) return widened(decodeJpegToGrey(bytes));
    return std::monostate{};
}

} // namespace kvikods
