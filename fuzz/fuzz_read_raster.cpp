// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes taken as a PNG or JPEG by the command line's own decoders must
// end in a grey image within the pixel cap or a failure with no words of the
// library's own, never a crash, a hang or a huge allocation; the codes found
// in it carry a level and a version in range. No Qt is involved.
#include "read/grey_code_reading.h"
#include "read/grey_raster.h"
#include "read/image_limits.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// Larger images are decoded in full but not searched for codes, which would
// slow the run down without reaching new code in the decoders.
constexpr std::int64_t MAX_PIXELS_TO_READ = 1 << 20;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto decoded = kvikods::decodeRasterToGrey({reinterpret_cast<const char*>(data), size});
    if (const auto* failure = std::get_if<kvikods::ReadFailure>(&decoded)) {
        require(failure->systemMessage.empty());
        return 0;
    }
    auto* grey = std::get_if<kvikods::GreyImage>(&decoded);
    if (grey == nullptr) return 0; // another format, left to Qt
    const std::int64_t pixels = std::int64_t(grey->width) * grey->height;
    require(grey->width > 0 && grey->height > 0 && pixels <= kvikods::MAX_IMAGE_PIXELS);
    require(grey->pixels.size() == static_cast<std::size_t>(pixels));
    if (pixels > MAX_PIXELS_TO_READ) return 0;
    for (const kvikods::FoundCode& code : kvikods::readCodesFromGrey(std::move(*grey))) {
        require(code.version >= 1 && code.version <= 40);
        require(code.area >= 0);
    }
    return 0;
}
