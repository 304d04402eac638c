// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Peak memory of one long sheet: N mixed rows (100,000 unless given) from
// forms to a PDF, written to a file (/dev/null unless given). Prints the
// time, the pages, the bytes and the peak resident set size.
//
//   bench_sheet_memory [ROWS [FILE]]

#include "sheet_rows.h"

#include <QFile>
#include <QGuiApplication>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const long rows = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100000;
    QFile file(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("/dev/null"));
    if (rows <= 0 || !file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "usage: bench_sheet_memory [ROWS [FILE]]\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    auto opened = kvikods::SheetWriter::open(file, kvikods::SheetOptions{});
    auto& writer = *std::get<std::unique_ptr<kvikods::SheetWriter>>(opened);
    for (long i = 0; i < rows; ++i) writer.add(kvikods::bench::mixedRow(i));
    const int pages = writer.pages();
    if (writer.finish()) {
        std::fprintf(stderr, "the PDF was not written\n");
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    // A device such as /dev/null keeps no position to count the bytes by.
    const std::string bytes = file.isSequential() ? "-" : std::to_string(file.pos());
    std::printf("rows %ld  pages %d  bytes %s  seconds %.2f  peak RSS %.1f MB\n", rows, pages, bytes.c_str(), seconds,
                usage.ru_maxrss / 1024.0);
    return 0;
}
