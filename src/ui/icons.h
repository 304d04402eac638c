// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Icons by symbol name ("qrcode", "wifi", ...), taken from the freedesktop
// icon theme with Breeze behind it, and optionally drawn in one colour.

#include <QColor>
#include <QIcon>
#include <QString>
#include <QStringList>

namespace kvikods {

// The theme names tried for a symbol, best first; empty for an unknown symbol.
QStringList themeIconNames(const QString& symbol);

// The icon as the theme draws it; null when no candidate exists in the theme.
QIcon symbolIcon(const QString& symbol);

// The icon's shape filled with `colour` at any size; disabled mode at reduced
// opacity. Null when the theme has no icon for the symbol. Cached per symbol
// and colour.
QIcon tintedSymbolIcon(const QString& symbol, const QColor& colour);

} // namespace kvikods
