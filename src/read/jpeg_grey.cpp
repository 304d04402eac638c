// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "grey_raster.h"
#include "image_limits.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <memory>

#include <jpeglib.h>

namespace kvikods {

namespace {

// A progressive file may hold any number of scans, and each one costs a pass
// over the whole image; real files hold about ten.
constexpr int MAX_SCANS = 256;

// libjpeg reports a fatal error by calling error_exit, which must not
// return; it jumps back to decodeJpegToGrey. Warnings (corrupt data it
// recovers from) are dropped: the program speaks only in its own words.
struct Errors {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

[[noreturn]] void jumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<Errors*>(info->err)->back, 1);
}

void dropMessage(j_common_ptr) {}

void limitScans(j_common_ptr info)
{
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > MAX_SCANS) jumpBack(info);
}

// Everything the jump may leave behind lives here, on the heap, so that no
// local object of decodeJpegToGrey changes between setjmp and longjmp.
struct Decoder {
    jpeg_decompress_struct info{};
    Errors errors{};
    jpeg_progress_mgr progress{};
    bool created = false;
    GreyImage grey;
    std::vector<std::uint8_t> row;
    ~Decoder()
    {
        if (created) jpeg_destroy_decompress(&info);
    }
};

// Adobe's CMYK, stored inverted: each ink's value is already its light.
std::uint8_t greyOfInvertedCmyk(const std::uint8_t* cmyk)
{
    const int k = cmyk[3];
    return luminance(cmyk[0] * k / 255, cmyk[1] * k / 255, cmyk[2] * k / 255);
}

} // namespace

GreyOrFailure decodeJpegToGrey(std::string_view bytes)
{
    const auto decoder = std::make_unique<Decoder>();
    jpeg_decompress_struct* info = &decoder->info;
    info->err = jpeg_std_error(&decoder->errors.manager);
    decoder->errors.manager.error_exit = jumpBack;
    decoder->errors.manager.output_message = dropMessage;
    if (setjmp(decoder->errors.back) != 0) {
        return ReadFailure{ReadFailure::Kind::notAnImage, {}};
    }
    jpeg_create_decompress(info);
    decoder->created = true;
    decoder->progress.progress_monitor = limitScans;
    info->progress = &decoder->progress;
    jpeg_mem_src(info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(info, TRUE);
    // The size comes from the header alone, before anything is allocated.
    if (static_cast<std::int64_t>(info->image_width) * info->image_height > MAX_IMAGE_PIXELS) {
        return ReadFailure{ReadFailure::Kind::tooLarge, {}};
    }
    const bool cmyk = info->jpeg_color_space == JCS_CMYK || info->jpeg_color_space == JCS_YCCK;
    // The decoder's own conversion to grey takes only the luminance channel
    // of a colour file, and decodes no colour at all.
    info->out_color_space = cmyk ? JCS_CMYK : JCS_GRAYSCALE;
    jpeg_start_decompress(info);
    const int width = static_cast<int>(info->output_width);
    const int height = static_cast<int>(info->output_height);
    decoder->grey = {std::vector<std::uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)),
                     width, height};
    decoder->row.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(info->output_components));
    while (info->output_scanline < info->output_height) {
        std::uint8_t* to = decoder->grey.pixels.data() + std::size_t(info->output_scanline) * std::size_t(width);
        JSAMPROW rows[1] = {cmyk ? decoder->row.data() : to};
        if (jpeg_read_scanlines(info, rows, 1) != 1) break;
        if (cmyk) {
            for (int x = 0; x < width; ++x) to[x] = greyOfInvertedCmyk(decoder->row.data() + std::size_t(x) * 4);
        }
    }
    jpeg_finish_decompress(info);
    return std::move(decoder->grey);
}

} // namespace kvikods
