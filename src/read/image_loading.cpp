#include "image_loading.h"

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

// A vector image is drawn at a size where its longer side is in range.
QSize vectorSize(QSize declared)
{
    if (declared.isEmpty()) {
        return {MIN_VECTOR_SIDE, MIN_VECTOR_SIDE};
    }
    const int longer = std::max(declared.width(), declared.height());
    const int target = std::clamp(longer, MIN_VECTOR_SIDE, MAX_VECTOR_SIDE);
    return declared.scaled(target, target, Qt::KeepAspectRatio);
}

std::variant<QImage, ReadFailure> readFrom(QIODevice& device)
{
    QImageReader reader(&device);
    reader.setAutoTransform(true);
    // Qt's own guard too, in megabytes: four bytes per pixel at our limit.
    reader.setAllocationLimit(static_cast<int>(MAX_IMAGE_PIXELS * 4 / (1024 * 1024)) + 1);
    if (!reader.canRead()) {
        return failure(ReadFailure::Kind::notAnImage, reader.errorString());
    }
    // The size comes from the header alone, before anything is allocated.
    const QSize declared = reader.size();
    const bool vector = isVector(reader.format());
    const QSize size = vector ? vectorSize(declared) : declared;
    if (static_cast<qint64>(size.width()) * size.height() > MAX_IMAGE_PIXELS) {
        return failure(ReadFailure::Kind::tooLarge);
    }
    if (vector) {
        reader.setScaledSize(size);
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return failure(ReadFailure::Kind::notAnImage, reader.errorString());
    }
    return image;
}

} // namespace

std::variant<QImage, ReadFailure> loadImageFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return failure(ReadFailure::Kind::cannotOpen, file.errorString());
    }
    return readFrom(file);
}

std::variant<QImage, ReadFailure> loadImageData(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readFrom(buffer);
}

} // namespace kvikods
