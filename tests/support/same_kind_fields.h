// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// For the parser's tests and fuzzer: two forms compared by what the code of
// the shown kind is made from.

#include "compose/form_state.h"

#include <tuple>

namespace kvikods {

// Both forms show the same kind and agree in every field the builder reads
// for it: the password only when the network has one, the SMS body only in
// SMS mode. The other kinds' fields, the caption and the results are not looked at.
inline bool sameKindFields(const FormState& a, const FormState& b)
{
    if (a.currentKind != b.currentKind) return false;
    switch (a.currentKind) {
    case QRKind::wifi:
        return std::tie(a.ssid, a.currentSecurity, a.isHidden) == std::tie(b.ssid, b.currentSecurity, b.isHidden) &&
               (a.currentSecurity == Security::nopass || a.password == b.password);
    case QRKind::url: return a.urlString == b.urlString;
    case QRKind::text: return a.plainText == b.plainText;
    case QRKind::telSms:
        return std::tie(a.currentPhoneMode, a.phoneNumber) == std::tie(b.currentPhoneMode, b.phoneNumber) &&
               (a.currentPhoneMode == PhoneMode::tel || a.smsBody == b.smsBody);
    case QRKind::contact:
        return std::tie(a.vFirstName, a.vLastName, a.vOrg, a.vTitle, a.vPhone, a.vEmail, a.vURL) ==
               std::tie(b.vFirstName, b.vLastName, b.vOrg, b.vTitle, b.vPhone, b.vEmail, b.vURL);
    case QRKind::geo: return std::tie(a.latitude, a.longitude) == std::tie(b.latitude, b.longitude);
    }
    return false;
}

} // namespace kvikods
