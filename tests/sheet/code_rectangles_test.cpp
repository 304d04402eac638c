// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The symbol's rectangles cover exactly its dark modules, in fewer pieces.

#include "sheet/code_rectangles.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace kvikods {
namespace {

TEST(CodeRectangles, CoversExactlyTheDarkModules)
{
    for (const char* payload : {"1", "https://example.lv/telpa/12", "WIFI:S:Viesnīca;T:WPA;P:parole;;"}) {
        const ModuleMatrix matrix = *qrModuleMatrix(payload, Correction::H);
        const int n = matrix.size();
        const std::vector<QRect> rectangles = codeRectangles(matrix);
        // One pixel a module, no antialiasing: a pixel is dark exactly when
        // the path covers its module.
        QImage image(n + 4, n + 6, QImage::Format_Grayscale8);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.translate(2, 3);
        painter.drawRects(rectangles.data(), static_cast<int>(rectangles.size()));
        painter.end();
        int dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const bool inSymbol = x >= 2 && y >= 3 && x < n + 2 && y < n + 3;
                const bool expected = inSymbol && matrix.dark(x - 2, y - 3);
                dark += expected;
                ASSERT_EQ(qGray(image.pixel(x, y)) < 128, expected) << payload << " at " << x - 2 << ',' << y - 3;
            }
        }
        // Merged: the finder patterns alone turn dozens of modules into a few rectangles.
        EXPECT_LT(rectangles.size() * 2, static_cast<std::size_t>(dark)) << payload;
    }
}

} // namespace
} // namespace kvikods
