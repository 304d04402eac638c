// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "payload.h"

#include "text_classes.h"
#include "web_address.h"

#include <string_view>
#include <utility>

namespace kvikods {

namespace {

// "&" would start a second query parameter and "+" reads as a space to many
// receivers, so either one left bare would change the message on the phone.
constexpr std::string_view SMS_BODY_ALSO_ENCODED = "&+";

PayloadResult wifiPayload(const FormState& state)
{
    const std::string name = trimWhitespaceAndNewlines(state.ssid);
    if (name.empty()) return ValidationMessage{"❗ Ievadi SSID."};

    // The security token is the raw value; an open network carries no password.
    std::string text = "WIFI:T:" + std::string(rawValue(state.currentSecurity)) + ";S:" + escapeWiFi(name);
    if (state.currentSecurity != Security::nopass) text += ";P:" + escapeWiFi(state.password);
    text += ";";
    if (state.isHidden) text += "H:true;";
    text += ";;";
    return Payload{std::move(text)};
}

PayloadResult urlPayload(const FormState& state)
{
    const std::string address = trimWhitespaceAndNewlines(state.urlString);
    if (address.empty()) return ValidationMessage{"❗ Ievadi URL."};
    return Payload{withWebScheme(address)};
}

PayloadResult textPayload(const FormState& state)
{
    std::string text = trimWhitespaceAndNewlines(state.plainText);
    if (text.empty()) return ValidationMessage{"❗ Ievadi tekstu."};
    return Payload{std::move(text)};
}

PayloadResult phonePayload(const FormState& state)
{
    const std::string number = trimWhitespaceAndNewlines(state.phoneNumber);
    if (number.empty()) return ValidationMessage{"❗ Ievadi tālruņa numuru."};
    if (state.currentPhoneMode == PhoneMode::tel) return Payload{"tel:" + number};

    const std::string body = percentEncodeQueryAllowed(state.smsBody, SMS_BODY_ALSO_ENCODED);
    if (body.empty()) return Payload{"sms:" + number};
    return Payload{"sms:" + number + "?body=" + body};
}

PayloadResult contactPayload(const FormState& state)
{
    const std::string fullName = trimWhitespace(state.vFirstName + " " + state.vLastName);
    if (fullName.empty() && state.vPhone.empty() && state.vEmail.empty()) {
        return ValidationMessage{"❗ Ievadi vismaz vārdu/uzvārdu vai tālruni/e-pastu."};
    }

    std::string card = "BEGIN:VCARD\r\nVERSION:3.0";
    const auto addLine = [&card](std::string_view line) {
        card += "\r\n";
        card += line;
    };
    const auto addProperty = [&addLine, &card](std::string_view prefix, std::string_view value) {
        if (value.empty()) return;
        addLine(prefix);
        card += sanitizeVCard(value);
    };

    if (!state.vLastName.empty() || !state.vFirstName.empty()) {
        addLine("N:" + sanitizeVCard(state.vLastName) + ";" + sanitizeVCard(state.vFirstName) + ";;;");
    }
    addProperty("FN:", fullName);
    addProperty("ORG:", state.vOrg);
    addProperty("TITLE:", state.vTitle);
    addProperty("TEL;TYPE=CELL:", state.vPhone);
    addProperty("EMAIL;TYPE=INTERNET:", state.vEmail);
    addProperty("URL:", state.vURL);
    addLine("END:VCARD");
    return Payload{std::move(card)};
}

PayloadResult geoPayload(const FormState& state)
{
    const std::string latitude = trimWhitespaceAndNewlines(state.latitude);
    const std::string longitude = trimWhitespaceAndNewlines(state.longitude);
    if (latitude.empty() || longitude.empty()) {
        return ValidationMessage{"❗ Ievadi gan platumu (lat), gan garumu (lon)."};
    }
    return Payload{"geo:" + latitude + "," + longitude};
}

// Each replacement is an ASCII byte, and ASCII bytes never occur inside a
// multi-byte UTF-8 sequence, so a byte-wise pass is exact for any input.
// Doing every replacement in one pass gives the same text as applying them
// one after another with the backslash first: an inserted backslash is never
// seen again.
template <typename Replace>
std::string replaceBytes(std::string_view text, Replace replace)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (const char c : text) replace(out, c);
    return out;
}

} // namespace

PayloadResult buildPayload(const FormState& state)
{
    switch (state.currentKind) {
    case QRKind::wifi: return wifiPayload(state);
    case QRKind::url: return urlPayload(state);
    case QRKind::text: return textPayload(state);
    case QRKind::telSms: return phonePayload(state);
    case QRKind::contact: return contactPayload(state);
    case QRKind::geo: return geoPayload(state);
    }
    // Only a value outside the enumeration gets here.
    return textPayload(state);
}

std::string escapeWiFi(std::string_view text)
{
    return replaceBytes(text, [](std::string& out, char c) {
        switch (c) {
        case '\\':
        case ';':
        case ',':
        case ':':
        case '"': out.push_back('\\'); break;
        default: break;
        }
        out.push_back(c);
    });
}

std::string sanitizeVCard(std::string_view text)
{
    // The backslash is escaped too: a reader takes "\n" in a value as a line
    // break, so a typed "C:\new" would otherwise come back split in two.
    return replaceBytes(text, [](std::string& out, char c) {
        switch (c) {
        case '\r':
        case '\n':
        case '\t': out.push_back(' '); return;
        case '\\':
        case ';':
        case ',': out.push_back('\\'); break;
        default: break;
        }
        out.push_back(c);
    });
}

} // namespace kvikods
