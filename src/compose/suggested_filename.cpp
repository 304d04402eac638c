// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "suggested_filename.h"

#include <string_view>

namespace kvikods {

// Builds the offered names in two steps: the form's current kind picks a stem for the PNG name,
// and an SVG name is derived from a PNG name by text replacement.
std::string suggestedFilename(const FormState& state)
{
    std::string stem;
    switch (state.currentKind) {
    // The SSID goes in as it stands: "Home" gives "Home_qr.png", an empty one "wifi_qr.png".
    case QRKind::wifi: stem = state.ssid.empty() ? "wifi" : state.ssid; break;
    case QRKind::url: stem = "url"; break;
    case QRKind::text: stem = "text"; break;
    case QRKind::telSms: stem = state.currentPhoneMode == PhoneMode::sms ? "sms" : "tel"; break;
    case QRKind::contact: stem = "vcard"; break;
    case QRKind::geo: stem = "geo"; break;
    }
    return stem + "_qr.png";
}

std::string svgFilenameFrom(const std::string& pngName)
{
    static constexpr std::string_view from = ".png";
    static constexpr std::string_view to = ".svg";
    std::string name = pngName;
    // Searching resumes behind the inserted text, so each match is handled once.
    for (std::size_t at = name.find(from); at != std::string::npos; at = name.find(from, at + to.size())) {
        name.replace(at, from.size(), to);
    }
    return name;
}

} // namespace kvikods
