#pragma once

#include <QImage>

class QPrinter;

namespace kvikods {

// Paints the image at the page's top-left at its size in points (1/72 inch),
// whatever the printer's resolution.
void paintImageAtPointSize(QPrinter& printer, const QImage& image);

} // namespace kvikods
