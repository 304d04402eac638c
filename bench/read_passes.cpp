// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of one read in-process, by the kind of image handed in: a clean
// export, small modules, a mirrored code, grey on grey, and a picture with no
// code at all, which goes through every pass before it gives up.

#include "render_payloads.h"

#include "read/code_reading.h"
#include "code/module_matrix.h"
#include "render/qr_image.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace kvikods;

// The matrix is dereferenced unchecked, so the payload must fit one code at this level. The margin
// is four modules wide, as the QR standard asks: 48 pixels for 12-pixel modules.
QImage codeImage(const std::string& payload, Correction level, int modulePixels)
{
    return addQuietZone(rasteriseModules(*qrModuleMatrix(payload, level), modulePixels), 4 * modulePixels);
}

// Dark modules at `dark`, light ones at `light`: a faint print on grey paper.
QImage greyOnGrey(const QImage& code, int dark, int light)
{
    // One byte per pixel lets the loop below index a row by x.
    QImage grey = code.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y) {
        uchar* row = grey.scanLine(y);
        // Splits at mid-grey. With 120 and 150, black becomes 120 and white 150, leaving a
        // contrast of 30 levels out of 255.
        for (int x = 0; x < grey.width(); ++x) row[x] = row[x] < 128 ? dark : light;
    }
    return grey;
}

QImage noCode()
{
    QImage picture(1280, 800, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 1280, 800);
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(1, Qt::yellow);
    painter.fillRect(picture.rect(), gradient);
    painter.fillRect(100, 100, 120, 120, Qt::black);
    return picture;
}

// Reads once untimed and compares the outcome with the expectation, because an image that
// unexpectedly fails would otherwise be timed as if it were a normal read. Only the presence of a
// code is checked, not its payload.
void readEach(benchmark::State& state, const QImage& image, bool expectCode)
{
    if (std::holds_alternative<std::vector<FoundCode>>(readCodesFromImage(image)) != expectCode) {
        state.SkipWithError(expectCode ? "no code read" : "a code where there is none");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(readCodesFromImage(image));
    }
}

void BM_readVersion40(benchmark::State& state)
{
    // The image is built once as an argument, outside the timed loop.
    readEach(state, codeImage(bench::fillerPayload(bench::VERSION_40_L_BYTES), Correction::L, 12), true);
}
BENCHMARK(BM_readVersion40)->Unit(benchmark::kMillisecond);

void BM_readShortUrl(benchmark::State& state)
{
    readEach(state, codeImage(bench::SHORT_URL, Correction::Q, 12), true);
}
BENCHMARK(BM_readShortUrl)->Unit(benchmark::kMillisecond);

void BM_readTwoPixelModules(benchmark::State& state)
{
    readEach(state, codeImage(bench::fillerPayload(300), Correction::M, 2), true);
}
BENCHMARK(BM_readTwoPixelModules)->Unit(benchmark::kMillisecond);

void BM_readVersion40TwoPixelModules(benchmark::State& state)
{
    // 2300 lower-case letters need byte mode, and at level M that is more than version 39 holds
    // (2213) but within version 40 (2331).
    readEach(state, codeImage(std::string(2300, 'v'), Correction::M, 2), true);
}
BENCHMARK(BM_readVersion40TwoPixelModules)->Unit(benchmark::kMillisecond);

void BM_readMirrored(benchmark::State& state)
{
    // Flips left to right only; flipping both ways would be a mere half turn.
    readEach(state, codeImage(bench::fillerPayload(300), Correction::M, 6).mirrored(true, false), true);
}
BENCHMARK(BM_readMirrored)->Unit(benchmark::kMillisecond);

void BM_readGreyOnGrey(benchmark::State& state)
{
    readEach(state, greyOnGrey(codeImage(bench::SHORT_URL, Correction::Q, 8), 120, 150), true);
}
BENCHMARK(BM_readGreyOnGrey)->Unit(benchmark::kMillisecond);

void BM_readNoCode(benchmark::State& state)
{
    readEach(state, noCode(), false);
}
BENCHMARK(BM_readNoCode)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The final 0 keeps a platform the caller has already set. It has to precede the application
    // object, which reads it.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    // Qt has by now removed its own options from argc and argv, and the benchmark library parses
    // what remains.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
