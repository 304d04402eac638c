// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Our own codes come back byte for byte, with their level and version, from
// every layout a user may hand us; of several codes the largest comes first.

#include "code_images.h"
#include "read/code_reading.h"
#include "read_paths.h"
#include "test_files.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTransform>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

namespace kvikods {
namespace {

using test::codeImage;
using test::encoded;
using test::LATVIAN_PAYLOAD;
using test::BOTH_PATHS;
using test::ReadPath;

// Unwraps a read that should have succeeded. A failure is recorded with its kind and message
// without stopping the test, and the empty list returned then fails the caller's own check of the
// count, so nothing reaches `std::get` on the wrong alternative.
std::vector<FoundCode> codesOf(const std::variant<std::vector<FoundCode>, ReadFailure>& read)
{
    if (const auto* failure = std::get_if<ReadFailure>(&read)) {
        ADD_FAILURE() << "read failed, kind " << static_cast<int>(failure->kind) << ": " << failure->systemMessage;
        return {};
    }
    return std::get<std::vector<FoundCode>>(read);
}

// The expected version comes from encoding the payload again, not from a number in the test, so it
// follows the encoder. The count is asserted first because the lines after it index the list; that
// assertion leaves only this helper, and the calling test goes on.
void expectOneCode(const std::vector<FoundCode>& codes, const std::string& payload, Correction level)
{
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0].payload, payload);
    EXPECT_EQ(codes[0].level, level);
    EXPECT_EQ(codes[0].version, test::versionOf(payload, level));
}

// The payload has multi-byte characters, so a character-set conversion on the way through either
// file type would change it. The level is part of what must come back.
TEST(OwnCodes, PngAndSvgFilesAtEveryLevelComeBackExactly)
{
    QTemporaryDir dir;
    for (Correction level : allCases<Correction>()) {
        SCOPED_TRACE(std::string(rawValue(level)));
        const QString png = dir.filePath(QStringLiteral("code.png"));
        const QString svg = dir.filePath(QStringLiteral("code.svg"));
        test::put(png, encoded(codeImage(LATVIAN_PAYLOAD, level), "png"));
        test::put(svg, test::codeSvg(LATVIAN_PAYLOAD, level));
        for (ReadPath path : BOTH_PATHS) {
            SCOPED_TRACE(test::nameOf(path));
            expectOneCode(codesOf(test::readFileBy(path, png)), LATVIAN_PAYLOAD, level);
            expectOneCode(codesOf(test::readFileBy(path, svg)), LATVIAN_PAYLOAD, level);
        }
    }
}

// A lowercase letter is outside QR's alphanumeric set, so the payload needs byte mode. In that
// mode version 40 holds 1273 bytes at level H and 2953 at level L, which makes those two lengths
// the upper edges; one byte gives version 1.
TEST(OwnCodes, VersionIsTheSymbolsOwnFromSmallestToLargest)
{
    for (Correction level : allCases<Correction>()) {
        for (std::size_t length : {1u, 40u, 300u, 1000u, 1273u, 2953u}) {
            const std::string payload(length, 'k');
            // This has to come before `codeImage`, which needs a payload that fits. With 2953
            // bytes only level L gets past it.
            if (test::versionOf(payload, level) == 0) {
                continue; // does not fit at this level
            }
            SCOPED_TRACE(std::string(rawValue(level)) + " " + std::to_string(length));
            expectOneCode(codesOf(readCodesFromImage(codeImage(payload, level, 3))), payload, level);
        }
    }
}

// One way of presenting a code: `change` is applied to a fresh picture of `payload` drawn at
// `modulePixels`. The defaults let a row give just a name and a change.
struct Layout {
    const char* name;
    std::function<QImage(const QImage&)> change;
    int modulePixels = 12;
    std::string payload = LATVIAN_PAYLOAD;
};

// GoogleTest finds this by argument-dependent lookup and prints the name where it would otherwise
// dump the bytes of the struct.
void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.name; }

