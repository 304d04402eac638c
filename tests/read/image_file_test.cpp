// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Image files are opened only when they are regular files, by their exact
// bytes, and read under caps: a FIFO or a device never blocks a read, a name
// that is not UTF-8 opens, and large but legal images read.

#include "code_images.h"
#include "read/code_reading.h"
#include "read/grey_raster.h"
#include "read/image_bytes.h"
#include "read/image_loading.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace kvikods {
namespace {

using Kind = ReadFailure::Kind;
using namespace std::chrono_literals;

std::string nativePath(const QTemporaryDir& dir, const std::string& name)
{
    return QFile::encodeName(dir.path()).toStdString() + "/" + name;
}

void plant(const std::string& path, const QByteArray& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())), bytes.size());
    ::close(fd);
}

// Reads on a worker; a read that blocks fails the test instead of hanging
// it, and is then let go by opening the FIFO's other end.
std::variant<std::string, ReadFailure> readWithin(const std::string& path)
{
    auto reading = std::async(std::launch::async, [path] { return readImageFile(path); });
    if (reading.wait_for(10s) != std::future_status::ready) {
        ADD_FAILURE() << "the read of " << path << " blocked";
        const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) ::close(writer);
    }
    return reading.get();
}

TEST(ImageFile, SpecialFilesAreRefusedWithoutBlocking)
{
    QTemporaryDir dir;
    const std::string fifo = nativePath(dir, "rinda.png");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, std::string("/dev/zero"), std::string("/dev/null")}) {
        const auto read = readWithin(path);
        ASSERT_TRUE(std::holds_alternative<ReadFailure>(read)) << path;
        EXPECT_EQ(std::get<ReadFailure>(read).kind, Kind::cannotOpen) << path;
        EXPECT_EQ(std::get<ReadFailure>(read).systemMessage, "tas nav parasts fails") << path;
    }
}

// A folder opens for reading; it is named as such, in the words the rest of
// the program uses ("mape"), not the C library's English.
TEST(ImageFile, FolderIsSaidToBeAFolder)
{
    QTemporaryDir dir;
    const auto read = readWithin(QFile::encodeName(dir.path()).toStdString());
    ASSERT_TRUE(std::holds_alternative<ReadFailure>(read));
    EXPECT_EQ(std::get<ReadFailure>(read).kind, Kind::cannotOpen);
    EXPECT_EQ(std::get<ReadFailure>(read).systemMessage, "tā ir mape, ne fails");
    EXPECT_EQ(std::get<ReadFailure>(read).error, EISDIR);
}

TEST(ImageFile, NameThatIsNotUtf8OpensByItsBytes)
{
    QTemporaryDir dir;
    const std::string path = nativePath(dir, "l\xe9.png");
    const QByteArray png = test::encoded(test::codeImage("Kvikods", Correction::M), "png");
    plant(path, png);
    const auto read = readImageFile(path);
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_EQ(std::get<std::string>(read), png.toStdString());
}

TEST(ImageFile, StreamIsReadToItsEndAndCapped)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ASSERT_EQ(::write(ends[1], "abc", 3), 3);
    ::close(ends[1]);
    const auto small = readImageStream(ends[0]);
    ::close(ends[0]);
    ASSERT_TRUE(std::holds_alternative<std::string>(small));
    EXPECT_EQ(std::get<std::string>(small), "abc");

    const int zeros = ::open("/dev/zero", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(zeros, 0);
    const auto endless = readImageStream(zeros);
    ::close(zeros);
    ASSERT_TRUE(std::holds_alternative<ReadFailure>(endless));
    EXPECT_EQ(std::get<ReadFailure>(endless).systemMessage, "fails ir lielāks par 256 MiB");
}

// A valid 16-bit RGB PNG of black, compressed row by row so that the test
// never holds the raw pixels.
QByteArray blackPng16(int side)
{
    auto bigEndian = [](QByteArray& out, quint32 value) {
        for (int shift = 24; shift >= 0; shift -= 8) out.append(static_cast<char>((value >> shift) & 0xff));
    };
    auto chunk = [&](QByteArray& out, const char* type, const QByteArray& data) {
        QByteArray typed = QByteArray(type, 4) + data;
        bigEndian(out, static_cast<quint32>(data.size()));
        out += typed;
        bigEndian(out, static_cast<quint32>(::crc32(0, reinterpret_cast<const Bytef*>(typed.constData()),
                                                    static_cast<uInt>(typed.size()))));
    };
    QByteArray header;
    bigEndian(header, static_cast<quint32>(side));
    bigEndian(header, static_cast<quint32>(side));
    header.append("\x10\x02\x00\x00\x00", 5); // 16 bits, RGB, deflate, no filter, no interlace

    z_stream stream{};
    deflateInit(&stream, Z_BEST_SPEED);
    const QByteArray row(1 + side * 6, '\0');
    QByteArray data;
    QByteArray out(1 << 16, Qt::Uninitialized);
    for (int y = 0; y <= side; ++y) {
        const bool last = y == side;
        stream.next_in = last ? nullptr : reinterpret_cast<Bytef*>(const_cast<char*>(row.constData()));
        stream.avail_in = last ? 0 : static_cast<uInt>(row.size());
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            data.append(out.constData(), out.size() - static_cast<qsizetype>(stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", data);
    chunk(png, "IEND", {});
    return png;
}

TEST(ImageFile, SixteenBitImageUnderThePixelLimitReads)
{
    // 36 megapixels at eight bytes each: over Qt's default allocation limit.
    const auto loaded = loadImageData(blackPng16(6000));
    ASSERT_TRUE(std::holds_alternative<QImage>(loaded)) << std::get<ReadFailure>(loaded).systemMessage;
    EXPECT_EQ(std::get<QImage>(loaded).size(), QSize(6000, 6000));

    // The command line's decoder narrows each row as it goes.
    const auto grey = decodePngToGrey(blackPng16(6000).toStdString());
    ASSERT_TRUE(std::holds_alternative<GreyImage>(grey));
    const GreyImage& pixels = std::get<GreyImage>(grey);
    EXPECT_EQ(pixels.width, 6000);
    EXPECT_EQ(pixels.height, 6000);
    EXPECT_EQ(std::count(pixels.pixels.begin(), pixels.pixels.end(), 0), 6000LL * 6000);
}

} // namespace
} // namespace kvikods
