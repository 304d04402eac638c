// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "image_canvas.h"

#include <QList>
#include <QRgb>

#include <cstring>

namespace kvikods {

namespace {

const QList<QRgb>& blackWhiteTable()
{
    // The order gives the bits their meaning: index 0 is black and index 1 white, so a set bit is
    // a white pixel.
    static const QList<QRgb> table{qRgb(0, 0, 0), qRgb(255, 255, 255)};
    return table;
}

void markAs72Dpi(QImage& image)
{
    image.setDotsPerMeterX(DOTS_PER_METRE_72_DPI);
    image.setDotsPerMeterY(DOTS_PER_METRE_72_DPI);
    image.setDevicePixelRatio(1.0);
}

} // namespace

QImage whiteCanvas(int width, int height)
{
    if (width <= 0 || height <= 0) {
        return {};
    }
    QImage canvas(width, height, QImage::Format_RGB32);
    if (canvas.isNull()) {
        return canvas;
    }
    canvas.fill(Qt::white);
    markAs72Dpi(canvas);
    return canvas;
}

QImage monoCanvas(int width, int height)
{
    if (width <= 0 || height <= 0) {
        return {};
    }
    QImage canvas(width, height, QImage::Format_Mono);
    if (canvas.isNull()) {
        return canvas;
    }
    canvas.setColorTable(blackWhiteTable());
    // A new QImage's pixels are uninitialised. Setting every bit, row padding included, selects
    // index 1 throughout, which is white.
    std::memset(canvas.bits(), 0xFF, static_cast<std::size_t>(canvas.sizeInBytes()));
    markAs72Dpi(canvas);
    return canvas;
}

bool isBlackWhiteMono(const QImage& image)
{
    // The table must match in order too: with {white, black} the same bits would show inverted,
    // and callers that copy raw bits rely on 1 being white.
    return image.format() == QImage::Format_Mono && image.colorTable() == blackWhiteTable();
}

} // namespace kvikods