// Gives light modules on a dark ground, quiet zone included. Working in RGB32 makes the result the
// same kind of image whatever format comes in, and the caller's image is left as it was.
QImage inverted(const QImage& image)
{
    QImage copy = image.convertToFormat(QImage::Format_RGB32);
    copy.invertPixels();
    return copy;
}

QImage turned(const QImage& image, double degrees)
{
    // Used only for its size, the bounding box of the turned picture. A square of 100 pixels
    // turned by 30 degrees needs 100 * (cos 30 + sin 30), about 137 pixels a side.
    QImage turnedImage = image.convertToFormat(QImage::Format_RGB32).transformed(QTransform().rotate(degrees),
                                                                                 Qt::SmoothTransformation);
    // Corners that the turn uncovers are black; a page is white.
    QImage page(turnedImage.size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The order matters: the origin moves to the middle of the page, the axes turn about it, and
    // the picture is drawn centred on it. Turning first would swing the code about the page's
    // corner and partly off the page.
    painter.translate(page.width() / 2.0, page.height() / 2.0);
    painter.rotate(degrees);
    painter.drawImage(QPointF(-image.width() / 2.0, -image.height() / 2.0), image);
    return page;
}

// Dark modules stay, light ones become fully transparent: a sticker on glass.
QImage onTransparent(const QImage& image)
{
    // The loop treats each row as an array of `QRgb`, which holds only for a 32-bit format, and
    // the result needs an alpha channel.
    QImage copy = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < copy.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int x = 0; x < copy.width(); ++x) {
            // A grey of 128 or less counts as dark and becomes opaque black. Light pixels keep
            // white as their colour and lose only their opacity.
            row[x] = qGray(row[x]) > 128 ? qRgba(255, 255, 255, 0) : qRgba(0, 0, 0, 255);
        }
    }
    return copy;
}

// Encodes and decodes again in memory, so the picture carries the losses of the format. If either
// step fails the result is a null image, which `LayoutTest` catches before reading.
QImage throughFormat(const QImage& image, const char* format, int quality = -1)
{
    return QImage::fromData(encoded(image.convertToFormat(QImage::Format_RGB32), format, quality));
}

class LayoutTest : public ::testing::TestWithParam<Layout> {};

TEST_P(LayoutTest, ReadsThePayloadExactly)
{
    const Layout& layout = GetParam();
    // The level is M in every layout, so the rows differ only in picture, scale and payload.
    const QImage image = layout.change(codeImage(layout.payload, Correction::M, layout.modulePixels));
    ASSERT_FALSE(image.isNull());
    expectOneCode(codesOf(readCodesFromImage(image)), layout.payload, Correction::M);
    // The same pixels as a PNG file, decoded without Qt: alpha, colour and
    // grey must come out as they do through QImage.
    SCOPED_TRACE("PNG without Qt");
    expectOneCode(codesOf(test::readDataBy(ReadPath::qtFree, encoded(image, "png"))), layout.payload, Correction::M);
}

// For rows where only the scale or the payload is unusual.
const auto same = [](const QImage& image) { return image; };

