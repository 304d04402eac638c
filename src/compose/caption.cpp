// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "caption.h"

#include "text_classes.h"
#include "utf8_decode.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

namespace kvikods {

namespace {

constexpr std::size_t TEXT_CAPTION_GRAPHEMES = 40;

struct UTextCloser {
    void operator()(UText* text) const { utext_close(text); }
};
struct BreakIteratorCloser {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

// Used only if ICU cannot give a break iterator: code points are the
// nearest cut that still never splits a character.
std::string firstCodePoints(std::string_view text, std::size_t count)
{
    std::size_t index = 0;
    for (std::size_t n = 0; n < count && index < text.size(); ++n) {
        detail::decodeNextCodePoint(text, index);
    }
    return std::string(text.substr(0, index));
}

// Whether the text has at most `count` code points (an ill-formed sequence
// counts as the one U+FFFD the break iterator reads it as). A cluster holds
// at least one code point, so such a text is never cut.
bool atMostCodePoints(std::string_view text, std::size_t count)
{
    std::size_t index = 0;
    for (std::size_t n = 0; n < count && index < text.size(); ++n) {
        detail::decodeNextCodePoint(text, index);
    }
    return index >= text.size();
}

} // namespace

std::string firstGraphemes(std::string_view text, std::size_t count)
{
    if (count == 0) return {};
    // Most captions are short: no break iterator is needed to keep them whole.
    if (atMostCodePoints(text, count)) return std::string(text);
    // The break iterator reports int32 offsets; a cluster never reaches that far.
    const std::string_view scanned =
        text.substr(0, std::min<std::size_t>(text.size(), std::numeric_limits<std::int32_t>::max()));

    UErrorCode status = U_ZERO_ERROR;
    // UText reads the UTF-8 in place (an ill-formed sequence reads as U+FFFD)
    // and reports offsets in bytes, so nothing is copied or converted.
    std::unique_ptr<UText, UTextCloser> utext(
        utext_openUTF8(nullptr, scanned.data(), static_cast<std::int64_t>(scanned.size()), &status));
    std::unique_ptr<UBreakIterator, BreakIteratorCloser> breaks(
        ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
    if (U_SUCCESS(status)) ubrk_setUText(breaks.get(), utext.get(), &status);
    if (U_FAILURE(status) || !utext || !breaks) return firstCodePoints(text, count);

    std::size_t end = 0;
    for (std::size_t n = 0; n < count; ++n) {
        const std::int32_t next = ubrk_next(breaks.get());
        if (next == UBRK_DONE) return std::string(text);
        end = std::clamp<std::size_t>(static_cast<std::size_t>(next), end, scanned.size());
    }
    return std::string(text.substr(0, end));
}

std::string defaultLabelText(const FormState& state)
{
    switch (state.currentKind) {
    case QRKind::wifi: return state.ssid;
    case QRKind::url: return state.urlString;
    case QRKind::text: return firstGraphemes(state.plainText, TEXT_CAPTION_GRAPHEMES);
    case QRKind::telSms:
        if (state.currentPhoneMode == PhoneMode::sms) return "SMS: " + state.phoneNumber;
        return state.phoneNumber;
    case QRKind::contact: {
        // The blank test trims spaces only; the caption keeps the names as typed.
        std::string name = state.vFirstName + " " + state.vLastName;
        if (trimWhitespace(name).empty()) return "Kontakts";
        return name;
    }
    case QRKind::geo: return state.latitude + ", " + state.longitude;
    }
    return {};
}

std::string captionText(const FormState& state)
{
    std::string typed = trimWhitespaceAndNewlines(state.labelTextOverride);
    return typed.empty() ? defaultLabelText(state) : typed;
}

} // namespace kvikods
