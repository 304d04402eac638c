// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pdf_pages.h"

#include "qr_reader.h"

#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

namespace kvikods::test {

namespace {

constexpr int DARK = 128;
// Wider than two modules of any code the tests print (at most 1.5 mm, or
// 18 px), narrower than the quiet zone between codes and captions.
constexpr int MIN_GAP = 20;
constexpr int TIMEOUT_MS = 120000;

bool darkRow(const QImage& page, const QRect& area, int y)
{
    const uchar* line = page.constScanLine(y);
    for (int x = area.left(); x <= area.right(); ++x) {
        if (line[x] < DARK) return true;
    }
    return false;
}

bool darkColumn(const QImage& page, const QRect& area, int x)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        if (page.constScanLine(y)[x] < DARK) return true;
    }
    return false;
}

// The runs of lines holding ink, split where MIN_GAP or more lines hold none.
std::vector<std::pair<int, int>> inkRuns(int first, int last, const std::function<bool(int)>& inked)
{
    std::vector<std::pair<int, int>> runs;
    int start = -1;
    int lastInk = -1;
    for (int i = first; i <= last; ++i) {
        if (!inked(i)) continue;
        if (start >= 0 && i - lastInk > MIN_GAP) {
            runs.emplace_back(start, lastInk);
            start = -1;
        }
        if (start < 0) start = i;
        lastInk = i;
    }
    if (start >= 0) runs.emplace_back(start, lastInk);
    return runs;
}

void cut(const QImage& page, const QRect& area, std::vector<QRect>& pieces)
{
    const auto rows = inkRuns(area.top(), area.bottom(), [&](int y) { return darkRow(page, area, y); });
    if (rows.size() > 1) {
        for (const auto& [top, bottom] : rows) cut(page, QRect(area.left(), top, area.width(), bottom - top + 1), pieces);
        return;
    }
    if (rows.empty()) return;
    const QRect band(area.left(), rows[0].first, area.width(), rows[0].second - rows[0].first + 1);
    const auto columns = inkRuns(band.left(), band.right(), [&](int x) { return darkColumn(page, band, x); });
    if (columns.size() > 1) {
        for (const auto& [left, right] : columns) cut(page, QRect(left, band.top(), right - left + 1, band.height()), pieces);
        return;
    }
    if (columns.empty()) return;
    pieces.emplace_back(columns[0].first, band.top(), columns[0].second - columns[0].first + 1, band.height());
}

} // namespace

std::vector<QImage> renderPages(const QString& pdfPath)
{
    QTemporaryDir dir;
    QProcess poppler;
    poppler.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(RASTER_DPI), QStringLiteral("-gray"),
                                               QStringLiteral("-png"), pdfPath, dir.filePath(QStringLiteral("page"))});
    if (!poppler.waitForFinished(TIMEOUT_MS) || poppler.exitStatus() != QProcess::NormalExit || poppler.exitCode() != 0) {
        return {};
    }
    std::vector<QImage> pages;
    // pdftoppm pads the page numbers to one width, so the names sort.
    for (const QString& name : QDir(dir.path()).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name)) {
        pages.push_back(QImage(dir.filePath(name)).convertToFormat(QImage::Format_Grayscale8));
    }
    return pages;
}

std::vector<PageCode> codesOnPage(const QImage& page)
{
    std::vector<QRect> pieces;
    cut(page, page.rect(), pieces);
    std::vector<PageCode> codes;
    for (const QRect& piece : pieces) {
        if (piece.width() < 40 || piece.height() < 40) continue;
        // The piece on white with a quiet zone of its own, as a phone sees it.
        const int pad = std::max(piece.width(), piece.height()) / 4;
        QImage alone(piece.width() + 2 * pad, piece.height() + 2 * pad, QImage::Format_Grayscale8);
        alone.fill(Qt::white);
        QPainter painter(&alone);
        painter.drawImage(pad, pad, page, piece.x(), piece.y(), piece.width(), piece.height());
        painter.end();
        if (auto payload = readQRCode(alone)) codes.push_back({piece, std::move(*payload)});
    }
    // Codes of one row share their top, or their centre on labels, where
    // codes of several sizes are centred.
    std::stable_sort(codes.begin(), codes.end(), [](const PageCode& a, const PageCode& b) {
        const bool sameRow = std::abs(a.box.top() - b.box.top()) <= 10 || std::abs(a.box.center().y() - b.box.center().y()) <= 10;
        if (!sameRow) return a.box.top() < b.box.top();
        return a.box.left() < b.box.left();
    });
    return codes;
}

QString popplerOutput(const QString& tool, const QStringList& arguments)
{
    QProcess poppler;
    poppler.start(tool, arguments);
    if (!poppler.waitForFinished(TIMEOUT_MS) || poppler.exitStatus() != QProcess::NormalExit || poppler.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(poppler.readAllStandardOutput());
}

} // namespace kvikods::test