// Each name becomes part of a test name, so it may hold only letters, digits and underscores. The
// 2300 bytes force version 40 at level M, which holds 2331 in byte mode where version 39 holds
// fewer than 2300; at two pixels per module, with the quiet zone, that is (177 + 8) * 2 = 370
// pixels a side.
INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutTest,
    ::testing::Values(
        Layout{"rotated_90", [](const QImage& i) { return i.transformed(QTransform().rotate(90)); }},
        Layout{"turned_30", [](const QImage& i) { return turned(i, 30); }},
        Layout{"mirrored", [](const QImage& i) { return i.mirrored(true, false); }},
        Layout{"inverted", inverted},
        Layout{"inverted_and_mirrored", [](const QImage& i) { return inverted(i).mirrored(true, false); }},
        Layout{"two_px_per_module", same, 2},
        Layout{"version_40_at_two_px_per_module", same, 2, std::string(2300, 'v')},
        Layout{"jpeg_quality_40", [](const QImage& i) { return throughFormat(i, "jpg", 40); }},
        Layout{"jpeg_quality_40_at_three_px", [](const QImage& i) { return throughFormat(i, "jpg", 40); }, 3},
        Layout{"on_transparent_background", onTransparent},
        Layout{"grey_8_bit", [](const QImage& i) { return i.convertToFormat(QImage::Format_Grayscale8); }}),
    [](const ::testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

// `format` is the name Qt's writer is given and `suffix` is the ending of the file; they differ
// for JPEG.
struct FileType {
    const char* format;
    const char* suffix;
};

class FileTypeTest : public ::testing::TestWithParam<FileType> {};

TEST_P(FileTypeTest, ReadsTheCodeFromBytesAndFromAFile)
{
    const QByteArray bytes = encoded(codeImage(LATVIAN_PAYLOAD, Correction::H, 6).convertToFormat(QImage::Format_RGB32),
                                     GetParam().format);
    // Some formats, WebP among them, depend on a Qt plugin. Without it the bytes are empty, and
    // the test stops here naming the format instead of failing later as an unreadable code.
    ASSERT_FALSE(bytes.isEmpty()) << "Qt cannot write " << GetParam().format;
    expectOneCode(codesOf(readCodesFromData(bytes)), LATVIAN_PAYLOAD, Correction::H);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("code.") + QString::fromLatin1(GetParam().suffix));
    test::put(file, bytes);
    // The bytes were read above without any file name; here the same bytes go through a file with
    // its usual ending, once for each path.
    for (ReadPath path : BOTH_PATHS) {
        SCOPED_TRACE(test::nameOf(path));
        expectOneCode(codesOf(test::readFileBy(path, file)), LATVIAN_PAYLOAD, Correction::H);
    }
}

INSTANTIATE_TEST_SUITE_P(Types, FileTypeTest,
                         ::testing::Values(FileType{"png", "png"}, FileType{"jpeg", "jpg"}, FileType{"bmp", "bmp"},
                                           FileType{"webp", "webp"}),
                         [](const ::testing::TestParamInfo<FileType>& info) { return std::string(info.param.format); });

// The small code is drawn first and stands further left and higher, so neither drawing order nor
// reading order would give the expected result. Different levels and payloads show that each code
// keeps its own details.
TEST(SeveralCodes, AllAreFoundTheLargestFirst)
{
    // A screenshot: a small code on the left, a large one on the right, text around.
    QImage screen(1280, 800, QImage::Format_RGB32);
    screen.fill(QColor(236, 236, 236));
    QPainter painter(&screen);
    painter.setPen(Qt::black);
    painter.drawText(40, 30, QStringLiteral("Skenē šo kodu ar tālruni"));
    painter.drawImage(60, 100, codeImage("mazais kods", Correction::Q, 4));
    painter.drawImage(500, 120, codeImage("LIELAIS KODS ar garāku saturu", Correction::L, 9));
    // Painting has to be finished before the image is read.
    painter.end();

    const std::vector<FoundCode> codes = codesOf(readCodesFromImage(screen));
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[0].payload, "LIELAIS KODS ar garāku saturu");
    EXPECT_EQ(codes[0].level, Correction::L);
    EXPECT_EQ(codes[1].payload, "mazais kods");
    EXPECT_EQ(codes[1].level, Correction::Q);
    EXPECT_GT(codes[0].area, codes[1].area);
}

