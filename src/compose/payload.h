// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Turns the form into the text a QR code carries, or into the one validation
// message for the kind when something it needs is missing.

#include "form_state.h"

#include <string>
#include <string_view>
#include <variant>

namespace kvikods {

struct Payload {
    std::string text; // never empty
};
struct ValidationMessage {
    std::string text; // begins with "❗ "
};
using PayloadResult = std::variant<Payload, ValidationMessage>;

// Reads currentKind and only that kind's fields. Pure.
PayloadResult buildPayload(const FormState& state);

// Escapes one field of the WIFI: string (backslash first, then ; , : ").
std::string escapeWiFi(std::string_view text);
// Makes a text safe as one vCard 3.0 property value: backslash, ";" and ","
// get a backslash before them; CR, LF and tab become spaces.
std::string sanitizeVCard(std::string_view text);

} // namespace kvikods
