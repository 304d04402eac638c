#include "code_reading.h"

#include "image_loading.h"
#include "symbol_version.h"

#include "compose/utf8_decode.h"

#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace kvikods {

namespace {

using Grey = std::vector<std::uint8_t>;

struct GreyImage {
    Grey pixels; // row after row, no padding
    int width = 0;
    int height = 0;
};

// The decoder's own weights (0.299 R + 0.587 G + 0.114 B, rounded).
std::uint8_t luminance(int r, int g, int b)
{
    return static_cast<std::uint8_t>((306 * r + 601 * g + 117 * b + 0x200) >> 10);
}

// Premultiplied colour over white: what the image looks like on a white page.
std::uint8_t luminanceOnWhite(QRgb premultiplied)
{
    const int clear = 255 - qAlpha(premultiplied);
    return luminance(qRed(premultiplied) + clear, qGreen(premultiplied) + clear, qBlue(premultiplied) + clear);
}

GreyImage fromIndexed(const QImage& image)
{
    std::array<std::uint8_t, 256> grey;
    grey.fill(255); // an index outside a short colour table reads as white
    const QList<QRgb> table = image.colorTable();
    for (qsizetype i = 0; i < std::min<qsizetype>(table.size(), 256); ++i) {
        grey[static_cast<std::size_t>(i)] = luminanceOnWhite(qPremultiply(table[i]));
    }
    const int width = image.width();
    GreyImage out{Grey(static_cast<std::size_t>(width) * image.height()), width, image.height()};
    std::uint8_t* to = out.pixels.data();
    if (image.format() == QImage::Format_Indexed8) {
        for (int y = 0; y < image.height(); ++y, to += width) {
            const uchar* row = image.constScanLine(y);
            for (int x = 0; x < width; ++x) to[x] = grey[row[x]];
        }
        return out;
    }
    // One bit a pixel: each byte of a row gives eight greys at once.
    const bool lowBitFirst = image.format() == QImage::Format_MonoLSB;
    std::array<std::array<std::uint8_t, 8>, 256> eight;
    for (std::size_t byte = 0; byte < 256; ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            eight[byte][std::size_t(bit)] = grey[(byte >> (lowBitFirst ? bit : 7 - bit)) & 1];
        }
    }
    for (int y = 0; y < image.height(); ++y, to += width) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < width; x += 8) {
            std::copy_n(eight[row[x >> 3]].begin(), std::min(8, width - x), to + x);
        }
    }
    return out;
}

GreyImage fromColour(const QImage& image)
{
    // Opaque RGB32 reads as premultiplied with full alpha; a large photo is
    // then not copied once more.
    const bool direct = image.format() == QImage::Format_RGB32
                        || image.format() == QImage::Format_ARGB32_Premultiplied;
    const QImage argb = direct ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    GreyImage out{Grey(static_cast<std::size_t>(argb.width()) * argb.height()), argb.width(), argb.height()};
    std::uint8_t* to = out.pixels.data();
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            *to++ = luminanceOnWhite(row[x]);
        }
    }
    return out;
}

GreyImage greyOnWhite(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
        return fromIndexed(image);
    case QImage::Format_Grayscale8: {
        GreyImage out{Grey(static_cast<std::size_t>(image.width()) * image.height()), image.width(),
                      image.height()};
        for (int y = 0; y < image.height(); ++y) {
            std::copy_n(image.constScanLine(y), image.width(), out.pixels.data() + std::size_t(y) * image.width());
        }
        return out;
    }
    default:
        return fromColour(image);
    }
}

std::optional<Correction> levelFrom(const std::string& text)
{
    return text.size() == 1 ? fromRawValue<Correction>(text) : std::nullopt;
}

