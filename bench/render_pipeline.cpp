// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the render layer: encoding and rastering, the finished picture with
// quiet zone and caption, PNG bytes and the SVG text.

#include "render_payloads.h"

#include "make_code/make_code.h"
#include "code/code_png.h"
#include "code/code_raster.h"
#include "code/module_matrix.h"
#include "render/png_bytes.h"
#include "render/qr_image.h"
#include "code/svg_writer.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>
#include <benchmark/benchmark.h>
#include <spng.h>

#include <cstdlib>

namespace {

using namespace kvikods;

constexpr int QUIET_ZONE_PIXELS = MODULE_PIXELS * QUIET_ZONE_MODULES;
constexpr double CAPTION_FONT_PIXELS = DEFAULT_LABEL_FONT_SIZE;

void BM_generateShortUrl(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(generateQRImage(bench::SHORT_URL, Correction::Q));
    }
}
BENCHMARK(BM_generateShortUrl)->Unit(benchmark::kMillisecond);

void BM_generateVersion40(benchmark::State& state)
{
    const std::string payload = bench::fillerPayload(bench::VERSION_40_L_BYTES);
    for (auto _ : state) {
        benchmark::DoNotOptimize(generateQRImage(payload, Correction::L));
    }
}
BENCHMARK(BM_generateVersion40)->Unit(benchmark::kMillisecond);

void BM_rasteriseVersion40(benchmark::State& state)
{
    const ModuleMatrix matrix = *qrModuleMatrix(bench::fillerPayload(bench::VERSION_40_L_BYTES), Correction::L);
    for (auto _ : state) {
        benchmark::DoNotOptimize(rasteriseModules(matrix));
    }
}
BENCHMARK(BM_rasteriseVersion40)->Unit(benchmark::kMillisecond);

// What one press of the generate button costs for a short and the largest payload.
void BM_pipelineWithCaption(benchmark::State& state, const std::string& payload, Correction level)
{
    const QString caption = QStringLiteral("Kvikods — ā ģ ķ");
    for (auto _ : state) {
        std::optional<QImage> code = generateQRImage(payload, level);
        QImage finished = drawLabelBelow(addQuietZone(*code, QUIET_ZONE_PIXELS), caption, CAPTION_FONT_PIXELS);
        benchmark::DoNotOptimize(finished);
    }
}
BENCHMARK_CAPTURE(BM_pipelineWithCaption, shortUrl, bench::SHORT_URL, Correction::Q)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_pipelineWithCaption, version40, bench::fillerPayload(bench::VERSION_40_L_BYTES),
                  Correction::L)
    ->Unit(benchmark::kMillisecond);

// The path of the peer comparison and of the command line: payload to code to
// the bare code's PNG, no Qt on the way.
void BM_pipelineToPngVersion40(benchmark::State& state)
{
    FormState form;
    form.currentKind = QRKind::text;
    form.correctionLevel = Correction::L;
    form.plainText = bench::fillerPayload(bench::VERSION_40_L_BYTES);
    for (auto _ : state) {
        const CodeOutcome made = makeCode(form);
        benchmark::DoNotOptimize(codePng(std::get<CodeResult>(made).matrix));
    }
}
BENCHMARK(BM_pipelineToPngVersion40)->Unit(benchmark::kMillisecond);

