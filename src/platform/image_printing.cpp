#include "image_printing.h"

#include <QPainter>
#include <QPrinter>

namespace kvikods {

void paintImageAtPointSize(QPrinter& printer, const QImage& image)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        return;
    }
    const double devicePixelsPerPoint = printer.resolution() / 72.0;
    const QRectF target(0, 0, image.width() * devicePixelsPerPoint, image.height() * devicePixelsPerPoint);
    // Modules must stay sharp when scaled up to the printer's resolution.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, image);
    painter.end();
}

} // namespace kvikods
