// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "caption_layout.h"

#include "compose/text_classes.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRectF>

#include <QtMath>

#include <algorithm>

namespace kvikods {

namespace {

// Whole pixels, kept finite so that rounding is defined for any caller.
constexpr double LARGEST_FONT_PIXELS = 4096.0;

} // namespace

QFont captionFont(double fontSize)
{
    double pixels = fontSize >= 1.0 ? fontSize : 1.0;
    if (pixels > LARGEST_FONT_PIXELS) {
        pixels = LARGEST_FONT_PIXELS;
    }
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(qRound(pixels));
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    // Colour fringes from LCD antialiasing would spoil black-on-white text
    // (and its 8-bit grey PNG).
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QString captionLines(const QString& text)
{
    QString lines;
    lines.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Every newline is in the Basic Multilingual Plane, so a surrogate
        // is never one.
        if (!isNewline(c.unicode())) {
            lines.append(c);
            continue;
        }
        lines.append(QLatin1Char('\n'));
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            ++i;
        }
    }
    return lines;
}

QSizeF captionSize(const QString& text, const QFont& font)
{
    const QFontMetricsF metrics(font);
    // A rectangle far larger than any caption, so nothing wraps or is cut.
    const QRectF unbounded(0.0, 0.0, 1.0e6, 1.0e6);
    return metrics.boundingRect(unbounded, CAPTION_TEXT_FLAGS, captionLines(text)).size();
}

int captionBandHeight(const QSizeF& block)
{
    return qCeil(std::min(block.height(), static_cast<qreal>(MAX_CAPTION_BLOCK_HEIGHT))) + 2 * CAPTION_MARGIN;
}

} // namespace kvikods
