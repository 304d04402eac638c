// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "code_reading.h"

#include "image_loading.h"
#include "read_module_loader.h"

#include <algorithm>
#include <array>

namespace kvikods {

namespace {

using Grey = std::vector<std::uint8_t>;

// Premultiplied colour over white: what the image looks like on a white page.
std::uint8_t luminanceOnWhite(QRgb premultiplied)
{
    // A premultiplied channel is at most alpha, so adding 255 - alpha cannot pass 255. Black at
    // alpha 128 gives 127 in each channel and a grey of 127; a fully transparent pixel gives 255.
    const int clear = 255 - qAlpha(premultiplied);
    return luminance(qRed(premultiplied) + clear, qGreen(premultiplied) + clear, qBlue(premultiplied) + clear);
}

// Works out the grey of each palette entry once, then only looks pixels up, so the cost of
// blending does not grow with the image.
GreyImage fromIndexed(const QImage& image)
{
    std::array<std::uint8_t, 256> grey;
    grey.fill(255); // an index outside a short colour table reads as white
    const QList<QRgb> table = image.colorTable();
    for (qsizetype i = 0; i < std::min<qsizetype>(table.size(), 256); ++i) {
        // Colour table entries are not premultiplied, but luminanceOnWhite relies on it; without
        // this step a half-transparent colour could exceed 255.
        grey[static_cast<std::size_t>(i)] = luminanceOnWhite(qPremultiply(table[i]));
    }
    const int width = image.width();
    // The width is widened before multiplying, so that the product is not computed in int, where a
    // very large image would overflow.
    GreyImage out{Grey(static_cast<std::size_t>(width) * image.height()), width, image.height()};
    std::uint8_t* to = out.pixels.data();
    if (image.format() == QImage::Format_Indexed8) {
        // QImage pads its rows to four bytes and GreyImage does not, so the source is fetched row
        // by row while `to` moves on by exactly the width.
        for (int y = 0; y < image.height(); ++y, to += width) {
            const uchar* row = image.constScanLine(y);
            for (int x = 0; x < width; ++x) to[x] = grey[row[x]];
        }
        return out;
    }
    // One bit a pixel: each byte of a row gives eight greys at once.
    const bool lowBitFirst = image.format() == QImage::Format_MonoLSB;
    // Indexed by the byte, then by the pixel's place from the left. With the high bit first, 0x80
    // gives grey[1] and then seven times grey[0]; in MonoLSB the same byte puts grey[1] last.
    std::array<std::array<std::uint8_t, 8>, 256> eight;
    for (std::size_t byte = 0; byte < 256; ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            eight[byte][std::size_t(bit)] = grey[(byte >> (lowBitFirst ? bit : 7 - bit)) & 1];
        }
    }
    for (int y = 0; y < image.height(); ++y, to += width) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < width; x += 8) {
            // The last byte of a row may be partly padding: at width 10 the copies are 8 and then
            // 2 pixels, which keeps the write inside the row and, on the last row, inside the
            // buffer.
            std::copy_n(eight[row[x >> 3]].begin(), std::min(8, width - x), to + x);
        }
    }
    return out;
}

GreyImage fromColour(const QImage& image)
{
    // Opaque RGB32 reads as premultiplied with full alpha; a large photo is
    // then not copied once more.
    const bool direct = image.format() == QImage::Format_RGB32
                        || image.format() == QImage::Format_ARGB32_Premultiplied;
    const QImage argb = direct ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    GreyImage out{Grey(static_cast<std::size_t>(argb.width()) * argb.height()), argb.width(), argb.height()};
    std::uint8_t* to = out.pixels.data();
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            *to++ = luminanceOnWhite(row[x]);
        }
    }
    return out;
}

// Chooses the cheapest way for the format: a table for palette and one-bit images, a plain copy
// for 8-bit grey, and blending pixel by pixel for the rest.
GreyImage greyOnWhite(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
        return fromIndexed(image);
    case QImage::Format_Grayscale8: {
        GreyImage out{Grey(static_cast<std::size_t>(image.width()) * image.height()), image.width(),
                      image.height()};
        for (int y = 0; y < image.height(); ++y) {
            // These bytes are grey already and carry no alpha; they are copied by row only to drop
            // QImage's padding.
            std::copy_n(image.constScanLine(y), image.width(), out.pixels.data() + std::size_t(y) * image.width());
        }
        return out;
    }
    default:
        return fromColour(image);
    }
}

} // namespace

std::variant<std::vector<FoundCode>, ReadFailure> readCodesFromImage(const QImage& image)
{
    // Asked before the image is looked at: a broken installation is never
    // reported as an image without a code.
    const auto reader = codeReader();
    if (const auto* why = std::get_if<std::string>(&reader)) return readerFault(*why);
    if (image.isNull()) return ReadFailure{ReadFailure::Kind::noCode, {}};
    // Reached only with the reader loaded, so std::get cannot throw here.
    std::vector<FoundCode> codes = std::get<const ReadModule*>(reader)->readCodesFromGrey(greyOnWhite(image));
    if (codes.empty()) return ReadFailure{ReadFailure::Kind::noCode, {}};
    return codes;
}

namespace {

// The shared end of the file and data variants: a loading failure is passed on as it is, so its
// reason reaches the caller and the reader is not asked for.
std::variant<std::vector<FoundCode>, ReadFailure> codesOrFailure(std::variant<QImage, ReadFailure> loaded)
{
    if (auto* failure = std::get_if<ReadFailure>(&loaded)) {
        return std::move(*failure);
    }
    return readCodesFromImage(std::get<QImage>(loaded));
}

} // namespace

std::variant<std::vector<FoundCode>, ReadFailure> readCodesFromFile(const QString& path)
{
    return codesOrFailure(loadImageFile(path));
}

std::variant<std::vector<FoundCode>, ReadFailure> readCodesFromData(const QByteArray& bytes)
{
    return codesOrFailure(loadImageData(bytes));
}

} // namespace kvikods
