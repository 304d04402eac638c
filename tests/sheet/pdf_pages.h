// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Looking at a finished PDF as a printer and a reader would: its pages at
// 300 dpi through poppler, every code found on them, its text and fonts.

#include <QImage>
#include <QRect>
#include <QString>

#include <string>
#include <vector>

namespace kvikods::test {

inline constexpr int RASTER_DPI = 300;

// Every page as 8-bit grey, rendered by `pdftoppm -r 300`; empty on failure.
std::vector<QImage> renderPages(const QString& pdfPath);

struct PageCode {
    QRect box; // the symbol's dark extent, in raster pixels
    std::string payload;
};

// The codes on one page in reading order (rows by their tops, then left to
// right). The page is cut along white gaps of 20 px or more: wider than a
// module of any code the tests print, and a symbol never holds two light
// rows or columns in a row (its timing patterns alternate). Each piece is
// read with the shared zxing reader.
std::vector<PageCode> codesOnPage(const QImage& page);

// Standard output of a poppler tool run on the PDF; empty on failure.
QString popplerOutput(const QString& tool, const QStringList& arguments);

inline double pixelsFromMm(double mm) { return mm * RASTER_DPI / 25.4; }
inline double mmFromPixels(double pixels) { return pixels * 25.4 / RASTER_DPI; }

} // namespace kvikods::test
