// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "grey_code_reading.h"

#include "symbol_version.h"

#include "compose/utf8_decode.h"

#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace kvikods {

namespace {

using Grey = std::vector<std::uint8_t>;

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

std::vector<FoundCode> readCodesFromGrey(GreyImage grey)
{
    if (grey.width <= 0 || grey.height <= 0
        || grey.pixels.size() != static_cast<std::size_t>(grey.width) * static_cast<std::size_t>(grey.height)) {
        return {};
    }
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

} // namespace kvikods
