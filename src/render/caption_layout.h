// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a caption is set under the code: font, measured block and band height.

#include <QFont>
#include <QSizeF>
#include <QString>

namespace kvikods {

// White space between the image and the caption block, and below the block.
inline constexpr int CAPTION_MARGIN = 6;

// Tabs expand; lines start at the block's left. Qt breaks lines at a line
// feed, so the caption is drawn as captionLines gives it.
inline constexpr int CAPTION_TEXT_FLAGS = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;

// The caption with each line break as one line feed: CR LF, and every other
// newline that compose trims (a lone CR, U+0085, U+2028, U+2029...).
QString captionLines(const QString& text);

// The system font, regular, at `fontSize` pixels rounded to a whole pixel (at least 1).
QFont captionFont(double fontSize);

// Width of the widest line and height of all lines together, as drawn.
QSizeF captionSize(const QString& text, const QFont& font);

// The tallest caption block drawn. A caption with more lines than fit is cut
// at the bottom, as a wider one is cut at the edges: a pasted caption can run
// to tens of thousands of lines, and a band for all of them would take
// gigabytes. This holds over 70 lines at the largest size and keeps the
// picture of the largest code with its caption under 100 MB.
inline constexpr int MAX_CAPTION_BLOCK_HEIGHT = 8192;

// Height of the band that holds a block of this size: the block rounded up
// to whole pixels, at most MAX_CAPTION_BLOCK_HEIGHT, plus the two margins.
int captionBandHeight(const QSizeF& block);

} // namespace kvikods
