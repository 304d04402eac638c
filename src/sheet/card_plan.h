// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One card as data: the symbol with its quiet zone, and the caption under
// it, measured in millimetres for the page it will be drawn on.

#include "label_template.h"

#include <QFont>
#include <QString>

#include <optional>
#include <string>

class QPaintDevice;

namespace kvikods {

inline constexpr double DEFAULT_SHEET_FONT_POINTS = 9.0;
inline constexpr double MIN_SHEET_FONT_POINTS = 6.0;
inline constexpr double MAX_SHEET_FONT_POINTS = 36.0;

// The row's size in points, or the default when absent or not a number,
// clamped to MIN..MAX_SHEET_FONT_POINTS.
double sheetFontPoints(std::optional<double> requested);

struct CaptionBlock {
    QString lines; // one line feed between lines, as drawn
    QFont font;    // sized for the device it was measured on
    double widthMm = 0.0;
    double heightMm = 0.0;
};

struct CardPlan {
    double codeSizeMm = 0.0; // the symbol's width, without its quiet zone
    double moduleMm = 0.0;
    double widthMm = 0.0;
    double heightMm = 0.0;
    double codeLeftMm = 0.0; // the symbol's top-left corner within the card
    double codeTopMm = 0.0;
    double captionTopMm = 0.0;
    double captionRoomMm = 0.0; // the width a caption may take, centred on the card
    std::optional<CaptionBlock> caption;
};

// The caption set in DejaVu Sans at `points`, its lines cut to at most
// `maxHeightMm`; absent for a caption that is empty or white space only.
std::optional<CaptionBlock> measureCaption(const std::string& text, double points, double maxHeightMm,
                                           const QPaintDevice& device);

// The caption at `points`, or set smaller down to `minPoints` until it is no
// wider than `maxWidthMm` and no taller than `maxHeightMm` (it may still be
// larger at `minPoints`); lines past `cutHeightMm` are left out.
std::optional<CaptionBlock> fittedCaption(const std::string& text, double points, double minPoints, double maxWidthMm,
                                          double maxHeightMm, double cutHeightMm, const QPaintDevice& device);

// A grid card: every card is as wide as a version-1 symbol with its quiet
// zone, so each code keeps at least four modules of white on every side.
// A caption wider than the card is set smaller down to
// MIN_SHEET_FONT_POINTS, and cut at the card's edges past that; the card
// never grows taller than `usableHeightMm`.
double gridCardWidthMm(double codeSizeMm);
CardPlan gridCard(double codeSizeMm, int modules, const std::string& caption, double points, double usableHeightMm,
                  const QPaintDevice& device);

// A card fitted inside a label's markup margin: the code at most
// `codeSizeMm`, smaller when the label needs it, and the caption set smaller
// until it is no wider than the label and no taller than a third of it. The
// caption is measured here, hence the text and device.
CardPlan labelCard(const LabelTemplate& product, double codeSizeMm, int modules, const std::string& caption,
                   double points, const QPaintDevice& device);

} // namespace kvikods