double areaOf(const ZXing::Position& corners)
{
    // The shoelace formula over the four corners.
    double twice = 0;
    for (int i = 0; i < 4; ++i) {
        const auto& a = corners[i];
        const auto& b = corners[(i + 1) % 4];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::abs(twice) / 2;
}

int dataCodewordCount(const ZXing::Result& result)
{
    // For QR symbols these are the data codewords after error correction;
    // zxing-cpp 1.4 has no other way to tell the version.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    return static_cast<int>(result.rawBytes().size());
#pragma GCC diagnostic pop
}

std::vector<FoundCode> foundCodes(const ZXing::Results& results)
{
    std::vector<FoundCode> codes;
    for (const ZXing::Result& result : results) {
        const std::optional<Correction> level = levelFrom(result.ecLevel());
        const std::optional<int> version = level ? versionFromDataCodewords(*level, dataCodewordCount(result))
                                                 : std::nullopt;
        // zxing-cpp reports both for every QR symbol it decodes.
        if (!result.isValid() || !version) {
            continue;
        }
        const ZXing::ByteArray& bytes = result.bytes();
        std::string payload(bytes.begin(), bytes.end());
        std::string text = detail::isWellFormedUtf8(payload) ? payload : result.text();
        codes.push_back({std::move(payload), std::move(text), *level, *version, areaOf(result.position())});
    }
    std::stable_sort(codes.begin(), codes.end(),
                     [](const FoundCode& a, const FoundCode& b) { return a.area > b.area; });
    return codes;
}

// zxing-cpp 1.4's pure-symbol pass (DecodeHints::setIsPure) is never used:
// its detector asserts on pixels it has not checked, and Debian builds the
// library with assertions, so a crafted image would abort the whole program.
std::vector<FoundCode> decode(const GreyImage& grey)
{
    const ZXing::ImageView view(grey.pixels.data(), grey.width, grey.height, ZXing::ImageFormat::Lum);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    hints.setTryDownscale(true);
    return foundCodes(ZXing::ReadBarcodes(view, hints));
}

// zxing-cpp 1.4 looks for dark modules on light only.
void invert(GreyImage& grey)
{
    for (std::uint8_t& value : grey.pixels) {
        value = static_cast<std::uint8_t>(255 - value);
    }
}

// As it is, then light on dark.
std::vector<FoundCode> decodeEitherShade(GreyImage& grey)
{
    std::vector<FoundCode> codes = decode(grey);
    if (codes.empty()) {
        invert(grey);
        codes = decode(grey);
        invert(grey);
    }
    return codes;
}

// Faint print, grey on grey: the binariser takes an even dark area for light
// when it differs from its surroundings by less than its minimum range. The
// darkest and lightest half per cent of the pixels become black and white, in
// place; false, with nothing changed, when the image already spans nearly the
// whole range.
bool stretch(GreyImage& grey)
{
    std::array<std::size_t, 256> histogram{};
    for (std::uint8_t value : grey.pixels) ++histogram[value];
    const std::size_t tail = grey.pixels.size() / 200;
    int low = 0;
    for (std::size_t seen = histogram[0]; seen <= tail && low < 255;) seen += histogram[++low];
    int high = 255;
    for (std::size_t seen = histogram[255]; seen <= tail && high > 0;) seen += histogram[--high];
    constexpr int NEARLY_FULL_RANGE = 224;
    if (high - low >= NEARLY_FULL_RANGE || high <= low) {
        return false;
    }
    std::array<std::uint8_t, 256> map;
    for (int v = 0; v < 256; ++v) {
        map[std::size_t(v)] = static_cast<std::uint8_t>(std::clamp((v - low) * 255 / (high - low), 0, 255));
    }
    for (std::uint8_t& value : grey.pixels) value = map[value];
    return true;
}

// Flips left to right in place; twice gives the image back.
void mirror(GreyImage& grey)
{
    for (int y = 0; y < grey.height; ++y) {
        auto row = grey.pixels.begin() + std::ptrdiff_t(y) * grey.width;
        std::reverse(row, row + grey.width);
    }
}

// Without the pure pass, the full search misses a large symbol at one or two
// pixels a module; doubling every pixel brings it back within reach. Only
// small images need it, and only they are cheap to enlarge.
constexpr int MAX_SIDE_TO_ENLARGE = 1024;

GreyImage enlarged(const GreyImage& grey)
{
    GreyImage out{Grey(std::size_t(grey.width) * grey.height * 4), grey.width * 2, grey.height * 2};
    for (int y = 0; y < out.height; ++y) {
        const std::uint8_t* from = grey.pixels.data() + std::size_t(y / 2) * grey.width;
        std::uint8_t* to = out.pixels.data() + std::size_t(y) * out.width;
        for (int x = 0; x < out.width; ++x) to[x] = from[x / 2];
    }
    return out;
}

// As it is, then mirrored: zxing-cpp 1.4 reads only some mirrored symbols
// (which ones depends on their mask and version); flipped back, they all read.
std::vector<FoundCode> decodeEitherSide(GreyImage& grey)
{
    std::vector<FoundCode> codes = decodeEitherShade(grey);
    if (codes.empty()) {
        mirror(grey);
        codes = decodeEitherShade(grey);
        mirror(grey);
    }
    return codes;
}

} // namespace

std::vector<FoundCode> readCodesFromImage(const QImage& image)
{
    if (image.isNull()) {
        return {};
    }
    GreyImage grey = greyOnWhite(image);
    std::vector<FoundCode> codes = decodeEitherSide(grey);
    if (!codes.empty()) return codes;

    const bool small = std::max(grey.width, grey.height) <= MAX_SIDE_TO_ENLARGE;
    std::optional<GreyImage> large;
    if (small) large = enlarged(grey);
    // The stretch changes the pixels in place, so that a large photo is not
    // copied once more.
    if (stretch(grey)) {
        codes = decodeEitherSide(grey);
        if (!codes.empty()) return codes;
    }
    if (large) {
        codes = decodeEitherSide(*large);
        for (FoundCode& code : codes) code.area /= 4;
    }
    return codes;
}

namespace {

std::variant<std::vector<FoundCode>, ReadFailure> codesOrFailure(std::variant<QImage, ReadFailure> loaded)
{
    if (auto* failure = std::get_if<ReadFailure>(&loaded)) {
        return std::move(*failure);
    }
    std::vector<FoundCode> codes = readCodesFromImage(std::get<QImage>(loaded));
    if (codes.empty()) {
        return ReadFailure{ReadFailure::Kind::noCode, {}};
    }
    return codes;
}

} // namespace

std::variant<std::vector<FoundCode>, ReadFailure> readCodesFromFile(const QString& path)
{
    return codesOrFailure(loadImageFile(path));
}

std::variant<std::vector<FoundCode>, ReadFailure> readCodesFromData(const QByteArray& bytes)
{
    return codesOrFailure(loadImageData(bytes));
}

} // namespace kvikods
