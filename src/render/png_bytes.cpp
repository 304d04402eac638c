// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "png_bytes.h"

#include "image_canvas.h"
#include "code/png_writer.h"

#include <QBuffer>
#include <QImageWriter>

#include <cstring>
#include <new>
#include <vector>

namespace kvikods {

namespace {

// An opaque 32-bit picture made only of greys, as one byte per pixel. A row
// equal to the one above is not converted again but shares its grey row, so
// the writer sees it as equal at no cost.
struct GreyRows {
    std::vector<std::uint8_t> bytes;  // the distinct rows, one after another
    std::vector<std::size_t> offsets; // where each row of the picture starts in `bytes`
    bool blackWhite = true;           // every pixel is 0 or 255

    const std::uint8_t* row(int y) const { return bytes.data() + offsets[static_cast<std::size_t>(y)]; }
};

std::optional<GreyRows> greyRowsOf(const QImage& image)
{
    const auto width = static_cast<std::size_t>(image.width());
    const auto rowBytes = width * sizeof(QRgb);
    GreyRows grey;
    grey.offsets.resize(static_cast<std::size_t>(image.height()));
    const uchar* previous = nullptr;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        if (previous != nullptr && std::memcmp(line, previous, rowBytes) == 0) {
            grey.offsets[static_cast<std::size_t>(y)] = grey.offsets[static_cast<std::size_t>(y) - 1];
            continue;
        }
        previous = line;
        const std::size_t at = grey.bytes.size();
        grey.bytes.resize(at + width);
        grey.offsets[static_cast<std::size_t>(y)] = at;
        const auto* pixel = reinterpret_cast<const QRgb*>(line);
        std::uint8_t* out = grey.bytes.data() + at;
        bool blackWhite = true;
        for (std::size_t x = 0; x < width; ++x) {
            const QRgb value = pixel[x];
            const int red = qRed(value);
            if (qAlpha(value) != 0xFF || red != qGreen(value) || red != qBlue(value)) {
                return std::nullopt;
            }
            blackWhite = blackWhite && (red == 0 || red == 0xFF);
            out[x] = static_cast<std::uint8_t>(red);
        }
        grey.blackWhite = grey.blackWhite && blackWhite;
    }
    return grey;
}

// Grey rows of only 0 and 255, packed to 1 bit per pixel (1 = white).
std::optional<std::string> blackWhitePng(const GreyRows& grey, int width, int height)
{
    const auto bytesPerRow = (static_cast<std::size_t>(width) + 7) / 8;
    std::vector<std::uint8_t> packed(bytesPerRow * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = grey.row(y);
        std::uint8_t* out = packed.data() + static_cast<std::size_t>(y) * bytesPerRow;
        for (int x = 0; x < width; ++x) {
            if (in[x] != 0) {
                out[x >> 3] |= static_cast<std::uint8_t>(0x80U >> (x & 7));
            }
        }
    }
    return writePng({width, height, PngPixels::blackWhite,
                     [&](int y) { return packed.data() + static_cast<std::size_t>(y) * bytesPerRow; }});
}

std::optional<std::string> qtPng(const QImage& image)
{
    QImage out = image;
    if (out.dotsPerMeterX() != DOTS_PER_METRE_72_DPI || out.dotsPerMeterY() != DOTS_PER_METRE_72_DPI) {
        out.setDotsPerMeterX(DOTS_PER_METRE_72_DPI);
        out.setDotsPerMeterY(DOTS_PER_METRE_72_DPI);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) {
        return std::nullopt;
    }
    QImageWriter writer(&buffer, "png");
    if (!writer.write(out)) {
        return std::nullopt;
    }
    return bytes.toStdString();
}

std::optional<std::string> encodeAsIs(const QImage& image)
{
    if (isBlackWhiteMono(image)) {
        return writePng({image.width(), image.height(), PngPixels::blackWhite,
                         [&image](int y) { return image.constScanLine(y); }});
    }
    if (image.format() == QImage::Format_Grayscale8) {
        return writePng({image.width(), image.height(), PngPixels::grey,
                         [&image](int y) { return image.constScanLine(y); }});
    }
    // Other 1-bit colour tables and 16-bit grey are kept as they are.
    if (image.depth() == 1 || image.format() == QImage::Format_Grayscale16) {
        return qtPng(image);
    }
    const QImage wide = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32);
    if (wide.isNull()) {
        return std::nullopt;
    }
    const std::optional<GreyRows> grey = greyRowsOf(wide);
    if (!grey) {
        return qtPng(image); // colour or translucency
    }
    if (grey->blackWhite) {
        return blackWhitePng(*grey, wide.width(), wide.height());
    }
    return writePng({wide.width(), wide.height(), PngPixels::grey,
                     [&grey](int y) { return grey->row(y); }});
}

} // namespace

std::optional<std::string> encodePng(const QImage& image)
{
    if (image.isNull()) {
        return std::nullopt;
    }
    try {
        return encodeAsIs(image);
    } catch (const std::bad_alloc&) {
        // The grey copy of a huge picture may not fit; that is a failed encoding.
        return std::nullopt;
    }
}

std::optional<QByteArray> pngBytes(const QImage& image)
{
    std::optional<std::string> bytes = encodePng(image);
    if (!bytes) {
        return std::nullopt;
    }
    return QByteArray::fromStdString(*bytes);
}

} // namespace kvikods
