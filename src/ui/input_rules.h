// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rules that rewrite a field while it is edited. Each says where the
// cursor goes, so it stays beside the character the user just typed.

#include <QString>

namespace kvikods {

struct RewrittenText {
    QString text;
    int cursor = 0;
};

// Coordinates: every "," becomes ".". Nothing else is looked at.
RewrittenText decimalCommaRule(const QString& text, int cursor);

// Caption font size: only the characters 0-9 stay, in order.
RewrittenText digitsRule(const QString& text, int cursor);

// Return in the web-address field: the payload's own scheme rule
// (withWebScheme) applied as typed, so the field shows what the code will
// carry. Nothing is trimmed.
RewrittenText webAddressSubmitRule(const QString& text, int cursor);

} // namespace kvikods
