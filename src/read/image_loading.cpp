// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "image_loading.h"

#include "image_bytes.h"
#include "svg_guard.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace kvikods {

namespace {

bool isVector(const QByteArray& format) { return format == "svg" || format == "svgz"; }

ReadFailure failure(ReadFailure::Kind kind, const QString& message = {})
{
    return {kind, message.toStdString()};
}

// A vector image is drawn at a size where its longer side is in range, and
// never thinner than a pixel.
QSize vectorSize(QSize declared)
{
    if (declared.isEmpty()) {
        return {MIN_VECTOR_SIDE, MIN_VECTOR_SIDE};
    }
    const int longer = std::max(declared.width(), declared.height());
    const int target = std::clamp(longer, MIN_VECTOR_SIDE, MAX_VECTOR_SIDE);
    const QSize scaled = declared.scaled(target, target, Qt::KeepAspectRatio);
    return {std::max(scaled.width(), 1), std::max(scaled.height(), 1)};
}

// Qt's own allocation guard, in megabytes. Its default (256) refuses a
// 16-bit image, eight bytes a pixel, well below our pixel limit; that limit,
// checked before, is what bounds the allocation.
int allocationLimitFor(QSize size)
{
    constexpr qint64 QT_DEFAULT_MEGABYTES = 256;
    const qint64 widest = static_cast<qint64>(size.width()) * size.height() * 8 / (1024 * 1024) + 1;
    return static_cast<int>(std::max(QT_DEFAULT_MEGABYTES, widest));
}

std::variant<QImage, ReadFailure> drawnSvg(const QByteArray& bytes)
{
    auto checked = checkedSvg(bytes);
    if (auto* why = std::get_if<ReadFailure>(&checked)) return std::move(*why);
    QBuffer buffer;
    buffer.setData(std::get<QByteArray>(checked));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "svg");
    const QSize size = vectorSize(reader.size());
    if (static_cast<qint64>(size.width()) * size.height() > MAX_IMAGE_PIXELS) {
        return failure(ReadFailure::Kind::tooLarge);
    }
    reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull()) {
        return failure(ReadFailure::Kind::notAnImage, reader.errorString());
    }
    return image;
}

// The common raster formats by their signatures. Naming the format spares
// the reader from loading every image plugin to ask each whether it can read
// the data; anything else is still found by content.
QByteArray rasterFormat(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) return "png";
    if (bytes.startsWith("\xff\xd8\xff")) return "jpeg";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) return "gif";
    if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP") return "webp";
    return {};
}

std::variant<QImage, ReadFailure> decoded(const QByteArray& bytes)
{
    // A gzipped file can only be a compressed SVG; it is unpacked under our
    // own cap before the SVG reader could unpack it without one.
    if (isGzip(bytes)) return drawnSvg(bytes);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = rasterFormat(bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(true);
    if (!reader.canRead()) {
        return failure(ReadFailure::Kind::notAnImage, reader.errorString());
    }
    if (isVector(reader.format())) return drawnSvg(bytes);
    // The size comes from the header alone, before anything is allocated.
    const QSize size = reader.size();
    if (static_cast<qint64>(size.width()) * size.height() > MAX_IMAGE_PIXELS) {
        return failure(ReadFailure::Kind::tooLarge);
    }
    reader.setAllocationLimit(allocationLimitFor(size));
    QImage image = reader.read();
    if (image.isNull()) {
        return failure(ReadFailure::Kind::notAnImage, reader.errorString());
    }
    return image;
}

} // namespace

bool isVectorImage(const QByteArray& bytes)
{
    if (isGzip(bytes)) return true;
    if (!rasterFormat(bytes).isEmpty()) return false;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return isVector(QImageReader(&buffer).format());
}

std::variant<QImage, ReadFailure> loadImageFile(const QString& path)
{
    auto bytes = readImageFile(QFile::encodeName(path).toStdString());
    if (auto* why = std::get_if<ReadFailure>(&bytes)) return std::move(*why);
    // Decoding copies the pixels out, so the bytes need not be copied in.
    const std::string& held = std::get<std::string>(bytes);
    return decoded(QByteArray::fromRawData(held.data(), static_cast<qsizetype>(held.size())));
}

std::variant<QImage, ReadFailure> loadImageData(const QByteArray& bytes)
{
    if (bytes.size() > MAX_IMAGE_FILE_BYTES) {
        return ReadFailure{ReadFailure::Kind::notAnImage, "attēla dati ir lielāki par 256 MiB"};
    }
    return decoded(bytes);
}

} // namespace kvikods
