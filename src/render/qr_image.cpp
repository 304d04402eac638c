// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qr_image.h"

#include "caption_layout.h"
#include "code/code_raster.h"
#include "image_canvas.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace kvikods {

namespace {

// Copies `count` pixels from the start of a Mono row into another Mono row at
// pixel `offset`, leaving every other pixel of the destination as it was.
void copyMonoPixels(uchar* dst, int offset, const uchar* src, int count)
{
    // The copy starts in the byte that holds pixel `offset`. With offset 10 and count 21, `out` is
    // dst + 1, the shift is 2, two whole bytes are moved, and source pixels 16 to 20 are left for
    // the bit loop, landing at 26 to 30.
    uchar* out = dst + (offset >> 3);
    const int shift = offset & 7;
    const int wholeBytes = count >> 3;
    if (shift == 0) {
        std::memcpy(out, src, static_cast<std::size_t>(wholeBytes));
    } else {
        // For shift 2 the masks are 0xC0 and 0x3F: the first keeps the two pixels before the
        // target, the second the six pixels after a byte's spill.
        const auto keepHigh = static_cast<uchar>(~(0xFFU >> shift));
        const auto keepLow = static_cast<uchar>(0xFFU >> shift);
        for (int i = 0; i < wholeBytes; ++i) {
            const uchar value = src[i];
            out[i] = static_cast<uchar>((out[i] & keepHigh) | (value >> shift));
            // The low `shift` bits of the source byte spill into the top of the next byte. That
            // byte holds target pixels whenever a whole byte is copied, so the write stays inside
            // the row if the target range does.
            out[i + 1] = static_cast<uchar>((out[i + 1] & keepLow) | (value << (8 - shift)));
        }
    }
    // The last count % 8 pixels go one at a time, because the rest of the source's final byte is
    // padding and must not reach the destination. Black pixels have to be cleared explicitly, as
    // the canvas starts white.
    for (int bit = wholeBytes * 8; bit < count; ++bit) {
        const int target = offset + bit;
        const auto mask = static_cast<uchar>(0x80U >> (target & 7));
        if ((src[bit >> 3] & (0x80U >> (bit & 7))) != 0) {
            dst[target >> 3] |= mask;
        } else {
            dst[target >> 3] &= static_cast<uchar>(~mask);
        }
    }
}

// The fast path for our own raster: bytes are moved, nothing is painted.
QImage monoQuietZone(const QImage& image, int padding)
{
    // Needs a padding that is not negative and sums that fit an int; addQuietZone checks both
    // before calling.
    QImage canvas = monoCanvas(image.width() + 2 * padding, image.height() + 2 * padding);
    if (canvas.isNull()) {
        return canvas;
    }
    for (int y = 0; y < image.height(); ++y) {
        copyMonoPixels(canvas.scanLine(y + padding), padding, image.constScanLine(y), image.width());
    }
    return canvas;
}

} // namespace

// Absent both when there is no matrix and when the raster comes out null, so a present result
// holds a usable image.
std::optional<QImage> generateQRImage(std::string_view payload, Correction level)
{
    std::optional<ModuleMatrix> matrix = qrModuleMatrix(payload, level);
    if (!matrix) {
        return std::nullopt;
    }
    QImage image = rasteriseModules(*matrix);
    if (image.isNull()) {
        return std::nullopt;
    }
    return image;
}

namespace {

QImage imageOf(const std::optional<CodeRaster>& raster)
{
    if (!raster) {
        return {};
    }
    QImage image = monoCanvas(raster->side(), raster->side());
    if (image.isNull()) {
        return image;
    }
    // Copied row by row because QImage pads each scan line to a multiple of four bytes, so its
    // stride can exceed the raster's rowBytes().
    for (int y = 0; y < raster->side(); ++y) {
        std::memcpy(image.scanLine(y), raster->row(y), raster->rowBytes());
    }
    return image;
}

} // namespace

QImage rasteriseModules(const ModuleMatrix& matrix, int modulePixels)
{
    return imageOf(codeRaster(matrix, modulePixels, 0));
}

QImage codeImage(const ModuleMatrix& matrix)
{
    return imageOf(codeRaster(matrix));
}

QImage addQuietZone(const QImage& image, int padding)
{
    const int margin = std::max(0, padding);
    // Comparing against half the remaining room keeps side + 2 * margin from overflowing. For a
    // side of 100 the largest margin is 134217678, which brings the canvas to exactly MAX_SIDE.
    if (margin > (MAX_SIDE - std::max(image.width(), image.height())) / 2) {
        return {};
    }
    if (isBlackWhiteMono(image)) {
        return monoQuietZone(image, margin);
    }
    QImage canvas = whiteCanvas(image.width() + 2 * margin, image.height() + 2 * margin);
    // A null image with a positive margin gives a blank white square of 2 * margin a side; with no
    // margin the canvas itself is null.
    if (canvas.isNull() || image.isNull()) {
        return canvas;
    }
    QPainter painter(&canvas);
    painter.drawImage(QPoint(margin, margin), image);
    return canvas;
}

QImage drawLabelBelow(const QImage& image, const QString& text, double fontSize)
{
    const QFont font = captionFont(fontSize);
    const QSizeF box = captionSize(text, font);
    const int width = image.width();
    const int height = image.height();

    const int band = captionBandHeight(box);
    // Written as a subtraction so that height + band is computed only once it is known to fit.
    if (band > MAX_SIDE - height) {
        return {};
    }
    QImage canvas = whiteCanvas(width, height + band);
    if (canvas.isNull()) {
        return canvas;
    }
    QPainter painter(&canvas);
    if (!image.isNull()) {
        painter.drawImage(QPoint(0, 0), image);
    }
    // At the cap the band is 8192 + 12 = 8204 pixels, and the clip ends 8198 below the image: the
    // upper margin of 6 plus the 8192 of text.
    if (box.height() > MAX_CAPTION_BLOCK_HEIGHT) {
        // Cut at the bottom of the block; the lower margin stays white.
        painter.setClipRect(QRect(0, 0, width, height + band - CAPTION_MARGIN));
    }
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The block keeps its natural size: a wider caption starts left of the
    // canvas and is cut equally at both edges.
    const QRectF block(QPointF((width - box.width()) / 2.0, height + CAPTION_MARGIN), box);
    // Uses the flags and line breaks that captionSize measured with, so the text fills the block
    // as measured. With a width of 200 and a block of 260, x starts at -30 and 30 pixels are lost
    // on each side.
    painter.drawText(block, CAPTION_TEXT_FLAGS | Qt::TextDontClip, captionLines(text));
    return canvas;
}

} // namespace kvikods