void BM_codePngVersion40(benchmark::State& state)
{
    const ModuleMatrix matrix = *qrModuleMatrix(bench::fillerPayload(bench::VERSION_40_L_BYTES), Correction::L);
    std::size_t size = 0;
    for (auto _ : state) {
        std::optional<std::string> bytes = codePng(matrix);
        size = bytes ? bytes->size() : 0;
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["png_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_codePngVersion40)->Unit(benchmark::kMillisecond);

// Encodes `image` on every iteration and reports the size of the file.
void measurePng(benchmark::State& state, const QImage& image)
{
    std::size_t size = 0;
    for (auto _ : state) {
        std::optional<QByteArray> bytes = pngBytes(image);
        size = bytes ? static_cast<std::size_t>(bytes->size()) : 0;
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["png_bytes"] = static_cast<double>(size);
}

// libspng (over zlib) on the same 1-bit rows, the first candidate for the
// writer: with no filter it matches the tool's size but not the time; the
// faster settings give larger files (see the counters).
void BM_libspngVersion40(benchmark::State& state, int filterChoice, int level)
{
    const ModuleMatrix matrix = *qrModuleMatrix(bench::fillerPayload(bench::VERSION_40_L_BYTES), Correction::L);
    const CodeRaster raster = *codeRaster(matrix);
    std::size_t size = 0;
    for (auto _ : state) {
        spng_ctx* context = spng_ctx_new(SPNG_CTX_ENCODER);
        spng_set_option(context, SPNG_ENCODE_TO_BUFFER, 1);
        spng_set_option(context, SPNG_FILTER_CHOICE, filterChoice);
        spng_set_option(context, SPNG_IMG_COMPRESSION_LEVEL, level);
        spng_ihdr header{};
        header.width = static_cast<std::uint32_t>(raster.side());
        header.height = static_cast<std::uint32_t>(raster.side());
        header.bit_depth = 1;
        header.color_type = SPNG_COLOR_TYPE_GRAYSCALE;
        spng_set_ihdr(context, &header);
        spng_encode_image(context, nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE);
        for (int y = 0; y < raster.side(); ++y) {
            spng_encode_scanline(context, raster.row(y), raster.rowBytes());
        }
        int error = 0;
        void* bytes = spng_get_png_buffer(context, &size, &error);
        benchmark::DoNotOptimize(bytes);
        std::free(bytes);
        spng_ctx_free(context);
    }
    state.counters["png_bytes"] = static_cast<double>(size);
}
BENCHMARK_CAPTURE(BM_libspngVersion40, noFilterLevel6, SPNG_FILTER_CHOICE_NONE, 6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_libspngVersion40, noFilterLevel3, SPNG_FILTER_CHOICE_NONE, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_libspngVersion40, noneOrUpLevel6, SPNG_FILTER_CHOICE_NONE | SPNG_FILTER_CHOICE_UP, 6)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_libspngVersion40, allFiltersLevel1, SPNG_FILTER_CHOICE_ALL, 1)->Unit(benchmark::kMillisecond);

// The previous way of making the bytes, kept here as the yardstick: Qt's PNG
// writer (zlib) on the picture in its compact layout, 1-bit or 8-bit grey.
std::optional<QByteArray> qtWriterPng(const QImage& image)
{
    const QImage compact = image.depth() == 1 ? image : image.convertToFormat(QImage::Format_Grayscale8);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(compact)) {
        return std::nullopt;
    }
    return bytes;
}

void measureQtWriter(benchmark::State& state, const QImage& image)
{
    std::size_t size = 0;
    for (auto _ : state) {
        std::optional<QByteArray> bytes = qtWriterPng(image);
        size = bytes ? static_cast<std::size_t>(bytes->size()) : 0;
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["png_bytes"] = static_cast<double>(size);
}

QImage version40Image()
{
    return addQuietZone(*generateQRImage(bench::fillerPayload(bench::VERSION_40_L_BYTES), Correction::L),
                        QUIET_ZONE_PIXELS);
}

// A captioned picture has grey text edges, so it goes out as 8-bit grey.
QImage version40CaptionedImage()
{
    return drawLabelBelow(version40Image(), QStringLiteral("Kvikods"), CAPTION_FONT_PIXELS);
}

// The window's bytes for its image: pngBytes(QImage).
void BM_pngVersion40(benchmark::State& state) { measurePng(state, version40Image()); }
BENCHMARK(BM_pngVersion40)->Unit(benchmark::kMillisecond);

void BM_pngVersion40WithCaption(benchmark::State& state) { measurePng(state, version40CaptionedImage()); }
BENCHMARK(BM_pngVersion40WithCaption)->Unit(benchmark::kMillisecond);

void BM_qtWriterPngVersion40(benchmark::State& state) { measureQtWriter(state, version40Image()); }
BENCHMARK(BM_qtWriterPngVersion40)->Unit(benchmark::kMillisecond);

void BM_qtWriterPngVersion40WithCaption(benchmark::State& state)
{
    measureQtWriter(state, version40CaptionedImage());
}
BENCHMARK(BM_qtWriterPngVersion40WithCaption)->Unit(benchmark::kMillisecond);

void BM_svgVersion40(benchmark::State& state)
{
    const ModuleMatrix matrix = *qrModuleMatrix(bench::fillerPayload(bench::VERSION_40_L_BYTES), Correction::L);
    for (auto _ : state) {
        benchmark::DoNotOptimize(makeSVG(matrix));
    }
}
BENCHMARK(BM_svgVersion40)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Captions need fonts, and fonts need a QGuiApplication; no display is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
