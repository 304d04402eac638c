// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "png_writer.h"

#include "black_white_png.h"
#include "png_file.h"

#include <libdeflate.h>

#include <cstring>
#include <memory>

namespace kvikods {

namespace {

constexpr std::uint8_t FILTER_SUB = 1;
constexpr std::uint8_t FILTER_UP = 2;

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

} // namespace

std::optional<std::string> writePng(const PngRows& rows)
{
    if (rows.pixels == PngPixels::blackWhite) {
        return writeBlackWhitePng(rows);
    }
    return pngFileOf(rows, zlibGreyRows);
}

} // namespace kvikods
