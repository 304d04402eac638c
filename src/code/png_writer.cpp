// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "png_writer.h"

#include "row_deflate.h"

#include <libdeflate.h>

#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string_view>

namespace kvikods {

namespace {

constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::uint8_t FILTER_SUB = 1;
constexpr std::uint8_t FILTER_UP = 2;
constexpr std::uint8_t COLOUR_GREY = 0;
// A grey picture's image data is deflated in one piece; beyond this the
// memory it takes is not worth it for any picture we make (a captioned code
// is about 5 MB), and no 1-bit picture of ours comes near it either.
constexpr std::size_t MAX_RAW_BYTES = std::size_t{1} << 30;

// 8-bit grey with a caption, measured in bench_render: level 4 keeps a
// 2220 x 2254 picture well under 16 ms; level 6 saves a tenth of the file for
// a quarter more time. 1-bit pictures have a deflate of their own
// (row_deflate.h).
constexpr int GREY_LEVEL = 4;

struct CompressorDeleter {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};
using CompressorPtr = std::unique_ptr<libdeflate_compressor, CompressorDeleter>;

// One compressor per thread: making one costs more than compressing a small
// picture, and the window's pictures come one after another.
libdeflate_compressor* greyCompressor()
{
    thread_local CompressorPtr compressor;
    if (!compressor) {
        compressor.reset(libdeflate_alloc_compressor(GREY_LEVEL));
    }
    return compressor.get();
}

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
    const auto* start = reinterpret_cast<const unsigned char*>(out.data() + typeAt);
    putUint32(out, libdeflate_crc32(0, start, out.size() - typeAt));
}

std::string uint32Bytes(std::uint32_t value)
{
    std::string out;
    putUint32(out, value);
    return out;
}

// Every grey row behind its filter byte, as PNG's image data wants it before
// deflate. Absent if a row is missing.
bool filterGreyRows(const PngRows& rows, std::size_t rowBytes, char* out)
{
    const std::uint8_t* previous = nullptr;
    for (int y = 0; y < rows.height; ++y) {
        const std::uint8_t* row = rows.row(y);
        if (row == nullptr) {
            return false;
        }
        // A row equal to the one above becomes all zero under filter Up,
        // which deflate takes in a few long matches (without it the file is
        // seven times larger); other rows are mostly runs, which filter Sub
        // turns into zeros.
        if (previous != nullptr && (row == previous || std::memcmp(row, previous, rowBytes) == 0)) {
            *out++ = static_cast<char>(FILTER_UP);
            std::memset(out, 0, rowBytes);
        } else {
            *out++ = static_cast<char>(FILTER_SUB);
            out[0] = static_cast<char>(row[0]);
            for (std::size_t x = 1; x < rowBytes; ++x) {
                out[x] = static_cast<char>(static_cast<std::uint8_t>(row[x] - row[x - 1]));
            }
        }
        out += rowBytes;
        previous = row;
    }
    return true;
}

std::optional<std::string> zlibGreyRows(const PngRows& rows, std::size_t rowBytes)
{
    libdeflate_compressor* compressor = greyCompressor();
    if (compressor == nullptr) {
        return std::nullopt;
    }
    // Both buffers are written in full before they are read, so they are
    // left uninitialised: zeroing megabytes would cost as much as filtering.
    const std::size_t rawSize = static_cast<std::size_t>(rows.height) * (rowBytes + 1);
    const auto raw = std::make_unique_for_overwrite<char[]>(rawSize);
    if (!filterGreyRows(rows, rowBytes, raw.get())) {
        return std::nullopt;
    }
    const std::size_t bound = libdeflate_zlib_compress_bound(compressor, rawSize);
    std::string packed(bound, '\0');
    const std::size_t packedSize = libdeflate_zlib_compress(compressor, raw.get(), rawSize, packed.data(), bound);
    if (packedSize == 0) {
        return std::nullopt;
    }
    packed.resize(packedSize);
    return packed;
}

std::optional<std::string> encode(const PngRows& rows)
{
    const bool grey = rows.pixels == PngPixels::grey;
    const auto width = static_cast<std::size_t>(rows.width);
    const std::size_t rowBytes = grey ? width : (width + 7) / 8;
    if (static_cast<std::size_t>(rows.height) > MAX_RAW_BYTES / (rowBytes + 1)) {
        return std::nullopt;
    }
    const std::optional<std::string> packed = grey ? zlibGreyRows(rows, rowBytes) : zlibBlackWhiteRows(rows, rowBytes);
    if (!packed || packed->size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }

    std::string header;
    putUint32(header, static_cast<std::uint32_t>(rows.width));
    putUint32(header, static_cast<std::uint32_t>(rows.height));
    header += static_cast<char>(grey ? 8 : 1); // bit depth
    header += static_cast<char>(COLOUR_GREY);
    header.append(3, '\0'); // deflate, adaptive filtering, no interlace
    const std::string density = uint32Bytes(DOTS_PER_METRE_72_DPI) + uint32Bytes(DOTS_PER_METRE_72_DPI) + '\x01';

    std::string out;
    out.reserve(SIGNATURE.size() + 25 + 21 + 12 + packed->size() + 12);
    out += SIGNATURE;
    putChunk(out, "IHDR", header);
    putChunk(out, "pHYs", density);
    putChunk(out, "IDAT", *packed);
    putChunk(out, "IEND", {});
    return out;
}

} // namespace

std::optional<std::string> writePng(const PngRows& rows)
{
    if (rows.width < 1 || rows.height < 1 || !rows.row) {
        return std::nullopt;
    }
    try {
        return encode(rows);
    } catch (const std::bad_alloc&) {
        // Out of memory for a huge picture is an ordinary failure here.
        return std::nullopt;
    }
}

} // namespace kvikods
