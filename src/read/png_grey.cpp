// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "grey_raster.h"
#include "image_limits.h"

#include <spng.h>

#include <algorithm>
#include <array>
#include <memory>

namespace kvikods {

namespace {

// Ancillary chunks (text, ICC profiles) are read but never used; these bound
// what one damaged or hostile chunk can make the decoder hold.
constexpr std::size_t MAX_CHUNK_BYTES = 16u << 20;
constexpr std::size_t MAX_CHUNK_CACHE_BYTES = 64u << 20;

// Where the pixels of each Adam7 pass sit in a row: first column and step.
constexpr std::array<int, 7> PASS_FIRST_COLUMN{0, 4, 0, 2, 0, 1, 0};
constexpr std::array<int, 7> PASS_COLUMN_STEP{8, 8, 4, 4, 2, 2, 1};

ReadFailure damaged() { return {ReadFailure::Kind::notAnImage, {}}; }

struct ContextFree {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};

// Straight (not premultiplied) RGBA over white.
std::uint8_t greyOnWhite(const std::uint8_t* rgba)
{
    const int alpha = rgba[3];
    if (alpha == 255) return luminance(rgba[0], rgba[1], rgba[2]); // most pixels: no division
    const int clear = 255 - alpha;
    auto over = [&](int c) { return (c * alpha + 127) / 255 + clear; };
    return luminance(over(rgba[0]), over(rgba[1]), over(rgba[2]));
}

// Grey samples of 1, 2, 4 or 8 bits, packed high bits first, widened to 8.
class PackedGrey {
public:
    explicit PackedGrey(int bits) : bits_(bits)
    {
        if (bits_ >= 8) return;
        const int perByte = 8 / bits_;
        const int top = (1 << bits_) - 1;
        for (int byte = 0; byte < 256; ++byte) {
            for (int i = 0; i < perByte; ++i) {
                const int sample = (byte >> (8 - bits_ * (i + 1))) & top;
                table_[std::size_t(byte)][std::size_t(i)] = static_cast<std::uint8_t>(sample * 255 / top);
            }
        }
    }

    void widen(const std::uint8_t* from, int width, std::uint8_t* to) const
    {
        if (bits_ >= 8) {
            std::copy_n(from, width, to);
            return;
        }
        const int perByte = 8 / bits_;
        for (int x = 0; x < width; x += perByte) {
            const auto& pixels = table_[from[x / perByte]];
            std::copy_n(pixels.begin(), std::min(perByte, width - x), to + x);
        }
    }

private:
    int bits_;
    std::array<std::array<std::uint8_t, 8>, 256> table_{};
};

} // namespace

GreyOrFailure decodePngToGrey(std::string_view bytes)
{
    const std::unique_ptr<spng_ctx, ContextFree> context(spng_ctx_new(0));
    if (!context) return damaged();
    spng_ctx* png = context.get();
    if (spng_set_chunk_limits(png, MAX_CHUNK_BYTES, MAX_CHUNK_CACHE_BYTES) != 0
        || spng_set_png_buffer(png, bytes.data(), bytes.size()) != 0) {
        return damaged();
    }
    spng_ihdr header{};
    if (spng_get_ihdr(png, &header) != 0) return damaged();
    // The size comes from the header alone, before anything is allocated.
    if (static_cast<std::int64_t>(header.width) * header.height > MAX_IMAGE_PIXELS) {
        return ReadFailure{ReadFailure::Kind::tooLarge, {}};
    }
    // Grey up to 8 bits, opaque and not interlaced, such as every code we
    // write, is taken packed as stored and widened here a byte (up to eight
    // pixels) at a time: libspng widens it pixel by pixel. Every other colour
    // type and depth comes out as 8-bit RGBA, with a tRNS colour key turned
    // into alpha; 16-bit samples are narrowed row by row, so a large 16-bit
    // image never needs eight bytes a pixel.
    spng_trns transparency{};
    const bool interlaced = header.interlace_method != 0;
    const bool opaqueGrey = header.color_type == SPNG_COLOR_TYPE_GRAYSCALE && header.bit_depth <= 8 && !interlaced
                            && spng_get_trns(png, &transparency) == SPNG_ECHUNKAVAIL;
    const int format = opaqueGrey ? SPNG_FMT_PNG : SPNG_FMT_RGBA8;
    const int bits = opaqueGrey ? header.bit_depth : 32;
    const PackedGrey packed(opaqueGrey ? bits : 8);
    if (spng_decode_image(png, nullptr, 0, format, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE) != 0) {
        return damaged();
    }
    const int width = static_cast<int>(header.width);
    const int height = static_cast<int>(header.height);
    GreyImage grey{std::vector<std::uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)),
                   width, height};
    std::vector<std::uint8_t> row((static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 7) / 8);
    for (;;) {
        spng_row_info where{};
        if (spng_get_row_info(png, &where) != 0) return damaged();
        const int status = spng_decode_row(png, row.data(), row.size());
        if (status != 0 && status != SPNG_EOI) return damaged();
        // An interlaced pass fills only its own columns of the row.
        const std::size_t pass = interlaced ? static_cast<std::size_t>(where.pass) : 6;
        if (pass >= PASS_FIRST_COLUMN.size() || where.row_num >= header.height) return damaged();
        std::uint8_t* to = grey.pixels.data() + std::size_t(where.row_num) * std::size_t(width);
        const int step = PASS_COLUMN_STEP[pass];
        if (opaqueGrey) {
            packed.widen(row.data(), width, to);
        } else {
            for (int x = PASS_FIRST_COLUMN[pass]; x < width; x += step) to[x] = greyOnWhite(row.data() + std::size_t(x) * 4);
        }
        if (status == SPNG_EOI) break;
    }
    return grey;
}

} // namespace kvikods