// A null image has to give the same answer as a picture without a code: a failure of kind
// `noCode`, not an empty list of codes.
TEST(NoCode, AnImageWithoutACodeIsNoCode)
{
    QImage picture(640, 480, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 640, 480);
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(1, Qt::yellow);
    painter.fillRect(picture.rect(), gradient);
    painter.fillRect(100, 100, 120, 120, Qt::black); // a square like a finder, but no code
    painter.end();
    for (const QImage& image : {picture, QImage()}) {
        const auto read = readCodesFromImage(image);
        ASSERT_TRUE(std::holds_alternative<ReadFailure>(read));
        EXPECT_EQ(std::get<ReadFailure>(read).kind, ReadFailure::Kind::noCode);
    }
}

// The macro must be a string literal, since it is joined to the slash at compile time.
QString fixture(const char* name) { return QStringLiteral(KVIKODS_READ_FIXTURES "/") + QString::fromUtf8(name); }

TEST(HostileImages, AJpegThatTrippedTheDecodersAssertionReadsAsNoCode)
{
    // zxing-cpp's pure-symbol detector asserted on this image and aborted.
    for (ReadPath path : BOTH_PATHS) {
        SCOPED_TRACE(test::nameOf(path));
        // Getting a result at all is half of the test, as an abort would end the whole test
        // program.
        const auto read = test::readFileBy(path, fixture("zxing-pure-assert.jpg"));
        ASSERT_TRUE(std::holds_alternative<ReadFailure>(read));
        EXPECT_EQ(std::get<ReadFailure>(read).kind, ReadFailure::Kind::noCode);
    }
}

// `text` is compared with both the raw payload and the decoded text, so a fixture listed here must
// hold UTF-8. Those in other character sets belong in `OtherCharacterSets`, where the two differ.
struct OtherMakersCode {
    const char* file;
    std::string text;
};

void PrintTo(const OtherMakersCode& code, std::ostream* out) { *out << code.file; }

class OtherMakersCodeTest : public ::testing::TestWithParam<OtherMakersCode> {};

// Codes that qrencode and zint made (see fixtures/make-fixtures): mirrored,
// and faint grey on grey. zbarimg reads every one but the light-on-dark one;
// we must read them all.
TEST_P(OtherMakersCodeTest, ReadsTheTextExactly)
{
    for (ReadPath path : BOTH_PATHS) {
        SCOPED_TRACE(test::nameOf(path));
        const std::vector<FoundCode> codes = codesOf(test::readFileBy(path, fixture(GetParam().file)));
        // Level and version are not compared here. A wrong count ends the test for this fixture,
        // so the second path is not tried after the first fails.
        ASSERT_EQ(codes.size(), 1u);
        EXPECT_EQ(codes[0].payload, GetParam().text);
        EXPECT_EQ(codes[0].text, GetParam().text);
    }
}

