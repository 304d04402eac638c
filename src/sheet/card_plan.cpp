// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_plan.h"

#include "compose/caption.h"
#include "compose/code_geometry.h"
#include "render/caption_layout.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kvikods {

namespace {

// White under the caption, so the next row's card does not touch its text.
constexpr double CAPTION_PADDING_MM = 1.0;
// A caption is text for people, not a document; longer ones are cut.
constexpr std::size_t MAX_CAPTION_GRAPHEMES = 2000;
constexpr int VERSION_1_MODULES = 21;
// DejaVu has every Latvian letter, and Debian's package of it is a dependency.
const QString CAPTION_FAMILY = QStringLiteral("DejaVu Sans");

double quietZoneFactor(int modules) { return 1.0 + 2.0 * QUIET_ZONE_MODULES / static_cast<double>(modules); }

} // namespace

double sheetFontPoints(std::optional<double> requested)
{
    if (!requested || !std::isfinite(*requested)) return DEFAULT_SHEET_FONT_POINTS;
    return std::clamp(*requested, MIN_SHEET_FONT_POINTS, MAX_SHEET_FONT_POINTS);
}

std::optional<CaptionBlock> measureCaption(const std::string& text, double points, double maxHeightMm,
                                           const QPaintDevice& device)
{
    const QString all = captionLines(QString::fromStdString(firstGraphemes(text, MAX_CAPTION_GRAPHEMES))).trimmed();
    if (all.isEmpty() || points <= 0.0) return std::nullopt;
    QFont font(CAPTION_FAMILY);
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    const QFontMetricsF metrics(font, &device);
    const double unitsPerMm = device.logicalDpiY() / 25.4;
    const double maxHeight = maxHeightMm * unitsPerMm;

    CaptionBlock block;
    block.font = font;
    double width = 0.0;
    double height = 0.0;
    QStringList kept;
    for (const QString& line : all.split(QLatin1Char('\n'))) {
        const double lineHeight = kept.isEmpty() ? metrics.height() : metrics.lineSpacing();
        if (height + lineHeight > maxHeight) break;
        height += lineHeight;
        width = std::max(width, metrics.boundingRect(QRectF(0, 0, 1e7, 1e7), CAPTION_TEXT_FLAGS, line).width());
        kept.append(line);
    }
    if (kept.isEmpty()) return std::nullopt;
    block.lines = kept.join(QLatin1Char('\n'));
    block.widthMm = width / unitsPerMm;
    block.heightMm = height / unitsPerMm;
    return block;
}

double gridCardWidthMm(double codeSizeMm) { return codeSizeMm * quietZoneFactor(VERSION_1_MODULES); }

std::optional<CaptionBlock> fittedCaption(const std::string& text, double points, double minPoints, double maxWidthMm,
                                          double maxHeightMm, double cutHeightMm, const QPaintDevice& device)
{
    const auto fits = [&](const CaptionBlock& b) { return b.heightMm <= maxHeightMm && b.widthMm <= maxWidthMm; };
    std::optional<CaptionBlock> block = measureCaption(text, points, cutHeightMm, device);
    // Text does not scale exactly with the font size, hence a few tries.
    for (int attempt = 0; block && !fits(*block) && points > minPoints && attempt < 20; ++attempt) {
        const double scale = std::min(maxHeightMm / block->heightMm, maxWidthMm / block->widthMm);
        points = std::max(minPoints, points * std::clamp(scale, 0.5, 0.95));
        block = measureCaption(text, points, cutHeightMm, device);
    }
    return block;
}

CardPlan gridCard(double codeSizeMm, int modules, const std::string& caption, double points, double usableHeightMm,
                  const QPaintDevice& device)
{
    CardPlan plan;
    plan.codeSizeMm = codeSizeMm;
    plan.moduleMm = codeSizeMm / modules;
    plan.widthMm = gridCardWidthMm(codeSizeMm);
    const double quiet = (plan.widthMm - codeSizeMm) / 2.0;
    plan.codeLeftMm = quiet;
    plan.codeTopMm = quiet;
    plan.captionTopMm = plan.widthMm;
    plan.captionRoomMm = plan.widthMm;
    plan.heightMm = plan.widthMm;
    // A caption wider than its card is set smaller, down to the smallest
    // size; past that it is cut at the card's edges, as the window cuts it.
    // Lines that would take the card past one page are left out.
    const double lineRoom = std::max(0.0, usableHeightMm - plan.widthMm - CAPTION_PADDING_MM);
    plan.caption = fittedCaption(caption, points, std::min(points, MIN_SHEET_FONT_POINTS), plan.widthMm,
                                 std::numeric_limits<double>::infinity(), lineRoom, device);
    if (plan.caption) plan.heightMm += plan.caption->heightMm + CAPTION_PADDING_MM;
    return plan;
}

CardPlan labelCard(const LabelTemplate& product, double codeSizeMm, int modules, const std::string& caption,
                   double points, const QPaintDevice& device)
{
    const double innerWidth = product.widthMm - 2.0 * product.marginXMm;
    const double innerHeight = product.heightMm - 2.0 * product.marginYMm;
    // A caption wider than the label or taller than a third of it is set
    // smaller, however small, instead of being cut, so that all of it stays.
    const double room = innerHeight / 3.0;
    std::optional<CaptionBlock> block =
        fittedCaption(caption, points, 0.0, innerWidth, room, innerHeight * 100.0, device);
    const double factor = quietZoneFactor(modules);
    const auto fitted = [&](double captionHeight) {
        return std::min({codeSizeMm, innerWidth / factor, (innerHeight - captionHeight) / factor});
    };
    double captionHeight = 0.0;
    if (block) {
        captionHeight = block->heightMm + CAPTION_PADDING_MM;
        // A caption that could not be made small enough, or a label too low
        // for any caption beside its code: the code alone.
        if (block->heightMm > room || block->widthMm > innerWidth || fitted(captionHeight) <= 0.0) {
            block.reset();
            captionHeight = 0.0;
        }
    }
    const double size = fitted(captionHeight);

    CardPlan plan;
    plan.codeSizeMm = std::max(size, 0.0);
    plan.moduleMm = plan.codeSizeMm / modules;
    plan.widthMm = plan.codeSizeMm * factor;
    plan.codeLeftMm = plan.codeTopMm = QUIET_ZONE_MODULES * plan.moduleMm;
    plan.captionTopMm = plan.widthMm;
    plan.captionRoomMm = innerWidth;
    plan.heightMm = plan.widthMm + captionHeight;
    plan.caption = std::move(block);
    return plan;
}

} // namespace kvikods
