// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Any small picture in either layout, rows repeated or not: the PNG writer's
// file, decoded by an independent decoder (libspng), gives back exactly the
// pixels it was handed.
#include "code/png_writer.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <spng.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int MAX_WIDTH = 300;
constexpr int MAX_HEIGHT = 64;

void require(bool condition)
{
    if (!condition) std::abort();
}

// Lets unique_ptr free the context on each return path of decode, the failing ones included.
struct ContextDeleter {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};

// The decoded picture as 8-bit RGBA, or empty when the file does not decode.
std::vector<std::uint8_t> decode(const std::string& png, int& width, int& height)
{
    std::unique_ptr<spng_ctx, ContextDeleter> context(spng_ctx_new(0));
    spng_ihdr header{};
    std::size_t size = 0;
    // The order matters: the buffer must be set before the header can be read, and the size
    // depends on the header. Each call returns 0 on success, and the chain stops at the first
    // failure.
    if (!context || spng_set_png_buffer(context.get(), png.data(), png.size()) != 0 ||
        spng_get_ihdr(context.get(), &header) != 0 ||
        spng_decoded_image_size(context.get(), SPNG_FMT_RGBA8, &size) != 0) {
        return {};
    }
    std::vector<std::uint8_t> pixels(size);
    if (spng_decode_image(context.get(), pixels.data(), size, SPNG_FMT_RGBA8, 0) != 0) {
        return {};
    }
    // Written only after a full decode, so on failure the caller's values stay as they were.
    width = static_cast<int>(header.width);
    height = static_cast<int>(header.height);
    return pixels;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kvikods;
    FuzzedDataProvider input(data, size);
    const bool grey = input.ConsumeBool();
    const int width = input.ConsumeIntegralInRange<int>(1, MAX_WIDTH);
    const int height = input.ConsumeIntegralInRange<int>(1, MAX_HEIGHT);
    // Grey takes a byte per pixel, black and white a bit, rounded up to whole bytes: a width of 9
    // gives 9 bytes or 2.
    const std::size_t rowBytes = grey ? static_cast<std::size_t>(width) : (static_cast<std::size_t>(width) + 7) / 8;

    std::vector<std::vector<std::uint8_t>> rows;
    for (int y = 0; y < height; ++y) {
        // The first row has no predecessor to copy, so y is tested before a flag is consumed.
        if (y > 0 && input.ConsumeBool()) {
            rows.push_back(rows.back()); // an equal row, as a code's rows are
            continue;
        }
        std::vector<std::uint8_t> row = input.ConsumeBytes<std::uint8_t>(rowBytes);
        // ConsumeBytes returns fewer bytes than asked when the input is short, yet the writer gets
        // a bare pointer without a length, so each row must be filled to rowBytes.
        row.resize(rowBytes, 0x5A); // once the input runs out, a fixed pattern
        rows.push_back(std::move(row));
    }

    // The callback hands out pointers into `rows`, which must stay unchanged while the writer
    // runs.
    const std::optional<std::string> png =
        writePng({width, height, grey ? PngPixels::grey : PngPixels::blackWhite,
                  [&rows](int y) { return rows[static_cast<std::size_t>(y)].data(); }});
    require(png.has_value());

    int decodedWidth = 0;
    int decodedHeight = 0;
    const std::vector<std::uint8_t> pixels = decode(*png, decodedWidth, decodedHeight);
    // The dimensions are settled before the loop, because its index into the pixels relies on
    // them.
    require(!pixels.empty() && decodedWidth == width && decodedHeight == height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::vector<std::uint8_t>& row = rows[static_cast<std::size_t>(y)];
            // The leftmost pixel is the highest bit: x = 10 reads byte 1 with mask 0x80 >> 2 =
            // 0x20, and a set bit means white, 255. Unused bits at the end of a row are not
            // compared.
            const std::uint8_t expected =
                grey ? row[static_cast<std::size_t>(x)]
                     : ((row[static_cast<std::size_t>(x) >> 3] & (0x80U >> (x & 7))) != 0 ? 255 : 0);
            const std::uint8_t* rgba = pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            require(rgba[0] == expected && rgba[1] == expected && rgba[2] == expected && rgba[3] == 255);
        }
    }
    return 0;
}
