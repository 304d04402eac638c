// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed and size of printable sheets: 1,000 mixed rows (Wi-Fi, URL and text,
// each captioned) from forms to a PDF, on the grid and on Avery L7160-like
// labels, with the bytes of PDF each code costs.

#include "sheet_rows.h"

#include "sheet/label_template.h"

#include <QBuffer>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace kvikods;

constexpr long ROWS = 1000;

// The shape of Avery L7160, as gLabels' database gives it.
LabelTemplate l7160()
{
    LabelTemplate product;
    product.brand = "Avery";
    product.part = "L7160";
    product.paper = a4Paper();
    product.widthMm = 63.5;
    product.heightMm = 38.1;
    product.marginXMm = product.marginYMm = 1.5;
    product.layouts = {{3, 7, 7.25, 15.15, 66.0, 38.1}};
    return product;
}

void writeSheet(benchmark::State& state, const SheetOptions& options, bool makeCodes)
{
    std::vector<SheetRow> made;
    if (!makeCodes) {
        for (long i = 0; i < ROWS; ++i) made.push_back(bench::mixedRow(i));
    }
    qint64 bytes = 0;
    int pages = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        auto writer = std::get<std::unique_ptr<SheetWriter>>(SheetWriter::open(buffer, options));
        for (long i = 0; i < ROWS; ++i) writer->add(makeCodes ? bench::mixedRow(i) : made[static_cast<std::size_t>(i)]);
        pages = writer->pages();
        if (writer->finish()) state.SkipWithError("the PDF was not written");
        bytes = buffer.size();
    }
    state.counters["pages"] = pages;
    state.counters["bytes_per_code"] = static_cast<double>(bytes) / ROWS;
}

void BM_grid1000FromForms(benchmark::State& state) { writeSheet(state, SheetOptions{}, true); }
BENCHMARK(BM_grid1000FromForms)->Unit(benchmark::kMillisecond);

// The sheet's own share: the codes made beforehand, as the batch's workers do.
void BM_grid1000Layout(benchmark::State& state) { writeSheet(state, SheetOptions{}, false); }
BENCHMARK(BM_grid1000Layout)->Unit(benchmark::kMillisecond);

void BM_labels1000FromForms(benchmark::State& state)
{
    SheetOptions options;
    options.label = l7160();
    writeSheet(state, options, true);
}
BENCHMARK(BM_labels1000FromForms)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
