// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "png_writer.h"

#include <libdeflate.h>

#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string_view>

namespace kvikods {

namespace {

constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::uint8_t FILTER_NONE = 0;
constexpr std::uint8_t FILTER_SUB = 1;
constexpr std::uint8_t FILTER_UP = 2;
constexpr std::uint8_t COLOUR_GREY = 0;
// The image data is deflated in one piece; beyond this the memory it takes
// is not worth it for any picture we make (a captioned code is about 5 MB).
constexpr std::size_t MAX_RAW_BYTES = std::size_t{1} << 30;

// Levels measured in bench_render on a version-40 code. 1-bit: level 6 is
// the fastest whose file stays within 5 % of the qrencode tool's (level 5 is
// 11 % larger, 7 takes half as long again). 8-bit grey with a caption: level
// 4 keeps a 2220 x 2254 picture well under 16 ms; level 6 saves a tenth of
// the file for a quarter more time.
// For a batch, level 3: on a mix of Wi-Fi, URL, vCard and short text codes
// it takes two thirds of level 6's time for files 6 % larger (a version-40
// code would grow by a third, which a single file should not).
constexpr int BLACK_WHITE_LEVEL = 6;
constexpr int BLACK_WHITE_FAST_LEVEL = 3;
constexpr int GREY_LEVEL = 4;

struct CompressorDeleter {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};
using CompressorPtr = std::unique_ptr<libdeflate_compressor, CompressorDeleter>;

// One compressor per thread and level: making one costs more than a small
// code's whole compression, and batches encode on many threads at once.
// It is not sized down for small pictures: libdeflate's levels 2 to 9 all take
// the same 656 kB, and level 1 (200 kB) makes a short URL's file 39 % larger.
libdeflate_compressor* compressorFor(int level)
{
    thread_local std::array<CompressorPtr, 13> compressors;
    CompressorPtr& slot = compressors[static_cast<std::size_t>(level)];
    if (!slot) {
        slot.reset(libdeflate_alloc_compressor(level));
    }
    return slot.get();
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

// Every row behind its filter byte, as PNG's image data wants it before
// deflate. A 1-bit row's spare bits are made white so that equal pictures
// always give equal files. Absent if a row is missing.
std::optional<std::size_t> filterRows(const PngRows& rows, std::size_t rowBytes, char* out)
{
    const bool grey = rows.pixels == PngPixels::grey;
    const unsigned spareBits = grey ? 0U : static_cast<unsigned>(rowBytes * 8 - static_cast<std::size_t>(rows.width));
    const auto spareMask = static_cast<std::uint8_t>((1U << spareBits) - 1U);
    char* const start = out;
    const std::uint8_t* previous = nullptr;
    for (int y = 0; y < rows.height; ++y) {
        const std::uint8_t* row = rows.row(y);
        if (row == nullptr) {
            return std::nullopt;
        }
        // A grey row equal to the one above becomes all zero under filter Up,
        // which deflate takes in a few long matches (without it the file is
        // seven times larger); other grey rows are mostly runs, which filter
        // Sub turns into zeros. 1-bit rows compress best as they are.
        if (grey && previous != nullptr && (row == previous || std::memcmp(row, previous, rowBytes) == 0)) {
            *out++ = static_cast<char>(FILTER_UP);
            std::memset(out, 0, rowBytes);
        } else if (grey) {
            *out++ = static_cast<char>(FILTER_SUB);
            out[0] = static_cast<char>(row[0]);
            for (std::size_t x = 1; x < rowBytes; ++x) {
                out[x] = static_cast<char>(static_cast<std::uint8_t>(row[x] - row[x - 1]));
            }
        } else {
            *out++ = static_cast<char>(FILTER_NONE);
            std::memcpy(out, row, rowBytes);
            out[rowBytes - 1] = static_cast<char>(static_cast<std::uint8_t>(out[rowBytes - 1]) | spareMask);
        }
        out += rowBytes;
        previous = row;
    }
    return static_cast<std::size_t>(out - start);
}

std::optional<std::string> encode(const PngRows& rows)
{
    const bool grey = rows.pixels == PngPixels::grey;
    const auto width = static_cast<std::size_t>(rows.width);
    const std::size_t rowBytes = grey ? width : (width + 7) / 8;
    if (static_cast<std::size_t>(rows.height) > MAX_RAW_BYTES / (rowBytes + 1)) {
        return std::nullopt;
    }
    const int blackWhiteLevel = rows.effort == PngEffort::fastest ? BLACK_WHITE_FAST_LEVEL : BLACK_WHITE_LEVEL;
    libdeflate_compressor* compressor = compressorFor(grey ? GREY_LEVEL : blackWhiteLevel);
    if (compressor == nullptr) {
        return std::nullopt;
    }
    // Both buffers are written in full before they are read, so they are
    // left uninitialised: zeroing megabytes would cost as much as filtering.
    const std::size_t rawSize = static_cast<std::size_t>(rows.height) * (rowBytes + 1);
    const auto raw = std::make_unique_for_overwrite<char[]>(rawSize);
    if (!filterRows(rows, rowBytes, raw.get())) {
        return std::nullopt;
    }
    const std::size_t bound = libdeflate_zlib_compress_bound(compressor, rawSize);
    const auto packed = std::make_unique_for_overwrite<char[]>(bound);
    const std::size_t packedSize = libdeflate_zlib_compress(compressor, raw.get(), rawSize, packed.get(), bound);
    if (packedSize == 0 || packedSize > std::numeric_limits<std::int32_t>::max()) {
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
    out.reserve(SIGNATURE.size() + 25 + 21 + 12 + packedSize + 12);
    out += SIGNATURE;
    putChunk(out, "IHDR", header);
    putChunk(out, "pHYs", density);
    putChunk(out, "IDAT", std::string_view(packed.get(), packedSize));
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
