// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "contact_parser.h"

#include "ascii_case.h"
#include "field_text.h"
#include "utf8_decode.h"
#include "text_classes.h"
#include "vcard_lines.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace kvikods::detail {

namespace {

struct ParamReading {
    bool quotedPrintable = false;
    bool onlyTypes = true; // no parameter but types
    std::vector<std::string> types; // in upper case
};

std::string_view unquoted(std::string_view value)
{
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

// Only parameters that change nothing the form shows are read; any other
// (a language, an alternative, a sort order) is information it would drop.
std::optional<ParamReading> readParams(const std::vector<std::string>& params)
{
    ParamReading reading;
    for (const std::string& param : params) {
        const std::size_t equals = param.find('=');
        if (equals == std::string::npos) {
            // vCard 2.1 writes a type or an encoding on its own.
            if (equalsAnyCase(param, "QUOTED-PRINTABLE")) {
                reading.quotedPrintable = true;
                reading.onlyTypes = false;
            } else {
                reading.types.push_back(upperAscii(param));
            }
            continue;
        }
        const std::string key = upperAscii(std::string_view(param).substr(0, equals));
        const std::string_view value = unquoted(std::string_view(param).substr(equals + 1));
        reading.onlyTypes = reading.onlyTypes && key == "TYPE";
        if (key == "TYPE") {
            std::size_t start = 0;
            while (start <= value.size()) {
                const std::size_t comma = std::min(value.find(',', start), value.size());
                if (comma > start) reading.types.push_back(upperAscii(value.substr(start, comma - start)));
                start = comma + 1;
            }
        } else if (key == "ENCODING" && equalsAnyCase(value, "QUOTED-PRINTABLE")) {
            reading.quotedPrintable = true;
        } else if (key == "CHARSET" && equalsAnyCase(value, "UTF-8")) {
        } else if (key == "VALUE" && equalsAnyCase(value, "text")) {
        } else if (key != "PREF") {
            return std::nullopt;
        }
    }
    return reading;
}

std::optional<std::string> decodeQuotedPrintable(std::string_view encoded)
{
    std::string decoded;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '=') {
            decoded += encoded[i];
            continue;
        }
        if (i + 2 >= encoded.size()) return std::nullopt;
        const int high = hexDigitValue(encoded[i + 1]);
        const int low = hexDigitValue(encoded[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return decoded;
}

struct ValueShape {
    bool components = false;      // ";" separates parts, as in N and ORG
    bool commaSeparates = false;  // "," separates values within a part
};

// The parts of a property value with its escapes read. A value the builder
// could not write back the same (a line break, which it turns into a space;
// a tab; an escape it never writes) gives nothing.
std::optional<std::vector<std::string>> readValue(std::string_view raw, bool quotedPrintable, ValueShape shape)
{
    std::vector<std::string> parts(1);
    if (quotedPrintable) {
        const std::optional<std::string> decoded = decodeQuotedPrintable(raw);
        // Readers disagree whether a backslash escapes after decoding.
        if (!decoded || decoded->find('\\') != std::string::npos) return std::nullopt;
        for (const char c : *decoded) {
            if (c == ',' && shape.commaSeparates) return std::nullopt;
            if (c == ';' && shape.components) {
                parts.emplace_back();
            } else {
                parts.back() += c;
            }
        }
    } else {
        for (std::size_t i = 0; i < raw.size(); ++i) {
            const char c = raw[i];
            if (c == '\\') {
                if (++i == raw.size()) return std::nullopt;
                const char escaped = raw[i];
                if (escaped == 'n' || escaped == 'N') return std::nullopt; // a line break
                if (escaped != '\\' && escaped != ';' && escaped != ',') return std::nullopt;
                parts.back() += escaped;
            } else if (c == ',' && shape.commaSeparates) {
                return std::nullopt;
            } else if (c == ';' && shape.components) {
                parts.emplace_back();
            } else {
                parts.back() += c;
            }
        }
    }
    for (const std::string& part : parts) {
        if (!isWellFormedUtf8(part) || !fitsOneLineField(part)) return std::nullopt;
    }
    return parts;
}

bool onlyTypes(const std::vector<std::string>& types, std::initializer_list<std::string_view> allowed)
{
    return std::all_of(types.begin(), types.end(), [allowed](const std::string& type) {
        return std::find(allowed.begin(), allowed.end(), type) != allowed.end();
    });
}

bool restEmpty(const std::vector<std::string>& parts, std::size_t from)
{
    return std::all_of(parts.begin() + static_cast<std::ptrdiff_t>(std::min(from, parts.size())), parts.end(),
                       [](const std::string& part) { return part.empty(); });
}

struct CardFields {
    std::string last, first, fullName, org, title, phone, email, url;
    bool hasFullName = false;
};

bool isEnvelope(const CardProperty& property, std::string_view name)
{
    return property.name == name && property.params.empty() && equalsAnyCase(property.value, "VCARD");
}

// The form's fields from the card's properties, when each is one the form
// holds, at most once, with nothing in the parts the form has no field for.
std::optional<CardFields> readCardFields(const std::vector<CardProperty>& properties)
{
    if (properties.size() < 2 || !isEnvelope(properties.front(), "BEGIN") ||
        !isEnvelope(properties.back(), "END")) {
        return std::nullopt;
    }
    const auto inner = std::vector<CardProperty>(properties.begin() + 1, properties.end() - 1);

    std::string version;
    for (const CardProperty& property : inner) {
        if (property.name != "VERSION") continue;
        if (!version.empty() || !property.params.empty()) return std::nullopt;
        version = property.value;
        if (version != "2.1" && version != "3.0" && version != "4.0") return std::nullopt;
    }
    // vCard 2.1 keeps the space of a folded line and ZXing drops it, so the
    // two would read such a card differently.
    const bool folded = std::any_of(inner.begin(), inner.end(), [](const CardProperty& p) { return p.folded; });
    if (folded && version == "2.1") return std::nullopt;
    const bool listsInNames = version != "2.1";

    CardFields fields;
    std::vector<std::string> seen;
    for (const CardProperty& property : inner) {
        const std::string& name = property.name;
        if (name == "VERSION") continue;
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) return std::nullopt;
        seen.push_back(name);

        const std::optional<ParamReading> params = readParams(property.params);
        if (!params) return std::nullopt;
        // The builder writes every number as a mobile one (TYPE=CELL), so a
        // number of any other kind, a preferred one or a "tel:" URI would
        // change in the rebuilt card: only a mobile or a plain TEL fits.
        // E-mail types say nothing the form would change.
        const bool typesFit = name == "TEL"     ? params->onlyTypes && onlyTypes(params->types, {"CELL"})
                              : name == "EMAIL" ? onlyTypes(params->types, {"INTERNET", "PREF"})
                                                : params->types.empty();
        if (!typesFit) return std::nullopt;
        // ZXing does not unfold a quoted-printable value.
        if (params->quotedPrintable && property.folded) return std::nullopt;

        const bool isName = name == "N";
        const bool isOrg = name == "ORG";
        const auto parts = readValue(property.value, params->quotedPrintable,
                                     {isName || isOrg, isName && listsInNames});
        if (!parts) return std::nullopt;
        const std::string& value = parts->front();
        if (isName) {
            // Family;given;additional;prefixes;suffixes: the form has the first two.
            if (parts->size() > 5 || !restEmpty(*parts, 2)) return std::nullopt;
            fields.last = value;
            fields.first = parts->size() > 1 ? (*parts)[1] : std::string();
        } else if (isOrg) {
            // An organisational unit has no field.
            if (!restEmpty(*parts, 1)) return std::nullopt;
            fields.org = value;
        } else if (name == "FN") {
            fields.fullName = value;
            fields.hasFullName = true;
        } else if (name == "TITLE") {
            fields.title = value;
        } else if (name == "TEL") {
            fields.phone = value;
        } else if (name == "EMAIL") {
            fields.email = value;
        } else if (name == "URL") {
            fields.url = value;
        } else {
            return std::nullopt;
        }
    }
    return fields;
}

FormState withContact(FormState form, const CardFields& fields)
{
    form.currentKind = QRKind::contact;
    form.vLastName = fields.last;
    form.vFirstName = fields.first;
    form.vOrg = fields.org;
    form.vTitle = fields.title;
    form.vPhone = fields.phone;
    form.vEmail = fields.email;
    form.vURL = fields.url;
    return form;
}

// The builder's full name, and the builder's rule for a valid contact.
std::string builtFullName(const CardFields& fields)
{
    return trimWhitespace(fields.first + " " + fields.last);
}

bool builderAccepts(const CardFields& fields)
{
    return !builtFullName(fields).empty() || !fields.phone.empty() || !fields.email.empty();
}

} // namespace

std::optional<FormState> contactFormFromVCard(std::string_view payload, FormState form)
{
    if (!startsWithAnyCase(payload, "BEGIN:VCARD")) return std::nullopt;
    const auto properties = splitCardLines(payload);
    if (!properties) return std::nullopt;
    const std::optional<CardFields> fields = readCardFields(*properties);
    if (!fields) return std::nullopt;

    // The form makes the display name from the first and last name, so a
    // card's own FN must be that very name. With no FN the builder adds it,
    // as readers would show the name anyway.
    if (fields->hasFullName && fields->fullName != builtFullName(*fields)) return std::nullopt;
    if (!builderAccepts(*fields)) return std::nullopt;
    return withContact(std::move(form), *fields);
}

std::optional<FormState> contactFormFromMeCard(std::string_view payload, FormState form)
{
    constexpr std::string_view prefix = "MECARD:";
    if (payload.substr(0, prefix.size()) != prefix) return std::nullopt;
    const auto pieces = splitEscapedFields(payload.substr(prefix.size()));
    if (!pieces) return std::nullopt;

    constexpr std::array<std::string_view, 5> held{"N", "TEL", "EMAIL", "URL", "ORG"};
    std::array<std::optional<std::string>, held.size()> values;
    for (const std::string& piece : *pieces) {
        const std::size_t colon = piece.find(':');
        if (colon == std::string::npos) return std::nullopt;
        const auto slot = std::find(held.begin(), held.end(), std::string_view(piece).substr(0, colon));
        // A note, an address, a birthday, a reading of the name, a nickname: no field for it.
        if (slot == held.end()) return std::nullopt;
        std::optional<std::string>& value = values[static_cast<std::size_t>(slot - held.begin())];
        if (value) return std::nullopt;
        const std::optional<std::string> plain = dropBackslashEscapes(std::string_view(piece).substr(colon + 1));
        if (!plain) return std::nullopt;
        // ZXing trims every field it reads.
        value = std::string(javaTrim(*plain));
        if (!fitsOneLineField(*value)) return std::nullopt;
    }
    // ZXing finds each field by its "KEY:" anywhere in the text; it must find
    // the same ones, and none of the fields the form has no place for.
    for (std::size_t i = 0; i < held.size(); ++i) {
        const std::string key = std::string(held[i]) + ":";
        if (zxingPrefixedField(key, payload, true).value_or("") != values[i].value_or("")) return std::nullopt;
    }
    for (const std::string_view key : {"SOUND:", "NOTE:", "ADR:", "BDAY:"}) {
        if (zxingPrefixedField(key, payload, true)) return std::nullopt;
    }

    // "Last,First", or one name as it is.
    const std::string name = values[0].value_or("");
    const std::size_t comma = name.find(',');
    if (name.empty() || (comma != std::string::npos && name.find(',', comma + 1) != std::string::npos)) {
        return std::nullopt;
    }
    CardFields fields;
    fields.last = std::string(javaTrim(std::string_view(name).substr(0, comma)));
    if (comma != std::string::npos) fields.first = std::string(javaTrim(std::string_view(name).substr(comma + 1)));
    fields.phone = values[1].value_or("");
    fields.email = values[2].value_or("");
    fields.url = values[3].value_or("");
    fields.org = values[4].value_or("");
    if (builtFullName(fields).empty()) return std::nullopt;
    return withContact(std::move(form), fields);
}

} // namespace kvikods::detail
