#include "grey_raster.h"
#include "image_limits.h"

#include <spng.h>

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
    const int clear = 255 - alpha;
    auto over = [&](int c) { return (c * alpha + 127) / 255 + clear; };
    return luminance(over(rgba[0]), over(rgba[1]), over(rgba[2]));
}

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
    // Every colour type and depth comes out as 8-bit RGBA, with a tRNS
    // colour key turned into alpha; 16-bit samples are narrowed row by row,
    // so a large 16-bit image never needs eight bytes a pixel.
    constexpr int FORMAT = SPNG_FMT_RGBA8;
    if (spng_decode_image(png, nullptr, 0, FORMAT, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE) != 0) {
        return damaged();
    }
    const int width = static_cast<int>(header.width);
    const int height = static_cast<int>(header.height);
    GreyImage grey{std::vector<std::uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)),
                   width, height};
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 4);
    for (;;) {
        spng_row_info where{};
        if (spng_get_row_info(png, &where) != 0) return damaged();
        const int status = spng_decode_row(png, row.data(), row.size());
        if (status != 0 && status != SPNG_EOI) return damaged();
        // An interlaced pass fills only its own columns of the row.
        const bool interlaced = header.interlace_method != 0;
        const std::size_t pass = interlaced ? static_cast<std::size_t>(where.pass) : 6;
        if (pass >= PASS_FIRST_COLUMN.size() || where.row_num >= header.height) return damaged();
        std::uint8_t* to = grey.pixels.data() + std::size_t(where.row_num) * std::size_t(width);
        for (int x = PASS_FIRST_COLUMN[pass]; x < width; x += PASS_COLUMN_STEP[pass]) {
            to[x] = greyOnWhite(row.data() + std::size_t(x) * 4);
        }
        if (status == SPNG_EOI) break;
    }
    return grey;
}

} // namespace kvikods
