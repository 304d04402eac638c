#include "png_bytes.h"

#include "image_canvas.h"

#include <QBuffer>
#include <QImageWriter>

#include <cstring>

namespace kvikods {

namespace {

enum class Palette { blackWhite, grey, colour };

// Which compact form holds every pixel of an opaque 32-bit image exactly.
Palette paletteOf(const QImage& image)
{
    Palette found = Palette::blackWhite;
    for (int y = 0; y < image.height(); ++y) {
        const auto* pixel = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb value = pixel[x];
            if (qAlpha(value) != 0xFF) {
                return Palette::colour;
            }
            const int red = qRed(value);
            if (red != qGreen(value) || red != qBlue(value)) {
                return Palette::colour;
            }
            if (red != 0 && red != 0xFF) {
                found = Palette::grey;
            }
        }
    }
    return found;
}

QImage packBlackWhite(const QImage& image)
{
    QImage mono = monoCanvas(image.width(), image.height());
    if (mono.isNull()) {
        return mono;
    }
    for (int y = 0; y < image.height(); ++y) {
        const auto* pixel = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = mono.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (qRed(pixel[x]) == 0) {
                out[x >> 3] &= static_cast<uchar>(~(0x80U >> (x & 7)));
            }
        }
    }
    return mono;
}

QImage packGrey(const QImage& image)
{
    QImage grey(image.size(), QImage::Format_Grayscale8);
    if (grey.isNull()) {
        return grey;
    }
    for (int y = 0; y < image.height(); ++y) {
        const auto* pixel = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = grey.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            out[x] = static_cast<uchar>(qRed(pixel[x]));
        }
    }
    return grey;
}

// The image in the smallest layout that keeps every pixel as it is.
QImage compactForm(const QImage& image)
{
    if (image.depth() == 1 || image.format() == QImage::Format_Grayscale8 ||
        image.format() == QImage::Format_Grayscale16) {
        return image;
    }
    const QImage wide = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32);
    switch (paletteOf(wide)) {
    case Palette::blackWhite: return packBlackWhite(wide);
    case Palette::grey: return packGrey(wide);
    case Palette::colour: return image;
    }
    return image;
}

} // namespace

std::optional<QByteArray> pngBytes(const QImage& image)
{
    if (image.isNull()) {
        return std::nullopt;
    }
    QImage out = compactForm(image);
    if (out.isNull()) {
        return std::nullopt;
    }
    if (out.dotsPerMeterX() != DOTS_PER_METRE_72_DPI || out.dotsPerMeterY() != DOTS_PER_METRE_72_DPI) {
        out.setDotsPerMeterX(DOTS_PER_METRE_72_DPI);
        out.setDotsPerMeterY(DOTS_PER_METRE_72_DPI);
    }

    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) {
        return std::nullopt;
    }
    // zlib's default level: on these repetitive rows the strongest level is
    // several times slower and its output is no smaller.
    QImageWriter writer(&buffer, "png");
    if (!writer.write(out)) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace kvikods
