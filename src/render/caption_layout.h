#pragma once
// How a caption is set under the code: font, measured block and band height.

#include <QFont>
#include <QSizeF>
#include <QString>

namespace kvikods {

// White space between the image and the caption block, and below the block.
inline constexpr int CAPTION_MARGIN = 6;

// Lines break at line feeds only and tabs expand; lines start at the block's left.
inline constexpr int CAPTION_TEXT_FLAGS = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;

// The system font, regular, at `fontSize` pixels rounded to a whole pixel (at least 1).
QFont captionFont(double fontSize);

// Width of the widest line and height of all lines together.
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
