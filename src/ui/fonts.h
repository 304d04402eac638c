// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The text styles of the window, sized relative to the application font so
// they follow the user's font size: title 2 is 1.35x, headline 1x semibold,
// callout 0.95x and footnote 0.85x the base pixel size.

#include <QFont>

namespace kvikods {

enum class TextStyle { title2, headline, callout, footnote };

QFont textStyleFont(TextStyle style, const QFont& base);
// The same, relative to the application font.
QFont textStyleFont(TextStyle style);

} // namespace kvikods
