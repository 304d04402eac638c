#include "qr_image.h"

#include "caption_layout.h"
#include "image_canvas.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace kvikods {

namespace {

// Mono pixel values with the colour table of monoCanvas(): 0 black, 1 white.
constexpr uchar ALL_WHITE = 0xFF;

void clearBits(uchar* row, int first, int count)
{
    for (int bit = first; bit < first + count; ++bit) {
        row[bit >> 3] &= static_cast<uchar>(~(0x80U >> (bit & 7)));
    }
}

// Copies `count` pixels from the start of a Mono row into another Mono row at
// pixel `offset`, leaving every other pixel of the destination as it was.
void copyMonoPixels(uchar* dst, int offset, const uchar* src, int count)
{
    uchar* out = dst + (offset >> 3);
    const int shift = offset & 7;
    const int wholeBytes = count >> 3;
    if (shift == 0) {
        std::memcpy(out, src, static_cast<std::size_t>(wholeBytes));
    } else {
        const auto keepHigh = static_cast<uchar>(~(0xFFU >> shift));
        const auto keepLow = static_cast<uchar>(0xFFU >> shift);
        for (int i = 0; i < wholeBytes; ++i) {
            const uchar value = src[i];
            out[i] = static_cast<uchar>((out[i] & keepHigh) | (value >> shift));
            out[i + 1] = static_cast<uchar>((out[i + 1] & keepLow) | (value << (8 - shift)));
        }
    }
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

QImage rasteriseModules(const ModuleMatrix& matrix, int modulePixels)
{
    if (matrix.empty() || modulePixels < 1 || matrix.size() > static_cast<std::size_t>(MAX_SIDE / modulePixels)) {
        return {};
    }
    const auto modules = static_cast<int>(matrix.size());
    QImage image = monoCanvas(modules * modulePixels, modules * modulePixels);
    if (image.isNull()) {
        return image;
    }
    const auto rowBytes = static_cast<std::size_t>(image.bytesPerLine());
    for (int my = 0; my < modules; ++my) {
        // Build the first pixel row of this module row, then repeat it.
        uchar* first = image.scanLine(my * modulePixels);
        std::memset(first, ALL_WHITE, rowBytes);
        const std::vector<bool>& row = matrix[static_cast<std::size_t>(my)];
        const int columns = std::min(modules, static_cast<int>(row.size()));
        for (int mx = 0; mx < columns; ++mx) {
            if (row[static_cast<std::size_t>(mx)]) {
                clearBits(first, mx * modulePixels, modulePixels);
            }
        }
        for (int repeat = 1; repeat < modulePixels; ++repeat) {
            std::memcpy(image.scanLine(my * modulePixels + repeat), first, rowBytes);
        }
    }
    return image;
}

QImage addQuietZone(const QImage& image, int padding)
{
    const int margin = std::max(0, padding);
    if (margin > (MAX_SIDE - std::max(image.width(), image.height())) / 2) {
        return {};
    }
    if (isBlackWhiteMono(image)) {
        return monoQuietZone(image, margin);
    }
    QImage canvas = whiteCanvas(image.width() + 2 * margin, image.height() + 2 * margin);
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
    if (box.height() > MAX_CAPTION_BLOCK_HEIGHT) {
        // Cut at the bottom of the block; the lower margin stays white.
        painter.setClipRect(QRect(0, 0, width, height + band - CAPTION_MARGIN));
    }
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The block keeps its natural size: a wider caption starts left of the
    // canvas and is cut equally at both edges.
    const QRectF block(QPointF((width - box.width()) / 2.0, height + CAPTION_MARGIN), box);
    painter.drawText(block, CAPTION_TEXT_FLAGS | Qt::TextDontClip, captionLines(text));
    return canvas;
}

} // namespace kvikods
