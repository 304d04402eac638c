// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "image_printing.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace kvikods {

void paintImageOnPage(QPrinter& printer, const QImage& image)
{
    if (image.isNull()) {
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        return;
    }
    const double devicePixelsPerPoint = printer.resolution() / 72.0;
    const QSizeF natural(image.width() * devicePixelsPerPoint, image.height() * devicePixelsPerPoint);
    // The painter's origin is the printable area's top-left corner.
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    const double fit = std::min({1.0, printable.width() / natural.width(), printable.height() / natural.height()});
    // Modules must stay sharp when scaled to the printer's resolution.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRectF(QPointF(0, 0), natural * fit), image);
    painter.end();
}

} // namespace kvikods
