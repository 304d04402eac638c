// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "code_images.h"

#include "code/module_matrix.h"
#include "render/qr_image.h"
#include "code/svg_writer.h"

#include <QBuffer>
#include <QImageWriter>

namespace kvikods::test {

// The payload must fit at `level`, because the matrix is dereferenced unchecked. At the default 12
// pixels per module the margin is 48 pixels a side.
QImage codeImage(const std::string& payload, Correction level, int modulePixels)
{
    const QImage code = rasteriseModules(*qrModuleMatrix(payload, level), modulePixels);
    return addQuietZone(code, 4 * modulePixels);
}

QByteArray codeSvg(const std::string& payload, Correction level)
{
    return QByteArray::fromStdString(makeSVG(*qrModuleMatrix(payload, level)));
}

// Version 1 has 21 modules a side, and (21 - 17) / 4 = 1, so 0 is free to mean that nothing fits.
int versionOf(const std::string& payload, Correction level)
{
    const std::optional<ModuleMatrix> matrix = qrModuleMatrix(payload, level);
    return matrix ? (matrix->size() - symbolSize(0)) / 4 : 0;
}

// Returns empty bytes when Qt cannot write the format, so callers can test for that. A quality of
// -1 leaves the choice to Qt.
QByteArray encoded(const QImage& image, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    return writer.write(image) ? bytes : QByteArray();
}

} // namespace kvikods::test
