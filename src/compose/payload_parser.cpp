// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "payload_parser.h"

#include "ascii_case.h"
#include "contact_parser.h"
#include "field_table.h"
#include "field_text.h"
#include "text_classes.h"
#include "utf8_decode.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

namespace kvikods {

namespace {

using detail::fitsOneLineField;
using detail::fitsTextArea;
using detail::isTrimmed;

// Case counts here. A text shorter than the prefix compares as unequal, because substr stops at
// the end of the text.
bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// A field the builder trims and needs filled, so it must come back as it is.
bool isRequiredOneLine(std::string_view text)
{
    return !text.empty() && isTrimmed(text) && fitsOneLineField(text);
}

// An absent field and an empty one are kept apart: a second copy of a key is noticed by its slot
// being filled, and only an absent T: stands for an open network.
struct WiFiFields {
    std::optional<std::string> security, ssid, password, hidden;
};

std::optional<WiFiFields> readWiFiFields(std::string_view body)
{
    const auto pieces = detail::splitEscapedFields(body);
    if (!pieces) return std::nullopt;
    WiFiFields fields;
    for (const std::string& piece : *pieces) {
        // Only the first colon divides key from value, so "S:a:b" gives the key "S" and the value
        // "a:b". A piece without a colon has no key and refuses the whole payload.
        const std::size_t colon = piece.find(':');
        if (colon == std::string::npos) return std::nullopt;
        const std::string_view key = std::string_view(piece).substr(0, colon);
        // The slot is both the place to write to and the test for repeats: in "S:a;S:b" the second
        // S finds its slot filled, and the payload is refused rather than one of the two names
        // being dropped.
        std::optional<std::string>* slot = key == "T"   ? &fields.security
                                           : key == "S" ? &fields.ssid
                                           : key == "P" ? &fields.password
                                           : key == "H" ? &fields.hidden
                                                        : nullptr;
        // Anything else (an enterprise login, a phase-2 method) the form cannot hold.
        if (slot == nullptr || slot->has_value()) return std::nullopt;
        *slot = detail::dropBackslashEscapes(std::string_view(piece).substr(colon + 1));
        if (!*slot) return std::nullopt;
    }
    return fields;
}

// ZXing reads these fields by searching for "S:" and the like anywhere, so
// a payload whose values hide such a text would mean something else there.
bool zxingReadsTheSame(std::string_view body, const WiFiFields& fields)
{
    // A field that is absent on one side and empty on the other counts as the same.
    const auto same = [body](std::string_view prefix, const std::optional<std::string>& value) {
        const std::optional<std::string> read = detail::zxingPrefixedField(prefix, body, false);
        return read.value_or("") == value.value_or("");
    };
    // The last three keys have no place in WiFiFields, so the search must find nothing, or an
    // empty value, for them.
    return same("S:", fields.ssid) && same("P:", fields.password) && same("T:", fields.security) &&
           same("H:", fields.hidden) && same("I:", {}) && same("A:", {}) && same("E:", {});
}

std::optional<FormState> wifiForm(std::string_view payload, FormState form)
{
    constexpr std::string_view prefix = "WIFI:";
    if (!startsWith(payload, prefix)) return std::nullopt;
    const std::string_view body = payload.substr(prefix.size());
    const std::optional<WiFiFields> fields = readWiFiFields(body);
    if (!fields || !zxingReadsTheSame(body, *fields)) return std::nullopt;

    if (!fields->ssid || !isRequiredOneLine(*fields->ssid)) return std::nullopt;
    // No T: means an open network.
    const std::optional<Security> security =
        fields->security ? fromRawValue<Security>(*fields->security) : Security::nopass;
    // The nopass default covers a missing T: only. A T: that is there goes through fromRawValue,
    // and a value it does not know ends the reading.
    if (!security) return std::nullopt;
    const std::string password = fields->password.value_or("");
    // An open network must come without a password, since one given beside nopass contradicts it.
    // With the other kinds of security the password only has to fit its field.
    if (*security == Security::nopass ? !password.empty() : !fitsOneLineField(password)) return std::nullopt;
    const std::string hidden = fields->hidden.value_or("");
    // Missing, empty and "false" all mean a visible network. Another value, such as "1", is
    // refused and not guessed at.
    if (!hidden.empty() && !equalsAnyCase(hidden, "true") && !equalsAnyCase(hidden, "false")) {
        return std::nullopt;
    }

    form.currentKind = QRKind::wifi;
    form.ssid = *fields->ssid;
    form.currentSecurity = *security;
    form.password = password;
    form.isHidden = equalsAnyCase(hidden, "true");
    return form;
}

std::optional<FormState> urlForm(std::string_view payload, FormState form)
{
    if (!startsWithAnyCase(payload, "http://") && !startsWithAnyCase(payload, "https://")) return std::nullopt;
    if (!fitsOneLineField(payload)) return std::nullopt;
    // Goes by code points and not bytes, because some spaces, such as U+00A0, take more than one
    // byte in UTF-8. decodeNextCodePoint moves i, so the loop header does not.
    for (std::size_t i = 0; i < payload.size();) {
        const std::int32_t c = detail::decodeNextCodePoint(payload, i);
        if (isWhitespaceOrNewline(static_cast<char32_t>(c))) return std::nullopt;
    }
    form.currentKind = QRKind::url;
    form.urlString = std::string(payload);
    return form;
}

// ZXing drops a "?" part of a number, and in an SMS reads "," as a second
// number and ";" as a relay, none of which the one number field can hold; an
// "&" in an SMS number would start the body in the rebuilt code.
bool isPlainNumber(std::string_view number, PhoneMode mode)
{
    return isRequiredOneLine(number) &&
           number.find_first_of(mode == PhoneMode::tel ? "?" : "?&,;") == std::string_view::npos;
}

// The body is assigned even when it is empty, so a tel: code clears an smsBody that came with the
// base form.
std::optional<FormState> phoneForm(std::string_view number, std::string body, PhoneMode mode, FormState form)
{
    if (!isPlainNumber(number, mode) || !fitsTextArea(body)) return std::nullopt;
    form.currentKind = QRKind::telSms;
    form.currentPhoneMode = mode;
    form.phoneNumber = std::string(number);
    form.smsBody = std::move(body);
    return form;
}

std::optional<FormState> telForm(std::string_view payload, FormState form)
{
    // Only the all-lower and all-upper spellings are taken; "Tel:" opens as plain text.
    if (!startsWith(payload, "tel:") && !startsWith(payload, "TEL:")) return std::nullopt;
    return phoneForm(payload.substr(4), {}, PhoneMode::tel, std::move(form));
}

// A body the builder could have written, decoded. "+" reads as a space to
// some phones and as a plus to others, "&" starts another parameter, and a
// raw character outside the query class is read differently from phone to
// phone, so each of them makes the body ambiguous.
std::optional<std::string> decodeSmsBody(std::string_view encoded)
{
    std::string body;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        if (c == '%') {
            // Both hex digits must still be inside the text, so "%4" at the very end is refused.
            if (i + 2 >= encoded.size()) return std::nullopt;
            const int high = detail::hexDigitValue(encoded[i + 1]);
            const int low = detail::hexDigitValue(encoded[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            // For "%41" this is 4 * 16 + 1 = 65, the letter A. One escape gives one byte, so a
            // character outside ASCII is put together from several of them.
            body += static_cast<char>(high * 16 + low);
            i += 2;
        } else if (c == '+' || c == '&' || !isQueryAllowed(static_cast<unsigned char>(c))) {
            return std::nullopt;
        } else {
            body += c;
        }
    }
    // Has to wait for the whole body: the payload was checked while still encoded, and an escape
    // such as "%FF" can bring in bytes that are not UTF-8.
    if (!detail::isWellFormedUtf8(body)) return std::nullopt;
    return body;
}

std::optional<FormState> smsForm(std::string_view payload, FormState form)
{
    if (!startsWith(payload, "sms:") && !startsWith(payload, "SMS:")) return std::nullopt;
    const std::string_view rest = payload.substr(4);
    // iOS writes "sms:number&body=…"; the rebuilt "?body=" says the same to
    // every phone. An "&" is never part of a number.
    const std::size_t query = rest.find_first_of("?&");
    if (query == std::string_view::npos) return phoneForm(rest, {}, PhoneMode::sms, std::move(form));

    constexpr std::string_view bodyKey = "body=";
    const std::string_view parameters = rest.substr(query + 1);
    if (!startsWith(parameters, bodyKey)) return std::nullopt;
    std::optional<std::string> body = decodeSmsBody(parameters.substr(bodyKey.size()));
    if (!body) return std::nullopt;
    return phoneForm(rest.substr(0, query), std::move(*body), PhoneMode::sms, std::move(form));
}

// "SMSTO:number:body", with the body as it is.
std::optional<FormState> smsToForm(std::string_view payload, FormState form)
{
    if (!startsWith(payload, "SMSTO:") && !startsWith(payload, "smsto:")) return std::nullopt;
    const std::string_view rest = payload.substr(6);
    const std::size_t colon = rest.find(':');
    // Only the first colon after the prefix divides: "SMSTO:123:a:b" has the number "123" and the
    // body "a:b". Without that colon the rest is all number and the body is empty.
    if (colon == std::string_view::npos) return phoneForm(rest, {}, PhoneMode::sms, std::move(form));
    return phoneForm(rest.substr(0, colon), std::string(rest.substr(colon + 1)), PhoneMode::sms,
                     std::move(form));
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A decimal number such as "-56.95", "24" or "24.", within ±limit: what
// ZXing takes as a coordinate, written with the full stop the form uses.
bool isCoordinate(std::string_view text, double limit)
{
    // The minus sign is taken off for the digit check only; from_chars below reads the whole text,
    // sign included.
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
    const std::size_t point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : digits.substr(point + 1);
    const auto allDigits = [](std::string_view part) {
        for (char c : part) {
            if (!isDigit(c)) return false;
        }
        return true;
    };
    // Runs before from_chars, which would also accept "1e2", "inf" and "nan". One side of the
    // point may be empty, as in ".5", but not both, so "-" and "." are refused.
    if (!allDigits(whole) || !allDigits(fraction) || whole.size() + fraction.size() == 0) return false;

    double value = 0;
    // from_chars ignores the locale, so the decimal separator is a full stop on every system.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return false;
    return value >= -limit && value <= limit;
}

std::optional<FormState> geoForm(std::string_view payload, FormState form)
{
    if (!startsWithAnyCase(payload, "geo:")) return std::nullopt;
    const std::string_view rest = payload.substr(4);
    const std::size_t comma = rest.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    // A second comma (an altitude) or any parameter fails the number test.
    const std::string_view latitude = rest.substr(0, comma);
    const std::string_view longitude = rest.substr(comma + 1);
    if (!isCoordinate(latitude, 90) || !isCoordinate(longitude, 180)) return std::nullopt;
    form.currentKind = QRKind::geo;
    // The texts are kept as scanned and not made from the parsed numbers, so "56.950" keeps its
    // last zero.
    form.latitude = std::string(latitude);
    form.longitude = std::string(longitude);
    return form;
}

FormState opened(const FormState& read, FormState base)
{
    copyKindFields(read, base, read.currentKind);
    base.currentKind = read.currentKind;
    if (read.currentKind == QRKind::telSms) base.currentPhoneMode = read.currentPhoneMode;
    return base;
}

} // namespace

FormState formFromPayload(std::string_view payload, FormState base)
{
    if (detail::isWellFormedUtf8(payload)) {
        using Reader = std::optional<FormState> (*)(std::string_view, FormState);
        for (Reader read : {wifiForm, urlForm, telForm, smsForm, smsToForm, geoForm, detail::contactFormFromVCard,
                            detail::contactFormFromMeCard}) {
            // Each reader fills a fresh form; only its kind's fields are taken into `base`.
            if (std::optional<FormState> form = read(payload, FormState{})) return opened(*form, std::move(base));
        }
    }
    FormState text;
    text.currentKind = QRKind::text;
    text.plainText = std::string(payload);
    return opened(text, std::move(base));
}

} // namespace kvikods
