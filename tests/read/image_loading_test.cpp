// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Files that give no code say why: not there, not an image, damaged, too
// large to allocate, or an image without a code.

#include "code_images.h"
#include "png_claiming.h"
#include "read/code_reading.h"
#include "read/image_loading.h"
#include "read_paths.h"
#include "test_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace kvikods {
namespace {

using Kind = ReadFailure::Kind;

// One file that must fail, with the failure expected. The plant function runs inside the test, so
// each row creates its file in that test's own temporary folder.
struct BadFile {
    const char* name;
    std::function<QString(const QTemporaryDir&)> plant; // returns the path to read
    Kind kind;
    // cannotOpen and notAnImage carry the system's words; the rest carry none.
    bool hasMessage;
};

void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }

// Writes the bytes under any name, so the suffix and the content can disagree. The name is decoded
// as UTF-8 because some rows use Latvian letters.
QString planted(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(QString::fromUtf8(name));
    test::put(path, bytes);
    return path;
}

QByteArray codePng() { return test::encoded(test::codeImage("Kvikods", Correction::Q), "png"); }

class BadFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadFileTest, SaysWhyThereIsNoCode)
{
    QTemporaryDir dir;
    const QString path = GetParam().plant(dir);
    for (test::ReadPath way : test::BOTH_PATHS) {
        SCOPED_TRACE(test::nameOf(way));
        const auto read = test::readFileBy(way, path);
        ASSERT_TRUE(std::holds_alternative<ReadFailure>(read));
        const ReadFailure& failure = std::get<ReadFailure>(read);
        EXPECT_EQ(failure.kind, GetParam().kind);
        // Qt names what is wrong with a damaged file; the PNG and JPEG
        // decoders leave no words of their own, so that the program's
        // "damaged" is all that is said.
        const bool damagedRaster = way == test::ReadPath::qtFree && GetParam().name == std::string("truncated_png");
        const bool hasMessage = damagedRaster ? false : GetParam().hasMessage;
        EXPECT_EQ(!failure.systemMessage.empty(), hasMessage) << failure.systemMessage;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadFileTest,
    ::testing::Values(
        BadFile{"missing", [](const QTemporaryDir& d) { return d.filePath(QStringLiteral("nav.png")); },
                Kind::cannotOpen, true},
        BadFile{"folder", [](const QTemporaryDir& d) { return d.path(); }, Kind::cannotOpen, true},
        BadFile{"text_named_png",
                [](const QTemporaryDir& d) { return planted(d, "teksts.png", "Šis nav attēls.\n"); },
                Kind::notAnImage, true},
        BadFile{"empty", [](const QTemporaryDir& d) { return planted(d, "tukšs.png", ""); }, Kind::notAnImage, true},
        BadFile{"truncated_png",
                [](const QTemporaryDir& d) {
                    const QByteArray png = codePng();
                    // The first half still begins with the PNG signature, so the file looks like a
                    // PNG until its data runs out.
                    return planted(d, "nepilns.png", png.left(png.size() / 2));
                },
                Kind::notAnImage, true},
        BadFile{"bomb_50000_square",
                [](const QTemporaryDir& d) { return planted(d, "bumba.png", test::pngClaiming(50000, 50000)); },
                Kind::tooLarge, false},
        // Under Qt's own guard but over ours: our check is what refuses it.
        BadFile{"bomb_9000_square",
                [](const QTemporaryDir& d) { return planted(d, "bumba.png", test::pngClaiming(9000, 9000)); },
                Kind::tooLarge, false},
        BadFile{"no_code",
                [](const QTemporaryDir& d) {
                    // A sound image that loads without trouble, so the failure can come only from
                    // the search for a code.
                    QImage blank(300, 200, QImage::Format_RGB32);
                    blank.fill(Qt::white);
                    return planted(d, "balts.png", test::encoded(blank, "png"));
                },
                Kind::noCode, false}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST(Loading, MissingFileGivesTheSystemsOwnReason)
{
    const auto loaded = loadImageFile(QStringLiteral("/nav/tāda/faila.png"));
    ASSERT_TRUE(std::holds_alternative<ReadFailure>(loaded));
    EXPECT_EQ(std::get<ReadFailure>(loaded).systemMessage, "nav tādas mapes vai faila");
    EXPECT_EQ(std::get<ReadFailure>(loaded).error, ENOENT);
}

TEST(Loading, BombInMemoryIsRefusedToo)
{
    // The same claim as in bomb_50000_square, but through the entry that takes bytes and not a
    // path.
    const auto loaded = loadImageData(test::pngClaiming(50000, 50000));
    ASSERT_TRUE(std::holds_alternative<ReadFailure>(loaded));
    EXPECT_EQ(std::get<ReadFailure>(loaded).kind, Kind::tooLarge);
}

TEST(Loading, LargestAllowedClaimIsNotRefusedForItsSize)
{
    // 8000 x 8000 is exactly at the limit; the damaged data then fails on its own.
    const auto loaded = loadImageData(test::pngClaiming(8000, 8000));
    ASSERT_TRUE(std::holds_alternative<ReadFailure>(loaded));
    // The kind is what shows that the size was accepted. A claim of 8000 x 8000 is 64,000,000
    // pixels and gets as far as decoding, while the 81,000,000 of bomb_9000_square end in
    // tooLarge.
    EXPECT_EQ(std::get<ReadFailure>(loaded).kind, Kind::notAnImage);
}

TEST(Loading, SvgIsDrawnLargeEnoughToRead)
{
    // Drawing an SVG means choosing a pixel size, and this test holds that choice between the two
    // limits.
    const auto loaded = loadImageData(test::codeSvg("Kvikods", Correction::H));
    ASSERT_TRUE(std::holds_alternative<QImage>(loaded));
    const QImage& image = std::get<QImage>(loaded);
    // The limits apply to the longer side, so the shorter one may lie below the minimum.
    EXPECT_GE(std::max(image.width(), image.height()), MIN_VECTOR_SIDE);
    EXPECT_LE(std::max(image.width(), image.height()), MAX_VECTOR_SIDE);
}

} // namespace
} // namespace kvikods
