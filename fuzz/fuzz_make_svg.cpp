// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Any module grid (empty, up to 200 wide, oversized quiet zones) must give a
// well-formed SVG with exactly one rectangle per run of dark modules, and any
// caption at any size must give a band under the image, never a crash.
#include "offscreen_gui.h"
#include "render/caption_layout.h"
#include "render/qr_image.h"
#include "code/svg_writer.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int MAX_MODULES = 200;
constexpr std::size_t MAX_CAPTION_BYTES = 256;

void require(bool condition)
{
    if (!condition) std::abort();
}

struct Run {
    std::size_t x, y, width;
    bool operator==(const Run&) const = default;
};

// The dark runs as the SVG should show them, row by row, each as long as it goes.
std::vector<Run> expectedRuns(const kvikods::ModuleMatrix& matrix, std::size_t q)
{
    std::vector<Run> runs;
    const int n = matrix.size();
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (!matrix.dark(x, y) || matrix.dark(x - 1, y)) continue;
            int width = 1;
            while (matrix.dark(x + width, y)) ++width;
            runs.push_back({static_cast<std::size_t>(x) + q, static_cast<std::size_t>(y) + q,
                            static_cast<std::size_t>(width)});
        }
    }
    return runs;
}

// Reads the number that follows `key` at or after `from`; aborts if there is none.
std::size_t numberAfter(std::string_view text, std::string_view key, std::size_t& from)
{
    const std::size_t at = text.find(key, from);
    require(at != std::string_view::npos);
    const char* begin = text.data() + at + key.size();
    std::size_t value = 0;
    const auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
    require(ec == std::errc() && end != begin);
    from = static_cast<std::size_t>(end - text.data());
    return value;
}

void checkSVG(const kvikods::ModuleMatrix& matrix, int quietZone)
{
    const std::string svg = kvikods::makeSVG(matrix, quietZone);
    const std::string_view text(svg);
    const std::size_t q = static_cast<std::size_t>(std::max(0, quietZone));
    const auto side = static_cast<std::size_t>(matrix.size());

    constexpr std::string_view xmlLine = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
    constexpr std::string_view closing = "</svg>\n";
    require(text.substr(0, xmlLine.size()) == xmlLine);
    require(text.size() >= closing.size() && text.substr(text.size() - closing.size()) == closing);
    require(text.find('\r') == std::string_view::npos);

    std::size_t cursor = 0;
    require(numberAfter(text, "viewBox=\"0 0 ", cursor) == side + 2 * q);
    require(text.substr(cursor, 1) == " ");
    require(numberAfter(text, " ", cursor) == side + 2 * q);

    // Every run line, in document order, against the runs counted here.
    std::vector<Run> runs;
    constexpr std::string_view runLine = "\n    <rect x=\"";
    for (std::size_t at = text.find(runLine); at != std::string_view::npos; at = text.find(runLine, at + 1)) {
        std::size_t from = at;
        Run run{};
        run.x = numberAfter(text, "x=\"", from);
        run.y = numberAfter(text, "y=\"", from);
        run.width = numberAfter(text, "width=\"", from);
        require(text.substr(from, 14) == "\" height=\"1\"/>");
        runs.push_back(run);
    }
    require(runs == expectedRuns(matrix, q));

    // Nothing else is drawn: the runs and the white background.
    std::size_t rects = 0;
    for (std::size_t at = text.find("<rect"); at != std::string_view::npos; at = text.find("<rect", at + 1)) ++rects;
    require(rects == runs.size() + 1);
}

kvikods::ModuleMatrix consumeMatrix(FuzzedDataProvider& input)
{
    const int size = input.ConsumeIntegralInRange<int>(0, MAX_MODULES);
    kvikods::ModuleMatrix matrix(size);
    for (int y = 0; y < size; ++y) {
        // Eight modules per byte; once the input runs out the rest stay light.
        for (int x = 0; x < size; x += 8) {
            const auto bits = input.ConsumeIntegral<std::uint8_t>();
            for (int bit = 0; bit < 8 && x + bit < size; ++bit) matrix.setDark(x + bit, y, ((bits >> bit) & 1U) != 0);
        }
    }
    return matrix;
}

int consumeQuietZone(FuzzedDataProvider& input)
{
    // Mostly ordinary margins, sometimes the extremes of int.
    switch (input.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: return INT_MIN;
    case 1: return INT_MAX;
    default: return input.ConsumeIntegralInRange<int>(-1000, 1000);
    }
}

void checkCaption(FuzzedDataProvider& input)
{
    const int width = input.ConsumeIntegralInRange<int>(1, 64);
    const int height = input.ConsumeIntegralInRange<int>(1, 64);
    const double fontSize = input.ConsumeFloatingPointInRange<double>(8.0, 96.0);
    const std::string bytes = input.ConsumeRandomLengthString(MAX_CAPTION_BYTES);
    const QString caption = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QImage labelled = kvikods::drawLabelBelow(image, caption, fontSize);
    require(!labelled.isNull());
    require(labelled.width() == width);
    require(labelled.height() >= height + 12);
    // The band is as tall as the measured caption plus its margins.
    const int band = kvikods::captionBandHeight(kvikods::captionSize(caption, kvikods::captionFont(fontSize)));
    require(labelled.height() == height + band);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Text needs a GUI application for its fonts.
    (void)argc;
    kvikods::fuzz::startOffscreenGui((*argv)[0]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    if (input.ConsumeBool()) {
        checkCaption(input);
    } else {
        const int quietZone = consumeQuietZone(input);
        checkSVG(consumeMatrix(input), quietZone);
    }
    return 0;
}
