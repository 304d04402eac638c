// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// How responsive the window stays while it reads a code from a 12-megapixel
// photo-like image: the window is shown (offscreen), a timer asks it to
// repaint every 5 ms, and the largest gap between two repaints from the start
// of the read to its result is reported. Target: at most 50 ms. For scale it
// also prints how long the same read blocks when run on the calling thread.
//
//   bench_read_responsiveness [RUNS]

#include "silent_desktop.h"
#include "read/code_reading.h"
#include "render/qr_image.h"
#include "ui/content_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

using namespace kvikods;

const std::string PAYLOAD = "WIFI:T:WPA;S:Kafejnīca pie upes;P:ļoti-garā-parole-2024;;";

// 4000 x 3000: a grainy table under uneven light with a printed code on it,
// seen at an angle and a little out of focus; saved as a phone would, as JPEG.
// Without the code every pass of the search runs: the slowest read.
QImage photoLikeImage(bool withCode)
{
    QImage photo(4000, 3000, QImage::Format_RGB32);
    QRandomGenerator random(2024);
    for (int y = 0; y < photo.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const int light = 150 - (x + y) / 80;
            const int grain = static_cast<int>(random.bounded(40)) - 20;
            row[x] = qRgb(std::clamp(light + 20 + grain, 0, 255), std::clamp(light + grain, 0, 255),
                          std::clamp(light - 25 + grain, 0, 255));
        }
    }
    const QImage code = addQuietZone(*generateQRImage(PAYLOAD, Correction::M), 48);
    const QPolygonF sheet(QRectF(code.rect()));
    const QPolygonF seen({QPointF(1500, 900), QPointF(2650, 1000), QPointF(2550, 2150), QPointF(1420, 2000)});
    QTransform perspective;
    QTransform::quadToQuad(sheet, seen, perspective);
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(perspective);
    if (withCode) {
        painter.drawImage(0, 0, code);
    }
    painter.end();
    // Out of focus: down and up again, smoothly.
    return photo.scaled(photo.size() / 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .scaled(photo.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    QTemporaryDir dir;
    SilentDesktop desktop;
    ContentView view(desktop);
    view.resize(1150, 620);
    view.show();

    // Every paint of the view, timed.
    struct PaintClock : QObject {
        QElapsedTimer clock;
        qint64 last = -1;
        qint64 largestGap = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                const qint64 now = clock.elapsed();
                if (last >= 0) {
                    largestGap = std::max(largestGap, now - last);
                }
                last = now;
            }
            return false;
        }
    } paints;
    view.installEventFilter(&paints);
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, &view, [&view] { view.update(); });

    bool allMet = true;
    for (const bool withCode : {true, false}) {
        const QString path = dir.filePath(withCode ? QStringLiteral("code.jpg") : QStringLiteral("none.jpg"));
        QImageWriter writer(path, "jpeg");
        writer.setQuality(85);
        if (!writer.write(photoLikeImage(withCode))) {
            std::fprintf(stderr, "cannot write the photo\n");
            return 1;
        }

        QElapsedTimer blocking;
        blocking.start();
        const auto direct = readCodesFromFile(path);
        const qint64 blockingMs = blocking.elapsed();
        const auto* codes = std::get_if<std::vector<FoundCode>>(&direct);
        if (withCode != (codes != nullptr) || (codes != nullptr && codes->front().payload != PAYLOAD)) {
            std::fprintf(stderr, "the photo was not read as expected\n");
            return 1;
        }

        qint64 worstGap = 0;
        qint64 longestRead = 0;
        for (int run = 0; run < runs; ++run) {
            QEventLoop loop;
            QObject::connect(&view, &ContentView::imageReadFinished, &loop, &QEventLoop::quit);
            paints.clock.start();
            paints.last = -1;
            paints.largestGap = 0;
            ticker.start();
            QCoreApplication::processEvents(); // the first paint
            QElapsedTimer reading;
            reading.start();
            view.openImage(ImageFile{path});
            loop.exec();
            ticker.stop();
            longestRead = std::max(longestRead, reading.elapsed());
            worstGap = std::max(worstGap, paints.largestGap);
        }
        if (withCode && view.formState().ssid != "Kafejnīca pie upes") {
            std::fprintf(stderr, "the window did not open the code\n");
            return 1;
        }
        allMet = allMet && worstGap <= 50;
        std::printf("12-megapixel photo-like JPEG %s, %d reads in the window\n",
                    withCode ? "with a code" : "without a code (every pass runs)", runs);
        std::printf("  longest read in the background: %lld ms\n", static_cast<long long>(longestRead));
        std::printf("  largest gap between repaints while reading: %lld ms (target <= 50 ms): %s\n",
                    static_cast<long long>(worstGap), worstGap <= 50 ? "met" : "MISSED");
        std::printf("  the same read on the main thread would block it for %lld ms\n",
                    static_cast<long long>(blockingMs));
    }
    return allMet ? 0 : 1;
}
