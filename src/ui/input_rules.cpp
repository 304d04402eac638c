// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "input_rules.h"

#include "compose/typed_text.h"
#include "compose/web_address.h"
#include "text_convert.h"

namespace kvikods {

// Maps a field's text and cursor to new text and the matching cursor, without touching any widget.
RewrittenText decimalCommaRule(const QString& text, int cursor)
{
    // One character for one, so the cursor stays where it was.
    return {toQString(withDecimalPoints(toUtf8(text))), cursor};
}

RewrittenText digitsRule(const QString& text, int cursor)
{
    RewrittenText result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            result.text.append(c);
            // Only digits kept before the old cursor count: "1a2" with the cursor at 3 becomes
            // "12" with it at 2.
            if (i < cursor) {
                ++result.cursor;
            }
        }
    }
    return result;
}

RewrittenText webAddressSubmitRule(const QString& text, int cursor)
{
    if (hasWebScheme(toUtf8(text))) {
        return {text, cursor};
    }
    // The cursor moves right by the length of the prefix, so it stays at the same character.
    const QString scheme = toQString(std::string(DEFAULT_WEB_SCHEME));
    return {scheme + text, cursor + static_cast<int>(scheme.size())};
}

} // namespace kvikods
