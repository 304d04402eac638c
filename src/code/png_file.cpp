// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "png_file.h"

#include "checksums.h"

#include <cstdint>
#include <limits>
#include <new>
#include <string_view>

namespace kvikods {

namespace {

constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::uint8_t COLOUR_GREY = 0;
// The image data is deflated in one piece; beyond this the memory it takes
// is not worth it for any picture we make (a captioned code is about 5 MB).
constexpr std::size_t MAX_RAW_BYTES = std::size_t{1} << 30;

void putUint32(std::string& out, std::uint32_t value)
{
    const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    out.append(bytes, 4);
}

// Length, type, data and the CRC of type and data.
void putChunk(std::string& out, std::string_view type, std::string_view data)
{
    putUint32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out += type;
    out += data;
    const auto* start = reinterpret_cast<const std::uint8_t*>(out.data() + typeAt);
    putUint32(out, crc32(0, start, out.size() - typeAt));
}

std::optional<std::size_t> pngRowBytes(const PngRows& rows)
{
    if (rows.width < 1 || rows.height < 1 || !rows.row) {
        return std::nullopt;
    }
    const auto width = static_cast<std::size_t>(rows.width);
    const std::size_t rowBytes = rows.pixels == PngPixels::grey ? width : (width + 7) / 8;
    if (static_cast<std::size_t>(rows.height) > MAX_RAW_BYTES / (rowBytes + 1)) {
        return std::nullopt;
    }
    return rowBytes;
}

std::optional<std::string> pngFile(const PngRows& rows, std::string_view zlibData)
{
    if (zlibData.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    std::string header;
    putUint32(header, static_cast<std::uint32_t>(rows.width));
    putUint32(header, static_cast<std::uint32_t>(rows.height));
    header += static_cast<char>(rows.pixels == PngPixels::grey ? 8 : 1); // bit depth
    header += static_cast<char>(COLOUR_GREY);
    header.append(3, '\0'); // deflate, adaptive filtering, no interlace
    std::string density;
    putUint32(density, DOTS_PER_METRE_72_DPI);
    putUint32(density, DOTS_PER_METRE_72_DPI);
    density += '\x01'; // the unit is the metre

    std::string out;
    out.reserve(SIGNATURE.size() + 25 + 21 + 12 + zlibData.size() + 12);
    out += SIGNATURE;
    putChunk(out, "IHDR", header);
    putChunk(out, "pHYs", density);
    putChunk(out, "IDAT", zlibData);
    putChunk(out, "IEND", {});
    return out;
}

} // namespace

std::optional<std::string> pngFileOf(const PngRows& rows, ImageDataDeflate deflate)
{
    const std::optional<std::size_t> rowBytes = pngRowBytes(rows);
    if (!rowBytes) {
        return std::nullopt;
    }
    try {
        const std::optional<std::string> packed = deflate(rows, *rowBytes);
        return packed ? pngFile(rows, *packed) : std::nullopt;
    } catch (const std::bad_alloc&) {
        // Out of memory for a huge picture is an ordinary failure here.
        return std::nullopt;
    }
}

} // namespace kvikods
