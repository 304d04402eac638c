// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "png_claiming.h"

#include <array>

namespace kvikods::test {

namespace {

void appendBigEndian(QByteArray& out, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.append(static_cast<char>((value >> shift) & 0xff));
    }
}

// The CRC-32 that PNG chunks carry (ISO 3309, reflected, 0xEDB88320).
quint32 crc32Of(const QByteArray& bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc = table[(crc ^ static_cast<quint8>(byte)) & 0xFF] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

void appendChunk(QByteArray& out, const char* type, const QByteArray& data)
{
    QByteArray typed(type, 4);
    typed += data;
    appendBigEndian(out, static_cast<quint32>(data.size()));
    out += typed;
    appendBigEndian(out, crc32Of(typed));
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
    // qCompress gives a zlib stream after a 4-byte length of its own.
    appendChunk(png, "IDAT", qCompress(rows).mid(4));
    appendChunk(png, "IEND", {});
    return png;
}

} // namespace kvikods::test
