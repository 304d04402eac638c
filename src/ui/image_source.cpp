// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "image_source.h"

#include "files/fd_io.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvikods {

namespace {

// The first bytes of a regular file, or nothing. Opened without blocking and
// checked on the descriptor, so that a FIFO or a device dragged over the
// window never stalls the main thread.
QByteArray headOfRegularFile(const QString& path)
{
    constexpr qsizetype HEAD_BYTES = 256;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {};
    QByteArray head;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        head.resize(HEAD_BYTES);
        const ssize_t got = readFull(fd, head.data(), static_cast<std::size_t>(head.size()));
        head.resize(got > 0 ? static_cast<qsizetype>(got) : 0);
    }
    ::close(fd);
    return head;
}

// By its name, or else by its first bytes: a photo may have an odd suffix.
// A named file that is not a regular file is still taken by its suffix: the
// read, off the main thread, then says why it cannot be opened.
bool isImageFile(const QString& path)
{
    static const QStringList IMAGE_SUFFIXES = {QStringLiteral("png"), QStringLiteral("jpg"),
                                               QStringLiteral("jpeg"), QStringLiteral("bmp"),
                                               QStringLiteral("gif"), QStringLiteral("webp"),
                                               QStringLiteral("svg"), QStringLiteral("svgz")};
    if (IMAGE_SUFFIXES.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive)) return true;
    QByteArray head = headOfRegularFile(path);
    if (head.isEmpty()) return false;
    QBuffer buffer(&head);
    buffer.open(QIODevice::ReadOnly);
    return !QImageReader::imageFormat(&buffer).isEmpty();
}

// Other files are left to whatever took them before, such as a text field
// that takes a file's path as text.
std::optional<QString> firstImageFile(const QMimeData& data)
{
    if (!data.hasUrls()) {
        return std::nullopt;
    }
    const QList<QUrl> urls = data.urls();
    for (const QUrl& url : urls) {
        if (url.isLocalFile() && !url.toLocalFile().isEmpty() && isImageFile(url.toLocalFile())) {
            return url.toLocalFile();
        }
    }
    return std::nullopt;
}

// An "image/..." type that the image readers know, such as image/png.
std::optional<QString> readableImageType(const QMimeData& data)
{
    const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
    const QStringList formats = data.formats();
    for (const QString& format : formats) {
        if (format.startsWith(QLatin1String("image/")) && readable.contains(format.toLatin1())) {
            return format;
        }
    }
    return std::nullopt;
}

} // namespace

bool holdsImage(const QMimeData& data)
{
    return firstImageFile(data) || readableImageType(data) || data.hasImage();
}

std::optional<ImageSource> imageSourceFrom(const QMimeData& data)
{
    if (std::optional<QString> path = firstImageFile(data)) {
        return ImageFile{*path};
    }
    // Our own reader keeps its guard against oversized images.
    if (std::optional<QString> type = readableImageType(data)) {
        QByteArray bytes = data.data(*type);
        if (!bytes.isEmpty()) {
            return ImageBytes{std::move(bytes)};
        }
    }
    if (data.hasImage()) {
        QImage image = qvariant_cast<QImage>(data.imageData());
        if (!image.isNull()) {
            return image;
        }
    }
    return std::nullopt;
}

ReadOutcome readCodes(const ImageSource& source)
{
    if (const auto* file = std::get_if<ImageFile>(&source)) {
        return readCodesFromFile(file->path);
    }
    if (const auto* bytes = std::get_if<ImageBytes>(&source)) {
        return readCodesFromData(bytes->bytes);
    }
    return readCodesFromImage(std::get<QImage>(source));
}

} // namespace kvikods