// The separator at the end of `part` is kept after the last copy too: 12 copies of the 23
// characters in "Mirror test 0123456789 " make 276, the final space included.
std::string repeated(const std::string& part, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

// Several fixtures hold the same text, so these three must match what is stored in the image
// files; changing one means making those images again.
const std::string URL = "https://example.com/kvikods";
const std::string CAFE_WIFI = "WIFI:T:WPA;S:Kafejnīca;P:slepena;;";
const std::string OFFICE_WIFI = "WIFI:T:WPA;S:Birojs;P:parole-2027;;";

INSTANTIATE_TEST_SUITE_P(
    Fixtures, OtherMakersCodeTest,
    ::testing::Values(
        OtherMakersCode{"mirrored-qrencode-M-1.png", URL}, OtherMakersCode{"mirrored-qrencode-Q-2.png", URL},
        OtherMakersCode{"mirrored-qrencode-M-3.png", CAFE_WIFI}, OtherMakersCode{"mirrored-qrencode-H-4.png", CAFE_WIFI},
        OtherMakersCode{"mirrored-qrencode-L-5.png",
                        repeated("Long mirrored payload for a larger version ABCDEFGHIJ ", 20)},
        OtherMakersCode{"mirrored-zint-L-1.png", URL}, OtherMakersCode{"mirrored-zint-Q-2.png", URL},
        OtherMakersCode{"mirrored-zint-L-3.png", repeated("Mirror test 0123456789 ", 12)},
        OtherMakersCode{"mirrored-zint-M-4.png", repeated("Mirror test 0123456789 ", 12)},
        OtherMakersCode{"mirrored-zint-M-5.png", repeated("Long mirrored payload for a larger version ABCDEFGHIJ ", 20)},
        OtherMakersCode{"grey-100-125.png", URL}, OtherMakersCode{"grey-140-170.png", OFFICE_WIFI},
        OtherMakersCode{"grey-60-95.png", "Tālrunis +37120000000"},
        OtherMakersCode{"grey-180-225.png", "MATMSG:TO:anna@example.lv;SUB:Sveiki;BODY:Tiksimies;;"},
        OtherMakersCode{"grey-150-190.png", "https://kvikods.example/lv/palidziba?lapa=3"},
        OtherMakersCode{"grey-90-125.jpg", "geo:56.9496,24.1052"},
        OtherMakersCode{"grey-155-115.png", OFFICE_WIFI}),
    [](const ::testing::TestParamInfo<OtherMakersCode>& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "grey-60-95.png"
        // becomes "grey_60_95_png". File names that differ only in punctuation would collide.
        std::string name = info.param.file;
        for (char& c : name) {
            // The cast is needed because `isalnum` is undefined for negative values, which a plain
            // `char` can have.
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

// One code stored in the ways PNG and JPEG allow (see fixtures/make-fixtures).
// The command line's decoders ignore EXIF orientation: zxing-cpp tries the
// rotations, and the mirrored pass covers the orientations that mirror.
TEST(StoredFormats, EveryPngAndJpegVariantReadsTheSameOnBothPaths)
{
    // One text for all the files, so any difference in the result comes from how the pixels are
    // stored.
    const std::string text = "https://kvikods.example/formati";
    for (const char* file : {"format-4-bit-grey.png", "format-16-bit-transparent.png", "format-palette-transparent.png",
                             "format-interlaced.png", "format-cmyk.jpg", "format-exif-mirrored.jpg",
                             "format-exif-transposed.jpg"}) {
        for (ReadPath path : BOTH_PATHS) {
            SCOPED_TRACE(std::string(file) + " " + test::nameOf(path));
            const std::vector<FoundCode> codes = codesOf(test::readFileBy(path, fixture(file)));
            ASSERT_EQ(codes.size(), 1u);
            EXPECT_EQ(codes[0].payload, text);
        }
    }
}

TEST(OtherCharacterSets, TextThatIsNotUtf8KeepsItsBytesAndIsDecodedAsThePhoneShowsIt)
{
    // `payload` holds the bytes as stored in the code and `text` the same words as UTF-8: "Café"
    // is four bytes in the first and five in the second. A hex escape runs on while hex digits
    // follow, so a new entry with a letter from a to f straight after an escape needs its literal
    // split there.
    const struct {
        const char* file;
        std::string payload;
        std::string text;
    } cases[] = {
        {"text-latin1.png", "Caf\xe9", "Café"},
        {"text-eci15.png", "B\xe7rzi\xf2\xf0 J\xe2nis", "Bērziņš Jānis"},
        {"text-kanji.png", "\x8a\xbf\x8e\x9a\x83\x65\x83\x58\x83\x67", "漢字テスト"},
    };
    for (ReadPath path : BOTH_PATHS) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.file) + " " + test::nameOf(path));
            const std::vector<FoundCode> codes = codesOf(test::readFileBy(path, fixture(c.file)));
            ASSERT_EQ(codes.size(), 1u);
            // Both are checked because a reader that stored the converted text as the payload
            // would still show the right words.
            EXPECT_EQ(codes[0].payload, c.payload);
            EXPECT_EQ(codes[0].text, c.text);
        }
    }
}

} // namespace
} // namespace kvikods
