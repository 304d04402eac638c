#include "png_claiming.h"

#include <zlib.h>

namespace kvikods::test {

namespace {

void appendBigEndian(QByteArray& out, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.append(static_cast<char>((value >> shift) & 0xff));
    }
}

void appendChunk(QByteArray& out, const char* type, const QByteArray& data)
{
    QByteArray typed(type, 4);
    typed += data;
    appendBigEndian(out, static_cast<quint32>(data.size()));
    out += typed;
    appendBigEndian(out, static_cast<quint32>(
        crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), static_cast<uInt>(typed.size()))));
}

} // namespace

QByteArray pngClaiming(quint32 width, quint32 height)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    appendBigEndian(header, width);
    appendBigEndian(header, height);
    header.append("\x08\x00\x00\x00\x00", 5); // 8-bit grey, deflate, no filter, no interlace
    appendChunk(png, "IHDR", header);

    // A few rows of mid grey, each with its filter byte: a real start of the data.
    const QByteArray rows(4 * (1 + 1024), '\x80');
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    QByteArray deflated(static_cast<qsizetype>(size), '\0');
    compress(reinterpret_cast<Bytef*>(deflated.data()), &size, reinterpret_cast<const Bytef*>(rows.constData()),
             static_cast<uLong>(rows.size()));
    deflated.resize(static_cast<qsizetype>(size));
    appendChunk(png, "IDAT", deflated);
    appendChunk(png, "IEND", {});
    return png;
}

} // namespace kvikods::test
