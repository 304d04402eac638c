// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Code images for the window's opening tests, made with the app's own render code.

#include "compose/kinds.h"
#include "render/png_bytes.h"
#include "render/qr_image.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <string>

namespace kvikods::test {

inline const std::string LATVIAN_TEXT = "Sveiki, Rīga! Ķiploks, ūdens un šķidrums — ♥";

inline QImage codeImage(const std::string& payload, Correction level)
{
    return addQuietZone(*generateQRImage(payload, level), 48);
}

inline QByteArray pngOf(const QImage& image) { return pngBytes(image).value_or(QByteArray()); }

// A 3000 x 2000 noisy picture with a small code in it: slow to search.
inline QImage largeBusyImage(const std::string& payload)
{
    QImage image(3000, 2000, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = 90 + static_cast<int>(random.bounded(120));
            row[x] = qRgb(grey, grey, grey);
        }
    }
    QPainter(&image).drawImage(2200, 1300, codeImage(payload, Correction::M));
    return image;
}

} // namespace kvikods::test
